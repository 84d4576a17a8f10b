// The gateway road through the real windows: two program folders, each with
// its own database, started one after the other in this process as two
// installations would run on two machines. The client enters an RKSP and an
// inward manifest and hands them to the gateway with their "GateWay"
// buttons; the gateway's "Jalankan Manual" imports, queues and sends them
// through the stand-in translator and writes the status files; the client's
// Setting ▸ Get Status takes the statuses and the BC 1.0 and BC 1.1 numbers
// home. Every modal question goes through the dialog seam.
#include "guitest.h"
#include "roadsupport.h"
#include "manifest/message/frmstatusdokumen.h"
#include "manifest/message/ui_frmstatusdokumen.h"
#include "gateway/frmgateway.h"
#include "gateway/ui_frmgateway.h"
#include "reference/companies/frmshipping.h"
#include "reference/companies/ui_frmshipping.h"
#include "reference/companies/frmpartner.h"
#include "reference/companies/ui_frmpartner.h"
#include "reference/places/frmkade.h"
#include "reference/places/ui_frmkade.h"
#include "reference/vessels/frmkapal.h"
#include "reference/vessels/ui_frmkapal.h"
#include "common/windows/frmsetadv.h"
#include "common/windows/ui_frmsetadv.h"
#include "common/windows/frmsetting.h"
#include "common/windows/ui_frmsetting.h"

#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "app/start/frmlogin.h"
#include "app/start/ui_frmlogin.h"
#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "app/start/programend.h"
#include "shell/windowregistry.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/ui_frmcontainerv.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "platform/database.h"
#include "platform/programfolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>

using GuiTest::child;

