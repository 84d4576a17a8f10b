#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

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
// Opens a file another installation wrote under a connection of its own,
// for reading only and as a file that does not change while it is open:
// nothing is written to it or beside it (no journal, no -wal or -shm, not
// its journal mode), a WAL-mode file is read as it lies, and a damaged file
// never touches cnMain. Throws KavError when the file is missing or is not
// a database; the connection is then removed again. Close it with
// closeReadOnly.
QSqlDatabase openReadOnly(const QString& file, const QString& connectionName);
void closeReadOnly(const QString& connectionName);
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
