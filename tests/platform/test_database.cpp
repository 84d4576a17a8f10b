#include "testhome.h"

#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"
#include "platform/passwordhash.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QProcess>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <cstring>
#include <limits>

namespace {
constexpr int kRows = 300;

void fill(TestHome& home)
{
    for (int i = 0; i < kRows; ++i)
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES (?, ?)"),
                  {QStringLiteral("A%1").arg(i), QString(100, QChar(u'x'))});
}

int rows()
{
    QSqlQuery q(Database::main());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM tblShipping"));
    return q.next() ? q.value(0).toInt() : -1;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The working database opened read-only from now on, as a file the user may
// not write.
int readOnlyFile(const char* name)
{
    return std::strcmp(name, "open.readonly") == 0 ? 1 : 0;
}

// A disk that fails every write, sync, truncation and growth of the log's
// index from the n-th on, with the error chosen.
int g_failFrom = 0;
int g_diskCalls = 0;
int g_diskError = 0;

int failingDisk(const char* name)
{
    if (std::strncmp(name, "io.", 3) != 0)
        return 0;
    return ++g_diskCalls >= g_failFrom ? g_diskError : 0;
}

void failDiskFrom(int n, int error)
{
    g_diskCalls = 0;
    g_failFrom = n;
    g_diskError = error;
    FaultPoint::installFailure(failingDisk);
}

// SQLite's and the old compaction's English, which belongs in the error
// log (the error's source), never in the box.
const char* const kEnglish[] = {"disk I/O error", "database or disk is full", "malformed", "not a database",
                                "unable to open", "integrity", "The compacted", "cannot be", "failed", "still in use"};

bool toldInIndonesian(const KavError& e)
{
    for (const char* english : kEnglish)
        if (e.description().contains(QLatin1String(english), Qt::CaseInsensitive))
            return false;
    return true;
}

// The error of a full or failing disk, naming a file and what to do, in the
// program's words; never a wrong password.
bool isDiskFull(const KavError& e)
{
    return e.number() == Database::kErrDiskFull && e.description().startsWith(QStringLiteral("Disk penuh: "))
        && e.description().contains(QStringLiteral(".mdb"))
        && e.description().contains(QStringLiteral("Kosongkan ruang pada disk atau periksa disknya, lalu ulangi."))
        && toldInIndonesian(e);
}

struct Run
{
    int exitCode = -1;
    bool crashed = false;
    QString out;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return r;
}
}

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void nestedTransactionIsASavepoint();
    void outerRollbackUndoesCommittedInner();
    void writeLockTakenAtTheStart();
    void keptStatementsFollowTheConnection();
    void keptStatementValuesGoByPlace();
    void keptStatementFailures();
    void compactionSurvivesAKill_data();
    void compactionSurvivesAKill();
    void startUpRecoversFromLeftover();
    void missingDatabaseIsNeverReplacedByAnEmptyOne();
    void setupCreatesOnlyInANewFolder();
    void configValuesAsWritten();
    void foreignIterationCountIsAWrongPassword();
    void keyDerivationIsPbkdf2Sha256();
    void olderDatabaseGetsTheLaterScripts();
    void damagedDatabaseIsNamed_data();
    void damagedDatabaseIsNamed();
    void fullDiskIsNamed_data();
    void fullDiskIsNamed();
    void compactionThatCannotReopenSaysSo();
    void compactionRefusedWhileAnotherProgramHoldsTheFile();
    void walModeRefusedIsReported();
    void fileTroublesOfAStatementAreTold();
    void refusedRowsAreToldInIndonesian_data();
    void refusedRowsAreToldInIndonesian();
    void readOnlyDatabaseIsFoundAtStart();
    void relativeProgramFolderStaysPut();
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

