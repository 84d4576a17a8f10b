#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include "gateway/clientimport.h"
#include "gateway/statusfile.h"

// The gateway's runs, without their window.
//
// The full run, while no client's hand-over flag lies in the outbox and
// under the busy marker "serv.txt" for its whole length: the client
// manifest files, then the client RKSP files are imported; the messages of
// the READY RKSPs and of the READY inward, then outward manifests are built
// and queued through the translator; the communication runs; the status
// files of the run are written for the clients. The marker goes when the
// run ends, whatever happened in it.
namespace GatewayRun {

struct Result
{
    bool ran = false;                         // false: a hand-over flag lay in the outbox
    QStringList flags;                        // the hand-over flags it waited on
    QList<ClientImport::Outcome> manifestFiles;
    QList<ClientImport::Outcome> rkspFiles;
    QStringList rkspSent;                     // cars handed to the RKSP message
    QStringList manifestsSent;                // cars handed to the manifest message
    QStringList statusFiles;                  // status files written
    QStringList notes;                        // documents the run could not send
    // The client documents among them, each with why: the clients read
    // them in the note file of their digit ("Get Status").
    QList<GatewayStatus::Unsent> unsent;
    QString error;                            // what stopped the run early
};

// automatic: the scheduled run; it shows nothing (what its steps would have
// shown joins its notes, see UnattendedRun). Every run ends
// with its result line in the gateway log.
Result FullRun(const QString& outbox, bool automatic);

// The gateway run log gatewayrun.log in the program folder: one line per full run,
// its time, whether it was the timed one, and its result (what was sent,
// what was refused and why, what stopped it). The last kLogLines lines are kept.
constexpr int kLogLines = 500;
QString LogFile();
// The result line of a run; of one that did not run, the hand-over flags it
// waited on and what to do with one a stopped client left.
QString Summary(const Result& result);
// Throws KavError when the log cannot be written.
void AppendLog(const QDateTime& when, bool automatic, const QString& text);
// The lines of the log, oldest first.
QStringList LogLines();

// The cars of the READY RKSPs (status "01"), in car order.
QStringList ReadyRksp();
// The cars of the READY manifests of a direction: the status word of their
// "Original" message is READY, or, without such a message, the header is
// complete. In car order.
QStringList ReadyManifests(bool inward);

// Deletes the status files ("*rps") of the last run from the outbox: the
// communication window does so when it opens. Throws KavError.
void ClearStatusFiles(const QString& outbox);
// One communication run without boxes, then the status files from the
// database as it stands, each replacing the last run's; a status file the
// run has no line for goes afterwards. Returns the status files written.
// Throws KavError, leaving the last run's files where none was written.
QStringList Communicate(const QString& outbox);

// The schedule of the automatic run: the clock now plus the interval (a
// time of day, wrapping past midnight), at second 00; a time not later
// than now has passed today and comes the next day at that time.
QDateTime NextTime(const QDateTime& now, const QTime& interval);
// Due in a tick of the schedule when the next time came since the previous
// tick (or since the schedule was armed): after that, and not after the
// clock now. A tick that comes late (the interface was busy) still runs it.
bool Due(const QDateTime& previousTick, const QDateTime& now, const QDateTime& next);
// A next time that came at or before the previous tick, while the schedule
// was not watching (the gateway off, a run by hand), is not run late: it
// waits for the clock to show it again, moved on by whole days until it
// lies after that tick.
QDateTime MovedOn(const QDateTime& next, const QDateTime& previousTick);
}
