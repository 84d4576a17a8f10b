#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "platform/database.h"

// One statement prepared once and run again and again with other values (a
// statement of each line of a long run): preparing costs about as much as
// running a short statement. Failures are reported as Database::exec reports
// them. Reads forward only; the result of a run is finished by the next run.
class PreparedStatement
{
public:
    explicit PreparedStatement(const QString& sql, QSqlDatabase db = Database::main());
    // Binds the values and runs it; the query stands on its first row's
    // place. Throws KavError.
    QSqlQuery& run(const QVariantList& binds = {});

private:
    QSqlQuery m_query;
    QString m_sql;
};
