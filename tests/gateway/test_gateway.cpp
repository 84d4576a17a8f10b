// The gateway outbox: the markers that keep client and gateway apart, the
// gateway manifest file, the client sends and the status files.
#include "heldbyanother.h"
#include "arrival/rksp/agendarenumber.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "gateway/clientfields.h"
#include "gateway/dropbox.h"
#include "gateway/gatewaymanifestfile.h"
#include "gateway/gatewayrun.h"
#include "gateway/gatewaysend.h"
#include "gateway/statusfile.h"
#include "manifest/detail/manifestcontainers.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/lists/consolidation.h"
#include "manifest/lists/manifesttext.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/message/manifestmessagefile.h"
#include "manifest/print/manifestprintrows.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestcheck.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestmode.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "failingfiles.h"
#include "othercopyprocess.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {
const QString kCar = QStringLiteral("04030012345620240301012345");
const QString kRkspCar = QStringLiteral("04030012345620240115100231");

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

void compareGolden(const QByteArray& actual, const QString& golden)
{
    const QByteArray expected = readBytes(QFINDTESTDATA(QStringLiteral("data/") + golden));
    if (actual != expected)
        writeBytes(QDir::current().filePath(golden + QStringLiteral(".actual")), actual);
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(actual, expected);
}

QStringList splitCrLf(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An inward manifest with one pos and one sub-pos row: a Null shipper,
// marks of 450 characters, a consignee address of two lines, a weight with a
// fraction, an HS code whose description is Null and a container.
void addManifest(TestHome& home, const QString& car = kCar)
{
    home.exec(QStringLiteral(
                  "INSERT INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat,"
                  " pelbkr, tgtiba, jamtiba, nobc10, tgbc10, pelnext, pelakhir, idpguna, namapguna, npwppguna,"
                  " almtpguna, kodeagen) VALUES (?, '01', '040300', '1', 'KM SINAR BAHARI', NULL, 'ID', 'V123',"
                  " 'SGSIN', 'IDTPP', '2024-03-05', '07:05', '000042', '01-03-2024', 'IDJKT', 'MYPKG', '0',"
                  " 'PT PELAYARAN', '012345678901000', 'JL PELABUHAN 1', 'AG1')"),
              {car});
    const QString marks = QString(200, u'A') + QString(200, u'B') + QString(50, u'C');
    for (const QString& subpos : {QStringLiteral("00"), QStringLiteral("01")})
        home.exec(QStringLiteral(
                      "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, dpelbkr,"
                      " kpbcbkr, mothervessel, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, nmshipper,"
                      " alshipper, nmconsg, alconsg, nmnotify, alnotify, merkkemas) VALUES (?, '010', '0001', ?, '00',"
                      " 'SGSIN', '', 'IDTPP', '04030', 'MV MOTHER', 'BL-001', ?, 1250.5, 12, 1, 100, 'CT', NULL,"
                      " 'SINGAPORE', 'PT PENERIMA', 'BARIS A\r\nBARIS B', '', 'SAME', ?)"),
                  {car, subpos, subpos == QLatin1String("00") ? QVariant(QStringLiteral("2024-02-28")) : QVariant(),
                   marks});
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '010', '0001',"
                             " ' 8471 ', NULL)"),
              {car});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont, ukcont, tipecont) VALUES"
                             " (?, '010', '0001', 'ABCU1234567', '20', 'F')"),
              {car});
}
// A READY RKSP with one arrival row; its car.
QString addRksp(TestHome& home)
{
    const QString car = kRkspCar;
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC', 'KPBCEDI')"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, kddok, tgdok, jamdok, moda, status,"
                             " nmkapal, regkapal, grtkapal, haluan, kdagen, flagvoy, pelasal, pelmuat, pelbkr, kade,"
                             " description) VALUES (?, '100231', '2024-01-15', '040300', '781', '2024-01-15', '09:30:15',"
                             " '1', '01', 'KM SINAR JAYA', '1234', 1500.5, 5.25, 'AG1', 'ID', 'SGSIN', 'MYPKG', 'IDTPP',"
                             " 'K001', ?)"),
              {car, QStringLiteral("BARIS SATU\nBARIS DUA")});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba) VALUES"
                             " (?, '000123', '2024-01-15', 'V001', 'V002B', '2024-01-20', '14:15')"),
              {car});
    return car;
}

// A client whose gateway program lies in gw/ of the test folder: counters
// 012345 (manifests, digit 0) and 100231 (RKSPs, digit 1).
QString makeClient(TestHome& home)
{
    home.addSettingsRow();
    home.exec(QStringLiteral("UPDATE tblSetting SET nomanif = '012345', noagenda = '100231'"));
    const QString outbox = home.path() + QStringLiteral("/gw/outbox/");
    QDir().mkpath(outbox);
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {home.path() + QStringLiteral("/gw/kavrindolo")});
    return outbox;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
}  // namespace

class TestGateway : public QObject
{
    Q_OBJECT

private slots:
    void handOverFlag();
    void busyMarker();
    void logEntry();
    void manifestFileGolden();
    void manifestFileRoundTrip();
    void hsCodesOfAPosStoredWithBlanks();
    void hsCodesOfAPosNumberedWithBlanks_data();
    void hsCodesOfAPosNumberedWithBlanks();
    void posNumbersLaidOutWithoutTheirBlanks_data();
    void posNumbersLaidOutWithoutTheirBlanks();
    void groupCodesLaidOutWithoutTheirBlanks_data();
    void groupCodesLaidOutWithoutTheirBlanks();
    void containersOfAPosStoredWithOtherBlanks_data();
    void containersOfAPosStoredWithOtherBlanks();
    void manifestFileRefused_data();
    void manifestFileTextLeftOutOrGivenAgainRefused_data();
    void manifestFileTextLeftOutOrGivenAgainRefused();
    void manifestFileRefused();
    void longValuesCut();
    void storedDateForms_data();
    void storedDateForms();
    void sendRefused();
    void sendAnsweredForTheDocumentShown_data();
    void sendAnsweredForTheDocumentShown();
    void outboxesMadeWhenNeeded();
    void sendManifest();
    void sendWhileAnotherCopyChangesIt_data();
    void sendWhileAnotherCopyChangesIt();
    void sendManifestKeepsAnotherClientsFile();
    void sendRksp();
    void statusFiles();
    void newestMessageReadLast_data();
    void newestMessageReadLast();
    void statusesOfTheOtherDirectionKept_data();
    void statusesOfTheOtherDirectionKept();
    void inwardHeaderTakesNoOutwardStatus();
    void responseOfAPosStoredWithOtherBlanksKeptOnce_data();
    void responseOfAPosStoredWithOtherBlanksKeptOnce();
    void noGatewayRunWhileStatusesAreRead();
    void keptWithBlanksAround();
    void cutStatusLineRefused_data();
    void cutStatusLineRefused();
    void rkspNumbersGoToTheirArrivalRows();
    void statusLinesReachCarsStoredWithBlanks_data();
    void statusLinesReachCarsStoredWithBlanks();
    void failedRunKeepsStatusFilesAndLogsWhy();
    void statusLineThatCannotBeWritten();
    void fullDiskKeepsEveryFileAsItWas();
    void fieldReaders();
};

void TestGateway::handOverFlag()
{
    TestHome home(false);
    const QString outbox = home.path() + QStringLiteral("/outbox/");
    QDir().mkpath(outbox);
    {
        HandOverFlag flag(outbox, 1);
        QVERIFY(flag.acquire());
        QCOMPARE(readBytes(outbox + QStringLiteral("1.cln.flg")), QByteArray("put file\r\n"));
        QVERIFY(DropBox::HasHandOverFlag(outbox));
    }
    QVERIFY(!DropBox::HasHandOverFlag(outbox));

    // The gateway raised its marker between the client's busy test and its
    // flag: the client withdraws and leaves nothing.
    DropBox::WriteServFile(outbox, true);
    {
        HandOverFlag flag(outbox, 1);
        QVERIFY(!flag.acquire());
        QVERIFY(!DropBox::HasHandOverFlag(outbox));
    }
    DropBox::WriteServFile(outbox, false);
    DropBox::WriteServFile(outbox, false);  // a missing marker is no error
    QVERIFY(!DropBox::IsBusy(outbox));

    // An error while the flag is up does not leave it behind.
    try {
        HandOverFlag flag(outbox, 2);
        QVERIFY(flag.acquire());
        throw KavError(75, QStringLiteral("write failed"));
    } catch (const KavError&) {
    }
    QVERIFY(!DropBox::HasHandOverFlag(outbox));
}

void TestGateway::busyMarker()
{
    TestHome home(false);
    const QString outbox = home.path() + QStringLiteral("/outbox/");
    QDir().mkpath(outbox);
    {
        BusyMarker busy(outbox);
        QVERIFY(busy.acquire());
        QCOMPARE(readBytes(outbox + QStringLiteral("serv.txt")), QByteArray("put file\r\n"));
        // A client that tests now withdraws.
        HandOverFlag flag(outbox, 0);
        QVERIFY(!flag.acquire());
    }
    QVERIFY(!DropBox::IsBusy(outbox));

    QVERIFY(writeBytes(outbox + QStringLiteral("3.cln.flg"), "put file\r\n"));
    {
        BusyMarker busy(outbox);
        QVERIFY(!busy.acquire());
        QVERIFY(!DropBox::IsBusy(outbox));
    }
    QVERIFY(QFile::exists(outbox + QStringLiteral("3.cln.flg")));
}

void TestGateway::logEntry()
{
    TestHome home(false);
    const QString log = home.file(QStringLiteral("gateway.log"));
    const QDateTime at(QDate(2024, 3, 5), QTime(7, 5, 9));
    DropBox::AppendLog(log, QStringLiteral("Dilakukan Pengiriman RKSP ke GATEWAY "), kCar, at);
    DropBox::AppendLog(log, QStringLiteral("Dilakukan Pengiriman Manifest ke GATEWAY "), kCar, at);
    const QByteArray entry = "\nDilakukan Pengiriman RKSP ke GATEWAY \r\n Tanggal  : 05-Mar-2024 , 07:05:09\r\n"
                             " CAR      : 04030012345620240301012345\r\n \r\n";
    const QByteArray bytes = readBytes(log);
    QVERIFY(bytes.startsWith(entry));
    QVERIFY(bytes.mid(entry.size()).startsWith("\nDilakukan Pengiriman Manifest ke GATEWAY \r\n"));
}

void TestGateway::manifestFileGolden()
{
    TestHome home;
    addManifest(home);
    const QString path = home.file(QStringLiteral("outbox/") + GatewayManifestFile::FileName(kCar, 0, true));
    QCOMPARE(QFileInfo(path).fileName(), kCar + QStringLiteral(".0.I.mcln"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(writeBytes(path, "an older file of the same name"));
    GatewayManifestFile::WriteGatewayFile(path, kCar, true);
    const QByteArray bytes = readBytes(path);
    compareGolden(bytes, QStringLiteral("inward.mcln"));

    const QStringList lines = splitCrLf(bytes);
    QCOMPARE(lines.at(0).size(), 239);
    QCOMPARE(lines.at(0).mid(94, 14), QStringLiteral("202403050705  "));
    QCOMPARE(lines.at(0).mid(49, 10), QString(10, u' '));  // Null regkapal
    QCOMPARE(lines.at(1).size(), 170);
    QCOMPARE(lines.at(1).mid(119, 18), QStringLiteral("1250.5") + QString(12, u' '));
    QCOMPARE(lines.at(1).mid(109, 8), QStringLiteral("20240228"));
    QCOMPARE(lines.at(2), QStringLiteral("DTL02SNM   "));                  // Null: one blank
    QCOMPARE(lines.at(4), QStringLiteral("DTL02CNM  PT PENERIMA"));
    QCOMPARE(lines.at(5), QStringLiteral("DTL02CNA  BARIS A  BARIS B"));   // CR LF: two blanks
    QCOMPARE(lines.at(6), QStringLiteral("DTL02NNM  "));                   // empty: no text
    const QStringList marks = lines.filter(QStringLiteral("DTL02SMR"));
    QCOMPARE(marks.size(), 6);  // two detail rows of three lines
    QCOMPARE(marks.at(0).size() - 10, 200);
    QCOMPARE(marks.at(1).size() - 10, 200);
    QCOMPARE(marks.at(2).size() - 10, 50);
    // Every detail row of the pos carries the pos's HS and container lines.
    QCOMPARE(lines.filter(QStringLiteral("DTL02HSC  8471")).size(), 2);
    QCOMPARE(lines.filter(QStringLiteral("DTL02DES  ")).size(), 2);  // Null description: empty text
    QCOMPARE(lines.filter(QStringLiteral("CNT01")).first(), QStringLiteral("CNT010001ABCU1234567              20F"));

    // A recap row carries its series in columns 17-18 and its B/L count in
    // 80-89; a split pos the number of its parts in 80-89.
    const QString recapCar = QStringLiteral("04030012345620240301012346");
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdkpbc, nmangk, tgtiba) VALUES (?, '01', '040300',"
                             " 'KM REKAP', '2024-03-05')"),
              {recapCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, serirekap, gjmbl, kpbcmuat, dpelmuat, bruto, volume,"
                             " jmlcont, jmlkemas, jnkemas) VALUES (?, '03I', '01', 3, '04030', 'SGSIN', 700.25, 3.5, 1, 12,"
                             " 'PK')"),
              {recapCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, npecah, nobl, bruto)"
                             " VALUES (?, '01I', '0001', '00', '00', 2, 'BL-1', 10)"),
              {recapCar});
    const QString recapPath = home.file(QStringLiteral("outbox/") + GatewayManifestFile::FileName(recapCar, 0, true));
    GatewayManifestFile::WriteGatewayFile(recapPath, recapCar, true);
    const QByteArray recap = readBytes(recapPath);
    compareGolden(recap, QStringLiteral("recap.mcln"));
    const QStringList recapLines = splitCrLf(recap).filter(QStringLiteral("DTL01"));
    QCOMPARE(recapLines.at(0).mid(79, 10), QStringLiteral("2") + QString(9, u' '));
    QCOMPARE(recapLines.at(1).mid(16, 3), QStringLiteral("01 "));
    QCOMPARE(recapLines.at(1).mid(79, 10), QStringLiteral("3") + QString(9, u' '));
    const GatewayManifest read = GatewayManifestFile::Read(recap, QStringLiteral("recap"));
    QCOMPARE(read.pos.at(0).npecah, QStringLiteral("2"));
    QCOMPARE(read.pos.at(1).gjmbl, QStringLiteral("3"));
}

