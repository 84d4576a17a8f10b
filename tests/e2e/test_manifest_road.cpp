// The road a user takes with the manifests, from a fresh program folder to a
// registered inward manifest and an outward one rejected, corrected and
// registered, through the real windows: the identity and login windows, the
// reference windows, the RKSP entry and its generation and communication to
// a BC 1.0, then the manifest entry window made from that RKSP (header, pos
// rows in two groups, containers, the check), the manifest message window,
// the communication run, the status list and the response window with its
// print. The stand-in translator answers for the customs office; every
// modal question goes through the dialog seam.
#include "roadsupport.h"
#include "manifest/message/frmshowrespon.h"
#include "manifest/message/ui_frmshowrespon.h"
#include "manifest/message/frmstatusdokumen.h"
#include "manifest/message/ui_frmstatusdokumen.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/ui_frmflatmanf.h"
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
#include "guitest.h"
#include "testhome.h"

#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "shell/editmode.h"
#include "app/start/frmlogin.h"
#include "app/start/ui_frmlogin.h"
#include "app/start/programend.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "common/windows/frmlist.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/ui_frmcontainerv.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "reports/reportpreview.h"
#include "reports/ui_reportpreview.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>
#include <QToolButton>

using namespace RoadSupport;

namespace {
// The first six characters of every document number this test builds; also typed as the office in
// the identity, partner and RKSP windows, so the three must agree.
const QString kOffice = QStringLiteral("040300");
// Six digits that follow the office in a document number. Office and registration together make
// the 12-character prefix that manifestRoad takes with m_rksp.left(12).
const QString kRegistration = QStringLiteral("000123");
// Ten characters, which the envelope record pads with spaces to twenty, so after the eight
// characters "ENV00101" the message name starts at offset 28.
const QString kPartnerEdi = QStringLiteral("IDJKTBC001");
// Goes out through authorities.ini as the reason for the rejection and must come back unchanged in
// tblResponMan and in the response window.
const QString kRejectNote = QStringLiteral("PELABUHAN TUJUAN TIDAK SESUAI");
// What a communication run says when the customs office answered a manifest
// (the translator of this installation is of kind 2).
const QStringList manifestAnswered = {QStringLiteral("Anda ingin melakukan komunikasi ?"),
                                      QStringLiteral("Ada respon MANIFES diterima."),
                                      QStringLiteral("Proses komunikasi selesai.")};

// Lives at file scope because the handler that counts it captures nothing. It must still be zero
// at the end of the road.
int g_programEnds = 0;

// Builds the 26-character key used as "car" in the tables: 6 office digits, 6 registration digits,
// 8 date digits, then the 6-digit noaju. The argument must already be zero-padded, as in "000001",
// because right(6) is later used to get it back.
QString carOf(const QString& noaju) { return kOffice + kRegistration + today("yyyyMMdd") + noaju; }

// One pos as the user types it on the pos page.
struct Pos
{
    const char* bl;
    const char* shipper;
    const char* consignee;
    // Typed as text but added up by the header: 120, 40 and 10 on the inward manifest give the
    // expected total of 170.
    const char* packages;
    const char* gross;
    // The number declared on the pos page. It has to equal the length of the container list given
    // to addPos, since that method expects the container window to close without a question.
    int containers;
};

// One container as typed into the container window.
struct Container
{
    const char* owner;   // owner code and category letter
    // The check digit has to be right, because addPos expects silence after typing it. For
    // CSQU305438 the letters count 13, 30, 28 and 32; weighted by 1, 2, 4 and so on up to 512, the
    // ten characters sum to 6185, which leaves 3 when divided by 11, hence 3054383.
    const char* serial;  // six serial digits and the check digit
    const char* size;
    const char* type;
    const char* seal;
};
}

// One long slot drives the road, and the helpers share its state through the members. The Qt Test
// macros end a failing function with a plain return, so helpers that use them are void, while
// those that return a value report trouble through a null, an empty list or a warning.
class TestManifestRoad : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void manifestRoad();

private:
    // Reads one column of the row with this car as text, with a NULL column read as an empty
    // string.
    QString value(const char* table, const char* column, const QString& car);
    void authorities(const QByteArray& text);
    void startAndLogIn();
    void referenceData();
    void rkspWithBc10();
    frmManifest* openManifest(const char* command, const QString& caption);
    void newFromRksp(frmManifest* w, const QString& expectedCar);
    void completeHeader(frmManifest* w, const QString& car, const QString& table);
    void addPos(frmManifest* w, QLabel* groupLabel, const char* group, const QString& expectedNopos, const Pos& pos,
                const QList<Container>& containers);
    QStringList check(frmManifest* w);
    // The reference comes back through a pointer because the body uses QVERIFY and QCOMPARE, which
    // need a void function.
    void queueMessage(const char* command, const QString& car, const char* table, QString* snrf);
    void communicate(const QStringList& expectedPrompts);
    QStringList statusList();

    // Borrowed from a local of manifestRoad, so the helpers may use it only while that slot runs.
    TestHome* m_home = nullptr;
    // Not created here: startAndLogIn picks up the existing main window, and manifestRoad deletes
    // it at the end.
    mdiMain* m_main = nullptr;
    // Also borrowed from a local of manifestRoad. It has to be set before the first window opens,
    // since startAndLogIn already reads its count.
    DialogScript* m_script = nullptr;
    // The translator's folder under the test home. The test writes authorities.ini there and reads
    // the flat file from it.
    QString m_translator;
    // Full number of the RKSP, set by rkspWithBc10. Both manifests are made from it, so
    // newFromRksp depends on that step having run.
    QString m_rksp;
};

