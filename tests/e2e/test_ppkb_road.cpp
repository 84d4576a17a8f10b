// The road a user takes with a service request (PPKB), from a fresh program
// folder to the port's answer, through the real windows: the identity and
// login windows, the reference windows, an RKSP answered with its BC 1.0,
// then the PPKB entry window opened from the main toolbar, filled through its
// fields and lookups and saved READY, built and queued from the toolbar's
// "Bentuk EDIFACT...", sent in the communication run, answered by the port
// through the stand-in translator, the answer shown in the window's
// determination view and in the status list. Every modal question goes
// through the dialog seam.
#include "guitest.h"
#include "roadsupport.h"
#include "ppkb/message/frmppkbstatus.h"
#include "ppkb/message/ui_frmppkbstatus.h"
#include "ppkb/message/frmgenedippkb.h"
#include "ppkb/message/ui_frmgenedippkb.h"
#include "edi/comm/frmkom.h"
#include "edi/comm/ui_frmkom.h"
#include "arrival/exchange/frmgenrksp.h"
#include "arrival/exchange/ui_frmgenrksp.h"
#include "reference/places/frmkade.h"
#include "reference/places/ui_frmkade.h"
#include "reference/companies/frmpartner.h"
#include "reference/companies/ui_frmpartner.h"
#include "reference/vessels/frmkapal.h"
#include "reference/vessels/ui_frmkapal.h"
#include "testhome.h"

#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "app/start/frmlogin.h"
#include "app/start/ui_frmlogin.h"
#include "shell/mainmenus.h"
#include "shell/maintoolbar.h"
#include "app/start/mdimain.h"
#include "app/start/programend.h"
#include "shell/windowregistry.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "common/windows/ui_frmgetdate.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/ui_frmgetbc10.h"
#include "reference/places/frmgettambat.h"
#include "reference/places/ui_frmgettambat.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/ui_frmaddppkb.h"
#include "ppkb/entry/frmpenetapan.h"
#include "ppkb/entry/ui_frmpenetapan.h"
#include "ppkb/entry/frmppkbd.h"
#include "ppkb/entry/ui_frmppkbd.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

#include <tuple>
#include <utility>

using GuiTest::child;

namespace {
using namespace RoadSupport;
// Typed into the identity window and reused to build the expected RKSP number, so the installation
// and the checks change together. Each part is six digits wide inside that number.
const QString kOffice = QStringLiteral("040300");
const QString kRegistration = QStringLiteral("000123");
// The agent code entered as "ag1", a hyphen and the first value of the PPKB counter. Tables and
// lists hold this whole form, while the entry window's number field shows only 000001.
const QString kNoaju = QStringLiteral("AG1-000001");

// Counted up by the handler that initTestCase installs. The last check of the road expects it to
// be 0 still.
int g_programEnds = 0;

// A date relative to today. The default format is the one typed into and shown by the windows;
// "yyyy-MM-dd" is for stored RKSP dates and "yyyyMMdd" for the document number. The clock is read
// at each call, so the expected values hold as long as the run stays within one calendar day.
QString day(int fromToday, const char* format = "dd-MM-yyyy")
{
    return QDate::currentDate().addDays(fromToday).toString(QString::fromLatin1(format));
}
}  // namespace

// Qt Test runs the private slots as tests, so the steps of the road are plain private methods that
// ppkbRoad calls in order. They share one program folder through m_home and one dialog script
// passed by reference. Each step builds on the rows the one before it stored: no arrival without
// the ship, no PPKB lookup without the BC 1.0.
class TestPpkbRoad : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ppkbRoad();

private:
    // Reads one column of the road's PPKB header straight from the database, to compare what is
    // stored with what the windows show.
    QString ppkb(const char* column);
    void installation(DialogScript& script);
    void referenceData(mdiMain* main, DialogScript& script);
    void arrivalWithBc10(mdiMain* main, DialogScript& script);
    void enterPpkb(mdiMain* main, DialogScript& script);

    // Borrowed, not owned: it points at the TestHome on ppkbRoad's stack. It is set before the
    // first step and is valid only while that function runs.
    TestHome* m_home = nullptr;
};

