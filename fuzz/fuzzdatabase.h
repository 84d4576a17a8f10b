// What the fuzz targets that load into a database share: a program folder in
// memory with a working database of the delivered schema, the input written
// as the file the reader opens, and a digest of the tables a reader may write,
// so that a target can hold the reader to its promise: a refused file writes
// nothing, a loaded one is whole.
#pragma once

#include "platform/database.h"
#include "platform/programfolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace FuzzDatabase {

inline QTemporaryDir*& folderDir()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

// The program folder, on a memory file system where there is one: the
// database's own writes and the input file then never wait for a disk. The
// temporary files of the readers (the private copy of a file they attach)
// go there too. With `keep`, the working database holds only those tables
// (and its own kav_meta): SQLite reads the whole schema again after every
// ATTACH and DETACH, so a reader that attaches its file runs many times
// faster against the few tables it uses.
inline void start(int* argc, char*** argv, const QStringList& keep = {})
{
    static QCoreApplication app(*argc, *argv);
    const QString shm = QStringLiteral("/dev/shm");
    folderDir() = QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/kavfuzz-XXXXXX")) : new QTemporaryDir;
    if (!folderDir()->isValid())
        std::abort();
    qputenv("TMPDIR", QFile::encodeName(folderDir()->path()));
    ProgramFolder::setOverride(folderDir()->path());
    Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    Database::openMain();
    // The folder goes when the run ends (the memory file system is the
    // machine's memory); a run that crashes leaves it for a look. Told to
    // the C library after cnMain opened, so it runs before Qt's own end.
    std::atexit([] {
        Database::closeMain();
        delete folderDir();
        folderDir() = nullptr;
    });
    if (keep.isEmpty())
        return;
    for (const QString& type : QStringList{QStringLiteral("view"), QStringLiteral("table")}) {
        QStringList drop;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?"), {type});
        while (q.next()) {
            const QString name = q.value(0).toString();
            if (name.compare(QLatin1String("kav_meta"), Qt::CaseInsensitive) != 0 && !name.startsWith(QLatin1String("sqlite_"))
                && !keep.contains(name, Qt::CaseInsensitive))
                drop << name;
        }
        q.finish();
        // A virtual table takes its own tables with it.
        for (const QString& name : drop)
            Database::exec(QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(type.toUpper(), name));
    }
}

inline QString file(const QString& name)
{
    return folderDir()->filePath(name);
}

// Writes the input as the file name of the program folder, over the file of
// the input before, with the system's calls; returns its path. A QFile
// opened for every input, and the file truncated before it is written (the
// memory file system gives its pages back and takes them again), cost more
// than most loads of a refused file.
inline QString writeInput(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = file(name);
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, off_t(done));
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    if (::ftruncate(fd, off_t(size)) != 0)
        std::abort();
    ::close(fd);
    return path;
}

// A statement of the harness, prepared once for the process and run again
// for every input with the values bound: preparing a SELECT * of a wide
// table costs more than reading its few rows. The caller finishes it after
// use, so that it holds no read open between inputs.
inline QSqlQuery& prepared(const QString& sql, const QVariantList& binds = {})
{
    static auto* queries = new QHash<QString, QSqlQuery>;  // kept to the end of the process
    auto it = queries->find(sql);
    if (it == queries->end()) {
        QSqlQuery q(Database::main());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            Database::raise(q.lastError(), sql);
        it = queries->insert(sql, q);
    }
    for (int i = 0; i < binds.size(); ++i)
        it->bindValue(i, binds.at(i));
    if (!it->exec())
        Database::raise(it->lastError(), sql);
    return *it;
}

// Every row of the tables, in row order, as one digest: equal digests before
// and after a refused load mean it wrote nothing. SQLite writes each table
// as one text, every value quoted as an SQL literal (so a number and its
// text differ, and Null is no text), values and rows set apart by control
// characters: reading a wide table value by value through Qt cost more than
// most loads.
inline QByteArray digest(const QStringList& tables)
{
    static auto* statements = new QHash<QString, QString>;  // by table, kept to the end of the process
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const QString& table : tables) {
        auto it = statements->find(table);
        if (it == statements->end()) {
            QStringList values;
            QSqlQuery info = Database::exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            while (info.next())
                values << QStringLiteral("quote(\"%1\")").arg(info.value(1).toString());
            if (values.isEmpty())
                std::abort();
            it = statements->insert(table, QStringLiteral("SELECT count(*), group_concat(%1, char(30)) FROM "
                                                          "(SELECT * FROM %2 ORDER BY rowid)")
                                               .arg(values.join(QStringLiteral(" || char(31) || ")), table));
        }
        h.addData(table.toUtf8());
        QSqlQuery& q = prepared(*it);
        if (!q.next())
            std::abort();
        h.addData(QByteArray::number(q.value(0).toLongLong()) + '\x1d' + q.value(1).toString().toUtf8());
        q.finish();
    }
    return h.result();
}

inline qint64 count(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery& q = prepared(sql, binds);
    const qint64 n = q.next() ? q.value(0).toLongLong() : -1;
    q.finish();
    return n;
}

