#include "common/data/sqllistmodel.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

SqlListModel::SqlListModel(QObject* parent) : QAbstractTableModel(parent) {}

void SqlListModel::setColumns(const QList<Column>& columns, Cells cells, const QString& keyColumn)
{
    beginResetModel();
    m_columns = columns;
    m_cells = std::move(cells);
    m_keyColumn = keyColumn;
    m_rows.clear();
    m_keys.clear();
    m_unread.clear();
    m_unreadCount = 0;
    m_hitRow = -1;
    m_hitValues.clear();
    m_atEnd = true;
    endResetModel();
}

void SqlListModel::setStatement(const QString& connection, const QString& sql, const QVariantList& binds,
                                const QString& order, const QString& tieBreak)
{
    m_connection = connection;
    m_sql = sql;
    m_binds = binds;
    m_order = order;
    m_tieBreak = tieBreak;
    m_checked.clear();
    refresh();
    if (!m_error.isEmpty())
        throw KavError(m_errorNumber, m_error, QStringLiteral("SqlListModel"));
}

void SqlListModel::refresh()
{
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    m_unread.clear();
    m_unreadCount = 0;
    m_hitRow = -1;
    m_hitValues.clear();
    m_atEnd = m_sql.isEmpty();
    m_fetchRows = kPageRows;
    endResetModel();
    if (!m_atEnd)
        fetchMore();
}

void SqlListModel::clear()
{
    beginResetModel();
    m_sql.clear();
    m_checked.clear();
    m_rows.clear();
    m_keys.clear();
    m_unread.clear();
    m_unreadCount = 0;
    m_hitRow = -1;
    m_hitValues.clear();
    m_atEnd = true;
    endResetModel();
}

void SqlListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size() || m_columns[column].sortSql.isEmpty())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    refresh();
}

namespace {
// The terms of an ORDER BY list, split at the commas outside brackets and
// quotes ("substr(car, 21, 6), car" is two terms).
QStringList splitTerms(const QString& list)
{
    QStringList out;
    int depth = 0;
    QChar quote;
    QString term;
    for (const QChar c : list) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            out << term.trimmed();
            term.clear();
            continue;
        }
        term += c;
    }
    if (!term.trimmed().isEmpty())
        out << term.trimmed();
    return out;
}
}  // namespace

QList<SqlListModel::OrderTerm> SqlListModel::orderTerms() const
{
    QList<OrderTerm> out;
    const QStringList all = splitTerms(orderBy());
    const int tieBreaks = int(splitTerms(m_tieBreak).size());
    for (const QString& t : all) {
        OrderTerm term{t, false};
        term.tieBreak = out.size() >= all.size() - tieBreaks;
        if (t.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive)) {
            term.expression = t.chopped(5).trimmed();
            term.descending = true;
        } else if (t.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) {
            term.expression = t.chopped(4).trimmed();
        }
        out << term;
    }
    return out;
}

QString SqlListModel::orderBy() const
{
    QStringList terms;
    if (m_sortColumn >= 0 && m_sortColumn < m_columns.size() && !m_columns[m_sortColumn].sortSql.isEmpty()) {
        // Every term of the column's sort goes the clicked way.
        for (const QString& t : m_columns[m_sortColumn].sortSql.split(u','))
            terms << t.trimmed() + (m_sortOrder == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString());
    }
    if (!m_order.isEmpty())
        terms << m_order;
    if (!m_tieBreak.isEmpty())
        terms << m_tieBreak;
    return terms.join(QStringLiteral(", "));
}

QString SqlListModel::wrapped() const { return QStringLiteral("SELECT * FROM (") + m_sql + QStringLiteral(") AS l"); }

QString SqlListModel::pageSql() const
{
    QString sql = wrapped();
    const QString order = orderBy();
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql + QStringLiteral(" LIMIT ? OFFSET ?");
}

