/*
 * Runs the commands of the main menus and the toolbar and checks which window each opens, in which
 * mode and at which place. For each test, init() builds a main window, installs menus and toolbar
 * and registers a recording window under each name in kWindows; the registry's windowShown signal
 * fills `shown`, and the factories fill `made`. A test then triggers a command and compares what
 * these two recorded. Some tests empty the registry and register the program's own windows
 * instead, to check the same commands against the real classes. The registry outlives each test,
 * so cleanup() has to disconnect from it and reset it.
 */
#include "shell/documentbrowselist.h"
#include "shell/menuopenedwindow.h"
#include "shell/entryform.h"
#include "shell/mainmenus.h"
#include "guitest.h"
#include "app/start/appwiring.h"
#include "testhome.h"
#include "common/data/sessioncarryover.h"
#include "shell/maintoolbar.h"
#include "shell/editmode.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/frmstatusdokumen.h"
#include "manifest/print/frmcetakmanifes.h"
#include "manifest/upload/frmdepanbgt.h"
#include "reference/places/frmedifact.h"
#include "reference/ui/registerreference.h"
#include "transfer/backupwindows/registertransfer.h"
#include "transfer/diskette/frmtran2disc.h"
#include "shell/windownames.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <tuple>

// Lets the enum travel in a QVariant, which the "button" column of toolbarCommands_data and its
// QFETCH rely on.
Q_DECLARE_METATYPE(MainToolbar::Button)

// A target window of a command: records the RKSP browse call and the
// variant the menu tells it.
class TargetWindow : public QWidget, public DocumentBrowseList, public MenuOpenedWindow
{
    Q_OBJECT
public:
    // What the opener gave the window as it was built.
    QVariant given;

    explicit TargetWindow(const QString& name, QWidget* parent) : QWidget(parent)
    {
        setObjectName(name);
        // Keeps the widget a window of its own although it has a parent; without the flag it would
        // lie inside the main window and its pos() would be relative to that.
        setWindowFlag(Qt::Window);
        resize(200, 100);
        // Starts at a spot no placing is expected to choose, so a later pos() other than kUnplaced
        // shows that the opener placed the window.
        move(kUnplaced);
    }
    QString GetMyCar(const QString& kddok, const QString& agen) override
    {
        // Both arguments are kept in call order, so browseRksp can compare them as one list. The
        // result is an empty string, as nothing is chosen here.
        myCar = {kddok, agen};
        return QString();
    }
    void setOpenedByEntry(bool byEntry) override { openedByEntry = byEntry; }
    // Appends instead of overwriting: an empty list means the menu told the window nothing, and
    // two entries would show that it was told twice.
    void openedByMenu(int how) override { openings << how; }
    QList<int> openings;
    QStringList myCar;
    // Starts at true so that the false browseRksp looks for can come from a call of
    // setOpenedByEntry and not from the initial value.
    bool openedByEntry = true;
    static constexpr QPoint kUnplaced{-7777, -7777};
};

// The main window's own commands, and the client area placing uses.
class MainWindow : public QMainWindow, public MainWindowCommands, public MainWindowParts
{
    Q_OBJECT
public:
    MainWindow() { resize(1000, 700); }
    // Each handler notes its own name and does nothing else, so the list shows which commands ran,
    // in which order and how often.
    void mnuKeluar_Click() override { calls << QStringLiteral("mnuKeluar_Click"); }
    void mnuCompact_Click() override { calls << QStringLiteral("mnuCompact_Click"); }
    void mnuUserGuide_Click() override { calls << QStringLiteral("mnuUserGuide_Click"); }
    void mnuRunKORVU_Click() override { calls << QStringLiteral("mnuRunKORVU_Click"); }
    void mnuHistory_Click() override { calls << QStringLiteral("mnuHistory_Click"); }
    void mnuAbout_Click() override { calls << QStringLiteral("mnuAbout_Click"); }
    QMdiArea* childFormArea() const override { return nullptr; }
    QWidget* clientArea() const override { return client; }
    QStringList calls;
    // Null until childPlacesItselfInClientArea sets it; the other tests run without a client area.
    // The widget belongs to the Qt parent it was made with, not to this pointer.
    QWidget* client = nullptr;
};

// Qt Test runs init() and cleanup() around each test function and, for the data-driven ones,
// around each row. So each row starts with a new main window, a newly filled registry and empty
// records, and no row may count on a window an earlier one opened.
class TestMenus : public WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void commandTargetsAndControls();
    void uploadChooser();
    void getStatusLeavesNoWindow();
    void browseRksp();
    void openWindowComesToFront();
    void otherModeOpensAnew_data();
    void otherModeOpensAnew();
    void otherModeKeepsUnsavedData();
    void otherModeInTheProgram();
    void entryWindowOpenedByAListKeepsItsPage();
    void childPlacesItselfInClientArea();
    void mainWindowHandlers();
    void disabledUntilRegistered();
    void menuTree();
    void installOverProvisionalMenus();
    void menusByKeyboard();

    void toolbarButtons();
    void toolbarCommands_data();
    void toolbarCommands();
    void printButton();
    void portWindowsOpenInTheProgram();

private:
    void registerAll();
    void resetState();

    // Made in init() and deleted in cleanup(). Tests that build a second main window must hand the
    // registry back to this one before they return.
    MainWindow* main = nullptr;
    QStringList shown;  // window names, in the order shown
    // The window made last under each name. The guarded pointer turns null when the window is
    // deleted but its key stays, so contains() answers "was it ever made" and isNull() "is it
    // gone".
    QHash<QString, QPointer<TargetWindow>> made;
};

namespace {
// Every window the commands open.
const QStringList kWindows = {
    "frmRKSP", "frmJKSP", "frmManifest", "frmPrintRKSP", "frmPrintJKSP", "FrmCetakManifes", "frmCetakSSPCP",
    "frmListPKK", "frmListmanif", "frmGenRKSP", "frmGenJKSP", "FrmFlatmanf", "FrmFlatmanfPerubahan", "frmDokunq",
    "FrmStatusDokumen", "frmKom", "frmLogKom", "frmBC10", "FrmShowRespon", "frmResUmum", "frmLihatTransfer",
    "frmDepan_bgt", "frmLihatTransferPPKB", "frmLihatTransferBayplanBkr", "frmTran2Disc", "frmTrans2DiskPPKB",
    "frmTrans2DiskBayplanBkr", "frmExtImptPKK", "frmExtImptManifest", "frmExtImptPKKImp", "frmExtImptJKSP", "frmExtImptManifestimp",
    "frmman_hs", "frmKapal", "frmPesawat", "frmShipping", "frmShipper", "frmKpbc", "frmKade", "frmSetting",
    "frmPartner", "frmGateway", "frmGateway_res", "frmEdiFact", "frmUser", "frmPindah2", "frmPPKBD", "frmNota",
    "frmPrintNota", "frmPrintPUP15", "frmPrintPUP68", "frmPrintRambu", "frmPrintBayplanBkr", "frmGenEdiPPKB",
    "frmGenBayplanBkr", "frmPPKBunq", "frmUnqBayplanBkr", "frmTransMan", "frmAngkatTransfer", "frmBkrBayplan",
    "frmStatusBayplanBkr", "frmPPKBStatus", "frmNotaPUP15", "frmNotaPUP68", "frmNotaRambu", "frmDownload",
    "frmPKKStatus", "frm_shipping", "frmPBM", "frmManifest_konsol",
};
}

void TestMenus::registerAll()
{
    // The lambdas capture `this` and write into `made`, so the registrations must not outlive the
    // test object; cleanup() drops them by resetting the registry.
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : kWindows)
        registry.registerWindow(name, [this, name](QWidget* parent, const QVariant& given) {
            // Records the given value before returning, so it is there before the menu tells the
            // window its opening. A second window under the same name replaces the first in
            // `made`.
            auto* w = new TargetWindow(name, parent);
            w->given = given;
            made.insert(name, w);
            return w;
        });
}

void TestMenus::resetState()
{
    // What outlives the windows, at values the commands that set it change.
    shown.clear();
}

void TestMenus::init()
{
    // Qt Test finds init() by name on the test class and calls this one, which hides the base's;
    // the base's set-up runs because it is called here.
    WindowTest::init();
    main = new MainWindow;
    // The menus may be installed before a window is registered: a command without a window is
    // disabled and becomes enabled once its name is registered, as disabledUntilRegistered checks.
    MainMenus::install(main);
    MainToolbar::install(main);
    // The rooms bind their windows' openings to the commands.
    bindManifestMenuOpenings();
    bindTransferMenuOpenings();
    bindReferenceMenuOpenings();
    registerAll();
    // Connected with `this` as the context, which is what lets cleanup() cut the connection by
    // naming the receiver.
    connect(&WindowRegistry::instance(), &WindowRegistry::windowShown, this,
            [this](const QString& name, QWidget*) { shown << name; });
    resetState();
}

