#pragma once
#include <QString>

#include <functional>

class QProgressBar;
class QWidget;

// The run-and-report of the backup and restore windows. The work runs in
// one go, with the window's controls disabled and its progress bar showing
// the documents in hand; nothing yields to window events meanwhile, so no
// click can reach the window inside the work's transaction. Afterwards the
// controls come back and the work's message (when it gives one) is shown in
// an information box, or, when the work failed, the error box; the program
// goes on in both cases.
namespace BackupRun {

// Returns whether the work succeeded.
bool run(QWidget* window, QProgressBar* bar, int documents, const std::function<QString()>& work);

// The restore from a backup text file of the RKSP and JKSP windows: reads
// the file and puts back what the database does not hold yet, then says how
// many rows were added and how many were already there.
bool restoreTextFile(QWidget* window, QProgressBar* bar, const QString& file, bool jksp);
}
