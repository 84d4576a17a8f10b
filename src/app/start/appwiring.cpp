/*
 * Connects windows and shared services at startup, before windows are opened by name or reports
 * formatted. install() first sets up the file-trouble notice, then fills the WindowRegistry: three
 * windows directly, the rest through one function per module. Last, it hands the date picker and
 * the report formatter to the code that calls them back.
 */
#include "app/start/appwiring.h"

#include "app/start/frmuser.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/exchange/registerarrivalexchange.h"
#include "arrival/jksp/registerjksp.h"
#include "arrival/lists/registerlists.h"
#include "arrival/print/registerprint.h"
#include "arrival/rksp/registerrksp.h"
#include "bayplan/windows/registerbayplan.h"
#include "common/windows/frmgetdate.h"
#include "common/windows/frmsetadv.h"
#include "common/windows/frmsetting.h"
#include "common/dialogs/filetroublenotice.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"
#include "edi/comm/registeredi.h"
#include "gateway/registergateway.h"
#include "invoices/nota/registerinvoices.h"
#include "manifest/entry/registermanifest.h"
#include "ppkb/entry/registerppkb.h"
#include "ppkb/message/registerppkbmessages.h"
#include "reference/ui/registerreference.h"
#include "transfer/backupwindows/registertransfer.h"
#include "reports/reportformat.h"

void AppWiring::install()
{
    // The flag is set before the work starts, so a repeated call, even one made during
    // registration, returns at once.
    static bool done = false;
    if (done)
        return;
    done = true;

    // A database file's trouble met while a window reads is told as a save tells it.
    FileTroubleNotice::install();
    WindowRegistry& reg = WindowRegistry::instance();
    // The registry receives a function, not a window: each frmSetting is built when that function
    // is called, with the parent given then.
    reg.registerWindow(WindowNames::frmSetting, [](QWidget* parent) { return new frmSetting(parent); });
    reg.registerWindow(WindowNames::frmSetAdv, [](QWidget* parent) { return new frmSetAdv(parent); });
    reg.registerWindow(WindowNames::frmUser, [](QWidget* parent) { return new frmUser(parent); });
    registerReferenceWindows();
    registerArrivalRkspWindows();
    registerArrivalJkspWindows();
    registerArrivalListWindows();
    registerArrivalPrintWindows();
    registerArrivalExchangeWindows();
    registerEdiWindows();
    registerManifestWindows();
    registerInvoiceWindows();
    registerBayplanWindows();
    registerPpkbWindows();
    registerPpkbMessageWindows();
    registerTransferWindows();
    registerGatewayWindows();

    // The text now in the box is passed on to the date window; the null first argument means no
    // parent or other object is supplied.
    SetBoxDatePicker([](const QString& shown) { return frmGetDate::GetDate(nullptr, shown); });
    ReportFormat::setFormatter(&ReportFieldText);
}