void TestMenus::cleanup()
{
    // The registry is a singleton, so a connection left over would add up with the next init() and
    // each name would land in `shown` twice. Cutting it first also keeps the teardown out of the
    // records.
    disconnect(&WindowRegistry::instance(), nullptr, this, nullptr);
    // The windows go before the main window that may be their parent. Entries whose window is
    // already gone are null, and deleting null does nothing.
    for (auto& w : made)
        delete w.data();
    made.clear();
    delete main;
    // Drops the registrations made by this test, the program's own included, so that the next
    // init() starts from an empty registry.
    WindowRegistry::instance().reset();
}

void TestMenus::commands_data()
{
    // One row per command: the command, the window it must open, whether the menu places that
    // window, and what it is told or given. A property missing from the last column is still
    // checked, against its untouched value.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("placed");
    // What the command tells the window ("opening", the number of the
    // window's own opening enum) and what it keeps for later windows
    // ("entryMode": the ManifestEntryMode given).
    QTest::addColumn<QVariantMap>("members");
    // Builds the expectations for a command that calls openedByMenu. For mnuPerekamanInman the map
    // holds opening = Recording and entryMode = Inward, since that command does both.
    auto told = [](int how, std::initializer_list<std::pair<const char*, QVariant>> kept = {}) {
        QVariantMap map{{QStringLiteral("opening"), int(how)}};
        for (const auto& [k, v] : kept)
            map.insert(QLatin1String(k), v);
        return map;
    };
    // For commands that load the window with a mode but do not call openedByMenu; without an
    // "opening" key, commands() expects -1 there.
    auto entry = [](ManifestEntryMode mode) { return QVariantMap{{QStringLiteral("entryMode"), int(mode)}}; };
    const QVariantMap none;
    // The command name is also the name of the row, so a failure names the command and a single
    // one can be run by it.
    auto row = [](const char* c, const char* w, bool placed, const QVariantMap& members) {
        QTest::newRow(c) << QString::fromLatin1(c) << QString::fromLatin1(w) << placed << members;
    };
    row("mnurksp", "frmRKSP", false, none);
    row("mnuJKSP", "frmJKSP", false, none);
    row("mnuPerekamanInman", "frmManifest", false,
        told(int(ManifestEntryOpening::Recording), {{"entryMode", int(ManifestEntryMode::Inward)}}));
    row("mnuOutward", "frmManifest", true, entry(ManifestEntryMode::Outward));
    row("mnuPrintRKSP", "frmPrintRKSP", true, none);
    row("mnuPrintJKSP", "frmPrintJKSP", true, none);
    row("mnuPrintManifest", "FrmCetakManifes", true, told(int(ManifestPrintMenuItem::Inward)));
    row("mnprintimpos", "FrmCetakManifes", true, told(int(ManifestPrintMenuItem::InwardPosRange)));
    row("mnuPrintOutward", "FrmCetakManifes", true, told(int(ManifestPrintMenuItem::Outward)));
    row("mnuCtkSSPCP", "frmCetakSSPCP", false, none);
    row("mnuBkrBayplan", "frmBkrBayplan", true, none);
    row("mnuPUP15", "frmNotaPUP15", true, none);
    row("mnuPUP68", "frmNotaPUP68", true, none);
    row("mnuRambu", "frmNotaRambu", true, none);
    // The openings are plain numbers, and numbers of different enums may coincide. They carry
    // meaning together with the window column, which is compared as well.
    row("bs_mnf_in", "frmListmanif", false, told(int(ManifestListOpening::Inward)));
    row("bs_mnf_out", "frmListmanif", false, told(int(ManifestListOpening::Outward)));
    row("mnuKonstrukRKSP", "frmGenRKSP", true, none);
    row("mnuKonstrukJKSP", "frmGenJKSP", true, none);
    row("mnkio", "FrmFlatmanf", true, told(int(ManifestMessageOpening::MessageInward)));
    row("mnkol", "FrmFlatmanf", true, told(int(ManifestMessageOpening::MessageOutward)));
    row("mnkp", "FrmFlatmanfPerubahan", true, told(int(ManifestMessageOpening::ChangeOutward)));
    row("mnuUnqueuedRKSP", "frmDokunq", true, none);
    row("mnuUnqueuedManifes", "FrmStatusDokumen", true, told(int(FrmStatusDokumen::Job::Unqueue)));
    row("mnuKomunikasi", "frmKom", true, none);
    row("mnuLog", "frmLogKom", true, none);
    row("mnuResponBC10", "frmBC10", true, none);
    row("mnuResponmanifes", "FrmShowRespon", true, none);
    row("mnuResUmum", "frmResUmum", false, none);
    row("mnuDisplayManIn", "FrmStatusDokumen", true, told(int(FrmStatusDokumen::Job::Display)));
    row("mnuStatusBayplanBkr", "frmStatusBayplanBkr", true, none);
    row("mnuDisplayPPKB", "frmPPKBStatus", true, none);
    row("mn_ppkb", "frmPPKBStatus", true, none);
    row("bpl_mn", "frmStatusBayplanBkr", true, none);
    row("mnuUploadRKSP", "frmLihatTransfer", true, none);
    // This window is reached in three ways: the two single-file commands tell it a direction and
    // leave its place alone, while mnuAngkatFFMan below places it and tells it nothing.
    row("upload_in_satu", "frmDepan_bgt", false, told(int(UploadChooserOpening::OneFileInward)));
    row("upload_out_satu", "frmDepan_bgt", false, told(int(UploadChooserOpening::OneFileOutward)));
    row("mnuAngkatFFMan", "frmDepan_bgt", true, none);
    row("mnuRestorePPKB", "frmLihatTransferPPKB", true, none);
    row("mnuRestoreBayplanBkr", "frmLihatTransferBayplanBkr", true, none);
    row("mnurksptxt", "frmTran2Disc", true, told(int(DiskTransferOpening::Export)));
    // The diskette forms open the same window as mnkio and mnkol but are not placed, so the placed
    // column belongs to the command and not to the window.
    row("mndiskIn", "FrmFlatmanf", false, told(int(ManifestMessageOpening::DisketteInward)));
    row("mndiskOut", "FrmFlatmanf", false, told(int(ManifestMessageOpening::DisketteOutward)));
    row("mndiskIn2", "frmListmanif", false, told(int(ManifestListOpening::Inward)));
    row("mndiskOut2", "frmListmanif", false, told(int(ManifestListOpening::Outward)));
    row("mnuUploadPPKB", "frmTrans2DiskPPKB", true, none);
    row("mnuUploadBayplanBkr", "frmTrans2DiskBayplanBkr", true, none);
    row("mnu_Rksp", "frmExtImptPKK", false, none);
    row("mn_manif_In", "frmExtImptManifest", false, told(int(ManifestDirection::Inward)));
    row("mn_manif_Out", "frmExtImptManifest", false, told(int(ManifestDirection::Outward)));
    row("mn_res_rksp", "frmExtImptPKKImp", false, none);
    row("mnu_jksp", "frmExtImptJKSP", false, none);
    row("man_res_in", "frmExtImptManifestimp", false, told(int(ManifestDirection::Inward)));
    row("man_res_Out", "frmExtImptManifestimp", false, told(int(ManifestDirection::Outward)));
    row("mn_hs", "frmman_hs", false, none);
    row("mnuShowKapal", "frmKapal", true, none);
    row("mnuMasterKapal", "frmPesawat", false, none);
    row("mnuAgenSodravemi", "frmShipping", true, none);
    row("mnuShipper", "frmShipper", true, none);
    row("mnuKPBC", "frmKpbc", true, none);
    row("mnuKade", "frmKade", false, none);
    row("mnuDownloadKapal", "frmDownload", true, none);
    row("mnuSetting", "frmSetting", true, none);
    row("mnuBisnisPartner", "frmPartner", true, none);
    row("mngateWay", "frmGateway", false, none);
    row("mn_get_sts", "frmGateway_res", true, none);
    row("mnuNegara", "frmEdiFact", true, told(int(EdiFactOpening::Countries)));
    row("mnuPelabuhan", "frmEdiFact", true, told(int(EdiFactOpening::Ports)));
    row("mnuKemasan", "frmEdiFact", true, told(int(EdiFactOpening::Packages)));
    row("mnuDataUser", "frmUser", true, none);
    row("mnuPindah", "frmPindah2", true, none);
    row("mnuPrintManifestkonsol", "frmManifest_konsol", true, none);
    row("mnuDisplayRKSP", "frmPKKStatus", true, none);
    row("shipPart", "frm_shipping", false, none);
    row("mnuPBM", "frmPBM", true, none);
    row("mnuPPKBD", "frmPPKBD", true, none);
    row("mnuNota", "frmNota", true, none);
    row("mnuPrintNota", "frmPrintNota", true, none);
    row("mnuPrintPUP15", "frmPrintPUP15", true, none);
    row("mnuPrintPUP68", "frmPrintPUP68", true, none);
    row("mnuPrintRambu", "frmPrintRambu", true, none);
    row("mnuPrintBayplanBkr", "frmPrintBayplanBkr", true, none);
    row("mnuKonstrukPPKB", "frmGenEdiPPKB", true, none);
    row("mnuKonstrukBayplanBkr", "frmGenBayplanBkr", true, none);
    row("mnuUnqueuedPPKB", "frmPPKBunq", true, none);
    row("mnuUnqBayplanBkr", "frmUnqBayplanBkr", true, none);
    row("mnuRestoreRKSP", "frmTran2Disc", true, told(int(DiskTransferOpening::Import)));
    row("mnuTransDiskAP", "frmTransMan", true, none);
    row("mnuAngkatDiskAP", "frmAngkatTransfer", true, none);
    // Without a menu item.
    row("mnuPecahPosInman", "frmManifest", true, entry(ManifestEntryMode::PosSplit));
    // These rows run the command's action directly, which works without a menu item; menuTree
    // checks that they are in no menu.
    row("mnkiperubahan", "FrmFlatmanfPerubahan", false, told(int(ManifestMessageOpening::ChangeInward)));
    row("mnkipecah", "FrmFlatmanfPerubahan", false, told(int(ManifestMessageOpening::PosSplitInward)));
    row("mnuKo9i", "FrmFlatmanf", true, told(int(ManifestMessageOpening::MessageOutward09I)));
}

