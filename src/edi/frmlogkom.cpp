#include "edi/frmlogkom.h"
#include "ui_frmlogkom.h"

#include <QHeaderView>
#include <QLabel>

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "edi/komlog.h"
#include "platform/kaverror.h"

frmLogKom::frmLogKom(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmLogKom>())
{
    ui->setupUi(this);
    // The lists' own headings are hidden and the labels above carry them, so
    // each column starts where its heading's word stands; the laid-out widths
    // put the time and the status out of sight. The entry's id is read by
    // the window, not by the user.
    const auto wordAt = [](const QLabel* label, const QString& word) {
        return label->x() + label->fontMetrics().horizontalAdvance(label->text().left(label->text().indexOf(word)));
    };
    const auto textLeft = [](const QTreeWidget* list) { return list->x() + list->frameWidth() + 3; };
    const int dateWidth = wordAt(ui->Label1, QStringLiteral("Hour")) - textLeft(ui->lvWaktu);
    ui->lvWaktu->setColumnWidth(0, dateWidth);
    ui->lvWaktu->setColumnWidth(1, ui->lvWaktu->width() - 2 * ui->lvWaktu->frameWidth() - dateWidth);
    ui->lvWaktu->setColumnHidden(2, true);
    const int kindWidth = ui->lvDetil->fontMetrics().horizontalAdvance(QStringLiteral("TERIMA:")) + 12;
    const int starts[] = {textLeft(ui->lvDetil), textLeft(ui->lvDetil) + kindWidth,
                          wordAt(ui->Label4, QStringLiteral("No")), wordAt(ui->Label4, QStringLiteral("Date")),
                          ui->Label5->x()};
    for (int i = 0; i < 4; ++i)
        ui->lvDetil->setColumnWidth(i, starts[i + 1] - starts[i]);
    m_statusWidth = ui->lvDetil->x() + ui->lvDetil->width() - ui->lvDetil->frameWidth() - starts[4];
    ui->lvDetil->setColumnWidth(4, m_statusWidth);
    ui->lvDetil->header()->setStretchLastSection(false);

    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lvWaktu, &QTreeWidget::itemClicked, this, &frmLogKom::FillLines);
    connect(ui->lvWaktu, &QTreeWidget::currentItemChanged, this, &frmLogKom::FillLines);

    PlaceChildForm(this);
    FillEntries();
}

frmLogKom::~frmLogKom() = default;

void frmLogKom::FillEntries()
{
    ui->lvWaktu->clear();
    try {
        for (const KomLog::EntryRow& r : KomLog::EntryRows())
            new QTreeWidgetItem(ui->lvWaktu, {r.date, r.time, r.id});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmLogKom::FillLines()
{
    ui->lvDetil->clear();
    const QTreeWidgetItem* entry = ui->lvWaktu->currentItem();
    if (!entry)
        return;
    try {
        for (const KomLog::LineRow& r : KomLog::LineRows(entry->text(2).toLongLong()))
            new QTreeWidgetItem(ui->lvDetil, {r.direction, r.nmdok, r.noaju, r.tgaju, r.status});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The status is read whole: its column is at least as wide as its
    // longest text (the list scrolls sideways for a long one).
    if (ui->lvDetil->topLevelItemCount() > 0)
        ui->lvDetil->setColumnWidth(4, qMax(m_statusWidth, static_cast<const QAbstractItemView*>(ui->lvDetil)->sizeHintForColumn(4)));
}
