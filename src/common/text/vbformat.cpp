/*
 * Formats, reads and converts values after the manner of Visual Basic's Format, CStr, CInt, CDbl,
 * Val and CDate. Numbers pass through Dec, which holds decimal digits as text, so rounding and
 * layout work on the written digits and not on binary fractions. Dates pass through DateParts, a
 * date and a time kept side by side. A picture is cut into tokens, and the tokens are then written
 * out with the value's digits or date parts. Separators come from the regional settings in force
 * at the call, and date pictures are cached per thread.
 */
#include "common/text/vbformat.h"

#include "common/text/regional.h"
#include "common/text/typeddate.h"
#include "platform/kaverror.h"

#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// These three raise Visual Basic's error numbers for type mismatch, overflow and invalid use of
// Null. As they never return, callers may use an optional straight after the check that calls
// them.
[[noreturn]] void typeMismatch() { throw KavError::runtime(13); }
[[noreturn]] void overflow() { throw KavError::runtime(6); }
[[noreturn]] void invalidNull() { throw KavError::runtime(94); }

// An exact decimal: sign, integer digits without leading zeros ("" for
// zero) and fraction digits without trailing zeros.
struct Dec
{
    bool neg = false;
    QString intDigits;
    QString fracDigits;

    // True to its name after normalise() only: a "0" left standing in either digit text would make
    // a zero look like a value.
    bool isZero() const { return intDigits.isEmpty() && fracDigits.isEmpty(); }

    // Gives each value a single spelling: "007" and "50" become "7" and "5". A zero also loses its
    // sign, so a negative value rounded to nothing does not carry a minus further.
    void normalise()
    {
        qsizetype lead = 0;
        while (lead < intDigits.size() && intDigits[lead] == u'0')
            ++lead;
        intDigits.remove(0, lead);
        qsizetype end = fracDigits.size();
        while (end > 0 && fracDigits[end - 1] == u'0')
            --end;
        fracDigits.truncate(end);
        if (isZero())
            neg = false;
    }

    // Moves the decimal point: positive to the right (times 10^n).
    void shift(int n)
    {
        // Both parts form one row of digits and the point is an index into it. 12.5 moved by 2 is
        // the row "125" with the point at 4, padded to "1250".
        QString all = intDigits + fracDigits;
        qsizetype point = intDigits.size() + n;
        // A point left of the row needs zeros in front: 12.5 moved by -3 has its point at -1, so
        // the row becomes "0125" and the value 0.0125.
        if (point < 0) {
            all.prepend(QString(-point, u'0'));
            point = 0;
        }
        if (point > all.size())
            all.append(QString(point - all.size(), u'0'));
        intDigits = all.left(point);
        fracDigits = all.mid(point);
        normalise();
    }
};

// Adds one to a string of decimal digits ("" counts as 0).
QString addOne(QString digits)
{
    // Carries from the right: "199" becomes "200". When the loop runs off the front, as for "999"
    // or the empty text, a new leading 1 is added.
    qsizetype i = digits.size() - 1;
    while (i >= 0) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    return QStringLiteral("1") + digits;
}

// Rounds to n decimals, half away from zero.
Dec roundAway(const Dec& v, int n)
{
    // This early return also guarantees that the digit at index n, read below, exists. n must not
    // be negative.
    if (v.fracDigits.size() <= n)
        return v;
    Dec r = v;
    // The first dropped digit settles the direction, since 5 or more there means at least half.
    // The sign plays no part, so negative values round away from zero too.
    const bool up = v.fracDigits[n] >= u'5';
    QString kept = v.intDigits + v.fracDigits.left(n);
    if (up)
        kept = addOne(kept);
    // The last n digits stay behind the point, and a carry lengthens the integer part: 9.996 to
    // two decimals gives "999", then "1000", split into "10" and "00".
    const qsizetype intLen = kept.size() - n;
    r.intDigits = kept.left(intLen);
    r.fracDigits = kept.mid(intLen);
    r.normalise();
    return r;
}

// Rounds to a whole number, half to even.
Dec roundEven(const Dec& v)
{
    if (v.fracDigits.isEmpty())
        return v;
    const QChar first = v.fracDigits[0];
    // Fraction digits carry no trailing zeros, so any digit after a leading 5 means more than
    // half: 2.51 goes up to 3.
    bool up = first > u'5' || (first == u'5' && v.fracDigits.size() > 1);
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For 0.5 the empty
    // integer part counts as 0, which is even, so the result is 0.
    if (first == u'5' && v.fracDigits.size() == 1) {
        const int last = v.intDigits.isEmpty() ? 0 : v.intDigits.back().digitValue();
        up = (last % 2) == 1;
    }
    Dec r = v;
    r.fracDigits.clear();
    if (up)
        r.intDigits = addOne(r.intDigits);
    r.normalise();
    return r;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A plain decimal: blanks around, a sign, digits with '.' as the point, an
// optional exponent. No grouping.
std::optional<Dec> parsePlain(QStringView text)
{
    // Reads from left to right with one index and accepts the text only if the index reaches its
    // end. Failure is a nullopt and not an exception, so callers choose their own error.
    text = text.trimmed();
    qsizetype i = 0;
    Dec d;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        d.neg = text[i] == u'-';
        ++i;
    }
    QString ip, fp;
    while (i < text.size() && isAsciiDigit(text[i]))
        ip += text[i++];
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i]))
            fp += text[i++];
    }
    // "5." and ".5" are numbers, but a sign or a point without a digit is not.
    if (ip.isEmpty() && fp.isEmpty())
        return std::nullopt;
    int exponent = 0;
    // "D" marks an exponent as "E" does, in Visual Basic's way of writing doubles.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        ++i;
        bool negExp = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negExp = text[i] == u'-';
            ++i;
        }
        QString ep;
        while (i < text.size() && isAsciiDigit(text[i]))
            ep += text[i++];
        if (ep.isEmpty() || ep.size() > 4)
            return std::nullopt;
        exponent = ep.toInt() * (negExp ? -1 : 1);
        // The limit keeps shift() from building very long rows of zeros. It lies beyond the range
        // of a double, so values too large for one are still read here and refused later by CDbl.
        if (exponent > 400 || exponent < -400)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    d.intDigits = ip;
    d.fracDigits = fp;
    d.normalise();
    if (exponent != 0)
        d.shift(exponent);
    return d;
}

