/*
 * Reads and writes the description column of one manifest header, found by its car. The table name
 * becomes part of the SQL text, so checked() tests it first, while the car and the text are bound.
 * An editor reads the notes with stored(), keeps that value and hands it to change(), which
 * compares before writing; save() overwrites without comparing.
 */
#include "manifest/record/manifestnotes.h"

#include "common/data/boundrow.h"
#include "common/data/lookups.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
QString checked(const QString& table)
{
    if (!IsSqlIdentifier(table))
        throw KavError::runtime(5, QString(), QStringLiteral("ManifestNotes"));
    return table;
}
}

QString ManifestNotes::headerTableFor(const QString& entryCaption)
{
    return entryCaption.contains(QLatin1String("In")) ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
}

std::optional<QString> ManifestNotes::load(const QString& headerTable, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT description FROM %1 WHERE car = ?").arg(checked(headerTable)), {car});
    if (!q.next())
        return std::nullopt;
    // A Null description turns into empty text here, which leaves nullopt to mean that no header
    // has this car.
    return q.value(0).isNull() ? QString() : q.value(0).toString();
}

void ManifestNotes::save(const QString& headerTable, const QString& car, const QString& text)
{
    Database::exec(QStringLiteral("UPDATE %1 SET description = ? WHERE car = ?").arg(checked(headerTable)), {text, car});
}

std::optional<QVariant> ManifestNotes::stored(const QString& headerTable, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT description FROM %1 WHERE car = ?").arg(checked(headerTable)), {car});
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

bool ManifestNotes::change(const QString& headerTable, const QString& car, const QVariant& shown, const QString& text)
{
    BoundRowWrite write;
    write.table = checked(headerTable);
    write.where = QStringLiteral("car = ?");
    write.whereBinds = {car};
    write.shown = {{QStringLiteral("description"), shown}};
    write.changes = {{QStringLiteral("description"), text}};
    // A missing header and notes changed elsewhere both come back as false; the caller cannot tell
    // them apart.
    return WriteBoundRow(write) == BoundRowResult::Written;
}
