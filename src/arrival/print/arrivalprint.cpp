/*
 * Starts the arrival prints and turns their results into what the clerk sees: a preview, a message
 * box or a printed sheet. RKSP and JKSP prints run through showOutcome, which also catches the
 * errors of the filling; status sheets go straight to ReportOutput. The clock and the two printers
 * are replaceable functions held in statics, and an empty one means the normal behaviour. The list
 * checks at the end are meant to run before a print, to stop one whose line no longer matches the
 * stored document.
 */
#include "arrival/print/arrivalprint.h"

#include "shell/windowregistry.h"
#include "arrival/print/rkspprint.h"
#include "arrival/lists/listcelltext.h"
#include "arrival/lists/listchoice.h"
#include "arrival/print/statussheet.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "platform/kaverror.h"
#include "reports/reportoutput.h"
#include "reports/reportpreview.h"
#include "platform/database.h"

#include <QSqlQuery>


namespace {
std::function<QDateTime()>& printClock()
{
    // A static inside the function is built on first use, so setting the clock works even during
    // program start.
    static std::function<QDateTime()> c;
    return c;
}

void refuse(const QString& message)
{
    ShowMBox(message, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
}

void sayEmptyList(const QString& message)
{
    ShowMBox(message, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
}

// Runs a document print (RkspPrint or JkspPrint) and shows what came of it:
// the preview, the print's refusal, nothing, or the error in the standard box.
template <class Print, class Fill>
void showOutcome(Fill fill)
{
    // The fill runs inside the try, so its KavError ends in the error box. An outcome other than
    // NotFound and Show passes without a word.
    try {
        const typename Print::Result r = fill();
        if (r.outcome == Print::Outcome::NotFound)
            refuse(Print::refusalMessage());
        else if (r.outcome == Print::Outcome::Show)
            ArrivalPrint::showPreview(r.report);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
}

QDateTime ArrivalPrint::now()
{
    // An installed clock is asked anew for each print; its answer is not kept.
    return printClock() ? printClock()() : QDateTime::currentDateTime();
}

void ArrivalPrint::setClock(std::function<QDateTime()> c)
{
    printClock() = std::move(c);
}

void ArrivalPrint::showPreview(const Report& report)
{
    ReportPreview::showReport(report, WindowRegistry::instance().mainWindow());
}

void ArrivalPrint::CetakRKSP(const RkspPrintParameters& p)
{
    // chosen() takes the customs office before the agent, the reverse of the struct's order. All
    // four are strings, so a swap would compile unnoticed.
    showOutcome<RkspPrint>(
        [&p] { return RkspPrint::chosen(p.strCetakNoaju, p.strCetakTgaju, p.strCetakKpbc, p.strCetakAgen, now()); });
}

namespace {
ArrivalPrint::RkspPrinter& rkspPrinter()
{
    static ArrivalPrint::RkspPrinter printer;
    return printer;
}
}

void ArrivalPrint::PrintRksp(const RkspPrintParameters& parameters)
{
    if (rkspPrinter())
        rkspPrinter()(parameters);
    else
        CetakRKSP(parameters);
}

void ArrivalPrint::setRkspPrinter(RkspPrinter printer)
{
    rkspPrinter() = std::move(printer);
}

void ArrivalPrint::PrintRKSPDocument(const std::optional<RkspPrint::ListRow>& row)
{
    // Must come before showOutcome, because the lambda dereferences the row.
    if (!row) {
        sayEmptyList(RkspPrint::emptyListMessage());
        return;
    }
    showOutcome<RkspPrint>([&row] { return RkspPrint::fromListRow(*row, now()); });
}

namespace {
ArrivalPrint::JkspPrinter& jkspPrinter()
{
    static ArrivalPrint::JkspPrinter printer;
    return printer;
}
}

void ArrivalPrint::PrintJksp(const std::optional<JkspPrint::Request>& row)
{
    // The row is handed on unchecked, so an installed printer also receives the empty case.
    if (jkspPrinter())
        jkspPrinter()(row);
    else
        PrintJKSPDocument(row);
}

void ArrivalPrint::setJkspPrinter(JkspPrinter printer)
{
    jkspPrinter() = std::move(printer);
}

void ArrivalPrint::PrintJKSPDocument(const std::optional<JkspPrint::Request>& row)
{
    if (!row) {
        sayEmptyList(JkspPrint::emptyListMessage());
        return;
    }
    showOutcome<JkspPrint>([&row] { return JkspPrint::print(*row, now()); });
}

void ArrivalPrint::printStatusSheet(const QString& kind, const QString& noaju, const QString& tgaju,
                                    const QString& kdagen, QWidget* parent)
{
    QString car;
    // Declared outside the try so that notices gathered before a failure are still shown, ahead of
    // the error.
    Notices lookups;
    try {
        car = StatusSheet::rebuildCar(noaju, tgaju, kdagen, lookups);
    } catch (const KavError& e) {
        ShowNotices(lookups);
        ShowErrorMessage(e);
        return;
    }
    ShowNotices(lookups);
    printStatusSheetForCar(kind, car, parent);
}

void ArrivalPrint::printStatusSheetForCar(const QString& kind, const QString& car, QWidget* parent)
{
    try {
        // An absent sheet ends the print silently.
        if (const std::optional<Report> sheet = StatusSheet::build(kind, car))
            ReportOutput::print(*sheet, parent, true);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool ArrivalPrint::lineChangedSinceRead(const QString& car, const LineValues& line)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT noaju, tgaju, kdkpbc, kdagen, moda FROM tblHeaderPKK WHERE car = ?"), {car});
    if (!q.next())
        return false;
    // An unset value never counts as a difference. The comparison is exact, so blanks or case
    // alone make a line changed; only moda is trimmed first.
    auto differs = [](const std::optional<QString>& shown, const QString& stored) {
        return shown && *shown != stored;
    };
    // Cutting both dates to ten characters makes a shown "15-01-2024 00:00" equal to a stored
    // "15-01-2024".
    return differs(line.noaju, ListCellText::text(q.value(0)))
        // The browse list hands on the first ten characters of the date it shows.
        || (line.tgaju && line.tgaju->left(10) != ListCellText::dayMonthYear(q.value(1)).left(10))
        || differs(line.kdkpbc, ListCellText::text(q.value(2)))
        || differs(line.kdagen, ListCellText::text(q.value(3)))
        || (line.moda && line.moda->trimmed() != ListCellText::text(q.value(4)).trimmed());
}

bool ArrivalPrint::refuseChangedLine(QAbstractItemView* view, SqlListModel* model, const QString& car,
                                     const LineValues& line)
{
    try {
        if (!lineChangedSinceRead(car, line))
            return false;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        // When the check itself fails the print is stopped too, since nothing shows that the line
        // is still current.
        return true;
    }
    // The list is read again before the message, so the clerk already sees the present values when
    // asked to choose.
    ListChoice::rereadKeeping(view, model);
    ListChoice::tellChooseAgain();
    return true;
}
