/*
 * Converts between Unicode strings and Windows-1252 bytes, replaces files in one step and finds
 * paths whose case differs from the name asked for. Decoding and encoding share one table for the
 * codes 0x80 to 0x9F, so every byte survives the way there and back. resolveNoCase() walks a path
 * by calling findNoCase() for one component at a time.
 */
#include "ansifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five codes without a character,
// which map to the C1 control of the same number.
const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The reverse of the table, or -1 for a character the code page lacks. U+20AC gives 0x80 and
// U+0081 gives 0x81, but U+0080 gives -1, since its place is taken.
int codeOf(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    }
    return -1;
}
}

QString AnsiFile::decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        // char may be signed, and a negative value would miss the range test below.
        const int c = static_cast<unsigned char>(b);
        if (c >= 0x80 && c <= 0x9F)
            out.append(QChar(kHigh[c - 0x80] ? kHigh[c - 0x80] : char16_t(c)));
        else
            out.append(QChar(char16_t(c)));
    }
    return out;
}

QByteArray AnsiFile::encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int c = codeOf(ch.unicode());
        // One UTF-16 unit gives one byte, so columns keep their places; a character outside the
        // BMP becomes two question marks.
        out.append(c < 0 ? '?' : char(c));
    }
    return out;
}

QByteArray AnsiFile::lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        out += encode(l);
        out += "\r\n";
    }
    return out;
}

bool AnsiFile::writeAtomic(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    // Unless commit() succeeds, the file already at the path stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

QString AnsiFile::findNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    }
    return {};
}

QString AnsiFile::resolveNoCase(const QString& base, const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString given = QDir::isAbsolutePath(p) ? QDir::cleanPath(p) : QDir(base).filePath(p);
    if (QFileInfo::exists(given))
        return given;
    QString current = QDir::isAbsolutePath(p) ? QStringLiteral("/") : base;
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) {
            continue;
        }
        if (part == QLatin1String("..")) {
            current = QDir(current).filePath(part);
            continue;
        }
        const QString found = findNoCase(current, part);
        // The unresolved path goes back to the caller, whose own attempt to open it then fails
        // under the name that was asked for.
        if (found.isEmpty())
            return given;
        current = found;
    }
    return QDir::cleanPath(current);
}
