/*
 * Turns one ship of the master window, its numbers as typed and its list texts as picked, into a
 * row of tblKapal. check() gives the first reason to refuse the entry; shipValues() converts the
 * entry to the bind values that insert() and update() share. Neither of these two runs check(), so
 * it has to come before them; insertChecked() does both steps for a new ship. codeOf() and
 * entryFor() translate between a list text and its stored code.
 */
#include "reference/rules/shiprules.h"

#include "common/text/vbformat.h"
#include "platform/database.h"
#include "reference/rules/refsql.h"

namespace {
// The position in the list is the stored code, counted from 1: "Tanker", third of the ship types,
// becomes "3 - Tanker". A name added anywhere but at the end would shift the codes that rows
// already hold.
QStringList build(std::initializer_list<const char*> names)
{
    QStringList out;
    int code = 1;
    for (const char* n : names)
        out << QString::number(code++) + QStringLiteral(" - ") + QString::fromUtf8(n);
    return out;
}
}

const QStringList& ShipRules::shipTypes()
{
    static const QStringList l = build({"Cargo", "Penumpang", "Tanker", "Semi Container", "Container", "Khs. Industri",
                                        "Khs. Kayu", "Tongkang", "LCT", "Roro", "Lash", "Keruk", "Tug Boat", "PLM",
                                        "Perahu Layar", "Negara RI", "Negara Asing", "ABRI", "Cr. Cair Non BBM",
                                        "Curah Kering", "Kapal LNG", "Kapal Ikan", "Lainnya"});
    return l;
}

const QStringList& ShipRules::shipStatuses()
{
    static const QStringList l = build({"Milik Sendiri", "Charter/Sewa", "Sewa Beli", "Keagenan/Lainnya"});
    return l;
}

const QStringList& ShipRules::voyageKinds()
{
    static const QStringList l = build({"Luar Negeri", "Dalam Negeri", "Rakyat", "Perintis"});
    return l;
}

const QStringList& ShipRules::voyageStatuses()
{
    static const QStringList l = build({"Reguler", "Non Reguler"});
    return l;
}

// "1 - Cargo" gives "1 " and so "1"; "23 - Lainnya" gives "23". A code of three digits would be
// cut.
QString ShipRules::codeOf(const QString& listText)
{
    return listText.left(2).trimmed();
}

// Codes are compared as text: a stored "01" finds no entry although "1" does.
QString ShipRules::entryFor(const QStringList& entries, const QString& code)
{
    if (code.isEmpty())
        return QString();
    for (const QString& e : entries)
        if (codeOf(e) == code)
            return e;
    return QString();
}

QString ShipRules::showNumber(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("0.00");
    return Format(value, QStringLiteral("#0.00"));
}

QString ShipRules::leaveNumber(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return QStringLiteral("0.00");
    // Rounding happens here, before the save: a typed "0.004" turns into "0.00", which check()
    // then refuses as zero.
    return IsNumeric(typed) ? Format(CDbl(typed), QStringLiteral("#0.00")) : typed;
}

double ShipRules::toNumber(const QString& typed)
{
    // CDbl raises a type mismatch (13) for a text that is no number.
    return CDbl(typed);
}

bool ShipRules::regkapalExists(const QString& regkapal)
{
    // A register number stored with blanks around it or in other letters is
    // the same ship (as the PPKB and the vessel list find it).
    return RefSql::exists(QStringLiteral("SELECT regkapal FROM tblKapal WHERE trim(regkapal) = trim(?) COLLATE NOCASE"),
                          {regkapal});
}

