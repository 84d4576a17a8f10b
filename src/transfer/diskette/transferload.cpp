#include "transfer/diskette/transferload.h"

#include "common/data/documentcodes.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/plaindatabase.h"
#include "platform/keptstatement.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {
const QString kSource = QStringLiteral("frmAngkatTransfer");
// The transfer file's tables on its own connection.
const QString kFile = QStringLiteral("main");

// A column name of the transfer file as an SQL identifier: the file is
// written elsewhere, so a quote inside a name is doubled and cannot end the
// identifier.
QString quoted(const QString& column)
{
    QString name = column;
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

[[noreturn]] void notATransferFile(const QString& name)
{
    throw KavError(13, QStringLiteral("File %1 bukan file transfer manifest.").arg(name), kSource);
}

[[noreturn]] void refuseFile(const QString& fileCar, const QString& why)
{
    throw KavError(13, QStringLiteral("Manifest %1 dalam file transfer tidak diangkat: %2").arg(fileCar, why), kSource);
}

// The place of a column among the file's, found without regard to case.
int columnIndex(const QStringList& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The group of every row read from the file without the blanks another
// installation stored around it (" 01I"): the rows are merged as the group
// their code names, and stored under it as its other rows are.
void trimGroups(QList<QVariantList>& values, const QStringList& columns)
{
    const int group = columnIndex(columns, QStringLiteral("kdgrup"));
    if (group < 0)
        return;
    for (QVariantList& row : values)
        if (row.at(group).typeId() == QMetaType::QString)
            row[group] = row.at(group).toString().trimmed();
}

QString cellText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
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

namespace {
// The working table's numeric columns: declared INTEGER or REAL (numeric),
// and the REAL ones alone (measures: weights, volumes, counts and their
// totals), by name in lower case. The working tables keep their columns
// while the program runs (an upgrade adds them when the database is opened),
// so they are read once for each database file.
struct NumericColumns
{
    QSet<QString> numeric, measures;
};

NumericColumns numericColumns(const QString& table)
{
    static QHash<QString, NumericColumns> known;
    const QString key = Database::main().databaseName() + u'\n' + table.toLower();
    auto it = known.find(key);
    if (it == known.end()) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM main.") + table + QStringLiteral(" WHERE 1 = 0"));
        const QSqlRecord rec = q.record();
        NumericColumns out;
        for (int i = 0; i < rec.count(); ++i) {
            const int type = rec.field(i).metaType().id();
            if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double)
                out.numeric.insert(rec.fieldName(i).toLower());
            if (type == QMetaType::Double)
                out.measures.insert(rec.fieldName(i).toLower());
        }
        it = known.insert(key, out);
    }
    return *it;
}

// The integer digits of a measure in the manifest message, with four
// decimals (the long layout's width).
constexpr int kMeasureDigits = 14;

// The digits of a count of the pos row in the manifest message, 0 for a
// column that is no count: containers in five, packages in eight.
int countDigits(const QString& column)
{
    if (column == QLatin1String("jmlcont") || column == QLatin1String("pjmlcont") || column == QLatin1String("mjmlcont"))
        return 5;
    if (column == QLatin1String("jmlkemas") || column == QLatin1String("pjmlkemas") || column == QLatin1String("mjmlkemas"))
        return 8;
    return 0;
}

// The width of a key number of a row: the pos number four digits, the
// sub-pos, sub-sub-pos and recap series two; 0 for any other column.
int keyNumberWidth(const QString& column)
{
    if (column == QLatin1String("nopos"))
        return 4;
    if (column == QLatin1String("subpos") || column == QLatin1String("subsubpos") || column == QLatin1String("serirekap"))
        return 2;
    return 0;
}

// The working table's columns, as it names them.
QStringList workingColumns(const QString& table)
{
    static QHash<QString, QStringList> known;
    const QString key = Database::main().databaseName() + u'\n' + table.toLower();
    auto it = known.find(key);
    if (it == known.end()) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM main.") + table + QStringLiteral(" WHERE 1 = 0"));
        const QSqlRecord rec = q.record();
        QStringList out;
        for (int i = 0; i < rec.count(); ++i)
            out << rec.fieldName(i);
        it = known.insert(key, out);
    }
    return *it;
}

