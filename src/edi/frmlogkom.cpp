#include "edi/frmlogkom.h"
#include "ui_frmlogkom.h"

#include <QHeaderView>

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "edi/komlog.h"
#include "platform/kaverror.h"

frmLogKom::frmLogKom(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmLogKom>())
{
    ui->setupUi(this);
    // Column widths of the design, in twips / 15.
    const int entryWidths[] = {165, 118, 169};
    for (int i = 0; i < 3; ++i)
        ui->lvWaktu->setColumnWidth(i, entryWidths[i]);
    const int lineWidths[] = {88, 129, 118, 141, 169};
    for (int i = 0; i < 5; ++i)
        ui->lvDetil->setColumnWidth(i, lineWidths[i]);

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
}
