#pragma once
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

// The columns of a list that would cut their heading or the longest value
// their field can hold (one sample per column; the last column runs on to
// the list's edge and is left out).
inline QStringList ColumnsCut(QAbstractItemView* view, const QStringList& longest)
{
    QStringList out;
    QHeaderView* header = nullptr;
    if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    else if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    if (!header || !view->model())
        return {QStringLiteral("no list")};
    const QFontMetrics fm(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int columns = view->model()->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (header->isSectionHidden(column) || header->visualIndex(column) == header->count() - 1)
            continue;
        const int has = header->sectionSize(column);
        const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
        if (header->sectionSizeHint(column) > has)
            out << QStringLiteral("heading %1 \"%2\" needs %3, has %4").arg(column).arg(caption)
                       .arg(header->sectionSizeHint(column)).arg(has);
        const QString value = longest.value(column);
        if (!value.isEmpty() && fm.horizontalAdvance(value) + margins > has)
            out << QStringLiteral("column %1 \"%2\" needs %3, has %4").arg(column).arg(value)
                       .arg(fm.horizontalAdvance(value) + margins).arg(has);
    }
    return out;
}
