#include "failingfiles.h"
#include "heldbyanother.h"
#include "testhome.h"
#include "uploadsetup.h"

#include "manifest/lists/manifesttext.h"
#include "manifest/detail/manifestcontainers.h"
#include "manifest/detail/manifestdocuments.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifesths.h"
#include "manifest/record/manifestchange.h"
#include "manifest/upload/frmdepanrules.h"
#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadimport.h"
#include "manifest/upload/uploadrules.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <QFile>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace ManifestUpload;

namespace {
const QDateTime kNow(QDate(2024, 3, 1), QTime(10, 20, 30));
const QString kNewCar = QStringLiteral("04030012345620240301000001");
const QString kTarget = QStringLiteral("04030012345620240115000007");

QString fixture(const QString& name)
{
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

// A program folder with the settings row, agent AG1 (office 040300,
// registration 123456) and the rules database.
void prepare(TestHome& home)
{
    UploadSetup::prepare(home.file(QStringLiteral("validate.mdb")));
}

// The header boxes of a new inward manifest typed by hand (or read from the file).
UploadRequest newManifest(const QString& file)
{
    return UploadSetup::newManifest(file, kNow);
}

QSqlRecord row(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(Database::main());
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec() || !q.next())
        return QSqlRecord();
    return q.record();
}

qint64 count(TestHome& home, const QString& table)
{
    return home.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

// An inward manifest with pos 0001..n of group 01I: pos k has B/L "BL<k>",
// gross weight k * 10, volume k, packages k * 100 and one container.
void addTarget(TestHome& home, int n)
{
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, kodeagen, hjmlbl, hjmlcont, "
                             "hbruto, hvolume, hjmlkemas, lengkap, g01i) VALUES (?, '01', '040300', '1', 'MV TARGET', 'AG1', "
                             "?, ?, ?, ?, ?, -1, 1)"),
              {kTarget, n, n, 10.0 * n * (n + 1) / 2, 1.0 * n * (n + 1) / 2, 100.0 * n * (n + 1) / 2});
    for (int k = 1; k <= n; ++k) {
        const QString pos = QStringLiteral("%1").arg(k, 4, 10, QChar(u'0'));
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, bruto, volume, "
                                 "jmlcont, jmlkemas) VALUES (?, '01I', ?, '', '', ?, ?, ?, 1, ?)"),
                  {kTarget, pos, QStringLiteral("BL%1").arg(k), 10.0 * k, 1.0 * k, 100.0 * k});
        home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
                                 "VALUES (?, '01I', ?, '', '', ?)"),
                  {kTarget, pos, QStringLiteral("CONT%1").arg(k)});
        home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '01I', ?, ?, 'X')"),
                  {kTarget, pos, QStringLiteral("HS%1").arg(k)});
    }
}

// The split of the target's pos 0003 by the two pos of v30_two_pos.txt, the
// pos as the picker chose it: its id and B/L, its rows as stored now.
UploadRequest splitOfPos3(const DepanRules::SplitPosRow& chosen)
{
    UploadRequest r;
    r.method = Method::SplitPos;
    r.filePath = fixture(QStringLiteral("v30_two_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahId = chosen.id;
    r.posPecahBl = chosen.nobl;
    r.posPecahRows = SplitPosRows(kTarget, r.posPecah);
    r.now = kNow;
    r.header = newManifest(QString()).header;
    return r;
}

QStringList column(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(Database::main());
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    QStringList out;
    if (q.exec())
        while (q.next())
            out << q.value(0).toString();
    return out;
}
// A line with its fields at their columns.
QByteArray fields(int length, const QList<std::pair<int, QByteArray>>& values)
{
    QByteArray l(length, ' ');
    for (const auto& [start, v] : values)
        l.replace(start - 1, v.size(), v);
    return l + "\r\n";
}

// A V31 file of one pos of the group with one document line (office 040300,
// number 123, 15 January 2024).
QString writeGroupFile(const QString& path, const QByteArray& group)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(fields(115, {{1, "HDR0111ISMV SINAR BINTANG"}, {60, "ID"}, {62, "V.1"}, {75, "SGSIN"}, {85, "IDTPP"},
                         {95, "20240229"}, {109, "V31"}}));
    f.write(fields(170, {{1, "DTL01"}, {6, group}, {9, "0001"}, {90, "BL1"}, {120, "000000000000010000"}, {138, "000000000000000000"}}));
    f.write(fields(28, {{1, "DOK01PEB040300123"}, {21, "20240115"}}));
    return path;
}

// A V31 upload file: its header record of version `version` (blank for
// none) and the lines given.
QString writeV31File(const QString& path, const QByteArrayList& lines, const QByteArray& version = "V31")
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(fields(115, {{1, "HDR0111ISMV SINAR BINTANG"}, {60, "ID"}, {62, "V.1"}, {75, "SGSIN"}, {85, "IDTPP"},
                         {95, "20240229"}, {109, version}}));
    for (const QByteArray& l : lines)
        f.write(l.endsWith("\r\n") ? l : l + "\r\n");
    return path;
}

// A V31 pos record: B/L, gross weight and volume (18 columns each), container
// and package counts (5 and 8), B/L date, group, sub-pos and sub-sub-pos.
QByteArray v31Pos(const QByteArray& bl, const QByteArray& bruto = "000000000012345678",
                  const QByteArray& volume = "000000000000025000", const QByteArray& cont = "00001",
                  const QByteArray& kemas = "00000010", const QByteArray& date = "20240531",
                  const QByteArray& group = "01I", const QByteArray& subpos = "00", const QByteArray& subsubpos = "00")
{
    return fields(170, {{1, "DTL01"}, {6, group}, {9, "0001"}, {13, subpos}, {15, subsubpos}, {20, "SGSINSGSINIDTPPIDTPP"},
                        {40, "MOTHER VSL"}, {90, bl}, {110, date}, {120, bruto}, {138, volume}, {156, cont},
                        {161, kemas}, {169, "CT"}});
}
}

class TestManifestUpload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layouts_data();
    void layouts();
    void headerReader_data();
    void headerReader();
    void newInwardManifestFromV31();
    void addPosAfterTheLast();
    void agentStoredWithBlanksIsRegistered();
    void heldDatabaseIsNoFaultOfTheFile();
    void groupFlagsAndDocuments_data();
    void groupFlagsAndDocuments();
    void rejectedFileStoresNothing();
    void notAnUploadFileRefused_data();
    void notAnUploadFileRefused();
    void recordsBeforeTheFirstPos_data();
    void recordsBeforeTheFirstPos();
    void recordsPastTheirColumns_data();
    void recordsPastTheirColumns();
    void descriptionsOfTheirOwnPos_data();
    void descriptionsOfTheirOwnPos();
    void recordsInSmallLetters();
    void nilManifestFromItsHeader();
    void splitPosBeforeSending();
    void splitTakesThePartsOfThePosOutOfTheTotals_data();
    void splitTakesThePartsOfThePosOutOfTheTotals();
    void partialShipmentTotalsAreWhatItsRowsHold_data();
    void partialShipmentTotalsAreWhatItsRowsHold();
    void countsAsWrittenThatAreNoNumberStoreNothing_data();
    void countsAsWrittenThatAreNoNumberStoreNothing();
    void splitGivesNoRowTheKeyOfARowTakenOut();
    void splitTakesRowsStoredWithBlanksAroundThePosNumber_data();
    void splitTakesRowsStoredWithBlanksAroundThePosNumber();
    void splitMovesOnlyPosNumbers();
    void targetTakenByItsStoredState_data();
    void targetTakenByItsStoredState();
    void targetWaitingAtGatewayTakesNoPos();
    void unreadableStoredTotals_data();
    void unreadableStoredTotals();
    void splitPosChangedSinceChosen_data();
    void splitPosChangedSinceChosen();
    void noTargetChosen();
    void splitInAnOutwardUploadTakesNoInwardPos();
    void loadTakesTheCheckedText();
    void transferFindings_data();
    void transferFindings();
    void transferStops_data();
    void transferStops();
    void bc10TakenBetweenCheckAndLoad();
    void bc10StoredWithBlanksIsTaken_data();
    void bc10StoredWithBlanksIsTaken();
    void unusedBaseTakenBeforeTheLoad();
    void roundTripOfTheTextFile();
    void setupLaysOutRules();
    void everyDeliveredRule_data();
    void everyDeliveredRule();
    void rulesReadAgainWhenTheFileChanges();
    void v31PosRecords_data();
    void v31PosRecords();
    void subPosRowsStayWithTheirPos_data();
    void subPosRowsStayWithTheirPos();
    void documentFindingsOfOtherVersions_data();
    void documentFindingsOfOtherVersions();
};

void TestManifestUpload::layouts_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("v30Layout");
    QTest::addColumn<bool>("named");
    QTest::newRow("V21") << "V21" << true << true;
    QTest::newRow("v30 lower case") << "v30" << true << true;
    QTest::newRow("V31") << "V31" << false << true;
    QTest::newRow("blank") << "   " << false << false;
    QTest::newRow("other") << "V40" << false << false;
}

// The version chooses the layout; the field helpers read as the upload does.
void TestManifestUpload::layouts()
{
    QFETCH(QString, version);
    QFETCH(bool, v30Layout);
    QFETCH(bool, named);
    QCOMPARE(UploadFile::layoutOf(version) == UploadFile::Layout::V21ToV30, v30Layout);
    QCOMPARE(UploadFile::namedVersion(version), named);

    QCOMPARE(UploadFile::DecimalValue(QStringLiteral("000000000012345000")), QStringLiteral("1234.5"));
    QCOMPARE(UploadFile::DecimalText(QStringLiteral(" ")), QStringLiteral(" . "));
    QVERIFY(!UploadFile::IsNumber(QStringLiteral(" . ")));
    QCOMPARE(UploadFile::LeadingNumber(QStringLiteral("3X")), QStringLiteral("3"));
    QCOMPARE(UploadFile::LeadingNumber(QStringLiteral(" 12.345 65")), QStringLiteral("12.3457"));
    QCOMPARE(UploadFile::LeadingNumber(QStringLiteral(".5")), QStringLiteral("0.5"));
    for (const auto& [tenThousandths, text] : {std::pair{qint64(0), "0"}, std::pair{qint64(1230000), "123"},
                                               std::pair{qint64(10), "0.001"}, std::pair{qint64(-1), "-0.0001"},
                                               std::pair{qint64(12345), "1.2345"}})
        QCOMPARE(UploadFile::NumberText(tenThousandths), QString::fromLatin1(text));
    QCOMPARE(UploadFile::CleanFlatText(QStringLiteral("AB\tC")), QStringLiteral("AB C"));
    QCOMPARE(UploadFile::CleanFlatText(QStringLiteral("   ")), QString());
    // A line that begins with blanks is read shifted to the left.
    QCOMPARE(UploadFile::Tag(QStringLiteral("  DTL01")), QStringLiteral("DTL01"));
    QCOMPARE(UploadFile::DateText(QStringLiteral("20240531"), kNow.date()), QStringLiteral("31/05/2024"));
    QCOMPARE(UploadFile::DateText(QStringLiteral(" "), kNow.date()), QStringLiteral("01/03/2024"));
}

void TestManifestUpload::headerReader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");   // the message's title, empty when the header was read
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("nmangk");

    // A header record with its fields at their columns.
    const auto header = [](const QByteArray& date, const QByteArray& name = "MV SINAR BINTANG") {
        QByteArray l(115, ' ');
        const auto put = [&](int start, const QByteArray& v) { l.replace(start - 1, v.size(), v); };
        put(1, "HDR0111IS");
        put(10, name);
        put(50, "REG1234567");
        put(60, "ID");
        put(62, "V.2024-015");
        put(75, "SGSINMYPKGIDTPPIDBLW");
        put(95, date);
        put(103, "0830  V31MK40");
        return l + "\r\n";
    };
    QTest::newRow("leap day") << header("20240229") << "" << true << QDate(2024, 2, 29) << "MV SINAR BINTANG";
    QTest::newRow("month 13, day 45") << header("20241345") << "" << true << QDate(2024, 3, 1) << "MV SINAR BINTANG";
    QTest::newRow("blank date") << header("        ") << "" << true << kNow.date() << "MV SINAR BINTANG";
    QTest::newRow("second header wins")
        << header("20240229") + header("20240101", "MV KEDUA") << "" << true
        << QDate(2024, 1, 1) << "MV KEDUA";
    QTest::newRow("empty file") << QByteArray() << "Salah File" << false << QDate() << "-";
    QTest::newRow("no header") << QByteArray("DTL0101I0001\r\n") << "Header Kosong" << true << QDate() << "-";
    QTest::newRow("no header, last line blank") << QByteArray("DTL0101I0001\r\n   \r\n") << "Salah File" << false << QDate() << "-";
    QTest::newRow("day not digits") << header("2024XX01") << "Header Kosong" << true << QDate() << "MV SINAR BINTANG";
}

void TestManifestUpload::headerReader()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(bool, transfer);
    QFETCH(QDate, date);
    QFETCH(QString, nmangk);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("upload.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    const FileHeader h = ReadFileHeader(path, true, false, kNow.date());
    QCOMPARE(h.message.title, title);
    QCOMPARE(h.transferEnabled, transfer);
    QCOMPARE(h.date, date);
    QCOMPARE(h.nmangk, nmangk);
    // The reading stops at a date it cannot read: the boxes before it take
    // their values, the time box and what follows it do not.
    QCOMPARE(h.boxes, true);
    QCOMPARE(h.complete, title.isEmpty());
    if (title.isEmpty()) {
        QCOMPARE(h.moda, QStringLiteral("1 - Vessel"));
        // The file's register and voyage whole: a box's limit holds typing only.
        QCOMPARE(h.regkapal, QStringLiteral("REG1234567"));
        QCOMPARE(h.registration, QStringLiteral("REG1234567"));
        QCOMPARE(h.novoy, QStringLiteral("V.2024-015"));
        QCOMPARE(h.pelakhir, QStringLiteral("MYPKG"));
        QCOMPARE(h.pelbkr, QStringLiteral("IDTPP"));
        QCOMPARE(h.time, QStringLiteral("08:30"));
        QCOMPARE(h.version, QStringLiteral("V31"));
    }
    if (title == QLatin1String("Salah File"))
        QCOMPARE(h.message.text, QStringLiteral("Format File Tidak Dikenal, Silahkan Pilih File Yang Lain...!"));

    // The add-pos and split methods do not read the file.
    QVERIFY(!ReadFileHeader(path, false, false, kNow.date()).read);
    QVERIFY(ReadFileHeader(path, false, false, kNow.date()).transferEnabled);
}

