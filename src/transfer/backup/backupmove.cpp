#include "transfer/backup/backupmove.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"
#include "transfer/backup/backupdatabase.h"

#include <QList>
#include <QSqlRecord>
#include <QStringList>

namespace {

struct Pending
{
    QString table, car, nodatang;
    qint64 rowid = 0;
};

QList<Pending> pendingIn(const QString& schema)
{
    QList<Pending> out;
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT tbl, car, ifnull(nodatang, ''), rowid FROM %1.kav_pending_move ORDER BY rowid").arg(schema));
    while (q.next())
        out << Pending{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toLongLong()};
    return out;
}

// "c.col IS t.col" for every column of the table, compared with their case:
// a copy counts only when it holds exactly what the source row holds.
QString sameRow(const QString& table, const QString& copy, const QString& source)
{
    const QSqlRecord rec = Database::main().record(table);
    if (rec.isEmpty())
        throw KavError(-1, QStringLiteral("Tabel %1 tidak ditemukan.").arg(table), QStringLiteral("Backup"));
    QStringList terms{QStringLiteral("%1.car = %2.car").arg(copy, source)};
    for (const QString& column : OneRow::sharedColumns(rec))
        terms << QStringLiteral("%1.%3 IS %2.%3 COLLATE BINARY").arg(copy, source, column);
    return terms.join(QStringLiteral(" AND "));
}

void checkTable(const QString& table)
{
    for (const QChar c : table)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            throw KavError(5, QStringLiteral("Nama tabel %1 tidak sah.").arg(table), QStringLiteral("Backup"));
}

// The rows of one table with this car (and this arrival number, when it is
// not empty) in the source, each row held by the target exactly as often as
// by the source: two rows alike count as two. With noMore, the target also
// holds no other row of them: the two hold the same rows.
bool wholeIn(const QString& source, const QString& target, const QString& table, const QString& car,
             const QString& nodatang, bool noMore = false)
{
    checkTable(table);
    QString which = QStringLiteral("car = ?");
    QVariantList binds{car};
    if (!nodatang.isEmpty()) {
        which += QStringLiteral(" AND nodatang = ?");
        binds << nodatang;
    }
    const QString sql =
        QStringLiteral("SELECT 1 FROM %1.%2 AS s WHERE s.car = ?%3 AND (SELECT count(*) FROM %1.%2 AS x WHERE %4) <> "
                       "(SELECT count(*) FROM %5.%2 AS c WHERE %6) LIMIT 1")
            .arg(source, table, nodatang.isEmpty() ? QString() : QStringLiteral(" AND s.nodatang = ?"),
                 sameRow(table, QStringLiteral("x"), QStringLiteral("s")), target,
                 sameRow(table, QStringLiteral("c"), QStringLiteral("s")));
    if (Database::exec(sql, binds).next())
        return false;
    if (!noMore)
        return true;
    QSqlQuery n = Database::exec(
        QStringLiteral("SELECT (SELECT count(*) FROM %1.%3 WHERE %4) = (SELECT count(*) FROM %2.%3 WHERE %4)")
            .arg(source, target, table, which),
        binds + binds);
    return n.next() && n.value(0).toBool();
}

// Deletes the source rows one entry names: every row of the document in the
// table (or its one arrival row).
void finish(const Pending& p, const QString& source)
{
    // Every row of the document in the table, or its one arrival row.
    QString sql = QStringLiteral("DELETE FROM %1.%2 WHERE car = ?").arg(source, p.table);
    QVariantList binds{p.car};
    if (!p.nodatang.isEmpty()) {
        sql += QStringLiteral(" AND nodatang = ?");
        binds << p.nodatang;
    }
    Database::exec(sql, binds);
}

int finishFrom(const QString& source, const QString& target)
{
    if (pendingIn(target).isEmpty())
        return 0;
    // The entries are read where the write lock is held: another copy of the
    // program may have finished them meanwhile, or recorded its own.
    QList<Pending> entries;
    {
        // A document leaves the source only when the target holds every row
        // the entries name as the source holds it now. A document changed in
        // the source since its copy was taken (the clerk still saw it there
        // after a run cut short) stays there whole, the copy beside it. A
        // backup copy must hold nothing more either: a row deleted from the
        // working database since the copy (a container, a customs document)
        // would come back with the restore.
        const bool noMore = target == BackupMove::backupSchema();
        Transaction t;
        entries = pendingIn(target);
        QStringList cars;
        for (const Pending& p : entries)
            if (!cars.contains(p.car, Qt::CaseInsensitive))
                cars << p.car;
        for (const QString& car : cars) {
            bool whole = true;
            for (const Pending& p : entries)
                whole = whole && (p.car.compare(car, Qt::CaseInsensitive) != 0 || wholeIn(source, target, p.table, p.car, p.nodatang, noMore));
            if (!whole)
                continue;
            for (const Pending& p : entries)
                if (p.car.compare(car, Qt::CaseInsensitive) == 0)
                    finish(p, source);
        }
        t.commit();
    }
    // Only now the entries go: cut short before, the deletion runs again and
    // finds nothing more to delete. Only the entries finished above: one
    // another copy of the program recorded since is left for its own finish
    // (or the next run, when that copy was cut short).
    Transaction t;
    for (const Pending& p : entries)
        // The entry read, by its row and its values: a row number freed by
        // another copy's clearing may name an entry of its own since.
        Database::exec(QStringLiteral("DELETE FROM %1.kav_pending_move WHERE rowid = ? AND tbl = ? AND car = ? "
                                      "AND ifnull(nodatang, '') = ?")
                           .arg(target),
                       {p.rowid, p.table, p.car, p.nodatang});
    t.commit();
    return int(entries.size());
}
}

QString BackupMove::mainSchema()
{
    return QStringLiteral("main");
}

QString BackupMove::backupSchema()
{
    return QString::fromLatin1(BackupDatabase::kSchema);
}

QString BackupMove::columnList(const QString& table)
{
    // The working database's own row key stays behind: the copy gets its
    // own in the other file.
    return OneRow::sharedColumns(Database::main().record(table)).join(u',');
}

void BackupMove::recordPending(const QString& target, const QString& table, const QString& car, const QString& nodatang)
{
    Database::exec(QStringLiteral("INSERT INTO %1.kav_pending_move (tbl, car, nodatang) VALUES (?, ?, ?)").arg(target),
                   {table, car, nodatang.isEmpty() ? QVariant() : QVariant(nodatang)});
}

bool BackupMove::hasExactCopies(const QString& source, const QString& target, const QString& table, const QString& car,
                                const QString& nodatang)
{
    return wholeIn(source, target, table, car, nodatang);
}

int BackupMove::finishPending()
{
    return finishFrom(mainSchema(), backupSchema()) + finishFrom(backupSchema(), mainSchema());
}