void TestMenus::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, placed);
    QFETCH(QVariantMap, members);
    QAction* action = MainMenus::command(main, command);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();

    // Compares the whole list, so a command that shows a second window, or the same one twice,
    // fails here.
    QCOMPARE(shown, QStringList{window});
    QCOMPARE(MainMenus::targetWindow(command), window);
    QVERIFY(made.contains(window));
    // mn_get_sts takes its window away again, as getStatusLeavesNoWindow checks, so its place is
    // not compared and the value in its row has no effect.
    if (command != QLatin1String("mn_get_sts"))
        QCOMPARE(made.value(window)->pos() != TargetWindow::kUnplaced, placed);

    const QList<int> openings = made.value(window)->openings;
    // Telling a window its opening twice would be a fault even with the same number, so more than
    // one entry fails before first() is read.
    QVERIFY(openings.size() <= 1);
    // What really happened, in the same terms as the rows: -1 when openedByMenu was not called,
    // and None when the window was loaded without a given value.
    const QVariantMap now = {
        {"opening", openings.isEmpty() ? QVariant(-1) : QVariant(int(openings.first()))},
        {"entryMode", made.value(window)->given.isValid() ? int(made.value(window)->given.value<ManifestEntryMode>())
                                                           : int(ManifestEntryMode::None)},
    };
    const QVariantMap untouched = {
        {"opening", -1}, {"entryMode", int(ManifestEntryMode::None)},
    };
    // Walks the observed values, not the expected ones, so an unexpected one is caught. For
    // mnuOutward the row names entryMode alone: entryMode must be Outward, and opening, missing
    // from the row, must be the untouched -1.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QVariant want = members.contains(it.key()) ? members.value(it.key()) : untouched.value(it.key());
        // Compared as text, so that the two variants need not hold exactly the same number type.
        QVERIFY2(it.value().toString() == want.toString(),
                 qPrintable(it.key() + QStringLiteral(" = ") + it.value().toString()));
    }
}

void TestMenus::commandTargetsAndControls()
{
    // First step of a chain: the window opened here is still open when mnuOutward follows, and
    // that is what makes the second command replace it.
    MainMenus::trigger(main, QStringLiteral("mnuPerekamanInman"));
    QCOMPARE(made.value("frmManifest")->openings, QList<int>{int(ManifestEntryOpening::Recording)});
    // Another mode of the entry window opens it anew, told nothing.
    MainMenus::trigger(main, QStringLiteral("mnuOutward"));
    QVERIFY(made.value("frmManifest")->openings.isEmpty());
    QCOMPARE(made.value("frmManifest")->given.value<ManifestEntryMode>(), ManifestEntryMode::Outward);
    // The mode went to that window only: one loaded afresh later is given nothing.
    QVERIFY(WindowRegistry::instance().unload(QStringLiteral("frmManifest")));
    // Loaded through the registry without a value, as code outside the menus may do. Had the mode
    // been kept in shared state, it would turn up here as a valid `given`.
    auto* later = qobject_cast<TargetWindow*>(WindowRegistry::instance().load(QStringLiteral("frmManifest")));
    QVERIFY(later);
    QVERIFY(!later->given.isValid());

    // Both openers of the manifest list open it in the same state.
    for (const auto& [c, how] : {std::pair{"bs_mnf_out", int(ManifestListOpening::Outward)},
                                 std::pair{"mndiskOut2", int(ManifestListOpening::Outward)},
                                 std::pair{"bs_mnf_in", int(ManifestListOpening::Inward)},
                                 std::pair{"mndiskIn2", int(ManifestListOpening::Inward)}}) {
        // Each command must build its own window. Without this, mndiskOut2 would find the window
        // bs_mnf_out left open in the same mode, and the list would show the earlier command's
        // opening. In the first round the pointer is null and nothing happens.
        delete made.value("frmListmanif").data();
        MainMenus::trigger(main, QLatin1String(c));
        TargetWindow* list = made.value("frmListmanif");
        QCOMPARE(list->openings, QList<int>{how});
    }

    // The diskette window in its two forms.
    MainMenus::trigger(main, QStringLiteral("mnurksptxt"));
    TargetWindow* disc = made.value("frmTran2Disc");
    QCOMPARE(disc->openings, QList<int>{int(DiskTransferOpening::Export)});
    // Removed so that the import form starts from no window at all; replacing an open window by
    // one of another mode is tested in otherModeOpensAnew.
    delete disc;
    MainMenus::trigger(main, QStringLiteral("mnuRestoreRKSP"));
    disc = made.value("frmTran2Disc");
    QCOMPARE(disc->openings, QList<int>{int(DiskTransferOpening::Import)});
}

void TestMenus::uploadChooser()
{
    // "Load Flat File" > "Manifest": the chooser is shown, then told the
    // direction of its one file.
    MainMenus::trigger(main, QStringLiteral("upload_out_satu"));
    TargetWindow* chooser = made.value("frmDepan_bgt");
    QCOMPARE(chooser->openings, QList<int>{int(UploadChooserOpening::OneFileOutward)});
    // The chooser is deleted between the steps so that each command meets no open window, and its
    // openings list holds that command's call alone.
    delete chooser;
    MainMenus::trigger(main, QStringLiteral("upload_in_satu"));
    chooser = made.value("frmDepan_bgt");
    QCOMPARE(chooser->openings, QList<int>{int(UploadChooserOpening::OneFileInward)});
    QVERIFY(!made.contains("frmDepan"));
    delete chooser;

    // "Upload Data Hasil Konversi" places the chooser and tells it nothing.
    MainMenus::trigger(main, QStringLiteral("mnuAngkatFFMan"));
    chooser = made.value("frmDepan_bgt");
    // Both halves matter: the place has changed and the list is empty, so the window was placed
    // without being told a direction.
    QVERIFY(chooser->pos() != TargetWindow::kUnplaced);
    QVERIFY(chooser->openings.isEmpty());
    QVERIFY(made.value("frmDepan").isNull());
}

void TestMenus::getStatusLeavesNoWindow()
{
    MainMenus::trigger(main, QStringLiteral("mn_get_sts"));
    QCOMPARE(shown, QStringList{"frmGateway_res"});
    // Deferred deletions wait for the event loop, which does not run inside a test function.
    // Sending them by hand makes the window really go, so that the null checks below can hold.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(made.value("frmGateway_res").isNull());
    QVERIFY(!WindowRegistry::instance().window(QStringLiteral("frmGateway_res")));
}

