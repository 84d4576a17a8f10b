#include "common/dialogs/fieldrules.h"
#include "guitest.h"
#include "rkspfixture.h"
#include "testhome.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"

#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/rksprecord.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "arrival/rksp/ui_frmrksp_memo.h"
#include "arrival/rksp/frmupdate.h"
#include "arrival/rksp/ui_frmupdate.h"
#include "arrival/rksp/registerrksp.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/boundrow.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/shownotice.h"
#include "common/data/documentevents.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/windows/frmlistview.h"
#include "common/windows/ui_frmlistview.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivalmessage.h"
#include "arrival/exchange/arrivalqueue.h"
#include "platform/database.h"

#include "arrival/print/arrivalprint.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

using namespace RkspFixture;
using GuiTest::child;

namespace {
// A program folder with agent AG1 logged in, the RKSP counter at 000123, and
// a stand-in main window whose toolbar and menus the entry window switches.
struct Fixture
{
    TestHome home;
    TestMainWindow main{false};
    QToolBar* toolbar = nullptr;
    QMenu* menu = nullptr;

    explicit Fixture(const QString& user = QStringLiteral("AG1"))
    {
        home.addSettingsRow();
        LogInAs(user);
        WriteSetting(10, QStringLiteral("000123"));
        addReference(home);
        toolbar = main.addToolBar(QStringLiteral("Toolbar1"));
        toolbar->setObjectName(QStringLiteral("Toolbar1"));
        main.toolbar = toolbar;
        MainToolbar::setMainBar(toolbar);
        menu = main.menuBar()->addMenu(QStringLiteral("Aplikasi"));
    }
    bool barsEnabled() const { return toolbar->isEnabled() && menu->menuAction()->isEnabled(); }
    // Every stored document gone, rows and all, for the next case.
    void removeDocuments()
    {
        home.exec(QStringLiteral("DELETE FROM tblDetilPKK"));
        home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    }
};

// A button of the window's bar: one every document entry window has, or one
// of its own after "Batal" (RkspButton).
QPushButton* navAt(QWidget* w, int i) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(i)); }
QPushButton* nav(QWidget* w, EntryButton b) { return navAt(w, int(b)); }
QPushButton* nav(QWidget* w, RkspButton b) { return navAt(w, int(b)); }
// Not a bar button: "Cek" (in a table of buttons).
constexpr int kCekButton = -1;

// The field loses the focus to the next one, as a Tab would make it.
void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
    QCoreApplication::processEvents();
}

void type(QLineEdit* b, const QString& text, bool thenLeave = false)
{
    b->setText(text);
    b->setModified(true);
    MarkBoxEdited(b);  // as the clerk's typing marks it
    if (thenLeave)
        leave(b);
}

// Types into the renumbering window the document to renumber (oldNo of
// 05-03-2024) and its new number, and the new date when one is given (else
// the window's own stays).
void fillRenumber(frmUpdate& u, const QString& oldNo, const QString& newNo, const QDate& newDate = {})
{
    type(u.widgets().txtNolama, oldNo);
    u.widgets().dtpTglama->setDate(QDate(2024, 3, 5));
    type(u.widgets().txtNobaru, newNo);
    if (newDate.isValid())
        u.widgets().dtpTgbaru->setDate(newDate);
}

// Fills a new vessel document of AG1 so that nothing is missing.
void fillComplete(frmRKSP* w)
{
    type(w->widgets().txtKdkpbc, kOffice, true);
    auto* ship = w->widgets().cboNmkapal;
    ship->setCurrentIndex(0);
    Q_EMIT ship->activated(0);
    type(w->widgets().txtHaluan, QStringLiteral("7"));
    type(w->widgets().txtBuritan, QStringLiteral("8"));
    type(w->widgets().txtKade, QStringLiteral("K01"));
    type(w->widgets().txtNovoy, QStringLiteral("V001"));
    type(w->widgets().txtPelasal, QStringLiteral("SGSIN"), true);
    type(w->widgets().txtPelbkr, QStringLiteral("IDTPP"), true);
    type(w->widgets().txtJamtiba, QStringLiteral("10:00"));
    type(w->widgets().txtJamjalan, QStringLiteral("18:00"));
}

// Stores one complete vessel document of AG1 through a window that then closes.
void storeComplete()
{
    frmRKSP w;
    nav(&w, AddButton)->click();
    fillComplete(&w);
    nav(&w, SaveButton)->click();
}

// Passes an event on to the next relay, or runs its action: event dispatches
// nested as deep as the chain is long.
class Relay : public QObject
{
public:
    explicit Relay(std::function<void()> action) : m_action(std::move(action)) {}
    explicit Relay(Relay* next) : m_next(next) {}
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (m_next)
            QCoreApplication::sendEvent(m_next, e);
        else
            m_action();
        return true;
    }

private:
    Relay* m_next = nullptr;
    std::function<void()> m_action;
};

QStringList statusTexts(const DialogScript& script)
{
    QStringList out;
    for (const DialogRequest& r : script.shown())
        if (r.kind == DialogRequest::StatusText)
            out << r.prompt;
    return out;
}
}

class TestRkspWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void tambahTakesTheCounter();
    void tambahWrapsTheCounter();
    void tambahWithoutTheCounterStaysOnTheDocument();
    void tambahPassesNumbersAlreadyHeld();
    void tambahForAllAgentsUser();
    void agentTypedInAChangeTakesItsShipAndNotifier();
    void agentRetypedInAChangeKeepsTheStoredShip();
    void tambahAirMode();
    void simpanCompleteDocumentIsReady();
    void simpanWithOfficeMissingStaysEdit();
    void simpanRefusedRunsNoCheck();
    void simpanJudgesTheDocumentAsStored();
    void simpanAnswerNoDropsTheEntry();
    void simpanWhileTheOtherCopyTakesTheNumber();
    void simpanWithoutAgent();
    void opensOnNewestDocumentAndNavigates();
    void gatewayButtonHandsCarAndStatus();
    void berthNameWhateverTheCase();
    void longBerthCodeKeptWhole();
    void entryOpensEveryTypedBox();
    void emptyListRefusals();
    void statusGates();
    void editStoresAgain();
    void editKeepsStoredCase();
    void editGivingANewNumberCarriesTheManifestLinks();
    void editOfOneOfTwoArrivalRowsWritesThatRow();
    void deleteAsksAndRemoves();
    void deleteKeepsAnArrivalRowStoredMeanwhile_data();
    void deleteKeepsAnArrivalRowStoredMeanwhile();
    void waitingAtGatewayNeitherChangedNorDeleted();
    void bc10Entry();
    void bc10StoredShowsFirstOfLongList();
    void bc10KeepsTheNumberOfAnotherArrival_data();
    void bc10KeepsTheNumberOfAnotherArrival();
    void cekButton();
    void cekRefusedWhenChangedElsewhere();
    void editBegunAfterAChangeElsewhereShowsItFirst();
    void codeNamedOnShowingGoneBeforeTheCheck_data();
    void codeNamedOnShowingGoneBeforeTheCheck();
    void storedDocumentWithoutItsDatesIsNotReady();
    void departureRulesLeaveADateTheRowLacks();
    void getSelection();
    void fieldRules();
    void storedUnknownPortStaysAndIsNamed();
    void timeAndDateRules();
    void carrierListAndF1();
    void memoWindow();
    void memoRefusals();
    void memoOfANumberStoredWithABlank();
    void renumberWindow();
    void foreDraftShownWithSeparatorsKeepsItsNumber();
    void renumberAgentSearch();
    void renumberWaitsForTheEntryAndTheOtherCopy();
    void renumberedByAnotherCopyKeepsTheTyping();
    void renumberCarriesManifestLinksAndKeepsClientsNumbers();
    void registration();
    void closedWindowIgnoresLateActivation();
    void staleWindowQueuesOnce();
    void staleStatusRefusals_data();
    void staleStatusRefusals();
    void staleSaveWritesNothing();
    void selectionWaitsForTheEdit();
    void changedDocumentsShownAgain();
    void actionsWaitForTheOtherCopysWrite_data();
    void actionsWaitForTheOtherCopysWrite();
    void queueAndCancelWaitForTheOtherCopysWrite();
};

void TestRkspWindows::tambahTakesTheCounter()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000123"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000124"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("EDIT"));
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QVERIFY(ui.txtKode->isReadOnly());
    QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(ui.txtNmnahkoda->text(), QStringLiteral("BUDI"));
    QCOMPARE(ui.cbomoda->currentText(), QStringLiteral("1 - Vessel"));
    QVERIFY(!ui.pic_laut->isHidden());
    QVERIFY(ui.pic_Udara->isHidden());
    QCOMPARE(ui.cboNmkapal->itemText(0), QStringLiteral("[ R0001 ] KAPAL CONTOH"));
    QVERIFY(!fx.barsEnabled());
    QVERIFY(nav(&w, SaveButton)->isEnabled());
    QVERIFY(!nav(&w, AddButton)->isEnabled());
    // The window system cannot close it while a document is entered; the
    // user is told why.
    QVERIFY(!w.close());
    QVERIFY(w.entryMode());
    QCOMPARE(script.prompts(), QStringList{"Status Dokumen sedang dalam Editing ! "});
    script.clear();

    // Cancelled: the number is not given back.
    nav(&w, CancelButton)->click();
    QVERIFY(fx.barsEnabled());
    QVERIFY(nav(&w, AddButton)->isEnabled());
    QCOMPARE(ReadSetting(10), QStringLiteral("000124"));
    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000124"));
    QCOMPARE(script.count(), 0);
}

void TestRkspWindows::tambahWrapsTheCounter()
{
    Fixture fx;
    WriteSetting(10, QStringLiteral("A99999"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("A99999"));
    QCOMPARE(ReadSetting(10), QStringLiteral("A00001"));
}

// The counter cannot be advanced (its row refuses the write): Tambah tells
// the error and opens no entry; the window stays on the document it showed,
// whose agenda number a new document would otherwise have offered.
void TestRkspWindows::tambahWithoutTheCounterStaysOnTheDocument()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("01"));
    breakWrites(fx.home, QStringLiteral("tblSetting"), QStringLiteral("UPDATE"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(script.prompts().value(0).contains(QStringLiteral("broken")));
    QVERIFY(!w.entryMode());
    QVERIFY(fx.barsEnabled());
    QVERIFY(nav(&w, AddButton)->isEnabled());
    QVERIFY(!nav(&w, SaveButton)->isEnabled());
    QVERIFY(ui.txtNoaju->isReadOnly());
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000002"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000123"));
}

void TestRkspWindows::tambahPassesNumbersAlreadyHeld()
{
    // Documents loaded from a diskette took the counter's next numbers, a
    // JKSP's arrival row took the one after, and an RKSP renumbered since
    // keeps its old number on its arrival row: the proposal is the next free
    // one, so no two arrival rows of a day share a number a response names.
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000123")), QStringLiteral("000123"), QStringLiteral("02"));
    addDocument(fx.home, carOf(QStringLiteral("000124")), QStringLiteral("000124"), QStringLiteral("02"), QStringLiteral("957"));
    fx.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, '000125', '2024-03-05')"),
                 {carOf(QStringLiteral("000124"))});
    addDocument(fx.home, carOf(QStringLiteral("000060")), QStringLiteral("000060"), QStringLiteral("00"));
    fx.home.exec(QStringLiteral("UPDATE tblDetilPKK SET nodatang = '000126' WHERE car = ?"), {carOf(QStringLiteral("000060"))});
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000127"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000128"));
    QCOMPARE(script.count(), 0);
}

