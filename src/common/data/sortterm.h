#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// One term of a list's order: a column of the list's statement (or an
// expression over its columns, such as a status word), the direction, and a
// collation when the column's own is not the one to sort by. A list's order
// is a list of terms; the SQL text of an ORDER BY is made from the terms,
// never read back from text.
struct SortTerm
{
    explicit SortTerm(const QString& column = QString(), Qt::SortOrder direction = Qt::AscendingOrder,
             const QString& collation = QString())
        : column(column), direction(direction), collation(collation)
    {
    }

    QString column;
    Qt::SortOrder direction = Qt::AscendingOrder;
    // Empty: the column's own collation (every text column is NOCASE).
    QString collation;

    bool descending() const { return direction == Qt::DescendingOrder; }
    // The value the term sorts by, with its collation: what the ORDER BY
    // and every comparison with a row's place use alike.
    QString value() const
    {
        return collation.isEmpty() ? column : u'(' + column + QStringLiteral(") COLLATE ") + collation;
    }
    // The same bracketed, to stand inside a larger condition.
    QString expression() const { return u'(' + value() + u')'; }
    // The term as an ORDER BY term, turned round when asked.
    QString orderSql(bool reversed = false) const
    {
        return value() + (descending() != reversed ? QStringLiteral(" DESC") : QString());
    }
    SortTerm reversed() const
    {
        SortTerm t = *this;
        t.direction = descending() ? Qt::AscendingOrder : Qt::DescendingOrder;
        return t;
    }
    bool operator==(const SortTerm&) const = default;

    // The columns named, each ascending in its own collation.
    static QList<SortTerm> ascending(const QStringList& columns)
    {
        QList<SortTerm> out;
        for (const QString& c : columns)
            out << SortTerm{c};
        return out;
    }
    // The column alone, ascending; no term for an empty name (a heading that
    // does not sort).
    static QList<SortTerm> by(const QString& column)
    {
        return column.isEmpty() ? QList<SortTerm>() : QList<SortTerm>{SortTerm{column}};
    }
    // The terms as an ORDER BY list (without the words ORDER BY), each
    // turned round when asked; empty for no terms.
    static QString orderBySql(const QList<SortTerm>& terms, bool reversed = false)
    {
        QStringList out;
        for (const SortTerm& t : terms)
            out << t.orderSql(reversed);
        return out.join(QStringLiteral(", "));
    }
};
