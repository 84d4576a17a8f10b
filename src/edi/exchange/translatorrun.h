#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "common/data/notice.h"
#include "platform/kaverror.h"

// One run of the EDI translator: how the program finds the translator and its
// scripts, builds a command, starts it and reads what the translator left.
// Every translator run of the program (queue, cancel, communication, extract,
// for every message family) goes through this class.
//
//   Kind(notices)     translator kind of configuration code 004 (read afresh
//                     through TranslatorKindFlag(), a failed read's box added
//                     to notices): 1 script runner "esp" with
//                     scripts *.ESP in the program folder, flat file in
//                     ipdata/ below the translator folder; 2 translator
//                     "Trenvik" with command files ext/*.EXT below the program
//                     folder, flat file in the translator folder; 0 any other.
//   Folder()          translator folder (setting 13 as the user typed it,
//                     relative to the program folder when relative; default
//                     TRENVIK/), always ending in '/'.
//   ProgramFile(n)    a script or command file of the program folder
//                     ("STDQ.ESP", "ext/STDQ.EXT"), found without regard to
//                     case; empty when it does not exist.
//   FolderFile(n)     a file of the translator folder, found without regard to
//                     case (the joined path when there is none).
//
//   Command           program + argument list for QProcess (never a shell),
//                     plus `line`: the command line as the translator's own
//                     documentation writes it, for the command logs.
//   Queue/Cancel/...  build the Command of each run per kind.
//
//   Run(cmd, status, log, commandLog)
//                     deletes the status and log file of the run from the
//                     translator folder first (a stale result is never read
//                     as this run's), appends cmd.line and the date and time
//                     to the command log in the program folder (when given),
//                     starts the command in the translator folder through
//                     RunAndWait and waits, then reads the status file's
//                     first line and the log file's lines. The Outcome says
//                     whether the program started (else startError), whether
//                     a status file and log file were there, and what they
//                     held. Succeeded() is the queue/cancel rule: first line
//                     trimmed is exactly "0". The communication run reads
//                     Outcome::status itself.
//   Outcome::lines    log lines as text (Windows-1252, CR LF stripped).
//
//   StatusCode(word, communication)
//                     the translator's status word as a document status code
//                     ("QUEUED" "02", ...), compared whole and with its case;
//                     "SENT" counts only when communication is true; empty
//                     text for a word outside the table.
//   ParseArrivalQueueLog / ParseCancelLog / ParsePpkbQueueLog
//                     the fields of the queue and cancel logs. Lines whose
//                     reference is empty are passed over. A line that lacks
//                     fields is a KavError naming the log file and line.
class TranslatorRun
{
public:
    // A translator log that cannot be read: a line lacks fields. Such a log
    // never becomes readable; what holds it sets it aside.
    class UnreadableLog : public KavError
    {
    public:
        using KavError::KavError;
    };

    struct Command
    {
        QString program;        // bare name: "esp" or "Trenvik"
        QStringList arguments;  // as they reach the program
        QString line;           // the command line as text, for the command logs
    };

    struct Outcome
    {
        bool started = false;   // the program was started and has ended
        QString startError;     // why it was not started
        bool hasStatus = false; // the status file was there after the run
        QString status;         // its first line, as it stands
        bool hasLog = false;    // the log file was there after the run
        QStringList lines;      // the log file's lines
        // The queue and cancel rule: the first status line trimmed is "0".
        bool succeeded() const { return hasStatus && status.trimmed() == QLatin1String("0"); }
    };

    // The fields that the queue logs give.
    struct QueueLog
    {
        bool found = false;  // a line with a reference was read
        QString snrf;
        QString word;        // status word as it stands
        QString date;        // send date in the translator's form
        QString time;        // send time in the translator's form
    };

    // Writes the translator's input file of one message (its bytes made and
    // every field checked before the queue began) and returns what the user
    // is to see when it could not: empty when written. A queue calls it under
    // the database's write lock, after the message's rows are read again and
    // right before the translator runs: two copies of the program that share
    // a translator folder never write the file while the other's translator
    // is to read it, and no message goes out with another copy's bytes.
    using WriteInput = std::function<Notices()>;

    // How a command-log line joins the command and the date and time.
    enum class LogJoin { Blank, Direct };

    static int Kind(Notices& notices);
    static int KindOf(const QString& mark004);
    static QString Folder();
    static QString FolderOf(const QString& setting13);
    static QString FolderFile(const QString& name);
    static QString ProgramFile(const QString& relative);

    // Queue of the arrival-document flat file (DOKRKSP).
    //   kind 1: esp "<script>" -p ipdata/DOKRKSP.FLT "DOKUMEN RKSP/JKSP" DOKRKSP
    //   kind 2: Trenvik <script> <folder>DOKRKSP.FLT "<partner>" "DOKUMEN RKSP" DOKRKSP
    static Command QueueArrival(int kind, const QString& script, const QString& folder, const QString& partner);
    //   kind 1: esp <script> -p "<partner>" DOKRKSP <snrf>
    //   kind 2: Trenvik <script> "<partner>" DOKRKSP <snrf>
    static Command CancelArrival(int kind, const QString& script, const QString& partner, const QString& snrf);
    //   esp "<script>" -p BRMAN98B.FLT "Berth Management" BERMAN
    static Command QueuePpkb(const QString& script);
    //   esp "<script>" -p EDIGATEWAY BERMAN <snrf>
    static Command CancelPpkb(const QString& script, const QString& snrf);
    //   kind 1: esp "<script>" -p <network>
    //   kind 2: Trenvik <script> "<connection>"
    static Command Connect(int kind, const QString& script, const QString& network);
    //   kind 1: esp "<script>" -p <network> <file> <name>
    //   kind 2: Trenvik <script> <file> <name> "<partner>"
    static Command Extract(int kind, const QString& script, const QString& network, const QString& file,
                           const QString& name, const QString& partner = QString());

    // statusFile/logFile: names in the translator folder (empty: none).
    // commandLog: a file name in the program folder (empty: none).
    static Outcome Run(const Command& command, const QString& statusFile, const QString& logFile,
                       const QString& commandLog = QString(), LogJoin join = LogJoin::Direct);

    // Removes a result file an earlier run left in the translator folder;
    // false when it stays, with *error naming the file and its folder and
    // saying what to do.
    static bool RemoveStale(const QString& path, QString* error);

    // The text lines of a file (Windows-1252; CR LF or LF). ok false when it
    // cannot be read.
    static QStringList ReadLines(const QString& path, bool* ok = nullptr);

    static QString StatusCode(const QString& word, bool communication);

    // The second line of a run's failure message: the translator could not
    // start, left no status file, or answered errorNo + its status trimmed
    // + ".".
    static QString FailureDetail(const Outcome& outcome, const QString& statusFile, const QString& errorNo);

    // Kind 1: blank-separated, fields 0 date, 1 time, 2 snrf, 5 word; kind 2:
    // ";"-separated, 1 snrf, 3 word, 4 date, the time five characters from
    // the fourth of field 5; a kind-2 line without ";" is passed over. The
    // last line with a reference wins. Throws UnreadableLog (error 9) for a
    // line that lacks fields.
    static QueueLog ParseArrivalQueueLog(int kind, const QStringList& lines, const QString& logName);
    // First line; the pieces by single blanks, each trimmed: date, time, snrf,
    // (unused), word = all after the fourth blank. Throws UnreadableLog for a
    // first line with fewer than four blanks.
    static QueueLog ParsePpkbQueueLog(const QStringList& lines);
    // The snrf of the first line: between its first and second blank, trimmed.
    static QString ParseCancelLog(const QStringList& lines);
};
