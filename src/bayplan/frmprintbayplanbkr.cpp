/*
 * Window that lists the bay plans of every status for the agent and previews the chosen one as a
 * report. The constructor fills the list once; the print button takes noaju and tgaju from the
 * first two cells and hands them to PrintBayplan(), which composes the report and shows it.
 */
#include "bayplan/frmprintbayplanbkr.h"
#include "ui_frmprintbayplanbkr.h"

#include <QCoreApplication>

#include "app/windowregistry.h"
#include "bayplan/bayplanlist.h"
#include "bayplan/bayplanprint.h"
#include "common/dialogseam.h"
#include "common/settings.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"

frmPrintBayplanBkr::frmPrintBayplanBkr(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPrintBayplanBkr>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(ui->cmdCetak, &QPushButton::clicked, this, &frmPrintBayplanBkr::cmdCetak_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Needed before the list is filled, as FillBayplanList() passes it to the query as the agent.
    mKdagen = ReadSetting(17);
    FillBayplanList();
}

frmPrintBayplanBkr::~frmPrintBayplanBkr() = default;

void frmPrintBayplanBkr::FillBayplanList()
{
    ui->lvBayplan->clear();
    try {
        // rows() reads everything before the first item is made, so on a KavError the list stays
        // empty, not half filled.
        for (const BayplanList::Row& r : BayplanList::rows(BayplanList::Kind::All, mKdagen))
            new QTreeWidgetItem(ui->lvBayplan, BayplanList::cells(r, false));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPrintBayplanBkr::cmdCetak_Click()
{
    if (ui->lvBayplan->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen bayplan siap dicetak."), 7, 0, 2, QStringLiteral("Informasi"));
        return;
    }
    // Without a chosen row the first one is printed.
    QTreeWidgetItem* item = ui->lvBayplan->currentItem();
    if (!item)
        item = ui->lvBayplan->topLevelItem(0);
    PrintBayplan(item->text(0), item->text(1));
}

void frmPrintBayplanBkr::PrintBayplan(const QString& noaju, const QString& tgaju)
{
    try {
        const std::optional<Report> report = BayplanPrint::Compose(noaju, tgaju, QDateTime::currentDateTime());
        // No report was composed for this number and date; the call ends without a message.
        if (!report)
            return;
        ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
        QCoreApplication::processEvents();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
