#include "transfer/diskette/transferload.h"

#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/plaindatabase.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {
const QString kSchema = QStringLiteral("trf");
const QString kSource = QStringLiteral("frmAngkatTransfer");

QStringList columnsOf(const QString& qualifiedTable)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM ") + qualifiedTable + QStringLiteral(" WHERE 1 = 0"));
    const QSqlRecord rec = q.record();
    QStringList out;
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i);
    return out;
}

// A column name of the transfer file as an SQL identifier: the file is
// written elsewhere, so a quote inside a name is doubled and cannot end the
// identifier.
QString quoted(const QString& column)
{
    QString name = column;
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

// Copies the file rows of table that `where` picks into the working table,
// every column by name; the columns in `set` get the bound values instead,
// added when the file lacks them. Returns the rows copied.
int copyRows(const QString& table, const QList<QPair<QString, QVariant>>& set, const QString& where,
             const QVariantList& whereBinds)
{
    QStringList cols, exprs;
    QVariantList binds;
    auto setIndex = [&set](const QString& c) {
        for (int i = 0; i < set.size(); ++i)
            if (set[i].first.compare(c, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    QList<bool> used(set.size(), false);
    for (const QString& c : columnsOf(kSchema + u'.' + table)) {
        cols << quoted(c);
        const int i = setIndex(c);
        if (i < 0) {
            exprs << quoted(c);
        } else {
            exprs << QStringLiteral("?");
            binds << set[i].second;
            used[i] = true;
        }
    }
    for (int i = 0; i < set.size(); ++i)
        if (!used[i]) {
            cols << quoted(set[i].first);
            exprs << QStringLiteral("?");
            binds << set[i].second;
        }
    QSqlQuery q = Database::exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1 WHERE %5")
                                     .arg(table, cols.join(u','), exprs.join(u','), kSchema, where),
                                 binds + whereBinds);
    return q.numRowsAffected();
}

// One file row into the working table, its values by column name, the
// columns in `set` replaced (or added).
void insertRow(const QString& table, const QSqlRecord& row, const QList<QPair<QString, QVariant>>& set)
{
    QStringList cols, marks;
    QVariantList values;
    QList<bool> used(set.size(), false);
    for (int i = 0; i < row.count(); ++i) {
        const QString c = row.fieldName(i);
        QVariant v = row.value(i);
        for (int s = 0; s < set.size(); ++s)
            if (set[s].first.compare(c, Qt::CaseInsensitive) == 0) {
                v = set[s].second;
                used[s] = true;
            }
        cols << quoted(c);
        marks << QStringLiteral("?");
        values << v;
    }
    for (int s = 0; s < set.size(); ++s)
        if (!used[s]) {
            cols << quoted(set[s].first);
            marks << QStringLiteral("?");
            values << set[s].second;
        }
    Database::exec(QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u',')),
                   values);
}
// The working table's numeric columns (declared INTEGER or REAL), by name in
// lower case.
QSet<QString> numericColumns(const QString& table)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM main.") + table + QStringLiteral(" WHERE 1 = 0"));
    const QSqlRecord rec = q.record();
    QSet<QString> out;
    for (int i = 0; i < rec.count(); ++i) {
        const int type = rec.field(i).metaType().id();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double)
            out.insert(rec.fieldName(i).toLower());
    }
    return out;
}

[[noreturn]] void refuseFile(const QString& fileCar, const QString& why)
{
    throw KavError(13, QStringLiteral("Manifest %1 dalam file transfer tidak diangkat: %2").arg(fileCar, why), kSource);
}

