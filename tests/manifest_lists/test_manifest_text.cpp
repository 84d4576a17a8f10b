#include "failingfiles.h"
#include "othercopymeanwhile.h"
#include "testhome.h"

#include "manifest/lists/manifesttext.h"
#include "manifest/upload/uploadfile.h"
#include "platform/kaverror.h"
#include "platform/database.h"

#include <QFile>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString kCar = QStringLiteral("04030012345620190405000123");

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The file of a manifest; a refusal fails the test with its message.
ManifestTextFile load(bool inward = true)
{
    try {
        return ManifestTextFile::Load(kCar, inward);
    } catch (const KavError& e) {
        qWarning("%s", qPrintable(e.description()));
        throw;
    }
}

// An inward ship's manifest of two pos: the first with a 450-character
// consignee address, a weight of 12.5, a B/L date 05/04/2019, one HS row, one
// document and one container; the second a partial shipment with a line
// break in its shipper's name, Null counts, an HS row without a code, a
// Null B/L date and a document without office or number.
void addManifest(TestHome& home)
{
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat, "
                             "pelakhir, pelbkr, pelnext, tgtiba, jamtiba) VALUES (?, '02', '1', 'MV SINAR BINTANG', 'REG123', "
                             "'ID', 'V.019', 'SGSIN', 'MYPKG', 'IDTPP', 'IDBLW', '05/04/2019', '14:30')"),
              {kCar});
    QString address;
    for (int i = 0; i < 45; ++i)
        address += QStringLiteral("JL.MERDEK%1").arg(i % 10);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, console, \"except\", dpelmuat, "
                             "kpbcmuat, dpelbkr, kpbcbkr, mothervessel, nobl, tgbl, mnobl, mtgbl, bruto, volume, jmlcont, jmlkemas, "
                             "pjmlcont, pjmlkemas, mjmlcont, mjmlkemas, jnkemas, nmshipper, alshipper, nmconsg, alconsg, nmnotify, "
                             "alnotify, merkkemas) VALUES (?, '01I', '0001', '', '', '-', '-', 'SGSIN', 'SGSIN', 'IDTPP', 'IDTPP', "
                             "'', 'BL-0001', '05/04/2019', NULL, NULL, 12.5, 3, 2, 100, 0, 0, 0, 0, 'CT', 'PT SHIPPER', "
                             "'SINGAPORE', 'PT PENERIMA', ?, 'SAME AS CONSIGNEE', '', 'N/M')"),
              {kCar, address});
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '01I', '0001', '', '', ' 8471.30 ', 'LAPTOP COMPUTERS')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokkpbc, dokno, doktg) "
                             "VALUES (?, '01I', '0001', '', '', '1', '040300', '000123', '05/04/2019')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont, "
                             "sealnum) VALUES (?, '01I', '0001', '', '', 'MSKU1234565', '40', 'F', 'SEAL01')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, console, \"except\", nobl, tgbl, "
                             "bruto, volume, jmlcont, jmlkemas, pjmlcont, pjmlkemas, mjmlcont, mjmlkemas, jnkemas, nmshipper) "
                             "VALUES (?, '01I', '0002', '', '', 'C', 'E', 'BL-0002', NULL, 1.23456, NULL, 7, 10, NULL, 4, NULL, "
                             "NULL, 'PK', ?)"),
              {kCar, QStringLiteral("  PT SATU\r\nDUA  ")});
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '01I', '0002', '', '', NULL, NULL)"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokkpbc, dokno, doktg) "
                             "VALUES (?, '01I', '0002', '', '', '2', NULL, NULL, '06/04/2019')"),
              {kCar});
}

// As another copy's delete of pos 0001 does: its rows go, and pos 0002 with
// what hangs on it takes its number.
bool renumberFirstPos(QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const char* table : {"tblInManDetil", "tblInManContainer", "tblInManDokumen"})
        if (!q.exec(QStringLiteral("DELETE FROM %1 WHERE nopos = '0001'").arg(QLatin1String(table)))
            || !q.exec(QStringLiteral("UPDATE %1 SET nopos = '0001' WHERE nopos = '0002'").arg(QLatin1String(table))))
            return false;
    return q.exec(QStringLiteral("DELETE FROM tblInManHS WHERE pos = '0001'"))
        && q.exec(QStringLiteral("UPDATE tblInManHS SET pos = '0001' WHERE pos = '0002'"));
}
}

