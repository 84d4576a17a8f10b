/*
 * Builds the main window's menu bar from a fixed tree of captions and runs the command behind each
 * item. The tree gives the nesting and the command table gives the window or handler; both use the
 * design name as key, which is also the action's objectName. A triggered action goes through
 * run(), which merges in what a room bound to the command, and runCommand(), which opens the
 * window through the WindowRegistry. The bindings and the modes of open windows are kept for the
 * whole process and read when a command runs, so a room must bind before its item is used, not
 * before install().
 */
#include "shell/mainmenus.h"
#include "common/data/documentcodes.h"

#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/filetroublenotice.h"
#include "common/dialogs/openwindow.h"
#include "shell/documentbrowselist.h"
#include "shell/entryform.h"
#include "shell/menuopenedwindow.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>

namespace {
// The kind fixes the order of the steps in runCommand(). Show and ShowThenSet first go through
// openInMode(); the other kinds leave a window that is already open to the registry.
enum class Kind {
    Show,         // set members, load, set the target's members, place, show
    ShowThenSet,  // show first, then set the target's members and controls
    ShowUnload,   // place, show and unload at once
    GetMyCar,     // the RKSP browse list, which shows itself
    Handler,      // a handler of the main window
};

struct Command
{
    // The table fills these fields by position, so a new field belongs at the end, with a default,
    // or the existing rows would shift.
    Kind kind = Kind::Show;
    QString target;  // the window (none for a handler)
    // Show calls place() itself before the window is set, while ShowThenSet and ShowUnload hand
    // this flag to registry.show(). The other two kinds do not read it.
    bool placed = false;
    // Runs before the window is loaded, so the window can already read these values while it
    // loads. Empty means nothing to prepare.
    std::function<void()> members;            // the main window's members
    std::function<void(QWidget*)> targetSet;  // the target's members and controls
    // A row of Kind::Handler must have this set: runCommand() calls through it without testing it.
    void (MainWindowCommands::*handler)() = nullptr;
    // The mode the command opens its window in; commands of one window with
    // another mode open it anew (see openInMode). Empty: the window's plain form.
    QString mode;
    // What the window built for the command is given (invalid: nothing).
    QVariant given;
};

// The mode of the command that opened each open window, while it lives.
QHash<const QObject*, QString>& openedModes()
{
    // The key is the bare address of the window, never dereferenced through this table. An entry
    // must therefore go when its window does, or a new window at the same address would inherit
    // the old mode.
    static QHash<const QObject*, QString> modes;
    return modes;
}

void setOpenedMode(QWidget* w, const QString& mode)
{
    // Connected on the first recording only; a window that is opened again by a command just gets
    // its mode replaced. When destroyed() arrives, w serves as a key and nothing more.
    if (!openedModes().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { openedModes().remove(w); });
    openedModes().insert(w, mode);
}

// The rows of the table give just the target and the placing; what tells apart two commands of one
// window comes later, from withOpening().
Command show(WindowNames::Name target, bool placed, std::function<void()> members = {},
             std::function<void(QWidget*)> targetSet = {}, const QString& mode = QString())
{
    return Command{Kind::Show, target, placed, std::move(members), std::move(targetSet), nullptr, mode};
}

// How the rooms' windows tell the mode they show, by window name.
QHash<QString, std::function<QString(const QWidget*)>>& shownModes()
{
    static QHash<QString, std::function<QString(const QWidget*)>> readers;
    return readers;
}

// The mode an open window shows: as it tells it, else as the menu item that
// opened it last left it.
QString shownMode(const QString& name, const QWidget* w)
{
    // An empty reader or an empty answer falls back to the recorded mode. A window that neither
    // tells its mode nor was recorded gives an empty string, which equals the mode of a command
    // without one, so such a command leaves that window open.
    if (const auto it = shownModes().constFind(name); it != shownModes().constEnd() && *it)
        if (const QString told = (*it)(w); !told.isEmpty())
            return told;
    return openedModes().value(w);
}

// The openings the rooms bound to the commands, by command name.
QHash<QString, MainMenus::Opening>& openings()
{
    static QHash<QString, MainMenus::Opening> bound;
    return bound;
}

// The command with what its room bound to it: the opening is kept before
// the window loads, told to the window and kept as the window's mode.
Command withOpening(const QString& name, Command c)
{
    // The command arrives as a copy, so the bindings change this one run and never the static
    // table. Without a binding the row is used as it stands.
    const auto it = openings().constFind(name);
    if (it == openings().constEnd())
        return c;
    const MainMenus::Opening& o = *it;
    // A binding without beforeLoad keeps the members function of the row instead of clearing it.
    if (o.beforeLoad)
        c.members = o.beforeLoad;
    // A negative how means that the window is told nothing; 0 is a valid value. The number is
    // copied into the lambda because o refers into the hash, which a later binding may change. A
    // window that is no MenuOpenedWindow is left untold.
    if (o.how >= 0)
        c.targetSet = [how = o.how](QWidget* w) {
            if (MenuOpenedWindow* target = MenuOpenedWindow::of(w))
                target->openedByMenu(how);
        };
    // An explicit mode wins; otherwise how makes one, so that two commands of one window differ
    // even if their room named no modes. With how 0 and 1 they become "menu:0" and "menu:1", and
    // each makes openInMode() close the window the other opened. With neither given the mode is
    // empty.
    c.mode = !o.mode.isEmpty() ? o.mode : o.how >= 0 ? QStringLiteral("menu:%1").arg(o.how) : QString();
    c.given = o.given;
    return c;
}

Command handler(void (MainWindowCommands::*h)()) { return Command{Kind::Handler, QString(), false, {}, {}, h, QString()}; }

// Built on the first call and constant afterwards. Names must be unique, since a second insert
// under one name replaces the first. A name in the tree without a row here still gets an action,
// but available() answers false for it and refresh() disables it.
const QHash<QString, Command>& commands()
{
    static const QHash<QString, Command> table = [] {
        QHash<QString, Command> t;
        // Aplikasi
        t.insert("mnurksp", show(WindowNames::frmRKSP, false));
        t.insert("mnuJKSP", show(WindowNames::frmJKSP, false));
        t.insert("mnuPerekamanInman", show(WindowNames::frmManifest, false));
        t.insert("mnuOutward", show(WindowNames::frmManifest, true));
        t.insert("mnuPrintRKSP", show(WindowNames::frmPrintRKSP, true));
        t.insert("mnuPrintJKSP", show(WindowNames::frmPrintJKSP, true));
        // Three commands share this print window. The rows are equal, so only an opening bound to
        // each name can make the window behave differently.
        t.insert("mnuPrintManifest", show(WindowNames::FrmCetakManifes, true));
        t.insert("mnprintimpos", show(WindowNames::FrmCetakManifes, true));
        t.insert("mnuPrintOutward", show(WindowNames::FrmCetakManifes, true));
        t.insert("mnuPrintManifestkonsol", show(WindowNames::frmManifest_konsol, true));
        t.insert("mnuCtkSSPCP", show(WindowNames::frmCetakSSPCP, false));
        t.insert("mnuBkrBayplan", show(WindowNames::frmBkrBayplan, true));
        t.insert("mnuPUP15", show(WindowNames::frmNotaPUP15, true));
        t.insert("mnuPUP68", show(WindowNames::frmNotaPUP68, true));
        t.insert("mnuRambu", show(WindowNames::frmNotaRambu, true));
        t.insert("mnuKeluar", handler(&MainWindowCommands::mnuKeluar_Click));
        // Browse
        t.insert("bs_rksp", Command{Kind::GetMyCar, WindowNames::frmListPKK, false, {}, {}, nullptr, QString()});
        // These two and mndiskIn2 and mndiskOut2 further down open one list window. Changing from
        // one to another reloads the list only if their bound modes differ.
        t.insert("bs_mnf_in", show(WindowNames::frmListmanif, false));
        t.insert("bs_mnf_out", show(WindowNames::frmListmanif, false));
        t.insert("bpl_mn", show(WindowNames::frmStatusBayplanBkr, true));
        // Transfer EDI
        t.insert("mnuKonstrukRKSP", show(WindowNames::frmGenRKSP, true));
        t.insert("mnuKonstrukJKSP", show(WindowNames::frmGenJKSP, true));
        t.insert("mnkio", show(WindowNames::FrmFlatmanf, true));
        t.insert("mnkol", show(WindowNames::FrmFlatmanf, true));
        t.insert("mnkp", show(WindowNames::FrmFlatmanfPerubahan, true));
        t.insert("mnuUnqueuedRKSP", show(WindowNames::frmDokunq, true));
        t.insert("mnuUnqueuedManifes", show(WindowNames::FrmStatusDokumen, true));
        t.insert("mnuKomunikasi", show(WindowNames::frmKom, true));
        t.insert("mnuLog", show(WindowNames::frmLogKom, true));
        t.insert("mnuResponBC10", show(WindowNames::frmBC10, true));
        t.insert("mnuResponmanifes", show(WindowNames::FrmShowRespon, true));
        t.insert("mnuResUmum", show(WindowNames::frmResUmum, false));
        t.insert("mnuDisplayManIn", show(WindowNames::FrmStatusDokumen, true));
        t.insert("mnuDisplayRKSP", show(WindowNames::frmPKKStatus, true));
        t.insert("mnuStatusBayplanBkr", show(WindowNames::frmStatusBayplanBkr, true));
        t.insert("mnuDisplayPPKB", show(WindowNames::frmPPKBStatus, true));
        t.insert("mn_ppkb", show(WindowNames::frmPPKBStatus, true));
        // Data Management
        t.insert("mnuUploadRKSP", show(WindowNames::frmLihatTransfer, true));
        // With ShowThenSet the opening is told to the window after it is on screen. mnuAngkatFFMan
        // opens the same window with Show, which tells it before.
        t.insert("upload_in_satu", Command{Kind::ShowThenSet, WindowNames::frmDepan_bgt, false, {}, {}, nullptr, QString()});
        t.insert("upload_out_satu", Command{Kind::ShowThenSet, WindowNames::frmDepan_bgt, false, {}, {}, nullptr, QString()});
        // The chooser as it loads: inward, on the two-file panel.
        t.insert("mnuAngkatFFMan", show(WindowNames::frmDepan_bgt, true));
        t.insert("mnuRestorePPKB", show(WindowNames::frmLihatTransferPPKB, true));
        t.insert("mnuRestoreBayplanBkr", show(WindowNames::frmLihatTransferBayplanBkr, true));
        t.insert("mnurksptxt", show(WindowNames::frmTran2Disc, true));
        // The windows of mnkio and mnkol again, but not placed.
        t.insert("mndiskIn", show(WindowNames::FrmFlatmanf, false));
        t.insert("mndiskOut", show(WindowNames::FrmFlatmanf, false));
        t.insert("mndiskIn2", show(WindowNames::frmListmanif, false));
        t.insert("mndiskOut2", show(WindowNames::frmListmanif, false));
        t.insert("mnuUploadPPKB", show(WindowNames::frmTrans2DiskPPKB, true));
        t.insert("mnuUploadBayplanBkr", show(WindowNames::frmTrans2DiskBayplanBkr, true));
        t.insert("mnu_Rksp", show(WindowNames::frmExtImptPKK, false));
        // The backup and restore windows caption themselves by the direction.
        t.insert("mn_manif_In", show(WindowNames::frmExtImptManifest, false));
        t.insert("mn_manif_Out", show(WindowNames::frmExtImptManifest, false));
        t.insert("mn_res_rksp", show(WindowNames::frmExtImptPKKImp, false));
        t.insert("mnu_jksp", show(WindowNames::frmExtImptJKSP, false));
        t.insert("man_res_in", show(WindowNames::frmExtImptManifestimp, false));
        t.insert("man_res_Out", show(WindowNames::frmExtImptManifestimp, false));
        t.insert("mnuCompact", handler(&MainWindowCommands::mnuCompact_Click));
        // Data Referensi
        t.insert("mn_hs", show(WindowNames::frmman_hs, false));
        t.insert("mnuShowKapal", show(WindowNames::frmKapal, true));
        t.insert("mnuMasterKapal", show(WindowNames::frmPesawat, false));
        t.insert("mnuAgenSodravemi", show(WindowNames::frmShipping, true));
        t.insert("mnuShipper", show(WindowNames::frmShipper, true));
        t.insert("shipPart", show(WindowNames::frm_shipping, false));
        t.insert("mnuPBM", show(WindowNames::frmPBM, true));
        t.insert("mnuKPBC", show(WindowNames::frmKpbc, true));
        t.insert("mnuKade", show(WindowNames::frmKade, false));
        t.insert("mnuDownloadKapal", show(WindowNames::frmDownload, true));
        // Setting
        t.insert("mnuSetting", show(WindowNames::frmSetting, true));
        t.insert("mnuBisnisPartner", show(WindowNames::frmPartner, true));
        t.insert("mngateWay", show(WindowNames::frmGateway, false));
        t.insert("mn_get_sts", Command{Kind::ShowUnload, WindowNames::frmGateway_res, true, {}, {}, nullptr, QString()});
        // One window serves the three tables. Unless each command has its own mode, a window
        // showing one table is not closed when another is asked for.
        t.insert("mnuNegara", show(WindowNames::frmEdiFact, true));
        t.insert("mnuPelabuhan", show(WindowNames::frmEdiFact, true));
        t.insert("mnuKemasan", show(WindowNames::frmEdiFact, true));
        t.insert("mnuDataUser", show(WindowNames::frmUser, true));
        t.insert("mnuPindah", show(WindowNames::frmPindah2, true));
        // Help
        t.insert("mnuUserGuide", handler(&MainWindowCommands::mnuUserGuide_Click));
        t.insert("mnuRunKORVU", handler(&MainWindowCommands::mnuRunKORVU_Click));
        t.insert("mnuHistory", handler(&MainWindowCommands::mnuHistory_Click));
        t.insert("mnuAbout", handler(&MainWindowCommands::mnuAbout_Click));
        // On the main toolbar; the manifest pos split and the three message
        // variants below are reached from it only.
        t.insert("mnuPecahPosInman", show(WindowNames::frmManifest, true));
        t.insert("mnuPPKBD", show(WindowNames::frmPPKBD, true));
        t.insert("mnuNota", show(WindowNames::frmNota, true));
        t.insert("mnuPrintNota", show(WindowNames::frmPrintNota, true));
        t.insert("mnuPrintPUP15", show(WindowNames::frmPrintPUP15, true));
        t.insert("mnuPrintPUP68", show(WindowNames::frmPrintPUP68, true));
        t.insert("mnuPrintRambu", show(WindowNames::frmPrintRambu, true));
        t.insert("mnuPrintBayplanBkr", show(WindowNames::frmPrintBayplanBkr, true));
        t.insert("mnkiperubahan", show(WindowNames::FrmFlatmanfPerubahan, false));
        t.insert("mnkipecah", show(WindowNames::FrmFlatmanfPerubahan, false));
        t.insert("mnuKo9i", show(WindowNames::FrmFlatmanf, true));
        t.insert("mnuKonstrukPPKB", show(WindowNames::frmGenEdiPPKB, true));
        t.insert("mnuKonstrukBayplanBkr", show(WindowNames::frmGenBayplanBkr, true));
        t.insert("mnuUnqueuedPPKB", show(WindowNames::frmPPKBunq, true));
        t.insert("mnuUnqBayplanBkr", show(WindowNames::frmUnqBayplanBkr, true));
        t.insert("mnuRestoreRKSP", show(WindowNames::frmTran2Disc, true));
        t.insert("mnuTransDiskAP", show(WindowNames::frmTransMan, true));
        t.insert("mnuAngkatDiskAP", show(WindowNames::frmAngkatTransfer, true));
        return t;
    }();
    return table;
}

const QStringList& hiddenNames()
{
    // These names have rows in the command table but no place in the tree. A name must not stand
    // in both: install() makes these actions last and uses the name as the text, so the caption of
    // the visible item would be overwritten.
    static const QStringList names = {
        "mnuPecahPosInman", "mnkiperubahan", "mnkipecah", "mnuKo9i",
    };
    return names;
}

// Makes way for the command's window in the command's mode: a window open in
// another mode (the inward manifest when the outward one is asked, the list of
// the other direction, another EDIFACT table...) is closed, so that the command
// loads it afresh in its own mode; a window open in the same mode stays as it
// is. A window with unsaved typing is not closed: it comes to the front with
// a word on what to do first, and the command stops. False when the command
// must not go on.
bool openInMode(const Command& c)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QWidget* open = registry.window(c.target);
    // Nothing is open, or it already shows the wanted mode: the command may go on. With the window
    // in "menu:0" and a command of mode "menu:1" the steps below try to close it first.
    if (!open || shownMode(c.target, open) == c.mode)
        return true;
    // Must come before unload(), as closing the window could lose what was typed.
    if (HoldsTypedInput(open)) {
        ShowAndActivate(open);
        MsgBox(QStringLiteral("Data pada jendela \"%1\" belum disimpan.\n"
                              "Simpan atau batalkan data itu dahulu, lalu pilih menu ini lagi.")
                   .arg(open->windowTitle().trimmed()),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return false;
    }
    // A window that refuses to close has said why; it stays in front.
    if (!registry.unload(c.target)) {
        // Asked again from the registry, because the pointer taken above may no longer be good
        // after the attempt to close.
        if (QWidget* still = registry.window(c.target))
            ShowAndActivate(still);
        return false;
    }
    return true;
}

void runCommand(QMainWindow* main, const Command& c);

// Every menu action ends here with its name. The row and its binding are looked up at this moment,
// so a binding made after install() still counts. A name without a row does nothing.
void run(QMainWindow* main, const QString& name)
{
    const auto it = commands().constFind(name);
    if (it == commands().constEnd())
        return;
    const Command c = withOpening(name, *it);
    // Handlers have no window that could be dropped after a trouble, so they run without the watch
    // below.
    if (c.kind == Kind::Handler || c.target.isEmpty()) {
        runCommand(main, c);
        return;
    }
    // A window that meets a trouble of the database file on its way in
    // (while it loads, is set and is shown) tells it once and is not left
    // open; a window that was open already stays as it is.
    WindowRegistry& registry = WindowRegistry::instance();
    // Has to exist before runCommand() starts and be asked after it, so that it spans loading,
    // setting and showing.
    const FileTroubleNotice::Opening opening;
    // A guarded pointer, because openInMode() may destroy this window: it then turns null, where a
    // plain pointer might by chance equal the address of the new window.
    const QPointer<QWidget> before = registry.window(c.target);
    runCommand(main, c);
    // If the command reused window A, both sides are A and it stays. If A was closed and B loaded
    // in its place, B differs and is dropped. If no window was open before or after, both are null
    // and nothing happens.
    if (opening.troubleMet() && registry.window(c.target) != before.data())
        registry.dropOpened(c.target);
}

void runCommand(QMainWindow* main, const Command& c)
{
    WindowRegistry& registry = WindowRegistry::instance();
    // Comes before members(), so that a command stopped by unsaved typing or by a window that will
    // not close leaves the main window's values untouched.
    if ((c.kind == Kind::Show || c.kind == Kind::ShowThenSet) && !openInMode(c))
        return;
    if (c.members)
        c.members();
    switch (c.kind) {
    case Kind::Handler:
        // A main window that does not implement MainWindowCommands ignores the command;
        // available() keeps the action disabled in that case.
        if (auto* handlers = dynamic_cast<MainWindowCommands*>(main))
            (handlers->*c.handler)();
        return;
    case Kind::GetMyCar: {
        // This way records no mode and never calls targetSet, so of an opening only beforeLoad has
        // an effect on the list.
        DocumentBrowseList* list = DocumentBrowseList::of(registry.load(c.target));
        if (!list)
            return;
        // The list shows itself and returns at once; its answer is not used.
        list->setOpenedByEntry(false);
        list->GetMyCar(QString(DocumentCode::Rksp), LoggedInAgent());
        return;
    }
    case Kind::ShowThenSet: {
        // The value in given is not passed on here: only Kind::Show hands it to the window, when
        // it loads it.
        QWidget* w = registry.show(c.target, c.placed);
        if (w)
            setOpenedMode(w, c.mode);
        if (w && c.targetSet)
            c.targetSet(w);
        return;
    }
    case Kind::ShowUnload: {
        // The window does all its work while it loads.
        QWidget* w = registry.show(c.target, c.placed);
        // Closed in the same call, so there is no mode to remember.
        if (w)
            w->close();
        return;
    }
    case Kind::Show: {
        // Also reached when the window is already open in this mode. The steps after it then run
        // again, so each choice of the menu item tells the window its opening once more.
        QWidget* w = registry.load(c.target, c.given);
        if (!w)
            return;
        if (c.placed)
            registry.place(w);
        // Recorded before targetSet, so the mode is already known while the window is being set.
        setOpenedMode(w, c.mode);
        if (c.targetSet)
            c.targetSet(w);
        // Passes false because the placing was done above, before the window was set.
        registry.show(c.target, false);
        return;
    }
    }
}

bool available(QMainWindow* main, const QString& name)
{
    const auto it = commands().constFind(name);
    if (it == commands().constEnd())
        return false;
    // The two conditions mirror what runCommand() needs: a handler row needs a main window that
    // has the handlers, any other row a registered window. An unknown name is never available.
    if (it->kind == Kind::Handler)
        return dynamic_cast<MainWindowCommands*>(main) != nullptr;
    return WindowRegistry::instance().isRegistered(it->target);
}

// The tree as the user sees it: caption, design name, and its items; a
// caption "-" is a separator line.
struct Node
{
    const char* caption;
    const char* name;
    // Decides what a node is: with items it is a menu, without them a command. A menu that lost
    // its last item would turn into a command of that name.
    QList<Node> items = {};
    // Stands after the items, so a command with a shortcut writes an empty list first, as "Keluar"
    // does with {}.
    const char* shortcut = nullptr;
};

// Captions may repeat, as "Kepelabuhanan" does in several menus; the design name is what
// identifies an item, and findChild() looks it up under the whole main window, so it has to be
// unique. Separators have an empty name, which is never looked up.
const QList<Node>& tree()
{
    static const QList<Node> menus = {
        {"Aplikasi", "mnuAplikasi", {
             {"R K S P", "mnurksp"}, {"J K S P", "mnuJKSP"}, {"-", ""},
             {"Inward Manifest", "mnuPerekamanInman"}, {"Outward Manifest", "mnuOutward"}, {"-", ""},
             {"Pencetakan", "mnucetak", {
                  {"R K S P", "mnuPrintRKSP"}, {"J K S P", "mnuPrintJKSP"}, {"-", ""},
                  {"Inward Manifes", "mnuPrintManifest"}, {"Inward Manifes Pos Tertentu", "mnprintimpos"},
                  {"Outward Manifes", "mnuPrintOutward"}, {"Report Penggabungan POS", "mnuPrintManifestkonsol"},
                  {"SSPCP", "mnuCtkSSPCP"},
                  {"Kepelabuhanan", "mnuCetakKepelabuhanan", {
                       {"Bayplan", "mnuPrintBayplanBkr"}, {"Nota Tagihan Jasa Kapal", "mnuPrintNota"},
                       {"Nota Perhitungan PUP", "mnuPrintPUP",
                        {{"PUP 1 s/d PUP 5", "mnuPrintPUP15"}, {"PUP 6 s/d PUP 8", "mnuPrintPUP68"}}},
                       {"Nota Perhitungan Uang Rambu", "mnuPrintRambu"}}}}},
             {"Kepelabuhanan", "mnuKepelabuhanan", {
                  {"P P K B / D", "mnuPPKBD"}, {"Bayplan", "mnuBkrBayplan"},
                  {"Nota Tagihan Jasa Kapal", "mnuNota"},
                  {"Nota Perhitungan PUP", "mnuNotaPUP", {{"PUP 1 s/d 5", "mnuPUP15"}, {"PUP 6 s/d 8", "mnuPUP68"}}},
                  {"Nota Perhitungan Uang Rambu", "mnuRambu"}}},
             {"Keluar", "mnuKeluar", {}, "Ctrl+Q"}}},
        {"Browse", "mn_bs", {
             {"RKSP", "bs_rksp"},
             {"Manifest", "bs_mnf", {{"Inward", "bs_mnf_in"}, {"Outward", "bs_mnf_out"}}},
             {"Kepelabuhanan", "mn_bs_plb", {{"PPKB", "mn_ppkb"}, {"Bayplan", "bpl_mn"}}}}},
        {"Transfer EDI", "mnuTransfer", {
             {"Bentuk EDIFACT", "mnuKonstruk", {
                  {"R K S P", "mnuKonstrukRKSP"}, {"J K S P", "mnuKonstrukJKSP"}, {"-", ""},
                  {"Inward Manifes", "mnuKonstrukinward", {{"Original", "mnkio"}}},
                  {"Outward Manifes", "mnuKonstrukoutward", {{"Original", "mnkol"}, {"Perubahan", "mnkp"}}},
                  {"Kepelabuhanan", "mnuKonstrukKepelabuhanan",
                   {{"P P K B", "mnuKonstrukPPKB"}, {"Bayplan", "mnuKonstrukBayplanBkr"}}}}},
             {"Batal EDIFACT", "mnuUnqueued", {
                  {"RKSP / JKSP", "mnuUnqueuedRKSP"}, {"-", ""}, {"Manifes", "mnuUnqueuedManifes"},
                  {"Kepelabuhanan", "mnuUnqueuedKepelabuhanan",
                   {{"P P K B", "mnuUnqueuedPPKB"}, {"Bayplan", "mnuUnqBayplanBkr"}}}}},
             {"-", ""},
             {"Komunikasi", "mnuKomunikasi"}, {"Log Komunikasi", "mnuLog"}, {"-", ""},
             {"Respon", "mnuRespon", {
                  {"RKSP/JKSP (BC 1.0)", "mnuResponBC10"}, {"-", ""}, {"Manifes", "mnuResponmanifes"},
                  {"Respon Umum", "mnuResUmum"}}},
             {"Tampilkan Status Dokumen", "mnuStatusDokumen",
              {{"RKSP/ JKSP", "mnuDisplayRKSP"}, {"Manifes", "mnuDisplayManIn"}, {"P P K B / D", "mnuDisplayPPKB"}, {"Bayplan", "mnuStatusBayplanBkr"}}}}},
        {"Data Management", "mn_dt_bkp_res", {
             {"Load Flat File", "mnuDisket", {
                  {"RKSP / JKSP", "mnuUploadRKSP"},
                  {"Manifest", "mnuUploadmanif_satu", {{"Inward", "upload_in_satu"}, {"Outward", "upload_out_satu"}}},
                  {"Kepelabuhanan", "mnuloadflatplb", {{"P P K B ", "mnuRestorePPKB"}, {"Bayplan", "mnuRestoreBayplanBkr"}}}}},
             {"Upload Data Hasil Konversi", "mnuAngkatFFMan"},
             {"Generate Flat File", "mnu_gen_txt", {
                  {"RKSP / JKSP", "mnurksptxt"},
                  {"Manifest (Untuk Bea Cukai)", "mn_diskmanif", {{"Inward", "mndiskIn"}, {"Outward", "mndiskOut"}}},
                  {"Manifest (Antar Kavrindolo)", "mn_diskmanif2", {{"Inward", "mndiskIn2"}, {"Outward", "mndiskOut2"}}},
                  {"Kepelabuhanan", "mnugenflatplb", {{"P P K B ", "mnuUploadPPKB"}, {"Bayplan ", "mnuUploadBayplanBkr"}}}}},
             {"-", ""},
             {"Backup", "mn_bck_dt", {
                  {"RKSP", "mnu_Rksp"}, {"Inward Manifest", "mn_manif_In"}, {"Outward Manifest", "mn_manif_Out"}}},
             {"Restore", "mn_res_dt", {
                  {"RKSP", "mn_res_rksp"}, {"JKSP", "mnu_jksp"}, {"Inward Manifest", "man_res_in"},
                  {"Outward Manifest", "man_res_Out"}}},
             {"Restore dari Disket", "mnuRestoreDisket", {{"RKSP / JKSP", "mnuRestoreRKSP"}}},
             {"Transfer Antar Aplikasi", "mnuTransferAntarAplikasi", {
                  {"Transfer Ke Disket", "mnuTransDiskAP"}, {"Angkat Hasil Transfer", "mnuAngkatDiskAP"}}},
             {"Compact DataBase", "mnuCompact"}}},
        {"Data Referensi", "mnuReference", {
             {"HS Code", "mn_hs"}, {"-", ""},
             {"Master Kapal", "mnuShowKapal"}, {"Master Pesawat", "mnuMasterKapal"},
             {"Agen Kavrindolo", "mnuAgenSodravemi"}, {"Shipping Partner", "shipPart"},
             {"Shipper/Consignee", "mnuShipper"}, {"Perusahaan Bongkar Muat", "mnuPBM"}, {"-", ""},
             {"Kantor Pelayanan BC", "mnuKPBC"}, {"Kode Kade", "mnuKade"}, {"-", ""},
             {"Download Master Kapal", "mnuDownloadKapal"}}},
        {"Setting", "mnuMaintenance", {
             {"Setting", "mnuSetting"}, {"Bisnis Partner", "mnuBisnisPartner"}, {"GateWay", "mngateWay", {}, "Ctrl+G"},
             {"Get Status", "mn_get_sts"}, {"-", ""},
             {"Tabel EDIFACT", "mnuEDIFACT", {
                  {"Tabel Negara", "mnuNegara"}, {"Tabel Pelabuhan", "mnuPelabuhan"}, {"Tabel Kemasan", "mnuKemasan"}}},
             {"-", ""}, {"Data User", "mnuDataUser"}, {"-", ""}, {"Pindah Data Lama", "mnuPindah"}}},
        {"Help", "mnuHelp", {
             {"User Guide", "mnuUserGuide"}, {"Run Trenvik", "mnuRunKORVU"}, {"Update History", "mnuHistory"},
             {"-", ""}, {"About...", "mnuAbout"}}},
    };
    return menus;
}

// Walks depth first in the order shown, a menu before its items. For "Browse" the commands become
// bs_rksp, bs_mnf_in, bs_mnf_out, mn_ppkb and bpl_mn, and the menus mn_bs, bs_mnf and mn_bs_plb.
// The lists are appended to, not cleared.
void collectNames(const QList<Node>& nodes, QStringList& commandsOut, QStringList& menusOut)
{
    for (const Node& n : nodes) {
        if (QLatin1String(n.caption) == QLatin1String("-"))
            continue;
        if (n.items.isEmpty())
            commandsOut << QLatin1String(n.name);
        else {
            menusOut << QLatin1String(n.name);
            collectNames(n.items, commandsOut, menusOut);
        }
    }
}

QAction* commandAction(QMainWindow* main, const QString& name, const QString& caption)
{
    // An item that exists already (a provisional menu of the main window) is
    // taken over, so pointers the window holds stay good.
    QAction* a = main->findChild<QAction*>(name);
    if (a) {
        // Owned by the main window from here on, so clearing or deleting a menu does not take the
        // action with it.
        a->setParent(main);
        // Removes every receiver of triggered(), so an earlier handler does not run beside the
        // command and a second install() does not make it run twice. Whoever else wants this
        // signal must connect after install().
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    } else {
        a = new QAction(main);
        a->setObjectName(name);
    }
    a->setText(caption);
    // Keeps Qt from moving items such as "About..." or "Setting" into the application menu on
    // macOS because of their captions.
    a->setMenuRole(QAction::NoRole);
    // The name is captured by value, and with main as the context the connection ends together
    // with the window.
    QObject::connect(a, &QAction::triggered, main, [main, name] { run(main, name); });
    return a;
}

// parentMenu must be the menu bar or a QMenu. The function calls itself for submenus, and menus
// holds the ones install() found, to be filled again instead of made anew.
void fill(QMainWindow* main, QWidget* parentMenu, const QList<Node>& nodes, QHash<QString, QMenu*>& menus)
{
    for (const Node& n : nodes) {
        const QString caption = QLatin1String(n.caption);
        if (caption == QLatin1String("-")) {
            // On the menu bar itself a separator is skipped.
            if (auto* m = qobject_cast<QMenu*>(parentMenu))
                m->addSeparator();
            continue;
        }
        const QString name = QLatin1String(n.name);
        if (!n.items.isEmpty()) {
            QMenu* m = menus.value(name);
            if (!m) {
                m = new QMenu(parentMenu);
                m->setObjectName(name);
            }
            m->setTitle(caption);
            // The entry that opens the menu gets the same name, so it can be found as an action
            // too.
            m->menuAction()->setObjectName(name);
            // QWidget has no addMenu(), so the two possible parents are told apart; what is not a
            // bar is taken to be a QMenu without a test.
            if (auto* bar = qobject_cast<QMenuBar*>(parentMenu))
                bar->addMenu(m);
            else
                static_cast<QMenu*>(parentMenu)->addMenu(m);
            fill(main, m, n.items, menus);
            continue;
        }
        QAction* a = commandAction(main, name, caption);
        // An action that was taken over keeps the shortcut it had when the node gives none.
        if (n.shortcut)
            a->setShortcut(QKeySequence(QLatin1String(n.shortcut)));
        // Adding the action does not pass on its ownership; the main window stays its parent.
        parentMenu->addAction(a);
    }
}
}

