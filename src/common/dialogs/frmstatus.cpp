/*
 * Shows a long text in a read-only modal window: showText takes the shared window from instance,
 * sizes and fills it, centres it, then blocks in exec.
 */
#include "common/dialogs/frmstatus.h"
#include "ui_frmstatus.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

frmStatus::frmStatus(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmStatus>())
{
    ui->setupUi(this);
    // No control box: the window closes through "&Ok" or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    ui->Text1->setFont(f);
    QPalette p = ui->Text1->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 192));
    p.setColor(QPalette::Base, QColor(255, 254, 244));
    ui->Text1->setPalette(p);
    ui->Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The findings are read, not typed: Enter goes to "&Ok".
    ui->Text1->setReadOnly(true);
    connect(ui->cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the unique_ptr can delete Ui::frmStatus only where that type is complete.
frmStatus::~frmStatus() = default;

frmStatus* frmStatus::instance()
{
    // The window active at the first call becomes the parent and deletes this one with itself; the
    // QPointer then reads null and the next call makes a new window.
    static QPointer<frmStatus> window;
    if (!window)
        window = new frmStatus(QApplication::activeWindow());
    return window;
}

QString frmStatus::text() const { return ui->Text1->toPlainText(); }
void frmStatus::setText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui->Text1->setPlainText(t);
}

void frmStatus::showText(const QString& text)
{
    frmStatus* w = instance();
    // Sized before the move, which centres by half the size: 490 by 253 shifts 245 left and 126
    // up.
    w->resize(490, 253);
    w->setText(text);
    if (QWidget* owner = w->parentWidget())
        w->move(owner->frameGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
    else if (QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
    // One Enter closes the window.
    w->ui->cmdOk->setFocus();
    w->exec();
}
