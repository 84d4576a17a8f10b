#pragma once
#include <functional>
#include <optional>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "bayplan/record/bayplanheader.h"
#include "common/data/documentcodes.h"
#include "common/data/notice.h"

// The bay plan as stored: its header in tblHeaderBayplanBkr keyed by noaju
// and tgaju, its cargo rows in tblDetilBayplanBkr under the same two. The
// agenda counter, the status gates, the completeness check, the agent scope
// of the entry window, and save, "Cek" and delete, on cnMain with bound values.
class BayplanRecord
{
public:
    // nobaybkr after the offered number: "9999999999" wraps to "0000000001",
    // anything else is its leading number plus one, zero-filled to 10.
    static QString NextAgendaNumber(const QString& offered);
    // Reads nobaybkr (without the blanks around it), stores the successor of
    // the number it offers at once and returns that number: the counter's,
    // or the first after it that no bay plan of the date holds, in any
    // stored form. Throws KavError.
    static QString OfferAgendaNumber(const QString& tgaju);
    // The leading digits of the text as a number, zero-filled to width
    // (text that does not begin with a digit counts as 0).
    static QString ZeroFilled(const QString& text, int width);

    // The name of the bay plans among the documents the open windows watch
    // (DocumentWatch), and the key of one bay plan there: its number and
    // date as the windows show them.
    static const QString& Family();
    static QString DocumentKey(const QString& noaju, const QString& tgaju);

    // The entry window's statement: the user's agent's rows unless the user
    // is the installation's own agent; its binds go to binds. The two codes,
    // and the code of each row, name one agent whatever blanks another
    // installation stored around them and whatever their letters.
    static QString BrowseStatement(const QString& userAgent, const QString& ownCode, QVariantList& binds);
    // The rows of that statement, each by its lower-cased column names.
    // Throws KavError.
    static QList<QVariantMap> BrowseRows(const QString& userAgent, const QString& ownCode);
    // Every window but the entry window: all rows for "QAV" (also where it
    // was stored with blanks around it), else the agent's.
    static bool SeesAllAgents(const QString& userAgent) { return userAgent.trimmed() == kAllAgents; }
    // The condition that keeps the rows of one agent, whatever blanks
    // another installation stored around the code or its letters, as the
    // agent's indexes hold it; its bind is the code without blanks.
    static QString AgentCondition() { return QStringLiteral("trim(kdagen) = ? COLLATE NOCASE"); }

    // The missing items of the header, "- ..." lines in the check's order.
    // A lookup that failed adds its box to notices (and counts as not found).
    static QStringList CheckBayplan(const BayplanHeader& h, Notices& notices);
    static QString StatusReport(const QStringList& missing, int ruleLength, const QString& title);

    static bool CanEdit(const QString& word) { return word == u"EDIT" || word == u"READY"; }
    static bool CanDelete(const QString& word)
    {
        return word == u"EDIT" || word == u"READY" || word == u"COMPLETED";
    }

    // The stored header row, column names in lower case; empty when the bay
    // plan is gone. Throws KavError.
    static QVariantMap StoredRow(const QString& noaju, const QString& tgaju);

    // What a guarded write found: whether the bay plan is still stored, its
    // stored status code, and whether the write was done. The stored status
    // is read in the transaction that writes, so a status that moved on
    // since the window showed it is never written over.
    struct Guarded
    {
        bool found = false;
        bool done = false;
        QString stored;
        // An edited column holds something else than the window showed when
        // the edit began (another program changed it, or deleted the bay
        // plan and stored another under its number and date): not written.
        bool changedElsewhere = false;
        // SetReadyIfEdit: what the bay plan as stored now lacks (not set
        // READY then).
        QStringList missing;
    };
    // The header update of the save, done only while the stored status still
    // permits editing and each edited column still holds what `shown` says
    // (column -> the value shown when the edit began; a column not in it is
    // not compared): the columns the clerk edited (header column -> value)
    // and the status; every other column keeps its stored value. Throws
    // KavError.
    // `beforeCommit` runs inside the save's transaction after its write (the
    // save's own judgement of the row as stored, such as the EDIT its files
    // call for): what it throws takes the whole save back.
    // With headerSeen (Seen as the window read it when the edit began),
    // also only while that header row is still the one stored: another
    // program may have deleted the bay plan and stored another under its
    // number and date (a restore), or saved it, meanwhile.
    static Guarded UpdateColumnsIfEditable(const QString& noaju, const QString& tgaju, const QVariantMap& columns,
                                           const QString& statusCode, const QVariantMap& shown = {},
                                           const std::function<void()>& beforeCommit = {},
                                           const QVariantMap& headerSeen = {});
    // Header and cargo rows, removed only while the stored status permits it
    // and the header still holds what `shown` says (column -> the value the
    // window showed; a column not in it is not compared).
    // With headerSeen (Seen as the window read it), also only while that
    // header row is still the one stored.
    // With cargoSeen (CargoRows as read before the clerk was asked), also
    // only while the bay plan still has exactly those cargo rows, every
    // value as it was.
    static Guarded DeleteIfDeletable(const QString& noaju, const QString& tgaju, const QVariantMap& shown = {},
                                     const QVariantMap& headerSeen = {},
                                     const std::optional<QString>& cargoSeen = std::nullopt);
    // The fingerprint of the bay plan's cargo rows, every column of every
    // row. Throws KavError.
    static QString CargoRows(const QString& noaju, const QString& tgaju);
    // Why the bay plan's cargo rows may not be added or deleted now: its
    // message is on its way or answered (the stored status permits no edit),
    // and the rows stay as they were sent, or its header is gone (deleted
    // since it was shown). Empty when they may. Read inside the caller's
    // transaction.
    // With `seen` (Seen as the window read it), also when the header
    // stored now is another: changed elsewhere, or deleted and another bay
    // plan stored under its number and date.
    static QString CargoLocked(const QString& noaju, const QString& tgaju, const QVariantMap& seen = {});
    // Throws BayplanRefusal with CargoLocked's words when it gives any.
    static void RefuseLockedCargo(const QString& noaju, const QString& tgaju, const QVariantMap& seen = {});
    // The header row as stored now, with its rowid, but for its status and
    // message columns: a window keeps it as it shows the bay plan, since
    // nothing but the number and date names a bay plan and another program
    // may delete it and store another under them. Empty when there is none.
    // Throws KavError.
    static QVariantMap Seen(const QString& noaju, const QString& tgaju);
    // Why the bay plan stored now is not the one `seen` shows (empty `seen`:
    // nothing known, never refused); empty when it is. Throws KavError.
    static QString ChangedSince(const QString& noaju, const QString& tgaju, const QVariantMap& seen);
    // "Cek": READY only while the stored status is still EDIT and
    // `missingNow` (the check of the stored bay plan, run in the same
    // transaction, so a change stored elsewhere since the check was shown
    // is judged) finds nothing.
    static Guarded SetReadyIfEdit(const QString& noaju, const QString& tgaju,
                                  const std::function<QStringList()>& missingNow = {});

