#pragma once
#include <QDate>
#include <QSqlRecord>
#include <QString>

#include <optional>

class Recordset;

#include "arrival/jksp/jkspform.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/boundrow.h"
#include "common/data/documentcodes.h"

// The JKSP document as stored: one header row of tblHeaderPKK with kddok
// "957", keyed by its 26-character car, and its arrival rows in tblDetilPKK
// under the same car. Numbering from the nojksp counter, the car, the status
// words and gates, the completeness check, and save, status change and
// delete, all on cnMain with bound values.
class JkspRecord
{
public:
    static constexpr int kCarLength = 26;
    static QString DocumentKind() { return QString(DocumentCode::Jksp); }

    // The keys of every JKSP in agenda number order, the car completing the
    // order; only the last keys are read until the walk moves further back,
    // and a header is read when it becomes current. Throws KavError.
    static Recordset RowSet();

    // A refusal of a button: its message and MBox picture; empty when allowed.
    using Refusal = RkspRecord::Refusal;

    // "00" EDIT, "01" READY, "02" QUEUED, "03" DELIVERED, "04" COMPLETED,
    // "05" BC 1.0, "99" ERRORS, any other code REJECT; empty stays empty.
    static QString StatusWord(const QString& code);
    // A status code read as a number (its leading digits; 0 when none).
    static int StatusValue(const QString& code);

    // The nojksp value stored after the offered one: "799999" wraps to
    // "700001"; otherwise "7" and the last five characters plus one.
    static QString NextAgendaNumber(const QString& offered);
    // Reads nojksp, stores its successor at once and returns the value read:
    // a number once offered is never offered again. A counter at 700000,
    // below the range, offers 700001. Throws KavError.
    static QString OfferAgendaNumber();

    // The single-value lookups of the entry window by kind ("Agen",
    // "Pemberitahu", "OffCode", "Noreg", "Partner", "Country", "Port"):
    // the first row's value, empty text when no row has the code.
    // Throws KavError (5 for an unknown kind, or the database's error).
    static QString DescribeCode(const QString& kind, const QString& code);

    // The agent's office code and registration number, the agenda date as
    // yyyyMMdd and the agenda number; an unknown agent gives empty parts.
    // Throws KavError.
    static QString BuildCar(const QString& agent, const QDate& tgaju, const QString& noaju);
    // Whether a header or arrival rows (without their header) hold the car.
    static bool CarExists(const QString& car);       // throws KavError
    static bool HasArrivalRows(const QString& car);  // throws KavError

    // The missing items of the window's document, each line preceded by
    // CR LF; empty when complete. The arrival rows are those of car.
    // Throws KavError.
    static QString CheckDocument(const JkspForm& form, const QString& car);
    // The status window's text: "Status dokumen = <word>", the line of "="
    // and the missing items.
    static QString StatusReport(const QString& word, const QString& missing);

    // The stored ship name of a ship choice text: the part after the first
    // "]" trimmed, or the whole text trimmed when it has none.
    static QString ShipName(const QString& shipText);
    // Whether the ship of the choice text belongs to the agent. Throws
    // KavError (the window shows it and counts the ship as not the agent's).
    static bool IsAgentShip(const QString& agent, const QString& shipText);
    // The tblKapal row of a choice text (by register number when the text
    // has one in brackets, else by name), the agent's own before another
    // agent's of the same number; none when no row has it. Throws KavError.
    static std::optional<QSqlRecord> FindShip(const QString& agent, const QString& shipText);

    // A new header row with the insert columns; a lookup of the agent that
    // failed adds its box to notices. Throws KavError.
    static void InsertHeader(const JkspForm& form, const QString& car, const QString& status, Notices& notices);
    // Changes the header of form.storedCar: the status and the agent's
    // identity, and the columns whose boxes the clerk edited (form.edited);
    // the rest keep their stored values. Refused, nothing written, when the
    // row no longer holds what the window showed (form.shown). Notices as
    // InsertHeader. Throws KavError.
    static BoundRowResult UpdateHeader(const JkspForm& form, const QString& status, Notices& notices);
    static void SetStatus(const QString& car, const QString& code);  // throws KavError
    // The header and all its arrival rows, in one transaction. Throws KavError.
    static void DeleteDocument(const QString& car);
    // The same, when the stored status still has the word the window showed
    // and allows a delete; otherwise nothing is deleted and the refusal is
    // returned. Throws KavError.
    // With arrivalsSeen (RkspRecord::ArrivalRows as read before the clerk
    // was asked), also only while the document still has exactly those
    // arrival rows, every value as it was.
    static Refusal DeleteDocument(const QString& car, const QString& shownWord, const QVariantMap& shown = {},
                                  const std::optional<QString>& arrivalsSeen = std::nullopt);

    // "Ubah" and "Hapus" by the status box's word and the stored status code.
    static Refusal EditRefusal(const QString& statusBox, const QString& storedStatus);
    static Refusal DeleteRefusal(const QString& statusBox, const QString& storedStatus);

    // The fields of the window a stopped save sends the user back to.
    enum class Field { None, Noaju, Kdkpbc, Kode };

    // Whether an incomplete document is saved: Ask stops the save before
    // anything is written (the outcome says incomplete) so the window can
    // ask IncompleteQuestion(); Keep saves it in EDIT (the user's "Ya").
    enum class Incomplete { Ask, Keep };

    struct SaveOutcome
    {
        bool stored = false;      // the header was written
        bool incomplete = false;  // stopped to ask IncompleteQuestion(); nothing written
        QString car;              // the car it is stored under
        QString status;           // "00" or "01"
        QString missing;          // the completeness list it was (or would be) saved with
        Field focus = Field::None;  // the field to put right after a stop
        Refusal stale;            // an edit of a document whose stored status moved on
        bool gone = false;        // the document gone since the edit began: the typing stays until "Batal"
        Notices notices;          // the refusal or the error, for the window to show
    };
    // The save after the user's "Ya": builds or keeps the car, checks the
    // document, stops at an incomplete one (unless incomplete is Keep), and
    // inserts or updates the header. Shows nothing.
    static SaveOutcome SaveDocument(const JkspForm& form, Incomplete incomplete = Incomplete::Ask);
    // "Dokumen JKSP belum lengkap. Anda tetap ingin menyimpannya ?" (Ya,
    // Tidak, Batal; Enter answers Ya).
    static Notice IncompleteQuestion();
    // The field a "Batal" to that question goes back to.
    static Field IncompleteFocus(const JkspForm& form);

    using CekOutcome = RkspRecord::CekOutcome;
    // "Cek" on the stored document storedCar whose status word the window
    // shows: tells the message of a document in the translator's hands, or
    // checks it and sets "00" or "01". Errors keep the stored status. The
    // outcome holds the word the window shows afterwards and what it tells.
    // Without a stored document nothing happens.
    // The stored status is read in the transaction that writes the new one:
    // when it no longer has the word the window shows, nothing is written,
    // and the refusal is told and put in stale.
    static CekOutcome Cek(const JkspForm& form, const QString& statusWord, const QString& storedCar);

    // Date columns hold ISO text; the converter shared with the RKSP side.
    static QString DbDate(const QDate& date);
};
