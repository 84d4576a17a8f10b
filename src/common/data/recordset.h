#pragma once
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// A query result with a cursor, as the windows use their record sets:
// MoveFirst/Next/Previous/Last, BOF/EOF, Find, Filter and fields by name
// (without regard to case). Writes go back to one table by its key columns.
//
// Two ways to hold the rows. A plain record set reads every row of its query
// at once; it suits the small reference tables. A keyed record set holds only
// the ordered keys of its rows and reads a row when the cursor reaches it, so
// a window over every document of an office opens as fast as over one.
//
// The connection is held by its name, not by handle: after the working
// database is compacted and reopened, the record set goes on working on the
// new connection.
class Recordset
{
public:
    Recordset() = default;
    // Runs the query with its bound values and holds every row. Throws KavError.
    Recordset(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});

    // A keyed record set. keySql gives the key columns of every row in the
    // order of the set (with keyBinds bound); rowSql reads one row and ends
    // in a condition with one "?" per key column, in keySql's column order.
    // The key columns must be among rowSql's columns under the same names.
    // Throws KavError.
    static Recordset keyed(QSqlDatabase db, const QString& keySql, const QVariantList& keyBinds,
                           const QString& rowSql);
    // A keyed record set for a window that opens on its last row: it first
    // reads only the last keys, with lastKeysSql (keySql's order reversed,
    // the order complete so that the two agree on every row, ending in
    // "LIMIT ?"), and reads every key when the set needs them: a move before
    // the keys it has, MoveFirst, a position, a count, a search, a filter or
    // a change of rows. Rows of one value of the first key column must stand
    // together in the order: a search of that column that finds it among
    // the last keys (not at their start) reads no other key. MoveFirst reads
    // only the first keys (keySql with "LIMIT ?" appended: keySql must end
    // in its ORDER BY), and a search of a key column looks among them before
    // it reads every key. Throws KavError.
    static Recordset keyedFromEnd(QSqlDatabase db, const QString& keySql, const QVariantList& keyBinds,
                                  const QString& lastKeysSql, const QString& rowSql);

    // Declares the table and key columns used by Update/Delete/AddNew.
    void setTable(const QString& table, const QStringList& keyColumns);
    // Names the column that tells the rows of a plain set apart when it
    // declares no key columns (a row id read with the rows), by which
    // Requery keeps the current row.
    void setRowIdentity(const QString& column) { m_identity = column; }
    // Whether Requery can keep the current row by a key: a keyed set, key
    // columns declared, or a row identity.
    bool keepsRowsByKey() const { return m_keyed || !m_writeKeys.isEmpty() || !m_identity.isEmpty(); }
    // Runs the query again, keeping the position by key when it can; a set
    // made without a query has nothing to read again. True when the row
    // current before is found by its key and current again.
    bool Requery();

    // Reads the current row of a keyed set again as stored, after the
    // window wrote it, and tells whether it still stands at its place: its
    // key gives a row whose columns named (those the set's order follows)
    // hold what they held. When it does not, the caller reads the set again.
    // A set that holds only some of its keys reads no other key for it.
    // Throws KavError.
    bool RereadCurrent(const QStringList& orderColumns);

    int RecordCount() const { return count(); }
    bool BOF() const { return m_pos < 0 || held() == 0; }
    bool EOF_() const { return m_pos >= held() || held() == 0; }
    bool isEmpty() const { return held() == 0; }
    bool isKeyed() const { return m_keyed; }
    int AbsolutePosition() const
    {
        // Holding the first keys, positions are already those of every row.
        if (m_lastOnly)
            allKeys();
        return m_pos;
    }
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
    // predicate holds; EOF when none does. A keyed set reads its rows one by
    // one for it.
    bool Find(const std::function<bool(const Recordset&)>& pred, bool fromStart = false);
    // Moves to the first row whose column equals the value (text compared
    // without regard to case and trailing blanks). On a key column of a
    // keyed set the search reads no row.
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

    // The connection the record set works on, found by name at each use.
    QSqlDatabase database() const;

private:
    struct Row
    {
        QSqlRecord now;
        QSqlRecord was;  // values as read (for keys and changed columns)
    };

    // The rows the set holds now (a keyed set holding only its last keys:
    // those), and every row (reading every key first).
    int held() const { return m_keyed ? int(m_keys.size()) / qMax(1, m_keyWidth) : int(m_rows.size()); }
    int count() const
    {
        allKeys();
        return held();
    }
    void load();
    void loadKeys();
    void loadLastKeys();
    void loadFirstKeys();
    // Rows read and changed in memory but not written yet.
    bool hasUnwritten() const;
    // Reads every key when the set holds only the last ones, keeping the
    // current row and the rows read by their keys.
    void allKeys() const;
    void readAllKeys();
    // The row at a position, read when a keyed set reaches it.
    Row& rowAt(int pos) const;
    QVariantList keyAt(int pos) const;
    void removeAt(int pos);

    QString m_connection;
    QString m_sql;
    QVariantList m_binds;
    QString m_table;
    QStringList m_writeKeys;
    QString m_identity;
    QSqlRecord m_shape;
    int m_pos = -1;

    // A plain set: every row, and the rows the filter keeps.
    QList<QSqlRecord> m_all;
    mutable QList<Row> m_rows;

    // A keyed set: the keys, m_keyWidth values a row, and the rows read.
    bool m_keyed = false;
    QString m_rowSql;
    QStringList m_keyColumns;
    int m_keyWidth = 0;
    QVariantList m_allKeys;
    QVariantList m_keys;
    mutable QHash<int, Row> m_cache;
    mutable Row m_none;
    // Holding only the last keys (read with m_lastSql): positions count
    // from the first of them until every key is read.
    QString m_lastSql;
    bool m_lastOnly = false;
    // Holding only the first keys: positions are those of every row.
    bool m_firstOnly = false;
};
