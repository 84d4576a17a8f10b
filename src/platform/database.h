#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

class KavError;

// The working database zov.mdb (SQLite here) and the other database files.
// Its password lives in a small configuration file next to it (zov.ini,
// [database] password=...), not in the code; the database records a salted
// hash of it, and an open with another password fails as a wrong password.
namespace Database {

constexpr const char* kMainConnection = "cnMain";

// The errors of a database file that cannot be read: a full or failing disk
// ("Disk penuh: ...") and a damaged, cut or empty file ("File database
// rusak: ..."), each naming the file. A wrong password is -2147217843,
// "Kata sandi database tidak sah.", and only that. The file is left as it is.
constexpr int kErrDiskFull = 3026;
constexpr int kErrDamagedFile = 3049;
// A file that stays out of write-ahead-log mode when it is opened.
constexpr int kErrWalRefused = 3051;
// A database file this program may not write (the file or its folder
// read-only): found when the working database is opened, before anything
// writes, and told by every statement that meets it later.
constexpr int kErrReadOnly = 3027;
// A statement refused because another connection holds the file (another
// copy of the program writing): "Database sedang dipakai dan terkunci. ..."
constexpr int kErrLocked = 3260;

// Whether an error number is one of the file's own troubles above (full or
// failing disk, damaged file, read-only file): their text names the file and
// what to do, and is shown as it is, never as a statement's raw error.
bool isFileTrouble(int number);
// A row the database refused (a key held already, an empty column it
// needs, a table's rule) as raise() throws it: its description says so in
// the program's words with what to do; SQLite's own words are in its source,
// for the error log alone. A trigger's refusal says its own words.
bool isRefusal(int number, const QString& source);
// Whether an error is the database held by another connection (another copy
// of the program writing): the statement can run once it is free.
bool isLocked(const KavError& error);
// Whether a failure is the database's own rather than the data's: held by
// another copy of the program, or its file in one of the troubles above. A
// file from outside that met it is no fault of its own and waits for the
// next run.
bool isUnavailable(const KavError& error);

// Name of the working database file in the program folder.
QString workingFile();
// The configuration file next to a database file (same base name, ".ini").
QString configFileFor(const QString& dbFile);
// A value of the configuration file next to the working database, with the
// delivered value as default (database/password, firstuser/password, ...).
// The file is read as plain "name=value" lines under "[section]" headers:
// a value is the whole text after the first "=", blanks around it removed;
// commas, ";" and "#" inside it are part of it. Lines that begin with ";" or
// "#" are comments.
QString configValue(const QString& dbFile, const QString& key, const QString& defaultValue);
// Creates the configuration file readable and writable by its owner only.
// Fails when it exists. Throws KavError.
void createConfigFile(const QString& iniFile, const QByteArray& content);
// The delivered database password, the default of [database] password.
QString defaultPassword();

// Opens (or reopens) cnMain on the working database of the program folder.
// Throws KavError when the file is missing, cannot be read (a full disk, a
// damaged file) or the password does not match.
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
// The delivered schema scripts (db/*.sql), in the order they run.
QStringList schemaScripts();
// Runs, each in its own transaction, the delivered scripts a database has not
// had yet (a database records every script it was made or upgraded with) and
// returns their names. Throws KavError; a failed script leaves no trace.
QStringList upgradeSchema(QSqlDatabase db);
// Told around an upgrade that has scripts to run: true before the first one,
// false after the last one or its failure. An upgrade that fills an index of
// every stored document takes seconds at a busy agent's size, and the
// program shows its please-wait panel meanwhile. None by default.
using UpgradeNotice = std::function<void(bool running)>;
void setUpgradeNotice(UpgradeNotice notice);
// Runs every statement of an SQL script (statements end with ';'). Throws KavError.
void runScript(QSqlDatabase db, const QString& script);

// Compacts the working database: closes cnMain, writes a compacted copy to
// Vuzu.mdb, checks it, keeps the old file as zov.mdb.compact-old, renames the
// copy over zov.mdb in one step, reopens cnMain and only then removes the old
// file. A zov.mdb exists at every instant, so a crash at any point leaves a
// whole database; on a failure the original stays in place and cnMain is
// reopened on it. Throws KavError with the reason; when cnMain cannot be
// reopened after a failure, the error says that too and cnMain is closed.
void compactMain();

// The files a compaction may leave beside zov.mdb when it is cut short.
QStringList compactionLeftovers(const QString& folder);
// Start-up: when zov.mdb is missing beside a compaction leftover, puts the
// leftover back as zov.mdb (the old file first, else the compacted copy),
// provided it opens with the password and passes the integrity check.
// Returns the name of the file it recovered from, empty when nothing was
// needed. Throws KavError (the missing-file error, naming the leftovers)
// when zov.mdb is missing and no leftover can stand in for it; an empty
// database is never put in its place.
QString recoverWorkingFile();

// A value of the database's own bookkeeping (kav_meta) on cnMain; empty text
// when none. setMetaValue writes it in the caller's transaction.
QString metaValue(const QString& key);
void setMetaValue(const QString& key, const QString& value);

// Prepares and runs one statement with its bound values on a connection
// (cnMain when none is given) and returns the active query, which reads
// forward only. Throws KavError with the statement's start as context.
QSqlQuery exec(const QString& sql, const QVariantList& binds = {});
QSqlQuery exec(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});

