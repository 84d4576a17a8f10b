#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/boundboxes.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/enterkey.h"
#include "common/dialogs/openwindow.h"
#include "common/data/errorlog.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QDialog>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwipsPerPixel = 15.0;
// The mark on a box of several lines whose Enter moves on (see SetEnterMovesOn):
// a child of the box, found by its type.
class EnterMovesOnMark : public QObject
{
public:
    using QObject::QObject;
};

bool entersMoveOn(const QObject* memo)
{
    const QObjectList& children = memo->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* c) { return dynamic_cast<const EnterMovesOnMark*>(c) != nullptr; });
}

// Runs a function on the events of one object (an event filter owned by it).
class EventHook : public QObject
{
public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    EventHook(QObject* owner, Handler handler) : QObject(owner), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return m_handler(watched, event) || QObject::eventFilter(watched, event);
    }

private:
    Handler m_handler;
};

void hook(QObject* target, QObject* owner, EventHook::Handler handler)
{
    target->installEventFilter(new EventHook(owner, std::move(handler)));
}

std::function<QString(const QString&)>& datePicker()
{
    static std::function<QString(const QString&)> picker;
    return picker;
}

// The controls Enter moving on from a field passes over (PassOverOnEnter);
// a control leaves the set as it goes.
QSet<const QObject*>& passedOverOnEnter()
{
    static QSet<const QObject*> controls;
    return controls;
}

QScreen* screenOf(QWidget* w)
{
    if (w && w->screen())
        return w->screen();
    return QGuiApplication::primaryScreen();
}

// A line edit that is a box of its own, not the editor inside a combo or spin box.
QLineEdit* plainLineEdit(QWidget* w)
{
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e)
        return nullptr;
    if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
        return nullptr;
    return e;
}

bool isTextBox(QWidget* w)
{
    return plainLineEdit(w) || qobject_cast<QPlainTextEdit*>(w);
}

bool isLocked(QWidget* w)
{
    if (QLineEdit* e = plainLineEdit(w))
        return e->isReadOnly();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->isReadOnly();
    return false;
}

void selectWhole(QWidget* w)
{
    if (QLineEdit* e = plainLineEdit(w))
        e->setSelection(0, int(e->text().size()));
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
}

// Enter as a Tab keystroke, handled before we go on, then the text of the
// control that took the focus selected.
void moveToNextField(QWidget* focus)
{
    if (!focus)
        return;
    QWidget* window = focus->window();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &tab);
    // A picker's button beside the field is reached by Tab or a click, not
    // by Enter: the key goes on to the field after it.
    for (int passed = 0; passed < 8; ++passed) {
        QWidget* now = window->focusWidget();
        if (!now || now == focus || !passedOverOnEnter().contains(now))
            break;
        QKeyEvent onwards(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(now, &onwards);
        if (window->focusWidget() == now)
            break;
    }
    selectWhole(window->focusWidget());
}

void setTextKeepingCaret(QLineEdit* box, const QString& text, int caret)
{
    if (box->text() != text) {
        // Rewriting typed text keeps it typed.
        const bool typed = box->isModified();
        box->setText(text);
        box->setModified(typed);
    }
    box->setCursorPosition(qMin(caret, int(text.size())));
}
}

namespace {
QPointer<QWidget>& theMainWindowWidget()
{
    static QPointer<QWidget> main;
    return main;
}
}

QWidget* MainWindowWidget() { return theMainWindowWidget(); }

void SetMainWindowWidget(QWidget* main) { theMainWindowWidget() = main; }

MainWindowParts* MainWindowParts::of(QObject* window) { return dynamic_cast<MainWindowParts*>(window); }

QWidget* MainWindowParts::clientArea() const { return childFormArea(); }

MainWindowParts* MainWindowPartsOf() { return MainWindowParts::of(MainWindowWidget()); }

QPointF ChildFormOriginTwips(double mainWidth, double mainHeight, double width, double height)
{
    return QPointF((mainWidth - width) / 2.0, (mainHeight - height) / 4.0 - 450.0);
}

void PlaceChildForm(QWidget* window)
{
    QWidget* main = MainWindowWidget();
    if (!main || !window || window == main)
        return;
    // A window of the main window lives in its MDI area; the frame is what is placed.
    QMdiSubWindow* frame = AdoptChildForm(window);
    QWidget* target = frame ? static_cast<QWidget*>(frame) : window;
    const QSize m = main->frameGeometry().size();
    const QSize s = target->frameGeometry().size();
    const QPointF twips = ChildFormOriginTwips(m.width() * kTwipsPerPixel, m.height() * kTwipsPerPixel,
                                               s.width() * kTwipsPerPixel, s.height() * kTwipsPerPixel);
    const QPoint offset(int(std::floor(twips.x() / kTwipsPerPixel)), int(std::floor(twips.y() / kTwipsPerPixel)));
    if (frame) {
        // Measured from the MDI area's corner, as a child window is; never
        // above or left of it, where its caption and first rows would lie
        // under the main window's bars out of reach.
        frame->move(qMax(0, offset.x()), qMax(0, offset.y()));
        return;
    }
    // Measured from the main window's client area, below its menus and
    // toolbars, where the child windows lie; a main window without one is
    // measured from its frame.
    const MainWindowParts* parts = MainWindowParts::of(main);
    const QWidget* client = parts ? parts->clientArea() : nullptr;
    if (target->isWindow())
        target->move((client ? client->mapToGlobal(QPoint(0, 0)) : main->frameGeometry().topLeft()) + offset);
    else if (client && target->parentWidget() == main)
        target->move(client->mapTo(main, QPoint(0, 0)) + offset);
    else
        target->move(offset);
}

