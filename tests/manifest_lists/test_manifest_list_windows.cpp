// The manifest browse list, its pos list and the consolidation window,
// opened as the menus open them, offscreen, with every box scripted.
#include "guitest.h"
#include "othercopymeanwhile.h"
#include "testhome.h"
#include "uploadsetup.h"

#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/sessioncarryover.h"
#include "common/data/sqllistmodel.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/ui_frmlistmanif.h"
#include "manifest/lists/manifestbrowsetarget.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/lists/ui_frmlistmanifdtl.h"
#include "manifest/lists/frmmanifest_konsol.h"
#include "manifest/lists/ui_frmmanifest_konsol.h"
#include "manifest/entry/registermanifest.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using GuiTest::child;

namespace {
// addManifests stores this car as ready and the next one as still being edited. Their dates are a
// day apart, so in the browse list the ready one is row 0 and the other row 1.
const QString kReady = QStringLiteral("04030012345620130314000123");
const QString kEdit = QStringLiteral("04030012345620130315000124");

// Objects given to deleteLater() are not reliably deleted by processEvents() alone when no event
// loop is running, so their delete events are sent by name first. The second call then runs
// whatever the deletions and earlier steps queued. Tests call this before they check that a
// QPointer has gone null or that a window has come back.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Stands in for the manifest entry window: records what the lists hand it.
class FakeEntry : public QWidget, public ManifestBrowseTarget
{
    Q_OBJECT
public:
    // Kept in the order of the calls, so a test can compare the whole list and notice an extra or
    // repeated call as well as a missing one.
    QStringList calls;
    // The direction is read from the window title: a title without "Outward", even an empty one,
    // counts as inward.
    bool inward() const override { return !windowTitle().contains(QLatin1String("Outward")); }
    void showManifest(const QString& car) override { calls << QStringLiteral("get_car ") + car; }
    void ToDetil(const QString& group, const QString&) override { calls << QStringLiteral("ToDetil ") + group; }
    void ShowFields() override { calls << QStringLiteral("ShowFields"); }
    // Returning true means the choice was taken, after which the list closes. The text gets " out"
    // at its end when an outward list made the choice, so a wrong direction shows up in the
    // comparison.
    bool showChosenManifest(bool inwardList, const QString& car) override
    {
        calls << QStringLiteral("get_car ") + car + (inwardList ? QString() : QStringLiteral(" out"));
        return true;
    }
    // The key parts are joined with slashes and blank parts stay visible: group 02I, pos 0001 with
    // no subpos or subsubpos and number BL-2 gives "car/02I/0001///BL-2".
    bool showChosenPos(bool inwardList, const ManifestPosKey& pos, const QString& nobl, const QVariant&) override
    {
        calls << QStringLiteral("pos ") + QStringList{pos.car, pos.kdgrup, pos.nopos, pos.subpos, pos.subsubpos, nobl}.join(u'/')
                     + (inwardList ? QString() : QStringLiteral(" out"));
        return true;
    }
};

// Stores two inward manifests. The ready one has two pos in different groups, 01I and 02I, so a
// group filter leaves one of them; the one being edited has a single pos numbered OTHER, which
// must not turn up in the ready one's pos list.
void addManifests(TestHome& home)
{
    // The agent has no agents' row: the lists still act on the stored car.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, lengkap, kodeagen, nmangk, kdmoang) VALUES "
                             "(?, -1, 'NOAGEN', 'KM SATU', '1'), (?, 0, 'NOAGEN', 'KM DUA', '1')"),
              {kReady, kEdit});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) VALUES "
                             "(?, '01I', '0001', '', '', 'BL-1'), (?, '02I', '0001', '', '', 'BL-2'), "
                             "(?, '01I', '0009', '', '', 'OTHER')"),
              {kReady, kReady, kEdit});
}
}

class TestManifestListWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void browseFlatFile();
    void browseFlatFileIsOfAReadyManifest();
    void browsePosListAndBack();
    void browseLihatHandsStoredCar();
    void browseFromEntryWindow();
    void browseFromEntryWindowKeepsItAfterARefusedChoice();
    void browseFollowsChangedManifests();
    void chosenManifestDeletedElsewhereIsNotReplaced();
    void browseStatusBoxLeadsToFilter();
    void sortAndFindAcrossOpenings();
    void consolidationWindow();
    void consolidationFilesOfAnOutwardManifest();
    void listsFitTheirLongestValues();
    void posListOpenedAgainListsTheNewManifest();
    void posListKeepsToItsOwnBrowseList();

private:
    // Made anew in init() and dropped in cleanup(), so menus and child windows do not carry over
    // from one test to the next.
    std::unique_ptr<QMainWindow> m_main;
};

void TestManifestListWindows::init()
{
    WindowTest::init();
    m_main = std::make_unique<QMainWindow>();
    MainMenus::install(m_main.get());
    WindowRegistry::instance().reset();
    WindowRegistry::instance().setMainWindow(m_main.get());
    registerManifestWindows();
    MainMenus::refresh(m_main.get());
}

// The windows are closed and their pending deletes carried out while the main window and the
// registry still exist. Then the registry is reset, and the main window goes last.
void TestManifestListWindows::cleanup()
{
    // The main window is left out of the closing, because m_main owns it and destroys it below.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_main.get())
            w->close();
    flushDeletes();
    WindowRegistry::instance().reset();
    m_main.reset();
}

