/*
 * Gives the window registry a factory for each communication window; the form is built when its
 * factory runs, under the parent passed then.
 */
#include "edi/comm/registeredi.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "edi/comm/frmkom.h"
#include "edi/comm/frmlogkom.h"

void registerEdiWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::frmKom, [](QWidget* parent) { return new frmKom(parent); });
    r.registerWindow(WindowNames::frmLogKom, [](QWidget* parent) { return new frmLogKom(parent); });
}
