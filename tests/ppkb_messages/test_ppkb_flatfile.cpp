/*
 * Tests how a PPKB document becomes the fixed-column lines of a flat file and how such a file is
 * read back. The writing side goes from single field formatters through the envelope to the 30
 * lines of a document, in the Message and the Transfer variant, with Encode turning lines into
 * bytes for the golden files. The reading side writes one or more transfer documents, damages
 * chosen lines and checks that Read names the damage by file line while undamaged neighbours still
 * arrive. Documents are built in memory, so the tests share no state and can run in any order.
 */
#include "ppkbmessagefixture.h"
#include "testhome.h"

#include "common/text/flatfields.h"
#include "platform/kaverror.h"
#include "ppkb/message/ppkbflatfile.h"
#include "ppkb/message/ppkbmessage.h"
#include "ppkb/message/ppkbtransfer.h"

#include <QTest>

using namespace PpkbMessageFixture;
using Variant = PpkbFlatFile::Variant;

namespace {
// Compares bytes with a golden file; on a difference the bytes are left
// beside the test for a look.
void compareGolden(const QByteArray& actual, const QString& golden)
{
    // A golden file that is not found reads as empty, so it too differs from the bytes and leaves
    // an .actual file, which can be looked over and taken as the new golden file.
    const QByteArray expected = readBytes(QFINDTESTDATA(QStringLiteral("data/") + golden));
    if (actual != expected)
        writeBytes(QDir::current().filePath(golden + QStringLiteral(".actual")), actual);
    // Comes after the writing above because a failed QVERIFY2 returns at once. It returns from
    // this helper alone: the calling test is marked failed but runs on.
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(actual, expected);
}

// A complete document without a database. The berth codes, which header() does not hold, are set
// by hand to those of the berths it names.
PpkbDocument document(const QVariantMap& h = header())
{
    PpkbDocument d;
    d.header = h;
    const QList<QStringList> cells = cargo();
    for (int id = 0; id < 10; ++id)
        for (int m = 0; m < 6; ++m)
            d.cargo[id][m] = cells[id][m];
    d.kodeLokasi = QStringLiteral("JICT01");
    d.kodeTujuan = QStringLiteral("KOJA02");
    return d;
}

// Runs f and gives the description of the KavError it throws, or empty text when it returns
// normally. An exception of another type passes through and fails the test.
QString refusal(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KavError& e) {
        return e.description();
    }
    return QString();
}
}  // namespace

