#pragma once

// Named points in the writes that must survive a crash (the compaction swap,
// the communication run, the response reader). A fault test installs a
// handler, usually in a helper process that kills itself at the chosen point,
// to check that every instant leaves the data whole. Without a handler a
// point costs one test of a null pointer.
//
// A failing disk is the other fault: a test installs a failure, and from
// then on every database file opened goes through a file layer that asks it
// before each write ("io.write"), sync ("io.sync"), truncation
// ("io.truncate") and growth of the write-ahead log's shared index
// ("io.shm"). The failure answers 0 to let the call go on, or the error the
// disk would give (ENOSPC, EIO), and SQLite sees what a full or failing disk
// makes it see. A database file opened while the failure answers non-zero
// to "open.readonly" is opened read-only, as a file the user may not write.
// Removed again (nullptr), files opened later go straight to the disk.
//
// Plain files written whole (SafeFileWrite) ask the failure before each
// write ("file.write") and before the sync that ends the file
// ("file.flush"), and reach the point "file.commit" just before the size
// written is checked and the file takes its name.
namespace FaultPoint {
using Handler = void (*)(const char* name);
void install(Handler handler);
void hit(const char* name);

using Failure = int (*)(const char* name);
void installFailure(Failure failure);
// The error a call at the point fails with; 0 without a failure installed.
int failure(const char* name);
}
