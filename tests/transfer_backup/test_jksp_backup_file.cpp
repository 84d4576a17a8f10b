#include "backupfixture.h"
#include "failingfiles.h"
#include "testhome.h"

#include "common/data/documentevents.h"
#include "platform/kaverror.h"
#include "transfer/backup/jkspbackup.h"
#include "transfer/backup/jkspbackupfile.h"

#include <QFile>
#include <QSignalSpy>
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
    void deleteRefusesRowsChangedSinceTheFile_data();
    void deleteRefusesRowsChangedSinceTheFile();
    void backupRefusesAJkspChangedSinceTheList_data();
    void backupRefusesAJkspChangedSinceTheList();
    void arrivalRowsGoOnlyUnderADocumentOfTheirKind_data();
    void arrivalRowsGoOnlyUnderADocumentOfTheirKind();
    void refusesValuesTheFormatCannotCarry_data();
    void refusesValuesTheFormatCannotCarry();
    void badFileRestoresNothing_data();
    void badFileRestoresNothing();
    void rkspReaderTakesOneArrivalRowPerCar();
    void arrivalRowsHeldWithoutTheirHeaderKeepTheirCar();
    void carSpelledInOtherCasesIsOneDocument();
    void numbersHeldWithBlanksAroundThem();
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
    // A date an older installation stored as yyyymmdd goes into the file as
    // the day it names, in the file's form.
    home.exec("UPDATE tblDetilPKK SET tgvoy = '20240302' WHERE nodatang = 'ARR1'");
    const JkspBackupContent flat = JkspBackupFile::read(JkspBackupFile::write(JkspBackup::collect(kChosen)), "x");
    QCOMPARE(flat.details.at(0).values.at(6), QString("02/03/2024"));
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
    // The open windows and lists are told of rows put back, only then.
    QSignalSpy told(&DocumentEvents::instance(), &DocumentEvents::documentsChanged);
    const JkspRestoreResult first = JkspBackup::restore(content, JkspBackup::Kind::Jksp);
    QCOMPARE(told.count(), 1);
    QCOMPARE(first.added, 5);  // two headers, three arrival rows
    // JK1's header stands twice in the file: a repeat, not a row held.
    QCOMPARE(first.skipped, 0);
    QCOMPARE(first.repeated, 1);
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), hdr);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl);

    const JkspRestoreResult second = JkspBackup::restore(content, JkspBackup::Kind::Jksp);
    QCOMPARE(told.count(), 1);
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
    QSignalSpy told(&DocumentEvents::instance(), &DocumentEvents::documentsChanged);
    QCOMPARE(JkspBackup::deleteBc10(kChosen, JkspBackup::collect(kChosen)), 2);  // JK1's two chosen rows
    // The open windows and lists are told the rows left.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), DocumentEvents::arrival());
    QCOMPARE(home.scalar("SELECT group_concat(nodatang) FROM (SELECT nodatang FROM tblDetilPKK ORDER BY 1)").toString(),
             QString("ARR3,ARR9"));
    // JK1 keeps its header for its third arrival row; JK2 is not BC 1.0.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 2);
    const QList<JkspChoice> third{{"JK1", "ARR3"}};
    QCOMPARE(JkspBackup::deleteBc10(third, JkspBackup::collect(third)), 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);

    // BC 1.0 as an older database stored it, with a blank after the code.
    addDocument(home, "JK3", "000012", "957", "05 ", "ARR5");
    const QList<JkspChoice> older{{"JK3", "ARR5"}};
    QCOMPARE(JkspBackup::deleteBc10(older, JkspBackup::collect(older)), 1);
    QCOMPARE(home.scalar("SELECT group_concat(car) FROM tblHeaderPKK").toString(), QString("JK2"));
}

// The delete comes after the question, when the file is written: a JKSP
// whose header or chosen arrival rows changed meanwhile is not what the file
// holds, and nothing is deleted.
void TestJkspBackupFile::deleteRefusesRowsChangedSinceTheFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("arrival row answered") << "UPDATE tblDetilPKK SET nobc = '000123' WHERE nodatang = 'ARR2'";
    QTest::newRow("header changed") << "UPDATE tblHeaderPKK SET nmkapal = 'LAIN' WHERE car = 'JK1'";
}

void TestJkspBackupFile::deleteRefusesRowsChangedSinceTheFile()
{
    QFETCH(QString, change);
    TestHome home;
    addJksps(home);
    const JkspBackupContent written = JkspBackup::collect(kChosen);
    home.exec(change);
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    QString message;
    try {
        JkspBackup::deleteBc10(kChosen, written);
    } catch (const KavError& e) {
        message = e.description();
    }
    QVERIFY2(message.contains("JK1") && message.contains("backup lagi"), qPrintable(message));
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
}

