#include "common/data/sqllistmodel.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

SqlListModel::SqlListModel(QObject* parent)
    : QAbstractTableModel(parent), m_cache(std::make_unique<ListPageCache>()), m_countTimer(new QTimer(this))
{
    // The count starts once the window has painted the row found; its
    // steps then run each when the events before it are done, so the window
    // stays answering.
    m_countTimer->setSingleShot(true);
    connect(m_countTimer, &QTimer::timeout, this, [this] {
        countPiece();
        if (!m_numbered)
            m_countTimer->start(0);
    });
    // A row the view asks for that stands unread is read with its page.
    m_cache->setReader([this](int first, int last) { readMissing(first, last); });
}

SqlListModel::~SqlListModel() = default;

void SqlListModel::forgetPlaces()
{
    m_keyset = false;
    m_cache->anchors().clear();
    m_numbered = true;
    m_countFrom.clear();
    m_counted = 0;
    m_countHops = 0;
    m_countTimer->stop();
}

namespace {
const QEvent::Type kCountAfterPaint = QEvent::Type(QEvent::registerEventType());

// One hop of the count's wait, of the find that posted it: a hop of an
// earlier find still queued when the next find jumps is passed over, or it
// would start the new count before the new row is painted.
class CountAfterPaint : public QEvent
{
public:
    explicit CountAfterPaint(int find) : QEvent(kCountAfterPaint), find(find) {}
    const int find;
};
}  // namespace

// A view's paint request waits in the event queue at low priority, behind
// what came before it. The count is queued behind it twice: once from the
// jump, and once more from the event loop, by when whatever the find did
// after the jump (scrolling to the row, choosing it) has asked for its paint
// too. On a busy machine a timer could run the count before the paint, and
// a count that adds thousands of rows would then hold the row found back.
bool SqlListModel::event(QEvent* e)
{
    if (e->type() != kCountAfterPaint)
        return QAbstractTableModel::event(e);
    if (static_cast<CountAfterPaint*>(e)->find == m_countFind && m_countHops > 0 && !m_numbered) {
        if (--m_countHops > 0)
            QCoreApplication::postEvent(this, new CountAfterPaint(m_countFind), Qt::LowEventPriority);
        else
            m_countTimer->start(0);
    }
    return true;
}

void SqlListModel::resetRows()
{
    forgetPlaces();
    m_known.clear();
    m_cache->clear();
    m_hitRow = -1;
    m_hitValues.clear();
}

void SqlListModel::setColumns(const QList<Column>& columns, Cells cells, const QString& keyColumn)
{
    beginResetModel();
    m_columns = columns;
    m_cache->setCells(std::move(cells));
    m_keyColumn = keyColumn;
    // A heading clicked before keeps its place among the new columns.
    m_plan.setSort(m_sortColumn >= 0 && m_sortColumn < m_columns.size() ? m_columns[m_sortColumn].sort
                                                                          : QList<SortTerm>(),
                   m_sortOrder);
    resetRows();
    m_atEnd = true;
    endResetModel();
}

void SqlListModel::setStatement(const QString& connection, const ListStatement& statement)
{
    m_plan.setStatement(connection, statement);
    m_checked.clear();
    refresh();
    if (!m_error.isEmpty())
        throw KavError(m_errorNumber, m_error, QStringLiteral("SqlListModel"));
}

void SqlListModel::setStatement(const QString& connection, const QString& sql, const QVariantList& binds,
                                const QList<SortTerm>& order, const QList<SortTerm>& tieBreak)
{
    setStatement(connection, ListStatement{sql, binds, order, tieBreak, {}});
}

void SqlListModel::refresh()
{
    beginResetModel();
    resetRows();
    m_atEnd = m_plan.isEmpty();
    m_fetchRows = kPageRows;
    endResetModel();
    if (!m_atEnd)
        fetchMore();
}

