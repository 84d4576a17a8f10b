#include "platform/database.h"

#include "platform/databasefilelook.h"
#include "platform/failuretext.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"
#include "platform/passwordhash.h"
#include "platform/programfolder.h"
#include "platform/speedtricks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include <exception>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {
// Error numbers of these cases, as the start-up and the error boxes know them.
constexpr int kErrFileNotFound = -2147467259;
constexpr int kErrBadPassword = -2147217843;

// SQLite's primary result codes of a disk that cannot take or give the
// bytes, and of a file that is no whole database.
constexpr int kSqliteError = 1;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;

int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

QString sqliteText(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// What the user can do about each of the file's troubles, after its text.
QString advice(int number)
{
    switch (number) {
    case Database::kErrReadOnly:
        return QStringLiteral("Berikan hak tulis pada file tersebut dan foldernya (atau pindahkan folder program ke "
                              "disk yang dapat ditulis), lalu jalankan program kembali.");
    case Database::kErrDiskFull:
        return QStringLiteral("Kosongkan ruang pada disk atau periksa disknya, lalu ulangi.");
    case Database::kErrDamagedFile:
        return QStringLiteral("Pulihkan file tersebut dari cadangan (backup) terakhir, atau hubungi petugas sistem.");
    default:
        return QString();
    }
}

// The source of a file's trouble: where it was met and SQLite's own words,
// for the error log and the maintainer; the user reads the description,
// which is the program's own words and what to do.
QString sqliteSource(const QSqlError& error, const QString& what = QString())
{
    return QStringLiteral("Database: ") + (what.isEmpty() ? QString() : what + QStringLiteral(": ")) + sqliteText(error);
}

KavError diskFull(const QString& file, const QString& detail, const QString& source = QStringLiteral("Database"))
{
    return KavError(Database::kErrDiskFull,
                    QStringLiteral("Disk penuh: %1 tidak dapat dibaca atau ditulis (%2).\r\n")
                            .arg(QDir::toNativeSeparators(file), detail)
                        + advice(Database::kErrDiskFull),
                    source);
}

KavError damagedFile(const QString& file, const QString& detail, const QString& source = QStringLiteral("Database"))
{
    return KavError(Database::kErrDamagedFile,
                    QStringLiteral("File database rusak: %1 (%2).\r\n").arg(QDir::toNativeSeparators(file), detail)
                        + advice(Database::kErrDamagedFile),
                    source);
}

KavError readOnlyFile(const QString& file, const QString& source = QStringLiteral("Database"))
{
    return KavError(Database::kErrReadOnly,
                    QStringLiteral("File database hanya dapat dibaca: %1. Data tidak dapat disimpan.\r\n")
                            .arg(QDir::toNativeSeparators(file))
                        + advice(Database::kErrReadOnly),
                    source);
}

// A file's trouble met by a statement or an open, told in the program's
// words; other errors are not a file's trouble (no value).
std::optional<KavError> fileTrouble(const QString& file, const QSqlError& error, const QString& what = QString())
{
    const QString source = sqliteSource(error, what);
    switch (primaryCode(error)) {
    case kSqliteReadOnly:
        return readOnlyFile(file, source);
    case kSqliteFull:
        return diskFull(file, QStringLiteral("disk penuh"), source);
    case kSqliteIoError:
        return diskFull(file, QStringLiteral("kesalahan baca/tulis pada disk"), source);
    case kSqliteCorrupt:
        return damagedFile(file, QStringLiteral("isi file rusak"), source);
    case kSqliteNotADatabase:
        return damagedFile(file, QStringLiteral("bukan file database"), source);
    default:
        return std::nullopt;
    }
}

QString lockedText()
{
    return QStringLiteral("Database sedang dipakai dan terkunci. Tunggu sebentar, lalu ulangi.");
}

// The file held by another connection (SQLITE_BUSY, SQLITE_LOCKED).
bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == 5 || code == 6;
}

// A statement the database refuses for its rows, in the program's words;
// the table and column SQLite names follow. Nothing for any other error.
std::optional<QString> refusalText(const QSqlError& error)
{
    constexpr int kSqliteConstraint = 19;
    bool ok = false;
    const int extended = error.nativeErrorCode().toInt(&ok);
    const QString sqlite = sqliteText(error);
    // "UNIQUE constraint failed: tblShipping.kodeagen" names its columns
    // (or a CHECK its name) after ": ".
    const qsizetype colon = sqlite.indexOf(QStringLiteral(": "));
    const QString names = colon < 0 ? QString() : sqlite.mid(colon + 2).trimmed();
    const QString named = names.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(names);
    switch (primaryCode(error)) {
    case kSqliteConstraint:
        // A trigger's RAISE says its own words.
        if (ok && extended == 1811)
            return std::nullopt;
        if (ok && (extended == 1555 || extended == 2067))  // primary key, unique index
            return QStringLiteral("Data tidak disimpan: sudah ada data dengan kunci yang sama%1.\r\n"
                                  "Ganti isian kuncinya (nomor atau kode), lalu simpan lagi.")
                .arg(named);
        if (ok && extended == 1299)  // NOT NULL
            return QStringLiteral("Data tidak disimpan: kolom%1 tidak boleh kosong.\r\nIsi kolom itu, lalu simpan lagi.")
                .arg(named);
        return QStringLiteral("Data tidak disimpan: isinya ditolak oleh aturan tabel%1.\r\n"
                              "Perbaiki isiannya, lalu simpan lagi.")
            .arg(named);
    default:
        return std::nullopt;
    }
}

