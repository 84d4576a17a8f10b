// Windows left open while other things happen: the RKSP entry window while
// its list is opened again from the menu, and windows that read through a
// record set or a list model while the working database is compacted.
#include "guitest.h"
#include "listsfixture.h"
#include "testhome.h"

#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "arrival/lists/frmlistpkk.h"
#include "arrival/lists/ui_frmlistpkk.h"
#include "arrival/lists/registerlists.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "arrival/rksp/registerrksp.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/openwindow.h"
#include "common/data/documentevents.h"
#include "common/data/sessioncarryover.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "reference/places/frmkpbc.h"
#include "reference/places/ui_frmkpbc.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

using namespace ListsFixture;
using GuiTest::child;

namespace {
// A button of the RKSP window's own bar, by its name there.
QPushButton* nav(QWidget* w, RkspButton b) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(int(b))); }
QPushButton* bar(QWidget* w, EntryButton b) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(int(b))); }

// The user's agent AG1 with its shipping row, and the standard documents.
void agentWithDocuments(TestHome& home)
{
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdkpbc, noreg) VALUES ('AG1', 'PT SATU', "
                             "'040300', '123456')"));
    addStandardDocs(home.db());
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
}

class TestListsOpenWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void rkspWindowEnabledWhicheverWayTheListOpened();
    void waitingWindowHandsTheFrontOn();
    void windowsWorkOnAfterCompaction();
    void clickQueuedDuringViewRunsAfterTheHandOver();
    void chosenDocumentDeletedElsewhereIsNotReplaced();
    void chosenDocumentGoneUnnoticedIsTold();
};

void TestListsOpenWindows::rkspWindowEnabledWhicheverWayTheListOpened()
{
    TestHome home;
    agentWithDocuments(home);
    DialogScript script;
    TestMainWindow main(false);
    MainMenus::install(&main);
    main.toolbar = main.addToolBar(QStringLiteral("Toolbar1"));
    main.toolbar->setObjectName(QStringLiteral("Toolbar1"));
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerArrivalRkspWindows();
    registerArrivalListWindows();
    MainMenus::refresh(&main);
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");

    auto* entry = qobject_cast<frmRKSP*>(registry.show(QStringLiteral("frmRKSP"), false));
    QVERIFY(entry);
    QVERIFY(!entry->widgets().txtNoaju->text().isEmpty());
    // The window's own "List RKSP": the list opens and the window waits.
    nav(entry, RkspButton::List)->click();
    QPointer<QWidget> list = registry.window(QStringLiteral("frmListPKK"));
    QVERIFY(list && list->isVisible());
    QVERIFY(!entry->isEnabled());
    // Browse > RKSP while the list is open clears its "opened by the window".
    MainMenus::trigger(&main, QStringLiteral("bs_rksp"));
    QCOMPARE(registry.window(QStringLiteral("frmListPKK")), list.data());
    QVERIFY(!qobject_cast<frmListPKK*>(list.data())->rksp_chl);
    QVERIFY(!entry->isEnabled());
    // Closing the list gives the window back all the same.
    list->close();
    flushDeletes();
    QVERIFY(list.isNull());
    QVERIFY(entry->isEnabled());

    // Opened from the menu first, then from the window: the window waits and
    // is given back when the list closes.
    MainMenus::trigger(&main, QStringLiteral("bs_rksp"));
    list = registry.window(QStringLiteral("frmListPKK"));
    QVERIFY(list && entry->isEnabled());
    nav(entry, RkspButton::List)->click();
    QVERIFY(!entry->isEnabled());
    list->close();
    flushDeletes();
    QVERIFY(entry->isEnabled());
    entry->close();
    flushDeletes();
    registry.reset();
}

// The RKSP window waiting on its list cannot take the keyboard: brought to
// the front (a click, Ctrl+Tab) it hands the front to its list, or, when the
// list was the window left, to the next window; never does the keyboard stay
// on the disabled window.
void TestListsOpenWindows::waitingWindowHandsTheFrontOn()
{
    TestHome home;
    agentWithDocuments(home);
    DialogScript script;
    TestMainWindow main;
    MainMenus::install(&main);
    main.show();
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerArrivalRkspWindows();
    registerArrivalListWindows();
    MainMenus::refresh(&main);
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");

    auto* other = new QWidget(&main);
    other->resize(200, 100);
    QMdiSubWindow* otherFrame = AdoptChildForm(other);
    QVERIFY(otherFrame);
    ShowAndActivate(other);
    auto* entry = qobject_cast<frmRKSP*>(registry.show(QStringLiteral("frmRKSP"), false));
    QVERIFY(entry);
    nav(entry, RkspButton::List)->click();
    QWidget* list = registry.window(QStringLiteral("frmListPKK"));
    QVERIFY(list && !entry->isEnabled());
    QMdiSubWindow* entryFrame = ChildFormFrame(entry);
    QMdiSubWindow* listFrame = ChildFormFrame(list);
    QVERIFY(entryFrame && listFrame);
    QTRY_COMPARE(main.area->activeSubWindow(), listFrame);

    // Left from the list: on to the next window, past the waiting one.
    main.area->setActiveSubWindow(entryFrame);
    QTRY_COMPARE(main.area->activeSubWindow(), otherFrame);
    // Come to from elsewhere: its list comes to the front.
    main.area->setActiveSubWindow(entryFrame);
    QTRY_COMPARE(main.area->activeSubWindow(), listFrame);

    // The list closed, the window is itself again.
    list->close();
    flushDeletes();
    QTRY_COMPARE(main.area->activeSubWindow(), entryFrame);
    QVERIFY(entry->isEnabled());
    main.area->setActiveSubWindow(otherFrame);
    main.area->setActiveSubWindow(entryFrame);
    QTest::qWait(20);
    QCOMPARE(main.area->activeSubWindow(), entryFrame);
    entry->close();
    flushDeletes();
    registry.reset();
}

