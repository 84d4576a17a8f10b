#pragma once
#include <QList>
#include <QPointer>
#include <QToolBar>
#include <QString>
#include <functional>

class QAction;
class QObject;

// The buttons of the editing toolbar tbEditing, in their order on the bar
// (its two separators included).
enum class EditingButton
{
    New = 1,         // "Baru"; a window in a mode of its own may give it another key
    LoadRksp,        // "loadrksp"
    Edit,            // "Ubah"
    FirstSeparator,
    Save,            // "Simpan"
    Cancel,          // "Batal"
    SecondSeparator,
    Delete,          // "Hapus"
};

// The buttons of the navigation toolbar tbNavigasi, in their order on the
// bar (its separator included).
enum class NavigationButton
{
    Top = 1,    // "Top"
    Previous,   // "Prev"
    Next,       // "Next"
    Bottom,     // "Bottom"
    Separator,
    List,       // "List", the find list
};

// Puts the editing toolbar, the navigation toolbar and the fields of the
// active entry window together into browse mode or edit mode. Entry windows
// call SetEditMode(blnEdit || blnAdd) when they are activated (activated()
// does exactly that), so the toolbars always show the mode of the window in
// front; a window in a mode of its own (see EntryForm::ownEditButtons)
// drives the first button itself through button() and setButton1().
class EditMode
{
public:
    static EditMode& instance();

    // The two toolbars: tbEditing with its eight buttons (EditingButton),
    // tbNavigasi with its six.
    void attach(QToolBar* tbEditing, QToolBar* tbNavigasi);
    QToolBar* editingBar() const { return m_editing; }
    QToolBar* navigationBar() const { return m_navigation; }

    // The window the toolbars work on (the active child window of the main
    // window unless replaced).
    QObject* activeWindow() const;
    void setActiveWindowProvider(std::function<QObject*()> provider);

    // A button of tbEditing or tbNavigasi; null while no toolbar is
    // attached. The enums give each button's place on its bar (from 1,
    // separators counted), here and nowhere else.
    QAction* button(EditingButton which) const;
    QAction* button(NavigationButton which) const;
    // The key of a button of either toolbar (its data).
    static QString key(const QAction* button);
    // Gives the first button its key, tool tip and picture.
    void setButton1(const QString& key, const QString& toolTip, const QString& image);

    void SetEditMode(bool flag);
    // The same, leaving "Batal" and "Hapus" as they are.
    void SetEditModeOnSave(bool flag);
    // SetEditMode(blnEdit || blnAdd) of the window.
    void activated(QObject* window);

    // Shows or hides the two toolbars.
    void ShowBands(bool visible);
    // The entry windows that follow the toolbars show them when they load
    // and give them up when they close: the bars are hidden only when no
    // open window holds them, so closing one such window leaves the bars to
    // another still open (a manifest being entered keeps its "Simpan").
    void holdBands(QObject* window);
    void releaseBands(QObject* window);

private:
    EditMode() = default;
    // Switches the bars for the window in front (activeWindow(), or the
    // window given).
    void apply(bool flag, bool onSave, QObject* front = nullptr);

    QPointer<QToolBar> m_editing;
    QPointer<QToolBar> m_navigation;
    std::function<QObject*()> m_provider;
    QList<QPointer<QObject>> m_bandHolders;
};
