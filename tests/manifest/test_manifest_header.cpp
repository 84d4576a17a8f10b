#include "common/dialogs/boundboxes.h"
#include "platform/database.h"
#include <QSqlRecord>
#include <QSqlQuery>
#include <QPlainTextEdit>
#include "guitest.h"
#include "manifestfixture.h"
#include "manifest/record/manifestchange.h"
#include "othercopyprocess.h"
#include "testhome.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/frmlist.h"
#include "common/windows/frmlistview.h"
#include "common/data/errorlog.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/ui_frmflatmanf.h"
#include "manifest/message/frmflatmanfperubahan.h"
#include "manifest/message/ui_frmflatmanfperubahan.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>
#include <QTimer>

using namespace ManifestFixture;
using GuiTest::child;


namespace {
// The clerk's typing into a box: its text, marked as the clerk's.
[[maybe_unused]] void typeInto(QLineEdit* box, const QString& text)
{
    box->setText(text);
    MarkBoxEdited(box);
}
[[maybe_unused]] void typeInto(QPlainTextEdit* box, const QString& text)
{
    box->setPlainText(text);
    MarkBoxEdited(box);
}
}

namespace {
// Tab and Shift+Tab through every box of a page: each gets the focus and
// loses it as the keys pass it.
void tabThrough(QWidget* page)
{
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        QList<QWidget*> boxes;
        for (QLineEdit* b : page->findChildren<QLineEdit*>())
            boxes << b;
        for (QPlainTextEdit* b : page->findChildren<QPlainTextEdit*>())
            boxes << b;
        for (QWidget* b : boxes) {
            QFocusEvent in(QEvent::FocusIn, reason);
            QCoreApplication::sendEvent(b, &in);
            QFocusEvent out(QEvent::FocusOut, reason);
            QCoreApplication::sendEvent(b, &out);
        }
    }
}

// A stored row, column by column.
QVariantMap storedRow(const QString& table, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(table), {car});
    QVariantMap row;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i), q.value(i));
    return row;
}
}

namespace {
// The fixture's manifests, agent AG1 logged in on an installation of its own
// code, the main window's toolbars, and the inward manifest window.
struct Fixture
{
    TestHome home;
    DialogScript script;
    QMainWindow* main = nullptr;
    frmManifest* w = nullptr;

    explicit Fixture(const QString& user = QStringLiteral("AG1"), ManifestEntryMode mode = ManifestEntryMode::Inward)
    {
        home.addSettingsRow(QStringLiteral("AG1"));
        LogInAs(user);
        SessionCarryOver::instance().var_mKdagen = user;
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                                 "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', '040300', '123456', '0', '012345678901234')"));
        home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('040300ABC12320110314000123', '781')"));
        home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                                 "('040300ABC12320110314000123', '1', '000777', '2011-03-15')"));
        addManifests(home);
        main = new QMainWindow;
        MainToolbar::install(main);
        registerManifestWindows();
        EditMode::instance().setActiveWindowProvider([this] { return static_cast<QObject*>(w); });
        w = qobject_cast<frmManifest*>(WindowRegistry::instance().load(QStringLiteral("frmManifest"), QVariant::fromValue(mode)));
    }
    ~Fixture()
    {
        EditMode::instance().setActiveWindowProvider({});
        delete main;
        WindowRegistry::instance().reset();
        SessionCarryOver::instance().var_mKdagen.clear();
    }

    // The manifest window's boxes, labels and buttons by their names.
    const Ui::frmManifest& ui() const { return w->widgets(); }
    void press(EditingButton button) { EditDispatch::EditingButtonClick(button); }
    void show(const QString& car)
    {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &e);
        w->showManifest(car);
    }
    // The user leaves the box for the next field.
    void leave(QWidget* box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    bool saveEnabled() const { return EditMode::instance().button(EditingButton::Save) && EditMode::instance().button(EditingButton::Save)->isEnabled(); }
    int headers() { return home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(); }
    QVariant stored(const QString& car, const char* column)
    {
        return home.scalar(QStringLiteral("SELECT %1 FROM tblInManHeader WHERE car = ?").arg(QLatin1String(column)), {car});
    }
};
}

class TestManifestHeader : public WindowTest
{
    Q_OBJECT
private slots:
    void newHeaderFromToolbar();
    void newHeaderFindsItsArrivalStoredWithBlanks_data();
    void newHeaderFindsItsArrivalStoredWithBlanks();
    void refusedSaveKeepsTheEdit();
    void refusedSaveFocusesItsBox();
    void allAgentsUserTypesTheAgent();
    void usedBc10Question();
    void usedBc10StoredWithBlanksIsAskedAbout_data();
    void usedBc10StoredWithBlanksIsAskedAbout();
    void declinedBc10NumberKeepsItsDate();
    void failedSaveKeepsTheEdit();
    void failedCheckOfTheSaveStoresNothing();
    void changeAfterCancelledNew();
    void changeDropsAnswersOfRejections_data();
    void changeDropsAnswersOfRejections();
    void rejectedOutwardOfferedAgain();
    void queueWaitsForTheEntryWindowsTyping();
    void changeMessageWaitsForTheEntryWindowsTyping_data();
    void changeMessageWaitsForTheEntryWindowsTyping();
    void answerWhileChangedStaysAnswered_data();
    void answerWhileChangedStaysAnswered();
    void changeKeepsAValueStoredMeanwhile_data();
    void changeKeepsAValueStoredMeanwhile();
    void storedTimeNotTypedKeptOnAChange_data();
    void storedTimeNotTypedKeptOnAChange();
    void waitingAtGatewayNeitherChangedNorDeleted();
    void headerBoxRules();
    void enterAfterBc10DateGoesToTheAgentCode_data();
    void enterAfterBc10DateGoesToTheAgentCode();
    void enterTakesTheHeaderInItsOrder_data();
    void enterTakesTheHeaderInItsOrder();
    void pickedBc10NumberBringsItsDate_data();
    void pickedBc10NumberBringsItsDate();
    void choiceOfTwoAlikeKeptPastTheBox_data();
    void choiceOfTwoAlikeKeptPastTheBox();
    void bc10ChosenOfTwoAlikeKeepsItsArrival_data();
    void bc10ChosenOfTwoAlikeKeepsItsArrival();
    void bc10DateIsTheNewestArrivalsDay_data();
    void bc10DateIsTheNewestArrivalsDay();
    void newHeaderNamesTheArrivalOfItsBc10Date_data();
    void newHeaderNamesTheArrivalOfItsBc10Date();
    void commandsWithoutFocusLeaveTheTypedBox();
    void pickedCodesKeptWhole();
    void shipPickFillsFlagAndRegister();
    void agentCodeChange();
    void partyList();
    void partialShipmentChecks();
    void posBoxRules();
    void headerValueNotShownIsLogged();
    void storedHeaderValuesKeptWhole();
    void untypedHeaderValuesKeptThroughTabAndSave();
    void typeAheadLandsInItsBox_data();
    void typeAheadLandsInItsBox();
    void longAddressShownFromItsStart();
    void bc10DateBroughtStaysLocked_data();
    void bc10DateBroughtStaysLocked();
};

void TestManifestHeader::newHeaderFromToolbar()
{
    Fixture f;
    // Only the fixed rules of the check (the BC 1.0 number) apply here.
    f.home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0"));
    WriteSetting(8, QStringLiteral("000041"));
    f.press(EditingButton::New);
    QCOMPARE(f.w->widgets().txtNoaju->text(), QStringLiteral("000042"));
    typeInto(f.ui().txtKdkpbc, QStringLiteral("040300"));
    QTest::keyClicks(f.ui().txtNmAngk, QStringLiteral("km baru"));
    typeInto(f.ui().txt_bc10, QStringLiteral("000777"));
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("16032011"));
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("0830"));
    f.press(EditingButton::Save);

    const QString car = QStringLiteral("040300ABC123") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + "000042";
    QCOMPARE(f.stored(car, "nmangk").toString(), QStringLiteral("KM BARU"));
    QCOMPARE(f.stored(car, "carrksp").toString(), QStringLiteral("040300ABC12320110314000123"));
    QCOMPARE(f.stored(car, "tgtiba").toString(), QStringLiteral("16/03/2011"));
    // The agent's kind under the agents table's own code, as a header made
    // from an RKSP stores it.
    QCOMPARE(f.stored(car, "idpguna").toString(), QStringLiteral("0"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000042"));
    // The check ran on the new header: its BC 1.0 number is in the RKSP data.
    QCOMPARE(f.stored(car, "status").toString(), QStringLiteral("01"));
    QCOMPARE(f.ui().txtsts->text(), QStringLiteral("READY"));
    QCOMPARE(f.w->widgets().txtNoaju->text(), QStringLiteral("000042"));
    QVERIFY(!f.w->blnAdd);
    QVERIFY(!f.w->newHeader());
    QVERIFY(!f.saveEnabled());

    // An empty counter (or one that is no number): the first number is
    // shown, not the agenda number of the manifest on show.
    for (const char* counter : {"", "ABC"}) {
        WriteSetting(8, QLatin1String(counter));
        f.press(EditingButton::New);
        QCOMPARE(f.w->widgets().txtNoaju->text(), QStringLiteral("000001"));
        f.press(EditingButton::Cancel);
    }
}

// An arrival row of an older database holds its BC 1.0 number with blanks
// around it: a header given that number names the arrival's RKSP, and its
// check finds the number in the RKSP data (READY).
void TestManifestHeader::newHeaderFindsItsArrivalStoredWithBlanks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("blank after") << QStringLiteral("000777 ");
    QTest::newRow("blank before") << QStringLiteral(" 000777");
}

