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
    bool showing = false;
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
    p.showing = true;
    for (const KavError& e : troubles)
        ShowErrorMessage(e);
    p.showing = false;
}

void troubleMet(const KavError& e)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    WaitingTroubles& p = waitingTroubles();
    if (p.showing)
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

void FileTroubleNotice::told(const QString& prompt)
{
    WaitingTroubles& p = waitingTroubles();
    if (p.troubles.isEmpty())
        return;
    p.troubles.removeIf([&prompt](const KavError& e) { return prompt.contains(troubleNameLine(e)); });
}
