#pragma once
#include <QStringList>

class QWidget;

// The start of the program: the program folder's lock (one program per
// folder: a second copy says so and ends), the working database, the
// configuration marks, then the company identity window on a fresh
// installation, else errlog/ and the login window.
namespace AppStart {
// Returns the window shown first, or null when the program must end (the
// error's number and description have been shown; no window is open).
QWidget* run(const QStringList& arguments);
// Lets go of the program folder's lock. The process's end does so by itself;
// a test that starts the program again in another folder lets go of the
// one before.
void releaseProgramFolder();
}
