// A client installation and a gateway installation, each with its own
// program folder and database, meeting in the gateway's outbox: the client
// sends an RKSP and an inward manifest, the gateway's full run imports,
// queues and sends them through the stand-in translator and writes the
// status files, and the client's "Get Status" takes the BC 1.0 and BC 1.1
// numbers home. Also the gateway window's schedule and states.
#include "guitest.h"
#include "testhome.h"
#include "othercopymeanwhile.h"
#include "common/dialogs/workguard.h"

#include "app/start/appwiring.h"
#include "arrival/exchange/arrivalmessage.h"
#include "arrival/exchange/frmgenrksp.h"
#include "arrival/exchange/ui_frmgenrksp.h"
#include "edi/exchange/gatewayhandover.h"
#include "manifest/message/manifestmessage.h"
#include "shell/windowregistry.h"
#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "gateway/frmgateway.h"
#include "gateway/ui_frmgateway.h"
#include "gateway/frmgateway_com.h"
#include "gateway/ui_frmgateway_com.h"
#include "gateway/clientimport.h"
#include "gateway/gatewayrun.h"
#include "gateway/gatewaysend.h"
#include "gateway/statusfile.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "arrival/rksp/rksprecord.h"
#include <QPointer>
#include "common/dialogs/entryrows.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "shell/maintoolbar.h"
#include <QLineEdit>
#include <QToolBar>
#include "platform/database.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

using GuiTest::child;

namespace {
const QString kRksp = QStringLiteral("04030012345620240115100231");
const QString kManifest = QStringLiteral("04030012345620240301012345");
const QString kBusy = QStringLiteral("Server is busy ... ... ...\nPlease Try Again a few minute later ");

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// One installation: a program folder with its own database. Only one is the
// program's at a time; use() makes it so.
class Installation
{
public:
    Installation()
    {
        use();
        Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
        Database::openMain();
        QDir().mkpath(path() + QStringLiteral("/outbox"));
    }
    QString path() const { return m_dir.path(); }
    QString outbox() const { return path() + QStringLiteral("/outbox/"); }
    void use()
    {
        Database::closeMain();
        ProgramFolder::setOverride(m_dir.path());
        if (QFile::exists(Database::workingFile()))
            Database::openMain();
    }
    void exec(const QString& sql, const QVariantList& binds = {})
    {
        QSqlQuery q(Database::main());
        q.prepare(sql);
        for (const QVariant& b : binds)
            q.addBindValue(b);
        if (!q.exec())
            QTest::qFail(qPrintable(q.lastError().text() + QStringLiteral(" in ") + sql), __FILE__, __LINE__);
    }
    // The rows of a query, each "a|b|c", the Nulls as "<null>".
    QStringList rows(const QString& sql, const QVariantList& binds = {})
    {
        QSqlQuery q(Database::main());
        q.prepare(sql);
        for (const QVariant& b : binds)
            q.addBindValue(b);
        QStringList out;
        if (!q.exec()) {
            QTest::qFail(qPrintable(q.lastError().text()), __FILE__, __LINE__);
            return out;
        }
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
    QString value(const QString& sql, const QVariantList& binds = {})
    {
        const QStringList r = rows(sql, binds);
        return r.isEmpty() ? QString() : r.first();
    }

private:
    QTemporaryDir m_dir;
};

void addSettings(Installation& i, const QString& nomanif, const QString& noagenda)
{
    i.exec(QStringLiteral("INSERT INTO tblSetting (code,name,address,phone,fax,offcode,software,nomanif,noagenda,noppkb,"
                          "nojksp,nobaybkr,portedinum,korvudir,id) VALUES ('AG1','PT CONTOH','JL CONTOH 1','021555','-',"
                          "'040300','ABC123',?,?,'000001','700000','0000000001','PORTEDI','TRENVIK/','JAKARTA')"),
           {nomanif, noagenda});
}

// The columns of the RKSP and manifest rows that travel from client to gateway.
const QString kRkspHeader = QStringLiteral(
    "SELECT car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, moda, nmkapal, regkapal, grtkapal, loakapal,"
    " haluan, buritan, kdagen, idagen, nmagen, almagen, flagvoy, pelasal, pelmuat, pelakhir, pelbkr, pelnext"
    " FROM tblHeaderPKK WHERE car = ?");
const QString kRkspRows = QStringLiteral(
    "SELECT car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan, jamjalan FROM tblDetilPKK WHERE car = ?"
    " ORDER BY nodatang");
const QString kManifestHeader = QStringLiteral(
    "SELECT car, kdkpbc, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat, pelbkr, pelakhir, pelnext, tgtiba, jamtiba,"
    " nobc10, tgbc10, idpguna, npwppguna, namapguna, almtpguna, kodeagen, hjmlbl, hjmlcont, hbruto, hvolume, hjmlkemas,"
    " lengkap, g01i FROM tblInManHeader WHERE car = ?");
const QString kManifestRows = QStringLiteral(
    "SELECT car, kdgrup, nopos, ifnull(subpos,''), ifnull(subsubpos,''), dpelmuat, kpbcmuat, dpelbkr, kpbcbkr,"
    " mothervessel, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, nmshipper, alshipper, nmconsg, alconsg,"
    " nmnotify, alnotify, rtrim(merkkemas) FROM tblInManDetil WHERE car = ? ORDER BY nopos");
const QString kManifestHs = QStringLiteral(
    "SELECT car, kdgrup, pos, hs, description FROM tblInManHS WHERE car = ? ORDER BY pos, hs");
const QString kManifestContainers = QStringLiteral(
    "SELECT car, kdgrup, nopos, nocont, ukcont, tipecont FROM tblInManContainer WHERE car = ? ORDER BY nocont");

void addClientDocuments(Installation& c)
{
    c.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'IDJKTBC001')"));
    c.exec(QStringLiteral(
               "INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, moda, status, nmkapal,"
               " regkapal, grtkapal, loakapal, haluan, buritan, kdagen, idagen, nmagen, almagen, flagvoy, pelasal, pelmuat,"
               " pelakhir, pelbkr, pelnext) VALUES (?, '100231', '2024-01-15', '040300', 'O''NEIL', '781', '2024-01-15',"
               " '09:30', '1', '01', 'KM SINAR JAYA', 'R001', 1500.5, 120, 5.5, 6.25, 'AG1', '0123', 'PT AGEN SATU',"
               " 'JL AGEN', 'ID', 'SGSIN', 'SGSIN', 'MYPKG', 'IDTPP', 'IDJKT')"),
           {kRksp});
    c.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan, jamjalan)"
                          " VALUES (?, '100231', '2024-01-15', 'V001', '2024-01-14', '2024-01-20', '14:15', '2024-01-21',"
                          " '08:00')"),
           {kRksp});
    c.exec(QStringLiteral(
               "INSERT INTO tblInManHeader (car, status, lengkap, kdkpbc, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat,"
               " pelbkr, tgtiba, jamtiba, nobc10, tgbc10, pelnext, pelakhir, idpguna, namapguna, npwppguna, almtpguna,"
               " kodeagen, hjmlbl, hjmlcont, hbruto, hvolume, hjmlkemas, g01i) VALUES (?, '01', -1, '040300', '1',"
               " 'KM SINAR BAHARI', 'R0001', 'ID', 'V123', 'SGSIN', 'IDTPP', '05/03/2024', '07:05', '000042', '01/03/2024',"
               " 'IDJKT', 'MYPKG', '5', 'PT PELAYARAN', '012345678901000', 'JL PELABUHAN 1', 'AG1', 2, 2, 1300.75, 14.5,"
               " 110, -1)"),
           {kManifest});
    const QString pos = QStringLiteral(
        "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, dpelbkr, kpbcbkr,"
        " mothervessel, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, nmshipper, alshipper, nmconsg, alconsg,"
        " nmnotify, alnotify, merkkemas) VALUES (?, '01I', ?, '', '', 'SGSIN', '04030', 'IDTPP', '04030', 'MV MOTHER', ?,"
        " '28/02/2024', ?, ?, ?, ?, 'CT', 'PT PENGIRIM', 'SINGAPORE', 'PT PENERIMA', 'JAKARTA', 'PT NOTIFY', 'JAKARTA',"
        " 'NO MARKS')");
    c.exec(pos, {kManifest, QStringLiteral("0001"), QStringLiteral("BL-001"), 1250.5, 12, 1, 100});
    c.exec(pos, {kManifest, QStringLiteral("0002"), QStringLiteral("BL-002"), 50.25, 2.5, 1, 10});
    c.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES"
                          " (?, '01I', '0001', '', '', '847130', 'LAPTOP'), (?, '01I', '0002', '', '', '940360', 'MEJA')"),
           {kManifest, kManifest});
    c.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont)"
                          " VALUES (?, '01I', '0001', '', '', 'ABCU1234567', '20', 'F'),"
                          " (?, '01I', '0002', '', '', 'XYZU7654321', '40', 'L')"),
           {kManifest, kManifest});
}
}  // namespace