// A database file that cannot be read is told as what it is: a full or
// failing disk, or a damaged file; never as a wrong password.
KavError unreadable(const QString& file, const QSqlError& error)
{
    if (std::optional<KavError> trouble = fileTrouble(file, error))
        return *trouble;
    // No table of this system's bookkeeping: no database of this program.
    if (primaryCode(error) == kSqliteError)
        return damagedFile(file, QStringLiteral("bukan database program ini"), sqliteSource(error));
    bool ok = false;
    const int number = error.nativeErrorCode().toInt(&ok);
    return KavError(ok && number != 0 ? number : kErrFileNotFound,
                    QStringLiteral("File database tidak dapat dibuka: %1.\r\nPeriksa hak baca dan tulis file tersebut "
                                   "dan foldernya, lalu jalankan program kembali.")
                        .arg(QDir::toNativeSeparators(file)),
                    sqliteSource(error));
}

// The first look at a file before SQLite opens it: an empty file, one that
// is no database, or one cut short is damaged. A write-ahead log or a
// rollback journal beside it may hold pages the file has not yet got, so
// with one of them only SQLite's own reads decide.
void refuseCutFile(const QString& file)
{
    for (const char* suffix : {"-wal", "-journal"}) {
        const QFileInfo beside(file + QLatin1String(suffix));
        if (beside.exists() && beside.size() > 0)
            return;
    }
    const DatabaseFileLook look = DatabaseFileLook::of(file);
    if (look.size == 0)
        throw damagedFile(file, QStringLiteral("file kosong"));
    if (!look.database)
        throw damagedFile(file, QStringLiteral("bukan file database"));
    if (!look.wholePages() || look.cutShort())
        throw damagedFile(file, QStringLiteral("file terpotong: %1 byte, halamannya %2 byte%3")
                                    .arg(look.size)
                                    .arg(look.pageSize)
                                    .arg(look.pagesRecorded ? QStringLiteral(", %1 halaman").arg(look.pages) : QString()));
}

// The hash of the password the database records. Throws KavError when the
// file cannot be read.
QString metaPasswordHash(QSqlDatabase db, const QString& file)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT value FROM kav_meta WHERE key = 'dbpassword'")))
        throw unreadable(file, q.lastError());
    if (!q.next()) {
        if (q.lastError().isValid())
            throw unreadable(file, q.lastError());
        throw damagedFile(file, QStringLiteral("kata sandi database tidak tercatat"));
    }
    return q.value(0).toString();
}

// Puts the database in write-ahead-log mode, which the busy time-out, the
// readers beside a writer and the compaction's check of the log rely on.
// SQLite answers the mode it ended in: a file it cannot switch (a folder
// where the log cannot be made, a failing disk) stays in its old mode, and
// that is refused here rather than run without the log. Throws KavError.
void setWalMode(QSqlDatabase db, const QString& file)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        throw unreadable(file, q.lastError());
    const QString mode = q.next() ? q.value(0).toString() : QString();
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        if (q.lastError().isValid())
            throw unreadable(file, q.lastError());
        throw KavError(Database::kErrWalRefused,
                       QStringLiteral("%1 tidak dapat dipakai dalam mode WAL (journal_mode tetap %2).")
                           .arg(QDir::toNativeSeparators(file), mode.isEmpty() ? QStringLiteral("tidak diketahui") : mode),
                       QStringLiteral("Database"));
    }
}

// The modes every connection to a file of this system runs in. Throws KavError.
// The working database must be in write-ahead-log mode. Another file (the
// gateway's database, an older installation's, read where it lies, perhaps
// in a folder this program may not write) is still read in its own mode
// when it cannot be switched; only a failing disk is refused there.
void setConnectionModes(QSqlDatabase db, const QString& file, bool walRequired)
{
    try {
        setWalMode(db, file);
    } catch (const KavError& e) {
        if (walRequired || e.number() != Database::kErrWalRefused)
            throw;
    }
    // FULL: every commit is on the disk before it returns, so what a clerk
    // saved survives a power cut, and a move between two files (a backup,
    // a restore) deletes from one only after the other's commit is there.
    QSqlQuery q(db);
    for (const char* pragma : {"PRAGMA synchronous=FULL", "PRAGMA foreign_keys=OFF"})
        if (!q.exec(QString::fromLatin1(pragma)))
            throw unreadable(file, q.lastError());
    // Set before any temporary table is made: a change drops them.
    if (SpeedTricks::isOn(SpeedTrick::JournalInMemory) && !q.exec(QStringLiteral("PRAGMA temp_store=MEMORY")))
        throw unreadable(file, q.lastError());
}

