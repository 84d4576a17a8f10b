/*
 * Applies translator log lines about manifest messages to the database. Both message names lead to
 * one handler, which looks for a queued row under the line's reference, adds a communication log
 * detail if it finds one, and then has the status updated. These steps share one transaction. The
 * manifests of the reference are announced to open windows only after its commit, and only when
 * the update reports a change.
 */
#include "manifest/message/manifestcomm.h"

#include "common/data/documentevents.h"
#include "common/data/storedreference.h"
#include "edi/comm/commrun.h"
#include "edi/comm/komlog.h"
#include "edi/exchange/queuefolder.h"
#include "manifest/message/manifestresponsestatus.h"
#include "manifest/record/manifestmode.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
const QString kManif = QStringLiteral("DOKMANIF");
const QString kTrdn = QStringLiteral("DOKTRDN");
}

void ManifestComm::registerCommHandler()
{
    CommRun::registerHandler(kManif, &ManifestComm::HandleLine);
    CommRun::registerHandler(kTrdn, &ManifestComm::HandleLine);
}

void ManifestComm::HandleLine(const CommLogLine& line)
{
    const bool trdn = line.message == kTrdn;
    Transaction t;
    // A manifest message another copy's translator queued under this number
    // is not the line's.
    const QString ownRows = QStringLiteral(" AND %1 IN ('', ?)").arg(QueueFolder::FolderColumn(
        QueueFolder::kManifest, QueueFolder::ManifestMessageKeyColumn(QStringLiteral("s")), QStringLiteral("s.snrf")));
    // Counted before the status update below, which may move the row on from '02'. The ? inside
    // ownRows is why the manifest query binds a second value.
    QSqlQuery queued = trdn ? Database::exec(QStringLiteral("SELECT count(*) FROM tbl12_res_hdr WHERE %1 AND trim(status) = '02'")
                                                 .arg(StoredReference::Is()),
                                             {line.snrf})
                            : Database::exec(QStringLiteral("SELECT count(*) FROM tblStatusKom AS s WHERE %1 AND trim(s.status) = '02'%2")
                                                 .arg(StoredReference::Is(QStringLiteral("s.snrf")), ownRows),
                                             {line.snrf, QueueFolder::This()});
    if (queued.next() && queued.value(0).toLongLong() > 0) {
        QString kind;
        QString number;
        if (!trdn) {
            // Several queued rows may share the reference; the one with the lowest rowid gives the
            // log detail its kind and number.
            QSqlQuery row = Database::exec(
                QStringLiteral("SELECT s.kodekirim, s.jndokumen, s.car FROM tblStatusKom AS s WHERE %1 AND trim(s.status) = '02'%2 "
                               "ORDER BY s.rowid LIMIT 1")
                    .arg(StoredReference::Is(QStringLiteral("s.snrf")), ownRows),
                {line.snrf, QueueFolder::This()});
            if (row.next()) {
                kind = row.value(0).toString()
                    + (IsInwardDirection(row.value(1).toString()) ? QStringLiteral("IM") : QStringLiteral("OM"));
                number = row.value(2).toString().right(6);
            }
        }
        // An id of 0 means there is no entry to put the detail under: it is skipped, and the
        // status update still runs.
        const KomLog::Entry newest = KomLog::Newest();
        if (newest.id != 0)
            KomLog::AddKomDetail(QString(), line.word, QStringLiteral("0"), kind, number, newest.date);
    }
    // Runs even when no queued row was found, so a line can change the status without adding a log
    // detail.
    const bool moved = ManifestResponseStatus::UpdateManifestStatus(line.snrf, line.word, line.date, line.time)
        == ManifestResponseStatus::Outcome::Updated;
    // Committed before the windows are told, so that they read the stored new status.
    t.commit();
    // Open manifest windows show the new status.
    if (moved) {
        // The manifests of the reference (the row moved among them).
        QSqlQuery car = Database::exec(
            QStringLiteral("SELECT DISTINCT trim(car) FROM tblStatusKom WHERE %1").arg(StoredReference::Is()),
            {line.snrf});
        QStringList cars;
        while (car.next())
            cars << car.value(0).toString();
        if (!cars.isEmpty())
            DocumentEvents::notify(QStringLiteral("manifest"), cars);
    }
}
