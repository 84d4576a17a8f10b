/*
 * Gives the benchmarks a temporary program folder with a filled database, times their work, and
 * sets SQLite's own time for the same statements beside it. A Home opens the main connection
 * first. A StatementCounter on that connection then records what the program runs, with the bound
 * values, and SqliteAlone replays the recorded text through the C interface on a second
 * connection. Results go to stdout as figure lines or as tab-separated table lines. A setup or
 * SQLite error caught here goes to fail(), which ends the process, so callers get no error code to
 * check.
 */
#include "benchsupport.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "platform/speedtricks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace {
// Being noreturn, it lets callers go on without a return value after it. std::exit does not unwind
// the stack, so the callers' local objects are not destroyed.
[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(text));
    std::exit(1);
}

// Picks SQLite's storage class from the variant's type; index counts from 1, as in SQLite's
// interface. An invalid variant matches no listed type and is bound as NULL in the default branch,
// where other types go in as their text.
void bind(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(stmt, index, v.toDouble());
        break;
    default:
        if (v.isNull()) {
            sqlite3_bind_null(stmt, index);
        } else {
            const QByteArray utf8 = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy; utf8 is gone at the end of this
            // block, before the statement is stepped.
            sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
}
}  // namespace

namespace {
// Set by prepareEnvironment; quietHandler hands it the messages it does not drop.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform says on every window raised that it cannot raise
// it; that is no news in a benchmark.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
}  // namespace

// Values the caller has set are kept; an empty variable counts as unset. Call it once per process:
// a second call would get quietHandler back as the previous handler, and it would then call itself
// without end.
void Bench::prepareEnvironment()
{
    previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns on every start without a runtime folder; give it one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/kav-bench-runtime-") + qEnvironmentVariable("USER", QStringLiteral("user"));
        QDir().mkpath(runtime);
        // Qt also warns when the runtime folder is open to others, so the rights are cut down to
        // the owner's (0700).
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}

