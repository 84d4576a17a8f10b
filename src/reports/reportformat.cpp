/*
 * Turns a bound value and its format picture into the text a report prints. format() hands both to
 * the installed function, held in one static, or to defaultFormat() when that is empty.
 * defaultFormat() chooses by the picture: a "0" or "#" means a number, a date letter a date or
 * time. With another picture, or a value that does not fit its picture, the text comes from
 * plainText(). Numbers are rounded as decimal digits in a string, not as binary doubles.
 */
#include "reports/reportformat.h"

#include "common/text/typeddate.h"
#include "common/text/regional.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace {

// The static is made at the first call, so it is ready even if a formatter is installed during
// static initialisation.
ReportFormat::Formatter& installed()
{
    static ReportFormat::Formatter f;
    return f;
}

QString plainText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // 15 significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return DateNamesLocale().toString(v.toDate(), Regional::current().shortDate);
    case QMetaType::QDateTime:
        return DateNamesLocale().toString(v.toDateTime(), Regional::current().shortDate + QStringLiteral(" HH:mm:ss"));
    default:
        return v.toString();
    }
}

// Bool is left out on purpose of the cases: its text does not parse as a number, so a number
// picture prints True or False.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The digits of |d| to 15 significant digits (as the program's number formatting
// sees a double), rounded half away from zero to `decimals` places.
void decimalDigits(double d, int decimals, QString& intPart, QString& fracPart)
{
    // 1234.5 becomes "1.23450000000000e+03": without the point the mantissa has 15 digits, and
    // exponent 3 puts the first 4 of them, "1234", before the decimal point.
    const QString e = QString::number(std::fabs(d), 'e', 14);  // d.ddddddddddddddde+XX
    const int ePos = int(e.indexOf(u'e'));
    QString mant = e.left(ePos);
    mant.remove(u'.');
    const int exp = e.mid(ePos + 1).toInt();
    if (exp >= 0) {
        intPart = mant.left(exp + 1);
        while (intPart.size() < exp + 1)
            intPart += u'0';
        fracPart = mant.mid(exp + 1);
    } else {
        intPart = QStringLiteral("0");
        // For 0.05 the exponent is -2, so one zero goes before the mantissa and the fraction
        // starts "05".
        fracPart = QString(-exp - 1, u'0') + mant;
    }
    if (fracPart.size() > decimals) {
        // Looking at the decimal digit rounds 1.005 to 1.01 at two places, although the double
        // itself lies slightly below 1.005.
        const bool up = fracPart.at(decimals) >= u'5';
        fracPart.truncate(decimals);
        if (up) {
            // The carry runs through both parts as one string: 9.996 to two places is cut to
            // "999", turns to "000", gets a "1" in front and splits into "10" and "00".
            QString all = intPart + fracPart;
            int i = int(all.size()) - 1;
            while (i >= 0 && all[i] == u'9')
                all[i--] = u'0';
            if (i >= 0)
                all[i] = QChar(all[i].unicode() + 1);
            else
                all.prepend(u'1');
            intPart = all.left(all.size() - decimals);
            fracPart = all.right(decimals);
        }
    }
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
}

QString unquote(const QString& s)
{
    // Quote marks are dropped and what they enclose is kept; outside quotes a backslash is dropped
    // and the character after it is taken as it is.
    QString out;
    bool quoted = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < s.size()) {
            out += s[++i];
        } else {
            out += c;
        }
    }
    return out;
}