void TestManifestHeader::newHeaderFindsItsArrivalStoredWithBlanks()
{
    QFETCH(QString, stored);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0"));
    f.home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = ?"), {stored});
    WriteSetting(8, QStringLiteral("000041"));
    f.press(EditingButton::New);
    typeInto(f.ui().txtKdkpbc, QStringLiteral("040300"));
    QTest::keyClicks(f.ui().txtNmAngk, QStringLiteral("km baru"));
    typeInto(f.ui().txt_bc10, QStringLiteral("000777"));
    typeInto(f.ui().txttglBC10, QStringLiteral("15032011"));
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("16032011"));
    f.press(EditingButton::Save);
    const QString car = QStringLiteral("040300ABC123") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + "000042";
    QCOMPARE(f.stored(car, "carrksp").toString(), QStringLiteral("040300ABC12320110314000123"));
    QCOMPARE(f.stored(car, "status").toString(), QStringLiteral("01"));
}

// A save refused for a date or a time puts the cursor in the box it is about.
void TestManifestHeader::refusedSaveFocusesItsBox()
{
    Fixture f;
    f.show(kCarA);
    f.w->show();
    QApplication::setActiveWindow(f.w);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("01132004"));
    f.ui().txtKade->setFocus();
    f.press(EditingButton::Save);
    QCOMPARE(f.script.last().prompt, QStringLiteral("Penulisan tanggal salah \r\nformat: ddMMyyyy "));
    QCOMPARE(QApplication::focusWidget(), f.ui().txtTgTibaJalan);

    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("29022004"));
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("2460"));
    f.ui().txtKade->setFocus();
    f.press(EditingButton::Save);
    QVERIFY2(f.script.last().prompt.startsWith(QStringLiteral("Jam tidak valid.")), qPrintable(f.script.last().prompt));
    QCOMPARE(QApplication::focusWidget(), f.ui().txtJamTibaJalan);
}

void TestManifestHeader::refusedSaveKeepsTheEdit()
{
    Fixture f;
    f.show(kCarA);
    const QVariant statusA = f.stored(kCarA, "status");
    f.press(EditingButton::New);
    typeInto(f.ui().txtKodeAgen, QString());
    typeInto(f.ui().txtNmAngk, QStringLiteral("KM DIKETIK"));

    // No: nothing is written, the edit goes on.
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::Save);
    QCOMPARE(f.script.last().prompt, QStringLiteral("ID Kavrindolo Tidak Boleh Kosong !!!..Lanjutkan ?"));
    // Yes: a new header without agent is refused.
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Save);
    QCOMPARE(f.script.last().prompt, QStringLiteral("ID Kavrindolo Tidak Boleh Kosong...!"));

    QCOMPARE(f.headers(), 2);
    QVERIFY(f.w->blnAdd);
    QVERIFY(f.w->newHeader());
    QVERIFY(f.w->saveStopped());
    QVERIFY(f.saveEnabled());
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM DIKETIK"));
    // No check ran on the manifest shown before.
    QCOMPARE(f.stored(kCarA, "status"), statusA);
    QCOMPARE(f.stored(kCarA, "lengkap").toInt(), 0);
}

void TestManifestHeader::allAgentsUserTypesTheAgent()
{
    Fixture f(QStringLiteral("QAV"));
    f.press(EditingButton::New);
    typeInto(f.ui().txtKodeAgen, QString());
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Save);
    QCOMPARE(f.headers(), 2);
    QVERIFY(f.w->blnAdd);
    QVERIFY(f.saveEnabled());
    QVERIFY(!f.ui().txtKodeAgen->isReadOnly());
}

void TestManifestHeader::usedBc10Question()
{
    Fixture f;
    f.press(EditingButton::New);
    typeInto(f.ui().txt_bc10, QStringLiteral("000123"));  // manifest A's
    typeInto(f.ui().txtNmAngk, QStringLiteral("KM KEDUA"));
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::Save);
    QCOMPARE(f.script.last().prompt,
             QStringLiteral("No BC 1.0 sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"));
    QCOMPARE(f.headers(), 2);
    QVERIFY(f.w->blnAdd);
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Save);
    QCOMPARE(f.headers(), 3);
    QVERIFY(!f.w->blnAdd);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE nobc10 = '000123'")).toInt(), 2);
}

// A manifest of an older database holds its BC 1.0 number with blanks
// around it: the number is in use all the same, and a new header given it
// is asked about; "Tidak" stores nothing.
void TestManifestHeader::usedBc10StoredWithBlanksIsAskedAbout_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("blank after") << QStringLiteral("000123 ");
    QTest::newRow("blank before") << QStringLiteral(" 000123");
}

void TestManifestHeader::usedBc10StoredWithBlanksIsAskedAbout()
{
    QFETCH(QString, stored);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc10 = ? WHERE car = ?"), {stored, kCarA});
    f.press(EditingButton::New);
    typeInto(f.ui().txt_bc10, QStringLiteral("000123"));
    typeInto(f.ui().txtNmAngk, QStringLiteral("KM KEDUA"));
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::Save);
    QCOMPARE(f.script.last().prompt,
             QStringLiteral("No BC 1.0 sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"));
    QCOMPARE(f.headers(), 2);
    QVERIFY(f.w->blnAdd);
}

// A changed header given a BC 1.0 number another manifest carries, whose
// arrival row brought its date: "Tidak" to the question puts back the number
// and the date the header showed, so the next "Simpan" stores neither.
void TestManifestHeader::declinedBc10NumberKeepsItsDate()
{
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                               "('040300ABC12320110314000123', '2', '000123', '2024-03-09')"));
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc10 = '000555', tgbc10 = '07/07/2024' WHERE car = ?"), {kCarB});
    f.show(kCarB);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txt_bc10, QStringLiteral("123"));  // manifest A's
    f.leave(f.ui().txt_bc10);
    QCOMPARE(f.ui().txttglBC10->text(), QStringLiteral("09/03/2024"));
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::Save);
    QCOMPARE(f.script.last().prompt,
             QStringLiteral("No BC 1.0 sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"));
    QCOMPARE(f.ui().txt_bc10->text(), QStringLiteral("000555"));
    QCOMPARE(f.ui().txttglBC10->text(), QStringLiteral("07/07/2024"));
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtNovoy, QStringLiteral("V02"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.stored(kCarB, "novoy").toString(), QStringLiteral("V02"));
    QCOMPARE(f.stored(kCarB, "nobc10").toString(), QStringLiteral("000555"));
    QCOMPARE(f.stored(kCarB, "tgbc10").toString(), QStringLiteral("07/07/2024"));
}

void TestManifestHeader::failedSaveKeepsTheEdit()
{
    Fixture f;
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtNmAngk, QStringLiteral("KM GAGAL"));
    f.home.exec(QStringLiteral("CREATE TRIGGER break_update BEFORE UPDATE OF nmangk ON tblInManHeader "
                               "BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    f.press(EditingButton::Save);
    QVERIFY(f.script.last().prompt.contains(QStringLiteral("rusak")) || f.script.last().title == QStringLiteral("Error"));
    QVERIFY(f.w->blnEdit);
    QVERIFY(f.saveEnabled());
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM GAGAL"));
    QCOMPARE(f.stored(kCarA, "nmangk").toString(), QStringLiteral("KM CONTOH"));

    f.home.exec(QStringLiteral("DROP TRIGGER break_update"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.stored(kCarA, "nmangk").toString(), QStringLiteral("KM GAGAL"));
}

// The check that sets the saved header's status runs in the save's own
// transaction: when it fails, nothing of the change is stored (a READY header
// is never left READY with a change its check did not judge) and the typing
// stays for the next save.
void TestManifestHeader::failedCheckOfTheSaveStoresNothing()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01', lengkap = -1 WHERE car = ?"), {kCarA});
    f.show(kCarA);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNovoy, QStringLiteral("V02"));
    f.home.exec(QStringLiteral("CREATE TRIGGER break_check BEFORE UPDATE OF lengkap ON tblInManHeader "
                               "BEGIN SELECT RAISE(ABORT, 'cek rusak'); END"));
    f.press(EditingButton::Save);
    QVERIFY2(f.script.prompts().join('\n').contains(QStringLiteral("cek rusak")), qPrintable(f.script.prompts().join('\n')));
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("V01"));
    QCOMPARE(f.stored(kCarA, "status").toString(), QStringLiteral("01"));
    QVERIFY(f.w->blnEdit);
    QCOMPARE(f.ui().txtNovoy->text(), QStringLiteral("V02"));

    f.home.exec(QStringLiteral("DROP TRIGGER break_check"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("V02"));
}

void TestManifestHeader::changeAfterCancelledNew()
{
    Fixture f;
    WriteSetting(8, QStringLiteral("000041"));
    f.show(kCarA);
    f.press(EditingButton::New);
    f.press(EditingButton::Cancel);
    QVERIFY(!f.w->newHeader());
    f.show(kCarA);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNmAngk, QStringLiteral("KM DIUBAH"));
    f.press(EditingButton::Save);
    // The manifest on show changed; no header was added, the counter kept.
    QCOMPARE(f.headers(), 2);
    QCOMPARE(f.stored(kCarA, "nmangk").toString(), QStringLiteral("KM DIUBAH"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));

    // A header typed by hand with an agenda number below the counter keeps the counter.
    f.home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0"));
    f.press(EditingButton::New);
    f.w->widgets().txtNoaju->setText(QStringLiteral("000007"));
    typeInto(f.ui().txtNmAngk, QStringLiteral("KM TANGAN"));
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("16032011"));
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("0830"));
    f.press(EditingButton::Save);
    QCOMPARE(f.headers(), 3);
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
}

