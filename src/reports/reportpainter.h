#pragma once
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QRectF;
struct ReportFont;
struct ReportDocument;
struct ReportItem;
class ReportFontMetrics;

// Draws the pages of a paginated report. The painter's coordinates must be
// twips from the paper's top-left corner; the margins and the report's scale
// are applied here.
//
// It runs off the GUI thread: the PDF of a long report is painted in page
// ranges on threads of their own (ReportOutput::writePdf), each range by a
// painter of its own. What it draws must be safe there: a QImage, a QFont,
// QPainter on a QPdfWriter or a QImage, never a QPixmap, a widget or
// anything else tied to the GUI thread.
class ReportPainter
{
public:
    ReportPainter();
    ~ReportPainter();
    void paintPage(QPainter& painter, const ReportDocument& document, int page);

    // A text drawn a second time in the same box width, font and alignment
    // reuses the lines it was laid out in the first time, drawn just as
    // QPainter::drawText draws them; off, every text is laid out afresh.
    void setReuseLayouts(bool reuse) { m_reuse = reuse; }
    // How many texts were laid out to be reused so far.
    int layoutsKept() const { return m_layoutsKept; }

private:
    struct LaidOutText;
    QHash<QString, QImage> m_images;
    // Fonts and measures made once for all the pages painted.
    std::unique_ptr<ReportFontMetrics> m_metrics;
    // The texts laid out for reuse, by font, flags, box width and text, and
    // the keys of the texts drawn once so far: a text seen once only (most
    // values of a row) keeps no layout.
    QHash<QString, std::shared_ptr<const LaidOutText>> m_laidOut;
    QSet<QString> m_seenOnce;
    const QPaintDevice* m_device = nullptr;
    bool m_reuse = true;
    int m_layoutsKept = 0;
    void paintItem(QPainter& painter, const ReportItem& item, const ReportFontMetrics& metrics);
    void drawText(QPainter& painter, const QRectF& box, int flags, const QString& text, const ReportFont& font);
    const QImage& image(const QString& path);
};
