/*
 * Checks that OneRow::exec lets a statement stand only if it touches exactly one row, and that row
 * keys are added to older tables and kept out of copied columns. The tests on changes start from
 * three documents, two of them alike but for their id, and compare the whole table afterwards as
 * "id:dokno" strings. The upgrade test first takes the keys away with makeKeyless, then has
 * Database::upgradeSchema put them back. Each test makes its TestHome before it touches Database.
 */
#include "testhome.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {
const QString kCar = QStringLiteral("040300ABC12320240305000007");

// Two documents alike in kind, number and office under one pos, and a third.
void addDocuments(TestHome& home)
{
    // The order matters: the rows get ids 1, 2 and 3, and the expected lists below name them by
    // these numbers.
    for (const char* no : {"BC-01", "BC-01", "BC-02"})
        home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, "
                                 "doktg, dokkpbc) VALUES (?, '01I', '0001', '00', '00', '1', ?, '01/03/2024', '040300')"),
                  {kCar, QString::fromLatin1(no)});
}

// The id is part of each string, so the lists show which of two twins was changed or deleted, as
// in "2:BC-09".
QStringList documentNumbers(TestHome& home)
{
    QStringList out;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT id, dokno FROM tblInManDokumen ORDER BY id"));
    while (q.next())
        out << q.value(0).toString() + u':' + q.value(1).toString();
    return out;
}

// Gives a table the shape an older database has (no row key): the rows
// keep their internal numbers, as SQLite gives them in insertion order.
void makeKeyless(TestHome& home, const QString& table)
{
    // The CREATE text has to be read before the table is dropped, since sqlite_master forgets it
    // then.
    const QString create = home.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {table}).toString();
    const QString columns = OneRow::sharedColumns(Database::main().record(table)).join(u',');
    // rowid is the same number as an INTEGER PRIMARY KEY, so r saves the old id, which
    // sharedColumns leaves out.
    home.exec(QStringLiteral("CREATE TEMP TABLE keep AS SELECT rowid AS r, %1 FROM %2").arg(columns, table));
    home.exec(QStringLiteral("DROP TABLE ") + table);
    home.exec(OneRow::withoutRowKey(create));
    // Writing rowid explicitly keeps gaps: rows 2 and 3 stay 2 and 3 and do not become 1 and 2.
    home.exec(QStringLiteral("INSERT INTO %2 (rowid, %1) SELECT r, %1 FROM temp.keep").arg(columns, table));
    // The next call creates a table of the same name, which would fail if this one stayed.
    home.exec(QStringLiteral("DROP TABLE temp.keep"));
}
}

class TestOneRow : public QObject
{
    Q_OBJECT
private slots:
    void changesExactlyOneRow_data();
    void changesExactlyOneRow();
    void refusalRollsTheCallersTransactionBack();
    void olderDatabaseGetsItsRowsNumbered();
    void rowKeyStaysOutOfSharedColumns();
};

void TestOneRow::changesExactlyOneRow_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("binds");
    // True where exec must throw; "after" is then the untouched starting table.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("after");
    // Rows 1 and 2 differ in nothing but id, so only the key can pick one of them.
    QTest::newRow("change by key") << "UPDATE tblInManDokumen SET dokno = ? WHERE id = ?" << QVariantList{"BC-09", 2}
                                   << false << QStringList{"1:BC-01", "2:BC-09", "3:BC-02"};
    QTest::newRow("delete by key") << "DELETE FROM tblInManDokumen WHERE id = ?" << QVariantList{1} << false
                                   << QStringList{"2:BC-01", "3:BC-02"};
    QTest::newRow("two twins changed") << "UPDATE tblInManDokumen SET dokno = 'X' WHERE dokno = ?" << QVariantList{"BC-01"}
                                       << true << QStringList{"1:BC-01", "2:BC-01", "3:BC-02"};
    QTest::newRow("two twins deleted") << "DELETE FROM tblInManDokumen WHERE dokno = ?" << QVariantList{"BC-01"} << true
                                       << QStringList{"1:BC-01", "2:BC-01", "3:BC-02"};
    // No row has id 7. Touching none is refused just as touching two is, for the row on the
    // clerk's screen may be gone.
    QTest::newRow("row gone") << "DELETE FROM tblInManDokumen WHERE id = ?" << QVariantList{7} << true
                              << QStringList{"1:BC-01", "2:BC-01", "3:BC-02"};
}

void TestOneRow::changesExactlyOneRow()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, binds);
    QFETCH(bool, refused);
    QFETCH(QStringList, after);
    TestHome home;
    addDocuments(home);
    try {
        OneRow::exec(sql, binds);
        // Getting here means exec accepted the statement; the catch below checks the opposite
        // case.
        QVERIFY(!refused);
    } catch (const KavError& e) {
        QVERIFY2(refused, qPrintable(e.description()));
        QCOMPARE(e.number(), OneRow::kErrNotOneRow);
        QVERIFY(e.description().contains(QStringLiteral("tampilkan ulang")));
    }
    // For a refused statement this proves the undoing: both twins had matched, yet both are as
    // before.
    QCOMPARE(documentNumbers(home), after);
    // Accepted or refused, exec must not leave a transaction open behind it.
    QVERIFY(!Transaction::IsOpen());
}