void TestMenus::browseRksp()
{
    // The agent code is read from the shared session data when the command runs, so it has to be
    // set before the trigger. It comes back as the second argument of GetMyCar, after the document
    // code "781".
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("QAV");
    MainMenus::trigger(main, QStringLiteral("bs_rksp"));
    TargetWindow* list = made.value("frmListPKK");
    QVERIFY(list);
    QCOMPARE(list->myCar, (QStringList{"781", "QAV"}));
    QVERIFY(!list->openedByEntry);
}

void TestMenus::openWindowComesToFront()
{
    MainMenus::trigger(main, QStringLiteral("mnuKPBC"));
    TargetWindow* first = made.value("frmKpbc");
    // A mark that a newly built window would not carry. The pointer comparison alone could be
    // fooled by a new window at the old address.
    first->setProperty("loadedOnce", true);
    MainMenus::trigger(main, QStringLiteral("mnuShipper"));
    // The second window must really be in front first; otherwise the check after the next trigger
    // would hold without the command doing anything.
    QCOMPARE(WindowRegistry::instance().activeChild(), made.value("frmShipper").data());
    MainMenus::trigger(main, QStringLiteral("mnuKPBC"));
    QCOMPARE(made.value("frmKpbc").data(), first);
    QCOMPARE(first->property("loadedOnce"), QVariant(true));
    QCOMPARE(WindowRegistry::instance().activeChild(), first);
    // A closed window is unloaded and loads afresh.
    first->close();
    // close() leaves the deletion pending. Until it is carried out the old object still exists,
    // and the next trigger would not prove that a window is loaded afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainMenus::trigger(main, QStringLiteral("mnuKPBC"));
    QVERIFY(made.value("frmKpbc"));
    QVERIFY(made.value("frmKpbc")->pos() != TargetWindow::kUnplaced);
}

// Every window that menu items or toolbar buttons open in modes of their
// own, with its commands grouped by the mode each opens it in.
void TestMenus::otherModeOpensAnew_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<QStringList>>("modes");
    // The outer list holds the modes, each inner list the commands that open the window in that
    // one mode. For frmListmanif, bs_mnf_in and mndiskIn2 are interchangeable, and bs_mnf_out is
    // another mode.
    auto row = [](const char* window, QList<QStringList> modes) {
        QTest::newRow(window) << QString::fromLatin1(window) << modes;
    };
    row("frmManifest", {{"mnuPerekamanInman"}, {"mnuOutward"}, {"mnuPecahPosInman"}});
    row("frmListmanif", {{"bs_mnf_in", "mndiskIn2"}, {"bs_mnf_out", "mndiskOut2"}});
    row("FrmFlatmanf", {{"mnkio"}, {"mnkol"}, {"mnuKo9i"}, {"mndiskIn"}, {"mndiskOut"}});
    row("FrmFlatmanfPerubahan", {{"mnkp"}, {"mnkiperubahan"}, {"mnkipecah"}});
    row("FrmStatusDokumen", {{"mnuUnqueuedManifes"}, {"mnuDisplayManIn"}});
    row("frmEdiFact", {{"mnuNegara"}, {"mnuPelabuhan"}, {"mnuKemasan"}});
    row("FrmCetakManifes", {{"mnuPrintManifest"}, {"mnprintimpos"}, {"mnuPrintOutward"}});
    row("frmExtImptManifest", {{"mn_manif_In"}, {"mn_manif_Out"}});
    row("frmExtImptManifestimp", {{"man_res_in"}, {"man_res_Out"}});
    row("frmTran2Disc", {{"mnurksptxt"}, {"mnuRestoreRKSP"}});
    row("frmDepan_bgt", {{"upload_in_satu"}, {"upload_out_satu"}, {"mnuAngkatFFMan"}});
}

void TestMenus::otherModeOpensAnew()
{
    QFETCH(QString, window);
    QFETCH(QList<QStringList>, modes);
    int pairs = 0;
    // Runs each ordered pair of different commands. For frmListmanif, four commands in two modes
    // give 4 x 3 = 12 pairs: 4 within a mode, where the window must stay, and 8 across, where it
    // must be replaced.
    for (int a = 0; a < modes.size(); ++a)
        for (const QString& first : modes[a])
            for (int b = 0; b < modes.size(); ++b)
                for (const QString& second : modes[b]) {
                    if (first == second)
                        continue;
                    const QString pair = first + QStringLiteral(" then ") + second;
                    MainMenus::trigger(main, first);
                    // Guarded, because the second command may delete this window; the pointer then
                    // reads null, which the branch for another mode checks.
                    QPointer<TargetWindow> before = made.value(window);
                    QVERIFY2(before, qPrintable(pair));
                    // Copied now, as the window that holds the list may be gone after the second
                    // command.
                    const QList<int> firstOpenings = before->openings;
                    MainMenus::trigger(main, second);
                    // Carries out the old window's pending deletion; without it `before` could
                    // still be set although the window was already given up.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    TargetWindow* after = made.value(window);
                    QVERIFY2(after && after->isVisible(), qPrintable(pair));
                    QCOMPARE(WindowRegistry::instance().activeChild(), after);
                    if (a == b) {
                        // The same mode: the open window comes to the front as it is.
                        QVERIFY2(after == before, qPrintable(pair));
                        // Within one mode the command may tell the window its opening again, but
                        // no number the first command had not given. So repeated entries pass and
                        // a changed mode fails.
                        for (int how : after->openings)
                            QVERIFY2(firstOpenings.contains(how), qPrintable(pair));
                    } else {
                        // Never the old mode: the old window is gone, a new
                        // one was told the mode asked (told as a window
                        // opened afresh by that item is told).
                        QVERIFY2(!before, qPrintable(pair));
                        // The registry must know the new window under the name, not merely have
                        // shown it. The first command is then run once more: going back must tell
                        // the window exactly what it was told when opened from nothing, an empty
                        // list included.
                        QCOMPARE(WindowRegistry::instance().window(window), after);
                        MainMenus::trigger(main, first);
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        QPointer<TargetWindow> again = made.value(window);
                        QCOMPARE(again->openings, firstOpenings);
                    }
                    // Leaves no window for the next pair, whose first command must open one from
                    // nothing.
                    delete made.value(window).data();
                    ++pairs;
                }
    // Two modes with one command each, such as those of frmTran2Disc, give a then b and b then a:
    // two pairs, the least a row can have. Fewer would mean that the loops did not run.
    QVERIFY(pairs >= 2);
}

namespace {
// A target window that holds typing not yet saved.
class EditingWindow : public TargetWindow, public EntryForm
{
public:
    using TargetWindow::TargetWindow;
    // The EntryForm calls do nothing here, and there is no record set. The test works with the
    // adding state alone, which the base keeps and setAdding switches.
    Recordset* topRS() const override { return nullptr; }
    void ShowFields() override {}
    void ClrTxt() override {}
    void SetFokus() override {}
    SaveResult SaveForm() override { return SaveResult::Saved; }
    void IsLock(bool) override {}
};
}

void TestMenus::otherModeKeepsUnsavedData()
{
    WindowRegistry& registry = WindowRegistry::instance();
    QPointer<EditingWindow> edited;
    // Registers the name again over the recording window from init(). The factory holds a
    // reference to the local `edited`, so it must not run once this function has returned;
    // cleanup() resets the registry before another test can trigger it.
    registry.registerWindow(QStringLiteral("frmEdiFact"), [this, &edited](QWidget* parent) {
        auto* w = new EditingWindow(QStringLiteral("frmEdiFact"), parent);
        w->setWindowTitle(QStringLiteral("Tabel Negara"));
        made.insert(QStringLiteral("frmEdiFact"), w);
        edited = w;
        return w;
    });
    MainMenus::trigger(main, QStringLiteral("mnuNegara"));
    QVERIFY(edited);
    // Puts the window into the state of a record being added, which stands for typing not yet
    // saved.
    edited->setAdding(true);
    {
        // The window with the typing stays, in front, and says what to do.
        DialogScript script;
        // The answer is queued before the command that raises the message. The script ends with
        // this block, so its count covers this one trigger.
        script.answer(MsgBoxResult::OK);
        MainMenus::trigger(main, QStringLiteral("mnuKemasan"));
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.contains(QStringLiteral("\"Tabel Negara\" belum disimpan")),
                 qPrintable(script.last().prompt));
    }
    // A window that was merely waiting to be deleted would still look alive; after this call the
    // checks below show that it was really kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(edited && edited->isVisible());
    QCOMPARE(made.value("frmEdiFact").data(), static_cast<TargetWindow*>(edited.data()));
    // Still the one entry from mnuNegara: the refused command must not tell the kept window its
    // own mode either.
    QCOMPARE(edited->openings, QList<int>{int(EdiFactOpening::Countries)});
    QCOMPARE(WindowRegistry::instance().activeChild(), edited.data());
    // Once saved, the next opening in another mode opens it anew.
    edited->setAdding(false);
    // A second pointer to the old window is needed, because the factory sets `edited` to the new
    // one as soon as mnuKemasan builds it.
    QPointer<EditingWindow> saved = edited;
    MainMenus::trigger(main, QStringLiteral("mnuKemasan"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!saved);
    QCOMPARE(made.value("frmEdiFact")->openings, QList<int>{int(EdiFactOpening::Packages)});
}