void TestManifestHeader::changeDropsAnswersOfRejections_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("responseTable");
    QTest::addColumn<bool>("admitted");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("REJECT 47") << "47" << true << true << true;
    QTest::newRow("ERRORS 99, no response table") << "99" << false << true << true;
    // Rejected as outward: the change is refused, but the answers go all the same.
    QTest::newRow("REJECT 48 refused") << "48" << true << false << true;
    QTest::newRow("REJECT 06 refused") << "06" << false << false << true;
    // Registered by customs: refused, and nothing is touched.
    QTest::newRow("BC 1.1 refused") << "21" << true << false << false;
    QTest::newRow("EDIT admitted") << "00" << true << true << false;
}

void TestManifestHeader::changeDropsAnswersOfRejections()
{
    QFETCH(QString, status);
    QFETCH(bool, responseTable);
    QFETCH(bool, admitted);
    QFETCH(bool, cleared);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"), {status, kCarA});
    f.home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, jndokumen) VALUES (?, '05', 'IN')"), {kCarA});
    // An outward manifest of the same CAR, registered: its message row and
    // its answer are its own, whatever happens to the inward one.
    f.home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status) VALUES (?, '31')"), {kCarA});
    f.home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, jndokumen) VALUES (?, '31', 'OUT')"), {kCarA});
    if (responseTable) {
        f.home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblResponMan (car TEXT, kdres TEXT)"));
        f.home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres) VALUES (?, '47'), (?, '31')"), {kCarA, kCarA});
    } else {
        // A database without the response tables yet.
        f.home.exec(QStringLiteral("DROP TABLE IF EXISTS tblResponMan"));
    }
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QCOMPARE(f.w->blnEdit, admitted);
    QCOMPARE(f.script.prompts().contains(QStringLiteral("Data Tidak Bisa Diubah")), !admitted);
    const int left = cleared ? 0 : 1;
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ? AND jndokumen = 'IN'"), {kCarA})
                 .toInt(),
             left);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ? AND jndokumen = 'OUT'"), {kCarA})
                 .toInt(),
             1);
    if (responseTable) {
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblResponMan WHERE car = ? AND kdres = '47'"), {kCarA})
                     .toInt(),
                 left);
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblResponMan WHERE car = ? AND kdres = '31'"), {kCarA})
                     .toInt(),
                 1);
    }
}

// An answer arrives while the header is being changed (BC 1.1, a
// rejection, a failure): the change is saved (with its history copy at 21),
// and the check after the save leaves the answer standing with its message
// row, so the clerk sees it and the manifest can be sent again from there.
// A header changed at ERRORS is checked to EDIT or READY by its save.
void TestManifestHeader::answerWhileChangedStaysAnswered_data()
{
    QTest::addColumn<QString>("atEdit");
    QTest::addColumn<QString>("arrived");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("messageRows");
    QTest::addColumn<int>("history");
    QTest::newRow("BC 1.1 arrived") << "00" << "21" << "21" << "BC 1.1" << 1 << 1;
    QTest::newRow("rejection arrived") << "01" << "47" << "47" << "REJECT" << 1 << 0;
    QTest::newRow("failure arrived") << "01" << "99" << "99" << "ERRORS" << 1 << 0;
    QTest::newRow("changed at ERRORS") << "99" << "" << "00" << "EDIT" << 0 << 0;
    // Another answer of the same word: a split answer or a second refusal
    // arriving at a rejected header still stands.
    QTest::newRow("split answer arrived at REJECT") << "47" << "50" << "50" << "REJECT" << 0 << 0;
    QTest::newRow("refusal arrived at REJECT") << "05" << "47" << "47" << "REJECT" << 0 << 0;
}

void TestManifestHeader::answerWhileChangedStaysAnswered()
{
    QFETCH(QString, atEdit);
    QFETCH(QString, arrived);
    QFETCH(QString, stored);
    QFETCH(QString, word);
    QFETCH(int, messageRows);
    QFETCH(int, history);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"), {atEdit, kCarA});
    // The message row as the header's status left it: answered or failed
    // with the header, else still queued.
    const bool answered = atEdit != QLatin1String("00") && atEdit != QLatin1String("01");
    f.home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, jndokumen) VALUES (?, ?, 'IN')"),
                {kCarA, answered ? atEdit : QStringLiteral("02")});
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    if (!arrived.isEmpty()) {
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?, lengkap = -1 WHERE car = ?"), {arrived, kCarA});
        f.home.exec(QStringLiteral("UPDATE tblStatusKom SET status = ? WHERE car = ?"), {arrived, kCarA});
    }
    typeInto(f.ui().txtNovoy, QStringLiteral("V02"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("V02"));
    QCOMPARE(f.stored(kCarA, "status").toString(), stored);
    QCOMPARE(f.ui().txtsts->text(), word);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {kCarA}).toInt(), messageRows);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblhisInmanHeader WHERE car = ?"), {kCarA}).toInt(), history);
}

// While the header is being changed the manifest is stored anew under its
// CAR (a transfer from another installation brings it with another voyage,
// and without a status when that installation is an older one). "Simpan"
// does not write the voyage typed here over the one stored meanwhile: the
// save that gives a header without a status "00" first compares the boxes
// with what the page showed, not with the row as read again for that.
void TestManifestHeader::changeKeepsAValueStoredMeanwhile_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::newRow("no status") << QVariant();
    QTest::newRow("EDIT") << QVariant(QStringLiteral("00"));
}

void TestManifestHeader::changeKeepsAValueStoredMeanwhile()
{
    QFETCH(QVariant, status);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"), {status, kCarA});
    f.show(kCarA);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNovoy, QStringLiteral("V02"));
    f.home.exec(QStringLiteral("CREATE TEMP TABLE brought AS SELECT * FROM tblInManHeader WHERE car = ?"), {kCarA});
    f.home.exec(QStringLiteral("UPDATE temp.brought SET novoy = 'VX'"));
    f.home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE car = ?"), {kCarA});
    f.home.exec(QStringLiteral("INSERT INTO tblInManHeader SELECT * FROM temp.brought"));
    f.press(EditingButton::Save);
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("VX"));
    QVERIFY2(f.script.prompts().join(u'|').contains(QStringLiteral("telah diubah di tempat lain")),
             qPrintable(f.script.prompts().join(u'|')));
    QVERIFY(f.w->blnEdit);
    QCOMPARE(f.ui().txtNovoy->text(), QStringLiteral("V02"));
}

// A time stored in a form the time box refuses (an older installation's,
// a download's) does not stop a change of another box: the change is
// saved and the time stays as stored; the check reports the time.
void TestManifestHeader::storedTimeNotTypedKeptOnAChange_data()
{
    QTest::addColumn<QString>("time");
    QTest::newRow("with a point") << "10.30";
    QTest::newRow("out of range") << "2599";
    QTest::newRow("three digits") << "103";
}

void TestManifestHeader::storedTimeNotTypedKeptOnAChange()
{
    QFETCH(QString, time);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET jamtiba = ? WHERE car = ?"), {time, kCarA});
    f.show(kCarA);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNovoy, QStringLiteral("V02"));
    f.press(EditingButton::Save);
    QVERIFY2(!f.w->blnEdit, qPrintable(f.script.prompts().join(u'|')));
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("V02"));
    QCOMPARE(f.stored(kCarA, "jamtiba").toString(), time);
}

void TestManifestHeader::rejectedOutwardOfferedAgain()
{
    Fixture f(QStringLiteral("AG1"), ManifestEntryMode::Outward);
    f.home.exec(QStringLiteral("UPDATE tblOutManHeader SET status = '48', lengkap = -1 WHERE car = ?"), {kCarC});
    // The original outward message, answered "48": its status row stays at "03".
    f.home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, jndokumen, kodekirim, status) "
                               "VALUES (?, 'OUT', 'Original', '03')"),
                {kCarC});
    auto offered = [] {
        FrmFlatmanf list;
        list.open({ManifestDirection::Outward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
        return list.widgets().ListInManhReady->count();
    };
    QCOMPARE(offered(), 0);
    f.show(kCarC);
    f.press(EditingButton::Edit);
    QVERIFY(!f.w->blnEdit);
    QVERIFY(f.script.prompts().contains(QStringLiteral("Data Tidak Bisa Diubah")));
    QCOMPARE(offered(), 1);
}

// A manifest whose entry is open with typed input is not queued from the
// message window: the message would go without what is typed, and the
// entry's save would then be refused by the stored status.
void TestManifestHeader::queueWaitsForTheEntryWindowsTyping()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01', lengkap = -1 WHERE car = ?"), {kCarA});
    FrmFlatmanf list;
    list.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
    QListWidget* lines = list.widgets().ListInManhReady;
    const QList<QListWidgetItem*> found = lines->findItems(kCarA, Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("1015"));
    const QString stored = f.home.scalar(QStringLiteral("SELECT count(*) || '|' || (SELECT status FROM tblInManHeader "
                                                        "WHERE car = ?) FROM tblStatusKom"), {kCarA}).toString();
    lines->setCurrentItem(found.first());
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    list.widgets().cmdproses->click();
    QCOMPARE(f.script.prompts(),
             QStringList{QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan")});
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) || '|' || (SELECT status FROM tblInManHeader "
                                          "WHERE car = ?) FROM tblStatusKom"), {kCarA}).toString(), stored);
    QVERIFY(f.w->blnEdit);
}