// Walks the flat file button through its outcomes on one open list: refused, cancelled, written,
// refused by the stored state before and during the dialogs, and nothing to choose from. The steps
// build on each other, so the header's state and the file on disk are set back between them.
void TestManifestListWindows::browseFlatFile()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    auto* list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(list && list->isVisible());
    QVERIFY(list->inward());
    auto* view = list->widgets().lvRKSP;
    // Both inward manifests are listed, with the earlier date on top; the row numbers used below
    // rest on this.
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("14-03-2013 | 000123"));
    auto* flat = list->widgets().cmd_flat;

    // An EDIT manifest is refused.
    view->setCurrentIndex(view->model()->index(1, 0));
    flat->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Status Masih EDIT . ")});
    QCOMPARE(script.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
    QCOMPARE(script.last().icon, 0);
    // A READY one asks for a name; cancelling writes nothing.
    script.clear();
    view->setCurrentIndex(view->model()->index(0, 0));
    // No answer is scripted, so the file dialog ends as cancelled. A count of one shows that no
    // message follows it.
    flat->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::SaveFile);
    QCOMPARE(script.last().title, QStringLiteral(".: Create Flat Manifest with Agenda No = 000123 "));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("FLAT_1.txt"))));
    // With a name the file is written and named.
    script.clear();
    // The name is given without number or ending; the program makes "FLAT_1.txt" of it.
    script.answer(home.file(QStringLiteral("FLAT")));
    flat->click();
    QVERIFY(QFile::exists(home.file(QStringLiteral("FLAT_1.txt"))));
    QCOMPARE(script.prompts().last(), QStringLiteral("File Create : ") + home.file(QStringLiteral("FLAT_1.txt")));
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(script.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
    // A manifest that became EDIT since the list was filled is refused by
    // its stored state.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = 0 WHERE car = ?"), {kReady});
    script.clear();
    flat->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Status Masih EDIT . ")});
    // Set back to EDIT while the file dialog was open: refused after it,
    // nothing written.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1 WHERE car = ?"), {kReady});
    // The file from the earlier step has to go first. Otherwise its presence would bring up the
    // question about an existing file, and the check that nothing was written would prove nothing.
    QVERIFY(QFile::remove(home.file(QStringLiteral("FLAT_1.txt"))));
    script.clear();
    // The change runs while the file dialog is open, after the check made on the click. What is
    // tested is therefore the second look at the status, after the dialog.
    script.meanwhile([&] { home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = 0 WHERE car = ?"), {kReady}); })
        .answer(home.file(QStringLiteral("FLAT")));
    flat->click();
    QCOMPARE(script.prompts().last(), QStringLiteral("Status Masih EDIT . "));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("FLAT_1.txt"))));
    // Set back to EDIT while the question about the file already there was
    // open: refused after the answer, the file there kept as it was.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1 WHERE car = ?"), {kReady});
    {
        // The inner block closes the file before the click, so its bytes are on disk when the
        // program looks for it.
        QFile earlier(home.file(QStringLiteral("FLAT_1.txt")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier file\r\n");
    }
    script.clear();
    // Two steps are nested here: the outer one runs during the file dialog and only prepares the
    // inner one, which runs during the next box, the question about the existing file. Changing
    // the status straight away in the outer step would repeat the case above.
    script.meanwhile([&] {
              DialogSeam::whileNextBoxIsOpen([&] {
                  home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = 0 WHERE car = ?"), {kReady});
              });
          })
        .answer(home.file(QStringLiteral("FLAT")))
        .answer(MsgBoxResult::Yes);
    flat->click();
    // The three are the file dialog, the question about the existing file and the refusal.
    QCOMPARE(script.prompts().size(), 3);
    QVERIFY(script.prompts().at(1).startsWith(QStringLiteral("Folder ini sudah berisi file bernama 'FLAT_1.txt'")));
    QCOMPARE(script.prompts().last(), QStringLiteral("Status Masih EDIT . "));
    {
        // The content is compared, not just the file's presence, since a file emptied or replaced
        // before the refusal would still exist.
        QFile kept(home.file(QStringLiteral("FLAT_1.txt")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the earlier file\r\n"));
    }
    // An empty list has nothing to write.
    list->widgets().txt_find_0->setText(QStringLiteral("TIDAK ADA"));
    list->widgets().cmd_fil->click();
    QCOMPARE(view->model()->rowCount(), 0);
    script.clear();
    flat->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Choose Manifest to create flat file!")});
    QCOMPARE(script.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
}

// Another copy of the program changes a pos of the chosen manifest (and so
// takes it back to EDIT) as the file is being read, after its status was
// read: the file holds the manifest as it was when it was READY, never the
// change the check did not see.
void TestManifestListWindows::browseFlatFileIsOfAReadyManifest()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    auto* list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(list);
    auto* view = list->widgets().lvRKSP;
    view->setCurrentIndex(view->model()->index(0, 0));
    QCOMPARE(list->selectedCar(), kReady);
    // The change is tied to the statement that reads the header, which places it between the
    // status check and the reading of the pos rows. It goes through the connection handed to the
    // function, as a second program's write would.
    OtherCopyMeanwhile other("SELECT * FROM tblInManHeader WHERE car", [](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Both updates have to succeed for the function to return true; if the first fails, the
        // second is not tried.
        return q.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = 'BL-DIUBAH' WHERE car = '%1' AND nobl = 'BL-1'").arg(kReady))
            && q.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = 0 WHERE car = '%1'").arg(kReady));
    });
    script.answer(home.file(QStringLiteral("FLAT")));
    list->widgets().cmd_flat->click();
    // Without this check the test could pass for the wrong reason: a file with the old number is
    // also what comes out when the change did not happen.
    QVERIFY(other.done());
    QFile file(home.file(QStringLiteral("FLAT_1.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The number is searched with the blank that follows it in its padded field, so a longer
    // number beginning with "BL-1" would not count.
    QVERIFY2(written.contains("BL-1 ") && !written.contains("BL-DIUBAH"), written.constData());
    QCOMPARE(script.prompts().last(), QStringLiteral("File Create : ") + home.file(QStringLiteral("FLAT_1.txt")));
}

void TestManifestListWindows::browsePosListAndBack()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    // A QPointer, because the list is hidden while the pos list is open and the end of the test
    // must find that same object again; it would turn null if the list had been deleted.
    QPointer<frmListmanif> list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    // No row was chosen by the test, so the button acts on the row the list starts with, the ready
    // manifest.
    list->widgets().cmd_detil->click();
    auto* pos = qobject_cast<frmListmanifDtl*>(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    QVERIFY(pos && pos->isVisible());
    // The row's stored car, though its agent has no agents' row.
    QCOMPARE(pos->to_detil, kReady);
    QCOMPARE(pos->widgets().lbl_car->text(), kReady);
    // The browse list is both hidden and disabled while the pos list is open, and both have to be
    // undone when it closes.
    QVERIFY(!list->isVisible());
    QVERIFY(!list->isEnabled());
    auto* view = pos->widgets().lst_dtl;
    // On opening, the pos of both groups are listed; the group in the box has no effect until
    // "Filter" is pressed.
    QCOMPARE(view->model()->rowCount(), 2);
    // "Filter" with every box blank: the group of the group box.
    pos->widgets().cmd_fil->click();
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 4).data().toString(), QStringLiteral("BL-1"));
    // A quote typed in a box is a value like any other.
    pos->widgets().txt_find_0->setText(QStringLiteral("O'HARA"));
    // No pos has this number, so the list is empty. The check that no message came shows that the
    // quote did not break the statement.
    pos->widgets().cmd_fil->click();
    QCOMPARE(view->model()->rowCount(), 0);
    QVERIFY(script.prompts().isEmpty());
    // "&Cetak" on an empty list.
    pos->widgets().cmd_print->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Detail Tidak Ada...!")});
    QCOMPARE(script.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
    // Brings back both rows and blanks the search box too: if "O'HARA" were still in it, the group
    // filter further down would find nothing instead of one row.
    pos->widgets().Command2->click();
    QCOMPARE(view->model()->rowCount(), 2);
    // A group typed and Enter: the box keeps the direction's groups and the
    // list stays until "Filter" takes the typed group.
    QComboBox* group = pos->widgets().cboKdGrup;
    // The text in the box is selected first so that the typed group replaces it instead of being
    // added to it.
    group->lineEdit()->selectAll();
    QTest::keyClicks(group->lineEdit(), QStringLiteral("02I"));
    QTest::keyClick(group->lineEdit(), Qt::Key_Return);
    // An editable QComboBox by default adds an unknown text to its entries on Enter. The unchanged
    // count shows that this does not happen here.
    QCOMPARE(group->count(), 7);
    QCOMPARE(view->model()->rowCount(), 2);
    pos->widgets().cmd_fil->click();
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 4).data().toString(), QStringLiteral("BL-2"));
    // "&Tutup" brings the browse list back.
    pos->widgets().cmdKeluar->click();
    flushDeletes();
    QVERIFY(list && list->isVisible() && list->isEnabled());
}

// Checks what the lists hand over when a row is chosen, first from the browse list and then from
// the pos list, with FakeEntry in the place of the entry window.
void TestManifestListWindows::browseLihatHandsStoredCar()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    QPointer<FakeEntry> entry;
    QVariant given;
    // This factory takes the mode as a second argument and stores it, so the test can see the
    // direction the new window was asked to have.
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"),
                                              [&entry, &given](QWidget* parent, const QVariant& mode) {
        entry = new FakeEntry;
        entry->setParent(parent);
        given = mode;
        return entry.data();
    });
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    QPointer<frmListmanif> list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    auto* view = list->widgets().lvRKSP;
    // The second row is chosen on purpose: the first is the default and would not show that the
    // selection is used. It also shows that a manifest in EDIT can be opened.
    view->setCurrentIndex(view->model()->index(1, 0));
    list->widgets().cmdProses->click();
    flushDeletes();
    // The list is really deleted after a successful choice, not just hidden.
    QVERIFY(list.isNull());
    QVERIFY(entry);
    // The window built for the choice is given the list's direction.
    QCOMPARE(given.value<ManifestEntryMode>(), ManifestEntryMode::Inward);
    QCOMPARE(entry->calls, QStringList{QStringLiteral("get_car ") + kEdit});

    // From the pos list: the manifest, the row's group, then the pos.
    entry->calls.clear();
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    list->widgets().cmd_detil->click();
    QPointer<frmListmanifDtl> pos = qobject_cast<frmListmanifDtl*>(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    auto* posView = pos->widgets().lst_dtl;
    // Row 1 of the unfiltered pos list is the pos of group 02I.
    posView->setCurrentIndex(posView->model()->index(1, 0));
    pos->widgets().cmd_pos->click();
    flushDeletes();
    // The choice closes the pos list and also the browse list waiting behind it.
    QVERIFY(pos.isNull());
    QVERIFY(list.isNull());
    // A single call carries manifest, group and pos together. The empty parts between the slashes
    // are the blank subpos and subsubpos.
    QCOMPARE(entry->calls, QStringList{QStringLiteral("pos ") + kReady + QStringLiteral("/02I/0001///BL-2")});
}

// Opened from an entry window instead of a menu, the browse list takes over that window's
// direction and keeps it disabled until the list closes.
void TestManifestListWindows::browseFromEntryWindow()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, lengkap) VALUES (?, -1)"), {kReady});
    DialogScript script;
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"), [](QWidget* parent) {
        auto* w = new FakeEntry;
        w->setParent(parent);
        // FakeEntry::inward() reads this title, which makes the entry window an outward one and
        // the list opened next to it outward too.
        w->setWindowTitle(QStringLiteral("Outward Manifest - Header"));
        return w;
    });
    QWidget* entry = WindowRegistry::instance().show(QStringLiteral("frmManifest"), false);
    auto* list = qobject_cast<frmListmanif*>(WindowRegistry::instance().show(QStringLiteral("frmListmanif"), false));
    QVERIFY(list);
    QVERIFY(!list->inward());
    QCOMPARE(list->set_trans, QStringLiteral("Out"));
    // The pos list button is not offered when the browse list was opened from an entry window.
    QVERIFY(!list->widgets().cmd_detil->isVisible());
    QVERIFY(!entry->isEnabled());
    // The one row comes from the outward header table; the inward table is empty in this test.
    QCOMPARE(list->widgets().lvRKSP->model()->rowCount(), 1);
    QCOMPARE(list->widgets().cboKdGrup->currentText(),
             QStringLiteral("09E - D - Barang Ekspor yang didaftar dan dimuat di KPBC setempat"));
    list->close();
    flushDeletes();
    QVERIFY(entry->isEnabled());
}

