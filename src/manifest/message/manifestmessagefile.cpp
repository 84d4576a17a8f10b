#include "manifest/message/manifestmessagefile.h"

#include "common/text/flatfields.h"
#include "common/text/regional.h"
#include "common/text/vbformat.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "manifest/record/manifestrows.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>
#include <QTime>
#include <QVariant>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

using Pos = ManifestMessageFile::Pos;
using Data = ManifestMessageFile::Data;
using Options = ManifestMessageFile::Options;

namespace {

[[noreturn]] void refuse(const QString& text)
{
    RefuseFlatField(text);
}

QVariant value(const MessageRow& r, const char* column)
{
    return r.value(column);
}

QString text(const MessageRow& r, const char* column)
{
    return r.text(column);
}

// The group code of a row as its column compares it: the ASCII letters
// without regard to case, so that a group stored in small letters by another
// installation is one group with the rows stored in capitals; and without
// the blanks another installation left around it (" 01I" is group 01I, not
// group " 0").
QString groupOf(const MessageRow& r)
{
    QString g = r.text("kdgrup").trimmed();
    for (QChar& c : g)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return g;
}

bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QString headerLabel(const Data& d, const QString& field)
{
    return QStringLiteral("Manifest %1, %2").arg(text(d.header, "car"), field);
}

QString posLabel(const Data& d, const MessageRow& row, const QString& field)
{
    QString pos = text(row, "nopos").trimmed();
    if (pos.isEmpty())
        pos = QStringLiteral("rekap ") + text(row, "serirekap").trimmed();
    for (const char* sub : {"subpos", "subsubpos"}) {
        if (!text(row, sub).trimmed().isEmpty())
            pos += u'/' + text(row, sub).trimmed();
    }
    return QStringLiteral("Manifest %1, pos %2 %3, %4")
        .arg(text(d.header, "car"), text(row, "kdgrup").trimmed(), pos, field);
}

// The name a refusal gives a field ("Manifest <car>, pos 01I 0001, nomor
// B/L"), formed only when a value is refused: a message of thousands of pos
// checks some forty fields a pos, nearly always good.
class Label
{
public:
    enum class Part { None, Container, Document };
    Label(const QString& fixed) : m_field(fixed) {}  // NOLINT: a plain name converts
    Label(const Data& d, const QString& field) : m_data(&d), m_field(field) {}
    Label(const Data& d, const MessageRow& row, const QString& field, Part part = Part::None,
          const MessageRow* partRow = nullptr)
        : m_data(&d), m_row(&row), m_part(part), m_partRow(partRow), m_field(field)
    {
    }
    QString text() const
    {
        if (!m_data)
            return m_field;
        if (!m_row)
            return headerLabel(*m_data, m_field);
        if (m_part == Part::Container)
            return posLabel(*m_data, *m_row,
                            QStringLiteral("kontainer %1, %2").arg(::text(*m_partRow, "nocont").trimmed(), m_field));
        if (m_part == Part::Document)
            return posLabel(*m_data, *m_row,
                            QStringLiteral("dokumen %1, %2").arg(::text(*m_partRow, "dokno").trimmed(), m_field));
        return posLabel(*m_data, *m_row, m_field);
    }

private:
    const Data* m_data = nullptr;
    const MessageRow* m_row = nullptr;
    Part m_part = Part::None;
    const MessageRow* m_partRow = nullptr;
    QString m_field;
};

// A shared formatter run without the field's name first; only when it
// refuses the value is it run again with the name, so that the refusal
// names the field exactly as before.
template <class Format>
QString named(const Label& label, Format format)
{
    try {
        return format(QString());
    } catch (const KavError&) {
        // Refused: run again with the name, whose refusal goes to the caller.
        return format(label.text());
    }
}

// Whether every character of a text is one a flat file carries as it is
// (printable ASCII, U+00A0 to U+00FF): nearly every value, passed without
// the general check, which lists the text's code points first.
bool plainlyWritable(const QString& value)
{
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF)
            return false;
    }
    return true;
}

void checkText(const QString& value, const Label& label)
{
    if (plainlyWritable(value))
        return;
    named(label, [&](const QString& field) {
        CheckFlatText(value, field);
        return QString();
    });
}

