#include "arrival/lists/rksplistquery.h"

#include "common/data/documentcodes.h"
#include "arrival/lists/arrivalfindindex.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/listcelltext.h"
#include "arrival/lists/listdatebox.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char kSelect[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, d.tgtiba, d.tgjalan, d.novoy, "
    "d.nodatang FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS d ON h.car = d.car ";
// The same rows read from the arrival rows first: for a filter on an arrival
// or departure date, whose index picks a few arrival rows out of many.
const char kSelectByArrival[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, d.tgtiba, d.tgjalan, d.novoy, "
    "d.nodatang FROM tblDetilPKK AS d CROSS JOIN tblHeaderPKK AS h ";
// The documents of the list's lines with how many arrival rows (lines) each
// has, under the same conditions over the header alone.
const char kRkspDocuments[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, c.jmldetil AS kav_rows "
    "FROM tblHeaderPKK AS h CROSS JOIN tblDetilPKKCount AS c ON c.car = h.car ";

// The lines before a line are counted per document while the order's terms
// are the header's own columns.
ListRowGroups rkspDocuments(const QString& where, const QVariantList& binds)
{
    return {QString::fromLatin1(kRkspDocuments) + QStringLiteral("WHERE ") + where, binds, QStringLiteral("kav_rows"),
            {QStringLiteral("car"), QStringLiteral("noaju"), QStringLiteral("tgaju"), QStringLiteral("nmkapal"),
             QStringLiteral("kdkpbc"), QStringLiteral("kdagen")}};
}

QList<SortTerm> rkspListOrder() { return SortTerm::ascending({QStringLiteral("tgaju"), QStringLiteral("noaju")}); }
QList<SortTerm> rkspTieBreak() { return SortTerm::ascending({QStringLiteral("car"), QStringLiteral("nodatang")}); }

bool filled(const QString& s) { return !s.trimmed().isEmpty(); }

QString contains(const QString& s) { return QStringLiteral("%") + s + QStringLiteral("%"); }
}

ListStatement RkspListQuery::full(const QString& kddok, const QString& agent)
{
    ListStatement s;
    QString where = QStringLiteral("h.kddok = ?");
    s.binds << kddok;
    // An agent code another installation stored with blanks around it (or
    // in other letters) is the agent's: compared as the index holds it.
    if (agent.trimmed() != kAllAgents) {
        where += QStringLiteral(" AND trim(h.kdagen) = ? COLLATE NOCASE");
        s.binds << agent.trimmed();
    }
    s.sql = QString::fromLatin1(kSelect) + QStringLiteral("WHERE ") + where;
    s.order = rkspListOrder();
    s.tieBreak = rkspTieBreak();
    s.groups = rkspDocuments(where, s.binds);
    return s;
}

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
        s.binds << contains(ListDateBox::yearMonthDay(f.agendaDate));
    }
    if (filled(f.arrivalDate))
        where << ListDateBox::sameDaySql(QStringLiteral("d.tgtiba"), f.arrivalDate, s.binds);
    if (filled(f.departureDate))
        where << ListDateBox::sameDaySql(QStringLiteral("d.tgjalan"), f.departureDate, s.binds);
    if (filled(f.status)) {
        // A text that is no status word looks for the empty code.
        where << QStringLiteral("h.status = ?");
        s.binds << ArrivalStatusWords::rkspListCode(f.status);
    }
    where << QStringLiteral("h.kddok = '781'");
    if (installationCode.trimmed() != kAllAgents) {
        where << QStringLiteral("trim(h.kdagen) = ? COLLATE NOCASE");
        s.binds << installationCode.trimmed();
    }
    const bool byArrival = filled(f.arrivalDate) || filled(f.departureDate);
    if (byArrival)
        where.prepend(QStringLiteral("h.car = d.car"));
    s.sql = QString::fromLatin1(byArrival ? kSelectByArrival : kSelect) + QStringLiteral("WHERE ")
          + where.join(QStringLiteral(" AND "));
    s.order = rkspListOrder();
    s.tieBreak = rkspTieBreak();
    // A filter on the arrival rows' dates leaves some of a document's lines.
    if (!byArrival)
        s.groups = rkspDocuments(where.join(QStringLiteral(" AND ")), s.binds);
    return s;
}

