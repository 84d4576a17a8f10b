#pragma once

class QWidget;

// The Enter rule the program-wide keys (InstallKeyboardRules) give every
// window: whether Enter in a focused field that passed the key on moves the
// focus to the next field in tab order and selects its text. Single-line
// boxes, combo and spin boxes, check and option boxes and read-only
// multi-line boxes do; a multi-line box being typed into does not (Enter is
// its line break), nor a box that acts on Enter itself (a search box with a
// returnPressed handler), nor a field of the platform's own input, file and
// message dialogs, which answer Enter with their default button. A focused
// button is pressed and a list picks its row, as those rules say.
bool EnterMovesOn(const QWidget* field);
