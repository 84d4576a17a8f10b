#include "manifest/lists/manifestlistprint.h"

#include "shell/windowregistry.h"

ManifestListPrint& ManifestListPrint::instance()
{
    static ManifestListPrint request;
    return request;
}

bool ManifestListPrint::run(const ManifestListPrint& request)
{
    instance() = request;
    return WindowRegistry::instance().runAction(QStringLiteral("CetakManifesGrup"));
}
