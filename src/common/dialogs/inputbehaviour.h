#pragma once
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMdiArea;
class QObject;
class QWidget;

// What placing windows and the modal rules need of the main window, which
// implements it: its parts are reached through these members, never looked
// up by their names, so a rename fails to compile.
class MainWindowParts
{
public:
    virtual ~MainWindowParts() = default;

    // The main-window part of a window; null for another window.
    static MainWindowParts* of(QObject* window);

    // The MDI area whose sub-windows are the child windows; null when the
    // main window has none.
    virtual QMdiArea* childFormArea() const = 0;
    // The client area below the menus and toolbars, where the child windows
    // lie: the MDI area.
    virtual QWidget* clientArea() const;
    // The first toolbar ("Toolbar1"), whose height some placements add.
    virtual QWidget* mainToolbar() const { return nullptr; }
    // The top-level menus of the menu bar (their menu actions).
    virtual QList<QAction*> mainMenus() const { return {}; }
};

// The input behaviour every entry window gives its text boxes, and the
// placement of windows. None of it keeps state: each call acts on the box or
// window it is given. A "locked" box is a read-only QLineEdit.

// --- Window placement (moves a window without resizing it, before it is shown)

// The main window, or null while there is none. The main window is set as it
// is made (the window registry's setMainWindow sets it here, so the layers
// below the shell reach the same one) and is forgotten when it goes.
QWidget* MainWindowWidget();
void SetMainWindowWidget(QWidget* main);
// Its parts, or null while there is no main window or it offers none.
MainWindowParts* MainWindowPartsOf();
// Where a window goes across the main window, in the units given: left =
// (main width - width) / 2, top = (main height - height) / 4 - 450 twips.
// Nothing is clamped: a window taller than the main window gets a negative top.
QPointF ChildFormOriginTwips(double mainWidth, double mainHeight, double width, double height);
// Centres a window across the main window, its top at a quarter of the free
// height less 450 twips. A window of the main window is first put into its
// MDI area (AdoptChildForm) and its frame is placed there, never above or
// left of the area's corner; dialogs and windows of their own are placed on
// the screen below the main window's bars.
void PlaceChildForm(QWidget* window);
// Centred on the screen, its top 200 twips below the main window's top.
void CenterFormTop(QWidget* window);
// Centred on the screen, its top 700 twips plus the height of Toolbar1.
void CenterFormBelowToolbar(QWidget* window);

// --- Text boxes

// Selects the whole text, unless the box is locked.
void SelectAllText(QLineEdit* box);
// Upper-cases the text keeping the caret, unless the box is locked.
void UpperCaseText(QLineEdit* box);
// Upper-cases (when asked) and cuts the text to maxLength; locked boxes too.
void LimitTextInput(QLineEdit* box, bool upperCase, int maxLength);
// Keeps digits, '.' and ',' only, cut to maxLength; the caret stays where it was.
void FilterNumericText(QLineEdit* box, int maxLength);
// Keeps digits and '-' only, cut to 10 characters.
void FilterDigitDashText(QLineEdit* box);
// Whether a key leaves a box's text as it is: Tab, Enter and Escape (the
// keys that bring the focus in or move it on, and the release of the one
// that closed a picker), modifier keys alone, the keys that move the caret
// or the selection (arrows, Home, End, the page keys), the lock keys and the
// function keys but F1. With the event, copying the text and selecting all
// of it too. A box filled from its picker only keeps its value on these
// keys: the clerk reads or copies it, and nothing is typed.
bool KeyLeavesText(int key);
bool KeyLeavesText(const QKeyEvent* key);
// A box filled from the date picker only: F1 (Qt::Key_F1) sets the picker's
// date (a picker closed without one leaves the box as it was), any other
// released key clears it, but for the keys that leave its text as it is
// (KeyLeavesText), which keep it. A locked box is left alone.
void DateBoxKeyUp(QLineEdit* box, int key);
// Whether a released key was typed in the box: its press reached the box,
// which has kept the focus since, and could change its text (a key that
// leaves the text as it is, KeyLeavesText, is never counted). A key's
// release reaches the control that has the focus when it comes, which need
// not be where it was pressed: the Tab that moved the focus in, or the
// letter of a picker's "&Pilih" chosen by Alt and that letter, released once
// the picker has closed and the focus is back in the box. WatchKeyPresses starts noting the box's presses; call
// it after the box's other key filters are installed, so it sees a press
// before one of them takes it.
void WatchKeyPresses(QObject* box);
bool KeyTypedHere(const QObject* box, const QKeyEvent* release);
// The date picker DateBoxKeyUp opens (set by the window that provides it):
// given the box's text, on whose date it opens when it holds one, it returns
// the chosen date text, empty when none was chosen.
void SetBoxDatePicker(std::function<QString(const QString& shown)> picker);
// A picker that opens on a day of its own, whatever the box holds.
void SetDatePicker(std::function<QString()> picker);

