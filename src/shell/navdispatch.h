#pragma once
#include <QString>

class EntryForm;
class QObject;

// Moves the active entry window through its rows (keys "Top", "Prev",
// "Next", "Bottom") and finds a row from the list of all rows ("List"),
// then redraws the window through its ShowFields.
class NavDispatch
{
public:
    static void NavigationButtonClick(const QString& key);
    static void FindRecord();

private:
    enum class Page { Pos, Recap, Header, Kpbc, EdiFact, Shipper, None };
    static Page pageOf(QObject* window);
    static void navigate(QObject* window, EntryForm* form, const QString& key);
};
