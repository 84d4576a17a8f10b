#include "platform/preparedstatement.h"

#include "platform/faultpoint.h"

#include <QSqlError>

PreparedStatement::PreparedStatement(const QString& sql, QSqlDatabase db) : m_query(db), m_sql(sql)
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        Database::raise(m_query.lastError(), sql.left(200));
}

QSqlQuery& PreparedStatement::run(const QVariantList& binds)
{
    m_query.finish();
    for (int i = 0; i < binds.size(); ++i)
        m_query.bindValue(i, binds[i]);
    FaultPoint::hit("db.statement");
    if (!m_query.exec())
        Database::raise(m_query.lastError(), m_sql.left(200));
    return m_query;
}
