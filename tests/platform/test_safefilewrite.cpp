/*
 * Drives SafeFileWrite through success and through failures brought about in three ways: a failure
 * injected at each point in turn, a hook that truncates the temporary file during commit, and a
 * real file size limit. The failure tests first store known bytes, run the write or append, then
 * check that those bytes are intact, that the folder holds no stray file and that the text reads
 * as a full disk. A missing folder is the contrast: it must be reported as a failed open. Each
 * test works in its own temporary folder, and only the truncating hook needs global state.
 */
#include "failingfiles.h"
#include "platform/failuretext.h"
#include "platform/faultpoint.h"
#include "platform/safefilewrite.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
// A failed check in here ends only this helper: the test is marked failed but its remaining lines
// still run. Closing the file on return flushes the bytes before the code under test reads them.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The folder's names but `except`: no temporary file stays behind.
QStringList othersIn(const QString& folder, const QString& except)
{
    // Hidden files are listed too, so a leftover with a leading dot is also caught.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(except);
    return names;
}

// The hook receives nothing but the name of the fault point, so the folder reaches it through this
// global, which must be set before the hook is installed.
QString g_folder;
// Cuts the file being written short just before it takes its name, as the
// buffered flush of a save file did on a full disk. The file may have no
// name yet: it is found among the open files of the process.
void cutTheTemporaryFile(const char* name)
{
    if (std::strcmp(name, "file.commit") != 0)
        return;
    // The entries are links named by descriptor number. A file without a name has a link that
    // leads nowhere, and QDir leaves such links out unless System is asked for.
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        const QString target = fd.symLinkTarget();
        // The slash keeps out a folder whose name merely begins the same way; the target itself is
        // spared, so only the new file is cut.
        if (target.startsWith(g_folder + u'/') && !target.endsWith(QStringLiteral("/target.txt")))
            ::ftruncate(fd.fileName().toInt(), 3);
    }
}
}

class TestSafeFileWrite : public QObject
{
    Q_OBJECT
private slots:
    void writesTheFileWhole();
    void failedWriteLeavesTheTarget_data();
    void failedWriteLeavesTheTarget();
    void shortFileIsNeverPutInPlace();
    void fileTheSystemRefusesIsNotWritten();
    void appendIsWholeOrNothing();
    void missingFolderIsNotAFullDisk();
};

void TestSafeFileWrite::writesTheFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.txt"));
    put(path, "old");
    SafeFileWrite f(path);
    QVERIFY(f.open());
    QVERIFY(f.write("one "));
    QVERIFY(f.write(QByteArray(100000, 'x')));
    // An empty write must count as a success, not as zero bytes written by a failing disk.
    QVERIFY(f.write(""));
    QVERIFY(f.commit());
    // 4 bytes of "one ", 100000 of x and none from the empty write.
    QCOMPARE(FailingFiles::contentOf(path)->size(), 100004);
    QVERIFY(FailingFiles::contentOf(path)->startsWith("one x"));
    QCOMPARE(othersIn(dir.path(), QStringLiteral("target.txt")), QStringList());
    QCOMPARE(SafeFileWrite::append(path, "\r\nend"), QString());
    QVERIFY(FailingFiles::contentOf(path)->endsWith("xxx\r\nend"));
}

void TestSafeFileWrite::failedWriteLeavesTheTarget_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("a file written before") << true;
    QTest::newRow("a new file") << false;
}

// Every write and the sync, failing in turn: the old file is kept whole (a
// new one stays absent), nothing is left beside it, and the failure is told
// as a full disk with what to do.
void TestSafeFileWrite::failedWriteLeavesTheTarget()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.txt"));
    bool written = false;
    QString told;
    // The first lambda restores the starting state before a run, the second does the write and the
    // third judges a run that failed. The last run meets no failure, so the checks below the call
    // see a completed write.
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            QFile::remove(path);
            if (existing)
                put(path, "the good old file");
            // Set to the wrong answer for a failing run, so the check fails if the write never
            // assigns it.
            written = true;
            told.clear();
        },
        [&] {
            SafeFileWrite f(path);
            // The chain stops at the first failure, so commit is not reached after a failed write.
            written = f.open() && f.write("first ") && f.write(QByteArray(5000, 'y')) && f.write(" last") && f.commit();
            if (!written) {
                // The failure came after a successful open, which is what separates a full disk
                // from an unreachable path.
                QVERIFY(!f.openFailed());
                told = f.diskFullText();
            }
        },
        [&](int n) {
            QVERIFY2(!written, qPrintable(QString::number(n)));
            QCOMPARE(FailingFiles::contentOf(path), existing ? std::optional<QByteArray>("the good old file") : std::nullopt);
            QCOMPARE(othersIn(dir.path(), QStringLiteral("target.txt")), QStringList());
            QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
            QVERIFY(told.contains(QDir::toNativeSeparators(path)));
            // The injected error alternates: odd points expect the system's text for ENOSPC, even
            // ones that for EIO.
            QVERIFY(told.contains(FailureText::ofSystemError(n % 2 ? ENOSPC : EIO)));
        });
    QCOMPARE(points, 4);  // three writes and the sync
    QVERIFY(written);
    // 6 + 5000 + 5 bytes.
    QCOMPARE(FailingFiles::contentOf(path)->size(), 5011);
}

