#pragma once
#include <QStringList>

class QAbstractItemView;
class QHeaderView;
class QTreeView;

// Column widths of a list that cut neither a heading nor a value: each
// column is widened to its heading and to the longest value its field can
// hold, given per column as a sample text. A column is never narrowed (the
// widths a window lays out are its least); an empty sample widens for the
// heading only; a null sample, a hidden column and a column past the
// samples keep their width. `checkBoxFirst` counts in the check box of a
// checkable first column.
namespace ListColumns {
void Fit(QAbstractItemView* view, QHeaderView* header, const QStringList& longest, bool checkBoxFirst = false);
void Fit(QTreeView* view, const QStringList& longest, bool checkBoxFirst = false);

// Samples of the longest values: a number of n digits, a name or code of n
// wide capitals, a date as the lists show it (dd-mm-yyyy).
QString Digits(int n);
QString Text(int n);
QString Date();
}
