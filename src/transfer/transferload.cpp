/*
 * Reads the manifests of a transfer file and brings them into the working database, either as a
 * new manifest or appended to another one. The file is attached under the schema name trf beside
 * main, so plain SQL can copy between the two. FileCars and FileHeader only read it; LoadAsNew and
 * Merge write inside a transaction and keep the file's number in oldcar. RkspArrivals needs no
 * file and reads the working database's RKSP tables.
 */
#include "transfer/transferload.h"

#include "common/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/plaindatabase.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kSchema = QStringLiteral("trf");
const QString kSource = QStringLiteral("frmAngkatTransfer");

QStringList columnsOf(const QString& qualifiedTable)
{
    // The condition is false for every row, so no data is read, yet the result still carries the
    // column names.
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
    // Gives the place of a column in set, or -1. Case is ignored because SQLite takes CAR and car
    // as one column, which the INSERT must not name twice.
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
    // What the file lacks goes at the end: with car and oldcar in set and the file columns car and
    // nopos, the SELECT list becomes ?,"nopos",?.
    for (int i = 0; i < set.size(); ++i)
        if (!used[i]) {
            cols << quoted(set[i].first);
            exprs << QStringLiteral("?");
            binds << set[i].second;
        }
    // The WHERE values are bound last because their marks follow those of the SELECT list. One
    // arg() call fills every place at once, so a percent sign in a column name is not taken for a
    // placeholder.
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
}

QString TransferLoad::Arrival::line() const
{
    // An arrival without tgtiba leaves a blank at the end of the line.
    return carr + u' ' + nmkapal + u' ' + tgtiba;
}

const QList<TransferLoad::Group>& TransferLoad::MergeGroups(bool inward)
{
    // The letter picks the column Merge renumbers: D for nopos, R for serirekap. The groups are
    // merged in the order listed.
    static const QList<Group> in{{"01I", u'D'}, {"02I", u'D'}, {"03I", u'R'}, {"04I", u'D'}, {"05I", u'R'},
                                 {"06I", u'D'}, {"07X", u'R'}, {"10E", u'R'}, {"11E", u'D'}};
    static const QList<Group> out{{"12E", u'D'}, {"13E", u'D'}, {"10E", u'R'}, {"09I", u'D'},
                                  {"08X", u'D'}, {"03I", u'R'}, {"05I", u'R'}, {"07X", u'R'}};
    return inward ? in : out;
}

QStringList TransferLoad::FileCars(const QString& path, const TransferManifest::Tables& tables)
{
    // Declared before the query and so destroyed after it: the file is still there while rows are
    // read.
    AttachedPlainFile file(path, kSchema);
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM %1.%2 ORDER BY car").arg(kSchema, tables.header));
    QStringList cars;
    while (q.next())
        cars << q.value(0).toString();
    return cars;
}

QSqlRecord TransferLoad::FileHeader(const QString& path, const TransferManifest::Tables& tables, const QString& car)
{
    AttachedPlainFile file(path, kSchema);
    QSqlQuery q =
        Database::exec(QStringLiteral("SELECT * FROM %1.%2 WHERE car = ?").arg(kSchema, tables.header), {car});
    // A car the file does not hold gives an empty record, which isEmpty() tells.
    return q.next() ? q.record() : QSqlRecord();
}

QList<TransferLoad::Arrival> TransferLoad::RkspArrivals()
{
    // One entry comes from each arrival row, not from each document; the inner join drops rows
    // without a header.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT D.car, D.tgdatang, D.nodatang, H.nmkapal, D.tgtiba "
                                                "FROM tblDetilPKK D JOIN tblHeaderPKK H ON H.car = D.car "
                                                "ORDER BY D.car, D.nodatang"));
    QList<Arrival> out;
    while (q.next()) {
        // A row without an arrival date gives no CAR.
        if (q.value(1).isNull() || q.value(1).toString().trimmed().isEmpty())
            continue;
        Arrival a;
        // The first 12 characters stay and the rest is rebuilt from the arrival row: car
        // 04030012345620300101999001 with the date 2030-01-02 and nodatang 000007 gives
        // 04030012345620300102000007.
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
    AttachedPlainFile file(path, kSchema);
    // Declared after the file, so the transaction ends before the file is released. The check for
    // newCar lies inside it, ahead of the first copy, so false means nothing was written.
    Transaction t;
    if (Database::exec(QStringLiteral("SELECT car FROM main.%1 WHERE car = ?").arg(tables.header), {newCar}).next())
        return false;
    const QString where = QStringLiteral("car = ?");
    copyRows(tables.header, {{QStringLiteral("car"), newCar}}, where, {fileCar});
    copyRows(tables.document, {{QStringLiteral("car"), newCar}}, where, {fileCar});
    copyRows(tables.container, {{QStringLiteral("car"), newCar}}, where, {fileCar});
    copyRows(tables.detail, {{QStringLiteral("car"), newCar}, {QStringLiteral("oldcar"), fileCar}}, where, {fileCar});
    t.commit();
    return true;
}

// Appends the file's rows to targetCar, each numbered after the highest one in its group. The
// target's header is not touched, and an exception on the way leaves before the commit.
TransferLoad::MergeResult TransferLoad::Merge(const QString& path, const TransferManifest::Tables& tables,
                                              const QString& fileCar, const QString& targetCar)
{
    MergeResult result;
    AttachedPlainFile file(path, kSchema);
    Transaction t;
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
        // All rows are read before the first insert, so no open result stands over them while the
        // tables change; their sorting makes the new numbers follow the file's order.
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
            // MAX over no rows yields NULL, which toInt() reads as 0, so an empty group starts at
            // 1. The cast compares numbers: as text, '9' would rank above '0010'.
            const int next = (max.next() ? max.value(0).toInt() : 0) + 1;
            max.finish();
            // The number must fit its width: after 9999 a position would get 10000 and stops here,
            // as a recap series does after 99.
            if (next >= (pos ? 10000 : 100))
                throw KavError(6,
                               QStringLiteral("Nomor %1 kelompok %2 manifest %3 melebihi %4.")
                                   .arg(pos ? QStringLiteral("pos") : QStringLiteral("seri rekap"), g.code, targetCar,
                                        pos ? QStringLiteral("9999") : QStringLiteral("99")),
                               kSource);
            // Zeros fill the left: 8 becomes 0008 as a position and 08 as a recap series.
            const QString number = QString::number(next).rightJustified(width, u'0');
            insertRow(tables.detail, row,
                      {{QStringLiteral("car"), targetCar}, {numberColumn, number}, {QStringLiteral("oldcar"), fileCar}});
            ++result.rows;
            if (pos) {
                // Containers and documents are found by the file's old nopos and written with the
                // new one, so they stay tied to their row: if position 0001 is stored as 0008, its
                // containers go to 0008 too.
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
    // Groups outside the list are reported, not copied: an inward file with 09I rows returns 09I
    // in leftOut.
    QSqlQuery other = Database::exec(
        QStringLiteral("SELECT DISTINCT kdgrup FROM %1.%2 WHERE car = ? ORDER BY kdgrup").arg(kSchema, tables.detail),
        {fileCar});
    while (other.next())
        if (!merged.contains(other.value(0).toString(), Qt::CaseInsensitive))
            result.leftOut << other.value(0).toString();
    other.finish();
    t.commit();
    return result;
}
