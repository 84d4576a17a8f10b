#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/keptstatement.h"

// What a run that applies thousands of rows in one transaction asks of the
// database beyond plain SQL (the communication run applying its log). What
// only SQLite speaks of it (a PRAGMA, json_each, a temporary view with its
// trigger) lives here; the run and the families' handlers know only these
// names.
namespace BulkStatements {

// Keeps up to 64 MB of the working database's pages in memory while it
// lives: a transaction that touches thousands of header pages overflows the
// usual cache (2 MB), and every page pushed out is written to the WAL before
// the commit, some more than once. The usual size comes back when it goes.
// A cache that cannot be changed is noted and left as it was.
class LargerPageCache
{
public:
    LargerPageCache();
    ~LargerPageCache();
    LargerPageCache(const LargerPageCache&) = delete;
    LargerPageCache& operator=(const LargerPageCache&) = delete;

private:
    QVariant m_before;
};

// Keeps only 64 of the working database's pages in memory while it lives,
// for rows read once, in one pass (the thousands of rows of a manifest
// message): their pages are not read again, and the usual cache (2 MB)
// would take memory for each of them, which the first such read of a
// process takes afresh page by page. The usual size comes back when it
// goes; its pages are then read anew as they are needed. Inside an open
// transaction, whose changed pages the cache holds, it changes nothing, and
// a cache that cannot be changed is noted and left as it was.
class OnePassPageCache
{
public:
    OnePassPageCache();
    ~OnePassPageCache();
    OnePassPageCache(const OnePassPageCache&) = delete;
    OnePassPageCache& operator=(const OnePassPageCache&) = delete;

private:
    QVariant m_before;
};

// A condition "`column` is one of a list of texts" whose whole list is bound
// as one value (listValue), so that one statement reads the rows of a list
// of any length. `column` is the program's own name, never a user's text.
QString isInList(const QString& column);
QVariant listValue(const QStringList& texts);

// Several writes made by one statement: an insert of one row of `columns`
// into a temporary view `name` of this connection runs `statements` (plain
// UPDATEs and INSERTs naming the inserted values NEW.<column>), all of them
// undone together when one fails, as one statement is. Names and statements
// are the program's own; the values are bound by run().
class WritesAsOneStatement
{
public:
    WritesAsOneStatement(const QString& name, const QStringList& columns, const QStringList& statements);
    // Runs the writes with one value for each column, in their order.
    // Throws KavError.
    QSqlQuery& run(const QVariantList& values) { return m_insert.run(values); }

private:
    static QString prepared(const QString& name, const QStringList& columns, const QStringList& statements);
    KeptStatement m_insert;
};
}