void TestGateway::manifestFileRoundTrip()
{
    const QByteArray golden = readBytes(QFINDTESTDATA("data/inward.mcln"));
    const GatewayManifest m = GatewayManifestFile::Read(golden, QStringLiteral("inward.mcln"));
    QCOMPARE(m.header.nmangk, QStringLiteral("KM SINAR BAHARI"));
    QCOMPARE(m.header.tanggal, QStringLiteral("20240305"));
    QCOMPARE(m.header.jam, QStringLiteral("0705"));
    QCOMPARE(m.header.kdkpbc, QStringLiteral("040300"));
    QCOMPARE(m.pos.size(), 2);
    QCOMPARE(m.pos.at(0).bruto, QStringLiteral("1250.5"));
    QCOMPARE(m.pos.at(0).merkkemas.size(), 450);
    QCOMPARE(m.pos.at(0).alconsg, QStringLiteral("BARIS A  BARIS B"));
    QCOMPARE(m.pos.at(1).tgbl, QString());
    QCOMPARE(m.pos.at(1).hs.size(), 1);
    QCOMPARE(m.pos.at(1).hs.at(0).hs, QStringLiteral("8471"));
    QCOMPARE(m.pos.at(1).containers.at(0).nocont, QStringLiteral("ABCU1234567"));

    // Written again and read again, every field is the same.
    const QByteArray again = GatewayManifestFile::Encode(GatewayManifestFile::Lines(m, kCar));
    const GatewayManifest m2 = GatewayManifestFile::Read(again, QStringLiteral("again"));
    QCOMPARE(GatewayManifestFile::Encode(GatewayManifestFile::Lines(m2, kCar)), again);

    // A line feed alone belongs to its line.
    QByteArray lf = golden;
    lf.replace("DTL02DES  \r\n", "DTL02DES  A\nB\r\n");
    QCOMPARE(GatewayManifestFile::Read(lf, QStringLiteral("lf")).pos.at(0).hs.at(0).description,
             QStringLiteral("A\nB"));
}

// An older database stored a pos number with blanks around it; the HS window
// keeps the pos's codes under the number without them. The files that carry
// the manifest to another installation carry the codes with the pos.
void TestGateway::hsCodesOfAPosStoredWithBlanks()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, tgtiba) VALUES (?, '01',"
                             " '040300', '1', 'KM LAMA', '2024-03-05')"),
              {kCar});
    for (const QString& nopos : {QStringLiteral("0001 "), QStringLiteral("0002  ")})
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, nobl, bruto) VALUES (?, '010', ?, ?, 1)"),
                  {kCar, nopos, QStringLiteral("BL") + nopos.trimmed()});
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '010', '0001', '8471',"
                             " 'KOMPUTER'), (?, '010', '0002', '8528', 'MONITOR')"),
              {kCar, kCar});

    const GatewayManifest gateway = GatewayManifestFile::Load(kCar, true);
    QCOMPARE(gateway.pos.size(), 2);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(gateway.pos.at(k).hs.size(), 1);
        QCOMPARE(gateway.pos.at(k).hs.at(0).hs, k == 0 ? QStringLiteral("8471") : QStringLiteral("8528"));
    }
    const ManifestTextFile text = ManifestTextFile::Load(kCar, true);
    QCOMPARE(text.pos.size(), 2);
    for (const ManifestTextFile::Pos& p : text.pos) {
        QCOMPARE(p.hs.size(), 1);
        QCOMPARE(p.hs.at(0).code, p.nobl.endsWith(u'1') ? QStringLiteral("8471") : QStringLiteral("8528"));
    }
}

// A pos whose number an older database or another installation stored with
// a blank around it: the HS and documents windows store its rows under the
// number without the blank, the container window under the number as
// stored. Every reader that takes a pos's rows by its number gives the pos
// its own codes, container and document, and pos 0001 its own.
void TestGateway::hsCodesOfAPosNumberedWithBlanks_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("nopos");
    for (const char* reader : {"manifest text file", "gateway manifest file", "manifest print"})
        for (const char* nopos : {"0002 ", " 0002"})
            QTest::addRow("%s, pos \"%s\"", reader, nopos) << QString::fromLatin1(reader) << QString::fromLatin1(nopos);
}

void TestGateway::hsCodesOfAPosNumberedWithBlanks()
{
    QFETCH(QString, reader);
    QFETCH(QString, nopos);
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, bruto, "
                             "jmlcont) VALUES (?, '010', ?, '00', '00', 'BL-002', '2024-02-28', 5, 1)"),
              {kCar, nopos});
    // As the HS and documents windows store the pos's rows: under its
    // numbers trimmed; as the container window: as stored.
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '010', '0002', '00', '00', '0901', 'KOPI')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                             "tipecont) VALUES (?, '010', ?, '00', '00', 'XYZU7654321', '40', 'L')"),
              {kCar, nopos});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, "
                             "dokkpbc) VALUES (?, '010', '0002', '00', '00', '1', '000077', '05/03/2024', '040300')"),
              {kCar});

    // Per B/L: its HS codes, containers and documents as the reader gives
    // them.
    QMap<QString, QStringList> seen;
    if (reader == QLatin1String("manifest text file")) {
        for (const ManifestTextFile::Pos& p : ManifestTextFile::Load(kCar, true).pos) {
            QStringList& rows = seen[p.nobl];
            for (const ManifestTextFile::Hs& hs : p.hs)
                rows << QStringLiteral("HS ") + hs.code;
            for (const ManifestTextFile::Container& c : p.containers)
                rows << QStringLiteral("CNT ") + c.nocont;
            for (const ManifestTextFile::Document& d : p.documents)
                rows << QStringLiteral("DOK ") + d.number;
        }
    } else if (reader == QLatin1String("gateway manifest file")) {
        for (const GatewayManifest::Pos& p : GatewayManifestFile::Load(kCar, true).pos) {
            QStringList& rows = seen[p.nobl];
            for (const auto& hs : p.hs)
                rows << QStringLiteral("HS ") + hs.hs.trimmed();
            for (const auto& c : p.containers)
                rows << QStringLiteral("CNT ") + c.nocont;
        }
    } else {
        Transaction t;
        const ManifestPrintRows::Input in{ManifestPrintRows::Style::Dialog, kCar, ManifestPrint::Tables::For(QStringLiteral("IN")),
                                          {QStringLiteral("car = ?"), {kCar}}, QStringLiteral("1"), QStringLiteral("1")};
        ManifestPrintRows::FillManifesContainerRows(in);
        ManifestPrintRows::FillManifesDocumentRows(in);
        ManifestPrintRows::FillManifesDetailRows(in);
        t.commit();
        QSqlQuery q(home.db());
        QVERIFY(q.exec(QStringLiteral("SELECT xnobl, xkemasan, xnocont, xkpbcmuat FROM tbltmpdatasourceman")));
        while (q.next()) {
            const QString all = q.value(1).toString() + q.value(2).toString() + q.value(3).toString();
            QStringList& rows = seen[q.value(0).toString().contains(QStringLiteral("BL-002")) ? QStringLiteral("BL-002")
                                                                                               : QStringLiteral("BL-001")];
            for (const char* item : {"8471", "0901", "ABCU1234567", "XYZU7654321", "000077"})
                if (all.contains(QLatin1String(item)))
                    rows << QLatin1String(item);
        }
    }
    QStringList expected;
    if (reader == QLatin1String("manifest text file"))
        expected = {QStringLiteral("HS 0901"), QStringLiteral("CNT XYZU7654321"), QStringLiteral("DOK 000077")};
    else if (reader == QLatin1String("gateway manifest file"))
        expected = {QStringLiteral("HS 0901"), QStringLiteral("CNT XYZU7654321")};
    else
        expected = {QStringLiteral("0901"), QStringLiteral("XYZU7654321"), QStringLiteral("000077")};
    QCOMPARE(seen.value(QStringLiteral("BL-002")).join(u','), expected.join(u','));
    QVERIFY2(!seen.value(QStringLiteral("BL-001")).join(u' ').contains(QStringLiteral("0901")),
             qPrintable(seen.value(QStringLiteral("BL-001")).join(u' ')));
}

// A pos, sub-pos or sub-sub-pos number an older database or another
// installation stored with a blank before or after it: every file and print
// that lays the number out gives it without the blank (" 0002" is pos 0002,
// never " 000"), and the rows of the pos stay with it.
void TestGateway::posNumbersLaidOutWithoutTheirBlanks_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QStringList>("stored");    // nopos, subpos, subsubpos
    QTest::addColumn<QStringList>("expected");  // the same, as laid out
    const QList<std::pair<const char*, QStringList>> forms = {
        {"blank before the pos", {QStringLiteral(" 0002"), QStringLiteral("00"), QStringLiteral("00")}},
        {"blank after the pos", {QStringLiteral("0002 "), QStringLiteral("00"), QStringLiteral("00")}},
        {"blanks around the sub numbers", {QStringLiteral("0002"), QStringLiteral("01 "), QStringLiteral(" 02")}},
    };
    for (const char* writer : {"manifest message", "manifest text file", "gateway manifest file", "consolidation files",
                               "manifest print"})
        for (const auto& [form, stored] : forms) {
            // The message lays out the pos number alone, and writes a part
            // only in its split message.
            if (QLatin1String(writer) == QLatin1String("manifest message") && stored[1] != QLatin1String("00"))
                continue;
            QStringList expected;
            for (const QString& n : stored)
                expected << n.trimmed();
            QTest::addRow("%s, %s", writer, form) << QString::fromLatin1(writer) << stored << expected;
        }
}

