/*
 * Connects the program's windows and shared helpers once at startup. install() puts two settings
 * windows into the WindowRegistry itself and lets one function per module do its own registering.
 * It then hands over two callbacks, the date picker and the report formatter, so the code that
 * uses them need not include those windows.
 */
#include "app/appwiring.h"

#include "app/windowregistry.h"
#include "arrival/jksp/registerjksp.h"
#include "arrival/lists/registerlists.h"
#include "arrival/print/registerprint.h"
#include "arrival/rksp/registerrksp.h"
#include "bayplan/registerbayplan.h"
#include "common/frmgetdate.h"
#include "common/frmsetadv.h"
#include "common/frmsetting.h"
#include "common/inputbehaviour.h"
#include "common/vbformat.h"
#include "edi/registeredi.h"
#include "gateway/registergateway.h"
#include "invoices/registerinvoices.h"
#include "manifest/entry/registermanifest.h"
#include "ppkb/registerppkb.h"
#include "reference/registerreference.h"
#include "transfer/registertransfer.h"
#include "reports/reportformat.h"

void AppWiring::install()
{
    // The static flag lasts as long as the process, so a second call returns without registering
    // again.
    static bool done = false;
    if (done)
        return;
    done = true;

    WindowRegistry& reg = WindowRegistry::instance();
    reg.registerWindow(QStringLiteral("frmSetting"), [](QWidget* parent) { return new frmSetting(parent); });
    reg.registerWindow(QStringLiteral("frmSetAdv"), [](QWidget* parent) { return new frmSetAdv(parent); });
    registerReferenceWindows();
    registerArrivalRkspWindows();
    registerArrivalJkspWindows();
    registerArrivalListWindows();
    registerArrivalPrintWindows();
    registerEdiWindows();
    registerManifestWindows();
    registerInvoiceWindows();
    registerBayplanWindows();
    registerPpkbWindows();
    registerTransferWindows();
    registerGatewayWindows();

    SetDatePicker([] { return frmGetDate::GetDate(); });
    // An empty picture bypasses Format: null becomes empty text, other values their plain text.
    ReportFormat::setFormatter([](const QVariant& value, const QString& picture) {
        return picture.isEmpty() ? (value.isNull() ? QString() : value.toString()) : Format(value, picture);
    });
}
