#pragma once
#include <QStringList>

class QTreeView;

// Gives each column of a list the width of its heading or of the longest
// value its field can hold (a text of that many characters, given per
// column), whichever is wider, so no cell and no heading is cut; the check
// box of a checkable first column is counted in. An empty text leaves the
// column to its heading.
void SetListColumnWidths(QTreeView* list, const QStringList& longest, bool checkBoxFirst);
// The same, and when the columns are then wider than the list, the list and
// its window grow so that every column stands whole in view (the window's
// buttons below the list move along). Before the window is placed.
void ShowListColumns(QTreeView* list, const QStringList& longest, bool checkBoxFirst);

// The longest value of a field of n characters: digits for a number, wide
// capitals for a name or a code.
QString LongestDigits(int n);
QString LongestText(int n);
