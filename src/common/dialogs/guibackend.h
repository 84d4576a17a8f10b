#pragma once
#include <QString>

class QWidget;

// Installs the real dialog backend of the program: the system's own message
// box (MBox), the platform message box, the long-text window, file and folder
// dialogs and the input box, each owned by and centred over the window that
// asks. Without it every question gets its default answer. It also loads the
// program's translation of the Qt texts the user sees and the program-wide
// keys (InstallKeyboardRules), once at start-up.
namespace GuiBackend {
void install();
// Loads the Indonesian translation of Qt's own texts (buttons, file, print
// and preview dialogs, context menus) shipped with the program; false when
// it cannot be read.
bool installTranslations();
// The window a box or dialog belongs to: the modal window in front, else the
// child window of the main window being worked in, else the active window.
QWidget* openingWindow();
// The file filter as the callers write it ("Text (*.txt)|*.txt|All (*.*)|*.*") in Qt's form.
QString qtFileFilter(const QString& filter);
}
