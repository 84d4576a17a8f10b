/*
 * Lists the JKSP documents for the value of setting 17 and passes the chosen one to the print
 * code. The constructor reads the setting before FillJKSPList uses it as the argument of the list
 * query. PrintDocument then builds its request from the row's texts and hidden item data alone,
 * without a new query in this window.
 */
#include "arrival/frmprintjksp.h"
#include "ui_frmprintjksp.h"

#include "arrival/arrivalprint.h"
#include "arrival/jkspprint.h"
#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "common/settings.h"
#include "platform/kaverror.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

namespace {
enum Column { ColNoaju, ColTgaju, ColNmkapal, ColPelasal, ColKdkpbc, ColAgen, ColStatus, ColModa };
constexpr int kCarRole = Qt::UserRole;
}

frmPrintJKSP::frmPrintJKSP(QWidget* parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::frmPrintJKSP>())
{
    ui->setupUi(this);
    // One width for each of the eight Column values, in the same order; the last belongs to the
    // hidden mode column.
    const int widths[] = {43, 67, 93, 67, 53, 47, 90, 1};
    for (int i = 0; i < 8; ++i)
        ui->lvJKSP->setColumnWidth(i, widths[i]);
    // The mode column is read by the print but never seen.
    ui->lvJKSP->header()->setStretchLastSection(false);
    ui->lvJKSP->setColumnHidden(ColModa, true);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmPrintJKSP::PrintDocument);
    connect(ui->lvJKSP, &QTreeWidget::itemDoubleClicked, this, [this] { PrintDocument(); });
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    // A failed read is shown but does not stop the window: the list is still filled, with mKdagen
    // as it stands.
    try {
        mKdagen = ReadSetting(17);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    FillJKSPList();
}

frmPrintJKSP::~frmPrintJKSP() = default;

void frmPrintJKSP::FillJKSPList()
{
    ui->lvJKSP->clear();
    try {
        for (const JkspPrint::ListRow& r : JkspPrint::printList(mKdagen)) {
            auto* item = new QTreeWidgetItem(ui->lvJKSP);
            item->setText(ColNoaju, r.noaju);
            // The car is kept as item data on the first column, where PrintDocument fetches it, so
            // it needs no column of its own.
            item->setData(ColNoaju, kCarRole, r.car);
            item->setText(ColTgaju, r.tgaju);
            item->setText(ColNmkapal, r.nmkapal);
            item->setText(ColPelasal, r.pelasal);
            item->setText(ColKdkpbc, r.kdkpbc);
            item->setText(ColAgen, r.kdagen);
            item->setText(ColStatus, r.status);
            item->setText(ColModa, r.moda);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (ui->lvJKSP->topLevelItemCount() > 0)
        ui->lvJKSP->setCurrentItem(ui->lvJKSP->topLevelItem(0));
}

void frmPrintJKSP::PrintDocument()
{
    // Stays empty when the list has no rows. The call below is made all the same, so
    // PrintJKSPDocument has to handle a missing row itself.
    std::optional<JkspPrint::Request> row;
    if (ui->lvJKSP->topLevelItemCount() > 0) {
        const QTreeWidgetItem* item = ui->lvJKSP->currentItem();
        // A filled list can still lack a current item; the first row is then printed.
        if (!item)
            item = ui->lvJKSP->topLevelItem(0);
        JkspPrint::Request r;
        r.entry = JkspPrint::Entry::PrintWindow;
        r.car = item->data(ColNoaju, kCarRole).toString();
        r.noaju = item->text(ColNoaju);
        r.tgaju = item->text(ColTgaju);
        r.kdkpbc = item->text(ColKdkpbc);
        r.kdagen = item->text(ColAgen);
        r.moda = item->text(ColModa);
        row = r;
    }
    ArrivalPrint::PrintJKSPDocument(row);
}