// The browse list shows a manifest uploaded while it is open, without
// "Clear", and follows later changes under the filter typed, keeping the
// manifest the user had selected.
void TestManifestListWindows::browseFollowsChangedManifests()
{
    TestHome home;
    addManifests(home);
    UploadSetup::prepare(home.file(QStringLiteral("validate.mdb")));
    DialogScript script;
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    auto* list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(list);
    auto* view = list->widgets().lvRKSP;
    QCOMPARE(view->model()->rowCount(), 2);
    // The second row is selected so that falling back to the first one after a refill would be
    // noticed.
    view->setCurrentIndex(view->model()->index(1, 0));
    QCOMPARE(list->selectedCar(), kEdit);

    ManifestUpload::UploadRequest upload = UploadSetup::newManifest(
        QFINDTESTDATA(QStringLiteral("../manifest_upload/data/v31_one_pos.txt")), QDateTime(QDate(2024, 3, 1), QTime(10, 20)));
    // The test sends no notice of its own here, so the new row appears only if the upload
    // announces its change.
    const ManifestUpload::UploadResult loaded = ManifestUpload::ImportFlatFile(upload);
    QVERIFY2(loaded.ok, qPrintable(loaded.message.text));
    // The list refills after control returns to the event loop, so the check waits for the count
    // instead of reading it at once.
    QTRY_COMPARE(view->model()->rowCount(), 3);
    QCOMPARE(list->selectedCar(), kEdit);
    // Looks at the new row's texts as well as the count, so that a refill showing another row
    // twice would not pass.
    QVERIFY(list->model()->rowTexts(2).join(u'|').contains(QStringLiteral("MV SINAR BINTANG")));

    // A filter stays while the list follows a change made elsewhere.
    list->widgets().txt_find_3->setText(QStringLiteral("KM "));
    list->Filter();
    QCOMPARE(view->model()->rowCount(), 2);
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, lengkap, kodeagen, nmangk, kdmoang) "
                             "VALUES ('04030012345620130316000125', 0, 'NOAGEN', 'KM TIGA', '1')"));
    // A row written straight to the table tells nobody, so the notice is sent by hand. With the
    // filter kept the count becomes 3; a refill that dropped the filter would show 4.
    DocumentEvents::notify(QStringLiteral("manifest"), {QStringLiteral("04030012345620130316000125")});
    QTRY_COMPARE(view->model()->rowCount(), 3);
    QCOMPARE(script.count(), 0);
}

