/*
 * Builds the SQL behind the JKSP list and turns its records into display text. full() reads
 * headers alone, one row per document, while filtered() joins them with their arrival rows, so a
 * document with two arrivals appears twice. Columns, cells and the find condition take a flag for
 * the form in use, which must agree with the statement that made the rows. findCondition() and
 * findParts() serve the search, and rows() reads a whole statement at once with the same
 * conversions as cells().
 */
#include "arrival/lists/jksplistquery.h"

#include "common/data/documentcodes.h"
#include "arrival/lists/arrivalfindindex.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/listcelltext.h"
#include "arrival/lists/listdatebox.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Ends in WHERE, so a condition must follow directly. The inner join leaves out headers that have
// no arrival row.
const char kJoined[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, d.tgtiba, d.nodatang "
    "FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS d ON h.car = d.car WHERE ";
// The same rows read from the arrival rows first, for a filter on them.
const char kJoinedByArrival[] =
    "SELECT h.car, h.noaju, h.tgaju, h.nmkapal, h.kdkpbc, h.kdagen, h.status, d.tgtiba, d.nodatang "
    "FROM tblDetilPKK AS d CROSS JOIN tblHeaderPKK AS h WHERE h.car = d.car AND ";
// Appended after the filter's condition, hence the leading AND. It has no placeholder and so does
// not disturb the order of the binds.
const char kJksp[] = " AND h.kddok = '957'";

}

QStringList JkspListQuery::filterKinds()
{
    // These words are compared literally in filtered() and in the list window, so a changed
    // spelling has to be changed there too.
    return {QStringLiteral("Agenda No"), QStringLiteral("Agenda Date"), QStringLiteral("Carrier"),
            QStringLiteral("Arival Date"), QStringLiteral("KBPC"), QStringLiteral("Agen Code"),
            QStringLiteral("Status"), QStringLiteral("Car")};
}

