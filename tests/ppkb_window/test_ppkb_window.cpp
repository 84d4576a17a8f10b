#include "guitest.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"

#include <optional>
#include "testhome.h"

#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/ui_frmgetbc10.h"
#include "reference/places/frmgettambat.h"
#include "reference/places/ui_frmgettambat.h"
#include <QAbstractItemView>
#include "common/dialogs/boundboxes.h"
#include "common/data/boundrow.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/entryrows.h"
#include "common/data/documentevents.h"
#include "common/data/settings.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/ui_frmaddppkb.h"
#include "ppkb/entry/frmlistppkb.h"
#include "ppkb/entry/ui_frmlistppkb.h"
#include "ppkb/entry/frmpenetapan.h"
#include "ppkb/entry/ui_frmpenetapan.h"
#include "ppkb/entry/frmppkbd.h"
#include "ppkb/entry/ui_frmppkbd.h"
#include "ppkb/entry/registerppkb.h"
#include "ppkb/message/ppkbcomm.h"
#include "ppkb/message/ppkbqueue.h"
#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbcodes.h"
#include "common/data/sqllistmodel.h"
#include "common/text/regional.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <tuple>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QWheelEvent>

using GuiTest::child;

// A box of the window's form, as a row of a table of cases names it.
using PpkbBox = QLineEdit* Ui::frmPPKBD::*;
Q_DECLARE_METATYPE(PpkbBox)

namespace {

// What a box, label, combo box or memo of the window shows.
QString text(const QLineEdit* b) { return b->text(); }
QString text(const QLabel* l) { return l->text(); }
QString text(const QComboBox* c) { return c->currentText(); }
QString text(const QPlainTextEdit* m) { return m->toPlainText(); }
// What the boxes said, without the windows shown modally.
QStringList messages(const DialogScript& script)
{
    QStringList out;
    for (const DialogRequest& r : script.shown())
        if (r.kind != DialogRequest::Modal)
            out << r.prompt;
    return out;
}
void click(QWidget* w, const QString& name) { child<QPushButton>(w, name)->click(); }
// A click of a button of the window's bar: one every document entry window
// has, or one of its own after "Batal" (PpkbButton).
void navAt(QWidget* w, int i) { click(w, QStringLiteral("cmdNavigasi_%1").arg(i)); }
void nav(QWidget* w, EntryButton b) { navAt(w, int(b)); }
void nav(QWidget* w, PpkbButton b) { navAt(w, int(b)); }

// The field loses the focus to the next one, as a Tab would make it.
void leave(QLineEdit* b)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b, &out);
}
// The clerk's typing: the box holds the value and counts as edited.
void type(QLineEdit* b, const QString& value)
{
    b->selectAll();
    b->insert(value);
    MarkBoxEdited(b);
}
void typeAndLeave(QLineEdit* b, const QString& value)
{
    type(b, value);
    leave(b);
}
// Every column of the rows a statement reads, with its type: what a save
// must keep exactly.
QStringList storedRows(TestHome& h, const QString& sql)
{
    QStringList out;
    QSqlQuery q(h.db());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(sql));
    while (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            out << r.fieldName(i) + QLatin1Char('=') + QString::fromLatin1(q.value(i).typeName()) + QLatin1Char(':')
                       + q.value(i).toString();
    }
    return out;
}
void keyUp(QLineEdit* b, int key)
{
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &up);
}

const QString kCar = QStringLiteral("04030012345620240301000777");

// An installation of agent AG1 with one ship, the berth register, agents, and an RKSP arrival with a BC 1.0 number.
void fixture(TestHome& h, const QString& counter = QStringLiteral("000123"))
{
    h.addSettingsRow(QStringLiteral("AG1"));
    h.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1', noppkb = ?"), {counter});
    LogInAs(QStringLiteral("AG1"));
    h.exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, flag, pemilikkapal, grtkapal, dwtkapal, loakapal, "
                          "stskapal, jnskapal, jnsplyr, stsplyr, isfree) VALUES ('YB4321', 'NUSA INDAH', 'ID', "
                          "'PT LAUT', 1234.5, 2000, 120, '1', '1', '2', '1', '00')"));
    h.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, kd_kade) VALUES ('L00', 'L A U T', '0'), "
                          "('D01', 'DERMAGA A', '4'), ('D02', 'DERMAGA B', '2')"));
    h.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu) "
                          "VALUES ('AG1', 'AGEN SATU', 'JL PANTAI', '021555', '021556', 'ACC001', 'BUDI'), "
                          "('AG2', 'AGEN DUA', 'JL DUA', '022', '023', 'ACC002', 'WATI')"));
    h.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdagen, pelasal, pelnext, regkapal, haluan, buritan) "
                          "VALUES (?, '781', 'AG1', 'IDJKT', 'IDBLW', 'YB4321', 4.5, 5)"),
           {kCar});
    h.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc, tgtiba, jamtiba, tgjalan, jamjalan) "
                          "VALUES (?, '000777', '000777', '2010-03-05', '2030-03-06', '06:00', '2030-03-09', '18:00')"),
           {kCar});
}

// A stored document of agent AG1 with its ten cargo rows.
void addDocument(TestHome& h, const QString& noaju, const QString& status, const QString& extraSet = QString())
{
    h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, jnsppkb, jnsgerak, status, allop, regkapal, nmkapal, "
                          "kdagen, nmagen, jnsplyr, poskapal, lokasi, tujuan, followup) VALUES (?, 'Dokumen Awal', "
                          "'Kedatangan', ?, '02', 'YB4321', 'NUSA INDAH', 'AG1', 'AGEN SATU', '2', 'L A U T', "
                          "'L A U T', 'DERMAGA A', 0)"),
           {noaju, status});
    if (!extraSet.isEmpty())
        h.exec(QStringLiteral("UPDATE tblHeaderPPKB SET %1 WHERE noaju = ?").arg(extraSet), {noaju});
    for (int id = 1; id <= 10; ++id)
        h.exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, truck, pipa, "
                              "conveyor, tongkang) VALUES (?, ?, 'U', '0', '0', '0', '0', '0', '0')"),
               {noaju, id});
}

// AG1-000010 complete but for what a test changes: READY once checked, its
// arrival date as given, its loading total 9 in the barge hatch.
void addCompleteDocument(TestHome& h, const QString& status, const QString& tgtiba)
{
    addDocument(h, "AG1-000010", status,
                "norksp = '000777', tgrksp = '05-03-2010', nortkop = 'RPK12345678', tgrtkop = '01-03-2030', "
                "flagvoy = 'ID', owner = 'PT LAUT', gtkapal = 1234.5, dwtkapal = 2000, loakapal = 120, haluan = 4.5, "
                "buritan = 5, almagen = 'JL PANTAI', tlpagen = '021555', faxagen = '021556', accagen = 'ACC001', "
                "pemberitahu = 'BUDI', pbm = 'PT BONGKAR', jnsbkr = 'SEMEN', jnsmuat = 'BG', pelasal = 'IDJKT', "
                "peltujuan = 'IDBLW', tgtiba = '" + tgtiba + "', jamtiba = '06:00', tgjalan = '09-03-2030', "
                "jamjalan = '18:00', tglabuh = '06-03-2030', jamlabuh = '08:00', stsbarang = '1', jmlbkr = 0, "
                "jmlmuat = 9, catatan = ''");
    h.exec("UPDATE tblDetilPPKB SET tongkang = '9' WHERE id_rec = 10");
}

// The kind dialog answered with an initial document for the ship.
DialogSeam::Action initialDocument(int movement)
{
    return [movement](QObject* w) {
        auto* d = qobject_cast<frmAddPPKB*>(w);
        QVERIFY(d);
        const Ui::frmAddPPKB& kind = d->widgets();
        QRadioButton* const movements[] = {kind.optJnsGerakan_0, kind.optJnsGerakan_1, kind.optJnsGerakan_2};
        movements[movement]->setChecked(true);
        kind.cboNmkapal->setCurrentIndex(0);
        kind.cmdTambah->click();
    };
}

// The BC 1.0 picker answered with the arrival of the fixture.
DialogSeam::Action pickBc10()
{
    return [](QObject* w) {
        auto* picker = qobject_cast<frmGetBC10*>(w);
        QVERIFY(picker);
        picker->myBC10 = QStringLiteral("000777") + kCar + QStringLiteral("05-03-2010");
        picker->mClick = true;
    };
}

}  // namespace

class TestPpkbWindow : public WindowTest
{
    Q_OBJECT
private slots:
    void newInitialDocumentTakesTheCounter_data();
    void newInitialDocumentTakesTheCounter();
    void shipChosenOfTwoAgentsWithOneRegister();
    void completeInitialArrivalIsSavedReady();
    void everyOpenBoxTakesTyping();
    void remarksTakeSeveralLines();
    void kindDialogOffersByCycleCode();
    void bc10PickerTakesTheArrivalOfTheLineChosen();
    void bc10OfACarStoredWithBlanks_data();
    void bc10OfACarStoredWithBlanks();
    void followUpIsStoredAndOpenedForEditing_data();
    void followUpIsStoredAndOpenedForEditing();
    void followUpSkipsANumberHeld();
    void followUpGoesByTheStoredDocument();
    void newDocumentUnderAHeldNumberIsTold_data();
    void newDocumentUnderAHeldNumberIsTold();
    void newDocumentForAShipTakenMeanwhileIsTold_data();
    void newDocumentForAShipTakenMeanwhileIsTold();
    void followUpTakesTheCounterAsItStandsWhenMade();
    void fieldRules_data();
    void fieldRules();
    void seaRulesReadTheStoredKind_data();
    void seaRulesReadTheStoredKind();
    void hatchTotalsFollowTheBoxes();
    void cancelledLookupEmptiesTheBox();
    void serviceRequestTimes();
    void hintsFollowTheFocus();
    void boxTablesHoldTheirBoxes();
    void displayOfAStoredDocument_data();
    void displayOfAStoredDocument();
    void updateFindsTheStoredRow();
    void shortBc10NumberIsTakenWhole();
    void pickerChosenByItsLetterKeepsTheChoice_data();
    void pickerChosenByItsLetterKeepsTheChoice();
    void storedBc10DateFormsImport_data();
    void storedBc10DateFormsImport();
    void berthNameWithACommaIsTakenWhole();
    void choicesInCapitalBoxesAreCapitalised();
    void noDocumentOpensCleared();
    void incompleteSaveIsAsked_data();
    void incompleteSaveIsAsked();
    void editWhileTheStatusRoadMovesOn_data();
    void editWhileTheStatusRoadMovesOn();
    void cekWhileEnteringWritesNothing();
    void dateTheCheckWroteIsSaved_data();
    void dateTheCheckWroteIsSaved();
    void statedLengthsLimitTyping();
    void windowLooksAsLaidOut();
    void determinationDisplay();
    void deleteIsWholeAndNotShownAfterwards();
    void deleteRefusedWhenStoredStatusMovedOn();
    void deleteRefusedWhenACargoRowChangesWhileAsked_data();
    void deleteRefusedWhenACargoRowChangesWhileAsked();
    void findList();
    void menuOpensTheWindow();
    void tabThroughKeepsTheStoredRow();
    void untouchedCargoCellKeepsItsText();
    void rulesBesideTheTypedBoxAreStored();
    void mediumTypedIntoItsListIsStored_data();
    void mediumTypedIntoItsListIsStored();
    void checkJudgesStoredTotals();
    void typedCargoCellIsStoredAsItsNumber_data();
    void typedCargoCellIsStoredAsItsNumber();
    void typedNumberBeyondItsColumnIsNamed();
    void storedNumberOfAnotherFormIsItsOwnKey();
    void storedNumberWithBlanksKeepsItsAgent();
    void storedNumberWithBlanksIsCheckedReady();
    void saveBesideAMomentOfAnotherForm_data();
    void saveBesideAMomentOfAnotherForm();
    void requestBesideAMomentOfAnotherForm_data();
    void requestBesideAMomentOfAnotherForm();
    void saveRefusedWhenChangedInAnotherWindow_data();
    void saveRefusedWhenChangedInAnotherWindow();
    void editAfterTheCheckStoredReadyIsSaved();
    void checkRefusedWhenChangedElsewhere();
    void checkTellsTheStatusStoredNow_data();
    void checkTellsTheStatusStoredNow();
    void editBegunAfterAChangeElsewhereShowsItFirst();
    void codeNamedOnShowingGoneBeforeTheCheck_data();
    void codeNamedOnShowingGoneBeforeTheCheck();
    // Last: it installs the program-wide keyboard rules for the tests after it.
    void wheelPassingOverAListKeepsItsEntry();
    void actionWhileTheOtherCopyWrites_data();
    void actionWhileTheOtherCopyWrites();
    void bc10ArrivalChangedWhileThePickerIsOpen_data();
    void bc10ArrivalChangedWhileThePickerIsOpen();
    void otherCopyQueuesOrDeletesMeanwhile();
    void storedKindInOtherLettersKeepsTheShipsCode_data();
    void storedKindInOtherLettersKeepsTheShipsCode();
    void unpricedEstimateIsToldInWords();
};

void TestPpkbWindow::newInitialDocumentTakesTheCounter_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("next");
    QTest::newRow("ordinary") << "000123" << "000123" << "000124";
    QTest::newRow("wraps") << "999999" << "999999" << "000000";
    // A counter that is not six digits (never set, typed short) gives the
    // six digits of the number it begins with.
    QTest::newRow("short") << "41" << "000041" << "000042";
    QTest::newRow("empty") << "" << "000000" << "000001";
}

void TestPpkbWindow::newInitialDocumentTakesTheCounter()
{
    QFETCH(QString, counter);
    QFETCH(QString, number);
    QFETCH(QString, next);
    TestHome h;
    fixture(h, counter);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    script.act(initialDocument(2));
    nav(&w, AddButton);
    QCOMPARE(text(ui.txtNoaju), number);
    QCOMPARE(ReadSetting(11), next);
    QCOMPARE(text(ui.lblKdagen), QString("___"));
    QCOMPARE(text(ui.lblStatus), QString("EDIT"));
    QCOMPARE(text(ui.cboJnsPPKB), QString("Dokumen Awal"));
    QCOMPARE(text(ui.cboJnsGerakan), QString("Keberangkatan"));
    QCOMPARE(text(ui.txtPosisiKapal), QString());
    QCOMPARE(text(ui.txtTujuan), QString("L A U T"));
    QCOMPARE(text(ui.txtGT), QString("1234.50"));
    QCOMPARE(text(ui.txtLOA), QString("120.00"));
    QCOMPARE(text(ui.lblBendera), QString("DODERAZOZN"));
    QVERIFY(!ui.txtNoaju->isReadOnly());
    QVERIFY(w.entering());

    // Cancelling gives the number back to nobody: the counter stays advanced.
    nav(&w, CancelButton);
    QVERIFY(!w.entering());
    QCOMPARE(ReadSetting(11), next);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
}

// Ships of one register (an older database: two agents', or one agent's
// twice) are entries of their own in the kind dialog: the document takes the
// ship of the entry chosen, not another one of its register.
void TestPpkbWindow::shipChosenOfTwoAgentsWithOneRegister()
{
    TestHome h;
    fixture(h);
    h.exec("UPDATE tblKapal SET kdagen = 'AG1' WHERE regkapal = 'YB4321'");
    h.exec("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag, pemilikkapal, grtkapal, loakapal, isfree) "
           "VALUES ('AG2', 'YB4321', 'NUSA DUA', 'SG', 'PT DUA', 99, 80, '00'), "
           "('AG1', 'YB4321', 'NUSA TIGA', 'ID', 'PT TIGA', 77, 60, '00')");
    for (const auto& [entry, name, owner, loa] :
         {std::tuple{"NUSA DUA [YB4321]", "NUSA DUA", "PT DUA", "80.00"},
          std::tuple{"NUSA TIGA [YB4321]", "NUSA TIGA", "PT TIGA", "60.00"},
          std::tuple{"NUSA INDAH [YB4321]", "NUSA INDAH", "PT LAUT", "120.00"}}) {
        frmPPKBD w;
        const auto& ui = w.widgets();
        DialogScript script;
        const QString chosen = QString::fromLatin1(entry);
        script.act([chosen](QObject* o) {
            auto* d = qobject_cast<frmAddPPKB*>(o);
            QVERIFY(d);
            d->widgets().optJnsGerakan_0->setChecked(true);
            auto* ships = d->widgets().cboNmkapal;
            ships->setCurrentIndex(ships->findText(chosen));
            QVERIFY(ships->currentIndex() >= 0);
            d->widgets().cmdTambah->click();
        });
        nav(&w, AddButton);
        QCOMPARE(text(ui.txtNmkapal), QString::fromLatin1(name));
        QCOMPARE(text(ui.txtOwner), QString::fromLatin1(owner));
        QCOMPARE(text(ui.txtLOA), QString::fromLatin1(loa));
        nav(&w, CancelButton);
    }
}

