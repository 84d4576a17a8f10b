/*
 * Builds the text lines that summarise one manifest. A fixed block comes straight from the header
 * row handed in; then each group of the direction is passed to groupLines, which appends to the
 * same list. The header row also decides which groups appear, through the flag column each group
 * names, while their figures are queried from the pos or recap rows in the given database. The
 * name query and the totals query each catch their own KavError, so a failed one is logged and
 * shortens the text instead of ending the summary.
 */
#include "manifest/record/manifestsummary.h"

#include "common/data/errorlog.h"
#include "manifest/record/manifestgroups.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
// A stored value as the runtime writes it: texts as stored, numbers without
// grouping, Null as empty text.
QString plain(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    // Fifteen significant digits hide binary rounding: a sum stored as 0.30000000000000004 prints
    // as 0.3, and 1250.0 prints as 1250 without trailing zeros.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

QString columnText(const QSqlRecord& r, const char* column)
{
    // A column the record lacks gives empty text, so the label line still appears with nothing
    // after it.
    const int i = r.indexOf(QLatin1String(column));
    return i < 0 ? QString() : plain(r.value(i));
}

bool flagSet(const QSqlRecord& r, const QString& flag)
{
    const int i = r.indexOf(flag);
    if (i < 0 || r.value(i).isNull())
        return false;
    // Flags may be stored as numbers or as text. Whatever reads as a number counts as set when it
    // is not zero, so 1, -1 and "1" are set and "0" is not. Other text falls to toBool(), where
    // empty text and "false" are not set and "Y" is.
    bool ok = false;
    const double v = r.value(i).toDouble(&ok);
    return ok ? v != 0 : r.value(i).toBool();
}

void groupLines(QStringList& out, QSqlDatabase db, const QString& detail, const QString& car, const SummaryGroup& g,
                const QSqlRecord& header)
{
    if (!flagSet(header, g.flag))
        return;
    QString sql;
    QVariantList binds;
    if (g.kind == u'D') {
        // Not split: no split count, 0, or empty text or blanks (as another
        // installation writes an unsplit pos).
        const QString unsplit = QStringLiteral("(npecah IS NULL OR TRIM(npecah) = '' OR npecah = 0)");
        // Both the sums and the B/L count leave out pos that were split. The count also skips rows
        // whose nopos is empty or Null, though their weight and packages still enter the sums, so
        // the two can cover different rows.
        sql = QStringLiteral("SELECT sum(jmlkemas) AS vJmKemas, sum(bruto) AS vBruto, sum(volume) AS vVolume, "
                             "sum(jmlcont) AS vJmCont, "
                             "(SELECT count(*) FROM %1 WHERE car = ? AND nopos <> '' AND kdgrup = ? "
                             "AND %2) AS vJmbl "
                             "FROM %1 WHERE car = ? AND kdgrup = ? AND %2")
                  .arg(detail, unsplit);
        // The placeholders are positional: the first pair belongs to the counting subquery, the
        // second to the outer query.
        binds = {car, g.code, car, g.code};
    } else {
        // For the other kinds a row carries its own B/L count in gjmbl, so the counts are summed
        // rather than the rows counted.
        sql = QStringLiteral("SELECT sum(jmlkemas) AS vJmKemas, sum(bruto) AS vBruto, sum(volume) AS vVolume, "
                             "sum(jmlcont) AS vJmCont, sum(gjmbl) AS vJmbl FROM %1 WHERE car = ? AND kdgrup = ?")
                  .arg(detail);
        binds = {car, g.code};
    }
    QString name;
    try {
        QSqlQuery q = Database::exec(db, QStringLiteral("SELECT urkdgrup FROM tblGrup WHERE kdgrup = ?"), {g.code});
        if (q.next())
            name = plain(q.value(0));
    } catch (const KavError& e) {
        // The totals stand without the group's name.
        LogError(QStringLiteral("manifest summary: group name"), e);
    }
    // Written whether or not the lookup succeeded: a group without a name leaves an empty line
    // here, and its totals still follow.
    out << name;
    try {
        QSqlQuery q = Database::exec(db, sql, binds);
        // An aggregate without GROUP BY returns one row even when nothing matches. The sums are
        // then Null, so a flagged group without rows shows its labels with blank figures.
        if (!q.next())
            return;
        out << QStringLiteral("   - Jumlah BL/Pos    : ") + plain(q.value(QStringLiteral("vJmbl")))
            << QStringLiteral("   - Bruto            : ") + plain(q.value(QStringLiteral("vBruto"))) + QStringLiteral(" Kgm")
            << QStringLiteral("   - Volume           : ") + plain(q.value(QStringLiteral("vVolume"))) + QStringLiteral(" M3")
            << QStringLiteral("   - Jumlah Kemasan   : ") + plain(q.value(QStringLiteral("vJmKemas")))
            << QStringLiteral("   - Jumlah Kontainer : ") + plain(q.value(QStringLiteral("vJmCont")));
    } catch (const KavError& e) {
        // The group's name stands without its totals.
        LogError(QStringLiteral("manifest summary: totals"), e);
    }
}
}

QStringList ManifestSummary::lines(const QString& headerTable, const QSqlRecord& header, QSqlDatabase db)
{
    // A default-constructed QSqlDatabase is not valid, which is how a caller asks for the working
    // database.
    if (!db.isValid())
        db = Database::main();
    const bool inward = headerTable == QLatin1String("tblInmanHeader");
    QStringList out;
    out << QStringLiteral("CAR          : ") + columnText(header, "car")
        << QStringLiteral("Nama Kapal   : ") + columnText(header, "nmangk")
        << (inward ? QStringLiteral("Tanggal Tiba : ") + columnText(header, "tgtiba")
                   : QStringLiteral("Tanggal Jalan : ") + columnText(header, "tgjalan"))
        << QStringLiteral("No.BC 1.0    : ") + columnText(header, "nobc10")
        << QStringLiteral("Tgl BC 1.0   : ") + columnText(header, "tgbc10")
        << QString(82, u'-')
        << QStringLiteral("TOTAL :")
        << QStringLiteral("- Jumlah BL/Pos    : ") + columnText(header, "hjmlbl")
        << QStringLiteral("- Bruto            : ") + columnText(header, "hbruto") + QStringLiteral(" Kgm")
        << QStringLiteral("- Volume           : ") + columnText(header, "hvolume") + QStringLiteral(" M3")
        << QStringLiteral("- Jumlah Kemasan   : ") + columnText(header, "hjmlkemas")
        << QStringLiteral("- Jumlah Kontainer : ") + columnText(header, "hjmlcont")
        << QString()
        << QStringLiteral("Rincian :");
    const ManifestDirection direction = inward ? ManifestDirection::Inward : ManifestDirection::Outward;
    const QString detail = inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil");
    const QString car = header.indexOf(QStringLiteral("car")) < 0 ? QString() : header.value(QStringLiteral("car")).toString();
    for (const SummaryGroup& g : ManifestGroups::summaryOrder(direction))
        groupLines(out, db, detail, car, g, header);
    return out;
}