// Can be called again on the same window: existing actions and menus are found by name, emptied or
// taken over, and put back in the order of the tree. The steps depend on each other: actions are
// moved out, menus emptied, the bar filled, the hidden actions made, and the enabled states set
// last.
void MainMenus::install(QMainWindow* main)
{
    if (!main)
        return;
    WindowRegistry& registry = WindowRegistry::instance();
    registry.setMainWindow(main);
    QStringList commandList, menuList;
    collectNames(tree(), commandList, menuList);

    // Take the existing items out of their menus before the menus are
    // emptied, so that emptying them deletes none of them.
    for (const QString& name : commandList + hiddenNames())
        if (QAction* a = main->findChild<QAction*>(name))
            a->setParent(main);
    QHash<QString, QMenu*> menus;
    for (const QString& name : menuList)
        if (QMenu* m = main->findChild<QMenu*>(name)) {
            // Emptied but kept, so pointers to the menu stay good; fill() finds it in the hash and
            // adds its items again.
            m->clear();
            menus.insert(name, m);
        }
    QMenuBar* bar = main->menuBar();
    bar->clear();
    fill(main, bar, tree(), menus);

    // The commands without a visible menu item: actions of the main window,
    // in no menu.
    for (const QString& name : hiddenNames())
        commandAction(main, name, name);

    // Needs the actions of both the tree and the hidden names to exist, as it finds them by name.
    refresh(main);
    // The enabled states follow the windows as they register.
    if (!main->property("kavMenusFollowRegistry").toBool()) {
        // Marks the window as connected, so a repeated install() does not add a second connection.
        // Qt's unique connections do not work with a lambda, hence the property.
        main->setProperty("kavMenusFollowRegistry", true);
        QObject::connect(&WindowRegistry::instance(), &WindowRegistry::registrationsChanged, main, [main] { refresh(main); });
    }
}

