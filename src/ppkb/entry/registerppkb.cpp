/*
 * Hands the window registry a factory, so registering creates no window until that factory is
 * called.
 */
#include "ppkb/entry/registerppkb.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "ppkb/entry/frmppkbd.h"

void registerPpkbWindows()
{
    WindowRegistry::instance().registerWindow(WindowNames::frmPPKBD,
                                              [](QWidget* parent) { return new frmPPKBD(parent); });
}
