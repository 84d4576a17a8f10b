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

// After Fit: when the columns together are wider than the list (room kept
// for a vertical scroll bar), the list and its window grow by the
// difference, so every column stands whole in view. Of the window's own
// controls, those that reach from its left half to the list's right edge
// (the list, a heading band, a progress bar) grow with it, and those below
// the list right of its first quarter (the buttons) move right with it. A window
// the columns fit is left as it is. Call it before the window is placed.
void ShowAll(QTreeView* view, const QStringList& longest, bool checkBoxFirst = false);

// Samples of the longest values: a number of n digits, a name or code of n
// wide capitals, a date as the lists show it (dd-mm-yyyy).
QString Digits(int n);
QString Text(int n);
QString Date();
}
