#include "transfer/diskette/registertransferdiskette.h"

#include "shell/windowregistry.h"
#include "transfer/diskette/frmangkattransfer.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/frmtransferflat.h"
#include "transfer/diskette/frmtransman.h"

void registerTransferDisketteWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmTran2Disc"), [](QWidget* parent) { return new frmTran2Disc(parent); });
    r.registerWindow(QStringLiteral("frmAngkatTransfer"), [](QWidget* parent) { return new frmAngkatTransfer(parent); });
    r.registerWindow(QStringLiteral("frmTransferFlat"), [](QWidget* parent) { return new frmTransferFlat(parent); });
    r.registerWindow(QStringLiteral("frmTransMan"), [](QWidget* parent) { return new frmTransMan(parent); });
    r.registerWindow(QStringLiteral("frmLihatTransfer"), [](QWidget* parent) { return new frmLihatTransfer(parent); });
}
