/*
 * Switches the main window's toolbars and the active entry window between browsing and editing.
 * SetEditMode, SetEditModeOnSave and activated all end in apply(), which first asks the window to
 * lock or unlock its fields and only then sets the buttons. The toolbars come from attach(); until
 * then the button changes have no effect.
 */
#include "app/editmode.h"

#include "app/entrywindow.h"
#include "app/maintoolbar.h"
#include "app/windowregistry.h"
#include "common/dialogseam.h"

#include <QAction>
#include <QToolBar>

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
    // A provider, once set, replaces the registry's active child entirely, even when it returns
    // null.
    if (m_provider)
        return m_provider();
    return WindowRegistry::instance().activeChild();
}

void EditMode::setActiveWindowProvider(std::function<QObject*()> provider) { m_provider = std::move(provider); }

QAction* EditMode::button(int index) const
{
    // Positions count from 1, and separators on the toolbar count too, so inserting one shifts the
    // buttons after it.
    if (!m_editing || index < 1)
        return nullptr;
    const QList<QAction*> actions = m_editing->actions();
    return index <= actions.size() ? actions.at(index - 1) : nullptr;
}

QString EditMode::key(const QAction* button) { return button ? button->data().toString() : QString(); }

void EditMode::setButton1(const QString& key, const QString& toolTip, const QString& image)
{
    if (QAction* b = button(1)) {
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
    // A missing flag counts as false. The flags come from the given window, but apply() switches
    // whatever activeWindow() returns, so the two should be the same window.
    const bool add = EntryWindow::getBool(window, "blnAdd").value_or(false);
    const bool edit = EntryWindow::getBool(window, "blnEdit").value_or(false);
    SetEditMode(edit || add);
}

void EditMode::apply(bool flag, bool onSave)
{
    QObject* active = activeWindow();
    const QString name = EntryWindow::name(active);
    // The manifest lists keep the toolbars as the manifest window left them.
    if (name == QLatin1String("frmListmanif") || name == QLatin1String("frmListmanifDtl"))
        return;

    auto illegal = [] { MsgBox(QStringLiteral("Error Illegal Operation ! ... "), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation); };
    // A window without the protocol (or none at all) cannot be switched: say
    // so and leave every button as it was.
    if (!active || !EntryWindow::call(active, "IsLock", !flag)) {
        illegal();
        return;
    }
    // "Pecah Pos" is exactly nine characters, so captions with further text after it match as
    // well. Such a window sets its own buttons, and the shared ones stay untouched.
    if (EntryWindow::caption(active).left(9) == QLatin1String("Pecah Pos")) {
        if (!EntryWindow::call(active, "TombolPecahPosBaru", flag))
            illegal();
        return;
    }
    setButton1(QStringLiteral("Baru"), QStringLiteral("Tambah Data Baru"), QStringLiteral("New"));

    auto enable = [this](int index, bool on) {
        if (QAction* b = button(index))
            b->setEnabled(on);
    };
    // With flag true, 4 and 5 go on while 1, 2, 3 and 7 go off; with false, the reverse.
    enable(1, !flag);
    enable(2, !flag);
    enable(3, !flag);
    enable(4, flag);
    enable(5, flag);
    enable(7, !flag);
    // After a save, buttons 6 and 8 keep the state they had.
    if (!onSave) {
        enable(8, !flag);
        enable(6, flag);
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
