#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "arrival/rksp/rkspform.h"
#include "common/data/documentevents.h"
#include "common/data/notice.h"
#include "platform/kaverror.h"

class Recordset;

// The RKSP document as stored: header row in tblHeaderPKK (kddok "781") and
// its one arrival row in tblDetilPKK, both keyed by the 26-character car.
// Numbering, status words, the gates of edit/delete/BC 1.0 entry, the save,
// the completeness check and the ship rules, all on cnMain. Every write of
// more than one row is one transaction.
class RkspRecord
{
public:
    static constexpr int kCarLength = 26;

    // A refusal of a button: its message and MBox picture; empty when allowed.
    using Refusal = ActionRefusal;

    // The fields of the window a refused save sends the user back to.
    enum class Field { None, Noaju, Tgaju, Kode };

    // What a save came to; the window shows its messages.
    struct SaveOutcome
    {
        bool stored = false;  // both rows written
        bool checked = false; // the refusals passed (the window then shows "EDIT")
        Refusal stale;        // an edit of a document whose stored status moved on
        // The document (or its arrival row) is gone since the edit began,
        // deleted or given a new agenda number: stale tells it, and the
        // window keeps what was typed until "Batal".
        bool gone = false;
        QString car;          // the number the document is stored under
        Refusal refusal;      // why nothing was stored (a box "Informasi"), and
        Field focus = Field::None;  // the field to put right
        std::optional<KavError> failure;  // a database or number failure; nothing stored
        Notices notices;      // lookups of the agent that failed, shown before the rest
    };

    struct ShipText
    {
        bool hasRegister = false;
        QString registerNo;  // trimmed
        QString name;        // trimmed; the whole trimmed text when there is no "]"
    };

    // "00" EDIT ... "99" ERRORS; any other code REJECT; empty stays empty.
    static QString StatusWord(const QString& code);
    // A status code read as a number (its leading digits; 0 when none).
    static int StatusValue(const QString& code);

    // The counter value after the one shown: first character kept, the last
    // five read as a number plus one ("A99999" gives "A00001").
    static QString NextAgendaNumber(const QString& shown);
    // Whether a number of the agenda counter (setting 10) is held: as a
    // document's agenda number or as an arrival row's number (a JKSP's rows
    // take theirs from the counter; a renumbered RKSP's row keeps its old
    // one). A response names an arrival row by its number and day, so two
    // rows of one number could not be told apart. Throws KavError.
    // Numbers are compared without the blanks around them and without
    // regard to case.
    static bool NumberHeld(const QString& number);
    // The number an agenda counter offers: its text without the blanks
    // another installation may have stored around it.
    static QString CounterNumber(const QString& counter);
    // Takes the RKSP agenda counter (setting 10), passing over held numbers
    // (NumberHeld), and advances it at once past the number taken. Throws
    // KavError.
    static QString TakeAgendaNumber();

    // The document number: the agent's office code and registration number,
    // the agenda date as yyyyMMdd and the agenda number. Throws KavError.
    static QString BuildCar(const QString& agent, const QDate& tgaju, const QString& noaju);
    // The office code and registration number of the agent: the first 12
    // characters of its documents' numbers. Throws KavError.
    static QString CarPrefix(const QString& agent);

    static ShipText ParseShipText(const QString& text);

    // The keys of every RKSP arrival row in agenda order (the car and the
    // arrival number complete it); only the last keys are read until the walk
    // moves further back, and a row is read when it becomes current. Throws
    // KavError.
    static Recordset RowSet();
    // The ship of the master by its register number, the agent's own before
    // another agent's of that number; found is false when no ship has it.
    // Throws KavError.
    struct ShipRow
    {
        bool found = false;
        QVariant regkapal, grt, loa, flag;
    };
    static ShipRow ShipByRegister(const QString& regkapal, const QString& agent);
    // The stored maximum fore (or aft) draft of the ship of that name; null
    // when the ship is unknown or has none. Throws KavError.
    static QVariant ShipDraftMaximum(const QString& name, const QString& agent, bool fore);
    // The ship name stored by the save: the part after the first "]"; the
    // whole text (trimmed when asked) when there is none.
    static QString ShipName(const QString& text, bool trimWhole);

