// The manifest response reader against fixture files, the effects of each
// response on the manifest tables, the status log and the communication log,
// and the translator's status words for manifest messages.
#include "common/dialogs/dialogseam.h"
#include "common/data/sessioncarryover.h"
#include "manifest/message/manifestresponseprint.h"
#include "manifest/message/manifestresponsestatus.h"
#include "manifest/message/resmaniffile.h"
#include "manifest/message/resmanifreader.h"
#include "heldbyanother.h"
#include "manifestfixture.h"
#include "platform/database.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

using ManifestFixture::kCarA;
using ManifestFixture::kCarC;

namespace {
const QDate kToday(2024, 3, 20);

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies a fixture into the program folder and returns its path there.
QString place(const TestHome& home, const QString& fixture)
{
    const QString target = home.file(QStringLiteral("RESMANIF.FLT"));
    QFile::remove(target);
    QFile::copy(QFINDTESTDATA(QStringLiteral("data/") + fixture), target);
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

// The manifests of the shared fixture, a run in the communication log, and
// the message rows the queue would have written for them.
void prepare(TestHome& home)
{
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblHeaderKom (tgkom, jamkom) VALUES ('2024-03-01', '08:00:00'), "
                             "('2024-03-05', '14:00:00')"));
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf, kdgrup, nopos) "
                                       "VALUES (?, ?, ?, ?, ?, '', '0000')");
    home.exec(row, {kCarA, "Original", "IN", "04", "SNRF000001"});
    home.exec(row, {kCarA, "Perubahan", "IN", "02", "SNRF000002"});
    home.exec(row, {kCarA, "PecahPos", "IN", "02", "SNRF000003"});
    home.exec(row, {kCarC, "Original", "OUT", "03", "SNRF000004"});
}

QString statusOf(TestHome& home, const QString& car, const QString& kind, const QString& direction)
{
    return home.scalar(QStringLiteral("SELECT status FROM tblStatusKom WHERE car = ? AND kodekirim = ? AND jndokumen = ?"),
                       {car, kind, direction}).toString();
}
}  // namespace

class TestManifestResponse : public QObject
{
    Q_OBJECT

private slots:
    void parse_recordsAndColumns();
    void parse_countsAndGroups_data();
    void parse_countsAndGroups();
    void acceptance21_everyTable();
    void rejection48_outward();
    void manifestStoredWithBlanksAroundItsCar_data();
    void manifestStoredWithBlanksAroundItsCar();
    void damagedResponse_keptAndOthersApplied();
    void fileWithoutAResponse_refusedWhole();
    void cutOrUnreadable_refusedAndKept_data();
    void cutOrUnreadable_refusedAndKept();
    void splitResults_andGroupPerManifestAndGroup();
    void answer_marksSentMessagesNotOneStillQueued_data();
    void answer_marksSentMessagesNotOneStillQueued();
    void groupWithoutTotals_applied();
    void secondResponse_extendsTextOnly();
    void repeatedResponse_appliedOnce();
    void repeatedResponseBesideBlankLines_appliedOnce_data();
    void repeatedResponseBesideBlankLines_appliedOnce();
    void fileLeftByAKilledReadingThenExtractedTo_appliesOnlyTheNew();
    void heldDatabase_responsesWait();
    void code33_withoutOutwardHeader();
    void statusWords_data();
    void statusWords();
    void statusWords_firstRowOnlyAndDirection();
    void statusWords_queuedRowBeforeAnOlderOne_data();
    void statusWords_queuedRowBeforeAnOlderOne();
    void statusWords_anotherTranslatorsRowPassedOver();
    void rejectionOnTheHeaderOutlivesLaterWords_data();
    void rejectionOnTheHeaderOutlivesLaterWords();
    void print_golden_data();
    void print_golden();
    void print_olderStoredDates();
    void print_missingHeaderAndCodesWithoutLayout();
    void print_splitResultsAtGatewayClient();
    void print_splitResultsOfAPosStoredWithOtherBlanks_data();
    void print_splitResultsOfAPosStoredWithOtherBlanks();
    void print_pieces();
};

void TestManifestResponse::parse_recordsAndColumns()
{
    const ResManifFile::Parsed p =
        ResManifFile::parse(readBytes(QFINDTESTDATA("data/RESMANIF_accept21.FLT")), QStringLiteral("RESMANIF.FLT"), kToday);
    QVERIFY(p.ok());
    QCOMPARE(p.responses.size(), 1);
    const ManifestResponse& r = p.responses.first();
    QCOMPARE(r.car, kCarA);
    QCOMPARE(r.agendaNumber, QStringLiteral("000001"));
    QCOMPARE(r.agendaDate, QDate(2024, 3, 1));
    QCOMPARE(r.tgres, QDate(2024, 3, 5));  // qualifier 137, not 111
    QCOMPARE(r.wkres, QStringLiteral("140512"));
    QCOMPARE(r.text, QStringLiteral("MANIFEST DITERIMADAN DIDAFTAR"));
    QCOMPARE(r.kdkpbc, QStringLiteral("040300"));
    QCOMPARE(r.code(), QStringLiteral("21"));
    QCOMPARE(r.jndokumen, QStringLiteral("IN "));
    QCOMPARE(r.nobc11, QStringLiteral("000777"));
    QCOMPARE(r.tgbc11, QStringLiteral("06/03/2024"));
    // The last RES01001 names pos "0000" and sub-pos "00": none.
    QCOMPARE(r.kdgrup, QStringLiteral("01I"));
    QCOMPARE(r.nopos, QString());
    QCOMPARE(r.subpos, QString());
    QCOMPARE(r.groups.size(), 1);
    const ManifestGroupTotals& g = r.groups.first();
    QCOMPARE(g.posgrup, 12.0);
    QCOMPARE(g.contgrup, 3.0);
    QCOMPARE(g.kemasgrup, 40.0);
    QCOMPARE(g.brutogrup, 12.0025);
    QCOMPARE(g.volgrup, 20.25);
}

void TestManifestResponse::parse_countsAndGroups_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("cont");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    QTest::newRow("21 pos count") << "21" << "RES01001AAF01 00120100AAFPOS00012" << 12.0 << 0.0 << "01I" << "0012" << "01";
    QTest::newRow("24 no count") << "24" << "RES01001AAF01 00120100AAFPOS00012" << 0.0 << 0.0 << "01I" << "0012" << "01";
    QTest::newRow("50 containers") << "50" << "RES01001AAF10 00000000AAFCN 00007" << 0.0 << 7.0 << "10E" << "" << "";
    QTest::newRow("09 inward") << "21" << "RES01001AAF09 0003" << 0.0 << 0.0 << "09I" << "0003" << "  ";
    QTest::newRow("blank group") << "21" << "RES01001AAF   0003" << 0.0 << 0.0 << "I" << "0003" << "  ";
    QTest::newRow("short keeps") << "21" << "RES01001AA" << 0.0 << 0.0 << "" << "" << "";
}

