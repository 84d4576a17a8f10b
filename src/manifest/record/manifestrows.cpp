/*
 * Builds the SQL text and bound values that read a manifest's headers, pos rows and containers;
 * nothing is executed here. Table names come from the ManifestTables of the direction and are put
 * into the text, while keys travel as bound values in the order of the question marks. The pos
 * conditions come in pairs, one function giving the text and another its values, and both must be
 * given the same key. PlainPos puts one question, whether a row is a whole pos or a part, both in
 * SQL and on values already read.
 */
#include "manifest/record/manifestrows.h"

namespace {
// A sub number bound as compared: without its blanks, a Null as empty text.
QString subNumberBind(const QString& number)
{
    const QString t = number.trimmed();
    // The literal keeps the value non-null: a null QString would be bound as SQL Null, and "=
    // Null" matches no row.
    return t.isEmpty() ? QStringLiteral("") : t;
}
}

QStringList ManifestRows::headerKey() { return {QStringLiteral("car")}; }

QStringList ManifestRows::posKey()
{
    return {QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("nopos"), QStringLiteral("subpos"),
            QStringLiteral("subsubpos")};
}

ManifestQuery ManifestRows::headers(const ManifestTables& t)
{
    // The cast makes the order numeric, so 9 comes before 10 whatever the padding; a car shorter
    // than 21 characters counts as 0 and comes first.
    return {QStringLiteral("SELECT * FROM %1 ORDER BY CAST(substr(car, 21) AS INTEGER), car").arg(t.tblHeader), {}};
}

ManifestQuery ManifestRows::headerKeys(const ManifestTables& t)
{
    return {QStringLiteral("SELECT car FROM %1 ORDER BY CAST(substr(car, 21) AS INTEGER), car").arg(t.tblHeader), {}};
}

QString ManifestRows::lastHeaderKeysSql(const ManifestTables& t)
{
    return QStringLiteral("SELECT car FROM %1 ORDER BY CAST(substr(car, 21) AS INTEGER) DESC, car DESC LIMIT ?")
        .arg(t.tblHeader);
}

QString ManifestRows::headerByKeySql(const ManifestTables& t)
{
    return QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t.tblHeader);
}

QString ManifestRows::headerOfNamedCarSql(const QString& headerTable)
{
    // "car <> ?" is 0 for the exact form and 1 for the others, so the exact one sorts first.
    return QStringLiteral("SELECT car, rowid FROM %1 WHERE trim(car) = trim(?) COLLATE NOCASE ORDER BY car <> ?, rowid LIMIT 1")
        .arg(headerTable);
}

ManifestQuery ManifestRows::groupRows(const ManifestTables& t, const QString& car, const QString& kdgrup)
{
    return {QStringLiteral("SELECT * FROM %1 WHERE car = ? AND kdgrup = ? ORDER BY nopos, subpos, subsubpos").arg(t.tblDetil),
            {car, kdgrup}};
}

// Null fails "nopos > ''" just as empty text does, but a number of blanks only passes.
ManifestQuery ManifestRows::groupKeys(const ManifestTables& t, const QString& car, const QString& kdgrup)
{
    // Pos rows only: a recap row of the group (no pos number) is neither
    // shown nor changed nor deleted by the entry window.
    return {QStringLiteral("SELECT nopos, subpos, subsubpos, rowid AS rid FROM %1 WHERE car = ? AND kdgrup = ? "
                           "AND nopos > '' ORDER BY nopos, subpos, subsubpos, rowid")
                .arg(t.tblDetil),
            {car, kdgrup}};
}

QString ManifestRows::groupRowByKey(const ManifestTables& t)
{
    // IS also matches a Null sub number, which "=" would not. The rowid picks the row; the three
    // numbers make the read come back empty once it is renumbered.
    return QStringLiteral("SELECT *, rowid AS rid FROM %1 WHERE nopos IS ? AND subpos IS ? AND subsubpos IS ? AND rowid = ?")
        .arg(t.tblDetil);
}