void TestRkspWindows::tambahForAllAgentsUser()
{
    Fixture fx(QStringLiteral("QAV"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QVERIFY(ui.txtKode->text().isEmpty());
    QVERIFY(!ui.txtKode->isReadOnly());
    // The agent typed decides the ship list and the notifier.
    type(ui.txtKode, QStringLiteral("AG2"), true);
    QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT AGEN DUA"));
    auto* ship = ui.cboNmkapal;
    QCOMPARE(ship->count(), 1);
    QCOMPARE(ship->itemText(0), QStringLiteral("[ R0002 ] KAPAL LAIN"));
    ship->setCurrentIndex(0);
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R0002"));
    // Another agent: the ship chosen is put back, fails the test and goes.
    type(ui.txtKode, QStringLiteral("AG1"), true);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Kapal yang dipilih bukan milik agen tersebut.")});
    QVERIFY(ship->currentText().isEmpty());
}

// A stored agent passed by Tab keeps the notifier and ship; another agent
// typed in a change brings its notifier and takes away a ship not its own,
// and the save stores what the boxes then show.
void TestRkspWindows::agentTypedInAChangeTakesItsShipAndNotifier()
{
    Fixture fx(QStringLiteral("QAV"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KAPAL CONTOH', nmnahkoda = 'ani'"));
    const auto column = [&](const char* name) {
        return fx.home.scalar(QStringLiteral("SELECT %1 FROM tblHeaderPKK WHERE noaju = '000002'").arg(QLatin1String(name)))
            .toString();
    };
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    ui.txtKode->setFocus();
    leave(ui.txtKode);
    QCOMPARE(ui.txtNmnahkoda->text(), QStringLiteral("ani"));
    QCOMPARE(ui.cboNmkapal->currentText(), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(script.count(), 0);

    type(ui.txtKode, QStringLiteral("AG2"), true);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Kapal yang dipilih bukan milik agen tersebut.")});
    QVERIFY(ui.cboNmkapal->currentText().isEmpty());
    QVERIFY(ui.txtNmnahkoda->text().isEmpty());  // AG2 has no notifier
    // The notifier typed after the agent stays when the agent box is
    // passed again without typing.
    type(ui.txtNmnahkoda, QStringLiteral("WATI"), true);
    ui.txtKode->setFocus();
    leave(ui.txtKode);
    QCOMPARE(ui.txtNmnahkoda->text(), QStringLiteral("WATI"));
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryMode());
    QCOMPARE(column("kdagen"), QStringLiteral("AG2"));
    QCOMPARE(column("nmkapal"), QString());
    QCOMPARE(column("nmnahkoda"), QStringLiteral("WATI"));
}

// The agent's code typed again over a stored document (the all-agents
// user): the stored ship name, the agent's own, stays with its data, and the
// check after "Simpan" judges what is stored.
void TestRkspWindows::agentRetypedInAChangeKeepsTheStoredShip()
{
    Fixture fx;
    DialogScript script;
    {
        frmRKSP w;
        nav(&w, AddButton)->click();
        fillComplete(&w);
        nav(&w, SaveButton)->click();
        QCOMPARE(w.widgets().txtStatus->text(), QStringLiteral("READY"));
    }
    LogInAs(QStringLiteral("QAV"));
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.cboNmkapal->currentText(), QStringLiteral("KAPAL CONTOH"));
    nav(&w, EditButton)->click();
    script.clear();
    type(ui.txtKode, QStringLiteral("AG1"), true);
    QCOMPARE(ui.cboNmkapal->currentText(), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R0001"));
    QCOMPARE(ui.txtGrt->text(), QStringLiteral("1000.5"));
    nav(&w, SaveButton)->click();
    QCOMPARE(statusTexts(script), QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status || '/' || nmkapal || '/' || regkapal FROM tblHeaderPKK")).toString(),
             QStringLiteral("01/KAPAL CONTOH/R0001"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
}

void TestRkspWindows::tambahAirMode()
{
    Fixture fx;
    fx.home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '003'"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QCOMPARE(ui.cbomoda->currentText(), QStringLiteral("2 - Air Craft"));
    QCOMPARE(ui.lbl_moa->text(), QStringLiteral("Air Craft"));
    QVERIFY(ui.pic_laut->isHidden());
    QVERIFY(!ui.pic_Udara->isHidden());
    // With the air panel shown the ship box is not tested.
    ui.cboNmkapal->setEditText(QStringLiteral("X"));
    QCOMPARE(script.count(), 0);
}

void TestRkspWindows::simpanCompleteDocumentIsReady()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    fillComplete(&w);
    QCOMPARE(ui.txtGrt->text(), QStringLiteral("1000.50"));
    QCOMPARE(ui.lblCountry->text(), QStringLiteral("DODERAZOZN"));
    QCOMPARE(script.count(), 0);
    nav(&w, SaveButton)->click();  // "Ya" is the first button
    QCOMPARE(script.shown().first().prompt, QStringLiteral("Apakah data akan disimpan ?"));
    QCOMPARE(statusTexts(script), QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")});
    const QString car = carOf(QStringLiteral("000123"), QDate::currentDate());
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("01"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK")).toString(), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
    QCOMPARE(w.currentCar(), car);
    QVERIFY(!w.entryMode());
    QVERIFY(nav(&w, AddButton)->isEnabled());
    QVERIFY(fx.barsEnabled());
    // Shown again, the document keeps the status the check gave it.
    nav(&w, FirstRow)->click();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
}

void TestRkspWindows::simpanWithOfficeMissingStaysEdit()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    fillComplete(&w);
    ui.txtKdkpbc->clear();
    nav(&w, SaveButton)->click();
    QCOMPARE(statusTexts(script),
             QStringList{QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Kode KPBC belum diisi.")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("00"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("EDIT"));
}

// The check that follows "Simpan" judges the document as it was stored,
// as "Cek" then judges it: a berth of blanks is stored empty, and a change
// of mode back and forth empties the ship boxes on screen while the save
// keeps the stored ship.
void TestRkspWindows::simpanJudgesTheDocumentAsStored()
{
    const QString ready = QStringLiteral("Status dokumen = READY\r\n=====================\r\n");
    const QString noBerth = QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Kade Belum di isi.");
    Fixture fx;
    DialogScript script;
    const auto stored = [&] {
        return fx.home.scalar(QStringLiteral("SELECT status || '|' || ifnull(kade, '') || '|' || nmkapal FROM tblHeaderPKK"))
            .toString();
    };
    {
        frmRKSP w;
        nav(&w, AddButton)->click();
        fillComplete(&w);
        type(w.widgets().txtKade, QStringLiteral("   "));
        nav(&w, SaveButton)->click();
        QCOMPARE(statusTexts(script), QStringList{noBerth});
        QCOMPARE(stored(), QStringLiteral("00||KAPAL CONTOH"));
        QCOMPARE(w.widgets().txtStatus->text(), QStringLiteral("EDIT"));
    }
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kade = 'K01'"));
    script.clear();
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    for (const char* mode : {"2 - Air Craft", "1 - Vessel"}) {
        ui.cbomoda->setEditText(QString::fromLatin1(mode));
        MarkBoxEdited(ui.cbomoda);
    }
    QVERIFY(ui.txtKade->text().isEmpty());
    nav(&w, SaveButton)->click();
    QCOMPARE(statusTexts(script), QStringList{ready});
    QCOMPARE(stored(), QStringLiteral("01|K01|KAPAL CONTOH"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
}

void TestRkspWindows::simpanRefusedRunsNoCheck()
{
    Fixture fx;
    addDocument(fx.home, QStringLiteral("040300123456202403057000001"), QStringLiteral("700001"),
                QStringLiteral("00"), QStringLiteral("957"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    fillComplete(&w);
    type(ui.txtNoaju, QStringLiteral("700001"));
    ui.txtKade->setFocus();
    nav(&w, SaveButton)->click();
    QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Apakah data akan disimpan ?"),
                                            QStringLiteral("Agenda Number Already Exist.")}));
    // The window shows the record's refusal and sends the user to its field.
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(w.focusWidget(), ui.txtNoaju);
    QVERIFY(statusTexts(script).isEmpty());
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    // Still entering, and the main window usable again.
    QVERIFY(w.entryMode());
    QVERIFY(nav(&w, SaveButton)->isEnabled());
    QVERIFY(fx.barsEnabled());
}

void TestRkspWindows::simpanAnswerNoDropsTheEntry()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    fillComplete(&w);
    script.answer(1);  // "Tidak"
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    QVERIFY(!w.entryMode());
    QCOMPARE(w.currentCar(), carOf(QStringLiteral("000001")));
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000001"));
    QVERIFY(fx.barsEnabled());
}

// Another copy of the program gives a document of another day the agenda
// number this new document shows, and commits while this save is under way:
// the save sees it, and no two documents hold one number.
void TestRkspWindows::simpanWhileTheOtherCopyTakesTheNumber()
{
    Fixture fx;
    const QString other = carOf(QStringLiteral("000050"), QDate(2024, 3, 6));
    addDocument(fx.home, other, QStringLiteral("000050"), QStringLiteral("00"));
    OtherCopyProcess copy(fx.home);
    DialogScript script;
    frmRKSP w;
    nav(&w, AddButton)->click();
    QCOMPARE(w.widgets().txtNoaju->text(), QStringLiteral("000123"));
    fillComplete(&w);
    QVERIFY(copy.hold(QStringLiteral("ARRIVAL"), other, QStringLiteral("noaju=000123"), 2500));
    script.clear();
    nav(&w, SaveButton)->click();
    QVERIFY(copy.release(true));
    QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Apakah data akan disimpan ?"),
                                            QStringLiteral("Agenda Number Already Exist.")}));
    QVERIFY(w.entryMode());
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), other);
}

void TestRkspWindows::simpanWithoutAgent()
{
    Fixture fx(QStringLiteral("QAV"));
    DialogScript script;
    frmRKSP w;
    nav(&w, AddButton)->click();
    nav(&w, SaveButton)->click();
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(script.last().prompt, QStringLiteral("Kode Agen Tidak Boleh Kosong"));
    QVERIFY(w.entryMode());
    QVERIFY(fx.barsEnabled());
}

void TestRkspWindows::opensOnNewestDocumentAndNavigates()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    addDocument(fx.home, carOf(QStringLiteral("000009")), QStringLiteral("000009"), QStringLiteral("07"));
    addDocument(fx.home, QStringLiteral("040300123456202401010000050"), QStringLiteral("000050"), QStringLiteral("00"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET tgaju = '2024-01-01' WHERE noaju = '000050'"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000009"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("REJECT"));
    nav(&w, NextRow)->click();  // past the end: stays on the last
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000009"));
    nav(&w, FirstRow)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000050"));
    nav(&w, PreviousRow)->click();  // before the start: stays on the first
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000050"));
    nav(&w, LastRow)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000009"));
}

// The gateway button hands the exchange the car of the document shown and
// the status its box shows; without the exchange it does nothing.
void TestRkspWindows::gatewayButtonHandsCarAndStatus()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    addDocument(fx.home, carOf(QStringLiteral("000009")), QStringLiteral("000009"), QStringLiteral("07"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    ui.cmd_gate->click();
    QStringList sent;
    frmRKSP::setGatewaySend([&sent](const QString& car, const QString& status) { sent << car << status; });
    ui.cmd_gate->click();
    nav(&w, FirstRow)->click();
    ui.cmd_gate->click();
    frmRKSP::setGatewaySend({});
    QCOMPARE(sent, (QStringList{carOf(QStringLiteral("000009")), QStringLiteral("REJECT"),
                                carOf(QStringLiteral("000002")), QStringLiteral("EDIT")}));
    QCOMPARE(script.count(), 0);
}

// A berth code is found whatever the case it was stored in: the berth
// name shows with the document and after the code is typed.
void TestRkspWindows::berthNameWhateverTheCase()
{
    Fixture fx;
    fx.home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('jict', 'dermaga jict'), "
                                "('K01', 'DERMAGA SATU')"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kade = 'JICT'"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtKade->text(), QStringLiteral("JICT"));
    QCOMPARE(ui.lblKade->text(), QStringLiteral("DERMAGA JICT"));
    nav(&w, EditButton)->click();
    ui.txtKade->selectAll();
    QTest::keyClicks(ui.txtKade, QStringLiteral("k01"));
    leave(ui.txtKade);
    QCOMPARE(ui.txtKade->text(), QStringLiteral("K01"));
    QCOMPARE(ui.lblKade->text(), QStringLiteral("DERMAGA SATU"));
    nav(&w, CancelButton)->click();
    QCOMPARE(ui.lblKade->text(), QStringLiteral("DERMAGA JICT"));
    QCOMPARE(script.count(), 0);

    // Stored in small letters: shown and saved as stored.
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kade = 'jict'"));
    frmRKSP again;
    QCOMPARE(again.widgets().txtKade->text(), QStringLiteral("jict"));
    nav(&again, EditButton)->click();
    nav(&again, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK")).toString(), QStringLiteral("jict"));
}

// A berth code of five characters (K1234 beside K123) is never cut to four:
// picked from the berth list, shown stored, stored again by "Simpan".
void TestRkspWindows::longBerthCodeKeptWhole()
{
    Fixture fx;
    fx.home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K123', 'DERMAGA PENDEK'), "
                                "('K1234', 'DERMAGA PANJANG')"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list);
        list->selectKey(QStringLiteral("K1234"));
        list->widgets().cmdOK->click();
    });
    QTest::keyClick(ui.txtKade, Qt::Key_F1);
    QCOMPARE(ui.txtKade->text(), QStringLiteral("K1234"));
    QCOMPARE(ui.lblKade->text(), QStringLiteral("DERMAGA PANJANG"));
    leave(ui.txtKade);
    QCOMPARE(ui.txtKade->text(), QStringLiteral("K1234"));
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK")).toString(), QStringLiteral("K1234"));
    QCOMPARE(ui.txtKade->text(), QStringLiteral("K1234"));
    QCOMPARE(ui.lblKade->text(), QStringLiteral("DERMAGA PANJANG"));
}

// "Tambah" opens every box the clerk types into; the boxes the ship choice
// fills, the status and the BC 1.0 boxes stay locked. Each open box takes
// what is typed (keys, not text set by the test).
void TestRkspWindows::entryOpensEveryTypedBox()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    nav(&w, AddButton)->click();
    const QList<QLineEdit*> locked{ui.txtRegkapal, ui.txtGrt, ui.txtLOA, ui.txtStatus,
                                   ui.txtNoBC, ui.txtTgBC, ui.txtKode};
    // Boxes that take no plain letter: numbers and times, and the carrier
    // box whose keys open the carrier list.
    const QList<QLineEdit*> digits{ui.txtNoaju, ui.txtKdkpbc, ui.txtHaluan, ui.txtBuritan,
                                   ui.txtJamtiba, ui.txtJamjalan};
    for (const bool air : {false, true}) {
        if (air)
            ui.cbomoda->setEditText(QStringLiteral("2 - Air Craft"));
        for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
            if (!b->isVisibleTo(&w) || b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_"))
                || b->objectName().startsWith(QLatin1String("dtp")) || b->objectName() == QLatin1String("txtkapalmabur"))
                continue;
            const QString name = b->objectName();
            const bool shouldLock = locked.contains(b);
            QVERIFY2((b->isReadOnly() || !b->isEnabled()) == shouldLock, qPrintable(name));
            if (shouldLock)
                continue;
            QSignalBlocker quiet(b);
            b->clear();
            b->setFocus();
            QTest::keyClicks(b, digits.contains(b) ? QStringLiteral("1") : QStringLiteral("a"));
            QVERIFY2(!b->text().isEmpty(), qPrintable(name));
        }
    }
    script.clear();
}

