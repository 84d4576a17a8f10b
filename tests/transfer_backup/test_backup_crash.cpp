// Backups and restores killed at every statement and commit: the crash
// helper runs the move in its own process and kills itself at the n-th one;
// what it leaves must hold every document whole in one of the two files,
// and the next run must finish the move, nothing lost and nothing twice.
#include "killpoints.h"
#include "manifestfixture.h"
#include "othercopymeanwhile.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/manifestbackup.h"
#include "transfer/backup/rkspbackup.h"

#include <QSqlError>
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
    void documentChangedAfterACutShortMoveStaysWhole_data();
    void documentChangedAfterACutShortMoveStaysWhole();
    void movesLeftByAnotherCopyMeanwhileAreFinished();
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

// A move cut short after its copy was committed, the source document then
// changed before the next run (the clerk still sees it there): the next run
// deletes none of it. Seen: the unchanged rows left, the changed one stayed
// behind without its header, and a row added alike to one copied went too.
void TestBackupCrash::documentChangedAfterACutShortMoveStaysWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    const QString dtl = QStringLiteral("UPDATE tblDetilPKK SET novoy = 'V99' WHERE car = 'CAR1'");
    const QString pos = QStringLiteral("UPDATE tblInmanDetil SET bruto = 99 WHERE nopos = '0002'");
    const QString twin = QStringLiteral("INSERT INTO tblInmanDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, "
                                        "dokno) SELECT car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno "
                                        "FROM tblInmanDokumen");
    QTest::newRow("RKSP backup, arrival row changed") << "rksp-backup" << dtl;
    QTest::newRow("RKSP restore, arrival row changed") << "rksp-restore" << dtl;
    QTest::newRow("manifest backup, pos changed") << "manifest-backup" << pos;
    QTest::newRow("manifest backup, document added alike") << "manifest-backup" << twin;
    // A row deleted from the working database since the copy: the backup's
    // copy holds one row more, which a restore would bring back.
    QTest::newRow("manifest backup, container deleted")
        << "manifest-backup" << QStringLiteral("DELETE FROM tblInmanContainer WHERE nourut = 3");
    QTest::newRow("manifest backup, document deleted") << "manifest-backup" << QStringLiteral("DELETE FROM tblInmanDokumen");
    QTest::newRow("manifest restore, pos changed") << "manifest-restore" << pos;
    QTest::newRow("manifest restore, document added alike") << "manifest-restore" << twin;
}

void TestBackupCrash::documentChangedAfterACutShortMoveStaysWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    const bool manifest = kind.startsWith(QLatin1String("manifest"));
    const bool restoring = kind.endsWith(QLatin1String("restore"));
    const QString c = manifest ? car("20240305", 1) : QStringLiteral("CAR1");
    const QStringList tables = manifest ? QStringList{"tblInmanHeader", "tblInmanDetil", "tblInmanContainer",
                                                      "tblInmanHS", "tblInmanDokumen"}
                                        : QStringList{"tblHeaderPKK", "tblDetilPKK"};
    TestHome home;
    if (manifest)
        addManifest(home, c, "21");
    else
        addDocument(home, c, "000001", "781", "05");
    // The copy committed with its entries, the source's deletion not run:
    // the state a run killed between the two leaves.
    if (manifest)
        ManifestBackup::backup(QStringLiteral("IN"), QStringList{c}, restoring);
    else
        RkspBackup::backup({{c, "000001"}}, restoring);
    if (restoring) {
        if (manifest)
            ManifestBackup::restore(QStringLiteral("IN"), QStringList{c}, false);
        else
            RkspBackup::restore({{c, "000001"}}, false);
    }
    {
        QSqlDatabase bk = backup();
        QSqlDatabase target = restoring ? home.db() : bk;
        for (const QString& t : tables) {
            QSqlQuery q(target);
            q.prepare(QStringLiteral("INSERT INTO kav_pending_move (tbl, car, nodatang) VALUES (?, ?, ?)"));
            q.addBindValue(t);
            q.addBindValue(c);
            q.addBindValue(t == QLatin1String("tblDetilPKK") ? QVariant(QStringLiteral("000001")) : QVariant());
            QVERIFY(q.exec());
        }
        QSqlQuery q(restoring ? bk : home.db());
        QVERIFY2(q.exec(change), qPrintable(q.lastError().text()));
    }
    QStringList source, target;
    {
        QSqlDatabase bk = backup();
        source = rowsOf(restoring ? bk : home.db(), tables, c);
        target = rowsOf(restoring ? home.db() : bk, tables, c);
    }
    // The next run, of nothing chosen, finishes what the cut-short one left.
    if (manifest)
        ManifestBackup::backup(QStringLiteral("IN"), QStringList{}, false);
    else
        RkspBackup::backup({}, false);
    QSqlDatabase bk = backup();
    QCOMPARE(rowsOf(restoring ? bk : home.db(), tables, c), source);
    QCOMPARE(rowsOf(restoring ? home.db() : bk, tables, c), target);
    for (QSqlDatabase db : {home.db(), bk}) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM kav_pending_move")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
}

// Another copy of the program (a process of its own) restores an RKSP and
// is killed after its commit, its deletion from the backup still to come,
// while this copy finishes what a cut-short run of its own left: this copy
// clears only the entries it finished, and the next run deletes the other
// copy's document from the backup, not leaving it in both files.
void TestBackupCrash::movesLeftByAnotherCopyMeanwhileAreFinished()
{
    TestHome home;
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "05");
    RkspBackup::backup({{"CAR2", "000002"}}, true);
    QCOMPARE(count(home.db(), "tblHeaderPKK", "CAR2"), 0);
    // CAR1 restored, deleted from the backup, its entries not yet cleared.
    for (const char* t : {"tblHeaderPKK", "tblDetilPKK"})
        home.exec(QStringLiteral("INSERT INTO kav_pending_move (tbl, car) VALUES (?, 'CAR1')"), {QString::fromLatin1(t)});
    const QStringList whole = rowsOf(home.db(), {"tblHeaderPKK", "tblDetilPKK"}, "CAR1");
    KillPoints::HelperRun other;
    {
        OtherCopyMeanwhile meanwhile("BEGIN", [&](QSqlDatabase& db) {
            other = KillPoints::killAt(home, QStringLiteral("db.committed"), 3, {"rksp-restore"});
            QSqlQuery q(db);
            return other.crashed && q.exec(QStringLiteral("SELECT count(*) FROM kav_pending_move WHERE car = 'CAR2'"))
                   && q.next() && q.value(0).toInt() > 0;
        });
        RkspBackup::restore({}, false);
        QVERIFY2(meanwhile.done(), qPrintable(other.out));
    }
    RkspBackup::restore({}, false);
    QSqlDatabase bk = backup();
    for (const char* c : {"CAR1", "CAR2"})
        QVERIFY2(absent(bk, {"tblHeaderPKK", "tblDetilPKK"}, QString::fromLatin1(c)), c);
    QCOMPARE(count(home.db(), "tblHeaderPKK", "CAR2"), 1);
    QCOMPARE(count(home.db(), "tblDetilPKK", "CAR2"), 1);
    QCOMPARE(rowsOf(home.db(), {"tblHeaderPKK", "tblDetilPKK"}, "CAR1"), whole);
    QSqlQuery q(home.db());
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM kav_pending_move")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestBackupCrash)
#include "test_backup_crash.moc"