void SqlListModel::clear()
{
    beginResetModel();
    m_plan.clear();
    m_checked.clear();
    resetRows();
    m_atEnd = true;
    endResetModel();
}

void SqlListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size() || m_columns[column].sort.isEmpty())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    m_plan.setSort(m_columns[column].sort, order);
    refresh();
}

int SqlListModel::valueColumns() const { return m_keyset ? int(m_plan.terms().size()) : 0; }

QString SqlListModel::pageSql() const { return m_plan.pageSql(); }

QString SqlListModel::findSql(const QString& condition) const { return m_plan.findSql(condition); }

QString SqlListModel::findSql(const QString& condition, const QList<FindPart>& parts, bool lookUp) const
{
    return m_plan.findSql(condition, parts, lookUp);
}

QString SqlListModel::countSql(const QVariantList& values, int limit, QVariantList& binds) const
{
    return m_plan.countSql(values, limit, binds);
}

bool SqlListModel::readRows(int offset, int rows, QList<ListPageCache::Row>& got, QList<QVariantList>* values)
{
    QVariantList binds = m_plan.binds();
    binds << rows << offset;
    if (!m_keyset)
        return readSql(m_plan.pageSql(), binds, rows, got);
    QString sql = m_plan.selected(true);
    const QString order = m_plan.orderBy();
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    QList<QVariantList> unused;
    return readSql(sql + QStringLiteral(" LIMIT ? OFFSET ?"), binds, rows, got, values ? values : &unused);
}

bool SqlListModel::readAroundHit(int above, int below, QList<ListPageCache::Row>& got)
{
    const QList<ListFindPlanner::Term>& terms = m_plan.terms();
    if (terms.isEmpty() || terms[0].sort.descending() || m_hitValues.size() != terms.size() || m_hitValues[0].isNull())
        return false;
    // Rows from the hit on hold at least its first order value, rows before
    // it at most that (or Null, which sorts first and is then read by
    // offset): each read starts at the hit in the first term's index.
    const QString first = terms[0].sort.expression();
    QVariantList beforeBinds;
    const QString before = m_plan.beforeSql(m_hitValues, beforeBinds);
    QList<ListPageCache::Row> up, down;
    if (!readSql(m_plan.wrapped() + QStringLiteral(" WHERE ") + first + QStringLiteral(" <= ? AND ") + before
                     + QStringLiteral(" ORDER BY ") + m_plan.reversedOrderBy() + QStringLiteral(" LIMIT ?"),
                 m_plan.binds() + QVariantList{m_hitValues[0]} + beforeBinds + QVariantList{above}, above, up)
        || up.size() != above)
        return false;
    if (!readSql(m_plan.wrapped() + QStringLiteral(" WHERE ") + first + QStringLiteral(" >= ? AND NOT ") + before
                     + QStringLiteral(" ORDER BY ") + m_plan.orderBy() + QStringLiteral(" LIMIT ?"),
                 m_plan.binds() + QVariantList{m_hitValues[0]} + beforeBinds + QVariantList{below}, below, down)
        || down.isEmpty())
        return false;
    for (qsizetype i = up.size() - 1; i >= 0; --i)
        got << up[i];
    got += down;
    return true;
}

