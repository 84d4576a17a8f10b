#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <variant>

// The values of the boxes and their titles (MsgBoxFlag, MBoxButtons,
// MBoxIcon, ..., AppTitle, MsgTitle) stand in the lower library, where the
// records describe the boxes they leave for their windows (Notice).
#include "common/data/noticeboxes.h"

// The one seam every modal interaction goes through: the system's own message
// box, the platform message box, file and folder dialogs, input boxes, the
// long-text status window and every modal window (pickers, the date picker).
//
// In the program the window library installs a backend that shows the real
// thing. A test opens a DialogScript: then nothing is shown, every request is
// recorded, and each is answered with the next queued answer (or the default:
// the first button, an empty text, the window closed untouched).
struct DialogRequest
{
    enum Kind {
        MBox,        // ShowMBox: the system's own box; answer = button index
        MsgBox,      // platform message box; answer = MsgBoxResult value
        StatusText,  // the long-text window "Status Dokumen"
        OpenFile,    // answer = chosen path or empty
        SaveFile,    // answer = chosen path or empty
        Folder,      // answer = chosen folder or empty
        Input,       // answer = typed text, or a null QVariant for Cancel
        Modal,       // a window shown modally; the script acts on the window
    };
    Kind kind = MBox;
    QString title;
    QString prompt;
    QStringList buttons;  // captions, in order (MBox and MsgBox)
    int icon = 0;         // MBox picture 1..9; MsgBox icon flag (16, 32, 48, 64)
    int style = 0;        // MBox colour style; MsgBox: the flags as passed
    int buttonSet = 0;    // MBox button set
    int defaultButton = 0;  // MBox and MsgBox: the button Enter answers with (index into buttons)
    QString defaultText;  // Input default, file filter, starting folder, ...
    QObject* window = nullptr;  // Modal: the window
    QString windowName;         // Modal: its objectName
};

class DialogSeam
{
public:
    using Backend = std::function<QVariant(DialogRequest&)>;
    // An answer a test queues: a value, or an action on the modal window
    // (fill its boxes, press its buttons).
    using Action = std::function<void(QObject* window)>;
    using Answer = std::variant<QVariant, Action>;

    // Asks; returns the answer (see DialogRequest::Kind for its form).
    static QVariant ask(DialogRequest request);
    // Shows a window modally: the backend runs realExec; a script pops a
    // queued Action and runs it on the window instead (or nothing).
    static void runModal(QObject* window, const std::function<void()>& realExec);

    static void setBackend(Backend backend);
    // Told of every box and modal window asked while this process holds the
    // working database's write lock: one waiting for the clerk then keeps
    // every other copy of the program from writing. The test programs fail
    // the test that did it; the program itself installs none.
    static void setWriteLockWatch(std::function<void(const DialogRequest&)> watch);

    // Scripting (tests).
    static bool scripted();
    static void beginScript();
    static void endScript();
    static void queue(const Answer& answer);
    // Runs action while the next box (a question, a file dialog) is open,
    // before it is answered: what a timer or another window may do then.
    static void whileNextBoxIsOpen(std::function<void()> action);
    static QList<DialogRequest>& shown();
    static int pending();
};

// Opens a script for the life of the object.
class DialogScript
{
public:
    DialogScript() { DialogSeam::beginScript(); }
    ~DialogScript() { DialogSeam::endScript(); }
    DialogScript& answer(const QVariant& v) { DialogSeam::queue(v); return *this; }
    DialogScript& act(const DialogSeam::Action& a) { DialogSeam::queue(a); return *this; }
    DialogScript& meanwhile(std::function<void()> a) { DialogSeam::whileNextBoxIsOpen(std::move(a)); return *this; }
    const QList<DialogRequest>& shown() const { return DialogSeam::shown(); }
    // The prompts of everything shown, in order.
    QStringList prompts() const;
    const DialogRequest& last() const { return DialogSeam::shown().last(); }
    int count() const { return int(DialogSeam::shown().size()); }
    void clear() { DialogSeam::shown().clear(); }
    int pending() const { return DialogSeam::pending(); }
};

// An unattended run (the gateway's timed run) waits for nobody. While one
// lives, nothing is shown, not even to a test's script: every box is
// answered the way that commits to nothing (OK, No, Cancel, the last button
// of the system's own box, no file, no text) and every modal window is left
// closed, and what would have been shown is kept for the run's log.
class UnattendedRun
{
public:
    UnattendedRun();
    ~UnattendedRun();
    // What would have been shown since this run began, in order: the
    // prompt of each box, the name of each window.
    QStringList messages() const;
    UnattendedRun(const UnattendedRun&) = delete;
    UnattendedRun& operator=(const UnattendedRun&) = delete;

private:
    qsizetype m_from = 0;
};

// The calls the windows make, on the seam.
// The system's own message box; returns the index of the button released
// (MBoxAnswer). A question (a set of more than one button) names the button
// Enter answers with (MBoxDefault); a notice has one button.
int ShowMBox(const QString& prompt, int style, int buttons, int icon, const QString& title = QString(),
              int enterButton = MBoxDefault::First);
// The last answer of the system's own box, which a box closed without a
// release gives again (callers use ShowMBox's answer).
int LastMBoxAnswer();
// The captions of an MBox button set (0..13; others: one empty caption).
QStringList MBoxButtonCaptions(int buttons);
// The platform message box; returns an MsgBoxResult value. A question (a
// set of more than one button) names the button Enter answers with among its
// flags (MsgBoxFlag::DefaultButton1 to 3).
int MsgBox(const QString& prompt, int flags = MsgBoxFlag::OKOnly, const QString& title = QString());
// The long-text window "Status Dokumen".
void ShowStatusText(const QString& text);
// The standard error box (style 7, set 0, icon 4, title "Error").
void ShowErrorMessage(int number, const QString& text, const QString& description = QString(),
                      const QString& source = QString());
class KavError;
void ShowErrorMessage(const KavError& error);
void ShowErrorMessage(const KavError& error, const QString& text);
// The plain error box.
void ShowErrMsg(int number, const QString& description, const QString& where);
// File, folder and input dialogs.
QString AskOpenFile(const QString& title, const QString& startFolder, const QString& filter);
QString AskSaveFile(const QString& title, const QString& startPath, const QString& filter);
// Returns a null QString on Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