// A registered manifest being changed in the entry window (typed, not yet
// saved): neither its change message nor its pos-split message is built
// beside it, else the message goes without the typing and the queue then
// refuses its save. After "Batal" the same "&Proses" builds.
void TestManifestHeader::changeMessageWaitsForTheEntryWindowsTyping_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("change of the header") << int(ManifestMessageKind::Perubahan);
    QTest::newRow("pos split") << int(ManifestMessageKind::PecahPos);
}

void TestManifestHeader::changeMessageWaitsForTheEntryWindowsTyping()
{
    QFETCH(int, kind);
    Fixture f;
    // Registered, then checked again (READY): changed in the entry window
    // and sent as a change.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01', lengkap = -1, nobc11 = '000777' WHERE car = ?"),
                {kCarA});
    QList<ManifestMessageOrder> built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o;
        return Notices{};
    });
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    FrmFlatmanfPerubahan list;
    list.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind(kind), false});
    QListWidget* lines = list.widgets().ListManhReady;
    const QList<QListWidgetItem*> found = lines->findItems(kCarA, Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    lines->setCurrentItem(found.first());
    if (ManifestMessageKind(kind) == ManifestMessageKind::PecahPos) {
        QListWidget* pos = list.widgets().ListPosDalamManifes;
        QVERIFY(pos->count() > 0);
        pos->setCurrentRow(0);
    }
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("1015"));
    f.script.clear();
    f.script.answer(MsgBoxResult::OK);
    list.widgets().cmdproses->click();
    QCOMPARE(f.script.prompts(),
             QStringList{QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan")});
    QVERIFY(built.isEmpty());
    QVERIFY(f.w->blnEdit);
    QCOMPARE(f.ui().txtJamTibaJalan->text(), QStringLiteral("1015"));

    f.press(EditingButton::Cancel);
    QVERIFY(!f.w->blnEdit);
    f.script.clear();
    f.script.answer(MsgBoxResult::OK);
    list.widgets().cmdproses->click();
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first().car, kCarA);
}

void TestManifestHeader::waitingAtGatewayNeitherChangedNorDeleted()
{
    // Handed to the gateway and not yet taken: the header still says READY.
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01' WHERE car = ?"), {kCarA});
    bool waiting = true;
    ManifestChange::setWaitingAtGateway([&](const QString& car, bool inward) { return waiting && inward && car == kCarA; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    const auto rows = [&] {
        return f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt();
    };
    const int before = rows();
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.script.last().prompt,
             QStringLiteral("Data Tidak Bisa Diubah\nManifest ini sudah dikirim ke Gateway dan masih menunggu di outbox"
                            " Gateway, atau outbox Gateway tidak bisa dibaca.\nTunggu sampai Gateway mengambilnya (atau"
                            " sampai folder Gateway bisa dibuka), lalu coba lagi."));
    f.script.clear();
    f.press(EditingButton::Delete);  // refused before the question
    QCOMPARE(f.script.count(), 1);
    QVERIFY(f.script.last().prompt.startsWith(QStringLiteral("Data Tidak Bisa Dihapus\nManifest ini sudah dikirim ke Gateway")));
    QCOMPARE(rows(), before);
    QCOMPARE(f.headers(), 2);

    // Taken by the gateway: the status alone decides again.
    waiting = false;
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
}

void TestManifestHeader::headerBoxRules()
{
    Fixture f;
    f.show(kCarA);
    f.press(EditingButton::Edit);
    // BC 1.0 number: zero-filled; found in an arrival row, its date comes and is locked.
    typeInto(f.ui().txt_bc10, QStringLiteral("777"));
    f.leave(f.ui().txt_bc10);
    QCOMPARE(f.ui().txt_bc10->text(), QStringLiteral("000777"));
    QCOMPARE(f.ui().txttglBC10->text(), QStringLiteral("15/03/2011"));
    QVERIFY(f.ui().txttglBC10->isReadOnly());
    typeInto(f.ui().txt_bc10, QStringLiteral("12345"));
    f.leave(f.ui().txt_bc10);
    QCOMPARE(f.ui().txt_bc10->text(), QStringLiteral("012345"));
    QVERIFY(!f.ui().txttglBC10->isReadOnly());

    // Time: 2430 shown 24:30; 2460 refused and emptied.
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("2430"));
    f.leave(f.ui().txtJamTibaJalan);
    QCOMPARE(f.ui().txtJamTibaJalan->text(), QStringLiteral("24:30"));
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("2460"));
    f.leave(f.ui().txtJamTibaJalan);
    QCOMPARE(f.script.last().prompt, QStringLiteral("Jam tidak valid.\r\nFormat = hh:mm"));
    QCOMPARE(f.script.last().title, QStringLiteral("Error"));
    QCOMPARE(f.ui().txtJamTibaJalan->text(), QString());

    // Dates typed as eight digits, shown dd/mm/yyyy; a wrong one stays as typed.
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("29022004"));
    f.leave(f.ui().txtTgTibaJalan);
    QCOMPARE(f.ui().txtTgTibaJalan->text(), QStringLiteral("29/02/2004"));
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("01132004"));
    f.leave(f.ui().txtTgTibaJalan);
    QCOMPARE(f.script.last().prompt, QStringLiteral("Penulisan tanggal salah \r\nformat: ddMMyyyy "));
    QCOMPARE(f.ui().txtTgTibaJalan->text(), QStringLiteral("01132004"));

    // Upper case and the limits (code 006 not set: the short ship name).
    f.ui().txtKade->clear();
    QTest::keyClicks(f.ui().txtKade, QStringLiteral("abcde"));
    QCOMPARE(f.ui().txtKade->text(), QStringLiteral("ABCD"));
    f.ui().txtNmAngk->clear();
    QTest::keyClicks(f.ui().txtNmAngk, QStringLiteral("km nama kapal panjang"));
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM NAMA KAPAL PAN"));
    // A port without a row: erased in a clearing box, kept in a keeping box.
    typeInto(f.ui().txtPelasal, QStringLiteral("xxxxx"));
    f.leave(f.ui().txtPelasal);
    QCOMPARE(f.ui().txtPelasal->text(), QString());
    f.ui().txtPelnext->clear();
    QTest::keyClicks(f.ui().txtPelnext, QStringLiteral("xxxxx"));
    f.leave(f.ui().txtPelnext);
    QCOMPARE(f.ui().txtPelnext->text(), QStringLiteral("XXXXX"));
    // F1 in a date box: no list.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(f.ui().txtTgTibaJalan, &f1);
    QCOMPARE(f.script.last().prompt, QStringLiteral("Tidak ada tabel bantuan"));
}

void TestManifestHeader::enterAfterBc10DateGoesToTheAgentCode_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The agent box is locked for the installation's own agent and passes
    // the focus on to the ship name; the all-agents user types the agent.
    QTest::newRow("date typed, agent locked") << "AG1" << "15032011" << "15/03/2011";
    QTest::newRow("date passed by, agent locked") << "AG1" << QString() << "";
    QTest::newRow("date typed, agent open") << "QAV" << "15032011" << "15/03/2011";
    QTest::newRow("date passed by, agent open") << "QAV" << QString() << "";
}

void TestManifestHeader::enterAfterBc10DateGoesToTheAgentCode()
{
    QFETCH(QString, user);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    InstallKeyboardRules();
    Fixture f(user);
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.press(EditingButton::New);
    QLineEdit* date = f.ui().txttglBC10;
    date->setFocus();
    QTest::keyClicks(date, typed);
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(date->text(), shown);
    QWidget* next = f.ui().txtKodeAgen->isReadOnly() ? static_cast<QWidget*>(f.ui().txtNmAngk) : f.ui().txtKodeAgen;
    QTRY_COMPARE(QApplication::focusWidget(), next);
    // The box beside the transport mode holds nothing the header keeps: no
    // key ever reaches it.
    QCOMPARE(f.ui().txtjenis->focusPolicy(), Qt::NoFocus);
    QTest::keyClicks(next, QStringLiteral("x"));
    QCOMPARE(f.ui().txtjenis->text(), QString());
    f.press(EditingButton::Cancel);
}

void TestManifestHeader::enterTakesTheHeaderInItsOrder_data()
{
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QString>("bc10");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("backwards");
    const QStringList carrier{"txtKodeAgen", "cboIdPguna", "txtNpwpPguna", "txtNamaPguna", "txtAlmtPguna"};
    const QStringList voyage{"txtNmAngk",       "txtNovoy", "txtVoyFlag", "txtTgTibaJalan", "txtJamTibaJalan",
                             "txtKade",         "txtPelasal", "txtPelakhir", "txtPelbkr", "txtPelnext"};
    const QStringList bc10{"txt_bc10", "txttglBC10"};
    // The number found in an arrival row brings its date, locked: Enter
    // passes it for the agent code as it passes a typed date. The carrier's
    // boxes, open on an installation for all agents, lead on to the ship; the
    // installation's own agent passes the focus on to it.
    // Shift+Tab from the ship name goes back through the same boxes (the
    // locked carrier boxes too) to the office, past a locked agent box.
    const QStringList office{"txtKdkpbc"};
    QTest::newRow("all agents, number found") << "QAV" << "777" << bc10 + carrier + voyage << office + bc10 + carrier;
    QTest::newRow("all agents, number not found") << "QAV" << "555" << bc10 + carrier + voyage << office + bc10 + carrier;
    QTest::newRow("own agent, number found") << "AG1" << "777" << bc10 + voyage << office + bc10 + carrier.mid(2);
}

