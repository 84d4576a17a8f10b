/*
 * Makes, attaches and reads plain SQLite files that carry tables between installations. There are
 * two ways in. PlainDatabase and AttachedPlainFile work through a Qt connection, so one
 * transaction can span both databases; ReadOnlyPlainFile opens the file by itself through SQLite's
 * C interface. There, open checks the file in stages, statement hands out prepared statements that
 * the object owns, and each is used in the order run, next, value. Failures become KavErrors,
 * except that open reports a refusal by a null pointer and detach swallows its error.
 */
#include "platform/plaindatabase.h"

#include "platform/ansi.h"
#include "platform/databasefilelook.h"

#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QUrl>

#include <sqlite3.h>

namespace {
const QString kSource = QStringLiteral("PlainDatabase");

[[noreturn]] void fail(int number, const QString& text)
{
    throw KavError(number, text, kSource);
}
}

void PlainDatabase::createWithTables(QSqlDatabase source, const QStringList& tables, const QString& file)
{
    // All definitions are read before any file is touched, so a missing table throws while an
    // existing `file` is still as it was.
    QStringList definitions;
    for (const QString& table : tables) {
        QSqlQuery q = Database::exec(
            source, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
            {table});
        if (!q.next())
            fail(-2147217865, QStringLiteral("Tabel '%1' tidak ada.").arg(table));
        // The working database's own row key is not one of the columns the
        // file carries to another installation.
        definitions << OneRow::withoutRowKey(q.value(0).toString());
    }
    const QString temp = file + QStringLiteral(".new");
    // Remains of an earlier run would make the CREATE TABLE statements fail on tables that already
    // exist.
    QFile::remove(temp);
    const QString conn = QStringLiteral("kav_plain_create");
    // Errors are collected here instead of thrown at once, so that the connection is closed and
    // removed and the temporary file deleted before the throw at the end.
    QString failure;
    {
        // The inner block ends the life of `db` and `q` before removeDatabase, which needs a
        // connection that nothing uses any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(temp);
        if (!db.open()) {
            failure = FailureText::ofDatabase(db.lastError());
        } else {
            QSqlQuery q(db);
            for (const QString& sql : definitions)
                if (!q.exec(sql)) {
                    failure = FailureText::ofDatabase(q.lastError());
                    break;
                }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (failure.isEmpty()) {
        // QFile::rename does not overwrite, so the old file has to go first. This happens only
        // once the new one is complete and closed.
        QFile::remove(file);
        if (!QFile::rename(temp, file))
            failure = QStringLiteral("%1 tidak dapat diganti namanya menjadi %2.")
                          .arg(QDir::toNativeSeparators(temp), QDir::toNativeSeparators(file));
    }
    if (!failure.isEmpty()) {
        QFile::remove(temp);
        fail(75, QDir::toNativeSeparators(file) + QStringLiteral(": ") + failure);
    }
}

// Only byte arrays are changed; numbers, texts and other values pass through. The bytes C3 A9 are
// valid UTF-8 and become one "é", while E9 41 is not, sets hasError and goes to Ansi::decode.
QVariant PlainDatabase::storedValue(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return value;
    // A null stays null but takes the text type, as a null text would have.
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    const QByteArray bytes = value.toByteArray();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? Ansi::decode(bytes) : text;
}

void PlainDatabase::attach(QSqlDatabase db, const QString& file, const QString& schema)
{
    // Checked first because ATTACH can create a missing file as a new, empty database instead of
    // failing.
    if (!QFileInfo(file).isFile())
        fail(53, KavError::runtime(53, QDir::toNativeSeparators(file)).description());
    // Frees the schema name if an earlier file still holds it; SQLite refuses a second database
    // under a name in use.
    Database::detachFile(db, schema);
    // attachFile checks passwords; this file has none, so the plain ATTACH.
    // The schema name cannot be bound: only an identifier is accepted.
    for (const QChar c : schema)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            fail(5, KavError::runtime(5, QStringLiteral("nama skema \"%1\"").arg(schema)).description());
    Database::exec(db, QStringLiteral("ATTACH DATABASE ? AS ") + schema, {QFileInfo(file).absoluteFilePath()}).finish();
    try {
        // A file that is not a database fails here, at its first read.
        Database::exec(db, QStringLiteral("SELECT count(*) FROM ") + schema + QStringLiteral(".sqlite_master")).finish();
        QSqlQuery mode(db);
        mode.exec(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".journal_mode=DELETE"));
        mode.finish();
    } catch (const KavError& e) {
        // The ATTACH itself may have succeeded, so the schema is taken off again before the error
        // goes on.
        Database::detachFile(db, schema);
        fail(-2147467259, QStringLiteral("%1 bukan file database: %2").arg(QDir::toNativeSeparators(file), e.description()));
    }
}

// Swallows the error because the destructor of AttachedPlainFile calls it, and an exception
// leaving a destructor would end the program.
void PlainDatabase::detach(QSqlDatabase db, const QString& schema)
{
    try {
        Database::detachFile(db, schema);
    } catch (const KavError&) {
        // Left attached until the connection closes; nothing of it is written.
    }
}

AttachedPlainFile::AttachedPlainFile(const QString& file, const QString& schema, Mode mode) : m_schema(schema)
{
    if (mode == Mode::ReadOnly) {
        if (!QFileInfo(file).isFile())
            fail(53, KavError::runtime(53, QDir::toNativeSeparators(file)).description());
        // The copy lives in a folder of its own, which QTemporaryDir deletes with this object. If
        // a throw leaves the constructor, the destructor does not run, but this member is still
        // destroyed and the folder goes with it.
        m_copy = std::make_unique<QTemporaryDir>();
        const QString copy = m_copy->filePath(QStringLiteral("attached.db"));
        if (!m_copy->isValid() || !QFile::copy(file, copy))
            fail(57, QStringLiteral("%1 tidak dapat dibaca.").arg(QDir::toNativeSeparators(file)));
        PlainDatabase::attach(Database::main(), copy, schema);
        return;
    }
    PlainDatabase::attach(Database::main(), file, schema);
}

AttachedPlainFile::~AttachedPlainFile()
{
    // Detached before its copy goes.
    PlainDatabase::detach(Database::main(), m_schema);
}

namespace {
// An error of SQLite on the file, as Database::raise reports a failed query.
[[noreturn]] void raiseSqlite(sqlite3* db, int code, const QString& what)
{
    // Without a connection there is no message of its own to ask for, so the general text of the
    // code is used.
    const QString text = what + QStringLiteral(": ") + QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    // Code 0 means success to SQLite and would make no sense as an error number, so a general one
    // replaces it.
    throw KavError(code == 0 ? -2147467259 : code, text, QStringLiteral("Database"));
}
}

ReadOnlyPlainFile::Statement::Statement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    // The length is given in bytes, not characters: a statement of 20 characters passes 40.
    const int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // A constructor that throws gets no destructor call, so the cleanup is done here.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        raiseSqlite(m_db, rc, m_sql.left(200));
    }
    const int n = sqlite3_column_count(m_stmt);
    m_columns.reserve(n);
    // The names are copied once, so columns() answers without a row and without asking SQLite
    // again.
    for (int i = 0; i < n; ++i)
        m_columns << QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