ListStatement JkspListQuery::full(const QString& kddok, const QString& agent, const QString& userAgent)
{
    ListStatement s;
    // EXISTS keeps one row per header however many arrival rows it has; a join would repeat it.
    // The agent value only selects the branch: the other one filters by userAgent.
    if (agent.trimmed() == kAllAgents) {
        s.sql = QStringLiteral("SELECT car, noaju, tgaju, nmkapal, kdkpbc, kdagen, status FROM tblHeaderPKK "
                               "WHERE kddok = ? AND EXISTS (SELECT 1 FROM tblDetilPKK AS d WHERE d.car = tblHeaderPKK.car)");
        s.binds << kddok;
    } else {
        s.sql = QStringLiteral("SELECT car, noaju, tgaju, nmkapal, kdkpbc, kdagen, status FROM tblHeaderPKK "
                               "WHERE kddok = '957' AND trim(kdagen) = ? COLLATE NOCASE");
        // The agent's documents also where another installation stored its
        // code with blanks around it (or in other letters).
        s.binds << userAgent.trimmed();
    }
    s.order = SortTerm::ascending({QStringLiteral("tgaju"), QStringLiteral("noaju")});
    // Documents with the same date and number still get a fixed order through the car, which keeps
    // rows from changing places between page reads.
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

ListStatement JkspListQuery::filtered(const QString& kind, const QString& text, const QDate& from, const QDate& to,
                                      const QString& statusCode)
{
    QString where;
    QList<SortTerm> order;
    QVariantList binds;
    // Each branch adds exactly the binds its condition needs, in placeholder order; the date
    // helper appends its own to binds. Kinds that set no order are sorted by the tie-break alone.
    if (kind == QLatin1String("Agenda No")) {
        where = QStringLiteral("h.noaju = ?");
        order = SortTerm::ascending({QStringLiteral("noaju")});
        binds << text;
    } else if (kind == QLatin1String("Agenda Date")) {
        where = ListDateBox::betweenDaysSql(QStringLiteral("h.tgaju"), from, to, binds);
    } else if (kind == QLatin1String("Carrier")) {
        where = QStringLiteral("h.nmkapal = ?");
        order = SortTerm::ascending({QStringLiteral("nmkapal")});
        binds << text;
    } else if (kind == QLatin1String("Arival Date")) {
        where = ListDateBox::betweenDaysSql(QStringLiteral("d.tgtiba"), from, to, binds);
    } else if (kind == QLatin1String("KBPC")) {
        where = QStringLiteral("h.kdkpbc = ?");
        binds << text;
    } else if (kind == QLatin1String("Agen Code")) {
        where = QStringLiteral("trim(h.kdagen) = ? COLLATE NOCASE");
        // Blanks are trimmed on both sides and case is ignored: " abc" typed finds a stored "ABC
        // ". The other text kinds compare the text as typed.
        binds << text.trimmed();
    } else if (kind == QLatin1String("Status")) {
        where = QStringLiteral("h.status = ?");
        // Compares the stored code, so the caller must have translated the status word already.
        order = SortTerm::ascending({QStringLiteral("status")});
        binds << statusCode;
    } else if (kind == QLatin1String("Car")) {
        where = QStringLiteral("d.car = ?");
        order = SortTerm::ascending({QStringLiteral("car")});
        binds << text;
    } else {
        // An unknown kind gives a statement without SQL. Callers should test the kind against
        // filterKinds() first, as the list window does.
        return {};
    }
    // These two kinds filter on arrival columns. SQLite does not reorder a CROSS JOIN, so the
    // arrival rows are narrowed first and their headers looked up afterwards.
    const bool byArrival = kind == QLatin1String("Arival Date") || kind == QLatin1String("Car");
    // Only the condition holds placeholders, so its binds are the statement's binds. The tie-break
    // needs nodatang besides the car, because the join can give several rows for one car.
    return {QString::fromLatin1(byArrival ? kJoinedByArrival : kJoined) + where + QString::fromLatin1(kJksp), binds,
            order, SortTerm::ascending({QStringLiteral("car"), QStringLiteral("nodatang")})};
}

QList<SqlListModel::Column> JkspListQuery::columns(bool filteredList)
{
    const Qt::Alignment centre = Qt::AlignCenter;
    // The order here must equal that of cells(), and the list window reads cells by these
    // positions when it prints. The sort terms name database fields, so Status sorts by its code
    // and not by the word on show.
    return {{QStringLiteral("Agenda No"), SortTerm::ascending({QStringLiteral("noaju")})},
            {QStringLiteral("Agenda Date"), SortTerm::ascending({QStringLiteral("tgaju")}), centre},
            {QStringLiteral("Carrier Name"), SortTerm::ascending({QStringLiteral("nmkapal")}), centre},
            // The full list shows "-" for the arrival date: nothing to sort.
            {QStringLiteral("Arrive Date"), filteredList ? SortTerm::ascending({QStringLiteral("tgtiba")}) : QList<SortTerm>(), centre},
            {QStringLiteral("KBPC"), SortTerm::ascending({QStringLiteral("kdkpbc")}), centre},
            {QStringLiteral("Agen Code"), SortTerm::ascending({QStringLiteral("kdagen")}), centre},
            {QStringLiteral("Status"), SortTerm::ascending({QStringLiteral("status")}), centre},
            {QStringLiteral("Car"), SortTerm::ascending({QStringLiteral("car")}), centre}};
}

QStringList JkspListQuery::cells(const QSqlRecord& r, bool filteredList)
{
    // The full list does not select tgtiba, so the index is -1 there. The test below then yields
    // "-" instead of reading a field that is not in the record.
    const int iTiba = r.indexOf(QStringLiteral("tgtiba"));
    return {ListCellText::text(r.value(QStringLiteral("noaju"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgaju"))),
            ListCellText::text(r.value(QStringLiteral("nmkapal"))),
            filteredList && iTiba >= 0 ? ListCellText::dayMonthYear(r.value(iTiba)) : QStringLiteral("-"),
            ListCellText::text(r.value(QStringLiteral("kdkpbc"))),
            ListCellText::text(r.value(QStringLiteral("kdagen"))),
            ArrivalStatusWords::jkspListWord(ListCellText::text(r.value(QStringLiteral("status")))),
            ListCellText::text(r.value(QStringLiteral("car")))};
}

ListStatement JkspListQuery::findCondition(const QString& text, bool filteredList)
{
    ListStatement s;
    const QString like = SqlListModel::containsPattern(text);
    QStringList any;
    // Adds a condition and its bind together, so placeholders and values stay in step. The '!' is
    // the escape character for wildcards typed in the search text.
    auto add = [&](const QString& expr) {
        any << expr + QStringLiteral(" LIKE ? ESCAPE '!'");
        s.binds << like;
    };
    // The stored columns are searched; a date by the ISO patterns the text
    // can match.
    add(QStringLiteral("noaju"));
    // Dates are stored in another form than they are shown, so a plain LIKE on tgaju would miss a
    // date typed as the list displays it. The helper appends its binds to s.binds in turn.
    any << SqlListModel::dayMonthYearContainsSql(QStringLiteral("tgaju"), text, s.binds);
    add(QStringLiteral("nmkapal"));
    if (filteredList)
        any << SqlListModel::dayMonthYearContainsSql(QStringLiteral("tgtiba"), text, s.binds);
    else
        add(QStringLiteral("'-'"));
    // In the full list the dash shown for the arrival date is searched as a constant, so a search
    // for "-" matches each of its rows, just as the screen shows it.
    add(QStringLiteral("kdkpbc"));
    add(QStringLiteral("kdagen"));
    add(QStringLiteral("car"));
    // The list shows words but the table holds codes, so the text is first matched to the words
    // and each code found becomes an equality test.
    for (const QString& code : ArrivalStatusWords::jkspListCodesHolding(text)) {
        any << QStringLiteral("status = ?");
        s.binds << code;
    }
    // The parentheses keep the OR chain a single term when it is combined with another condition
    // by AND.
    s.sql = u'(' + any.join(QStringLiteral(" OR ")) + u')';
    return s;
}

QList<SqlListModel::FindPart> JkspListQuery::findParts(QSqlDatabase db, const QString& text)
{
    QList<SqlListModel::FindPart> parts = ArrivalFindIndex::parts(db, text, ArrivalStatusWords::jkspListCodesHolding(text));
    // With no parts from the index the result stays empty; adding the part below would turn it
    // into a search for headers without a car only.
    if (parts.isEmpty())
        return {};
    // The list of the agent's own JKSPs shows headers without arrival rows,
    // so a header stored without a car (which the index cannot name) too.
    parts << SqlListModel::FindPart{QStringLiteral("car IS NULL"), {}, {}};
    return parts;
}

QList<JkspListRow> JkspListQuery::rows(QSqlDatabase db, const ListStatement& statement, bool filteredList)
{
    QSqlQuery q = Database::exec(db, statement.ordered(), statement.binds);
    const QSqlRecord r = q.record();
    // The positions are looked up once, before the loop, instead of by name for each row. iTiba is
    // -1 for a full statement, which the arrive line checks before using it.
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
        row.arrive = filteredList && iTiba >= 0 ? ListCellText::dayMonthYear(q.value(iTiba)) : QStringLiteral("-");
        row.kdkpbc = ListCellText::text(q.value(iKpbc));
        row.kdagen = ListCellText::text(q.value(iAgen));
        row.status = ArrivalStatusWords::jkspListWord(ListCellText::text(q.value(iStatus)));
        row.car = ListCellText::text(q.value(iCar));
        out << row;
    }
    return out;
}
