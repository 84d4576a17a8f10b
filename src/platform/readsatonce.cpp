#include "platform/readsatonce.h"

#include "platform/directsqliterows.h"
#include "platform/speedtricks.h"

#include <QByteArray>
#include <sqlite3.h>

#include <atomic>
#include <exception>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The kept connections not in use, and the file they read.
std::mutex g_mutex;
std::vector<sqlite3*> g_free;
QByteArray g_file;
// No more are kept than the widest call takes beside cnMain (a manifest
// message reads four tables).
constexpr size_t kMostKept = 3;

// The thread that opens connections ahead, joined before the kept ones are
// taken or closed, and at the process's end.
std::mutex g_aheadMutex;
struct Ahead
{
    std::thread thread;
    ~Ahead() { join(); }
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
} g_ahead;

void joinAhead()
{
    const std::lock_guard<std::mutex> lock(g_aheadMutex);
    g_ahead.join();
}

// A connection's page cache, in KiB: the parts read their rows once.
constexpr int kCacheKib = 256;

thread_local sqlite3* t_connection = nullptr;

sqlite3* openReader(const QByteArray& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    const QByteArray cache = "PRAGMA cache_size = -" + QByteArray::number(kCacheKib);
    if (sqlite3_exec(db, cache.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

// With g_mutex held: the kept connections are those of `file`, any of
// another file closed.
void keepFor(const QByteArray& file)
{
    if (g_file == file)
        return;
    for (sqlite3* db : g_free)
        sqlite3_close_v2(db);
    g_free.clear();
    g_file = file;
}

// The connections of parts 1 to `parts` - 1 to `file`, as many kept ones as
// there are; the others are opened by the parts that take them, each on its
// own thread, at once. Part 0 has none.
std::vector<sqlite3*> takeKept(const QByteArray& file, int parts)
{
    joinAhead();
    std::vector<sqlite3*> taken(static_cast<size_t>(parts), nullptr);
    const std::lock_guard<std::mutex> lock(g_mutex);
    keepFor(file);
    for (size_t i = 1; i < taken.size() && !g_free.empty(); ++i) {
        taken[i] = g_free.back();
        g_free.pop_back();
    }
    return taken;
}

void giveBack(const QByteArray& file, const std::vector<sqlite3*>& connections)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (sqlite3* db : connections) {
        if (!db)
            continue;
        sqlite3_db_release_memory(db);
        if (g_file == file && g_free.size() < kMostKept)
            g_free.push_back(db);
        else
            sqlite3_close_v2(db);
    }
}

// Begins a read transaction that holds its snapshot until it ends.
bool beginRead(sqlite3* db)
{
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// The write lock taken at once, or false when another connection holds it
// (the reads then run one after another, which need no lock, rather than
// wait for it).
bool takeWriteLock(sqlite3* db)
{
    int waits = 0;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        waits = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_busy_timeout(db, 0);
    const bool taken = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, waits);
    return taken;
}

void endRead(sqlite3* db)
{
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void oneAfterAnother(int parts, const std::function<void(int)>& part)
{
    for (int i = 0; i < parts; ++i)
        part(i);
}

}  // namespace

sqlite3* ReadsAtOnce::ConnectionOfThisThread()
{
    return t_connection;
}

void ReadsAtOnce::OpenAhead()
{
    if (!SpeedTricks::isOn(SpeedTrick::ReadsAtOnce) || !SpeedTricks::isOn(SpeedTrick::DirectSqliteRows))
        return;
    sqlite3* main = DirectSqliteRows::MainConnection();
    const char* name = main ? sqlite3_db_filename(main, "main") : nullptr;
    if (!name || !*name)
        return;
    const QByteArray file(name);
    const std::lock_guard<std::mutex> ahead(g_aheadMutex);
    g_ahead.join();
    try {
        g_ahead.thread = std::thread([file] {
            size_t kept = 0;
            {
                const std::lock_guard<std::mutex> lock(g_mutex);
                keepFor(file);
                kept = g_free.size();
            }
            std::vector<sqlite3*> opened;
            for (size_t i = kept; i < kMostKept; ++i)
                if (sqlite3* db = openReader(file))
                    opened.push_back(db);
            giveBack(file, opened);
        });
    } catch (...) {
        // No thread to be had: the first reads open their own.
    }
}

void ReadsAtOnce::CloseConnections()
{
    joinAhead();
    const std::lock_guard<std::mutex> lock(g_mutex);
    keepFor(QByteArray());
}

void ReadsAtOnce::Run(int parts, const std::function<void(int part)>& part)
{
    if (parts <= 1 || t_connection || !SpeedTricks::isOn(SpeedTrick::ReadsAtOnce)
        || !SpeedTricks::isOn(SpeedTrick::DirectSqliteRows)) {
        oneAfterAnother(parts, part);
        return;
    }
    sqlite3* main = DirectSqliteRows::MainConnection();
    const char* name = main ? sqlite3_db_filename(main, "main") : nullptr;
    if (!main || !name || !*name || !sqlite3_get_autocommit(main)) {
        oneAfterAnother(parts, part);
        return;
    }
    const QByteArray file(name);
    // Part 0 reads on cnMain; every other part on a connection of its own.
    std::vector<sqlite3*> connections = takeKept(file, parts);
    std::vector<std::exception_ptr> errors(static_cast<size_t>(parts));
    std::vector<char> began(static_cast<size_t>(parts), 0);
    std::vector<std::thread> threads;
    std::latch locked(1), started(parts - 1);
    std::atomic<bool> abandon = false;
    auto run = [&](int i) {
        try {
            part(i);
        } catch (...) {
            errors[static_cast<size_t>(i)] = std::current_exception();
        }
    };
    auto beside = [&](int i) {
        sqlite3*& db = connections[static_cast<size_t>(i)];
        if (!db)
            db = openReader(file);
        locked.wait();
        began[static_cast<size_t>(i)] = !abandon && db && beginRead(db);
        started.count_down();
        if (!began[static_cast<size_t>(i)])
            return;
        t_connection = db;
        run(i);
        endRead(db);
        t_connection = nullptr;
    };
    try {
        threads.reserve(static_cast<size_t>(parts - 1));
        for (int i = 1; i < parts; ++i)
            threads.emplace_back(beside, i);
    } catch (...) {
        abandon = true;  // no thread to be had
    }
    // No connection commits from here until every part's snapshot has begun:
    // cnMain holds the write lock, and its own snapshot is the same.
    if (abandon || !takeWriteLock(main)) {
        abandon = true;
        locked.count_down();
        for (std::thread& t : threads)
            t.join();
        giveBack(file, connections);
        oneAfterAnother(parts, part);
        return;
    }
    locked.count_down();
    run(0);
    // A part whose connection could not be had reads on cnMain, still in
    // the same snapshot.
    started.wait();
    for (int i = 1; i < parts; ++i)
        if (!began[static_cast<size_t>(i)])
            run(i);
    sqlite3_exec(main, "COMMIT", nullptr, nullptr, nullptr);
    for (std::thread& t : threads)
        t.join();
    giveBack(file, connections);
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}
