#include "common/dialogs/filetroublenotice.h"

#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QTimer>

namespace {
struct WaitingTroubles
{
    QList<KavError> troubles;
    bool scheduled = false;
    int boxesOpen = 0;  // boxes telling a file's trouble, open now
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
    // What a window reads behind a box that tells a trouble is not told again.
    if (p.boxesOpen > 0)
        return;
    const QString name = troubleNameLine(e);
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
    for (const char* trouble : {"File database rusak: ", "Disk penuh: ", "File database hanya dapat dibaca: "})
        m_tells = m_tells || prompt.contains(QLatin1String(trouble));
    if (m_tells)
        ++p.boxesOpen;
}

FileTroubleNotice::Box::~Box()
{
    if (m_tells)
        --waitingTroubles().boxesOpen;
}