// Another copy of the program (a connection of its own) commits between a
// transaction's read and its write. Taken at the start, the write lock keeps
// the other copy waiting and this transaction's read is still true when it
// writes; left to the first write, the read goes stale and the write fails.
void TestDatabase::writeLockTakenAtTheStart()
{
    TestHome home;
    home.exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    home.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other_copy"));
    other.setDatabaseName(Database::workingFile());
    other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(other.open());
    const auto otherWrites = [&other] { return QSqlQuery(other).exec(QStringLiteral("UPDATE t SET v = v + 10")); };
    {
        Transaction tx(Transaction::WriteLockAtStart);
        QCOMPARE(Database::exec(QStringLiteral("SELECT v FROM t")).next(), true);
        QVERIFY(!otherWrites());
        {
            Transaction inner(Transaction::WriteLockAtStart);  // a savepoint of the outer one
            Database::exec(QStringLiteral("UPDATE t SET v = v + 1"));
            inner.commit();
        }
        tx.commit();
    }
    QVERIFY(otherWrites());
    QCOMPARE(home.scalar(QStringLiteral("SELECT v FROM t")).toInt(), 12);
    {
        // The default is the same: the other copy waits for this one.
        Transaction tx;
        QVERIFY(Transaction::HoldsWriteLock());
        QCOMPARE(Database::exec(QStringLiteral("SELECT v FROM t")).next(), true);
        QVERIFY(!otherWrites());
        Database::exec(QStringLiteral("UPDATE t SET v = v + 1"));
        tx.commit();
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT v FROM t")).toInt(), 13);
    {
        // A reading transaction takes no lock, and refuses every write of its
        // own, also one in a savepoint under it.
        Transaction tx(Transaction::ReadOnly);
        QVERIFY(Transaction::IsOpen() && !Transaction::HoldsWriteLock());
        QCOMPARE(Database::exec(QStringLiteral("SELECT v FROM t")).next(), true);
        QVERIFY(otherWrites());
        QVERIFY_THROWS_EXCEPTION(KavError, Database::exec(QStringLiteral("UPDATE t SET v = v + 1")));
        {
            Transaction inner;
            QVERIFY(!Transaction::HoldsWriteLock());  // a savepoint takes its outer's lock
            QVERIFY_THROWS_EXCEPTION(KavError, Database::exec(QStringLiteral("UPDATE t SET v = v + 1")));
        }
        tx.commit();
    }
    {
        // A reading savepoint inside a writing transaction refuses writes
        // until it ends; the outer one writes again after it.
        Transaction tx;
        {
            Transaction reading(Transaction::ReadOnly);
            QVERIFY(Transaction::HoldsWriteLock());
            QVERIFY_THROWS_EXCEPTION(KavError, Database::exec(QStringLiteral("UPDATE t SET v = v + 100")));
        }
        Database::exec(QStringLiteral("UPDATE t SET v = v + 1"));
        tx.commit();
    }
    QVERIFY(!Transaction::HoldsWriteLock());
    Database::exec(QStringLiteral("UPDATE t SET v = v + 1"));  // and outside any transaction
    QCOMPARE(home.scalar(QStringLiteral("SELECT v FROM t")).toInt(), 25);
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other_copy"));
}

// A kept statement is found again by its text, holds no read open once its
// use is over, gives a use within its own use a statement of its own, and
// reads the database cnMain has open now, also after it was opened again.
void TestDatabase::keptStatementsFollowTheConnection()
{
    const QString byCode = QStringLiteral("SELECT namaagen FROM tblShipping WHERE kodeagen = ?");
    const auto name = [&](const QString& code) {
        KeptStatement s(byCode);
        QSqlQuery& q = s.run({code});
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString insert = KeptStatement::insertInto(QStringLiteral("tblShipping"),
                                                     {QStringLiteral("kodeagen"), QStringLiteral("namaagen")});
    {
        TestHome home;
        KeptStatement(insert).run({QStringLiteral("A"), QStringLiteral("FIRST")});
        KeptStatement(insert).run({QStringLiteral("B"), QStringLiteral("SECOND")});
        {
            KeptStatement outer(byCode);
            QSqlQuery& q = outer.run({QStringLiteral("A")});
            QVERIFY(q.next());
            QCOMPARE(name(QStringLiteral("B")), QStringLiteral("SECOND"));
            QCOMPARE(q.value(0).toString(), QStringLiteral("FIRST"));
        }
        // Another connection writes; cnMain sees it, as no read of a kept
        // statement stayed open.
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kept-other"));
            other.setDatabaseName(Database::workingFile());
            QVERIFY(other.open());
            QSqlQuery(other).exec(QStringLiteral("UPDATE tblShipping SET namaagen = 'CHANGED' WHERE kodeagen = 'A'"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kept-other"));
        QCOMPARE(name(QStringLiteral("A")), QStringLiteral("CHANGED"));
    }
    TestHome again;
    KeptStatement(insert).run({QStringLiteral("A"), QStringLiteral("NEW HOME")});
    QCOMPARE(name(QStringLiteral("A")), QStringLiteral("NEW HOME"));
    Database::closeMain();
    Database::openMain();
    KeptStatement(insert).run({QStringLiteral("B"), QStringLiteral("OPENED AGAIN")});
    QCOMPARE(name(QStringLiteral("B")), QStringLiteral("OPENED AGAIN"));
    QCOMPARE(again.scalar(QStringLiteral("SELECT count(*) FROM tblShipping")).toInt(), 2);
}

// Values go to the statement's "?" in their order; a "?" within quotes is
// text; a Null value is Null, never the one of the run before.
void TestDatabase::keptStatementValuesGoByPlace()
{
    TestHome home;
    KeptStatement s(QStringLiteral("SELECT '?a ' || ? || '-' || ? || ?"));
    QSqlQuery& q = s.run({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("?a 1-23"));
    QSqlQuery& again = s.run({QStringLiteral("4"), QVariant(), QStringLiteral("5")});
    QVERIFY(again.next());
    QVERIFY(again.value(0).isNull());
}

// A failed run is a KavError, writes nothing and leaves the statement to
// run again; each run passes the statement's fault point, the steps of a
// transaction do not.
void TestDatabase::keptStatementFailures()
{
    TestHome home;
    static int hits = 0;
    hits = 0;
    FaultPoint::install([](const char* point) {
        if (qstrcmp(point, "db.statement") == 0)
            ++hits;
    });
    const QString insert = KeptStatement::insertInto(QStringLiteral("tblShipping"),
                                                     {QStringLiteral("kodeagen"), QStringLiteral("namaagen")});
    {
        Transaction tx;
        KeptStatement s(insert);
        s.run({QStringLiteral("AG1"), QStringLiteral("PT SATU")});
        QVERIFY_THROWS_EXCEPTION(KavError, s.run({QStringLiteral("AG1"), QStringLiteral("PT LAIN")}));
        s.run({QStringLiteral("AG2"), QStringLiteral("PT DUA")});
        tx.commit();
    }
    FaultPoint::install(nullptr);
    QCOMPARE(hits, 3);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kodeagen || '=' || namaagen) FROM "
                                        "(SELECT * FROM tblShipping ORDER BY kodeagen)"))
                 .toString(),
             QStringLiteral("AG1=PT SATU,AG2=PT DUA"));
    QVERIFY_THROWS_EXCEPTION(KavError, KeptStatement(QStringLiteral("SELECT * FROM nowhere")));
    QVERIFY_THROWS_EXCEPTION(KavError, KeptStatement(insert).run({QStringLiteral("AG2"), QStringLiteral("PT LAIN")}));
}

void TestDatabase::compactionSurvivesAKill_data()
{
    QTest::addColumn<QString>("point");
    for (const char* point : {"compact.copied", "compact.kept-old", "compact.before-swap", "compact.swapped",
                              "compact.done"})
        QTest::newRow(point) << QString::fromLatin1(point);
}

void TestDatabase::compactionSurvivesAKill()
{
    QFETCH(QString, point);
    TestHome home;
    fill(home);
    home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen LIKE 'A1%'"));
    const int before = rows();
    Database::closeMain();

    // The program killed at this step of the compaction.
    const Run r = run(QStringLiteral(CRASH_HELPER), {home.path(), point, QStringLiteral("1"), QStringLiteral("compact")});
    QVERIFY2(r.crashed, qPrintable(r.out));
    // A zov.mdb at every instant: the next start needs no recovery and
    // finds every document.
    QVERIFY(QFileInfo::exists(home.file(QStringLiteral("zov.mdb"))));
    QCOMPARE(Database::recoverWorkingFile(), QString());
    Database::openMain();
    QCOMPARE(rows(), before);

    // The next compaction clears what the killed one left and keeps everything.
    Database::compactMain();
    QCOMPARE(rows(), before);
    QVERIFY(Database::compactionLeftovers(home.path()).isEmpty());
}

void TestDatabase::startUpRecoversFromLeftover()
{
    TestHome home;
    fill(home);
    Database::closeMain();
    // What an older compaction left when it was killed between its two
    // renames: the old file under its other name, the compacted copy, no zov.mdb.
    QVERIFY(QFile::rename(home.file(QStringLiteral("zov.mdb")), home.file(QStringLiteral("zov.mdb.compact-old"))));
    writeBytes(home.file(QStringLiteral("Vuzu.mdb")), QByteArray(4096, 'x'));
    QCOMPARE(Database::recoverWorkingFile(), QStringLiteral("zov.mdb.compact-old"));
    Database::openMain();
    QCOMPARE(rows(), kRows);

    // Only a compacted copy left: it stands in when it is whole.
    Database::compactMain();
    Database::closeMain();
    QVERIFY(QFile::copy(home.file(QStringLiteral("zov.mdb")), home.file(QStringLiteral("Vuzu.mdb"))));
    QVERIFY(QFile::remove(home.file(QStringLiteral("zov.mdb"))));
    QCOMPARE(Database::recoverWorkingFile(), QStringLiteral("Vuzu.mdb"));
    Database::openMain();
    QCOMPARE(rows(), kRows);
}

void TestDatabase::missingDatabaseIsNeverReplacedByAnEmptyOne()
{
    TestHome home(false);
    QVERIFY(QFile::remove(home.file(QStringLiteral("zov.mdb"))));
    // Nothing left at all: the missing-file error of the open, as before.
    QCOMPARE(Database::recoverWorkingFile(), QString());
    QVERIFY_THROWS_EXCEPTION(KavError, Database::openMain());

    // A leftover that is no database: the program stops with the missing-file
    // error naming it, and no zov.mdb is made.
    writeBytes(home.file(QStringLiteral("zov.mdb.compact-old")), QByteArray("not a database"));
    try {
        Database::recoverWorkingFile();
        QFAIL("recovered from a file that is no database");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), -2147467259);
        QVERIFY2(e.description().contains(QStringLiteral("zov.mdb.compact-old")), qPrintable(e.description()));
    }
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("zov.mdb"))));
}

