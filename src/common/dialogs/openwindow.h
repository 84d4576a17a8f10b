#pragma once
#include <QList>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The open windows: the top-level windows, then the windows owned by them
// and the contents of MDI sub-windows.
QList<QWidget*> OpenWindows();

// The first open window of a type: a window class, or an interface a window
// implements (the window is told by its type, so that a renamed class fails
// to compile); null when none is open.
template <class W>
W* FindOpenWindow()
{
    for (QWidget* w : OpenWindows())
        if (auto* found = dynamic_cast<W*>(w))
            return found;
    return nullptr;
}

// --- Child windows of the main window
//
// The main window's client area is an MDI area: the entry, list and
// code-table windows that belong to the main window live in it as
// sub-windows, so a click on the main window's menus or toolbars never hides
// them behind it. Dialogs, tool windows (the progress panel) and frameless
// panels stay windows of their own, and so does every window when there is
// no main window (or it has no MDI area), as in the tests that open a window
// on its own.

// The MDI area of the main window, or null.
QMdiArea* ChildFormArea();
// The sub-window frame a window lives in, or null when it is a window of its own.
QMdiSubWindow* ChildFormFrame(const QWidget* window);
// Puts a window that belongs to the main window (the main window or one of
// its windows is its parent) into the MDI area, in a frame sized to hold it.
// Returns the frame, or null when the window stays as it is (no MDI area, a
// dialog, a tool window, or a window that belongs to no main window). A
// window already in a frame gets that frame.
QMdiSubWindow* AdoptChildForm(QWidget* window);
// Shows a window (in its frame when it has one), brings it to the front and
// makes it the active window, or the active child window of the main window.
void ShowAndActivate(QWidget* window);
// Disables a window while a child window it opened is open: a disabled
// window that comes to the front (a click, Ctrl+Tab) hands the front to that
// child, or, when the child was the window left, to the next window that
// takes the keyboard. GiveBackOpener ends the hold. Several children can
// hold one opener at once.
void HoldOpener(QWidget* opener, QWidget* child);
// Whether a window is open on screen: shown, or in a frame of the main
// window's area that is minimised (Qt hides the window inside a minimised
// frame, but it is open and keeps what it holds).
bool IsOpenWindow(const QWidget* window);
// The open child window that keeps the opener disabled; null when none does.
QWidget* HoldingChild(const QWidget* opener);
// Ends the hold of a child window (the one closing) on its opener; when no
// other child still holds it, enables the opener again and, once the child
// has closed, brings it back to the front: the child area would otherwise
// activate whichever window was active before it (a disabled window cannot
// be activated). A hidden opener stays hidden.
void GiveBackOpener(QWidget* opener, const QWidget* child);