QString cellText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// What another installation wrote is checked before anything of it is
// stored: no control character in a text, a number in every numeric
// column, every pos row (group, pos, sub-pos, sub-sub-pos, recap series)
// once, and the manifest's header there. A file that fails is refused whole.
void checkFileManifest(const TransferManifest::Tables& tables, const QString& fileCar)
{
    for (const QString& table : tables.all()) {
        const QSet<QString> numeric = numericColumns(table);
        const bool detail = table == tables.detail;
        QHash<QString, int> keys;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1.%2 WHERE car = ?").arg(kSchema, table), {fileCar});
        int rowNo = 0;
        while (q.next()) {
            ++rowNo;
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i) {
                const QVariant v = rec.value(i);
                if (v.isNull() || v.typeId() != QMetaType::QString)
                    continue;
                const QString text = v.toString();
                // Marks, parties and HS descriptions keep their line breaks
                // (and a tab may stand in a typed text); any other control
                // character is no text.
                if (std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                        return IsControlCharacter(c) && c != u'\r' && c != u'\n' && c != u'\t';
                    }))
                    refuseFile(fileCar, QStringLiteral("tabel %1 baris %2, kolom %3 berisi karakter kendali.")
                                            .arg(table)
                                            .arg(rowNo)
                                            .arg(rec.fieldName(i)));
                if (numeric.contains(rec.fieldName(i).toLower()) && !text.trimmed().isEmpty()) {
                    bool ok = false;
                    text.trimmed().toDouble(&ok);
                    if (!ok)
                        refuseFile(fileCar, QStringLiteral("tabel %1 baris %2, kolom %3 berisi \"%4\", bukan angka.")
                                                .arg(table)
                                                .arg(rowNo)
                                                .arg(rec.fieldName(i), text.left(40)));
                }
            }
            if (detail) {
                const QString key = cellText(rec.value(QStringLiteral("kdgrup"))) + u'|'
                    + cellText(rec.value(QStringLiteral("nopos"))) + u'|' + cellText(rec.value(QStringLiteral("subpos")))
                    + u'|' + cellText(rec.value(QStringLiteral("subsubpos"))) + u'|'
                    + cellText(rec.value(QStringLiteral("serirekap")));
                if (const int first = keys.value(key.toUpper()); first > 0)
                    refuseFile(fileCar, QStringLiteral("pos %1 kelompok %2 tercantum dua kali (baris %3 dan %4).")
                                            .arg(cellText(rec.value(QStringLiteral("nopos")))
                                                     + cellText(rec.value(QStringLiteral("subpos")))
                                                     + cellText(rec.value(QStringLiteral("subsubpos"))),
                                                 cellText(rec.value(QStringLiteral("kdgrup"))))
                                            .arg(first)
                                            .arg(rowNo));
                keys.insert(key.toUpper(), rowNo);
            }
        }
        if (table == tables.header && rowNo != 1)
            refuseFile(fileCar, rowNo == 0 ? QStringLiteral("header manifest tidak ada.")
                                           : QStringLiteral("header manifest tercantum %1 kali.").arg(rowNo));
    }
}

// A refusal of the database while the checked rows are stored (a column
// this installation does not have, a key taken) in the program's words.
[[noreturn]] void storingFailed(const KavError& e, const QString& fileCar)
{
    if (e.source() != QLatin1String("Database"))
        throw e;
    throw KavError(13,
                   QStringLiteral("Manifest %1 dalam file transfer tidak dapat disimpan: isi file tidak sesuai dengan "
                                  "tabel manifest aplikasi ini.")
                       .arg(fileCar),
                   kSource);
}

}

QString TransferLoad::Arrival::line() const
{
    return carr + u' ' + nmkapal + u' ' + tgtiba;
}

const QList<TransferLoad::Group>& TransferLoad::MergeGroups(bool inward)
{
    static const QList<Group> in{{"01I", u'D'}, {"02I", u'D'}, {"03I", u'R'}, {"04I", u'D'}, {"05I", u'R'},
                                 {"06I", u'D'}, {"07X", u'R'}, {"10E", u'R'}, {"11E", u'D'}};
    static const QList<Group> out{{"12E", u'D'}, {"13E", u'D'}, {"10E", u'R'}, {"09I", u'D'},
                                  {"08X", u'D'}, {"03I", u'R'}, {"05I", u'R'}, {"07X", u'R'}};
    return inward ? in : out;
}

