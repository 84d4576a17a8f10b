#pragma once
#include <QStringList>

class QTreeView;

// Widens each column of a list to its heading or to the longest value its
// field can hold (given per column as a sample text), whichever is wider; a
// column already wider keeps its width. An empty sample leaves the column
// to its heading. So no heading and no cell is cut.
namespace ArrivalColumns {
void fit(QTreeView* list, const QStringList& longest);

// Samples of the longest values: a number of n digits, a name or code of n
// wide capitals, a date as the lists show it (dd-mm-yyyy).
QString digits(int n);
QString text(int n);
QString date();
// The longest status word an arrival list shows.
QString statusWord();
}
