#include "reference/ui/registerreference.h"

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
template <typename Window>
void add(WindowRegistry& registry, const char* name)
{
    registry.registerWindow(QString::fromLatin1(name), [](QWidget* parent) -> QWidget* { return new Window(parent); });
}
}

void registerReferenceWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    add<frmKapal>(r, "frmKapal");
    add<frmPesawat>(r, "frmPesawat");
    add<frmShipping>(r, "frmShipping");
    add<frm_shipping>(r, "frm_shipping");
    add<frmPartner>(r, "frmPartner");
    add<frmPBM>(r, "frmPBM");
    add<frmKpbc>(r, "frmKpbc");
    add<frmEdiFact>(r, "frmEdiFact");
    add<frmShipper>(r, "frmShipper");
    add<frmKade>(r, "frmKade");
    add<frmDownload>(r, "frmDownload");
    // The pickers, for callers that reach them by name; each returns its
    // choice through its public operation.
    add<frmListKapal>(r, "frmListKapal");
    add<frmListAgen>(r, "frmListAgen");
    add<frmListPBM>(r, "frmListPBM");
    add<frmListNamaPBM>(r, "frmListNamaPBM");
    add<frmListPelabuhan>(r, "frmListPelabuhan");
    add<frmGetTambat>(r, "frmGetTambat");
    add<frmshipper_list>(r, "frmshipper_list");
}
