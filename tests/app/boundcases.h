#pragma once
// The cases of the bound-boxes test (test_bound_boxes): per window that
// saves a stored row, the fixture rows that hold what a clerk cannot type,
// the row compared, and the columns a save sets or rewrites by its rules.
// Each room keeps its cases in a file of its own (boundcases_<room>.cpp),
// registered with a static BoundCaseFile; the test collects them all.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class DialogScript;
class QWidget;

struct BoundCase
{
    QString name;           // the case's name in the test's rows
    QString window;         // the registered window's name
    // Statements that put the case's rows into the working database, run
    // before the window opens (after the rows `where` names are deleted):
    // rows of other tables go in with INSERT OR IGNORE.
    QStringList fixture;
    QString table;          // the table whose row is compared
    QString where;          // the condition that names the compared row(s)
    // "column: reason": the columns a save sets or rewrites by its rules.
    QStringList rewritten;
    // Brings the case's row on show once the window is open; unset: the
    // window shows it as it opens (the last row of its order).
    std::function<void(QWidget* window, DialogScript& script)> showRow = {};
    // Starts the change; unset: the editing toolbar's "Ubah" for a window
    // that follows it, else the window's button captioned or tipped "Ubah".
    std::function<void(QWidget* window, DialogScript& script)> edit = {};
    // Saves; unset: "Simpan" the same way. The seam answers its questions
    // with their first button ("Ya") unless the case queues other answers.
    std::function<void(QWidget* window, DialogScript& script)> save = {};
    // The user of the case, when not "AG1" (the all-agents user "QAV").
    QString user = {};
    // Opens the window, for one that is opened from another; unset: the
    // registry opens `window`.
    std::function<QWidget*(DialogScript& script)> open = {};
};

// Every case registered so far.
QList<BoundCase>& BoundCases();

// Set by a case's own save (one that closes its window itself) when the
// window refused the save and kept the entry open; the test reads and
// clears it after each save.
bool& CaseSaveLeftEntryOpen();

// A file of cases: `static const BoundCaseFile cases{{...}, {...}};`
struct BoundCaseFile
{
    BoundCaseFile(std::initializer_list<BoundCase> cases);
};