void TestPpkbWindow::completeInitialArrivalIsSavedReady()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    script.act(initialDocument(0));
    nav(&w, AddButton);
    QCOMPARE(text(ui.txtPosisiKapal), QString("L A U T"));
    QCOMPARE(text(ui.txtLokasi), QString("L A U T"));

    // F1 in the BC 1.0 number brings the arrival, its ports and its agent.
    script.act(pickBc10());
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    QCOMPARE(text(ui.txtNoBC10), QString("000777"));
    QCOMPARE(text(ui.txtTgBC10), QString("05-03-2010"));
    QCOMPARE(text(ui.txtDraftDpn), QString("4.50"));
    QCOMPARE(text(ui.txtDraftBlk), QString("5.00"));
    QCOMPARE(text(ui.txtPelAsal), QString("IDJKT"));
    QCOMPARE(text(ui.lblPelTujuan), QString("BELAWAN"));
    QCOMPARE(text(ui.txtTgtiba), QString("06-03-2030"));
    QCOMPARE(text(ui.txtJamJalan), QString("18:00"));
    QCOMPARE(text(ui.lblKdagen), QString("AG1 -"));
    QCOMPARE(text(ui.txtNmAgen), QString("AGEN SATU"));
    QCOMPARE(text(ui.txtPemberitahu), QString("BUDI"));

    ui.txtNoRTKOP->setText("RPK12345678");
    ui.txtTgrtkop->setText("01-03-2030");
    ui.txtPBM->setText("PT BONGKAR");
    ui.txtJnsBongkar->setText("SEMEN");
    ui.txtJnsMuat->setText("BG");
    ui.txtTujuan->setText("DERMAGA A");
    ui.txtTglabuh->setText("06-03-2030");
    ui.txtLabuh->setText("08:00");
    ui.optBahaya_1->setChecked(true);
    ui.txtTonB2->setText("3");

    // "Cek" on the complete new document: READY shown without a box, and
    // nothing stored before the save.
    script.clear();
    ui.cmdCek->click();
    QCOMPARE(messages(script), QStringList());
    QCOMPARE(text(ui.lblStatus), QString("READY"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);

    script.clear();
    script.answer(0);  // "Apakah data akan disimpan ?" - "Ya"
    nav(&w, SaveButton);
    QCOMPARE(messages(script), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(h.scalar("SELECT status || '|' || kdagen || '|' || haluan || '|' || allop FROM tblHeaderPPKB "
                      "WHERE noaju = 'AG1-000123'")
                 .toString(),
             QString("01|AG1|4.5|01"));
    QCOMPARE(h.scalar("SELECT group_concat(satuan, ',') FROM (SELECT satuan FROM tblDetilPPKB "
                      "WHERE noaju = 'AG1-000123' ORDER BY id_rec)")
                 .toString(),
             QString("Ton,M3,Box,Unit/Ekor,Ton,M3,Box,Unit/Ekor,Jml Bongkar,Jml Muat"));
    QCOMPARE(h.scalar("SELECT gudang FROM tblDetilPPKB WHERE noaju = 'AG1-000123' AND id_rec = 1").toString(),
             QString("3"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("01"));
    // Browsing the saved document.
    QVERIFY(!w.entering());
    QCOMPARE(text(ui.lblStatus), QString("READY"));
    QCOMPARE(text(ui.txtNoaju), QString("000123"));
}

void TestPpkbWindow::everyOpenBoxTakesTyping()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    w.show();
    DialogScript script;
    script.act(initialDocument(2));
    nav(&w, AddButton);
    script.clear();
    // The boxes that take their value from a picker only are emptied by any other key.
    const QList<QLineEdit*> pickerOnly = {ui.txtNoBC10, ui.txtTgBC10, ui.txtTgrtkop, ui.txtJnsMuat};
    int typed = 0;
    for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
        if (!b->objectName().startsWith(u"txt") || b->isReadOnly() || !b->isEnabled()
            || pickerOnly.contains(b))
            continue;
        b->clear();
        QTest::keyClicks(b, "7");
        QVERIFY2(b->text().contains(u'7'), qPrintable(b->objectName()));
        ++typed;
    }
    // The 105 boxes the window opens for entry, but the four picker-only ones.
    QCOMPARE(typed, 101);
    auto* remarks = ui.txtKeterangan;
    QVERIFY(!remarks->isReadOnly());
    QTest::keyClicks(remarks, "7");
    QCOMPARE(remarks->toPlainText(), QString("7"));
}

void TestPpkbWindow::remarksTakeSeveralLines()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000001", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DialogScript script;
    nav(&w, EditButton);  // "Ubah"
    QVERIFY(w.entering());
    auto* remarks = ui.txtKeterangan;
    remarks->setFocus();
    QTest::keyClicks(remarks, "SANDAR PAGI");
    QTest::keyClick(remarks, Qt::Key_Return);  // a new line, not the next box
    QTest::keyClicks(remarks, "DERMAGA SATU");
    QCOMPARE(remarks->toPlainText(), QString("SANDAR PAGI\nDERMAGA SATU"));
    QCOMPARE(w.focusWidget(), remarks);
    script.answer(0);
    nav(&w, SaveButton);
    QCOMPARE(h.scalar("SELECT keterangan FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'").toString(),
             QString("SANDAR PAGI\nDERMAGA SATU"));
    QVERIFY(remarks->isReadOnly());
    nav(&w, FirstRow);
    nav(&w, LastRow);
    QCOMPARE(text(ui.txtKeterangan), QString("SANDAR PAGI\nDERMAGA SATU"));
}

void TestPpkbWindow::kindDialogOffersByCycleCode()
{
    QCOMPARE(frmAddPPKB::FollowUpKinds("04", false).size(), 5);
    QCOMPARE(frmAddPPKB::FollowUpKinds("04", true), QStringList());
    QCOMPARE(frmAddPPKB::FollowUpKinds("01", false), QStringList());
    QCOMPARE(frmAddPPKB::FollowUpKinds("20", false), QStringList{"PPKB Pembatalan - Keberangkatan"});

    TestHome h;
    fixture(h);
    h.exec("INSERT INTO tblKapal (regkapal, nmkapal, isfree) VALUES ('BUSY1', 'KAPAL SIBUK', '01'), "
           "('FREE18', 'ANGIN', '18')");
    DialogScript script;
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        // A lavender dialog with its captions in dark blue.
        QCOMPARE(QColor(d->grab().toImage().pixel(2, d->height() - 2)), QColor(239, 239, 255));
        QCOMPARE(d->widgets().lblJnsGerakan->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(d->widgets().optPPKB_1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(d->widgets().cmdBatal->font().bold());
        auto* ships = d->widgets().cboNmkapal;
        QCOMPARE(ships->count(), 2);
        QCOMPARE(ships->itemText(0), QString("ANGIN [FREE18]"));
        QVERIFY(!d->widgets().optPPKB_1->isEnabled());
        // A movement without a ship is refused and the dialog stays.
        d->widgets().optJnsGerakan_1->setChecked(true);
        d->widgets().cmdTambah->click();
        ships->setCurrentIndex(1);
        d->widgets().cmdTambah->click();
    });
    QCOMPARE(frmAddPPKB::GetTypePPKB("01", false), QString("009YB4321"));
    QCOMPARE(messages(script), QStringList{"Pilih nama kapal terlebih dahulu."});

    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        d->widgets().optPPKB_1->setChecked(true);
        d->widgets().cboJnsPPKB->setCurrentIndex(0);
        d->widgets().cmdTambah->click();
    });
    QCOMPARE(frmAddPPKB::GetTypePPKB("20", false), QString("123"));
    script.act([](QObject* o) { qobject_cast<frmAddPPKB*>(o)->widgets().cmdBatal->click(); });
    QCOMPARE(frmAddPPKB::GetTypePPKB("02", false), QString("9"));

    // By keyboard: Enter in the ship box picks the ship typed, a second
    // Enter presses "Tambah".
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        d->show();
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->widgets().optJnsGerakan_0->setChecked(true);
        auto* ships = d->widgets().cboNmkapal;
        ships->setFocus();
        ships->lineEdit()->selectAll();
        QTest::keyClicks(ships, "NUSA");
        QTest::keyClick(ships, Qt::Key_Return);
        QCOMPARE(ships->currentText(), QString("NUSA INDAH [YB4321]"));
        QVERIFY(d->isVisible());
        QTest::keyClick(ships, Qt::Key_Return);
    });
    QCOMPARE(frmAddPPKB::GetTypePPKB("01", false), QString("001YB4321"));

    // A ship whose name holds brackets gives its own register code.
    h.exec("INSERT INTO tblKapal (regkapal, nmkapal, isfree) VALUES ('YB7', 'KM [LAMA] BARU', '00')");
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        d->widgets().optJnsGerakan_2->setChecked(true);
        auto* ships = d->widgets().cboNmkapal;
        ships->setCurrentIndex(ships->findText("KM [LAMA] BARU [YB7]"));
        d->widgets().cmdTambah->click();
    });
    QCOMPARE(frmAddPPKB::GetTypePPKB("01", false), QString("017YB7"));
}

void TestPpkbWindow::followUpIsStoredAndOpenedForEditing_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("predecessor");
    QTest::newRow("ordinary") << "000050" << "AG1-000007";
    // A counter that is not six digits: the number it begins with, in six.
    QTest::newRow("short") << "50" << "AG1-000007";
    QTest::newRow("with letters") << "50X" << "AG1-000007";
    // A document brought from elsewhere numbered without the hyphen: the
    // follow-up is numbered as every document made here.
    QTest::newRow("predecessor without hyphen") << "000050" << "AG1000007";
    // Stored by another installation with blanks around the counter or
    // the predecessor's number: the blanks are no part of either.
    QTest::newRow("counter with a leading blank") << " 50" << "AG1-000007";
    QTest::newRow("predecessor with blanks around it") << "000050" << " AG1-000007 ";
}

void TestPpkbWindow::followUpIsStoredAndOpenedForEditing()
{
    QFETCH(QString, counter);
    QFETCH(QString, predecessor);
    TestHome h;
    fixture(h, counter);
    addDocument(h, predecessor, "01");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.lblKdagen), QString("AG1 -"));
    QCOMPARE(text(ui.txtNoaju), QString("000007"));
    DialogScript script;
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        d->widgets().optPPKB_1->setChecked(true);
        d->widgets().cboJnsPPKB->setCurrentIndex(0);  // PPKB Perubahan - Kedatangan
        d->widgets().cmdTambah->click();
    });
    nav(&w, AddButton);
    QCOMPARE(h.scalar("SELECT status || allop || jnsppkb FROM tblHeaderPPKB WHERE noaju = 'AG1-000050'").toString(),
             QString("0103Perubahan"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000050'").toInt(), 10);
    QCOMPARE(ReadSetting(11), QString("000051"));
    QVERIFY(w.entering());
    QVERIFY(ui.txtNoaju->isReadOnly());
    QCOMPARE(text(ui.txtNoaju), QString("000050"));
    QCOMPARE(w.adoPPKB().text("noaju"), QString("AG1-000050"));
}

// The counter names a stored document: the follow-up takes the first number
// after it that no document holds, and the counter is set past that one.
void TestPpkbWindow::followUpSkipsANumberHeld()
{
    TestHome h;
    fixture(h, "000050");
    addDocument(h, "AG1-000007", "01");
    addDocument(h, "AG1-000050", "00");
    frmPPKBD w;
    DialogScript script;
    navAt(&w, 0);  // the first document, AG1-000007
    QCOMPARE(w.adoPPKB().text("noaju"), QString("AG1-000007"));
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        d->widgets().optPPKB_1->setChecked(true);
        d->widgets().cboJnsPPKB->setCurrentIndex(0);
        d->widgets().cmdTambah->click();
    });
    nav(&w, AddButton);
    QCOMPARE(messages(script), QStringList());
    QCOMPARE(h.scalar("SELECT status || allop FROM tblHeaderPPKB WHERE noaju = 'AG1-000050'").toString(),
             QString("0002"));
    QCOMPARE(h.scalar("SELECT status || allop || noajuasal FROM tblHeaderPPKB WHERE noaju = 'AG1-000051'").toString(),
             QString("0103AG1-000007"));
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000007'").toInt(), -1);
    QCOMPARE(ReadSetting(11), QString("000052"));
    QVERIFY(w.entering());
}

// "Tambah" offers follow-ups of the document shown as it is stored now:
// none once the last document is deleted; and a document deleted or
// followed up elsewhere while the kind was chosen is refused in words,
// with nothing written and the counter kept.
void TestPpkbWindow::followUpGoesByTheStoredDocument()
{
    TestHome h;
    fixture(h, "000050");
    addDocument(h, "AG1-000007", "01");
    frmPPKBD w;
    DialogScript script;
    const struct
    {
        const char* elsewhere;  // done while the kind dialog is open
        const char* message;
    } cases[] = {{"UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000007'",
                  "Dokumen PPKB AG1-000007 sudah mempunyai dokumen lanjutan.\r\n"
                  "Buat dokumen lanjutan dari dokumen terakhirnya."},
                 // Another copy deleted it and stored another ship's document
                 // under its number: that one is not copied for this one.
                 {"UPDATE tblHeaderPPKB SET regkapal = 'ZZ9999', nmkapal = 'KAPAL LAIN' WHERE noaju = 'AG1-000007'",
                  "Dokumen PPKB AG1-000007 telah diubah di tempat lain sejak ditampilkan; dokumen lanjutan tidak "
                  "dibuat.\r\nDokumen yang tersimpan ditampilkan kembali; ulangi bila perlu."},
                 {"DELETE FROM tblHeaderPPKB WHERE noaju = 'AG1-000007'",
                  "Dokumen PPKB AG1-000007 sudah tidak ada (dihapus).\r\nPilih dokumen lain, lalu ulangi."}};
    for (const auto& c : cases) {
        script.clear();
        h.exec("UPDATE tblHeaderPPKB SET followup = 0");
        const QString sql = QString::fromLatin1(c.elsewhere);
        script.act([&h, sql](QObject* o) {
            auto* d = qobject_cast<frmAddPPKB*>(o);
            QVERIFY(d);
            h.exec(sql);
            d->widgets().optPPKB_1->setChecked(true);
            d->widgets().cboJnsPPKB->setCurrentIndex(0);
            d->widgets().cmdTambah->click();
        });
        nav(&w, AddButton);
        QCOMPARE(messages(script), QStringList{QString::fromLatin1(c.message)});
        QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000050'").toInt(), 0);
        QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE followup <> 0").toInt(),
                 sql.contains("followup") ? 1 : 0);
        QCOMPARE(ReadSetting(11), QString("000050"));
        QVERIFY(!w.entering());
    }
    // The set is read again: nothing is left to follow up.
    QCOMPARE(text(w.widgets().txtNoaju), QString());
    script.clear();
    bool offered = true;
    script.act([&offered](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        offered = d->widgets().optPPKB_1->isEnabled() || d->widgets().cboJnsPPKB->count() > 0;
        d->widgets().cmdBatal->click();
    });
    nav(&w, AddButton);
    QVERIFY(!offered);
    QCOMPARE(messages(script), QStringList());

    // The document shown goes while the kind is chosen and the window, told,
    // stands on another one: no follow-up of that other one is made with the
    // kind offered for the first.
    addDocument(h, "AG1-000006", "01");
    addDocument(h, "AG1-000008", "01");
    frmPPKBD two;
    QCOMPARE(text(two.widgets().txtNoaju), QString("000008"));
    script.clear();
    script.act([&h](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        h.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'AG1-000008'");
        h.exec("DELETE FROM tblDetilPPKB WHERE noaju = 'AG1-000008'");
        DocumentEvents::notify(QStringLiteral("ppkb"), {QStringLiteral("AG1-000008")});
        QCoreApplication::processEvents();
        d->widgets().optPPKB_1->setChecked(true);
        d->widgets().cboJnsPPKB->setCurrentIndex(0);
        d->widgets().cmdTambah->click();
    });
    nav(&two, AddButton);
    QCOMPARE(messages(script), QStringList{"Dokumen PPKB AG1-000008 sudah tidak ada (dihapus).\r\nPilih dokumen lain, lalu ulangi."});
    QCOMPARE(h.scalar("SELECT group_concat(noaju || followup) FROM tblHeaderPPKB").toString(), QString("AG1-0000060"));
    QCOMPARE(ReadSetting(11), QString("000050"));
}

// A new document saved under a number another document holds (typed over
// the free number proposed; stored by another installation with blanks
// around it): told in words, the entries kept for another number.
void TestPpkbWindow::newDocumentUnderAHeldNumberIsTold_data()
{
    QTest::addColumn<QString>("held");
    QTest::newRow("as made here") << "AG1-000007";
    QTest::newRow("with blanks around it") << " AG1-000007 ";
}

