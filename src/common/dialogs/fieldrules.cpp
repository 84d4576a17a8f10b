/*
 * Gives line edits and combo boxes their input rules through event filters and signal connections
 * that belong to the control and end with it. What a rule must remember mostly sits in dynamic
 * properties on the control, so a later call can change a rule already installed. Unwanted keys
 * are stopped in filters before the box sees them, while pasted or filtered text is put right just
 * after the edit. Where a refusal brings the focus back, it does so through a zero timer, once the
 * focus change under way has ended.
 */
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/inputbehaviour.h"

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "common/dialogs/dialogseam.h"
#include "common/text/typeddate.h"

#include <QRegularExpressionValidator>

namespace {
// Names of dynamic properties on the control. One that was never set reads as an invalid QVariant,
// which converts to false, 0 or an empty string.
const char* const kLocked = "locked";
const char* const kTypedMaximum = "typedMaximum";
const char* const kShownDateFormat = "shownDateFormat";

// One event hook, owned by the control it serves.
class Hook : public QObject
{
public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    // The owner is the QObject parent, so the hook is deleted with the control and Qt then stops
    // calling it; nothing has to remove the filter by hand.
    Hook(QObject* owner, Handler handler) : QObject(owner), m_handler(std::move(handler)) {}

protected:
    // True stops the event here; false lets it go on to the other filters and to the control.
    bool eventFilter(QObject* watched, QEvent* e) override { return m_handler(watched, e); }

private:
    Handler m_handler;
};

// Tells text input from editing keys by the character produced: Backspace (8), Tab (9) and Delete
// (127) fail the range, and a key with Ctrl or Alt held is a shortcut such as Ctrl+V.
bool typedCharacter(const QKeyEvent* k)
{
    return !k->text().isEmpty() && k->text()[0].unicode() >= 32 && k->text()[0].unicode() != 127
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
}

QString ShipChoiceText(const QString& regkapal, const QString& nmkapal)
{
    return QStringLiteral("[ ") + regkapal + QStringLiteral(" ] ") + nmkapal;
}

void InstallUpperCaseToEnd(QLineEdit* box)
{
    // The setText below emits textChanged again. The nested call finds the text already in upper
    // case and only places the caret, so the recursion ends there.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (box->isReadOnly())
            return;
        const QString upper = box->text().toUpper();
        if (upper != box->text()) {
            // Rewriting typed text keeps it typed.
            const bool typed = box->isModified();
            box->setText(upper);
            // setText clears the modified flag, which is why it was read before and is put back
            // here.
            box->setModified(typed);
        }
        // Runs on any change, so a character typed into the middle of the text also sends the
        // caret to the end.
        box->setCursorPosition(int(box->text().size()));
    });
}

void InstallCaretToEnd(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isReadOnly())
            box->setCursorPosition(int(box->text().size()));
    });
}

void SetComboLocked(QComboBox* combo, bool locked, bool typedText)
{
    // QComboBox has no read-only state of its own, so the lock is a property that ComboLocked and
    // the filter of InstallComboLock read when asked.
    combo->setProperty(kLocked, locked);
    if (combo->lineEdit())
        combo->lineEdit()->setReadOnly(locked || !typedText);
}

bool ComboLocked(const QObject* comboOrEditor)
{
    // The editor is a child of its combo box, so walking up the parents finds the combo from
    // either starting point.
    for (const QObject* o = comboOrEditor; o; o = o->parent())
        if (const auto* combo = qobject_cast<const QComboBox*>(o))
            return combo->property(kLocked).toBool();
    return false;
}

void InstallComboLock(QComboBox* combo)
{
    // The property is read at each event, so SetComboLocked takes effect at once, whether it is
    // called before or after this installation.
    auto swallow = [combo](QObject*, QEvent* e) {
        if (!combo->property(kLocked).toBool())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
            case Qt::Key_Home: case Qt::Key_End: case Qt::Key_F4: case Qt::Key_Space:
                return true;
            default:
                // Other keys pass, so Tab still leaves a locked combo; typing into its editor is
                // stopped by the read-only state.
                return false;
            }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    };
    combo->installEventFilter(new Hook(combo, swallow));
    // The editor receives its own keys and clicks and needs a hook of its own. It must exist by
    // now: an editor created later would have none.
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(new Hook(combo->lineEdit(), swallow));
}

void RefocusLater(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box); edit && edit->isReadOnly())
        return;
    // Setting the focus inside a focus-out handler would be overtaken by the change still under
    // way. With the box as context, the call is dropped if the box is deleted first.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