// A button beside a box that opens the box's picker (a date box's "..."):
// Tab and a click reach it, and Enter on it opens the picker, but Enter
// moving on from the box passes over it to the next field, so a date typed
// and Enter never lands on the picker (whose next Enter would write its own
// day over the typed one).
void PassOverOnEnter(QWidget* button);
// Whether Enter moving on from a field passes over the control.
bool PassedOverOnEnter(const QWidget* control);

// Selects the whole text of a box that has just taken the focus, once the
// click that brought it has placed the caret (select does it): only while the
// box still holds the text it held then. Keys typed ahead of a busy screen
// reach the box before a selection put off to then, and are kept, never
// selected and typed over by the next key. (A line edit, a plain or a rich
// text box.)
void SelectAllOnceFocused(QWidget* box, std::function<void()> select);

// A box that moves the focus on by itself (it is full): the next control
// takes the focus, and an Enter there before anything else is typed in it
// stays, so an automatic jump and an Enter never skip a box together.
// (Needs the program-wide keys.)
void FocusByJump(QWidget* next);

// --- Window-wide

// The key preview of the entry windows, for one typed character code (in and
// out): Enter (13) moves the focus to the next control in tab order and
// selects its text; any other character aimed at a text box is upper-cased,
// and one typed into a locked box (other than Escape, 27) draws a warning.
void FormKeyPress(QWidget* window, int& keyAscii);
// The text of the locked-box warning.
QString LockedBoxWarning();
// Hourglass (true) or the default pointer (false) for a window.
void SetBusyCursor(bool busy, QWidget* window);
// Enables or disables the top-level menus of the main window.
void EnableMainMenus(bool enabled);

// --- Program-wide keys (installed once at start-up, for every window)

// Enter (or the keypad's Enter) on a focused push or tool button presses it.
// Enter in a dialog's box that acts on it itself (a search box) does that
// only: no button of the dialog is pressed by it as well, and such a dialog
// has no auto-default button.
// Enter in a list that leaves the key to its window picks the current row as
// a double click does. Escape that no control of a dialog takes presses its
// cancel button ("cmdCancel"; in a modal window that is no dialog also
// "cmdClose"); a dialog without one cancels itself as Qt's dialogs do, or as
// its own keys say.
// Tab (and Shift+Tab) in a memo box moves the focus on, as in every field;
// no tab character is typed into it.
// A list dialog (IsListDialog) opens with the focus in its list, on its
// current row or else on the first. The system's own message box keeps its
// own keys.
// Alt alone, or F10, moves into the main window's menu bar (its first menu
// highlighted; the arrows, Enter and Escape work the menus).
// A list box or a date box takes the mouse wheel only while it has the focus,
// and the wheel gives it none; a wheel over another goes on to the form under
// it.
// In a list of one choice a click or Space with Ctrl held chooses the line as
// without: the current line never loses its highlight, so an action on the
// current line takes the line the list shows chosen.
void InstallKeyboardRules();

// Leaves the field holding the focus in `window` as a click elsewhere would:
// its leave rules run (a number zero-filled, a code's name looked up) before
// a command that takes no focus of its own (a toolbar button) reads it. The
// focus then comes back to the field, unless a rule has moved it.
void LeaveFocusedField(QWidget* window);
// A dialog that is a list to pick from: one of the list dialogs
// (ListDialogKind: the F1 lists and the find list, whose find box is for
// later), or a dialog whose only input is a single list. Dialogs that are
// typed into first (a search box of their own) keep their focus.
bool IsListDialog(const QWidget* window);
// The kind of a dialog that is a list to pick from, whatever else it holds
// and whatever its title says: the dialog derives from it.
class ListDialogKind
{
public:
    virtual ~ListDialogKind() = default;
};
// Puts the focus of a list dialog in its list (see InstallKeyboardRules);
// false when the window is no list dialog.
bool FocusListOfDialog(QWidget* window);

// --- Wiring: connect a box's events to the procedures above

void InstallSelectAllOnFocus(QLineEdit* box);
void InstallUpperCase(QLineEdit* box);
void InstallFilterNumeric(QLineEdit* box, int maxLength);
// DateBoxKeyUp on F1 and on the keys typed in the box (KeyTypedHere).
void InstallDateBoxPickerOnly(QLineEdit* box);
// Sees every key typed into the window's controls before they do and runs
// FormKeyPress on it.
void InstallFormKeyPress(QWidget* window);
