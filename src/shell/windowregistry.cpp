#include "shell/windowregistry.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/filetroublenotice.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "platform/kaverror.h"
#include "platform/givememoryback.h"

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry* registry = new WindowRegistry;
    return *registry;
}

WindowRegistry::WindowRegistry() = default;

void WindowRegistry::giveBackSoon()
{
    // Once an unloaded window is gone, the memory it freed goes back to the
    // system: the C library otherwise keeps freed memory in the process, and
    // a window over a large manifest leaves megabytes of it behind. Once,
    // after the close is over: its frame and children go by later deletions
    // and the area repaints, and memory handed back before that is taken
    // afresh from the system, while what they free stays with the process.
    if (!m_giveBack) {
        m_giveBack = new QTimer(this);
        m_giveBack->setSingleShot(true);
        m_giveBack->setInterval(kGiveBackDelayMs);
        connect(m_giveBack, &QTimer::timeout, this, [] { GiveMemoryBack(); });
    }
    m_giveBack->start();
}

void WindowRegistry::registerWindow(const QString& name, Factory factory)
{
    GivenFactory given;
    if (factory)
        given = [factory = std::move(factory)](QWidget* parent, const QVariant&) { return factory(parent); };
    registerWindow(name, std::move(given));
}

void WindowRegistry::registerWindow(const QString& name, GivenFactory factory)
{
    m_factories.insert(name, std::move(factory));
    watchActivation();
    Q_EMIT registrationsChanged();
}

bool WindowRegistry::isRegistered(const QString& name) const { return m_factories.contains(name); }

QStringList WindowRegistry::registeredNames() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

void WindowRegistry::setMainWindow(QWidget* main)
{
    SetMainWindowWidget(main);
    if (main)
        watchActivation();
}

QWidget* WindowRegistry::mainWindow() const { return MainWindowWidget(); }

QWidget* WindowRegistry::window(const QString& name) const { return m_open.value(name); }

QWidget* WindowRegistry::load(const QString& name) { return load(name, QVariant()); }

QWidget* WindowRegistry::load(const QString& name, const QVariant& given)
{
    if (QWidget* open = m_open.value(name))
        return open;
    const auto it = m_factories.constFind(name);
    if (it == m_factories.constEnd() || !*it)
        return nullptr;
    QWidget* w = nullptr;
    try {
        w = (*it)(mainWindow(), given);
    } catch (const KavError& e) {
        // A window whose reading fails as it loads (a damaged database) is
        // not opened; the error is told as a save tells it, and the program
        // goes on.
        ShowErrorMessage(e);
        return nullptr;
    }
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    // A closed window is unloaded: the next opening builds it afresh, with
    // what that opening gives it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->parentWidget() && !ChildFormFrame(w)) {
        // Where the window placed itself stays where it is on the screen.
        const QPoint placed = w->isWindow() ? w->pos() : w->parentWidget()->mapToGlobal(w->pos());
        if (QMdiSubWindow* frame = AdoptChildForm(w)) {
            // Never above or left of the area, under the main window's bars.
            const QPoint at = frame->parentWidget()->mapFromGlobal(placed);
            frame->move(qMax(0, at.x()), qMax(0, at.y()));
        } else if (!w->isWindow()) {
            w->setWindowFlag(Qt::Window);
            w->move(placed);
        }
    }
    m_open.insert(name, w);
    connect(w, &QObject::destroyed, this, [this] { giveBackSoon(); });
    return w;
}

bool WindowRegistry::unload(const QString& name)
{
    QPointer<QWidget> w = window(name);
    if (!w)
        return true;
    if (!w->close())
        return false;
    m_open.remove(name);
    m_activations.removeAll(w.data());
    if (w && w->testAttribute(Qt::WA_DeleteOnClose)) {
        // Gone now, not when the events under way are done: a window opened
        // again at once under its name is then the only one of it.
        QCoreApplication::sendPostedEvents(w, QEvent::DeferredDelete);
    }
    return true;
}

void WindowRegistry::place(QWidget* w)
{
    if (!w)
        return;
    PlaceChildForm(w);
}

void WindowRegistry::showLoaded(QWidget* w)
{
    if (!w)
        return;
    ShowAndActivate(w);
    // Remember it as the active child at once: the platform's activation
    // event may come later (or, offscreen, not at all).
    m_activations.removeAll(w);
    m_activations.append(w);
}

QWidget* WindowRegistry::show(const QString& name, bool placed)
{
    // A window that meets a damaged database file (or another trouble of
    // the file) as it opens tells it once and is not opened.
    const FileTroubleNotice::Opening opening;
    const QPointer<QWidget> before = window(name);
    QWidget* w = load(name);
    if (!w)
        return nullptr;
    try {
        if (placed)
            place(w);
        showLoaded(w);
    } catch (const KavError& e) {
        // The same for a window that reads as it is shown: it goes again.
        ShowErrorMessage(e);
        m_open.remove(name);
        if (QMdiSubWindow* frame = ChildFormFrame(w))
            frame->deleteLater();
        else
            w->deleteLater();
        return nullptr;
    }
    if (w != before.data() && opening.troubleMet()) {
        dropOpened(name);
        return nullptr;
    }
    Q_EMIT windowShown(name, w);
    return w;
}

void WindowRegistry::dropOpened(const QString& name)
{
    QPointer<QWidget> w = window(name);
    if (!w || unload(name) || !w)
        return;
    // A window that refused to close on its way in goes all the same: it
    // holds nothing the user typed.
    m_open.remove(name);
    m_activations.removeAll(w.data());
    QWidget* gone = ChildFormFrame(w) ? static_cast<QWidget*>(ChildFormFrame(w)) : w.data();
    gone->hide();
    gone->deleteLater();
}

QWidget* WindowRegistry::activeChild() const
{
    // The main window's current child window stays current while the main
    // window's own bars are clicked (and while another program is in front).
    if (QWidget* main = mainWindow())
        if (QMdiArea* mdi = main->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = mdi->currentSubWindow())
                if (sub->widget() && !sub->isHidden())
                    return sub->widget();
    for (auto it = m_activations.crbegin(); it != m_activations.crend(); ++it) {
        QWidget* w = *it;
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

void WindowRegistry::reset()
{
    m_factories.clear();
    m_activations.clear();
    m_open.clear();
    Q_EMIT registrationsChanged();
}

void WindowRegistry::watchActivation()
{
    if (m_watching || !qApp)
        return;
    qApp->installEventFilter(this);
    m_watching = true;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        QWidget* w = static_cast<QWidget*>(watched);
        // Child windows only: not the main window, not popups, and not modal
        // boxes and pickers, which are shown on top of the window they serve.
        const bool popup = w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
        if ((w->isWindow() || ChildFormFrame(w)) && w != mainWindow() && !popup && w->windowModality() == Qt::NonModal) {
            m_activations.removeAll(w);
            m_activations.append(w);
            // Drop the windows that are gone.
            m_activations.removeAll(QPointer<QWidget>());
        }
    }
    return QObject::eventFilter(watched, event);
}
