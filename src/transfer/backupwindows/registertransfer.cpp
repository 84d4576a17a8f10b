/*
 * Tells the shell how to make each backup window and in which mode its menu commands open it. Each
 * window name is paired with a function that makes the window for a given parent, so registering
 * creates no window yet. One call of registerTransferWindows() also registers the diskette windows
 * and binds the menu commands.
 */
#include "transfer/backupwindows/registertransfer.h"

#include "shell/mainmenus.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "transfer/backupwindows/frmextimptjksp.h"
#include "transfer/backupwindows/frmextimptmanifest.h"
#include "transfer/backupwindows/frmextimptmanifestimp.h"
#include "transfer/backupwindows/frmextimptpkk.h"
#include "transfer/backupwindows/frmextimptpkkimp.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/registertransferdiskette.h"
#include "transfer/backupwindows/frmpindah2.h"

void registerTransferWindows()
{
    WindowRegistry::instance().registerWindow(WindowNames::frmExtImptPKK,
                                              [](QWidget* parent) { return new frmExtImptPKK(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmExtImptPKKImp,
                                              [](QWidget* parent) { return new frmExtImptPKKImp(parent); });
    registerTransferDisketteWindows();
    WindowRegistry::instance().registerWindow(WindowNames::frmExtImptJKSP,
                                              [](QWidget* parent) { return new frmExtImptJKSP(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmExtImptManifest,
                                              [](QWidget* parent) { return new frmExtImptManifest(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmExtImptManifestimp,
                                              [](QWidget* parent) { return new frmExtImptManifestimp(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmPindah2,
                                              [](QWidget* parent) { return new frmPindah2(parent); });
    bindTransferMenuOpenings();
}

void bindTransferMenuOpenings()
{
    // The mode is an enum value passed as a plain int, so the window opened must read it back as
    // the same enum.
    MainMenus::bindOpening(QStringLiteral("mnurksptxt"), {int(DiskTransferOpening::Export)});
    MainMenus::bindOpening(QStringLiteral("mnuRestoreRKSP"), {int(DiskTransferOpening::Import)});
    // Opened on a flat file by the diskette window, the restore window has
    // no drive box and no "Lihat" and restores that file: "Load Flat File"
    // opens it anew in its own form, never on a file chosen there before.
    MainMenus::bindShownMode(WindowNames::frmLihatTransfer, [](const QWidget* w) {
        // The cast gives null for any other kind of window, and the test then falls through to the
        // empty mode. Only a restore window opened on a file answers "disket".
        const auto* restore = qobject_cast<const frmLihatTransfer*>(w);
        return restore && restore->openedOnFile() ? QStringLiteral("disket") : QString();
    });
    // The backup and restore windows caption themselves by the direction.
    for (const char* command : {"mn_manif_In", "man_res_in"})
        MainMenus::bindOpening(QLatin1String(command), {int(ManifestDirection::Inward)});
    // The command names mix upper and lower case, as in "man_res_in" and "man_res_Out", and are
    // passed on exactly as written here. Backup and restore of one direction share the same value.
    for (const char* command : {"mn_manif_Out", "man_res_Out"})
        MainMenus::bindOpening(QLatin1String(command), {int(ManifestDirection::Outward)});
}