// The load reads the lines the check read: a file changed or gone after the
// check does not change what is loaded.
void TestManifestUpload::loadTakesTheCheckedText()
{
    TestHome home;
    prepare(home);
    const QString path = home.file(QStringLiteral("upload.txt"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("v31_one_pos.txt")), path));
    UploadRequest r = newManifest(path);
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    QVERIFY(check.lines && !check.lines->isEmpty());

    QVERIFY(QFile::remove(path));
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write("not an upload file\r\n");
    changed.close();
    r.lines = check.lines;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    QCOMPARE(result.posStored, 1);
    QCOMPARE(column(QStringLiteral("SELECT nobl FROM tblInManDetil WHERE car = ?"), {kNewCar}), QStringList{QStringLiteral("BL1")});
}

// An agent whose code another installation stored with blanks around it (in
// small letters) is registered: the manifest is loaded under its office and
// registration instead of refused as an agent not registered.
void TestManifestUpload::agentStoredWithBlanksIsRegistered()
{
    TestHome home;
    prepare(home);
    home.exec(QStringLiteral("UPDATE tblShipping SET kodeagen = ' ag1' WHERE kodeagen = 'AG1'"));
    const UploadResult result = ImportFlatFile(newManifest(fixture(QStringLiteral("v31_one_pos.txt"))));
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(result.car, kNewCar);
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 1);
}

void TestManifestUpload::newInwardManifestFromV31()
{
    TestHome home;
    prepare(home);
    const UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    QCOMPARE(check.findingsText, QString());

    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    QCOMPARE(result.message.text, QStringLiteral("Data telah berhasil di-load."));
    QCOMPARE(result.message.title, QStringLiteral("Informasi"));
    QCOMPARE(result.car, kNewCar);

    const QSqlRecord h = row(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kNewCar});
    QCOMPARE(h.value("status").toString(), QStringLiteral("00"));
    QCOMPARE(h.value("hjmlbl").toInt(), 1);
    QCOMPARE(h.value("hjmlcont").toInt(), 1);
    QCOMPARE(h.value("hbruto").toDouble(), 1234.5678);
    QCOMPARE(h.value("hvolume").toDouble(), 2.5);
    QCOMPARE(h.value("hjmlkemas").toDouble(), 10.0);
    QCOMPARE(h.value("kdmoang").toString(), QStringLiteral("1"));
    QCOMPARE(h.value("tgtiba").toString(), QStringLiteral("29/02/2024"));
    QCOMPARE(h.value("jamtiba").toString(), QStringLiteral("08:30"));
    QCOMPARE(h.value("nobc10").toString(), QString());
    QCOMPARE(h.value("tgbc10").toString(), QStringLiteral(" "));
    QCOMPARE(h.value("idpguna").toString(), QStringLiteral("5"));
    QCOMPARE(h.value("g01i").toInt(), 1);
    QCOMPARE(h.value("g02i").toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000001"));

    const QSqlRecord p = row(QStringLiteral("SELECT * FROM tblInManDetil WHERE car = ?"), {kNewCar});
    QCOMPARE(p.value("kdgrup").toString(), QStringLiteral("01I"));
    QCOMPARE(p.value("nopos").toString(), QStringLiteral("0001"));
    QCOMPARE(p.value("bruto").toDouble(), 1234.5678);
    QCOMPARE(p.value("nobl").toString(), QStringLiteral("BL1"));
    QCOMPARE(p.value("tgbl").toString(), QStringLiteral("31/05/2024"));
    QCOMPARE(p.value("register").toString(), QStringLiteral("REG1234567"));
    // The quote as the file holds it; pieces joined after losing their blanks.
    QCOMPARE(p.value("nmshipper").toString(), QStringLiteral("PT O'BRIEN SHIPPERLINE TWO"));
    QCOMPARE(p.value("alshipper").toString(), QStringLiteral("-"));
    QCOMPARE(p.value("merkkemas").toString(), QStringLiteral("N/M\rMADE IN CHINA\r"));
    // V31 carries no marks, master fields or partial counts.
    QCOMPARE(p.value("console").toString(), QString());
    QCOMPARE(p.value("mnopos").toString(), QString());
    QCOMPARE(p.value("pjmlcont").toInt(), 0);
    QCOMPARE(p.value("jmlcont").toInt(), 1);
    QCOMPARE(p.value("jmlkemas").toInt(), 10);
    QCOMPARE(p.value("subpos").toString(), QString());

    const QSqlRecord hs = row(QStringLiteral("SELECT * FROM tblInManHS WHERE car = ?"), {kNewCar});
    QCOMPARE(hs.value("hs").toString(), QStringLiteral("847130"));
    QCOMPARE(hs.value("pos").toString(), QStringLiteral("0001"));
    QCOMPARE(hs.value("description").toString(), QStringLiteral("LAPTOP\nCOMPUTERS\n SPARE PARTS\n"));
    const QSqlRecord c = row(QStringLiteral("SELECT * FROM tblInManContainer WHERE car = ?"), {kNewCar});
    QCOMPARE(c.value("nocont").toString(), QStringLiteral("MSKU1234565"));
    QCOMPARE(c.value("nopos").toString(), QStringLiteral("0001"));
    QCOMPARE(c.value("tipecont").toString(), QStringLiteral("F"));
}

void TestManifestUpload::addPosAfterTheLast()
{
    TestHome home;
    prepare(home);
    addTarget(home, 7);
    UploadRequest r;
    r.method = Method::AddPos;
    r.filePath = fixture(QStringLiteral("v31_three_pos.txt"));
    r.carManif = kTarget;
    r.now = kNow;
    QVERIFY(CheckTransfer(r).proceed());  // no header checks when adding pos
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(column(QStringLiteral("SELECT nopos FROM tblInManDetil WHERE car = ? AND nobl IN ('BLA', 'BLB', 'BLC') "
                                   "ORDER BY nopos"),
                    {kTarget}),
             QStringList({"0008", "0009", "0010"}));
    const QSqlRecord h = row(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kTarget});
    QCOMPARE(h.value("hjmlbl").toInt(), 10);
    QCOMPARE(h.value("hbruto").toDouble(), 280.0 + 3 * 1234.5678);
    QCOMPARE(h.value("status").toString(), QStringLiteral("00"));
    QCOMPARE(h.value("lengkap").toInt(), 0);
    QCOMPARE(column(QStringLiteral("SELECT register FROM tblInManDetil WHERE car = ? AND nopos = '0008'"), {kTarget}),
             QStringList({"-"}));
    // The counter moves only with a new manifest.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));

    // Into a nil manifest (checked without pos): it is nil no longer.
    home.exec(QStringLiteral("DELETE FROM tblInManHeader"));
    for (const char* table : {"tblInManDetil", "tblInManContainer", "tblInManDokumen", "tblInManHS"})
        home.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    addTarget(home, 0);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nihil = -1"));
    QVERIFY(ImportFlatFile(r).ok);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nihil FROM tblInManHeader WHERE car = ?"), {kTarget}).toInt(), 0);
}

// Another copy of the program holding the database while a file is loaded:
// the clerk is told the database is held, to try again, not that the file
// has a fault at a segment and line; nothing is stored, and the same file
// loads once the database is free.
void TestManifestUpload::heldDatabaseIsNoFaultOfTheFile()
{
    TestHome home;
    prepare(home);
    const UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    QVERIFY(CheckTransfer(r).proceed());
    {
        HeldByAnother other;
        QVERIFY(other.take());
        const UploadResult held = ImportFlatFile(r);
        QVERIFY(!held.ok);
        QVERIFY2(held.message.text.contains(QStringLiteral("terkunci")) && !held.message.text.contains(QStringLiteral("segmen")),
                 qPrintable(held.message.text));
        QVERIFY(held.message.warning);
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {kNewCar}).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kNewCar}).toInt(), 1);
}

void TestManifestUpload::groupFlagsAndDocuments_data()
{
    QTest::addColumn<bool>("outward");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QString>("flag");  // the header column raised, empty for none
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("documents");
    QTest::newRow("inward 01I") << false << QByteArray("01I") << "g01i" << "01I" << 0;
    QTest::newRow("inward 08X") << false << QByteArray("08X") << "g06i" << "08X" << 0;
    QTest::newRow("inward 04e") << false << QByteArray("04e") << "g04i" << "04E" << 1;
    QTest::newRow("inward 10E: no flag") << false << QByteArray("10E") << "" << "10E" << 1;
    QTest::newRow("outward 08X") << true << QByteArray("08X") << "g08x" << "08X" << 0;
    QTest::newRow("outward 09E") << true << QByteArray("09E") << "g09e" << "09E" << 1;
}

// The group raises its header column by the direction; documents are kept
// for groups ending in E only.
void TestManifestUpload::groupFlagsAndDocuments()
{
    QFETCH(bool, outward);
    QFETCH(QByteArray, group);
    QFETCH(QString, flag);
    QFETCH(QString, stored);
    QFETCH(int, documents);
    TestHome home;
    prepare(home);
    UploadRequest r = newManifest(writeGroupFile(home.file(QStringLiteral("groups.txt")), group));
    r.direction = outward ? ManifestDirection::Outward : ManifestDirection::Inward;
    const ManifestTables t = ManifestTables::of(r.direction);
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    const QSqlRecord h = row(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t.tblHeader), {kNewCar});
    QStringList raised;
    for (int i = 0; i < h.count(); ++i)
        if (h.fieldName(i).startsWith(u'g') && h.value(i).toInt() != 0)
            raised << h.fieldName(i);
    QCOMPARE(raised, flag.isEmpty() ? QStringList() : QStringList{flag});
    QCOMPARE(column(QStringLiteral("SELECT kdgrup FROM %1").arg(t.tblDetil)), QStringList{stored});
    QCOMPARE(count(home, t.tblDokumen), qint64(documents));
    if (documents)
        QCOMPARE(column(QStringLiteral("SELECT dokkode || '|' || dokno || '|' || doktg || '|' || dokkpbc || '|' || serirekap FROM %1")
                            .arg(t.tblDokumen)),
                 QStringList{QStringLiteral("1|000123|15/01/2024|040300| ")});
}

void TestManifestUpload::rejectedFileStoresNothing()
{
    TestHome home;
    prepare(home);
    QVERIFY(!QDir(home.file(QStringLiteral("errlog"))).exists());
    const UploadRequest r = newManifest(fixture(QStringLiteral("v30_bad_packages.txt")));
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    QCOMPARE(result.findings, QStringList({"BL Counter ke:3 cek Pos:0001 ;BL:BL1   ;Packages:12A"}));
    QCOMPARE(QStringLiteral("1.") + result.findings.first(), QStringLiteral("1.BL Counter ke:3 cek Pos:0001 ;BL:BL1   ;Packages:12A"));
    QCOMPARE(result.message.text, QStringLiteral("Data gagal di load..... "));
    QCOMPARE(result.timeStamp, QStringLiteral("010324102030"));
    // The error log goes into errlog/, made for it.
    QCOMPARE(result.errorLog, home.file(QStringLiteral("errlog/010324102030.log")));
    QFile log(result.errorLog);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("BL Counter ke:3 cek Pos:0001 ;BL:BL1   ;Packages:12A\r\n"));
    log.close();
    // A full disk at the log's write or sync: the findings stay, the log is
    // not named and the full disk is said.
    UploadResult unlogged;
    QCOMPARE(FailingFiles::failAtEachPoint([&] { QFile::remove(result.errorLog); },
                                           [&] { unlogged = ImportFlatFile(r); },
                                           [&](int) {
                                               QCOMPARE(unlogged.findings, result.findings);
                                               QCOMPARE(unlogged.errorLog, QString());
                                               QVERIFY(unlogged.message.warning);
                                               QVERIFY2(FailingFiles::tellsDiskFull(unlogged.message.text),
                                                        qPrintable(unlogged.message.text));
                                               QCOMPARE(QDir(home.file(QStringLiteral("errlog"))).entryList({QStringLiteral("0103*")}, QDir::Files),
                                                        QStringList());
                                           }),
             2);
    QCOMPARE(unlogged.errorLog, result.errorLog);
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManHS", "tblInManContainer", "tblInManDokumen"})
        QCOMPARE(count(home, QString::fromLatin1(table)), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));

    // An unknown agent is refused before anything is read.
    UploadRequest unknown = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    unknown.header.kodeagen = QStringLiteral("XX9");
    const UploadResult refused = ImportFlatFile(unknown);
    QVERIFY(!refused.ok);
    QCOMPARE(refused.message.text, QStringLiteral("Agen kavrindolo tidak terdaftar !!! "));
    QCOMPARE(count(home, QStringLiteral("tblInManHeader")), 0);

    // An agent without a registration number would give a short CAR.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, kdkpbc, noreg) VALUES ('AG2', '040300', '')"));
    unknown.header.kodeagen = QStringLiteral("AG2");
    QCOMPARE(ImportFlatFile(unknown).message.text,
             QStringLiteral("Nomor CAR tidak dapat dibuat: nomor registrasi agen AG2 belum diisi."));
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 0);

    // A CAR already taken is refused before anything is written; the next
    // free agenda number after the counter is offered for another try (000002
    // is taken as well, by an outward manifest made elsewhere: a CAR names
    // one manifest of either direction; 000003 by a container row an older
    // database left without its header, which a header stored under that
    // CAR would take as its own).
    QVERIFY(ImportFlatFile(newManifest(fixture(QStringLiteral("v31_one_pos.txt")))).ok);
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status) VALUES (?, '00')"), {kNewCar.left(20) + "000002"});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0009', 'OLDU0000001')"),
              {kNewCar.left(20) + "000003"});
    UploadRequest again = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    const UploadResult taken = ImportFlatFile(again);
    QCOMPARE(taken.message.text,
             QStringLiteral("Nomor CAR tidak dapat dibuat: nomor %1 sudah dipakai manifest lain.\r\n"
                            "Nomor aju diganti menjadi 000004; tekan &Transfer lagi.")
                 .arg(kNewCar));
    QCOMPARE(taken.agendaProposal, QStringLiteral("000004"));
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000001"));
    // The number typed is refused for those rows too, not stored beside them.
    again.header.noaju = QStringLiteral("000003");
    QCOMPARE(ImportFlatFile(again).agendaProposal, QStringLiteral("000004"));
    QCOMPARE(count(home, QStringLiteral("tblInManHeader")), 1);
    again.header.noaju = taken.agendaProposal;
    const UploadResult stored = ImportFlatFile(again);
    QVERIFY(stored.ok);
    QCOMPARE(stored.car, kNewCar.left(20) + "000004");
    // The counter follows the number stored, not the one after it had.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000004"));
}

