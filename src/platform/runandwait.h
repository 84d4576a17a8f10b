#pragma once
#include <QString>
#include <QStringList>

// The one way the program starts an outside program (the translator, its
// script runner, any other tool). The program gets an argument list, never a
// shell, and runs in the working folder given. A bare program name (no '/')
// is looked for first in that working folder, then on PATH.
//
// Waits for the program to end without a time limit. Meanwhile an event loop
// runs that leaves out user input: windows repaint and timers run, but the
// user cannot click or type into the program until the run has ended.
//
// Returns true when the program started (whatever it then answered; its
// result files say that). Returns false when it could not be started, with
// the reason in *error when given.
bool RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                QString* error = nullptr);
