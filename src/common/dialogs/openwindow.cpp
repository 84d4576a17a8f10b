#include "common/dialogs/openwindow.h"

#include "common/dialogs/inputbehaviour.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <memory>

namespace {
// Keeps a frame in step with the window it holds: the window hidden or
// closed hides the frame, shown shows it, destroyed takes the frame with it.
class FrameFollower : public QObject
{
public:
    FrameFollower(QWidget* window, QMdiSubWindow* frame) : QObject(frame), m_frame(frame)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_frame && watched == m_frame->widget()) {
            auto* w = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::HideToParent && m_frame->isVisible()) {
                m_frame->hide();
            } else if (event->type() == QEvent::ShowToParent && m_frame->isHidden()) {
                // A window that set its own size while hidden (a layout
                // chosen as it loads) is shown whole.
                fitFrame(w);
                m_frame->show();
            } else if (event->type() == QEvent::Resize) {
                // A window that changes its own size (a page of another
                // size) takes its frame along, so no part of it is cut off.
                fitFrame(w);
            } else if (event->type() == QEvent::ParentChange && !m_restoring && w->isWindow()
                       && w->parentWidget() == m_frame) {
                // A window made a window of its own after it was put in its
                // frame (setWindowFlag(Qt::Window)) stays in the frame.
                m_restoring = true;
                w->setParent(m_frame, w->windowFlags() & ~Qt::WindowType_Mask);
                m_restoring = false;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fitFrame(const QWidget* w)
    {
        if (m_frame->isMinimized() || m_frame->isMaximized() || m_frame->isShaded())
            return;
        const QSize want = w->size().grownBy(m_frame->contentsMargins());
        if (m_frame->size() != want && w->size() != m_frame->contentsRect().size())
            m_frame->resize(want);
    }

    QPointer<QMdiSubWindow> m_frame;
    bool m_restoring = false;
};

// Widens the columns of a list to what they show, its caption and the rows
// in view, up to a limit, whenever its rows change; a column is never made
// narrower, so widths the user chose stay.
class ColumnFit : public QObject
{
public:
    explicit ColumnFit(QAbstractItemView* view) : QObject(view), m_view(view)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { fit(); });
        view->installEventFilter(this);
        m_timer.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view && event->type() == QEvent::Show)
            m_timer.start();
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kWidest = 400;

    QHeaderView* header() const
    {
        if (auto* tree = qobject_cast<QTreeView*>(m_view))
            return tree->isHeaderHidden() ? nullptr : tree->header();
        if (auto* table = qobject_cast<QTableView*>(m_view))
            return table->horizontalHeader();
        return nullptr;
    }

    void watchModel()
    {
        QAbstractItemModel* model = m_view->model();
        if (model == m_model)
            return;
        if (m_model)
            QObject::disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        auto later = [this] { m_timer.start(); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, this, later);
        QObject::connect(model, &QAbstractItemModel::modelReset, this, later);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, this, later);
        QObject::connect(model, &QAbstractItemModel::dataChanged, this, later);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, this, later);
    }

    void fit()
    {
        if (!m_view)
            return;
        watchModel();
        QHeaderView* h = header();
        if (!h || !m_view->model())
            return;
        for (int c = 0; c < h->count(); ++c) {
            // A column kept almost without width on purpose stays so.
            if (h->isSectionHidden(c) || h->sectionSize(c) < 10 || h->sectionResizeMode(c) != QHeaderView::Interactive)
                continue;
            const int want = qMin(kWidest, qMax(h->sectionSizeHint(c), m_view->sizeHintForColumn(c)));
            if (h->sectionSize(c) < want)
                h->resizeSection(c, want);
        }
    }

    QPointer<QAbstractItemView> m_view;
    QPointer<QAbstractItemModel> m_model;
    QTimer m_timer;
};

void fitColumns(QWidget* window)
{
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (!view->findChild<ColumnFit*>(QString(), Qt::FindDirectChildrenOnly))
            new ColumnFit(view);
}