void TestPpkbWindow::newDocumentUnderAHeldNumberIsTold()
{
    QFETCH(QString, held);
    TestHome h;
    fixture(h, "000007");
    addDocument(h, held, "01");
    const QStringList before = storedRows(h, "SELECT * FROM tblHeaderPPKB");
    frmPPKBD w;
    DialogScript script;
    script.act(initialDocument(0));
    nav(&w, AddButton);
    QCOMPARE(text(w.widgets().txtNoaju), QString("000008"));
    type(w.widgets().txtNoaju, "000007");
    script.act(pickBc10());
    keyUp(w.widgets().txtNoBC10, Qt::Key_F1);
    QCOMPARE(text(w.widgets().lblKdagen), QString("AG1 -"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QCOMPARE(messages(script).value(1), PpkbSave::TakenNumberMessage("AG1-000007"));
    QVERIFY(w.entering());
    QCOMPARE(text(w.widgets().txtNoaju), QString("000007"));
    QCOMPARE(storedRows(h, "SELECT * FROM tblHeaderPPKB"), before);
}

// Another copy of the program saves a first document for the ship while
// this one is typed: the save is refused in words, the typing kept, and the
// ship keeps the one first document of its cycle. Taken before "Simpan"
// (told before anything is asked again) or while the save runs.
void TestPpkbWindow::newDocumentForAShipTakenMeanwhileIsTold_data()
{
    QTest::addColumn<bool>("duringTheSave");
    QTest::newRow("before the save") << false;
    QTest::newRow("while the save runs") << true;
}

void TestPpkbWindow::newDocumentForAShipTakenMeanwhileIsTold()
{
    QFETCH(bool, duringTheSave);
    TestHome h;
    fixture(h);
    const auto takeTheShip = [](QSqlDatabase& db) {
        QSqlQuery q(db);
        return q.exec("UPDATE tblKapal SET isfree = '09' WHERE regkapal = 'YB4321'")
               && q.exec("INSERT INTO tblHeaderPPKB (noaju, jnsppkb, jnsgerak, allop, status, regkapal, nmkapal, kdagen) "
                         "VALUES ('AG1-000200', 'Dokumen Awal', 'Dalam Pelabuhan', '09', '00', 'YB4321', 'NUSA INDAH', 'AG1')");
    };
    frmPPKBD w;
    DialogScript script;
    script.act(initialDocument(0));
    nav(&w, AddButton);
    script.act(pickBc10());
    keyUp(w.widgets().txtNoBC10, Qt::Key_F1);
    QCOMPARE(text(w.widgets().lblKdagen), QString("AG1 -"));
    std::optional<OtherCopyMeanwhile> other;
    if (duringTheSave) {
        other.emplace("BEGIN", [takeTheShip](QSqlDatabase& db) {
            return QSqlQuery(db).exec("PRAGMA busy_timeout = 0") && takeTheShip(db);
        });
    } else {
        QSqlDatabase db = Database::main();
        QVERIFY(takeTheShip(db));
    }
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    if (other)
        QVERIFY(other->done());
    QVERIFY2(messages(script).contains(PpkbSave::TakenShipMessage("NUSA INDAH")), qPrintable(messages(script).join('|')));
    QVERIFY(w.entering());
    QCOMPARE(text(w.widgets().txtNoaju), QString("000123"));
    QCOMPARE(text(w.widgets().txtNoBC10), QString("000777"));
    QCOMPARE(h.scalar("SELECT group_concat(noaju) FROM tblHeaderPPKB").toString(), QString("AG1-000200"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 0);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("09"));
}

// The counter is read in the transaction that advances it: a number another
// copy of the program took as the follow-up was made is not given again,
// nor the counter set back.
void TestPpkbWindow::followUpTakesTheCounterAsItStandsWhenMade()
{
    TestHome h;
    fixture(h, "000050");
    addDocument(h, "AG1-000007", "01");
    frmPPKBD w;
    DialogScript script;
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        d->widgets().optPPKB_1->setChecked(true);
        d->widgets().cboJnsPPKB->setCurrentIndex(0);
        d->widgets().cmdTambah->click();
    });
    OtherCopyMeanwhile other("BEGIN", [](QSqlDatabase& db) {
        QSqlQuery q(db);
        return q.exec("PRAGMA busy_timeout = 0") && q.exec("UPDATE tblSetting SET noppkb = '000060'");
    });
    nav(&w, AddButton);
    QVERIFY(other.done());
    QCOMPARE(h.scalar("SELECT group_concat(noaju) FROM (SELECT noaju FROM tblHeaderPPKB ORDER BY noaju)").toString(),
             QString("AG1-000007,AG1-000060"));
    QCOMPARE(ReadSetting(11), QString("000061"));
    QCOMPARE(w.adoPPKB().text("noaju"), QString("AG1-000060"));
}

void TestPpkbWindow::fieldRules_data()
{
    QTest::addColumn<QString>("kind");   // the new document's movement: 0 arrival, 2 departure
    QTest::addColumn<PpkbBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");  // the box's text once the rule ran

    QTest::newRow("position on a quay at arrival")
        << "0" << PpkbBox(&Ui::frmPPKBD::txtPosisiKapal) << "DERMAGA A"
        << "Untuk PPKB Awal Kedatangan posisi kapal harus L A U T." << "";
    QTest::newRow("sea at arrival") << "0" << PpkbBox(&Ui::frmPPKBD::txtPosisiKapal) << "L A U T" << "" << "L A U T";
    QTest::newRow("sea when departing")
        << "2" << PpkbBox(&Ui::frmPPKBD::txtLokasi) << "LAUT"
        << "Lokasi tersebut tidak terdaftar. Gunakan tombol F1." << "";
    QTest::newRow("registered sea when departing")
        << "2" << PpkbBox(&Ui::frmPPKBD::txtPosisiKapal) << "L A U T"
        << "Selain PPKB Awal Kedatangan posisi kapal tidak boleh L A U T."
        << "";
    QTest::newRow("unknown berth") << "0" << PpkbBox(&Ui::frmPPKBD::txtTujuan) << "DERMAGA Z"
                                   << "Tujuan tersebut tidak terdaftar. Gunakan tombol F1." << "";
    QTest::newRow("arrival destination at sea")
        << "0" << PpkbBox(&Ui::frmPPKBD::txtTujuan) << "L A U T"
        << "Untuk PPKB kedatangan tujuan tidak boleh L A U T." << "";
    QTest::newRow("RPK-OP too short") << "0" << PpkbBox(&Ui::frmPPKBD::txtNoRTKOP) << "1234567890"
        << "Nomor RPK-OP harus 11 digits." << "";
    QTest::newRow("RPK-OP of 11 letters") << "0" << PpkbBox(&Ui::frmPPKBD::txtNoRTKOP) << "ABCDEFGHIJK" << ""
        << "ABCDEFGHIJK";
    QTest::newRow("unloading cell empty") << "0" << PpkbBox(&Ui::frmPPKBD::txtTonB1) << ""
        << "Isian jumlah bongkar harus numerik." << "";
    QTest::newRow("loading box cell") << "0" << PpkbBox(&Ui::frmPPKBD::txtBoxM4) << "x"
        << "Isian jumlah muat harus numerik." << "x";
    QTest::newRow("declared unloading") << "0" << PpkbBox(&Ui::frmPPKBD::txtBongkar) << "125" << "" << "125.00";
    QTest::newRow("declared unloading no number")
        << "0" << PpkbBox(&Ui::frmPPKBD::txtBongkar) << "12a" << "Isian jumlah bongkar harus numerik." << "12a";
    QTest::newRow("crew") << "0" << PpkbBox(&Ui::frmPPKBD::txtABK) << "x" << "Isian jumlah ABK harus numerik." << "x";
    QTest::newRow("fore draught") << "0" << PpkbBox(&Ui::frmPPKBD::txtDraftDpn) << "-"
        << "Isian panjang draft depan harus numerik." << "-";
    QTest::newRow("arrival date") << "0" << PpkbBox(&Ui::frmPPKBD::txtTgtiba) << "31-02-2030"
                                  << "Isian tanggal kedatangan kapal belum benar." << "31-02-2030";
    QTest::newRow("date written out") << "0" << PpkbBox(&Ui::frmPPKBD::txtTgjalan) << "1-3-30" << "" << "01-03-2030";
    QTest::newRow("request date") << "0" << PpkbBox(&Ui::frmPPKBD::txtTgpandu) << "32-01-2030"
                                  << "Isian tanggal permintaan pandu belum benar." << "32-01-2030";
    QTest::newRow("water quantity") << "0" << PpkbBox(&Ui::frmPPKBD::txtJmlAir) << "abc"
        << "Isian jumlah air harus numerik." << "abc";
    QTest::newRow("start metre") << "2" << PpkbBox(&Ui::frmPPKBD::txtLokMtr1) << "tiga"
        << "Isian kade meter awal (lokasi) harus numerik."
                                 << "tiga";
    QTest::newRow("end metre") << "2" << PpkbBox(&Ui::frmPPKBD::txtLokMtr2) << "x"
        << "Isian kade meter akhir (lokasi) harus numerik."
                               << "x";
    QTest::newRow("capitals") << "0" << PpkbBox(&Ui::frmPPKBD::txtPBM) << "pt bongkar" << "" << "PT BONGKAR";
}

void TestPpkbWindow::fieldRules()
{
    QFETCH(QString, kind);
    QFETCH(PpkbBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, after);
    TestHome h;
    fixture(h);
    frmPPKBD w;
    DialogScript script;
    script.act(initialDocument(kind.toInt()));
    nav(&w, AddButton);
    script.clear();
    typeAndLeave(w.widgets().*box, typed);
    QCOMPARE(messages(script), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(text(w.widgets().*box), after);

    // A locked box runs no rule.
    nav(&w, CancelButton);
    script.clear();
    typeAndLeave(w.widgets().*box, "zz");
    QVERIFY(messages(script).isEmpty());
}

// Another installation or an older database stored the kind and movement in
// other letters or with blanks around them: the sea rules and the display
// read them as the words they are, and the window shows them as stored.
void TestPpkbWindow::seaRulesReadTheStoredKind_data()
{
    QTest::addColumn<QString>("jnsppkb");
    QTest::addColumn<QString>("jnsgerak");
    QTest::addColumn<PpkbBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString mustBeSea = QStringLiteral("Untuk PPKB Awal Kedatangan posisi kapal harus L A U T.");
    const QString notSea = QStringLiteral("Selain PPKB Awal Kedatangan posisi kapal tidak boleh L A U T.");
    const PpkbBox position(&Ui::frmPPKBD::txtPosisiKapal);
    const PpkbBox location(&Ui::frmPPKBD::txtLokasi);
    const PpkbBox destination(&Ui::frmPPKBD::txtTujuan);
    QTest::newRow("as written") << "Dokumen Awal" << "Kedatangan" << position << "DERMAGA A" << mustBeSea;
    QTest::newRow("initial arrival in small letters") << "dokumen awal" << "kedatangan" << position << "DERMAGA A"
                                                      << mustBeSea;
    QTest::newRow("initial arrival with blanks, at sea") << " Dokumen Awal " << "KEDATANGAN " << position << "L A U T"
                                                         << "";
    QTest::newRow("follow-up in small letters, location at sea") << "perubahan " << "kedatangan" << location
                                                                 << "L A U T" << notSea;
    QTest::newRow("departure in capitals, destination a quay")
        << "DOKUMEN AWAL" << " keberangkatan" << destination << "DERMAGA B"
        << "Untuk PPKB keberangkatan tujuan harus L A U T.";
    QTest::newRow("arrival with blanks, destination at sea")
        << "Perubahan" << " Kedatangan " << destination << "L A U T" << "Untuk PPKB kedatangan tujuan tidak boleh L A U T.";
    QTest::newRow("another word is no movement") << "Dokumen Awal" << "Kedatangan Kapal" << destination << "L A U T"
                                                 << "";
}

void TestPpkbWindow::seaRulesReadTheStoredKind()
{
    QFETCH(QString, jnsppkb);
    QFETCH(QString, jnsgerak);
    QFETCH(PpkbBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000001", "00", "noeksppkb = 'P00001'");
    h.exec("UPDATE tblHeaderPPKB SET jnsppkb = ?, jnsgerak = ?", {jnsppkb, jnsgerak});
    frmPPKBD w;
    const auto& ui = w.widgets();
    // Shown in their own letters (the blanks around them aside).
    QCOMPARE(text(ui.cboJnsPPKB).trimmed(), jnsppkb.trimmed());
    QCOMPARE(text(ui.cboJnsGerakan).trimmed(), jnsgerak.trimmed());
    // The earlier number is not shown for an initial document, in any form.
    const bool initial = jnsppkb.trimmed().compare(QStringLiteral("Dokumen Awal"), Qt::CaseInsensitive) == 0;
    QCOMPARE(text(ui.lblEksNoPPKB), initial ? QString() : QStringLiteral("P00001"));
    DialogScript script;
    nav(&w, EditButton);
    QVERIFY(w.entering());
    script.clear();
    typeAndLeave(ui.*box, typed);
    QCOMPARE(messages(script), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(text(ui.*box), message.isEmpty() ? typed : QString());
    QCOMPARE(h.scalar("SELECT jnsppkb || '|' || jnsgerak FROM tblHeaderPPKB").toString(), jnsppkb + u'|' + jnsgerak);
}

void TestPpkbWindow::hatchTotalsFollowTheBoxes()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    script.act(initialDocument(2));
    nav(&w, AddButton);

    // The end metre follows the ship's length: LOA 120 from 300 ends at 430.
    ui.txtLokasi->setText("DERMAGA A");
    typeAndLeave(ui.txtLokMtr1, "300");
    QCOMPARE(text(ui.txtLokMtr2), QString("430"));
    QCOMPARE(text(ui.txtLokMtr1), QString("300"));

    typeAndLeave(ui.txtJmlBongkar2, "7.5");
    QCOMPARE(text(ui.lblJmlBongkar), QString("8"));
    QCOMPARE(text(ui.lblJmlBM2), QString("7.5"));
    QCOMPARE(text(ui.lblJmlBM), QString("8"));
    typeAndLeave(ui.txtJmlBongkar2, "2.5");
    QCOMPARE(text(ui.lblJmlBongkar), QString("2"));
    QCOMPARE(text(ui.lblJmlBM2), QString("2.5"));
    typeAndLeave(ui.txtJmlMuat2, "4");
    QCOMPARE(text(ui.lblJmlMuat), QString("4"));
    QCOMPARE(text(ui.lblJmlBM), QString("6"));

    // A partner box that is no number stops the update without a word.
    ui.txtJmlMuat3->setText("x");
    typeAndLeave(ui.txtJmlBongkar3, "5");
    QCOMPARE(text(ui.lblJmlBongkar), QString("2"));
    QCOMPARE(text(ui.lblJmlBM3), QString("0"));
    QVERIFY(messages(script).isEmpty());
}

void TestPpkbWindow::cancelledLookupEmptiesTheBox()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    script.act(initialDocument(2));
    nav(&w, AddButton);
    ui.txtLokMtr1->setText("300");
    ui.txtLokMtr2->setText("430");
    ui.lblPelTujuan->setText("SINGAPORE");
    // The picker is closed without a choice: nothing was chosen, so every
    // box (dates, ports, berths, the BC 1.0 number and date, the stevedoring
    // company) and the port's name keep what they held.
    for (QLineEdit* b : {ui.txtTglabuh, ui.txtTgtiba, ui.txtTgrtkop, ui.txtPelTujuan, ui.txtLokasi, ui.txtTujuan,
                         ui.txtPosisiKapal, ui.txtPBM, ui.txtNoBC10, ui.txtTgBC10}) {
        b->setText("KEEP");
        keyUp(b, Qt::Key_F1);
        QVERIFY2(text(b) == QString("KEEP"), qPrintable(b->objectName()));
    }
    QCOMPARE(text(ui.lblPelTujuan), QString("SINGAPORE"));
    QCOMPARE(text(ui.txtLokMtr1), QString("300"));
    QCOMPARE(text(ui.txtLokMtr2), QString("430"));
    // Any other key in a picker-only box empties it.
    ui.txtTgrtkop->setText("01-01-2030");
    QTest::keyClick(ui.txtTgrtkop, Qt::Key_5);
    QCOMPARE(text(ui.txtTgrtkop), QString());
}

void TestPpkbWindow::serviceRequestTimes()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    script.act(initialDocument(2));
    nav(&w, AddButton);
    const QDateTime now = QDateTime::currentDateTime();
    auto date = [](const QDateTime& t) { return t.toString("dd-MM-yyyy"); };
    auto time = [](const QDateTime& t) { return t.toString("HH:mm"); };

    // A past moment typed in the time box empties the row.
    script.clear();
    ui.txtTgpandu->setText(date(now.addDays(-1)));
    typeAndLeave(ui.txtPandu, time(now));
    QCOMPARE(messages(script), QStringList{"Tanggal/jam permintaan pandu sudah lewat."});
    QCOMPARE(text(ui.txtTgpandu), QString());
    QCOMPARE(text(ui.txtPandu), QString());

    // Less than 12 hours ahead is asked; "Tidak" keeps the entry as typed.
    script.clear();
    script.answer(1);
    const QDateTime soon = now.addSecs(3 * 3600);
    ui.txtTunda->setText(time(soon));
    typeAndLeave(ui.txtTgtunda, date(soon));
    QCOMPARE(messages(script), QStringList{"Tanggal/jam permintaan tunda kurang dari 12 jam. Lanjut ?"});
    QCOMPARE(script.last().buttonSet, 4);
    QCOMPARE(text(ui.txtTunda), time(soon));

    // A berth start not after the anchorage is told (the check's message,
    // shown by the window); a later one is not.
    script.clear();
    const QDateTime anchorage = now.addDays(2);
    ui.txtTglabuh->setText(date(anchorage));
    typeAndLeave(ui.txtLabuh, "08:00");
    ui.txtTgtambat1->setText(date(anchorage));
    typeAndLeave(ui.txtTambat1, "08:00");
    QCOMPARE(messages(script), QStringList{"Waktu tambat harus setelah waktu labuh."});
    QCOMPARE(script.last().icon, int(MBoxIcon::NoEntry));
    script.clear();
    typeAndLeave(ui.txtTambat1, "08:01");
    QVERIFY(messages(script).isEmpty());

    // A berth end not after its start is refused; a later one prices the stay.
    script.clear();
    const QDateTime start = now.addDays(3);
    ui.txtTgtambat1->setText(date(start));
    typeAndLeave(ui.txtTambat1, "08:00");
    ui.txtTgtambat2->setText(date(start));
    typeAndLeave(ui.txtTambat2, "0800");
    QCOMPARE(text(ui.txtTambat2), QString("08:00"));
    QCOMPARE(messages(script), QStringList{"Tanggal/jam selesai tambat harus setelah waktu mulai tambat."});
    script.clear();
    typeAndLeave(ui.txtTambat2, "09:00");
    QVERIFY(messages(script).isEmpty());
    QCOMPARE(text(ui.lblUperKapal), QString("Rp 0.00"));  // no tariff rows are delivered
    QCOMPARE(text(ui.lblTotalUper), QString("Rp0.00"));  // the live total has no blank after its prefix

    // Water: a quantity with no medium estimates 0; a medium empty at a
    // click with a quantity asks for it.
    typeAndLeave(ui.txtJmlAir, "25");
    QCOMPARE(text(ui.lblUperAir), QString("0"));
    script.clear();
    auto* medium = ui.cboSatair;
    emit medium->activated(-1);
    QCOMPARE(messages(script), QStringList{"Pilih media Pipa atau Tongkang."});
}

