// The gateway's import of client document files: each file whole in its own
// transaction, deleted only after its commit, a bad one set aside with its
// reason while the others go on.
#include "common/dialogs/dialogseam.h"
#include "arrival/exchange/arrivaltransferfile.h"
#include "gateway/clientimport.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
const QString kCar = QStringLiteral("04030012345620240301012345");
const QString kCar2 = QStringLiteral("04030012345620240301012346");
const QString kCar3 = QStringLiteral("04030012345620240301012347");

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

QString outboxOf(const TestHome& home)
{
    const QString outbox = home.path() + QStringLiteral("/outbox/");
    QDir().mkpath(outbox);
    return outbox;
}

// A line of blanks with values placed at their 1-based positions.
QString placed(const QList<std::pair<int, QString>>& values, int length)
{
    QString line(length, u' ');
    for (const auto& [pos, v] : values)
        line.replace(pos - 1, v.size(), v);
    return line.trimmed();
}

QString rkspHeaderLine(const QString& car, const QString& tgaju, const QString& memo = QString())
{
    return placed({{1, QStringLiteral("<HDR>")}, {6, car}, {32, car.right(6)}, {38, tgaju}, {48, QStringLiteral("040300")},
                   {54, QStringLiteral("CAPT O'NEIL")}, {84, QStringLiteral("781")}, {87, QStringLiteral("15/01/2024")},
                   {97, QStringLiteral("09:30")}, {107, QStringLiteral("1")}, {108, QStringLiteral("01")},
                   {110, QStringLiteral("KM SINAR JAYA")}, {140, QStringLiteral("1234")}, {149, QStringLiteral("1500.5")},
                   {189, QStringLiteral("AG1")}, {304, QStringLiteral("SGSIN")}, {319, QStringLiteral("IDTPP")},
                   {363, QStringLiteral("K01")}, {368, memo}},
                  368 + int(memo.size()));
}

QString rkspArrivalLine(const QString& car, const QString& nodatang, const QString& tgtiba, const QString& jamtiba)
{
    return placed({{1, QStringLiteral("<DTL>")}, {6, car}, {32, nodatang}, {64, QStringLiteral("V001")},
                   {91, tgtiba}, {101, jamtiba}, {131, QStringLiteral("040300")}, {353, QStringLiteral("V001D")}},
                  360);
}
}  // namespace

class TestGatewayImport : public QObject
{
    Q_OBJECT

private slots:
    void clientFiles();
    void manifestFiles();
    void manifestRefused_data();
    void manifestRefused();
    void nilManifest();
    void rkspArrivalForm();
    void rkspTagForm();
    void rkspRefused();
    void rkspCarOfStepsAndCutFileRefused();
};

void TestGatewayImport::clientFiles()
{
    TestHome home;
    const QString outbox = outboxOf(home);
    for (const char* name : {"a.0.I.mcln", "b.1.rcln", "c.0.O.MCLN", "d.1.RCLN", "1.cln.flg", "e.xcln"})
        QVERIFY(writeBytes(outbox + QLatin1String(name), "x"));
    QCOMPARE(ClientImport::ClientFiles(outbox, u'm'), QStringList({QStringLiteral("a.0.I.mcln")}));
    QCOMPARE(ClientImport::ClientFiles(outbox, u'r'), QStringList({QStringLiteral("b.1.rcln")}));
    // An empty outbox changes nothing.
    QDir().mkpath(outbox + QStringLiteral("empty/"));
    QVERIFY(ClientImport::ImportManifestFiles(outbox + QStringLiteral("empty/")).isEmpty());
}