// A number text as the user or the runtime writes it: the regional decimal
// point and thousands separators (in the integer part only).
std::optional<Dec> parseRegional(const QString& raw)
{
    // Rewrites the regional text into the plain form and leaves the final judgement to parsePlain,
    // so both readers share one set of rules for signs, digits and exponents.
    const Regional& r = Regional::current();
    const QString text = TrimBlanks(raw);
    QString plain;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        plain += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            plain += c;
            digits = true;
        } else if (c == r.decimalPoint && !point) {
            plain += u'.';
            // Thousands separators are dropped after the first digit and before the point, without
            // checking their places: with "," as the separator, "1,23" reads as 123. If both
            // settings name the same character, it counts as the decimal point.
            point = true;
        } else if (c == r.thousandsSeparator && !point && digits && c != r.decimalPoint) {
            continue;
        } else {
            break;
        }
    }
    // An exponent may follow.
    plain += text.mid(i);
    // What stopped the loop is still in the text, so a second decimal point or a letter makes
    // parsePlain refuse the whole: "1.2.3" is no number.
    return parsePlain(plain);
}

// Day 0 of the date serial, so serial 1 is 31 December 1899. A time without a date is placed on
// this day, and CStr shows a value on this day as a time alone.
const QDate kSerialBase(1899, 12, 30);

Dec fromDouble(double v)
{
    if (!std::isfinite(v))
        overflow();
    // Fifteen significant digits leave out the noise of binary fractions: 0.1 + 0.2 becomes 0.3
    // and not 0.30000000000000004. Large and small values arrive with an exponent, which
    // parsePlain reads.
    const auto d = parsePlain(QString::number(v, 'g', 15));
    if (!d)
        overflow();
    return *d;
}

Dec fromInteger(qlonglong v)
{
    Dec d;
    d.neg = v < 0;
    QString s = QString::number(v);
    // The sign is cut from the text instead of negating v, since the smallest qlonglong has no
    // positive counterpart.
    if (d.neg)
        s.remove(0, 1);
    d.intDigits = s;
    d.normalise();
    return d;
}