QSqlDatabase openChecked(const QString& file, const QString& connectionName, const QString& password)
{
    if (!QFileInfo::exists(file))
        throw KavError(kErrFileNotFound, QStringLiteral("File '%1' tidak ditemukan.").arg(QDir::toNativeSeparators(file)),
                       QStringLiteral("Database"));
    refuseCutFile(file);
    if (connectionName == QLatin1String(Database::kMainConnection)) {
        KeptStatement::forgetAll();
    }
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw unreadable(file, db.lastError());
    QString stored;
    try {
        stored = metaPasswordHash(db, file);
    } catch (const KavError&) {
        db.close();
        throw;
    }
    if (stored.isEmpty() || !PasswordHash::verify(password, stored)) {
        db.close();
        throw KavError(kErrBadPassword, QStringLiteral("Kata sandi database tidak sah."), QStringLiteral("Database"));
    }
    try {
        setConnectionModes(db, file, connectionName == QLatin1String(Database::kMainConnection));
    } catch (const KavError&) {
        db.close();
        throw;
    }
    return db;
}

// Splits a script into statements at ';' outside quotes and comments;
// CREATE TRIGGER bodies run up to their END;.
QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString cur;
    bool inSingle = false, inDouble = false, inTrigger = false;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!inSingle && !inDouble && c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n')
                ++i;
            cur += u'\n';
            continue;
        }
        cur += c;
        if (c == u'\'' && !inDouble)
            inSingle = !inSingle;
        else if (c == u'"' && !inSingle)
            inDouble = !inDouble;
        else if (c == u';' && !inSingle && !inDouble) {
            const QString simplified = cur.simplified().toUpper();
            if (!inTrigger && simplified.startsWith(QStringLiteral("CREATE TRIGGER")))
                inTrigger = true;
            if (inTrigger && !simplified.endsWith(QStringLiteral("END;")))
                continue;
            inTrigger = false;
            const QString s = cur.trimmed();
            if (s.size() > 1)
                out << s;
            cur.clear();
        }
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}
}

QString Database::workingFile()
{
    return ProgramFolder::file(QStringLiteral("zov.mdb"));
}

QString Database::configFileFor(const QString& dbFile)
{
    const QFileInfo fi(dbFile);
    return fi.absolutePath() + u'/' + fi.completeBaseName() + QStringLiteral(".ini");
}

QString Database::defaultPassword()
{
    return QStringLiteral("kte4816r7p1");
}

