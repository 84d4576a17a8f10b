/*
 * Builds the SQL for a list of RKSP documents and turns its result into display rows. One
 * statement builder selects by document kind and agent, the other adds the conditions typed into a
 * filter; both return text and bind values together in a ListStatement, which the row reader then
 * executes. Both share one column list and one sort order, so the reader can handle either result.
 */
#include "arrival/rksplistquery.h"

#include "arrival/arrivalstatuswords.h"
#include "arrival/listcelltext.h"
#include "arrival/listdatebox.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The inner join yields one row per arrival: a header with two arrival rows is listed twice, and
// one without an arrival row does not appear.
const char kSelect[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, d.tgtiba, d.tgjalan, d.novoy "
    "FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS d ON h.car = d.car ";
// Starts with a blank because it is appended straight after the last condition.
const char kOrder[] = " ORDER BY h.tgaju, h.noaju";

bool filled(const QString& s) { return !s.trimmed().isEmpty(); }

// Matches the text anywhere in the column: "ABC" becomes "%ABC%".
QString contains(const QString& s) { return QStringLiteral("%") + s + QStringLiteral("%"); }
}

// Uses the same test as filtered(), so a box holding only blanks counts as empty in both.
bool RkspListFilter::hasConditions() const
{
    return filled(ship) || filled(number) || filled(agendaDate) || filled(arrivalDate) || filled(departureDate)
        || filled(status);
}

ListStatement RkspListQuery::full(const QString& kddok, const QString& agent)
{
    ListStatement s;
    s.sql = QString::fromLatin1(kSelect) + QStringLiteral("WHERE h.kddok = ?");
    s.binds << kddok;
    // The code "QAV" lists the documents of every agent; another code sees only its own.
    if (agent != QLatin1String("QAV")) {
        s.sql += QStringLiteral(" AND h.kdagen = ?");
        s.binds << agent;
    }
    s.sql += QString::fromLatin1(kOrder);
    return s;
}

// The placeholders are positional, so each condition must append its bind value in the same step,
// in the order the conditions are joined.
ListStatement RkspListQuery::filtered(const RkspListFilter& f, const QString& installationCode)
{
    QStringList where;
    ListStatement s;
    if (filled(f.ship)) {
        where << QStringLiteral("h.nmkapal LIKE ?");
        s.binds << contains(f.ship.trimmed());
    }
    if (filled(f.number)) {
        where << QStringLiteral("h.car LIKE ?");
        s.binds << contains(f.number.trimmed());
    }
    if (filled(f.agendaDate)) {
        // The date part of the document number, characters 13 to 20.
        where << QStringLiteral("substr(h.car, 13, 8) LIKE ?");
        // The number starts with 12 characters of office code and registration number, hence the
        // start at 13.
        s.binds << contains(ListDateBox::yearMonthDay(f.agendaDate));
    }
    if (filled(f.arrivalDate)) {
        where << QStringLiteral("d.tgtiba = ?");
        s.binds << ListDateBox::storedDate(f.arrivalDate);
    }
    if (filled(f.departureDate)) {
        where << QStringLiteral("d.tgjalan = ?");
        s.binds << ListDateBox::storedDate(f.departureDate);
    }
    if (filled(f.status)) {
        // A text that is no status word looks for the empty code.
        where << QStringLiteral("h.status = ?");
        s.binds << ArrivalStatusWords::rkspListCode(f.status);
    }
    where << QStringLiteral("h.kddok = '781'");
    if (installationCode != QLatin1String("QAV")) {
        where << QStringLiteral("h.kdagen = ?");
        s.binds << installationCode;
    }
    // The kddok condition is added unconditionally, so WHERE is never left without a condition.
    s.sql = QString::fromLatin1(kSelect) + QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "))
          + QString::fromLatin1(kOrder);
    return s;
}

QList<RkspListRow> RkspListQuery::rows(QSqlDatabase db, const ListStatement& statement, bool withVoyage)
{
    QSqlQuery q = Database::exec(db, statement.sql, statement.binds);
    const QSqlRecord r = q.record();
    // Positions are looked up by name once before the loop, so reordering the select list does no
    // harm, but renaming a column there must be repeated here.
    const int iCar = r.indexOf(QStringLiteral("car")), iNoaju = r.indexOf(QStringLiteral("noaju")),
              iTgaju = r.indexOf(QStringLiteral("tgaju")), iKapal = r.indexOf(QStringLiteral("nmkapal")),
              iKpbc = r.indexOf(QStringLiteral("kdkpbc")), iAgen = r.indexOf(QStringLiteral("kdagen")),
              iStatus = r.indexOf(QStringLiteral("status")), iTiba = r.indexOf(QStringLiteral("tgtiba")),
              iJalan = r.indexOf(QStringLiteral("tgjalan")), iVoy = r.indexOf(QStringLiteral("novoy"));
    QList<RkspListRow> out;
    while (q.next()) {
        RkspListRow row;
        row.car = ListCellText::text(q.value(iCar));
        row.text = ListCellText::dayMonthYear(q.value(iTgaju)) + QStringLiteral(" | ") + ListCellText::text(q.value(iNoaju));
        row.nmkapal = ListCellText::text(q.value(iKapal));
        row.tgtiba = ListCellText::dayMonthYear(q.value(iTiba));
        row.tgjalan = ListCellText::dayMonthYear(q.value(iJalan));
        row.kdkpbc = ListCellText::text(q.value(iKpbc));
        row.kdagen = ListCellText::text(q.value(iAgen));
        row.status = ArrivalStatusWords::rkspListWord(ListCellText::text(q.value(iStatus)));
        // Without withVoyage, novoy keeps its initial value although the column is still selected.
        if (withVoyage)
            row.novoy = ListCellText::text(q.value(iVoy));
        out << row;
    }
    return out;
}