void TestManifestUpload::notAnUploadFileRefused_data()
{
    QFile f(fixture(QStringLiteral("v31_one_pos.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    QByteArray utf16;
    for (const char c : good)
        utf16 += QByteArray(1, c) + '\0';
    QByteArray crOnly = good;
    crOnly.replace("\r\n", "\r");
    QByteArray random;
    for (int i = 0; i < 2000; ++i)
        random += char(1 + (i * 7919 + 13) % 250);  // no NUL: that has its own message
    QByteArray nul = good;
    nul[nul.indexOf("BL1") + 1] = '\0';

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // the refusal of both the check and the load; empty: a finding of the load
    // Without pos the file is a nil manifest's only with its header record:
    // refused as the header reader refuses it otherwise.
    const QString wrongFile = QStringLiteral("Format File Tidak Dikenal, Silahkan Pilih File Yang Lain...!");
    const QString noHeader = QStringLiteral("Informasi Header Manifest \r\nKavrindolo dan Sarana Kavrindolo Tidak Ditemukan\r\n"
                                            "Silahkan Entry Data Header terlebih dahulu");
    QTest::newRow("empty") << QByteArray() << wrongFile;
    QTest::newRow("utf-16") << utf16 << QStringLiteral("Baris ke 1 file berisi karakter NUL; file tidak di-load.");
    QTest::newRow("cr only") << crOnly << wrongFile;
    QTest::newRow("random") << random << wrongFile;
    QTest::newRow("text without header") << QByteArray("not an upload file\r\n") << noHeader;
    QTest::newRow("blank last line") << QByteArray("not an upload file\r\n   \r\n") << wrongFile;
    QTest::newRow("nul in a field") << nul << QStringLiteral("Baris ke 2 file berisi karakter NUL; file tidak di-load.");
    // The pos records twice: every B/L would be stored twice.
    QTest::newRow("listed twice") << good + good.mid(good.indexOf('\n') + 1) << QString();
    // Another file run into this one: its pos would join this manifest.
    QFile other(fixture(QStringLiteral("v31_three_pos.txt")));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QTest::newRow("two files run together")
        << good + other.readAll() << QStringLiteral("Baris ke 11 file berisi header (HDR01) kedua; file tidak di-load.");
    // A file cut short: a copy broken off inside its last line (the
    // container cut to its number), or a record cut to the first letters of
    // its tag (the container passed over as a line of another kind).
    const QString cut = QStringLiteral("Baris ke %1 file terpotong; file tidak di-load.");
    QTest::newRow("last line cut") << good.left(good.size() - 30) << cut.arg(10);
    QByteArray fragment = good;
    fragment.replace("CNT01", "CNT0\r\nCNT01");
    QTest::newRow("tag cut, line ended") << fragment << cut.arg(10);
    QTest::newRow("tag cut at the end") << good + "CNT0" << cut.arg(11);
    // A line broken in two by a line end inside it: its rest, passed over as
    // a line of another kind, would be lost from the record above it (the
    // shipper's name cut to "LINE", the pos's packages read as 0).
    const QString rest = QStringLiteral("Baris ke %1 file terpotong: baris ke %2 bukan data manifest melainkan sambungannya; "
                                        "file tidak di-load.");
    QByteArray brokenText = good;
    brokenText.replace("DTL02SNM  LINE TWO", "DTL02SNM  LINE\r\nTWO");
    QTest::newRow("text broken in two") << brokenText << rest.arg(4).arg(5);
    QByteArray brokenPos = good;
    brokenPos.replace("0000000100000010CT", "0000000100000\r\n010CT");
    QTest::newRow("pos record broken in two") << brokenPos << rest.arg(2).arg(3);
}

// A file that is no upload file is refused with a message, by the check and
// by the load, and nothing of it is stored.
void TestManifestUpload::notAnUploadFileRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TestHome home;
    prepare(home);
    const QString path = home.file(QStringLiteral("upload.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const UploadRequest r = newManifest(path);
    const TransferCheck check = CheckTransfer(r);
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    if (message.isEmpty()) {
        QVERIFY(check.proceed());
        QCOMPARE(result.findings.size(), 1);
        QVERIFY2(result.findings.first().endsWith(QStringLiteral(";BL sudah tercantum pada baris 2")),
                 qPrintable(result.findings.first()));
    } else {
        QCOMPARE(check.stop.text, message);
        QCOMPARE(result.message.text, message);
    }
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManHS", "tblInManContainer", "tblInManDokumen"})
        QCOMPARE(count(home, QString::fromLatin1(table)), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));
}

// A file of its header record alone is a nil manifest: no findings, the
// header checks, and a header without pos rows, its totals 0. Pos to add
// need pos.
// A container or HS record before the file's first pos record belongs to
// no pos: it is a finding, and nothing is stored (not a container or HS row
// under no pos, counted in the header).
void TestManifestUpload::recordsBeforeTheFirstPos_data()
{
    QTest::addColumn<QStringList>("stray");
    QTest::addColumn<QString>("finding");
    QTest::newRow("container") << QStringList{QStringLiteral("CNT010001MSKU7777777              40F  SEAL77")}
                               << QStringLiteral("Baris ke 2 (CNT01) ada sebelum data pos (DTL01) pertama.");
    QTest::newRow("HS code") << QStringList{QStringLiteral("DTL02HSC  999999"), QStringLiteral("DTL02DES  STRAY")}
                             << QStringLiteral("Baris ke 2 (DTL02 HSC) ada sebelum data pos (DTL01) pertama.");
}

void TestManifestUpload::recordsBeforeTheFirstPos()
{
    QFETCH(QStringList, stray);
    QFETCH(QString, finding);
    TestHome home;
    prepare(home);
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    const TransferCheck check = CheckTransfer(r);
    QVERIFY(check.lines);
    QStringList lines = *check.lines;
    for (int i = 0; i < stray.size(); ++i)
        lines.insert(1 + i, stray.at(i));
    r.lines = lines;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    QVERIFY2(result.findings.contains(finding), qPrintable(result.findings.join(QStringLiteral(" | "))));
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManHS", "tblInManContainer", "tblInManDokumen"})
        QCOMPARE(count(home, QString::fromLatin1(table)), 0);
}

// A text or container record holding more than its columns (a text past
// its 200 characters, another record run into it without its line end) is
// a finding: nothing is stored, rather than the rest dropped unseen.
void TestManifestUpload::recordsPastTheirColumns_data()
{
    QTest::addColumn<QString>("start");  // the fixture line to replace, by its beginning
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("finding");
    QTest::newRow("shipper past 200 characters")
        << "DTL02SNM  PT O'BRIEN" << QStringLiteral("DTL02SNM  ") + QString(200, u'A') + QStringLiteral("BCD")
        << "Baris ke 3 (DTL02 SNM) berisi data melewati kolom 210: \"BCD\".";
    const QString container = QStringLiteral("CNT010001MSKU1234565              40F  SEAL01         ");
    QTest::newRow("two containers run together")
        << "CNT01" << container + QStringLiteral("CNT010001MSKU7654321              20F  SEAL02")
        << "Baris ke 10 (CNT01) berisi data melewati kolom 54: \"CNT010001MSKU7654321              20F  S\".";
}

void TestManifestUpload::recordsPastTheirColumns()
{
    QFETCH(QString, start);
    QFETCH(QString, line);
    QFETCH(QString, finding);
    TestHome home;
    prepare(home);
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    const TransferCheck check = CheckTransfer(r);
    QVERIFY(check.lines);
    QStringList lines = *check.lines;
    for (QString& l : lines)
        if (l.startsWith(start))
            l = line;
    r.lines = lines;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    QCOMPARE(result.findings, QStringList{finding});
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManHS", "tblInManContainer", "tblInManDokumen"})
        QCOMPARE(count(home, QString::fromLatin1(table)), 0);
    // The same records within their columns load.
    r.lines = *check.lines;
    QVERIFY(ImportFlatFile(r).ok);
}

// A goods description belongs to the HS code above it in its own pos: one
// whose code came under an earlier pos is a finding, not a text added to
// that pos's goods.
void TestManifestUpload::descriptionsOfTheirOwnPos_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QStringList>("hs");  // pos, code and description of each HS row stored
    const QByteArray badVolume = v31Pos("BL1", "000000000012345678", QByteArray(18, ' '));
    QTest::newRow("each pos its own code")
        << QByteArrayList{v31Pos("BL1"), "DTL02HSC  111111", "DTL02DES  ONE", v31Pos("BL2"), "DTL02HSC  222222",
                          "DTL02DES  TWO"}
        << QStringList() << QStringList{"0001 111111 ONE\n", "0002 222222 TWO\n"};
    QTest::newRow("description in the next pos")
        << QByteArrayList{v31Pos("BL1"), "DTL02HSC  111111", "DTL02DES  ONE", v31Pos("BL2"), "DTL02DES  TWO"}
        << QStringList{"Baris ke 6 (DTL02 DES) tidak didahului kode HS (DTL02 HSC) pada pos yang sama."} << QStringList();
    QTest::newRow("code alone in the pos before")
        << QByteArrayList{v31Pos("BL1"), "DTL02HSC  111111", v31Pos("BL2"), "DTL02DES  TWO"}
        << QStringList{"Baris ke 5 (DTL02 DES) tidak didahului kode HS (DTL02 HSC) pada pos yang sama."} << QStringList();
    // After another finding a pos's own code still opens its item.
    QTest::newRow("own code after a finding")
        << QByteArrayList{badVolume, "DTL02HSC  111111", "DTL02DES  ONE", v31Pos("BL2"), "DTL02HSC  222222",
                          "DTL02DES  TWO"}
        << QStringList{"BL Counter ke:3 cek Pos:0001 ;BL:BL1 ;Volume:0  "} << QStringList();
}

void TestManifestUpload::descriptionsOfTheirOwnPos()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, findings);
    QFETCH(QStringList, hs);
    TestHome home;
    prepare(home);
    const UploadResult result = ImportFlatFile(newManifest(writeV31File(home.file(QStringLiteral("hs.txt")), lines)));
    QCOMPARE(result.findings, findings);
    QCOMPARE(result.ok, findings.isEmpty());
    QCOMPARE(column(QStringLiteral("SELECT pos || ' ' || hs || ' ' || description FROM tblInManHS ORDER BY pos")), hs);
    if (!result.ok)
        QCOMPARE(count(home, QStringLiteral("tblInManDetil")), qint64(0));
}

// Record tags and kinds written in small letters by another program name
// the same records: a pos record passed over would leave its containers,
// HS codes and documents to the pos above it.
void TestManifestUpload::recordsInSmallLetters()
{
    TestHome home;
    prepare(home);
    const auto container = [](const QByteArray& tag, const QByteArray& number) {
        return fields(55, {{1, tag}, {10, number}, {35, "40"}, {37, "F"}, {40, "SEAL"}});
    };
    const QString path = writeV31File(home.file(QStringLiteral("small.txt")),
                                      {v31Pos("BL1"), container("CNT01", "AAAU1111111"),
                                       v31Pos("BL2", "000000000012345678", "000000000000025000", "00001", "00000010", "20240531", "09e")
                                           .replace(0, 5, "dtl01"),
                                       "dtl02snm  SHIPPER TWO", "dtl02hsc  222222", "Dtl02Des  TWO", container("cnt01", "BBBU2222222"),
                                       fields(28, {{1, "dok01peb040300123"}, {21, "20240115"}})});
    UploadRequest r = newManifest(path);
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    // The check reads the small-letter pos as a pos too: its group is told.
    QCOMPARE(check.findings, QStringList{QStringLiteral("Kode Grup 09e tidak Sesuai Dengan Inward Manifest")});
    const UploadResult result = ImportFlatFile(newManifest(path));
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    QCOMPARE(column(QStringLiteral("SELECT kdgrup || ' ' || nopos || ' ' || nobl || ' ' || nmshipper FROM tblInManDetil ORDER BY id")),
             (QStringList{QStringLiteral("01I 0001 BL1 -"), QStringLiteral("09E 0001 BL2 SHIPPER TWO")}));
    QCOMPARE(column(QStringLiteral("SELECT kdgrup || ' ' || nopos || ' ' || nocont FROM tblInManContainer ORDER BY id")),
             (QStringList{QStringLiteral("01I 0001 AAAU1111111"), QStringLiteral("09E 0001 BBBU2222222")}));
    QCOMPARE(column(QStringLiteral("SELECT kdgrup || ' ' || pos || ' ' || hs || ' ' || description FROM tblInManHS")),
             QStringList{QStringLiteral("09E 0001 222222 TWO\n")});
    QCOMPARE(column(QStringLiteral("SELECT kdgrup || ' ' || nopos || ' ' || dokkode || ' ' || dokno FROM tblInManDokumen")),
             QStringList{QStringLiteral("09E 0001 1 000123")});
}

