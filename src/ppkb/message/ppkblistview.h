#pragma once
#include <QList>
#include <QStringList>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QWidget>

#include "ppkb/entry/ppkblook.h"

// Filling the list views of the PPKB message windows.
namespace PpkbListView {
// What a refill does when the row that was current has gone from the list.
enum class Gone {
    FirstRow,  // the first row becomes current (a list read afresh, or after the window's own run)
    NoRow,     // none is current, so no action takes a row the clerk did not choose
};

// Refills a list with rows; the row whose first cell was current stays
// current, else as gone says.
inline void Fill(QTreeWidget* list, const QList<QStringList>& rows, bool checkable = false, Gone gone = Gone::FirstRow)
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
    if (!chosen && gone == Gone::FirstRow)
        chosen = list->topLevelItem(0);
    if (chosen) {
        list->setCurrentItem(chosen);
    } else {
        list->setCurrentItem(nullptr);
        list->clearSelection();
    }
}

inline void SetWidths(QTreeWidget* list, const QList<int>& twips)
{
    for (int i = 0; i < twips.size(); ++i)
        list->setColumnWidth(i, twips[i] / 15);
}

// Gives each column its width in twips, widened where its heading (when
// shown) or one of its cells (check box included) would be cut, and fits
// the columns in the list's width; the captions of a band over a list
// whose own header is hidden follow the columns (PpkbLook::FitColumns).
inline void FitWidths(QTreeWidget* list, const QList<int>& twips, const QList<QWidget*>& captions = {},
                      const QList<int>& columnOf = {})
{
    PpkbLook::FitColumns(list, list->header(), twips, captions, columnOf);
}
}
