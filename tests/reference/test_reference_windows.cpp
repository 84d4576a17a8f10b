#include <functional>
#include <tuple>
#include <memory>

#include <QClipboard>
#include <QGuiApplication>

#include "guitest.h"
#include "httpstub.h"
#include "testhome.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/navdispatch.h"
#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/workguard.h"
#include "platform/wininet.h"
#include "reference/vessels/frmdownload.h"
#include "reference/places/frmedifact.h"
#include "common/data/caridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "reference/companies/frmlistagen.h"
#include "reference/companies/frm_shipping.h"
#include "reference/companies/frmshipper_list.h"
#include "reference/places/frmgettambat.h"
#include "reference/places/frmkade.h"
#include "reference/vessels/frmkapal.h"
#include "reference/places/frmkpbc.h"
#include "reference/vessels/frmlistkapal.h"
#include "common/windows/frmlistview.h"
#include "common/windows/ui_frmlistview.h"
#include "reference/companies/frmlistnamapbm.h"
#include "reference/companies/frmlistpbm.h"
#include "reference/places/frmlistpelabuhan.h"
#include "reference/companies/frmpartner.h"
#include "reference/companies/frmpbm.h"
#include "reference/rules/referencequeries.h"
#include "reference/vessels/frmpesawat.h"
#include "reference/companies/frmshipper.h"
#include "reference/companies/frmshipping.h"
#include "reference/ui/registerreference.h"
#include "reference/rules/agentrules.h"
#include "reference/vessels/ui_frmdownload.h"
#include "reference/places/ui_frmedifact.h"
#include "reference/places/ui_frmkade.h"
#include "reference/vessels/ui_frmkapal.h"
#include "reference/places/ui_frmkpbc.h"
#include "reference/companies/ui_frmpartner.h"
#include "reference/companies/ui_frmpbm.h"
#include "reference/vessels/ui_frmpesawat.h"
#include "reference/companies/ui_frmshipper.h"
#include "reference/companies/ui_frmshipping.h"
#include "reference/companies/ui_frm_shipping.h"
#include "reference/companies/ui_frmlistagen.h"
#include "reference/companies/ui_frmlistpbm.h"
#include "reference/companies/ui_frmshipper_list.h"
#include "reference/places/ui_frmgettambat.h"
#include "reference/places/ui_frmlistpelabuhan.h"
#include "reference/vessels/ui_frmlistkapal.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>


namespace {
// A button of the window's own bar, by its name there (KapalButton, ...).
template <class Window, class Button>
QPushButton* nav(Window* w, Button b)
{
    return w->button(b);
}

// Types a text and leaves the box, as the user does.
void type(QLineEdit* b, const QString& text)
{
    b->setText(text);
    MarkBoxEdited(b);  // as the clerk's typing marks it
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b, &out);
}

// Types a text key by key into an emptied box and leaves it: the box's
// typing limit and filter act on it.
void typeKeys(QLineEdit* b, const QString& text)
{
    b->clear();
    QTest::keyClicks(b, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b, &out);
}

// The user's agent and the installation's company, as the login leaves them.
void login(TestHome& home, const QString& installation, const QString& user)
{
    home.addSettingsRow(installation);
    home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = ?"), {user});
    LogInAs(user);
}

// Agent AG1 "PT AGEN SATU" logged in at its own installation.
void loginAsAgentOne(TestHome& home)
{
    login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT AGEN SATU')"));
}

// "QAV", who sees every agent, logged in at AG1's installation; agents AG1
// "PT SATU" and AG2 "PT DUA".
void loginAsQavWithTwoAgents(TestHome& home)
{
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT SATU'), ('AG2','PT DUA')"));
}

// "Ubah", the owner typed, "Simpan" answered with the first button.
void changeShipOwner(frmKapal& w, DialogScript& script, const QString& owner)
{
    nav(&w, KapalButton::Edit)->click();
    type(w.widgets().txtNamaPem, owner);
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
}

// The aircraft search with the line of the register number chosen in it.
void findAircraft(frmPesawat& w, DialogScript& script, const QString& reg)
{
    script.act([reg](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list && list->selectKey(reg));
        list->Keynya = list->currentText(0);
    });
    nav(&w, PesawatButton::Find)->click();
}

// A window closed while a row is entered asks before it drops the entry:
// "Tidak" (Enter) keeps it open with the entry, "Ya" drops it and closes.
template <class Window, class Button>
void closeAsksWhileEntering(Window& w, Button add, Button save, DialogScript& script)
{
    nav(&w, add)->click();
    QVERIFY(nav(&w, save)->isEnabled());
    script.clear();
    script.answer(int(MBoxAnswer::Tidak));
    QVERIFY(!w.close());
    QCOMPARE(script.prompts(), QStringList{"Data belum disimpan.\r\nTutup tanpa menyimpan ?"});
    QCOMPARE(script.last().buttons.value(script.last().defaultButton), QStringLiteral("Tidak"));
    QVERIFY(nav(&w, save)->isEnabled());
    script.answer(int(MBoxAnswer::Ya));
    QVERIFY(w.close());
    QVERIFY(!nav(&w, save)->isEnabled());
    // Browsing, it closes unasked.
    script.clear();
    QVERIFY(w.close());
    QCOMPARE(script.count(), 0);
}

// Makes the database refuse every write of a table.
void refuseWrites(TestHome& home, const QString& table)
{
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
        home.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'ditolak'); END")
                      .arg(table, QString::fromLatin1(op)));
}

void allowWrites(TestHome& home, const QString& table)
{
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
        home.exec(QStringLiteral("DROP TRIGGER refuse_%1_%2").arg(table, QString::fromLatin1(op)));
}

// Makes the line whose first column is the text current (a list of items
// or a list over a model alike).
void chooseLine(QAbstractItemView* list, const QString& first)
{
    QVERIFY(list);
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, first, 1, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(first));
    list->setCurrentIndex(found.first());
}

// The form of the picker the seam shows.
template <class Picker>
auto& pickerForm(QObject* window)
{
    auto* picker = qobject_cast<Picker*>(window);
    QTEST_ASSERT(picker);
    return picker->widgets();
}

// Chooses the picker line whose first column is the text, then presses the
// button: the list and the button of the picker's form.
template <class Picker, class Form, class List, class Button>
DialogSeam::Action choose(List* Form::*list, const QString& first, Button* Form::*pressed)
{
    return [list, first, pressed](QObject* window) {
        const Form& ui = pickerForm<Picker>(window);
        chooseLine(ui.*list, first);
        (ui.*pressed)->click();
    };
}

// In an edit a value stored in small letters, left as shown, is stored
// unchanged by "Simpan"; typed in small letters it is upper-cased and stored
// so. `stored` reads the one value back.
template <class Window, class Button>
void checkStoredCaseKept(TestHome& home, DialogScript& script, Window& w, QLineEdit* box, Button edit, Button save,
                         const QString& stored, const QString& typed)
{
    const QString before = home.scalar(stored).toString();
    QVERIFY(before != before.toUpper());
    QCOMPARE(box->text(), before);
    nav(&w, edit)->click();
    box->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
    QCOMPARE(box->text(), before);
    script.answer(0);
    nav(&w, save)->click();
    QVERIFY2(!nav(&w, save)->isEnabled(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(home.scalar(stored).toString(), before);
    nav(&w, edit)->click();
    typeKeys(box, typed);
    QCOMPARE(box->text(), typed.toUpper());
    script.answer(0);
    nav(&w, save)->click();
    QVERIFY(!nav(&w, save)->isEnabled());
    QCOMPARE(home.scalar(stored).toString(), typed.toUpper());
}

bool startsWithError(const QString& prompt) { return prompt.startsWith(QStringLiteral("Error no: ")); }
}

class TestReferenceWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shipMaster();
    void shipMasterKeepsWhatItCannotShow();
    void shipMasterChecksMeasuresAsShown_data();
    void shipMasterChecksMeasuresAsShown();
    void shipMasterRefusesARowChangedMeanwhile();
    void rowChangedElsewhereIsNotDeleted();
    void shipMasterRights();
    void businessPartnerOfAnOfficeThatHasOne();
    void shipAndAircraftOfTheirAgentStoredWithBlanks();
    void shipPickedIsTheLineChosen();
    void agents();
    void agentPicker();
    void stevedoringCompanies();
    void stevedoringCompanyChangedElsewhereIsNotDeleted_data();
    void stevedoringCompanyChangedElsewhereIsNotDeleted();
    void shippingPartnerChangedElsewhereIsNotDeleted_data();
    void shippingPartnerChangedElsewhereIsNotDeleted();
    void berths();
    void berthChangedElsewhereIsNotDeleted_data();
    void berthChangedElsewhereIsNotDeleted();
    void berthRenamedElsewhereIsNotOverwritten_data();
    void berthRenamedElsewhereIsNotOverwritten();
    void berthNameShownIsNotWrittenBack();
    void berthNameTypedKeptThroughTheCodeBox();
    void customsOffices();
    void customsOfficeChangedElsewhere();
    void newFromToolbarEmptiesBoxes();
    void toolbarSaveShowsTheRowItActsOn();
    void toolbarCancelStaysOnTheRowShown();
    void edifactTables();
    void storedLongValuesShownAndSavedWhole();
    void shippersToolbarAndOwnButtons();
    void shipperKeepsThePartyBeingTyped();
    void shipperChosenFromTheListIsTheLineChosen();
    void businessPartners();
    void shippingPartnerChangeKeepsWhatWasNotTyped();
    void shippingPartnerTypedAsNewStoredElsewhereMeanwhile();
    void shippingPartnerDeleteTakesTheLineOfTwoWithOneCode();
    void shippingPartnerOfTwoWithOneCodeChangedAlone();
    void shippingPartnerCodeTypedAgainIsTheChosenOne_data();
    void shippingPartnerCodeTypedAgainIsTheChosenOne();
    void editKeepsStoredCase();
    void aircraftUpdatesTheRowItOpened();
    void aircraftSearchFillsTheBoxes();
    void aircraftActsOnTheLineChosen();
    void portPicker();
    void vesselDownloadWindow();
    void vesselDownloadDialUp();
    void vesselDownloadFailureReported();
    void vesselMergeWaitsForOtherWork();
    void pickersSearchOnEnter();
    void pickersPickOnEnter();
    void registry();
    void closeWhileEnteringAsks();
    void codeLookedUpOnLeavingGoneBeforeTheSave();
    void agentCheckedAgainAfterTheSaveQuestion_data();
    void agentCheckedAgainAfterTheSaveQuestion();
    void aircraftGoneLineReachesNoAircraftStoredSince();
    void newCodeStoredElsewhereMeanwhileIsNotWrittenOver_data();
    void newCodeStoredElsewhereMeanwhileIsNotWrittenOver();
    void berthCodeTypedAgainNamesThatBerth_data();
    void berthCodeTypedAgainNamesThatBerth();
    void berthStoredElsewhereUnderACodeTypedWithoutANameIsNotToldSaved();
    void berthStoredWithBlanksIsTheBerthChosen_data();
    void berthStoredWithBlanksIsTheBerthChosen();
};

void TestReferenceWindows::initTestCase()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestReferenceWindows::shipMaster()
{
    TestHome home;
    loginAsAgentOne(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, jnskapal, stskapal, flag) "
                             "VALUES ('AG1','K1','KM ALFA','PT A',100,'01','2','SG')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('ZZZ','K9','KM LAIN')"));
    DialogScript script;
    frmKapal w;
    const auto& ui = w.widgets();
    // Only the agent's own ship; a stored code that is no entry shows no choice.
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("K1"));
    QCOMPARE(ui.txtGrtkapal->text(), QStringLiteral("100.00"));
    QCOMPARE(ui.cboJnsKapal->currentText(), QString());
    QCOMPARE(ui.cboStsKapal->currentText(), QStringLiteral("2 - Charter/Sewa"));
    QCOMPARE(ui.lblVoyFlag->text(), QStringLiteral("SINGAPORE"));
    QVERIFY(ui.txtNmkapal->isReadOnly());

    nav(&w, KapalButton::Add)->click();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QVERIFY(ui.txtKode->isReadOnly());
    QCOMPARE(ui.txtGrtkapal->text(), QStringLiteral("0.00"));
    type(ui.txtRegkapal, QStringLiteral("K2"));
    type(ui.txtNmkapal, QStringLiteral("km o'brien"));
    QCOMPARE(ui.txtNmkapal->text(), QStringLiteral("KM O'BRIEN"));
    type(ui.txtNamaPem, QStringLiteral("PT B"));
    for (QLineEdit* b : {ui.txtLoakapal, ui.txtHaluan, ui.txtBuritan, ui.txtDwt})
        type(b, QStringLiteral("5"));
    QCOMPARE(ui.txtDwt->text(), QStringLiteral("5.00"));
    type(ui.txtGrtkapal, QStringLiteral(" "));
    QCOMPARE(ui.txtGrtkapal->text(), QStringLiteral("0.00"));
    ui.cboJnsKapal->setCurrentText(QStringLiteral("10 - Roro"));
    ui.cboStsKapal->setCurrentText(QStringLiteral("1 - Milik Sendiri"));
    ui.cboJnsPlyr->setCurrentText(QStringLiteral("2 - Dalam Negeri"));
    ui.cboStsPlyr->setCurrentText(QStringLiteral("1 - Reguler"));

    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Anda yakin menyimpan data ini ?", "GRT kapal tidak boleh 0."}));
    QVERIFY(nav(&w, KapalButton::Save)->isEnabled());

    // A refused write shows the error box and keeps the entry.
    type(ui.txtGrtkapal, QStringLiteral("1500.5"));
    QCOMPARE(ui.txtGrtkapal->text(), QStringLiteral("1500.50"));
    refuseWrites(home, QStringLiteral("tblKapal"));
    script.clear();
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QCOMPARE(script.count(), 2);
    QVERIFY(startsWithError(script.last().prompt));
    QVERIFY(nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(ui.txtNmkapal->text(), QStringLiteral("KM O'BRIEN"));
    allowWrites(home, QStringLiteral("tblKapal"));

    script.clear();
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(!nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || '/' || grtkapal || '/' || jnskapal || stskapal || jnsplyr || stsplyr "
                                        "|| '/' || isfree FROM tblKapal WHERE regkapal = 'K2'"))
                 .toString(),
             QStringLiteral("KM O'BRIEN/1500.5/10121/00"));
    // After a save the first ship of the scope is shown.
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("K1"));

    // The ship picker moves the window to the chosen ship.
    script.act(choose<frmListKapal>(&Ui::frmListKapal::lvKapal, QStringLiteral("K2"), &Ui::frmListKapal::cmdPilih));
    nav(&w, KapalButton::List)->click();
    QCOMPARE(ui.txtNmkapal->text(), QStringLiteral("KM O'BRIEN"));
    nav(&w, KapalButton::First)->click();
    // Shown: a double click on a line chooses nothing, Enter in the search
    // box searches and the picker stays, Enter in the list chooses.
    script.act([](QObject* window) {
        auto* p = qobject_cast<QWidget*>(window);
        p->show();
        QApplication::setActiveWindow(p);
        QVERIFY(QTest::qWaitForWindowActive(p));
        const auto& picker = pickerForm<frmListKapal>(window);
        QAbstractItemView* list = picker.lvKapal;
        const QRect line = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QVERIFY(p->isVisible());
        picker.txtCari->setFocus();
        QTest::keyClicks(picker.txtCari, QStringLiteral("o'b"));
        QTest::keyClick(picker.txtCari, Qt::Key_Return);
        QVERIFY(p->isVisible());
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("K2"));
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!p->isVisible());
    });
    nav(&w, KapalButton::List)->click();
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("K2"));

    // A new ship whose register number another agent holds is refused.
    nav(&w, KapalButton::Add)->click();
    type(ui.txtRegkapal, QStringLiteral("K9"));
    type(ui.txtNmkapal, QStringLiteral("X"));
    type(ui.txtNamaPem, QStringLiteral("Y"));
    for (QLineEdit* b : {ui.txtGrtkapal, ui.txtLoakapal, ui.txtHaluan, ui.txtBuritan, ui.txtDwt})
        type(b, QStringLiteral("1"));
    for (QComboBox* b : {ui.cboJnsKapal, ui.cboStsKapal, ui.cboJnsPlyr, ui.cboStsPlyr})
        b->setCurrentIndex(1);
    script.clear();
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Data ini sudah ada."));
    // "Tidak" to the save question drops the entry.
    script.answer(1);
    nav(&w, KapalButton::Save)->click();
    QVERIFY(!nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal")).toInt(), 3);

    // A register number longer than can be typed (a downloaded ship) is shown
    // whole when picked, so a change or a delete acts on that ship; typing
    // still stops at four characters.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG1','K12345','KM PANJANG')"));
    frmKapal again;
    script.act(choose<frmListKapal>(&Ui::frmListKapal::lvKapal, QStringLiteral("K12345"), &Ui::frmListKapal::cmdPilih));
    nav(&again, KapalButton::List)->click();
    QCOMPARE(again.widgets().txtRegkapal->text(), QStringLiteral("K12345"));
    QCOMPARE(again.widgets().txtNmkapal->text(), QStringLiteral("KM PANJANG"));
    nav(&again, KapalButton::Add)->click();
    again.widgets().txtRegkapal->clear();
    QTest::keyClicks(again.widgets().txtRegkapal, QStringLiteral("abcdef"));
    QCOMPARE(again.widgets().txtRegkapal->text(), QStringLiteral("ABCD"));

    // Closing by the frame while adding asks first; Enter answers "Tidak" and
    // the window stays with what was typed; "Ya" closes it, storing nothing.
    script.clear();
    script.answer(1);
    QVERIFY(!again.close());
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"));
    QCOMPARE(script.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(script.last().buttons.value(script.last().defaultButton), QStringLiteral("Tidak"));
    QCOMPARE(again.widgets().txtRegkapal->text(), QStringLiteral("ABCD"));
    script.answer(0);
    QVERIFY(again.close());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal WHERE regkapal = 'ABCD'")).toInt(), 0);
    // Browsing, the window closes without a question.
    frmKapal browsing;
    script.clear();
    QVERIFY(browsing.close());
    QCOMPARE(script.count(), 0);
}

// A stored ship the boxes show rounded (a DWT shown "0.00"), with codes no
// list holds, lower case and a name longer than its box: "Ubah", every box left, "Simpan" stores it exactly as it was;
// an edited box writes its own column only.
void TestReferenceWindows::shipMasterKeepsWhatItCannotShow()
{
    TestHome home;
    loginAsAgentOne(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                             "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES "
                             "('AG1','k1','km alfa panjang sekali melebihi tiga puluh lima','pt a ',1234.5678,0.125,"
                             "3.14159,2.005,0.004,'99','2','4','7','xx','01')"));
    const QString row = QStringLiteral("SELECT quote(kdagen)||quote(regkapal)||quote(nmkapal)||quote(pemilikkapal)||"
                                       "quote(grtkapal)||quote(loakapal)||quote(haluan)||quote(buritan)||quote(dwtkapal)||"
                                       "quote(jnskapal)||quote(stskapal)||quote(jnsplyr)||quote(stsplyr)||quote(flag)||"
                                       "quote(isfree) FROM tblKapal");
    const QString before = home.scalar(row).toString();
    DialogScript script;
    frmKapal w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtGrtkapal->text(), QStringLiteral("1234.57"));
    QCOMPARE(ui.cboJnsKapal->currentText(), QString());
    nav(&w, KapalButton::Edit)->click();
    const QList<QWidget*> boxes = {ui.txtKode, ui.txtRegkapal, ui.txtNmkapal, ui.txtNamaPem, ui.txtGrtkapal,
                                   ui.txtLoakapal, ui.txtHaluan, ui.txtBuritan, ui.txtDwt, ui.cboJnsKapal,
                                   ui.cboStsKapal, ui.cboJnsPlyr, ui.cboStsPlyr, ui.txtVoyFlag};
    for (QWidget* b : boxes) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &in);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &out);
    }
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QVERIFY2(script.count() == 1, qPrintable(script.prompts().join(u'|')));
    QVERIFY(!nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(home.scalar(row).toString(), before);

    // The owner typed: that column alone changes.
    nav(&w, KapalButton::Edit)->click();
    type(ui.txtNamaPem, QStringLiteral("PT B"));
    type(ui.txtDwt, QStringLiteral("7"));
    script.clear();
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{"Anda yakin menyimpan data ini ?"});
    QCOMPARE(home.scalar(row).toString(), QString(before).replace(QStringLiteral("'pt a '"), QStringLiteral("'PT B'"))
                                                         .replace(QStringLiteral("0.004"), QStringLiteral("7.0")));
}

