/*
 * Enters the reference windows and pickers into the shared WindowRegistry under their class names,
 * so that callers can create them by text. Each add call pairs a name with a factory for its
 * template type; no window is built until that factory is called.
 */
#include "reference/registerreference.h"

#include "app/windowregistry.h"
#include "reference/frm_shipping.h"
#include "reference/frmdownload.h"
#include "reference/frmedifact.h"
#include "reference/frmgettambat.h"
#include "reference/frmkade.h"
#include "reference/frmkapal.h"
#include "reference/frmkpbc.h"
#include "reference/frmlistagen.h"
#include "reference/frmlistkapal.h"
#include "reference/frmlistnamapbm.h"
#include "reference/frmlistpbm.h"
#include "reference/frmlistpelabuhan.h"
#include "reference/frmpartner.h"
#include "reference/frmpbm.h"
#include "reference/frmpesawat.h"
#include "reference/frmshipper.h"
#include "reference/frmshipper_list.h"
#include "reference/frmshipping.h"

namespace {
// Window needs a constructor taking a QWidget* parent and must derive from QWidget. The new window
// belongs to the parent passed in, if there is one.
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
    // A different class from frmShipping above. The compiler checks the template argument but not
    // the text, so the two must be kept alike by hand.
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