void TestManifestResponse::parse_countsAndGroups()
{
    QFETCH(QString, code);
    QFETCH(QString, line);
    QFETCH(double, pos);
    QFETCH(double, cont);
    QFETCH(QString, group);
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    const QByteArray bytes = "RES00101" + kCarA.toLatin1() + "\r\nRES00401040300" + code.toLatin1()
        + "\r\nRES00701AFB040300000777        20240306\r\n" + line.toLatin1()
        + "\r\nRES01201AAFCN000000000000009\r\nRES01201AAFMTQ00000000000010000\r\n";
    const ResManifFile::Parsed p = ResManifFile::parse(bytes, QStringLiteral("RESMANIF.FLT"), kToday);
    QVERIFY(p.ok());
    const ManifestResponse& r = p.responses.first();
    QCOMPARE(r.kdgrup, group);
    QCOMPARE(r.nopos, nopos);
    QCOMPARE(r.subpos, subpos);
    QCOMPARE(r.groups.size(), 1);
    QCOMPARE(r.groups.first().posgrup, pos);
    // "CN" without its blank is no container count.
    QCOMPARE(r.groups.first().contgrup, cont);
    QCOMPARE(r.groups.first().volgrup, 1.0);
}

void TestManifestResponse::acceptance21_everyTable()
{
    TestHome home;
    prepare(home);
    const ResManifReader::Result r = ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_accept21.FLT")), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(r.applied, 1);
    QVERIFY(r.consumed);

    QSqlQuery q(home.db());
    QVERIFY(q.exec(QStringLiteral("SELECT car, kdgrup, kdres, tgres, wkres, nopos, subpos, kdkpbc, nodok, tgdok, keterangan "
                                  "FROM tblResponMan")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), kCarA);
    QCOMPARE(q.value(1).toString(), QStringLiteral("01I"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("21"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("2024-03-05"));
    QCOMPARE(q.value(4).toString(), QStringLiteral("140512"));
    QCOMPARE(q.value(5).toString(), QString());
    QCOMPARE(q.value(6).toString(), QString());
    QCOMPARE(q.value(7).toString(), QStringLiteral("040300"));
    QCOMPARE(q.value(8).toString(), QStringLiteral("000777"));
    QCOMPARE(q.value(9).toString(), QStringLiteral("06/03/2024"));
    QCOMPARE(q.value(10).toString(), QStringLiteral("MANIFEST DITERIMADAN DIDAFTAR"));
    QVERIFY(!q.next());

    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '|' || nobc11 || '|' || tgbc11 FROM tblInManHeader WHERE car = ?"),
                         {kCarA}).toString(),
             QStringLiteral("21|000777|06/03/2024"));
    QCOMPARE(statusOf(home, kCarA, "Original", "IN"), QStringLiteral("21"));
    QCOMPARE(statusOf(home, kCarA, "Perubahan", "IN"), QStringLiteral("02"));
    QCOMPARE(statusOf(home, kCarC, "Original", "OUT"), QStringLiteral("03"));

    QVERIFY(q.exec(QStringLiteral("SELECT kom_id, jenis, nmdok, noaju, tgaju, status FROM tblDetilKom")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);  // the newest run
    QCOMPARE(q.value(1).toString(), QString());
    QCOMPARE(q.value(2).toString(), QStringLiteral("OriginalIM 01I"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("000001"));
    QCOMPARE(q.value(4).toString(), QStringLiteral("2024-03-01"));
    QCOMPARE(q.value(5).toString(), QStringLiteral("21"));
    QVERIFY(!q.next());

    QVERIFY(q.exec(QStringLiteral("SELECT jndokumen, kdgrup, kdres, posgrup, contgrup, kemasgrup, brutogrup, volgrup "
                                  "FROM tblResponManGrup")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("IN "));
    QCOMPARE(q.value(1).toString(), QStringLiteral("01I"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("21"));
    QCOMPARE(q.value(3).toDouble(), 12.0);
    QCOMPARE(q.value(4).toDouble(), 3.0);
    QCOMPARE(q.value(5).toDouble(), 40.0);
    QCOMPARE(q.value(6).toDouble(), 12.0025);
    QCOMPARE(q.value(7).toDouble(), 20.25);

    // Read again (a crash before the file went): nothing is applied twice.
    const ResManifReader::Result again =
        ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_accept21.FLT")), kToday);
    QCOMPARE(again.applied, 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT keterangan FROM tblResponMan")).toString(),
             QStringLiteral("MANIFEST DITERIMADAN DIDAFTAR"));
}

void TestManifestResponse::rejection48_outward()
{
    TestHome home;
    prepare(home);
    const ResManifReader::Result r = ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_reject48.FLT")), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblOutManHeader WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("48"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(),
             QStringLiteral("00"));
    // A rejection leaves the message row alone.
    QCOMPARE(statusOf(home, kCarC, "Original", "OUT"), QStringLiteral("03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmdok || '|' || status FROM tblDetilKom")).toString(),
             QStringLiteral("RejectDataOM |48"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT ifnull(nodok, 'null') || '|' || keterangan || '|' || wkres "
                                        "FROM tblResponMan WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("|DATA KAPAL TIDAK SESUAI|0930  "));
}

// A manifest another installation stored with blanks around its car, its
// message rows likewise: the response naming the car gets to its header and
// message rows, and its response rows are written under the car as the
// header stores it (as the entry window reads them); no stored car changes.
// A status word for its message reaches the header too.
void TestManifestResponse::manifestStoredWithBlanksAroundItsCar_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("status");
    const QString in = QStringLiteral("tblInManHeader");
    const QString out = QStringLiteral("tblOutManHeader");
    for (const QString& pad : {QStringLiteral(" %1 "), QStringLiteral("%1 ")}) {
        const QByteArray form = pad == QLatin1String("%1 ") ? "a blank after" : "blanks around";
        QTest::newRow("21, " + form) << pad << "RESMANIF_accept21.FLT" << kCarA << in << "21";
        QTest::newRow("48, " + form) << pad << "RESMANIF_reject48.FLT" << kCarC << out << "48";
    }
}

void TestManifestResponse::manifestStoredWithBlanksAroundItsCar()
{
    QFETCH(QString, pad);
    QFETCH(QString, file);
    QFETCH(QString, car);
    QFETCH(QString, header);
    QFETCH(QString, status);
    TestHome home;
    prepare(home);
    const QString stored = pad.arg(car);
    for (const QString& table : {header, QStringLiteral("tblStatusKom")})
        home.exec(QStringLiteral("UPDATE %1 SET car = ? WHERE car = ?").arg(table), {stored, car});

    const ResManifReader::Result r = ResManifReader::ReadFile(place(home, file), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(r.applied, 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT car || '|' || status FROM %1 WHERE trim(car) = ?").arg(header), {car})
                 .toString(),
             stored + u'|' + status);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car, ',') FROM tblResponMan")).toString(), stored);
    if (status == QLatin1String("21")) {
        QCOMPARE(statusOf(home, stored, "Original", "IN"), QStringLiteral("21"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(DISTINCT car) FROM tblResponManGrup")).toString(), stored);
    }

    // The translator's word for a message row whose car is stored without
    // the blanks the header has.
    home.exec(QStringLiteral("UPDATE %1 SET status = '02' WHERE car = ?").arg(header), {stored});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES (?, 'Perubahan', ?, "
                             "'02', 'SNRF000009')"),
              {car, header == QLatin1String("tblInManHeader") ? "IN" : "OUT"});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("SNRF000009"), QStringLiteral("SENT"),
                                                          QStringLiteral("20240305"), QStringLiteral("1405")),
             ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT car || '|' || status FROM %1 WHERE trim(car) = ?").arg(header), {car})
                 .toString(),
             stored + QStringLiteral("|03"));
}

// A file that holds no response the reader can read is refused whole, so
// the communication run does not tell of answers received.
void TestManifestResponse::fileWithoutAResponse_refusedWhole()
{
    TestHome home;
    prepare(home);
    const QString path = home.file(QStringLiteral("RESMANIF.FLT"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bukan respon\r\n");
    }
    const ResManifReader::RunOutcome read = ResManifReader::ReadForRun(path);
    QVERIFY(read.refusedWhole);
    QVERIFY(read.consumed);
    QCOMPARE(read.notices.size(), 1);
    QVERIFY(read.notices.first().text.startsWith(QStringLiteral("Respon manifes tidak dapat diproses.")));
}

void TestManifestResponse::damagedResponse_keptAndOthersApplied()
{
    TestHome home;
    prepare(home);
    const QString path = place(home, QStringLiteral("RESMANIF_three_one_damaged.FLT"));
    const ResManifReader::RunOutcome read = ResManifReader::ReadForRun(path);
    QVERIFY(read.consumed);
    QVERIFY(!read.refusedWhole);

    // The user is told, in the unattended cycle too, where the damaged response waits.
    QCOMPARE(read.notices.size(), 1);
    const Notice& told = read.notices.first();
    QCOMPARE(told.box, Notice::Box::MBox);
    QCOMPARE(told.icon, MBoxIcon::Warning);
    QCOMPARE(told.buttons, MBoxButtons::OK);
    QCOMPARE(told.title, QStringLiteral("Komunikasi"));
    QVERIFY(told.text.startsWith(QStringLiteral("Respon manifes tidak dapat diproses.")));
    QVERIFY(told.text.contains(QStringLiteral("RESMANIF.FLT, baris 8")));
    QVERIFY(told.text.contains(QStringLiteral("Respon lain dalam file sudah diproses.")));
    QVERIFY(told.text.contains(kCarC));

    const QStringList kept = QDir(home.file(QStringLiteral("errlog"))).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith(QStringLiteral("RESMANIF-")));
    const QByteArray keptBytes = readBytes(QDir(home.file(QStringLiteral("errlog"))).filePath(kept.first()));
    QCOMPARE(keptBytes, QByteArray("ENV00101IDJKTBC001          RESMANIF  \r\nRES00101" + kCarC.toLatin1()
                                   + "\r\nRES0020113720241399080000\r\nRES0040104030031\r\n"));

    // The good responses are applied: the rejection and then the change of A,
    // whose text does not carry the rejection of another response.
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(),
             QStringLiteral("47"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdres || '|' || keterangan FROM tblResponMan WHERE car = ?"), {kCarA})
                 .toString(),
             QStringLiteral("47|DITOLAKPERUBAHAN DITERIMA"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblResponMan WHERE car = ?"), {kCarC}).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblOutManHeader WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("02"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nmdok || ':' || status, ',') FROM tblDetilKom")).toString(),
             QStringLiteral("RejectDataIM :47,PerubahanIM 02I:22"));
}

void TestManifestResponse::cutOrUnreadable_refusedAndKept_data()
{
    const QByteArray whole = readBytes(QFINDTESTDATA("data/RESMANIF_accept21.FLT"));
    QVERIFY(whole.endsWith("MTQ00000000000202500\r\n"));
    QByteArray utf16;
    for (const char c : whole)
        utf16 += QByteArray(1, c) + '\0';
    QByteArray crOnly = whole;
    crOnly.replace("\r\n", "\r");
    QByteArray random;
    for (int i = 0; i < 600; ++i)
        random += char((i * 7919 + 13) % 251);

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");  // a part of the message; empty: the file holds no response
    // Cut inside a line: its last line has no line end.
    QTest::newRow("inside a line") << whole.left(whole.indexOf("RES01201AAFMTQ") + 20) << "baris 16: baris terpotong";
    QTest::newRow("before the number") << whole.left(whole.indexOf("RES00701")) << "nomor BC 1.1";
    QTest::newRow("before the code") << whole.left(whole.indexOf("RES00401")) << "kode respon (RES00401) tidak ada";
    // A line that ends inside a field the reader takes was cut where it broke
    // off; a second code line is a response whose start was lost; a
    // reference given twice with other contents leaves open which is meant.
    const QByteArray afb = "RES00701AFB040300000777        20240306\r\n";
    QTest::newRow("code cut") << QByteArray(whole).replace("RES0040104030021\r\n", "RES004010403002\r\n")
                              << "baris 7: baris terpotong di kolom 15-16 (RES00401)";
    QTest::newRow("BC 1.1 number cut") << QByteArray(whole).replace(afb, "RES00701AFB040300000\r\n")
                                       << "baris 8: nomor dokumen terpotong (RES00701 AFB)";
    QTest::newRow("BC 1.1 number blank")
        << QByteArray(whole).replace(afb, "RES00701AFB040300              20240306\r\n") << "nomor BC 1.1 (RES00701 AFB) tidak ada";
    QTest::newRow("pos cut") << QByteArray(whole).replace("RES01001AAF01 00000000AAFCN 00003", "RES01001AAF01 000")
                             << "baris 11: baris terpotong di kolom 15-18 (RES01001)";
    QTest::newRow("weight cut") << QByteArray(whole).replace("KGM00000000000120025", "KGM000000000001200")
                                << "baris 15: baris terpotong di kolom 28-31 (RES01201)";
    QTest::newRow("code twice") << QByteArray(whole).replace("RES0040104030021\r\n", "RES0040104030021\r\nRES0040104030047\r\n")
                                << "baris 8: kode respon (RES00401) dua kali";
    QTest::newRow("BC 1.1 number twice")
        << QByteArray(whole).replace(afb, afb + "RES00701AFB040300000778        20240306\r\n")
        << "baris 9: nomor dokumen (RES00701 AFB) dua kali dengan isi berbeda";
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("utf-16") << utf16 << QString();
    QTest::newRow("cr only") << crOnly << QString();
    QTest::newRow("random") << random << QString();
}

void TestManifestResponse::cutOrUnreadable_refusedAndKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TestHome home;
    prepare(home);
    const QString path = home.file(QStringLiteral("RESMANIF.FLT"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    const ResManifReader::RunOutcome read = ResManifReader::ReadForRun(path);
    QVERIFY(read.consumed);  // kept in errlog/, so the caller may remove it
    QCOMPARE(read.notices.size(), 1);
    const QString told = read.notices.first().text;
    QVERIFY(told.startsWith(QStringLiteral("Respon manifes tidak dapat diproses.")));
    QVERIFY2(told.contains(error.isEmpty() ? QStringLiteral("tidak berisi respon yang dapat dibaca") : error),
             qPrintable(told));
    const QStringList kept = QDir(home.file(QStringLiteral("errlog"))).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(told.contains(kept.first()));
    if (error.isEmpty())
        QCOMPARE(readBytes(QDir(home.file(QStringLiteral("errlog"))).filePath(kept.first())), bytes);

    // Nothing of the response is applied.
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '|' || ifnull(nobc11, '') FROM tblInManHeader WHERE car = ?"),
                         {kCarA}).toString(),
             QStringLiteral("00|"));
    QCOMPARE(statusOf(home, kCarA, "Original", "IN"), QStringLiteral("04"));
    for (const char* table : {"tblResponMan", "tblResponManGrup", "tblResponManDetil", "tblDetilKom"})
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), 0);
}

