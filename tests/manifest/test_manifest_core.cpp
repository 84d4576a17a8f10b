/*
 * Checks the manifest record functions without a GUI: status words, modes and table names, group
 * codes and flags, row queries, the summary text, notes and display formats. Tests that touch the
 * database create a TestHome first and, where they need manifests, call addManifests before they
 * run the functions; the pure lookups need neither. headerRow and columnsOf read back a stored
 * header or a table's column names for comparison. Expected texts are spelled out in full, so
 * spacing, wording and line order are part of what is checked.
 */
#include "manifestfixture.h"
#include "testhome.h"

#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestnotes.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "manifest/record/manifestsummary.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace ManifestFixture;

namespace {
// Fetches the stored header as a record, the form in which ManifestSummary::lines takes it. A car
// without a header gives an empty record and no error, so a mistyped key shows up only in the
// later comparison.
QSqlRecord headerRow(const QString& table, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(table), {car});
    if (!q.next())
        return QSqlRecord();
    return q.record();
}

QStringList columnsOf(const QString& table)
{
    // LIMIT 0 returns no rows but still describes the result, so the column names can be read from
    // an empty table too.
    const QSqlRecord r = Database::exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table)).record();
    QStringList out;
    // Lower case lets names from differently spelt scripts compare equal. Callers must therefore
    // search with lower-case names, as contains() is case-sensitive.
    for (int i = 0; i < r.count(); ++i)
        out << r.fieldName(i).toLower();
    return out;
}
}

// Qt Test runs the private slots as tests in the order they are declared. statusWords_data is no
// test itself: it supplies the rows for statusWords.
class TestManifestCore : public QObject
{
    Q_OBJECT
private slots:
    void statusWords_data();
    void statusWords();
    void modes();
    void tablesInAnyCase();
    void historyTablesCarryEveryColumn();
    void groupVocabulary();
    void groupFlagsExistAndAreDelivered();
    void groupRowsInPosOrder();
    void summaryOfThreeGroups();
    void summaryOfOutwardManifest();
    void notesKeepQuotesPerDirection();
    void display();
};

void TestManifestCore::statusWords_data()
{
    // The column names and types here must match the QFETCH lines in statusWords, or the fetch
    // fails at run time.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("word");
    // Empty and blank codes count as EDIT, but other codes must match exactly: "00" is EDIT while
    // "00 " with a trailing blank is REJECT. Unlisted codes such as "06" and "1" give REJECT, yet
    // "99" has its own word, ERRORS.
    const struct { const char* code; const char* word; } rows[] = {
        {"00", "EDIT"},   {"", "EDIT"},       {" ", "EDIT"},      {"01", "READY"},  {"02", "QUEUED"},
        {"03", "DELIVERED"}, {"04", "COMPLETED"}, {"05", "REJECT"}, {"21", "BC 1.1"}, {"31", "BC 1.1"},
        {"47", "REJECT"}, {"48", "REJECT"},   {"99", "ERRORS"},   {"06", "REJECT"}, {"00 ", "REJECT"},
        {"1", "REJECT"},  {"ready", "REJECT"},
    };
    for (const auto& r : rows)
        QTest::addRow("'%s'", r.code) << QVariant(QString::fromLatin1(r.code)) << QString::fromLatin1(r.word);
    // A typed but null QVariant stands for a database Null. It gives an empty word, unlike the
    // empty string above, which gives EDIT.
    QTest::addRow("Null") << QVariant(QMetaType(QMetaType::QString)) << QString();
}

void TestManifestCore::statusWords()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, word);
    QCOMPARE(ManifestStatusBoxText(stored), word);
}

// Checks each entry mode's caption together with the tables and columns that hang on it. The table
// names are spelt tblInman here and tblInMan in the SQL of other tests, which works only because
// table names are matched in any case.
void TestManifestCore::modes()
{
    const ManifestMode in = ManifestMode::of(ManifestEntryMode::Inward);
    QCOMPARE(in.caption, QStringLiteral("Inward Manifest - Header"));
    QVERIFY(in.inward());
    QCOMPARE(in.tables.tblHeader, QStringLiteral("tblInmanHeader"));
    QCOMPARE(in.dateColumn(), QStringLiteral("tgTiba"));
    // PosSplit works on the inward side with splitMode set in addition, so code that asks only
    // inward() treats both modes alike.
    const ManifestMode split = ManifestMode::of(ManifestEntryMode::PosSplit);
    QCOMPARE(split.caption, QStringLiteral("Pecah Pos Inward Manifest - Header"));
    QVERIFY(split.inward() && split.splitMode);
    const ManifestMode out = ManifestMode::of(ManifestEntryMode::Outward);
    QCOMPARE(out.caption, QStringLiteral("Outward Manifest - Header"));
    QCOMPARE(out.tables.v_tblhisContainer, QStringLiteral("tblhisOutmanContainer"));
    QCOMPARE(out.timeColumn(), QStringLiteral("jamJalan"));
    // An entry mode of None is not known but still answers inward(), so callers that must tell it
    // from a real inward mode have to check known as well.
    const ManifestMode other = ManifestMode::of(ManifestEntryMode::None);
    QVERIFY(!other.known && other.inward());
    QCOMPARE(other.caption, QStringLiteral("Header Manifest"));
}

