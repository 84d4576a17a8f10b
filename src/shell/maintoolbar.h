#pragma once
#include <QIcon>
#include <QString>

class QAction;
class QMainWindow;
class QToolBar;

// The three toolbars of the main window: the main toolbar Toolbar1 (one
// click to the most used commands, six drop-down menus, and printing the
// document of the active entry window), the editing toolbar tbEditing and
// the navigation toolbar tbNavigasi, whose keys go to the active entry window
// (EditDispatch, NavDispatch).
class MainToolbar
{
public:
    // Fills the three toolbars (found by objectName, made when missing). The
    // menus (MainMenus::install) come first: the buttons run their commands.
    static void install(QMainWindow* window);

    // A click on a button of Toolbar1, by its index from 1, and a click on an
    // item of a button's drop-down menu, by the two indexes from 1.
    static void ButtonClick(int index);
    static void ButtonMenuClick(int button, int item);

    // The command a button or a drop-down item runs ("" for none).
    static QString buttonCommand(int index);
    static QString menuCommand(int button, int item);

    // The main toolbar Toolbar1, handed to the windows that switch it off
    // while they hold a document open (null before install); a stand-in
    // main window hands its own.
    static QToolBar* mainBar();
    static void setMainBar(QToolBar* bar);

    // The button of a toolbar by its index from 1 (separators counted).
    static QAction* button(QToolBar* toolbar, int index);

    // The picture of a picture key ("open_rksp", "New", "Top", ...).
    static QIcon picture(const QString& key);
};