void TestPpkbWindow::hintsFollowTheFocus()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    auto focus = [](QWidget* b) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &in);
    };
    auto* hint = ui.lblKeterangan;
    QCOMPARE(hint->palette().color(QPalette::WindowText), QColor(0, 0, 192));  // dark blue
    QVERIFY(!hint->autoFillBackground());
    hint->setText("x");
    focus(ui.txtTelepon);
    QCOMPARE(hint->text(), QString());  // browsing: every box is locked
    DialogScript script;
    script.act(initialDocument(0));
    nav(&w, AddButton);
    const QList<QPair<QLineEdit*, const char*>> cases = {
        {ui.txtNoaju, "Isikan nomor aju (6 digit)"},
        {ui.txtTgBC10, "Tekan F1 untuk pilih nomor BC 1.0"},
        {ui.txtTelepon, "Isikan jam permintaan telepon (HH:MM)"},
        {ui.txtTgair, "Isikan tanggal permintaan air (DD-MM-YYYY) atau tekan F1"},
        {ui.txtPelTujuan, "Isikan kode pelabuhan tujuan atau tekan F1"},
        {ui.txtTonB3, ""},
        {ui.txtSOP, ""},
        {ui.txtPelAsal, ""},  // never unlocked
    };
    for (const auto& [box, expected] : cases) {
        focus(box);
        QCOMPARE(hint->text(), QString::fromLatin1(expected));
    }
}

void TestPpkbWindow::boxTablesHoldTheirBoxes()
{
    // The window's tables of hints, upper-cased boxes and boxes it unlocks
    // for entry, seen through the boxes themselves.
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    w.show();
    QList<QLineEdit*> boxes;
    for (QLineEdit* b : ui.Picture2->findChildren<QLineEdit*>())
        if (b->objectName().startsWith(u"txt"))
            boxes << b;
    for (QLineEdit* b : boxes)
        QVERIFY2(b->isReadOnly(), qPrintable(b->objectName()));  // browsing locks them all
    DialogScript script;
    script.act(initialDocument(0));
    nav(&w, AddButton);
    script.clear();

    QSet<QLineEdit*> open, upper;
    int hinted = 0;
    for (QLineEdit* b : boxes) {
        if (b->isReadOnly())
            continue;
        open << b;
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &in);
        if (!ui.lblKeterangan->text().isEmpty())
            ++hinted;
        const QString before = b->text();
        b->selectAll();
        b->insert(QStringLiteral("ab"));  // typed
        if (b->text() == u"AB")
            upper << b;
        b->setText(before);
    }
    // The named boxes, the seven request rows and the sixty cargo cells.
    QCOMPARE(open.size(), 105);
    for (QLineEdit* b : {ui.txtNoaju, ui.txtTgrtkop, ui.txtSOP, ui.txtCatatan, ui.txtTgair, ui.txtLabuh, ui.txtTonB1,
                         ui.txtJmlMuat6, ui.txtUnitM4})
        QVERIFY2(open.contains(b), qPrintable(b->objectName()));
    // The ship's and the agent's boxes come from their registers; the port of
    // origin from the arrival.
    for (QLineEdit* b : {ui.txtNmkapal, ui.txtRegkapal, ui.txtNmAgen, ui.txtGT, ui.txtLOA, ui.txtPelAsal})
        QVERIFY2(!open.contains(b), qPrintable(b->objectName()));
    QCOMPARE(upper, (QSet<QLineEdit*>{ui.txtNoRTKOP, ui.txtPemberitahu, ui.txtPBM, ui.txtJnsBongkar, ui.txtPelTujuan,
                                      ui.txtPosisiKapal, ui.txtLokasi, ui.txtTujuan}));
    // Every open box but the cargo cells, the remarks and the SOP shows a hint.
    QCOMPARE(hinted, 43);
    const QList<QPair<QLineEdit*, const char*>> hints = {
        {ui.txtDraftBlk, "Panjang draft belakang (buritan) kapal dalam meter"},
        {ui.txtTgtambat2, "Isikan tanggal permintaan selesai tambat (DD-MM-YYYY) atau tekan F1"},
        {ui.txtJmlAir, "Isikan jumlah permintaan air"},
        {ui.txtJnsMuat, "Tekan F1 untuk memilih jenis kemasan"},
        {ui.txtCatatan, ""},
        {ui.txtMeterM2, ""},
    };
    for (const auto& [box, expected] : hints) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &in);
        QCOMPARE(ui.lblKeterangan->text(), QString::fromLatin1(expected));
    }
    // Cancelling locks them again.
    nav(&w, CancelButton);
    for (QLineEdit* b : boxes)
        QVERIFY2(b->isReadOnly(), qPrintable(b->objectName()));
}

void TestPpkbWindow::displayOfAStoredDocument_data()
{
    QTest::addColumn<QString>("jnsplyr");
    QTest::addColumn<QString>("kapal");
    QTest::addColumn<QString>("air");
    QTest::addColumn<QString>("total");
    QTest::newRow("foreign going") << "1" << "USD 1,234.500" << "USD 100.000" << "USD 1,334.500";
    QTest::newRow("domestic") << "2" << "Rp 1,234.50" << "Rp 100.00" << "Rp 1,334.50";
    QTest::newRow("no kind") << "" << "Rp 1,234.50" << "Rp 100.00" << "Rp 1,334.50";
}

void TestPpkbWindow::displayOfAStoredDocument()
{
    QFETCH(QString, jnsplyr);
    QFETCH(QString, kapal);
    QFETCH(QString, air);
    QFETCH(QString, total);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000001", "00",
                "uperkapal = 1234.5, uperair = 100, satair = '2', kepil = '3', stsbarang = '1', gtkapal = 1500, "
                "jmlabk = 25, noeksppkb = 'P9', jnsplyr = '" + jnsplyr + "'");
    h.exec("UPDATE tblDetilPPKB SET lapangan = '10' WHERE id_rec = 9");
    h.exec("UPDATE tblDetilPPKB SET lapangan = '2.5' WHERE id_rec = 10");
    h.exec("DELETE FROM tblDetilPPKB WHERE id_rec = 3");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.lblUperKapal), kapal);
    QCOMPARE(text(ui.lblUperAir), air);
    QCOMPARE(text(ui.lblTotalUper), total);
    QCOMPARE(text(ui.lblStatus), QString("EDIT"));
    QCOMPARE(text(ui.lblKdagen), QString("AG1 -"));
    QCOMPARE(text(ui.txtNoaju), QString("000001"));
    QCOMPARE(text(ui.lblEksNoPPKB), QString());  // an initial document shows no predecessor
    QCOMPARE(text(ui.cboSatair), QString("Tongkang"));
    QCOMPARE(text(ui.cboKepil), QString("Shipment Dermaga Tanpa Tunda"));
    QVERIFY(ui.optBahaya_1->isChecked());
    QCOMPARE(text(ui.txtGT), QString("1500.00"));
    QCOMPARE(text(ui.txtABK), QString("25"));
    QCOMPARE(text(ui.txtJmlBongkar1), QString("10"));
    QCOMPARE(text(ui.txtJmlMuat1), QString("2.5"));
    QCOMPARE(text(ui.lblJmlBM1), QString("12.5"));
    QCOMPARE(text(ui.lblJmlBM), QString("12.5"));
    QCOMPARE(text(ui.txtBoxB1), QString("0"));  // a missing row shows zeros
    QVERIFY(ui.txtNoBC10->isReadOnly());
}

void TestPpkbWindow::shortBc10NumberIsTakenWhole()
{
    // A BC 1.0 number typed at the RKSP shorter than six characters, chosen
    // with F1 in the picker: the number, its date and the arrival's data
    // come whole, and the save stores them.
    TestHome h;
    fixture(h);
    h.exec("UPDATE tblDetilPKK SET nobc = '777'");
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetBC10*>(o);
        QVERIFY(picker);
        picker->widgets().cmdPilih->click();
    });
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    QCOMPARE(text(ui.txtNoBC10), QString("777"));
    QCOMPARE(text(ui.txtTgBC10), QString("05-03-2010"));
    QCOMPARE(text(ui.txtPelAsal), QString("IDJKT"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT norksp || '|' || tgrksp || '|' || pelasal || '|' || haluan FROM tblHeaderPPKB").toString(),
             QString("777|05-03-2010|IDJKT|4.5"));
}

// Two arrival rows of one RKSP under one BC 1.0 number and date (the RKSP
// window's number entry gives it to each): the PPKB takes the arrival of the
// line chosen in the picker, whichever of the two, not the last one read.
void TestPpkbWindow::bc10PickerTakesTheArrivalOfTheLineChosen()
{
    TestHome h;
    fixture(h);
    h.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc, tgtiba, jamtiba, tgjalan, jamjalan) "
                          "VALUES (?, '000778', '000777', '2010-03-05', '2030-04-06', '07:00', '2030-04-09', '19:00')"),
           {kCar});
    addDocument(h, "AG1-000010", "00");
    for (int line = 0; line < 2; ++line) {
        frmPPKBD w;
        const auto& ui = w.widgets();
        DialogScript script;
        nav(&w, EditButton);
        QString arrival;
        script.act([&arrival, line](QObject* o) {
            auto* picker = qobject_cast<frmGetBC10*>(o);
            QVERIFY(picker);
            auto* list = picker->widgets().lvBC10;
            QCOMPARE(list->model()->rowCount(), 2);
            list->setCurrentIndex(list->model()->index(line, 0));
            arrival = list->model()->index(line, 4).data().toString();
            picker->widgets().cmdPilih->click();
        });
        keyUp(ui.txtNoBC10, Qt::Key_F1);
        QCOMPARE(text(ui.txtTgtiba), arrival);
        QCOMPARE(text(ui.txtJamTiba), line == 0 ? QString("06:00") : QString("07:00"));
    }
}

void TestPpkbWindow::bc10OfACarStoredWithBlanks_data()
{
    QTest::addColumn<QString>("car");
    QTest::newRow("blank after") << kCar + ' ';
    QTest::newRow("blank before") << ' ' + kCar;
}

// An arrival document another installation stored with blanks around its
// car: the BC 1.0 number picked from the list brings its arrival, not the
// word that the arrival changed, nor a number with a character of the car.
void TestPpkbWindow::bc10OfACarStoredWithBlanks()
{
    QFETCH(QString, car);
    TestHome h;
    fixture(h);
    h.exec("UPDATE tblDetilPKK SET car = ?", {car});
    h.exec("UPDATE tblHeaderPKK SET car = ?", {car});
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetBC10*>(o);
        QVERIFY(picker);
        picker->widgets().lvBC10->setCurrentIndex(picker->widgets().lvBC10->model()->index(0, 0));
        picker->widgets().cmdPilih->click();
    });
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    QCOMPARE(messages(script), QStringList());
    QCOMPARE(text(ui.txtNoBC10), QString("000777"));
    QCOMPARE(text(ui.txtTgBC10), QString("05-03-2010"));
    QCOMPARE(text(ui.txtTgtiba), QString("06-03-2030"));
    QCOMPARE(text(ui.txtPelTujuan), QString("IDBLW"));
}

void TestPpkbWindow::pickerChosenByItsLetterKeepsTheChoice_data()
{
    QTest::addColumn<PpkbBox>("box");
    QTest::newRow("BC 1.0 number") << PpkbBox(&Ui::frmPPKBD::txtNoBC10);
    QTest::newRow("BC 1.0 date") << PpkbBox(&Ui::frmPPKBD::txtTgBC10);
}

void TestPpkbWindow::pickerChosenByItsLetterKeepsTheChoice()
{
    // F1, then "&Pilih" chosen by Alt+P: the picker closes on the press and
    // the release of P reaches the box that has the focus again. That key
    // was not typed in the box: the number and date chosen stay, and the
    // save stores them with the arrival's data. A key typed in the box
    // still empties it.
    QFETCH(PpkbBox, box);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetBC10*>(o);
        QVERIFY(picker);
        picker->widgets().cmdPilih->click();
    });
    QTest::keyClick(ui.*box, Qt::Key_F1);
    QTest::keyRelease(ui.*box, Qt::Key_P, Qt::AltModifier);
    QTest::keyRelease(ui.*box, Qt::Key_Alt);
    QCOMPARE(text(ui.txtNoBC10), QString("000777"));
    QCOMPARE(text(ui.txtTgBC10), QString("05-03-2010"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT norksp || '|' || tgrksp || '|' || pelasal FROM tblHeaderPPKB").toString(),
             QString("000777|05-03-2010|IDJKT"));

    nav(&w, EditButton);
    QVERIFY2(!ui.txtNoBC10->isReadOnly(), qPrintable(messages(script).join(u'|')));
    QTest::keyClick(ui.*box, Qt::Key_P);
    QCOMPARE(text(ui.*box), QString());
}

void TestPpkbWindow::storedBc10DateFormsImport_data()
{
    QTest::addColumn<QString>("tgbc");
    QTest::addColumn<QString>("tgtiba");  // the arrival date in the same form
    QTest::newRow("iso") << "2010-03-05" << "2030-03-06";
    QTest::newRow("iso with time") << "2010-03-05 00:00:00" << "2030-03-06 00:00:00";
    QTest::newRow("day first") << "05-03-2010" << "06-03-2030";
    QTest::newRow("day first, slashes") << "5/3/2010" << "6/3/2030";
    QTest::newRow("flat") << "20100305" << "20300306";
}

void TestPpkbWindow::storedBc10DateFormsImport()
{
    // The BC 1.0 date as another installation or an older database stored
    // it: the picker's choice finds its arrival and imports it.
    QFETCH(QString, tgbc);
    QFETCH(QString, tgtiba);
    TestHome h;
    fixture(h);
    h.exec("UPDATE tblDetilPKK SET tgbc = ?, tgtiba = ?", {tgbc, tgtiba});
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetBC10*>(o);
        QVERIFY(picker);
        picker->widgets().cmdPilih->click();
    });
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    QCOMPARE(text(ui.txtNoBC10), QString("000777"));
    QCOMPARE(text(ui.txtTgBC10), QString("05-03-2010"));
    QCOMPARE(text(ui.txtPelAsal), QString("IDJKT"));
    QCOMPARE(text(ui.txtTgtiba), QString("06-03-2030"));
}

void TestPpkbWindow::berthNameWithACommaIsTakenWhole()
{
    // Two berths, one named as the other's name up to a comma: F1 and the
    // second one chosen puts that one's name in the box, and it is stored.
    TestHome h;
    fixture(h);
    h.exec("INSERT INTO tblTambat (kd_tambat, nm_tambat, kd_kade) VALUES ('D11', 'DERMAGA A, UTARA', '4')");
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetTambat*>(o);
        QVERIFY(picker);
        QAbstractItemView* list = picker->widgets().lvTambat;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->index(r, 0).data().toString() == u"DERMAGA A, UTARA")
                list->setCurrentIndex(list->model()->index(r, 0));
        picker->widgets().cmdPilih->click();
    });
    keyUp(ui.txtTujuan, Qt::Key_F1);
    QCOMPARE(text(ui.txtTujuan), QString("DERMAGA A, UTARA"));
    leave(ui.txtTujuan);
    QCOMPARE(text(ui.txtTujuan), QString("DERMAGA A, UTARA"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT tujuan FROM tblHeaderPPKB").toString(), QString("DERMAGA A, UTARA"));
}

void TestPpkbWindow::choicesInCapitalBoxesAreCapitalised()
{
    // What F1 brings into a box that capitalises what it takes is
    // capitalised like typing; the port of origin, which the window never
    // opens, keeps the letters the import wrote.
    TestHome h;
    fixture(h);
    h.exec("UPDATE tblShipping SET pemberitahu = 'budi' WHERE kodeagen = 'AG1'");
    h.exec("UPDATE tblHeaderPKK SET pelasal = 'idjkt', pelnext = 'idblw'");
    h.exec("INSERT INTO tblTambat (kd_tambat, nm_tambat, kd_kade) VALUES ('D03', 'Dermaga c', '4')");
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    script.act(pickBc10());
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetTambat*>(o);
        QVERIFY(picker);
        QAbstractItemView* list = picker->widgets().lvTambat;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->index(r, 0).data().toString() == u"Dermaga c")
                list->setCurrentIndex(list->model()->index(r, 0));
        picker->widgets().cmdPilih->click();
    });
    keyUp(ui.txtTujuan, Qt::Key_F1);
    leave(ui.txtTujuan);
    QCOMPARE(text(ui.txtPelTujuan), QString("IDBLW"));
    QCOMPARE(text(ui.txtPemberitahu), QString("BUDI"));
    QCOMPARE(text(ui.txtTujuan), QString("DERMAGA C"));
    QCOMPARE(text(ui.txtPelAsal), QString("idjkt"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT peltujuan || '|' || pemberitahu || '|' || tujuan || '|' || pelasal FROM tblHeaderPPKB")
                 .toString(),
             QString("IDBLW|BUDI|DERMAGA C|idjkt"));
}

void TestPpkbWindow::noDocumentOpensCleared()
{
    // Opened on an installation without a PPKB: the cleared window, not the
    // form's design (a kind, a water medium and a mooring nobody chose).
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.lblKdagen), QString("___"));
    for (QComboBox* c : {ui.cboJnsPPKB, ui.cboJnsGerakan, ui.cboSatair, ui.cboKepil})
        QVERIFY2(text(c).isEmpty(), qPrintable(c->objectName()));
    for (QLineEdit* b : {ui.txtGT, ui.txtLOA, ui.txtDraftBlk, ui.txtBongkar})
        QCOMPARE(text(b), QString("0.00"));
    for (QLineEdit* b : {ui.txtABK, ui.txtJmlAir, ui.txtTonB1, ui.txtJmlMuat6})
        QCOMPARE(text(b), QString("0"));
    QCOMPARE(text(ui.lblTotalUper), QString("0"));
    QVERIFY(!ui.optBahaya_0->isChecked() && !ui.optBahaya_1->isChecked());
}