// A vessel download rewrote the ship while the window had it open for a
// change: "Simpan" writes nothing over it and says why.
void TestReferenceWindows::shipMasterRefusesARowChangedMeanwhile()
{
    TestHome home;
    loginAsAgentOne(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                             "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag) VALUES "
                             "('AG1','K1','KM ALFA','PT A',100,50,3,4,900,'1','1','1','1','ID')"));
    DialogScript script;
    frmKapal w;
    const auto& ui = w.widgets();
    nav(&w, KapalButton::Edit)->click();
    type(ui.txtNamaPem, QStringLiteral("PT B"));
    home.exec(QStringLiteral("UPDATE tblKapal SET grtkapal = 250, nmkapal = 'KM ALFA BARU' WHERE regkapal = 'K1'"));
    script.answer(0);
    nav(&w, KapalButton::Save)->click();
    QCOMPARE(script.count(), 2);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    QVERIFY(nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || '/' || pemilikkapal || '/' || grtkapal FROM tblKapal")).toString(),
             QStringLiteral("KM ALFA BARU/PT A/250.0"));
    // "Batal", as the message says, shows the ship as stored now; a change
    // made on it is stored.
    nav(&w, KapalButton::Cancel)->click();
    QCOMPARE(ui.txtNmkapal->text(), QStringLiteral("KM ALFA BARU"));
    QCOMPARE(ui.txtGrtkapal->text(), QStringLiteral("250.00"));
    script.clear();
    changeShipOwner(w, script, QStringLiteral("PT B"));
    QVERIFY2(!nav(&w, KapalButton::Save)->isEnabled(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || '/' || pemilikkapal || '/' || grtkapal FROM tblKapal")).toString(),
             QStringLiteral("KM ALFA BARU/PT B/250.0"));
}

// A row that another writer changed after the window showed it is not
// deleted as shown: a vessel download gave the ship to another agent, the
// company identity rewrote the agent. The stored row stays and the clerk is
// told why.
void TestReferenceWindows::rowChangedElsewhereIsNotDeleted()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu, kdkpbc, "
                             "noreg, kdnpwp, npwp) VALUES ('AG1','PT SATU','JL A','021','-','ACC1','BUDI','040300','000001',"
                             "'3','A 1'), ('AG2','PT DUA','JL B','022','-','ACC2','ANI','040300','000002','3','A 2')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                             "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag) VALUES "
                             "('AG1','K1','KM ALFA','PT A',100,50,3,4,900,'1','1','1','1','ID'), "
                             "('AG1','K2','KM BETA','PT B',100,50,3,4,900,'1','1','1','1','ID')"));
    const QString ships = QStringLiteral("SELECT group_concat(kdagen || '/' || regkapal, ',') FROM "
                                         "(SELECT * FROM tblKapal ORDER BY rowid)");
    DialogScript script;
    {
        home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1'"));
        LogInAs(QStringLiteral("AG1"));
        frmKapal w;
        const auto& ui = w.widgets();
        QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("K2"));
        home.exec(QStringLiteral("UPDATE tblKapal SET kdagen = 'AG2' WHERE regkapal = 'K2'"));
        script.answer(0);
        nav(&w, KapalButton::Delete)->click();
        QCOMPARE(script.count(), 2);
        // The ship left this agent's rows: the window shows its last ship and says so.
        QCOMPARE(script.last().prompt, QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak "
                                                      "dihapus.\r\nData ini tidak lagi termasuk daftar jendela ini."));
        QCOMPARE(home.scalar(ships).toString(), QStringLiteral("AG1/K1,AG2/K2"));
        QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("K1"));
        // Unchanged, it is deleted.
        script.clear();
        script.answer(0);
        nav(&w, KapalButton::Delete)->click();
        QCOMPARE(script.count(), 1);
        QCOMPARE(home.scalar(ships).toString(), QStringLiteral("AG2/K2"));
    }
    {
        home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'QAV'"));
        LogInAs(QStringLiteral("QAV"));
        frmShipping w;
        const auto& ui = w.widgets();
        QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
        home.exec(QStringLiteral("UPDATE tblShipping SET kodeagen = 'AG9', namaagen = 'PT SEMBILAN' WHERE kodeagen = 'AG2'"));
        script.clear();
        script.answer(0);
        nav(&w, ShippingButton::Delete)->click();
        QCOMPARE(script.count(), 2);
        QCOMPARE(script.last().prompt, QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak "
                                                      "dihapus.\r\nData yang tersimpan ditampilkan kembali; periksa "
                                                      "lalu hapus lagi bila perlu."));
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kodeagen, ',') FROM "
                                            "(SELECT * FROM tblShipping ORDER BY rowid)")).toString(),
                 QStringLiteral("AG1,AG9"));
        // The agent as stored now is shown.
        QCOMPARE(ui.txtKode->text(), QStringLiteral("AG9"));
    }
    // The shown row deleted in another window and another row stored there
    // under its row number: the question answered after that deletes nothing.
    const QString refused = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n"
                                           "Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu.");
    {
        home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1'"));
        LogInAs(QStringLiteral("AG1"));
        home.exec(QStringLiteral("INSERT INTO tblPartner VALUES ('040300','KPU PRIOK','EDI1','KPU'), ('040100','SUNDA','EDI2','SK')"));
        frmPartner w;
        const auto& ui = w.widgets();
        QCOMPARE(ui.txtKdkpbc->text(), QStringLiteral("040300"));
        script.clear();
        script.answer(0).meanwhile([&] {
            home.exec(QStringLiteral("DELETE FROM tblPartner WHERE kdkpbc = '040300'"));
            home.exec(QStringLiteral("INSERT INTO tblPartner (rowid, kdkpbc, nmlokal, edinumber, keterangan) VALUES "
                                     "(1, '050500', 'BARU', 'EDI5', 'B')"));
        });
        nav(&w, PartnerButton::Delete)->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda yakin mau menghapus data ini ?", refused}));
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdkpbc, ',') FROM (SELECT * FROM tblPartner ORDER BY rowid)")).toString(),
                 QStringLiteral("050500,040100"));
        QCOMPARE(ui.txtKdkpbc->text(), QStringLiteral("050500"));
    }
    {
        home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES ('PT A','JL A','1'), ('PT B','JL B','1')"));
        frmShipper w;
        const auto& ui = w.widgets();
        const QString shown = ui.txtNamaParties->text();
        QVERIFY(!shown.isEmpty());
        script.clear();
        script.answer(int(MsgBoxResult::Yes)).meanwhile([&] {
            const QVariant row = home.scalar(QStringLiteral("SELECT rowid FROM tblParties WHERE NamaParties = ?"), {shown});
            home.exec(QStringLiteral("DELETE FROM tblParties WHERE NamaParties = ?"), {shown});
            home.exec(QStringLiteral("INSERT INTO tblParties (rowid, NamaParties, AlmtParties, KodeParties) VALUES (?, 'PT C', 'JL C', '1')"),
                      {row});
        });
        nav(&w, ShipperButton::Delete)->click();
        QCOMPARE(script.prompts(), (QStringList{"Delete this record ? ", refused}));
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblParties WHERE NamaParties IN ('PT A', 'PT B', 'PT C')")).toInt(), 2);
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblParties WHERE NamaParties = 'PT C'")).toInt(), 1);
        QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT C"));
    }
    {
        // The aircraft window: the aircraft shown deleted and another of the
        // agent and number entered under its row; then one renamed by a ship
        // window while the question is open.
        home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'QAV'"));
        LogInAs(QStringLiteral("QAV"));
        home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                                 "('AG1','PK1','GARUDA','GAPURA','ID'), ('AG1','PK2','LION','JAS','ID')"));
        const QString aircraft = QStringLiteral("SELECT group_concat(regkapal || ' ' || nmkapal, ',') FROM "
                                                "(SELECT * FROM tblKapal WHERE regkapal LIKE 'PK%' ORDER BY rowid)");
        frmPesawat w;
        const auto& ui = w.widgets();
        const auto find = [&](const QString& reg) {
            script.clear();
            findAircraft(w, script, reg);
        };
        for (const auto& [reg, elsewhere, after, shown] :
             {std::tuple{"PK2", "DELETE FROM tblKapal WHERE regkapal = 'PK2'; INSERT INTO tblKapal (kdagen, regkapal, "
                                "nmkapal, pemilikkapal, flag) VALUES ('AG1','PK2','CITILINK','JAS','MY')",
                         "PK1 GARUDA,PK2 CITILINK", "CITILINK"},
              std::tuple{"PK1", "UPDATE tblKapal SET nmkapal = 'GARUDA BARU' WHERE regkapal = 'PK1'",
                         "PK1 GARUDA BARU,PK2 CITILINK", "GARUDA BARU"}}) {
            find(QString::fromLatin1(reg));
            script.clear();
            const QStringList statements = QString::fromLatin1(elsewhere).split(QStringLiteral("; "));
            script.answer(int(MBoxAnswer::Ya)).meanwhile([&] {
                for (const QString& sql : statements)
                    home.exec(sql);
            });
            nav(&w, PesawatButton::Delete)->click();
            QCOMPARE(script.prompts(), (QStringList{"Anda yakin menghapus data kapal ini ?", refused}));
            QCOMPARE(home.scalar(aircraft).toString(), QString::fromLatin1(after));
            QCOMPARE(ui.txtNmPesawat->text(), QString::fromLatin1(shown));
        }
        // As stored now, it is deleted.
        script.clear();
        script.answer(int(MBoxAnswer::Ya));
        nav(&w, PesawatButton::Delete)->click();
        QCOMPARE(script.prompts(), QStringList{"Anda yakin menghapus data kapal ini ?"});
        QCOMPARE(home.scalar(aircraft).toString(), QStringLiteral("PK2 CITILINK"));
    }
}

// The picker names the line chosen: for "QAV" two agents' rows of one
// register number (from the vessel download) are two lines; the second
// chosen, "Ubah" and "Simpan" change that row and leave the other.
void TestReferenceWindows::shipPickedIsTheLineChosen()
{
    TestHome home;
    loginAsQavWithTwoAgents(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                             "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag) VALUES "
                             "('AG1','K1','KM ALFA','PT A',100,50,3,4,900,'1','1','1','1','ID'), "
                             "('AG2','K1','KM BETA','PT B',200,60,3,4,900,'1','1','1','1','ID'), "
                             "('AG2','K3','KM GAMA','PT C',300,70,3,4,900,'1','1','1','1','ID')"));
    DialogScript script;
    frmKapal w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtNmkapal->text(), QStringLiteral("KM GAMA"));
    script.act([](QObject* window) {
        const auto& picker = pickerForm<frmListKapal>(window);
        QAbstractItemView* list = picker.lvKapal;
        const QModelIndexList beta = list->model()->match(list->model()->index(0, 1), Qt::DisplayRole,
                                                          QStringLiteral("KM BETA"), 1, Qt::MatchExactly);
        QCOMPARE(beta.size(), 1);
        list->setCurrentIndex(beta.first());
        picker.cmdPilih->click();
    });
    nav(&w, KapalButton::List)->click();
    QCOMPARE(ui.txtNmkapal->text(), QStringLiteral("KM BETA"));
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    changeShipOwner(w, script, QStringLiteral("PT B BARU"));
    QVERIFY(!nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdagen || '/' || nmkapal || '/' || pemilikkapal, ',') FROM "
                                        "(SELECT * FROM tblKapal ORDER BY rowid)")).toString(),
             QStringLiteral("AG1/KM ALFA/PT A,AG2/KM BETA/PT B BARU,AG2/KM GAMA/PT C"));
}

void TestReferenceWindows::shipMasterRights()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
    DialogScript script;
    frmKapal w;
    const auto& ui = w.widgets();
    // No ship in scope.
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("0.00"));
    nav(&w, KapalButton::Edit)->click();
    nav(&w, KapalButton::Delete)->click();
    nav(&w, KapalButton::List)->click();
    QCOMPARE(script.prompts(), (QStringList{"Tidak ada data siap diubah.", "Tidak ada data siap dihapus."}));
    // A ship shown with another agent's code cannot be changed or deleted.
    ui.txtKode->setText(QStringLiteral("AG2"));
    ui.txtRegkapal->setText(QStringLiteral("K1"));
    script.clear();
    nav(&w, KapalButton::Edit)->click();
    nav(&w, KapalButton::Delete)->click();
    QCOMPARE(script.prompts(), (QStringList{"Anda tidak berhak mengubah data ini.", "Anda tidak berhak menghapus data ini."}));
}

// Another installation stored the agent's code with blanks around it and in
// small letters: the ship and the aircraft are still the agent's. The ship
// window lists the ship for its agent, names the agent and lets it change the
// ship; saved untouched but for the owner, the code stays as stored. The
// aircraft window lets the agent change it too.
void TestReferenceWindows::shipAndAircraftOfTheirAgentStoredWithBlanks()
{
    TestHome home;
    loginAsAgentOne(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                             "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES "
                             "(' ag1 ','K1','KM ALFA','PT A',10,20,3,4,50,'1','2','1','1','ID','00'), "
                             "('AG2','K2','KM BETA','PT B',10,20,3,4,50,'1','2','1','1','ID','00')"));
    DialogScript script;
    {
        frmKapal w;
        const auto& ui = w.widgets();
        QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("K1"));
        QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT AGEN SATU"));
        // "Ubah" asks nothing: the save's question is the only one.
        changeShipOwner(w, script, QStringLiteral("PT C"));
        QCOMPARE(script.prompts(), QStringList{"Anda yakin menyimpan data ini ?"});
        QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen || '|' || pemilikkapal FROM tblKapal WHERE regkapal = 'K1'"))
                     .toString(),
                 QStringLiteral(" ag1 |PT C"));
        // The ship picker of the agent lists it, and only it.
        QCOMPARE(ReferenceQueries::listHasRows(ReferenceQueries::shipList(QStringLiteral("AG1"), false, QStringLiteral("K2"))),
                 false);
        QVERIFY(ReferenceQueries::listHasRows(ReferenceQueries::shipList(QStringLiteral("AG1"), false, QStringLiteral("K1"))));
    }
    script.clear();
    frmPesawat w;
    const auto& ui = w.widgets();
    findAircraft(w, script, QStringLiteral("K1"));
    nav(&w, PesawatButton::Edit)->click();
    QVERIFY(nav(&w, PesawatButton::Save)->isEnabled());
    type(ui.txtFlag, QStringLiteral("SG"));
    script.answer(0);
    nav(&w, PesawatButton::Save)->click();
    QStringList prompts = script.prompts();
    prompts.removeAll(QString());  // the search list
    QCOMPARE(prompts, QStringList{"Anda yakin menyimpan data ini ?"});
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen || '|' || flag FROM tblKapal WHERE regkapal = 'K1'")).toString(),
             QStringLiteral(" ag1 |SG"));
}

void TestReferenceWindows::agents()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu, kdkpbc, "
                             "noreg, kdnpwp, npwp) VALUES ('AG1','PT SATU','JL A','021','-','ACC1','BUDI','040300','000001',"
                             "'0','012345678901234')"));
    DialogScript script;
    frmShipping w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.cboId->currentText(), QStringLiteral("NPWP (15 digit)"));
    QCOMPARE(ui.txtID->text(), QStringLiteral("01.234.567.8-901.234"));
    QCOMPARE(ui.lblKdkpbc->text(), QStringLiteral("KPU BC TANJUNG PRIOK"));

    nav(&w, ShippingButton::Delete)->click();
    QCOMPARE(script.prompts(), QStringList{"Anda tidak berhak menghapus data ini."});

    nav(&w, ShippingButton::Add)->click();
    ui.cboId->setCurrentText(QStringLiteral("Passport"));
    type(ui.txtID, QStringLiteral("A 77"));
    type(ui.txtKode, QStringLiteral("ag2"));
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    type(ui.txtNama, QStringLiteral("PT DUA"));
    type(ui.txtAlamat, QStringLiteral("JL B"));
    type(ui.txtPemberitahu, QStringLiteral("ANI"));
    type(ui.txtKdkpbc, QStringLiteral("040100"));
    QCOMPARE(ui.lblKdkpbc->text(), QStringLiteral("KPPBC SUNDA KELAPA"));
    type(ui.txtNoregistrasi, QStringLiteral("12"));
    QCOMPARE(ui.txtNoregistrasi->text(), QStringLiteral("000012"));
    type(ui.txtNotelp, QStringLiteral("022"));
    type(ui.txtNoAcc, QStringLiteral("ACC2"));
    script.clear();
    script.answer(0);
    nav(&w, ShippingButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{"Anda yakin akan menyimpan data ini ?"});
    QCOMPARE(home.scalar(QStringLiteral("SELECT noreg || '/' || kdnpwp || '/' || npwp || '/' || nofax FROM tblShipping "
                                        "WHERE kodeagen = 'AG2'"))
                 .toString(),
             QStringLiteral("000012/3/A 77/-"));
    // The new agent is not this user's: the window shows the user's own again.
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));

    // A code or a registration pair that exists is refused before the question.
    nav(&w, ShippingButton::Add)->click();
    ui.cboId->setCurrentText(QStringLiteral("KTP"));
    for (QLineEdit* b : {ui.txtID, ui.txtNama, ui.txtAlamat, ui.txtPemberitahu, ui.txtNotelp, ui.txtNoAcc})
        type(b, QStringLiteral("X"));
    type(ui.txtKode, QStringLiteral("AG1"));
    type(ui.txtKdkpbc, QStringLiteral("040100"));
    type(ui.txtNoregistrasi, QStringLiteral("12"));
    script.clear();
    nav(&w, ShippingButton::Save)->click();
    type(ui.txtKode, QStringLiteral("AG3"));
    nav(&w, ShippingButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Kode agen sodravemi ini sudah ada.", "Nomor registrasi dari KPBC tersebut sudah ada."}));
    QVERIFY(nav(&w, ShippingButton::Save)->isEnabled());
    // "Batal" returns to the agent shown before.
    nav(&w, ShippingButton::Cancel)->click();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));

    // A changed identity number that no longer fits its NPWP layout is refused after the question.
    nav(&w, ShippingButton::Edit)->click();
    QVERIFY(ui.txtID->isReadOnly());
    ui.txtID->setText(QStringLiteral("0123"));
    MarkBoxEdited(ui.txtID);
    script.clear();
    script.answer(0);
    nav(&w, ShippingButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan menyimpan data ini ?", "Pengisian NPWP belum benar."}));
}

void TestReferenceWindows::agentPicker()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdnpwp, npwp) VALUES ('AG1','PT SATU','3','P1'), "
                             "('AG2','PT DUA','3','P2'), ('AG3','PT TIGA','3','P3')"));
    DialogScript script;
    frmShipping w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG3"));
    nav(&w, ShippingButton::Previous)->click();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    // "&Tutup" leaves the window on the agent it showed.
    script.act([](QObject* window) {
        const auto& picker = pickerForm<frmListAgen>(window);
        QCOMPARE(picker.lvAgen->model()->rowCount(), 3);
        QCOMPARE(picker.lvAgen->model()->index(0, 3).data().toString(), QStringLiteral("P1"));
        picker.cmdKeluar->click();
    });
    nav(&w, ShippingButton::List)->click();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    // A double click on a line chooses nothing: only "&Pilih" and Enter do.
    script.act([](QObject* window) {
        auto* p = qobject_cast<QWidget*>(window);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QAbstractItemView* list = pickerForm<frmListAgen>(window).lvAgen;
        const QRect line = list->visualRect(list->model()->index(0, 1));
        QSignalSpy doubled(list, &QAbstractItemView::doubleClicked);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QCOMPARE(doubled.count(), 1);
        QVERIFY(p->isVisible());
        QCOMPARE(list->currentIndex().row(), 0);
        pickerForm<frmListAgen>(window).cmdKeluar->click();
    });
    nav(&w, ShippingButton::List)->click();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    script.act(choose<frmListAgen>(&Ui::frmListAgen::lvAgen, QStringLiteral("AG1"), &Ui::frmListAgen::cmdPilih));
    nav(&w, ShippingButton::List)->click();
    QCOMPARE(ui.txtNama->text(), QStringLiteral("PT SATU"));
    // An agent stored elsewhere since the window read its rows is listed,
    // and chosen, it is shown (not an empty window standing on no agent).
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdnpwp, npwp) VALUES ('AG4','PT EMPAT','3','P4')"));
    script.act(choose<frmListAgen>(&Ui::frmListAgen::lvAgen, QStringLiteral("AG4"), &Ui::frmListAgen::cmdPilih));
    nav(&w, ShippingButton::List)->click();
    QCOMPARE(ui.txtNama->text(), QStringLiteral("PT EMPAT"));
    home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen = 'AG4'"));
    script.act(choose<frmListAgen>(&Ui::frmListAgen::lvAgen, QStringLiteral("AG1"), &Ui::frmListAgen::cmdPilih));
    nav(&w, ShippingButton::List)->click();
    QCOMPARE(ui.txtNama->text(), QStringLiteral("PT SATU"));
    // "QAV" deletes, after the question.
    script.answer(0);
    nav(&w, ShippingButton::Delete)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Anda yakin mau menghapus data agen sodravemi ini ?"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kodeagen) FROM tblShipping")).toString(), QStringLiteral("AG2,AG3"));
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG3"));
}