bool LeavesField(const QEvent* e)
{
    if (e->type() != QEvent::FocusOut)
        return false;
    // Switching to another program or opening the box's context menu also takes the focus, but the
    // user is still in the field, so its check must not run yet.
    const auto reason = static_cast<const QFocusEvent*>(e)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void InstallKeysOpenList(QLineEdit* box, ListKeys keys, std::function<void()> open)
{
    // On the application, so that it sees the key before the window's key
    // preview does.
    qApp->installEventFilter(new Hook(box, [box, keys, open = std::move(open)](QObject* watched, QEvent* e) {
        // A filter on the application sees the events of all its objects, so this box is picked
        // out first.
        if (watched != box || e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (keys == ListKeys::CharactersOnly) {
            // Backspace and Delete are named because typedCharacter rejects them, though they
            // would change the text too. Arrows, Tab and Ctrl+C pass on to the box.
            if (!typedCharacter(k) && k->key() != Qt::Key_Backspace && k->key() != Qt::Key_Delete)
                return false;
        } else {
            switch (k->key()) {
            // Enter moves on as Tab does: reopening the list would put its
            // first row, a second Enter, over the carrier already chosen.
            case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter:
            case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
                return false;
            default:
                break;
            }
        }
        open();
        return true;
    }));
}

void SetTypedMaximum(QLineEdit* box, int maximum)
{
    // A missing property means that no hook is installed yet. Later calls only change the number,
    // which the hook reads at each key, so hooks do not pile up.
    const bool first = !box->property(kTypedMaximum).isValid();
    box->setProperty(kTypedMaximum, maximum);
    if (!first)
        return;
    qApp->installEventFilter(new Hook(box, [box](QObject* watched, QEvent* e) {
        if (watched != box || e->type() != QEvent::KeyPress || box->isReadOnly())
            return false;
        if (!typedCharacter(static_cast<QKeyEvent*>(e)))
            return false;
        // A selection is replaced by the character and does not count. With a maximum of 6 and 6
        // characters in the box, a key is swallowed (6 >= 6), but with 2 of them selected it
        // passes (4 < 6).
        return box->text().size() - box->selectedText().size() >= box->property(kTypedMaximum).toInt();
    }));
}

void SetPickedText(QLineEdit* box, const QString& key)
{
    if (!box)
        return;
    if (key.size() > box->maxLength()) {
        // The old maxLength is read here before it is raised below; a limit set earlier stands. A
        // box of 4 given "K1234" ends with a typing limit of 4 and all five characters.
        if (!box->property(kTypedMaximum).isValid())
            SetTypedMaximum(box, box->maxLength());
        box->setMaxLength(32767);
    }
    box->setText(key);
    MarkBoxEdited(box);
}

// The empty filter leaves the characters alone, so only the length is bound.
void LimitTypingOnly(QLineEdit* box, int limit) { FilterTypingOnly(box, limit, {}); }

void FilterTypingOnly(QLineEdit* box, int limit, std::function<QString(const QString&)> filter)
{
    box->setMaxLength(32767);
    SetTypedMaximum(box, limit);
    // What the box held before each change: an edit of a longer value the
    // window wrote (a character deleted from it) is no typing past the limit.
    auto texts = std::make_shared<std::pair<QString, QString>>(box->text(), box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [texts](const QString& t) {
        texts->first = texts->second;
        texts->second = t;
    });
    // textEdited is not emitted for setText, so values written by code do not come through here,
    // and neither does the rewrite below.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit, texts, filter](const QString& t) {
        // Whichever of the two signals comes first, the text before the edit.
        const QString& before = texts->second == t ? texts->first : texts->second;
        // With a limit of 5 and a stored value of 8, deleting one character leaves 7, which fits
        // the room of 8 and stands. A paste that grows 3 characters to 9 gets a room of 5 and
        // loses the end of the text, wherever it was pasted.
        const int room = qMax(limit, int(before.size()));
        QString kept = filter ? filter(t) : t;
        if (kept.size() > room)
            kept.truncate(room);
        // Writing the same text back would clear the undo history and move the caret for nothing.
        if (kept == t)
            return;
        const int caret = box->cursorPosition();
        box->setText(kept);
        // Still typed text: the box stays marked as edited by the clerk.
        box->setModified(true);
        // setText leaves the caret at the end; it returns to its place, or to the end of a text
        // that became shorter.
        box->setCursorPosition(qMin(caret, int(kept.size())));
    });
}

QString UpperCaseFilter(const QString& text) { return text.toUpper(); }

// Compares with the ASCII digits because QChar::isDigit also accepts those of other scripts.
// "-1.250,5x" becomes "1.250,5"; the number and order of separators are not checked.
QString NumericFilter(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',')
            kept += c;
    return kept;
}

