/*
 * Reads and writes one header column, found by car. Load builds on Stored, turning a missing row
 * into error 3021 and Null into empty text. Change needs the value as Stored gives it, because the
 * write depends on the row still holding it, while Save overwrites without comparing.
 */
#include "arrival/rksp/rkspmemo.h"

#include "common/data/boundrow.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

QString RkspMemo::Load(const QString& car)
{
    const std::optional<QVariant> note = Stored(car);
    if (!note)
        throw KavError::runtime(3021, QString(), QStringLiteral("LoadMemo"));
    return note->isNull() ? QString(QStringLiteral("")) : note->toString();
}

std::optional<QVariant> RkspMemo::Stored(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT description FROM tblHeaderPKK WHERE car = ?"), {car});
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

bool RkspMemo::Change(const QString& car, const QVariant& shown, const QString& text)
{
    BoundRowWrite write;
    write.table = QStringLiteral("tblHeaderPKK");
    write.where = QStringLiteral("car = ?");
    write.whereBinds = {car};
    write.shown = {{QStringLiteral("description"), shown}};
    write.changes = {{QStringLiteral("description"), text.isNull() ? QStringLiteral("") : text}};
    return WriteBoundRow(write) == BoundRowResult::Written;
}

void RkspMemo::Save(const QString& car, const QString& text)
{
    // An UPDATE that matches no row is no SQL error, so an unknown car passes silently here,
    // unlike in Load.
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET description = ? WHERE car = ?"),
                   {text.isNull() ? QStringLiteral("") : text, car});
}