void TestManifestHeader::enterTakesTheHeaderInItsOrder()
{
    QFETCH(QString, installation);
    QFETCH(QString, bc10);
    QFETCH(QStringList, order);
    QFETCH(QStringList, backwards);
    InstallKeyboardRules();
    Fixture f(installation);
    f.home.exec(QStringLiteral("UPDATE tblSetting SET code = ?"), {installation});
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.press(EditingButton::New);
    f.ui().txtKdkpbc->setFocus();
    QStringList met;
    for (int i = 0; i < order.size(); ++i) {
        QWidget* at = QApplication::focusWidget();
        if (at == f.ui().txt_bc10)
            QTest::keyClicks(at, bc10);
        QTest::keyClick(at, Qt::Key_Return);
        // The focus jumps a box passes on with come after the key.
        QTest::qWait(20);
        met << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(met, order);
    QCOMPARE(f.ui().txttglBC10->isReadOnly(), bc10 == QLatin1String("777"));
    f.ui().txtNmAngk->setFocus();
    QStringList back;
    for (int i = 0; i < backwards.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::qWait(20);
        back.prepend(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(back, backwards);
    f.press(EditingButton::Cancel);
}

namespace {
// Keys as a keyboard sends them to a busy screen: each to the field that
// holds the focus when it comes, none of the screen's own later work done in
// between; "|" is the moment the screen catches up, "\r" is Enter.
void typeAhead(const QString& keys)
{
    for (QChar c : keys) {
        if (c == u'|') {
            QCoreApplication::processEvents();
            continue;
        }
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at);
        if (c == u'\r')
            QTest::keyClick(at, Qt::Key_Return);
        else
            QTest::keyClick(at, c.toLatin1());
    }
}
}

// A clerk typing ahead of the screen: after the BC 1.0 date Enter goes on
// to the agent code (the installation's own agent passes it on to the ship
// name), and what is typed next lands there, whole, with no warning of a
// locked box; a box the focus came to keeps what was typed into it before
// its select-all on focus came round.
void TestManifestHeader::typeAheadLandsInItsBox_data()
{
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
    const QStringList own{"txt_bc10", "txttglBC10", "txtNmAngk", "txtNovoy"};
    QTest::newRow("own agent, date typed") << "AG1" << "\r555\r15032011\rkm a\rv1" << own
                                           << QStringList{"000555", "15/03/2011", "KM A", "V1"};
    QTest::newRow("own agent, date found") << "AG1" << "\r777\r\rkm a\rv1" << own
                                           << QStringList{"000777", "15/03/2011", "KM A", "V1"};
    QTest::newRow("own agent, screen catches up mid-word") << "AG1" << "\r555\r15032011\rkm|| a\rv|1" << own
                                                           << QStringList{"000555", "15/03/2011", "KM A", "V1"};
    // From the voyage on, each field after the one before it: the flag, the
    // day and the time of arrival, the berth (left empty) and the ports.
    const QStringList voyage{"txtNovoy", "txtVoyFlag", "txtTgTibaJalan", "txtJamTibaJalan", "txtPelasal", "txtPelakhir"};
    QTest::newRow("own agent, on to the ports") << "AG1" << "\r555\r15032011\rkm a\rv1\rid\r16032011\r1030\r\rsgsin\rsgsin"
                                                << voyage
                                                << QStringList{"V1", "ID", "16/03/2011", "10:30", "SGSIN", "SGSIN"};
    const QStringList all{"txt_bc10", "txttglBC10", "txtKodeAgen", "txtNamaPguna"};
    QTest::newRow("all agents, date typed") << "QAV" << "\r555\r15032011\rag1\r\r\rx" << all
                                            << QStringList{"000555", "15/03/2011", "AG1", "X"};
    QTest::newRow("all agents, screen catches up mid-word") << "QAV" << "\r555\r15032011\ra|g1\r\r\r|x" << all
                                                            << QStringList{"000555", "15/03/2011", "AG1", "X"};
}

void TestManifestHeader::typeAheadLandsInItsBox()
{
    QFETCH(QString, installation);
    QFETCH(QString, keys);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    InstallKeyboardRules();
    Fixture f(installation);
    f.home.exec(QStringLiteral("UPDATE tblSetting SET code = ?"), {installation});
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.press(EditingButton::New);
    f.ui().txtKdkpbc->setFocus();
    QCoreApplication::processEvents();
    f.script.clear();
    typeAhead(keys);
    QCoreApplication::processEvents();
    QStringList shown;
    for (const QString& name : boxes)
        shown << f.w->findChild<QLineEdit*>(name)->text();
    QCOMPARE(shown, texts);
    QCOMPARE(f.script.prompts(), QStringList());
    f.press(EditingButton::Cancel);
}

// The carrier's address, longer than its locked box, reads from its first
// letters, as stored and as the agent's row brings it for a new manifest.
void TestManifestHeader::longAddressShownFromItsStart()
{
    InstallKeyboardRules();
    Fixture f;
    const QString address = QStringLiteral("JL PELABUHAN RAYA NO. 10, JAKARTA UTARA 14310");
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET almtpguna = ?"), {address});
    f.home.exec(QStringLiteral("UPDATE tblShipping SET alamat = ?"), {address});
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.show(kCarA);
    QCoreApplication::processEvents();
    QCOMPARE(f.ui().txtAlmtPguna->text(), address);
    QCOMPARE(f.ui().txtAlmtPguna->cursorPosition(), 0);
    f.press(EditingButton::New);
    QCoreApplication::processEvents();
    QCOMPARE(f.ui().txtAlmtPguna->text(), address);
    QCOMPARE(f.ui().txtAlmtPguna->cursorPosition(), 0);
    f.press(EditingButton::Cancel);
}

// A BC 1.0 number chosen from its list is looked up as a typed one: the
// arrival row's date comes and is locked, even where no focus change
// follows the list (the window not the active one as it closes).
// The number as an arrival row of an older database may hold it, with
// blanks around it: the number chosen is the six digits.
void TestManifestHeader::pickedBc10NumberBringsItsDate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("as typed") << QStringLiteral("000777");
    QTest::newRow("blank after") << QStringLiteral("000777 ");
    QTest::newRow("blank before") << QStringLiteral(" 000777");
}

void TestManifestHeader::pickedBc10NumberBringsItsDate()
{
    QFETCH(QString, stored);
    Fixture f;
    // The arrival row's date as an older installation stored it: the day it
    // names comes, in the manifest's own form (the typed case below has it ISO).
    f.home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgbc = '20110315', nobc = ? WHERE nobc = '000777'"), {stored});
    f.show(kCarA);
    f.press(EditingButton::Edit);
    f.script.act([stored](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list && list->selectKey(stored));
        list->Keynya = list->currentText(0);
    });
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(f.ui().txt_bc10, &f1);
    QCOMPARE(f.ui().txt_bc10->text(), QStringLiteral("000777"));
    QCOMPARE(f.ui().txttglBC10->text(), QStringLiteral("15/03/2011"));
    QVERIFY(f.ui().txttglBC10->isReadOnly());
    f.press(EditingButton::Save);
    QCOMPARE(f.stored(kCarA, "nobc10").toString(), QStringLiteral("000777"));
    QCOMPARE(f.stored(kCarA, "tgbc10").toString(), QStringLiteral("15/03/2011"));
}

// The date an arrival row brings for the BC 1.0 number stays locked while
// the header is typed: the window coming back to the front (as it does when
// the BC 1.0 list closes, or from another window) unlocks the page again,
// but not that date. A number picked from the list (the program's own list
// window, Enter on its line) brings its date as a typed one does; Enter
// then goes on to the agent code, passed on to the ship name when locked.
void TestManifestHeader::bc10DateBroughtStaysLocked_data()
{
    QTest::addColumn<QString>("installation");
    QTest::addColumn<bool>("picked");
    QTest::newRow("picked, own agent") << "AG1" << true;
    QTest::newRow("picked, all agents") << "QAV" << true;
    QTest::newRow("typed, another window in front meanwhile") << "AG1" << false;
}

void TestManifestHeader::bc10DateBroughtStaysLocked()
{
    QFETCH(QString, installation);
    QFETCH(bool, picked);
    InstallKeyboardRules();
    Fixture f(installation);
    f.home.exec(QStringLiteral("UPDATE tblSetting SET code = ?"), {installation});
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.press(EditingButton::New);
    QLineEdit* number = f.ui().txt_bc10;
    QLineEdit* date = f.ui().txttglBC10;
    number->setFocus();
    QTest::qWait(1);
    if (picked) {
        // The list window itself, as the clerk sees it.
        int scripts = 0;
        while (DialogSeam::scripted()) {
            DialogSeam::endScript();
            ++scripts;
        }
        const auto rescript = qScopeGuard([&scripts] {
            while (scripts-- > 0)
                DialogSeam::beginScript();
        });
        bool listed = false;
        QTimer::singleShot(100, [&listed] {
            auto* list = qobject_cast<frmListView*>(QApplication::activeModalWidget());
            listed = list != nullptr;
            if (list)
                QTest::keyClick(list->lsvData(), Qt::Key_Return);
            else if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
        });
        QTest::keyClick(number, Qt::Key_F1);
        QVERIFY(listed);
    } else {
        QTest::keyClicks(number, QStringLiteral("777"));
        QTest::keyClick(number, Qt::Key_Return);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    QTRY_COMPARE(QApplication::focusWidget(), date);
    QCOMPARE(number->text(), QStringLiteral("000777"));
    QCOMPARE(date->text(), QStringLiteral("15/03/2011"));
    QVERIFY(date->isReadOnly());
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), installation == QLatin1String("QAV") ? f.ui().txtKodeAgen : f.ui().txtNmAngk);
    QCOMPARE(date->text(), QStringLiteral("15/03/2011"));
    f.press(EditingButton::Cancel);
    QVERIFY(date->isReadOnly());
    f.press(EditingButton::Edit);
    QVERIFY(!date->isReadOnly());
    f.press(EditingButton::Cancel);
}

