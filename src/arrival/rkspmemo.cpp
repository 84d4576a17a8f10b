/*
 * Reads and replaces the description of one tblHeaderPKK row, found by its car. Both directions
 * turn a null into an empty string, so callers get text they need not test for null.
 */
#include "arrival/rkspmemo.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlError>
#include <QSqlQuery>

QString RkspMemo::Load(const QString& car)
{
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("SELECT description FROM tblHeaderPKK WHERE car = ?"));
    q.addBindValue(car);
    if (!q.exec())
        Database::raise(q.lastError(), QStringLiteral("LoadMemo"));
    if (!q.next())
        throw KavError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                       QStringLiteral("LoadMemo"));
    return q.value(0).isNull() ? QString(QStringLiteral("")) : q.value(0).toString();
}

void RkspMemo::Save(const QString& car, const QString& text)
{
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("UPDATE tblHeaderPKK SET description = ? WHERE car = ?"));
    // Qt binds a null QString as SQL NULL, so it is swapped for an empty string first.
    q.addBindValue(text.isNull() ? QStringLiteral("") : text);
    q.addBindValue(car);
    if (!q.exec())
        Database::raise(q.lastError(), QStringLiteral("SaveMemo"));
}
