/*
 * Hooks the PPKB message code into the program: it installs the communication and queue handlers,
 * then gives the shared window registry one factory per window, keyed by its WindowNames constant.
 */
#include "ppkb/message/registerppkbmessages.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "ppkb/message/frmgenedippkb.h"
#include "ppkb/message/frmlihattransferppkb.h"
#include "ppkb/message/frmppkbstatus.h"
#include "ppkb/message/frmppkbunq.h"
#include "ppkb/message/frmtrans2diskppkb.h"
#include "ppkb/message/ppkbcomm.h"
#include "ppkb/message/ppkbqueue.h"

void registerPpkbMessageWindows()
{
    PpkbComm::registerCommHandler();
    // Without this the queue journal has no way to record a BERMAN answer that a killed run left
    // behind.
    PpkbQueue::registerQueueRecorder();
    WindowRegistry& r = WindowRegistry::instance();
    // No window is built here: each lambda creates a new one, under the parent it is handed, every
    // time it is called.
    r.registerWindow(WindowNames::frmGenEdiPPKB, [](QWidget* parent) { return new frmGenEdiPPKB(parent); });
    r.registerWindow(WindowNames::frmPPKBunq, [](QWidget* parent) { return new frmPPKBunq(parent); });
    r.registerWindow(WindowNames::frmPPKBStatus, [](QWidget* parent) { return new frmPPKBStatus(parent); });
    r.registerWindow(WindowNames::frmTrans2DiskPPKB, [](QWidget* parent) { return new frmTrans2DiskPPKB(parent); });
    r.registerWindow(WindowNames::frmLihatTransferPPKB,
                     [](QWidget* parent) { return new frmLihatTransferPPKB(parent); });
}
