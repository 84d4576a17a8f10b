#include "testhome.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QTest>

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void nestedTransactionIsASavepoint();
    void outerRollbackUndoesCommittedInner();
};

void TestDatabase::nestedTransactionIsASavepoint()
{
    TestHome home;
    home.exec(QStringLiteral("CREATE TEMP TABLE t (v INTEGER)"));
    {
        Transaction outer;
        Database::exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        {
            Transaction inner;
            Database::exec(QStringLiteral("INSERT INTO t VALUES (2)"));
            // Left without commit: only the inner work is undone.
        }
        {
            Transaction inner;
            Database::exec(QStringLiteral("INSERT INTO t VALUES (3)"));
            inner.commit();
        }
        outer.commit();
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(v) FROM t")).toString(), QStringLiteral("1,3"));
    // The depth is back to zero: a new transaction is a real one again.
    Transaction again;
    Database::exec(QStringLiteral("INSERT INTO t VALUES (4)"));
    again.commit();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 3);
}

void TestDatabase::outerRollbackUndoesCommittedInner()
{
    TestHome home;
    home.exec(QStringLiteral("CREATE TEMP TABLE t (v INTEGER)"));
    {
        Transaction outer;
        Transaction inner;
        Database::exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        inner.commit();
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    QVERIFY_THROWS_EXCEPTION(KavError, Database::exec(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
