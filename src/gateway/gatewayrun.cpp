#include "gateway/gatewayrun.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include "common/mainstate.h"
#include "edi/arrivalmessage.h"
#include "edi/arrivalqueue.h"
#include "edi/commrun.h"
#include "gateway/dropbox.h"
#include "gateway/statusfile.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/message/manifestqueue.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {

QStringList cars(const QString& sql)
{
    QStringList out;
    QSqlQuery q = Database::exec(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Sets a flag for a scope and clears it at its end, whatever happens.
struct FlagScope
{
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

void sendManifests(bool inward, bool automatic, QStringList* sent)
{
    MainState& s = MainState::instance();
    s.strPJnManf = inward ? QStringLiteral("IN") : QStringLiteral("OUT");
    s.strPChannel = QStringLiteral("EDI");
    s.Pis09i = false;
    s.strKodeKirim = QStringLiteral("Original");
    FlagScope quiet(ManifestQueue::blnGatewayQueue);
    for (const QString& car : GatewayRun::ReadyManifests(inward)) {
        if (automatic)
            SilentFlags::instance().blnSilent = true;
        ManifestMessage::Build(ManifestMessage::Request::FromMainState(car));
        *sent << car;
    }
}

}  // namespace

namespace GatewayRun {

QStringList ReadyRksp()
{
    return cars(QStringLiteral("SELECT DISTINCT car FROM RKSP WHERE status = '01' ORDER BY car"));
}

QStringList ReadyManifests(bool inward)
{
    const QString header = inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    const QString direction = inward ? QStringLiteral("IN") : QStringLiteral("OUT");
    return cars(QStringLiteral(
                    "SELECT a.car FROM %1 AS a WHERE coalesce("
                    " (SELECT t.Uraian FROM tblStatusKom AS s, tblTabel AS t WHERE s.car = a.car"
                    "  AND trim(s.jndokumen) = '%2' AND trim(s.kodekirim) = 'Original'"
                    "  AND trim(t.KdTab) || trim(t.KdRec) = '01' || trim(s.status) ORDER BY s.rowid LIMIT 1),"
                    " CASE WHEN ifnull(a.lengkap, 0) <> 0 THEN 'READY' ELSE 'EDIT' END) = 'READY'"
                    " ORDER BY a.car")
                    .arg(header, direction));
}

void ClearStatusFiles(const QString& outbox)
{
    for (const QString& name : QDir(outbox).entryList({QStringLiteral("*rps")}, QDir::Files))
        if (!QFile::remove(outbox + name))
            throw KavError(75, QStringLiteral("Path/File access error: ") + outbox + name,
                           QStringLiteral("ClearStatusFiles"));
}

QStringList Communicate(const QString& outbox)
{
    SilentFlags::instance().blnSilent = true;
    CommRun::RunCommunication();
    SilentFlags::instance().blnSilent = false;
    QStringList written = GatewayStatus::WriteManifestStatusFile(outbox);
    written << GatewayStatus::WriteRkspStatusFile(outbox);
    return written;
}

Result FullRun(const QString& outbox, bool automatic)
{
    Result r;
    BusyMarker marker(outbox);
    if (!marker.acquire())
        return r;
    r.ran = true;
    r.manifestFiles = ClientImport::ImportManifestFiles(outbox);
    r.rkspFiles = ClientImport::ImportRkspFiles(outbox);
    try {
        for (const QString& car : ReadyRksp()) {
            if (automatic)
                SilentFlags::instance().blnSilent = true;
            ArrivalQueue::blnSilentQueue = true;
            ArrivalMessage::Gen_Rksp(car);
            r.rkspSent << car;
        }
        ArrivalQueue::blnSilentQueue = false;
        sendManifests(true, automatic, &r.manifestsSent);
        sendManifests(false, automatic, &r.manifestsSent);
        // The status files of the last run go before the communication, so
        // the clients never read an older run's statuses as this one's.
        ClearStatusFiles(outbox);
        r.statusFiles = Communicate(outbox);
    } catch (const KavError& e) {
        r.error = e.description();
    }
    ArrivalQueue::blnSilentQueue = false;
    SilentFlags::instance().blnSilent = false;
    return r;
}

QDateTime NextTime(const QDateTime& now, const QTime& interval)
{
    const QDateTime base(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    QDateTime next = base.addSecs(interval.isValid() ? interval.msecsSinceStartOfDay() / 1000 : 0);
    next.setTime(QTime(next.time().hour(), next.time().minute(), 0));
    if (next <= now)
        next = next.addSecs(60);
    return next;
}

bool Due(const QDateTime& now, const QDateTime& next)
{
    return next.isValid() && now >= next;
}

}  // namespace GatewayRun