void TestManifestCore::tablesInAnyCase()
{
    TestHome home;
    // Nine tables in three spellings for two directions make 54 lookups. A name that finds no
    // table yields no columns, and QVERIFY2 prints the spelling that failed.
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward}) {
        const ManifestTables t = ManifestTables::of(d);
        for (const QString& name : {t.tblHeader, t.tblDetil, t.tblhs, t.tblDokumen, t.tblContainer, t.v_tblhisHeader,
                                    t.v_tblhisDetil, t.v_tblhishs, t.v_tblhisContainer})
            for (const QString& spelt : {name, name.toLower(), name.toUpper()})
                QVERIFY2(!columnsOf(spelt).isEmpty(), qPrintable(spelt));
    }
    // The lists are compared unsorted, so the order of the columns counts here as well as their
    // names.
    QCOMPARE(columnsOf(QStringLiteral("tblInManDokumen")),
             QStringList({"car", "kdgrup", "nopos", "subpos", "subsubpos", "serirekap", "dokkode", "dokno", "doktg", "dokkpbc", "id"}));
    // addPos relies on this equality: it uses one column list for the inward and the outward
    // detail table.
    QCOMPARE(columnsOf(QStringLiteral("tblInManDetil")), columnsOf(QStringLiteral("tblOutManDetil")));
    QVERIFY(columnsOf(QStringLiteral("tblOutManHeader")).contains(QStringLiteral("g09i")));
}

void TestManifestCore::historyTablesCarryEveryColumn()
{
    TestHome home;
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward}) {
        const ManifestTables t = ManifestTables::of(d);
        // Each pair puts the live table first and its history second; the loop below unpacks them
        // in that order.
        const QPair<QString, QString> pairs[] = {
            {t.tblHeader, t.v_tblhisHeader}, {t.tblDetil, t.v_tblhisDetil}, {t.tblhs, t.v_tblhishs},
            {t.tblContainer, t.v_tblhisContainer}};
        // The history copy names its columns, so a column a later script
        // added to both tables may stand after "date" and "user". A live
        // row's key (id) names the live row alone.
        for (const auto& [live, history] : pairs) {
            // The expected list is built from the live table: columns car, id and nopos would call
            // for car, nopos, date and user in the history. A column added to only one of the two
            // tables therefore fails the test.
            QStringList h = columnsOf(history), l = columnsOf(live) + QStringList({"date", "user"});
            l.removeAll(QStringLiteral("id"));
            // Both lists are sorted because only the set of names matters, not where a column
            // stands.
            h.sort(Qt::CaseInsensitive);
            l.sort(Qt::CaseInsensitive);
            QCOMPARE(h, l);
        }
    }
}

