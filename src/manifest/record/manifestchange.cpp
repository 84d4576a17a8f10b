#include "manifest/record/manifestchange.h"

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifeststatus.h"
#include "common/data/documentcodes.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QStringList>

namespace {
bool codeOneOf(const QVariant& status, std::initializer_list<const char*> codes)
{
    if (status.isNull())
        return false;
    const QString code = status.toString().trimmed();
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

QString statusWordOf(const QVariant& status) { return ManifestStatusBoxText(status).trimmed(); }
}

bool ManifestChange::Changeable(const QVariant& status, bool partOfSplitPos)
{
    const QString word = statusWordOf(status);
    return word.isEmpty() || word == QLatin1String("EDIT") || word == QLatin1String("READY")
        || codeOneOf(status, {"99", "05", "47"}) || partOfSplitPos;
}

bool ManifestChange::ClearsAnswers(const QVariant& status)
{
    const QString word = statusWordOf(status);
    return word == QLatin1String("REJECT") || word == QLatin1String("ERRORS") || codeOneOf(status, {"47", "99"});
}

namespace {
// One of the two manifest header tables, by the name given; empty for any
// other name. Only these go into a statement.
QString manifestHeaderTable(const QString& headerTable)
{
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward})
        if (headerTable.compare(ManifestTables::of(d).tblHeader, Qt::CaseInsensitive) == 0)
            return ManifestTables::of(d).tblHeader;
    return QString();
}
}

namespace {
ManifestChange::WaitingCheck& waitingCheck()
{
    static ManifestChange::WaitingCheck check;
    return check;
}
}

void ManifestChange::setWaitingAtGateway(WaitingCheck check)
{
    waitingCheck() = std::move(check);
}

bool ManifestChange::WaitingAtGateway(const QString& car, bool inward)
{
    return waitingCheck() && waitingCheck()(car, inward);
}

QString ManifestChange::AtGatewayRefusal(const QString& firstLine)
{
    return firstLine
        + QStringLiteral("\nManifest ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway, "
                         "atau outbox Gateway tidak bisa dibaca."
                         "\nTunggu sampai Gateway mengambilnya (atau sampai folder Gateway bisa dibuka), lalu coba lagi.");
}

ManifestChange::Admission ManifestChange::Admit(const QString& headerTable, const QString& car, bool partOfSplitPos)
{
    const QString table = manifestHeaderTable(headerTable);
    if (table.isEmpty() || car.trimmed().isEmpty())
        return Admission::NoHeader;

    Transaction tx;
    QSqlQuery stored = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(table), {car});
    if (!stored.next())
        return Admission::NoHeader;
    const QVariant status = stored.value(0);
    stored.finish();
    if (WaitingAtGateway(car, ManifestTables::isInwardHeader(table)))
        return Admission::AtGateway;
    // An answered rejection or failure drops its message status and responses
    // whether or not the change is then taken: a manifest rejected as outward
    // ("48") keeps its refusal, but its message can be built and sent again.
    if (ClearsAnswers(status)) {
        const QStringList tables = Database::main().tables();
        for (const char* answers : {"tblStatusKom", "tblResponMan"})
            if (tables.contains(QLatin1String(answers), Qt::CaseInsensitive))
                // Every status and answer row of the manifest.
                Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(QLatin1String(answers)), {car});
    }
    const bool admitted = Changeable(status, partOfSplitPos);
    tx.commit();
    return admitted ? Admission::Admitted : Admission::Refused;
}

ManifestChange::ReadyMark ManifestChange::MarkReadyWithoutStatus(const QString& headerTable, const QString& car)
{
    const QString table = manifestHeaderTable(headerTable);
    if (table.isEmpty() || car.trimmed().isEmpty())
        return ReadyMark::NoHeader;

    Transaction tx;
    QSqlQuery stored = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(table), {car});
    if (!stored.next())
        return ReadyMark::NoHeader;
    const QVariant status = stored.value(0);
    stored.finish();
    if (!status.isNull() && !status.toString().trimmed().isEmpty())
        return ReadyMark::HasStatus;
    // The header row of the manifest (car is its key).
    Database::exec(QStringLiteral("UPDATE %1 SET status = ? WHERE car = ?").arg(table), {QString(DocStatus::Ready), car});
    tx.commit();
    return ReadyMark::Marked;
}