void TestPpkbRoad::initTestCase()
{
    // The handler only counts, so a window that asks for the program to end shows up in a number
    // and not in a lost test run.
    ProgramEnd::setHandler([](int) { ++g_programEnds; });
    AppWiring::install();
    // The translator's clock is today's, so the dates it writes are the ones the windows show.
    qputenv("TRENVIK_NOW", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
}

// An empty function takes the counting handler out again once the road is done.
void TestPpkbRoad::cleanupTestCase() { ProgramEnd::setHandler({}); }

QString TestPpkbRoad::ppkb(const char* column)
{
    // The column name goes into the SQL text because a placeholder can bind a value but not an
    // identifier, so pass only literal column names. The document number is bound. ifnull makes a
    // NULL column read as an empty string, which lets callers test with isEmpty.
    return m_home
        ->scalar(QStringLiteral("SELECT ifnull(%1, '') FROM tblHeaderPPKB WHERE noaju = ?").arg(QString::fromLatin1(column)),
                 {kNoaju})
        .toString();
}

// First start: the identity window, then MASTER logs in.
void TestPpkbRoad::installation(DialogScript& script)
{
    // With nothing installed the start has to lead to the identity window. The object name proves
    // that, before any field is filled.
    QWidget* first = AppStart::run({});
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmRegistrasi"));
    // The code and the name are typed in lower case on purpose: the PPKB window later has to show
    // "AG1" and "PT SAMUDERA RAYA".
    fillIdentity(first, QStringLiteral("ag1"), QStringLiteral("pt samudera raya"), kOffice, kRegistration);
    // A count of 0 means the identity was accepted without a single modal question or message.
    QCOMPARE(script.count(), 0);
    QCOMPARE(ReadSetting(11), QStringLiteral("000001"));  // the PPKB counter starts at one

    // The login window is not opened by the test: it has to be there by itself once the identity
    // is stored.
    auto* login = shown<frmLogin>();
    QVERIFY(login);
    type(login->widgets().txtUsername, QStringLiteral("master"));
    type(login->widgets().txtPassword, QStringLiteral("kelombit"));
    click(login->widgets().cmdLogin);
    QCOMPARE(script.count(), 0);
    QVERIFY(mdiMain::existing() && mdiMain::existing()->isVisible());
    // Qt carries out deleteLater only when control returns to an event loop, which does not happen
    // between these steps. Sending the deferred deletes by hand removes the closed start windows
    // before the next step looks for its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A ship, the customs office's EDI partner, and the berths: the sea and a quay.
void TestPpkbRoad::referenceData(mdiMain* main, DialogScript& script)
{
    {
        // The opened window comes back as a general widget. The cast yields null when it is
        // another class, and the check below then stops the step; the other windows of the road
        // are opened the same way.
        auto* w = qobject_cast<frmKapal*>(openFromMenu(main, "mnuShowKapal", "frmKapal"));
        QVERIFY(w);
        clickNav(w, AddButton);
        typeRoadShip(w);
        // The answer is queued before the click because the question is asked and answered while
        // the click is still running.
        script.answer(0);
        clickNav(w, SaveButton);
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Anda yakin menyimpan data ini ?")});
        // A new ship is free for a first service request.
        QCOMPARE(m_home->scalar(QStringLiteral("SELECT isfree FROM tblKapal WHERE regkapal = 'R001'")).toString(),
                 QStringLiteral("00"));
        closeWindow(w);
        // Prompts pile up in the script and are compared as whole lists, so each block clears them
        // for the next one.
        script.clear();
    }
    {
        auto* w = qobject_cast<frmPartner*>(openFromMenu(main, "mnuBisnisPartner", "frmPartner"));
        QVERIFY(w);
        clickNav(w, PartnerButton::Add);
        // The partner gets the very office code that the RKSP is addressed to later.
        type(w->widgets().txtKdkpbc, kOffice);
        type(w->widgets().txtNamalokal, QStringLiteral("KPPBC TPK"));
        type(w->widgets().txtEdinumber, QStringLiteral("IDJKTBC001"));
        type(w->widgets().txtKeterangan, QStringLiteral("KPU TANJUNG PRIOK"));
        script.answer(0);
        clickNav(w, PartnerButton::Save);
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Apakah data akan disimpan ?")});
        closeWindow(w);
        script.clear();
    }
    // K01 is the quay the RKSP names by code and the PPKB picks by name. "L A U T" is the place a
    // new arrival shows as the ship's position. No answer is queued, since saving a berth only
    // reports that it was stored.
    for (const auto& [code, name] : {std::pair{"K01", "DERMAGA SATU"}, std::pair{"L00", "L A U T"}}) {
        auto* w = qobject_cast<frmKade*>(openFromMenu(main, "mnuKade", "frmKade"));
        QVERIFY(w);
        clickNav(w, AddButton);
        type(w->widgets().txtKdKade, QString::fromLatin1(code));
        type(w->widgets().txtUrKade, QString::fromLatin1(name));
        clickNav(w, SaveButton);
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Telah Tersimpan")});
        closeWindow(w);
        script.clear();
    }
    // The inner query sorts by code before the names are joined, so K01's name comes before L00's
    // whichever was entered first.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT group_concat(nm_tambat, ',') FROM (SELECT nm_tambat FROM tblTambat "
                                           "ORDER BY kd_tambat)"))
                 .toString(),
             QStringLiteral("DERMAGA SATU,L A U T"));
}

