#include "manifest/print/manifestprinttext.h"

#include "common/data/lookups.h"
#include "common/text/vbformat.h"

namespace ManifestPrintText {

QString OfficeText(const QString& kdkpbc)
{
    if (kdkpbc == QLatin1String("040000"))
        return kdkpbc + QStringLiteral("/Kantor Pelayanan Vovudev Aruze");
    const QString name = kdkpbc.isEmpty() ? QString()
                                          : GetFieldValue(kdkpbc, QStringLiteral("tblkpbc"), QStringLiteral("kdkpbc"),
                                                          QStringLiteral("urkdkpbc"));
    return kdkpbc + u'/' + name;
}

QString TotalText(const QVariant& value, const QString& unit)
{
    const QString number = value.isNull() ? QString() : Format(value, QStringLiteral("##############.0000"));
    return number + u' ' + unit;
}

QString WeightLine(const QVariant& except, const QVariant& bruto, const QVariant& volume)
{
    const bool partial = !except.isNull() && !except.toString().trimmed().isEmpty();
    const auto number = [](const QVariant& v) {
        return v.isNull() ? QString() : Format(v, QStringLiteral("###,##0.0000")).trimmed();
    };
    return (partial ? QStringLiteral("Bruto Total : ") : QStringLiteral("Bruto : ")) + number(bruto) +
           QStringLiteral(" Kgm / ") + (partial ? QStringLiteral("Volume Total : ") : QStringLiteral("Volume : ")) +
           number(volume) + QStringLiteral(" M3\n");
}

}  // namespace ManifestPrintText
