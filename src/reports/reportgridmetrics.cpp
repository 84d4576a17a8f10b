/*
 * Measures text on a fixed character grid, ignoring the font. lines() splits the text at its own
 * line ends and, if asked, passes each piece to wrap() with the box width turned into columns.
 */
#include "reports/reportgridmetrics.h"

#include "reports/reportlayout.h"

QStringList ReportGridMetrics::splitLines(const QString& text)
{
    QString t = text;
    // CR LF has to go first, or it would count as two line ends.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

int ReportGridMetrics::columns(int widthTwips)
{
    // At least one column is needed, because wrap() would loop forever on a width of 0.
    return qMax(1, widthTwips / kColumnTwips);
}

QStringList ReportGridMetrics::wrap(const QString& line, int columns)
{
    QStringList out;
    QString rest = line;
    while (rest.size() > columns) {
        // The search starts one past the last column, so "one two three" at 7 columns keeps "one
        // two" whole.
        int cut = int(rest.lastIndexOf(u' ', columns));
        if (cut <= 0) {
            out << rest.left(columns);
            rest = rest.mid(columns);
            continue;
        }
        out << rest.left(cut);
        // The blanks at a break belong to neither line.
        while (cut < rest.size() && rest[cut] == u' ')
            ++cut;
        rest = rest.mid(cut);
    }
    out << rest;
    return out;
}

QStringList ReportGridMetrics::lines(const QString& text, const ReportFont&, int widthTwips, bool wordWrap) const
{
    const QStringList own = splitLines(text);
    if (!wordWrap)
        return own;
    QStringList out;
    const int cols = columns(widthTwips);
    for (const QString& l : own)
        out << wrap(l, cols);
    return out;
}

int ReportGridMetrics::height(const ReportFont&, int lineCount) const
{
    return lineCount * kLineTwips;
}
