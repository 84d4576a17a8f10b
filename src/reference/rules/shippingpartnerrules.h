#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "common/data/boundrow.h"

// The shipping partners of tbl_shipping, kept by their code.
class ShippingPartnerRules
{
public:
    // kode, partner, alamat, telpon, keterangan (Null as empty), sorted by partner.
    static QList<QStringList> all();
    // Changes the partner of that code, or adds one when none has it; the
    // texts are stored as typed. Returns true for an insert.
    static bool save(const QStringList& fields);
    // save() of what the clerk typed. A code the clerk did not see listed is
    // a new partner: when another program has stored one under it since,
    // that partner is not written over (ChangedElsewhere).
    static BoundRowResult saveTyped(const QStringList& fields, bool listed);
    static int remove(const QString& kode);
    // Deletes the partner of a list line (kode, partner, alamat, telpon,
    // keterangan as all() gives them) only while its stored row still reads
    // so: Gone when no partner has the code, ChangedElsewhere when another
    // program changed it (or stored another under its code) since the line
    // was read.
    static BoundRowResult removeListed(const QStringList& line);
    // The stored row of that code, column by column (Null kept); empty when
    // no partner has it.
    static QVariantMap row(const QString& kode);
};
