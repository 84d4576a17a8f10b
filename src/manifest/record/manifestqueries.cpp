/*
 * Holds the read statements on the manifest, status and reference tables; no statement written out
 * here changes a row. Results take one of three paths: the small helpers run a query and copy its
 * rows or values out, the Recordset functions hand over an open set of rows, and the ListStatement
 * functions only put together SQL, binds and order for a list to run later. Table names are put
 * into the SQL text, since SQLite cannot bind them, while values from the caller are bound. Where
 * the result is an optional QVariant, nullopt means no row, and a Null column is still a value.
 */
#include "manifest/record/manifestqueries.h"

#include "common/data/recordset.h"
#include "common/text/vbformat.h"
#include "platform/database.h"

#include <QDate>
#include <QSqlQuery>

#include "manifest/message/manifestresponseprint.h"

namespace {
// Copies the rows out, so the list stays usable after the query object is gone.
QList<QSqlRecord> allRows(QSqlQuery q)
{
    QList<QSqlRecord> rows;
    while (q.next())
        rows << q.record();
    return rows;
}

std::optional<QSqlRecord> firstRow(QSqlQuery q)
{
    if (!q.next())
        return std::nullopt;
    return q.record();
}

// Keeps two cases apart: nullopt when there is no row, and a Null QVariant when the row exists but
// its first column is Null. Callers that test only has_value() therefore ask about the row, not
// its content.
std::optional<QVariant> firstValue(QSqlQuery q)
{
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

QList<QVariant> firstColumn(QSqlQuery q)
{
    QList<QVariant> values;
    while (q.next())
        values << q.value(0);
    return values;
}
}

namespace ManifestQueries {

ListStatement hsMaster()
{
    ListStatement st;
    // rowid is listed under the name rid because the tie-break below sorts by it: rows with the
    // same hs then keep one fixed order.
    st.sql = QStringLiteral("SELECT rowid AS rid, hs, Description FROM tbl_hs");
    st.order = SortTerm::ascending({QStringLiteral("hs")});
    st.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return st;
}

QList<QSqlRecord> identityKinds()
{
    return allRows(Database::exec(QStringLiteral("SELECT KdRec, Uraian FROM tblTabel WHERE KdTab = ? ORDER BY KdRec"),
                                  {QStringLiteral("05")}));
}

std::unique_ptr<Recordset> headerKeysFromEnd(const ManifestTables& tables)
{
    const ManifestQuery keys = ManifestRows::headerKeys(tables);
    return std::make_unique<Recordset>(Recordset::keyedFromEnd(Database::main(), keys.sql, keys.binds,
                                                               ManifestRows::lastHeaderKeysSql(tables),
                                                               ManifestRows::headerByKeySql(tables)));
}

std::unique_ptr<Recordset> groupRowsByKey(const ManifestTables& tables, const QString& car, const QString& kdgrup)
{
    const ManifestQuery keys = ManifestRows::groupKeys(tables, car, kdgrup);
    return std::make_unique<Recordset>(
        Recordset::keyed(Database::main(), keys.sql, keys.binds, ManifestRows::groupRowByKey(tables)));
}

std::unique_ptr<Recordset> headersByCar(const ManifestTables& tables)
{
    return std::make_unique<Recordset>(
        Database::main(), QStringLiteral("SELECT * FROM %1 ORDER BY car").arg(tables.tblHeader), QVariantList{});
}

// Makes one pass over the arrivals with this number. A row of the day asked for ends the search at
// once; otherwise the row with the latest readable date is returned after the last row is read. An
// invalid day skips the exact match, so the caller simply gets the latest, and nullopt means that
// no row has the number.
std::optional<Bc10Arrival> bc10Arrival(const QString& nobc, const QDate& day)
{
    // The dates are compared as the days they name: an arrival row an older
    // installation left holds yyyymmdd, which sorts after every ISO date as
    // text. A date no form reads comes only where no row names a day. Rows
    // are read as stored, so that of rows alike the first stored is taken.
    // A number an older database stored with blanks around it is the same number.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT car, tgbc FROM tblDetilPKK WHERE trim(nobc) = ? COLLATE NOCASE ORDER BY rowid"),
        {nobc.trimmed()});
    std::optional<Bc10Arrival> latest;
    QDate latestDay;
    while (q.next()) {
        const QDate rowDay = ReadStoredDate(q.value(1));
        // Two arrivals can carry one number: the one of the day asked for
        // is the one meant.
        if (day.isValid() && rowDay == day)
            return Bc10Arrival{q.value(0), q.value(1)};
        // The first row is taken whatever its date, then replaced only by a readable date that is
        // later. With an unreadable date, then the 1st, the 5th and the 5th again of one month,
        // the result is the third row: the strict comparison keeps the earlier stored of two equal
        // days.
        if (!latest || (rowDay.isValid() && (!latestDay.isValid() || rowDay > latestDay))) {
            latest = Bc10Arrival{q.value(0), q.value(1)};
            latestDay = rowDay;
        }
    }
    return latest;
}

// An arrival whose tgbc is Null gives a Null value, not nullopt; nullopt is kept for a number that
// no arrival carries.
std::optional<QVariant> bc10Date(const QString& nobc, const QDate& day)
{
    if (const std::optional<Bc10Arrival> a = bc10Arrival(nobc, day))
        return a->tgbc;
    return std::nullopt;
}

// Returns kodeagen too, since the stored code can differ from the one asked for in its blanks and
// its case.
std::optional<QSqlRecord> entryAgent(const QString& code)
{
    return firstRow(Database::exec(
        QStringLiteral("select kodeagen, kdnpwp, npwp, namaagen, alamat from tblshipping where "
                       "trim(kodeagen) = trim(?) COLLATE NOCASE"), {code}));
}

std::optional<QSqlRecord> agentIdentity(const QString& agent)
{
    return firstRow(Database::exec(
        QStringLiteral("SELECT kdnpwp, npwp, namaagen, alamat FROM tblShipping WHERE "
                       "trim(kodeagen) = trim(?) COLLATE NOCASE"), {agent}));
}

// The column is a name inside the SQL text and cannot be bound, so it must be one fixed in the
// code, never typed text.
std::optional<QVariant> agentColumn(const QString& agent, const char* column)
{
    return firstValue(Database::exec(
        QStringLiteral("SELECT %1 FROM tblShipping WHERE "
                       "trim(kodeagen) = trim(?) COLLATE NOCASE").arg(QLatin1String(column)), {agent}));
}

QList<QSqlRecord> partiesOfKind(const QString& kind)
{
    return allRows(Database::exec(
        QStringLiteral("SELECT NamaParties, AlmtParties FROM tblParties WHERE kodeparties = ? ORDER BY rowid"), {kind}));
}

std::optional<QVariant> groupRowId(const ManifestTables& tables, const ManifestPosKey& key)
{
    const ManifestQuery q = ManifestRows::groupRowOfKey(tables, key);
    return firstValue(Database::exec(q.sql, q.binds));
}

// Checks that the row id still stands for the pos the user sees: the row must exist and still hold
// the same car, group, pos numbers and B/L. The id alone would also accept a row whose key was
// edited since the list was read.
bool posRowStillShown(const ManifestTables& tables, const QVariant& rid, const ManifestPosKey& key,
                      const QString& nobl)
{
    if (!rid.isValid() || rid.isNull())
        return false;
    // Both sides are brought to empty text with ifnull, because a null QString is bound as Null
    // and a comparison with Null is never true in SQL. A row with no subpos so matches a key with
    // none. The car alone is compared as it stands.
    return firstValue(Database::exec(
                          QStringLiteral("SELECT 1 FROM %1 WHERE id = ? AND car = ? AND trim(ifnull(kdgrup, '')) = ifnull(?, '') COLLATE NOCASE "
                                         "AND trim(ifnull(nopos, '')) = ifnull(?, '') COLLATE NOCASE "
                                         "AND trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE "
                                         "AND trim(ifnull(subsubpos, '')) = ifnull(?, '') COLLATE NOCASE "
                                         "AND trim(ifnull(nobl, '')) = ifnull(?, '') COLLATE NOCASE")
                              .arg(tables.tblDetil),
                          {rid, key.car, key.kdgrup.trimmed(), key.nopos.trimmed(), key.subpos.trimmed(),
                           key.subsubpos.trimmed(), nobl.trimmed()}))
        .has_value();
}

// Finds the id of the pos row with this key and B/L. Without a row id the lowest id among rows
// alike is taken.
std::optional<QVariant> posRowOfBl(const ManifestTables& tables, const ManifestPosKey& key, const QString& nobl,
                                   const QVariant& rowId)
{
    // With the list's row id, that row alone: of two rows alike the one
    // chosen, and none when it has gone or no longer holds the key and B/L.
    QVariantList binds{key.car, key.kdgrup.trimmed(), key.nopos.trimmed(), key.subpos.trimmed(), key.subsubpos.trimmed(),
                       nobl.trimmed()};
    const bool byId = rowId.isValid() && !rowId.isNull();
    // The id is bound last because its condition, put in at %2, follows the six others; SQLite
    // fills the question marks in order.
    if (byId)
        binds << rowId;
    return firstValue(Database::exec(
        QStringLiteral("SELECT id FROM %1 WHERE car = ? AND trim(ifnull(kdgrup, '')) = ifnull(?, '') COLLATE NOCASE "
                       "AND trim(ifnull(nopos, '')) = ifnull(?, '') COLLATE NOCASE AND trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE "
                       "AND trim(ifnull(subsubpos, '')) = ifnull(?, '') COLLATE NOCASE AND trim(ifnull(nobl, '')) = ifnull(?, '') COLLATE NOCASE%2 "
                       "ORDER BY id LIMIT 1")
            .arg(tables.tblDetil, byId ? QStringLiteral(" AND id = ?") : QString()),
        binds));
}

// Of several rows with this pos number the first stored one counts. A row whose bruto is Null
// gives 0, while nullopt says that there is no such row.
std::optional<double> parentGross(const ManifestTables& tables, const QString& car, const QString& kdgrup,
                                  const QString& nopos)
{
    // posNumberIs writes the condition and posNumberBind gives its value, so both must get the
    // same nopos.
    const std::optional<QVariant> v = firstValue(Database::exec(
        QStringLiteral("SELECT bruto FROM %1 WHERE car = ? AND kdgrup = ? AND %2 ORDER BY rowid")
            .arg(tables.tblDetil, ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos)),
        {car, kdgrup, ManifestRows::posNumberBind(nopos)}));
    if (!v)
        return std::nullopt;
    return v->toDouble();
}

