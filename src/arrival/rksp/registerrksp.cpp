/*
 * Ties each window name to a factory that builds a new window under the parent widget given when
 * the factory is called.
 */
#include "arrival/rksp/registerrksp.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/frmupdate.h"

void registerArrivalRkspWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::frmRKSP, [](QWidget* parent) { return new frmRKSP(parent); });
    r.registerWindow(WindowNames::frmUpdate, [](QWidget* parent) { return new frmUpdate(parent); });
}