// The manifest chosen is deleted elsewhere: no other row takes its place,
// "&Lihat" and "Cetak" tell the clerk to choose again and the list stays.
void TestManifestListWindows::chosenManifestDeletedElsewhereIsNotReplaced()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    QPointer<FakeEntry> entry;
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"), [&entry](QWidget* parent) {
        entry = new FakeEntry;
        entry->setParent(parent);
        return entry.data();
    });
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    QPointer<frmListmanif> list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(list);
    auto* view = list->widgets().lvRKSP;
    view->setCurrentIndex(view->model()->index(1, 0));
    QCOMPARE(list->selectedCar(), kEdit);
    // The pos rows and the header are both removed before the notice, so the refill finds the
    // manifest gone as a whole.
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE car = ?"), {kEdit});
    home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE car = ?"), {kEdit});
    DocumentEvents::notify(QStringLiteral("manifest"), {kEdit});
    QTRY_COMPARE(view->model()->rowCount(), 1);
    // The remaining row must not be taken as the choice, or the buttons would act on a manifest
    // the clerk did not pick.
    QVERIFY(list->selectedCar().isEmpty());

    const QString told = QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.");
    list->widgets().cmdProses->click();
    list->widgets().cmd_ref->click();
    // Two equal messages, one for each button, and nothing else.
    QCOMPARE(script.prompts(), QStringList(2, told));
    flushDeletes();
    QVERIFY(list && list->isVisible());
    // The factory was not run, so no entry window was opened for the missing manifest.
    QVERIFY(!entry);
    QVERIFY(list->chosenCar().isEmpty());

    // Chosen again by keyboard: "&Lihat" shows that one.
    view->setFocus();
    // With no current row, the Down key lands on the first one, which is the manifest still in the
    // list.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(list->selectedCar(), kReady);
    list->widgets().cmdProses->click();
    flushDeletes();
    // Still the two messages from before: the new choice went through without another one.
    QCOMPARE(script.count(), 2);
    QVERIFY(entry);
    QCOMPARE(entry->calls, QStringList{QStringLiteral("get_car ") + kReady});
}

