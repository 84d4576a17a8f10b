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
};

QList<Pending> pendingIn(const QString& schema)
{
    QList<Pending> out;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT tbl, car, ifnull(nodatang, '') FROM %1.kav_pending_move ORDER BY rowid")
                                     .arg(schema));
    while (q.next())
        out << Pending{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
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

// Deletes the source rows of one entry that have their copy in the target.
void finish(const Pending& p, const QString& source, const QString& target)
{
    checkTable(p.table);
    QString sql = QStringLiteral("DELETE FROM %1.%2 WHERE car = ?").arg(source, p.table);
    QVariantList binds{p.car};
    if (!p.nodatang.isEmpty()) {
        sql += QStringLiteral(" AND nodatang = ?");
        binds << p.nodatang;
    }
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1.%2 AS c WHERE %3)").arg(target, p.table, sameRow(p.table, QStringLiteral("c"), p.table));
    Database::exec(sql, binds);
}

int finishFrom(const QString& source, const QString& target)
{
    const QList<Pending> entries = pendingIn(target);
    if (entries.isEmpty())
        return 0;
    {
        Transaction t;
        for (const Pending& p : entries)
            finish(p, source, target);
        t.commit();
    }
    // Only now the entries go: cut short before, the deletion runs again and
    // finds nothing more to delete.
    Transaction t;
    Database::exec(QStringLiteral("DELETE FROM %1.kav_pending_move").arg(target));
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
    checkTable(table);
    QString sql = QStringLiteral("SELECT 1 FROM %1.%2 WHERE car = ?").arg(source, table);
    QVariantList binds{car};
    if (!nodatang.isEmpty()) {
        sql += QStringLiteral(" AND nodatang = ?");
        binds << nodatang;
    }
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1.%2 AS c WHERE %3) LIMIT 1")
               .arg(target, table, sameRow(table, QStringLiteral("c"), table));
    return !Database::exec(sql, binds).next();
}

int BackupMove::finishPending()
{
    return finishFrom(mainSchema(), backupSchema()) + finishFrom(backupSchema(), mainSchema());
}
