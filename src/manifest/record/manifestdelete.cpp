#include "manifest/record/manifestdelete.h"

#include "common/data/boundrow.h"
#include "edi/exchange/queuerows.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"

#include <QSqlQuery>

QString ManifestDelete::Rows(const ManifestTables& t, const QString& car)
{
    QList<QueueRows::Rows> rows;
    for (const QString& table : {t.tblhs, t.tblDetil, t.tblContainer, t.tblDokumen})
        rows.append({table, QStringLiteral("car = ?"), {car}});
    return QueueRows::Fingerprint(rows);
}

ManifestDelete::Result ManifestDelete::deleteManifest(const ManifestTables& t, const QString& car, const QVariantMap& shown,
                                                      const std::optional<QString>& rowsSeen)
{
    Transaction tx;
    QSqlQuery header = Database::exec(
        QStringLiteral("SELECT status, trim(ifnull(nobc11, '')) FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!header.next())
        return Result::Missing;
    const QString word = ManifestStatusBoxText(header.value(0));
    if (word != QLatin1String("EDIT") && word != QLatin1String("READY"))
        return Result::Refused;
    // A manifest customs has registered (its BC 1.1 number stored) is never
    // deleted: READY again after its change message was cancelled, customs
    // still holds it.
    if (!header.value(1).toString().isEmpty())
        return Result::Refused;
    if (ManifestChange::WaitingAtGateway(car, ManifestTables::isInwardHeader(t.tblHeader)))
        return Result::AtGateway;
    header.finish();
    if (CheckBoundRow({t.tblHeader, QStringLiteral("car = ?"), {car}, shown, {}}, Database::main())
        != BoundRowResult::Written)
        return Result::ChangedElsewhere;
    // A pos (or its HS, container or document rows) stored, deleted or
    // changed meanwhile in another copy is not deleted with it unseen.
    if (rowsSeen && Rows(t, car) != *rowsSeen)
        return Result::ChangedElsewhere;
    // The header goes last, as the rows hanging from it are found by its car.
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(t.tblhs), {car});
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(t.tblDetil), {car});
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(t.tblContainer), {car});
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(t.tblDokumen), {car});
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    tx.commit();
    return Result::Deleted;
}
