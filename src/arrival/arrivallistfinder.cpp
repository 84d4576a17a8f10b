/*
 * Searches and sorts a tree list's top-level rows. The button's caption is the search state:
 * find() reads it to choose between continuing and restarting, and both a failed search and
 * clear() set it back. The sort column and direction are kept apart from that, so resort() can
 * repeat the last sort on new rows.
 */
#include "arrival/arrivallistfinder.h"

#include "arrival/listfind.h"
#include "common/dialogseam.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

ArrivalListFinder::ArrivalListFinder(QTreeWidget* list, QLineEdit* findBox, QPushButton* findButton)
    : m_list(list), m_box(findBox), m_button(findButton)
{
}

QString ArrivalListFinder::searchText(int row) const
{
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    QString text = item->text(0);
    for (int c = 1; c < m_list->columnCount(); ++c)
        text += item->text(c) + u' ';
    return text;
}

void ArrivalListFinder::find()
{
    // An empty box ends the search with no message, leaving caption and position alone.
    const QString needle = m_box->text();
    if (needle.isEmpty())
        return;
    const bool next = m_button->text() == QLatin1String("Next");
    // After a match in row 4, "Next" starts at row 5; under "Find" the kept row is ignored and the
    // start is 0.
    const int from = next ? m_findRow + 1 : 0;
    const int found = ListFind::search(m_list->topLevelItemCount(), [this](int i) { return searchText(i); }, from, needle);
    if (found >= 0) {
        m_findRow = found;
        QTreeWidgetItem* item = m_list->topLevelItem(found);
        m_list->scrollToItem(item);
        m_list->setCurrentItem(item);
        m_list->setFocus();
        m_button->setText(QStringLiteral("Next"));
        return;
    }
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), 7, 0, 4, QStringLiteral("Informasi"));
    m_button->setText(QStringLiteral("Find"));
    m_box->clear();
    m_box->setFocus();
}

void ArrivalListFinder::clear()
{
    m_button->setText(QStringLiteral("Find"));
    m_box->clear();
    m_box->setFocus();
}

void ArrivalListFinder::sortBy(int column)
{
    m_sortColumn = column;
    // The direction is stored before the toggle, so resort() repeats this click's order, not the
    // next one's.
    m_descending = m_descendingNext;
    m_descendingNext = !m_descendingNext;
    resort();
}

void ArrivalListFinder::resort()
{
    // The column is -1 until the first sortBy(), and the rows then keep their filling order.
    if (m_sortColumn < 0)
        return;
    m_list->sortItems(m_sortColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}
