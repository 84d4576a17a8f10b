// The road a user takes with the arrival documents, from a fresh program
// folder to a printed BC 1.0, through the real windows: the identity and
// login windows, the main window's menus, the reference windows, the RKSP
// and JKSP entry windows, the generation, communication, cancel and BC 1.0
// windows, with the stand-in translator answering for the customs office.
// Every modal question goes through the dialog seam.
#include "guitest.h"
#include "roadsupport.h"
#include "arrival/exchange/frmdokunq.h"
#include "arrival/exchange/frmgenjksp.h"
#include "arrival/exchange/ui_frmgenjksp.h"
#include "arrival/exchange/frmgenrksp.h"
#include "arrival/exchange/ui_frmgenrksp.h"
#include "arrival/exchange/ui_frmdokunq.h"
#include "arrival/print/frmbc10.h"
#include "arrival/print/ui_frmbc10.h"
#include "edi/comm/frmlogkom.h"
#include "edi/comm/ui_frmlogkom.h"
#include "edi/comm/frmkom.h"
#include "edi/comm/ui_frmkom.h"
#include "reference/places/frmkade.h"
#include "reference/places/ui_frmkade.h"
#include "reference/companies/frmpartner.h"
#include "reference/companies/ui_frmpartner.h"
#include "reference/companies/frmshipping.h"
#include "reference/companies/ui_frmshipping.h"
#include "reference/vessels/frmkapal.h"
#include "reference/vessels/ui_frmkapal.h"
#include "testhome.h"

#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "app/start/frmlogin.h"
#include "app/start/ui_frmlogin.h"
#include "app/start/frmregistrasi.h"
#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "app/start/programend.h"
#include "shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/ui_frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "arrival/jksp/ui_frmjksp.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "reports/reportpreview.h"
#include "reports/ui_reportpreview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using GuiTest::child;

namespace {
using namespace RoadSupport;
// These four values run through the whole road. The office and registration are typed into the
// identity window and come back in each document key, the office is also the EDI partner's, and
// the note is written into the translator's settings and looked for again in the stored reply.
const QString kOffice = QStringLiteral("040300");
const QString kRegistration = QStringLiteral("000123");
const QString kPartner = QStringLiteral("KPPBC TPK");
const QString kRejectNote = QStringLiteral("NAMA KAPAL TIDAK SESUAI");

// Raised by the handler that initTestCase installs. The road ends by requiring it to be still 0,
// so a program end asked for at any step fails the test there.
int g_programEnds = 0;

// Builds the key under which a document is stored: office, registration, today's date and the
// six-digit document number. Number 000001 on 5 March 2024 gives 040300 000123 20240305 000001
// without the spaces. The date is read at each call, so the keys match the stored ones only while
// the run stays within one day.
QString carOf(const QString& noaju) { return kOffice + kRegistration + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + noaju; }

}

// The whole road is one test slot because each stage works on what the earlier ones stored: the
// RKSP needs the ship and the berth, generation needs a READY document, and the reply needs a
// queued one. The helpers take the one DialogScript by reference, so questions and answers from
// all the windows pass through the same record.
class TestArrivalRoad : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void arrivalRoad();

private:
    // Reads one column of a document's header row by its key, straight from the database, so a
    // check does not depend on what a window displays.
    QString header(const char* column, const QString& car);
    QString detail(const char* column, const QString& car);
    // Returns void because QVERIFY and QCOMPARE leave a function with a plain return. They leave
    // only the helper, so a caller that must not go on after a failure asks
    // QTest::currentTestFailed().
    void enterRksp(mdiMain* main, DialogScript& script, const QString& expectedNoaju);
    // The command is the menu action and the window the object name to expect, which lets one
    // helper serve both document kinds. It needs a document whose stored status is READY.
    void generate(mdiMain* main, DialogScript& script, const char* command, const char* window, const QString& car);

    // Borrowed, not owned: it points at the TestHome that is a local of arrivalRoad, and header()
    // and detail() work only while it is set.
    TestHome* m_home = nullptr;
};