// Leaving the status box (not for its own drop-down) hands the focus to
// "Filter".
void TestManifestListWindows::browseStatusBoxLeadsToFilter()
{
    TestHome home;
    addManifests(home);
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    auto* list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(list);
    auto* status = list->widgets().cbo_sts;
    auto* filter = list->widgets().cmd_fil;
    // The events are made by hand so that the reason is exact. This one stands for the box opening
    // its own drop-down, where the focus must stay.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(status, &popup);
    // The move of the focus may be queued, so pending events are run before the test concludes
    // that it did not happen.
    QCoreApplication::processEvents();
    QVERIFY(list->focusWidget() != filter);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(status, &out);
    // focusWidget() of the list names the child that has or would get the focus, so the check does
    // not need the window to be active on the offscreen platform.
    QTRY_COMPARE(list->focusWidget(), static_cast<QWidget*>(filter));
    list->close();
    flushDeletes();
}

// Both lists keep their sort direction from one opening to the next: the first
// heading click after reopening sorts opposite to the last one before. A
// failed find sets the button to "Find" in the browse list, "Cari" in the pos
// list.
void TestManifestListWindows::sortAndFindAcrossOpenings()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    auto openBrowse = [this] {
        MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
        return qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    };
    auto firstCell = [](QTreeView* view, int column) { return view->model()->index(0, column).data().toString(); };
    // The header's signal is emitted directly, which spares the test from working out where on the
    // screen a heading lies.
    auto clickHeading = [](QTreeView* view, int column) { emit view->header()->sectionClicked(column); };

    QPointer<frmListmanif> list = openBrowse();
    // The vessel column holds KM SATU and KM DUA, so the first cell tells which direction was
    // used.
    clickHeading(list->widgets().lvRKSP, 4);
    const QString firstVessel = firstCell(list->widgets().lvRKSP, 4);
    list->close();
    flushDeletes();
    list = openBrowse();
    clickHeading(list->widgets().lvRKSP, 4);
    // If the direction started afresh on reopening, the same vessel would be on top again.
    QCOMPARE_NE(firstCell(list->widgets().lvRKSP, 4), firstVessel);
    list->widgets().txtCari->setText(QStringLiteral("TIDAK ADA"));
    list->widgets().cmdCari->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tidak ditemukan data yang dicari.")});
    QCOMPARE(list->widgets().cmdCari->text(), QStringLiteral("Find"));

    auto openPos = [&list] {
        list->widgets().cmd_detil->click();
        return qobject_cast<frmListmanifDtl*>(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    };
    QPointer<frmListmanifDtl> pos = openPos();
    clickHeading(pos->widgets().lst_dtl, 3);
    // The direction is read after the click rather than assumed, since earlier openings in the
    // same run can have left it either way. Ascending puts 01I on top, descending 02I.
    const bool ascending = pos->srt_od;
    const QString firstGroup = firstCell(pos->widgets().lst_dtl, 3);
    QCOMPARE(firstGroup, ascending ? QStringLiteral("01I") : QStringLiteral("02I"));
    pos->widgets().cmdKeluar->click();
    flushDeletes();
    pos = openPos();
    // Checked before the next click, so keeping the direction and turning it round are tested
    // apart.
    QCOMPARE(pos->srt_od, ascending);
    clickHeading(pos->widgets().lst_dtl, 3);
    QCOMPARE(pos->srt_od, !ascending);
    QCOMPARE_NE(firstCell(pos->widgets().lst_dtl, 3), firstGroup);
    script.clear();
    pos->widgets().txt_cari->setText(QStringLiteral("TIDAK ADA"));
    pos->widgets().cmd_cari->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tidak ditemukan data yang dicari.")});
    QCOMPARE(pos->widgets().cmd_cari->text(), QStringLiteral("Cari"));
}