// Checks the fixed group lists and the lookups by code, with no database. The lists' order
// matters, since position() returns an index into it.
void TestManifestCore::groupVocabulary()
{
    const QList<ManifestGroup>& in = ManifestGroups::of(ManifestDirection::Inward);
    QCOMPARE(in.size(), 7);
    QCOMPARE(in.at(0).key, QStringLiteral("01I - D"));
    QCOMPARE(in.at(6).toolTip, QStringLiteral("Barang Kontainer kosong"));
    QCOMPARE(ManifestGroups::of(ManifestDirection::Outward).size(), 8);

    // One code, a flag of its own in each direction.
    const struct { const char* code; const char* in; const char* out; } flags[] = {
        {"04E", "g04i", "g04e"}, {"08X", "g06i", "g08x"}, {"07X", "g07i", "g07x"}, {"05E", "g05i", "g05e"},
        {"02I", "g02i", "g02i"}, {"01I", "g01i", ""},     {"09E", "", "g09e"},     {"10E", "", "g10e"},
    };
    // An empty expected flag means the direction does not have that group: 01I has none outward,
    // 09E and 10E none inward. Code 08X shows why a flag cannot be derived from the code: it is
    // g06i inward but g08x outward.
    for (const auto& f : flags) {
        QCOMPARE(ManifestGroups::flagColumn(QLatin1String(f.code), ManifestDirection::Inward), QLatin1String(f.in));
        QCOMPARE(ManifestGroups::flagColumn(QLatin1String(f.code), ManifestDirection::Outward), QLatin1String(f.out));
    }
    // Positions count from 0 and depend on the direction: 05E is the fifth inward group, so 4,
    // while 04E comes first outward, so 0. Both the bare code and the full key "10E - D" are
    // accepted.
    QCOMPARE(ManifestGroups::position(QStringLiteral("05E"), ManifestDirection::Inward), 4);
    QCOMPARE(ManifestGroups::position(QStringLiteral("10E - D"), ManifestDirection::Outward), 5);
    QCOMPARE(ManifestGroups::position(QStringLiteral("04E"), ManifestDirection::Outward), 0);
    // Any suffix is replaced by " - D", so the recap key 03I - R leads to the same group as 03I -
    // D. Leading blanks are dropped, but " 7X" is not padded to 07X.
    QCOMPARE(ManifestGroups::groupKey(QStringLiteral("03I - R")), QStringLiteral("03I - D"));
    QCOMPARE(ManifestGroups::groupKey(QStringLiteral(" 7X")), QStringLiteral("7X - D"));
    for (const char* key : {"04E - D", "05E - D", "09E - D", "10E - D"})
        QVERIFY(ManifestGroups::offersCustomsDocuments(QLatin1String(key)));
    for (const char* key : {"01I - D", "02I - D", "07X - D", "08X - D"})
        QVERIFY(!ManifestGroups::offersCustomsDocuments(QLatin1String(key)));
}

// Ties the group lists in code to the database: each flag must be a header column, and each code
// must be marked for its direction in tblGrup. A group added in code alone fails here.
void TestManifestCore::groupFlagsExistAndAreDelivered()
{
    TestHome home;
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward}) {
        const QStringList header = columnsOf(ManifestTables::of(d).tblHeader);
        const char* direction = d == ManifestDirection::Inward ? "inward" : "outward";
        for (const ManifestGroup& g : ManifestGroups::of(d)) {
            QVERIFY2(header.contains(g.flag), qPrintable(g.flag));
            // The direction doubles as the column name in tblGrup, so it goes in through arg(),
            // while the group code is bound as a value. The mark is -1, as in the header flags.
            QCOMPARE(home.scalar(QStringLiteral("SELECT %1 FROM tblGrup WHERE kdgrup = ?").arg(QLatin1String(direction)),
                                 {g.code})
                         .toInt(),
                     -1);
        }
        // The summary order carries its own copy of each flag, so it is compared with flagColumn
        // to keep the two from drifting apart.
        for (const SummaryGroup& g : ManifestGroups::summaryOrder(d))
            QCOMPARE(g.flag, ManifestGroups::flagColumn(g.code, d));
    }
}

// Checks that rows come back by pos and then sub-pos although the fixture inserts 0002 first. The
// 08X row, which also has nopos 0001, must stay out of the 01I result.
void TestManifestCore::groupRowsInPosOrder()
{
    TestHome home;
    addManifests(home);
    const ManifestTables t = ManifestTables::of(ManifestDirection::Inward);
    const ManifestQuery q = ManifestRows::groupRows(t, kCarA, QStringLiteral("01I"));
    QSqlQuery rows = Database::exec(q.sql, q.binds);
    QStringList order;
    while (rows.next())
        order << rows.value(QStringLiteral("nopos")).toString() + u'/' + rows.value(QStringLiteral("subpos")).toString();
    QCOMPARE(order, QStringList({"0001/00", "0001/01", "0002/00"}));

    // Null and empty sub pos numbers find the same pos's containers.
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0002', 'ABCU1234560')"),
              {kCarA});
    const ManifestQuery c = ManifestRows::containersOfPos(t, {kCarA, QStringLiteral("01I"), QStringLiteral("0002"), QString(), QString()});
    QSqlQuery containers = Database::exec(c.sql, c.binds);
    QVERIFY(containers.next());
    QCOMPARE(containers.value(QStringLiteral("nocont")).toString(), QStringLiteral("ABCU1234560"));
}

