/*
 * Adds five more window factories to the registry that registerTransferWindows fills, which calls
 * the one function here.
 */
#include "transfer/registertransferdiskette.h"

#include "app/windowregistry.h"
#include "transfer/frmangkattransfer.h"
#include "transfer/frmlihattransfer.h"
#include "transfer/frmtran2disc.h"
#include "transfer/frmtransferflat.h"
#include "transfer/frmtransman.h"

void registerTransferDisketteWindows()
{
    // Bound as a reference: the entries must reach the shared instance, and those put into a local
    // copy would be gone on return.
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmTran2Disc"), [](QWidget* parent) { return new frmTran2Disc(parent); });
    r.registerWindow(QStringLiteral("frmAngkatTransfer"), [](QWidget* parent) { return new frmAngkatTransfer(parent); });
    r.registerWindow(QStringLiteral("frmTransferFlat"), [](QWidget* parent) { return new frmTransferFlat(parent); });
    r.registerWindow(QStringLiteral("frmTransMan"), [](QWidget* parent) { return new frmTransMan(parent); });
    r.registerWindow(QStringLiteral("frmLihatTransfer"), [](QWidget* parent) { return new frmLihatTransfer(parent); });
}
