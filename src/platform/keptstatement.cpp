#include "platform/keptstatement.h"

#include "platform/faultpoint.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlResult>

#include <unordered_map>

struct KeptStatement::Kept
{
    QSqlQuery query;
    QString connection;
    QString sql;
    bool busy = false;
};

namespace {
// The kept statements of a connection by their text, and the driver they
// were prepared on.
struct Connection
{
    QPointer<QSqlDriver> driver;
    std::unordered_map<QString, std::shared_ptr<KeptStatement::Kept>> statements;
};

QHash<QString, Connection>& connections()
{
    static QHash<QString, Connection> byName;
    return byName;
}

std::shared_ptr<KeptStatement::Kept> prepared(const QString& sql, const QSqlDatabase& db)
{
    auto k = std::make_shared<KeptStatement::Kept>();
    k->query = QSqlQuery(db);
    k->query.setForwardOnly(true);
    if (!k->query.prepare(sql))
        Database::raise(k->query.lastError(), sql.left(200), db);
    k->connection = db.connectionName();
    k->sql = sql;
    return k;
}

// After a failed run: SQLite resets a statement whose run failed, and it
// stays kept; one that Qt let go of (a value it could not bind) is prepared
// afresh at its next use. The user that holds it goes on with it.
void forgetIfLetGo(const std::shared_ptr<KeptStatement::Kept>& kept)
{
    const QSqlResult* result = kept->query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (handle.isValid() && *static_cast<void* const*>(handle.constData()) != nullptr)
        return;
    const auto c = connections().find(kept->connection);
    if (c == connections().end())
        return;
    if (const auto it = c->statements.find(kept->sql); it != c->statements.end() && it->second == kept)
        c->statements.erase(it);
}
}  // namespace

KeptStatement::KeptStatement(const QString& sql, const QSqlDatabase& db)
{
    Connection& c = connections()[db.connectionName()];
    // The statements of a connection that was closed (its driver is gone)
    // or opened again are prepared again.
    if (c.driver != db.driver()) {
        c.statements.clear();
        c.driver = db.driver();
    }
    auto it = c.statements.find(sql);
    if (it == c.statements.end())
        it = c.statements.emplace(sql, prepared(sql, db)).first;
    m_kept = it->second->busy ? prepared(sql, db) : it->second;
    m_kept->busy = true;
}

KeptStatement::~KeptStatement()
{
    m_kept->query.finish();
    m_kept->busy = false;
}

QSqlQuery& KeptStatement::run(const QVariantList& values)
{
    QSqlQuery& q = m_kept->query;
    q.finish();
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(int(i), values.at(i));
    FaultPoint::hit("db.statement");
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        q.finish();
        forgetIfLetGo(m_kept);
        Database::raise(error, m_kept->sql.left(200), QSqlDatabase::database(m_kept->connection, false));
    }
    return q;
}

QString KeptStatement::insertInto(const QString& table, const QStringList& columns)
{
    const QStringList values(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

bool KeptStatement::control(const QString& sql, QSqlError* error, const QSqlDatabase& db)
{
    KeptStatement s(sql, db);
    QSqlQuery& q = s.m_kept->query;
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError();
    q.finish();
    forgetIfLetGo(s.m_kept);
    return false;
}

void KeptStatement::forgetAll()
{
    connections().clear();
}