void TestGateway::posNumbersLaidOutWithoutTheirBlanks()
{
    QFETCH(QString, writer);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, "
                             "dpelbkr, kpbcbkr, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, console, \"except\") "
                             "VALUES (?, '010', ?, ?, ?, 'SGSIN', 'SGSIN', 'IDTPP', 'IDTPP', 'BL-002', '2024-02-28', 5, 1, "
                             "1, 1, 'CT', '-', '-')"),
              {kCar, stored[0], stored[1], stored[2]});
    // The container window keeps the pos's numbers as stored; the HS window
    // trims them.
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                             "tipecont) VALUES (?, '010', ?, ?, ?, 'XYZU7654321', '40', 'L')"),
              {kCar, stored[0], stored[1], stored[2]});
    // A second container under the pos number with other blanks around it
    // (a part an older split wrote): of the same pos number all the same.
    const QString otherForm = stored[0] == expected[0] ? expected[0] + u' ' : expected[0];
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                             "tipecont) VALUES (?, '010', ?, ?, ?, 'ABCU7654329', '20', 'F')"),
              {kCar, otherForm, stored[1], stored[2]});
    const auto ofPos = [](const QString& line) {
        return line.contains(QStringLiteral("XYZU7654321")) || line.contains(QStringLiteral("ABCU7654329"));
    };
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '010', ?, ?, ?, '0901', 'KOPI')"),
              {kCar, expected[0], stored[1], stored[2]});

    // The pos numbers each line of the pos gives, as "nopos/subpos/subsubpos"
    // (the levels the line lays out).
    QStringList laidOut;
    QStringList wanted;
    const QString pos = expected[0];
    const QString all = expected.join(u'/');
    if (writer == QLatin1String("manifest message")) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kCar});
        QVERIFY(q.next());
        ManifestMessage::Request r;
        r.car = kCar;
        const QStringList lines = ManifestMessageFile::Lines(ManifestMessage::LoadData(r, q.record()), {});
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("DCAR0301")) && l.contains(QStringLiteral("BL-002")))
                laidOut << l.mid(8, 4);
        wanted = {pos};
    } else if (writer == QLatin1String("manifest text file")) {
        const QStringList lines = ManifestTextFile::Load(kCar, true).Lines();
        for (const QString& l : lines) {
            if (l.startsWith(QStringLiteral("DTL01")) && l.contains(QStringLiteral("BL-002")))
                laidOut << l.mid(8, 4);
            if (l.startsWith(QStringLiteral("CNT01")) && ofPos(l))
                laidOut << l.mid(5, 4);
        }
        wanted = {pos, pos, pos};
    } else if (writer == QLatin1String("gateway manifest file")) {
        const QStringList lines = GatewayManifestFile::Lines(GatewayManifestFile::Load(kCar, true), kCar);
        bool inPos = false;
        for (const QString& l : lines) {
            if (l.startsWith(QStringLiteral("DTL01"))) {
                inPos = l.contains(QStringLiteral("BL-002"));
                if (inPos)
                    laidOut << l.mid(8, 4) + u'/' + l.mid(12, 2) + u'/' + l.mid(14, 2);
            }
            if (inPos && l.startsWith(QStringLiteral("DTL02HSC")))
                laidOut << l.mid(8, 2);
            if (inPos && l.startsWith(QStringLiteral("DTL02DES")))
                laidOut << l.mid(8, 2);
            if (l.startsWith(QStringLiteral("CNT01")) && ofPos(l))
                laidOut << l.mid(5, 4) + u'/' + l.mid(29, 2) + u'/' + l.mid(31, 2);
        }
        wanted = {all, expected[1], expected[2], all, all};
    } else if (writer == QLatin1String("consolidation files")) {
        for (const QString& l : splitCrLf(KonsolFiles::detailBytes(kCar)))
            if (l.contains(QStringLiteral("BL-002")))
                laidOut << l.mid(3, 4);
        for (const QString& l : splitCrLf(KonsolFiles::containerBytes(kCar)))
            if (ofPos(l))
                laidOut << l.mid(3, 4);
        wanted = {pos, pos, pos};
    } else {
        Transaction t;
        const ManifestPrintRows::Input in{ManifestPrintRows::Style::Dialog, kCar, ManifestPrint::Tables::For(QStringLiteral("IN")),
                                          {QStringLiteral("car = ?"), {kCar}}, QStringLiteral("1"), QStringLiteral("1")};
        ManifestPrintRows::FillManifesDetailRows(in);
        t.commit();
        QSqlQuery q(home.db());
        QVERIFY(q.exec(QStringLiteral("SELECT xnopos FROM tbltmpdatasourceman WHERE xnobl LIKE '%BL-002%'")));
        while (q.next())
            laidOut << q.value(0).toString().section(u'\n', 0, 0).trimmed();
        wanted = {expected.join(u'-')};
    }
    QCOMPARE(laidOut, wanted);
}

// A group code another installation stored with a blank around it: every
// file that lays out the pos's group gives it in its three columns without
// the blank (" 01I" is group 01I, never " 01"), on the pos's line and on its
// container's.
void TestGateway::groupCodesLaidOutWithoutTheirBlanks_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("stored");
    for (const char* writer : {"manifest text file", "gateway manifest file", "consolidation files"})
        for (const char* stored : {" 01I", "01I "})
            QTest::addRow("%s, \"%s\"", writer, stored) << QString::fromLatin1(writer) << QString::fromLatin1(stored);
}

void TestGateway::groupCodesLaidOutWithoutTheirBlanks()
{
    QFETCH(QString, writer);
    QFETCH(QString, stored);
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, "
                             "dpelbkr, kpbcbkr, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, console, \"except\") "
                             "VALUES (?, ?, '0007', '', '', 'SGSIN', 'SGSIN', 'IDTPP', 'IDTPP', 'BL-G07', '2024-02-28', 5, 1, "
                             "1, 1, 'CT', '-', '-')"),
              {kCar, stored});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                             "tipecont) VALUES (?, ?, '0007', '', '', 'GRPU7654321', '40', 'L')"),
              {kCar, stored});
    QStringList laidOut;
    if (writer == QLatin1String("manifest text file")) {
        for (const QString& l : ManifestTextFile::Load(kCar, true).Lines())
            if ((l.startsWith(QStringLiteral("DTL01")) && l.contains(QStringLiteral("BL-G07"))))
                laidOut << l.mid(5, 3);
    } else if (writer == QLatin1String("gateway manifest file")) {
        for (const QString& l : GatewayManifestFile::Lines(GatewayManifestFile::Load(kCar, true), kCar))
            if (l.startsWith(QStringLiteral("DTL01")) && l.contains(QStringLiteral("BL-G07")))
                laidOut << l.mid(5, 3);
    } else {
        for (const QString& l : splitCrLf(KonsolFiles::detailBytes(kCar)))
            if (l.contains(QStringLiteral("BL-G07")))
                laidOut << l.left(3);
        for (const QString& l : splitCrLf(KonsolFiles::containerBytes(kCar)))
            if (l.contains(QStringLiteral("GRPU7654321")))
                laidOut << l.left(3);
    }
    QCOMPARE(laidOut, writer == QLatin1String("consolidation files") ? QStringList(2, QStringLiteral("01I"))
                                                                       : QStringList{QStringLiteral("01I")});
}

// A pos row and one of its containers stored with other blanks around their
// numbers (an older split, another installation): every place that finds a
// pos's containers finds both, as the delete of the pos takes both and the
// files lay both out.
void TestGateway::containersOfAPosStoredWithOtherBlanks_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("pos");        // nopos, subpos, subsubpos of the pos row
    QTest::addColumn<QStringList>("container");  // the same, of its second container
    const QList<std::tuple<const char*, QStringList, QStringList>> forms = {
        {"blank before the pos", {QStringLiteral(" 0002"), QStringLiteral("00"), QStringLiteral("00")},
         {QStringLiteral("0002"), QStringLiteral("00"), QStringLiteral("00")}},
        {"blank after the pos", {QStringLiteral("0002 "), QStringLiteral("00"), QStringLiteral("00")},
         {QStringLiteral("0002"), QStringLiteral("00"), QStringLiteral("00")}},
        {"blank after the container's pos", {QStringLiteral("0002"), QStringLiteral("00"), QStringLiteral("00")},
         {QStringLiteral("0002 "), QStringLiteral("00"), QStringLiteral("00")}},
        {"blanks around the sub numbers", {QStringLiteral("0002"), QStringLiteral("01 "), QStringLiteral(" 02")},
         {QStringLiteral("0002"), QStringLiteral("01"), QStringLiteral("02")}},
    };
    for (const char* place : {"container window", "container delete", "containers statement", "pos check",
                              "manifest message"})
        for (const auto& [form, pos, container] : forms) {
            // The message writes a part only in its split message.
            if (QLatin1String(place) == QLatin1String("manifest message") && pos[1] != QLatin1String("00"))
                continue;
            QTest::addRow("%s, %s", place, form) << QString::fromLatin1(place) << pos << container;
        }
}

void TestGateway::containersOfAPosStoredWithOtherBlanks()
{
    QFETCH(QString, place);
    QFETCH(QStringList, pos);
    QFETCH(QStringList, container);
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, dpelmuat, kpbcmuat, "
                             "dpelbkr, kpbcbkr, nobl, tgbl, bruto, volume, jmlcont, jmlkemas, jnkemas, console, \"except\") "
                             "VALUES (?, '010', ?, ?, ?, 'SGSIN', 'SGSIN', 'IDTPP', 'IDTPP', 'BL-002', '2024-02-28', 5, 1, "
                             "2, 1, 'CT', '-', '-')"),
              {kCar, pos[0], pos[1], pos[2]});
    const QString insert = QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, "
                                          "ukcont, tipecont) VALUES (?, '010', ?, ?, ?, ?, '40', 'L')");
    home.exec(insert, {kCar, pos[0], pos[1], pos[2], QStringLiteral("XYZU7654321")});
    home.exec(insert, {kCar, container[0], container[1], container[2], QStringLiteral("ABCU7654329")});
    const ManifestTables t = ManifestTables::of(ManifestDirection::Inward);
    const ManifestPosKey key{kCar, QStringLiteral("010"), pos[0], pos[1], pos[2]};
    const auto stored = [&] {
        QStringList numbers;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT nocont FROM tblInManContainer WHERE nocont <> 'ABCU1234567' "
                                                    "ORDER BY nocont"));
        while (q.next())
            numbers << q.value(0).toString();
        return numbers;
    };
    const QStringList both{QStringLiteral("ABCU7654329"), QStringLiteral("XYZU7654321")};

    QStringList found;
    if (place == QLatin1String("container window")) {
        for (const ContainerRow& r : ManifestContainers::ofPos(t, key))
            found << r.nocont;
    } else if (place == QLatin1String("container delete")) {
        // The container of the other blanks, chosen in the window and deleted.
        const QList<ContainerRow> rows = ManifestContainers::ofPos(t, key);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().nocont, QStringLiteral("ABCU7654329"));
        ManifestContainers::remove(t, key, rows.first(), QStringLiteral("ADMIN"), QDate(2024, 3, 10));
        QCOMPARE(stored(), QStringList{QStringLiteral("XYZU7654321")});
        return;
    } else if (place == QLatin1String("containers statement")) {
        const ManifestQuery q = ManifestRows::containersOfPos(t, key);
        QSqlQuery rows = Database::exec(q.sql, q.binds);
        while (rows.next())
            found << rows.value(QStringLiteral("nocont")).toString();
    } else if (place == QLatin1String("pos check")) {
        // Two containers declared, two recorded: no count warning.
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblInManDetil WHERE nobl = 'BL-002'"));
        QVERIFY(q.next());
        ManifestCheckLines lines;
        ManifestCheck::CekmanDetil(t, q.record(), true, lines, QDate(2024, 3, 10));
        for (const QString& l : lines.data)
            QVERIFY2(!l.contains(QStringLiteral("jumlah container")), qPrintable(l));
        return;
    } else {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kCar});
        QVERIFY(q.next());
        ManifestMessage::Request r;
        r.car = kCar;
        for (const QString& l : ManifestMessageFile::Lines(ManifestMessage::LoadData(r, q.record()), {}))
            for (const QString& number : both)
                if (l.startsWith(QStringLiteral("DCAR0901")) && l.contains(number))
                    found << number;
    }
    found.sort();
    QCOMPARE(found, both);
    QCOMPARE(stored(), both);
}

void TestGateway::manifestFileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray golden = readBytes(QFINDTESTDATA("data/inward.mcln"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no header") << golden.mid(golden.indexOf("DTL01"));
    QTest::newRow("short pos") << QByteArray(golden).replace("CT\r\n", "\r\n");
    QTest::newRow("unknown record") << golden + "XYZ01\r\n";
}

void TestGateway::manifestFileRefused()
{
    QFETCH(QByteArray, bytes);
    try {
        GatewayManifestFile::Read(bytes, QStringLiteral("x.0.I.mcln"));
        QFAIL("accepted");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), 13);
        QVERIFY2(e.description().startsWith(QStringLiteral("File x.0.I.mcln baris ")), qPrintable(e.description()));
    }
}

// A text of a pos row left out, or given again after the next one: read,
// the consignee would arrive empty or the address joined to itself. The
// file is refused naming the line and the text.
void TestGateway::manifestFileTextLeftOutOrGivenAgainRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    const QByteArray golden = readBytes(QFINDTESTDATA("data/inward.mcln"));
    const QByteArray consignee = "DTL02CNM  PT PENERIMA\r\n";
    QTest::newRow("consignee name left out") << QByteArray(golden).replace(golden.indexOf(consignee), consignee.size(), "")
                                             << "baris 5: DTL02 CNM tidak ada";
    QTest::newRow("shipper address again after the consignee name")
        << QByteArray(golden).insert(golden.indexOf(consignee) + consignee.size(), "DTL02SNA  JALAN LAIN\r\n")
        << "baris 6: DTL02 SNA dua kali";
    const qsizetype marks = golden.indexOf("DTL02SMR");
    QTest::newRow("marks left out") << QByteArray(golden).remove(marks, golden.indexOf("DTL02HSC") - marks)
                                    << "baris 9: DTL02 SMR tidak ada";
}

void TestGateway::manifestFileTextLeftOutOrGivenAgainRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    try {
        GatewayManifestFile::Read(bytes, QStringLiteral("x.0.I.mcln"));
        QFAIL("accepted");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), 13);
        QCOMPARE(e.description(), QStringLiteral("File x.0.I.mcln ") + told);
    }
}

// A date stored in any form the program reads as a date (an older
// installation's) goes into the file as the day it names, as in the
// manifest's EDI message; the check passes such a manifest.
void TestGateway::storedDateForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("ISO") << QStringLiteral("2024-03-05");
    QTest::newRow("day first") << QStringLiteral("05/03/2024");
    QTest::newRow("day first, short numbers") << QStringLiteral("5/3/2024");
    QTest::newRow("with its time") << QStringLiteral("2024-03-05 00:00:00");
    QTest::newRow("month as a word") << QStringLiteral("05-Mar-2024");
    QTest::newRow("yyyymmdd") << QStringLiteral("20240305");
}

