#pragma once
#include <QString>

class QWidget;

// Installs the real dialog backend of the program: the system's own message
// box (MBox), the platform message box, the long-text window, file and folder
// dialogs and the input box, each owned by and centred over the window that
// asks. Without it every question gets its default answer. It also loads the
// program's translation of the Qt texts the user sees, the program-wide keys
// (InstallKeyboardRules) and the Indonesian month and day names of calendars
// and date boxes (InstallIndonesianDateNames), once at start-up.
namespace GuiBackend {
void install();
// The program's dialog font, Liberation Sans 8.25 (the metric twin of the
// "MS Sans Serif" the windows are laid out for, also standing in for that
// name): the windows place their controls in fixed positions, and only in
// this font do their captions fit them whatever the desktop uses.
void installProgramFont();
// Loads the Indonesian translation of Qt's own texts (buttons, file, print
// and preview dialogs, context menus) shipped with the program; false when
// it cannot be read.
bool installTranslations();
// The window a box or dialog belongs to: the modal window in front, else the
// child window of the main window being worked in, else the active window.
QWidget* openingWindow();
// The width a window needs for its whole title in the title bar, its icon
// and buttons beside it; the message and input boxes are at least this wide.
int titleBarWidth(const QString& title);
// The file filter as the callers write it ("Text (*.txt)|*.txt|All (*.*)|*.*") in Qt's form.
QString qtFileFilter(const QString& filter);
}