void TestManifestResponse::splitResults_andGroupPerManifestAndGroup()
{
    TestHome home;
    prepare(home);
    const ResManifReader::Result r = ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_split23.FLT")), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdgrup || '/' || nopos || '/' || subpos || '/' || pecahan "
                                        "|| '/' || kdres || '/' || jndokumen || '/' || tgres, ',') FROM tblResponManDetil"))
                 .toString(),
             QStringLiteral("01I/0001//00010001/23/IN /2024-03-10,01I/0001//00010002/23/IN /2024-03-10"));
    // A 23 does not mark a message row; the header keeps its status.
    QCOMPARE(statusOf(home, kCarA, "PecahPos", "IN"), QStringLiteral("02"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmdok FROM tblDetilKom")).toString(), QStringLiteral("PecahPosIM 01I"));

    // Two groups closed in one response keep a totals row each.
    const QByteArray twoGroups = "RES00101" + kCarA.toLatin1() + "\r\nRES0040104030050\r\n"
                                 "RES01001AAF01 000000\r\nRES01201AAFKGM00000000000010000\r\nRES01201AAFMTQ00000000000010000\r\n"
                                 "RES01001AAF02 000000\r\nRES01201AAFMTQ00000000000020000\r\n";
    QFile f(home.file(QStringLiteral("two.FLT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(twoGroups);
    f.close();
    QVERIFY(ResManifReader::ReadFile(f.fileName(), kToday).ok);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdgrup || '=' || brutogrup || '/' || volgrup, ',') FROM "
                                        "(SELECT * FROM tblResponManGrup ORDER BY kdgrup)"))
                 .toString(),
             QStringLiteral("01I=1.0/1.0,02I=0.0/2.0"));
    // A 50 marks the pos-split message and the header, and dates its document today.
    QCOMPARE(statusOf(home, kCarA, "PecahPos", "IN"), QStringLiteral("50"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(),
             QStringLiteral("50"));
}

// Customs answers a message it has been sent. A second message of the same
// kind still in the translator's queue (a second pos split, an original
// queued again) is not answered by it: it keeps QUEUED, can still be
// cancelled, and follows the translator's words. With no message of the kind
// reported sent, every row of the kind takes the answer, as before.
void TestManifestResponse::answer_marksSentMessagesNotOneStillQueued_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sentStatus");
    QTest::addColumn<QString>("after");  // the sent row, then the queued one
    QTest::addColumn<QString>("direction");  // as the rows store it
    QTest::newRow("50, one split sent") << QByteArray("50") << "PecahPos" << "04" << "50,02" << "IN";
    QTest::newRow("50, one split answered before") << QByteArray("50") << "PecahPos" << "50" << "50,02" << "IN";
    QTest::newRow("21, original sent") << QByteArray("21") << "Original" << "03" << "21,02" << "IN";
    QTest::newRow("50, none sent") << QByteArray("50") << "PecahPos" << "02" << "50,50" << "IN";
    // Rows brought from another installation: kind and direction in small
    // letters between blanks.
    QTest::newRow("21, original sent, rows brought") << QByteArray("21") << " original " << "03" << "21,02" << " in ";
}