bool isDateType(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

// Bool is left out on purpose of the numeric set: toDec and IsNumeric treat it on their own, and
// toDateParts does not take it for a date serial.
bool isNumberType(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isTextType(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QString || t == QMetaType::QByteArray || t == QMetaType::QChar;
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Date and time kept apart, so no time zone ever moves an hour.
struct DateParts
{
    QDate date;
    QTime time;
};

double toSerial(const DateParts& p)
{
    const double days = double(kSerialBase.daysTo(p.date));
    const double frac = p.time.isValid() ? p.time.msecsSinceStartOfDay() / 86400000.0 : 0.0;
    // Before the base day the time still counts away from zero: noon on 29 December 1899 is -1 -
    // 0.5 = -1.5. fromSerial undoes exactly this by taking the absolute fraction.
    return days >= 0 ? days + frac : days - frac;
}

// A number of the runtime's date serial as date and time.
DateParts fromSerial(double serial)
{
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    DateParts p;
    p.date = kSerialBase.addDays(qint64(whole));
    // The fraction is a share of the 86400000 milliseconds of a day: 0.75 is 64800000 ms, which is
    // 18:00.
    p.time = QTime(0, 0).addMSecs(int(std::llround(frac * 86400000.0)) % 86400000);
    return p;
}

// Any value to an exact decimal; nullopt when it is not a number.
std::optional<Dec> toDec(const QVariant& v)
{
    if (isNull(v))
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        // True counts as -1, as in Visual Basic, so CInt of True gives -1.
        return fromInteger(v.toBool() ? -1 : 0);
    case QMetaType::Double:
        return fromDouble(v.toDouble());
    case QMetaType::Float:
        return fromDouble(double(v.toFloat()));
    // Takes its digits directly, because the upper half of this type's range does not fit the
    // signed conversion used for the other integers.
    case QMetaType::ULongLong: {
        Dec d;
        d.intDigits = QString::number(v.toULongLong());
        d.normalise();
        return d;
    }
    default:
        break;
    }
    if (isNumberType(v))
        return fromInteger(v.toLongLong());
    if (isDateType(v)) {
        // Goes through CDate, so a date that ToDateValue refuses raises a type mismatch here
        // instead of giving nullopt.
        const QDateTime dt = CDate(v);
        return fromDouble(toSerial({dt.date(), dt.time()}));
    }
    if (isTextType(v))
        return parseRegional(v.toString());
    return std::nullopt;
}

Dec toDecOrThrow(const QVariant& v)
{
    // Null and unreadable input are different errors: Null raises 94, while a blank text or one
    // that is no number raises 13. The Null test must therefore come before the others.
    if (isNull(v))
        invalidNull();
    if (isTextType(v) && TrimBlanks(v.toString()).isEmpty())
        typeMismatch();
    const auto d = toDec(v);
    if (!d)
        typeMismatch();
    return *d;
}

// ---- number pictures ------------------------------------------------------

struct NumToken
{
    // Literal is the one kind that uses text. Zero is a place that is always filled, Hash one that
    // stays empty without a digit, and the meaning of a Comma depends on where it stands.
    enum Kind { Zero, Hash, Point, Comma, Literal } kind;
    QString text;
};

QList<NumToken> tokeniseNumber(const QString& section, bool& percent)
{
    QList<NumToken> out;
    bool pointSeen = false;
    percent = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            // A quote that is never closed runs to the end of the section. Setting i to the
            // closing quote lets the loop's own step pass over it.
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            out.append(NumToken{NumToken::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                out.append(NumToken{NumToken::Literal, QString(section[++i])});
        } else if (c == u'0') {
            out.append(NumToken{NumToken::Zero, {}});
        } else if (c == u'#') {
            // A second "." is no point any more and falls through to the literals.
            out.append(NumToken{NumToken::Hash, {}});
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            out.append(NumToken{NumToken::Point, {}});
        } else if (c == u',') {
            out.append(NumToken{NumToken::Comma, {}});
        } else {
            // The percent sign is both a flag and a literal: the flag makes the value a hundred
            // times larger, the literal keeps the sign in the output.
            if (c == u'%')
                percent = true;
            out.append(NumToken{NumToken::Literal, QString(c)});
        }
    }
    return out;
}

QString groupThousands(const QString& digits)
{
    const QChar sep = Regional::current().thousandsSeparator;
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes before a digit when the digits left to write are a multiple of three:
        // in "1234567" that holds with 6 and with 3 left, giving "1,234,567" with a comma as
        // separator.
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

bool isDigitToken(const NumToken& t) { return t.kind == NumToken::Zero || t.kind == NumToken::Hash; }

// Works in passes: find the digit places, settle the commas, scale and round the value, hand
// digits to places, then write the tokens in order. The sign comes from showMinus alone; v.neg is
// not read for the output, so a caller with a section for negative numbers can leave the minus
// out.
QString formatNumberSection(Dec v, bool showMinus, const QString& section)
{
    bool percent = false;
    const QList<NumToken> toks = tokeniseNumber(section, percent);
    qsizetype point = -1;
    for (qsizetype i = 0; i < toks.size(); ++i)
        if (toks[i].kind == NumToken::Point)
            point = i;
    const qsizetype intEnd = point < 0 ? toks.size() : point;

    // Integer and fraction places; what the commas of the integer part mean.
    QList<qsizetype> intPlaces;
    int fracPlaces = 0, minFrac = 0;
    for (qsizetype i = 0; i < toks.size(); ++i) {
        if (!isDigitToken(toks[i]))
            continue;
        if (i < intEnd) {
            intPlaces.append(i);
        } else {
            ++fracPlaces;
            // Ends as the position of the last "0" behind the point: "0.00#" gives at least two
            // decimals and at most three, so 1.5 shows as "1.50".
            if (toks[i].kind == NumToken::Zero)
                minFrac = fracPlaces;
        }
    }
    bool grouping = false;
    int scale = 0;
    std::vector<char> commaShown(size_t(toks.size()), 0);
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (toks[i].kind != NumToken::Comma)
            continue;
        // A comma between digit places turns on grouping, as in "#,##0". One after the last
        // integer place divides by a thousand: "0," shows 1234567 as 1235.
        const bool before = !intPlaces.isEmpty() && intPlaces.first() < i;
        const bool after = !intPlaces.isEmpty() && intPlaces.last() > i;
        if (before && after)
            grouping = true;
        else if (before)
            ++scale;
        else
            commaShown[size_t(i)] = 1;  // before any digit place: shown as it stands
    }
    // Percent and scaling must come before rounding, so that the digits actually shown are the
    // ones rounded: 0.126 under "0%" becomes 12.6 and then "13%".
    if (percent)
        v.shift(2);
    if (scale > 0)
        v.shift(-3 * scale);
    v = roundAway(v, fracPlaces);

    int minInt = 0;
    for (qsizetype k = 0; k < intPlaces.size(); ++k) {
        if (toks[intPlaces[k]].kind == NumToken::Zero) {
            // Counts from the leftmost "0" to the point, so a "#" to its right is filled as well:
            // "#0#" has a minimum of two digits and shows 5 as "05".
            minInt = int(intPlaces.size() - k);
            break;
        }
    }
    QString intText = v.intDigits;
    if (intText.size() < minInt)
        intText.prepend(QString(minInt - intText.size(), u'0'));
    QString frac = v.fracDigits;
    if (frac.size() < minFrac)
        frac.append(QString(minFrac - frac.size(), u'0'));

    // Digits per integer place, from the right; the first place takes the rest.
    QList<QString> placeText(toks.size());
    if (!intPlaces.isEmpty()) {
        if (grouping) {
            // The grouped number goes whole into the first place and the later places stay empty,
            // since its separators don't line up with single places.
            placeText[intPlaces.first()] = groupThousands(intText);
        } else {
            qsizetype pos = intText.size();
            // Digits are handed out from the right, one to a place, so literals keep their
            // position: 12345 under "00-00" fills "5", "4", "3" and leaves "12" for the first
            // place, giving "123-45".
            for (qsizetype k = intPlaces.size() - 1; k >= 0; --k) {
                if (k == 0) {
                    placeText[intPlaces[k]] = intText.left(pos);
                } else if (pos > 0) {
                    placeText[intPlaces[k]] = intText.mid(pos - 1, 1);
                    --pos;
                }
            }
        }
    }

    QString out;
    if (showMinus)
        out += u'-';
    int fracIndex = 0;
    bool intPlaced = !intPlaces.isEmpty();
    for (qsizetype i = 0; i < toks.size(); ++i) {
        const NumToken& t = toks[i];
        switch (t.kind) {
        case NumToken::Literal:
            out += t.text;
            break;
        case NumToken::Comma:
            if (commaShown[size_t(i)])
                out += u',';
            break;
        case NumToken::Point:
            if (!intPlaced) {
                out += intText;  // no integer place: the digits stand before the point
                intPlaced = true;
            }
            // The point is written even when no decimals follow: "0.##" shows 5 as "5." in a
            // setting with a point.
            out += Regional::current().decimalPoint;
            break;
        case NumToken::Zero:
        case NumToken::Hash:
            if (i < intEnd) {
                out += placeText[i];
            } else {
                // Past the last digit a place writes nothing. The padding to minFrac above already
                // supplied the zeros that "0" places call for.
                if (fracIndex < frac.size())
                    out += frac[fracIndex];
                ++fracIndex;
            }
            break;
        }
    }
    return out;
}

QStringList splitSections(const QString& picture)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < picture.size()) {
            // The backslash and the quotes stay in the section, because tokeniseNumber reads them
            // again. They are followed here just to tell a ";" that separates from one that is
            // shown.
            cur += c;
            cur += picture[++i];
            continue;
        } else if (c == u';' && !quoted) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last piece is added without condition, so the list has at least one entry and
    // sections[0] exists even for an empty picture.
    out << cur;
    return out;
}

