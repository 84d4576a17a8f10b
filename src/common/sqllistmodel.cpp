/*
 * Feeds a table view from an SQL statement page by page, so that a long list need not be read at
 * once. setColumns comes first, with the function that turns a record into texts; setStatement
 * then starts the reading, and refresh, sort and fetchMore continue it through readPage until
 * m_atEnd. m_rows and m_keys run in parallel, one entry per row read. Ticks are held by key, not
 * by row number, so they outlast a new sort order. Paging and searching share orderBy(), which
 * lets a row number from findRow be passed to fetchTo.
 */
#include "common/sqllistmodel.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlDatabase>
#include <QSqlQuery>

SqlListModel::SqlListModel(QObject* parent) : QAbstractTableModel(parent) {}

void SqlListModel::setColumns(const QList<Column>& columns, Cells cells, const QString& keyColumn)
{
    beginResetModel();
    m_columns = columns;
    m_cells = std::move(cells);
    m_keyColumn = keyColumn;
    m_rows.clear();
    m_keys.clear();
    // Stops views from fetching until a statement is set or refreshed. Called after setStatement,
    // this would drop the rows just read.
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
    // Ticks belong to the keys of the old statement. refresh() by itself keeps them.
    m_checked.clear();
    refresh();
    // readPage stores a failure in m_error instead of throwing into a view that called fetchMore.
    // Here a caller can handle it, so it is thrown.
    if (!m_error.isEmpty())
        throw KavError(m_errorNumber, m_error, QStringLiteral("SqlListModel"));
}

void SqlListModel::refresh()
{
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    m_atEnd = m_sql.isEmpty();
    // The reset must be closed before fetching, since readPage announces its rows with an insert
    // of its own, which may not be nested in a reset.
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

// The clicked column comes first, then the fixed order, then the tie-break. Sort "name, city"
// descending with order "id" gives "name DESC, city DESC, id". The sort text is split at commas,
// so a single term must not contain one.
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
    // Pages are cut by offset, so rows that compare equal need a settled order; otherwise one
    // could show up on two pages or on none.
    if (!m_tieBreak.isEmpty())
        terms << m_tieBreak;
    return terms.join(QStringLiteral(", "));
}

// As a subquery the statement can take a further ORDER BY and LIMIT. The order terms therefore
// have to name columns of its result.
QString SqlListModel::wrapped() const { return QStringLiteral("SELECT * FROM (") + m_sql + QStringLiteral(") AS l"); }

QString SqlListModel::pageSql() const
{
    QString sql = wrapped();
    const QString order = orderBy();
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql + QStringLiteral(" LIMIT ? OFFSET ?");
}

// Numbers the rows from 0 in display order before picking the hits; filtering first would number
// the hits alone. With hits at rows 4 and 9 and a start of 5, the answer is 9. The bound values go
// in the order condition, statement, start row.
QString SqlListModel::findSql(const QString& condition) const
{
    const QString order = orderBy();
    return QStringLiteral("SELECT n FROM (SELECT row_number() OVER (")
         + (order.isEmpty() ? QString() : QStringLiteral("ORDER BY ") + order) + QStringLiteral(") - 1 AS n, CASE WHEN ")
         + condition + QStringLiteral(" THEN 1 ELSE 0 END AS hit FROM (") + m_sql
         + QStringLiteral(") AS l) AS f WHERE f.hit = 1 AND f.n >= ? ORDER BY f.n LIMIT 1");
}

