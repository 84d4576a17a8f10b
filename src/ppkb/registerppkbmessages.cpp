/*
 * Enters five window names in the window registry, each with a factory that builds its window
 * under the parent it is handed; no window is built here.
 */
#include "ppkb/registerppkbmessages.h"

#include "app/windowregistry.h"
#include "ppkb/frmgenedippkb.h"
#include "ppkb/frmlihattransferppkb.h"
#include "ppkb/frmppkbstatus.h"
#include "ppkb/frmppkbunq.h"
#include "ppkb/frmtrans2diskppkb.h"

void registerPpkbMessageWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // The lambdas capture nothing, so they stay valid after this function and its local r are
    // gone.
    r.registerWindow(QStringLiteral("frmGenEdiPPKB"), [](QWidget* parent) { return new frmGenEdiPPKB(parent); });
    r.registerWindow(QStringLiteral("frmPPKBunq"), [](QWidget* parent) { return new frmPPKBunq(parent); });
    r.registerWindow(QStringLiteral("frmPPKBStatus"), [](QWidget* parent) { return new frmPPKBStatus(parent); });
    r.registerWindow(QStringLiteral("frmTrans2DiskPPKB"), [](QWidget* parent) { return new frmTrans2DiskPPKB(parent); });
    r.registerWindow(QStringLiteral("frmLihatTransferPPKB"),
                     [](QWidget* parent) { return new frmLihatTransferPPKB(parent); });
}