QString formatNumber(const std::optional<Dec>& value, const QString& picture)
{
    const QStringList sections = splitSections(picture);
    // Null has its own section, the fourth; a picture with fewer gives an empty text.
    if (!value)
        return sections.size() >= 4 ? formatNumberSection(Dec(), false, sections[3]) : QString();
    Dec v = *value;
    // The section for negative numbers receives the magnitude and writes its own sign, so "0;(0)"
    // shows -5 as "(5)". An empty second section falls back to the first, with a minus.
    if (v.neg && sections.size() >= 2 && !sections[1].isEmpty()) {
        v.neg = false;
        return formatNumberSection(v, false, sections[1]);
    }
    // Tests the value before rounding: under "0.00;-0.00;nil" a 0 shows "nil", but 0.001 takes the
    // first section and shows "0.00".
    if (v.isZero() && sections.size() >= 3 && !sections[2].isEmpty())
        return formatNumberSection(v, false, sections[2]);
    const bool minus = v.neg;
    v.neg = false;
    return formatNumberSection(v, minus, sections[0]);
}

// ---- date pictures --------------------------------------------------------

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because the index is dayOfWeek() % 7, and Qt numbers Sunday 7. Changing the
// order would break formatDate.
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Month names in the system's language, as the date formats write them on
// the installation's Indonesian system ("Des", "Desember").
QString monthName(int m, bool abbreviated)
{
    return DateNamesLocale().monthName(m, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

struct DateToken
{
    // count is the length of the letter run and selects the form, as "d" and "dddd" do; Literal,
    // AmPm and Named tokens use text instead. Sep and TimeSep need neither.
    enum Kind { Literal, Day, Month, Minute, Year, Hour, Second, Quarter, Week, AmPm, Sep, TimeSep, Named } kind;
    int count = 0;
    QString text;  // literal text, AM/PM form or named form
};

bool startsWithNoCase(const QString& s, qsizetype i, const QString& what)
{
    return s.mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

QList<DateToken> tokeniseDate(const QString& pic)
{
    QList<DateToken> out;
    auto run = [&](qsizetype i, QChar lower) {
        int n = 0;
        while (i + n < pic.size() && pic[i + n].toLower() == lower)
            ++n;
        return n;
    };
    for (qsizetype i = 0; i < pic.size();) {
        const QChar c = pic[i];
        const QChar l = c.toLower();
        if (c == u'"') {
            const qsizetype end = pic.indexOf(u'"', i + 1);
            // As in number pictures, an unclosed quote reaches to the end. This loop has no step
            // of its own, so i must be moved past the closing quote here.
            const qsizetype stop = end < 0 ? pic.size() : end;
            out.append(DateToken{DateToken::Literal, 0, pic.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (c == u'\\') {
            if (i + 1 < pic.size())
                out.append(DateToken{DateToken::Literal, 0, QString(pic[i + 1])});
            i += 2;
        } else if (startsWithNoCase(pic, i, QStringLiteral("am/pm")) || startsWithNoCase(pic, i, QStringLiteral("a/p"))) {
            // The AM/PM forms are matched whole before single letters are looked at; otherwise
            // their "m" would be read as a month. The picture's own spelling is kept, as
            // formatDate takes the case from it.
            const qsizetype len = startsWithNoCase(pic, i, QStringLiteral("am/pm")) ? 5 : 3;
            out.append(DateToken{DateToken::AmPm, 0, pic.mid(i, len)});
            i += len;
        } else if (startsWithNoCase(pic, i, QStringLiteral("ampm"))) {
            out.append(DateToken{DateToken::AmPm, 0, QStringLiteral("AM/PM")});
            i += 4;
        } else if (l == u'd') {
            // One to four letters are forms of the day, five the short date and six the long one.
            // A longer run starts a new token after the sixth letter.
            const int n = std::min(run(i, u'd'), 6);
            if (n == 5)
                out.append(DateToken{DateToken::Named, 0, QStringLiteral("shortdate")});
            else if (n == 6)
                out.append(DateToken{DateToken::Named, 0, QStringLiteral("longdate")});
            else
                out.append(DateToken{DateToken::Day, n, {}});
            i += n;
        } else if (l == u'm') {
            const int n = std::min(run(i, u'm'), 4);
            out.append(DateToken{DateToken::Month, n, {}});
            i += n;
        } else if (l == u'y') {
            const int r = run(i, u'y');
            // The year takes four letters, two or one. Of "yyy" two make the short year, and the
            // third becomes a token of its own, which formatDate writes as the day of the year.
            const int n = r >= 4 ? 4 : (r >= 2 ? 2 : 1);
            out.append(DateToken{DateToken::Year, n, {}});
            i += n;
        } else if (l == u'h' || l == u'n' || l == u's' || l == u'w') {
            const int n = std::min(run(i, l), 2);
            const DateToken::Kind k = l == u'h'   ? DateToken::Hour
                                      : l == u'n' ? DateToken::Minute
                                      : l == u's' ? DateToken::Second
                                                  : DateToken::Week;
            out.append(DateToken{k, n, {}});
            i += n;
        } else if (l == u'q') {
            out.append(DateToken{DateToken::Quarter, 1, {}});
            ++i;
        } else if (l == u't' && run(i, u't') >= 5) {
            // A shorter run of "t" has no meaning and is copied as literal characters.
            out.append(DateToken{DateToken::Named, 0, QStringLiteral("longtime")});
            i += 5;
        } else if (l == u'c' && pic.size() == 1) {
            // "c" means the general form when it is the whole picture; inside a longer one it is a
            // plain character.
            out.append(DateToken{DateToken::Named, 0, QStringLiteral("general")});
            ++i;
        } else if (c == u'/') {
            out.append(DateToken{DateToken::Sep, 0, {}});
            ++i;
        } else if (c == u':') {
            out.append(DateToken{DateToken::TimeSep, 0, {}});
            ++i;
        } else {
            out.append(DateToken{DateToken::Literal, 0, QString(c)});
            ++i;
        }
    }
    // "m" right after an hour or right before a second is the minute.
    auto neighbour = [&](qsizetype i, int step) -> const DateToken* {
        // Literals and separators are stepped over, so the ":" in "hh:mm" does not hide the hour
        // from the month token beside it.
        for (qsizetype j = i + step; j >= 0 && j < out.size(); j += step) {
            const DateToken::Kind k = out[j].kind;
            if (k != DateToken::Literal && k != DateToken::Sep && k != DateToken::TimeSep)
                return &out[j];
        }
        return nullptr;
    };
    // In "hh:mm" and "mm:ss" the "mm" turns into minutes, while in "dd/mm/yyyy" it stays the
    // month. Runs of three or four name a month and are left alone. It needs the finished token
    // list, as the deciding second may come later.
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i].kind != DateToken::Month || out[i].count > 2)
            continue;
        const DateToken* prev = neighbour(i, -1);
        const DateToken* next = neighbour(i, 1);
        if ((prev && prev->kind == DateToken::Hour) || (next && next->kind == DateToken::Second))
            out[i].kind = DateToken::Minute;
    }
    return out;
}

QString pad2(int n)
{
    // The digit arithmetic below holds for 0 to 99 alone; other values take the general path.
    if (n < 0 || n > 99)
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
}

QString longTime(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

// The tokens of a date picture, read once per picture: lists format the same
// few pictures thousands of times. Returned by value (a shared copy), as a
// named form may format again and grow the cache meanwhile.
QList<DateToken> dateTokens(const QString& picture)
{
    // One cache for each thread, so no lock is needed.
    static thread_local QHash<QString, QList<DateToken>> cache;
    auto it = cache.constFind(picture);
    if (it == cache.constEnd()) {
        // Keeps the cache from growing without end when pictures vary. Clearing invalidates the
        // iterator, which insert() then sets anew.
        if (cache.size() > 256)
            cache.clear();
        it = cache.insert(picture, tokeniseDate(picture));
    }
    return *it;
}

QString formatDate(const DateParts& p, const QString& picture)
{
    const QList<DateToken> toks = dateTokens(picture);
    // An AM/PM mark usually follows the hour, so the tokens are searched for it before the first
    // hour is written.
    bool twelve = false;
    for (const DateToken& t : toks)
        if (t.kind == DateToken::AmPm)
            twelve = true;
    const QDate d = p.date;
    const QTime t = p.time.isValid() ? p.time : QTime(0, 0);
    const Regional& r = Regional::current();
    QString out;
    out.reserve(2 * picture.size());
    for (const DateToken& tok : toks) {
        switch (tok.kind) {
        case DateToken::Literal:
            out += tok.text;
            break;
        case DateToken::Sep:
            out += r.dateSeparator;
            break;
        case DateToken::TimeSep:
            out += u':';
            break;
        case DateToken::Day:
            if (tok.count == 1)
                out += QString::number(d.day());
            else if (tok.count == 2)
                out += pad2(d.day());
            else {
                // Day names come from the English table, whereas month names go through the
                // Indonesian locale.
                const QString n = QString::fromLatin1(kDayNames[d.dayOfWeek() % 7]);
                out += tok.count == 3 ? n.left(3) : n;
            }
            break;
        case DateToken::Month:
            if (tok.count == 1)
                out += QString::number(d.month());
            else if (tok.count == 2)
                out += pad2(d.month());
            else
                out += monthName(d.month(), tok.count == 3);
            break;
        case DateToken::Year:
            if (tok.count == 1)
                out += QString::number(d.dayOfYear());
            else if (tok.count == 2)
                out += pad2(d.year() % 100);
            else
                out += d.year() >= 1000 && d.year() <= 9999 ? QString::number(d.year())
                                                            : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            break;
        case DateToken::Hour: {
            int h = t.hour();
            if (twelve) {
                // On the twelve-hour clock hour 0 and hour 12 both show as 12, and 13 shows as 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += tok.count == 2 ? pad2(h) : QString::number(h);
            break;
        }
        case DateToken::Minute:
            out += tok.count == 2 ? pad2(t.minute()) : QString::number(t.minute());
            break;
        case DateToken::Second:
            out += tok.count == 2 ? pad2(t.second()) : QString::number(t.second());
            break;
        case DateToken::Quarter:
            // May, for example, gives (5 - 1) / 3 + 1 = 2, the second quarter.
            out += QString::number((d.month() - 1) / 3 + 1);
            break;
        case DateToken::Week: {
            const int weekday = d.dayOfWeek() % 7 + 1;  // 1 = Sunday
            if (tok.count == 1) {
                out += QString::number(weekday);
            } else {
                // Week 1 is the one holding 1 January, and weeks begin on Sunday. If 1 January is
                // a Wednesday (3), Sunday the 5th gives (4 + 3) / 7 + 1 = 2.
                const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
                out += QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
            }
            break;
        }
        case DateToken::AmPm: {
            const bool pm = t.hour() >= 12;
            QString form = tok.text;
            // The three-character form "A/P" or "a/p" supplies its own letters, so their case
            // follows the picture.
            if (form.size() == 3)  // A/P or a/p
                out += pm ? form[2] : form[0];
            else if (form[0].isLower())
                out += pm ? QStringLiteral("pm") : QStringLiteral("am");
            else
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            break;
        }
        case DateToken::Named:
            if (tok.text == u"shortdate")
                out += d.toString(r.shortDate);
            else if (tok.text == u"longdate")
                out += ShownDateText(d, QStringLiteral("d MMMM yyyy"));
            else if (tok.text == u"longtime")
                out += longTime(t);
            else
                out += CStr(QDateTime(d, t, Qt::UTC));
            break;
        }
    }
    return out;
}

// ---- reading dates --------------------------------------------------------

int expandYear(const QString& y)
{
    const int v = y.toInt();
    // Two digits fall between 1930 and 2029: "29" gives 2029 and "30" gives 1930. Four digits are
    // taken as written.
    if (y.size() == 2)
        return v < 30 ? 2000 + v : 1900 + v;
    return v;
}

int monthFromName(const QString& name)
{
    for (int m = 1; m <= 12; ++m) {
        const QString full = QString::fromLatin1(kMonthNames[m - 1]);
        // English names are compared by their full form or first three letters, without regard to
        // case, and do not depend on the locale.
        if (name.compare(full, Qt::CaseInsensitive) == 0 || name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return m;
        // And the names the program writes ("Des", "Desember").
        if (name.compare(monthName(m, false), Qt::CaseInsensitive) == 0
            || name.compare(monthName(m, true), Qt::CaseInsensitive) == 0)
            return m;
    }
    // No month has the number 0; readDateText refuses the date on it.
    return 0;
}

std::optional<QTime> readTime(const QString& text)
{
    // A date text without a time part arrives here as an empty text and means midnight.
    if (text.isEmpty())
        return QTime(0, 0);
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int n = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // 12 AM becomes 0 and 12 PM stays 12, since 12 % 12 is 0 before the twelve hours are
        // added. With a mark, hours outside 1 to 12 are refused above.
        h = (h % 12) + (ampm == u"PM" ? 12 : 0);
    }
    const QTime t(h, n, s);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

std::optional<DateParts> readDateText(const QString& raw)
{
    // Tries the year-first form, then the numeric one, then the one with a month name, and last a
    // time alone. The first pattern that matches decides: if its date turns out impossible, the
    // later ones are not tried.
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Year first, with dashes or (as another installation's regional
    // setting writes it) slashes or points.
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})(?:[ T]+(\\S.*))?$"));
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})(?:\\s+(\\S.*))?$"));
    static const QRegularExpression named(
        QStringLiteral("^(\\d{1,2})[ ./-]*([A-Za-z]{3,9})[ ./,-]*(\\d{4}|\\d{2})(?:\\s+(\\S.*))?$"));
    int y = 0, mo = 0, dd = 0;
    QString timeText;
    if (auto m = iso.match(text); m.hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(3).toInt();
        dd = m.captured(4).toInt();
        timeText = m.captured(5);
    } else if (auto m2 = numeric.match(text); m2.hasMatch()) {
        const int a = m2.captured(1).toInt();
        const int b = m2.captured(2).toInt();
        // The order of day and month follows the regional setting strictly. With the day first,
        // "12/31/2024" gives month 31 and is refused below, not swapped round.
        dd = IsDayFirst() ? a : b;
        mo = IsDayFirst() ? b : a;
        y = expandYear(m2.captured(3));
        timeText = m2.captured(4);
    } else if (auto m3 = named.match(text); m3.hasMatch()) {
        dd = m3.captured(1).toInt();
        mo = monthFromName(m3.captured(2));
        y = expandYear(m3.captured(3));
        timeText = m3.captured(4);
    } else if (auto t = readTime(text)) {
        // A time alone is placed on the base day, where CStr will show it as a time again.
        return DateParts{kSerialBase, *t};
    } else {
        return std::nullopt;
    }
    const QDate date(y, mo, dd);
    // Two-digit years have been expanded by now, so the year limit concerns four digits such as
    // "0050". The test of mo catches a month name that was not recognised.
    if (mo == 0 || !date.isValid() || y < 100)
        return std::nullopt;
    const auto time = readTime(timeText.trimmed());
    // A valid date followed by something that is no time makes the whole text unreadable.
    if (!time)
        return std::nullopt;
    return DateParts{date, *time};
}

// The two forms the database stores, "yyyy-MM-dd" and "HH:mm", read without
// the general reader; they give what readDateText gives for them. Anything
// else (or an impossible date or time) is left to readDateText.
std::optional<DateParts> readStoredForm(const QString& text)
{
    auto digit = [&text](qsizetype i) { return isAsciiDigit(text[i]) ? text[i].unicode() - u'0' : -1; };
    auto number = [&digit](qsizetype from, qsizetype count) {
        int v = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const int d = digit(i);
            // One wrong character makes the whole part -1, which the year and month limits or the
            // QDate and QTime checks below then refuse.
            if (d < 0)
                return -1;
            v = v * 10 + d;
        }
        return v;
    };
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        // The same limits as in readDateText, so both ways accept the same texts: years from 100
        // and real calendar days.
        const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
        const QDate date(y, m, d);
        if (y >= 100 && m > 0 && date.isValid())
            return DateParts{date, QTime(0, 0)};
    } else if (text.size() == 5 && text[2] == u':') {
        const QTime time(number(0, 2), number(3, 2));
        if (time.isValid())
            return DateParts{kSerialBase, time};
    }
    return std::nullopt;
}

// Eight digits yyyymmdd naming a day of a four-digit year.
std::optional<DateParts> readFlatDate(const QString& text)
{
    if (text.size() != 8)
        return std::nullopt;
    int v[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    qsizetype at = 0;
    for (int part = 0; part < 3; ++part)
        for (int i = 0; i < widths[part]; ++i, ++at) {
            if (!isAsciiDigit(text[at]))
                return std::nullopt;
            // Builds year, month and day from 4, 2 and 2 digits in turn: "20240315" gives 2024, 3
            // and 15.
            v[part] = v[part] * 10 + (text[at].unicode() - u'0');
        }
    const QDate date(v[0], v[1], v[2]);
    // The limit on the year keeps digit rows with a leading zero, such as "01234567", from passing
    // as a date.
    if (v[0] < 1000 || !date.isValid())
        return std::nullopt;
    return DateParts{date, QTime(0, 0)};
}

std::optional<DateParts> toDateParts(const QVariant& v)
{
    if (isNull(v))
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return DateParts{v.toDate(), QTime(0, 0)};
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Date and time are taken as the value states them, without converting between time zones.
        return DateParts{dt.date(), dt.time()};
    }
    case QMetaType::QTime:
        return DateParts{kSerialBase, v.toTime()};
    default:
        break;
    }
    if (isTextType(v))
        return readDateText(v.toString());
    // Any numeric type is read as a date serial. Types that are neither date, text nor number,
    // Bool among them, give nullopt.
    if (isNumberType(v))
        return fromSerial(v.toDouble());
    return std::nullopt;
}