void TestGatewayImport::manifestFiles()
{
    TestHome home;
    const QString outbox = outboxOf(home);
    const QByteArray inward = readBytes(QFINDTESTDATA("data/inward.mcln"));
    QVERIFY(!inward.isEmpty());
    QVERIFY(writeBytes(outbox + kCar + QStringLiteral(".0.I.mcln"), inward));
    QVERIFY(writeBytes(outbox + kCar2 + QStringLiteral(".0.O.mcln"), inward));
    // A quote in a value; a consignee's name and address longer than the
    // gateway keeps (40 and 50 characters).
    QByteArray quoted = inward;
    quoted.replace("DTL02CNM  PT PENERIMA", "DTL02CNM  PT O'NEIL PELAYARAN NUSANTARA INDONESIA RAYA");
    quoted.replace("DTL02CNA  BARIS A  BARIS B", "DTL02CNA  " + QByteArray(55, 'A'));
    QVERIFY(writeBytes(outbox + kCar3 + QStringLiteral(".0.I.mcln"), quoted));

    const QList<ClientImport::Outcome> out = ClientImport::ImportManifestFiles(outbox);
    QCOMPARE(out.size(), 3);
    for (const ClientImport::Outcome& o : out)
        QVERIFY2(o.imported, qPrintable(o.name + u' ' + o.reason));
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(readBytes(home.file(QStringLiteral("GetManif.log"))).count("Dilakukan translasi dokument Manifest client"), 3);

    // The header as the entry window keeps it: dates day first, time hh:mm,
    // totals by the system's rules, complete, no status of its own.
    QCOMPARE(home.scalar(QStringLiteral(
                             "SELECT kdkpbc||'|'||kdmoang||'|'||nmangk||'|'||regkapal||'|'||voyflag||'|'||novoy||'|'||"
                             "pelmuat||'|'||pelbkr||'|'||pelakhir||'|'||pelnext||'|'||tgtiba||'|'||jamtiba||'|'||nobc10||'|'||"
                             "tgbc10||'|'||idpguna||'|'||npwppguna||'|'||namapguna||'|'||almtpguna||'|'||kodeagen||'|'||"
                             "hjmlbl||'|'||hjmlcont||'|'||hbruto||'|'||hvolume||'|'||hjmlkemas||'|'||lengkap||'|'||"
                             "ifnull(status,'-') FROM tblInManHeader WHERE car = ?"),
                         {kCar})
                 .toString(),
             QStringLiteral("040300|1|KM SINAR BAHARI||ID|V123|SGSIN|IDTPP|MYPKG|IDJKT|05/03/2024|07:05|000042|01-03-2024|0|"
                            "012345678901000|PT PELAYARAN|JL PELABUHAN 1|AG1|2.0|1.0|2501.0|24.0|200.0|-1|-"));
    // Both rows of the pos, each with its sub-pos; the HS code and the
    // container that follow each of them are stored once.
    QCOMPARE(home.scalar(QStringLiteral(
                             "SELECT group_concat(subpos||'/'||tgbl||'/'||nmshipper||'/'||alconsg||'/'||length(merkkemas)||'/'||"
                             "bruto||'/'||jmlcont, ';') FROM (SELECT * FROM tblInManDetil WHERE car = ? ORDER BY subpos)"),
                         {kCar})
                 .toString(),
             QStringLiteral("00/28/02/2024/-/BARIS A  BARIS B/451/1250.5/1.0;01//-/BARIS A  BARIS B/451/1250.5/1.0"));
    // The marks with their trailing blank.
    QCOMPARE(home.scalar(QStringLiteral("SELECT DISTINCT substr(merkkemas, 449) FROM tblInManDetil WHERE car = ?"), {kCar})
                 .toString(),
             QStringLiteral("CC "));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*)||hs FROM tblInManHS WHERE car = ?"), {kCar}).toString(),
             QStringLiteral("18471"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*)||nocont||ukcont||tipecont FROM tblInManContainer WHERE car = ?"),
                         {kCar})
                 .toString(),
             QStringLiteral("1ABCU123456720F"));
    // A quote in a value is a value like any other; the party texts are cut.
    QCOMPARE(home.scalar(QStringLiteral("SELECT DISTINCT nmconsg || '|' || alconsg FROM tblInManDetil WHERE car = ?"), {kCar3})
                 .toString(),
             QStringLiteral("PT O'NEIL PELAYARAN NUSANTARA INDONESIA |") + QString(50, u'A'));
    // An outward manifest: complete, dated as its direction.
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgjalan||'|'||jamjalan||'|'||hjmlbl||'|'||lengkap||'|'||nihil FROM "
                                        "tblOutManHeader WHERE car = ?"),
                         {kCar2})
                 .toString(),
             QStringLiteral("05/03/2024|07:05|2.0|-1|0"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblOutManDetil WHERE car = ?"), {kCar2}).toInt(), 2);

    // The same manifest again: set aside, the rows here stay as they are.
    QVERIFY(writeBytes(outbox + kCar + QStringLiteral(".0.I.mcln"), inward));
    const QList<ClientImport::Outcome> again = ClientImport::ImportManifestFiles(outbox);
    QCOMPARE(again.size(), 1);
    QVERIFY(!again.first().imported);
    QVERIFY(again.first().reason.contains(QStringLiteral("sudah ada")));
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(entries(ClientImport::SetAsideFolder(outbox)), QStringList({kCar + QStringLiteral(".0.I.mcln")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCar}).toInt(), 2);
    QVERIFY(readBytes(home.file(QStringLiteral("GetManif.log"))).contains(" ALASAN   : File " + kCar.toLatin1()));
}