void TestGateway::storedDateForms()
{
    QFETCH(QString, stored);
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET tgtiba = ? WHERE car = ?"), {stored, kCar});
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = ? WHERE car = ? AND subpos = '00'"), {stored, kCar});
    const QString path = home.file(QStringLiteral("outbox/") + GatewayManifestFile::FileName(kCar, 0, true));
    QDir().mkpath(QFileInfo(path).absolutePath());
    GatewayManifestFile::WriteGatewayFile(path, kCar, true);
    const QStringList lines = splitCrLf(readBytes(path));
    QCOMPARE(lines.at(0).mid(94, 8), QStringLiteral("20240305"));
    QCOMPARE(lines.at(1).mid(109, 8), QStringLiteral("20240305"));
}

void TestGateway::longValuesCut()
{
    TestHome home;
    addManifest(home);
    // A name of 45 characters fills columns 10-49 with its first 40; a line
    // feed inside a goods description stays in it.
    const QString name = QStringLiteral("KM SINAR BAHARI NUSANTARA SAMUDERA RAYA 12345");
    QCOMPARE(name.size(), 45);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = ?"), {name});
    home.exec(QStringLiteral("UPDATE tblInManHS SET description = ?"), {QStringLiteral("BARIS A\r\nBARIS B")});
    const QString path = home.file(QStringLiteral("x.mcln"));
    GatewayManifestFile::WriteGatewayFile(path, kCar, true);
    const QByteArray bytes = readBytes(path);
    QCOMPARE(splitCrLf(bytes).at(0).mid(9, 40), name.left(40));
    QCOMPARE(splitCrLf(bytes).at(0).size(), 239);
    QVERIFY(bytes.contains("DTL02DES  BARIS A \nBARIS B\r\n"));
    QCOMPARE(GatewayManifestFile::Read(bytes, QStringLiteral("x.mcln")).pos.at(0).hs.at(0).description,
             QStringLiteral("BARIS A \nBARIS B"));

    // A number whose digits do not fit, and a character the file cannot
    // hold, are refused with the builder's message naming the field.
    const QString other = home.file(QStringLiteral("y.mcln"));
    auto refusal = [&] {
        try {
            GatewayManifestFile::WriteGatewayFile(other, kCar, true);
        } catch (const KavError& e) {
            return e.description();
        }
        return QString();
    };
    home.exec(QStringLiteral("UPDATE tblInManDetil SET bruto = ?"), {1e19});
    QCOMPARE(refusal(), QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: Manifest %1, bruto terlalu besar: "
                                       "10000000000000000000 (maksimal 18 karakter).")
                            .arg(kCar));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET bruto = 1250.5"));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = ?"), {QStringLiteral("KM \u0141ADA")});
    QCOMPARE(refusal(), QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: Manifest %1, nmangk berisi karakter yang "
                                       "tidak dapat ditulis ke file: U+0141 \"\u0141\".")
                            .arg(kCar));
    QVERIFY(!QFile::exists(other));
}

void TestGateway::sendRefused()
{
    TestHome home;
    const QString outbox = makeClient(home);
    addManifest(home);
    const QString busyText = QStringLiteral("Server is busy ... ... ...\nPlease Try Again a few minute later ");

    // The busy marker is tested before the status and the question.
    QVERIFY(writeBytes(outbox + QStringLiteral("serv.txt"), "put file\r\n"));
    {
        DialogScript script;
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("QUEUED")));
        QVERIFY(!GatewaySend::SendRksp(kCar, QStringLiteral("READY")));
        QCOMPARE(script.prompts(), QStringList({busyText, busyText}));
    }
    QCOMPARE(entries(outbox), QStringList({QStringLiteral("serv.txt")}));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("gateway.log"))));
    QFile::remove(outbox + QStringLiteral("serv.txt"));

    {
        DialogScript script;
        script.answer(MsgBoxResult::OK).answer(MsgBoxResult::No);
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY ")));  // refused: not exactly READY
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));   // No to the question
        QCOMPARE(script.count(), 2);
        QVERIFY(script.shown().at(0).prompt.contains(QStringLiteral("Cann't Send this Manifest")));
        QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Send this Manifest to Zezaz Sodravemi Gateway ?"));
    }
    QVERIFY(entries(outbox).isEmpty());

    // The window shows READY, but the stored status has moved on meanwhile.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02'"));
    {
        DialogScript script;
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
        QCOMPARE(script.count(), 1);
        QVERIFY(script.last().prompt.contains(QStringLiteral("Cann't Send this Manifest")));
    }
    QVERIFY(entries(outbox).isEmpty());

    // The stored status moves on while the question is open (another window
    // queues the manifest, deletes the RKSP): the Yes sends nothing.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01'"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, status) VALUES (?, '781', '01')"), {kCar});
    {
        QStringList prompts;
        DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
            prompts << r.prompt;
            if (r.prompt == QLatin1String("Send this Manifest to Zezaz Sodravemi Gateway ?"))
                home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02'"));
            else if (r.prompt == QLatin1String("Kirim RKSP ke Zezaz Sodravemi Gateway ?"))
                home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
            else
                return MsgBoxResult::OK;
            return MsgBoxResult::Yes;
        });
        const auto restore = qScopeGuard([] { DialogSeam::setBackend({}); });
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
        QVERIFY(!GatewaySend::SendRksp(kCar, QStringLiteral("READY")));
        QCOMPARE(prompts.size(), 4);
        QCOMPARE(prompts.at(1), QStringLiteral("\nCann't Send this Manifest to Zezaz Sodravemi Gateway ?\n\nCek the Status"));
        QCOMPARE(prompts.at(3), QStringLiteral("\nCann't Send this RKSP to Zezaz Sodravemi Gateway !!\n\nCek the Status"));
    }
    QVERIFY(entries(outbox).isEmpty());
    QVERIFY(!QFile::exists(home.file(QStringLiteral("gateway.log"))));

    // A counter that does not begin with a digit stops the send before the flag.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, status) VALUES (?, '781', '01')"), {kCar});
    home.exec(QStringLiteral("UPDATE tblSetting SET noagenda = 'A00231'"));
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(!GatewaySend::SendRksp(kCar, QStringLiteral("READY")));
        QCOMPARE(script.last().prompt, QStringLiteral("Error Check Gateway Configuration !Tipe data tidak sesuai"));
    }
    QVERIFY(entries(outbox).isEmpty());

    // A configuration without a folder of the gateway.
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = 'kavrindolo' WHERE code = '002'"));
    {
        DialogScript script;
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
        QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error Check Gateway Configuration !")));
    }
}

void TestGateway::sendAnsweredForTheDocumentShown_data()
{
    QTest::addColumn<bool>("manifest");
    QTest::addColumn<QString>("anew");  // the other copy's change, after the document is deleted
    QTest::addColumn<bool>("sent");
    const QString ship = QStringLiteral("UPDATE %1 SET %2 = 'KM LAIN'");
    QTest::newRow("manifest stored anew, another ship") << true << ship.arg("tblInManHeader", "nmangk") << false;
    QTest::newRow("manifest stored anew alike") << true << QString() << true;
    QTest::newRow("rksp stored anew, another ship") << false << ship.arg("tblHeaderPKK", "nmkapal") << false;
}

// While "Send ... to Zezaz Sodravemi Gateway ?" is open another copy of the
// program deletes the READY document and stores one under its CAR, READY
// too (a restore from a backup): "Yes" sends only the document the question
// was answered for; another is refused in words, and nothing is handed over.
void TestGateway::sendAnsweredForTheDocumentShown()
{
    QFETCH(bool, manifest);
    QFETCH(QString, anew);
    QFETCH(bool, sent);
    TestHome home;
    const QString outbox = makeClient(home);
    addManifest(home);
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, status, nmkapal) VALUES (?, '781', '01', 'KM SATU')"),
              {kCar});
    const QString table = manifest ? QStringLiteral("tblInManHeader") : QStringLiteral("tblHeaderPKK");
    DialogScript script;
    script.meanwhile([&] {
        home.exec(QStringLiteral("CREATE TEMP TABLE anew AS SELECT * FROM %1").arg(table));
        home.exec(QStringLiteral("DELETE FROM %1").arg(table));
        home.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.anew").arg(table));
        if (!anew.isEmpty())
            home.exec(anew);
    });
    script.answer(MsgBoxResult::Yes);
    const bool done = manifest ? GatewaySend::SendManifest(kCar, true, QStringLiteral("READY"))
                               : GatewaySend::SendRksp(kCar, QStringLiteral("READY"));
    QCOMPARE(done, sent);
    QCOMPARE(entries(outbox).size(), sent ? 1 : 0);
    if (!sent)
        QCOMPARE(script.last().prompt, QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dikirim.\r\n"
                                                      "Periksa data yang tersimpan, lalu kirim lagi bila perlu."));
}

void TestGateway::outboxesMadeWhenNeeded()
{
    TestHome home;
    // The gateway's own outbox, in a program folder that never had one.
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("outbox"))));
    QCOMPARE(DropBox::GatewayOutbox(), home.file(QStringLiteral("outbox")) + u'/');
    QVERIFY(QFileInfo(home.file(QStringLiteral("outbox"))).isDir());

    // A client's send: the gateway installation is there, its outbox not yet.
    const QString outbox = makeClient(home);
    QVERIFY(QDir(outbox).removeRecursively());
    addManifest(home);
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
    }
    QCOMPARE(entries(outbox), QStringList({kCar + QStringLiteral(".0.I.mcln")}));

    // A gateway folder that is not there is not made: the send says so, in
    // the program's words.
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {home.path() + QStringLiteral("/nowhere/kavrindolo")});
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
        QVERIFY2(script.last().prompt.contains(QStringLiteral("Folder tidak ditemukan")), qPrintable(script.last().prompt));
    }
    QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/nowhere")));
}

void TestGateway::sendManifest()
{
    TestHome home;
    const QString outbox = makeClient(home);
    addManifest(home);
    QStringList whileWriting;
    GatewaySend::setWritingHook([&] { whileWriting = entries(outbox); });
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
        QCOMPARE(script.last().prompt, QStringLiteral("\nFinished Send Manifest \ncar : ") + kCar);
    }
    GatewaySend::setWritingHook({});
    QCOMPARE(whileWriting, QStringList({QStringLiteral("0.cln.flg")}));
    QCOMPARE(entries(outbox), QStringList({kCar + QStringLiteral(".0.I.mcln")}));
    compareGolden(readBytes(outbox + kCar + QStringLiteral(".0.I.mcln")), QStringLiteral("inward.mcln"));
    const QByteArray log = readBytes(home.file(QStringLiteral("gateway.log")));
    QVERIFY(log.startsWith("\nDilakukan Pengiriman Manifest ke GATEWAY \r\n Tanggal  : "));
    QVERIFY(log.endsWith(" CAR      : " + kCar.toLatin1() + "\r\n \r\n"));

    // Handed over and not yet taken by the gateway: the header still says
    // READY, but on a gateway client the manifest is neither changed nor
    // deleted. A stand-alone installation goes by the status alone, and so
    // does the client once the gateway has taken the file.
    ManifestChange::setWaitingAtGateway(&GatewaySend::ManifestWaiting);
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    const ManifestTables in = ManifestTables::of(ManifestDirection::Inward);
    const auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCar}).toInt();
    };
    QCOMPARE(ManifestChange::Admit(in.tblHeader, kCar, false), ManifestChange::Admission::Admitted);
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    QVERIFY(GatewaySend::ManifestWaiting(kCar, true));
    QVERIFY(!GatewaySend::ManifestWaiting(kCar, false));  // the outward manifest of that car was not sent
    QCOMPARE(ManifestChange::Admit(in.tblHeader, kCar, false), ManifestChange::Admission::AtGateway);
    QCOMPARE(ManifestDelete::deleteManifest(in, kCar), ManifestDelete::Result::AtGateway);
    QCOMPARE(ManifestPos::DelPos(in, ManifestPosKey{kCar, QStringLiteral("010"), QStringLiteral("0001"),
                                                    QStringLiteral("01"), QStringLiteral("00")}),
             ManifestPos::DeleteResult::AtGateway);
    QCOMPARE(rows(), 2);
    const QByteArray handedOver = readBytes(outbox + kCar + QStringLiteral(".0.I.mcln"));
    QVERIFY(QFile::remove(outbox + kCar + QStringLiteral(".0.I.mcln")));
    QVERIFY(!GatewaySend::ManifestWaiting(kCar, true));
    QCOMPARE(ManifestChange::Admit(in.tblHeader, kCar, false), ManifestChange::Admission::Admitted);
    QVERIFY(writeBytes(outbox + kCar + QStringLiteral(".0.I.mcln"), handedOver));
    // An outbox that cannot be read may hold the file: refused, not let through.
    {
        const QString aside = outbox.chopped(1) + QStringLiteral("_aside");
        QVERIFY(QDir().rename(outbox.chopped(1), aside));
        QVERIFY(writeBytes(outbox.chopped(1), "not a folder"));
        QVERIFY(GatewaySend::ManifestWaiting(kCar, false));
        QVERIFY(GatewaySend::RkspWaiting(kCar));
        QCOMPARE(ManifestChange::Admit(in.tblHeader, kCar, false), ManifestChange::Admission::AtGateway);
        QVERIFY(QFile::remove(outbox.chopped(1)));
        QVERIFY(QDir().rename(aside, outbox.chopped(1)));
        QVERIFY(!GatewaySend::ManifestWaiting(kCar, false));
    }

    // A manifest that is gone: the send is refused, leaves no flag and no log entry.
    home.exec(QStringLiteral("DELETE FROM tblInManHeader"));
    QFile::remove(outbox + kCar + QStringLiteral(".0.I.mcln"));
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(!GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")));
        QVERIFY(script.last().prompt.contains(QStringLiteral("Cann't Send this Manifest")));
    }
    QVERIFY(entries(outbox).isEmpty());
    QCOMPARE(readBytes(home.file(QStringLiteral("gateway.log"))), log);
}

