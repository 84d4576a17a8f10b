// Backups and restores killed at every statement and commit: the crash
// helper runs the move in its own process and kills itself at the n-th one;
// what it leaves must hold every document whole in one of the two files,
// and the next run must finish the move, nothing lost and nothing twice.
#include "killpoints.h"
#include "manifestfixture.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/manifestbackup.h"
#include "transfer/backup/rkspbackup.h"

#include <QtTest>

using namespace BackupFixture;
using namespace ManifestFixture;

namespace {

// A document's rows in one file, table by table, each row as its values.
QStringList rowsOf(QSqlDatabase db, const QStringList& tables, const QString& car)
{
    QStringList out;
    for (const QString& t : tables) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t));
        q.addBindValue(car);
        q.exec();
        QStringList rows;
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < q.record().count(); ++i)
                v << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            rows << v.join(u'|');
        }
        rows.sort();
        out << t << rows;
    }
    return out;
}

bool absent(QSqlDatabase db, const QStringList& tables, const QString& car)
{
    for (const QString& t : tables)
        if (count(db, t, car) > 0)
            return false;
    return true;
}
}

class TestBackupCrash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedMoveLosesNothing_data();
    void killedMoveLosesNothing();
};

void TestBackupCrash::killedMoveLosesNothing_data()
{
    QTest::addColumn<bool>("manifest");
    QTest::addColumn<bool>("restoring");
    QTest::newRow("RKSP backup") << false << false;
    QTest::newRow("RKSP restore") << false << true;
    QTest::newRow("manifest backup") << true << false;
    QTest::newRow("manifest restore") << true << true;
}

void TestBackupCrash::killedMoveLosesNothing()
{
    QFETCH(bool, manifest);
    QFETCH(bool, restoring);
    // A manifest alone reaches some thirty points; RKSPs come two at a time.
    const QStringList cars = manifest ? QStringList{car("20240305", 1)}
                                      : QStringList{QStringLiteral("CAR1"), QStringLiteral("CAR2")};
    const QStringList tables = manifest ? QStringList{"tblInmanHeader", "tblInmanDetil", "tblInmanContainer",
                                                      "tblInmanHS", "tblInmanDokumen"}
                                        : QStringList{"tblHeaderPKK", "tblDetilPKK"};
    const QList<RkspChoice> rksps{{cars.value(0), "000001"}, {cars.value(1), "000002"}};
    const auto move = [&](bool restore) {
        if (manifest && restore)
            ManifestBackup::restore(QStringLiteral("IN"), cars, true);
        else if (manifest)
            ManifestBackup::backup(QStringLiteral("IN"), cars, true);
        else if (restore)
            RkspBackup::restore(rksps, true);
        else
            RkspBackup::backup(rksps, true);
    };
    const QStringList action = manifest ? QStringList{restoring ? "manifest-restore" : "manifest-backup", "IN"}
                                        : QStringList{restoring ? "rksp-restore" : "rksp-backup"};

    int killed = 0;
    for (int n = 1; n < 500; ++n) {
        TestHome home;
        if (manifest) {
            addManifest(home, cars[0], "21");
        } else {
            addDocument(home, cars[0], "000001", "781", "05");
            addDocument(home, cars[1], "000002", "781", "05");
        }
        QMap<QString, QStringList> whole;
        for (const QString& c : cars)
            whole[c] = rowsOf(home.db(), tables, c);
        if (restoring)
            move(false);  // into the backup first
        BackupDatabase::ensure();

        const KillPoints::HelperRun r = KillPoints::killAt(home, QStringLiteral("db.*"), n, action);
        if (!r.crashed) {
            QVERIFY2(r.exitCode == 3, qPrintable(r.out));  // the move ended before the n-th point
            break;
        }
        ++killed;
        {
            QSqlDatabase bk = backup();
            for (const QString& c : cars) {
                const bool inMain = rowsOf(home.db(), tables, c) == whole[c];
                const bool inBackup = rowsOf(bk, tables, c) == whole[c];
                QVERIFY2(inMain || inBackup, qPrintable(QStringLiteral("point %1: %2 lost").arg(n).arg(c)));
            }
        }
        // The next run finishes the move. When the cut-short run had
        // committed its copy, the source rows leave as the next run starts,
        // and the same choice is then refused as gone from the source.
        try {
            move(restoring);
        } catch (const KavError& e) {
            QVERIFY2(e.description().contains(QStringLiteral("tidak ada lagi")), qPrintable(e.description()));
        }
        QSqlDatabase bk = backup();
        QSqlDatabase target = restoring ? home.db() : bk;
        QSqlDatabase source = restoring ? bk : home.db();
        for (const QString& c : cars) {
            QVERIFY2(rowsOf(target, tables, c) == whole[c], qPrintable(QStringLiteral("point %1: %2 not whole").arg(n).arg(c)));
            QVERIFY2(absent(source, tables, c), qPrintable(QStringLiteral("point %1: %2 twice").arg(n).arg(c)));
        }
    }
    QVERIFY(killed > 10);
}

QTEST_GUILESS_MAIN(TestBackupCrash)
#include "test_backup_crash.moc"
