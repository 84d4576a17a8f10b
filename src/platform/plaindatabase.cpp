#include "platform/plaindatabase.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {
const QString kSource = QStringLiteral("PlainDatabase");

[[noreturn]] void fail(int number, const QString& text)
{
    throw KavError(number, text, kSource);
}
}

void PlainDatabase::createWithTables(QSqlDatabase source, const QStringList& tables, const QString& file)
{
    QStringList definitions;
    for (const QString& table : tables) {
        QSqlQuery q = Database::exec(
            source, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
            {table});
        if (!q.next())
            fail(-2147217865, QStringLiteral("The table '%1' does not exist.").arg(table));
        definitions << q.value(0).toString();
    }
    const QString temp = file + QStringLiteral(".new");
    QFile::remove(temp);
    const QString conn = QStringLiteral("kav_plain_create");
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(temp);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery q(db);
            for (const QString& sql : definitions)
                if (!q.exec(sql)) {
                    failure = q.lastError().text();
                    break;
                }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (failure.isEmpty()) {
        QFile::remove(file);
        if (!QFile::rename(temp, file))
            failure = QStringLiteral("Cannot rename %1 to %2.").arg(QDir::toNativeSeparators(temp),
                                                                     QDir::toNativeSeparators(file));
    }
    if (!failure.isEmpty()) {
        QFile::remove(temp);
        fail(75, QDir::toNativeSeparators(file) + QStringLiteral(": ") + failure);
    }
}

void PlainDatabase::attach(QSqlDatabase db, const QString& file, const QString& schema)
{
    if (!QFileInfo(file).isFile())
        fail(53, QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(file)));
    Database::detachFile(db, schema);
    // attachFile checks passwords; this file has none, so the plain ATTACH.
    // The schema name cannot be bound: only an identifier is accepted.
    for (const QChar c : schema)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            fail(5, QStringLiteral("Invalid schema name '%1'.").arg(schema));
    Database::exec(db, QStringLiteral("ATTACH DATABASE ? AS ") + schema, {QFileInfo(file).absoluteFilePath()}).finish();
    try {
        // A file that is not a database fails here, at its first read.
        Database::exec(db, QStringLiteral("SELECT count(*) FROM ") + schema + QStringLiteral(".sqlite_master")).finish();
        QSqlQuery mode(db);
        mode.exec(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".journal_mode=DELETE"));
        mode.finish();
    } catch (const KavError& e) {
        Database::detachFile(db, schema);
        fail(-2147467259, QStringLiteral("%1 bukan file database: %2").arg(QDir::toNativeSeparators(file), e.description()));
    }
}

void PlainDatabase::detach(QSqlDatabase db, const QString& schema)
{
    try {
        Database::detachFile(db, schema);
    } catch (...) {
        // Left attached until the connection closes.
    }
}

QSqlDatabase PlainDatabase::openReadOnly(const QString& file, const QString& connectionName)
{
    if (!QFileInfo(file).isFile())
        fail(53, QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(file)));
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        // mode=ro: the file is opened for reading only; immutable: SQLite
        // takes no lock and reads no journal or WAL beside it.
        db.setDatabaseName(QStringLiteral("file:")
                           + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/"))
                           + QStringLiteral("?mode=ro&immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            // A file that is not a database fails here, at its first read.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
                failure = q.lastError().text();
        }
        if (failure.isEmpty())
            return db;
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    fail(-2147467259, QStringLiteral("%1 bukan file database: %2").arg(QDir::toNativeSeparators(file), failure));
}

void PlainDatabase::closeReadOnly(const QString& connectionName)
{
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

AttachedPlainFile::AttachedPlainFile(const QString& file, const QString& schema, Mode mode) : m_schema(schema)
{
    if (mode == Mode::ReadOnly) {
        if (!QFileInfo(file).isFile())
            fail(53, QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(file)));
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