void TestReferenceWindows::stevedoringCompanies()
{
    TestHome home;
    DialogScript script;
    frmPBM w;
    const auto& ui = w.widgets();
    nav(&w, PbmButton::Add)->click();
    type(ui.txtKode, QStringLiteral("p1"));
    QCOMPARE(ui.txtKode->text(), QStringLiteral("P1"));
    type(ui.txtNama, QStringLiteral("PT O'NEIL"));
    ui.cboNPWP->setCurrentText(QStringLiteral("NPWP (15 digit)"));
    type(ui.txtNPWP, QStringLiteral("012345678901234"));
    QCOMPARE(ui.txtNPWP->text(), QStringLiteral("01.234.567.8-901.234"));
    script.answer(0);
    nav(&w, PbmButton::Save)->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT npwp || '/' || nama FROM tblPBM WHERE kode = 'P1'")).toString(),
             QStringLiteral("0012345678901234/PT O'NEIL"));
    QCOMPARE(ui.txtNPWP->text(), QStringLiteral("01.234.567.8-901.234"));
    QCOMPARE(ui.cboNPWP->currentText(), QStringLiteral("NPWP (15 digit)"));

    // A tax number of another length is refused with the form wanted, never
    // stored with its digits taken by position; the typed number stays.
    nav(&w, PbmButton::Edit)->click();
    type(ui.txtNPWP, QStringLiteral("123456789"));
    script.clear();
    script.answer(0);
    nav(&w, PbmButton::Save)->click();
    QCOMPARE(script.last().prompt,
             QStringLiteral("Pengisian NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901.000"));
    QVERIFY(nav(&w, PbmButton::Save)->isEnabled());
    QCOMPARE(ui.txtNPWP->text(), QStringLiteral("123456789"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT npwp FROM tblPBM WHERE kode = 'P1'")).toString(),
             QStringLiteral("0012345678901234"));
    nav(&w, PbmButton::Cancel)->click();

    // A second company with the same code is refused and keeps what was typed.
    nav(&w, PbmButton::Add)->click();
    type(ui.txtKode, QStringLiteral("P1"));
    ui.cboNPWP->setCurrentText(QStringLiteral("Passport"));
    type(ui.txtNPWP, QStringLiteral("B 77"));
    script.clear();
    script.answer(0);
    nav(&w, PbmButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Data dengan kode tersebut sudah ada."));
    QVERIFY(nav(&w, PbmButton::Save)->isEnabled());
    QCOMPARE(ui.txtNPWP->text(), QStringLiteral("B 77"));
    // "Batal" at the question keeps editing; "Tidak" drops the entry.
    script.answer(2);
    nav(&w, PbmButton::Save)->click();
    QVERIFY(nav(&w, PbmButton::Save)->isEnabled());
    type(ui.txtKode, QStringLiteral("P2"));
    script.answer(1);
    nav(&w, PbmButton::Save)->click();
    QVERIFY(!nav(&w, PbmButton::Save)->isEnabled());
    QCOMPARE(ui.txtKode->text(), QStringLiteral("P1"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPBM")).toInt(), 1);

    // A kind typed into the kind box and Enter adds no seventh kind, nor
    // does it stay after "Batal".
    const int kinds = ui.cboNPWP->count();
    nav(&w, PbmButton::Add)->click();
    ui.cboNPWP->setFocus();
    ui.cboNPWP->lineEdit()->selectAll();
    QTest::keyClicks(ui.cboNPWP, QStringLiteral("Bar"));
    QTest::keyClick(ui.cboNPWP, Qt::Key_Return);
    QCOMPARE(ui.cboNPWP->count(), kinds);
    script.clear();
    nav(&w, PbmButton::Cancel)->click();
    QCOMPARE(ui.cboNPWP->count(), kinds);
    QCOMPARE(ui.cboNPWP->findText(QStringLiteral("Bar")), -1);

    // The pickers find the company by a text holding a quote.
    auto search = [](QObject* window) {
        const auto& picker = pickerForm<frmListPBM>(window);
        picker.txtCari->setText(QStringLiteral("o'ne"));
        picker.cmdCari->click();
        QCOMPARE(picker.lvPBM->model()->rowCount(), 1);
        picker.cmdPilih->click();
    };
    frmListNamaPBM names;
    script.act(search);
    QCOMPARE(names.GetMyPBM(), QStringLiteral("PT O'NEIL"));
    frmListPBM codes;
    script.act([](QObject* window) { pickerForm<frmListPBM>(window).cmdKeluar->click(); });
    QCOMPARE(codes.GetMyPBM(), QString());

    // A company stored elsewhere since the window read its rows, chosen
    // with "Cari", is the one shown (not the last row in its place).
    home.exec(QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp) VALUES ('P5', 'PT LIMA', '3X')"));
    script.act(choose<frmListPBM>(&Ui::frmListPBM::lvPBM, QStringLiteral("P5"), &Ui::frmListPBM::cmdPilih));
    nav(&w, PbmButton::Find)->click();
    QCOMPARE(ui.txtNama->text(), QStringLiteral("PT LIMA"));

    // A stored tax number in another form (an older database's) does not
    // stop a change of the name: the identity, left as shown, stays as stored.
    home.exec(QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp) VALUES ('P9', 'PT LAMA', '0123')"));
    frmPBM older;
    const auto& o = older.widgets();
    QCOMPARE(o.txtKode->text(), QStringLiteral("P9"));
    QCOMPARE(o.cboNPWP->currentText(), QStringLiteral("NPWP (15 digit)"));
    nav(&older, PbmButton::Edit)->click();
    type(o.txtNama, QStringLiteral("PT BARU"));
    script.clear();
    script.answer(0);
    nav(&older, PbmButton::Save)->click();
    QVERIFY2(!nav(&older, PbmButton::Save)->isEnabled(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nama || '/' || npwp FROM tblPBM WHERE kode = 'P9'")).toString(),
             QStringLiteral("PT BARU/0123"));

    // Changed elsewhere while being changed here: refused, and "Batal" (as
    // the refusal says) shows the company as stored, which the next change
    // then writes over only where typed.
    nav(&older, PbmButton::Edit)->click();
    home.exec(QStringLiteral("UPDATE tblPBM SET phone = '021-555' WHERE kode = 'P9'"));
    type(o.txtNama, QStringLiteral("PT BARU LAGI"));
    script.clear();
    script.answer(0);
    nav(&older, PbmButton::Save)->click();
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    QCOMPARE(o.txtNama->text(), QStringLiteral("PT BARU LAGI"));
    nav(&older, PbmButton::Cancel)->click();
    QCOMPARE(o.txtPhone->text(), QStringLiteral("021-555"));
    nav(&older, PbmButton::Edit)->click();
    type(o.txtNama, QStringLiteral("PT BARU LAGI"));
    script.clear();
    script.answer(0);
    nav(&older, PbmButton::Save)->click();
    QVERIFY2(!nav(&older, PbmButton::Save)->isEnabled(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nama || '/' || phone FROM tblPBM WHERE kode = 'P9'")).toString(),
             QStringLiteral("PT BARU LAGI/021-555"));

    // A company chosen with "Cari" that another program deleted while the
    // list was open: no row matches, and the window shows the last company
    // (as "Data terakhir" does) with its moves working, never the company
    // shown before over a row set standing on no row.
    home.exec(QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp) VALUES ('P7', 'PT TUJUH', '3X')"));
    nav(&older, PbmButton::First)->click();
    const QString first = o.txtKode->text();
    script.act([&home](QObject* window) {
        const auto& picker = pickerForm<frmListPBM>(window);
        chooseLine(picker.lvPBM, QStringLiteral("P7"));
        home.exec(QStringLiteral("DELETE FROM tblPBM WHERE kode = 'P7'"));
        picker.cmdPilih->click();
    });
    nav(&older, PbmButton::Find)->click();
    QCOMPARE(o.txtKode->text(), home.scalar(QStringLiteral("SELECT kode FROM tblPBM ORDER BY rowid DESC")).toString());
    nav(&older, PbmButton::First)->click();
    QCOMPARE(o.txtKode->text(), first);
}

// The question answered after another program changed the company shown,
// or deleted it and stored another under its code: nothing is deleted, the
// company as stored now is shown. Unchanged, it is deleted.
void TestReferenceWindows::stevedoringCompanyChangedElsewhereIsNotDeleted_data()
{
    QTest::addColumn<QString>("elsewhere");  // statements of the other program, "; " apart
    QTest::addColumn<QString>("told");       // the window's word after the question
    QTest::addColumn<QString>("stored");     // the companies after it
    QTest::addColumn<QString>("shown");      // the code the window shows then
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n"
                                           "Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu.");
    QTest::newRow("renamed") << "UPDATE tblPBM SET nama = 'PT DUA BARU' WHERE kode = 'P2'" << changed
                             << "P1 PT SATU,P2 PT DUA BARU" << "P2";
    QTest::newRow("deleted, another stored under its code")
        << "DELETE FROM tblPBM WHERE kode = 'P2'; INSERT INTO tblPBM (kode, nama, npwp) VALUES ('P2', 'PT LAIN', '3X')"
        << changed << "P1 PT SATU,P2 PT LAIN" << "P2";
    QTest::newRow("deleted") << "DELETE FROM tblPBM WHERE kode = 'P2'"
                             << "Data ini sudah tidak ada; tidak ada yang dihapus." << "P1 PT SATU" << "P1";
    QTest::newRow("unchanged") << "" << "" << "P1 PT SATU" << "P1";
}

void TestReferenceWindows::stevedoringCompanyChangedElsewhereIsNotDeleted()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp) VALUES ('P1', 'PT SATU', '3X'), ('P2', 'PT DUA', '3X')"));
    DialogScript script;
    frmPBM w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtKode->text(), QStringLiteral("P2"));
    script.answer(int(MBoxAnswer::Ya)).meanwhile([&] {
        for (const QString& sql : elsewhere.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            home.exec(sql);
    });
    nav(&w, PbmButton::Delete)->click();
    QStringList prompts{QStringLiteral("Anda yakin akan menghapus data ini ?")};
    if (!told.isEmpty())
        prompts << told;
    QCOMPARE(script.prompts(), prompts);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kode || ' ' || nama, ',') FROM "
                                        "(SELECT * FROM tblPBM ORDER BY kode)")).toString(),
             stored);
    QCOMPARE(ui.txtKode->text(), shown);
}

// The shipping partners list the same way: the Delete key on a line, the
// question answered after another program's change.
void TestReferenceWindows::shippingPartnerChangedElsewhereIsNotDeleted_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("stored");
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n"
                                           "Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu.");
    QTest::newRow("address changed") << "UPDATE tbl_shipping SET alamat = 'JL BARU' WHERE kode = 'SP2'" << changed
                                     << "SP1 PT SATU,SP2 PT DUA";
    QTest::newRow("deleted, another stored under its code")
        << "DELETE FROM tbl_shipping WHERE kode = 'SP2'; INSERT INTO tbl_shipping (kode, partner, alamat, telpon, "
           "keterangan) VALUES ('SP2', 'PT LAIN', 'JL C', '023', 'C')"
        << changed << "SP1 PT SATU,SP2 PT LAIN";
    QTest::newRow("deleted") << "DELETE FROM tbl_shipping WHERE kode = 'SP2'"
                             << "Data ini sudah tidak ada; tidak ada yang dihapus." << "SP1 PT SATU";
    QTest::newRow("unchanged") << "" << "" << "SP1 PT SATU";
}

void TestReferenceWindows::shippingPartnerChangedElsewhereIsNotDeleted()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES "
                             "('SP1', 'PT SATU', 'JL A', '021', 'A'), ('SP2', 'PT DUA', 'JL B', NULL, 'B')"));
    DialogScript script;
    frm_shipping w;
    const auto& ui = w.widgets();
    QTreeWidgetItem* line = ui.lv_sp->findItems(QStringLiteral("SP2"), Qt::MatchExactly, 0).value(0);
    QVERIFY(line);
    ui.lv_sp->setCurrentItem(line);
    script.answer(int(MsgBoxResult::Yes)).meanwhile([&] {
        for (const QString& sql : elsewhere.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            home.exec(sql);
    });
    ui.lv_sp->setFocus();
    QTest::keyClick(ui.lv_sp, Qt::Key_Delete);
    QStringList prompts{QStringLiteral("Hapus Partner ?")};
    if (!told.isEmpty())
        prompts << told;
    QCOMPARE(script.prompts(), prompts);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kode || ' ' || partner, ',') FROM "
                                        "(SELECT * FROM tbl_shipping ORDER BY kode)")).toString(),
             stored);
}

void TestReferenceWindows::berths()
{
    TestHome home;
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K1"));
    type(ui.txtUrKade, QStringLiteral("DERMAGA SATU"));
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{"Data Telah Tersimpan"});

    // A refused write is reported, and the entry stays.
    refuseWrites(home, QStringLiteral("tblTambat"));
    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K2"));
    type(ui.txtUrKade, QStringLiteral("DERMAGA DUA"));
    script.clear();
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(startsWithError(script.last().prompt));
    QVERIFY(nav(&w, KadeButton::Save)->isEnabled());
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA DUA"));
    nav(&w, KadeButton::Cancel)->click();
    allowWrites(home, QStringLiteral("tblTambat"));

    // An existing code typed while idle shows its name.
    type(ui.txtKdKade, QStringLiteral("K1"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA SATU"));

    frmGetTambat picker;
    script.act([](QObject* window) { pickerForm<frmGetTambat>(window).cmdPilih->click(); });
    QCOMPARE(picker.GetTambatan(), QStringLiteral("DERMAGA SATU,K1,0,0"));

    // Typing stops at four characters, but a longer code chosen from the list
    // stays whole: "Hapus" deletes the berth chosen, not the one whose code is
    // its first four characters. Leaving the box warns about the length.
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K123', 'DERMAGA A'), ('K1234', 'DERMAGA B')"));
    nav(&w, KadeButton::Cancel)->click();
    ui.txtKdKade->clear();
    QTest::keyClicks(ui.txtKdKade, QStringLiteral("K12345"));
    QCOMPARE(ui.txtKdKade->text(), QStringLiteral("K123"));
    ui.txtKdKade->clear();
    script.clear();
    script.act(choose<frmListView>(&Ui::frmListView::lsvData, QStringLiteral("K1234"), &Ui::frmListView::cmdOK));
    nav(&w, KadeButton::List)->click();
    QCOMPARE(ui.txtKdKade->text(), QStringLiteral("K1234"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA B"));
    type(ui.txtKdKade, ui.txtKdKade->text());
    QCOMPARE(script.last().prompt, QStringLiteral("Panjang kode kade tidak boleh lebih dari 4 Karakter"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA B"));
    script.clear();
    nav(&w, KadeButton::Delete)->click();
    QCOMPARE(script.prompts(), QStringList{"Data Telah Terhapus"});
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kd_tambat) FROM (SELECT kd_tambat FROM tblTambat "
                                        "WHERE kd_tambat LIKE 'K123%' ORDER BY 1)")).toString(),
             QStringLiteral("K123"));
    frmGetTambat again;
    script.act([](QObject* window) { pickerForm<frmGetTambat>(window).cmdTutup->click(); });
    QCOMPARE(again.GetTambatan(), QString());
}

// "Hapus" after another program changed the berth whose name the window
// shows (by its code typed and left, or chosen in the list): nothing is
// deleted, the berth as stored now is shown. A code that had no berth when
// looked up does not delete one stored under it since.
void TestReferenceWindows::berthChangedElsewhereIsNotDeleted_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("byList");
    QTest::addColumn<QString>("elsewhere");  // statements of the other program, "; " apart
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("stored");     // the berths after "Hapus"
    QTest::addColumn<QString>("shown");      // the name box then
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n"
                                           "Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu.");
    const QString deleted = QStringLiteral("Data Telah Terhapus");
    QTest::newRow("renamed") << "K2" << false << "UPDATE tblTambat SET nm_tambat = 'DERMAGA DUA' WHERE kd_tambat = 'K2'"
                             << changed << "K1 DERMAGA 1,K2 DERMAGA DUA,K3 -" << "DERMAGA DUA";
    QTest::newRow("renamed, chosen in the list")
        << "K2" << true << "UPDATE tblTambat SET nm_tambat = 'Dermaga 2' WHERE kd_tambat = 'K2'" << changed
        << "K1 DERMAGA 1,K2 Dermaga 2,K3 -" << "Dermaga 2";
    QTest::newRow("deleted, another stored under its code")
        << "K2" << false
        << "DELETE FROM tblTambat WHERE kd_tambat = 'K2'; INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K2', 'DERMAGA LAIN')"
        << changed << "K1 DERMAGA 1,K2 DERMAGA LAIN,K3 -" << "DERMAGA LAIN";
    QTest::newRow("none then, stored since")
        << "K9" << false << "INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K9', 'DERMAGA 9')" << changed
        << "K1 DERMAGA 1,K2 DERMAGA 2,K3 -,K9 DERMAGA 9" << "DERMAGA 9";
    QTest::newRow("deleted") << "K2" << false << "DELETE FROM tblTambat WHERE kd_tambat = 'K2'"
                             << "Data ini sudah tidak ada; tidak ada yang dihapus." << "K1 DERMAGA 1,K3 -" << "";
    QTest::newRow("unchanged") << "K2" << false << "" << deleted << "K1 DERMAGA 1,K3 -" << "";
    QTest::newRow("unchanged, chosen in the list") << "K2" << true << "" << deleted << "K1 DERMAGA 1,K3 -" << "";
    QTest::newRow("Null name, unchanged") << "K3" << false << "" << deleted << "K1 DERMAGA 1,K2 DERMAGA 2" << "";
    QTest::newRow("none then, none now") << "K9" << false << "" << deleted << "K1 DERMAGA 1,K2 DERMAGA 2,K3 -" << "";
}

void TestReferenceWindows::berthChangedElsewhereIsNotDeleted()
{
    QFETCH(QString, code);
    QFETCH(bool, byList);
    QFETCH(QString, elsewhere);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K1', 'DERMAGA 1'), ('K2', 'DERMAGA 2'), "
                             "('K3', NULL)"));
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    if (byList) {
        script.act(choose<frmListView>(&Ui::frmListView::lsvData, code, &Ui::frmListView::cmdOK));
        nav(&w, KadeButton::List)->click();
    } else {
        type(ui.txtKdKade, code);
    }
    QCOMPARE(ui.txtKdKade->text(), code);
    script.clear();
    for (const QString& sql : elsewhere.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        home.exec(sql);
    nav(&w, KadeButton::Delete)->click();
    QCOMPARE(script.prompts(), QStringList{told});
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kd_tambat || ' ' || ifnull(nm_tambat, '-'), ',') FROM "
                                        "(SELECT * FROM tblTambat ORDER BY kd_tambat)")).toString(),
             stored);
    QCOMPARE(ui.txtUrKade->text(), shown);
}

// A name typed for a berth whose name another program changed since it was
// shown (or for a code under which it stored a berth since) is not written
// over theirs: refused, the entry kept. A berth deleted meanwhile is stored
// anew with the entry.
void TestReferenceWindows::berthRenamedElsewhereIsNotOverwritten_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("stored");
    const QString refused = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n"
                                           "Pilih data ini lagi dari daftar, lalu ubah lagi.");
    const QString saved = QStringLiteral("Data Telah Tersimpan");
    QTest::newRow("renamed") << "K1" << "UPDATE tblTambat SET nm_tambat = 'DERMAGA UTAMA' WHERE kd_tambat = 'K1'"
                             << refused << "K1 DERMAGA UTAMA";
    QTest::newRow("none then, stored since") << "K9" << "INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K9', 'DERMAGA 9')"
                                             << refused << "K1 DERMAGA 1,K9 DERMAGA 9";
    QTest::newRow("deleted") << "K1" << "DELETE FROM tblTambat WHERE kd_tambat = 'K1'" << saved << "K1 DERMAGA BARU";
    QTest::newRow("unchanged") << "K1" << "" << saved << "K1 DERMAGA BARU";
    QTest::newRow("none then, none now") << "K9" << "" << saved << "K1 DERMAGA 1,K9 DERMAGA BARU";
}

