/*
 * Turns the chosen line of the RKSP print list into a RkspPrint::ListRow for ArrivalPrint and also
 * offers the print lookups without a window.
 */
#include "arrival/print/frmprintrksp.h"
#include "ui_frmprintrksp.h"

#include "arrival/print/arrivalprint.h"
#include "arrival/print/printlookups.h"
#include "arrival/print/rkspprint.h"
#include "common/data/sqllistmodel.h"

frmPrintRKSP::frmPrintRKSP(QWidget* parent) : PrintListWindow(parent), ui(std::make_unique<Ui::frmPrintRKSP>())
{
    ui->setupUi(this);
    setUpList({ui->lvRKSP, ui->cmdProses, ui->cmdKeluar},
              {PrintListStatement::Kind::Rksp, {ui->Label3, ui->Label4, ui->Label5, ui->Label6}});
}

frmPrintRKSP::~frmPrintRKSP() = default;

QVariant frmPrintRKSP::GetData(const QString& keyword, const QString& code)
{
    return PrintLookups::GetData(keyword, code);
}

void frmPrintRKSP::PrintRKSPDocument()
{
    if (refuseWithoutChoice())
        return;
    // Stays empty when chosenRow gives no row; PrintRKSPDocument in ArrivalPrint is then still
    // called, with the empty optional.
    std::optional<RkspPrint::ListRow> row;
    if (const std::optional<int> at = chosenRow()) {
        const SqlListModel* m = listModel();
        RkspPrint::ListRow r;
        // The stored number, blanks and all: the document is read by it.
        r.car = m->key(*at);
        r.noaju = m->text(*at, PrintListStatement::Noaju);
        r.kdkpbc = m->text(*at, PrintListStatement::Kdkpbc);
        // Unlike the other cells, the mode loses its outer blanks, so " 1 " becomes "1" both for
        // the comparison below and for the print.
        r.moda = m->text(*at, PrintListStatement::Moda).trimmed();
        if (ArrivalPrint::refuseChangedLine(ui->lvRKSP, listModel(), r.car,
                                            {.noaju = r.noaju, .kdkpbc = r.kdkpbc, .moda = r.moda}))
            return;
        // Filled after the comparison has passed, so a refused line returns without reaching the
        // print.
        row = r;
    }
    ArrivalPrint::PrintRKSPDocument(row);
}
