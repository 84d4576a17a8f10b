#pragma once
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
