#pragma once
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>
#include <memory>

#include "syntheticdb.h"

struct sqlite3;
struct sqlite3_stmt;

// What every benchmark shares: a program folder with the synthetic working
// database, the timing rule (one warm-up run, then the median of several),
// the figure line, and SQLite's own C interface for the baselines.
namespace Bench {

// The benchmarks run without a display: the offscreen platform unless the
// caller chose one. Call before the QApplication is made.
void prepareEnvironment();

// A temporary program folder holding zov.mdb filled by SyntheticDb, made
// the program folder, with cnMain open. Everything goes with the object.
// A database is generated once for its options and the schema and kept in
// the build folder (bench/cache, or $KAV_BENCH_CACHE); later runs copy it
// (the 50,000-document one takes a minute to generate on a loaded machine).
// KAV_BENCH_CACHE=off generates every time.
class Home
{
public:
    explicit Home(const SyntheticDb::Options& options = SyntheticDb::Options());
    ~Home();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    QString databaseFile() const;
    const SyntheticDb::Summary& summary() const { return m_summary; }
    double buildMs() const { return m_buildMs; }
    bool cached() const { return m_cached; }

private:
    QTemporaryDir m_dir;
    SyntheticDb::Summary m_summary;
    double m_buildMs = 0;
    bool m_cached = false;
};

// Milliseconds since the timer started, as a double.
double elapsedMs(const QElapsedTimer& timer);

// Runs `work` once to warm up, then `runs` times, and returns the median in
// milliseconds. `prepare` (untimed) runs before every run, the warm-up too.
double median(const std::function<void()>& work, int runs = 7, const std::function<void()>& prepare = {});

// "load <1-minute load average> on <n> cores": other work on the machine
// slows every figure, SQLite alone as much as the program.
QString load();

// "<name>: <ms> ms (sqlite alone <ms> ms, ratio <x>; load <l> on <n> cores)"
void report(const QString& name, double ms, double sqliteMs);
// A line of detail under a figure (rows read, statements run).
void detail(const QString& text);

// The table `make bench` ends with (bench/run.sh gathers it from every
// benchmark): what a user waits for, each line fed by the benchmark that
// measures it, as the user meets it (a fresh process, the window painted or
// the file written), beside SQLite alone running the same statements, with
// its goal and the machine's load when it was measured. A line no benchmark
// fed shows as not measured.
enum class Wait {
    FindOldest50k,        // bench_userwait: find in Browse > RKSP, the oldest document
    FindOldest10k,
    FindNewest50k,        // ... the newest document (a text only it holds)
    FindNewest10k,
    FindNewestByShip50k,  // ... after a click on the ship heading (the list sorted by ship)
    FindCounted50k,       // ... until the rows above a row found far down are counted
    FindCountedByShip50k, // ... the same in the list sorted by ship
    RkspFirst50k,         // bench_userwait: RKSP entry window, go to the first document
    RkspSave50k,          // bench_userwait: "Ubah" + "Simpan" on the document the window opens on
    RkspSaveMiddle50k,    // ... on a document in neither the first nor the last keys
    CommRun,              // bench_edi: the communication run applying 10,000 status lines, 50k
    CommRun10k,           // ... at 10k
    DokmanifFlt,          // bench_manifest: DOKMANIF.FLT of 1,000 pos
    DokmanifFltWindow,    // ... through its window
    PosListScroll,        // the pos list of a 5,000-pos manifest scrolled to its end
    InwardManifestOpen,   // Aplikasi > Inward Manifest, first open
    PrintPreview,         // print of a group of 1,000 pos: the preview's first page
    PrintPdf,             // ... the PDF
    StartUp,              // start-up: process start to the login window mapped
    EntryWindowMemory,    // bench_manifest: memory the entry window on 5,000 pos keeps once closed
};
// Prints the line for run.sh: first and again (again < 0: none), SQLite
// alone (< 0: none).
void tableLine(Wait line, double firstMs, double againMs, double sqliteMs);
// A line whose measure is no time (memory): its text, and whether it meets
// its goal.
void tableText(Wait line, const QString& measured, bool under);

// Counts the statements SQLite runs on a Qt connection while it lives
// (nested statements of triggers not included). Shows an operation that
// runs one statement per row.
class StatementCounter
{
public:
    // record: keep each statement's text with its bound values, so that a
    // baseline can run exactly what the program ran.
    explicit StatementCounter(bool record = false,
                              QSqlDatabase db = QSqlDatabase::database(QStringLiteral("cnMain"), false));
    ~StatementCounter();
    int count() const { return m_count; }
    const QStringList& statements() const { return m_statements; }

private:
    static int callback(unsigned type, void* context, void* statement, void* sql);
    sqlite3* m_handle = nullptr;
    bool m_record = false;
    int m_count = 0;
    QStringList m_statements;
};

class SqliteAlone;

// A list read by the program: `read` returns the rows it gave. The figure is
// its median beside SQLite alone running the very statements the program
// ran (recorded with their values), with the statements and rows below.
void listFigure(const QString& name, SqliteAlone& alone, const std::function<int()>& read);

// SQLite alone: its C interface on the same file, nothing of Qt between.
// The baseline of a figure runs the statements the operation needs through
// this, reading every column of every row.
class SqliteAlone
{
public:
    explicit SqliteAlone(const QString& file);
    ~SqliteAlone();
    SqliteAlone(const SqliteAlone&) = delete;
    SqliteAlone& operator=(const SqliteAlone&) = delete;

    class Statement
    {
    public:
        Statement(sqlite3* db, const QString& sql);
        ~Statement();
        Statement(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        // Binds, steps through every row reading every column as text, and
        // resets; returns the number of rows.
        int run(const QVariantList& binds = {});
        // Binds and steps to the first row only, as a reader that stops at
        // the first match does; returns whether there was one.
        bool first(const QVariantList& binds = {});

    private:
        sqlite3* m_db = nullptr;
        sqlite3_stmt* m_stmt = nullptr;
        QString m_sql;
    };

    Statement prepare(const QString& sql) { return Statement(m_db, sql); }
    // Prepares and runs one statement; returns its rows.
    int run(const QString& sql, const QVariantList& binds = {});
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// KAV_BENCH_SLOW=1: the three statements SQLite alone takes longest on, to
// find a statement that reads a whole table.
void slowest(SqliteAlone& alone, const QStringList& statements, const std::function<void()>& prepare = {});

// Records the statements of one run of `work` on the working database, then
// reports the median of the work beside the median of SQLite alone replaying
// them; `prepare` (untimed) puts the database back before every run of either.
// Returns the first run (before any other, timed alone), the median and
// SQLite alone's median.
struct Figure
{
    double first = 0, again = 0, sqliteMs = 0;
};
Figure recordedFigure(const QString& name, SqliteAlone& alone, const std::function<void()>& work,
                      const std::function<void()>& prepare = {}, int runs = 5);

}  // namespace Bench
