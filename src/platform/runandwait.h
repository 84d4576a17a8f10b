#pragma once
#include <QString>
#include <QStringList>

// The one way the program starts an outside program (the translator, its
// script runner, any other tool). The program gets an argument list, never a
// shell, and runs in the working folder given. A bare program name (no '/')
// is looked for first in that working folder, then on PATH.
//
// Waits for the program to end without a time limit, without an event loop
// of its own: every 20 ms of the wait it calls the pulse the window layer set
// (SetRunAndWaitPulse), which lets the windows repaint; with no pulse set
// the wait is plain.
//
// Returns true when the program started (whatever it then answered; its
// result files say that). Returns false when it could not be started, with
// the reason in *error when given.
bool RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                QString* error = nullptr);

// The pulse RunAndWait calls while it waits; null for none. The window layer
// sets it while work runs (it lets painting and timers through, never the
// user's input) and takes it away after.
using RunAndWaitPulse = void (*)();
void SetRunAndWaitPulse(RunAndWaitPulse pulse);