// The INSERT of a working table for the columns of a file table and the
// columns set, and where each of its values comes from: the file's column,
// or -1 - its place in the set. A column is named as the working table
// names it (a name of the file's that the table lacks as the file writes
// it, and the INSERT fails); its values are named by their place (":v0",
// ":v1", ...), never after the file's columns, whose names another
// installation wrote.
struct Insert
{
    QString sql;
    QList<int> from;
};

Insert insertFor(const QString& table, const QStringList& columns, const QList<QPair<QString, QVariant>>& set)
{
    const QStringList working = workingColumns(table);
    auto named = [&working](const QString& column) {
        for (const QString& w : working)
            if (w.compare(column, Qt::CaseInsensitive) == 0)
                return quoted(w);
        return quoted(column);
    };
    QStringList cols;
    QList<int> from;
    QList<bool> used(set.size(), false);
    for (int i = 0; i < columns.size(); ++i) {
        int s = -1;
        for (int k = 0; k < set.size(); ++k)
            if (set[k].first.compare(columns.at(i), Qt::CaseInsensitive) == 0)
                s = k;
        cols << named(columns.at(i));
        if (s >= 0)
            used[s] = true;
        from << (s >= 0 ? -1 - s : i);
    }
    for (int k = 0; k < set.size(); ++k)
        if (!used[k]) {
            cols << named(set[k].first);
            from << -1 - k;
        }
    QStringList marks;
    for (int i = 0; i < from.size(); ++i)
        marks << QStringLiteral(":v") + QString::number(i);
    return {QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u',')), from};
}

// The INSERT for the table, the columns set and the file's columns, made
// once: a merge stores its rows one at a time. Its statement is one of the
// working connection's kept statements, prepared from one load to the next
// (preparing an INSERT of a table of 40 to 50 columns cost more than storing
// the rows of a short manifest); a file with other columns (another
// version's) adds one, and once there are many they are made again as needed.
const Insert& insertOf(const QString& table, const QStringList& columns, const QList<QPair<QString, QVariant>>& set)
{
    static auto* made = new QHash<QString, Insert>;
    QString key = table;
    for (const auto& s : set)
        key += u'\n' + s.first;
    key += u'\n' + columns.join(u'\n');
    auto it = made->find(key);
    if (it == made->end()) {
        if (made->size() >= 64)
            made->clear();
        it = made->insert(key, insertFor(table, columns, set));
    }
    return *it;
}
}

TransferLoad::File::File(const QString& path, const TransferManifest::Tables& tables)
    : m_name(QFileInfo(path).fileName()), m_tables(tables)
{
    m_file = ReadOnlyPlainFile::open(path);
    if (!m_file)
        notATransferFile(m_name);
}

TransferLoad::File::~File() = default;

TransferLoad::File::Rows TransferLoad::File::read(const QString& sql, const QVariantList& binds)
{
    ReadOnlyPlainFile::Statement& q = m_file->statement(sql).run(binds);
    Rows rows;
    rows.columns = q.columns();
    const int n = int(rows.columns.size());
    while (q.next()) {
        QVariantList values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            // A text another program stored as bytes is a text here too,
            // checked and stored as one. The statements on the file compare
            // their keys as texts (CAST(... AS TEXT), which keeps the
            // column's collation) for the same reason: a pos whose group or
            // number is stored as bytes is loaded with the others.
            values << PlainDatabase::storedValue(q.value(i));
        rows.values << values;
    }
    q.finish();
    return rows;
}

// Stores rows of a file table in the working table, every column by name;
// the columns in `set` get the given values instead, added when the file
// lacks them. One prepared INSERT for all of them. Returns the rows stored.
int TransferLoad::File::insertRows(const QString& table, const Rows& rows, const Set& set)
{
    if (rows.values.isEmpty())
        return 0;
    const Insert& insert = insertOf(table, rows.columns, set);
    KeptStatement statement(insert.sql);
    QVariantList binds;
    for (const QVariantList& row : rows.values) {
        binds.clear();
        binds.reserve(insert.from.size());
        for (const int f : insert.from)
            binds << (f >= 0 ? row.at(f) : set[-1 - f].second);
        statement.run(binds);
    }
    return int(rows.values.size());
}