void TestRkspWindows::emptyListRefusals()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, FirstRow)->click();
    nav(&w, EditButton)->click();
    nav(&w, DeleteButton)->click();
    nav(&w, RkspButton::List)->click();
    ui.Command1->click();
    nav(&w, RkspButton::Bc10)->click();
    QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Tidak ada dokumen siap diedit."),
                                            QStringLiteral("Tidak ada dokumen siap dihapus."),
                                            QStringLiteral("No RKSP DATA..."), QStringLiteral("Belum ada dokumen siap.")}));
}

void TestRkspWindows::statusGates()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("02"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));
    nav(&w, EditButton)->click();
    nav(&w, DeleteButton)->click();
    nav(&w, RkspButton::Bc10)->click();
    ui.cmdCek->click();  // a queued document is not checked
    QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Dokumen sudah tidak dapat diubah lagi."),
                                            QStringLiteral("Dokumen ini tidak dapat dihapus."),
                                            QStringLiteral("Dokumen ini belum dikirim.")}));
    QVERIFY(!w.entryMode());
    QVERIFY(fx.barsEnabled());
}

void TestRkspWindows::editStoresAgain()
{
    Fixture fx;
    DialogScript script;
    storeComplete();
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '99'"));
    script.clear();
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("ERRORS"));
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
    QVERIFY(ui.txtNoaju->isReadOnly());
    QVERIFY(!ui.dtpTgaju->isEnabled());
    QVERIFY(!fx.barsEnabled());
    type(ui.txtNovoy, QStringLiteral("v9"));
    QCOMPARE(ui.txtNovoy->text(), QStringLiteral("V9"));
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK")).toString(), QStringLiteral("V9"));
    // The stored ship name without brackets is no longer tested against the agent: READY again.
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("01"));
    QVERIFY(fx.barsEnabled());
}

// Tabbing through a stored value in small letters changes nothing: "Simpan"
// stores it as stored. What the clerk types is upper-cased.
void TestRkspWindows::editKeepsStoredCase()
{
    const struct
    {
        const char* moda;
        const char* column;
        const char* stored;
        QLineEdit* Ui::frmRKSP::*box;
        const char* typed;  // nullptr: the box is locked in an edit
    } cases[] = {
        {"1", "regkapal", "r0001", &Ui::frmRKSP::txtRegkapal, nullptr},
        {"1", "nmnahkoda", "budi santoso", &Ui::frmRKSP::txtNmnahkoda, "ani"},
        {"2", "flagvoy", "sg", &Ui::frmRKSP::txt_flag, "id"},
    };
    for (const auto& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        Fixture fx;
        addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
        fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET moda = ?, %1 = ?").arg(column),
                     {QString::fromLatin1(c.moda), QString::fromLatin1(c.stored)});
        const auto stored = [&] { return fx.home.scalar(QStringLiteral("SELECT %1 FROM tblHeaderPKK").arg(column)).toString(); };
        DialogScript script;
        frmRKSP w;
        QLineEdit* box = w.widgets().*c.box;
        QCOMPARE(box->text(), QString::fromLatin1(c.stored));
        nav(&w, EditButton)->click();
        box->setFocus();
        leave(box);
        QCOMPARE(box->text(), QString::fromLatin1(c.stored));
        nav(&w, SaveButton)->click();
        QCOMPARE(stored(), QString::fromLatin1(c.stored));
        if (!c.typed)
            continue;
        nav(&w, EditButton)->click();
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        leave(box);
        QCOMPARE(box->text(), QString::fromLatin1(c.typed).toUpper());
        nav(&w, SaveButton)->click();
        QCOMPARE(stored(), QString::fromLatin1(c.typed).toUpper());
    }
}

// The agent's office changed since the document was made: its next save gives
// it a new number, and the manifests made from it keep naming it.
void TestRkspWindows::editGivingANewNumberCarriesTheManifestLinks()
{
    Fixture fx;
    const QString oldCar = carOf(QStringLiteral("000002"));
    const QString newCar = QStringLiteral("040999") + oldCar.mid(6);
    const QString otherCar = carOf(QStringLiteral("000003"));
    addDocument(fx.home, oldCar, QStringLiteral("000002"), QStringLiteral("01"));
    fx.home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp) VALUES ('IN1', ?), ('IN2', ?)"),
                 {oldCar, otherCar});
    fx.home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, carrksp) VALUES ('OUT1', ?)"),
                 {QStringLiteral(" ") + oldCar.toLower() + QStringLiteral(" ")});
    fx.home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040999' WHERE kodeagen = 'AG1'"));
    DialogScript script;
    frmRKSP w;
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryMode());
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), newCar);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblDetilPKK")).toString(), newCar);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car || '=' || carrksp, ' ') FROM "
                                           "(SELECT car, carrksp FROM tblInManHeader UNION ALL "
                                           "SELECT car, carrksp FROM tblOutManHeader ORDER BY car)"))
                 .toString(),
             QStringLiteral("IN1=%1 IN2=%2 OUT1=%1").arg(newCar, otherCar));
}

// A document of an older database with two arrival rows, shown once for
// each: a change writes the row shown, and a new number reaches both.
void TestRkspWindows::editOfOneOfTwoArrivalRowsWritesThatRow()
{
    Fixture fx;
    const QString car = carOf(QStringLiteral("000002"));
    const QString newCar = QStringLiteral("040999") + car.mid(6);
    addDocument(fx.home, car, QStringLiteral("000002"), QStringLiteral("01"));
    fx.home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoy = 'A1'"));
    fx.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy) VALUES (?, '000099', '2024-03-06', 'B2')"),
                 {car});
    const auto rows = [&] {
        return fx.home.scalar(QStringLiteral("SELECT group_concat(car || ':' || nodatang || '=' || novoy, ' ') FROM "
                                             "(SELECT * FROM tblDetilPKK ORDER BY nodatang)"))
            .toString();
    };
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    for (const bool newNumber : {false, true}) {
        const QString stored = newNumber ? newCar : car;
        if (newNumber)
            fx.home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040999' WHERE kodeagen = 'AG1'"));
        nav(&w, LastRow)->click();
        QCOMPARE(ui.txtNovoy->text(), newNumber ? QStringLiteral("C3") : QStringLiteral("B2"));
        nav(&w, EditButton)->click();
        type(ui.txtNovoy, newNumber ? QStringLiteral("D4") : QStringLiteral("C3"));
        script.clear();
        nav(&w, SaveButton)->click();
        QVERIFY2(!w.entryMode(), qPrintable(script.prompts().join(u'|')));
        QCOMPARE(rows(), QStringLiteral("%1:000002=A1 %1:000099=%2").arg(stored, newNumber ? QStringLiteral("D4") : QStringLiteral("C3")));
        QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), stored);
    }
}

// Another program puts an arrival row of the document shown back from the
// backup, or changes its arrival row, while the question of "Hapus" is open:
// the document the clerk was asked about had one arrival row as it was
// then, and the one put back or changed is not deleted with it unseen.
void TestRkspWindows::deleteKeepsAnArrivalRowStoredMeanwhile_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("rows");
    QTest::newRow("row put back") << "INSERT INTO tblDetilPKK (car, nodatang, tgdatang) SELECT car, '000077', "
                                     "'2024-03-05' FROM tblHeaderPKK"
                                  << "000001,000077";
    QTest::newRow("row's values changed") << "UPDATE tblDetilPKK SET tgdatang = '2024-03-09'" << "000001";
}

void TestRkspWindows::deleteKeepsAnArrivalRowStoredMeanwhile()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, rows);
    Fixture fx;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(fx.home, car, QStringLiteral("000001"), QStringLiteral("00"));
    DialogScript script;
    frmRKSP w;
    w.show();
    script.meanwhile([&] {
        fx.home.exec(elsewhere);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activate);
    });
    script.answer(0).answer(0);
    nav(&w, DeleteButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(nodatang) FROM tblDetilPKK")).toString(), rows);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().prompt, BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
}