// Plain decimal text of a Dec, '.' as the point.
QString plainText(const Dec& d)
{
    QString s = d.intDigits.isEmpty() ? QStringLiteral("0") : d.intDigits;
    if (!d.fracDigits.isEmpty())
        s += u'.' + d.fracDigits;
    if (d.neg)
        s.prepend(u'-');
    return s;
}

Dec roundEvenChecked(const QVariant& value, qint64 lo, qint64 hi, qint64& out)
{
    const Dec d = roundEven(toDecOrThrow(value));
    // Eighteen digits fit a qint64 in any case, so the conversion below cannot fail for a length
    // that passes.
    if (d.intDigits.size() > 18)
        overflow();
    qint64 v = d.intDigits.isEmpty() ? 0 : d.intDigits.toLongLong();
    if (d.neg)
        v = -v;
    // The range is tested after rounding: for CInt 32767.4 becomes 32767 and passes, while 32767.5
    // becomes 32768 and overflows.
    if (v < lo || v > hi)
        overflow();
    out = v;
    return d;
}

// A picture without digit places that names date parts: a number given to it
// is a date serial, as the runtime takes it.
bool isDatePicture(const QString& picture)
{
    // A single "0" or "#" place makes it a number picture, even if date letters stand in it too.
    bool percent = false;
    for (const NumToken& t : tokeniseNumber(picture, percent))
        if (isDigitToken(t))
            return false;
    const QList<DateToken> toks = dateTokens(picture);
    // At least one true date part is needed; a picture of literals and separators alone stays with
    // the number rules.
    for (const DateToken& t : toks)
        if (t.kind != DateToken::Literal && t.kind != DateToken::Sep && t.kind != DateToken::TimeSep)
            return true;
    return false;
}

