#include "reference/rules/shippingpartnerrules.h"

#include "reference/rules/refsql.h"

#include "platform/database.h"


QList<QStringList> ShippingPartnerRules::all()
{
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT kode, partner, alamat, telpon, keterangan FROM tbl_shipping ORDER BY partner"));
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 5; ++i)
            row << q.value(i).toString();
        out << row;
    }
    return out;
}

bool ShippingPartnerRules::save(const QStringList& f)
{
    if (RefSql::exists(QStringLiteral("SELECT kode FROM tbl_shipping WHERE kode = ?"), {f.value(0)})) {
        RefSql::write(QStringLiteral("UPDATE tbl_shipping SET kode = ?, partner = ?, alamat = ?, telpon = ?, keterangan = ? "
                                     "WHERE kode = ?"),
                      {f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), f.value(0)});
        return false;
    }
    RefSql::write(QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES (?,?,?,?,?)"),
                  {f.value(0), f.value(1), f.value(2), f.value(3), f.value(4)});
    return true;
}

BoundRowResult ShippingPartnerRules::saveTyped(const QStringList& f, bool listed)
{
    // The write lock first: the code is looked up, then written.
    Transaction tx;
    if (!listed && RefSql::exists(QStringLiteral("SELECT kode FROM tbl_shipping WHERE kode = ?"), {f.value(0)}))
        return BoundRowResult::ChangedElsewhere;
    save(f);
    tx.commit();
    return BoundRowResult::Written;
}

int ShippingPartnerRules::remove(const QString& kode)
{
    return RefSql::write(QStringLiteral("DELETE FROM tbl_shipping WHERE kode = ?"), {kode});
}

BoundRowResult ShippingPartnerRules::removeListed(const QStringList& line)
{
    // The write lock first: the row is read, then deleted.
    Transaction tx;
    const QVariantMap stored = row(line.value(0));
    if (stored.isEmpty())
        return BoundRowResult::Gone;
    const char* const columns[] = {"kode", "partner", "alamat", "telpon", "keterangan"};
    for (int i = 0; i < 5; ++i)
        if (stored.value(QString::fromLatin1(columns[i])).toString() != line.value(i))
            return BoundRowResult::ChangedElsewhere;
    remove(line.value(0));
    tx.commit();
    return BoundRowResult::Written;
}

QVariantMap ShippingPartnerRules::row(const QString& kode)
{
    return RefSql::firstRow(QStringLiteral("SELECT kode, partner, alamat, telpon, keterangan FROM tbl_shipping WHERE kode = ?"),
                            {kode});
}