// What another installation wrote is checked before anything of it is
// stored: no control character in a text, a number in every numeric
// column, every pos row (group, pos, sub-pos, sub-sub-pos, recap series)
// once, and the manifest's header there. A file that fails is refused whole.
// The rows checked are kept for the copy.
void TransferLoad::File::check(const QString& fileCar)
{
    m_checked.clear();
    // The one rule for a CAR read from another installation's file: it
    // becomes a key and, in the messages built from it, a file name.
    if (const QString fault = CarNumberFault(fileCar); !fault.isEmpty())
        refuseFile(fileCar, fault + u'.');
    for (const QString& table : m_tables.all()) {
        Rows rows;
        try {
            rows = read(QStringLiteral("SELECT * FROM %1.%2 WHERE CAST(car AS TEXT) = ? COLLATE NOCASE").arg(kFile, table), {fileCar});
        } catch (const KavError& e) {
            // A table the file lacks, or a damaged page, in the program's words.
            if (e.source() != QLatin1String("Database"))
                throw;
            refuseFile(fileCar, QStringLiteral("tabel %1 tidak ada atau tidak dapat dibaca.").arg(table));
        }
        const NumericColumns types = numericColumns(table);
        const QSet<QString>& numeric = types.numeric;
        const QSet<QString>& measures = types.measures;
        QList<bool> isNumeric;
        QList<int> measureDigits;  // 0: no measure
        QList<bool> isWhole;
        QList<int> numberWidth;  // of a key column, 0 for any other
        for (const QString& c : rows.columns) {
            const QString lower = c.toLower();
            isNumeric << numeric.contains(lower);
            const int count = countDigits(lower);
            measureDigits << (count ? count : measures.contains(lower) ? kMeasureDigits : 0);
            isWhole << (count > 0);
            numberWidth << keyNumberWidth(lower);
        }
        const bool detail = table == m_tables.detail;
        const int keyColumns[] = {columnIndex(rows.columns, QStringLiteral("kdgrup")),
                                  columnIndex(rows.columns, QStringLiteral("nopos")),
                                  columnIndex(rows.columns, QStringLiteral("subpos")),
                                  columnIndex(rows.columns, QStringLiteral("subsubpos")),
                                  columnIndex(rows.columns, QStringLiteral("serirekap"))};
        auto cell = [](const QVariantList& row, int index) { return index < 0 ? QString() : cellText(row.at(index)); };
        QHash<QString, int> keys;
        int rowNo = 0;
        for (const QVariantList& row : rows.values) {
            ++rowNo;
            for (int i = 0; i < row.size(); ++i) {
                const QVariant& v = row.at(i);
                if (v.isNull())
                    continue;
                auto refuseCell = [&](const QString& what) {
                    refuseFile(fileCar, QStringLiteral("tabel %1 baris %2, kolom %3 %4")
                                            .arg(table)
                                            .arg(rowNo)
                                            .arg(rows.columns.at(i), what));
                };
                // A pos number, sub-pos, sub-sub-pos or recap series as the
                // entry window numbers it: its digits, or nothing.
                if (const int width = numberWidth.at(i); width > 0) {
                    const QString n = cellText(v);
                    if (!n.isEmpty()
                        && (n.size() != width || !std::all_of(n.cbegin(), n.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })))
                        refuseCell(QStringLiteral("berisi \"%1\", bukan nomor %2 angka.").arg(n.left(40)).arg(width));
                }
                // A weight, volume or count as the entry window takes it: a
                // number not below zero whose digits fit the message's field;
                // a count a whole one.
                if (const int digits = measureDigits.at(i); digits > 0) {
                    bool ok = false;
                    const double n = v.typeId() == QMetaType::QString ? cellText(v).toDouble(&ok) : v.toDouble(&ok);
                    if (ok && !cellText(v).isEmpty()) {
                        if (!std::isfinite(n) || n < 0 || n >= std::pow(10.0, digits) || (isWhole.at(i) && n != std::floor(n)))
                            refuseCell(QStringLiteral("berisi \"%1\": %2.")
                                           .arg(cellText(v).left(40),
                                                n < 0 ? QStringLiteral("bernilai negatif")
                                                : isWhole.at(i) && std::isfinite(n) && n < std::pow(10.0, digits)
                                                    ? QStringLiteral("bukan bilangan bulat")
                                                    : QStringLiteral("lebih dari %1 angka").arg(digits)));
                    }
                }
                if (v.typeId() != QMetaType::QString)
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
                                            .arg(rows.columns.at(i)));
                if (isNumeric.at(i) && !text.trimmed().isEmpty()) {
                    bool ok = false;
                    text.trimmed().toDouble(&ok);
                    if (!ok)
                        refuseFile(fileCar, QStringLiteral("tabel %1 baris %2, kolom %3 berisi \"%4\", bukan angka.")
                                                .arg(table)
                                                .arg(rowNo)
                                                .arg(rows.columns.at(i), text.left(40)));
                }
            }
            if (detail) {
                const QString group = cell(row, keyColumns[0]);
                const QString pos = cell(row, keyColumns[1]);
                const QString sub = cell(row, keyColumns[2]);
                const QString subsub = cell(row, keyColumns[3]);
                // A sub number stored empty and one stored "00" name the same
                // pos (PlainPos): the same pos twice however each is stored.
                auto part = [](const QString& n) { return PlainPos::noPart(n) ? QString() : n; };
                const QString key = (group + u'|' + pos + u'|' + part(sub) + u'|' + part(subsub) + u'|'
                                     + cell(row, keyColumns[4]))
                                        .toUpper();
                if (const int first = keys.value(key); first > 0)
                    refuseFile(fileCar, QStringLiteral("pos %1 kelompok %2 tercantum dua kali (baris %3 dan %4).")
                                            .arg(pos + sub + subsub, group)
                                            .arg(first)
                                            .arg(rowNo));
                keys.insert(key, rowNo);
            }
        }
        if (table == m_tables.header && rowNo != 1)
            refuseFile(fileCar, rowNo == 0 ? QStringLiteral("header manifest tidak ada.")
                                           : QStringLiteral("header manifest tercantum %1 kali.").arg(rowNo));
        m_checked.insert(table, rows);
    }
}

