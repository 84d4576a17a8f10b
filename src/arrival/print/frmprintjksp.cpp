/*
 * Turns the chosen line of the JKSP print list into a JkspPrint::Request and hands it to
 * ArrivalPrint, while the base class runs the list and its buttons.
 */
#include "arrival/print/frmprintjksp.h"
#include "ui_frmprintjksp.h"

#include "arrival/print/arrivalprint.h"
#include "arrival/print/jkspprint.h"
#include "common/data/sqllistmodel.h"

frmPrintJKSP::frmPrintJKSP(QWidget* parent) : PrintListWindow(parent), ui(std::make_unique<Ui::frmPrintJKSP>())
{
    // setupUi creates the widgets whose pointers setUpList receives, so it has to run first.
    ui->setupUi(this);
    // The carrier column keeps its width: no headings follow it.
    setUpList({ui->lvJKSP, ui->cmdProses, ui->cmdKeluar}, {PrintListStatement::Kind::Jksp, {}});
}

// Defined here because unique_ptr needs the complete Ui type, which the header merely declares.
frmPrintJKSP::~frmPrintJKSP() = default;

void frmPrintJKSP::PrintDocument()
{
    if (refuseWithoutChoice())
        return;
    std::optional<JkspPrint::Request> row;
    if (const std::optional<int> at = chosenRow()) {
        const SqlListModel* m = listModel();
        JkspPrint::Request r;
        // PrintWindow makes JkspPrint::print look the document up by r.car as stored, not by a
        // number rebuilt from the agent, and show the report for moda 1 or 2.
        r.entry = JkspPrint::Entry::PrintWindow;
        r.car = m->key(*at);
        r.noaju = m->text(*at, PrintListStatement::Noaju);
        r.tgaju = m->text(*at, PrintListStatement::Tgaju);
        r.kdkpbc = m->text(*at, PrintListStatement::Kdkpbc);
        r.kdagen = m->text(*at, PrintListStatement::Agen);
        r.moda = m->text(*at, PrintListStatement::Moda);
        if (ArrivalPrint::refuseChangedLine(ui->lvJKSP, listModel(), r.car,
                                            {.noaju = r.noaju, .tgaju = r.tgaju, .kdkpbc = r.kdkpbc,
                                             .kdagen = r.kdagen, .moda = r.moda}))
            return;
        row = r;
    }
    ArrivalPrint::PrintJKSPDocument(row);
}