// Whether a label's text stands within its rectangle, wrapped at its width
// when the label wraps, on one line when it does not.
bool showsWhole(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int flags = (label->wordWrap() ? int(Qt::TextWordWrap) : 0) | int(label->alignment());
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text());
    return needed.height() <= room.height() && needed.width() <= room.width();
}

class TestGatewayRoad : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void schedule_data();
    void schedule();
    void windowStates();
    void loadWithoutOutboxAndEscape();
    void runByHandLeavesGatewayOff();
    void timedRunWaitsForQuestionAndDoubleClickRunsOnce();
    void timedRunLogsWhatItCannotShow();
    void road();
    void unsentDocumentToldAtClient();
    void clientQueuesNothingWaitingAtTheGateway();
    void clientQueueLooksAgainUnderItsLock();
    void clientQueuesNothingTheGatewayTook();
    void clientSendsFromHereWhatTheGatewayNeverAnswered();
    void rkspEditWhileGetStatus_data();
    void rkspEditWhileGetStatus();
    void runLeavesDocumentsBeingEntered();
    void runTellsAnRkspGoneBeforeItsQueue();
    void runDoesNotCountAnRkspQueuedElsewhere();
};

void TestGatewayRoad::initTestCase()
{
    AppWiring::install();
}

void TestGatewayRoad::cleanup()
{
    frmGateway::setClock({});
    Database::closeMain();
    ProgramFolder::setOverride(QString());
}

void TestGatewayRoad::schedule_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("next");
    QTest::newRow("half an hour") << "2024-03-05T10:15:20" << "00:30:00" << "2024-03-05T10:45:00";
    QTest::newRow("past midnight") << "2024-03-05T23:50:20" << "00:30:00" << "2024-03-06T00:20:00";
    // A time that has passed comes the next day at that time.
    QTest::newRow("zero: passed, the next day") << "2024-03-05T10:15:20" << "00:00:00" << "2024-03-06T10:15:00";
    QTest::newRow("zero at second 00: passed") << "2024-03-05T10:15:00" << "00:00:00" << "2024-03-06T10:15:00";
    QTest::newRow("seconds only: passed") << "2024-03-05T10:15:20" << "00:00:30" << "2024-03-06T10:15:00";
    QTest::newRow("seconds only: the next minute") << "2024-03-05T10:15:40" << "00:00:30" << "2024-03-05T10:16:00";
}

void TestGatewayRoad::schedule()
{
    QFETCH(QString, now);
    QFETCH(QString, interval);
    QFETCH(QString, next);
    const QDateTime n = QDateTime::fromString(now, Qt::ISODate);
    const QDateTime expected = QDateTime::fromString(next, Qt::ISODate);
    QCOMPARE(GatewayRun::NextTime(n, QTime::fromString(interval, QStringLiteral("HH:mm:ss"))), expected);
    QVERIFY(!GatewayRun::Due(n, n, expected));
    QVERIFY(GatewayRun::Due(n, expected, expected));
    QVERIFY(GatewayRun::Due(n, expected.addSecs(7), expected));  // a late tick still runs
    // A time that came at or before the tick before is not run late: it
    // waits for the clock to show it again, the next day.
    QVERIFY(!GatewayRun::Due(expected, expected.addSecs(1), expected));
    QCOMPARE(GatewayRun::MovedOn(expected, n), expected);
    QCOMPARE(GatewayRun::MovedOn(expected, expected), expected.addDays(1));
    QCOMPARE(GatewayRun::MovedOn(expected, expected.addDays(2).addSecs(-1)), expected.addDays(2));
}

// A gateway without its outbox says so in a plain box under the
// application's title and stays usable; the communication window closes
// with Escape, its cancel button's key.
void TestGatewayRoad::loadWithoutOutboxAndEscape()
{
    Installation gw;
    // A file where the outbox folder should be: it cannot be made.
    QVERIFY(QDir(gw.outbox()).removeRecursively());
    QVERIFY(writeBytes(gw.path() + QStringLiteral("/outbox"), "x"));
    {
        DialogScript script;
        frmGateway w;
        QCOMPARE(script.count(), 1);
        QVERIFY(script.last().prompt.startsWith(QStringLiteral("Folder tidak ditemukan: ")));
        QCOMPARE(script.last().title, AppTitle());
        QCOMPARE(script.last().icon, 0);
        QVERIFY(w.isEnabled());
    }
    QVERIFY(QFile::remove(gw.path() + QStringLiteral("/outbox")) && QDir().mkpath(gw.outbox()));
    {
        // A run by hand that meets a file it cannot take says so, with the
        // critical icon and the application's title; the hourglass is gone.
        QVERIFY(writeBytes(gw.outbox() + QStringLiteral("a.1.rcln"), "ANY OTHER LINE\r\n"));
        DialogScript script;
        frmGateway w;
        w.cmd_trans_Click();
        QVERIFY(script.count() >= 1);
        QVERIFY2(script.last().prompt.startsWith(QStringLiteral("a.1.rcln : ")), qPrintable(script.last().prompt));
        QCOMPARE(script.last().title, AppTitle());
        QCOMPARE(script.last().icon, 16);
        QVERIFY(w.cursor().shape() != Qt::WaitCursor);
        QVERIFY(w.isEnabled());
    }
    DialogScript script;
    frmGateway_Com com(gw.outbox());
    com.show();
    QVERIFY(QTest::qWaitForWindowExposed(&com));
    // The agenda number's heading is whole beside the empty first column.
    for (QTreeWidget* list : {com.widgets().lst_Rksp, com.widgets().lst_Manif}) {
        QVERIFY(list->columnWidth(0) + list->fontMetrics().horizontalAdvance(QStringLiteral("Agenda No")) + 16
                <= list->viewport()->width());
    }
    QTest::keyClick(&com, Qt::Key_Escape);
    QVERIFY(!com.isVisible());
    QCOMPARE(com.result(), int(QDialog::Rejected));
    QCOMPARE(script.count(), 0);
}

// Installs the stand-in translator into an installation's program folder.
bool installTranslator(const Installation& i)
{
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), i.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// A client installation of the gateway: its settings and documents, its
// configuration naming the gateway's shared folder.
void makeClientOf(Installation& client, const Installation& gateway)
{
    addSettings(client, QStringLiteral("012345"), QStringLiteral("100231"));
    client.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    client.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
                {gateway.path() + QStringLiteral("/kavrindolo")});
    addClientDocuments(client);
}

// A gateway, and a client with a translator of its own that has handed its
// RKSP and inward manifest to it: the files they left in the outbox. The
// client is the program's installation afterwards.
void handBothToGateway(Installation& gateway, Installation& client, QStringList* handedOver)
{
    gateway.use();
    addSettings(gateway, QStringLiteral("000000"), QStringLiteral("000001"));
    client.use();
    makeClientOf(client, gateway);
    QVERIFY(installTranslator(client));
    client.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'PT AGEN SATU', 'BUDI')"));
    DialogScript script;
    script.answer(MsgBoxResult::Yes).answer(MsgBoxResult::OK).answer(MsgBoxResult::Yes);
    QVERIFY(GatewaySend::SendRksp(kRksp, QStringLiteral("READY")));
    QVERIFY(GatewaySend::SendManifest(kManifest, true, QStringLiteral("READY")));
    *handedOver = entries(gateway.outbox());
}

