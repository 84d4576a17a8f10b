#pragma once
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The find and the column sort that the RKSP and JKSP browse lists share.
//
// The find looks for the text of the find box in each row's texts, without
// regard to case. After a match the button reads "Next" and the next find
// goes on below the row found (also after the list was filled again); a
// failed find says so and starts again at the top.
//
// A heading click sorts the list on that column by its texts; every click,
// on any column, reverses the order of the click before, the first being
// ascending. A list filled again keeps the order of the last sort.
class ArrivalListFinder
{
public:
    ArrivalListFinder(QTreeWidget* list, QLineEdit* findBox, QPushButton* findButton);

    void find();
    // Caption "Find", the box emptied and given the focus.
    void clear();
    void sortBy(int column);
    // Sorts a list filled again as the last heading click did.
    void resort();

    int findRow() const { return m_findRow; }

private:
    QString searchText(int row) const;

    QTreeWidget* m_list;
    QLineEdit* m_box;
    QPushButton* m_button;
    int m_findRow = -1;
    bool m_descendingNext = false;
    int m_sortColumn = -1;
    bool m_descending = false;
};