ReadOnlyPlainFile::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void ReadOnlyPlainFile::Statement::fail() const
{
    raiseSqlite(m_db, sqlite3_errcode(m_db), m_sql.left(200));
}

ReadOnlyPlainFile::Statement& ReadOnlyPlainFile::Statement::run(const QVariantList& binds)
{
    // SQLite refuses to bind to a statement that is still being stepped, so the reset comes first.
    // It also ends the read of the run before.
    sqlite3_reset(m_stmt);
    // A reset keeps the old values. Without this, a run with fewer values would silently reuse
    // those of the run before; now the places left over are Null.
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& v = binds.at(i);
        // SQLite counts places from 1, the list from 0: binds[0] goes to the first "?".
        const int at = i + 1;
        int rc = SQLITE_OK;
        // A null text or bytes is Null, as Qt binds it.
        const bool null = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())
                          || (v.typeId() == QMetaType::QByteArray && v.toByteArray().isNull());
        if (null) {
            rc = sqlite3_bind_null(m_stmt, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy; `bytes`, like `text` below, is
                // gone before the first step reads the value.
                rc = sqlite3_bind_blob64(m_stmt, at, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(m_stmt, at, v.toDouble());
                break;
            // Types not named above, dates among them, are bound as the text that toString gives.
            default: {
                const QString text = v.toString();
                rc = sqlite3_bind_text16(m_stmt, at, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail();
    }
    // Nothing has been read yet: the first row, and any error in reading it, comes with next().
    FaultPoint::hit("db.statement");
    return *this;
}

// Callers stop at the first false: a further step on a finished statement would start the read
// again from its first row.
bool ReadOnlyPlainFile::Statement::next()
{
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        fail();
    }
}

QVariant ReadOnlyPlainFile::Statement::value(int column) const
{
    // The stored type is asked for each row, since SQLite lets one column hold different types in
    // different rows. Text and blobs are copied, so a returned value outlives the next step.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)),
                                   sqlite3_column_bytes(m_stmt, column)));
    default:
        // SQLite gives the length in bytes and QString wants characters: 10 bytes make 5.
        return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(m_stmt, column)),
                                sqlite3_column_bytes16(m_stmt, column) / qsizetype(sizeof(QChar))));
    }
}