// A gateway and a client that has handed its RKSP and inward manifest to
// it, as handBothToGateway leaves them: the client is the program's
// installation.
struct HandedToGateway
{
    Installation gateway;
    Installation client;
    QStringList handedOver;
    QString outbox;
    HandedToGateway()
    {
        handBothToGateway(gateway, client, &handedOver);
        outbox = gateway.outbox();
    }
};

// The client's own queue refused its RKSP and inward manifest with these
// notices, before writing anything.
void clientQueueRefuses(const QString& rkspNotice, const QString& manifestNotice)
{
    {
        DialogScript script;
        ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
        QCOMPARE(script.prompts(), QStringList{rkspNotice});
    }
    ManifestMessage::Request m;
    m.car = kManifest;
    const ManifestMessage::Result built = ManifestMessage::Build(m);
    QVERIFY(!built.written && !built.handedOn);
    QCOMPARE(built.notices.size(), 1);
    QCOMPARE(built.notices[0].text, manifestNotice);
}

// Nothing queued at the client: both documents READY without a translator
// reference, no message status, no file of the patterns in its folder.
void clientQueuedNothing(Installation& client, const QStringList& patterns)
{
    QCOMPARE(client.value(QStringLiteral("SELECT status || '|' || ifnull(snrf, '') FROM tblHeaderPKK WHERE car = ?"), {kRksp}),
             QStringLiteral("01|"));
    QCOMPARE(client.value(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kManifest}), QStringLiteral("01"));
    QCOMPARE(client.value(QStringLiteral("SELECT count(*) FROM tblStatusKom")), QStringLiteral("0"));
    QDirIterator written(client.path(), patterns, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
}

void TestGatewayRoad::windowStates()
{
    Installation gw;
    addSettings(gw, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gw));
    QDateTime clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:15:20"), Qt::ISODate);
    frmGateway::setClock([&] { return clock; });
    DialogScript script;
    frmGateway w;
    auto* status = w.widgets().lbl_status;
    auto* next = w.widgets().lbl_com;
    auto* last = w.widgets().lbl_lst_com;
    auto* check = w.widgets().Check1;
    auto* conf = w.widgets().cmd_conf;
    QCOMPARE(status->text(), QStringLiteral("Gateway Off"));
    QCOMPARE(next->text(), QStringLiteral("10:45:00"));
    QCOMPARE(last->text(), QStringLiteral("Not Yet"));
    QVERIFY(w.timer2Active() && !w.timer1Active());
    QVERIFY(w.widgets().cmd_trans->isEnabled());

    check->setChecked(true);
    QCOMPARE(status->text(), QStringLiteral("Gateway On"));
    QVERIFY(w.timer1Active() && !w.timer2Active());
    QVERIFY(!w.widgets().cmd_trans->isEnabled());

    // Configuring: no automatic run, even when the time has come.
    conf->click();
    QCOMPARE(conf->text(), QStringLiteral("Set"));
    QVERIFY(w.timer2Active() && !w.timer1Active());
    clock = clock.addSecs(3600);
    w.Timer2_Timer();
    QCOMPARE(last->text(), QStringLiteral("Not Yet"));
    conf->click();  // "Set": the interval counts from now
    QCOMPARE(conf->text(), QStringLiteral("Konfigurasi"));
    QCOMPARE(next->text(), QStringLiteral("11:45:00"));

    // While a run that lets events pass holds a transaction (a backup moving
    // its bar), the timed run waits.
    clock = QDateTime::fromString(QStringLiteral("2024-03-05T11:45:01"), Qt::ISODate);
    {
        Transaction held;
        w.Timer1_Timer();
        QCOMPARE(last->text(), QStringLiteral("Not Yet"));
    }
    // While the clerk's queue or communication run works (it holds no
    // transaction while the translator runs), the timed run waits as well,
    // and a run by hand is refused in words.
    {
        const WorkGuard clerk(QStringLiteral("Komunikasi"));
        w.Timer1_Timer();
        QCOMPARE(last->text(), QStringLiteral("Not Yet"));
        w.cmd_trans_Click();
        QCOMPARE(script.prompts(), QStringList{WorkGuard::RefusalText(QStringLiteral("Komunikasi"))});
        QVERIFY(w.isEnabled());
        script.clear();
    }
    // The tick that comes after the time (the interface was busy) runs it.
    clock = QDateTime::fromString(QStringLiteral("2024-03-05T11:45:03"), Qt::ISODate);
    w.Timer1_Timer();
    QCOMPARE(last->text(), QStringLiteral("11:45:03"));
    QCOMPARE(next->text(), QStringLiteral("12:15:00"));
    QVERIFY(w.timer1Active() && !w.timer2Active());
    QVERIFY(w.isEnabled());
    QVERIFY(!QFile::exists(gw.outbox() + QStringLiteral("serv.txt")));
    QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'|')));  // an unattended run shows nothing
    // Its result is in the gateway log, which the window lists.
    auto* log = w.widgets().lst_log;
    QCOMPARE(log->count(), 1);
    QVERIFY2(log->item(0)->text().contains(QStringLiteral(" otomatis Selesai: 0 RKSP, 0 manifest dikirim")),
             qPrintable(log->item(0)->text()));
    QCOMPARE(w.widgets().lbl_result->text(),
             QStringLiteral("Hasil terakhir : ") + log->item(0)->text());

    check->setChecked(false);
    QCOMPARE(status->text(), QStringLiteral("Gateway Off"));
    QVERIFY(w.timer2Active() && !w.timer1Active());

    // The communication window: opening it deletes the last run's status
    // files (the communication writes them anew from the database); it lists
    // the READY RKSPs and the complete inward manifests not yet queued (one
    // whose message was queued is not READY any more).
    gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, status) VALUES (?, '781', '01'), (?, '781', '02')"),
            {kRksp, QStringLiteral("04030012345620240115100232")});
    gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, '1'), (?, '2')"), {kRksp, kRksp});
    gw.exec(QStringLiteral("INSERT INTO tblInManHeader (car, lengkap) VALUES (?, -1), (?, -1), (?, 0)"),
            {kManifest, QStringLiteral("04030012345620240301012346"), QStringLiteral("04030012345620240301012347")});
    gw.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, jndokumen, kodekirim) VALUES (?, '02', 'IN', 'Original')"),
            {QStringLiteral("04030012345620240301012346")});
    QVERIFY(writeBytes(gw.outbox() + QStringLiteral("1.Manrps"), "x\r\n"));
    QVERIFY(writeBytes(gw.outbox() + QStringLiteral("1.rksprps"), "x\r\n"));
    QVERIFY(writeBytes(gw.outbox() + QStringLiteral("1.mcln"), "x\r\n"));
    frmGateway_Com com(gw.outbox());
    QCOMPARE(entries(gw.outbox()), QStringList{QStringLiteral("1.mcln")});
    auto texts = [](const QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(1);
        return out;
    };
    QCOMPARE(texts(com.widgets().lst_Rksp), QStringList({QStringLiteral("100231")}));
    QCOMPARE(texts(com.widgets().lst_Manif), QStringList({QStringLiteral("012345")}));
}