void TestGatewayImport::manifestRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("reason");
    const QString name = kCar + QStringLiteral(".0.I.mcln");
    QTest::newRow("empty file") << name << QByteArray() << QByteArray() << QStringLiteral("file kosong");
    QTest::newRow("B/L date") << name << QByteArray("20240228") << QByteArray("20241399")
                              << QStringLiteral("tgbl \"20241399\" bukan tanggal");
    QTest::newRow("header date") << name << QByteArray("202403050705") << QByteArray("202400050705")
                                 << QStringLiteral("bukan tanggal");
    QTest::newRow("unknown record") << name << QByteArray("CNT010001") << QByteArray("XXX010001")
                                    << QStringLiteral("record tidak dikenal");
    QTest::newRow("no direction") << kCar + QStringLiteral(".0.mcln") << QByteArray() << QByteArray()
                                  << QStringLiteral("nama file");
    // The CAR becomes a key and a file name: letters and digits only.
    QTest::newRow("car with signs") << QStringLiteral("0403001234-_20240301012345.0.I.mcln") << QByteArray()
                                    << QByteArray() << QStringLiteral("berisi karakter selain huruf dan angka");
    QTest::newRow("pos twice") << name << QByteArray("DTL0101000010100") << QByteArray("DTL0101000010000")
                               << QStringLiteral("sudah ada di baris 2");
    QTest::newRow("control character") << name << QByteArray("SINGAPORE") << QByteArray("SING\x01PORE")
                                       << QStringLiteral("karakter kendali U+0001");
    QTest::newRow("cut short") << name << QByteArray() << QByteArray() << QStringLiteral("baris terpotong");
}

void TestGatewayImport::manifestRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, reason);
    TestHome home;
    const QString outbox = outboxOf(home);
    QByteArray bytes = readBytes(QFINDTESTDATA("data/inward.mcln"));
    if (QTest::currentDataTag() == QLatin1String("empty file"))
        bytes.clear();
    else if (QTest::currentDataTag() == QLatin1String("cut short"))
        bytes.truncate(bytes.indexOf(" BARIS B"));  // inside the first pos's consignee address
    else if (!from.isEmpty())
        bytes.replace(from, to);
    QVERIFY(writeBytes(outbox + name, bytes));
    // A good file after the bad one is imported all the same.
    const QString good = kCar2 + QStringLiteral(".0.I.mcln");
    QVERIFY(writeBytes(outbox + good, readBytes(QFINDTESTDATA("data/inward.mcln"))));

    const QList<ClientImport::Outcome> out = ClientImport::ImportManifestFiles(outbox);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0).name, name);
    QVERIFY(!out.at(0).imported);
    QVERIFY2(out.at(0).reason.contains(reason), qPrintable(out.at(0).reason));
    QVERIFY(out.at(1).imported);
    // Nothing of the bad file came in; it is set aside, not deleted.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblInManHeader")).toString(), kCar2);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(DISTINCT car) FROM tblInManDetil")).toInt(), 1);
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(readBytes(ClientImport::SetAsideFolder(outbox) + name), bytes);
}

