#pragma once
#include <QString>
#include <QStringList>

// Starts an outside program with an argument list (never through a shell) in
// a working folder, and waits without a time limit until it ends; meanwhile
// the user interface takes no input. A bare program name is looked for in the
// working folder, then on PATH. Returns whether the program started.
bool RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder);