void TestSafeFileWrite::shortFileIsNeverPutInPlace()
{
    QTemporaryDir dir;
    g_folder = dir.path();
    const QString path = dir.filePath(QStringLiteral("target.txt"));
    put(path, "the good old file");
    SafeFileWrite f(path);
    QVERIFY(f.open());
    QVERIFY(f.write("a new file, longer than three bytes"));
    FaultPoint::install(cutTheTemporaryFile);
    const bool committed = f.commit();
    // Removed before any check, because a failing check returns at once and would leave the hook
    // active for later tests.
    FaultPoint::install(nullptr);
    QVERIFY(!committed);
    QCOMPARE(*FailingFiles::contentOf(path), QByteArray("the good old file"));
    QVERIFY2(FailingFiles::tellsDiskFull(f.diskFullText()), qPrintable(f.diskFullText()));
    QCOMPARE(othersIn(dir.path(), QStringLiteral("target.txt")), QStringList());
}

// A real refusal of the system, without the failing-disk layer: a file that
// may not grow beyond 4 KB. (A save file alone takes these 10,000 bytes into
// its buffer, commits "successfully" and leaves the target cut at 4 KB.)
void TestSafeFileWrite::fileTheSystemRefusesIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.txt"));
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    put(path, "the good old file");
    // With 200 more bytes the log would reach 4200: 96 fit below the limit of 4096, so the append
    // has to take back what it could partly write.
    put(log, QByteArray(4000, 'l'));
    const QByteArray big(10000, 'n');
    QString told;
    QString appendTold;
    bool written = true;
    {
        // Both files are prepared before the limit starts, and the results are kept in variables
        // to be judged after this block ends.
        const FailingFiles::FileSizeLimit limit(4096);
        SafeFileWrite f(path);
        written = f.writeWhole(big);
        told = f.diskFullText();
        appendTold = SafeFileWrite::append(log, QByteArray(200, 'a'));
    }
    QVERIFY(!written);
    QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
    QCOMPARE(*FailingFiles::contentOf(path), QByteArray("the good old file"));
    // The log is this test's own second file; nothing else may remain.
    QCOMPARE(othersIn(dir.path(), QStringLiteral("target.txt")), QStringList{QStringLiteral("log.txt")});
    QVERIFY2(FailingFiles::tellsDiskFull(appendTold), qPrintable(appendTold));
    QCOMPARE(*FailingFiles::contentOf(log), QByteArray(4000, 'l'));
}

void TestSafeFileWrite::appendIsWholeOrNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pecah.log"));
    QString told;
    const int points = FailingFiles::failAtEachPoint([&] { put(path, "first record\r\n"); },
                                                     [&] { told = SafeFileWrite::append(path, "second record\r\n"); },
                                                     [&](int) {
                                                         QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
                                                         QCOMPARE(*FailingFiles::contentOf(path), QByteArray("first record\r\n"));
                                                     });
    // Pins the number of places where an append can fail; a step added to it or removed from it
    // changes this count.
    QCOMPARE(points, 2);
    // Left by the final, undisturbed run: an empty text means the append succeeded.
    QCOMPARE(told, QString());
    QCOMPARE(*FailingFiles::contentOf(path), QByteArray("first record\r\nsecond record\r\n"));
}

void TestSafeFileWrite::missingFolderIsNotAFullDisk()
{
    QTemporaryDir dir;
    SafeFileWrite f(dir.filePath(QStringLiteral("no such folder/target.txt")));
    // writeWhole opens the file itself, so the failed open surfaces here without a call to open.
    QVERIFY(!f.writeWhole("x"));
    QVERIFY(f.openFailed());
    QCOMPARE(f.reason(), QStringLiteral("folder tidak ditemukan"));
}

QTEST_GUILESS_MAIN(TestSafeFileWrite)
#include "test_safefilewrite.moc"
