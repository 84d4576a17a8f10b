// The gateway's import of client document files: each file whole in its own
// transaction, deleted only after its commit, a bad one set aside with its
// reason while the others go on.
#include "common/dialogs/dialogseam.h"
#include "arrival/exchange/arrivaltransferfile.h"
#include "gateway/clientimport.h"
#include "gateway/gatewayrkspfile.h"
#include "gateway/gatewaymanifestfile.h"
#include "gateway/gatewaysend.h"
#include "platform/database.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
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

// Every row of a table for a car, each as "column=value" texts in the
// table's column order (Null as "NULL"), in key order.
QStringList columnsOf(const QString& table, const QString& car, const QString& order)
{
    QStringList out;
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE car = ? ORDER BY %2").arg(table, order));
    q.addBindValue(car);
    if (!q.exec())
        return {QStringLiteral("query failed")};
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out << q.record().fieldName(i) + u'=' + (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
    return out;
}

// The rows of a query as "a|b|c" texts (Null as "NULL").
QStringList rowsOf(const QString& sql, const QString& car)
{
    QStringList out;
    QSqlQuery q(Database::main());
    q.prepare(sql);
    q.addBindValue(car);
    if (!q.exec())
        return {QStringLiteral("query failed: ") + sql};
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.record().fieldName(i) + u'=' + (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        out << row.join(u'|');
    }
    return out;
}

// Each column of each row alike, so that a difference names its column.
void compareColumns(const QStringList& actual, const QStringList& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int r = 0; r < actual.size(); ++r) {
        const QStringList a = actual.at(r).split(u'|'), e = expected.at(r).split(u'|');
        QCOMPARE(a.size(), e.size());
        for (int c = 0; c < a.size(); ++c)
            QCOMPARE(a.at(c), e.at(c));
    }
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
    void manifestRoundTrip_data();
    void manifestRoundTrip();
    void manifestRefused_data();
    void manifestRefused();
    void nilManifest();
    void lockedDatabaseLeavesFiles();
    void rkspArrivalForm();
    void rkspRoundTrip();
    void rkspTagForm();
    void rkspDateOfAnOlderInstallation();
    void rkspRefused();
    void rkspArrivalRowsWithoutHeaderRefused();
    void rkspHeldWithBlanksAroundItsNumberRefused_data();
    void rkspHeldWithBlanksAroundItsNumberRefused();
    void rkspBothForms();
    void rkspCarOfStepsAndCutFileRefused();
    void rkspLineBrokenInTwoRefused_data();
    void rkspLineBrokenInTwoRefused();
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
    // 40 and 50 characters.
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
    // A file whose lines name no row: they go with the pos's first row, "00".
    QCOMPARE(home.scalar(QStringLiteral("SELECT (SELECT subpos||'/'||subsubpos FROM tblInManHS WHERE car = ?)||'|'||"
                                        "(SELECT subpos||'/'||subsubpos FROM tblInManContainer WHERE car = ?)"),
                         {kCar, kCar})
                 .toString(),
             QStringLiteral("00/00|00/00"));
    // A quote in a value is a value like any other; the party texts arrive
    // whole, as the client sent them.
    QCOMPARE(home.scalar(QStringLiteral("SELECT DISTINCT nmconsg || '|' || alconsg FROM tblInManDetil WHERE car = ?"), {kCar3})
                 .toString(),
             QStringLiteral("PT O'NEIL PELAYARAN NUSANTARA INDONESIA RAYA|") + QString(55, u'A'));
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
    QCOMPARE(again.first().reason, QStringLiteral("File %1.0.I.mcln: Manifest %1 sudah ada dan dilewati").arg(kCar));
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
    // Two rows the gateway's tables hold as one pos: a blank group is the
    // direction's first group, and groups compare without their case.
    // ("&&" joins replacements made one after the other.)
    QTest::newRow("pos twice, group blank")
        << name << QByteArray("DTL0101000010000&&DTL0101000010100") << QByteArray("DTL01   00010000&&DTL0101I00010000")
        << QStringLiteral("pos 00010000 grup 01I tertulis dua kali");
    // The plain pos written once with its sub numbers "00", once blank.
    QTest::newRow("pos twice, sub numbers blank")
        << name << QByteArray("DTL0101000010100") << QByteArray("DTL010100001    ")
        << QStringLiteral("pos 0001 grup 010 tertulis dua kali");
    QTest::newRow("pos twice, group in small letters")
        << name << QByteArray("DTL0101000010000&&DTL0101000010100") << QByteArray("DTL0101I00010000&&DTL0101i00010000")
        << QStringLiteral("pos 00010000 grup 01i tertulis dua kali");
    QTest::newRow("control character") << name << QByteArray("SINGAPORE") << QByteArray("SING\x01PORE")
                                       << QStringLiteral("karakter kendali U+0001");
    // A line cut inside its sub number, its line end kept.
    QTest::newRow("HS line cut") << name << QByteArray("DTL02DES  \r\nCNT01") << QByteArray("DTL02DES\r\nCNT01")
                                 << QStringLiteral("DTL02 terlalu pendek: 8 karakter, seharusnya 10");
    QTest::newRow("cut short") << name << QByteArray() << QByteArray() << QStringLiteral("baris terpotong");
    // One CAR names one manifest: answers are found by the CAR alone.
    QTest::newRow("car of an outward manifest") << name << QByteArray() << QByteArray()
                                                << QStringLiteral("sudah ada sebagai Outward Manifest");
    // Rows an older database left without their header would join the
    // manifest taken in, whichever table or direction holds them.
    QTest::newRow("container row without header") << name << QByteArray() << QByteArray()
                                                  << QStringLiteral("sudah ada tanpa header");
    QTest::newRow("outward document row without header") << name << QByteArray() << QByteArray()
                                                         << QStringLiteral("sudah ada tanpa header");
    // The message statuses a manifest of the car deleted here left: the
    // manifest taken in would show them and go unsent as sent.
    QTest::newRow("statuses of a deleted manifest") << name << QByteArray() << QByteArray()
                                                    << QStringLiteral("dari manifest yang dihapus masih tersimpan");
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
        for (qsizetype i = 0; i < from.split('&').size(); i += 2)
            bytes.replace(from.split('&').at(i), to.split('&').at(i));
    QVERIFY(writeBytes(outbox + name, bytes));
    if (QTest::currentDataTag() == QLatin1String("car of an outward manifest"))
        home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car) VALUES (?)"), {kCar});
    else if (QTest::currentDataTag() == QLatin1String("container row without header"))
        home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0009', 'OLDU0000001')"),
                  {kCar});
    else if (QTest::currentDataTag() == QLatin1String("outward document row without header"))
        home.exec(QStringLiteral("INSERT INTO tblOutManDokumen (car, kdgrup, nopos) VALUES (?, '06E', '0009')"), {kCar});
    else if (QTest::currentDataTag() == QLatin1String("statuses of a deleted manifest"))
        home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen, kodekirim) "
                                 "VALUES (?, '04', 'SNRF001', 'IN', 'Original')"),
                  {kCar});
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

