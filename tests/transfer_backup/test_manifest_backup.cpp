#include "manifestfixture.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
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
    void backupTakesTheMessageStatusesOfItsDirection();
    void failingCopyKeepsBothDatabases_data();
    void failingCopyKeepsBothDatabases();
    void restoreSkipsAManifestTheWorkingDatabaseHolds_data();
    void restoreSkipsAManifestTheWorkingDatabaseHolds();
    void runRefusesAManifestChangedSinceTheList_data();
    void runRefusesAManifestChangedSinceTheList();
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
    QCOMPARE(r.held, QStringList());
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
}

// An inward and an outward manifest may share a CAR; their message statuses
// are told apart by jndokumen. Backing up one leaves the other's statuses in
// the backup as its own backup put them there.
void TestManifestBackup::backupTakesTheMessageStatusesOfItsDirection()
{
    TestHome home;
    const QString c = car("20240305", 1);
    addManifest(home, c, "21", "In");
    addManifest(home, c, "31", "Out");
    home.exec("UPDATE tblStatusKom SET jndokumen = CASE status WHEN '21' THEN 'IN' ELSE 'OUT' END");
    home.exec("INSERT INTO tblStatusKom (car, status, snrf) VALUES (?, '04', 'SNRF0')", {c});
    const QString statuses = "SELECT group_concat(ifnull(jndokumen, '-') || status || snrf, ' ') FROM "
                             "(SELECT * FROM %1tblStatusKom ORDER BY jndokumen, status)";

    ManifestBackup::backup("OUT", {c}, true);
    {
        AttachedBackup attached;
        QCOMPARE(home.scalar(statuses.arg("bkp.")).toString(), QString("-04SNRF0 OUT31SNRF1"));
    }
    // The outward message is answered again and its status goes from the
    // working database; the inward manifest is backed up after.
    home.exec("DELETE FROM tblStatusKom WHERE jndokumen = 'OUT'");
    ManifestBackup::backup("IN", {c}, false);
    ManifestBackup::backup("IN", {c}, false);
    AttachedBackup attached;
    QCOMPARE(home.scalar(statuses.arg("bkp.")).toString(), QString("-04SNRF0 IN21SNRF1 OUT31SNRF1"));
    QCOMPARE(home.scalar(statuses.arg("main.")).toString(), QString("-04SNRF0 IN21SNRF1"));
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

void TestManifestBackup::restoreSkipsAManifestTheWorkingDatabaseHolds_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("header changed, containers gone") << "UPDATE tblInManHeader SET namapguna = 'DIUBAH';"
                                                        "DELETE FROM tblInManContainer";
    // The working manifest no longer has pos 0001: its containers, HS row
    // and document must not come back without it.
    QTest::newRow("pos deleted with its rows") << "DELETE FROM tblInManDetil WHERE nopos = '0001';"
                                                  "DELETE FROM tblInManContainer; DELETE FROM tblInManHS;"
                                                  "DELETE FROM tblInManDokumen";
    QTest::newRow("only a container left") << "DELETE FROM tblInManHeader; DELETE FROM tblInManDetil;"
                                              "DELETE FROM tblInManHS; DELETE FROM tblInManDokumen;"
                                              "DELETE FROM tblInManContainer WHERE nourut <> 2";
    // An older database kept the number with blanks around it.
    QTest::newRow("held with blanks around its number")
        << "UPDATE tblInManHeader SET car = car || ' '; UPDATE tblInManDetil SET car = ' ' || car;"
           "UPDATE tblInManContainer SET car = car || '  '; UPDATE tblInManHS SET car = ' ' || car;"
           "UPDATE tblInManDokumen SET car = car || ' '";
}

