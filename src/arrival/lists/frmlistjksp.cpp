/*
 * Drives the JKSP browse list: it builds the statements through JkspListQuery, shows them in the
 * base class's model and turns the selected row into a print request. The list has two forms, full
 * and filtered, and m_filtered says which one is on show. The cell, column and find code all
 * depend on that flag, so fill() is the one place that changes it. load() and FillDocumentList()
 * ask for the full form, Filter() for the filtered one.
 */
#include "arrival/lists/frmlistjksp.h"
#include "common/data/sessioncarryover.h"
#include "shell/windownames.h"
#include "ui_frmlistjksp.h"

#include "arrival/lists/listcolumnfit.h"

#include "common/data/documentcodes.h"
#include "arrival/print/arrivalprint.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/jksplistquery.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QDateTime>

namespace {
// Counted from 0 in the order of JkspListQuery::columns(), so 7 is the eighth column, "Car".
// Moving a column there means changing this and the indexes in printChosen().
constexpr int kCarColumn = 7;
}

frmListJKSP::frmListJKSP(QWidget* parent) : ArrivalBrowseList(parent), ui(std::make_unique<Ui::frmListJKSP>())
{
    ui->setupUi(this);
    // The lambda captures this and reads m_filtered when it runs, so it follows later switches
    // between the two forms.
    model()->setColumns(JkspListQuery::columns(false),
                        [this](const QSqlRecord& r) { return JkspListQuery::cells(r, m_filtered); },
                        QStringLiteral("car"));
    Layout layout;
    Entry entry;
    entry.window = WindowNames::frmJKSP;
    entry.viewOpens = false;
    entry.lock = EntryLock::AtLoad;
    layout.carColumn = kCarColumn;
    entry.refreshKind = QString(DocumentCode::Jksp);
    layout.findCondition = [this](const QString& text) { return JkspListQuery::findCondition(text, m_filtered); };
    layout.findParts = [](const QString& text) { return JkspListQuery::findParts(Database::main(), text); };
    layout.focusFilterOnLeave = {ui->txt_fil, ui->cbo_sts, ui->dt_awl_1};
    setUpArrivalList({ui->lvRKSP, ui->txtCari, ui->cmdCari, ui->cmd_clear, ui->cmd_fil, ui->cmdProses, ui->cmdKeluar},
                     layout, {ui->cmd_ref, ui->cmd_cetak}, entry);
    // Of the three input panels only the text one stays up at first; showInputFor() then keeps one
    // visible at a time.
    ui->pic_dt->hide();
    ui->pic_sts->hide();
    InstallUpperCase(ui->txt_fil);
    fitColumns();

    connect(ui->cbo_filter, &QComboBox::textActivated, this, &frmListJKSP::showInputFor);
}

frmListJKSP::~frmListJKSP() = default;

void frmListJKSP::load()
{
    const QString user = LoggedInAgent();
    if (!fill(JkspListQuery::full(QString(DocumentCode::Jksp), myAgen, user), false))
        return;
    // Reached only when fill() succeeded; otherwise the chosen car and the filter boxes keep what
    // they held.
    m_chosenCar.clear();
    ui->cbo_filter->clear();
    ui->cbo_filter->addItems(JkspListQuery::filterKinds());
    // Adding items to an empty combo box makes Qt select the first one, so the selection is taken
    // away again to start without a filter kind.
    ui->cbo_filter->setCurrentIndex(-1);
    ui->cbo_filter->setEditText(QString());
    ui->cbo_sts->clear();
    ui->cbo_sts->addItems(ArrivalStatusWords::jkspFilterWords());
    ui->cbo_sts->setCurrentIndex(-1);
    ui->cbo_sts->setEditText(QString());
    const QDateTime now = QDateTime::currentDateTime();
    ui->dt_awl_0->setDateTime(now);
    ui->dt_awl_1->setDateTime(now);
}

