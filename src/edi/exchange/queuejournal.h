#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "edi/exchange/translatorrun.h"

// What a queue run has handed to the translator and not yet recorded. Every
// queue run (RKSP and JKSP, manifest, PPKB, bay plan, and the gateway's
// send-on through them) notes its document in the database before it starts
// the translator, and clears the note in the transaction that records the
// translator's answer. A program killed in between leaves the note and the
// translator's STDQ.STA and STDQ.LOG: the next queue run reads them first
// and records that answer, so the document is not queued a second time.
// The note names the translator folder of its run, and the answer is read
// there: a copy of the program in another program folder on the same
// database has its own translator folder, whose files answer its own runs.
// Each copy (program folder and computer) keeps its own note, so two copies
// queueing at once neither overwrite nor clear each other's; another copy's
// note is read only once that copy no longer runs (its program folder free).
namespace QueueJournal {

// The translator's queue files, shared by every family.
constexpr const char* kStatusFile = "STDQ.STA";
constexpr const char* kLogFile = "STDQ.LOG";

// Each document family's queue registers how it records its message's
// answer (DOKRKSP, DOKMANIF, BERMAN, BAPLIE2B): given the noted job and the
// lines of the translator's queue log, it stores the answer and returns the
// message's reference when a document took it, else empty. Throws KavError
// when the answer cannot be stored.
using Recorder = std::function<QString(const QJsonObject& job, const QStringList& logLines)>;
void RegisterRecorder(const QString& message, Recorder recorder);
bool HasRecorder(const QString& message);

// Records what a killed queue run left, when the translator said "0" and
// its log names the message; otherwise only drops the note. It reads this
// copy's note, the one note an older program kept for the whole database,
// and the notes of other copies on this computer that no longer run. Every run that
// reads the translator's files calls it first: the queue runs (through
// Begin), the communication run (which would otherwise send the message and
// pass over its lines, as no document holds its reference yet), the cancels
// and the gateway's run. Returns the
// job of the document recorded (what Begin was given, with "message" and
// the message's reference "snrf"), none when nothing was. Throws KavError
// when the answer cannot be stored (the note stays for the next run).
// A log that cannot be read can never be recorded: it is set aside
// (SetAside) and the KavError thrown names the document to check. The next
// run in this program goes on as usual; one in a program started after a
// kill tells the warning again, as it may not have been shown.
QList<QJsonObject> RecordLeftover();

// Sets the translator's queue log that cannot be read aside in errlog/,
// with a note of the reason and of the document beside it, and marks the
// pending note as told by this program. Then throws a KavError that says
// so, names the document whose queue the clerk should check, and where the
// log went. The window shows it before another run starts: the note goes
// at the next run here, or when the program ends; a kill before that leaves
// it, and the next program tells the warning again.
[[noreturn]] void SetAside(const QJsonObject& job, const QString& reason);

// The document a noted job is about, as the clerk knows it: the message
// and the document's number ("DOKRKSP 0403001234562024030100000 1").
QString DocumentOf(const QJsonObject& job);

// Right before the translator starts: records a leftover, removes the
// translator's queue files (a stale answer is never taken for this run's)
// and notes the job. Throws KavError; nothing is started then.
void Begin(const QString& message, const QJsonObject& job);

// In the transaction that records the run's answer: the job is over
// (this copy's note goes; another copy's stays).
void Done();

// Where this copy keeps its note among the database's own values.
QString NoteKey();

// Begin for as long as it lives: a run that ends without its answer
// recorded (the translator refused it, or left nothing to record) drops the
// note when it goes, so no later file is taken for that run's answer. The
// note stays when an exception leaves the run, for the next run to record.
class Job
{
public:
    Job(const QString& message, const QJsonObject& job);  // throws KavError
    ~Job();
    // The answer was taken: recorded with Done() in its transaction, or, when
    // storing it failed, left noted for the next run.
    void recorded() { m_open = false; }
    // Reads the run's own log with the parser given. A log that cannot be
    // read (TranslatorRun::UnreadableLog) is set aside and the note marked
    // as told (SetAside), whose KavError leaves this call.
    template <class Parse>
    auto readLog(Parse&& parse) -> decltype(parse())
    {
        try {
            return parse();
        } catch (const TranslatorRun::UnreadableLog& e) {
            m_open = false;
            SetAside(m_job, e.description());
        }
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

private:
    QJsonObject m_job;
    bool m_open = true;
    int m_exceptions = 0;
};
}
