/*
 * Builds the SQL, captions, sort terms and display cells of the RKSP picker and reads its rows.
 * The mode and the requested layout choose one of three queries: unsent manifests, manifests with
 * the RKSP they are based on, or arrivals that no manifest has used. The methods that take the
 * mode and a layout settle the layout through showsManifests, so that query, headings and cells
 * agree. The queries name their shared columns alike (myCar, nodatang, tgdatang, nmkapal), which
 * lets sorting and cell building work on them without knowing which table was read. No state is
 * kept between calls.
 */
#include "arrival/lists/rksppickerquery.h"

#include "arrival/lists/listcelltext.h"
#include "platform/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QString table(bool inward) { return inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader"); }

// The manifests of the direction whose status word is EDIT or READY: the word
// of their "Original" message when there is one, else READY or EDIT by the
// header check's result.
QString unsentManifests(bool inward)
{
    // Both directions must deliver tgtiba and tgjalan, since the date heading sorts by both names;
    // the date that does not belong to the direction comes as an empty text.
    const QString dateColumns = inward ? QStringLiteral("a.tgtiba, '' AS tgjalan") : QStringLiteral("'' AS tgtiba, a.tgjalan");
    // The single placeholder takes IN or OUT from statement(). With a 26-character car such as
    // AAAAAABBBBBB20240115000123, tgdatang becomes 20240115 (characters 13 to 20) and nodatang
    // 000123 (the last six). A status whose word is not in tblTabel yields Null and falls back to
    // the header check, where a Null lengkap counts as EDIT.
    return QStringLiteral(
               "SELECT car, myCar, nodatang, tgdatang, nmkapal, regkapal, tgtiba, tgjalan, kodeagen FROM ("
               "SELECT a.car, a.car AS myCar, substr(a.car, -6) AS nodatang, substr(a.car, 13, 8) AS tgdatang, "
               "a.nmangk AS nmkapal, a.regkapal, %1, a.kodeagen, "
               "ifnull((SELECT t.Uraian FROM tblStatusKom AS s, tblTabel AS t WHERE s.car = a.car "
               "AND trim(s.jndokumen) = ? COLLATE NOCASE AND trim(s.kodekirim) = 'Original' COLLATE NOCASE "
               "AND trim(t.KdTab) || trim(t.KdRec) = '01' || trim(s.status)), "
               "CASE WHEN a.lengkap <> 0 THEN 'READY' ELSE 'EDIT' END) AS uraian FROM %2 AS a "
               "WHERE a.car IS NOT NULL) "
               "WHERE upper(uraian) IN ('READY', 'EDIT')")
        .arg(dateColumns, table(inward));
}

QString manifestsWithRksp(bool inward)
{
    const QString dateColumns = inward ? QStringLiteral("tgtiba, '' AS tgjalan") : QStringLiteral("'' AS tgtiba, tgjalan");
    // Number and date are cut out of carrksp here, not out of car: myCar is the RKSP, car the
    // manifest itself. No status word is looked at, so sent manifests are listed too.
    return QStringLiteral("SELECT car, carrksp AS myCar, substr(carrksp, -6) AS nodatang, substr(carrksp, 13, 8) AS tgdatang, "
                          "nmangk AS nmkapal, regkapal, %1, kodeagen FROM %2 WHERE carrksp IS NOT NULL")
        .arg(dateColumns, table(inward));
}

// An arrival drops out once a manifest header of the direction was made
// from its RKSP. "+d.car" keeps the comparison on the expression index of
// the trimmed RKSP number (a bare column would compare with its affinity and
// read every header for each arrival).
QString unusedArrivals(bool inward)
{
    // The match is on car alone, so one manifest made from an RKSP drops every arrival line under
    // that number. Manifests whose carrksp is Null match nothing and hide no arrival. An arrival
    // line without its header is left out by the inner join.
    return QStringLiteral("SELECT d.car AS myCar, d.nodatang, d.tgdatang, h.nmkapal, h.regkapal, d.tgtiba, d.tgjalan "
                          "FROM tblDetilPKK AS d INNER JOIN tblHeaderPKK AS h ON d.car = h.car "
                          "WHERE d.nodatang IS NOT NULL "
                          "AND NOT EXISTS (SELECT 1 FROM %1 AS m WHERE trim(m.carrksp) = +d.car)")
        .arg(table(inward));
}
}

bool RkspPickerQuery::showsManifests(const QString& mode, bool manifestLayout)
{
    // The comparison is exact: "all" in lower case gives the arrival layout, and statement() then
    // lists the unused arrivals.
    return manifestLayout && mode == QLatin1String("ALL");
}

QStringList RkspPickerQuery::arrivalHeaders()
{
    return {QStringLiteral("Nomor RKSP"), QStringLiteral("Tgl. RKSP"),  QStringLiteral("Nama Kapal"),
            QStringLiteral("Register Kapal"), QStringLiteral("Tgl. TIba"), QStringLiteral("Tgl. Jalan"),
            QStringLiteral("car")};
}

QStringList RkspPickerQuery::manifestHeaders()
{
    // The two empty captions fill the layout up to seven columns, matching the two empty cells and
    // the two empty sort entries at the same positions.
    return {QStringLiteral("Tgl, No Aju Manifest"), QStringLiteral("Reg kapal"), QStringLiteral("Nama Kapal"),
            QStringLiteral("Tgl Tiba"), QStringLiteral("ID"), QString(), QString()};
}