// Another copy of the program holding the database while the run imports:
// the client files are no fault of their own, so they stay in the outbox for
// the next run instead of being set aside as refused; once the database is
// free they come in.
void TestGatewayImport::lockedDatabaseLeavesFiles()
{
    TestHome home;
    const QString outbox = outboxOf(home);
    const QByteArray inward = readBytes(QFINDTESTDATA("data/inward.mcln"));
    const QStringList names{kCar + QStringLiteral(".0.I.mcln"), kCar2 + QStringLiteral(".0.I.mcln")};
    for (const QString& name : names)
        QVERIFY(writeBytes(outbox + name, inward));
    const QString other = QStringLiteral("other_copy");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(Database::main().databaseName());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(db.open());
        QSqlQuery hold(db);
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const QList<ClientImport::Outcome> out = ClientImport::ImportManifestFiles(outbox);
        QVERIFY(!out.isEmpty());
        QVERIFY(!out.first().imported);
        QVERIFY2(out.first().kept, qPrintable(out.first().reason));
        QVERIFY2(out.first().reason.contains(QStringLiteral("dicoba lagi")), qPrintable(out.first().reason));
        QCOMPARE(entries(outbox), names);
        QVERIFY(entries(ClientImport::SetAsideFolder(outbox)).isEmpty());
        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    QSqlDatabase::removeDatabase(other);
    const QList<ClientImport::Outcome> again = ClientImport::ImportManifestFiles(outbox);
    QCOMPARE(again.size(), 2);
    QVERIFY(again.at(0).imported && again.at(1).imported);
    QVERIFY(entries(outbox).isEmpty());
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
        Notices notices;
        QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(path, car, notices));
        client.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR JAYA II'"));
        QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(path, car, notices));
        QVERIFY(notices.isEmpty());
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
    // The last copy counts; the RKSP is READY at the gateway. This form,
    // written by earlier clients, has no port of loading (its "9" line is
    // the port of origin again), call sign or description: they arrive empty.
    QCOMPARE(gw.scalar(QStringLiteral(
                           "SELECT noaju||'|'||tgaju||'|'||kdkpbc||'|'||nmnahkoda||'|'||kddok||'|'||tgdok||'|'||jamdok||'|'||"
                           "moda||'|'||status||'|'||nmkapal||'|'||regkapal||'|'||grtkapal||'|'||loakapal||'|'||haluan||'|'||"
                           "buritan||'|'||kdagen||'|'||idagen||'|'||nmagen||'|'||almagen||'|'||flagvoy||'|'||pelasal||'|'||"
                           "pelmuat||'|'||pelakhir||'|'||pelbkr||'|'||pelnext||'|'||callsign||'|'||description FROM tblHeaderPKK"
                           " WHERE car = ?"),
                       {car})
                 .toString(),
             QStringLiteral("100231|2024-01-15|040300|O'NEIL|781|2024-01-15|09:30|1|01|KM SINAR JAYA II|1234|1500.5|120.0|5.5|"
                            "6.25|AG1|0123|PT AGEN|JL AGEN|ID|SGSIN||MYPKG|IDTPP|IDJKT||"));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*)||'|'||nodatang||'|'||tgdatang||'|'||novoy||'|'||tgvoy||'|'||tgtiba||'|'||"
                                      "jamtiba||'|'||tgjalan||'|'||jamjalan FROM tblDetilPKK WHERE car = ?"),
                       {car})
                 .toString(),
             QStringLiteral("1|000123|2024-01-15|V001|2024-01-14|2024-01-20|14:15|2024-01-21|08:00"));
    const QByteArray log = readBytes(gw.file(QStringLiteral("GetRPSP.log")));
    QVERIFY(log.startsWith("\nDilakukan translasi dokument RKSP client\r\n Tanggal  : "));
    QVERIFY(log.endsWith(" CAR      : " + car.toLatin1() + "\r\n \r\n"));
}

