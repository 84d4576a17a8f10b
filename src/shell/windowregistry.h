#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

// The windows of the system by their design names. Each subsystem registers a
// factory for the windows it owns ("frmKpbc", "frmRKSP", ...); the menus and
// toolbars open them by name, so the main window includes none of them. The
// names are the constants of shell/windownames.h, never literals, so that a
// misspelt name fails to compile.
//
// A window is loaded (created hidden) the first time it is asked for and is
// unloaded (destroyed) when it closes; while it is open, asking for it again
// gives the same instance. A window loaded for a main window with an MDI area
// lives in it as a sub-window (dialogs stay dialogs). The active child window
// the editing and navigation toolbars work on is the MDI area's current
// sub-window, else the window of the main window activated last.
class QTimer;

class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // A factory of a window that is given something by the one opening it
    // (the mode it opens in); invalid when the opener gives nothing.
    using GivenFactory = std::function<QWidget*(QWidget* parent, const QVariant& given)>;

    static WindowRegistry& instance();
    // How long after the last unloaded window went its memory is handed
    // back to the system.
    static constexpr int kGiveBackDelayMs = 250;

    void registerWindow(const QString& name, Factory factory);
    void registerWindow(const QString& name, GivenFactory factory);
    bool isRegistered(const QString& name) const;
    QStringList registeredNames() const;

    // The main window the child windows belong to: set by the main window as
    // it is made, forgotten when it goes (null then). The one the layers
    // below reach through MainWindowWidget().
    void setMainWindow(QWidget* main);
    QWidget* mainWindow() const;

    // The open instance of a window loaded here, or null.
    QWidget* window(const QString& name) const;
    // The open instance, created hidden when there is none (null when the
    // name is not registered).
    QWidget* load(const QString& name);
    // The same, handing a window not open yet what this opening gives it
    // (an open window is returned as it is).
    QWidget* load(const QString& name, const QVariant& given);
    // Loads, places (when asked) and shows the window, bringing it to the
    // front; an open window is not loaded again.
    QWidget* show(const QString& name, bool placed);
    // Closes the open instance of a window and forgets it at once, so that
    // the next load makes a new one. False when the window refused to close
    // (it stays open and known); true when none was open.
    bool unload(const QString& name);
    // Places a window in the main window as every child window is placed.
    void place(QWidget* window);
    // Shows a loaded window and brings it to the front.
    void showLoaded(QWidget* window);
    // Closes a window that has just been opened and met a trouble of the
    // database file on its way in (FileTroubleNotice::Opening): it is not
    // left open, even one that would refuse to close.
    void dropOpened(const QString& name);

    // The child window that was activated last and is still shown, or null.
    QWidget* activeChild() const;

    // Forgets every registration (tests).
    void reset();

Q_SIGNALS:
    // A window was registered, or the registrations were reset.
    void registrationsChanged();
    // Every window shown through show(), after it is shown.
    void windowShown(const QString& name, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowRegistry();
    void watchActivation();

    QHash<QString, GivenFactory> m_factories;
    QHash<QString, QPointer<QWidget>> m_open;
    QList<QPointer<QWidget>> m_activations;
    bool m_watching = false;
    // Hands the memory of the unloaded windows back once they and what
    // their close set going are gone.
    QTimer* m_giveBack = nullptr;
    void giveBackSoon();
};
