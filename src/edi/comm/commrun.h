#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
// Log lines are handled by message name. The arrival documents (DOKRKSP) are
// handled here; the other families register a handler for their message
// names (manifests DOKMANIF and DOKTRDN, PPKB BERMAN, bay plan BAPLIE2B). The
// arrival and manifest families register the readers of their response
// files (RESRKSP, RESMANIF). A line whose message has no handler is noted in
// the program's diagnostic log and passed over; a response file without a
// reader stays for a later run.
//
// The run shows its boxes through ShowMBox (title "Komunikasi") unless the
// gateway's silent flag is set, and clears that flag at its end.
class CommRun
{
public:
    using Handler = std::function<void(const CommLogLine&)>;
    // Reads a manifest response file; returns whether it was read (it is
    // deleted afterwards only then).
    using ResponseHandler = std::function<bool(const QString& path)>;

    static void registerHandler(const QString& message, Handler handler);
    static void unregisterHandler(const QString& message);
    static bool hasHandler(const QString& message);
    static void setManifestResponseReader(ResponseHandler reader);

    // What the arrival family's reader did with a response file: how many
    // responses it read, and whether it refused the file whole (the reader
    // has told the user then).
    struct ArrivalResponses
    {
        bool read = false;  // a reader took the file
        int responses = 0;
        bool refusedWhole = false;
    };
    // Reads an arrival response file, tells the user of what it refused and
    // disposes of the file itself.
    using ArrivalResponseHandler = std::function<ArrivalResponses(const QString& path)>;
    static void setArrivalResponseReader(ArrivalResponseHandler reader);

    // The whole communication run, for the translator kind of configuration
    // code 004 ("1" or "2"; any other text: nothing happens at all).
    static void RunCommunication();

    // The value of the status file's first line: the number the trimmed line
    // begins with, 0 when it begins with no number. Above 1 is a failure.
    static int StatusValue(const QString& firstLine);

    // The fields of one log line of a kind; nothing when the line lacks
    // fields or names no reference (it is then passed over).
    static std::optional<CommLogLine> ParseLogLine(int kind, const QString& line, int lineNo = 0);

    // Handles one line by its message name. Errors are noted and passed over,
    // so one bad line never stops the others.
    static void HandleLine(const CommLogLine& line);

    struct Forward
    {
        bool found = false;    // a header carries the snrf
        bool changed = false;  // its status was written
        bool sent = false;     // it was moved out of "02" (QUEUED)
    };
    // Moves the RKSP or JKSP with that snrf forward to the code of the word
    // (a word outside the table is "XX"): only to a higher code, except that
    // an empty, missing or "XX" status takes any code. Writes the send date
    // and time with it. Throws KavError.
    static Forward UpdateStatusKom(const QString& snrf, const QString& word, const QString& date, const QString& time);
    // The same for a PPKB (tblHeaderPPKB): a blank status counts as empty, and
    // a word outside the table never overwrites a numeric status. For the PPKB
    // family's BERMAN handler. Throws KavError.
    static Forward UpdateStatusPPKBKom(const QString& snrf, const QString& word, const QString& date, const QString& time);
};
