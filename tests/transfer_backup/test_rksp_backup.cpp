#include "backupfixture.h"
#include "heldbyanother.h"
#include "testhome.h"

#include "common/data/documentevents.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/backuplist.h"
#include "transfer/backup/rkspbackup.h"
#include "transfer/diskette/transferarrival.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QtTest>

using namespace BackupFixture;

class TestRkspBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backupDatabaseIsMadeFromSchemaWithThePassword();
    void backupThenRestoreGivesEqualRows();
    void secondBackupReplacesTheCopy();
    void backupDeletesOnlyStoredBc10();
    void bc10StoredWithBlanksIsBc10_data();
    void bc10StoredWithBlanksIsBc10();
    void failingCopyKeepsBothDatabases_data();
    void failingCopyKeepsBothDatabases();
    void restoreSkipsExistingKeysAndCountsThem();
    void heldWorkingDatabase();
    void runRefusesADocumentChangedSinceTheList_data();
    void runRefusesADocumentChangedSinceTheList();
    void laterBackupKeepsRowsOfEarlierRuns();
    void restoreLeavesAJkspOfTheSameCarAlone();
    void restoreLeavesArrivalRowsHeldWithoutTheirHeader();
    void restoreLeavesADocumentHeldWithBlanksAroundItsNumber_data();
    void restoreLeavesADocumentHeldWithBlanksAroundItsNumber();
    void documentWithTwoArrivalRows();
    void listsTakeCodesAndNumbersStoredWithBlanks_data();
    void listsTakeCodesAndNumbersStoredWithBlanks();
};

void TestRkspBackup::backupDatabaseIsMadeFromSchemaWithThePassword()
{
    TestHome home;
    QVERIFY(!QFile::exists(BackupDatabase::file()));
    BackupDatabase::ensure();
    QVERIFY(QFile::exists(BackupDatabase::file()));
    QSqlDatabase b = backup();
    QCOMPARE(b.record("tblHeaderPKK").count(), home.db().record("tblHeaderPKK").count());
    QCOMPARE(b.record("tblInmanHeader").count(), home.db().record("tblInmanHeader").count());
    b.close();
    // Another password is refused, as for zov.mdb.
    QVERIFY_THROWS_EXCEPTION(KavError, Database::openFile(BackupDatabase::file(), "wrong", "nottheone"));
}

void TestRkspBackup::backupThenRestoreGivesEqualRows()
{
    TestHome home;
    addDocument(home, "CAR1", "000001");
    addDocument(home, "CAR2", "000002", "781", "05");
    const QStringList hdr = rows(home.db(), "tblHeaderPKK");
    const QStringList dtl = rows(home.db(), "tblDetilPKK");

    const RkspMoveResult b = RkspBackup::backup({{"CAR1", "000001"}, {"CAR2", "000002"}}, true);
    QCOMPARE(b.copied, 2);
    QCOMPARE(b.deleted, 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);
    {
        QSqlDatabase bk = backup();
        QCOMPARE(rows(bk, "tblHeaderPKK"), hdr);
        QCOMPARE(rows(bk, "tblDetilPKK"), dtl);
    }
    const RkspMoveResult r = RkspBackup::restore({{"CAR2", "000002"}}, true);
    QCOMPARE(r.copied, 1);
    QCOMPARE(r.skipped, 0);
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), hdr);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK").size(), 1);  // CAR1 stays backed up
}

void TestRkspBackup::secondBackupReplacesTheCopy()
{
    TestHome home;
    addDocument(home, "CAR1", "000001");
    RkspBackup::backup({{"CAR1", "000001"}}, false);
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'BARU' WHERE car = 'CAR1'");
    RkspBackup::backup({{"CAR1", "000001"}}, false);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK"), rows(home.db(), "tblHeaderPKK"));
    QCOMPARE(rows(bk, "tblDetilPKK").size(), 1);
}

void TestRkspBackup::backupDeletesOnlyStoredBc10()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "03");
    QSignalSpy told(&DocumentEvents::instance(), &DocumentEvents::documentsChanged);
    // No: nothing leaves the working database, and nothing is told.
    QCOMPARE(RkspBackup::backup({{"CAR1", "000001"}, {"CAR2", "000002"}}, false).deleted, 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 2);
    QCOMPARE(told.count(), 0);
    // Yes: only the BC 1.0 document goes, header and arrival row; the open
    // windows and lists are told.
    QCOMPARE(RkspBackup::backup({{"CAR1", "000001"}, {"CAR2", "000002"}}, true).deleted, 1);
    QCOMPARE(home.scalar("SELECT group_concat(car) FROM tblHeaderPKK").toString(), QString("CAR2"));
    QCOMPARE(home.scalar("SELECT group_concat(car) FROM tblDetilPKK").toString(), QString("CAR2"));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), DocumentEvents::arrival());
    // Restored, it is told again.
    QCOMPARE(RkspBackup::restore({{"CAR1", "000001"}}, false).copied, 1);
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.at(1).at(0).toString(), DocumentEvents::arrival());
}