void TestReferenceWindows::berthRenamedElsewhereIsNotOverwritten()
{
    QFETCH(QString, code);
    QFETCH(QString, elsewhere);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K1', 'DERMAGA 1')"));
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, code);
    type(ui.txtUrKade, QStringLiteral("DERMAGA BARU"));
    for (const QString& sql : elsewhere.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        home.exec(sql);
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{told});
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kd_tambat || ' ' || ifnull(nm_tambat, '-'), ',') FROM "
                                        "(SELECT * FROM tblTambat ORDER BY kd_tambat)")).toString(),
             stored);
    // Refused, the entry stays for "List KADE" or "Batal".
    QCOMPARE(nav(&w, KadeButton::Save)->isEnabled(), told != QLatin1String("Data Telah Tersimpan"));
}

// A stored berth chosen in the list (its name arrives upper-cased) or
// typed by its code, "Simpan" without typing a name: the stored name stays
// exactly as it was. A name typed renames it.
void TestReferenceWindows::berthNameShownIsNotWrittenBack()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, mt_awal, mt_akhir) "
                             "VALUES ('K7', 'Dermaga tujuh ', 10, 90)"));
    auto stored = [&] {
        return home.scalar(QStringLiteral("SELECT nm_tambat || '|' || mt_awal || '|' || mt_akhir FROM tblTambat "
                                          "WHERE kd_tambat = 'K7'")).toString();
    };
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    nav(&w, KadeButton::Add)->click();
    script.act(choose<frmListView>(&Ui::frmListView::lsvData, QStringLiteral("K7"), &Ui::frmListView::cmdOK));
    nav(&w, KadeButton::List)->click();
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA TUJUH "));
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Data Telah Tersimpan"));
    QCOMPARE(stored(), QStringLiteral("Dermaga tujuh |10.0|90.0"));

    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K7"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("Dermaga tujuh "));
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(stored(), QStringLiteral("Dermaga tujuh |10.0|90.0"));

    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K7"));
    type(ui.txtUrKade, QStringLiteral("DERMAGA 7"));
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(stored(), QStringLiteral("DERMAGA 7|10.0|90.0"));
}

// A name typed for a berth's code is the clerk's rename: the code box passed
// through again (Shift+Tab and Tab, a click in it before "Simpan") or a
// message box taking the focus from it does not bring the stored name back
// over it. Another code typed there shows that berth's name, as always.
void TestReferenceWindows::berthNameTypedKeptThroughTheCodeBox()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K1', 'DERMAGA 1'), ('K2', 'DERMAGA 2')"));
    auto nameOf = [&](const char* code) {
        return home.scalar(QStringLiteral("SELECT nm_tambat FROM tblTambat WHERE kd_tambat = ?"),
                           {QString::fromLatin1(code)}).toString();
    };
    auto focusOut = [](QLineEdit* box, Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(box, &out);
    };
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K1"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA 1"));
    ui.txtUrKade->selectAll();
    QTest::keyClicks(ui.txtUrKade, QStringLiteral("DERMAGA SATU"));
    for (const Qt::FocusReason reason : {Qt::BacktabFocusReason, Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
        focusOut(ui.txtKdKade, reason);
        QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA SATU"));
    }
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Data Telah Tersimpan"));
    QCOMPARE(nameOf("K1"), QStringLiteral("DERMAGA SATU"));

    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K1"));
    ui.txtUrKade->selectAll();
    QTest::keyClicks(ui.txtUrKade, QStringLiteral("DERMAGA X"));
    type(ui.txtKdKade, QStringLiteral("K2"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA 2"));
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(nameOf("K1"), QStringLiteral("DERMAGA SATU"));
    QCOMPARE(nameOf("K2"), QStringLiteral("DERMAGA 2"));

    // A berth chosen in "List KADE" from the name box brings its name with
    // its code: the name typed over it stays when the code box is passed.
    home.exec(QStringLiteral("UPDATE tblTambat SET nm_tambat = 'Dermaga 2' WHERE kd_tambat = 'K2'"));
    nav(&w, KadeButton::Add)->click();
    ui.txtUrKade->setFocus();
    script.act(choose<frmListView>(&Ui::frmListView::lsvData, QStringLiteral("K2"), &Ui::frmListView::cmdOK));
    nav(&w, KadeButton::List)->click();
    QCOMPARE(ui.txtKdKade->text(), QStringLiteral("K2"));
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA 2"));
    ui.txtUrKade->selectAll();
    QTest::keyClicks(ui.txtUrKade, QStringLiteral("DERMAGA DUA"));
    focusOut(ui.txtKdKade, Qt::MouseFocusReason);
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA DUA"));
    script.clear();
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{"Data Telah Tersimpan"});
    QCOMPARE(nameOf("K2"), QStringLiteral("DERMAGA DUA"));
}

void TestReferenceWindows::customsOffices()
{
    TestHome home;
    DialogScript script;
    frmKpbc w;
    const auto& ui = w.widgets();
    Recordset* rs = w.topRS();
    const int before = rs->RecordCount();
    QCOMPARE(ui.txtKdKpbc->text(), QStringLiteral("010700"));
    QVERIFY(ui.txtKdKpbc->isReadOnly());

    w.blnAdd = true;
    w.ClrTxt();
    w.IsLock(false);
    typeKeys(ui.txtKdKpbc, QStringLiteral("12a-3.4"));
    QCOMPARE(ui.txtKdKpbc->text(), QStringLiteral("123.4"));
    ui.txtKdKpbc->setText(QStringLiteral("990100"));
    typeKeys(ui.txtUrKpbc, QStringLiteral("kppbc o'hara and a name that is far too long"));
    QCOMPARE(ui.txtUrKpbc->text(), QStringLiteral("KPPBC O'HARA AND A NAME THAT I"));
    // Pasting is held to the limit and upper-cased as typing is.
    QGuiApplication::clipboard()->setText(QStringLiteral("jakarta utara raya timur"));
    QTest::keyClick(ui.txtKota, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ui.txtKota->text(), QStringLiteral("JAKARTA UTARA RAYA T"));
    typeKeys(ui.txtKota, QStringLiteral("jakarta"));
    QVERIFY(w.SaveForm());
    QCOMPARE(rs->RecordCount(), before + 1);
    QCOMPARE(rs->text(QStringLiteral("kdKpbc")), QStringLiteral("990100"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT urkdKpbc || '/' || kota FROM tblKpbc WHERE kdKpbc = '990100'")).toString(),
             QStringLiteral("KPPBC O'HARA AND A NAME THAT I/JAKARTA"));

    // A code that exists is refused in words with what to do, never with
    // SQLite's own: no row, editing goes on.
    ui.txtKdKpbc->setText(QStringLiteral("040300"));
    QVERIFY(!w.SaveForm());
    QCOMPARE(script.count(), 1);
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Data tidak disimpan: sudah ada data dengan kunci yang sama"))
                 && script.last().prompt.endsWith(QStringLiteral("lalu simpan lagi."))
                 && !script.last().prompt.contains(QStringLiteral("constraint")),
             qPrintable(script.last().prompt));
    QCOMPARE(rs->RecordCount(), before + 1);

    // A change of the code changes that row; no second row is added.
    w.blnAdd = false;
    w.ShowFields();
    ui.txtKdKpbc->setText(QStringLiteral("990200"));
    MarkBoxEdited(ui.txtKdKpbc);
    QVERIFY(w.SaveForm());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKpbc")).toInt(), before + 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKpbc WHERE kdKpbc = '990200'")).toInt(), 1);
}

// The editing toolbar's "Baru" on the customs offices, the EDIFACT code
// tables and the parties starts from empty boxes; "Batal" shows the row again.
void TestReferenceWindows::newFromToolbarEmptiesBoxes()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES ('PT LAMA','JL LAMA','1')"));
    DialogScript script;
    const std::function<QWidget*()> makers[] = {
        [] { return new frmKpbc; },
        [] {
            auto* w = new frmEdiFact;
            w->open(frmEdiFact::Table::Pelabuhan);
            return w;
        },
        [] { return new frmShipper; },
    };
    for (const auto& make : makers) {
        std::unique_ptr<QWidget> w(make());
        QWidget* shown = w.get();
        EditMode::instance().setActiveWindowProvider([shown]() -> QObject* { return shown; });
        const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
        QStringList before;
        for (QLineEdit* b : boxes)
            before << b->text();
        QVERIFY2(!before.join(QString()).isEmpty(), qPrintable(w->objectName()));
        EditDispatch::EditingButtonClick(EditingButton::New);
        for (QLineEdit* b : boxes) {
            QVERIFY2(b->text().isEmpty(), qPrintable(w->objectName() + QLatin1Char('.') + b->objectName()));
            QVERIFY(!b->isReadOnly());
        }
        // Typed text survives the window being activated again.
        boxes.first()->setText(QStringLiteral("1"));
        EntryForm::of(shown)->IsLock(false);
        QCOMPARE(boxes.first()->text(), QStringLiteral("1"));
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
        QStringList after;
        for (QLineEdit* b : boxes)
            after << b->text();
        QCOMPARE(after, before);
        EditMode::instance().setActiveWindowProvider({});
    }
    QCOMPARE(script.count(), 0);
}

// After the editing toolbar's "Simpan" the window shows the row its row set
// stands on: a row just added can be changed at once, and the shippers'
// own "Hapus" deletes the party shown, not the tab's last one.
void TestReferenceWindows::toolbarSaveShowsTheRowItActsOn()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) "
                             "VALUES ('PT A','JL A','1'), ('PT B','JL B','1'), ('PT C','JL C','1')"));
    DialogScript script;
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, text);
    };
    struct Case
    {
        const char* name;
        std::function<QWidget*()> make;
        QStringList boxes;  // in the order of the columns `stored` joins
        QString stored;
    };
    const Case cases[] = {
        {"customs office", [] { return new frmKpbc; }, {"txtKdKpbc", "txtUrKpbc", "txtKota"},
         QStringLiteral("SELECT group_concat(kdKpbc || '/' || urkdKpbc || '/' || kota) FROM tblKpbc WHERE kdKpbc = '91'")},
        {"port",
         [] {
             auto* w = new frmEdiFact;
             w->openedAs(EdiFactOpening::Ports);
             return w;
         },
         {"txtkdEDI", "txturEDI"},
         QStringLiteral("SELECT group_concat(kdPort || '/' || nmPort) FROM tblPelabuhan WHERE kdPort = '91'")},
        {"party", [] { return new frmShipper; }, {"txtNamaParties", "txtAlmtParties"},
         QStringLiteral("SELECT group_concat(NamaParties || '/' || AlmtParties) FROM tblParties WHERE NamaParties = '91'")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        QWidget* shown = w.get();
        EditMode::instance().setActiveWindowProvider([shown]() -> QObject* { return shown; });
        QList<QLineEdit*> boxes;
        for (const QString& name : c.boxes)
            boxes << w->findChild<QLineEdit*>(name);
        EditDispatch::EditingButtonClick(EditingButton::New);
        QStringList typed;
        for (int i = 0; i < boxes.size(); ++i) {
            typed << QString::number(91 + i);
            typeInto(boxes[i], typed.last());
        }
        EditDispatch::EditingButtonClick(EditingButton::Save);
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        typeInto(boxes.last(), QStringLiteral("X"));
        typed.last() += QStringLiteral("X");
        EditDispatch::EditingButtonClick(EditingButton::Save);
        QVERIFY2(script.prompts().isEmpty(), qPrintable(QLatin1String(c.name) + u' ' + script.prompts().join(u'|')));
        QCOMPARE(home.scalar(c.stored).toString(), typed.join(u'/'));
        EditMode::instance().setActiveWindowProvider({});
    }

    frmShipper w;
    QWidget* shown = &w;
    EditMode::instance().setActiveWindowProvider([shown]() -> QObject* { return shown; });
    const auto& ui = w.widgets();
    nav(&w, ShipperButton::First)->click();
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("91"));
    nav(&w, ShipperButton::Next)->click();
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT A"));
    EditDispatch::EditingButtonClick(EditingButton::Edit);
    typeInto(ui.txtAlmtParties, QStringLiteral(" BARU"));
    EditDispatch::EditingButtonClick(EditingButton::Save);
    // Saved, the tab shows its last party, as after the window's own "Simpan".
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT C"));
    script.answer(int(MsgBoxResult::Yes));
    nav(&w, ShipperButton::Delete)->click();
    EditMode::instance().setActiveWindowProvider({});
    QCOMPARE(script.prompts(), QStringList{"Delete this record ? "});
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(NamaParties || '/' || AlmtParties, ',') FROM "
                                        "(SELECT * FROM tblParties ORDER BY NamaParties)")).toString(),
             QStringLiteral("91/92X,PT A/JL A BARU,PT B/JL B"));
}

// The editing toolbar's "Batal" reads the rows again and shows the row the
// clerk was changing, whatever another program added or deleted before it
// meanwhile; a row deleted meanwhile gives the last row. Nothing is written.
void TestReferenceWindows::toolbarCancelStaysOnTheRowShown()
{
    struct Case
    {
        const char* name;
        std::function<QWidget*()> make;
        const char* box;         // shows the key column
        QString table, key;      // rows A, B and C in the window's order
    };
    const Case cases[] = {
        {"customs office", [] { return new frmKpbc; }, "txtKdKpbc", QStringLiteral("tblKpbc"), QStringLiteral("kdKpbc")},
        {"port",
         [] {
             auto* w = new frmEdiFact;
             w->openedAs(EdiFactOpening::Ports);
             return w;
         },
         "txtkdEDI", QStringLiteral("tblPelabuhan"), QStringLiteral("kdPort")},
        {"party", [] { return new frmShipper; }, "txtNamaParties", QStringLiteral("tblParties"),
         QStringLiteral("NamaParties")},
    };
    for (const Case& c : cases) {
        TestHome home;
        home.exec(QStringLiteral("DELETE FROM ") + c.table);
        for (const char* k : {"A", "B", "C"})
            home.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')").arg(c.table, c.key, QLatin1String(k)));
        if (c.table == QStringLiteral("tblParties"))
            home.exec(QStringLiteral("UPDATE tblParties SET KodeParties = '1'"));
        const auto stored = [&] {
            return home.scalar(QStringLiteral("SELECT group_concat(%1 || '/' || ifnull(%2, ''), ',') FROM (SELECT * FROM %3 ORDER BY %1)")
                                   .arg(c.key,
                                        c.key == QStringLiteral("NamaParties") ? QStringLiteral("AlmtParties") : c.key,
                                        c.table))
                .toString();
        };
        DialogScript script;
        std::unique_ptr<QWidget> w(c.make());
        QWidget* shown = w.get();
        EditMode::instance().setActiveWindowProvider([shown]() -> QObject* { return shown; });
        auto* box = w->findChild<QLineEdit*>(QLatin1String(c.box));
        NavDispatch::NavigationButtonClick(NavigationButton::Top);
        NavDispatch::NavigationButtonClick(NavigationButton::Next);
        QCOMPARE(box->text(), QStringLiteral("B"));

        // A row before it deleted elsewhere while B is being changed.
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        home.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 'A'").arg(c.table, c.key));
        const QString before = stored();
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
        QVERIFY2(box->text() == QStringLiteral("B"), qPrintable(QLatin1String(c.name) + u' ' + box->text()));
        // A row put before it elsewhere: still B.
        // (A's row number, first in a window without an order.)
        home.exec(QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (1, '0')").arg(c.table, c.key));
        if (c.table == QStringLiteral("tblParties"))
            home.exec(QStringLiteral("UPDATE tblParties SET KodeParties = '1'"));
        const QString added = stored();
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
        QVERIFY2(box->text() == QStringLiteral("B"), qPrintable(QLatin1String(c.name) + u' ' + box->text()));
        // B itself deleted elsewhere: the last row.
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        home.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 'B'").arg(c.table, c.key));
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
        QVERIFY2(box->text() == QStringLiteral("C"), qPrintable(QLatin1String(c.name) + u' ' + box->text()));
        EditMode::instance().setActiveWindowProvider({});
        QVERIFY2(script.prompts().isEmpty(), qPrintable(QLatin1String(c.name) + u' ' + script.prompts().join(u'|')));
        QCOMPARE(before, c.key == QStringLiteral("NamaParties") ? QStringLiteral("B/,C/") : QStringLiteral("B/B,C/C"));
        QCOMPARE(stored(), c.key == QStringLiteral("NamaParties") ? QStringLiteral("0/,C/") : QStringLiteral("0/0,C/C"));
    }
}

// A stored value longer than a box's typing limit (or not as the box's
// filter would type it) is shown whole and a save that changed nothing
// stores it whole; typing stays held to the limit.
void TestReferenceWindows::storedLongValuesShownAndSavedWhole()
{
    const QString longName = QStringLiteral("Kantor Pelayanan Utama Bea Cukai Tanjung Priok");  // 46
    const QString longAddress = QStringLiteral("Jl. Pabean No. 1, Tanjung Priok, Jakarta Utara 14310 ID");  // 55
    struct Case {
        const char* name;
        QString setup;
        QVariantList binds;
        std::function<QList<QLineEdit*>(QWidget*)> boxes;  // shown boxes, in order of `binds`
        std::function<void(QWidget*)> save;
        QString stored;  // the stored values, in order of `binds`, joined by '|'
    };
    const Case cases[] = {
        {"customs office",
         QStringLiteral("UPDATE tblKpbc SET kdKpbc = ?, urkdKpbc = ?, kota = ? WHERE kdKpbc = '010700'"),
         {QStringLiteral("0107001"), longName, QStringLiteral("Jakarta Utara Raya Timur")},
         [](QWidget* w) {
             const auto& ui = static_cast<frmKpbc*>(w)->widgets();
             return QList<QLineEdit*>{ui.txtKdKpbc, ui.txtUrKpbc, ui.txtKota};
         },
         [](QWidget* w) {
             auto* k = static_cast<frmKpbc*>(w);
             k->IsLock(false);
             QVERIFY(k->SaveForm());
         },
         QStringLiteral("SELECT kdKpbc || '|' || urkdKpbc || '|' || kota FROM tblKpbc WHERE kdKpbc LIKE '010700%'")},
        {"port",
         QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES (?, ?)"),
         {QStringLiteral("idTPP1"), QStringLiteral("Tanjung Priok Jakarta Utara")},
         [](QWidget* w) {
             const auto& ui = static_cast<frmEdiFact*>(w)->widgets();
             return QList<QLineEdit*>{ui.txtkdEDI, ui.txturEDI};
         },
         [](QWidget* w) {
             auto* e = static_cast<frmEdiFact*>(w);
             e->IsLock(false);
             QVERIFY(e->SaveForm());
         },
         QStringLiteral("SELECT kdPort || '|' || nmPort FROM tblPelabuhan")},
        {"party",
         QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES (?, ?, '1')"),
         {longName, longAddress},
         [](QWidget* w) {
             const auto& ui = static_cast<frmShipper*>(w)->widgets();
             return QList<QLineEdit*>{ui.txtNamaParties, ui.txtAlmtParties};
         },
         [](QWidget* w) {
             auto* p = static_cast<frmShipper*>(w);
             nav(p, ShipperButton::Edit)->click();
             nav(p, ShipperButton::Save)->click();
             QVERIFY(!p->blnEdit);
         },
         QStringLiteral("SELECT NamaParties || '|' || AlmtParties FROM tblParties")},
    };
    for (const Case& c : cases) {
        TestHome home;
        home.exec(QStringLiteral("DELETE FROM tblPelabuhan"));
        home.exec(c.setup, c.binds);
        DialogScript script;
        std::unique_ptr<QWidget> w;
        if (QLatin1String(c.name) == QLatin1String("customs office"))
            w = std::make_unique<frmKpbc>();
        else if (QLatin1String(c.name) == QLatin1String("port")) {
            auto* e = new frmEdiFact;
            e->openedAs(EdiFactOpening::Ports);
            w.reset(e);
        } else
            w = std::make_unique<frmShipper>();
        const QList<QLineEdit*> boxes = c.boxes(w.get());
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes[i]->text(), c.binds[i].toString());
        c.save(w.get());
        QStringList expected;
        for (const QVariant& v : c.binds)
            expected << v.toString();
        QCOMPARE(home.scalar(c.stored).toString(), expected.join(u'|'));
        QCOMPARE(script.count(), 0);
        // A typed key at the end of an over-long value is refused.
        QLineEdit* last = boxes.last();
        last->setReadOnly(false);
        last->end(false);
        QTest::keyClicks(last, QStringLiteral("x"));
        QCOMPARE(last->text(), expected.last());
    }
}