bool SqlListModel::readSql(const QString& sql, const QVariantList& binds, int rows, QList<ListPageCache::Row>& got,
                           QList<QVariantList>* values)
{
    try {
        const QSqlDatabase db = QSqlDatabase::database(m_plan.connection(), false);
        QSqlQuery q = Database::exec(db, sql, binds);
        // Each row keeps its values as read; its cell texts are made when
        // the view first shows it. The order values, last, stay out of the
        // record the cells see.
        QSqlRecord r = q.record();
        const int extra = values ? valueColumns() : 0;
        const int width = r.count() - extra;
        for (int i = 0; i < extra; ++i)
            r.remove(width);
        m_cache->setRecord(r);
        const int keyIndex = m_keyColumn.isEmpty() ? -1 : r.indexOf(m_keyColumn);
        while (got.size() < rows && Database::next(q, db)) {
            ListPageCache::Row row;
            row.values.reserve(width);
            for (int i = 0; i < width; ++i)
                row.values << q.value(i);
            if (keyIndex >= 0)
                row.key = row.values[keyIndex].toString();
            got << row;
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

void SqlListModel::keepEdges(int first, const QList<QVariantList>& values)
{
    if (m_keyset)
        m_cache->keepEdges(first, values);
}

int SqlListModel::readPage(int offset, int rows)
{
    QList<ListPageCache::Row> got;
    QList<QVariantList> values;
    // The rows after the last row read, once rows are read by their place
    // in the order, follow its place; otherwise they are read by offset.
    const QVariantList last = m_keyset && offset > 0 && offset == m_cache->size()
                                ? m_cache->anchors().value(offset - 1)
                                : QVariantList();
    if (last.isEmpty())
        numberNow();
    // One row more than asked tells whether another page follows.
    if (!(last.isEmpty() ? readRows(offset, rows + 1, got, &values)
                         : readBeside(last, false, false, rows + 1, got, values))) {
        m_atEnd = true;
        return 0;
    }
    m_atEnd = got.size() <= rows;
    if (!m_atEnd) {
        got.removeLast();
        if (!values.isEmpty())
            values.removeLast();
    }
    if (got.isEmpty())
        return 0;
    const int first = m_cache->size();
    beginInsertRows(QModelIndex(), first, first + int(got.size()) - 1);
    m_cache->append(got);
    keepEdges(first, values);
    endInsertRows();
    return int(got.size());
}

void SqlListModel::readMissing(int first, int last)
{
    QList<ListPageCache::Row> got;
    QList<QVariantList> values;
    QHash<int, QVariantList>& anchors = m_cache->anchors();
    // Next to rows read, the rows are read from the place of the nearest
    // one in the order (walking up from the row below, or down from the
    // row above); elsewhere by their offset.
    const int rows = last - first + 1;
    const int size = m_cache->size();
    const bool below = m_keyset && last + 1 < size && !m_cache->isUnread(last + 1) && anchors.contains(last + 1);
    const bool above = !below && m_keyset && first > 0 && !m_cache->isUnread(first - 1) && anchors.contains(first - 1);
    bool read = false;
    if (below)
        read = readBeside(anchors.value(last + 1), true, false, rows, got, values);
    else if (above)
        read = readBeside(anchors.value(first - 1), false, false, rows, got, values);
    else
        read = readRows(first, rows, got, &values);
    if (!read) {
        // Rows that cannot be read (a damaged page; the error is told once)
        // stand empty rather than being read again at every paint.
        const ListPageCache::Row blank{QString(), QVariantList(m_cache->record().count())};
        for (int row = first; row <= last; ++row)
            m_cache->fill(row, blank);
        return;
    }
    if (got.isEmpty())
        return;
    QList<int> places;
    for (int i = 0; i < got.size(); ++i)
        places << (below ? last - i : first + i);
    for (int i = 0; i < got.size(); ++i)
        m_cache->fill(places[i], got[i]);
    if (m_keyset && !values.isEmpty()) {
        anchors.insert(places.first(), values.first());
        anchors.insert(places.last(), values.last());
    }
}

int SqlListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cache->size(); }

int SqlListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SqlListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_cache->size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_cache->text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() < m_columns.size() ? QVariant(int(m_columns[index.column()].alignment)) : QVariant();
    case KeyRole:
        return m_cache->key(index.row());
    case Qt::CheckStateRole:
        if (m_checkable && index.column() == 0)
            return m_checked.contains(m_cache->key(index.row())) ? Qt::Checked : Qt::Unchecked;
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
    // A list scrolled on past its first two pages reads four times as much
    // at each further step (up to a limit), so scrolling to the end of
    // thousands of rows takes a few statements, and the view lays its rows
    // out a few times, rather than once for every hundred rows; opening a
    // list still reads a page or two.
    readPage(m_cache->size(), m_fetchRows);
    if (m_cache->size() >= 2 * kPageRows)
        m_fetchRows = qMin(m_fetchRows * 4, kMaxFetchRows);
}

bool SqlListModel::fetchTo(int row)
{
    if (row != m_hitRow)
        numberNow();
    if (row < m_cache->size()) {
        m_cache->ensure(row);
        return true;
    }
    if (m_atEnd)
        return false;
    const int have = m_cache->size();
    if (row - have < kPageRows) {
        readPage(have, row + kPageRows - have);
        return row < m_cache->size();
    }
    // Far below: half a page above the row and a page below it are read,
    // the rows between stand unread until the view shows them; scrolling on
    // from there starts again with a page.
    m_fetchRows = kPageRows;
    const int start = row - kPageRows / 2;
    QList<ListPageCache::Row> got;
    QList<QVariantList> values;
    const int wanted = row - start + kPageRows;
    // The row a find found is read by its place in the order; any other by
    // its offset (every row before it passed over).
    bool around = false;
    if (row == m_hitRow && m_keyset) {
        QList<ListPageCache::Row> up;
        QList<QVariantList> upValues;
        around = readBeside(m_hitValues, true, false, row - start, up, upValues) && up.size() == row - start
              && readBeside(m_hitValues, false, true, wanted + 1 - (row - start), got, values) && !got.isEmpty();
        for (qsizetype i = 0; around && i < up.size(); ++i) {
            got.prepend(up[i]);
            values.prepend(upValues[i]);
        }
    } else if (row == m_hitRow) {
        around = readAroundHit(row - start, wanted + 1 - (row - start), got);
    }
    if (!around) {
        got.clear();
        values.clear();
    }
    if (!around && !readRows(start, wanted + 1, got, &values)) {
        m_atEnd = true;
        return false;
    }
    if (got.size() <= row - start)
        return false;
    const bool atEnd = got.size() <= wanted;
    if (!atEnd) {
        got.removeLast();
        if (!values.isEmpty())
            values.removeLast();
    }
    beginInsertRows(QModelIndex(), have, start + int(got.size()) - 1);
    m_cache->appendUnread(start - have);
    m_cache->append(got);
    m_atEnd = atEnd;
    keepEdges(start, values);
    endInsertRows();
    return true;
}

int SqlListModel::totalRows() const { return m_plan.totalRows(); }

int SqlListModel::findRow(const QString& condition, const QVariantList& binds, int from, const QList<FindPart>& parts)
{
    if (m_plan.isEmpty())
        return -1;
    // Numbers count from the top: the rows above the ones held first.
    numberNow();
    if (m_plan.terms().isEmpty()) {
        // A list in the statement's own order: the rows are numbered as
        // they come.
        QSqlQuery q = Database::exec(QSqlDatabase::database(m_plan.connection(), false),
                                     QStringLiteral("SELECT n FROM (SELECT row_number() OVER () - 1 AS n, CASE WHEN ")
                                         + condition + QStringLiteral(" THEN 1 ELSE 0 END AS hit FROM (") + m_plan.sql()
                                         + QStringLiteral(") AS l) AS f WHERE f.hit = 1 AND f.n >= ? ORDER BY f.n LIMIT 1"),
                                     binds + m_plan.binds() + QVariantList{from});
        return q.next() ? q.value(0).toInt() : -1;
    }
    QVariantList values;
    if (!m_plan.hitValues(condition, binds, from, {}, parts, values))
        return -1;
    const int known = knownRow(values);
    const int n = known >= 0 ? known : m_plan.countBefore(values, 0);
    if (n < 0)
        return -1;
    learn(values, n);
    m_hitRow = n;
    m_hitValues = values;
    return m_hitRow;
}

bool SqlListModel::readBeside(const QVariantList& values, bool upward, bool inclusive, int rows,
                              QList<ListPageCache::Row>& got, QList<QVariantList>& orderValues)
{
    const QString order = upward ? m_plan.reversedOrderBy() : m_plan.orderBy();
    for (const ListFindPlanner::Part& p : m_plan.partsBeside(values, upward, inclusive)) {
        if (got.size() >= rows)
            break;
        if (!readSql(m_plan.selected(m_keyset) + QStringLiteral(" WHERE ") + p.where + QStringLiteral(" ORDER BY ")
                         + order + QStringLiteral(" LIMIT ?"),
                     m_plan.binds() + p.binds + QVariantList{rows - int(got.size())}, rows, got, &orderValues))
            return false;
    }
    return true;
}

int SqlListModel::findAndFetch(const QString& condition, const QVariantList& binds, int from,
                               const QList<FindPart>& parts)
{
    if (m_plan.isEmpty())
        return -1;
    const bool next = from > 0 && from == m_hitRow + 1 && !m_hitValues.isEmpty();
    // Without an order made unique by its tie-break, rows have no place
    // of their own to read them by: they are found by their number.
    if (!m_plan.hasPlaces() || (from > 0 && !next)) {
        const int row = findRow(condition, binds, from, parts);
        return row >= 0 && fetchTo(row) ? row : -1;
    }
    numberNow();
    const QVariantList last = m_hitValues;
    QVariantList hit;
    if (!m_plan.hitValues(condition, binds, 0, next ? last : QVariantList(), parts, hit))
        return -1;
    m_keyset = true;
    // Its number: the rows before it counted, as far as they are few, from
    // the row found last (the rows from there on walked in order, each
    // marked whether it comes before the new one) or from the top.
    // A row counted before in this order has its number already (the
    // numbers learnt are kept until the rows are read again); a row found
    // far down otherwise has the rows above it counted in one statement
    // once the window has shown it.
    int row = knownRow(hit);
    QSqlDatabase db = QSqlDatabase::database(m_plan.connection(), false);
    if (row >= 0) {
        // Nothing to count.
    } else if (next && m_plan.countsByGroups()) {
        // Counted by the list's row groups, the rows before it are one
        // statement over an index, however far on it is.
        row = m_plan.countBefore(hit, 0);
    } else if (next) {
        int passed = 0;
        for (const ListFindPlanner::Part& p : m_plan.partsBeside(last, false, true)) {
            QVariantList beforeBinds;
            const QString before = m_plan.beforeSql(hit, beforeBinds);
            const int rows = kMaxCountedRows - passed;
            QSqlQuery q = Database::exec(db, QStringLiteral("SELECT count(*), total(kav_before) FROM (SELECT ") + before
                                                 + QStringLiteral(" AS kav_before FROM (") + m_plan.sql()
                                                 + QStringLiteral(") AS l WHERE ") + p.where
                                                 + QStringLiteral(" ORDER BY ") + m_plan.orderBy()
                                                 + QStringLiteral(" LIMIT ?)"),
                                         beforeBinds + m_plan.binds() + p.binds + QVariantList{rows});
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
        const int n = m_plan.countBefore(hit, kMaxCountedRows);
        if (n >= 0 && n < kMaxCountedRows)
            row = n;
    }
    if (row < 0)
        return jumpTo(hit);
    learn(hit, row);
    m_hitRow = row;
    m_hitValues = hit;
    return fetchTo(row) ? row : -1;
}

int SqlListModel::jumpTo(const QVariantList& hit)
{
    const int above = kPageRows / 2;
    QList<ListPageCache::Row> up, down;
    QList<QVariantList> upValues, downValues;
    if (!readBeside(hit, true, false, above, up, upValues) || !readBeside(hit, false, true, kPageRows + 1, down, downValues))
        throw KavError(m_errorNumber, m_error, QStringLiteral("SqlListModel"));
    if (down.isEmpty())
        return -1;
    beginResetModel();
    forgetPlaces();
    m_keyset = true;
    m_cache->clear();
    QList<ListPageCache::Row> rows;
    QList<QVariantList> values;
    for (qsizetype i = up.size() - 1; i >= 0; --i) {
        rows << up[i];
        values << upValues[i];
    }
    m_atEnd = down.size() <= kPageRows;
    if (!m_atEnd) {
        down.removeLast();
        downValues.removeLast();
    }
    rows += down;
    values += downValues;
    m_cache->append(rows);
    keepEdges(0, values);
    m_fetchRows = kPageRows;
    m_hitRow = int(up.size());
    m_hitValues = hit;
    // Fewer rows above it than asked: the list starts there.
    m_numbered = up.size() < above;
    if (!m_numbered)
        m_countFrom = values.first();
    endResetModel();
    if (!m_numbered) {
        m_countHops = 2;
        QCoreApplication::postEvent(this, new CountAfterPaint(++m_countFind), Qt::LowEventPriority);
    }
    return m_hitRow;
}

void SqlListModel::countPiece()
{
    if (m_numbered) {
        m_countTimer->stop();
        return;
    }
    // The rows above the rows held, counted in one statement over ranges of
    // the order's index (by the list's row groups where it has them); no
    // row is read for it.
    try {
        const int known = knownRow(m_hitValues);
        m_counted = known >= 0 ? known - m_hitRow : m_plan.countBefore(m_countFrom, 0);
        if (m_counted < 0)
            throw KavError(0, QStringLiteral("Baris di atas baris yang ditemukan tidak dapat dihitung."),
                           QStringLiteral("SqlListModel"));
        placeCounted();
    } catch (const KavError& e) {
        // The rows cannot be numbered: the list is read again from the top.
        refresh();
        m_error = e.description();
        m_errorNumber = e.number();
    }
}

int SqlListModel::knownRow(const QVariantList& values) const
{
    if (values.isEmpty())
        return -1;
    for (const auto& [v, row] : m_known)
        if (v == values)
            return row;
    return -1;
}

void SqlListModel::learn(const QVariantList& values, int row)
{
    if (values.isEmpty() || row < 0 || knownRow(values) >= 0)
        return;
    if (m_known.size() >= kKnownCounts)
        m_known.removeFirst();
    m_known.append({values, row});
}

void SqlListModel::placeCounted()
{
    m_countTimer->stop();
    m_numbered = true;
    m_countFrom.clear();
    const int k = m_counted;
    m_counted = 0;
    if (k > 0) {
        beginInsertRows(QModelIndex(), 0, k - 1);
        m_cache->prependUnread(k);
        if (m_hitRow >= 0)
            m_hitRow += k;
        endInsertRows();
    }
    if (m_hitRow >= 0)
        learn(m_hitValues, m_hitRow);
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
        || index.row() >= m_cache->size())
        return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void SqlListModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_cache->size())
        return;
    const QString key = m_cache->key(row);
    if (checked)
        m_checked.insert(key);
    else
        m_checked.remove(key);
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

void SqlListModel::clearChecks()
{
    m_checked.clear();
    if (m_cache->size() > 0)
        emit dataChanged(index(0, 0), index(m_cache->size() - 1, 0), {Qt::CheckStateRole});
}

QStringList SqlListModel::checkedKeys()
{
    // Only read rows can be ticked.
    QStringList out;
    if (m_checked.isEmpty())
        return out;
    const auto ticked = [this] {
        QStringList keys;
        for (int i = 0; i < m_cache->size(); ++i) {
            const QString key = m_cache->keyIfRead(i);
            if (!m_cache->isUnread(i) && m_checked.contains(key))
                keys << key;
        }
        return keys;
    };
    out = ticked();
    // Ticked rows the list has not read again since it was sorted (or a row
    // gone from the statement): the list is read to its end, each row.
    if (out.size() < m_checked.size() && !m_plan.isEmpty()) {
        const int total = totalRows();
        if (total > 0 && fetchTo(total - 1)) {
            for (int i = 0; i < m_cache->size(); ++i)
                m_cache->key(i);
            out = ticked();
        }
    }
    return out;
}

QString SqlListModel::key(int row) const { return m_cache->key(row); }

QStringList SqlListModel::rowTexts(int row) const { return m_cache->texts(row); }

QString SqlListModel::text(int row, int column) const { return m_cache->text(row, column); }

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

QString SqlListModel::heldAsYearMonthDay(const QString& column)
{
    return QStringLiteral("(%1 GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' AND substr(%1, 5, 2) BETWEEN '01' AND '12' "
                          "AND substr(%1, 7, 2) BETWEEN '01' AND '31')")
        .arg(column);
}

QString SqlListModel::dayMonthYearSql(const QString& column)
{
    return QStringLiteral("CASE WHEN %1 LIKE '____-__-__%' THEN substr(%1, 9, 2) || '-' || substr(%1, 6, 2) || '-' "
                          "|| substr(%1, 1, 4) WHEN %2 THEN substr(%1, 7, 2) || '-' || substr(%1, 5, 2) || '-' "
                          "|| substr(%1, 1, 4) ELSE ifnull(%1, '') END")
        .arg(column, heldAsYearMonthDay(column));
}

QString SqlListModel::dayMonthYearContainsSql(const QString& column, const QString& text, QVariantList& binds)
{
    if (text.isEmpty())
        return QStringLiteral("1");
    // dd-MM-yyyy shows the ISO text's characters 8-9, '-', 5-6, '-', 0-3,
    // and the yyyymmdd text's 6-7, '-', 4-5, '-', 0-3.
    static const int kIso[10] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3};
    static const int kFlat[10] = {6, 7, -1, 4, 5, -1, 0, 1, 2, 3};
    // The LIKE patterns of the stored form that show the text somewhere.
    const auto patternsOf = [&text](const int (&places)[10], int length, const QString& tail) {
        QStringList patterns;
        for (int at = 0; at + text.size() <= 10; ++at) {
            QStringList stored(length, QStringLiteral("_"));
            bool fits = true;
            for (int i = 0; i < text.size() && fits; ++i) {
                const QChar c = text[i];
                const int to = places[at + i];
                if (to < 0) {
                    fits = c == u'-';
                    continue;
                }
                stored[to] = (c == u'!' || c == u'%' || c == u'_') ? QStringLiteral("!") + c : QString(c);
            }
            if (fits && !patterns.contains(stored.join(QString()) + tail))
                patterns << stored.join(QString()) + tail;
        }
        return patterns;
    };
    const QString isIso = QStringLiteral("%1 LIKE '____-__-__%'").arg(column);
    const QString isFlat = heldAsYearMonthDay(column);
    QStringList any;
    for (const auto& [form, patterns] : {std::pair{isIso, patternsOf(kIso, 10, QStringLiteral("%"))},
                                         std::pair{isFlat, patternsOf(kFlat, 8, QString())}}) {
        if (patterns.isEmpty())
            continue;
        QStringList shown;
        for (const QString& p : patterns) {
            shown << QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(column);
            binds << p;
        }
        any << QStringLiteral("(%1 AND (%2))").arg(form, shown.join(QStringLiteral(" OR ")));
    }
    // Other text shows as it stands.
    any << QStringLiteral("(NOT %1 AND NOT %2 AND %3 LIKE ? ESCAPE '!')").arg(isIso, isFlat, column);
    binds << containsPattern(text);
    return u'(' + any.join(QStringLiteral(" OR ")) + u')';
}