void TestRkspWindows::deleteAsksAndRemoves()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("99"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    script.answer(1);  // "Tidak"
    nav(&w, DeleteButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 2);
    nav(&w, DeleteButton)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Anda yakin mau menghapus data ini ?"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {carOf(QStringLiteral("000002"))})
                 .toInt(),
             0);
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000001"));

    // The document asked about goes while the question is open and the
    // window, told, stands on another one: "Ya" deletes nothing the clerk
    // was not asked about, and says why.
    const QString third = carOf(QStringLiteral("000003"));
    addDocument(fx.home, third, QStringLiteral("000003"), QStringLiteral("00"));
    frmRKSP again;
    QCOMPARE(again.widgets().txtNoaju->text(), QStringLiteral("000003"));
    script.clear();
    script.meanwhile([&fx, third] {
        fx.home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {third});
        fx.home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {third});
        DocumentEvents::notify(DocumentEvents::arrival(), {third});
        QCoreApplication::processEvents();
    });
    script.answer(0);
    nav(&again, DeleteButton)->click();
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Dokumen ini sudah tidak ada lagi")), qPrintable(script.last().prompt));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(noaju) FROM tblHeaderPKK")).toString(), QStringLiteral("000001"));
    QCOMPARE(again.widgets().txtNoaju->text(), QStringLiteral("000001"));
}

// Handed to the gateway and not yet taken: the document still says READY,
// but it is neither changed, deleted nor given another agenda number.
void TestRkspWindows::waitingAtGatewayNeitherChangedNorDeleted()
{
    Fixture fx;
    const QString car = carOf(QStringLiteral("000002"));
    addDocument(fx.home, car, QStringLiteral("000002"), QStringLiteral("01"));
    bool waiting = true;
    RkspRecord::setWaitingAtGateway([&](const QString& c) { return waiting && c == car; });
    const auto unregister = qScopeGuard([] { RkspRecord::setWaitingAtGateway({}); });
    const QString tail = QStringLiteral("\nRKSP ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway."
                                        "\nTunggu sampai Gateway mengambilnya, lalu coba lagi.");
    const auto headers = [&] { return fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {car}).toInt(); };
    DialogScript script;
    frmRKSP w;
    QCOMPARE(w.widgets().txtStatus->text(), QStringLiteral("READY"));
    nav(&w, EditButton)->click();
    QVERIFY(!w.entryMode());
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Tidak Bisa Diubah") + tail});
    script.clear();
    nav(&w, DeleteButton)->click();  // refused before the question
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Tidak Bisa Dihapus") + tail});
    QCOMPARE(headers(), 1);

    // Handed over while the edit was open: "Simpan" writes nothing.
    waiting = false;
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
    type(w.widgets().txtNovoy, QStringLiteral("V9"));
    waiting = true;
    script.clear();
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryMode());
    QVERIFY(script.prompts().contains(QStringLiteral("Data Tidak Bisa Diubah") + tail));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(), QString());

    // The agenda renumbering refuses it as well.
    script.clear();
    frmUpdate renumber;
    fillRenumber(renumber, QStringLiteral("000002"), QStringLiteral("000060"));
    renumber.widgets().cmdUbah->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Tidak Bisa Diubah") + tail});
    QCOMPARE(headers(), 1);

    // Taken by the gateway: the status alone decides again.
    waiting = false;
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
}

void TestRkspWindows::bc10Entry()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("06"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("REJECT"));
    nav(&w, RkspButton::Bc10)->click();
    QVERIFY(!ui.txtNoBC->isReadOnly());
    QVERIFY(!ui.dtpTgbc->isHidden());
    QVERIFY(nav(&w, SaveButton)->isEnabled());
    QVERIFY(!nav(&w, AddButton)->isEnabled());
    QVERIFY(!w.close());  // not while a number is entered, and told why
    QCOMPARE(script.last().prompt, QStringLiteral("Status Dokumen sedang dalam Editing ! "));
    // Blanks only: refused, the entry stays open.
    type(ui.txtNoBC, QStringLiteral("   "));
    nav(&w, SaveButton)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Nomor BC 1.0 belum diisi."));
    QVERIFY(!ui.txtNoBC->isReadOnly());
    type(ui.txtNoBC, QStringLiteral(" 1234"));
    ui.dtpTgbc->setDate(QDate(2024, 3, 20));
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT nobc FROM tblDetilPKK WHERE car = ?"), {carOf(QStringLiteral("000002"))})
                 .toString(),
             QStringLiteral(" 1234"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {carOf(QStringLiteral("000002"))})
                 .toString(),
             QStringLiteral("05"));
    QVERIFY(ui.txtNoBC->isReadOnly());
    // The list is read again: the first document is shown.
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000001"));
    nav(&w, LastRow)->click();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("BC 1.0"));
    QCOMPARE(ui.txtTgBC->text(), QStringLiteral("20/03/2024"));
    nav(&w, RkspButton::Bc10)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("RKSP ini sudah memiliki nomor BC 1.0"));
    // "Tambah" from there: the new document shows no BC 1.0 of the old one.
    QVERIFY(!ui.txtNoBC->text().trimmed().isEmpty());
    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoBC->text(), QString());
    QCOMPARE(ui.txtTgBC->text(), QString());
}

// More documents than the window reads from the end of its list at first:
// after a number is stored it shows the list's first document, not the first
// of those it read first, nor the one just approved.
void TestRkspWindows::bc10StoredShowsFirstOfLongList()
{
    Fixture fx;
    for (int i = 1; i <= 70; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        addDocument(fx.home, carOf(noaju), noaju, i == 70 ? QStringLiteral("03") : QStringLiteral("00"));
    }
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000070"));
    nav(&w, RkspButton::Bc10)->click();
    type(ui.txtNoBC, QStringLiteral("777777"));
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE noaju = '000070'")).toString(),
             QStringLiteral("05"));
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000001"));
    nav(&w, NextRow)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000002"));
    nav(&w, LastRow)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000070"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("BC 1.0"));
}

// An RKSP with two arrivals, the BC 1.0 number of one received as a response
// (stored per arrival). The number typed on the other arrival's line fills
// the arrivals without a number; the one received stays with its date. With
// no number on either, both get the one typed.
void TestRkspWindows::bc10KeepsTheNumberOfAnotherArrival_data()
{
    QTest::addColumn<bool>("firstNumbered");
    QTest::addColumn<bool>("secondNumbered");
    QTest::addColumn<bool>("onFirstLine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed on the first, second received") << false << true << true
                                                         << "000001 222222 2024-03-20|000002 111111 2024-03-01";
    QTest::newRow("typed on the second, first received") << true << false << false
                                                         << "000001 111111 2024-03-01|000002 222222 2024-03-20";
    QTest::newRow("none received: both") << false << false << true
                                         << "000001 222222 2024-03-20|000002 222222 2024-03-20";
}

void TestRkspWindows::bc10KeepsTheNumberOfAnotherArrival()
{
    QFETCH(bool, firstNumbered);
    QFETCH(bool, secondNumbered);
    QFETCH(bool, onFirstLine);
    QFETCH(QString, expected);
    Fixture fx;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(fx.home, car, QStringLiteral("000001"), QStringLiteral("05"));
    fx.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, '000002', '2024-03-05')"),
                 {car});
    for (const auto& [nodatang, numbered] : {std::pair{QStringLiteral("000001"), firstNumbered},
                                             std::pair{QStringLiteral("000002"), secondNumbered}})
        if (numbered)
            fx.home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '111111', tgbc = '2024-03-01' "
                                        "WHERE car = ? AND nodatang = ?"),
                         {car, nodatang});
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, onFirstLine ? FirstRow : LastRow)->click();
    QCOMPARE(ui.txtNoBC->text(), QString());
    nav(&w, RkspButton::Bc10)->click();
    QVERIFY2(!ui.txtNoBC->isReadOnly(), qPrintable(script.shown().isEmpty() ? QString() : script.last().prompt));
    type(ui.txtNoBC, QStringLiteral("222222"));
    ui.dtpTgbc->setDate(QDate(2024, 3, 20));
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(nodatang || ' ' || nobc || ' ' || tgbc, '|') FROM "
                                           "(SELECT * FROM tblDetilPKK WHERE car = ? ORDER BY nodatang)"),
                            {car})
                 .toString(),
             expected);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("05"));
}

void TestRkspWindows::cekButton()
{
    Fixture fx;
    DialogScript script;
    {
        frmRKSP w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        fillComplete(&w);
        ui.txtKade->clear();
        nav(&w, SaveButton)->click();
    }
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("00"));
    script.clear();
    frmRKSP w;
    const auto& ui = w.widgets();
    ui.cmdCek->click();
    // Shown again from the database, the ship text has no register: the ownership test is by name.
    QCOMPARE(statusTexts(script),
             QStringList{QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Kade Belum di isi.")});
}

// Another copy of the program empties the berth of an EDIT document this
// window shows (no notice reaches it): "Cek" judged the window's boxes and
// stored READY over the empty berth. It refuses and shows the stored one.
void TestRkspWindows::cekRefusedWhenChangedElsewhere()
{
    Fixture fx;
    DialogScript script;
    storeComplete();
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));
    frmRKSP w;
    const auto& ui = w.widgets();
    QVERIFY(!ui.txtKade->text().isEmpty());
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kade = ''"));
    script.clear();
    ui.cmdCek->click();
    QCOMPARE(script.prompts(), QStringList{BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain)});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status || '|' || kade FROM tblHeaderPKK")).toString(), QStringLiteral("00|"));
    QCOMPARE(ui.txtKade->text(), QString());
}

// Another copy of the program changes the document shown, then "Ubah"
// here: the edit began on the older boxes and "Simpan" was refused as
// changed elsewhere, with what was typed. The stored document is shown
// before the edit begins.
void TestRkspWindows::editBegunAfterAChangeElsewhereShowsItFirst()
{
    Fixture fx;
    DialogScript script;
    storeComplete();
    frmRKSP w;
    const auto& ui = w.widgets();
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kade = 'KADE LAIN'"));
    nav(&w, EditButton)->click();
    QCOMPARE(ui.txtKade->text(), QStringLiteral("KADE LAIN"));
    script.clear();
    script.answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY2(script.prompts().filter(QStringLiteral("diubah di tempat lain")).isEmpty(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK")).toString(), QStringLiteral("KADE LAIN"));

    // The document left the window's rows meanwhile (its arrival row gone):
    // shown again, the window stands on another one, and no edit begins on it.
    Fixture other;
    addDocument(other.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    addDocument(other.home, carOf(QStringLiteral("000003")), QStringLiteral("000003"), QStringLiteral("00"));
    DialogScript again;
    frmRKSP second;
    QCOMPARE(second.widgets().txtNoaju->text(), QStringLiteral("000003"));
    other.home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {carOf(QStringLiteral("000003"))});
    again.clear();
    nav(&second, EditButton)->click();
    QCOMPARE(again.prompts(), QStringList{BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain)});
    QVERIFY(!nav(&second, SaveButton)->isEnabled());
}

// The port and flag names stand in labels filled when the document was
// shown or the box left. A port or country deleted since (in its own window,
// or by another copy of the program) left the label standing, and the check
// judged the label: the save stored READY with a code no table holds. The
// check looks the code up as it runs.
void TestRkspWindows::codeNamedOnShowingGoneBeforeTheCheck_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("byCheck");
    const struct
    {
        const char* name;
        const char* sql;
        const char* line;
    } codes[] = {{"port of origin", "DELETE FROM tblPelabuhan WHERE kdport = 'SGSIN'", "- Kode pelabuhan asal tidak terdaftar."},
                 {"port of unloading", "DELETE FROM tblPelabuhan WHERE kdport = 'IDTPP'",
                  "- Kode pelabuhan bongkar tidak terdaftar."},
                 {"flag", "DELETE FROM tblCountry WHERE kdcountry = 'ID'", "- Flag Code Tidak terdaftar."}};
    for (const auto& c : codes)
        for (const bool byCheck : {false, true})
            QTest::addRow("%s, %s", byCheck ? "Cek" : "Simpan", c.name) << c.sql << c.line << byCheck;
}

