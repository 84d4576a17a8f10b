#pragma once
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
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

private:
    QHash<QString, QImage> m_images;
    // Fonts and measures made once for all the pages painted.
    std::unique_ptr<ReportFontMetrics> m_metrics;
    void paintItem(QPainter& painter, const ReportItem& item, const ReportFontMetrics& metrics);
    const QImage& image(const QString& path);
};
