/*
 * Reads the documents of one kind through the connection it is given and turns each result row
 * into display text, with dates reformatted and the status code replaced by its word.
 */
#include "transfer/backuplist.h"

#include "platform/database.h"

#include <QDate>

QString BackupList::statusWord(const QString& code)
{
    static const QHash<QString, QString> words{{"00", "EDIT"},      {"01", "READY"},     {"02", "QUEUED"},
                                               {"03", "DELIVERED"}, {"04", "COMPLETED"}, {"05", "BC 1.0"},
                                               {"99", "ERRORS"}};
    return words.value(code);
}

namespace {
// Text that isn't a yyyy-MM-dd date is shown as stored, so "2024-03-05" becomes "05-03-2024" while
// an odd or empty value passes through unchanged.
QString shownDate(const QVariant& v)
{
    const QDate d = QDate::fromString(v.toString(), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : v.toString();
}
}

QList<QStringList> BackupList::rows(QSqlDatabase db, const QString& kddok, const QString& agent)
{
    // The inner join repeats a header for each of its arrival rows and drops a header that has
    // none.
    QString sql = QStringLiteral(
        "SELECT h.noaju, h.tgaju, h.nmkapal, d.tgtiba, h.kdkpbc, h.kdagen, h.status, h.car, d.nodatang "
        "FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS d ON h.car = d.car WHERE h.kddok = ?");
    QVariantList binds{kddok};
    if (agent != QLatin1String("QAV")) {
        sql += QStringLiteral(" AND h.kdagen = ?");
        binds << agent;
    }
    // Sorts on the stored year-first text, since the shown day-first form would not sort by time.
    sql += QStringLiteral(" ORDER BY h.tgaju, h.noaju");
    QSqlQuery q = Database::exec(db, sql, binds);
    QList<QStringList> out;
    while (q.next()) {
        QStringList r(ColumnCount);
        // The value indexes follow the SELECT's column order, so change both together.
        r[AgendaNo] = q.value(0).toString();
        r[AgendaDate] = shownDate(q.value(1));
        r[Carrier] = q.value(2).toString();
        r[ArriveDate] = shownDate(q.value(3));
        r[Kbpc] = q.value(4).toString();
        r[AgenCode] = q.value(5).toString();
        r[Status] = statusWord(q.value(6).toString());
        r[Car] = q.value(7).toString();
        r[IncomingNo] = q.value(8).toString();
        out << r;
    }
    return out;
}
