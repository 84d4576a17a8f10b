#include "manifest/detail/headertotals.h"

#include "common/text/vbformat.h"
#include "manifest/record/manifestqueries.h"
#include "platform/database.h"
#include "platform/keptstatement.h"

#include <QSqlQuery>

namespace {
std::optional<qint64> optionalInt(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}
}

HeaderTotalsValues HeaderTotals::compute(const ManifestTables& t, const QString& car)
{
    HeaderTotalsValues v;
    // Each row's amount is rounded to ten-thousandths before it is summed, so
    // the sum is exact and no binary fraction reaches the header. A split
    // pos is left out: its parts carry its B/L, packages, weight and volume
    // between them, and the header (with the message built from it) would
    // count them twice.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT count(*), sum(CAST(round(gjmbl) AS INTEGER)), "
                       "sum(CAST(round(jmlkemas * 10000) AS INTEGER)), sum(CAST(round(bruto * 10000) AS INTEGER)), "
                       "sum(CAST(round(volume * 10000) AS INTEGER)) FROM %1 WHERE car = ? AND nopos IS NOT NULL "
                       "AND nopos <> '' AND %2")
            .arg(t.tblDetil, QLatin1String(ManifestQueries::kNotSplit)),
        {car});
    if (q.next()) {
        v.posRows = q.value(0).toLongLong();
        v.hjmlbl = v.posRows + (q.value(1).isNull() ? 0 : q.value(1).toLongLong());
        v.hjmlkemas = optionalInt(q.value(2));
        v.hbruto = optionalInt(q.value(3));
        v.hvolume = optionalInt(q.value(4));
    }
    v.hjmlcont = containerCount(t, car);
    return v;
}

double HeaderTotals::storedAmount(qint64 tenThousandths)
{
    return FromTenThousandths(tenThousandths, 4).toDouble();
}

HeaderTotalsValues HeaderTotals::SumHeaderTotals(const ManifestTables& t, const QString& car)
{
    Transaction tx;
    const HeaderTotalsValues v = compute(t, car);
    auto amount = [](const std::optional<qint64>& a) { return a ? QVariant(storedAmount(*a)) : QVariant(); };
    // The header row of the manifest (car is its key).
    QString sql = QStringLiteral("UPDATE %1 SET hjmlbl = ?, hjmlkemas = ?, hbruto = ?, hvolume = ?, hjmlcont = ?").arg(t.tblHeader);
    if (v.posRows == 0)
        sql += QStringLiteral(", lengkap = 0");
    sql += QStringLiteral(" WHERE car = ?");
    Database::exec(sql, {QVariant::fromValue(v.hjmlbl), amount(v.hjmlkemas), amount(v.hbruto), amount(v.hvolume),
                         QVariant::fromValue(v.hjmlcont), car});
    tx.commit();
    return v;
}

qint64 HeaderTotals::containerCount(const ManifestTables& t, const QString& car)
{
    // DISTINCT keeps a Null number as one value, where count(DISTINCT) would
    // drop it.
    KeptStatement lookup(
        QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT nocont FROM %1 WHERE car = ?) AS c").arg(t.tblContainer));
    QSqlQuery& q = lookup.run({car});
    return q.next() ? q.value(0).toLongLong() : 0;
}

qint64 HeaderTotals::UpdateContainerCount(const ManifestTables& t, const QString& car)
{
    Transaction tx;
    const qint64 n = containerCount(t, car);
    Database::exec(QStringLiteral("UPDATE %1 SET hjmlcont = ? WHERE car = ?").arg(t.tblHeader), {QVariant::fromValue(n), car});
    tx.commit();
    return n;
}
