#include "manifest/registermanifest.h"

#include "app/windowregistry.h"
#include "manifest/frmcetaksspcp.h"
#include "manifest/frmlistmanif.h"
#include "manifest/frmlistmanifdtl.h"
#include "manifest/frmmanifest_konsol.h"
#include "manifest/frmmanifest.h"
#include "manifest/manifestcomm.h"
#include "manifest/manifestresponseregister.h"
#include "manifest/registermanifestcheck.h"

void registerManifestWindows()
{
    ManifestComm::registerCommHandler();
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"),
                                              [](QWidget* parent) { return new frmManifest(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmCetakSSPCP"),
                                              [](QWidget* parent) { return new frmCetakSSPCP(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmListmanif"),
                                              [](QWidget* parent) { return new frmListmanif(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmListmanifDtl"),
                                              [](QWidget* parent) { return new frmListmanifDtl(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest_konsol"),
                                              [](QWidget* parent) { return new frmManifest_konsol(parent); });
    registerManifestResponses();
    registerManifestCheckWindows();
}
