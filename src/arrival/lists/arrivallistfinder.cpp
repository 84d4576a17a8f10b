/*
 * Runs the find box and the heading sort of a list over its SQL model. find() turns the typed text
 * into a condition, lets the model search from a starting row and selects the hit. The button
 * caption is also the state: "Next" makes the following find go on below the last hit, and any
 * other caption starts at row 0. The constructor also keeps the view steady when rows come in at
 * the top.
 */
#include "arrival/lists/arrivallistfinder.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <memory>

ArrivalListFinder::ArrivalListFinder(QTreeView* list, SqlListModel* model, QLineEdit* findBox,
                                     QPushButton* findButton, Condition condition)
    : m_list(list), m_model(model), m_box(findBox), m_button(findButton), m_condition(std::move(condition))
{
    if (!list || !model)
        return;
    // A row found far down is shown before the rows above it are counted;
    // when they come in above, the view goes on showing the rows it
    // showed (the row found stays selected by itself).
    auto top = std::make_shared<QPersistentModelIndex>();
    // The top visible row must be noted before the insert, while the view still shows the old
    // positions. The persistent index then moves along with its row. Both handlers share it, and
    // inserts elsewhere clear it so that they never scroll.
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, list,
                     [list, model, top](const QModelIndex& parent, int first, int) {
                         *top = !parent.isValid() && first == 0 && model->rowCount() > 0
                                  ? QPersistentModelIndex(list->indexAt(QPoint(0, 0)))
                                  : QPersistentModelIndex();
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, [list, top](const QModelIndex&, int first, int) {
        if (first == 0 && top->isValid())
            list->scrollTo(*top, QAbstractItemView::PositionAtTop);
        *top = QPersistentModelIndex();
    });
}

void ArrivalListFinder::find()
{
    const QString needle = m_box->text();
    if (needle.isEmpty() || !m_condition)
        return;
    const bool next = m_button->text() == QLatin1String("Next");
    // The row found last where the list still holds it (rows may have come
    // in above it since), else the number it had.
    const int last = m_model->hitRow() >= 0 ? m_model->hitRow() : m_findRow;
    // With the last hit at row 41, "Next" searches from row 42. With no hit so far, last is -1 and
    // the search starts at 0.
    const int from = next ? last + 1 : 0;
    int found = -1;
    try {
        const ListStatement c = m_condition(needle);
        found = m_model->findAndFetch(c.sql, c.binds, from,
                                      m_parts ? m_parts(needle) : QList<SqlListModel::FindPart>());
    } catch (const KavError& e) {
        // After a database error the caption, the text and the last hit stay as they were, so the
        // same click can be tried again.
        ShowErrorMessage(e);
        return;
    }
    if (found >= 0) {
        // Kept as a fallback for when the model no longer reports a hit row.
        m_findRow = found;
        const QModelIndex index = m_model->index(found, 0);
        m_list->scrollTo(index);
        m_list->setCurrentIndex(index);
        m_list->setFocus();
        m_button->setText(QStringLiteral("Next"));
        return;
    }
    ShowMBox(QStringLiteral("Tidak ditemukan data yang dicari."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
    // m_findRow is not reset here; the changed caption is what sends the next find back to the
    // top.
    m_button->setText(m_missCaption);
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
    const Qt::SortOrder order = m_descendingNext ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The direction flips before the sort runs, so a sort that fails uses up its turn as well.
    m_descendingNext = !m_descendingNext;
    m_model->sort(column, order);
    // The model reports a failed sort through lastError(), not by an exception, so it is wrapped
    // here for the same error box.
    if (!m_model->lastError().isEmpty())
        ShowErrorMessage(KavError(0, m_model->lastError()));
    else if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
}
