#include "manifest/entry/registermanifestcheck.h"

#include "shell/windowregistry.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmman_hs.h"
#include "manifest/entry/frmman_hs_cld.h"

void registerManifestCheckWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("frmDok"), [](QWidget* parent) { return new frmDok(parent); });
    registry.registerWindow(QStringLiteral("frmman_hs"), [](QWidget* parent) { return new frmman_hs(parent); });
    registry.registerWindow(QStringLiteral("frmman_hs_cld"), [](QWidget* parent) { return new frmman_hs_cld(parent); });
}
