/*
 * Connects the manifest response reader and the message windows to the rest of the program. It has
 * to run before a communication run should read responses or one of these windows is opened by
 * name.
 */
#include "manifest/manifestresponseregister.h"

#include "app/windowregistry.h"
#include "edi/commrun.h"
#include "manifest/frmflatmanf.h"
#include "manifest/frmflatmanfperubahan.h"
#include "manifest/frmresumum.h"
#include "manifest/frmshowrespon.h"
#include "manifest/frmstatusdokumen.h"
#include "manifest/resmanifreader.h"

void registerManifestResponses()
{
    CommRun::setManifestResponseReader(&ResManifReader::ReadForRun);
    WindowRegistry& r = WindowRegistry::instance();
    // The lambda creates the window only when it is called, with the parent given then; the name
    // is the lookup key.
    r.registerWindow(QStringLiteral("FrmStatusDokumen"), [](QWidget* parent) { return new FrmStatusDokumen(parent); });
    r.registerWindow(QStringLiteral("FrmShowRespon"), [](QWidget* parent) { return new FrmShowRespon(parent); });
    r.registerWindow(QStringLiteral("FrmFlatmanf"), [](QWidget* parent) { return new FrmFlatmanf(parent); });
    r.registerWindow(QStringLiteral("FrmFlatmanfPerubahan"),
                     [](QWidget* parent) { return new FrmFlatmanfPerubahan(parent); });
    r.registerWindow(QStringLiteral("frmResUmum"), [](QWidget* parent) { return new frmResUmum(parent); });
}
