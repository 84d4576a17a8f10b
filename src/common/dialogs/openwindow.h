#pragma once
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The open instance of a window by its name (objectName or class name), for
// the few services that write into another window's boxes; null when none is
// open. Looks at the top-level windows, the windows owned by them and the
// contents of MDI sub-windows.
QWidget* FindOpenWindow(const QString& name);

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
// Enables again the window a child window kept disabled while it was open,
// and, once the child has closed, brings it back to the front: the child
// area would otherwise activate whichever window was active before it
// (a disabled window cannot be activated). A hidden opener stays hidden.
void GiveBackOpener(QWidget* opener);
