#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/database.h"

class QSqlRecord;

// Changes and deletions meant for one row, and the row key that names it.
//
// The manifest detail tables (pos and recap rows, HS codes, documents,
// containers) carry an `id INTEGER PRIMARY KEY` of this database's own. Two
// rows alike in every other column are told apart by it, and a statement
// meant for one of them names it.
namespace OneRow {

// Runs an UPDATE or DELETE meant for exactly one row, with its bound values,
// in a transaction of its own (a savepoint inside the caller's). Unless
// exactly one row changed, the statement is undone and KavError
// kErrNotOneRow is thrown, so the caller's transaction rolls back as well:
// none changed means the row is gone or no longer what the clerk saw,
// several that the statement names more than the one row it means.
void exec(const QString& sql, const QVariantList& binds, QSqlDatabase db = Database::main());

// Jet's "no current record": the row an action meant is not there (or not
// alone) any more.
constexpr int kErrNotOneRow = 3021;

// Whether a column of a table's shape is this database's own row key (an
// integer primary key named `id`), which never travels with a row to
// another database file or transfer file.
bool isRowKey(const QSqlRecord& shape, int column);
// The columns of a table's shape that travel with its rows, the row key
// left out, in the table's order: as named, and double-quoted for a
// statement.
QStringList sharedColumnNames(const QSqlRecord& shape);
QStringList sharedColumns(const QSqlRecord& shape);
// A table's CREATE TABLE statement without the row key's definition, for a
// file that carries the table's rows to another installation: its columns
// are the ones every installation has.
QString withoutRowKey(const QString& createTable);
}