// Follows the consolidation window from direction to car to partner, and then writes its pair of
// files: cancelled, written and failed.
void TestManifestListWindows::consolidationWindow()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner) VALUES ('ABC', 'Some Partner')"));
    // Both pos belong to one car, and one of them has the partner's code ABC. The car box should
    // therefore list one entry, and the partner choice should narrow two rows to one.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, old_nopos, nobl, kodeagen, jmlcont) VALUES "
                             "(?, '01I', '0002', '0001', 'BL-2', 'ABC', 1), (?, '01I', '0001', NULL, 'BL-1', NULL, 2)"),
              {kReady, kReady});
    DialogScript script;
    QVERIFY(WindowRegistry::instance().isRegistered(QStringLiteral("frmManifest_konsol")));
    auto* w = qobject_cast<frmManifest_konsol*>(WindowRegistry::instance().show(QStringLiteral("frmManifest_konsol"), true));
    QVERIFY(w);
    auto* view = w->widgets().lst_konsol_manif;
    auto* cars = w->widgets().cbo_car;
    auto* partners = w->widgets().cbo_ship;
    // One partner is stored, so the second entry is that partner and the first is there for no
    // particular one; index 1 is the partner chosen below.
    QCOMPARE(partners->count(), 2);
    w->widgets().Option1->click();
    QCOMPARE(cars->count(), 1);
    cars->setCurrentIndex(0);
    // The handler is called directly, as setting the index from code is not the same as a user
    // picking the entry.
    w->CarChosen();
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(view->model()->index(0, 2).data().toString(), QStringLiteral("BL-1"));
    // "No" sorts by the present pos number, the flag shared by every column.
    w->model()->sort(1, Qt::DescendingOrder);
    QCOMPARE(view->model()->index(0, 4).data().toString(), QStringLiteral("0002"));
    partners->setCurrentIndex(1);
    w->PartnerChosen();
    // Only BL-2 carries the code ABC; the pos without an agent drops out.
    QCOMPARE(view->model()->rowCount(), 1);
    // The files: cancelled, nothing; named, both files and the message.
    w->widgets().cmn_flat->click();
    QCOMPARE(script.last().kind, DialogRequest::SaveFile);
    QVERIFY(!QFile::exists(home.file(QStringLiteral("KONSOL_detil.txt"))));
    script.clear();
    // One name gives two files: "_detil.txt" for the pos and "_cont.txt" for the containers are
    // added to it.
    script.answer(home.file(QStringLiteral("KONSOL")));
    w->widgets().cmn_flat->click();
    QVERIFY(QFile::exists(home.file(QStringLiteral("KONSOL_detil.txt"))));
    QVERIFY(QFile::exists(home.file(QStringLiteral("KONSOL_cont.txt"))));
    QCOMPARE(script.prompts().last(), QStringLiteral("File Create : KONSOL _detil.txt dan  KONSOL_cont.txt"));
    // The list stays as it was.
    QCOMPARE(view->model()->rowCount(), 1);
    // A failed write is said, not passed for success.
    script.clear();
    // The folder "nowhere" was not made, so the files cannot be opened for writing.
    script.answer(home.file(QStringLiteral("nowhere/KONSOL")));
    w->widgets().cmn_flat->click();
    QVERIFY(script.prompts().last().contains(QStringLiteral("tidak dapat ditulis")));
}