namespace {
using namespace RoadSupport;
const QString kOffice = QStringLiteral("040300");
const QString kRegistration = QStringLiteral("000123");

int g_programEnds = 0;

// A button of the main window's editing toolbar, carrying its usual key, on
// a window.
void toolbar(mdiMain* main, QWidget* w, EditingButton which)
{
    activate(w);
    const char* key = editingKey(which);
    QAction* a = EditMode::instance().button(which);
    QVERIFY2(a && main->findChildren<QAction*>().contains(a), key);
    QCOMPARE(a->data().toString(), QLatin1String(key));
    QVERIFY2(a->isEnabled(), key);
    a->trigger();
    QCoreApplication::processEvents();
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// One installation of the program: its own program folder with its own
// working database. Only one runs at a time in this process; start() ends
// the other one as its user would close it and starts this one.
class Installation
{
public:
    explicit Installation(const char* name) : m_name(name) {}
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    QString outbox() const { return m_dir.filePath(QStringLiteral("outbox/")); }
    const char* name() const { return m_name; }
    bool fresh() const { return !QFile::exists(file(QStringLiteral("zov.mdb"))); }

    // Runs one query on this installation's database while it runs: the
    // rows, each "a|b|c".
    QStringList rows(const QString& sql, const QVariantList& binds = {}) const
    {
        QStringList out;
        QSqlQuery q = Database::exec(sql, binds);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    QString value(const QString& sql, const QVariantList& binds = {}) const
    {
        const QStringList r = rows(sql, binds);
        return r.isEmpty() ? QString() : r.first();
    }

private:
    const char* m_name;
    QTemporaryDir m_dir;
};

// Ends the installation that runs: its windows closed, its main window gone,
// its database closed.
void stopProgram()
{
    QList<QPointer<QWidget>> open;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (!t->parent() && !qobject_cast<mdiMain*>(t))
            open << t;
    for (const QPointer<QWidget>& t : open)
        if (t)
            delete t.data();
    delete mdiMain::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::closeMain();
}
}  // namespace

class TestGatewayRoad : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gatewayRoad();

private:
    mdiMain* start(Installation& i, const char* agent, const char* agentName);
    void identity(QWidget* first, const char* agent, const char* agentName);
    void clientSettings(mdiMain* main, const Installation& gateway);
    void shipAndBerth(mdiMain* main);
    void partnerAndAgent(mdiMain* main, bool agent);
    QString enterRksp(mdiMain* main);
    void sendRksp(mdiMain* main, const QString& car, const QString& outbox);
    QString enterManifest(mdiMain* main, const QString& rksp);
    void sendManifest(frmManifest* w, const QString& car, const QString& outbox);
    void gatewayRun(mdiMain* main, const QStringList& expectedPrompts);
    void getStatus(mdiMain* main, const QStringList& expectedPrompts);

    DialogScript* m_script = nullptr;
};

void TestGatewayRoad::initTestCase()
{
    ProgramEnd::setHandler([](int) { ++g_programEnds; });
    AppWiring::install();
    qputenv("TRENVIK_NOW", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
}

void TestGatewayRoad::cleanupTestCase()
{
    ProgramEnd::setHandler({});
    ProgramFolder::setOverride(QString());
}

// The company identity of a fresh installation, as its first start asks for it.
void TestGatewayRoad::identity(QWidget* first, const char* agent, const char* agentName)
{
    QCOMPARE(first->objectName(), QStringLiteral("frmRegistrasi"));
    // The gateway's own company is registered under another number than the client's agent.
    fillIdentity(first, QString::fromLatin1(agent), QString::fromLatin1(agentName), kOffice,
                 QLatin1String(agent) == QLatin1String("ag1") ? kRegistration : QStringLiteral("000999"));
    QCOMPARE(m_script->count(), 0);
    QVERIFY(!first->isVisible());
}

// Starts an installation: the identity window on its first start, then the
// login of MASTER; the main window it opens.
mdiMain* TestGatewayRoad::start(Installation& i, const char* agent, const char* agentName)
{
    stopProgram();
    m_script->clear();
    ProgramFolder::setOverride(i.path());
    const bool fresh = i.fresh();
    if (fresh)
        Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    QWidget* first = AppStart::run({});
    if (!first) {
        qWarning("%s did not start: %s", i.name(), qPrintable(m_script->prompts().join(u'|')));
        return nullptr;
    }
    if (fresh) {
        identity(first, agent, agentName);
        if (QTest::currentTestFailed())
            return nullptr;
    }
    auto* login = shown<frmLogin>();
    // The main window is built, hidden, once the login has been painted.
    QTest::qWaitFor([] { return mdiMain::existing() != nullptr; });
    mdiMain* main = mdiMain::existing();
    if (!login || !main)
        return nullptr;
    type(login->widgets().txtUsername, QStringLiteral("master"));
    type(login->widgets().txtPassword, QStringLiteral("kelombit"));
    click(login->widgets().cmdLogin);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!main->isVisible()) {
        qWarning("%s: no main window after the login: %s", i.name(), qPrintable(m_script->prompts().join(u'|')));
        return nullptr;
    }
    m_script->clear();
    return main;
}

// Setting ▸ Setting: the RKSP counter with the client's own first digit,
// the port's EDI number and address; its advanced settings: the client mark
// and the gateway's program file.
void TestGatewayRoad::clientSettings(mdiMain* main, const Installation& gateway)
{
    auto* w = qobject_cast<frmSetting*>(openFromMenu(main, "mnuSetting", "frmSetting"));
    QVERIFY(w);
    type(w->widgets().txtNoagenda, QStringLiteral("200001"));
    type(w->widgets().txtPortEdinumber, QStringLiteral("IDTPPPORT"));
    type(w->widgets().txtURL, QStringLiteral("www.pelabuhan.example"));

    click(w->widgets().cmd_adv);
    QCoreApplication::processEvents();
    auto* adv = FindOpenWindow<frmSetAdv>();
    QVERIFY(adv);
    const Ui::frmSetAdv& advanced = adv->widgets();
    QLineEdit* code = advanced.txt_ad_0;
    QPlainTextEdit* mark = advanced.txt_ad_1;
    QPlainTextEdit* description = advanced.txt_ad_2;
    const QString restart = QStringLiteral("To take effect during your Setting, Please restart the Application");
    click(advanced.cmd_add);
    code->setText(QStringLiteral("001"));
    mark->setPlainText(QStringLiteral("2"));
    description->setPlainText(QStringLiteral("Gateway client"));
    click(advanced.cmdSave);
    QCOMPARE(m_script->prompts(), QStringList{restart});
    m_script->clear();
    // The gateway's program file, chosen with F1 in the mark box.
    click(advanced.cmd_add);
    code->setText(QStringLiteral("002"));
    mark->setFocus();
    const QString programFile = gateway.file(QStringLiteral("kavrindolo"));
    m_script->answer(programFile);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(mark, &f1);
    QCOMPARE(m_script->count(), 1);
    QCOMPARE(m_script->last().kind, DialogRequest::OpenFile);
    QCOMPARE(mark->toPlainText(), programFile);
    description->setPlainText(QStringLiteral("Gateway"));
    m_script->clear();
    click(advanced.cmdSave);
    QCOMPARE(m_script->prompts(), QStringList{restart});
    m_script->clear();
    click(advanced.cmdKeluar);

    m_script->answer(0);  // "Ya" to saving
    click(w->widgets().cmdSave);
    QCOMPARE(m_script->prompts(), QStringList{QStringLiteral("Anda ingin menyimpan setting ini ?")});
    QCOMPARE(ReadSetting(10), QStringLiteral("200001"));
    QCOMPARE(ConfigMark(QStringLiteral("001")), QStringLiteral("2"));
    QCOMPARE(ConfigMark(QStringLiteral("002")), programFile);
    m_script->clear();
}

// The ship and the berth an RKSP names.
void TestGatewayRoad::shipAndBerth(mdiMain* main)
{
    {
        auto* w = qobject_cast<frmKapal*>(openFromMenu(main, "mnuShowKapal", "frmKapal"));
        QVERIFY(w);
        clickNav(w, AddButton);  // Tambah
        typeRoadShip(w);
        m_script->answer(0);
        clickNav(w, SaveButton);  // Simpan
        QCOMPARE(m_script->prompts(), QStringList{QStringLiteral("Anda yakin menyimpan data ini ?")});
        closeWindow(w);
        m_script->clear();
    }
    {
        auto* w = qobject_cast<frmKade*>(openFromMenu(main, "mnuKade", "frmKade"));
        QVERIFY(w);
        clickNav(w, AddButton);
        type(w->widgets().txtKdKade, QStringLiteral("K01"));
        type(w->widgets().txtUrKade, QStringLiteral("DERMAGA SATU"));
        clickNav(w, SaveButton);
        QCOMPARE(m_script->prompts(), QStringList{QStringLiteral("Data Telah Tersimpan")});
        closeWindow(w);
        m_script->clear();
    }
}

// At the gateway: the customs office's EDI partner and the client's agent.
void TestGatewayRoad::partnerAndAgent(mdiMain* main, bool agent)
{
    {
        auto* w = qobject_cast<frmPartner*>(openFromMenu(main, "mnuBisnisPartner", "frmPartner"));
        QVERIFY(w);
        clickNav(w, PartnerButton::Add);  // Tambah
        type(w->widgets().txtKdkpbc, kOffice);
        type(w->widgets().txtNamalokal, QStringLiteral("KPPBC TPK"));
        type(w->widgets().txtEdinumber, QStringLiteral("IDJKTBC001"));
        type(w->widgets().txtKeterangan, QStringLiteral("KPU TANJUNG PRIOK"));
        m_script->answer(0);
        clickNav(w, PartnerButton::Save);  // Simpan
        QCOMPARE(m_script->prompts(), QStringList{QStringLiteral("Apakah data akan disimpan ?")});
        closeWindow(w);
        m_script->clear();
    }
    if (agent) {
        auto* w = qobject_cast<frmShipping*>(openFromMenu(main, "mnuAgenSodravemi", "frmShipping"));
        QVERIFY(w);
        clickNav(w, AddButton);  // Tambah Baru
        w->widgets().cboId->setCurrentText(QStringLiteral("NPWP (15 digit)"));
        type(w->widgets().txtID, QStringLiteral("012345678901000"));
        type(w->widgets().txtKode, QStringLiteral("ag1"));
        type(w->widgets().txtNama, QStringLiteral("PT SAMUDERA RAYA"));
        type(w->widgets().txtAlamat, QStringLiteral("JL PELABUHAN 1"));
        type(w->widgets().txtPemberitahu, QStringLiteral("BUDI"));
        type(w->widgets().txtKdkpbc, kOffice);
        type(w->widgets().txtNoregistrasi, kRegistration);
        type(w->widgets().txtNotelp, QStringLiteral("021"));
        type(w->widgets().txtNoAcc, QStringLiteral("ACC1"));
        m_script->answer(0);
        clickNav(w, SaveButton);
        QCOMPARE(m_script->prompts(), QStringList{QStringLiteral("Anda yakin akan menyimpan data ini ?")});
        closeWindow(w);
        m_script->clear();
    }
}

// A new RKSP filled from the ship master, stored and checked: READY. Its car.
QString TestGatewayRoad::enterRksp(mdiMain* main)
{
    auto* w = qobject_cast<frmRKSP*>(openFromMenu(main, "mnurksp", "frmRKSP"));
    if (!w)
        return {};
    clickNav(w, AddButton);  // Tambah
    // The client's own first digit begins the agenda number.
    if (w->widgets().txtNoaju->text() != QLatin1String("200001")) {
        qWarning("agenda number %s", qPrintable(w->widgets().txtNoaju->text()));
        return {};
    }
    type(w->widgets().txtKdkpbc, kOffice);
    QComboBox* ship = w->widgets().cboNmkapal;
    const int at = ship->findText(QStringLiteral("[ R001 ] KM SAMUDRA"));
    if (at < 0)
        return {};
    ship->setCurrentIndex(at);
    Q_EMIT ship->activated(at);
    typeRoadArrival(w);
    m_script->answer(0);  // "Ya" to saving
    clickNav(w, SaveButton);       // Simpan
    const QStringList status = texts(*m_script, DialogRequest::StatusText);
    if (status != QStringList{QStringLiteral("Status dokumen = READY\r\n=====================\r\n")}) {
        qWarning("RKSP stored as: %s", qPrintable(m_script->prompts().join(u'|')));
        return {};
    }
    m_script->clear();
    click(w->widgets().cmdCek);
    m_script->clear();
    return w->currentCar();
}

// The RKSP window's "GateWay" button on the RKSP shown.
void TestGatewayRoad::sendRksp(mdiMain* main, const QString& car, const QString& outbox)
{
    auto* w = qobject_cast<frmRKSP*>(WindowRegistry::instance().window(QStringLiteral("frmRKSP")));
    if (!w)
        w = qobject_cast<frmRKSP*>(openFromMenu(main, "mnurksp", "frmRKSP"));
    QVERIFY(w);
    QCOMPARE(w->currentCar(), car);
    QCOMPARE(w->widgets().txtStatus->text(), QStringLiteral("READY"));
    m_script->answer(MsgBoxResult::Yes);
    click(w->widgets().cmd_gate);
    QCOMPARE(m_script->prompts(), QStringList({QStringLiteral("Kirim RKSP ke Zezaz Sodravemi Gateway ?"),
                                               QStringLiteral("\nFinished Send RKSP \ncar : ") + car}));
    QVERIFY2(entries(outbox).contains(car + QStringLiteral(".2.rcln")), qPrintable(entries(outbox).join(u' ')));
    m_script->clear();
}

// Inward manifest ▸ "Load data dari RKSP": a new manifest from the RKSP with
// its BC 1.0 number; one pos of group 01I with one container; "Cek": READY.
// The window stays open on it. Its car.
QString TestGatewayRoad::enterManifest(mdiMain* main, const QString& rksp)
{
    auto* w = qobject_cast<frmManifest*>(openFromMenu(main, "mnuPerekamanInman", "frmManifest"));
    if (!w)
        return {};
    QStringList offered;
    m_script->act([&](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        for (int i = 0; i < list->lstData()->count(); ++i)
            offered << list->lstData()->item(i)->text();
        list->lstData()->setCurrentRow(0);
        list->cmdOK()->click();
    });
    toolbar(main, w, EditingButton::LoadRksp);
    if (offered.size() != 1 || !offered.first().startsWith(rksp) || !offered.first().contains(QStringLiteral("000500"))) {
        qWarning("RKSPs offered: %s; shown: %s", qPrintable(offered.join(u'|')), qPrintable(m_script->prompts().join(u'|')));
        return {};
    }
    const QString car = kOffice + kRegistration + today("yyyyMMdd") + QStringLiteral("000001");
    if (w->widgets().txtNoaju->text() != QLatin1String("000001") || w->widgets().txt_bc10->text() != QLatin1String("000500")) {
        qWarning("new manifest %s with BC 1.0 %s", qPrintable(w->widgets().txtNoaju->text()),
                 qPrintable(w->widgets().txt_bc10->text()));
        return {};
    }
    m_script->clear();

    // The pos, with its B/L, ports, parties and packages.
    clickLabel(w->widgets().lblI01I);
    toolbar(main, w, EditingButton::New);
    if (w->widgets().txtnopos->text() != QLatin1String("0001"))
        return {};
    type(w->widgets().txtNoBL, QStringLiteral("BL-001"));
    type(w->widgets().txt_tgBl, today("ddMMyyyy"));
    type(w->widgets().txtdPelMuat, QStringLiteral("SGSIN"));
    type(w->widgets().txtKpbcMuat, QStringLiteral("SGSIN"));
    type(w->widgets().txtdPelBkr, QStringLiteral("IDTPP"));
    type(w->widgets().txtKpbcBkr, QStringLiteral("IDTPP"));
    type(w->widgets().txtNmShipper, QStringLiteral("PT PENGIRIM"));
    type(w->widgets().txtAlShipper, QStringLiteral("SINGAPORE"));
    type(w->widgets().txtNmConsg, QStringLiteral("PT PENERIMA"));
    type(w->widgets().txtAlConsg, QStringLiteral("JAKARTA"));
    type(w->widgets().txtNmNotify, QStringLiteral("PT NOTIFY"));
    type(w->widgets().txtAlNotify, QStringLiteral("JAKARTA"));
    type(w->widgets().txtJmlKemas, QStringLiteral("100"));
    type(w->widgets().txtJnKemas, QStringLiteral("CT"));
    type(w->widgets().txtJmlCont, QStringLiteral("1"));
    type(w->widgets().txtBruto, QStringLiteral("1250.5"));
    type(w->widgets().txtVolume, QStringLiteral("12"));
    toolbar(main, w, EditingButton::Save);
    if (w->blnAdd) {
        qWarning("pos not stored: %s", qPrintable(m_script->prompts().join(u'|')));
        return {};
    }
    m_script->clear();

    // Its container.
    clickLabel(w->widgets().lblEditCont);
    frmContainerV* cv = shown<frmContainerV>();
    if (!cv)
        return {};
    click(cv->widgets().cmdTambah);
    cv->widgets().txtNoCont1->setText(QStringLiteral("CSQU"));
    cv->widgets().txtNoCont2->setText(QStringLiteral("3054383"));
    cv->leaveNumberBox();
    cv->widgets().cmbUkCont->setEditText(QStringLiteral("20"));
    cv->widgets().cmbTipeCont->setEditText(QStringLiteral("FCL"));
    cv->widgets().txtSealNum->setText(QStringLiteral("S1"));
    click(cv->widgets().cmdUbah);  // "Simpan"
    click(cv->widgets().cmdClose);
    QCoreApplication::processEvents();
    if (!w->isEnabled() || m_script->count()) {
        qWarning("container: %s", qPrintable(m_script->prompts().join(u'|')));
        return {};
    }

    // Back on the header: "Cek" finds nothing missing.
    click(w->widgets().cmdGoToHeaderr);
    QStringList errors;
    m_script->act([&](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        for (int i = 0; list && i < list->lstKesalahan()->count(); ++i)
            errors << list->lstKesalahan()->item(i)->text();
    });
    click(w->widgets().cmdCek);
    if (w->widgets().txtsts->text() != QLatin1String("READY")) {
        qWarning("check: %s | %s", qPrintable(errors.join(u'|')), qPrintable(m_script->prompts().join(u'|')));
        return {};
    }
    m_script->clear();
    return car;
}

// The manifest window's "GateWay" button on the manifest shown.
void TestGatewayRoad::sendManifest(frmManifest* w, const QString& car, const QString& outbox)
{
    QVERIFY(w);
    activate(w);
    m_script->answer(MsgBoxResult::Yes);
    click(w->widgets().cmd_gate);
    QCOMPARE(m_script->prompts(), QStringList({QStringLiteral("Send this Manifest to Zezaz Sodravemi Gateway ?"),
                                               QStringLiteral("\nFinished Send Manifest \ncar : ") + car}));
    QVERIFY2(entries(outbox).contains(car + QStringLiteral(".0.I.mcln")), qPrintable(entries(outbox).join(u' ')));
    m_script->clear();
}

// Setting ▸ GateWay, "Jalankan Manual"; the window closed after the run.
void TestGatewayRoad::gatewayRun(mdiMain* main, const QStringList& expectedPrompts)
{
    auto* w = qobject_cast<frmGateway*>(openFromMenu(main, "mngateWay", "frmGateway"));
    QVERIFY(w);
    QCOMPARE(w->widgets().lbl_status->text(), QStringLiteral("Gateway Off"));
    m_script->clear();
    click(w->widgets().cmd_trans);
    // A run without refusals shows nothing; a refusal is said.
    const QStringList prompts = m_script->prompts();
    QVERIFY2(prompts == expectedPrompts, qPrintable(m_script->prompts().join(u'|')));
    QVERIFY(w->isEnabled());
    closeWindow(w);
    m_script->clear();
}

// Setting ▸ Get Status.
void TestGatewayRoad::getStatus(mdiMain* main, const QStringList& expectedPrompts)
{
    QVERIFY(menuItemShown(main, "mn_get_sts"));
    QVERIFY(!menuItemShown(main, "mngateWay"));
    m_script->clear();
    MainMenus::trigger(main, QStringLiteral("mn_get_sts"));
    QCoreApplication::processEvents();
    QCOMPARE(m_script->prompts(), expectedPrompts);
    m_script->clear();
}

void TestGatewayRoad::gatewayRoad()
{
    DialogScript script;
    m_script = &script;
    Installation gateway("gateway");
    Installation client("client");

    // 1. The gateway installation: its identity, the EDI partner, the
    // client's agent, the translator, and the outbox the clients reach.
    mdiMain* main = start(gateway, "gw1", "pt samudera raya gateway");
    QVERIFY(main);
    QVERIFY(menuItemShown(main, "mngateWay"));
    QVERIFY(!menuItemShown(main, "mn_get_sts"));
    partnerAndAgent(main, true);
    {
        QProcess install;
        install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), gateway.path()});
        QVERIFY(install.waitForFinished(20000));
        QCOMPARE(install.exitCode(), 0);
        QFile ini(gateway.file(QStringLiteral("TRENVIK/authorities.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[answer]\nRKSP = accept\nMANIFEST = accept\n[numbers]\nbc10 = 000500\nbc11 = 000123\n");
    }
    QVERIFY(QDir().mkpath(gateway.outbox()));
    const QString outbox = gateway.outbox();

    // 2. The client installation: its identity, its settings (restarted so
    // they count), the ship and the berth.
    main = start(client, "ag1", "pt samudera raya");
    QVERIFY(main);
    QVERIFY(menuItemShown(main, "mngateWay"));
    clientSettings(main, gateway);
    if (QTest::currentTestFailed())
        return;
    main = start(client, "", "");
    QVERIFY(main);
    QVERIFY(menuItemShown(main, "mn_get_sts"));
    QVERIFY(!menuItemShown(main, "mngateWay"));
    shipAndBerth(main);
    partnerAndAgent(main, false);
    if (QTest::currentTestFailed())
        return;

    // 3. An RKSP entered, READY, handed to the gateway.
    const QString rksp = enterRksp(main);
    QVERIFY(!rksp.isEmpty());
    QCOMPARE(rksp, kOffice + kRegistration + today("yyyyMMdd") + QStringLiteral("200001"));
    sendRksp(main, rksp, outbox);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(outbox), QStringList{rksp + QStringLiteral(".2.rcln")});
    QCOMPARE(readBytes(client.file(QStringLiteral("gateway.log"))).count(rksp.toLatin1()), 1);
    // Sending changes nothing at the client.
    QCOMPARE(client.value(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {rksp}), QStringLiteral("01"));

    // 4. The gateway's manual run: imported, queued, sent, answered.
    main = start(gateway, "", "");
    QVERIFY(main);
    gatewayRun(main, {});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(outbox), QStringList{QStringLiteral("2.rksprps")});
    QCOMPARE(readBytes(gateway.file(QStringLiteral("GetRPSP.log"))).count(rksp.toLatin1()), 1);
    QCOMPARE(gateway.value(QStringLiteral("SELECT h.status || '|' || d.nobc FROM tblHeaderPKK h JOIN tblDetilPKK d"
                                          " USING (car) WHERE car = ?"),
                           {rksp}),
             QStringLiteral("05|000500"));

    // 5. The client sends the RKSP once more (it still shows READY there),
    // then takes the BC 1.0 number home.
    main = start(client, "", "");
    QVERIFY(main);
    sendRksp(main, rksp, outbox);
    if (QTest::currentTestFailed())
        return;
    closeWindow(WindowRegistry::instance().window(QStringLiteral("frmRKSP")));
    QCOMPARE(entries(outbox), QStringList({rksp + QStringLiteral(".2.rcln"), QStringLiteral("2.rksprps")}));
    getStatus(main, {QStringLiteral("Response found....")});
    QCOMPARE(client.value(QStringLiteral("SELECT h.status || '|' || d.nobc FROM tblHeaderPKK h JOIN tblDetilPKK d"
                                         " USING (car) WHERE car = ?"),
                          {rksp}),
             QStringLiteral("05|000500"));

    QCOMPARE(entries(outbox), QStringList{rksp + QStringLiteral(".2.rcln")});
    {
        auto* w = qobject_cast<frmRKSP*>(openFromMenu(main, "mnurksp", "frmRKSP"));
        QVERIFY(w);
        QCOMPARE(w->currentCar(), rksp);
        QCOMPARE(w->widgets().txtNoBC->text(), QStringLiteral("000500"));
        closeWindow(w);
        m_script->clear();
    }

    // 6. An inward manifest for the RKSP, READY, handed to the gateway.
    const QString manifest = enterManifest(main, rksp);
    QVERIFY(!manifest.isEmpty());
    auto* manifestWindow = qobject_cast<frmManifest*>(WindowRegistry::instance().window(QStringLiteral("frmManifest")));
    sendManifest(manifestWindow, manifest, outbox);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(outbox), QStringList({manifest + QStringLiteral(".0.I.mcln"), rksp + QStringLiteral(".2.rcln")}));

    // 7. The gateway's second run: the manifest goes in and out; the RKSP it
    // has already is set aside with its reason.
    main = start(gateway, "", "");
    QVERIFY(main);
    {
        // The run tells which client file it set aside, and why.
        const QString file = rksp + QStringLiteral(".2.rcln");
        gatewayRun(main, {file + QStringLiteral(" : File ") + file + QStringLiteral(": RKSP ") + rksp
                          + QStringLiteral(" sudah ada dan dilewati")});
    }
    if (QTest::currentTestFailed())
        return;
    // The client's note of the set-aside file lies beside the status files.
    QCOMPARE(entries(outbox), QStringList({QStringLiteral("0.Manrps"), QStringLiteral("2.Catatan"), QStringLiteral("2.rksprps")}));
    QCOMPARE(entries(outbox + QStringLiteral("ditolak")), QStringList{rksp + QStringLiteral(".2.rcln")});
    {
        const QString log = QString::fromLatin1(readBytes(gateway.file(QStringLiteral("GetRPSP.log"))));
        QVERIFY2(log.contains(QStringLiteral("Dokumen client tidak dapat ditranslasi, disisihkan ke ditolak")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral(" FILE     : ") + rksp + QStringLiteral(".2.rcln")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral(" ALASAN   : ")), qPrintable(log));
    }
    QCOMPARE(readBytes(gateway.file(QStringLiteral("GetManif.log"))).count(manifest.toLatin1()), 1);
    QCOMPARE(gateway.value(QStringLiteral("SELECT status || '|' || nobc11 FROM tblInManHeader WHERE car = ?"), {manifest}),
             QStringLiteral("21|000123"));

    // 8. The client takes the BC 1.1 number home.
    main = start(client, "", "");
    QVERIFY(main);
    {
        const QString file = rksp + QStringLiteral(".2.rcln");
        getStatus(main, {QStringLiteral("Response found...."),
                         QStringLiteral("Catatan gateway untuk dokumen berikut:\r\n") + rksp
                             + QStringLiteral(" : File kiriman tidak diterima gateway: File ") + file + QStringLiteral(": RKSP ")
                             + rksp + QStringLiteral(" sudah ada dan dilewati")});
    }
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(client.value(QStringLiteral("SELECT status || '|' || nobc11 FROM tblInManHeader WHERE car = ?"), {manifest}),
             QStringLiteral("21|000123"));
    {
        // Transfer EDI ▸ Tampilkan Status Dokumen ▸ Manifes: its message, answered.
        auto* w = qobject_cast<FrmStatusDokumen*>(openFromMenu(main, "mnuDisplayManIn", "FrmStatusDokumen"));
        QVERIFY(w);
        auto* list = w->widgets().ListStatusDokumen;
        QVERIFY(list && list->model());
        QStringList shown;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            shown << list->model()->index(i, 0).data().toString();
        QVERIFY2(shown.size() == 1 && shown.first().startsWith(QStringLiteral("IM Original 000001 ")),
                 qPrintable(shown.join(u'\n')));
        QCOMPARE(m_script->count(), 0);
        closeWindow(w);
        m_script->clear();
    }

    QCOMPARE(g_programEnds, 0);
    stopProgram();
    m_script = nullptr;
}

QTEST_MAIN(TestGatewayRoad)
#include "test_gateway_road.moc"