void TestManifestUpload::nilManifestFromItsHeader()
{
    TestHome home;
    prepare(home);
    QFile original(fixture(QStringLiteral("v31_one_pos.txt")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray header = original.readLine();
    QVERIFY(header.startsWith("HDR01"));
    const QString path = home.file(QStringLiteral("nihil.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(header);
    f.close();
    UploadRequest r = newManifest(path);
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    QCOMPARE(check.findingsText, QString());
    r.lines = check.lines;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    QCOMPARE(result.posStored, 0);
    const QSqlRecord h = row(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kNewCar});
    QCOMPARE(h.value("status").toString(), QStringLiteral("00"));
    QCOMPARE(h.value("hjmlbl").toInt(), 0);
    QCOMPARE(h.value("hjmlcont").toInt(), 0);
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 0);

    // The header checks still apply.
    r = newManifest(path);
    r.header.nmangk.clear();
    QCOMPARE(CheckTransfer(r).stop.text, QStringLiteral("Lengkapi data !"));
    // Pos added to a manifest: none in the file, nothing to add.
    addTarget(home, 1);
    r = newManifest(path);
    r.method = Method::AddPos;
    r.carManif = kTarget;
    QCOMPARE(CheckTransfer(r).stop.text, QStringLiteral("File tidak berisi data pos (DTL01); file tidak di-load."));
}

void TestManifestUpload::splitPosBeforeSending()
{
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    UploadRequest r;
    r.method = Method::SplitPos;
    r.filePath = fixture(QStringLiteral("v30_two_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahBl = QStringLiteral("BL3");
    // The rows it deletes as they were when it was chosen: a change to
    // another pos since does not hold the split back.
    r.posPecahRows = SplitPosRows(kTarget, QStringLiteral("0003"));
    home.exec(QStringLiteral("UPDATE tblInManContainer SET sealnum = 'SEAL4' WHERE nopos = '0004'"));
    r.now = kNow;
    r.header = newManifest(QString()).header;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(column(QStringLiteral("SELECT nopos || ':' || nobl || ':' || ifnull(mnobl, '') FROM tblInManDetil WHERE car = ? "
                                   "ORDER BY nopos"),
                    {kTarget}),
             QStringList({"0001:BL1:", "0002:BL2:", "0003:BL4:", "0004:BL5:", "0005:HBL1:BL3", "0006:HBL2:BL3"}));
    QCOMPARE(column(QStringLiteral("SELECT pos || hs FROM tblInManHS WHERE car = ? ORDER BY pos"), {kTarget}),
             QStringList({"0001HS1", "0002HS2", "0003HS4", "0004HS5"}));
    QCOMPARE(column(QStringLiteral("SELECT nopos || nocont FROM tblInManContainer WHERE car = ? ORDER BY nopos"), {kTarget}),
             QStringList({"0001CONT1", "0002CONT2", "0003CONT4", "0004CONT5"}));
    // The split pos leaves the totals: 5 - 1 + 2 B/L; its 30 kg, 3 m3 and
    // 300 packages go, the file's 2 x 12.5 kg, 2 x 3 m3 and 2 x 10 come in.
    const QSqlRecord h = row(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kTarget});
    QCOMPARE(h.value("hjmlbl").toInt(), 6);
    QCOMPARE(h.value("hbruto").toDouble(), 150.0 - 30 + 25);
    QCOMPARE(h.value("hvolume").toDouble(), 15.0 - 3 + 6);
    QCOMPARE(h.value("hjmlkemas").toDouble(), 1500.0 - 300 + 20);
    QCOMPARE(h.value("hjmlcont").toInt(), 4);
    // The target was READY; the pos split in have not been checked, so it is
    // no longer complete and no message is built until "Cek" has seen them.
    QCOMPARE(h.value("status").toString(), QStringLiteral("00"));
    QCOMPARE(h.value("lengkap").toInt(), 0);
    const QSqlRecord p = row(QStringLiteral("SELECT * FROM tblInManDetil WHERE car = ? AND nopos = '0005'"), {kTarget});
    QCOMPARE(p.value("mnopos").toString(), QStringLiteral("0003"));
    QCOMPARE(p.value("mjmlkemas").toDouble(), 300.0);
    QCOMPARE(p.value("console").toString(), QStringLiteral("C"));
    QCOMPARE(p.value("except").toString(), QStringLiteral("-"));
    QFile log(home.file(QStringLiteral("pecah.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(text.startsWith("\nDilakukan pecah pos sebelum kirim\r\n Tanggal  : 01-Mar-2024 - 10:20:30\r\n No aju   : 000007\r\n"));
    QVERIFY(text.endsWith(" Pos ke   : 0003\r\n No BL    : BL3\n\r\n Pos baru : 2\r\n"));

    // A pos that is not there: nothing of the split stays.
    r.posPecah = QStringLiteral("0009");
    QVERIFY(!ImportFlatFile(r).ok);
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 6);

    // A pecah.log that cannot be written: the split is stored and the
    // message says the log did not take it.
    log.close();
    QVERIFY(QFile::remove(home.file(QStringLiteral("pecah.log"))));
    QVERIFY(QDir().mkpath(home.file(QStringLiteral("pecah.log"))));
    // The pos 0001 as it stands before each split.
    const auto splitFirst = [&] {
        r.posPecah = QStringLiteral("0001");
        r.posPecahBl = column(QStringLiteral("SELECT trim(nobl) FROM tblInManDetil WHERE nopos = '0001' AND subpos = ''")).value(0);
        r.posPecahRows = SplitPosRows(kTarget, r.posPecah);
        return ImportFlatFile(r);
    };
    const UploadResult unlogged = splitFirst();
    QVERIFY(unlogged.ok);
    QVERIFY2(unlogged.message.text.startsWith(QStringLiteral("Data telah berhasil di-load.\r\nFile "))
                 && unlogged.message.text.contains(QStringLiteral("pecah.log tidak dapat ditulis")),
             qPrintable(unlogged.message.text));
    QVERIFY(unlogged.message.warning);

    // A full disk at the record's write or sync: the split is stored, no
    // part of the record stays in the log, and the full disk is said.
    QVERIFY(QDir(home.file(QStringLiteral("pecah.log"))).removeRecursively());
    UploadResult full;
    QCOMPARE(FailingFiles::failAtEachPoint([&] { FailingFiles::putFile(home.file(QStringLiteral("pecah.log")), QByteArray("older\r\n")); },
                                           [&] { full = splitFirst(); },
                                           [&](int) {
                                               QVERIFY(full.ok);
                                               QVERIFY2(FailingFiles::tellsDiskFull(full.message.text), qPrintable(full.message.text));
                                               QCOMPARE(FailingFiles::contentOf(home.file(QStringLiteral("pecah.log"))), std::optional<QByteArray>("older\r\n"));
                                           }),
             2);
}

// Pos 0003 has a part (a row under its number with a sub-pos), counted in
// the header as the entry window counts it: beside the pos, or in its place
// when the pos is marked split. The split takes the part out with the pos,
// and what the header counted of them leaves the totals: the header then
// holds what its rows hold, as a recount gives.
void TestManifestUpload::splitTakesThePartsOfThePosOutOfTheTotals_data()
{
    QTest::addColumn<int>("npecah");
    QTest::addColumn<QString>("before");
    QTest::newRow("pos not marked split") << 0 << "6.0|157.25|15.5|1540.0";
    QTest::newRow("pos split in the entry window") << 1 << "5.0|127.25|12.5|1240.0";
}

void TestManifestUpload::splitTakesThePartsOfThePosOutOfTheTotals()
{
    QFETCH(int, npecah);
    QFETCH(QString, before);
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, bruto, volume, jmlcont, "
                             "jmlkemas) VALUES (?, '01I', '0003', '0001', '', 'BL3', 7.25, 0.5, 0, 40)"),
              {kTarget});
    home.exec(QStringLiteral("UPDATE tblInManDetil SET npecah = ? WHERE car = ? AND nopos = '0003' AND subpos = ''"),
              {npecah, kTarget});
    const ManifestTables t = ManifestTables::of(ManifestDirection::Inward);
    HeaderTotals::SumHeaderTotals(t, kTarget);
    const QString totals = QStringLiteral("SELECT hjmlbl || '|' || hbruto || '|' || hvolume || '|' || hjmlkemas "
                                          "FROM tblInManHeader WHERE car = ?");
    QCOMPARE(column(totals, {kTarget}), QStringList{before});
    UploadRequest r;
    r.method = Method::SplitPos;
    r.filePath = fixture(QStringLiteral("v30_two_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahBl = QStringLiteral("BL3");
    r.now = kNow;
    r.header = newManifest(QString()).header;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(column(QStringLiteral("SELECT nopos || '/' || ifnull(subpos, '') FROM tblInManDetil WHERE car = ? ORDER BY nopos, subpos"),
                    {kTarget}),
             QStringList({"0001/", "0002/", "0003/", "0004/", "0005/", "0006/"}));
    // 6 - 2 + 2 B/L; 157.25 - 30 - 7.25 + 25 kg; 15.5 - 3 - 0.5 + 6 m3;
    // 1540 - 300 - 40 + 20 packages (the pos marked split: 5 - 1 + 2 B/L,
    // 127.25 - 7.25 + 25 kg, 12.5 - 0.5 + 6 m3, 1240 - 40 + 20 packages).
    QCOMPARE(column(totals, {kTarget}), QStringList{"6.0|145.0|18.0|1220.0"});
    HeaderTotals::SumHeaderTotals(t, kTarget);
    QCOMPARE(column(totals, {kTarget}), QStringList{"6.0|145.0|18.0|1220.0"});
}

// A pos of a partial shipment ("E") stores the counts of its whole B/L as
// its packages (the counts carried go to the partial column): the header
// totals the load writes are what its rows hold, as the entry window counts
// them again, in every method.
void TestManifestUpload::partialShipmentTotalsAreWhatItsRowsHold_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("mark");
    QTest::newRow("new manifest") << int(Method::NewManifest) << "E";
    QTest::newRow("pos added, lower case mark") << int(Method::AddPos) << "e";
    QTest::newRow("pos split") << int(Method::SplitPos) << "E";
}

void TestManifestUpload::partialShipmentTotalsAreWhatItsRowsHold()
{
    QFETCH(int, method);
    QFETCH(QString, mark);
    TestHome home;
    prepare(home);
    const std::optional<QStringList> file = UploadFile::ReadLines(fixture(QStringLiteral("v30_two_pos.txt")));
    QVERIFY(file && file->size() >= 3);
    QStringList lines = *file;
    // The first pos carries 10 of its B/L's 35 packages, in 1 of its 3 containers.
    QString& first = lines[1];
    first.replace(17, 1, mark);
    first.replace(229, 5, QStringLiteral("00003"));
    first.replace(234, 8, QStringLiteral("00000035"));
    UploadRequest r = newManifest(QString());
    r.method = Method(method);
    r.lines = lines;
    QString car = kNewCar;
    if (r.method != Method::NewManifest) {
        addTarget(home, 3);
        car = r.carManif = kTarget;
        if (r.method == Method::SplitPos) {
            r.posPecah = QStringLiteral("0002");
            r.posPecahBl = QStringLiteral("BL2");
        }
    }
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    QCOMPARE(column(QStringLiteral("SELECT jmlkemas || '/' || pjmlkemas FROM tblInManDetil WHERE car = ? AND nobl = 'HBL1'"), {car}),
             QStringList{"35.0/10.0"});
    const QString totals = QStringLiteral("SELECT hjmlbl || '|' || hjmlkemas || '|' || hbruto || '|' || hvolume "
                                          "FROM tblInManHeader WHERE car = ?");
    const QStringList loaded = column(totals, {car});
    HeaderTotals::SumHeaderTotals(ManifestTables::of(ManifestDirection::Inward), car);
    QCOMPARE(loaded, column(totals, {car}));
}

// The counts a pos record of the older layout gives besides its checked
// pair (the second pair, the master pair) go into number columns as
// written: one that is no number is no count the pos row can take, and
// read by its leading digits ("1,234" as 1) it would be stored and totalled
// as another count. The load stores nothing and names the record; a blank
// count is 0.
void TestManifestUpload::countsAsWrittenThatAreNoNumberStoreNothing_data()
{
    QTest::addColumn<QString>("mark");  // column 18, the partial-shipment mark
    QTest::addColumn<int>("start");     // first column of the count
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("stored");  // jmlcont|jmlkemas|pjmlcont|pjmlkemas|mjmlkemas of HBL1; empty: nothing stored
    QTest::newRow("partial containers 12A") << "-" << 230 << "12A  " << QString();
    QTest::newRow("whole B/L packages 1,234 of a partial shipment") << "E" << 235 << "1,234   " << QString();
    QTest::newRow("master packages 9X") << "-" << 222 << "9X      " << QString();
    QTest::newRow("blank whole B/L containers of a partial shipment") << "E" << 230 << "     " << "0.0|0.0|0.0|10.0|20.0";
}

void TestManifestUpload::countsAsWrittenThatAreNoNumberStoreNothing()
{
    QFETCH(QString, mark);
    QFETCH(int, start);
    QFETCH(QString, count);
    QFETCH(QString, stored);
    TestHome home;
    prepare(home);
    const std::optional<QStringList> file = UploadFile::ReadLines(fixture(QStringLiteral("v30_two_pos.txt")));
    QVERIFY(file && file->size() == 3);
    QStringList lines = *file;
    lines[1].replace(17, 1, mark);
    lines[1].replace(start - 1, count.size(), count);
    UploadRequest r = newManifest(QString());
    r.lines = lines;
    const UploadResult result = ImportFlatFile(r);
    if (!stored.isEmpty()) {
        QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
        QCOMPARE(column(QStringLiteral("SELECT jmlcont || '|' || jmlkemas || '|' || pjmlcont || '|' || pjmlkemas || '|' || mjmlkemas "
                                       "FROM tblInManDetil WHERE nobl = 'HBL1'")),
                 QStringList{stored});
        return;
    }
    QVERIFY(!result.ok);
    // The first twelve columns of the pos record, as a row the table did
    // not take (the record is longer than 175 characters).
    QCOMPARE(result.findings, QStringList{"Error find in file struktur...begin at(DTL0101I0001)"});
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManHS", "tblInManContainer", "tblInManDokumen"})
        QCOMPARE(::count(home, QString::fromLatin1(table)), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));
}

// A split takes out the last pos, whose rows hold the greatest keys: the
// file's pos, HS and container rows take keys above them, so a window still
// showing a row taken out (by its key) finds none, not the file's row.
void TestManifestUpload::splitGivesNoRowTheKeyOfARowTakenOut()
{
    TestHome home;
    prepare(home);
    addTarget(home, 3);
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '01I', '0003', 'HS3', 'X')"),
              {kTarget});
    const QStringList tables{"tblInManDetil", "tblInManHS", "tblInManContainer"};
    QStringList takenOut;
    for (const QString& table : tables)
        takenOut << home.scalar(QStringLiteral("SELECT group_concat(id) FROM %1 WHERE %2 = '0003'")
                                    .arg(table, table == QLatin1String("tblInManHS") ? QStringLiteral("pos") : QStringLiteral("nopos")))
                        .toString();
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    r.method = Method::SplitPos;
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahBl = QStringLiteral("BL3");
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text));
    for (int i = 0; i < tables.size(); ++i) {
        const QString column = tables.at(i) == QLatin1String("tblInManHS") ? QStringLiteral("pos") : QStringLiteral("nopos");
        // The file's pos took number 0003, with a row in each table.
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = '0003'").arg(tables.at(i), column)).toInt(), 1);
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE id IN (%2)").arg(tables.at(i), takenOut.at(i))).toInt(),
                 0);
    }
}

