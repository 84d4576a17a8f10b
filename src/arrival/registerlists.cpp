/*
 * Puts the arrival list and transfer windows into the one shared registry, each under a text name
 * with a function that creates it. Nothing is built here: a window comes into being when its
 * function is called with a parent.
 */
#include "arrival/registerlists.h"

#include "app/windowregistry.h"
#include "arrival/frmgetbc10.h"
#include "arrival/frmgetrksp.h"
#include "arrival/frmlistjksp.h"
#include "arrival/frmlistpkk.h"
#include "arrival/frmpindahbc10.h"
#include "arrival/frmpkkstatus.h"

void registerArrivalListWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // The name is the key a caller passes to the registry, so renaming it here alone breaks that
    // lookup.
    r.registerWindow(QStringLiteral("frmListPKK"), [](QWidget* parent) { return new frmListPKK(parent); });
    r.registerWindow(QStringLiteral("frmListJKSP"), [](QWidget* parent) { return new frmListJKSP(parent); });
    r.registerWindow(QStringLiteral("frmGetBC10"), [](QWidget* parent) { return new frmGetBC10(parent); });
    r.registerWindow(QStringLiteral("frmGetRKSP"), [](QWidget* parent) { return new frmGetRKSP(parent); });
    r.registerWindow(QStringLiteral("frmPKKStatus"), [](QWidget* parent) { return new frmPKKStatus(parent); });
    r.registerWindow(QStringLiteral("frmPindahBC10"), [](QWidget* parent) { return new frmPindahBC10(parent); });
}