void TestPpkbWindow::updateFindsTheStoredRow()
{
    TestHome h;
    fixture(h);
    // A stored document of AG1 whose cargo rows 6 to 10 are missing, and an
    // arrival of agent AG2 with the same BC 1.0 number.
    addDocument(h, "AG1-000010", "00");
    h.exec("DELETE FROM tblDetilPPKB WHERE id_rec > 5");
    h.exec("UPDATE tblHeaderPKK SET kdagen = 'AG2'");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    QVERIFY(w.entering());
    QVERIFY(ui.txtNoaju->isReadOnly());
    script.act(pickBc10());
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    // The stored number stays, and the agent's details are of that same agent.
    QCOMPARE(text(ui.lblKdagen), QString("AG1 -"));
    QCOMPARE(text(ui.txtNmAgen), QString("AGEN SATU"));
    QCOMPARE(text(ui.txtAlmAgen), QString("JL PANTAI"));
    QCOMPARE(text(ui.txtPemberitahu), QString("BUDI"));
    typeAndLeave(ui.txtDraftDpn, "6.25");
    type(ui.txtJmlMuat6, "9");
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 1);
    QCOMPARE(h.scalar("SELECT haluan || '|' || buritan || '|' || kdagen || '|' || norksp FROM tblHeaderPPKB "
                      "WHERE noaju = 'AG1-000010'")
                 .toString(),
             QString("6.25|5.0|AG1|000777"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000010'").toInt(), 10);
    QCOMPARE(h.scalar("SELECT satuan || tongkang FROM tblDetilPPKB WHERE noaju = 'AG1-000010' AND id_rec = 10")
                 .toString(),
             QString("Jml Muat9"));
    QVERIFY(!w.entering());
}

void TestPpkbWindow::incompleteSaveIsAsked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedMeanwhile");  // the status written while the window edits
    QTest::addColumn<QString>("stored");            // haluan | status afterwards (stored 0.0)
    QTest::addColumn<QString>("told");              // what follows the two questions
    QTest::addColumn<bool>("entering");
    QTest::newRow("Ya saves in EDIT") << 0 << QString() << QString("6.25|00") << QString("Status dokumen = EDIT") << false;
    QTest::newRow("Tidak cancels") << 1 << QString() << QString("0.0|00") << QString() << false;
    QTest::newRow("Batal keeps the entry") << 2 << QString() << QString("0.0|00") << QString() << true;
    QTest::newRow("Ya, queued meanwhile") << 0 << QString("02") << QString("0.0|02")
                                          << QString("Dokumen ini tidak dapat diubah lagi.") << false;
}

// The question of an incomplete document is the window's: asked after the
// save's own, answered as the user chose, and followed by what the save tells.
void TestPpkbWindow::incompleteSaveIsAsked()
{
    QFETCH(int, answer);
    QFETCH(QString, storedMeanwhile);
    QFETCH(QString, stored);
    QFETCH(QString, told);
    QFETCH(bool, entering);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(ui.txtDraftDpn, "6.25");
    if (!storedMeanwhile.isEmpty())
        h.exec("UPDATE tblHeaderPPKB SET status = ?", {storedMeanwhile});
    script.clear();
    script.answer(0).answer(answer);
    nav(&w, SaveButton);
    const QStringList said = messages(script);
    QCOMPARE(said.mid(0, 2), (QStringList{"Apakah data akan disimpan ?",
                                          "Data PPKB belum lengkap. Anda tetap ingin menyimpannya ?"}));
    const DialogRequest q = script.shown().at(1);
    QCOMPARE(q.title, QString("Konfirmasi"));
    QCOMPARE(q.buttonSet, int(MBoxButtons::YaTidakBatal));
    QCOMPARE(q.icon, int(MBoxIcon::Computer));
    QCOMPARE(q.defaultButton, int(MBoxDefault::Ya));
    QCOMPARE(said.size(), told.isEmpty() ? 2 : 3);
    if (!told.isEmpty())
        QVERIFY2(said.last().startsWith(told), qPrintable(said.last()));
    QCOMPARE(h.scalar("SELECT haluan || '|' || status FROM tblHeaderPPKB").toString(), stored);
    QCOMPARE(w.entering(), entering);
}

void TestPpkbWindow::editWhileTheStatusRoadMovesOn_data()
{
    QTest::addColumn<int>("action");  // SaveButton, CancelButton, or -1: the close box
    QTest::addColumn<QString>("word");  // the communication log's word; empty: queued only
    QTest::addColumn<QString>("stored");  // status afterwards
    QTest::newRow("queued, Simpan") << int(SaveButton) << QString() << "02";
    QTest::newRow("delivered, Simpan") << int(SaveButton) << "DELIVERED" << "03";
    QTest::newRow("completed, Simpan") << int(SaveButton) << "COMPLETED" << "04";
    QTest::newRow("decided, Simpan") << int(SaveButton) << "BC 1.0" << "05";
    QTest::newRow("refused, Simpan") << int(SaveButton) << "TRANSLATED" << "06";
    QTest::newRow("errors, Simpan") << int(SaveButton) << "ERRORS" << "99";
    QTest::newRow("errors, Batal") << int(CancelButton) << "ERRORS" << "99";
    QTest::newRow("refused, closed") << -1 << "TRANSLATED" << "06";
}

// "Ubah" with a draft typed while the document is queued in another window
// and the communication log brings its status: the save keeps the stored
// status and draft, "Batal" and the close box write nothing.
void TestPpkbWindow::editWhileTheStatusRoadMovesOn()
{
    QFETCH(int, action);
    QFETCH(QString, word);
    QFETCH(QString, stored);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "01");
    const QString sql = QStringLiteral("SELECT status || '|' || ifnull(haluan, '') FROM tblHeaderPPKB");
    const QString before = h.scalar(sql).toString();
    auto* w = new frmPPKBD;
    const auto& ui = w->widgets();
    DialogScript script;
    nav(w, EditButton);
    QVERIFY(w->entering());
    typeAndLeave(ui.txtDraftDpn, "6.25");
    QCOMPARE(h.scalar(sql).toString(), before);
    QVERIFY(PpkbQueue::UpdateStatusPPKB(QStringLiteral("AG1-000010"), QStringLiteral("QUEUED"), QStringLiteral("P10")));
    if (!word.isEmpty())
        PpkbComm::UpdateStatusPPKBKom(QStringLiteral("P10"), word, QStringLiteral("11/12/2026"), QStringLiteral("10:15:30"));
    QCOMPARE(h.scalar(sql).toString(), stored + before.mid(2));
    script.clear();
    script.answer(0).answer(0);
    if (action < 0)
        w->close();
    else
        navAt(w, action);
    QCOMPARE(h.scalar(sql).toString(), stored + before.mid(2));
    if (action == SaveButton) {
        QCOMPARE(messages(script).last(), QString("Dokumen ini tidak dapat diubah lagi."));
        QVERIFY(!w->entering());
        QCOMPARE(text(ui.lblStatus), PpkbCodes::GetStatusPPKB(stored));
    }
    delete w;
}

void TestPpkbWindow::cekWhileEnteringWritesNothing()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    ui.cmdCek->click();
    QCOMPARE(script.last().kind, DialogRequest::StatusText);
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("00"));
    QCOMPARE(text(ui.lblStatus), QString("EDIT"));
    QVERIFY(w.entering());
}

void TestPpkbWindow::dateTheCheckWroteIsSaved_data()
{
    QTest::addColumn<bool>("beforeEditing");
    QTest::addColumn<QString>("column");
    QTest::addColumn<PpkbBox>("box");
    QTest::newRow("arrival, Cek while editing") << false << "tgtiba" << PpkbBox(&Ui::frmPPKBD::txtTgtiba);
    QTest::newRow("arrival, Cek before editing, a box still empty")
        << true << "tgtiba" << PpkbBox(&Ui::frmPPKBD::txtTgtiba);
    QTest::newRow("anchorage request, Cek while editing") << false << "tglabuh" << PpkbBox(&Ui::frmPPKBD::txtTglabuh);
    QTest::newRow("water request, Cek before editing, a box still empty")
        << true << "tgair" << PpkbBox(&Ui::frmPPKBD::txtTgair);
}

// A document complete but for an arrival date or a request date held
// without its zeros (6-3-2030): "Cek" shows the date as 06-03-2030, and
// "Simpan" stores it so and makes the document READY, as a save without
// "Cek" does. Shown but not stored, the other form stayed and the files
// refused it: EDIT.
void TestPpkbWindow::dateTheCheckWroteIsSaved()
{
    QFETCH(bool, beforeEditing);
    QFETCH(QString, column);
    QFETCH(PpkbBox, box);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00",
                "norksp = '000777', tgrksp = '05-03-2010', nortkop = 'RPK12345678', tgrtkop = '01-03-2030', "
                "flagvoy = 'ID', owner = 'PT LAUT', gtkapal = 1234.5, dwtkapal = 2000, loakapal = 120, haluan = 4.5, "
                "buritan = 5, almagen = 'JL PANTAI', tlpagen = '021555', faxagen = '021556', accagen = 'ACC001', "
                "pemberitahu = 'BUDI', pbm = 'PT BONGKAR', jnsbkr = 'SEMEN', jnsmuat = 'BG', pelasal = 'IDJKT', "
                "peltujuan = 'IDBLW', tgtiba = '06-03-2030', jamtiba = '06:00', tgjalan = '09-03-2030', "
                "jamjalan = '18:00', tglabuh = '06-03-2030', jamlabuh = '08:00', stsbarang = '1', jmlbkr = 0, "
                "jmlmuat = 9");
    h.exec("UPDATE tblDetilPPKB SET tongkang = '9' WHERE id_rec = 10");
    if (column == u"tgair")
        h.exec("UPDATE tblHeaderPPKB SET jamair = '07:00', volair = 5, satair = '1'");
    h.exec(QStringLiteral("UPDATE tblHeaderPPKB SET %1 = '6-3-2030'").arg(column));
    const QString stored = QStringLiteral("SELECT status || '|' || %1 FROM tblHeaderPPKB").arg(column);
    if (beforeEditing)
        h.exec("UPDATE tblHeaderPPKB SET pemberitahu = ''");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    if (!beforeEditing)
        nav(&w, EditButton);
    ui.cmdCek->click();
    QCOMPARE(text(ui.*box), QString("06-03-2030"));
    QCOMPARE(h.scalar(stored).toString(), QString("00|6-3-2030"));
    if (beforeEditing) {
        nav(&w, EditButton);
        typeAndLeave(ui.txtPemberitahu, "BUDI");
    }
    script.clear();
    script.answer(0);  // "Apakah data akan disimpan ?" - "Ya"
    nav(&w, SaveButton);
    QVERIFY2(!w.entering(), qPrintable(messages(script).join('|')));
    QCOMPARE(h.scalar(stored).toString(), QString("01|06-03-2030"));
}

// Every box with a stated length takes no more typed characters; what a
// stored document holds shows whole.
void TestPpkbWindow::statedLengthsLimitTyping()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00",
                "poskapal = 'DERMAGA NUSANTARA JAYA RAYA', jnsbkr = 'BATUBARA CURAH', volair = 1234567");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.txtPosisiKapal), QString("DERMAGA NUSANTARA JAYA RAYA"));
    QCOMPARE(text(ui.txtJnsBongkar), QString("BATUBARA CURAH"));
    QCOMPARE(text(ui.txtJmlAir), QString("1234567"));
    w.show();
    DialogScript script;
    // Values longer than their boxes are saved again whole.
    nav(&w, EditButton);
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT jnsbkr || '|' || volair FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toString(),
             QString("BATUBARA CURAH|1234567"));
    script.clear();
    nav(&w, EditButton);
    const QList<QPair<QLineEdit*, int>> limits = {
        {ui.txtNoRTKOP, 11},   {ui.txtPBM, 20},     {ui.txtPelTujuan, 5}, {ui.txtPosisiKapal, 20},
        {ui.txtJnsBongkar, 10}, {ui.txtJmlAir, 6}};
    for (const auto& [box, limit] : limits) {
        QVERIFY2(!box->isReadOnly(), qPrintable(box->objectName()));
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QString(30, QLatin1Char('K')));
        QCOMPARE(box->text().size(), limit);
    }
}

// The light lavender backdrop, and the captions as the form reads them.
void TestPpkbWindow::windowLooksAsLaidOut()
{
    TestHome h;
    fixture(h);
    frmPPKBD w;
    const auto& ui = w.widgets();
    const QImage shot = ui.Picture2->grab().toImage();
    QCOMPARE(QColor(shot.pixel(4, 4)), QColor(239, 239, 255));
    QCOMPARE(QColor(w.grab().toImage().pixel(w.width() - 3, w.height() - 3)), QColor(239, 239, 255));
    const QList<QPair<QLabel*, QString>> captions = {
        {ui.lblCap_txtNmkapal, "Nama Kapal / ID Kapal :"}, {ui.lblCap_txtBendera, "Bendera/Kebangsaan :"},
        {ui.lblCap_txtOwner, "Pemilik/Owner :"},           {ui.lblCap_txtNmAgen, "Keagenan/Account :"},
        {ui.lblCap_txtAlmAgen, "- Alamat :"},              {ui.lblCap_txtTlpAgen, "- Telepon / Fax :"},
        {ui.lblCap_txtPemberitahu, "- Pemberitahu :"},     {ui.lblCap_txtPBM, "P.B.M. :"},
        {ui.lblCap_txtGT, "G T / D W T :"},                {ui.lblCap_lblStskapal, "Status Kapal :"},
        {ui.lblCap_lblJnskapal, "Jenis Kapal :"},          {ui.lblEksNoPPKBCap, "Eks. PPKB No. :"},
        {ui.lblVolumeCap, "Volume / Via"}};
    for (const auto& [label, caption] : captions)
        QCOMPARE(label->text(), caption);
    // The agent's name and account on one line, each caption on its box's line.
    QCOMPARE(ui.txtAccAgen->y(), ui.txtNmAgen->y());
    QVERIFY(ui.txtAccAgen->x() > ui.txtNmAgen->x() + ui.txtNmAgen->width());
    QCOMPARE(ui.lblStskapal->y(), ui.lblCap_lblStskapal->y());
    QCOMPARE(ui.lblJnskapal->y(), ui.lblCap_lblJnskapal->y());
    QCOMPARE(ui.lblEksNoPPKB->y(), ui.lblEksNoPPKBCap->y());
}

void TestPpkbWindow::determinationDisplay()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000001", "04");
    addDocument(h, "AG1-000002", "05",
                "volair = 25, satair = '2', kdawal1 = 10, kdakhir1 = 120.4, nmtetap = 'ANDI', tgtetap = '01-03-2030', "
                "jamtetap = '09:00', tglabuhd = '02-03-2030', jamlabuhd = '10:00'");
    frmPPKBD w;
    DialogScript script;
    QStringList shown;
    script.act([&shown](QObject* o) {
        auto* v = qobject_cast<frmPenetapan*>(o);
        QVERIFY(v);
        const Ui::frmPenetapan& decision = v->widgets();
        for (QLabel* l : {decision.lblAir2, decision.lblLokasi, decision.lblLabuh, decision.lblDitetapkanOleh,
                          decision.lblTunda})
            shown << l->text();
        // A pale panel, the title on a lavender band, the rows in a lavender frame,
        // captions in dark blue, values in boxes of the window's colours.
        const QImage shot = v->grab().toImage();
        QCOMPARE(QColor(shot.pixel(3, v->height() - 3)), QColor(247, 249, 253));
        auto* band = decision.shpJudul;
        QCOMPARE(QColor(shot.pixel(band->x() + 3, band->y() + band->height() / 2)), QColor(192, 192, 255));
        auto* frame = decision.fraPenetapan;
        QCOMPARE(QColor(shot.pixel(frame->x() + frame->width() - 4, frame->y() + frame->height() - 4)),
                 QColor(239, 239, 255));
        QCOMPARE(decision.cap_lblLabuh->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        auto* value = decision.lblLabuh;
        QCOMPARE(value->palette().color(QPalette::Window), value->palette().color(QPalette::Base));
        QVERIFY(value->autoFillBackground());
        QVERIFY(decision.cmdClose->isDefault());  // Enter closes the view
    });
    nav(&w, PpkbButton::PortDecision);
    QCOMPARE(shown, (QStringList{"25 Ton dgn media  Tongkang", "L A U T / 10 s.d. 120", "02-03-2030 / 10:00",
                                 "ANDI (01-03-2030/09:00)", " / "}));
    nav(&w, PreviousRow);
    nav(&w, PpkbButton::PortDecision);
    QCOMPARE(messages(script), QStringList{"PPKB ini belum menerima penetapan."});

    // The port's determination stored (by another copy of the program) while
    // the window shows the document: the view shows it, and the window the
    // status stored now; a document deleted meanwhile is told gone.
    h.exec("UPDATE tblHeaderPPKB SET status = '05', nmtetap = 'BUDI', tgtetap = '03-03-2030', jamtetap = '08:00' "
           "WHERE noaju = 'AG1-000001'");
    shown.clear();
    script.clear();
    script.act([&shown](QObject* o) {
        auto* v = qobject_cast<frmPenetapan*>(o);
        QVERIFY(v);
        shown << v->widgets().lblDitetapkanOleh->text();
    });
    nav(&w, PpkbButton::PortDecision);
    QCOMPARE(shown, QStringList{"BUDI (03-03-2030/08:00)"});
    QCOMPARE(text(w.widgets().lblStatus), QString("DITETAPKAN"));
    h.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'");
    script.clear();
    nav(&w, PpkbButton::PortDecision);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(messages(script), QStringList{"Data sudah tidak ada di Database."});
    QCOMPARE(text(w.widgets().txtNoaju), QString("000002"));
}

