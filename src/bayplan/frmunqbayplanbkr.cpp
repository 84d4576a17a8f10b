/*
 * Window that takes a bay plan out of the sending queue. The list holds rows of Kind::Queued; the
 * button asks for confirmation, passes the chosen row's noaju, tgaju and snrf to
 * BayplanQueue::UnqBayplan() and loads the list again. BayplanActivation also gets RefreshList()
 * as a callback, so the list can be reloaded from outside the window's own buttons.
 */
#include "bayplan/frmunqbayplanbkr.h"
#include "ui_frmunqbayplanbkr.h"

#include "bayplan/bayplanactivation.h"
#include "bayplan/bayplanlist.h"
#include "bayplan/bayplanqueue.h"
#include "common/dialogseam.h"
#include "common/settings.h"
#include "platform/kaverror.h"

frmUnqBayplanBkr::frmUnqBayplanBkr(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmUnqBayplanBkr>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmUnqBayplanBkr::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    mKdagen = ReadSetting(17);
    RefreshList();
    BayplanActivation::install(this, [this] { RefreshList(); });
}

frmUnqBayplanBkr::~frmUnqBayplanBkr() = default;

void frmUnqBayplanBkr::RefreshList()
{
    // The chosen line stays chosen while it is still listed.
    QString chosen;
    // Kept as text because clear() deletes the items; noaju and tgaju together name a row, as in
    // 000123|31-01-2024.
    if (const QTreeWidgetItem* item = ui->lvBayplan->currentItem())
        chosen = item->text(0) + QLatin1Char('|') + item->text(1);
    ui->lvBayplan->clear();
    try {
        // Passing true puts snrf in cell 6, where cmdProses_Click() reads it; with false, cell 6
        // would be the status word.
        for (const BayplanList::Row& r : BayplanList::rows(BayplanList::Kind::Queued, mKdagen))
            new QTreeWidgetItem(ui->lvBayplan, BayplanList::cells(r, true));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The first row is taken when the earlier choice is gone; on an empty list this is null and
    // nothing is selected.
    QTreeWidgetItem* current = ui->lvBayplan->topLevelItem(0);
    for (int i = 0; i < ui->lvBayplan->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->lvBayplan->topLevelItem(i);
        if (item->text(0) + QLatin1Char('|') + item->text(1) == chosen)
            current = item;
    }
    if (current)
        ui->lvBayplan->setCurrentItem(current);
}

void frmUnqBayplanBkr::cmdProses_Click()
{
    if (ui->lvBayplan->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen bayplan siap dikirim."), 7, 0, 2, QStringLiteral("Informasi"));
        return;
    }
    // Without a chosen row the first one is meant, as the list shows it selected.
    QTreeWidgetItem* item = ui->lvBayplan->currentItem();
    if (!item)
        item = ui->lvBayplan->topLevelItem(0);
    const QString noaju = item->text(0);
    const QString tgaju = item->text(1);
    ShowMBox(QStringLiteral("Dokumen bayplan no/tgl aju : ") + noaju + QStringLiteral("/") + tgaju +
                 QStringLiteral(" akan batal dikirim.") + QStringLiteral("\r\nAnda yakin ?"),
             7, 4, 1, QStringLiteral("Konfirmasi"));
    // ShowMBox() leaves its answer in intMBoxButton; anything but 0 ends here with the queue
    // unchanged.
    if (intMBoxButton != 0)
        return;
    BayplanQueue::UnqBayplan(noaju, tgaju, item->text(6));
    RefreshList();
}