namespace {
// Moves a window to a place given in screen coordinates; a child window's
// frame goes to that place in the MDI area.
void moveOnScreen(QWidget* window, const QPoint& global)
{
    if (QMdiSubWindow* frame = AdoptChildForm(window)) {
        QWidget* area = frame->parentWidget();
        const QPoint at = area ? area->mapFromGlobal(global) : global;
        // A place on the screen that lies over the main window's menus and
        // bars is the area's own corner: the window's top rows stay in sight.
        frame->move(qMax(0, at.x()), qMax(0, at.y()));
        return;
    }
    window->move(global);
}

QWidget* placed(QWidget* window)
{
    QMdiSubWindow* frame = AdoptChildForm(window);
    return frame ? static_cast<QWidget*>(frame) : window;
}
}

void CenterFormTop(QWidget* window)
{
    if (!window)
        return;
    QWidget* target = placed(window);
    QWidget* main = MainWindowWidget();
    const QRect screen = screenOf(main ? main : target)->geometry();
    const int left = screen.left() + (screen.width() - target->frameGeometry().width()) / 2;
    const int top = (main ? main->frameGeometry().top() : screen.top()) + int(std::lround(200 / kTwipsPerPixel));
    moveOnScreen(window, QPoint(left, top));
}

void CenterFormBelowToolbar(QWidget* window)
{
    if (!window)
        return;
    QWidget* target = placed(window);
    QWidget* main = MainWindowWidget();
    const QRect screen = screenOf(main ? main : target)->geometry();
    const int left = screen.left() + (screen.width() - target->frameGeometry().width()) / 2;
    // 500 twips, then the toolbar's height and 200 twips more.
    int top = screen.top() + int(std::lround(700 / kTwipsPerPixel));
    if (const MainWindowParts* parts = MainWindowParts::of(main))
        if (const QWidget* toolbar = parts->mainToolbar())
            top += toolbar->height();
    moveOnScreen(window, QPoint(left, top));
}

void SelectAllText(QLineEdit* box)
{
    if (!box || box->isReadOnly())
        return;
    box->setSelection(0, int(box->text().size()));
}

void UpperCaseText(QLineEdit* box)
{
    if (!box || box->isReadOnly())
        return;
    const int caret = box->cursorPosition();
    setTextKeepingCaret(box, box->text().toUpper(), caret);
}

void LimitTextInput(QLineEdit* box, bool upperCase, int maxLength)
{
    if (!box)
        return;
    const int caret = box->cursorPosition();
    QString t = box->text();
    if (upperCase)
        t = t.toUpper();
    if (maxLength >= 0 && t.size() > maxLength)
        t.truncate(maxLength);
    setTextKeepingCaret(box, t, caret);
}

void FilterNumericText(QLineEdit* box, int maxLength)
{
    if (!box)
        return;
    const int caret = box->cursorPosition();
    QString t;
    for (const QChar c : box->text())
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',')
            t += c;
    if (maxLength >= 0 && t.size() > maxLength)
        t.truncate(maxLength);
    setTextKeepingCaret(box, t, caret);
}

void FilterDigitDashText(QLineEdit* box)
{
    if (!box)
        return;
    const int caret = box->cursorPosition();
    QString t;
    for (const QChar c : box->text())
        if ((c >= u'0' && c <= u'9') || c == u'-')
            t += c;
    t.truncate(10);
    setTextKeepingCaret(box, t, caret);
}

void SetBoxDatePicker(std::function<QString(const QString&)> picker) { datePicker() = std::move(picker); }

void SetDatePicker(std::function<QString()> picker)
{
    if (!picker) {
        datePicker() = nullptr;
        return;
    }
    datePicker() = [picker = std::move(picker)](const QString&) { return picker(); };
}

bool PassedOverOnEnter(const QWidget* control) { return passedOverOnEnter().contains(control); }

void PassOverOnEnter(QWidget* button)
{
    if (!button || passedOverOnEnter().contains(button))
        return;
    passedOverOnEnter().insert(button);
    QObject::connect(button, &QObject::destroyed, [](QObject* gone) { passedOverOnEnter().remove(gone); });
}

