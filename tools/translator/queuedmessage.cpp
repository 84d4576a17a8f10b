/*
 * Converts a message to a map of text values and back under the same keys. The arrival list
 * travels as one comma-joined string, the kind as decimal digits and the queue time as ISO text,
 * so a key renamed or added on one side needs the same change on the other.
 */
#include "queuedmessage.h"

QMap<QString, QString> QueuedMessage::toValues() const
{
    return {
        {QStringLiteral("snrf"), snrf},
        {QStringLiteral("message"), message},
        {QStringLiteral("family"), family},
        {QStringLiteral("document"), document},
        {QStringLiteral("office"), office},
        {QStringLiteral("direction"), direction},
        {QStringLiteral("function"), function},
        {QStringLiteral("arrivals"), arrivals.join(QLatin1Char(','))},
        {QStringLiteral("recipient"), recipient},
        {QStringLiteral("partner"), partner},
        {QStringLiteral("description"), description},
        {QStringLiteral("kind"), QString::number(kind)},
        {QStringLiteral("queued"), queued.toString(Qt::ISODate)},
    };
}

QueuedMessage QueuedMessage::fromValues(const QMap<QString, QString>& v)
{
    QueuedMessage m;
    m.snrf = v.value(QStringLiteral("snrf"));
    m.message = v.value(QStringLiteral("message"));
    m.family = v.value(QStringLiteral("family"));
    m.document = v.value(QStringLiteral("document"));
    m.office = v.value(QStringLiteral("office"));
    m.direction = v.value(QStringLiteral("direction"));
    m.function = v.value(QStringLiteral("function"));
    // Skipping empty parts makes an empty value come back as an empty list, not as a list holding
    // one empty string.
    m.arrivals = v.value(QStringLiteral("arrivals")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    m.recipient = v.value(QStringLiteral("recipient"));
    m.partner = v.value(QStringLiteral("partner"));
    m.description = v.value(QStringLiteral("description"));
    // A record without a kind reads as 1; text that is no number reads as 0.
    m.kind = v.value(QStringLiteral("kind"), QStringLiteral("1")).toInt();
    m.queued = QDateTime::fromString(v.value(QStringLiteral("queued")), Qt::ISODate);
    return m;
}
