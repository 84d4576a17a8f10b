// The split of a registered pos from a file: reading both layouts of the
// file, the rows, HS codes and containers stored, the numbering under a
// plain pos and under a sub-pos, the refusals, the split counter, the log,
// and that a failure leaves the database as it was.
#include "manifest/split/manifestsplitimport.h"
#include "manifest/split/manifestsplitimportfile.h"
#include "manifest/lists/manifesttext.h"
#include "platform/kaverror.h"
#include "failingfiles.h"
#include "testhome.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace ManifestSplitImport;

namespace {
// A 26-digit key whose parts other checks rely on: characters 13 to 20 are the date 20240301,
// shown by ManifestItemText as 01-03-2024, and the last six, 000123, are the number that the list
// and the split log print.
const QString kCar = QStringLiteral("04030012345620240301000123");
// Fixed, so that the log can be compared byte for byte. December is written "Des" in the log,
// which an English month name would not match, and the one-digit hour, minute and second show that
// each is filled to two digits.
const QDateTime kNow(QDate(2026, 12, 13), QTime(3, 4, 5));

// A file that cannot be opened reads as an empty array, not as an error. A missing fixture or log
// therefore shows up only in the comparison that follows, as an empty text against the expected
// one.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper has to be void, and on a failure
// it ends only itself: the test is marked as failed but its caller goes on. The file is closed
// when f goes out of scope, so the split that opens the path next finds the whole content.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A registered inward manifest with the plain pos 0001 of group 01I and the
// plain pos 0002 of group 02I.
void addManifest(TestHome& home)
{
    // The number 000321 is what makes the manifest count as registered: refusals() replaces it
    // with 000000 and the split is then turned down. listStatements() finds this header by the
    // "321" in it and by the SINAR in its name.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdmoang, nmangk, lengkap, nobc11, kodeagen) "
                             "VALUES (?, '21', '1', 'KM SINAR BAHARI', -1, '000321', 'AG1')"),
              {kCar});
    // The order matters: 0001 goes in first and 0002 second, and
    // ofTwoPosAlikeOnlyTheChosenCountsItsParts() works out the id of the first from that. Both
    // carry the B/L BL-X, so a query for the row of 0001 needs the group or the pos number as
    // well. npecah starts as NULL, so a counter left alone can be told from one that was set.
    for (const auto& [grp, pos] : {std::pair{"01I", "0001"}, std::pair{"02I", "0002"}})
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, npecah) "
                                 "VALUES (?, ?, ?, '', '', 'BL-X', NULL)"),
                  {kCar, QLatin1String(grp), QLatin1String(pos)});
}

// Adds a bare row without a B/L, for a part that is already there or for another plain pos.
// Requests that choose such a row therefore pass no B/L.
void addRow(TestHome& home, const QString& grp, const QString& nopos, const QString& subpos, const QString& subsubpos)
{
    // The ifnull turns a null QString into '', the way addManifest() stores a plain pos. The split
    // itself stores NULL in subsubpos for a new sub-pos, so both forms stand side by side in these
    // tests.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) VALUES (?, ?, ?, ifnull(?, ''), ifnull(?, ''))"),
              {kCar, grp, nopos, subpos, subsubpos});
}

// Every row of the three manifest tables the split writes, as text.
QStringList snapshot(TestHome& home)
{
    // One text per row, table after table in rowid order, so two snapshots are equal only if no
    // row was added, removed or changed, npecah of the chosen pos included. Its size is the number
    // of rows of the three tables together. The header and document tables are not part of it.
    QStringList out;
    for (const char* table : {"tblInManDetil", "tblInManHS", "tblInManContainer"}) {
        QSqlQuery q(home.db());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (q.next()) {
            QStringList cells;
            // NULL is written as <null>, since toString() would give an empty text for it and a
            // change from NULL to '' would pass unseen.
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << QLatin1String(table) + u':' + cells.join(u'|');
        }
    }
    return out;
}

// QFINDTESTDATA gives an empty path if the file is not found. readBytes() then returns nothing,
// and the test fails at its first count of pos.
QString fixture(const char* name) { return QFINDTESTDATA(QStringLiteral("data/%1").arg(QLatin1String(name))); }

// The column values of the rows under pos 0001, by subpos/subsubpos.
QStringList subRows(TestHome& home, const QString& columns)
{
    // The columns text is put into the SELECT as it stands, so a caller may pass expressions such
    // as '[' || kdgrup || ']' as well as names. The ifnull pair leaves out the plain pos whether
    // its sub numbers are '' or NULL. nopos is compared exactly, so parts under a number stored
    // with a blank are not found here.
    QSqlQuery q(home.db());
    q.exec(QStringLiteral("SELECT %1 FROM tblInManDetil WHERE car = '%2' AND nopos = '0001' AND "
                          "(ifnull(subpos, '') <> '' OR ifnull(subsubpos, '') <> '') ORDER BY subpos, subsubpos")
               .arg(columns, kCar));
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << cells.join(u'|');
    }
    return out;
}

// A line of n columns with texts placed at their columns (from 1).
QString columns(int width, const QList<std::pair<int, QString>>& fields)
{
    // Starts as blanks and overwrites in place, so a field has to end within the width: text past
    // the end would lengthen the line and upset the checks on its length. Columns count from 1 and
    // QString from 0, hence col - 1. Where fields overlap, the later one wins.
    QString l(width, u' ');
    for (const auto& [col, text] : fields)
        l.replace(col - 1, text.size(), text);
    return l;
}

// One DTL01 line of the narrow layout. The default B/L is the same for each call, so a file with
// more than one pos that is meant to be split needs a B/L of its own for each, or the split
// refuses it as repeated in the file.
QString narrowPos(const QString& grp, const QString& date = QStringLiteral("20240228"), const QString& bl = QStringLiteral("BL"))
{
    // The last field, CT, fills columns 169 and 170, so the line has exactly the 170 characters
    // the parser asks for. Container count stands at 156 to 160 and package count at 161 to 168.
    // The pos number is 0001 on each line made here, yet the split gives the new parts running
    // numbers: they come from the database, not from the file.
    return columns(170, {{1, QStringLiteral("DTL01")}, {6, grp}, {9, QStringLiteral("0001")}, {90, bl},
                         {110, date}, {120, QStringLiteral("1")}, {156, QStringLiteral("00001")},
                         {161, QStringLiteral("00000001")}, {169, QStringLiteral("CT")}});
}

// Ends the last line with CR LF too. The parser takes a file whose last line has no line end as
// cut off, so a plain join would be refused.
QByteArray fileOf(const QStringList& lines) { return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }
} // namespace