void TestDatabase::setupCreatesOnlyInANewFolder()
{
    QTemporaryDir dir;
    const QString setup = QStringLiteral(KAV_SETUP_EXE);

    // A new folder: the database and zov.ini, readable by its owner only.
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    Run r = run(setup, {fresh});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith(QStringLiteral("created ")));
    QVERIFY(QFileInfo::exists(fresh + QStringLiteral("/zov.mdb")));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(fresh + QStringLiteral("/zov.ini")).permissions() & others, QFile::Permissions());
    QVERIFY(QFileInfo(fresh + QStringLiteral("/zov.ini")).permissions() & QFile::ReadOwner);
    // The working folders the program names: the error logs, the gateway's
    // outbox, the responses and the diskette folder the windows propose.
    const QStringList folders = {"errlog", "outbox", "respon", "diskette"};
    for (const QString& f : folders)
        QVERIFY2(QFileInfo(fresh + u'/' + f).isDir(), qPrintable(f));
    for (const QString& f : folders)
        QVERIFY(QDir(fresh).rmdir(f));
    r = run(setup, {fresh});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith(QStringLiteral("kept existing ")));
    // An installation laid out before keeps its database and gets the folders.
    for (const QString& f : folders)
        QVERIFY2(QFileInfo(fresh + u'/' + f).isDir(), qPrintable(f));

    // zov.mdb missing beside a leftover that cannot stand in: refused, and why.
    const QString leftover = dir.filePath(QStringLiteral("leftover"));
    QVERIFY(QDir().mkpath(leftover));
    writeBytes(leftover + QStringLiteral("/Vuzu.mdb"), QByteArray(100, 'x'));
    r = run(setup, {leftover});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(QStringLiteral("compaction")) && r.out.contains(QStringLiteral("Vuzu.mdb")),
             qPrintable(r.out));
    QVERIFY(!QFileInfo::exists(leftover + QStringLiteral("/zov.mdb")));

    // A whole leftover: put back, not replaced.
    QVERIFY(QFile::rename(fresh + QStringLiteral("/zov.mdb"), fresh + QStringLiteral("/zov.mdb.compact-old")));
    r = run(setup, {fresh});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("recovered ")), qPrintable(r.out));
    QVERIFY(QFileInfo::exists(fresh + QStringLiteral("/zov.mdb")));

    // zov.ini without zov.mdb: the folder held a database; refused.
    QVERIFY(QFile::remove(fresh + QStringLiteral("/zov.mdb")));
    r = run(setup, {fresh});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(QStringLiteral("zov.ini")), qPrintable(r.out));
    QVERIFY(!QFileInfo::exists(fresh + QStringLiteral("/zov.mdb")));

    // An empty first password is refused.
    const QString blank = dir.filePath(QStringLiteral("blank"));
    QVERIFY(run(setup, {blank}).exitCode == 0);
    writeBytes(blank + QStringLiteral("/zov.ini"), "[database]\npassword=kte4816r7p1\n[firstuser]\npassword=\n");
    r = run(setup, {blank});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(QStringLiteral("first user")), qPrintable(r.out));
}