QString formatNumberValue(const Dec& d, const QString& picture)
{
    if (isDatePicture(picture)) {
        bool ok = false;
        const double serial = plainText(d).toDouble(&ok);
        const DateParts p = fromSerial(serial);
        // Serial 45292 under "dd/mm/yyyy" shows 1 January 2024. When the serial names no valid
        // date, the number rules below still give a result.
        if (ok && p.date.isValid())
            return formatDate(p, picture);
    }
    return formatNumber(d, picture);
}

}  // namespace

// ---------------------------------------------------------------------------

QString TrimBlanks(const QString& text) { return RTrimBlanks(LTrimBlanks(text)); }

QString LTrimBlanks(const QString& text)
{
    // Removes the blank character alone. Tabs and line ends stay, unlike with QString::trimmed,
    // and number texts are trimmed this way before they are read.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString RTrimBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString Format(const QVariant& value, const QString& picture)
{
    // Without a picture the value takes its general text form, Null included, which CStr makes an
    // empty text.
    if (picture.isEmpty())
        return CStr(value);
    if (isNull(value))
        return formatNumber(std::nullopt, picture);
    if (isDateType(value)) {
        const auto p = toDateParts(value);
        return p ? formatDate(*p, picture) : QString();
    }
    if (isTextType(value)) {
        // A text is tried in a fixed order: stored form, eight-digit date, number, general date.
        // The eight digits must come before the number, which would accept them too. A text that
        // fits none comes back unchanged, so nothing is lost from the display.
        const QString text = value.toString();
        if (TrimBlanks(text).isEmpty())
            return text;
        // No number has the stored date or time form.
        if (const auto p = readStoredForm(text))
            return formatDate(*p, picture);
        // A flat-file date "yyyymmdd" that an older installation left in a
        // date column is shown as the day it names, as the lists show it,
        // not as a date serial some fifty thousand years on.
        if (const auto p = readFlatDate(text); p && isDatePicture(picture))
            return formatDate(*p, picture);
        if (const auto d = parseRegional(text))
            return formatNumberValue(*d, picture);
        if (const auto p = readDateText(text))
            return formatDate(*p, picture);
        return text;
    }
    const auto d = toDec(value);
    // A type that is neither date, text nor number cannot follow a picture and gets its general
    // text.
    if (!d)
        return CStr(value);
    return formatNumberValue(*d, picture);
}

QString FixedDecimal(const QVariant& value, int decimals)
{
    std::optional<Dec> d;
    // Texts must be in the plain form with "." and no grouping, whatever the regional settings.
    // Null raises a type mismatch here, not the Null error of CInt and CDbl. decimals must be zero
    // or more.
    if (isTextType(value))
        d = parsePlain(value.toString());
    else if (!isNull(value))
        d = toDec(value);
    if (!d)
        typeMismatch();
    Dec r = roundAway(*d, decimals);
    QString frac = r.fracDigits;
    // normalise() dropped the trailing zeros, so they are put back to the asked length: 2.5 with
    // two decimals gives "2.50".
    frac.append(QString(decimals - frac.size(), u'0'));
    QString s = r.intDigits.isEmpty() ? QStringLiteral("0") : r.intDigits;
    if (decimals > 0)
        s += u'.' + frac;
    if (r.neg)
        s.prepend(u'-');
    return s;
}

QString NumberText(const QVariant& value)
{
    if (isNull(value))
        return QString();
    // A text is merely trimmed, not checked or rewritten. Numbers get "." as the point in any
    // regional setting, which is the difference from CStr.
    if (isTextType(value))
        return TrimBlanks(value.toString());
    if (const auto d = toDec(value))
        return plainText(*d);
    return CStr(value);
}

namespace {
// The common case of ToTenThousandths without building digit texts: a sign,
// at most fourteen digits, a point and more digits, rounded half away from
// zero at the fifth decimal as the general path rounds. Empty for any other
// text, which goes the general way.
std::optional<qint64> plainTenThousandths(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        neg = text[i] == u'-';
        ++i;
    }
    qint64 whole = 0;
    int wholeDigits = 0;
    while (i < text.size() && isAsciiDigit(text[i])) {
        // Fourteen digits times 10000 stay within eighteen, which a qint64 holds. Leading zeros
        // count as well; a longer text goes the general way.
        if (++wholeDigits > 14)
            return std::nullopt;
        whole = whole * 10 + (text[i++].unicode() - u'0');
    }
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i])) {
            const int digit = text[i++].unicode() - u'0';
            // Four decimals are collected, the fifth decides the rounding, and later ones are
            // passed over: "1.23455" gives 12345 and rounds up to 12346.
            if (fractionDigits < 4)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == 4)
                roundUp = digit >= 5;
            ++fractionDigits;
        }
    }
    if (i != text.size() || (wholeDigits == 0 && fractionDigits == 0))
        return std::nullopt;
    // Missing decimals are filled up, so "1.5" has the fraction 5000 and gives 15000.
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    const qint64 v = whole * 10000 + fraction + (roundUp ? 1 : 0);
    return neg ? -v : v;
}
}

