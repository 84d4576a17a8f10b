#pragma once
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// The rows a paged list holds: for each row its key and the values read for
// it, the texts of its cells made only when they are first asked for (a
// list scrolled past thousands of rows shows a few dozen of them), and the
// rows that stand in the list unread (between rows read and a row found far
// down), read a page at a time when they are asked for.
class ListPageCache
{
public:
    // The cell texts of one row, from a record of the statement's columns.
    using Cells = std::function<QStringList(const QSqlRecord&)>;
    // Reads the unread rows from `first` to `last` (all unread) into the
    // cache, by `fill`.
    using Reader = std::function<void(int first, int last)>;

    // One row read: its key and its values, in the order of the record's
    // fields.
    struct Row
    {
        QString key;
        QVariantList values;
    };

    void setCells(Cells cells) { m_cells = std::move(cells); }
    void setReader(Reader reader) { m_reader = std::move(reader); }
    // The record the values of a row stand in (the statement's columns).
    void setRecord(const QSqlRecord& record);
    const QSqlRecord& record() const { return m_record; }

    int size() const { return int(m_rows.size()); }
    void clear();
    void append(const QList<Row>& rows);
    // Rows standing in the list unread: `count` of them at the end, or
    // above every row.
    void appendUnread(int count);
    void prependUnread(int count);
    bool isUnread(int row) const { return row >= 0 && row < size() && !m_rows[size_t(row)]; }
    int unreadCount() const { return m_unreadCount; }
    // Puts a row read at its place, if that place is still unread.
    void fill(int row, const Row& read);

    // Reads the row's page if the row is unread.
    void ensure(int row);
    QString key(int row);
    QStringList texts(int row);
    QString text(int row, int column);
    // The key without reading an unread row (empty for it).
    QString keyIfRead(int row) const
    {
        return row >= 0 && row < size() && m_rows[size_t(row)] ? m_rows[size_t(row)]->key : QString();
    }

    // The order values kept for some rows read (the first and last of each
    // read), by their row: a read next to them starts from their place.
    QHash<int, QVariantList>& anchors() { return m_anchors; }
    void keepEdges(int first, const QList<QVariantList>& values);

private:
    struct Held
    {
        QString key;
        QVariantList values;
        // Made when first asked for.
        QStringList texts;
        bool made = false;
    };
    // Null for a row standing unread: tens of thousands of rows put above the
    // rows read when a row found far down is numbered cost a pointer each,
    // not a row's worth of memory.
    std::vector<std::unique_ptr<Held>> m_rows;
    int m_unreadCount = 0;
    QHash<int, QVariantList> m_anchors;
    QSqlRecord m_record;
    Cells m_cells;
    Reader m_reader;
};