QString SqlListModel::hitSql(const QString& where, bool listOrderOnly) const
{
    // Ordered by the list's own order without its tie-break, an index gives
    // the rows in order and the scan stops at the first hit; the tie-break
    // would make SQLite sort every hit first.
    const HitOrder o = hitOrder(listOrderOnly);
    return QStringLiteral("SELECT ") + o.values + QStringLiteral(" FROM (") + m_sql + QStringLiteral(") AS l WHERE ")
         + where + o.orderBy + QStringLiteral(" LIMIT 1");
}

SqlListModel::HitOrder SqlListModel::hitOrder(bool listOrderOnly) const
{
    QStringList values, order;
    for (const OrderTerm& t : orderTerms()) {
        if (listOrderOnly && t.tieBreak)
            continue;
        values << t.expression;
        order << t.expression + (t.descending ? QStringLiteral(" DESC") : QString());
    }
    return {values.isEmpty() ? QStringLiteral("1") : values.join(QStringLiteral(", ")),
            order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "))};
}

template <typename Terms>
bool findsInTwoSteps(const Terms& terms)
{
    // Only when the list has an order of its own and the tie-break adds a
    // term to it.
    QStringList own;
    bool more = false;
    for (const auto& t : terms) {
        if (!t.tieBreak)
            own << t.expression;
        else if (!own.contains(t.expression, Qt::CaseInsensitive))
            more = true;
    }
    return !own.isEmpty() && more;
}

QString SqlListModel::findSql(const QString& condition) const
{
    return hitSql(u'(' + condition + u')', findsInTwoSteps(orderTerms()));
}

QString SqlListModel::findSql(const QString& condition, const QList<FindPart>& parts, bool lookUp) const
{
    const bool listOrderOnly = findsInTwoSteps(orderTerms());
    QStringList hits;
    for (const FindPart& part : parts)
        hits << partHitSql(part, u'(' + condition + u')', listOrderOnly, lookUp);
    return partsHitSql(hits, listOrderOnly);
}

QString SqlListModel::partHitSql(const FindPart& part, const QString& where, bool listOrderOnly, bool lookUp) const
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

QString SqlListModel::partsHitSql(const QStringList& hits, bool listOrderOnly) const
{
    if (hits.size() <= 1)
        return hits.value(0);
    // Each part's first hit, then the first of them in the list's order (by
    // place in the select list, so each value keeps its column's collation).
    QStringList order;
    int n = 0;
    for (const OrderTerm& t : orderTerms()) {
        if (listOrderOnly && t.tieBreak)
            continue;
        order << QString::number(++n) + (t.descending ? QStringLiteral(" DESC") : QString());
    }
    QStringList arms;
    for (const QString& hit : hits)
        arms << QStringLiteral("SELECT * FROM (") + hit + u')';
    return arms.join(QStringLiteral(" UNION ALL "))
         + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")))
         + QStringLiteral(" LIMIT 1");
}

QString SqlListModel::beforeSql(const QVariantList& values, QVariantList& binds) const
{
    // Row values in the list's order: a row stands before the one of the
    // values when it equals them on the first terms and comes first on the
    // next. Null sorts first ascending and last descending, as SQLite
    // orders it; no part of the condition is ever Null.
    const QList<OrderTerm> terms = orderTerms();
    QStringList any;
    QStringList same;
    QVariantList sameBinds;
    for (int i = 0; i < terms.size() && i < values.size(); ++i) {
        const QString e = u'(' + terms[i].expression + u')';
        const QVariant& v = values[i];
        QString first;
        QVariantList firstBinds;
        if (!terms[i].descending && !v.isNull()) {
            first = QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(e);
            firstBinds << v;
        } else if (terms[i].descending) {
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

bool SqlListModel::readRows(int offset, int rows, QList<QStringList>& got, QStringList& keys)
{
    QVariantList binds = m_binds;
    binds << rows << offset;
    return readSql(pageSql(), binds, rows, got, keys);
}

bool SqlListModel::readAroundHit(int above, int below, QList<QStringList>& got, QStringList& keys)
{
    const QList<OrderTerm> terms = orderTerms();
    if (terms.isEmpty() || terms[0].descending || m_hitValues.size() != terms.size() || m_hitValues[0].isNull())
        return false;
    // Rows from the hit on hold at least its first order value, rows before
    // it at most that (or Null, which sorts first and is then read by
    // offset): each read starts at the hit in the first term's index.
    const QString first = u'(' + terms[0].expression + u')';
    QStringList reversed;
    for (const OrderTerm& t : terms)
        reversed << t.expression + (t.descending ? QString() : QStringLiteral(" DESC"));
    QVariantList beforeBinds;
    const QString before = beforeSql(m_hitValues, beforeBinds);
    QList<QStringList> up, down;
    QStringList upKeys, downKeys;
    if (!readSql(wrapped() + QStringLiteral(" WHERE ") + first + QStringLiteral(" <= ? AND ") + before
                     + QStringLiteral(" ORDER BY ") + reversed.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ?"),
                 m_binds + QVariantList{m_hitValues[0]} + beforeBinds + QVariantList{above}, above, up, upKeys)
        || up.size() != above)
        return false;
    if (!readSql(wrapped() + QStringLiteral(" WHERE ") + first + QStringLiteral(" >= ? AND NOT ") + before
                     + QStringLiteral(" ORDER BY ") + orderBy() + QStringLiteral(" LIMIT ?"),
                 m_binds + QVariantList{m_hitValues[0]} + beforeBinds + QVariantList{below}, below, down, downKeys)
        || down.isEmpty())
        return false;
    for (qsizetype i = up.size() - 1; i >= 0; --i) {
        got << up[i];
        keys << upKeys[i];
    }
    got += down;
    keys += downKeys;
    return true;
}

bool SqlListModel::readSql(const QString& sql, const QVariantList& binds, int rows, QList<QStringList>& got,
                           QStringList& keys)
{
    try {
        QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false), sql, binds);
        // The record's fields are made once; each row only puts its values
        // in them.
        QSqlRecord r = q.record();
        const int keyIndex = m_keyColumn.isEmpty() ? -1 : r.indexOf(m_keyColumn);
        const int width = r.count();
        while (got.size() < rows && q.next()) {
            for (int i = 0; i < width; ++i)
                r.setValue(i, q.value(i));
            got << (m_cells ? m_cells(r) : QStringList());
            keys << (keyIndex >= 0 ? r.value(keyIndex).toString() : QString());
        }
        m_error.clear();
    } catch (const KavError& e) {
        m_error = e.description();
        m_errorNumber = e.number();
        return false;
    }
    return true;
}

int SqlListModel::readPage(int offset, int rows)
{
    QList<QStringList> got;
    QStringList keys;
    // One row more than asked tells whether another page follows.
    if (!readRows(offset, rows + 1, got, keys)) {
        m_atEnd = true;
        return 0;
    }
    m_atEnd = got.size() <= rows;
    if (!m_atEnd) {
        got.removeLast();
        keys.removeLast();
    }
    if (got.isEmpty())
        return 0;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + got.size()) - 1);
    m_rows += got;
    m_keys += keys;
    if (!m_unread.isEmpty())
        m_unread.insert(m_unread.size(), got.size(), false);
    endInsertRows();
    return int(got.size());
}

