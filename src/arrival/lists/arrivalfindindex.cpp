#include "arrival/lists/arrivalfindindex.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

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
    // without regard to case) and keeps where each stands: a phrase is found
    // where its runs follow each other. A quote in it is doubled.
    if (text.toUcs4().size() < 3)
        return QString();
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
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

QList<SqlListModel::FindPart> ArrivalFindIndex::parts(QSqlDatabase db, const QString& text, const QStringList& statusCodes)
{
    const SqlListModel::FindPart found = cars(db, text);
    if (found.sql.isEmpty())
        return {};
    QList<SqlListModel::FindPart> out{found};
    for (const QString& code : statusCodes)
        out << SqlListModel::FindPart{QStringLiteral("status = ?"), {code}, {}};
    return out;
}
