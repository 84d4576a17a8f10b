#include "common/data/listfindplanner.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

void ListFindPlanner::setStatement(const QString& connection, const ListStatement& statement)
{
    m_connection = connection;
    m_sql = statement.sql;
    m_binds = statement.binds;
    m_order = statement.order;
    m_tieBreak = statement.tieBreak;
    m_groups = statement.groups;
    makeTerms();
}

void ListFindPlanner::setSort(const QList<SortTerm>& sort, Qt::SortOrder direction)
{
    m_sort = sort;
    m_direction = direction;
    makeTerms();
}

void ListFindPlanner::clear()
{
    m_sql.clear();
    m_binds.clear();
    m_order.clear();
    m_tieBreak.clear();
    m_groups = {};
    makeTerms();
}

void ListFindPlanner::makeTerms()
{
    m_terms.clear();
    // Every term of the column's sort goes the clicked way.
    for (const SortTerm& t : m_sort)
        m_terms << Term{m_direction == Qt::DescendingOrder ? t.reversed() : t, false};
    for (const SortTerm& t : m_order)
        m_terms << Term{t, false};
    for (const SortTerm& t : m_tieBreak)
        m_terms << Term{t, true};
    m_tieBreaks = int(m_tieBreak.size());
}

QString ListFindPlanner::orderBy() const
{
    QStringList out;
    for (const Term& t : m_terms)
        out << t.sort.orderSql();
    return out.join(QStringLiteral(", "));
}

QString ListFindPlanner::reversedOrderBy() const
{
    QStringList out;
    for (const Term& t : m_terms)
        out << t.sort.orderSql(true);
    return out.join(QStringLiteral(", "));
}

QString ListFindPlanner::wrapped() const
{
    return QStringLiteral("SELECT * FROM (") + m_sql + QStringLiteral(") AS l");
}

