/*
 * Gives the window registry, under each arrival print window's name, a function that creates a new
 * window with the given parent, so registering builds no window by itself.
 */
#include "arrival/print/registerprint.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/print/frmbc10.h"
#include "arrival/print/frmprintjksp.h"
#include "arrival/print/frmprintrksp.h"

void registerArrivalPrintWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::frmPrintRKSP, [](QWidget* parent) { return new frmPrintRKSP(parent); });
    r.registerWindow(WindowNames::frmPrintJKSP, [](QWidget* parent) { return new frmPrintJKSP(parent); });
    r.registerWindow(WindowNames::frmBC10, [](QWidget* parent) { return new frmBC10(parent); });
}
