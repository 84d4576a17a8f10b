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

    // A font as a layout names it (name, size, weight, italic, underline):
    // compared and hashed as it is, without a text made of it at each look-up.
    struct FontKey
    {
        QString name;
        int sizeTwips = 0;
        int weight = 0;
        int style = 0;  // 1 italic, 2 underline
        bool operator==(const FontKey&) const = default;
    };
    struct WrapKey
    {
        FontKey font;
        int width = 0;
        QString text;
        bool operator==(const WrapKey&) const = default;
    };
    friend size_t qHash(const FontKey& k, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, k.name, k.sizeTwips, k.weight, k.style);
    }
    friend size_t qHash(const WrapKey& k, size_t seed = 0) noexcept { return qHashMulti(seed, k.font, k.width, k.text); }

private:
    mutable QHash<FontKey, QFontMetricsF> m_metrics;
    mutable QHash<FontKey, QFont> m_fonts;
    // The lines of each text broken to a width, by font, width and text: a
    // report repeats its texts on every page and a row's texts are broken
    // again at every page they could go on.
    mutable QHash<WrapKey, QStringList> m_wrapped;
    const QFontMetricsF& metrics(const ReportFont& font) const;
    const QFontMetricsF& metrics(const FontKey& key, const ReportFont& font) const;
    const QFont& fontOf(const FontKey& key, const ReportFont& font) const;
    static FontKey keyOf(const ReportFont& font);
};