// Each test that needs a database builds its own TestHome, so none depends on what another stored
// or on the order of the slots. Qt Test pairs a slot with the one of the same name plus _data and
// runs it once for each row there, which is why the names have to stay in step.
class TestManifestSplitImport : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void readsTheClientLayout();
    void readsTheWideLayoutByItsVersionMark();
    void readsRecordsInSmallLetters();
    void refusesMalformedLines_data();
    void refusesMalformedLines();
    void splitsAPlainPosIntoSubPos();
    void numbersOnFromTheHighestInUse_data();
    void numbersOnFromTheHighestInUse();
    void subNumbersStoredAsZerosOrBlanks_data();
    void subNumbersStoredAsZerosOrBlanks();
    void posNumbersStoredWithBlanks_data();
    void posNumbersStoredWithBlanks();
    void groupStoredWithBlanksOrSmallLetters_data();
    void groupStoredWithBlanksOrSmallLetters();
    void refusals_data();
    void refusals();
    void aPosShortOfItsContainersIsTakenWhereverItStands_data();
    void aPosShortOfItsContainersIsTakenWhereverItStands();
    void aFailureMidFileLeavesNothing();
    void ofTwoPosAlikeOnlyTheChosenCountsItsParts();
    void fullDiskKeepsTheSplitLogWhole();
    void logRecordBytes();
    void listStatements();
};

void TestManifestSplitImport::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    // A field without digits gives "0" and not an empty text, so a weight or volume left blank is
    // still a number.
    QTest::newRow("blank") << " " << "0";
    QTest::newRow("zero-filled") << "00012" << "12";
    // Zeros at the end of the decimals are dropped as well as those in front: 1250.50 becomes
    // 1250.5, the form the stored weight is compared with further down.
    QTest::newRow("decimals") << "1250.50" << "1250.5";
    QTest::newRow("point first") << ".75" << "0.75";
    QTest::newRow("stops at a letter") << "12A3" << "12";
    // Reading stops at the first character that cannot belong to the number and keeps what came
    // before. A comma is such a character, so "1,5" gives 1 and not 1.5.
    QTest::newRow("comma stops") << "1,5" << "1";
    QTest::newRow("negative") << "-3.20" << "-3.2";
    QTest::newRow("long exact") << "12345678901234.5678" << "12345678901234.5678";
}

void TestManifestSplitImport::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QCOMPARE(ManifestSplitFile::LeadingNumber(text), number);
}

// Another program's "dtl01", "cnt01", "hsc": the records they are, each
// under its own pos.
void TestManifestSplitImport::readsRecordsInSmallLetters()
{
    // Only the five letters of the tag are changed, so the fields behind it keep their columns.
    // The B/L differs from that of the first pos to show which of the two the line opened.
    const QString second = narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL2")).replace(0, 5, QStringLiteral("dtl01"));
    // The file mixes both spellings on purpose. If "dtl01" were not taken as a new pos, the HS
    // code and the second container would fall to the first pos, and the counts of 1 container and
    // 0 HS codes checked there would be wrong. In a DTL02 line the kind stands at columns 6 to 8
    // and its text starts at column 11.
    const ManifestSplitFile f = ManifestSplitFile::Parse(
        fileOf({columns(115, {{1, QStringLiteral("HDR01")}}), narrowPos(QStringLiteral("01I")),
                columns(40, {{1, QStringLiteral("CNT01")}, {10, QStringLiteral("AAAU1111111")}, {35, QStringLiteral("40F")}}),
                second, QStringLiteral("dtl02hsc  222222"), QStringLiteral("Dtl02des  TWO"),
                columns(40, {{1, QStringLiteral("cnt01")}, {10, QStringLiteral("BBBU2222222")}, {35, QStringLiteral("20F")}})}),
        QStringLiteral("small.txt"));
    QCOMPARE(f.pos.size(), 2);
    QCOMPARE(f.pos.at(0).containers.size(), 1);
    QCOMPARE(f.pos.at(0).hs.size(), 0);
    QCOMPARE(f.pos.at(1).nobl, QStringLiteral("BL2"));
    QCOMPARE(f.pos.at(1).containers.size(), 1);
    QCOMPARE(f.pos.at(1).containers.at(0).nocont, QStringLiteral("BBBU2222222"));
    QCOMPARE(f.pos.at(1).hs.size(), 1);
    // Each description line is closed with a line feed, the last one too, so a single line "TWO"
    // is kept as "TWO\n".
    QCOMPARE(f.pos.at(1).hs.at(0).description, QStringLiteral("TWO\n"));
}

void TestManifestSplitImport::readsTheClientLayout()
{
    // Parse() works on bytes already read. The name passed along turns up in its messages, as
    // "File f.txt baris 1" in refusesMalformedLines().
    const ManifestSplitFile f = ManifestSplitFile::Parse(readBytes(fixture("split_client.txt")), QStringLiteral("split_client.txt"));
    QCOMPARE(f.layout, ManifestSplitFile::Layout::Narrow);
    QCOMPARE(f.pos.size(), 3);

    const ManifestSplitFile::Pos& a = f.pos.at(0);
    QCOMPARE(a.kdgrup, QStringLiteral("01I"));
    QCOMPARE(a.dpelmuat, QStringLiteral("SGSIN"));
    QCOMPARE(a.kpbcbkr, QStringLiteral("IDTPP"));
    QCOMPARE(a.mothervessel, QStringLiteral("MV MOTHER"));
    QCOMPARE(a.nobl, QStringLiteral("BL-001"));
    // The date is turned round from yyyymmdd to dd/mm/yyyy while parsing, and the split stores it
    // in that form.
    QCOMPARE(a.tgbl, QStringLiteral("28/02/2024"));
    QCOMPARE(a.bruto, QStringLiteral("1250.5"));
    QCOMPARE(a.volume, QStringLiteral("12"));
    QCOMPARE(a.jmlcont, QStringLiteral("1"));
    QCOMPARE(a.jmlkemas, QStringLiteral("100"));
    QCOMPARE(a.jnkemas, QStringLiteral("CT"));
    // Names joined, then the addresses after one line feed.
    QCOMPARE(a.nmshipper, QStringLiteral("PT PENGIRIMBARU\nJL. ANO. 1"));
    // nmshipper holds name and address together, so the address field keeps no address. It is one
    // blank here and an empty text for the consignee below. The difference is carried into the
    // stored row, which splitsAPlainPosIntoSubPos() compares.
    QCOMPARE(a.alshipper, QStringLiteral(" "));
    QCOMPARE(a.nmconsg, QStringLiteral("PT PENERIMA'S"));
    QCOMPARE(a.alconsg, QString());
    QCOMPARE(a.nmnotify, QStringLiteral("SAME AS CONSIGNEE"));
    // An empty marks line reads "-"; a blank ends the marks.
    QCOMPARE(a.merkkemas, QStringLiteral("N/M\n-\n "));
    // The HS code without a description line is not kept; "||" breaks a line.
    QCOMPARE(a.hs.size(), 1);
    QCOMPARE(a.hs.at(0).code, QStringLiteral("851712"));
    QCOMPARE(a.hs.at(0).description, QStringLiteral("A\n B\nC\n"));
    // Two containers are read although jmlcont above says 1: the declared count and the CNT01
    // lines are kept apart, and neither corrects the other.
    QCOMPARE(a.containers.size(), 2);
    QCOMPARE(a.containers.at(1).nocont, QStringLiteral("TGHU7654321"));
    QCOMPARE(a.containers.at(1).ukcont, QStringLiteral("20"));
    QCOMPARE(a.containers.at(1).tipecont, QStringLiteral("L"));

    // The second pos repeats nothing of the first.
    const ManifestSplitFile::Pos& b = f.pos.at(1);
    // Absent values have their own forms: a date or marks text is one blank, a weight "0", a name
    // an empty text. Values left over from the pos before would show here as 28/02/2024 or 1250.5.
    QCOMPARE(b.tgbl, QStringLiteral(" "));
    QCOMPARE(b.bruto, QStringLiteral("0"));
    QCOMPARE(b.volume, QStringLiteral("0.75"));
    QCOMPARE(b.nmshipper, QStringLiteral("PT KEDUA"));
    QCOMPARE(b.nmconsg, QString());
    QCOMPARE(b.merkkemas, QStringLiteral(" "));
    QCOMPARE(b.hs.size(), 1);
    QCOMPARE(b.hs.at(0).description, QStringLiteral("KOPI\n"));
    QCOMPARE(b.containers.size(), 0);
    // The last HS code of the file has no description line.
    QCOMPARE(f.pos.at(2).hs.size(), 0);
}