// A manifest of which the working database holds any row is its own: the
// restore puts nothing into it and the backup keeps its copy whole.
void TestManifestBackup::restoreSkipsAManifestTheWorkingDatabaseHolds()
{
    QFETCH(QString, change);
    TestHome home;
    const QString c = car("20240305", 1);
    addManifest(home, c, "21");
    ManifestBackup::backup("IN", {c}, false);
    for (const QString& sql : change.split(u';'))
        home.exec(sql);
    const QStringList mainBefore = all(home.db());
    const QStringList bkpBefore = all(backup());
    const ManifestBackup::Result r = ManifestBackup::restore("IN", {c}, true);
    QCOMPARE(r.copied, 0);
    QCOMPARE(r.deleted, 0);
    QCOMPARE(r.held, QStringList{c});
    QCOMPARE(all(home.db()), mainBefore);
    QCOMPARE(all(backup()), bkpBefore);

    // Once the working database holds none of it, it comes back whole and
    // leaves the backup whole.
    for (const char* t : {"Header", "Detil", "Container", "HS", "Dokumen"})
        home.exec(QStringLiteral("DELETE FROM tblInMan%1").arg(QLatin1String(t)));
    const ManifestBackup::Result whole = ManifestBackup::restore("IN", {c}, true);
    QCOMPARE(whole.copied, 1);
    QCOMPARE(whole.deleted, 1);
    QCOMPARE(count(home.db(), "tblInManDetil", c), 2);
    QCOMPARE(count(home.db(), "tblInManContainer", c), 3);
    for (const char* t : {"Header", "Detil", "Container", "HS", "Dokumen"})
        QCOMPARE(count(backup(), QStringLiteral("tblInMan%1").arg(QLatin1String(t)), c), 0);
}

void TestManifestBackup::runRefusesAManifestChangedSinceTheList_data()
{
    QTest::addColumn<bool>("restoring");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    QTest::newRow("backup, queued meanwhile") << false << "UPDATE tblInManHeader SET status = '02' WHERE car = ?"
                                              << "berubah dari BC 1.1 menjadi QUEUED";
    QTest::newRow("backup, deleted meanwhile") << false << "DELETE FROM tblInManHeader WHERE car = ?" << "tidak ada lagi";
    QTest::newRow("backup, renumbered meanwhile")
        << false << "UPDATE tblInManHeader SET car = car || 'X' WHERE car = ?" << "tidak ada lagi";
    QTest::newRow("restore, answered again in the backup")
        << true << "UPDATE bkp.tblInManHeader SET status = '31' WHERE car = ?" << "berubah";
    QTest::newRow("restore, gone from the backup") << true << "DELETE FROM bkp.tblInManHeader WHERE car = ?"
                                                   << "tidak ada lagi";
}

// The run compares, in its transaction, each chosen manifest with what the
// list showed (its car and status) and refuses the whole run when one of
// them changed: nothing of the run stays in either file.
void TestManifestBackup::runRefusesAManifestChangedSinceTheList()
{
    QFETCH(bool, restoring);
    QFETCH(QString, change);
    QFETCH(QString, told);
    TestHome home;
    const QString first = car("20240305", 1), second = car("20240305", 2);
    addManifest(home, first, "21");
    addManifest(home, second, "21");
    if (restoring)
        ManifestBackup::backup("IN", {first, second}, true);
    {
        AttachedBackup attached;
        home.exec(change, {second});
    }
    const QStringList mainBefore = all(home.db());
    const QStringList bkpBefore = all(backup());
    const QList<ManifestBackup::Choice> chosen{{first, QString("21")}, {second, QString("21")}};
    QString message;
    try {
        if (restoring)
            ManifestBackup::restore("IN", chosen, true);
        else
            ManifestBackup::backup("IN", chosen, true);
    } catch (const KavError& e) {
        message = e.description();
    }
    QVERIFY2(message.contains(second) && message.contains(told) && message.contains("Re&fresh"), qPrintable(message));
    QCOMPARE(all(home.db()), mainBefore);
    QCOMPARE(all(backup()), bkpBefore);
}

QTEST_GUILESS_MAIN(TestManifestBackup)
#include "test_manifest_backup.moc"
