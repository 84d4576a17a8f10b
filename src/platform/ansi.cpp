#include "platform/ansi.h"

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five undefined codes, which map to
// the C1 control with the same number (as Windows itself converts them).
const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
}

int Ansi::code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
        if (kHigh[i] == 0 && u == 0x80 + i)
            return u;
    }
    return -1;
}

QChar Ansi::fromCode(int code)
{
    if (code >= 0x80 && code <= 0x9F) {
        const char16_t u = kHigh[code - 0x80];
        return QChar(u ? u : char16_t(code));
    }
    return QChar(char16_t(code & 0xFF));
}

void Ansi::encodeAppend(QByteArray& out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* d = out.data() + at;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // ASCII and Latin-1 keep their code; only the few others are looked up.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *d++ = char(u);
        } else {
            const int k = code(c);
            *d++ = k < 0 ? '?' : char(k);
        }
    }
}

QByteArray Ansi::encode(const QString& text)
{
    QByteArray out;
    encodeAppend(out, text);
    return out;
}

QString Ansi::decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(fromCode(static_cast<unsigned char>(b)));
    return out;
}
