#pragma once
#include <QString>
#include <QVariantList>

// A list's statement with its bound values. Table and column names come from
// the code; everything the user typed travels in binds. The statement has no
// ORDER BY: its order (over its column names) and the columns that make each
// row's place unique stand apart, so a paged list can sort it by a column
// clicked and still read it in the list's own order after that.
struct ListStatement
{
    QString sql;
    QVariantList binds;
    QString order;
    QString tieBreak;
    bool isEmpty() const { return sql.isEmpty(); }
    // The whole statement in the list's order.
    QString ordered() const
    {
        QString terms = order;
        if (!tieBreak.isEmpty())
            terms += (terms.isEmpty() ? QString() : QStringLiteral(", ")) + tieBreak;
        return terms.isEmpty() ? sql : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS l ORDER BY ") + terms;
    }
};