QStringList TransferLoad::FileCars(const QString& path, const TransferManifest::Tables& tables)
{
    QStringList cars;
    try {
        AttachedPlainFile file(path, kSchema, AttachedPlainFile::Mode::ReadOnly);
        QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM %1.%2 ORDER BY car").arg(kSchema, tables.header));
        while (q.next())
            cars << q.value(0).toString();
    } catch (const KavError&) {
        throw KavError(13, QStringLiteral("File %1 bukan file transfer manifest.").arg(QFileInfo(path).fileName()),
                       kSource);
    }
    return cars;
}

QSqlRecord TransferLoad::FileHeader(const QString& path, const TransferManifest::Tables& tables, const QString& car)
{
    AttachedPlainFile file(path, kSchema, AttachedPlainFile::Mode::ReadOnly);
    QSqlQuery q =
        Database::exec(QStringLiteral("SELECT * FROM %1.%2 WHERE car = ?").arg(kSchema, tables.header), {car});
    return q.next() ? q.record() : QSqlRecord();
}

QList<TransferLoad::Arrival> TransferLoad::RkspArrivals()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT D.car, D.tgdatang, D.nodatang, H.nmkapal, D.tgtiba "
                                                "FROM tblDetilPKK D JOIN tblHeaderPKK H ON H.car = D.car "
                                                "ORDER BY D.car, D.nodatang"));
    QList<Arrival> out;
    while (q.next()) {
        // A row without an arrival date gives no CAR.
        if (q.value(1).isNull() || q.value(1).toString().trimmed().isEmpty())
            continue;
        Arrival a;
        a.carr = q.value(0).toString().left(12) + Format(q.value(1), QStringLiteral("yyyymmdd"))
                 + q.value(2).toString();
        a.nmkapal = q.value(3).toString();
        a.tgtiba = q.value(4).isNull() || q.value(4).toString().trimmed().isEmpty()
                       ? QString()
                       : Format(q.value(4), QStringLiteral("dd/mm/yyyy"));
        out << a;
    }
    return out;
}

bool TransferLoad::LoadAsNew(const QString& path, const TransferManifest::Tables& tables, const QString& fileCar,
                             const QString& newCar)
{
    AttachedPlainFile file(path, kSchema, AttachedPlainFile::Mode::ReadOnly);
    Transaction t;
    if (Database::exec(QStringLiteral("SELECT car FROM main.%1 WHERE car = ?").arg(tables.header), {newCar}).next())
        return false;
    checkFileManifest(tables, fileCar);
    try {
        const QString where = QStringLiteral("car = ?");
        // Under a CAR of its own the manifest has never been sent: it starts
        // unsent, without the status and BC 1.1 number the other
        // installation's customs answer gave its CAR there. Under the same
        // CAR it is the same document and keeps them, so it is not sent again.
        if (newCar.compare(fileCar, Qt::CaseInsensitive) == 0)
            copyRows(tables.header, {{QStringLiteral("car"), newCar}}, where, {fileCar});
        else
            copyRows(tables.header,
                     {{QStringLiteral("car"), newCar},
                      {QStringLiteral("status"), QStringLiteral("00")},
                      {QStringLiteral("nobc11"), QVariant(QMetaType(QMetaType::QString))},
                      {QStringLiteral("tgbc11"), QVariant(QMetaType(QMetaType::QString))}},
                     where, {fileCar});
        copyRows(tables.document, {{QStringLiteral("car"), newCar}}, where, {fileCar});
        copyRows(tables.container, {{QStringLiteral("car"), newCar}}, where, {fileCar});
        copyRows(tables.detail, {{QStringLiteral("car"), newCar}, {QStringLiteral("oldcar"), fileCar}}, where, {fileCar});
    } catch (const KavError& e) {
        storingFailed(e, fileCar);
    }
    t.commit();
    return true;
}

