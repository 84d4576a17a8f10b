/*
 * Gives the window registry one factory for each arrival list window, stored under that window's
 * name. No window is built here: each is created when its factory is called, with the parent
 * passed in then.
 */
#include "arrival/lists/registerlists.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/frmgetrksp.h"
#include "arrival/lists/frmlistjksp.h"
#include "arrival/lists/frmlistpkk.h"
#include "arrival/lists/frmpindahbc10.h"
#include "arrival/lists/frmpkkstatus.h"

void registerArrivalListWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // The lambdas capture nothing, so they stay valid after this function has returned.
    r.registerWindow(WindowNames::frmListPKK, [](QWidget* parent) { return new frmListPKK(parent); });
    r.registerWindow(WindowNames::frmListJKSP, [](QWidget* parent) { return new frmListJKSP(parent); });
    r.registerWindow(WindowNames::frmGetBC10, [](QWidget* parent) { return new frmGetBC10(parent); });
    r.registerWindow(WindowNames::frmGetRKSP, [](QWidget* parent) { return new frmGetRKSP(parent); });
    r.registerWindow(WindowNames::frmPKKStatus, [](QWidget* parent) { return new frmPKKStatus(parent); });
    r.registerWindow(WindowNames::frmPindahBC10, [](QWidget* parent) { return new frmPindahBC10(parent); });
}