// Expects the car in the statement's first column and the text in its second. The keys are
// trimmed, so a lookup must use a trimmed car as well.
QHash<QString, QString> firstPerCar(const QString& sql, const QVariantList& binds)
{
    QHash<QString, QString> first;
    QSqlQuery q = Database::exec(sql, binds);
    while (q.next()) {
        const QString car = q.value(0).toString().trimmed();
        // QHash::insert would replace an entry already there, so without this test the last row of
        // a car would win instead of the first.
        if (!first.contains(car))
            first.insert(car, q.value(1).toString());
    }
    return first;
}

// With edi, only headers that have no nobc11 yet are listed, in the order of their sequence: the
// car has 6 + 6 + 8 = 20 characters before it, and SUBSTR counts from 1, hence position 21.
// Without edi nobc11 does not matter. A Null lengkap is left out either way, as Null <> 0 is not
// true.
QList<QSqlRecord> completeHeaders(const QString& tblHeader, bool edi)
{
    // tblHeader is one of the direction's table names, never user text.
    return allRows(Database::exec(
        edi ? QStringLiteral("SELECT car, nmangk, kdkpbc FROM %1 WHERE lengkap <> 0 AND (nobc11 IS NULL OR "
                             "TRIM(nobc11) = '') ORDER BY SUBSTR(car, 21, 6)")
                  .arg(tblHeader)
            : QStringLiteral("SELECT car, nmangk, kdkpbc FROM %1 WHERE lengkap <> 0").arg(tblHeader)));
}