// Windows in a frame get the activation event a window of their own gets
// when it comes to the front (their "Form_Activate").
// The mark a window disabled by an open child window carries (see HoldOpener).
class OpenerHold : public QObject
{
public:
    OpenerHold(QWidget* opener, QWidget* child) : QObject(opener), child(child) {}
    QPointer<QWidget> child;

    // The holds a window carries (told apart by their C++ type: the class has
    // no meta-object of its own, so a cast by meta-object would take any child).
    static QList<OpenerHold*> of(const QWidget* opener)
    {
        QList<OpenerHold*> holds;
        for (QObject* o : opener->children())
            if (auto* hold = dynamic_cast<OpenerHold*>(o))
                holds.append(hold);
        return holds;
    }
};

QWidget* holderOf(const QWidget* opener)
{
    const QList<OpenerHold*> holds = OpenerHold::of(opener);
    const OpenerHold* hold = holds.isEmpty() ? nullptr : holds.constLast();
    return hold && hold->child && IsOpenWindow(hold->child) ? hold->child.data() : nullptr;
}

// The next frame after a frame in the area's order that can take the keyboard
// (shown, its window enabled), leaving out one frame; null when there is none.
QMdiSubWindow* nextUsableFrame(QMdiArea* area, QMdiSubWindow* after, const QMdiSubWindow* leaveOut)
{
    const QList<QMdiSubWindow*> frames = area->subWindowList(area->activationOrder());
    const qsizetype at = frames.indexOf(after);
    for (qsizetype i = 1; i < frames.size(); ++i) {
        QMdiSubWindow* f = frames.at((at + i) % frames.size());
        if (f != leaveOut && f->isVisible() && f->widget() && f->widget()->isEnabled())
            return f;
    }
    return nullptr;
}

void watchActivation(QMdiArea* area)
{
    if (area->property("kavActivation").toBool())
        return;
    area->setProperty("kavActivation", true);
    auto previous = std::make_shared<QPointer<QMdiSubWindow>>();
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area, previous](QMdiSubWindow* frame) {
        const QPointer<QMdiSubWindow> before = *previous;
        *previous = frame;
        if (!frame || !frame->widget())
            return;
        // A window its open child keeps disabled takes no keys, so the
        // keyboard (Ctrl+Tab among them) would be stuck on it: its child comes
        // to the front instead, or, when the child was the window left, the
        // next window that can take the keys.
        if (!frame->widget()->isEnabled())
            if (QWidget* holder = holderOf(frame->widget())) {
                QMdiSubWindow* holderFrame = ChildFormFrame(holder);
                QMdiSubWindow* next = before && before == holderFrame ? nextUsableFrame(area, frame, holderFrame) : nullptr;
                const QPointer<QWidget> target = next ? next->widget() : holder;
                QTimer::singleShot(0, area, [target] {
                    if (target)
                        ShowAndActivate(target);
                });
                return;
            }
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(frame->widget(), &activate);
    });
}

bool belongsToMain(const QWidget* window, const QWidget* main)
{
    for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget())
        if (p == main)
            return true;
    return false;
}
}

QList<QWidget*> OpenWindows()
{
    QList<QWidget*> open;
    if (!QApplication::instance())
        return open;
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    open = tops;
    for (QWidget* top : tops)
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
                open.append(w);
    return open;
}

QMdiArea* ChildFormArea()
{
    const MainWindowParts* parts = MainWindowPartsOf();
    return parts ? parts->childFormArea() : nullptr;
}

QMdiSubWindow* ChildFormFrame(const QWidget* window)
{
    if (!window)
        return nullptr;
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return frame && frame->widget() == window ? frame : nullptr;
}