// An older database or another installation stored rows of pos 0003 under
// its number with blanks around it ("0003 "), as the pos list and the entry
// window still read them. The split finds the pos and takes every such row
// with it: a row left behind would come under the pos that moves up to 0003
// (BL4 with the split pos's container or part).
void TestManifestUpload::splitTakesRowsStoredWithBlanksAroundThePosNumber_data()
{
    QTest::addColumn<QStringList>("older");
    const QString detail = QStringLiteral("UPDATE tblInManDetil SET nopos = '%1' WHERE nopos = '0003'");
    const QString container = QStringLiteral("UPDATE tblInManContainer SET nopos = '%1' WHERE nopos = '0003'");
    const QString part = QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlkemas) "
                                        "VALUES ('%1', '01I', '%2', '01', '', 'BL3P', 0)").arg(kTarget);
    const QString hs = QStringLiteral("UPDATE tblInManHS SET pos = '%1' WHERE pos = '0003'");
    QTest::newRow("the pos and its container") << QStringList{detail.arg("0003 "), container.arg("0003 ")};
    QTest::newRow("its container alone") << QStringList{container.arg(" 0003")};
    QTest::newRow("its HS code alone") << QStringList{hs.arg("0003 ")};
    QTest::newRow("a part of it") << QStringList{part.arg("0003 ")};
}

void TestManifestUpload::splitTakesRowsStoredWithBlanksAroundThePosNumber()
{
    QFETCH(QStringList, older);
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    for (const QString& sql : older)
        home.exec(sql);
    const std::optional<DepanRules::SplitPosRow> chosen = DepanRules::SplitPosOf(kTarget, QStringLiteral("0003"));
    QVERIFY(chosen);
    QCOMPARE(chosen->nobl, QStringLiteral("BL3"));
    const UploadResult result = ImportFlatFile(splitOfPos3(*chosen));
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(column(QStringLiteral("SELECT nopos || ':' || nobl FROM tblInManDetil WHERE car = ? ORDER BY nopos, subpos"), {kTarget}),
             QStringList({"0001:BL1", "0002:BL2", "0003:BL4", "0004:BL5", "0005:HBL1", "0006:HBL2"}));
    QCOMPARE(column(QStringLiteral("SELECT nopos || nocont FROM tblInManContainer WHERE car = ? ORDER BY nopos"), {kTarget}),
             QStringList({"0001CONT1", "0002CONT2", "0003CONT4", "0004CONT5"}));
    QCOMPARE(column(QStringLiteral("SELECT pos || hs FROM tblInManHS WHERE car = ? ORDER BY pos"), {kTarget}),
             QStringList({"0001HS1", "0002HS2", "0003HS4", "0004HS5"}));
}

// The pos after the split one move up by their numbers; a pos number that
// is no number (another installation's "0005A") names no pos and stays as
// stored, as the entry window leaves it when it deletes a pos.
void TestManifestUpload::splitMovesOnlyPosNumbers()
{
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
                             "VALUES (?, '01I', '0005A', '', '', 'CONTX')"),
              {kTarget});
    const std::optional<DepanRules::SplitPosRow> chosen = DepanRules::SplitPosOf(kTarget, QStringLiteral("0003"));
    QVERIFY(chosen);
    const UploadResult result = ImportFlatFile(splitOfPos3(*chosen));
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(column(QStringLiteral("SELECT nopos || nocont FROM tblInManContainer WHERE car = ? AND nocont LIKE 'CONT%' ORDER BY id"),
                    {kTarget}),
             QStringList({"0001CONT1", "0002CONT2", "0003CONT4", "0004CONT5", "0005ACONTX"}));
}

// Pos go into a manifest only while it is EDIT or READY without a BC 1.1
// number, as stored when "&Transfer" loads, whatever the picker showed.
void TestManifestUpload::targetTakenByItsStoredState_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("headerStatus");  // "-": the header is gone
    QTest::addColumn<QString>("nobc11");
    QTest::addColumn<QString>("messageStatus");  // the original message's row; empty: none
    QTest::addColumn<QString>("refusal");        // empty: loaded
    const QString queued = QStringLiteral("Manifest %1 berstatus QUEUED; pos tidak di-load.\r\n"
                                          "Batalkan dulu antrian pesannya di Status Dokumen, lalu upload lagi.")
                               .arg(kTarget);
    const QString bc11 = QStringLiteral("Manifest %1 sudah mendapat nomor BC 1.1 (000321); pos tidak di-load.\r\n"
                                        "Pecah pos manifest ini dengan \"PECAH POS (Setelah BC 1.1)\".")
                             .arg(kTarget);
    QTest::newRow("add pos, READY") << false << "01" << "" << "01" << "";
    QTest::newRow("split, EDIT") << true << "00" << "" << "" << "";
    QTest::newRow("add pos, queued since") << false << "02" << "" << "02" << queued;
    QTest::newRow("split, queued since") << true << "02" << "" << "02" << queued;
    QTest::newRow("split, header READY, message queued") << true << "01" << "" << "02" << queued;
    QTest::newRow("add pos, READY with BC 1.1") << false << "01" << "000321" << "" << bc11;
    QTest::newRow("split, registered")
        << true << "21" << "000321" << "21"
        << QStringLiteral("Manifest %1 berstatus BC 1.1; pos tidak di-load.\r\n"
                          "Pos hanya dapat ditambah atau dipecah selama manifest berstatus EDIT atau READY.")
               .arg(kTarget);
    // On a gateway client, the manifest's file waiting in the gateway's
    // outbox: the gateway would send it without the pos.
    const QString atGateway = QStringLiteral("Manifest %1: pos tidak di-load.\nManifest ini sudah dikirim ke Gateway dan masih "
                                             "menunggu di outbox Gateway, atau outbox Gateway tidak bisa dibaca.\nTunggu "
                                             "sampai Gateway mengambilnya (atau sampai folder Gateway bisa dibuka), lalu coba lagi.")
                                  .arg(kTarget);
    QTest::newRow("add pos, READY, waiting at the gateway") << false << "01" << "" << "gateway" << atGateway;
    QTest::newRow("split, EDIT, waiting at the gateway") << true << "00" << "" << "gateway" << atGateway;
    QTest::newRow("add pos, deleted since")
        << false << "-" << "" << ""
        << QStringLiteral("Manifest %1 tidak ada lagi; pos tidak di-load.\r\nPilih manifest tujuan lagi.").arg(kTarget);
}

void TestManifestUpload::targetTakenByItsStoredState()
{
    QFETCH(bool, split);
    QFETCH(QString, headerStatus);
    QFETCH(QString, nobc11);
    QFETCH(QString, messageStatus);
    QFETCH(QString, refusal);
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    if (headerStatus == QLatin1String("-"))
        home.exec(QStringLiteral("DELETE FROM tblInManHeader"));
    else
        home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?, nobc11 = ?"), {headerStatus, nobc11});
    const bool atGateway = messageStatus == QLatin1String("gateway");
    ManifestChange::setWaitingAtGateway(
        [atGateway](const QString& car, bool inward) { return atGateway && inward && car == kTarget; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    if (atGateway)
        messageStatus.clear();
    if (!messageStatus.isEmpty())
        home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen, kodekirim) "
                                 "VALUES (?, ?, 'REF1', 'IN', 'Original')"),
                  {kTarget, messageStatus});
    UploadRequest r;
    r.method = split ? Method::SplitPos : Method::AddPos;
    r.filePath = fixture(split ? QStringLiteral("v30_two_pos.txt") : QStringLiteral("v31_three_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahBl = QStringLiteral("BL3");
    r.now = kNow;
    r.header = newManifest(QString()).header;
    const UploadResult result = ImportFlatFile(r);
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok, qPrintable(result.message.text));
        QCOMPARE(count(home, QStringLiteral("tblInManDetil")), split ? 6 : 8);
        return;
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.message.text, refusal);
    QVERIFY(result.message.warning);
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 5);
    QCOMPARE(column(QStringLiteral("SELECT nopos FROM tblInManDetil WHERE nopos = '0003' AND nobl = 'BL3'")), QStringList{"0003"});
    if (headerStatus != QLatin1String("-"))
        QCOMPARE(column(QStringLiteral("SELECT status || '|' || lengkap || '|' || CAST(hjmlbl AS INTEGER) FROM tblInManHeader")),
                 QStringList{headerStatus + QStringLiteral("|-1|5")});
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

// A READY manifest handed to the gateway and not yet taken: the gateway
// sends the pos it took, so the upload neither adds nor splits pos in it.
void TestManifestUpload::targetWaitingAtGatewayTakesNoPos()
{
    for (const bool split : {false, true}) {
        TestHome home;
        prepare(home);
        addTarget(home, 5);
        home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01'"));
        ManifestChange::setWaitingAtGateway([](const QString& car, bool inward) { return inward && car == kTarget; });
        const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
        UploadRequest r;
        r.method = split ? Method::SplitPos : Method::AddPos;
        r.filePath = fixture(split ? QStringLiteral("v30_two_pos.txt") : QStringLiteral("v31_three_pos.txt"));
        r.carManif = kTarget;
        r.posPecah = QStringLiteral("0003");
        r.posPecahBl = QStringLiteral("BL3");
        r.now = kNow;
        r.header = newManifest(QString()).header;
        const UploadResult result = ImportFlatFile(r);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.text.startsWith(QStringLiteral("Manifest %1: pos tidak di-load.\nManifest ini sudah "
                                                               "dikirim ke Gateway")
                                                    .arg(kTarget)),
                 qPrintable(result.message.text));
        QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 5);
        QCOMPARE(column(QStringLiteral("SELECT status || '|' || lengkap FROM tblInManHeader")), QStringList{"01|-1"});
    }
}

// Totals the load adds to or takes from, stored as a text that reads as no
// number (an older database, another installation): the load is refused and
// the manifest stays as it was; a Null total counts as 0.
void TestManifestUpload::unreadableStoredTotals_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refusal");  // empty: loaded
    const QString fix = QStringLiteral(", bukan angka; file tidak di-load.\r\nPerbaiki data manifest tersebut, lalu upload lagi.");
    QTest::newRow("add pos, gross weight with a thousands comma")
        << false << QStringLiteral("UPDATE tblInManHeader SET hbruto = '1,500'")
        << QStringLiteral("Header manifest %1: hbruto tersimpan \"1,500\"").arg(kTarget) + fix;
    QTest::newRow("split, B/L count in words")
        << true << QStringLiteral("UPDATE tblInManHeader SET hjmlbl = 'lima'")
        << QStringLiteral("Header manifest %1: hjmlbl tersimpan \"lima\"").arg(kTarget) + fix;
    QTest::newRow("split, the split pos's volume")
        << true << QStringLiteral("UPDATE tblInManDetil SET volume = 'n/a' WHERE nopos = '0003'")
        << QStringLiteral("Pos 0003 manifest %1: volume tersimpan \"n/a\"").arg(kTarget) + fix;
    // The split takes its pos out of the stored B/L count: none stored would
    // leave a count below zero.
    QTest::newRow("split, Null B/L count")
        << true << QStringLiteral("UPDATE tblInManHeader SET hjmlbl = NULL")
        << QStringLiteral("Header manifest %1: hjmlbl kosong; pos tidak dipecah.\r\nPerbaiki data manifest tersebut, lalu upload lagi.")
               .arg(kTarget);
    QTest::newRow("add pos, Null gross weight") << false << QStringLiteral("UPDATE tblInManHeader SET hbruto = NULL")
                                                << QString();
}