void TestManifestResponse::answer_marksSentMessagesNotOneStillQueued()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, kind);
    QFETCH(QString, sentStatus);
    QFETCH(QString, after);
    QFETCH(QString, direction);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblHeaderKom (tgkom, jamkom) VALUES ('2024-03-05', '14:00:00')"));
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf, kdgrup, nopos) "
                                       "VALUES (?, ?, ?, ?, ?, '', '0000')");
    home.exec(row, {kCarA, kind, direction, sentStatus, "SNRF000011"});
    home.exec(row, {kCarA, kind, direction, "02", "SNRF000012"});
    QFile f(home.file(QStringLiteral("RESMANIF.FLT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RES00101" + kCarA.toLatin1() + "\r\nRES0020113720240305140512\r\nRES00401040300" + code
            + "\r\nRES00701AFB040300000777        20240306\r\n");
    f.close();
    const ResManifReader::Result r = ResManifReader::ReadFile(f.fileName(), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(status, ',') FROM (SELECT status FROM tblStatusKom "
                                        "WHERE car = ? ORDER BY rowid)"),
                         {kCarA})
                 .toString(),
             after);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(),
             QString::fromLatin1(code));
}

// Totals are written when "MTQ" closes a group: a response with a count line
// and no "MTQ" is whole and is applied, writing no totals; the counts of a
// group never closed do not pass to the next group. A short RES00401 line is
// an empty code, not damage.
void TestManifestResponse::groupWithoutTotals_applied()
{
    const QByteArray head = "RES00101" + kCarA.toLatin1() + "\r\nRES0020113720240305140512\r\n";
    const QByteArray accept = head + "RES0040104030021\r\nRES00701AFB040300000777        20240306\r\n"
                              "RES01001AAF01 00120100AAFPOS00012\r\n";
    TestHome home;
    prepare(home);
    {
        QFile f(home.file(QStringLiteral("RESMANIF.FLT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(accept);
    }
    const ResManifReader::Result r = ResManifReader::ReadFile(home.file(QStringLiteral("RESMANIF.FLT")), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(r.applied, 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '|' || nobc11 FROM tblInManHeader WHERE car = ?"), {kCarA})
                 .toString(),
             QStringLiteral("21|000777"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblResponManGrup")).toInt(), 0);

    const auto parsed = [](const QByteArray& bytes) {
        return ResManifFile::parse(bytes, QStringLiteral("RESMANIF.FLT"), kToday);
    };
    // A "50" with a count and two split results.
    const ResManifFile::Parsed split = parsed(head + "RES0040104030050\r\nRES01001AAF01 00010000AAFPOS00002\r\n"
                                                     "RES01201AAO00010001\r\nRES01201AAO00010002\r\n");
    QVERIFY2(split.ok(), qPrintable(split.responses.value(0).error));
    QCOMPARE(split.responses.first().splits.size(), 2);
    QVERIFY(split.responses.first().groups.isEmpty());
    // Group 01 counted and never closed, group 02 closed: 02's totals only.
    const ResManifFile::Parsed two =
        parsed(accept + "RES01001AAF02 00000000AAFCN 00004\r\nRES01201AAFMTQ00000000000010000\r\n");
    QVERIFY(two.ok());
    QCOMPARE(two.responses.first().groups.size(), 1);
    const ManifestGroupTotals& g = two.responses.first().groups.first();
    QCOMPARE(g.kdgrup, QStringLiteral("02I"));
    QCOMPARE(g.posgrup, 0.0);
    QCOMPARE(g.contgrup, 4.0);
    // A code line that stops after the office: an empty code, read without
    // an error (one that ends inside the code was cut, and is refused).
    const ResManifFile::Parsed shortCode = parsed(head + "RES00401040300\r\n");
    QVERIFY(shortCode.ok());
    QCOMPARE(shortCode.responses.first().code(), QString());
    QCOMPARE(shortCode.responses.first().kdkpbc, QStringLiteral("040300"));
    // A file cut inside its last line is still refused.
    QVERIFY(!parsed(accept.chopped(2)).ok());
}

void TestManifestResponse::secondResponse_extendsTextOnly()
{
    TestHome home;
    prepare(home);
    QVERIFY(ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_accept21.FLT")), kToday).ok);
    QVERIFY(ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_split23.FLT")), kToday).ok);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblResponMan")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdres || '|' || nodok || '|' || keterangan FROM tblResponMan")).toString(),
             QStringLiteral("21|000777|MANIFEST DITERIMADAN DIDAFTAR"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 2);
}

// A registering answer (code 21), a split answer (23), and the registering
// one with a date no calendar has (month 13), which is refused.
struct ThreeAnswers
{
    QByteArray accept = readBytes(QFINDTESTDATA("data/RESMANIF_accept21.FLT"));
    QByteArray split = readBytes(QFINDTESTDATA("data/RESMANIF_split23.FLT"));
    QByteArray damaged = QByteArray(accept).replace("RES0020113720240305", "RES0020113720241305");
};

// A response the file repeats (the translator's extract given the same
// answer again and again) is applied once: its text is not added to the
// response row again, nor its line to the log; the reading tells how far it is.
void TestManifestResponse::repeatedResponse_appliedOnce()
{
    TestHome home;
    prepare(home);
    const ThreeAnswers answers;
    const QByteArray& accept = answers.accept;
    const QByteArray& split = answers.split;
    const QByteArray& damaged = answers.damaged;
    QVERIFY(accept.endsWith("\r\n") && split.endsWith("\r\n"));
    QFile f(home.file(QStringLiteral("RESMANIF.FLT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(accept + accept + damaged + accept + split + damaged + accept);
    f.close();
    QList<QPair<int, int>> told;
    const ResManifReader::Result r =
        ResManifReader::ReadFile(f.fileName(), kToday, [&told](int done, int total) { told << qMakePair(done, total); });
    QCOMPARE(r.responses, 7);
    QCOMPARE(r.applied, 2);
    QCOMPARE(r.repeated, 4);
    // The damaged answer is refused once, and kept once.
    QCOMPARE(r.errors.size(), 1);
    QCOMPARE(readBytes(r.keptAs), damaged);
    QCOMPARE(home.scalar(QStringLiteral("SELECT keterangan FROM tblResponMan")).toString(),
             QStringLiteral("MANIFEST DITERIMADAN DIDAFTAR"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 2);
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.first(), qMakePair(0, 7));
    QCOMPARE(told.last(), qMakePair(7, 7));
}

// Blank lines between responses belong to none of them: a copy of a response
// with a blank line after it (or before the next) is the same answer.
void TestManifestResponse::repeatedResponseBesideBlankLines_appliedOnce_data()
{
    QTest::addColumn<QByteArray>("between");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("blank line between") << QByteArray("\r\n") << QByteArray();
    QTest::newRow("line of blanks between") << QByteArray("   \r\n") << QByteArray();
    QTest::newRow("blank lines after the copy") << QByteArray() << QByteArray("\r\n\r\n");
}

void TestManifestResponse::repeatedResponseBesideBlankLines_appliedOnce()
{
    QFETCH(QByteArray, between);
    QFETCH(QByteArray, after);
    TestHome home;
    prepare(home);
    const QByteArray accept = ThreeAnswers().accept;
    QFile f(home.file(QStringLiteral("RESMANIF.FLT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(accept + between + accept + after);
    f.close();
    const ResManifReader::Result r = ResManifReader::ReadFile(f.fileName(), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(r.responses, 2);
    QCOMPARE(r.applied, 1);
    QCOMPARE(r.repeated, 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT keterangan FROM tblResponMan")).toString(),
             QStringLiteral("MANIFEST DITERIMADAN DIDAFTAR"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 1);
}

// The reading killed after it applied the file's answers, before the run
// removed the file: the next run's extract adds its new answers after them.
// The answers applied before are not applied again.
void TestManifestResponse::fileLeftByAKilledReadingThenExtractedTo_appliesOnlyTheNew()
{
    TestHome home;
    prepare(home);
    const ThreeAnswers answers;
    QFile f(home.file(QStringLiteral("RESMANIF.FLT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(answers.accept);
    f.close();
    QCOMPARE(ResManifReader::ReadFile(f.fileName(), kToday).applied, 1);
    QVERIFY(f.open(QIODevice::Append));
    f.write(answers.split);
    f.close();
    const ResManifReader::Result r = ResManifReader::ReadFile(f.fileName(), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(r.applied, 1);
    QVERIFY(r.consumed);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom WHERE status = '21'")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 2);
}

// Another copy of the program holds the database from the middle of the file
// on: the responses it meets then are no refusal. They stay in the file for
// the next run (a copy of one applied before left out), the damaged one
// alone goes to errlog/, the run is told they wait and keeps the file; the
// next reading applies them once.
void TestManifestResponse::heldDatabase_responsesWait()
{
    TestHome home;
    prepare(home);
    const ThreeAnswers answers;
    const QByteArray& accept = answers.accept;
    const QByteArray& split = answers.split;
    const QByteArray& damaged = answers.damaged;
    const QString path = home.file(QStringLiteral("RESMANIF.FLT"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(accept + accept + damaged + split + accept);
    }
    HeldByAnother other;
    other.takeAt("resmanif.applied");
    const ResManifReader::RunOutcome run = ResManifReader::ReadForRun(path);
    QVERIFY(other.held());
    QVERIFY(!run.consumed);
    QCOMPARE(readBytes(path), split);
    QCOMPARE(run.notices.size(), 1);
    const QString told = run.notices.first().text;
    QVERIFY2(told.contains(QStringLiteral("belum dapat diproses")) && told.contains(QStringLiteral("terkunci"))
                 && told.contains(QStringLiteral("komunikasi berikutnya")),
             qPrintable(told));
    const QStringList kept = QDir(home.file(QStringLiteral("errlog"))).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readBytes(QDir(home.file(QStringLiteral("errlog"))).filePath(kept.first())), damaged);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 1);

    other.release();
    const ResManifReader::Result again = ResManifReader::ReadFile(path, kToday);
    QVERIFY2(again.ok, qPrintable(again.error()));
    QCOMPARE(again.applied, 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT keterangan FROM tblResponMan")).toString(),
             QStringLiteral("MANIFEST DITERIMADAN DIDAFTAR"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 2);
}

void TestManifestResponse::code33_withoutOutwardHeader()
{
    TestHome home;
    prepare(home);
    home.exec(QStringLiteral("UPDATE tblStatusKom SET status = '31' WHERE car = ?"), {kCarC});
    const QByteArray bytes = "RES00101" + kCarC.toLatin1() + "\r\nRES0020113720240311120000\r\nRES0040104030033\r\n"
                             "RES00701AHZ040300000042        20240311\r\n"
                             "RES00101" + QByteArray("04030012345620240312000099") + "\r\nRES0040104030033\r\n"
                             "RES00701AHZ040300000043        20240312\r\n";
    QFile f(home.file(QStringLiteral("RESMANIF.FLT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const ResManifReader::Result r = ResManifReader::ReadFile(f.fileName(), kToday);
    QVERIFY2(r.ok, qPrintable(r.error()));
    QCOMPARE(r.applied, 2);
    // The second manifest has no outward header: no number is kept for it,
    // but its response row and its log line are written.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblOutManHeader WHERE nobkbantu IS NOT NULL")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nodok FROM tblResponMan WHERE car = '04030012345620240312000099'"))
                 .toString(),
             QStringLiteral("000043"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt(), 2);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobkbantu || '|' || tgbkbantu || '|' || status FROM tblOutManHeader "
                                        "WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("000042|2024-03-11|02"));
    // The outward message keeps its BC 1.1 status, as the header does.
    QCOMPARE(statusOf(home, kCarC, "Original", "OUT"), QStringLiteral("31"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nodok || '|' || tgdok FROM tblResponMan WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("000042|11/03/2024"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nmdok, ',') FROM tblDetilKom")).toString(),
             QStringLiteral("OriginalOM ,OriginalOM "));

    // A 33 cut before its AHZ line would empty the stored number: refused.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("RES00101" + kCarC.toLatin1() + "\r\nRES0020113720240313120000\r\nRES0040104030033\r\n");
    f.close();
    const ResManifReader::Result cut = ResManifReader::ReadFile(f.fileName(), kToday);
    QVERIFY2(cut.error().contains(QStringLiteral("RES00701 AHZ")), qPrintable(cut.error()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobkbantu || '|' || tgbkbantu FROM tblOutManHeader WHERE car = ?"), {kCarC})
                 .toString(),
             QStringLiteral("000042|2024-03-11"));
}

void TestManifestResponse::statusWords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("header");
    using O = ManifestResponseStatus::Outcome;
    QTest::newRow("02 SENT") << "02" << "SENT" << int(O::Updated) << "03" << "03";
    QTest::newRow("blanks around") << "02" << "  DELIVERED " << int(O::Updated) << "03" << "03";
    QTest::newRow("03 DELIVERED") << "03" << "DELIVERED" << int(O::Unchanged) << "03" << "00";
    QTest::newRow("21 ERRORS") << "21" << "ERRORS" << int(O::Final) << "21" << "00";
    QTest::newRow("04 QUEUED") << "04" << "QUEUED" << int(O::Updated) << "02" << "02";
    QTest::newRow("TRANSLATED") << "02" << "TRANSLATED" << int(O::Updated) << "06" << "06";
    QTest::newRow("06 COMPLETED") << "06" << "COMPLETED" << int(O::Final) << "06" << "00";
    QTest::newRow("unknown word") << "02" << "BOUNCED" << int(O::UnknownWord) << "02" << "00";
    QTest::newRow("lower case") << "02" << "sent" << int(O::UnknownWord) << "02" << "00";
    QTest::newRow("text status") << "XX" << "SENT" << int(O::Updated) << "03" << "03";
}

void TestManifestResponse::statusWords()
{
    QFETCH(QString, stored);
    QFETCH(QString, word);
    QFETCH(int, outcome);
    QFETCH(QString, status);
    QFETCH(QString, header);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf, tgproses, jamproses) "
                             "VALUES (?, 'Original', 'IN', ?, 'R1', 'old', 'old')"),
              {kCarA, stored});
    QCOMPARE(int(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("R1"), word, QStringLiteral("20240305"),
                                                              QStringLiteral("1405"))),
             outcome);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblStatusKom")).toString(), status);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(), header);
    const bool updated = outcome == int(ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgproses || jamproses FROM tblStatusKom")).toString(),
             updated ? QStringLiteral("202403051405") : QStringLiteral("oldold"));
}

void TestManifestResponse::statusWords_firstRowOnlyAndDirection()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    // The inward header with the outward manifest's car must not move.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '02')"), {kCarC});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES "
                             "(?, 'Original', 'OUT', '02', 'R9'), (?, 'Perubahan', 'OUT', '02', 'R9')"),
              {kCarC, kCarC});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("R9"), QStringLiteral("COMPLETED"), {}, {}),
             ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(status, ',') FROM tblStatusKom")).toString(),
             QStringLiteral("04,02"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblOutManHeader WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("04"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("02"));
    // An inward row whose direction came with a blank or in small letters
    // still moves the inward header, not the outward one of the same car.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES "
                             "(?, 'Original', 'in ', '02', 'R8')"),
              {kCarC});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("R8"), QStringLiteral("SENT"), {}, {}),
             ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblOutManHeader WHERE car = ?"), {kCarC}).toString(),
             QStringLiteral("04"));
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("NONE"), QStringLiteral("SENT"), {}, {}),
             ManifestResponseStatus::Outcome::NoRow);
    // A log line without a reference must not reach a row that was never queued.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES "
                             "(?, 'Original', 'IN', '01', '')"),
              {kCarA});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral(" "), QStringLiteral("SENT"), {}, {}),
             ManifestResponseStatus::Outcome::NoRow);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblStatusKom WHERE car = ?"), {kCarA}).toString(),
             QStringLiteral("01"));
}

// Two manifest messages queued under one reference, the first by another
// copy of the program on this database (its translator folder recorded
// with the reference), whose translator numbers its own messages: this
// translator's line moves this translator's row and its manifest only.
void TestManifestResponse::statusWords_anotherTranslatorsRowPassedOver()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES "
                             "(?, 'Original', 'IN', '02', 'R7'), (?, 'Original', 'OUT', '02', 'R7')"),
              {kCarA, kCarC});
    home.exec(QStringLiteral("INSERT INTO tblAntrianTranslator (jenis, dokumen, snrf, folder) VALUES ('MANIFES', ?, 'R7', ?)"),
              {QStringLiteral("IN|") + kCarA + QStringLiteral("|R7"), home.file(QStringLiteral("LAIN/TRENVIK"))});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("R7"), QStringLiteral("SENT"), {}, {}),
             ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(jndokumen || '=' || status, ',') FROM "
                                        "(SELECT * FROM tblStatusKom ORDER BY rowid)")).toString(),
             QStringLiteral("IN=02,OUT=03"));
}

