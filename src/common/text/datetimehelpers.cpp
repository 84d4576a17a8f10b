/*
 * Checks and converts date and time texts, mostly by cutting them at fixed character positions,
 * and reads and rewrites typed numbers. The counting functions read their texts through readDate
 * and timeAt, which lead to error 13 for a text they cannot cut, and IsCountableMoment runs the
 * same tests without throwing. The validators answer true or false instead and write the
 * normalised text back through their reference parameter. No state is kept between calls.
 */
#include "common/text/datetimehelpers.h"

#include "common/data/notice.h"
#include "common/text/regional.h"
#include "common/text/vbformat.h"
#include "platform/kaverror.h"

#include <limits>

namespace {

[[noreturn]] void dateTypeMismatch() { throw KavError::runtime(13); }

// Only ASCII 0 to 9 pass, and empty text fails, so a slice taken past the end of a short text is
// refused like one with letters.
bool someDigitsOnly(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int digitsValue(const QString& s)
{
    if (!someDigitsOnly(s))
        dateTypeMismatch();
    return s.toInt();
}

// "dd-mm-yyyy" by position: day 1-2, month 4-5, year the last four.
std::optional<QDate> dateAt(const QString& date)
{
    const QString year = date.right(4), month = date.mid(3, 2), day = date.left(2);
    // The separators are not looked at, so "05/04/2001" reads like "05-04-2001". "20300309" has
    // digits in all three slices but gives month "00", which QDate refuses below.
    if (date.size() < 8 || !someDigitsOnly(year) || !someDigitsOnly(month) || !someDigitsOnly(day))
        return std::nullopt;
    const QDate d(year.toInt(), month.toInt(), day.toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QDate readDate(const QString& date)
{
    const std::optional<QDate> d = dateAt(date);
    if (!d)
        dateTypeMismatch();
    return *d;
}

// "HH:mm" or "HHmm" by position: hours the first two, minutes the last two.
bool timeAt(const QString& time)
{
    return time.size() >= 4 && someDigitsOnly(time.left(2)) && someDigitsOnly(time.right(2));
}

// Empty text stays empty, so a missing day or month is still recognisable after padding.
QString pad2(const QString& s) { return s.size() == 1 ? QStringLiteral("0") + s : s; }

}  // namespace

QDate FlatTextToDate(const QString& yyyymmdd)
{
    if (yyyymmdd.size() < 8)
        dateTypeMismatch();
    // Characters after the eighth are ignored.
    const QDate d(digitsValue(yyyymmdd.left(4)), digitsValue(yyyymmdd.mid(4, 2)), digitsValue(yyyymmdd.mid(6, 2)));
    if (!d.isValid())
        dateTypeMismatch();
    return d;
}

QDate DateFromYyyymmdd(const QString& text)
{
    if (text.size() == 8) {
        int v[8];
        bool digits = true;
        // The loop stops at the first character that is no digit, so v is complete only when
        // digits is still true. "20240305" gives 2024, 3 and 5. Eight digits that form no date
        // return an invalid QDate without throwing, so callers must test isValid().
        for (int i = 0; i < 8 && digits; ++i) {
            const char16_t c = text.at(i).unicode();
            digits = c >= u'0' && c <= u'9';
            v[i] = c - u'0';
        }
        if (digits)
            return QDate(v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]);
    }
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

bool ValidateDateBox(QString& text, Notices& notices)
{
    // The dashes go first because the cuts below count digits only. This changes the caller's text
    // even when the check then fails.
    text.remove(u'-');
    const QString trimmed = TrimBlanks(text);
    QString message;
    if (trimmed.size() < 6) {
        if (trimmed.isEmpty())
            return true;
        message = QStringLiteral("Invalid date");
    } else {
        // Day, month and year are cut from the untrimmed text. "150324" gives 15, 03 and 24,
        // written back as "15-03-2024", while "150351" becomes "15-03-1951".
        const QString day = TrimBlanks(text.mid(0, 2));
        const QString month = TrimBlanks(text.mid(2, 2));
        QString year = TrimBlanks(text.mid(4, 4));
        // toInt gives 0 for a year that is no number, which puts "20" in front of it; the digit
        // test below still refuses the result.
        if (year.size() == 2)
            year = (year.toInt() > 50 ? QStringLiteral("19") : QStringLiteral("20")) + year;
        else if (year.size() == 3)
            year.prepend(u'0');
        const QDate d = someDigitsOnly(day) && someDigitsOnly(month) && someDigitsOnly(year)
                            ? QDate(year.toInt(), month.toInt(), day.toInt())
                            : QDate();
        // The lower bound refuses a year typed as "0050", which QDate itself would accept as the
        // year 50.
        if (d.isValid() && d.year() >= 100) {
            text = day + u'-' + month + u'-' + year;
            return true;
        }
        message = QStringLiteral(" Invalid date");
    }
    notices << Notice::msgBox(message, MsgBoxFlag::OKOnly, MsgTitle());
    return false;
}

bool IsDigitsExcept(const QString& text, QChar separator)
{
    for (const QChar c : text)
        if (c != separator && (c < u'0' || c > u'9'))
            return false;
    return true;
}

bool ValidateDateText(QString& text)
{
    // p1 and p2 are positions counted from 1, with 0 for no dash, so each is also the index just
    // after its dash. In "5-4-01" they are 2 and 4, giving "5", "4" and "01". The test on them
    // refuses a missing or leading dash and an empty month after a one-digit day.
    const qsizetype p1 = text.indexOf(u'-') + 1;
    const qsizetype p2 = p1 > 0 ? text.indexOf(u'-', p1) + 1 : 0;
    if (!IsDigitsExcept(text, u'-') || p1 <= 1 || p2 <= 3)
        return false;
    const QString day = pad2(text.left(p1 - 1));
    const QString month = pad2(text.mid(p1, p2 - p1 - 1));
    QString year = text.mid(p2);
    // A third dash would leave the year a text that is no year ("200-"); a
    // day or month of three digits no "dd-mm-yyyy" reader can cut.
    if (day.size() > 2 || month.isEmpty() || month.size() > 2 || !someDigitsOnly(year))
        return false;
    const int d = day.toInt();
    const int m = month.toInt();
    if (d < 1 || m < 1)
        return false;
    bool ok = false;
    switch (m) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        ok = d <= 31;
        break;
    case 4: case 6: case 9: case 11:
        ok = d <= 30;
        break;
    // Testing the year before its century is added gives the same answer, since 1900 and 2000 both
    // divide by 4: 24 and 2024 agree.
    case 2:
        // Every fourth year, the two-digit year as typed.
        ok = d <= 28 || (day == u"29" && year.toInt() % 4 == 0);
        break;
    default:
        ok = false;
    }
    if (!ok)
        return false;
    // The century splits at 45 here but after 50 in ValidateDateBox, so 47 becomes 1947 here and
    // 2047 there. The text is assigned only after this last refusal, which is how a refused text
    // stays untouched.
    if (year.size() == 2)
        year = (year.toInt() >= 45 ? QStringLiteral("19") : QStringLiteral("20")) + year;
    else if (year.size() != 4)
        return false;
    text = day + u'-' + month + u'-' + year;
    return true;
}

std::optional<QTime> StoredTimeValue(const QString& text)
{
    const QString s = text.trimmed();
    // A form must match the whole text: "09:30" fails the first for want of seconds and is taken
    // by the second, while "0930" reaches the third.
    for (const char* form : {"H:mm:ss", "H:mm", "HHmm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(form));
        if (t.isValid())
            return t;
    }
    return std::nullopt;
}

QString StoredTimeText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (const std::optional<QTime> t = StoredTimeValue(value.toString()))
        return t->toString(QStringLiteral("HH:mm"));
    return Format(value, QStringLiteral("HH:mm"));
}

QString ReportFieldText(const QVariant& value, const QString& picture)
{
    if (picture.isEmpty())
        return value.isNull() ? QString() : value.toString();
    if (picture.compare(QLatin1String("HH:mm"), Qt::CaseInsensitive) == 0)
        return StoredTimeText(value);
    return Format(value, picture);
}

bool ValidateTimeText(QString& text, Notices& notices)
{
    text.remove(u':');
    const QString trimmed = TrimBlanks(text);
    bool valid = false;
    QString hours, minutes;
    if (trimmed.size() == 4) {
        text = trimmed.left(2) + u':' + trimmed.right(2);
        hours = trimmed.left(2);
        minutes = trimmed.right(2);
        valid = someDigitsOnly(hours) && someDigitsOnly(minutes) && hours.toInt() <= 24 && minutes.toInt() <= 59;
    }
    // A box holding only blanks and the colon counts as empty and may be left.
    if (trimmed.isEmpty())
        return true;
    if (valid) {
        text = hours + u':' + minutes;
        return true;
    }
    notices << Notice::mbox(QStringLiteral("Jam tidak valid.\r\nFormat = hh:mm"), MBoxIcon::Warning, QStringLiteral("Error"));
    text.clear();
    return false;
}

qint32 DayOfYear(const QString& date) { return readDate(date).dayOfYear(); }

// Call this before the counting functions when a stored pair may be malformed.
bool IsCountableMoment(const QString& date, const QString& time)
{
    return dateAt(date).has_value() && timeAt(time);
}

qint16 TimeToMinutes(const QString& time)
{
    if (!timeAt(time))
        dateTypeMismatch();
    // Two digits each allow at most 99 * 60 + 99 = 6039, so the cast cannot overflow.
    return qint16(digitsValue(time.left(2)) * 60 + digitsValue(time.right(2)));
}

qint32 MinuteOfYear(const QString& date, const QString& time)
{
    // "02-01-2024" at "01:30" gives (2 - 1) * 1440 + 90 = 1530.
    return (DayOfYear(date) - 1) * 1440 + TimeToMinutes(time);
}

qint32 MinutesBetween(const QString& date1, const QString& time1, const QString& date2, const QString& time2)
{
    const QDate d1 = readDate(date1);
    const QDate d2 = readDate(date2);
    // This return comes before the times are read, so a malformed time does not throw here.
    if (d2.year() < d1.year())
        return 0;
    // Whole days by the calendar, so a span over 29 February or over the end
    // of a leap year counts its real length.
    const qint64 minutes = d1.daysTo(d2) * 1440 + TimeToMinutes(time2) - TimeToMinutes(time1);
    // The sum is 64-bit because daysTo returns qint64, so the range can be tested before
    // narrowing. From 28-02-2024 23:00 to 01-03-2024 01:00 it is 2 * 1440 + 60 - 1380 = 1560.
    if (minutes > std::numeric_limits<qint32>::max() || minutes < std::numeric_limits<qint32>::min())
        throw KavError::runtime(6);
    return qint32(minutes);
}

qint16 DaysBetween(const QString& date1, const QString& time1, const QString& date2, const QString& time2)
{
    const qint32 m = MinutesBetween(date1, time1, date2, time2);
    if (m < 0)
        return 0;
    // A started day counts as a full one: 1440 minutes give 1, 1441 give 2 and 0 gives 0.
    const qint32 days = m / 1440 + (m % 1440 != 0 ? 1 : 0);
    if (days > std::numeric_limits<qint16>::max())
        throw KavError::runtime(6);
    return qint16(days);
}

QString CommaToDot(const QString& text)
{
    QString t = TrimBlanks(text);
    t.replace(u',', u'.');
    return t;
}

QString ToSystemDate(const QString& text)
{
    QString check = text;
    check.remove(u'/');
    QString day, month, year;
    // Eight or more characters besides the slashes mean two-digit parts at fixed positions,
    // whatever separates them. "5/4/2001" leaves only six, so it is split at its slashes and
    // padded.
    if (check.size() >= 8 || check.isEmpty()) {
        day = TrimBlanks(text.mid(0, 2));
        month = TrimBlanks(text.mid(3, 2));
        year = TrimBlanks(text.mid(6, 4));
    } else {
        const QStringList parts = text.split(u'/');
        day = pad2(parts.value(0));
        month = pad2(parts.value(1));
        year = parts.value(2);
    }
    return IsDayFirst() ? day + u'/' + month + u'/' + year : month + u'/' + day + u'/' + year;
}

double ParseNumber(const QString& text)
{
    QString t = text;
    // The thousands points must go before the decimal comma becomes a point, or "1.234,5" would
    // end as "1.234.5" instead of "1234.5".
    if (DecimalSeparator() == u',') {
        t.remove(u'.');
        t.replace(u',', u'.');
    } else {
        t.remove(u',');
    }
    return Val(t);
}

void FormatNumberBox(QString& text, qint16 decimals)
{
    QString picture = QStringLiteral("#,##0");
    // A count of zero or less leaves the picture without a decimal part.
    if (decimals > 0)
        picture += u'.' + QString(decimals, u'0');
    text = Format(ParseNumber(text), picture);
}
