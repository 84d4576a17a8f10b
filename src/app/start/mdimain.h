#pragma once
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "app/start/fversion.h"
#include "common/dialogs/inputbehaviour.h"
#include "shell/mainmenus.h"

#include <memory>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
namespace Ui { class mdiMain; }

// The system's main window: caption, menu bar, the three toolbars of the cool
// bar "cb", the status bar and the child windows over its client area. It is
// loaded hidden when the login window opens and shown by a successful login;
// the program ends from it (after its question) while it still exists.
class mdiMain : public QMainWindow, public MainWindowCommands, public MainWindowParts
{
    Q_OBJECT
public:
    // The main window, made and loaded on first use. Throws KavError when its
    // load cannot read the database.
    static mdiMain* instance();
    // The main window when it exists, else null.
    static mdiMain* existing();

    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;
    // The window's cool bar, toolbars and client area by their names (tests).
    const Ui::mdiMain& widgets() const { return *ui; }

    // The load steps: cnMain open, the menu items chosen by configuration
    // codes 003 and 001, flg_media. Throws KavError.
    void load();
    // After a successful login (which set the agent of the logged-in user):
    // the window is shown.
    void showAfterLogin();

    // The client area: the child windows are its sub-windows.
    QMdiArea* mdiArea() const;
    // The parts that placing windows and the modal rules use: the client
    // area, Toolbar1 and the top-level menus of the menu bar.
    QMdiArea* childFormArea() const override { return mdiArea(); }
    QWidget* mainToolbar() const override;
    QList<QAction*> mainMenus() const override;

    // Status bar panels, numbered from 1 to 9.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    void setPanelVisible(int panel, bool visible);
    bool isPanelVisible(int panel) const;

    // The exit question; on Yes the program ends. Returns whether Yes was answered.
    bool askExit();

    void mnuKeluar_Click() override;
    void mnuCompact_Click() override;
    void mnuUserGuide_Click() override;
    void mnuRunKORVU_Click() override;
    void mnuHistory_Click() override;
    void mnuAbout_Click() override;

    // The version-history window while it is open.
    fVersion* historyWindow() const { return m_history; }
    // The shipped user guide's window while it is open.
    QWidget* userGuideWindow() const { return m_guide; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setItemVisible(const QString& name, bool visible);
    // Paints the client area and every child window in it again, once the
    // events under way are done (see the constructor).
    void repaintChildrenSoon();
    // The child window in front of the client area and the ones used before
    // it (see the constructor).
    void childActivated(QMdiSubWindow* frame);
    void focusMoved(QWidget* from, QWidget* to);
    QMdiSubWindow* frameOf(const QWidget* w) const;
    QMdiSubWindow* usedBefore(const QMdiSubWindow* except) const;

    std::unique_ptr<Ui::mdiMain> ui;
    QList<QLabel*> m_panels;
    QPointer<fVersion> m_history;
    QPointer<QWidget> m_guide;
    bool m_repaintPending = false;
    // The child windows by their use, the one in front last.
    QList<QPointer<QMdiSubWindow>> m_used;
    bool m_frontPending = false;
};
