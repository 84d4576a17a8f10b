/*
 * Lets a test step in at named points of the program. hit() calls the installed handler, and
 * failure() asks the installed function for an error number, where 0 means carry on. Installing a
 * failure also puts an SQLite file layer in front of the platform's and makes it the default; its
 * writes, truncates, syncs, shared index growth and database opens ask failure() first, and the
 * rest is passed on. A connection takes its layer when it opens, so the failure must be installed
 * before that.
 */
#include "platform/faultpoint.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {
// Both are read without a lock, so set them while no other thread can reach hit() or failure().
FaultPoint::Handler g_handler = nullptr;
FaultPoint::Failure g_failure = nullptr;

// The file layer of a failing disk: SQLite's own files, each call asked of
// the failure first. Only tests install it.
sqlite3_vfs* g_diskVfs = nullptr;  // the layer beneath (the platform's)
// SQLite keeps a pointer to this after registration, so it must live as long as the process.
sqlite3_vfs g_failingVfs;

// SQLite allocates one block for this and the real file behind it. base must stay the first
// member, because SQLite's sqlite3_file pointer is cast to this type.
struct FailingFile
{
    sqlite3_file base;
    sqlite3_file* real;  // SQLite's own file, right after this one
};

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<FailingFile*>(f)->real;
}

// The result code SQLite's own layer gives for the error at that call.
int failedWith(int error, int ioCode)
{
    // An ENOSPC at "io.write" gives SQLITE_FULL; an EIO there gives SQLITE_IOERR_WRITE.
    return error == ENOSPC ? SQLITE_FULL : ioCode;
}

int failingClose(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    // A real file without methods was never opened and has nothing to close. The memory is
    // SQLite's, so nothing is freed here.
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int failingRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    // Reads ask no failure point, so what is already on the disk stays readable during a test.
    return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}
int failingWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Asked before the real write, so a failed call leaves the file untouched; a half-written page
    // is not imitated.
    if (const int e = FaultPoint::failure("io.write"))
        return failedWith(e, SQLITE_IOERR_WRITE);
    return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}
int failingTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (const int e = FaultPoint::failure("io.truncate"))
        return failedWith(e, SQLITE_IOERR_TRUNCATE);
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int failingSync(sqlite3_file* f, int flags)
{
    if (const int e = FaultPoint::failure("io.sync"))
        return failedWith(e, SQLITE_IOERR_FSYNC);
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int failingFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int failingLock(sqlite3_file* f, int level)
{
    // Locks are taken on the real file, so connections through either layer see each other's.
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int failingUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int failingCheckReservedLock(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int failingFileControl(sqlite3_file* f, int op, void* arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int failingSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int failingDeviceCharacteristics(sqlite3_file* f)
{
    // The real disk's answers are passed on, as SQLite chooses how it syncs and journals by them.
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int failingShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    // The shared index grows on the disk as the log does.
    if (extend)
        if (const int e = FaultPoint::failure("io.shm")) {
            *out = nullptr;
            (void)e;
            // The same code for whatever error number was given, ENOSPC included. A call without
            // extend is not asked about.
            return SQLITE_IOERR_SHMSIZE;
        }
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int failingShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void failingShmBarrier(sqlite3_file* f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int failingShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}
int failingFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    // No memory-mapped reads: every page comes through xRead.
    (void)f;
    (void)offset;
    (void)amount;
    *out = nullptr;
    // Success with a null page tells SQLite that nothing is mapped there.
    return SQLITE_OK;
}
int failingUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    (void)f;
    (void)offset;
    (void)page;
    // Nothing to release, since failingFetch hands out no page.
    return SQLITE_OK;
}

// The leading 3 is the interface version, which covers the shared memory and fetch methods. The
// entries are matched by position, so their order must follow SQLite's struct.
const sqlite3_io_methods kFailingMethods = {
    3,
    failingClose,
    failingRead,
    failingWrite,
    failingTruncate,
    failingSync,
    failingFileSize,
    failingLock,
    failingUnlock,
    failingCheckReservedLock,
    failingFileControl,
    failingSectorSize,
    failingDeviceCharacteristics,
    failingShmMap,
    failingShmLock,
    failingShmBarrier,
    failingShmUnmap,
    failingFetch,
    failingUnfetch,
};

// Opens the real file in the space behind the wrapper. Any nonzero answer at "open.readonly" turns
// a read-write open of a main database into a read-only one; journals and logs keep their flags.
int failingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* f = reinterpret_cast<FailingFile*>(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    // Zeroed so that the check after the open finds no methods if the layer beneath gave up before
    // setting them.
    std::memset(f->real, 0, size_t(g_diskVfs->szOsFile));
    // A database file the program may not write: the disk layer opens it
    // read-only, as it does when the file's permissions refuse writing.
    if ((flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE) && FaultPoint::failure("open.readonly"))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = g_diskVfs->xOpen(g_diskVfs, name, f->real, flags, outFlags);
    // A file the layer beneath opened is closed through this one, also
    // when the open failed after all.
    if (f->real->pMethods)
        f->base.pMethods = &kFailingMethods;
    return rc;
}
int failingDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // Here and in the calls below, the layer beneath gets its own sqlite3_vfs instead of this
    // one's, since it may keep data in it. None of them asks failure(), so a journal can still be
    // deleted on a "full" disk.
    return g_diskVfs->xDelete(g_diskVfs, name, syncDir);
}
int failingAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_diskVfs->xAccess(g_diskVfs, name, flags, out);
}
int failingFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_diskVfs->xFullPathname(g_diskVfs, name, size, out);
}
void* failingDlOpen(sqlite3_vfs*, const char* name)
{
    return g_diskVfs->xDlOpen(g_diskVfs, name);
}
void failingDlError(sqlite3_vfs*, int size, char* out)
{
    g_diskVfs->xDlError(g_diskVfs, size, out);
}
// Returns a pointer to a function; the odd form is how C declares that.
void (*failingDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_diskVfs->xDlSym(g_diskVfs, handle, symbol);
}
void failingDlClose(sqlite3_vfs*, void* handle)
{
    g_diskVfs->xDlClose(g_diskVfs, handle);
}
int failingRandomness(sqlite3_vfs*, int size, char* out)
{
    return g_diskVfs->xRandomness(g_diskVfs, size, out);
}
int failingSleep(sqlite3_vfs*, int microseconds)
{
    return g_diskVfs->xSleep(g_diskVfs, microseconds);
}
int failingCurrentTime(sqlite3_vfs*, double* out)
{
    return g_diskVfs->xCurrentTime(g_diskVfs, out);
}
int failingGetLastError(sqlite3_vfs*, int size, char* out)
{
    // The layer beneath may leave this method out; 0 then stands for no error.
    return g_diskVfs->xGetLastError ? g_diskVfs->xGetLastError(g_diskVfs, size, out) : 0;
}
int failingCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_diskVfs->xCurrentTimeInt64(g_diskVfs, out);
}