QHash<QString, QString> originalMessageStates(const QString& direction)
{
    // Blanks around the direction and the kind, and their case, do not
    // count; trim() drops the column's collation, so NOCASE is named again.
    return firstPerCar(
        QStringLiteral("SELECT car, status FROM tblStatusKom WHERE TRIM(jndokumen) = ? COLLATE NOCASE "
                       "AND TRIM(kodekirim) = 'Original' COLLATE NOCASE"),
        {direction});
}

// With edi this is the counterpart of completeHeaders: nobc11 must be filled, so a header with
// lengkap set is in exactly one of the two lists. Without edi both list the same headers, here
// sorted by car.
QList<QSqlRecord> changeableHeaders(const QString& tblHeader, bool edi)
{
    return allRows(Database::exec(
        edi ? QStringLiteral("SELECT car, nmangk, kdkpbc FROM %1 WHERE lengkap <> 0 AND TRIM(ifnull(nobc11, '')) <> '' "
                             "ORDER BY SUBSTR(car, 21, 6)")
                  .arg(tblHeader)
            : QStringLiteral("SELECT car, nmangk, kdkpbc FROM %1 WHERE lengkap <> 0 ORDER BY car").arg(tblHeader)));
}

// Gives the status in words, not its code. The join needs a tblTabel row for the code, so a car
// whose statuses have no such row is absent from the result.
QHash<QString, QString> wholeMessageWords(const QString& direction)
{
    // The queue writes a whole-manifest message with the pos "0000" (and no
    // sub-pos), older rows may hold empty texts; both count as no pos. A
    // message of a group (an outward 09I) is not the whole manifest's.
    return firstPerCar(
        QStringLiteral("SELECT s.car, t.Uraian FROM tblStatusKom s, tblTabel t WHERE TRIM(s.jndokumen) = ? COLLATE NOCASE "
                       "AND TRIM(ifnull(s.kdgrup, '')) = '' "
                       "AND TRIM(ifnull(s.nopos, '')) IN ('', '0000') AND TRIM(ifnull(s.subpos, '')) IN ('', '00') "
                       "AND t.KdTab = '01' AND t.KdRec = s.status ORDER BY s.car"),
        {direction});
}

