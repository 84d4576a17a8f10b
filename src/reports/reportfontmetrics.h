#pragma once
#include "reports/reporttextmetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

struct ReportFont;

// Text measured with the installed fonts, for the printed outputs. Fonts are
// sized in pixels of one twip each, so every measure comes out in twips
// whatever the device; the painter scales twips to the device.
class ReportFontMetrics : public ReportTextMetrics
{
public:
    // The font a report control prints with, at one pixel per twip.
    static QFont font(const ReportFont& font);
    // The same, made once for each font while these metrics live.
    const QFont& fontOf(const ReportFont& font) const;

    QStringList lines(const QString& text, const ReportFont& font, int widthTwips, bool wordWrap) const override;
    int height(const ReportFont& font, int lineCount) const override;
    // The distance between two lines of the font, in twips.
    double lineSpacing(const ReportFont& font) const;

private:
    mutable QHash<QString, QFontMetricsF> m_metrics;
    mutable QHash<QString, QFont> m_fonts;
    // The lines of each text broken to a width, by font, width and text: a
    // report repeats its texts on every page and a row's texts are broken
    // again at every page they could go on.
    mutable QHash<QString, QStringList> m_wrapped;
    const QFontMetricsF& metrics(const ReportFont& font) const;
    static QString keyOf(const ReportFont& font);
};