// The backup reads the chosen rows in one transaction and compares them
// with what the list showed: a JKSP queued, deleted or renumbered since
// gives no file.
void TestJkspBackupFile::backupRefusesAJkspChangedSinceTheList_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    QTest::newRow("queued") << "UPDATE tblHeaderPKK SET status = '02' WHERE car = 'JK2'" << "dari DELIVERED menjadi QUEUED";
    QTest::newRow("deleted") << "DELETE FROM tblHeaderPKK WHERE car = 'JK2'" << "tidak ada lagi";
    QTest::newRow("arrival row renumbered") << "UPDATE tblDetilPKK SET nodatang = 'ARR8' WHERE nodatang = 'ARR9'"
                                            << "tidak ada lagi";
}

void TestJkspBackupFile::backupRefusesAJkspChangedSinceTheList()
{
    QFETCH(QString, change);
    QFETCH(QString, told);
    TestHome home;
    addJksps(home);
    home.exec(change);
    const QList<JkspChoice> shown{{"JK1", "ARR1", QString("05")}, {"JK2", "ARR9", QString("03")}};
    QString message;
    try {
        JkspBackup::collect(shown);
    } catch (const KavError& e) {
        message = e.description();
    }
    QVERIFY2(message.contains("JK2") && message.contains(told) && message.contains("Re&fresh"), qPrintable(message));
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
    QTest::newRow("last line cut") << QByteArray(good + "<->\r\nJK5|000050|06/03/20") << "baris 3: baris terpotong";
    // Cut where a line ends: every line whole, but the arrival rows gone
    // with the separator line the writer always writes.
    QTest::newRow("cut before the separator") << good << "\"<->\"";
    QTest::newRow("empty") << QByteArray() << "\"<->\"";
    // Cut where an arrival line ends: a document left with fewer arrival
    // lines than header lines (one per chosen row) would come back without
    // its arrival rows, or without some of them.
    const QByteArray two = good + good + "JK6|000060|||||||\r\n<->\r\nJK5|A1|\r\nJK5|A2|\r\n";
    QTest::newRow("cut before the last document's arrival line") << two << "dokumen JK6 (baris 3)";
    QTest::newRow("cut inside a document's arrival lines")
        << QByteArray(good + good + "<->\r\nJK5|A1|\r\n") << "dokumen JK5 (baris 2)";
    // Two backup files run together: the second one's header lines are no
    // arrival rows.
    QTest::newRow("two files run together")
        << QByteArray(good + "<->\r\nJK5|A1|\r\nJK6|000060|05/03/2024||||||\r\n<->\r\nJK6|A9|\r\n") << "baris 5";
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

void TestJkspBackupFile::arrivalRowsGoOnlyUnderADocumentOfTheirKind_data()
{
    QTest::addColumn<bool>("jkspReader");
    QTest::addColumn<QString>("heldKind");
    QTest::addColumn<QByteArray>("file");
    // A JKSP file whose car the database holds as an RKSP.
    QTest::newRow("JKSP reader, car held by an RKSP")
        << true << "781" << QByteArray("CAR1|000001|05/03/2024|040300||957|04/03/2024|9:30|\r\n<->\r\n"
                                       "CAR1|700001|06/03/2024|\r\nCAR1|700002|\r\n");
    // An RKSP file whose car the database holds as a JKSP without arrival rows.
    QTest::newRow("RKSP reader, car held by a JKSP")
        << false << "957" << QByteArray("CAR1|000001|05/03/2024|040300||781|04/03/2024|9:30|\r\n<->\r\n"
                                        "CAR1|000001|06/03/2024|\r\n");
    // Arrival lines without a header line are of the reader's kind.
    QTest::newRow("JKSP reader, arrival lines alone") << true << "781" << QByteArray("<->\r\nCAR1|700001|\r\n");
}

// A file's arrival rows never go under another kind of document holding
// the same car: the document is passed over whole and named.
void TestJkspBackupFile::arrivalRowsGoOnlyUnderADocumentOfTheirKind()
{
    QFETCH(bool, jkspReader);
    QFETCH(QString, heldKind);
    QFETCH(QByteArray, file);
    TestHome home;
    addDocument(home, "CAR1", "000001", heldKind, "05", "000001");
    if (heldKind == "957")
        home.exec("DELETE FROM tblDetilPKK");
    home.exec("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('CAR2', '957')");
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    const QByteArray other = "<->\r\nCAR2|700009|\r\n";
    const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(file, "x_JKSP_Bkp.txt"),
                                                    jkspReader ? JkspBackup::Kind::Jksp : JkspBackup::Kind::Rksp);
    QCOMPARE(r.added, 0);
    QCOMPARE(r.otherKind, QStringList{"CAR1"});
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
    // A document of the reader's own kind still takes its new arrival rows.
    if (jkspReader) {
        const JkspRestoreResult own = JkspBackup::restore(JkspBackupFile::read(other, "y_JKSP_Bkp.txt"), JkspBackup::Kind::Jksp);
        QCOMPARE(own.added, 1);
        QCOMPARE(own.otherKind, QStringList());
    }
}

