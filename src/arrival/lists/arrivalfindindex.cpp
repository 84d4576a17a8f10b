#include "arrival/lists/arrivalfindindex.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

bool ArrivalFindIndex::available(QSqlDatabase db)
{
    try {
        return Database::exec(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                              {QStringLiteral("ftsHeaderPKKFind")})
            .next();
    } catch (const KavError&) {
        return false;
    }
}

QString ArrivalFindIndex::matchQuery(const QString& text)
{
    // The index cuts its texts into runs of three characters (code points,
    // without regard to case); a text is in an entry only when each of its
    // runs is. Each run is quoted as it stands, a quote doubled.
    const QList<uint> points = text.toUcs4();
    QStringList runs;
    QSet<QString> seen;
    for (qsizetype i = 0; i + 3 <= points.size(); ++i) {
        const QString run = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + i), 3);
        if (seen.contains(run))
            continue;
        seen.insert(run);
        runs << u'"' + QString(run).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return runs.join(QStringLiteral(" AND "));
}

SqlListModel::FindPart ArrivalFindIndex::cars(QSqlDatabase db, const QString& text)
{
    const QString query = matchQuery(text);
    if (query.isEmpty() || !available(db))
        return {};
    // The index first, then each entry's car by its number.
    return {QStringLiteral("SELECT k.car FROM ftsHeaderPKKFind CROSS JOIN tblHeaderPKKFindKey AS k "
                           "ON k.id = ftsHeaderPKKFind.rowid WHERE ftsHeaderPKKFind MATCH ?"),
            {query},
            QStringLiteral("car")};
}
