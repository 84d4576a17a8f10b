#include "manifest/record/manifeststatus.h"

#include <QHash>

QString GetStatusManifest(const QString& code)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("00"), QStringLiteral("EDIT")},      {QStringLiteral("01"), QStringLiteral("READY")},
        {QStringLiteral("02"), QStringLiteral("QUEUED")},    {QStringLiteral("03"), QStringLiteral("DELIVERED")},
        {QStringLiteral("04"), QStringLiteral("COMPLETED")}, {QStringLiteral("05"), QStringLiteral("REJECT")},
        {QStringLiteral("21"), QStringLiteral("BC 1.1")},    {QStringLiteral("31"), QStringLiteral("BC 1.1")},
        {QStringLiteral("47"), QStringLiteral("REJECT")},    {QStringLiteral("48"), QStringLiteral("REJECT")},
        {QStringLiteral("99"), QStringLiteral("ERRORS")},    {QStringLiteral(""), QStringLiteral("EDIT")},
        {QStringLiteral(" "), QStringLiteral("EDIT")},
    };
    return words.value(code, QStringLiteral("REJECT"));
}

QString ManifestStatusBoxText(const QVariant& status)
{
    if (status.isNull())
        return QString();
    return GetStatusManifest(status.toString());
}
