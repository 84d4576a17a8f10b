#pragma once
#include "arrival/print/jkspprint.h"
#include "arrival/print/rkspprint.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QAbstractItemView;
class QWidget;
class SqlListModel;
class Report;

// The arrival prints as the windows and the main toolbar start them: each
// fills its report through the plain print classes (RkspPrint, JkspPrint,
// StatusSheet), shows the refusals and errors in the system's boxes, and
// shows the report's preview, modeless, or prints it.
namespace ArrivalPrint {

// The moment a print stamps on its page; the clock can be fixed (tests).
QDateTime now();
void setClock(std::function<QDateTime()> clock);

// Shows a filled report in its own preview window, modeless, in the main
// window, and lets the user interface catch up once.
void showPreview(const Report& report);

// The RKSP a print names: its agenda number, agenda date ("dd-mm-yyyy"),
// agent code and customs office code.
struct RkspPrintParameters
{
    QString strCetakNoaju;
    QString strCetakTgaju;
    QString strCetakAgen;
    QString strCetakKpbc;
};

// The print of a chosen RKSP: the document the parameters name.
void CetakRKSP(const RkspPrintParameters& parameters);

// The print the RKSP entry window's and the RKSP browse list's print runs:
// CetakRKSP, unless another printer is installed (tests record the
// parameters instead); an empty printer puts CetakRKSP back.
using RkspPrinter = std::function<void(const RkspPrintParameters&)>;
void PrintRksp(const RkspPrintParameters& parameters);
void setRkspPrinter(RkspPrinter printer);

// The RKSP document print of the selected row of the RKSP print window;
// nothing (an empty list) gives "Tidak ada dokumen RKSP siap dicetak.".
void PrintRKSPDocument(const std::optional<RkspPrint::ListRow>& row);

// The JKSP document print of the selected row of a JKSP list; nothing (an
// empty list) gives "Tidak ada dokumen JKSP siap dicetak.".
void PrintJKSPDocument(const std::optional<JkspPrint::Request>& row);
// The print the JKSP browse list's "&Cetak" runs: PrintJKSPDocument, unless
// another printer is installed (tests record the row instead); an empty
// printer puts PrintJKSPDocument back.
using JkspPrinter = std::function<void(const std::optional<JkspPrint::Request>&)>;
void PrintJksp(const std::optional<JkspPrint::Request>& row);
void setJkspPrinter(JkspPrinter printer);

// The status sheet of a sent RKSP or JKSP, straight to the print dialog: by
// the list row's kind ("RKSP", "JKSP" or empty), agenda number, agenda date
// "dd-mm-yyyy" and agent code, the number rebuilt from the agent's identity;
// or by the document's stored number. Nothing is printed, and nothing said,
// when the document is not found or has no sending line; errors are shown in
// the standard error box.
void printStatusSheet(const QString& kind, const QString& noaju, const QString& tgaju, const QString& kdagen,
                      QWidget* parent = nullptr);
void printStatusSheetForCar(const QString& kind, const QString& car, QWidget* parent = nullptr);

// The values a print takes from a list's line beside the document's number,
// as the line shows them; those left unset are not compared.
struct LineValues
{
    std::optional<QString> noaju;
    std::optional<QString> tgaju;  // "dd-mm-yyyy"
    std::optional<QString> kdkpbc;
    std::optional<QString> kdagen;
    std::optional<QString> moda;
};
// Whether the document stored under `car` now holds other values than its
// line shows (another copy of the program changed it after the list was
// read): its customs office, agent, agenda number or date, or mode would be
// printed from the line beside its new header. A document no longer stored
// is not changed here: the print refuses it itself. Throws KavError.
bool lineChangedSinceRead(const QString& car, const LineValues& line);
// For the chosen line of a list about to be printed: when its document
// changed since the list was read, the list is read again with the document
// still chosen and the clerk is asked to choose again. Errors are shown.
// True when the print must not go on.
bool refuseChangedLine(QAbstractItemView* view, SqlListModel* model, const QString& car, const LineValues& line);
}