void TestManifestUpload::unreadableStoredTotals()
{
    QFETCH(bool, split);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    home.exec(change);
    UploadRequest r;
    r.method = split ? Method::SplitPos : Method::AddPos;
    r.filePath = fixture(split ? QStringLiteral("v30_two_pos.txt") : QStringLiteral("v31_three_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahBl = QStringLiteral("BL3");
    r.now = kNow;
    r.header = newManifest(QString()).header;
    const auto rows = [] {
        return column(QStringLiteral("SELECT 'D' || nopos || nobl || ifnull(volume, '') FROM tblInManDetil UNION ALL "
                                     "SELECT status || lengkap || ifnull(hjmlbl, '') || ifnull(hbruto, '') FROM tblInManHeader "
                                     "ORDER BY 1"));
    };
    const QStringList before = rows();
    const UploadResult result = ImportFlatFile(r);
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok, qPrintable(result.message.text));
        QCOMPARE(row(QStringLiteral("SELECT hbruto FROM tblInManHeader")).value(0).toDouble(), 3 * 1234.5678);
        return;
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.message.text, refusal);
    QCOMPARE(rows(), before);
}

// The pos to split is taken by its number: the split goes on only while
// that number still holds the B/L it held when the pos was chosen.
void TestManifestUpload::splitPosChangedSinceChosen_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<bool>("chosenThere");  // the pos was there when chosen (its B/L BL3)
    QTest::addColumn<QString>("refusal");
    const QString again = QStringLiteral("\r\nPilih lagi pos yang akan dipecah (\"Combine Pos\"), lalu upload lagi.");
    QStringList renumber{QStringLiteral("DELETE FROM tblInManDetil WHERE nopos = '0001'"),
                         QStringLiteral("DELETE FROM tblInManHS WHERE pos = '0001'"),
                         QStringLiteral("DELETE FROM tblInManContainer WHERE nopos = '0001'")};
    for (const char* t : {"tblInManDetil SET nopos", "tblInManHS SET pos", "tblInManContainer SET nopos"}) {
        const QString column = QString::fromLatin1(t).section(u' ', -1);
        renumber << QStringLiteral("UPDATE %1 = substr('000' || (CAST(%2 AS INTEGER) - 1), -4) WHERE CAST(%2 AS INTEGER) > 1")
                        .arg(QLatin1String(t), column);
    }
    QTest::newRow("pos 0001 deleted, the rest renumbered")
        << renumber << true
        << QStringLiteral("Pos 0003 manifest %1 sekarang berisi BL BL4, bukan BL BL3 yang dipilih; pos tidak dipecah.").arg(kTarget)
               + again;
    QTest::newRow("renumbered, a pos of the same B/L in its place")
        << (QStringList{QStringLiteral("UPDATE tblInManDetil SET nobl = 'BL3' WHERE nopos = '0004'")} + renumber) << true
        << QStringLiteral("Pos 0003 manifest %1 (BL BL3) bukan lagi pos yang dipilih: pos-posnya dinomori ulang sejak dipilih; "
                          "pos tidak dipecah.")
                   .arg(kTarget)
               + again;
    QTest::newRow("the pos deleted")
        << QStringList{QStringLiteral("DELETE FROM tblInManDetil WHERE nopos = '0003'")} << true
        << QStringLiteral("Pos 0003 tidak ada lagi pada manifest %1; pos tidak dipecah.").arg(kTarget) + again;
    // A B/L nobody chose would go with the chosen one.
    QTest::newRow("another pos row under its number")
        << QStringList{QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                      "VALUES ('%1', '01I', '0003', '', '', 'BL3B')").arg(kTarget)}
        << true
        << QStringLiteral("Pos 0003 manifest %1 tercatat lebih dari satu kali (BL BL3, BL BL3B); pos tidak dipecah.\r\n"
                          "Beri nomor lain pada salah satunya di perekaman manifest, lalu upload lagi.")
               .arg(kTarget);
    // Another installation's pos that was never split, its sub-pos stored
    // as "00" or a blank: the pos list shows it under the number too.
    for (const char* subpos : {"00", " "})
        QTest::newRow(qPrintable(QStringLiteral("another pos row under its number, sub-pos \"%1\"").arg(QLatin1String(subpos))))
            << QStringList{QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                          "VALUES ('%1', '01I', '0003', '%2', '', 'BL3B')")
                               .arg(kTarget, QLatin1String(subpos))}
            << true
            << QStringLiteral("Pos 0003 manifest %1 tercatat lebih dari satu kali (BL BL3, BL BL3B); pos tidak dipecah.\r\n"
                              "Beri nomor lain pada salah satunya di perekaman manifest, lalu upload lagi.")
                   .arg(kTarget);
    // What the split deletes with the pos, changed since the choice by
    // another window or copy of the program: deleted, it would go unseen.
    const QString changed =
        QStringLiteral("Pos 0003 manifest %1 (BL BL3) telah diubah sejak dipilih; pos tidak dipecah.").arg(kTarget) + again;
    const struct { const char* name; const char* sql; } since[] = {
        {"a container added to the pos",
         "INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) VALUES ('%1', '01I', '0003', '', '', 'CONT3B')"},
        {"its container's seal changed", "UPDATE tblInManContainer SET sealnum = 'SEAL' WHERE nopos = '0003'"},
        {"its HS row changed", "UPDATE tblInManHS SET description = 'Y' WHERE pos = '0003'"},
        {"its HS row deleted", "DELETE FROM tblInManHS WHERE pos = '0003'"},
        {"a document added to the pos",
         "INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno) VALUES ('%1', '01I', '0003', '', '', '1', '000001')"},
        {"a part added under its number",
         "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) VALUES ('%1', '01I', '0003', '01', '', 'BL3P')"},
        {"its own row's consignee changed", "UPDATE tblInManDetil SET nmconsg = 'LAIN' WHERE nopos = '0003'"},
    };
    for (const auto& c : since)
        QTest::newRow(c.name) << QStringList{QString::fromLatin1(c.sql).arg(kTarget)} << true << changed;
    QTest::newRow("chosen where there was no such pos") << QStringList() << false
        << QStringLiteral("Pos 0003 manifest %1 sekarang berisi BL BL3, bukan BL (tidak ada) yang dipilih; pos tidak dipecah.")
                   .arg(kTarget)
               + again;
}

void TestManifestUpload::splitPosChangedSinceChosen()
{
    QFETCH(QStringList, change);
    QFETCH(bool, chosenThere);
    QFETCH(QString, refusal);
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    UploadRequest r;
    r.method = Method::SplitPos;
    r.filePath = fixture(QStringLiteral("v30_two_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    if (chosenThere) {
        r.posPecahBl = QStringLiteral("BL3");
        r.posPecahId = column(QStringLiteral("SELECT id FROM tblInManDetil WHERE nopos = '0003'")).value(0).toLongLong();
        r.posPecahRows = SplitPosRows(kTarget, QStringLiteral("0003"));
    }
    r.now = kNow;
    r.header = newManifest(QString()).header;
    for (const QString& sql : change)
        home.exec(sql);
    const auto rows = [] {
        return column(QStringLiteral("SELECT 'D' || nopos || nobl FROM tblInManDetil UNION ALL SELECT 'H' || pos || hs FROM tblInManHS "
                                     "UNION ALL SELECT 'C' || nopos || nocont FROM tblInManContainer UNION ALL "
                                     "SELECT status || lengkap || hjmlbl FROM tblInManHeader ORDER BY 1"));
    };
    const QStringList before = rows();
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    QCOMPARE(result.message.text, refusal);
    QVERIFY(result.message.warning);
    QCOMPARE(rows(), before);
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

// Pos to add or split with no manifest chosen in the window: refused by the
// check and by the load, nothing written.
void TestManifestUpload::noTargetChosen()
{
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    for (const Method method : {Method::AddPos, Method::SplitPos}) {
        UploadRequest r;
        r.method = method;
        r.filePath = fixture(QStringLiteral("v31_three_pos.txt"));
        r.now = kNow;
        r.header = newManifest(QString()).header;
        const QString refusal = method == Method::AddPos
            ? QStringLiteral("Belum ada manifest yang dipilih untuk ditambah pos; data tidak di-load.\r\n"
                             "Centang \"Add Pos\" dan pilih manifestnya, lalu upload lagi.")
            : QStringLiteral("Belum ada manifest dan pos yang dipilih untuk dipecah; data tidak di-load.\r\n"
                             "Centang \"Combine Pos\" dan pilih manifest serta posnya, lalu upload lagi.");
        QCOMPARE(CheckTransfer(r).stop.text, refusal);
        const UploadResult result = ImportFlatFile(r);
        QVERIFY(!result.ok);
        QCOMPARE(result.message.text, refusal);
        QCOMPARE(count(home, QStringLiteral("tblInManDetil")), 5);
    }
}

// A split before sending takes its pos out of the inward tables. An outward
// manifest may share its number with an inward one: an outward upload that
// asks for a split is refused, and neither manifest changes.
void TestManifestUpload::splitInAnOutwardUploadTakesNoInwardPos()
{
    TestHome home;
    prepare(home);
    addTarget(home, 5);
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status, kdkpbc, kdmoang, nmangk, kodeagen, hjmlbl, lengkap) "
                             "VALUES (?, '00', '040300', '1', 'MV TARGET', 'AG1', 0, -1)"),
              {kTarget});
    UploadRequest r;
    r.method = Method::SplitPos;
    r.direction = ManifestDirection::Outward;
    r.filePath = fixture(QStringLiteral("v30_two_pos.txt"));
    r.carManif = kTarget;
    r.posPecah = QStringLiteral("0003");
    r.posPecahBl = QStringLiteral("BL3");
    r.posPecahId = column(QStringLiteral("SELECT id FROM tblInManDetil WHERE nopos = '0003'")).value(0).toLongLong();
    r.now = kNow;
    r.header = newManifest(QString()).header;
    const auto rows = [] {
        return column(QStringLiteral("SELECT 'D' || nopos || nobl FROM tblInManDetil UNION ALL SELECT 'H' || pos || hs FROM tblInManHS "
                                     "UNION ALL SELECT 'C' || nopos || nocont FROM tblInManContainer UNION ALL "
                                     "SELECT 'I' || status || lengkap || hjmlbl || hbruto FROM tblInManHeader UNION ALL "
                                     "SELECT 'O' || status || lengkap || hjmlbl || ifnull(hbruto, '') FROM tblOutManHeader UNION ALL "
                                     "SELECT 'd' || nopos || nobl FROM tblOutManDetil ORDER BY 1"));
    };
    const QStringList before = rows();
    const QString refusal = QStringLiteral("Pecah pos sebelum kirim hanya untuk manifest inward; data tidak di-load.\r\n"
                                           "Tutup jendela ini; pos dipecah lewat upload manifest inward.");
    const UploadResult result = ImportFlatFile(r);
    QCOMPARE(rows(), before);
    QVERIFY(!result.ok);
    QCOMPARE(result.message.text, refusal);
    QCOMPARE(CheckTransfer(r).stop.text, refusal);
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

void TestManifestUpload::transferFindings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("outward");
    QTest::addColumn<QString>("findings");
    const QString containers = QStringLiteral("Jumlah Container tidak sama, di DTL01 Direkam = 3 <> Total CNT01 = 2 , pada baris ke : 2 "
                                              "POS : 0001 No. BL : \r\n");
    QTest::newRow("V31") << "v31_findings.txt" << false
                         << QStringLiteral("1. Nomor BL kosong, line 2 POS : 0001 No. BL : \r\n2. ") + containers;
    QTest::newRow("unknown version: no rules") << "unknown_version_findings.txt" << false << QStringLiteral("1. ") + containers;
    QTest::newRow("clean") << "v31_one_pos.txt" << false << QString();
    // Export documents of an outward manifest of office 040300: a PEB of an
    // unknown other office with a bad number and date; a 09E pos without a
    // PEB in the middle of the file; a 10E PEB of the manifest's own office.
    QTest::newRow("export documents")
        << "v30_outward_peb.txt" << true
        << QStringLiteral("Tidak ditemukan kode kantor Nomor PEB pada segmen DOK01 pada BL : PEB1\r\n"
                          "Penulisan Kode Kantor nomor PEB harus sesuai dengan kode kantor pengiriman Manifest untuk Kode Grup "
                          "09E pada BL : PEB1\r\n"
                          "Penulisan Nomor PEB salah pada BL : PEB1\r\n"
                          "Kesalahan Penulisan tanggal dokumen pada segmen DOK01 pada BL : PEB1\r\n"
                          "Setiap Pos pada Grup 09E harus menyertakan Nomor PEB pada BL : PEB2\r\n"
                          "Penulisan Kode Kantor nomor PEB tidak boleh sama dengan kode kantor pengiriman Manifest untuk Kode "
                          "Grup 10E pada BL : PEB3\r\n");
}

void TestManifestUpload::transferFindings()
{
    QFETCH(QString, file);
    QFETCH(bool, outward);
    QFETCH(QString, findings);
    TestHome home;
    prepare(home);
    UploadRequest r = newManifest(fixture(file));
    if (outward)
        r.direction = ManifestDirection::Outward;
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    QCOMPARE(check.findingsText, findings);
    // The findings only warn: the load follows.
    QVERIFY(ImportFlatFile(r).ok);
}

void TestManifestUpload::transferStops_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::addColumn<UploadField>("focus");
    QTest::newRow("no file") << "file" << "Pilih File yang akan di Upload !" << UploadField::FileButton;
    QTest::newRow("missing file") << "missing" << "File yang dipilih tidak ada!" << UploadField::None;
    QTest::newRow("carrier name") << "nmangk" << "Lengkapi data !" << UploadField::Nmangk;
    QTest::newRow("port of discharge") << "pelbkr" << "Lengkapi data !" << UploadField::Pelbkr;
    QTest::newRow("transport") << "moda" << "Lengkapi data !" << UploadField::Moda;
    QTest::newRow("office") << "kdkpbc" << "Kode KPBC belum diisi." << UploadField::Kdkpbc;
    QTest::newRow("unknown office") << "unknownOffice" << "Kode KPBC tidak terdaftar." << UploadField::Kdkpbc;
    QTest::newRow("BC 1.0 used") << "bc10" << "Data No BC10 = '000123', sudah terpakai \r\nGagal membuat Dokumen Manifest baru"
                                 << UploadField::Nobc10;
    QTest::newRow("rules database missing") << "rules" << "-2147467259 - File '" << UploadField::None;
    QTest::newRow("rules database a folder") << "rulesFolder" << "-2147467259 - File '" << UploadField::None;
}

