#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The working database zov.mdb (SQLite here) and the other database files.
// Its password lives in a small configuration file next to it (zov.ini,
// [database] password=...), not in the code; the database records a salted
// hash of it, and an open with another password fails as a wrong password.
namespace Database {

constexpr const char* kMainConnection = "cnMain";

// Name of the working database file in the program folder.
QString workingFile();
// The configuration file next to a database file (same base name, ".ini").
QString configFileFor(const QString& dbFile);
// A value of the configuration file next to the working database, with the
// design's value as default (database/password, firstuser/password, ...).
QString configValue(const QString& dbFile, const QString& key, const QString& defaultValue);
// The design's database password, the default of [database] password.
QString defaultPassword();

// Opens (or reopens) cnMain on the working database of the program folder.
// Throws KavError when the file is missing or the password does not match.
QSqlDatabase openMain();
// The open cnMain connection.
QSqlDatabase main();
void closeMain();

// Opens another database file of this system under its own connection name,
// checking its password the same way. Throws KavError.
QSqlDatabase openFile(const QString& file, const QString& connectionName, const QString& password = QString());
// The password configured for a database file (its .ini beside it, else the default).
QString passwordFor(const QString& file);

// Creates a new database file from the delivered schema (db/*.sql) and records
// the hash of the password. Fails when the file exists. Throws KavError.
void createFromSchema(const QString& file, const QString& password);
// Runs every statement of an SQL script (statements end with ';'). Throws KavError.
void runScript(QSqlDatabase db, const QString& script);

// Compacts the working database: closes cnMain, writes a compacted copy to
// Vuzu.mdb, swaps it for zov.mdb and reopens cnMain. zov.mdb is never lost:
// on any failure the original stays in place and cnMain is reopened on it.
// Throws KavError with the reason.
void compactMain();

// Prepares and runs one statement with its bound values on a connection
// (cnMain when none is given) and returns the active query, which reads
// forward only. Throws KavError with the statement's start as context.
QSqlQuery exec(const QString& sql, const QVariantList& binds = {});
QSqlQuery exec(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});

// The error of a failed query as a KavError.
[[noreturn]] void raise(const class QSqlError& error, const QString& what = QString());
}

// Rolls a transaction back unless commit() was called. Inside another
// Transaction on the same connection it is a savepoint: its own work is
// undone alone, and it lasts only as long as the outer one commits.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db = Database::main());
    ~Transaction();
    void commit();  // throws KavError when the commit fails
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    QSqlDatabase m_db;
    bool m_open = false;
    int m_depth = 0;  // 0: the outermost transaction; else the savepoint's level
};
