#include "arrival/exchange/resrkspfile.h"

#include "common/text/flatfields.h"
#include "platform/ansi.h"

#include <QHash>

namespace {
// Columns from..to counted from 1; a short line gives what it has.
QString cols(const QString& line, int from, int to)
{
    return line.mid(from - 1, to - from + 1);
}

// Whether the line ends inside columns from..to: a value cut where the line
// broke off (an arrival number of four digits), not a field the line stops
// before.
bool endsInside(const QString& line, int from, int to)
{
    return line.size() >= from && line.size() < to;
}

QString rtrim(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

// A date field yyyymmdd: null when blank, else the date of its year, month and
// day by position; *bad is set when the field holds something that is no date.
QDate responseDate(const QString& field, bool* bad)
{
    *bad = false;
    if (field.trimmed().isEmpty())
        return QDate();
    bool okY = false, okM = false, okD = false;
    const int y = field.mid(0, 4).toInt(&okY);
    const int m = field.mid(4, 2).toInt(&okM);
    const int d = field.mid(6, 2).toInt(&okD);
    const QDate date(y, m, d);
    if (field.size() != 8 || !okY || !okM || !okD || !date.isValid()) {
        *bad = true;
        return QDate();
    }
    return date;
}
}

QString ResRkspFile::FileName(int translatorKind)
{
    return translatorKind == 1 ? QStringLiteral("RESRKSP.FLT") : QStringLiteral("RESRKSP.DAT");
}

ResRkspFile::Parsed ResRkspFile::parse(const QByteArray& bytes, const QString& fileName)
{
    Parsed out;
    if (const QString fault = WholeLinesFault(bytes); !fault.isEmpty()) {
        out.fileError = fileName + QStringLiteral(", ") + fault;
        return out;
    }
    QStringList lines = Ansi::decode(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    ArrivalResponse current;
    bool open = false;
    // The records a response gives once, by tag, as first read: the same
    // record again with other contents is a second answer whose envelope
    // was lost (which arrival, which number, is not known).
    QHash<QString, QString> given;
    auto fail = [&](int lineNo, const QString& what) {
        current.error = fileName + QStringLiteral(", baris ") + QString::number(lineNo) + QStringLiteral(": ") + what;
        if (out.error.isEmpty()) {
            out.error = current.error;
            out.errorLine = lineNo;
        }
    };
    auto close = [&](int endLine) {
        if (!open)
            return;
        // Every answer gives its kind: one whose RES00401 line was lost (the
        // file cut where a line ends) would be passed over as an answer of
        // no kind, and the approval or rejection never recorded.
        if (current.error.isEmpty() && !given.contains(QStringLiteral("RES00401")))
            fail(endLine - 1, QStringLiteral("respon terpotong, kode respon (RES00401) tidak ada."));
        // A BC 1.0 answer is its number: one whose RES00701 line was lost
        // would mark the arrival BC 1.0 with no number.
        if (current.error.isEmpty() && current.kind == QLatin1String(ArrivalResponse::kBc10)
            && current.nobc.trimmed().isEmpty())
            fail(endLine - 1, QStringLiteral("respon terpotong, nomor BC 1.0 (RES00701) tidak ada."));
        current.endLine = endLine;
        out.responses << current;
    };

    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        for (int cr = 0; cr < 2 && line.endsWith(u'\r'); ++cr)
            line.chop(1);
        const int lineNo = i + 1;
        // The tag in either letters: a "res00701" passed over would tell a
        // BC 1.0 answer without its number.
        const QString tag = line.left(8).toUpper();
        if (tag == QLatin1String("ENV00101")) {
            close(lineNo);
            current = ArrivalResponse();
            current.line = lineNo;
            given.clear();
            open = true;
            ++out.envelopes;
            continue;
        }
        // Nothing after a malformed record counts for its response.
        if (!open || !current.error.isEmpty())
            continue;
        auto cut = [&](int from, int to) {
            if (!endsInside(line, from, to))
                return false;
            fail(lineNo, QStringLiteral("baris terpotong di kolom %1-%2 (%3).").arg(from).arg(to).arg(tag));
            return true;
        };
        if (tag == QLatin1String("RES00101") || tag == QLatin1String("RES00401") || tag == QLatin1String("RES00701")) {
            const QString contents = rtrim(line);
            if (given.contains(tag) && given.value(tag) != contents) {
                fail(lineNo, tag + QStringLiteral(" dua kali dengan isi berbeda dalam satu respon."));
                continue;
            }
            given.insert(tag, contents);
        }
        if (tag == QLatin1String("RES00101")) {
            // The arrival number (the last six) names the arrival answered.
            if (cut(9, 34))
                continue;
            current.number = cols(line, 9, 34);
            current.nodatang = current.number.right(6);
        } else if (tag == QLatin1String("RES00201")) {
            bool bad = false;
            const QString dateField = cols(line, 12, 19);
            current.responseDate = responseDate(dateField, &bad);
            if (bad) {
                fail(lineNo, QStringLiteral("tanggal respon \"") + dateField + QStringLiteral("\" tidak valid."));
                continue;
            }
            const QString t = cols(line, 20, 23);
            current.responseTime = t.trimmed().isEmpty() ? QString() : t.left(2) + u':' + t.mid(2, 2);
        } else if (tag == QLatin1String("RES00301")) {
            const QString padded = rtrim(line) + QString(120, u' ');
            current.note1 = cols(padded, 12, 81);
            current.note2 = cols(padded, 82, 131);
        } else if (tag == QLatin1String("RES00401")) {
            current.office = cols(line, 9, 14);
            current.kind = cols(line, 15, 32).trimmed();
        } else if (tag == QLatin1String("RES00701")) {
            if (cut(18, 23))
                continue;
            current.nobc = cols(line, 18, 23);
            bool bad = false;
            const QString dateField = cols(line, 32, 39);
            current.bcDate = responseDate(dateField, &bad);
            if (bad) {
                fail(lineNo, QStringLiteral("tanggal BC 1.0 \"") + dateField + QStringLiteral("\" tidak valid."));
                continue;
            }
        }
    }
    close(int(lines.size()) + 1);
    return out;
}
