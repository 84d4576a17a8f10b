#include "platform/database.h"

#include "platform/kaverror.h"
#include "platform/passwordhash.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

#include <exception>

namespace {
// Error numbers the design's database engine gives these cases.
constexpr int kErrFileNotFound = -2147467259;
constexpr int kErrBadPassword = -2147217843;

QString metaPasswordHash(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT value FROM kav_meta WHERE key = 'dbpassword'")))
        return QString();
    return q.next() ? q.value(0).toString() : QString();
}

QSqlDatabase openChecked(const QString& file, const QString& connectionName, const QString& password)
{
    if (!QFileInfo::exists(file))
        throw KavError(kErrFileNotFound, QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(file)),
                       QStringLiteral("Database"));
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw KavError(db.lastError().nativeErrorCode().toInt(), db.lastError().text(), QStringLiteral("Database"));
    const QString stored = metaPasswordHash(db);
    if (stored.isEmpty() || !PasswordHash::verify(password, stored)) {
        db.close();
        throw KavError(kErrBadPassword, QStringLiteral("Not a valid password."), QStringLiteral("Database"));
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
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
    const QString ini = configFileFor(dbFile);
    if (!QFileInfo::exists(ini))
        return defaultValue;
    QSettings s(ini, QSettings::IniFormat);
    return s.value(key, defaultValue).toString();
}

QString Database::passwordFor(const QString& file)
{
    return configValue(file, QStringLiteral("database/password"), defaultPassword());
}

QSqlDatabase Database::openMain()
{
    const QString file = workingFile();
    return openChecked(file, QString::fromLatin1(kMainConnection), passwordFor(file));
}

QSqlDatabase Database::main()
{
    return QSqlDatabase::database(QString::fromLatin1(kMainConnection), false);
}

void Database::closeMain()
{
    const QString name = QString::fromLatin1(kMainConnection);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase Database::openFile(const QString& file, const QString& connectionName, const QString& password)
{
    return openChecked(file, connectionName, password.isNull() ? passwordFor(file) : password);
}

void Database::raise(const QSqlError& error, const QString& what)
{
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!what.isEmpty())
        text = what + QStringLiteral(": ") + text;
    bool ok = false;
    int number = error.nativeErrorCode().toInt(&ok);
    if (!ok || number == 0)
        number = -2147467259;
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
        raise(q.lastError(), sql.left(200));
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        raise(q.lastError(), sql.left(200));
    return q;
}

void Database::runScript(QSqlDatabase db, const QString& script)
{
    for (const QString& stmt : splitStatements(script)) {
        QSqlQuery q(db);
        if (!q.exec(stmt))
            raise(q.lastError(), stmt.left(200));
    }
}

static void initSchemaResource()
{
    // The schema is compiled into the static core library; pull it in.
    Q_INIT_RESOURCE(db);
}

void Database::createFromSchema(const QString& file, const QString& password)
{
    initSchemaResource();
    if (QFileInfo::exists(file))
        throw KavError(58, QStringLiteral("File already exists: %1").arg(file), QStringLiteral("Setup"));
    const QString conn = QStringLiteral("kav_create_") + QString::number(reinterpret_cast<quintptr>(&file));
    std::exception_ptr failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(file);
        try {
            if (!db.open())
                throw KavError(-1, db.lastError().text(), QStringLiteral("Setup"));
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
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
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

void Database::compactMain()
{
    const QString file = workingFile();
    const QString target = ProgramFolder::file(QStringLiteral("Vuzu.mdb"));
    const QString backup = ProgramFolder::file(QStringLiteral("zov.mdb.compact-old"));
    closeMain();
    auto reopen = [] {
        try {
            openMain();
        } catch (...) {
        }
    };
    QFile::remove(target);
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    QString failure;
    {
        const QString conn = QStringLiteral("kav_compact");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(file);
            if (!db.open()) {
                failure = db.lastError().text();
            } else {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("VACUUM INTO ?"));
                q.addBindValue(target);
                if (!q.exec())
                    failure = q.lastError().text();
                q.finish();
                // Fold the write-ahead log into the file, so what is swapped is complete.
                QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }
    if (failure.isEmpty() && !QFileInfo::exists(target))
        failure = QStringLiteral("The compacted copy was not written.");
    if (failure.isEmpty()) {
        // Check the copy before anything is swapped.
        const QString conn = QStringLiteral("kav_compact_check");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(target);
            QSqlQuery q(db);
            if (!db.open() || !q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next()
                || q.value(0).toString() != QStringLiteral("ok"))
                failure = QStringLiteral("The compacted copy failed its integrity check.");
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }
    if (failure.isEmpty() && QFileInfo::exists(file + QStringLiteral("-wal"))
        && QFileInfo(file + QStringLiteral("-wal")).size() > 0)
        failure = QStringLiteral("The database is still in use.");
    if (!failure.isEmpty()) {
        QFile::remove(target);
        reopen();
        throw KavError(3356, failure, QStringLiteral("Compact"));
    }
    QFile::remove(backup);
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    if (!QFile::rename(file, backup)) {
        QFile::remove(target);
        reopen();
        throw KavError(75, QStringLiteral("Path/File access error: zov.mdb cannot be replaced."), QStringLiteral("Compact"));
    }
    if (!QFile::rename(target, file)) {
        QFile::rename(backup, file);
        reopen();
        throw KavError(75, QStringLiteral("Path/File access error: Vuzu.mdb cannot be renamed."), QStringLiteral("Compact"));
    }
    QFile::remove(backup);
    openMain();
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

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    int& depth = transactionDepth()[m_db.connectionName()];
    m_depth = depth;
    if (m_depth == 0) {
        if (!m_db.transaction())
            Database::raise(m_db.lastError(), QStringLiteral("BEGIN"));
    } else {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SAVEPOINT ") + savepointName(m_depth)))
            Database::raise(q.lastError(), QStringLiteral("SAVEPOINT"));
    }
    m_open = true;
    ++depth;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    if (m_depth == 0) {
        m_db.rollback();
    } else {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK TO ") + savepointName(m_depth));
        q.exec(QStringLiteral("RELEASE ") + savepointName(m_depth));
    }
    transactionDepth()[m_db.connectionName()] = m_depth;
}

void Transaction::commit()
{
    if (!m_open)
        return;
    if (m_depth == 0) {
        if (!m_db.commit())
            Database::raise(m_db.lastError(), QStringLiteral("COMMIT"));
    } else {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("RELEASE ") + savepointName(m_depth)))
            Database::raise(q.lastError(), QStringLiteral("RELEASE"));
    }
    m_open = false;
    transactionDepth()[m_db.connectionName()] = m_depth;
}