void TestDatabase::configValuesAsWritten()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("zov.mdb"));
    writeBytes(dir.filePath(QStringLiteral("zov.ini")),
               "; the program's settings\n[database]\npassword = a,b;c#d \n\n[firstuser]\n# none\npassword=RAHASIA,123\n");
    QCOMPARE(Database::configValue(db, QStringLiteral("database/password"), QString()), QStringLiteral("a,b;c#d"));
    QCOMPARE(Database::configValue(db, QStringLiteral("firstuser/password"), QString()), QStringLiteral("RAHASIA,123"));
    QCOMPARE(Database::configValue(db, QStringLiteral("firstuser/other"), QStringLiteral("X")), QStringLiteral("X"));
    // The database opens with exactly that password, and with no other.
    Database::createFromSchema(db, Database::passwordFor(db));
    Database::openFile(db, QStringLiteral("cfg")).close();
    QVERIFY_THROWS_EXCEPTION(KavError, Database::openFile(db, QStringLiteral("cfg"), QStringLiteral("a")));
    QSqlDatabase::removeDatabase(QStringLiteral("cfg"));
}

void TestDatabase::foreignIterationCountIsAWrongPassword()
{
    const QString good = PasswordHash::make(QStringLiteral("pw"));
    QVERIFY(PasswordHash::verify(QStringLiteral("pw"), good));
    QStringList parts = good.split(u'$');
    // The same salt and key with a count outside the program's range: refused
    // at once, without deriving a key (2^31-1 rounds would take an hour).
    for (const char* count : {"2147483647", "200001", "999", "0", "-5"}) {
        parts[1] = QString::fromLatin1(count);
        QVERIFY2(!PasswordHash::verify(QStringLiteral("pw"), parts.join(u'$')), count);
    }

    TestHome home(false);
    Database::openMain();
    parts[1] = QStringLiteral("2147483647");
    home.exec(QStringLiteral("UPDATE kav_meta SET value = ? WHERE key = 'dbpassword'"), {parts.join(u'$')});
    Database::closeMain();
    try {
        Database::openMain();
        QFAIL("opened");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), -2147217843);
    }
}

// The key is PBKDF2-HMAC-SHA256: published vectors, Qt's own PBKDF2 on
// passwords and salts around the block sizes where the padding changes, and
// hashes an earlier build stored still verify.
void TestDatabase::keyDerivationIsPbkdf2Sha256()
{
    struct Vector
    {
        QByteArray password, salt;
        int iterations;
        QByteArray key;
    };
    const Vector published[] = {
        {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
    };
    for (const Vector& v : published)
        QCOMPARE(PasswordHash::deriveKey(v.password, v.salt, v.iterations).toHex(), v.key);

    for (int passwordSize : {0, 1, 11, 55, 56, 63, 64, 65, 120, 200})
        for (int saltSize : {0, 16, 51, 52, 55, 60, 64, 100}) {
            QByteArray password, salt;
            for (int i = 0; i < passwordSize; ++i)
                password += char(0x20 + (i * 7 + passwordSize) % 200);
            for (int i = 0; i < saltSize; ++i)
                salt += char((i * 13 + saltSize) % 256);
            QCOMPARE(PasswordHash::deriveKey(password, salt, 1000),
                     QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, 1000, 32));
        }

    // Written by the earlier build's own SHA-256 (the database password's
    // count, and a login's of the fewest iterations with text beyond ASCII).
    const QString stored = QStringLiteral(
        "pbkdf2-sha256$20000$lP/83oNkiumsD33Ck6F6nQ==$9wrDMyDJyAsO/Kek7W+RjKhe64U3V5qrhChN7N3WPrQ=");
    QVERIFY(PasswordHash::verify(QStringLiteral("Pelabuhan#2024 Tanjung Priok"), stored));
    QVERIFY(!PasswordHash::verify(QStringLiteral("pelabuhan#2024 Tanjung Priok"), stored));
    const QString login = QStringLiteral(
        "pbkdf2-sha256$1000$1iQTz4z+Kzm/StsG6ZVBhw==$GOiBl5LA2XHHBaOiTQQS31OM1QUh8Px844maqwCBrzs=");
    QVERIFY(PasswordHash::verify(QStringLiteral("kata sandi \u00E9\u20AC"), login));
    QVERIFY(!PasswordHash::verify(QStringLiteral("kata sandi e\u20AC"), login));
}

