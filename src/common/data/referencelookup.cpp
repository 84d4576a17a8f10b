/*
 * Builds the SQL text behind the reference lists and runs the small lookups on them. A list's
 * table text and column names go into BuildReferenceListQuery, whose select the later functions
 * wrap as a subquery to filter it, to test it for rows or to learn its column types.
 * ReferenceDescription takes the same table text to turn one code into its description. Values
 * travel apart from the text as binds, so their order must follow the question marks: those of the
 * table text first, then those of an added condition.
 */
#include "common/data/referencelookup.h"
#include "common/data/sqllistmodel.h"

#include "platform/database.h"

#include "common/text/regional.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

// The first text goes in straight after FROM, so it may be a join with its own condition, not just
// a table name. The text for ShipsOfAgent also holds a question mark, so each query made from it
// needs the agent's code bound first.
ReferenceTable ReferenceTableOf(ReferenceList list)
{
    switch (list) {
    case ReferenceList::Ports:
        return {QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport")};
    case ReferenceList::Agents:
        return {QStringLiteral("tblshipping"), QStringLiteral("kodeagen"), QStringLiteral("namaagen")};
    case ReferenceList::ManifestAgents:
        return {QStringLiteral("TblShipping"), QStringLiteral("kodeagen"), QStringLiteral("namaagen")};
    case ReferenceList::CustomsOffices:
        return {QStringLiteral("tblkpbc"), QStringLiteral("kdkpbc"), QStringLiteral("URKDKPBC")};
    case ReferenceList::Countries:
        return {QStringLiteral("tblcountry"), QStringLiteral("kdcountry"), QStringLiteral("nmcountry")};
    // SQLite does not reorder the tables of a CROSS JOIN, so D stays the outer loop. With a plain
    // join the planner would be free to start from H.
    case ReferenceList::Bc10Numbers:
        // The arrival rows first, through their index on the number and
        // date (the list's own order), each with its document looked up:
        // read from the documents, every page and every count would sort
        // the whole join. "nobc > ''" is the range of that index; it keeps
        // the same rows as "<> ''".
        return {QStringLiteral("tblDetilPkk AS D CROSS JOIN tblHEADERPkk AS H Where H.car = D.car and  h.kddok='781' "
                               "and d.nobc > '' and d.nobc <>''"),
                QStringLiteral("NOBC"), QStringLiteral("TGBC")};
    case ReferenceList::ShipsOfAgent:
        // The agent's ships also where another installation stored its code
        // with blanks around it or in other letters.
        return {QStringLiteral("tblkapal as a,tblcountry as b where a.flag=b.kdcountry and "
                               "trim(kdagen) = trim(?) COLLATE NOCASE"),
                QStringLiteral("nmkapal"), QStringLiteral("regkapal"), true};
    case ReferenceList::Packages:
        return {QStringLiteral("tblKemasan1"), QStringLiteral("KdEdi"), QStringLiteral("UrEdi")};
    case ReferenceList::PackageKinds:
        return {QStringLiteral("tblkemasan1"), QStringLiteral("kdedi"), QStringLiteral("uredi")};
    case ReferenceList::HsCodes:
        return {QStringLiteral("tbl_hs"), QStringLiteral("hs"), QStringLiteral("description")};
    case ReferenceList::Berths:
        return {QStringLiteral("tbltambat"), QStringLiteral("kd_tambat"), QStringLiteral("nm_tambat")};
    }
    return {};
}

// The key column, compared without regard to case, picks the form of the list. The suffix opens
// with its own "where", so for that text box the table text must not hold a condition yet. It
// keeps a code ending in 0300 and drops one ending in 0000 or 0301.
ReferenceListQuery BuildReferenceListQuery(const QString& textBoxName, const QString& table, const QString& keyColumn,
                                           const QString& descColumn, const QVariantList& binds)
{
    // The customs-documents window lists the main offices only.
    const QString suffix = textBoxName.toUpper() == QStringLiteral("TXTKDKANTOR")
        ? QStringLiteral(" where substr(kdkpbc,-2)='00' and substr(kdkpbc,-4) <> '0000'")
        : QString();
    ReferenceListQuery q;
    q.binds = binds;
    const QString key = keyColumn.toUpper();
    // The order stands both in the SQL and in q.order; change the two together. descColumn is not
    // used here, nor in the ships form.
    if (key == QStringLiteral("NOBC")) {
        q.set = ReferenceListQuery::Bc10;
        q.sql = QStringLiteral("select * from ") + table + suffix + QStringLiteral(" order by nobc,tgbc desc");
        q.columns = {{QStringLiteral("Nomor BC.10"), 1500, QStringLiteral("nobc")},
                     {QStringLiteral("Tgl BC.10"), 5000, QStringLiteral("tgbc"), true}};
        // By number, and the latest date first within a number.
        q.order = {SortTerm(ReferenceListColumn(QStringLiteral("nobc"))),
                   SortTerm(ReferenceListColumn(QStringLiteral("tgbc")), Qt::DescendingOrder)};
    } else if (key == QStringLiteral("NMKAPAL")) {
        // Everything is selected because the columns come from both joined tables: nmcountry
        // belongs to tblcountry, so the table text must join it.
        q.set = ReferenceListQuery::Ships;
        q.sql = QStringLiteral("select * from ") + table + suffix;
        q.columns = {{QStringLiteral("Nama Kapal"), 3500, QStringLiteral("nmkapal")},
                     {QStringLiteral("Bendera"), 2500, QStringLiteral("nmcountry")},
                     {QStringLiteral("Kode Bendera"), 1000, QStringLiteral("flag")},
                     {QStringLiteral("No Register"), 1000, QStringLiteral("regkapal")}};
    } else {
        // The aliases kd and ur let one pair of columns serve tables with different column names.
        // For the ports this gives "select kdport as kd, nmport as ur from tblpelabuhan".
        q.set = ReferenceListQuery::Generic;
        q.sql = QStringLiteral("select ") + keyColumn + QStringLiteral(" as kd, ") + descColumn
            + QStringLiteral(" as ur from ") + table + suffix;
        q.columns = {{QStringLiteral("Kode"), 1500, QStringLiteral("Kd")},
                     {QStringLiteral("Uraian"), 5000, QStringLiteral("Ur")}};
    }
    return q;
}

// Reads the first row whose key equals the code and returns its description in capitals. An empty
// result can mean no row or an empty description; only found tells them apart.
QString ReferenceDescription(const QString& table, const QString& keyColumn, const QString& descColumn,
                             const QString& code, bool* found, const QVariantList& binds)
{
    // A table text that already holds its condition gets the key as one more.
    static const QRegularExpression hasWhere(QStringLiteral("\\swhere\\s"), QRegularExpression::CaseInsensitiveOption);
    const QString joiner = hasWhere.match(table).hasMatch() ? QStringLiteral(" and ") : QStringLiteral(" where ");
    // The key's question mark comes last in the text, so the code is bound after the table's own
    // values. For an agent's ships the binds are the agent's code, then the ship's key.
    QSqlQuery q = Database::exec(QStringLiteral("Select ") + descColumn + QStringLiteral(" From ") + table + joiner
                                     + keyColumn + QStringLiteral(" = ?"),
                                 binds + QVariantList{code});
    if (!q.next()) {
        if (found)
            *found = false;
        return QString();
    }
    if (found)
        *found = true;
    return q.value(0).toString().toUpper();
}

namespace {
// Decides whether a column is searched by equality or by pattern; a type not named here counts as
// text.
bool isNumericColumnType(int id)
{
    switch (id) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A result column's name as SQL takes it.
QString quotedColumn(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// SQL for the short date of a date column, as the list shows it: ISO text
// and the yyyymmdd an older installation stored, each cut at its own places
// (other text as it stands).
QString shortDateColumnSql(const QString& column)
{
    const QString format = Regional::current().shortDate;
    // Turns each run of one letter in the format into one SQL piece and joins the pieces with ||.
    // The arguments are the places, counted from 1, where day, month and year start in the stored
    // text. With dd/MM/yyyy and 9, 6, 1, the text 2024-03-07 is cut into 07, 03 and 2024 and shown
    // as 07/03/2024.
    const auto shown = [&](int day, int month, int year) {
        QStringList parts;
        for (int i = 0; i < format.size();) {
            int n = 1;
            while (i + n < format.size() && format[i + n] == format[i])
                ++n;
            // A single d or M drops the leading zero, so 07 shows as 7. A year of fewer than four
            // letters starts two places later and takes two digits, 24 from 2024.
            const QChar c = format[i];
            // A day, month or year is cut from the column; anything else (the
            // separator) is a literal with no column in it.
            if (c == u'd')
                parts << (n >= 2 ? QStringLiteral("substr(%1, %2, 2)") : QStringLiteral("ltrim(substr(%1, %2, 2), '0')")).arg(column).arg(day);
            else if (c == u'M')
                parts << (n >= 2 ? QStringLiteral("substr(%1, %2, 2)") : QStringLiteral("ltrim(substr(%1, %2, 2), '0')")).arg(column).arg(month);
            else if (c == u'y')
                parts << (n >= 4 ? QStringLiteral("substr(%1, %2, 4)") : QStringLiteral("substr(%1, %2, 2)")).arg(column).arg(n >= 4 ? year : year + 2);
            else
                parts << u'\'' + format.mid(i, n).replace(u'\'', QStringLiteral("''")) + u'\'';
            i += n;
        }
        return parts.join(QStringLiteral(" || "));
    };
    // A null date matches neither pattern and ends as empty text through the ELSE. All texts go in
    // with one arg call, so a percent sign inside one of them is not taken for a place marker.
    return QStringLiteral("CASE WHEN %1 LIKE '____-__-__%' THEN %2 "
                          "WHEN %4 THEN %3 ELSE ifnull(%1, '') END")
        .arg(column, shown(9, 6, 1), shown(7, 5, 1), SqlListModel::heldAsYearMonthDay(column));
}
}

QString ReferenceListColumn(const QString& name) { return quotedColumn(name); }

// LIMIT 1 lets the query stop at the first row instead of counting them. The SQL is placed in
// brackets, so it must be a single select without a closing semicolon.
bool ListHasRows(const QString& sql, const QVariantList& binds)
{
    QSqlQuery any = Database::exec(QStringLiteral("SELECT 1 FROM (") + sql + QStringLiteral(") AS l LIMIT 1"), binds);
    return Database::next(any);
}

// Wrapping the list lets the condition use its result names, such as Kd, whether or not the inner
// text already has a condition or an order. Values for the condition are bound after those of the
// list.
QString ReferenceListFilteredSql(const QString& sql, const QString& condition)
{
    if (condition.isEmpty())
        return sql;
    return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS v WHERE ") + condition;
}

// Gives a condition with one question mark. For a numeric column the caller binds the number;
// otherwise it binds a LIKE pattern in which "!" must precede a literal %, _ or !, so a search for
// 50% is written 50!%.
QString ReferenceListFilterCondition(const ListViewColumn& column, bool numeric)
{
    const QString name = quotedColumn(column.key);
    if (numeric)
        return name + QStringLiteral(" = ?");
    // A date is matched against the text the user sees, not the stored one, so a pattern follows
    // the current short date format. Null becomes empty text, because a null would fail even the
    // pattern % and drop the row.
    const QString shown = column.date ? shortDateColumnSql(name) : QStringLiteral("ifnull(%1, '')").arg(name);
    return shown + QStringLiteral(" LIKE ? ESCAPE '!'");
}

// Matches the whole value, with no wildcards, unlike the search condition above. A null key is
// compared as empty text.
QString ReferenceListKeyCondition(const ListViewColumn& column)
{
    return QStringLiteral("ifnull(%1, '') = ?").arg(quotedColumn(column.key));
}

// Learns the types from the first row of the result, giving one flag per column in the order of
// the columns.
QList<bool> ReferenceListNumericColumns(const QString& sql, const QVariantList& binds,
                                        const QList<ListViewColumn>& columns)
{
    QList<bool> numeric;
    QSqlQuery first = Database::exec(Database::main(),
                                     QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS l LIMIT 1"), binds);
    // With no row the returned list stays empty rather than filled with false, so a caller must
    // check its size before indexing it.
    if (first.next())
        for (const ListViewColumn& c : columns) {
            // The name is looked up without regard to case, so the key Kd finds the alias kd. A
            // column missing from the result counts as not numeric, which keeps the flags in step
            // with the columns.
            const int idx = first.record().indexOf(c.key);
            numeric << (idx >= 0 && isNumericColumnType(first.record().field(idx).metaType().id()));
        }
    return numeric;
}
