/*
 * Maps a stored transport code to its shown text by comparing the trimmed code with three fixed
 * values.
 */
#include "common/text/transportmode.h"

QString TransportModeText(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("1"))
        return QStringLiteral("1 - Vessel");
    if (c == QLatin1String("2"))
        return QStringLiteral("2 - Air Craft");
    if (c == QLatin1String("3"))
        return QStringLiteral("3 - Land Tools");
    return QString();
}
