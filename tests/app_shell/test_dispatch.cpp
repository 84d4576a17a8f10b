/*
 * Presses the editing and navigation toolbar keys in code and compares the window's call log, the
 * enabled buttons, the dialogs raised and the rows left in the database. init() builds a fresh
 * database and toolbars and makes EditMode ask the fixture which window is active. A test then
 * builds a small window, points active at it and sends keys through EditDispatch or NavDispatch,
 * while a DialogScript records the message boxes and plays the user's part. EditMode and
 * WindowRegistry are shared by all tests, so cleanup() detaches the provider and resets the
 * registry after each one.
 */
#include "testhome.h"
#include "guitest.h"
#include "testwindows.h"

#include "shell/editdispatch.h"
#include "manifest/entry/manifestentrycontroller.h"
#include "manifest/lists/frmlistmanif.h"
#include "shell/editmode.h"
#include "app/start/identitysave.h"
#include "shell/maintoolbar.h"
#include "shell/menuopenedwindow.h"
#include "shell/navdispatch.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/data/recordset.h"

#include <QAction>
#include <QDate>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <memory>

// The editing and navigation toolbars driving small windows that follow the
// entry-window protocol, and one that does not.
class TestDispatch : public WindowTest
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every test function and, for a data-driven one,
    // around every row of its table. No row sees the database, toolbar states or registrations of
    // the row before it.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. Column names and types must match the QFETCH lines there exactly, since they are
    // looked up at run time and not by the compiler.
    void referenceWindowKeys_data();
    void referenceWindowKeys();
    void otherWindowsAreLeftAlone();
    void shipMasterWindowChangesNothing();
    void windowKindNotNameDecides();
    void saveRefusedKeepsEditMode();
    void saveFailureIsShownAndKeepsEditMode();
    void stepFailuresAreShown();

    void manifestChange_data();
    void manifestChange();
    void manifestNewHeader();
    void agentKindFromAgentsTable();
    void cancelOfAnotherWindowKeepsManifestInput();
    void manifestDelete_data();
    void manifestDelete();
    void manifestDeleteAnsweredNoOrRefused();
    void manifestDeleteFailureIsReported();
    void loadRkspStatusWriteNeedsReadableStatus();
    void loadRkspStatusWriteReadsStoredStatus();

    void navigation_data();
    void navigation();
    void findList();
    void findListShipperLongName();
    void findListManifest();

    void setEditModeStates();
    void setEditModeSpecialWindows();

private:
    QString states() const;
    QStringList prompts(const DialogScript& s) const { return s.prompts(); }
    // Goes straight to the dispatcher and not through the toolbar's action, so a key arrives even
    // while its button is disabled. The "Simpan" row of referenceWindowKeys relies on this: it
    // presses Save with the bar still in browse mode.
    void press(EditingButton button) { EditDispatch::EditingButtonClick(button); }
    void makeManifestTables();

    std::unique_ptr<TestHome> home;
    QMainWindow* main = nullptr;
    // The window the toolbars are to act on. It is a plain pointer to a window that lives on a
    // test function's stack, so it is stale once that function or block ends; a test must set it
    // again before the next key.
    QObject* active = nullptr;
};

// Sets up the state every test starts from: browse mode, which states() gives as "11100011 nav",
// no active window and one settings row.
void TestDispatch::init()
{
    WindowTest::init();
    // Has to run before each test and not once for the whole class, because cleanup() resets the
    // window registry.
    registerManifestEntryController();
    home = std::make_unique<TestHome>();
    // This agent code is the one manifestNewHeader() expects to find filled in on a new header.
    home->addSettingsRow(QStringLiteral("AG1"));
    main = new QMainWindow;
    MainToolbar::install(main);
    // The lambda reads the member at each call, so a test switches windows just by assigning
    // active. It captures this and must be removed before the fixture goes away, which cleanup()
    // does.
    EditMode::instance().setActiveWindowProvider([this] { return active; });
    active = nullptr;
}

void TestDispatch::cleanup()
{
    // Comes first: by now the test's windows are destroyed and active may still point at one of
    // them, so nothing that happens while the main window is torn down may ask for the active
    // window.
    EditMode::instance().setActiveWindowProvider({});
    delete main;
    main = nullptr;
    WindowRegistry::instance().reset();
    // The database goes last, after the main window and the registry, so that whatever they still
    // hold is released while it is open.
    home.reset();
}

// Enabled states of the editing buttons 1..8 and the navigation toolbar.
QString TestDispatch::states() const
{
    // One digit per button, in button order. In "00011100 -" the fifth and sixth digits are Save
    // and Cancel, both on, and the eighth is Delete, off, with the navigation bar disabled.
    // "11100011 nav" is the browse state. The separators at 4 and 7 have a digit too: 4 goes with
    // Save, 7 with the first three buttons.
    QString s;
    for (int i = 1; i <= 8; ++i)
        s += EditMode::instance().button(EditingButton(i))->isEnabled() ? u'1' : u'0';
    s += EditMode::instance().navigationBar()->isEnabled() ? QStringLiteral(" nav") : QStringLiteral(" -");
    return s;
}

// Each row gives a key, the window's flags before it, and then what must follow: the calls in
// their order, the flags, the bar and the prompts.
void TestDispatch::referenceWindowKeys_data()
{
    // The enum travels as int, so it needs no metatype registration; referenceWindowKeys() casts
    // it back.
    QTest::addColumn<int>("button");  // EditingButton
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("addingAfter");
    QTest::addColumn<bool>("editingAfter");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("noRows");
    QTest::addColumn<QStringList>("told");
    const QStringList editCalls = {"IsLock(false)", "SetFokus"};
    // Buttons 1..8: 4 and 7 are the separators.
    QTest::newRow("Baru") << int(EditingButton::New) << false << false << editCalls << true << false << "00011100 -" << false << QStringList{};
    // "Ubah" shows the row as stored now before the boxes open.
    QTest::newRow("Ubah") << int(EditingButton::Edit) << false << false << (QStringList{"ShowFields"} + editCalls) << false
                          << true << "00011100 -" << false << QStringList{};
    // The rows for Save and Cancel set the window's flags by hand while the bar is still in browse
    // mode, so the expected bar equals the starting one. What they prove is the call order and the
    // cleared flags; stepFailuresAreShown() starts a cancel from a bar in edit mode.
    QTest::newRow("Simpan") << int(EditingButton::Save) << true << false << QStringList{"SaveForm", "IsLock(true)"} << false << false
                            << "11100011 nav" << false << QStringList{};
    QTest::newRow("Batal") << int(EditingButton::Cancel) << false << true << QStringList{"ShowFields", "IsLock(true)"} << false << false
                           << "11100011 nav" << false << QStringList{};
    // The reference windows keep their rows: "Hapus" deletes nothing there.
    QTest::newRow("Hapus") << int(EditingButton::Delete) << false << false << QStringList{} << false << false << "11100011 nav"
                           << false << QStringList{};
    // A separator has a button number like the others and so can reach the dispatcher; it must
    // cause no call, no flag change and no prompt.
    QTest::newRow("separator") << int(EditingButton::SecondSeparator) << false << false << QStringList{} << false << false << "11100011 nav"
                               << false << QStringList{};
    // "Ubah" with no row says so and leaves the bar as it was: "Simpan" and
    // "Batal" stay off, "Hapus" on.
    QTest::newRow("Ubah, no row") << int(EditingButton::Edit) << false << false << QStringList{} << false << false
                                  << "11100011 nav" << true << QStringList{"No Data!"};
}

