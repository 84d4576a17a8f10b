#include "common/dialogs/mboxanswer.h"

#include "common/dialogs/dialogseam.h"

int AskMBox(const QString& prompt, int style, int buttons, int icon, const QString& title, int enterButton)
{
    ShowMBox(prompt, style, buttons, icon, title, enterButton);
    // The box leaves its answer in the one place it keeps it.
    return intMBoxButton;
}
