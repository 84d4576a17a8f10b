#pragma once
#include "common/data/liststatement.h"
#include "common/data/sortterm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The statements of a paged list in its present order: a page, the find of
// the first row meeting a condition, the count of the rows before a row,
// the rows next to a row by its place in the order. The order is held as
// terms (the clicked column's sort, the list's own order, its tie-break),
// so each statement is made from them, never from ORDER BY text. Holds no
// rows: the page cache of the model does.
class ListFindPlanner
{
public:
    // One term of the whole order; tie-break terms come last.
    struct Term
    {
        SortTerm sort;
        bool tieBreak = false;
    };
    // A part of the list's rows, given by a condition over the statement's
    // columns and its values.
    struct Part
    {
        QString where;
        QVariantList binds;
    };
    // A part of the rows a find looks in (see SqlListModel::FindPart).
    struct FindPart
    {
        QString sql;
        QVariantList binds;
        QString column;
    };
    // The most rows of a part given by its keys that the find looks up one
    // by one before it orders them.
    static constexpr int kMaxLookedUpKeys = 1000;

    void setStatement(const QString& connection, const ListStatement& statement);
    // The sort of a clicked column (empty: none), going the clicked way.
    void setSort(const QList<SortTerm>& sort, Qt::SortOrder direction);
    void clear();

    bool isEmpty() const { return m_sql.isEmpty(); }
    const QString& connection() const { return m_connection; }
    const QString& sql() const { return m_sql; }
    const QVariantList& binds() const { return m_binds; }
    const QList<Term>& terms() const { return m_terms; }
    // True when the order has terms and a tie-break that makes each row's
    // place one place, so rows can be read by their place.
    bool hasPlaces() const { return !m_terms.isEmpty() && m_tieBreaks > 0; }
    // True when the rows before any row are counted from the list's row
    // groups (one look-up per group over an index, not per row): a count
    // far down is then cheap enough to run at once.
    bool countsByGroups() const;

    QString orderBy() const;
    QString reversedOrderBy() const;
    QString wrapped() const;
    // SELECT over the statement, with the order values after its columns
    // when asked (rows read by their place in the order).
    QString selected(bool withValues) const;
    QString pageSql() const;
    QString findSql(const QString& condition) const;
    QString findSql(const QString& condition, const QList<FindPart>& parts, bool lookUp) const;
    QString countSql(const QVariantList& values, int limit, QVariantList& binds) const;
    // A condition that holds for the rows before the one with these order
    // values; its values are appended to binds.
    QString beforeSql(const QVariantList& values, QVariantList& binds) const;
    QString sameSql(const QVariantList& values, QVariantList& binds) const;
    // The conditions, each a range of the order's first term, whose rows
    // come one part after the other on a walk from the row of these values
    // towards the top (upward) or the end, with or without that row.
    QList<Part> partsBeside(const QVariantList& values, bool upward, bool inclusive) const;
    // True when a find looks for its place in the list's own order first,
    // then among the hits of that place by the tie-break.
    bool findsInTwoSteps() const;

    // The order values of the first row at or after `from` meeting the
    // condition (after: start strictly after the values instead), false
    // when none does. Throws KavError.
    bool hitValues(const QString& condition, const QVariantList& binds, int from, const QVariantList& after,
                   const QList<FindPart>& parts, QVariantList& values) const;
    // The rows before the one with these values, counted (each piece of the
    // count stopping at `limit` rows when given). Throws KavError.
    int countBefore(const QVariantList& values, int limit) const;
    // Every row of the list. Throws KavError.
    int totalRows() const;

private:
    struct HitOrder
    {
        QString values, orderBy;
    };
    HitOrder hitOrder(bool listOrderOnly) const;
    QString hitSql(const QString& where, bool listOrderOnly) const;
    QString partHitSql(const FindPart& part, const QString& where, bool listOrderOnly, bool lookUp) const;
    QString partsHitSql(const QStringList& hits, bool listOrderOnly) const;
    // How many of the order's first terms the row groups hold.
    int termsOfGroups() const;
    void makeTerms();

    QString m_connection;
    QString m_sql;
    QVariantList m_binds;
    QList<SortTerm> m_order;
    QList<SortTerm> m_tieBreak;
    ListRowGroups m_groups;
    QList<SortTerm> m_sort;
    Qt::SortOrder m_direction = Qt::AscendingOrder;
    QList<Term> m_terms;
    int m_tieBreaks = 0;
};