bool frmListJKSP::fill(const ListStatement& statement, bool filtered)
{
    // The filtered list shows other columns than the full one.
    if (filtered != m_filtered || model()->columnCount() == 0) {
        // Set before the columns and rows are replaced, because the cells callback reads it. With
        // the old value a filtered list would show "-" instead of its arrival dates.
        m_filtered = filtered;
        model()->setColumns(JkspListQuery::columns(filtered),
                            [this](const QSqlRecord& r) { return JkspListQuery::cells(r, m_filtered); },
                            QStringLiteral("car"));
        fitColumns();
    }
    return showRows(statement);
}

void frmListJKSP::FillDocumentList(const QString& kddok, const QString& agent)
{
    const QString user = LoggedInAgent();
    fill(JkspListQuery::full(kddok, agent, user), false);
}

void frmListJKSP::showInputFor(const QString& kind)
{
    // The spellings, "Arival Date" included, must equal those of JkspListQuery::filterKinds(). A
    // kind that is not in that list leaves the panels as they are.
    const bool date = kind == QLatin1String("Agenda Date") || kind == QLatin1String("Arival Date");
    const bool status = kind == QLatin1String("Status");
    if (!date && !status && !JkspListQuery::filterKinds().contains(kind))
        return;
    ui->pic_dt->setVisible(date);
    ui->pic_sts->setVisible(status);
    ui->pic_txt->setVisible(!date && !status);
}

void frmListJKSP::Filter()
{
    const QString kind = ui->cbo_filter->currentText();
    if (!JkspListQuery::filterKinds().contains(kind)) {
        MsgBox(QStringLiteral("Pilih jenis filter"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        ui->cbo_filter->setFocus();
        return;
    }
    if (kind == QLatin1String("Status")) {
        // The box gives a word while the query needs the stored code. A word without a code leaves
        // m_statusCode alone, so the filter repeats with the code used last.
        const QString code = ArrivalStatusWords::jkspListCode(ui->cbo_sts->currentText());
        if (!code.isEmpty())
            m_statusCode = code;
    }
    // All inputs are handed over, but the query uses only those of the kind: "Carrier" takes the
    // text and ignores the dates and the status code.
    fill(JkspListQuery::filtered(kind, ui->txt_fil->text(), ui->dt_awl_0->date(), ui->dt_awl_1->date(), m_statusCode),
         true);
}

void frmListJKSP::printChosen()
{
    // The JKSP print reads the selected row; nothing for an empty list,
    // which it refuses.
    if (refuseWithoutChoice())
        return;
    std::optional<JkspPrint::Request> request;
    if (const int row = selectedRow(); row >= 0) {
        // The indexes follow the column order: 0 number, 1 date, 4 office, 5 agent, 6 status word.
        // The values are the texts on show, so the date is already in its display form and the
        // status is a word, not a code.
        m_chosenCar = model()->text(row, kCarColumn);
        JkspPrint::Request r;
        r.entry = JkspPrint::Entry::BrowseList;
        r.car = m_chosenCar;
        r.noaju = model()->text(row, 0);
        r.tgaju = model()->text(row, 1);
        r.kdkpbc = model()->text(row, 4);
        r.kdagen = model()->text(row, 5);
        r.statusWord = model()->text(row, 6);
        if (ArrivalPrint::refuseChangedLine(ui->lvRKSP, model(), r.car,
                                            {.noaju = r.noaju, .tgaju = r.tgaju, .kdkpbc = r.kdkpbc,
                                             .kdagen = r.kdagen}))
            return;
        request = r;
    }
    ArrivalPrint::PrintJksp(request);
}

void frmListJKSP::fitColumns()
{
    // The widths the list is laid out with, widened where a heading or the
    // longest value of a field would be cut: the ship's name (35), the
    // status words, the car (26 digits).
    const int widths[] = {66, 80, 130, 75, 50, 66, 75};
    // Sets columns 0 to 6 only; the eighth, the car, gets its width from the fit() call below.
    for (int i = 0; i < 7; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    using namespace ArrivalColumns;
    fit(ui->lvRKSP, {digits(6), date(), text(35), date(), digits(6), text(3), statusWord(), digits(26)});
}
