#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A statement a load runs for many rows of many files (the rows of a
// transfer file), prepared once for the connection and kept while the
// connection stays: preparing an INSERT of a wide table cost as much as
// storing the few rows of a short file. The connection is only opened again
// as a new one (a new driver), which gets the statement prepared again.
//
// Its values are named in the statement (":column") and bound by name: Qt
// makes a name for every value bound by its place, each time it is bound,
// and for rows of twenty-five values and more that cost more than SQLite's
// insert of the row.
class KeptStatement
{
public:
    // `sql` names each value once as ":name"; `names` lists those names in
    // the order run() takes the values.
    KeptStatement(const QString& sql, const QStringList& names);
    // An INSERT into the table of one value for each column, named after it.
    static KeptStatement insert(const QString& table, const QStringList& columns);

    // Binds the values, in the order of the names (Null for a value
    // missing), and runs the statement on the connection; a query stands
    // before its first row. Throws KavError
    // as Database::exec does.
    QSqlQuery& run(const QSqlDatabase& db, const QVariantList& values);

private:
    QString m_sql;
    QStringList m_names;  // ":name"
    QSqlQuery m_query;
};