void ReadOnlyPlainFile::Statement::finish()
{
    // The bound values stay until the next run clears them; the statement itself stays prepared.
    sqlite3_reset(m_stmt);
}

std::unique_ptr<ReadOnlyPlainFile> ReadOnlyPlainFile::open(const QString& file, QString* failure)
{
    // A refusal is an answer, not an error: most files a clerk picks by
    // mistake are refused here, and nothing is thrown for them.
    const QString name = QDir::toNativeSeparators(file);
    auto refuse = [&](const QString& why) {
        if (failure)
            *failure = why;
        return std::unique_ptr<ReadOnlyPlainFile>();
    };
    const QFileInfo info(file);
    if (!info.isFile())
        return refuse(KavError::runtime(53, name).description());
    // The first look, before SQLite opens the file (an empty file is no
    // database either): a file cut short or lengthened on its way is
    // damaged, and is refused whole here instead of being read up to the
    // damage.
    const DatabaseFileLook look = DatabaseFileLook::of(file);
    if (!look.database)
        return refuse(QStringLiteral("%1 bukan file database: file is not a database").arg(name));
    const qint64 page = look.pageSize;
    if (!look.wholePages() || look.cutShort() || look.lengthened())
        return refuse(QStringLiteral("%1 bukan file database utuh: %2 byte, halamannya %3 byte%4.")
                          .arg(name)
                          .arg(info.size())
                          .arg(page)
                          .arg(look.pagesRecorded ? QStringLiteral(", %1 halaman").arg(look.pages) : QString()));
    // mode=ro: the file is opened for reading only; immutable: SQLite takes
    // no lock and reads no journal or WAL beside it.
    std::unique_ptr<ReadOnlyPlainFile> opened(new ReadOnlyPlainFile);
    // A '?' or '#' in a file name would otherwise end the path inside the URI; the slashes are
    // kept as separators.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(info.absoluteFilePath(), "/") + "?mode=ro&immutable=1";
    // NOMUTEX leaves out SQLite's own locking of the connection, so an object and its statements
    // must not be used by two threads at once.
    int rc = sqlite3_open_v2(uri.constData(), &opened->m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // SQLite may hand back a connection even when opening fails. It supplies the message here, and
    // the destructor of `opened` closes it.
    if (rc != SQLITE_OK)
        return refuse(QStringLiteral("%1 bukan file database: %2")
                          .arg(name, QString::fromUtf8(opened->m_db ? sqlite3_errmsg(opened->m_db) : sqlite3_errstr(rc))));
    // A file that is not a database fails here, at its first read.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(opened->m_db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(probe);
    sqlite3_finalize(probe);
    // count(*) gives one row even for a database without tables, so anything but a row means the
    // file could not be read.
    if (rc != SQLITE_ROW)
        return refuse(QStringLiteral("%1 bukan file database: %2").arg(name, QString::fromUtf8(sqlite3_errmsg(opened->m_db))));
    return opened;
}

ReadOnlyPlainFile::~ReadOnlyPlainFile()
{
    // The statements go before the file closes.
    qDeleteAll(m_statements);
    // Does nothing for a null connection, as when opening gave none.
    sqlite3_close_v2(m_db);
}

// Equal text gives the same object, and so one shared read position: running it again while an
// outer loop still steps through it ends that loop's read. Nested reads need different texts.
ReadOnlyPlainFile::Statement& ReadOnlyPlainFile::statement(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, new Statement(m_db, sql));
    return **it;
}