void TestGatewayImport::manifestRoundTrip_data()
{
    QTest::addColumn<bool>("inward");
    QTest::newRow("inward") << true;
    QTest::newRow("outward") << false;
}

// A manifest with every column its file carries filled, each text as long
// as its field (and the party texts longer than one DTL02 line), a split
// pos and two recap rows of one group, written by
// the client's writer and taken in by the gateway's reader: every carried
// column arrives as the client holds it. The gateway adds only what it keeps
// of its own (the marks with one blank after them, its flags and totals).
void TestGatewayImport::manifestRoundTrip()
{
    QFETCH(bool, inward);
    const QString car = kCar;
    const QString io = inward ? QStringLiteral("In") : QStringLiteral("Out");
    const QString group = inward ? QStringLiteral("01I") : QStringLiteral("06E");
    const QString when = inward ? QStringLiteral("tiba") : QStringLiteral("jalan");
    const QString header = QStringLiteral(
                               "SELECT car, kdkpbc, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat, pelbkr, pelakhir,"
                               " pelnext, tg%1, jam%1, nobc10, tgbc10, idpguna, npwppguna, namapguna, almtpguna, kodeagen"
                               " FROM tbl%2ManHeader WHERE car = ?")
                               .arg(when, io);
    const QString rows = QStringLiteral(
                             "SELECT car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, mothervessel,"
                             " nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, nmshipper, alshipper, nmconsg, alconsg,"
                             " nmnotify, alnotify, rtrim(merkkemas), serirekap, gjmbl, npecah FROM tbl%1ManDetil WHERE car = ?"
                             " ORDER BY nopos, subpos, subsubpos, serirekap")
                             .arg(io);
    const QString hs = QStringLiteral("SELECT car, kdgrup, pos, subpos, subsubpos, hs, description FROM tbl%1ManHS"
                                      " WHERE car = ? ORDER BY pos, hs")
                           .arg(io);
    const QString containers = QStringLiteral("SELECT car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont"
                                              " FROM tbl%1ManContainer WHERE car = ? ORDER BY nocont")
                                   .arg(io);
    const QString longText = QStringLiteral("JALAN PANJANG SEKALI NOMOR 123 ").repeated(8).trimmed();  // 247 characters
    QByteArray file;
    QStringList sent[4];
    {
        TestHome client;
        client.exec(QStringLiteral(
                        "INSERT INTO tbl%1ManHeader (car, status, lengkap, kdkpbc, kdmoang, nmangk, regkapal, voyflag, novoy,"
                        " pelmuat, pelbkr, tg%2, jam%2, nobc10, tgbc10, pelnext, pelakhir, idpguna, namapguna, npwppguna,"
                        " almtpguna, kodeagen) VALUES (?, '01', -1, '040300', '1', ?, 'R000012345', 'ID', 'V123456789',"
                        " 'SGSIN', 'IDTPP', '05/03/2024', '07:05', '000042', '01/03/2024', 'IDJKT', 'MYPKG', '5', ?,"
                        " '012345678901000', ?, 'AG1')")
                        .arg(io, when),
                    {car, QStringLiteral("KM SINAR BAHARI ").repeated(3).left(40), QStringLiteral("PT PELAYARAN ").repeated(4).left(40),
                     longText.left(50)});
        const QString pos = QStringLiteral(
                                "INSERT INTO tbl%1ManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, dpelbkr,"
                                " kpbcbkr, mothervessel, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, nmshipper,"
                                " alshipper, nmconsg, alconsg, nmnotify, alnotify, merkkemas) VALUES (?, ?, ?, '', '', 'SGSIN',"
                                " '04030', 'IDTPP', '04031', ?, ?, '28/02/2024', ?, 14.5, 2, 110, 'CT', ?, ?, 'PT PENERIMA',"
                                " 'JAKARTA UTARA', 'PT NOTIFY', 'BEKASI', 'NO MARKS; 1-110')")
                                .arg(io);
        client.exec(pos, {car, group, QStringLiteral("0001"), QStringLiteral("MV INDUK X").repeated(4),
                          QStringLiteral("BL-0000000000000001"), 1250.5, QStringLiteral("PT PENGIRIM BARANG"), longText});
        // A sub-pos row stored before its pos's own row.
        client.exec(QString(pos).replace(QStringLiteral("?, ?, ?, '', ''"), QStringLiteral("?, ?, ?, '01', ''")),
                    {car, group, QStringLiteral("0002"), QStringLiteral("MV KEDUA"), QStringLiteral("BL-2A"), 10.5,
                     QStringLiteral("PT KEDUA"), QStringLiteral("SINGAPORE")});
        client.exec(pos, {car, group, QStringLiteral("0002"), QStringLiteral("MV KEDUA"), QStringLiteral("BL-2"), 50.25,
                          QStringLiteral("PT KEDUA"), QStringLiteral("SINGAPORE")});
        // Pos 0001 has a sub-pos row with an HS code and a container of its
        // own, and a sub-sub-pos row under it with another HS code.
        client.exec(QString(pos).replace(QStringLiteral("?, ?, ?, '', ''"), QStringLiteral("?, ?, ?, '01', ''")),
                    {car, group, QStringLiteral("0001"), QStringLiteral("MV SUB"), QStringLiteral("BL-1A"), 5.5,
                     QStringLiteral("PT SUB"), QStringLiteral("SURABAYA")});
        client.exec(QString(pos).replace(QStringLiteral("?, ?, ?, '', ''"), QStringLiteral("?, ?, ?, '01', '02'")),
                    {car, group, QStringLiteral("0001"), QStringLiteral("MV SUBSUB"), QStringLiteral("BL-1A2"), 2.5,
                     QStringLiteral("PT SUBSUB"), QStringLiteral("MEDAN")});
        // Pos 0002 split: its parts carry its amounts.
        client.exec(QStringLiteral("UPDATE tbl%1ManDetil SET npecah = 2 WHERE nopos = '0002' AND subpos = ''").arg(io));
        // Two recap rows of one group, told apart by their series alone.
        client.exec(QStringLiteral("INSERT INTO tbl%1ManDetil (car, kdgrup, nopos, subpos, subsubpos, serirekap, gjmbl,"
                                   " kpbcmuat, dpelmuat, kpbcbkr, dpelbkr, mothervessel, nobl, tgbl, bruto, volume, jmlcont,"
                                   " jmlkemas, jnkemas, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, merkkemas)"
                                   " VALUES (?, ?, '', '', '', '01', 3, '04030', 'SGSIN', '04031', 'IDTPP', '', '', '',"
                                   " 700.25, 3.5, 1, 12, 'PK', '-', '-', '-', '-', '-', '-', '-'),"
                                   " (?, ?, '', '', '', '02', 12, '04030', 'SGSIN', '04031', 'IDTPP', '', '', '', 80, 1, 0,"
                                   " 4, 'PK', '-', '-', '-', '-', '-', '-', '-')")
                        .arg(io),
                    {car, inward ? QStringLiteral("03I") : QStringLiteral("10E"), car,
                     inward ? QStringLiteral("03I") : QStringLiteral("10E")});
        client.exec(QStringLiteral("INSERT INTO tbl%1ManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES"
                                   " (?, ?, '0001', '', '', '847130', 'LAPTOP'), (?, ?, '0001', '', '', '847141', ?),"
                                   " (?, ?, '0002', '', '', '940360', 'MEJA'), (?, ?, '0001', '01', '', '940360', 'KURSI'),"
                                   " (?, ?, '0001', '01', '02', '940161', 'SOFA')")
                        .arg(io),
                    {car, group, car, group, QStringLiteral("KOMPUTER\nJINJING"), car, group, car, group, car, group});
        client.exec(QStringLiteral("INSERT INTO tbl%1ManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont,"
                                   " tipecont) VALUES (?, ?, '0001', '', '', 'ABCU1234567', '20', 'F'),"
                                   " (?, ?, '0001', '', '', 'ABCU7654321', '40', 'L'),"
                                   " (?, ?, '0001', '01', '', 'SUBU0000001', '20', 'F')")
                        .arg(io),
                    {car, group, car, group, car, group});
        const QString path = client.file(GatewayManifestFile::FileName(car, 0, inward));
        GatewayManifestFile::WriteGatewayFile(path, car, inward);
        file = readBytes(path);
        sent[0] = rowsOf(header, car);
        sent[1] = rowsOf(rows, car);
        sent[2] = rowsOf(hs, car);
        sent[3] = rowsOf(containers, car);
    }
    QVERIFY(!file.isEmpty());
    TestHome gw;
    const QString outbox = outboxOf(gw);
    QVERIFY(writeBytes(outbox + GatewayManifestFile::FileName(car, 0, inward), file));
    const QList<ClientImport::Outcome> out = ClientImport::ImportManifestFiles(outbox);
    QCOMPARE(out.size(), 1);
    QVERIFY2(out.first().imported, qPrintable(out.first().reason));
    compareColumns(rowsOf(header, car), sent[0]);
    if (QTest::currentTestFailed())
        return;
    compareColumns(rowsOf(rows, car), sent[1]);
    if (QTest::currentTestFailed())
        return;
    compareColumns(rowsOf(hs, car), sent[2]);
    if (QTest::currentTestFailed())
        return;
    compareColumns(rowsOf(containers, car), sent[3]);
}