// Another copy of the program (a process of its own) changes the manifest
// or RKSP after the Yes, while the hand-over flag is being raised: the send
// goes by what is stored when it reads the document for the file, and hands
// over nothing that is no longer READY.
void TestGateway::sendWhileAnotherCopyChangesIt_data()
{
    QTest::addColumn<bool>("rksp");
    QTest::addColumn<QStringList>("change");
    // Its status as the other copy's queueing writes it.
    QTest::newRow("queued there") << false << QStringList{"hold", "IN", kCar, "status=02"};
    QTest::newRow("deleted") << false << QStringList{"header-delete", "IN", kCar};
    QTest::newRow("RKSP queued there") << true << QStringList{"hold", "ARRIVAL", kRkspCar, "status=02"};
    // Its queue still under way while the file would be written: the status
    // is stored only when its translator run ends, a second later.
    QTest::newRow("queue under way there") << false << QStringList{"held", "IN", kCar, "status=02"};
    QTest::newRow("RKSP queue under way there") << true << QStringList{"held", "ARRIVAL", kRkspCar, "status=02"};
}

void TestGateway::sendWhileAnotherCopyChangesIt()
{
    QFETCH(bool, rksp);
    QFETCH(QStringList, change);
    TestHome home;
    const QString outbox = makeClient(home);
    addManifest(home);
    addRksp(home);
    OtherCopyProcess other(home);
    int changed = -1;
    GatewaySend::setWritingHook([&] {
        if (change.first() == QLatin1String("hold"))
            changed = other.hold(change.at(1), change.at(2), change.at(3)) && other.release(true) ? 0 : 1;
        else if (change.first() == QLatin1String("held"))
            changed = other.hold(change.at(1), change.at(2), change.at(3), 1000) ? 0 : 1;
        else
            changed = other.run(change);
    });
    const auto unhook = qScopeGuard([] { GatewaySend::setWritingHook({}); });
    DialogScript script;
    script.answer(MsgBoxResult::Yes);
    const bool sent = rksp ? GatewaySend::SendRksp(kRkspCar, QStringLiteral("READY"))
                           : GatewaySend::SendManifest(kCar, true, QStringLiteral("READY"));
    QVERIFY2(changed == 0, qPrintable(other.error()));
    QVERIFY(!sent);
    QCOMPARE(script.last().prompt,
             rksp ? QStringLiteral("\nCann't Send this RKSP to Zezaz Sodravemi Gateway !!\n\nCek the Status")
                  : QStringLiteral("\nCann't Send this Manifest to Zezaz Sodravemi Gateway ?\n\nCek the Status"));
    QCOMPARE(entries(outbox), QStringList());  // no file, no flag left
    QVERIFY(!QFile::exists(home.file(QStringLiteral("gateway.log"))));
}

void TestGateway::sendRksp()
{
    TestHome home;
    const QString outbox = makeClient(home);
    const QString car = addRksp(home);
    QStringList whileWriting;
    GatewaySend::setWritingHook([&] { whileWriting = entries(outbox); });
    for (int i = 0; i < 2; ++i) {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY2(GatewaySend::SendRksp(car, QStringLiteral("READY")), qPrintable(script.prompts().join(u'|')));
    }
    GatewaySend::setWritingHook({});
    QCOMPARE(whileWriting, QStringList({car + QStringLiteral(".1.rcln")}) + QStringList({QStringLiteral("1.cln.flg")}));
    QCOMPARE(entries(outbox), QStringList({car + QStringLiteral(".1.rcln")}));
    // Sent twice before the gateway's run: two copies in the one file, each
    // its header line and its arrival line.
    const QByteArray bytes = readBytes(outbox + car + QStringLiteral(".1.rcln"));
    compareGolden(bytes.left(bytes.size() / 2), QStringLiteral("rksp.rcln"));
    QCOMPARE(bytes.mid(bytes.size() / 2), bytes.left(bytes.size() / 2));
    QCOMPARE(bytes.count("<HDR>"), 2);
    QCOMPARE(bytes.count("<DTL>"), 2);
    QCOMPARE(readBytes(home.file(QStringLiteral("gateway.log"))).count("Dilakukan Pengiriman RKSP ke GATEWAY "), 2);

    // Handed over and not yet taken by the gateway: the header still says
    // READY, but on a gateway client the RKSP is neither changed, deleted nor
    // given another agenda number. A stand-alone installation goes by the
    // status alone, and so does the client once the gateway has taken the file.
    RkspRecord::setWaitingAtGateway(&GatewaySend::RkspWaiting);
    const auto unregister = qScopeGuard([] { RkspRecord::setWaitingAtGateway({}); });
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, kdkpbc, noreg) VALUES ('AG1', '040300', '123456')"));
    RkspForm edit;
    edit.oldCar = car;
    edit.kode = QStringLiteral("AG1");
    edit.noaju = QStringLiteral("100231");
    edit.tgaju = QDate(2024, 1, 15);
    edit.modaText = QStringLiteral("1 - Vessel");
    edit.shipText = QStringLiteral("KM LAIN");
    edit.edited = {QStringLiteral("nmkapal")};
    const auto shipName = [&] { return home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK")).toString(); };
    QVERIFY(!GatewaySend::RkspWaiting(car));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    QVERIFY(GatewaySend::RkspWaiting(car));
    QVERIFY(!GatewaySend::RkspWaiting(car.left(25) + u'2'));
    QVERIFY(!GatewaySend::ManifestWaiting(car, true));  // an RKSP file is no manifest's
    const QString tail = QStringLiteral("\nRKSP ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway."
                                        "\nTunggu sampai Gateway mengambilnya, lalu coba lagi.");
    const RkspRecord::SaveOutcome saved = RkspRecord::SaveRksp(edit);
    QVERIFY(!saved.stored);
    QCOMPARE(saved.stale.message, QStringLiteral("Data Tidak Bisa Diubah") + tail);
    QCOMPARE(shipName(), QStringLiteral("KM SINAR JAYA"));
    QCOMPARE(RkspRecord::DeleteRksp(car, QStringLiteral("READY")).message, QStringLiteral("Data Tidak Bisa Dihapus") + tail);
    const AgendaRenumber::Outcome renumbered = AgendaRenumber::Renumber(
        QStringLiteral("AG1"), QStringLiteral("100231"), QDate(2024, 1, 15), QStringLiteral("100232"), QDate(2024, 1, 15));
    QVERIFY(!renumbered.renumbered);
    QCOMPARE(renumbered.notices.size(), 1);
    QCOMPARE(renumbered.notices.first().text, QStringLiteral("Data Tidak Bisa Diubah") + tail);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 1);
    QVERIFY(QFile::remove(outbox + car + QStringLiteral(".1.rcln")));
    QVERIFY(!GatewaySend::RkspWaiting(car));
    QVERIFY(RkspRecord::SaveRksp(edit).stored);
    QCOMPARE(shipName(), QStringLiteral("KM LAIN"));
    QVERIFY(writeBytes(outbox + car + QStringLiteral(".1.rcln"), bytes));

    // The RKSP is gone: nothing is written, and the send says so by its result.
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        QVERIFY(!GatewaySend::SendRksp(car, QStringLiteral("READY")));
        QVERIFY(!script.prompts().join(u'|').contains(QStringLiteral("Finished Send RKSP")));
    }
    QCOMPARE(readBytes(outbox + car + QStringLiteral(".1.rcln")), bytes);
    QCOMPARE(entries(outbox), QStringList({car + QStringLiteral(".1.rcln")}));
}

// A timed run whose status files cannot all be written leaves the clients
// the last run's files and says why in the gateway log; the next run that
// succeeds logs its result too.
void TestGateway::failedRunKeepsStatusFilesAndLogsWhy()
{
    TestHome gw;
    DialogScript script;
    const QString outbox = DropBox::GatewayOutbox();
    QDir().mkpath(outbox);
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), "last run\r\n"));
    // Only a manifest of digit 2 has a status now; its file cannot be written.
    const QString car2 = QStringLiteral("04030011111120240303212347");
    gw.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '04')"), {car2});
    gw.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen, kodekirim) "
                           "VALUES (?, '04', 'SNRF000004', 'IMA', 'ORI')"),
            {car2});
    QVERIFY(QDir().mkpath(outbox + QStringLiteral("2.Manrps")));

    const GatewayRun::Result r = GatewayRun::FullRun(outbox, true);
    QVERIFY(r.ran);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(readBytes(outbox + QStringLiteral("0.Manrps")), QByteArray("last run\r\n"));
    QStringList log = GatewayRun::LogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.last().contains(QStringLiteral(" otomatis ")) && log.last().contains(QStringLiteral("GAGAL: ") + r.error),
             qPrintable(log.last()));

    QVERIFY(QDir().rmdir(outbox + QStringLiteral("2.Manrps")));
    const GatewayRun::Result ok = GatewayRun::FullRun(outbox, false);
    QVERIFY2(ok.error.isEmpty(), qPrintable(ok.error));
    QCOMPARE(entries(outbox), QStringList{QStringLiteral("2.Manrps")});  // digit 0 has no line any more
    log = GatewayRun::LogLines();
    QCOMPARE(log.size(), 2);
    QVERIFY2(log.last().contains(QStringLiteral(" manual Selesai: 0 RKSP, 0 manifest dikirim, 1 file status")),
             qPrintable(log.last()));
}

// The status files, the gateway's run log and the sending log on a disk that
// refuses each of their writes in turn: the full disk is told and each file
// keeps what it held.
void TestGateway::fullDiskKeepsEveryFileAsItWas()
{
    TestHome gw;
    const QString outbox = gw.path() + QStringLiteral("/outbox/");
    QDir().mkpath(outbox);
    const QString car = QStringLiteral("04030012345620240301012345");
    gw.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '04')"), {car});
    gw.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kdgrup, angkutke, status) VALUES (?, '010', 'KM SINAR', '04')"),
            {car});
    const QDateTime at(QDate(2024, 3, 5), QTime(7, 5, 9));
    const std::optional<QByteArray> older("an older line\r\n");
    QCOMPARE(FailingFiles::refusedAtEachPoint(outbox + QStringLiteral("0.Manrps"), older,
                                              [&] { GatewayStatus::WriteManifestStatusFile(outbox); }),
             2);
    QCOMPARE(FailingFiles::refusedAtEachPoint(outbox + QStringLiteral("0.Manrps"), std::nullopt,
                                              [&] { DropBox::WriteWhole(outbox + QStringLiteral("0.Manrps"), "new\r\n"); }),
             2);
    QCOMPARE(FailingFiles::refusedAtEachPoint(GatewayRun::LogFile(), older,
                                              [&] { GatewayRun::AppendLog(at, false, QStringLiteral("Selesai")); }),
             2);
    QCOMPARE(FailingFiles::refusedAtEachPoint(gw.file(QStringLiteral("gateway.log")), older, [&] {
                 DropBox::AppendLog(gw.file(QStringLiteral("gateway.log")), QStringLiteral("Dilakukan Pengiriman"), car, at);
             }),
             2);
}

