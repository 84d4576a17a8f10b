#include "reference/rules/berthrules.h"

#include "common/text/vbformat.h"
#include "platform/database.h"
#include "reference/rules/refsql.h"

namespace {
// The berth a code names, read from its row: the code as stored (the key
// that names its row alone) and its name. An older database or another
// installation may have stored the code with blanks around it; the code
// without them still names that berth, and of two rows the one stored as
// typed comes first.
struct Named
{
    bool found = false;
    QVariant key;
    QVariant name;
};

Named named(const QString& code)
{
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT kd_tambat, nm_tambat FROM tblTambat "
                                              "WHERE trim(kd_tambat) = trim(?) COLLATE NOCASE "
                                              "ORDER BY kd_tambat = ? DESC, rowid LIMIT 1"),
                               {code, code});
    if (!q.next())
        return {};
    return {true, q.value(0), q.value(1)};
}
}  // namespace

bool BerthRules::find(const QString& code, QString* name)
{
    const Named berth = named(code);
    if (berth.found && name)
        *name = berth.name.toString();
    return berth.found;
}

bool BerthRules::save(const QString& code, const QString& name)
{
    // The berth's own row, by its code as stored.
    if (const Named berth = named(code); berth.found) {
        RefSql::write(QStringLiteral("UPDATE tblTambat SET nm_tambat = ? WHERE kd_tambat = ?"), {name, berth.key});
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
    // The berth's own row, by its code as stored.
    const Named berth = named(code);
    if (!berth.found)
        return 0;
    return RefSql::write(QStringLiteral("DELETE FROM tblTambat WHERE kd_tambat = ?"), {berth.key});
}

BerthShown BerthRules::stored(const QString& code)
{
    const Named berth = named(code);
    return {berth.found, berth.name};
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