QString oneLine(QString s)
{
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

// A text field: the value as stored (not trimmed) padded with blanks and
// cut to its width.
QString pad(const QString& value, int width, const Label& label)
{
    const QString v = oneLine(value);
    checkText(v, label);
    return v.leftJustified(width, u' ', true);
}

// The pos number of a row in its four columns, without the blanks around
// it (" 0001" is pos 0001, never " 000").
QString messagePosNumber(const MessageRow& row, const Label& label)
{
    return pad(ManifestRows::posNumberText(text(row, "nopos")), 4, label);
}

// A field written as stored, neither padded nor cut: the fields after it
// follow from its stored length.
QString stored(const QString& value, const Label& label)
{
    checkText(value, label);
    return value;
}

// A one-character flag of the bill records (consolidation, partial
// shipment): one blank when it has no value, so the next column stays where
// the translator reads it. A flag of more characters is refused, not cut.
QString billFlag(const QString& value, const Label& label)
{
    if (value.isEmpty())
        return QStringLiteral(" ");
    checkText(value, label);
    if (FlatLength(value) > 1)
        refuse(QStringLiteral("%1 lebih dari satu karakter: \"%2\".").arg(label.text(), value));
    return value;
}

// A free text of a record that ends the line: checked, never cut.
QString free(const QString& value, const Label& label)
{
    checkText(value, label);
    return value;
}

// yyyymmdd of the two forms dates are stored in, "yyyy-MM-dd" and
// "dd/MM/yyyy" (the day and month in the regional order, "/", "." or "-"
// between them), read as the general date reader reads them, without its
// patterns: most pos carry a date or two. Empty for any other text and for
// a date that does not exist.
QString storedDate(const QString& s)
{
    if (s.size() != 10)
        return QString();
    auto number = [&s](qsizetype from, qsizetype count) {
        int v = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (s[i] < u'0' || s[i] > u'9')
                return -1;
            v = v * 10 + (s[i].unicode() - u'0');
        }
        return v;
    };
    auto separator = [&s](qsizetype i) { return s[i] == u'/' || s[i] == u'.' || s[i] == u'-'; };
    int y = 0, m = 0, d = 0;
    qsizetype year = 0, month = 0, day = 0;
    if (s[4] == u'-' && s[7] == u'-') {
        year = 0, month = 5, day = 8;
    } else if (separator(2) && separator(5)) {
        year = 6;
        month = IsDayFirst() ? 3 : 0;
        day = IsDayFirst() ? 0 : 3;
    } else {
        return QString();
    }
    y = number(year, 4);
    m = number(month, 2);
    d = number(day, 2);
    if (y < 100 || m < 1 || d < 0 || !QDate(y, m, d).isValid())
        return QString();
    return s.mid(year, 4) + s.mid(month, 2) + s.mid(day, 2);
}

// yyyymmdd of a stored date (ISO "yyyy-MM-dd" or day first "dd/mm/yyyy");
// eight blanks when empty; a text that is no date is refused.
QString flatDate(const QVariant& v, const Label& label)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');
    if (blank(v))
        return QString(8, u' ');
    const QString text = v.toString().trimmed();
    if (const QString stored = storedDate(text); !stored.isEmpty())
        return stored;
    // Any stored form of a date, the yyyymmdd an older installation left
    // included, is the day it names.
    const QDate d = ReadStoredDate(QVariant(text));
    if (!d.isValid())
        refuse(QStringLiteral("%1 bukan tanggal yang sah: \"%2\".").arg(label.text(), v.toString()));
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// hhmm of a stored time ("HH:mm", "HH:mm:ss" or "HHmm"); four blanks when empty.
QString flatTime(const QVariant& v, const Label& label)
{
    if (blank(v))
        return QString(4, u' ');
    const QString s = v.toString().trimmed();
    for (const char* form : {"H:mm:ss", "H:mm", "HHmm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(form));
        if (t.isValid())
            return t.toString(QStringLiteral("HHmm"));
    }
    refuse(QStringLiteral("%1 bukan jam yang sah: \"%2\".").arg(label.text(), s));
}

// NumberText of a value, without its detour through a decimal text of
// fifteen digits for the usual numbers: a whole number as its digits, and
// a double that is the nearest one to a decimal of up to four places (a
// weight of 1500.5, a volume of 0.125) as that decimal, the very text the
// fifteen digits give. Any other value goes the general way.
QString numberText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (!v.isNull())
            return QString::number(v.toLongLong());
        break;
    case QMetaType::Double: {
        if (v.isNull())
            break;
        const double d = v.toDouble();
        if (d == 0)
            return QStringLiteral("0");
        qint64 scale = 1;
        for (int places = 0; places <= 4; ++places, scale *= 10) {
            const double r = std::nearbyint(d * double(scale));
            if (!(std::fabs(r) < 1e15) || r / double(scale) != d)
                continue;
            const qint64 n = qint64(std::fabs(r));
            QString out = QString::number(n / scale);
            qint64 part = n % scale;
            int shown = places;
            while (shown > 0 && part % 10 == 0) {
                part /= 10;
                --shown;
            }
            if (shown > 0)
                out += u'.' + QString::number(part).rightJustified(shown, u'0');
            return r < 0 ? u'-' + out : out;
        }
        break;
    }
    default:
        break;
    }
    return NumberText(v);
}

// A whole number zero-filled to n digits (Null is 0).
// Whether a text is a decimal the usual way: digits, and after a point
// more digits or none.
bool plainDecimal(QStringView whole, QStringView part)
{
    if (whole.isEmpty())
        return false;
    for (const QStringView digits : {whole, part})
        for (const QChar c : digits)
            if (c < u'0' || c > u'9')
                return false;
    return true;
}

QString digits(const QVariant& v, int n, const Label& label)
{
    const QString number = numberText(v);
    // A whole number that fits is its digits zero-filled, as the shared
    // formatter gives it; anything else is left to it.
    if (number.size() <= n && plainDecimal(number, {}))
        return QString(n - number.size(), u'0') + number;
    return named(label, [&](const QString& field) { return FlatDecimal(number, n, 0, field); });
}

// A count in measure form: the whole number in 13 (14) digits and "0000".
QString count(const QVariant& v, bool longNames, const Label& label)
{
    return digits(v, longNames ? 14 : 13, label) + QStringLiteral("0000");
}

// A measure: 13 (14) integer digits and four implied decimals (Null is 0).
QString amount(const QVariant& v, bool longNames, const Label& label)
{
    const QString number = numberText(v);
    // A decimal whose whole part fits: its digits zero-filled and four
    // decimals, the further ones cut, as the shared formatter gives them.
    const int width = longNames ? 14 : 13;
    const qsizetype point = number.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(number) : QStringView(number).left(point);
    const QStringView part = point < 0 ? QStringView() : QStringView(number).mid(point + 1);
    if (whole.size() <= width && plainDecimal(whole, part)) {
        QString out(width - whole.size(), u'0');
        out.append(whole).append(part.left(4));
        return out.leftJustified(width + 4, u'0');
    }
    return named(label, [&](const QString& field) {
        return longNames ? FlatNumber14(number, field) : FlatNumber13(number, field);
    });
}