void DateBoxKeyUp(QLineEdit* box, int key)
{
    if (!box || box->isReadOnly())
        return;
    if (key == Qt::Key_F1) {
        // A picker closed without a day leaves the box as it was.
        if (datePicker()) {
            if (const QString chosen = datePicker()(box->text()); !chosen.isEmpty()) {
                box->setText(chosen);
                MarkBoxEdited(box);
            }
        }
        return;
    }
    // The keys that bring the focus into the box or move it on, and the
    // release of the Enter that chose a date in the picker (or of the Escape
    // that closed it without one), keep the date; so do the keys that only
    // move in the box or type nothing.
    if (KeyLeavesText(key))
        return;
    box->clear();
    MarkBoxEdited(box);
}

bool KeyLeavesText(int key)
{
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Menu:
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
    case Qt::Key_Print: case Qt::Key_SysReq: case Qt::Key_Pause:
        return true;
    default:
        // The function keys but F1, which opens the box's picker.
        return key >= Qt::Key_F2 && key <= Qt::Key_F35;
    }
}

bool KeyLeavesText(const QKeyEvent* key)
{
    return key && (KeyLeavesText(key->key()) || key->matches(QKeySequence::Copy)
                   || key->matches(QKeySequence::SelectAll));
}

namespace {
const char* const kJumpedInto = "kavJumpedInto";

// The single-line boxes that show a locked text from its start; a box leaves
// the set as it goes.
QSet<const QObject*>& shownFromStart()
{
    static QSet<const QObject*> boxes;
    return boxes;
}
}

void FocusByJump(QWidget* next)
{
    if (!next)
        return;
    next->setFocus(Qt::TabFocusReason);
    if (next->hasFocus() || QApplication::focusWidget() == next || next->window()->focusWidget() == next)
        next->setProperty(kJumpedInto, true);
}

QString LockedBoxWarning()
{
    return QStringLiteral("Data ini tidak dapat diubah\r\n\r\natau\r\n\r\nKlik dahulu tombol Tambah atau Ubah data");
}

void FormKeyPress(QWidget* window, int& keyAscii)
{
    QWidget* focus = window ? window->focusWidget() : QApplication::focusWidget();
    if (keyAscii == 13) {
        moveToNextField(focus);
        return;
    }
    if (!isTextBox(focus))
        return;
    if (keyAscii != 27 && isLocked(focus))
        MsgBox(LockedBoxWarning(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
    if (keyAscii > 0 && keyAscii <= 0xFFFF)
        keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
}

void SetBusyCursor(bool busy, QWidget* window)
{
    if (!window)
        return;
    if (busy)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
}

void EnableMainMenus(bool enabled)
{
    const MainWindowParts* parts = MainWindowPartsOf();
    if (!parts)
        return;
    for (QAction* menu : parts->mainMenus())
        menu->setEnabled(enabled);
}

namespace {
QString focusedBoxText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return QString();
}
}

void SelectAllOnceFocused(QWidget* box, std::function<void()> select)
{
    if (!box)
        return;
    QPointer<QWidget> guarded(box);
    QTimer::singleShot(0, box, [guarded, was = focusedBoxText(box), select = std::move(select)] {
        if (guarded && focusedBoxText(guarded) == was)
            select();
    });
}

void InstallSelectAllOnFocus(QLineEdit* box)
{
    QPointer<QLineEdit> guarded(box);
    hook(box, box, [guarded](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusIn && guarded)
            SelectAllOnceFocused(guarded, [guarded] { SelectAllText(guarded.data()); });
        return false;
    });
}

void InstallUpperCase(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { UpperCaseText(box); });
}

void InstallFilterNumeric(QLineEdit* box, int maxLength)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box, maxLength] { FilterNumericText(box, maxLength); });
}

namespace {
// The keys pressed in each watched box since it last got or lost the focus,
// seen on the application before any filter of the box can take them.
class KeyPressWatch : public QObject
{
public:
    using QObject::QObject;
    QHash<const QObject*, QSet<int>> pressed;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const auto it = pressed.find(watched);
        if (it == pressed.end())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            // A key that leaves the text as it is (an arrow, Ctrl+C) is
            // not typed, whichever key of it is released last.
            if (const auto* k = static_cast<QKeyEvent*>(e); !KeyLeavesText(k))
                it->insert(k->key());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            it->clear();
            break;
        default:
            break;
        }
        return false;
    }
};

KeyPressWatch* keyPressWatch()
{
    static QPointer<KeyPressWatch> watch;
    if (!watch)
        watch = new KeyPressWatch(qApp);
    return watch;
}
}  // namespace

void WatchKeyPresses(QObject* box)
{
    KeyPressWatch* watch = keyPressWatch();
    if (!watch->pressed.contains(box))
        QObject::connect(box, &QObject::destroyed, watch, [watch](QObject* gone) { watch->pressed.remove(gone); });
    watch->pressed.insert(box, {});
    // Installed again, it stands before every filter installed since.
    qApp->installEventFilter(watch);
}