QMdiSubWindow* AdoptChildForm(QWidget* window)
{
    if (!window)
        return nullptr;
    if (QMdiSubWindow* frame = ChildFormFrame(window))
        return frame;
    QMdiArea* area = ChildFormArea();
    QWidget* main = MainWindowWidget();
    if (!area || !main || window == main || !belongsToMain(window, main))
        return nullptr;
    // Dialogs are owned by their opener and shown over it; tool windows (the
    // progress panel) float over the main window.
    if (qobject_cast<QDialog*>(window) || window->windowModality() != Qt::NonModal)
        return nullptr;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Widget && type != Qt::Window)
        return nullptr;
    const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;

    const QSize size = window->size();
    const bool wasShown = window->isVisible();
    const bool maximised = window->windowState() & Qt::WindowMaximized;
    // A window drawn without a border (its own caption strip) keeps that
    // look; one that names the buttons of its caption keeps those.
    Qt::WindowFlags frameFlags;
    const Qt::WindowFlags hints = window->windowFlags()
        & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    if (frameless)
        frameFlags = Qt::FramelessWindowHint;
    else if (hints)
        frameFlags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | hints;
    auto* frame = new QMdiSubWindow(nullptr, frameFlags);
    frame->setObjectName(window->objectName().isEmpty() ? QString() : window->objectName() + QStringLiteral("Frame"));
    // setWidget takes the window out of its parent and makes it a plain child.
    frame->setWidget(window);
    frame->setWindowTitle(window->windowTitle());
    frame->setWindowIcon(window->windowIcon());
    area->addSubWindow(frame);
    // Hidden until it is shown (the frame follows the window's show and hide).
    if (!wasShown)
        window->hide();
    new FrameFollower(window, frame);
    fitColumns(window);
    QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
    QObject::connect(window, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);
    // The frame holds the window at the size its layout gives it.
    const QMargins m = frame->contentsMargins();
    frame->resize(size.width() + m.left() + m.right(), size.height() + m.top() + m.bottom());
    frame->setMinimumSize(window->minimumSize().grownBy(m));
    if (window->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        frame->setMaximumSize(window->maximumSize().grownBy(m).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    if (maximised)
        frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
    if (wasShown) {
        window->show();
        frame->show();
    }
    watchActivation(area);
    return frame;
}

void ShowAndActivate(QWidget* window)
{
    if (!window)
        return;
    if (QMdiSubWindow* frame = ChildFormFrame(window)) {
        if (window->isHidden())
            window->show();
        if (frame->isMinimized())
            frame->showNormal();
        else if (frame->isHidden())
            frame->show();
        frame->raise();
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        return;
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void HoldOpener(QWidget* opener, QWidget* child)
{
    if (!opener)
        return;
    // The hold of another child that is still open stays: the opener waits
    // for every child that holds it (a list opened over a window its arrival
    // rows window already holds gives it back only to that window).
    for (OpenerHold* hold : OpenerHold::of(opener))
        if (!hold->child || hold->child == child)
            delete hold;
    opener->setEnabled(false);
    new OpenerHold(opener, child);
}

bool IsOpenWindow(const QWidget* window)
{
    if (!window)
        return false;
    if (window->isVisible())
        return true;
    const QMdiSubWindow* frame = ChildFormFrame(window);
    return frame && frame->isMinimized() && !frame->isHidden();
}

QWidget* HoldingChild(const QWidget* opener) { return opener ? holderOf(opener) : nullptr; }

void GiveBackOpener(QWidget* opener, const QWidget* child)
{
    if (!opener)
        return;
    // The child's own hold goes, and a hold whose child is gone or hidden;
    // another child still open keeps the opener disabled.
    bool heldByAnother = false;
    for (OpenerHold* hold : OpenerHold::of(opener)) {
        if (!hold->child || hold->child == child || !IsOpenWindow(hold->child))
            delete hold;
        else
            heldByAnother = true;
    }
    if (heldByAnother)
        return;
    opener->setEnabled(true);
    QTimer::singleShot(0, opener, [opener] {
        if (opener->isVisible() && opener->isEnabled())
            ShowAndActivate(opener);
    });
}