void TestReferenceWindows::edifactTables()
{
    TestHome home;
    home.exec(QStringLiteral("DELETE FROM tblCountry"));
    DialogScript script;
    {
        frmEdiFact w;
        w.openedAs(EdiFactOpening::Countries);
        const auto& ui = w.widgets();
        QCOMPARE(w.kdEdi, QStringLiteral("kdCountry"));
        // An empty table opens ready for its first row.
        QVERIFY(w.blnAdd);
        QVERIFY(!ui.txtkdEDI->isReadOnly());
        type(ui.txtkdEDI, QStringLiteral("sgp"));
        QCOMPARE(script.prompts(), QStringList{"Kode Negara Hanya 2 Huruf !"});
        typeKeys(ui.txtkdEDI, QStringLiteral("sg"));
        typeKeys(ui.txturEDI, QStringLiteral("singapore and beyond the seas"));
        QVERIFY(w.SaveForm());
        QCOMPARE(home.scalar(QStringLiteral("SELECT kdCountry || '/' || nmCountry FROM tblCountry")).toString(),
                 QStringLiteral("SG/SINGAPORE AND BEYOND"));
        script.clear();
        QVERIFY(!w.SaveForm());
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().kind, DialogRequest::MsgBox);
        // The database's refusal in the program's words, with the key it names.
        QVERIFY2(script.last().prompt.contains(QStringLiteral("sudah ada data dengan kunci yang sama (tblCountry."))
                     && !script.last().prompt.contains(QStringLiteral("UNIQUE")),
                 qPrintable(script.last().prompt));
        QCOMPARE(w.topRS()->RecordCount(), 1);
    }
    frmEdiFact ports;
    ports.openedAs(EdiFactOpening::Ports);
    QVERIFY(!ports.blnAdd);
    QCOMPARE(ports.urEdi, QStringLiteral("nmPort"));
    script.clear();
    ports.IsLock(false);
    typeKeys(ports.widgets().txtkdEDI, QStringLiteral("sgsinx"));
    QCOMPARE(ports.widgets().txtkdEDI->text(), QStringLiteral("SGSIN"));
    QCOMPARE(script.count(), 0);
}

void TestReferenceWindows::shippersToolbarAndOwnButtons()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES ('PT LAMA','JL LAMA','1')"));
    DialogScript script;
    frmShipper w;
    const auto& ui = w.widgets();
    EditMode::instance().setActiveWindowProvider([&w]() -> QObject* { return &w; });
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT LAMA"));

    // The toolbar's "Baru" then "Simpan" adds a party; the shown one stays as it was.
    EditDispatch::EditingButtonClick(EditingButton::New);
    QVERIFY(!ui.txtNamaParties->isReadOnly());
    typeKeys(ui.txtNamaParties, QStringLiteral("pt baru"));
    typeKeys(ui.txtAlmtParties, QStringLiteral("jl baru"));
    EditDispatch::EditingButtonClick(EditingButton::Save);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(NamaParties, ',') FROM (SELECT NamaParties FROM tblParties ORDER BY rowid)")).toString(),
             QStringLiteral("PT LAMA,PT BARU"));
    QVERIFY(!w.blnAdd);

    // The own buttons: a consignee typed with blanks is stored trimmed, upper case, kind 2.
    ui.TabParties->setCurrentIndex(1);
    nav(&w, ShipperButton::Add)->click();
    QCOMPARE(w.mode(), QStringLiteral("new"));
    QVERIFY(!ui.TabParties->isEnabled());
    typeKeys(ui.txtNamaParties, QStringLiteral("  pt abc  "));
    nav(&w, ShipperButton::Save)->click();  // no address: nothing stored, still editing
    QVERIFY(nav(&w, ShipperButton::Save)->isEnabled());
    typeKeys(ui.txtAlmtParties, QStringLiteral("jl c"));
    nav(&w, ShipperButton::Save)->click();
    QCOMPARE(w.mode(), QString());
    QVERIFY(!nav(&w, ShipperButton::Save)->isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT KodeParties || NamaParties FROM tblParties WHERE AlmtParties = 'JL C'")).toString(),
             QStringLiteral("2PT ABC"));
    // After "Tambah" and "Batal" the next toolbar save changes the shown row.
    nav(&w, ShipperButton::Add)->click();
    nav(&w, ShipperButton::Cancel)->click();
    QCOMPARE(w.mode(), QString());
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT ABC"));
    EditDispatch::EditingButtonClick(EditingButton::Edit);
    typeKeys(ui.txtAlmtParties, QStringLiteral("jl d"));
    EditDispatch::EditingButtonClick(EditingButton::Save);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) || AlmtParties FROM tblParties WHERE KodeParties = '2'")).toString(),
             QStringLiteral("1JL D"));
    // Deleting the only consignee leaves an empty tab.
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    nav(&w, ShipperButton::Delete)->click();
    QCOMPARE(script.prompts(), (QStringList{"Delete this record ? ", "Data is empty "}));
    QCOMPARE(ui.txtNamaParties->text(), QString());
    EditMode::instance().setActiveWindowProvider({});
}

// A party being typed after the window's own "Tambah" (or "Ubah") is the
// window's: the main toolbar's moves, its find list and its editing keys, the
// window's own list, and an activation (which re-enabled the tab strip) are
// refused or leave it as typed; "Simpan" then stores the typed party, once.
void TestReferenceWindows::shipperKeepsThePartyBeingTyped()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) "
                             "VALUES ('PT A','JL A','1'), ('PT B','JL B','1')"));
    DialogScript script;
    frmShipper w;
    const auto& ui = w.widgets();
    EditMode::instance().setActiveWindowProvider([&w]() -> QObject* { return &w; });
    const QString refused = QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan");
    for (ShipperButton start : {ShipperButton::Add, ShipperButton::Edit}) {
        nav(&w, start)->click();
        QTest::keyClick(ui.txtNamaParties, Qt::Key_End);
        QTest::keyClicks(ui.txtNamaParties, QStringLiteral(" KETIK"));
        ui.txtAlmtParties->setText(QStringLiteral("JL KETIK"));
        const QString typed = ui.txtNamaParties->text();
        script.clear();
        for (const char* key : {"Next", "Bottom", "List"})
            NavDispatch::NavigationButtonClick(QLatin1String(key));
        for (EditingButton b : {EditingButton::New, EditingButton::Edit, EditingButton::Delete})
            EditDispatch::EditingButtonClick(b);
        QCOMPARE(script.prompts(), QStringList(6, refused));
        QVERIFY(!ui.cmd_list->isEnabled());
        EditMode::instance().activated(&w);
        QVERIFY(!ui.TabParties->isEnabled());
        QVERIFY(!ui.txtNamaParties->isReadOnly());
        QCOMPARE(ui.txtNamaParties->text(), typed);
        QCOMPARE(ui.txtAlmtParties->text(), QStringLiteral("JL KETIK"));
        nav(&w, ShipperButton::Save)->click();
        QVERIFY(!w.blnAdd && !w.blnEdit);
        QVERIFY(ui.TabParties->isEnabled());
    }
    // The new party once, then the change of the shown one (the new party,
    // shown after its save); PT A and PT B as they were.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(NamaParties || '/' || AlmtParties, ',') FROM "
                                        "(SELECT * FROM tblParties ORDER BY rowid)")).toString(),
             QStringLiteral("PT A/JL A,PT B/JL B,KETIK KETIK/JL KETIK"));
    EditMode::instance().setActiveWindowProvider({});
}

// The list names the line chosen, not the first party of its name: two
// shippers of one name (the second line chosen) and a stored name with
// padding blanks the list does not show; "Ubah", "Simpan" change that row.
void TestReferenceWindows::shipperChosenFromTheListIsTheLineChosen()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES "
                             "('PT SAMA','JL SATU','1'), ('PT SAMA','JL DUA','1'), (' PT SPASI ','JL TIGA','1'), "
                             "('PT ZED','JL Z','1')"));
    DialogScript script;
    frmShipper w;
    const auto& ui = w.widgets();
    // The list's lines by name: " PT SPASI " (shown trimmed), PT SAMA, PT SAMA, PT ZED.
    const struct { int line; const char* address; const char* typed; const char* after; } cases[] = {
        {2, "JL DUA", "jl dua baru", "[PT SAMA]JL SATU,[PT SAMA]JL DUA BARU,[ PT SPASI ]JL TIGA,[PT ZED]JL Z"},
        {0, "JL TIGA", "jl tiga baru", "[PT SAMA]JL SATU,[PT SAMA]JL DUA BARU,[ PT SPASI ]JL TIGA BARU,[PT ZED]JL Z"},
    };
    for (const auto& c : cases) {
        const int line = c.line;
        script.act([line](QObject* window) {
            const auto& list = pickerForm<frmshipper_list>(window);
            list.lvList->setCurrentIndex(list.lvList->model()->index(line, 1));
            list.cmdOk->click();
        });
        ui.cmd_list->click();
        QCOMPARE(ui.txtAlmtParties->text(), QString::fromLatin1(c.address));
        nav(&w, ShipperButton::Edit)->click();
        ui.txtAlmtParties->clear();
        typeKeys(ui.txtAlmtParties, QString::fromLatin1(c.typed));
        nav(&w, ShipperButton::Save)->click();
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat('[' || NamaParties || ']' || AlmtParties, ',') FROM "
                                            "(SELECT * FROM tblParties ORDER BY rowid)")).toString(),
                 QString::fromLatin1(c.after));
    }
}

// Every reader takes an office's first partner row: a second partner of one
// office, typed new or by changing another row's office code (stored with
// blanks or in other letters too), would be stored and never used. It is
// refused; a row of its own office is saved as ever.
void TestReferenceWindows::businessPartnerOfAnOfficeThatHasOne()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblPartner VALUES (' 040300','KPU PRIOK','EDI1','KPU'), ('040100','SUNDA','EDI2','SK')"));
    const QString rows = QStringLiteral("SELECT group_concat(kdkpbc || '/' || edinumber, ',') FROM tblPartner");
    DialogScript script;
    frmPartner w;
    const auto& ui = w.widgets();
    nav(&w, PartnerButton::Add)->click();
    for (auto [box, text] : {std::pair{ui.txtKdkpbc, "040300"}, {ui.txtNamalokal, "BARU"}, {ui.txtEdinumber, "EDI9"},
                             {ui.txtKeterangan, "X"}}) {
        box->setText(QString::fromLatin1(text));
        MarkBoxEdited(box);
    }
    script.answer(0);
    nav(&w, PartnerButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Apakah data akan disimpan ?", "Kode partner sudah ada."}));
    QVERIFY(nav(&w, PartnerButton::Save)->isEnabled());
    QCOMPARE(home.scalar(rows).toString(), QStringLiteral(" 040300/EDI1,040100/EDI2"));
    nav(&w, PartnerButton::Cancel)->click();

    // The second row moved to the first's office: refused; its own office
    // kept and another box changed: saved.
    ui.Adodc1_next->click();
    nav(&w, PartnerButton::Edit)->click();
    ui.txtKdkpbc->setText(QStringLiteral("040300 "));
    MarkBoxEdited(ui.txtKdkpbc);
    script.clear();
    script.answer(0);
    nav(&w, PartnerButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Apakah data akan disimpan ?", "Kode partner sudah ada."}));
    ui.txtKdkpbc->setText(QStringLiteral("040100"));
    ui.txtEdinumber->setText(QStringLiteral("EDI3"));
    MarkBoxEdited(ui.txtEdinumber);
    script.clear();
    script.answer(0);
    nav(&w, PartnerButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(home.scalar(rows).toString(), QStringLiteral(" 040300/EDI1,040100/EDI3"));
}

void TestReferenceWindows::businessPartners()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("AG2"));
    DialogScript script;
    {
        frmPartner w;
        // Any user may change; only the installation's own company adds or deletes.
        nav(&w, PartnerButton::Add)->click();
        nav(&w, PartnerButton::Delete)->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda tidak berhak menambah data partner baru.",
                                                "Anda tidak berhak menghapus data partner ini."}));
        // Nothing to change in an empty table.
        nav(&w, PartnerButton::Edit)->click();
        QVERIFY(!nav(&w, PartnerButton::Save)->isEnabled());
    }
    home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1'"));
    LogInAs(QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblPartner VALUES ('040300','KPU PRIOK','EDI1','KPU'), ('040100','SUNDA','EDI2','SK')"));
    frmPartner w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtKdkpbc->text(), QStringLiteral("040300"));
    nav(&w, PartnerButton::Edit)->click();
    ui.txtEdinumber->setText(QStringLiteral("edi9"));
    MarkBoxEdited(ui.txtEdinumber);
    QCOMPARE(ui.txtEdinumber->text(), QStringLiteral("EDI9"));
    // The row cannot be left while it is being changed.
    ui.Adodc1_next->click();
    QCOMPARE(ui.txtEdinumber->text(), QStringLiteral("EDI9"));
    QVERIFY(!ui.Adodc1_next->isEnabled());

    refuseWrites(home, QStringLiteral("tblPartner"));
    script.clear();
    script.answer(0);
    nav(&w, PartnerButton::Save)->click();
    QVERIFY(startsWithError(script.last().prompt));
    QVERIFY(nav(&w, PartnerButton::Save)->isEnabled());
    QCOMPARE(ui.txtEdinumber->text(), QStringLiteral("EDI9"));
    allowWrites(home, QStringLiteral("tblPartner"));

    ui.txtNamalokal->clear();
    script.clear();
    script.answer(0);
    nav(&w, PartnerButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Apakah data akan disimpan ?", "Nama lokal tidak boleh kosong."}));
    ui.txtNamalokal->setText(QStringLiteral("PRIOK"));
    MarkBoxEdited(ui.txtNamalokal);
    script.answer(0);
    nav(&w, PartnerButton::Save)->click();
    QVERIFY(!nav(&w, PartnerButton::Save)->isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmlokal || edinumber FROM tblPartner WHERE kdkpbc = '040300'")).toString(),
             QStringLiteral("PRIOKEDI9"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPartner")).toInt(), 2);
}

// Ships, agents and partners: leaving a box upper-cases only what was typed.
void TestReferenceWindows::editKeepsStoredCase()
{
    {
        TestHome home;
        login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT AGEN SATU')"));
        home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                                 "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag) "
                                 "VALUES ('AG1','K1','KM ALFA','PT A',100,50,5,6,700,'10','1','2','1','sg')"));
        DialogScript script;
        frmKapal w;
        checkStoredCaseKept(home, script, w, w.widgets().txtVoyFlag, KapalButton::Edit, KapalButton::Save,
                            QStringLiteral("SELECT flag FROM tblKapal"), QStringLiteral("id"));
    }
    {
        TestHome home;
        login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu, "
                                 "kdkpbc, noreg, kdnpwp, npwp) VALUES ('AG1','PT SATU','JL A','021','-','ACC1','budi',"
                                 "'040300','000001','0','012345678901234')"));
        DialogScript script;
        frmShipping w;
        checkStoredCaseKept(home, script, w, w.widgets().txtPemberitahu, ShippingButton::Edit, ShippingButton::Save,
                            QStringLiteral("SELECT pemberitahu FROM tblShipping"), QStringLiteral("ani"));
    }
    {
        TestHome home;
        login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
        home.exec(QStringLiteral("INSERT INTO tblPartner VALUES ('04a300','KPU PRIOK','EDI1','KPU')"));
        DialogScript script;
        frmPartner w;
        checkStoredCaseKept(home, script, w, w.widgets().txtKdkpbc, PartnerButton::Edit, PartnerButton::Save,
                            QStringLiteral("SELECT kdkpbc FROM tblPartner"), QStringLiteral("04b300"));
    }
}

void TestReferenceWindows::aircraftUpdatesTheRowItOpened()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT SATU'), ('AG3','PT TIGA')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                             "('AG1','PK1','GARUDA','GAPURA','ID'), ('AG2','PK1','GARUDA','JAS','ID')"));
    DialogScript script;
    frmPesawat w;
    const auto& ui = w.widgets();
    // The aircraft the search shows: of the two lines alike, the last stored.
    findAircraft(w, script, QStringLiteral("PK1"));
    QCOMPARE(ui.txtKdAgen->text(), QStringLiteral("AG2"));
    QCOMPARE(ui.txtHanPesawat->text(), QStringLiteral("JAS"));
    nav(&w, PesawatButton::Edit)->click();
    QVERIFY(nav(&w, PesawatButton::Save)->isEnabled());
    QVERIFY(ui.txtRegPesawat->isReadOnly());
    type(ui.txtKdAgen, QStringLiteral("AG3"));
    QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT TIGA"));
    type(ui.txtFlag, QStringLiteral("sg"));
    QCOMPARE(ui.lblFlag->text(), QStringLiteral("SINGAPORE"));
    script.clear();
    script.answer(0);
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList{"Anda yakin menyimpan data ini ?"});
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdagen || pemilikkapal || flag, ',') FROM tblKapal")).toString(),
             QStringLiteral("AG1GAPURAID,AG3JASSG"));

    // An aircraft that is no longer there: said so, nothing changed, still editing.
    ui.txtKdAgen->setText(QStringLiteral("AG1"));
    ui.txtRegPesawat->setText(QStringLiteral("PK9"));
    ui.txtNmPesawat->setText(QStringLiteral("X"));
    ui.txtHanPesawat->setText(QStringLiteral("Y"));
    nav(&w, PesawatButton::Edit)->click();
    type(ui.txtKdAgen, QStringLiteral("AG1"));
    script.clear();
    script.answer(0);
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang diubah."));
    QVERIFY(nav(&w, PesawatButton::Save)->isEnabled());

    // A new aircraft: fixed values in the ship-only columns.
    nav(&w, PesawatButton::Cancel)->click();
    nav(&w, PesawatButton::Add)->click();
    type(ui.txtKdAgen, QStringLiteral("AG1"));
    ui.txtRegPesawat->setText(QStringLiteral("PK2"));
    ui.txtNmPesawat->setText(QStringLiteral("LION"));
    ui.txtHanPesawat->setText(QStringLiteral("JAS"));
    script.clear();
    script.answer(0);
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT dwtkapal || stskapal || isfree FROM tblKapal WHERE regkapal = 'PK2'")).toString(),
             QStringLiteral("0.0  "));
}

