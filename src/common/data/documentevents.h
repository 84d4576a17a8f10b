#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/data/notice.h"

// A refusal of an entry window's action: its message and message-box
// picture; an empty message allows the action.
struct ActionRefusal
{
    QString message;
    int icon = 0;
    bool refused() const { return !message.isEmpty(); }
    // The box that tells it: the system's box with one button, "Informasi".
    Notice notice() const { return Notice::mbox(message, icon, QStringLiteral("Informasi")); }
};

// Tells the open entry windows that documents changed behind them: a
// generation and queue, a cancel, a communication run or a response changed
// stored rows that a window may still show. A window connects to
// documentsChanged and reads its current row again (when it is editing,
// once the entry ends: its save reads the stored state anyway).
//
// family names the table the documents live in ("arrival" for
// tblHeaderPKK, the RKSP and JKSP documents; "*" for every family); cars
// lists the changed documents, empty when any document of the family may
// have changed.
class DocumentEvents : public QObject
{
    Q_OBJECT

public:
    static DocumentEvents& instance();

    static const QString& arrival();
    // Every family: a run that may have changed documents of any kind (the
    // communication run answers for arrival documents, manifests and PPKBs).
    static const QString& all();

    // Emits documentsChanged.
    static void notify(const QString& family, const QStringList& cars = {});
    // Whether a notification concerns the document car of family.
    static bool concerns(const QString& family, const QStringList& cars, const QString& ownFamily,
                         const QString& car);

signals:
    void documentsChanged(const QString& family, const QStringList& cars);

private:
    DocumentEvents() = default;
};

// Keeps an entry window on the stored state of its current document: the
// window shows it again (showStored) when a notice concerns it and when the
// window is activated, never while it edits; and the window's own changes
// are announced to the other windows (not read back by itself). A notice
// that comes while the window edits is kept until the edit ends (editEnded):
// "Batal" then shows the document as stored, not as it was read before.
class DocumentWatch : public QObject
{
public:
    struct Hooks
    {
        std::function<QString()> currentKey;  // the document shown; empty for none
        std::function<bool()> editing;        // an entry is open: keep what is typed
        std::function<void()> showStored;     // read the document again and show it
    };
    // Watches window (its activation) and the notices of family.
    DocumentWatch(QObject* window, const QString& family, Hooks hooks);
    ~DocumentWatch() override;
    // The open window whose entry is open on the document key of family
    // (what is typed there is not stored yet); none when no window edits it.
    static QObject* editingWindow(const QString& family, const QString& key);
    // Tells the other open windows that this window changed documents.
    void announce(const QStringList& keys);
    // Shows the stored document again unless the window is editing or shows
    // none: after an action was refused because the document changed
    // behind the window (the window has shown the refusal first).
    void refresh();
    // The window's own answer whether an entry is open (its editing hook).
    bool editing() const { return m_hooks.editing && m_hooks.editing(); }
    // After a button that may have ended the window's entry ("Simpan",
    // "Batal"): a notice kept while it edited shows the stored document now;
    // nothing while the entry is still open or when no notice came.
    void editEnded();
    // The same for the watch of window (none: nothing).
    static void editEnded(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed(const QString& family, const QStringList& keys);

    QObject* m_window;
    QString m_family;
    Hooks m_hooks;
    bool m_announcing = false;
    bool m_missed = false;  // a notice concerning the document came while editing
};

// Keeps a list window on the stored documents: when a notice concerns one of
// its families (or every family), the list reads its rows again, so a
// document that another window or run added, changed or deleted shows
// without "Clear". The reading waits until the notifying action has ended
// and happens once for a burst of notices; the window keeps its filter and,
// where it can, its selected row.
class ListWatch : public QObject
{
public:
    ListWatch(QObject* window, const QStringList& families, std::function<void()> reread);

private:
    void changed(const QString& family);

    QStringList m_families;
    std::function<void()> m_reread;
    bool m_pending = false;
};

// The rule every entry window follows when a list (Browse, "Lihat") asks it
// to show another document: while the window is editing, the choice is
// refused with a message and the document being entered stays (the windows
// call RefuseSelectionWhileEditing, common/dialogs/shownchecks.h).
// The message of that refusal, and its box (the system's box, warning,
// "Informasi").
QString SelectionWhileEditingMessage();
Notice SelectionWhileEditingNotice();

// The rule of the windows the main window's toolbars drive (and the bay
// plan's choice of a list): an action that would leave a document being
// entered is refused, as an exclamation, with the message below (the
// windows call RefuseWhileEditing, common/dialogs/shownchecks.h).
// "Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"
QString SaveOrCancelFirstMessage();
// Its box: the platform box, OK and the exclamation, under MsgTitle().
Notice SaveOrCancelFirstNotice();