// An RKSP with every column the client's file carries filled, sent by the
// client's writer and taken in by the gateway's reader: every column of its
// header and arrival rows arrives as the client holds it. A second send
// before the run appends a second copy; the last one comes in.
void TestGatewayImport::rkspRoundTrip()
{
    const QString car = QStringLiteral("04030012345620240115100231");
    QByteArray file;
    QStringList header, rows;
    {
        TestHome client;
        client.exec(QStringLiteral(
                        "INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, moda, status,"
                        " nmkapal, regkapal, callsign, grtkapal, loakapal, haluan, buritan, kdagen, idagen, nmagen, almagen,"
                        " flagvoy, pelasal, pelmuat, pelakhir, pelbkr, pelnext, snrf, tgkirim, jamkirim, kade, description)"
                        " VALUES (?, '100231', '2024-01-15', '040300', 'CAPT O''NEIL', '781', '2024-01-15', '09:30:15', '1',"
                        " '01', 'KM SINAR JAYA ABADI SENTOSA 12', 'GT1234567', '', 123456.78, 120.5, 5.5, 6.25, 'AG1',"
                        " '01234567890123456', 'PT AGEN PELAYARAN', 'JL AGEN 1 JAKARTA', 'ID', 'SGSIN', 'MYPKG',"
                        " 'MYPEN', 'IDTPP', 'IDJKT', 'SNRF0000000001', '14/01/2024', '10:11', 'K001',"
                        " ?)"),
                    {car, QStringLiteral("MUATAN CURAH;\n\n  TIBA PAGI O'CLOCK\nKADE 1")});
        client.exec(QStringLiteral(
                        "INSERT INTO tblDetilPKK (car, nodatang, tgdatang, nobc, tgbc, novoy, novoydep, tgvoy, jamvoy, tgtiba,"
                        " jamtiba, tgjalan, jamjalan, kdkpbc, tgrespon, jamrespon, carrespon, note1, note2, tgdepvoy)"
                        " VALUES (?, '100231', '2024-01-15', '000500', '2024-01-16', 'V001ABC', 'V002B', '2024-01-14',"
                        " '07:05', '2024-01-20', '14:15', '2024-01-21', '08:00', '040300', '2024-01-16', '11:12',"
                        " '04030012345620240116000001', 'CATATAN SATU', 'CATATAN DUA', '2024-01-22')"),
                    {car});
        Notices notices;
        client.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM LAMA'"));
        const QString path = client.file(QStringLiteral("x.rcln"));
        QVERIFY(GatewayRkspFile::WriteRkspGatewayFile(path, car, notices));
        client.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR JAYA ABADI SENTOSA 12'"));
        QVERIFY(GatewayRkspFile::WriteRkspGatewayFile(path, car, notices));
        QCOMPARE(notices.size(), 0);
        file = readBytes(path);
        header = columnsOf(QStringLiteral("tblHeaderPKK"), car, QStringLiteral("car"));
        rows = columnsOf(QStringLiteral("tblDetilPKK"), car, QStringLiteral("nodatang"));
    }
    QCOMPARE(file.count("<HDR>"), 2);
    QCOMPARE(file.count("\r\n"), 4);
    TestHome gw;
    const QString outbox = outboxOf(gw);
    QVERIFY(writeBytes(outbox + car + QStringLiteral(".1.rcln"), file));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 1);
    QVERIFY2(out.first().imported, qPrintable(out.first().reason));
    QCOMPARE(columnsOf(QStringLiteral("tblHeaderPKK"), car, QStringLiteral("car")), header);
    QCOMPARE(columnsOf(QStringLiteral("tblDetilPKK"), car, QStringLiteral("nodatang")), rows);

    // The same file again: the RKSP is here already, said in words.
    QVERIFY(writeBytes(outbox + car + QStringLiteral(".1.rcln"), file));
    const QList<ClientImport::Outcome> again = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.first().reason, QStringLiteral("File %1.1.rcln: RKSP %1 sudah ada dan dilewati").arg(car));
    // Its arrival line alone adds nothing to the RKSP here; without the RKSP
    // here it is no document.
    const QList<QByteArray> lines = file.split('\n');
    QVERIFY(writeBytes(outbox + QStringLiteral("a.1.rcln"), lines.at(lines.size() - 2) + '\n'));
    QList<ClientImport::Outcome> row = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(row.size(), 1);
    QCOMPARE(row.first().reason, QStringLiteral("File a.1.rcln: RKSP %1 sudah ada dan dilewati").arg(car));
    gw.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    QVERIFY(writeBytes(outbox + QStringLiteral("a.1.rcln"), lines.at(lines.size() - 2) + '\n'));
    row = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(row.first().reason, QStringLiteral("File a.1.rcln: RKSP %1 tanpa baris <HDR>").arg(car));
}