// A row sent long ago keeps the reference (restored from another
// installation, whose translator numbers its own messages) and is stored
// first: the line moves the queued row and its manifest, the older stays.
void TestManifestResponse::statusWords_queuedRowBeforeAnOlderOne_data()
{
    QTest::addColumn<QString>("older");
    QTest::newRow("older answered") << "05";
    QTest::newRow("older sent") << "03";
}

void TestManifestResponse::statusWords_queuedRowBeforeAnOlderOne()
{
    QFETCH(QString, older);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES "
                             "(?, 'Original', 'IN', ?, 'R7'), (?, 'Original', 'IN', '02', 'R7')"),
              {kCarA, older, ManifestFixture::kCarB});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(QStringLiteral("R7"), QStringLiteral("SENT"), {}, {}),
             ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(status, ',') FROM (SELECT status FROM tblStatusKom ORDER BY rowid)"))
                 .toString(),
             older + QStringLiteral(",03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(status, ',') FROM (SELECT status FROM tblInManHeader "
                                        "WHERE car IN (?, ?) ORDER BY car)"),
                         {kCarA, ManifestFixture::kCarB})
                 .toString(),
             QStringLiteral("00,03"));
}

// A rejection reaches the header alone (its message row stays as sent): a
// later word of that message moves the row, and the header keeps the answer.
void TestManifestResponse::rejectionOnTheHeaderOutlivesLaterWords_data()
{
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("header");  // table of the manifest
    QTest::addColumn<QString>("answer");  // a fixture file, else the code the header takes
    QTest::addColumn<QString>("snrf");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("row");     // the message row afterwards
    QTest::addColumn<QString>("kept");    // the header afterwards
    QTest::newRow("48 read, then COMPLETED") << kCarC << "tblOutManHeader" << "RESMANIF_reject48.FLT" << "SNRF000004"
                                             << "COMPLETED" << "04" << "48";
    QTest::newRow("47, then QUEUED") << kCarA << "tblInManHeader" << "47" << "SNRF000001" << "QUEUED" << "02" << "47";
    QTest::newRow("05, then ERRORS") << kCarA << "tblInManHeader" << "05" << "SNRF000001" << "ERRORS" << "99" << "05";
    QTest::newRow("sent header moves") << kCarA << "tblInManHeader" << "03" << "SNRF000001" << "QUEUED" << "02" << "02";
}

