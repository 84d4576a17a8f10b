// Reads run at once on connections of their own: one committed state for
// every part, cnMain's own uncommitted changes read where they are, faults
// reported as if the parts ran in order, and no connection left on a file
// cnMain no longer has open.
#include "platform/database.h"
#include "platform/directsqliterows.h"
#include "platform/kaverror.h"
#include "platform/readsatonce.h"
#include "platform/speedtricks.h"
#include "everytrickon.h"
#include "testhome.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {
// The rows of the test table, read the way the parts read (straight
// through SQLite, on the part's connection).
qint64 rowsNow()
{
    const std::unique_ptr<DirectSqliteRows> rows =
        DirectSqliteRows::open(QStringLiteral("SELECT count(*) FROM tblPartner"), {});
    if (!rows || !rows->next())
        throw KavError(1, QStringLiteral("no count"));
    const qint64 n = rows->integer(0);
    while (rows->next()) {
    }
    return n;
}

void addPartners(TestHome& h, int from, int count)
{
    Transaction t;
    for (int k = from; k < from + count; ++k)
        h.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal) VALUES (?, 'KPPBC')"),
               {QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'))});
    t.commit();
}
}  // namespace

class TestReadsAtOnce : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partsShareOneCommittedState();
    void oneAfterAnotherWhenOff();
    void openTransactionReadOnCnMain();
    void lowestPartsFaultReported();
    void connectionsFollowTheReopenedFile();
    void writeLockHeldElsewhereNoWait();
};

// A commit by another connection waits while the parts begin, and a part
// that reads after it still reads the state all of them began with.
void TestReadsAtOnce::partsShareOneCommittedState()
{
    const EveryTrickOn on;
    TestHome h;
    addPartners(h, 1, 5);
    std::atomic<bool> writerGo = false, committed = false;
    std::thread writer([&] {
        while (!writerGo)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(Database::workingFile()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 10000);
        const int rc = sqlite3_exec(db, "INSERT INTO tblPartner (kdkpbc, nmlokal) VALUES ('999999', 'BARU')", nullptr,
                                    nullptr, nullptr);
        committed = rc == SQLITE_OK;
        sqlite3_close_v2(db);
    });
    std::mutex m;
    QList<Qt::HANDLE> threads(3, nullptr);
    QList<bool> own(3, false);
    QList<qint64> seen(3, -1);
    bool committedDuringPartZero = true;
    ReadsAtOnce::Run(3, [&](int part) {
        {
            const std::lock_guard<std::mutex> lock(m);
            threads[part] = QThread::currentThreadId();
            own[part] = ReadsAtOnce::ConnectionOfThisThread() != nullptr;
        }
        if (part == 0) {
            // cnMain holds the write lock: the writer waits.
            writerGo = true;
            QThread::msleep(100);
            committedDuringPartZero = committed;
        } else if (part == 2) {
            // Reads only once the other connection has committed.
            for (int i = 0; i < 5000 && !committed; ++i)
                QThread::msleep(1);
        }
        const qint64 n = rowsNow();
        const std::lock_guard<std::mutex> lock(m);
        seen[part] = n;
    });
    writer.join();
    QVERIFY(committed);
    QVERIFY(!committedDuringPartZero);
    QCOMPARE(seen, (QList<qint64>{5, 5, 5}));
    QCOMPARE(rowsNow(), 6);
    QCOMPARE(threads[0], QThread::currentThreadId());
    QCOMPARE(QSet<Qt::HANDLE>(threads.begin(), threads.end()).size(), 3);
    QCOMPARE(own, (QList<bool>{false, true, true}));
    // The connections are kept and used again.
    ReadsAtOnce::Run(3, [&](int part) {
        const qint64 n = rowsNow();
        const std::lock_guard<std::mutex> lock(m);
        seen[part] = n;
    });
    QCOMPARE(seen, (QList<qint64>{6, 6, 6}));
}

void TestReadsAtOnce::oneAfterAnotherWhenOff()
{
    const EveryTrickOn on;
    TestHome h;
    addPartners(h, 1, 3);
    for (const SpeedTrick off : {SpeedTrick::ReadsAtOnce, SpeedTrick::DirectSqliteRows}) {
        qputenv(SpeedTricks::switchOf(off), "1");
        QList<int> order;
        QList<Qt::HANDLE> threads;
        bool own = false;
        ReadsAtOnce::Run(3, [&](int part) {
            threads << QThread::currentThreadId();
            own = own || ReadsAtOnce::ConnectionOfThisThread();
            order << part;
        });
        qunsetenv(SpeedTricks::switchOf(off));
        QCOMPARE(order, (QList<int>{0, 1, 2}));
        QCOMPARE(threads, QList<Qt::HANDLE>(3, QThread::currentThreadId()));
        QVERIFY(!own);
    }
}

