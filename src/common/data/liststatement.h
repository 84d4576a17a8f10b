#pragma once
#include "common/data/sortterm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The groups a list's rows come in (the arrival rows of one document, say),
// as a statement of one row per group that holds how many of the list's rows
// the group has. The rows before a row are then counted by groups, one
// index entry and one look-up per group, as far as the order's first terms
// are the groups' own columns; the rest of the count is among the rows of
// one group.
struct ListRowGroups
{
    // A SELECT with the group's columns under the list's names and the
    // count of its rows in `rowsColumn`, its values bound; it must give
    // exactly the groups of the list's rows (with the same conditions).
    QString sql;
    QVariantList binds;
    QString rowsColumn;
    // The order terms' columns (SortTerm::column) the groups hold.
    QStringList columns;
    bool isEmpty() const { return sql.isEmpty(); }
};

// A list's statement with its bound values. Table and column names come from
// the code; everything the user typed travels in binds. The statement has no
// ORDER BY: its order (over its column names) and the columns that make each
// row's place unique stand apart as terms, so a paged list can sort it by a
// column clicked and still read it in the list's own order after that.
struct ListStatement
{
    ListStatement(const QString& sql = QString(), const QVariantList& binds = {}, const QList<SortTerm>& order = {},
                  const QList<SortTerm>& tieBreak = {}, const ListRowGroups& groups = {})
        : sql(sql), binds(binds), order(order), tieBreak(tieBreak), groups(groups)
    {
    }

    QString sql;
    QVariantList binds;
    QList<SortTerm> order;
    QList<SortTerm> tieBreak;
    // Empty unless the rows before a row can be counted by groups.
    ListRowGroups groups;
    bool isEmpty() const { return sql.isEmpty(); }
    // The whole statement in the list's order.
    QString ordered() const
    {
        const QString terms = SortTerm::orderBySql(order + tieBreak);
        return terms.isEmpty() ? sql : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS l ORDER BY ") + terms;
    }
};