QList<SqlListModel::Column> RkspListQuery::columns()
{
    auto by = [](const QString& column) { return SortTerm::ascending({column}); };
    return {{QStringLiteral("Tgl, Nomor Agenda"), rkspListOrder()},
            {QStringLiteral("Sarana Angkut"), by(QStringLiteral("nmkapal"))},
            {QStringLiteral("Tgl Tiba"), by(QStringLiteral("tgtiba"))},
            {QStringLiteral("Tgl Jalan"), by(QStringLiteral("tgjalan"))},
            {QStringLiteral("KPBC"), by(QStringLiteral("kdkpbc"))},
            {QStringLiteral("Agen"), by(QStringLiteral("kdagen"))},
            {QStringLiteral("Status"), by(ArrivalStatusWords::rkspListWordSql(QStringLiteral("status")))},
            {QStringLiteral("No. Voy"), by(QStringLiteral("novoy"))}};
}

QStringList RkspListQuery::cells(const QSqlRecord& r, bool withVoyage)
{
    return {ListCellText::dayMonthYear(r.value(QStringLiteral("tgaju"))) + QStringLiteral(" | ")
                + ListCellText::text(r.value(QStringLiteral("noaju"))),
            ListCellText::text(r.value(QStringLiteral("nmkapal"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgtiba"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgjalan"))),
            ListCellText::text(r.value(QStringLiteral("kdkpbc"))),
            ListCellText::text(r.value(QStringLiteral("kdagen"))),
            ArrivalStatusWords::rkspListWord(ListCellText::text(r.value(QStringLiteral("status")))),
            withVoyage ? ListCellText::text(r.value(QStringLiteral("novoy"))) : QString()};
}

ListStatement RkspListQuery::findCondition(const QString& text, bool withVoyage)
{
    ListStatement s;
    const QString like = SqlListModel::containsPattern(text);
    QStringList any;
    auto add = [&](const QString& expr) {
        any << expr + QStringLiteral(" LIKE ? ESCAPE '!'");
        s.binds << like;
    };
    // The stored columns are searched, not the texts shown: a date is
    // looked for by the ISO patterns the text can match. Only a text with a
    // blank or a bar can run from the agenda date into its number.
    if (text.contains(u' ') || text.contains(u'|')) {
        add(SqlListModel::dayMonthYearSql(QStringLiteral("tgaju")) + QStringLiteral(" || ' | ' || ifnull(noaju, '')"));
    } else {
        any << SqlListModel::dayMonthYearContainsSql(QStringLiteral("tgaju"), text, s.binds);
        add(QStringLiteral("noaju"));
    }
    add(QStringLiteral("nmkapal"));
    any << SqlListModel::dayMonthYearContainsSql(QStringLiteral("tgtiba"), text, s.binds);
    any << SqlListModel::dayMonthYearContainsSql(QStringLiteral("tgjalan"), text, s.binds);
    add(QStringLiteral("kdkpbc"));
    add(QStringLiteral("kdagen"));
    if (withVoyage)
        add(QStringLiteral("novoy"));
    // The status shows as a word: the codes whose word holds the text.
    for (const QString& code : ArrivalStatusWords::rkspListCodesHolding(text)) {
        any << QStringLiteral("status = ?");
        s.binds << code;
    }
    s.sql = u'(' + any.join(QStringLiteral(" OR ")) + u')';
    return s;
}

QList<SqlListModel::FindPart> RkspListQuery::findParts(QSqlDatabase db, const QString& text)
{
    return ArrivalFindIndex::parts(db, text, ArrivalStatusWords::rkspListCodesHolding(text));
}

QList<RkspListRow> RkspListQuery::rows(QSqlDatabase db, const ListStatement& statement, bool withVoyage)
{
    QSqlQuery q = Database::exec(db, statement.ordered(), statement.binds);
    const QSqlRecord r = q.record();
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
        if (withVoyage)
            row.novoy = ListCellText::text(q.value(iVoy));
        out << row;
    }
    return out;
}