ManifestQuery ManifestRows::groupRowOfKey(const ManifestTables& t, const ManifestPosKey& k)
{
    return {QStringLiteral("SELECT rowid FROM %1 WHERE car = ? AND kdgrup = ? AND trim(ifnull(nopos, '')) = ? COLLATE NOCASE "
                           "AND trim(ifnull(subpos, '')) = ? COLLATE NOCASE AND trim(ifnull(subsubpos, '')) = ? COLLATE NOCASE "
                           "ORDER BY nopos, subpos, subsubpos, rowid LIMIT 1")
                .arg(t.tblDetil),
            {k.car, k.kdgrup, k.nopos.trimmed(), k.subpos.trimmed(), k.subsubpos.trimmed()}};
}

ListStatement ManifestRows::groupList(const ManifestTables& t, const QString& car, const QString& kdgrup)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT rowid AS rid, nopos, subpos, subsubpos, nobl, nmshipper FROM %1 "
                            "WHERE car = ? AND kdgrup = ? AND nopos > ''")
                 .arg(t.tblDetil);
    st.binds = {car, kdgrup};
    st.order = SortTerm::ascending({QStringLiteral("nopos"), QStringLiteral("subpos"), QStringLiteral("subsubpos")});
    // Rows alike in all three numbers need a fixed order, or reading by pages could repeat or skip
    // one.
    st.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return st;
}

ManifestQuery ManifestRows::containersOfPos(const ManifestTables& t, const ManifestPosKey& k)
{
    return {QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY nocont, rowid").arg(t.tblContainer, posKeyIs(k)),
            posKeyBinds(k)};
}

QString ManifestRows::posKeyIs(const ManifestPosKey& k)
{
    // Only the three numbers are compared without blanks and case; car and kdgrup must match
    // exactly as stored.
    return QStringLiteral("car = ? AND kdgrup = ? AND %1 AND trim(ifnull(subpos, '')) = ? COLLATE NOCASE "
                          "AND trim(ifnull(subsubpos, '')) = ? COLLATE NOCASE")
        .arg(posNumberIs(QStringLiteral("nopos"), k.nopos));
}

QVariantList ManifestRows::posKeyBinds(const ManifestPosKey& k)
{
    return {k.car, k.kdgrup, posNumberBind(k.nopos), subNumberBind(k.subpos), subNumberBind(k.subsubpos)};
}

QString ManifestRows::posNumberText(const QString& number)
{
    const QString t = number.trimmed();
    return t.isEmpty() ? number : t;
}

QString ManifestRows::posNumberIs(const QString& column, const QVariant& nopos)
{
    // "0002 " is compared trimmed and so finds "0002", while "  " finds only a number stored as
    // those same two blanks. A Null number matches no row.
    return nopos.toString().trimmed().isEmpty() ? column + QStringLiteral(" = ?")
                                        : QStringLiteral("trim(ifnull(%1, '')) = ? COLLATE NOCASE").arg(column);
}

QVariant ManifestRows::posNumberBind(const QVariant& nopos)
{
    // Chooses by the same test as posNumberIs, so the value always fits the form of the condition.
    return nopos.toString().trimmed().isEmpty() ? nopos : QVariant(nopos.toString().trimmed());
}

QString PlainPos::noPartCondition(const QString& column)
{
    // Null, "" and " 00 " name no part; "01" does, and so does a single "0".
    return QStringLiteral("trim(ifnull(%1, '')) IN ('', '00')").arg(column);
}

QString PlainPos::condition(const QString& alias)
{
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    return noPartCondition(prefix + QStringLiteral("subpos")) + QStringLiteral(" AND ")
           + noPartCondition(prefix + QStringLiteral("subsubpos"));
}

bool PlainPos::noPart(QStringView subNumber)
{
    const QStringView t = subNumber.trimmed();
    return t.isEmpty() || t == u"00";
}

// Both numbers must name no part: "00" with "01" is a part. Keep this in step with condition(), or
// lists and lookups would disagree.
bool PlainPos::isPlain(QStringView subpos, QStringView subsubpos) { return noPart(subpos) && noPart(subsubpos); }