// A nil manifest: the client sends the file of its header line alone; the
// gateway takes it in, nil, complete, with totals 0.
void TestGatewayImport::nilManifest()
{
    TestHome home;
    const QString outbox = outboxOf(home);
    QByteArray bytes = readBytes(QFINDTESTDATA("data/inward.mcln"));
    bytes.truncate(bytes.indexOf("\r\n") + 2);
    QVERIFY(writeBytes(outbox + kCar + QStringLiteral(".0.I.mcln"), bytes));
    const QList<ClientImport::Outcome> out = ClientImport::ImportManifestFiles(outbox);
    QCOMPARE(out.size(), 1);
    QVERIFY2(out.first().imported, qPrintable(out.first().reason));
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmangk||'|'||hjmlbl||'|'||hjmlcont||'|'||hbruto||'|'||hvolume||'|'||hjmlkemas"
                                        "||'|'||lengkap||'|'||nihil FROM tblInManHeader WHERE car = ?"),
                         {kCar})
                 .toString(),
             QStringLiteral("KM SINAR BAHARI|0.0|0.0|0.0|0.0|0.0|-1|-1"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 0);
    QCOMPARE(readBytes(home.file(QStringLiteral("GetManif.log"))).count(" CAR      : " + kCar.toLatin1()), 1);
}

void TestGatewayImport::rkspArrivalForm()
{
    const QString car = QStringLiteral("04030012345620240115100231");
    QByteArray file;
    {
        // A client sends its RKSP twice before the run: two copies in one file.
        TestHome client;
        client.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC', 'E')"));
        client.exec(QStringLiteral(
                        "INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, moda, status,"
                        " nmkapal, regkapal, grtkapal, loakapal, haluan, buritan, kdagen, idagen, nmagen, almagen, flagvoy,"
                        " pelasal, pelmuat, pelakhir, pelbkr, pelnext) VALUES (?, '100231', '2024-01-15', '040300',"
                        " 'O''NEIL', '781', '2024-01-15', '09:30', '1', '01', 'KM SINAR JAYA', '1234', 1500.5, 120, 5.5,"
                        " 6.25, 'AG1', '0123', 'PT AGEN', 'JL AGEN', 'ID', 'SGSIN', 'SGSIN', 'MYPKG', 'IDTPP', 'IDJKT')"),
                    {car});
        client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan,"
                                   " jamjalan) VALUES (?, '000123', '2024-01-15', 'V001', '2024-01-14', '2024-01-20', '14:15',"
                                   " '2024-01-21', '08:00')"),
                    {car});
        const QString path = client.file(QStringLiteral("x.rcln"));
        DialogScript script;
        QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(path, car));
        client.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR JAYA II'"));
        QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(path, car));
        file = readBytes(path);
    }
    TestHome gw;
    const QString outbox = outboxOf(gw);
    QVERIFY(writeBytes(outbox + car + QStringLiteral(".1.rcln"), file));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 1);
    QVERIFY2(out.first().imported, qPrintable(out.first().reason));
    QCOMPARE(out.first().cars, QStringList({car}));
    QVERIFY(entries(outbox).isEmpty());
    // The last copy counts; the RKSP is READY at the gateway.
    QCOMPARE(gw.scalar(QStringLiteral(
                           "SELECT noaju||'|'||tgaju||'|'||kdkpbc||'|'||nmnahkoda||'|'||kddok||'|'||tgdok||'|'||jamdok||'|'||"
                           "moda||'|'||status||'|'||nmkapal||'|'||regkapal||'|'||grtkapal||'|'||loakapal||'|'||haluan||'|'||"
                           "buritan||'|'||kdagen||'|'||idagen||'|'||nmagen||'|'||almagen||'|'||flagvoy||'|'||pelasal||'|'||"
                           "pelmuat||'|'||pelakhir||'|'||pelbkr||'|'||pelnext FROM tblHeaderPKK WHERE car = ?"),
                       {car})
                 .toString(),
             QStringLiteral("100231|2024-01-15|040300|O'NEIL|781|2024-01-15|09:30|1|01|KM SINAR JAYA II|1234|1500.5|120.0|5.5|"
                            "6.25|AG1|0123|PT AGEN|JL AGEN|ID|SGSIN|SGSIN|MYPKG|IDTPP|IDJKT"));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*)||'|'||nodatang||'|'||tgdatang||'|'||novoy||'|'||tgvoy||'|'||tgtiba||'|'||"
                                      "jamtiba||'|'||tgjalan||'|'||jamjalan FROM tblDetilPKK WHERE car = ?"),
                       {car})
                 .toString(),
             QStringLiteral("1|000123|2024-01-15|V001|2024-01-14|2024-01-20|14:15|2024-01-21|08:00"));
    const QByteArray log = readBytes(gw.file(QStringLiteral("GetRPSP.log")));
    QVERIFY(log.startsWith("\nDilakukan translasi dokument RKSP client\r\n Tanggal  : "));
    QVERIFY(log.endsWith(" CAR      : " + car.toLatin1() + "\r\n \r\n"));
}

