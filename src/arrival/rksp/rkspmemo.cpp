#include "arrival/rksp/rkspmemo.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

QString RkspMemo::Load(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT description FROM tblHeaderPKK WHERE car = ?"), {car});
    if (!q.next())
        throw KavError::runtime(3021, QString(), QStringLiteral("LoadMemo"));
    return q.value(0).isNull() ? QString(QStringLiteral("")) : q.value(0).toString();
}

void RkspMemo::Save(const QString& car, const QString& text)
{
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET description = ? WHERE car = ?"),
                   {text.isNull() ? QStringLiteral("") : text, car});
}
