/*
 * Turns the pages of a laid-out report into lines of characters and writes them to a file. write()
 * encodes what text() joins from pages(), which calls renderPage() once per page. There the items
 * become entries with grid positions, are sorted and grouped into text rows, and are placed by
 * put(), which moves an item right rather than overwrite earlier text. No state passes from one
 * page to the next.
 */
#include "reports/reporttextwriter.h"
#include "platform/safefilewrite.h"

#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "reports/reportdocument.h"
#include "reports/reportgridmetrics.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>

namespace {

constexpr int kCol = ReportGridMetrics::kColumnTwips;
constexpr int kRow = ReportGridMetrics::kLineTwips;

// top and left stay in twips, for sorting and grouping; column and width are already in
// characters.
struct Entry
{
    int top = 0;
    int left = 0;
    int column = 0;
    int width = 0;  // columns
    ReportAlign align = ReportAlign::Left;
    bool rule = false;
    QStringList lines;
};

// Rounds halves away from zero, for a positive b: with b = 120, 180 gives 2 and -180 gives -2.
int roundDiv(int a, int b)
{
    return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

void put(QStringList& page, int row, int start, const QString& s)
{
    while (page.size() <= row)
        page.append(QString());
    QString& line = page[row];
    start = qMax(0, start);
    bool clash = false;
    for (int i = start; i < qMin(int(line.size()), start + int(s.size())) && !clash; ++i)
        clash = line[i] != u' ';
    // Text that ends right before the item would run into it ("000001KM
    // SAMUDRA"): on the page a gap parts two controls, so the item keeps one
    // blank after that text too.
    if (!clash && start > 0 && start - 1 < line.size())
        clash = line[start - 1] != u' ';
    // The item goes behind the last text of the whole line, not just behind the text it hit, so
    // one move is enough: "ABC" with an item due at column 3 puts it at column 4.
    if (clash) {
        int last = int(line.size()) - 1;
        while (last >= 0 && line[last] == u' ')
            --last;
        start = last + 2;
    }
    // Padding to the item's end lets the replace below swap blanks for exactly as many characters.
    if (line.size() < start + s.size())
        line += QString(start + s.size() - line.size(), u' ');
    line.replace(start, s.size(), s);
}

QStringList renderPage(const ReportPage& page)
{
    QList<Entry> entries;
    for (const ReportItem& it : page.items) {
        const ReportControl& c = *it.control;
        Entry e;
        e.top = it.rect.top();
        e.left = it.rect.left();
        e.column = roundDiv(it.rect.left(), kCol);
        if (c.hasText()) {
            if (it.text.isEmpty())
                continue;
            e.width = qMax(1, roundDiv(it.rect.width(), kCol));
            e.align = c.align;
            e.lines = c.canGrow && c.wordWrap
                ? ReportGridMetrics().lines(it.text, c.font, it.rect.width(), true)
                : ReportGridMetrics::splitLines(it.text);
        } else if (c.kind == ReportControlKind::Line && it.rect.height() == 0 && it.rect.width() != 0) {
            // A line drawn right to left has a negative width: left 1200 and width -600 start at
            // 600, which is column 5 with 5 dashes.
            const int x1 = qMin(it.rect.left(), it.rect.left() + it.rect.width());
            e.left = x1;
            e.column = roundDiv(x1, kCol);
            e.width = qMax(1, roundDiv(qAbs(it.rect.width()), kCol));
            e.rule = true;
            e.lines << QString(e.width, u'-');
        } else {
            continue;
        }
        entries.append(e);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });

    QStringList out;
    int i = 0;
    int row = 0, prevTop = 0;
    bool firstLine = true;
    while (i < entries.size()) {
        const int top = entries[i].top;
        const bool rule = entries[i].rule;
        int j = i + 1;
        // Tops are compared with the group's first entry, not the previous one, so small steps
        // cannot chain: tops 0, 100 and 200 give two groups.
        while (j < entries.size() && entries[j].rule == rule && entries[j].top - top < kRow / 2)
            ++j;
        // Tops 240 and 600 give rows 1 and 3, as the gap of 360 rounds to 2. Only tops count here,
        // not how many lines an entry took.
        row = firstLine ? qMax(0, roundDiv(top, kRow)) : row + qMax(1, roundDiv(top - prevTop, kRow));
        firstLine = false;
        prevTop = top;
        QList<Entry> line = entries.mid(i, j - i);
        // Entries go in from left to right because put() only ever moves the newcomer, and only to
        // the right.
        std::stable_sort(line.begin(), line.end(), [](const Entry& a, const Entry& b) { return a.left < b.left; });
        for (const Entry& e : std::as_const(line)) {
            for (int k = 0; k < e.lines.size(); ++k) {
                const QString& s = e.lines[k];
                int start = e.column;
                // Text as wide as its box or wider starts at the box's column whatever its
                // alignment. In column 10 and width 8, "12345" starts at 13 when right-aligned and
                // at 11 when centred.
                if (s.size() < e.width) {
                    if (e.align == ReportAlign::Right)
                        start += e.width - int(s.size());
                    else if (e.align == ReportAlign::Center)
                        start += (e.width - int(s.size())) / 2;
                }
                if (!s.isEmpty())
                    put(out, row + k, start, s);
            }
        }
        i = j;
    }
    for (QString& l : out) {
        int n = int(l.size());
        while (n > 0 && l[n - 1] == u' ')
            --n;
        l.truncate(n);
    }
    // Blank rows between texts stay; a page without text becomes an empty list.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

}  // namespace

QList<QStringList> ReportTextWriter::pages(const ReportDocument& document)
{
    QList<QStringList> out;
    for (const ReportPage& p : document.pages)
        out << renderPage(p);
    return out;
}

QString ReportTextWriter::text(const ReportDocument& document)
{
    QString out;
    const QList<QStringList> all = pages(document);
    for (int p = 0; p < all.size(); ++p) {
        // An empty page still gets its separator, so the count of form feed lines is one less than
        // the pages.
        if (p > 0)
            out += QStringLiteral("\f\r\n");
        for (const QString& l : all[p])
            out += l + QStringLiteral("\r\n");
    }
    return out;
}

void ReportTextWriter::write(const ReportDocument& document, const QString& path)
{
    const QByteArray bytes = Ansi::encode(text(document));
    SafeFileWrite f(path);
    if (!f.writeWhole(bytes))
        throw f.openFailed() ? KavError(75, QStringLiteral("File %1 tidak dapat ditulis.").arg(QDir::toNativeSeparators(path)),
                                        QStringLiteral("Report"))
                             : f.diskFull(QStringLiteral("Report"));
}