class TestManifestText : public QObject
{
    Q_OBJECT
private slots:
    void goldenAndRoundTrip();
    void longTextLines_data();
    void longTextLines();
    void headerDirection_data();
    void headerDirection();
    void fieldsAsTheLayoutGivesThem();
    void refusesWhatDoesNotFit_data();
    void refusesWhatDoesNotFit();
    void readerRefusesMalformedLines_data();
    void readerRefusesMalformedLines();
    void writeReplacesAndReportsFailure();
    void posRenumberedWhileReadGivesOneState();
    void goldenOfValuesNoClerkTypes();
    void posAndPartsNumberedWithOtherBlanks();
};

void TestManifestText::goldenAndRoundTrip()
{
    TestHome home;
    addManifest(home);
    const QByteArray bytes = load().Bytes();
    const QByteArray golden = readBytes(QFINDTESTDATA("data/manifest_inward_1.txt"));
    QVERIFY(!golden.isEmpty());
    QCOMPARE(bytes, golden);

    // The fields land in their columns.
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (const QByteArray& l : lines)
        QVERIFY(l.endsWith('\r'));
    auto line = [&](int i) { return QString::fromLatin1(lines.at(i).chopped(1)); };
    QCOMPARE(line(0).size(), 115);
    QCOMPARE(line(0).mid(7, 2), QStringLiteral("IS"));
    QCOMPARE(line(0).mid(94, 14), QStringLiteral("201904051430  "));
    QCOMPARE(line(0).right(7), QStringLiteral("V30MK40"));
    const QString pos1 = line(1);
    QCOMPARE(pos1.size(), 244);
    QCOMPARE(pos1.mid(119, 8), QStringLiteral("20190405"));
    QCOMPARE(pos1.mid(157, 8), QString(8, u' '));
    QCOMPARE(pos1.mid(167, 18), QStringLiteral("000000000000125000"));
    QCOMPARE(pos1.mid(203, 13), QStringLiteral("0000200000100"));
    // The consignee address over three lines of 200, 200 and 50 characters.
    QStringList cna;
    for (int i = 0; i < lines.size(); ++i)
        if (line(i).startsWith(QStringLiteral("DTL02CNA  JL")))
            cna << line(i);
    QCOMPARE(cna.size(), 3);
    QCOMPARE(cna.at(0).size(), 210);
    QCOMPARE(cna.at(1).size(), 210);
    QCOMPARE(cna.at(2).size(), 60);
    // The partial shipment's counts change places; Null counts stay blank.
    const int second = int(std::find_if(lines.begin() + 2, lines.end(), [](const QByteArray& l) { return l.startsWith("DTL01"); })
                           - lines.begin());
    QCOMPARE(line(second).mid(203, 39), QStringLiteral("     00000004             0000700000010"));
    QCOMPARE(line(second).mid(119, 8), QString(8, u' '));
    // A document without office and number keeps its date at column 24,
    // where the upload reads it.
    const QString doc = line(int(lines.indexOf(QByteArrayLiteral("DOK01SAD") + QByteArray(15, ' ') + "20190406\r")));
    QCOMPARE(doc.size(), 31);
    const UploadFile::DocumentFields& f = UploadFile::documentFields(UploadFile::Layout::V21ToV30);
    QCOMPARE(UploadFile::Cut(doc, f.office) + u'|' + UploadFile::Cut(doc, f.number) + u'|' + UploadFile::Cut(doc, f.date),
             QStringLiteral(" | |20190406"));

    // Write, read, write gives the same bytes.
    const ManifestTextFile read = ManifestTextFile::Parse(bytes, QStringLiteral("abc_1.txt"));
    QCOMPARE(read.pos.size(), 2);
    QCOMPARE(read.pos.at(0).texts.at(3).text.size(), 450);
    QCOMPARE(read.pos.at(1).texts.at(0).text, QStringLiteral("PT SATU  DUA"));
    const ManifestTextFile::Document& d = read.pos.at(1).documents.at(0);
    QCOMPARE(QStringList({d.kind, d.kpbc, d.number, d.date}), QStringList({"SAD", "", "", "20190406"}));
    QCOMPARE(read.Bytes(), bytes);
}

