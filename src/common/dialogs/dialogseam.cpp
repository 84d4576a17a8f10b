/*
 * Turns message boxes, file and input dialogs and modal windows into a DialogRequest and decides
 * who answers it. The Show, Ask and InputBox functions fill a request and pass it to
 * DialogSeam::ask, which tries in turn the repeated file trouble, the unattended run, the script
 * and the backend, and falls back on a default answer. Modal windows take a similar path through
 * runModal. Scripts and unattended runs nest by counters in one shared SeamState, which has no
 * lock, so these calls belong on one thread.
 */
#include "common/dialogs/dialogseam.h"

#include "common/data/errorlog.h"
#include "common/dialogs/filetroublenotice.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <utility>

namespace {
int g_lastMBoxAnswer = 0;
}

int LastMBoxAnswer()
{
    return g_lastMBoxAnswer;
}

namespace {
struct SeamState
{
    DialogSeam::Backend backend;
    // A depth rather than a flag, so that a script opened inside another does not end the outer
    // one.
    int scriptDepth = 0;
    std::deque<DialogSeam::Answer> answers;
    QList<DialogRequest> shown;
    int unattendedDepth = 0;
    QStringList unattended;  // what unattended runs did not show
    std::function<void()> whileOpen;  // runs while the next box is open
    std::function<void(const DialogRequest&)> lockWatch;
};

SeamState& state()
{
    // Built at the first call, so setBackend finds it ready however early it runs.
    static SeamState s;
    return s;
}

// Tells the watch of a box that would wait for the clerk with the write lock held.
void watchWriteLock(const DialogRequest& r)
{
    SeamState& s = state();
    if (s.lockWatch && Transaction::HoldsWriteLock())
        s.lockWatch(r);
}

QVariant defaultAnswer(const DialogRequest& r)
{
    switch (r.kind) {
    case DialogRequest::MBox:
        return 0;
    case DialogRequest::MsgBox: {
        // The low three bits hold the button set and the higher ones the icon and default button:
        // 36 & 7 gives 4, 36 & 0x70 gives 32.
        const int set = r.style & 7;
        if (set == MsgBoxFlag::YesNo || set == MsgBoxFlag::YesNoCancel)
            return int(MsgBoxResult::Yes);
        if (set == MsgBoxFlag::RetryCancel)
            return int(MsgBoxResult::Retry);
        if (set == MsgBoxFlag::AbortRetryIgnore)
            return int(MsgBoxResult::Abort);
        return int(MsgBoxResult::OK);
    }
    case DialogRequest::Input:
        // A null QVariant reads as Cancel, so InputBox then returns a null QString.
        return QVariant();
    default:
        return QString();
    }
}

// The answer that commits to nothing, for a box nobody is there to answer.
QVariant cautiousAnswer(const DialogRequest& r)
{
    switch (r.kind) {
    case DialogRequest::MBox:
        // The last button: three captions give index 2. Without captions the size minus one would
        // be -1, which qMax raises to 0.
        return int(qMax<qsizetype>(0, r.buttons.size() - 1));
    case DialogRequest::MsgBox:
        switch (r.style & 7) {
        case MsgBoxFlag::OKCancel:
        case MsgBoxFlag::YesNoCancel:
        case MsgBoxFlag::RetryCancel:
            return int(MsgBoxResult::Cancel);
        case MsgBoxFlag::YesNo:
            return int(MsgBoxResult::No);
        case MsgBoxFlag::AbortRetryIgnore:
            return int(MsgBoxResult::Abort);
        default:
            return int(MsgBoxResult::OK);
        }
    case DialogRequest::Input:
        return QVariant();
    default:
        return QString();
    }
}
}