void TestGateway::statusLineThatCannotBeWritten()
{
    // The line of manifest B holds a character the file cannot carry: it is
    // logged with its document; A's line and the RKSP status file are written.
    const QString carA = QStringLiteral("04030012345620240301012345");
    const QString carB = QStringLiteral("04030065432120240302012346");
    const QString rksp = QStringLiteral("04030012345620240115100231");
    TestHome gw;
    const QString outbox = gw.path() + QStringLiteral("/outbox/");
    QDir().mkpath(outbox);
    const QString header = QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '04')");
    gw.exec(header, {carA});
    gw.exec(header, {carB});
    const QString status = QStringLiteral("INSERT INTO tblStatusKom (car, kdgrup, angkutke, status) VALUES (?, '010', ?, '04')");
    gw.exec(status, {carA, QStringLiteral("KM SINAR")});
    gw.exec(status, {carB, QStringLiteral("KM \u0141ADA")});
    gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '05', '781')"), {rksp});
    gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '1', '000777', '2024-01-20')"),
            {rksp});
    // A BC 1.0 date an older installation stored as yyyymmdd is the day it names.
    const QString older = QStringLiteral("04030012345620240116100232");
    gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '05', '781')"), {older});
    gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '1', '000778', '20240121')"),
            {older});

    QCOMPARE(GatewayStatus::WriteManifestStatusFile(outbox), QStringList{QStringLiteral("0.Manrps")});
    QCOMPARE(GatewayStatus::WriteRkspStatusFile(outbox), QStringList{QStringLiteral("1.rksprps")});
    const QStringList lines = splitCrLf(readBytes(outbox + QStringLiteral("0.Manrps")));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).startsWith(carA));
    QCOMPARE(splitCrLf(readBytes(outbox + QStringLiteral("1.rksprps"))),
             (QStringList{rksp + QStringLiteral("05000777") + QStringLiteral("20/01/2024"),
                          older + QStringLiteral("05000778") + QStringLiteral("21/01/2024")}));
    const QString log = QString::fromLatin1(readBytes(gw.file(QStringLiteral("gateway.log"))));
    QVERIFY2(log.contains(carB) && log.contains(QStringLiteral("U+0141")), qPrintable(log));
}

void TestGateway::statusFiles()
{
    // Two clients share the manifest digit 0 (cars A and B); C belongs to 2.
    const QString carA = QStringLiteral("04030012345620240301012345");
    const QString carB = QStringLiteral("04030065432120240302012346");
    const QString carC = QStringLiteral("04030011111120240303212347");
    const QString rksp = QStringLiteral("04030012345620240115100231");
    const QString jksp = QStringLiteral("04030012345620240116700001");
    QByteArray manrps0, manrps2, rksprps1;
    {
        TestHome gw;
        const QString outbox = gw.path() + QStringLiteral("/outbox/");
        QDir().mkpath(outbox);
        const QString header = QStringLiteral("INSERT INTO tblInManHeader (car, status, nobc11, tgbc11) VALUES (?, ?, ?, ?)");
        gw.exec(header, {carA, QStringLiteral("21"), QStringLiteral("000123"), QStringLiteral("05/03/2024")});
        gw.exec(header, {carB, QStringLiteral("04"), QVariant(), QVariant()});
        gw.exec(header, {carC, QStringLiteral("04"), QVariant(), QVariant()});
        const QString status = QStringLiteral(
            "INSERT INTO tblStatusKom (car, kdgrup, kdpel, angkutke, nopos, subpos, subsubpos, status, snrf, tgproses,"
            " jamproses, kdkpbc, jndokumen, kodekirim) VALUES (?, '010', 'IDTPP', ?, '0001', '00', '00', ?, ?,"
            " '05-03-2024', '10:15', '040300', ?, 'ORI')");
        gw.exec(status, {carA, QStringLiteral("KM SINAR"), QStringLiteral("21"), QStringLiteral("SNRF000001"),
                         QStringLiteral("IMA")});
        gw.exec(status, {carA, QStringLiteral("KM SINAR"), QStringLiteral("22"), QStringLiteral("SNRF000002"),
                         QStringLiteral("IMP")});
        gw.exec(status, {carB, QStringLiteral("MV OCEAN"), QStringLiteral("04"), QStringLiteral("SNRF000003"),
                         QStringLiteral("IMA")});
        gw.exec(status, {carC, QStringLiteral("MV OTHER"), QStringLiteral("04"), QStringLiteral("SNRF000004"),
                         QStringLiteral("IMA")});
        gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '05', '781'), (?, '05', '957')"),
                {rksp, jksp});
        // The BC 1.0 date is a date value (kept ISO); the BC 1.1 date the
        // short date text. The files carry both as the short date.
        gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '1', '000777', '2024-01-20'),"
                               " (?, '1', '000888', '2024-01-21')"),
                {rksp, jksp});

        QCOMPARE(GatewayStatus::WriteManifestStatusFile(outbox),
                 QStringList({QStringLiteral("0.Manrps"), QStringLiteral("2.Manrps")}));
        QCOMPARE(GatewayStatus::WriteRkspStatusFile(outbox), QStringList({QStringLiteral("1.rksprps")}));
        QCOMPARE(entries(outbox), QStringList({QStringLiteral("0.Manrps"), QStringLiteral("1.rksprps"),
                                               QStringLiteral("2.Manrps")}));  // no JKSP file
        manrps0 = readBytes(outbox + QStringLiteral("0.Manrps"));
        manrps2 = readBytes(outbox + QStringLiteral("2.Manrps"));
        rksprps1 = readBytes(outbox + QStringLiteral("1.rksprps"));
    }
    const QStringList lines0 = splitCrLf(manrps0);
    QCOMPARE(lines0.size(), 3);
    for (const QString& l : lines0)
        QCOMPARE(l.size(), 159);
    compareGolden(manrps0, QStringLiteral("status_0.Manrps"));
    QCOMPARE(splitCrLf(manrps2).size(), 1);
    compareGolden(rksprps1, QStringLiteral("status_1.rksprps"));

    TestHome client;
    const QString outbox = makeClient(client);
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps0));
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), rksprps1));
    QVERIFY(writeBytes(outbox + QStringLiteral("2.Manrps"), manrps2));

    // Busy: nothing is read.
    QVERIFY(writeBytes(outbox + QStringLiteral("serv.txt"), "put file\r\n"));
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.prompts(),
                 QStringList({QStringLiteral("Server is busy ... ... ...\nPlease Try Again a few minute later ")}));
    }
    QFile::remove(outbox + QStringLiteral("serv.txt"));

    // The first client has manifest A and the RKSP.
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, 'SENT')"), {carA});
    client.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '01', '781')"), {rksp});
    client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc) VALUES (?, '1', NULL), (?, '2', NULL)"), {rksp, rksp});
    client.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status) VALUES (?, '01')"), {carA});
    for (int run = 0; run < 2; ++run) {  // the same file twice gives the same rows
        if (run == 1)
            QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps0));
        DialogScript script;
        QSignalSpy told(&DocumentEvents::instance(), &DocumentEvents::documentsChanged);
        GatewayStatus::GetStatus();
        // The second time the RKSP file is gone.
        QCOMPARE(script.prompts().size(), run + 1);
        QCOMPARE(script.last().prompt, QStringLiteral("Response found...."));
        // The open windows and lists are told what changed behind them.
        QStringList families;
        for (const QList<QVariant>& notice : told)
            families << notice.at(0).toString();
        QCOMPARE(families, run == 0 ? QStringList({QStringLiteral("manifest"), DocumentEvents::arrival()})
                                    : QStringList({QStringLiteral("manifest")}));
    }
    QCOMPARE(client.scalar(QStringLiteral("SELECT group_concat(status, ',') FROM (SELECT status FROM tblStatusKom"
                                          " WHERE car = ? ORDER BY status)"),
                           {carA})
                 .toString(),
             QStringLiteral("21,22"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT status || nobc11 || tgbc11 FROM tblInManHeader WHERE car = ?"), {carA})
                 .toString(),
             QStringLiteral("22000123") + QStringLiteral("05/03/2024"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT group_concat(kdres) FROM tblResponMan WHERE car = ?"), {carA})
                 .toString(),
             QStringLiteral("22"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {rksp}).toString(),
             QStringLiteral("05"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE nobc = '000777' AND tgbc = '2024-01-20'"))
                 .toInt(),
             2);
    // The other client's line stays for it; the other digit's file is untouched.
    QCOMPARE(splitCrLf(readBytes(outbox + QStringLiteral("0.Manrps"))),
             QStringList({lines0.filter(carB).first()}));
    QCOMPARE(readBytes(outbox + QStringLiteral("2.Manrps")), manrps2);
    QVERIFY(!QFile::exists(outbox + QStringLiteral("1.rksprps")));

    // The second client of digit 0 has manifest B.
    client.exec(QStringLiteral("DELETE FROM tblInManHeader"));
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, 'SENT')"), {carB});
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.prompts(),
                 QStringList({QStringLiteral("Response not found....\nPlease Try Again a few minute later "),
                              QStringLiteral("Response found....")}));
    }
    QVERIFY(!QFile::exists(outbox + QStringLiteral("0.Manrps")));
    QCOMPARE(client.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {carB}).toString(),
             QStringLiteral("SENT"));  // no BC 1.1 number: the header keeps its status
    QCOMPARE(client.scalar(QStringLiteral("SELECT kdres FROM tblResponMan WHERE car = ?"), {carB}).toString(),
             QStringLiteral("04"));

    // Another copy of the program holding the database: told so, nothing
    // applied, the file kept for the next Get Status.
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps0));
    client.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    {
        HeldByAnother other;
        QVERIFY(other.take());
        DialogScript script;
        GatewayStatus::GetStatus();
        QVERIFY2(script.last().prompt.contains(QStringLiteral("terkunci")), qPrintable(script.last().prompt));
    }
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 0);
    QCOMPARE(readBytes(outbox + QStringLiteral("0.Manrps")), manrps0);

    // A malformed file: an error box, nothing applied, the file kept.
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps0 + "SHORT\r\n"));
    client.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.last().title, QStringLiteral(".:"));
        QCOMPARE(script.last().prompt, QStringLiteral("Error Found : File 0.Manrps baris 4: baris terpotong, 5 karakter, seharusnya 159"));
    }
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 0);
    QCOMPARE(readBytes(outbox + QStringLiteral("0.Manrps")), manrps0 + "SHORT\r\n");

    // The BC 1.0 date as older gateways wrote it (ISO) is read too; a date
    // field holding no date refuses the file, naming its line.
    const QByteArray iso = (rksp + QStringLiteral("05000999") + QStringLiteral("2024-01-22") + QStringLiteral("\r\n")).toLatin1();
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), iso + rksp.toLatin1() + "05000998" + "22-13-2024\r\n"));
    QVERIFY_THROWS_EXCEPTION(KavError, GatewayStatus::ReadRkspStatusFile(outbox, QStringLiteral("1")));
    QString why;
    try {
        GatewayStatus::ReadRkspLine(rksp + QStringLiteral("05000998") + QStringLiteral("22-13-2024"), "1.rksprps", 2);
    } catch (const KavError& e) {
        why = e.description();
    }
    QCOMPARE(why, QStringLiteral("File 1.rksprps baris 2: tgbc \"22-13-2024\" bukan tanggal"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE nobc = '000999'")).toInt(), 0);
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), iso));
    // The file's one line against the client's two rows: the number goes to
    // rows holding none.
    client.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = NULL, tgbc = NULL"));
    QCOMPARE(GatewayStatus::ReadRkspStatusFile(outbox, QStringLiteral("1")), 1);
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE nobc = '000999' AND tgbc = '2024-01-22'"))
                 .toInt(),
             2);
}

void TestGateway::newestMessageReadLast_data()
{
    // Two messages of one manifest, the newer one's row stored first (as a
    // re-sent original keeps its old row). Each row carries the time of its
    // last status, in the queue's form (dd/MM/yyyy, HHmm) or the
    // communication log's (yyyymmdd, HH:mm).
    QTest::addColumn<QStringList>("newer");  // status, tgproses, jamproses
    QTest::addColumn<QStringList>("older");
    QTest::newRow("other month, other forms") << QStringList{"03", "20240302", "09:00"}
                                              << QStringList{"04", "30/01/2024", "1030"};
    QTest::newRow("same day, later time") << QStringList{"21", "02/03/2024", "0905"}
                                          << QStringList{"05", "20240302", "08:59"};
}

void TestGateway::newestMessageReadLast()
{
    // A client's manifest header takes the status of the last line of its
    // car: the lines of a car follow the times of their messages, the newest
    // last, whatever order the gateway's rows are stored in.
    QFETCH(QStringList, newer);
    QFETCH(QStringList, older);
    QByteArray manrps;
    {
        TestHome gw;
        const QString outbox = gw.path() + QStringLiteral("/outbox/");
        QDir().mkpath(outbox);
        gw.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nobc11, tgbc11) VALUES (?, ?, '000123', '05/03/2024')"),
                {kCar, newer.at(0)});
        const QString status = QStringLiteral(
            "INSERT INTO tblStatusKom (car, kdgrup, status, snrf, tgproses, jamproses, jndokumen, kodekirim)"
            " VALUES (?, '010', ?, ?, ?, ?, 'IN', ?)");
        gw.exec(status, {kCar, newer.at(0), QStringLiteral("R2"), newer.at(1), newer.at(2), QStringLiteral("Original")});
        gw.exec(status, {kCar, older.at(0), QStringLiteral("R1"), older.at(1), older.at(2), QStringLiteral("Perubahan")});
        GatewayStatus::WriteManifestStatusFile(outbox, true);
        manrps = readBytes(outbox + QStringLiteral("0.Manrps"));
    }
    const QStringList lines = splitCrLf(manrps);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).mid(92, 2), newer.at(0));

    TestHome client;
    const QString outbox = makeClient(client);
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps));
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '02')"), {kCar});
    QCOMPARE(GatewayStatus::ReadManifestStatusFile(outbox, QStringLiteral("0")), 2);
    QCOMPARE(client.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCar}).toString(),
             newer.at(0));
}