// Its count Null, blank text (which SQLite ranks above every number) or not
// above 0.
const char* const kNotSplit = "(npecah IS NULL OR TRIM(npecah) = '' OR NOT (npecah > 0))";

QList<QStringList> posKeys(const QString& tblDetil, const QString& car, bool change)
{
    // Pos rows only: a recap row has no pos a message could name. A change
    // names a pos that was not split.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT ifnull(kdgrup, ''), ifnull(nopos, ''), ifnull(subpos, ''), ifnull(subsubpos, ''), id, "
                       "ifnull(nobl, '') FROM %1 WHERE car = ? AND TRIM(ifnull(nopos, '')) <> ''%2 ORDER BY car, kdgrup, nopos, subpos, subsubpos")
            .arg(tblDetil, change ? QStringLiteral(" AND ") + QLatin1String(kNotSplit) : QString()),
        {car});
    QList<QStringList> keys;
    // Callers read the parts by position: kdgrup, nopos, subpos, subsubpos, id, nobl. The id at
    // index 4 is what posRowStillUnsplit looks for.
    while (q.next())
        keys << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString(), q.value(5).toString()};
    return keys;
}

// Uses the same condition as posKeys does for a change, so the list and this later check cannot
// disagree: npecah Null, blank or 0 passes, 2 does not. A row that is gone, or a Null rid, gives
// false.
bool posRowStillUnsplit(const ManifestTables& tables, const QVariant& rid)
{
    return firstValue(Database::exec(
                          QStringLiteral("SELECT 1 FROM %1 WHERE id = ? AND %2").arg(tables.tblDetil, QLatin1String(kNotSplit)),
                          {rid}))
        .has_value();
}

QList<QSqlRecord> generalResponses()
{
    return allRows(Database::exec(QStringLiteral("SELECT tgres, keterangan FROM tblResponMan WHERE kdres = '90'")));
}

ListStatement responseManifests(bool client, const QString& first)
{
    // A manifest's first response row stands for its others, found through
    // the CAR's index.
    ListStatement st;
    // IS is used instead of = because it treats two Nulls as equal: all rows with a Null car fall
    // together into one line, where = would drop them.
    st.sql = QStringLiteral("SELECT car FROM tblResponMan "
                            "WHERE rowid = (SELECT min(x.rowid) FROM tblResponMan x WHERE x.car IS tblResponMan.car)");
    // Compares the sixth character from the end of the car, which in a car of 26 characters is
    // position 21, the first of its sequence. Only here is `first` used, and it must be a single
    // character to match.
    if (client) {
        st.sql += QStringLiteral(" AND SUBSTR(car, LENGTH(car) - 5, 1) = ?");
        st.binds = {first};
    }
    st.order = SortTerm::ascending({QStringLiteral("car")});
    return st;
}

