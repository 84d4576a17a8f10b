#pragma once
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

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

private:
    QStringList m_columns;
    QHash<QString, int> m_index;  // lower-case name -> index
    QList<QVariantList> m_rows;
    void index();
};
