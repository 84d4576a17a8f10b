#include "transfer/backup/jkspbackupfile.h"

#include "common/text/flatfields.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"

#include <QFileInfo>
#include <QHash>

QString JkspBackupFile::fileNameFor(const QString& chosen)
{
    return chosen + QString::fromLatin1(kSuffix);
}

namespace {
void writeLine(QByteArray& out, const JkspBackupLine& line)
{
    for (int i = 0; i < line.values.size(); ++i) {
        const QString& v = line.values[i];
        if (v.contains(u'|') || v.contains(u'\r') || v.contains(u'\n')) {
            const QString field = i < line.columns.size() ? line.columns[i] : QString::number(i + 1);
            throw KavError(-1,
                           QStringLiteral("Dokumen %1, isian %2 berisi \"|\" atau ganti baris: tidak dapat ditulis "
                                          "ke file backup.")
                               .arg(line.document, field),
                           QStringLiteral("Backup"));
        }
        // A character Windows-1252 has no code for would come back as "?":
        // the backup refuses it rather than change the data.
        for (const QChar c : v) {
            if (Ansi::code(c) < 0) {
                const QString field = i < line.columns.size() ? line.columns[i] : QString::number(i + 1);
                throw KavError(-1,
                               QStringLiteral("Dokumen %1, isian %2 berisi karakter yang tidak dapat ditulis ke file "
                                              "backup: U+%3 \"%4\".")
                                   .arg(line.document, field,
                                        QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'),
                                        QString(c)),
                               QStringLiteral("Backup"));
            }
        }
        out += Ansi::encode(v);
        out += '|';
    }
    out += "\r\n";
}
}

QByteArray JkspBackupFile::write(const JkspBackupContent& content)
{
    QByteArray out;
    for (const JkspBackupLine& l : content.headers)
        writeLine(out, l);
    out += kSeparator;
    out += "\r\n";
    for (const JkspBackupLine& l : content.details)
        writeLine(out, l);
    return out;
}

JkspBackupContent JkspBackupFile::read(const QByteArray& bytes, const QString& fileName)
{
    JkspBackupContent content;
    const QString name = QFileInfo(fileName).fileName();
    // Every line the writer writes ends in CR LF: a last line without it is
    // where a copy broke off, and its row would come in cut.
    if (const QString fault = WholeLinesFault(bytes); !fault.isEmpty())
        throw KavError(-1, QStringLiteral("File %1 %2").arg(name, fault), QStringLiteral("Restore"));
    QList<QByteArray> lines = bytes.split('\n');
    // The CR LF after the last line leaves one empty piece, which is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    bool detail = false;
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray raw = lines[n];
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString text = Ansi::decode(raw);
        if (text.trimmed() == QLatin1String(kSeparator)) {
            // The writer writes it once: after a second one (two files run
            // together) header lines would be read as arrival rows.
            if (detail)
                throw KavError(-1,
                               QStringLiteral("File %1 baris %2: baris \"%3\" kedua; file rusak atau gabungan dua file "
                                              "backup.")
                                   .arg(name)
                                   .arg(n + 1)
                                   .arg(QLatin1String(kSeparator)),
                               QStringLiteral("Restore"));
            detail = true;
            continue;
        }
        QStringList pieces = text.split(u'|');
        if (pieces.size() < 2)
            throw KavError(-1, QStringLiteral("File %1 baris %2: baris tanpa isian \"|\".").arg(name).arg(n + 1),
                           QStringLiteral("Restore"));
        pieces.removeLast();
        JkspBackupLine line;
        line.document = pieces[0].trimmed();
        line.values = pieces;
        line.lineNumber = n + 1;
        (detail ? content.details : content.headers) << line;
    }
    // The writer always writes the separator line: a file without it was cut
    // where a line ends (its arrival rows gone) or is no backup file, and
    // its headers would come back without their arrival rows.
    if (!detail)
        throw KavError(-1,
                       QStringLiteral("File %1 tidak lengkap (terpotong) atau bukan file backup: baris \"%2\" tidak ada.")
                           .arg(name, QLatin1String(kSeparator)),
                       QStringLiteral("Restore"));
    // Each chosen row gives one header line and then its arrival line(s):
    // a document with fewer arrival lines than header lines lost them where
    // the file was cut at a line end (or damaged), and its header would come
    // back without its arrival rows. A car is the same without regard to case.
    QHash<QString, int> arrivalLines;
    for (const JkspBackupLine& l : content.details)
        ++arrivalLines[l.document.toUpper()];
    QHash<QString, int> headerLines;
    for (const JkspBackupLine& l : content.headers) {
        if (l.document.isEmpty())
            continue;
        const int headers = ++headerLines[l.document.toUpper()];
        if (headers > arrivalLines.value(l.document.toUpper()))
            throw KavError(-1,
                           QStringLiteral("File %1 tidak lengkap (terpotong) atau rusak: dokumen %2 (baris %3) tidak "
                                          "mempunyai baris kedatangan untuk setiap baris header-nya.")
                               .arg(name, l.document)
                               .arg(l.lineNumber),
                           QStringLiteral("Restore"));
    }
    return content;
}
