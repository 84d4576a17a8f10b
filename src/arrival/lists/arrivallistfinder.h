#pragma once
#include <QString>
#include <functional>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

class QLineEdit;
class QPushButton;
class QTreeView;

// The find and the column sort that the RKSP and JKSP browse lists share,
// both done by SQL over the list's statement, so neither reads every row.
//
// The find looks for the text of the find box in each row's shown texts,
// without regard to case. After a match the button reads "Next" and the next
// find goes on below the row found (also after the list was filled again); a
// failed find says so and starts again at the top.
//
// A heading click sorts the list on that column; every click, on any column,
// reverses the order of the click before, the first being ascending. A list
// filled again keeps the order of the last sort.
class ArrivalListFinder
{
public:
    // The condition for a text sought, over the list statement's columns.
    using Condition = std::function<ListStatement(const QString& text)>;
    // Where the rows meeting it stand (none: anywhere in the list).
    using Parts = std::function<QList<SqlListModel::FindPart>(const QString& text)>;

    ArrivalListFinder(QTreeView* list, SqlListModel* model, QLineEdit* findBox, QPushButton* findButton,
                      Condition condition);

    void find();
    // Caption "Find", the box emptied and given the focus.
    void clear();
    void sortBy(int column);

    // The row found last (where the list holds it now).
    int findRow() const { return m_model && m_model->hitRow() >= 0 ? m_model->hitRow() : m_findRow; }
    void setCondition(Condition condition) { m_condition = std::move(condition); }
    void setParts(Parts parts) { m_parts = std::move(parts); }
    // The caption the button takes after a failed find ("Find" unless set).
    void setMissCaption(const QString& caption) { m_missCaption = caption; }
    // Whether the next heading click sorts descending: a list that keeps its
    // direction from one opening to the next hands it over here.
    bool descendingNext() const { return m_descendingNext; }
    void setDescendingNext(bool descending) { m_descendingNext = descending; }

private:
    QTreeView* m_list;
    SqlListModel* m_model;
    QLineEdit* m_box;
    QPushButton* m_button;
    Condition m_condition;
    Parts m_parts;
    QString m_missCaption = QStringLiteral("Find");
    int m_findRow = -1;
    bool m_descendingNext = false;
};