QStringList TransferLoad::File::Cars()
{
    QStringList cars;
    try {
        ReadOnlyPlainFile::Statement& q =
            m_file->statement(QStringLiteral("SELECT car FROM %1.%2 ORDER BY car").arg(kFile, m_tables.header)).run();
        while (q.next())
            cars << q.value(0).toString();
        q.finish();
    } catch (const KavError&) {
        // A file without these tables is told as what it is.
        notATransferFile(m_name);
    }
    return cars;
}

QSqlRecord TransferLoad::File::Header(const QString& car)
{
    try {
        ReadOnlyPlainFile::Statement& q =
            m_file->statement(QStringLiteral("SELECT * FROM %1.%2 WHERE CAST(car AS TEXT) = ? COLLATE NOCASE").arg(kFile, m_tables.header))
                .run({car});
        QSqlRecord rec;
        if (q.next())
            for (int i = 0; i < q.columns().size(); ++i) {
                const QVariant v = PlainDatabase::storedValue(q.value(i));
                QSqlField field(q.columns().at(i), v.metaType());
                field.setValue(v);
                rec.append(field);
            }
        q.finish();
        return rec;
    } catch (const KavError&) {
        // A file without these tables is told as what it is.
        notATransferFile(m_name);
    }
}

namespace {
// The arrival whose CAR (the RKSP's office and registration, the arrival
// date, the arrival number) the list showed is still stored: a row deleted,
// renumbered or given another date since then names no arrival.
bool arrivalStillThere(const QString& newCar)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT tgdatang FROM tblDetilPKK WHERE substr(car, 1, 12) = ? AND nodatang = ?"),
                                 {newCar.left(12), newCar.mid(20)});
    while (q.next())
        if (!q.value(0).isNull() && Format(q.value(0), QStringLiteral("yyyymmdd")) == newCar.mid(12, 8))
            return true;
    return false;
}

