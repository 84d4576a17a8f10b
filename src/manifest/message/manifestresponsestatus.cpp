#include "manifest/message/manifestresponsestatus.h"

#include "common/data/documentcodes.h"
#include "common/data/storedreference.h"
#include "edi/exchange/queuefolder.h"
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QVariant>

#include "common/text/vbformat.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "platform/database.h"

Q_LOGGING_CATEGORY(lcManifestStatus, "kavrindolo.manifest.status")

QString ManifestResponseStatus::StatusCode(const QString& word)
{
    const QString w = word.trimmed();
    if (w == QLatin1String("QUEUED"))
        return QString(DocStatus::Queued);
    if (w == QLatin1String("SENT") || w == QLatin1String("DELIVERED"))
        return QString(DocStatus::Delivered);
    if (w == QLatin1String("COMPLETED"))
        return QString(DocStatus::Completed);
    if (w == QLatin1String("TRANSLATED"))
        return QString(DocStatus::Translated);
    if (w == QLatin1String("ERROR") || w == QLatin1String("ERRORS"))
        return QString(DocStatus::Errors);
    return QString();
}

ManifestResponseStatus::Outcome ManifestResponseStatus::UpdateManifestStatus(const QString& snrf, const QString& word,
                                                                             const QString& date, const QString& time)
{
    // An empty reference would reach every row that was never queued.
    if (snrf.trimmed().isEmpty())
        return Outcome::NoRow;
    const QString code = StatusCode(word);
    Transaction t;
    // The row the line is about. A message is one manifest's, but a row sent
    // long ago can keep the reference (one restored from another
    // installation, whose translator numbers its own messages): the queued
    // row first; else the first the word changes; else the first, in the
    // table's order.
    // Of the rows this translator may have queued: another copy's translator
    // numbers its own messages, and its message of this number is not the
    // line's.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT s.rowid, s.status, s.jndokumen, s.car FROM tblStatusKom AS s WHERE %1 AND %2 IN ('', ?) "
                       "ORDER BY ifnull(s.status, '') = '02' DESC, "
                       "(CAST(ifnull(s.status, '') AS INTEGER) < 5 AND trim(ifnull(s.status, '')) <> ? COLLATE NOCASE) DESC, "
                       "s.rowid LIMIT 1")
            .arg(StoredReference::Is(QStringLiteral("s.snrf")),
                 QueueFolder::FolderColumn(QueueFolder::kManifest, QueueFolder::ManifestMessageKeyColumn(QStringLiteral("s")),
                                           QStringLiteral("s.snrf"))),
        {snrf, QueueFolder::This(), code});
    if (!q.next())
        return Outcome::NoRow;
    const qint64 rowid = q.value(0).toLongLong();
    const QString stored = q.value(1).toString();
    const QString direction = q.value(2).toString();
    const QString car = q.value(3).toString();
    q.finish();
    // A status that is not a number counts as 0.
    if (Val(stored) >= 5)
        return Outcome::Final;
    if (code.isEmpty()) {
        // An empty status is no status: the row and its header keep theirs.
        qCWarning(lcManifestStatus) << "unknown status word" << word << "for" << snrf << "- nothing written";
        return Outcome::UnknownWord;
    }
    if (stored.trimmed() == code)
        return Outcome::Unchanged;
    Database::exec(QStringLiteral("UPDATE tblStatusKom SET status = ?, tgproses = ?, jamproses = ? WHERE rowid = ?"),
                   {code, date, time, rowid});
    // The direction as the other statements of the table read it: blanks
    // around it (a row brought from another installation) and its case do
    // not make an inward message outward.
    const QString table = IsInwardDirection(direction) ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    // The header row of the manifest (car is its key), while its own code is
    // below 05 too: a rejection the response gave the header alone (47, 48,
    // 05) is the customs answer and outlives the later words of its message.
    // The header by the car without the blanks around it: another
    // installation may have stored one form in the header, another here.
    QSqlQuery header = car.trimmed().isEmpty() ? QSqlQuery()
                                               : Database::exec(ManifestRows::headerOfNamedCarSql(table), {car, car});
    if (header.isActive() && header.next()) {
        const qint64 headerRow = header.value(1).toLongLong();
        header.finish();
        Database::exec(QStringLiteral("UPDATE %1 SET status = ? WHERE rowid = ? "
                                      "AND CAST(trim(ifnull(status, '')) AS INTEGER) < 5")
                           .arg(table),
                       {code, headerRow});
    }
    t.commit();
    return Outcome::Updated;
}