// The next row of a query Database::exec ran: false at its end. A row that
// cannot be read (a damaged page met half-way through the rows, a failing
// disk) raises its error rather than ending the rows early. Throws KavError.
// The connection names the file its trouble is told of.
bool next(QSqlQuery& q, const QSqlDatabase& db = main());

// Attaches another database file of this system to a connection under a
// schema name (letters, digits, '_'), after checking its password the way
// openFile does, so that one transaction can span both files. Must be called
// outside a transaction. Throws KavError.
void attachFile(QSqlDatabase db, const QString& file, const QString& schema, const QString& password = QString());
// Detaches it again; a schema that is not attached is ignored.
void detachFile(QSqlDatabase db, const QString& schema);

// Told of every file trouble (kErrReadOnly, kErrDiskFull, kErrDamagedFile)
// raise() meets, before it is thrown, so that the window layer can tell the
// user of a trouble a caller only logs. None by default.
using TroubleNotice = std::function<void(const KavError&)>;
void setTroubleNotice(TroubleNotice notice);

// The error of a failed query as a KavError. SQLite's errors of the file
// itself (read-only, I/O, full, corrupt, not a database) become the
// Indonesian kErrReadOnly, kErrDiskFull and kErrDamagedFile naming the file
// of the connection (cnMain's when none is given) and what to do; the
// statement is left out of them.
[[noreturn]] void raise(const class QSqlError& error, const QString& what = QString());
[[noreturn]] void raise(const class QSqlError& error, const QString& what, const QSqlDatabase& db);
}

// Rolls a transaction back unless commit() was called. Inside another
// Transaction on the same connection it is a savepoint: its own work is
// undone alone, and it lasts only as long as the outer one commits.
//
// A transaction takes the write lock at its start (BEGIN IMMEDIATE), waiting
// for another copy's write with the busy time-out: left to its first write,
// the lock is not waited for once the transaction has read (the busy
// time-out does not apply to a reader becoming a writer, and another copy's
// commit meanwhile makes its reads stale), so it would fail at once while
// another copy of the program writes anything. WriteLockAtStart is that
// default, named.
//
// A transaction that only reads (one snapshot of several tables) is declared
// ReadOnly: it takes no write lock, so another copy may commit while it
// reads, and the connection refuses every write for its span (a write slipped
// into it fails). Only the outermost transaction's lock counts; a savepoint
// takes what its outer one has, and a ReadOnly savepoint refuses writes
// until it ends.
class Transaction
{
public:
    enum Lock { WriteLockAtStart, ReadOnly };
    explicit Transaction(QSqlDatabase db = Database::main());
    explicit Transaction(Lock lock, QSqlDatabase db = Database::main());
    ~Transaction();
    void commit();  // throws KavError when the commit fails
    // Whether a transaction is open on the connection: a long run that lets
    // events pass (a backup's progress) holds one, and work a timer starts
    // meanwhile would join it and be rolled back with it.
    static bool IsOpen(QSqlDatabase db = Database::main());
    // Whether the connection's open transaction holds the file's write lock
    // (its outermost one is not ReadOnly): no other connection can write
    // until it ends.
    static bool HoldsWriteLock(QSqlDatabase db = Database::main());
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    void restoreWrites();
    QSqlDatabase m_db;
    bool m_open = false;
    int m_depth = 0;  // 0: the outermost transaction; else the savepoint's level
    bool m_readOnly = false;
    bool m_readOnlyBefore = false;  // the connection's refusal of writes before this one
};