bool KeyTypedHere(const QObject* box, const QKeyEvent* release)
{
    const auto it = keyPressWatch()->pressed.find(box);
    return it != keyPressWatch()->pressed.end() && it->remove(release->key());
}

void InstallDateBoxPickerOnly(QLineEdit* box)
{
    hook(box, box, [box](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyRelease)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->isAutoRepeat())
            return false;
        // F1 opens the picker on its release; any other key clears the box
        // only when it was typed here.
        if (k->key() != Qt::Key_F1 && !KeyTypedHere(box, k))
            return false;
        DateBoxKeyUp(box, k->key());
        return false;
    });
    WatchKeyPresses(box);
}

void InstallFormKeyPress(QWidget* window)
{
    QPointer<QWidget> guarded(window);
    hook(qApp, window, [guarded](QObject* watched, QEvent* e) {
        if (e->type() != QEvent::KeyPress || !guarded || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // Once per key: when it reaches the control that has the focus. The
        // window may be a window of its own or held in a frame of the main
        // window's MDI area.
        if ((w != guarded.data() && !guarded->isAncestorOf(w)) || w != guarded->focusWidget())
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        int code = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // A focused button takes its Enter (the program-wide keys press it).
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w))
                return false;
            code = 13;
            FormKeyPress(guarded.data(), code);
            return true;
        }
        const QString text = k->text();
        if (text.size() != 1)
            return false;
        const QChar c = text[0];
        if (c.unicode() != 27 && (c.unicode() < 32 || c.unicode() == 127))
            return false;
        code = c.unicode();
        const int typed = code;
        FormKeyPress(guarded.data(), code);
        if (!isTextBox(w) || typed == 27)
            return false;
        if (isLocked(w))
            return true;
        if (code != typed) {
            const QString upper = QString(QChar(char16_t(code)));
            if (QLineEdit* e2 = plainLineEdit(w))
                e2->insert(upper);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                p->insertPlainText(upper);
            return true;
        }
        return false;
    });
}

namespace {
bool isEnter(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The system's own message box answers clicks (and its own keys) only.
bool keepsOwnKeys(const QWidget* window) { return window && window->inherits("MBox"); }

QList<QAbstractItemView*> shownLists(const QWidget* window)
{
    QList<QAbstractItemView*> out;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        // Popups of combo boxes and completers are lists of their own windows.
        if (v->window() == window && v->isVisibleTo(const_cast<QWidget*>(window)) && v->isEnabled())
            out << v;
    }
    return out;
}

// Whether a signal of an object has a receiver (Qt keeps the question to the
// object itself; a window's own handler is what decides here).
struct SignalPeek : QObject
{
    static bool connected(const QObject* o, const QMetaMethod& signal)
    {
        return (o->*(&SignalPeek::isSignalConnected))(signal);
    }
    static int receiverCount(const QObject* o, const char* signal) { return (o->*(&SignalPeek::receivers))(signal); }
};

// A combo box takes Enter before its window can see it (it commits its text
// or leaves the key to a window's own key filter), so the rule for fields
// acts on it where it has the focus. An editable one whose editor's Enter a
// window listens to (beside the box's own connection) keeps it.
bool comboTakesEnterItself(const QComboBox* combo)
{
    if (combo->view() && combo->view()->isVisible())
        return true;
    if (const QLineEdit* editor = combo->lineEdit())
        return SignalPeek::receiverCount(editor, SIGNAL(returnPressed())) > 1;
    return false;
}

// Picks a list's current row on Enter: a window that listens to the list's
// activation has had it already (Qt activates on Enter); one that listens to
// the double click gets one. False when the list has no row or its window
// listens to neither.
bool pickCurrentRow(QAbstractItemView* view)
{
    // The list has the focus, so no cell of it is being edited.
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return false;
    auto listens = [view](const QMetaMethod& signal) { return SignalPeek::connected(view, signal); };
    bool activated = listens(QMetaMethod::fromSignal(&QAbstractItemView::activated));
    bool doubleClicked = false;
    if (qobject_cast<QTreeWidget*>(view)) {
        activated = listens(QMetaMethod::fromSignal(&QTreeWidget::itemActivated));
        doubleClicked = listens(QMetaMethod::fromSignal(&QTreeWidget::itemDoubleClicked));
    } else if (qobject_cast<QListWidget*>(view)) {
        activated = listens(QMetaMethod::fromSignal(&QListWidget::itemActivated));
        doubleClicked = listens(QMetaMethod::fromSignal(&QListWidget::itemDoubleClicked));
    } else if (qobject_cast<QTableWidget*>(view)) {
        activated = listens(QMetaMethod::fromSignal(&QTableWidget::itemActivated));
        doubleClicked = listens(QMetaMethod::fromSignal(&QTableWidget::itemDoubleClicked));
    } else {
        doubleClicked = listens(QMetaMethod::fromSignal(&QAbstractItemView::doubleClicked));
    }
    if (activated)
        return true;
    if (!doubleClicked)
        return false;
    // The item views' own double-click signals follow this one.
    Q_EMIT view->doubleClicked(current);
    return true;
}

// The cancel button of a window: "cmdCancel" in the windows that have one
// (and the preview's "cmdClose" in a modal window that is no dialog), shown
// and enabled.
QAbstractButton* cancelButton(QWidget* window, bool dialog)
{
    QStringList names{QStringLiteral("cmdCancel")};
    if (!dialog)
        names << QStringLiteral("cmdClose");
    for (const QString& n : names)
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>(n))
            if (b->window() == window && b->isVisibleTo(window) && b->isEnabled())
                return b;
    return nullptr;
}

