#pragma once
#include <QString>
#include <QVariant>
#include <QStringList>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "common/data/notice.h"

// One line of the translator's communication log: the message it names and
// what the translator says of it.
struct CommLogLine
{
    int lineNo = 0;    // line number in the log file
    QString snrf;      // the translator's reference of the message
    QString message;   // message name: DOKRKSP, DOKMANIF, DOKTRDN, BERMAN, BAPLIE2B, ...
    QString date;      // as the run stores it (kind 2: two-digit year)
    QString time;      // as the run stores it (kind 2: the first 8 characters)
    QString word;      // status word, compared whole and with its case
};

// The communication run: the translator sends its queue and receives the
// partners' answers; the log lines move the documents' statuses forward, the
// run and the documents sent are written to the communication log, and the
// received responses are extracted and handed to their readers.
//
// Log lines are handled by message name, and the run itself knows no
// document: each family registers a handler for its message names (arrival
// documents DOKRKSP, manifests DOKMANIF and DOKTRDN, PPKB BERMAN, bay plan
// BAPLIE2B), either line by line or for all its lines of a log at once. The
// arrival and manifest families register the readers of their response
// files (RESRKSP, RESMANIF). A line whose message has no handler is noted in
// the program's diagnostic log and passed over; a response file without a
// reader stays for a later run.
//
// A status line that cannot be applied is kept in errlog/ with its reason in
// the error log, and the user is told at the end of the run how many lines
// were not applied. A line whose document's row refused the write, or whose
// reference no document carries yet, waits in "<log>-tertunda.<ext>" of
// errlog/ and is tried again at the start of every run until it applies (it
// then leaves the file). A line that cannot be read (too few fields, a date
// or time that is none, a status word the family does not know) can never
// apply: it is kept in a copy of its own and not tried again.
//
// One run at a time works in a translator folder (the lock file
// kavrindolo-komunikasi.lock there): another copy of the program on the
// same database and folder is refused with the reason meanwhile, before it
// reads or deletes any of the run's files.
//
// The run shows no box: it returns what the user is to see (boxes titled
// "Komunikasi"), in order, for its window to show; the gateway's quiet run
// leaves most of them out (see Prompts), the lines not applied are told also
// then.
class CommRun
{
public:
    using Handler = std::function<void(const CommLogLine&)>;
    // Reads a manifest response file; returns whether it was consumed (it is
    // deleted afterwards only then) and whether it was refused whole. What
    // the user is to see of it goes into notices, in order, among the run's.
    struct ManifestResponses
    {
        bool consumed = false;      // the file may be deleted
        bool refusedWhole = false;  // no response of it could be read (its notices tell the user)
    };
    using ResponseHandler = std::function<ManifestResponses(const QString& path, Notices& notices)>;

    // A family's handler of its lines of one log, made afresh for each log
    // the run applies (and for each line handled alone), so that it can read
    // the documents the log names at once and keep what it learns of them
    // while the log's lines are applied, all in the run's transaction.
    class LogHandler
    {
    public:
        virtual ~LogHandler() = default;
        // The lines of its message in the log, before any of them is
        // applied. Throws KavError; each line is then applied without it.
        virtual void readAhead(const QList<CommLogLine>& lines) { (void)lines; }
        // Applies one line. Throws KavError when it cannot; what it wrote of
        // the line must then be undone, as a single statement undoes itself.
        // Throws UnknownReference or UnknownWord for a line it cannot take.
        virtual void apply(const CommLogLine& line) = 0;
    };
    // No document carries the line's reference (yet): the line is kept and
    // tried again at every run until one does.
    struct UnknownReference
    {
    };
    // The line's status word is none the family knows: the line is kept and
    // told, never tried again; what the handler wrote of it stays.
    struct UnknownWord
    {
    };
    using LogHandlerMaker = std::function<std::unique_ptr<LogHandler>()>;

    // Of the documents holding one reference (their statuses in the table's
    // order), the one a status line is about: a message is one document's,
    // and a document sent long ago can keep the reference (one restored
    // from another installation, whose translator numbers its own
    // messages). The queued one first; else the first the line's code moves
    // forward (by the family's rule); else the first. Only that one changes.
    static int MeantDocument(const QVariantList& statuses, const std::function<bool(const QVariant&)>& moves);

    // Registers a handler for a message name; either kind replaces the
    // message's handler of the other kind.
    static void registerHandler(const QString& message, Handler handler);
    static void registerLogHandler(const QString& message, LogHandlerMaker make);
    // Kept for the tests, which run a family without its handler and ask
    // which families have one.
    static void unregisterHandler(const QString& message);
    static bool hasHandler(const QString& message);
    static void setManifestResponseReader(ResponseHandler reader);

    // What the arrival family's reader did with a response file: how many
    // responses it read, and whether it refused the file whole (its notices
    // tell the user then).
    struct ArrivalResponses
    {
        bool read = false;  // a reader took the file
        int responses = 0;
        bool refusedWhole = false;
        Notices notices;    // what the user is to see of the file, in order
    };
    // Reads an arrival response file, says what it refused (in notices) and
    // disposes of the file itself.
    using ArrivalResponseHandler = std::function<ArrivalResponses(const QString& path)>;
    static void setArrivalResponseReader(ArrivalResponseHandler reader);

    // Whether the run tells its outcome: the gateway's run is quiet (no
    // "Komunikasi gagal.", no box of a failed status write, no "Ada respon … diterima.", no "Proses komunikasi
    // selesai."); a missing support file, a log kept from an unfinished run,
    // a refused response file and lines left unapplied are told all the same.
    enum class Prompts { Shown, Quiet };
    // The whole communication run, for the translator kind of configuration
    // code 004 ("1" or "2"; any other text: nothing happens at all). Returns
    // what the user is to see, in the order it is to be seen.
    [[nodiscard]] static Notices RunCommunication(Prompts prompts = Prompts::Shown);

    // The value of the status file's first line: the number the trimmed line
    // begins with, 0 when it begins with no number. Above 1 is a failure.
    static int StatusValue(const QString& firstLine);

    // The fields of one log line of a kind; nothing when the line lacks
    // fields or names no reference (it is then passed over).
    static std::optional<CommLogLine> ParseLogLine(int kind, const QString& line, int lineNo = 0);

    // Handles one line by its message name. Errors are noted and passed over,
    // so one bad line never stops the others.
    static void HandleLine(const CommLogLine& line);

    // What a family's move of a document's status by a log line did.
    struct Forward
    {
        bool found = false;    // a document carries the snrf
        bool changed = false;  // its status was written
        bool sent = false;     // it was moved out of "02" (QUEUED)
    };
    // The status code a log line's word moves a document to: the code of
    // the word in the translator's table, "XX" for a word outside it.
    static QString LogStatusCode(const QString& word);
};
