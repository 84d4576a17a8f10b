/*
 * Turns the raw bytes of an upload file into lines and cuts typed pieces out of them, without
 * touching the database. Callers read the lines, clean each with CleanFlatText, pick the record by
 * Tag, choose the column table with the header's version, and pass its fields to Cut or Columns.
 * Amounts travel as whole ten-thousandths, so sums stay exact. Nothing is kept between calls
 * except constant tables, so a caller must remember the version itself. The tests for cut, broken
 * or doubled lines only report; the caller decides on the refusal.
 */
#include "manifest/upload/uploadfile.h"

#include "common/text/flatfields.h"
#include "common/text/textclean.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"

#include <QFile>

#include <algorithm>
#include <QStringBuilder>

namespace UploadFile {

QString versionOf(const QString& headerLine)
{
    return Cut(headerLine, Hdr::version).toUpper();
}

bool namedVersion(const QString& version)
{
    const QStringView v = QStringView(version).trimmed();
    for (const char* named : {"V21", "V22", "V23", "V30", "V31"})
        if (v.compare(QLatin1String(named), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Layout layoutOf(const QString& version)
{
    const QStringView v = QStringView(version).trimmed();
    for (const char* older : {"V21", "V22", "V23", "V30"})
        if (v.compare(QLatin1String(older), Qt::CaseInsensitive) == 0)
            return Layout::V21ToV30;
    return Layout::V31;
}

const PosFields& posFields(Layout layout)
{
    // Fields are given as first column and length, so bruto {168, 18} covers 168 to 185 and volume
    // starts at 186. An empty {} marks a field this layout lacks, which Cut reads as blank.
    // Columns 13-16 are one subpos here but split into subpos and subsubpos in the other table, so
    // the two cannot be mixed.
    static const PosFields v30 = {
        .group = {6, 3}, .posNumber = {9, 4}, .subpos = {13, 4}, .subsubpos = {}, .console = {17, 1}, .except = {18, 1},
        .dpelmuat = {20, 5}, .kpbcmuat = {25, 5}, .dpelbkr = {30, 5}, .kpbcbkr = {35, 5}, .mothervessel = {40, 40},
        .reserved = {80, 10}, .nobl = {90, 30}, .tgbl = {120, 8}, .mnobl = {128, 30}, .mtgbl = {158, 8},
        .bruto = {168, 18}, .volume = {186, 18}, .jmlcont = {204, 5}, .jmlkemas = {209, 8}, .mjmlcont = {217, 5},
        .mjmlkemas = {222, 8}, .pjmlcont = {230, 5}, .pjmlkemas = {235, 8}, .jnkemas = {243, 2}};
    static const PosFields v31 = {
        .group = {6, 3}, .posNumber = {9, 4}, .subpos = {13, 2}, .subsubpos = {15, 2}, .console = {}, .except = {},
        .dpelmuat = {20, 5}, .kpbcmuat = {25, 5}, .dpelbkr = {30, 5}, .kpbcbkr = {35, 5}, .mothervessel = {40, 20},
        .reserved = {80, 10}, .nobl = {90, 20}, .tgbl = {110, 8}, .mnobl = {}, .mtgbl = {},
        .bruto = {120, 18}, .volume = {138, 18}, .jmlcont = {156, 5}, .jmlkemas = {161, 8}, .mjmlcont = {},
        .mjmlkemas = {}, .pjmlcont = {}, .pjmlkemas = {}, .jnkemas = {169, 2}};
    return layout == Layout::V21ToV30 ? v30 : v31;
}

const DocumentFields& documentFields(Layout layout)
{
    static const DocumentFields v30 = {{6, 3}, {12, 6}, {18, 6}, {24, 8}};
    static const DocumentFields v31 = {{6, 3}, {9, 6}, {15, 6}, {21, 8}};
    return layout == Layout::V21ToV30 ? v30 : v31;
}

std::optional<QStringList> ReadLines(const QString& path, int* cutLine)
{
    QFile f(path);
    // Read whole at once: without Qt's own read buffer.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    // The program's own Windows-1252 table: the same characters as the
    // converter found by its name, without making one for every file.
    const QString all = Ansi::decode(bytes);
    // A final line end leaves one empty piece after it, and an empty file gives a single empty
    // piece; dropping that piece makes "A\r\n" one line and an empty file none. Only one is
    // dropped, so blank lines before it still count in the line numbers.
    QStringList lines = all.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Only a CR at the end goes. One inside a line stays, and HeaderRecordProblem uses it to
    // recognise a file with other line ends.
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    if (cutLine) {
        qsizetype tail = bytes.size();
        while (tail > 0 && (bytes.at(tail - 1) == ' ' || bytes.at(tail - 1) == '\x1a'))
            --tail;
        const bool ended = tail == 0 || bytes.at(tail - 1) == '\n' || bytes.at(tail - 1) == '\r';
        *cutLine = ended ? 0 : int(lines.size());
    }
    return lines;
}

bool IsCutTag(const QString& line)
{
    static const QStringList tags = {"HDR01", "DTL01", "DTL02", "CNT01", "DOK01"};
    return ::IsCutTag(line.toUpper(), tags);
}

QString CutLineRefusal(int line)
{
    return QStringLiteral("Baris ke %1 file terpotong; file tidak di-load.").arg(line);
}

bool IsLineRest(const QString& cleanLine)
{
    if (TrimBlanks(cleanLine).isEmpty())
        return false;
    const QString tag = Tag(cleanLine);
    // A short tag is no record, and this test also keeps the indexes below within the text.
    if (tag.size() != 5)
        return true;
    const auto letter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    const auto digit = [](QChar c) { return c.unicode() < 128 && c.isDigit(); };
    return !(letter(tag[0]) && letter(tag[1]) && letter(tag[2]) && digit(tag[3]) && digit(tag[4]));
}

QString LineRestRefusal(int line)
{
    return line > 1 ? QStringLiteral("Baris ke %1 file terpotong: baris ke %2 bukan data manifest melainkan sambungannya; "
                                     "file tidak di-load.")
                          .arg(line - 1)
                          .arg(line)
                    : QStringLiteral("Baris ke 1 file bukan data manifest; file tidak di-load.");
}

int SecondHeaderLine(const QStringList& lines)
{
    bool header = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Raw lines come in here, so each is cleaned before its tag is compared.
        if (Tag(CleanFlatText(lines.at(i))) != QLatin1String("HDR01"))
            continue;
        if (header)
            return i + 1;
        header = true;
    }
    return 0;
}

QString SecondHeaderRefusal(int line)
{
    return QStringLiteral("Baris ke %1 file berisi header (HDR01) kedua; file tidak di-load.").arg(line);
}

QString CleanFlatText(const QString& line)
{
    if (std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' '; }))
        return QString();
    // Most lines hold nothing to clean: those are not copied.
    const auto unclean = [](QChar c) { return c.unicode() < 32 || c.unicode() > 127; };
    if (std::none_of(line.cbegin(), line.cend(), unclean))
        return line;
    // Characters are replaced one for one, never removed: taking one out would shift every later
    // column of the record.
    QString out = line;
    for (QChar& c : out)
        if (unclean(c))
            c = u' ';
    return out;
}

QString Cut(const QString& line, Field field)
{
    // The same single blank that a blank piece gives, so callers need no separate case for a field
    // their layout lacks.
    if (field.length <= 0)
        return QStringLiteral(" ");
    return GetFlatField(line, field.start, field.length);
}

QString Tag(const QString& line)
{
    return Cut(line, {1, 5}).toUpper();
}

QString TextKind(const QString& line)
{
    return Cut(line, Txt::kind).toUpper();
}

QString DateText(const QString& yyyymmdd, const QDate& today)
{
    if (TrimBlanks(yyyymmdd).isEmpty())
        return today.toString(QStringLiteral("dd/MM/yyyy"));
    const QStringView date(yyyymmdd);
    // Nothing is checked here: "20240305" gives "05/03/2024", but a short "2024" gives "//2024".
    return date.mid(6, 2) % u'/' % date.mid(4, 2) % u'/' % date.left(4);
}

qint64 LeadingTenThousandths(const QString& text)
{
    QString digits;
    digits.reserve(text.size() + 1);
    bool point = false;
    // Reading stops at the first character that does not fit, a sign or second point included: "1
    // 234" reads as 1234, "12.5.3" as 12.5, and "-5" as 0.
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == u'.' && !point) {
            point = true;
            digits += c;
        } else
            break;
    }
    if (digits.endsWith(u'.'))
        digits.chop(1);
    if (digits.isEmpty() || digits == QLatin1String("."))
        return 0;
    if (digits.startsWith(u'.'))
        digits.prepend(u'0');
    return TenThousandths(digits);
}

