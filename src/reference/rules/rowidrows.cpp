/*
 * Reads tables together with their row numbers and writes back to exactly the row that is current
 * in a Recordset. select adds the kav_rowid column, open names it as the set's row identity, and
 * the writing methods take their target from it through rowid. A set passed to them must therefore
 * come from a select statement. updateShown and remove also compare the shown values before they
 * write, while update does not.
 */
#include "reference/rules/rowidrows.h"

#include "common/data/recordset.h"
#include "platform/database.h"
#include "reference/rules/refsql.h"

#include <QSqlRecord>

QString RowidRows::select(const QString& table, const QString& tail)
{
    return QStringLiteral("SELECT rowid AS kav_rowid, * FROM ") + table + tail;
}

std::unique_ptr<Recordset> RowidRows::open(const QString& sql, const QVariantList& binds)
{
    auto rs = std::make_unique<Recordset>(Database::main(), sql, binds);
    rs->setRowIdentity(QString::fromLatin1(kColumn));
    return rs;
}

void RowidRows::append(Recordset& rs, const QString& table, const QVariantMap& values)
{
    // The row set inserts into its table; its writes otherwise go through here.
    rs.setTable(table, {});
    rs.AddNew(values);
    // The new row's number must be read before any other insert; without it, later writes could
    // not address this row.
    rs.setValue(QString::fromLatin1(kColumn), RefSql::lastRowid());
}

int RowidRows::update(Recordset& rs, const QString& table, const QVariantMap& values)
{
    // The values must not be empty, or the SET list has no column. The map runs in key order and
    // the row number is bound last: b = 2 and a = 1 on row 7 give "SET a = ?, b = ? WHERE rowid =
    // ?" with 1, 2, 7.
    QStringList sets;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        binds << it.value();
    }
    binds << rowid(rs);
    const int changed = RefSql::write(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                                          + QStringLiteral(" WHERE rowid = ?"),
                                      binds);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rs.setValue(it.key(), it.value());
    return changed;
}

BoundRowResult RowidRows::updateShown(Recordset& rs, const QString& table, const QVariantMap& shown,
                                      const QVariantMap& changes)
{
    const BoundRowResult result = WriteBoundRow({table, QStringLiteral("rowid = ?"), {rowid(rs)}, shown, changes});
    // The set takes the changes only after the table has them, so a refused write leaves it as it
    // was.
    if (result == BoundRowResult::Written)
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            rs.setValue(it.key(), it.value());
    if (result == BoundRowResult::ChangedElsewhere) {
        // The row set takes the row as stored now, so that showing it again
        // ("Batal") lets the clerk change what is really there.
        QSqlQuery q = RefSql::exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE rowid = ?"), {rowid(rs)});
        if (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                rs.setValue(r.fieldName(i), r.value(i));
        }
    }
    return result;
}

BoundRowResult RowidRows::remove(const Recordset& rs, const QString& table)
{
    QVariantMap shown;
    // kav_rowid is left out because it is a name given by the select, not a column of the table to
    // compare.
    for (const QString& column : rs.fieldNames())
        if (column.compare(QLatin1String(kColumn), Qt::CaseInsensitive) != 0)
            shown.insert(column, rs.value(column));
    return DeleteBoundRow({table, QStringLiteral("rowid = ?"), {rowid(rs)}, shown, {}});
}

bool RowidRows::findRowid(Recordset& rs, qint64 id)
{
    // An empty set has no row to search, so it answers false before Find is called.
    return !rs.isEmpty() && rs.Find([id](const Recordset& r) { return rowid(r) == id; }, true);
}

qint64 RowidRows::rowid(const Recordset& rs)
{
    return rs.value(QString::fromLatin1(kColumn)).toLongLong();
}