QString formatNumber(double d, const QString& picture)
{
    // Only the first section of a picture (the one for positive numbers) is
    // read; a negative number gets a leading minus.
    QString section = picture;
    bool quoted = false;
    for (int i = 0; i < picture.size(); ++i) {
        if (picture[i] == u'"')
            quoted = !quoted;
        else if (picture[i] == u';' && !quoted) {
            section = picture.left(i);
            break;
        }
    }
    // The span from the first to the last of these characters is the number's own picture; what
    // stands before and after it is printed as literal text.
    auto isPlace = [](QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
    int first = -1, last = -1;
    quoted = false;
    for (int i = 0; i < section.size(); ++i) {
        if (section[i] == u'"')
            quoted = !quoted;
        else if (!quoted && isPlace(section[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    const QString prefix = unquote(section.left(first));
    const QString suffix = unquote(section.mid(last + 1));
    const QString core = section.mid(first, last - first + 1);
    // The sign itself is printed as part of the prefix or suffix: 0.25 with "0%" gives 25%.
    if (section.contains(u'%'))
        d *= 100.0;
    const int dot = int(core.indexOf(u'.'));
    const QString intPic = dot < 0 ? core : core.left(dot);
    const QString fracPic = dot < 0 ? QString() : core.mid(dot + 1);
    // With "#,##0.00" this gives at least 1 integer digit and exactly 2 decimals, so 1234.5 ends
    // as 1,234.50 where the regional separators are comma and point.
    const int minInt = int(intPic.count(u'0'));
    const int minFrac = int(fracPic.count(u'0'));
    const int maxFrac = minFrac + int(fracPic.count(u'#'));

    QString intPart, fracPart;
    decimalDigits(d, maxFrac, intPart, fracPart);
    // Zeros that stand for a "#" are dropped again: 1.5 with "0.0##" is first "500" and then "5".
    while (fracPart.size() > minFrac && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // A lone zero is dropped and comes back only if the picture has a "0" before the point: 0.5
    // gives .50 with "#.00" and 0.50 with "0.00".
    if (intPart == QLatin1String("0"))
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    if (intPic.contains(u',')) {
        const QChar sep = Regional::current().thousandsSeparator;
        // Going from the right keeps the earlier positions valid, and stopping above 0 avoids a
        // separator in front of the first digit.
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, sep);
    }
    QString body = intPart;
    if (dot >= 0)
        body += Regional::current().decimalPoint + fracPart;
    // The sign is decided after rounding, so -0.004 with "0.00" prints 0.00 and not -0.00.
    bool zero = true;
    for (QChar c : intPart + fracPart)
        zero = zero && c == u'0';
    return (d < 0 && !zero ? QStringLiteral("-") : QString()) + prefix + body + suffix;
}

bool isDatePicture(const QString& p)
{
    for (QChar c : p)
        if (QStringLiteral("dMyHhms").contains(c))
            return true;
    return false;
}

QDateTime toDateTime(const QVariant& v, bool& ok)
{
    ok = true;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QTime:
        // A bare time needs some day to become a QDateTime; time texts below get the same one.
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    // The library's own reading, for a report run without the program: the
    // program installs the formatter that reads every stored form.
    for (const char* f : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy"}) {
        // form: ISO or day first
        const QDate d = QDate::fromString(s, QLatin1String(f));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        // form: ISO with a time
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    for (const char* f : {"HH:mm:ss", "HH:mm", "H:mm"}) {
        const QTime t = QTime::fromString(s, QLatin1String(f));
        if (t.isValid())
            return QDateTime(QDate(1899, 12, 30), t);
    }
    ok = false;
    return QDateTime();
}

}  // namespace

void ReportFormat::setFormatter(Formatter formatter)
{
    installed() = std::move(formatter);
}

QString ReportFormat::format(const QVariant& value, const QString& picture)
{
    const Formatter& f = installed();
    return f ? f(value, picture) : defaultFormat(value, picture);
}

QString ReportFormat::defaultFormat(const QVariant& value, const QString& picture)
{
    // This comes before the picture is looked at, since a null would otherwise convert to 0 and
    // print as a number.
    if (!value.isValid() || value.isNull())
        return QString();
    if (picture.isEmpty())
        return plainText(value);
    // Number signs are tested before date letters, so a picture with both, such as "0 days", is a
    // number picture.
    if (picture.contains(u'0') || picture.contains(u'#')) {
        if (isNumber(value))
            return formatNumber(value.toDouble(), picture);
        bool ok = false;
        // A number held as text is read with a decimal point whatever the regional settings; text
        // that does not parse is printed unchanged.
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok ? formatNumber(d, picture) : plainText(value);
    }
    if (isDatePicture(picture)) {
        bool ok = false;
        const QDateTime dt = toDateTime(value, ok);
        return ok ? DateNamesLocale().toString(dt, picture) : plainText(value);
    }
    return plainText(value);
}