QAction* MainMenus::command(QMainWindow* main, const QString& name)
{
    // Tests the table first because menus have named actions too: the name of a menu gives null
    // here, although findChild() would find its entry.
    if (!main || !commands().contains(name))
        return nullptr;
    return main->findChild<QAction*>(name);
}

void MainMenus::trigger(QMainWindow* main, const QString& name)
{
    // Goes through the action, so it takes the same path to run() as a click on the menu item.
    if (QAction* a = command(main, name))
        a->trigger();
}

QStringList MainMenus::commandNames()
{
    // The menu names are collected as well, since collectNames() fills both lists, and are then
    // left unused.
    QStringList commandList, menuList;
    collectNames(tree(), commandList, menuList);
    return commandList + hiddenNames();
}

QStringList MainMenus::hiddenCommandNames() { return hiddenNames(); }

QString MainMenus::targetWindow(const QString& name)
{
    const auto it = commands().constFind(name);
    // A handler and an unknown name both give an empty string, so the answer alone does not tell
    // them apart.
    if (it == commands().constEnd() || it->kind == Kind::Handler)
        return QString();
    return it->target;
}

void MainMenus::refresh(QMainWindow* main)
{
    if (!main)
        return;
    // The state comes from available() alone and is set anew whenever registrations change, so an
    // enabled state set elsewhere on one of these actions does not last.
    for (const QString& name : commandNames())
        if (QAction* a = main->findChild<QAction*>(name))
            a->setEnabled(available(main, name));
}