void TestManifestResponse::rejectionOnTheHeaderOutlivesLaterWords()
{
    QFETCH(QString, car);
    QFETCH(QString, header);
    QFETCH(QString, answer);
    QFETCH(QString, snrf);
    QFETCH(QString, word);
    QFETCH(QString, row);
    QFETCH(QString, kept);
    TestHome home;
    prepare(home);
    if (answer.endsWith(QLatin1String(".FLT")))
        QVERIFY(ResManifReader::ReadFile(place(home, answer), kToday).ok);
    else
        home.exec(QStringLiteral("UPDATE %1 SET status = ? WHERE car = ?").arg(header), {answer, car});
    QCOMPARE(ManifestResponseStatus::UpdateManifestStatus(snrf, word, QStringLiteral("20240321"), QStringLiteral("0800")),
             ManifestResponseStatus::Outcome::Updated);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblStatusKom WHERE snrf = ?"), {snrf}).toString(), row);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(header), {car}).toString(), kept);
}

namespace {
// Reference rows and the responses the print tests print.
void preparePrint(TestHome& home)
{
    prepare(home);
    home.addSettingsRow();
    // The office, its region, the flag and the port come from the delivered reference rows.
    home.exec(QStringLiteral("UPDATE tblOutManHeader SET kdkpbc = '040300', novoy = 'V09', voyflag = 'ID', "
                             "pelmuat = 'SGSIN', namapguna = 'PT AGEN SATU' WHERE car = ?"),
              {kCarC});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES "
                             "(?, '01I', '0001', 'ABCU1234565'), (?, '01I', '0002', 'ABCU1234565'), "
                             "(?, '01I', '0002', 'ABCU7654321')"),
              {kCarA, kCarA, kCarA});
    QVERIFY(ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_accept21.FLT")), kToday).ok);
    home.exec(QStringLiteral("UPDATE tblResponMan SET keterangan = 'MANIFEST DITERIMA#DAN DIDAFTAR#' WHERE car = ?"),
              {kCarA});
    QVERIFY(ResManifReader::ReadFile(place(home, QStringLiteral("RESMANIF_reject48.FLT")), kToday).ok);
}
}  // namespace