// Two arrivals carry one BC 1.0 number; the list shows both (the newer
// first). The older one chosen by keyboard (Down, Enter) brings its own
// date, kept when the box is left; a new header names that arrival, or,
// when another copy of the program deleted its RKSP before "Simpan", none
// (never the other arrival, of another date).
// The header's list boxes whose table may hold two rows of one key: the
// second of two rows alike in the box's key, chosen by keyboard, is the row
// the header stores, after the box is left (twice) and the header saved.
// Each case adds the row alike to the fixture's own; stored columns are
// compared with the texts of the chosen line's list columns.
void TestManifestHeader::choiceOfTwoAlikeKeptPastTheBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<int>>("listColumns");
    QTest::newRow("BC 1.0 number, two arrivals")
        << QStringLiteral("txt_bc10")
        << QStringList{QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('040300ABC12320110101000124', '781')"),
                       QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                                      "('040300ABC12320110101000124', '1', '000777', '2011-01-02')")}
        << QStringList{QStringLiteral("nobc10"), QStringLiteral("tgbc10")} << QList<int>{0, 1};
    // Three ships of one name: the line chosen is the middle row stored,
    // neither the first nor the last a lookup by the name could end on.
    QTest::newRow("ship name, three registers")
        << QStringLiteral("txtNmAngk")
        << QStringList{QStringLiteral("INSERT INTO tblCountry (kdCountry, nmCountry) VALUES ('QQ', 'TESTLAND'), ('QR', 'OTHERLAND')"),
                       QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES "
                                      "('AG1', 'R0009', 'KM KEMBAR', 'QQ'), ('AG1', 'R0010', 'KM KEMBAR', 'QR'), "
                                      "('AG1', 'R0011', 'KM KEMBAR', 'ID')")}
        << QStringList{QStringLiteral("nmangk"), QStringLiteral("voyflag"), QStringLiteral("regkapal")}
        << QList<int>{0, 2, 3};
}

void TestManifestHeader::choiceOfTwoAlikeKeptPastTheBox()
{
    QFETCH(QString, box);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, listColumns);
    InstallKeyboardRules();
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0"));
    for (const QString& sql : rows)
        f.home.exec(sql);
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.show(kCarA);
    f.press(EditingButton::Edit);
    QStringList first, second;
    f.script.act([&](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list);
        list->show();
        QTreeView* lines = list->lsvData();
        QVERIFY(lines->model()->rowCount() >= 2);
        for (int c : listColumns) {
            first << lines->model()->index(0, c).data().toString().trimmed();
            second << lines->model()->index(1, c).data().toString().trimmed();
        }
        lines->setFocus();
        QTest::keyClick(lines, Qt::Key_Down);
        QTest::keyClick(lines, Qt::Key_Return);
    });
    auto* edit = f.w->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_F1);
    QTRY_VERIFY(QApplication::focusWidget() != edit);
    // The two lines share the key and differ in what the row brings.
    QCOMPARE(first.value(0), second.value(0));
    QVERIFY(first != second);
    if (box == QLatin1String("txtNmAngk"))
        QCOMPARE(second.last(), QStringLiteral("R0010"));
    // Back into the box and out again, as a clerk passing it by Tab.
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    f.leave(edit);
    f.press(EditingButton::Save);
    QStringList kept;
    for (const QString& column : stored)
        kept << f.stored(kCarA, column.toLatin1().constData()).toString().trimmed();
    QCOMPARE(kept, second);
}

void TestManifestHeader::bc10ChosenOfTwoAlikeKeepsItsArrival_data()
{
    QTest::addColumn<bool>("anew");
    QTest::addColumn<bool>("deletedMeanwhile");
    QTest::newRow("header changed") << false << false;
    QTest::newRow("new header") << true << false;
    QTest::newRow("new header, its RKSP deleted meanwhile") << true << true;
}

void TestManifestHeader::bc10ChosenOfTwoAlikeKeepsItsArrival()
{
    QFETCH(bool, anew);
    QFETCH(bool, deletedMeanwhile);
    InstallKeyboardRules();
    const QString otherRksp = QStringLiteral("040300ABC12320110101000124");
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0"));
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES (?, '781')"), {otherRksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '1', '000777', '2011-01-02')"),
                {otherRksp});
    WriteSetting(8, QStringLiteral("000041"));
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    if (anew) {
        f.press(EditingButton::New);
        typeInto(f.ui().txtKdkpbc, QStringLiteral("040300"));
        QTest::keyClicks(f.ui().txtNmAngk, QStringLiteral("km baru"));
        typeInto(f.ui().txtTgTibaJalan, QStringLiteral("16032011"));
        typeInto(f.ui().txtJamTibaJalan, QStringLiteral("0830"));
    } else {
        f.show(kCarA);
        f.press(EditingButton::Edit);
    }
    QString shownDates;
    f.script.act([&shownDates](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list);
        list->show();
        QTreeView* rows = list->lsvData();
        QCOMPARE(rows->model()->rowCount(), 2);
        shownDates = rows->model()->index(0, 1).data().toString() + u' ' + rows->model()->index(1, 1).data().toString();
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Return);
    });
    QLineEdit* number = f.ui().txt_bc10;
    number->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), number);
    QTest::keyClick(number, Qt::Key_F1);
    QCOMPARE(shownDates, QStringLiteral("15/03/2011 02/01/2011"));
    QCOMPARE(number->text(), QStringLiteral("000777"));
    QTRY_VERIFY(QApplication::focusWidget() != number);
    QCOMPARE(f.ui().txttglBC10->text(), QStringLiteral("02/01/2011"));
    if (deletedMeanwhile) {
        OtherCopyProcess copy(f.home);
        QCOMPARE(copy.run({QStringLiteral("rksp-delete"), otherRksp}), 0);
    }
    f.press(EditingButton::Save);
    const QString car = anew ? QStringLiteral("040300ABC123") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + "000042"
                             : kCarA;
    QCOMPARE(f.stored(car, "nobc10").toString(), QStringLiteral("000777"));
    QCOMPARE(f.stored(car, "tgbc10").toString(), QStringLiteral("02/01/2011"));
    if (anew)
        QCOMPARE(f.stored(car, "carrksp").toString(), deletedMeanwhile ? QString() : otherRksp);
}

// A BC 1.0 number found in two arrival rows takes the date of the newer
// one, by the day each names: the fixture's row holds 2011-03-15 (ISO), the
// other a date as an older installation or a download stored it.
void TestManifestHeader::bc10DateIsTheNewestArrivalsDay_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("shown");
    QTest::newRow("older, yyyymmdd") << QStringLiteral("20110101") << QStringLiteral("15/03/2011");
    QTest::newRow("newer, yyyymmdd") << QStringLiteral("20110401") << QStringLiteral("01/04/2011");
    QTest::newRow("newer, day first") << QStringLiteral("01/02/2012") << QStringLiteral("01/02/2012");
    QTest::newRow("no day named") << QStringLiteral("X") << QStringLiteral("15/03/2011");
}

void TestManifestHeader::bc10DateIsTheNewestArrivalsDay()
{
    QFETCH(QString, other);
    QFETCH(QString, shown);
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                               "('040300ABC12320110314000123', '2', '000777', ?)"),
                {other});
    f.show(kCarA);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txt_bc10, QStringLiteral("777"));
    f.leave(f.ui().txt_bc10);
    QCOMPARE(f.ui().txttglBC10->text(), shown);
    f.press(EditingButton::Save);
    QCOMPARE(f.stored(kCarA, "nobc10").toString(), QStringLiteral("000777"));
    QCOMPARE(f.stored(kCarA, "tgbc10").toString(), shown);
}

// A BC 1.0 number carried by two RKSPs: a new header names one arrival by
// its RKSP car and its BC 1.0 date, the arrival with the newest day (of two
// alike, the first stored), whatever form each date is stored in. The
// fixture's RKSP was stored first, its date 2011-03-15.
void TestManifestHeader::newHeaderNamesTheArrivalOfItsBc10Date_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("otherNamed");
    QTest::addColumn<QString>("tgbc10");
    QTest::newRow("newer, ISO") << QStringLiteral("2011-04-01") << true << QStringLiteral("01/04/2011");
    QTest::newRow("newer, yyyymmdd") << QStringLiteral("20110401") << true << QStringLiteral("01/04/2011");
    QTest::newRow("newer, day first") << QStringLiteral("01/04/2011") << true << QStringLiteral("01/04/2011");
    QTest::newRow("older, yyyymmdd") << QStringLiteral("20110101") << false << QStringLiteral("15/03/2011");
    QTest::newRow("same day, yyyymmdd") << QStringLiteral("20110315") << false << QStringLiteral("15/03/2011");
    QTest::newRow("no day named") << QStringLiteral("X") << false << QStringLiteral("15/03/2011");
}

void TestManifestHeader::newHeaderNamesTheArrivalOfItsBc10Date()
{
    QFETCH(QString, other);
    QFETCH(bool, otherNamed);
    QFETCH(QString, tgbc10);
    const QString rksp = QStringLiteral("040300ABC12320110314000123"), otherRksp = QStringLiteral("040300ABC12320110320000124");
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0"));
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES (?, '781')"), {otherRksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '1', '000777', ?)"),
                {otherRksp, other});
    WriteSetting(8, QStringLiteral("000041"));
    f.press(EditingButton::New);
    typeInto(f.ui().txtKdkpbc, QStringLiteral("040300"));
    QTest::keyClicks(f.ui().txtNmAngk, QStringLiteral("km baru"));
    typeInto(f.ui().txt_bc10, QStringLiteral("777"));
    f.leave(f.ui().txt_bc10);
    QCOMPARE(f.ui().txttglBC10->text(), tgbc10);
    typeInto(f.ui().txtTgTibaJalan, QStringLiteral("16032011"));
    typeInto(f.ui().txtJamTibaJalan, QStringLiteral("0830"));
    f.press(EditingButton::Save);

    const QString car = QStringLiteral("040300ABC123") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + "000042";
    QCOMPARE(f.stored(car, "nobc10").toString(), QStringLiteral("000777"));
    QCOMPARE(f.stored(car, "tgbc10").toString(), tgbc10);
    QCOMPARE(f.stored(car, "carrksp").toString(), otherNamed ? otherRksp : rksp);
}

