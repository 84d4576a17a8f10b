#include "reference/rules/shippingpartnerrules.h"

#include <QSqlQuery>
#include <QSqlRecord>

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
    // The code's partner, the first of two an older database may hold under
    // one code: the other keeps its own columns.
    // A code another installation stored with blanks around it is the same
    // code; a row stored as typed comes first.
    const QVariantMap first = RefSql::firstRow(
        QStringLiteral("SELECT rowid FROM tbl_shipping WHERE trim(kode) = trim(?) COLLATE NOCASE "
                       "ORDER BY kode = ? DESC, rowid"),
        {f.value(0), f.value(0)});
    if (!first.isEmpty()) {
        RefSql::write(QStringLiteral("UPDATE tbl_shipping SET kode = ?, partner = ?, alamat = ?, telpon = ?, keterangan = ? "
                                     "WHERE rowid = ?"),
                      {f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), first.first()});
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
    if (!listed
        && RefSql::exists(QStringLiteral("SELECT kode FROM tbl_shipping WHERE trim(kode) = trim(?) COLLATE NOCASE"),
                          {f.value(0)}))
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
    // The write lock first: the rows are read, then one is deleted.
    Transaction tx;
    // An older database may hold two partners under one code: the row of the
    // line is deleted, alone, by its row number.
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT rowid, kode, partner, alamat, telpon, keterangan FROM tbl_shipping "
                                              "WHERE kode = ? ORDER BY rowid"),
                               {line.value(0)});
    BoundRowResult result = BoundRowResult::Gone;
    while (q.next()) {
        result = BoundRowResult::ChangedElsewhere;
        bool same = true;
        for (int i = 0; i < 5 && same; ++i)
            same = q.value(i + 1).toString() == line.value(i);
        if (!same)
            continue;
        RefSql::write(QStringLiteral("DELETE FROM tbl_shipping WHERE rowid = ?"), {q.value(0)});
        tx.commit();
        return BoundRowResult::Written;
    }
    return result;
}

QVariantMap ShippingPartnerRules::row(const QString& kode)
{
    return RefSql::firstRow(QStringLiteral("SELECT kode, partner, alamat, telpon, keterangan FROM tbl_shipping WHERE kode = ?"),
                            {kode});
}

QVariantMap ShippingPartnerRules::rowOfLine(const QStringList& line)
{
    QSqlQuery q = RefSql::exec(QStringLiteral("SELECT rowid, kode, partner, alamat, telpon, keterangan FROM tbl_shipping "
                                              "WHERE kode = ? ORDER BY rowid"),
                               {line.value(0)});
    QVariantMap first;
    while (q.next()) {
        QVariantMap row;
        bool same = true;
        for (int i = 0; i < 5; ++i) {
            row.insert(q.record().fieldName(i + 1), q.value(i + 1));
            same = same && q.value(i + 1).toString() == line.value(i);
        }
        row.insert(QStringLiteral("rowid"), q.value(0));
        if (same)
            return row;
        if (first.isEmpty())
            first = row;
    }
    return first;
}

QVariantMap ShippingPartnerRules::rowAt(const QVariant& rowid)
{
    return RefSql::firstRow(QStringLiteral("SELECT kode, partner, alamat, telpon, keterangan FROM tbl_shipping WHERE rowid = ?"),
                            {rowid});
}