void TestDatabase::olderDatabaseGetsTheLaterScripts()
{
    TestHome home;
    const QStringList scripts = Database::schemaScripts();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM kav_meta WHERE key LIKE 'script:%'")).toInt(),
             int(scripts.size()));
    // A database of the first build: its scripts unrecorded, a later table
    // and a later index missing, one document stored.
    home.exec(QStringLiteral("DELETE FROM kav_meta WHERE key LIKE 'script:%'"));
    const QRegularExpression created(
        QStringLiteral(R"(CREATE\s+(TABLE|INDEX|VIEW|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& n : scripts) {
        // The scripts of the first delivered database.
        static const QStringList first = {"000_meta.sql",        "001_common.sql",          "010_reference.sql",
                                          "020_arrival.sql",     "025_edi_log.sql",         "026_arrival_print.sql",
                                          "030_manifest_header.sql", "040_ppkb.sql",        "050_bayplan.sql",
                                          "060_invoices.sql"};
        if (first.contains(n))
            continue;
        QFile f(QStringLiteral(":/db/") + n);
        QVERIFY(f.open(QIODevice::ReadOnly));
        auto it = created.globalMatch(QString::fromUtf8(f.readAll()));
        while (it.hasNext()) {
            const auto m = it.next();
            home.exec(QStringLiteral("DROP %1 IF EXISTS %2").arg(m.captured(1), m.captured(2)));
        }
        // Columns a later script added to an earlier table.
        static const QRegularExpression added(QStringLiteral(R"(ALTER\s+TABLE\s+(\w+)\s+ADD\s+COLUMN\s+(\w+))"),
                                              QRegularExpression::CaseInsensitiveOption);
        f.seek(0);
        auto at = added.globalMatch(QString::fromUtf8(f.readAll()));
        while (at.hasNext()) {
            const auto m = at.next();
            // A table of a later script is gone already, with its columns.
            if (home.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                                .arg(m.captured(1)))
                    .toInt() == 1)
                home.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(m.captured(1), m.captured(2)));
        }
    }
    // Indexes a later build added to a first script's tables stay with their
    // own script; one of them is gone in the older database.
    home.exec(QStringLiteral("DROP INDEX IF EXISTS idxHeaderPKKKindDate"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('C1', '781')"));
    // Whoever shows that an upgrade runs is told once before the scripts
    // and once after them; an open with nothing to add tells nothing.
    QList<bool> told;
    Database::setUpgradeNotice([&told](bool running) { told << running; });
    Database::closeMain();
    Database::openMain();
    QCOMPARE(told, (QList<bool>{true, false}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idxHeaderPKKKindDate'")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = 'C1'")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM kav_meta WHERE key LIKE 'script:%'")).toInt(),
             int(scripts.size()));
    // Opened again: nothing left to add.
    QVERIFY(Database::upgradeSchema(Database::main()).isEmpty());
    QCOMPARE(told, (QList<bool>{true, false}));
    // A script that fails still ends what was shown.
    home.exec(QStringLiteral("DELETE FROM kav_meta WHERE key = 'script:098_manifest_print_keys.sql'"));
    home.exec(QStringLiteral("DROP TABLE tblOutManDetil"));
    QVERIFY_THROWS_EXCEPTION(KavError, Database::upgradeSchema(Database::main()));
    QCOMPARE(told, (QList<bool>{true, false, true, false}));
    Database::setUpgradeNotice({});
}

// A statement that meets a read-only, full or damaged file says so in the
// program's words, naming the file and what to do; never the statement and
// SQLite's English.
// A row the database refuses is told in the program's words with the table
// and column and what to do; the number stays SQLite's, and its own words go
// to the source.
void TestDatabase::refusedRowsAreToldInIndonesian_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("told");
    QTest::newRow("primary key") << "INSERT INTO tblShipping (kodeagen) VALUES ('AG1')" << 1555
                                 << "Data tidak disimpan: sudah ada data dengan kunci yang sama (tblShipping.kodeagen)."
                                    "\r\nGanti isian kuncinya (nomor atau kode), lalu simpan lagi.";
    QTest::newRow("unique") << "INSERT INTO refused (k, u, n, c) VALUES ('b', 'x', 'n', 1)" << 2067
                            << "Data tidak disimpan: sudah ada data dengan kunci yang sama (refused.u)."
                                    "\r\nGanti isian kuncinya (nomor atau kode), lalu simpan lagi.";
    QTest::newRow("unique pair") << "INSERT INTO refused (k, u, n, c, v, w) VALUES ('b', 'y', 'n', 1, '1', '2')" << 2067
                                 << "Data tidak disimpan: sudah ada data dengan kunci yang sama (refused.v, refused.w)."
                                    "\r\nGanti isian kuncinya (nomor atau kode), lalu simpan lagi.";
    QTest::newRow("not null") << "UPDATE refused SET n = NULL" << 1299
                              << "Data tidak disimpan: kolom (refused.n) tidak boleh kosong.\r\nIsi kolom itu, lalu simpan lagi.";
    QTest::newRow("check") << "UPDATE refused SET c = 0" << 275
                           << "Data tidak disimpan: isinya ditolak oleh aturan tabel (positive).\r\nPerbaiki isiannya, lalu simpan lagi.";
}

void TestDatabase::refusedRowsAreToldInIndonesian()
{
    QFETCH(QString, statement);
    QFETCH(int, number);
    QFETCH(QString, told);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen) VALUES ('AG1')"));
    home.exec(QStringLiteral("CREATE TABLE refused (k TEXT PRIMARY KEY, u TEXT UNIQUE, n TEXT NOT NULL, "
                             "c INTEGER CONSTRAINT positive CHECK (c > 0), v TEXT, w TEXT, UNIQUE (v, w))"));
    home.exec(QStringLiteral("INSERT INTO refused (k, u, n, c, v, w) VALUES ('a', 'x', 'n', 1, '1', '2')"));
    try {
        Database::exec(statement);
        QFAIL("the statement was not refused");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), number);
        QCOMPARE(e.description(), told);
        QVERIFY2(e.source().contains(QStringLiteral("constraint failed")) && e.source().contains(statement.left(20)),
                 qPrintable(e.source()));
        QVERIFY(Database::isRefusal(e.number(), e.source()));
    }
}

