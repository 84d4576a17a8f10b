/*
 * Carries news of changed documents from the code that changed them to the windows showing them.
 * DocumentEvents is the single hub that emits the signal; DocumentWatch rereads one window's
 * current document, or remembers the notice while that window edits, and ListWatch rereads a list
 * once after a burst. The open watches are also kept in one list, which answers which window is
 * editing a document. The messages at the end are for actions refused during an entry.
 */
#include "common/data/documentevents.h"

#include <QEvent>
#include <QScopeGuard>
#include <QTimer>

DocumentEvents& DocumentEvents::instance()
{
    static DocumentEvents hub;
    return hub;
}

const QString& DocumentEvents::arrival()
{
    static const QString name = QStringLiteral("arrival");
    return name;
}

const QString& DocumentEvents::all()
{
    static const QString name = QStringLiteral("*");
    return name;
}

void DocumentEvents::notify(const QString& family, const QStringList& cars)
{
    emit instance().documentsChanged(family, cars);
}

// The wildcard counts only as the notified family, not as ownFamily. An empty cars list matches
// even when car is empty; otherwise blanks at the ends and letter case are ignored, so "ab1 "
// matches "AB1".
bool DocumentEvents::concerns(const QString& family, const QStringList& cars, const QString& ownFamily,
                              const QString& car)
{
    if (family != all() && family.compare(ownFamily, Qt::CaseInsensitive) != 0)
        return false;
    if (cars.isEmpty())
        return true;
    for (const QString& c : cars)
        if (c.trimmed().compare(car.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {
// The watches of the open windows, for the question which window edits a
// document.
QList<DocumentWatch*>& openWatches()
{
    static QList<DocumentWatch*> watches;
    return watches;
}
}

// The window becomes the parent, so it must not be null and the watch is destroyed with it. The
// currentKey and showStored hooks are called without a test and must be set; editing may be left
// empty.
DocumentWatch::DocumentWatch(QObject* window, const QString& family, Hooks hooks)
    : QObject(window), m_window(window), m_family(family), m_hooks(std::move(hooks))
{
    window->installEventFilter(this);
    connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, this, &DocumentWatch::changed);
    openWatches().append(this);
}

// The list holds plain pointers, so leaving it here keeps editingWindow from reaching a destroyed
// watch.
DocumentWatch::~DocumentWatch() { openWatches().removeAll(this); }

QObject* DocumentWatch::editingWindow(const QString& family, const QString& key)
{
    // A blank key would otherwise match an editing window that has no key yet, since both trim to
    // empty text.
    if (key.trimmed().isEmpty())
        return nullptr;
    for (DocumentWatch* watch : openWatches())
        if (watch->editing() && DocumentEvents::concerns(family, {key}, watch->m_family, watch->m_hooks.currentKey()))
            return watch->m_window;
    return nullptr;
}

void DocumentWatch::announce(const QStringList& keys)
{
    // Within one thread the signal runs its slots before notify returns, so the flag is still set
    // when this watch's own slot is called. The guard clears it even if a slot throws.
    m_announcing = true;
    const auto done = qScopeGuard([this] { m_announcing = false; });
    DocumentEvents::notify(m_family, keys);
}

bool DocumentWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Coming back to the window: another window or run may have changed the
    // document meanwhile. A window already closed is not read again.
    if (watched == m_window && event->type() == QEvent::WindowActivate && m_window->property("visible").toBool())
        refresh();
    return false;
}

void DocumentWatch::changed(const QString& family, const QStringList& keys)
{
    if (m_announcing || !DocumentEvents::concerns(family, keys, m_family, m_hooks.currentKey()))
        return;
    // The entry keeps what is typed; the stored document is shown once it ends.
    if (editing())
        m_missed = true;
    else
        refresh();
}

void DocumentWatch::refresh()
{
    if (editing())
        return;
    // Cleared before showStored runs, so a notice kept during that call is not lost. The early
    // return above leaves the flag set while an entry is open.
    m_missed = false;
    if (!m_hooks.currentKey().isEmpty())
        m_hooks.showStored();
}

void DocumentWatch::editEnded()
{
    if (m_missed)
        refresh();
}

void DocumentWatch::editEnded(QObject* window)
{
    if (!window)
        return;
    // The constructor makes each watch a direct child of its window, so deeper levels need no
    // search. DocumentWatch has no Q_OBJECT, hence dynamic_cast instead of qobject_cast.
    for (QObject* child : window->children())
        if (auto* watch = dynamic_cast<DocumentWatch*>(child))
            watch->editEnded();
}

ListWatch::ListWatch(QObject* window, const QStringList& families, std::function<void()> reread)
    : QObject(window), m_families(families), m_reread(std::move(reread))
{
    connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, this,
            [this](const QString& family) { changed(family); });
}

void ListWatch::changed(const QString& family)
{
    if (family != DocumentEvents::all() && !m_families.contains(family, Qt::CaseInsensitive))
        return;
    // Three notices in a row start one timer and cause one reading.
    if (m_pending)
        return;
    m_pending = true;
    // The zero timer fires once control is back in the event loop. With this as its context, it is
    // dropped if the list is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Reset before the reading, so a notice raised during it schedules another.
        m_pending = false;
        m_reread();
    });
}

QString SelectionWhileEditingMessage()
{
    return QStringLiteral("Dokumen sedang diisi atau diubah.") + QStringLiteral("\r\n")
        + QStringLiteral("Simpan atau batalkan lebih dulu, lalu pilih dokumen lain.");
}

Notice SelectionWhileEditingNotice()
{
    return Notice::mbox(SelectionWhileEditingMessage(), MBoxIcon::Warning, QStringLiteral("Informasi"));
}

QString SaveOrCancelFirstMessage()
{
    return QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan");
}

Notice SaveOrCancelFirstNotice()
{
    return Notice::msgBox(SaveOrCancelFirstMessage(), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
}