void LimitTypingOnlyIn(QWidget* window)
{
    // The maxLength of a fresh box stands for no limit. LimitTypingOnly raises a box to 32767, so
    // a second run over the same window passes it by and does not connect twice.
    const int unlimited = QLineEdit().maxLength();
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->maxLength() < unlimited)
            LimitTypingOnly(box, box->maxLength());
    }
}

bool AgendaNumberLeft(QLineEdit* box)
{
    // "123" becomes "000123", a blank becomes "000000" and is refused below, and of a longer text
    // the last six characters remain.
    const QString padded = (QStringLiteral("000000") + box->text()).right(6);
    if (padded != box->text())
        box->setText(padded);
    if (padded != QLatin1String("000000"))
        return true;
    ShowMBox(QStringLiteral("Nomor aju tidak boleh 0."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
    RefocusLater(box);
    return false;
}

namespace {
// Asked at the time of the event, so a box locked after the rule was installed is left alone from
// then on.
bool editable(const QLineEdit* box) { return !box->isReadOnly() && box->isEnabled(); }

void typedDateLeft(QLineEdit* box, DateBoxKind kind)
{
    const QString shownFormat = box->property(kShownDateFormat).toString();
    // A date already shown in the box's format (set by the window, or the
    // box never typed into) stands.
    if (!box->text().trimmed().isEmpty() && ShownDateValue(box->text(), shownFormat).isValid())
        return;
    QString text = box->text();
    // The check works on a copy that it may rewrite. The box takes the copy only when it is
    // accepted, so a refused text stays as typed for the user to correct.
    TypedDateCheck check = CheckTypedDate(text, shownFormat);
    if (check == TypedDateCheck::Accepted && kind == DateBoxKind::Required && text.trimmed().isEmpty())
        check = TypedDateCheck::WronglyWritten;
    switch (check) {
    case TypedDateCheck::Accepted:
        if (text != box->text())
            box->setText(text);
        return;
    case TypedDateCheck::WronglyWritten:
        MsgBox(TypedDateWronglyWrittenMessage(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        RefocusLater(box);
        return;
    case TypedDateCheck::NotInCalendar:
        MsgBox(TypedDateNotInCalendarMessage(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        // A filter box lets the user move on here, unlike for a wrongly written text, which brings
        // the focus back in both kinds.
        if (kind == DateBoxKind::Required)
            RefocusLater(box);
        return;
    }
}
}

void InstallTypedDateBox(QLineEdit* box, const QString& shownFormat, DateBoxKind kind)
{
    // Digits only, eight at most; a text the window sets is not bound by it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), box));
    // Kept as a property and not captured by the hook, so DateBox::setDisplayFormat can change it
    // later.
    box->setProperty(kShownDateFormat, shownFormat);
    box->installEventFilter(new Hook(box, [box, kind](QObject*, QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (editable(box)) {
                const QString t = TypedDateEditText(box->text(), box->property(kShownDateFormat).toString());
                if (t != box->text())
                    box->setText(t);
                // After the click that gave the focus has placed the caret.
                QPointer<QLineEdit> guarded(box);
                SelectAllOnceFocused(box, [guarded] {
                    if (guarded && !guarded->isReadOnly())
                        guarded->selectAll();
                });
            }
            // Focus events are passed on, as QLineEdit needs them for its cursor and its own
            // signals.
            return false;
        case QEvent::FocusOut:
            if (LeavesField(e) && editable(box))
                typedDateLeft(box, kind);
            return false;
        case QEvent::KeyPress: {
            // Reached only where no window-wide rule has turned Enter into Tab.
            const auto* k = static_cast<QKeyEvent*>(e);
            // The Enter of the number pad carries KeypadModifier, which is masked out so that both
            // keys count; Shift+Enter and the like do not.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                // Sent at once, the Tab passes this same filter untouched and QWidget moves the
                // focus, so the check on leaving runs before sendEvent returns. The Enter itself
                // is then swallowed, so it cannot also press a default button.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(box, &tab);
                return true;
            }
            return false;
        }
        default:
            return false;
        }
    }));
}

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    InstallTypedDateBox(this, m_format, DateBoxKind::Required);
}

void DateBox::setDisplayFormat(const QString& format)
{
    // The date is read under the old format before that changes. The member serves date and
    // setDate, the property serves the hook, and both must name the same format. A text that names
    // no date is cleared by the setDate below.
    const QDate d = date();
    m_format = format;
    setProperty(kShownDateFormat, format);
    setDate(d);
}

QDate DateBox::date() const { return TypedDateValue(text(), m_format); }

// An invalid date empties the box without a message; the Required check comes when the user leaves
// it.
void DateBox::setDate(const QDate& date) { setText(date.isValid() ? ShownDateText(date, m_format) : QString()); }
