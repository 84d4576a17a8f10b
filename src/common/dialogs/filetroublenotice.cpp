#include "common/dialogs/filetroublenotice.h"

#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace {
struct WaitingTroubles
{
    QList<KavError> troubles;
    bool scheduled = false;
    int boxesOpen = 0;  // boxes telling a file's trouble, open now
    // Windows being opened (Opening), what they met and what was told.
    int openings = 0;
    bool metInOpening = false;
    QStringList toldInOpening;
    // The database's troubles met, and those of them boxes told, since the
    // program last waited for the user: the rest of the same action (a
    // save's later steps, the window read again after its error) meets the
    // same trouble and does not tell it again. Only the database's: a file
    // copied or written fails on its own, told each time.
    QStringList metThisAction;
    QStringList toldThisAction;
    bool actionEndScheduled = false;
};

WaitingTroubles& waitingTroubles()
{
    static WaitingTroubles p;
    return p;
}

// The line of a trouble's text that names it and its file ("File database
// rusak: …/zov.mdb (isi file rusak)."): a box that holds it tells it.
QString troubleNameLine(const KavError& e)
{
    return e.description().section(QStringLiteral("\r\n"), 0, 0);
}

void showWaitingTroubles()
{
    WaitingTroubles& p = waitingTroubles();
    p.scheduled = false;
    const QList<KavError> troubles = std::move(p.troubles);
    p.troubles.clear();
    for (const KavError& e : troubles)
        ShowErrorMessage(e);
}

void troubleMet(const KavError& e)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    WaitingTroubles& p = waitingTroubles();
    if (p.openings > 0)
        p.metInOpening = true;
    // What a window reads behind a box that tells a trouble is not told again.
    if (p.boxesOpen > 0)
        return;
    const QString name = troubleNameLine(e);
    if (!p.metThisAction.contains(name))
        p.metThisAction << name;
    if (p.toldThisAction.contains(name))
        return;
    for (const KavError& waiting : p.troubles)
        if (troubleNameLine(waiting) == name)
            return;
    p.troubles << e;
    if (!p.scheduled) {
        p.scheduled = true;
        QTimer::singleShot(0, app, showWaitingTroubles);
    }
}
}  // namespace

void FileTroubleNotice::install()
{
    Database::setTroubleNotice(troubleMet);
}

FileTroubleNotice::Box::Box(const QString& prompt)
{
    WaitingTroubles& p = waitingTroubles();
    p.troubles.removeIf([&prompt](const KavError& e) { return prompt.contains(troubleNameLine(e)); });
    QString told;
    for (const char* trouble : {"File database rusak: ", "Disk penuh: ", "File database hanya dapat dibaca: "}) {
        const qsizetype at = prompt.indexOf(QLatin1String(trouble));
        if (at < 0)
            continue;
        m_tells = true;
        // The trouble and its file, to the end of its line.
        if (told.isEmpty())
            told = prompt.mid(at).section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    if (!m_tells)
        return;
    if (p.openings > 0) {
        p.metInOpening = true;
        m_repeated = p.toldInOpening.contains(told);
        if (!m_repeated)
            p.toldInOpening << told;
    }
    if (p.toldThisAction.contains(told))
        m_repeated = true;
    else if (p.metThisAction.contains(told))
        p.toldThisAction << told;
    ++p.boxesOpen;
}

FileTroubleNotice::Box::~Box()
{
    if (!m_tells)
        return;
    WaitingTroubles& p = waitingTroubles();
    --p.boxesOpen;
    // The action ends when the program waits for the user again; the box's
    // own wait is over by now, so the next turn of the event loop is that.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !p.actionEndScheduled) {
        p.actionEndScheduled = true;
        QTimer::singleShot(0, app, [] {
            WaitingTroubles& w = waitingTroubles();
            w.actionEndScheduled = false;
            w.metThisAction.clear();
            w.toldThisAction.clear();
        });
    }
}

FileTroubleNotice::Opening::Opening() { ++waitingTroubles().openings; }

FileTroubleNotice::Opening::~Opening()
{
    WaitingTroubles& p = waitingTroubles();
    if (p.openings > 1) {
        --p.openings;
        return;
    }
    // What the window met and did not tell is told now, once, while the
    // boxes of this opening still count as told.
    if (!p.troubles.isEmpty())
        showWaitingTroubles();
    p.openings = 0;
    p.metInOpening = false;
    p.toldInOpening.clear();
}

bool FileTroubleNotice::Opening::troubleMet() const { return waitingTroubles().metInOpening; }
