#pragma once
#include <QString>

#include "shell/editmode.h"

class EntryForm;
class QObject;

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

private:
    enum class Page { Pos, Recap, Header, Kpbc, EdiFact, Shipper, None };
    static Page pageOf(QObject* window);
    static void navigate(QObject* window, EntryForm* form, NavigationButton button);
};
