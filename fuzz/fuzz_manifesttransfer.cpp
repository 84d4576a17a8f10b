// The manifest transfer file of another installation (Manifest.TRF, a plain
// database file), read and loaded into a working database of the delivered
// schema the two ways the loader has: a manifest of the file as a new
// manifest, or merged into a manifest that is here. The low byte of the
// file's application id (byte 71 of its header, which neither SQLite nor the
// loader reads) picks the direction, the way and the manifest of the file,
// so every input runs the one path the same way again; the seeds hold a file
// for each way, and a mutation moves an input to another way only by
// changing that byte. (The input's size used to pick it, but a database file
// that changed its size is refused before it is read.) The file is opened
// once for an input, as a clerk's load opens it: its manifests listed, the
// header shown (for some), the load.
// A refused load writes nothing and leaves the file as it was; a load that
// succeeds brings the header (unsent, without a BC 1.1 number) or as many
// rows as the merge says, and a merge takes its READY target back to EDIT
// (its totals counted again). The rows loaded are removed and the target put
// back afterwards, so the next input meets the same database.
#include "fuzzdatabase.h"
#include "platform/kaverror.h"
#include "transfer/diskette/transferload.h"
#include "transfer/diskette/transfermanifest.h"

#include <sanitizer/asan_interface.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString kNewCar = QStringLiteral("040300ABC12320240302000015");
const QString kTargetCar = QStringLiteral("040300ABC12320240305000007");

void clear(const TransferManifest::Tables& t)
{
    // A merge takes the READY target back to EDIT, counts its totals again
    // and marks on it the groups it filled: the target is made again as it
    // was at the start, for the next input.
    FuzzDatabase::prepared(QStringLiteral("DELETE FROM %1").arg(t.header)).finish();
    FuzzDatabase::prepared(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk) VALUES (?, '01', '040300', 'KAPAL')")
                               .arg(t.header),
                           {kTargetCar})
        .finish();
    for (const QString& table : {t.detail, t.document, t.container})
        FuzzDatabase::prepared(QStringLiteral("DELETE FROM %1").arg(table)).finish();
}

// SQLite's memory in this process. Opening a transfer file makes SQLite read
// its schema of eight tables of 40 to 50 columns, thousands of small blocks
// allocated and freed again for every input; where SQLite is built with its
// lookaside memory it takes such blocks from a pool of its own, but the
// system's SQLite is built without it, so each went through
// AddressSanitizer's allocator (its bookkeeping, and memory that comes back
// cold from a quarantine of 64 MB): more than the rest of the load. Blocks of
// up to 2 KB now come from pools of equal slots, and larger ones from malloc
// as before. The pools keep the sanitizer's checks on them: a slot is
// poisoned while free and beyond the bytes asked for (at least 8 bytes of
// every slot are never handed out), and the free slots are used again first
// in, first out, so a slot freed stays poisoned until the tens of thousands
// freed before it were used again: a read past a block or of a freed block
// is still reported.
class SqliteMemory
{
    // A block begins with its size, 8 bytes before what SQLite gets, as in
    // SQLite's own use of malloc.
    static constexpr size_t kHeader = 8;
    struct Pool
    {
        size_t slot = 0;
        char* base = nullptr;
        size_t count = 0;
        std::vector<unsigned> ring;  // the free slots, oldest first
        size_t head = 0, free = 0;
        size_t largest() const { return slot - kHeader - 8; }
        bool holds(const char* block) const { return block >= base && block < base + slot * count; }
    };

public:
    static void install()
    {
        static const sqlite3_mem_methods methods{&allocate, &release, &resize, &size, &roundUp, &init, &shutdown, nullptr};
        // SQLite's count of its memory takes a lock around every block;
        // nothing here asks for the count.
        if (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK || sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK)
            std::abort();
    }

private:
    static Pool* pools()
    {
        // Kept to the end of the process: SQLite frees blocks of Qt's
        // connection after the static objects went.
        static Pool* p = [] {
            auto* made = new Pool[3];
            const size_t sizes[3] = {128, 512, 2048};
            const size_t counts[3] = {65536, 16384, 4096};
            for (int i = 0; i < 3; ++i) {
                Pool& pool = made[i];
                pool.slot = sizes[i];
                pool.count = counts[i];
                pool.base = static_cast<char*>(std::aligned_alloc(64, pool.slot * pool.count));
                if (!pool.base)
                    std::abort();
                ASAN_POISON_MEMORY_REGION(pool.base, pool.slot * pool.count);
                pool.ring.resize(pool.count);
                for (size_t k = 0; k < pool.count; ++k)
                    pool.ring[k] = unsigned(k);
                pool.free = pool.count;
            }
            return made;
        }();
        return p;
    }
    static std::mutex& lock()
    {
        static auto* m = new std::mutex;
        return *m;
    }
    static Pool* poolOf(const char* block)
    {
        Pool* p = pools();
        for (int i = 0; i < 3; ++i)
            if (p[i].holds(block))
                return &p[i];
        return nullptr;
    }
    static void* allocate(int n)
    {
        const size_t bytes = size_t(n < 0 ? 0 : n);
        {
            const std::lock_guard<std::mutex> guard(lock());
            Pool* p = pools();
            for (int i = 0; i < 3; ++i) {
                Pool& pool = p[i];
                if (bytes > pool.largest() || pool.free == 0)
                    continue;
                char* block = pool.base + size_t(pool.ring[pool.head]) * pool.slot;
                pool.head = (pool.head + 1) % pool.count;
                --pool.free;
                ASAN_UNPOISON_MEMORY_REGION(block, kHeader + bytes);
                std::memcpy(block, &bytes, sizeof bytes);
                return block + kHeader;
            }
        }
        char* block = static_cast<char*>(std::malloc(kHeader + bytes));
        if (!block)
            return nullptr;
        std::memcpy(block, &bytes, sizeof bytes);
        return block + kHeader;
    }
    static void release(void* p)
    {
        if (!p)
            return;
        char* block = static_cast<char*>(p) - kHeader;
        const std::lock_guard<std::mutex> guard(lock());
        if (Pool* pool = poolOf(block)) {
            ASAN_POISON_MEMORY_REGION(block, pool->slot);
            pool->ring[(pool->head + pool->free) % pool->count] = unsigned((block - pool->base) / ptrdiff_t(pool->slot));
            ++pool->free;
            return;
        }
        std::free(block);
    }
    static void* resize(void* p, int n)
    {
        const size_t bytes = size_t(n < 0 ? 0 : n);
        char* block = static_cast<char*>(p) - kHeader;
        {
            // A block that still fits its slot stays where it is.
            const std::lock_guard<std::mutex> guard(lock());
            if (Pool* pool = poolOf(block); pool && bytes <= pool->largest()) {
                ASAN_POISON_MEMORY_REGION(block, pool->slot);
                ASAN_UNPOISON_MEMORY_REGION(block, kHeader + bytes);
                std::memcpy(block, &bytes, sizeof bytes);
                return p;
            }
        }
        void* moved = allocate(n);
        if (!moved)
            return nullptr;
        const size_t had = size_t(size(p));
        std::memcpy(moved, p, had < bytes ? had : bytes);
        release(p);
        return moved;
    }
    static int size(void* p)
    {
        if (!p)
            return 0;
        size_t bytes = 0;
        std::memcpy(&bytes, static_cast<char*>(p) - kHeader, sizeof bytes);
        return int(bytes);
    }
    static int roundUp(int n) { return (n + 7) & ~7; }
    static int init(void*) { return SQLITE_OK; }
    static void shutdown(void*) {}
};

