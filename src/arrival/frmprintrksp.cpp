/*
 * Lists the RKSP documents for the value of setting 17 and previews the report of the chosen one.
 * The constructor reads the setting first, since LoadPrintList queries with it, and that method
 * also fits the ship name column and its separate heading labels to the rows just loaded.
 * PrintRKSPDocument rebuilds a partial list row from the current item and lets RkspPrint decide
 * the outcome. Database errors are shown where they occur and leave the window open.
 */
#include "arrival/frmprintrksp.h"
#include "ui_frmprintrksp.h"

#include "arrival/arrivalprint.h"
#include "arrival/printlookups.h"
#include "arrival/rkspprint.h"
#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "common/settings.h"
#include "platform/kaverror.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidgetItem>

namespace {
enum Column { ColNoaju, ColTgaju, ColNmkapal, ColTgtiba, ColKdkpbc, ColAgen, ColStatus, ColModa };
constexpr int kCarRole = Qt::UserRole;
// Both the starting width of the ship name column and the least it can shrink to when the list is
// loaded again.
constexpr int kCarrierWidth = 93;
}

frmPrintRKSP::frmPrintRKSP(QWidget* parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::frmPrintRKSP>())
{
    ui->setupUi(this);
    // Column widths of the list (twips / 15); the mode column is not seen.
    const int widths[] = {43, 67, kCarrierWidth, 67, 53, 47, 90, 1};
    for (int i = 0; i < 8; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    // The mode column is read by the print but never seen.
    ui->lvRKSP->header()->setStretchLastSection(false);
    ui->lvRKSP->setColumnHidden(ColModa, true);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmPrintRKSP::PrintRKSPDocument);
    connect(ui->lvRKSP, &QTreeWidget::itemDoubleClicked, this, [this] { PrintRKSPDocument(); });
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    // On failure m_user keeps its value and the list is loaded with that.
    try {
        m_user = ReadSetting(17);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    LoadPrintList();
}

frmPrintRKSP::~frmPrintRKSP() = default;

QVariant frmPrintRKSP::GetData(const QString& keyword, const QString& code)
{
    return PrintLookups::GetData(keyword, code);
}

void frmPrintRKSP::LoadPrintList()
{
    ui->lvRKSP->clear();
    try {
        for (const RkspPrint::ListRow& r : RkspPrint::printList(m_user)) {
            auto* item = new QTreeWidgetItem(ui->lvRKSP);
            item->setText(ColNoaju, r.noaju);
            item->setData(ColNoaju, kCarRole, r.car);
            item->setText(ColTgaju, r.tgaju);
            item->setText(ColNmkapal, r.nmkapal);
            item->setText(ColTgtiba, r.tgtiba);
            item->setText(ColModa, r.moda);
            item->setText(ColKdkpbc, r.kdkpbc);
            item->setText(ColAgen, r.kdagen);
            item->setText(ColStatus, r.status);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // A ship name longer than its column gets the room it needs;
    // the headings right of it move along so each stays over its column.
    const int carrier = qMax(kCarrierWidth, static_cast<const QAbstractItemView*>(ui->lvRKSP)->sizeHintForColumn(ColNmkapal));
    // Measured against the present width, not the starting one, so repeated loads do not add up.
    // If a name needs 120, the column goes from 93 to 120 and the labels move 27 right; if a later
    // load needs only 80, the width returns to 93 and the labels move by 93 - 120 = -27, back to
    // their places.
    const int moved = carrier - ui->lvRKSP->columnWidth(ColNmkapal);
    if (moved != 0) {
        ui->lvRKSP->setColumnWidth(ColNmkapal, carrier);
        for (QLabel* heading : {ui->Label3, ui->Label4, ui->Label5, ui->Label6})
            heading->move(heading->x() + moved, heading->y());
    }
    if (ui->lvRKSP->topLevelItemCount() > 0)
        ui->lvRKSP->setCurrentItem(ui->lvRKSP->topLevelItem(0));
}

void frmPrintRKSP::PrintRKSPDocument()
{
    // An empty list is refused here, which also guarantees that the fallback to the first row
    // below finds an item.
    if (ui->lvRKSP->topLevelItemCount() == 0) {
        ShowMBox(RkspPrint::emptyListMessage(), 7, 0, 2, QStringLiteral("Informasi"));
        return;
    }
    const QTreeWidgetItem* item = ui->lvRKSP->currentItem();
    if (!item)
        item = ui->lvRKSP->topLevelItem(0);
    // Only four fields are filled and the rest keep their defaults, so fromListRow can count on no
    // others. The car and the mode are trimmed, while the other two go as displayed.
    RkspPrint::ListRow row;
    row.car = item->data(ColNoaju, kCarRole).toString().trimmed();
    row.noaju = item->text(ColNoaju);
    row.kdkpbc = item->text(ColKdkpbc);
    row.moda = item->text(ColModa).trimmed();
    try {
        // NotFound gives a message and Show a preview; an outcome other than these two ends the
        // request without a word from this window.
        const RkspPrint::Result r = RkspPrint::fromListRow(row, ArrivalPrint::now());
        if (r.outcome == RkspPrint::Outcome::NotFound)
            ShowMBox(RkspPrint::refusalMessage(), 7, 0, 4, QStringLiteral("Informasi"));
        else if (r.outcome == RkspPrint::Outcome::Show)
            ArrivalPrint::showPreview(r.report);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
