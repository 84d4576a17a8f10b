/*
 * Registers the entry and update windows by name in the shared registry; each is created when its
 * function is called.
 */
#include "arrival/registerrksp.h"

#include "app/windowregistry.h"
#include "arrival/frmrksp.h"
#include "arrival/frmupdate.h"

void registerArrivalRkspWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmRKSP"), [](QWidget* parent) { return new frmRKSP(parent); });
    r.registerWindow(QStringLiteral("frmUpdate"), [](QWidget* parent) { return new frmUpdate(parent); });
}