void TestRkspWindows::codeNamedOnShowingGoneBeforeTheCheck()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, line);
    QFETCH(bool, byCheck);
    Fixture fx;
    DialogScript script;
    storeComplete();
    const QString stored = QStringLiteral("SELECT h.status || '|' || d.novoy FROM tblHeaderPKK h JOIN tblDetilPKK d ON d.car = h.car");
    QCOMPARE(fx.home.scalar(stored).toString(), QStringLiteral("01|V001"));
    if (byCheck)
        fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));
    frmRKSP w;
    const auto& ui = w.widgets();
    if (!byCheck) {
        nav(&w, EditButton)->click();
        type(ui.txtNovoy, QStringLiteral("V002"));
    }
    QVERIFY(!ui.lblCountry->text().isEmpty() && !ui.lblPelasal->text().isEmpty() && !ui.lblPelBkr->text().isEmpty());
    fx.home.exec(elsewhere);
    script.clear();
    script.answer(0).answer(0);
    if (byCheck)
        ui.cmdCek->click();
    else
        nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(stored).toString(), byCheck ? QStringLiteral("00|V001") : QStringLiteral("00|V002"));
    QVERIFY2(script.prompts().join(u'|').contains(line), qPrintable(script.prompts().join(u'|')));
}

// An arrival and a departure date the stored row lacks (another
// installation's file, an older database): the date boxes show today, and
// "Cek" names the dates instead of judging today's.
void TestRkspWindows::storedDocumentWithoutItsDatesIsNotReady()
{
    Fixture fx;
    DialogScript script;
    storeComplete();
    fx.home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgtiba = NULL, tgjalan = ''"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));
    const auto stored = [&] { return fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(); };
    script.clear();
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.dtpTgtiba->date(), QDate::currentDate());
    ui.cmdCek->click();
    QCOMPARE(statusTexts(script), QStringList{QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n"
                                                             "- Tanggal kedatangan kapal belum diisi.\r\n"
                                                             "- Tanggal keberangkatan belum diisi.")});
    QCOMPARE(stored(), QStringLiteral("00"));

    // Saved untouched it stays so; dates the clerk picks make it READY.
    nav(&w, EditButton)->click();
    nav(&w, SaveButton)->click();
    QCOMPARE(stored(), QStringLiteral("00"));
    nav(&w, EditButton)->click();
    for (DateBox* d : {ui.dtpTgtiba, ui.dtpTgjalan}) {
        d->setDate(QDate::currentDate());
        MarkBoxEdited(d);
    }
    nav(&w, SaveButton)->click();
    QCOMPARE(stored(), QStringLiteral("01"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT tgtiba FROM tblDetilPKK")).toDate(), QDate::currentDate());
}

// A change of a document stored without a departure date: the box shows
// today, and the leave rules do not judge today as its departure. An
// arrival typed after today left the departure box set to today and
// stored it; a departure time before the arrival time was emptied.
void TestRkspWindows::departureRulesLeaveADateTheRowLacks()
{
    Fixture fx;
    DialogScript script;
    storeComplete();
    fx.home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgjalan = NULL, jamtiba = NULL, jamjalan = NULL"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    script.clear();
    ui.dtpTgtiba->setDate(QDate::currentDate());
    MarkBoxEdited(ui.dtpTgtiba);
    type(ui.txtJamtiba, QStringLiteral("10:00"), true);
    type(ui.txtJamjalan, QStringLiteral("08:00"), true);
    ui.dtpTgtiba->setDate(QDate::currentDate().addDays(3));
    leave(ui.dtpTgjalan);
    QCOMPARE(script.prompts(), QStringList{});
    QCOMPARE(ui.txtJamjalan->text(), QStringLiteral("08:00"));
    QVERIFY(!BoxEdited(ui.dtpTgjalan));
    nav(&w, SaveButton)->click();
    QVERIFY(fx.home.scalar(QStringLiteral("SELECT tgjalan FROM tblDetilPKK")).isNull());
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT tgtiba FROM tblDetilPKK")).toDate(), QDate::currentDate().addDays(3));
}

// A port code another installation stored, missing from the ports table:
// shown, passed and saved as stored, and "Cek" names it (the document goes
// back to EDIT instead of staying READY with the hole).
void TestRkspWindows::storedUnknownPortStaysAndIsNamed()
{
    Fixture fx;
    DialogScript script;
    storeComplete();
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET pelasal = 'xxabc', status = '01'"));
    script.clear();
    frmRKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtPelasal->text(), QStringLiteral("xxabc"));
    nav(&w, EditButton)->click();
    ui.txtPelasal->setFocus();
    leave(ui.txtPelasal);
    QCOMPARE(ui.txtPelasal->text(), QStringLiteral("xxabc"));
    script.answer(0);
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT pelasal FROM tblHeaderPKK")).toString(), QStringLiteral("xxabc"));
    script.clear();
    ui.cmdCek->click();
    QCOMPARE(statusTexts(script),
             QStringList{QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n"
                                        "- Kode pelabuhan asal tidak terdaftar.")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("00"));
}

void TestRkspWindows::getSelection()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    w.strCar = carOf(QStringLiteral("000001"));
    w.get_selection();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000001"));
    // The main toolbar's print takes the document on show.
    QStringList printed;
    ArrivalPrint::setRkspPrinter([&printed](const ArrivalPrint::RkspPrintParameters& p) {
        printed << p.strCetakNoaju << p.strCetakTgaju << p.strCetakAgen << p.strCetakKpbc;
    });
    w.PrintDocument();
    ArrivalPrint::setRkspPrinter({});
    QCOMPARE(printed, (QStringList{QStringLiteral("000001"), ui.dtpTgaju->text(), ui.txtKode->text(),
                                   ui.txtKdkpbc->text()}));
    QVERIFY(!printed.at(1).isEmpty());
    // A stored agenda date the box cannot read shows as today; the print
    // takes the date the document's number holds.
    for (const char* stored : {"NULL", "''", "'31/02/2024'"}) {
        fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET tgaju = %1 WHERE noaju = '000002'").arg(QLatin1String(stored)));
        w.strCar = carOf(QStringLiteral("000002"));
        w.get_selection();
        QCOMPARE(ui.dtpTgaju->date(), QDate::currentDate());
        printed.clear();
        ArrivalPrint::setRkspPrinter([&printed](const ArrivalPrint::RkspPrintParameters& p) { printed << p.strCetakTgaju; });
        w.PrintDocument();
        ArrivalPrint::setRkspPrinter({});
        QCOMPARE(printed, QStringList{QStringLiteral("05-03-2024")});
    }
    w.strCar = QStringLiteral("NOSUCHCAR");
    w.get_selection();
    QVERIFY(ui.txtNoaju->text().isEmpty());
    QCOMPARE(w.GetData(QStringLiteral("Port"), QStringLiteral("IDTPP")), QStringLiteral("TANJUNG PRIOK"));
}

void TestRkspWindows::fieldRules()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    type(ui.txtNoaju, QStringLiteral("12"), true);
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000012"));
    type(ui.txtNoaju, QString(), true);
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000000"));
    QCOMPARE(script.last().prompt, QStringLiteral("Nomor aju tidak boleh 0."));

    // A typed ship text is tested at once against the agent.
    script.clear();
    auto* ship = ui.cboNmkapal;
    ship->setEditText(QStringLiteral("K"));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Kapal yang dipilih bukan milik agen tersebut.")});
    QVERIFY(ship->currentText().isEmpty());

    // Drafts against the ship's maxima (fore 8, aft 9).
    ship->setCurrentIndex(0);
    script.clear();
    type(ui.txtHaluan, QStringLiteral("9"), true);
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("9.00"));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Draft melebihi draft maksimum kapal.\r\nDraft maksimum : 8")});
    type(ui.txtHaluan, QStringLiteral("8"), true);
    type(ui.txtBuritan, QStringLiteral("9"), true);
    QCOMPARE(ui.txtBuritan->text(), QStringLiteral("9"));
    QCOMPARE(script.count(), 1);
    // A decimal comma in the fore draft is the number the save stores.
    type(ui.txtHaluan, QStringLiteral("7,5"), true);
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("7.50"));
    QCOMPARE(script.count(), 1);
    // So in the aft draft, which keeps its text: 9,5 is over the maximum 9.
    type(ui.txtBuritan, QStringLiteral("9,5"), true);
    QCOMPARE(ui.txtBuritan->text(), QStringLiteral("9,5"));
    QCOMPARE(script.prompts().value(1), QStringLiteral("Draft melebihi draft maksimum kapal.\r\nDraft maksimum : 9"));
    type(ui.txtBuritan, QStringLiteral("9"), true);

    // Typing stops at a box's maximum and is upper-cased.
    ui.txtFlagvoy->clear();
    QTest::keyClicks(ui.txtFlagvoy, QStringLiteral("idn"));
    QCOMPARE(ui.txtFlagvoy->text(), QStringLiteral("ID"));

    // Berth codes are upper-cased and typed up to four characters; unknown codes go.
    ui.txtKade->clear();
    QTest::keyClicks(ui.txtKade, QStringLiteral("abcde"));
    QCOMPARE(ui.txtKade->text(), QStringLiteral("ABCD"));
    type(ui.txtPelasal, QStringLiteral("XXXXX"), true);
    QVERIFY(ui.txtPelasal->text().isEmpty());
    type(ui.txtPelasal, QStringLiteral("IDSUB"), true);
    QCOMPARE(ui.lblPelasal->text(), QStringLiteral("SURABAYA"));

    // Hints show only while entering.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(ui.txtKdkpbc, &in);
    QCOMPARE(ui.lblKeterangan->text(), QStringLiteral("Kode KPBC - F1"));
    nav(&w, CancelButton)->click();
    QVERIFY(ui.lblKeterangan->text().isEmpty());
    QCoreApplication::sendEvent(ui.txtKdkpbc, &in);
    QVERIFY(ui.lblKeterangan->text().isEmpty());
}

void TestRkspWindows::timeAndDateRules()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    type(ui.txtJamtiba, QStringLiteral("10:00"), true);
    type(ui.txtJamjalan, QStringLiteral("0800"), true);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Maaf Jam Jalan Kurang Dari Jam Tiba, cek Pengisian")});
    QVERIFY(ui.txtJamjalan->text().isEmpty());
    script.clear();
    type(ui.txtJamjalan, QStringLiteral("1000"), true);
    QCOMPARE(ui.txtJamjalan->text(), QStringLiteral("10:00"));
    QCOMPARE(script.count(), 0);
    type(ui.txtJamtiba, QStringLiteral("25:00"), true);
    QCOMPARE(script.last().prompt, QStringLiteral("Jam tidak valid.\r\nFormat = hh:mm"));
    QVERIFY(ui.txtJamtiba->text().isEmpty());

    // Different days: the times are not compared; a departure before the arrival is refused.
    script.clear();
    auto* tiba = ui.dtpTgtiba;
    auto* jalan = ui.dtpTgjalan;
    tiba->setDate(QDate(2024, 3, 10));
    jalan->setDate(QDate(2024, 3, 9));
    leave(jalan);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tanggal Jalan Kurang Dari Tanggal Tiba, cek Pengisian")});
    QCOMPARE(jalan->date(), QDate::currentDate());
}

void TestRkspWindows::carrierListAndF1()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    // Any key in the carrier box opens the list of every ship, also while a document is only shown.
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 2);
        list->selectKey(QStringLiteral("R0002"));
        list->widgets().cmdOK->click();
    });
    QTest::keyClick(ui.txtkapalmabur, Qt::Key_A);
    QCOMPARE(ui.txtcariereg->text(), QStringLiteral("R0002"));
    QCOMPARE(ui.txtkapalmabur->text(), QStringLiteral("KAPAL LAIN"));
    // It only shows: "Ubah" starts from the stored document, which names no carrier.
    nav(&w, EditButton)->click();
    QCOMPARE(ui.txtcariereg->text(), QString());
    QCOMPARE(ui.txtkapalmabur->text(), QString());
    nav(&w, CancelButton)->click();

    // F1 on a box without a reference table, and on the office box.
    script.clear();
    QTest::keyClick(ui.dtpTgtiba, Qt::Key_F1);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tidak ada tabel bantuan")});
    script.clear();
    // The office box is locked while the document is only shown: F1 there
    // opens nothing and writes nothing.
    const QString office = ui.txtKdkpbc->text();
    QVERIFY(ui.txtKdkpbc->isReadOnly());
    QTest::keyClick(ui.txtKdkpbc, Qt::Key_F1);
    QCOMPARE(script.count(), 0);
    QCOMPARE(ui.txtKdkpbc->text(), office);
    script.clear();
}

