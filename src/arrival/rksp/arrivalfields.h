#pragma once
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <optional>

#include "arrival/rksp/arrivalform.h"

class BoundBoxes;
class DateBox;
class QComboBox;
class QLabel;
class QLineEdit;
class Recordset;

// The boxes the RKSP and JKSP entry windows share, taken from the window's
// form (both forms name them alike), so a box the form lacks fails to
// compile rather than reading as empty text.
struct ArrivalBoxes
{
    QLineEdit* noaju;
    DateBox* tgaju;
    QLineEdit* kdkpbc;
    QLabel* lblDesKPBC;
    QLineEdit* kode;
    QComboBox* ship;
    QLineEdit* regkapal;
    QLineEdit* grt;
    QLineEdit* loa;
    QLineEdit* haluan;
    QLineEdit* buritan;
    QLineEdit* nmnahkoda;
    QLineEdit* flagvoy;
    QLabel* lblCountry;
    QLabel* lblflg;
    QLineEdit* informer;
    QLineEdit* cariereg;
    QLineEdit* flag;
    QLineEdit* pelasal;
    QLineEdit* pelakhir;
    QLineEdit* pelbkr;
    QLineEdit* pelnext;
    QLabel* lblPelakhir;

    template <typename Form>
    static ArrivalBoxes of(const Form* ui)
    {
        return {ui->txtNoaju,    ui->dtpTgaju,    ui->txtKdkpbc,    ui->lblDesKPBC,  ui->txtKode,
                ui->cboNmkapal,  ui->txtRegkapal, ui->txtGrt,       ui->txtLOA,      ui->txtHaluan,
                ui->txtBuritan,  ui->txtNmnahkoda, ui->txtFlagvoy,  ui->lblCountry,  ui->lblflg,
                ui->txtInformer, ui->txtcariereg, ui->txt_flag,     ui->txtPelasal,  ui->txtPelakhir,
                ui->txtPelbkr,   ui->txtPelnext,  ui->lblPelakhir};
    }
};

// Reads the shared boxes into f.
void ReadArrivalForm(const ArrivalBoxes& boxes, ArrivalForm& f);
// Binds the shared boxes to their columns: the office, agent and ports to
// common, the ship panel's boxes to sea and the aircraft panel's to air
// (the two panels show the same columns; the transport decides which one
// a save reads).
void BindArrivalBoxes(const ArrivalBoxes& boxes, BoundBoxes* common, BoundBoxes* sea, BoundBoxes* air);
// For a change of a stored document: the columns of the sets whose boxes
// the clerk edited into f.edited, their stored values into f.shown.
void ReadBoundEdits(std::initializer_list<const BoundBoxes*> sets, ArrivalForm& f);
// The header as the window shows it, for a delete to compare with what is
// stored then: the stored values of the sets that show a stored row, and
// the agenda number and date the window shows outside its boxes (from
// rows, its current row).
QVariantMap ShownHeader(std::initializer_list<const BoundBoxes*> sets, const Recordset& rows);
// Shows the names of the shared codes by describe(kind, code): the office
// ("Partner", lblDesKPBC), the two flags ("Country", lblCountry and lblflg)
// and the last port ("Port", lblPelakhir).
void DescribeArrivalCodes(const ArrivalBoxes& boxes, const std::function<QString(const QString&, const QString&)>& describe);
// The ship choices ("[ register ] name") of the ship master: the agent's
// ships, or every ship when agent is null; sorted by name when byName.
// Throws KavError.
QStringList ShipChoices(const QString& agent, bool byName);
// The carrier list of the ship master for an aircraft box: the chosen
// carrier's register goes into registerBox, its name into nameBox and, when
// flagBox is given, its flag from the ship master into flagBox; a database
// error is shown.
void OpenCarrierList(QLineEdit* nameBox, QLineEdit* registerBox, QLineEdit* flagBox = nullptr);
// Opens the browse list named listName (a window of the registry) on the
// documents of kind for agent and returns the car chosen (empty for none);
// nullopt while the window shows no agenda number or the list did not open.
// keepsOpenerDisabled tells the list that the entry window opened it and
// waits, disabled, until it closes.
std::optional<QString> ChooseFromList(const QString& noaju, const QString& listName, const QString& kind, const QString& agent,
                       bool keepsOpenerDisabled = false);
