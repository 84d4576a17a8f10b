/*
 * Checks the Indonesian words FailureText gives for errors of the system, files, processes,
 * network and database. Two tests run from tables: one compares words for bare error codes, the
 * other makes opens fail and asks about the file object. The rest provoke real failures (a refused
 * right, a missing or crashing program, a closed port), and the last follows the words out through
 * RunAndWait and Database::createConfigFile. The tests share no state: what each needs on disk it
 * makes in a temporary folder of its own.
 */
#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"
#include "platform/runandwait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row that one adds. Renaming one of a pair without the other breaks the link.
class TestFailureText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void fileOpenToldByWhatIsThere_data();
    void fileOpenToldByWhatIsThere();
    void noRightToTheFile();
    void programThatFails();
    void downloadThatFails();
    void callersTellTheClerksWords();
};

// Each kind of error the clerk may meet, with the words shown for it.
void TestFailureText::kinds_data()
{
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("expected");
    // The words are worked out while the table is built, so one body can check functions that take
    // quite different argument types.
    const auto row = [](const char* name, const QString& told, const char* expected) {
        QTest::newRow(name) << told << QString::fromUtf8(expected);
    };
    row("ENOENT", FailureText::ofSystemError(ENOENT), "file atau folder tidak ditemukan");
    row("EACCES", FailureText::ofSystemError(EACCES), "akses ditolak");
    row("EPERM", FailureText::ofSystemError(EPERM), "akses ditolak");
    row("ENOSPC", FailureText::ofSystemError(ENOSPC), "disk penuh");
    row("EROFS", FailureText::ofSystemError(EROFS), "disk hanya dapat dibaca");
    row("EIO", FailureText::ofSystemError(EIO), "disk tidak dapat dibaca atau ditulis");
    // A number without words of its own must still appear in the text, so that it can be looked
    // up: 9999 gives "kesalahan sistem nomor 9999".
    row("unknown errno", FailureText::ofSystemError(9999), "kesalahan sistem nomor 9999");
    // Zero means no error and gives an empty text, not "nomor 0". The file NoError row below holds
    // to the same rule.
    row("no errno", FailureText::ofSystemError(0), "");
    row("ReadError", FailureText::ofFile(QFileDevice::ReadError), "file tidak dapat dibaca");
    row("WriteError", FailureText::ofFile(QFileDevice::WriteError), "file tidak dapat ditulis");
    row("ResourceError", FailureText::ofFile(QFileDevice::ResourceError), "disk penuh");
    row("PermissionsError", FailureText::ofFile(QFileDevice::PermissionsError), "akses ditolak");
    row("RenameError", FailureText::ofFile(QFileDevice::RenameError), "nama file tidak dapat diganti");
    row("FatalError", FailureText::ofFile(QFileDevice::FatalError), "kesalahan file yang tidak dikenal");
    row("file NoError", FailureText::ofFile(QFileDevice::NoError), "");
    row("FailedToStart", FailureText::ofProcess(QProcess::FailedToStart),
        "program tidak dapat dijalankan (tidak ditemukan atau tidak boleh dijalankan)");
    row("Crashed", FailureText::ofProcess(QProcess::Crashed), "program berhenti tiba-tiba");
    row("Timedout", FailureText::ofProcess(QProcess::Timedout), "program tidak selesai dalam waktu yang ditentukan");
    row("UnknownError", FailureText::ofProcess(QProcess::UnknownError), "kesalahan program yang tidak dikenal");
    row("ConnectionRefused", FailureText::ofNetwork(QNetworkReply::ConnectionRefusedError), "server menolak koneksi");
    row("HostNotFound", FailureText::ofNetwork(QNetworkReply::HostNotFoundError), "server tidak ditemukan");
    row("Timeout", FailureText::ofNetwork(QNetworkReply::TimeoutError), "waktu koneksi habis");
    row("ContentNotFound", FailureText::ofNetwork(QNetworkReply::ContentNotFoundError), "alamat tidak ditemukan di server");
    row("ProxyNotFound", FailureText::ofNetwork(QNetworkReply::ProxyNotFoundError), "proxy tidak dapat dipakai");
    // Both texts of the QSqlError are left empty, so the words can come only from the native code,
    // which QSqlError carries as a string.
    const auto sqlite = [](const char* number) {
        return FailureText::ofDatabase(QSqlError(QString(), QString(), QSqlError::ConnectionError, QString::fromLatin1(number)));
    };
    row("SQLITE_FULL", sqlite("13"), "disk penuh");
    row("SQLITE_CANTOPEN", sqlite("14"), "file database tidak dapat dibuka");
    // An extended SQLite code keeps its primary code in the low byte: 1034 is 4 * 256 + 10
    // (SQLITE_IOERR), and 1032 below is 4 * 256 + 8 (SQLITE_READONLY). Each must be told as its
    // primary kind, not as an unlisted number.
    row("SQLITE_IOERR_FSYNC", sqlite("1034"), "disk tidak dapat dibaca atau ditulis");
    row("SQLITE_READONLY_DBMOVED", sqlite("1032"), "file hanya dapat dibaca");
    row("unlisted sqlite", sqlite("1"), "kesalahan database nomor 1");
    row("unlisted network", FailureText::ofNetwork(QNetworkReply::ContentReSendError), "kesalahan jaringan nomor 205");
}

