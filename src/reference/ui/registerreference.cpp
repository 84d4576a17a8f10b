/*
 * Hands the window registry one factory function per reference window, so that other code can open
 * a window by name without knowing its class. Registering builds no window here. The same call
 * ends by binding the menu items that share one window class but open it on different tables, so a
 * single call to registerReferenceWindows sets up both.
 */
#include "reference/ui/registerreference.h"

#include "shell/mainmenus.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "reference/companies/frm_shipping.h"
#include "reference/vessels/frmdownload.h"
#include "reference/places/frmedifact.h"
#include "reference/places/frmgettambat.h"
#include "reference/places/frmkade.h"
#include "reference/vessels/frmkapal.h"
#include "reference/places/frmkpbc.h"
#include "reference/companies/frmlistagen.h"
#include "reference/vessels/frmlistkapal.h"
#include "reference/companies/frmlistnamapbm.h"
#include "reference/companies/frmlistpbm.h"
#include "reference/places/frmlistpelabuhan.h"
#include "reference/companies/frmpartner.h"
#include "reference/companies/frmpbm.h"
#include "reference/vessels/frmpesawat.h"
#include "reference/companies/frmshipper.h"
#include "reference/companies/frmshipper_list.h"
#include "reference/companies/frmshipping.h"

namespace {
// The class is given as the template argument and the name separately, and nothing checks that the
// two belong together, so each call must pair them correctly. Window must derive from QWidget and
// have a constructor that takes the parent.
template <typename Window>
void add(WindowRegistry& registry, WindowNames::Name name)
{
    registry.registerWindow(name, [](QWidget* parent) -> QWidget* { return new Window(parent); });
}
}

void registerReferenceWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    add<frmKapal>(r, WindowNames::frmKapal);
    add<frmPesawat>(r, WindowNames::frmPesawat);
    add<frmShipping>(r, WindowNames::frmShipping);
    // A class of its own, not a second entry for frmShipping: the two names differ only in the
    // underscore and letter case.
    add<frm_shipping>(r, WindowNames::frm_shipping);
    add<frmPartner>(r, WindowNames::frmPartner);
    add<frmPBM>(r, WindowNames::frmPBM);
    add<frmKpbc>(r, WindowNames::frmKpbc);
    add<frmEdiFact>(r, WindowNames::frmEdiFact);
    add<frmShipper>(r, WindowNames::frmShipper);
    add<frmKade>(r, WindowNames::frmKade);
    add<frmDownload>(r, WindowNames::frmDownload);
    // The pickers, for callers that reach them by name; each returns its
    // choice through its public operation.
    add<frmListKapal>(r, WindowNames::frmListKapal);
    add<frmListAgen>(r, WindowNames::frmListAgen);
    add<frmListPBM>(r, WindowNames::frmListPBM);
    add<frmListNamaPBM>(r, WindowNames::frmListNamaPBM);
    add<frmListPelabuhan>(r, WindowNames::frmListPelabuhan);
    add<frmGetTambat>(r, WindowNames::frmGetTambat);
    add<frmshipper_list>(r, WindowNames::frmshipper_list);
    bindReferenceMenuOpenings();
}

void bindReferenceMenuOpenings()
{
    // The menu item is found by its text name, so renaming it in the menu needs the same change
    // here; the compiler will not notice.
    MainMenus::bindOpening(QStringLiteral("mnuNegara"), {int(EdiFactOpening::Countries)});
    MainMenus::bindOpening(QStringLiteral("mnuPelabuhan"), {int(EdiFactOpening::Ports)});
    MainMenus::bindOpening(QStringLiteral("mnuKemasan"), {int(EdiFactOpening::Packages)});
}