// A status an older database stored with a blank around it is the status
// its code names: listed as BC 1.0, found by the status box, and deleted
// after the backup like any other.
void TestRkspBackup::bc10StoredWithBlanksIsBc10_data()
{
    QTest::addColumn<QString>("status");
    QTest::newRow("blank after") << "05 ";
    QTest::newRow("blank before") << " 05";
}

void TestRkspBackup::bc10StoredWithBlanksIsBc10()
{
    QFETCH(QString, status);
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", status);
    addDocument(home, "CAR2", "000002", "781", "03");
    const auto words = [](const ListStatement& st) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT car, statusword FROM (%1) ORDER BY car").arg(st.sql), st.binds);
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + u'|' + q.value(1).toString();
        return out;
    };
    QCOMPARE(words(BackupList::statement("781", "QAV")), (QStringList{"CAR1|BC 1.0", "CAR2|DELIVERED"}));
    BackupList::Filter f;
    f.kind = QStringLiteral("Status");
    f.statusCode = BackupList::statusCode(QStringLiteral("BC 1.0"));
    QCOMPARE(words(BackupList::filtered("781", f)), QStringList{"CAR1|BC 1.0"});
    QCOMPARE(BackupList::statusWord(status), QStringLiteral("BC 1.0"));

    QCOMPARE(RkspBackup::backup({{"CAR1", "000001", status}, {"CAR2", "000002"}}, true).deleted, 1);
    QCOMPARE(home.scalar("SELECT group_concat(car) FROM tblHeaderPKK").toString(), QString("CAR2"));
    QCOMPARE(home.scalar("SELECT group_concat(car) FROM tblDetilPKK").toString(), QString("CAR2"));
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK").size(), 2);
}

void TestRkspBackup::failingCopyKeepsBothDatabases_data()
{
    QTest::addColumn<bool>("restoring");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

// The fifth document's arrival row is refused by a trigger in the target:
// nothing of the run stays in either file.
void TestRkspBackup::failingCopyKeepsBothDatabases()
{
    QFETCH(bool, restoring);
    TestHome home;
    QList<RkspChoice> chosen;
    for (int i = 1; i <= 5; ++i) {
        const QString no = QString("00000%1").arg(i);
        addDocument(home, "CAR" + QString::number(i), no, "781", "05");
        chosen << RkspChoice{"CAR" + QString::number(i), no};
    }
    if (restoring) {
        RkspBackup::backup(chosen, true);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    }
    const QString trigger = "CREATE TRIGGER failfive BEFORE INSERT ON tblDetilPKK WHEN NEW.car = 'CAR5' "
                            "BEGIN SELECT RAISE(ABORT, 'disk penuh'); END";
    QStringList mainBefore, bkpBefore;
    {
        QSqlDatabase bk = backup();
        QSqlQuery q(restoring ? home.db() : bk);
        QVERIFY(q.exec(trigger));
        bkpBefore = rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK");
    }
    mainBefore = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    bool failed = false;
    try {
        if (restoring)
            RkspBackup::restore(chosen, true);
        else
            RkspBackup::backup(chosen, true);
    } catch (const KavError& e) {
        failed = e.description().contains("disk penuh");
    }
    QVERIFY(failed);
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), mainBefore);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK"), bkpBefore);
    // The connection is usable afterwards and the backup is detached.
    QCOMPARE(home.scalar("SELECT count(*) FROM pragma_database_list").toInt(), 1);
}

// Another copy of the program holding the working database: a backup that
// deletes and a restore fail with that reason and leave the working database
// as it was (the backup's copy with its note of the move aside); once the
// database is free, the next run finishes the move first and then does its
// own work.
void TestRkspBackup::heldWorkingDatabase()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "05");
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    RkspBackup::backup({{"CAR2", "000002"}}, true);
    const QStringList after = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    for (const bool restoring : {false, true}) {
        {
            HeldByAnother other;
            QVERIFY(other.take());
            try {
                if (restoring)
                    RkspBackup::restore({{"CAR2", "000002"}}, true);
                else
                    RkspBackup::backup({{"CAR1", "000001"}}, true);
                QFAIL("moved while the database was held");
            } catch (const KavError& e) {
                QVERIFY2(Database::isLocked(e), qPrintable(e.description()));
            }
        }
        QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), after);
    }
    // The refused backup of CAR1 copied nothing either: the backup holds
    // CAR2 alone, and restoring it gives the working database back whole.
    {
        QSqlDatabase bk = backup();
        QCOMPARE(rows(bk, "tblHeaderPKK").size(), 1);
    }
    const RkspMoveResult r = RkspBackup::restore({{"CAR2", "000002"}}, true);
    QCOMPARE(r.copied, 1);
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK").size(), 0);
}