// The exact sum of a column over rows, in ten-thousandths.
qint64 sumOf(const Data& d, const QList<int>& rows, const char* column, const QString& field)
{
    qint64 sum = 0;
    for (int i : rows) {
        const MessageRow& r = d.rows[i].row;
        const QString t = numberText(value(r, column));
        if (t.isEmpty())
            continue;
        const std::optional<qint64> v = ToTenThousandths(t);
        if (!v)
            refuse(QStringLiteral("%1 bukan angka: \"%2\".").arg(posLabel(d, r, field), t));
        sum += *v;
    }
    return sum;
}

bool allDigits(const QString& s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The exact sum of a weight or volume column over rows as decimal text:
// the measure of a group is its rows' values added as they are stored and
// only then cut to four decimals, never the sum of values rounded first.
QString measureSum(const Data& d, const QList<int>& rows, const char* column, const QString& field)
{
    constexpr int kPlaces = 12;
    __int128 sum = 0;
    for (int i : rows) {
        const MessageRow& r = d.rows[i].row;
        const QString t = numberText(value(r, column));
        if (t.isEmpty())
            continue;
        QString body = t;
        const bool negative = body.startsWith(u'-');
        if (negative || body.startsWith(u'+'))
            body.remove(0, 1);
        const qsizetype point = body.indexOf(u'.');
        const QString whole = point < 0 ? body : body.left(point);
        const QString part = point < 0 ? QString() : body.mid(point + 1);
        if ((whole.isEmpty() && part.isEmpty()) || !allDigits(whole) || !allDigits(part) || whole.size() > 24)
            refuse(QStringLiteral("%1 bukan angka: \"%2\".").arg(posLabel(d, r, field), t));
        __int128 v = 0;
        for (const QChar c : whole + (part + QString(kPlaces, u'0')).left(kPlaces))
            v = v * 10 + (c.unicode() - u'0');
        sum += negative ? -v : v;
    }
    const bool negative = sum < 0;
    unsigned __int128 mag = negative ? static_cast<unsigned __int128>(-sum) : static_cast<unsigned __int128>(sum);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(mag % 10)));
        mag /= 10;
    } while (mag > 0);
    if (digits.size() <= kPlaces)
        digits.prepend(QString(kPlaces + 1 - digits.size(), u'0'));
    digits.insert(digits.size() - kPlaces, u'.');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.endsWith(u'.'))
        digits.chop(1);
    return negative ? u'-' + digits : digits;
}

// Rounds half to even: the number of pieces a text of length l takes.
int roundedPieces(qsizetype l, int n)
{
    const qsizetype q = l / n;
    const qsizetype r = l % n;
    if (2 * r > n || (2 * r == n && (q % 2) == 1))
        return int(q + 1);
    return int(q);
}

QString cleanName(const QVariant& v)
{
    QString s = v.isNull() ? QString() : v.toString();
    s.remove(u'\r');
    s.replace(u'\n', u' ');
    return TrimBlanks(s);
}

QString cleanHs(const QVariant& v)
{
    if (blank(v))
        return QStringLiteral("-");
    QString s = TrimBlanks(v.toString());
    s.replace(u'\r', u' ');
    s.remove(u'\n');
    return s;
}

QString cleanMarks(const QVariant& v)
{
    QString s = v.isNull() ? QStringLiteral(" ") : TrimBlanks(v.toString());
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

bool longNames(const Options& o)
{
    return o.mark006 != 0;
}

bool inwardDirection(const Options& o)
{
    return !o.outward;
}

// The one-character mode code: an older upload stored it with a blank after
// it ("1 "), which would drop the message header record, move every column
// after the mode and take an air manifest's containers for sea ones.
QString transportMode(const Data& d)
{
    return text(d.header, "kdmoang").trimmed();
}

QList<int> groupRows(const Data& d, int first)
{
    QList<int> rows;
    const QString group = groupOf(d.rows[first].row);
    for (int i = first; i < d.rows.size(); ++i) {
        if (groupOf(d.rows[i].row) == group)
            rows << i;
    }
    return rows;
}

// The container totals of the groups over the whole selection: summed when
// it is made (every pos of a group of thousands asks its group's), and only
// read after, so the runs of a long message share one. A total that is
// refused keeps its refusal, raised where a pos asks for that total, as
// when it is summed there: the refusal names the first refused row of the
// group, whichever pos asks.
class GroupContainerTotals
{
public:
    // Every group's total.
    explicit GroupContainerTotals(const Data& d) : m_data(d)
    {
        QHash<QString, QList<int>> rows;
        QStringList order;
        for (qsizetype i = 0; i < d.rows.size(); ++i) {
            const QString group = groupOf(d.rows[i].row);
            auto it = rows.find(group);
            if (it == rows.end()) {
                it = rows.insert(group, {});
                order << group;
            }
            it->append(int(i));
        }
        for (const QString& group : std::as_const(order))
            sum(group, rows.value(group));
    }
    // The total of the group of one row alone (the records of one pos).
    GroupContainerTotals(const Data& d, int index) : m_data(d)
    {
        const QString group = groupOf(d.rows[index].row);
        sum(group, groupMembers(d, group));
    }

    // The container total of the group of a row. Throws KavError: the
    // group's refusal.
    qint64 of(int index) const
    {
        const auto known = m_totals.constFind(groupOf(m_data.rows[index].row));
        Q_ASSERT(known != m_totals.constEnd());
        const Total& t = *known;
        if (t.refusal)
            throw KavError(*t.refusal);
        return t.sum;
    }

private:
    struct Total
    {
        qint64 sum = 0;
        std::optional<KavError> refusal;
    };

    static QList<int> groupMembers(const Data& d, const QString& group)
    {
        QList<int> rows;
        for (int i = 0; i < d.rows.size(); ++i) {
            if (groupOf(d.rows[i].row) == group)
                rows << i;
        }
        return rows;
    }

    void sum(const QString& group, const QList<int>& rows)
    {
        Total t;
        try {
            t.sum = sumOf(m_data, rows, "jmlcont", QStringLiteral("jumlah kontainer"));
        } catch (const KavError& e) {
            t.refusal = e;
        }
        m_totals.insert(group, std::move(t));
    }

    const Data& m_data;
    QHash<QString, Total> m_totals;
};

QString documentCode(const MessageRow& doc, const Label& label)
{
    static const QString kCodes = QStringLiteral("785 913 830 831 950 831");
    const QVariant v = value(doc, "dokkode");
    const double n = Val(v.isNull() ? QString() : v.toString());
    const int k = int(n);
    if (n != k || k < 0 || k > 5)
        refuse(QStringLiteral("%1 tidak dikenal: \"%2\".").arg(label.text(), v.toString()));
    return kCodes.mid(k * 4, 3);
}

// A line in Windows-1252 at `d`, a byte a character, as Ansi::encodeAppend
// writes it.
void encodeInto(char* d, QStringView line)
{
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *d++ = char(u);
        } else {
            const int k = Ansi::code(c);
            *d++ = k < 0 ? '?' : char(k);
        }
    }
}