void TestPpkbWindow::deleteIsWholeAndNotShownAfterwards()
{
    TestHome h;
    fixture(h);
    // A follow-up (P2's successor) of a predecessor with port number P1.
    addDocument(h, "AG1-000001", "04", "noppkb = 'P1', allop = '02', followup = -1, noeksppkb = 'P0'");
    addDocument(h, "AG1-000000", "04", "noppkb = 'P0', followup = 0");
    addDocument(h, "AG1-000002", "01", "noeksppkb = 'P1', allop = '03'");
    h.exec("UPDATE tblKapal SET isfree = '03'");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.txtNoaju), QString("000002"));
    DialogScript script;
    script.answer(0);
    nav(&w, DeleteButton);
    QCOMPARE(messages(script), QStringList{"Anda yakin akan menghapus data ini ?"});
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000002'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000002'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noppkb = 'P1'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noppkb = 'P0'").toInt(), -1);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("02"));
    QCOMPARE(text(ui.txtNoaju), QString("000001"));

    // The last document of the set: the window is left empty, not on it.
    h.exec("DELETE FROM tblHeaderPPKB WHERE noaju <> 'AG1-000001'");
    h.exec("UPDATE tblHeaderPPKB SET status = '00'");
    frmPPKBD only;
    script.answer(0);
    nav(&only, DeleteButton);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    QCOMPARE(text(only.widgets().txtNoaju), QString());
    QCOMPARE(text(only.widgets().lblStatus), QString());
    QCOMPARE(text(only.widgets().lblKdagen), QString("___"));
    script.clear();
    nav(&only, DeleteButton);
    QCOMPARE(messages(script), QStringList{"Tidak ada dokumen siap dihapus."});
    script.clear();
    nav(&only, EditButton);
    QCOMPARE(messages(script), QStringList{"Tidak ada dokumen siap diedit."});
}

void TestPpkbWindow::deleteRefusedWhenACargoRowChangesWhileAsked_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("rowsLeft");  // cargo rows stored afterwards; 0: the document was deleted
    QTest::newRow("nothing changed: every cargo row goes") << "" << 0;
    QTest::newRow("a cell the window shows") << "UPDATE tblDetilPPKB SET gudang = '7' WHERE id_rec = 3" << 11;
    QTest::newRow("a unit") << "UPDATE tblDetilPPKB SET satuan = 'Kg' WHERE id_rec = 1" << 11;
    QTest::newRow("a service date") << "UPDATE tblDetilPPKB SET tgl_tetap_layanan = '07-03-2030' WHERE id_rec = 2" << 11;
    QTest::newRow("a row beyond the ten changed") << "UPDATE tblDetilPPKB SET lapangan = '5' WHERE id_rec = 11" << 11;
    QTest::newRow("a row beyond the ten added")
        << "INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan) VALUES ('AG1-000010', 12, 'Ton', '1')" << 12;
    QTest::newRow("a row beyond the ten deleted") << "DELETE FROM tblDetilPPKB WHERE id_rec = 11" << 10;
}

// A document stored by an older program with a cargo row beyond the ten the
// window shows. While "Anda yakin akan menghapus data ini ?" is open another
// copy of the program changes a cargo row, in a column the window shows or
// not: "Ya" deletes nothing and says why; unchanged, every cargo row goes
// with the header.
void TestPpkbWindow::deleteRefusedWhenACargoRowChangesWhileAsked()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, rowsLeft);
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "01", "06-03-2030");
    h.exec("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan) VALUES ('AG1-000010', 11, 'Ton', '4')");
    frmPPKBD w;
    QCOMPARE(text(w.widgets().txtNoaju), QString("000010"));
    DialogScript script;
    script.meanwhile([&] {
        if (!meanwhile.isEmpty())
            h.exec(meanwhile);
    }).answer(0);
    nav(&w, DeleteButton);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000010'").toInt(), rowsLeft);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toInt(), rowsLeft ? 1 : 0);
    QStringList told{"Anda yakin akan menghapus data ini ?"};
    if (rowsLeft)
        told << BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere);
    QCOMPARE(messages(script), told);
}

void TestPpkbWindow::deleteRefusedWhenStoredStatusMovedOn()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000001", "01");
    frmPPKBD w;
    const auto& ui = w.widgets();
    // Queued by another window after this one showed it READY: refused
    // before the question, by the stored status.
    h.exec("UPDATE tblHeaderPPKB SET status = '02'");
    DialogScript script;
    script.answer(0);
    nav(&w, DeleteButton);
    QCOMPARE(messages(script), QStringList{"Dokumen ini tidak dapat dihapus."});
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 10);
    QCOMPARE(text(ui.lblStatus), QString("QUEUED"));
    script.clear();
    nav(&w, EditButton);
    QCOMPARE(messages(script), QStringList{"Dokumen ini tidak dapat diubah lagi."});
    QVERIFY(!w.entering());

    // "Ubah" itself goes by the stored status: nothing is opened for typing
    // that the save would refuse, and the label shows the stored status.
    h.exec("UPDATE tblHeaderPPKB SET status = '01'");
    frmPPKBD again;
    QCOMPARE(text(again.widgets().lblStatus), QString("READY"));
    h.exec("UPDATE tblHeaderPPKB SET status = '02'");
    script.clear();
    nav(&again, EditButton);
    QCOMPARE(messages(script), QStringList{"Dokumen ini tidak dapat diubah lagi."});
    QVERIFY(!again.entering());
    QCOMPARE(text(again.widgets().lblStatus), QString("QUEUED"));
    // Deleted elsewhere: told, and the window shows what is left.
    h.exec("UPDATE tblHeaderPPKB SET status = '01'");
    frmPPKBD gone;
    h.exec("DELETE FROM tblDetilPPKB");
    h.exec("DELETE FROM tblHeaderPPKB");
    script.clear();
    nav(&gone, EditButton);
    QCOMPARE(messages(script), QStringList{"Tidak ada dokumen siap diedit."});
    QVERIFY(!gone.entering());
    QCOMPARE(text(gone.widgets().txtNoaju), QString());

    // A follow-up made from the document shown: the delete is refused after
    // the question, in words, and the document stays on show.
    addDocument(h, "AG1-000001", "01");
    addDocument(h, "AG1-000002", "01", "noajuasal = 'AG1-000001', allop = '03'");
    frmPPKBD followed;
    navAt(&followed, 0);
    QCOMPARE(text(followed.widgets().txtNoaju), QString("000001"));
    script.clear();
    script.answer(0);
    nav(&followed, DeleteButton);
    QCOMPARE(messages(script), (QStringList{"Anda yakin akan menghapus data ini ?",
                                            "Dokumen ini sudah mempunyai dokumen lanjutan AG1-000002.\r\n"
                                            "Hapus dokumen lanjutan itu lebih dulu."}));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 20);
    QCOMPARE(text(followed.widgets().txtNoaju), QString("000001"));

    // The document asked about goes while the question is open and the
    // window, told, stands on another one: "Ya" deletes nothing the clerk
    // was not asked about, and says so.
    navAt(&followed, 3);
    QCOMPARE(text(followed.widgets().txtNoaju), QString("000002"));
    script.clear();
    script.meanwhile([&h] {
        h.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'AG1-000002'");
        h.exec("DELETE FROM tblDetilPPKB WHERE noaju = 'AG1-000002'");
        DocumentEvents::notify(QStringLiteral("ppkb"), {QStringLiteral("AG1-000002")});
        QCoreApplication::processEvents();
    });
    script.answer(0);
    nav(&followed, DeleteButton);
    QCOMPARE(messages(script), (QStringList{"Anda yakin akan menghapus data ini ?", "Tidak ada dokumen siap dihapus."}));
    QCOMPARE(h.scalar("SELECT group_concat(noaju) FROM tblHeaderPPKB").toString(), QString("AG1-000001"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 10);
    QCOMPARE(text(followed.widgets().txtNoaju), QString("000001"));
}

void TestPpkbWindow::findList()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000001", "00");
    addDocument(h, "AG1-000002", "99", "nmkapal = 'KAPAL LAIN DENGAN NAMA YANG PANJANG SEKALI'");
    addDocument(h, "AG2-000003", "01", "kdagen = 'AG2'");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.txtNoaju), QString("000003"));  // the installation's own agent browses every agent
    DialogScript script;
    int rows = -1;
    QString status;
    QStringList band;
    script.act([&](QObject* o) {
        auto* list = static_cast<frmListPPKB*>(o);
        rows = list->model()->rowCount();
        status = list->model()->text(1, 5);
        // A light lavender backdrop; the bold captions on a rounded band over
        // the list, each over its columns; all six columns in view.
        auto* d = static_cast<QWidget*>(o);
        d->show();
        const QImage shot = d->grab().toImage();
        if (QColor(shot.pixel(3, d->height() - 3)) != QColor(239, 239, 255))
            band << QStringLiteral("backdrop");
        QWidget* shape = list->widgets().Shape1;
        if (QColor(shot.pixel(shape->x() + shape->width() / 2, shape->y() + 2)) != QColor(192, 192, 255))
            band << QStringLiteral("band");
        const QList<QLabel*> captions{list->widgets().Label1, list->widgets().Label2, list->widgets().Label3,
                                      list->widgets().Label4, list->widgets().Label5};
        const QStringList quoted{"No.           Tanggal Aju", "Nama Kapal", "Jenis Gerakan", "Agen", "Status"};
        for (int i = 0; i < captions.size(); ++i) {
            QLabel* l = captions[i];
            if (l->text() != quoted[i] || !l->font().bold() || l->sizeHint().width() > l->width()
                || l->x() + l->width() > shape->width())
                band << l->objectName();
        }
        QTableView* view = list->widgets().lvPPKB;
        if (view->horizontalHeader()->sectionPosition(5) + 30 > view->viewport()->width())
            band << QStringLiteral("Status out of view");
        // One line per row: the long ship name is elided, not wrapped.
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->rowHeight(r) >= 2 * view->fontMetrics().lineSpacing())
                band << QStringLiteral("row %1 is %2 px high").arg(r).arg(view->rowHeight(r));
        // Typed as a clerk types: the box takes the keys and upper-cases them.
        QLineEdit* cari = list->widgets().txtCari;
        QTest::keyClicks(cari, "nusa");
        QCOMPARE(cari->text(), QString("NUSA"));
        list->widgets().cmdCari->click();
        QCOMPARE(list->model()->rowCount(), 1);
        list->widgets().lvPPKB->selectRow(0);
        list->widgets().cmdProses->click();
    });
    nav(&w, PpkbButton::List);
    QCOMPARE(rows, 2);          // only agent AG1's documents
    QVERIFY2(band.isEmpty(), qPrintable(band.join(u'\n')));
    QCOMPARE(status, QString());  // status 99 shows no word
    QCOMPARE(w.strnoaju, QString("AG1-000001"));
    QCOMPARE(text(ui.txtNoaju), QString("000001"));

    // "QAV" lists every agent; "&Tutup" picks nothing and the window stays.
    // The entry day shows as day-month-year, also one another installation
    // stored in another form.
    h.exec("UPDATE tblHeaderPPKB SET tgentry = CASE noaju WHEN 'AG1-000001' THEN '05-03-2024' "
           "WHEN 'AG1-000002' THEN '2024-03-06' ELSE '20240307' END");
    QStringList days;
    script.act([&](QObject* o) {
        auto* list = static_cast<frmListPPKB*>(o);
        rows = list->model()->rowCount();
        for (int r = 0; r < rows; ++r)
            days << list->model()->text(r, 1);
        list->widgets().cmdKeluar->click();
    });
    QCOMPARE(frmListPPKB::GetNoajuPPKB("QAV"), QString());
    QCOMPARE(rows, 3);
    QCOMPARE(days, QStringList({"05-03-2024", "06-03-2024", "07-03-2024"}));

    // A document stored since the window opened (restored from a diskette
    // file) is the one shown when it is picked, not the window's last one.
    addDocument(h, "AG1-000005", "00");
    script.act([&](QObject* o) {
        auto* list = static_cast<frmListPPKB*>(o);
        QTest::keyClicks(list->widgets().txtCari, "000005");
        list->widgets().cmdCari->click();
        list->widgets().lvPPKB->selectRow(0);
        list->widgets().cmdProses->click();
    });
    nav(&w, PpkbButton::List);
    QCOMPARE(w.strnoaju, QString("AG1-000005"));
    QCOMPARE(text(ui.txtNoaju), QString("000005"));

    // "QAV" on an installation of another agent browses QAV's documents but
    // lists every agent's: one chosen outside the window's documents is
    // told, and the document on show stays; "Hapus" then acts on it.
    h.exec("UPDATE tblSetting SET nmuser = 'QAV'");
    LogInAs(QStringLiteral("QAV"));
    addDocument(h, "QAV-000004", "00", "kdagen = 'QAV'");
    addDocument(h, "QAV-000005", "00", "kdagen = 'QAV'");
    frmPPKBD q;
    navAt(&q, 0);
    QCOMPARE(q.adoPPKB().text("noaju"), QString("QAV-000004"));
    script.clear();
    script.act([](QObject* o) {
        auto* list = static_cast<frmListPPKB*>(o);
        list->widgets().lvPPKB->selectRow(0);  // AG1-000001
        list->widgets().cmdProses->click();
    });
    nav(&q, PpkbButton::List);
    QCOMPARE(messages(script), QStringList{"Dokumen PPKB AG1-000001 tidak ada di antara dokumen jendela ini.\r\n"
                                           "Dokumen yang tampil tetap QAV-000004."});
    QCOMPARE(q.adoPPKB().text("noaju"), QString("QAV-000004"));
    QCOMPARE(text(q.widgets().txtNoaju), QString("000004"));
}

void TestPpkbWindow::menuOpensTheWindow()
{
    TestHome h;
    fixture(h);
    QMainWindow main;
    WindowRegistry::instance().reset();
    WindowRegistry::instance().setMainWindow(&main);
    MainMenus::install(&main);
    registerPpkbWindows();
    MainMenus::refresh(&main);
    QAction* item = MainMenus::command(&main, QStringLiteral("mnuPPKBD"));
    QVERIFY(item && item->isEnabled());
    DialogScript script;
    item->trigger();
    QWidget* w = WindowRegistry::instance().window(QStringLiteral("frmPPKBD"));
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Permintaan Pelayanan Kapal & Barang (PPKB/PPKB-D)"));
    w->close();
    WindowRegistry::instance().reset();
}

// A count typed beyond what its column holds is named in words; the entry
// stays open with what was typed, and nothing is written.
void TestPpkbWindow::typedNumberBeyondItsColumnIsNamed()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00", "jmlabk = 3");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(ui.txtABK, "70000");
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(w.entering());
    QVERIFY2(messages(script).contains("Isian jumlah ABK \"70000\" bukan angka yang dapat disimpan.\r\n"
                                       "Perbaiki isian itu, lalu simpan lagi."),
             qPrintable(messages(script).join('|')));
    QCOMPARE(text(ui.txtABK), QString("70000"));
    QCOMPARE(h.scalar("SELECT jmlabk FROM tblHeaderPPKB").toString(), QString("3"));
}


// "Ubah", Tab and Shift+Tab through every box, "Simpan": the stored row is
// kept exactly, whatever the boxes show of it (draughts and totals in two
// decimals, sop and metres whole, a time in another form, a cell that reads
// as another number); no end metre is worked out again from a start metre
// passed by Tab. The save decides the status only.
void TestPpkbWindow::tabThroughKeepsTheStoredRow()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00",
                "loakapal = 10, lokasi = 'DERMAGA A', kdawal1 = 0, kdakhir1 = 99, tujuan = 'dermaga x', kdawal2 = 5, "
                "kdakhir2 = 7, haluan = 1.234, buritan = 2.345, jmlbkr = 10.125, jmlmuat = 0.005, sop = 3.6, "
                "jamtiba = '8:30', tgtiba = '2030-03-06', pbm = 'pt bongkar', nortkop = '123', uperkapal = 1234.5678");
    h.exec("UPDATE tblDetilPPKB SET lapangan = '1,000', gudang = '12.50', truck = ' 3 ' WHERE id_rec = 9");
    const QString header = "SELECT * FROM tblHeaderPPKB";
    const QString cells = "SELECT * FROM tblDetilPPKB ORDER BY id_rec";
    const QStringList before = storedRows(h, header) + storedRows(h, cells);
    frmPPKBD w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DialogScript script;
    nav(&w, EditButton);
    QVERIFY(w.entering());
    QCOMPARE(text(ui.txtDraftDpn), QString("1.23"));
    ui.txtNoBC10->setFocus();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
        for (int i = 0; i < 200; ++i)
            QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(text(ui.txtLokMtr2), QString("99"));
    QCOMPARE(messages(script), QStringList());
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(storedRows(h, header) + storedRows(h, cells), before);
}

void TestPpkbWindow::typedCargoCellIsStoredAsItsNumber_data()
{
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("grouped thousands") << QChar('.') << "1,000" << "1000";
    QTest::newRow("decimal comma") << QChar(',') << "2,5" << "2.5";
    QTest::newRow("as typed") << QChar('.') << "12.500" << "12.500";
}

// A cargo cell is shown as the number its stored text begins with: a typed
// cell that reads as another number is stored as the number it reads as, and
// shown so when it is left and after the save.
void TestPpkbWindow::typedCargoCellIsStoredAsItsNumber()
{
    QFETCH(QChar, decimalPoint);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Regional r;
    r.decimalPoint = decimalPoint;
    r.thousandsSeparator = decimalPoint == QChar('.') ? QChar(',') : QChar('.');
    Regional::set(r);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    ui.txtTonB1->selectAll();
    QTest::keyClicks(ui.txtTonB1, typed);
    leave(ui.txtTonB1);
    QCOMPARE(messages(script), QStringList());
    script.answer(0).answer(0);
    nav(&w, SaveButton);
    Regional::reset();
    QCOMPARE(h.scalar("SELECT lapangan FROM tblDetilPPKB WHERE id_rec = 1").toString(), stored);
    QCOMPARE(text(ui.txtTonB1), QString::number(QString(stored).toDouble(), 'g', 15));
}

