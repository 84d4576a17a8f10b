#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QObject>
#include <QString>
#include <QWidget>

#include "common/dialogs/inputbehaviour.h"

// Helpers for offscreen window tests.
namespace GuiTest {
// The child of a window by objectName, failing the test when it is missing.
template <typename T>
T* child(QWidget* w, const QString& name)
{
    return w ? w->findChild<T*>(name) : nullptr;
}
}

// The main window of a window test, as the program's: the main window from
// when it is made (MainWindowWidget(), the registry's mainWindow()), its MDI area the central widget, where the child windows go (without one, the
// windows stay windows of their own), its menu bar's menus the top-level
// menus, and the toolbar the test gives it.
class TestMainWindow : public QMainWindow, public MainWindowParts
{
public:
    explicit TestMainWindow(bool withArea = true)
    {
        SetMainWindowWidget(this);
        if (withArea) {
            area = new QMdiArea(this);
            setCentralWidget(area);
        }
    }
    QMdiArea* childFormArea() const override { return area; }
    QWidget* mainToolbar() const override { return toolbar; }
    QList<QAction*> mainMenus() const override;

    QMdiArea* area = nullptr;
    QWidget* toolbar = nullptr;
};

// The base of a test that opens windows: a warning Qt gives while one of its
// test functions runs fails that function. Such a warning is a fault no one
// sees on the screen (a connection that was never made, a window asked for
// what it cannot do), so the test says it. A test with an init() of its own
// calls this one first.
class WindowTest : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    void init();
};
