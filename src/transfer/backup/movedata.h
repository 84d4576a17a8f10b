#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The move of data from an older installation's database (an older zov.mdb
// of this system) into the working database: whole tables, matched by name,
// their columns matched by name. A row whose key the working table already
// holds (for a table without a key: a row equal in every moved column, with
// its case) is
// skipped and counted, and so is a row of a document (a manifest, an
// arrival document, an invoice, a PPKB: its header or its rows) of which the
// working database held any row before the move, its header or rows an
// older database left without it: that document is its own. The move adds
// the others. All tables move in one transaction, so a failure leaves the
// working database as it was.
namespace MoveData {

// The entries of the version box, in order.
QStringList versions();
// The data choices a version offers, in order.
QStringList choices(int version);
// The tables of a data choice (by its place in the data box), in the order
// they move: 0 "All", 1 "Data RKSP", 2 "Data Kapal", 3 "Data Shipping".
QStringList tables(int choice);

struct TableResult
{
    QString table;
    bool missing = false;        // the older database has no such table
    int moved = 0;
    int skipped = 0;             // rows the working table already held
    int refused = 0;             // rows a rule of the working table refuses (left out)
    QStringList columnsLeftOut;  // older columns the working table lacks
};

// Told the table's place in the list and its name, the rows of it done and
// its row count: once as the table begins (0 done), then after every row.
using Progress = std::function<void(int place, const QString& table, int done, int rows)>;

// Moves the tables from the database file at path, row by row. A row a
// rule of the working table refuses (NOT NULL, a key) is left out and
// counted; the others move. Throws KavError: a file that does not open, a
// wrong password, a failing disk, a trigger's refusal.
QList<TableResult> move(const QString& path, const QStringList& tables, const Progress& progress = {});

// The report of a move, one line per table.
QString report(const QList<TableResult>& results);
}
