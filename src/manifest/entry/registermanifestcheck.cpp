/*
 * Registers the factories of the customs documents window and the two HS code windows; each takes
 * only a parent, so no mode or opening value reaches them.
 */
#include "manifest/entry/registermanifestcheck.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmman_hs.h"
#include "manifest/entry/frmman_hs_cld.h"

void registerManifestCheckWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerWindow(WindowNames::frmDok, [](QWidget* parent) { return new frmDok(parent); });
    registry.registerWindow(WindowNames::frmman_hs, [](QWidget* parent) { return new frmman_hs(parent); });
    registry.registerWindow(WindowNames::frmman_hs_cld, [](QWidget* parent) { return new frmman_hs_cld(parent); });
}
