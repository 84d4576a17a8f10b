#pragma once
#include "reports/reporttextmetrics.h"

// The character grid of the text export: one column per 120 twips (12
// characters to the inch) and one line per 240 twips (6 lines to the inch),
// whatever the font. Word wrap breaks at blanks within the box's width in
// columns; a word longer than the width is cut.
class ReportGridMetrics : public ReportTextMetrics
{
public:
    static constexpr int kColumnTwips = 120;
    static constexpr int kLineTwips = 240;

    QStringList lines(const QString& text, const ReportFont& font, int widthTwips, bool wordWrap) const override;
    int height(const ReportFont& font, int lineCount) const override;

    // The text's own lines (CR LF, CR or LF end a line).
    static QStringList splitLines(const QString& text);
    // Breaks one line into pieces of at most `columns` characters at blanks.
    static QStringList wrap(const QString& line, int columns);
    // The columns of a width in twips (at least one).
    static int columns(int widthTwips);
};
