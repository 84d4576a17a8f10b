#include "transfer/backup/rkspbackup.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/backupmove.h"

#include <QHash>
#include <QScopeGuard>

#include <exception>

namespace {
bool exists(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.next();
}

int affected(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.numRowsAffected();
}

// Copies the rows a WHERE clause picks from one schema's table into the
// other's, every column by name. Returns the number of rows copied.
int copyRows(const QString& table, const QString& from, const QString& to, const QString& where,
             const QVariantList& binds)
{
    const QString cols = BackupMove::columnList(table);
    return affected(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2 WHERE %5")
                        .arg(to, table, cols, from, where),
                    binds);
}
}

RkspMoveResult RkspBackup::backup(const QList<RkspChoice>& chosen, bool deleteBc10, const std::function<void()>& documentDone)
{
    RkspMoveResult result;
    AttachedBackup attached;
    const QString mainSchema = BackupMove::mainSchema();
    const QString bkpSchema = BackupMove::backupSchema();
    BackupMove::finishPending();
    // The chosen arrival rows by document, in the order chosen: a document
    // with several chosen rows is copied once, with all of them.
    QStringList cars;
    QHash<QString, QStringList> arrivals;
    for (const RkspChoice& c : chosen) {
        const QString car = c.car.trimmed();
        if (!arrivals.contains(car))
            cars << car;
        if (!arrivals[car].contains(c.nodatang.trimmed()))
            arrivals[car] << c.nodatang.trimmed();
    }
    const QString hdrWhere = QStringLiteral("car = ? AND kddok = '781'");
    Transaction t;
    for (const QString& car : cars) {
        const QStringList rows = arrivals.value(car);
        // Told once per chosen row, also when it is passed over.
        const auto done = qScopeGuard([&documentDone, &rows] {
            if (documentDone && std::uncaught_exceptions() == 0)
                for (qsizetype i = 0; i < rows.size(); ++i)
                    documentDone();
        });
        // A document gone from the working database, or none of whose chosen
        // rows it still holds, keeps its earlier copy.
        QStringList held;
        for (const QString& nodatang : rows)
            if (exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang}))
                held << nodatang;
        if (!exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE ") + hdrWhere, {car}) || held.isEmpty()) {
            result.missing += int(rows.size());
            continue;
        }
        result.missing += int(rows.size() - held.size());
        // The earlier copy leaves once per document and run, before any of
        // this run's rows of it is copied.
        affected(QStringLiteral("DELETE FROM bkp.tblHeaderPKK WHERE car = ?"), {car});
        affected(QStringLiteral("DELETE FROM bkp.tblDetilPKK WHERE car = ?"), {car});
        if (copyRows(QStringLiteral("tblHeaderPKK"), mainSchema, bkpSchema, hdrWhere, {car}) != 1)
            throw KavError(-1, QStringLiteral("Header %1 tidak tersalin ke backup.").arg(car), QStringLiteral("Backup"));
        // A row counts only once it is in the backup.
        for (const QString& nodatang : held) {
            if (copyRows(QStringLiteral("tblDetilPKK"), mainSchema, bkpSchema, QStringLiteral("car = ? AND nodatang = ?"),
                         {car, nodatang})
                != 1)
                throw KavError(-1, QStringLiteral("Kedatangan %1 dokumen %2 tidak tersalin ke backup.").arg(nodatang, car),
                               QStringLiteral("Backup"));
            ++result.copied;
        }
        // The stored status decides, read in this transaction, not the word
        // the list showed when it was filled. The rows leave the working
        // database once their copy is committed; the header goes with them
        // only when no other arrival row of the document stays behind.
        if (!deleteBc10
            || !exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE car = ? AND kddok = '781' AND status = '05'"),
                       {car}))
            continue;
        for (const QString& nodatang : held) {
            BackupMove::recordPending(bkpSchema, QStringLiteral("tblDetilPKK"), car, nodatang);
            ++result.deleted;
        }
        QStringList marks(held.size(), QStringLiteral("?"));
        QVariantList binds{car};
        for (const QString& nodatang : held)
            binds << nodatang;
        if (!exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang NOT IN (%1)")
                        .arg(marks.join(u',')),
                    binds))
            BackupMove::recordPending(bkpSchema, QStringLiteral("tblHeaderPKK"), car);
    }
    t.commit();
    BackupMove::finishPending();
    return result;
}

RkspMoveResult RkspBackup::restore(const QList<RkspChoice>& chosen, bool deleteFromBackup,
                                   const std::function<void()>& documentDone)
{
    RkspMoveResult result;
    AttachedBackup attached;
    const QString mainSchema = BackupMove::mainSchema();
    const QString bkpSchema = BackupMove::backupSchema();
    BackupMove::finishPending();
    // The chosen arrival rows by document, in the order chosen.
    QStringList cars;
    QHash<QString, QStringList> arrivals;
    for (const RkspChoice& c : chosen) {
        const QString car = c.car.trimmed();
        if (!arrivals.contains(car))
            cars << car;
        arrivals[car] << c.nodatang.trimmed();
    }
    Transaction t;
    for (const QString& car : cars) {
        const auto done = qScopeGuard([&documentDone] {
            if (documentDone && std::uncaught_exceptions() == 0)
                documentDone();
        });
        const bool hdrInBackup
            = exists(QStringLiteral("SELECT 1 FROM bkp.tblHeaderPKK WHERE car = ? AND kddok = '781'"), {car});
        bool anyInBackup = hdrInBackup;
        bool copiedAny = false;
        if (hdrInBackup) {
            // The header's key is car alone: a JKSP under the same car is an
            // existing row too.
            if (exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE car = ?"), {car}))
                ++result.skipped;
            else
                copiedAny = copyRows(QStringLiteral("tblHeaderPKK"), bkpSchema, mainSchema,
                                     QStringLiteral("car = ? AND kddok = '781'"), {car})
                            > 0;
        }
        for (const QString& nodatang : arrivals.value(car)) {
            if (!exists(QStringLiteral("SELECT 1 FROM bkp.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang}))
                continue;
            anyInBackup = true;
            if (exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang}))
                ++result.skipped;
            else
                copiedAny = copyRows(QStringLiteral("tblDetilPKK"), bkpSchema, mainSchema,
                                     QStringLiteral("car = ? AND nodatang = ?"), {car, nodatang})
                                > 0
                            || copiedAny;
        }
        if (!anyInBackup) {
            ++result.missing;
            continue;
        }
        if (copiedAny)
            ++result.copied;
        if (!deleteFromBackup)
            continue;
        // The document leaves the backup whole once the working database's
        // copy is committed, or stays there whole: the working database
        // must hold every one of its rows as the backup holds them.
        if (BackupMove::hasExactCopies(bkpSchema, mainSchema, QStringLiteral("tblHeaderPKK"), car)
            && BackupMove::hasExactCopies(bkpSchema, mainSchema, QStringLiteral("tblDetilPKK"), car)) {
            BackupMove::recordPending(mainSchema, QStringLiteral("tblDetilPKK"), car);
            BackupMove::recordPending(mainSchema, QStringLiteral("tblHeaderPKK"), car);
            ++result.deleted;
        } else {
            result.kept << car;
        }
    }
    t.commit();
    BackupMove::finishPending();
    return result;
}
