/*
 * Ties five window names to factories that build the matching form under the parent they are
 * given. Registering constructs no form; that happens when a factory is called.
 */
#include "transfer/diskette/registertransferdiskette.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "transfer/diskette/frmangkattransfer.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/frmtransferflat.h"
#include "transfer/diskette/frmtransman.h"

void registerTransferDisketteWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // Each factory captures nothing and returns a new object, so calling one twice makes two
    // separate windows.
    r.registerWindow(WindowNames::frmTran2Disc, [](QWidget* parent) { return new frmTran2Disc(parent); });
    r.registerWindow(WindowNames::frmAngkatTransfer, [](QWidget* parent) { return new frmAngkatTransfer(parent); });
    r.registerWindow(WindowNames::frmTransferFlat, [](QWidget* parent) { return new frmTransferFlat(parent); });
    r.registerWindow(WindowNames::frmTransMan, [](QWidget* parent) { return new frmTransMan(parent); });
    r.registerWindow(WindowNames::frmLihatTransfer, [](QWidget* parent) { return new frmLihatTransfer(parent); });
}
