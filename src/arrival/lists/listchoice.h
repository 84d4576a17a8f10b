#pragma once
#include <QString>

class QAbstractItemView;
class SqlListModel;

// The chosen row of a list that reads its rows again when documents change
// elsewhere or its window comes back to the front (the arrival lists, the
// message queue and cancel windows): the document chosen stays chosen, found
// by the model's key; when it is gone no other row takes its place, and an
// action on the chosen row asks for a new choice instead of acting on
// whatever row came first.
class ListChoice
{
public:
    // Reads the rows again and chooses the row of the document chosen
    // before (the first row whose key column holds its key), or none.
    // Errors are shown.
    static void rereadKeeping(QAbstractItemView* view, SqlListModel* model);
    // The chosen row; -1 for an empty list and when none is chosen.
    static int chosenRow(const QAbstractItemView* view, const SqlListModel* model);
    // Tells the clerk to choose again when the list has rows but none is
    // chosen, and returns true then.
    static bool refuseWithoutChoice(const QAbstractItemView* view, const SqlListModel* model);
    // The row `row` (the one the action works on) as the list shows it now:
    // the list is read again, keeping that document chosen, and its row is
    // given when it still shows the texts the clerk chose. When the document
    // has gone, or its line shows other texts (changed, or deleted and
    // stored anew under its key, since the list was read), the clerk is told
    // to choose again and -1 is given; the list then shows the rows as
    // stored. A failed read is shown, and gives -1.
    static int rowAsShown(QAbstractItemView* view, SqlListModel* model, int row);
    // The message that asks for a new choice, for a list of another kind.
    static void tellChooseAgain();
};