void TestDatabase::fileTroublesOfAStatementAreTold()
{
    TestHome home;
    fill(home);
    const QString file = QDir::toNativeSeparators(home.file(QStringLiteral("zov.mdb")));
    auto errorOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const KavError& e) {
            return e;
        }
        return KavError(0, QString(), QString());
    };
    Database::exec(QStringLiteral("PRAGMA query_only = ON"));
    KavError e = errorOf([] { Database::exec(QStringLiteral("UPDATE tblShipping SET namaagen = 'y'")); });
    QCOMPARE(e.number(), Database::kErrReadOnly);
    QVERIFY2(e.description().startsWith(QStringLiteral("File database hanya dapat dibaca: ") + file + u'.')
                 && e.description().contains(QStringLiteral("hak tulis")) && !e.description().contains(QStringLiteral("UPDATE")),
             qPrintable(e.description()));
    // The same through a kept statement and a transaction's commit.
    e = errorOf([] { KeptStatement(QStringLiteral("DELETE FROM tblShipping")).run({}); });
    QCOMPARE(e.number(), Database::kErrReadOnly);
    Database::exec(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(rows(), kRows);
    QVERIFY(Database::isFileTrouble(Database::kErrDiskFull) && Database::isFileTrouble(Database::kErrDamagedFile));
    QVERIFY(!Database::isFileTrouble(19));

    // A damaged page met by a query after the start.
    const int root = home.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tblShipping'")).toInt();
    const int page = home.scalar(QStringLiteral("PRAGMA page_size")).toInt();
    home.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    Database::closeMain();
    QByteArray bytes = readBytes(home.file(QStringLiteral("zov.mdb")));
    bytes.replace((root - 1) * page, page, QByteArray(page, '\xA5'));
    writeBytes(home.file(QStringLiteral("zov.mdb")), bytes);
    Database::openMain();
    e = errorOf([] { Database::exec(QStringLiteral("SELECT max(namaagen) FROM tblShipping")).next(); });
    QCOMPARE(e.number(), Database::kErrDamagedFile);
    QVERIFY2(e.description().startsWith(QStringLiteral("File database rusak: ") + file + QStringLiteral(" ("))
                 && e.description().contains(QStringLiteral("cadangan")),
             qPrintable(e.description()));
}

// A zov.mdb the user may not write is refused at the start, before the
// login writes, in the program's words; the file is left as it is.
void TestDatabase::readOnlyDatabaseIsFoundAtStart()
{
    TestHome home;
    fill(home);
    Database::closeMain();
    const QByteArray before = readBytes(home.file(QStringLiteral("zov.mdb")));
    FaultPoint::installFailure(readOnlyFile);
    try {
        Database::openMain();
        FaultPoint::installFailure(nullptr);
        QFAIL("opened");
    } catch (const KavError& e) {
        FaultPoint::installFailure(nullptr);
        QCOMPARE(e.number(), Database::kErrReadOnly);
        QVERIFY2(e.description().startsWith(QStringLiteral("File database hanya dapat dibaca: ")
                                            + QDir::toNativeSeparators(home.file(QStringLiteral("zov.mdb")))),
                 qPrintable(e.description()));
    }
    QVERIFY(!Database::main().isOpen());
    QCOMPARE(readBytes(home.file(QStringLiteral("zov.mdb"))), before);
    Database::openMain();
    QCOMPARE(rows(), kRows);
}

QTEST_GUILESS_MAIN(TestDatabase)
// A zov.mdb that cannot be read is told as a damaged file, named, at the
// start and by the compaction alike; never as a wrong password. The file
// stays as it was.
void TestDatabase::damagedDatabaseIsNamed_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << "empty" << "file kosong";
    QTest::newRow("cut inside a page") << "cut-inside" << "file terpotong";
    QTest::newRow("cut at a page") << "cut-page" << "file terpotong";
    QTest::newRow("not a database") << "text" << "bukan file database";
    QTest::newRow("damaged page") << "page" << "isi file rusak";
}

