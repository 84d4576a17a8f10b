#pragma once

class QAbstractButton;
class QWidget;

// Makes `button` the window's cancel button: Escape that no control of the
// window takes presses it (when it is enabled), whether the window is shown
// as a dialog or as a child window of the main window.
void InstallCancelButton(QWidget* window, QAbstractButton* button);

// A column-caption box above a list never keeps the focus: a click into it
// puts the focus into its list.
void PassFocusToList(QWidget* captionBox, QWidget* list);