void TestManifestUpload::transferStops()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    QFETCH(UploadField, focus);
    TestHome home;
    prepare(home);
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nobc10, nobc11) VALUES ('X', '000123', '000999')"));
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    HeaderBoxes& h = r.header;
    if (box == QLatin1String("file"))
        r.filePath.clear();
    else if (box == QLatin1String("missing"))
        r.filePath = home.file(QStringLiteral("none.txt"));
    else if (box == QLatin1String("nmangk"))
        h.nmangk = QStringLiteral("  ");
    else if (box == QLatin1String("pelbkr"))
        h.pelbkr.clear();
    else if (box == QLatin1String("moda"))
        h.moda.clear();
    else if (box == QLatin1String("kdkpbc"))
        h.kdkpbc.clear();
    else if (box == QLatin1String("unknownOffice"))
        h.kdkpbc = QStringLiteral("999999");
    else if (box == QLatin1String("bc10"))
        h.nobc10 = QStringLiteral("000123");
    else if (box == QLatin1String("rules"))
        QFile::remove(home.file(QStringLiteral("validate.mdb")));
    else if (box == QLatin1String("rulesFolder")) {
        QFile::remove(home.file(QStringLiteral("validate.mdb")));
        QDir().mkpath(home.file(QStringLiteral("validate.mdb")));
    }
    const TransferCheck check = CheckTransfer(r);
    QVERIFY(!check.proceed());
    QVERIFY2(check.stop.text.startsWith(message), qPrintable(check.stop.text));
    QCOMPARE(check.stop.focus, focus);
}

// The BC 1.0 number is free when "&Transfer" checks it; a response taken
// while the findings are shown gives the manifest carrying it its BC 1.1.
// The load goes by what is stored then: no new manifest under that number.
void TestManifestUpload::bc10TakenBetweenCheckAndLoad()
{
    TestHome home;
    prepare(home);
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nobc10) VALUES ('X', '000123')"));
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    r.header.nobc10 = QStringLiteral("000123");
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc11 = '000999' WHERE car = 'X'"));
    r.lines = check.lines;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    QCOMPARE(result.message.text, QStringLiteral("Data No BC10 = '000123', sudah terpakai \r\nGagal membuat Dokumen Manifest baru"));
    QCOMPARE(result.message.focus, UploadField::Nobc10);
    QCOMPARE(count(home, QStringLiteral("tblInManHeader")), qint64(1));
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), qint64(0));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));
}

// A registered manifest of an older database holds its BC 1.0 number with
// blanks around it: the number is taken all the same.
void TestManifestUpload::bc10StoredWithBlanksIsTaken_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("blank after") << QStringLiteral("000123 ");
    QTest::newRow("blank before") << QStringLiteral(" 000123");
}

void TestManifestUpload::bc10StoredWithBlanksIsTaken()
{
    QFETCH(QString, stored);
    TestHome home;
    prepare(home);
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nobc10, nobc11) VALUES ('X', ?, '000999')"), {stored});
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    r.header.nobc10 = QStringLiteral("000123");
    QCOMPARE(CheckTransfer(r).stop.text,
             QStringLiteral("Data No BC10 = '000123', sudah terpakai \r\nGagal membuat Dokumen Manifest baru"));
}

// The base RKSP was listed as unused when picked; another copy of the
// program made a manifest from it before "&Transfer" (checked) or while
// the findings were shown (loaded): no second manifest of that RKSP. A
// base that came from another list loads as before.
void TestManifestUpload::unusedBaseTakenBeforeTheLoad()
{
    const QString base = QStringLiteral("040300ABC12320110314000123");
    const QString refusal = QStringLiteral("Data RKSP = '%1', sudah terpakai \r\nGagal membuat Dokumen Manifest baru").arg(base);
    TestHome home;
    prepare(home);
    UploadRequest r = newManifest(fixture(QStringLiteral("v31_one_pos.txt")));
    r.header.carBase = base;
    r.unusedBase = base;
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed(), qPrintable(check.stop.text));
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp) VALUES ('X', ?)"), {base});
    QCOMPARE(CheckTransfer(r).stop.text, refusal);
    r.lines = check.lines;
    const UploadResult result = ImportFlatFile(r);
    QVERIFY(!result.ok);
    QCOMPARE(result.message.text, refusal);
    QCOMPARE(count(home, QStringLiteral("tblInManHeader")), qint64(1));
    QCOMPARE(count(home, QStringLiteral("tblInManDetil")), qint64(0));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomanif FROM tblSetting")).toString(), QStringLiteral("000000"));
    r.unusedBase.clear();
    QVERIFY(ImportFlatFile(r).ok);
    QCOMPARE(count(home, QStringLiteral("tblInManHeader")), qint64(2));
}

// A manifest written as a V30 text file and uploaded into a fresh database
// gives the same header and pos values, within what V30 carries: the file
// holds no customs office, agent, BC 1.0 number or status (the upload takes
// them from its boxes), blank marks come back as "-", pos numbers are given
// anew, and an HS item without a code is not loaded. A register and a voyage
// of the full ten columns come back whole.
void TestManifestUpload::roundTripOfTheTextFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manifest_1.txt"));
    const QString car = QStringLiteral("04030012345620190405000123");
    {
        TestHome home;
        home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat, "
                                 "pelakhir, pelbkr, pelnext, tgtiba, jamtiba) VALUES (?, '02', '1', 'MV SINAR BINTANG', "
                                 "'REG1234567', 'ID', 'V.2019-123', 'SGSIN', 'MYPKG', 'IDTPP', 'IDBLW', '05/04/2019', '14:30')"),
                  {car});
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, console, \"except\", "
                                 "dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, mothervessel, nobl, tgbl, mnobl, mtgbl, bruto, volume, "
                                 "jmlcont, jmlkemas, pjmlcont, pjmlkemas, mjmlcont, mjmlkemas, jnkemas, nmshipper, alshipper, "
                                 "nmconsg, alconsg, nmnotify, alnotify, merkkemas) VALUES (?, '01I', '0001', '', '', 'C', 'E', "
                                 "'SGSIN', 'SGSIN', 'IDTPP', 'IDTPP', 'MOTHER', 'BL-0001', '05/04/2019', 'MBL-1', '04/04/2019', "
                                 "12.5, 3.25, 1, 100, 0, 40, 4, 400, 'CT', 'PT O''BRIEN', 'SINGAPORE', 'PT PENERIMA', "
                                 "'JL MERDEKA', 'SAME AS CONSIGNEE', 'JAKARTA', 'N/M')"),
                  {car});
        home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '01I', '0001', '847130', "
                                 "'LAPTOP COMPUTERS')"),
                  {car});
        home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont, "
                                 "sealnum) VALUES (?, '01I', '0001', '', '', 'MSKU1234565', '40', 'F', 'SEAL01')"),
                  {car});
        ManifestTextFile::Load(car, true).Write(path);
    }
    TestHome home;
    prepare(home);
    const FileHeader fh = ReadFileHeader(path, true, false, kNow.date());
    QVERIFY2(fh.message.isEmpty(), qPrintable(fh.message.text));
    UploadRequest r = newManifest(path);
    r.registration = fh.registration;
    r.header.moda = fh.moda;
    r.header.nmangk = fh.nmangk;
    r.header.regkapal = fh.regkapal;
    r.header.voyflag = fh.voyflag;
    r.header.novoy = fh.novoy;
    r.header.pelmuat = fh.pelmuat;
    r.header.pelbkr = fh.pelbkr;
    r.header.pelakhir = fh.pelakhir;
    r.header.pelnext = fh.pelnext;
    r.header.date = fh.date;
    r.header.time = fh.time;
    const TransferCheck check = CheckTransfer(r);
    QVERIFY2(check.proceed() && check.findingsText.isEmpty(), qPrintable(check.stop.text + check.findingsText));
    const UploadResult result = ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));

    const QSqlRecord h = row(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kNewCar});
    const QStringList expected = {"1", "MV SINAR BINTANG", "REG1234567", "ID", "V.2019-123", "SGSIN", "MYPKG", "IDTPP", "IDBLW",
                                  "05/04/2019", "14:30"};
    QStringList got;
    for (const char* c : {"kdmoang", "nmangk", "regkapal", "voyflag", "novoy", "pelmuat", "pelakhir", "pelbkr", "pelnext",
                          "tgtiba", "jamtiba"})
        got << h.value(QLatin1String(c)).toString();
    QCOMPARE(got, expected);

    const QSqlRecord p = row(QStringLiteral("SELECT * FROM tblInManDetil WHERE car = ?"), {kNewCar});
    got.clear();
    for (const char* c : {"kdgrup", "nopos", "console", "except", "dpelmuat", "kpbcmuat", "dpelbkr", "kpbcbkr", "mothervessel",
                          "nobl", "tgbl", "mnobl", "mtgbl", "jnkemas", "nmshipper", "alshipper", "nmconsg", "alconsg",
                          "nmnotify", "alnotify"})
        got << p.value(QLatin1String(c)).toString();
    QCOMPARE(got, QStringList({"01I", "0001", "C", "E", "SGSIN", "SGSIN", "IDTPP", "IDTPP", "MOTHER", "BL-0001", "05/04/2019",
                               "MBL-1", "04/04/2019", "CT", "PT O'BRIEN", "SINGAPORE", "PT PENERIMA", "JL MERDEKA",
                               "SAME AS CONSIGNEE", "JAKARTA"}));
    QCOMPARE(p.value("merkkemas").toString(), QStringLiteral("N/M\r"));
    QCOMPARE(p.value("bruto").toDouble(), 12.5);
    QCOMPARE(p.value("volume").toDouble(), 3.25);
    // A partial shipment keeps its own and its partial counts apart.
    QCOMPARE(p.value("jmlcont").toInt(), 1);
    QCOMPARE(p.value("jmlkemas").toInt(), 100);
    QCOMPARE(p.value("pjmlcont").toInt(), 0);
    QCOMPARE(p.value("pjmlkemas").toInt(), 40);
    QCOMPARE(p.value("mjmlcont").toInt(), 4);
    QCOMPARE(p.value("mjmlkemas").toInt(), 400);
    const QSqlRecord hs = row(QStringLiteral("SELECT * FROM tblInManHS WHERE car = ?"), {kNewCar});
    QCOMPARE(hs.value("hs").toString(), QStringLiteral("847130"));
    QCOMPARE(hs.value("description").toString(), QStringLiteral("LAPTOP COMPUTERS\n"));
    const QSqlRecord c = row(QStringLiteral("SELECT * FROM tblInManContainer WHERE car = ?"), {kNewCar});
    QCOMPARE(c.value("nocont").toString() + c.value("ukcont").toString() + c.value("tipecont").toString()
                 + c.value("sealnum").toString(),
             QStringLiteral("MSKU123456540FSEAL01"));
}

// The rules database is a file of its own, without a password, from its own
// scripts; an existing one is kept.
void TestManifestUpload::setupLaysOutRules()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("validate.mdb"));
    UploadRules::create(path);
    QVERIFY(QFile::exists(path));
    {
        const UploadRules::Connection rules(path);
        const QList<UploadRules::Rule> dtl = rules.rulesOf(QStringLiteral("dtl01"));
        QVERIFY(!dtl.isEmpty());
        for (const char* tag : {"HDR01", "DTL01", "DTL02", "CNT01", "DOK01"})
            QVERIFY2(!rules.rulesOf(QString::fromLatin1(tag)).isEmpty(), tag);
    }
    const qint64 size = QFileInfo(path).size();
    UploadRules::create(path);
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestManifestUpload::everyDeliveredRule_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("V30 layout") << QByteArray("V30");
    QTest::newRow("V31 layout") << QByteArray("V31");
}

