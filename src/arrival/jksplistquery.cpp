/*
 * Builds the SQL behind the JKSP list and turns its result into rows of display text. full() and
 * filtered() each return a statement with its binds; rows() runs either one, finds the columns by
 * name and formats every cell. The two statements differ in their columns, and the filteredList
 * flag tells rows() whether an arrival date may be shown.
 */
#include "arrival/jksplistquery.h"

#include "arrival/arrivalstatuswords.h"
#include "arrival/listcelltext.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The inner join gives one result row per arrival row: a header with three rows in tblDetilPKK
// comes up three times, one with none not at all. The text ends in WHERE, so a condition must
// follow.
const char kJoined[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, d.tgtiba "
    "FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS d ON h.car = d.car WHERE ";
// Begins with AND because it is put after the filter's own condition; it holds every filter to
// document code 957.
const char kJksp[] = " AND h.kddok = '957'";

QString isoDate(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
}

QStringList JkspListQuery::filterKinds()
{
    return {QStringLiteral("Agenda No"), QStringLiteral("Agenda Date"), QStringLiteral("Carrier"),
            QStringLiteral("Arival Date"), QStringLiteral("KBPC"), QStringLiteral("Agen Code"),
            QStringLiteral("Status"), QStringLiteral("Car")};
}

ListStatement JkspListQuery::full(const QString& kddok, const QString& agent, const QString& userAgent)
{
    ListStatement s;
    // For QAV the given kddok is bound and a header needs at least one arrival row; EXISTS tests
    // that without repeating the header as a join would. For other agents the document code is
    // fixed at 957, kddok is not used, and userAgent, not agent, limits the list.
    if (agent == QLatin1String("QAV")) {
        s.sql = QStringLiteral("SELECT car, noaju, tgaju, nmkapal, kdkpbc, kdagen, status FROM tblHeaderPKK "
                               "WHERE kddok = ? AND EXISTS (SELECT 1 FROM tblDetilPKK AS d WHERE d.car = tblHeaderPKK.car) "
                               "ORDER BY tgaju, noaju");
        s.binds << kddok;
    } else {
        s.sql = QStringLiteral("SELECT car, noaju, tgaju, nmkapal, kdkpbc, kdagen, status FROM tblHeaderPKK "
                               "WHERE kddok = '957' AND kdagen = ? ORDER BY tgaju, noaju");
        s.binds << userAgent;
    }
    return s;
}

ListStatement JkspListQuery::filtered(const QString& kind, const QString& text, const QDate& from, const QDate& to,
                                      const QString& statusCode)
{
    QString where;
    QString order;
    QVariantList binds;
    if (kind == QLatin1String("Agenda No")) {
        where = QStringLiteral("h.noaju = ?");
        order = QStringLiteral(" ORDER BY h.noaju");
        binds << text;
    } else if (kind == QLatin1String("Agenda Date")) {
        where = QStringLiteral("h.tgaju BETWEEN ? AND ?");
        // BETWEEN takes in both end days, and ISO dates compare in calendar order even as text.
        binds << isoDate(from) << isoDate(to);
    } else if (kind == QLatin1String("Carrier")) {
        where = QStringLiteral("h.nmkapal = ?");
        order = QStringLiteral(" ORDER BY h.nmkapal");
        binds << text;
    } else if (kind == QLatin1String("Arival Date")) {
        where = QStringLiteral("d.tgtiba BETWEEN ? AND ?");
        binds << isoDate(from) << isoDate(to);
    } else if (kind == QLatin1String("KBPC")) {
        where = QStringLiteral("h.kdkpbc = ?");
        binds << text;
    } else if (kind == QLatin1String("Agen Code")) {
        where = QStringLiteral("h.kdagen = ?");
        binds << text;
    } else if (kind == QLatin1String("Status")) {
        where = QStringLiteral("h.status = ?");
        order = QStringLiteral(" ORDER BY h.status");
        // This filter compares the status code, not the word the list shows, and ignores text.
        binds << statusCode;
    } else if (kind == QLatin1String("Car")) {
        where = QStringLiteral("d.car = ?");
        order = QStringLiteral(" ORDER BY d.car");
        binds << text;
    } else {
        // An unknown kind gives an empty statement with no binds.
        return {};
    }
    // The order clause must come last, after both conditions. Carrier gives "... WHERE h.nmkapal =
    // ? AND h.kddok = '957' ORDER BY h.nmkapal" with one bind.
    return {QString::fromLatin1(kJoined) + where + QString::fromLatin1(kJksp) + order, binds};
}

QList<JkspListRow> JkspListQuery::rows(QSqlDatabase db, const ListStatement& statement, bool filteredList)
{
    QSqlQuery q = Database::exec(db, statement.sql, statement.binds);
    const QSqlRecord r = q.record();
    // Looked up once before the loop. A column the statement lacks gives -1, as tgtiba does for
    // the statements of full().
    const int iCar = r.indexOf(QStringLiteral("car")), iNoaju = r.indexOf(QStringLiteral("noaju")),
              iTgaju = r.indexOf(QStringLiteral("tgaju")), iKapal = r.indexOf(QStringLiteral("nmkapal")),
              iKpbc = r.indexOf(QStringLiteral("kdkpbc")), iAgen = r.indexOf(QStringLiteral("kdagen")),
              iStatus = r.indexOf(QStringLiteral("status")), iTiba = r.indexOf(QStringLiteral("tgtiba"));
    QList<JkspListRow> out;
    while (q.next()) {
        JkspListRow row;
        row.noaju = ListCellText::text(q.value(iNoaju));
        row.tgaju = ListCellText::dayMonthYear(q.value(iTgaju));
        row.nmkapal = ListCellText::text(q.value(iKapal));
        // A dash stands for the arrival date when the list is unfiltered or has no such column.
        row.arrive = filteredList && iTiba >= 0 ? ListCellText::dayMonthYear(q.value(iTiba)) : QStringLiteral("-");
        row.kdkpbc = ListCellText::text(q.value(iKpbc));
        row.kdagen = ListCellText::text(q.value(iAgen));
        row.status = ArrivalStatusWords::jkspListWord(ListCellText::text(q.value(iStatus)));
        row.car = ListCellText::text(q.value(iCar));
        out << row;
    }
    return out;
}