// Arrival rows the database holds without their header (an older database
// left them) do not join a document the file brings for their car, with
// either reader: that document is passed over whole and named; another
// document of the file still goes in.
void TestJkspBackupFile::arrivalRowsHeldWithoutTheirHeaderKeepTheirCar()
{
    for (const bool jkspReader : {true, false}) {
        TestHome home;
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, note1) VALUES ('car1', '700009', 'LAMA')");
        const QStringList before = rows(home.db(), "tblDetilPKK");
        const QByteArray kind = jkspReader ? "957" : "781";
        const QByteArray file = "CAR1|000001|05/03/2024|040300||" + kind + "|04/03/2024|9:30|\r\n"
                              + "CAR2|000002|05/03/2024|040300||" + kind + "|04/03/2024|9:30|\r\n<->\r\n"
                              + "CAR1|700001|06/03/2024|\r\nCAR2|700002|06/03/2024|\r\n";
        const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(file, "x_JKSP_Bkp.txt"),
                                                        jkspReader ? JkspBackup::Kind::Jksp : JkspBackup::Kind::Rksp);
        QCOMPARE(r.withoutHeader, QStringList{"CAR1"});
        QCOMPARE(r.added, 2);
        QCOMPARE(home.scalar("SELECT group_concat(car, ',') FROM tblHeaderPKK").toString(), QString("CAR2"));
        QCOMPARE(rows(home.db(), "tblDetilPKK").filter("car1|"), before);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'CAR1'").toInt(), 1);
    }
}

// A document's header line and arrival lines may spell its car in other
// cases (an older database held them so, and compares cars without case):
// they are one document, put back whole by either reader, whatever its kind.
void TestJkspBackupFile::carSpelledInOtherCasesIsOneDocument()
{
    for (const bool jkspReader : {true, false}) {
        TestHome home;
        const QByteArray kind = jkspReader ? "781" : "957";
        const QByteArray file = "ab1|000001|05/03/2024|040300||" + kind + "|04/03/2024|9:30|\r\n<->\r\n"
                              + "AB1|700001|06/03/2024|\r\n";
        const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(file, "x_JKSP_Bkp.txt"),
                                                        jkspReader ? JkspBackup::Kind::Jksp : JkspBackup::Kind::Rksp);
        QCOMPARE(r.otherKind, QStringList());
        QCOMPARE(r.added, 2);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'ab1'").toInt(), 1);
    }
}

// A document (and arrival row) another installation stored with blanks
// around its number is the one the file brings: held, not added beside it;
// a new arrival row of it goes in under the number as the document holds it.
void TestJkspBackupFile::numbersHeldWithBlanksAroundThem()
{
    {
        TestHome home;
        addDocument(home, " JK1 ", "000010", "957", "05", "ARR1 ");
        const QByteArray file = "JK1|000010|05/03/2024|040300||957|04/03/2024|9:30|\r\n<->\r\n"
                                "JK1|ARR1|06/03/2024|\r\nJK1|ARR2|06/03/2024|\r\n";
        const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(file, "x_JKSP_Bkp.txt"), JkspBackup::Kind::Jksp);
        QCOMPARE(r.skipped, 2);
        QCOMPARE(r.added, 1);
        QCOMPARE(r.otherKind, QStringList());
        QCOMPARE(r.withoutHeader, QStringList());
        QCOMPARE(home.scalar("SELECT group_concat(car, ',') FROM tblHeaderPKK").toString(), QString(" JK1 "));
        QCOMPARE(home.scalar("SELECT group_concat(x, ',') FROM (SELECT car || '/' || nodatang AS x FROM tblDetilPKK "
                             "ORDER BY nodatang)").toString(),
                 QString(" JK1 /ARR1 , JK1 /ARR2"));
    }
    // The RKSP reader: the document's one arrival row is held already.
    TestHome rksp;
    addDocument(rksp, "RK1 ", "000001", "781", "05", "000001");
    const QByteArray rkspFile = "RK1|000001|05/03/2024|040300||781|04/03/2024|9:30|\r\n<->\r\nRK1|000001|06/03/2024|\r\n";
    const JkspRestoreResult again = JkspBackup::restore(JkspBackupFile::read(rkspFile, "r_JKSP_Bkp.txt"), JkspBackup::Kind::Rksp);
    QCOMPARE(again.added, 0);
    QCOMPARE(again.skipped, 2);
    QCOMPARE(rksp.scalar("SELECT count(*) FROM tblHeaderPKK").toInt() + rksp.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 2);
}

QTEST_GUILESS_MAIN(TestJkspBackupFile)
#include "test_jksp_backup_file.moc"