// The window or child form a control belongs to.
QWidget* formOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p->parentWidget()))
            return p;
    return w ? w->window() : nullptr;
}

// The one button of a window that only shows (findings, a log) and ends
// with one button; none when it has more or has a field to type into.
QAbstractButton* onlyButton(QWidget* form)
{
    if (!form)
        return nullptr;
    QAbstractButton* found = nullptr;
    for (QWidget* c : form->findChildren<QWidget*>()) {
        if (formOf(c) != form || !c->isVisibleTo(form))
            continue;
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            if (found)
                return nullptr;
            found = b;
            continue;
        }
        if (!c->isEnabled())
            continue;
        if (QLineEdit* e = plainLineEdit(c); e && !e->isReadOnly())
            return nullptr;
        if (auto* p = qobject_cast<QPlainTextEdit*>(c); p && !p->isReadOnly())
            return nullptr;
        if (auto* t = qobject_cast<QTextEdit*>(c); t && !t->isReadOnly())
            return nullptr;
        if (qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QCheckBox*>(c)
            || qobject_cast<QRadioButton*>(c) || qobject_cast<QToolButton*>(c))
            return nullptr;
    }
    return found && found->isEnabled() ? found : nullptr;
}

// The menus of the main window have no underlined letters: Alt alone
// highlights the first menu and the arrows walk them, as on the platform the
// program is laid out for (Qt's own styles here leave the menu bar to the
// mouse).
class MenuKeysStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// F10 moves into a window's menu bar as Alt alone does: the bar takes the
// Alt press and release it watches for. False when the window has no menu
// bar to move to.
bool enterMenuBar(QWidget* window)
{
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible() || !bar->isEnabled() || bar->actions().isEmpty())
        return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
    return bar->activeAction() != nullptr;
}

// End (and Ctrl+End) in a list read a page at a time: the list is made to
// hold its last row first, so that the key goes to the list's end and not
// to the last row read so far. The rows between stay unread until shown.
void readListToEnd(QWidget* w)
{
    auto* view = qobject_cast<QAbstractItemView*>(w);
    auto* model = view ? qobject_cast<SqlListModel*>(view->model()) : nullptr;
    if (!model || !model->canFetchMore())
        return;
    try {
        const int rows = model->totalRows();
        if (rows > 0)
            model->fetchTo(rows - 1);
    } catch (const KavError& e) {
        // The key then goes to the last row read, as in any list.
        LogError(QStringLiteral("End in a list"), e);
    }
}

// The platform's own dialogs (input, file, message), which answer Enter
// with their default button.
bool platformDialog(const QWidget* window)
{
    return window->inherits("QInputDialog") || window->inherits("QFileDialog") || window->inherits("QMessageBox");
}

// A box that acts on Enter itself: a search or find box whose Enter runs its
// search (a returnPressed handler).
bool boxActsOnEnter(QWidget* w)
{
    QLineEdit* e = plainLineEdit(w);
    return e && SignalPeek::connected(e, QMetaMethod::fromSignal(&QLineEdit::returnPressed));
}

// A dialog with a box whose Enter means something of its own has no
// auto-default button: Qt would make the first of them the dialog's default
// and press it with the same Enter (a search that finds nothing would then
// close the dialog with the first row). A button the dialog itself names
// its default stays so; the Enter of the box never reaches it either.
void releaseAutoDefaults(QWidget* window)
{
    if (platformDialog(window))
        return;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    const bool acts = std::any_of(controls.begin(), controls.end(),
                                  [window](QWidget* c) { return c->window() == window && boxActsOnEnter(c); });
    if (!acts)
        return;
    for (QWidget* c : controls)
        if (auto* b = qobject_cast<QPushButton*>(c); b && b->window() == window && b->autoDefault() && !b->isDefault())
            b->setAutoDefault(false);
}

// Makes a list's first line current and highlighted, as a click on it
// would; false when the list has no line to highlight.
bool highlightFirstLine(QAbstractItemView* view)
{
    const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
    if (!first.isValid() || !(view->model()->flags(first) & Qt::ItemIsSelectable))
        return false;
    view->setCurrentIndex(first);
    return true;
}