// A date an older installation stored as yyyymmdd goes to the gateway as the
// day it names, as every window shows it; the send is not refused for it.
void TestGatewayImport::rkspDateOfAnOlderInstallation()
{
    const QString car = QStringLiteral("04030012345620240115100233");
    TestHome client;
    client.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status) "
                               "VALUES (?, '100233', '20240115', '781', '01')"),
                {car});
    client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, tgtiba) VALUES (?, '100233', '2024-01-15', '20240120')"),
                {car});
    Notices notices;
    const QString path = client.file(QStringLiteral("x.rcln"));
    QVERIFY(GatewayRkspFile::WriteRkspGatewayFile(path, car, notices));
    QCOMPARE(notices.size(), 0);
    const QList<QByteArray> lines = readBytes(path).split('\n');
    QCOMPARE(lines.at(0).mid(GatewayRkspFile::Hdr::tgaju - 1, 10), QByteArray("15/01/2024"));
    QCOMPARE(lines.at(1).mid(GatewayRkspFile::Dtl::tgtiba - 1, 10), QByteArray("20/01/2024"));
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
                               QStringLiteral("<XYZ> ANY OTHER LINE"),
                               // A tag in small letters names its record all the same.
                               rkspArrivalLine(car, QStringLiteral("000002"), QString(), QString())
                                   .replace(0, 5, QStringLiteral("<dtl>"))};
    QVERIFY(writeBytes(outbox + car + QStringLiteral(".1.rcln"), (lines.join(QStringLiteral("\r\n")) + "\r\n").toLatin1()));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QVERIFY2(out.first().imported, qPrintable(out.first().reason));
    // A blank agenda date leaves its column to the table; the memo keeps its
    // line breaks and blank lines; the status is the file's.
    QCOMPARE(gw.scalar(QStringLiteral("SELECT ifnull(tgaju,'NULL')||'|'||tgdok||'|'||jamdok||'|'||nmnahkoda||'|'||status||'|'||"
                                      "grtkapal||'|'||kade||'|'||description FROM tblHeaderPKK WHERE car = ?"),
                       {car})
                 .toString(),
             QStringLiteral("NULL|2024-01-15|09:30|CAPT O'NEIL|01|1500.5|K01|BARIS SATU\n\n BARIS DUA"));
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
    // A month of 13, a file of nothing the gateway knows, an empty file, an
    // arrival row twice.
    QVERIFY(writeBytes(outbox + bad + QStringLiteral(".1.rcln"),
                       (rkspHeaderLine(bad, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                        + rkspArrivalLine(bad, QStringLiteral("000001"), QStringLiteral("20/13/2024"), QString())
                        + QStringLiteral("\r\n"))
                           .toLatin1()));
    QVERIFY(writeBytes(outbox + QStringLiteral("a.1.rcln"), "ANY OTHER LINE\r\n"));
    QVERIFY(writeBytes(outbox + QStringLiteral("b.1.rcln"), ""));
    // One arrival row twice, its numbers told apart only by their case.
    const QString twice = QStringLiteral("04030012345620240115100235");
    QVERIFY(writeBytes(outbox + QStringLiteral("c.1.rcln"),
                       (rkspHeaderLine(twice, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                        + rkspArrivalLine(twice, QStringLiteral("00000a"), QString(), QString()) + QStringLiteral("\r\n")
                        + rkspArrivalLine(twice, QStringLiteral("00000A"), QString(), QString()) + QStringLiteral("\r\n"))
                           .toLatin1()));
    QVERIFY(writeBytes(outbox + good + QStringLiteral(".1.rcln"),
                       (rkspHeaderLine(good, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                        + rkspArrivalLine(good, QStringLiteral("000001"), QString(), QString()) + QStringLiteral("\r\n"))
                           .toLatin1()));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 5);
    QStringList reasons;
    for (const ClientImport::Outcome& o : out)
        reasons << (o.imported ? QStringLiteral("imported") : o.reason);
    QCOMPARE(reasons.size(), 5);
    QVERIFY2(reasons.at(0).contains(QStringLiteral("\"20/13/2024\" bukan tanggal")), qPrintable(reasons.at(0)));
    QCOMPARE(reasons.at(1), QStringLiteral("imported"));  // the files in name order
    QVERIFY2(reasons.at(2).contains(QStringLiteral("tidak berisi dokumen RKSP")), qPrintable(reasons.at(2)));
    QVERIFY2(reasons.at(3).contains(QStringLiteral("tidak berisi dokumen RKSP")), qPrintable(reasons.at(3)));
    QVERIFY2(reasons.at(4).contains(QStringLiteral("baris 3: data kedatangan 00000A RKSP %1 tertulis dua kali").arg(twice)),
             qPrintable(reasons.at(4)));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), good);
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(entries(ClientImport::SetAsideFolder(outbox)).size(), 4);
    const QByteArray log = readBytes(gw.file(QStringLiteral("GetRPSP.log")));
    QCOMPARE(log.count("Dokumen client tidak dapat ditranslasi, disisihkan ke ditolak"), 4);
    QCOMPARE(log.count("Dilakukan translasi dokument RKSP client"), 1);
}