    // A number box as stored: blanks give 0, a comma is the decimal point.
    // Throws KavError (type mismatch) for a text that is no number.
    static double BoxNumber(const QString& text);
    // A number box's text with a decimal point: a comma typed alone is the
    // decimal point ("12,5" is 12.5); beside a point, commas are the
    // thousands separators the fore draft is shown with ("1,050.00" is 1050).
    static QString BoxNumberText(const QString& text);

    // Whether the ship belongs to the agent. Throws KavError; the window
    // shows it.
    static bool IsAgentShip(const QString& agent, const QString& shipText);

    // On a gateway client an RKSP handed to the gateway lies as a file in
    // the gateway's outbox until the gateway's next run takes it; its header
    // keeps its status meanwhile. A change or a deletion then would be lost
    // on the gateway's side, so both are refused while the file lies there.
    // The gateway room registers the look into its outbox at start; without
    // one (a stand-alone installation) no RKSP is waiting.
    using WaitingCheck = std::function<bool(const QString& car)>;
    static void setWaitingAtGateway(WaitingCheck check);
    static bool WaitingAtGateway(const QString& car);
    // The refusal told for a waiting RKSP, under the first line given
    // ("Data Tidak Bisa Diubah", "Data Tidak Bisa Dihapus").
    static Refusal AtGatewayRefusal(const QString& firstLine);

    static Refusal EditRefusal(const QString& statusWord, const QString& statusCode);
    static Refusal DeleteRefusal(const QString& statusWord, const QString& statusCode);
    static Refusal Bc10Refusal(const QString& statusWord, const QString& statusCode, const QString& nobcBox);

    // The status code stored for a document, read on cnMain (inside the
    // caller's transaction when there is one); nullopt when no header row
    // has this car. Throws KavError.
    static std::optional<QString> StoredStatus(const QString& car);
    // The BC 1.0 number stored on one arrival row of the document (a
    // document of several arrivals gets their numbers one by one from its
    // responses); empty when none; nullopt when the row is gone. Throws
    // KavError.
    static std::optional<QString> StoredNobc(const QString& car, const QString& nodatang);
    // An action on a document whose window showed the status word shownWord:
    // empty when the stored status still has that word; otherwise the
    // refusal the action gives for the stored status (gate), or, when the
    // stored status would allow the action, the message that the document
    // changed. A document that is gone gives its own message. The window
    // then shows the stored row.
    static Refusal StaleRefusal(const std::optional<QString>& stored, const QString& shownWord,
                                const Refusal& gate);
    // The same for a button about to act: reads the stored status of car
    // and asks gate (word, code) about it. Throws KavError.
    using Gate = std::function<Refusal(const QString& word, const QString& code)>;
    static Refusal StaleRefusal(const QString& car, const QString& shownWord, const Gate& gate);
    // A save of a document gone since its edit began (deleted, or given a
    // new agenda number, here or by another copy of the program): nothing
    // stored, and the window keeps what was typed until "Batal".
    static Refusal GoneWhileEditingRefusal();
    // The message for a document whose status is no longer EDIT or READY:
    // "Status dokumen : QUEUED" and what that status means.
    static Refusal SettledRefusal(const QString& code);
    // Whether a time box holds a time the flat file can carry (00:00 to
    // 23:59, also written HHmm or H:mm:ss).
    static bool FlatTimeValid(const QString& box);