void TestManifestText::longTextLines_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("lines");
    const QString p = QStringLiteral("DTL02SNA  ");
    QTest::newRow("null") << QVariant() << QStringList{p + u' '};
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << QStringList{p};
    QTest::newRow("exactly 200") << QVariant(QString(200, u'a')) << QStringList{p + QString(200, u'a')};
    QTest::newRow("201") << QVariant(QString(201, u'a')) << QStringList{p + QString(200, u'a'), p + u'a'};
    QTest::newRow("trimmed, breaks become blanks") << QVariant(QStringLiteral("  a\r\nb\nc  ")) << QStringList{p + QStringLiteral("a  b c")};
    // Only blanks are trimmed: a line break at either end becomes blanks.
    QTest::newRow("break at the end") << QVariant(QStringLiteral("abc\r\n")) << QStringList{p + QStringLiteral("abc  ")};
    QTest::newRow("break and tab at the start") << QVariant(QStringLiteral("\n\tabc ")) << QStringList{p + QStringLiteral(" \tabc")};
}

void TestManifestText::longTextLines()
{
    QFETCH(QVariant, value);
    QFETCH(QStringList, lines);
    QCOMPARE(ManifestTextFile::txt_rep_batas(value, 200, QStringLiteral("DTL02SNA  ")), lines);
}

void TestManifestText::headerDirection_data()
{
    QTest::addColumn<bool>("inward");
    QTest::addColumn<QString>("kdmoang");
    QTest::addColumn<QString>("expected");  // columns 8-9 and 95-108
    QTest::newRow("inward ship") << true << QStringLiteral("1") << QStringLiteral("IS201904051430  ");
    QTest::newRow("outward air") << false << QStringLiteral("2") << QStringLiteral("OA201904060915  ");
    QTest::newRow("inward, no date or time") << true << QStringLiteral("2") << QStringLiteral("IA") + QString(14, u' ');
}

void TestManifestText::headerDirection()
{
    QFETCH(bool, inward);
    QFETCH(QString, kdmoang);
    QFETCH(QString, expected);
    TestHome home;
    const bool dated = expected.mid(2).trimmed().size() > 0;
    const QString table = inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    const QString cols = inward ? QStringLiteral("tgtiba, jamtiba") : QStringLiteral("tgjalan, jamjalan");
    home.exec(QStringLiteral("INSERT INTO %1 (car, kdmoang, nmangk, %2) VALUES (?, ?, 'KM', ?, ?)").arg(table, cols),
              {kCar, kdmoang, dated ? QVariant(inward ? QStringLiteral("05/04/2019") : QStringLiteral("06/04/2019")) : QVariant(),
               dated ? QVariant(inward ? QStringLiteral("14:30") : QStringLiteral("09:15")) : QVariant()});
    const QStringList lines = load(inward).Lines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).size(), 115);
    QCOMPARE(lines.at(0).mid(7, 2) + lines.at(0).mid(94, 14), expected);
    QCOMPARE(lines.at(0).mid(9, 40), QStringLiteral("KM") + QString(38, u' '));
}

// Texts cut to their width, every row taken, the stored forms older data
// holds read as their values.
void TestManifestText::fieldsAsTheLayoutGivesThem()
{
    TestHome home;
    addManifest(home);
    const QString name = QStringLiteral("MV SINAR BINTANG SAMUDERA NUSANTARA RAYA 45");
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = ?, kdmoang = '1 '"), {name + QStringLiteral("XX")});
    // An arrival date an older installation stored as yyyymmdd.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET tgtiba = '20190405', jamtiba = '14:30'"));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = '1/2/2024' WHERE nopos = '0001'"));
    home.exec(QStringLiteral("UPDATE tblInManDokumen SET dokno = '123' WHERE nopos = '0001'"));
    // A recap row has no pos number.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, serirekap, nobl, bruto, volume) "
                             "VALUES (?, '09I', NULL, '001', 'BL-REKAP', 2, 1)"),
              {kCar});
    const QStringList lines = load().Lines();
    QCOMPARE(lines.at(0).size(), 115);
    QCOMPARE(lines.at(0).mid(6, 3), QStringLiteral("1IS"));
    QCOMPARE(lines.at(0).mid(9, 40), (name + QStringLiteral("XX")).left(40));
    QCOMPARE(lines.at(0).mid(94, 12), QStringLiteral("201904051430"));
    const QStringList pos = lines.filter(QRegularExpression(QStringLiteral("^DTL01")));
    QCOMPARE(pos.size(), 3);
    QCOMPARE(pos.at(0).mid(119, 8), QStringLiteral("20240201"));
    QVERIFY(pos.at(2).startsWith(QStringLiteral("DTL0109I    0000")));
    QCOMPARE(pos.at(2).mid(89, 8), QStringLiteral("BL-REKAP"));
    // Office, number and date each in their columns, a short number padded.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DOK01"))),
             QStringList({QStringLiteral("DOK01PEB   040300123   20190405"),
                          QStringLiteral("DOK01SAD               20190406")}));
}

