#pragma once
#include <QString>

#include "shell/editmode.h"

class EntryForm;
class QObject;
class Recordset;

// Moves the active entry window through its rows (the buttons "Top",
// "Prev", "Next", "Bottom") and finds a row from the list of all rows
// ("List"), then redraws the window through its ShowFields.
class NavDispatch
{
public:
    static void NavigationButtonClick(NavigationButton button);
    // The same by the key the button carries; any other key only redraws.
    static void NavigationButtonClick(const QString& key);
    static void FindRecord();
    // The text of a column of the current row for a find list line; a
    // column the rows lack gives empty text.
    static QString findField(const Recordset& rows, const QString& column);

private:
    static void navigate(EntryForm* form, NavigationButton button);
};