// A cell stored in a form no box shows ("1,000", "2,5": shown as the number
// it begins with) keeps its stored text when the clerk changes other cells
// of its row and hatch row, and the totals count it as shown.
void TestPpkbWindow::untouchedCargoCellKeepsItsText()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00");
    h.exec("UPDATE tblDetilPPKB SET lapangan = '1,000', gudang = '2,5' WHERE id_rec IN (1, 9)");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.txtTonB1), QString("1"));
    QCOMPARE(text(ui.lblJmlBongkar), QString("3"));
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(ui.txtTonB3, "5");
    typeAndLeave(ui.txtJmlBongkar3, "4");
    QCOMPARE(text(ui.lblJmlBongkar), QString("7"));
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(storedRows(h, "SELECT id_rec, lapangan, gudang, truck FROM tblDetilPPKB WHERE id_rec IN (1, 9) ORDER BY id_rec"),
             (QStringList{"id_rec=qlonglong:1", "lapangan=QString:1,000", "gudang=QString:2,5", "truck=QString:5",
                          "id_rec=qlonglong:9", "lapangan=QString:1,000", "gudang=QString:2,5", "truck=QString:4"}));
}

// What a rule sets beside the box typed is stored with it on an update: the
// end metre worked out from a typed start metre (the sea: both 0), and the
// date emptied with a past time.
void TestPpkbWindow::rulesBesideTheTypedBoxAreStored()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00",
                "loakapal = 120, lokasi = 'DERMAGA A', kdawal1 = 5, kdakhir1 = 99, tujuan = 'L A U T', kdawal2 = 7, "
                "kdakhir2 = 70, tglabuh = '01-01-2020', jamlabuh = ''");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(ui.txtLokMtr1, "300");
    QCOMPARE(text(ui.txtLokMtr2), QString("430"));
    typeAndLeave(ui.txtTujuanMtr1, "12");
    QCOMPARE(text(ui.txtTujuanMtr2), QString("0"));
    typeAndLeave(ui.txtLabuh, "08:00");
    QCOMPARE(messages(script), QStringList{"Tanggal/jam permintaan labuh sudah lewat."});
    QCOMPARE(text(ui.txtTglabuh), QString());
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT kdawal1 || '|' || kdakhir1 || '|' || kdawal2 || '|' || kdakhir2 || '|' || tglabuh || '|' "
                      "|| jamlabuh FROM tblHeaderPPKB")
                 .toString(),
             QString("300|430|0|0||"));
}

void TestPpkbWindow::mediumTypedIntoItsListIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("barge typed over pipe") << "Tongkang" << "2";
    QTest::newRow("medium typed away") << "" << "";
    QTest::newRow("no medium of the list") << "Kapal" << "";
}

// The water medium typed into its list rather than picked (then Tab) is the
// clerk's entry: "Ubah", "Simpan" stores it as a picked one would be, also
// when it was typed away or names no medium of the list.
void TestPpkbWindow::mediumTypedIntoItsListIsStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00", "volair = 20, satair = '1'");
    frmPPKBD w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DialogScript script;
    nav(&w, EditButton);
    QCOMPARE(text(ui.cboSatair), QString("Pipa"));
    QLineEdit* medium = ui.cboSatair->lineEdit();
    medium->setFocus();
    medium->selectAll();
    QTest::keyClick(medium, Qt::Key_Backspace);
    QTest::keyClicks(medium, typed);
    QTest::keyClick(medium, Qt::Key_Tab);
    QCOMPARE(text(ui.cboSatair), typed);
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT satair FROM tblHeaderPPKB").toString(), stored);
}

// A declared total stored with more decimals than its box shows (10.125
// shown 10.13) is judged as stored: it matches the hatch cells it was
// stored with, by "Cek" while browsing and by a save that did not touch it.
void TestPpkbWindow::checkJudgesStoredTotals()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00", "jmlbkr = 10.125, jmlmuat = 0");
    h.exec("UPDATE tblDetilPPKB SET lapangan = '10.125' WHERE id_rec = 9");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.txtBongkar), QString("10.13"));
    DialogScript script;
    ui.cmdCek->click();
    const QString list = messages(script).join('|');
    QVERIFY2(list.startsWith("Status dokumen = EDIT"), qPrintable(list));
    QVERIFY2(!list.contains("Jumlah barang bongkar belum cocok."), qPrintable(list));
    script.clear();
    nav(&w, EditButton);
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY2(!messages(script).join('|').contains("belum cocok"), qPrintable(messages(script).join('|')));
    QCOMPARE(h.scalar("SELECT jmlbkr FROM tblHeaderPPKB").toDouble(), 10.125);
}

// A document whose number has seven digits (brought from elsewhere) beside
// the document of its last six: the window shows its own number and cargo,
// and "Cek" judges it, never marking the other one READY. A typed number
// takes at most six characters.
void TestPpkbWindow::storedNumberOfAnotherFormIsItsOwnKey()
{
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-001234", "00");
    addDocument(h, "AG1-0001234", "00",
                "norksp = '000777', tgrksp = '05-03-2010', nortkop = 'RPK12345678', tgrtkop = '01-03-2030', "
                "flagvoy = 'ID', owner = 'PT LAUT', gtkapal = 1234.5, dwtkapal = 2000, loakapal = 120, haluan = 4.5, "
                "buritan = 5, almagen = 'JL PANTAI', tlpagen = '021555', faxagen = '021556', accagen = 'ACC001', "
                "pemberitahu = 'BUDI', pbm = 'PT BONGKAR', jnsbkr = 'SEMEN', jnsmuat = 'BG', pelasal = 'IDJKT', "
                "peltujuan = 'IDBLW', tgtiba = '06-03-2030', jamtiba = '06:00', tgjalan = '09-03-2030', "
                "jamjalan = '18:00', tglabuh = '06-03-2030', jamlabuh = '08:00', stsbarang = '1', jmlbkr = 0, "
                "jmlmuat = 9");
    h.exec("UPDATE tblDetilPPKB SET tongkang = '9' WHERE noaju = 'AG1-0001234' AND id_rec = 10");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.txtNoaju), QString("001234"));
    nav(&w, PreviousRow);
    QCOMPARE(text(ui.txtNoaju), QString("0001234"));
    QCOMPARE(text(ui.txtJmlMuat6), QString("9"));
    DialogScript script;
    ui.cmdCek->click();
    // Complete on screen, but its number is no number the files take: it
    // stays EDIT, told so; the other document is not touched.
    const QString said = messages(script).join('|');
    QVERIFY2(said.contains("nomor aju bukan nomor aju yang sah") && said.contains("\"AG1-0001234\""), qPrintable(said));
    QCOMPARE(storedRows(h, "SELECT noaju, status FROM tblHeaderPPKB ORDER BY noaju"),
             (QStringList{"noaju=QString:AG1-0001234", "status=QString:00", "noaju=QString:AG1-001234",
                          "status=QString:00"}));
    script.act(initialDocument(0));
    nav(&w, AddButton);
    QVERIFY(!ui.txtNoaju->isReadOnly());
    ui.txtNoaju->clear();
    ui.txtNoaju->setFocus();
    QTest::keyClicks(ui.txtNoaju, "12345678");
    QCOMPARE(text(ui.txtNoaju), QString("123456"));
}

// A document another installation stored with a blank before its number:
// its agent code is the three letters after the blank. "Ubah", the BC 1.0
// number picked again, "Simpan": the agent's notifier stays, and the
// document keeps its number.
void TestPpkbWindow::storedNumberWithBlanksKeepsItsAgent()
{
    TestHome h;
    fixture(h);
    addDocument(h, " AG1-000010", "00", "pemberitahu = 'BUDI'");
    frmPPKBD w;
    const auto& ui = w.widgets();
    QCOMPARE(text(ui.lblKdagen), QString("AG1 -"));
    QCOMPARE(text(ui.txtNoaju), QString("000010"));
    nav(&w, EditButton);
    QVERIFY(w.entering());
    DialogScript script;
    script.act(pickBc10());
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    QCOMPARE(text(ui.txtNmAgen), QString("AGEN SATU"));
    QCOMPARE(text(ui.txtPemberitahu), QString("BUDI"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY2(!w.entering(), qPrintable(messages(script).join('|')));
    QCOMPARE(h.scalar("SELECT group_concat(noaju || '|' || nmagen || '|' || pemberitahu || '|' || norksp) "
                      "FROM tblHeaderPPKB").toString(),
             QString(" AG1-000010|AGEN SATU|BUDI|000777"));
}

// A complete document another installation stored with blanks around its
// number: "Cek" makes it READY (its files carry the number itself), not
// EDIT for a number the clerk cannot change.
void TestPpkbWindow::storedNumberWithBlanksIsCheckedReady()
{
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "00", "06-03-2030");
    h.exec("UPDATE tblHeaderPPKB SET noaju = ' AG1-000010 '");
    h.exec("UPDATE tblDetilPPKB SET noaju = ' AG1-000010 '");
    frmPPKBD w;
    DialogScript script;
    w.widgets().cmdCek->click();
    QVERIFY2(messages(script).isEmpty(), qPrintable(messages(script).join('|')));
    QCOMPARE(text(w.widgets().lblStatus), QString("READY"));
    QCOMPARE(h.scalar("SELECT group_concat(noaju || '|' || status) FROM tblHeaderPPKB").toString(),
             QString(" AG1-000010 |01"));
}

void TestPpkbWindow::saveBesideAMomentOfAnotherForm_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kept");
    QTest::newRow("departure date as yyyymmdd") << "tgjalan = '20300309'" << "tgjalan|20300309";
    QTest::newRow("departure date without zeros") << "tgjalan = '9-3-2030'" << "tgjalan|09-03-2030";
    QTest::newRow("departure hour of one digit") << "jamjalan = '9:00'" << "jamjalan|9:00";
    QTest::newRow("anchorage hour of one digit") << "jamlabuh = '9:00'" << "jamlabuh|9:00";
    QTest::newRow("anchorage date as yyyymmdd") << "tglabuh = '20300307'" << "tglabuh|20300307";
}

// A departure or a request stored in a form the window does not type (an
// older installation's) is left to the check: "Ubah", a note typed,
// "Simpan" stores the note, and the stored moment stays as it was (a valid
// date without its zeros is written as the check reads it).
void TestPpkbWindow::saveBesideAMomentOfAnotherForm()
{
    QFETCH(QString, stored);
    QFETCH(QString, kept);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00",
                "tgjalan = '09-03-2030', jamjalan = '18:00', tglabuh = '07-03-2030', jamlabuh = '09:00', " + stored);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(ui.txtCatatan, "CATATAN BARU");
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY2(!w.entering(), qPrintable(messages(script).join('|')));
    const QString column = kept.section('|', 0, 0);
    QCOMPARE(h.scalar(QStringLiteral("SELECT catatan || '|' || %1 FROM tblHeaderPPKB").arg(column)).toString(),
             "CATATAN BARU|" + kept.section('|', 1));
}

void TestPpkbWindow::requestBesideAMomentOfAnotherForm_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<PpkbBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("anchorage date beside its hour 9:00")
        << "jamlabuh = '9:00'" << PpkbBox(&Ui::frmPPKBD::txtTglabuh) << "07-03-2030";
    QTest::newRow("anchorage hour beside its date yyyymmdd")
        << "tglabuh = '20300307'" << PpkbBox(&Ui::frmPPKBD::txtLabuh) << "09:00";
    QTest::newRow("berthing start after an anchorage of yyyymmdd")
        << "tglabuh = '20300307', jamlabuh = '09:00', jamtambat1 = '10:00'" << PpkbBox(&Ui::frmPPKBD::txtTgtambat1)
        << "07-03-2030";
    QTest::newRow("berthing start before an end of yyyymmdd")
        << "tgtambat1 = '07-03-2030', tgtambat2 = '20300308', jamtambat2 = '10:00'" << PpkbBox(&Ui::frmPPKBD::txtTambat1)
        << "10:00";
}

// A request typed beside a date or hour stored in another form (an older
// installation's) is taken without an error: the comparison waits for what
// reads as a date and an hour, and the check names the other one.
void TestPpkbWindow::requestBesideAMomentOfAnotherForm()
{
    QFETCH(QString, stored);
    QFETCH(PpkbBox, box);
    QFETCH(QString, typed);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00", stored);
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(ui.*box, typed);
    QCOMPARE(messages(script), QStringList());
    QCOMPARE(text(ui.*box), typed);
}

// Scrolling the form with the wheel while the pointer passes over the
// mooring and water medium lists (neither has the focus) scrolls the form:
// the lists keep the stored entries, and "Simpan" stores them unchanged. A
// list that has the focus still takes the wheel.
void TestPpkbWindow::wheelPassingOverAListKeepsItsEntry()
{
    InstallKeyboardRules();
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00", "kepil = '3', satair = '2', volair = 0");
    frmPPKBD w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DialogScript script;
    nav(&w, EditButton);
    QCOMPARE(ui.cboKepil->currentIndex(), 3);
    QCOMPARE(text(ui.cboSatair), QString("Tongkang"));
    const auto wheel = [](QWidget* over, int notches) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    };
    ui.txtKeterangan->setFocus();
    wheel(ui.cboKepil, 1);    // down: the next mooring kind
    wheel(ui.cboSatair, -1);  // up: "Pipa"
    QCOMPARE(ui.cboKepil->currentIndex(), 3);
    QCOMPARE(text(ui.cboSatair), QString("Tongkang"));
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT kepil || '|' || satair FROM tblHeaderPPKB").toString(), QString("3|2"));

    nav(&w, EditButton);
    ui.cboKepil->setFocus();
    QVERIFY(ui.cboKepil->hasFocus());
    wheel(ui.cboKepil, 1);
    QCOMPARE(ui.cboKepil->currentIndex(), 4);
}

void TestPpkbWindow::saveRefusedWhenChangedInAnotherWindow_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("stored");
    // Saved incomplete there: EDIT, the company gone.
    QTest::newRow("a box emptied") << "pbm" << "00||0";
    // A loading hatch changed there: the sum no longer meets the total, EDIT.
    QTest::newRow("a hatch changed") << "hatch" << "00|PT BONGKAR|5";
}

// Two windows (two copies of the program) edit one complete READY document.
// The second stores its change first; the first, still showing what it read
// before, saves another box. That save judged the status on what it showed:
// READY over a company emptied elsewhere, sent incomplete. It is refused and
// the stored document is shown again.
void TestPpkbWindow::saveRefusedWhenChangedInAnotherWindow()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, stored);
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "01", "06-03-2030");
    const QString sql = QStringLiteral("SELECT status || '|' || pbm || '|' || catatan || "
                                       "(SELECT lapangan FROM tblDetilPPKB WHERE id_rec = 10) FROM tblHeaderPPKB");
    frmPPKBD first, other;
    DialogScript script;
    nav(&first, EditButton);
    nav(&other, EditButton);
    if (elsewhere == "pbm")
        typeAndLeave(other.widgets().txtPBM, "");
    else
        typeAndLeave(other.widgets().txtJmlMuat1, "5");
    script.answer(0).answer(0);  // "Simpan": "Ya"; incomplete, keep it: "Ya"
    nav(&other, SaveButton);
    QCOMPARE(h.scalar(sql).toString(), stored);
    typeAndLeave(first.widgets().txtCatatan, "CATATAN");
    script.clear();
    script.answer(0);
    nav(&first, SaveButton);
    QCOMPARE(messages(script).last(), BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain));
    QCOMPARE(h.scalar(sql).toString(), stored);
    QVERIFY(!first.entering());
    QCOMPARE(text(first.widgets().txtPBM), elsewhere == "pbm" ? QString() : QString("PT BONGKAR"));
}


// "Cek" on a complete EDIT document stores READY and the date it rewrote
// (6-3-2030 as 06-03-2030); an edit begun after it is saved, not refused as
// changed elsewhere: the window shows the document as the check stored it.
void TestPpkbWindow::editAfterTheCheckStoredReadyIsSaved()
{
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "00", "6-3-2030");
    const QString sql = QStringLiteral("SELECT status || '|' || tgtiba || '|' || catatan FROM tblHeaderPPKB");
    frmPPKBD w;
    DialogScript script;
    w.widgets().cmdCek->click();
    QCOMPARE(h.scalar(sql).toString(), QString("01|06-03-2030|"));
    nav(&w, EditButton);
    typeAndLeave(w.widgets().txtCatatan, "CATATAN");
    script.clear();
    script.answer(0);
    nav(&w, SaveButton);
    QCOMPARE(messages(script), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(h.scalar(sql).toString(), QString("01|06-03-2030|CATATAN"));
}

// Another copy of the program empties the company of an EDIT document this
// window shows (no notice reaches it): "Cek" judged what the window showed
// and stored READY over the empty company. It refuses and shows the
// document as stored.
void TestPpkbWindow::checkRefusedWhenChangedElsewhere()
{
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "00", "06-03-2030");
    frmPPKBD w;
    DialogScript script;
    h.exec("UPDATE tblHeaderPPKB SET pbm = ''");
    w.widgets().cmdCek->click();
    QCOMPARE(messages(script), QStringList{BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain)});
    QCOMPARE(h.scalar("SELECT status || '|' || pbm FROM tblHeaderPPKB").toString(), QString("00|"));
    QCOMPARE(text(w.widgets().txtPBM), QString());
    QCOMPARE(text(w.widgets().lblStatus), QString("EDIT"));
}

