#include "manifestfixture.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/manifestbackup.h"

#include <QtTest>

using namespace BackupFixture;
using namespace ManifestFixture;

class TestManifestBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backupThenRestoreGivesEqualRows_data();
    void backupThenRestoreGivesEqualRows();
    void secondBackupReplacesTheCopy();
    void failingCopyKeepsBothDatabases_data();
    void failingCopyKeepsBothDatabases();
    void restoreSkipsWhatTheWorkingDatabaseHolds();
};

void TestManifestBackup::backupThenRestoreGivesEqualRows_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("dir");
    QTest::newRow("inward") << "IN" << "In";
    QTest::newRow("outward") << "OUT" << "Out";
}

void TestManifestBackup::backupThenRestoreGivesEqualRows()
{
    QFETCH(QString, direction);
    QFETCH(QString, dir);
    TestHome home;
    const QString bc11 = car("20240305", 1), ready = car("20240306", 2);
    addManifest(home, bc11, "21", dir);
    addManifest(home, ready, "01", dir);
    const QStringList before = all(home.db(), dir);

    const ManifestBackup::Result b = ManifestBackup::backup(direction, {bc11, ready}, true);
    QCOMPARE(b.copied, 2);
    QCOMPARE(b.deleted, 1);
    QCOMPARE(all(backup(), dir), before);
    // The BC 1.1 manifest left the working database, all but its message status.
    for (const char* t : {"Header", "Detil", "Container", "HS", "Dokumen"})
        QCOMPARE(count(home.db(), "tbl" + dir + "Man" + t, bc11), 0);
    QCOMPARE(count(home.db(), "tblStatusKom", bc11), 1);
    QCOMPARE(count(home.db(), "tbl" + dir + "ManContainer", ready), 3);

    const ManifestBackup::Result r = ManifestBackup::restore(direction, {bc11}, true);
    QCOMPARE(r.copied, 1);
    QCOMPARE(r.skippedRows, 0);
    QCOMPARE(all(home.db(), dir), before);
    QCOMPARE(count(backup(), "tbl" + dir + "ManHeader", bc11), 0);
    QCOMPARE(count(backup(), "tbl" + dir + "ManHeader", ready), 1);
}

void TestManifestBackup::secondBackupReplacesTheCopy()
{
    TestHome home;
    const QString c = car("20240305", 1);
    addManifest(home, c, "21");
    ManifestBackup::backup("IN", {c}, false);
    home.exec("UPDATE tblInManHeader SET namapguna = 'BARU'");
    home.exec("DELETE FROM tblInManContainer WHERE nourut = 3");
    ManifestBackup::backup("IN", {c}, false);
    // One copy of every row, as the working database holds it now.
    QCOMPARE(all(backup()), all(home.db()));
    // A manifest gone from the working database keeps its copy.
    home.exec("DELETE FROM tblInManHeader");
    QCOMPARE(ManifestBackup::backup("IN", {c}, true).missing, 1);
    QCOMPARE(count(backup(), "tblInManHeader", c), 1);
}

void TestManifestBackup::failingCopyKeepsBothDatabases_data()
{
    QTest::addColumn<bool>("restoring");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

// The last manifest's third container is refused by a trigger in the target:
// nothing of the run stays in either file.
void TestManifestBackup::failingCopyKeepsBothDatabases()
{
    QFETCH(bool, restoring);
    TestHome home;
    QStringList cars;
    for (int i = 1; i <= 3; ++i) {
        cars << car("20240305", i);
        addManifest(home, cars.last(), "31");
    }
    if (restoring)
        ManifestBackup::backup("IN", cars, true);
    {
        QSqlDatabase bk = backup();
        QSqlQuery q(restoring ? home.db() : bk);
        QVERIFY(q.exec("CREATE TRIGGER failcont BEFORE INSERT ON tblInManContainer WHEN NEW.car = '" + cars.last()
                       + "' AND NEW.nourut = 3 BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
    }
    const QStringList mainBefore = all(home.db());
    const QStringList bkpBefore = all(backup());
    bool failed = false;
    try {
        if (restoring)
            ManifestBackup::restore("IN", cars, true);
        else
            ManifestBackup::backup("IN", cars, true);
    } catch (const KavError& e) {
        failed = e.description().contains("disk penuh");
    }
    QVERIFY(failed);
    QCOMPARE(all(home.db()), mainBefore);
    QCOMPARE(all(backup()), bkpBefore);
    QCOMPARE(home.scalar("SELECT count(*) FROM pragma_database_list").toInt(), 1);
}

void TestManifestBackup::restoreSkipsWhatTheWorkingDatabaseHolds()
{
    TestHome home;
    const QString c = car("20240305", 1);
    addManifest(home, c, "21");
    ManifestBackup::backup("IN", {c}, false);
    home.exec("UPDATE tblInManHeader SET namapguna = 'DIUBAH'");
    home.exec("DELETE FROM tblInManContainer");
    const ManifestBackup::Result r = ManifestBackup::restore("IN", {c}, true);
    QCOMPARE(r.copied, 1);
    QCOMPARE(r.skippedRows, 1 + 2 + 1 + 1);  // header, pos rows, HS, document
    QCOMPARE(home.scalar("SELECT namapguna FROM tblInManHeader").toString(), QString("DIUBAH"));
    QCOMPARE(count(home.db(), "tblInManContainer", c), 3);
    // Only the copied containers left the backup; its other rows stay.
    QSqlDatabase bk = backup();
    QCOMPARE(count(bk, "tblInManContainer", c), 0);
    QCOMPARE(count(bk, "tblInManHeader", c), 1);
    QCOMPARE(count(bk, "tblInManDetil", c), 2);
    // A second restore adds nothing.
    const ManifestBackup::Result again = ManifestBackup::restore("IN", {c}, false);
    QCOMPARE(again.copied, 0);
    QCOMPARE(count(home.db(), "tblInManContainer", c), 3);
}

QTEST_GUILESS_MAIN(TestManifestBackup)
#include "test_manifest_backup.moc"
