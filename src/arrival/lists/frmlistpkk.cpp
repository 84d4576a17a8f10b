/*
 * Drives the RKSP browse list: statements come from RkspListQuery, go through fill() and are shown
 * by the base class. The full list is filled with m_withVoyage true and the filtered one with it
 * false; the cell and find callbacks read that flag, so it has to match the statement on show.
 * Filter() gathers the find boxes and the status box into one RkspListFilter, and printChosen()
 * rebuilds the print parameters from the selected row's key and cells.
 */
#include "arrival/lists/frmlistpkk.h"
#include "shell/windownames.h"
#include "ui_frmlistpkk.h"

#include "shell/windowregistry.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/listcolumnfit.h"
#include "arrival/lists/listdatebox.h"
#include "arrival/lists/rksplistquery.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "arrival/print/arrivalprint.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHeaderView>

frmListPKK::frmListPKK(QWidget* parent) : ArrivalBrowseList(parent), ui(std::make_unique<Ui::frmListPKK>())
{
    ui->setupUi(this);
    // The columns are set once for both forms of the list. Only the cells differ, since the lambda
    // reads m_withVoyage each time it runs.
    model()->setColumns(RkspListQuery::columns(),
                        [this](const QSqlRecord& r) { return RkspListQuery::cells(r, m_withVoyage); },
                        QStringLiteral("car"));
    Layout layout;
    Entry entry;
    entry.window = WindowNames::frmRKSP;
    entry.viewOpens = true;
    entry.lock = EntryLock::WhenOpenedByEntry;
    layout.findCondition = [this](const QString& text) { return RkspListQuery::findCondition(text, m_withVoyage); };
    layout.findParts = [](const QString& text) { return RkspListQuery::findParts(Database::main(), text); };
    layout.focusFilterOnLeave = {ui->cbo_sts};
    setUpArrivalList({ui->lvRKSP, ui->txtCari, ui->cmdCari, ui->cmd_clear, ui->cmd_fil, ui->cmdProses, ui->cmdKeluar},
                     layout, {ui->cmd_ref, ui->cmd_cetak}, entry);
    // The position in m_find carries the meaning that Filter() relies on: 0 ship, 1 number, 2
    // agenda date, 3 arrival date, 4 departure date. The loop below treats 2 to 4 as dates, so a
    // new box must not shift them.
    m_find[0] = ui->txt_find_0;
    m_find[1] = ui->txt_find_1;
    m_find[2] = ui->txt_find_2;
    m_find[3] = ui->txt_find_3;
    m_find[4] = ui->txt_find_4;
    // The three date boxes are typed as eight digits and checked on leaving.
    for (int i = 2; i < 5; ++i)
        InstallTypedDateBox(m_find[i], ListDateBox::shownFormat(), DateBoxKind::Filter);
    ui->lvRKSP->header()->setSortIndicatorShown(false);
    // Room for "dd-mm-yyyy | number", a ship name and the status words,
    // widened where a heading or the longest value of a field would be cut:
    // the ship's name (35), the status words, the voyage number (7).
    const int widths[] = {115, 160, 75, 75, 55, 45, 80};
    // Gives columns 0 to 6 their starting widths; the eighth, the voyage number, is sized by fit()
    // alone.
    for (int i = 0; i < 7; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    {
        using namespace ArrivalColumns;
        fit(ui->lvRKSP, {date() + QStringLiteral(" | ") + digits(6), text(35), date(), date(), digits(6), text(3),
                         statusWord(), text(7)});
    }
}

frmListPKK::~frmListPKK() = default;

void frmListPKK::load()
{
    FillDocumentList(myDokumen, myAgen);
    m_chosenCar.clear();
    ui->cbo_sts->clear();
    ui->cbo_sts->addItems(ArrivalStatusWords::rkspFilterWords());
    // Qt selects the first item when an empty combo box is filled; without this reset a status
    // would stand chosen before the user picked one.
    ui->cbo_sts->setCurrentIndex(-1);
    ui->cbo_sts->setEditText(QString());
}

void frmListPKK::fill(const ListStatement& statement, bool withVoyage)
{
    // Must come before showRows(), as the cells of the new rows are made with this flag.
    m_withVoyage = withVoyage;
    showRows(statement);
}

void frmListPKK::FillDocumentList(const QString& kddok, const QString& agent)
{
    fill(RkspListQuery::full(kddok, agent), true);
}

void frmListPKK::Filter()
{
    RkspListFilter f;
    f.ship = m_find[0]->text();
    f.number = m_find[1]->text();
    f.agendaDate = m_find[2]->text();
    f.arrivalDate = m_find[3]->text();
    f.departureDate = m_find[4]->text();
    f.status = ui->cbo_sts->currentText();
    QString installation;
    // The filter needs the installation setting. If it cannot be read, the error is shown and the
    // rows on show stay, because fill() has not been called yet.
    try {
        installation = ReadSetting(0);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    fill(RkspListQuery::filtered(f, installation), false);
}

void frmListPKK::printChosen()
{
    if (refuseWithoutChoice())
        return;
    const int row = selectedRow();
    if (row < 0) {
        // Forgets an earlier choice, so that m_chosenCar does not keep naming a document that is
        // no longer selected.
        m_chosenCar.clear();
        ShowMBox(QStringLiteral("Tidak ada dokumen RKSP siap dicetak."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    m_chosenCar = model()->key(row);
    // The agenda number is the last six characters of the car. The date is the first ten of column
    // 0, which holds "dd-mm-yyyy | number": "05-03-2020 | 000123" gives "05-03-2020". A change to
    // that cell's layout would break this cut.
    const ArrivalPrint::RkspPrintParameters chosen{.strCetakNoaju = m_chosenCar.right(6),
                                                   .strCetakTgaju = model()->text(row, 0).left(10),
                                                   .strCetakAgen = model()->text(row, 5),
                                                   .strCetakKpbc = model()->text(row, 4)};
    // Compares date, office and agent as shown with the document before printing. The number is
    // not passed separately, since it is cut from the car itself.
    if (ArrivalPrint::refuseChangedLine(ui->lvRKSP, model(), m_chosenCar,
                                        {.tgaju = chosen.strCetakTgaju, .kdkpbc = chosen.strCetakKpbc,
                                         .kdagen = chosen.strCetakAgen}))
        return;
    ArrivalPrint::PrintRksp(chosen);
}