// A run by hand (or a communication-only run) with the gateway off leaves
// it off: the schedule does not watch, the due time passes without a run
// and the box stays unticked. A run by hand is no "Last Comunication".
// Ticked later, the schedule counts from then.
void TestGatewayRoad::runByHandLeavesGatewayOff()
{
    Installation gw;
    addSettings(gw, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gw));
    QDateTime clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:15:20"), Qt::ISODate);
    frmGateway::setClock([&] { return clock; });
    DialogScript script;
    frmGateway w;
    auto* last = w.widgets().lbl_lst_com;
    auto* check = w.widgets().Check1;
    QCOMPARE(w.nextTime(), QDateTime::fromString(QStringLiteral("2024-03-05T10:45:00"), Qt::ISODate));

    const qsizetype before = GatewayRun::LogLines().size();
    w.cmd_trans_Click();
    QCOMPARE(GatewayRun::LogLines().size(), before + 1);
    QVERIFY(w.timer2Active() && !w.timer1Active());
    w.cmd_com_Click();
    QVERIFY(w.timer2Active() && !w.timer1Active());
    QCOMPARE(w.widgets().lbl_status->text(), QStringLiteral("Gateway Off"));
    QVERIFY(w.widgets().cmd_trans->isEnabled());

    // The due minute comes: no run (even a tick left over from before).
    clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:45:00"), Qt::ISODate);
    w.Timer2_Timer();
    w.Timer1_Timer();
    QCOMPARE(GatewayRun::LogLines().size(), before + 1);
    QVERIFY(!check->isChecked());
    QCOMPARE(last->text(), QStringLiteral("Not Yet"));

    // Switched on, the next time counts from now, and its tick runs.
    check->setChecked(true);
    QCOMPARE(w.nextTime(), QDateTime::fromString(QStringLiteral("2024-03-05T11:15:00"), Qt::ISODate));
    clock = QDateTime::fromString(QStringLiteral("2024-03-05T11:15:00"), Qt::ISODate);
    w.Timer1_Timer();
    QCOMPARE(GatewayRun::LogLines().size(), before + 2);
    QCOMPARE(last->text(), QStringLiteral("11:15:00"));
    QVERIFY(check->isChecked() && w.timer1Active());
}

// The timed run waits while a question is open anywhere in the program (the
// clerk's answer goes by what was on show when it was asked) and runs at the
// first tick after it is answered. A double click on "Jalankan Manual" runs
// once.
void TestGatewayRoad::timedRunWaitsForQuestionAndDoubleClickRunsOnce()
{
    Installation gw;
    addSettings(gw, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gw));
    QDateTime clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:15:20"), Qt::ISODate);
    frmGateway::setClock([&] { return clock; });
    DialogScript script;
    frmGateway w;
    const qsizetype before = GatewayRun::LogLines().size();
    // What a double click brings: press, release, the double click's press,
    // release; the second pair comes after the run the first one started.
    QPushButton* run = w.widgets().cmd_trans;
    const QPointF at = QRectF(run->rect()).center();
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                                        std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent e(type, at, run->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(run, &e);
    }
    QCOMPARE(GatewayRun::LogLines().size(), before + 1);

    w.widgets().Check1->setChecked(true);
    {
        QDialog question;
        question.setWindowModality(Qt::ApplicationModal);
        question.show();
        QCOMPARE(QApplication::activeModalWidget(), &question);
        clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:45:00"), Qt::ISODate);
        w.Timer1_Timer();
        QCOMPARE(GatewayRun::LogLines().size(), before + 1);
        QCOMPARE(w.widgets().lbl_lst_com->text(), QStringLiteral("Not Yet"));
    }
    clock = clock.addSecs(1);
    w.Timer1_Timer();
    QCOMPARE(GatewayRun::LogLines().size(), before + 2);
    QCOMPARE(w.widgets().lbl_lst_com->text(), QStringLiteral("10:45:01"));
}

// A timed run whose communication scripts are missing: nothing is shown
// (the seam records no box), the run ends, and its log line, which the
// window lists, says why nothing was sent.
void TestGatewayRoad::timedRunLogsWhatItCannotShow()
{
    Installation gw;
    addSettings(gw, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gw));
    QVERIFY(QFile::remove(gw.path() + QStringLiteral("/CONNECT.ESP")));
    QVERIFY(QFile::remove(gw.path() + QStringLiteral("/ext/STDCOM.EXT")));
    QDateTime clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:15:20"), Qt::ISODate);
    frmGateway::setClock([&] { return clock; });
    DialogScript script;
    frmGateway w;
    w.widgets().Check1->setChecked(true);
    clock = QDateTime::fromString(QStringLiteral("2024-03-05T10:45:01"), Qt::ISODate);
    w.Timer1_Timer();
    QCOMPARE(w.widgets().lbl_lst_com->text(), QStringLiteral("10:45:01"));
    QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'|')));
    QVERIFY(w.isEnabled() && w.timer1Active());
    const QStringList log = GatewayRun::LogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().contains(QStringLiteral(" otomatis Selesai: ")), qPrintable(log.first()));
    QVERIFY2(log.first().endsWith(QStringLiteral("Tidak ditemukan file pendukung komunikasi.")), qPrintable(log.first()));
    // The window shown: the last result stands whole over the label's lines.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QLabel* result = w.widgets().lbl_result;
    QCOMPARE(result->text(), QStringLiteral("Hasil terakhir : ") + log.first());
    QVERIFY2(showsWhole(result), qPrintable(result->text()));
    QCOMPARE(result->toolTip(), result->text());

    // The outbox gone (a share not mounted): the next timed run ends with
    // the reason in its log line.
    QVERIFY(QDir(gw.outbox()).removeRecursively());
    clock = QDateTime::fromString(QStringLiteral("2024-03-05T11:15:02"), Qt::ISODate);
    w.Timer1_Timer();
    QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'|')));
    QVERIFY(w.isEnabled() && w.timer1Active());
    const QString failed = GatewayRun::LogLines().last();
    QVERIFY2(failed.contains(QStringLiteral(" otomatis 0 RKSP, 0 manifest dikirim, 0 file status. GAGAL: File tidak dapat dibaca atau ditulis: ")),
             qPrintable(failed));
    // A result longer than the label's lines is cut where they end, and is
    // read whole in its tooltip.
    QVERIFY2(showsWhole(result), qPrintable(result->text()));
    QVERIFY2(result->text().endsWith(u'\u2026'), qPrintable(result->text()));
    QVERIFY((QStringLiteral("Hasil terakhir : ") + failed).startsWith(result->text().chopped(1)));
    QCOMPARE(result->toolTip(), QStringLiteral("Hasil terakhir : ") + failed);
    QVERIFY(QDir().mkpath(gw.outbox()));

    // The same run by hand has someone to tell.
    w.cmd_trans_Click();
    QVERIFY(script.prompts().contains(QStringLiteral("Tidak ditemukan file pendukung komunikasi.")));
}

