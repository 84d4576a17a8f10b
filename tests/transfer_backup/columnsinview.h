#pragma once
#include <QHeaderView>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QTreeView>

namespace BackupFixture {
// The first column of a shown list that reaches past the list's visible
// width (room kept for a vertical scroll bar), as "<heading>: <right edge> >
// <width>"; empty when every column stands whole in view.
inline QString columnOutOfView(QTreeView* list)
{
    QHeaderView* header = list->header();
    int width = list->viewport()->width();
    if (!list->verticalScrollBar()->isVisible())
        width -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The last column runs on to the list's edge: its heading must fit.
        const int size = c == header->count() - 1 ? header->sectionSizeHint(c) : header->sectionSize(c);
        const int right = header->sectionPosition(c) + size;
        if (right > width)
            return QStringLiteral("%1: %2 > %3")
                .arg(list->model()->headerData(c, Qt::Horizontal).toString())
                .arg(right)
                .arg(width);
    }
    return QString();
}

}