// The first rows that come to an empty list holding the focus: its first
// line is highlighted once they are in, unless a line was made current
// meanwhile. The wait ends when the list loses the focus, and after the
// first rows: a list read again later keeps its own rule for its chosen
// line.
class FirstRowsWatch : public QObject
{
public:
    explicit FirstRowsWatch(QAbstractItemView* view) : QObject(view), m_view(view), m_model(view->model())
    {
        view->installEventFilter(this);
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &FirstRowsWatch::arrived);
        connect(m_model, &QAbstractItemModel::modelReset, this, &FirstRowsWatch::arrived);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            deleteLater();
        return false;
    }

private:
    void arrived()
    {
        // After the view has taken the rows in.
        QTimer::singleShot(0, this, [this] {
            const bool sameModel = m_view->model() == m_model;
            if (sameModel && m_model->rowCount(m_view->rootIndex()) == 0)
                return;
            if (sameModel && m_view->hasFocus() && !m_view->currentIndex().isValid())
                highlightFirstLine(m_view);
            deleteLater();
        });
    }

    QAbstractItemView* m_view;
    QAbstractItemModel* m_model;
};

class KeyboardRules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (keepChoiceWithCtrl(w, event))
            return true;
        if (event->type() == QEvent::Show && w->isWindow() && qobject_cast<QDialog*>(w)) {
            // Before Qt picks the dialog's default button, which follows the
            // event.
            releaseAutoDefaults(w);
            // After the dialog's own opening code has placed its focus.
            QPointer<QWidget> dialog(w);
            QTimer::singleShot(0, w, [dialog] {
                if (dialog && dialog->isVisible())
                    FocusListOfDialog(dialog.data());
            });
            return false;
        }
        // A text longer than its locked box (a stored address, an agent's
        // name filled in) is shown from its first letter, as it reads: Qt
        // puts the caret after the last one and shows the tail ("ELABUHAN
        // RAYA NO. 10, ..."). A box that takes typing keeps its caret.
        if (event->type() == QEvent::Polish) {
            if (auto* box = qobject_cast<QLineEdit*>(w); box && !shownFromStart().contains(box)) {
                shownFromStart().insert(box);
                QObject::connect(box, &QObject::destroyed, [](QObject* gone) { shownFromStart().remove(gone); });
                auto fromStart = [box] {
                    if (box->isReadOnly() && !box->hasFocus() && box->cursorPosition() != 0)
                        box->setCursorPosition(0);
                };
                // Once the text is set: Qt places its caret after the signal
                // (and moves it to the end for the same text again, which
                // changes no text).
                QObject::connect(box, &QLineEdit::cursorPositionChanged, box, fromStart, Qt::QueuedConnection);
                fromStart();
            }
        }
        if (event->type() == QEvent::ReadOnlyChange) {
            if (auto* box = qobject_cast<QLineEdit*>(w); box && box->isReadOnly() && !box->hasFocus())
                box->setCursorPosition(0);
        }
        // A list box or a date box changes its value by the wheel only while
        // it has the focus, and the wheel gives it none: a wheel that passes
        // over one while the clerk scrolls a form (the PPKB form scrolls
        // under its fixed frame) scrolls the form, and the value shown stays.
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            if (event->type() == QEvent::Polish && w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            if (event->type() == QEvent::Wheel && !w->hasFocus()) {
                // Ignored, it goes on to the widget under the list box.
                event->ignore();
                return true;
            }
        }
        // A button pressed by its key (Alt and its letter) takes the focus
        // first, as a click on it does: the field being typed in is left and
        // its leave rules run before the button's work reads it.
        if (event->type() == QEvent::Shortcut) {
            if (auto* b = qobject_cast<QAbstractButton*>(w);
                b && b->isEnabled() && b->isVisible() && (b->focusPolicy() & Qt::TabFocus) && !b->hasFocus())
                b->setFocus(Qt::ShortcutFocusReason);
            return false;
        }
        // A list the focus enters by a key (Tab, a window's opening) with no
        // current line: Qt would make its first line current without
        // highlighting it, and Enter, Delete or a button acting on the
        // current line would then take a line the list does not show
        // chosen. The first line is made current and highlighted, as a
        // click on it would.
        // A list that gets the focus before its rows are read (a window
        // that fills it as it is shown) highlights its first line when the
        // first rows come, as long as it keeps the focus with no line
        // current: else the clerk would stand in it with no line shown, and
        // Enter or a button would act on none.
        if (event->type() == QEvent::FocusIn) {
            auto* view = qobject_cast<QAbstractItemView*>(w);
            if (view && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason
                && view->selectionMode() != QAbstractItemView::NoSelection && view->model()
                && !view->currentIndex().isValid() && !highlightFirstLine(view))
                new FirstRowsWatch(view);
            return false;
        }
        if (event->type() == QEvent::FocusOut && w->property(kJumpedInto).isValid()) {
            w->setProperty(kJumpedInto, QVariant());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        QWidget* window = w->window();
        if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier
            && w == (window->focusWidget() ? window->focusWidget() : window) && enterMenuBar(window))
            return true;
        if (k->key() == Qt::Key_End && w == window->focusWidget())
            readListToEnd(w);
        // The first key in a control the focus jumped to by itself: an Enter
        // there would skip it, so it stays; any other key is typed.
        if (w->property(kJumpedInto).isValid() && w == window->focusWidget()) {
            w->setProperty(kJumpedInto, QVariant());
            if (isEnter(k))
                return true;
        }
        if (keepsOwnKeys(window))
            return false;
        // The window's focus control (the same as the application's while
        // the window is active).
        QWidget* focus = window->focusWidget();
        if (w == focus) {
            // The key's first stop: the control it was typed in.
            m_origin = w;
            m_originEvent = k;
            m_originTime = k->timestamp();
        }
        // Tab leaves a memo box as it leaves every field: a tab character
        // typed into a note would be stored with it.
        if (w == focus && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                memo->setTabChangesFocus(true);
            else if (auto* rich = qobject_cast<QTextEdit*>(w))
                rich->setTabChangesFocus(true);
            return false;
        }
        if (isEnter(k) && w == focus) {
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (comboTakesEnterItself(combo) || !EnterMovesOn(combo))
                    return false;
                if (!k->isAutoRepeat())
                    moveToNextField(combo);
                return true;
            }
            // A multi-line box that selected its text on focus is left as a
            // single-line field is; Shift+Enter reaches it as a line break.
            if (qobject_cast<QPlainTextEdit*>(w) && EnterMovesOn(w)) {
                if (!k->isAutoRepeat())
                    moveToNextField(w);
                return true;
            }
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button && (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) && button->isEnabled()) {
                if (!k->isAutoRepeat())
                    button->click();
                return true;
            }
            // A dialog's box that acts on Enter itself has had the key once
            // it reaches the dialog (see below).
            if (boxActsOnEnter(w) && qobject_cast<QDialog*>(window) && !platformDialog(window)) {
                m_actedEnters.append({k, k->timestamp()});
                while (m_actedEnters.size() > 8)
                    m_actedEnters.removeFirst();
            }
            return false;
        }
        // The Enter of a box that acted on it itself (a search, which may
        // have put the focus in its list or told that it found nothing) is
        // not passed on to the dialog: no default button presses "Ok" or
        // closes the dialog with the same key.
        if (isEnter(k) && w == window) {
            for (qsizetype i = 0; i < m_actedEnters.size(); ++i) {
                if (m_actedEnters[i].event == k && m_actedEnters[i].time == k->timestamp()) {
                    m_actedEnters.remove(i);
                    return true;
                }
            }
        }
        // From here on: keys that the focused control left to its parents.
        if (!focus || w == focus || !w->isAncestorOf(focus))
            return false;
        if (isEnter(k)) {
            // Once, where the focused control passes the key on to its parent:
            // a list picks its row, an entry field moves on to the next. A
            // control that acted on the key itself and moved the focus (a find
            // box whose Enter finds and puts the focus in the list) has had
            // it: the control now focused was not where the key was typed.
            if (focus->parentWidget() != w || k->isAutoRepeat())
                return false;
            if (k == m_originEvent && k->timestamp() == m_originTime && m_origin && m_origin != focus)
                return false;
            // A window that only shows and ends with one button answers
            // Enter with it, wherever the focus is (a list whose rows are
            // picked picks its row).
            auto pressOnlyButton = [focus] {
                QAbstractButton* only = onlyButton(formOf(focus));
                if (only)
                    only->click();
                return only != nullptr;
            };
            if (auto* view = qobject_cast<QAbstractItemView*>(focus))
                return pickCurrentRow(view) || pressOnlyButton();
            if (pressOnlyButton())
                return true;
            if (EnterMovesOn(focus)) {
                moveToNextField(focus);
                return true;
            }
            return false;
        }
        // Escape that reached the window: its cancel button takes it, so what
        // the button does on a cancel is done. Otherwise a dialog cancels
        // itself (or does what its own keys say); a window that is no
        // dialog keeps it.
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && w == window) {
            const bool dialog = qobject_cast<QDialog*>(window);
            if (!dialog && window->windowModality() == Qt::NonModal)
                return false;
            if (QAbstractButton* cancel = cancelButton(window, dialog)) {
                if (!k->isAutoRepeat())
                    cancel->click();
                return true;
            }
            return false;
        }
        return false;
    }

