#include "manifest/message/resmaniffile.h"

#include "platform/ansi.h"

namespace {
// Characters [from, from + width) of a line, columns counted from 1; a short
// line gives what it has.
QString field(const QString& line, int from, int width)
{
    return line.mid(from - 1, width);
}

// A field read by value: blanks skipped, digits read up to the first other
// character; an empty field is 0.
qint64 number(const QString& text)
{
    qint64 v = 0;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9')
            break;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// A whole part plus four decimals, computed in ten-thousandths so no digit
// is lost on the way.
double measure(const QString& whole, const QString& decimals)
{
    return double(number(whole) * 10000 + number(decimals)) / 10000.0;
}

// Eight digits yyyymmdd as a date; anything else is no date.
QDate yyyymmddDate(const QString& yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return QDate();
    for (const QChar c : yyyymmdd)
        if (c < u'0' || c > u'9')
            return QDate();
    return QDate(yyyymmdd.left(4).toInt(), yyyymmdd.mid(4, 2).toInt(), yyyymmdd.mid(6, 2).toInt());
}

// The columns of the first of the fields (from, width) inside which the
// line ends ("15-16"): a value cut short where the line broke off, not a
// field the line stops before (that one reads as empty). Empty when the
// line ends inside none.
QString cutField(const QString& line, std::initializer_list<std::pair<int, int>> fields)
{
    for (const auto& [from, width] : fields)
        if (line.size() > from - 1 && line.size() < from - 1 + width)
            return QString::number(from) + u'-' + QString::number(from + width - 1);
    return QString();
}

QString blankTo(const QString& text, const QString& empty)
{
    return text.trimmed().isEmpty() ? empty : text;
}
}  // namespace

bool ResManifFile::Parsed::ok() const
{
    for (const ManifestResponse& r : responses)
        if (!r.error.isEmpty())
            return false;
    return true;
}

QString ResManifFile::FileName(int translatorKind)
{
    return translatorKind == 1 ? QStringLiteral("RESMANIF.FLT") : QStringLiteral("RESMANIF.DAT");
}

bool ResManifFile::CodeIsOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

QString ResManifFile::ResponseDirection(const QString& code)
{
    static const QStringList in{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
                                QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
                                QStringLiteral("46"), QStringLiteral("47"), QStringLiteral("50")};
    const QString c = code.trimmed();
    if (in.contains(c))
        return QStringLiteral("IN ");
    if (c == QLatin1String("31") || c == QLatin1String("48"))
        return QStringLiteral("OUT");
    return QStringLiteral("   ");
}

ResManifFile::Parsed ResManifFile::parse(const QByteArray& bytes, const QString& fileName, const QDate& today)
{
    Parsed parsed;
    // A file of tens of thousands of responses is held once, not moved
    // from one growing list to the next.
    parsed.responses.reserve(bytes.count("RES00101"));
    QList<QByteArray> raw = bytes.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    // Every line ends with its line end; a last line without one is where a
    // copy of the file broke off (a CR alone still holds the whole line).
    const bool cutShort = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');

    ManifestResponse* r = nullptr;
    int envelopeLine = 0;  // an ENV00101 line not followed by another record yet
    // What makes a response whole: its code and the BC 1.1 number of an
    // acceptance. A response cut short (the translator stopped, the disk
    // full, a copy broken off) lacks one of them, or its last line lacks its
    // line end, and is refused rather than applied as if it were complete.
    // Totals are written when a group's "MTQ" line closes them: a group
    // without one (a count line alone) writes no totals and is no damage.
    bool hasCode = false;
    bool hasAfb = false;
    bool hasAhz = false;
    // The reference lines a response gives once, as first read: a second
    // one with other contents leaves open which is meant.
    QString afbRead;
    QString ahzRead;
    bool totalsOpen = false;  // totals of the group being read began and are not closed
    int lastLine = 0;         // the last non-empty line of the response
    // Running totals of the group being read; a closed group starts the next
    // from zero, so no group takes over another's numbers.
    ManifestGroupTotals totals;

    auto fail = [&](int lineNo, const QString& why) {
        if (r && r->error.isEmpty())
            r->error = fileName + QStringLiteral(", baris ") + QString::number(lineNo) + QStringLiteral(": ") + why;
    };
    auto finish = [&]() {
        if (!r)
            return;
        if (!hasCode) {
            fail(lastLine, QStringLiteral("respon terpotong, kode respon (RES00401) tidak ada"));
        } else if (!hasAfb && (r->code() == QLatin1String("21") || r->code() == QLatin1String("31"))) {
            fail(lastLine, QStringLiteral("respon terpotong, nomor BC 1.1 (RES00701 AFB) tidak ada"));
        } else if (!hasAhz && r->code() == QLatin1String("33")) {
            // The BCP number is what a 33 gives the outward header: without
            // it the stored number would be emptied.
            fail(lastLine, QStringLiteral("respon terpotong, nomor BCP (RES00701 AHZ) tidak ada"));
        }
    };
    // A line that ends inside a field the reader takes was cut where it
    // broke off: its value would be stored cut (a BC 1.1 number of three
    // digits, a code of one), so the response is refused.
    auto cutAt = [&](int lineNo, const QString& tag, const QString& columns) {
        if (!columns.isEmpty())
            fail(lineNo, QStringLiteral("baris terpotong di kolom ") + columns + QStringLiteral(" (") + tag + u')');
    };

    for (int i = 0; i < raw.size(); ++i) {
        const int lineNo = i + 1;
        QByteArray b = raw[i];
        if (b.endsWith('\r'))
            b.chop(1);
        const QString line = Ansi::decode(b);
        if (line.trimmed().isEmpty())
            continue;
        const QString tag = line.left(8);
        if (tag == QLatin1String("ENV00101")) {
            envelopeLine = lineNo;
            continue;
        }
        const int firstLine = envelopeLine ? envelopeLine : lineNo;
        envelopeLine = 0;

        if (tag == QLatin1String("RES00101")) {
            if (r)
                r->endLine = firstLine;
            finish();
            parsed.responses.append(ManifestResponse());
            r = &parsed.responses.last();
            hasCode = false;
            hasAfb = false;
            hasAhz = false;
            afbRead.clear();
            ahzRead.clear();
            totalsOpen = false;
            lastLine = lineNo;
            // A line without its line end is the last of a file cut short.
            if (cutShort && i == raw.size() - 1)
                fail(lineNo, QStringLiteral("baris terpotong"));
            r->line = lineNo;
            r->firstLine = firstLine;
            totals = ManifestGroupTotals();
            r->jndokumen = ResponseDirection(QString());
            r->kodekirim = QStringLiteral("Original");
            r->car = field(line, 9, 26);
            r->agendaNumber = r->car.right(6);
            r->agendaDate = yyyymmddDate(field(line, 21, 8));
            if (r->car.trimmed().size() != 26)
                fail(lineNo, QStringLiteral("nomor CAR tidak lengkap (RES00101)"));
            else if (!r->agendaDate.isValid())
                fail(lineNo, QStringLiteral("tanggal CAR bukan tanggal (RES00101)"));
            continue;
        }
        if (!r) {
            ++parsed.linesBeforeFirst;
            continue;
        }
        lastLine = lineNo;
        if (cutShort && i == raw.size() - 1)
            fail(lineNo, QStringLiteral("baris terpotong"));

        if (tag == QLatin1String("RES00201")) {
            cutAt(lineNo, tag, cutField(line, {{9, 3}}));
            if (field(line, 9, 3) == QLatin1String("137")) {
                r->tgres = yyyymmddDate(field(line, 12, 8));
                r->wkres = field(line, 20, 6);
                if (!r->tgres.isValid())
                    fail(lineNo, QStringLiteral("tanggal respon bukan tanggal (RES00201)"));
            }
        } else if (tag == QLatin1String("RES00301")) {
            r->text += field(line, 12, 70).trimmed();
        } else if (tag == QLatin1String("RES00401")) {
            // A line that stops after the office gives an empty code; one
            // that ends inside the office or the code was cut. A second code
            // line is a response whose start (RES00101) was lost: which code
            // is meant, and for which manifest, is not known.
            if (hasCode)
                fail(lineNo, QStringLiteral("kode respon (RES00401) dua kali dalam satu respon"));
            cutAt(lineNo, tag, cutField(line, {{9, 6}, {15, 2}}));
            hasCode = true;
            r->kdkpbc = field(line, 9, 6);
            r->kdres = line.size() < 16 ? QString() : field(line, 15, 2);
            r->jndokumen = ResponseDirection(r->kdres);
            const QString c = r->code();
            r->kodekirim = (c == QLatin1String("22") || c == QLatin1String("32")) ? QStringLiteral("Perubahan")
                                                                                  : QStringLiteral("Original");
        } else if (tag == QLatin1String("RES00701")) {
            cutAt(lineNo, tag, cutField(line, {{9, 3}}));
            const QString qualifier = field(line, 9, 3);
            const QString no = field(line, 18, 6);
            const QString dateField = field(line, 32, 8);
            QString dateText;
            QDate date;
            if (line.trimmed().size() <= 11) {
                dateText = QStringLiteral(" ");
            } else if (dateField.trimmed().isEmpty()) {
                date = today;
                dateText = today.toString(QStringLiteral("dd/MM/yyyy"));
            } else {
                date = yyyymmddDate(dateField);
                dateText = dateField.mid(6, 2) + u'/' + dateField.mid(4, 2) + u'/' + dateField.left(4);
            }
            // The number of a BC 1.1 or BCP reference ends at column 23: a line
            // that stops before it has lost its number, or a part of it.
            const bool reference = qualifier == QLatin1String("AFB") || qualifier == QLatin1String("AHZ");
            if (reference && line.size() < 23)
                fail(lineNo, QStringLiteral("nomor dokumen terpotong (RES00701 ") + qualifier + u')');
            QString& read = qualifier == QLatin1String("AFB") ? afbRead : ahzRead;
            if (reference && !read.isEmpty() && read != no + u'|' + dateText)
                fail(lineNo, QStringLiteral("nomor dokumen (RES00701 ") + qualifier
                                 + QStringLiteral(") dua kali dengan isi berbeda dalam satu respon"));
            if (reference)
                read = no + u'|' + dateText;
            if (qualifier == QLatin1String("AFB")) {
                hasAfb = !no.trimmed().isEmpty();
                r->nobc11 = no;
                r->tgbc11 = dateText;
                if (!date.isValid() && dateText != QLatin1String(" "))
                    fail(lineNo, QStringLiteral("tanggal BC 1.1 bukan tanggal (RES00701)"));
            } else if (qualifier == QLatin1String("AHZ")) {
                hasAhz = !no.trimmed().isEmpty();
                r->nobantu = no;
                r->tgbantu = date;
                if (!date.isValid())
                    fail(lineNo, QStringLiteral("tanggal dokumen bukan tanggal (RES00701)"));
            }
        } else if (tag == QLatin1String("RES01001")) {
            cutAt(lineNo, tag, cutField(line, {{12, 2}, {15, 4}, {19, 2}}));
            if (line.size() >= 12) {
                const QString padded = line + QString(20, u' ');
                const QString group = padded.mid(11, 2);
                const QString kdgrup = group.trimmed() + (group.startsWith(u'1') ? u'E' : u'I');
                // Another group begins: what the one before began and never
                // closed is not its totals.
                if (totalsOpen && kdgrup != r->kdgrup) {
                    totals = ManifestGroupTotals();
                    totalsOpen = false;
                }
                r->kdgrup = kdgrup;
                const QString pos = padded.mid(14, 4);
                const QString sub = padded.mid(18, 2);
                r->nopos = pos == QLatin1String("0000") ? QString() : pos;
                r->subpos = sub == QLatin1String("00") ? QString() : sub;
            }
            const QString c = r->code();
            if (c == QLatin1String("21") || c == QLatin1String("50")) {
                cutAt(lineNo, tag, cutField(line, {{26, 3}, {29, 5}}));
                const QString kind = field(line, 26, 3).trimmed();
                if (kind == QLatin1String("POS") || kind == QLatin1String("CN")) {
                    (kind == QLatin1String("POS") ? totals.posgrup : totals.contgrup) =
                        double(number(field(line, 29, 5)));
                    totalsOpen = true;
                }
            }
        } else if (tag == QLatin1String("RES01201")) {
            const QString qualifier = field(line, 9, 3);
            const QString what = field(line, 12, 3);
            if (qualifier == QLatin1String("AAO"))
                cutAt(lineNo, tag, cutField(line, {{9, 3}, {12, 8}}));
            else if (what == QLatin1String("POS") || what == QLatin1String("CN "))
                cutAt(lineNo, tag, cutField(line, {{23, 5}}));
            else if (what == QLatin1String("NMP"))
                cutAt(lineNo, tag, cutField(line, {{20, 8}}));
            else if (what == QLatin1String("KGM") || what == QLatin1String("MTQ"))
                cutAt(lineNo, tag, cutField(line, {{15, 13}, {28, 4}}));
            else
                cutAt(lineNo, tag, cutField(line, {{9, 3}, {12, 3}}));
            if (qualifier == QLatin1String("AAO")) {
                if (line.size() >= 12)
                    r->splits.append({r->kdgrup, r->nopos, r->subpos, field(line, 12, 8)});
            } else if (qualifier == QLatin1String("AAF")) {
                if (what == QLatin1String("POS") || what == QLatin1String("CN ") || what == QLatin1String("NMP")
                    || what == QLatin1String("KGM"))
                    totalsOpen = true;
                if (what == QLatin1String("POS")) {
                    totals.posgrup = double(number(field(line, 23, 5)));
                } else if (what == QLatin1String("CN ")) {
                    totals.contgrup = double(number(field(line, 23, 5)));
                } else if (what == QLatin1String("NMP")) {
                    totals.kemasgrup = double(number(field(line, 20, 8)));
                } else if (what == QLatin1String("KGM")) {
                    totals.brutogrup = measure(field(line, 15, 13), field(line, 28, 4));
                } else if (what == QLatin1String("MTQ")) {
                    totals.volgrup = measure(field(line, 15, 13), field(line, 28, 4));
                    totals.kdgrup = r->kdgrup;
                    r->groups.append(totals);
                    totals = ManifestGroupTotals();
                    totalsOpen = false;
                }
            }
        }
        // RES00901, RES01101 and other tags carry nothing kept.
    }
    if (r)
        r->endLine = int(raw.size()) + 1;
    finish();
    for (ManifestResponse& each : parsed.responses) {
        each.kdkpbc = blankTo(each.kdkpbc, QString());
        each.kdres = blankTo(each.kdres, QString());
    }
    return parsed;
}
