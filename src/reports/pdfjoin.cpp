/*
 * Works on raw bytes and cross-reference tables. With two or more files, join() has read() check
 * each one and list its objects by offset, then appends them to the output: the first file's
 * unchanged, the others' through renumbered(), which swaps object numbers and font tags. Offsets
 * are noted as the bytes are appended, so the page tree, table and trailer come last. A file that
 * read() refuses ends the join with an empty result.
 */
#include "reports/pdfjoin.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

struct Object
{
    int number = 0;
    qsizetype from = 0;  // "N 0 obj"
    qsizetype to = 0;  // up to the next object (or the table)
};

struct Part
{
    std::vector<Object> objects;  // in the file's order
    QHash<int, qsizetype> at;  // number -> index in objects
    // Object numbers. An `info` of 0 means that the trailer names none; `root` and `tree` must be
    // present.
    int root = 0, info = 0, tree = 0;
    QList<int> kids;
    QByteArray treeTail;  // what the page tree holds after its count
    qsizetype firstObject = 0;
};

// Finds "12 0 R" and captures 12. The lookbehind keeps a match from starting inside a number such
// as "1.5"; the lookahead leaves out longer words, as in "0 0 RG".
const QRegularExpression& referencePattern()
{
    static const QRegularExpression re(QStringLiteral("(?<![0-9.])([0-9]+) 0 R(?![A-Za-z0-9_])"));
    return re;
}

// The text of an object between "obj" and "endobj" (a stream object: up to
// its stream), simplified.
QByteArray body(const QByteArray& pdf, const Object& o)
{
    const QByteArray text = pdf.mid(o.from, o.to - o.from);
    // A missing "obj" gives -1 + 3 = 2, hence the test against 3.
    const qsizetype start = text.indexOf("obj") + 3;
    const qsizetype end = text.lastIndexOf("endobj");
    if (start < 3 || end < start)
        return {};
    return text.mid(start, end - start).simplified();
}

