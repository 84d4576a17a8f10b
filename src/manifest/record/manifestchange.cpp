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
        || codeOneOf(status, {"99", "05", "47"})
        // A part of a split pos is completed after the split, in any state but
        // while a message is queued or being sent: that message holds the part
        // as it was built. Completed or answered, the part is amended again.
        || (partOfSplitPos && !codeOneOf(status, {"02", "03"}));
}

bool ManifestChange::MessageOnItsWay(const QVariant& status)
{
    return codeOneOf(status, {"02", "03", "04"});
}

bool ManifestChange::MessageOnItsWay(const QString& headerTable, const QString& car)
{
    // The header by its CAR as the rows store it: one another installation
    // stored with blanks around it is this manifest, never "no header".
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(headerTable), {car});
    return q.next() && MessageOnItsWay(q.value(0));
}

QString ManifestChange::RowsKept(const QString& headerTable, const QString& car, const QString& firstLine)
{
    if (WaitingAtGateway(car.trimmed(), ManifestTables::isInwardHeader(headerTable)))
        return AtGatewayRefusal(firstLine);
    return MessageOnItsWay(headerTable, car) ? firstLine : QString();
}

void ManifestChange::BackToEditWhenReady(const QString& headerTable, const QString& car)
{
    // The header row of the manifest (car is its key, as stored), only
    // while READY.
    Database::exec(QStringLiteral("UPDATE %1 SET status = '00', lengkap = 0 WHERE car = ? AND TRIM(status) = '01'")
                       .arg(headerTable),
                   {car});
}

bool ManifestChange::ClearsAnswers(const QVariant& status)
{
    // "50" answers a pos split of a registered manifest: it shows as REJECT
    // but rejects nothing, and its BC 1.1 answer and message history stay.
    if (codeOneOf(status, {"50"}))
        return false;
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
    if (ClearsAnswers(status))
        DropAnswers(ManifestTables::isInwardHeader(table), car);
    const bool admitted = Changeable(status, partOfSplitPos);
    tx.commit();
    return admitted ? Admission::Admitted : Admission::Refused;
}

void ManifestChange::DropAnswers(bool inward, const QString& car)
{
    // The codes the response reader applies to the inward or the outward
    // header; a code of neither (a general response, an HS rejection) names
    // no direction.
    static const QStringList inwardCodes{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
                                         QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
                                         QStringLiteral("46"), QStringLiteral("47"), QStringLiteral("50"),
                                         QStringLiteral("05")};
    static const QStringList outwardCodes{QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"),
                                          QStringLiteral("48")};
    const QStringList present = Database::main().tables();
    auto has = [&present](const char* table) { return present.contains(QLatin1String(table), Qt::CaseInsensitive); };
    const ManifestTables other = ManifestTables::of(inward ? ManifestDirection::Outward : ManifestDirection::Inward);
    QSqlQuery q = Database::exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE car = ?").arg(other.tblHeader), {car});
    const bool shared = q.next() && q.value(0).toInt() > 0;
    q.finish();
    if (has("tblStatusKom"))
        // The message rows of the manifest in its direction (the original,
        // its changes and pos splits), and those naming no direction when
        // the CAR is the manifest's alone. A message still queued stays: the
        // translator holds it under the reference its row keeps, which the
        // cancel and the translator's later status words look for.
        Database::exec(QStringLiteral("DELETE FROM tblStatusKom WHERE car = ? AND (TRIM(jndokumen) = ? COLLATE NOCASE "
                                      "OR (? AND TRIM(IFNULL(jndokumen, '')) = '')) "
                                      "AND TRIM(IFNULL(status, '')) <> '02'"),
                       {car, inward ? QStringLiteral("IN") : QStringLiteral("OUT"), !shared});
    if (!has("tblResponMan"))
        return;
    const QStringList& mine = inward ? inwardCodes : outwardCodes;
    const QStringList& theirs = inward ? outwardCodes : inwardCodes;
    QSqlQuery rows = Database::exec(QStringLiteral("SELECT rowid, kdres FROM tblResponMan WHERE car = ?"), {car});
    QVariantList gone;
    while (rows.next()) {
        const QString code = rows.value(1).toString().trimmed();
        if (mine.contains(code) || (!shared && !theirs.contains(code)))
            gone << rows.value(0);
    }
    rows.finish();
    for (const QVariant& rowid : gone)
        // One response row, by its row number read above.
        Database::exec(QStringLiteral("DELETE FROM tblResponMan WHERE rowid = ?"), {rowid});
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