void TestRkspWindows::memoWindow()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("04"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET description = 'OLD NOTE'"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    QString shownCar;
    script.act([&shownCar](QObject* window) {
        auto* memo = qobject_cast<frmRksp_memo*>(window);
        QVERIFY(memo);
        shownCar = memo->car_memo;
        auto* note = memo->widgets().txt_memo;
        QCOMPARE(note->toPlainText(), QStringLiteral("OLD NOTE"));
        QVERIFY(note->isReadOnly());
        QVERIFY(memo->widgets().cmd_sv->isHidden());
        memo->widgets().cmd_edt->click();
        QVERIFY(!note->isReadOnly());
        note->setPlainText(QStringLiteral("DISCARDED"));
        memo->widgets().cmd_ccl->click();
        QCOMPARE(note->toPlainText(), QStringLiteral("OLD NOTE"));
        memo->widgets().cmd_edt->click();
        note->selectAll();
        QTest::keyClicks(note, QStringLiteral("Captain's \"note\""));
        MarkBoxEdited(note);  // typed by the clerk (the modal window has no focus offscreen)
        // "Tutup" is hidden while editing: Escape keeps the typed note.
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(memo->car_memo, shownCar);
        QCOMPARE(note->toPlainText(), QStringLiteral("Captain's \"note\""));
        memo->widgets().cmd_sv->click();
        QCOMPARE(memo->edt_var, QStringLiteral("Captain's \"note\""));
        memo->kondisi(QStringLiteral("EDIT"));  // other case: nothing
        QVERIFY(!memo->editable());
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(memo->car_memo, QStringLiteral("0"));
    });
    ui.Command1->click();
    QCOMPARE(shownCar, carOf(QStringLiteral("000001")));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT description FROM tblHeaderPKK")).toString(),
             QStringLiteral("Captain's \"note\""));
    QCOMPARE(script.pending(), 0);
}

void TestRkspWindows::memoRefusals()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    ui.Command1->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Create RKSP First")});
    // A memo of a document that is gone asks to try again.
    script.clear();
    frmRksp_memo memo;
    memo.showFor(QStringLiteral("NOSUCHCAR"));
    QCOMPARE(script.shown().first().prompt, QStringLiteral("Wait for a while then try to insert Memo again"));
    QCOMPARE(memo.car_memo, QStringLiteral("0"));

    // Handed to the gateway and not yet taken: the note is not written and
    // stays typed in the box.
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(fx.home, car, QStringLiteral("000001"), QStringLiteral("01"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET description = 'OLD NOTE'"));
    RkspRecord::setWaitingAtGateway([&car](const QString& c) { return c == car; });
    const auto unregister = qScopeGuard([] { RkspRecord::setWaitingAtGateway({}); });
    script.clear();
    // While the refusal is open another copy of the program can write: no
    // box waits for the clerk inside the save's transaction.
    bool otherWrote = false;
    script.act([&](QObject* window) {
        auto* shown = qobject_cast<frmRksp_memo*>(window);
        QVERIFY(shown);
        shown->widgets().cmd_edt->click();
        shown->widgets().txt_memo->setPlainText(QStringLiteral("NEW NOTE"));
        script.meanwhile([&] {
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("memoOther"));
                other.setDatabaseName(Database::main().databaseName());
                QSqlQuery q(other.open() ? other : QSqlDatabase());
                otherWrote = q.exec(QStringLiteral("PRAGMA busy_timeout = 0"))
                    && q.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmnahkoda = 'LAIN' WHERE car = 'none'"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("memoOther"));
        });
        shown->widgets().cmd_sv->click();
        QVERIFY(shown->editable());
        QCOMPARE(shown->widgets().txt_memo->toPlainText(), QStringLiteral("NEW NOTE"));
        shown->widgets().cmd_ccl->click();
        shown->reject();
    });
    frmRksp_memo waiting;
    waiting.showFor(car);
    QVERIFY(script.prompts().join(u'|').contains(QStringLiteral("masih menunggu di outbox Gateway")));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT description FROM tblHeaderPKK")).toString(), QStringLiteral("OLD NOTE"));
    QVERIFY(otherWrote);
}

// A document an older database stored with a blank after its number: its
// note is read and saved under the number as stored.
void TestRkspWindows::memoOfANumberStoredWithABlank()
{
    Fixture fx;
    const QString car = carOf(QStringLiteral("000001")) + u' ';
    addDocument(fx.home, car, QStringLiteral("000001"), QStringLiteral("04"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET description = 'OLD NOTE'"));
    DialogScript script;
    frmRKSP w;
    bool shown = false;
    script.act([&shown](QObject* window) {
        auto* memo = qobject_cast<frmRksp_memo*>(window);
        QVERIFY(memo);
        shown = true;
        QCOMPARE(memo->widgets().txt_memo->toPlainText(), QStringLiteral("OLD NOTE"));
        QCOMPARE(memo->widgets().lbl_car->text(), carOf(QStringLiteral("000001")));
        memo->widgets().cmd_edt->click();
        memo->widgets().txt_memo->setPlainText(QStringLiteral("NEW NOTE"));
        MarkBoxEdited(memo->widgets().txt_memo);
        memo->widgets().cmd_sv->click();
        QVERIFY(!memo->editable());
        memo->reject();
    });
    w.widgets().Command1->click();
    QVERIFY(shown);
    QVERIFY2(!script.prompts().join(u'|').contains(QStringLiteral("Wait for a while")), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT description FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("NEW NOTE"));
}

void TestRkspWindows::renumberWindow()
{
    Fixture fx;
    addDocument(fx.home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("02"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("01"));
    DialogScript script;
    {
        // The user's agent code is shown whole, however long.
        LogInAs(QStringLiteral("AGEN01"));
        frmUpdate other;
        QCOMPARE(other.widgets().txtKode->text(), QStringLiteral("AGEN01"));
        LogInAs(QStringLiteral("AG1"));
    }
    auto w = std::make_unique<frmUpdate>();
    const Ui::frmUpdate& ui = w->widgets();
    QVERIFY(ui.txtKode->isReadOnly());
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QCOMPARE(ui.lblNmagen->text(), QStringLiteral("PT AGEN SATU"));
    w->show();
    fillRenumber(*w, QStringLiteral("000001"), QStringLiteral("000060"));
    ui.cmdUbah->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Nomor agenda tersebut sudah tidak dapat diupdate.")});
    QCOMPARE(script.last().icon, int(MBoxIcon::NoEntry));
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QVERIFY(w->isVisible());
    // A new number of five characters: refused, and the cursor goes to it.
    type(ui.txtNolama, QStringLiteral("000002"));
    type(ui.txtNobaru, QStringLiteral("00006"));
    ui.txtNolama->setFocus();
    ui.cmdUbah->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Nomor agenda baru harus 6 karakter."));
    QCOMPARE(w->focusWidget(), ui.txtNobaru);
    type(ui.txtNobaru, QStringLiteral("000060"));
    script.clear();
    ui.cmdUbah->click();
    QCOMPARE(script.count(), 0);
    QVERIFY(!w->isVisible());
    const QString newCar = kOffice + kNoreg + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000060");
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT noaju FROM tblHeaderPKK WHERE car = ?"), {newCar}).toString(),
             QStringLiteral("000060"));
}

// The fore draft is shown with thousands separators; left again and saved, it
// is the number typed (judged too long), not 1.05 (judged READY and sent) nor
// a type error.
void TestRkspWindows::foreDraftShownWithSeparatorsKeepsItsNumber()
{
    Fixture fx;
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    fillComplete(&w);
    type(ui.txtHaluan, QStringLiteral("1050"), true);
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("1,050.00"));
    leave(ui.txtHaluan);  // back in the box after the maximum's message, then Tab
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("1,050.00"));
    QCOMPARE(script.prompts().last(), QStringLiteral("Draft melebihi draft maksimum kapal.\r\nDraft maksimum : 8"));
    script.clear();
    nav(&w, SaveButton)->click();
    QCOMPARE(statusTexts(script), QStringList{QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n"
                                                             "- Draft depan terlalu besar: 1050 (maksimal 2 digit "
                                                             "sebelum titik desimal).")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT haluan || '/' || status FROM tblHeaderPKK")).toString(),
             QStringLiteral("1050.0/00"));
}

// A document is renumbered only as it stands: not while this program's RKSP
// window holds typing for it (its save would be refused under the new number
// and the typing lost), and not with another copy of the program queueing or
// deleting it between the checks and the update.
void TestRkspWindows::renumberWaitsForTheEntryAndTheOtherCopy()
{
    Fixture fx;
    const QString oldCar = carOf(QStringLiteral("000002"));
    const QString newCar = carOf(QStringLiteral("000060"));
    addDocument(fx.home, oldCar, QStringLiteral("000002"), QStringLiteral("01"));
    const auto stored = [&](const QString& car) {
        return fx.home.scalar(QStringLiteral("SELECT h.status || '/' || ifnull(d.novoy, '') || '/' || "
                                             "(SELECT count(*) FROM tblDetilPKK WHERE car = h.car) "
                                             "FROM tblHeaderPKK AS h LEFT JOIN tblDetilPKK AS d ON d.car = h.car "
                                             "WHERE h.car = ?"),
                              {car})
            .toString();
    };
    DialogScript script;
    const auto renumber = [&](frmUpdate& u) {
        fillRenumber(u, QStringLiteral("000002"), QStringLiteral("000060"), QDate(2024, 3, 5));
        script.clear();
        u.widgets().cmdUbah->click();
    };

    {
        frmRKSP w;
        w.show();
        QCOMPARE(w.widgets().txtNoaju->text(), QStringLiteral("000002"));
        nav(&w, EditButton)->click();
        QVERIFY(w.entryMode());
        type(w.widgets().txtNovoy, QStringLiteral("V9"));
        frmUpdate u;
        u.show();
        renumber(u);
        QCOMPARE(script.prompts(), QStringList{SaveOrCancelFirstMessage()});
        QVERIFY(u.isVisible());
        QCOMPARE(stored(newCar), QString());
        script.clear();
        nav(&w, SaveButton)->click();
        QVERIFY(!w.entryMode());
        QCOMPARE(stored(oldCar).section(u'/', 1), QStringLiteral("V9/1"));
        // Saved: the same "Ubah" renumbers it, rows and all.
        renumber(u);
        QCOMPARE(script.count(), 0);
        QVERIFY(!u.isVisible());
        QCOMPARE(stored(oldCar), QString());
        QCOMPARE(stored(newCar).section(u'/', 1), QStringLiteral("V9/1"));
        fx.removeDocuments();
    }

    // The other copy queues or deletes the document after the window's own
    // look at it: the renumbering's checks, made again in its transaction,
    // refuse it in words and write nothing.
    struct Meanwhile
    {
        const char* name;
        const char* change;  // the other copy's statement, on the old car
        QString left;        // what is then stored under the old car
    };
    const QList<Meanwhile> cases{
        {"queued", "UPDATE tblHeaderPKK SET status = '02', snrf = '7' WHERE car = ?", QStringLiteral("02//1")},
        {"deleted", "DELETE FROM tblHeaderPKK WHERE car = ?", QStringLiteral("")},
    };
    for (const Meanwhile& c : cases) {
        addDocument(fx.home, oldCar, QStringLiteral("000002"), QStringLiteral("01"));
        frmUpdate u;
        u.show();
        {
            // The renumbering holds the write lock from its start: the other
            // copy's last chance is the moment before it, after the window's
            // own look at the document.
            OtherCopyMeanwhile other("BEGIN", [&](QSqlDatabase& db) {
                QSqlQuery q(db);
                q.prepare(QLatin1String(c.change));
                q.addBindValue(oldCar);
                return q.exec();
            });
            renumber(u);
            QVERIFY2(other.done(), c.name);
        }
        // Told, not closed as done; nothing under the new number.
        QVERIFY2(script.count() == 1, c.name);
        QVERIFY2(u.isVisible(), c.name);
        QVERIFY2(stored(newCar).isEmpty(), c.name);
        QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {newCar}).toInt(), 0);
        QVERIFY2(stored(oldCar) == c.left, qPrintable(QLatin1String(c.name) + u' ' + stored(oldCar)));
        fx.removeDocuments();
    }
}

