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

    QStringList lines(const QString& text, const ReportFont& font, int widthTwips, bool wordWrap) const override;
    int height(const ReportFont& font, int lineCount) const override;
    // The distance between two lines of the font, in twips.
    double lineSpacing(const ReportFont& font) const;

private:
    mutable QHash<QString, QFontMetricsF> m_metrics;
    const QFontMetricsF& metrics(const ReportFont& font) const;
};