void TestManifestText::refusesWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("field");
    QTest::newRow("container count of 6 digits") << QStringLiteral("UPDATE tblInManDetil SET jmlcont = 123456 WHERE nopos = '0002'")
                                                 << QStringLiteral("pos 0002, jumlah kontainer");
    QTest::newRow("B/L date without slash") << QStringLiteral("UPDATE tblInManDetil SET tgbl = 'kemarin' WHERE nopos = '0001'")
                                            << QStringLiteral("pos 0001, tanggal B/L");
    QTest::newRow("weight with a comma") << QStringLiteral("UPDATE tblInManDetil SET bruto = '12,5' WHERE nopos = '0002'")
                                         << QStringLiteral("pos 0002, bruto");
    // The upload reads a document's office and number from six columns
    // each: cut to them, they would name another document.
    QTest::newRow("document number of 7 characters")
        << QStringLiteral("UPDATE tblInManDokumen SET dokno = '1234567' WHERE nopos = '0001'")
        << QStringLiteral("pos 0001, nomor dokumen lebih dari 6 karakter: \"1234567\"");
    QTest::newRow("document office of 7 characters")
        << QStringLiteral("UPDATE tblInManDokumen SET dokkpbc = '0403001' WHERE nopos = '0001'")
        << QStringLiteral("pos 0001, KPBC dokumen lebih dari 6 karakter");
    QTest::newRow("text outside the code page") << QStringLiteral("UPDATE tblInManDetil SET alconsg = 'JL. 中' WHERE nopos = '0001'")
                                                << QStringLiteral("pos 0001, alconsg");
}

void TestManifestText::refusesWhatDoesNotFit()
{
    QFETCH(QString, sql);
    QFETCH(QString, field);
    TestHome home;
    addManifest(home);
    home.exec(sql);
    try {
        ManifestTextFile::Load(kCar, true);
        QFAIL("accepted");
    } catch (const KavError& e) {
        QVERIFY2(e.description().startsWith(QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: Manifest ") + kCar),
                 qPrintable(e.description()));
        QVERIFY2(e.description().contains(field), qPrintable(e.description()));
    }
}

void TestManifestText::readerRefusesMalformedLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray hdr = "HDR0111IS" + QByteArray(100, ' ') + "V30MK40\r\n";
    QTest::newRow("short pos line") << hdr + "DTL0101I0001\r\n" << QStringLiteral("baris 2: DTL01 terlalu pendek");
    QTest::newRow("text before a pos") << hdr + "DTL02SNM  X\r\n" << QStringLiteral("baris 2: DTL02 sebelum DTL01");
    QTest::newRow("unknown tag") << hdr + "DTL01" + QByteArray(239, ' ') + "\r\nXYZ01\r\n"
                                 << QStringLiteral("baris 3: jenis baris \"XYZ01\" tidak dikenal");
    QTest::newRow("no header") << QByteArray() << QStringLiteral("tidak berisi HDR01");
}

void TestManifestText::readerRefusesMalformedLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        ManifestTextFile::Parse(bytes, QStringLiteral("abc_1.txt"));
        QFAIL("accepted");
    } catch (const KavError& e) {
        QVERIFY2(e.description().contains(QStringLiteral("abc_1.txt")) && e.description().contains(message),
                 qPrintable(e.description()));
    }
}