const QString kListAgain = QStringLiteral(" Pilih Jenis Manifest lagi untuk memuat ulang daftar.");
}

bool TransferLoad::File::LoadAsNew(const QString& fileCar, const QString& newCar)
{
    // The CAR made of an arrival whose number is not six characters (an
    // older database holds such rows) is no CAR: no manifest is made of it.
    if (const QString fault = CarNumberFault(newCar); !fault.isEmpty())
        throw KavError(13,
                       QStringLiteral("Data kedatangan RKSP tidak memberi nomor CAR manifest yang sah (kantor dan "
                                      "registrasi RKSP 12 karakter, tanggal kedatangan yyyymmdd, nomor kedatangan 6 "
                                      "karakter): %1. Manifest tidak diangkat.")
                           .arg(fault),
                       kSource);
    Transaction t;
    // A manifest another installation or an older database stored under the
    // CAR with blanks around it, or in other letters, is that manifest.
    if (KeptStatement(QStringLiteral("SELECT car FROM main.%1 WHERE trim(car) = trim(?) COLLATE NOCASE").arg(m_tables.header))
            .run({newCar})
            .next())
        return false;
    // One CAR names one manifest here, whichever its direction: answers and
    // statuses are found by the CAR alone, and would go to both. The
    // arrival gave its CAR to a manifest of the other direction already.
    const ManifestTables other =
        ManifestTables::of(m_tables.inward ? ManifestDirection::Outward : ManifestDirection::Inward);
    if (Database::exec(QStringLiteral("SELECT 1 FROM main.%1 WHERE trim(car) = trim(?) COLLATE NOCASE").arg(other.tblHeader),
                       {newCar})
            .next())
        throw KavError(13,
                       QStringLiteral("Nomor CAR %1 sudah dipakai %2 Manifest. Manifest tidak diangkat.")
                           .arg(newCar, m_tables.inward ? QStringLiteral("Outward") : QStringLiteral("Inward")),
                       kSource);
    // Rows of the new CAR that no header holds (an older database left them)
    // would join the manifest taken in and go out in its message.
    if (ManifestQueries::rowsWithoutHeader(
            ManifestTables::of(m_tables.inward ? ManifestDirection::Inward : ManifestDirection::Outward), newCar))
        throw KavError(13,
                       QStringLiteral("Data manifest %1 sudah ada tanpa header (pos, HS, dokumen atau kontainer). "
                                      "Manifest tidak diangkat.")
                           .arg(newCar),
                       kSource);
    // The message statuses of a manifest of this CAR deleted or backed up
    // here stay (the delete keeps them, a restore brings its manifest back to
    // them): a manifest taken in under the CAR would show them as its own,
    // and the queue and the gateway would take it as sent.
    if (ManifestQueries::statusesStored(newCar, m_tables.inward))
        throw KavError(13,
                       QStringLiteral("Status pesan manifest %1 masih tersimpan (dari manifest dengan nomor itu yang "
                                      "dihapus atau di-backup sebelumnya). Manifest tidak diangkat.")
                           .arg(newCar),
                       kSource);
    check(fileCar);
    if (!arrivalStillThere(newCar))
        throw KavError(13,
                       QStringLiteral("Data kedatangan RKSP untuk %1 tidak ada lagi (dihapus atau diubah sejak daftar "
                                      "ditampilkan). Manifest tidak diangkat.")
                               .arg(newCar)
                           + kListAgain,
                       kSource);
    try {
        // Under a CAR of its own the manifest has never been sent: it starts
        // unsent and unchecked (EDIT, not complete), without the status and
        // BC 1.1 number the other installation's customs answer gave its CAR
        // there. Under the same CAR it is the same document and keeps them,
        // so it is not sent again; but its HS rows do not travel, so a READY
        // one is checked again before a message is built from it.
        const bool sameCar = newCar.compare(fileCar, Qt::CaseInsensitive) == 0;
        if (sameCar)
            insertRows(m_tables.header, m_checked.value(m_tables.header), {{QStringLiteral("car"), newCar}});
        else
            insertRows(m_tables.header, m_checked.value(m_tables.header),
                       {{QStringLiteral("car"), newCar},
                        {QStringLiteral("status"), QString(DocStatus::Edit)},
                        {QStringLiteral("lengkap"), 0},
                        {QStringLiteral("nobc11"), QVariant(QMetaType(QMetaType::QString))},
                        {QStringLiteral("tgbc11"), QVariant(QMetaType(QMetaType::QString))}});
        insertRows(m_tables.document, m_checked.value(m_tables.document), {{QStringLiteral("car"), newCar}});
        insertRows(m_tables.container, m_checked.value(m_tables.container), {{QStringLiteral("car"), newCar}});
        insertRows(m_tables.detail, m_checked.value(m_tables.detail),
                   {{QStringLiteral("car"), newCar}, {QStringLiteral("oldcar"), fileCar}});
        if (sameCar)
            ManifestChange::BackToEditWhenReady(m_tables.header, newCar);
    } catch (const KavError& e) {
        storingFailed(e, fileCar);
    }
    t.commit();
    return true;
}