// The rows come from the database that ResponseDatabase names for gatewayClient, not from the
// default one. A response whose kdres has no entry under KdTab '20' is left out by the join.
QList<QSqlRecord> responsesOf(bool gatewayClient, const QString& car)
{
    return allRows(Database::exec(ManifestResponsePrint::ResponseDatabase(gatewayClient),
        QStringLiteral("SELECT t.Uraian, r.kdkpbc, r.tgres, r.wkres, r.keterangan, r.kdres, r.car "
                       "FROM tblResponMan r, tblTabel t WHERE r.car = ? AND t.KdRec = r.kdres AND t.KdTab = '20'"),
        {car}));
}

ListStatement statusRows(bool cancelMode)
{
    // Rows alike in every listed column are one line: the first of them
    // stands for the others, found through the reference's index.
    ListStatement st;
    // The text is fetched by a subquery with LIMIT 1, not by a join, so a code stored twice in
    // tblTabel does not double a line; EXISTS then drops statuses without any text. The min(rowid)
    // part must compare each column listed from tblStatusKom: one added to the list but not there
    // would hide rows that differ only in it. IS makes Nulls count as alike.
    st.sql = QStringLiteral(
        "SELECT rowid AS rid, snrf, car, kodekirim, jndokumen, kdkpbc, tgproses, jamproses, status, "
        "(SELECT t.Uraian FROM tblTabel t WHERE TRIM(t.KdTab) = '01' AND TRIM(t.KdRec) = TRIM(tblStatusKom.status) COLLATE NOCASE "
        "ORDER BY t.KdTab, t.KdRec LIMIT 1) AS uraian "
        "FROM tblStatusKom "
        "WHERE EXISTS (SELECT 1 FROM tblTabel t WHERE TRIM(t.KdTab) = '01' AND TRIM(t.KdRec) = TRIM(tblStatusKom.status) COLLATE NOCASE) "
        "AND rowid = (SELECT min(x.rowid) FROM tblStatusKom x WHERE x.snrf IS tblStatusKom.snrf "
        "AND x.car IS tblStatusKom.car AND x.kodekirim IS tblStatusKom.kodekirim "
        "AND x.jndokumen IS tblStatusKom.jndokumen AND x.kdkpbc IS tblStatusKom.kdkpbc "
        "AND x.tgproses IS tblStatusKom.tgproses AND x.jamproses IS tblStatusKom.jamproses "
        "AND x.status IS tblStatusKom.status)");
    // Filtering after the choice of the first row loses nothing: status is among the compared
    // columns, so rows standing for one another share it.
    if (cancelMode)
        st.sql += QStringLiteral(" AND trim(status) = '02'");
    st.order = SortTerm::ascending({QStringLiteral("tgproses"), QStringLiteral("jamproses")});
    st.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return st;
}

// Runs the list's own statement as a subquery with its binds, and stops at the first row. The
// order is left out, since it cannot change whether there are rows.
bool listHasRows(const ListStatement& st)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM (") + st.sql + QStringLiteral(") LIMIT 1"), st.binds);
    return q.next();
}

QList<QSqlRecord> readyHeaders(const QString& tblHeader, const std::optional<QString>& car)
{
    QString sql = QStringLiteral("SELECT car, nmangk, kdkpbc, nihil FROM %1 WHERE lengkap <> 0").arg(tblHeader);
    QVariantList binds;
    // Only nullopt lists all headers; a car that is given but empty still filters, and so does not
    // widen the list.
    if (car) {
        sql += QStringLiteral(" AND car = ?");
        binds << *car;
    }
    return allRows(Database::exec(sql + QStringLiteral(" ORDER BY rowid"), binds));
}

// Returns each message row in stored order, whatever its kodekirim, so one car can come several
// times; originalMessageStates instead keeps one status for each car.
QList<QSqlRecord> messageStates(const QString& direction)
{
    return allRows(Database::exec(
        QStringLiteral("SELECT car, status FROM tblStatusKom WHERE TRIM(jndokumen) = ? COLLATE NOCASE ORDER BY rowid"),
        {direction.trimmed()}));
}

