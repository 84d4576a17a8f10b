#pragma once
#include <QString>

// Installs the real dialog backend of the program: the system's own message
// box (MBox), the platform message box, the long-text window, file and folder
// dialogs and the input box. Without it every question gets its default answer.
namespace GuiBackend {
void install();
// The file filter of the design ("Text (*.txt)|*.txt|All (*.*)|*.*") in Qt's form.
QString qtFileFilter(const QString& filter);
}