QString Database::configValue(const QString& dbFile, const QString& key, const QString& defaultValue)
{
    QFile f(configFileFor(dbFile));
    if (!f.open(QIODevice::ReadOnly))
        return defaultValue;
    const qsizetype slash = key.indexOf(u'/');
    const QString wantSection = slash < 0 ? QString() : key.left(slash);
    const QString wantName = slash < 0 ? key : key.mid(slash + 1);
    QString section;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (section.compare(wantSection, Qt::CaseInsensitive) == 0
            && line.left(eq).trimmed().compare(wantName, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return defaultValue;
}

void Database::createConfigFile(const QString& iniFile, const QByteArray& content)
{
    QFile f(iniFile);
    // Created with the owner's permissions only: the file holds passwords.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw KavError::runtime(75, QStringLiteral("%1 (%2)").arg(iniFile, FailureText::ofFile(f)), QStringLiteral("Setup"));
    if (f.write(content) != content.size() || !f.flush()) {
        const QString why = FailureText::ofFile(f);
        f.close();
        QFile::remove(iniFile);
        throw KavError::runtime(75, QStringLiteral("%1 (%2)").arg(iniFile, why), QStringLiteral("Setup"));
    }
}

QString Database::passwordFor(const QString& file)
{
    return configValue(file, QStringLiteral("database/password"), defaultPassword());
}

namespace {
// SQLite opens a file it may not write read-only without a word, and the
// first write (the login's) would fail. A write transaction begun and
// rolled back finds that before anything writes. Throws KavError.
void refuseReadOnly(QSqlDatabase db, const QString& file)
{
    // SQLite begins a transaction on a read-only file; only a write says no.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN")))
        return;
    // No row: only a write that touches nothing tells a read-only file.
    const bool written = q.exec(QStringLiteral("UPDATE kav_meta SET value = value WHERE 0"));
    const QSqlError error = q.lastError();
    q.exec(QStringLiteral("ROLLBACK"));
    if (!written && primaryCode(error) == kSqliteReadOnly) {
        db.close();
        throw readOnlyFile(file, sqliteSource(error, QStringLiteral("UPDATE kav_meta")));
    }
    // Another trouble (a busy file) shows where a statement meets it.
}
}  // namespace

QSqlDatabase Database::openMain()
{
    const QString file = workingFile();
    QSqlDatabase db = openChecked(file, QString::fromLatin1(kMainConnection), passwordFor(file));
    refuseReadOnly(db, file);
    // A database made by an earlier build gets the tables and indexes added
    // since, so an installation keeps its documents across an update.
    upgradeSchema(db);
    return db;
}

QSqlDatabase Database::main()
{
    return QSqlDatabase::database(QString::fromLatin1(kMainConnection), false);
}

void Database::closeMain()
{
    const QString name = QString::fromLatin1(kMainConnection);
    KeptStatement::forgetAll();
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase Database::openFile(const QString& file, const QString& connectionName, const QString& password)
{
    return openChecked(file, connectionName, password.isNull() ? passwordFor(file) : password);
}

namespace {
bool validSchemaName(const QString& schema)
{
    if (schema.isEmpty() || schema.size() > 32)
        return false;
    for (const QChar c : schema)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return !schema[0].isDigit();
}
}

void Database::attachFile(QSqlDatabase db, const QString& file, const QString& schema, const QString& password)
{
    if (!validSchemaName(schema))
        throw KavError::runtime(5, QStringLiteral("nama skema \"%1\"").arg(schema), QStringLiteral("Database"));
    // The password check runs on a connection of its own, which is gone
    // before the attach.
    const QString conn = QStringLiteral("kav_attach_check_") + schema;
    {
        QSqlDatabase check = openChecked(file, conn, password.isNull() ? passwordFor(file) : password);
        check.close();
    }
    QSqlDatabase::removeDatabase(conn);
    detachFile(db, schema);
    // The schema name cannot be bound; it was checked above.
    exec(db, QStringLiteral("ATTACH DATABASE ? AS ") + schema, {QFileInfo(file).absoluteFilePath()});
}

void Database::detachFile(QSqlDatabase db, const QString& schema)
{
    if (!validSchemaName(schema))
        return;
    QSqlQuery list(db);
    bool attached = false;
    if (list.exec(QStringLiteral("PRAGMA database_list")))
        while (list.next())
            attached = attached || list.value(1).toString().compare(schema, Qt::CaseInsensitive) == 0;
    list.finish();
    if (attached)
        exec(db, QStringLiteral("DETACH DATABASE ") + schema).finish();
}

bool Database::isLocked(const KavError& error)
{
    return error.number() == kErrLocked;
}

bool Database::isUnavailable(const KavError& error)
{
    return isLocked(error) || isFileTrouble(error.number());
}

bool Database::isRefusal(int number, const QString& source)
{
    constexpr int kSqliteConstraint = 19;
    return (number & 0xFF) == kSqliteConstraint && number != 1811 && source.startsWith(QStringLiteral("Database: "));
}

bool Database::isFileTrouble(int number)
{
    return number == kErrReadOnly || number == kErrDiskFull || number == kErrDamagedFile;
}

namespace {
Database::TroubleNotice& troubleNotice()
{
    static Database::TroubleNotice notice;
    return notice;
}
}

void Database::setTroubleNotice(TroubleNotice notice) { troubleNotice() = std::move(notice); }

void Database::raise(const QSqlError& error, const QString& what)
{
    raise(error, what, main());
}

void Database::raise(const QSqlError& error, const QString& what, const QSqlDatabase& db)
{
    const QString file = db.isValid() && !db.databaseName().isEmpty() ? db.databaseName() : workingFile();
    // The statement and SQLite's own words stay in the error's source, for
    // the error log and the maintainer; the user reads the program's words.
    if (std::optional<KavError> trouble = fileTrouble(file, error, what)) {
        if (troubleNotice())
            troubleNotice()(*trouble);
        throw *trouble;
    }
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!what.isEmpty())
        text = what + QStringLiteral(": ") + text;
    bool ok = false;
    int number = error.nativeErrorCode().toInt(&ok);
    if (!ok || number == 0)
        number = -2147467259;
    if (isBusy(error))
        throw KavError(kErrLocked, lockedText(), sqliteSource(error, what));
    if (std::optional<QString> told = refusalText(error))
        throw KavError(number, *told, sqliteSource(error, what));
    throw KavError(number, text, QStringLiteral("Database"));
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& binds)
{
    return exec(main(), sql, binds);
}

QSqlQuery Database::exec(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q(db);
    // Callers only step forward through a result; a forward-only query keeps
    // no copy of the rows it has passed, which long lists feel.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        raise(q.lastError(), sql.left(200), db);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    FaultPoint::hit("db.statement");
    if (!q.exec())
        raise(q.lastError(), sql.left(200), db);
    return q;
}

bool Database::next(QSqlQuery& q, const QSqlDatabase& db)
{
    if (q.next())
        return true;
    if (q.lastError().isValid())
        raise(q.lastError(), q.lastQuery().left(200), db);
    return false;
}

void Database::runScript(QSqlDatabase db, const QString& script)
{
    for (const QString& stmt : splitStatements(script)) {
        QSqlQuery q(db);
        if (!q.exec(stmt))
            raise(q.lastError(), stmt.left(200), db);
    }
}

static void initSchemaResource()
{
    // The schema is compiled into the core library; make sure it is registered.
    Q_INIT_RESOURCE(db);
}

namespace {
const QString kScriptKey = QStringLiteral("script:");

// The scripts of the first delivered database, which recorded none of its
// scripts: a database without script rows was made from exactly these.
const QStringList kFirstScripts = {
    QStringLiteral("000_meta.sql"),   QStringLiteral("001_common.sql"),   QStringLiteral("010_reference.sql"),
    QStringLiteral("020_arrival.sql"), QStringLiteral("025_edi_log.sql"), QStringLiteral("026_arrival_print.sql"),
    QStringLiteral("030_manifest_header.sql"), QStringLiteral("040_ppkb.sql"), QStringLiteral("050_bayplan.sql"),
    QStringLiteral("060_invoices.sql")};

void recordScript(QSqlDatabase db, const QString& name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO kav_meta(key, value) VALUES (?, 'applied')"));
    q.addBindValue(kScriptKey + name);
    if (!q.exec())
        Database::raise(q.lastError(), name);
}
}  // namespace

QStringList Database::schemaScripts()
{
    initSchemaResource();
    return QDir(QStringLiteral(":/db")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

namespace {
Database::UpgradeNotice& upgradeNotice()
{
    static Database::UpgradeNotice notice;
    return notice;
}

// Tells the notice that an upgrade runs, and that it ended however it ends.
class UpgradeRunning
{
public:
    UpgradeRunning()
    {
        if (upgradeNotice())
            upgradeNotice()(true);
    }
    ~UpgradeRunning()
    {
        if (upgradeNotice())
            upgradeNotice()(false);
    }
    UpgradeRunning(const UpgradeRunning&) = delete;
    UpgradeRunning& operator=(const UpgradeRunning&) = delete;
};
}  // namespace

void Database::setUpgradeNotice(UpgradeNotice notice) { upgradeNotice() = std::move(notice); }

QStringList Database::upgradeSchema(QSqlDatabase db)
{
    initSchemaResource();
    QStringList applied;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT key FROM kav_meta WHERE key LIKE ?"));
        q.addBindValue(kScriptKey + QStringLiteral("%"));
        if (!q.exec())
            raise(q.lastError(), QStringLiteral("kav_meta"));
        while (q.next())
            applied << q.value(0).toString().mid(kScriptKey.size());
    }
    if (applied.isEmpty())
        applied = kFirstScripts;
    QStringList pending;
    for (const QString& n : schemaScripts())
        if (!applied.contains(n, Qt::CaseInsensitive))
            pending << n;
    QStringList added;
    if (pending.isEmpty())
        return added;
    const UpgradeRunning running;
    const QDir res(QStringLiteral(":/db"));
    for (const QString& n : pending) {
        QFile f(res.filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            throw KavError(-1, QStringLiteral("Cannot read %1").arg(n), QStringLiteral("Database"));
        // Each script and its record in one transaction: a failure leaves the
        // database as it was and the script is tried again at the next open.
        Transaction t(db);
        if (applied == kFirstScripts && added.isEmpty())
            for (const QString& first : kFirstScripts)
                recordScript(db, first);
        runScript(db, QString::fromUtf8(f.readAll()));
        recordScript(db, n);
        t.commit();
        added << n;
    }
    return added;
}

void Database::createFromSchema(const QString& file, const QString& password)
{
    initSchemaResource();
    if (QFileInfo::exists(file))
        throw KavError::runtime(58, file, QStringLiteral("Setup"));
    const QString conn = QStringLiteral("kav_create_") + QString::number(reinterpret_cast<quintptr>(&file));
    std::exception_ptr failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(file);
        try {
            if (!db.open())
                throw unreadable(file, db.lastError());
            QDir res(QStringLiteral(":/db"));
            const QStringList names = res.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
            if (names.isEmpty())
                throw KavError(-1, QStringLiteral("The delivered schema is missing."), QStringLiteral("Setup"));
            db.transaction();
            for (const QString& n : names) {
                QFile f(res.filePath(n));
                if (!f.open(QIODevice::ReadOnly))
                    throw KavError(-1, QStringLiteral("Cannot read %1").arg(n), QStringLiteral("Setup"));
                runScript(db, QString::fromUtf8(f.readAll()));
                recordScript(db, n);
            }
            {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT OR REPLACE INTO kav_meta(key, value) VALUES ('dbpassword', ?)"));
                q.addBindValue(PasswordHash::make(password));
                if (!q.exec())
                    raise(q.lastError());
            }
            if (!db.commit())
                raise(db.lastError());
            setWalMode(db, file);
        } catch (...) {
            db.rollback();
            failure = std::current_exception();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    if (failure) {
        QFile::remove(file);
        std::rethrow_exception(failure);
    }
}

namespace {
const char* const kCompactTarget = "Vuzu.mdb";
const char* const kCompactOld = "zov.mdb.compact-old";

// Forces a file (or a folder's entry list) to the disk, so a rename that
// follows is never seen before the data it names.
void syncPath(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Opens a database file under a connection of its own and runs the integrity
// check; empty text when the file is whole, else why not (with the error's
// number in `number`: a full disk, a damaged file, a wrong password).
QString checkFile(const QString& file, const QString& password, int* number = nullptr, QString* source = nullptr)
{
    const QString conn = QStringLiteral("kav_check_") + QFileInfo(file).fileName();
    QString failure;
    try {
        QSqlDatabase db = openChecked(file, conn, password);
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
                throw unreadable(file, q.lastError());
            if (!q.next() || q.value(0).toString() != QStringLiteral("ok")) {
                if (q.lastError().isValid())
                    throw unreadable(file, q.lastError());
                throw damagedFile(file, QStringLiteral("pemeriksaan keutuhan isinya gagal: %1").arg(q.value(0).toString().left(200)));
            }
        }
        db.close();
    } catch (const KavError& e) {
        failure = e.description();
        if (number)
            *number = e.number();
        if (source)
            *source = e.source();
    }
    if (QSqlDatabase::contains(conn))
        QSqlDatabase::removeDatabase(conn);
    return failure;
}

bool renameOver(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
}

QStringList Database::compactionLeftovers(const QString& folder)
{
    QStringList out;
    for (const char* name : {kCompactOld, kCompactTarget})
        if (QFileInfo::exists(Paths::join(folder, QString::fromLatin1(name))))
            out << QString::fromLatin1(name);
    return out;
}

QString Database::recoverWorkingFile()
{
    const QString file = workingFile();
    if (QFileInfo::exists(file))
        return QString();
    const QStringList leftovers = compactionLeftovers(ProgramFolder::path());
    if (leftovers.isEmpty())
        return QString();
    QStringList why;
    for (const QString& name : leftovers) {
        const QString candidate = ProgramFolder::file(name);
        const QString failure = checkFile(candidate, passwordFor(file));
        if (failure.isEmpty()) {
            // A write-ahead log without its database belongs to no file that
            // is left: it must not be replayed into the recovered one.
            for (const char* suffix : {"-wal", "-shm"})
                if (QFileInfo::exists(file + QLatin1String(suffix)))
                    renameOver(file + QLatin1String(suffix), file + QLatin1String(suffix) + QStringLiteral(".orphan"));
        }
        if (failure.isEmpty() && renameOver(candidate, file)) {
            syncPath(ProgramFolder::path());
            return name;
        }
        why << name + QStringLiteral(": ") + (failure.isEmpty() ? QStringLiteral("cannot be renamed.") : failure);
    }
    throw KavError(kErrFileNotFound,
                   QStringLiteral("File '%1' tidak ditemukan. File sisa pemadatan tidak dapat menggantikannya (%2).")
                       .arg(QDir::toNativeSeparators(file), why.join(QStringLiteral("; "))),
                   QStringLiteral("Database"));
}

void Database::compactMain()
{
    const QString file = workingFile();
    const QString target = ProgramFolder::file(QString::fromLatin1(kCompactTarget));
    const QString backup = ProgramFolder::file(QString::fromLatin1(kCompactOld));
    closeMain();
    // After a failure cnMain is opened again on the file in place. When that
    // fails too, the compaction's error says so, so nobody goes on with a
    // program that has lost its database without being told; the caller
    // tries the open again once the error is shown.
    QString reopenFailure;
    auto reopen = [&reopenFailure] {
        try {
            openMain();
        } catch (const KavError& e) {
            closeMain();
            reopenFailure = QStringLiteral("\r\nKoneksi ke zov.mdb tidak dapat dibuka kembali: ") + e.description();
        }
    };
    // A full disk and a damaged zov.mdb keep their own errors; zov.mdb is
    // never touched by a failed compaction. Every failure says what to do;
    // SQLite's own words stay in the error's source.
    int number = 3356;
    QString failure;
    QString source = QStringLiteral("Compact");
    auto failedWith = [&](const KavError& e) {
        number = e.number();
        failure = e.description();
        source = e.source();
    };
    try {
        refuseCutFile(file);
    } catch (const KavError& e) {
        failedWith(e);
    }
    // The compaction holds zov.mdb alone from its copy to the swap. Another
    // program on the same database (a second copy started from this folder)
    // keeps its own handle on the file: after the swap it would go on
    // reading and writing the old file, and all its work from then on would
    // be lost. So the compaction is refused while another connection holds
    // the file, and nobody can write between the copy and the swap.
    const QString conn = QStringLiteral("kav_compact");
    bool held = false;
    // Refused for another program: what is in the folder may be that
    // program's own compaction going on, and stays.
    bool othersHold = false;
    auto release = [&conn, &held] {
        if (!held)
            return;
        QSqlDatabase::database(conn, false).close();
        QSqlDatabase::removeDatabase(conn);
        held = false;
    };
    const auto releaseAtEnd = qScopeGuard(release);
    if (failure.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
            held = true;
            // The file's exclusive lock, kept until the connection closes.
            const auto takeAlone = [&db](QSqlError* error) {
                QSqlQuery q(db);
                for (const char* statement : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"})
                    if (!q.exec(QLatin1String(statement))) {
                        *error = q.lastError();
                        return false;
                    }
                return true;
            };
            QSqlError aloneError;
            if (!db.open()) {
                failedWith(unreadable(file, db.lastError()));
            } else if (!takeAlone(&aloneError)) {
                if (std::optional<KavError> trouble = isBusy(aloneError)
                        ? std::nullopt
                        : fileTrouble(file, aloneError, QStringLiteral("locking_mode")))
                    failedWith(*trouble);
                else {
                    othersHold = true;
                    failure = QStringLiteral("Database sedang dipakai program lain.\r\nTutup program lain yang memakai "
                                             "zov.mdb, lalu ulangi.");
                }
            } else {
                // What an earlier attempt left goes first.
                for (const char* suffix : {"", "-wal", "-shm"})
                    QFile::remove(target + QLatin1String(suffix));
                QSqlQuery q(db);
                q.prepare(QStringLiteral("VACUUM INTO ?"));
                q.addBindValue(target);
                if (!q.exec()) {
                    // The copy cannot be written: the disk; or zov.mdb cannot be read.
                    const int code = primaryCode(q.lastError());
                    if (code == kSqliteFull || code == kSqliteIoError)
                        failedWith(diskFull(target, code == kSqliteFull ? QStringLiteral("disk penuh")
                                                                         : QStringLiteral("kesalahan baca/tulis pada disk"),
                                            sqliteSource(q.lastError(), QStringLiteral("VACUUM INTO"))));
                    else if (code == kSqliteCorrupt || code == kSqliteNotADatabase)
                        failedWith(damagedFile(file, code == kSqliteCorrupt ? QStringLiteral("isi file rusak")
                                                                            : QStringLiteral("bukan file database"),
                                               sqliteSource(q.lastError(), QStringLiteral("VACUUM INTO"))));
                    else {
                        // SQLite's words reach the error log through Qt's log.
                        qWarning("compaction: VACUUM INTO %s: %s", qPrintable(target), qPrintable(sqliteText(q.lastError())));
                        failedWith(KavError(3356,
                                            QStringLiteral("Salinan hasil compact (%1) tidak dapat dibuat.\r\nTutup "
                                                           "program lain yang memakai zov.mdb, periksa ruang kosong "
                                                           "dan hak tulis folder program, lalu ulangi.")
                                                .arg(QDir::toNativeSeparators(target)),
                                            QStringLiteral("Compact")));
                    }
                }
                q.finish();
                // Fold the write-ahead log into the file, so what is swapped
                // is complete; a disk that refuses it is told as the disk.
                QSqlQuery checkpoint(db);
                if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && failure.isEmpty())
                    if (std::optional<KavError> trouble = fileTrouble(file, checkpoint.lastError(),
                                                                      QStringLiteral("wal_checkpoint")))
                        failedWith(*trouble);
            }
        }
        if (!failure.isEmpty())
            release();
    }
    FaultPoint::hit("compact.copied");
    if (failure.isEmpty() && !QFileInfo::exists(target))
        failure = QStringLiteral("Salinan hasil compact (%1) tidak tertulis.\r\nPeriksa ruang kosong dan hak tulis "
                                 "folder program, lalu ulangi.")
                      .arg(QDir::toNativeSeparators(target));
    if (failure.isEmpty()) {
        // Check the copy before anything is swapped.
        syncPath(target);
        int checked = 3356;
        QString checkSource;
        const QString bad = checkFile(target, passwordFor(file), &checked, &checkSource);
        if (!bad.isEmpty()) {
            failure = bad;
            source = checkSource;
            // A damaged copy is told as a damaged file (its words name the copy).
            if (checked == kErrDiskFull || checked == kErrDamagedFile)
                number = checked;
            else
                failure = QStringLiteral("Salinan hasil compact tidak lolos pemeriksaan: ") + bad;
        }
    }
    if (failure.isEmpty() && QFileInfo::exists(file + QStringLiteral("-wal"))
        && QFileInfo(file + QStringLiteral("-wal")).size() > 0)
        failure = QStringLiteral("Database masih dipakai: log WAL zov.mdb belum kosong.\r\nTutup program lain yang "
                                 "memakai zov.mdb, lalu ulangi.");
    if (!failure.isEmpty()) {
        if (!othersHold) {
            QFile::remove(target);
            QFile::remove(target + QStringLiteral("-wal"));
            QFile::remove(target + QStringLiteral("-shm"));
        }
        release();
        reopen();
        failure += QStringLiteral("\r\nzov.mdb tidak diubah.");
        throw KavError(number, failure + reopenFailure, source);
    }
    // The old file keeps a second name until the new one has been opened; a
    // hard link costs no copy and leaves zov.mdb in place meanwhile.
    QFile::remove(backup);
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(backup).constData()) != 0
        && !QFile::copy(file, backup)) {
        QFile::remove(target);
        release();
        reopen();
        throw KavError(75,
                       QStringLiteral("zov.mdb tidak dapat disisihkan sebagai %1.\r\nPeriksa ruang kosong dan hak tulis "
                                      "folder program, lalu ulangi. zov.mdb tidak diubah.")
                               .arg(QString::fromLatin1(kCompactOld))
                           + reopenFailure,
                       QStringLiteral("Compact"));
    }
    syncPath(ProgramFolder::path());
    FaultPoint::hit("compact.kept-old");
    // The empty write-ahead log and its index belong to the old file.
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    FaultPoint::hit("compact.before-swap");
    if (!renameOver(target, file)) {
        QFile::remove(target);
        QFile::remove(backup);
        release();
        reopen();
        throw KavError(75,
                       QStringLiteral("Vuzu.mdb tidak dapat diganti namanya menjadi zov.mdb.\r\nPeriksa hak tulis "
                                      "folder program, lalu ulangi. zov.mdb tidak diubah.")
                           + reopenFailure,
                       QStringLiteral("Compact"));
    }
    syncPath(ProgramFolder::path());
    FaultPoint::hit("compact.swapped");
    // The old file's handle goes before the new file is opened.
    release();
    try {
        openMain();
    } catch (const KavError& e) {
        // The new file does not open: the old one goes back in its place,
        // without the log and index the new one may have begun.
        closeMain();
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
        renameOver(backup, file);
        syncPath(ProgramFolder::path());
        reopen();
        if (e.number() == kErrDiskFull)
            throw KavError(e.number(), e.description() + QStringLiteral("\r\nzov.mdb tidak diubah.") + reopenFailure,
                           e.source());
        throw KavError(3356,
                       QStringLiteral("Database hasil compact tidak dapat dibuka: ") + e.description()
                           + QStringLiteral("\r\nzov.mdb tidak diubah.") + reopenFailure,
                       e.source());
    }
    QFile::remove(backup);
    FaultPoint::hit("compact.done");
}

QString Database::metaValue(const QString& key)
{
    QSqlQuery q = exec(QStringLiteral("SELECT value FROM kav_meta WHERE key = ?"), {key});
    return q.next() ? q.value(0).toString() : QString();
}

void Database::setMetaValue(const QString& key, const QString& value)
{
    QSqlQuery q = exec(QStringLiteral("UPDATE kav_meta SET value = ? WHERE key = ?"), {value, key});
    if (q.numRowsAffected() <= 0)
        exec(QStringLiteral("INSERT INTO kav_meta (key, value) VALUES (?, ?)"), {key, value});
}

namespace {
QHash<QString, int>& transactionDepth()
{
    static QHash<QString, int> depth;
    return depth;
}

QString savepointName(int depth)
{
    return QStringLiteral("kav_sp_") + QString::number(depth);
}
}

namespace {
bool isMain(const QSqlDatabase& db)
{
    return db.connectionName() == QLatin1String(Database::kMainConnection);
}

// A step of a transaction (BEGIN, COMMIT, a savepoint ...); on cnMain the
// statement is kept prepared, as every load runs these steps again.
bool transactionStep(QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr)
{
    if (isMain(db))
        return KeptStatement::control(sql, error);
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

// Connections whose outermost open transaction is ReadOnly (it holds no
// write lock).
QHash<QString, bool>& outermostReadOnly()
{
    static QHash<QString, bool> readOnly;
    return readOnly;
}
}

bool Transaction::IsOpen(QSqlDatabase db)
{
    return transactionDepth().value(db.connectionName()) > 0;
}

bool Transaction::HoldsWriteLock(QSqlDatabase db)
{
    return IsOpen(db) && !outermostReadOnly().value(db.connectionName());
}

namespace {
// Connections that refuse writes now (a ReadOnly transaction is open on them).
QHash<QString, bool>& refusingWrites()
{
    static QHash<QString, bool> refusing;
    return refusing;
}

void refuseWrites(QSqlDatabase& db, bool refuse)
{
    bool& now = refusingWrites()[db.connectionName()];
    if (now == refuse)
        return;
    const QString pragma = refuse ? QStringLiteral("PRAGMA query_only = 1") : QStringLiteral("PRAGMA query_only = 0");
    QSqlError error;
    if (!transactionStep(db, pragma, &error))
        Database::raise(error, pragma, db);
    now = refuse;
}
}

Transaction::Transaction(QSqlDatabase db) : Transaction(WriteLockAtStart, db) {}

Transaction::Transaction(Lock lock, QSqlDatabase db) : m_db(db), m_readOnly(lock == ReadOnly)
{
    int& depth = transactionDepth()[m_db.connectionName()];
    m_depth = depth;
    if (m_depth == 0) {
        const QString begin = m_readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
        QSqlError error;
        if (!transactionStep(m_db, begin, &error))
            Database::raise(error, begin, m_db);
        outermostReadOnly()[m_db.connectionName()] = m_readOnly;
    } else {
        QSqlError error;
        if (!transactionStep(m_db, QStringLiteral("SAVEPOINT ") + savepointName(m_depth), &error))
            Database::raise(error, QStringLiteral("SAVEPOINT"), m_db);
    }
    m_open = true;
    ++depth;
    m_readOnlyBefore = refusingWrites().value(m_db.connectionName());
    if (m_readOnly && !m_readOnlyBefore) {
        try {
            refuseWrites(m_db, true);
        } catch (...) {
            if (m_depth == 0) {
                transactionStep(m_db, QStringLiteral("ROLLBACK"));
            } else {
                transactionStep(m_db, QStringLiteral("ROLLBACK TO ") + savepointName(m_depth));
                transactionStep(m_db, QStringLiteral("RELEASE ") + savepointName(m_depth));
            }
            depth = m_depth;
            m_open = false;
            throw;
        }
    }
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    if (m_depth == 0) {
        transactionStep(m_db, QStringLiteral("ROLLBACK"));
    } else {
        transactionStep(m_db, QStringLiteral("ROLLBACK TO ") + savepointName(m_depth));
        transactionStep(m_db, QStringLiteral("RELEASE ") + savepointName(m_depth));
    }
    m_open = false;
    transactionDepth()[m_db.connectionName()] = m_depth;
    restoreWrites();
}

void Transaction::restoreWrites()
{
    if (refusingWrites().value(m_db.connectionName()) == m_readOnlyBefore)
        return;
    try {
        refuseWrites(m_db, m_readOnlyBefore);
    } catch (...) {
        // The connection's next ReadOnly transaction sets it again; a failed
        // pragma leaves writes refused, which its next write tells.
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    if (m_depth == 0) {
        FaultPoint::hit("db.commit");
        QSqlError error;
        if (!transactionStep(m_db, QStringLiteral("COMMIT"), &error))
            Database::raise(error, QStringLiteral("COMMIT"), m_db);
        FaultPoint::hit("db.committed");
    } else {
        QSqlError error;
        if (!transactionStep(m_db, QStringLiteral("RELEASE ") + savepointName(m_depth), &error))
            Database::raise(error, QStringLiteral("RELEASE"), m_db);
    }
    m_open = false;
    transactionDepth()[m_db.connectionName()] = m_depth;
    restoreWrites();
}
