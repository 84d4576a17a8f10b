/*
 * Checks when DiskSpaceRefusal lets a file go to a folder: an empty optional means it may,
 * otherwise the optional holds the Notice to show. Most tests replace the look at the disk with a
 * probe that returns a made-up DiskState, so faults can be tried without a real drive;
 * realFolders() uses the file system instead. A 100-byte file is written before each test, and the
 * probe is reset after it.
 */
#include "testcases.h"
#include "testhome.h"

#include "common/data/diskservices.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDiskServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void freeSpaceMustExceedTheFile();
    void missingFileIsAnError();
    void realFolders();

private:
    QTemporaryDir m_dir;
    QString m_file;  // a transfer file of 100 bytes
    QString writeFile(qint64 size);
};

// Returns a null string if the file cannot be opened, which init() turns into a failure. The QFile
// closes when it goes out of scope, so the bytes are on disk before the size is asked for.
QString TestDiskServices::writeFile(qint64 size)
{
    const QString path = m_dir.filePath(QStringLiteral("EDIPPKB.FLT"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(QByteArray(size, 'x'));
    return path;
}

// Runs before each table row as well; opening for writing truncates the file, so it has 100 bytes
// again. If the check fails here, Qt Test skips the test function.
void TestDiskServices::init()
{
    m_file = writeFile(100);
    QVERIFY(!m_file.isEmpty());
}

// The probes capture local variables of their test by reference, so none may stay installed for a
// later test.
void TestDiskServices::cleanup() { DiskServices::resetProbe(); }

// An error number other than 0 decides the message before the other fields do: "no device" is not
// ready either, yet gives the text of error 68. The rows with errors 57, 75 and 61 have room and a
// ready disk, so only the number can cause the refusal.
void TestDiskServices::refusals_data()
{
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("not ready") << false << false << qint64(0) << 0 << "Disket belum siap!";
    QTest::newRow("write-protected") << true << true << qint64(1 << 20) << 0 << "Disket Write Protect!";
    QTest::newRow("full") << true << false << qint64(0) << 0 << "Space di disket tidak mencukupi!";
    QTest::newRow("I/O error") << true << false << qint64(1 << 20) << 57 << "Drive I/O Error!";
    QTest::newRow("no device") << false << false << qint64(0) << 68 << "Disket Drive Tidak Ditemukan!";
    QTest::newRow("damaged") << true << false << qint64(1 << 20) << 75 << "Disket Rusak!";
    QTest::newRow("disk full error") << true << false << qint64(1 << 20) << 61 << "Disket Penuh!";
}

void TestDiskServices::refusals()
{
    QFETCH(bool, ready);
    QFETCH(bool, readOnly);
    QFETCH(qint64, free);
    QFETCH(int, error);
    QFETCH(QString, message);
    QString asked;
    // The probe also records the folder it was asked about, which proves that the folder is handed
    // on unchanged.
    DiskServices::setProbe([&](const QString& folder) {
        asked = folder;
        DiskState s;
        s.ready = ready;
        s.readOnly = readOnly;
        s.bytesAvailable = free;
        s.error = error;
        return s;
    });
    const std::optional<Notice> r = DiskSpaceRefusal(QStringLiteral("/media/floppy"), m_file);
    QCOMPARE(asked, QStringLiteral("/media/floppy"));
    QVERIFY(r);
    QCOMPARE(r->box, Notice::Box::MBox);
    QCOMPARE(r->text, message);
    QCOMPARE(r->title, QStringLiteral("Informasi"));
    QCOMPARE(r->style, 7);
    QCOMPARE(r->buttons, 0);
    QCOMPARE(r->icon, 8);
}

void TestDiskServices::freeSpaceMustExceedTheFile()
{
    // The probe reads this variable by reference, so setting it to 101 later changes the next
    // answer. For a file of 100 bytes, 100 free bytes are refused and 101 are enough.
    qint64 free = 100;
    DiskServices::setProbe([&](const QString&) {
        DiskState s;
        s.ready = true;
        s.bytesAvailable = free;
        return s;
    });
    const std::optional<Notice> full = DiskSpaceRefusal(QStringLiteral("x"), m_file);  // exactly the file's size
    QVERIFY(full);
    QCOMPARE(full->text, QStringLiteral("Space di disket tidak mencukupi!"));
    free = 101;
    QVERIFY(!DiskSpaceRefusal(QStringLiteral("x"), m_file));
}

void TestDiskServices::missingFileIsAnError()
{
    // The disk is ready and has room, so the refusal can come only from the missing source file.
    DiskServices::setProbe([](const QString&) {
        DiskState s;
        s.ready = true;
        s.bytesAvailable = 1 << 20;
        return s;
    });
    const std::optional<Notice> r = DiskSpaceRefusal(QStringLiteral("x"), m_dir.filePath(QStringLiteral("missing.flt")));
    // The standard error box of error 53, the file not found.
    QVERIFY(r);
    QCOMPARE(r->box, Notice::Box::Error);
    QVERIFY(r->error);
    QCOMPARE(r->error->number(), 53);
    QCOMPARE(r->error->description(), QStringLiteral("File tidak ditemukan"));
}

void TestDiskServices::realFolders()
{
    TestHome home(false);
    // The default folder is "diskette" in the program folder, made when it
    // is first asked for: a fresh program folder proposes a ready diskette.
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("diskette"))));
    QCOMPARE(DiskServices::defaultFolder(), home.file(QStringLiteral("diskette")));
    QVERIFY(QFileInfo(home.file(QStringLiteral("diskette"))).isDir());
    // rmdir removes only an empty folder, so this also shows that nothing was left in it. The next
    // call names no folder and must make the default one again to succeed.
    QVERIFY(QDir(home.path()).rmdir(QStringLiteral("diskette")));
    QVERIFY(!DiskSpaceRefusal(QString(), m_file));

    // A folder the user chose is taken as it is: missing, it is not ready.
    const std::optional<Notice> gone = DiskSpaceRefusal(home.file(QStringLiteral("gone")), m_file);
    QVERIFY(gone);
    QCOMPARE(gone->text, QStringLiteral("Disket belum siap!"));
    // Asking about a missing folder must not create it as a side effect.
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("gone"))));

    // A file where the folder should be is no drive either.
    const std::optional<Notice> file = DiskSpaceRefusal(m_file, m_file);
    QVERIFY(file);
    QCOMPARE(file->text, QStringLiteral("Disket belum siap!"));
}

QObject* newDiskServicesTest() { return new TestDiskServices; }

#include "test_diskservices.moc"
