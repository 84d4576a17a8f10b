#pragma once
#include <QList>
#include <QStringList>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QWidget>

// Filling the list views of the PPKB message windows.
namespace PpkbListView {
// Refills a list with rows; the row whose first cell was current stays
// current, else the first row becomes current.
inline void Fill(QTreeWidget* list, const QList<QStringList>& rows, bool checkable = false)
{
    const QString current = list->currentItem() ? list->currentItem()->text(0) : QString();
    list->clear();
    QTreeWidgetItem* chosen = nullptr;
    for (const QStringList& r : rows) {
        auto* item = new QTreeWidgetItem(list, r);
        if (checkable)
            item->setCheckState(0, Qt::Unchecked);
        if (!current.isEmpty() && r.value(0) == current)
            chosen = item;
    }
    if (!chosen)
        chosen = list->topLevelItem(0);
    if (chosen)
        list->setCurrentItem(chosen);
}

inline void SetWidths(QTreeWidget* list, const QList<int>& twips)
{
    for (int i = 0; i < twips.size(); ++i)
        list->setColumnWidth(i, twips[i] / 15);
}

// Gives each column its width in twips, widened where its heading (when
// shown) or one of its cells (check box included) would be cut, so no
// number, date or name shows cut short. The captions of a band over a
// list whose own header is hidden follow the columns: captions[i] is
// placed over the column columnOf[i].
inline void FitWidths(QTreeWidget* list, const QList<int>& twips, const QList<QWidget*>& captions = {},
                      const QList<int>& columnOf = {})
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    QList<int> left;
    int x = 0;
    for (int c = 0; c < twips.size(); ++c) {
        int width = twips[c] / 15;
        if (!list->isHeaderHidden())
            width = qMax(width, list->header()->sectionSizeHint(c));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QModelIndex index = list->model()->index(r, c);
            if (QAbstractItemDelegate* d = list->itemDelegateForIndex(index))
                width = qMax(width, d->sizeHint(option, index).width() + 2);
        }
        list->setColumnWidth(c, width);
        left << x;
        x += width;
    }
    for (int i = 0; i < captions.size() && i < columnOf.size(); ++i) {
        QWidget* caption = captions[i];
        const int at = list->x() - caption->parentWidget()->mapTo(list->parentWidget(), QPoint(0, 0)).x()
                       + list->frameWidth() + left.value(columnOf[i]) + 2;
        caption->move(at, caption->y());
    }
}
}