// A second copy of the program (a process of its own on the same database)
// does not see this copy's entry window: it renumbers the RKSP typed into
// here. "Simpan" stores nothing, says why, and keeps what was typed until
// "Batal"; the renumbered document stays as the other copy left it.
void TestRkspWindows::renumberedByAnotherCopyKeepsTheTyping()
{
    Fixture fx;
    const QString oldCar = carOf(QStringLiteral("000002"));
    const QString newCar = carOf(QStringLiteral("000060"));
    addDocument(fx.home, oldCar, QStringLiteral("000002"), QStringLiteral("01"));
    const auto stored = [&](const QString& car) {
        return fx.home.scalar(QStringLiteral("SELECT h.status || '/' || ifnull(d.novoy, '') FROM tblHeaderPKK AS h "
                                             "LEFT JOIN tblDetilPKK AS d ON d.car = h.car WHERE h.car = ?"),
                              {car})
            .toString();
    };
    const QString before = stored(oldCar);
    OtherCopyProcess other(fx.home);
    frmRKSP w;
    w.show();
    QCOMPARE(w.widgets().txtNoaju->text(), QStringLiteral("000002"));
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
    type(w.widgets().txtNovoy, QStringLiteral("V9"));
    QVERIFY2(other.run({QStringLiteral("rksp-renumber"), QStringLiteral("AG1"), QStringLiteral("000002"),
                        QStringLiteral("2024-03-05"), QStringLiteral("000060")})
                 == 0,
             qPrintable(other.error()));
    QCOMPARE(stored(newCar), before);

    DialogScript script;
    nav(&w, SaveButton)->click();
    QCOMPARE(script.prompts().last(), RkspRecord::GoneWhileEditingRefusal().message);
    QVERIFY(w.entryMode());
    QCOMPARE(w.widgets().txtNovoy->text(), QStringLiteral("V9"));
    QCOMPARE(stored(newCar), before);
    QCOMPARE(stored(oldCar), QString());
    // Pressed again: the same refusal, nothing stored.
    script.clear();
    nav(&w, SaveButton)->click();
    QCOMPARE(script.prompts().last(), RkspRecord::GoneWhileEditingRefusal().message);
    QCOMPARE(stored(newCar), before);
    nav(&w, CancelButton)->click();
    QVERIFY(!w.entryMode());
    QCOMPARE(stored(newCar), before);
}

// A manifest made from the RKSP follows it to its new number (stored padded or
// in small letters as well); another manifest's link stays. At the gateway a
// client's document keeps the number its client knows it by.
void TestRkspWindows::renumberCarriesManifestLinksAndKeepsClientsNumbers()
{
    Fixture fx;
    const QString oldCar = carOf(QStringLiteral("000002"));
    const QString newCar = carOf(QStringLiteral("000060"));
    const QString otherCar = carOf(QStringLiteral("000003"));
    addDocument(fx.home, oldCar, QStringLiteral("000002"), QStringLiteral("01"));
    fx.home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp) VALUES ('IN1', ?), ('IN2', ?)"),
                 {oldCar, otherCar});
    fx.home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, carrksp) VALUES ('OUT1', ?)"),
                 {QStringLiteral(" ") + oldCar.toLower() + QStringLiteral(" ")});
    DialogScript script;
    const auto renumber = [&](const QString& from, const QString& to = QStringLiteral("000060")) {
        frmUpdate u;
        u.show();
        fillRenumber(u, from, to, QDate(2024, 3, 5));
        script.clear();
        u.widgets().cmdUbah->click();
    };
    renumber(QStringLiteral("000002"));
    QCOMPARE(script.count(), 0);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car || '=' || carrksp, ' ') FROM "
                                           "(SELECT car, carrksp FROM tblInManHeader UNION ALL "
                                           "SELECT car, carrksp FROM tblOutManHeader ORDER BY car)"))
                 .toString(),
             QStringLiteral("IN1=%1 IN2=%2 OUT1=%1").arg(newCar, otherCar));
    fx.removeDocuments();

    // This installation numbers from 0...; documents of 1... are a client's.
    struct Case
    {
        const char* name;
        const char* client;  // configuration 001
        const char* noaju;
        bool refused;
        const char* counter = "000001";  // noagenda
    };
    const QList<Case> cases{
        {"a client's RKSP at the gateway", "1", "100002", true},
        {"the gateway's own RKSP", "1", "000002", false},
        // Another installation stored the counter with a blank before it.
        {"the gateway's own RKSP, its counter stored with a blank", "1", "000002", false, " 000001"},
        {"a JKSP", "1", "700002", false},
        {"on a gateway client", "2", "100002", false},
    };
    for (const Case& c : cases) {
        WriteSetting(10, QString::fromLatin1(c.counter));
        const QString noaju = QString::fromLatin1(c.noaju);
        fx.home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '001'"), {QString::fromLatin1(c.client)});
        addDocument(fx.home, carOf(noaju), noaju, QStringLiteral("01"));
        renumber(noaju);
        const QStringList told = c.refused ? QStringList{QStringLiteral(
            "Nomor agenda tersebut berasal dari instalasi lain (kode 1) dan tidak dapat diupdate di sini.\n"
            "Ubah nomor agenda di instalasi asalnya, lalu kirim ulang dokumennya.")}
                                           : QStringList{};
        QVERIFY2(script.prompts() == told, c.name);
        QVERIFY2(fx.home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString()
                     == (c.refused ? carOf(noaju) : newCar),
                 c.name);
        fx.removeDocuments();
    }
    // Nor is a document of this installation moved to a client's numbers,
    // from where it could not be taken back.
    fx.home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '1' WHERE code = '001'"));
    addDocument(fx.home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("01"));
    renumber(QStringLiteral("000002"), QStringLiteral("100060"));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Nomor agenda baru diawali kode instalasi lain (1).\n"
                                                          "Gunakan nomor agenda instalasi ini.")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(),
             carOf(QStringLiteral("000002")));
}

// The all-agents user picks the agent by the agents search: only an agent
// chosen in this search is written; closed without one, the box keeps what it
// held, not the earlier search's choice.
void TestRkspWindows::renumberAgentSearch()
{
    Fixture fx(QStringLiteral("QAV"));
    DialogScript script;
    frmUpdate w;
    const Ui::frmUpdate& ui = w.widgets();
    QVERIFY(!ui.txtKode->isReadOnly());
    script.act([](QObject* window) {
        auto* search = qobject_cast<frmCariData*>(window);
        QVERIFY(search);
        search->widgets().txtData->setText(QStringLiteral("AG1"));
        QTest::keyClick(search->widgets().txtData, Qt::Key_Return);
        search->widgets().Command1->click();
    });
    QTest::keyClick(ui.txtKode, Qt::Key_F1);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QCOMPARE(ui.lblNmagen->text(), QStringLiteral("PT AGEN SATU"));
    ui.txtKode->setText(QStringLiteral("AG2"));
    script.act([](QObject* window) { qobject_cast<QDialog*>(window)->reject(); });
    QTest::keyClick(ui.txtKode, Qt::Key_F1);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    QCOMPARE(script.pending(), 0);

    // What is typed is upper-cased; an agent stored in small letters is
    // shown as the search hands it over.
    ui.txtKode->clear();
    QTest::keyClicks(ui.txtKode, QStringLiteral("ag3"));
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG3"));
    fx.home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('ag7', 'PT AGEN TUJUH')"));
    script.act([](QObject* window) {
        auto* search = qobject_cast<frmCariData*>(window);
        search->widgets().txtData->setText(QStringLiteral("ag7"));
        QTest::keyClick(search->widgets().txtData, Qt::Key_Return);
        search->widgets().Command1->click();
    });
    QTest::keyClick(ui.txtKode, Qt::Key_F1);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("ag7"));
}

void TestRkspWindows::registration()
{
    Fixture fx;
    DialogScript script;
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerArrivalRkspWindows();
    QVERIFY(registry.isRegistered(QStringLiteral("frmRKSP")));
    QVERIFY(registry.isRegistered(QStringLiteral("frmUpdate")));
    std::unique_ptr<QWidget> w(registry.load(QStringLiteral("frmRKSP")));
    QVERIFY(qobject_cast<frmRKSP*>(w.get()));
    QCOMPARE(w->objectName(), QStringLiteral("frmRKSP"));
    w.reset();
    registry.reset();
}

void TestRkspWindows::closedWindowIgnoresLateActivation()
{
    // Closed by its own button, the window is deleted once control is back
    // in the event loop. An activation the window system delivers after the
    // close must not run the activation work, whose reading of the settings
    // lets pending events (that deletion among them) run under its feet.
    Fixture fx;
    DialogScript script;
    auto* w = new frmRKSP(&fx.main);
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPointer<QWidget> alive(w);
    // "Keluar" pressed as the window system delivers a click: two event
    // dispatches deep (the window, then the button).
    Relay button([w] { nav(w, RkspButton::Close)->click(); });
    Relay window(&button);
    QEvent click(QEvent::User);
    QCoreApplication::sendEvent(&window, &click);
    QVERIFY(alive);
    QVERIFY(!w->isVisible());
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &activate);
    QVERIFY(alive);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
}

QTEST_MAIN(TestRkspWindows)
// The measured case: a READY document queued while the window still showed
// READY. "Cek" in the stale window refuses and shows the stored QUEUED; the
// document is not offered for a second queue.
void TestRkspWindows::staleWindowQueuesOnce()
{
    Fixture fx;
    fx.home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '1' WHERE code = '004'"));
    LoadConfigMarks();
    QProcess install;
    install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), fx.home.path()});
    QVERIFY(install.waitForFinished(20000) && install.exitCode() == 0);
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    fillComplete(&w);
    nav(&w, SaveButton)->click();
    const QString car = w.currentCar();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));

    // Queued where the window was not told (another installation, say).
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET regkapal = 'R001' WHERE car = ?"), {car});
    script.clear();
    {
        QSignalBlocker quiet(&DocumentEvents::instance());
        ShowNotices(ArrivalMessage::Gen_Rksp(car));
    }
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    const QString snrf =
        fx.home.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
    QVERIFY(!snrf.isEmpty());
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));

    script.clear();
    ui.cmdCek->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Status dokumen : QUEUED\r\nDokumen ini siap dikirim.")});
    QCOMPARE(statusTexts(script), QStringList());
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("02"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));

    // A list read before the queue still offers it: the queue refuses.
    script.clear();
    ShowNotices(ArrivalMessage::Gen_Rksp(car));
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Status dokumen : QUEUED\r\nDokumen ini tidak berstatus READY lagi.\r\n"
                                        "Bentuk EDIFACT dibatalkan.")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE car = ?"), {car}).toString(), snrf);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("02"));

    // Sent meanwhile: a cancel window read before the run cannot put it back to READY.
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '03' WHERE car = ?"), {car});
    script.clear();
    ShowNotices(ArrivalQueue::Unq_VESREP(snrf));
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Status dokumen : DELIVERED\r\nDokumen ini tidak berstatus QUEUED lagi.\r\n"
                                        "Pembatalan dokumen EDIFACT tidak dapat diproses.")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status || snrf FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("03") + snrf);
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("DELIVERED"));

    // Queued, and another copy of the program writes while the translator
    // cancels: the cancel holds the database's write lock from its reading to
    // its reset, so the other copy's write waits for it (refused here, where
    // it runs on the same thread and cannot wait) and the document is put
    // back as the translator's queue now has it.
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02' WHERE car = ?"), {car});
    script.clear();
    {
        OtherCopyMeanwhile other("UPDATE tblHeaderPKK SET snrf = ''", [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE tblHeaderPKK SET status = '03' WHERE car = ?"));
            q.addBindValue(car);
            return q.exec();
        });
        ShowNotices(ArrivalQueue::Unq_VESREP(snrf));
        QVERIFY(!other.done());
    }
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status || snrf FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("01"));
}