    static bool Exists(const QString& noaju, const QString& tgaju);  // throws KavError
    // Whether a bay plan of this number and date is held here in any form:
    // its header or cargo rows, with or without blanks around the number or
    // date (an older database stores them so, and leaves cargo rows without
    // their header). A new or restored bay plan of them would take those
    // rows over.
    static bool Held(const QString& noaju, const QString& tgaju);
    // Throws BayplanRefusal when another bay plan holds the number and date,
    // KavError on a failed write.
    // beforeCommit as for UpdateColumnsIfEditable.
    static void Insert(const BayplanHeader& h, const QString& statusCode,
                       const std::function<void()>& beforeCommit = {});
    static void Update(const BayplanHeader& h, const QString& statusCode);  // throws KavError
    static void SetStatus(const QString& noaju, const QString& tgaju, const QString& code);  // throws
    // The header and all its cargo rows, in one transaction. Throws KavError.
    static void Delete(const QString& noaju, const QString& tgaju);
    struct CargoLine
    {
        QString cell, goods, loading, discharge, delivery, owner;
        // The cell as stored, blanks and all: the key the list acts on.
        QString storedCell;
        bool operator==(const CargoLine&) const = default;
    };
    // A cell and every further cell pointing to it, in one transaction; a
    // READY bay plan left without cargo goes back to EDIT. With the line the
    // list showed, only while the cell's row still reads as that line:
    // false, nothing deleted, when it was changed, or deleted and other
    // cargo stored in the cell, since.
    // headerSeen as for CargoLocked.
    // With rowsSeen (CellRows as read before the clerk was asked), also
    // only while the rows the delete takes, the cell's and its further
    // cells', are still exactly those, every value as it was.
    static bool DeleteCell(const QString& noaju, const QString& tgaju, const QString& cell,
                           const std::optional<CargoLine>& shown = std::nullopt, const QVariantMap& headerSeen = {},
                           const std::optional<QString>& rowsSeen = std::nullopt);
    // The fingerprint of the rows a delete of the cell takes: the cell's own
    // and every row whose first cell it is, every column. Throws KavError.
    static QString CellRows(const QString& noaju, const QString& tgaju, const QString& cell);
    // Whether the bay plan has a cargo row. Throws KavError.
    static bool HasCargo(const QString& noaju, const QString& tgaju);

    // The entry window's cargo list, by cell and goods; with a cell, that
    // cell's line only (blanks around it not counted). Throws KavError.
    static QList<CargoLine> CargoLines(const QString& noaju, const QString& tgaju,
                                       const std::optional<QString>& cell = std::nullopt);

    // Fills ship, voyage, flag, ports, times and agent from the arrival of
    // the BC 1.0 picker's choice (number, car 26, date 10) whose number and
    // date match the header's; the last matching row wins, unless the arrival
    // number of the picker's row is given: then that row is the one. Returns
    // whether a row matched; a lookup of the agent's name that failed adds
    // its box to notices. Throws KavError.
    static bool FillFromBC10(const QString& choice, BayplanHeader& h, Notices& notices,
                             const QString& nodatang = QString(), const QString& car = QString());
};