// "Cari" lists the ship master; the chosen carrier fills the register and
// name, and its agent, owner and flag from the master.
void TestReferenceWindows::aircraftSearchFillsTheBoxes()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                             "('AG1','PK1','GARUDA','GAPURA','ID'), ('AG2','PK2','LION','JAS','SG')"));
    DialogScript script;
    frmPesawat w;
    const auto& ui = w.widgets();
    findAircraft(w, script, QStringLiteral("PK2"));
    QCOMPARE(ui.txtRegPesawat->text(), QStringLiteral("PK2"));
    QCOMPARE(ui.txtNmPesawat->text(), QStringLiteral("LION"));
    QCOMPARE(ui.txtKdAgen->text(), QStringLiteral("AG2"));
    QCOMPARE(ui.txtHanPesawat->text(), QStringLiteral("JAS"));
    QCOMPARE(ui.txtFlag->text(), QStringLiteral("SG"));
    // Closed without a choice: the boxes stay.
    script.act([](QObject*) {});
    nav(&w, PesawatButton::Find)->click();
    QCOMPARE(ui.txtRegPesawat->text(), QStringLiteral("PK2"));

    // A line whose aircraft another program deleted while the list was
    // open: its line is shown, with nothing of the aircraft shown before,
    // and neither "Hapus" nor "Edit" reaches that one.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT SATU'), ('AG2','PT DUA')"));
    const QString rows = QStringLiteral("SELECT group_concat(kdagen || regkapal || nmkapal || pemilikkapal || flag, ',') "
                                        "FROM (SELECT * FROM tblKapal ORDER BY rowid)");
    const auto pickGone = [&](const QString& reg) {
        script.act([&home, reg](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QVERIFY(list && list->selectKey(reg));
            home.exec(QStringLiteral("DELETE FROM tblKapal WHERE regkapal = ?"), {reg});
            list->Keynya = list->currentText(0);
        });
        nav(&w, PesawatButton::Find)->click();
        QCOMPARE(ui.txtRegPesawat->text(), reg);
        QCOMPARE(ui.txtHanPesawat->text(), QString());
    };
    pickGone(QStringLiteral("PK1"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Delete)->click();
    QCOMPARE(home.scalar(rows).toString(), QStringLiteral("AG2PK2LIONJASSG"));
    // LION shown again, then the line of an aircraft gone meanwhile.
    findAircraft(w, script, QStringLiteral("PK2"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                             "('AG1','PK3','BATIK','GAPURA','ID')"));
    pickGone(QStringLiteral("PK3"));
    nav(&w, PesawatButton::Edit)->click();
    type(ui.txtKdAgen, QStringLiteral("AG2"));
    type(ui.txtHanPesawat, QStringLiteral("GAPURA"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang diubah."));
    QCOMPARE(home.scalar(rows).toString(), QStringLiteral("AG2PK2LIONJASSG"));
}

// Two aircraft of one agent share a register number, and two agents one
// aircraft: the search shows the line chosen, "Hapus" and "Edit" act on the
// aircraft shown alone, and a second aircraft of an agent and number is
// refused.
void TestReferenceWindows::aircraftActsOnTheLineChosen()
{
    TestHome home;
    loginAsQavWithTwoAgents(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                             "('AG1','PK7','LION','JAS','ID'), ('AG1','PK7','CITILINK','JAS','MY'), "
                             "('AG1','PK1','GARUDA','GAPURA','ID'), ('AG2','PK1','GARUDA ','JAS','SG')"));
    DialogScript script;
    frmPesawat w;
    const auto& ui = w.widgets();
    auto pick = [&](const QString& reg, const QString& name) {
        script.act([reg, name](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QVERIFY(list);
            for (int row = 0; list->setCurrentRow(row); ++row)
                if (list->currentText(0) == reg && list->currentText(1).trimmed() == name) {
                    list->Keynya = list->currentText(0);
                    return;
                }
            QFAIL("line not listed");
        });
        nav(&w, PesawatButton::Find)->click();
    };
    auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(kdagen || regkapal || nmkapal || flag, ',') "
                                          "FROM (SELECT * FROM tblKapal ORDER BY rowid)")).toString();
    };

    pick(QStringLiteral("PK7"), QStringLiteral("LION"));
    QCOMPARE(ui.txtNmPesawat->text(), QStringLiteral("LION"));
    QCOMPARE(ui.txtFlag->text(), QStringLiteral("ID"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Delete)->click();
    QCOMPARE(rows(), QStringLiteral("AG1PK7CITILINKMY,AG1PK1GARUDAID,AG2PK1GARUDA SG"));

    // Lines alike: the last aircraft read is shown, and only it is changed;
    // its name keeps its blank.
    pick(QStringLiteral("PK1"), QStringLiteral("GARUDA"));
    QCOMPARE(ui.txtKdAgen->text(), QStringLiteral("AG2"));
    nav(&w, PesawatButton::Edit)->click();
    type(ui.txtFlag, QStringLiteral("MY"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(rows(), QStringLiteral("AG1PK7CITILINKMY,AG1PK1GARUDAID,AG2PK1GARUDA MY"));

    // Moved to an agent that holds the number already: refused, still editing.
    pick(QStringLiteral("PK1"), QStringLiteral("GARUDA"));
    nav(&w, PesawatButton::Edit)->click();
    type(ui.txtKdAgen, QStringLiteral("AG1"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Agen ini sudah mempunyai pesawat dengan nomor register tersebut."));
    QVERIFY(nav(&w, PesawatButton::Save)->isEnabled());
    nav(&w, PesawatButton::Cancel)->click();

    // Rewritten meanwhile (a vessel download): refused, and the clerk is
    // told the way to the stored aircraft, "Batal" only empties the boxes.
    pick(QStringLiteral("PK1"), QStringLiteral("GARUDA"));
    nav(&w, PesawatButton::Edit)->click();
    type(ui.txtFlag, QStringLiteral("ID"));
    home.exec(QStringLiteral("UPDATE tblKapal SET pemilikkapal = 'GAPURA' WHERE kdagen = 'AG2'"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak "
                                                       "disimpan.\r\nPilih data ini lagi dari daftar, lalu ubah lagi."));
    nav(&w, PesawatButton::Cancel)->click();
    QCOMPARE(rows(), QStringLiteral("AG1PK7CITILINKMY,AG1PK1GARUDAID,AG2PK1GARUDA MY"));

    // An ordinary clerk of the all-agents installation: the agent box of an
    // aircraft shown, or of a new one, is locked, and F1 there lists nothing.
    home.exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV', nmuser = 'AG1'"));
    LogInAs(QStringLiteral("AG1"));
    {
        frmPesawat clerk;
        const auto& boxes = clerk.widgets();
        clerk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clerk));
        auto f1InAgentBox = [&] {
            boxes.txtKdAgen->setFocus();
            QVERIFY(boxes.txtKdAgen->isReadOnly());
            script.clear();
            QTest::keyClick(boxes.txtKdAgen, Qt::Key_F1);
            QCOMPARE(script.count(), 0);
        };
        nav(&clerk, PesawatButton::Add)->click();
        f1InAgentBox();
        nav(&clerk, PesawatButton::Cancel)->click();
        script.act([](QObject* window) {
            if (auto* list = qobject_cast<frmListView*>(window); list && list->selectKey(QStringLiteral("PK1")))
                list->Keynya = list->currentText(0);
        });
        nav(&clerk, PesawatButton::Find)->click();
        QCOMPARE(boxes.txtKdAgen->text(), QStringLiteral("AG2"));
        f1InAgentBox();
        QCOMPARE(boxes.txtKdAgen->text(), QStringLiteral("AG2"));
        script.clear();
        nav(&clerk, PesawatButton::Edit)->click();
        QCOMPARE(script.prompts(), QStringList{"Anda tidak berhak mengubah data ini."});
    }
    // Opened anew, the agent box is open until the first change of mode:
    // the clerk's own code typed over another agent's aircraft gives no
    // right to it, and the clerk's own aircraft keeps its agent.
    {
        frmPesawat clerk;
        const auto& boxes = clerk.widgets();
        script.act([](QObject* window) {
            if (auto* list = qobject_cast<frmListView*>(window); list && list->selectKey(QStringLiteral("PK1")))
                list->Keynya = list->currentText(0);
        });
        nav(&clerk, PesawatButton::Find)->click();
        QCOMPARE(boxes.txtKdAgen->text(), QStringLiteral("AG2"));
        QVERIFY(!boxes.txtKdAgen->isReadOnly());
        type(boxes.txtKdAgen, QStringLiteral("AG1"));
        script.clear();
        nav(&clerk, PesawatButton::Edit)->click();
        script.answer(int(MBoxAnswer::Ya));
        nav(&clerk, PesawatButton::Delete)->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda tidak berhak mengubah data ini.", "Anda tidak berhak menghapus data ini."}));
        QVERIFY(!nav(&clerk, PesawatButton::Save)->isEnabled());
        script.clear();
        script.act([](QObject* window) {
            if (auto* list = qobject_cast<frmListView*>(window); list && list->selectKey(QStringLiteral("PK7")))
                list->Keynya = list->currentText(0);
        });
        nav(&clerk, PesawatButton::Find)->click();
        nav(&clerk, PesawatButton::Edit)->click();
        QVERIFY(nav(&clerk, PesawatButton::Save)->isEnabled());
        QVERIFY(boxes.txtKdAgen->isReadOnly());
        nav(&clerk, PesawatButton::Cancel)->click();
    }
    QCOMPARE(rows(), QStringLiteral("AG1PK7CITILINKMY,AG1PK1GARUDAID,AG2PK1GARUDA MY"));
    home.exec(QStringLiteral("UPDATE tblSetting SET code = 'AG1', nmuser = 'QAV'"));
    LogInAs(QStringLiteral("QAV"));

    // A new aircraft of an agent and number already stored, another name.
    nav(&w, PesawatButton::Add)->click();
    type(ui.txtKdAgen, QStringLiteral("AG1"));
    ui.txtRegPesawat->setText(QStringLiteral("PK7"));
    ui.txtNmPesawat->setText(QStringLiteral("BATIK"));
    ui.txtHanPesawat->setText(QStringLiteral("JAS"));
    script.clear();
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Agen ini sudah mempunyai pesawat dengan nomor register tersebut."));
    QCOMPARE(rows(), QStringLiteral("AG1PK7CITILINKMY,AG1PK1GARUDAID,AG2PK1GARUDA MY"));
}

void TestReferenceWindows::portPicker()
{
    TestHome home;
    DialogScript script;
    frmListPelabuhan p;
    // A search without a match leaves the list; the choice then comes from it.
    script.act([](QObject* window) {
        const auto& picker = pickerForm<frmListPelabuhan>(window);
        const int all = picker.lvPort->model()->rowCount();
        picker.txtCari->setText(QStringLiteral("zz'z"));
        picker.cmdCari->click();
        QCOMPARE(picker.lvPort->model()->rowCount(), all);
        picker.txtCari->setText(QStringLiteral("singa"));
        QCOMPARE(picker.txtCari->text(), QStringLiteral("SINGA"));
        picker.cmdCari->click();
        QCOMPARE(picker.lvPort->model()->rowCount(), 1);
        picker.cmdPilih->click();
    });
    QCOMPARE(p.GetPortCode(QStringLiteral("ALL")), QStringLiteral("SGSIN"));
    QCOMPARE(p.ket, QStringLiteral("SINGAPORE"));
    // The domestic ports only, in any case of the kind; "&Tutup" gives nothing.
    script.act([](QObject* window) {
        const auto& picker = pickerForm<frmListPelabuhan>(window);
        QAbstractItemModel* ports = picker.lvPort->model();
        QVERIFY(ports->rowCount() > 0);
        for (int i = 0; i < ports->rowCount(); ++i)
            QVERIFY(ports->index(i, 0).data().toString().startsWith(QStringLiteral("ID")));
        picker.cmdKeluar->click();
    });
    QCOMPARE(p.GetPortCode(QStringLiteral("dn")), QString());
    QCOMPARE(p.ket, QString());
}

void TestReferenceWindows::vesselDownloadWindow()
{
    TestHome home;
    HttpStub stub;
    stub.body = "AG1;K001;MV O'NEIL STAR;PA;PT SAMUDERA;1|03;2;1;1500.5;2300;120.25;7.5;\r\n"
                "AG1;K004;KM TANPA DRAFT;ID;PT A;2;1;1;1;100;200;30;\r\n";
    login(home, QStringLiteral("QAV"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblSetting SET mode = '0', url = ?"), {stub.url()});
    DialogScript script;
    frmDownload w;
    const auto& ui = w.widgets();
    QSignalSpy finished(w.download(), &VesselDownload::finished);
    ui.cmdDownload->click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(stub.requests, QList<QByteArray>{"GET /inn/download_maskapal.asp?id=AG1 HTTP/1.1"});
    QCOMPARE(script.prompts(), QStringList{"Proses download selesai.\r\n1 data kapal tidak valid, tidak disimpan."});
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal FROM tblKapal WHERE regkapal = 'K001'")).toString(),
             QStringLiteral("MV O'NEIL STAR"));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("tblMasKapal.txt"))));

    // Dial-up mode without a chosen connection sends nothing.
    home.exec(QStringLiteral("UPDATE tblSetting SET mode = '1'"));
    frmDownload dial;
    script.clear();
    dial.widgets().cmdDownload->click();
    QCOMPARE(script.prompts(), QStringList{"Pilih nama koneksi DUN dulu."});
    QCOMPARE(stub.requests.size(), 1);
}

void TestReferenceWindows::vesselDownloadDialUp()
{
    TestHome home;
    HttpStub stub;
    stub.body = "AG1;K001;KM SATU;ID;PT A;2;1;1;1;100;200;30;3;\r\n";
    login(home, QStringLiteral("QAV"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblSetting SET mode = '1', url = ?"), {stub.url()});
    QFile book(WinInet::phonebookFile());
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write("[Sibuk]\nDialResult=676\n[Kantor]\nDialResult=0\n");
    book.close();
    DialogScript script;
    frmDownload w;
    const auto& ui = w.widgets();
    auto* dun = ui.cboDUN;
    QCOMPARE(dun->count(), 2);
    dun->setCurrentIndex(0);
    ui.cmdDownload->click();
    QCOMPARE(script.prompts(), QStringList{"Error : 676"});
    QVERIFY(!w.download()->running());
    // Dialled, downloaded, hung up, merged.
    dun->setCurrentIndex(1);
    QSignalSpy finished(w.download(), &VesselDownload::finished);
    ui.cmdDownload->click();
    QVERIFY(w.dialUp()->handle() != 0);
    QVERIFY(finished.wait(10000));
    QCOMPARE(w.dialUp()->handle(), 0);
    QCOMPARE(script.prompts().last(), QStringLiteral("Proses download selesai."));
    QCOMPARE(home.scalar(QStringLiteral("SELECT haluan || '/' || buritan FROM tblKapal WHERE regkapal = 'K001'")).toString(),
             QStringLiteral("3.0/3.0"));
}

void TestReferenceWindows::vesselDownloadFailureReported()
{
    TestHome home;
    HttpStub stub;
    stub.status = "500 Internal Server Error";
    stub.body = "<html>kesalahan</html>";
    login(home, QStringLiteral("QAV"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblSetting SET mode = '0', url = ?"), {stub.url()});
    DialogScript script;
    frmDownload w;
    const auto& ui = w.widgets();
    QSignalSpy finished(w.download(), &VesselDownload::finished);
    ui.cmdDownload->click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(script.prompts(),
             QStringList{"Download data master kapal gagal.\r\nHTTP 500 Internal Server Error"});
    QCOMPARE(ui.lblStatus->text(), QStringLiteral("Download gagal."));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal")).toInt(), 0);
}

// The download's answer comes whenever the network says so, perhaps while
// other work lets events through: its merge is refused then, naming that
// work, and no ship is changed inside it.
void TestReferenceWindows::vesselMergeWaitsForOtherWork()
{
    TestHome home;
    HttpStub stub;
    stub.body = "AG1;K001;KM SATU;ID;PT A;2;1;1;1;100;200;30;3;\r\n";
    login(home, QStringLiteral("QAV"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblSetting SET mode = '0', url = ?"), {stub.url()});
    DialogScript script;
    frmDownload w;
    QSignalSpy finished(w.download(), &VesselDownload::finished);
    {
        const WorkGuard other(QStringLiteral("Backup"));
        w.widgets().cmdDownload->click();
        QVERIFY(finished.wait(10000));
    }
    QCOMPARE(script.prompts(), QStringList{WorkGuard::RefusalText(QStringLiteral("Backup"))});
    QCOMPARE(w.widgets().lblStatus->text(), QStringLiteral("Transfer data master kapal dibatalkan."));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal")).toInt(), 0);
    // Without other work the same download is merged.
    script.clear();
    w.widgets().cmdDownload->click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Proses download selesai.")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal")).toInt(), 1);
}

void TestReferenceWindows::pickersSearchOnEnter()
{
    // Every picker with a search box, one rule: Enter searches; a search
    // that finds nothing says so and keeps the rows, the selection and the
    // focus; a hit is selected with the focus in the list, where Enter picks.
    InstallKeyboardRules();
    TestHome home;
    login(home, QStringLiteral("QAV"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblPBM (kode, nama) VALUES ('P1','PT SATU'), ('P2','PT DUA')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG1','K1','KM ALFA'), ('AG1','K2','KM BETA')"));
    DialogScript script;
    struct Case
    {
        const char* picker;
        const char* box;
        const char* list;
        const char* hit;
        std::function<QString()> pick;
        QString expected;
    };
    const Case cases[] = {
        {"frmListPBM", "txtCari", "lvPBM", "DUA", [] { return frmListPBM().GetMyPBM(); }, "P2"},
        {"frmListNamaPBM", "txtCari", "lvPBM", "DUA", [] { return frmListNamaPBM().GetMyPBM(); }, "PT DUA"},
        {"frmListKapal", "txtCari", "lvKapal", "BETA", [] { return frmListKapal().GetMyShip(QStringLiteral("QAV")); }, "K2"},
        {"frmListPelabuhan", "txtCari", "lvPort", "SINGA",
         [] { return frmListPelabuhan().GetPortCode(QStringLiteral("ALL")); }, "SGSIN"},
    };
    for (const Case& c : cases) {
        script.clear();
        script.act([&c](QObject* window) {
            auto* w = qobject_cast<QWidget*>(window);
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto* box = w->findChild<QLineEdit*>(QLatin1String(c.box));
            auto* list = w->findChild<QAbstractItemView*>(QLatin1String(c.list));
            QVERIFY2(box && list, c.picker);
            const int rows = list->model()->rowCount();
            QVERIFY2(rows >= 2, c.picker);
            box->setFocus();
            list->setCurrentIndex(list->model()->index(1, 0));
            box->setText(QStringLiteral("ZZZZ"));
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY2(DialogSeam::shown().last().prompt == QStringLiteral("Tidak ditemukan data yang dicari."), c.picker);
            QVERIFY2(list->model()->rowCount() == rows && list->currentIndex().row() == 1, c.picker);
            QVERIFY2(QApplication::focusWidget() == box, c.picker);
            box->setText(QLatin1String(c.hit));
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY2(QApplication::focusWidget() == list, c.picker);
            QVERIFY2(list->currentIndex().isValid(), c.picker);
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY2(!w->isVisible(), c.picker);
        });
        const QString picked = c.pick();
        QVERIFY2(picked == c.expected, qPrintable(QString::fromLatin1(c.picker) + QStringLiteral(": ") + picked));
    }
}

void TestReferenceWindows::pickersPickOnEnter()
{
    // Every picker of the reference data, as the user meets it: the list has
    // the focus, a line is chosen with the arrow key, and Enter picks it as
    // "Pilih" does.
    InstallKeyboardRules();
    TestHome home;
    login(home, QStringLiteral("QAV"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblPBM (kode, nama) VALUES ('P1','PT SATU'), ('P2','PT DUA')"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT AGEN SATU'), ('AG2','PT AGEN DUA')"));
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, mt_awal, mt_akhir) VALUES "
                             "('T1','DERMAGA SATU',0,10), ('T2','DERMAGA DUA',10,20)"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG1','K1','KM ALFA'), ('AG1','K2','KM BETA')"));
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES "
                             "('PT ALFA','JL A','1'), ('PT BETA','JL B','1')"));
    DialogScript script;
    // The list of a picker's form.
    using ListOf = std::function<QAbstractItemView*(QObject*)>;
    // Shows the picker, puts the focus on its second line and presses Enter.
    const auto enterOnSecondLine = [](const char* picker, const ListOf& listOf) {
        return [picker, listOf](QObject* window) {
            auto* w = qobject_cast<QWidget*>(window);
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QAbstractItemView* list = listOf(window);
            QVERIFY2(list->model()->rowCount() >= 2, picker);
            list->setFocus();
            list->setCurrentIndex(list->model()->index(0, 0));
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY2(!w->isVisible(), qPrintable(QString::fromLatin1(picker) + QStringLiteral(": Enter picked nothing")));
        };
    };
    struct Case
    {
        const char* picker;
        ListOf list;
        std::function<QString()> pick;
        QString expected;
    };
    const ListOf companies = [](QObject* w) { return pickerForm<frmListPBM>(w).lvPBM; };
    const Case cases[] = {
        {"List Data Perusahaan Bongkar Muat (kode)", companies, [] { return frmListPBM().GetMyPBM(); }, "P2"},
        {"List Data Perusahaan Bongkar Muat (nama)", companies, [] { return frmListNamaPBM().GetMyPBM(); }, "PT DUA"},
        {"List Agen Sodravemi", [](QObject* w) { return pickerForm<frmListAgen>(w).lvAgen; },
         [] {
             frmListAgen p;
             p.Fill();
             return p.ShowModal().value_or(QString());
         },
         "AG2"},
        {"Pilih Lokasi Tambatan", [](QObject* w) { return pickerForm<frmGetTambat>(w).lvTambat; }, [] { return frmGetTambat().GetTambatan(); }, "DERMAGA DUA,T2,10,20"},
        {"List Master Kapal", [](QObject* w) { return pickerForm<frmListKapal>(w).lvKapal; }, [] { return frmListKapal().GetMyShip(QStringLiteral("QAV")); }, "K2"},
        {"Cari Data Perusahaan", [](QObject* w) { return pickerForm<frmshipper_list>(w).lvList; },
         [] {
             frmshipper_list p;
             p.Fill(QStringLiteral("1"));
             p.ShowModal();
             return p.Keynya;
         },
         "PT BETA"},
        {"List Data Pelabuhan", [](QObject* w) { return pickerForm<frmListPelabuhan>(w).lvPort; }, [] { return frmListPelabuhan().GetPortCode(QStringLiteral("ALL")); }, QString()},
    };
    for (const Case& c : cases) {
        script.act(enterOnSecondLine(c.picker, c.list));
        const QString picked = c.pick();
        if (c.expected.isNull())
            QVERIFY2(!picked.isEmpty(), c.picker);
        else
            QVERIFY2(picked == c.expected, qPrintable(QString::fromLatin1(c.picker) + QStringLiteral(": ") + picked));
    }
}

void TestReferenceWindows::registry()
{
    TestHome home;
    WindowRegistry& r = WindowRegistry::instance();
    r.reset();
    registerReferenceWindows();
    for (const char* name : {"frmKapal", "frmPesawat", "frmShipping", "frm_shipping", "frmPartner", "frmPBM", "frmKpbc",
                             "frmEdiFact", "frmShipper", "frmKade", "frmDownload", "frmListKapal", "frmListPelabuhan",
                             "frmListNamaPBM", "frmGetTambat"})
        QVERIFY2(r.isRegistered(QString::fromLatin1(name)), name);
    DialogScript script;
    QWidget* w = r.load(QStringLiteral("frmKade"));
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("frmKade"));
    delete w;
    r.reset();
}

// The windows that keep a row being entered open do not refuse a close
// without a word.
void TestReferenceWindows::closeWhileEnteringAsks()
{
    TestHome home;
    login(home, QStringLiteral("QAV"), QStringLiteral("QAV"));
    DialogScript script;
    {
        frmShipping w;
        closeAsksWhileEntering(w, ShippingButton::Add, ShippingButton::Save, script);
    }
    {
        frmPartner w;
        closeAsksWhileEntering(w, PartnerButton::Add, PartnerButton::Save, script);
    }
    {
        frmPBM w;
        closeAsksWhileEntering(w, PbmButton::Add, PbmButton::Save, script);
    }
    {
        frmPesawat w;
        closeAsksWhileEntering(w, PesawatButton::Add, PesawatButton::Save, script);
    }
    {
        frmShipper w;
        closeAsksWhileEntering(w, ShipperButton::Add, ShipperButton::Save, script);
    }
    {
        frmKade w;
        closeAsksWhileEntering(w, KadeButton::Add, KadeButton::Save, script);
    }
    // The shipping partners have one state: what was typed and not stored
    // since the window opened, saved or showed a chosen line is asked for.
    {
        home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) "
                                 "VALUES ('SP1', 'PT SATU', 'JL SATU', '021', 'LAMA')"));
        frm_shipping w;
        const auto& ui = w.widgets();
        script.clear();
        QVERIFY(w.close());
        QCOMPARE(script.count(), 0);
        QTest::keyClicks(ui.txt_shipp_1, QStringLiteral("PT KETIK"));
        script.answer(int(MBoxAnswer::Tidak));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(script.prompts(), QStringList{"Data belum disimpan.\r\nTutup tanpa menyimpan ?"});
        QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("PT KETIK"));
        // A line chosen shows a stored partner: nothing to ask for.
        ui.lv_sp->setCurrentItem(ui.lv_sp->topLevelItem(0));
        emit ui.lv_sp->itemDoubleClicked(ui.lv_sp->topLevelItem(0), 0);
        script.clear();
        QVERIFY(w.close());
        QCOMPARE(script.count(), 0);
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblShipping) + (SELECT count(*) FROM tblPartner) "
                                        "+ (SELECT count(*) FROM tblPBM) + (SELECT count(*) FROM tblKapal)"))
                 .toInt(),
             0);
}

