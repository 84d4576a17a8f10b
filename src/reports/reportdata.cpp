#include "reports/reportdata.h"

#include "common/data/recordset.h"
#include "platform/database.h"

#include <QAbstractItemModel>
#include <QSqlQuery>
#include <QSqlRecord>

ReportData::ReportData(const QStringList& columns, const QList<QVariantList>& rows) : m_columns(columns), m_rows(rows)
{
    index();
}

void ReportData::index()
{
    m_index.clear();
    // The first of two columns with one name wins, as a recordset's field
    // collection finds it.
    for (int i = int(m_columns.size()) - 1; i >= 0; --i)
        m_index.insert(m_columns[i].toLower(), i);
}

ReportData ReportData::fromQuery(const QString& sql, const QVariantList& binds)
{
    return fromQuery(Database::main(), sql, binds);
}

ReportData ReportData::fromQuery(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(db, sql, binds);
    ReportData d;
    const QSqlRecord shape = q.record();
    for (int i = 0; i < shape.count(); ++i)
        d.m_columns << shape.fieldName(i);
    const int n = shape.count();
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        d.m_rows << row;
    }
    d.index();
    return d;
}

ReportData ReportData::fromMaps(const QList<QVariantMap>& rows)
{
    // QVariantMap sorts its keys; the caller's spelling is kept, and a name
    // met twice in different case is one column.
    ReportData d;
    for (const QVariantMap& m : rows)
        for (auto it = m.begin(); it != m.end(); ++it)
            if (!d.m_index.contains(it.key().toLower())) {
                d.m_index.insert(it.key().toLower(), int(d.m_columns.size()));
                d.m_columns << it.key();
            }
    for (const QVariantMap& m : rows) {
        QVariantList row(d.m_columns.size());
        for (auto it = m.begin(); it != m.end(); ++it)
            row[d.m_index.value(it.key().toLower())] = it.value();
        d.m_rows << row;
    }
    return d;
}

ReportData ReportData::fromModel(const QAbstractItemModel& model)
{
    ReportData d;
    const int cols = model.columnCount();
    for (int c = 0; c < cols; ++c)
        d.m_columns << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; r < model.rowCount(); ++r) {
        QVariantList row;
        row.reserve(cols);
        for (int c = 0; c < cols; ++c)
            row << model.data(model.index(r, c), Qt::DisplayRole);
        d.m_rows << row;
    }
    d.index();
    return d;
}

ReportData ReportData::fromRecordset(const Recordset& rs)
{
    ReportData d;
    d.m_columns = rs.fieldNames();
    Recordset copy = rs;
    for (copy.MoveFirst(); !copy.isEmpty() && !copy.EOF_(); copy.MoveNext()) {
        QVariantList row;
        for (int i = 0; i < d.m_columns.size(); ++i)
            row << copy.value(i);
        d.m_rows << row;
    }
    d.index();
    return d;
}

int ReportData::column(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

QVariant ReportData::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QVariant();
    const QVariantList& r = m_rows.at(row);
    return column < r.size() ? r.at(column) : QVariant();
}

namespace {
// Rows are asked of a source so many at a time: enough for a page or two of
// a long report, few enough that the first page waits for little.
constexpr int kRowsAtATime = 16;
}  // namespace

ReportRowFeed::ReportRowFeed(const ReportData& first, std::unique_ptr<ReportRowSource> rest)
    : m_data(first), m_rest(std::move(rest))
{
}

bool ReportRowFeed::reach(int row)
{
    while ((row < 0 || row >= m_data.rowCount()) && m_rest && !m_rest->atEnd()) {
        const int wanted = row < 0 ? kRowsAtATime * 4 : qMax(kRowsAtATime, row + 1 - m_data.rowCount());
        const QList<QVariantList> rows = m_rest->next(wanted);
        if (rows.isEmpty() && !m_rest->atEnd())
            break;  // a source that gives nothing yet is not waited on forever
        m_data.append(rows);
    }
    return row >= 0 && row < m_data.rowCount();
}
