/*
 * Builds the rows and column titles of a picker that lists either manifests or arrivals. rows()
 * chooses one of three queries from the mode and the layout, runs it against the inward or outward
 * manifest table, and turns the records into seven display cells plus the keys car, myCar and
 * kodeagen. It looks columns up by name, so a query may leave out one it has no value for. Titles
 * have to be chosen with showsManifests(), the test rows() itself uses to lay out its cells.
 */
#include "arrival/rksppickerquery.h"

#include "arrival/listcelltext.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QString table(bool inward) { return inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader"); }

// The manifests of the direction whose status word is EDIT or READY: the word
// of their "Original" message when there is one, else READY or EDIT by the
// header check's result.
QString unsentManifests(bool inward)
{
    const QString dateColumns = inward ? QStringLiteral("a.tgtiba, '' AS tgjalan") : QStringLiteral("'' AS tgtiba, a.tgjalan");
    // The lookup key is '01' followed by the trimmed status, so a status of '02' finds the
    // tblTabel row whose KdTab and KdRec join to '0102'. With no such message or word the subquery
    // gives NULL and ifnull falls back to lengkap, where a NULL counts as EDIT. The one
    // placeholder takes the IN or OUT that rows() binds.
    return QStringLiteral(
               "SELECT car, myCar, nodatang, tgdatang, nmkapal, regkapal, tgtiba, tgjalan, kodeagen FROM ("
               "SELECT a.car, a.car AS myCar, substr(a.car, -6) AS nodatang, substr(a.car, 13, 8) AS tgdatang, "
               "a.nmangk AS nmkapal, a.regkapal, %1, a.kodeagen, "
               "ifnull((SELECT t.Uraian FROM tblStatusKom AS s, tblTabel AS t WHERE s.car = a.car "
               "AND trim(s.jndokumen) = ? AND trim(s.kodekirim) = 'Original' "
               "AND trim(t.KdTab) || trim(t.KdRec) = '01' || trim(s.status)), "
               "CASE WHEN a.lengkap <> 0 THEN 'READY' ELSE 'EDIT' END) AS uraian FROM %2 AS a) "
               "WHERE upper(uraian) IN ('READY', 'EDIT') ORDER BY car")
        .arg(dateColumns, table(inward));
}

QString manifestsWithRksp(bool inward)
{
    const QString dateColumns = inward ? QStringLiteral("tgtiba, '' AS tgjalan") : QStringLiteral("'' AS tgtiba, tgjalan");
    // Number and date are cut out of the RKSP's car by position: AAAAAABBBBBB20240131000123 gives
    // the date 20240131 and the number 000123. A NULL carrksp makes nodatang NULL too, and rows()
    // drops such a record.
    return QStringLiteral("SELECT car, carrksp AS myCar, substr(carrksp, -6) AS nodatang, substr(carrksp, 13, 8) AS tgdatang, "
                          "nmangk AS nmkapal, regkapal, %1, kodeagen FROM %2")
        .arg(dateColumns, table(inward));
}

// An arrival drops out once a manifest header of the direction was made
// from its RKSP.
QString unusedArrivals(bool inward)
{
    // NOT IN against a list holding a NULL is never true in SQL, so without the IS NOT NULL filter
    // a single manifest without an RKSP would empty the result.
    return QStringLiteral("SELECT d.car AS myCar, d.nodatang, d.tgdatang, h.nmkapal, h.regkapal, d.tgtiba, d.tgjalan "
                          "FROM tblDetilPKK AS d INNER JOIN tblHeaderPKK AS h ON d.car = h.car "
                          "WHERE d.car NOT IN (SELECT trim(carrksp) FROM %1 WHERE carrksp IS NOT NULL) "
                          "ORDER BY d.nodatang")
        .arg(table(inward));
}
}

bool RkspPickerQuery::showsManifests(const QString& mode, bool manifestLayout)
{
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
    // Two blank titles bring the list to seven, the number of cells rows() puts in a row.
    return {QStringLiteral("Tgl, No Aju Manifest"), QStringLiteral("Reg kapal"), QStringLiteral("Nama Kapal"),
            QStringLiteral("Tgl Tiba"), QStringLiteral("ID"), QString(), QString()};
}

QList<RkspPickerRow> RkspPickerQuery::rows(QSqlDatabase db, const QString& mode, bool manifestLayout, bool inward)
{
    QString sql;
    QVariantList binds;
    const bool manifests = showsManifests(mode, manifestLayout);
    if (manifests) {
        sql = unsentManifests(inward);
        binds << (inward ? QStringLiteral("IN") : QStringLiteral("OUT"));
    } else if (mode == QLatin1String("ALL")) {
        sql = manifestsWithRksp(inward);
    } else {
        // Any mode other than ALL comes here, whatever the layout.
        sql = unusedArrivals(inward);
    }
    QSqlQuery q = Database::exec(db, sql, binds);
    const QSqlRecord r = q.record();
    const int iCar = r.indexOf(QStringLiteral("car")), iMyCar = r.indexOf(QStringLiteral("myCar")),
              iNodatang = r.indexOf(QStringLiteral("nodatang")), iTgdatang = r.indexOf(QStringLiteral("tgdatang")),
              iKapal = r.indexOf(QStringLiteral("nmkapal")), iReg = r.indexOf(QStringLiteral("regkapal")),
              iTiba = r.indexOf(QStringLiteral("tgtiba")), iJalan = r.indexOf(QStringLiteral("tgjalan")),
              iAgen = r.indexOf(QStringLiteral("kodeagen"));
    // indexOf() gives -1 for a column the chosen query lacks, as with car and kodeagen for
    // arrivals; that reads as a null value.
    auto value = [&q](int i) { return i < 0 ? QVariant() : q.value(i); };
    QList<RkspPickerRow> out;
    while (q.next()) {
        if (value(iNodatang).isNull())
            continue;
        RkspPickerRow row;
        row.car = ListCellText::text(value(iCar));
        row.myCar = ListCellText::text(value(iMyCar));
        row.kodeagen = ListCellText::text(value(iAgen));
        const QString nodatang = ListCellText::text(value(iNodatang));
        if (manifests) {
            const QString date = inward ? ListCellText::dayMonthYear(value(iTiba)) : ListCellText::dayMonthYear(value(iJalan));
            // The cells follow manifestHeaders(): register before ship name, the reverse of the
            // arrival layout.
            row.columns = {ListCellText::dayMonthYear(value(iTgdatang)) + QStringLiteral(" | ") + nodatang,
                           ListCellText::text(value(iReg)).trimmed(),
                           ListCellText::text(value(iKapal)),
                           date,
                           row.kodeagen,
                           QString(),
                           QString()};
        } else {
            row.columns = {nodatang,
                           ListCellText::dayMonthYear(value(iTgdatang)),
                           ListCellText::text(value(iKapal)),
                           ListCellText::text(value(iReg)),
                           ListCellText::dayMonthYear(value(iTiba)),
                           ListCellText::dayMonthYear(value(iJalan)),
                           row.myCar};
        }
        out << row;
    }
    return out;
}
