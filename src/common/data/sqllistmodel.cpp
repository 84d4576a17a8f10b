#include "common/data/sqllistmodel.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <optional>

SqlListModel::SqlListModel(QObject* parent) : QAbstractTableModel(parent), m_countTimer(new QTimer(this))
{
    // The count starts once the window has had the time to paint the row
    // found; its steps then run each when the events before it are done,
    // so the window stays answering.
    m_countTimer->setSingleShot(true);
    connect(m_countTimer, &QTimer::timeout, this, [this] {
        countPiece();
        if (!m_numbered)
            m_countTimer->start(0);
    });
}

void SqlListModel::forgetPlaces()
{
    m_keyset = false;
    m_anchors.clear();
    m_numbered = true;
    m_countFrom.clear();
    m_counted = 0;
    m_countPart = 0;
    m_countTimer->stop();
}

void SqlListModel::setColumns(const QList<Column>& columns, Cells cells, const QString& keyColumn)
{
    beginResetModel();
    m_columns = columns;
    m_cells = std::move(cells);
    m_keyColumn = keyColumn;
    forgetPlaces();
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
    forgetPlaces();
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
    forgetPlaces();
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

int SqlListModel::valueColumns() const { return m_keyset ? int(orderTerms().size()) : 0; }

QString SqlListModel::selected() const
{
    if (!m_keyset)
        return wrapped();
    QStringList values;
    int i = 0;
    for (const OrderTerm& t : orderTerms())
        values << QStringLiteral("(%1) AS kav_v%2").arg(t.expression).arg(i++);
    return QStringLiteral("SELECT l.*, ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + m_sql
         + QStringLiteral(") AS l");
}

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

bool SqlListModel::readRows(int offset, int rows, QList<QStringList>& got, QStringList& keys,
                            QList<QVariantList>* values)
{
    QVariantList binds = m_binds;
    binds << rows << offset;
    if (!m_keyset)
        return readSql(pageSql(), binds, rows, got, keys);
    QString sql = selected();
    const QString order = orderBy();
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    QList<QVariantList> unused;
    return readSql(sql + QStringLiteral(" LIMIT ? OFFSET ?"), binds, rows, got, keys, values ? values : &unused);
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
                           QStringList& keys, QList<QVariantList>* values)
{
    try {
        QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false), sql, binds);
        // The record's fields are made once; each row only puts its values
        // in them.
        // The order values, last, stay out of the record the cells see.
        QSqlRecord r = q.record();
        const int extra = values ? valueColumns() : 0;
        const int width = r.count() - extra;
        for (int i = 0; i < extra; ++i)
            r.remove(width);
        const int keyIndex = m_keyColumn.isEmpty() ? -1 : r.indexOf(m_keyColumn);
        while (got.size() < rows && q.next()) {
            for (int i = 0; i < width; ++i)
                r.setValue(i, q.value(i));
            got << (m_cells ? m_cells(r) : QStringList());
            keys << (keyIndex >= 0 ? r.value(keyIndex).toString() : QString());
            if (values) {
                QVariantList v;
                for (int i = 0; i < extra; ++i)
                    v << q.value(width + i);
                *values << v;
            }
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
    QList<QVariantList> values;
    // The rows after the last row read, once rows are read by their place
    // in the order, follow its place; otherwise they are read by offset.
    const QVariantList last = m_keyset && offset > 0 && offset == m_rows.size() ? m_anchors.value(offset - 1)
                                                                                : QVariantList();
    if (last.isEmpty())
        numberNow();
    // One row more than asked tells whether another page follows.
    if (!(last.isEmpty() ? readRows(offset, rows + 1, got, keys, &values)
                         : readBeside(last, false, false, rows + 1, got, keys, values))) {
        m_atEnd = true;
        return 0;
    }
    m_atEnd = got.size() <= rows;
    if (!m_atEnd) {
        got.removeLast();
        keys.removeLast();
        if (!values.isEmpty())
            values.removeLast();
    }
    if (got.isEmpty())
        return 0;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(got.size()) - 1);
    m_rows += got;
    m_keys += keys;
    if (!m_unread.isEmpty())
        m_unread.insert(m_unread.size(), got.size(), false);
    keepEdges(first, values);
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
    QList<QVariantList> values;
    auto* self = const_cast<SqlListModel*>(this);
    // Next to rows read, the rows are read from the place of the nearest
    // one in the order (walking up from the row below, or down from the
    // row above); elsewhere by their offset.
    const int rows = last - first + 1;
    const bool below = m_keyset && last + 1 < m_unread.size() && !m_unread[last + 1] && m_anchors.contains(last + 1);
    const bool above = !below && m_keyset && first > 0 && !m_unread[first - 1] && m_anchors.contains(first - 1);
    bool read = false;
    if (below)
        read = self->readBeside(m_anchors.value(last + 1), true, false, rows, got, keys, values);
    else if (above)
        read = self->readBeside(m_anchors.value(first - 1), false, false, rows, got, keys, values);
    else
        read = self->readRows(first, rows, got, keys, &values);
    if (!read)
        return;
    QList<int> places;
    for (int i = 0; i < got.size(); ++i)
        places << (below ? last - i : first + i);
    for (int i = 0; i < got.size(); ++i) {
        const int at = places[i];
        if (!m_unread[at])
            continue;
        m_rows[at] = got[i];
        m_keys[at] = keys[i];
        m_unread[at] = false;
        --m_unreadCount;
    }
    if (m_keyset && !values.isEmpty()) {
        m_anchors.insert(places.first(), values.first());
        m_anchors.insert(places.last(), values.last());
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
    if (row != m_hitRow)
        numberNow();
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
    QList<QVariantList> values;
    const int wanted = row - start + kPageRows;
    // The row a find found is read by its place in the order; any other by
    // its offset (every row before it passed over).
    bool around = false;
    if (row == m_hitRow && m_keyset) {
        QList<QStringList> up;
        QStringList upKeys;
        QList<QVariantList> upValues;
        around = readBeside(m_hitValues, true, false, row - start, up, upKeys, upValues) && up.size() == row - start
              && readBeside(m_hitValues, false, true, wanted + 1 - (row - start), got, keys, values) && !got.isEmpty();
        for (qsizetype i = 0; around && i < up.size(); ++i) {
            got.prepend(up[i]);
            keys.prepend(upKeys[i]);
            values.prepend(upValues[i]);
        }
    } else if (row == m_hitRow) {
        around = readAroundHit(row - start, wanted + 1 - (row - start), got, keys);
    }
    if (!around) {
        got.clear();
        keys.clear();
        values.clear();
    }
    if (!around && !readRows(start, wanted + 1, got, keys, &values)) {
        m_atEnd = true;
        return false;
    }
    if (got.size() <= row - start)
        return false;
    const bool atEnd = got.size() <= wanted;
    if (!atEnd) {
        got.removeLast();
        keys.removeLast();
        if (!values.isEmpty())
            values.removeLast();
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
    keepEdges(start, values);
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
    // Numbers count from the top: the rows above the ones held first.
    const_cast<SqlListModel*>(this)->numberNow();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (orderTerms().isEmpty()) {
        // A list in the statement's own order: the rows are numbered as
        // they come.
        QSqlQuery q = Database::exec(db,
                                     QStringLiteral("SELECT n FROM (SELECT row_number() OVER () - 1 AS n, CASE WHEN ")
                                         + condition + QStringLiteral(" THEN 1 ELSE 0 END AS hit FROM (") + m_sql
                                         + QStringLiteral(") AS l) AS f WHERE f.hit = 1 AND f.n >= ? ORDER BY f.n LIMIT 1"),
                                     binds + m_binds + QVariantList{from});
        return q.next() ? q.value(0).toInt() : -1;
    }
    QVariantList values;
    if (!hitValues(condition, binds, from, {}, parts, values))
        return -1;
    const int n = countBefore(values, 0);
    if (n < 0)
        return -1;
    m_hitRow = n;
    m_hitValues = values;
    return m_hitRow;
}

bool SqlListModel::hitValues(const QString& condition, const QVariantList& binds, int from, const QVariantList& after,
                             const QList<FindPart>& parts, QVariantList& values) const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const int width = int(orderTerms().size());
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
        for (const OrderTerm& t : orderTerms())
            columns << t.expression;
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
                hitWhere += QStringLiteral(" AND (%1) IS ?").arg(own[i].expression);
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

int SqlListModel::countBefore(const QVariantList& values, int limit) const
{
    QVariantList binds;
    const QString sql = countSql(values, limit, binds);
    if (sql.isEmpty())
        return 0;
    QSqlQuery n = Database::exec(QSqlDatabase::database(m_connection, false), sql, binds);
    return n.next() ? n.value(0).toInt() : -1;
}

QString SqlListModel::countSql(const QVariantList& values, int limit, QVariantList& countBinds) const
{
    // The rows before it in the list's order, counted in parts that
    // exclude each other (equal on the first terms and before on the next
    // one, a Null apart), so that each part is a range of the order's
    // index: a row near the start counts few rows, however long the list.
    const QList<OrderTerm> terms = orderTerms();
    QStringList counts;
    QStringList same;
    QVariantList sameBinds;
    auto count = [&](const QString& condition, const QVariantList& binds) {
        counts << QStringLiteral("(SELECT count(*) FROM (SELECT 1 FROM (") + m_sql + QStringLiteral(") AS l WHERE ")
                      + QStringList(same + QStringList{condition}).join(QStringLiteral(" AND "))
                      + (limit > 0 ? QStringLiteral(" LIMIT ?") : QString()) + QStringLiteral("))");
        countBinds += m_binds + sameBinds + binds;
        if (limit > 0)
            countBinds << limit;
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
    return counts.isEmpty() ? QString() : QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + "));
}

QString SqlListModel::sameSql(const QVariantList& values, QVariantList& binds) const
{
    QStringList same;
    const QList<OrderTerm> terms = orderTerms();
    for (int i = 0; i < terms.size() && i < values.size(); ++i) {
        same << QStringLiteral("(%1) IS ?").arg(terms[i].expression);
        binds << values[i];
    }
    return same.isEmpty() ? QStringLiteral("1") : same.join(QStringLiteral(" AND "));
}

QString SqlListModel::reversedOrderBy() const
{
    QStringList reversed;
    for (const OrderTerm& t : orderTerms())
        reversed << t.expression + (t.descending ? QString() : QStringLiteral(" DESC"));
    return reversed.join(QStringLiteral(", "));
}

QList<SqlListModel::Part> SqlListModel::partsBeside(const QVariantList& values, bool upward, bool inclusive) const
{
    const QList<OrderTerm> terms = orderTerms();
    if (terms.isEmpty() || values.isEmpty())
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
    const QString e = u'(' + terms[0].expression + u')';
    const bool descending = terms[0].descending;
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

bool SqlListModel::readBeside(const QVariantList& values, bool upward, bool inclusive, int rows,
                              QList<QStringList>& got, QStringList& keys, QList<QVariantList>& orderValues)
{
    const QString order = upward ? reversedOrderBy() : orderBy();
    for (const Part& p : partsBeside(values, upward, inclusive)) {
        if (got.size() >= rows)
            break;
        if (!readSql(selected() + QStringLiteral(" WHERE ") + p.where + QStringLiteral(" ORDER BY ") + order
                         + QStringLiteral(" LIMIT ?"),
                     m_binds + p.binds + QVariantList{rows - int(got.size())}, rows, got, keys, &orderValues))
            return false;
    }
    return true;
}

void SqlListModel::keepEdges(int first, const QList<QVariantList>& values)
{
    if (!m_keyset || values.isEmpty())
        return;
    m_anchors.insert(first, values.first());
    m_anchors.insert(first + int(values.size()) - 1, values.last());
}

int SqlListModel::findAndFetch(const QString& condition, const QVariantList& binds, int from,
                               const QList<FindPart>& parts)
{
    if (m_sql.isEmpty())
        return -1;
    const bool next = from > 0 && from == m_hitRow + 1 && !m_hitValues.isEmpty();
    // Without an order made unique by its tie-break, rows have no place
    // of their own to read them by: they are found by their number.
    if (orderTerms().isEmpty() || m_tieBreak.isEmpty() || (from > 0 && !next)) {
        const int row = findRow(condition, binds, from, parts);
        return row >= 0 && fetchTo(row) ? row : -1;
    }
    numberNow();
    const QVariantList last = m_hitValues;
    QVariantList hit;
    if (!hitValues(condition, binds, 0, next ? last : QVariantList(), parts, hit))
        return -1;
    m_keyset = true;
    // Its number: the rows before it counted, as far as they are few, from
    // the row found last (the rows from there on walked in order, each
    // marked whether it comes before the new one) or from the top.
    int row = -1;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (next) {
        int passed = 0;
        for (const Part& p : partsBeside(last, false, true)) {
            QVariantList beforeBinds;
            const QString before = beforeSql(hit, beforeBinds);
            const int rows = kMaxCountedRows - passed;
            QSqlQuery q = Database::exec(db, QStringLiteral("SELECT count(*), total(kav_before) FROM (SELECT ") + before
                                                 + QStringLiteral(" AS kav_before FROM (") + m_sql
                                                 + QStringLiteral(") AS l WHERE ") + p.where + QStringLiteral(" ORDER BY ")
                                                 + orderBy() + QStringLiteral(" LIMIT ?)"),
                                         beforeBinds + m_binds + p.binds + QVariantList{rows});
            const int walked = q.next() ? q.value(0).toInt() : 0;
            const int earlier = q.value(1).toInt();
            passed += earlier;
            if (earlier < walked) {
                row = m_hitRow + passed;
                break;
            }
            if (walked >= rows)
                break;
        }
    } else {
        const int n = countBefore(hit, kMaxCountedRows);
        if (n >= 0 && n < kMaxCountedRows)
            row = n;
    }
    if (row < 0)
        return jumpTo(hit);
    m_hitRow = row;
    m_hitValues = hit;
    return fetchTo(row) ? row : -1;
}

int SqlListModel::jumpTo(const QVariantList& hit)
{
    const int above = kPageRows / 2;
    QList<QStringList> up, down;
    QStringList upKeys, downKeys;
    QList<QVariantList> upValues, downValues;
    if (!readBeside(hit, true, false, above, up, upKeys, upValues)
        || !readBeside(hit, false, true, kPageRows + 1, down, downKeys, downValues))
        throw KavError(m_errorNumber, m_error, QStringLiteral("SqlListModel"));
    if (down.isEmpty())
        return -1;
    beginResetModel();
    forgetPlaces();
    m_keyset = true;
    m_rows.clear();
    m_keys.clear();
    m_unread.clear();
    m_unreadCount = 0;
    QList<QVariantList> values;
    for (qsizetype i = up.size() - 1; i >= 0; --i) {
        m_rows << up[i];
        m_keys << upKeys[i];
        values << upValues[i];
    }
    m_atEnd = down.size() <= kPageRows;
    if (!m_atEnd) {
        down.removeLast();
        downKeys.removeLast();
        downValues.removeLast();
    }
    m_rows += down;
    m_keys += downKeys;
    values += downValues;
    keepEdges(0, values);
    m_fetchRows = kPageRows;
    m_hitRow = int(up.size());
    m_hitValues = hit;
    // Fewer rows above it than asked: the list starts there.
    m_numbered = up.size() < above;
    if (!m_numbered)
        m_countFrom = values.first();
    endResetModel();
    if (!m_numbered)
        m_countTimer->start(kCountDelayMs);
    return m_hitRow;
}

void SqlListModel::countPiece()
{
    if (m_numbered) {
        m_countTimer->stop();
        return;
    }
    const QList<Part> parts = partsBeside(m_countFrom, true, false);
    if (m_countPart >= parts.size()) {
        placeCounted();
        return;
    }
    const Part& p = parts[m_countPart];
    QStringList columns;
    for (const OrderTerm& t : orderTerms())
        columns << u'(' + t.expression + u')';
    try {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // The row a step's length further up, if there is one: the next
        // step starts there; otherwise the rest of this part is counted.
        QSqlQuery q = Database::exec(db, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                             + QStringLiteral(" FROM (") + m_sql + QStringLiteral(") AS l WHERE ") + p.where
                                             + QStringLiteral(" ORDER BY ") + reversedOrderBy()
                                             + QStringLiteral(" LIMIT 1 OFFSET ?"),
                                     m_binds + p.binds + QVariantList{kCountedRowsAtOnce - 1});
        if (q.next()) {
            QVariantList v;
            for (int i = 0; i < columns.size(); ++i)
                v << q.value(i);
            m_countFrom = v;
            m_countPart = 0;
            m_counted += kCountedRowsAtOnce;
            return;
        }
        QSqlQuery n = Database::exec(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM (") + m_sql
                                             + QStringLiteral(") AS l WHERE ") + p.where + QStringLiteral(" ORDER BY ")
                                             + reversedOrderBy() + QStringLiteral(" LIMIT ?)"),
                                     m_binds + p.binds + QVariantList{kCountedRowsAtOnce});
        m_counted += n.next() ? n.value(0).toInt() : 0;
        ++m_countPart;
    } catch (const KavError& e) {
        // The rows cannot be numbered: the list is read again from the top.
        refresh();
        m_error = e.description();
        m_errorNumber = e.number();
    }
}

void SqlListModel::placeCounted()
{
    m_countTimer->stop();
    m_numbered = true;
    m_countFrom.clear();
    const int k = m_counted;
    m_counted = 0;
    m_countPart = 0;
    if (k > 0) {
        beginInsertRows(QModelIndex(), 0, k - 1);
        if (m_unread.isEmpty())
            m_unread.fill(false, m_rows.size());
        m_unread.insert(0, k, true);
        m_unreadCount += k;
        m_rows.insert(0, k, QStringList());
        m_keys.insert(0, k, QString());
        QHash<int, QVariantList> moved;
        for (auto it = m_anchors.cbegin(); it != m_anchors.cend(); ++it)
            moved.insert(it.key() + k, it.value());
        m_anchors = moved;
        if (m_hitRow >= 0)
            m_hitRow += k;
        endInsertRows();
    }
    emit numbered();
}

void SqlListModel::numberNow()
{
    while (!m_numbered)
        countPiece();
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
