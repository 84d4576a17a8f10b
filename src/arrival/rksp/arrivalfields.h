#pragma once
#include <QStringList>
#include <functional>
#include <optional>

#include "arrival/rksp/arrivalform.h"

class QLineEdit;
class QWidget;
class Recordset;

// What the RKSP and JKSP entry windows do alike with the boxes they share
// (txtNoaju, dtpTgaju, txtKdkpbc, txtKode, the ship and aircraft boxes and
// the four port boxes, found in the window by name).

// Reads the shared boxes into f.
void ReadArrivalForm(const QWidget* window, ArrivalForm& f);
// Shows the agenda number, office, agent and ports of the current row.
void ShowArrivalDocument(QWidget* window, const Recordset& rs);
// Shows the carrier of the current row: the same columns in the ship and
// the aircraft boxes (the transport decides which panel is visible).
void ShowArrivalCarrier(QWidget* window, const Recordset& rs);
// Shows the names of the shared codes by describe(kind, code): the office
// ("Partner", lblDesKPBC), the two flags ("Country", lblCountry and lblflg)
// and the last port ("Port", lblPelakhir).
void DescribeArrivalCodes(QWidget* window, const std::function<QString(const QString&, const QString&)>& describe);
// The ship choices ("[ register ] name") of the ship master: the agent's
// ships, or every ship when agent is null; sorted by name when byName.
// Throws KavError.
QStringList ShipChoices(const QString& agent, bool byName);
// The carrier list of the ship master for an aircraft box (its choice goes
// into the box); a database error is shown.
void OpenCarrierList(QLineEdit* box);
// Opens the browse list named listName (a window of the registry) on the
// documents of kind for agent and returns the car chosen (empty for none);
// nullopt while the window shows no agenda number or the list did not open. listFlag, when given, is
// set on the list to say who opened it.
std::optional<QString> ChooseFromList(const QString& noaju, const QString& listName, const QString& kind, const QString& agent,
                       const char* listFlag = nullptr);
