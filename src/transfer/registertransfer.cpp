#include "transfer/registertransfer.h"

#include "app/windowregistry.h"
#include "transfer/frmextimptpkk.h"
#include "transfer/frmextimptpkkimp.h"
#include "transfer/registertransferdiskette.h"

void registerTransferWindows()
{
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptPKK"),
                                              [](QWidget* parent) { return new frmExtImptPKK(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptPKKImp"),
                                              [](QWidget* parent) { return new frmExtImptPKKImp(parent); });
    registerTransferDisketteWindows();
}