// "Outward" chosen: the files carry the outward manifest's pos rows and
// containers, not the empty lines the inward tables have for its car.
void TestManifestListWindows::consolidationFilesOfAnOutwardManifest()
{
    TestHome home;
    const QString out = QStringLiteral("04030012345620130316000125");
    // The date is stored as day, month, year and must come out as year, month, day: 05/04/2019
    // becomes 20190405.
    home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos, nobl, tgbl, jmlcont, jmlkemas, bruto, volume) "
                             "VALUES (?, '09E', '0001', 'BL-OUT', '05/04/2019', 1, 2, 12.5, 1.25)"),
              {out});
    home.exec(QStringLiteral("INSERT INTO tblOutManContainer (car, kdgrup, nopos, nourut, nocont, ukcont, tipecont) "
                             "VALUES (?, '09E', '0001', '1', 'MSKU1234565', '40', 'F')"),
              {out});
    DialogScript script;
    auto* w = qobject_cast<frmManifest_konsol*>(WindowRegistry::instance().show(QStringLiteral("frmManifest_konsol"), true));
    QVERIFY(w);
    // Switches the window to the outward tables. The car box then lists the one car that has
    // outward pos.
    w->widgets().Option2->click();
    QCOMPARE(w->widgets().cbo_car->count(), 1);
    w->widgets().cbo_car->setCurrentIndex(0);
    w->CarChosen();
    script.answer(home.file(QStringLiteral("OUT")));
    w->widgets().cmn_flat->click();
    QCOMPARE(script.prompts().last(), QStringLiteral("File Create : OUT _detil.txt dan  OUT_cont.txt"));
    // A file that cannot be opened gives empty bytes, which then fail the size or content
    // comparison below.
    const auto bytes = [&](const char* name) {
        QFile f(home.file(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray detail = bytes("OUT_detil.txt");
    // One record of 712 characters and its line end, so exactly one pos was written.
    QCOMPARE(detail.size(), 712 + 2);
    // The record starts with three characters of group and four of pos number.
    QCOMPARE(detail.left(7), QByteArray("09E0001"));
    // The number is padded with blanks to 20 characters and the 8 digits of the date follow, 28
    // together.
    QCOMPARE(detail.mid(51, 28), QByteArray("BL-OUT              20190405"));
    // These are the last 38 characters of the record, as 674 + 38 = 712. Weight and volume are
    // written as digits without a decimal point: the volume 1.25 closes the record as 12500.
    QCOMPARE(detail.mid(674, 38), QByteArray("00000000000125000000000000000000012500"));
    // The fields are padded to fixed widths: group, pos, sequence number in four characters,
    // container number in seventeen, then size and type.
    QCOMPARE(bytes("OUT_cont.txt"), QByteArray("09E00011   MSKU1234565      40F\r\n"));
}

// The browse list and the pos list show a manifest whose every field holds
// the longest value it can: no heading and no cell is cut.
void TestManifestListWindows::listsFitTheirLongestValues()
{
    TestHome home;
    const QString x = QStringLiteral("X");
    // The texts repeat the letter X to the full length of the field, so the widths are measured
    // against long values and not against typical ones.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp, lengkap, kodeagen, namapguna, almtpguna, nmangk, "
                             "voyflag, novoy, nobc10, nobc11) VALUES (?, ?, -1, 'XXX', ?, ?, ?, 'XX', ?, '999999', '999999')"),
              {kReady, kReady, x.repeated(50), x.repeated(70), x.repeated(40), x.repeated(7)});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, dpelmuat, dpelbkr, "
                             "kpbcmuat, kpbcbkr, bruto, volume, jmlcont) VALUES (?, '01I', '0001', '01', '01', ?, "
                             "'01/01/2024', 'XXXXX', 'XXXXX', '040300', '040300', 99999999.9999, 99999999.9999, 99999)"),
              {kReady, x.repeated(30)});
    DialogScript script;
    // Gives one line for each column that is too narrow, with the width needed and the width it
    // has; an empty list is a pass. With no rows in the view, the headings alone are measured.
    const auto cut = [](QTreeView* v) {
        QStringList out;
        QHeaderView* h = v->header();
        // Headings and cells are measured each with their own font, which may differ.
        const QFontMetrics head(h->font()), cell(v->font());
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            const QString heading = v->model()->headerData(c, Qt::Horizontal).toString();
            const QString text = v->model()->rowCount() ? v->model()->index(0, c).data().toString() : QString();
            // The wider of heading and cell counts, plus 8 pixels for the margins: 60 and 90 need
            // 98, so a column of 95 would be reported.
            const int need = std::max(head.horizontalAdvance(heading), cell.horizontalAdvance(text)) + 8;
            if (need > h->sectionSize(c))
                out << QStringLiteral("%1 column %2 \"%3\" / \"%4\": %5 > %6")
                           .arg(v->objectName()).arg(c).arg(heading, text).arg(need).arg(h->sectionSize(c));
        }
        return out;
    };
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    auto* list = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(list);
    auto* browse = list->widgets().lvRKSP;
    QCOMPARE(browse->model()->rowCount(), 1);
    QVERIFY2(cut(browse).isEmpty(), qPrintable(cut(browse).join(u'\n')));
    list->widgets().cmd_detil->click();
    auto* pos = qobject_cast<frmListmanifDtl*>(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    QVERIFY(pos);
    auto* rows = pos->widgets().lst_dtl;
    // Lists the pos without a filter, so the long row is in the view whatever group the box holds.
    pos->widgets().Command2->click();
    QCOMPARE(rows->model()->rowCount(), 1);
    QVERIFY2(cut(rows).isEmpty(), qPrintable(cut(rows).join(u'\n')));
}