    // Stores the window's document with status "00", both rows or neither.
    // Shows nothing: the outcome holds the refusal, the stale status or the
    // failure for the window to show. An edit of a document waiting at the
    // gateway is refused as stale, nothing written.
    static SaveOutcome SaveRksp(const RkspForm& form);
    // The missing items, each line preceded by CR LF; empty when complete.
    // Throws KavError when a lookup fails.
    static QString CheckRksp(const RkspForm& form);
    // What of the stored document car its flat files cannot hold (a number
    // whose digits do not fit, a character outside Windows-1252), listed as
    // CheckRksp lists; empty when every field can be written or there is no
    // such document. "Cek" adds it to the list, so READY means the RKSP and
    // JKSP messages, the diskette and the gateway files can be built.
    static QString FlatFileProblems(const QString& car);
    // The text of the status window after "Cek ".
    static QString CekReport(const QString& missing);
    // Writes a document's status. Throws KavError.
    static void SetStatus(const QString& car, const QString& code);
    // What "Cek" came to; the window shows its notices.
    struct CekOutcome
    {
        QString word;     // the status word the window shows afterwards
        Refusal stale;    // the stored status moved on: nothing written, the window shows the stored document
        Notices notices;  // the status window's report, the refusal or the error, in order
    };
    // The "Cek " button on the stored document car whose status word the
    // window shows: only EDIT and READY documents are checked; the status
    // becomes "01" or "00" and the status window's report is among the
    // notices. Errors leave the stored status as it was. The stored status
    // is read in the transaction that writes the new one: when it no longer
    // has the word the window shows, nothing is written and the refusal is
    // told and put in stale.
    static CekOutcome Cek(const QString& car, const QString& statusWord, const RkspForm& form);

    // Deletes the document with its arrival rows, in one transaction. Throws KavError.
    static void DeleteRksp(const QString& car);
    // The same, when the stored status still has the word the window showed
    // and allows a delete, and the document is not waiting at the gateway;
    // otherwise nothing is deleted and the refusal is returned. Throws
    // KavError.
    // With arrivalsSeen (ArrivalRows as read before the clerk was asked),
    // also only while the document still has exactly those arrival rows,
    // every value as it was.
    static Refusal DeleteRksp(const QString& car, const QString& shownWord, const QVariantMap& shown = {},
                              const std::optional<QString>& arrivalsSeen = std::nullopt);
    // The fingerprint of the document's arrival rows, every column of every
    // row. Throws KavError.
    static QString ArrivalRows(const QString& car);
    // Stores a BC 1.0 number and date on every arrival row that has no
    // number yet (a number received for another arrival stays) and status
    // "05", in one transaction. Throws KavError.
    static void StoreBc10(const QString& car, const QString& nobc, const QDate& tgbc);
    // The same, typed on the arrival row nodatang: refused (nothing stored)
    // when the stored status no longer has the word the window showed or
    // takes no number, or that arrival has a number now. Throws KavError.
    static Refusal StoreBc10(const QString& car, const QString& nodatang, const QString& shownWord, const QString& nobc,
                             const QDate& tgbc);
    // Whether a header row has this car. Throws KavError.
    static bool RkspExists(const QString& car);
    // Whether the car is taken for a new or renumbered document: by a
    // header, or by arrival rows an older database left without it (a
    // header stored under the car would take them as its own). Throws
    // KavError.
    static bool CarTaken(const QString& car);
    // Whether two document numbers name one document: equal without the
    // blanks around them and without regard to case, as CarTaken compares.
    static bool SameCar(const QString& a, const QString& b);
    // A document given a new number: every manifest header row made from it
    // names it by that number, as the RKSP picker compares them, so the link
    // follows; otherwise the RKSP would be offered again as unused and its
    // manifests would name no document. Runs in the caller's transaction.
    // Throws KavError.
    static void CarryManifestLinks(const QString& oldCar, const QString& newCar);

    // Date columns: ISO text in the database.
    static QString DbDate(const QDate& date);
    // A date as it is written to a date column: Null when there is none.
    static QVariant DbDateValue(const QDate& date);
    // Reads a stored date (ISO, or day-first text with "/" or "-"); null when none.
    static QDate ReadDate(const QVariant& value);
    // "HH:mm" of a stored time; empty when none.
    static QString ReadTime(const QVariant& value);

    // The message of a document number of another length than 26.
    static QString CarLengthMessage();
};
