#include "reports/reportfontmetrics.h"

#include "reports/reportgridmetrics.h"
#include "reports/reportlayout.h"

#include <QTextLayout>
#include <cmath>

QFont ReportFontMetrics::font(const ReportFont& f)
{
    QFont q(f.platformFamily());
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

const QFontMetricsF& ReportFontMetrics::metrics(const ReportFont& f) const
{
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(f.name).arg(f.sizeTwips()).arg(f.weight).arg(f.italic);
    auto it = m_metrics.find(key);
    if (it == m_metrics.end())
        it = m_metrics.insert(key, QFontMetricsF(font(f)));
    return *it;
}

double ReportFontMetrics::lineSpacing(const ReportFont& f) const
{
    return metrics(f).lineSpacing();
}

QStringList ReportFontMetrics::lines(const QString& text, const ReportFont& f, int widthTwips, bool wordWrap) const
{
    const QStringList own = ReportGridMetrics::splitLines(text);
    if (!wordWrap)
        return own;
    const QFont q = font(f);
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : own) {
        if (paragraph.isEmpty() || metrics(f).horizontalAdvance(paragraph) <= widthTwips) {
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
    return out;
}

int ReportFontMetrics::height(const ReportFont& f, int lineCount) const
{
    return int(std::ceil(lineCount * lineSpacing(f)));
}