// Every rule the program delivers, run on a file of each layout whose every
// field is filled, that field alone blanked: a mandatory field gives its one
// finding naming the line, the pos and the B/L; another none. The blanked
// version leaves the file without a named version: no field is checked.
void TestManifestUpload::everyDeliveredRule()
{
    QFETCH(QByteArray, version);
    TestHome home;
    prepare(home);
    const bool v30 = version == "V30";
    const QList<QByteArray> file = {
        fields(115, {{1, "HDR0111ISMV SINAR BINTANG"}, {50, "REG1234567"}, {60, "IDV.019"}, {75, "SGSINMYPKGIDTPPIDBLW"},
                     {95, "202402290830"}, {109, version}}),
        v30 ? fields(244, {{1, "DTL0101I00010000"}, {20, "SGSINSGSINIDTPPIDTPPMOTHER VSL"}, {90, "BL1"}, {120, "20240115"},
                           {168, "000000000000100000000000000000010000"}, {204, "0000100000010"}, {243, "CT"}})
            : fields(170, {{1, "DTL0101I00010000"}, {20, "SGSINSGSINIDTPPIDTPPMOTHER VSL"}, {90, "BL1"}, {110, "20240115"},
                           {120, "000000000000100000000000000000010000"}, {156, "0000100000010CT"}}),
        fields(20, {{1, "DTL02SNM  PT PENGIRIM"}}),
        fields(54, {{1, "CNT010001MSKU1234565"}, {35, "40F"}, {40, "SEAL01"}}),
        v30 ? fields(31, {{1, "DOK01PEB   04030000012320240115"}}) : fields(28, {{1, "DOK01PEB04030000012320240115"}})};
    const QStringList tags = {"HDR01", "DTL01", "DTL02", "CNT01", "DOK01"};
    const QString path = home.file(QStringLiteral("rule.txt"));
    const auto check = [&](const QList<QByteArray>& lines) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QByteArray& l : lines)
            f.write(l);
        f.close();
        const TransferCheck c = CheckTransfer(newManifest(path));
        return c.proceed() ? c.findingsText : QStringLiteral("stopped: ") + c.stop.text;
    };
    QCOMPARE(check(file), QString());
    QHash<QString, QList<UploadRules::Rule>> all;
    {
        const UploadRules::Connection rules(home.file(QStringLiteral("validate.mdb")));
        all = rules.allRules();
    }
    QStringList wrong;
    int ruleCount = 0;
    for (int i = 0; i < tags.size(); ++i)
        for (const UploadRules::Rule& rule : all.value(tags[i])) {
            ++ruleCount;
            QList<QByteArray> lines = file;
            QByteArray& l = lines[i];
            QVERIFY2(rule.posAwal + rule.posEnd - 1 <= l.size() - 2, qPrintable(rule.message));
            l.replace(rule.posAwal - 1, rule.posEnd, QByteArray(rule.posEnd, ' '));
            const bool versionBlanked = i == 0 && rule.posAwal == 109;
            QString expected;
            if (rule.mandatory == 1 && !versionBlanked) {
                const bool posBlanked = i == 1 && rule.posAwal == 9;
                const bool blBlanked = i == 1 && rule.posAwal == 90;
                expected = QStringLiteral("1. %1 kosong, line %2 POS : %3 No. BL : %4\r\n")
                               .arg(rule.message)
                               .arg(i + 1)
                               .arg(i == 0 || posBlanked ? QString() : QStringLiteral("0001"),
                                    i == 0 || blBlanked ? QString() : QStringLiteral("BL1"));
            }
            const QString got = check(lines);
            // Read in the other layout, the file may give other findings.
            if (versionBlanked ? got.contains(QLatin1String("kosong")) : got != expected)
                wrong << rule.hdrName + u' ' + QString::number(rule.posAwal) + QStringLiteral(": ") + got;
        }
    QVERIFY(ruleCount > 20);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// The rules are kept between checks only while the file stays the same:
// one changed in place or replaced is read again, a missing one refuses.
void TestManifestUpload::rulesReadAgainWhenTheFileChanges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("validate.mdb"));
    UploadRules::create(path);
    const auto mandatory = [&] {
        int n = 0;
        for (const UploadRules::Rule& rule : UploadRules::Current(path)->rulesOf(QStringLiteral("dtl01")))
            n += rule.mandatory == 1;
        return n;
    };
    const auto write = [&](const QString& sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rules_edit"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rules_edit"));
    };
    const int delivered = mandatory();
    QVERIFY(delivered > 0);
    {
        const UploadRules::Connection rules(path);
        QCOMPARE(UploadRules::Current(path)->rulesOf(QStringLiteral("Dtl01")).size(),
                 rules.rulesOf(QStringLiteral("DTL01")).size());
        QVERIFY(UploadRules::Current(path)->rulesOf(QStringLiteral("XYZ01")).isEmpty());
    }
    // A file that has stood still is kept: it is the case of every check
    // after the first.
    QTest::qSleep(2100);
    QCOMPARE(mandatory(), delivered);
    QCOMPARE(UploadRules::Current(path), UploadRules::Current(path));

    write(QStringLiteral("UPDATE TblValidasi SET Mandatory = 0 WHERE upper(HdrName) = 'DTL01'"));
    QCOMPARE(mandatory(), 0);

    QVERIFY(QFile::remove(path));
    UploadRules::create(path);
    QCOMPARE(mandatory(), delivered);

    QVERIFY(QFile::remove(path));
    QVERIFY_THROWS_EXCEPTION(KavError, UploadRules::Current(path));
}

void TestManifestUpload::v31PosRecords_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("findings");
    // The first pos as stored: bruto|volume|jmlcont|jmlkemas|tgbl, then the
    // header's hbruto|hvolume|hjmlkemas; empty when nothing is stored.
    QTest::addColumn<QString>("stored");
    QTest::newRow("numbers as written") << QByteArrayList{v31Pos("BL1", "000000000012345678", "000000000000025000", "00003")}
                                        << QStringList() << "1234.5678|2.5|3|10|31/05/2024|1234.5678|2.5|10";
    // Blank decimals pass the check and leave the whole number: they are
    // not the integer's last four digits again.
    QTest::newRow("blank decimals") << QByteArrayList{v31Pos("BL1", "00000000001234    ", "00000000000002    ")}
                                    << QStringList() << "1234|2|1|10|31/05/2024|1234|2|10";
    QTest::newRow("container 3X, blank packages and date")
        << QByteArrayList{v31Pos("BL1", "000000000012345678", "000000000000025000", "3X   ", "        ", "        ")}
        << QStringList() << "1234.5678|2.5|3|0|01/03/2024|1234.5678|2.5|0";
    QTest::newRow("blank weight") << QByteArrayList{v31Pos("BL1", QByteArray(18, ' '))}
                                  << QStringList{"BL Counter ke:3 cek Pos:0001 ;BL:BL1  ;bruto:0 "} << QString();
    QTest::newRow("packages 12A") << QByteArrayList{v31Pos("BL1", "000000000012345678", "000000000000025000", "00001",
                                                           "12A     ")}
                                  << QStringList{"BL Counter ke:3 cek Pos:0001 ;BL:BL1   ;Packages:12A"} << QString();
    // Each entry names its own pos's numbers only.
    QTest::newRow("two pos, each its own bad number")
        << QByteArrayList{v31Pos("BL1", "000000000012345678", QByteArray(18, ' ')),
                          v31Pos("BL2", "000000000012345678", "000000000000025000", "00001", "X       ")}
        << QStringList{"BL Counter ke:3 cek Pos:0001 ;BL:BL1 ;Volume:0  ",
                       "BL Counter ke:5 cek Pos:0001 ;BL:BL2   ;Packages:X"}
        << QString();
}

// The V31 pos reader: the numbers checked, stored and added to the header's
// totals; a bad number an entry of its pos, and nothing stored.
void TestManifestUpload::v31PosRecords()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, findings);
    QFETCH(QString, stored);
    TestHome home;
    prepare(home);
    const UploadResult result = ImportFlatFile(newManifest(writeV31File(home.file(QStringLiteral("v31.txt")), lines)));
    QCOMPARE(result.findings, findings);
    QCOMPARE(result.ok, findings.isEmpty());
    if (stored.isEmpty()) {
        QCOMPARE(count(home, QStringLiteral("tblInManDetil")), qint64(0));
        QCOMPARE(count(home, QStringLiteral("tblInManHeader")), qint64(0));
        return;
    }
    const QSqlRecord p = row(QStringLiteral("SELECT d.bruto, d.volume, d.jmlcont, d.jmlkemas, d.tgbl, h.hbruto, h.hvolume, "
                                            "h.hjmlkemas FROM tblInManDetil d JOIN tblInManHeader h ON h.car = d.car "
                                            "ORDER BY d.nopos LIMIT 1"));
    QStringList values;
    for (int i = 0; i < p.count(); ++i)
        values << (i == 4 ? p.value(i).toString() : QString::number(p.value(i).toDouble(), 'g', 15));
    QCOMPARE(values.join(u'|'), stored);
}

void TestManifestUpload::subPosRowsStayWithTheirPos_data()
{
    QTest::addColumn<QByteArray>("subpos");
    QTest::addColumn<QByteArray>("subsubpos");
    QTest::newRow("no sub-pos") << QByteArray("00") << QByteArray("00");
    QTest::newRow("sub-pos 01") << QByteArray("01") << QByteArray("00");
    QTest::newRow("sub-sub-pos 02") << QByteArray("01") << QByteArray("02");
}

// Each pos record of a file becomes a pos of its own under a new number: its
// HS, container and document rows are found under the pos row stored, as the
// entry window and the message find them, whatever sub-pos numbers the
// sending installation gave it.
void TestManifestUpload::subPosRowsStayWithTheirPos()
{
    QFETCH(QByteArray, subpos);
    QFETCH(QByteArray, subsubpos);
    TestHome home;
    prepare(home);
    const QString path = writeV31File(home.file(QStringLiteral("subpos.txt")),
                                      {v31Pos("BL1", "000000000012345678", "000000000000025000", "00001", "00000010",
                                              "20240531", "04E", subpos, subsubpos),
                                       "DTL02HSC  847130", "DTL02DES  LAPTOP", fields(54, {{1, "CNT010001MSKU1234565"}, {35, "40F"}, {40, "SEAL01"}}),
                                       fields(28, {{1, "DOK01PEB040300123"}, {21, "20240115"}})});
    const UploadResult result = ImportFlatFile(newManifest(path));
    QVERIFY2(result.ok, qPrintable(result.message.text + result.findings.join(u'|')));
    const QSqlRecord p = row(QStringLiteral("SELECT * FROM tblInManDetil WHERE car = ?"), {kNewCar});
    const ManifestPosKey key{kNewCar, p.value("kdgrup").toString(), p.value("nopos").toString(), p.value("subpos").toString(),
                             p.value("subsubpos").toString()};
    const ManifestTables t = ManifestTables::of(ManifestDirection::Inward);
    const QList<ContainerRow> containers = ManifestContainers::ofPos(t, key);
    QCOMPARE(containers.size(), 1);
    QCOMPARE(containers.first().nocont, QStringLiteral("MSKU1234565"));
    const QList<ManifestDocument> documents = ManifestDocuments::list(t, key);
    QCOMPARE(documents.size(), 1);
    const QList<HsLine> hs = ManifestHs::posList(t, key);
    QCOMPARE(hs.size(), 1);
    // Nothing stays out of the pos's reach.
    QCOMPARE(count(home, t.tblContainer), qint64(1));
    QCOMPARE(count(home, t.tblDokumen), qint64(1));
    QCOMPARE(count(home, t.tblhs), qint64(1));
}

void TestManifestUpload::documentFindingsOfOtherVersions_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("office");  // the manifest's customs office
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QString>("stop");
    const auto pos = [](const QByteArray& group, const QByteArray& bl) {
        return v31Pos(bl, "000000000012345678", "000000000000025000", "00000", "00000010", "20240115", group);
    };
    const auto peb = [](const QByteArray& office, const QByteArray& number, const QByteArray& date) {
        return fields(28, {{1, "DOK01PEB"}, {9, office}, {15, number}, {21, date}});
    };
    // No version: the V31 layout, and of the 10E office rules only the one
    // against the manifest's own office.
    QTest::newRow("09E Tj.Priok PEB under 040000") << QByteArray("   ") << "040000"
                                                   << QByteArrayList{pos("09E", "BL1"), peb("040300", "000123", "20240115")}
                                                   << QString() << QString();
    QTest::newRow("09E other PEB office under 040000")
        << QByteArray("   ") << "040000" << QByteArrayList{pos("09E", "BL1"), peb("020400", "000123", "20240115")}
        << "Penulisan Kode Kantor nomor PEB Tj.Priok harus 040300 untuk Kode Grup 09E pada BL : BL1\r\n" << QString();
    QTest::newRow("10E Tj.Priok PEB under 040000") << QByteArray("V40") << "040000"
                                                   << QByteArrayList{pos("10E", "BL1"), peb("040300", "000123", "20240115")}
                                                   << QString() << QString();
    QTest::newRow("10E PEB of the manifest's own office")
        << QByteArray("   ") << "040000" << QByteArrayList{pos("10E", "BL1"), peb("040000", "000123", "20240115")}
        << "Penulisan Kode Kantor nomor PEB tidak boleh sama dengan kode kantor pengiriman Manifest untuk Kode Grup 10E "
           "pada BL : BL1\r\n"
        << QString();
    QTest::newRow("unknown office, bad number, date after today")
        << QByteArray("   ") << "040300" << QByteArrayList{pos("10E", "BL1"), peb("999999", "12A456", "20240415")}
        << "Tidak ditemukan kode kantor Nomor PEB pada segmen DOK01 pada BL : BL1\r\n"
           "Penulisan Nomor PEB salah pada BL : BL1\r\n"
           "Tanggal Dokumen melebihi tanggal Manifes pada segmen DOK01 pada BL : BL1\r\n"
        << QString();
    // Only the pos the file ends with is asked for its PEB... and the
    // document of an earlier 09E pos names that pos's B/L.
    QTest::newRow("last 09E pos without PEB")
        << QByteArray("   ") << "040300"
        << QByteArrayList{pos("09E", "BL1"), peb("040300", "000123", "20240115"), pos("09E", "BL2")}
        << "Setiap Pos pada Grup 09E harus menyertakan Nomor PEB pada BL : BL2\r\n" << QString();
    // A date that is no day ends the check: nothing is shown, nothing loaded.
    QTest::newRow("date that is no day") << QByteArray("   ") << "040300"
                                         << QByteArrayList{pos("09E", "BL1"), peb("040300", "000123", "20241340")}
                                         << QString() << "Cek Penulisan Tanggal PEB anda pada BL : BL1";
}

// The export documents (PEB) of groups 09E and 10E in a file of a version
// the rules database does not know: read in the V31 layout and checked
// against the manifest's office and today.
void TestManifestUpload::documentFindingsOfOtherVersions()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, office);
    QFETCH(QByteArrayList, lines);
    QFETCH(QString, findings);
    QFETCH(QString, stop);
    TestHome home;
    prepare(home);
    UploadRequest r = newManifest(writeV31File(home.file(QStringLiteral("peb.txt")), lines, version));
    r.direction = ManifestDirection::Outward;
    r.header.kdkpbc = office;
    const TransferCheck check = CheckTransfer(r);
    QCOMPARE(check.stop.text, stop);
    QCOMPARE(check.findingsText, findings);
}

QTEST_GUILESS_MAIN(TestManifestUpload)
#include "test_manifest_upload.moc"