void TestManifestSplitImport::readsTheWideLayoutByItsVersionMark()
{
    // A partial shipment of 12.5 kg as the browse list's own text file
    // writes it: own counts at 230-242, weight with four implied decimals.
    ManifestTextFile t;
    // The file is built by the same class that writes the list's text files, so the two sides are
    // checked against each other: a column moved in the writer but not in the parser fails here.
    t.header.kdmoang = QStringLiteral("1");
    ManifestTextFile::Pos p;
    p.kdgrup = QStringLiteral("01I");
    p.nopos = QStringLiteral("0004");
    p.except = QStringLiteral("E");
    // Longer than the narrow layout has room for: there the B/L starts at column 90 and the date
    // at 110, which leaves 20 characters. Read by the wrong layout, this B/L would come back cut.
    p.nobl = QStringLiteral("BL-0123456789-0123456789-ABCDE");  // 30 characters
    p.tgbl = QStringLiteral("20190405");
    // Eighteen digits with the last four as decimals: 125000 / 10000 = 12.5. The volume below
    // works the same way, 12345 / 10000 = 1.2345.
    p.bruto = QStringLiteral("000000000000125000");
    p.volume = QStringLiteral("000000000000012345");
    // The two pairs of counts differ, 1 and 10 against 3 and 30, so the result shows which pair
    // was read: the second one for a pos marked E, the first one for a pos marked "-".
    p.cont1 = QStringLiteral("00001");
    p.kemas1 = QStringLiteral("00000010");
    p.cont2 = QStringLiteral("00003");
    p.kemas2 = QStringLiteral("00000030");
    p.jnkemas = QStringLiteral("PK");
    p.texts << ManifestTextFile::Text{QStringLiteral("SNM"), QStringLiteral("SHIPPER")};
    p.containers << ManifestTextFile::Container{QStringLiteral("0004"), QStringLiteral("MSKU1234565"), QStringLiteral("40"),
                                                QStringLiteral("F"), QStringLiteral("S1")};
    t.pos << p;
    // The list holds a copy of p from the append above, so this changes only the second entry.
    // Both pos have the same B/L, which Parse() accepts: a B/L given twice is refused later, by
    // SplitPosFromFile().
    p.except = QStringLiteral("-");
    t.pos << p;

    // Nothing tells Parse() which layout to expect. It finds V30 in the bytes and chooses Wide by
    // it.
    const ManifestSplitFile f = ManifestSplitFile::Parse(t.Bytes(), QStringLiteral("a_1.txt"));
    QCOMPARE(f.version, QStringLiteral("V30"));
    QCOMPARE(f.layout, ManifestSplitFile::Layout::Wide);
    QCOMPARE(f.pos.size(), 2);
    const ManifestSplitFile::Pos& partial = f.pos.at(0);
    QCOMPARE(partial.nobl, p.nobl);
    QCOMPARE(partial.tgbl, QStringLiteral("05/04/2019"));
    QCOMPARE(partial.bruto, QStringLiteral("12.5"));
    QCOMPARE(partial.volume, QStringLiteral("1.2345"));
    QCOMPARE(partial.jmlcont, QStringLiteral("3"));
    QCOMPARE(partial.jmlkemas, QStringLiteral("30"));
    QCOMPARE(partial.jnkemas, QStringLiteral("PK"));
    QCOMPARE(partial.nmshipper, QStringLiteral("SHIPPER"));
    QCOMPARE(partial.containers.size(), 1);
    QCOMPARE(f.pos.at(1).jmlcont, QStringLiteral("1"));
    QCOMPARE(f.pos.at(1).jmlkemas, QStringLiteral("10"));
}

void TestManifestSplitImport::refusesMalformedLines_data()
{
    // The messages are only the beginning that has to follow "File f.txt ", so the wording after
    // it is free here. Line numbers count from 1.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::newRow("text before any pos") << QStringList{QStringLiteral("DTL02SNM  X")} << "baris 1: DTL02 sebelum DTL01";
    QTest::newRow("container before any pos")
        << QStringList{columns(37, {{1, QStringLiteral("CNT01")}})} << "baris 1: CNT01 sebelum DTL01";
    // Cut at 150, the line lacks the container and package counts, which start at column 156.
    // Filling them up with blanks would turn a damaged line into a pos with no containers.
    QTest::newRow("short pos line") << QStringList{narrowPos(QStringLiteral("01I")).left(150)}
                                    << "baris 1: DTL01 terlalu pendek: 150 karakter, seharusnya 170";
    // Eight digits, but month 13 and day 45: looking for digits alone would let it through.
    QTest::newRow("B/L date not a date") << QStringList{narrowPos(QStringLiteral("01I"), QStringLiteral("20241345"))}
                                         << "baris 1: tanggal B/L \"20241345\"";
    QTest::newRow("description without code")
        << QStringList{narrowPos(QStringLiteral("01I")), QStringLiteral("DTL02DES  X")} << "baris 2: DES tanpa HSC";
}

void TestManifestSplitImport::refusesMalformedLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    // QFAIL returns from the test, so reaching it means that Parse() took the lines. Only KavError
    // is caught, so an exception of another kind fails the test as well.
    try {
        ManifestSplitFile::Parse(fileOf(lines), QStringLiteral("f.txt"));
        QFAIL("not refused");
    } catch (const KavError& e) {
        QVERIFY2(e.description().contains(QStringLiteral("File f.txt ") + message), qPrintable(e.description()));
    }
}

