#pragma once
#include <QList>
#include <QStringList>
#include <QTreeWidget>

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
}
