#include "backupfixture.h"
#include "failingfiles.h"
#include "testhome.h"

#include "platform/kaverror.h"
#include "transfer/backup/jkspbackup.h"
#include "transfer/backup/jkspbackupfile.h"

#include <QFile>
#include <QtTest>

using namespace BackupFixture;

namespace {
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two JKSPs: JK1 (BC 1.0) with three arrival rows, JK2 (not BC 1.0) with one.
// JK1's second arrival row holds its voyage date with the time of saving.
void addJksps(TestHome& home)
{
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, tgvoy, tgtiba, jamtiba) "
              "VALUES ('JK1', 'ARR2', '2024-03-08 21:15:30', '2024-03-09', '08:00')");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('JK1', 'ARR3')");
    addDocument(home, "JK2", "000011", "957", "03", "ARR9");
}

const QList<JkspChoice> kChosen{{"JK1", "ARR1"}, {"JK1", "ARR2"}, {"JK2", "ARR9"}};
}

class TestJkspBackupFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesTheGoldenFile();
    void restoreAddsOnceAndSecondRestoreAddsNothing();
    void deleteTakesOnlyChosenBc10Rows();
    void refusesValuesTheFormatCannotCarry_data();
    void refusesValuesTheFormatCannotCarry();
    void badFileRestoresNothing_data();
    void badFileRestoresNothing();
    void rkspReaderTakesOneArrivalRowPerCar();
};

void TestJkspBackupFile::writesTheGoldenFile()
{
    TestHome home;
    addJksps(home);
    const QString name = JkspBackup::writeFile(home.file("maret"), JkspBackup::collect(kChosen));
    QCOMPARE(name, home.file("maret_JKSP_Bkp.txt"));
    QCOMPARE(readBytes(name), readBytes(QFINDTESTDATA("data/jksp_three_rows_JKSP_Bkp.txt")));

    // A disk that takes only the first 100 bytes of any file: the older
    // backup of that name stays whole and the full disk is told (a save
    // file alone reported the backup written and left it cut).
    const QByteArray older = readBytes(name) + readBytes(name);
    FailingFiles::putFile(name, older);
    QString told;
    {
        const FailingFiles::FileSizeLimit limit(100);
        try {
            JkspBackup::writeFile(home.file("maret"), JkspBackup::collect(kChosen));
        } catch (const KavError& e) {
            told = e.description();
        }
    }
    QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
    QCOMPARE(readBytes(name), older);

    // The arrival row's columns at their fixed positions: the voyage date,
    // time and the arrival at 6 to 9, the departure voyage from 12 on.
    home.exec("UPDATE tblDetilPKK SET tgvoy = '2024-03-01', jamvoy = '06:00', novoydep = 'V02' WHERE nodatang = 'ARR1'");
    const JkspBackupContent content = JkspBackupFile::read(JkspBackupFile::write(JkspBackup::collect(kChosen)), "x");
    const QStringList arr1 = content.details.at(0).values;
    QCOMPARE(arr1.mid(0, 13), (QStringList{"JK1", "ARR1", "06/03/2024", "", "", "V01", "01/03/2024", "06:00",
                                           "07/03/2024", "14:05", "", "", "V02"}));
    // Read back whole.
    const QStringList before = rows(home.db(), "tblDetilPKK");
    home.exec("DELETE FROM tblDetilPKK");
    home.exec("DELETE FROM tblHeaderPKK");
    JkspBackup::restore(JkspBackupFile::read(JkspBackupFile::write(content), "x"), JkspBackup::Kind::Jksp);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), before.mid(0, 2) + before.mid(3));
    // The stored date and time is written like the other dates and read back.
    QCOMPARE(content.details.at(1).values.at(6), QString("08/03/2024 21:15:30"));
    QCOMPARE(home.scalar("SELECT tgvoy FROM tblDetilPKK WHERE nodatang = 'ARR2'").toString(),
             QString("2024-03-08 21:15:30"));
    QCOMPARE(JkspBackupFile::fileNameFor("a.txt"), QString("a.txt_JKSP_Bkp.txt"));
}

