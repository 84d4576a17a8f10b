/*
 * Searches the application's widgets by name in two passes, top-level windows first and then their
 * descendants.
 */
#include "common/openwindow.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace {
bool named(const QWidget* w, const QString& name)
{
    return w->objectName() == name || QLatin1String(w->metaObject()->className()) == name;
}
}

QWidget* FindOpenWindow(const QString& name)
{
    if (name.isEmpty() || !QApplication::instance())
        return nullptr;
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (named(w, name))
            return w;
    for (QWidget* top : tops) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!named(w, name))
                continue;
            const QWidget* p = w->parentWidget();
            // An ordinary control may share the name, so a descendant counts only as a window
            // itself or as the direct child of an MDI sub-window.
            if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(p))
                return w;
        }
    }
    return nullptr;
}
