/*
 * Formats and checks the fields of fixed-width text files, and examines lines, numbers and raw
 * bytes read from such files. Number texts go through splitNumber, are cut or rounded, and end in
 * zeroFill; a failure travels as Unfit until it becomes either a problem text or a KavError. The
 * checks and the formatters run the same code, so they agree on what fits. Texts are likewise
 * judged by FlatTextProblem, which CheckFlatText turns into the same KavError. The one shared
 * value is the constant prefix that RefuseFlatField adds and FlatBuildProblem removes.
 */
#include "common/text/flatfields.h"

#include <QDate>

#include "common/data/notice.h"
#include "common/text/datetimehelpers.h"
#include "common/data/recordset.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"

namespace {

QString fieldName(const QString& field)
{
    return field.isEmpty() ? QStringLiteral("Isi field") : field;
}

// A number or text that cannot be fitted: thrown inside this file, caught
// by the Problem functions and turned into the builders' refusal elsewhere.
struct Unfit
{
    QString problem;
};

// Unfit is no KavError, so the catch in FlatBuildProblem does not take it. Code that calls
// cutNumber or roundedNumber must catch it, as guarded and FlatNumberProblem do.
[[noreturn]] void refuse(const QString& text)
{
    throw Unfit{text};
}

[[noreturn]] void notANumber(const QString& field, const QString& text)
{
    refuse(QStringLiteral("%1 bukan angka yang sah: \"%2\".").arg(fieldName(field), text));
}

// Runs a formatter, turning its problem into the builders' refusal.
template <class F>
auto guarded(F f)
{
    try {
        return f();
    } catch (const Unfit& u) {
        // RefuseFlatField does not return, so this branch needs no value for the deduced return
        // type.
        RefuseFlatField(u.problem);
    }
}

// Empty text passes here, which splitNumber relies on for ".5", "5." and blank text.
bool allDigits(const QString& s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Splits a '.'-decimal number text into its integer digits (leading zeros
// removed) and fraction digits, refusing what the writers must not put in a
// file. Blank text is 0.
void splitNumber(const QString& number, const QString& field, QString& intPart, QString& frac)
{
    const QString text = TrimBlanks(number);
    QString body = text;
    if (body.startsWith(u'+'))
        body.remove(0, 1);
    if (body.startsWith(u'-')) {
        const QString rest = body.mid(1);
        // "-0" and "-0.000" are zero, not a negative value.
        bool zero = !rest.isEmpty();
        // A lone "-" has no rest, so zero is already false and it is refused as negative.
        for (const QChar c : rest)
            if (c != u'0' && c != u'.')
                zero = false;
        if (!zero)
            refuse(QStringLiteral("%1 tidak boleh negatif: %2.").arg(fieldName(field), text));
        body = rest;
    }
    // Only the first point splits the text. A second one lands in the fraction, as in "1.2.3" with
    // "2.3", and fails the digit test. A point with no digits on either side is refused too, while
    // text without point or digits passes as 0.
    const qsizetype point = body.indexOf(u'.');
    intPart = point < 0 ? body : body.left(point);
    frac = point < 0 ? QString() : body.mid(point + 1);
    intPart = TrimBlanks(intPart);
    if (!allDigits(intPart) || !allDigits(frac) || (point >= 0 && intPart.isEmpty() && frac.isEmpty()))
        notANumber(field, text);
    // Without its leading zeros the length of intPart is the width the number really needs:
    // "000123" fits three digits. Zero becomes empty text, which zeroFill fills again.
    qsizetype lead = 0;
    while (lead < intPart.size() && intPart[lead] == u'0')
        ++lead;
    intPart.remove(0, lead);
}

QString zeroFill(const QString& digits, int width, const QString& field, const QString& text)
{
    // The width is tested first because the fill count below would otherwise be negative, and
    // dropping leading digits would change the value.
    if (digits.size() > width)
        refuse(QStringLiteral("%1 terlalu besar: %2 (maksimal %3 digit sebelum titik desimal).")
                   .arg(fieldName(field), TrimBlanks(text))
                   .arg(width));
    return QString(width - digits.size(), u'0') + digits;
}

// Four implied decimals after the integer digits: missing ones filled with
// zeros, further ones cut.
QString cutNumber(const QString& number, int integerDigits, const QString& field)
{
    QString intPart, frac;
    splitNumber(number, field, intPart, frac);
    // Appending four zeros before cutting covers both cases: "5" becomes "5000" and "123456"
    // becomes "1234". With six integer digits, "1234.5" gives "0012345000".
    frac = (frac + QStringLiteral("0000")).left(4);
    return zeroFill(intPart, integerDigits, field, number) + frac;
}

// The number rounded half away from zero to `decimals` places.
QString roundedNumber(const QString& number, int integerDigits, int decimals, const QString& field)
{
    QString intPart, frac;
    splitNumber(number, field, intPart, frac);
    // The added zero leaves the value unchanged and makes sure a digit follows the point when the
    // fraction is empty, as in "12.0".
    const QString rounded = FixedDecimal(QVariant(intPart + u'.' + frac + u'0'), decimals);
    const qsizetype point = rounded.indexOf(u'.');
    QString ip = point < 0 ? rounded : rounded.left(point);
    const QString fp = point < 0 ? QString() : rounded.mid(point + 1);
    // A zero integer part takes no digits, so a fraction also fits a field with no integer digits.
    // The width is tested after rounding, because 999.995 to two places needs four integer digits.
    if (ip == u"0")
        ip.clear();
    return zeroFill(ip, integerDigits, field, number) + fp;
}

// A character a flat file can carry: one with a Windows-1252 code that is
// not a control code.
bool writable(char32_t c)
{
    // This must come before the narrowing to char16_t, which would drop the high bits and test a
    // different character.
    if (c > 0xFFFF)
        return false;
    const QChar ch{char16_t(c)};
    if (ch.isSurrogate() || c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
        return false;
    return Ansi::code(ch) >= 0;
}

}  // namespace

// RefuseFlatField joins this to the problem with ": ", and FlatBuildProblem strips exactly that
// text, so the two must change together.
const QString kFlatFileNotReady = QStringLiteral("Tidak Siap untuk Pembuatan Flatfile");

void RefuseFlatField(const QString& problem)
{
    throw KavError(kFlatFieldError, kFlatFileNotReady + QStringLiteral(": ") + problem, QStringLiteral("Flat file"));
}

QString FlatTextProblem(const QString& text, const QString& field)
{
    // Going by code points reports a surrogate pair as one character. Only the first character
    // that cannot be written is named.
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (writable(c))
            continue;
        QString shown = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        // Control codes and surrogates are shown by number alone, a tab as U+0009, since they have
        // no printable form to quote.
        if (c >= 0xA0 && !(c >= 0xD800 && c <= 0xDFFF))
            shown += QStringLiteral(" \"") + QString::fromUcs4(&c, 1) + u'"';
        return QStringLiteral("%1 berisi karakter yang tidak dapat ditulis ke file: %2.").arg(fieldName(field), shown);
    }
    return QString();
}

QString FlatNumberProblem(const QString& number, int integerDigits, const QString& field, int decimals)
{
    try {
        // The formatted text is thrown away; only whether it can be made counts. The two forms can
        // differ: "9.99996" in one integer digit is cut to 9.9999 and fits, but rounded to four
        // places it is 10.0000 and does not.
        if (decimals < 0)
            cutNumber(number, integerDigits, field);
        else
            roundedNumber(number, integerDigits, decimals, field);
    } catch (const Unfit& u) {
        return u.problem;
    }
    return QString();
}

QString FlatBuildProblem(const std::function<void()>& build)
{
    try {
        build();
    } catch (const KavError& e) {
        if (e.number() != kFlatFieldError)
            throw;
        // A description that lacks the prefix is returned whole.
        const QString prefix = kFlatFileNotReady + QStringLiteral(": ");
        return e.description().startsWith(prefix) ? e.description().mid(prefix.size()) : e.description();
    }
    return QString();
}

Notice FlatFileErrorNotice(const KavError& error, const QString& where)
{
    if (error.number() == kFlatFieldError)
        return Notice::msgBox(error.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
    return Notice::errMsg(error.number(), error.description(), where);
}

void CheckFlatText(const QString& text, const QString& field)
{
    const QString problem = FlatTextProblem(text, field);
    if (!problem.isEmpty())
        RefuseFlatField(problem);
}

qsizetype FlatLength(const QString& text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a complete pair is skipped as one; half a pair counts as a character of its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

QString PadRight(const QString& text, int width, const QString& field)
{
    if (width < 0)
        throw KavError::runtime(5);
    // The whole text is checked before it is cut, so a character beyond the width is refused as
    // well. What passes has one UTF-16 unit per character, so the cut cannot split a pair.
    CheckFlatText(text, field);
    // Adding a full width of blanks makes the text long enough to cut in every case: "AB" at width
    // 5 becomes seven characters, then five.
    return (text + QString(width, u' ')).left(width);
}

QString CutText(const QString& text, int width, const QString& field)
{
    if (width < 0)
        throw KavError::runtime(5);
    CheckFlatText(text, field);
    return text.left(width);
}

QString StoredText(const QString& text, const QString& field)
{
    CheckFlatText(text, field);
    return text;
}

QString PadText(const QString& text, int width, const QString& field)
{
    // Trimming before the cut keeps leading blanks from using up the width.
    const QString t = TrimBlanks(text);
    if (width < 0)
        throw KavError::runtime(5);
    return PadRight(t, width, field);
}

QString PadField(const QVariant& value, int width, const QString& field)
{
    return PadText(CStr(value), width, field);
}

QString StripLineBreaks(const QVariant& value)
{
    QString t = TrimBlanks(CStr(value));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    // The second trim removes the blanks that breaks at either end have just become. A CR LF
    // inside the text leaves two blanks.
    return TrimBlanks(t);
}

QString StripLineBreaks(Recordset& rs, const QString& column)
{
    const QVariant v = rs.value(column);
    if (v.isNull())
        rs.setValue(column, QStringLiteral(""));
    return StripLineBreaks(v);
}

QString FlatNumber(const QString& number, int integerDigits, const QString& field)
{
    return guarded([&] { return cutNumber(number, integerDigits, field); });
}

// The field is 17 characters long, 13 integer digits and 4 decimals; the variant below gives 18.
QString FlatNumber13(const QString& number, const QString& field) { return FlatNumber(number, 13, field); }

QString FlatNumber14(const QString& number, const QString& field) { return FlatNumber(number, 14, field); }

QString FlatDecimal(const QString& number, int integerDigits, int decimals, const QString& field)
{
    return guarded([&] { return roundedNumber(number, integerDigits, decimals, field); });
}

QString GetFlatField(const QString& line, int start, int length)
{
    if (start < 1 || length < 0)
        throw KavError::runtime(5);
    // The line trimmed of blanks, the columns taken, the piece trimmed: on
    // views of the line, so only the field itself is copied.
    const auto trim = [](QStringView v) {
        qsizetype from = 0, to = v.size();
        while (from < to && v[from] == u' ')
            ++from;
        while (to > from && v[to - 1] == u' ')
            --to;
        return v.sliced(from, to - from);
    };
    // In "  ABC  12 " start 4 and length 4 take "  12" from the trimmed line and give "12".
    // Columns past the end of the line give an empty piece, returned as one blank.
    const QStringView field = trim(trim(line).mid(start - 1, length));
    return field.isEmpty() ? QStringLiteral(" ") : field.toString();
}

QString FormatNPWP(const QString& identity)
{
    if (identity.isEmpty())
        return QString();
    auto mid = [&](int from, int count) { return identity.mid(from - 1, count); };
    const QChar kind = identity[0];
    // A number longer than its layout is printed whole, never cut.
    if ((kind == u'0' && identity.size() > 16) || (kind == u'1' && identity.size() > 13))
        return identity.mid(1);
    if (kind == u'0')
        return mid(2, 2) + u'.' + mid(4, 3) + u'.' + mid(7, 3) + u'.' + mid(10, 1) + u'-' + mid(11, 3) + u'.' + mid(14, 3);
    if (kind == u'1')
        return mid(2, 2) + u'.' + mid(4, 3) + u'.' + mid(7, 3) + u'.' + mid(10, 1) + u'-' + mid(11, 3);
    return identity.mid(1);
}

QString CarNumberFault(const QString& car)
{
    const QString shown = QStringLiteral("nomor CAR \"%1\"").arg(car);
    // The length is tested first so that the eight date characters cut below are all present.
    if (car.size() != 26)
        return shown + QStringLiteral(" tidak 26 karakter");
    for (const QChar c : car)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return shown + QStringLiteral(" berisi karakter selain huruf dan angka");
    // Index 12 is the 13th character. DateFromYyyymmdd gives an invalid date instead of throwing,
    // so "20240230" ends as a fault text.
    if (!DateFromYyyymmdd(car.mid(12, 8)).isValid())
        return shown + QStringLiteral(" tidak memuat tanggal yang sah (karakter 13-20)");
    return QString();
}

// These are the same ranges that writable refuses, so keep both in step.
bool IsControlCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

qsizetype ControlCharacterAt(const QString& line)
{
    // A hit in the first column returns 0, so callers must compare with -1 rather than test for
    // zero.
    for (qsizetype i = 0; i < line.size(); ++i)
        if (IsControlCharacter(line.at(i)))
            return i;
    return -1;
}

QString WholeLinesFault(const QByteArray& bytes)
{
    int lineNo = 1;
    // lineNo is captured by reference, so the message names the line reached when the fault is
    // found.
    auto at = [&lineNo](const char* why) { return QStringLiteral("baris ") + QString::number(lineNo) + QLatin1String(why); };
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c == '\n') {
            ++lineNo;
        } else if (c == '\0') {
            return at(": berisi byte NUL, bukan file teks (encoding lain atau file rusak).");
        } else if (c == '\r') {
            // j passes over one optional second CR and must then stand on LF or at the end. In
            // "a\r\r\nb" it moves from 2 to 3 and finds the LF; a third CR would be a fault.
            qsizetype j = i + 1;
            if (j < n && bytes.at(j) == '\r')
                ++j;
            if (j < n && bytes.at(j) != '\n')
                return at(": baris diakhiri CR tanpa LF, file tidak dapat dibaca per baris.");
            // The loop's own step then lands on the LF, which counts the line once.
            i = j - 1;
        }
    }
    qsizetype tail = n;
    while (tail > 0 && (bytes.at(tail - 1) == ' ' || bytes.at(tail - 1) == '\x1a'))
        --tail;
    if (tail > 0 && bytes.at(tail - 1) != '\n' && bytes.at(tail - 1) != '\r')
        return at(": baris terpotong (tanpa akhir baris), file tidak lengkap.");
    return QString();
}
