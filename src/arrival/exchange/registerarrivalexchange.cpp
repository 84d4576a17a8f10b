/*
 * Hooks the arrival handlers into the exchange, then gives the window registry a factory per
 * message window, so registering builds no window itself.
 */
#include "arrival/exchange/registerarrivalexchange.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/exchange/arrivalcomm.h"
#include "arrival/exchange/arrivalqueue.h"
#include "arrival/exchange/frmdokunq.h"
#include "arrival/exchange/frmgenjksp.h"
#include "arrival/exchange/frmgenrksp.h"
#include "arrival/exchange/responsereader.h"

void registerArrivalExchangeWindows()
{
    ArrivalComm::registerCommHandler();
    ArrivalQueue::registerQueueRecorder();
    // Hands the run ReadForRun, which applies a response file with BC 1.0 logging on and returns
    // failures as notices.
    ResponseReader::registerWithCommRun();
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::frmGenRKSP, [](QWidget* parent) { return new frmGenRKSP(parent); });
    r.registerWindow(WindowNames::frmGenJKSP, [](QWidget* parent) { return new frmGenJKSP(parent); });
    r.registerWindow(WindowNames::frmDokunq, [](QWidget* parent) { return new frmDokunq(parent); });
}
