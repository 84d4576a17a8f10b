/*
 * Replaces unprintable characters in free texts, spells groups of digits in Indonesian, and judges
 * whether a line of a tagged file is a damaged record. The functions keep no state and don't call
 * each other, apart from the two in-place cleaners, which pass their text through CleanText.
 */
#include "common/text/textclean.h"

#include "platform/ansi.h"

QString CleanText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is two UTF-16 units but one
        // character: one full stop.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += u'.';
            ++i;
            continue;
        }
        // Characters without a code in the ANSI code page count as outside.
        const int code = Ansi::code(c);
        out += (c == u'\r' || c == u'\n' || (code >= 32 && code <= 126)) ? c : QChar(u'.');
    }
    return out;
}

void CleanTextBox(QString& text) { text = CleanText(text); }

void CleanTextControl(QString& text) { text = CleanText(text); }

namespace {
const char* const kUnits[] = {"", "Satu ", "Dua ", "Tiga ", "Empat ", "Lima ", "Enam ", "Tujuh ", "Delapan ", "Sembilan "};
const char* const kTeens[] = {"Sepuluh ",     "Sebelas ",      "Dua Belas ",     "Tiga Belas ",     "Empat Belas ",
                              "Lima Belas ",  "Enam belas ",   "Tujuh belas ",   "Delapan Belas ",  "Sembilan Belas "};
}

QString TerbilangRatusan(const QString& digits)
{
    if (digits.isEmpty() || digits.size() > 3)
        return QString();
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return QString();
    // Padding to three places fixes the indexes: "7" becomes "007", so hundreds and tens are 0 and
    // add no words.
    const QString d = QString(3 - digits.size(), u'0') + digits;
    const int hundreds = d[0].digitValue();
    const int tens = d[1].digitValue();
    const int units = d[2].digitValue();
    QString out;
    if (hundreds == 1)
        out += QStringLiteral("Seratus ");
    else if (hundreds > 1)
        out += QLatin1String(kUnits[hundreds]) + QStringLiteral("Ratus ");
    // Ten to nineteen take one word chosen by the unit, so the units word must not follow: "15"
    // reads kTeens[5].
    if (tens == 1) {
        out += QLatin1String(kTeens[units]);
    } else {
        if (tens > 1)
            out += QLatin1String(kUnits[tens]) + QStringLiteral("Puluh ");
        out += QLatin1String(kUnits[units]);
    }
    return out;
}

bool IsRestOfBrokenLine(QStringView line, int tagLength)
{
    // The trimmed piece serves the blank test alone. The tag tests use the line as it stands, so a
    // tag must begin in the first column.
    const QStringView piece = line.trimmed();
    if (piece.isEmpty() || piece == QStringView(u"\x1a"))
        return false;
    // QChar::isLetter accepts letters of other scripts too; the bound at 128 leaves A to Z and a
    // to z.
    const auto letter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    const auto digit = [](QChar c) { return c.unicode() < 128 && c.isDigit(); };
    // "<HDR>": a letter tag in angle brackets.
    if (line.startsWith(u'<')) {
        qsizetype i = 1;
        while (i < line.size() && letter(line.at(i)))
            ++i;
        // At least one letter must stand between the brackets, so "<>" is no tag.
        if (i > 1 && i < line.size() && line.at(i) == u'>')
            return false;
    }
    if (line.size() < tagLength)
        return true;
    qsizetype letters = 0;
    while (letters < tagLength && letter(line.at(letters)))
        ++letters;
    qsizetype end = letters;
    while (end < tagLength && digit(line.at(end)))
        ++end;
    // With tagLength 8, "BRMEA003" has five letters and digits up to place 8, so it is a tag.
    // "BRMEA0X3" stops at place 6 and counts as the rest of a broken line.
    return !(letters >= 3 && end > letters && end == tagLength);
}

bool IsCutTag(QStringView line, const QStringList& tags)
{
    const QStringView piece = line.trimmed();
    // An empty piece begins any tag, so a blank line has to be ruled out first.
    if (piece.isEmpty())
        return false;
    // The piece must be shorter than the tag, so a complete tag is not reported as cut.
    for (const QString& tag : tags)
        if (piece.size() < tag.size() && tag.startsWith(piece))
            return true;
    return false;
}