void registerFailingDisk()
{
    // The platform's layer is looked up only once. After the registration below, the default is
    // this layer itself, and a second lookup would make every call forward to itself without end.
    if (!g_diskVfs) {
        g_diskVfs = sqlite3_vfs_find(nullptr);
        if (!g_diskVfs)
            return;
        g_failingVfs = sqlite3_vfs{};
        // Version 2 reaches up to xCurrentTimeInt64; the system call methods of version 3 stay
        // unset and SQLite does not look for them.
        g_failingVfs.iVersion = 2;
        // Room for both files: with 16 bytes for the wrapper and, say, 120 for the real file,
        // SQLite allocates 136.
        g_failingVfs.szOsFile = int(sizeof(FailingFile)) + g_diskVfs->szOsFile;
        g_failingVfs.mxPathname = g_diskVfs->mxPathname;
        g_failingVfs.zName = "kav-failing-disk";
        g_failingVfs.xOpen = failingOpen;
        g_failingVfs.xDelete = failingDelete;
        g_failingVfs.xAccess = failingAccess;
        g_failingVfs.xFullPathname = failingFullPathname;
        g_failingVfs.xDlOpen = failingDlOpen;
        g_failingVfs.xDlError = failingDlError;
        g_failingVfs.xDlSym = failingDlSym;
        g_failingVfs.xDlClose = failingDlClose;
        g_failingVfs.xRandomness = failingRandomness;
        g_failingVfs.xSleep = failingSleep;
        g_failingVfs.xCurrentTime = failingCurrentTime;
        g_failingVfs.xGetLastError = failingGetLastError;
        g_failingVfs.xCurrentTimeInt64 = failingCurrentTimeInt64;
    }
    // The 1 makes it the default for connections opened from now on that name no layer. Open ones
    // keep theirs.
    sqlite3_vfs_register(&g_failingVfs, 1);
}
}

void FaultPoint::install(Handler handler)
{
    // A new handler replaces the one before; nullptr makes hit() do nothing.
    g_handler = handler;
}

void FaultPoint::hit(const char* name)
{
    if (g_handler)
        g_handler(name);
}

void FaultPoint::installFailure(Failure failure)
{
    g_failure = failure;
    // Removing the failure makes the platform's layer the default again but leaves this one
    // registered. Files still open through it go on working, as failure() then gives 0 and each
    // call is passed on.
    if (failure)
        registerFailingDisk();
    else if (g_diskVfs)
        sqlite3_vfs_register(g_diskVfs, 1);
}

int FaultPoint::failure(const char* name)
{
    return g_failure ? g_failure(name) : 0;
}
