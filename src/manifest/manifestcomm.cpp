/*
 * Carries the words of communication log lines over to the manifest tables. Once registered, one
 * handler receives the lines of both message kinds; it adds a detail to the newest log entry while
 * the message is still queued, then moves the status row and its header forward. Status codes are
 * compared by value, so progress runs in one direction only.
 */
#include "manifest/manifestcomm.h"

#include "common/documentevents.h"
#include "edi/commrun.h"
#include "edi/komlog.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
const QString kManif = QStringLiteral("DOKMANIF");
const QString kTrdn = QStringLiteral("DOKTRDN");

int codeValue(const QString& code)
{
    return CommRun::StatusValue(code);
}
}

void ManifestComm::registerCommHandler()
{
    CommRun::registerHandler(kManif, &ManifestComm::HandleLine);
    CommRun::registerHandler(kTrdn, &ManifestComm::HandleLine);
}

// Several words share a code, and the match is case-sensitive. An unknown word gives an empty
// string, on which UpdateManifestStatus changes nothing.
QString ManifestComm::StatusCode(const QString& word)
{
    const QString w = word.trimmed();
    if (w == QLatin1String("QUEUED"))
        return QStringLiteral("02");
    if (w == QLatin1String("SENT") || w == QLatin1String("DELIVERED"))
        return QStringLiteral("03");
    if (w == QLatin1String("COMPLETED"))
        return QStringLiteral("04");
    if (w == QLatin1String("TRANSLATED"))
        return QStringLiteral("06");
    if (w == QLatin1String("ERROR") || w == QLatin1String("ERRORS"))
        return QStringLiteral("99");
    return QString();
}

void ManifestComm::UpdateManifestStatus(const QString& snrf, const QString& word, const QString& date,
                                        const QString& time)
{
    // An empty reference would reach every row that was never queued.
    if (snrf.trimmed().isEmpty())
        return;
    const QString code = StatusCode(word);
    if (code.isEmpty())
        return;
    // If several rows share the reference, only the oldest is considered, and the later update
    // addresses it by rowid.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT rowid, status, car, jndokumen FROM tblStatusKom WHERE snrf = ? ORDER BY rowid LIMIT 1"),
        {snrf});
    if (!q.next())
        return;
    const QString stored = q.value(1).toString().trimmed();
    // Answered rows (rejections, BC 1.1) are the response reader's; a row
    // never moves back.
    if (codeValue(stored) >= 5 || codeValue(stored) >= codeValue(code))
        return;
    const QString car = q.value(2).toString();
    const QString header = q.value(3).toString().trimmed() == QLatin1String("IN") ? QStringLiteral("tblInManHeader")
                                                                                  : QStringLiteral("tblOutManHeader");
    Database::exec(QStringLiteral("UPDATE tblStatusKom SET status = ?, tgproses = ?, jamproses = ? WHERE rowid = ?"),
                   {code, date, time, q.value(0)});
    QSqlQuery h = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(header), {car});
    // The header is judged by its own status: one at "03" follows to "04", while one already at or
    // beyond the new code keeps what it has.
    if (h.next() && codeValue(h.value(0).toString().trimmed()) < codeValue(code))
        Database::exec(QStringLiteral("UPDATE %1 SET status = ? WHERE car = ?").arg(header), {code, car});
    DocumentEvents::notify(QStringLiteral("manifest"), {car});
}

void ManifestComm::HandleLine(const CommLogLine& line)
{
    const bool trdn = line.message == kTrdn;
    Transaction t;
    // The count has to come before UpdateManifestStatus, which moves the row away from "02";
    // counted afterwards, the log detail would be skipped.
    QSqlQuery queued = Database::exec(
        QStringLiteral("SELECT count(*) FROM %1 WHERE snrf = ? AND status = '02'")
            .arg(trdn ? QStringLiteral("tbl12_res_hdr") : QStringLiteral("tblStatusKom")),
        {line.snrf});
    if (queued.next() && queued.value(0).toLongLong() > 0) {
        QString kind;
        QString number;
        if (!trdn) {
            QSqlQuery row = Database::exec(
                QStringLiteral("SELECT kodekirim, jndokumen, car FROM tblStatusKom WHERE snrf = ? ORDER BY rowid LIMIT 1"),
                {line.snrf});
            if (row.next()) {
                // For example, kodekirim "Original" with jndokumen "IN" gives "OriginalIM", and
                // the number is the last six characters of the car. For DOKTRDN both stay empty.
                kind = row.value(0).toString()
                    + (row.value(1).toString() == QLatin1String("IN") ? QStringLiteral("IM") : QStringLiteral("OM"));
                number = row.value(2).toString().right(6);
            }
        }
        const KomLog::Entry newest = KomLog::Newest();
        // An id of 0 means there is no log entry to attach the detail to; the status update below
        // still runs.
        if (newest.id != 0)
            KomLog::AddKomDetail(QString(), line.word, QStringLiteral("0"), kind, number, newest.date);
    }
    UpdateManifestStatus(line.snrf, line.word, line.date, line.time);
    t.commit();
}