// Arrival rows an older database left without their header are not joined
// to an RKSP of their car taken in: the file is set aside, the rows stay.
void TestGatewayImport::rkspArrivalRowsWithoutHeaderRefused()
{
    TestHome gw;
    const QString outbox = outboxOf(gw);
    const QString car = QStringLiteral("04030012345620240115100233");
    gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES (?, '000009', 'OLD')"), {car});
    const QString name = car + QStringLiteral(".1.rcln");
    const QByteArray bytes = (rkspHeaderLine(car, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                              + rkspArrivalLine(car, QStringLiteral("000001"), QString(), QString()) + QStringLiteral("\r\n"))
                                 .toLatin1();
    QVERIFY(writeBytes(outbox + name, bytes));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 1);
    QVERIFY(!out.first().imported);
    QVERIFY2(out.first().reason.contains(QStringLiteral("sudah ada tanpa header")), qPrintable(out.first().reason));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    QCOMPARE(gw.scalar(QStringLiteral("SELECT group_concat(nodatang || '|' || novoy) FROM tblDetilPKK")).toString(),
             QStringLiteral("000009|OLD"));
    QCOMPARE(readBytes(ClientImport::SetAsideFolder(outbox) + name), bytes);
}

void TestGatewayImport::rkspHeldWithBlanksAroundItsNumberRefused_data()
{
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<QString>("reason");
    QTest::newRow("header and arrival row") << true << QStringLiteral("sudah ada dan dilewati");
    QTest::newRow("arrival row without its header") << false << QStringLiteral("sudah ada tanpa header");
}

