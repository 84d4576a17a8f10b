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

QString ManifestResponseCancel::Line(const StatusRow& r)
{
    // form: the document number's yyyyMMdd
    const QDate d = QDate::fromString(r.car.mid(12, 8), QStringLiteral("yyyyMMdd"));
    // The direction's letter as the row means it: another installation may
    // store the word in small letters or after a blank.
    return r.jndokumen.trimmed().left(1).toUpper() + QStringLiteral("M ") + fit(r.kodekirim.trimmed(), 9) + r.car.right(6) + u' '
        + d.toString(Regional::current().shortDate) + u' ' + r.kdkpbc + u' ' + fit(r.snrf, 10) + r.tgproses + u','
        + hhmm(r.jamproses) + QStringLiteral("   ") + r.uraian;
}
