#include "common/dialogs/workguard.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/letevents.h"
#include "platform/runandwait.h"

namespace {
bool isWorkBlockedInput(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        // A close is not among them: a window the work closes reaches Qt's
        // close as one from the window system does, and cannot be told
        // apart from it.
        return false;
    }
}

// Drops the user's input while work runs. A modal box the work itself opens
// (one that was not up when the work began) gets its input: the work waits
// for its answer.
class WorkInputDropper : public QObject
{
public:
    explicit WorkInputDropper(QWidget* modalAtStart) : m_modalAtStart(modalAtStart) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!isWorkBlockedInput(e))
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != m_modalAtStart.data()) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w)
                return false;
            if (w == modal || modal->isAncestorOf(w))
                return false;
        }
        return true;
    }

private:
    QPointer<QWidget> m_modalAtStart;
};

struct HeldWork
{
    QString name;
    WorkInputDropper* dropper = nullptr;
    QList<std::pair<QPointer<QAction>, bool>> menus;  // each main menu's state before the work
};

HeldWork*& heldWork()
{
    static HeldWork* work = nullptr;
    return work;
}

void workPaintOnly()
{
    LetEventsThrough();
}
}

WorkGuard::WorkGuard(const QString& work, bool quiet)
{
    if (HeldWork* other = heldWork()) {
        if (!quiet)
            MsgBox(RefusalText(other->name), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    auto* w = new HeldWork;
    w->name = work;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        w->dropper = new WorkInputDropper(QApplication::activeModalWidget());
        app->installEventFilter(w->dropper);
    }
    if (const MainWindowParts* parts = MainWindowPartsOf()) {
        for (QAction* menu : parts->mainMenus()) {
            w->menus.append({QPointer<QAction>(menu), menu->isEnabled()});
            menu->setEnabled(false);
        }
    }
    heldWork() = w;
    SetRunAndWaitPulse(&workPaintOnly);
    m_taken = true;
}

WorkGuard::~WorkGuard()
{
    if (!m_taken)
        return;
    HeldWork* w = heldWork();
    heldWork() = nullptr;
    SetRunAndWaitPulse(nullptr);
    if (!w)
        return;
    for (const auto& [menu, enabled] : w->menus)
        if (menu)
            menu->setEnabled(enabled);
    delete w->dropper;
    delete w;
}

bool WorkGuard::Running() { return heldWork() != nullptr; }

QString WorkGuard::RunningWork() { return heldWork() ? heldWork()->name : QString(); }

QString WorkGuard::RefusalText(const QString& work)
{
    return QStringLiteral("%1 sedang berjalan.\nTunggu sampai selesai, lalu ulangi.").arg(work);
}
