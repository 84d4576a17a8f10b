#pragma once
#include "arrival/print/jkspprint.h"
#include "arrival/print/rkspprint.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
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

// The print of a chosen RKSP: the document named by the four print
// parameters (MainState strCetakNoaju, strCetakTgaju, strCetakKpbc,
// strCetakAgen) that the caller sets just before. The action "CetakRKSP".
void CetakRKSP();

// The RKSP document print of the selected row of the RKSP print window;
// nothing (an empty list) gives "Tidak ada dokumen RKSP siap dicetak.".
void PrintRKSPDocument(const std::optional<RkspPrint::ListRow>& row);

// The JKSP document print of the selected row of a JKSP list; nothing (an
// empty list) gives "Tidak ada dokumen JKSP siap dicetak.".
void PrintJKSPDocument(const std::optional<JkspPrint::Request>& row);
// The row the action "CetakJKSP" prints: set it just before running the
// action (nothing for an empty list).
std::optional<JkspPrint::Request>& jkspParameters();

// The status sheet of a sent RKSP or JKSP, straight to the print dialog: by
// the list row's kind ("RKSP", "JKSP" or empty), agenda number, agenda date
// "dd-mm-yyyy" and agent code, the number rebuilt from the agent's identity;
// or by the document's stored number. Nothing is printed, and nothing said,
// when the document is not found or has no sending line; errors are shown in
// the standard error box.
void printStatusSheet(const QString& kind, const QString& noaju, const QString& tgaju, const QString& kdagen,
                      QWidget* parent = nullptr);
void printStatusSheetForCar(const QString& kind, const QString& car, QWidget* parent = nullptr);
}