void TestGatewayRoad::road()
{
    Installation gateway;
    addSettings(gateway, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gateway));
    gateway.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'IDJKTBC001')"));
    gateway.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'PT AGEN SATU', 'BUDI')"));
    QVERIFY(writeBytes(gateway.path() + QStringLiteral("/TRENVIK/authorities.ini"),
                       "[answer]\nRKSP = accept\nMANIFEST = accept\n[numbers]\nbc10 = 000500\nbc11 = 000123\n"));
    const QString outbox = gateway.outbox();

    Installation client;
    makeClientOf(client, gateway);
    const QStringList rkspHeader = client.rows(kRkspHeader, {kRksp});
    const QStringList rkspRows = client.rows(kRkspRows, {kRksp});
    const QStringList manifestHeader = client.rows(kManifestHeader, {kManifest});
    const QStringList manifestRows = client.rows(kManifestRows, {kManifest});
    const QStringList manifestHs = client.rows(kManifestHs, {kManifest});
    const QStringList manifestContainers = client.rows(kManifestContainers, {kManifest});

    // While the gateway runs, the client touches nothing.
    QVERIFY(writeBytes(outbox + QStringLiteral("serv.txt"), "put file\r\n"));
    {
        DialogScript script;
        QVERIFY(!GatewaySend::SendRksp(kRksp, QStringLiteral("READY")));
        QVERIFY(!GatewaySend::SendManifest(kManifest, true, QStringLiteral("READY")));
        WindowRegistry::instance().show(QStringLiteral("frmGateway_res"), true)->close();
        QCOMPARE(script.prompts(), QStringList({kBusy, kBusy, kBusy}));
    }
    QCOMPARE(entries(outbox), QStringList({QStringLiteral("serv.txt")}));
    QVERIFY(!QFile::exists(client.path() + QStringLiteral("/gateway.log")));
    QFile::remove(outbox + QStringLiteral("serv.txt"));

    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes).answer(MsgBoxResult::OK).answer(MsgBoxResult::Yes);
        QVERIFY(GatewaySend::SendRksp(kRksp, QStringLiteral("READY")));
        QVERIFY(GatewaySend::SendManifest(kManifest, true, QStringLiteral("READY")));
    }
    QCOMPARE(entries(outbox), QStringList({kRksp + QStringLiteral(".1.rcln"), kManifest + QStringLiteral(".0.I.mcln")}));
    QCOMPARE(readBytes(client.path() + QStringLiteral("/gateway.log")).count(" CAR      : "), 2);
    // Sending changes nothing at the client.
    QCOMPARE(client.value(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {kRksp}), QStringLiteral("01"));

    // The gateway: a client's leftover hand-over flag keeps every run from working.
    gateway.use();
    QVERIFY(writeBytes(outbox + QStringLiteral("3.cln.flg"), "put file\r\n"));
    {
        const qsizetype before = GatewayRun::LogLines().size();
        DialogScript script;
        frmGateway w;
        w.cmd_trans_Click();
        w.cmd_com_Click();
        // Neither run does anything, and neither shows a message; each
        // says in the log, and above it, which flag it waits on and what to
        // do with one a stopped client left.
        QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'|')));
        QCOMPARE(w.widgets().lbl_lst_com->text(), QStringLiteral("Not Yet"));
        const QString waits = QStringLiteral(
            "Tidak dijalankan: menunggu flag client 3.cln.flg di outbox (client sedang menyerahkan file). Bila tidak "
            "ada client yang sedang mengirim, flag itu tertinggal dari pengiriman yang terhenti: hapus file itu dari "
            "folder outbox gateway, lalu jalankan lagi.");
        const QStringList log = GatewayRun::LogLines().mid(before);
        QCOMPARE(log.size(), 2);
        for (const QString& line : log)
            QVERIFY2(line.endsWith(QStringLiteral(" manual ") + waits), qPrintable(line));
        QCOMPARE(w.widgets().lbl_result->toolTip(), QStringLiteral("Hasil terakhir : ") + log.last());
        // The gateway off stays off.
        QVERIFY(w.timer2Active() && !w.timer1Active());
        QVERIFY(w.isEnabled());
    }
    QCOMPARE(entries(outbox), QStringList({kRksp + QStringLiteral(".1.rcln"), kManifest + QStringLiteral(".0.I.mcln"),
                                           QStringLiteral("3.cln.flg")}));
    QVERIFY(gateway.rows(QStringLiteral("SELECT car FROM tblHeaderPKK")).isEmpty());
    QFile::remove(outbox + QStringLiteral("3.cln.flg"));

    // An old status file goes before the new ones are written.
    QVERIFY(writeBytes(outbox + QStringLiteral("5.rksprps"), "old\r\n"));
    {
        DialogScript script;
        frmGateway w;
        w.cmd_trans_Click();
        // A run by hand that succeeds shows no box (its line is in the log
        // the window lists); "Last Comunication" is the last automatic run's.
        QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'|')));
        QVERIFY(w.widgets().lbl_result->text().contains(QStringLiteral("Selesai: 1 RKSP, 1 manifest dikirim")));
        QCOMPARE(w.widgets().lbl_lst_com->text(), QStringLiteral("Not Yet"));
    }
    QCOMPARE(entries(outbox), QStringList({QStringLiteral("0.Manrps"), QStringLiteral("1.rksprps")}));
    QCOMPARE(readBytes(gateway.path() + QStringLiteral("/GetManif.log")).count(kManifest.toLatin1()), 1);
    QCOMPARE(readBytes(gateway.path() + QStringLiteral("/GetRPSP.log")).count(kRksp.toLatin1()), 1);
    // Imported field by field as the client holds them.
    QCOMPARE(gateway.rows(kRkspHeader, {kRksp}), rkspHeader);
    QCOMPARE(gateway.rows(kRkspRows, {kRksp}), rkspRows);
    QCOMPARE(gateway.rows(kManifestHeader, {kManifest}), manifestHeader);
    QCOMPARE(gateway.rows(kManifestRows, {kManifest}), manifestRows);
    QCOMPARE(gateway.rows(kManifestHs, {kManifest}), manifestHs);
    QCOMPARE(gateway.rows(kManifestContainers, {kManifest}), manifestContainers);
    // Queued, sent and answered.
    QCOMPARE(gateway.value(QStringLiteral("SELECT status || '|' || ifnull(nobc, '') FROM tblHeaderPKK JOIN tblDetilPKK"
                                          " USING (car) WHERE car = ?"),
                           {kRksp}),
             QStringLiteral("05|000500"));
    QCOMPARE(gateway.value(QStringLiteral("SELECT status || '|' || ifnull(nobc11, '') FROM tblInManHeader WHERE car = ?"),
                           {kManifest}),
             QStringLiteral("21|000123"));
    QVERIFY(!QFile::exists(outbox + QStringLiteral("serv.txt")));

    // The client's "Get Status".
    client.use();
    {
        DialogScript script;
        WindowRegistry::instance().show(QStringLiteral("frmGateway_res"), true)->close();
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Response found....")}));
    }
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(client.value(QStringLiteral("SELECT status || '|' || nobc || '|' || tgbc FROM tblHeaderPKK JOIN tblDetilPKK"
                                         " USING (car) WHERE car = ?"),
                          {kRksp})
                 .section(u'|', 0, 1),
             QStringLiteral("05|000500"));
    QCOMPARE(client.value(QStringLiteral("SELECT status || '|' || nobc11 FROM tblInManHeader WHERE car = ?"), {kManifest}),
             QStringLiteral("21|000123"));
    QCOMPARE(client.value(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ? AND status = '21'"), {kManifest}),
             QStringLiteral("1"));
}

