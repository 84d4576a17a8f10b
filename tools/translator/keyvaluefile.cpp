/*
 * Turns a string map into lines and back, each file being read or written as a whole.
 */
#include "keyvaluefile.h"

#include "ansifile.h"

#include <QFile>

QMap<QString, QString> KeyValueFile::read(const QString& path)
{
    QMap<QString, QString> values;
    QFile f(path);
    // An unreadable file gives an empty map, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return values;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splits at the first '=', so "a=b=c" gives "b=c" for "a". A repeated key keeps its last
        // value.
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

bool KeyValueFile::write(const QString& path, const QMap<QString, QString>& values, QString* error)
{
    QByteArray out;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QString v = it.value();
        // A line break inside a value would start a new line when read back.
        v.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        out += it.key().toUtf8() + '=' + v.toUtf8() + '\n';
    }
    return AnsiFile::writeAtomic(path, out, error);
}
