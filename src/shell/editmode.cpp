#include "shell/editmode.h"

#include "shell/entryform.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/openwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

namespace {
// The switch of an activation: a failure changes nothing and shows nothing.
bool quietSwitch = false;
// The failure box of a switch is up.
bool reporting = false;
}

EditMode& EditMode::instance()
{
    static EditMode mode;
    return mode;
}

void EditMode::attach(QToolBar* tbEditing, QToolBar* tbNavigasi)
{
    m_editing = tbEditing;
    m_navigation = tbNavigasi;
}

QObject* EditMode::activeWindow() const
{
    if (m_provider)
        return m_provider();
    return WindowRegistry::instance().activeChild();
}

void EditMode::setActiveWindowProvider(std::function<QObject*()> provider) { m_provider = std::move(provider); }

namespace {
// The button at a place from 1 on a bar; null for none.
QAction* buttonAt(const QToolBar* bar, int place)
{
    if (!bar)
        return nullptr;
    const QList<QAction*> actions = bar->actions();
    const int index = place - 1;
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}
}  // namespace

QAction* EditMode::button(EditingButton which) const { return buttonAt(m_editing, int(which)); }

QAction* EditMode::button(NavigationButton which) const { return buttonAt(m_navigation, int(which)); }

QString EditMode::key(const QAction* button) { return button ? button->data().toString() : QString(); }

void EditMode::setButton1(const QString& key, const QString& toolTip, const QString& image)
{
    if (QAction* b = button(EditingButton::New)) {
        b->setData(key);
        b->setToolTip(toolTip);
        b->setText(toolTip);
        b->setIcon(MainToolbar::picture(image));
    }
}

void EditMode::SetEditMode(bool flag) { apply(flag, false); }
void EditMode::SetEditModeOnSave(bool flag) { apply(flag, true); }

void EditMode::activated(QObject* window)
{
    // The main window coming back to the front (after any box closed) hands
    // its activation to every child window it holds: only the window in
    // front switches the toolbars, and only when it follows them. An
    // activation never asks anything, so it can never bring a box back.
    // A window opened in the main window's area is activated there while
    // its frame is still being shown, before it counts as the window in
    // front: being the area's current window is enough, or the bars would
    // keep the last window's first button (a "Baru" where another key belongs).
    const auto* widget = qobject_cast<const QWidget*>(window);
    const QMdiSubWindow* frame = widget ? ChildFormFrame(widget) : nullptr;
    const bool current = frame && frame->mdiArea() && frame->mdiArea()->currentSubWindow() == frame;
    EntryForm* form = EntryForm::of(window);
    if (!form || (window != activeWindow() && !current))
        return;
    quietSwitch = true;
    apply(form->editing() || form->adding(), false, window);
    quietSwitch = false;
}

void EditMode::apply(bool flag, bool onSave, QObject* front)
{
    // While the failure box of one switch is up, a switch that its closing
    // sets off does nothing: the box shows once.
    if (reporting)
        return;
    const bool quiet = quietSwitch;
    QObject* active = front ? front : activeWindow();
    // No window in front: nothing to switch.
    if (!active)
        return;
    // The lists an entry window opens keep the toolbars as it left them.
    if (ToolbarKeepingWindow::of(active))
        return;

    auto illegal = [quiet] {
        if (quiet)
            return;
        reporting = true;
        MsgBox(QStringLiteral("Error Illegal Operation ! ... "), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation);
        reporting = false;
    };
    // A window that does not follow the toolbars (the ship master window)
    // cannot be locked: say so and leave every button as it was.
    EntryForm* form = EntryForm::of(active);
    if (!form) {
        illegal();
        return;
    }
    form->IsLock(!flag);
    // A window in a mode of its own sets the bar's buttons itself.
    if (form->ownEditButtons(flag))
        return;
    setButton1(QStringLiteral("Baru"), QStringLiteral("Tambah Data Baru"), QStringLiteral("New"));

    auto enable = [this](EditingButton which, bool on) {
        if (QAction* b = button(which))
            b->setEnabled(on);
    };
    enable(EditingButton::New, !flag);
    enable(EditingButton::LoadRksp, !flag);
    enable(EditingButton::Edit, !flag);
    // The separators follow the buttons beside them.
    enable(EditingButton::FirstSeparator, flag);
    enable(EditingButton::Save, flag);
    enable(EditingButton::SecondSeparator, !flag);
    if (!onSave) {
        enable(EditingButton::Delete, !flag);
        enable(EditingButton::Cancel, flag);
    }
    if (m_navigation)
        m_navigation->setEnabled(!flag);
}

void EditMode::ShowBands(bool visible)
{
    if (m_editing)
        m_editing->setVisible(visible);
    if (m_navigation)
        m_navigation->setVisible(visible);
}

void EditMode::holdBands(QObject* window)
{
    m_bandHolders.removeAll(QPointer<QObject>());
    if (!m_bandHolders.contains(window))
        m_bandHolders.append(window);
    ShowBands(true);
}

void EditMode::releaseBands(QObject* window)
{
    m_bandHolders.removeAll(QPointer<QObject>());
    m_bandHolders.removeAll(window);
    if (m_bandHolders.isEmpty())
        ShowBands(false);
}