void TestJkspBackupFile::restoreAddsOnceAndSecondRestoreAddsNothing()
{
    TestHome home;
    addJksps(home);
    const QStringList hdr = rows(home.db(), "tblHeaderPKK");
    QStringList dtl = rows(home.db(), "tblDetilPKK");
    dtl.removeAt(2);  // JK1/ARR3 was not chosen
    const QByteArray bytes = JkspBackupFile::write(JkspBackup::collect(kChosen));
    home.exec("DELETE FROM tblDetilPKK");
    home.exec("DELETE FROM tblHeaderPKK");

    const JkspBackupContent content = JkspBackupFile::read(bytes, "x_JKSP_Bkp.txt");
    const JkspRestoreResult first = JkspBackup::restore(content, JkspBackup::Kind::Jksp);
    QCOMPARE(first.added, 5);  // two headers, three arrival rows
    // JK1's header stands twice in the file: a repeat, not a row held.
    QCOMPARE(first.skipped, 0);
    QCOMPARE(first.repeated, 1);
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), hdr);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl);

    const JkspRestoreResult second = JkspBackup::restore(content, JkspBackup::Kind::Jksp);
    QCOMPARE(second.added, 0);
    QCOMPARE(second.skipped, 5);
    QCOMPARE(second.repeated, 1);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl);

    // A header present with one arrival row missing: only that row comes back.
    home.exec("DELETE FROM tblDetilPKK WHERE car = 'JK1' AND nodatang = 'ARR2'");
    QCOMPARE(JkspBackup::restore(content, JkspBackup::Kind::Jksp).added, 1);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl);
}

void TestJkspBackupFile::deleteTakesOnlyChosenBc10Rows()
{
    TestHome home;
    addJksps(home);
    QCOMPARE(JkspBackup::deleteBc10(kChosen), 2);  // JK1's two chosen rows
    QCOMPARE(home.scalar("SELECT group_concat(nodatang) FROM (SELECT nodatang FROM tblDetilPKK ORDER BY 1)").toString(),
             QString("ARR3,ARR9"));
    // JK1 keeps its header for its third arrival row; JK2 is not BC 1.0.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 2);
    QCOMPARE(JkspBackup::deleteBc10({{"JK1", "ARR3"}}), 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);
}

void TestJkspBackupFile::refusesValuesTheFormatCannotCarry_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("bar") << "A|B";
    QTest::newRow("line feed") << "A\nB";
    QTest::newRow("carriage return") << "A\rB";
    // Windows-1252 has no code for these: never written as "?".
    QTest::newRow("L with stroke") << QStringLiteral("\u0141ADA");
    QTest::newRow("Z with acute") << QStringLiteral("\u0179RODLO");
}

void TestJkspBackupFile::refusesValuesTheFormatCannotCarry()
{
    QFETCH(QString, value);
    TestHome home;
    addJksps(home);
    home.exec("UPDATE tblDetilPKK SET note1 = ? WHERE nodatang = 'ARR9'", {value});
    QString message;
    try {
        JkspBackup::writeFile(home.file("maret"), JkspBackup::collect(kChosen));
    } catch (const KavError& e) {
        message = e.description();
    }
    QVERIFY2(message.contains("JK2") && message.contains("note1"), qPrintable(message));
    QVERIFY(!QFile::exists(home.file("maret_JKSP_Bkp.txt")));
}

void TestJkspBackupFile::badFileRestoresNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("needle");
    const QByteArray good = "JK5|000050|05/03/2024||||||\r\n";
    QTest::newRow("empty line") << QByteArray(good + "\r\n<->\r\n") << "baris 2";
    QTest::newRow("too many fields") << QByteArray(good + "<->\r\nJK5|A|" + QByteArray(40 * 2, '|') + "\r\n")
                                     << "tblDetilPKK";
    QTest::newRow("key refused") << QByteArray(good + "<->\r\n|X|\r\nJK5||\r\n") << "nodatang";
}

void TestJkspBackupFile::badFileRestoresNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, needle);
    TestHome home;
    QString message;
    try {
        JkspBackup::restore(JkspBackupFile::read(bytes, "bad_JKSP_Bkp.txt"), JkspBackup::Kind::Jksp);
    } catch (const KavError& e) {
        message = e.description();
    }
    QVERIFY2(message.contains(needle), qPrintable(message));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
}

void TestJkspBackupFile::rkspReaderTakesOneArrivalRowPerCar()
{
    TestHome home;
    const QByteArray file = "RK1|000001|05/03/2024|040300||781|04/03/2024|9:30|\r\n<->\r\n"
                            "RK1|000001|06/03/2024|\r\nRK1|000002|\r\nRK1|000003\r\n";
    const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(file, "r_JKSP_Bkp.txt"), JkspBackup::Kind::Rksp);
    QCOMPARE(r.added, 2);
    // The car's later arrival rows are the same RKSP row again, not rows held.
    QCOMPARE(r.skipped, 0);
    QCOMPARE(r.repeated, 2);
    QCOMPARE(home.scalar("SELECT tgaju || ' ' || tgdok || ' ' || jamdok FROM tblHeaderPKK").toString(),
             QString("2024-03-05 2024-03-04 09:30:00"));
    QCOMPARE(home.scalar("SELECT nodatang || ' ' || tgdatang FROM tblDetilPKK").toString(), QString("000001 2024-03-06"));
}

QTEST_GUILESS_MAIN(TestJkspBackupFile)
#include "test_jksp_backup_file.moc"
