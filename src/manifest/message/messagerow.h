#pragma once
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlQuery;

// One row read for a manifest message: its values by column place, and the
// column names it shares with every other row of its statement.
//
// A message of a thousand pos reads some 5,000 rows. A QSqlRecord copies
// every field of a row (its name, type and value, one allocation each);
// a MessageRow holds one list of the values the query hands out, the texts
// shared with the query's own. Names are looked up as QSqlRecord looks them
// up, without regard to case; the place a name was found is kept for the
// statement, so the rows of one statement search each name once.
class MessageRow
{
    struct Columns;

public:
    MessageRow() = default;
    // The row of a record (a header read alone, a row made by hand).
    MessageRow(const QSqlRecord& record);  // NOLINT(google-explicit-constructor): a record is a row

    // Every row of a query that has run, in its order.
    static QList<MessageRow> ReadAll(QSqlQuery& query);
    // The rows of a query that has run, one at a time: the column names are
    // read once, at the first row.
    class Reader
    {
    public:
        explicit Reader(QSqlQuery& query) : m_query(query) {}
        // The next row, or false at the end.
        bool next(MessageRow& row);

    private:
        QSqlQuery& m_query;
        std::shared_ptr<const Columns> m_columns;
    };

    int count() const { return int(m_values.size()); }
    bool isEmpty() const { return m_values.isEmpty(); }
    // The place of a column (from 0), or -1 when the row has none.
    int indexOf(const char* column) const;
    // The value of a column; an invalid (Null) value when the row has none.
    QVariant value(const char* column) const;
    QVariant value(int place) const;
    // The value as text; empty text for Null.
    QString text(const char* column) const;
    QString text(int place) const;

private:
    std::shared_ptr<const Columns> m_columns;
    QList<QVariant> m_values;
};