// A pos list still open for an inward manifest, the browse list opened
// again for the outward direction, "&Pos" there: the pos list shows the
// outward manifest's pos, not the inward ones under the outward key.
void TestManifestListWindows::posListOpenedAgainListsTheNewManifest()
{
    TestHome home;
    addManifests(home);
    // A car of its own, stored only in the outward tables. If the pos list kept reading the inward
    // ones, it would find no pos under this key.
    const QString kOut = QStringLiteral("04030012345620130316000125");
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, lengkap, kodeagen, nmangk, kdmoang) VALUES "
                             "(?, -1, 'NOAGEN', 'KM OUT', '1')"),
              {kOut});
    home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) VALUES "
                             "(?, '09E', '0007', '', '', 'BL-OUT')"),
              {kOut});
    DialogScript script;
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    auto* in = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    in->widgets().cmd_detil->click();
    // The inward pos list has to be open at this point, since the test is about reusing it.
    QVERIFY(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_out"));
    // The menu replaces the inward list under the same window name. Its delete is carried out
    // first, so that the lookup below finds the outward one.
    flushDeletes();
    QPointer<frmListmanif> out = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    QVERIFY(out && !out->inward());
    out->widgets().cmd_detil->click();
    flushDeletes();
    auto* pos = qobject_cast<frmListmanifDtl*>(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    QVERIFY(pos && pos->isVisible());
    // The key, the label and the rows are checked one by one, because the window could take the
    // new key and still list from the old direction's table.
    QCOMPARE(pos->to_detil, kOut);
    QCOMPARE(pos->widgets().lbl_car->text(), kOut);
    QCOMPARE(pos->widgets().lst_dtl->model()->rowCount(), 1);
    QCOMPARE(pos->widgets().lst_dtl->model()->index(0, 4).data().toString(), QStringLiteral("BL-OUT"));
    // The outward list waits behind it, and comes back when it closes.
    QVERIFY(!out->isVisible() && !out->isEnabled());
    pos->widgets().cmdKeluar->click();
    flushDeletes();
    // The list brought back has to be the outward one that opened the pos list last.
    QVERIFY(out && out->isVisible() && out->isEnabled());
    QVERIFY(script.prompts().isEmpty());
}

// A pos list left open by an inward browse list that the outward menu item
// replaced: its "&Lihat" opens its own pos and closes its own browse list
// only; the outward list the clerk opened since stays.
void TestManifestListWindows::posListKeepsToItsOwnBrowseList()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    QPointer<FakeEntry> entry;
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"), [&entry](QWidget* parent, const QVariant&) {
        entry = new FakeEntry;
        entry->setParent(parent);
        return entry.data();
    });
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_in"));
    // The pos list is opened from the first row, the ready manifest, and remembers this browse
    // list as its own.
    qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")))->widgets().cmd_detil->click();
    QPointer<frmListmanifDtl> pos =
        qobject_cast<frmListmanifDtl*>(WindowRegistry::instance().window(QStringLiteral("frmListmanifDtl")));
    MainMenus::trigger(m_main.get(), QStringLiteral("bs_mnf_out"));
    flushDeletes();
    QPointer<frmListmanif> out = qobject_cast<frmListmanif*>(WindowRegistry::instance().window(QStringLiteral("frmListmanif")));
    // The pos list is still there although the browse list it came from has been replaced.
    QVERIFY(pos && out);
    pos->widgets().cmd_pos->click();
    flushDeletes();
    QVERIFY(pos.isNull());
    QVERIFY(entry);
    // The text has no " out" at the end: the pos list hands over its own inward direction, not
    // that of the browse list now open. With no row chosen, its first pos, 01I/0001, is the one
    // sent.
    QCOMPARE(entry->calls.last(), QStringLiteral("pos %1/01I/0001///BL-1").arg(kReady));
    // Closing the browse list by its window name would have taken the outward one, so it is
    // checked to be visible and usable.
    QVERIFY(out && out->isVisible() && out->isEnabled());
}


// Opened from the entry window, the list keeps it disabled; a choice the
// entry window refuses (the manifest gone, say) leaves the list open and the
// entry window waiting for it again, enabled when the list closes.
void TestManifestListWindows::browseFromEntryWindowKeepsItAfterARefusedChoice()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    // Differs from FakeEntry in refusing the manifest. A class inside a function cannot have
    // Q_OBJECT, and it needs none here as it adds no signals or slots.
    class RefusingEntry : public FakeEntry
    {
    public:
        bool showChosenManifest(bool, const QString& car) override
        {
            // The refusal is recorded as well, so the test can tell a refused choice from one that
            // was not passed on.
            calls << QStringLiteral("refused ") + car;
            return false;
        }
    };
    QPointer<RefusingEntry> entry;
    WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"), [&entry](QWidget* parent) {
        entry = new RefusingEntry;
        entry->setParent(parent);
        entry->setWindowTitle(QStringLiteral("Inward Manifest - Header"));
        return entry.data();
    });
    // The entry window is shown first, because the list looks for it on opening in order to
    // disable it.
    WindowRegistry::instance().show(QStringLiteral("frmManifest"), false);
    QPointer<frmListmanif> list =
        qobject_cast<frmListmanif*>(WindowRegistry::instance().show(QStringLiteral("frmListmanif"), false));
    QVERIFY(entry && list);
    QVERIFY(!entry->isEnabled());
    list->widgets().cmdProses->click();
    flushDeletes();
    // The refusal is taken as the answer, and the choice is not offered a second time.
    QCOMPARE(entry->calls, QStringList{QStringLiteral("refused ") + kReady});
    QVERIFY(list && list->isVisible());
    // The list is still open, so the entry window must stay disabled; enabling it before the
    // choice and not undoing that would show here.
    QVERIFY(!entry->isEnabled());
    list->widgets().cmdKeluar->click();
    flushDeletes();
    // The refused choice must not make the list forget the window it has to enable when it closes.
    QVERIFY(entry->isEnabled());
}

// These tests open real widgets and therefore need the full application object that QTEST_MAIN
// makes.
QTEST_MAIN(TestManifestListWindows)
#include "test_manifest_list_windows.moc"
