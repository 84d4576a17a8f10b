#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include "common/data/sortterm.h"

// The reference tables behind the code boxes, and the queries of the
// reference list and of a typed code's description. The windows' side is in
// mdlreferences.h.

// One column of the reference list: caption, width in twips, and the record
// field that fills it (also the column's key). A date column shows its
// stored date the way the system writes a date (the short date), as the
// boxes that take it back expect.
struct ListViewColumn
{
    QString caption;
    int width = 0;
    QString key;
    bool date = false;
};

// The reference lists that F1 in a code box opens. Each window says, for
// each of its own boxes, which one the box opens (see mdlreferences.h).
enum class ReferenceList {
    Ports,           // tblpelabuhan
    Agents,          // tblshipping
    ManifestAgents,  // the agents, as the manifest's agent box names the table
    CustomsOffices,  // tblkpbc
    Countries,       // tblcountry
    Bc10Numbers,     // the numbered BC 1.0 of the RKSP arrivals
    ShipsOfAgent,    // the ships of the agent bound, with their flag's country
    Packages,        // tblKemasan1, as the pos's package box names it
    PackageKinds,    // tblkemasan1, as the boxes of the pos's kinds name it
    HsCodes,         // tbl_hs
    Berths,          // tbltambat
};

// The lookup triple of a reference list. The table is a table name, or the
// tail of a FROM clause holding a join and its condition; its values come
// from binds (bindsAgent: the ships list takes the agent code of the
// window's agent box).
struct ReferenceTable
{
    QString table;
    QString keyColumn;
    QString descColumn;
    bool bindsAgent = false;
};
ReferenceTable ReferenceTableOf(ReferenceList list);

enum class ReferenceKind {
    Listed,     // the control has a reference table
    OwnLookup,  // the box has a lookup of its own: nothing happens
    Unlisted,   // "Tidak ada tabel bantuan"
};

// The query and column set of the reference list of a code box.
struct ReferenceListQuery
{
    enum Set { Generic, Ships, Bc10 };
    Set set = Generic;
    QString sql;
    QVariantList binds;
    QList<ListViewColumn> columns;
    // The list's order, ahead of its columns' own (empty: by the columns,
    // first to last).
    QList<SortTerm> order;
};
// textBoxName steers the customs-office condition (txtKdKantor); binds are the
// values of the table text's placeholders.
ReferenceListQuery BuildReferenceListQuery(const QString& textBoxName, const QString& table, const QString& keyColumn,
                                           const QString& descColumn, const QVariantList& binds = {});

// The description of a code (the first row's description column); found is
// false when no row has the code. Throws KavError.
QString ReferenceDescription(const QString& table, const QString& keyColumn, const QString& descColumn,
                             const QString& code, bool* found, const QVariantList& binds = {});

// The SQL of the reference list over its statement. A result column's name as
// SQL takes it:
QString ReferenceListColumn(const QString& name);
// Whether a list's statement gives any row, its values bound: a search that
// would find nothing leaves its list as it was. Throws KavError.
bool ListHasRows(const QString& sql, const QVariantList& binds);
// The statement kept to the rows the condition lets through (all without one):
QString ReferenceListFilteredSql(const QString& sql, const QString& condition);
// The condition of a filter on a column, its value bound: a number column
// equal to it, a text column holding its pattern (a date column as the list
// shows it, in the short date).
QString ReferenceListFilterCondition(const ListViewColumn& column, bool numeric);
// The condition of a row whose column (empty for none) is the bound key.
QString ReferenceListKeyCondition(const ListViewColumn& column);
// Which of the columns hold numbers, as the statement's first row has them;
// empty when it has no row. Throws KavError.
QList<bool> ReferenceListNumericColumns(const QString& sql, const QVariantList& binds,
                                        const QList<ListViewColumn>& columns);