QVariant DialogSeam::ask(DialogRequest request)
{
    SeamState& s = state();
    // Lives until ask returns, so it spans the backend's call too.
    const FileTroubleNotice::Box box(request.prompt);
    // A trouble told once while a window opens, or in one action, is not
    // told again.
    if (box.repeated())
        return defaultAnswer(request);
    // A repeated trouble has already returned, so it is neither kept here nor uses up a scripted
    // answer.
    if (s.unattendedDepth > 0) {
        s.unattended << (request.prompt.isEmpty() ? request.title : request.prompt);
        return cautiousAnswer(request);
    }
    // Placed after the unattended branch, because a box answered there waits for nobody.
    watchWriteLock(request);
    if (s.scriptDepth > 0) {
        s.shown.append(request);
        // The slot is emptied before the action runs, so the action runs once even if it opens a
        // box of its own, and may set a new one.
        if (s.whileOpen)
            std::exchange(s.whileOpen, {})();
        if (!s.answers.empty()) {
            Answer a = s.answers.front();
            s.answers.pop_front();
            // An Action queued where a box came is used up all the same, and the box gets its
            // default answer.
            if (const QVariant* v = std::get_if<QVariant>(&a))
                return *v;
        }
        return defaultAnswer(request);
    }
    if (s.backend)
        return s.backend(request);
    return defaultAnswer(request);
}

void DialogSeam::runModal(QObject* window, const std::function<void()>& realExec)
{
    SeamState& s = state();
    if (s.unattendedDepth > 0) {
        s.unattended << QStringLiteral("Jendela %1 tidak dibuka.").arg(window ? window->objectName() : QString());
        return;
    }
    DialogRequest r;
    r.kind = DialogRequest::Modal;
    r.window = window;
    // Copied now, because the recorded window pointer does not keep the window alive while the
    // name can still be read later.
    r.windowName = window ? window->objectName() : QString();
    watchWriteLock(r);
    if (s.scriptDepth > 0) {
        s.shown.append(r);
        if (!s.answers.empty()) {
            // Copied and popped before it runs, since the action may open boxes that take the next
            // answers from this queue. A plain value in this place is used up and leaves the
            // window untouched.
            Answer a = s.answers.front();
            s.answers.pop_front();
            if (const Action* act = std::get_if<Action>(&a))
                (*act)(window);
        }
        return;
    }
    // Outside a script the window's own exec runs directly; the backend is not asked.
    realExec();
}

void DialogSeam::whileNextBoxIsOpen(std::function<void()> action) { state().whileOpen = std::move(action); }

void DialogSeam::setBackend(Backend backend) { state().backend = std::move(backend); }
void DialogSeam::setWriteLockWatch(std::function<void(const DialogRequest&)> watch)
{
    state().lockWatch = std::move(watch);
}
bool DialogSeam::scripted() { return state().scriptDepth > 0; }

void DialogSeam::beginScript()
{
    SeamState& s = state();
    // Only the outermost script starts with empty lists; an inner one goes on with the answers and
    // records already there.
    if (s.scriptDepth++ == 0) {
        s.answers.clear();
        s.shown.clear();
    }
}

void DialogSeam::endScript()
{
    SeamState& s = state();
    // The first test keeps an end without a begin from taking the depth below 0.
    if (s.scriptDepth > 0 && --s.scriptDepth == 0) {
        s.answers.clear();
        s.shown.clear();
        s.whileOpen = {};
    }
}

void DialogSeam::queue(const Answer& answer) { state().answers.push_back(answer); }
QList<DialogRequest>& DialogSeam::shown() { return state().shown; }
int DialogSeam::pending() { return int(state().answers.size()); }

UnattendedRun::UnattendedRun()
{
    SeamState& s = state();
    ++s.unattendedDepth;
    // The list is shared by nested runs, so each remembers where its part starts: begun after two
    // entries, messages() returns those from index 2 on.
    m_from = s.unattended.size();
}

UnattendedRun::~UnattendedRun()
{
    SeamState& s = state();
    // Entries of an inner run stay, as they belong to the outer run's messages too.
    if (--s.unattendedDepth == 0)
        s.unattended.clear();
}