QString ListFindPlanner::selected(bool withValues) const
{
    if (!withValues)
        return wrapped();
    QStringList values;
    int i = 0;
    for (const Term& t : m_terms)
        values << QStringLiteral("%1 AS kav_v%2").arg(t.sort.expression()).arg(i++);
    return QStringLiteral("SELECT l.*, ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + m_sql
         + QStringLiteral(") AS l");
}

QString ListFindPlanner::pageSql() const
{
    QString sql = wrapped();
    const QString order = orderBy();
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql + QStringLiteral(" LIMIT ? OFFSET ?");
}

QString ListFindPlanner::hitSql(const QString& where, bool listOrderOnly) const
{
    // Ordered by the list's own order without its tie-break, an index gives
    // the rows in order and the scan stops at the first hit; the tie-break
    // would make SQLite sort every hit first.
    const HitOrder o = hitOrder(listOrderOnly);
    return QStringLiteral("SELECT ") + o.values + QStringLiteral(" FROM (") + m_sql + QStringLiteral(") AS l WHERE ")
         + where + o.orderBy + QStringLiteral(" LIMIT 1");
}

ListFindPlanner::HitOrder ListFindPlanner::hitOrder(bool listOrderOnly) const
{
    QStringList values, order;
    for (const Term& t : m_terms) {
        if (listOrderOnly && t.tieBreak)
            continue;
        values << t.sort.value();
        order << t.sort.orderSql();
    }
    return {values.isEmpty() ? QStringLiteral("1") : values.join(QStringLiteral(", ")),
            order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "))};
}

bool ListFindPlanner::findsInTwoSteps() const
{
    // Only when the list has an order of its own and the tie-break adds a
    // term to it.
    QList<SortTerm> own;
    bool more = false;
    for (const Term& t : m_terms) {
        if (!t.tieBreak)
            own << t.sort;
        else if (std::none_of(own.cbegin(), own.cend(), [&](const SortTerm& o) {
                     return o.value().compare(t.sort.value(), Qt::CaseInsensitive) == 0;
                 }))
            more = true;
    }
    return !own.isEmpty() && more;
}

QString ListFindPlanner::findSql(const QString& condition) const
{
    return hitSql(u'(' + condition + u')', findsInTwoSteps());
}

QString ListFindPlanner::findSql(const QString& condition, const QList<FindPart>& parts, bool lookUp) const
{
    const bool listOrderOnly = findsInTwoSteps();
    QStringList hits;
    for (const FindPart& part : parts)
        hits << partHitSql(part, u'(' + condition + u')', listOrderOnly, lookUp);
    return partsHitSql(hits, listOrderOnly);
}

QString ListFindPlanner::partHitSql(const FindPart& part, const QString& where, bool listOrderOnly, bool lookUp) const
{
    if (part.column.isEmpty())
        return hitSql(u'(' + part.sql + QStringLiteral(") AND ") + where, listOrderOnly);
    if (!lookUp) {
        // The unary plus keeps SQLite from looking the many keys up one by
        // one: the list is read in its order and each row's key is checked
        // against the keys, read once.
        return hitSql(QStringLiteral("+") + part.column + QStringLiteral(" IN (") + part.sql + QStringLiteral(") AND ")
                          + where,
                      listOrderOnly);
    }
    // The keys first (CROSS JOIN keeps them the outer loop), each row of the
    // list found by its key, the few hits then ordered.
    const HitOrder o = hitOrder(listOrderOnly);
    return QStringLiteral("WITH kav_keys(kav_key) AS (") + part.sql + QStringLiteral(") SELECT ") + o.values
         + QStringLiteral(" FROM kav_keys CROSS JOIN (") + m_sql + QStringLiteral(") AS l ON l.") + part.column
         + QStringLiteral(" = kav_keys.kav_key WHERE ") + where + o.orderBy + QStringLiteral(" LIMIT 1");
}

QString ListFindPlanner::partsHitSql(const QStringList& hits, bool listOrderOnly) const
{
    if (hits.size() <= 1)
        return hits.value(0);
    // Each part's first hit, then the first of them in the list's order (by
    // place in the select list, so each value keeps its column's collation).
    QStringList order;
    int n = 0;
    for (const Term& t : m_terms) {
        if (listOrderOnly && t.tieBreak)
            continue;
        order << QString::number(++n) + (t.sort.descending() ? QStringLiteral(" DESC") : QString());
    }
    QStringList arms;
    for (const QString& hit : hits)
        arms << QStringLiteral("SELECT * FROM (") + hit + u')';
    return arms.join(QStringLiteral(" UNION ALL "))
         + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")))
         + QStringLiteral(" LIMIT 1");
}

QString ListFindPlanner::beforeSql(const QVariantList& values, QVariantList& binds) const
{
    // Row values in the list's order: a row stands before the one of the
    // values when it equals them on the first terms and comes first on the
    // next. Null sorts first ascending and last descending, as SQLite
    // orders it; no part of the condition is ever Null.
    QStringList any;
    QStringList same;
    QVariantList sameBinds;
    for (int i = 0; i < m_terms.size() && i < values.size(); ++i) {
        const SortTerm& t = m_terms[i].sort;
        const QString e = t.expression();
        const QVariant& v = values[i];
        QString first;
        QVariantList firstBinds;
        if (!t.descending() && !v.isNull()) {
            first = QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(e);
            firstBinds << v;
        } else if (t.descending()) {
            first = v.isNull() ? QStringLiteral("%1 IS NOT NULL").arg(e) : QStringLiteral("(%1 IS NOT NULL AND %1 > ?)").arg(e);
            if (!v.isNull())
                firstBinds << v;
        }
        if (!first.isEmpty()) {
            any << QStringList(same + QStringList{first}).join(QStringLiteral(" AND "));
            binds += sameBinds + firstBinds;
        }
        same << QStringLiteral("%1 IS ?").arg(e);
        sameBinds << v;
    }
    return any.isEmpty() ? QStringLiteral("0") : QStringLiteral("((") + any.join(QStringLiteral(") OR (")) + QStringLiteral("))");
}

QString ListFindPlanner::sameSql(const QVariantList& values, QVariantList& binds) const
{
    QStringList same;
    for (int i = 0; i < m_terms.size() && i < values.size(); ++i) {
        same << m_terms[i].sort.expression() + QStringLiteral(" IS ?");
        binds << values[i];
    }
    return same.isEmpty() ? QStringLiteral("1") : same.join(QStringLiteral(" AND "));
}

int ListFindPlanner::termsOfGroups() const
{
    if (m_groups.isEmpty())
        return 0;
    int n = 0;
    while (n < m_terms.size() && m_groups.columns.contains(m_terms[n].sort.column))
        ++n;
    return n;
}

bool ListFindPlanner::countsByGroups() const { return termsOfGroups() > 0; }

QString ListFindPlanner::countSql(const QVariantList& values, int limit, QVariantList& countBinds) const
{
    // The rows before it in the list's order, counted in parts that
    // exclude each other (equal on the first terms and before on the next
    // one, a Null apart), so that each part is a range of the order's
    // index: a row near the start counts few rows, however long the list.
    // Where the terms so far are the row groups' own, a part is summed over
    // the groups (how many rows each holds) rather than counted row by row.
    const int ofGroups = termsOfGroups();
    QStringList counts;
    QStringList same;
    QVariantList sameBinds;
    auto count = [&](int term, const QString& condition, const QVariantList& binds) {
        const QString where = QStringList(same + QStringList{condition}).join(QStringLiteral(" AND "));
        if (term < ofGroups) {
            // Every group holds a row at least: `limit` groups are enough
            // to know the count reaches the limit.
            counts << QStringLiteral("(SELECT total(kav_n) FROM (SELECT ") + m_groups.rowsColumn
                          + QStringLiteral(" AS kav_n FROM (") + m_groups.sql + QStringLiteral(") AS l WHERE ") + where
                          + (limit > 0 ? QStringLiteral(" LIMIT ?") : QString()) + QStringLiteral("))");
            countBinds += m_groups.binds + sameBinds + binds;
            if (limit > 0)
                countBinds << limit;
            return;
        }
        counts << QStringLiteral("(SELECT count(*) FROM (SELECT 1 FROM (") + m_sql + QStringLiteral(") AS l WHERE ") + where
                      + (limit > 0 ? QStringLiteral(" LIMIT ?") : QString()) + QStringLiteral("))");
        countBinds += m_binds + sameBinds + binds;
        if (limit > 0)
            countBinds << limit;
    };
    for (int i = 0; i < m_terms.size() && i < values.size(); ++i) {
        const SortTerm& t = m_terms[i].sort;
        const QString e = t.expression();
        const QVariant& v = values[i];
        // Null sorts first ascending and last descending, as SQLite orders it.
        if (!t.descending() && !v.isNull()) {
            count(i, e + QStringLiteral(" IS NULL"), {});
            count(i, e + QStringLiteral(" < ?"), {v});
        } else if (t.descending()) {
            if (v.isNull())
                count(i, e + QStringLiteral(" IS NOT NULL"), {});
            else
                count(i, e + QStringLiteral(" > ?"), {v});
        }
        same << e + QStringLiteral(" IS ?");
        sameBinds << v;
    }
    return counts.isEmpty() ? QString()
                            : QStringLiteral("SELECT CAST(") + counts.join(QStringLiteral(" + "))
                                  + QStringLiteral(" AS INTEGER)");
}

QList<ListFindPlanner::Part> ListFindPlanner::partsBeside(const QVariantList& values, bool upward, bool inclusive) const
{
    if (m_terms.isEmpty() || values.isEmpty())
        return {};
    QVariantList condBinds;
    QString cond;
    if (upward) {
        cond = beforeSql(values, condBinds);
    } else {
        cond = QStringLiteral("NOT ") + beforeSql(values, condBinds);
        if (!inclusive)
            cond += QStringLiteral(" AND NOT (") + sameSql(values, condBinds) + u')';
    }
    // The walk passes the rows of the first term's value range first and
    // the Null ones (first ascending, last descending) at the far end; the
    // range lets SQLite start at the row in the index rather than walk to it.
    const QString e = m_terms[0].sort.expression();
    const bool descending = m_terms[0].sort.descending();
    const QVariant& first = values[0];
    QList<Part> out;
    auto part = [&](const QString& range, const QVariantList& rangeBinds) {
        out << Part{range + QStringLiteral(" AND ") + cond, rangeBinds + condBinds};
    };
    // Past the row's own first value every row of the range is on the
    // walk's side: its part is the range alone, without the condition
    // checked on each of its rows.
    auto wholePart = [&](const QString& range, const QVariantList& rangeBinds) { out << Part{range, rangeBinds}; };
    if (first.isNull()) {
        part(e + QStringLiteral(" IS NULL"), {});
        if (descending == upward)
            wholePart(e + QStringLiteral(" IS NOT NULL"), {});
    } else {
        const bool smaller = upward != descending;
        part(e + QStringLiteral(" = ?"), {first});
        wholePart(e + (smaller ? QStringLiteral(" < ?") : QStringLiteral(" > ?")), {first});
        if (smaller)
            wholePart(e + QStringLiteral(" IS NULL"), {});
    }
    return out;
}

int ListFindPlanner::totalRows() const
{
    if (m_sql.isEmpty())
        return 0;
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false),
                                 QStringLiteral("SELECT count(*) FROM (") + m_sql + QStringLiteral(") AS l"), m_binds);
    return q.next() ? q.value(0).toInt() : 0;
}

