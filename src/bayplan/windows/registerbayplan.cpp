/*
 * Connects the bay plan part to the rest of the program. One call hands the queue's communication
 * handler and recorder over for registration and gives the window registry a factory for each
 * window, stored under a name from WindowNames.
 */
#include "bayplan/windows/registerbayplan.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "bayplan/record/bayplanqueue.h"
#include "bayplan/windows/frmbkrbayplan.h"
#include "bayplan/windows/frmgenbayplanbkr.h"
#include "bayplan/windows/frmlihattransferbayplanbkr.h"
#include "bayplan/windows/frmprintbayplanbkr.h"
#include "bayplan/windows/frmstatusbayplanbkr.h"
#include "bayplan/windows/frmtrans2diskbayplanbkr.h"
#include "bayplan/windows/frmunqbayplanbkr.h"

void registerBayplanWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    BayplanQueue::registerCommHandler();
    BayplanQueue::registerQueueRecorder();
    // Registering creates no window: each lambda builds one only when it is called, with the
    // parent given then. A new bay plan window needs its own entry here to be found by its name.
    r.registerWindow(WindowNames::frmBkrBayplan, [](QWidget* parent) { return new frmBkrBayplan(parent); });
    r.registerWindow(WindowNames::frmGenBayplanBkr, [](QWidget* parent) { return new frmGenBayplanBkr(parent); });
    r.registerWindow(WindowNames::frmUnqBayplanBkr, [](QWidget* parent) { return new frmUnqBayplanBkr(parent); });
    r.registerWindow(WindowNames::frmPrintBayplanBkr, [](QWidget* parent) { return new frmPrintBayplanBkr(parent); });
    r.registerWindow(WindowNames::frmTrans2DiskBayplanBkr,
                     [](QWidget* parent) { return new frmTrans2DiskBayplanBkr(parent); });
    r.registerWindow(WindowNames::frmLihatTransferBayplanBkr,
                     [](QWidget* parent) { return new frmLihatTransferBayplanBkr(parent); });
    r.registerWindow(WindowNames::frmStatusBayplanBkr,
                     [](QWidget* parent) { return new frmStatusBayplanBkr(parent); });
}
