/*
 * Runs statements that are prepared once and used many times. PreparedStatement either owns a
 * query or holds a MainStatement; MainStatement borrows from a shared map keyed by the statement's
 * text. take marks an entry busy and the destructor frees it, so a nested use of the same text
 * gets a query of its own. A failed run removes its entry from the map.
 */
#include "platform/preparedstatement.h"

#include "platform/faultpoint.h"

#include <QSqlError>

#include <unordered_map>

PreparedStatement::PreparedStatement(const QString& sql, QSqlDatabase db) : m_query(db), m_sql(sql)
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        Database::raise(m_query.lastError(), sql.left(200));
}

PreparedStatement::PreparedStatement(const QString& sql, Kept)
    : m_held(std::make_unique<MainStatement>(sql, MainStatement::Held{})), m_active(&m_held->query()), m_sql(sql)
{
}

PreparedStatement::~PreparedStatement() = default;

QSqlQuery& PreparedStatement::run(const QVariantList& binds)
{
    QSqlQuery& q = *m_active;
    // Ends the result of the run before, so rows still unread from it are lost to the caller.
    q.finish();
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    FaultPoint::hit("db.statement");
    if (!q.exec())
        Database::raise(q.lastError(), m_sql.left(200));
    return q;
}

struct MainStatement::Kept
{
    QSqlQuery query;
    bool busy = false;
};

namespace {
// The kept statements of cnMain by their text.
std::unordered_map<QString, std::shared_ptr<MainStatement::Kept>>& keptStatements()
{
    static std::unordered_map<QString, std::shared_ptr<MainStatement::Kept>> kept;
    return kept;
}

QSqlQuery preparedOnMain(const QString& sql)
{
    QSqlQuery q(Database::main());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        Database::raise(q.lastError(), sql.left(200));
    return q;
}
}

// Ends in one of two states: m_kept set and marked busy, or m_own holding a private query that
// dies with this object.
QSqlQuery& MainStatement::take(const QString& sql)
{
    auto& kept = keptStatements();
    auto it = kept.find(sql);
    // A statement of a connection that is no longer cnMain's is prepared again.
    if (it != kept.end() && !it->second->busy && it->second->query.driver() != Database::main().driver()) {
        kept.erase(it);
        it = kept.end();
    }
    if (it == kept.end()) {
        auto k = std::make_shared<Kept>();
        // Prepared before it enters the map, so a statement that cannot be prepared leaves no
        // entry behind.
        k->query = preparedOnMain(sql);
        it = kept.emplace(sql, std::move(k)).first;
    }
    if (it->second->busy) {
        m_own.emplace(preparedOnMain(sql));
        m_query = &*m_own;
    } else {
        m_kept = it->second;
        m_kept->busy = true;
        m_query = &m_kept->query;
    }
    return *m_query;
}

// Gives the statement back after a failed run; a kept one is prepared
// afresh at its next use.
static void dropFailed(const QString& sql, const std::shared_ptr<MainStatement::Kept>& kept)
{
    if (!kept)
        return;
    kept->busy = false;
    // The map may by now hold another statement under the same text, or none after forgetAll; only
    // this very entry is erased.
    if (const auto it = keptStatements().find(sql); it != keptStatements().end() && it->second == kept)
        keptStatements().erase(it);
}

MainStatement::MainStatement(const QString& sql, const QVariantList& binds)
{
    QSqlQuery& q = take(sql);
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    FaultPoint::hit("db.statement");
    if (!q.exec()) {
        // Copied first, because finish() clears the query's last error.
        const QSqlError error = q.lastError();
        q.finish();
        // The throw below leaves a constructor, so the destructor will not run and the entry must
        // be given back here.
        dropFailed(sql, m_kept);
        m_query = nullptr;
        Database::raise(error, sql.left(200));
    }
}

MainStatement::MainStatement(const QString& sql, Held)
{
    // Binds and runs nothing: the statement is only reserved, and stays busy until this object
    // goes.
    take(sql);
}

bool MainStatement::control(const QString& sql, QSqlError* error)
{
    MainStatement s;
    QSqlQuery& q = s.take(sql);
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError();
    q.finish();
    dropFailed(sql, s.m_kept);
    return false;
}

MainStatement::~MainStatement()
{
    if (!m_query)
        return;
    // Finished before it is marked free, so the next user does not meet an open read.
    m_query->finish();
    if (m_kept)
        m_kept->busy = false;
}

void MainStatement::forgetAll()
{
    // A use still under way shares ownership through m_kept, so its query lives until that use
    // ends.
    keptStatements().clear();
}
