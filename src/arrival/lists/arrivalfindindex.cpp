/*
 * Builds the parts a list search looks through: first the cars found by the text index, then one
 * equality test per status code.
 */
#include "arrival/lists/arrivalfindindex.h"

#include "platform/textindex.h"

bool ArrivalFindIndex::available(QSqlDatabase db)
{
    return TextIndex::exists(db, QStringLiteral("ftsHeaderPKKFind"));
}

QString ArrivalFindIndex::matchQuery(const QString& text)
{
    return TextIndex::phrase(text);
}

SqlListModel::FindPart ArrivalFindIndex::cars(QSqlDatabase db, const QString& text)
{
    const QString query = matchQuery(text);
    if (query.isEmpty() || !available(db))
        return {};
    return {TextIndex::entriesHolding(QStringLiteral("ftsHeaderPKKFind"), QStringLiteral("tblHeaderPKKFindKey"), QStringLiteral("car")),
            {query},
            QStringLiteral("car")};
}

QList<SqlListModel::FindPart> ArrivalFindIndex::parts(QSqlDatabase db, const QString& text, const QStringList& statusCodes)
{
    const SqlListModel::FindPart found = cars(db, text);
    // Status parts alone would miss rows that match in another column, so without the car part the
    // result is empty.
    if (found.sql.isEmpty())
        return {};
    QList<SqlListModel::FindPart> out{found};
    // Each code is bound as a value and gets its own part.
    for (const QString& code : statusCodes)
        out << SqlListModel::FindPart{QStringLiteral("status = ?"), {code}, {}};
    return out;
}
