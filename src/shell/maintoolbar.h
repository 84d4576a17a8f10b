#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>

class QAction;
class QObject;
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
    // The buttons of Toolbar1, in their order on the bar (its separators
    // included), each named for what it does.
    enum class Button
    {
        Rksp = 1,          // "RKSP"
        Jksp,              // "JKSP"
        Nota,              // "Nota Tagihan Jasa Kapal"
        Ppkb,              // "PPKB/D"
        InwardManifest,    // "Manifest Inward...", a drop-down
        OutwardManifest,   // "Manifest Outward"
        FirstSeparator,
        Print,             // "Cetak...", a drop-down; the button prints the active window's document
        SecondSeparator,
        BuildEdifact,      // "Bentuk EDIFACT...", a drop-down
        ThirdSeparator,
        CancelEdifact,     // "Batal EDIFACT...", a drop-down
        FourthSeparator,
        Communication,     // "Komunikasi"
        CommunicationLog,  // "Log Komunikasi"
        FifthSeparator,
        UploadToDisk,      // "Upload ke Disket...", a drop-down
        DownloadFromDisk,  // "Download dari Disket...", a drop-down
        SixthSeparator,
        RunTrenvik,        // "Run Trenvik"
        SeventhSeparator,
        About,             // "About..."
        EighthSeparator,
        Exit,              // "Keluar", the last
    };

    // Fills the three toolbars (found by objectName, made when missing). The
    // menus (MainMenus::install) come first: the buttons run their commands.
    static void install(QMainWindow* window);

    // A click on a button of Toolbar1, and a click on an item of a button's
    // drop-down menu, by the item's index from 1 (separators counted).
    static void ButtonClick(Button which);
    static void ButtonMenuClick(Button which, int item);

    // The command a button or a drop-down item runs ("" for none).
    static QString buttonCommand(Button which);
    static QString menuCommand(Button which, int item);
    // Every command name the buttons and their menus run.
    static QStringList commandNames();

    // The main toolbar Toolbar1, handed to the windows that switch it off
    // while they hold a document open (null before install); a stand-in
    // main window hands its own.
    static QToolBar* mainBar();
    static void setMainBar(QToolBar* bar);

    // Switches Toolbar1 off for a holder (a window that holds a document
    // open, the history window) or lets the holder go. Several may hold it
    // at once: the bar is on only when no holder is left, so that one of
    // them letting go never switches it on under another. A holder that is
    // destroyed lets go.
    static void holdMainBar(const QObject* holder, bool hold);

    // A button of Toolbar1 (the bar install made or a test handed); null
    // when the bar has no such button. The enum gives each button's place
    // on the bar, here and nowhere else.
    static QAction* button(QToolBar* toolbar, Button which);

    // The picture of a picture key ("open_rksp", "New", "Top", ...).
    static QIcon picture(const QString& key);
};