void TestGatewayRoad::unsentDocumentToldAtClient()
{
    // The gateway has no row for the manifest's agent: it cannot send it.
    Installation gateway;
    addSettings(gateway, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gateway));
    gateway.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'IDJKTBC001')"));
    const QString outbox = gateway.outbox();

    Installation client;
    makeClientOf(client, gateway);
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(GatewaySend::SendManifest(kManifest, true, QStringLiteral("READY")));
    }

    // The timed run shows nothing; it leaves the reason for the client.
    gateway.use();
    {
        DialogScript script;
        const GatewayRun::Result r = GatewayRun::FullRun(outbox, true);
        QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'|')));
        QVERIFY(r.manifestsSent.isEmpty());
    }
    const QString why = QStringLiteral("Manifest tidak dapat dikirim oleh gateway: Data Shipping Agent AG1 belum direkam;"
                                      " Tidak Siap untuk Pembuatan Flatfile");
    QCOMPARE(readBytes(outbox + QStringLiteral("0.Catatan")), (kManifest + why + QStringLiteral("\r\n")).toLatin1());
    // A communication-only run leaves the notes of the full run.
    {
        DialogScript script;
        QSignalSpy told(&DocumentEvents::instance(), &DocumentEvents::documentsChanged);
        GatewayRun::ClearStatusFiles(outbox);
        GatewayRun::Communicate(outbox);
        // The gateway's own open windows and lists are told, as after a
        // communication run by hand.
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), DocumentEvents::all());
    }
    QVERIFY(QFile::exists(outbox + QStringLiteral("0.Catatan")));
    QVERIFY2(GatewayRun::LogLines().last().contains(QStringLiteral("Manifest %1 tidak masuk antrian translator: Data Shipping Agent AG1 belum direkam").arg(kManifest)),
             qPrintable(GatewayRun::LogLines().last()));

    // The client's "Get Status" says which document and why, once.
    client.use();
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.last().prompt, QStringLiteral("Catatan gateway untuk dokumen berikut:\r\n") + kManifest
                                           + QStringLiteral(" : ") + why);
    }
    QVERIFY(!QFile::exists(outbox + QStringLiteral("0.Catatan")));

    // Once the agent is there, the next run sends it and leaves no note.
    gateway.use();
    gateway.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'PT AGEN SATU', 'BUDI')"));
    // Registered meanwhile with no status row of its sending (its BC 1.1
    // number stored another way): not sent again, and the log says why.
    gateway.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000555' WHERE car = ?"), {kManifest});
    {
        DialogScript script;
        QVERIFY(GatewayRun::FullRun(outbox, true).manifestsSent.isEmpty());
    }
    QVERIFY2(GatewayRun::LogLines().last().contains(QStringLiteral("Manifest %1 tidak masuk antrian translator: Nomor BC 1.1 : "
                                                                   "000555 Manifest ini sudah terdaftar").arg(kManifest)),
             qPrintable(GatewayRun::LogLines().last()));
    QCOMPARE(gateway.value(QStringLiteral("SELECT status || '|' || (SELECT count(*) FROM tblStatusKom) FROM tblInManHeader "
                                          "WHERE car = ?"),
                           {kManifest}),
             QStringLiteral("21|0"));
    gateway.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01', nobc11 = NULL WHERE car = ?"), {kManifest});
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Catatan"), (kManifest + QStringLiteral("old\r\n")).toLatin1()));
    {
        DialogScript script;
        const GatewayRun::Result r = GatewayRun::FullRun(outbox, true);
        QCOMPARE(r.manifestsSent, QStringList({kManifest}));
    }
    QVERIFY(!QFile::exists(outbox + QStringLiteral("0.Catatan")));

    // Sent again, the manifest the gateway has already is set aside: the
    // client is told that too.
    client.use();
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        client.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01' WHERE car = ?"), {kManifest});
        QVERIFY(GatewaySend::SendManifest(kManifest, true, QStringLiteral("READY")));
    }
    gateway.use();
    {
        DialogScript script;
        GatewayRun::FullRun(outbox, true);
    }
    client.use();
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.last().prompt, QStringLiteral("Catatan gateway untuk dokumen berikut:\r\n") + kManifest
                                           + QStringLiteral(" : File kiriman tidak diterima gateway: File ") + kManifest
                                           + QStringLiteral(".0.I.mcln: Manifest ") + kManifest
                                           + QStringLiteral(" sudah ada dan dilewati"));
    }
}

// A client with a translator of its own: an RKSP or manifest it has handed
// to the gateway stays READY, but while its file waits in the outbox the
// client's own queue refuses it, before any flat file is written; the
// gateway sends it.
void TestGatewayRoad::clientQueuesNothingWaitingAtTheGateway()
{
    HandedToGateway both;
    if (QTest::currentTestFailed())
        return;
    auto& [gateway, client, handedOver, outbox] = both;
    QCOMPARE(handedOver, QStringList({kRksp + QStringLiteral(".1.rcln"), kManifest + QStringLiteral(".0.I.mcln")}));

    const QString waiting = QStringLiteral(" ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway,\r\n"
                                           "atau outbox Gateway tidak bisa dibaca. Gateway yang membentuk dan mengirim "
                                           "EDIFACT-nya.\r\nBentuk EDIFACT dibatalkan.");
    clientQueueRefuses(QStringLiteral("RKSP") + waiting, QStringLiteral("Manifest") + waiting);

    // Nothing queued, nothing written for the translator, the outbox as it was.
    clientQueuedNothing(client, {QStringLiteral("*.FLT"), QStringLiteral("*_q.log")});
    QCOMPARE(entries(outbox), handedOver);
}

// Another copy of the program sends the RKSP or manifest to the gateway
// after this copy's queue looked in the outbox and before the queue holds
// the database's lock (the send writes its file under that lock): the queue
// looks again under the lock and refuses. Customs gets the document once,
// from the gateway.
void TestGatewayRoad::clientQueueLooksAgainUnderItsLock()
{
    HandedToGateway both;
    if (QTest::currentTestFailed())
        return;
    auto& [gateway, client, handedOver, outbox] = both;
    // The files as they will land: not yet there when the queue first looks.
    QCOMPARE(handedOver.size(), 2);
    const QString aside = client.path() + QStringLiteral("/aside/");
    QVERIFY(QDir().mkpath(aside));
    for (const QString& name : handedOver)
        QVERIFY(QFile::rename(outbox + name, aside + name));
    // The send's record of the hand-over is left out: this run is of the
    // file alone landing in the outbox, looked for again under the lock.
    client.exec(QStringLiteral("DELETE FROM tblGatewayKirim"));
    // The queue's note, written after its look and before its lock.
    const auto landsMeanwhile = [&](const QString& name) {
        return [=](QSqlDatabase&) { return QFile::rename(aside + name, outbox + name); };
    };
    {
        OtherCopyMeanwhile other("UPDATE kav_meta", landsMeanwhile(kRksp + QStringLiteral(".1.rcln")));
        DialogScript script;
        ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
        QVERIFY(other.done());
        QVERIFY(script.last().prompt.startsWith(QStringLiteral("RKSP ini sudah dikirim ke Gateway")));
    }
    {
        OtherCopyMeanwhile other("UPDATE kav_meta", landsMeanwhile(kManifest + QStringLiteral(".0.I.mcln")));
        ManifestMessage::Request m;
        m.car = kManifest;
        const ManifestMessage::Result built = ManifestMessage::Build(m);
        QVERIFY(other.done());
        QVERIFY(!built.handedOn);
        QVERIFY(!built.notices.isEmpty());
        QVERIFY(built.notices.last().text.contains(QStringLiteral("sudah dikirim ke Gateway")));
    }
    clientQueuedNothing(client, {QStringLiteral("*_q.log")});
    QCOMPARE(entries(outbox), handedOver);
}

// The gateway has taken the files: the client's RKSP and manifest stay
// READY until "Get Status", and its own queue still refuses them, before
// any flat file is written. Once the gateway's status has come back, the
// stored status guards them: a refused RKSP made READY again is queued here.
void TestGatewayRoad::clientQueuesNothingTheGatewayTook()
{
    HandedToGateway both;
    if (QTest::currentTestFailed())
        return;
    auto& [gateway, client, handedOver, outbox] = both;
    gateway.use();
    QCOMPARE(ClientImport::ImportManifestFiles(outbox).size(), 1);
    QCOMPARE(ClientImport::ImportRkspFiles(outbox).size(), 1);
    QCOMPARE(entries(outbox), QStringList());

    client.use();
    const QString refused = QStringLiteral(" ini sudah dikirim ke Gateway. Gateway yang membentuk dan mengirim EDIFACT-nya.\r\n"
                                           "Bentuk EDIFACT dibatalkan.");
    clientQueueRefuses(QStringLiteral("RKSP") + refused, QStringLiteral("Manifest") + refused);
    // Nor as a diskette file: customs would get it from the gateway and
    // from the diskette.
    ManifestMessage::Request disk;
    disk.car = kManifest;
    disk.channel = QStringLiteral("DISKET");
    disk.diskTarget = client.path() + QStringLiteral("/disket.flt");
    const ManifestMessage::Result onDisk = ManifestMessage::Build(disk);
    QVERIFY(!onDisk.written && !onDisk.handedOn);
    QCOMPARE(onDisk.notices.size(), 1);
    QCOMPARE(onDisk.notices[0].text,
             QStringLiteral("Manifest ini sudah dikirim ke Gateway. Gateway yang membentuk dan mengirim EDIFACT-nya.\r\n"
                            "Pembentukan Disket dibatalkan."));
    QVERIFY(!QFile::exists(disk.diskTarget));
    clientQueuedNothing(client, {QStringLiteral("*.FLT"), QStringLiteral("*_q.log")});

    // The gateway's answers: both refused.
    GatewayStatus::ManifestLine manifest;
    manifest.car = kManifest;
    manifest.status = QStringLiteral("05");
    manifest.jndokumen = QStringLiteral("IN");
    manifest.kodekirim = QStringLiteral("Original");
    const GatewayStatus::RkspLine rksp{kRksp, QStringLiteral("06"), QString(), QString()};
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), (GatewayStatus::ManifestLineText(manifest) + QStringLiteral("\r\n")).toLatin1()));
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), (GatewayStatus::RkspLineText(rksp) + QStringLiteral("\r\n")).toLatin1()));
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Response found....")}));
    }
    QCOMPARE(client.value(QStringLiteral("SELECT count(*) FROM tblGatewayKirim")), QStringLiteral("0"));
    client.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01' WHERE car = ?"), {kRksp});
    {
        DialogScript script;
        ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    }
    QCOMPARE(client.value(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {kRksp}), QStringLiteral("02"));
}

