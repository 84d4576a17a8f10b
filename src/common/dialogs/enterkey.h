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

// A multi-line box that selects its whole text when the focus enters it is
// left on Enter like a single-line field: Enter typed as a line break would
// replace the selected text (a name or a remark passed by a keyboard clerk).
// Shift+Enter, the key Qt's own text box takes as a line break, still types
// one there.
void SetEnterMovesOn(QWidget* memo);