void TestListsOpenWindows::windowsWorkOnAfterCompaction()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("QAV"));
    addStandardDocs(home.db());
    DialogScript script;
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerArrivalListWindows();

    frmKpbc offices;
    Recordset* rs = offices.topRS();
    const int before = rs->RecordCount();
    auto* list = qobject_cast<frmListPKK*>(registry.load(QStringLiteral("frmListPKK")));
    QVERIFY(list);
    DocumentBrowseList::of(list)->GetMyCar(QStringLiteral("781"), QStringLiteral("QAV"));
    QTreeView* lv = list->widgets().lvRKSP;
    QCOMPARE(lv->model()->rowCount(), 4);
    Recordset keyed = Recordset::keyed(Database::main(), QStringLiteral("SELECT car FROM tblHeaderPKK ORDER BY car"), {},
                                       QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"));

    Database::compactMain();

    // A row added after the compaction is written and read again.
    offices.blnAdd = true;
    offices.ClrTxt();
    offices.IsLock(false);
    offices.widgets().txtKdKpbc->setText(QStringLiteral("990100"));
    offices.widgets().txtUrKpbc->setText(QStringLiteral("KPPBC BARU"));
    QVERIFY(offices.SaveForm());
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblKpbc WHERE kdKpbc = '990100'")).toInt(), 1);
    rs->Requery();
    QCOMPARE(rs->RecordCount(), before + 1);
    QVERIFY(rs->FindValue(QStringLiteral("kdKpbc"), QStringLiteral("990100")));

    // The keyed record set reads its rows, the open list its pages.
    keyed.MoveLast();
    QCOMPARE(keyed.text(QStringLiteral("noaju")), QStringLiteral("700002"));
    list->widgets().cmd_ref->click();
    QCOMPARE(script.count(), 0);
    QCOMPARE(lv->model()->rowCount(), 4);
    list->close();
    flushDeletes();
    registry.reset();
}

namespace {
// A click that waits in the queue: it runs when events are next let through.
void queueClick(QWidget* button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// The main window with the menus and the arrival windows registered.
struct ArrivalDesk
{
    TestHome home;
    DialogScript script;
    TestMainWindow main;
    ArrivalDesk()
    {
        agentWithDocuments(home);
        MainMenus::install(&main);
        main.show();
        WindowRegistry::instance().reset();
        registerArrivalRkspWindows();
        registerArrivalListWindows();
        MainMenus::refresh(&main);
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
    }
    ~ArrivalDesk() { WindowRegistry::instance().reset(); }
    // Browse > RKSP with the row of the document chosen.
    frmListPKK* browseChoosing(const QString& chosen)
    {
        MainMenus::trigger(&main, QStringLiteral("bs_rksp"));
        auto* list = qobject_cast<frmListPKK*>(WindowRegistry::instance().window(QStringLiteral("frmListPKK")));
        if (!list)
            return nullptr;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->key(r) == chosen) {
                list->widgets().lvRKSP->setCurrentIndex(list->model()->index(r, 0));
                return list;
            }
        return nullptr;
    }
};
}

