#include "common/dialogs/listcolumns.h"

#include <QAbstractItemView>

#include <algorithm>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace ListColumns {
QString Digits(int n) { return QString(n, u'0'); }
QString Text(int n) { return QString(n, u'H'); }
QString Date() { return QStringLiteral("00-00-0000"); }

namespace {
// The width a column needs for its heading and its sample; -1 for a column
// that keeps its width.
int needed(QAbstractItemView* view, QHeaderView* header, const QStringList& longest, bool checkBoxFirst, int c)
{
    if (c >= longest.size() || longest.at(c).isNull() || header->isSectionHidden(c))
        return -1;
    const QFontMetrics fm(view->font());
    QStyle* style = view->style();
    // A cell's text stands between margins of a few pixels.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 4;
    const int checkBox = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view)
                         + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, view) + 4;
    int need = header->sectionSizeHint(c);
    if (!longest.at(c).isEmpty())
        need = qMax(need, fm.horizontalAdvance(longest.at(c)) + margins + (c == 0 && checkBoxFirst ? checkBox : 0));
    return need;
}
}

void Fit(QAbstractItemView* view, QHeaderView* header, const QStringList& longest, bool checkBoxFirst)
{
    for (int c = 0; c < header->count() && c < longest.size(); ++c) {
        const int need = needed(view, header, longest, checkBoxFirst, c);
        if (need > header->sectionSize(c))
            header->resizeSection(c, need);
    }
}

void ShowAll(QTreeView* view, const QStringList& longest, bool checkBoxFirst)
{
    Fit(view, longest, checkBoxFirst);
    QHeaderView* header = view->header();
    int lastShown = -1;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            lastShown = c;
    int total = 0;
    for (int c = 0; c <= lastShown; ++c) {
        if (header->isSectionHidden(c))
            continue;
        // A stretched last column fills whatever room is left: it counts
        // with what it needs, not with that room.
        if (c == lastShown && header->stretchLastSection())
            total += std::max({needed(view, header, longest, checkBoxFirst, c), header->sectionSizeHint(c),
                               header->defaultSectionSize()});
        else
            total += header->sectionSize(c);
    }
    // A few pixels more than the columns take: the header rounds its
    // stretched last section and may otherwise scroll by a pixel or two.
    const int room = total + 2 * view->frameWidth()
                     + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar()) + 4;
    const int delta = room - view->width();
    QWidget* window = view->parentWidget();
    if (delta <= 0 || !window)
        return;
    const QRect list = view->geometry();
    const int middle = list.center().x();
    const int quarter = list.left() + list.width() / 4;
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QRect g = w->geometry();
        if (g.left() < middle && g.right() >= list.right())
            w->resize(g.width() + delta, g.height());
        else if (g.left() >= quarter && g.top() > list.bottom())
            w->move(g.x() + delta, g.y());
    }
    window->resize(window->width() + delta, window->height());
}

void Fit(QTreeView* view, const QStringList& longest, bool checkBoxFirst)
{
    Fit(view, view->header(), longest, checkBoxFirst);
}
}