void TestManifestRoad::initTestCase()
{
    // The handler must be in place before any window opens, so that a request to end the program
    // is counted and can fail the test at its end.
    ProgramEnd::setHandler([](int) { ++g_programEnds; });
    AppWiring::install();
    // The translator's clock is today's, so the dates it writes are the ones the windows show.
    qputenv("TRENVIK_NOW", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
}

void TestManifestRoad::cleanupTestCase()
{
    // An empty handler takes the counting one out again.
    ProgramEnd::setHandler({});
}

QString TestManifestRoad::value(const char* table, const char* column, const QString& car)
{
    // Table and column names cannot be bound as SQL parameters, so they are spliced into the text
    // and must be plain literals from the test; the car is bound.
    return m_home
        ->scalar(QStringLiteral("SELECT ifnull(%1, '') FROM %2 WHERE car = ?").arg(QLatin1String(column), QLatin1String(table)),
                 {car})
        .toString();
}

// How the simulated customs office answers the next communication run.
void TestManifestRoad::authorities(const QByteArray& text)
{
    // Truncating drops the earlier instructions, so each call has to state whatever the next run
    // needs. The file is flushed and closed when the local goes out of scope, before a
    // communication run can read it.
    QFile ini(QDir(m_translator).filePath(QStringLiteral("authorities.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text);
}

// First start: the identity window, then the login window; MASTER logs in.
void TestManifestRoad::startAndLogIn()
{
    // Returns the first window of the start. In a fresh folder that has to be the identity window,
    // not the login.
    QWidget* first = AppStart::run({});
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmRegistrasi"));
    fillIdentity(first, QStringLiteral("ag1"), QStringLiteral("pt samudera raya"), kOffice, kRegistration);
    // A zero count means that storing the identity raised no modal question.
    QCOMPARE(m_script->count(), 0);

    auto* login = shown<frmLogin>();
    QVERIFY(login);
    // The main window is built, hidden, once the login has been painted.
    QTRY_VERIFY(mdiMain::existing());
    m_main = mdiMain::existing();
    QVERIFY(m_main);
    type(login->widgets().txtUsername, QStringLiteral("master"));
    type(login->widgets().txtPassword, QStringLiteral("kelombit"));
    click(login->widgets().cmdLogin);
    QCOMPARE(m_script->count(), 0);
    QVERIFY(m_main->isVisible());
    // The code was typed as "ag1"; the session must hold it in capitals.
    QCOMPARE(SessionCarryOver::instance().var_mKdagen, QStringLiteral("AG1"));
    // Qt leaves objects given to deleteLater until an event loop takes them. Forcing this here
    // gets rid of closed start windows before later steps look for windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The ship, the customs office's EDI partner and the berth.
void TestManifestRoad::referenceData()
{
    {
        // The cast gives null when the menu opens a window of another class, so the check below
        // covers both a missing and a wrong window.
        auto* w = qobject_cast<frmKapal*>(openFromMenu(m_main, "mnuShowKapal", "frmKapal"));
        QVERIFY(w);
        click(w->button(KapalButton::Add));
        typeRoadShip(w);
        // The answer is queued before the click because the question is raised while the click is
        // still being handled.
        m_script->answer(0);
        click(w->button(KapalButton::Save));
        QCOMPARE(m_home->scalar(QStringLiteral("SELECT nmkapal FROM tblKapal WHERE regkapal = 'R001'")).toString(),
                 QStringLiteral("KM SAMUDRA"));
        closeWindow(w);
        // Empties the script so that the prompts of this window do not count in the next one's
        // expectations.
        m_script->clear();
    }
    {
        auto* w = qobject_cast<frmPartner*>(openFromMenu(m_main, "mnuBisnisPartner", "frmPartner"));
        QVERIFY(w);
        click(w->button(PartnerButton::Add));
        type(w->widgets().txtKdkpbc, kOffice);
        type(w->widgets().txtNamalokal, QStringLiteral("KPPBC TPK"));
        // This number, stored for the office, is what the manifest's envelope record must carry
        // later on.
        type(w->widgets().txtEdinumber, kPartnerEdi);
        type(w->widgets().txtKeterangan, QStringLiteral("KPU TANJUNG PRIOK"));
        m_script->answer(0);
        click(w->button(PartnerButton::Save));
        QCOMPARE(m_home->scalar(QStringLiteral("SELECT edinumber FROM tblPartner WHERE kdkpbc = ?"), {kOffice}).toString(),
                 kPartnerEdi);
        closeWindow(w);
        m_script->clear();
    }
    {
        auto* w = qobject_cast<frmKade*>(openFromMenu(m_main, "mnuKade", "frmKade"));
        QVERIFY(w);
        click(w->button(KadeButton::Add));
        type(w->widgets().txtKdKade, QStringLiteral("K01"));
        type(w->widgets().txtUrKade, QStringLiteral("DERMAGA SATU"));
        click(w->button(KadeButton::Save));
        // Saving a berth is expected to give this one message and nothing else, so the whole list
        // is compared.
        QCOMPARE(m_script->prompts(), QStringList{QStringLiteral("Data Telah Tersimpan")});
        closeWindow(w);
        m_script->clear();
    }
}

// An RKSP entered, generated, sent and answered with its BC 1.0.
void TestManifestRoad::rkspWithBc10()
{
    // Worked out beforehand from the number expected in a fresh folder, then compared with what
    // the window gives itself on saving.
    m_rksp = carOf(QStringLiteral("000001"));
    {
        auto* w = qobject_cast<frmRKSP*>(openFromMenu(m_main, "mnurksp", "frmRKSP"));
        QVERIFY(w);
        click(nav(w, AddButton));
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000001"));
        type(w->widgets().txtKdkpbc, kOffice);
        QComboBox* ship = w->widgets().cboNmkapal;
        const int at = ship->findText(QStringLiteral("[ R001 ] KM SAMUDRA"));
        QVERIFY(at >= 0);
        ship->setCurrentIndex(at);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // Emitting it by hand lets the window react as if the ship had been picked.
        Q_EMIT ship->activated(at);
        typeRoadArrival(w);
        m_script->answer(0);
        click(nav(w, SaveButton));
        QCOMPARE(w->currentCar(), m_rksp);
        // The status steps followed in this method are 01 once saved, 02 once the message is
        // generated and 05 once the BC 1.0 has arrived.
        QCOMPARE(value("tblHeaderPKK", "status", m_rksp), QStringLiteral("01"));
        closeWindow(w);
        m_script->clear();
    }
    {
        auto* w = qobject_cast<frmGenRKSP*>(openFromMenu(m_main, "mnuKonstrukRKSP", "frmGenRKSP"));
        QVERIFY(w);
        auto* list = w->findChild<QTreeView*>();
        QVERIFY(list);
        // A negative row means that the RKSP is not offered; the rows that are there are then
        // printed with the failure.
        const int row = rowWith(list, 0, QStringLiteral("000001"));
        QVERIFY2(row >= 0, qPrintable(rows(list).join(u'\n')));
        // The row has to be current before the button is pressed, since the generation works on
        // the chosen RKSP.
        list->setCurrentIndex(list->model()->index(row, 0));
        m_script->answer(0);
        click(w->widgets().cmdProses);
        QVERIFY2(m_script->prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")),
                 qPrintable(m_script->prompts().join(u'\n')));
        QCOMPARE(value("tblHeaderPKK", "status", m_rksp), QStringLiteral("02"));
        closeWindow(w);
        m_script->clear();
    }
    // Differs from manifestAnswered only in the middle message, which names the kind of answer
    // received.
    communicate({QStringLiteral("Anda ingin melakukan komunikasi ?"), QStringLiteral("Ada respon RKSP/JKSP diterima."),
                 QStringLiteral("Proses komunikasi selesai.")});
    QCOMPARE(value("tblHeaderPKK", "status", m_rksp), QStringLiteral("05"));
    // The number is the bc10 entry of authorities.ini, so this shows that the answer was read back
    // into the RKSP.
    QCOMPARE(value("tblDetilPKK", "nobc", m_rksp), QStringLiteral("000500"));
}

frmManifest* TestManifestRoad::openManifest(const char* command, const QString& caption)
{
    // One class serves both the inward and the outward manifest, so the cast alone cannot tell
    // which one opened; the caption does that.
    auto* w = qobject_cast<frmManifest*>(openFromMenu(m_main, command, "frmManifest"));
    if (!w)
        return nullptr;
    if (w->windowTitle() != caption) {
        qWarning("manifest window shows %s", qPrintable(w->windowTitle()));
        return nullptr;
    }
    // The main window's toolbars act on the manifest window in front.
    if (EditMode::instance().activeWindow() != w) {
        qWarning("the toolbars act on another window");
        return nullptr;
    }
    return w;
}

// "Load data dari RKSP": the RKSP chosen from the list; a header with the
// next manifest number, written at once with status EDIT.
void TestManifestRoad::newFromRksp(frmManifest* w, const QString& expectedCar)
{
    QStringList offered;
    QString caption;
    // Registered before the key press because the list window opens and closes within it. The
    // callback writes into locals of this method, so it must run before the method returns.
    m_script->act([&](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        // A failure here leaves only the callback. The caption then stays empty, and the
        // comparison after the key press fails as well.
        QVERIFY(list);
        caption = list->windowTitle();
        offered = lines(list->lstData());
        list->lstData()->setCurrentRow(0);
        list->cmdOK()->click();
    });
    pressKey(m_main, EditingButton::LoadRksp);
    QCOMPARE(caption, QStringLiteral("Pilih data RKSP yang akan dibuat Manifestnya."));
    // The folder holds a single RKSP, so row 0 is the right choice. Making the inward manifest
    // does not take it off the list: the outward one expects the same single line.
    QCOMPARE(offered.size(), 1);
    // The RKSP's number, ship, arrival date and its BC 1.0 number and date.
    QCOMPARE(offered.first(), m_rksp.leftJustified(30, u' ') + QStringLiteral("KM SAMUDRA").leftJustified(20, u' ')
                                  + today("dd/MM/yyyy") + QStringLiteral("  ") + QStringLiteral("000500").leftJustified(10, u' ')
                                  + today("dd-MM-yyyy"));
    // The setting follows the last manifest number given out. Inward and outward share one
    // sequence: the inward manifest gets 000001 and the outward one 000002.
    QCOMPARE(ReadSetting(8), expectedCar.right(6));
    QCOMPARE(w->widgets().txtNoaju->text(), expectedCar.right(6));
    QCOMPARE(w->widgets().txtsts->text(), QStringLiteral("EDIT"));
    QCOMPARE(w->widgets().txtNmAngk->text(), QStringLiteral("KM SAMUDRA"));
    // The header has already been written, so the window must not be in adding mode; completing it
    // goes through Edit instead of New.
    QVERIFY(!w->blnAdd);
}

// "Ubah" on the header page, the missing entries typed, "Simpan": the header
// is stored and checked.
void TestManifestRoad::completeHeader(frmManifest* w, const QString& car, const QString& table)
{
    pressKey(m_main, EditingButton::Edit);
    QVERIFY(w->blnEdit);
    // The one entry typed on the header page; the other header data has to come from the RKSP for
    // the check after saving to find nothing missing.
    type(w->widgets().txtVoyFlag, QStringLiteral("ID"));
    QStringList errors;
    // Saving may bring up a list of what is missing. If no such window appears, errors stays empty
    // and the header counts as complete.
    m_script->act([&](QObject* window) {
        if (auto* list = qobject_cast<frmList*>(window))
            errors = lines(list->lstKesalahan());
    });
    pressKey(m_main, EditingButton::Save);
    // The window leaves editing mode when the save went through. Otherwise the prompts collected
    // so far explain why not.
    QVERIFY2(!w->blnEdit, qPrintable(m_script->prompts().join(u'\n')));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call.
    QCOMPARE(value(table.toLatin1().constData(), "voyflag", car), QStringLiteral("ID"));
    m_script->clear();
}

// "Baru" on the pos page of a group, the pos typed and stored, and its
// containers entered in the container window.
void TestManifestRoad::addPos(frmManifest* w, QLabel* groupLabel, const char* group, const QString& expectedNopos,
                              const Pos& pos, const QList<Container>& containers)
{
    // From the header page the group's label is clicked at once. On the pos page of the same
    // group, as for the second pos of 01I, the window stays where it is; for 02I after 01I it
    // first goes back to the header, because the labels are there.
    if (w->indexMan() == 0 || w->currentGroup() != QLatin1String(group)) {
        // Another group is chosen from the header page.
        if (w->indexMan() != 0)
            click(w->widgets().cmdGoToHeaderr);
        QCOMPARE(w->indexMan(), 0);
        clickLabel(groupLabel);
    }
    // The main window's toolbars act on it.
    QCOMPARE(EditMode::instance().activeWindow(), static_cast<QObject*>(w));
    QCOMPARE(w->indexMan(), 1);
    QCOMPARE(w->currentGroup(), QLatin1String(group));
    pressKey(m_main, EditingButton::New);
    QVERIFY(w->blnAdd);
    // Numbers run per group: 01I gets 0001 and 0002, and 02I starts again at 0001.
    QCOMPARE(w->widgets().txtnopos->text(), expectedNopos);
    type(w->widgets().txtNoBL, QLatin1String(pos.bl));
    // Typed as eight digits without separators; the field must put in the slashes itself.
    type(w->widgets().txt_tgBl, today("ddMMyyyy"));
    QCOMPARE(w->widgets().txt_tgBl->text(), today("dd/MM/yyyy"));
    // Typed in small letters on purpose of the check further down, where the looked-up port name
    // must still appear.
    type(w->widgets().txtdPelMuat, QStringLiteral("cnsha"));
    type(w->widgets().txtKpbcMuat, QStringLiteral("SGSIN"));
    type(w->widgets().txtdPelBkr, QStringLiteral("IDTPP"));
    type(w->widgets().txtKpbcBkr, QStringLiteral("IDJKT"));
    QCOMPARE(w->widgets().lbldPelMuat->text(), QStringLiteral("SHANGHAI"));
    type(w->widgets().txtNmShipper, QLatin1String(pos.shipper));
    type(w->widgets().txtAlShipper, QStringLiteral("NO 8 HUANGPU ROAD"));
    type(w->widgets().txtNmConsg, QLatin1String(pos.consignee));
    type(w->widgets().txtAlConsg, QStringLiteral("JL ENGGANO 5"));
    type(w->widgets().txtNmNotify, QStringLiteral("SAME AS CONSIGNEE"));
    type(w->widgets().txtAlNotify, QStringLiteral("JL ENGGANO 5"));
    type(w->widgets().txtJmlKemas, QLatin1String(pos.packages));
    type(w->widgets().txtJnKemas, QStringLiteral("ct"));
    // "ct" in small letters must also find its description.
    QCOMPARE(w->widgets().lblJnKemas->text(), QStringLiteral("CARTON"));
    type(w->widgets().txtBruto, QLatin1String(pos.gross));
    type(w->widgets().txtVolume, QStringLiteral("12.5"));
    type(w->widgets().txtJmlCont, QString::number(pos.containers));
    // Cleared just before saving, so that the zero count below speaks for the save alone.
    m_script->clear();
    pressKey(m_main, EditingButton::Save);
    // Adding mode ends only when the pos was accepted; a refusal shows up in the printed prompts.
    QVERIFY2(!w->blnAdd, qPrintable(m_script->prompts().join(u'\n')));
    QCOMPARE(m_script->count(), 0);
    // The stored pos must still be the one on the page, because the container window opened next
    // is entered from it.
    QCOMPARE(w->widgets().txtNoBL->text(), QLatin1String(pos.bl));

    // A pos declared with 0 containers ends here, and the container window is never opened for it.
    if (containers.isEmpty())
        return;
    clickLabel(w->widgets().lblEditCont);
    auto* cv = shown<frmContainerV>();
    QVERIFY(cv);
    QCOMPARE(cv->windowTitle(), QStringLiteral("Container"));
    for (const Container& c : containers) {
        click(cv->widgets().cmdTambah);
        QVERIFY(cv->adding());
        type(cv->widgets().txtNoCont1, QLatin1String(c.owner));
        // Owner and serial are two fields but are stored joined: "CSQU" and "3054383" become
        // CSQU3054383 in the nocont column.
        type(cv->widgets().txtNoCont2, QLatin1String(c.serial));
        // A right check digit passes without a word.
        QCOMPARE(m_script->count(), 0);
        // Size and type are set as edit text, without picking an entry from the drop-down list.
        cv->widgets().cmbUkCont->setEditText(QLatin1String(c.size));
        cv->widgets().cmbTipeCont->setEditText(QLatin1String(c.type));
        type(cv->widgets().txtSealNum, QLatin1String(c.seal));
        click(cv->widgets().cmdUbah);  // "Simpan"
        QVERIFY2(!cv->adding(), qPrintable(m_script->prompts().join(u'\n')));
    }
    // QCOMPARE needs both sides to have the same type, hence the cast of the list size to int.
    QCOMPARE(cv->widgets().lsvCon->topLevelItemCount(), int(containers.size()));
    // As many as declared: closed without a question.
    click(cv->widgets().cmdClose);
    QCOMPARE(m_script->count(), 0);
    // Closing only schedules the deletion. It is carried out here so that the next check does not
    // find the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown<frmContainerV>());
    // The manifest window must take input again, or the next pos could not be entered.
    QVERIFY(w->isEnabled());
}

// "Cek" on the header page: what the check found missing (empty when nothing).
QStringList TestManifestRoad::check(frmManifest* w)
{
    QStringList errors;
    QStringList data;
    m_script->clear();
    // Reads both columns of the result while the window exists, since its lists are gone
    // afterwards. With no list window errors stays empty, which callers take as nothing missing.
    m_script->act([&](QObject* window) {
        if (auto* list = qobject_cast<frmList*>(window)) {
            errors = lines(list->lstKesalahan());
            data = lines(list->lstData());
        }
    });
    w->widgets().cmdCek->click();
    QCoreApplication::processEvents();
    // Callers merely compare the returned list, so the warning adds which data each missing entry
    // belongs to.
    if (!errors.isEmpty())
        qWarning("check: %s / %s", qPrintable(data.join(u'|')), qPrintable(errors.join(u'|')));
    m_script->clear();
    return errors;
}

// The manifest message built and queued from its message window: QUEUED
// under the translator's reference, which lands in *snrf.
void TestManifestRoad::queueMessage(const char* command, const QString& car, const char* table, QString* snrf)
{
    auto* w = qobject_cast<FrmFlatmanf*>(openFromMenu(m_main, command, "FrmFlatmanf"));
    QVERIFY(w);
    // lineWith gives -1 when no line contains the number. Here that means that the manifest was
    // not ready, for instance because "Cek" had not been run.
    const int at = lineWith(w->widgets().ListInManhReady, car);
    QVERIFY2(at >= 0, qPrintable(lines(w->widgets().ListInManhReady).join(u'\n')));
    chooseLine(w->widgets().ListInManhReady, at);
    m_script->clear();
    m_script->answer(MsgBoxResult::Yes);
    click(w->widgets().cmdproses);
    // The list is compared whole and in order: the question naming the manifest, then the success
    // message.
    QCOMPARE(m_script->prompts(), QStringList({QStringLiteral("Buat Flat Manifest \r\nNo.Aju : ") + car + QStringLiteral("\r\n"),
                                               QStringLiteral("Pembentukan Edifact / Add Queued berhasil")}));
    // A plain Enter does not queue the manifest: "No" is the question's answer to it.
    QCOMPARE(m_script->shown().first().buttons.value(m_script->shown().first().defaultButton), QStringLiteral("No"));
    // Queued: no longer offered.
    QCOMPARE(lineWith(w->widgets().ListInManhReady, car), -1);
    // Closed before the tables are read; what follows checks the stored result, not the window.
    closeWindow(w);
    m_script->clear();
    QCOMPARE(value(table, "status", car), QStringLiteral("02"));
    *snrf = m_home->scalar(QStringLiteral("SELECT snrf FROM tblStatusKom WHERE car = ? AND status = '02'"), {car}).toString();
    // A message row with status 02 and a reference must exist, as the reference is the key by
    // which the test finds this message again.
    QVERIFY(!snrf->isEmpty());
}

// Transfer EDI > Komunikasi: everything queued is sent and the answers read.
void TestManifestRoad::communicate(const QStringList& expectedPrompts)
{
    auto* w = qobject_cast<frmKom*>(openFromMenu(m_main, "mnuKomunikasi", "frmKom"));
    QVERIFY(w);
    m_script->clear();
    // Queued in advance for the question that opens the run.
    m_script->answer(0);
    click(w->widgets().cmdProses);
    // Used for the RKSP and for both manifests, so the caller supplies the texts. An additional or
    // missing message fails as much as a different one.
    QCOMPARE(m_script->prompts(), expectedPrompts);
    // An empty queue shows that nothing was left unsent.
    QCOMPARE(w->widgets().lvQueued->topLevelItemCount(), 0);
    closeWindow(w);
    m_script->clear();
}

// Transfer EDI > Tampilkan Status Dokumen > Manifes: every message with its status word.
QStringList TestManifestRoad::statusList()
{
    auto* w = qobject_cast<FrmStatusDokumen*>(openFromMenu(m_main, "mnuDisplayManIn", "FrmStatusDokumen"));
    // No macro can be used in a function with a result. An empty list makes the caller's size
    // check fail instead.
    if (!w)
        return {};
    // Copied out before the window is closed, because the lines belong to its list widget.
    const QStringList out = lines(w->widgets().ListStatusDokumen);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// Each part builds on the rows and files that the earlier one left behind, so the slot stops at
// the first failure instead of reporting errors that merely follow from it.
void TestManifestRoad::manifestRoad()
{
    TestHome home(false);
    m_home = &home;
    {
        // The real program sets up the folder in a process of its own, which must end with code 0
        // within 20 seconds.
        QProcess install;
        install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), home.path()});
        QVERIFY(install.waitForFinished(20000));
        QCOMPARE(install.exitCode(), 0);
    }
    m_translator = home.file(QStringLiteral("TRENVIK"));
    // Both kinds of document are accepted, and the two numbers are chosen to differ, so a BC 1.0
    // number cannot be mistaken for a BC 1.1 number in later checks.
    authorities("[answer]\nRKSP = accept\nMANIFEST = accept\n[numbers]\nbc10 = 000500\nbc11 = 000900\n");
    DialogScript script;
    m_script = &script;

    // 1. A fresh program folder, the reference data and an RKSP with its BC 1.0.
    startAndLogIn();
    // A failed macro inside a helper returns from that helper only. Without this test after each
    // helper, the road would go on with half-made data.
    if (QTest::currentTestFailed())
        return;
    referenceData();
    if (QTest::currentTestFailed())
        return;
    rkspWithBc10();
    if (QTest::currentTestFailed())
        return;

    // 2. The inward manifest made from the RKSP.
    const QString inward = m_rksp.left(12) + today("yyyyMMdd") + QStringLiteral("000001");
    {
        // The RKSP and the inward manifest both start their sequences at 000001 and so have the
        // same 26 characters. The table named in each query keeps them apart.
        frmManifest* w = openManifest("mnuPerekamanInman", QStringLiteral("Inward Manifest - Header"));
        QVERIFY(w);
        newFromRksp(w, inward);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value("tblInManHeader", "carrksp", inward), m_rksp);
        // The inward status runs 00 (EDIT), 01 (READY), 02 (QUEUED) and 21 (BC 1.1) in the checks
        // below; the outward one ends at 48 (REJECT).
        QCOMPARE(value("tblInManHeader", "status", inward), QStringLiteral("00"));
        QCOMPARE(value("tblInManHeader", "nobc10", inward), QStringLiteral("000500"));
        QCOMPARE(w->widgets().txt_bc10->text(), QStringLiteral("000500"));
        // This test types neither port on the header page; both must have been carried over from
        // the RKSP.
        QCOMPARE(w->widgets().txtPelasal->text(), QStringLiteral("SGSIN"));
        QCOMPARE(w->widgets().txtPelnext->text(), QStringLiteral("IDSUB"));
        completeHeader(w, inward, QStringLiteral("tblInManHeader"));
        if (QTest::currentTestFailed())
            return;

        // Pos rows in two groups, with their containers.
        addPos(w, w->widgets().lblI01I, "01I", QStringLiteral("0001"),
               {"BL-SHA-001", "SHANGHAI TEXTILE CO", "PT KAIN NUSANTARA", "120", "2500.5", 1},
               {{"CSQU", "3054383", "20", "FCL", "SL001"}});
        if (QTest::currentTestFailed())
            return;
        // Zero containers and an empty list belong together: this pos covers the case in which the
        // container window stays closed.
        addPos(w, w->widgets().lblI01I, "01I", QStringLiteral("0002"),
               {"BL-SHA-002", "NINGBO TOOLS LTD", "PT ALAT JAYA", "40", "800", 0}, {});
        if (QTest::currentTestFailed())
            return;
        // Opens a second group while the window shows 01I, so addPos has to go by way of the
        // header. TGHU765432 also covers an edge of the check digit: its sum of 3321 leaves 10
        // when divided by 11, and 10 is written as 0.
        addPos(w, w->widgets().lblI02I, "02I", QStringLiteral("0001"),
               {"BL-SHA-003", "SUZHOU MACHINERY", "PT MESIN LANJUT", "10", "14000", 2},
               {{"MSCU", "1234566", "40", "FCL", "SL002"}, {"TGHU", "7654320", "40", "FCL", "SL003"}});
        if (QTest::currentTestFailed())
            return;
        // The subquery sorts the rows first, so that the joined text has a fixed order to compare
        // with.
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdgrup || '/' || nopos || '/' || nobl, ',') FROM "
                                            "(SELECT * FROM tblInManDetil WHERE car = ? ORDER BY kdgrup, nopos)"),
                             {inward})
                     .toString(),
                 QStringLiteral("01I/0001/BL-SHA-001,01I/0002/BL-SHA-002,02I/0001/BL-SHA-003"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nocont, ',') FROM (SELECT nocont FROM tblInManContainer "
                                            "WHERE car = ? ORDER BY nocont)"),
                             {inward})
                     .toString(),
                 QStringLiteral("CSQU3054383,MSCU1234566,TGHU7654320"));
        // The header marks the two groups that have pos.
        QCOMPARE(home.scalar(QStringLiteral("SELECT g01i || '|' || g02i || '|' || ifnull(g03i, 0) || '|' || nihil FROM "
                                            "tblInManHeader WHERE car = ?"),
                             {inward})
                     .toString(),
                 QStringLiteral("-1|-1|0|0"));

        // Back on the header page: the totals follow the rows, and the check finds nothing missing.
        click(w->widgets().cmdGoToHeaderr);
        QCOMPARE(w->indexMan(), 0);
        // Counts the pos of both groups together, two in 01I and one in 02I.
        QCOMPARE(w->widgets().lblJmBL->text(), QStringLiteral("3"));
        // The check also moves the status forward: only after it finds nothing missing are READY
        // and 01 expected.
        QCOMPARE(check(w), QStringList());
        QCOMPARE(w->widgets().txtsts->text(), QStringLiteral("READY"));
        QCOMPARE(value("tblInManHeader", "status", inward), QStringLiteral("01"));
        // Expected are 3 pos, 1 + 0 + 2 containers and 120 + 40 + 10 packages, with -1 as the set
        // value of the complete flag. The casts give whole numbers whatever way the totals are
        // stored.
        QCOMPARE(home.scalar(QStringLiteral("SELECT CAST(hjmlbl AS INTEGER) || '|' || CAST(hjmlcont AS INTEGER) || '|' || "
                                            "CAST(hjmlkemas AS INTEGER) || '|' || lengkap FROM tblInManHeader WHERE car = ?"),
                             {inward})
                     .toString(),
                 QStringLiteral("3|3|170|-1"));
        closeWindow(w);
        script.clear();
    }
    if (QTest::currentTestFailed())
        return;

    // DOKMANIF.FLT built and queued from Bentuk EDIFACT > Inward Manifes > Original.
    QString inSnrf;
    // Depends on the check before it, since the message window offers the manifests that are
    // ready.
    queueMessage("mnkio", inward, "tblInManHeader", &inSnrf);
    if (QTest::currentTestFailed())
        return;
    {
        // The translator of this installation (kind 2) reads it from its own folder.
        QFile flat(QDir(m_translator).filePath(QStringLiteral("DOKMANIF.FLT")));
        QVERIFY(flat.open(QIODevice::ReadOnly));
        // Records end in a carriage return and a line feed. Splitting at the line feed leaves the
        // carriage return on each record and an empty piece after the last, which the loop below
        // allows for.
        const QList<QByteArray> records = flat.readAll().split('\n');
        // Also guards the reads of the first and second record that follow.
        QVERIFY(records.size() > 10);
        // The envelope names the office's EDI partner and the message.
        QVERIFY2(records.first().startsWith("ENV00101" + kPartnerEdi.toLatin1().leftJustified(20, ' ') + "DOKMANIF"),
                 records.first().constData());
        QVERIFY2(records.at(1).startsWith("HCAR0101" + inward.toLatin1()), records.at(1).constData());
        for (const QByteArray& r : records)
            QVERIFY2(r.isEmpty() || r.endsWith('\r'), r.constData());
        // Joined again because the search does not care in which record a number stands.
        const QByteArray all = records.join('\n');
        for (const char* expected : {"BL-SHA-001", "BL-SHA-002", "BL-SHA-003", "CSQU3054383", "MSCU1234566", "TGHU7654320"})
            QVERIFY2(all.contains(expected), expected);
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT kodekirim || '|' || jndokumen || '|' || status FROM tblStatusKom WHERE snrf = ?"),
                         {inSnrf})
                 .toString(),
             QStringLiteral("Original|IN|02"));
    {
        // The RKSP sent earlier must not appear here; the list holds the one manifest message.
        const QStringList l = statusList();
        QCOMPARE(l.size(), 1);
        QVERIFY2(l.first().startsWith(QStringLiteral("IM Original 000001 ") + today("dd/MM/yyyy") + QStringLiteral(" 040300 ")
                                      + inSnrf),
                 qPrintable(l.first()));
        QVERIFY2(l.first().endsWith(QStringLiteral("QUEUED")), qPrintable(l.first()));
    }

    // The communication run sends it; the customs office answers with the BC 1.1.
    communicate(manifestAnswered);
    if (QTest::currentTestFailed())
        return;
    // The header and the message row must both move to 21, and the header also takes the number
    // and date of the BC 1.1.
    QCOMPARE(value("tblInManHeader", "status", inward), QStringLiteral("21"));
    QCOMPARE(value("tblInManHeader", "nobc11", inward), QStringLiteral("000900"));
    // The date is written by the translator, whose clock initTestCase set to today, so it can be
    // compared with today's date.
    QCOMPARE(value("tblInManHeader", "tgbc11", inward), today("dd/MM/yyyy"));
    QCOMPARE(value("tblStatusKom", "status", inward), QStringLiteral("21"));
    // The response file was read and put away.
    QVERIFY(!QFileInfo::exists(QDir(m_translator).filePath(QStringLiteral("RESMANIF.DAT"))));
    {
        const QStringList l = statusList();
        QCOMPARE(l.size(), 1);
        QVERIFY2(l.first().endsWith(QStringLiteral("BC 1.1")), qPrintable(l.first()));
    }
    // The response window shows the answer, and its print opens in the preview.
    {
        auto* w = qobject_cast<FrmShowRespon*>(openFromMenu(m_main, "mnuResponmanifes", "FrmShowRespon"));
        QVERIFY(w);
        const int at = lineWith(w->widgets().ListStatusDokumen, inward);
        QVERIFY2(at >= 0, qPrintable(lines(w->widgets().ListStatusDokumen).join(u'\n')));
        QVERIFY(lines(w->widgets().ListStatusDokumen).at(at).startsWith(QStringLiteral("000001 ") + today("dd/MM/yyyy")));
        // Choosing the document fills the second list with its answers; the order matters, as that
        // list is read next.
        chooseLine(w->widgets().ListStatusDokumen, at);
        const QStringList answers = lines(w->widgets().ListResponManifes);
        QCOMPARE(answers.size(), 1);
        QVERIFY2(answers.first().startsWith(QStringLiteral("BC 1.1 INWARD MANIFES"))
                     && answers.first().contains(QStringLiteral(" 040300 ") + today("dd/MM/yyyy")),
                 qPrintable(answers.first()));
        // "Cetak" before an answer is chosen does nothing.
        script.clear();
        // The same button is pressed twice, first without and then with an answer chosen, so the
        // preview can be put down to the choice.
        click(w->widgets().cmdprint);
        QCOMPARE(script.prompts(), QStringList());
        QVERIFY(!shown<ReportPreview>());
        chooseLine(w->widgets().ListResponManifes, 0);
        script.clear();
        click(w->widgets().cmdprint);
        QCOMPARE(script.prompts(), QStringList());
        auto* preview = shown<ReportPreview>();
        QVERIFY(preview);
        const QString exported = home.file(QStringLiteral("bc11.txt"));
        // The file name is queued before the export button is pressed, because the save dialog
        // asks for it during that click.
        script.answer(exported);
        auto* toText = preview->widgets().cmdExportText;
        QVERIFY(toText);
        toText->click();
        QCOMPARE(script.last().kind, DialogRequest::SaveFile);
        QFile text(exported);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString printed = QString::fromLatin1(text.readAll());
        // The print must bring together the new BC 1.1 number, the ship and the BC 1.0 number that
        // came with the RKSP.
        for (const QString& expected : {QStringLiteral("000900"), QStringLiteral("KM SAMUDRA"), QStringLiteral("000500")})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + printed));
        preview->close();
        closeWindow(w);
        script.clear();
    }

    // 3. The outward manifest from the same RKSP: the office rejects it.
    const QString outward = m_rksp.left(12) + today("yyyyMMdd") + QStringLiteral("000002");
    // The line for this one document takes precedence over the general "accept", so just the
    // outward manifest is refused. No RKSP is sent in this part, so its answer and the bc10 number
    // are left out.
    authorities("[answer]\nMANIFEST = accept\n[documents]\n" + outward.toLatin1() + " = reject " + kRejectNote.toLatin1()
                + "\n[numbers]\nbc11 = 000900\n");
    {
        frmManifest* w = openManifest("mnuOutward", QStringLiteral("Outward Manifest - Header"));
        QVERIFY(w);
        newFromRksp(w, outward);
        if (QTest::currentTestFailed())
            return;
        // Not typed in this window, so the time must have come from the RKSP.
        QCOMPARE(value("tblOutManHeader", "jamjalan", outward), QStringLiteral("18:00"));
        completeHeader(w, outward, QStringLiteral("tblOutManHeader"));
        if (QTest::currentTestFailed())
            return;
        // The label's name and the group code differ: lblO09I opens group 10E, and the code is
        // what the window must report.
        addPos(w, w->widgets().lblO09I, "10E", QStringLiteral("0001"),
               {"BL-EXP-001", "PT EKSPOR KOPI", "HAMBURG COFFEE GMBH", "300", "18000", 1},
               {{"CSQU", "3054383", "20", "FCL", "SL100"}});
        if (QTest::currentTestFailed())
            return;
        click(w->widgets().cmdGoToHeaderr);
        QCOMPARE(check(w), QStringList());
        QCOMPARE(value("tblOutManHeader", "status", outward), QStringLiteral("01"));
        closeWindow(w);
        script.clear();
    }
    if (QTest::currentTestFailed())
        return;
    QString outSnrf;
    queueMessage("mnkol", outward, "tblOutManHeader", &outSnrf);
    if (QTest::currentTestFailed())
        return;
    // The prompts are the same as for an accepted manifest, because they merely say that an answer
    // came. The outcome shows in the status below.
    communicate(manifestAnswered);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(value("tblOutManHeader", "status", outward), QStringLiteral("48"));
    // A rejected manifest gets no BC 1.1 number. value() turns a NULL into an empty string, which
    // compares equal to QString().
    QCOMPARE(value("tblOutManHeader", "nobc11", outward), QString());
    // Trimmed so that padding in the stored fields does not affect the comparison.
    QCOMPARE(home.scalar(QStringLiteral("SELECT trim(kdres) || '|' || trim(keterangan) FROM tblResponMan WHERE car = ?"), {outward})
                 .toString(),
             QStringLiteral("48|") + kRejectNote);
    {
        auto* w = qobject_cast<FrmShowRespon*>(openFromMenu(m_main, "mnuResponmanifes", "FrmShowRespon"));
        QVERIFY(w);
        const int at = lineWith(w->widgets().ListStatusDokumen, outward);
        QVERIFY(at >= 0);
        chooseLine(w->widgets().ListStatusDokumen, at);
        const QStringList answers = lines(w->widgets().ListResponManifes);
        // The rejection is a single answer, and its line must carry both the heading and the
        // office's reason.
        QCOMPARE(answers.size(), 1);
        QVERIFY2(answers.first().startsWith(QStringLiteral("PENOLAKAN MANIFEST OUTWARD")), qPrintable(answers.first()));
        QVERIFY2(answers.first().contains(kRejectNote), qPrintable(answers.first()));
        closeWindow(w);
        script.clear();
    }

    // A manifest rejected as outward ("48") takes no change: "Ubah" refuses
    // and its status stays, but its message status and answer are cleared,
    // so that it can be built and sent again.
    {
        frmManifest* w = openManifest("mnuOutward", QStringLiteral("Outward Manifest - Header"));
        QVERIFY(w);
        // The window opens on the outward manifest by itself, so no navigation is needed before
        // "Ubah".
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000002"));
        QCOMPARE(w->widgets().txtsts->text(), QStringLiteral("REJECT"));
        script.clear();
        // The refusal still has an effect: pressing the key removes the manifest's rows from
        // tblStatusKom and tblResponMan, which the counts below confirm.
        pressKey(m_main, EditingButton::Edit);
        QVERIFY(!w->blnEdit);
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Data Tidak Bisa Diubah")});
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {outward}).toInt(), 0);
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblResponMan WHERE car = ?"), {outward}).toInt(), 0);
        QCOMPARE(value("tblOutManHeader", "status", outward), QStringLiteral("48"));
        closeWindow(w);
        script.clear();
    }
    if (QTest::currentTestFailed())
        return;
    {
        // Only the inward message is left, since the outward one lost its row when the edit was
        // refused.
        const QStringList l = statusList();
        QCOMPARE(l.size(), 1);
        const QStringList in = l.filter(QStringLiteral("IM Original 000001"));
        QCOMPARE(in.size(), 1);
        QVERIFY2(in.first().endsWith(QStringLiteral("BC 1.1")), qPrintable(in.first()));
        QVERIFY(l.filter(QStringLiteral("OM Original 000002")).isEmpty());
    }

    // Checked before the main window is destroyed, so it covers the road itself and not the
    // teardown.
    QCOMPARE(g_programEnds, 0);
    // Deleted while the test home and the dialog script still exist; both are locals that go away
    // when the slot returns.
    delete m_main;
    m_main = nullptr;
    // Both pointers refer to locals about to be destroyed, so they are cleared before the slot
    // ends.
    m_script = nullptr;
    m_home = nullptr;
}

// Supplies main with the application object and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestManifestRoad)
#include "test_manifest_road.moc"
