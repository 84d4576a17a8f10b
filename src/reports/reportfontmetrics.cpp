/*
 * Measures and breaks report text with real fonts, in twips. A ReportFont is turned into a key,
 * and the QFont, its metrics and the wrapped lines are each made once per key and kept in mutable
 * hashes, so the const methods fill them as they go. lines() uses all three, and height() needs
 * just the line spacing. The hashes have no lock, so one object belongs to one thread at a time.
 */
#include "reports/reportfontmetrics.h"

#include "reports/reportgridmetrics.h"
#include "reports/reportlayout.h"

#include <QTextLayout>
#include <cmath>
#include <utility>

QFont ReportFontMetrics::font(const ReportFont& f)
{
    QFont q(f.platformFamily());
    // Qt takes only pixel sizes above zero, so a size that rounds down to 0 twips becomes 1.
    q.setPixelSize(qMax(1, f.sizeTwips()));
    q.setWeight(QFont::Weight(qBound(100, f.weight, 900)));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // Unhinted outlines scale linearly, so a measure in twips holds on the
    // screen, the printer and the PDF alike.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferOutline);
    return q;
}

ReportFontMetrics::FontKey ReportFontMetrics::keyOf(const ReportFont& f)
{
    return FontKey{f.name, f.sizeTwips(), f.weight, (f.italic ? 1 : 0) | (f.underline ? 2 : 0)};
}

const QFont& ReportFontMetrics::fontOf(const ReportFont& f) const
{
    return fontOf(keyOf(f), f);
}

const QFont& ReportFontMetrics::fontOf(const FontKey& key, const ReportFont& f) const
{
    auto it = m_fonts.find(key);
    if (it == m_fonts.end())
        it = m_fonts.insert(key, font(f));
    return *it;
}

const QFontMetricsF& ReportFontMetrics::metrics(const ReportFont& f) const
{
    return metrics(keyOf(f), f);
}

const QFontMetricsF& ReportFontMetrics::metrics(const FontKey& key, const ReportFont& f) const
{
    auto it = m_metrics.find(key);
    if (it == m_metrics.end())
        it = m_metrics.insert(key, QFontMetricsF(fontOf(key, f)));
    return *it;
}

double ReportFontMetrics::lineSpacing(const ReportFont& f) const
{
    return metrics(f).lineSpacing();
}

QStringList ReportFontMetrics::lines(const QString& text, const ReportFont& f, int widthTwips, bool wordWrap) const
{
    if (!wordWrap)
        return ReportGridMetrics::splitLines(text);
    // The wrap flag is not in the key because unwrapped text has already returned above.
    WrapKey key{keyOf(f), widthTwips, text};
    if (const auto known = m_wrapped.constFind(key); known != m_wrapped.constEnd())
        return *known;
    const QStringList own = ReportGridMetrics::splitLines(text);
    // This reference stays valid while metrics() runs: the font is in m_fonts by now, so nothing
    // more is inserted there.
    const QFont& q = fontOf(key.font, f);
    const QFontMetricsF& m = metrics(key.font, f);
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : own) {
        // An empty paragraph stays as a blank line, and one that fits skips the costly layout.
        if (paragraph.isEmpty() || m.horizontalAdvance(paragraph) <= widthTwips) {
            out << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, q);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthTwips);
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    m_wrapped.insert(std::move(key), out);
    return out;
}

int ReportFontMetrics::height(const ReportFont& f, int lineCount) const
{
    // Rounding up once for the whole block keeps the last line from being cut: 3 lines of 275.5
    // twips give 827.
    return int(std::ceil(lineCount * lineSpacing(f)));
}