void TestManifestSplitImport::splitsAPlainPosIntoSubPos()
{
    TestHome home;
    addManifest(home);
    // The request names the manifest, the group, the key and the B/L of the chosen pos. The key is
    // the pos number followed by the sub-pos number if there is one: 0001 here, 000102 for sub-pos
    // 02. A fifth value, the row id, may follow and is left out here.
    const Result r = SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X")}, fixture("split_client.txt"), kNow);
    QCOMPARE(r.outcome, Outcome::Done);
    QCOMPARE(r.added, 3);
    // The key parts of the last row added. As the pos had no parts, three pos in the file give 01
    // to 03.
    QCOMPARE(r.lastKey, (QStringList{QStringLiteral("0001"), QStringLiteral("03")}));
    QVERIFY(r.logError.isEmpty());

    // A new sub-pos has NULL in subsubpos, not the '' of the rows made by addManifest(), so
    // queries that compare or join this column need an ifnull. The last four values, 00, -, -1 and
    // the empty register, are set by the split.
    QCOMPARE(subRows(home, QStringLiteral("kdgrup, subpos, subsubpos, nobl, tgbl, bruto, jmlkemas, register, angkutke, urbrg, dtlok")),
             (QStringList{QStringLiteral("01I|01|<null>|BL-001|28/02/2024|1250.5|100||00|-|-1"),
                          QStringLiteral("01I|02|<null>|BL-002| |0|2||00|-|-1"),
                          QStringLiteral("01I|03|<null>|BL-003|01/03/2024|7|3||00|-|-1")}));
    QCOMPARE(subRows(home, QStringLiteral("nmshipper, alshipper, alconsg, merkkemas")).first(),
             QStringLiteral("PT PENGIRIMBARU\nJL. ANO. 1| ||N/M\n-\n "));
    // The quote of the file is stored as it stands.
    QCOMPARE(subRows(home, QStringLiteral("nmconsg")).first(), QStringLiteral("PT PENERIMA'S"));
    // The counter stands on the row that was split, which keeps its empty sub number. It goes from
    // NULL to the number of parts added.
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE nopos = '0001' AND subpos = ''")).toInt(), 3);

    QSqlQuery hs(home.db());
    // This table calls its pos column pos, not nopos as the other two do. Only two rows are
    // expected from three pos, since the code of the third had no description and was dropped by
    // the parser.
    hs.exec(QStringLiteral("SELECT kdgrup, pos, subpos, ifnull(subsubpos, '<null>'), hs, description FROM tblInManHS ORDER BY rowid"));
    QStringList hsRows;
    while (hs.next())
        hsRows << QStringList{hs.value(0).toString(), hs.value(1).toString(), hs.value(2).toString(), hs.value(3).toString(),
                              hs.value(4).toString(), hs.value(5).toString()}
                      .join(u'|');
    QCOMPARE(hsRows, (QStringList{QStringLiteral("01I|0001|01|<null>|851712|A\n B\nC\n"),
                                  QStringLiteral("01I|0001|02|<null>|090111|KOPI\n")}));
    // Both containers belong to part 01. The other two pos of the file have no CNT01 lines and
    // leave no rows here.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(subpos || ':' || nocont || ':' || ukcont || tipecont, ',') "
                                        "FROM tblInManContainer")).toString(),
             QStringLiteral("01:MSKU1234565:40F,01:TGHU7654321:20L"));

    // The log names the last new row and its number.
    const QByteArray log = readBytes(home.file(QStringLiteral("pecah.log")));
    QVERIFY(log.contains(" Pos ke   : 0001 - 03\r\n Sebanyak : 03 Pos\r\n"));
    // The same file again adds nothing: its B/Ls are split off this pos already.
    const QStringList once = snapshot(home);
    // The chosen pos still exists and has room for more parts, so nothing but the check of the
    // B/Ls stops a second run. The message gives the B/L and the line of the file where it stands.
    const Result again =
        SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X")}, fixture("split_client.txt"), kNow);
    QCOMPARE(again.outcome, Outcome::Repeated);
    QCOMPARE(again.message, QStringLiteral("B/L BL-001 (baris 2) sudah ada sebagai pecahan pos ini, pos tidak dipecah!"));
    // The snapshot contains npecah, so this also shows that the counter stayed at 3 and was not
    // raised by the refused run.
    QCOMPARE(snapshot(home), once);
    QCOMPARE(readBytes(home.file(QStringLiteral("pecah.log"))).count("Dilakukan pecah pos"), 1);
}

void TestManifestSplitImport::numbersOnFromTheHighestInUse_data()
{
    // Each row gives the numbers in use and expects the next three after the highest. Entries are
    // written subpos/subsubpos, so "04/" is sub-pos 04 itself and "04/02" a part of it.
    // parentWhere finds the row whose counter has to rise.
    QTest::addColumn<QString>("grp");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("existing");  // subpos/subsubpos pairs under pos 0001 of the group
    QTest::addColumn<QString>("parentWhere");
    QTest::addColumn<QStringList>("newKeys");
    // 02 and 03 are free but are not filled: numbering goes on after 04. The row 04/02 adds
    // nothing, as it lies under the same sub-pos.
    QTest::newRow("plain pos with sub-pos to 04")
        << "01I" << "0001" << QStringList{"01/", "04/", "04/02"} << "subpos = ''" << QStringList{"05/", "06/", "07/"};
    QTest::newRow("sub-pos without sub-sub-pos")
        << "01I" << "000102" << QStringList{"02/"} << "subpos = '02' AND subsubpos = ''"
        << QStringList{"02/01", "02/02", "02/03"};
    // The highest sub-sub number counts only within the chosen sub-pos: 02/01 leads to 02/02,
    // while 03/07 would have led to 02/08.
    QTest::newRow("sub-pos with sub-sub-pos, another sub-pos's ignored")
        << "01I" << "000102" << QStringList{"02/", "02/01", "03/", "03/07"} << "subpos = '02' AND subsubpos = ''"
        << QStringList{"02/02", "02/03", "02/04"};
    QTest::newRow("the chosen group, not 01I")
        << "02I" << "0001" << QStringList{"02/"} << "subpos = ''" << QStringList{"03/", "04/", "05/"};
    // Numbers typed in the entry window are stored as typed, without a
    // leading zero: the highest is the greatest value ("10"), not the
    // greatest text ("9"), or the new parts would take numbers in use.
    QTest::newRow("sub-pos stored without their zeros")
        << "01I" << "0001" << QStringList{"1/", "9/", "10/"} << "subpos = ''" << QStringList{"11/", "12/", "13/"};
    QTest::newRow("sub-sub-pos stored without their zeros")
        << "01I" << "000102" << QStringList{"02/", "02/9", "02/10"} << "subpos = '02' AND subsubpos = ''"
        << QStringList{"02/11", "02/12", "02/13"};
    // A container (C:), HS code (H:) or document (D:) an older database left
    // under a part number without the part's own row: the new parts go past
    // it, or they would take it as their own.
    QTest::newRow("rows of parts left without their part")
        << "01I" << "0001" << QStringList{"01/", "C:03/", "H:05/", "D:04/02"} << "subpos = ''"
        << QStringList{"06/", "07/", "08/"};
    QTest::newRow("rows of sub-sub parts left without their part")
        << "01I" << "000102" << QStringList{"02/", "C:02/04", "H:03/09"} << "subpos = '02' AND subsubpos = ''"
        << QStringList{"02/05", "02/06", "02/07"};
    // A sub-sub part whose sub number an older database stored with a
    // blank after it is a part of sub-pos 02 all the same.
    QTest::newRow("sub-sub parts stored with a blank after their sub number")
        << "01I" << "000102" << QStringList{"02/", "02 /04", "D:02 /06"} << "subpos = '02' AND subsubpos = ''"
        << QStringList{"02/07", "02/08", "02/09"};
}