// An RKSP of the ship arriving in two days, sent and answered with BC 1.0 000500.
void TestPpkbRoad::arrivalWithBc10(mdiMain* main, DialogScript& script)
{
    // Office, registration, today's date and a six-digit number, 26 characters in all. On 5 March
    // 2024 this would be 040300 + 000123 + 20240305 + 000001 = 04030000012320240305000001.
    const QString car = kOffice + kRegistration + day(0, "yyyyMMdd") + QStringLiteral("000001");
    {
        auto* w = qobject_cast<frmRKSP*>(openFromMenu(main, "mnurksp", "frmRKSP"));
        QVERIFY(w);
        clickNav(w, AddButton);
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000001"));
        type(w->widgets().txtKdkpbc, kOffice);
        QComboBox* ship = w->widgets().cboNmkapal;
        // The match is on the exact text, and this list puts the registration first. The PPKB kind
        // dialog writes the same ship as "KM SAMUDRA [R001]".
        const int at = ship->findText(QStringLiteral("[ R001 ] KM SAMUDRA"));
        QVERIFY(at >= 0);
        ship->setCurrentIndex(at);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // It is emitted by hand so that the window reacts as it would to a real choice.
        Q_EMIT ship->activated(at);
        // The two drafts, the ports and the times entered here are what the BC 1.0 lookup has to
        // bring into the PPKB: 7 and 8 return there as 7.00 and 8.00.
        type(w->widgets().txtHaluan, QStringLiteral("7"));
        type(w->widgets().txtBuritan, QStringLiteral("8"));
        type(w->widgets().txtKade, QStringLiteral("K01"));
        type(w->widgets().txtNovoy, QStringLiteral("V001"));
        type(w->widgets().txtPelasal, QStringLiteral("SGSIN"));
        type(w->widgets().txtPelbkr, QStringLiteral("IDTPP"));
        type(w->widgets().txtPelnext, QStringLiteral("IDBLW"));
        // Arrival in two days and departure in four leave room for the services the PPKB asks for
        // in between.
        type(w->widgets().dtpTgtiba, day(2));
        type(w->widgets().txtJamtiba, QStringLiteral("10:00"));
        type(w->widgets().dtpTgjalan, day(4));
        type(w->widgets().txtJamjalan, QStringLiteral("18:00"));
        script.answer(0);
        clickNav(w, SaveButton);
        // The result of the completeness check is a status text, not a question. It is compared
        // whole, so any further line under the heading would fail here.
        QCOMPARE(texts(script, DialogRequest::StatusText),
                 QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")});
        QCOMPARE(w->currentCar(), car);
        closeWindow(w);
        script.clear();
    }
    {
        auto* w = qobject_cast<frmGenRKSP*>(openFromToolbar(main, "Bentuk EDIFACT...", "R K S P", "frmGenRKSP"));
        QVERIFY(w);
        auto* list = w->findChild<QTreeView*>();
        // rowWith gives a negative number when no row matches. The check then prints all rows of
        // the list, which shows what was there instead.
        const int row = rowWith(list, 0, QStringLiteral("000001"));
        QVERIFY2(row >= 0, qPrintable(rows(list).join(u'\n')));
        list->setCurrentIndex(list->model()->index(row, 0));
        script.answer(0);
        click(w->widgets().cmdProses);
        QVERIFY2(script.prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")), qPrintable(script.prompts().join(u'\n')));
        closeWindow(w);
        script.clear();
    }
    {
        auto* w = qobject_cast<frmKom*>(openFromToolbar(main, "Komunikasi", nullptr, "frmKom"));
        QVERIFY(w);
        script.answer(0);
        click(w->widgets().cmdProses);
        // The middle message tells of the received answer. The same run for the PPKB in ppkbRoad
        // shows only the first and the last.
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Anda ingin melakukan komunikasi ?"),
                                                QStringLiteral("Ada respon RKSP/JKSP diterima."),
                                                QStringLiteral("Proses komunikasi selesai.")}));
        closeWindow(w);
        script.clear();
    }
    // In SQLite a NULL joined with || makes the whole text NULL, so this one comparison also
    // proves that every named column is filled. The dates were typed day first but are stored year
    // first.
    QCOMPARE(m_home
                 ->scalar(QStringLiteral("SELECT h.status || '|' || d.nobc || '|' || d.tgbc || '|' || d.tgtiba || '|' "
                                         "|| h.pelnext FROM tblHeaderPKK h JOIN tblDetilPKK d ON d.car = h.car "
                                         "WHERE h.car = ?"),
                          {car})
                 .toString(),
             QStringLiteral("05|000500|%1|%2|IDBLW").arg(day(0, "yyyy-MM-dd"), day(2, "yyyy-MM-dd")));
}

