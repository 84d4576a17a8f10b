/*
 * Fills the shared window registry with a factory for each transfer window, so that a window can
 * be created from its name alone. No window is built here: each lambda makes its own only when it
 * is called, with the parent it is handed.
 */
#include "transfer/registertransfer.h"

#include "app/windowregistry.h"
#include "transfer/frmextimptjksp.h"
#include "transfer/frmextimptmanifest.h"
#include "transfer/frmextimptmanifestimp.h"
#include "transfer/frmextimptpkk.h"
#include "transfer/frmextimptpkkimp.h"
#include "transfer/registertransferdiskette.h"
#include "transfer/frmpindah2.h"

void registerTransferWindows()
{
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptPKK"),
                                              [](QWidget* parent) { return new frmExtImptPKK(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptPKKImp"),
                                              [](QWidget* parent) { return new frmExtImptPKKImp(parent); });
    // These entries go into the same registry instance, so one call of registerTransferWindows
    // covers both sets.
    registerTransferDisketteWindows();
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptJKSP"),
                                              [](QWidget* parent) { return new frmExtImptJKSP(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptManifest"),
                                              [](QWidget* parent) { return new frmExtImptManifest(parent); });
    // The name ends in a small "imp", as the class name does, unlike frmExtImptPKKImp.
    WindowRegistry::instance().registerWindow(QStringLiteral("frmExtImptManifestimp"),
                                              [](QWidget* parent) { return new frmExtImptManifestimp(parent); });
    WindowRegistry::instance().registerWindow(QStringLiteral("frmPindah2"),
                                              [](QWidget* parent) { return new frmPindah2(parent); });
}