void TestFailureText::kinds()
{
    QFETCH(QString, told);
    QFETCH(QString, expected);
    QCOMPARE(told, expected);
}

// A failed open leaves only "OpenError": what is at the path tells which.
void TestFailureText::fileOpenToldByWhatIsThere_data()
{
    QTest::addColumn<QString>("name");
    // Chooses the class that opens the path: true for QSaveFile writing, false for QFile reading.
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing file read") << "absent.txt" << false << "file tidak ditemukan";
    QTest::newRow("missing folder read") << "absent/x.txt" << false << "folder tidak ditemukan";
    QTest::newRow("missing folder written") << "absent/x.txt" << true << "folder tidak ditemukan";
    // The test body makes "sub" before it opens anything, so here the path exists but is no file.
    QTest::newRow("folder in its place") << "sub" << false << "nama itu dipakai oleh sebuah folder";
}

void TestFailureText::fileOpenToldByWhatIsThere()
{
    QFETCH(QString, name);
    QFETCH(bool, save);
    QFETCH(QString, expected);
    // A fresh folder holding only "sub" makes sure that the absent names really are absent.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = dir.filePath(name);
    QString english;
    QString told;
    if (save) {
        QSaveFile f(path);
        QVERIFY(!f.open(QIODevice::WriteOnly));
        // Qt's own text is kept only to prove below that it does not slip into the clerk's words.
        english = f.errorString();
        told = FailureText::ofFile(f);
    } else {
        QFile f(path);
        QVERIFY(!f.open(QIODevice::ReadOnly));
        english = f.errorString();
        told = FailureText::ofFile(f);
    }
    QCOMPARE(told, expected);
    // The first half shows that there was a text to leak; the second, that it did not.
    QVERIFY(!english.isEmpty() && !told.contains(english));
}

void TestFailureText::noRightToTheFile()
{
    // Permission bits do not bind root: the opens below would succeed and the test would fail for
    // no fault of FailureText.
    if (::geteuid() == 0)
        QSKIP("the superuser is refused no file");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.txt"));
    {
        // The inner block creates the file and closes it before its rights are taken away.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // An empty set takes every right away, the owner's too.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile f(path);
    QVERIFY(!f.open(QIODevice::ReadOnly));
    QCOMPARE(FailureText::ofFile(f), QStringLiteral("akses ditolak"));
    // A new file in a folder that lets nothing in.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The folder can still be listed and entered but takes no new entry. It exists, so the answer
    // must be the refused right and not "folder tidak ditemukan".
    QSaveFile s(dir.filePath(QStringLiteral("new.txt")));
    QVERIFY(!s.open(QIODevice::WriteOnly));
    QCOMPARE(FailureText::ofFile(s), QStringLiteral("akses ditolak"));
    // Without the right to write, QTemporaryDir could not remove the folder's contents when it
    // goes out of scope.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestFailureText::programThatFails()
{
    QProcess missing;
    missing.start(QStringLiteral("/no/such/program"), {});
    // -1 waits without a time limit, so the failure seen is the failed start and never a timeout.
    QVERIFY(!missing.waitForStarted(-1));
    QCOMPARE(FailureText::ofProcess(missing),
             QStringLiteral("program tidak dapat dijalankan (tidak ditemukan atau tidak boleh dijalankan)"));

    QProcess crashing;
    // $$ is the shell's own process number: the shell kills itself with SIGSEGV, which Qt reports
    // as a crash.
    crashing.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")});
    // A crash counts as finished, so this wait returns true; the exit status tells the difference.
    QVERIFY(crashing.waitForFinished(-1));
    QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);
    QCOMPARE(FailureText::ofProcess(crashing), QStringLiteral("program berhenti tiba-tiba"));
}

void TestFailureText::downloadThatFails()
{
    // A port that was just free refuses the connection.
    quint16 port = 0;
    {
        // listen without a port lets the system pick a free one. It has to be read while the
        // server listens; the end of the block then closes it, and nobody answers there.
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost));
        port = s.serverPort();
    }
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
    // finished comes through the event loop, which first runs in wait(), so a spy attached after
    // get() still sees it.
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait(10000));
    QCOMPARE(FailureText::ofNetwork(*reply), QStringLiteral("server menolak koneksi"));
    delete reply;
}

// The places that hand a failure on give these words, not the system's.
void TestFailureText::callersTellTheClerksWords()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(!RunAndWait(dir.filePath(QStringLiteral("absent")), {}, dir.path(), &error));
    // Only the end is compared: what stands before the colon is left to RunAndWait.
    QVERIFY2(error.endsWith(QStringLiteral(": program tidak dapat dijalankan (tidak ditemukan atau tidak boleh dijalankan)")),
             qPrintable(error));

    try {
        Database::createConfigFile(dir.filePath(QStringLiteral("absent/zov.ini")), "[database]\r\n");
        // Reached only if nothing was thrown, which would mean the missing folder was accepted or
        // made.
        QFAIL("made in a missing folder");
    } catch (const KavError& e) {
        QVERIFY2(e.description().endsWith(QStringLiteral("(folder tidak ditemukan)")), qPrintable(e.description()));
    }
    // Neither call may create "absent" on its way to failing.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
}

QTEST_GUILESS_MAIN(TestFailureText)
#include "test_failuretext.moc"