void TestRkspBackup::restoreSkipsExistingKeysAndCountsThem()
{
    TestHome home;
    addDocument(home, "CAR1", "000001");
    addDocument(home, "CAR2", "000002");
    RkspBackup::backup({{"CAR1", "000001"}, {"CAR2", "000002"}}, false);
    home.exec("DELETE FROM tblDetilPKK WHERE car = 'CAR2'");
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'DIUBAH' WHERE car = 'CAR1'");
    const RkspMoveResult r = RkspBackup::restore({{"CAR1", "000001"}, {"CAR2", "000002"}}, false);
    QCOMPARE(r.copied, 1);   // CAR2's arrival row
    QCOMPARE(r.skipped, 3);  // both headers and CAR1's arrival row
    QCOMPARE(home.scalar("SELECT nmkapal FROM tblHeaderPKK WHERE car = 'CAR1'").toString(), QString("DIUBAH"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 2);
    // A second restore adds nothing.
    QCOMPARE(RkspBackup::restore({{"CAR1", "000001"}, {"CAR2", "000002"}}, false).copied, 0);
}

void TestRkspBackup::runRefusesADocumentChangedSinceTheList_data()
{
    QTest::addColumn<bool>("restoring");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    QTest::newRow("backup, queued meanwhile") << false << "UPDATE tblHeaderPKK SET status = '02' WHERE car = 'CAR2'"
                                              << "dari BC 1.0 menjadi QUEUED";
    QTest::newRow("backup, deleted meanwhile") << false << "DELETE FROM tblHeaderPKK WHERE car = 'CAR2'"
                                               << "tidak ada lagi";
    QTest::newRow("backup, renumbered meanwhile")
        << false << "UPDATE tblDetilPKK SET nodatang = '000009' WHERE car = 'CAR2'" << "tidak ada lagi";
    QTest::newRow("restore, changed in the backup")
        << true << "UPDATE bkp.tblHeaderPKK SET status = '03' WHERE car = 'CAR2'" << "dari BC 1.0 menjadi DELIVERED";
    QTest::newRow("restore, gone from the backup") << true << "DELETE FROM bkp.tblDetilPKK WHERE car = 'CAR2'"
                                                   << "tidak ada lagi";
}

// Each chosen row is compared, in the run's transaction, with what the list
// showed: one changed or gone refuses the whole run, and neither file changes.
void TestRkspBackup::runRefusesADocumentChangedSinceTheList()
{
    QFETCH(bool, restoring);
    QFETCH(QString, change);
    QFETCH(QString, told);
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "05");
    const QList<RkspChoice> chosen{{"CAR1", "000001", QString("05")}, {"CAR2", "000002", QString("05")}};
    if (restoring)
        RkspBackup::backup(chosen, true);
    {
        AttachedBackup attached;
        home.exec(change);
    }
    const QStringList mainBefore = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    QStringList bkpBefore;
    {
        QSqlDatabase bk = backup();
        bkpBefore = rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK");
    }
    QString message;
    try {
        if (restoring)
            RkspBackup::restore(chosen, true);
        else
            RkspBackup::backup(chosen, true);
    } catch (const KavError& e) {
        message = e.description();
    }
    QVERIFY2(message.contains("CAR2") && message.contains(told) && message.contains("Re&fresh"), qPrintable(message));
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), mainBefore);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK"), bkpBefore);
}

// An arrival row backed up (and deleted) in an earlier run stays in the
// backup when another row of the document is backed up later: a backup
// replaces the rows it copies, no others.
void TestRkspBackup::laterBackupKeepsRowsOfEarlierRuns()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy, note1) VALUES ('CAR1', '000002', 'V02', 'KEDUA')");
    const QStringList dtl = rows(home.db(), "tblDetilPKK");
    RkspBackup::backup({{"CAR1", "000001"}}, true);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl.mid(1));
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'BARU'");
    const QStringList hdr = rows(home.db(), "tblHeaderPKK");
    RkspBackup::backup({{"CAR1", "000002"}}, true);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblDetilPKK"), dtl);
    QCOMPARE(rows(bk, "tblHeaderPKK"), hdr);
}