QStringList UnattendedRun::messages() const
{
    return state().unattended.mid(m_from);
}

QStringList DialogScript::prompts() const
{
    QStringList out;
    for (const DialogRequest& r : DialogSeam::shown())
        out << r.prompt;
    return out;
}

QStringList MBoxButtonCaptions(int buttons)
{
    // The position in this list is the button set's number, so the order must stay as it is.
    static const QList<QStringList> sets = {
        {QStringLiteral("OK")},
        {QStringLiteral("Agree !")},
        {QStringLiteral("OK"), QStringLiteral("No way !")},
        {QStringLiteral("OK"), QStringLiteral("Cancel")},
        {QStringLiteral("Ya"), QStringLiteral("Tidak")},
        {QStringLiteral("Ya"), QStringLiteral("Tidak"), QStringLiteral("Batal")},
        {QStringLiteral("Exit"), QStringLiteral("No way !")},
        {QStringLiteral("Exit"), QStringLiteral("No way !"), QStringLiteral("Cancel")},
        {QStringLiteral("Save"), QStringLiteral("Don't Save")},
        {QStringLiteral("Load"), QStringLiteral("Don't Load")},
        {QStringLiteral("Print"), QStringLiteral("Don't Print")},
        {QStringLiteral("Enter"), QStringLiteral("Leave")},
        {QStringLiteral("Enter"), QStringLiteral("Leave"), QStringLiteral("Cancel")},
        {QStringLiteral("Agree !"), QStringLiteral("Don't Agree !")},
    };
    if (buttons >= 0 && buttons < sets.size())
        return sets[buttons];
    // One empty caption rather than none, so index 0 is a valid default button for an unknown set.
    return {QString()};
}

int ShowMBox(const QString& prompt, int style, int buttons, int icon, const QString& title, int enterButton)
{
    DialogRequest r;
    r.kind = DialogRequest::MBox;
    r.prompt = prompt;
    r.style = style;
    r.buttonSet = buttons;
    r.icon = icon;
    // Only a null title is replaced; an empty one that is not null stays empty.
    r.title = title.isNull() ? AppTitle() : title;
    r.buttons = MBoxButtonCaptions(buttons);
    r.defaultButton = enterButton >= 0 && enterButton < r.buttons.size() ? enterButton : 0;
    const QVariant v = DialogSeam::ask(r);
    // Stored after ask returns, so when another box was answered meanwhile, the outer box's answer
    // is the one that remains. An answer that is no number counts as 0.
    g_lastMBoxAnswer = v.toInt();
    return g_lastMBoxAnswer;
}