// The program's own windows with modes, opened in one mode and then asked
// for in the other: the inward manifest header, then Aplikasi > Outward
// Manifest (and back); Bentuk EDIFACT > Inward, then > Outward > Original;
// Browse > Manifest > Inward, then > Outward.
void TestMenus::otherModeInTheProgram()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    WindowRegistry& registry = WindowRegistry::instance();
    // Empties the registry of the recording windows, so that the names below lead to the program's
    // own classes. The menus stay installed on `main`, which is named again as the main window.
    registry.reset();
    registry.setMainWindow(main);
    registerManifestWindows();
    registry.registerWindow(WindowNames::FrmFlatmanf, [](QWidget* parent) { return new FrmFlatmanf(parent); });
    DialogScript script;
    // Triggers a command and lets replaced windows go before looking the name up. A missing or
    // hidden window comes back as null, which the casts below pass on and the checks turn into a
    // failure.
    auto open = [&](const char* command, WindowNames::Name name) {
        MainMenus::trigger(main, QLatin1String(command));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* w = registry.window(name);
        return w && w->isVisible() ? w : nullptr;
    };

    // The third value says whether the second command is the inward one; the first must then be
    // the opposite. In round one mnuPerekamanInman must give inward() true and mnuOutward false;
    // round two goes the other way.
    for (const auto& [first, second, inwardSecond] : {std::tuple{"mnuPerekamanInman", "mnuOutward", false},
                                                      std::tuple{"mnuOutward", "mnuPerekamanInman", true}}) {
        QPointer<frmManifest> before = qobject_cast<frmManifest*>(open(first, WindowNames::frmManifest));
        QVERIFY2(before && before->inward() == !inwardSecond, first);
        auto* after = qobject_cast<frmManifest*>(open(second, WindowNames::frmManifest));
        QVERIFY2(after && after->inward() == inwardSecond, second);
        QVERIFY(!before);
        // Round two begins with mnuOutward. Were the outward window of round one still open, that
        // command would bring it forward instead of opening one from nothing.
        after->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    auto* message = qobject_cast<FrmFlatmanf*>(open("mnkio", WindowNames::FrmFlatmanf));
    QVERIFY(message && message->windowTitle().contains(QStringLiteral("Inward")));
    message = qobject_cast<FrmFlatmanf*>(open("mnkol", WindowNames::FrmFlatmanf));
    QVERIFY(message);
    // The mode and the title are checked apart: a window could work for one direction while its
    // title still names the other.
    QCOMPARE(message->mode().directionText(), QStringLiteral("OUT"));
    QVERIFY2(message->windowTitle().contains(QStringLiteral("Outward")), qPrintable(message->windowTitle()));
    message->close();

    auto* list = qobject_cast<frmListmanif*>(open("bs_mnf_in", WindowNames::frmListmanif));
    QVERIFY(list && list->inward());
    list = qobject_cast<frmListmanif*>(open("bs_mnf_out", WindowNames::frmListmanif));
    QVERIFY(list && !list->inward());
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A manifest list opens the entry window in its own direction, outside the
// menus: the menu item of that mode then brings the window to the front as it
// is (on the manifest and page the list chose); another mode opens it anew.
void TestMenus::entryWindowOpenedByAListKeepsItsPage()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registry.setMainWindow(main);
    registerManifestWindows();
    DialogScript script;
    // The entry window as a manifest list opens it, then the menu item of
    // its mode: the same window comes to the front; of another mode: anew.
    for (const auto& [mode, same, other] : {std::tuple{ManifestEntryMode::Inward, "mnuPerekamanInman", "mnuOutward"},
                                            std::tuple{ManifestEntryMode::Outward, "mnuOutward", "mnuPerekamanInman"}}) {
        // Opened through the registry, so the menus took no part in it. A menu that merely
        // remembered its own last command would not know this window's mode and would wrongly
        // replace it.
        QPointer<QWidget> listed = registry.load(WindowNames::frmManifest, QVariant::fromValue(mode));
        QVERIFY(listed);
        registry.showLoaded(listed);
        MainMenus::trigger(main, QLatin1String(same));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // `listed` being non-null shows that the window survived, and the comparison shows that
        // the registry still holds it under the name, not a second one beside it.
        QVERIFY2(listed && registry.window(WindowNames::frmManifest) == listed.data(), same);
        MainMenus::trigger(main, QLatin1String(other));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!listed, other);
        // The window of the other mode is closed and its deletion carried out, so that the next
        // round's load builds a new one.
        registry.window(WindowNames::frmManifest)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestMenus::childPlacesItselfInClientArea()
{
    // A window made as a child of the main window places itself while it
    // loads; it keeps that place when the registry makes it a window of its
    // own: below the main window's bars, where a window placed after loading lies.
    auto* client = new QWidget(main);
    // The main window is given a real client area for this test; the parent `main` owns it.
    main->client = client;
    main->setCentralWidget(client);
    // Moved away from the screen's corner, so that a position relative to the main window and one
    // on the screen differ and can't be mistaken for each other.
    main->move(40, 30);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    WindowRegistry::instance().registerWindow(QStringLiteral("frmSelfPlaced"), [](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->resize(300, 200);
        // Placed while it is still a child of the main window; the registry turns it into a window
        // of its own afterwards, and that step must not shift it.
        PlaceChildForm(w);
        return w;
    });
    QWidget* w = WindowRegistry::instance().show(QStringLiteral("frmSelfPlaced"), false);
    QVERIFY(w && w->isWindow());
    // A window without a parent and of the same size, placed after it was made, gives the position
    // to expect, so the test needs no fixed coordinates.
    QWidget reference;
    reference.resize(300, 200);
    PlaceChildForm(&reference);
    QCOMPARE(w->pos(), reference.pos());
    // Compared in screen coordinates: the window's top must not lie above the client area's top,
    // or it would cover the menu bar and toolbar.
    QVERIFY(w->y() >= client->mapToGlobal(QPoint(0, 0)).y());
    w->close();
}

void TestMenus::mainWindowHandlers()
{
    // The order here is the order expected in `calls` below, so a command wired to a neighbour's
    // handler shows up.
    for (const char* c : {"mnuKeluar", "mnuCompact", "mnuUserGuide", "mnuRunKORVU", "mnuHistory", "mnuAbout"}) {
        QVERIFY(MainMenus::command(main, QLatin1String(c))->isEnabled());
        MainMenus::trigger(main, QLatin1String(c));
    }
    QCOMPARE(main->calls, (QStringList{"mnuKeluar_Click", "mnuCompact_Click", "mnuUserGuide_Click",
                                       "mnuRunKORVU_Click", "mnuHistory_Click", "mnuAbout_Click"}));
    // A window without the handlers keeps the items disabled.
    QMainWindow bare;
    // A plain QMainWindow does not implement MainWindowCommands, so mnuKeluar has nothing to call,
    // while mnuKPBC opens a registered window and needs no handler.
    MainMenus::install(&bare);
    QVERIFY(!MainMenus::command(&bare, QStringLiteral("mnuKeluar"))->isEnabled());
    QVERIFY(MainMenus::command(&bare, QStringLiteral("mnuKPBC"))->isEnabled());
    // `bare` ends with this function, so the registry is pointed back at `main`, which lives until
    // cleanup().
    WindowRegistry::instance().setMainWindow(main);
}

void TestMenus::disabledUntilRegistered()
{
    // Undoes the registrations from init(), then installs the menus again, so that the commands
    // are seen with no window behind them.
    WindowRegistry::instance().reset();
    MainMenus::install(main);
    QAction* kpbc = MainMenus::command(main, QStringLiteral("mnuKPBC"));
    QVERIFY(!kpbc->isEnabled());
    // The user window is registered with the program's other windows, not by the menus.
    QVERIFY(!MainMenus::command(main, QStringLiteral("mnuDataUser"))->isEnabled());
    // Qt ignores a trigger on a disabled action; the empty `shown` confirms that nothing opens
    // this way either.
    kpbc->trigger();
    QVERIFY(shown.isEmpty());
    QToolBar* bar = MainToolbar::mainBar();
    QVERIFY(!MainToolbar::button(bar, MainToolbar::Button::Rksp)->isEnabled());
    // Items inside a drop-down follow the same rule as the buttons themselves; the first item of
    // the inward button stands for them.
    QVERIFY(!MainToolbar::button(bar, MainToolbar::Button::InwardManifest)->menu()->actions().at(0)->isEnabled());

    WindowRegistry::instance().registerWindow(QStringLiteral("frmKpbc"), [this](QWidget* parent) {
        auto* w = new TargetWindow(QStringLiteral("frmKpbc"), parent);
        made.insert(QStringLiteral("frmKpbc"), w);
        return w;
    });
    // Checked right after the registration, with no new install: the registry's change has to
    // reach actions that already exist.
    QVERIFY(kpbc->isEnabled());
    // A plain QWidget is enough, since enabling depends on the name being registered and not on
    // the kind of window.
    WindowRegistry::instance().registerWindow(QStringLiteral("frmRKSP"), [](QWidget* p) { return new QWidget(p); });
    QVERIFY(MainToolbar::button(bar, MainToolbar::Button::Rksp)->isEnabled());
    // The other names stay disabled: registering one window must not enable the commands of the
    // rest.
    QVERIFY(!MainMenus::command(main, QStringLiteral("mnuJKSP"))->isEnabled());
}

void TestMenus::menuTree()
{
    // The whole tree as the user sees it: one line per item, indented by its
    // depth, "name=caption" (a submenu by its menu's name), "-" a separator.
    std::function<void(QWidget*, const QString&, QStringList&)> dump = [&dump](QWidget* menu, const QString& indent,
                                                                             QStringList& out) {
        // The function holds itself by reference in order to call itself for submenus, so it must
        // stay in scope while it runs. Each level adds two blanks to the indent.
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                out << indent + u'-';
                continue;
            }
            out << indent + (a->menu() ? a->menu()->objectName() : a->objectName()) + u'=' + a->text();
            if (a->menu())
                dump(a->menu(), indent + QStringLiteral("  "), out);
        }
    };
    QStringList tree;
    dump(main->menuBar(), QString(), tree);
    // One string per item, though a source line may hold several. Captions are compared exactly,
    // so the blank at the end of "P P K B " counts. When a menu changes, its entry has to change
    // at the same position here.
    const QStringList expected = {
        "mnuAplikasi=Aplikasi",
        "  mnurksp=R K S P", "  mnuJKSP=J K S P", "  -",
        "  mnuPerekamanInman=Inward Manifest", "  mnuOutward=Outward Manifest", "  -",
        "  mnucetak=Pencetakan",
        "    mnuPrintRKSP=R K S P", "    mnuPrintJKSP=J K S P", "    -",
        "    mnuPrintManifest=Inward Manifes", "    mnprintimpos=Inward Manifes Pos Tertentu",
        "    mnuPrintOutward=Outward Manifes", "    mnuPrintManifestkonsol=Report Penggabungan POS",
        "    mnuCtkSSPCP=SSPCP",
        "    mnuCetakKepelabuhanan=Kepelabuhanan",
        "      mnuPrintBayplanBkr=Bayplan", "      mnuPrintNota=Nota Tagihan Jasa Kapal",
        "      mnuPrintPUP=Nota Perhitungan PUP",
        "        mnuPrintPUP15=PUP 1 s/d PUP 5", "        mnuPrintPUP68=PUP 6 s/d PUP 8",
        "      mnuPrintRambu=Nota Perhitungan Uang Rambu",
        "  mnuKepelabuhanan=Kepelabuhanan",
        "    mnuPPKBD=P P K B / D", "    mnuBkrBayplan=Bayplan", "    mnuNota=Nota Tagihan Jasa Kapal",
        "    mnuNotaPUP=Nota Perhitungan PUP",
        "      mnuPUP15=PUP 1 s/d 5", "      mnuPUP68=PUP 6 s/d 8",
        "    mnuRambu=Nota Perhitungan Uang Rambu",
        "  mnuKeluar=Keluar",
        "mn_bs=Browse",
        "  bs_rksp=RKSP",
        "  bs_mnf=Manifest", "    bs_mnf_in=Inward", "    bs_mnf_out=Outward",
        "  mn_bs_plb=Kepelabuhanan", "    mn_ppkb=PPKB", "    bpl_mn=Bayplan",
        "mnuTransfer=Transfer EDI",
        "  mnuKonstruk=Bentuk EDIFACT",
        "    mnuKonstrukRKSP=R K S P", "    mnuKonstrukJKSP=J K S P", "    -",
        "    mnuKonstrukinward=Inward Manifes", "      mnkio=Original",
        "    mnuKonstrukoutward=Outward Manifes", "      mnkol=Original", "      mnkp=Perubahan",
        "    mnuKonstrukKepelabuhanan=Kepelabuhanan",
        "      mnuKonstrukPPKB=P P K B", "      mnuKonstrukBayplanBkr=Bayplan",
        "  mnuUnqueued=Batal EDIFACT",
        "    mnuUnqueuedRKSP=RKSP / JKSP", "    -", "    mnuUnqueuedManifes=Manifes",
        "    mnuUnqueuedKepelabuhanan=Kepelabuhanan",
        "      mnuUnqueuedPPKB=P P K B", "      mnuUnqBayplanBkr=Bayplan",
        "  -",
        "  mnuKomunikasi=Komunikasi", "  mnuLog=Log Komunikasi", "  -",
        "  mnuRespon=Respon",
        "    mnuResponBC10=RKSP/JKSP (BC 1.0)", "    -", "    mnuResponmanifes=Manifes",
        "    mnuResUmum=Respon Umum",
        "  mnuStatusDokumen=Tampilkan Status Dokumen",
        "    mnuDisplayRKSP=RKSP/ JKSP", "    mnuDisplayManIn=Manifes", "    mnuDisplayPPKB=P P K B / D",
        "    mnuStatusBayplanBkr=Bayplan",
        "mn_dt_bkp_res=Data Management",
        "  mnuDisket=Load Flat File",
        "    mnuUploadRKSP=RKSP / JKSP",
        "    mnuUploadmanif_satu=Manifest", "      upload_in_satu=Inward", "      upload_out_satu=Outward",
        "    mnuloadflatplb=Kepelabuhanan", "      mnuRestorePPKB=P P K B ", "      mnuRestoreBayplanBkr=Bayplan",
        "  mnuAngkatFFMan=Upload Data Hasil Konversi",
        "  mnu_gen_txt=Generate Flat File",
        "    mnurksptxt=RKSP / JKSP",
        "    mn_diskmanif=Manifest (Untuk Bea Cukai)", "      mndiskIn=Inward", "      mndiskOut=Outward",
        "    mn_diskmanif2=Manifest (Antar Kavrindolo)", "      mndiskIn2=Inward", "      mndiskOut2=Outward",
        "    mnugenflatplb=Kepelabuhanan", "      mnuUploadPPKB=P P K B ", "      mnuUploadBayplanBkr=Bayplan ",
        "  -",
        "  mn_bck_dt=Backup",
        "    mnu_Rksp=RKSP", "    mn_manif_In=Inward Manifest", "    mn_manif_Out=Outward Manifest",
        "  mn_res_dt=Restore",
        "    mn_res_rksp=RKSP", "    mnu_jksp=JKSP", "    man_res_in=Inward Manifest",
        "    man_res_Out=Outward Manifest",
        "  mnuRestoreDisket=Restore dari Disket", "    mnuRestoreRKSP=RKSP / JKSP",
        "  mnuTransferAntarAplikasi=Transfer Antar Aplikasi",
        "    mnuTransDiskAP=Transfer Ke Disket", "    mnuAngkatDiskAP=Angkat Hasil Transfer",
        "  mnuCompact=Compact DataBase",
        "mnuReference=Data Referensi",
        "  mn_hs=HS Code", "  -",
        "  mnuShowKapal=Master Kapal", "  mnuMasterKapal=Master Pesawat", "  mnuAgenSodravemi=Agen Kavrindolo",
        "  shipPart=Shipping Partner", "  mnuShipper=Shipper/Consignee", "  mnuPBM=Perusahaan Bongkar Muat", "  -",
        "  mnuKPBC=Kantor Pelayanan BC", "  mnuKade=Kode Kade", "  -",
        "  mnuDownloadKapal=Download Master Kapal",
        "mnuMaintenance=Setting",
        "  mnuSetting=Setting", "  mnuBisnisPartner=Bisnis Partner", "  mngateWay=GateWay", "  mn_get_sts=Get Status",
        "  -",
        "  mnuEDIFACT=Tabel EDIFACT",
        "    mnuNegara=Tabel Negara", "    mnuPelabuhan=Tabel Pelabuhan", "    mnuKemasan=Tabel Kemasan",
        "  -", "  mnuDataUser=Data User", "  -", "  mnuPindah=Pindah Data Lama",
        "mnuHelp=Help",
        "  mnuUserGuide=User Guide", "  mnuRunKORVU=Run Trenvik", "  mnuHistory=Update History", "  -",
        "  mnuAbout=About...",
    };
    // Runs to the shorter of the two lengths, so that a missing or added item is reported at the
    // first line that differs; the sizes are compared afterwards and catch extra items at the end.
    for (int i = 0; i < qMin(tree.size(), expected.size()); ++i)
        QCOMPARE(tree.at(i), expected.at(i));
    QCOMPARE(tree.size(), expected.size());
    QCOMPARE(MainMenus::command(main, QStringLiteral("mnuKeluar"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(MainMenus::command(main, QStringLiteral("mngateWay"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    // Every command is an item exactly once; the toolbar-only ones are in no menu.
    for (const QString& name : MainMenus::commandNames()) {
        QAction* a = MainMenus::command(main, name);
        QVERIFY2(a, qPrintable(name));
        // Exactly one action of that name may exist below the main window; a second would mean
        // that installing made a copy instead of reusing the first.
        QCOMPARE(main->findChildren<QAction*>(name).size(), 1);
        // An action put into a menu or toolbar lists that widget among its associated objects; a
        // command that exists without a place has none. This must agree with the list of hidden
        // commands in both directions.
        const bool inMenu = !a->associatedObjects().isEmpty();
        QCOMPARE(inMenu, !MainMenus::hiddenCommandNames().contains(name));
    }
    QCOMPARE(MainMenus::hiddenCommandNames(),
             (QStringList{"mnuPecahPosInman", "mnkiperubahan", "mnkipecah", "mnuKo9i"}));
}

void TestMenus::installOverProvisionalMenus()
{
    // A main window that built a first menu of its own and hid items by
    // configuration before the full tree came.
    MainWindow w;
    // Object names, not captions, tie these items to the full tree, so they must be spelled as the
    // installed ones are.
    QMenu* first = w.menuBar()->addMenu(QStringLiteral("Aplikasi"));
    first->setObjectName(QStringLiteral("mnuAplikasi"));
    QAction* keluar = first->addAction(QStringLiteral("Keluar"));
    keluar->setObjectName(QStringLiteral("mnuKeluar"));
    // The window has already connected the item itself. Installing must not add a second
    // connection, or one click would run the command twice.
    connect(keluar, &QAction::triggered, &w, &MainWindow::mnuKeluar_Click);
    QMenu* reference = w.menuBar()->addMenu(QStringLiteral("Data Referensi"));
    reference->setObjectName(QStringLiteral("mnuReference"));
    QAction* pesawat = reference->addAction(QStringLiteral("Master Pesawat"));
    pesawat->setObjectName(QStringLiteral("mnuMasterKapal"));
    // Hidden before the install, as configuration would do it; the install has to keep that while
    // the new items around it come up visible.
    pesawat->setVisible(false);

    MainMenus::install(&w);
    // Seven top-level menus, as in menuTree: the two built above are filled up and the five others
    // added. Had they been made again, nine would stand here.
    QCOMPARE(w.menuBar()->actions().size(), 7);
    // The very same action object, so that pointers and connections the window already holds stay
    // good.
    QCOMPARE(MainMenus::command(&w, QStringLiteral("mnuKeluar")), keluar);
    QCOMPARE(w.findChildren<QMenu*>(QStringLiteral("mnuAplikasi")).size(), 1);
    QVERIFY(!MainMenus::command(&w, QStringLiteral("mnuMasterKapal"))->isVisible());
    QVERIFY(MainMenus::command(&w, QStringLiteral("mnuShowKapal"))->isVisible());
    keluar->trigger();
    QCOMPARE(w.calls, QStringList{"mnuKeluar_Click"});  // once, not twice
    // Installing again changes nothing.
    MainMenus::install(&w);
    keluar->trigger();
    // One more call since the first trigger: after a second install a click still runs the command
    // once.
    QCOMPARE(w.calls.size(), 2);
    QCOMPARE(w.menuBar()->actions().size(), 7);
    // `w` is destroyed when this function returns, so the registry must not keep it as its main
    // window.
    WindowRegistry::instance().setMainWindow(main);
}

void TestMenus::toolbarButtons()
{
    QToolBar* bar = MainToolbar::mainBar();
    QStringList tips;
    for (QAction* a : bar->actions())
        tips << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
    QCOMPARE(tips, (QStringList{"RKSP", "JKSP", "Nota Tagihan Jasa Kapal", "PPKB/D", "Manifest Inward...",
                                "Manifest Outward", "|", "Cetak...", "|", "Bentuk EDIFACT...", "|", "Batal EDIFACT...",
                                "|", "Komunikasi", "Log Komunikasi", "|", "Upload ke Disket...",
                                "Download dari Disket...", "|", "Run Trenvik", "|", "About...", "|", "Keluar"}));
    // Separators count as items here. The one at index 14 is item 15 in the numbering of
    // toolbarCommands_data, which is why that number has no row there.
    QCOMPARE(MainToolbar::button(bar, MainToolbar::Button::Print)->menu()->actions().size(), 17);
    QVERIFY(MainToolbar::button(bar, MainToolbar::Button::Print)->menu()->actions().at(14)->isSeparator());
    // Index 8 is item 9 of the rows below, counted from 1; it opens FrmFlatmanf.
    QCOMPARE(MainToolbar::button(bar, MainToolbar::Button::BuildEdifact)->menu()->actions().at(8)->text(),
             QStringLiteral("Manifes Outward Brg.Impor Angkut Lanjut Tujuan Luar Daerah Pabean"));
    auto* tb = qobject_cast<QToolButton*>(bar->widgetForAction(MainToolbar::button(bar, MainToolbar::Button::InwardManifest)));
    QVERIFY(tb);
    // In this mode the arrow opens the menu and the button part is a click of its own, which is
    // why that click has to be checked separately.
    QCOMPARE(tb->popupMode(), QToolButton::MenuButtonPopup);
    // The button part of a drop-down button does nothing.
    for (auto b : {MainToolbar::Button::InwardManifest, MainToolbar::Button::BuildEdifact,
                   MainToolbar::Button::CancelEdifact, MainToolbar::Button::UploadToDisk,
                   MainToolbar::Button::DownloadFromDisk})
        MainToolbar::button(bar, b)->trigger();
    QVERIFY(shown.isEmpty());

    QStringList keys;
    // Buttons 4 and 7 yield an empty key. The positions matter because EditingButton is made from
    // the number, so a shifted list would link a key to the wrong button.
    for (int i = 1; i <= 8; ++i)
        keys << EditMode::key(EditMode::instance().button(EditingButton(i)));
    QCOMPARE(keys, (QStringList{"Baru", "loadrksp", "Ubah", "", "Simpan", "Batal", "", "Hapus"}));
    QStringList nav;
    // The key identifies the button for the code and the tip is what the user reads; joined, they
    // show that the two belong together.
    for (QAction* a : main->findChild<QToolBar*>(QStringLiteral("tbNavigasi"))->actions())
        nav << (a->isSeparator() ? QStringLiteral("|") : EditMode::key(a) + u'=' + a->toolTip());
    QCOMPARE(nav, (QStringList{"Top=Ke data pertama", "Prev=Ke data sebelumnya", "Next=Ke data berikutnya",
                               "Bottom=Ke data terakhir", "|", "List=Tampilkan semua data"}));
}

void TestMenus::toolbarCommands_data()
{
    using B = MainToolbar::Button;
    QTest::addColumn<MainToolbar::Button>("button");
    QTest::addColumn<int>("item");  // 0: the button itself
    QTest::addColumn<QString>("window");
    auto row = [](B b, int i, const char* w) {
        // Rows are named "button.item" by number, so that several items of one button stay apart
        // and a failure points to the item.
        QTest::addRow("%d.%d", int(b), i) << b << i << QString::fromLatin1(w);
    };
    row(B::Rksp, 0, "frmRKSP");
    row(B::Jksp, 0, "frmJKSP");
    row(B::Nota, 0, "frmNota");
    row(B::Ppkb, 0, "frmPPKBD");
    row(B::OutwardManifest, 0, "frmManifest");
    row(B::Communication, 0, "frmKom");
    row(B::CommunicationLog, 0, "frmLogKom");
    // Both items lead to the same window. The mode is not checked in these rows, as
    // toolbarCommands compares window names.
    row(B::InwardManifest, 1, "frmManifest");
    row(B::InwardManifest, 2, "frmManifest");
    row(B::Print, 1, "frmPrintRKSP");
    row(B::Print, 2, "frmPrintJKSP");
    row(B::Print, 3, "frmPrintNota");
    // Items 4 and 5 can be clicked but open nothing; the empty name tells toolbarCommands to
    // expect no window at all.
    row(B::Print, 4, "");
    row(B::Print, 5, "");
    row(B::Print, 6, "FrmCetakManifes");
    row(B::Print, 7, "FrmCetakManifes");
    row(B::Print, 8, "FrmCetakManifes");
    row(B::Print, 10, "frmPrintPUP15");
    row(B::Print, 11, "frmPrintPUP68");
    row(B::Print, 12, "frmPrintRambu");
    row(B::Print, 14, "frmPrintBayplanBkr");
    row(B::Print, 16, "frmBC10");
    row(B::Print, 17, "FrmShowRespon");
    row(B::BuildEdifact, 1, "frmGenRKSP");
    row(B::BuildEdifact, 2, "frmGenJKSP");
    row(B::BuildEdifact, 3, "frmGenEdiPPKB");
    row(B::BuildEdifact, 5, "FrmFlatmanf");
    row(B::BuildEdifact, 6, "FrmFlatmanfPerubahan");
    row(B::BuildEdifact, 7, "FrmFlatmanfPerubahan");
    row(B::BuildEdifact, 9, "FrmFlatmanf");
    row(B::BuildEdifact, 10, "FrmFlatmanf");
    row(B::BuildEdifact, 11, "FrmFlatmanfPerubahan");
    row(B::BuildEdifact, 13, "frmGenBayplanBkr");
    row(B::CancelEdifact, 1, "frmDokunq");
    row(B::CancelEdifact, 2, "frmPPKBunq");
    row(B::CancelEdifact, 3, "FrmStatusDokumen");
    row(B::CancelEdifact, 5, "frmUnqBayplanBkr");
    row(B::UploadToDisk, 1, "frmTran2Disc");
    row(B::UploadToDisk, 2, "frmTrans2DiskPPKB");
    row(B::UploadToDisk, 3, "frmTransMan");
    row(B::UploadToDisk, 4, "frmTrans2DiskBayplanBkr");
    row(B::DownloadFromDisk, 1, "frmTran2Disc");
    row(B::DownloadFromDisk, 2, "frmLihatTransferPPKB");
    row(B::DownloadFromDisk, 3, "frmAngkatTransfer");
    row(B::DownloadFromDisk, 4, "frmLihatTransferBayplanBkr");
}

void TestMenus::toolbarCommands()
{
    QFETCH(MainToolbar::Button, button);
    QFETCH(int, item);
    QFETCH(QString, window);
    QToolBar* bar = MainToolbar::mainBar();
    QAction* b = MainToolbar::button(bar, button);
    QVERIFY(b);
    if (item == 0)
        b->trigger();
    else
        b->menu()->actions().at(item - 1)->trigger();
    // An empty name must become an empty list; a list holding one empty string would not equal
    // `shown`.
    QCOMPARE(shown, window.isEmpty() ? QStringList{} : QStringList{window});
}

namespace {
// A window with a document to print, as the RKSP and manifest windows are.
class PrintingWindow : public QWidget, public PrintableEntry
{
public:
    void PrintDocument() override { ++prints; }
    int prints = 0;
};
}

void TestMenus::printButton()
{
    QWidget* active = nullptr;
    // Replaces the question "which window is in front" by a local variable, so the test can change
    // the answer without moving real focus. The function refers to that local, so it must be
    // withdrawn before the test returns.
    EditMode::instance().setActiveWindowProvider([&active] { return active; });
    QToolBar* bar = main->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(bar);
    QCOMPARE(MainToolbar::mainBar(), bar);

    // The window in front prints its own document.
    PrintingWindow rksp;
    active = &rksp;
    MainToolbar::button(bar, MainToolbar::Button::Print)->trigger();
    QCOMPARE(rksp.prints, 1);
    // The click through the action and the direct call must have the same effect, each printing
    // once: 1, then 2.
    MainToolbar::ButtonClick(MainToolbar::Button::Print);
    QCOMPARE(rksp.prints, 2);

    // Any other window: nothing.
    QWidget jksp;
    // Carries the name of a window the program knows but does not implement PrintableEntry. The
    // name alone must not make the button print or open anything.
    jksp.setObjectName(QStringLiteral("frmJKSP"));
    active = &jksp;
    shown.clear();
    MainToolbar::ButtonClick(MainToolbar::Button::Print);
    QVERIFY(shown.isEmpty());
    QCOMPARE(rksp.prints, 2);
    // Takes the provider back; EditMode is a singleton and would otherwise call into a variable
    // that no longer exists.
    EditMode::instance().setActiveWindowProvider({});
}

void TestMenus::portWindowsOpenInTheProgram()
{
    // The items reach the windows the program itself registers.
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    // The recording windows must go first, so that the windows found below are the ones
    // AppWiring::install registers.
    WindowRegistry::instance().reset();
    WindowRegistry::instance().setMainWindow(main);
    AppWiring::install();
    DialogScript script;
    const QList<QPair<const char*, const char*>> items = {
        {"mnuBkrBayplan", "frmBkrBayplan"}, {"mnuStatusBayplanBkr", "frmStatusBayplanBkr"},
        {"mnuPUP15", "frmNotaPUP15"},       {"mnuPUP68", "frmNotaPUP68"},
        {"mnuRambu", "frmNotaRambu"},       {"mnuDownloadKapal", "frmDownload"},
        {"mnuDisplayPPKB", "frmPPKBStatus"}, {"mn_ppkb", "frmPPKBStatus"},
        {"mnuKonstrukPPKB", "frmGenEdiPPKB"}, {"mnuUnqueuedPPKB", "frmPPKBunq"},
        {"mnuUploadPPKB", "frmTrans2DiskPPKB"}, {"mnuRestorePPKB", "frmLihatTransferPPKB"}};
    // mnuDisplayPPKB and mn_ppkb both lead to frmPPKBStatus, so a window may come up twice in this
    // walk; each is closed before the next command runs.
    for (const auto& [command, window] : items) {
        QAction* item = MainMenus::command(main, QString::fromLatin1(command));
        QVERIFY2(item && item->isEnabled(), command);
        item->trigger();
        QWidget* w = WindowRegistry::instance().window(QString::fromLatin1(window));
        QVERIFY2(w && w->isVisible(), window);
        w->close();
    }

    // Every name the menus, the rooms' openings and the main toolbar use
    // reaches a window of the program (or a command of the main window);
    // a name without one is told, not passed over.
    QCOMPARE(MainMenus::unknownNames(MainToolbar::commandNames()), QStringList());
    // The counterpart to the empty list above: a made-up name must be reported, which shows that
    // the empty result is not just a check that finds nothing.
    QVERIFY(MainMenus::unknownNames({QStringLiteral("mnuTidakAda")})
                .contains(QStringLiteral("no command mnuTidakAda")));
}

void TestMenus::menusByKeyboard()
{
    // The menus have no underlined letters: Alt alone and F10 move into the
    // menu bar, and the arrows and Enter run a command from there.
    InstallKeyboardRules();
    // A main window of its own, as the test needs a shown, active window with a field that holds
    // the focus. The command it runs still opens a recording window from init().
    MainWindow w;
    MainMenus::install(&w);
    auto* field = new QLineEdit(&w);
    w.setCentralWidget(field);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    field->setFocus();
    QMenuBar* bar = w.menuBar();

    // Sent to the field and not to the menu bar: the key has to reach the bar from wherever the
    // user is typing.
    QTest::keyClick(field, Qt::Key_F10);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("Aplikasi"));
    // Leaves the menu bar again, so that the active action found after Alt comes from Alt and not
    // from the F10 before it.
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->activeAction());

    field->setFocus();
    // Press and release are sent apart with no key between them, which is what "Alt alone" means;
    // Alt with a letter would be an access key instead.
    QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(field, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("Aplikasi"));
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("Browse"));
    QTest::keyClick(bar, Qt::Key_Down);
    // The popup may take a moment to appear, so this waits for it; the pointer is fetched
    // afterwards, once it is known to exist.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Opening the menu with the arrow must already mark its first item, or the Return that follows
    // would have nothing to run.
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("RKSP"));
    QTest::keyClick(menu, Qt::Key_Return);
    // The first item under Browse is bs_rksp, which opens frmListPKK; a window under that name
    // shows that the command ran from the keyboard alone.
    QTRY_VERIFY(made.value("frmListPKK"));
}

QTEST_MAIN(TestMenus)
#include "test_menus.moc"

