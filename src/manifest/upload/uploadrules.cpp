#include "manifest/upload/uploadrules.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

static void initRulesResource()
{
    Q_INIT_RESOURCE(validate);
}

namespace UploadRules {

namespace {
const QString kSource = QStringLiteral("validate.mdb");
}

QString file()
{
    return ProgramFolder::file(QStringLiteral("validate.mdb"));
}

QStringList scripts()
{
    initRulesResource();
    return QDir(QStringLiteral(":/validate")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

void create(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    const QStringList names = scripts();
    if (names.isEmpty())
        throw KavError(-1, QStringLiteral("The delivered rules scripts are missing."), kSource);
    // Built under a temporary name and renamed into place, so a failure never
    // leaves a half-made rules file for the next start to keep.
    const QString temp = path + QStringLiteral(".new");
    QFile::remove(temp);
    const QString conn = QStringLiteral("kav_validate_create");
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(temp);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            try {
                db.transaction();
                for (const QString& n : names) {
                    QFile f(QStringLiteral(":/validate/") + n);
                    if (!f.open(QIODevice::ReadOnly))
                        throw KavError(-1, QStringLiteral("Cannot read %1").arg(n), kSource);
                    Database::runScript(db, QString::fromUtf8(f.readAll()));
                }
                if (!db.commit())
                    Database::raise(db.lastError());
            } catch (const KavError& e) {
                db.rollback();
                failure = e.description();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (failure.isEmpty() && !QFile::rename(temp, path))
        failure = QStringLiteral("Cannot rename %1 to %2").arg(temp, path);
    if (!failure.isEmpty()) {
        QFile::remove(temp);
        throw KavError(-1, failure, kSource);
    }
}

Connection::Connection(const QString& path) : m_name(QStringLiteral("cnValidate"))
{
    if (!QFileInfo::exists(path))
        throw KavError(-2147467259, QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)), kSource);
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        const QSqlError e = db.lastError();
        QSqlDatabase::removeDatabase(m_name);
        throw KavError(-2147467259, e.text(), kSource);
    }
}

Connection::~Connection()
{
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

QList<Rule> Connection::rulesOf(const QString& tag) const
{
    QSqlQuery q = Database::exec(QSqlDatabase::database(m_name, false),
                                 QStringLiteral("SELECT HdrName, PosAwal, PosEnd, Mandatory, Message FROM TblValidasi "
                                                "WHERE upper(HdrName) = upper(?) ORDER BY rowid"),
                                 {tag});
    QList<Rule> out;
    while (q.next())
        out << Rule{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                    q.value(4).toString()};
    return out;
}
}