QString ShipRules::check(const ShipEntry& e)
{
    if (e.kdagen.trimmed().isEmpty())
        return QStringLiteral("Kode perusahaan sodravemi belum diisi.");
    if (e.agentName.isEmpty())
        return QStringLiteral("Kode agen perusahaan tidak terdaftar.");
    if (e.regkapal.trimmed().isEmpty())
        return QStringLiteral("Kode register kapal belum diisi.");
    if (e.nmkapal.trimmed().isEmpty())
        return QStringLiteral("Nama kapal belum diisi.");
    if (e.pemilikkapal.trimmed().isEmpty())
        return QStringLiteral("Nama pemilik kapal belum diisi.");
    // The number fields and lists count as filled as soon as they hold any text.
    const struct { const QString& text; const char* message; } filled[] = {
        {e.grt, "GRT kapal belum diisi."},
        {e.loa, "LOA kapal belum diisi."},
        {e.haluan, "Draft depan (haluan) kapal belum diisi."},
        {e.buritan, "Draft belakang (buritan) kapal belum diisi."},
        {e.dwt, "DWT kapal belum diisi."},
        {e.stskapal, "Status kapal belum diisi."},
        {e.jnskapal, "Jenis kapal belum diisi."},
        {e.stsplyr, "Status sodravemi kapal belum diisi."},
        {e.jnsplyr, "Jenis sodravemi kapal belum diisi."},
    };
    // Empty fields are caught before the zero test below, where toNumber() would throw for them
    // instead of giving a message.
    for (const auto& f : filled)
        if (f.text.isEmpty())
            return QString::fromUtf8(f.message);
    // Exactly zero is refused; a negative value passes.
    const struct { const QString& text; const char* field; const char* message; } nonZero[] = {
        {e.grt, "grt", "GRT kapal tidak boleh 0."},
        {e.loa, "loa", "LOA kapal tidak boleh 0."},
        {e.haluan, "haluan", "Draft depan (haluan) kapal tidak boleh 0."},
        {e.buritan, "buritan", "Draft belakang (buritan) kapal tidak boleh 0."},
        {e.dwt, "dwt", "DWT kapal tidak boleh 0."},
    };
    // keptAsStored is asked first, so toNumber() is not called for such a field, whose text would
    // make it throw.
    for (const auto& f : nonZero)
        if (!e.keptAsStored.contains(QLatin1String(f.field)) && toNumber(f.text) == 0.0)
            return QString::fromUtf8(f.message);
    // Only a new ship is looked up: one being updated would find its own row and be refused.
    if (e.isNew && regkapalExists(e.regkapal))
        return QStringLiteral("Data ini sudah ada.");
    return QString();
}

namespace {
// The order is that of the columns in both statements below: fourteen values, to which insert()
// adds isfree and update() the row number. A value added here needs its column at the same place
// in both.
QVariantList shipValues(const ShipEntry& e)
{
    return {e.kdagen,
            e.regkapal,
            e.nmkapal,
            e.pemilikkapal,
            ShipRules::toNumber(e.grt),
            ShipRules::toNumber(e.loa),
            ShipRules::toNumber(e.haluan),
            ShipRules::toNumber(e.buritan),
            ShipRules::toNumber(e.dwt),
            e.flag,
            ShipRules::codeOf(e.stskapal),
            ShipRules::codeOf(e.jnskapal),
            ShipRules::codeOf(e.jnsplyr),
            ShipRules::codeOf(e.stsplyr)};
}
}

void ShipRules::insert(const ShipEntry& e)
{
    QVariantList binds = shipValues(e);
    binds << QStringLiteral("00");
    RefSql::write(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, "
                                 "haluan, buritan, dwtkapal, flag, stskapal, jnskapal, jnsplyr, stsplyr, isfree) "
                                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  binds);
}

QString ShipRules::insertChecked(const ShipEntry& e)
{
    // Opened before check(), so that the lookup of the register number and the insert share one
    // transaction. check() makes that lookup only when e.isNew is set. A refusal returns before
    // commit() with nothing written.
    Transaction tx;
    const QString refused = check(e);
    if (!refused.isEmpty())
        return refused;
    insert(e);
    tx.commit();
    return QString();
}

// The row number picks the row, so the register number itself may change; isfree stays as stored.
int ShipRules::update(qint64 rowid, const ShipEntry& e)
{
    QVariantList binds = shipValues(e);
    binds << rowid;
    return RefSql::write(QStringLiteral("UPDATE tblKapal SET kdagen = ?, regkapal = ?, nmkapal = ?, pemilikkapal = ?, "
                                        "grtkapal = ?, loakapal = ?, haluan = ?, buritan = ?, dwtkapal = ?, flag = ?, "
                                        "stskapal = ?, jnskapal = ?, jnsplyr = ?, stsplyr = ? WHERE rowid = ?"),
                         binds);
}

int ShipRules::remove(qint64 rowid)
{
    return RefSql::write(QStringLiteral("DELETE FROM tblKapal WHERE rowid = ?"), {rowid});
}
