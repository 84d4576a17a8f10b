#include "manifest/message/manifestcomm.h"

#include "common/data/documentevents.h"
#include "common/data/storedreference.h"
#include "edi/comm/commrun.h"
#include "edi/comm/komlog.h"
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
    QSqlQuery queued = Database::exec(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 AND status = '02'")
            .arg(trdn ? QStringLiteral("tbl12_res_hdr") : QStringLiteral("tblStatusKom"), StoredReference::Is()),
        {line.snrf});
    if (queued.next() && queued.value(0).toLongLong() > 0) {
        QString kind;
        QString number;
        if (!trdn) {
            QSqlQuery row = Database::exec(
                QStringLiteral("SELECT kodekirim, jndokumen, car FROM tblStatusKom WHERE %1 AND status = '02' "
                               "ORDER BY rowid LIMIT 1")
                    .arg(StoredReference::Is()),
                {line.snrf});
            if (row.next()) {
                kind = row.value(0).toString()
                    + (IsInwardDirection(row.value(1).toString()) ? QStringLiteral("IM") : QStringLiteral("OM"));
                number = row.value(2).toString().right(6);
            }
        }
        const KomLog::Entry newest = KomLog::Newest();
        if (newest.id != 0)
            KomLog::AddKomDetail(QString(), line.word, QStringLiteral("0"), kind, number, newest.date);
    }
    const bool moved = ManifestResponseStatus::UpdateManifestStatus(line.snrf, line.word, line.date, line.time)
        == ManifestResponseStatus::Outcome::Updated;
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
