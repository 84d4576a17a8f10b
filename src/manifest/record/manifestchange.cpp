#include "manifest/record/manifestchange.h"

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifeststatus.h"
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

ManifestChange::Admission ManifestChange::Admit(const QString& headerTable, const QString& car, bool partOfSplitPos)
{
    // Only the two manifest header tables: the name goes into the statement.
    QString table;
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward})
        if (headerTable.compare(ManifestTables::of(d).tblHeader, Qt::CaseInsensitive) == 0)
            table = ManifestTables::of(d).tblHeader;
    if (table.isEmpty() || car.trimmed().isEmpty())
        return Admission::NoHeader;

    Transaction tx;
    QSqlQuery stored = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(table), {car});
    if (!stored.next())
        return Admission::NoHeader;
    const QVariant status = stored.value(0);
    stored.finish();
    if (!Changeable(status, partOfSplitPos))
        return Admission::Refused;
    if (ClearsAnswers(status)) {
        const QStringList tables = Database::main().tables();
        for (const char* answers : {"tblStatusKom", "tblResponMan"})
            if (tables.contains(QLatin1String(answers), Qt::CaseInsensitive))
                Database::exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(QLatin1String(answers)), {car});
    }
    tx.commit();
    return Admission::Admitted;
}