int ListFindPlanner::countBefore(const QVariantList& values, int limit) const
{
    QVariantList binds;
    const QString sql = countSql(values, limit, binds);
    if (sql.isEmpty())
        return 0;
    QSqlQuery n = Database::exec(QSqlDatabase::database(m_connection, false), sql, binds);
    return n.next() ? n.value(0).toInt() : -1;
}

bool ListFindPlanner::hitValues(const QString& condition, const QVariantList& binds, int from,
                                const QVariantList& after, const QList<FindPart>& parts, QVariantList& values) const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const int width = int(m_terms.size());
    auto valuesOf = [&](QSqlQuery& q) {
        QVariantList v;
        for (int i = 0; i < width; ++i)
            v << q.value(i);
        return v;
    };
    // The first hit in the list's order from the row `from` on (or after
    // the row of `after`): the scan stops at it, and no row is numbered or
    // read into the list on the way.
    QString where = u'(' + condition + u')';
    QVariantList whereBinds = binds;
    if (!after.isEmpty()) {
        QVariantList afterBinds;
        const QString before = beforeSql(after, afterBinds);
        const QString same = sameSql(after, afterBinds);
        where = QStringLiteral("NOT ") + before + QStringLiteral(" AND NOT (") + same + QStringLiteral(") AND ") + where;
        whereBinds = afterBinds + binds;
    } else if (from > 0) {
        QStringList columns;
        for (const Term& t : m_terms)
            columns << t.sort.value();
        QSqlQuery at = Database::exec(db, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                              + QStringLiteral(" FROM (") + m_sql + QStringLiteral(") AS l ORDER BY ")
                                              + orderBy() + QStringLiteral(" LIMIT 1 OFFSET ?"),
                                      m_binds + QVariantList{from});
        if (!at.next())
            return false;
        QVariantList afterBinds;
        where = QStringLiteral("NOT ") + beforeSql(valuesOf(at), afterBinds) + QStringLiteral(" AND ") + where;
        whereBinds = afterBinds + binds;
    }
    // First by the list's own order, then among the hits of the same
    // place in it by the tie-break.
    QList<SortTerm> own;
    for (const Term& t : m_terms)
        if (!t.tieBreak)
            own << t.sort;
    QString hitWhere = where;
    QVariantList hitBinds = m_binds + whereBinds;
    const bool twoSteps = findsInTwoSteps();
    std::optional<QSqlQuery> hit;
    if (!parts.isEmpty()) {
        // The first hit among the parts' rows alone: a part given by its
        // keys is counted first (up to the most looked up one by one); an
        // empty part holds no hit.
        QStringList hits;
        QVariantList partBinds;
        for (const FindPart& part : parts) {
            bool lookUp = true;
            if (!part.column.isEmpty()) {
                QSqlQuery n = Database::exec(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM (") + part.sql
                                                     + QStringLiteral(") LIMIT ?)"),
                                             part.binds + QVariantList{kMaxLookedUpKeys + 1});
                const int keys = n.next() ? n.value(0).toInt() : 0;
                if (keys == 0)
                    continue;
                lookUp = keys <= kMaxLookedUpKeys;
            }
            hits << partHitSql(part, where, twoSteps, lookUp);
            partBinds += !part.column.isEmpty() && lookUp ? part.binds + m_binds + whereBinds
                                                          : m_binds + part.binds + whereBinds;
        }
        if (hits.isEmpty())
            return false;
        hit = Database::exec(db, partsHitSql(hits, twoSteps), partBinds);
        if (!hit->next())
            return false;
    } else if (twoSteps) {
        hit = Database::exec(db, hitSql(where, true), m_binds + whereBinds);
        if (!hit->next())
            return false;
    }
    if (twoSteps || parts.isEmpty()) {
        if (twoSteps) {
            // Among the hits of that place in the list's own order, the
            // first by the tie-break.
            for (int i = 0; i < own.size(); ++i) {
                hitWhere += QStringLiteral(" AND %1 IS ?").arg(own[i].expression());
                hitBinds << hit->value(i);
            }
        }
        hit = Database::exec(db, hitSql(hitWhere, false), hitBinds);
        if (!hit->next())
            return false;
    }
    values = valuesOf(*hit);
    return true;
}
