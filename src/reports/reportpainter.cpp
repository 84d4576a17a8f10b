#include "reports/reportpainter.h"

#include "reports/reportdocument.h"
#include "reports/reportfontmetrics.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QtMath>

namespace {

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

// Past so many texts kept, the painter starts its store afresh: a report of
// thousands of pages keeps what its pages repeat, not every value it printed.
constexpr int kMostTextsKept = 20000;
constexpr int kMostTextsSeen = 200000;

}  // namespace

// A text's lines laid out once, and where each is drawn from the top-left
// corner of its box.
struct ReportPainter::LaidOutText
{
    QTextLayout layout;
    QList<QPointF> offsets;
};

ReportPainter::ReportPainter() : m_metrics(std::make_unique<ReportFontMetrics>()) {}

ReportPainter::~ReportPainter() = default;

const QImage& ReportPainter::image(const QString& path)
{
    auto it = m_images.find(path);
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
        QRectF target = r;
        QRectF source(QPointF(0, 0), img.size());
        if (c.sizeMode == ReportControl::SizeMode::Zoom) {
            QSizeF s = img.size();
            s.scale(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.topLeft(), s);
        } else if (c.sizeMode == ReportControl::SizeMode::Clip) {
            // One image pixel to one screen pixel: 15 twips.
            target = QRectF(r.topLeft(), QSizeF(img.width() * 15.0, img.height() * 15.0)).intersected(r);
            source = QRectF(0, 0, target.width() / 15.0, target.height() / 15.0);
        }
        p.drawImage(target, img, source);
        return;
    }
    case ReportControlKind::Label:
    case ReportControlKind::Field:
        break;
    }
    if (c.fill)
        p.fillRect(r, colour(*c.fill));
    if (item.text.isEmpty())
        return;
    QString text = item.text;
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
    const int flags = int(alignment(c.align)) | Qt::AlignTop | Qt::TextDontClip | (c.wordWrap ? Qt::TextWordWrap : 0);
    drawText(p, r, flags, text, c.font);
    p.restore();
}

// Draws as QPainter::drawText(box, flags, text) does for a box's top, its
// left, centre or right and word wrap on or off, with the painter's font:
// line breaks and tabs made line separators and blanks, the lines laid out
// on whole units below each other with the font's leading between them,
// each placed in the box by its own advance, and drawn line by line. A text
// seen before in the same font, flags and box width draws its lines as laid
// out then: the pages of a report repeat their captions and many values.
void ReportPainter::drawText(QPainter& p, const QRectF& box, int flags, const QString& text, const ReportFont& font)
{
    const QFont& f = p.font();
    // What this does not lay out itself goes the painter's way: underlined
    // and struck out text, right-to-left text, texts of length variants.
    if (!m_reuse || f.underline() || f.strikeOut() || f.overline() || p.layoutDirection() == Qt::RightToLeft
        || text.isRightToLeft() || text.contains(QChar(0x9c))) {
        p.drawText(box, flags, text);
        return;
    }
    if (text.isEmpty() || p.pen().style() == Qt::NoPen)
        return;
    if (p.device() != m_device) {
        m_device = p.device();
        m_laidOut.clear();
        m_seenOnce.clear();
    }
    const QString key = font.name + u'|' + QString::number(font.sizeTwips()) + u'|' + QString::number(font.weight)
                      + (font.italic ? u'i' : u'-') + QString::number(flags) + u'|'
                      + QString::number(box.width(), 'g', 17) + u'|' + text;
    auto known = m_laidOut.constFind(key);
    if (known == m_laidOut.constEnd()) {
        // The first time a text is only noted: most values print once.
        if (m_seenOnce.size() >= kMostTextsSeen)
            m_seenOnce.clear();
        if (!m_seenOnce.contains(key)) {
            m_seenOnce.insert(key);
            p.drawText(box, flags, text);
            return;
        }
        m_seenOnce.remove(key);
        if (m_laidOut.size() >= kMostTextsKept)
            m_laidOut.clear();
        auto laid = std::make_shared<LaidOutText>();
        QString own = text;
        for (QChar& ch : own) {
            if (ch == u'\r' || ch == u'\t')
                ch = u' ';
            else if (ch == u'\n')
                ch = QChar::LineSeparator;
        }
        laid->layout.setText(own);
        laid->layout.setFont(f);
        QTextOption option;
        option.setTextDirection(p.layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        laid->layout.setTextOption(option);
        laid->layout.setCacheEnabled(true);
        const qreal lineWidth = (flags & Qt::TextWordWrap) ? qMax<qreal>(0, box.width()) : qreal(0x01000000);
        const qreal leading = QFontMetricsF(f).leading();
        qreal height = -leading;
        laid->layout.beginLayout();
        for (QTextLine line = laid->layout.createLine(); line.isValid(); line = laid->layout.createLine()) {
            line.setLineWidth(lineWidth);
            height += leading;
            height = qCeil(height);
            line.setPosition(QPointF(0., height));
            height += line.ascent() + line.descent();
        }
        laid->layout.endLayout();
        for (int i = 0; i < laid->layout.lineCount(); ++i) {
            const qreal advance = laid->layout.lineAt(i).horizontalAdvance();
            qreal x = 0;
            if (flags & Qt::AlignRight)
                x = box.width() - advance;
            else if (flags & Qt::AlignHCenter)
                x = (box.width() - advance) / 2;
            laid->offsets << QPointF(x, 0);
        }
        known = m_laidOut.insert(key, std::move(laid));
        ++m_layoutsKept;
    }
    const LaidOutText& laid = **known;
    for (int i = 0; i < laid.layout.lineCount(); ++i)
        laid.layout.lineAt(i).draw(&p, QPointF(box.x() + laid.offsets[i].x(), box.y() + laid.offsets[i].y()));
}