// True when the file holds the input byte for byte: read into one buffer
// kept for the process, not a new one for every input.
bool unchanged(const QString& path, const uint8_t* data, size_t size)
{
    static std::vector<char> buffer;
    buffer.resize(size + 1);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    size_t got = 0;
    ssize_t n = 0;
    while (got < buffer.size() && (n = ::pread(fd, buffer.data() + got, buffer.size() - got, off_t(got))) > 0)
        got += size_t(n);
    ::close(fd);
    return n >= 0 && got == size && (size == 0 || std::memcmp(buffer.data(), data, size) == 0);
}
}

// AddressSanitizer keeps the memory it freed instead of handing it back to
// the system every five seconds: every input allocates and frees much of the
// same memory again (SQLite's schema of the file, above all), and the page
// faults after each return cost more than a tenth of the run. The checks
// are the same; options given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options()
{
    return "allocator_release_to_os_interval_ms=-1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Before SQLite's first use, which fixes its memory.
    SqliteMemory::install();
    // Only the manifest tables: the loader attaches the file, and attaching
    // reads the schema of both files.
    QStringList keep;
    for (const bool inward : {true, false})
        keep << TransferManifest::TablesOf(inward).all();
    FuzzDatabase::start(argc, argv, keep);
    for (const char* header : {"tblInManHeader", "tblOutManHeader"})
        Database::exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk) VALUES (?, '01', '040300', 'KAPAL')")
                           .arg(QLatin1String(header)),
                       {kTargetCar});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("Manifest.TRF"), data, size);
    const unsigned way = size > 71 ? data[71] : 0;
    const bool inward = (way & 1) == 0;
    const bool merge = (way & 2) != 0;
    const TransferManifest::Tables tables = TransferManifest::TablesOf(inward);
    try {
        TransferLoad::File file(path, tables);
        const QStringList cars = file.Cars();
        if (!cars.isEmpty()) {
            const QString car = cars.at(qsizetype((way >> 3) % unsigned(cars.size())));
            const FuzzDatabase::Snapshot before(tables.all());
            bool loaded = false;
            try {
                if (!merge) {
                    // A clerk may look at the file's header first (the window's Info).
                    if ((way & 4) != 0)
                        file.Header(car);
                    loaded = file.LoadAsNew(car, kNewCar);
                    if (loaded
                        && FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ? AND status = '00' "
                                                              "AND nobc11 IS NULL")
                                                   .arg(tables.header),
                                               {kNewCar})
                               != 1)
                        FuzzDatabase::broken();
                } else {
                    const TransferLoad::MergeResult r = file.Merge(car, kTargetCar);
                    loaded = r.rows > 0;
                    if (FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1").arg(tables.detail)) != r.rows)
                        FuzzDatabase::broken();
                    // Pos merged into the READY target take it back to EDIT.
                    if (loaded
                        && FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ? AND status = '00'")
                                                   .arg(tables.header),
                                               {kTargetCar})
                               != 1)
                        FuzzDatabase::broken();
                }
            } catch (const KavError&) {
                if (!before.unchanged())
                    FuzzDatabase::broken();
            }
            // Only a load that stored rows has rows to take away.
            if (loaded)
                clear(tables);
        }
    } catch (const KavError&) {
        // A file that is not a transfer file is refused with a message.
    }
    // Reading never changes the file.
    if (!unchanged(path, data, size))
        FuzzDatabase::broken();
    return 0;
}
