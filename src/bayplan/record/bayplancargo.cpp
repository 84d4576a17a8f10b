#include "bayplan/record/bayplancargo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>
#include <limits>

#include "bayplan/record/bayplanflatfile.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanrefusal.h"
#include "common/data/lookups.h"
#include "common/text/regional.h"
#include "common/text/storedtext.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// One row per cell of a bay plan: a cell already stored is refused in words
// naming the box to correct, before the store's key would refuse it. Blanks
// around a cell name no other cell: " 0010203" is held by "0010203"; nor does
// the case of its letters, as the key compares them: "01A0203" is held by
// "01a0203" that another installation stored.
void insert(const QStringList& columns, const QVariantList& values, const QString& cellBox,
            const std::optional<QVariantMap>& firstShown = {}, const QVariantMap& headerSeen = {})
{
    const qsizetype at = columns.indexOf(QStringLiteral("lokasi_sel"));
    const QString cell = values.at(at).toString();
    Transaction t;
    // A bay plan whose message is on its way keeps the cargo it was sent
    // with; one stored anew under the number and date since the window
    // read it keeps its own.
    BayplanRecord::RefuseLockedCargo(values.at(0).toString(), values.at(1).toString(), headerSeen);
    // A further cell belongs to the cargo the clerk saw in its first cell:
    // that cargo changed, deleted or replaced by other cargo elsewhere since
    // the window showed it takes no further cell.
    if (firstShown) {
        const QString first = firstShown->value(QStringLiteral("lokasi_sel")).toString();
        if (BayplanCargo::Load(values.at(0).toString(), values.at(1).toString(), first) != firstShown)
            throw BayplanRefusal(QStringLiteral("Detil lokasi sel %1 telah diubah atau dihapus di tempat lain sejak "
                                                "ditampilkan; lokasi berikutnya tidak ditambahkan.\r\n"
                                                "Tutup layar ini dan buka kembali detil lokasi itu dari layar Bayplan.")
                                     .arg(first.trimmed()));
    }
    QSqlQuery held = Database::exec(QStringLiteral("SELECT 1 FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? "
                                                   "AND trim(lokasi_sel) = trim(?) COLLATE NOCASE"),
                                    {values.at(0), values.at(1), cell});
    if (held.next()) {
        if (cell.trimmed().isEmpty())
            throw BayplanRefusal(QStringLiteral("Detil tanpa lokasi sel sudah ada di bayplan ini.\r\n"
                                                "Isi %1 lebih dulu, lalu ulangi.")
                                     .arg(cellBox));
        throw BayplanRefusal(QStringLiteral("Lokasi sel %1 sudah ada di bayplan ini.\r\n"
                                            "Isi %2 dengan lokasi lain, atau hapus dulu detil lokasi itu di layar "
                                            "Bayplan.")
                                 .arg(cell, cellBox));
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    Database::exec(QStringLiteral("INSERT INTO tblDetilBayplanBkr (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        values);
    // READY means its message file can be built: a row the file cannot hold
    // (a dimension of four digits, a weight of nine) takes a READY bay plan
    // back to EDIT, as its save would store it, and "Cek" names the field.
    const QString noaju = values.at(0).toString(), tgaju = values.at(1).toString();
    QSqlQuery status = Database::exec(
        QStringLiteral("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    if (status.next() && FieldText(status.value(0)) == DocStatus::Ready) {
        status.finish();
        if (!BayplanFlatFile::Problem(noaju, tgaju).isEmpty())
            BayplanRecord::SetStatus(noaju, tgaju, QString(DocStatus::Edit));
    }
    t.commit();
}

const QString kFirstCellBox = QStringLiteral("Lokasi Awal");
const QString kNextCellBox = QStringLiteral("Lokasi Berikutnya");
constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();
constexpr qint64 kInt16Min = std::numeric_limits<qint16>::min();
constexpr qint64 kInt16Max = std::numeric_limits<qint16>::max();
}  // namespace

QString BayplanCargo::KindCode(const QString& kind)
{
    if (kind == u"Container")
        return QStringLiteral("4");
    if (kind == u"Breakbulk dalam container")
        return QStringLiteral("5");
    if (kind == u"Breakbulk")
        return QStringLiteral("");
    return QString();
}

QVariant BayplanCargo::Real(const QString& box, const QString& field)
{
    const QString t = box.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType(QMetaType::Double));
    // Read by the program's one regional rule, as every window reads a
    // typed number: thousands separators dropped, the decimal mark as "."
    // ("22,000" is twenty-two thousand).
    const Regional& regional = Regional::current();
    QString n = t;
    n.remove(regional.thousandsSeparator);
    if (regional.decimalPoint != u'.')
        n.replace(regional.decimalPoint, u'.');
    bool ok = false;
    const double v = n.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw KavError(13, QStringLiteral("Isian %1 bukan angka: %2").arg(field, t), QStringLiteral("Bayplan"));
    return v;
}

QVariant BayplanCargo::Whole(const QString& box, const QString& field, qint64 min, qint64 max)
{
    const QVariant r = Real(box, field);
    if (r.isNull())
        return QVariant(QMetaType(QMetaType::LongLong));
    // Halves go to the even neighbour, as the whole-number columns take them.
    const double v = std::nearbyint(r.toDouble());
    if (v < double(min) || v > double(max))
        throw KavError(6, QStringLiteral("Isian %1 terlalu besar: %2").arg(field, box.trimmed()),
                       QStringLiteral("Bayplan"));
    return qint64(v);
}

bool BayplanCargo::InsertFirst(const QString& noaju, const QString& tgaju, const BayplanCargoForm& f,
                               const QVariantMap& headerSeen)
{
    const QString code = KindCode(f.kind);
    if (code.isNull())
        return false;
    const QString& cell = f.cell;
    if (code == u"4") {
        insert({"noaju", "tgaju", "jnbarang", "lokasi_sel", "nocont", "brcont", "kdagenbrg", "nmagenbrg", "kdimdg",
                "pelmuat", "pelbkr", "pelkirim", "parent_sel", "mode", "kdiso"},
               {TextOrEmpty(noaju), TextOrEmpty(tgaju), code, TextOrEmpty(cell), TextOrEmpty(f.container),
                Real(f.berat, "Berat"), TextOrEmpty(f.kdpemilik), TextOrEmpty(f.nmpemilik), TextOrEmpty(f.bahaya),
                TextOrEmpty(f.pelmuat), TextOrEmpty(f.pelbkr), TextOrEmpty(f.pelkirim), TextOrEmpty(cell),
                TextOrEmpty(f.mode), TextOrEmpty(f.iso)},
               kFirstCellBox, {}, headerSeen);
        return true;
    }
    QStringList cols{"noaju",      "tgaju",    "jnbarang", "lokasi_sel", "nmbarang", "brbarang",
                     "kdagenbrg",  "nmagenbrg", "pjbarang", "lbbarang",   "tgbarang", "temperatur",
                     "kdimdg",     "pelmuat",  "pelbkr",   "pelkirim",   "parent_sel"};
    QVariantList vals{TextOrEmpty(noaju),
                      TextOrEmpty(tgaju),
                      code,
                      TextOrEmpty(cell),
                      TextOrEmpty(f.nama),
                      Real(f.berat, "Berat"),
                      TextOrEmpty(f.kdpemilik),
                      TextOrEmpty(f.nmpemilik),
                      Whole(f.panjang, "Panjang", kInt32Min, kInt32Max),
                      Whole(f.lebar, "Lebar", kInt32Min, kInt32Max),
                      Whole(f.tinggi, "Tinggi", kInt32Min, kInt32Max),
                      Whole(f.temperatur, "Temperatur", kInt16Min, kInt16Max),
                      TextOrEmpty(f.bahaya),
                      TextOrEmpty(f.pelmuat),
                      TextOrEmpty(f.pelbkr),
                      TextOrEmpty(f.pelkirim),
                      TextOrEmpty(cell)};
    if (code == u"5") {
        cols << "nocont" << "brcont" << "overremark" << "overlength" << "overwidth" << "overheight" << "mode"
             << "kdiso";
        vals << TextOrEmpty(f.container) << Real(f.beratCont, "Berat Container") << TextOrEmpty(f.overremark)
             << Whole(f.dimPanjang, "Panjang Kelebihan", kInt32Min, kInt32Max)
             << Whole(f.dimLebar, "Lebar Kelebihan", kInt32Min, kInt32Max)
             << Whole(f.dimTinggi, "Tinggi Kelebihan", kInt32Min, kInt32Max) << QStringLiteral("FULL")
             << TextOrEmpty(f.iso);
    }
    insert(cols, vals, kFirstCellBox, {}, headerSeen);
    return true;
}

void BayplanCargo::InsertFurtherCell(const QString& noaju, const QString& tgaju, const BayplanCargoForm& f,
                                     const QString& nextCell, const std::optional<QVariantMap>& firstShown,
                                     const QVariantMap& headerSeen)
{
    insert({"noaju", "tgaju", "jnbarang", "lokasi_sel", "nmbarang", "brbarang", "kdagenbrg", "nmagenbrg",
            "pjbarang", "lbbarang", "tgbarang", "temperatur", "kdimdg", "pelmuat", "pelbkr", "pelkirim",
            "parent_sel"},
           {TextOrEmpty(noaju), TextOrEmpty(tgaju), QStringLiteral(""), TextOrEmpty(nextCell), TextOrEmpty(f.nama),
            Real(f.berat, "Berat"), TextOrEmpty(f.kdpemilik), TextOrEmpty(f.nmpemilik),
            Whole(f.panjang, "Panjang", kInt32Min, kInt32Max), Whole(f.lebar, "Lebar", kInt32Min, kInt32Max),
            Whole(f.tinggi, "Tinggi", kInt32Min, kInt32Max), Whole(f.temperatur, "Temperatur", kInt16Min, kInt16Max),
            TextOrEmpty(f.bahaya), TextOrEmpty(f.pelmuat), TextOrEmpty(f.pelbkr), TextOrEmpty(f.pelkirim),
            TextOrEmpty(f.cell)},
           kNextCellBox, firstShown, headerSeen);
}

void BayplanCargo::InsertFurtherContainer(const QString& noaju, const QString& tgaju, const BayplanCargoForm& f,
                                          const QString& nextCell, const std::optional<QVariantMap>& firstShown,
                                          const QVariantMap& headerSeen)
{
    const QVariant weight = Real(f.berat, "Berat");
    insert({"noaju", "tgaju", "jnbarang", "nmbarang", "brbarang", "pjbarang", "lbbarang", "tgbarang",
            "lokasi_sel", "nocont", "brcont", "kdagenbrg", "nmagenbrg", "kdimdg", "pelmuat", "pelbkr", "pelkirim",
            "parent_sel", "mode", "kdiso"},
           {TextOrEmpty(noaju), TextOrEmpty(tgaju), QStringLiteral("5"), TextOrEmpty(f.nama), weight,
            Whole(f.panjang, "Panjang", kInt32Min, kInt32Max), Whole(f.lebar, "Lebar", kInt32Min, kInt32Max),
            Whole(f.tinggi, "Tinggi", kInt32Min, kInt32Max), TextOrEmpty(nextCell), TextOrEmpty(f.nomor), weight,
            TextOrEmpty(f.kodeMilik), TextOrEmpty(f.namaMilik), TextOrEmpty(f.bahaya), TextOrEmpty(f.pelmuat),
            TextOrEmpty(f.pelbkr), TextOrEmpty(f.pelkirim), TextOrEmpty(f.cell), TextOrEmpty(f.mode),
            TextOrEmpty(f.iso)},
           kNextCellBox, firstShown, headerSeen);
}

std::optional<QVariantMap> BayplanCargo::Load(const QString& noaju, const QString& tgaju, const QString& cell)
{
    // A cell is the same cell with or without blanks around it; of two rows
    // an older database holds for one cell, the one stored as given.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? "
                                     "AND trim(lokasi_sel) = trim(?) COLLATE NOCASE ORDER BY lokasi_sel <> ?, lokasi_sel"),
                      {noaju, tgaju, cell, cell});
    if (!q.next())
        return std::nullopt;
    QVariantMap row;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toLower(), q.value(i));
    return row;
}

QList<BayplanCargo::Further> BayplanCargo::FurtherRows(const QString& noaju, const QString& tgaju,
                                                       const QString& cell)
{
    // A blank cell is the first cell of none: cargo an older database stored
    // with an empty first cell is its own.
    if (cell.trimmed().isEmpty())
        return {};
    QSqlQuery q = Database::exec(QStringLiteral("SELECT lokasi_sel, nocont, nmagenbrg FROM tblDetilBayplanBkr "
                                     "WHERE noaju = ? AND tgaju = ? AND trim(parent_sel) = trim(?) COLLATE NOCASE ORDER BY rowid"),
                      {noaju, tgaju, cell});
    QList<Further> rows;
    while (q.next()) {
        const QString own = FieldText(q.value(0));
        if (own.compare(cell.trimmed(), Qt::CaseInsensitive) == 0)
            continue;
        rows << Further{own, FieldText(q.value(1)), FieldText(q.value(2))};
    }
    return rows;
}

QString BayplanCargo::WholeText(const QVariant& v)
{
    if (v.isNull())
        return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return FieldText(v);
    return QString::number(qint64(std::round(d)));
}
