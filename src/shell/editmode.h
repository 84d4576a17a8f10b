#pragma once
#include <QPointer>
#include <QToolBar>
#include <QString>
#include <functional>

class QAction;
class QObject;


// Puts the editing toolbar, the navigation toolbar and the fields of the
// active entry window together into browse mode or edit mode. Entry windows
// call SetEditMode(blnEdit || blnAdd) when they are activated (activated()
// does exactly that), so the toolbars always show the mode of the window in
// front; the manifest window's pos-split mode drives button 1 itself through
// button() and setButton1().
class EditMode
{
public:
    static EditMode& instance();

    // The two toolbars: tbEditing with its eight buttons (4 and 7 separators),
    // tbNavigasi with its six.
    void attach(QToolBar* tbEditing, QToolBar* tbNavigasi);
    QToolBar* editingBar() const { return m_editing; }
    QToolBar* navigationBar() const { return m_navigation; }

    // The window the toolbars work on (the active child window of the main
    // window unless replaced).
    QObject* activeWindow() const;
    void setActiveWindowProvider(std::function<QObject*()> provider);

    // Buttons of tbEditing by their index from 1 (separators included); null
    // when there is no such button.
    QAction* button(int index) const;
    // The key of a button of either toolbar (its data).
    static QString key(const QAction* button);
    // Gives button 1 its key, tool tip and picture.
    void setButton1(const QString& key, const QString& toolTip, const QString& image);

    void SetEditMode(bool flag);
    // The same, leaving buttons 6 ("Batal") and 8 ("Hapus") as they are.
    void SetEditModeOnSave(bool flag);
    // SetEditMode(blnEdit || blnAdd) of the window.
    void activated(QObject* window);

    // Shows or hides the two toolbars (the entry windows that follow them
    // show them when they load and hide them when they close).
    void ShowBands(bool visible);

private:
    EditMode() = default;
    // Switches the bars for the window in front (activeWindow(), or the
    // window given).
    void apply(bool flag, bool onSave, QObject* front = nullptr);

    QPointer<QToolBar> m_editing;
    QPointer<QToolBar> m_navigation;
    std::function<QObject*()> m_provider;
};
