#include "platform/textindex.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

bool TextIndex::exists(QSqlDatabase db, const QString& index)
{
    try {
        return Database::exec(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                              {index})
            .next();
    } catch (const KavError&) {
        // A database that cannot be asked is searched without the index.
        return false;
    }
}

QString TextIndex::phrase(const QString& text)
{
    if (text.toUcs4().size() < 3)
        return QString();
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString TextIndex::entriesHolding(const QString& index, const QString& keyTable, const QString& keyColumn)
{
    // The index first, then each entry's key by its number.
    return QStringLiteral("SELECT k.%3 FROM %1 CROSS JOIN %2 AS k ON k.id = %1.rowid WHERE %1 MATCH ?")
        .arg(index, keyTable, keyColumn);
}
