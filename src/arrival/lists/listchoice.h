#pragma once
#include <QString>

class QAbstractItemView;
class SqlListModel;

// The chosen row of an arrival list that reads its rows again when
// documents change elsewhere: the document chosen stays chosen, found by its
// car; when it is gone no other row takes its place, and an action on the
// chosen row asks for a new choice instead of acting on whatever row came
// first.
class ListChoice
{
public:
    // Reads the rows again and chooses the row of the document chosen
    // before (the first row whose car, the model's key, is its car), or
    // none. Errors are shown.
    static void rereadKeeping(QAbstractItemView* view, SqlListModel* model);
    // The chosen row; -1 for an empty list and when none is chosen.
    static int chosenRow(const QAbstractItemView* view, const SqlListModel* model);
    // Tells the clerk to choose again when the list has rows but none is
    // chosen, and returns true then.
    static bool refuseWithoutChoice(const QAbstractItemView* view, const SqlListModel* model);
};