// Every gated button reads the stored status: a document changed behind the
// window is refused with the message for what is stored, and shown again.
void TestRkspWindows::staleStatusRefusals_data()
{
    QTest::addColumn<int>("button");  // the bar's button (EntryButton or RkspButton); kCekButton "Cek "
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("word");
    QTest::newRow("Ubah, queued") << int(EditButton) << "02" << "Dokumen sudah tidak dapat diubah lagi." << "QUEUED";
    QTest::newRow("Hapus, BC 1.0") << int(DeleteButton) << "05" << "Dokumen ini tidak dapat dihapus." << "BC 1.0";
    QTest::newRow("Cek, delivered") << kCekButton << "03"
                                    << "Status dokumen : DELIVERED\r\nDokumen sudah dikirim ke tujuan." << "DELIVERED";
    QTest::newRow("Entry BC 1.0, answered") << int(RkspButton::Bc10) << "05" << "RKSP ini sudah memiliki nomor BC 1.0" << "BC 1.0";
    QTest::newRow("Ubah, checked elsewhere")
        << int(EditButton) << "00" << "Status dokumen sudah berubah menjadi EDIT.\r\nData ditampilkan ulang, silakan ulangi."
        << "EDIT";
}

void TestRkspWindows::staleStatusRefusals()
{
    QFETCH(int, button);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(QString, word);
    Fixture fx;
    const QString car = carOf(QStringLiteral("000001"));
    // "Entry BC 1.0" needs a sent document; the others a READY one.
    addDocument(fx.home, car, QStringLiteral("000001"),
                button == int(RkspButton::Bc10) ? QStringLiteral("03") : QStringLiteral("01"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?"), {stored, car});
    if (button == int(RkspButton::Bc10))
        fx.home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '000777' WHERE car = ?"), {car});
    script.answer(0);
    if (button == kCekButton)
        ui.cmdCek->click();
    else
        navAt(&w, button)->click();
    QCOMPARE(script.prompts(), QStringList{message});
    QVERIFY(!w.entryMode());
    QVERIFY(ui.txtNoBC->isReadOnly());
    QCOMPARE(ui.txtStatus->text(), word);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString(), stored);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
}

// An edit begun on a READY document that is queued before "Simpan": nothing
// is written, and the window leaves the edit showing the stored document.
void TestRkspWindows::staleSaveWritesNothing()
{
    Fixture fx;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(fx.home, car, QStringLiteral("000001"), QStringLiteral("01"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
    type(ui.txtPelnext, QStringLiteral("IDSUB"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = '03654488' WHERE car = ?"), {car});
    script.clear();
    script.answer(0);
    nav(&w, SaveButton)->click();
    QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Apakah data akan disimpan ?"),
                                            QStringLiteral("Dokumen sudah tidak dapat diubah lagi.")}));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status || '/' || ifnull(pelnext, '') FROM tblHeaderPKK")).toString(),
             QStringLiteral("02/"));
    QVERIFY(!w.entryMode());
    QVERIFY(fx.barsEnabled());
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));
    QCOMPARE(ui.txtPelnext->text(), QString());
}

// Browse > "Lihat" while a document is edited (or its BC 1.0 number entered):
// refused with a message; "Simpan" then saves the document being edited.
void TestRkspWindows::selectionWaitsForTheEdit()
{
    Fixture fx;
    const QString first = carOf(QStringLiteral("000001"));
    const QString approved = carOf(QStringLiteral("000002"));
    addDocument(fx.home, first, QStringLiteral("000001"), QStringLiteral("01"));
    addDocument(fx.home, approved, QStringLiteral("000002"), QStringLiteral("05"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, FirstRow)->click();
    nav(&w, EditButton)->click();
    type(ui.txtPelnext, QStringLiteral("IDSUB"));
    script.clear();
    w.strCar = approved;
    w.get_selection();
    QCOMPARE(script.prompts(), QStringList{SelectionWhileEditingMessage()});
    QVERIFY(w.entryMode());
    QCOMPARE(w.currentCar(), first);
    QCOMPARE(ui.txtPelnext->text(), QStringLiteral("IDSUB"));
    script.answer(0);
    nav(&w, SaveButton)->click();
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT pelnext FROM tblHeaderPKK WHERE car = ?"), {first}).toString(),
             QStringLiteral("IDSUB"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {approved}).toString(),
             QStringLiteral("05"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT ifnull(pelnext, '') FROM tblHeaderPKK WHERE car = ?"), {approved})
                 .toString(),
             QString());

    // The same while a BC 1.0 number is entered.
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '03' WHERE car = ?"), {first});
    w.strCar = first;
    w.get_selection();
    nav(&w, RkspButton::Bc10)->click();
    QVERIFY(!ui.txtNoBC->isReadOnly());
    script.clear();
    w.strCar = approved;
    w.get_selection();
    QCOMPARE(script.prompts(), QStringList{SelectionWhileEditingMessage()});
    QCOMPARE(w.currentCar(), first);
}

// A run that changed documents tells the open windows; a window shown again
// (activated) reads its document as stored, but never while it edits: a
// notice that came meanwhile is shown when the edit ends.
void TestRkspWindows::changedDocumentsShownAgain()
{
    Fixture fx;
    const QString car = carOf(QStringLiteral("000001"));
    const QString other = carOf(QStringLiteral("000002"));
    addDocument(fx.home, car, QStringLiteral("000001"), QStringLiteral("01"));
    addDocument(fx.home, other, QStringLiteral("000002"), QStringLiteral("01"));
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    nav(&w, FirstRow)->click();
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02'"));
    DocumentEvents::notify(DocumentEvents::arrival(), {other});
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));  // not this document
    DocumentEvents::notify(DocumentEvents::arrival(), {car});
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));

    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '03'"));
    DocumentEvents::notify(QStringLiteral("ppkb"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));
    w.show();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("DELIVERED"));

    // While an edit is open the typed values stay.
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '06'"));
    QCoreApplication::sendEvent(&w, &activate);
    nav(&w, EditButton)->click();
    QVERIFY(w.entryMode());
    type(ui.txtPelnext, QStringLiteral("IDSUB"));
    fx.home.exec(QStringLiteral("UPDATE tblHeaderPKK SET pelnext = 'SGSIN'"));
    DocumentEvents::notify(DocumentEvents::all());
    QCoreApplication::sendEvent(&w, &activate);
    QVERIFY(w.entryMode());
    QCOMPARE(ui.txtPelnext->text(), QStringLiteral("IDSUB"));
    // "Batal" shows the document as stored now, not as read before the notice.
    nav(&w, CancelButton)->click();
    QCOMPARE(ui.txtPelnext->text(), QStringLiteral("SGSIN"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("REJECT"));
}

#include "test_rksp_windows.moc"

// Another copy of the program (a process of its own on the same database)
// holds a write of a moment on another document while the clerk presses an
// action that reads the stored document and then writes: the action waits
// for the other copy and is done, instead of failing at once as locked.
void TestRkspWindows::actionsWaitForTheOtherCopysWrite_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stored");  // the document acted on afterwards: car|status|novoy
    const QString car = carOf(QStringLiteral("000009"));
    QTest::newRow("Simpan") << "save" << car + QStringLiteral("|00|V9");
    QTest::newRow("Hapus") << "delete" << QString();
    QTest::newRow("Cek") << "cek" << car + QStringLiteral("|00|");
    QTest::newRow("renumbering") << "renumber" << carOf(QStringLiteral("000060")) + QStringLiteral("|01|");
}

void TestRkspWindows::actionsWaitForTheOtherCopysWrite()
{
    QFETCH(QString, action);
    QFETCH(QString, stored);
    Fixture fx;
    const QString held = carOf(QStringLiteral("000002"));
    addDocument(fx.home, held, QStringLiteral("000002"), QStringLiteral("00"));
    addDocument(fx.home, carOf(QStringLiteral("000009")), QStringLiteral("000009"),
                action == QLatin1String("cek") ? QStringLiteral("00") : QStringLiteral("01"));
    OtherCopyProcess other(fx.home);
    DialogScript script;
    frmRKSP w;
    w.show();
    QCOMPARE(w.widgets().txtNoaju->text(), QStringLiteral("000009"));
    frmUpdate u;
    if (action == QLatin1String("save")) {
        nav(&w, EditButton)->click();
        type(w.widgets().txtNovoy, QStringLiteral("V9"));
    } else if (action == QLatin1String("renumber")) {
        fillRenumber(u, QStringLiteral("000009"), QStringLiteral("000060"), QDate(2024, 3, 5));
    }
    QVERIFY(other.hold(QStringLiteral("ARRIVAL"), held, QStringLiteral("nmnahkoda=LAIN"), 1000));
    script.clear();
    if (action == QLatin1String("save"))
        nav(&w, SaveButton)->click();
    else if (action == QLatin1String("delete"))
        nav(&w, DeleteButton)->click();  // "Ya"
    else if (action == QLatin1String("cek"))
        w.widgets().cmdCek->click();
    else
        u.widgets().cmdUbah->click();
    for (const QString& p : script.prompts())
        QVERIFY2(!p.contains(QStringLiteral("terkunci")), qPrintable(p));
    QVERIFY(other.release(true));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT group_concat(h.car || '|' || h.status || '|' || ifnull(d.novoy, ''), ',') "
                                           "FROM tblHeaderPKK AS h LEFT JOIN tblDetilPKK AS d ON d.car = h.car "
                                           "WHERE h.car <> ?"),
                             {held})
                 .toString(),
             stored);
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT nmnahkoda FROM tblHeaderPKK WHERE car = ?"), {held}).toString(),
             QStringLiteral("LAIN"));
}

// The queue and its cancel record the translator's answer while another copy
// of the program (a process of its own) holds a write of a moment on another
// document: the answer is recorded once the other copy commits, not lost to a
// "locked" error while the translator holds the message.
void TestRkspWindows::queueAndCancelWaitForTheOtherCopysWrite()
{
    Fixture fx;
    fx.home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '1' WHERE code = '004'"));
    LoadConfigMarks();
    QProcess install;
    install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), fx.home.path()});
    QVERIFY(install.waitForFinished(20000) && install.exitCode() == 0);
    const QString held = carOf(QStringLiteral("000002"));
    addDocument(fx.home, held, QStringLiteral("000002"), QStringLiteral("00"));
    DialogScript script;
    QString car;
    {
        frmRKSP w;
        nav(&w, AddButton)->click();
        fillComplete(&w);
        nav(&w, SaveButton)->click();
        car = w.currentCar();
    }
    const auto stored = [&] {
        return fx.home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
    };
    QCOMPARE(stored(), QStringLiteral("01"));
    OtherCopyProcess other(fx.home);
    QVERIFY(other.hold(QStringLiteral("ARRIVAL"), held, QStringLiteral("nmnahkoda=LAIN"), 1500));
    script.clear();
    ShowNotices(ArrivalMessage::Gen_Rksp(car));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    QVERIFY(other.release(true));
    QCOMPARE(stored(), QStringLiteral("02"));
    const QString snrf = fx.home.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
    QVERIFY(!snrf.isEmpty());

    QVERIFY(other.hold(QStringLiteral("ARRIVAL"), held, QStringLiteral("nmnahkoda=LAGI"), 1500));
    script.clear();
    ShowNotices(ArrivalQueue::Unq_VESREP(snrf));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QVERIFY(other.release(true));
    QCOMPARE(stored(), QStringLiteral("01"));
    QCOMPARE(fx.home.scalar(QStringLiteral("SELECT nmnahkoda FROM tblHeaderPKK WHERE car = ?"), {held}).toString(),
             QStringLiteral("LAGI"));
}