void TestGateway::statusesOfTheOtherDirectionKept_data()
{
    // Whether the client also holds an outward manifest under the CAR.
    QTest::addColumn<bool>("outward");
    QTest::addColumn<QString>("kept");  // the client's rows after, by status
    QTest::newRow("CAR shared") << true << QStringLiteral("04/IN,21/IN,31/OUT,99/");
    QTest::newRow("inward manifest's alone") << false << QStringLiteral("04/IN,21/IN");
}

void TestGateway::statusesOfTheOtherDirectionKept()
{
    // The gateway's file brings the inward manifest's message statuses; an
    // outward manifest of the same CAR that the client sent by itself keeps
    // its own, and a row naming no direction stays while the CAR is shared.
    QFETCH(bool, outward);
    QFETCH(QString, kept);
    QByteArray manrps;
    {
        TestHome gw;
        const QString outbox = gw.path() + QStringLiteral("/outbox/");
        QDir().mkpath(outbox);
        gw.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nobc11, tgbc11) VALUES (?, '21', '000123', '05/03/2024')"),
                {kCar});
        const QString status = QStringLiteral(
            "INSERT INTO tblStatusKom (car, kdgrup, status, snrf, tgproses, jamproses, jndokumen, kodekirim)"
            " VALUES (?, '010', ?, ?, '02/03/2024', ?, 'IN', ?)");
        gw.exec(status, {kCar, QStringLiteral("04"), QStringLiteral("R1"), QStringLiteral("0900"), QStringLiteral("Original")});
        gw.exec(status, {kCar, QStringLiteral("21"), QStringLiteral("R2"), QStringLiteral("1000"), QStringLiteral("Perubahan")});
        GatewayStatus::WriteManifestStatusFile(outbox, true);
        manrps = readBytes(outbox + QStringLiteral("0.Manrps"));
    }
    TestHome client;
    const QString outbox = makeClient(client);
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '02')"), {kCar});
    if (outward)
        client.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status) VALUES (?, '31')"), {kCar});
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen, kodekirim) VALUES (?, ?, ?, ?, 'Original')");
    client.exec(row, {kCar, QStringLiteral("02"), QStringLiteral("R1"), QStringLiteral("IN")});
    client.exec(row, {kCar, QStringLiteral("31"), QStringLiteral("X7"), QStringLiteral("OUT ")});
    client.exec(row, {kCar, QStringLiteral("99"), QStringLiteral("X8"), QVariant()});
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps));
    for (int run = 0; run < 2; ++run) {  // the next run's file gives the same rows
        QCOMPARE(GatewayStatus::ReadManifestStatusFile(outbox, QStringLiteral("0")), 2);
        QCOMPARE(client.scalar(QStringLiteral("SELECT group_concat(s, ',') FROM (SELECT trim(status) || '/'"
                                              " || trim(ifnull(jndokumen, '')) AS s FROM tblStatusKom WHERE car = ?"
                                              " ORDER BY 1)"),
                               {kCar})
                     .toString(),
                 kept);
        QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps));
    }
    QCOMPARE(client.scalar(QStringLiteral("SELECT status FROM tblOutManHeader WHERE car = ?"), {kCar}).toString(),
             outward ? QStringLiteral("31") : QString());
}

void TestGateway::inwardHeaderTakesNoOutwardStatus()
{
    // The gateway writes the lines of an outward manifest sharing the CAR
    // with the inward manifest's BC 1.1 number; the outward rejection read
    // last is the outward manifest's, and the inward header keeps the status
    // of its own messages.
    TestHome client;
    const QString outbox = makeClient(client);
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '02')"), {kCar});
    GatewayStatus::ManifestLine in;
    in.car = kCar;
    in.status = QStringLiteral("21");
    in.snrf = QStringLiteral("R1");
    in.jndokumen = QStringLiteral("IN");
    in.kodekirim = QStringLiteral("Original");
    in.nobc11 = QStringLiteral("000123");
    in.tgbc11 = QStringLiteral("05/03/2024");
    GatewayStatus::ManifestLine out = in;
    out.status = QStringLiteral("48");
    out.snrf = QStringLiteral("R2");
    out.jndokumen = QStringLiteral("OUT");
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"),
                       (GatewayStatus::ManifestLineText(in) + QStringLiteral("\r\n") + GatewayStatus::ManifestLineText(out)
                        + QStringLiteral("\r\n"))
                           .toLatin1()));
    QCOMPARE(GatewayStatus::ReadManifestStatusFile(outbox, QStringLiteral("0")), 2);
    QCOMPARE(client.scalar(QStringLiteral("SELECT status || '|' || nobc11 || '|' || tgbc11 FROM tblInManHeader WHERE car = ?"),
                           {kCar})
                 .toString(),
             QStringLiteral("21|000123|05/03/2024"));
}

// Each response once: the row a client already holds for a status line is
// that line's response though its pos and sub-pos were stored with other
// blanks around them or as Null (the response reader stores an empty
// sub-pos as empty text, the line reads it as one blank).
void TestGateway::responseOfAPosStoredWithOtherBlanksKeptOnce_data()
{
    QTest::addColumn<QVariant>("nopos");
    QTest::addColumn<QVariant>("subpos");
    QTest::newRow("as the line holds them") << QVariant("0002") << QVariant(" ");
    QTest::newRow("empty sub-pos") << QVariant("0002") << QVariant("");
    QTest::newRow("Null sub-pos") << QVariant("0002") << QVariant(QMetaType::fromType<QString>());
    QTest::newRow("blank after the pos") << QVariant("0002 ") << QVariant("");
    QTest::newRow("blank before the pos") << QVariant(" 0002") << QVariant(" ");
}

void TestGateway::responseOfAPosStoredWithOtherBlanksKeptOnce()
{
    QFETCH(QVariant, nopos);
    QFETCH(QVariant, subpos);
    TestHome client;
    const QString outbox = makeClient(client);
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '02')"), {kCar});
    client.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdgrup, nopos, subpos, kdres, kdkpbc) "
                               "VALUES (?, '01I', ?, ?, '04', '040300')"),
                {kCar, nopos, subpos});
    GatewayStatus::ManifestLine l;
    l.car = kCar;
    l.kdgrup = QStringLiteral("01I");
    l.nopos = QStringLiteral("0002");
    l.status = QStringLiteral("04");
    l.kdkpbc = QStringLiteral("040300");
    l.jndokumen = QStringLiteral("IN");
    for (int run = 0; run < 2; ++run) {
        QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"),
                           (GatewayStatus::ManifestLineText(l) + QStringLiteral("\r\n")).toLatin1()));
        QCOMPARE(GatewayStatus::ReadManifestStatusFile(outbox, QStringLiteral("0")), 1);
        QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblResponMan WHERE car = ?"), {kCar}).toInt(), 1);
    }
}

void TestGateway::noGatewayRunWhileStatusesAreRead()
{
    // A gateway run replaces the status files whole; one that began while a
    // client reads them would have its new files replaced by the rest of the
    // old ones. The client holds its hand-over flag while it reads, and
    // lowers it before any message is shown.
    TestHome client;
    const QString outbox = makeClient(client);
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, '02')"), {kCar});
    const QByteArray line = kCar.toLatin1() + QByteArray(159 - 26, ' ');
    QByteArray manrps = line;
    manrps.replace(92, 2, "04");
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps + "\r\n"));
    QList<bool> runStarted;
    const QMetaObject::Connection c =
        connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, this, [&] {
            BusyMarker run(outbox);
            runStarted << run.acquire();
        });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(c); });
    bool runWhileBoxShown = false;
    DialogScript script;
    script.meanwhile([&] {
        BusyMarker run(outbox);
        runWhileBoxShown = run.acquire();
    });
    GatewayStatus::GetStatus();
    QCOMPARE(runStarted, QList<bool>({false}));
    QVERIFY(runWhileBoxShown);
    QCOMPARE(client.scalar(QStringLiteral("SELECT kdres FROM tblResponMan WHERE car = ?"), {kCar}).toString(),
             QStringLiteral("04"));
    QCOMPARE(entries(outbox), QStringList());

    // A gateway folder that is not there holds no status: no flag is raised
    // there and nothing fails.
    client.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
                {client.path() + QStringLiteral("/nowhere/kavrindolo")});
    script.clear();
    GatewayStatus::GetStatus();
    const QString notFound = QStringLiteral("Response not found....\nPlease Try Again a few minute later ");
    QCOMPARE(script.prompts(), QStringList({notFound, notFound}));
    QVERIFY(!QFileInfo::exists(client.path() + QStringLiteral("/nowhere")));
}

// What an older database kept with blanks around it: counters with blanks
// in front (the installation digit is the first digit of the number, for
// the files and flag of a send and for the status files read alike), and
// document numbers with blanks around them (the statuses go to those
// documents, and the files are not left behind for other installations).
void TestGateway::keptWithBlanksAround()
{
    TestHome client;
    const QString outbox = makeClient(client);
    client.exec(QStringLiteral("UPDATE tblSetting SET nomanif = '  012345', noagenda = ' 100231'"));
    const QString manifestCar = kCar + QStringLiteral("  ");
    const QString rkspCar = u' ' + kRkspCar;
    addRksp(client);
    client.exec(QStringLiteral("UPDATE tblHeaderPKK SET car = ?"), {rkspCar});
    client.exec(QStringLiteral("UPDATE tblDetilPKK SET car = ?"), {rkspCar});
    addManifest(client, manifestCar);
    QStringList whileWriting;
    GatewaySend::setWritingHook([&] { whileWriting << entries(outbox); });
    {
        const auto unhook = qScopeGuard([] { GatewaySend::setWritingHook({}); });
        DialogScript script;
        script.answer(MsgBoxResult::Yes).answer(MsgBoxResult::OK).answer(MsgBoxResult::Yes);
        // The RKSP window gives the car as stored, the manifest window without blanks.
        QVERIFY2(GatewaySend::SendRksp(rkspCar, QStringLiteral("READY")), qPrintable(script.prompts().join(u'|')));
        QVERIFY2(GatewaySend::SendManifest(kCar, true, QStringLiteral("READY")), qPrintable(script.prompts().join(u'|')));
    }
    QCOMPARE(whileWriting, QStringList({QStringLiteral("1.cln.flg"), QStringLiteral("0.cln.flg"),
                                        kRkspCar + QStringLiteral(".1.rcln")}));
    QCOMPARE(entries(outbox), QStringList({kRkspCar + QStringLiteral(".1.rcln"), kCar + QStringLiteral(".0.I.mcln")}));
    // The manifest as stored, pos and HS code and container.
    const QStringList sent = splitCrLf(readBytes(outbox + kCar + QStringLiteral(".0.I.mcln")));
    QCOMPARE(sent.filter(QStringLiteral("DTL01")).size(), 2);
    QCOMPARE(sent.filter(QStringLiteral("CNT01")).size(), 2);
    for (const QString& name : entries(outbox))
        QVERIFY(QFile::remove(outbox + name));

    client.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02'"));
    client.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, jndokumen, kodekirim) VALUES (?, '02', 'IN', 'Original')"),
                {manifestCar});
    GatewayStatus::ManifestLine manifest;
    manifest.car = kCar;
    manifest.status = QStringLiteral("21");
    manifest.jndokumen = QStringLiteral("IN");
    manifest.kodekirim = QStringLiteral("Original");
    manifest.nobc11 = QStringLiteral("000123");
    manifest.tgbc11 = QStringLiteral("05/03/2024");
    const GatewayStatus::RkspLine rksp{kRkspCar, QStringLiteral("05"), QStringLiteral("000777"), QStringLiteral("2024-01-20")};
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), (GatewayStatus::ManifestLineText(manifest) + QStringLiteral("\r\n")).toLatin1()));
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), (GatewayStatus::RkspLineText(rksp) + QStringLiteral("\r\n")).toLatin1()));
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Response found....")}));
    }
    QCOMPARE(entries(outbox), QStringList());
    QCOMPARE(client.scalar(QStringLiteral("SELECT status || nobc11 || tgbc11 FROM tblInManHeader WHERE car = ?"), {manifestCar})
                 .toString(),
             QStringLiteral("21000123") + QStringLiteral("05/03/2024"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT group_concat(car || '|' || status) FROM tblStatusKom")).toString(),
             manifestCar + QStringLiteral("|21"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT h.status || d.nobc || d.tgbc FROM tblHeaderPKK AS h, tblDetilPKK AS d"
                                          " WHERE h.car = d.car AND h.car = ?"),
                           {rkspCar})
                 .toString(),
             QStringLiteral("05000777") + QStringLiteral("2024-01-20"));
}