ListStatement RkspPickerQuery::statement(const QString& mode, bool manifestLayout, bool inward)
{
    ListStatement s;
    if (showsManifests(mode, manifestLayout)) {
        s.sql = unsentManifests(inward);
        // Only this query has a placeholder; the other two must run with no bound value.
        s.binds << (inward ? QStringLiteral("IN") : QStringLiteral("OUT"));
        s.order = SortTerm::ascending({QStringLiteral("car")});
    } else if (mode == QLatin1String("ALL")) {
        s.sql = manifestsWithRksp(inward);
        s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    } else {
        s.sql = unusedArrivals(inward);
        s.order = SortTerm::ascending({QStringLiteral("nodatang")});
        s.tieBreak = SortTerm::ascending({QStringLiteral("myCar")});
    }
    return s;
}

QList<SqlListModel::Column> RkspPickerQuery::columns(const QString& mode, bool manifestLayout)
{
    // From here on the flag means the layout really shown, so a manifest layout asked for with
    // "PLUS" still gets the arrival headings.
    manifestLayout = showsManifests(mode, manifestLayout);
    const QStringList captions = manifestLayout ? manifestHeaders() : arrivalHeaders();
    auto by = [](const QString& column) { return SortTerm::by(column); };
    // Entries pair with the captions by position, and each list needs one for every caption
    // because the loop below reads them with at(i). The first manifest heading shows date and
    // number in one cell, hence its two sort terms.
    const QList<QList<SortTerm>> sorts = manifestLayout
        ? QList<QList<SortTerm>>{SortTerm::ascending({QStringLiteral("tgdatang"), QStringLiteral("nodatang")}),
                                 by(QStringLiteral("regkapal")), by(QStringLiteral("nmkapal")),
                                 SortTerm::ascending({QStringLiteral("tgtiba"), QStringLiteral("tgjalan")}),
                                 by(QStringLiteral("kodeagen")), {}, {}}
        : QList<QList<SortTerm>>{by(QStringLiteral("nodatang")), by(QStringLiteral("tgdatang")),
                                 by(QStringLiteral("nmkapal")), by(QStringLiteral("regkapal")),
                                 by(QStringLiteral("tgtiba")), by(QStringLiteral("tgjalan")), by(QStringLiteral("myCar"))};
    QList<SqlListModel::Column> out;
    for (int i = 0; i < captions.size(); ++i)
        out << SqlListModel::Column{captions.at(i), sorts.at(i)};
    return out;
}

QString RkspPickerQuery::keyColumn(const QString& mode)
{
    return mode == QLatin1String("ALL") ? QStringLiteral("car") : QStringLiteral("myCar");
}

// Has no mode to check, so the caller must pass the layout already settled by showsManifests, as
// rows() does.
QStringList RkspPickerQuery::cells(const QSqlRecord& r, bool manifestLayout, bool inward)
{
    auto value = [&r](const char* name) { return r.value(QString::fromLatin1(name)); };
    const QString nodatang = ListCellText::text(value("nodatang"));
    if (manifestLayout) {
        // Only one of the two dates is filled by the query, the arrival for inward and the
        // departure for outward manifests.
        const QString date = ListCellText::dayMonthYear(inward ? value("tgtiba") : value("tgjalan"));
        return {ListCellText::dayMonthYear(value("tgdatang")) + QStringLiteral(" | ") + nodatang,
                ListCellText::text(value("regkapal")).trimmed(),
                ListCellText::text(value("nmkapal")),
                date,
                ListCellText::text(value("kodeagen")),
                QString(),
                QString()};
    }
    return {nodatang,
            ListCellText::dayMonthYear(value("tgdatang")),
            ListCellText::text(value("nmkapal")),
            ListCellText::text(value("regkapal")),
            ListCellText::dayMonthYear(value("tgtiba")),
            ListCellText::dayMonthYear(value("tgjalan")),
            ListCellText::text(value("myCar"))};
}

QList<RkspPickerRow> RkspPickerQuery::rows(QSqlDatabase db, const QString& mode, bool manifestLayout, bool inward)
{
    const bool manifests = showsManifests(mode, manifestLayout);
    const ListStatement s = statement(mode, manifestLayout, inward);
    QSqlQuery q = Database::exec(db, s.ordered(), s.binds);
    QList<RkspPickerRow> out;
    while (q.next()) {
        const QSqlRecord r = q.record();
        // The arrivals of "PLUS" have no car or kodeagen column; looking up the index first turns
        // a missing column into an empty text.
        auto text = [&r](const char* name) {
            const int i = r.indexOf(QString::fromLatin1(name));
            return i < 0 ? QString() : ListCellText::text(r.value(i));
        };
        RkspPickerRow row;
        row.car = text("car");
        row.myCar = text("myCar");
        row.kodeagen = text("kodeagen");
        row.columns = cells(r, manifests, inward);
        out << row;
    }
    return out;
}

bool RkspPickerQuery::agentRegistered(const QString& code)
{
    // Blanks are cut on both sides and ASCII case is ignored, so " abc " finds a stored "ABC". The
    // row's content does not matter, only whether there is one.
    QSqlQuery q(Database::main());
    if (!q.prepare(QStringLiteral("SELECT 1 FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE")))
        Database::raise(q.lastError());
    // An agent code another installation stored with blanks around it is
    // the agent's.
    q.addBindValue(code.trimmed());
    if (!q.exec())
        Database::raise(q.lastError());
    return q.next();
}
