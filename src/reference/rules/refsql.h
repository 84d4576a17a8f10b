#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Statements of the reference windows on the working database, values always
// bound. Every call throws KavError when the database refuses the statement,
// so a window can report it and stay in its state.
class RefSql
{
public:
    // Runs a statement; returns the executed query (positioned before its first row).
    static QSqlQuery exec(const QString& sql, const QVariantList& binds = {});
    // Number of rows a write changed.
    static int write(const QString& sql, const QVariantList& binds = {});
    // First column of the first row, or a null QVariant when there is none.
    static QVariant scalar(const QString& sql, const QVariantList& binds = {});
    // The columns of the first row by name; empty when there is none.
    static QVariantMap firstRow(const QString& sql, const QVariantList& binds = {});
    // Whether the query gives at least one row.
    static bool exists(const QString& sql, const QVariantList& binds = {});
    // The rowid of the last insert on the working connection.
    static qint64 lastRowid();
};