std::optional<QVariant> statusText(const QString& code)
{
    return firstValue(
        Database::exec(QStringLiteral("SELECT uraian FROM tblTabel WHERE kdrec = ? ORDER BY rowid"), {code}));
}

// The argument has three states: true for outward groups, false for inward ones, nullopt for all.
QList<QSqlRecord> groups(std::optional<bool> outward)
{
    // The empty case must be tested before *outward is read, as reading an empty optional is
    // undefined.
    const QString direction = !outward ? QString()
                            : *outward ? QStringLiteral("outward <> 0")
                                       : QStringLiteral("inward <> 0");
    return allRows(Database::exec(QStringLiteral("SELECT kdgrup, urkdgrup FROM tblGrup") +
                                  (outward ? QStringLiteral(" WHERE ") + direction : QString()) +
                                  QStringLiteral(" ORDER BY rowid")));
}

// Rows without a group give one Null entry, which SQLite sorts to the front.
QList<QVariant> usedGroups(const QString& tblDetil, const QString& car)
{
    return firstColumn(Database::exec(
        QStringLiteral("SELECT DISTINCT kdgrup FROM %1 WHERE car = ? ORDER BY kdgrup").arg(tblDetil), {car}));
}

QList<QSqlRecord> uploadIdentityKinds()
{
    return allRows(Database::exec(QStringLiteral("SELECT KdRec, Uraian FROM tblTabel WHERE KdTab = '05' ORDER BY KdRec")));
}

std::optional<QSqlRecord> uploadAgent(const QString& code)
{
    return firstRow(Database::exec(
        QStringLiteral("SELECT NamaAgen, alamat, kdnpwp, NPWP FROM tblShipping WHERE "
                       "trim(kodeagen) = trim(?) COLLATE NOCASE"), {code}));
}

// Several rows can carry one ship name, so all their registers are returned, repeated or Null ones
// too; an empty list means that the name is not stored.
QList<QVariant> shipRegisters(const QString& nmkapal)
{
    return firstColumn(Database::exec(QStringLiteral("SELECT regkapal FROM tblkapal WHERE nmkapal = ?"), {nmkapal}));
}

std::optional<QSqlRecord> headerOfCar(const QString& tblHeader, const QString& car)
{
    return firstRow(Database::exec(QStringLiteral("SELECT * FROM ") + tblHeader + QStringLiteral(" WHERE car = ?"), {car}));
}

// Serves as the `taken` test when a new number is sought. It looks at five tables in both
// directions and then at the statuses, at most eleven statements, and stops at the first hit. Rows
// left without a header count too; otherwise a new manifest with that car would take them over as
// its own.
bool carTaken(const QString& car)
{
    for (const ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward}) {
        const ManifestTables t = ManifestTables::of(d);
        for (const QString& table : {t.tblHeader, t.tblDetil, t.tblhs, t.tblDokumen, t.tblContainer})
            if (Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ?").arg(table), {car}).next())
                return true;
    }
    // The message statuses of a manifest backed up and deleted stay here
    // for it.
    return Database::exec(QStringLiteral("SELECT 1 FROM tblStatusKom WHERE car = ?"), {car}).next();
}

// A status row with a blank jndokumen names no direction and so counts for both: such a row makes
// this true for inward and outward alike.
bool statusesStored(const QString& car, bool inward)
{
    return Database::exec(QStringLiteral("SELECT 1 FROM tblStatusKom WHERE car = ? "
                                         "AND (TRIM(IFNULL(jndokumen, '')) = ? COLLATE NOCASE OR TRIM(IFNULL(jndokumen, '')) = '')"),
                          {car, inward ? QStringLiteral("IN") : QStringLiteral("OUT")})
        .next();
}

// Looks in one direction only. An existing header settles the answer at once; without one, a
// single row in any of the four other tables is enough for true, and a car found nowhere gives
// false.
bool rowsWithoutHeader(const ManifestTables& t, const QString& car)
{
    if (Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ?").arg(t.tblHeader), {car}).next())
        return false;
    for (const QString& table : {t.tblDetil, t.tblhs, t.tblDokumen, t.tblContainer})
        if (Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ?").arg(table), {car}).next())
            return true;
    return false;
}
}
