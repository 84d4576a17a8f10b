/*
 * Builds the SQL for browsing manifests and turns each row into display texts. One inner select
 * reads the header table of a direction and adds a computed status word as uraian; the full list,
 * the filtered list and the single-manifest lookup all build on it, so they agree on that word.
 * The lookup in turn decides whether a flat file may be made. Cells and captions share one column
 * order, so a change to one needs the same change to the other.
 */
#include "manifest/manifestbrowselist.h"

#include "common/sqllistmodel.h"
#include "platform/database.h"

#include <QSqlQuery>

#include <QVariant>

namespace {

QString header(bool inward)
{
    return inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
}

// The header's columns and its status word. An outward manifest may carry
// several "Original" rows: the greatest word counts.
QString select(bool inward)
{
    // Without a matching Original row the inner query yields NULL, and ifnull falls back to READY
    // or EDIT by lengkap. The text ends right after the alias a, which lets statusWord append its
    // own WHERE.
    return QStringLiteral("SELECT a.*, ifnull((SELECT %1 FROM tblStatusKom AS s, tblTabel AS t WHERE s.car = a.car "
                          "AND trim(s.jndokumen) = '%2' AND s.kodekirim = 'Original' AND t.KdTab = '01' "
                          "AND trim(t.KdRec) = trim(s.status)), CASE WHEN a.lengkap <> 0 THEN 'READY' ELSE 'EDIT' END) "
                          "AS uraian FROM %3 AS a")
        .arg(inward ? QStringLiteral("t.Uraian") : QStringLiteral("max(t.Uraian)"),
             inward ? QStringLiteral("IN") : QStringLiteral("OUT"), header(inward));
}

bool filled(const QString& s) { return !s.trimmed().isEmpty(); }

QString cell(const QVariant& v)
{
    // Only NULL becomes a dash; an empty or blank value stays an empty cell.
    return v.isNull() ? QStringLiteral("-") : v.toString().trimmed();
}

}

ListStatement ManifestBrowseList::full(bool inward)
{
    ListStatement s;
    s.sql = select(inward);
    // SQL substr counts from 1, so these are the same eight date characters that agendaText takes
    // with mid(12, 8).
    s.order = QStringLiteral("substr(car, 13, 8)");
    s.tieBreak = QStringLiteral("car");
    return s;
}

ListStatement ManifestBrowseList::filtered(bool inward, const ManifestBrowseFilter& f)
{
    ListStatement s;
    QStringList where;
    const std::pair<const QString*, const char*> boxes[] = {
        {&f.car, "car"}, {&f.carrksp, "carrksp"}, {&f.carrier, "namapguna"}, {&f.vessel, "nmangk"}};
    for (const auto& [text, column] : boxes) {
        if (!filled(*text))
            continue;
        where << QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(QLatin1String(column));
        // Binds must follow the order of the question marks: box patterns first, the status last.
        s.binds << SqlListModel::containsPattern(text->trimmed());
    }
    const QString status = f.status.trimmed();
    // This choice is matched by a filled nobc11, whatever the row's status word says.
    if (status == QStringLiteral("BC 1.1")) {
        where << QStringLiteral("ifnull(trim(nobc11), '') <> ''");
    } else if (!status.isEmpty()) {
        where << QStringLiteral("uraian = ?");
        s.binds << status;
    }
    // The select is wrapped so that the outer WHERE can use the computed uraian like a column.
    s.sql = QStringLiteral("SELECT * FROM (") + select(inward) + QStringLiteral(") AS l");
    if (!where.isEmpty())
        s.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    s.tieBreak = QStringLiteral("car");
    return s;
}

QStringList ManifestBrowseList::captions()
{
    return {QStringLiteral("   Tgl, No Agenda"), QStringLiteral("Kode Agen"), QStringLiteral("Carrier"),
            QStringLiteral("Carrier Adress"), QStringLiteral("Carrier Name"), QStringLiteral("Flag"),
            QStringLiteral("Carrier No"), QStringLiteral("BC 1.0"), QStringLiteral("BC 1.1"), QStringLiteral("Status")};
}

QString ManifestBrowseList::agendaText(const QString& car)
{
    // A car holding 20240315 from index 12 and ending in 000123 gives "15-03-2024 | 000123".
    const QString day = car.mid(12, 8);
    return day.mid(6, 2) + u'-' + day.mid(4, 2) + u'-' + day.left(4) + QStringLiteral(" | ") + car.right(6);
}

QStringList ManifestBrowseList::cells(const QSqlRecord& r)
{
    const QVariant agent = r.value(QStringLiteral("kodeagen"));
    return {agendaText(r.value(QStringLiteral("car")).toString()),
            agent.isNull() ? QStringLiteral("-") : agent.toString().trimmed().right(6),
            cell(r.value(QStringLiteral("namapguna"))),
            cell(r.value(QStringLiteral("almtpguna"))),
            cell(r.value(QStringLiteral("nmangk"))),
            cell(r.value(QStringLiteral("voyflag"))),
            cell(r.value(QStringLiteral("novoy"))),
            cell(r.value(QStringLiteral("nobc10"))),
            cell(r.value(QStringLiteral("nobc11"))),
            r.value(QStringLiteral("uraian")).toString()};
}

QString ManifestBrowseList::statusWord(bool inward, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT uraian FROM (") + select(inward) + QStringLiteral(" WHERE a.car = ?) AS l"), {car});
    return q.next() ? q.value(0).toString() : QString();
}

QString ManifestBrowseList::flatRefusal(bool inward, const QString& car)
{
    if (car.isEmpty())
        return QStringLiteral("Choose Manifest to create flat file!");
    const QString word = statusWord(inward, car);
    // An empty word here means no header row has this car, so it is answered like no choice at
    // all.
    if (word.isEmpty())
        return QStringLiteral("Choose Manifest to create flat file!");
    if (word == QStringLiteral("EDIT"))
        return QStringLiteral("Status Masih EDIT . ");
    return QString();
}