void SqlListModel::readMissing(int row) const
{
    if (m_unreadCount == 0 || row < 0 || row >= m_unread.size() || !m_unread[row])
        return;
    // The page of the row, as far as its rows are unread.
    int first = row - row % kPageRows;
    int last = qMin(int(m_unread.size()), first + kPageRows) - 1;
    while (!m_unread[first])
        ++first;
    while (!m_unread[last])
        --last;
    QList<QStringList> got;
    QStringList keys;
    auto* self = const_cast<SqlListModel*>(this);
    if (!self->readRows(first, last - first + 1, got, keys))
        return;
    for (int i = 0; i < got.size(); ++i) {
        const int at = first + i;
        if (!m_unread[at])
            continue;
        m_rows[at] = got[i];
        m_keys[at] = keys[i];
        m_unread[at] = false;
        --m_unreadCount;
    }
    if (m_unreadCount == 0)
        m_unread.clear();
}

int SqlListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int SqlListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SqlListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    readMissing(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() < m_columns.size() ? QVariant(int(m_columns[index.column()].alignment)) : QVariant();
    case KeyRole:
        return m_keys.value(index.row());
    case Qt::CheckStateRole:
        if (m_checkable && index.column() == 0)
            return m_checked.contains(m_keys.value(index.row())) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant SqlListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SqlListModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_atEnd; }

void SqlListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_atEnd)
        return;
    // A list scrolled on past its first two pages reads twice as much at
    // each further step (up to a limit), so scrolling to the end of
    // thousands of rows takes a few statements rather than one for every
    // hundred rows; opening a list still reads a page or two.
    readPage(int(m_rows.size()), m_fetchRows);
    if (m_rows.size() >= 2 * kPageRows)
        m_fetchRows = qMin(m_fetchRows * 2, kMaxFetchRows);
}

bool SqlListModel::fetchTo(int row)
{
    if (row < m_rows.size()) {
        readMissing(row);
        return true;
    }
    if (m_atEnd)
        return false;
    const int have = int(m_rows.size());
    if (row - have < kPageRows) {
        readPage(have, row + kPageRows - have);
        return row < m_rows.size();
    }
    // Far below: half a page above the row and a page below it are read,
    // the rows between stand unread until the view shows them; scrolling on
    // from there starts again with a page.
    m_fetchRows = kPageRows;
    const int start = row - kPageRows / 2;
    QList<QStringList> got;
    QStringList keys;
    const int wanted = row - start + kPageRows;
    // The row a find found is read by its place in the order; any other by
    // its offset (every row before it passed over).
    const bool around = row == m_hitRow && readAroundHit(row - start, wanted + 1 - (row - start), got, keys);
    if (!around) {
        got.clear();
        keys.clear();
    }
    if (!around && !readRows(start, wanted + 1, got, keys)) {
        m_atEnd = true;
        return false;
    }
    if (got.size() <= row - start)
        return false;
    const bool atEnd = got.size() <= wanted;
    if (!atEnd) {
        got.removeLast();
        keys.removeLast();
    }
    const int gap = start - have;
    beginInsertRows(QModelIndex(), have, start + int(got.size()) - 1);
    if (m_unread.isEmpty())
        m_unread.fill(false, have);
    m_unread.insert(m_unread.size(), gap, true);
    m_unread.insert(m_unread.size(), got.size(), false);
    m_unreadCount += gap;
    m_rows.insert(m_rows.size(), gap, QStringList());
    m_keys.insert(m_keys.size(), gap, QString());
    m_rows += got;
    m_keys += keys;
    m_atEnd = atEnd;
    endInsertRows();
    return true;
}

int SqlListModel::totalRows() const
{
    if (m_sql.isEmpty())
        return 0;
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false),
                                 QStringLiteral("SELECT count(*) FROM (") + m_sql + QStringLiteral(") AS l"), m_binds);
    return q.next() ? q.value(0).toInt() : 0;
}

