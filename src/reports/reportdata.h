#pragma once
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class QAbstractItemModel;
class Recordset;

// The rows a report prints: column names and values, read once when the
// report is bound, so a report keeps the rows it was bound to however the
// tables change afterwards. Columns are found without regard to case.
class ReportData
{
public:
    ReportData() = default;
    ReportData(const QStringList& columns, const QList<QVariantList>& rows);

    // The result of a query with bound values (on cnMain unless another
    // connection is given). Throws KavError when the query fails.
    static ReportData fromQuery(const QString& sql, const QVariantList& binds = {});
    static ReportData fromQuery(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});
    // Rows built by the caller; the columns are those of the first row, then
    // any further names in order of appearance.
    static ReportData fromMaps(const QList<QVariantMap>& rows);
    // A table model's rows, its horizontal header texts as column names.
    static ReportData fromModel(const QAbstractItemModel& model);
    // Every row of a recordset (its filter applied), whatever its position.
    static ReportData fromRecordset(const Recordset& rs);

    const QStringList& columns() const { return m_columns; }
    int rowCount() const { return int(m_rows.size()); }
    // The column's index, or -1.
    int column(const QString& name) const;
    QVariant value(int row, int column) const;
    const QVariantList& row(int row) const { return m_rows.at(row); }
    // Further rows, as many values each as there are columns.
    void append(const QList<QVariantList>& rows) { m_rows.append(rows); }

private:
    QStringList m_columns;
    QHash<QString, int> m_index;  // lower-case name -> index
    QList<QVariantList> m_rows;
    void index();
};

// The rows of a report that are still to be formed after those it holds,
// so that its first pages can show before its last rows are there.
class ReportRowSource
{
public:
    virtual ~ReportRowSource() = default;
    // Up to `atMost` further rows (values in the order of the columns);
    // none once atEnd(). Throws KavError.
    virtual QList<QVariantList> next(int atMost) = 0;
    virtual bool atEnd() const = 0;
};

// A report's rows so far and the source of the rest, shared by the copies
// of the report and the lay-outs made of it: each row is formed once,
// whichever asks for it first.
class ReportRowFeed
{
public:
    ReportRowFeed(const ReportData& first, std::unique_ptr<ReportRowSource> rest);

    const ReportData& data() const { return m_data; }
    bool complete() const { return !m_rest || m_rest->atEnd(); }
    // Forms rows until row `row` (0-based) is there or the rows end; true
    // when it is there. Throws KavError.
    bool reach(int row);
    // Forms every row still to come. Throws KavError.
    void finish() { reach(-1); }

private:
    ReportData m_data;
    std::unique_ptr<ReportRowSource> m_rest;
};