// What the caller wrote before the refused statement goes with it.
void TestOneRow::refusalRollsTheCallersTransactionBack()
{
    TestHome home;
    addDocuments(home);
    try {
        Transaction t;
        // This statement succeeds by itself; only the refusal of the next one can bring row 3
        // back.
        Database::exec(QStringLiteral("DELETE FROM tblInManDokumen WHERE id = 3"));
        // Matches rows 1 and 2, so exec throws and commit is never reached.
        OneRow::exec(QStringLiteral("UPDATE tblInManDokumen SET dokkpbc = '1' WHERE dokno = 'BC-01'"), {});
        t.commit();
        QFAIL("two rows changed");
    } catch (const KavError& e) {
        QCOMPARE(e.description(), QStringLiteral("Perintah untuk satu baris data mengenai 2 baris. "
                                                 "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi."));
    }
    QCOMPARE(documentNumbers(home), (QStringList{"1:BC-01", "2:BC-01", "3:BC-02"}));
    // documentNumbers does not show dokkpbc, so the refused change itself needs a look of its own.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDokumen WHERE dokkpbc = '1'")).toInt(), 0);
}

// A database made before the detail rows had keys: the upgrade numbers
// them in their stored order, keeps every column (a later script's oldcar
// too) and makes the indexes again.
void TestOneRow::olderDatabaseGetsItsRowsNumbered()
{
    TestHome home;
    addDocuments(home);
    // The small letters and the trailing space in 'bl-1 ' are deliberate: the checks below want
    // the text unchanged and still found without regard to case.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, oldcar) "
                             "VALUES (?, '01I', '0001', '00', '00', 'bl-1 ', 'OLD')"),
              {kCar});
    // With row 1 gone the numbers start at 2, so an upgrade that counted afresh from 1 would show.
    home.exec(QStringLiteral("DELETE FROM tblInManDokumen WHERE id = 1"));
    // Counted before the tables are stripped, because dropping a table drops its indexes too.
    const int indexes = home.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")).toInt();
    for (const char* t : {"tblInManDetil", "tblInManHS", "tblInManDokumen", "tblInManContainer", "tblOutManDetil",
                          "tblOutManHS", "tblOutManDokumen", "tblOutManContainer"})
        makeKeyless(home, QString::fromLatin1(t));
    QVERIFY(!Database::main().record(QStringLiteral("tblInManDokumen")).contains(QStringLiteral("id")));
    // With its mark gone from kav_meta the script counts as not yet run; the next check wants it,
    // and no other, to run.
    home.exec(QStringLiteral("DELETE FROM kav_meta WHERE key = 'script:102_manifest_row_keys.sql'"));

    QCOMPARE(Database::upgradeSchema(Database::main()), QStringList{QStringLiteral("102_manifest_row_keys.sql")});
    QCOMPARE(documentNumbers(home), (QStringList{"2:BC-01", "3:BC-02"}));
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, dokno) VALUES (?, 'BC-03')"), {kCar});
    // The highest number was 3, so a working integer key gives the new row 4.
    QCOMPARE(documentNumbers(home).last(), QStringLiteral("4:BC-03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobl || '|' || oldcar || '|' || id FROM tblInManDetil")).toString(),
             QStringLiteral("bl-1 |OLD|1"));
    // Text compares as before, without regard to case.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nobl = 'BL-1 '")).toInt(), 1);
    // The same count as at the start shows that the indexes lost with the dropped tables are back.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")).toInt(), indexes);
    QVERIFY(OneRow::isRowKey(Database::main().record(QStringLiteral("tblOutManContainer")),
                             Database::main().record(QStringLiteral("tblOutManContainer")).indexOf(QStringLiteral("id"))));
}

void TestOneRow::rowKeyStaysOutOfSharedColumns()
{
    TestHome home;
    const QStringList shared = OneRow::sharedColumns(Database::main().record(QStringLiteral("tblInManDokumen")));
    // id is absent though the table has it. The names come quoted and in table order, ready to be
    // joined into SQL as makeKeyless does.
    QCOMPARE(shared.join(u','), QStringLiteral(R"("car","kdgrup","nopos","subpos","subsubpos","serirekap","dokkode","dokno","doktg","dokkpbc")"));
    // A column named id that is no integer key travels as any other.
    QVERIFY(OneRow::sharedColumnNames(Database::main().record(QStringLiteral("tblSetting"))).contains(QStringLiteral("id")));
    const QString create = home.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tblInManHS'")).toString();
    // Makes sure there is a key to remove; otherwise the check on the plain text would prove
    // nothing.
    QVERIFY(create.contains(QStringLiteral("INTEGER PRIMARY KEY")));
    const QString plain = OneRow::withoutRowKey(create);
    QVERIFY(!plain.contains(QStringLiteral("PRIMARY KEY")));
    // The last column must be followed by the bracket alone: a comma left there would make the
    // CREATE statement invalid.
    QVERIFY(plain.endsWith(QStringLiteral("flagubah     TEXT COLLATE NOCASE\n)")));
}

QTEST_GUILESS_MAIN(TestOneRow)
#include "test_onerow.moc"