// A READY document shown while browsing, then saved incomplete (EDIT),
// queued or deleted by another copy of the program (no notice reaches this
// window): "Cek" told "Status dokumen: READY." from the label. It tells the
// status stored now and the window shows it.
// The same for an incomplete EDIT document shown (the check judged the boxes
// of before and told "Status dokumen = EDIT" with what they lacked).
void TestPpkbWindow::checkTellsTheStatusStoredNow_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("label");
    QTest::newRow("saved incomplete, nothing else changed")
        << "01" << "UPDATE tblHeaderPPKB SET status = '00'" << "Status dokumen: EDIT." << "EDIT";
    QTest::newRow("queued") << "01" << "UPDATE tblHeaderPPKB SET status = '02', snrf = 'S1'" << "Status dokumen: QUEUED."
                            << "QUEUED";
    QTest::newRow("deleted") << "01" << "DELETE FROM tblHeaderPPKB" << "Tidak ada dokumen siap diedit." << "";
    QTest::newRow("EDIT shown, saved complete") << "00" << "UPDATE tblHeaderPPKB SET status = '01'"
                                                << "Status dokumen: READY." << "READY";
    QTest::newRow("EDIT shown, queued") << "00" << "UPDATE tblHeaderPPKB SET status = '02', snrf = 'S1'"
                                        << "Status dokumen: QUEUED." << "QUEUED";
    QTest::newRow("EDIT shown, deleted") << "00" << "DELETE FROM tblHeaderPPKB" << "Tidak ada dokumen siap diedit." << "";
}

void TestPpkbWindow::checkTellsTheStatusStoredNow()
{
    QFETCH(QString, shown);
    QFETCH(QString, elsewhere);
    QFETCH(QString, told);
    QFETCH(QString, label);
    TestHome h;
    fixture(h);
    if (shown == "01")
        addCompleteDocument(h, "01", "06-03-2030");
    else
        addDocument(h, "AG1-000010", "00");
    frmPPKBD w;
    DialogScript script;
    QCOMPARE(text(w.widgets().lblStatus), QString(shown == "01" ? "READY" : "EDIT"));
    h.exec(elsewhere);
    const QStringList before = storedRows(h, "SELECT * FROM tblHeaderPPKB") + storedRows(h, "SELECT * FROM tblDetilPPKB");
    w.widgets().cmdCek->click();
    QCOMPARE(messages(script), QStringList{told});
    QCOMPARE(text(w.widgets().lblStatus), label);
    QCOMPARE(storedRows(h, "SELECT * FROM tblHeaderPPKB") + storedRows(h, "SELECT * FROM tblDetilPPKB"), before);
}

// Another copy of the program changes the document shown (its status
// stays READY), then "Ubah" here: the edit began on the old boxes, and the
// note typed was lost to the save's "changed elsewhere" refusal. The window
// shows the stored document before the edit begins, and the save keeps both.
void TestPpkbWindow::editBegunAfterAChangeElsewhereShowsItFirst()
{
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "01", "06-03-2030");
    frmPPKBD w;
    DialogScript script;
    h.exec("UPDATE tblHeaderPPKB SET pbm = 'PT LAIN'");
    nav(&w, EditButton);
    QVERIFY(w.entering());
    QCOMPARE(text(w.widgets().txtPBM), QString("PT LAIN"));
    typeAndLeave(w.widgets().txtCatatan, "CATATAN");
    script.clear();
    script.answer(0);
    nav(&w, SaveButton);
    QCOMPARE(messages(script), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(h.scalar("SELECT status || '|' || pbm || '|' || catatan FROM tblHeaderPPKB").toString(),
             QString("01|PT LAIN|CATATAN"));
}

// The port and flag names stand in labels filled when the document was shown
// or the code box left. A port or country deleted since (in its own window,
// or by another copy of the program) left the label standing, and the check
// judged the label: the document was stored READY with a code no table
// holds. The check looks the names up when it runs.
void TestPpkbWindow::codeNamedOnShowingGoneBeforeTheCheck_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("byCheck");
    const QString origin = "DELETE FROM tblPelabuhan WHERE kdport = 'IDJKT'";
    const QString destination = "DELETE FROM tblPelabuhan WHERE kdport = 'IDBLW'";
    const QString flag = "DELETE FROM tblCountry WHERE kdcountry = 'ID'";
    QTest::newRow("Simpan, port of origin") << origin << ". Pelabuhan asal tidak dikenal." << false;
    QTest::newRow("Simpan, port of destination") << destination << ". Pelabuhan tujuan tidak dikenal." << false;
    QTest::newRow("Simpan, flag") << flag << ". Kode bendera tidak terdaftar (cek data master kapal)." << false;
    QTest::newRow("Cek, port of destination") << destination << ". Pelabuhan tujuan tidak dikenal." << true;
    QTest::newRow("Cek, flag") << flag << ". Kode bendera tidak terdaftar (cek data master kapal)." << true;
}

void TestPpkbWindow::codeNamedOnShowingGoneBeforeTheCheck()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, line);
    QFETCH(bool, byCheck);
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "00", "06-03-2030");
    const QString sql = QStringLiteral("SELECT status || '|' || catatan FROM tblHeaderPPKB");
    frmPPKBD w;
    DialogScript script;
    if (!byCheck) {
        nav(&w, EditButton);
        typeAndLeave(w.widgets().txtCatatan, "CATATAN");
    }
    QVERIFY(!text(w.widgets().lblBendera).isEmpty() && !text(w.widgets().lblPelAsal).isEmpty()
            && !text(w.widgets().lblPelTujuan).isEmpty());
    h.exec(elsewhere);
    script.clear();
    if (byCheck) {
        w.widgets().cmdCek->click();
        QCOMPARE(h.scalar(sql).toString(), QString("00|"));
    } else {
        script.answer(0).answer(0);  // "Simpan": "Ya"; incomplete, keep it: "Ya"
        nav(&w, SaveButton);
        QCOMPARE(h.scalar(sql).toString(), QString("00|CATATAN"));
    }
    // The list of what is missing names the code, and only it.
    QCOMPARE(script.last().kind, DialogRequest::StatusText);
    QCOMPARE(script.last().prompt, PpkbCheck::EditStatusText("1" + line + "\r\n"));
}

QTEST_MAIN(TestPpkbWindow)
#include "test_ppkb_window.moc"

// Another copy of the program (a process of its own on the same database)
// writes another document for a moment while the clerk's "Hapus", "Simpan"
// or "Cek" runs: the action waits for that write and is done, rather than
// failing at once because it read before it wrote.
void TestPpkbWindow::actionWhileTheOtherCopyWrites_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Hapus") << 0 << "";
    QTest::newRow("Ubah, Simpan") << 1 << "01|CATATAN";
    QTest::newRow("Cek") << 2 << "01|";
}

void TestPpkbWindow::actionWhileTheOtherCopyWrites()
{
    QFETCH(int, action);
    QFETCH(QString, stored);
    TestHome h;
    fixture(h);
    addCompleteDocument(h, action == 2 ? "00" : "01", "06-03-2030");
    addDocument(h, "AG1-000099", "00");
    const QString sql = QStringLiteral("SELECT status || '|' || catatan FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'");
    frmPPKBD w;
    QCOMPARE(text(w.widgets().txtNoaju), QString("000099"));
    nav(&w, PreviousRow);
    QCOMPARE(text(w.widgets().txtNoaju), QString("000010"));
    DialogScript script;
    OtherCopyProcess other(h);
    if (action == 1) {
        nav(&w, EditButton);
        typeAndLeave(w.widgets().txtCatatan, "CATATAN");
    }
    QVERIFY(other.holdPpkb(QStringLiteral("AG1-000099"), QStringLiteral("catatan=LAIN"), 1500));
    script.answer(0);
    if (action == 0)
        nav(&w, DeleteButton);
    else if (action == 1)
        nav(&w, SaveButton);
    else
        w.widgets().cmdCek->click();
    QVERIFY(other.release(true));
    QVERIFY2(h.scalar(sql).toString() == stored, qPrintable(messages(script).join(u'/')));
    QVERIFY2(!messages(script).join(u' ').contains(QStringLiteral("lock")), qPrintable(messages(script).join(u' ')));
    QCOMPARE(h.scalar("SELECT catatan FROM tblHeaderPPKB WHERE noaju = 'AG1-000099'").toString(), QString("LAIN"));
}

// Another copy of the program (a process of its own) queues the document
// while this window changes it, puts it back to READY, then deletes it while
// "Hapus" asks: the save is refused with the typing not stored, and the
// delete tells the document gone, the other document untouched.
void TestPpkbWindow::otherCopyQueuesOrDeletesMeanwhile()
{
    TestHome h;
    fixture(h);
    addCompleteDocument(h, "01", "06-03-2030");
    addDocument(h, "AG1-000099", "00");
    const QString sql = QStringLiteral("SELECT ifnull(group_concat(status || '|' || snrf || '|' || catatan, ','), '') "
                                       "FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'");
    frmPPKBD w;
    nav(&w, PreviousRow);
    QCOMPARE(text(w.widgets().txtNoaju), QString("000010"));
    OtherCopyProcess other(h);
    DialogScript script;
    nav(&w, EditButton);
    typeAndLeave(w.widgets().txtCatatan, "CATATAN");
    QCOMPARE(other.run({"ppkb-status", "AG1-000010", "QUEUED", "P10"}), 0);
    script.answer(0);
    nav(&w, SaveButton);
    QCOMPARE(messages(script).last(), QString("Dokumen ini tidak dapat diubah lagi."));
    QCOMPARE(h.scalar(sql).toString(), QString("02|P10|"));
    QCOMPARE(other.run({"ppkb-reset", "P10"}), 0);
    QCOMPARE(h.scalar(sql).toString(), QString("01||"));
    script.clear();
    script.meanwhile([&other] { QCOMPARE(other.run({"ppkb-delete", "AG1-000010"}), 0); }).answer(0);
    nav(&w, DeleteButton);
    QCOMPARE(h.scalar(sql).toString(), QString());
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000099'").toInt(), 1);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000099'").toInt(), 10);
    QCOMPARE(messages(script), (QStringList{"Anda yakin akan menghapus data ini ?", "Tidak ada dokumen siap dihapus."}));
}

// The arrival chosen in the BC 1.0 picker changes while the picker is open:
// another copy of the program (a process of its own) renumbers its RKSP, or
// the answer of the customs office is read again with another number. The
// choice is not taken: the clerk is told, and the document keeps its BC 1.0
// number and the arrival data it had, rather than a number whose arrival
// data never came.
void TestPpkbWindow::bc10ArrivalChangedWhileThePickerIsOpen_data()
{
    QTest::addColumn<bool>("renumbered");
    QTest::newRow("RKSP renumbered") << true;
    QTest::newRow("answer read again") << false;
}

void TestPpkbWindow::bc10ArrivalChangedWhileThePickerIsOpen()
{
    QFETCH(bool, renumbered);
    TestHome h;
    fixture(h);
    h.exec("UPDATE tblShipping SET kdkpbc = '040300', noreg = '123456' WHERE kodeagen = 'AG1'");
    h.exec("UPDATE tblHeaderPKK SET noaju = '000777', tgaju = '2024-03-01', status = '01'");
    addCompleteDocument(h, "00", "06-03-2030");
    h.exec("UPDATE tblHeaderPPKB SET norksp = '000555', tgrksp = '01-01-2010', haluan = 3, pelasal = 'IDSUB'");
    const QString sql = QStringLiteral("SELECT norksp || '|' || tgrksp || '|' || haluan || '|' || pelasal FROM tblHeaderPPKB");
    const QString before = h.scalar(sql).toString();
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    OtherCopyProcess other(h);
    nav(&w, EditButton);
    script.act([&](QObject* o) {
        auto* picker = qobject_cast<frmGetBC10*>(o);
        QVERIFY(picker);
        QCOMPARE(picker->widgets().lvBC10->model()->rowCount(), 1);
        if (renumbered)
            QCOMPARE(other.run({"rksp-renumber", "AG1", "000777", "2024-03-01", "000901"}), 0);
        else
            h.exec("UPDATE tblDetilPKK SET nobc = '000888'");
        picker->widgets().cmdPilih->click();
    });
    keyUp(ui.txtNoBC10, Qt::Key_F1);
    QCOMPARE(messages(script),
             QStringList{"Data kedatangan BC 1.0 nomor 000777 sudah berubah atau tidak ada lagi sejak daftar "
                         "ditampilkan.\r\nTekan F1 dan pilih nomor BC 1.0 lagi."});
    QCOMPARE(text(ui.txtNoBC10), QString("000555"));
    QCOMPARE(text(ui.txtTgBC10), QString("01-01-2010"));
    script.clear();
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar(sql).toString(), before);
}

// A document whose kind and movement an older database or another
// installation stored in other letters or with blanks ("KEDATANGAN"),
// saved untouched: the ship keeps the cycle code of the kind shown, the one
// its files carry, rather than a departure or a cancellation read into it.
void TestPpkbWindow::storedKindInOtherLettersKeepsTheShipsCode_data()
{
    QTest::addColumn<QVariant>("kind");
    QTest::addColumn<QVariant>("movement");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("isfree");  // the ship's code after the save
    // Words of the program in other letters: the document's code, as
    // every save sets it.
    QTest::newRow("capitals") << QVariant("Dokumen Awal") << QVariant("KEDATANGAN") << "01" << "01";
    QTest::newRow("blanks") << QVariant(" Perubahan") << QVariant("Kedatangan ") << "03" << "03";
    QTest::newRow("small letters") << QVariant("perpanjangan") << QVariant("dalam pelabuhan") << "13" << "13";
    // No word: no code to give, and the ship keeps its own ("10"), not
    // the departure (17) or cancellation (07) the kind table reads in.
    QTest::newRow("movement Null") << QVariant("Dokumen Awal") << QVariant() << "01" << "10";
    QTest::newRow("movement empty") << QVariant("Dokumen Awal") << QVariant("") << "01" << "10";
    QTest::newRow("movement of elsewhere") << QVariant("Dokumen Awal") << QVariant("SANDAR") << "01" << "10";
    QTest::newRow("kind Null") << QVariant() << QVariant("Kedatangan") << "01" << "10";
}

void TestPpkbWindow::storedKindInOtherLettersKeepsTheShipsCode()
{
    QFETCH(QVariant, kind);
    QFETCH(QVariant, movement);
    QFETCH(QString, code);
    QFETCH(QString, isfree);
    TestHome h;
    fixture(h);
    addDocument(h, "AG1-000010", "00");
    h.exec("UPDATE tblHeaderPPKB SET jnsppkb = ?, jnsgerak = ?, allop = ?", {kind, movement, code});
    h.exec("UPDATE tblKapal SET isfree = '10'");
    const QString stored = "SELECT quote(jnsppkb) || '|' || quote(jnsgerak) || '|' || allop FROM tblHeaderPPKB";
    const QString before = h.scalar(stored).toString();
    frmPPKBD w;
    DialogScript script;
    nav(&w, EditButton);
    QVERIFY(w.entering());
    script.answer(0).answer(0);  // save: "Ya"; incomplete, save anyway: "Ya"
    nav(&w, SaveButton);
    QVERIFY(!w.entering());
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), isfree);
    QCOMPARE(h.scalar(stored).toString(), before);
}

// An extension (its kind stored in capitals, as the files read it) whose
// predecessor requests no berth (as its follow-up copy left it), and water
// whose tariff cell is empty: leaving the berth end or
// choosing the medium tells in words what is missing, not a runtime error,
// and the estimates shown stand.
void TestPpkbWindow::unpricedEstimateIsToldInWords()
{
    TestHome h;
    fixture(h);
    h.exec("INSERT INTO tblTarifAir VALUES ('IDR', 'Pipa', 'Semua', NULL)");
    addDocument(h, "AG1-000010", "05", "noppkb = 'P10'");
    // The extension as another installation stored its kind: in capitals.
    addDocument(h, "AG1-000011", "00",
                "jnsppkb = 'PERPANJANGAN', jnsgerak = 'Dalam Pelabuhan', noeksppkb = 'P10', noajuasal = 'AG1-000010', "
                "gtkapal = 1234.5, uperkapal = 5, uperair = 7, lokasi = 'DERMAGA A'");
    frmPPKBD w;
    const auto& ui = w.widgets();
    DialogScript script;
    nav(&w, EditButton);
    QVERIFY(w.entering());
    QCOMPARE(text(ui.lblEksNoPPKB), QString("P10"));
    const QString shipShown = text(ui.lblUperKapal), waterShown = text(ui.lblUperAir);
    const QDateTime start = QDateTime::currentDateTime().addDays(3);
    ui.txtTgtambat1->setText(start.toString("dd-MM-yyyy"));
    typeAndLeave(ui.txtTambat1, "08:00");
    ui.txtTgtambat2->setText(start.addDays(2).toString("dd-MM-yyyy"));
    script.clear();
    typeAndLeave(ui.txtTambat2, "08:00");
    QCOMPARE(messages(script),
             QStringList{"Tanggal/jam selesai tambat dokumen PPKB AG1-000010 (\" \") kosong atau tidak terbaca; "
                         "perkiraan biaya perpanjangan tidak dihitung.\r\nLengkapi tanggal (dd-mm-yyyy) dan jam "
                         "(HH:mm) itu pada dokumen AG1-000010, lalu isi lagi tanggal/jam tambat dokumen ini."});
    QCOMPARE(script.last().title, QString("Informasi"));
    QCOMPARE(text(ui.lblUperKapal), shipShown);

    script.clear();
    type(ui.txtJmlAir, "25");
    ui.cboSatair->setCurrentIndex(ui.cboSatair->findText("Pipa"));
    emit ui.cboSatair->activated(ui.cboSatair->currentIndex());
    QCOMPARE(messages(script).size(), 1);
    QVERIFY(messages(script).first().startsWith("Tarif air di tabel tblTarifAir (IDR, Pipa, Semua) kosong"));
    QCOMPARE(script.last().title, QString("Informasi"));
    QCOMPARE(text(ui.lblUperAir), waterShown);
    QCOMPARE(h.scalar("SELECT uperkapal || '|' || uperair FROM tblHeaderPPKB WHERE noaju = 'AG1-000011'").toString(),
             QString("5.0|7.0"));
}
