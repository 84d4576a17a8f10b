/*
 * Builds the office, total and weight texts of the manifest print. OfficeText relies on OfficeName
 * for its lookup in the office table; the other functions only format the values passed in. Null
 * figures become empty text, so labels and units still print.
 */
#include "manifest/print/manifestprinttext.h"

#include "common/text/vbformat.h"
#include "platform/database.h"

#include <QSqlQuery>

namespace ManifestPrintText {

QString OfficeName(const QString& kdkpbc)
{
    if (kdkpbc.isEmpty())
        return QString();
    // A code the manifest or tblKPBC holds with blanks around it or in other
    // letters is the same office; one stored as the manifest holds it is
    // taken before it.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT urkdkpbc FROM tblKpbc WHERE trim(kdkpbc) = trim(?) COLLATE NOCASE "
                                                "ORDER BY kdkpbc = ? DESC, rowid LIMIT 1"),
                                 {kdkpbc, kdkpbc});
    // No row and a Null name both give empty text.
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}

QString OfficeText(const QString& kdkpbc)
{
    // This office has a fixed name and needs no row in the table. The code prints as stored,
    // blanks included.
    if (kdkpbc.trimmed() == QLatin1String("040000"))
        return kdkpbc + QStringLiteral("/Kantor Pelayanan Vovudev Aruze");
    return kdkpbc + u'/' + OfficeName(kdkpbc);
}

QString TotalText(const QVariant& value, const QString& unit)
{
    // Null is caught before Format, leaving a blank and the unit.
    const QString number = value.isNull() ? QString() : Format(value, QStringLiteral("##############.0000"));
    return number + u' ' + unit;
}

QString WeightLine(const QVariant& except, const QVariant& bruto, const QVariant& volume)
{
    // A mark of blanks only counts as none; the flag switches both labels together.
    const bool partial = !except.isNull() && !except.toString().trimmed().isEmpty();
    const auto number = [](const QVariant& v) {
        return v.isNull() ? QString() : Format(v, QStringLiteral("###,##0.0000")).trimmed();
    };
    return (partial ? QStringLiteral("Bruto Total : ") : QStringLiteral("Bruto : ")) + number(bruto) +
           QStringLiteral(" Kgm / ") + (partial ? QStringLiteral("Volume Total : ") : QStringLiteral("Volume : ")) +
           number(volume) + QStringLiteral(" M3\n");
}

}  // namespace ManifestPrintText
