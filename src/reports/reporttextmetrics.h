#pragma once
#include <QString>
#include <QStringList>

struct ReportFont;

// How tall text stands, for the pagination of growing controls. The printed
// outputs measure with the real fonts (the window library); the text export
// measures on its own character grid (ReportGridMetrics), so the core can
// paginate without fonts.
class ReportTextMetrics
{
public:
    virtual ~ReportTextMetrics() = default;
    // The lines a text takes in a box of the given width in twips: broken at
    // its own line breaks (CR, LF or CR LF) and, when wordWrap, at the box's
    // width.
    virtual QStringList lines(const QString& text, const ReportFont& font, int widthTwips, bool wordWrap) const = 0;
    // The height in twips of the given number of lines.
    virtual int height(const ReportFont& font, int lineCount) const = 0;
};