QString LeadingNumber(const QString& text)
{
    return NumberText(LeadingTenThousandths(text));
}

bool IsNumber(const QString& text)
{
    // Stricter than LeadingTenThousandths: a blank between digits fails here though it is skipped
    // there. "5." and ".5" pass, "." and "-1" do not.
    const QStringView t = QStringView(text).trimmed();
    bool point = false, digit = false;
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128)
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

qint64 TenThousandths(const QString& number)
{
    // Text that does not convert also gives 0, so a caller that must tell it from a real zero has
    // to ask IsNumber first.
    return ToTenThousandths(number.trimmed()).value_or(0);
}

QString NumberText(qint64 tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    const quint64 magnitude = negative ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    QString s = QString::number(magnitude / 10000);
    // Trailing zeros go while places counts the digits left, and the padding restores leading
    // ones: 500 has fraction 500, cut to 5 with two places, giving "0.05".
    if (quint64 fraction = magnitude % 10000) {
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        s += u'.' + QString::number(fraction).rightJustified(places, u'0');
    }
    if (negative && magnitude != 0)
        s.prepend(u'-');
    return s;
}

QString Columns(const QString& line, Field field)
{
    QStringView v(line);
    qsizetype from = 0, to = v.size();
    while (from < to && v[from] == u' ')
        ++from;
    while (to > from && v[to - 1] == u' ')
        --to;
    // Column 1 is the first character that is not a blank. A line ending before the field gives a
    // shorter or empty piece.
    return v.sliced(from, to - from).mid(field.start - 1, field.length).toString();
}

QString DecimalText(const QString& field)
{
    const auto cut = [](QStringView piece) {
        const QStringView t = piece.trimmed();
        return t.isEmpty() ? QStringLiteral(" ") : t.toString();
    };
    // Kept apart from the value so IsNumber can judge what was written: "12" with blank decimals
    // gives "12. " and passes, while a wholly blank field gives " . " and fails for want of a
    // digit.
    return cut(QStringView(field).left(14)) % u'.' % cut(QStringView(field).mid(14, 4));
}

QString DecimalValue(const QString& field)
{
    // The decimals need no trimming because the number reader skips blanks: "12" with " 5  " reads
    // as 12.5.
    return LeadingNumber(QStringView(field).left(14).trimmed() % u'.' % QStringView(field).mid(14, 4));
}

QString cek_trim(const QString& text)
{
    return TrimBlanks(text).isEmpty() ? QStringLiteral("-") : text;
}
}