void TestDatabase::damagedDatabaseIsNamed()
{
    QFETCH(QString, damage);
    QFETCH(QString, said);
    TestHome home;
    fill(home);
    const int kavMeta = home.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'kav_meta'")).toInt();
    const int page = home.scalar(QStringLiteral("PRAGMA page_size")).toInt();
    Database::closeMain();
    const QString file = home.file(QStringLiteral("zov.mdb"));
    QByteArray bytes = readBytes(file);
    QVERIFY(bytes.size() > 4 * page);
    if (damage == QLatin1String("empty"))
        bytes.clear();
    else if (damage == QLatin1String("cut-inside"))
        bytes.truncate(bytes.size() - page / 2);
    else if (damage == QLatin1String("cut-page"))
        bytes.truncate(bytes.size() / page / 2 * page);
    else if (damage == QLatin1String("text"))
        bytes = QByteArray("zov.mdb\r\n").repeated(200);
    else
        bytes.replace((kavMeta - 1) * page, page, QByteArray(page, '\xA5'));
    writeBytes(file, bytes);
    const QString named = QStringLiteral("File database rusak: ") + QDir::toNativeSeparators(file) + QStringLiteral(" (");
    try {
        Database::openMain();
        QFAIL("opened");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), Database::kErrDamagedFile);
        QVERIFY2(e.description().startsWith(named) && e.description().contains(said), qPrintable(e.description()));
        // What to do, in the program's words; SQLite's own stay in the source.
        QVERIFY2(e.description().contains(QStringLiteral("Pulihkan file tersebut dari cadangan (backup) terakhir")),
                 qPrintable(e.description()));
        QVERIFY2(toldInIndonesian(e), qPrintable(e.description()));
        if (damage == QLatin1String("page"))
            QVERIFY2(e.source().contains(QStringLiteral("malformed")), qPrintable(e.source()));
    }
    QCOMPARE(readBytes(file), bytes);
    try {
        Database::compactMain();
        QFAIL("compacted");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), Database::kErrDamagedFile);
        QVERIFY2(e.description().startsWith(named), qPrintable(e.description()));
        QVERIFY2(e.description().contains(QStringLiteral("cadangan (backup)")) && toldInIndonesian(e),
                 qPrintable(e.description()));
    }
    QCOMPARE(readBytes(file), bytes);
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("Vuzu.mdb"))));
}

// Every write from the n-th on fails with ENOSPC or EIO, while the open at
// the start (the log's index grows) and while the compaction runs: each
// failure says "Disk penuh", never a wrong password; zov.mdb keeps every
// row, and a failed compaction leaves it untouched.
void TestDatabase::fullDiskIsNamed_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("ENOSPC") << ENOSPC;
    QTest::newRow("EIO") << EIO;
}

void TestDatabase::fullDiskIsNamed()
{
    QFETCH(int, error);
    TestHome home;
    fill(home);
    Database::closeMain();
    const QString file = home.file(QStringLiteral("zov.mdb"));
    QByteArray before = readBytes(file);

    int failed = 0;
    for (int n = 1;; ++n) {
        QVERIFY(n < 500);
        failDiskFrom(n, error);
        try {
            Database::openMain();
        } catch (const KavError& e) {
            QVERIFY2(isDiskFull(e), qPrintable(QStringLiteral("open, call %1: %2").arg(n).arg(e.description())));
            ++failed;
        }
        Database::closeMain();
        FaultPoint::installFailure(nullptr);
        QCOMPARE(readBytes(file), before);
        if (g_diskCalls < n)
            break;
    }
    QVERIFY(failed > 0);

    // The disk's calls of one compaction, counted on a disk that never
    // fails; then the failure from each of them on.
    Database::openMain();
    failDiskFrom(std::numeric_limits<int>::max(), error);
    Database::compactMain();
    FaultPoint::installFailure(nullptr);
    const int calls = g_diskCalls;
    Database::closeMain();
    before = readBytes(file);
    QVERIFY(calls > 20);
    failed = 0;
    for (int n = 1; n <= calls; ++n) {
        Database::openMain();
        failDiskFrom(n, error);
        bool compacted = false;
        try {
            Database::compactMain();
            compacted = true;
        } catch (const KavError& e) {
            QVERIFY2(isDiskFull(e), qPrintable(QStringLiteral("compaction, call %1: %2").arg(n).arg(e.description())));
            ++failed;
        }
        FaultPoint::installFailure(nullptr);
        Database::closeMain();
        if (!compacted)
            QCOMPARE(readBytes(file), before);
        QVERIFY(Database::compactionLeftovers(home.path()).isEmpty());
        Database::openMain();
        QCOMPARE(rows(), kRows);
        Database::closeMain();
        before = readBytes(file);
    }
    QVERIFY(failed > 20);
}