// A new PPKB for the ship's arrival, from its BC 1.0, filled through the
// window's fields and lookups and saved READY.
void TestPpkbRoad::enterPpkb(mdiMain* main, DialogScript& script)
{
    auto* w = qobject_cast<frmPPKBD*>(openFromToolbar(main, "PPKB/D", nullptr, "frmPPKBD"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Permintaan Pelayanan Kapal & Barang (PPKB/PPKB-D)"));
    QCOMPARE(shownText(w->widgets().lblKdagen), QStringLiteral("___"));  // no document yet: cleared

    // "Tambah": the kind dialog, an initial arrival of the ship.
    QStringList ships;
    // Starts as true so that the check after the dialog fails if the callback never ran.
    bool followUpOffered = true;
    // The callback runs when the dialog opens, inside the clickNav call below, so the locals it
    // captures are still alive. A failed check in it leaves only the callback; what it saw is
    // therefore copied out and compared after the dialog has closed.
    script.act([&](QObject* o) {
        auto* d = qobject_cast<frmAddPPKB*>(o);
        QVERIFY(d);
        const Ui::frmAddPPKB& kind = d->widgets();
        QComboBox* list = kind.cboNmkapal;
        for (int i = 0; i < list->count(); ++i)
            ships << list->itemText(i);
        followUpOffered = kind.optPPKB_1->isEnabled();
        // The movement chosen here comes back in the window as "Kedatangan", next to the kind
        // "Dokumen Awal".
        kind.optJnsGerakan_0->click();
        list->setCurrentIndex(list->findText(QStringLiteral("KM SAMUDRA [R001]")));
        click(kind.cmdTambah);
    });
    clickNav(w, AddButton);
    QCOMPARE(ships, QStringList{QStringLiteral("KM SAMUDRA [R001]")});
    QVERIFY(!followUpOffered);
    QVERIFY(w->entering());
    QCOMPARE(shownText(w->widgets().txtNoaju), QStringLiteral("000001"));
    // The counter moves on as soon as the new document is opened, before anything is saved: the
    // window holds 000001 and the setting already says 000002.
    QCOMPARE(ReadSetting(11), QStringLiteral("000002"));
    QCOMPARE(shownText(w->widgets().lblStatus), QStringLiteral("EDIT"));
    QCOMPARE(shownText(w->widgets().cboJnsPPKB), QStringLiteral("Dokumen Awal"));
    QCOMPARE(shownText(w->widgets().cboJnsGerakan), QStringLiteral("Kedatangan"));
    QCOMPARE(shownText(w->widgets().txtNmkapal), QStringLiteral("KM SAMUDRA"));
    // Nothing has been typed into the window so far: the ship's data follow from choosing the
    // ship, and position and location start at the sea berth.
    QCOMPARE(shownText(w->widgets().txtGT), QStringLiteral("1500.00"));
    QCOMPARE(shownText(w->widgets().lblBendera), QStringLiteral("DODERAZOZN"));
    QCOMPARE(shownText(w->widgets().lblJnsSodravemi), QStringLiteral("Luar Negeri"));
    QCOMPARE(shownText(w->widgets().txtPosisiKapal), QStringLiteral("L A U T"));
    QCOMPARE(shownText(w->widgets().txtLokasi), QStringLiteral("L A U T"));

    // F1 in the BC 1.0 number: the picker lists the ship's arrival; choosing
    // it brings drafts, ports, arrival and departure, and the agent.
    QStringList offered;
    // Queued ahead of the key press, because pressF1 returns only after the picker has been closed
    // by this callback. The rows offered are read before the choice is made.
    script.act([&](QObject* o) {
        auto* picker = qobject_cast<frmGetBC10*>(o);
        QVERIFY(picker);
        auto* list = picker->widgets().lvBC10;
        offered = rows(list);
        list->setCurrentIndex(list->model()->index(0, 0));
        click(picker->widgets().cmdPilih);
    });
    pressF1(w->widgets().txtNoBC10);
    QCOMPARE(offered.size(), 1);
    // Only the start of the row is compared: number, date, ship and registration.
    QVERIFY2(offered.first().startsWith(QStringLiteral("000500|%1|KM SAMUDRA|R001").arg(day(0))), qPrintable(offered.first()));
    QCOMPARE(shownText(w->widgets().txtNoBC10), QStringLiteral("000500"));
    QCOMPARE(shownText(w->widgets().txtTgBC10), day(0));
    QCOMPARE(shownText(w->widgets().lblKdagen), QStringLiteral("AG1 -"));
    QCOMPARE(shownText(w->widgets().txtNmAgen), QStringLiteral("PT SAMUDERA RAYA"));
    QCOMPARE(shownText(w->widgets().txtPemberitahu), QStringLiteral("BUDI"));
    QCOMPARE(shownText(w->widgets().txtDraftDpn), QStringLiteral("7.00"));
    QCOMPARE(shownText(w->widgets().txtDraftBlk), QStringLiteral("8.00"));
    QCOMPARE(shownText(w->widgets().txtPelAsal), QStringLiteral("SGSIN"));
    // The road entered no ports itself, so both port names come from reference data the new
    // installation already holds.
    QCOMPARE(shownText(w->widgets().lblPelAsal), QStringLiteral("SINGAPORE"));
    QCOMPARE(shownText(w->widgets().txtPelTujuan), QStringLiteral("IDBLW"));
    QCOMPARE(shownText(w->widgets().lblPelTujuan), QStringLiteral("BELAWAN"));
    QCOMPARE(shownText(w->widgets().txtTgtiba), day(2));
    QCOMPARE(shownText(w->widgets().txtJamTiba), QStringLiteral("10:00"));
    QCOMPARE(shownText(w->widgets().txtTgjalan), day(4));
    QCOMPARE(shownText(w->widgets().txtJamJalan), QStringLiteral("18:00"));
    // Nothing pending means the queued callback was used up, so F1 did open the picker.
    QCOMPARE(script.pending(), 0);

    // The RPK-OP: its number typed, its date from the date picker.
    type(w->widgets().txtNoRTKOP, QStringLiteral("rpk12345678"));
    QCOMPARE(shownText(w->widgets().txtNoRTKOP), QStringLiteral("RPK12345678"));
    script.act([](QObject* o) {
        auto* picker = qobject_cast<frmGetDate*>(o);
        QVERIFY(picker);
        QCalendarWidget* cal = picker->widgets().mvGetDate;
        // Selecting a date in code does not emit clicked, so the signal is sent by hand, as if the
        // user had clicked today.
        Q_EMIT cal->clicked(QDate::currentDate());
    });
    pressF1(w->widgets().txtTgrtkop);
    QCOMPARE(shownText(w->widgets().txtTgrtkop), day(0));

    // The cargo: the kind unloaded, the package loaded from the package list.
    type(w->widgets().txtPBM, QStringLiteral("pt bongkar muat"));
    QCOMPARE(shownText(w->widgets().txtPBM), QStringLiteral("PT BONGKAR MUAT"));
    type(w->widgets().txtJnsBongkar, QStringLiteral("semen"));
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmCariData*>(o);
        QVERIFY(d);
        // frmCariData is a general search window, so the title is what tells that this field
        // opened the package list.
        QCOMPARE(d->windowTitle(), QStringLiteral("Kode Kemasan"));
        auto* list = d->widgets().lvData;
        const int bag = rowWith(list, 0, QStringLiteral("BAG"));
        QVERIFY2(bag >= 0, qPrintable(rows(list).join(u'\n')));
        list->setCurrentIndex(list->model()->index(bag, 0));
        click(d->widgets().Command1);
    });
    // The list is searched by its description "BAG", but the field receives the code BG; the
    // description goes to the label beside it.
    pressF1(w->widgets().txtJnsMuat);
    leave(w->widgets().txtJnsMuat);
    QCOMPARE(shownText(w->widgets().txtJnsMuat), QStringLiteral("BG"));
    QCOMPARE(shownText(w->widgets().lblKemasan), QStringLiteral("BAG"));
    type(w->widgets().txtBongkar, QStringLiteral("120"));
    type(w->widgets().txtMuat, QStringLiteral("40"));
    type(w->widgets().txtABK, QStringLiteral("21"));
    type(w->widgets().txtTonB1, QStringLiteral("120"));
    type(w->widgets().txtBoxM3, QStringLiteral("40"));
    // The split figures feed the totals checked below: 70 + 50 = 120 unloaded, 40 loaded, 70 + 40
    // = 110 across the first column and 120 + 40 = 160 overall.
    type(w->widgets().txtJmlBongkar1, QStringLiteral("70"));
    type(w->widgets().txtJmlBongkar2, QStringLiteral("50"));
    type(w->widgets().txtJmlMuat1, QStringLiteral("40"));
    QCOMPARE(shownText(w->widgets().lblJmlBongkar), QStringLiteral("120"));
    QCOMPARE(shownText(w->widgets().lblJmlMuat), QStringLiteral("40"));
    QCOMPARE(shownText(w->widgets().lblJmlBM1), QStringLiteral("110"));
    QCOMPARE(shownText(w->widgets().lblJmlBM), QStringLiteral("160"));
    w->widgets().optBahaya_1->click();

    // The destination berth from the berth list; its quay metres follow the ship's length.
    script.act([](QObject* o) {
        auto* d = qobject_cast<frmGetTambat*>(o);
        QVERIFY(d);
        auto* list = d->widgets().lvTambat;
        const int quay = rowWith(list, 0, QStringLiteral("DERMAGA SATU"));
        QVERIFY2(quay >= 0, qPrintable(rows(list).join(u'\n')));
        list->setCurrentIndex(list->model()->index(quay, 0));
        click(d->widgets().cmdPilih);
    });
    pressF1(w->widgets().txtTujuan);
    leave(w->widgets().txtTujuan);
    QCOMPARE(shownText(w->widgets().txtTujuan), QStringLiteral("DERMAGA SATU"));
    // Only the first metre is typed. The second has to follow by itself, 130 further on: 100 gives
    // 230.
    type(w->widgets().txtTujuanMtr1, QStringLiteral("100"));
    QCOMPARE(shownText(w->widgets().txtTujuanMtr2), QStringLiteral("230"));

    // The requested services, each well ahead and before the departure.
    const Ui::frmPPKBD& form = w->widgets();
    // Every requested moment lies between the arrival (day 2, 10:00) and the departure (day 4,
    // 18:00). The earliest falls exactly on the arrival; the latest, day 4 at 12:00, is six hours
    // before the departure.
    const QList<std::tuple<QLineEdit*, QLineEdit*, QString, const char*>> requests = {
        {form.txtTglabuh, form.txtLabuh, day(2), "10:00"},     {form.txtTgtambat1, form.txtTambat1, day(2), "14:00"},
        {form.txtTgtambat2, form.txtTambat2, day(4), "12:00"}, {form.txtTgpandu, form.txtPandu, day(2), "13:00"},
        {form.txtTgtunda, form.txtTunda, day(2), "13:30"},     {form.txtTgair, form.txtAir, day(3), "08:00"},
    };
    for (const auto& [date, time, d, t] : requests) {
        type(date, d);
        // The time is typed as bare digits, "1330", and the field has to show "13:30" with its
        // colon.
        type(time, QString::fromLatin1(t).remove(u':'));
        QCOMPARE(shownText(time), QString::fromLatin1(t));
    }
    type(w->widgets().txtJmlAir, QStringLiteral("25"));
    QComboBox* medium = w->widgets().cboSatair;
    medium->setCurrentIndex(medium->findText(QStringLiteral("Pipa")));
    Q_EMIT medium->activated(medium->currentIndex());
    type(w->widgets().txtKeterangan, QStringLiteral("SANDAR DI DERMAGA SATU"));
    // Only the kind dialog and the four lookups were shown: no message.
    QCOMPARE(script.count(), 5);
    // No message box at all while the form was filled, so none of the typed values was objected
    // to.
    QCOMPARE(texts(script, DialogRequest::MBox), QStringList());
    script.clear();
    QCOMPARE(script.pending(), 0);

    // "Simpan", "Ya": complete, stored READY.
    script.answer(0);
    clickNav(w, SaveButton);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Apakah data akan disimpan ?")});
    QVERIFY(!w->entering());
    QCOMPARE(shownText(w->widgets().lblStatus), QStringLiteral("READY"));
    QCOMPARE(shownText(w->widgets().txtNoaju), QStringLiteral("000001"));
    // Status 01 is what the window calls READY. Unlike the RKSP tables, this one keeps its dates
    // day first, as typed, and "Pipa" is stored as 1.
    QCOMPARE(m_home
                 ->scalar(QStringLiteral("SELECT status || '|' || kdagen || '|' || allop || '|' || regkapal || '|' || "
                                         "norksp || '|' || tgrksp || '|' || jnsmuat || '|' || tujuan || '|' || "
                                         "kdawal2 || '|' || kdakhir2 || '|' || tgtambat1 || ' ' || jamtambat1 || '|' "
                                         "|| volair || '|' || satair FROM tblHeaderPPKB WHERE noaju = ?"),
                          {kNoaju})
                 .toString(),
             QStringLiteral("01|AG1|01|R001|000500|%1|BG|DERMAGA SATU|100|230|%2 14:00|25|1").arg(day(0), day(2)));
    // Row 9 holds the unloading total, with the two parts typed above, 70 and 50, in separate
    // columns.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT lapangan || '/' || gudang FROM tblDetilPPKB WHERE noaju = ? AND id_rec = 9"),
                            {kNoaju})
                 .toString(),
             QStringLiteral("70/50"));
    // The ship is in its arrival cycle now: no second initial document for it.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT isfree FROM tblKapal WHERE regkapal = 'R001'")).toString(),
             QStringLiteral("01"));

    // "Cek" on a READY document only tells its status.
    script.clear();
    click(w->widgets().cmdCek);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Status dokumen: READY.")});
    script.clear();
}

