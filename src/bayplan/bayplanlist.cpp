/*
 * Reads bay plan headers for the list windows and turns them into the cells of a line. rows()
 * builds its WHERE clause from the agent and the kind; cells() takes one of its rows and ends with
 * the status word from GetStatusBayplan().
 */
#include "bayplan/bayplanlist.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "bayplan/bayplanrecord.h"
#include "bayplan/bayplanstatus.h"
#include "common/lookups.h"
#include "platform/database.h"

QList<BayplanList::Row> BayplanList::rows(Kind kind, const QString& agent)
{
    QStringList where;
    QVariantList binds;
    if (!BayplanRecord::SeesAllAgents(agent)) {
        where << QStringLiteral("kdagen = ?");
        binds << agent;
    }
    // Kind::All adds no condition, so for an agent who sees all agents there is no WHERE at all.
    if (kind == Kind::Ready)
        where << QStringLiteral("status = '01'");
    else if (kind == Kind::Queued)
        where << QStringLiteral("status = '02'");
    QString sql = QStringLiteral("SELECT noaju, tgaju, kdto, nmkapal, tgtiba, kdagen, snrf, status "
                                 "FROM tblHeaderBayplanBkr");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The status list sorts by the text of the date, day first, as it always has.
    sql += kind == Kind::All ? QStringLiteral(" ORDER BY tgaju, noaju") : QStringLiteral(" ORDER BY rowid");
    QSqlQuery q(Database::main());
    if (!q.prepare(sql))
        Database::raise(q.lastError(), sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        Database::raise(q.lastError(), sql);
    QList<Row> out;
    while (q.next()) {
        Row r;
        // The positions follow the column order of the SELECT above; a column added in its middle
        // shifts those after it.
        r.noaju = FieldText(q.value(0));
        r.tgaju = FieldText(q.value(1));
        r.kdto = FieldText(q.value(2));
        r.nmkapal = FieldText(q.value(3));
        r.tgtiba = FieldText(q.value(4));
        r.kdagen = FieldText(q.value(5));
        r.snrf = FieldText(q.value(6));
        r.status = FieldText(q.value(7));
        out << r;
    }
    return out;
}

QStringList BayplanList::cells(const Row& r, bool withSnrf)
{
    QStringList c{r.noaju, r.tgaju, r.kdto, r.nmkapal, r.tgtiba, r.kdagen};
    // With snrf the status word moves from cell 6 to cell 7, which matters to a window reading
    // cells by number.
    if (withSnrf)
        c << r.snrf;
    c << GetStatusBayplan(r.status);
    return c;
}