void TestGatewayImport::rkspTagForm()
{
    TestHome gw;
    const QString outbox = outboxOf(gw);
    const QString car = QStringLiteral("04030012345620240115100232");
    const QString memo = QStringLiteral("BARIS SATU<\\n><\\n> BARIS DUA <\\n>");
    const QStringList lines = {rkspHeaderLine(car, QString(), memo),
                               rkspArrivalLine(car, QStringLiteral("000001"), QStringLiteral("20-01-2024"),
                                               QStringLiteral("14:30")),
                               QStringLiteral("ANY OTHER LINE"),
                               rkspArrivalLine(car, QStringLiteral("000002"), QString(), QString())};
    QVERIFY(writeBytes(outbox + car + QStringLiteral(".1.rcln"), (lines.join(QStringLiteral("\r\n")) + "\r\n").toLatin1()));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QVERIFY2(out.first().imported, qPrintable(out.first().reason));
    // A blank agenda date leaves its column to the table; the memo keeps its
    // line breaks; the status is the file's.
    QCOMPARE(gw.scalar(QStringLiteral("SELECT ifnull(tgaju,'NULL')||'|'||tgdok||'|'||jamdok||'|'||nmnahkoda||'|'||status||'|'||"
                                      "grtkapal||'|'||kade||'|'||description FROM tblHeaderPKK WHERE car = ?"),
                       {car})
                 .toString(),
             QStringLiteral("NULL|2024-01-15|09:30|CAPT O'NEIL|01|1500.5|K01|BARIS SATU\rBARIS DUA"));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT group_concat(nodatang||'/'||ifnull(tgtiba,'NULL')||'/'||ifnull(jamtiba,'NULL')||'/'||"
                                      "novoydep, ';') FROM (SELECT * FROM tblDetilPKK WHERE car = ? ORDER BY nodatang)"),
                       {car})
                 .toString(),
             QStringLiteral("000001/2024-01-20/14:30/V001D;000002/NULL/NULL/V001D"));
    QCOMPARE(readBytes(gw.file(QStringLiteral("GetRPSP.log"))).count(" CAR      : "), 1);
}