// A chosen partner's change writes what was typed; an empty or Null box the
// clerk left alone stays as stored and does not hold the save up. A new code
// is judged and stored whole, as typed.
void TestReferenceWindows::shippingPartnerChangeKeepsWhatWasNotTyped()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) "
                             "VALUES ('SP1', 'mitra', ' jl ', NULL, '')"));
    DialogScript script;
    frm_shipping w;
    const auto& ui = w.widgets();
    ui.lv_sp->setCurrentItem(ui.lv_sp->topLevelItem(0));
    emit ui.lv_sp->itemDoubleClicked(ui.lv_sp->topLevelItem(0), 0);
    QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("mitra"));
    ui.txt_shipp_1->selectAll();
    QTest::keyClicks(ui.txt_shipp_1, QStringLiteral("PT MITRA"));
    ui.cmd_save->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT partner || '|' || alamat || '|' || ifnull(telpon, 'NULL') || '|' || "
                                        "keterangan FROM tbl_shipping WHERE kode = 'SP1'")).toString(),
             QStringLiteral("PT MITRA| jl |NULL|"));
    QVERIFY(!w.holdsTypedInput());
    // Another code is a partner of its own: every box is needed.
    ui.txt_shipp_0->selectAll();
    QTest::keyClicks(ui.txt_shipp_0, QStringLiteral("SP2"));
    ui.cmd_save->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbl_shipping")).toInt(), 1);
    QCOMPARE(script.count(), 0);

    // The partner chosen, then deleted with the Delete key: the boxes keep
    // it, and "Simpan" stores it again as they show it (the window has no
    // "Batal" to show anything else).
    ui.lv_sp->setCurrentItem(ui.lv_sp->topLevelItem(0));
    emit ui.lv_sp->itemDoubleClicked(ui.lv_sp->topLevelItem(0), 0);
    QCOMPARE(ui.txt_shipp_0->text(), QStringLiteral("SP1"));
    script.answer(int(MsgBoxResult::Yes));
    ui.lv_sp->setFocus();
    QTest::keyClick(ui.lv_sp, Qt::Key_Delete);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbl_shipping")).toInt(), 0);
    ui.txt_shipp_3->setText(QStringLiteral("021"));
    ui.txt_shipp_4->setPlainText(QStringLiteral("CATATAN"));
    MarkBoxEdited(ui.txt_shipp_3);
    MarkBoxEdited(ui.txt_shipp_4);
    ui.cmd_save->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Hapus Partner ?")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT kode || '|' || partner || '|' || alamat || '|' || telpon || '|' || "
                                        "keterangan FROM tbl_shipping")).toString(),
             QStringLiteral("SP1|PT MITRA| jl |021|CATATAN"));
}

// The chosen partner's code typed again the same is still that partner: a
// change made elsewhere meanwhile is not written over with the boxes read
// before; taken again, the change is saved.
void TestReferenceWindows::shippingPartnerCodeTypedAgainIsTheChosenOne_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("storedAs");
    QTest::newRow("the same") << "SP1" << "SP1" << "SP1";
    // Codes are compared without regard to case: the same partner.
    QTest::newRow("in other letters") << "SP1" << "sp1" << "sp1";
    // Nor are the blanks around it part of the code.
    QTest::newRow("with a blank, in other letters") << "SP" << " sp" << "sp";
}

void TestReferenceWindows::shippingPartnerCodeTypedAgainIsTheChosenOne()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, storedAs);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) "
                             "VALUES (?, 'PT SATU', 'JL SATU', '021', 'LAMA')"),
              {code});
    DialogScript script;
    frm_shipping w;
    const auto& ui = w.widgets();
    const auto chooseAndType = [&] {
        ui.lv_sp->setCurrentItem(ui.lv_sp->topLevelItem(0));
        emit ui.lv_sp->itemDoubleClicked(ui.lv_sp->topLevelItem(0), 0);
        ui.txt_shipp_0->selectAll();
        QTest::keyClicks(ui.txt_shipp_0, typed);
        ui.txt_shipp_1->selectAll();
        QTest::keyClicks(ui.txt_shipp_1, QStringLiteral("PT BARU"));
    };
    const auto stored = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(kode || '|' || partner || '|' || telpon, ',') "
                                          "FROM tbl_shipping")).toString();
    };
    chooseAndType();
    home.exec(QStringLiteral("UPDATE tbl_shipping SET telpon = '999' WHERE kode = ?"), {code});
    ui.cmd_save->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(stored(), code + QStringLiteral("|PT SATU|999"));

    chooseAndType();
    ui.cmd_save->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(stored(), storedAs + QStringLiteral("|PT BARU|999"));
}

// A change writes the edited box only, and only while the row holds what
// was shown: rewritten meanwhile (or deleted), nothing is written and the
// clerk is told; editing goes on.
// A code the list did not show, typed as a new partner, that another copy of
// the program stored meanwhile: that partner is not written over unseen. The
// list, read again, shows it; saved then, the code's partner takes the boxes
// as for any listed code.
void TestReferenceWindows::shippingPartnerTypedAsNewStoredElsewhereMeanwhile()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) "
                             "VALUES ('SP1', 'PT SATU', 'JL A', '021', 'A')"));
    DialogScript script;
    frm_shipping w;
    const auto& ui = w.widgets();
    const QString typed[] = {"SP9", "PT BARU", "JL BARU", "029", "BARU"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = (i == 0 ? ui.txt_shipp_0 : i == 1 ? ui.txt_shipp_1 : i == 2 ? ui.txt_shipp_2 : ui.txt_shipp_3);
        box->setFocus();
        QTest::keyClicks(box, typed[i]);
    }
    ui.txt_shipp_4->setFocus();
    QTest::keyClicks(ui.txt_shipp_4, typed[4]);
    const QString other = QStringLiteral("SP9|PT LAIN|JL C|023|C");
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) "
                             "VALUES ('SP9', 'PT LAIN', 'JL C', '023', 'C')"));
    const QString sp9 = QStringLiteral("SELECT kode || '|' || partner || '|' || alamat || '|' || telpon || '|' || keterangan "
                                       "FROM tbl_shipping WHERE kode = 'SP9'");
    ui.cmd_save->click();
    QCOMPARE(home.scalar(sp9).toString(), other);
    QCOMPARE(script.prompts(),
             QStringList{"Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n"
                         "Pilih data ini lagi dari daftar, lalu ubah lagi."});
    QVERIFY(!ui.lv_sp->findItems(QStringLiteral("SP9"), Qt::MatchExactly, 0).isEmpty());
    QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("PT BARU"));
    ui.cmd_save->click();
    QCOMPARE(home.scalar(sp9).toString(), QStringLiteral("SP9|PT BARU|JL BARU|029|BARU"));
    QCOMPARE(script.count(), 1);
}

// An older database keeps partners without a unique code: of two partners
// with one code, the Delete key takes the line chosen, alone.
void TestReferenceWindows::shippingPartnerDeleteTakesTheLineOfTwoWithOneCode()
{
    TestHome home;
    home.exec(QStringLiteral("DROP TABLE tbl_shipping"));
    home.exec(QStringLiteral("CREATE TABLE tbl_shipping (kode TEXT COLLATE NOCASE, partner TEXT COLLATE NOCASE, "
                             "alamat TEXT COLLATE NOCASE, telpon TEXT COLLATE NOCASE, keterangan TEXT COLLATE NOCASE)"));
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES "
                             "('SP1', 'PT SATU', 'JL A', '021', 'A'), ('SP1', 'PT DUA', 'JL B', '022', 'B'), "
                             "('SP1', 'PT DUA', 'JL B', '022', 'B')"));
    const QString stored = QStringLiteral("SELECT group_concat(partner, ',') FROM (SELECT * FROM tbl_shipping ORDER BY rowid)");
    DialogScript script;
    frm_shipping w;
    const auto& ui = w.widgets();
    for (const char* partner : {"PT SATU", "PT DUA"}) {
        const QList<QTreeWidgetItem*> lines = ui.lv_sp->findItems(QString::fromLatin1(partner), Qt::MatchExactly, 1);
        QVERIFY(!lines.isEmpty());
        ui.lv_sp->setCurrentItem(lines.first());
        script.answer(int(MsgBoxResult::Yes));
        ui.lv_sp->setFocus();
        QTest::keyClick(ui.lv_sp, Qt::Key_Delete);
    }
    QCOMPARE(script.prompts(), (QStringList{"Hapus Partner ?", "Hapus Partner ?"}));
    QCOMPARE(home.scalar(stored).toString(), QStringLiteral("PT DUA"));
    QCOMPARE(ui.lv_sp->topLevelItemCount(), 1);
}

// Of two partners with one code (an older database), the line chosen is the
// partner shown and changed, alone; a code typed over the boxes changes the
// code's first partner, as the save finds it, and not every one.
void TestReferenceWindows::shippingPartnerOfTwoWithOneCodeChangedAlone()
{
    TestHome home;
    home.exec(QStringLiteral("DROP TABLE tbl_shipping"));
    home.exec(QStringLiteral("CREATE TABLE tbl_shipping (kode TEXT COLLATE NOCASE, partner TEXT COLLATE NOCASE, "
                             "alamat TEXT COLLATE NOCASE, telpon TEXT COLLATE NOCASE, keterangan TEXT COLLATE NOCASE)"));
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES "
                             "('SP1', 'PT SATU', 'JL A', '021', 'A'), ('SP1', 'PT DUA', 'JL B', '022', 'B')"));
    const QString stored = QStringLiteral("SELECT group_concat(partner || '|' || alamat || '|' || telpon, ',') "
                                          "FROM (SELECT * FROM tbl_shipping ORDER BY rowid)");
    DialogScript script;
    {
        frm_shipping w;
        const auto& ui = w.widgets();
        QTreeWidgetItem* line = ui.lv_sp->findItems(QStringLiteral("PT DUA"), Qt::MatchExactly, 1).value(0);
        QVERIFY(line);
        ui.lv_sp->setCurrentItem(line);
        emit ui.lv_sp->itemDoubleClicked(line, 0);
        QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("PT DUA"));
        QCOMPARE(ui.txt_shipp_2->text(), QStringLiteral("JL B"));
        ui.txt_shipp_3->setFocus();
        ui.txt_shipp_3->selectAll();
        QTest::keyClicks(ui.txt_shipp_3, QStringLiteral("099"));
        ui.cmd_save->click();
        QCOMPARE(script.prompts(), QStringList());
        QCOMPARE(home.scalar(stored).toString(), QStringLiteral("PT SATU|JL A|021,PT DUA|JL B|099"));
        QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("PT DUA"));
    }
    frm_shipping w;
    const auto& ui = w.widgets();
    const QString typed[] = {"SP1", "PT TIGA", "JL C", "023"};
    QLineEdit* boxes[] = {ui.txt_shipp_0, ui.txt_shipp_1, ui.txt_shipp_2, ui.txt_shipp_3};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setFocus();
        QTest::keyClicks(boxes[i], typed[i]);
    }
    ui.txt_shipp_4->setFocus();
    QTest::keyClicks(ui.txt_shipp_4, QStringLiteral("C"));
    ui.cmd_save->click();
    QCOMPARE(script.prompts(), QStringList());
    QCOMPARE(home.scalar(stored).toString(), QStringLiteral("PT TIGA|JL C|023,PT DUA|JL B|099"));
}

void TestReferenceWindows::customsOfficeChangedElsewhere()
{
    TestHome home;
    DialogScript script;
    frmKpbc w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtKdKpbc->text(), QStringLiteral("010700"));
    w.blnEdit = true;
    w.IsLock(false);
    ui.txtKota->selectAll();
    QTest::keyClicks(ui.txtKota, QStringLiteral("medan kota"));
    home.exec(QStringLiteral("UPDATE tblKpbc SET urkdKpbc = 'DIUBAH' WHERE kdKpbc = '010700'"));
    QVERIFY(!w.SaveForm());
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT urkdKpbc || '/' || kota FROM tblKpbc WHERE kdKpbc = '010700'")).toString(),
             QStringLiteral("DIUBAH/MEDAN"));
    // Shown again, the row takes the edit; the other column stays as stored.
    w.ShowFields();
    ui.txtKota->selectAll();
    QTest::keyClicks(ui.txtKota, QStringLiteral("medan kota"));
    QVERIFY(w.SaveForm());
    QCOMPARE(home.scalar(QStringLiteral("SELECT urkdKpbc || '/' || kota FROM tblKpbc WHERE kdKpbc = '010700'")).toString(),
             QStringLiteral("DIUBAH/MEDAN KOTA"));
    home.exec(QStringLiteral("DELETE FROM tblKpbc WHERE kdKpbc = '010700'"));
    QTest::keyClicks(ui.txtKota, QStringLiteral("X"));
    QVERIFY(!w.SaveForm());
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini sudah tidak ada")));
}


// A measure stored as something other than a number (an older database's
// text, Null) left as shown: the save checks what its box shows, and keeps
// it as stored; a text that reads as no number is kept unjudged.
void TestReferenceWindows::shipMasterChecksMeasuresAsShown_data()
{
    QTest::addColumn<QString>("grt");
    QTest::addColumn<QString>("refusal");  // empty: the change is stored
    QTest::newRow("a number with a thousands separator") << "'1,234.5'" << "";
    // Kept as stored, as a list code no entry holds is.
    QTest::newRow("no number") << "'abc'" << "";
    QTest::newRow("Null, shown as 0.00") << "NULL" << "GRT kapal tidak boleh 0.";
    QTest::newRow("empty text") << "''" << "GRT kapal belum diisi.";
    // Filled, as the box shows it, yet no number: the error box.
    QTest::newRow("one blank") << "' '" << "Error no: 13";
}

void TestReferenceWindows::shipMasterChecksMeasuresAsShown()
{
    QFETCH(QString, grt);
    QFETCH(QString, refusal);
    TestHome home;
    loginAsAgentOne(home);
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, "
                             "buritan, dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES "
                             "('AG1','K1','KM ALFA','PT A',%1,50,3,4,900,'1','1','1','1','ID','00')")
                  .arg(grt));
    const QString row = QStringLiteral("SELECT quote(grtkapal) || '/' || pemilikkapal FROM tblKapal");
    const QString grtStored = home.scalar(QStringLiteral("SELECT quote(grtkapal) FROM tblKapal")).toString();
    DialogScript script;
    frmKapal w;
    changeShipOwner(w, script, QStringLiteral("PT B"));
    if (refusal.isEmpty()) {
        QCOMPARE(script.prompts(), QStringList{"Anda yakin menyimpan data ini ?"});
        QCOMPARE(home.scalar(row).toString(), grtStored + QStringLiteral("/PT B"));
        return;
    }
    QCOMPARE(script.count(), 2);
    QVERIFY2(script.last().prompt.startsWith(refusal), qPrintable(script.last().prompt));
    QVERIFY(nav(&w, KapalButton::Save)->isEnabled());
    QCOMPARE(home.scalar(row).toString(), grtStored + QStringLiteral("/PT A"));
}