// A compaction that fails leaves cnMain open on the file in place; when
// that open fails too, the error says so and cnMain is closed, never left
// looking open on nothing. The next open, on a sound disk, finds every row.
void TestDatabase::compactionThatCannotReopenSaysSo()
{
    TestHome home;
    fill(home);
    failDiskFrom(1, ENOSPC);
    try {
        Database::compactMain();
        FaultPoint::installFailure(nullptr);
        QFAIL("compacted on a failing disk");
    } catch (const KavError& e) {
        FaultPoint::installFailure(nullptr);
        QVERIFY2(isDiskFull(e), qPrintable(e.description()));
        QVERIFY2(e.description().contains(QStringLiteral("Koneksi ke zov.mdb tidak dapat dibuka kembali: Disk penuh")),
                 qPrintable(e.description()));
    }
    QVERIFY(!Database::main().isOpen());
    Database::openMain();
    QCOMPARE(rows(), kRows);
}

// A second copy of the program on the same zov.mdb keeps its own handle on
// the file; a compaction that swapped the file under it would leave it
// writing into the old one, its work lost. The compaction is refused while
// another connection holds the file, and nothing is changed; once it is
// closed, the compaction runs and the other program's rows are all there.
void TestDatabase::compactionRefusedWhileAnotherProgramHoldsTheFile()
{
    TestHome home;
    fill(home);
    const QString file = home.file(QStringLiteral("zov.mdb"));
    const QString other = QStringLiteral("other_program");
    {
        QSqlDatabase db = Database::openFile(file, other);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('ZZ1', 'PT LAIN')")));
    }
    // That program's own compaction going on: its copy stays.
    const QString copy = home.file(QStringLiteral("Vuzu.mdb"));
    writeBytes(copy, QByteArray(4096, 'x'));
    try {
        Database::compactMain();
        QFAIL("compacted while another program held the file");
    } catch (const KavError& e) {
        QVERIFY2(e.description().contains(QStringLiteral("Database sedang dipakai program lain.")),
                 qPrintable(e.description()));
        QVERIFY2(e.description().contains(QStringLiteral("zov.mdb tidak diubah.")), qPrintable(e.description()));
    }
    QVERIFY(Database::main().isOpen());
    QCOMPARE(readBytes(copy), QByteArray(4096, 'x'));
    QCOMPARE(rows(), kRows + 1);
    // The other program still writes into the working file.
    {
        QSqlQuery q(QSqlDatabase::database(other, false));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('ZZ2', 'PT LAIN')")));
    }
    QCOMPARE(rows(), kRows + 2);
    QSqlDatabase::database(other, false).close();
    QSqlDatabase::removeDatabase(other);

    Database::compactMain();
    QCOMPARE(rows(), kRows + 2);
    QVERIFY(Database::compactionLeftovers(home.path()).isEmpty());
}

// The working database runs with its write-ahead log. A file that cannot
// be switched to it (here: the disk refuses the header's write) is not
// opened as if it had been: the open fails, naming the disk.
void TestDatabase::walModeRefusedIsReported()
{
    TestHome home;
    fill(home);
    Database::closeMain();
    const QString file = home.file(QStringLiteral("zov.mdb"));
    {
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        plain.setDatabaseName(file);
        QVERIFY(plain.open());
        QSqlQuery q(plain);
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("delete"));
        q.finish();
        plain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));

    failDiskFrom(1, ENOSPC);
    try {
        Database::openMain();
        FaultPoint::installFailure(nullptr);
        QFAIL("opened without its write-ahead log");
    } catch (const KavError& e) {
        FaultPoint::installFailure(nullptr);
        QVERIFY2(isDiskFull(e), qPrintable(e.description()));
    } catch (const std::exception& e) {
        FaultPoint::installFailure(nullptr);
        QFAIL(e.what());
    }
    QVERIFY(!Database::main().isOpen());

    try {
        Database::openMain();
    } catch (const KavError& e) {
        QFAIL(qPrintable(e.description()));
    }
    QSqlQuery mode(Database::main());
    QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")));
    QVERIFY(mode.next());
    QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
    QCOMPARE(rows(), kRows);
}

// KAVRINDOLO_HOME named relative to the working folder of the start
// ("t10m") stays that folder when the working folder changes later (the
// login moves into the program folder): never t10m/t10m. The start puts the
// absolute path into the environment for the programs it starts.
void TestDatabase::relativeProgramFolderStaysPut()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("t10m")));
    const QString wasCurrent = QDir::currentPath();
    const QByteArray wasHome = qgetenv("KAVRINDOLO_HOME");
    ProgramFolder::setOverride(QString());
    QVERIFY(QDir::setCurrent(dir.path()));
    qputenv("KAVRINDOLO_HOME", "t10m");
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("t10m"));
    ProgramFolder::fixAtStart();
    QCOMPARE(qEnvironmentVariable("KAVRINDOLO_HOME"), folder);
    QVERIFY(QDir::setCurrent(folder));
    QCOMPARE(ProgramFolder::path(), folder);
    QCOMPARE(Database::workingFile(), folder + QStringLiteral("/zov.mdb"));
    // Asked before the start fixes it, the folder is the same.
    QVERIFY(QDir::setCurrent(dir.path()));
    qputenv("KAVRINDOLO_HOME", "t10m/");
    QCOMPARE(ProgramFolder::path(), folder);
    QVERIFY(QDir::setCurrent(folder));
    QCOMPARE(ProgramFolder::path(), folder);
    QVERIFY(QDir::setCurrent(wasCurrent));
    if (wasHome.isEmpty())
        qunsetenv("KAVRINDOLO_HOME");
    else
        qputenv("KAVRINDOLO_HOME", wasHome);
}

#include "test_database.moc"