void TestPpkbRoad::ppkbRoad()
{
    // Declared before everything that uses the folder, so it is destroyed last, when the function
    // is left.
    TestHome home(false);
    m_home = &home;
    {
        // The translator installs itself into the program folder first. Writing its settings
        // afterwards needs the TRENVIK folder to exist, as QFile creates a file but no
        // directories.
        QProcess install;
        install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), home.path()});
        QVERIFY(install.waitForFinished(20000));
        QCOMPARE(install.exitCode(), 0);
    }
    const QString translator = home.file(QStringLiteral("TRENVIK"));
    {
        // The customs office gives the arrival its BC 1.0; the port refuses the request.
        QFile ini(QDir(translator).filePath(QStringLiteral("authorities.ini")));
        // Truncate replaces whatever the file held. The surrounding braces close it, which writes
        // it out before any communication run can need it. The number 000500 is repeated in the
        // checks of the arrival and of the PPKB.
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[answer]\nRKSP = accept\nPPKB = reject\n[numbers]\nbc10 = 000500\n");
    }
    DialogScript script;

    // 1. The installation, its reference data and an arrival with its BC 1.0.
    installation(script);
    // A failed QVERIFY or QCOMPARE returns only from the function it stands in. Without this test
    // after each step the road would go on with windows and rows that were never made.
    if (QTest::currentTestFailed())
        return;
    mdiMain* main = mdiMain::existing();
    referenceData(main, script);
    if (QTest::currentTestFailed())
        return;
    arrivalWithBc10(main, script);
    if (QTest::currentTestFailed())
        return;

    // 2. The PPKB entered and saved READY; the window stays open.
    enterPpkb(main, script);
    if (QTest::currentTestFailed())
        return;
    // The same window that enterPpkb left open, found again through the registry. It has to stay
    // open, because the following steps check that its status label changes without reloading by
    // hand.
    auto* w = qobject_cast<frmPPKBD*>(WindowRegistry::instance().window(QStringLiteral("frmPPKBD")));
    QVERIFY(w && w->isVisible());

    // 3. Built and queued from the toolbar: BRMAN98B.FLT, QUEUED under a reference.
    {
        auto* g = qobject_cast<frmGenEdiPPKB*>(openFromToolbar(main, "Bentuk EDIFACT...", "P P K B / D", "frmGenEdiPPKB"));
        QVERIFY(g);
        auto* list = g->widgets().lvPPKB;
        QCOMPARE(rows(list), QStringList{QStringLiteral("%1|%2|KM SAMUDRA|Kedatangan|AG1|READY").arg(kNoaju, day(0))});
        list->setCurrentItem(list->topLevelItem(0));
        script.answer(0);
        click(g->widgets().cmdProses);
        QCOMPARE(script.prompts(),
                 QStringList({QStringLiteral("Dokumen PPKB no/tgl aju : %1/%2 akan dikirim.\r\nAnda yakin ?").arg(kNoaju, day(0)),
                              QStringLiteral("Bentuk EDIFACT sukses.")}));
        // The list offers documents that can still be built, so the queued one has to leave it at
        // once.
        QCOMPARE(list->topLevelItemCount(), 0);
        closeWindow(g);
        script.clear();
    }
    QCOMPARE(ppkb("status"), QStringLiteral("02"));
    // The reference is given when the document is built. It is kept here to prove that the queue
    // lists it and that the port's answer leaves it unchanged.
    const QString snrf = ppkb("snrf");
    QCOMPARE(snrf.size(), 8);
    {
        QFile flat(QDir(translator).filePath(QStringLiteral("BRMAN98B.FLT")));
        QVERIFY(flat.open(QIODevice::ReadOnly));
        const QByteArray text = flat.readAll();
        QVERIFY(text.startsWith("BRENV001"));
        // The document's number stands without its hyphen.
        QVERIFY2(text.contains("AG1000001"), text.left(400).constData());
    }
    // The open window heard of the queue: QUEUED, no determination yet.
    QCOMPARE(shownText(w->widgets().lblStatus), QStringLiteral("QUEUED"));
    // Asked too early, the determination view does not open: a message is shown, and no callback
    // needs to be queued.
    clickNav(w, PpkbButton::PortDecision);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("PPKB ini belum menerima penetapan.")});
    script.clear();

    // 4. The communication run sends it; the port's answer refuses it.
    {
        auto* k = qobject_cast<frmKom*>(openFromToolbar(main, "Komunikasi", nullptr, "frmKom"));
        QVERIFY(k);
        auto* list = k->widgets().lvQueued;
        QCOMPARE(rows(list), QStringList{QStringLiteral("PPKB|%1|%2|KM SAMUDRA||%3|QUEUED").arg(kNoaju, day(0), snrf)});
        script.answer(0);
        click(k->widgets().cmdProses);
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Anda ingin melakukan komunikasi ?"),
                                                QStringLiteral("Proses komunikasi selesai.")}));
        QCOMPARE(list->topLevelItemCount(), 0);
        closeWindow(k);
        script.clear();
    }
    // Stored as 06, which the entry window words as "DITOLAK" and the status list as "REJECT".
    QCOMPARE(ppkb("status"), QStringLiteral("06"));
    QCOMPARE(ppkb("snrf"), snrf);
    QCOMPARE(ppkb("tgkirim").isEmpty(), false);

    // 5. The window shows the refusal; the determination view opens on it.
    QCOMPARE(shownText(w->widgets().lblStatus), QStringLiteral("DITOLAK"));
    QStringList determination;
    // The labels are read before the close button is clicked, since the click ends the dialog.
    script.act([&determination](QObject* o) {
        auto* v = qobject_cast<frmPenetapan*>(o);
        QVERIFY(v);
        determination << v->windowTitle();
        const Ui::frmPenetapan& decision = v->widgets();
        for (QLabel* l : {decision.lblKapal, decision.lblLokasi, decision.lblTujuan, decision.lblLabuh, decision.lblAir2,
                          decision.lblDitetapkanOleh})
            determination << l->text();
        click(decision.cmdClose);
    });
    clickNav(w, PpkbButton::PortDecision);
    // Berth, metres and water are still those of the request. Where nothing was filled in, only
    // the separators remain, as in " / " and " (/)".
    QCOMPARE(determination,
             (QStringList{QStringLiteral("Tanggal/jam Penetapan PPKB"), QStringLiteral("KM SAMUDRA / R001"),
                          QStringLiteral("L A U T / 0 s.d. 0"), QStringLiteral("DERMAGA SATU / 100 s.d. 230"),
                          QStringLiteral(" / "), QStringLiteral("25 Ton dgn media  Pipa"), QStringLiteral(" (/)")}));
    // A refused document can no longer be changed.
    script.clear();
    clickNav(w, EditButton);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Dokumen ini tidak dapat diubah lagi.")});
    script.clear();
    closeWindow(w);

    // 6. Transfer EDI > Tampilkan Status Dokumen > P P K B / D lists it.
    {
        auto* s = qobject_cast<frmPPKBStatus*>(openFromMenu(main, "mnuDisplayPPKB", "frmPPKBStatus"));
        QVERIFY(s);
        QCOMPARE(rows(s->widgets().lvPPKB),
                 QStringList{QStringLiteral("%1|%2|Dokumen Awal|Kedatangan|KM SAMUDRA|||REJECT").arg(kNoaju, day(0))});
        closeWindow(s);
    }

    QCOMPARE(g_programEnds, 0);
    // The main window goes while the program folder still exists, because home is destroyed only
    // after this, on leaving the function.
    delete main;
    m_home = nullptr;
}

// Makes the main function with a QApplication. The moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestPpkbRoad)
#include "test_ppkb_road.moc"