// An older database stored the RKSP's number with blanks around it: the
// client's RKSP of that number is the one here, not a second one beside it.
void TestGatewayImport::rkspHeldWithBlanksAroundItsNumberRefused()
{
    QFETCH(bool, withHeader);
    QFETCH(QString, reason);
    TestHome gw;
    const QString outbox = outboxOf(gw);
    const QString car = QStringLiteral("04030012345620240115100233");
    const QString blanked = QStringLiteral(" ") + car + QStringLiteral("  ");
    if (withHeader)
        gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, kddok, status) VALUES (?, '100233', '781', '01')"),
                {blanked});
    gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES (?, '000009', 'OLD')"), {blanked});
    const QString name = car + QStringLiteral(".1.rcln");
    const QByteArray bytes = (rkspHeaderLine(car, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                              + rkspArrivalLine(car, QStringLiteral("000001"), QString(), QString()) + QStringLiteral("\r\n"))
                                 .toLatin1();
    QVERIFY(writeBytes(outbox + name, bytes));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 1);
    QVERIFY(!out.first().imported);
    QVERIFY2(out.first().reason.contains(reason), qPrintable(out.first().reason));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), withHeader ? 1 : 0);
    QCOMPARE(gw.scalar(QStringLiteral("SELECT group_concat(car || '|' || nodatang) FROM tblDetilPKK")).toString(),
             blanked + QStringLiteral("|000009"));
}