// Inside a transaction of cnMain, its changes are read, by every part, on
// the calling thread.
void TestReadsAtOnce::openTransactionReadOnCnMain()
{
    const EveryTrickOn on;
    TestHome h;
    addPartners(h, 1, 4);
    Transaction t;
    h.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal) VALUES ('888888', 'BELUM')"));
    QList<qint64> seen;
    QList<Qt::HANDLE> threads;
    ReadsAtOnce::Run(3, [&](int part) {
        Q_UNUSED(part);
        threads << QThread::currentThreadId();
        seen << rowsNow();
    });
    QCOMPARE(seen, (QList<qint64>{5, 5, 5}));
    QCOMPARE(threads, QList<Qt::HANDLE>(3, QThread::currentThreadId()));
}

// A part that fails on its own connection (a statement that does not
// prepare there) reports its own error, the lowest part's first.
void TestReadsAtOnce::lowestPartsFaultReported()
{
    const EveryTrickOn on;
    TestHome h;
    addPartners(h, 1, 2);
    QString fault;
    std::atomic<int> ran = 0;
    try {
        ReadsAtOnce::Run(4, [&](int part) {
            ++ran;
            if (part == 2)
                DirectSqliteRows::open(QStringLiteral("SELECT * FROM tblTidakAda"), {});
            if (part == 3)
                throw KavError(3, QStringLiteral("bagian 3"));
            rowsNow();
        });
    } catch (const KavError& e) {
        fault = e.description();
    }
    QVERIFY2(fault.contains(QStringLiteral("tblTidakAda")), qPrintable(fault));
    QCOMPARE(int(ran), 4);
    // Nothing is left open: cnMain writes again at once.
    addPartners(h, 10, 1);
    QCOMPARE(rowsNow(), 3);
}

// cnMain opened again on another file of the same name: the parts read
// that file, not the one the kept connections were opened on.
void TestReadsAtOnce::connectionsFollowTheReopenedFile()
{
    const EveryTrickOn on;
    TestHome h;
    addPartners(h, 1, 2);
    Database::closeMain();
    const QString earlier = h.file(QStringLiteral("earlier.mdb"));
    QVERIFY(QFile::copy(Database::workingFile(), earlier));
    Database::openMain();
    ReadsAtOnce::OpenAhead();
    addPartners(h, 10, 3);
    auto readAtOnce = [] {
        std::mutex m;
        QList<qint64> seen(3, -1);
        ReadsAtOnce::Run(3, [&](int part) {
            const qint64 n = rowsNow();
            const std::lock_guard<std::mutex> lock(m);
            seen[part] = n;
        });
        return seen;
    };
    QCOMPARE(readAtOnce(), (QList<qint64>{5, 5, 5}));
    Database::closeMain();
    QVERIFY(QFile::remove(Database::workingFile()));
    QVERIFY(QFile::copy(earlier, Database::workingFile()));
    Database::openMain();
    QCOMPARE(readAtOnce(), (QList<qint64>{2, 2, 2}));
}

// Another connection in the middle of a write: the parts run one after
// another on cnMain, reading what is committed, without waiting for the
// lock, and cnMain keeps its own wait for locks.
void TestReadsAtOnce::writeLockHeldElsewhereNoWait()
{
    const EveryTrickOn on;
    TestHome h;
    addPartners(h, 1, 3);
    sqlite3* other = nullptr;
    sqlite3_open_v2(QFile::encodeName(Database::workingFile()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO tblPartner (kdkpbc, nmlokal) VALUES ('777777', 'TUNDA')",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const QVariant handle = Database::main().driver()->handle();
    sqlite3* main = *static_cast<sqlite3* const*>(handle.data());
    // A wait for the lock would ask this handler first.
    static int asked = 0;
    asked = 0;
    sqlite3_busy_handler(
        main, [](void*, int) { return ++asked, 0; }, nullptr);
    QList<qint64> seen;
    QList<Qt::HANDLE> threads;
    auto run = [&] {
        seen.clear();
        threads.clear();
        ReadsAtOnce::Run(3, [&](int) {
            threads << QThread::currentThreadId();
            seen << rowsNow();
        });
    };
    run();
    QCOMPARE(asked, 0);
    QCOMPARE(seen, (QList<qint64>{3, 3, 3}));
    QCOMPARE(threads, QList<Qt::HANDLE>(3, QThread::currentThreadId()));
    sqlite3_busy_timeout(main, 5000);
    run();
    QCOMPARE(seen, (QList<qint64>{3, 3, 3}));
    QSqlQuery q = Database::exec(QStringLiteral("PRAGMA busy_timeout"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 5000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
}

QTEST_GUILESS_MAIN(TestReadsAtOnce)
#include "test_readsatonce.moc"