private:
    // A list of one choice keeps its current line highlighted. Qt takes the
    // highlight off the current line on a Ctrl+click or Ctrl+Space and leaves
    // the line current; an action on the current line (a delete that asks
    // nothing, a change) would then take a line the list does not show
    // chosen. With Ctrl held, a click or Space in such a list chooses the line
    // as it does without (a tick it toggles is toggled as without).
    static bool keepChoiceWithCtrl(QWidget* w, QEvent* event)
    {
        const QEvent::Type type = event->type();
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                           || type == QEvent::MouseButtonDblClick;
        if (!mouse && type != QEvent::KeyPress)
            return false;
        if (!(static_cast<QInputEvent*>(event)->modifiers() & Qt::ControlModifier))
            return false;
        // Clicks reach a list's viewport, keys the list itself.
        auto* view = qobject_cast<QAbstractItemView*>(mouse ? w->parentWidget() : w);
        if (!view || (mouse && view->viewport() != w) || view->selectionMode() != QAbstractItemView::SingleSelection)
            return false;
        const Qt::KeyboardModifiers plain = static_cast<QInputEvent*>(event)->modifiers() & ~Qt::ControlModifier;
        if (mouse) {
            auto* m = static_cast<QMouseEvent*>(event);
            QMouseEvent again(type, m->position(), m->scenePosition(), m->globalPosition(), m->button(), m->buttons(),
                              plain, m->pointingDevice());
            QCoreApplication::sendEvent(w, &again);
            event->setAccepted(again.isAccepted());
            return true;
        }
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() != Qt::Key_Space && k->key() != Qt::Key_Select)
            return false;
        QKeyEvent again(type, k->key(), plain, k->text(), k->isAutoRepeat(), ushort(k->count()));
        QCoreApplication::sendEvent(w, &again);
        event->setAccepted(again.isAccepted());
        return true;
    }

    QPointer<QWidget> m_origin;
    const QKeyEvent* m_originEvent = nullptr;
    quint64 m_originTime = 0;
    // Enters a dialog's box acted on, on their way to the dialog (a search's
    // own message box may take keys of its own meanwhile).
    struct ActedEnter
    {
        const QKeyEvent* event;
        quint64 time;
    };
    QList<ActedEnter> m_actedEnters;
};
}