void TestManifestResponse::print_golden_data()
{
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("wkres");
    QTest::addColumn<QDate>("tgres");
    QTest::addColumn<QString>("golden");
    QTest::newRow("48 rejection") << kCarC << "48" << "0930" << QDate(2024, 3, 7) << "print_48.txt";
    QTest::newRow("21 BC 1.1") << kCarA << "21" << "1405" << QDate(2024, 3, 5) << "print_21.txt";
}

void TestManifestResponse::print_golden()
{
    QFETCH(QString, car);
    QFETCH(QString, code);
    QFETCH(QString, wkres);
    QFETCH(QDate, tgres);
    QFETCH(QString, golden);
    TestHome home;
    preparePrint(home);
    Notices told;
    const std::optional<Report> report =
        ManifestResponsePrint::Prepare({car, code, wkres, tgres}, told, QDateTime(QDate(2024, 3, 21), QTime(9, 8, 7)));
    QVERIFY(report.has_value());
    QVERIFY(told.isEmpty());
    QCOMPARE(report->layout().maximized, true);
    const QString text = report->toText();
    const QString expected = QString::fromLatin1(readBytes(QFINDTESTDATA(QStringLiteral("data/") + golden)));
    if (text != expected) {
        QFile out(home.file(golden));
        if (out.open(QIODevice::WriteOnly))
            out.write(text.toLatin1());
        qWarning().noquote() << text;
    }
    QCOMPARE(text, expected);
    // Printed in December: the stamp names the month in the program's language.
    const std::optional<Report> december =
        ManifestResponsePrint::Prepare({car, code, wkres, tgres}, told, QDateTime(QDate(2026, 12, 14), QTime(9, 8, 7)));
    QVERIFY(december.has_value());
    QVERIFY2(december->toText().contains(QStringLiteral(" // 14Des26 // 09:08:07")), qPrintable(december->toText()));
}

