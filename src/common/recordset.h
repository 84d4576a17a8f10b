#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// A query result held in memory with a cursor, as the design's recordsets are
// used: MoveFirst/Next/Previous/Last, BOF/EOF, Find, Filter and fields by name
// (without regard to case). Writes go back to one table by its key columns.
class Recordset
{
public:
    Recordset() = default;
    // Runs the query with its bound values. Throws KavError on failure.
    Recordset(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});
    // Declares the table and key columns used by Update/Delete/AddNew.
    void setTable(const QString& table, const QStringList& keyColumns);
    // Runs the query again, keeping the position by key when it can.
    void Requery();

    int RecordCount() const { return int(m_rows.size()); }
    bool BOF() const { return m_pos < 0 || m_rows.isEmpty(); }
    bool EOF_() const { return m_pos >= m_rows.size() || m_rows.isEmpty(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int AbsolutePosition() const { return m_pos; }
    void setAbsolutePosition(int pos);

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // The four navigation buttons of a record window: 0 first, 1 previous,
    // 2 next, any other last. Previous and next stay on the first and the
    // last row instead of moving off the rows.
    void Navigate(int button);
    // Moves to the first row (from the current one, forward) for which the
    // predicate holds; EOF when none does.
    bool Find(const std::function<bool(const Recordset&)>& pred, bool fromStart = false);
    // Moves to the first row whose column equals the value (text compared
    // without regard to case and trailing blanks).
    bool FindValue(const QString& column, const QVariant& value, bool fromStart = true);
    // Keeps only the rows for which the predicate holds (an empty function
    // restores every row).
    void Filter(const std::function<bool(const Recordset&)>& pred);

    QVariant value(const QString& column) const;
    QString text(const QString& column) const;  // Null as empty text
    QVariant value(int index) const;
    void setValue(const QString& column, const QVariant& v);  // in memory only
    int fieldIndex(const QString& column) const;
    QStringList fieldNames() const;
    const QSqlRecord& record() const;

    // Writes the current row's changed columns to the table by its keys.
    // Throws KavError.
    void Update();
    // Deletes the current row from the table by its keys. Throws KavError.
    void Delete();
    // Inserts the values as a new row of the table and appends it. Throws KavError.
    void AddNew(const QVariantMap& values);

private:
    QSqlDatabase m_db;
    QString m_sql;
    QVariantList m_binds;
    QString m_table;
    QStringList m_keys;
    QSqlRecord m_shape;
    QList<QSqlRecord> m_all;
    QList<QSqlRecord> m_rows;
    QList<QSqlRecord> m_original;  // values as read, per row of m_rows (for keys)
    int m_pos = -1;
    void load();
};