void TestGatewayImport::rkspRefused()
{
    TestHome gw;
    const QString outbox = outboxOf(gw);
    const QString bad = QStringLiteral("04030012345620240115100233");
    const QString good = QStringLiteral("04030012345620240115100234");
    // A month of 13, a file of nothing the gateway knows, an empty file.
    QVERIFY(writeBytes(outbox + bad + QStringLiteral(".1.rcln"),
                       (rkspHeaderLine(bad, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                        + rkspArrivalLine(bad, QStringLiteral("000001"), QStringLiteral("20/13/2024"), QString())
                        + QStringLiteral("\r\n"))
                           .toLatin1()));
    QVERIFY(writeBytes(outbox + QStringLiteral("a.1.rcln"), "ANY OTHER LINE\r\n"));
    QVERIFY(writeBytes(outbox + QStringLiteral("b.1.rcln"), ""));
    QVERIFY(writeBytes(outbox + good + QStringLiteral(".1.rcln"),
                       (rkspHeaderLine(good, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                        + rkspArrivalLine(good, QStringLiteral("000001"), QString(), QString()) + QStringLiteral("\r\n"))
                           .toLatin1()));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 4);
    QStringList reasons;
    for (const ClientImport::Outcome& o : out)
        reasons << (o.imported ? QStringLiteral("imported") : o.reason);
    QCOMPARE(reasons.size(), 4);
    QVERIFY2(reasons.at(0).contains(QStringLiteral("\"20/13/2024\" bukan tanggal")), qPrintable(reasons.at(0)));
    QCOMPARE(reasons.at(1), QStringLiteral("imported"));  // the files in name order
    QVERIFY2(reasons.at(2).contains(QStringLiteral("tidak berisi dokumen RKSP")), qPrintable(reasons.at(2)));
    QVERIFY2(reasons.at(3).contains(QStringLiteral("tidak berisi dokumen RKSP")), qPrintable(reasons.at(3)));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), good);
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(entries(ClientImport::SetAsideFolder(outbox)).size(), 3);
    const QByteArray log = readBytes(gw.file(QStringLiteral("GetRPSP.log")));
    QCOMPARE(log.count("Dokumen client tidak dapat ditranslasi, disisihkan ke ditolak"), 3);
    QCOMPARE(log.count("Dilakukan translasi dokument RKSP client"), 1);
}

// A CAR made of "../" steps and a name would become a file name outside the
// outbox; a file cut short would bring an RKSP without its last values.
void TestGatewayImport::rkspCarOfStepsAndCutFileRefused()
{
    TestHome gw;
    const QString outbox = outboxOf(gw);
    const QString steps = QStringLiteral("../../../../../tmp/evil123");
    QCOMPARE(steps.size(), 26);
    QVERIFY(writeBytes(outbox + QStringLiteral("a.1.rcln"),
                       (rkspHeaderLine(steps, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                        + rkspArrivalLine(steps, QStringLiteral("000001"), QString(), QString()) + QStringLiteral("\r\n"))
                           .toLatin1()));
    QByteArray arrival = readBytes(QFINDTESTDATA("../edi_exchange/data/gateway.rcln"));
    QVERIFY(arrival.endsWith("HREP0701AAEAERMTR0800\r\n"));
    QByteArray steppedArrival = arrival;
    steppedArrival.replace("HREP0101040300123456202401150001239", "HREP0101../../../../../tmp/evil1239");
    QVERIFY(writeBytes(outbox + QStringLiteral("b.1.rcln"), steppedArrival));
    arrival.chop(2);  // the last record whole, its line end gone with the rest of the copy
    QVERIFY(writeBytes(outbox + QStringLiteral("c.1.rcln"), arrival));

    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 3);
    QVERIFY2(out.at(0).reason.contains(QStringLiteral("baris 1: nomor CAR \"") + steps
                                       + QStringLiteral("\" berisi karakter selain huruf dan angka")),
             qPrintable(out.at(0).reason));
    QVERIFY2(out.at(1).reason.contains(QStringLiteral("berisi karakter selain huruf dan angka")), qPrintable(out.at(1).reason));
    QVERIFY2(out.at(2).reason.contains(QStringLiteral("terpotong")), qPrintable(out.at(2).reason));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    QCOMPARE(entries(ClientImport::SetAsideFolder(outbox)).size(), 3);
}

QTEST_GUILESS_MAIN(TestGatewayImport)
#include "test_gateway_import.moc"
