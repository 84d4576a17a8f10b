/*
 * Builds the statements behind the RKSP and JKSP print lists and turns their records into display
 * cells. Both kinds share one filter and order from make and differ in their fourth column: first
 * arrival date for RKSP, origin port for JKSP. The SQL aliases tie the statements to cells, which
 * looks values up by name. Callers then pick cells by position, so columns, cells and those
 * positions have to change together.
 */
#include "arrival/print/printliststatement.h"

#include "common/data/documentcodes.h"
#include "arrival/lists/listcelltext.h"
#include "arrival/print/printtexts.h"
#include "reference/rules/referencenames.h"
#include "common/data/settings.h"
#include "platform/database.h"

#include <QSqlQuery>

namespace {
// The select has to name the header table h and end before its WHERE, which is added here. kddok
// goes into the SQL text itself, so it must be a fixed code; the agent is bound instead.
ListStatement make(const QString& select, const QString& kddok, const QString& userAgent)
{
    ListStatement s;
    // A Null status also drops out, because NOT IN then yields Null rather than true.
    s.sql = select + QStringLiteral(" WHERE h.kddok = '") + kddok
          + QStringLiteral("' AND trim(h.status) NOT IN ('00', '99')");
    // An agent code stored with blanks around it (or in other letters), in
    // the rows, the login or the installation's setting, is the agent's.
    if (!ReferenceNames::isInstallationAgent(userAgent, ReadSetting(0))) {
        // The placeholder and its bind are added together, or the counts would differ. A login "
        // ab " finds rows stored as "AB"; rows with a Null agent are left out.
        s.sql += QStringLiteral(" AND trim(h.kdagen) = ? COLLATE NOCASE");
        s.binds << userAgent.trimmed();
    }
    s.order = SortTerm::ascending({QStringLiteral("tgaju"), QStringLiteral("noaju")});
    // Documents of different agents can share date and number; car settles their order.
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}
}

ListStatement PrintListStatement::rksp(const QString& userAgent)
{
    // The arrival date comes from the row with the lowest nodatang, not the earliest date: if row
    // 1 says 5 May and row 2 says 3 May, 5 May is listed. A subquery keeps one line per document,
    // and one without arrival rows stays listed with a Null date.
    return make(QStringLiteral("SELECT h.car AS car, h.noaju AS noaju, h.tgaju AS tgaju, h.nmkapal AS nmkapal, "
                               "(SELECT d.tgtiba FROM tblDetilPKK AS d WHERE d.car = h.car ORDER BY d.nodatang "
                               "LIMIT 1) AS tgtiba, h.kdkpbc AS kdkpbc, h.kdagen AS kdagen, h.status AS status, "
                               "h.moda AS moda FROM tblHeaderPKK AS h"),
                QString(DocumentCode::Rksp), userAgent);
}

ListStatement PrintListStatement::jksp(const QString& userAgent)
{
    return make(QStringLiteral("SELECT h.car AS car, h.noaju AS noaju, h.tgaju AS tgaju, h.nmkapal AS nmkapal, "
                               "h.pelasal AS pelasal, h.kdkpbc AS kdkpbc, h.kdagen AS kdagen, h.status AS status, "
                               "h.moda AS moda FROM tblHeaderPKK AS h"),
                QString(DocumentCode::Jksp), userAgent);
}

ListStatement PrintListStatement::of(Kind kind, const QString& userAgent)
{
    return kind == Kind::Rksp ? rksp(userAgent) : jksp(userAgent);
}

QList<SqlListModel::Column> PrintListStatement::columns(bool rksp)
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"No", "Tanggal", "Carrier", rksp ? "Tiba" : "Origin", "KPBC", "Agen", "Status", "Moda"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

QStringList PrintListStatement::cells(const QSqlRecord& r, bool rksp)
{
    auto v = [&r](const char* column) { return r.value(QString::fromLatin1(column)); };
    return {PrintTexts::text(v("noaju")),
            ListCellText::dayMonthYear(v("tgaju")),
            PrintTexts::text(v("nmkapal")),
            rksp ? ListCellText::dayMonthYear(v("tgtiba")) : PrintTexts::text(v("pelasal")),
            PrintTexts::text(v("kdkpbc")),
            PrintTexts::text(v("kdagen")),
            PrintTexts::printListWord(PrintTexts::text(v("status"))),
            PrintTexts::text(v("moda"))};
}

// Reads the whole list at once, with the status already turned into its word; no match gives an
// empty list.
QList<PrintListStatement::Row> PrintListStatement::read(Kind kind, const QString& userAgent)
{
    const ListStatement st = of(kind, userAgent);
    QSqlQuery q = Database::exec(st.ordered(), st.binds);
    QList<Row> rows;
    while (q.next())
        rows << Row{PrintTexts::text(q.value(QStringLiteral("car"))), cells(q.record(), kind == Kind::Rksp)};
    return rows;
}