// A promise broken: the fuzzer keeps the input.
[[noreturn]] inline void broken()
{
    __builtin_trap();
}

// The tables whose writes the database counts itself (watch()).
inline QSet<QString>& watched()
{
    static QSet<QString> tables;
    return tables;
}

// Has the database count every row written to the tables (inserted, changed
// or deleted), in a count that a rollback takes back with the rows: a
// reader that wrote and rolled its writes back leaves the count as it was,
// so a Snapshot of these tables reads them whole only when writes remained.
// Called once, before the first input, outside any transaction. Temporary
// storage in memory: the count, and the reader's own temporary tables,
// then never touch a file.
inline void watch(const QStringList& tables)
{
    Database::exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    Database::exec(QStringLiteral("CREATE TEMP TABLE kavfuzz_writes (n INTEGER NOT NULL)"));
    Database::exec(QStringLiteral("INSERT INTO temp.kavfuzz_writes VALUES (0)"));
    for (const QString& table : tables) {
        for (const char* write : {"INSERT", "UPDATE", "DELETE"})
            Database::exec(QStringLiteral("CREATE TEMP TRIGGER kavfuzz_%1_%2 AFTER %2 ON main.%1 "
                                          "BEGIN UPDATE kavfuzz_writes SET n = n + 1; END")
                               .arg(table, QLatin1String(write)));
        watched().insert(table.toLower());
    }
}

// What the tables hold when an input starts, to tell afterwards whether a
// refused load wrote nothing. Every input of a target starts from the same
// rows (each load is undone), so what they hold is taken once and checked
// again now and then; an input first asks SQLite for the rows changed on the
// connection (total_changes(): rows of the statements that completed, never
// taken back by a rollback; for watched tables the database's own count of
// the rows written to them, which a rollback takes back), and only when
// that moved does it count the rows
// of the tables that were empty, in one statement, and read every row of the
// others. Reading a dozen wide tables twice for every input would cost more
// than most loads.
class Snapshot
{
    struct Baseline
    {
        QStringList filled;  // the tables with rows, read whole
        QString emptyCount;  // the rows of the others, which had none
        QByteArray digest;
        QHash<QString, qint64> rows;  // the rows of each table
    };

public:
    explicit Snapshot(const QStringList& tables) : m_counted(allWatched(tables)), m_changes(changes(m_counted))
    {
        static QHash<QString, Baseline> baselines;
        static quint64 taken = 0;
        const QString key = tables.join(u',');
        auto it = baselines.find(key);
        if (it == baselines.end()) {
            Baseline b;
            QStringList counts;
            for (const QString& table : tables) {
                const qint64 rows = count(QStringLiteral("SELECT count(*) FROM %1").arg(table));
                b.rows.insert(table, rows);
                if (rows == 0)
                    counts << QStringLiteral("(SELECT count(*) FROM %1)").arg(table);
                else
                    b.filled << table;
            }
            b.emptyCount = counts.isEmpty() ? QString() : QStringLiteral("SELECT ") + counts.join(u'+');
            b.digest = digest(b.filled);
            it = baselines.insert(key, b);
        } else if (++taken % 1024 == 0 && !holds(*it)) {
            broken();  // the harness let an earlier input's rows stay
        }
        m_baseline = *it;
    }
    // True when the tables hold the same rows as when the snapshot was taken.
    bool unchanged() const { return wroteNothing() || holds(m_baseline); }
    // True when no row written since the snapshot was taken remains (so
    // every table holds what it held), without reading a table. Asked once
    // the reader is done: the first answer stands for every check after it,
    // so SQLite is asked once an input.
    bool wroteNothing() const
    {
        if (!m_wroteNothing)
            m_wroteNothing = changes(m_counted) == m_changes;
        return *m_wroteNothing;
    }
    // The rows a table of the snapshot held when it was taken.
    qint64 rowsBefore(const QString& table) const
    {
        const auto it = m_baseline.rows.constFind(table);
        if (it == m_baseline.rows.constEnd())
            broken();  // not a table of the snapshot
        return *it;
    }
    // The rows it holds now: counted only when a statement changed rows.
    qint64 rowsNow(const QString& table) const
    {
        return wroteNothing() ? rowsBefore(table) : count(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    }

private:
    static bool holds(const Baseline& b)
    {
        return (b.emptyCount.isEmpty() || count(b.emptyCount) == 0) && digest(b.filled) == b.digest;
    }
    static bool allWatched(const QStringList& tables)
    {
        for (const QString& table : tables)
            if (!watched().contains(table.toLower()))
                return false;
        return true;
    }
    static qint64 changes(bool counted)
    {
        return count(counted ? QStringLiteral("SELECT n FROM temp.kavfuzz_writes") : QStringLiteral("SELECT total_changes()"));
    }
    bool m_counted;
    qint64 m_changes;
    mutable std::optional<bool> m_wroteNothing;
    Baseline m_baseline;
};

}  // namespace FuzzDatabase
