#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

class QAction;
class QMainWindow;
class QWidget;

// The main window's own commands behind the menu items (exit, compaction,
// help); the main window implements them.
class MainWindowCommands
{
public:
    virtual ~MainWindowCommands() = default;
    virtual void mnuKeluar_Click() = 0;
    virtual void mnuCompact_Click() = 0;
    virtual void mnuUserGuide_Click() = 0;
    virtual void mnuRunKORVU_Click() = 0;
    virtual void mnuHistory_Click() = 0;
    virtual void mnuAbout_Click() = 0;
};

// The menu bar of the main window: the whole tree of menus, every item a
// QAction under its design name, and the commands behind them. A command
// keeps what a later window relies on (SessionCarryOver), loads the target
// through the window registry, tells it the variant it is opened in
// (MenuOpenedWindow, bound to the command by the window's room), places it where the placement rule says, and shows it. The commands that have no visible menu item (reached from the
// main toolbar only) are actions of the main window too.
//
// A command whose window is not registered is disabled; the states follow
// the registry as windows register. The items of the main window's own
// commands (exit, compaction, help) call its MainWindowCommands and are
// disabled when it has none.
class MainMenus
{
public:
    // Builds the tree on the window's menu bar, replacing what it held. Items
    // that already exist under the same names are taken over with their
    // visible state (so the main window's load may run before or after).
    static void install(QMainWindow* window);

    // The command of that name, or null.
    static QAction* command(QMainWindow* window, const QString& name);
    // Runs a command as its menu item does (nothing when it is disabled).
    static void trigger(QMainWindow* window, const QString& name);

    // Every command, in menu order, then the commands without a menu item.
    static QStringList commandNames();
    static QStringList hiddenCommandNames();
    // The window a command opens ("" for the main window's own commands).
    static QString targetWindow(const QString& name);
    // What a command does for its window beyond opening it, bound by the
    // room that owns the window: the variant it tells the window (a number
    // of the window's own opening enum, see MenuOpenedAs; none when
    // negative), what it keeps before the window loads, and the mode it
    // opens the window in (a command of the same window with another mode
    // opens it anew; empty: the variant's own mode), and what it gives the
    // window it builds when none is open (WindowRegistry::load; invalid:
    // nothing).
    struct Opening
    {
        Opening(int how = -1, std::function<void()> beforeLoad = {}, QString mode = {},
                QVariant given = {})
            : how(how), beforeLoad(std::move(beforeLoad)), mode(std::move(mode)), given(std::move(given))
        {
        }
        int how;
        std::function<void()> beforeLoad;
        QString mode;
        QVariant given;
    };
    // A name no command has is kept aside (see unknownNames) and warned of:
    // it would never be used.
    static void bindOpening(const QString& command, Opening opening);
    // How an open window of that name tells the mode it shows now, in the
    // modes its openings name (Opening::mode), for a window that is also
    // opened or given another mode outside its menu items (a list opening
    // the entry window, a print button): a menu item then finds the window
    // in the mode it really shows, and opens it anew only for another one.
    // Empty from the reader: the mode the last menu item opened it in.
    static void bindShownMode(const QString& window, std::function<QString(const QWidget*)> mode);

    // The names that reach no window: openings bound to a name no command
    // has, menu items and the extra names given (the main toolbar's) without
    // a command, and commands whose window is not registered. Empty once
    // every room has registered (a start-up test holds it so).
    static QStringList unknownNames(const QStringList& alsoUsed = {});

    // Sets the enabled state of every command from the registry.
    static void refresh(QMainWindow* window);
};