int referenceAfter(const QByteArray& text, const char* key)
{
    const QRegularExpression re(QRegularExpression::escape(QString::fromLatin1(key))
                                + QStringLiteral("\\s+([0-9]+) 0 R"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Gives up at the first thing not in the expected form. `part` is then half filled and must not be
// used.
bool read(const QByteArray& pdf, Part& part)
{
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0)
        return false;
    bool ok = false;
    const qsizetype xref = pdf.mid(sx + 9, 32).simplified().split(' ').value(0).toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= sx || !QByteArrayView(pdf).sliced(xref).startsWith("xref"))
        return false;
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    if (trailer < 0 || trailer > sx)
        return false;
    // The table as words: two for a subsection's header (first number, count), then three for each
    // entry (offset, generation, n or f).
    const QList<QByteArray> t = pdf.mid(xref + 4, trailer - xref - 4).simplified().split(' ');
    for (qsizetype i = 0; i + 1 < t.size();) {
        const int first = t[i].toInt(&ok);
        if (!ok)
            return false;
        const int count = t[i + 1].toInt(&ok);
        // With `i` at 0 and a count of 3, 2 + 9 = 11 words must be there, which keeps the reads
        // below inside the list.
        if (!ok || count < 0 || i + 2 + 3 * qsizetype(count) > t.size())
            return false;
        i += 2;
        for (int j = 0; j < count; ++j, i += 3) {
            if (t[i + 2] != "n")
                continue;
            if (t[i + 1].toInt() != 0)
                return false;  // a generation beyond 0: not a file this writer writes
            Object o;
            o.number = first + j;
            o.from = t[i].toLongLong(&ok);
            if (!ok || o.from <= 0 || o.from >= xref
                || !QByteArrayView(pdf).sliced(o.from).startsWith(QByteArray::number(o.number) + " 0 obj"))
                return false;
            part.objects.push_back(o);
        }
    }
    if (part.objects.empty())
        return false;
    // The end of an object is known only from what follows it in the file, so the order must be by
    // place, not by number.
    std::sort(part.objects.begin(), part.objects.end(),
              [](const Object& a, const Object& b) { return a.from < b.from; });
    for (size_t i = 0; i < part.objects.size(); ++i) {
        part.objects[i].to = i + 1 < part.objects.size() ? part.objects[i + 1].from : xref;
        if (part.at.contains(part.objects[i].number))
            return false;
        part.at.insert(part.objects[i].number, qsizetype(i));
    }
    part.firstObject = part.objects.front().from;

    const QByteArray trailerText = pdf.mid(trailer, sx - trailer);
    part.root = referenceAfter(trailerText, "/Root");
    part.info = referenceAfter(trailerText, "/Info");
    if (!part.at.contains(part.root) || (part.info && !part.at.contains(part.info)))
        return false;
    // The catalog holds the page tree alone.
    const QByteArray catalog = body(pdf, part.objects[size_t(part.at.value(part.root))]);
    // Anchored at both ends, so a catalog with a further entry is refused: the later files'
    // catalogs are dropped, and what they held would be lost.
    static const QRegularExpression catalogForm(QStringLiteral("^<< /Type /Catalog /Pages ([0-9]+) 0 R >>$"));
    const QRegularExpressionMatch c = catalogForm.match(QString::fromLatin1(catalog));
    if (!c.hasMatch())
        return false;
    part.tree = c.captured(1).toInt();
    if (!part.at.contains(part.tree))
        return false;
    // The page tree is one list of pages; what follows its count names no
    // object.
    const QByteArray tree = body(pdf, part.objects[size_t(part.at.value(part.tree))]);
    static const QRegularExpression treeForm(
        QStringLiteral("^<< /Type /Pages /Kids \\[([0-9 R]*)\\] /Count ([0-9]+)(.*)>>$"));
    const QRegularExpressionMatch m = treeForm.match(QString::fromLatin1(tree));
    // The first file's tail is written out again without renumbering, so it may hold no reference.
    // The test is for the bare letter, so a key such as /Rotate is refused too.
    if (!m.hasMatch() || m.captured(3).contains(u'R'))
        return false;
    auto refs = referencePattern().globalMatch(m.captured(1));
    while (refs.hasNext()) {
        const int kid = refs.next().captured(1).toInt();
        if (!part.at.contains(kid))
            return false;
        part.kids << kid;
    }
    // /Count counts pages, not tree nodes, so a kid that is itself a tree of several pages makes
    // the two differ.
    if (part.kids.size() != m.captured(2).toInt())
        return false;
    part.treeTail = m.captured(3).toLatin1();
    return true;
}

// Where an object's stream data starts (its size when it has none).
qsizetype streamStart(QByteArrayView text)
{
    // Gives the place of the keyword itself. Callers search and rewrite only the text before it,
    // so stream bytes that happen to look like a reference or a tag stay untouched.
    qsizetype at = text.indexOf("stream\n");
    if (at < 0)
        at = text.indexOf("stream\r\n");
    return at < 0 ? text.size() : at;
}

// A font subset's name starts with a tag of six capitals; each writer
// makes its tags afresh, so two files can give one tag to two different
// subsets of a font. The tags of the files after the first are made new.
const QRegularExpression& tagPattern()
{
    static const QRegularExpression re(QStringLiteral("/([A-Z]{6})\\+"));
    return re;
}

// `m_used` spans all files of a join, while the caller's `ofFile` belongs to one file: a tag found
// in several objects of that file gets the same new tag in each.
class SubsetTags
{
public:
    // Must have seen the first file's objects before renamed() is called; otherwise a new tag
    // could equal one of theirs.
    void keep(const QString& dict)
    {
        auto tags = tagPattern().globalMatch(dict);
        while (tags.hasNext())
            m_used.insert(tags.next().captured(1));
    }
    // The tags of one file after the first, made new.
    QString renamed(const QString& dict, QHash<QString, QString>& ofFile)
    {
        QString out;
        qsizetype last = 0;
        auto tags = tagPattern().globalMatch(dict);
        while (tags.hasNext()) {
            const QRegularExpressionMatch m = tags.next();
            QString& tag = ofFile[m.captured(1)];
            if (tag.isEmpty())
                tag = fresh();
            out += dict.mid(last, m.capturedStart(1) - last) + tag;
            last = m.capturedEnd(1);
        }
        return last == 0 ? dict : out + dict.mid(last);
    }

private:
    QSet<QString> m_used;
    int m_next = 0;
    QString fresh()
    {
        // `m_next` stays on the tag just handed out; the next call finds it used and moves on.
        for (;; ++m_next) {
            QString tag(6, u'A');
            // Writes the counter in base 26 from the right: 27 gives "AAAABB".
            for (int i = 5, n = m_next; i >= 0 && n > 0; --i, n /= 26)
                tag[i] = QChar(u'A' + n % 26);
            if (!m_used.contains(tag)) {
                m_used.insert(tag);
                return tag;
            }
        }
    }
};

// The object with its number and its references renumbered, and its subset
// tags renamed; the stream data, if any, as it is.
bool renumbered(const QByteArray& pdf, const Object& o, const QHash<int, int>& numbers, SubsetTags& tags,
                QHash<QString, QString>& tagsOfFile, QByteArray& out)
{
    // A view: the object's stream data is copied once, into `out`.
    const QByteArrayView text = QByteArrayView(pdf).sliced(o.from, o.to - o.from);
    const qsizetype dictEnd = streamStart(text);
    // Latin-1 maps each byte to one character and back, so bytes beyond ASCII survive the trip
    // through QString.
    const QString dict = tags.renamed(QString::fromLatin1(text.first(dictEnd)), tagsOfFile);
    const qsizetype header = dict.indexOf(QLatin1String(" 0 obj"));
    if (header < 0)
        return false;
    QString result = QString::number(numbers.value(o.number));
    // Copying starts at " 0 obj", which drops the old number; the search for references starts six
    // characters later, behind that header.
    qsizetype last = header;
    auto refs = referencePattern().globalMatch(dict, header + 6);
    while (refs.hasNext()) {
        const QRegularExpressionMatch m = refs.next();
        const int n = m.captured(1).toInt();
        // This also refuses a reference to the file's own catalog or information, which get no new
        // number.
        if (!numbers.contains(n))
            return false;
        result += dict.mid(last, m.capturedStart(1) - last) + QString::number(numbers.value(n));
        last = m.capturedEnd(1);
    }
    result += dict.mid(last);
    out += result.toLatin1();
    out += text.sliced(dictEnd);
    return true;
}

}  // namespace