// Compares the whole summary text of manifest A, then repeats it after changes to the split counts
// and to the group table. Later checks address lines by index, so an added or removed line in the
// text shifts them.
void TestManifestCore::summaryOfThreeGroups()
{
    TestHome home;
    addManifests(home);
    const QStringList lines =
        ManifestSummary::lines(QStringLiteral("tblInmanHeader"), headerRow(QStringLiteral("tblInManHeader"), kCarA));
    const QStringList expected = {
        "CAR          : " + kCarA,
        "Nama Kapal   : KM CONTOH",
        "Tanggal Tiba : 02/03/2024",
        "No.BC 1.0    : 000123",
        "Tgl BC 1.0   : 01/03/2024",
        QString(82, u'-'),
        "TOTAL :",
        "- Jumlah BL/Pos    : 1234",
        "- Bruto            : 1500.5 Kgm",
        "- Volume           : 20.25 M3",
        "- Jumlah Kemasan   : 40",
        "- Jumlah Kontainer : 2",
        "",
        "Rincian :",
        // 01I: the split pos 0001 is left out, its sub-pos and pos 0002 count.
        "Barang Import Untuk Diselesaikan di Kantor Pabean Setempat",
        "   - Jumlah BL/Pos    : 2",
        "   - Bruto            : 250 Kgm",
        "   - Volume           : 3.5 M3",
        "   - Jumlah Kemasan   : 12",
        "   - Jumlah Kontainer : 2",
        // 02I is marked but holds no rows.
        "Barang Import Angkut Lanjut",
        "   - Jumlah BL/Pos    : 0",
        "   - Bruto            :  Kgm",
        "   - Volume           :  M3",
        "   - Jumlah Kemasan   : ",
        "   - Jumlah Kontainer : ",
        // 03I counts its recap rows' B/L numbers.
        "Barang Import Angkut Terus",
        "   - Jumlah BL/Pos    : 7",
        "   - Bruto            : 700 Kgm",
        "   - Volume           : 7 M3",
        "   - Jumlah Kemasan   : 70",
        "   - Jumlah Kontainer : 7",
        "Kontainer Kosong",
        "   - Jumlah BL/Pos    : 1",
        "   - Bruto            : 2200 Kgm",
        "   - Volume           : 33 M3",
        "   - Jumlah Kemasan   : 0",
        "   - Jumlah Kontainer : 1",
    };
    QCOMPARE(lines, expected);

    // A pos whose split count is empty text or blanks (as another
    // installation writes an unsplit pos) counts as not split.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, npecah, jmlkemas, bruto, "
                             "volume, jmlcont) VALUES (?, '01I', '0003', '', '', '', 5, 10, 1, 1), "
                             "(?, '01I', '0004', '', '', ' ', 5, 10, 1, 1)"),
              {kCarA, kCarA});
    const QStringList blankSplit =
        ManifestSummary::lines(QStringLiteral("tblInmanHeader"), headerRow(QStringLiteral("tblInManHeader"), kCarA));
    // Index 15 is the first figure of 01I, right below its name. The two new pos raise the count
    // from 2 to 4 and the bruto from 250 to 270; had their blank split count been read as split,
    // the old figures would remain.
    QCOMPARE(blankSplit.mid(15, 5), QStringList({"   - Jumlah BL/Pos    : 4", "   - Bruto            : 270 Kgm",
                                                 "   - Volume           : 5.5 M3", "   - Jumlah Kemasan   : 22",
                                                 "   - Jumlah Kontainer : 4"}));
    // Removes the two extra pos again, so the next summary differs from the first one only by the
    // missing group name.
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE nopos IN ('0003', '0004')"));

    // A group missing from the group table shows an empty name.
    home.exec(QStringLiteral("DELETE FROM tblGrup WHERE kdgrup = '08X'"));
    const QStringList without =
        ManifestSummary::lines(QStringLiteral("tblInmanHeader"), headerRow(QStringLiteral("tblInManHeader"), kCarA));
    // The last group takes six lines, so size - 6 is the name line of 08X. The line stays in place
    // but empty, and its five figures still follow.
    QCOMPARE(without.at(expected.size() - 6), QString());
}

void TestManifestCore::summaryOfOutwardManifest()
{
    TestHome home;
    addManifests(home);
    const QStringList lines =
        ManifestSummary::lines(QStringLiteral("tblOutmanHeader"), headerRow(QStringLiteral("tblOutManHeader"), kCarC));
    QCOMPARE(lines.at(2), QStringLiteral("Tanggal Jalan : 05/03/2024"));
    QCOMPARE(lines.at(3), QStringLiteral("No.BC 1.0    : "));
    // 04E comes before 10E, as the outward order lists them.
    QCOMPARE(lines.at(14), QStringLiteral("Barang Ekspor Angkut Lanjut"));
    QCOMPARE(lines.at(15), QStringLiteral("   - Jumlah BL/Pos    : 1"));
    QCOMPARE(lines.at(20), QStringLiteral("Barang Ekspor yang dimuat di Kantor Pabean setempat"));
    // 14 header lines plus two groups of six make 26, which also proves that unmarked groups add
    // no lines.
    QCOMPARE(lines.size(), 26);
}

