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
    // Changes the partner of that code (the first, when an older database
    // holds two), or adds one when none has it; the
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
    // The stored partner of a list line (as all() gives it), column by
    // column with its row number under "rowid": of two partners under one
    // code (an older database) the one that still reads as the line, else
    // the code's first. Empty when no partner has the code.
    static QVariantMap rowOfLine(const QStringList& line);
    // The partner of that row number, as row() gives it; empty when gone.
    static QVariantMap rowAt(const QVariant& rowid);
};
