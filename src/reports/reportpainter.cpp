/*
 * Paints one laid-out page by walking its items in order, so a later item covers an earlier one.
 * paintPage moves and scales the painter once, and paintItem then draws each item in the layout's
 * own units. Pictures are cached in the object as they are first drawn, so one object must not
 * paint on two threads at once.
 */
#include "reports/reportpainter.h"

#include "reports/reportdocument.h"
#include "reports/reportfontmetrics.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace {

// The low 24 bits hold red, green and blue from high to low: 0xFF8000 gives 255, 128, 0.
QColor colour(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

Qt::Alignment alignment(ReportAlign a)
{
    switch (a) {
    case ReportAlign::Center: return Qt::AlignHCenter;
    case ReportAlign::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

}  // namespace

ReportPainter::ReportPainter() : m_metrics(std::make_unique<ReportFontMetrics>()) {}

ReportPainter::~ReportPainter() = default;

const QImage& ReportPainter::image(const QString& path)
{
    auto it = m_images.find(path);
    // A file that fails to load is cached as a null image too, so it is tried only once.
    if (it == m_images.end())
        it = m_images.insert(path, QImage(path));
    return *it;
}

void ReportPainter::paintPage(QPainter& painter, const ReportDocument& document, int page)
{
    if (page < 0 || page >= document.pages.size())
        return;
    const ReportLayout& l = *document.layout;
    const ReportFontMetrics& metrics = *m_metrics;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Moving before scaling keeps the margins unscaled: at scale 0.5 an item at x 1000 lands at
    // marginLeft + 500.
    painter.translate(l.marginLeft, l.marginTop);
    painter.scale(document.scale, document.scale);
    for (const ReportItem& item : document.pages[page].items)
        paintItem(painter, item, metrics);
    painter.restore();
}

void ReportPainter::paintItem(QPainter& p, const ReportItem& item, const ReportFontMetrics& metrics)
{
    const ReportControl& c = *item.control;
    const QRectF r(item.rect);
    switch (c.kind) {
    case ReportControlKind::Line:
        p.setPen(QPen(colour(c.color), qMax(1, c.lineWidth), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(r.x(), r.y()), QPointF(r.x() + item.rect.width(), r.y() + item.rect.height()));
        return;
    case ReportControlKind::Box:
        p.setPen(c.border ? QPen(colour(c.color), qMax(1, c.lineWidth)) : QPen(Qt::NoPen));
        p.setBrush(c.fill ? QBrush(colour(*c.fill)) : QBrush(Qt::NoBrush));
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        return;
    case ReportControlKind::Picture: {
        const QImage& img = image(c.image);
        if (img.isNull())
            return;
        // Without Zoom or Clip the whole image is stretched over the box, whatever its
        // proportions.
        QRectF target = r;
        QRectF source(QPointF(0, 0), img.size());
        if (c.sizeMode == ReportControl::SizeMode::Zoom) {
            QSizeF s = img.size();
            // A 200 x 100 image in a 3000 x 3000 box becomes 3000 x 1500, at the top left.
            s.scale(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.topLeft(), s);
        } else if (c.sizeMode == ReportControl::SizeMode::Clip) {
            // One image pixel to one screen pixel: 15 twips.
            target = QRectF(r.topLeft(), QSizeF(img.width() * 15.0, img.height() * 15.0)).intersected(r);
            // The source shrinks with the target, so the image is cut, not squeezed: a box 1500
            // wide shows 100 pixels.
            source = QRectF(0, 0, target.width() / 15.0, target.height() / 15.0);
        }
        p.drawImage(target, img, source);
        return;
    }
    case ReportControlKind::Label:
    case ReportControlKind::Field:
        break;
    }
    // Filled before the test for text, so an empty field still shows its background.
    if (c.fill)
        p.fillRect(r, colour(*c.fill));
    if (item.text.isEmpty())
        return;
    QString text = item.text;
    // Pairs go first, or each would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    p.setFont(metrics.fontOf(c.font));
    p.setPen(colour(c.color));
    // Text that does not fit its box is cut at the box's foot, as the
    // printed forms expect, but never at its sides: a line slightly wider than its box
    // still prints whole.
    const double height = qMax(r.height(), metrics.lineSpacing(c.font));
    p.save();
    p.setClipRect(QRectF(r.x() - 100000.0, r.y(), r.width() + 200000.0, height), Qt::IntersectClip);
    // TextDontClip leaves the cutting to the clip set above; drawText would otherwise cut at the
    // sides too.
    const int flags = int(alignment(c.align)) | Qt::AlignTop | Qt::TextDontClip | (c.wordWrap ? Qt::TextWordWrap : 0);
    p.drawText(r, flags, text);
    p.restore();
}
