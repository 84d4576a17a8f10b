#include "testcases.h"
#include "testhome.h"

#include "common/data/errorlog.h"
#include "common/data/filewithrows.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "reports/reportdocument.h"
#include "platform/leftovertemporaries.h"
#include "platform/programfolder.h"
#include "reports/reporttextwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcTestLog, "kav.test.log")

// The other copy's file, finished right after this copy's rows commit.
QString g_otherCopysFile;
void finishOtherCopysFile(const char* name)
{
    if (g_otherCopysFile.isEmpty() || qstrcmp(name, "db.committed") != 0)
        return;
    const QString file = std::exchange(g_otherCopysFile, QString());
    FileWithRows::Finish(file);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void writeFile(const QString& path, const QByteArray& bytes, int ageSeconds)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}
}  // namespace

// The program's file services: the short path, the clearing of temporary
// files a killed write left, and Qt's warnings in the error log.
class TestPlatformFiles : public QObject
{
    Q_OBJECT
private slots:
    void shortPathIsForExistingFilesOnly();
    void killedWriteLeavesNoStrayFile();
    void qtWarningsReachTheErrorLog();
    void errorLogThatCannotBeWrittenSaysSo();
    void fileWithRowsOfTwoProgramFoldersAtOnce();
};

void TestPlatformFiles::shortPathIsForExistingFilesOnly()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("DOKRKSP.FLT"));
    writeFile(file, "x", 0);
    QCOMPARE(Paths::GetShortPath(file), file);
    QCOMPARE(Paths::GetShortPath(QDir::toNativeSeparators(file).replace(u'/', u'\\')), file);
    QCOMPARE(Paths::GetShortPath(dir.path()), QString());                           // a folder
    QCOMPARE(Paths::GetShortPath(dir.path() + u'/'), QString());                    // a folder, with separator
    QCOMPARE(Paths::GetShortPath(dir.filePath(QStringLiteral("NONE.FLT"))), QString());  // missing
    QCOMPARE(Paths::GetShortPath(QString()), QString());
}

void TestPlatformFiles::killedWriteLeavesNoStrayFile()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("DOKMANIF.FLT"));
    // What a run killed before its rename left, an hour ago.
    writeFile(dir.filePath(QStringLiteral("DOKMANIF.FLT.aBcDeF")), "half", 3600);
    writeFile(dir.filePath(QStringLiteral("DOKMANIF.FLT.Qx7Lm2")), "half", 3600);
    // Not leftovers of this file: another file's, another form, a fresh one
    // that a copy sharing the folder may be writing right now.
    writeFile(dir.filePath(QStringLiteral("DOKRKSP.FLT.aBcDeF")), "other", 3600);
    writeFile(dir.filePath(QStringLiteral("DOKMANIF.FLT.bak")), "keep", 3600);
    writeFile(dir.filePath(QStringLiteral("DOKMANIF.FLT.abc-ef")), "keep", 3600);
    writeFile(dir.filePath(QStringLiteral("DOKMANIF.FLT.zzzzzz")), "busy", 0);

    QVERIFY(LeftoverTemporaries::IsTemporaryOf(QStringLiteral("DOKMANIF.FLT.aBcDeF"), QStringLiteral("DOKMANIF.FLT")));
    QVERIFY(!LeftoverTemporaries::IsTemporaryOf(QStringLiteral("DOKMANIF.FLT.aBcDe"), QStringLiteral("DOKMANIF.FLT")));

    // A write of the file through the program's own writer clears them.
    ReportTextWriter::write(ReportDocument(), target);
    QVERIFY(QFile::exists(target));
    QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left, QStringList({QStringLiteral("DOKMANIF.FLT"), QStringLiteral("DOKMANIF.FLT.abc-ef"),
                                QStringLiteral("DOKMANIF.FLT.bak"), QStringLiteral("DOKMANIF.FLT.zzzzzz"),
                                QStringLiteral("DOKRKSP.FLT.aBcDeF")}));
    QCOMPARE(LeftoverTemporaries::Clear(target), 0);

    // QSaveFile's own temporary name is one that is cleared.
    QSaveFile probe(target);
    QVERIFY(probe.open(QIODevice::WriteOnly));
    const QStringList during = QDir(dir.path()).entryList({QStringLiteral("DOKMANIF.FLT.*")}, QDir::Files);
    bool seen = false;
    for (const QString& name : during)
        seen = seen || LeftoverTemporaries::IsTemporaryOf(name, QStringLiteral("DOKMANIF.FLT"));
    probe.cancelWriting();
    QVERIFY2(seen, qPrintable(during.join(u' ')));
}

void TestPlatformFiles::qtWarningsReachTheErrorLog()
{
    TestHome home(false);
    InstallQtMessageLog();
    qCWarning(lcTestLog) << "translator folder missing";
    qCDebug(lcTestLog) << "only a debug line";
    qWarning("plain warning");
    QFile log(ErrorLogFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QString stamp = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ");
    QVERIFY2(QRegularExpression(stamp + QStringLiteral("warning kav\\.test\\.log: translator folder missing$"))
                 .match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    QVERIFY2(QRegularExpression(stamp + QStringLiteral("warning default: plain warning$")).match(lines.at(1)).hasMatch(),
             qPrintable(lines.at(1)));
}

// A log that cannot be written (errlog/ a file, not a folder) is left
// unwritten, and LogError says so, so no message sends the user to it.
void TestPlatformFiles::errorLogThatCannotBeWrittenSaysSo()
{
    TestHome home(false);
    QFile blocker(home.file(QStringLiteral("errlog")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!LogError(QStringLiteral("Test"), KavError(1, QStringLiteral("tidak tercatat"))));
    QVERIFY(QFile::remove(home.file(QStringLiteral("errlog"))));
    QVERIFY(LogError(QStringLiteral("Test"), KavError(1, QStringLiteral("tercatat"))));
    QFile log(ErrorLogFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Test: 1 - tercatat"));
}

// Two copies of the program, each in its own program folder, write their
// own TEMP.FLT with rows in one database. The other copy finishes its file
// right after this copy's rows commit: this copy's new file still takes its
// place, and the other copy's half-written file (its rows never committed)
// does not.
void TestPlatformFiles::fileWithRowsOfTwoProgramFoldersAtOnce()
{
    TestHome home;
    QTemporaryDir mine, other;
    QVERIFY(mine.isValid() && other.isValid());
    const QString file = mine.filePath(QStringLiteral("TEMP.FLT"));
    const QString otherFile = other.filePath(QStringLiteral("TEMP.FLT"));
    writeFile(file, "old", 0);
    writeFile(otherFile, "other old", 0);
    writeFile(otherFile + QStringLiteral(".new"), "other, rows never stored", 0);
    g_otherCopysFile = otherFile;
    FaultPoint::install(&finishOtherCopysFile);
    FileWithRows::Replace(file, "new", [] {});
    FaultPoint::install(nullptr);
    QVERIFY(g_otherCopysFile.isEmpty());
    QCOMPARE(readAll(file), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".new")));
    QCOMPARE(readAll(otherFile), QByteArray("other old"));
    QVERIFY(!QFileInfo::exists(otherFile + QStringLiteral(".new")));
}

QObject* newPlatformFilesTest() { return new TestPlatformFiles; }

#include "test_platformfiles.moc"