int SqlListModel::findRow(const QString& condition, const QVariantList& binds, int from,
                          const QList<FindPart>& parts) const
{
    if (m_sql.isEmpty())
        return -1;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const int width = int(orderTerms().size());
    if (width == 0) {
        // A list in the statement's own order: the rows are numbered as
        // they come.
        QSqlQuery q = Database::exec(db,
                                     QStringLiteral("SELECT n FROM (SELECT row_number() OVER () - 1 AS n, CASE WHEN ")
                                         + condition + QStringLiteral(" THEN 1 ELSE 0 END AS hit FROM (") + m_sql
                                         + QStringLiteral(") AS l) AS f WHERE f.hit = 1 AND f.n >= ? ORDER BY f.n LIMIT 1"),
                                     binds + m_binds + QVariantList{from});
        return q.next() ? q.value(0).toInt() : -1;
    }
    auto valuesOf = [&](QSqlQuery& q) {
        QVariantList v;
        for (int i = 0; i < width; ++i)
            v << q.value(i);
        return v;
    };
    // The first hit in the list's order from the row `from` on: the scan
    // stops at it, and no row is numbered or read into the list on the way.
    QString where = u'(' + condition + u')';
    QVariantList whereBinds = binds;
    if (from > 0) {
        QStringList values;
        for (const OrderTerm& t : orderTerms())
            values << t.expression;
        QSqlQuery at = Database::exec(db, QStringLiteral("SELECT ") + values.join(QStringLiteral(", "))
                                              + QStringLiteral(" FROM (") + m_sql + QStringLiteral(") AS l ORDER BY ")
                                              + orderBy() + QStringLiteral(" LIMIT 1 OFFSET ?"),
                                      m_binds + QVariantList{from});
        if (!at.next())
            return -1;
        QVariantList afterBinds;
        where = QStringLiteral("NOT ") + beforeSql(valuesOf(at), afterBinds) + QStringLiteral(" AND ") + where;
        whereBinds = afterBinds + binds;
    }
    // First by the list's own order, then among the hits of the same
    // place in it by the tie-break.
    QList<OrderTerm> own;
    for (const OrderTerm& t : orderTerms())
        if (!t.tieBreak)
            own << t;
    QString hitWhere = where;
    QVariantList hitBinds = m_binds + whereBinds;
    const bool twoSteps = findsInTwoSteps(orderTerms());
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
            return -1;
        hit = Database::exec(db, partsHitSql(hits, twoSteps), partBinds);
        if (!hit->next())
            return -1;
    } else if (twoSteps) {
        hit = Database::exec(db, hitSql(where, true), m_binds + whereBinds);
        if (!hit->next())
            return -1;
    }
    if (twoSteps || parts.isEmpty()) {
        if (twoSteps) {
            // Among the hits of that place in the list's own order, the
            // first by the tie-break.
            for (int i = 0; i < own.size(); ++i) {
                hitWhere += QStringLiteral(" AND (%1) IS ?").arg(own[i].expression);
                hitBinds << hit->value(i);
            }
        }
        hit = Database::exec(db, hitSql(hitWhere, false), hitBinds);
        if (!hit->next())
            return -1;
    }
    // Its place: the rows before it in the list's order, counted in parts
    // that exclude each other (equal on the first terms and before on the
    // next one, a Null apart), so that each part is a range of the order's
    // index: a hit near the start counts few rows, however long the list.
    const QVariantList values = valuesOf(*hit);
    const QList<OrderTerm> terms = orderTerms();
    QStringList counts;
    QVariantList countBinds;
    QStringList same;
    QVariantList sameBinds;
    auto count = [&](const QString& condition, const QVariantList& binds) {
        counts << QStringLiteral("(SELECT count(*) FROM (") + m_sql + QStringLiteral(") AS l WHERE ")
                     + QStringList(same + QStringList{condition}).join(QStringLiteral(" AND ")) + u')';
        countBinds += m_binds + sameBinds + binds;
    };
    for (int i = 0; i < terms.size() && i < values.size(); ++i) {
        const QString e = u'(' + terms[i].expression + u')';
        const QVariant& v = values[i];
        // Null sorts first ascending and last descending, as SQLite orders it.
        if (!terms[i].descending && !v.isNull()) {
            count(e + QStringLiteral(" IS NULL"), {});
            count(e + QStringLiteral(" < ?"), {v});
        } else if (terms[i].descending) {
            if (v.isNull())
                count(e + QStringLiteral(" IS NOT NULL"), {});
            else
                count(e + QStringLiteral(" > ?"), {v});
        }
        same << e + QStringLiteral(" IS ?");
        sameBinds << v;
    }
    if (counts.isEmpty())
        return 0;
    QSqlQuery n = Database::exec(db, QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + ")), countBinds);
    if (!n.next())
        return -1;
    m_hitRow = n.value(0).toInt();
    m_hitValues = values;
    return m_hitRow;
}

