#include "common/windows/frmgetdate.h"
#include "ui_frmgetdate.h"

#include <QCalendarWidget>

#include <algorithm>

#include "common/dialogs/datenames.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"

frmGetDate::frmGetDate(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmGetDate>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    UseIndonesianDateNames(ui->mvGetDate);
    // The calendar fills the window; the window grows to what the calendar
    // needs in the font in use, so its last week is never cut off.
    const QSize room = size().expandedTo(ui->mvGetDate->sizeHint());
    ui->mvGetDate->setGeometry(QRect(QPoint(0, 0), room));
    setFixedSize(room);
    // Only a click on a day answers; moving between months does not.
    connect(ui->mvGetDate, &QCalendarWidget::clicked, this, &frmGetDate::mvGetDate_DateClick);
    connect(ui->mvGetDate, &QCalendarWidget::activated, this, &frmGetDate::mvGetDate_DateClick);
    PlaceChildForm(this);
    ui->mvGetDate->setSelectedDate(QDate::currentDate());
    mClick = false;
}

frmGetDate::~frmGetDate() = default;

QCalendarWidget* frmGetDate::mvGetDate() const { return ui->mvGetDate; }

void frmGetDate::mvGetDate_DateClick(QDate date)
{
    mClick = true;
    myDate = date;
    accept();
}

QDate frmGetDate::BoxDate(const QString& shown)
{
    const QString text = shown.trimmed();
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        // form: a typed text, eight digits ddMMyyyy
        return QDate::fromString(text, QStringLiteral("ddMMyyyy"));
    for (const char* format : {"d-M-yyyy", "d/M/yyyy"}) {
        // form: a typed text, day first
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}

QString frmGetDate::GetDate(QWidget* parent, const QString& shown)
{
    frmGetDate picker(parent ? parent : MainWindowWidget());
    // The day the box holds is where the picker opens: Enter on it keeps it.
    if (const QDate held = BoxDate(shown); held.isValid())
        picker.ui->mvGetDate->setSelectedDate(held);
    DialogSeam::runModal(&picker, [&picker] { picker.exec(); });
    return picker.mClick ? picker.myDate.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}
