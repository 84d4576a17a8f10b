/*
 * Uses TRENVIK_NOW when it parses as an ISO date; an unset or unreadable value falls back to the
 * clock.
 */
#include "runclock.h"

#include <QByteArray>
#include <QtGlobal>

QDateTime RunClock::now()
{
    const QByteArray fixed = qgetenv("TRENVIK_NOW");
    if (!fixed.isEmpty()) {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(fixed), Qt::ISODate);
        if (t.isValid())
            return t;
    }
    return QDateTime::currentDateTime();
}