bool EnterMovesOn(const QWidget* field)
{
    if (!field || !field->isEnabled())
        return false;
    // The platform's own dialogs (input, file, message) answer Enter with
    // their default button.
    if (platformDialog(field->window()))
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(field)) {
        // A box that acts on Enter itself (a search box) has had it.
        if (plainLineEdit(const_cast<QLineEdit*>(e)))
            return !SignalPeek::connected(e, QMetaMethod::fromSignal(&QLineEdit::returnPressed));
        return true;
    }
    if (qobject_cast<const QComboBox*>(field) || qobject_cast<const QAbstractSpinBox*>(field)
        || qobject_cast<const QCheckBox*>(field) || qobject_cast<const QRadioButton*>(field))
        return true;
    // A multi-line box takes Enter as a line break while it can be typed
    // into; a read-only one (a list of findings) is passed like any field.
    if (auto* p = qobject_cast<const QPlainTextEdit*>(field))
        return p->isReadOnly() || entersMoveOn(p);
    if (auto* t = qobject_cast<const QTextEdit*>(field))
        return t->isReadOnly();
    return false;
}

void SetEnterMovesOn(QWidget* memo)
{
    if (memo && !entersMoveOn(memo))
        new EnterMovesOnMark(memo);
}

bool IsListDialog(const QWidget* window)
{
    if (!window || !qobject_cast<const QDialog*>(window) || keepsOwnKeys(window))
        return false;
    const QList<QAbstractItemView*> lists = shownLists(window);
    if (lists.isEmpty())
        return false;
    if (dynamic_cast<const ListDialogKind*>(window))
        return true;
    if (lists.size() != 1)
        return false;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() != window || !c->isVisibleTo(const_cast<QWidget*>(window)) || !c->isEnabled())
            continue;
        if (QLineEdit* e = plainLineEdit(c); e && !e->isReadOnly())
            return false;
        if (qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QPlainTextEdit*>(c))
            return false;
    }
    return true;
}

bool FocusListOfDialog(QWidget* window)
{
    if (!IsListDialog(window))
        return false;
    QAbstractItemView* view = shownLists(window).constFirst();
    if (!view->currentIndex().isValid() && view->model()) {
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        if (first.isValid())
            view->setCurrentIndex(first);
    }
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

void LeaveFocusedField(QWidget* window)
{
    QPointer<QWidget> field = QApplication::focusWidget();
    if (!window || !field || !window->isAncestorOf(field))
        return;
    field->clearFocus();
    if (field && !QApplication::focusWidget() && field->isVisible() && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
}

void InstallKeyboardRules()
{
    if (!qApp || qApp->findChild<QObject*>(QStringLiteral("kavKeyboardRules"), Qt::FindDirectChildrenOnly))
        return;
    if (!QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation))
        QApplication::setStyle(new MenuKeysStyle(QStyleFactory::create(QApplication::style()->name())));
    auto* rules = new KeyboardRules(qApp);
    rules->setObjectName(QStringLiteral("kavKeyboardRules"));
    qApp->installEventFilter(rules);
}
