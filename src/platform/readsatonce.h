#pragma once
#include <functional>

struct sqlite3;

// Reads of the working database run at once, each part on a thread and a
// connection of its own, every part seeing the database as it stood when
// the call began. SQLite runs one statement at a time on a connection; a
// message of a thousand pos reads four tables, whose reads then take as
// long as the longest of them.
//
// Part 0 runs on the calling thread and reads through cnMain; every other
// part runs on a thread of its own with a read-only connection to cnMain's
// file, on which the part's DirectSqliteRows reads go (MessageRow::ReadAll
// and its reader). The connections are opened ahead (OpenAhead), or by the
// parts the first time they are needed, at once, and kept for the next
// call, a small page cache each, holding nothing open between calls;
// Database closes them whenever cnMain is closed or opened again.
//
// From before the first part reads until every part's read transaction has
// begun, cnMain holds the database's write lock, so no connection can
// commit in between: all of them read one committed state. A part whose
// connection cannot be opened runs after part 0 on cnMain, in that state
// still.
//
// The parts run one after another on the calling thread, every read on
// cnMain as usual, when: the trick is off (KAV_NO_READS_AT_ONCE,
// speedtricks.h), or DirectSqliteRows is; cnMain is not SQLite's or has a
// transaction open (whose changes only cnMain sees); another connection
// holds the write lock (the reads do not wait for it); or no thread can be
// started.
//
// When parts throw, the exception of the lowest-numbered part that threw is
// thrown again here, as when the parts run one after another.
namespace ReadsAtOnce {
void Run(int parts, const std::function<void(int part)>& part);

// The connection the calling thread's part reads through; nullptr outside
// a part that runs at once with others.
sqlite3* ConnectionOfThisThread();

// Opens the connections on a thread of their own, to be kept for the first
// call (the program's start, once cnMain is open): SQLite reads a file's
// whole schema when a connection first reads it. A call that comes first
// waits for them.
void OpenAhead();

// Closes the kept connections (Database, when cnMain closes or reopens).
void CloseConnections();
}