TransferLoad::MergeResult TransferLoad::Merge(const QString& path, const TransferManifest::Tables& tables,
                                              const QString& fileCar, const QString& targetCar)
{
    MergeResult result;
    AttachedPlainFile file(path, kSchema, AttachedPlainFile::Mode::ReadOnly);
    Transaction t;
    checkFileManifest(tables, fileCar);
    // Every appended row keeps the file's CAR: rows of it in the target mean
    // this manifest was merged into it before, and a second merge would
    // double every pos.
    if (Database::exec(QStringLiteral("SELECT 1 FROM main.%1 WHERE car = ? AND oldcar = ?").arg(tables.detail),
                       {targetCar, fileCar})
            .next())
        throw KavError(13,
                       QStringLiteral("Manifest %1 sudah pernah digabungkan ke manifest %2; pos-posnya tidak digabung "
                                      "lagi.")
                           .arg(fileCar, targetCar),
                       kSource);
    try {
        QStringList merged;
        for (const Group& g : MergeGroups(tables.inward)) {
            merged << g.code;
            const bool pos = g.kind == u'D';
            const QString numberColumn = pos ? QStringLiteral("nopos") : QStringLiteral("serirekap");
            const int width = pos ? 4 : 2;
            QSqlQuery rows = Database::exec(QStringLiteral("SELECT * FROM %1.%2 WHERE car = ? AND kdgrup = ? "
                                                           "ORDER BY nopos, subpos, subsubpos, serirekap")
                                                .arg(kSchema, tables.detail),
                                            {fileCar, g.code});
            QList<QSqlRecord> fileRows;
            while (rows.next())
                fileRows << rows.record();
            rows.finish();
            for (const QSqlRecord& row : fileRows) {
                // The next number of the group, taken again for every row.
                QSqlQuery max = Database::exec(QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM main.%2 "
                                                              "WHERE car = ? AND kdgrup = ?")
                                                   .arg(numberColumn, tables.detail),
                                               {targetCar, g.code});
                const int next = (max.next() ? max.value(0).toInt() : 0) + 1;
                max.finish();
                if (next >= (pos ? 10000 : 100))
                    throw KavError(6,
                                   QStringLiteral("Nomor %1 kelompok %2 manifest %3 melebihi %4.")
                                       .arg(pos ? QStringLiteral("pos") : QStringLiteral("seri rekap"), g.code, targetCar,
                                            pos ? QStringLiteral("9999") : QStringLiteral("99")),
                                   kSource);
                const QString number = QString::number(next).rightJustified(width, u'0');
                insertRow(tables.detail, row,
                          {{QStringLiteral("car"), targetCar}, {numberColumn, number}, {QStringLiteral("oldcar"), fileCar}});
                ++result.rows;
                if (pos) {
                    const QVariant filePos = row.value(QStringLiteral("nopos"));
                    const QString where = QStringLiteral("car = ? AND kdgrup = ? AND nopos = ?");
                    for (const QString& table : {tables.container, tables.document})
                        copyRows(table, {{QStringLiteral("car"), targetCar}, {QStringLiteral("nopos"), number}}, where,
                                 {fileCar, g.code, filePos});
                } else {
                    // The documents of a recap row belong to its series.
                    copyRows(tables.document,
                             {{QStringLiteral("car"), targetCar}, {QStringLiteral("serirekap"), number}},
                             QStringLiteral("car = ? AND kdgrup = ? AND serirekap = ?"),
                             {fileCar, g.code, row.value(QStringLiteral("serirekap"))});
                }
            }
        }
        QSqlQuery other = Database::exec(
            QStringLiteral("SELECT DISTINCT kdgrup FROM %1.%2 WHERE car = ? ORDER BY kdgrup").arg(kSchema, tables.detail),
            {fileCar});
        while (other.next())
            if (!merged.contains(other.value(0).toString(), Qt::CaseInsensitive))
                result.leftOut << other.value(0).toString();
        other.finish();
    } catch (const KavError& e) {
        storingFailed(e, fileCar);
    }
    t.commit();
    return result;
}