QByteArray PdfJoin::join(const QList<QByteArray>& parts)
{
    if (parts.isEmpty())
        return {};
    // A single file is handed back unread, so its form is not checked.
    if (parts.size() == 1)
        return parts.first();
    std::vector<Part> read_(size_t(parts.size()));
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!read(parts[i], read_[size_t(i)]))
            return {};

    // The first file keeps its numbers; the objects of the others follow.
    const Part& first = read_.front();
    // If the first file's highest number is 40, the first object copied from the second becomes
    // 41.
    int next = 0;
    for (const Object& o : first.objects)
        next = std::max(next, o.number);
    ++next;
    QByteArray out = parts.first().left(first.firstObject);
    out.reserve(std::accumulate(parts.begin(), parts.end(), qsizetype(0),
                                [](qsizetype n, const QByteArray& p) { return n + p.size(); }));
    std::vector<std::pair<int, qsizetype>> offsets;  // number, place
    QList<int> kids;
    SubsetTags tags;
    for (const Object& o : first.objects) {
        const QByteArrayView text = QByteArrayView(parts.first()).sliced(o.from, o.to - o.from);
        tags.keep(QString::fromLatin1(text.first(streamStart(text))));
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Part& part = read_[size_t(i)];
        const QByteArray& pdf = parts[i];
        QHash<QString, QString> tagsOfFile;
        QHash<int, int> numbers;
        if (i == 0) {
            for (const Object& o : part.objects)
                numbers.insert(o.number, o.number);
        } else {
            // The later files' catalog, information and page tree use up no numbers. Their tree is
            // mapped to the first file's, so a page's reference to its parent leads to the joined
            // tree.
            for (const Object& o : part.objects)
                if (o.number != part.root && o.number != part.info && o.number != part.tree)
                    numbers.insert(o.number, next++);
            numbers.insert(part.tree, first.tree);
        }
        for (const Object& o : part.objects) {
            if (o.number == part.tree || (i > 0 && (o.number == part.root || o.number == part.info)))
                continue;
            offsets.emplace_back(numbers.value(o.number), out.size());
            if (i == 0)
                out += QByteArrayView(pdf).sliced(o.from, o.to - o.from);
            else if (!renumbered(pdf, o, numbers, tags, tagsOfFile, out))
                return {};
        }
        // Goes by each file's page list and not by where the objects lie, which keeps the pages in
        // sequence.
        for (int kid : part.kids)
            kids << numbers.value(kid);
    }
    // One page tree for every page.
    offsets.emplace_back(first.tree, out.size());
    // Written once all kids are known, under the number of the first file's tree, whose own object
    // was skipped above.
    out += QByteArray::number(first.tree) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (int kid : std::as_const(kids))
        out += QByteArray::number(kid) + " 0 R\n";
    out += "]\n/Count " + QByteArray::number(kids.size()) + first.treeTail + "\n>>\nendobj\n";

    std::sort(offsets.begin(), offsets.end());
    const int size = offsets.back().first + 1;
    const qsizetype xref = out.size();
    // One section starting at 0: entry 0 heads the free list, and the size is the highest number
    // plus one.
    out += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    int expected = 1;
    for (const auto& [number, place] : offsets) {
        if (number < expected)
            return {};  // a number used twice
        for (; expected < number; ++expected)
            out += "0000000000 65535 f \n";  // a number the first file left unused
        // Each entry must take 20 bytes: place 1234 gives "0000001234 00000 n", a space and a line
        // feed.
        out += QByteArray::number(place).rightJustified(10, '0') + " 00000 n \n";
        ++expected;
    }
    out += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n";
    if (first.info)
        out += "/Info " + QByteArray::number(first.info) + " 0 R\n";
    out += "/Root " + QByteArray::number(first.root) + " 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}
