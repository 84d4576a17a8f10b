/*
 * Moves each character's code by an amount that depends on its distance from the end of the text;
 * the sign picks the direction, so one routine undoes the other.
 */
#include "common/text/shifttext.h"

#include "platform/ansi.h"
#include "platform/kaverror.h"

namespace {
QString shift(const QString& text, int sign)
{
    const int len = int(text.size());
    QString out;
    out.reserve(len);
    for (int i = 1; i <= len; ++i) {
        const int c = Ansi::code(text[i - 1]);
        // In a text of three characters the shifts are -8, -9 and -10; with sign -1 they become
        // +8, +9 and +10.
        const int k = c + sign * (len - i - 10);
        if (c < 0 || k < 0 || k > 255)
            throw KavError::runtime(5, QString(), QStringLiteral("ShiftText"));
        out.append(Ansi::fromCode(k));
    }
    return out;
}
}

QString ShiftText(const QString& text) { return shift(text, 1); }
QString UnshiftText(const QString& text) { return shift(text, -1); }