// The toolbar's "Simpan" takes no focus, nor does a button pressed by its
// key: the BC 1.0 number typed in the box holding the focus is left first,
// zero-filled with its arrival row's date brought, as Tab would leave it.
void TestManifestHeader::commandsWithoutFocusLeaveTheTypedBox()
{
    InstallKeyboardRules();
    Fixture f;
    f.show(kCarA);
    f.w->show();
    QApplication::setActiveWindow(f.w);
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.press(EditingButton::Edit);
    QLineEdit* number = f.ui().txt_bc10;
    number->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), number);
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("777"));
    f.press(EditingButton::Save);
    QCOMPARE(f.stored(kCarA, "nobc10").toString(), QStringLiteral("000777"));
    QCOMPARE(f.stored(kCarA, "tgbc10").toString(), QStringLiteral("15/03/2011"));
}

void TestManifestHeader::pickedCodesKeptWhole()
{
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K123', 'KADE PENDEK'), "
                               "('K1234', 'KADE PANJANG')"));
    f.home.exec(QStringLiteral("INSERT INTO tblCountry (kdCountry, nmCountry) VALUES ('IDX', 'NEGERI PANJANG')"));
    f.home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('IDTPP1', 'PELABUHAN PANJANG')"));
    f.show(kCarA);
    f.press(EditingButton::Edit);
    const struct { QLineEdit* box; QLabel* label; const char* key; const char* name; } picks[] = {
        {f.ui().txtKade, f.ui().lblKade, "K1234", "KADE PANJANG"},
        {f.ui().txtVoyFlag, f.ui().lblVoyFlag, "IDX", "NEGERI PANJANG"},
        {f.ui().txtPelbkr, f.ui().lblPelBkr, "IDTPP1", "PELABUHAN PANJANG"},
    };
    for (const auto& p : picks) {
        const QString key = QLatin1String(p.key);
        f.script.act([key](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QVERIFY(list && list->selectKey(key));
            list->Keynya = list->currentText(0);
        });
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(p.box, &f1);
        QCOMPARE(p.box->text(), key);
        f.leave(p.box);
        QCOMPARE(p.box->text(), key);
        QCOMPARE(p.label->text(), QLatin1String(p.name));
    }
    f.press(EditingButton::Save);
    QCOMPARE(f.stored(kCarA, "kade").toString(), QStringLiteral("K1234"));
    QCOMPARE(f.stored(kCarA, "pelbkr").toString(), QStringLiteral("IDTPP1"));
    // A stored code shows whole.
    f.show(kCarB);
    f.show(kCarA);
    QCOMPARE(f.ui().txtKade->text(), QStringLiteral("K1234"));
}

// The ship chosen in the F1 list of the ship box brings its flag, the
// flag's name and its register number, and the register is saved.
void TestManifestHeader::shipPickFillsFlagAndRegister()
{
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblCountry (kdCountry, nmCountry) VALUES ('QQ', 'TESTLAND')"));
    f.home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES "
                               "('AG1', 'R0009', 'KM PILIHAN', 'QQ'), ('AG2', 'R0010', 'KM LAIN', 'QQ')"));
    f.show(kCarA);
    f.press(EditingButton::Edit);
    int listed = 0;
    f.script.act([&listed](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list);
        listed = list->rowCount();
        QVERIFY(list->selectKey(QStringLiteral("KM PILIHAN")));
        list->Keynya = list->currentText(0);
    });
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(f.ui().txtNmAngk, &f1);
    QCOMPARE(listed, 1);  // the agent's ships only
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM PILIHAN"));
    QCOMPARE(f.ui().txtVoyFlag->text(), QStringLiteral("QQ"));
    QCOMPARE(f.w->widgets().lblVoyFlag->text(), QStringLiteral("TESTLAND"));
    QCOMPARE(f.w->shipRegisterNumber(), QStringLiteral("R0009"));
    f.press(EditingButton::Save);
    QCOMPARE(f.stored(kCarA, "regkapal").toString(), QStringLiteral("R0009"));
    QCOMPARE(f.stored(kCarA, "voyflag").toString(), QStringLiteral("QQ"));
}

