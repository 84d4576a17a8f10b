#pragma once
#include <QString>

// The system's own message box asked as a question (ShowMBox's styles,
// button sets and pictures): returns the index of the button pressed, so
// that the caller reads its answer from the call (MBoxDefault names the
// first three buttons).
int AskMBox(const QString& prompt, int style, int buttons, int icon, const QString& title, int enterButton);
