#include "ppkb/entry/registerppkb.h"

#include "shell/windowregistry.h"
#include "ppkb/entry/frmppkbd.h"

void registerPpkbWindows()
{
    WindowRegistry::instance().registerWindow(QStringLiteral("frmPPKBD"),
                                              [](QWidget* parent) { return new frmPPKBD(parent); });
}