void TestManifestHeader::agentCodeChange()
{
    Fixture f;
    f.show(kCarA);
    // A typed agent code fills nothing on a header on show.
    WriteSetting(0, QStringLiteral("QAV"));
    f.ui().txtKodeAgen->setReadOnly(false);
    typeInto(f.ui().txtKodeAgen, QStringLiteral("AG"));
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM CONTOH"));

    // While changing (all-agents installation: the box takes typing): the
    // agent's identity comes and the chosen ship goes.
    f.press(EditingButton::Edit);
    QVERIFY(!f.ui().txtKodeAgen->isReadOnly());
    typeInto(f.ui().txtVoyFlag, QStringLiteral("ID"));
    f.ui().txtKodeAgen->selectAll();
    QTest::keyClicks(f.ui().txtKodeAgen, QStringLiteral("ag1"));
    QCOMPARE(f.ui().txtKodeAgen->text(), QStringLiteral("AG1"));
    QCOMPARE(f.ui().txtNamaPguna->text(), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(f.ui().txtNpwpPguna->text(), QStringLiteral("012345678901234"));
    QCOMPARE(f.w->widgets().cboIdPguna->currentText(), QStringLiteral("0-NPWP (15 digit)"));
    QCOMPARE(f.ui().txtNmAngk->text(), QString());
    QCOMPARE(f.ui().txtVoyFlag->text(), QString());
    QVERIFY(f.w->shipRegisterNumber().isEmpty());
}

void TestManifestHeader::partyList()
{
    Fixture f;
    const QString longName = QStringLiteral("PT NAMA PENGIRIM YANG PANJANG SEKALI ABCDEFG");  // 45
    f.home.exec(QStringLiteral("INSERT INTO tblParties (KodeParties, NamaParties, AlmtParties) VALUES "
                               "('1', ?, 'JL PANJANG 1'), ('2', 'PENERIMA', 'JL DUA'), ('1', 'PT PENDEK', 'JL PENDEK 2')"),
                {longName});
    f.show(kCarA);
    f.w->ToDetil(QStringLiteral("01I - D"), QString());
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // A locked pos opens no list.
    QCoreApplication::sendEvent(f.ui().txtNmShipper, &f1);
    QCOMPARE(f.script.count(), 0);

    f.w->IsLock(false);
    QStringList listed;
    auto choose = [&listed](int row) {
        return [&listed, row](QObject* window) {
            auto* list = qobject_cast<frmList*>(window);
            listed.clear();
            for (int i = 0; i < list->lstData()->count(); ++i)
                listed << list->lstData()->item(i)->text();
            list->lstData()->setCurrentRow(row);
            list->cmdOK()->click();
        };
    };
    f.script.act(choose(0));
    QCoreApplication::sendEvent(f.ui().txtNmShipper, &f1);
    QCOMPARE(listed.size(), 2);  // kind "1" only
    QCOMPARE(f.ui().txtNmShipper->toPlainText(), longName.left(40));
    QCOMPARE(f.ui().txtAlShipper->toPlainText(), QStringLiteral("JL PANJANG 1"));
    f.script.act(choose(1));
    QCoreApplication::sendEvent(f.ui().txtNmShipper, &f1);
    QCOMPARE(f.ui().txtNmShipper->toPlainText(), QStringLiteral("PT PENDEK") + QString(31, u' '));
    QCOMPARE(f.ui().txtAlShipper->toPlainText(), QStringLiteral("JL PENDEK 2"));
    // Closed without a choice: both boxes stay.
    f.script.act([](QObject*) {});
    QCoreApplication::sendEvent(f.ui().txtNmShipper, &f1);
    QCOMPARE(f.ui().txtAlShipper->toPlainText(), QStringLiteral("JL PENDEK 2"));
}

void TestManifestHeader::partialShipmentChecks()
{
    Fixture f;
    f.show(kCarA);
    f.w->ToDetil(QStringLiteral("01I - D"), QString());
    f.w->IsLock(false);
    f.w->widgets().chkExcept->setChecked(true);
    typeInto(f.ui().txtPartialTot, QStringLiteral("10"));
    f.ui().txtPartialG->clear();
    QTest::keyClicks(f.ui().txtPartialG, QStringLiteral("1"));
    QCOMPARE(f.script.count(), 0);
    QTest::keyClicks(f.ui().txtPartialG, QStringLiteral("2"));
    QCOMPARE(f.script.last().prompt, QStringLiteral("Jumlah Partial Good melebihi jumlah Kemas Pos"));
    QCOMPARE(f.script.last().title, QStringLiteral("Zezaz Kavrindolo 4.0 - Beta Version"));
    QCOMPARE(f.ui().txtPartialG->text(), QString());
    QTest::keyClicks(f.ui().txtPartialG, QStringLiteral("10"));
    QCOMPARE(f.ui().txtPartialG->text(), QStringLiteral("10"));
    // Digits only.
    QTest::keyClicks(f.ui().txtPartialTot, QStringLiteral("x"));
    QCOMPARE(f.ui().txtPartialTot->text(), QStringLiteral("10"));

    // The total lowered below what is carried: emptied on leaving.
    typeInto(f.ui().txtPartialTot, QStringLiteral("9"));
    f.leave(f.ui().txtPartialTot);
    QCOMPARE(f.script.last().prompt, QStringLiteral("Jumlah Kemasan Total Lebih Kecil Dari Jumlah Kemasan Loaded"));
    QCOMPARE(f.ui().txtPartialTot->text(), QString());

    // Containers: 4 of 3 refused, 3 pass; counts beyond small numbers.
    typeInto(f.ui().txtPartialCTot, QStringLiteral("3"));
    QTest::keyClicks(f.ui().txtPartialC, QStringLiteral("4"));
    QCOMPARE(f.script.last().prompt, QStringLiteral("Jumlah Container Partial lebih besar dari Jumlah Container POS"));
    QCOMPARE(f.ui().txtPartialC->text(), QString());
    QTest::keyClicks(f.ui().txtPartialC, QStringLiteral("3"));
    QCOMPARE(f.ui().txtPartialC->text(), QStringLiteral("3"));
    typeInto(f.ui().txtPartialTot, QStringLiteral("40000"));
    f.ui().txtPartialG->clear();
    const int shown = f.script.count();
    QTest::keyClicks(f.ui().txtPartialG, QStringLiteral("39999"));
    QCOMPARE(f.script.count(), shown);
}

void TestManifestHeader::posBoxRules()
{
    Fixture f;
    f.show(kCarA);
    f.w->ToDetil(QStringLiteral("01I - D"), QString());
    f.w->IsLock(false);
    // The B/L number: 20 characters without code 006, upper case.
    f.ui().txtNoBL->clear();
    QTest::keyClicks(f.ui().txtNoBL, QStringLiteral("bl-1234567890123456789012"));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL-12345678901234567"));
    f.ui().txt_moher_vsl->clear();
    QTest::keyClicks(f.ui().txt_moher_vsl, QString(30, u'm'));
    QCOMPARE(f.ui().txt_moher_vsl->text(), QString(20, u'M'));
    // Gross weight: four decimals and the thousands separator on leaving.
    typeInto(f.ui().txtBruto, QStringLiteral("1250"));
    f.leave(f.ui().txtBruto);
    QCOMPARE(f.ui().txtBruto->text(), QStringLiteral("1,250.0000"));
    f.ui().txtBruto->clear();
    f.leave(f.ui().txtBruto);
    QCOMPARE(f.ui().txtBruto->text(), QStringLiteral("0.0000"));
    // The B/L date: eight digits shown dd/mm/yyyy; a day not in the calendar stays.
    typeInto(f.ui().txt_tgBl, QStringLiteral("15032011"));
    f.leave(f.ui().txt_tgBl);
    QCOMPARE(f.ui().txt_tgBl->text(), QStringLiteral("15/03/2011"));
    typeInto(f.ui().txt_tgBl, QStringLiteral("30022011"));
    f.leave(f.ui().txt_tgBl);
    QCOMPARE(f.script.last().prompt, QStringLiteral("Tanggal tidak ada dalam kalender "));
    QCOMPARE(f.ui().txt_tgBl->text(), QStringLiteral("30022011"));
    // A package code without a row is erased; one with a row shows its name.
    typeInto(f.ui().txtJnKemas, QStringLiteral("ba"));
    f.leave(f.ui().txtJnKemas);
    QCOMPARE(f.w->widgets().lblJnKemas->text(), QStringLiteral("BARREL"));
    typeInto(f.ui().txtJnKemas, QStringLiteral("zz"));
    f.leave(f.ui().txtJnKemas);
    QCOMPARE(f.ui().txtJnKemas->text(), QString());
}

// An uploaded header's ship name (40), carrier name (50) and address (70)
// are longer than the boxes take by typing: shown whole, and a change of the
// voyage alone writes them back as they stood.
// Values a clerk cannot type, as another installation or an older database
// brings them: codes missing from their tables, small letters, a character
// the files refuse, no BC 1.0 number. Shown, passed by Tab while browsing
// and while changing, and saved: every column stays as stored, but for what
// the header check after the save writes.
void TestManifestHeader::untypedHeaderValuesKeptThroughTabAndSave()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET kdkpbc = '999999', voyflag = 'zz', kade = 'QQ99', "
                               "pelmuat = 'XXAAA', pelbkr = 'yybbb', pelnext = 'ZZZZZ', pelakhir = 'ZZYYY', "
                               "novoy = ?, namapguna = 'pt kecil', nobc10 = NULL, tgbc10 = NULL WHERE car = ?"),
                {QStringLiteral("V\u00c901"), kCarA});
    const QVariantMap before = storedRow(QStringLiteral("tblInManHeader"), kCarA);
    f.show(kCarA);
    QCOMPARE(f.ui().txtKdkpbc->text(), QStringLiteral("999999"));
    QCOMPARE(f.ui().txtVoyFlag->text(), QStringLiteral("zz"));
    QCOMPARE(f.ui().txtKade->text(), QStringLiteral("QQ99"));
    QCOMPARE(f.ui().txtPelasal->text(), QStringLiteral("XXAAA"));
    tabThrough(f.ui().picManifest_0);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    tabThrough(f.ui().picManifest_0);
    for (QLineEdit* box : {f.ui().txtKdkpbc, f.ui().txtVoyFlag, f.ui().txtKade, f.ui().txtPelasal, f.ui().txtPelbkr,
                           f.ui().txt_bc10})
        QCOMPARE(box->text(), before.value(box == f.ui().txtKdkpbc ? QStringLiteral("kdkpbc")
                                           : box == f.ui().txtVoyFlag ? QStringLiteral("voyflag")
                                           : box == f.ui().txtKade    ? QStringLiteral("kade")
                                           : box == f.ui().txtPelasal ? QStringLiteral("pelmuat")
                                           : box == f.ui().txtPelbkr  ? QStringLiteral("pelbkr")
                                                                      : QStringLiteral("nobc10"))
                                      .toString());
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QVariantMap after = storedRow(QStringLiteral("tblInManHeader"), kCarA);
    // Without a BC 1.0 number the check leaves the header EDIT.
    QCOMPARE(after.value(QStringLiteral("status")).toString(), QStringLiteral("00"));
    for (const char* checked : {"status", "lengkap", "nihil"}) {
        after.remove(QLatin1String(checked));
        after.insert(QLatin1String(checked), before.value(QLatin1String(checked)));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(it.value() == after.value(it.key()) && it.value().isNull() == after.value(it.key()).isNull(),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral(" -> ")
                            + after.value(it.key()).toString()));
}

void TestManifestHeader::storedHeaderValuesKeptWhole()
{
    Fixture f;
    const QString ship = QStringLiteral("KM KAPAL DENGAN NAMA EMPAT PULUH HURUF X");
    const QString carrier = QStringLiteral("PT PENGANGKUT DENGAN NAMA LIMA PULUH HURUF PANJANG");
    const QString address = QStringLiteral("JL PELABUHAN RAYA NOMOR SATU BLOK A KAVLING DUA PULUH TANJUNG PRIOK JKT");
    QCOMPARE(ship.size(), 40);
    QCOMPARE(carrier.size(), 50);
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = ?, namapguna = ?, almtpguna = ? WHERE car = ?"),
                {ship, carrier, address, kCarA});
    f.show(kCarA);
    QCOMPARE(f.ui().txtNmAngk->text(), ship);
    QCOMPARE(f.ui().txtNamaPguna->text(), carrier);
    QCOMPARE(f.ui().txtAlmtPguna->text(), address);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNovoy, QStringLiteral("V99"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.stored(kCarA, "nmangk").toString(), ship);
    QCOMPARE(f.stored(kCarA, "namapguna").toString(), carrier);
    QCOMPARE(f.stored(kCarA, "almtpguna").toString(), address);
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("V99"));

    // Small letters stored are shown and saved as stored; typing upper-cases.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = 'km kecil', novoy = 'v12a' WHERE car = ?"), {kCarA});
    f.show(kCarA);
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("km kecil"));
    QCOMPARE(f.ui().txtNovoy->text(), QStringLiteral("v12a"));
    f.press(EditingButton::Edit);
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.stored(kCarA, "nmangk").toString(), QStringLiteral("km kecil"));
    QCOMPARE(f.stored(kCarA, "novoy").toString(), QStringLiteral("v12a"));
    f.press(EditingButton::Edit);
    f.ui().txtNovoy->end(false);
    QTest::keyClicks(f.ui().txtNovoy, QStringLiteral("b"));
    QCOMPARE(f.ui().txtNovoy->text(), QStringLiteral("V12AB"));
}


QTEST_MAIN(TestManifestHeader)
void TestManifestHeader::headerValueNotShownIsLogged()
{
    Fixture f;
    // The kinds of identity cannot be read: the user's kind is not shown,
    // every other value is, and the error log says which value of which
    // manifest was not shown, and why.
    f.home.exec(QStringLiteral("ALTER TABLE tblTabel RENAME TO tblTabelGone"));
    f.show(kCarA);
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM CONTOH"));
    QCOMPARE(f.ui().txtNamaPguna->text(), QStringLiteral("PT AGEN SATU"));
    QFile log(ErrorLogFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QVERIFY2(logged.contains(QStringLiteral("frmManifest header idpguna of ") + kCarA), qPrintable(logged));
    QVERIFY(logged.contains(QStringLiteral("tblTabel")));
    QCOMPARE(f.script.count(), 0);
}

#include "test_manifest_header.moc"