// The bytes of a file as its lines are formed, in blocks of their own: a
// block full, the next line opens another, so no byte is moved while the
// file grows, however long its records run; the blocks are joined once,
// into the file's bytes of exactly their size.
class ByteBlocks
{
public:
    // Room for a line: the current block's, or a new block's.
    char* room(qsizetype bytes)
    {
        if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < bytes) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(qMax(bytes, kBlock));
        }
        QByteArray& b = m_blocks.back();
        const qsizetype at = b.size();
        b.resize(at + bytes);
        m_size += bytes;
        return b.data() + at;
    }

    // A block formed elsewhere after these, taken as it is.
    void append(QByteArray&& block)
    {
        m_size += block.size();
        m_blocks.push_back(std::move(block));
    }

    // The blocks, in order.
    QList<QByteArray> blocks() &&
    {
        QList<QByteArray> out;
        out.reserve(qsizetype(m_blocks.size()));
        for (QByteArray& b : m_blocks)
            out << std::move(b);
        m_blocks.clear();
        m_size = 0;
        return out;
    }

    // The bytes of every block in order. When the first block has room for
    // them all, the others are copied into it and it is the file: only the
    // bytes after it move.
    QByteArray joined() &&
    {
        if (m_blocks.empty())
            return QByteArray();
        QByteArray& first = m_blocks.front();
        if (first.capacity() >= m_size) {
            for (size_t i = 1; i < m_blocks.size(); ++i)
                first.append(m_blocks[i]);
            return std::move(first);
        }
        QByteArray out(m_size, Qt::Uninitialized);
        char* at = out.data();
        for (const QByteArray& b : m_blocks) {
            std::memcpy(at, b.constData(), size_t(b.size()));
            at += b.size();
        }
        return out;
    }

private:
    // Under the C library's threshold for memory of its own mapping (128 KB):
    // a block comes from the heap, which a later file takes again, where a
    // larger block was mapped fresh, a page fault for every 4 KB it filled,
    // on every first file of a process.
    static constexpr qsizetype kBlock = 64 * 1024;
    std::vector<QByteArray> m_blocks;
    qsizetype m_size = 0;
};

// Where the records go as they are formed: a list of lines, or the bytes of
// the whole file (Windows-1252, CR LF after every line). A line joined with %
// is formed in one line buffer that keeps its room from line to line and is
// encoded straight into the bytes: a manifest of a thousand pos has some
// 25,000 lines, none of which needs a string of its own.
class Out
{
public:
    explicit Out(QStringList& lines) : m_lines(&lines) {}
    explicit Out(ByteBlocks& bytes) : m_bytes(&bytes) {}

    Out& operator<<(const QString& line)
    {
        if (m_bytes)
            end(line);
        else
            m_lines->append(line);
        return *this;
    }

    template <class A, class B>
    Out& operator<<(const QStringBuilder<A, B>& line)
    {
        if (!m_bytes) {
            m_lines->append(QString(line));
            return *this;
        }
        using Parts = QConcatenable<QStringBuilder<A, B>>;
        m_line.resize(Parts::size(line));
        QChar* at = m_line.data();
        Parts::appendTo(line, at);
        m_line.resize(at - m_line.constData());
        end(m_line);
        return *this;
    }

private:
    void end(QStringView line)
    {
        char* d = m_bytes->room(line.size() + 2);
        encodeInto(d, line);
        d[line.size()] = '\r';
        d[line.size() + 1] = '\n';
    }

    QStringList* m_lines = nullptr;
    ByteBlocks* m_bytes = nullptr;
    QString m_line;
};

template <class Records>
QStringList listOf(Records records)
{
    QStringList lines;
    Out out(lines);
    records(out);
    return lines;
}

}  // namespace

