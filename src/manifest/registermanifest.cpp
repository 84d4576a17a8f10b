#include "manifest/registermanifest.h"

#include "app/windowregistry.h"
#include "manifest/frmmanifest.h"
#include "manifest/manifestcomm.h"
#include "manifest/manifestresponseregister.h"

void registerManifestWindows()
{
    ManifestComm::registerCommHandler();
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"),
                                              [](QWidget* parent) { return new frmManifest(parent); });
    registerManifestResponses();
}