int SqlListModel::readPage(int offset, int rows)
{
    const QString sql = pageSql();
    QVariantList binds = m_binds;
    // One row more than asked tells whether another page follows.
    binds << rows + 1 << offset;
    QList<QStringList> got;
    QStringList keys;
    try {
        QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false), sql, binds);
        const int keyIndex = m_keyColumn.isEmpty() ? -1 : q.record().indexOf(m_keyColumn);
        while (got.size() <= rows && q.next()) {
            const QSqlRecord r = q.record();
            got << (m_cells ? m_cells(r) : QStringList());
            keys << (keyIndex >= 0 ? r.value(keyIndex).toString() : QString());
        }
        m_error.clear();
    } catch (const KavError& e) {
        m_error = e.description();
        m_errorNumber = e.number();
        // Keeps the view from requesting the failing page over and over; refresh() allows another
        // try.
        m_atEnd = true;
        return 0;
    }
    // Asked for 100 rows, the query may return 101: then more follow, and the extra one is dropped
    // and read again with the next page. Exactly 100 means the end.
    m_atEnd = got.size() <= rows;
    if (!m_atEnd) {
        got.removeLast();
        keys.removeLast();
    }
    if (got.isEmpty())
        return 0;
    // The last row number is inclusive: 50 rows added to 200 are announced as 200 to 249. An empty
    // page has returned above, as its range would be reversed.
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + got.size()) - 1);
    m_rows += got;
    m_keys += keys;
    endInsertRows();
    return int(got.size());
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
    readPage(int(m_rows.size()), kPageRows);
}

// False means that the list ends before the row or that the read failed; rows already read are
// kept either way.
bool SqlListModel::fetchTo(int row)
{
    if (row < m_rows.size())
        return true;
    if (m_atEnd)
        return false;
    // One read for the rows up to the found one, and a page beyond it.
    readPage(int(m_rows.size()), row + kPageRows - int(m_rows.size()));
    return row < m_rows.size();
}

int SqlListModel::totalRows() const
{
    if (m_sql.isEmpty())
        return 0;
    // Counts in the database, whatever has been read so far. A failure is not caught here, unlike
    // in readPage.
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false),
                                 QStringLiteral("SELECT count(*) FROM (") + m_sql + QStringLiteral(") AS l"), m_binds);
    return q.next() ? q.value(0).toInt() : 0;
}

int SqlListModel::findRow(const QString& condition, const QVariantList& binds, int from) const
{
    if (m_sql.isEmpty())
        return -1;
    const QString sql = findSql(condition);
    // The condition stands before the statement in findSql, so its values must come first. The
    // start row is itself searched; to continue after a hit, pass its number plus one.
    QVariantList all = binds + m_binds;
    all << from;
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_connection, false), sql, all);
    return q.next() ? q.value(0).toInt() : -1;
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
    // A partly checked state counts as unchecked. setChecked also sends the dataChanged signal
    // that setData owes the views.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void SqlListModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_keys.size())
        return;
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
    // One signal covers the first column of the rows read. An empty list has no valid index to
    // report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0), {Qt::CheckStateRole});
}

QStringList SqlListModel::checkedKeys() const
{
    // Only read rows can be ticked.
    QStringList out;
    // Going through m_keys returns the ticked keys in list order.
    for (const QString& k : m_keys)
        if (m_checked.contains(k))
            out << k;
    return out;
}

// QList::value gives an empty result for a row or column out of range, so these three need no
// check of their own.
QString SqlListModel::key(int row) const { return m_keys.value(row); }
QStringList SqlListModel::rowTexts(int row) const { return m_rows.value(row); }
QString SqlListModel::text(int row, int column) const { return m_rows.value(row).value(column); }

QString SqlListModel::containsPattern(const QString& text)
{
    QString escaped = text;
    // The exclamation mark must be doubled first, or the marks added before % and _ would be
    // doubled as well. "5%!" becomes "%5!%!!%". The LIKE using the pattern needs ESCAPE '!'.
    escaped.replace(u'!', QStringLiteral("!!")).replace(u'%', QStringLiteral("!%")).replace(u'_', QStringLiteral("!_"));
    return u'%' + escaped + u'%';
}

QString SqlListModel::prefixPattern(const QString& text)
{
    // Drops the leading % so that the match is tied to the start: "ab" gives "ab%".
    return containsPattern(text).mid(1);
}

QString SqlListModel::dayMonthYearSql(const QString& column)
{
    // Text shaped like 1234-05-06, with or without a time after it, becomes 06-05-1234. Other text
    // passes unchanged and null becomes empty. arg() fills in the column at every %1, so an
    // expression given as column is evaluated in several places.
    return QStringLiteral("CASE WHEN %1 LIKE '____-__-__%' THEN substr(%1, 9, 2) || '-' || substr(%1, 6, 2) || '-' "
                          "|| substr(%1, 1, 4) ELSE ifnull(%1, '') END")
        .arg(column);
}
