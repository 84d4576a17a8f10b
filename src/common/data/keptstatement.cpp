/*
 * Runs one SQL statement over and over with fresh values, preparing it on the first run and again
 * only when the connection's driver differs.
 */
#include "common/data/keptstatement.h"

#include "platform/database.h"
#include "platform/faultpoint.h"

#include <QSqlError>

KeptStatement::KeptStatement(const QString& sql, const QStringList& names) : m_sql(sql)
{
    m_names.reserve(names.size());
    for (const QString& name : names)
        m_names << u':' + name;
}

KeptStatement KeptStatement::insert(const QString& table, const QStringList& columns)
{
    QStringList values;
    values.reserve(columns.size());
    for (const QString& column : columns)
        values << u':' + column;
    // Table T with columns A and B gives INSERT INTO T (A, B) VALUES (:A, :B).
    return KeptStatement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                         columns);
}

QSqlQuery& KeptStatement::run(const QSqlDatabase& db, const QVariantList& values)
{
    // A query prepared on a connection that was closed and removed since
    // has lost its driver.
    if (m_query.driver() != db.driver()) {
        // Kept only once prepared, so after a failure the next run prepares again.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(m_sql))
            Database::raise(q.lastError(), m_sql.left(200));
        m_query = q;
    }
    // Ends the previous run's result: its rows must be read before the next run.
    m_query.finish();
    // Values beyond the names are ignored.
    for (qsizetype i = 0; i < m_names.size(); ++i)
        m_query.bindValue(m_names.at(i), values.value(i));
    FaultPoint::hit("db.statement");
    if (!m_query.exec())
        Database::raise(m_query.lastError(), m_sql.left(200));
    return m_query;
}
