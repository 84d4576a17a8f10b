#include "manifest/message/manifestresponsecancel.h"

#include "common/data/documentcodes.h"
#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include "common/text/regional.h"
#include "platform/database.h"

namespace {
QString fit(const QString& s, int width)
{
    return s.leftJustified(width, u' ', true);
}

// "hh:mm" of a stored time: four digits "HHmm" or a text "HH:mm[:ss]".
QString hhmm(const QString& t)
{
    const QString s = t.trimmed();
    if (s.size() == 4 && !s.contains(u':'))
        return s.left(2) + u':' + s.mid(2, 2);
    return fit(s.left(5), 5);
}

}  // namespace

QList<ManifestResponseCancel::StatusRow> ManifestResponseCancel::StatusRows(bool cancelMode)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT DISTINCT s.snrf, s.car, s.kodekirim, s.jndokumen, s.kdkpbc, s.tgproses, s.jamproses, "
                       "s.status, t.Uraian FROM tblStatusKom s, tblTabel t WHERE TRIM(t.KdTab) = '01' "
                       "AND TRIM(t.KdRec) = TRIM(s.status) ORDER BY s.tgproses, s.jamproses"));
    QList<StatusRow> rows;
    while (q.next()) {
        StatusRow r{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                    q.value(8).toString()};
        if (cancelMode && r.status != DocStatus::Queued)
            continue;
        rows << r;
    }
    return rows;
}

QString ManifestResponseCancel::Line(const StatusRow& r)
{
    const QDate d = QDate::fromString(r.car.mid(12, 8), QStringLiteral("yyyyMMdd"));
    return r.jndokumen.left(1) + QStringLiteral("M ") + fit(r.kodekirim, 9) + r.car.right(6) + u' '
        + d.toString(Regional::current().shortDate) + u' ' + r.kdkpbc + u' ' + fit(r.snrf, 10) + r.tgproses + u','
        + hhmm(r.jamproses) + QStringLiteral("   ") + r.uraian;
}