void MainMenus::bindOpening(const QString& command, Opening opening)
{
    // Only warns: the binding is stored all the same, and unknownNames() reports it later. A
    // second binding for one command replaces the first as a whole, its fields are not merged.
    if (!commands().contains(command))
        qWarning("A menu opening is bound to \"%s\", which no menu command has", qPrintable(command));
    openings().insert(command, std::move(opening));
}

void MainMenus::bindShownMode(const QString& window, std::function<QString(const QWidget*)> mode)
{
    // The reader has to answer in the same strings the commands carry, since openInMode() compares
    // them for equality. For a command whose mode became "menu:1", a reader answering "out" would
    // never match, and the window would be closed and loaded again at each choice.
    shownModes().insert(window, std::move(mode));
}

// Checks the names against each other, for three cases: an opening bound to no command, a name in
// the menus or in alsoUsed without a row, and a row whose window is not registered. An empty list
// means that none was found. The last case depends on the moment of the call, so it has to come
// after the windows have registered.
QStringList MainMenus::unknownNames(const QStringList& alsoUsed)
{
    QStringList unknown;
    for (auto it = openings().constBegin(); it != openings().constEnd(); ++it)
        if (!commands().contains(it.key()))
            unknown << QStringLiteral("opening bound to ") + it.key();
    const WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : commandNames() + alsoUsed) {
        const auto it = commands().constFind(name);
        if (it == commands().constEnd())
            unknown << QStringLiteral("no command ") + name;
        else if (it->kind != Kind::Handler && !registry.isRegistered(it->target))
            unknown << name + QStringLiteral(": window not registered ") + it->target;
    }
    // A name in alsoUsed may also be a menu command, which would report the same line twice.
    unknown.removeDuplicates();
    return unknown;
}