void TestManifestSplitImport::numbersOnFromTheHighestInUse()
{
    QFETCH(QString, grp);
    QFETCH(QString, key);
    QFETCH(QStringList, existing);
    QFETCH(QString, parentWhere);
    QFETCH(QStringList, newKeys);
    TestHome home;
    addManifest(home);
    // addManifest() gives group 02I only pos 0002, so the row that chooses 02I and 0001 would find
    // no pos without this one. For the other rows it is a pos of the same number in another group,
    // which has to be left alone.
    addRow(home, QStringLiteral("02I"), QStringLiteral("0001"), QString(), QString());
    // A row of 01I that another group's split must not count.
    if (grp != QStringLiteral("01I"))
        addRow(home, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("09"), QString());
    for (const QString& e : existing) {
        // Cuts "C:02/04" into 02 and 04: the part before the slash, then what follows the last
        // colon. Without a prefix, section() with -1 returns the whole text, so "02/04" gives the
        // same two numbers.
        const QString sub = e.section(u'/', 0, 0).section(u':', -1), subsub = e.section(u'/', 1, 1);
        if (e.startsWith(QLatin1String("C:")))
            home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
                                     "VALUES (?, ?, '0001', ?, ?, 'ORPU7654321')"),
                      {kCar, grp, sub, subsub});
        else if (e.startsWith(QLatin1String("H:")))
            home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs) VALUES (?, ?, '0001', ?, ?, '0101')"),
                      {kCar, grp, sub, subsub});
        else if (e.startsWith(QLatin1String("D:")))
            home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode) VALUES (?, ?, '0001', ?, ?, '01')"),
                      {kCar, grp, sub, subsub});
        else
            addRow(home, grp, QStringLiteral("0001"), sub, subsub);
    }
    const QStringList before = snapshot(home);

    // The file's pos are of group 01I; a blank group takes the chosen one.
    QStringList lines;
    // The pos differ in their B/L, BL-0 to BL-2, as a B/L given twice in one file is refused.
    for (int i = 0; i < 3; ++i)
        lines << narrowPos(grp == QStringLiteral("01I") ? grp : QStringLiteral("   "), QStringLiteral("20240228"),
                           QStringLiteral("BL-%1").arg(i));
    const QString path = home.file(QStringLiteral("split.txt"));
    writeBytes(path, fileOf(lines));
    // The B/L the pos list shows for the chosen pos.
    const QString nobl = grp == QLatin1String("01I") && key == QLatin1String("0001") ? QStringLiteral("BL-X") : QString();
    const Result r = SplitPosFromFile({kCar, grp, key, nobl}, path, kNow);
    QCOMPARE(r.outcome, Outcome::Done);

    QSqlQuery q(home.db());
    // The three highest rowids are the rows just added, as nothing has been deleted from the
    // table. Reading them in rowid order also checks that the numbers follow the order of the
    // file.
    q.exec(QStringLiteral("SELECT kdgrup, subpos || '/' || ifnull(subsubpos, '') FROM tblInManDetil WHERE rowid > (SELECT max(rowid) - 3 "
                          "FROM tblInManDetil) ORDER BY rowid"));
    QStringList got;
    while (q.next()) {
        QCOMPARE(q.value(0).toString(), grp);
        got << q.value(1).toString();
    }
    QCOMPARE(got, newKeys);
    // The file has only DTL01 lines, so three rows in tblInManDetil are all that may be added. An
    // HS code or container stored by mistake would make the total larger.
    QCOMPARE(snapshot(home).size(), before.size() + 3);
    // The counter rises by the parts of this split and does not count those that stood there
    // before: three in each case, whatever the list of existing rows holds.
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE kdgrup = ? AND nopos = '0001' AND %1").arg(parentWhere),
                         {grp}).toInt(),
             3);
    // A key of six characters splits a sub-pos, so the new number is behind the slash: "02/04"
    // gives 04. A key of four gives the number in front: "07/" gives 07.
    const int part = key.size() == 6 ? 1 : 0;
    QCOMPARE(r.lastKey.last(), newKeys.last().section(u'/', part, part));
}

// A pos or sub-pos whose empty sub numbers an older installation stored as
// "00" or blanks is listed, chosen and split as one stored empty: its key
// names its level, its row is found, and a part stored so counts as a part
// (its number in use, its B/L already split off).
void TestManifestSplitImport::subNumbersStoredAsZerosOrBlanks_data()
{
    QTest::addColumn<QString>("stored");    // subpos/subsubpos of the chosen row (pos 0001 of 01I)
    QTest::addColumn<QString>("existing");  // a part under pos 0001, "" for none
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("newKeys");
    // In each of these the pos counts as plain: 00, blanks and an empty text all mean that there
    // is no sub number, so the key stays 0001 and the parts start at 01.
    QTest::newRow("pos 00/00") << "00/00" << "" << "0001" << QStringList{"01/", "02/", "03/"};
    QTest::newRow("pos 00/") << "00/" << "" << "0001" << QStringList{"01/", "02/", "03/"};
    QTest::newRow("pos /00") << "/00" << "" << "0001" << QStringList{"01/", "02/", "03/"};
    QTest::newRow("pos blank/blank") << "  /  " << "" << "0001" << QStringList{"01/", "02/", "03/"};
    QTest::newRow("pos 00/00, its part 01/00") << "00/00" << "01/00" << "0001" << QStringList{"02/", "03/", "04/"};
    // The entry window's split numbers the parts of a pos stored 00 in subsubpos.
    QTest::newRow("pos 00/00, its part 00/01") << "00/00" << "00/01" << "0001" << QStringList{"02/", "03/", "04/"};
    QTest::newRow("sub-pos 02/00") << "02/00" << "02/01" << "000102" << QStringList{"02/02", "02/03", "02/04"};
    QTest::newRow("sub-pos 02, its part stored 02 /01")
        << "02/" << "02 /01" << "000102" << QStringList{"02/02", "02/03", "02/04"};
}