TransferLoad::MergeResult TransferLoad::File::Merge(const QString& fileCar, const QString& targetCar)
{
    MergeResult result;
    Transaction t;
    check(fileCar);
    // The target the list showed: a manifest deleted or renumbered since
    // then would receive pos rows without a header.
    KeptStatement targetLookup(QStringLiteral("SELECT status FROM main.%1 WHERE car = ?").arg(m_tables.header));
    QSqlQuery& target = targetLookup.run({targetCar});
    if (!target.next())
        throw KavError(13,
                       QStringLiteral("Manifest %1 tidak ada lagi (dihapus atau dinomori ulang sejak daftar ditampilkan). "
                                      "Tidak ada pos yang digabung.")
                               .arg(targetCar)
                           + kListAgain,
                       kSource);
    // Pos are added only to a manifest being prepared, as the pos page and
    // the upload add them: one whose message is queued, sent or answered
    // keeps the rows it was built from, and one handed to the gateway the
    // rows the gateway took.
    const QString word = GetStatusManifest(target.value(0).isNull() ? QString() : target.value(0).toString());
    target.finish();
    if (!word.isEmpty() && word != QLatin1String("EDIT") && word != QLatin1String("READY"))
        throw KavError(13,
                       QStringLiteral("Manifest %1 berstatus %2; tidak ada pos yang digabung.\r\n"
                                      "Pos hanya dapat ditambah selama manifest berstatus EDIT atau READY.")
                           .arg(targetCar, word),
                       kSource);
    if (ManifestChange::WaitingAtGateway(targetCar.trimmed(), m_tables.inward))
        throw KavError(13,
                       ManifestChange::AtGatewayRefusal(
                           QStringLiteral("Manifest %1: tidak ada pos yang digabung.").arg(targetCar)),
                       kSource);
    // Every appended row keeps the file's CAR: rows of it in the target mean
    // this manifest was merged into it before, and a second merge would
    // double every pos.
    if (KeptStatement(QStringLiteral("SELECT 1 FROM main.%1 WHERE car = ? AND oldcar = ?").arg(m_tables.detail))
            .run({targetCar, fileCar})
            .next())
        throw KavError(13,
                       QStringLiteral("Manifest %1 sudah pernah digabungkan ke manifest %2; pos-posnya tidak digabung "
                                      "lagi.")
                           .arg(fileCar, targetCar),
                       kSource);
    try {
        QStringList merged;
        QStringList appended;
        for (const Group& g : MergeGroups(m_tables.inward)) {
            merged << g.code;
            const bool pos = g.kind == u'D';
            const QString numberColumn = pos ? QStringLiteral("nopos") : QStringLiteral("serirekap");
            const int width = pos ? 4 : 2;
            // The group read trimmed, as the pos numbers and the CAR are
            // matched: " 01I" of another installation is 01I.
            Rows fileRows = read(QStringLiteral("SELECT * FROM %1.%2 WHERE CAST(car AS TEXT) = ? COLLATE NOCASE "
                                                      "AND trim(CAST(kdgrup AS TEXT)) = ? COLLATE NOCASE "
                                                      "ORDER BY trim(CAST(nopos AS TEXT)), trim(CAST(subpos AS TEXT)), "
                                                      "trim(CAST(subsubpos AS TEXT)), trim(CAST(serirekap AS TEXT))")
                                           .arg(kFile, m_tables.detail),
                                       {fileCar, g.code});
            if (fileRows.values.isEmpty())
                continue;
            trimGroups(fileRows.values, fileRows.columns);
            appended << g.code;
            // The next number of the group: one more than the greatest the
            // target has, then one more for every row appended (each
            // appended row is the group's greatest). A pos is numbered as the
            // entry window numbers a new one; a recap series goes past the
            // series its documents hold too: documents an older database
            // left without their recap row would become the appended row's.
            int next = 0;
            if (pos) {
                const ManifestPos::NextNumber first = ManifestPos::GetNextNoPos(
                    ManifestTables::of(m_tables.inward ? ManifestDirection::Inward : ManifestDirection::Outward), targetCar,
                    g.code);
                next = first.number.isEmpty() ? 9999 : first.number.toInt() - 1;
            } else {
                KeptStatement max(QStringLiteral("SELECT MAX(n) FROM (SELECT CAST(serirekap AS INTEGER) AS n FROM main.%1 "
                                                 "WHERE car = ? AND kdgrup = ? UNION ALL SELECT CAST(serirekap AS INTEGER) "
                                                 "FROM main.%2 WHERE car = ? AND kdgrup = ?)")
                                      .arg(m_tables.detail, m_tables.document));
                QSqlQuery& q = max.run({targetCar, g.code, targetCar, g.code});
                if (q.next())
                    next = q.value(0).toInt();
            }
            const int numberField = columnIndex(fileRows.columns, numberColumn);
            const int posField = columnIndex(fileRows.columns, QStringLiteral("nopos"));
            // The rows of one pos of the file (its sub-pos rows) stay one pos
            // here: they share its new number, and its containers and
            // documents are copied once, under it. Blanks around a number
            // (an older database's) do not make another pos of the same
            // number, as the file's check holds them one.
            QVariant previousPos;
            QString number;
            for (const QVariantList& row : fileRows.values) {
                const QVariant filePos = posField < 0 ? QVariant() : row.at(posField);
                const bool samePos = pos && !number.isEmpty() && !filePos.isNull() && !previousPos.isNull()
                                     && filePos.toString().trimmed() == previousPos.toString().trimmed();
                previousPos = filePos;
                if (samePos) {
                    insertRows(m_tables.detail, Rows{fileRows.columns, {row}},
                               {{QStringLiteral("car"), targetCar}, {numberColumn, number}, {QStringLiteral("oldcar"), fileCar}});
                    ++result.rows;
                    continue;
                }
                ++next;
                if (next >= (pos ? 10000 : 100))
                    throw KavError(6,
                                   QStringLiteral("Nomor %1 kelompok %2 manifest %3 melebihi %4.")
                                       .arg(pos ? QStringLiteral("pos") : QStringLiteral("seri rekap"), g.code, targetCar,
                                            pos ? QStringLiteral("9999") : QStringLiteral("99")),
                                   kSource);
                number = QString::number(next).rightJustified(width, u'0');
                insertRows(m_tables.detail, Rows{fileRows.columns, {row}},
                           {{QStringLiteral("car"), targetCar}, {numberColumn, number}, {QStringLiteral("oldcar"), fileCar}});
                ++result.rows;
                if (pos) {
                    // The containers and documents of the pos, under its
                    // number as stored or without the blanks around it: the
                    // container window stores them under the number as
                    // stored, the documents window without the blanks, and
                    // the pos's rows may differ in them.
                    const QString fileNumber = QStringLiteral("CAST(nopos AS TEXT)");
                    for (const QString& table : {m_tables.container, m_tables.document}) {
                        Rows rows = read(QStringLiteral("SELECT * FROM %1.%2 WHERE CAST(car AS TEXT) = ? COLLATE NOCASE "
                                                        "AND trim(CAST(kdgrup AS TEXT)) = ? COLLATE NOCASE AND %3")
                                             .arg(kFile, table, ManifestRows::posNumberIs(fileNumber, filePos)),
                                         {fileCar, g.code, ManifestRows::posNumberBind(filePos)});
                        trimGroups(rows.values, rows.columns);
                        insertRows(table, rows, {{QStringLiteral("car"), targetCar}, {QStringLiteral("nopos"), number}});
                    }
                } else {
                    // The documents of a recap row belong to its series,
                    // stored with the blanks around it or without them.
                    const QVariant fileSeries = numberField < 0 ? QVariant() : row.at(numberField);
                    Rows documents = read(QStringLiteral("SELECT * FROM %1.%2 WHERE CAST(car AS TEXT) = ? COLLATE NOCASE "
                                                         "AND trim(CAST(kdgrup AS TEXT)) = ? COLLATE NOCASE AND %3")
                                              .arg(kFile, m_tables.document,
                                                   ManifestRows::posNumberIs(QStringLiteral("CAST(serirekap AS TEXT)"),
                                                                             fileSeries)),
                                          {fileCar, g.code, ManifestRows::posNumberBind(fileSeries)});
                    trimGroups(documents.values, documents.columns);
                    insertRows(m_tables.document, documents,
                               {{QStringLiteral("car"), targetCar}, {QStringLiteral("serirekap"), number}});
                }
            }
        }
        ReadOnlyPlainFile::Statement& other =
            m_file
                ->statement(
                    QStringLiteral("SELECT DISTINCT trim(CAST(kdgrup AS TEXT)) FROM %1.%2 WHERE CAST(car AS TEXT) = ? COLLATE NOCASE ORDER BY 1")
                        .arg(kFile, m_tables.detail))
                .run({fileCar});
        while (other.next())
            if (!merged.contains(other.value(0).toString(), Qt::CaseInsensitive))
                result.leftOut << other.value(0).toString();
        other.finish();
        // The pos appended have not been checked with the target: a READY
        // target goes back to EDIT until "Cek" has seen them. Its totals
        // are counted again from its rows, as the entry window counts them:
        // the message sends the header's totals, which held none of the
        // pos appended.
        if (result.rows > 0) {
            // The header says which groups hold pos and whether the manifest
            // is nil, as the pos page keeps it when it adds a pos: a nil
            // target is one no longer, and every group appended is held.
            const ManifestDirection direction = m_tables.inward ? ManifestDirection::Inward : ManifestDirection::Outward;
            QString flags = QStringLiteral("nihil = 0");
            for (const QString& code : appended)
                if (const QString flag = ManifestGroups::flagColumn(code, direction); !flag.isEmpty())
                    flags += QStringLiteral(", ") + flag + QStringLiteral(" = -1");
            // The target's header row (car is its key).
            Database::exec(QStringLiteral("UPDATE main.%1 SET %2 WHERE car = ?").arg(m_tables.header, flags), {targetCar});
            ManifestChange::BackToEditWhenReady(m_tables.header, targetCar);
            HeaderTotals::SumHeaderTotals(
                ManifestTables::of(m_tables.inward ? ManifestDirection::Inward : ManifestDirection::Outward), targetCar);
        }
    } catch (const KavError& e) {
        storingFailed(e, fileCar);
    }
    t.commit();
    return result;
}

QStringList TransferLoad::FileCars(const QString& path, const TransferManifest::Tables& tables)
{
    return File(path, tables).Cars();
}

QSqlRecord TransferLoad::FileHeader(const QString& path, const TransferManifest::Tables& tables, const QString& car)
{
    return File(path, tables).Header(car);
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
    return File(path, tables).LoadAsNew(fileCar, newCar);
}

TransferLoad::MergeResult TransferLoad::Merge(const QString& path, const TransferManifest::Tables& tables,
                                              const QString& fileCar, const QString& targetCar)
{
    return File(path, tables).Merge(fileCar, targetCar);
}
