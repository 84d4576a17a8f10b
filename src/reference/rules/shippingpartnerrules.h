#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The shipping partners of tbl_shipping, kept by their code.
class ShippingPartnerRules
{
public:
    // kode, partner, alamat, telpon, keterangan (Null as empty), sorted by partner.
    static QList<QStringList> all();
    // Changes the partner of that code, or adds one when none has it; the
    // texts are stored as typed. Returns true for an insert.
    static bool save(const QStringList& fields);
    static int remove(const QString& kode);
};
