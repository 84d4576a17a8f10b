/*
 * Turns stored header values into display text. Values that cannot be read give empty text or a
 * fallback such as January, and a KavError raised while formatting a total or finding an identity
 * kind is caught here, so one bad column does not stop the page. Dates pass through headerDate,
 * whose nullopt becomes empty text in headerDateText.
 */
#include "manifest/record/manifestdisplay.h"

#include "common/text/transportmode.h"
#include "common/text/identitykinds.h"
#include "common/text/vbformat.h"
#include "platform/kaverror.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

QString ManifestDisplay::btk_month(const QString& month)
{
    static const char* const names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const double v = Val(month);
    // A fraction such as "0.5" passes the range test but int makes it 0, so qBound lifts it to 1
    // and the index stays inside names. "13" fails the test and gives January.
    const int m = (v > 0 && v <= 12) ? int(v) : 1;
    return QLatin1String(names[qBound(1, m, 12) - 1]);
}

std::optional<QDate> ManifestDisplay::headerDate(const QString& stored)
{
    const QStringList parts = stored.trimmed().split(QRegularExpression(QStringLiteral("[/.-]")));
    if (parts.size() != 3)
        return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].trimmed().toInt(&okDay);
    int month = parts[1].trimmed().toInt(&okMonth);
    const int year = parts[2].trimmed().toInt(&okYear);
    if (!okDay || !okYear)
        return std::nullopt;
    // Only the month is repaired: "05/13/2024" reads as 5 January 2024, while "31/04/2024" gives
    // nullopt below because April has no such day.
    if (!okMonth || month < 1 || month > 12)
        month = 1;
    const QDate d(year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString ManifestDisplay::headerDateText(const QVariant& stored, const QString& format)
{
    if (stored.isNull() || stored.toString().trimmed().isEmpty())
        return QString();
    const auto d = headerDate(stored.toString());
    return d ? d->toString(format) : QString();
}

QString ManifestDisplay::agendaNumber(const QString& car) { return car.right(6); }

QString ManifestDisplay::agendaDate(const QString& car)
{
    // Index 12 is the 13th character. A car shorter than 20 characters leaves fewer than eight
    // here and gives no date; "20240305" becomes "05-03-2024".
    const QString d = car.mid(12, 8);
    if (d.size() < 8)
        return QString();
    return d.mid(6, 2) + u'-' + d.mid(4, 2) + u'-' + d.left(4);
}

QString ManifestDisplay::total(const QVariant& value, const QString& picture)
{
    try {
        return Format(value.isNull() ? QVariant(0) : value, picture);
    } catch (const KavError&) {
        // A stored value the picture cannot show (no number) is shown empty.
        return QString();
    }
}

QString ManifestDisplay::transportText(const QString& code)
{
    return TransportModeText(code);
}

QString ManifestDisplay::timeText(const QVariant& stored)
{
    if (stored.isNull())
        return QString();
    const QString t = stored.toString().trimmed();
    QString digits = t;
    digits.remove(u':');
    // The length limit lets at most one colon through. "0830" and "08:30" both give "08:30";
    // "8:30" has three digits and is returned as it stands.
    if (digits.size() == 4 && digits.toInt() >= 0 && t.size() <= 5) {
        bool ok = false;
        // toInt gives 0 for text that is no number, which passes the test above, so ok has to tell
        // "abcd" from "0000".
        digits.toInt(&ok);
        if (ok)
            return digits.left(2) + u':' + digits.mid(2);
    }
    return t;
}

QString ManifestDisplay::identityKindText(const QString& kdnpwp)
{
    try {
        return IdentityKindEntry(kdnpwp);
    } catch (const KavError&) {
        // A kind outside the list has no text.
        return QString();
    }
}