void TestManifestText::writeReplacesAndReportsFailure()
{
    TestHome home;
    addManifest(home);
    const ManifestTextFile file = load();
    const QString path = home.file(QStringLiteral("abc_1.txt"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    QCOMPARE(ManifestTextFile::WriteManifestTextFile(kCar, true, home.file(QStringLiteral("abc"))), path);
    QCOMPARE(readBytes(path), file.Bytes());
    QVERIFY_THROWS_EXCEPTION(KavError, file.Write(home.file(QStringLiteral("no/such/folder/abc_1.txt"))));
    // A full disk at the write or the sync: the file written before stays.
    QCOMPARE(FailingFiles::refusedAtEachPoint(path, QByteArray(5000, 'x'), [&] { file.Write(path); }), 2);
}

// Another copy deletes pos 0001 (0002 renumbered 0001, one transaction) just
// as the file reads the HS rows of the first pos: the file is still the
// manifest of one moment, not B/L-0001 with the HS and documents of the B/L
// that took its number.
void TestManifestText::posRenumberedWhileReadGivesOneState()
{
    TestHome home;
    addManifest(home);
    const QStringList before = load().Lines();
    QStringList during;
    {
        OtherCopyMeanwhile other("ManHS", renumberFirstPos);
        try {
            during = load().Lines();
        } catch (const KavError&) {
        }
        QVERIFY(other.done());
    }
    QCOMPARE(during, before);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobl FROM tblInManDetil WHERE nopos = '0001'")).toString(),
             QStringLiteral("BL-0002"));
}

// An outward manifest of values no clerk types, as an older installation,
// an upload or another copy stores them: lower case and leading blanks kept,
// texts longer than their fields cut, Null and empty values blank, ISO dates,
// a time with seconds, a B/L date without leading zeros, more decimals than
// the layout holds, counts stored as text or with decimals, a document kind
// with a blank before its digit. The file as the layout gives it, byte for
// byte.
void TestManifestText::goldenOfValuesNoClerkTypes()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status, kdmoang, nmangk, regkapal, voyflag, novoy, pelmuat, "
                             "pelakhir, pelbkr, pelnext, tgjalan, jamjalan) VALUES (?, '01', '1', '  km kecil', 'reg-0123456789', "
                             "'id', 'v.019/abcdefgh', 'idtpp', 'sgsin12', NULL, '', '2019-04-05', '07:05:59')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos, console, \"except\", dpelmuat, "
                             "kpbcmuat, dpelbkr, kpbcbkr, mothervessel, nobl, tgbl, mnobl, mtgbl, bruto, volume, jmlcont, jmlkemas, "
                             "pjmlcont, pjmlkemas, mjmlcont, mjmlkemas, jnkemas, nmshipper, alshipper, nmconsg, alconsg, nmnotify, "
                             "alnotify, merkkemas) VALUES (?, '04e', '0001', '01', '', 'c', 'e', 'idtpp', NULL, 'sgsinx', '', "
                             "'  mother', ' bl/0001/lower/case/and/more/than/thirty', '2019-04-05', '', ' 5/4/2019', '  0.000051 ', "
                             "1234.56789, 10.5, 2.4999, '007', NULL, NULL, 3, 'ctx', NULL, '', ' pt kecil ', 'y', 'z', 'w', 'v')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblOutManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '04E', '0001', '', '', ' 8471.30.10.00.99 ', ' lower ')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokkpbc, dokno, doktg) "
                             "VALUES (?, '04e', '0001', '', '', ' 1', '040300', '12345', '2019-04-05')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblOutManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont, "
                             "sealnum) VALUES (?, '04e', '0001', '', '', ' msku1234565-extra-long-number', '4', 'fx', "
                             "'seal-number-longer-than-15')"),
              {kCar});
    const QByteArray bytes = load(false).Bytes();
    QCOMPARE(bytes, readBytes(QFINDTESTDATA("data/manifest_outward_stored_1.txt")));
}

// A pos stored "0001 " (its container under that number, as the container
// window stores it) and a part an older split stored "0001" with its own
// container: one pos number, so each block carries every HS, document and
// container row of it, as for HS codes and documents.
void TestManifestText::posAndPartsNumberedWithOtherBlanks()
{
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("UPDATE tblInManDetil SET nopos = '0001 ' WHERE nopos = '0001'"));
    home.exec(QStringLiteral("UPDATE tblInManContainer SET nopos = '0001 ' WHERE nopos = '0001'"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl) "
                             "VALUES (?, '01I', '0001', '01', NULL, 'BL-0001A', '05/04/2019')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont) "
                             "VALUES (?, '01I', '0001', '01', '', 'TGHU7654321', '20', 'F')"),
              {kCar});
    const ManifestTextFile file = load();
    QCOMPARE(file.pos.size(), 3);
    for (int i = 0; i < 2; ++i) {
        const ManifestTextFile::Pos& p = file.pos.at(i);
        QCOMPARE(p.nopos, QStringLiteral("0001"));
        QCOMPARE(p.hs.size(), 1);
        QCOMPARE(p.documents.size(), 1);
        QCOMPARE(p.containers.size(), 2);
        for (const ManifestTextFile::Container& c : p.containers)
            QCOMPARE(c.nopos, QStringLiteral("0001"));
    }
}

QTEST_GUILESS_MAIN(TestManifestText)
#include "test_manifest_text.moc"