namespace {
// A window that stores a new row under a code the clerk types: the window
// made and the row typed after its "Tambah", and its "Simpan".
struct NewCodeCase
{
    const char* name;
    QStringList fixture;
    std::function<std::unique_ptr<QWidget>(DialogScript& script)> typeNew;
    std::function<void(QWidget* w, DialogScript& script)> save;
    QString theirs;  // the row another copy stores under the code
    QString rows;    // the rows under the code, as stored
    const char* user = "QAV";
    bool asks = true;  // the save asks its question before it writes
};

std::unique_ptr<QWidget> viaToolbar(QWidget* w, const QList<std::pair<const char*, QString>>& typed)
{
    std::unique_ptr<QWidget> window(w);
    EditMode::instance().setActiveWindowProvider([w]() -> QObject* { return w; });
    EditDispatch::EditingButtonClick(EditingButton::New);
    for (const auto& [box, text] : typed) {
        auto* b = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        b->setFocus();
        QTest::keyClicks(b, text);
    }
    return window;
}

void saveViaToolbar(QWidget*, DialogScript&)
{
    EditDispatch::EditingButtonClick(EditingButton::Save);
}

const QList<NewCodeCase>& newCodeCases()
{
    static const QList<NewCodeCase> cases = {
        {"customs office",
         {},
         [](DialogScript&) {
             return viaToolbar(new frmKpbc, {{"txtKdKpbc", "049999"}, {"txtUrKpbc", "KANTOR BARU"}, {"txtKota", "KOTA"}});
         },
         saveViaToolbar,
         "INSERT INTO tblKpbc (kdKpbc, urkdKpbc, kota) VALUES ('049999', 'KANTOR LAIN', 'LAIN')",
         "SELECT kdKpbc || '|' || urkdKpbc || '|' || kota AS r FROM tblKpbc WHERE kdKpbc = '049999'",
         "QAV", false},
        {"port code",
         {},
         [](DialogScript&) {
             auto* w = new frmEdiFact;
             w->openedAs(EdiFactOpening::Ports);
             return viaToolbar(w, {{"txtkdEDI", "IDZZZ"}, {"txturEDI", "PELABUHAN BARU"}});
         },
         saveViaToolbar,
         "INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('IDZZZ', 'PELABUHAN LAIN')",
         "SELECT kdPort || '|' || nmPort AS r FROM tblPelabuhan WHERE kdPort = 'IDZZZ'",
         "QAV", false},
        {"package code",
         {},
         [](DialogScript&) {
             auto* w = new frmEdiFact;
             w->openedAs(EdiFactOpening::Packages);
             return viaToolbar(w, {{"txtkdEDI", "ZQ"}, {"txturEDI", "KEMASAN BARU"}});
         },
         saveViaToolbar,
         "INSERT INTO tblKemasan1 (kdEdi, urEdi) VALUES ('ZQ', 'KEMASAN LAIN')",
         "SELECT kdEdi || '|' || urEdi AS r FROM tblKemasan1 WHERE kdEdi = 'ZQ'",
         "QAV", false},
        {"stevedoring company",
         {},
         [](DialogScript&) {
             auto w = std::make_unique<frmPBM>();
             const auto& ui = w->widgets();
             nav(w.get(), PbmButton::Add)->click();
             type(ui.txtKode, QStringLiteral("P9"));
             type(ui.txtNama, QStringLiteral("PT BARU"));
             ui.cboNPWP->setCurrentText(QStringLiteral("Passport"));
             type(ui.txtNPWP, QStringLiteral("B 77"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w, DialogScript& script) {
             script.answer(0);
             nav(static_cast<frmPBM*>(w), PbmButton::Save)->click();
         },
         "INSERT INTO tblPBM (kode, nama, npwp) VALUES ('P9', 'PT LAIN', '3A 1')",
         "SELECT kode || '|' || nama || '|' || npwp AS r FROM tblPBM WHERE kode = 'P9'"},
        {"berth",
         {},
         [](DialogScript&) {
             auto w = std::make_unique<frmKade>();
             const auto& ui = w->widgets();
             nav(w.get(), KadeButton::Add)->click();
             type(ui.txtKdKade, QStringLiteral("ZK2"));
             type(ui.txtUrKade, QStringLiteral("DERMAGA BARU"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w, DialogScript&) { nav(static_cast<frmKade*>(w), KadeButton::Save)->click(); },
         "INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('ZK2', 'DERMAGA LAIN')",
         "SELECT kd_tambat || '|' || nm_tambat AS r FROM tblTambat WHERE kd_tambat = 'ZK2'",
         "QAV", false},
        {"shipping partner",
         {},
         [](DialogScript&) {
             auto w = std::make_unique<frm_shipping>();
             const auto& ui = w->widgets();
             const std::pair<QLineEdit*, const char*> typed[] = {{ui.txt_shipp_0, "SP9"}, {ui.txt_shipp_1, "PT BARU"},
                                                                {ui.txt_shipp_2, "JL BARU"}, {ui.txt_shipp_3, "029"}};
             for (const auto& [box, text] : typed) {
                 box->setFocus();
                 QTest::keyClicks(box, QString::fromLatin1(text));
             }
             ui.txt_shipp_4->setFocus();
             QTest::keyClicks(ui.txt_shipp_4, QStringLiteral("BARU"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w, DialogScript&) { static_cast<frm_shipping*>(w)->widgets().cmd_save->click(); },
         "INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES ('SP9', 'PT LAIN', 'JL C', '023', 'C')",
         "SELECT kode || '|' || partner || '|' || telpon AS r FROM tbl_shipping WHERE kode = 'SP9'",
         "QAV", false},
        {"ship",
         {"INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'PT AGEN SATU')"},
         [](DialogScript&) {
             auto w = std::make_unique<frmKapal>();
             const auto& ui = w->widgets();
             nav(w.get(), KapalButton::Add)->click();
             type(ui.txtRegkapal, QStringLiteral("K2"));
             type(ui.txtNmkapal, QStringLiteral("KM BARU"));
             type(ui.txtNamaPem, QStringLiteral("PT B"));
             for (QLineEdit* b : {ui.txtGrtkapal, ui.txtLoakapal, ui.txtHaluan, ui.txtBuritan, ui.txtDwt})
                 type(b, QStringLiteral("5"));
             ui.cboJnsKapal->setCurrentText(QStringLiteral("10 - Roro"));
             ui.cboStsKapal->setCurrentText(QStringLiteral("1 - Milik Sendiri"));
             ui.cboJnsPlyr->setCurrentText(QStringLiteral("2 - Dalam Negeri"));
             ui.cboStsPlyr->setCurrentText(QStringLiteral("1 - Reguler"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w, DialogScript& script) {
             script.answer(0);
             nav(static_cast<frmKapal*>(w), KapalButton::Save)->click();
         },
         "INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG1', 'K2', 'KM LAIN')",
         "SELECT kdagen || '|' || regkapal || '|' || nmkapal AS r FROM tblKapal WHERE regkapal = 'K2'",
         "AG1"},
        {"aircraft",
         {"INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'PT AGEN SATU')"},
         [](DialogScript&) {
             auto w = std::make_unique<frmPesawat>();
             const auto& ui = w->widgets();
             nav(w.get(), PesawatButton::Add)->click();
             type(ui.txtKdAgen, QStringLiteral("AG1"));
             ui.txtRegPesawat->setText(QStringLiteral("PK2"));
             ui.txtNmPesawat->setText(QStringLiteral("LION"));
             ui.txtHanPesawat->setText(QStringLiteral("JAS"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w, DialogScript& script) {
             script.answer(0);
             nav(static_cast<frmPesawat*>(w), PesawatButton::Save)->click();
         },
         "INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal) VALUES ('AG1', 'PK2', 'GARUDA', 'GAPURA')",
         "SELECT kdagen || '|' || regkapal || '|' || nmkapal || '|' || pemilikkapal AS r FROM tblKapal WHERE regkapal = 'PK2'"},
        {"shipping agent",
         {"INSERT INTO tblShipping (kodeagen, namaagen, kdkpbc, noreg) VALUES ('AG1', 'PT SATU', '040300', '000001')"},
         [](DialogScript&) {
             auto w = std::make_unique<frmShipping>();
             const auto& ui = w->widgets();
             nav(w.get(), ShippingButton::Add)->click();
             ui.cboId->setCurrentText(QStringLiteral("Passport"));
             type(ui.txtID, QStringLiteral("A 77"));
             type(ui.txtKode, QStringLiteral("AG2"));
             for (QLineEdit* b : {ui.txtNama, ui.txtAlamat, ui.txtPemberitahu, ui.txtNotelp, ui.txtNoAcc})
                 type(b, QStringLiteral("X"));
             type(ui.txtNoregistrasi, QStringLiteral("12"));
             type(ui.txtKdkpbc, QStringLiteral("040100"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w, DialogScript& script) {
             script.answer(0);
             nav(static_cast<frmShipping*>(w), ShippingButton::Save)->click();
         },
         "INSERT INTO tblShipping (kodeagen, namaagen, kdkpbc, noreg) VALUES ('AG2', 'PT LAIN', '040300', '000007')",
         "SELECT kodeagen || '|' || namaagen || '|' || noreg AS r FROM tblShipping WHERE kodeagen = 'AG2'"},
    };
    return cases;
}
}

void TestReferenceWindows::newCodeStoredElsewhereMeanwhileIsNotWrittenOver_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("whileAsked");
    QTest::addColumn<bool>("smallLetters");
    for (int i = 0; i < newCodeCases().size(); ++i) {
        const NewCodeCase& c = newCodeCases().at(i);
        QTest::addRow("%s, stored while typing", c.name) << i << false << false;
        if (c.asks)
            QTest::addRow("%s, stored while the save asks", c.name) << i << true << false;
        // Another installation's typing: the code in small letters.
        const QString code = c.rows.section(u'\'', -2, -2);
        if (code != code.toLower())
            QTest::addRow("%s, stored in small letters", c.name) << i << false << true;
    }
}

// Every window that stores a new row under a code the clerk types: while the
// clerk types it (or answers the save's question), another copy of the
// program stores a row under the same code (in small letters too, as another
// installation may type it). "Simpan" refuses and says so:
// the other copy's row stays as it stored it, and no second row is made.
void TestReferenceWindows::newCodeStoredElsewhereMeanwhileIsNotWrittenOver()
{
    QFETCH(int, index);
    QFETCH(bool, whileAsked);
    QFETCH(bool, smallLetters);
    const NewCodeCase& c = newCodeCases().at(index);
    TestHome home;
    login(home, QStringLiteral("AG1"), QString::fromLatin1(c.user));
    for (const QString& sql : c.fixture)
        home.exec(sql);
    const auto noProvider = qScopeGuard([] { EditMode::instance().setActiveWindowProvider({}); });
    DialogScript script;
    std::unique_ptr<QWidget> w = c.typeNew(script);
    QVERIFY2(script.prompts().isEmpty(), qPrintable(script.prompts().join(u'|')));
    QString theirs;
    const auto storeElsewhere = [&] {
        // The code, as the rows are read by it.
        const QString code = c.rows.section(u'\'', -2, -2);
        home.exec(smallLetters ? QString(c.theirs).replace(u'\'' + code + u'\'', u'\'' + code.toLower() + u'\'')
                               : c.theirs);
        theirs = home.scalar(QStringLiteral("SELECT group_concat(r, ',') FROM (") + c.rows + QStringLiteral(")"))
                     .toString();
    };
    if (whileAsked)
        script.meanwhile(storeElsewhere);
    else
        storeElsewhere();
    c.save(w.get(), script);
    const QStringList told = script.prompts();
    QVERIFY2(!theirs.isEmpty(), qPrintable(QStringLiteral("the save asked nothing: ") + told.join(u'|')));
    qInfo().noquote() << "shown:" << told.join(u'|');
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(r, ',') FROM (") + c.rows + QStringLiteral(")"))
                 .toString(),
             theirs);
    // The refusal is told last, not a question.
    QVERIFY2(!told.isEmpty() && !told.last().trimmed().endsWith(u'?'), qPrintable(told.join(u'|')));
}

void TestReferenceWindows::berthCodeTypedAgainNamesThatBerth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a blank after it") << "K7 ";
    QTest::newRow("a blank before it, small letters") << " k7";
}

// A berth taken from the list, its code typed again with a blank around it
// or in other letters: the code still names that berth. Its stored name is
// shown, the name typed then renames it and "Hapus" deletes it; no second
// berth is made under the code with its blank.
void TestReferenceWindows::berthCodeTypedAgainNamesThatBerth()
{
    QFETCH(QString, typed);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K7', 'DERMAGA 7')"));
    const QString berths = QStringLiteral("SELECT group_concat(kd_tambat || '|' || nm_tambat, ',') FROM tblTambat");
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    nav(&w, KadeButton::Add)->click();
    script.act(choose<frmListView>(&Ui::frmListView::lsvData, QStringLiteral("K7"), &Ui::frmListView::cmdOK));
    nav(&w, KadeButton::List)->click();
    type(ui.txtKdKade, typed);
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA 7"));
    type(ui.txtUrKade, QStringLiteral("DERMAGA BARU"));
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Data Telah Tersimpan"));
    QCOMPARE(home.scalar(berths).toString(), QStringLiteral("K7|DERMAGA BARU"));

    type(ui.txtKdKade, typed);
    nav(&w, KadeButton::Delete)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Data Telah Terhapus"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblTambat")).toInt(), 0);
}

// A new berth's code typed and left (no berth under it), then another program
// stores a berth under that code, then "Simpan" with no name typed: nothing of
// the entry is written, and the window says so instead of "Data Telah
// Tersimpan".
void TestReferenceWindows::berthStoredElsewhereUnderACodeTypedWithoutANameIsNotToldSaved()
{
    TestHome home;
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    nav(&w, KadeButton::Add)->click();
    type(ui.txtKdKade, QStringLiteral("K8"));
    QVERIFY(ui.txtUrKade->text().isEmpty());
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K8', 'DERMAGA 8')"));
    nav(&w, KadeButton::Save)->click();
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")),
             qPrintable(script.last().prompt));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kd_tambat || '|' || nm_tambat, ',') FROM tblTambat")).toString(),
             QStringLiteral("K8|DERMAGA 8"));
    QVERIFY(nav(&w, KadeButton::Save)->isEnabled());
}
// A berth an older database stored with blanks around its code, chosen in
// the list or its code typed: it is that berth. "Hapus" deletes it (not told
// deleted while it stays), and a name typed renames it, with no second
// berth made under the code without its blanks.
void TestReferenceWindows::berthStoredWithBlanksIsTheBerthChosen_data()
{
    QTest::addColumn<bool>("byList");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("stored");
    QTest::newRow("chosen, deleted") << true << false << "Data Telah Terhapus" << "K1|DERMAGA 1";
    QTest::newRow("typed, deleted") << false << false << "Data Telah Terhapus" << "K1|DERMAGA 1";
    QTest::newRow("chosen, renamed") << true << true << "Data Telah Tersimpan" << "K1|DERMAGA 1, K7 |DERMAGA BARU";
    QTest::newRow("typed, renamed") << false << true << "Data Telah Tersimpan" << "K1|DERMAGA 1, K7 |DERMAGA BARU";
}

void TestReferenceWindows::berthStoredWithBlanksIsTheBerthChosen()
{
    QFETCH(bool, byList);
    QFETCH(bool, rename);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K1', 'DERMAGA 1'), (' K7 ', 'DERMAGA 7')"));
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    if (rename)
        nav(&w, KadeButton::Add)->click();
    if (byList) {
        script.act(choose<frmListView>(&Ui::frmListView::lsvData, QStringLiteral(" K7 "), &Ui::frmListView::cmdOK));
        nav(&w, KadeButton::List)->click();
    } else {
        type(ui.txtKdKade, QStringLiteral("K7"));
    }
    QCOMPARE(ui.txtUrKade->text(), QStringLiteral("DERMAGA 7"));
    if (rename) {
        type(ui.txtUrKade, QStringLiteral("DERMAGA BARU"));
        nav(&w, KadeButton::Save)->click();
    } else {
        nav(&w, KadeButton::Delete)->click();
    }
    QCOMPARE(script.last().prompt, told);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kd_tambat || '|' || nm_tambat, ',') FROM "
                                        "(SELECT * FROM tblTambat ORDER BY trim(kd_tambat))")).toString(),
             stored);
}

QTEST_MAIN(TestReferenceWindows)
#include "test_reference_windows.moc"

// A code box describes its code when it is left, and "Simpan" refuses a code
// its table does not hold. Another window deletes the agent, or renumbers the
// customs office, after the box was left: the save judged the name shown
// beside the box and stored the code the table no longer holds.
void TestReferenceWindows::codeLookedUpOnLeavingGoneBeforeTheSave()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT SATU'), ('AG3','PT TIGA')"));
    DialogScript script;
    {
        frmPesawat w;
        const auto& ui = w.widgets();
        nav(&w, PesawatButton::Add)->click();
        type(ui.txtKdAgen, QStringLiteral("AG3"));
        QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT TIGA"));
        home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen = 'AG3'"));
        type(ui.txtRegPesawat, QStringLiteral("PK7"));
        type(ui.txtNmPesawat, QStringLiteral("LION"));
        type(ui.txtHanPesawat, QStringLiteral("JAS"));
        script.answer(0);
        nav(&w, PesawatButton::Save)->click();
        QCOMPARE(script.prompts().value(1), QStringLiteral("Kode agen perusahaan tidak terdaftar."));
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblKapal")).toInt(), 0);
        QVERIFY(nav(&w, PesawatButton::Save)->isEnabled());
    }
    {
        script.clear();
        frmShipping w;
        const auto& ui = w.widgets();
        nav(&w, ShippingButton::Add)->click();
        ui.cboId->setCurrentText(QStringLiteral("Passport"));
        type(ui.txtID, QStringLiteral("A 77"));
        type(ui.txtKode, QStringLiteral("AG2"));
        for (QLineEdit* b : {ui.txtNama, ui.txtAlamat, ui.txtPemberitahu, ui.txtNotelp, ui.txtNoAcc})
            type(b, QStringLiteral("X"));
        type(ui.txtKdkpbc, QStringLiteral("040100"));
        QCOMPARE(ui.lblKdkpbc->text(), QStringLiteral("KPPBC SUNDA KELAPA"));
        type(ui.txtNoregistrasi, QStringLiteral("12"));
        home.exec(QStringLiteral("UPDATE tblKpbc SET kdkpbc = '040109' WHERE kdkpbc = '040100'"));
        script.answer(0);
        nav(&w, ShippingButton::Save)->click();
        QCOMPARE(script.prompts(), QStringList{"Kode KPBC tidak dikenal."});
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblShipping WHERE kodeagen = 'AG2'")).toInt(), 0);
        QVERIFY(nav(&w, ShippingButton::Save)->isEnabled());
    }
}

// The agents window tells a taken code, a taken registration number and an
// unknown office before its save question; what another program stores
// while the question is open is refused by the save in the same words.
void TestReferenceWindows::agentCheckedAgainAfterTheSaveQuestion_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("stored");  // the agents as stored after the save
    QTest::newRow("new agent, its code stored elsewhere")
        << false << "INSERT INTO tblShipping (kodeagen, namaagen, kdkpbc, noreg) VALUES ('AG2','PT LAIN','040300','000007')"
        << "Kode agen sodravemi ini sudah ada."
        << "AG1 PT SATU 040300 000001|AG2 PT LAIN 040300 000007";
    QTest::newRow("new agent, its registration number stored elsewhere")
        << false << "INSERT INTO tblShipping (kodeagen, namaagen, kdkpbc, noreg) VALUES ('AG5','PT LIMA','040100','000012')"
        << "Nomor registrasi dari KPBC tersebut sudah ada."
        << "AG1 PT SATU 040300 000001|AG5 PT LIMA 040100 000012";
    QTest::newRow("new agent, its office renumbered elsewhere")
        << false << "UPDATE tblKpbc SET kdkpbc = '040109' WHERE kdkpbc = '040100'"
        << "Kode KPBC tidak dikenal." << "AG1 PT SATU 040300 000001";
    QTest::newRow("changed office, renumbered elsewhere")
        << true << "UPDATE tblKpbc SET kdkpbc = '040109' WHERE kdkpbc = '040100'"
        << "Kode KPBC tidak dikenal." << "AG1 PT SATU 040300 000001";
}

void TestReferenceWindows::agentCheckedAgainAfterTheSaveQuestion()
{
    QFETCH(bool, change);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("QAV"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu, "
                             "kdkpbc, noreg, kdnpwp, npwp) VALUES ('AG1','PT SATU','JL','021','-','77','BUDI','040300',"
                             "'000001','3','A1')"));
    DialogScript script;
    frmShipping w;
    const auto& ui = w.widgets();
    if (change) {
        QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
        nav(&w, ShippingButton::Edit)->click();
    } else {
        nav(&w, ShippingButton::Add)->click();
        ui.cboId->setCurrentText(QStringLiteral("Passport"));
        type(ui.txtID, QStringLiteral("A 77"));
        type(ui.txtKode, QStringLiteral("AG2"));
        for (QLineEdit* b : {ui.txtNama, ui.txtAlamat, ui.txtPemberitahu, ui.txtNotelp, ui.txtNoAcc})
            type(b, QStringLiteral("X"));
        type(ui.txtNoregistrasi, QStringLiteral("12"));
    }
    type(ui.txtKdkpbc, QStringLiteral("040100"));
    QCOMPARE(ui.lblKdkpbc->text(), QStringLiteral("KPPBC SUNDA KELAPA"));
    script.meanwhile([&] { home.exec(meanwhile); });
    script.answer(0);
    nav(&w, ShippingButton::Save)->click();
    QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan menyimpan data ini ?", refusal}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kodeagen || ' ' || namaagen || ' ' || kdkpbc || ' ' || noreg, '|') "
                                        "FROM (SELECT * FROM tblShipping ORDER BY kodeagen)"))
                 .toString(),
             stored);
    // The entry stays for the clerk to correct.
    QVERIFY(nav(&w, ShippingButton::Save)->isEnabled());
}

// A line of the search whose aircraft another program deleted while the
// list was open shows no stored aircraft. One that program stores again
// under the same agent and register afterwards was never shown: neither
// "Simpan" nor "Hapus" writes over it or deletes it.
void TestReferenceWindows::aircraftGoneLineReachesNoAircraftStoredSince()
{
    TestHome home;
    login(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1','PT SATU')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                             "('AG1','PK5','BATIK','GAPURA','ID')"));
    const QString rows = QStringLiteral("SELECT group_concat(kdagen || regkapal || nmkapal || pemilikkapal || flag, ',') "
                                        "FROM (SELECT * FROM tblKapal ORDER BY rowid)");
    DialogScript script;
    frmPesawat w;
    const auto& ui = w.widgets();
    const auto pickGoneThenStoredAgain = [&](const QString& stored) {
        script.act([&home](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QVERIFY(list && list->selectKey(QStringLiteral("PK5")));
            home.exec(QStringLiteral("DELETE FROM tblKapal WHERE regkapal = 'PK5'"));
            list->Keynya = list->currentText(0);
        });
        nav(&w, PesawatButton::Find)->click();
        QCOMPARE(ui.txtKdAgen->text(), QStringLiteral("AG1"));
        QCOMPARE(ui.txtHanPesawat->text(), QString());
        home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, flag) VALUES "
                                 "('AG1','PK5',?,'JAS','SG')"),
                  {stored});
        script.clear();
    };

    pickGoneThenStoredAgain(QStringLiteral("WINGS"));
    nav(&w, PesawatButton::Edit)->click();
    type(ui.txtHanPesawat, QStringLiteral("GAPURA"));
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Save)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang diubah."));
    QCOMPARE(home.scalar(rows).toString(), QStringLiteral("AG1PK5WINGSJASSG"));
    nav(&w, PesawatButton::Cancel)->click();

    pickGoneThenStoredAgain(QStringLiteral("CITILINK"));
    script.answer(int(MBoxAnswer::Ya));
    nav(&w, PesawatButton::Delete)->click();
    QCOMPARE(script.prompts().value(1), QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang dihapus."));
    QCOMPARE(home.scalar(rows).toString(), QStringLiteral("AG1PK5CITILINKJASSG"));
}
