#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What a queue run has handed to the translator and not yet recorded. Every
// queue run (RKSP and JKSP, manifest, PPKB, bay plan, and the gateway's
// send-on through them) notes its document in the database before it starts
// the translator, and clears the note in the transaction that records the
// translator's answer. A program killed in between leaves the note and the
// translator's STDQ.STA and STDQ.LOG: the next queue run reads them first
// and records that answer, so the document is not queued a second time.
namespace QueueJournal {

// The translator's queue files, shared by every family.
constexpr const char* kStatusFile = "STDQ.STA";
constexpr const char* kLogFile = "STDQ.LOG";

// Records what a killed queue run left, when the translator said "0" and
// its log names the message; otherwise only drops the note. Returns a line
// per document recorded (for the log). Throws KavError when the answer
// cannot be stored (the note stays for the next run).
QStringList RecordLeftover();

// Right before the translator starts: records a leftover, removes the
// translator's queue files (a stale answer is never taken for this run's)
// and notes the job. Throws KavError; nothing is started then.
void Begin(const QString& message, const QJsonObject& job);

// In the transaction that records the run's answer: the job is over.
void Done();
}
