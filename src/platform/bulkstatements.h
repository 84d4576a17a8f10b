#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>


// What a run that applies thousands of rows in one transaction asks of the
// database beyond plain SQL (the communication run applying its log). What
// only SQLite speaks of it (a PRAGMA, json_each) lives here; the run and the
// families' handlers know only these names.
namespace BulkStatements {

// The working database's page cache at another size while it lives; the
// size before comes back when it goes. A cache that cannot be changed is
// noted and left as it was.
class PageCacheOfSize
{
public:
    PageCacheOfSize(const PageCacheOfSize&) = delete;
    PageCacheOfSize& operator=(const PageCacheOfSize&) = delete;

protected:
    // kib: the size in KiB; `what`: the work, for the note.
    PageCacheOfSize(int kib, const char* what);
    ~PageCacheOfSize();

private:
    QVariant m_before;
    const char* m_what;
};

// Keeps up to 64 MB of the working database's pages in memory while it
// lives: a transaction that touches thousands of header pages overflows the
// usual cache (2 MB), and every page pushed out is written to the WAL before
// the commit, some more than once.
class LargerPageCache : private PageCacheOfSize
{
public:
    LargerPageCache() : PageCacheOfSize(65536, "the run") {}
};

// A condition "`column` is one of a list of texts" whose whole list is bound
// as one value (listValue), so that one statement reads the rows of a list
// of any length. `column` is the program's own name, never a user's text.
QString isInList(const QString& column);
QVariant listValue(const QStringList& texts);

}