void TestManifestSplitImport::subNumbersStoredAsZerosOrBlanks()
{
    QFETCH(QString, stored);
    QFETCH(QString, existing);
    QFETCH(QString, key);
    QFETCH(QStringList, newKeys);
    TestHome home;
    addManifest(home);
    // Group 01I has only its plain pos at this point, so the condition changes one row. It has to
    // run before the part below is added, or the part would get the same numbers.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET subpos = ?, subsubpos = ? WHERE kdgrup = '01I'"),
              {stored.section(u'/', 0, 0), stored.section(u'/', 1, 1)});
    if (!existing.isEmpty())
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                 "VALUES (?, '01I', '0001', ?, ?, 'BL-OLD')"),
                  {kCar, existing.section(u'/', 0, 0), existing.section(u'/', 1, 1)});
    // The key made from the stored numbers must be the one the split is asked for, since a pos is
    // chosen by it: 02 and 00 give 000102, not 00010200.
    QCOMPARE(PosKey(QStringLiteral("0001"), stored.section(u'/', 0, 0), stored.section(u'/', 1, 1)), key);

    QStringList lines;
    for (int i = 0; i < 3; ++i)
        lines << narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-%1").arg(i));
    const QString path = home.file(QStringLiteral("split.txt"));
    writeBytes(path, fileOf(lines));
    const Result r = SplitPosFromFile({kCar, QStringLiteral("01I"), key, QStringLiteral("BL-X")}, path, kNow);
    QCOMPARE(r.outcome, Outcome::Done);
    QSqlQuery q(home.db());
    // The pattern takes one digit after "BL-", so it matches the new BL-0 to BL-2 but neither the
    // chosen BL-X nor the old part's BL-OLD.
    q.exec(QStringLiteral("SELECT subpos || '/' || ifnull(subsubpos, '') FROM tblInManDetil WHERE nobl GLOB 'BL-[0-9]' ORDER BY rowid"));
    QStringList got;
    while (q.next())
        got << q.value(0).toString();
    QCOMPARE(got, newKeys);
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE nobl = 'BL-X' AND kdgrup = '01I'")).toInt(), 3);

    // A part's B/L given again in a file is refused.
    if (!existing.isEmpty()) {
        // Opening for writing empties the file first, so the same path now holds this single pos.
        // The run above succeeded with an old part in place, so it is the repeated B/L that causes
        // this refusal.
        writeBytes(path, fileOf({narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-OLD"))}));
        QCOMPARE(SplitPosFromFile({kCar, QStringLiteral("01I"), key, QStringLiteral("BL-X")}, path, kNow).outcome,
                 Outcome::Repeated);
    }
}

// A pos or sub-pos whose number an older database or another installation
// stored with a blank around it: its key is the number without the blank,
// so it is split as any pos, its parts stand under its number as stored and
// the chosen row alone counts them.
void TestManifestSplitImport::posNumbersStoredWithBlanks_data()
{
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("newKeys");
    // The key has no blank, but the expected parts keep it: " 0001" stays " 0001" in each new row.
    // Parts stored under a tidied number would no longer match the row they came from in an exact
    // comparison.
    QTest::newRow("blank before the pos") << " 0001" << "" << "0001" << QStringList{" 0001/01/", " 0001/02/"};
    QTest::newRow("blank after the pos") << "0001 " << "" << "0001" << QStringList{"0001 /01/", "0001 /02/"};
    QTest::newRow("blank after the sub-pos") << "0001" << "02 " << "000102" << QStringList{"0001/02 /01", "0001/02 /02"};
    QTest::newRow("blank before the sub-pos") << "0001" << " 02" << "000102" << QStringList{"0001/ 02/01", "0001/ 02/02"};
}

void TestManifestSplitImport::posNumbersStoredWithBlanks()
{
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    QFETCH(QString, key);
    QFETCH(QStringList, newKeys);
    TestHome home;
    addManifest(home);
    home.exec(QStringLiteral("UPDATE tblInManDetil SET nopos = ?, subpos = ? WHERE kdgrup = '01I'"), {nopos, subpos});
    // The id has to be read here because the request passes it on, and the counter is checked by
    // it below. A search by pos number would have to know where the blank stands.
    const qint64 id = home.scalar(QStringLiteral("SELECT id FROM tblInManDetil WHERE kdgrup = '01I'")).toLongLong();
    QCOMPARE(PosKey(nopos, subpos, QString()), key);

    const QString path = home.file(QStringLiteral("split.txt"));
    writeBytes(path, fileOf({narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-1")),
                             narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-2"))}));
    const Result r = SplitPosFromFile({kCar, QStringLiteral("01I"), key, QStringLiteral("BL-X"), id}, path, kNow);
    QCOMPARE(r.outcome, Outcome::Done);
    QSqlQuery q(home.db());
    q.exec(QStringLiteral("SELECT nopos || '/' || subpos || '/' || ifnull(subsubpos, '') FROM tblInManDetil "
                          "WHERE nobl GLOB 'BL-[0-9]' ORDER BY rowid"));
    QStringList got;
    while (q.next())
        got << q.value(0).toString();
    QCOMPARE(got, newKeys);
    // Looked up by id, so the counter is that of the chosen row itself. Two pos were in the file,
    // hence 2.
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE id = ?"), {id}).toInt(), 2);
}

// A pos whose group another installation stored with blanks around it or
// in small letters, chosen as the list shows it (trimmed): it is split, its
// parts stand in its group as stored, beside the parts it had, and its own
// counter rises.
void TestManifestSplitImport::groupStoredWithBlanksOrSmallLetters_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("blank before") << " 01I";
    QTest::newRow("blank after") << "01I ";
    QTest::newRow("small letters") << "01i";
}

void TestManifestSplitImport::groupStoredWithBlanksOrSmallLetters()
{
    QFETCH(QString, group);
    TestHome home;
    addManifest(home);
    // Again only the plain pos is in 01I, so one row changes. The part added next gets the same
    // spelling of the group, and its number 01 has to be seen as in use.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET kdgrup = ? WHERE kdgrup = '01I'"), {group});
    addRow(home, group, QStringLiteral("0001"), QStringLiteral("01"), QString());
    // The B/L alone is not enough, as addManifest() gives BL-X to the pos of group 02I too. That
    // one is 0002.
    const qint64 id = home.scalar(QStringLiteral("SELECT id FROM tblInManDetil WHERE nobl = 'BL-X' AND nopos = '0001'")).toLongLong();
    const QString path = home.file(QStringLiteral("split.txt"));
    writeBytes(path, fileOf({narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-1"))}));
    // trimmed() takes away blanks but leaves small letters, so the request may say 01i while the
    // file says 01I. The split has to treat them as one group, not as another group's pos.
    const Result r = SplitPosFromFile({kCar, group.trimmed(), QStringLiteral("0001"), QStringLiteral("BL-X"), id}, path, kNow);
    // Comparing the message before the outcome makes a failing run print the text of the refusal
    // and not only that the outcome differs.
    QCOMPARE(r.message, QString());
    QCOMPARE(r.outcome, Outcome::Done);
    // The brackets make a blank in front of or behind the group visible in a failed comparison.
    // The first row is the older part, which has no B/L, and the new one follows it as 02.
    QCOMPARE(subRows(home, QStringLiteral("'[' || kdgrup || ']', subpos, ifnull(nobl, '')")),
             (QStringList{QStringLiteral("[%1]|01|").arg(group), QStringLiteral("[%1]|02|BL-1").arg(group)}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE id = ?"), {id}).toInt(), 1);
}

void TestManifestSplitImport::refusals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("subPosInUse");  // sub-pos 01.. already under 0001; -1: the BC 1.1 number taken away
    QTest::addColumn<QStringList>("lines");  // empty: the client fixture
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    const QStringList fixtureFile;
    QTest::newRow("no pos chosen") << "" << 0 << fixtureFile << int(Outcome::CannotSplit) << "Pos tidak dapat dipecah lagi ... ";
    // Eight characters name a sub-sub-pos, the lowest level. There is no further number column in
    // which its parts could be counted.
    QTest::newRow("a sub-sub-pos") << "00010101" << 0 << fixtureFile << int(Outcome::CannotSplit)
                                   << "Pos tidak dapat dipecah lagi ... ";
    QTest::newRow("manifest without BC 1.1") << "0001" << -1 << fixtureFile << int(Outcome::NotRegistered)
                                             << "Manifes belum mendapatkan respon BC 11";
    QTest::newRow("pos not in the manifest") << "0005" << 0 << fixtureFile << int(Outcome::NoPos) << "Tidak ada data!";
    QTest::newRow("sub-pos not in the manifest") << "000103" << 0 << fixtureFile << int(Outcome::NoPos) << "Tidak ada data!";
    // 97 in use and 3 in the file make 100, one more than two digits can number. The refusal
    // covers the whole file: parts 98 and 99 are not stored either.
    QTest::newRow("past 99") << "0001" << 97 << fixtureFile << int(Outcome::TooMany)
                             << "Jumlah sub pos melebihi 99 (terpakai 97, di file 3 pos), pos tidak dipecah!";
    QTest::newRow("no pos record") << "0001" << 0 << QStringList{QStringLiteral("HDR01")} << int(Outcome::NoPosRecords)
                                   << "File tidak berisi pos (DTL01), pos tidak dipecah!";
    // Both lines have the default B/L, so this row also fixes the order of the checks: the group
    // is compared before repeated B/Ls are looked for.
    QTest::newRow("another group") << "0001" << 0 << QStringList{narrowPos(QStringLiteral("01I")), narrowPos(QStringLiteral("03I"))}
                                   << int(Outcome::OtherGroup)
                                   << "Grup 03I pada baris 2 file tidak sama dengan grup pos yang dipilih (01I), pos tidak dipecah!";
    // The dates differ, 28 February and 1 March, so the number alone makes a B/L a repeated one.
    // The lines named are the first and the third, with another B/L between them.
    QTest::newRow("a B/L twice in the file")
        << "0001" << 0
        << QStringList{narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-7")),
                       narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-8")),
                       narrowPos(QStringLiteral("01I"), QStringLiteral("20240301"), QStringLiteral("BL-7"))}
        << int(Outcome::RepeatedInFile) << "B/L BL-7 tercantum dua kali dalam file (baris 1 dan 3), pos tidak dipecah!";
    // refusals() knows this row by the beginning of its name and takes off the last line end.
    // Under another name the file would be whole and the split would go through.
    QTest::newRow("cut inside its last line")
        << "0001" << 0 << QStringList{narrowPos(QStringLiteral("01I")), QStringLiteral("DTL02SNM  PT PENG")}
        << int(Outcome::FileError) << "File split.txt baris 2: baris terpotong, file tidak lengkap.";
    // Here the line end is present, but CNT0 is the beginning of the tag CNT01, so the line counts
    // as cut off and not as a kind to be passed over.
    QTest::newRow("a record cut to its tag's first letters")
        << "0001" << 0 << QStringList{narrowPos(QStringLiteral("01I")), QStringLiteral("CNT0")}
        << int(Outcome::FileError) << "File split.txt baris 2: baris terpotong, file tidak lengkap.";
    // A line broken in two by a line end inside it: the rest, passed over
    // as a line of another kind, would be lost from the address.
    QTest::newRow("an address broken in two")
        << "0001" << 0 << QStringList{narrowPos(QStringLiteral("01I")), QStringLiteral("DTL02SNA  JL. MERDEKA"), QStringLiteral("NO 1 JAKARTA")}
        << int(Outcome::FileError)
        << "File split.txt baris 3: bukan data manifest: sambungan baris sebelumnya yang terpotong; file rusak.";
    // The first record is filled with blanks up to column 54, so the second starts at 55. Ignoring
    // the rest of the line would lose MSKU7654321 without a word.
    QTest::newRow("two containers run together")
        << "0001" << 0
        << QStringList{narrowPos(QStringLiteral("01I")),
                       QStringLiteral("CNT010001MSKU1234565              40F  SEAL01         CNT010001MSKU7654321")}
        << int(Outcome::FileError) << "File split.txt baris 2: CNT01 berisi data melewati kolom 54: \"CNT010001MSKU7654321\".";
    QTest::newRow("two files run together")
        << "0001" << 0
        << QStringList{QStringLiteral("HDR01"), narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-7")),
                       QStringLiteral("HDR01"), narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-8"))}
        << int(Outcome::FileError) << "File split.txt baris 3: baris HDR01 kedua; file rusak atau gabungan dua file.";
    // The first two lines are good. The error comes on the third, and the unchanged snapshot shows
    // that nothing of the first pos was stored before the file had been read to its end.
    QTest::newRow("malformed mid-file")
        << "0001" << 0
        << QStringList{narrowPos(QStringLiteral("01I")), QStringLiteral("DTL02SNM  A"), narrowPos(QStringLiteral("01I"), QStringLiteral("2024XX01"))}
        << int(Outcome::FileError) << "File split.txt baris 3: tanggal B/L \"2024XX01\" bukan tanggal yyyymmdd.";
}

void TestManifestSplitImport::refusals()
{
    QFETCH(QString, key);
    QFETCH(int, subPosInUse);
    QFETCH(QStringList, lines);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    TestHome home;
    addManifest(home);
    if (subPosInUse < 0)
        home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc11 = '000000'"));
    // Numbers are filled to two digits, 01 to 97. With 0 or -1 the loop does not run.
    for (int i = 1; i <= subPosInUse; ++i)
        addRow(home, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QString());
    QString path = fixture("split_client.txt");
    if (!lines.isEmpty()) {
        path = home.file(QStringLiteral("split.txt"));
        QByteArray bytes = fileOf(lines);
        // Takes off the CR LF that fileOf() puts after the last line.
        if (QByteArray(QTest::currentDataTag()).startsWith("cut inside"))
            bytes.chop(2);  // no line end after the last line
        writeBytes(path, bytes);
    }
    const QStringList before = snapshot(home);
    // A fault in the file comes back as Outcome::FileError with its text, although Parse() throws
    // it as a KavError. Only a failure in storing leaves the call as an exception, as
    // aFailureMidFileLeavesNothing() shows.
    const Result r = SplitPosFromFile({kCar, QStringLiteral("01I"), key, key == QLatin1String("0001") ? QStringLiteral("BL-X") : QString()},
                                      path, kNow);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.message, message);
    QCOMPARE(snapshot(home), before);
    // The log is written for splits that were made. A refusal must not even create the file.
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

// A pos line declaring two containers followed by one CNT01 line is split
// the same whether it is the file's first pos or its last.
void TestManifestSplitImport::aPosShortOfItsContainersIsTakenWhereverItStands_data()
{
    QTest::addColumn<bool>("shortIsLast");
    QTest::newRow("first pos") << false;
    QTest::newRow("last pos") << true;
}

void TestManifestSplitImport::aPosShortOfItsContainersIsTakenWhereverItStands()
{
    QFETCH(bool, shortIsLast);
    TestHome home;
    addManifest(home);
    // Index 155 is column 156, the container count, so this line declares two containers while one
    // CNT01 line follows. The missing one is no reason for a refusal, at the end of the file no
    // more than before another pos.
    const QStringList shortPos{narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-S"))
                                   .replace(155, 5, QStringLiteral("00002")),
                               QStringLiteral("CNT010001MSKU1234565              40F  SEAL01         ")};
    const QStringList fullPos{narrowPos(QStringLiteral("01I"), QStringLiteral("20240228"), QStringLiteral("BL-F")),
                              QStringLiteral("CNT010001TGHU7654321              20L  SEAL02         ")};
    const QString path = home.file(QStringLiteral("split.txt"));
    writeBytes(path, fileOf(shortIsLast ? fullPos + shortPos : shortPos + fullPos));
    const Result r = SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X")}, path, kNow);
    QCOMPARE(r.outcome, Outcome::Done);
    QCOMPARE(r.added, 2);
    // The inner query sorts by container number, so the same text is expected for both orders of
    // the file.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nocont, ',') FROM (SELECT nocont FROM tblInManContainer ORDER BY nocont)"))
                 .toString(),
             QStringLiteral("MSKU1234565,TGHU7654321"));
}

// The split is stored; a record the disk refuses leaves no part of itself
// in pecah.log, and the full disk is said.
void TestManifestSplitImport::fullDiskKeepsTheSplitLogWhole()
{
    std::optional<TestHome> home;
    Result r;
    // The first function prepares a home, the second splits and the third looks at the result. The
    // home is made anew in each preparation, because a split that was stored would have the next
    // run refused for its repeated B/Ls.
    QCOMPARE(FailingFiles::failAtEachPoint(
                 [&] {
                     home.reset();
                     home.emplace();
                     addManifest(*home);
                     FailingFiles::putFile(home->file(QStringLiteral("pecah.log")), QByteArray("older\r\n"));
                 },
                 [&] { r = SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X")}, fixture("split_client.txt"), kNow); },
                 [&](int) {
                     // A log that cannot be written does not undo the split: the outcome stays
                     // Done with its 3 parts, and the trouble is told in logError alone. The older
                     // content has to come through byte for byte, with no piece of the new record
                     // behind it.
                     QCOMPARE(r.outcome, Outcome::Done);
                     QCOMPARE(r.added, 3);
                     QVERIFY2(FailingFiles::tellsDiskFull(r.logError), qPrintable(r.logError));
                     QCOMPARE(readBytes(home->file(QStringLiteral("pecah.log"))), QByteArray("older\r\n"));
                 }),
             2);
    // r still holds the result of the last split run, which must have written its log without an
    // error.
    QCOMPARE(r.logError, QString());
}

// Two rows alike in every key column and B/L (an older database or a
// transfer brings them): the split raises the count of the row chosen in
// the list, not of both.
void TestManifestSplitImport::ofTwoPosAlikeOnlyTheChosenCountsItsParts()
{
    for (const bool first : {true, false}) {
        TestHome home;
        addManifest(home);
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, npecah) "
                                 "VALUES (?, '01I', '0001', '', '', 'BL-X', NULL)"),
                  {kCar});
        const qint64 second = home.scalar(QStringLiteral("SELECT max(id) FROM tblInManDetil WHERE nopos = '0001'")).toLongLong();
        // addManifest() added 0001 and then 0002, and the twin came third, so the first of the two
        // alike has an id two below that of the twin.
        const qint64 chosen = first ? second - 2 : second;
        const Result r = SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X"), chosen},
                                          fixture("split_client.txt"), kNow);
        QCOMPARE(r.outcome, Outcome::Done);
        // A counter that is NULL prints as "-". With ids 1 and 3 and the first chosen, the text is
        // "1:3,3:-". The condition on subpos leaves out the new parts, and the inner query fixes
        // the order.
        QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(id || ':' || ifnull(CAST(npecah AS INTEGER), '-'), ',') FROM "
                                            "(SELECT id, npecah FROM tblInManDetil WHERE nopos = '0001' AND subpos = '' "
                                            "ORDER BY id)"))
                     .toString(),
                 first ? QStringLiteral("%1:3,%2:-").arg(second - 2).arg(second)
                       : QStringLiteral("%1:-,%2:3").arg(second - 2).arg(second));
    }
}

void TestManifestSplitImport::aFailureMidFileLeavesNothing()
{
    TestHome home;
    addManifest(home);
    const QStringList before = snapshot(home);
    // The third pos's row cannot be stored: the two before it and their HS
    // codes and containers must go too, and the counter stays.
    home.exec(QStringLiteral("CREATE TEMP TRIGGER failSplit BEFORE INSERT ON tblInManDetil WHEN NEW.nobl = 'BL-003' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    bool thrown = false;
    try {
        SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X")}, fixture("split_client.txt"), kNow);
    } catch (const KavError&) {
        thrown = true;
    }
    // Checked through a flag after the try block, since a check inside the catch would be skipped,
    // and the test passed, if nothing was thrown.
    QVERIFY(thrown);
    QCOMPARE(snapshot(home), before);
    // The record may be written only once the split is stored, or the log would tell of parts that
    // do not exist.
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

void TestManifestSplitImport::logRecordBytes()
{
    // The whole record is compared, including the lone line feed before the first CR LF. The key
    // parts are joined with " - ", whether there are two of them or three. LogRecord() is given no
    // count: the number behind "Sebanyak" comes from the last key part.
    QCOMPARE(LogRecord(kCar, {QStringLiteral("0001"), QStringLiteral("02"), QStringLiteral("03")}, kNow),
             QByteArray("Dilakukan pecah pos Setelah kirim\n\r\n"
                        " Tanggal  : 13-Des-2026 - 03:04:05\r\n"
                        " No aju   : 000123\r\n"
                        " Pos ke   : 0001 - 02 - 03\r\n"
                        " Sebanyak : 03 Pos\r\n"));
}

void TestManifestSplitImport::listStatements()
{
    TestHome home;
    addManifest(home);
    // One day and one number after kCar, so the expected lists below have a fixed order.
    const QString other = QStringLiteral("04030012345620240302000124");
    // Not complete, no BC 1.1 number, a zero number, and one more that counts.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nmangk, lengkap, nobc11) VALUES "
                             "('04030012345620240301000200', 'KM A', 0, '000111'), "
                             "('04030012345620240301000201', 'KM B', -1, ''), "
                             "('04030012345620240301000202', 'KM C', -1, '000000'), "
                             "(?, 'MV SINAR LAUT', -1, '000999')"),
              {other});
    // Runs the statement as an inner query, as ordered() gives it, and adds its values in the
    // order of binds. The values are positional, so a condition and its value have to be added to
    // a Statement together.
    auto cars = [&](const Statement& s) {
        QSqlQuery q(home.db());
        q.prepare(QStringLiteral("SELECT car FROM (%1)").arg(s.ordered()));
        for (const QVariant& b : s.binds)
            q.addBindValue(b);
        q.exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    QCOMPARE(cars(ManifestList(QString(), QString(), true)), (QStringList{kCar, other}));
    // The name is looked for anywhere in the stored one, so it finds both KM SINAR BAHARI and MV
    // SINAR LAUT. With a number given as well, both conditions have to hold, and 999 leaves only
    // the second.
    QCOMPARE(cars(ManifestList(QStringLiteral(" SINAR "), QString(), false)), (QStringList{kCar, other}));
    QCOMPARE(cars(ManifestList(QStringLiteral("SINAR"), QStringLiteral("999"), false)), (QStringList{other}));
    // A name of blanks only counts as no condition. Taken literally, three blanks in a row would
    // be found in neither name and the list would be empty.
    QCOMPARE(cars(ManifestList(QStringLiteral("   "), QStringLiteral("321"), false)), (QStringList{kCar}));
    QCOMPARE(ManifestItemText(kCar), QStringLiteral("01-03-2024 | 000123"));
}

// Starts the tests with a core application and without a GUI, so no display is needed. The class
// is declared in this source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestManifestSplitImport)
#include "test_manifest_split_import.moc"
