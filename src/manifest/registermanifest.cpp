/*
 * Makes the manifest windows available by name. Each window class is entered in the shared
 * WindowRegistry under a text key, with a small function that constructs it when called, so
 * registering creates no window. The communication handler is registered first, and the response
 * and check registrations are left to their own functions at the end.
 */
#include "manifest/registermanifest.h"

#include "app/windowregistry.h"
#include "manifest/frmcetakmanifes.h"
#include "manifest/frmcetaksspcp.h"
#include "manifest/frmdepan.h"
#include "manifest/frmdepanbgt.h"
#include "manifest/frmmanifescetak.h"
#include "manifest/frmlistmanif.h"
#include "manifest/frmlistmanifdtl.h"
#include "manifest/frmmanifest_konsol.h"
#include "manifest/frmmanifest.h"
#include "manifest/frmmanifestpecah.h"
#include "manifest/manifestcomm.h"
#include "manifest/manifestresponseregister.h"
#include "manifest/registermanifestcheck.h"

void registerManifestWindows()
{
    ManifestComm::registerCommHandler();
    // The compiler does not check the key: it has to match the text a caller asks the registry
    // for. Each key here repeats its class name, capitals included. The new window belongs to the
    // parent passed in; without a parent, nothing in Qt deletes it unless the caller arranges it.
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"),
                                              [](QWidget* parent) { return new frmManifest(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmCetakSSPCP"),
                                              [](QWidget* parent) { return new frmCetakSSPCP(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifestPecah"),
                                              [](QWidget* parent) { return new frmManifestPecah(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmDepan_bgt"),
                                              [](QWidget* parent) { return new frmDepan_bgt(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmDepan"),
                                              [](QWidget* parent) { return new frmDepan(parent); });
    // This key and the next differ only in the order of their parts and name two different
    // classes, so key and class must be changed together.
    WindowRegistry::instance().registerWindow(QStringLiteral("FrmCetakManifes"),
                                              [](QWidget* parent) { return new FrmCetakManifes(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("FrmManifesCetak"),
                                              [](QWidget* parent) { return new FrmManifesCetak(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmListmanif"),
                                              [](QWidget* parent) { return new frmListmanif(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmListmanifDtl"),
                                              [](QWidget* parent) { return new frmListmanifDtl(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest_konsol"),
                                              [](QWidget* parent) { return new frmManifest_konsol(parent); });
    registerManifestResponses();
    registerManifestCheckWindows();
}