// A client updated between two sends appends the newer form to a file of the
// older one: every RKSP of both forms comes in, each car as its last copy
// whichever form it has; a fault in either part refuses the file whole.
void TestGatewayImport::rkspBothForms()
{
    const QByteArray arrival = readBytes(QFINDTESTDATA("../edi_exchange/data/gateway.rcln"));
    const QString older = QStringLiteral("04030012345620240115000123");  // the car of the arrival form
    QVERIFY(arrival.contains(older.toLatin1()));
    const auto tagCopy = [](const QString& car) {
        return (rkspHeaderLine(car, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n")
                + rkspArrivalLine(car, QStringLiteral("000123"), QString(), QString()) + QStringLiteral("\r\n"))
            .toLatin1();
    };
    QByteArray cutArrival = arrival;
    cutArrival.replace("HREP0501132202401201415203", "HREP05011322024");
    struct Case
    {
        const char* name;
        QByteArray file;
        QStringList cars;  // imported, in the file's order; none: refused
        QString kade;      // of the older car: "K01" from the <HDR> form, empty from the arrival form
        QString reason;
    } cases[] = {
        {"arrival form, then another car's tag form", arrival + tagCopy(kCar), {older, kCar}, QString(), QString()},
        {"tag form, then another car's arrival form", tagCopy(kCar) + arrival, {kCar, older}, QString(), QString()},
        {"the same car sent again in the newer form", arrival + tagCopy(older), {older}, QStringLiteral("K01"), QString()},
        {"the same car sent again in the older form", tagCopy(older) + arrival, {older}, QString(), QString()},
        {"a cut record in the arrival form", tagCopy(kCar) + cutArrival, {}, QString(), QStringLiteral("baris 9")},
        {"a bad date in the tag form", arrival + tagCopy(kCar).replace("15/01/2024", "31/02/2024"), {}, QString(),
         QStringLiteral("\"31/02/2024\" bukan tanggal")},
    };
    for (const Case& c : cases) {
        TestHome gw;
        const QString outbox = outboxOf(gw);
        QVERIFY(writeBytes(outbox + QStringLiteral("x.1.rcln"), c.file));
        const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
        QVERIFY2(out.size() == 1, c.name);
        QVERIFY(entries(outbox).isEmpty());
        if (c.cars.isEmpty()) {
            QVERIFY2(!out.first().imported && out.first().reason.contains(c.reason),
                     qPrintable(QString::fromLatin1(c.name) + u':' + out.first().reason));
            QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
            QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 0);
            QCOMPARE(entries(ClientImport::SetAsideFolder(outbox)), QStringList{QStringLiteral("x.1.rcln")});
            continue;
        }
        QVERIFY2(out.first().imported, qPrintable(QString::fromLatin1(c.name) + u':' + out.first().reason));
        QVERIFY2(out.first().cars == c.cars, qPrintable(QString::fromLatin1(c.name) + u':' + out.first().cars.join(u',')));
        QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), int(c.cars.size()));
        for (const QString& car : c.cars)
            QVERIFY2(gw.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt() == 1,
                     c.name);
        QVERIFY2(gw.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK WHERE car = ?"), {older}).toString() == c.kade,
                 c.name);
        QCOMPARE(readBytes(gw.file(QStringLiteral("GetRPSP.log"))).count(" CAR      : "), int(c.cars.size()));
    }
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
    // An arrival line cut to the first letters of its tag.
    const QString car = QStringLiteral("04030012345620240115000123");
    QVERIFY(writeBytes(outbox + QStringLiteral("d.1.rcln"),
                       (rkspHeaderLine(car, QStringLiteral("15/01/2024")) + QStringLiteral("\r\n<DT\r\n")
                        + rkspArrivalLine(car, QStringLiteral("000002"), QString(), QString()) + QStringLiteral("\r\n"))
                           .toLatin1()));

    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 4);
    QVERIFY2(out.at(0).reason.contains(QStringLiteral("baris 1: nomor CAR \"") + steps
                                       + QStringLiteral("\" berisi karakter selain huruf dan angka")),
             qPrintable(out.at(0).reason));
    QVERIFY2(out.at(1).reason.contains(QStringLiteral("berisi karakter selain huruf dan angka")), qPrintable(out.at(1).reason));
    QVERIFY2(out.at(2).reason.contains(QStringLiteral("terpotong")), qPrintable(out.at(2).reason));
    QVERIFY2(out.at(3).reason.contains(QStringLiteral("baris 2 terpotong")), qPrintable(out.at(3).reason));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    QCOMPARE(entries(ClientImport::SetAsideFolder(outbox)).size(), 4);
}

// A line end fell inside a line: the rest, on a line without a tag, was
// passed over, and the RKSP came in with its memo, its description or its
// draft cut short. The file is refused whole; a line of another tag is
// still passed over.
void TestGatewayImport::rkspLineBrokenInTwoRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");  // empty: imported
    const QString car = QStringLiteral("04030012345620240115100232");
    const QString header = rkspHeaderLine(car, QString(), QStringLiteral("BARIS SATU<\\n>BARIS DUA"));
    const QString arrival = rkspArrivalLine(car, QStringLiteral("000001"), QString(), QString());
    const auto file = [](const QStringList& lines) { return (lines.join(QStringLiteral("\r\n")) + "\r\n").toLatin1(); };
    const QString rest = QStringLiteral("baris %1 terpotong: baris %2 bukan data RKSP/JKSP melainkan sambungannya");
    QTest::newRow("memo broken in two")
        << file({header.left(378), header.mid(378), arrival}) << rest.arg(1).arg(2).replace(QStringLiteral("RKSP/JKSP"), QStringLiteral("RKSP"));
    QTest::newRow("arrival line broken in two")
        << file({header, arrival.left(100), arrival.mid(100)}) << rest.arg(2).arg(3).replace(QStringLiteral("RKSP/JKSP"), QStringLiteral("RKSP"));
    QByteArray flat = readBytes(QFINDTESTDATA("../edi_exchange/data/gateway.rcln"));
    QByteArray broken = flat;
    broken.replace("HREP0701AAEAERMTR0800\r\n", "HREP0701AAEAERMTR0800\r\n5\r\n");
    QTest::newRow("flat record going on") << broken << rest.arg(18).arg(19);
    QTest::newRow("line of another tag") << file({header, QStringLiteral("<XYZ> LAIN"), arrival}) << QString();
}

void TestGatewayImport::rkspLineBrokenInTwoRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestHome gw;
    const QString outbox = outboxOf(gw);
    QVERIFY(writeBytes(outbox + QStringLiteral("a.1.rcln"), bytes));
    const QList<ClientImport::Outcome> out = ClientImport::ImportRkspFiles(outbox);
    QCOMPARE(out.size(), 1);
    if (reason.isEmpty()) {
        QVERIFY2(out.first().imported, qPrintable(out.first().reason));
        return;
    }
    QVERIFY2(!out.first().imported && out.first().reason.contains(reason), qPrintable(out.first().reason));
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    QCOMPARE(gw.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestGatewayImport)
#include "test_gateway_import.moc"
