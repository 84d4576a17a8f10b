/*
 * Passes each statement to Database::exec by way of exec; the other methods differ only in what
 * they take from the executed query.
 */
#include "reference/rules/refsql.h"

#include "platform/database.h"

#include <QSqlRecord>

QSqlQuery RefSql::exec(const QString& sql, const QVariantList& binds)
{
    return Database::exec(sql, binds);
}

int RefSql::write(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = exec(sql, binds);
    return q.numRowsAffected();
}

QVariant RefSql::scalar(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = exec(sql, binds);
    // A Null stored in the first row and no row at all both come back as a null value; use exists
    // to tell them apart.
    return q.next() ? q.value(0) : QVariant();
}

QVariantMap RefSql::firstRow(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = exec(sql, binds);
    QVariantMap out;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out.insert(q.record().fieldName(i), q.value(i));
    return out;
}

bool RefSql::exists(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = exec(sql, binds);
    return q.next();
}

qint64 RefSql::lastRowid()
{
    // Call it straight after the insert, as another insert on the connection replaces the number.
    return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}