// A backed-up RKSP whose car the working database holds as a JKSP: none of
// its arrival rows goes under the JKSP, and it stays in the backup.
void TestRkspBackup::restoreLeavesAJkspOfTheSameCarAlone()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    RkspBackup::backup({{"CAR1", "000001"}}, true);
    addDocument(home, "CAR1", "700001", "957", "01", "700001");
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    const RkspMoveResult r = RkspBackup::restore({{"CAR1", "000001"}}, true);
    QCOMPARE(r.copied, 0);
    QCOMPARE(r.deleted, 0);
    QCOMPARE(r.otherKind, QStringList{"CAR1"});
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblDetilPKK").size(), 1);
}

// Arrival rows of the car that the working database holds without their
// header do not join the RKSP put back: it stays whole in the backup, named.
void TestRkspBackup::restoreLeavesArrivalRowsHeldWithoutTheirHeader()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    RkspBackup::backup({{"CAR1", "000001"}}, true);
    QSqlDatabase bk = backup();
    const QStringList inBackup = rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, note1) VALUES ('car1', '000009', 'LAMA')");
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    const RkspMoveResult r = RkspBackup::restore({{"CAR1", "000001"}}, true);
    QCOMPARE(r.copied, 0);
    QCOMPARE(r.deleted, 0);
    QCOMPARE(r.withoutHeader, QStringList{"CAR1"});
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
    QCOMPARE(rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK"), inBackup);
}

void TestRkspBackup::restoreLeavesADocumentHeldWithBlanksAroundItsNumber_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("otherKind");
    QTest::newRow("header") << "INSERT INTO tblHeaderPKK (car, kddok, status) VALUES (' CAR1 ', '781', '00')" << false;
    QTest::newRow("arrival row") << "INSERT INTO tblDetilPKK (car, nodatang, note1) VALUES ('CAR1', '000001 ', 'LAMA')"
                                 << false;
    QTest::newRow("a JKSP's header") << "INSERT INTO tblHeaderPKK (car, kddok, status) VALUES ('car1 ', '957', '00')" << true;
}

// A document the working database holds under its number with blanks
// around it (an older database's), or one of its arrival rows so: nothing
// is put back beside it, and the backup keeps it whole.
void TestRkspBackup::restoreLeavesADocumentHeldWithBlanksAroundItsNumber()
{
    QFETCH(QString, held);
    QFETCH(bool, otherKind);
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    RkspBackup::backup({{"CAR1", "000001"}}, true);
    QSqlDatabase bk = backup();
    const QStringList inBackup = rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK");
    if (held.contains("tblDetilPKK"))
        home.exec("INSERT INTO tblHeaderPKK (car, kddok, status) VALUES ('CAR1', '781', '00')");
    home.exec(held);
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    const RkspMoveResult r = RkspBackup::restore({{"CAR1", "000001"}}, true);
    QCOMPARE(r.copied, 0);
    QCOMPARE(r.deleted, 0);
    QCOMPARE(r.otherKind.size() + r.kept.size(), 1);
    QCOMPARE(r.otherKind.size(), otherKind ? 1 : 0);
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
    QCOMPARE(rows(bk, "tblHeaderPKK") + rows(bk, "tblDetilPKK"), inBackup);
}

// Both arrival rows of a BC 1.0 RKSP reach the backup with its header and
// leave the working database together; one row chosen alone leaves its
// header behind for the other.
void TestRkspBackup::documentWithTwoArrivalRows()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, nobc, note1) "
              "VALUES ('CAR1', '000002', '2024-03-08', 'V02', '000777', 'KEDUA')");
    const QStringList hdr = rows(home.db(), "tblHeaderPKK");
    const QStringList dtl = rows(home.db(), "tblDetilPKK");
    QCOMPARE(dtl.size(), 2);

    const RkspMoveResult b = RkspBackup::backup({{"CAR1", "000001"}, {"CAR1", "000002"}}, true);
    QCOMPARE(b.copied, 2);
    QCOMPARE(b.deleted, 2);
    {
        QSqlDatabase bk = backup();
        QCOMPARE(rows(bk, "tblHeaderPKK"), hdr);
        QCOMPARE(rows(bk, "tblDetilPKK"), dtl);
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 0);

    // Back whole, then the second row alone: it leaves, the header stays
    // with the first row, and the backup holds the header and that row.
    RkspBackup::restore({{"CAR1", "000001"}, {"CAR1", "000002"}}, true);
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), hdr);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl);
    const RkspMoveResult one = RkspBackup::backup({{"CAR1", "000002"}}, true);
    QCOMPARE(one.copied, 1);
    QCOMPARE(one.deleted, 1);
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), hdr);
    QCOMPARE(rows(home.db(), "tblDetilPKK"), dtl.mid(0, 1));
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK"), hdr);
    QCOMPARE(rows(bk, "tblDetilPKK"), dtl.mid(1, 1));
}

