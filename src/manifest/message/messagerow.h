#pragma once
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlQuery;

// One row read for a manifest message: its values, and the column names it
// shares with every other row of its statement.
//
// Names are looked up as QSqlRecord looks them up, without regard to case;
// the place a name was found is kept for the statement, so the rows of one
// statement search each name once.
class MessageRow
{
    struct Columns;

public:
    MessageRow() = default;
    // The row of a record (a header read alone, a row made by hand).
    MessageRow(const QSqlRecord& record);  // NOLINT(google-explicit-constructor): a record is a row

    // Every row of a query that has run, in its order.
    static QList<MessageRow> ReadAll(QSqlQuery& query);
    // Every row of a statement run on the working database. Throws KavError.
    static QList<MessageRow> ReadAll(const QString& sql, const QVariantList& binds);
    // The same, a row at a time (the column names read once).
    class StatementReader
    {
    public:
        StatementReader(const QString& sql, const QVariantList& binds);  // throws KavError
        ~StatementReader();
        // The next row, or false at the end. Throws KavError.
        bool next(MessageRow& row);

    private:
        struct Source;
        std::unique_ptr<Source> m_source;
    };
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

    int count() const;
    bool isEmpty() const { return count() == 0; }
    // The place of a column (from 0), or -1 when the row has none.
    int indexOf(const char* column) const;
    // The value of a column as it was read; an invalid (Null) value when the
    // row has none.
    QVariant value(const char* column) const;
    QVariant value(int place) const;
    // The value as text; empty text for Null.
    QString text(const char* column) const;
    QString text(int place) const;
    // The same text appended to `to`, without a string of its own.
    void appendText(int place, QString& to) const;

private:
    std::shared_ptr<const Columns> m_columns;
    QList<QVariant> m_values;
};