// The gateway took the files and never answers (it lost them, or is gone):
// the clerk, asked with the time of the hand-over, may send them from here.
// "Tidak" (Enter) sends nothing; a hand-over other than the one the clerk
// passed still refuses; once queued here, the hand-over is forgotten.
void TestGatewayRoad::clientSendsFromHereWhatTheGatewayNeverAnswered()
{
    Installation gateway;
    Installation client;
    QStringList handedOver;
    handBothToGateway(gateway, client, &handedOver);
    if (QTest::currentTestFailed())
        return;
    gateway.use();
    QCOMPARE(ClientImport::ImportManifestFiles(gateway.outbox()).size(), 1);
    QCOMPARE(ClientImport::ImportRkspFiles(gateway.outbox()).size(), 1);
    client.use();
    client.exec(QStringLiteral("UPDATE tblGatewayKirim SET tgkirim = '2024-03-05 10:15:20'"));
    const QString question = QStringLiteral(
        " ini sudah dikirim ke Gateway pada 05-03-2024 10:15, dan status dari Gateway belum diterima (Get Status).\r\n"
        "Bila Gateway tidak mengirimnya, %1 dapat dikirim dari sini; bila Gateway sudah mengirimnya, Bea Cukai "
        "menerimanya dua kali.\r\nKirim dari sini?");
    const auto stored = [&] {
        return client.value(QStringLiteral("SELECT (SELECT status FROM tblHeaderPKK WHERE car = ?) || '|' || "
                                           "(SELECT status FROM tblInManHeader WHERE car = ?) || '|' || "
                                           "(SELECT count(*) FROM tblGatewayKirim)"),
                            {kRksp, kManifest});
    };
    {
        DialogScript script;
        frmGenRKSP gen;
        script.answer(MBoxAnswer::Tidak);
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("RKSP") + question.arg(QStringLiteral("RKSP"))});
        QCOMPARE(script.last().title, QStringLiteral("Konfirmasi"));
        QCOMPARE(stored(), QStringLiteral("01|01|2"));
        script.clear();
        script.answer(MBoxAnswer::Ya).answer(MBoxAnswer::Ya);
        gen.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")), qPrintable(script.prompts().join(u'/')));
    }
    QCOMPARE(stored(), QStringLiteral("02|01|1"));

    ManifestMessage::Request m;
    m.car = kManifest;
    m.passedHandOver = QStringLiteral("2024-03-04 08:00:00");  // not the hand-over recorded
    ManifestMessage::Result built = ManifestMessage::Build(m);
    QVERIFY(!built.written && !built.handedOn);
    QCOMPARE(stored(), QStringLiteral("02|01|1"));
    m.passedHandOver = GatewayHandOver::HandedOn(kManifest, GatewayHandOver::Kind::InwardManifest);
    QCOMPARE(m.passedHandOver.value_or(QString()), QStringLiteral("2024-03-05 10:15:20"));
    built = ManifestMessage::Build(m);
    QVERIFY(built.handedOn);
    QCOMPARE(stored(), QStringLiteral("02|02|0"));
}

QTEST_MAIN(TestGatewayRoad)
#include "test_gateway_road.moc"

// An RKSP handed to the gateway stays READY at the client, so the clerk may
// begin a change; the client's "Get Status" then brings what the gateway
// made of it. "Simpan" acts on what is stored now: it puts EDIT over no
// answer the clerk has not seen; "Batal" and the close box write nothing.
// The window shows the stored document afterwards.
void TestGatewayRoad::rkspEditWhileGetStatus_data()
{
    QTest::addColumn<int>("action");  // SaveButton, CancelButton, or -1: the close box
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("nobc");
    QTest::addColumn<QString>("told");  // the last message, empty for none
    QTest::addColumn<QString>("stored");  // status|pelnext|nobc after the action
    const QString again = QStringLiteral("Status dokumen sudah berubah menjadi %1.\r\nData ditampilkan ulang, silakan ulangi.");
    QTest::newRow("errors") << int(SaveButton) << "99" << "" << again.arg("ERRORS") << "99|IDJKT|";
    QTest::newRow("rejected") << int(SaveButton) << "06" << "" << again.arg("REJECT") << "06|IDJKT|";
    QTest::newRow("delivered") << int(SaveButton) << "03" << "" << "Dokumen sudah tidak dapat diubah lagi." << "03|IDJKT|";
    QTest::newRow("bc 1.0") << int(SaveButton) << "05" << "000500" << "Dokumen sudah tidak dapat diubah lagi."
                            << "05|IDJKT|000500";
    QTest::newRow("ready again: saved") << int(SaveButton) << "01" << "" << "" << "00|IDSUB|";
    QTest::newRow("errors, Batal") << int(CancelButton) << "99" << "" << "" << "99|IDJKT|";
    QTest::newRow("errors, closed") << -1 << "99" << "" << "Status Dokumen sedang dalam Editing ! " << "99|IDJKT|";
}

void TestGatewayRoad::rkspEditWhileGetStatus()
{
    QFETCH(int, action);
    QFETCH(QString, status);
    QFETCH(QString, nobc);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    Installation gateway;
    const QString outbox = gateway.outbox();
    Installation client;
    makeClientOf(client, gateway);
    client.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) VALUES"
                               " ('AG1', 'PT AGEN SATU', 'JL AGEN', '040300', '123456', '0', '012345678901234')"));
    LogInAs(QStringLiteral("AG1"));
    TestMainWindow main(false);
    QToolBar* bar = main.addToolBar(QStringLiteral("Toolbar1"));
    main.toolbar = bar;
    MainToolbar::setMainBar(bar);
    DialogScript script;
    auto* w = new frmRKSP;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmRKSP> open(w);
    const auto& ui = w->widgets();
    auto button = [w](int i) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(i)); };
    QCOMPARE(w->currentCar(), kRksp);
    button(EditButton)->click();
    QVERIFY(w->entryMode());
    ui.txtPelnext->setText(QStringLiteral("IDSUB"));
    ui.txtPelnext->setModified(true);
    MarkBoxEdited(ui.txtPelnext);

    const QString line = GatewayStatus::RkspLineText(
        {kRksp, status, nobc, nobc.isEmpty() ? QString() : QStringLiteral("2024-01-22")});
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), (line + QStringLiteral("\r\n")).toLatin1()));
    GatewayStatus::GetStatus();
    QCOMPARE(script.last().prompt, QStringLiteral("Response found...."));
    const QString sql = QStringLiteral("SELECT status || '|' || ifnull(pelnext, '') || '|' || ifnull(nobc, '')"
                                       " FROM tblHeaderPKK JOIN tblDetilPKK USING (car) WHERE car = ?");
    QCOMPARE(client.value(sql, {kRksp}), status + QStringLiteral("|IDJKT|") + nobc);

    script.clear();
    script.answer(0);
    if (action < 0)
        w->close();
    else
        button(action)->click();
    QCOMPARE(client.value(sql, {kRksp}), stored);
    if (!told.isEmpty())
        QCOMPARE(script.last().prompt, told);
    QVERIFY(open);
    if (action < 0) {
        // Closed while changing: refused, and what was typed stays.
        QVERIFY(w->entryMode());
        QCOMPARE(ui.txtPelnext->text(), QStringLiteral("IDSUB"));
    } else {
        QVERIFY(!w->entryMode());
        QCOMPARE(ui.txtPelnext->text(), stored.section(u'|', 1, 1));
        QCOMPARE(ui.txtStatus->text(), RkspRecord::StatusWord(stored.section(u'|', 0, 0)));
    }
    delete w;
}

