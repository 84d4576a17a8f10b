#pragma once
#include <QString>

class QWidget;

// The open instance of a window by its name (objectName or class name), for
// the few services that write into another window's boxes; null when none is
// open. Looks at the top-level windows, the windows owned by them and the
// contents of MDI sub-windows.
QWidget* FindOpenWindow(const QString& name);