void TestArrivalRoad::initTestCase()
{
    // With this handler in place a program end is counted, and the test process lives on to report
    // it.
    ProgramEnd::setHandler([](int) { ++g_programEnds; });
    AppWiring::install();
    // The translator's clock is today's, so the dates it writes are the ones the windows show.
    qputenv("TRENVIK_NOW", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
}

void TestArrivalRoad::cleanupTestCase()
{
    // An empty handler takes the counting one out again once the slot has run.
    ProgramEnd::setHandler({});
}

QString TestArrivalRoad::header(const char* column, const QString& car)
{
    // A column name cannot be a bound value in SQL, so it is put into the text and must be a
    // literal from this test; the key is bound. The ifnull makes a NULL column read as an empty
    // string, so a check for "empty" does not tell the two apart.
    return m_home
        ->scalar(QStringLiteral("SELECT ifnull(%1, '') FROM tblHeaderPKK WHERE car = ?").arg(QString::fromLatin1(column)),
                 {car})
        .toString();
}

QString TestArrivalRoad::detail(const char* column, const QString& car)
{
    // Works as header() does, on the arrival row. The key alone picks the row, which is enough
    // here because each document on this road is given a single arrival.
    return m_home
        ->scalar(QStringLiteral("SELECT ifnull(%1, '') FROM tblDetilPKK WHERE car = ?").arg(QString::fromLatin1(column)),
                 {car})
        .toString();
}

// A new RKSP of the user's agent, filled from the ship master and stored: READY.
void TestArrivalRoad::enterRksp(mdiMain* main, DialogScript& script, const QString& expectedNoaju)
{
    // The cast gives null when the window is of another class, so the check below covers both a
    // window that did not open and a wrong one.
    auto* w = qobject_cast<frmRKSP*>(openFromMenu(main, "mnurksp", "frmRKSP"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Rencana Kedatangan Sarana Kavrindolo (RKSP)"));
    clickNav(w, AddButton);  // Tambah
    // The number is offered by the program, not typed. The caller passes the one it expects, which
    // depends on how many arrival numbers were taken before.
    QCOMPARE(w->widgets().txtNoaju->text(), expectedNoaju);
    QCOMPARE(w->widgets().txtStatus->text(), QStringLiteral("EDIT"));
    QCOMPARE(w->widgets().txtKode->text(), QStringLiteral("AG1"));
    // The main window's bars wait while the document is being entered.
    QVERIFY(!main->findChild<QMenu*>(QStringLiteral("mnuAplikasi"))->menuAction()->isEnabled());
    type(w->widgets().txtKdkpbc, kOffice);
    QComboBox* ship = w->widgets().cboNmkapal;
    const int at = ship->findText(QStringLiteral("[ R001 ] KM SAMUDRA"));
    // findText gives -1 when there is no match. The message then reports how many ships were
    // offered, which tells an empty list from a differently written entry.
    QVERIFY2(at >= 0, qPrintable(QStringLiteral("ships offered: %1").arg(ship->count())));
    ship->setCurrentIndex(at);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user. It is emitted by hand so that the window fills in the ship's data as it would
    // after a real choice.
    Q_EMIT ship->activated(at);
    QCOMPARE(w->widgets().txtRegkapal->text(), QStringLiteral("R001"));
    QCOMPARE(w->widgets().txtGrt->text(), QStringLiteral("1500.00"));
    // The ship master holds drafts of 8 and 9, so typing 7 and 8 gives this voyage values of its
    // own.
    type(w->widgets().txtHaluan, QStringLiteral("7"));
    type(w->widgets().txtBuritan, QStringLiteral("8"));
    type(w->widgets().txtKade, QStringLiteral("K01"));
    // The name comes from the berth stored in stage 2. Without that row the code K01 would have no
    // name to show.
    QCOMPARE(w->widgets().lblKade->text(), QStringLiteral("DERMAGA SATU"));
    type(w->widgets().txtNovoy, QStringLiteral("V001"));
    type(w->widgets().txtPelasal, QStringLiteral("SGSIN"));
    type(w->widgets().txtPelbkr, QStringLiteral("IDTPP"));
    type(w->widgets().txtJamtiba, QStringLiteral("10:00"));
    type(w->widgets().txtJamjalan, QStringLiteral("18:00"));
    // No dialog may have appeared while typing. This also makes sure that the prompts read below
    // come from saving alone.
    QCOMPARE(script.count(), 0);

    // The answer is queued before the click because the question is raised and settled inside the
    // click itself; an answer given afterwards would come too late.
    script.answer(0);  // "Ya" to saving
    clickNav(w, SaveButton);    // Simpan
    // The texts are picked by kind, since saving leaves two records in the script: the question
    // and the status report that follows it.
    QCOMPARE(texts(script, DialogRequest::MBox), QStringList{QStringLiteral("Apakah data akan disimpan ?")});
    QCOMPARE(texts(script, DialogRequest::StatusText),
             QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")});
    const QString car = carOf(expectedNoaju);
    QCOMPARE(w->currentCar(), car);
    QCOMPARE(w->widgets().txtStatus->text(), QStringLiteral("READY"));
    // The window shows the word and the table holds a code. On this road 00 stands beside EDIT, 01
    // beside READY and 02 beside QUEUED.
    QCOMPARE(header("status", car), QStringLiteral("01"));
    QCOMPARE(header("kddok", car), QStringLiteral("781"));
    QCOMPARE(header("nmkapal", car), QStringLiteral("KM SAMUDRA"));
    // For an RKSP the arrival number is the document number itself. A JKSP differs: its arrival
    // row gets a number of its own.
    QCOMPARE(detail("nodatang", car), expectedNoaju);
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("mnuAplikasi"))->menuAction()->isEnabled());

    // "Cek" finds nothing missing.
    script.clear();
    click(w->widgets().cmdCek);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")});
    QCOMPARE(header("status", car), QStringLiteral("01"));
    closeWindow(w);
    // Leaves the script empty for the next step. The counts and full prompt lists checked later
    // would otherwise include these entries.
    script.clear();
}

// Generated and queued from its generation window: QUEUED under a reference.
void TestArrivalRoad::generate(mdiMain* main, DialogScript& script, const char* command, const char* window,
                               const QString& car)
{
    QWidget* w = openFromMenu(main, command, window);
    QVERIFY(w);
    auto* list = w->findChild<QTreeView*>();
    QVERIFY(list);
    // The last six characters of the key are the document number, which is what the first column
    // is searched for. A key ending in 000003 finds the row of document 000003.
    const int row = rowWith(list, 0, car.right(6));
    QVERIFY2(row >= 0, qPrintable(rows(list).join(u'\n')));
    QCOMPARE(list->model()->index(row, 6).data().toString(), QStringLiteral("READY"));
    list->setCurrentIndex(list->model()->index(row, 0));
    // Taken before the click, because a processed document leaves the list and the check below
    // compares against this count.
    const int before = list->model()->rowCount();
    // Both generation windows carry the same "Proses" button.
    QPushButton* proses = nullptr;
    // The base widget gives no access to the button, so each window class is tried in turn. If the
    // window is neither, the pointer stays null and the check below stops the helper.
    if (auto* r = qobject_cast<frmGenRKSP*>(w))
        proses = r->widgets().cmdProses;
    else if (auto* j = qobject_cast<frmGenJKSP*>(w))
        proses = j->widgets().cmdProses;
    QVERIFY(proses);
    script.answer(0);
    click(proses);
    // Only the success message is looked for, so other prompts may stand beside it; on failure the
    // message lists all that were shown.
    QVERIFY2(script.prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")), qPrintable(script.prompts().join(u'\n')));
    QCOMPARE(list->model()->rowCount(), before - 1);
    QCOMPARE(header("status", car), QStringLiteral("02"));
    // The reference must exist from here on: the communication and cancel windows list the
    // document under it, and cancelling empties it.
    QVERIFY(!header("snrf", car).isEmpty());
    closeWindow(w);
    script.clear();
}

void TestArrivalRoad::arrivalRoad()
{
    TestHome home(false);
    // Set before the first call of header() or detail(), which read the database through it.
    m_home = &home;
    {
        QProcess install;
        install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), home.path()});
        // waitForFinished gives false after 20 seconds and also when the program could not be
        // started. The exit code is worth reading only after it gave true.
        QVERIFY(install.waitForFinished(20000));
        QCOMPARE(install.exitCode(), 0);
    }
    const QString translator = home.file(QStringLiteral("TRENVIK"));
    {
        QFile ini(QDir(translator).filePath(QStringLiteral("authorities.ini")));
        // The block closes the file at its end, so the settings are written out before the
        // translator is run to send anything.
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // These lines decide the outcome of stage 4. The accepted RKSP ends with status 05 and BC
        // 1.0 number 000500, the rejected JKSP with status 06, no number and this note.
        ini.write("[answer]\nRKSP = accept\nJKSP = reject " + kRejectNote.toLatin1() + "\n[numbers]\nbc10 = 000500\n");
    }
    // Made before the program starts, so that the dialogs of the start itself are recorded too.
    DialogScript script;

    // 1. First start: the identity window, then the login window.
    QWidget* first = AppStart::run({});
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmRegistrasi"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Identitas User"));
    // The code and name are typed in small letters on purpose. The checks below expect AG1 and PT
    // SAMUDERA RAYA, which shows that they are stored in capitals.
    fillIdentity(first, QStringLiteral("ag1"), QStringLiteral("pt samudera raya"), kOffice, kRegistration);
    QCOMPARE(script.count(), 0);
    QVERIFY(!first->isVisible());
    QCOMPARE(ReadSetting(0), QStringLiteral("AG1"));
    // The columns are joined into one string so that a single comparison covers the row. Joining
    // with a NULL gives NULL in SQL, so a column left unset fails the check as well.
    QCOMPARE(home.scalar(QStringLiteral("SELECT namaagen || '|' || kdkpbc || '|' || noreg FROM tblShipping "
                                        "WHERE kodeagen = 'AG1'"))
                 .toString(),
             QStringLiteral("PT SAMUDERA RAYA|040300|000123"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblUser")).toInt(), 1);

    auto* login = shown<frmLogin>();
    QVERIFY(login);
    // The main window is built, hidden, once the login has been painted.
    QTRY_VERIFY(mdiMain::existing());
    mdiMain* main = mdiMain::existing();
    QVERIFY(main);
    // The main window must exist but stay out of sight until a login succeeds; the same is checked
    // again after the refused password.
    QVERIFY(!main->isVisible());
    // A wrong password is refused; the configured first password lets MASTER in.
    type(login->widgets().txtUsername, QStringLiteral("master"));
    type(login->widgets().txtPassword, QStringLiteral("salah"));
    click(login->widgets().cmdLogin);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Nama user atau password salah.")});
    QVERIFY(!main->isVisible());
    script.clear();
    // Only the password is typed again; the user name from the refused attempt is still in its
    // field.
    type(login->widgets().txtPassword, QStringLiteral("kelombit"));
    click(login->widgets().cmdLogin);
    QCOMPARE(script.count(), 0);
    QVERIFY(main->isVisible());
    QCOMPARE(main->panelText(3), QStringLiteral("MASTER"));
    // The agent code from the identity window must reach both the session and the settings,
    // because new ships and RKSPs take it as their default.
    QCOMPARE(SessionCarryOver::instance().var_mKdagen, QStringLiteral("AG1"));
    QCOMPARE(ReadSetting(17), QStringLiteral("AG1"));
    // Objects given to deleteLater() are normally removed by a running event loop, and this test
    // does not run one of its own here. Sending the pending deletions now clears away windows that
    // are finished with before others are opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // 2. The reference data: a ship, another agent, the customs office's EDI partner.
    {
        auto* w = qobject_cast<frmKapal*>(openFromMenu(main, "mnuShowKapal", "frmKapal"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Master Kapal"));
        clickNav(w, AddButton);  // Tambah
        QCOMPARE(w->widgets().txtKode->text(), QStringLiteral("AG1"));
        typeRoadShip(w);
        script.answer(0);
        clickNav(w, SaveButton);  // Simpan
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Anda yakin menyimpan data ini ?")});
        QVERIFY(!nav(w, SaveButton)->isEnabled());
        // The numbers come back as the database writes them, 1500.0, while the RKSP window shows
        // the same tonnage as 1500.00. The last column, the flag, completes the row.
        QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen || '|' || nmkapal || '|' || grtkapal || '|' || haluan || '|' "
                                            "|| buritan || '|' || flag FROM tblKapal WHERE regkapal = 'R001'"))
                     .toString(),
                 QStringLiteral("AG1|KM SAMUDRA|1500.0|8.0|9.0|ID"));
        closeWindow(w);
        script.clear();
    }
    {
        auto* w = qobject_cast<frmShipping*>(openFromMenu(main, "mnuAgenSodravemi", "frmShipping"));
        QVERIFY(w);
        // The user's own agent, as the identity stored it.
        QCOMPARE(w->widgets().txtKode->text(), QStringLiteral("AG1"));
        clickNav(w, AddButton);  // Tambah Baru
        w->widgets().cboId->setCurrentText(QStringLiteral("Passport"));
        type(w->widgets().txtID, QStringLiteral("A 77"));
        type(w->widgets().txtKode, QStringLiteral("ag2"));
        type(w->widgets().txtNama, QStringLiteral("PT AGEN DUA"));
        type(w->widgets().txtAlamat, QStringLiteral("JL DUA 2"));
        type(w->widgets().txtPemberitahu, QStringLiteral("ANI"));
        type(w->widgets().txtKdkpbc, QStringLiteral("040100"));
        type(w->widgets().txtNoregistrasi, QStringLiteral("12"));
        type(w->widgets().txtNotelp, QStringLiteral("022"));
        type(w->widgets().txtNoAcc, QStringLiteral("ACC2"));
        script.answer(0);
        clickNav(w, SaveButton);
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Anda yakin akan menyimpan data ini ?")});
        // Shows what saving changes: ag2 becomes AG2, registration 12 is filled up to 000012, and
        // the choice Passport is stored as code 3 with the number beside it.
        QCOMPARE(home.scalar(QStringLiteral("SELECT namaagen || '|' || kdkpbc || '|' || noreg || '|' || kdnpwp || '|' "
                                            "|| npwp FROM tblShipping WHERE kodeagen = 'AG2'"))
                     .toString(),
                 QStringLiteral("PT AGEN DUA|040100|000012|3|A 77"));
        closeWindow(w);
        script.clear();
    }
    {
        auto* w = qobject_cast<frmPartner*>(openFromMenu(main, "mnuBisnisPartner", "frmPartner"));
        QVERIFY(w);
        clickNav(w, PartnerButton::Add);  // Tambah
        // The partner is entered for the same office that the documents name, which ties that
        // office to an EDI number.
        type(w->widgets().txtKdkpbc, kOffice);
        type(w->widgets().txtNamalokal, kPartner);
        type(w->widgets().txtEdinumber, QStringLiteral("IDJKTBC001"));
        type(w->widgets().txtKeterangan, QStringLiteral("KPU TANJUNG PRIOK"));
        script.answer(0);
        clickNav(w, PartnerButton::Save);  // Simpan
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Apakah data akan disimpan ?")});
        QCOMPARE(home.scalar(QStringLiteral("SELECT kdkpbc || '|' || nmlokal || '|' || edinumber FROM tblPartner")).toString(),
                 QStringLiteral("040300|KPPBC TPK|IDJKTBC001"));
        closeWindow(w);
        script.clear();
    }

    {
        // The berth the RKSP names.
        auto* w = qobject_cast<frmKade*>(openFromMenu(main, "mnuKade", "frmKade"));
        QVERIFY(w);
        clickNav(w, AddButton);
        type(w->widgets().txtKdKade, QStringLiteral("K01"));
        type(w->widgets().txtUrKade, QStringLiteral("DERMAGA SATU"));
        clickNav(w, SaveButton);
        // No answer was queued for this save: the berth window asks nothing first and only reports
        // that the data is stored.
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Telah Tersimpan")});
        QCOMPARE(home.scalar(QStringLiteral("SELECT nm_tambat FROM tblTambat WHERE kd_tambat = 'K01'")).toString(),
                 QStringLiteral("DERMAGA SATU"));
        closeWindow(w);
        script.clear();
    }

    // 3. An RKSP and a JKSP with its arrival row, both READY.
    enterRksp(main, script, QStringLiteral("000001"));
    // A failed check inside enterRksp returns only from enterRksp. Without this test the road
    // would go on with a document that may not exist.
    if (QTest::currentTestFailed())
        return;
    const QString rksp = carOf(QStringLiteral("000001"));
    // Declared outside the block because the later stages need the key after the entry window is
    // closed.
    QString jksp;
    {
        auto* w = qobject_cast<frmJKSP*>(openFromMenu(main, "mnuJKSP", "frmJKSP"));
        QVERIFY(w);
        clickNav(w, AddButton);  // Tambah
        // A new installation's JKSP counter (700000) offers the first number of the range.
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("700001"));
        type(w->widgets().txtKdkpbc, kOffice);
        QComboBox* ship = w->widgets().cboNmkapal;
        const int at = ship->findText(QStringLiteral("[ R001 ] KM SAMUDRA"));
        QVERIFY(at >= 0);
        ship->setCurrentIndex(at);
        Q_EMIT ship->activated(at);
        QCOMPARE(w->widgets().txtRegkapal->text(), QStringLiteral("R001"));
        // The drafts are never typed here: they come from the stored row.
        QVERIFY(w->widgets().txtHaluan->isReadOnly() && w->widgets().txtBuritan->isReadOnly());
        type(w->widgets().txtPelasal, QStringLiteral("SGSIN"));
        type(w->widgets().txtPelbkr, QStringLiteral("IDTPP"));
        // "Ya" to saving, "Ya" to saving it without arrival rows.
        script.answer(0).answer(0);
        clickNav(w, SaveButton);
        jksp = carOf(QStringLiteral("700001"));
        QCOMPARE(w->currentCar(), jksp);
        QCOMPARE(header("kddok", jksp), QStringLiteral("957"));
        // Saved without an arrival row, the JKSP stays at 00, unlike the RKSP, which was complete
        // at its first save.
        QCOMPARE(header("status", jksp), QStringLiteral("00"));
        QCOMPARE(texts(script, DialogRequest::StatusText),
                 QStringList{QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n"
                                            "- Draft depan (haluan) kapal belum diisi.\r\n"
                                            "- Draft belakang (buritan) kapal belum diisi.\r\n"
                                            "  (Draft tidak diketik di jendela JKSP: tersimpan 0 saat dokumen disimpan.)\r\n"
                                            "- Detil kedatangan kapal belum diisi.")});
        // Saving stored the drafts as 0, so the later "Cek" no longer lists them as missing and
        // only the arrival row remains to be added.
        QCOMPARE(w->widgets().txtHaluan->text(), QStringLiteral("0"));
        script.clear();

        clickNav(w, JkspButton::ArrivalRows);  // the arrival rows
        auto* d = shown<frmDetJKSP>();
        QVERIFY(d);
        // The JKSP window is locked while its arrival rows are open, and must be usable again once
        // they are closed.
        QVERIFY(!w->isEnabled());
        click(d->button(DetJkspButton::Add));
        // RKSPs and JKSP arrival rows draw on the same series of numbers. The first RKSP took
        // 000001, so this row gets 000002 and the RKSP of stage 6 will get 000003.
        QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000002"));
        type(d->widgets().txtNovoy, QStringLiteral("v01a"));
        type(d->widgets().txtJamtiba, QStringLiteral("08:00"));
        type(d->widgets().txtJamjalan, QStringLiteral("20:00"));
        script.answer(0);
        click(d->button(DetJkspButton::Save));
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Apakah data akan disimpan ?")});
        QCOMPARE(home.scalar(QStringLiteral("SELECT nodatang || '|' || novoy || '|' || jamtiba || '|' || jamjalan "
                                            "FROM tblDetilPKK WHERE car = ?"),
                             {jksp})
                     .toString(),
                 QStringLiteral("000002|V01A|08:00|20:00"));
        click(d->button(DetJkspButton::Close));
        // Lets events still waiting from the close be handled before the JKSP window is checked.
        QCoreApplication::processEvents();
        QVERIFY(w->isEnabled());
        script.clear();
        // With the arrival row in place the document passes. Its stored status has to reach 01
        // here, because generate() expects to find it as READY.
        click(w->widgets().cmdCek);
        QCOMPARE(texts(script, DialogRequest::StatusText),
                 QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")});
        QCOMPARE(header("status", jksp), QStringLiteral("01"));
        QCOMPARE(w->widgets().txtStatus->text(), QStringLiteral("READY"));
        closeWindow(w);
        script.clear();
    }

    // 4. Both generated and queued, sent and answered.
    generate(main, script, "mnuKonstrukRKSP", "frmGenRKSP", rksp);
    generate(main, script, "mnuKonstrukJKSP", "frmGenJKSP", jksp);
    if (QTest::currentTestFailed())
        return;
    const QString rkspSnrf = header("snrf", rksp);
    const QString jkspSnrf = header("snrf", jksp);
    // The reply is matched to two documents sent together, so they must not share a reference.
    QVERIFY(rkspSnrf != jkspSnrf);
    {
        auto* w = qobject_cast<frmKom*>(openFromMenu(main, "mnuKomunikasi", "frmKom"));
        QVERIFY(w);
        auto* list = w->widgets().lvQueued;
        QCOMPARE(rows(list),
                 QStringList({QStringLiteral("RKSP|000001|%1|KM SAMUDRA|040300|%2|QUEUED").arg(today("dd-MM-yyyy"), rkspSnrf),
                              QStringLiteral("JKSP|700001|%1|KM SAMUDRA|040300|%2|QUEUED").arg(today("dd-MM-yyyy"), jkspSnrf)}));
        // One answer serves three prompts: only the first is a question, the other two are
        // notices.
        script.answer(0);
        click(w->widgets().cmdProses);
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Anda ingin melakukan komunikasi ?"),
                                                QStringLiteral("Ada respon RKSP/JKSP diterima."),
                                                QStringLiteral("Proses komunikasi selesai.")}));
        QCOMPARE(list->topLevelItemCount(), 0);
        closeWindow(w);
        script.clear();
    }
    QCOMPARE(header("status", rksp), QStringLiteral("05"));
    QCOMPARE(detail("nobc", rksp), QStringLiteral("000500"));
    QCOMPARE(detail("tgbc", rksp), today("yyyy-MM-dd"));
    QCOMPARE(header("status", jksp), QStringLiteral("06"));
    // An empty and a null QString compare as equal, so this holds whether the column is NULL or an
    // empty string.
    QCOMPARE(detail("nobc", jksp), QString());
    QCOMPARE(detail("note1", jksp), kRejectNote);
    // The response file was read and put away.
    QVERIFY(!QFileInfo::exists(QDir(translator).filePath(QStringLiteral("RESRKSP.DAT"))));
    {
        // The communication log: both documents sent, the BC 1.0 and the rejection received.
        auto* w = qobject_cast<frmLogKom*>(openFromMenu(main, "mnuLog", "frmLogKom"));
        QVERIFY(w);
        auto* entries = w->widgets().lvWaktu;
        // Both documents went out in one session, so the log has one entry, and its four kinds of
        // line are found beneath it.
        QCOMPARE(entries->model()->rowCount(), 1);
        entries->setCurrentIndex(entries->model()->index(0, 0));
        const QStringList lines = rows(w->widgets().lvDetil);
        // Each line is looked for by itself, so the order in which the log lists them does not
        // matter.
        for (const QString& expected :
             {QStringLiteral("KIRIM:|RKSP|000001|%1|SENT").arg(today("dd-MM-yyyy")),
              QStringLiteral("KIRIM:|JKSP|700001|%1|SENT").arg(today("dd-MM-yyyy")),
              QStringLiteral("TERIMA:|BC 1.0|000500|%1|TRANSLATED").arg(today("dd-MM-yyyy"))})
            QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));
        // The rejection is checked by count alone: exactly one line may mention it, so the
        // accepted RKSP must not appear as rejected too.
        QVERIFY2(lines.filter(QStringLiteral("REJECT")).size() == 1, qPrintable(lines.join(u'\n')));
        closeWindow(w);
        script.clear();
    }

    // 5. The BC 1.0 number shown and its notice printed to a text file.
    {
        auto* w = qobject_cast<frmBC10*>(openFromMenu(main, "mnuResponBC10", "frmBC10"));
        QVERIFY(w);
        auto* docs = w->widgets().lvDocument;
        auto* resp = w->widgets().lvRespon;
        QCOMPARE(rows(docs), QStringList({QStringLiteral("000001|%1|040300|AG1|BC 1.0").arg(today("dd-MM-yyyy")),
                                          QStringLiteral("700001|%1|040300|AG1|REJECT").arg(today("dd-MM-yyyy"))}));
        // The rejected JKSP shows the office's note.
        docs->setCurrentIndex(docs->model()->index(1, 0));
        QCOMPARE(resp->topLevelItemCount(), 1);
        // The reply is listed by arrival number, so the JKSP 700001 appears here as 000002.
        QCOMPARE(resp->topLevelItem(0)->text(0), QStringLiteral("000002"));
        QCOMPARE(resp->topLevelItem(0)->text(4), kRejectNote);
        docs->setCurrentIndex(docs->model()->index(0, 0));
        // The same date fills both places, the arrival's and the BC 1.0's. The empty last field is
        // the note, which an accepted document does not have.
        QCOMPARE(rows(resp), QStringList{QStringLiteral("000001|%1|000500|%1|").arg(today("dd-MM-yyyy"))});
        click(w->widgets().cmdPrint);
        QCOMPARE(script.count(), 0);
        auto* preview = shown<ReportPreview>();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Respon BC 1.0"));
        const QString exported = home.file(QStringLiteral("bc10.txt"));
        // This answer is a file name, not a button number, because the next dialog asks where to
        // save the text.
        script.answer(exported);
        auto* toText = preview->widgets().cmdExportText;
        QVERIFY(toText);
        toText->click();
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().kind, DialogRequest::SaveFile);
        QFile text(exported);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString printed = QString::fromLatin1(text.readAll());
        // The printed key is the stored one with dashes between its parts, so office,
        // registration, date and number can be checked one by one. The spaces before the colons
        // belong to the expected text.
        for (const QString& expected :
             {QStringLiteral("Nama Sarana Kavrindolo     : KM SAMUDRA"), QStringLiteral("Nomor BC 1.0               : 000500"),
              QStringLiteral("Tanggal BC 1.0             : ") + today("dd-MM-yyyy"),
              QStringLiteral("CAR                        : 040300-000123-") + today("yyyyMMdd") + QStringLiteral("-000001"),
              QStringLiteral("Tanggal dan jam pengiriman : ") + today("dd-MM-yyyy")})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + printed));
        preview->close();
        closeWindow(w);
        script.clear();
    }

    // 6. A third document queued, then cancelled from the cancel window: READY again.
    enterRksp(main, script, QStringLiteral("000003"));
    if (QTest::currentTestFailed())
        return;
    const QString third = carOf(QStringLiteral("000003"));
    generate(main, script, "mnuKonstrukRKSP", "frmGenRKSP", third);
    if (QTest::currentTestFailed())
        return;
    // Kept for the end of the stage, where the document's second reference is compared with this
    // one after the column has been emptied.
    const QString thirdSnrf = header("snrf", third);
    QVERIFY(QFileInfo::exists(QDir(translator).filePath(QStringLiteral("queue"))));
    {
        auto* w = qobject_cast<frmDokunq*>(openFromMenu(main, "mnuUnqueuedRKSP", "frmDokunq"));
        QVERIFY(w);
        auto* list = w->widgets().lvQueued;
        QCOMPARE(rows(list), QStringList{QStringLiteral("RKSP|000003|%1|KM SAMUDRA|040300|AG1|%2|QUEUED")
                                             .arg(today("dd-MM-yyyy"), thirdSnrf)});
        list->setCurrentIndex(list->model()->index(0, 0));
        script.answer(0);
        click(w->widgets().cmdProses);
        QCOMPARE(script.prompts(),
                 QStringList({QStringLiteral("Dokumen no/tgl aju : 000003/%1 batal dikirim.\r\nAnda yakin ?")
                                  .arg(today("dd-MM-yyyy")),
                              QStringLiteral("Pembatalan dokumen EDIFACT sukses.")}));
        QCOMPARE(list->model()->rowCount(), 0);
        closeWindow(w);
        script.clear();
    }
    // Cancelling undoes both effects of generating: the status goes back from 02 to 01 and the
    // reference is emptied, which lets generate() accept the document once more.
    QCOMPARE(header("status", third), QStringLiteral("01"));
    QCOMPARE(header("snrf", third), QString());
    // The other two keep their answers.
    QCOMPARE(header("status", rksp), QStringLiteral("05"));
    QCOMPARE(header("status", jksp), QStringLiteral("06"));
    // And it can be generated again.
    generate(main, script, "mnuKonstrukRKSP", "frmGenRKSP", third);
    // A cancelled reference is not handed out again; the second generation must draw a new one.
    QVERIFY(header("snrf", third) != thirdSnrf);

    QCOMPARE(g_programEnds, 0);
    // The main window is deleted by hand while the home folder still exists, since home is a local
    // that goes only when the function ends.
    delete main;
    // Cleared before home is destroyed, so the member does not keep pointing at a local that is
    // gone.
    m_home = nullptr;
}

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestArrivalRoad)
#include "test_arrival_road.moc"