// Each slot ending in _data supplies the rows for the test of the same name, which runs once for
// each row. An index into lines counts from 0, while "baris" in an error text counts from 1, so
// lines[38] is baris 39.
class TestPpkbFlatFile : public QObject
{
    Q_OBJECT

private slots:
    // For "fixed", i and d are the integer and decimal digits, and the text is i + d characters
    // long without a point. For "padzero", i is the whole width. Dates and times ignore both. An
    // empty expected text means that the value must be refused.
    void formatters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date") << "date" << QVariant("01-12-2011") << 0 << 0 << "20111201";
        QTest::newRow("date, other separator") << "date" << QVariant("25/04/2013") << 0 << 0 << "20130425";
        QTest::newRow("empty date") << "date" << QVariant("") << 0 << 0 << "00000000";
        QTest::newRow("time") << "time" << QVariant("23:59") << 0 << 0 << "2359";
        QTest::newRow("empty time") << "time" << QVariant("") << 0 << 0 << "0000";
        // The point is left out: 12.5 with two decimals is 1250, padded to 3 + 2 = 5 digits as
        // 01250.
        QTest::newRow("12.5 at 3.2") << "fixed" << QVariant(12.5) << 3 << 2 << "01250";
        QTest::newRow("0.5 at 3.2") << "fixed" << QVariant(0.5) << 3 << 2 << "00050";
        QTest::newRow("12.5 at 9.3") << "fixed" << QVariant(12.5) << 9 << 3 << "000000012500";
        // 12.125 is exact in binary, so this is a true half: rounding to the even digit would give
        // 01212.
        QTest::newRow("half goes up") << "fixed" << QVariant(12.125) << 3 << 2 << "01213";
        // The largest result five digits can hold; 999.995 below is its counterpart just past the
        // edge.
        QTest::newRow("999.994") << "fixed" << QVariant(999.994) << 3 << 2 << "99999";
        QTest::newRow("7 at 6.2") << "fixed" << QVariant(7) << 6 << 2 << "00000700";
        QTest::newRow("Null is 0") << "fixed" << QVariant() << 6 << 2 << "00000000";
        // Unlike the fixed format, the point is kept and takes one of the six places.
        QTest::newRow("PadZero 12.5") << "padzero" << QVariant("12.5") << 6 << 0 << "0012.5";
        QTest::newRow("PadZero empty") << "padzero" << QVariant("") << 6 << 0 << "000000";
        // Refused, never cut or shifted.
        QTest::newRow("seventh integer digit") << "fixed" << QVariant(1234567.891) << 6 << 2 << "";
        // The integer part has three digits, but rounding to two decimals gives 1000.00, which
        // needs six digits where five fit. The width therefore has to be checked after rounding.
        QTest::newRow("rounds past the width") << "fixed" << QVariant(999.995) << 3 << 2 << "";
        QTest::newRow("negative") << "fixed" << QVariant(-1) << 3 << 2 << "";
        // A decimal comma does not count as a number and must not be read as 12 or 125.
        QTest::newRow("not a number") << "fixed" << QVariant("12,5") << 3 << 2 << "";
        QTest::newRow("PadZero too long") << "padzero" << QVariant("1234567") << 6 << 0 << "";
        QTest::newRow("short date") << "date" << QVariant("1-3-2024") << 0 << 0 << "";
        QTest::newRow("time without colon") << "time" << QVariant("0830") << 0 << 0 << "";
    }
    void formatters()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(int, i);
        QFETCH(int, d);
        QFETCH(QString, expected);
        QString got;
        const QString why = refusal([&] {
            if (kind == u"date")
                got = PpkbFlatFile::FlatDate(value.toString(), "tanggal");
            else if (kind == u"time")
                got = PpkbFlatFile::FlatTime(value.toString(), "jam");
            else if (kind == u"fixed")
                got = PpkbFlatFile::FormatFixedNumber(value, i, d, "angka");
            else
                got = PpkbFlatFile::PadZero(value.toString(), i, "angka");
        });
        // When a formatter throws, got is never assigned and stays empty, which is what a refused
        // row expects.
        QCOMPARE(got, expected);
        // Separates a refusal from a formatter that merely returned empty text: there must be a
        // reason exactly when no result is expected.
        QCOMPARE(why.isEmpty(), !expected.isEmpty());
    }

    // The two files use different codes for the same kind: Perpanjangan is 52 in the message and 3
    // in the transfer file. The kind is matched without regard to case or outer blanks, and an
    // unknown one gives empty codes and an empty word.
    void codesByVariant_data()
    {
        QTest::addColumn<QString>("jnsppkb");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("word");
        QTest::newRow("awal") << "Dokumen Awal" << "9" << "0" << "Dokumen Awal";
        QTest::newRow("perubahan, mixed case and blanks") << "  peRUBAHan " << "4" << "2" << "Perubahan";
        QTest::newRow("perpanjangan") << " perpanjangan " << "52" << "3" << "Perpanjangan";
        QTest::newRow("pembatalan") << "Pembatalan" << "1" << "1" << "Pembatalan";
        QTest::newRow("other") << "Lain" << "" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void codesByVariant()
    {
        QFETCH(QString, jnsppkb);
        QFETCH(QString, message);
        QFETCH(QString, transfer);
        QFETCH(QString, word);
        QCOMPARE(PpkbFlatFile::KindCode(Variant::Message, jnsppkb), message);
        QCOMPARE(PpkbFlatFile::KindCode(Variant::Transfer, jnsppkb), transfer);
        QCOMPARE(PpkbFlatFile::KindWord(jnsppkb), word);
        // The raw text goes into the header, so the envelope has to find the code despite case and
        // blanks. An unknown kind leaves the three columns blank.
        QVariantMap h = header();
        h["jnsppkb"] = jnsppkb;
        // Columns 38-40 of the envelope, the code left-aligned.
        QCOMPARE(PpkbFlatFile::Envelope(Variant::Message, document(h), "PORTEDI01").mid(37, 3),
                 (message + QStringLiteral("   ")).left(3));
    }

    // The translator file of each kind the layout tells apart, byte for
    // byte; an initial document leaves out the earlier number, a movement
    // "Dalam Pelabuhan" is 2, a domestic ship pays in IDR.
    void translatorFileGolden_data()
    {
        // Each row sets the three values that change the layout, and the number, over the
        // fixture's header; the other fields are the same in each golden file.
        QTest::addColumn<QString>("jnsppkb");
        QTest::addColumn<QString>("jnsgerak");
        QTest::addColumn<QString>("jnsplyr");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("noaju");
        const QString no = QStringLiteral("ABC-000123");
        QTest::newRow("awal") << "Dokumen Awal" << "Kedatangan" << "1" << "BRMAN98B_awal.FLT" << no;
        QTest::newRow("perubahan") << "Perubahan" << "Dalam Pelabuhan" << "2" << "BRMAN98B_perubahan.FLT" << no;
        QTest::newRow("perpanjangan") << "Perpanjangan" << "Dalam Pelabuhan" << "1" << "BRMAN98B_perpanjangan.FLT" << no;
        QTest::newRow("pembatalan") << "Pembatalan" << "Keberangkatan" << "" << "BRMAN98B_pembatalan.FLT" << no;
        // A number shorter than nine characters: its first three and last
        // six characters each padded with blanks, the fields behind it in
        // their columns.
        QTest::newRow("short number") << "Dokumen Awal" << "Kedatangan" << "1" << "BRMAN98B_nomor_pendek.FLT" << "ABC-7";
    }
    void translatorFileGolden()
    {
        QFETCH(QString, jnsppkb);
        QFETCH(QString, jnsgerak);
        QFETCH(QString, jnsplyr);
        QFETCH(QString, golden);
        QFETCH(QString, noaju);
        QVariantMap h = header(noaju);
        h["jnsppkb"] = jnsppkb;
        h["jnsgerak"] = jnsgerak;
        h["jnsplyr"] = jnsplyr;
        // The kind is replaced after header() has built the map, so noeksppkb stays filled even
        // for an initial document, and leaving it out is the work of Lines.
        const QStringList lines = PpkbFlatFile::Lines(Variant::Message, document(h), "PORTEDI01");
        // Checked before the bytes, so that a lost or added line is told as a count and not as a
        // long byte difference.
        QCOMPARE(lines.size(), 30);
        compareGolden(PpkbFlatFile::Encode(lines), golden);
    }

    // Checks columns by position, so that a shifted field is named here, where a golden file would
    // show just a difference.
    void envelopeAndFields()
    {
        // The date of 05-03-2024 becomes 20240305 and 07:30 becomes 0730; the eight zeros at the
        // end are how an empty date is written.
        const QStringList l = PpkbFlatFile::Lines(Variant::Message, document(), "PORTEDI01");
        QCOMPARE(l[0], QStringLiteral("BRENV001") + "PORTEDI01" + QString(11, u' ') + "ABC000123" + "9  " + "20240305"
                           + "0730" + "20240301" + "00000000");
        // 8 for the tag, 20 for the EDI number with its blanks, 9 for the number, 3 for the kind,
        // then 8 + 4 + 8 + 8 for dates and time.
        QCOMPARE(l[0].size(), 68);
        // The number's columns: its first three and last six characters.
        const struct
        {
            const char* noaju;
            const char* columns;
        } numbers[] = {{"ABC-000123", "ABC000123"}, {"ABC-7", "ABCABC-7 "}, {"ABC-1234", "ABCC-1234"}, {"ABC-", "ABCABC-  "}};
        // Both directions are checked. ABC-000123 loses its hyphen and must get it back, while in
        // a short number the hyphen stays among the last six characters: ABC-1234 gives ABC and
        // C-1234, so the two parts overlap.
        for (const auto& n : numbers) {
            QCOMPARE(PpkbFlatFile::NumberField(QString::fromLatin1(n.noaju)), QString::fromLatin1(n.columns));
            QCOMPARE(PpkbFlatFile::NumberOfField(QString::fromLatin1(n.columns)), QString::fromLatin1(n.noaju));
        }
        // Stored with blanks around it by another installation: the number.
        QCOMPARE(PpkbFlatFile::NumberField(QStringLiteral(" ABC-000123 ")), QStringLiteral("ABC000123"));
        // The whole envelope must equal that of the number without blanks, or one document would
        // go out under two spellings.
        QVariantMap blanks = document().header;
        blanks["noaju"] = QStringLiteral(" ABC-000123 ");
        QCOMPARE(PpkbFlatFile::Lines(Variant::Message, document(blanks), "PORTEDI01").at(0), l[0]);
        // One that would lose more than its hyphen is refused.
        for (const char* bad : {"ABCD-000123", "ABCD000123"})
            QVERIFY(refusal([&] { PpkbFlatFile::NumberField(QString::fromLatin1(bad), "PPKB X, nomor aju"); })
                        .contains("PPKB X, nomor aju bukan nomor aju yang sah"));
        QCOMPARE(l[2].mid(29, 6), QString(6, u' '));  // an initial document carries no earlier number
        // The currency, then 12.5 as nine integer and three decimal digits. The header's jnsplyr
        // is 1, which gives USD.
        QCOMPARE(l[15].mid(23, 15), QStringLiteral("USD000000012500"));
        // The ship's length, 12.5 in three integer and two decimal digits.
        QCOMPARE(l[8].mid(8, 5), QStringLiteral("01250"));
        QCOMPARE(l[11].mid(11, 5), QString(5, u' '));
        // The berth goes out as its code, padded to 17 columns, and not as the name that lokasi
        // holds.
        QCOMPARE(l[12].mid(11, 17), QStringLiteral("JICT01") + QString(11, u' '));
        QCOMPARE(l[13].mid(24, 4), QStringLiteral("0012"));
        QCOMPARE(l[17].right(6), QStringLiteral("000005"));  // LAPANGAN carries hatch I
        QCOMPARE(l[22].right(6), QStringLiteral("000007"));  // TONGKANG carries hatch VI
        // The cargo part is two blocks of the same shape, unloading at 16 to 22 and loading at 23
        // to 29: a heading of 11 characters and six lines of 51, one for each medium.
        const QList<int> lengths = {68, 23, 35, 111, 31, 31, 37, 32, 39, 16, 16, 33, 45, 52, 92, 114, 11,
                                    51, 51, 51, 51, 51, 51, 11, 51, 51, 51, 51, 51, 51};
        for (int i = 0; i < 30; ++i)
            QCOMPARE(l[i].size(), lengths[i]);
    }

    // A value that does not fit is refused with the document and the field
    // named, never cut.
    void refusedFields_data()
    {
        // The column is the header key to spoil, and the message is the start of the expected
        // refusal; text after it is not compared.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message");
        const QString notReady = QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: ");
        QTest::newRow("crew") << "jmlabk" << QVariant(1234) << notReady + "PPKB ABC-000123, jumlah ABK terlalu besar";
        QTest::newRow("water") << "volair" << QVariant(1234567) << notReady + "PPKB ABC-000123, volume air terlalu besar";
        QTest::newRow("date") << "tgtiba" << QVariant("6-3-2024") << notReady + "PPKB ABC-000123, tanggal tiba bukan tanggal";
        QTest::newRow("character the file cannot hold")
            << "nmkapal" << QVariant(QStringLiteral("KM \u0141ADA"))
            << notReady + "PPKB ABC-000123, nama kapal berisi karakter yang tidak dapat ditulis ke file: U+0141";
    }
    void refusedFields()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        QVariantMap h = header();
        h[column] = value;
        // Both variants must refuse with the same words, so a document that cannot be sent cannot
        // leave by the transfer file either.
        for (Variant v : {Variant::Message, Variant::Transfer}) {
            const QString why = refusal([&] { PpkbFlatFile::Lines(v, document(h), "PORTEDI01"); });
            QVERIFY2(why.startsWith(message), qPrintable(why));
        }
        // A cargo cell that is no number.
        PpkbDocument d = document();
        // The second character is the letter O, not a zero. Row 5 is loading by Ton and the third
        // medium is TRUCK, which is what the refusal has to name.
        d.cargo[4][2] = QStringLiteral("1O");
        QVERIFY(refusal([&] { PpkbFlatFile::Lines(Variant::Message, d, "PORTEDI01"); })
                    .startsWith("Tidak Siap untuk Pembuatan Flatfile: PPKB ABC-000123, muat TRUCK baris 5"));
    }

    // A text longer than its field is cut on the right, in both files.
    void longTextsCut()
    {
        // The name has 20 characters and its field 17, so " 20" is lost. In the remark each of the
        // two line end characters becomes a blank; left in, they would break the record in two.
        QVariantMap h = header();
        h["nmkapal"] = QStringLiteral("KAPAL DENGAN NAMA 20");
        h["keterangan"] = QStringLiteral("BARIS SATU\r\nBARIS DUA YANG PANJANG");
        for (Variant v : {Variant::Message, Variant::Transfer}) {
            const QStringList lines = PpkbFlatFile::Lines(v, document(h), "PORTEDI01");
            // The record is found by its tag, so the check holds in both variants. A missing
            // record gives empty text and fails the comparison below.
            const QString ship = lines.filter(QStringLiteral("BRTDT001")).value(0);
            QCOMPARE(ship.mid(16, 17), QStringLiteral("KAPAL DENGAN NAMA"));
            // The cut name fills columns 17 to 33, and the four characters behind it stay in their
            // place.
            QCOMPARE(ship.size(), 37);
            QVERIFY2(lines.filter(QStringLiteral("BARIS SATU  BARIS DUA YAN")).size() == 1, qPrintable(lines.join(u'|')));
            // The remark's field ends after 25 characters, one before the G of YANG, and the rest
            // must not run over into another record.
            QVERIFY(lines.filter(QStringLiteral("BARIS DUA YANG")).isEmpty());
        }
    }

    // Two documents one after another: sixty lines, each document opened by
    // its envelope; read back field by field.
    void transferFileGoldenAndRoundTrip()
    {
        PpkbDocument first = document();
        first.header["noeksppkb"] = QStringLiteral("P00077");  // kept for every kind in the transfer file
        // The second's number is shorter than nine characters: padded, and
        // read back as it was.
        PpkbDocument second = document(header(QStringLiteral("ABC-7"), QStringLiteral("Perpanjangan")));
        second.header["nmkapal"] = QStringLiteral("  KM DUA  ");  // trimmed
        second.header["allop"] = QStringLiteral("13");
        // A fractional cell in row 10, to show that decimals survive the way through the file.
        second.cargo[9][1] = QStringLiteral("12.5");
        QStringList lines = PpkbFlatFile::Lines(Variant::Transfer, first, "PORTEDI01");
        lines << PpkbFlatFile::Lines(Variant::Transfer, second, "PORTEDI01");
        QCOMPARE(lines.size(), 60);
        QVERIFY(lines[30].startsWith("BRENV001"));
        QCOMPARE(lines[30].mid(28, 9), QStringLiteral("ABCABC-7 "));
        // The transfer envelope is two characters longer than the 68 of the message envelope.
        QCOMPARE(lines[30].size(), 70);
        QCOMPARE(lines[0].size(), 70);
        // The same initial document leaves these six columns blank in the message file; here the
        // earlier number is kept.
        QCOMPARE(lines[2].mid(29, 6), QStringLiteral("P00077"));
        const QByteArray bytes = PpkbFlatFile::Encode(lines);
        compareGolden(bytes, QStringLiteral("EDIPPKB.FLT"));

        const QList<PpkbFlatFile::ReadDocument> read = PpkbFlatFile::Read(bytes, "EDIPPKB.FLT");
        QCOMPARE(read.size(), 2);
        for (int k = 0; k < 2; ++k) {
            const PpkbDocument& want = k == 0 ? first : second;
            const PpkbFlatFile::ReadDocument& got = read[k];
            QVERIFY2(got.error.isEmpty(), qPrintable(got.error));
            QCOMPARE(got.line, 1 + 30 * k);
            // Goes over the columns that were read, so one the reader dropped would pass unnoticed
            // here; the count of 73 below catches that.
            for (auto it = got.doc.header.cbegin(); it != got.doc.header.cend(); ++it) {
                const QVariant w = want.header.value(it.key());
                if (w.typeId() == QMetaType::QString)
                    QVERIFY2(it.value().toString() == w.toString().trimmed(), qPrintable(it.key()));
                else
                    QVERIFY2(qFuzzyCompare(1 + it.value().toDouble(), 1 + w.toDouble()), qPrintable(it.key()));
            }
            QCOMPARE(got.doc.header.size(), 73);
            QVERIFY(got.doc.cargo == want.cargo);
            QCOMPARE(got.doc.kodeLokasi, QStringLiteral("JICT01"));
        }
    }

    // A damaged document is named with its line; the ones around it are read.
    void damagedDocumentsAreNamed()
    {
        const PpkbDocument d = document();
        QStringList lines;
        for (const char* no : {"ABC-000001", "ABC-000002", "ABC-000003", "ABC-000004"}) {
            PpkbDocument x = d;
            x.header["noaju"] = QString::fromLatin1(no);
            lines << PpkbFlatFile::Lines(Variant::Transfer, x, "PORTEDI01");
        }
        lines[30 + 8].replace(8, 5, QStringLiteral("01X50"));  // BRMEA001 of the second
        lines.removeAt(60 + 29);                                 // the third loses its last line
        // The added line has a tag that is not a PPKB one. It stands in the fourth document, which
        // must still be read without an error.
        const QList<PpkbFlatFile::ReadDocument> read =
            PpkbFlatFile::Read(PpkbFlatFile::Encode(lines) + "BRXYZ001 JUNK LINE\r\n", "EDIPPKB.FLT");
        QCOMPARE(read.size(), 4);
        QCOMPARE(read[0].error, QString());
        QCOMPARE(read[1].error, QStringLiteral("EDIPPKB.FLT, baris 39: LOA \"01X50\" bukan angka."));
        QCOMPARE(read[2].error,
                 QStringLiteral("EDIPPKB.FLT, baris 61: dokumen ABC-000003 tidak lengkap (berhenti sebelum baris 90)."));
        QCOMPARE(read[3].error, QString());
        QCOMPARE(read[3].doc.noaju(), QStringLiteral("ABC-000004"));
    }

    // A cargo line cut to the first letters of its tag refuses its document
    // (its numbers would be read as 0); the document after it is read.
    void recordCutToItsTagRefusesItsDocument()
    {
        const PpkbDocument d = document();
        QStringList lines = PpkbFlatFile::Lines(Variant::Transfer, d, "PORTEDI01");
        const int size = int(lines.size());
        PpkbDocument second = d;
        second.header["noaju"] = QStringLiteral("ABC-000002");
        lines << PpkbFlatFile::Lines(Variant::Transfer, second, "PORTEDI01");
        const int cutAt = size - 3;
        QVERIFY(lines[cutAt].startsWith(QLatin1String("BRMEA003")));
        lines[cutAt] = QStringLiteral("BRMEA0");
        const QList<PpkbFlatFile::ReadDocument> read = PpkbFlatFile::Read(PpkbFlatFile::Encode(lines), "EDIPPKB.FLT");
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].error, QStringLiteral("EDIPPKB.FLT, baris %1: baris terpotong, file tidak lengkap.").arg(cutAt + 1));
        QCOMPARE(read[1].error, QString());
    }

    // A line broken in two by a line end inside it: its rest, standing on a
    // line without a tag, refuses the document it stands in (passed over,
    // it was lost from the record above it, or an envelope broken in its tag
    // gave its records to the document before it). A line of another tag
    // and blank lines are still passed over.
    void lineBrokenInTwoRefusesItsDocument_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("first");   // error of the first document, empty: read
        QTest::addColumn<QString>("second");  // of the second
        QTest::addColumn<int>("documents");
        const QString rest = QStringLiteral("EDIPPKB.FLT, baris %1 terpotong: baris %2 bukan data PPKB melainkan sambungannya.");
        QTest::newRow("the last cargo line goes on") << "rest 29 000007" << rest.arg(30).arg(31) << "" << 2;
        QTest::newRow("the second envelope broken in its tag") << "split 30 3" << rest.arg(31).arg(32) << rest.arg(31).arg(32) << 1;
        QTest::newRow("the last line of the file goes on") << "rest 59  0009" << "" << rest.arg(60).arg(61) << 2;
        QTest::newRow("a line of another tag, a blank line") << "rest 14 BRXYZ001 LAIN|   " << "" << "" << 2;
    }
    void lineBrokenInTwoRefusesItsDocument()
    {
        QFETCH(QString, change);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, documents);
        QStringList lines = PpkbFlatFile::Lines(Variant::Transfer, document(), "PORTEDI01");
        PpkbDocument next = document();
        next.header["noaju"] = QStringLiteral("ABC-000002");
        lines << PpkbFlatFile::Lines(Variant::Transfer, next, "PORTEDI01");
        const QString how = change.section(u' ', 0, 0);
        const int at = change.section(u' ', 1, 1).toInt();
        // Takes what follows the second blank as it stands, so " 0009" keeps its leading blank and
        // a line of blanks stays one.
        const QString what = change.section(u' ', 2);
        if (how == QLatin1String("rest")) {
            const QStringList added = what.split(u'|');
            for (int k = 0; k < added.size(); ++k)
                lines.insert(at + 1 + k, added[k]);
        } else {
            const QString whole = lines[at];
            lines[at] = whole.left(what.toInt());
            lines.insert(at + 1, whole.mid(what.toInt()));
        }
        const QList<PpkbFlatFile::ReadDocument> read = PpkbFlatFile::Read(PpkbFlatFile::Encode(lines), "EDIPPKB.FLT");
        QCOMPARE(read.size(), documents);
        QCOMPARE(read[0].error, first);
        // With a single document, last() is the same entry as read[0], which is why the split row
        // expects the same error twice.
        QCOMPARE(read.last().error, second);
        if (second.isEmpty())
            QCOMPARE(read.last().doc.noaju(), QStringLiteral("ABC-000002"));
    }

    // A record of a document left out, or given twice, refuses that
    // document: read as whole, its values would be blank or zero, or the
    // second record's. The document after it is read.
    void recordLeftOutOrGivenTwiceRefusesItsDocument_data()
    {
        // "drop n" removes line n, so later lines move up by one. "copy a b" writes line a over
        // line b, which keeps the count at 30: counting lines would not notice it.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::newRow("unloading GUDANG left out") << "drop 18"
                                                   << "baris 29: record BRMEA003 GUDANG (bongkar) dokumen ABC-000123 tidak ada.";
        QTest::newRow("unloading GUDANG twice, TRUCK left out")
            << "copy 18 19" << "baris 20: record BRMEA003 GUDANG (bongkar) dua kali dalam dokumen ABC-000123.";
        QTest::newRow("loading LAPANGAN left out") << "drop 24"
                                                   << "baris 29: record BRMEA003 LAPANGAN (muat) dokumen ABC-000123 tidak ada.";
        QTest::newRow("agent left out") << "drop 3" << "baris 15: record BRNAD001 CG dokumen ABC-000123 tidak ada.";
        QTest::newRow("port of origin left out") << "drop 9"
                                                 << "baris 15: record BRLOC001 125 dokumen ABC-000123 tidak ada.";
        QTest::newRow("cargo totals twice") << "copy 13 14" << "baris 15: record BRMEA002 dua kali dalam dokumen ABC-000123.";
        // The agent and the owner share the tag BRNAD001, so records are told apart by the code
        // behind it, CG or CN; cargo lines likewise by medium and block.
        QTest::newRow("owner twice") << "copy 4 5" << "baris 6: record BRNAD001 CN dua kali dalam dokumen ABC-000123.";
    }
    void recordLeftOutOrGivenTwiceRefusesItsDocument()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        QStringList lines = PpkbFlatFile::Lines(Variant::Transfer, document(), "PORTEDI01");
        const QStringList c = change.split(u' ');
        if (c[0] == QLatin1String("drop"))
            lines.removeAt(c[1].toInt());
        else
            lines[c[2].toInt()] = lines[c[1].toInt()];
        // Added after the damage, so the indexes in the change count within the first document.
        PpkbDocument second = document();
        second.header["noaju"] = QStringLiteral("ABC-000002");
        lines << PpkbFlatFile::Lines(Variant::Transfer, second, "PORTEDI01");
        const QList<PpkbFlatFile::ReadDocument> read = PpkbFlatFile::Read(PpkbFlatFile::Encode(lines), "EDIPPKB.FLT");
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].error, QStringLiteral("EDIPPKB.FLT, ") + error);
        QCOMPARE(read[1].error, QString());
        QCOMPARE(read[1].doc.noaju(), QStringLiteral("ABC-000002"));
    }

    // A tag another program wrote in small letters names its record all the
    // same: passed over, the envelope would merge two documents, a cargo line
    // would be read as 0. A tag cut short is cut short in either letters.
    void tagsInEitherLettersAreRead_data()
    {
        QTest::addColumn<int>("at");        // the line of the first document changed
        QTest::addColumn<QString>("tag");   // its new tag (or the whole line, when shorter)
        QTest::addColumn<QString>("error"); // of the first document; empty: read as written
        QTest::newRow("envelope") << 0 << "brenv001" << "";
        QTest::newRow("agent") << 3 << "BrNad001" << "";
        QTest::newRow("request") << 15 << "brpoc001" << "";
        QTest::newRow("loading block") << 23 << "brhan001" << "";
        QTest::newRow("loading TRUCK line") << 26 << "brmea003" << "";
        QTest::newRow("last cargo line") << 29 << "Brmea003" << "";
        QTest::newRow("cargo line cut to its tag") << 27 << "brmea0"
                                                   << "EDIPPKB.FLT, baris 28: baris terpotong, file tidak lengkap.";
    }
    void tagsInEitherLettersAreRead()
    {
        QFETCH(int, at);
        QFETCH(QString, tag);
        QFETCH(QString, error);
        PpkbDocument first = document();
        // Index 26 is the loading TRUCK line. Were it passed over because of its small letters,
        // this cell would come back as 0.
        first.cargo[5][2] = QStringLiteral("7");  // loading M3 by truck: line 27
        PpkbDocument second = document();
        second.header["noaju"] = QStringLiteral("ABC-000002");
        QStringList lines = PpkbFlatFile::Lines(Variant::Transfer, first, "PORTEDI01");
        QCOMPARE(lines.size(), 30);
        const QStringList asWritten = lines;
        // A full tag of eight characters replaces the old one and keeps the rest of the line; a
        // shorter one becomes the whole line, as in a file cut off there.
        lines[at] = tag.size() < 8 ? tag : tag + lines[at].mid(8);
        lines << PpkbFlatFile::Lines(Variant::Transfer, second, "PORTEDI01");
        const QList<PpkbFlatFile::ReadDocument> read = PpkbFlatFile::Read(PpkbFlatFile::Encode(lines), "EDIPPKB.FLT");
        // The unchanged lines are read as well and serve as the expected result, so the comparison
        // is about the letters of the tag and nothing else.
        const QList<PpkbFlatFile::ReadDocument> want = PpkbFlatFile::Read(PpkbFlatFile::Encode(asWritten), "EDIPPKB.FLT");
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].error, error);
        if (error.isEmpty()) {
            QCOMPARE(read[0].doc.header, want[0].doc.header);
            QVERIFY(read[0].doc.cargo == want[0].doc.cargo);
            // Two equal readings could both have lost the cell, so the 7 set above is checked by
            // its value.
            QCOMPARE(read[0].doc.cargo[5][2].toDouble(), 7.0);
        }
        QCOMPARE(read[1].error, QString());
        QCOMPARE(read[1].doc.noaju(), QStringLiteral("ABC-000002"));
    }
};

// Runs on a QCoreApplication, so no display is needed; a test that opens a window cannot go into
// this class.
QTEST_GUILESS_MAIN(TestPpkbFlatFile)
#include "test_ppkb_flatfile.moc"
