#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Database files without a password that carry some tables of the working
// database to another installation (the manifest transfer file). They are
// plain SQLite files: made with the definitions of tables of another
// database, and attached to a connection so that one transaction reads or
// writes both.
namespace PlainDatabase {
// Makes `file` (replacing it) with empty tables of the same names, columns
// and types as `tables` in `source`. Written under a temporary name and
// renamed into place. Throws KavError (a table missing from `source` too).
void createWithTables(QSqlDatabase source, const QStringList& tables, const QString& file);
// Attaches a file without password under a schema name (letters, digits,
// '_'), in rollback-journal mode so that it stays one file. Must be called
// outside a transaction. Throws KavError when the file is missing or is not
// a database.
void attach(QSqlDatabase db, const QString& file, const QString& schema);
// Detaches it; never throws.
void detach(QSqlDatabase db, const QString& schema);
// A value read from a database file another program wrote, as this program
// stores it. No column of the schema holds bytes, so a value stored as bytes
// (a BLOB) is a text: stored as bytes it would be found by no lookup and
// taken by no key as the text it holds. UTF-8, else Windows-1252.
QVariant storedValue(const QVariant& value);
}

// Keeps a plain file attached to cnMain for as long as it lives. ReadOnly is
// for a file another installation wrote: what is attached is a private copy,
// so reading never changes the file (not its journal mode either), and
// nothing can be written to it.
class AttachedPlainFile
{
public:
    enum class Mode { ReadWrite, ReadOnly };
    AttachedPlainFile(const QString& file, const QString& schema, Mode mode = Mode::ReadWrite);  // throws KavError
    ~AttachedPlainFile();
    AttachedPlainFile(const AttachedPlainFile&) = delete;
    AttachedPlainFile& operator=(const AttachedPlainFile&) = delete;

private:
    QString m_schema;
    std::unique_ptr<QTemporaryDir> m_copy;
};

// A database file another installation wrote, open for reading only while
// the object lives, through SQLite itself: a file is opened for every load
// and every look at its list, and a connection of Qt's (its driver, its
// records) cost more than reading the few rows of a manifest. It is opened
// as a file that does not change while it is open: nothing is written to it
// or beside it (no journal, no -wal or -shm, not its journal mode), a
// WAL-mode file is read as it lies, and a damaged file never touches cnMain.
// Its errors are KavErrors of the source "Database", as Database::exec
// raises them.
class ReadOnlyPlainFile
{
public:
    // A statement on the file, prepared once and run again with other values.
    class Statement
    {
    public:
        Statement(sqlite3* db, const QString& sql);  // throws KavError
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        // Binds the values as Qt's SQLite driver binds them (a null text is
        // Null) and starts the statement before its first row. Throws KavError.
        Statement& run(const QVariantList& binds = {});
        // Steps to the next row: false after the last one. Throws KavError
        // when a row cannot be read (a damaged page): a result is never cut
        // short without a word.
        bool next();
        // The names of the result's columns, as the file names them.
        const QStringList& columns() const { return m_columns; }
        // A value of the current row as Qt's SQLite driver reads it: a whole
        // number as qint64, a real as double, a text as QString, a blob as
        // QByteArray, Null as a null QString.
        QVariant value(int column) const;
        // Ends the read, so that the statement holds nothing open.
        void finish();
        // SQLite's own statement, for a reader that takes the current row's
        // values straight from it.
        sqlite3_stmt* handle() const { return m_stmt; }

    private:
        [[noreturn]] void fail() const;
        sqlite3* m_db;
        sqlite3_stmt* m_stmt = nullptr;
        QString m_sql;
        QStringList m_columns;
    };

    // Opens the file; nullptr when it is missing or is not a whole database,
    // with the reason in `failure`. A file that does not begin as a database
    // file does, or whose length is not that of its pages (cut short or
    // lengthened), is refused on that first look, before SQLite opens it.
    static std::unique_ptr<ReadOnlyPlainFile> open(const QString& file, QString* failure = nullptr);
    ~ReadOnlyPlainFile();
    ReadOnlyPlainFile(const ReadOnlyPlainFile&) = delete;
    ReadOnlyPlainFile& operator=(const ReadOnlyPlainFile&) = delete;

    // The statement of sql, prepared the first time it is asked for.
    // Throws KavError.
    Statement& statement(const QString& sql);

private:
    ReadOnlyPlainFile() = default;
    sqlite3* m_db = nullptr;
    QHash<QString, Statement*> m_statements;
};
