#pragma once
#include <QObject>

// A window that a menu command opens in a variant of its own implements
// this. The window defines its variants as an enum of its own; the room that
// owns the window binds the menu commands to them (MainMenus::bindOpening),
// and the menu tells the window the variant before it shows, carried as the
// enum's number.
class MenuOpenedWindow
{
public:
    virtual ~MenuOpenedWindow() = default;

    // The menu part of a window; null for another window.
    static MenuOpenedWindow* of(QObject* window) { return dynamic_cast<MenuOpenedWindow*>(window); }

    virtual void openedByMenu(int how) = 0;
};

// The menu part of a window whose variants are the enum Opening: the number
// the menu carries comes to the window as its own enum.
template <typename Opening>
class MenuOpenedAs : public MenuOpenedWindow
{
public:
    void openedByMenu(int how) final { openedAs(static_cast<Opening>(how)); }
    virtual void openedAs(Opening how) = 0;
};
