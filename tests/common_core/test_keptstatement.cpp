/*
 * Checks a SQL statement object that is kept between runs and handed the database anew each time.
 * One static insert is shared by two tests, so it outlives the TestHome it first ran in and must
 * work on the next connection. Other cases bind values by name and expect failures as thrown
 * errors with a number.
 */
#include "testcases.h"
#include "testhome.h"

#include "common/data/keptstatement.h"
#include "platform/database.h"

#include <QTest>

#include <optional>

class TestKeptStatement : public QObject
{
    Q_OBJECT
private slots:
    void followsTheConnectionOpenedAgain();
    void valuesGoByName();
    void failuresAreKavErrors();
};

namespace {
KeptStatement& insertShipping()
{
    static KeptStatement insert = KeptStatement::insert(QStringLiteral("tblShipping"),
                                                        {QStringLiteral("kodeagen"), QStringLiteral("namaagen")});
    return insert;
}

QString agents(TestHome& home)
{
    return home.scalar(QStringLiteral("SELECT group_concat(kodeagen) FROM (SELECT kodeagen FROM tblShipping ORDER BY kodeagen)"))
        .toString();
}
}  // namespace

// Kept from one folder to the next: the working database of another folder,
// or the same one opened again, gets the rows.
void TestKeptStatement::followsTheConnectionOpenedAgain()
{
    std::optional<TestHome> first(std::in_place);
    insertShipping().run(first->db(), {QStringLiteral("AG1"), QStringLiteral("PT SATU")});
    QCOMPARE(agents(*first), QStringLiteral("AG1"));
    // The first home must be gone before the second is built, so the kept insert has lost the
    // connection it ran on.
    first.reset();

    TestHome second;
    insertShipping().run(second.db(), {QStringLiteral("AG2"), QStringLiteral("PT DUA")});
    QCOMPARE(agents(second), QStringLiteral("AG2"));
    Database::closeMain();
    Database::openMain();
    insertShipping().run(second.db(), {QStringLiteral("AG3"), QStringLiteral("PT TIGA")});
    QCOMPARE(agents(second), QStringLiteral("AG2,AG3"));
}

// Values go to their names whatever the order in the statement; a value
// not given is Null, never the one of the run before.
void TestKeptStatement::valuesGoByName()
{
    TestHome home;
    KeptStatement q(QStringLiteral("SELECT :b || '-' || :a"), {QStringLiteral("a"), QStringLiteral("b")});
    QSqlQuery& r = q.run(home.db(), {QStringLiteral("1"), QStringLiteral("2")});
    QVERIFY(r.next());
    QCOMPARE(r.value(0).toString(), QStringLiteral("2-1"));
    // Only a is given, so b must be Null, and Null joined with "-3" is Null. A "2" left from the
    // run before would give "2-3".
    QSqlQuery& again = q.run(home.db(), {QStringLiteral("3")});
    QVERIFY(again.next());
    QVERIFY(again.value(0).isNull());
}

void TestKeptStatement::failuresAreKavErrors()
{
    TestHome home;
    insertShipping().run(home.db(), {QStringLiteral("AG1"), QStringLiteral("PT SATU")});
    QVERIFY(errorNumberOf([&] { insertShipping().run(home.db(), {QStringLiteral("AG1"), QStringLiteral("PT LAIN")}); }) != 0);
    QCOMPARE(agents(home), QStringLiteral("AG1"));
    // Built outside errorNumberOf: the absent table may fail only when the statement runs, not
    // when it is constructed.
    KeptStatement missing(QStringLiteral("SELECT * FROM tblTidakAda WHERE x = :x"), {QStringLiteral("x")});
    QVERIFY(errorNumberOf([&] { missing.run(home.db(), {1}); }) != 0);
}

QObject* newKeptStatementTest() { return new TestKeptStatement; }

#include "test_keptstatement.moc"