QStringList ManifestMessageFile::Pieces(const QString& cleaned, int n, bool marks)
{
    const int r = roundedPieces(cleaned.size(), n);
    if (r == 0) {
        const QString t = TrimBlanks(cleaned);
        return {marks && t.isEmpty() ? QStringLiteral("-") : t};
    }
    QStringList out;
    for (int k = 0; k <= r; ++k) {
        const QString piece = cleaned.mid(k * n, n);
        if (marks)
            out << (piece.trimmed().isEmpty() ? QStringLiteral("-") : TrimBlanks(piece));
        else if (!piece.trimmed().isEmpty())
            out << piece;
    }
    return out;
}

namespace {

void containerRecords(Out& out, const Data& d, const GroupContainerTotals& totals, int index, const Options& o);
void documentRecords(Out& out, const Data& d, int index);

void headerRecords(Out& out, const Data& d, const Options& o)
{
    const MessageRow& h = d.header;
    const bool wide = longNames(o);
    auto label = [&](const QString& field) { return Label(d, field); };
    out << QStringLiteral("ENV00101") % pad(o.recipient, 20, label(QStringLiteral("EDI number partner")))
            % QStringLiteral("DOKMANIF  2");

    const QString mode = transportMode(d);
    if (mode == QLatin1String("1") || mode == QLatin1String("2")) {
        QString function = QStringLiteral("9 ");
        if (o.kind == QLatin1String("PecahPos"))
            function = QStringLiteral("95");
        else if (o.kind == QLatin1String("Perubahan"))
            function = pad(o.kdmsg, 2, label(QStringLiteral("fungsi pesan")));
        const QString docKind = QString(o.outward ? u'O' : u'I') + QString(mode == QLatin1String("2") ? u'A' : u'S');
        out << QStringLiteral("HCAR0101") % pad(text(h, "car"), 26, label(QStringLiteral("nomor CAR"))) % function
                % pad(docKind, 10, QString()) % QStringLiteral("242") % o.built.date().toString(QStringLiteral("yyyyMMdd"))
                % o.built.time().toString(QStringLiteral("HHmm")) % QStringLiteral("203");
    }

    const QString office = stored(text(h, "kdkpbc"), label(QStringLiteral("kode KPBC")));
    if (!blank(value(h, "tgbc10"))) {
        out << QStringLiteral("HCAR020110") % office
                % stored(text(h, "nobc10"), label(QStringLiteral("nomor BC 1.0"))) % QStringLiteral("182")
                % flatDate(value(h, "tgbc10"), label(QStringLiteral("tanggal BC 1.0"))) % QStringLiteral("102");
    }
    if (!text(h, "nobc11").trimmed().isEmpty()) {
        out << QStringLiteral("HCAR020111") % office
                % stored(text(h, "nobc11"), label(QStringLiteral("nomor BC 1.1"))) % QStringLiteral("182")
                % flatDate(value(h, "tgbc11"), label(QStringLiteral("tanggal BC 1.1"))) % QStringLiteral("102");
    }

    out << QStringLiteral("HCAR0301CG ") % stored(text(h, "idpguna"), label(QStringLiteral("jenis identitas")))
            % pad(text(h, "npwppguna"), 15, label(QStringLiteral("NPWP pengguna")))
            % pad(text(h, "namapguna"), 40, label(QStringLiteral("nama pengguna")))
            % pad(text(h, "almtpguna"), 50, label(QStringLiteral("alamat pengguna")))
            % pad(o.notifier, 30, label(QStringLiteral("pemberitahu")));

    if (!value(h, "description").isNull()) {
        const QString description = free(oneLine(text(h, "description")), label(QStringLiteral("keterangan")));
        int from = 0;
        do {
            out << QStringLiteral("HCAR3A01ADU") % description.mid(from, 280);
            from += 280;
        } while (from < description.size());
    }

    out << QStringLiteral("HCAR040111 ") % stored(mode, label(QStringLiteral("moda angkut"))) % u' '
            % pad(text(h, "regkapal").trimmed(), 9, label(QStringLiteral("register kapal")))
            % pad(text(h, "nmangk").trimmed(), wide ? 35 : 17, label(QStringLiteral("nama sarana angkut")))
            % pad(text(h, "novoy").trimmed(), wide ? 10 : 7, label(QStringLiteral("nomor voyage")))
            % free(text(h, "voyflag").trimmed(), label(QStringLiteral("bendera")))
            % free(text(h, "kodeagen").trimmed(), label(QStringLiteral("kode agen")));

    const QString loading = stored(text(h, "pelmuat"), label(QStringLiteral("pelabuhan muat")));
    out << QStringLiteral("HCAR050141 ") % office << QStringLiteral("HCAR05019  ") % loading
          << QStringLiteral("HCAR050176 ") % loading
          << QStringLiteral("HCAR050111 ") % pad(text(h, "pelbkr"), 6, label(QStringLiteral("pelabuhan bongkar")))
                 % pad(text(h, "kade"), 6, label(QStringLiteral("kade")))
          << QStringLiteral("HCAR0501127") % stored(text(h, "pelakhir"), label(QStringLiteral("pelabuhan akhir")))
          << QStringLiteral("HCAR050161 ") % stored(text(h, "pelnext"), label(QStringLiteral("pelabuhan berikutnya")));

    if (inwardDirection(o))
        out << QStringLiteral("HCAR0601132") % flatDate(value(h, "tgtiba"), label(QStringLiteral("tanggal tiba")))
                % flatTime(value(h, "jamtiba"), label(QStringLiteral("jam tiba"))) % QStringLiteral("203");
    else
        out << QStringLiteral("HCAR0601133") % flatDate(value(h, "tgjalan"), label(QStringLiteral("tanggal berangkat")))
                % flatTime(value(h, "jamjalan"), label(QStringLiteral("jam berangkat"))) % QStringLiteral("203");

    out << QStringLiteral("HCAR070110 ") % count(value(h, "hjmlbl"), wide, label(QStringLiteral("jumlah B/L")))
          << QStringLiteral("HCAR070116 ") % count(value(h, "hjmlcont"), wide, label(QStringLiteral("jumlah kontainer")))
          << QStringLiteral("HCAR07017  ") % amount(value(h, "hbruto"), wide, label(QStringLiteral("bruto")))
          << QStringLiteral("HCAR070190 ") % amount(value(h, "hvolume"), wide, label(QStringLiteral("volume")))
          << QStringLiteral("HCAR070111 ") % amount(value(h, "hjmlkemas"), wide, label(QStringLiteral("jumlah kemasan")));
}

void groupRecords(Out& out, const Data& d, int first, const Options& o)
{
    const bool wide = longNames(o);
    const MessageRow& row = d.rows[first].row;
    const QList<int> rows = groupRows(d, first);
    auto label = [&](const QString& field) { return Label(d, row, field); };
    auto measure = [&](const QString& t, const QString& field) {
        return named(label(field), [&](const QString& name) { return wide ? FlatNumber14(t, name) : FlatNumber13(t, name); });
    };
    auto whole = [&](qint64 tenThousandths, const QString& field) {
        const QString t = FromTenThousandths(tenThousandths, 4);
        return named(label(field), [&](const QString& name) { return FlatDecimal(t, wide ? 14 : 13, 0, name); })
            + QStringLiteral("0000");
    };
    const QString group = groupOf(row);
    out << QStringLiteral("DCAR0101") % QStringView(group).left(2)
        << QStringLiteral("DCAR020110 ") % whole(qint64(rows.size()) * 10000, QStringLiteral("jumlah pos grup"))
        << QStringLiteral("DCAR020116 ") % whole(sumOf(d, rows, "jmlcont", QStringLiteral("jumlah kontainer")),
                                                 QStringLiteral("jumlah kontainer grup"))
        << QStringLiteral("DCAR020111 ") % whole(sumOf(d, rows, "jmlkemas", QStringLiteral("jumlah kemasan")),
                                                 QStringLiteral("jumlah kemasan grup"))
        << QStringLiteral("DCAR02017  ") % measure(measureSum(d, rows, "bruto", QStringLiteral("bruto")), QStringLiteral("bruto grup"))
        << QStringLiteral("DCAR020190 ") % measure(measureSum(d, rows, "volume", QStringLiteral("volume")), QStringLiteral("volume grup"))
        << QStringLiteral("DCAR020199 ") % QString(wide ? 18 : 17, u'0');
}

void posRecords(Out& out, const Data& d, const GroupContainerTotals& totals, int index, const Options& o)
{
    const MessageRow& row = d.rows[index].row;
    const Pos& pos = d.rows[index];
    const bool wide = longNames(o);
    auto label = [&](const QString& field) { return Label(d, row, field); };
    const bool sea = transportMode(d) == QLatin1String("1");
    const QString console = billFlag(text(row, "console"), label(QStringLiteral("konsolidasi")));
    const QString except = billFlag(text(row, "except"), label(QStringLiteral("pengiriman sebagian")));
    const bool master = !text(row, "mnobl").trimmed().isEmpty();
    if (master) {
        const QString nopos = blank(value(row, "nopos")) ? QStringLiteral("0000") : messagePosNumber(row, label(QStringLiteral("nomor pos")));
        out << QStringLiteral("DCAR0301") % nopos % QStringLiteral("0000") % (sea ? QStringLiteral("MB ") : QStringLiteral("MWB"))
                % pad(text(row, "mnobl"), 30, label(QStringLiteral("nomor master B/L")))
                % flatDate(value(row, "mtgbl"), label(QStringLiteral("tanggal master B/L"))) % console % except;
    }
    const QString house = blank(value(row, "nopos"))
        ? pad(QStringLiteral("00") + text(row, "serirekap"), 4, label(QStringLiteral("seri rekap")))
        : messagePosNumber(row, label(QStringLiteral("nomor pos")));
    out << QStringLiteral("DCAR0301") % house % QStringLiteral("0000") % (sea ? QStringLiteral("BH ") : QStringLiteral("AWB"))
            % pad(blank(value(row, "nobl")) ? QString() : text(row, "nobl"), 30, label(QStringLiteral("nomor B/L")))
            % flatDate(value(row, "tgbl"), label(QStringLiteral("tanggal B/L"))) % console % except;

    out << QStringLiteral("DCAR3A0116 ") % digits(value(row, "jmlcont"), 5, label(QStringLiteral("jumlah kontainer")));
    if (master)
        out << QStringLiteral("DCAR3A0150 ") % digits(value(row, "mjmlcont"), 5, label(QStringLiteral("jumlah kontainer master")));
    if (!except.trimmed().isEmpty())
        out << QStringLiteral("DCAR3A0152 ") % digits(value(row, "pjmlcont"), 5, label(QStringLiteral("jumlah kontainer sebagian")));

    auto port = [&](const char* column, const QString& field) { return stored(text(row, column), label(field)); };
    const QString dpelmuat = port("dpelmuat", QStringLiteral("pelabuhan muat"));
    const QString kpbcmuat = port("kpbcmuat", QStringLiteral("pelabuhan asal"));
    const QString dpelbkr = port("dpelbkr", QStringLiteral("pelabuhan bongkar"));
    const QString kpbcbkr = port("kpbcbkr", QStringLiteral("pelabuhan tujuan"));
    out << QStringLiteral("DCAR04019  ") % dpelmuat % kpbcmuat << QStringLiteral("DCAR040110 ") % dpelbkr % kpbcbkr
          << QStringLiteral("DCAR040111 ") % dpelbkr % kpbcbkr << QStringLiteral("DCAR04018  ") % kpbcbkr;

    const bool outwardGroup = groupOf(row).endsWith(u'E');
    out << QStringLiteral("DCAR0501") % (outwardGroup ? QStringLiteral("22 21") : QStringLiteral("23 21")) % u' '
            % stored(transportMode(d), Label(d, QStringLiteral("moda angkut"))) % u' '
            % pad(text(row, "mothervessel"), wide ? 35 : 30, label(QStringLiteral("mother vessel")))
            % pad(text(row, "voyage"), 17, label(QStringLiteral("voyage")));

    const struct
    {
        const char* party;
        const char* kind;
        const char* column;
        const char* field;
    } parties[] = {
        {"CZ", "NAM", "nmshipper", "nama shipper"}, {"CZ", "ADD", "alshipper", "alamat shipper"},
        {"CN", "NAM", "nmconsg", "nama consignee"}, {"CN", "ADD", "alconsg", "alamat consignee"},
        {"NI", "NAM", "nmnotify", "nama notify"},   {"NI", "ADD", "alnotify", "alamat notify"},
    };
    for (const auto& p : parties) {
        const QString cleaned = free(cleanName(value(row, p.column)), label(QLatin1String(p.field)));
        // An empty text still gives its record, ending after the text kind.
        for (const QString& piece : ManifestMessageFile::Pieces(cleaned, 172, false))
            out << QStringLiteral("DCAR0601") % QLatin1String(p.party) % u' ' % QLatin1String(p.kind) % piece;
    }

    const bool partial = text(row, "except").toUpper() == QLatin1String("E");
    auto kind = [&](const char* column, const QString& field) {
        return pad(blank(value(row, column)) ? QStringLiteral("PK") : text(row, column), 2, label(field));
    };
    out << QStringLiteral("DCAR0701") % pad(text(row, "jnkemas"), 2, label(QStringLiteral("jenis kemasan")))
            % digits(value(row, partial ? "pjmlkemas" : "jmlkemas"), 8, label(QStringLiteral("jumlah kemasan")))
            % kind("mjnskemas", QStringLiteral("jenis kemasan master"))
            % digits(value(row, "mjmlkemas"), 8, label(QStringLiteral("jumlah kemasan master")))
            % kind("pjnskemas", QStringLiteral("jenis kemasan sebagian"))
            % (partial ? digits(value(row, "jmlkemas"), 8, label(QStringLiteral("jumlah kemasan"))) : QStringLiteral("00000000"));

    for (const MessageRow& hs : pos.hs) {
        out << QStringLiteral("DCAR7A01AAH")
                % (blank(value(hs, "hs")) ? QStringLiteral("-") : free(TrimBlanks(text(hs, "hs")), label(QStringLiteral("kode HS"))));
        const QString description = free(cleanHs(value(hs, "description")), label(QStringLiteral("uraian HS")));
        for (const QString& piece : ManifestMessageFile::Pieces(description, 350, false))
            out << QStringLiteral("DCAR7A01AAA") % piece;
    }

    out << QStringLiteral("DCAR0801EGW") % amount(value(row, "bruto"), wide, label(QStringLiteral("bruto"))) % QStringLiteral("KGM")
          << QStringLiteral("DCAR0801VOL") % amount(value(row, "volume"), wide, label(QStringLiteral("volume"))) % QStringLiteral("M3");

    containerRecords(out, d, totals, index, o);

    const QString marks = free(cleanMarks(value(row, "merkkemas")), label(QStringLiteral("merk kemasan")));
    for (const QString& piece : ManifestMessageFile::Pieces(marks, 70, true))
        out << QStringLiteral("DCAR100128 ") % piece;

    documentRecords(out, d, index);

    if (!blank(value(row, "nodokasal")))
        out << QStringLiteral("DCAR1101ZZZ913") % pad(text(row, "nodokasal"), 12, label(QStringLiteral("nomor dokumen asal")))
                % flatDate(value(row, "tgdokasal"), label(QStringLiteral("tanggal dokumen asal")));
    out << QStringLiteral("DCAR1101END");
}

void containerRecords(Out& out, const Data& d, const GroupContainerTotals& totals, int index, const Options& o)
{
    if (totals.of(index) == 0)
        return;
    const MessageRow& row = d.rows[index].row;
    const bool air = transportMode(d) == QLatin1String("2");
    const int width = o.mark006 == 1 ? 30 : 13;
    for (const MessageRow& c : d.rows[index].containers) {
        auto label = [&](const QString& field) { return Label(d, row, field, Label::Part::Container, &c); };
        const QString type = text(c, "tipecont");
        const QString indicator = type == QLatin1String("L") ? QStringLiteral("7")
            : type == QLatin1String("F")                     ? QStringLiteral("8")
                                                             : QStringLiteral("4");
        out << QStringLiteral("DCAR0901") % (air ? QStringLiteral("PBP") : QStringLiteral("CN "))
                % pad(text(c, "nocont"), width, label(QStringLiteral("nomor kontainer")))
                % stored(text(c, "ukcont"), label(QStringLiteral("ukuran"))) % indicator
                % pad(text(c, "sealnum"), 15, label(QStringLiteral("nomor segel")));
    }
}

void documentRecords(Out& out, const Data& d, int index)
{
    const MessageRow& row = d.rows[index].row;
    for (const MessageRow& doc : d.rows[index].documents) {
        auto label = [&](const QString& field) { return Label(d, row, field, Label::Part::Document, &doc); };
        out << QStringLiteral("DCAR1101ZZZ") % documentCode(doc, label(QStringLiteral("kode dokumen")))
                % stored(text(doc, "dokkpbc"), label(QStringLiteral("kode KPBC")))
                % free(text(doc, "dokno"), label(QStringLiteral("nomor dokumen")))
                % flatDate(value(doc, "doktg"), label(QStringLiteral("tanggal dokumen")));
    }
}

// The group and pos records of the rows from..to - 1; `opens` tells which
// rows open a group record.
void bodyRows(Out& out, const Data& d, const GroupContainerTotals& totals, const QList<bool>& opens, qsizetype from,
              qsizetype to, const Options& o)
{
    for (qsizetype i = from; i < to; ++i) {
        if (opens[i])
            groupRecords(out, d, int(i), o);
        if (d.rows[i].written)
            posRecords(out, d, totals, int(i), o);
    }
}

// Which rows open a group record: the first row of each run of a selected
// group.
QList<bool> groupOpenings(const Data& d)
{
    QList<bool> opens(d.rows.size(), false);
    QString lastGroup;
    bool anyGroup = false;
    for (qsizetype i = 0; i < d.rows.size(); ++i) {
        const QString group = groupOf(d.rows[i].row);
        if (!(anyGroup && group == lastGroup)
            && (d.allGroups || d.groups.contains(text(d.rows[i].row, "kdgrup").trimmed()))) {
            lastGroup = group;
            anyGroup = true;
            opens[i] = true;
        }
    }
    return opens;
}

// A body without pos: a NIHIL manifest or one without detail rows.
bool emptyBody(Out& out, const Data& d)
{
    if (value(d.header, "nihil").toInt() != 0) {
        out << QStringLiteral("DCAR010199NIHIL");
        return true;
    }
    if (d.rows.isEmpty()) {
        out << QStringLiteral("DETIL TIDAK ADA DATANYA. Silakan Cek datanya");
        return true;
    }
    return false;
}

// Two pos written under one key (group, pos number, sub-pos and sub-sub-pos,
// as the containers, documents and HS rows name their pos) would each carry
// the containers and documents of both: customs would get every container
// twice, under two B/L. Refused, naming both B/L, so the clerk numbers one
// of them anew.
void refusePosAlike(const Data& d)
{
    QHash<QString, int> seen;
    for (int i = 0; i < d.rows.size(); ++i) {
        const MessageRow& row = d.rows[i].row;
        if (!d.rows[i].written || blank(value(row, "nopos")))
            continue;
        // As the file lays the numbers out: " 0001" and "0001" are one pos.
        const QString key = groupOf(row) + QChar(0) + ManifestRows::posNumberText(text(row, "nopos")).toUpper()
            + QChar(0) + ManifestRows::posNumberText(text(row, "subpos")) + QChar(0)
            + ManifestRows::posNumberText(text(row, "subsubpos"));
        const auto first = seen.constFind(key);
        if (first == seen.constEnd()) {
            seen.insert(key, i);
            continue;
        }
        refuse(posLabel(d, row,
                        QStringLiteral("tercatat lebih dari satu kali (B/L %1, B/L %2); kontainer dan dokumennya "
                                       "tidak dapat dibedakan. Beri nomor pos lain pada salah satunya.")
                            .arg(text(d.rows[*first].row, "nobl").trimmed(), text(row, "nobl").trimmed())));
    }
}

void bodyRecords(Out& out, const Data& d, const Options& o)
{
    if (emptyBody(out, d))
        return;
    refusePosAlike(d);
    bodyRows(out, d, GroupContainerTotals(d), groupOpenings(d), 0, d.rows.size(), o);
}

// The whole message, its group and pos section written by `body`.
template <class Body>
void allRecords(Out& out, const Data& d, const Options& o, Body body)
{
    headerRecords(out, d, o);
    if (o.body)
        body();
    if (o.diskette)
        out << QStringLiteral("UNZ00101");
}

}  // namespace

QStringList ManifestMessageFile::PosRecords(const Data& d, int index, const Options& o)
{
    return listOf([&](Out& out) { posRecords(out, d, GroupContainerTotals(d, index), index, o); });
}

QStringList ManifestMessageFile::Lines(const Data& d, const Options& o)
{
    return listOf([&](Out& out) { allRecords(out, d, o, [&] { bodyRecords(out, d, o); }); });
}

namespace {
ByteBlocks formed(const ManifestMessageFile::Data& d, const ManifestMessageFile::Options& o)
{
    ByteBlocks bytes;
    {
        Out out(bytes);
        allRecords(out, d, o, [&] { bodyRecords(out, d, o); });
    }
    return bytes;
}
}

QByteArray ManifestMessageFile::Bytes(const Data& d, const Options& o)
{
    return formed(d, o).joined();
}

QList<QByteArray> ManifestMessageFile::Blocks(const Data& d, const Options& o)
{
    return formed(d, o).blocks();
}

QByteArray ManifestMessageFile::Encode(const QStringList& lines)
{
    return ArrivalFlatFile::Encode(lines);
}
