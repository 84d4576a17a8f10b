#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

// Work that writes (a build, a queue, a cancel, a communication run, a
// gateway run, an upload, a backup, a restore, a move, a transfer, a
// compaction) runs under one WorkGuard, taken by the window that starts it
// before anything is read or written and held until the work has ended.
//
// While a guard is held:
//   - no click, key, wheel turn or shortcut of the user reaches any window;
//     they are dropped, not kept for later. The progress window
//     paints and timers run. A box the work itself opens (a question, its
//     result) answers the user as usual.
//   - the main menus are off, as during editing, and come back as they were;
//   - LetEventsThrough, the progress window and the wait for an outside
//     program let only painting and timers through;
//   - a timer that starts work looks at Running() and waits for its next tick;
//   - a second guard is not taken: the window that asked tells the user which
//     work runs (Refuse) and starts nothing.
class WorkGuard
{
public:
    // Takes the guard for the work named (as the user knows it: "Pembentukan
    // EDIFACT", "Upload"). When other work runs, tells it in a box and is not
    // taken; `quiet` leaves the box out (a timer's run).
    explicit WorkGuard(const QString& work, bool quiet = false);
    ~WorkGuard();
    WorkGuard(const WorkGuard&) = delete;
    WorkGuard& operator=(const WorkGuard&) = delete;

    explicit operator bool() const { return m_taken; }
    bool taken() const { return m_taken; }

    // Whether work runs under a guard now, and its name.
    static bool Running();
    static QString RunningWork();
    // The refusal the second start gets.
    static QString RefusalText(const QString& running);

private:
    bool m_taken = false;
};
