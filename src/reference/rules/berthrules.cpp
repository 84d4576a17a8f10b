#include "reference/rules/berthrules.h"

#include "common/text/vbformat.h"
#include "platform/database.h"
#include "reference/rules/refsql.h"

bool BerthRules::find(const QString& code, QString* name)
{
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT nm_tambat FROM tblTambat WHERE kd_tambat = ?"), {code});
    if (!q.next())
        return false;
    if (name)
        *name = q.value(0).toString();
    return true;
}

bool BerthRules::save(const QString& code, const QString& name)
{
    if (find(code, nullptr)) {
        RefSql::write(QStringLiteral("UPDATE tblTambat SET nm_tambat = ? WHERE kd_tambat = ?"), {name, code});
        return false;
    }
    RefSql::write(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, kd_kade, nm_pemilik, jn_plb, jn_derm, "
                                 "kd_pangkalan, mt_awal, mt_akhir, kd_lokasi, kd_teknik) "
                                 "VALUES (?, ?, '0', ' ', '0', '0', ' ', 0, 0, '0', ' ')"),
                  {code, name});
    return true;
}

int BerthRules::remove(const QString& code)
{
    return RefSql::write(QStringLiteral("DELETE FROM tblTambat WHERE kd_tambat = ?"), {code});
}

BerthShown BerthRules::stored(const QString& code)
{
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT nm_tambat FROM tblTambat WHERE kd_tambat = ?"), {code});
    if (!q.next())
        return {};
    return {true, q.value(0)};
}

namespace {
// Whether the berth of the code is still as shown, read in the caller's
// transaction.
BoundRowResult asShown(const QString& code, const BerthShown& shown)
{
    const BerthShown now = BerthRules::stored(code);
    if (shown.found && !now.found)
        return BoundRowResult::Gone;
    if (shown.found != now.found || (now.found && !SameStoredValue(now.name, shown.name)))
        return BoundRowResult::ChangedElsewhere;
    return BoundRowResult::Written;
}
}

BoundRowResult BerthRules::removeAsShown(const QString& code, const BerthShown& shown)
{
    // The lock first: another copy's write between the read and the delete
    // would otherwise fail this one at once.
    Transaction tx;
    const BoundRowResult result = asShown(code, shown);
    if (result != BoundRowResult::Written)
        return result;
    remove(code);
    tx.commit();
    return result;
}

BoundRowResult BerthRules::saveAsShown(const QString& code, const QString& name, const BerthShown& shown)
{
    Transaction tx;
    const BoundRowResult result = asShown(code, shown);
    if (result == BoundRowResult::ChangedElsewhere)
        return result;
    save(code, name);
    tx.commit();
    return BoundRowResult::Written;
}

QList<BerthRow> BerthRules::all()
{
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT kd_tambat, nm_tambat, mt_awal, mt_akhir FROM tblTambat"));
    auto metre = [](const QVariant& v) { return v.isNull() ? QString() : Format(v, QStringLiteral("#0")); };
    QList<BerthRow> out;
    while (q.next())
        out.append({q.value(1).toString(), q.value(0).toString(), metre(q.value(2)), metre(q.value(3))});
    return out;
}

QString BerthRules::joined(const BerthRow& row)
{
    return row.name + u',' + row.code + u',' + row.start + u',' + row.end;
}
