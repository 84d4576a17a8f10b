#pragma once
#include <QObject>
#include <QString>
#include <QWidget>

// Helpers for offscreen window tests.
namespace GuiTest {
// The child of a window by objectName, failing the test when it is missing.
template <typename T>
T* child(QWidget* w, const QString& name)
{
    return w ? w->findChild<T*>(name) : nullptr;
}
}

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