namespace {
QStringList msgBoxCaptions(int flags)
{
    // Captions stand in display order; their index serves defaultButton, while the answer of
    // MsgBox is a MsgBoxResult value.
    switch (flags & 7) {
    case MsgBoxFlag::OKCancel: return {QStringLiteral("OK"), QStringLiteral("Cancel")};
    case MsgBoxFlag::AbortRetryIgnore: return {QStringLiteral("Abort"), QStringLiteral("Retry"), QStringLiteral("Ignore")};
    case MsgBoxFlag::YesNoCancel: return {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
    case MsgBoxFlag::YesNo: return {QStringLiteral("Yes"), QStringLiteral("No")};
    case MsgBoxFlag::RetryCancel: return {QStringLiteral("Retry"), QStringLiteral("Cancel")};
    default: return {QStringLiteral("OK")};
    }
}
}

int MsgBox(const QString& prompt, int flags, const QString& title)
{
    DialogRequest r;
    r.kind = DialogRequest::MsgBox;
    r.prompt = prompt;
    r.style = flags;
    r.icon = flags & 0x70;
    r.title = title.isNull() ? AppTitle() : title;
    r.buttons = msgBoxCaptions(flags);
    // The first button unless 256 or 512 say otherwise.
    const int named = (flags & MsgBoxFlag::DefaultButton3) ? 2 : (flags & MsgBoxFlag::DefaultButton2) ? 1 : 0;
    // A default the set does not have falls back to the first button: DefaultButton3 names index
    // 2, which a set of two lacks, so 0 is used.
    r.defaultButton = named < r.buttons.size() ? named : 0;
    return DialogSeam::ask(r).toInt();
}

void ShowStatusText(const QString& text)
{
    DialogRequest r;
    r.kind = DialogRequest::StatusText;
    r.title = QStringLiteral("Status Dokumen");
    r.prompt = text;
    r.buttons = {QStringLiteral("&Ok")};
    DialogSeam::ask(r);
}

void ShowErrorMessage(int number, const QString& text, const QString& description, const QString& source)
{
    // A database file that cannot be written, is full or is damaged, and a
    // row the database refused: the text says what and what to do, shown as
    // it is rather than as a statement's error number with SQLite's words.
    if (Database::isFileTrouble(number) || Database::isRefusal(number, source)) {
        // SQLite's own words, kept in the source, go to the error log alone.
        LogError(QStringLiteral("Pesan"), KavError(number, description.isEmpty() ? text : description, source));
        // The description wins over the text here just as in the log entry, which is written
        // before the box opens and waits.
        ShowMBox(description.isEmpty() ? text : description, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning,
                 QStringLiteral("Error"));
        return;
    }
    // "Error no: " number CR LF text "." description last-OS-error source;
    // the OS error code of this platform's errors is always 0.
    QString prompt = QStringLiteral("Error no: ") + QString::number(number) + QStringLiteral("\r\n") + text
        + QStringLiteral(".") + description;
    // With number 5, text A, description B and source C the prompt ends "5", line break, "A.B0C".
    // With neither description nor source it stops after "A.".
    if (!description.isEmpty() || !source.isEmpty())
        prompt += QStringLiteral("0") + source;
    ShowMBox(prompt, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Error"));
}

void ShowErrorMessage(const KavError& error)
{
    // The description serves as the text as well, so the numbered form shows it on both sides of
    // the full stop.
    ShowErrorMessage(error.number(), error.description(), error.description(), error.source());
}

void ShowErrorMessage(const KavError& error, const QString& text)
{
    ShowErrorMessage(error.number(), text, error.description(), error.source());
}

void ShowErrMsg(int number, const QString& description, const QString& where)
{
    if (Database::isFileTrouble(number)) {
        MsgBox(description, MsgBoxFlag::OKOnly | MsgBoxFlag::Critical);
        return;
    }
    MsgBox(QString::number(number) + QStringLiteral(" - ") + description + QStringLiteral(" || \r\n") + where,
           MsgBoxFlag::OKOnly);
}

QString AskOpenFile(const QString& title, const QString& startFolder, const QString& filter)
{
    DialogRequest r;
    r.kind = DialogRequest::OpenFile;
    r.title = title;
    // The filter travels in prompt and the start folder in defaultText; a backend has to read them
    // from there.
    r.prompt = filter;
    r.defaultText = startFolder;
    return DialogSeam::ask(r).toString();
}

QString AskSaveFile(const QString& title, const QString& startPath, const QString& filter)
{
    DialogRequest r;
    r.kind = DialogRequest::SaveFile;
    r.title = title;
    r.prompt = filter;
    r.defaultText = startPath;
    return DialogSeam::ask(r).toString();
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    DialogRequest r;
    r.kind = DialogRequest::Input;
    r.prompt = prompt;
    r.title = title.isNull() ? AppTitle() : title;
    r.defaultText = defaultText;
    const QVariant v = DialogSeam::ask(r);
    if (v.isNull())
        return QString();
    const QString s = v.toString();
    // A null string would look like Cancel to the caller, so a confirmed empty entry becomes an
    // empty string that is not null.
    return s.isNull() ? QStringLiteral("") : s;
}
