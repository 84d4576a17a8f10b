/*
 * Shows the queued arrival documents and takes a chosen one back out of the queue. The window
 * fills its list while it is built. Proses, run by the button or a double click, asks the user,
 * hands the row's reference to ArrivalQueue and fills the list again. The two share the column
 * order: Proses reads by number the texts that FillQueuedList put there.
 */
#include "edi/frmdokunq.h"
#include "ui_frmdokunq.h"

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "edi/arrivalqueue.h"
#include "edi/edilists.h"
#include "platform/kaverror.h"

frmDokunq::frmDokunq(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmDokunq>())
{
    ui->setupUi(this);
    const int widths[] = {52, 64, 86, 134, 66, 52, 84, 70};
    for (int i = 0; i < 8; ++i)
        ui->lvQueued->setColumnWidth(i, widths[i]);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmDokunq::Proses);
    connect(ui->lvQueued, &QTreeWidget::itemDoubleClicked, this, &frmDokunq::Proses);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    try {
        FillQueuedList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmDokunq::~frmDokunq() = default;

void frmDokunq::FillQueuedList()
{
    // Read before the list is cleared: when the query throws, the rows on screen stay.
    const QList<EdiLists::QueuedRow> rows = EdiLists::QueuedArrivals();
    ui->lvQueued->clear();
    for (const EdiLists::QueuedRow& r : rows) {
        new QTreeWidgetItem(ui->lvQueued, {r.kind, r.noaju, r.tgaju, r.nmkapal, r.kdkpbc, r.kdagen, r.snrf, r.status});
    }
    // The cancel works on the current row: the first one until the user picks another.
    if (ui->lvQueued->topLevelItemCount() > 0)
        ui->lvQueued->setCurrentItem(ui->lvQueued->topLevelItem(0));
}

void frmDokunq::Proses()
{
    if (ui->lvQueued->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen siap kirim."), 7, 0, 2, QStringLiteral("Informasi"));
        return;
    }
    const QTreeWidgetItem* item = ui->lvQueued->currentItem() ? ui->lvQueued->currentItem()
                                                              : ui->lvQueued->topLevelItem(0);
    // Copied out of the row now, because the refill below deletes the item. Columns 1, 2 and 6 are
    // noaju, tgaju and snrf.
    const QString noaju = item->text(1);
    const QString tgaju = item->text(2);
    const QString snrf = item->text(6);
    ShowMBox(QStringLiteral("Dokumen no/tgl aju : ") + noaju + u'/' + tgaju + QStringLiteral(" batal dikirim.\r\nAnda yakin ?"),
             7, 4, 1, QStringLiteral("Konfirmasi"));
    // ShowMBox leaves the answer in intMBoxButton; only 0 goes on to the cancel.
    if (intMBoxButton != 0)
        return;
    ArrivalQueue::Unq_VESREP(snrf);
    try {
        FillQueuedList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
