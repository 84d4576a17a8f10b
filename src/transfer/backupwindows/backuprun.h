#pragma once
#include <QString>

#include <functional>

class KavError;
class QProgressBar;
class QWidget;

// The run-and-report of the backup and restore windows. The work runs in
// one go, with the window's controls disabled, the hourglass over the window
// and its progress bar advancing by one for each document done; at each
// document the window repaints, but no click or key can reach it inside the
// work's transaction. Afterwards the controls come back and the work's
// message (when it gives one) is shown in an information box, or, when the
// work failed, the failure box; the program goes on in both cases.
namespace BackupRun {

// Tells the run that one more document is done.
using Step = std::function<void()>;

struct Options
{
    // Whether the bar goes back to 0 after a run that succeeded (a failed
    // run always empties it).
    bool barKeepsLastValue = false;
    // How a failure is told; the standard error box when not given.
    std::function<void(const KavError&)> failure;
};

// Returns whether the work succeeded.
bool run(QWidget* window, QProgressBar* bar, int documents, const std::function<QString(const Step&)>& work,
         const Options& options = {});
bool run(QWidget* window, QProgressBar* bar, int documents, const std::function<QString()>& work,
         const Options& options = {});

// The failure boxes the backup windows use: the error's number, " - " and
// its description, or its description alone, with OK and no icon under the
// title given (the application's title when none).
void ShowNumberAndDescription(const KavError& error, const QString& title = QString());
void ShowDescription(const KavError& error, const QString& title = QString());

// The restore from a backup text file of the RKSP and JKSP windows: reads
// the file and puts back what the database does not hold yet, with the
// progress window shown meanwhile. Nothing is said when every line was put
// back; rows already there are said to be passed over; a failure shows its
// number and description and keeps nothing of the file.
bool restoreTextFile(QWidget* window, QProgressBar* bar, const QString& file, bool jksp);
}
