#include "transfer/backup/rkspbackup.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/backupmove.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

// The columns of a working-database table, quoted, in the table's order:
// rows are copied column by column by name, so a target that lacks one of
// them refuses the insert and the run rolls back.
QString columnList(const QString& table)
{
    const QSqlRecord rec = Database::main().record(table);
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << u'"' + rec.fieldName(i) + u'"';
    return cols.join(u',');
}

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
    const QString cols = columnList(table);
    return affected(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2 WHERE %5")
                        .arg(to, table, cols, from, where),
                    binds);
}

const QString kMain = QStringLiteral("main");
const QString kBkp = QString::fromLatin1(BackupDatabase::kSchema);
}

RkspMoveResult RkspBackup::backup(const QList<RkspChoice>& chosen, bool deleteBc10)
{
    RkspMoveResult result;
    AttachedBackup attached;
    BackupMove::finishPending();
    Transaction t;
    for (const RkspChoice& c : chosen) {
        const QString car = c.car.trimmed();
        const QString nodatang = c.nodatang.trimmed();
        const QString hdrWhere = QStringLiteral("car = ? AND kddok = '781'");
        // A document gone from the working database keeps its earlier copy.
        if (!exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE ") + hdrWhere, {car})) {
            ++result.missing;
            continue;
        }
        affected(QStringLiteral("DELETE FROM bkp.tblHeaderPKK WHERE car = ?"), {car});
        affected(QStringLiteral("DELETE FROM bkp.tblDetilPKK WHERE car = ?"), {car});
        if (copyRows(QStringLiteral("tblHeaderPKK"), kMain, kBkp, hdrWhere, {car}) != 1)
            throw KavError(-1, QStringLiteral("Header %1 tidak tersalin ke backup.").arg(car), QStringLiteral("Backup"));
        copyRows(QStringLiteral("tblDetilPKK"), kMain, kBkp, QStringLiteral("car = ? AND nodatang = ?"),
                 {car, nodatang});
        ++result.copied;
        // The stored status decides, read in this transaction, not the word
        // the list showed when it was filled. The document leaves the working
        // database once its copy is committed.
        if (deleteBc10
            && exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE car = ? AND kddok = '781' AND status = '05'"),
                      {car})) {
            BackupMove::recordPending(kBkp, QStringLiteral("tblDetilPKK"), car, nodatang);
            BackupMove::recordPending(kBkp, QStringLiteral("tblHeaderPKK"), car);
            ++result.deleted;
        }
    }
    t.commit();
    BackupMove::finishPending();
    return result;
}

RkspMoveResult RkspBackup::restore(const QList<RkspChoice>& chosen, bool deleteFromBackup)
{
    RkspMoveResult result;
    AttachedBackup attached;
    BackupMove::finishPending();
    Transaction t;
    for (const RkspChoice& c : chosen) {
        const QString car = c.car.trimmed();
        const QString nodatang = c.nodatang.trimmed();
        const bool hdrInBackup
            = exists(QStringLiteral("SELECT 1 FROM bkp.tblHeaderPKK WHERE car = ? AND kddok = '781'"), {car});
        const bool dtlInBackup
            = exists(QStringLiteral("SELECT 1 FROM bkp.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang});
        if (!hdrInBackup && !dtlInBackup) {
            ++result.missing;
            continue;
        }
        bool copiedAny = false;
        if (hdrInBackup) {
            // The header's key is car alone: a JKSP under the same car is an
            // existing row too.
            if (exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE car = ?"), {car}))
                ++result.skipped;
            else
                copiedAny = copyRows(QStringLiteral("tblHeaderPKK"), kBkp, kMain,
                                     QStringLiteral("car = ? AND kddok = '781'"), {car})
                            > 0;
        }
        if (dtlInBackup) {
            if (exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang}))
                ++result.skipped;
            else
                copiedAny = copyRows(QStringLiteral("tblDetilPKK"), kBkp, kMain,
                                     QStringLiteral("car = ? AND nodatang = ?"), {car, nodatang})
                                > 0
                            || copiedAny;
        }
        if (copiedAny)
            ++result.copied;
        if (deleteFromBackup) {
            // The backup's rows go once the working database's copy is
            // committed; a row the working database holds otherwise (a
            // skipped key with other values) keeps its backup.
            BackupMove::recordPending(kMain, QStringLiteral("tblDetilPKK"), car, nodatang);
            BackupMove::recordPending(kMain, QStringLiteral("tblHeaderPKK"), car);
            ++result.deleted;
        }
    }
    t.commit();
    BackupMove::finishPending();
    return result;
}
