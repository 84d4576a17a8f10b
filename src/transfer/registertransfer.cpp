#include "transfer/registertransfer.h"

#include "app/windowregistry.h"
#include "transfer/frmextimptpkk.h"

void registerTransferWindows()
{
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptPKK"),
                                              [](QWidget* parent) { return new frmExtImptPKK(parent); });
}