namespace {
// The folder of the generated databases; empty when they are not kept.
QString cacheFolder()
{
    // Three cases: "off" gives an empty string, which the Home constructor takes as no cache;
    // unset or empty gives the folder compiled in; anything else is the folder itself.
    const QString chosen = qEnvironmentVariable("KAV_BENCH_CACHE");
    if (chosen == QLatin1String("off"))
        return QString();
    return chosen.isEmpty() ? QString::fromUtf8(KAV_BENCH_CACHE_DIR) : chosen;
}

// The name of a generated database: its options and the schema it has.
QString cacheName(const SyntheticDb::Options& options)
{
    // The hash runs over the options' key and then the bytes of the schema scripts, so editing a
    // script changes the name and a database built from the older schema is no longer found. The
    // first 16 hex digits, 64 bits, are kept.
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(options.key().toUtf8());
    for (const QString& script : Database::schemaScripts()) {
        QFile f(QStringLiteral(":/db/") + script);
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}
}

// Both branches end with the main connection open on the working file and m_summary describing its
// content. The folder override comes before the first Database call, so the working file is looked
// up with the temporary folder in place.
Bench::Home::Home(const SyntheticDb::Options& asked)
{
    // KAV_BENCH_SHAPE=long: the second shape of the data (bench/run.sh runs
    // every benchmark on both).
    const SyntheticDb::Options options = asked.shapeFromEnvironment();
    if (!m_dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    ProgramFolder::setOverride(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral("errlog"));
    QElapsedTimer t;
    t.start();
    const QString folder = cacheFolder();
    const QString name = folder.isEmpty() ? QString() : QDir(folder).filePath(cacheName(options));
    try {
        // Both files must be there: the .mdb holds the data and the .json the summary that fill()
        // returned when the data was generated.
        if (!name.isEmpty() && QFile::exists(name + QStringLiteral(".mdb"))
            && QFile::exists(name + QStringLiteral(".json"))) {
            // The benchmarks work on a copy, so what they write does not reach the kept database.
            if (!QFile::copy(name + QStringLiteral(".mdb"), Database::workingFile()))
                fail(QStringLiteral("cannot copy the kept database ") + name);
            QFile json(name + QStringLiteral(".json"));
            json.open(QIODevice::ReadOnly);
            m_summary = SyntheticDb::fromJson(json.readAll());
            Database::openMain();
            m_cached = true;
        } else {
            Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
            Database::openMain();
            m_summary = SyntheticDb::fill(Database::main(), options);
            if (!name.isEmpty()) {
                // Written under a temporary name and renamed: a run cut short
                // leaves no half database behind.
                QDir().mkpath(folder);
                const QString part = name + QStringLiteral(".part");
                // VACUUM INTO refuses a target that already has content, such as one left by a run
                // cut short.
                QFile::remove(part);
                QSqlQuery q(Database::main());
                QFile json(name + QStringLiteral(".json"));
                // VACUUM INTO writes a compact copy of the open database. A quote in the path is
                // doubled for the SQL literal: /a/o'b becomes '/a/o''b'. The summary is written
                // before the rename below, so the .mdb appears under its final name last. If a
                // step fails, the benchmark goes on without a kept copy.
                if (q.exec(QStringLiteral("VACUUM INTO '%1'").arg(QString(part).replace(u'\'', QStringLiteral("''"))))
                    && json.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && json.write(SyntheticDb::toJson(m_summary)) > 0 && json.flush()) {
                    json.close();
                    // QFile::rename does not overwrite, so an older file of that name has to go
                    // first.
                    QFile::remove(name + QStringLiteral(".mdb"));
                    QFile::rename(part, name + QStringLiteral(".mdb"));
                }
            }
        }
    } catch (const KavError& e) {
        fail(QStringLiteral("cannot build the working database: ") + e.description());
    }
    // Covers copying or generating, and storing the kept copy, but not the KAV_BENCH_KEEP copy
    // below.
    m_buildMs = elapsedMs(t);
    // KAV_BENCH_KEEP=<file>: a copy of the generated database, to look at
    // query plans with the sqlite3 shell.
    const QString keep = qEnvironmentVariable("KAV_BENCH_KEEP");
    if (!keep.isEmpty()) {
        QSqlQuery q(Database::main());
        QFile::remove(keep);
        if (!q.exec(QStringLiteral("VACUUM INTO '%1'").arg(QString(keep).replace(u'\'', QStringLiteral("''")))))
            fail(QStringLiteral("cannot keep the database as ") + keep);
    }
}

Bench::Home::~Home()
{
    // The connection is closed here because m_dir, a member, deletes the folder after this body
    // has run.
    Database::closeMain();
    ProgramFolder::setOverride(QString());
}

QString Bench::Home::file(const QString& relative) const
{
    return ProgramFolder::file(relative);
}

QString Bench::Home::databaseFile() const
{
    return Database::workingFile();
}

double Bench::elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Makes runs + 1 passes and drops the first. With 7 runs there are 8 passes and the result is
// times[3] of the sorted seven; with 4 it is the mean of times[1] and times[2]. runs must be at
// least 1, since the middle of an empty list does not exist.
double Bench::median(const std::function<void()>& work, int runs, const std::function<void()>& prepare)
{
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        work();
        const double ms = elapsedMs(t);
        if (i > 0)  // the first run warms the caches
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

QString Bench::load()
{
    double avg[1] = {0};
    if (getloadavg(avg, 1) < 1)
        return QStringLiteral("load unknown");
    return QStringLiteral("load %1 on %2 cores").arg(avg[0], 0, 'f', 1).arg(QThread::idealThreadCount());
}

void Bench::report(const QString& name, double ms, double sqliteMs)
{
    // A baseline of zero or less gives ratio 0 instead of a division by zero; 50 ms against 20 ms
    // gives 2.5.
    const double ratio = sqliteMs > 0 ? ms / sqliteMs : 0;
    std::printf("%s: %.1f ms (sqlite alone %.1f ms, ratio %.1f; %s)\n", qPrintable(name), ms, sqliteMs, ratio,
                qPrintable(load()));
    // Output to a pipe is buffered in blocks; flushing lets a reader see the line at once.
    std::fflush(stdout);
}

namespace {
// goal is the text printed and goalMs the number compared, so change the two together. The memory
// line has goalMs 0 because tableText takes its verdict from the caller.
struct TableRow
{
    const char* caption;
    const char* goal;
    double goalMs;
};

// The lines of the table in the order of Bench::Wait, with the goal each
// is held to.
const TableRow kTableRows[] = {
    {"find in Browse > RKSP (the oldest document), 50k", "< 100 ms", 100},
    {"the same at 10k", "< 100 ms", 100},
    {"find in Browse > RKSP (the newest document), 50k", "< 100 ms", 100},
    {"the same at 10k", "< 100 ms", 100},
    {"Browse > RKSP sorted by ship (heading), then find the newest, 50k", "< 100 ms", 100},
    {"the rows above a find's row far down counted, 50k", "< 100 ms", 100},
    {"the same in the list sorted by ship (heading), 50k", "< 100 ms", 100},
    {"RKSP entry window: go to the first document, 50k", "< 100 ms", 100},
    {"RKSP \"Ubah\" + \"Simpan\", 50k", "< 100 ms", 100},
    {"the same on a document in the middle of the list, 50k", "< 100 ms", 100},
    {"communication run applying 10,000 status lines, 50k", "< 1,000 ms", 1000},
    {"the same at 10k", "< 1,000 ms", 1000},
    {"DOKMANIF.FLT of 1,000 pos (first run in a process / again)", "< 100 ms", 100},
    {"the same through its window", "< 100 ms", 100},
    {"pos list of a 5,000-pos manifest scrolled to its end", "< 100 ms", 100},
    {"Aplikasi > Inward Manifest, first open", "< 100 ms", 100},
    {"print of 1,000 pos: the preview's first page", "< 300 ms", 300},
    {"print of 1,000 pos: the PDF", "< 2,000 ms", 2000},
    {"start-up: process start to the login window mapped", "< 300 ms", 300},
    {"memory: the entry window on 5,000 pos opened and closed, kept", "all but SQLite's cache given back", 0},
};
// This compares the count only: the last enumerator is 19 and there are 20 rows. Two swapped rows
// would still compile, so the order has to be kept by hand.
static_assert(std::size(kTableRows) == size_t(Bench::Wait::EntryWindowMemory) + 1,
              "a line of the table for every Bench::Wait, in its order");

// Whether a figure meets its goal: under it, or on a loaded machine (a
// load of three quarters of the cores and more: 6 on eight) under one and a
// half times it.
QString underGoal(double worstMs, double goalMs)
{
    // The comparison is strict: exactly 100 ms misses a goal of 100. On eight cores at load 6.2,
    // 120 ms gets the "under 1.5x" answer, while 150 ms gets "NO".
    if (worstMs < goalMs)
        return QStringLiteral("yes");
    double load = 0;
    if (getloadavg(&load, 1) == 1 && load >= 0.75 * QThread::idealThreadCount() && worstMs < 1.5 * goalMs)
        return QStringLiteral("under 1.5x at this load");
    return QStringLiteral("NO");
}

// i indexes kTableRows directly, so it must be the value of a Wait. The texts must hold no tab or
// line break, or the columns would shift.
void printTableLine(int i, const QString& measured, const QString& sqlite, const QString& under)
{
    // One tab-separated line run.sh picks out: "table", the line's place,
    // then the columns of the table.
    std::printf("table\t%02d\t%s\t%s\t%s\t%s\t%s\t%s\n", i, kTableRows[i].caption, qPrintable(measured),
                qPrintable(sqlite), kTableRows[i].goal, qPrintable(under), qPrintable(Bench::load()));
    std::fflush(stdout);
}
}  // namespace

void Bench::tableLine(Wait line, double firstMs, double againMs, double sqliteMs)
{
    const int i = int(line);
    auto ms = [](double v) { return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 0); };
    const double worst = qMax(firstMs, againMs);
    printTableLine(i, ms(firstMs) + QStringLiteral(" / ") + ms(againMs), ms(sqliteMs), underGoal(worst, kTableRows[i].goalMs));
}

void Bench::tableText(Wait line, const QString& measured, bool under)
{
    printTableLine(int(line), measured, QStringLiteral("-"), under ? QStringLiteral("yes") : QStringLiteral("NO"));
}

void Bench::detail(const QString& text)
{
    std::printf("    %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Attaches to the raw SQLite handle under the Qt connection. SQLite keeps one trace callback per
// connection, so a second counter on the same connection would replace this one, and its end would
// switch tracing off for both.
Bench::StatementCounter::StatementCounter(bool record, QSqlDatabase db)
    : m_record(record)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    // A driver's handle is a variant whose type depends on the driver; the type name is checked
    // before the cast. With another driver, or no open connection, m_handle stays null and the
    // count stays 0.
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3* const*>(h.constData());
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT,
                         reinterpret_cast<int (*)(unsigned, void*, void*, void*)>(&StatementCounter::callback), this);
}

// The connection must still be open here, so let the counter go before the Home that owns it.
Bench::StatementCounter::~StatementCounter()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

// SQLite calls this as a statement starts running, with the statement and its unexpanded SQL. A
// prepared statement run 100 times therefore counts 100, which is how one query per row shows up.
int Bench::StatementCounter::callback(unsigned, void* context, void* statement, void* sql)
{
    // Statements inside a trigger come as comments ("-- ..."); count the
    // statements the program ran.
    const char* text = static_cast<const char*>(sql);
    if (text && text[0] == '-' && text[1] == '-')
        return 0;
    auto* self = static_cast<StatementCounter*>(context);
    ++self->m_count;
    if (self->m_record) {
        // Puts the bound values into the text: "id = ?" with 7 bound is recorded as "id = 7" and
        // can be replayed without binds. SQLite returns null when it lacks memory or the result is
        // too long; the unexpanded text is then kept. The string belongs to the caller and goes
        // back through sqlite3_free.
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        self->m_statements << QString::fromUtf8(expanded ? expanded : text);
        sqlite3_free(expanded);
    }
    return 0;
}

// read runs once to record and eight times in median(), so it must give the same list on every
// call.
void Bench::listFigure(const QString& name, SqliteAlone& alone, const std::function<int()>& read)
{
    int rows = 0;
    QStringList statements;
    {
        // The counter lives only in this block, so the timed runs below carry no tracing cost.
        StatementCounter c(true);
        rows = read();
        statements = c.statements();
    }
    const double ms = median([&] { read(); });
    const double sqliteMs = median([&] {
        for (const QString& st : statements)
            alone.run(st);
    });
    report(name, ms, sqliteMs);
    detail(QStringLiteral("statements run: %1, rows: %2").arg(statements.size()).arg(rows));
}

Bench::SqliteAlone::SqliteAlone(const QString& file)
{
    // Without the CREATE flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("sqlite3_open_v2 %1: %2").arg(file, QString::fromUtf8(sqlite3_errmsg(m_db))));
    // Waits up to five seconds for a lock held by another connection, such as the program's own on
    // the same file, before giving a busy error.
    sqlite3_busy_timeout(m_db, 5000);
    // The program's connection settings.
    sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
}

Bench::SqliteAlone::~SqliteAlone()
{
    // The v2 close puts off freeing the connection until its last statement is finalized, so a
    // Statement may outlive this object.
    sqlite3_close_v2(m_db);
}

// Prepares, runs and finalizes in one go, so replayed statements pay for their preparation each
// time. Hold a Statement from prepare() to leave that out.
int Bench::SqliteAlone::run(const QString& sql, const QVariantList& binds)
{
    return Statement(m_db, sql).run(binds);
}

Bench::SqliteAlone::Statement::Statement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // No tail pointer is asked for, so of several statements in one string just the first is
    // compiled.
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail(QStringLiteral("prepare %1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(db))));
}

Bench::SqliteAlone::Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_sql(std::move(other.m_sql))
{
    // Leaves the moved-from object without a statement, so it is finalized once.
    other.m_stmt = nullptr;
}

Bench::SqliteAlone::Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

bool Bench::SqliteAlone::Statement::first(const QVariantList& binds)
{
    sqlite3_reset(m_stmt);
    // A reset keeps the old bindings; clearing them makes a parameter missing from binds NULL
    // instead of its value from the last call.
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < binds.size(); ++i)
        bind(m_stmt, i + 1, binds[i]);
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(QStringLiteral("step %1: %2").arg(m_sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
    // Fetches the first column as a reader would; the value itself is not needed.
    if (rc == SQLITE_ROW)
        sqlite3_column_text(m_stmt, 0);
    // Ends the statement before its remaining rows are read, so it holds no read lock on the
    // database between calls.
    sqlite3_reset(m_stmt);
    return rc == SQLITE_ROW;
}

// A statement that returns no rows, such as an UPDATE, goes straight to SQLITE_DONE and gives 0.
int Bench::SqliteAlone::Statement::run(const QVariantList& binds)
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < binds.size(); ++i)
        bind(m_stmt, i + 1, binds[i]);
    int rows = 0;
    const int columns = sqlite3_column_count(m_stmt);
    // volatile keeps the compiler from dropping the sum, whose value is not used.
    volatile size_t bytes = 0;
    for (;;) {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(QStringLiteral("step %1: %2").arg(m_sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
        for (int c = 0; c < columns; ++c) {
            // The text is asked for before the length: this call converts the value, and the
            // length is then that of the UTF-8 text.
            sqlite3_column_text(m_stmt, c);
            bytes = bytes + size_t(sqlite3_column_bytes(m_stmt, c));
        }
        ++rows;
    }
    sqlite3_reset(m_stmt);
    return rows;
}

namespace Bench {

// Does nothing unless KAV_BENCH_SLOW is set, whatever its value. The statements run once, in
// recorded order, because later ones may depend on what earlier ones wrote.
void slowest(SqliteAlone& alone, const QStringList& statements, const std::function<void()>& prepare)
{
    if (!qEnvironmentVariableIsSet("KAV_BENCH_SLOW"))
        return;
    if (prepare)
        prepare();
    QList<QPair<double, QString>> times;
    for (const QString& st : statements) {
        QElapsedTimer t;
        t.start();
        alone.run(st);
        times << qMakePair(elapsedMs(t), st);
    }
    std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The SQL is filled in last: a "%2" inside it, say in a LIKE pattern, would otherwise be taken
    // for a place marker by the next arg().
    for (int i = 0; i < qMin(3, int(times.size())); ++i)
        detail(QStringLiteral("slow: %1 ms: %2").arg(times[i].first, 0, 'f', 1).arg(times[i].second.left(300)));
}

// With the default 5 runs, work is called 8 times: once timed alone, once recorded, and six times
// in median(). The program's runs and SQLite's replay both start from the state that prepare
// leaves.
Figure recordedFigure(const QString& name, SqliteAlone& alone, const std::function<void()>& work,
                      const std::function<void()>& prepare, int runs)
{
    QStringList statements;
    if (prepare)
        prepare();
    // Timed before anything else has warmed the caches, and without a counter, so tracing does not
    // add to it.
    QElapsedTimer t;
    t.start();
    work();
    const double first = elapsedMs(t);
    if (prepare)
        prepare();
    {
        // Recording gets its own run, after prepare has put the data back, so that the recorded
        // values fit the state the replay will start from.
        StatementCounter c(true);
        work();
        statements = c.statements();
    }
    slowest(alone, statements, prepare);
    const double ms = median(work, runs, prepare);
    // The replay writes too if the work did. Without prepare, a recorded INSERT could meet its own
    // row from the pass before, and a failed step ends the benchmark.
    const double sqliteMs = median(
        [&] {
            for (const QString& st : statements)
                alone.run(st);
        },
        runs, prepare);
    report(name, ms, sqliteMs);
    detail(QStringLiteral("first run: %1 ms; statements run: %2").arg(first, 0, 'f', 1).arg(statements.size()));
    return {first, ms, sqliteMs};
}

}  // namespace Bench
