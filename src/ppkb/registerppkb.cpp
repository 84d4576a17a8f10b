/*
 * Ties the name frmPPKBD to a factory that builds the window when called.
 */
#include "ppkb/registerppkb.h"

#include "app/windowregistry.h"
#include "ppkb/frmppkbd.h"

void registerPpkbWindows()
{
    WindowRegistry::instance().registerWindow(QStringLiteral("frmPPKBD"),
                                              [](QWidget* parent) { return new frmPPKBD(parent); });
}