void TestDispatch::referenceWindowKeys()
{
    QFETCH(int, button);
    QFETCH(bool, adding);
    QFETCH(bool, editing);
    QFETCH(QStringList, calls);
    QFETCH(bool, addingAfter);
    QFETCH(bool, editingAfter);
    QFETCH(QString, buttons);
    QFETCH(bool, noRows);
    QFETCH(QStringList, told);

    // "where 0" gives a recordset with the same columns and no rows, which is the "no row" case
    // without touching the table. The recordset is declared before the window, so the window that
    // holds its address is destroyed first.
    Recordset rs(home->db(), noRows ? QStringLiteral("select * from tblKpbc where 0") : QStringLiteral("select * from tblKpbc"));
    // Names the table and key behind the query. With them, "Ubah" is expected to call ShowFields
    // before unlocking; windowKindNotNameDecides() leaves this line out and expects the same key
    // to log only IsLock(false) and SetFokus.
    rs.setTable(QStringLiteral("tblKpbc"), {QStringLiteral("kdKpbc")});
    // Counted before the key, so that the comparison at the end shows no row was added or deleted,
    // above all for "Hapus".
    const int rows = home->scalar(QStringLiteral("select count(*) from tblKpbc")).toInt();
    ProtoWindow w(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    w.setTopRS(&rs);
    w.blnAdd = adding;
    w.blnEdit = editing;
    active = &w;
    // Must exist before the key is pressed, so that a message box raised by the key is recorded in
    // it.
    DialogScript script;
    press(EditingButton(button));
    QCOMPARE(w.log, calls);
    QCOMPARE(w.blnAdd, addingAfter);
    QCOMPARE(w.blnEdit, editingAfter);
    QCOMPARE(states(), buttons);
    QCOMPARE(script.prompts(), told);
    QCOMPARE(home->scalar(QStringLiteral("select count(*) from tblKpbc")).toInt(), rows);
}

// A browse list is not an entry window: no editing button and no navigation key may touch it,
// although it has a recordset with rows that could be moved or deleted.
void TestDispatch::otherWindowsAreLeftAlone()
{
    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc"));
    ManifestListWindow list(QStringLiteral("frmListmanif"));
    list.setTopRS(&rs);
    active = &list;
    DialogScript script;
    const QString before = states();
    // Runs over the whole range of button numbers, so the separators are pressed as well.
    for (int button = int(EditingButton::New); button <= int(EditingButton::Delete); ++button)
        press(EditingButton(button));
    for (const char* key : {"Top", "Prev", "Next", "Bottom", "List"})
        NavDispatch::NavigationButtonClick(QLatin1String(key));
    QVERIFY(list.log.isEmpty());
    QCOMPARE(states(), before);
    QCOMPARE(script.count(), 0);
    // The recordset opens on row 0, so a single "Next" or "Bottom" that got through would show up
    // here.
    QCOMPARE(rs.AbsolutePosition(), 0);
}

// The window has no recordset set, and each editing key answers with its own message: Edit and
// Delete report missing data in different words, Save reports an illegal operation. The navigation
// keys stay silent, unlike on an empty reference window, where navigation() expects "Tidak ada
// data!".
void TestDispatch::shipMasterWindowChangesNothing()
{
    ShipMasterWindow kapal(QStringLiteral("frmKapal"));
    active = &kapal;
    DialogScript script;
    press(EditingButton::Edit);
    press(EditingButton::Delete);
    press(EditingButton::Save);
    QCOMPARE(script.prompts(), (QStringList{"No Data!", "Tidak ada data!", "Error Illegal Operation ! ... "}));
    script.clear();
    for (const char* key : {"Top", "Next", "List"})
        NavDispatch::NavigationButtonClick(QLatin1String(key));
    QCOMPARE(script.count(), 0);
}

// The toolbars go by what a window declares itself to be, never by its
// objectName: a renamed reference window is still driven, a window that
// merely carries a reference window's name is not.
void TestDispatch::windowKindNotNameDecides()
{
    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc"));
    {
        ProtoWindow renamed(QStringLiteral("frmKantorPabean"), EntryKind::Kpbc);
        renamed.setTopRS(&rs);
        active = &renamed;
        DialogScript script;
        press(EditingButton::Edit);
        // No ShowFields here, because this recordset was given no table and key by setTable;
        // compare the "Ubah" row of referenceWindowKeys_data().
        QCOMPARE(renamed.log, (QStringList{"IsLock(false)", "SetFokus"}));
        QVERIFY(renamed.blnEdit);
        // Puts the bar back into browse mode. The last block switches edit mode on and expects no
        // change; with the bar already in edit mode that check would pass even if the switch had
        // worked.
        press(EditingButton::Cancel);
    }
    {
        // Built without an entry kind, so only its name resembles the reference window's.
        ProtoWindow namedOnly(QStringLiteral("frmKpbc"));
        namedOnly.setTopRS(&rs);
        active = &namedOnly;
        const QString before = states();
        DialogScript script;
        press(EditingButton::Edit);
        NavDispatch::NavigationButtonClick(QStringLiteral("Next"));
        QVERIFY(namedOnly.log.isEmpty());
        QCOMPARE(states(), before);
    }
    {
        ShipMasterWindow ships(QStringLiteral("frmMasterKapal"));
        active = &ships;
        DialogScript script;
        press(EditingButton::Save);
        QCOMPARE(script.prompts(), QStringList{"Error Illegal Operation ! ... "});
    }
    {
        ManifestListWindow list(QStringLiteral("frmDaftarManifes"));
        list.setTopRS(&rs);
        active = &list;
        const QString before = states();
        DialogScript script;
        // The edit-mode switch itself also has to go by the window's kind: this list has an
        // unfamiliar name and must still leave the bar alone.
        EditMode::instance().SetEditMode(true);
        QVERIFY(list.log.isEmpty());
        QCOMPARE(states(), before);
    }
}

// A save has two ways to fail: SaveForm returns false, as here, or it throws, as in
// saveFailureIsShownAndKeepsEditMode(). Both must leave the user in the edit with the input
// unlocked.
void TestDispatch::saveRefusedKeepsEditMode()
{
    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc"));
    ProtoWindow w(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    w.setTopRS(&rs);
    active = &w;
    press(EditingButton::Edit);
    w.saveResult = false;
    // Drops the calls made by Edit, so that the comparison below sees those of Save alone.
    w.log.clear();
    press(EditingButton::Save);
    // Still changing the row it changed: not turned into an add.
    QCOMPARE(w.log, (QStringList{"SaveForm", "IsLock(false)"}));
    QVERIFY(w.blnEdit);
    QVERIFY(!w.blnAdd);
    QCOMPARE(states(), QStringLiteral("00011100 -"));
    // The next save decides by its own result.
    w.saveResult = true;
    press(EditingButton::Save);
    // The first refusal must leave nothing behind: with saveResult true again the same key ends
    // the edit and brings back the browse state.
    QVERIFY(!w.blnEdit);
    QCOMPARE(states(), QStringLiteral("11100011 nav"));
}

// Starts from New rather than Edit, so it also shows that a failed save keeps an add an add:
// blnAdd stays set, the boxes stay unlocked, and Save and Cancel stay on for another try.
void TestDispatch::saveFailureIsShownAndKeepsEditMode()
{
    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc"));
    ProtoWindow w(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    w.setTopRS(&rs);
    active = &w;
    press(EditingButton::New);
    w.saveThrows = true;
    DialogScript script;
    press(EditingButton::Save);
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    // Only the start of the text is compared: the error number has to be there, the wording after
    // it is left open.
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error no: 3022")));
    QVERIFY(w.blnAdd);
    QVERIFY(!w.locked);
    QCOMPARE(states(), QStringLiteral("00011100 -"));
}

// A failing step of a key is shown in the error box, never passed over in
// silence; a cancel still ends the edit.
void TestDispatch::stepFailuresAreShown()
{
    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc"));
    ProtoWindow w(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    w.setTopRS(&rs);
    w.blnEdit = true;
    // From here on every ShowFields of this window fails. Both blocks depend on it: Cancel redraws
    // the old row, and "Next" redraws after moving.
    w.showThrows = true;
    active = &w;
    // Brings the bar into edit mode to match blnEdit. Without it the browse state checked after
    // the cancel would already be there before the key.
    EditMode::instance().SetEditMode(true);
    {
        DialogScript script;
        press(EditingButton::Cancel);
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Error"));
        QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error no: 3021")));
        // The redraw failed, yet the flag is cleared and the bar is back in browse mode. Otherwise
        // the user would be held in an edit that can't be left as long as the row can't be shown.
        QVERIFY(!w.blnEdit);
        QCOMPARE(states(), QStringLiteral("11100011 nav"));
    }
    {
        DialogScript script;
        NavDispatch::NavigationButtonClick(QStringLiteral("Next"));
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Error"));
    }
}

// Builds the small tables the manifest tests share. The tst tables are created without IF NOT
// EXISTS, so call it once per test; the fresh database from init() makes room for them each time.
void TestDispatch::makeManifestTables()
{
    home->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblstatuskom (car TEXT, status TEXT)"));
    home->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblresponman (car TEXT, kdres TEXT)"));
    home->exec(QStringLiteral("CREATE TABLE tstHeader (car TEXT PRIMARY KEY, Status TEXT, kdmoang INTEGER, "
                              "g06I INTEGER, G01I INTEGER, g08x INTEGER)"));
    // Has no key column of its own. The deletion tests therefore select rowid as well and name it
    // as the key, so that exactly one row can be addressed.
    home->exec(QStringLiteral("CREATE TABLE tstPos (car TEXT, nopos TEXT, subpos TEXT, subsubpos TEXT, NoBL TEXT, "
                              "nmshipper TEXT, urbrg TEXT, npecah INTEGER)"));
    // All three group flags start at -1, so a flag that had been cleared would stand out.
    // manifestDelete() checks that none of them is.
    home->exec(QStringLiteral("INSERT INTO tstHeader VALUES ('C1', '21', 2, -1, -1, -1)"));
    // A message answered with the header (a queued one would stay).
    home->exec(QStringLiteral("INSERT INTO tblstatuskom (car, status) VALUES ('C1', '03')"));
    home->exec(QStringLiteral("INSERT INTO tblresponman (car, kdres) VALUES ('C1', '90')"));
}

// Each row pairs the status stored in the database with the word on the window and says whether
// Edit is allowed and whether the message history is dropped. The two answers are independent:
// code 48 is refused but cleaned, a sub-pos under code 50 is allowed but not cleaned.
void TestDispatch::manifestChange_data()
{
    QTest::addColumn<QVariant>("stored");  // the header's status as stored
    QTest::addColumn<QString>("shown");    // the word the window shows (it may be stale)
    QTest::addColumn<int>("page");         // 0 header, 1 pos page
    // Tells whether the sub-pos box is made visible, not what the row holds: manifestChange()
    // inserts the same row, with subpos '1', every time. "ordinary pos" is refused with that very
    // row, so the window's box makes the difference.
    QTest::addColumn<bool>("subpos");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("cleaned");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList refused = {"Data Tidak Bisa Diubah"};
    const QVariant null;
    QTest::newRow("edit") << QVariant("00") << "EDIT" << 0 << false << true << false << none;
    QTest::newRow("ready") << QVariant("01") << "READY" << 0 << false << true << false << none;
    QTest::newRow("no status: empty word") << null << "" << 0 << false << true << false << none;
    // A blank code is EDIT: changed as it is, nothing written into it.
    QTest::newRow("blank code") << QVariant(" ") << "EDIT" << 0 << false << true << false << none;
    QTest::newRow("code 47 cleaned, allowed") << QVariant("47") << "REJECT" << 0 << false << true << true << none;
    QTest::newRow("code 05 cleaned, allowed") << QVariant("05") << "REJECT" << 0 << false << true << true << none;
    QTest::newRow("code 99 cleaned, allowed") << QVariant("99") << "ERRORS" << 0 << false << true << true << none;
    // Rejected as outward: refused, but its answers are dropped all the same,
    // so its message can be built and sent again.
    QTest::newRow("code 48 refused, cleaned") << QVariant("48") << "REJECT" << 0 << false << false << true << refused;
    // A pos split's answer shows as REJECT but rejects nothing: the BC 1.1
    // answer and the message history stay, whether the change is taken (a
    // part of the split pos) or refused.
    QTest::newRow("REJECT 50 refused, kept") << QVariant("50") << "REJECT" << 0 << false << false << false << refused;
    QTest::newRow("sub-pos of a pos split answered 50, kept") << QVariant("50") << "REJECT" << 1 << true << true << false << none;
    QTest::newRow("sent header refused") << QVariant("04") << "COMPLETED" << 0 << false << false << false << refused;
    // Queued since the window showed it: the stored status decides.
    QTest::newRow("queued since shown") << QVariant("02") << "EDIT" << 0 << false << false << false << refused;
    QTest::newRow("sub-pos of split pos") << QVariant("04") << "COMPLETED" << 1 << true << true << false << none;
    // Queued or being sent: the message holds the part as it was built.
    QTest::newRow("sub-pos of split pos, queued") << QVariant("02") << "COMPLETED" << 1 << true << false << false << refused;
    QTest::newRow("ordinary pos") << QVariant("04") << "COMPLETED" << 1 << false << false << false << refused;
}

// Follows one press of Edit on a manifest window through its prompts, flags, message history and
// stored status.
void TestDispatch::manifestChange()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(int, page);
    QFETCH(bool, subpos);
    QFETCH(bool, allowed);
    QFETCH(bool, cleaned);
    QFETCH(QStringList, messages);

    makeManifestTables();
    // The status is bound as a parameter so that a null QVariant is stored as NULL; the "no
    // status" row needs NULL and not an empty text.
    home->exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES ('C1', ?)"), {stored});
    home->exec(QStringLiteral("INSERT INTO tstPos VALUES ('C1', '0001', '1', '0', 'BL1', 'SHIPPER', 'GOODS', 0)"));
    Recordset header(home->db(), QStringLiteral("select * from tblInManHeader"));
    Recordset pos(home->db(), QStringLiteral("select * from tstPos"));
    ManifestWindow m(QStringLiteral("Inward Manifest - Header"));
    m.header = &header;
    m.setTopRS(page == 1 ? &pos : &header);
    m.manif_hdr = page == 0;
    m.IndexMan = page;
    // Together with manif_hdr and IndexMan this places the window on the header or on a pos page,
    // and there on a pos or a sub-pos.
    m.findChild<QWidget*>(QStringLiteral("txtsubpos"))->setVisible(subpos);
    m.setText("txtsts", shown);
    active = &m;
    DialogScript script;
    press(EditingButton::Edit);
    QCOMPARE(script.prompts(), messages);
    QCOMPARE(m.blnEdit, allowed);
    QCOMPARE(m.log.contains(QStringLiteral("SetFokus")), allowed);
    // Read-only whether the change is allowed or not: the agent code is not open to change on an
    // existing header. Only a new header can unlock it, as the end of manifestNewHeader() shows.
    QVERIFY(m.findChild<QLineEdit*>(QStringLiteral("txtKodeAgen"))->isReadOnly());
    const int left = home->scalar(QStringLiteral("select count(*) from tblstatuskom")).toInt()
        + home->scalar(QStringLiteral("select count(*) from tblresponman")).toInt();
    // makeManifestTables() puts one row in each of the two tables, so an untouched history counts
    // 1 + 1 = 2. A cleaned one counts 0, and 1 would mean that only one table was cleared.
    QCOMPARE(left, cleaned ? 0 : 2);
    // "Hapus" stays off while changing; a refusal turns it on again.
    QCOMPARE(EditMode::instance().button(EditingButton::Delete)->isEnabled(), !allowed);
    // The status stays as stored.
    const QVariant after = home->scalar(QStringLiteral("select status from tblInManHeader where car = 'C1'"));
    // Compared separately because a NULL and an empty text both turn into an empty string; the
    // text comparison alone would not notice a NULL replaced by ''.
    QCOMPARE(after.isNull(), stored.isNull());
    QCOMPARE(after.toString(), stored.toString());
}

// Walks New, Cancel and New again on a header window and checks where each prefilled box gets its
// value: the counter, today's date, the settings, the agents table and the configuration mark.
void TestDispatch::manifestNewHeader()
{
    makeManifestTables();
    // Kind '7' is not among the kinds identityKindText() knows, so the kind box below must read
    // "UnKnown" and not stay empty or show the bare digit.
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdnpwp, npwp) VALUES "
                              "('AG1', 'PT AGEN SATU', 'JL LAUT 1', '7', '012345678901')"));
    home->exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '003'"));
    Recordset header(home->db(), QStringLiteral("select * from tstHeader"));
    ManifestWindow m(QStringLiteral("Inward Manifest - Header"));
    m.header = &header;
    m.setTopRS(&header);
    // Starts from another word, so that "EDIT" below can only come from the New key.
    m.setText("txtsts", QStringLiteral("COMPLETED"));
    active = &m;

    press(EditingButton::New);
    QVERIFY(m.blnAdd);
    QVERIFY(m.isNew);
    // The stored counter is "000000"; the number offered is one more, with the leading zeros kept
    // at six digits.
    QCOMPARE(m.text("txtNoaju"), QStringLiteral("000001"));
    QCOMPARE(m.text("txtTgAju"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    QCOMPARE(m.text("txtsts"), QStringLiteral("EDIT"));
    QCOMPARE(m.text("txtKodeAgen"), QStringLiteral("AG1"));
    QCOMPARE(m.text("txtNamaPguna"), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(m.text("cboIdPguna"), QStringLiteral("UnKnown"));
    QCOMPARE(m.text("cboKdmoang"), QStringLiteral("2 - Air Craft"));
    QVERIFY(m.findChild<QLineEdit*>(QStringLiteral("txtKodeAgen"))->isReadOnly());
    QVERIFY(!m.findChild<QComboBox*>(QStringLiteral("cboKdmoang"))->isEnabled());
    // Save and Cancel on, Delete off (left so by the save-time switch).
    QCOMPARE(states(), QStringLiteral("00011100 -"));

    // The counter is only shown, never advanced here.
    press(EditingButton::New);
    // Two adds and a cancel leave nomanif at "000000", so an abandoned header uses up no number.
    // Cancel empties the number and date boxes but leaves the mode box as it was filled.
    press(EditingButton::Cancel);
    QCOMPARE(home->scalar(QStringLiteral("select nomanif from tblSetting")).toString(), QStringLiteral("000000"));
    QCOMPARE(m.text("txtNoaju"), QString());
    QCOMPARE(m.text("txtTgAju"), QString());
    QCOMPARE(m.text("cboKdmoang"), QStringLiteral("2 - Air Craft"));
    QCOMPARE(states(), QStringLiteral("11100011 nav"));

    // An installation of all agents types the agent; a mark "4" shows no mode.
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    home->exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '4' WHERE code = '003'"));
    press(EditingButton::New);
    QCOMPARE(m.text("txtKodeAgen"), QString());
    QVERIFY(!m.findChild<QLineEdit*>(QStringLiteral("txtKodeAgen"))->isReadOnly());
    QCOMPARE(m.text("cboKdmoang"), QString());
}

// Follows each identity kind through three steps: its own digit, the agents table's code for it,
// and the text shown for that code. The digit in front may change on the way, so only the words
// after it must agree.
void TestDispatch::agentKindFromAgentsTable()
{
    // The agents table keeps its own kind digits, and so does the manifest's
    // kind box: the kind the identity window stored comes back as the same
    // kind, under the agents table's code.
    for (const QString& entry : IdentitySave::kinds()) {
        const QString stored = IdentitySave::shippingKind(IdentitySave::kindDigit(entry));
        const QString shown = ManifestEntryController::identityKindText(stored);
        QCOMPARE(shown.left(1), stored);
        // mid(2) skips the digit and the dash, so "0-NPWP (15 digit)" compares as "NPWP (15
        // digit)". Case is ignored because the two lists may spell the same kind differently.
        QCOMPARE(shown.mid(2).toUpper(), entry.mid(2).toUpper());
    }
    QCOMPARE(ManifestEntryController::identityKindText(QStringLiteral("0")), QStringLiteral("0-NPWP (15 digit)"));
    QCOMPARE(ManifestEntryController::identityKindText(QStringLiteral("1")), QStringLiteral("1-NPWP (12 digit)"));
    // The code has to match as a whole: "00" begins with the known code "0" and is still unknown,
    // as is an empty code.
    for (const char* other : {"", "6", "7", "00"})
        QCOMPARE(ManifestEntryController::identityKindText(QLatin1String(other)), QStringLiteral("UnKnown"));
}

// Two windows are open at once. The manifest holds a new, unsaved header, while Cancel is pressed
// in the reference window; only the active window may lose its input.
void TestDispatch::cancelOfAnotherWindowKeepsManifestInput()
{
    makeManifestTables();
    Recordset header(home->db(), QStringLiteral("select * from tstHeader"));
    ManifestWindow m(QStringLiteral("Inward Manifest - Header"));
    m.header = &header;
    m.setTopRS(&header);
    m.isNew = true;
    m.setText("txtKodeAgen", QStringLiteral("AG1"));
    m.findChild<QLabel*>(QStringLiteral("txtNoaju"))->setText(QStringLiteral("000007"));

    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc"));
    ProtoWindow kpbc(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    kpbc.setTopRS(&rs);
    kpbc.blnAdd = true;
    active = &kpbc;
    press(EditingButton::Cancel);
    QVERIFY(!kpbc.blnAdd);
    QCOMPARE(m.text("txtNoaju"), QStringLiteral("000007"));
    QVERIFY(!m.log.contains(QStringLiteral("ClrTxt")));
}

// The rows vary caption and group, also in the case of the letter and with or without text after
// the code. The expected outcome is the same for all, so the toolbar's part of a deletion depends
// on neither.
void TestDispatch::manifestDelete_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("group");
    QTest::newRow("inward 08X") << "Inward Manifest - Detil" << "08X - Barang";
    QTest::newRow("inward 01I") << "Inward Manifest - Detil" << "01I";
    QTest::newRow("pos split 08X") << "Pecah Pos Inward Manifest - Detil" << "08x";
    QTest::newRow("outward 08X") << "Outward Manifest - Detil" << "08X";
}

// Deletes the only pos row, which leads through the whole sequence: confirmation, deletion,
// clearing the boxes, then the message that no data is left.
void TestDispatch::manifestDelete()
{
    QFETCH(QString, caption);
    QFETCH(QString, group);
    makeManifestTables();
    home->exec(QStringLiteral("INSERT INTO tstPos VALUES ('C1', '0001', '', '', 'BL1', 'S', 'G', 0)"));
    Recordset header(home->db(), QStringLiteral("select * from tstHeader"));
    header.setTable(QStringLiteral("tstHeader"), {QStringLiteral("car")});
    // The rowid has to be in the select list as well as named as the key, because "*" does not
    // include it in SQLite.
    Recordset pos(home->db(), QStringLiteral("select rowid, * from tstPos"));
    pos.setTable(QStringLiteral("tstPos"), {QStringLiteral("rowid")});
    ManifestWindow m(caption);
    m.header = &header;
    m.setTopRS(&pos);
    m.manif_hdr = false;
    m.IndexMan = 1;
    m.setText("txtsts", QStringLiteral("READY"));
    m.setText("cboKdGrup", group);
    active = &m;
    DialogScript script;
    // Answers the first box only; the second is the "Tidak ada data !" notice that follows because
    // the table is now empty.
    script.answer(MsgBoxResult::Yes);
    press(EditingButton::Delete);
    QCOMPARE(script.prompts(), (QStringList{"Yakin akan menghapus data ?", "Tidak ada data !"}));
    // The second button, No, is the default, so pressing Enter without reading deletes nothing.
    QCOMPARE(script.shown().first().style, MsgBoxFlag::YesNo | MsgBoxFlag::Question | MsgBoxFlag::DefaultButton2);
    QCOMPARE(home->scalar(QStringLiteral("select count(*) from tstPos")).toInt(), 0);
    // The group's flag is the deletion's to clear, in its transaction, from
    // the rows stored (a group may keep recap rows the pos page does not
    // show): the toolbar writes no flag of its own.
    for (const char* other : {"g06I", "G01I", "g08x"})
        QCOMPARE(home->scalar(QStringLiteral("select %1 from tstHeader").arg(QLatin1String(other))).toInt(), -1);
    QCOMPARE(m.log, (QStringList{"DelManifest", "ClrTxt", "ShowFields"}));
    // The pointer must be back to the arrow once the key is done.
    QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
}

void TestDispatch::manifestDeleteAnsweredNoOrRefused()
{
    makeManifestTables();
    home->exec(QStringLiteral("INSERT INTO tstPos VALUES ('C1', '0001', '', '', 'BL1', 'S', 'G', 0)"));
    Recordset header(home->db(), QStringLiteral("select * from tstHeader"));
    Recordset pos(home->db(), QStringLiteral("select rowid, * from tstPos"));
    pos.setTable(QStringLiteral("tstPos"), {QStringLiteral("rowid")});
    ManifestWindow m(QStringLiteral("Inward Manifest - Detil"));
    m.header = &header;
    m.setTopRS(&pos);
    m.IndexMan = 1;
    m.setText("txtsts", QStringLiteral("EDIT"));
    active = &m;
    {
        DialogScript script;
        script.answer(MsgBoxResult::No);
        press(EditingButton::Delete);
        // After No there is just the question itself, with no further message.
        QCOMPARE(script.count(), 1);
    }
    m.setText("txtsts", QStringLiteral("QUEUED"));
    {
        DialogScript script;
        press(EditingButton::Delete);
        // With the status QUEUED the refusal comes instead of the question: one prompt in all, and
        // no answer is scripted.
        QCOMPARE(script.prompts(), QStringList{"Data Tidak Bisa Dihapus"});
    }
    QVERIFY(!m.log.contains(QStringLiteral("DelManifest")));
    QCOMPARE(home->scalar(QStringLiteral("select count(*) from tstPos")).toInt(), 1);
}

// The deletion throws after the user said Yes. The box count of 2 is the question plus the error;
// the group flag and the position in the recordset stay as they were.
void TestDispatch::manifestDeleteFailureIsReported()
{
    makeManifestTables();
    home->exec(QStringLiteral("INSERT INTO tstPos VALUES ('C1', '0001', '', '', 'BL1', 'S', 'G', 0)"));
    Recordset header(home->db(), QStringLiteral("select * from tstHeader"));
    header.setTable(QStringLiteral("tstHeader"), {QStringLiteral("car")});
    Recordset pos(home->db(), QStringLiteral("select rowid, * from tstPos"));
    ManifestWindow m(QStringLiteral("Inward Manifest - Detil"));
    m.header = &header;
    m.setTopRS(&pos);
    m.IndexMan = 1;
    m.delThrows = true;
    m.setText("txtsts", QStringLiteral("EDIT"));
    m.setText("cboKdGrup", QStringLiteral("08X"));
    active = &m;
    DialogScript script;
    script.answer(MsgBoxResult::Yes);
    press(EditingButton::Delete);
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    QCOMPARE(home->scalar(QStringLiteral("select g06I from tstHeader")).toInt(), -1);
    QCOMPARE(pos.AbsolutePosition(), 0);
}

// Runs the same key twice on the same header, with an empty stored status both times. First the
// window's recordset is the pos rows, which have no Status column, and the key is refused; then it
// is the header's, and '01' is written.
void TestDispatch::loadRkspStatusWriteNeedsReadableStatus()
{
    makeManifestTables();
    home->exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES ('C1', '')"));
    home->exec(QStringLiteral("INSERT INTO tstPos VALUES ('C1', '0001', '', '', 'BL1', 'S', 'G', 0)"));
    Recordset header(home->db(), QStringLiteral("select * from tblInManHeader"));
    header.setTable(QStringLiteral("tblInManHeader"), {QStringLiteral("car")});
    Recordset pos(home->db(), QStringLiteral("select * from tstPos"));
    ManifestWindow m(QStringLiteral("Inward Manifest - Detil"));
    m.header = &header;
    m.setTopRS(&pos);  // pos rows carry no Status
    m.manif_hdr = false;
    m.IndexMan = 1;
    m.setText("txtsts", QStringLiteral("COMPLETED"));
    active = &m;
    DialogScript script;
    press(EditingButton::LoadRksp);
    QCOMPARE(script.prompts(), QStringList{"Data Tidak Bisa Diubah!"});
    // The status was stored as '' and must still be empty; had the refused key written '01', it
    // would show here.
    QCOMPARE(home->scalar(QStringLiteral("select Status from tblInManHeader")).toString(), QString());

    // Where the status can be read and is empty, the header is taken as ready.
    m.setTopRS(&header);
    press(EditingButton::LoadRksp);
    QCOMPARE(home->scalar(QStringLiteral("select Status from tblInManHeader")).toString(), QStringLiteral("01"));
    // The open recordset must show the new status too, not only the table, so that the window does
    // not go on working with the old empty one.
    QCOMPARE(header.text(QStringLiteral("Status")), QStringLiteral("01"));
    QVERIFY(!m.blnAdd);
}

// The window showed a header without status; it was queued since. The
// stored status decides: it is kept, and only the refusal is shown.
void TestDispatch::loadRkspStatusWriteReadsStoredStatus()
{
    makeManifestTables();
    home->exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES ('C1', NULL)"));
    Recordset header(home->db(), QStringLiteral("select * from tblInManHeader"));
    header.setTable(QStringLiteral("tblInManHeader"), {QStringLiteral("car")});
    ManifestWindow m(QStringLiteral("Inward Manifest - Header"));
    m.header = &header;
    m.setTopRS(&header);
    m.manif_hdr = false;
    m.setText("txtsts", QString());
    active = &m;
    // Makes sure the recordset was opened while the status was still NULL. The update that follows
    // goes past the recordset, as a change from elsewhere would.
    QVERIFY(header.value(QStringLiteral("Status")).isNull());
    home->exec(QStringLiteral("UPDATE tblInManHeader SET status = '02' WHERE car = 'C1'"));
    DialogScript script;
    press(EditingButton::LoadRksp);
    QCOMPARE(script.prompts(), QStringList{"Data Tidak Bisa Diubah!"});
    // An empty status alone would have led to '01', as in the test before; keeping '02' shows that
    // the key looks at the table again before it writes.
    QCOMPARE(home->scalar(QStringLiteral("select status from tblInManHeader where car = 'C1'")).toString(), QStringLiteral("02"));
    QVERIFY(!m.blnAdd);
}

// The numbers stand for row positions from 0; 98 means the last row and 99 the place after it,
// whatever the table's size. "Top" is refused before the first row and "Bottom" after the last,
// while "Prev" and "Next" step back onto a row from there without a message.
void TestDispatch::navigation_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("start");  // -1 before the first row, 99 after the last
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("message");
    QTest::newRow("Top") << false << 2 << "Top" << 0 << false;
    QTest::newRow("Top after last") << false << 99 << "Top" << 0 << false;
    QTest::newRow("Top before first") << false << -1 << "Top" << -1 << true;
    QTest::newRow("Prev on first") << false << 0 << "Prev" << 0 << false;
    QTest::newRow("Prev") << false << 2 << "Prev" << 1 << false;
    QTest::newRow("Prev before first") << false << -1 << "Prev" << 0 << false;
    QTest::newRow("Next") << false << 0 << "Next" << 1 << false;
    QTest::newRow("Next on last") << false << 98 << "Next" << 98 << false;
    QTest::newRow("Next after last") << false << 99 << "Next" << 98 << false;
    QTest::newRow("Bottom") << false << 0 << "Bottom" << 98 << false;
    QTest::newRow("Bottom after last") << false << 99 << "Bottom" << 99 << true;
    QTest::newRow("Top empty") << true << -1 << "Top" << -1 << true;
    QTest::newRow("Prev empty") << true << -1 << "Prev" << -1 << true;
    QTest::newRow("Next empty") << true << -1 << "Next" << -1 << true;
    QTest::newRow("Bottom empty") << true << -1 << "Bottom" << -1 << true;
    QTest::newRow("other key") << false << 1 << "Buka" << 1 << false;
}

void TestDispatch::navigation()
{
    QFETCH(bool, empty);
    QFETCH(int, start);
    QFETCH(QString, key);
    QFETCH(int, end);
    QFETCH(bool, message);
    Recordset rs(home->db(), empty ? QStringLiteral("select * from tblKpbc where 0") : QStringLiteral("select * from tblKpbc"));
    const int last = rs.RecordCount() - 1;
    auto position = [last](int p) { return p == 98 ? last : p == 99 ? last + 1 : p; };
    rs.setAbsolutePosition(position(start));
    ProtoWindow w(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    w.setTopRS(&rs);
    active = &w;
    DialogScript script;
    NavDispatch::NavigationButtonClick(key);
    QCOMPARE(rs.AbsolutePosition(), position(end));
    QCOMPARE(script.prompts(), message ? QStringList{"Tidak ada data!"} : QStringList{});
    if (message) {
        QCOMPARE(script.last().kind, DialogRequest::MsgBox);
        QCOMPARE(script.last().title, MsgTitle());
    }
    // The window is redrawn after every key, the message included.
    QCOMPARE(w.log, QStringList{"ShowFields"});
}

// Plays three visits to the find list: a choice, a close without one, and a key pressed with no
// current row.
void TestDispatch::findList()
{
    Recordset rs(home->db(), QStringLiteral("select * from tblKpbc order by kdKpbc"));
    rs.setAbsolutePosition(1);
    ProtoWindow w(QStringLiteral("frmKpbc"), EntryKind::Kpbc);
    w.setTopRS(&rs);
    active = &w;
    QStringList lines;
    {
        DialogScript script;
        // The lambda runs while the key is still being handled, with the open list window as its
        // argument, so it has to be set up before the key. A failing check inside returns from the
        // lambda only; the failure is recorded and the test function goes on.
        script.act([&lines](QObject* window) {
            auto* list = qobject_cast<frmList*>(window);
            QVERIFY(list);
            QVERIFY(list->cmdCancel()->isHidden());
            for (int i = 0; i < list->lstData()->count(); ++i)
                lines << list->lstData()->item(i)->text();
            // The list opens on its first line although the recordset stands on row 1. The choice
            // is then made on row 2, which differs from both.
            QCOMPARE(list->lstData()->currentRow(), 0);
            list->lstData()->setCurrentRow(2);
            list->cmdOK()->click();
        });
        NavDispatch::NavigationButtonClick(QStringLiteral("List"));
    }
    QCOMPARE(lines.size(), rs.RecordCount());
    QCOMPARE(lines.first(), QStringLiteral("010700\tKPPBC BELAWAN"));
    QCOMPARE(rs.AbsolutePosition(), 2);
    // The window must have been redrawn on the chosen row; a redraw before the move would have
    // left the old row on the screen.
    QCOMPARE(w.shownRow, 2);

    // Closed without a choice: back on the row it stood on.
    {
        DialogScript script;
        NavDispatch::NavigationButtonClick(QStringLiteral("List"));
        QCOMPARE(script.count(), 1);
    }
    QCOMPARE(rs.AbsolutePosition(), 2);

    // One past the last row, so there is no current row. The key then shows the message in place
    // of the list.
    rs.setAbsolutePosition(rs.RecordCount());
    DialogScript script;
    NavDispatch::NavigationButtonClick(QStringLiteral("List"));
    QCOMPARE(script.prompts(), QStringList{"Data Tidak ada"});
}

// Names are cut or padded to 40 characters in the list, so two different shippers can look alike
// there. The chosen line must lead to its own row, not to the first row whose name starts the same
// way.
void TestDispatch::findListShipperLongName()
{
    const QString longName = QStringLiteral("PT PELAYARAN SAMUDERA NUSANTARA JAYA ABADI MAKMUR");
    QVERIFY(longName.size() > 40);
    home->exec(QStringLiteral("INSERT INTO tblParties VALUES ('CV KECIL', 'JL A', '1')"));
    home->exec(QStringLiteral("INSERT INTO tblParties VALUES (?, 'JL B', '1')"), {longName});
    // Another name alike in its first 40 characters: its own line is its own row.
    home->exec(QStringLiteral("INSERT INTO tblParties VALUES (?, 'JL C', '1')"), {longName + QStringLiteral(" II")});
    Recordset rs(home->db(), QStringLiteral("select * from tblParties where kodeparties = '1' order by namaparties"));
    ProtoWindow w(QStringLiteral("frmShipper"), EntryKind::Shipper);
    w.setTopRS(&rs);
    active = &w;
    QStringList lines;
    DialogScript script;
    script.act([&lines](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        for (int i = 0; i < list->lstData()->count(); ++i)
            lines << list->lstData()->item(i)->text();
        list->lstData()->setCurrentRow(2);
        list->cmdOK()->click();
    });
    NavDispatch::NavigationButtonClick(QStringLiteral("List"));
    // "CV KECIL" has 8 characters and gets 32 blanks, which makes 40, so the addresses after the
    // tab line up.
    QCOMPARE(lines.at(0), QStringLiteral("CV KECIL") + QString(32, u' ') + QStringLiteral("\tJL A"));
    QCOMPARE(lines.at(1), longName.left(40) + QStringLiteral("\tJL B"));
    QCOMPARE(lines.at(2), longName.left(40) + QStringLiteral("\tJL C"));
    QCOMPARE(rs.AbsolutePosition(), 2);
    // Checks the row's full name as well as its position, since the lines for rows 1 and 2 differ
    // only in their address.
    QCOMPARE(rs.text(QStringLiteral("NamaParties")), longName + QStringLiteral(" II"));
}

void TestDispatch::findListManifest()
{
    makeManifestTables();
    for (const char* row : {"'0001','','','BL1','SA','GA',2", "'0001','1','','BL1','SA','GA',0",
                            "'0002','','','BL2','SB','GB',0"})
        home->exec(QStringLiteral("INSERT INTO tstPos VALUES ('C1',%1)").arg(QLatin1String(row)));
    Recordset pos(home->db(), QStringLiteral("select * from tstPos"));
    Recordset header(home->db(), QStringLiteral("select * from tstHeader"));
    ManifestWindow m(QStringLiteral("Inward Manifest - Detil"));
    m.header = &header;
    m.setTopRS(&pos);
    m.manif_hdr = false;
    m.IndexMan = 1;
    active = &m;
    // A sub-pos line lands on its own row, not on the pos it was split from.
    QStringList lines;
    {
        DialogScript script;
        script.act([&lines](QObject* window) {
            auto* list = qobject_cast<frmList*>(window);
            for (int i = 0; i < list->lstData()->count(); ++i)
                lines << list->lstData()->item(i)->text();
            list->lstData()->setCurrentRow(1);
            list->cmdOK()->click();
        });
        NavDispatch::NavigationButtonClick(QStringLiteral("List"));
    }
    // Pos, sub-pos, sub-sub-pos and B/L number are joined by single blanks. The sub-sub-pos is
    // empty here, which leaves the two blanks before BL1.
    QCOMPARE(lines.at(1), QStringLiteral("0001 1  BL1\tSA GA"));
    QCOMPARE(pos.AbsolutePosition(), 1);
    QCOMPARE(m.log, QStringList{"ShowFieldsDetilD"});

    // On the header page the manifest browse list opens instead, told that
    // it is the entry window's list.
    struct ManifestList : PlainWindow, MenuOpenedWindow {
        using PlainWindow::PlainWindow;
        QList<int> told;
        void openedByMenu(int how) override { told << how; }
    };
    ManifestList* opened = nullptr;
    // The factory writes to a local variable of this test, so it must not be called after the test
    // has returned; cleanup() resets the registry.
    WindowRegistry::instance().registerWindow(WindowNames::frmListmanif, [&opened](QWidget* parent) {
        opened = new ManifestList(QStringLiteral("frmListmanif"), parent);
        return opened;
    });
    m.manif_hdr = true;
    m.log.clear();
    DialogScript script;
    NavDispatch::NavigationButtonClick(QStringLiteral("List"));
    QVERIFY(opened);
    QCOMPARE(opened->told, QList<int>{int(ManifestListOpening::OfEntry)});
    QVERIFY(opened->isVisible());
    // The key neither redraws the entry window nor raises a find dialog; opening the browse list
    // is all it does on the header page.
    QVERIFY(m.log.isEmpty());
    QCOMPARE(script.count(), 0);
    delete opened;

    // A header's line shows its voyage date as the day it names, whatever
    // form it was stored in; text that is no date as it stands.
    home->exec(QStringLiteral("CREATE TABLE tstVoy (car TEXT, nmangk TEXT, novoy TEXT, tgvoy TEXT)"));
    home->exec(QStringLiteral("INSERT INTO tstVoy VALUES ('C1','K','V','2024-03-05'), ('C2','K','V','05/03/2024'), "
                              "('C3','K','V','20240305'), ('C4','K','V','SEGERA')"));
    Recordset voy(home->db(), QStringLiteral("select * from tstVoy order by car"));
    m.setTopRS(&voy);
    m.manif_hdr = false;
    m.IndexMan = 0;
    QStringList dates;
    // findLine() describes the row the recordset stands on, so the loop just moves the recordset
    // along. The date is the fourth tab-separated field, index 3; a row without a line would add
    // an empty text and fail the comparison.
    for (; !voy.EOF_(); voy.MoveNext())
        dates << m.findLine().value_or(QString()).section(u'\t', 3);
    QCOMPARE(dates, (QStringList{"05/03/2024", "05/03/2024", "05/03/2024", "SEGERA"}));
}

// Takes one window through the full switch, the save-time switch and activation, in this order,
// each step starting from the bar the one before left behind.
void TestDispatch::setEditModeStates()
{
    ProtoWindow w(QStringLiteral("frmEdiFact"), EntryKind::EdiFact);
    active = &w;
    EditMode& mode = EditMode::instance();
    mode.SetEditMode(true);
    QCOMPARE(states(), QStringLiteral("00011100 -"));
    QVERIFY(!w.locked);
    mode.SetEditMode(false);
    QCOMPARE(states(), QStringLiteral("11100011 nav"));
    QVERIFY(w.locked);
    // The save-time switch leaves "Batal" and "Hapus" alone.
    mode.button(EditingButton::Delete)->setEnabled(false);
    mode.SetEditModeOnSave(false);
    QCOMPARE(states(), QStringLiteral("11100010 nav"));
    mode.SetEditModeOnSave(true);
    QCOMPARE(states(), QStringLiteral("00011000 -"));
    // Activation shows the window's own mode.
    w.blnAdd = true;
    // The save-time switch has just left Cancel off. The sixth digit going from 0 to 1 shows that
    // activation makes the full switch, from the window's blnAdd alone.
    mode.activated(&w);
    QCOMPARE(states(), QStringLiteral("00011100 -"));
    QCOMPARE(EditMode::key(mode.button(EditingButton::New)), QStringLiteral("Baru"));
    QCOMPARE(mode.button(EditingButton::New)->toolTip(), QStringLiteral("Tambah Data Baru"));
}

// Three windows for which the mode switch does something else: the browse list ignores it, the
// ship window refuses it with a message, and the pos split handles its own buttons.
void TestDispatch::setEditModeSpecialWindows()
{
    EditMode& mode = EditMode::instance();
    const QString before = states();
    {
        ManifestListWindow list(QStringLiteral("frmListmanifDtl"));
        active = &list;
        DialogScript script;
        mode.SetEditMode(true);
        QCOMPARE(states(), before);
        QVERIFY(list.log.isEmpty());
        QCOMPARE(script.count(), 0);
    }
    {
        ShipMasterWindow kapal(QStringLiteral("frmKapal"));
        active = &kapal;
        DialogScript script;
        mode.SetEditMode(true);
        QCOMPARE(script.prompts(), QStringList{"Error Illegal Operation ! ... "});
        QCOMPARE(script.last().style, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation);
        QCOMPARE(states(), before);
    }
    {
        ManifestWindow split(QStringLiteral("Pecah Pos Inward Manifest - Detil"));
        active = &split;
        mode.setButton1(QStringLiteral("PecahPos"), QStringLiteral("Pecah Pos Manifest"), QStringLiteral("Pecah"));
        // Turned off first because leaving edit mode normally enables this bar; it must still be
        // off after the switch for a pos split.
        mode.navigationBar()->setEnabled(false);
        mode.SetEditMode(false);
        QCOMPARE(split.log, (QStringList{"IsLock(true)", "TombolPecahPosBaru(false)"}));
        QCOMPARE(EditMode::key(mode.button(EditingButton::New)), QStringLiteral("PecahPos"));
        QVERIFY(!mode.navigationBar()->isEnabled());
        // The key of button 1 reaches the pos split.
        split.log.clear();
        // Goes through the action itself, unlike press(), so it also checks that the button is
        // wired to the dispatcher after its key was changed.
        mode.button(EditingButton::New)->trigger();
        QCOMPARE(split.log, QStringList{"PecahPos"});
    }
}

// Supplies main() with a QApplication, which the windows need. The moc include has to follow
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestDispatch)
#include "test_dispatch.moc"