std::optional<qint64> ToTenThousandths(const QString& text)
{
    // The general path below takes what the quick one leaves: exponents, long integer parts and
    // texts that are no number.
    if (const auto plain = plainTenThousandths(text))
        return plain;
    const auto d = parsePlain(text);
    if (!d)
        return std::nullopt;
    const Dec r = roundAway(*d, 4);
    // Padding to exactly four decimals and joining the digits multiplies by 10000. A value too
    // large for a qint64 fails in toLongLong and gives nullopt instead of an error.
    QString digits = r.intDigits + r.fracDigits + QString(4 - r.fracDigits.size(), u'0');
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return r.neg ? -v : v;
}

QString FromTenThousandths(qint64 value, int decimals)
{
    decimals = std::clamp(decimals, 0, 4);
    const bool neg = value < 0;
    // Work with the magnitude as unsigned so the smallest value has one too.
    quint64 mag = neg ? quint64(0) - quint64(value) : quint64(value);
    // The unit is what one step of the last shown decimal is worth: with two decimals it is 100.
    quint64 unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    if (unit > 1) {
        const quint64 rest = mag % unit;
        mag /= unit;
        // Rounds the magnitude, so halves go away from zero: 12350 with two decimals has a rest of
        // 50 and gives "1.24", while 12345 has 45 and gives "1.23".
        if (rest * 2 >= unit)
            ++mag;
    }
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString s = QString::number(mag / scale);
    if (decimals > 0)
        s += u'.' + QStringLiteral("%1").arg(mag % scale, decimals, 10, QLatin1Char('0'));
    // Tested after rounding, so a small negative value that rounds to nothing shows no minus.
    if (neg && mag != 0)
        s.prepend(u'-');
    return s;
}

