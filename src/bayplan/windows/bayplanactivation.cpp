/*
 * Filters a window's events and, once a QMdiSubWindow holds it, listens to that frame's state
 * signal too; both routes end in one callback.
 */
#include "bayplan/windows/bayplanactivation.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

BayplanActivation::BayplanActivation(QWidget* window, std::function<void()> refresh)
    : QObject(window), m_window(window), m_refresh(std::move(refresh))
{
    window->installEventFilter(this);
    watchFrame();
}

// The window, as QObject parent, deletes the object with itself.
void BayplanActivation::install(QWidget* window, std::function<void()> refresh)
{
    if (window && refresh)
        new BayplanActivation(window, std::move(refresh));
}

void BayplanActivation::watchFrame()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    // Show and ParentChange can lead here repeatedly; a second connection would double each
    // refresh.
    if (!frame || m_watchingFrame)
        return;
    m_watchingFrame = true;
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        // Maximizing an already active frame also emits this signal, but must not refresh.
        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
            m_refresh();
    });
}

bool BayplanActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowActivate:
            m_refresh();
            break;
        case QEvent::ParentChange:
        case QEvent::Show:
            watchFrame();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
