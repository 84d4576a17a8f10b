#pragma once
#include <QVariantMap>
#include <QSet>
#include <functional>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

#include "manifest/record/manifestmode.h"

// Saving a manifest header as the header page holds it: a new header gets
// its car and advances the counter nomanif (setting 8) in one transaction;
// a changed header is copied once into the history table before its first
// change after the customs office registered it (status "21"), in the
// transaction that writes the change. Every value is bound.
namespace ManifestSave {

// What the boxes of the header page hold, as typed or shown.
struct HeaderInput
{
    QString kdkpbc;
    QString idpguna;    // the identity-kind list's text ("5-NPWP 15 Digit"); its first character is stored
    QString npwppguna;
    QString namapguna;
    QString almtpguna;
    QString nobc10;
    QString tgbc10;     // the BC 1.0 date box
    QString kodeagen;
    QString kdmoang;    // the transport box's text ("1 - Vessel"); its first character is stored
    QString nmangk;
    QString novoy;
    QString tgvoy;
    QString regkapal;   // the register number of the chosen ship (NoRegis)
    QString voyflag;
    QString pelmuat;
    QString pelbkr;
    QString pelnext;
    QString pelakhir;
    QString kade;
    QString date;       // arrival (inward) or departure (outward) date box
    QString time;       // its time box
    QString agenda;     // the agenda number the page shows for a new header
    // A change: the columns whose boxes the clerk edited; only these are
    // written, every other column keeps its stored value. Unset: every
    // column of the page.
    std::optional<QSet<QString>> edited;
    // A change: those columns as the page showed them; nothing is written
    // when one holds something else now (another program changed it, or
    // deleted the manifest and stored another under its number).
    QVariantMap shown;
    // The clerk answered "Ya" to the BC 1.0 number another manifest carries.
    // Unanswered, a number another manifest took since the window looked is
    // refused in the save's transaction (the question was not put).
    bool bc10InUseAccepted = false;
    // Run inside the save's transaction after its write, with the header's
    // car (the check that sets the status of the header as saved): what it
    // throws takes the whole save back.
    std::function<void(const QString& car)> beforeCommit;
};

struct Result
{
    // The header field a refusal is about, for the window to focus.
    enum class Field { None, Date, Bc10Date, VoyDate, Time, Agent };
    QString car;      // the saved header's car
    QString refusal;  // why nothing was written (the message to show); empty when saved
    Field field = Field::None;  // the field the refusal is about, when there is one
    QString column;   // or the column whose box it is about (a code its table no longer holds)
    bool saved() const { return refusal.isEmpty(); }
};

// The message of a new header without an agent code.
QString EmptyAgentMessage();  // "ID Kavrindolo Tidak Boleh Kosong...!"

// A BC 1.0 number that names no arrival: blank, or only zeros (an emptied
// number box shows "000000").
bool blankBc10(const QString& nobc10);
// The car of the RKSP arrival carrying the BC 1.0 number, of the day the
// header's BC 1.0 date names (the one whose date a new header takes,
// ManifestQueries::bc10Arrival, when the date names no day); empty for a
// blank number, when no arrival row has it, or when none has it of that day.
QString carrkspFor(const QString& nobc10, const QString& tgbc10 = QString());
// Whether a header of the direction other than exceptCar carries the BC 1.0
// number; false for a blank number.
bool bc10UsedElsewhere(const ManifestTables& tables, const QString& nobc10, const QString& exceptCar = QString());

// A date box's text as stored: "dd/mm/yyyy" (from "dd/mm/yyyy", "dd-mm-yyyy"
// or eight typed digits ddMMyyyy); empty text for a blank box. A text that
// names no date sets ok false (and comes back trimmed).
QString storedDate(const QString& box, bool* ok = nullptr);

// Inserts a new header. The sequence is the one the page shows (the last
// five digits of the agenda number; "000001" for 000000); when a header of
// the direction already has that car, the sequence after the stored counter.
// The car takes the agent's office code and, for the all-agents user "QAV",
// the agent's registration number, else the installation's (setting 6);
// a car that would not be 26 characters is refused, naming the piece that is
// missing. Counter and header are written in one transaction. Throws
// KavError when a statement fails (nothing is written then).
Result insertHeader(const ManifestMode& mode, const HeaderInput& input, const QString& user, const QDate& today);

// A header without a status (Null) gets "00" (EDIT) in its row: the first
// step of every save of the window, on any page, before anything can stop
// it. Returns whether the row changed. Throws KavError.
bool GiveNullStatusEdit(const ManifestTables& tables, const QString& car);

// Writes the changed header. The stored status is read in the transaction
// that writes: a manifest whose message is on its way ("02", "03", "04") is
// refused. A header with status "21" whose flagubah is blank is first copied
// into the history table (every column, the day as "ddMMyyyy" and the user,
// setting 17) and gets flagubah "1"; a Null status becomes "00". With
// `edited` set, only the date and time boxes written are checked. Throws
// KavError when a statement fails (nothing is written then).
Result updateHeader(const ManifestMode& mode, const QString& car, const HeaderInput& input, const QDate& today);

// The header completeness check as it stands while no mandatory fields are
// configured: an inward manifest needs a BC 1.0 number found in the RKSP
// arrival rows; nothing else is missing. Writes lengkap and status ("01"
// when nothing is missing, else "00") and, for a manifest without pos or
// recap rows, nihil. Returns the findings (empty when complete). Throws
// KavError.
QStringList checkHeader(const ManifestMode& mode, const QString& car);
}