// Dates an older installation stored as yyyymmdd print as the days they
// name: the manifest's BC 1.0 and BC 1.1 dates, and the response found by
// its date.
void TestManifestResponse::print_olderStoredDates()
{
    TestHome home;
    preparePrint(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET tgbc10 = '20110320', tgbc11 = '20240305' WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblResponMan SET tgres = '20240305' WHERE car = ?"), {kCarA});
    Notices told;
    const std::optional<ManifestResponsePrint::Request> chosen = ManifestResponsePrint::FromManifest(kCarA);
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->tgres, QDate(2024, 3, 5));
    const std::optional<Report> report = ManifestResponsePrint::Prepare(*chosen, told, QDateTime(QDate(2024, 3, 21), QTime(9, 8, 7)));
    QVERIFY(report.has_value());
    const QString text = report->toText();
    QVERIFY2(text.contains(QStringLiteral("20-03-2011")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("05-03-2024")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MANIFEST DITERIMA")), qPrintable(text));
}

void TestManifestResponse::print_missingHeaderAndCodesWithoutLayout()
{
    TestHome home;
    preparePrint(home);
    {
        Notices told;
        const QString noHeader = QStringLiteral("04030012345620240301009999");
        QVERIFY(!ManifestResponsePrint::Prepare({noHeader, QStringLiteral("21"), QStringLiteral("1405"), kToday}, told));
        QStringList texts;
        for (const Notice& n : told) {
            texts << n.text;
            QCOMPARE(n.box, Notice::Box::MsgBox);
            QCOMPARE(n.flags, MsgBoxFlag::OKOnly);
        }
        QCOMPARE(texts, QStringList({QStringLiteral("Data Manifes untuk Respon ini tidak adatblInmanHeader"),
                                     QStringLiteral("Data RKSP/JKSP tidak ditemukan"),
                                     QStringLiteral("Data tidak lengkap. Respon tidak bisa dicetak")}));
        QCOMPARE(told.first().title, QStringLiteral("Sodravemi"));
        QCOMPARE(told.last().title, MsgTitle());
    }
    {
        // A code without a layout prints nothing and says nothing while the header is there.
        Notices told;
        const std::optional<Report> r =
            ManifestResponsePrint::Prepare({kCarA, QStringLiteral("50"), QStringLiteral("1405"), kToday}, told);
        QVERIFY(!r.has_value() || r->layout().name.isEmpty());
        QVERIFY(told.isEmpty());
    }
    // The entry window's print takes the manifest's last response row.
    const auto request = ManifestResponsePrint::FromManifest(kCarC);
    QVERIFY(request.has_value());
    QCOMPARE(request->kdres, QStringLiteral("48"));
    QCOMPARE(request->tgres, QDate(2024, 3, 7));
    QVERIFY(!ManifestResponsePrint::FromManifest(QStringLiteral("04030012345620240301009999")).has_value());
}

// At a gateway client the responses are the gateway's: the split results
// of an approved split are read from the same database as the response.
void TestManifestResponse::print_splitResultsAtGatewayClient()
{
    TestHome home;
    preparePrint(home);
    const QString folder = home.file(QStringLiteral("gateway"));
    QVERIFY(QDir().mkpath(folder));
    const QString gatewayDb = QDir(folder).filePath(QStringLiteral("zov.mdb"));
    Database::createFromSchema(gatewayDb, Database::passwordFor(gatewayDb));
    {
        QSqlDatabase g = Database::openFile(gatewayDb, QStringLiteral("gwfill"));
        QSqlQuery q(g);
        q.prepare(QStringLiteral("INSERT INTO tblResponMan (car, kdgrup, kdres, kdkpbc, tgres, wkres, nopos, subpos, "
                                 "keterangan) VALUES (?, '01I', '23', '040300', '2024-03-08', '1010', '0002', '0000', 'OK')"));
        q.addBindValue(kCarA);
        QVERIFY(q.exec());
        for (const char* part : {"0002A", "0002B"}) {
            q.prepare(QStringLiteral("INSERT INTO tblResponManDetil (car, kdgrup, kdres, nopos, subpos, pecahan) "
                                     "VALUES (?, '01I', '23', '0002', '0000', ?)"));
            q.addBindValue(kCarA);
            q.addBindValue(QString::fromLatin1(part));
            QVERIFY(q.exec());
        }
        g.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gwfill"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {QDir(folder).filePath(QStringLiteral("kavrindolo"))});
    {
        Notices told;
        const std::optional<Report> report = ManifestResponsePrint::Prepare(
            {kCarA, QStringLiteral("23"), QStringLiteral("1010"), QDate(2024, 3, 8)}, told,
            QDateTime(QDate(2024, 3, 21), QTime(9, 8, 7)));
        QVERIFY(report.has_value());
        QVERIFY2(report->toText().contains(QStringLiteral("0002A, 0002B,")), qPrintable(report->toText()));
    }
    if (QSqlDatabase::contains(QStringLiteral("cnGatewayRespon"))) {
        QSqlDatabase::database(QStringLiteral("cnGatewayRespon"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("cnGatewayRespon"));
    }
}

// The split results are those of the response's pos and sub-pos, whatever
// blanks another reader or installation stored around them, a Null sub-pos
// as an empty one.
void TestManifestResponse::print_splitResultsOfAPosStoredWithOtherBlanks_data()
{
    QTest::addColumn<QVariant>("responsePos");
    QTest::addColumn<QVariant>("responseSubpos");
    QTest::addColumn<QVariant>("resultPos");
    QTest::addColumn<QVariant>("resultSubpos");
    const QVariant none = QVariant(QMetaType::fromType<QString>());
    QTest::newRow("as stored") << QVariant("0002") << QVariant("") << QVariant("0002") << QVariant("");
    QTest::newRow("blank after the response's pos") << QVariant("0002 ") << QVariant("") << QVariant("0002")
                                                    << QVariant("");
    QTest::newRow("blank before the results' pos") << QVariant("0002") << QVariant("") << QVariant(" 0002")
                                                   << QVariant("");
    QTest::newRow("Null sub-pos") << QVariant("0002") << none << QVariant("0002") << QVariant("");
    QTest::newRow("blank sub-pos") << QVariant("0002") << QVariant("  ") << QVariant("0002") << none;
}

void TestManifestResponse::print_splitResultsOfAPosStoredWithOtherBlanks()
{
    QFETCH(QVariant, responsePos);
    QFETCH(QVariant, responseSubpos);
    QFETCH(QVariant, resultPos);
    QFETCH(QVariant, resultSubpos);
    TestHome home;
    preparePrint(home);
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdgrup, kdres, kdkpbc, tgres, wkres, nopos, subpos, "
                             "keterangan) VALUES (?, '01I', '23', '040300', '2024-03-08', '1010', ?, ?, 'OK')"),
              {kCarA, responsePos, responseSubpos});
    for (const char* part : {"0002A", "0002B"})
        home.exec(QStringLiteral("INSERT INTO tblResponManDetil (car, kdgrup, kdres, nopos, subpos, pecahan) "
                                 "VALUES (?, '01I', '23', ?, ?, ?)"),
                  {kCarA, resultPos, resultSubpos, QString::fromLatin1(part)});
    Notices told;
    const std::optional<Report> report = ManifestResponsePrint::Prepare(
        {kCarA, QStringLiteral("23"), QStringLiteral("1010"), QDate(2024, 3, 8)}, told,
        QDateTime(QDate(2024, 3, 21), QTime(9, 8, 7)));
    QVERIFY(report.has_value());
    QVERIFY2(report->toText().contains(QStringLiteral("0002A, 0002B,")), qPrintable(report->toText()));
}

void TestManifestResponse::print_pieces()
{
    QCOMPARE(ManifestResponsePrint::SplitCar(kCarA), QStringLiteral("040300-123456-20240301-000001"));
    QCOMPARE(ManifestResponsePrint::ResponseText(QStringLiteral("A##B#")), QStringLiteral("==A==B"));
    QCOMPARE(ManifestResponsePrint::SplitResultList({"1", "2", "3", "4", "5", "6", "7"}),
             QStringLiteral("1, 2, 3, 4, 5\n6, 7, "));
    QCOMPARE(ManifestResponsePrint::SplitResultList({}), QString());
    QCOMPARE(ManifestResponsePrint::LayoutName(QStringLiteral("48")), QStringLiteral("RptResMan33"));
    QCOMPARE(ManifestResponsePrint::Title(QStringLiteral("48")), QStringLiteral("PENOLAKAN DOKUMEN MANIFEST OUTWARD"));
    QVERIFY(ManifestResponsePrint::IsOutward(QStringLiteral("48")));
    QVERIFY(!ManifestResponsePrint::IsOutward(QStringLiteral("47")));
    // A line of the response browser: code, CAR and time by their places.
    const QString line = QStringLiteral("PENOLAKAN MANIFEST OUTWARD    040300 07/03/2024,09:30 TEXT")
        + QString(51, u' ') + QStringLiteral("48 ") + kCarC + QStringLiteral("040300");
    const ManifestResponsePrint::Request r = ManifestResponsePrint::FromListedLine(line);
    QCOMPARE(r.kdres, QStringLiteral("48"));
    QCOMPARE(r.car, kCarC);
    QCOMPARE(r.wkres, QStringLiteral("0930"));
    QCOMPARE(r.tgres, QDate(2024, 3, 3));  // the CAR's own date
}

QTEST_GUILESS_MAIN(TestManifestResponse)
#include "test_manifest_response.moc"