// The gateway's own clerk changing a ready RKSP (typed, not saved) and a
// ready manifest while the timed run comes: the run leaves both READY and
// says why, so the message does not go without what is typed; once the
// entries end, the next run sends them.
void TestGatewayRoad::runLeavesDocumentsBeingEntered()
{
    Installation gateway;
    addSettings(gateway, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gateway));
    QVERIFY(writeBytes(gateway.path() + QStringLiteral("/TRENVIK/authorities.ini"),
                       "[answer]\nRKSP = accept\nMANIFEST = accept\n[numbers]\nbc10 = 000500\nbc11 = 000123\n"));
    gateway.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp, pemberitahu)"
                                " VALUES ('AG1', 'PT AGEN SATU', 'JL AGEN', '040300', '123456', '0', '012345678901234', 'BUDI')"));
    addClientDocuments(gateway);
    const QString outbox = gateway.outbox();
    LogInAs(QStringLiteral("AG1"));
    TestMainWindow main(false);
    QToolBar* bar = main.addToolBar(QStringLiteral("Toolbar1"));
    main.toolbar = bar;
    MainToolbar::setMainBar(bar);
    DialogScript script;
    frmRKSP w;
    const auto& ui = w.widgets();
    auto button = [&w](int i) { return child<QPushButton>(&w, QStringLiteral("cmdNavigasi_%1").arg(i)); };
    QCOMPARE(w.currentCar(), kRksp);
    button(EditButton)->click();
    QVERIFY(w.entryMode());
    ui.txtPelnext->setText(QStringLiteral("IDSUB"));
    MarkBoxEdited(ui.txtPelnext);
    // The manifest's entry window, as the run sees it: open on the manifest, changing.
    bool manifestEntered = true;
    QObject manifestWindow;
    new DocumentWatch(&manifestWindow, QStringLiteral("manifest"),
                      {[] { return kManifest; }, [&] { return manifestEntered; }, [] {}});

    const QString states = QStringLiteral(
        "SELECT (SELECT status FROM tblHeaderPKK WHERE car = ?) || '|' || (SELECT count(*) FROM tblStatusKom)");
    const GatewayRun::Result first = GatewayRun::FullRun(outbox, true);
    QVERIFY(first.ran && first.error.isEmpty());
    QVERIFY(first.rkspSent.isEmpty() && first.manifestsSent.isEmpty());
    QCOMPARE(first.notes.filter(QStringLiteral("sedang diisi")),
             QStringList({QStringLiteral("RKSP %1 tidak masuk antrian translator: Dokumen sedang diisi atau diubah.").arg(kRksp),
                          QStringLiteral("Manifest %1 tidak masuk antrian translator: Dokumen sedang diisi atau diubah.")
                              .arg(kManifest)}));
    QCOMPARE(gateway.value(states, {kRksp}), QStringLiteral("01|0"));
    QVERIFY(readBytes(GatewayRun::LogFile()).contains("Dokumen sedang diisi atau diubah."));
    // The clerk's typing is still there.
    QVERIFY(w.entryMode());
    QCOMPARE(ui.txtPelnext->text(), QStringLiteral("IDSUB"));

    // The entries end: the next run sends both.
    button(CancelButton)->click();
    QVERIFY(!w.entryMode());
    manifestEntered = false;
    const GatewayRun::Result second = GatewayRun::FullRun(outbox, true);
    QCOMPARE(second.rkspSent, QStringList{kRksp});
    QCOMPARE(second.manifestsSent, QStringList{kManifest});
    QCOMPARE(gateway.value(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {kRksp}), QStringLiteral("05"));
    QCOMPARE(gateway.value(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kManifest}), QStringLiteral("21"));
}

// Another copy of the program on the gateway's database deletes (or gives a
// new agenda number to) a READY RKSP after the run listed it and before its
// queue: the run does not count it as sent. Its log line and the clients'
// unsent list say it was not queued, and why.
void TestGatewayRoad::runTellsAnRkspGoneBeforeItsQueue()
{
    Installation gateway;
    addSettings(gateway, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gateway));
    QVERIFY(writeBytes(gateway.path() + QStringLiteral("/TRENVIK/authorities.ini"),
                       "[answer]\nRKSP = accept\nMANIFEST = accept\n[numbers]\nbc10 = 000500\nbc11 = 000123\n"));
    gateway.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp, pemberitahu)"
                                " VALUES ('AG1', 'PT AGEN SATU', 'JL AGEN', '040300', '123456', '0', '012345678901234', 'BUDI')"));
    addClientDocuments(gateway);
    LogInAs(QStringLiteral("AG1"));
    GatewayRun::Result r;
    {
        OtherCopyMeanwhile other("SELECT * FROM tblHeaderPKK WHERE car", [](QSqlDatabase& db) {
            for (const char* table : {"tblDetilPKK", "tblHeaderPKK"}) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(QLatin1String(table)));
                q.addBindValue(kRksp);
                if (!q.exec())
                    return false;
            }
            return true;
        });
        r = GatewayRun::FullRun(gateway.outbox(), true);
        QVERIFY(other.done());
    }
    QVERIFY(r.ran && r.error.isEmpty());
    QVERIFY2(!r.rkspSent.contains(kRksp), qPrintable(r.notes.join(u'|')));
    QVERIFY2(!r.notes.filter(QStringLiteral("RKSP %1 tidak masuk antrian translator: Dokumen ini sudah tidak ada lagi").arg(kRksp)).isEmpty(),
             qPrintable(r.notes.join(u'|')));
    QVERIFY(std::any_of(r.unsent.cbegin(), r.unsent.cend(), [](const GatewayStatus::Unsent& u) { return u.car == kRksp; }));
    // The manifest of the same run went as ever.
    QCOMPARE(r.manifestsSent, QStringList{kManifest});
}

// Another copy of the program on the gateway's database queues a READY RKSP
// after the run listed it and before its own queue: the run's queue refuses
// it and the run does not count it as sent by itself; it is not unsent
// either (it is queued), and the stored status keeps the other copy's
// reference, from which the clients' status file is written.
void TestGatewayRoad::runDoesNotCountAnRkspQueuedElsewhere()
{
    Installation gateway;
    addSettings(gateway, QStringLiteral("000000"), QStringLiteral("000001"));
    QVERIFY(installTranslator(gateway));
    gateway.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp, pemberitahu)"
                                " VALUES ('AG1', 'PT AGEN SATU', 'JL AGEN', '040300', '123456', '0', '012345678901234', 'BUDI')"));
    addClientDocuments(gateway);
    LogInAs(QStringLiteral("AG1"));
    GatewayRun::Result r;
    {
        OtherCopyMeanwhile other("SELECT * FROM tblHeaderPKK WHERE car", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = 'LAIN0001' WHERE car = ? AND status = '01'"));
            q.addBindValue(kRksp);
            return q.exec() && q.numRowsAffected() == 1;
        });
        r = GatewayRun::FullRun(gateway.outbox(), true);
        QVERIFY(other.done());
    }
    QVERIFY(r.ran && r.error.isEmpty());
    QVERIFY2(!r.rkspSent.contains(kRksp), qPrintable(r.notes.join(u'|')));
    QVERIFY(readBytes(GatewayRun::LogFile()).contains("0 RKSP, 1 manifest dikirim"));
    QVERIFY(r.notes.contains(QStringLiteral("RKSP %1 tidak dibentuk gateway: statusnya sudah diubah di tempat lain.").arg(kRksp)));
    QVERIFY(std::none_of(r.unsent.cbegin(), r.unsent.cend(), [](const GatewayStatus::Unsent& u) { return u.car == kRksp; }));
    QCOMPARE(gateway.value(QStringLiteral("SELECT status || '|' || snrf FROM tblHeaderPKK WHERE car = ?"), {kRksp}),
             QStringLiteral("02|LAIN0001"));
}
