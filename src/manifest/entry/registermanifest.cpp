/*
 * Connects the manifest windows to the menu and the window registry. bindManifestMenuOpenings ties
 * each menu command to an opening: a number for how the window opens, and for the entry window
 * also a mode key and the mode itself. registerManifestWindows calls it, then installs the toolbar
 * controller and the message handlers, and gives the registry a factory for each window. The mode
 * carried by a menu opening reaches the entry window as the factory's second argument.
 */
#include "manifest/entry/registermanifest.h"

#include "shell/mainmenus.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/data/sessioncarryover.h"
#include "manifest/print/frmcetakmanifes.h"
#include "manifest/print/frmcetaksspcp.h"
#include "manifest/upload/frmdepan.h"
#include "manifest/upload/frmdepanbgt.h"
#include "manifest/print/frmmanifescetak.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/lists/frmmanifest_konsol.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/split/frmmanifestpecah.h"
#include "manifest/message/manifestcomm.h"
#include "manifest/message/manifestqueue.h"
#include "manifest/message/manifestresponseregister.h"
#include "manifest/entry/registermanifestcheck.h"
#include "manifest/entry/manifestentrycontroller.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/frmstatusdokumen.h"

void bindManifestMenuOpenings()
{
    // Each menu item opens the entry window in a mode of its own, given to
    // the window it builds.
    auto entry = [](ManifestEntryMode mode, int how = -1) {
        // The key text, "entry:" and the mode's number, must be built just as in bindShownMode
        // below, since the two are meant to name the same mode. The mode travels as a QVariant,
        // which the frmManifest factory unpacks.
        return MainMenus::Opening{how, nullptr, QStringLiteral("entry:%1").arg(int(mode)), QVariant::fromValue(mode)};
    };
    // Only this item carries an opening number: Recording is the first enumerator, so how is 0,
    // while the outward and pos split items keep the default -1.
    MainMenus::bindOpening(QStringLiteral("mnuPerekamanInman"),
                           entry(ManifestEntryMode::Inward, int(ManifestEntryOpening::Recording)));
    MainMenus::bindOpening(QStringLiteral("mnuOutward"), entry(ManifestEntryMode::Outward));
    MainMenus::bindOpening(QStringLiteral("mnuPecahPosInman"), entry(ManifestEntryMode::PosSplit));
    // The manifest lists open the entry window too, in their direction.
    MainMenus::bindShownMode(WindowNames::frmManifest, [](const QWidget* w) {
        // The cast gives null for a window that is not a frmManifest. That case, and a window
        // whose mode is not yet known, answer with an empty text instead of a key.
        const auto* manifest = qobject_cast<const frmManifest*>(w);
        return manifest && manifest->mode().known ? QStringLiteral("entry:%1").arg(int(manifest->mode().entry))
                                                   : QString();
    });

    // The print dialog is told its direction and pos-range mode.
    auto print = [](ManifestPrintMenuItem how) { return MainMenus::Opening{int(how)}; };
    // The three items open one print dialog and differ only in the number taken from
    // ManifestPrintMenuItem, so a new print item needs its own enumerator there.
    MainMenus::bindOpening(QStringLiteral("mnuPrintManifest"), print(ManifestPrintMenuItem::Inward));
    MainMenus::bindOpening(QStringLiteral("mnprintimpos"), print(ManifestPrintMenuItem::InwardPosRange));
    MainMenus::bindOpening(QStringLiteral("mnuPrintOutward"), print(ManifestPrintMenuItem::Outward));

    // Both openers of the list of a direction open it in the same state.
    for (const char* command : {"bs_mnf_in", "mndiskIn2"})
        MainMenus::bindOpening(QLatin1String(command), {int(ManifestListOpening::Inward)});
    for (const char* command : {"bs_mnf_out", "mndiskOut2"})
        MainMenus::bindOpening(QLatin1String(command), {int(ManifestListOpening::Outward)});

    using M = ManifestMessageOpening;
    // One row for each menu command of the message window, with the direction and kind of message
    // it stands for. A new command is added here; the loop below binds it.
    const std::pair<const char*, M> messages[] = {
        {"mnkio", M::MessageInward},          {"mnkol", M::MessageOutward},   {"mnuKo9i", M::MessageOutward09I},
        {"mndiskIn", M::DisketteInward},      {"mndiskOut", M::DisketteOutward}, {"mnkiperubahan", M::ChangeInward},
        {"mnkp", M::ChangeOutward},           {"mnkipecah", M::PosSplitInward},
    };
    // The window receives the enumerator as a plain int, so it must be read back as the same
    // ManifestMessageOpening type.
    for (const auto& [command, how] : messages)
        MainMenus::bindOpening(QLatin1String(command), {int(how)});

    // Two commands share the document status window and differ in the job: one takes messages
    // back, the other only displays them.
    MainMenus::bindOpening(QStringLiteral("mnuUnqueuedManifes"), {int(FrmStatusDokumen::Job::Unqueue)});
    MainMenus::bindOpening(QStringLiteral("mnuDisplayManIn"), {int(FrmStatusDokumen::Job::Display)});
    // The one-file uploads open the method chooser, told by number which direction was picked.
    MainMenus::bindOpening(QStringLiteral("upload_in_satu"), {int(UploadChooserOpening::OneFileInward)});
    MainMenus::bindOpening(QStringLiteral("upload_out_satu"), {int(UploadChooserOpening::OneFileOutward)});
}

void registerManifestWindows()
{
    // The menu bindings hold only names, numbers and modes, so they can be made before the
    // factories below are registered.
    bindManifestMenuOpenings();
    registerManifestEntryController();
    ManifestComm::registerCommHandler();
    ManifestQueue::registerQueueRecorder();
    // The factory runs when the window is built, not here. It takes a second argument because the
    // mode is needed at construction.
    WindowRegistry::instance().registerWindow(WindowNames::frmManifest,
                                              [](QWidget* parent, const QVariant& given) {
        // The mode the menu item or the manifest list opening the window gives it.
        return new frmManifest(given.canConvert<ManifestEntryMode>() ? given.value<ManifestEntryMode>()
                                                                     : ManifestEntryMode::None,
                               parent);
    });
    WindowRegistry::instance().registerWindow(WindowNames::frmCetakSSPCP,
                                              [](QWidget* parent) { return new frmCetakSSPCP(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmManifestPecah,
                                              [](QWidget* parent) { return new frmManifestPecah(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmDepan_bgt,
                                              [](QWidget* parent) { return new frmDepan_bgt(parent); });
    // Like the entry window, this one accepts a value from its opener; a QVariant that does not
    // hold an UploadOpening gives a default-constructed one.
    WindowRegistry::instance().registerWindow(WindowNames::frmDepan, [](QWidget* parent, const QVariant& given) {
        // What the method chooser opens it with; a plain opening otherwise.
        return new frmDepan(parent, given.canConvert<UploadOpening>() ? given.value<UploadOpening>() : UploadOpening());
    });
    WindowRegistry::instance().registerWindow(WindowNames::FrmCetakManifes,
                                              [](QWidget* parent) { return new FrmCetakManifes(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::FrmManifesCetak,
                                              [](QWidget* parent) { return new FrmManifesCetak(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmListmanif,
                                              [](QWidget* parent) { return new frmListmanif(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmListmanifDtl,
                                              [](QWidget* parent) { return new frmListmanifDtl(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmManifest_konsol,
                                              [](QWidget* parent) { return new frmManifest_konsol(parent); });
    // The response windows and the pos's check windows have registration functions of their own,
    // called from here so that one call covers all the manifest windows.
    registerManifestResponses();
    registerManifestCheckWindows();
}