// The lists a clerk picks documents from to back up, restore or transfer
// find the documents another installation stored with blanks around their
// agent's code, number or car, or in other letters, as they find them
// stored as typed; a code that only begins alike is another agent's. Each
// reads through an index on the trimmed form.
void TestRkspBackup::listsTakeCodesAndNumbersStoredWithBlanks_data()
{
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("noaju");
    QTest::addColumn<QString>("car");
    QTest::newRow("as typed") << "AG1" << "000003" << "CAR3";
    QTest::newRow("blanks around") << " AG1 " << " 000003 " << " CAR3 ";
    QTest::newRow("blank after") << "AG1 " << "000003 " << "CAR3 ";
    QTest::newRow("other letters") << "ag1" << "000003" << "car3";
}

void TestRkspBackup::listsTakeCodesAndNumbersStoredWithBlanks()
{
    QFETCH(QString, agent);
    QFETCH(QString, noaju);
    QFETCH(QString, car);
    TestHome home;
    addDocument(home, "CAR1", "000001");
    addDocument(home, "CAR2", "000002");
    home.exec("UPDATE tblHeaderPKK SET kdagen = 'AG12' WHERE car = 'CAR2'");
    addDocument(home, car, noaju);
    home.exec("UPDATE tblHeaderPKK SET kdagen = ? WHERE car = ?", {agent, car});
    const auto carsOf = [&home](const ListStatement& st) {
        QSqlQuery q = Database::exec(home.db(), st.ordered(), st.binds);
        QStringList cars;
        while (q.next())
            cars << q.value(QStringLiteral("car")).toString().trimmed().toUpper();
        cars.sort();
        return cars;
    };
    const auto filter = [](const char* kind, const QString& value) {
        BackupList::Filter f;
        f.kind = QString::fromLatin1(kind);
        f.value = value;
        return f;
    };
    for (const QString& typed : {QStringLiteral("AG1"), QStringLiteral(" ag1")}) {
        QCOMPARE(carsOf(BackupList::statement("781", typed)), (QStringList{"CAR1", "CAR3"}));
        QCOMPARE(carsOf(BackupList::filtered("781", filter("Agen Code", typed))), (QStringList{"CAR1", "CAR3"}));
        QStringList transfer;
        for (const TransferArrival::Row& r : TransferArrival::List(typed))
            transfer << r.car.trimmed().toUpper();
        transfer.sort();
        QCOMPARE(transfer, (QStringList{"CAR1", "CAR3"}));
    }
    QCOMPARE(carsOf(BackupList::statement("781", " QAV ")).size(), 3);
    QCOMPARE(carsOf(BackupList::filtered("781", filter("Agenda No", "000003"))), QStringList{"CAR3"});
    QCOMPARE(carsOf(BackupList::filtered("781", filter("Car", "CAR3"))), QStringList{"CAR3"});

    // Through the indexes on the trimmed forms, not through every document.
    QVariantList transferBinds;
    const QString transferSql = TransferArrival::ListSql("AG1", transferBinds);
    const QList<std::pair<QString, QVariantList>> statements = {
        {BackupList::statement("781", "AG1").ordered(), BackupList::statement("781", "AG1").binds},
        {BackupList::filtered("781", filter("Agen Code", "AG1")).ordered(),
         BackupList::filtered("781", filter("Agen Code", "AG1")).binds},
        {BackupList::filtered("781", filter("Agenda No", "000003")).ordered(),
         BackupList::filtered("781", filter("Agenda No", "000003")).binds},
        {BackupList::filtered("781", filter("Car", "CAR3")).ordered(), BackupList::filtered("781", filter("Car", "CAR3")).binds},
        {transferSql, transferBinds}};
    static const QRegularExpression trimmedIndex(
        "SEARCH (h|tblHeaderPKK) USING (COVERING )?INDEX idxHeaderPKK(KindAgentTrim|AgentTrimCar|KindNoajuTrim|KindCarTrim)");
    for (const auto& [sql, binds] : statements) {
        QSqlQuery q = Database::exec(home.db(), "EXPLAIN QUERY PLAN " + sql, binds);
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        QVERIFY2(plan.join(u'\n').contains(trimmedIndex), qPrintable(sql + "\n" + plan.join(u'\n')));
    }
}

QTEST_GUILESS_MAIN(TestRkspBackup)
#include "test_rksp_backup.moc"