void TestGateway::cutStatusLineRefused_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    // A line cut inside (the status without its number, the manifest line
    // after its status), and a whole last line without its line end.
    QTest::newRow("rksp cut") << "status_cut_1.rksprps" << "1.rksprps"
                              << "File 1.rksprps baris 1: baris terpotong, 28 karakter, seharusnya 44";
    QTest::newRow("rksp unended") << "status_unended_1.rksprps" << "1.rksprps"
                                  << "File 1.rksprps baris 1: baris terpotong (tanpa akhir baris), file tidak lengkap.";
    QTest::newRow("manifest cut") << "status_cut_0.Manrps" << "0.Manrps"
                                  << "File 0.Manrps baris 1: baris terpotong, 94 karakter, seharusnya 159";
}

void TestGateway::cutStatusLineRefused()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QString, why);
    TestHome client;
    const QString outbox = makeClient(client);
    client.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES ('04030012345620240115100231', '02', '781')"));
    client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc) VALUES ('04030012345620240115100231', '1', '000001')"));
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES ('04030012345620240301012345', 'SENT')"));
    const QByteArray bytes = readBytes(QFINDTESTDATA(QStringLiteral("data/") + fixture));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(writeBytes(outbox + name, bytes));
    {
        DialogScript script;
        GatewayStatus::GetStatus();
        QCOMPARE(script.last().prompt, QStringLiteral("Error Found : ") + why);
    }
    // Nothing of it applied, and the file kept as it came.
    QCOMPARE(client.scalar(QStringLiteral("SELECT status || '|' || nobc FROM tblHeaderPKK JOIN tblDetilPKK USING (car)")).toString(),
             QStringLiteral("02|000001"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT status FROM tblInManHeader")).toString(), QStringLiteral("SENT"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 0);
    QCOMPARE(client.scalar(QStringLiteral("SELECT count(*) FROM tblResponMan")).toInt(), 0);
    QCOMPARE(readBytes(outbox + name), bytes);
}

void TestGateway::statusLinesReachCarsStoredWithBlanks_data()
{
    QTest::addColumn<QString>("around");
    QTest::newRow("blanks before") << QStringLiteral("  %1");
    QTest::newRow("blanks after") << QStringLiteral("%1  ");
    QTest::newRow("lower case") << QStringLiteral("%1");  // the car's letters, below
}

void TestGateway::statusLinesReachCarsStoredWithBlanks()
{
    // The client stored its RKSP and its manifest (loaded from another
    // installation, or from an older database) with blanks around their
    // cars; the gateway names them without.
    QFETCH(QString, around);
    const QString rksp = QStringLiteral("04030012345620240115100231");
    const QString manifest = QStringLiteral("AB030012345620240301012345");
    QByteArray rksprps, manrps;
    {
        TestHome gw;
        const QString outbox = gw.path() + QStringLiteral("/outbox/");
        QDir().mkpath(outbox);
        gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '05', '781')"), {rksp});
        gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '1', '000777', '2024-01-20')"),
                {rksp});
        gw.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nobc11, tgbc11) VALUES (?, '21', '000123', '05/03/2024')"),
                {manifest});
        gw.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kdgrup, kdpel, angkutke, nopos, subpos, subsubpos, status, snrf,"
                               " tgproses, jamproses, kdkpbc, jndokumen, kodekirim) VALUES (?, '010', 'IDTPP', 'KM SINAR',"
                               " '0001', '00', '00', '21', 'SNRF000001', '05-03-2024', '10:15', '040300', 'IMA', 'ORI')"),
                {manifest});
        GatewayStatus::WriteRkspStatusFile(outbox);
        GatewayStatus::WriteManifestStatusFile(outbox);
        rksprps = readBytes(outbox + QStringLiteral("1.rksprps"));
        manrps = readBytes(outbox + QStringLiteral("0.Manrps"));
    }
    QVERIFY(!rksprps.isEmpty() && !manrps.isEmpty());
    TestHome client;
    const QString outbox = makeClient(client);
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), rksprps));
    QVERIFY(writeBytes(outbox + QStringLiteral("0.Manrps"), manrps));
    const QString storedRksp = around.arg(rksp);
    const QString storedManifest = QTest::currentDataTag() == QLatin1String("lower case") ? manifest.toLower()
                                                                                          : around.arg(manifest);
    client.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '01', '781')"), {storedRksp});
    client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, '1')"), {storedRksp});
    client.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES (?, 'SENT')"), {storedManifest});

    QCOMPARE(GatewayStatus::ReadRkspStatusFile(outbox, QStringLiteral("1")), 1);
    QCOMPARE(GatewayStatus::ReadManifestStatusFile(outbox, QStringLiteral("0")), 1);
    QVERIFY(!QFile::exists(outbox + QStringLiteral("1.rksprps")));
    QVERIFY(!QFile::exists(outbox + QStringLiteral("0.Manrps")));
    QCOMPARE(client.scalar(QStringLiteral("SELECT car || '|' || status FROM tblHeaderPKK")).toString(),
             storedRksp + QStringLiteral("|05"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT car || '|' || nobc FROM tblDetilPKK")).toString(),
             storedRksp + QStringLiteral("|000777"));
    // The manifest's status rows are stored under its car as it is stored,
    // so its windows find them.
    QCOMPARE(client.scalar(QStringLiteral("SELECT car || '|' || status || '|' || nobc11 FROM tblInManHeader")).toString(),
             storedManifest + QStringLiteral("|21|000123"));
    QCOMPARE(client.scalar(QStringLiteral("SELECT group_concat(car, ',') FROM tblStatusKom")).toString(), storedManifest);
}

void TestGateway::rkspNumbersGoToTheirArrivalRows()
{
    // The gateway's RKSP has two arrival rows with different BC 1.0 numbers,
    // stored in the opposite order of their arrival numbers.
    const QString rksp = QStringLiteral("04030012345620240115100231");
    QByteArray file;
    {
        TestHome gw;
        const QString outbox = gw.path() + QStringLiteral("/outbox/");
        QDir().mkpath(outbox);
        gw.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '05', '781')"), {rksp});
        gw.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES (?, '2', '000222', '2024-01-22'),"
                               " (?, '1', '000111', '2024-01-21')"),
                {rksp, rksp});
        GatewayStatus::WriteRkspStatusFile(outbox);
        file = readBytes(outbox + QStringLiteral("1.rksprps"));
    }
    QCOMPARE(splitCrLf(file), QStringList({rksp + QStringLiteral("05000111") + QStringLiteral("21/01/2024"),
                                           rksp + QStringLiteral("05000222") + QStringLiteral("22/01/2024")}));

    // What each client row holds afterwards ("-" for none), by the rows it
    // had before ("nodatang=nobc", nobc "-" for none).
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        // The same rows: each takes its own line.
        {"1=-,2=-", "1=000111,2=000222"},
        {"1=000111,2=-", "1=000111,2=000222"},
        {"2=-,1=-", "1=000111,2=000222"},  // stored in another order
        // One row more or less than the gateway's: no row's number is replaced,
        // and two different numbers are given to no empty row.
        {"1=000111,2=000999,3=-", "1=000111,2=000999,3=-"},
        {"1=-,2=000222,3=-", "1=-,2=000222,3=-"},
    };
    for (const auto& c : cases) {
        TestHome client;
        const QString outbox = makeClient(client);
        QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), file));
        client.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '01', '781')"), {rksp});
        for (const QString& row : QString::fromLatin1(c.before).split(u',')) {
            const QString nobc = row.section(u'=', 1);
            client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc) VALUES (?, ?, ?)"),
                        {rksp, row.section(u'=', 0, 0), nobc == QLatin1String("-") ? QVariant() : QVariant(nobc)});
        }
        QCOMPARE(GatewayStatus::ReadRkspStatusFile(outbox, QStringLiteral("1")), 2);
        const QString after = client.scalar(QStringLiteral(
                                  "SELECT group_concat(nodatang || '=' || COALESCE(nobc, '-'), ',') FROM"
                                  " (SELECT nodatang, nobc FROM tblDetilPKK WHERE car = ? ORDER BY nodatang)"),
                                  {rksp}).toString();
        QCOMPARE(after, QString::fromLatin1(c.after));
        QCOMPARE(client.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {rksp}).toString(),
                 QStringLiteral("05"));
    }
    // Each number keeps its own date.
    TestHome client;
    const QString outbox = makeClient(client);
    QVERIFY(writeBytes(outbox + QStringLiteral("1.rksprps"), file));
    client.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, status, kddok) VALUES (?, '01', '781')"), {rksp});
    client.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, '1'), (?, '2')"), {rksp, rksp});
    QCOMPARE(GatewayStatus::ReadRkspStatusFile(outbox, QStringLiteral("1")), 2);
    QCOMPARE(client.scalar(QStringLiteral("SELECT group_concat(nobc || ' ' || tgbc, ',') FROM"
                                          " (SELECT nobc, tgbc FROM tblDetilPKK ORDER BY nodatang)")).toString(),
             QStringLiteral("000111 2024-01-21,000222 2024-01-22"));
}

void TestGateway::fieldReaders()
{
    using namespace ClientFields;
    QCOMPARE(ReadField(QStringLiteral("  ABC  DEF"), 5, 4), QStringLiteral("DEF"));
    QCOMPARE(ReadField(QStringLiteral("ABC"), 10, 5), QStringLiteral(" "));
    QCOMPARE(ReadNumberField(QStringLiteral("ABC"), 10, 5), QStringLiteral("0"));
    QCOMPARE(ReadFlagField(QStringLiteral("X0"), 2, 1), QStringLiteral("false"));
    QCOMPARE(ReadFlagField(QStringLiteral("X1"), 2, 1), QStringLiteral("true"));
    QVERIFY(tgl_fl_query(ReadField(QStringLiteral("ABC"), 10, 5), QStringLiteral("nobc")).column.isEmpty());
    const ClientFields::OptionalColumn c = tgl_fl_query(QStringLiteral("O'NEIL"), QStringLiteral("nmshipper"));
    QCOMPARE(c.column, QStringLiteral("nmshipper"));
    QCOMPARE(c.value.toString(), QStringLiteral("O'NEIL"));

    const QString text = QStringLiteral("a<\\n><\\n> b <\\n>");
    QString line = QStringLiteral("X") + text;
    line += QString(368 - line.size(), u' ') + u'Z';
    QCOMPARE(ReadMultiLineField(line, 2, text.size()), QStringLiteral("a\rb"));
    QCOMPARE(ReadMultiLineField(line.left(367), 2, text.size()), QString());

    QCOMPARE(time_in(QStringLiteral("   ")), QString());
    QCOMPARE(time_in(QStringLiteral("7:05")), QStringLiteral("07:05"));
    QCOMPARE(time_in(QStringLiteral("07:05:30")), QStringLiteral("07:05"));
    QCOMPARE(time_in(QStringLiteral("0705")), QStringLiteral("07:05"));
    QCOMPARE(date_in(QStringLiteral("05/03/2024")), QStringLiteral("05/03/2024"));  // day first
    QCOMPARE(date_in(QStringLiteral("20240305")), QStringLiteral("05/03/2024"));
    QCOMPARE(date_in(QString()), QString());
}

// Every client names its manifest files by the digit 0, and two clients of
// one agent and office can number a manifest alike. A waiting file of the
// name that holds another manifest is another client's: it stays as it was
// and this send is refused. The client's own file of an earlier send holds
// what is sent again and is replaced.
void TestGateway::sendManifestKeepsAnotherClientsFile()
{
    TestHome home;
    const QString outbox = makeClient(home);
    addManifest(home);
    const QString file = outbox + kCar + QStringLiteral(".0.I.mcln");
    const auto send = [&] {
        DialogScript script;
        script.answer(MsgBoxResult::Yes);
        const bool sent = GatewaySend::SendManifest(kCar, true, QStringLiteral("READY"));
        return std::make_pair(sent, script.last().prompt);
    };
    QVERIFY(send().first);
    const QByteArray own = readBytes(file);
    const QByteArray log = readBytes(home.file(QStringLiteral("gateway.log")));

    // Sent again while its file waits: replaced by the same bytes.
    QVERIFY(send().first);
    QCOMPARE(readBytes(file), own);

    // Another client's manifest under the name.
    QByteArray other = own.left(own.indexOf("\r\n") + 2);  // another manifest: a header alone
    other.replace(9, 5, "OTHER");
    QVERIFY(writeBytes(file, other));
    const QByteArray logBefore = readBytes(home.file(QStringLiteral("gateway.log")));
    const auto [sent, prompt] = send();
    QVERIFY(!sent);
    QVERIFY2(prompt.contains(QStringLiteral("sudah menunggu file manifest dengan CAR ") + kCar + QStringLiteral(" yang isinya lain")), qPrintable(prompt));
    QCOMPARE(readBytes(file), other);
    QCOMPARE(entries(outbox), QStringList({kCar + QStringLiteral(".0.I.mcln")}));  // no flag left
    QCOMPARE(readBytes(home.file(QStringLiteral("gateway.log"))), logBefore);
    QVERIFY(log.size() < logBefore.size());
}

QTEST_GUILESS_MAIN(TestGateway)
#include "test_gateway.moc"