qint16 CInt(const QVariant& value)
{
    qint64 v = 0;
    // Rounding, the Null and mismatch errors and the range check all happen in this call, so the
    // narrowing below cannot cut anything off.
    roundEvenChecked(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), v);
    return qint16(v);
}

qint32 CLng(const QVariant& value)
{
    qint64 v = 0;
    roundEvenChecked(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), v);
    return qint32(v);
}

double CDbl(const QVariant& value)
{
    const Dec d = toDecOrThrow(value);
    bool ok = false;
    const double v = plainText(d).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        overflow();
    return v;
}

double Val(const QString& text)
{
    QString s;
    // Blanks, tabs and line ends are dropped wherever they stand, so "1 234" reads as 1234. The
    // rest is read as far as it forms a number, with "." as the point in any regional setting:
    // "12abc" gives 12.
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    qsizetype i = 0;
    QString plain;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        plain += s[i++];
    bool digits = false;
    while (i < s.size() && isAsciiDigit(s[i])) {
        plain += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        plain += s[i++];
        while (i < s.size() && isAsciiDigit(s[i])) {
            plain += s[i++];
            digits = true;
        }
    }
    // A text that does not start with a number gives 0 and raises no error, unlike CDbl.
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exp += s[j++];
        QString ed;
        while (j < s.size() && isAsciiDigit(s[j]))
            ed += s[j++];
        if (!ed.isEmpty())
            plain += exp + ed;
    }
    if (plain.endsWith(u'.'))
        plain.chop(1);
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok && std::isinf(v))
        overflow();
    return ok ? v : 0.0;
}

bool IsNumeric(const QVariant& value)
{
    if (isNull(value))
        return false;
    if (value.metaType().id() == QMetaType::Bool || isNumberType(value))
        return true;
    // Follows the same reader as the conversions, so a text called numeric here is one toDec can
    // read. Dates are not numeric, although toDec turns them into serials.
    if (isTextType(value))
        return parseRegional(value.toString()).has_value();
    return false;
}

std::optional<QDateTime> ToDateValue(const QVariant& value)
{
    const auto p = toDateParts(value);
    // Failure is a nullopt, for callers that want to go on; CDate wraps this function and throws
    // instead.
    if (!p || !p->date.isValid())
        return std::nullopt;
    return QDateTime(p->date, p->time.isValid() ? p->time : QTime(0, 0), Qt::UTC);
}

bool IsDate(const QVariant& value)
{
    if (isDateType(value))
        return !isNull(value);
    // Narrower than ToDateValue: a number converts to a date as a serial but is not called a date
    // here.
    if (isTextType(value))
        return readDateText(value.toString()).has_value();
    return false;
}

QDateTime CDate(const QVariant& value)
{
    // Null gets its own error before the conversion, which would otherwise report it as a type
    // mismatch.
    if (isNull(value))
        invalidNull();
    const auto d = ToDateValue(value);
    if (!d)
        typeMismatch();
    return *d;
}

QString CStr(const QVariant& value)
{
    if (isNull(value))
        return QString();
    const int t = value.metaType().id();
    if (t == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isDateType(value)) {
        const auto p = toDateParts(value);
        if (!p)
            return QString();
        const QTime time = p->time.isValid() ? p->time : QTime(0, 0);
        const QString date = p->date.toString(Regional::current().shortDate);
        // A time value, or a date equal to the base day, shows the time alone. Further down a
        // midnight time is left out, so a date without a time reads back the same.
        if (t == QMetaType::QTime || p->date == kSerialBase)
            return longTime(time);
        if (time == QTime(0, 0))
            return date;
        return date + u' ' + longTime(time);
    }
    if (isNumberType(value)) {
        const auto d = toDec(value);
        QString s = d ? plainText(*d) : value.toString();
        // plainText writes ".", so the regional point is put in last; no thousands separators are
        // added.
        if (Regional::current().decimalPoint != u'.')
            s.replace(u'.', Regional::current().decimalPoint);
        return s;
    }
    return value.toString();
}

QString StoredDateText(const QDate& date)
{
    // The fixed form does not follow the regional settings, so readStoredForm can read it back on
    // any installation.
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QVariant StoredDateValue(const QDate& date)
{
    // An invalid date becomes a null value of text type, which a query binds as Null and not as an
    // empty text.
    return date.isValid() ? QVariant(StoredDateText(date)) : QVariant(QMetaType(QMetaType::QString));
}

QDate ReadStoredDate(const QVariant& value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return QDate();
    // The general conversion goes first. It does not accept eight digits in a row as a date text,
    // so those reach the flat reader below.
    if (const std::optional<QDateTime> d = ToDateValue(value))
        return d->date();
    // A flat-file date an older installation left in a date column
    // ("yyyymmdd") is the day it names.
    const auto flat = readFlatDate(value.toString().trimmed());
    return flat ? flat->date : QDate();
}