void TestManifestCore::notesKeepQuotesPerDirection()
{
    TestHome home;
    addManifests(home);
    // Captions choose the header table: Inward is found in the middle of the text, and the last
    // caption, which names no direction, leads to the outward table.
    QCOMPARE(ManifestNotes::headerTableFor(QStringLiteral("Pecah Pos Inward Manifest - Detil")), QStringLiteral("tblInManHeader"));
    QCOMPARE(ManifestNotes::headerTableFor(QStringLiteral("Outward Manifest - Header")), QStringLiteral("tblOutManHeader"));
    QCOMPARE(ManifestNotes::headerTableFor(QStringLiteral("Header Manifest")), QStringLiteral("tblOutManHeader"));

    // Single, doubled and double quotes, a semicolon and a comment mark would break or alter SQL
    // text built by joining strings; the note must come back character for character.
    const QString text = QStringLiteral("Kapal 'SINAR' tiba; O'BRIEN ' -- '' \"ok\"");
    ManifestNotes::save(QStringLiteral("tblOutManHeader"), kCarC, text);
    QCOMPARE(ManifestNotes::load(QStringLiteral("tblOutManHeader"), kCarC).value(), text);
    // load tells two cases apart: a header without a note gives an empty string, while a car
    // missing from the table gives no value. Calling value() without that check throws for the
    // missing car.
    QCOMPARE(ManifestNotes::load(QStringLiteral("tblInManHeader"), kCarA).value(), QString());
    QVERIFY(!ManifestNotes::load(QStringLiteral("tblInManHeader"), kCarC).has_value());
    // Saving to the outward table must leave the inward one untouched, so no inward header may
    // have a description.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE description IS NOT NULL")).toInt(), 0);
}

void TestManifestCore::display()
{
    QCOMPARE(ManifestDisplay::btk_month(QStringLiteral("12")), QStringLiteral("Dec"));
    // Month texts outside 1 to 12, empty or not numeric fall back to Jan instead of failing.
    for (const char* m : {"13", "0", "", "x"})
        QCOMPARE(ManifestDisplay::btk_month(QLatin1String(m)), QStringLiteral("Jan"));
    // The text is read as day, month, year. Month 13 falls back to January, giving 05-01-2024, but
    // a day the month lacks, such as 31 February, gives an empty text. Either separator is
    // accepted on input; the format decides the one on output.
    QCOMPARE(ManifestDisplay::headerDateText(QStringLiteral("05/13/2024"), QStringLiteral("dd-MM-yyyy")),
             QStringLiteral("05-01-2024"));
    QCOMPARE(ManifestDisplay::headerDateText(QStringLiteral("05-03-2024"), QStringLiteral("dd/MM/yyyy")),
             QStringLiteral("05/03/2024"));
    QCOMPARE(ManifestDisplay::headerDateText(QStringLiteral("31/02/2024"), QStringLiteral("dd/MM/yyyy")), QString());
    QCOMPARE(ManifestDisplay::headerDateText(QStringLiteral("  "), QStringLiteral("dd/MM/yyyy")), QString());
    QCOMPARE(ManifestDisplay::agendaNumber(kCarA), QStringLiteral("000001"));
    QCOMPARE(ManifestDisplay::agendaDate(kCarA), QStringLiteral("01-03-2024"));
    // A total of zero is shown as an empty text, since #,### has no digit that must be printed.
    QCOMPARE(ManifestDisplay::total(0, QStringLiteral("#,###")), QString());
    QCOMPARE(ManifestDisplay::total(1234, QStringLiteral("#,###")), QStringLiteral("1,234"));
    QCOMPARE(ManifestDisplay::timeText(QStringLiteral("1800")), QStringLiteral("18:00"));
    {
        // The carrier box lists the kinds as the agents table codes them.
        TestHome home;
        // The kinds are looked up while a TestHome exists, and the block ends its life before
        // transportText runs. An unlisted kind gives an empty text.
        QCOMPARE(ManifestDisplay::identityKindText(QStringLiteral("0")), QStringLiteral("0-NPWP (15 digit)"));
        QCOMPARE(ManifestDisplay::identityKindText(QStringLiteral("5")), QStringLiteral("5-LAINNYA"));
        QCOMPARE(ManifestDisplay::identityKindText(QStringLiteral("9")), QString());
    }
    QCOMPARE(ManifestDisplay::transportText(QStringLiteral("4")), QString());
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestManifestCore)
#include "test_manifest_core.moc"