Qt::ItemFlags SqlListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_checkable && index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool SqlListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_checkable || role != Qt::CheckStateRole || !index.isValid() || index.column() != 0
        || index.row() >= m_rows.size())
        return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void SqlListModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_keys.size())
        return;
    readMissing(row);
    if (checked)
        m_checked.insert(m_keys[row]);
    else
        m_checked.remove(m_keys[row]);
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

void SqlListModel::clearChecks()
{
    m_checked.clear();
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0), {Qt::CheckStateRole});
}

QStringList SqlListModel::checkedKeys() const
{
    // Only read rows can be ticked.
    QStringList out;
    for (int i = 0; i < m_keys.size(); ++i)
        if ((m_unread.isEmpty() || !m_unread[i]) && m_checked.contains(m_keys[i]))
            out << m_keys[i];
    return out;
}

QString SqlListModel::key(int row) const
{
    readMissing(row);
    return m_keys.value(row);
}

QStringList SqlListModel::rowTexts(int row) const
{
    readMissing(row);
    return m_rows.value(row);
}

QString SqlListModel::text(int row, int column) const
{
    readMissing(row);
    return m_rows.value(row).value(column);
}

QString SqlListModel::containsPattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'!', QStringLiteral("!!")).replace(u'%', QStringLiteral("!%")).replace(u'_', QStringLiteral("!_"));
    return u'%' + escaped + u'%';
}

QString SqlListModel::prefixPattern(const QString& text)
{
    return containsPattern(text).mid(1);
}

QString SqlListModel::dayMonthYearSql(const QString& column)
{
    return QStringLiteral("CASE WHEN %1 LIKE '____-__-__%' THEN substr(%1, 9, 2) || '-' || substr(%1, 6, 2) || '-' "
                          "|| substr(%1, 1, 4) ELSE ifnull(%1, '') END")
        .arg(column);
}

QString SqlListModel::dayMonthYearContainsSql(const QString& column, const QString& text, QVariantList& binds)
{
    if (text.isEmpty())
        return QStringLiteral("1");
    // dd-MM-yyyy shows the ISO text's characters 8-9, '-', 5-6, '-', 0-3.
    static const int kIso[10] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3};
    QStringList patterns;
    for (int at = 0; at + text.size() <= 10; ++at) {
        QStringList iso(10, QStringLiteral("_"));
        bool fits = true;
        for (int i = 0; i < text.size() && fits; ++i) {
            const QChar c = text[i];
            const int to = kIso[at + i];
            if (to < 0) {
                fits = c == u'-';
                continue;
            }
            iso[to] = (c == u'!' || c == u'%' || c == u'_') ? QStringLiteral("!") + c : QString(c);
        }
        if (fits && !patterns.contains(iso.join(QString()) + u'%'))
            patterns << iso.join(QString()) + u'%';
    }
    const QString isIso = QStringLiteral("%1 LIKE '____-__-__%'").arg(column);
    QStringList any;
    if (!patterns.isEmpty()) {
        QStringList shown;
        for (const QString& p : std::as_const(patterns)) {
            shown << QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(column);
            binds << p;
        }
        any << QStringLiteral("(%1 AND (%2))").arg(isIso, shown.join(QStringLiteral(" OR ")));
    }
    // Other text shows as it stands.
    any << QStringLiteral("(NOT %1 AND %2 LIKE ? ESCAPE '!')").arg(isIso, column);
    binds << containsPattern(text);
    return u'(' + any.join(QStringLiteral(" OR ")) + u')';
}