// "Ubah" clicked while "&Lihat" hands the chosen RKSP to the entry window
// runs after the hand-over, on the RKSP shown: it is edited as stored, and
// "Simpan" keeps its ship.
void TestListsOpenWindows::clickQueuedDuringViewRunsAfterTheHandOver()
{
    ArrivalDesk desk;
    desk.home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG1', 'R0001', 'KM SINAR'), "
                                  "('AG1', 'R0002', 'KM BINTANG')"));
    desk.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET moda = '1'"));
    const QString chosen = car(QStringLiteral("20110314"), QStringLiteral("000101"));
    const QString shipBefore = desk.home.scalar(QStringLiteral("SELECT nmkapal || '|' || regkapal FROM tblHeaderPKK WHERE car = ?"),
                                                {chosen}).toString();
    auto* entry = qobject_cast<frmRKSP*>(WindowRegistry::instance().show(QStringLiteral("frmRKSP"), false));
    QVERIFY(entry);
    // The window shows another RKSP than the one chosen.
    bar(entry, LastRow)->click();
    QCOMPARE(entry->widgets().txtNoaju->text(), QStringLiteral("000102"));
    frmListPKK* list = desk.browseChoosing(chosen);
    QVERIFY(list);

    queueClick(bar(entry, EditButton));
    list->widgets().cmdProses->click();
    QCOMPARE(entry->widgets().txtNoaju->text(), QStringLiteral("000101"));
    QCoreApplication::processEvents();
    QCOMPARE(entry->widgets().txtNoaju->text(), QStringLiteral("000101"));
    QPushButton* save = bar(entry, SaveButton);
    QVERIFY(save->isEnabled());  // the queued "Ubah" ran, on the RKSP shown
    QCOMPARE(entry->widgets().cboNmkapal->currentText(), QStringLiteral("KM SINAR"));
    save->click();
    QCOMPARE(desk.home.scalar(QStringLiteral("SELECT nmkapal || '|' || regkapal FROM tblHeaderPKK WHERE car = ?"), {chosen})
                 .toString(),
             shipBefore);
    entry->close();
    flushDeletes();
}

// The RKSP chosen in the browse list deleted elsewhere: no other row takes
// its place; "&Lihat" and "&Cetak" say so and act on nothing, and the list
// stays open for another choice, which they then take.
void TestListsOpenWindows::chosenDocumentDeletedElsewhereIsNotReplaced()
{
    ArrivalDesk desk;
    const QString gone = car(QStringLiteral("20110315"), QStringLiteral("000102"));
    QPointer<frmListPKK> list = desk.browseChoosing(gone);
    QVERIFY(list);
    desk.home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {gone});
    desk.home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {gone});
    DocumentEvents::notify(DocumentEvents::arrival(), {gone});
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QVERIFY(list->selectedCar().isEmpty());

    const QString told = QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.");
    list->widgets().cmdProses->click();
    list->widgets().cmd_cetak->click();
    QCOMPARE(desk.script.prompts(), QStringList(2, told));
    QVERIFY(list && list->isVisible());
    QVERIFY(!WindowRegistry::instance().window(QStringLiteral("frmRKSP")));
    QVERIFY(list->chosenCar().isEmpty());

    // Chosen again by keyboard: "&Lihat" shows that one.
    list->widgets().lvRKSP->setFocus();
    QTest::keyClick(list->widgets().lvRKSP, Qt::Key_Down);
    const QString next = list->selectedCar();
    QVERIFY(!next.isEmpty());
    list->widgets().cmdProses->click();
    QCOMPARE(desk.script.count(), 2);
    auto* entry = qobject_cast<frmRKSP*>(WindowRegistry::instance().window(QStringLiteral("frmRKSP")));
    QVERIFY(entry);
    QCOMPARE(entry->widgets().txtNoaju->text(), next.right(6));
    entry->close();
    flushDeletes();
}


// The RKSP chosen in the browse list deleted or renumbered by another copy
// of the program, which sends this one no notice: "&Lihat" finds it gone,
// says so, the list stays open, and the entry window keeps the RKSP it
// showed.
void TestListsOpenWindows::chosenDocumentGoneUnnoticedIsTold()
{
    for (const char* change : {"DELETE FROM tblHeaderPKK WHERE car = ?", "UPDATE tblHeaderPKK SET car = '9' || substr(car, 2) WHERE car = ?"}) {
        ArrivalDesk desk;
        auto* entry = qobject_cast<frmRKSP*>(WindowRegistry::instance().show(QStringLiteral("frmRKSP"), false));
        QVERIFY(entry);
        bar(entry, LastRow)->click();
        const QString shown = entry->widgets().txtNoaju->text();
        const QString gone = car(QStringLiteral("20110314"), QStringLiteral("000101"));
        QVERIFY(!gone.endsWith(shown));
        QPointer<frmListPKK> list = desk.browseChoosing(gone);
        QVERIFY(list);
        desk.home.exec(QString::fromLatin1(change), {gone});
        list->widgets().cmdProses->click();
        QCOMPARE(desk.script.prompts(),
                 QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
        QVERIFY(list && list->isVisible());
        QCOMPARE(entry->widgets().txtNoaju->text(), shown);
        QVERIFY(entry->currentCar().endsWith(shown));
        list->close();
        entry->close();
        flushDeletes();
    }
}

QTEST_MAIN(TestListsOpenWindows)
#include "test_lists_open_windows.moc"
