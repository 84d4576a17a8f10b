/*
 * Turns a kind number into a caption and a statement, runs that statement into pairs of texts, and
 * turns the row taken into the code and name the caller receives. CariDataQuery supplies the
 * parts, CariDataKind::ordered joins them, and CariDataRows reads the result by the column aliases
 * tValue1 and tValue2. CariDataTake needs the same kind number the rows came from, because which
 * column holds the code differs between kinds. LoadAgentList stands apart: it walks a recordset
 * its caller already opened and moves that recordset's position.
 */
#include "common/data/caridata.h"

#include "common/data/liststatement.h"
#include "common/data/recordset.h"
#include "platform/database.h"


// The aliases are a contract: CariDataRows reads tValue1 and tValue2 by name, and the sort terms
// name tValue1, tValue2, tRow or tNodatang, so a renamed alias must change in both places.
CariDataKind CariDataQuery(int kind, const QString& agentCode)
{
    // Each kind's rows in the order the search has always shown them, the
    // code (or the row's own id) making each row's place one place.
    switch (kind) {
    case 0:
        return {QStringLiteral("Cari Data Pelabuhan"),
                QStringLiteral("SELECT nmport As tValue1, kdport As tValue2 FROM tblPelabuhan"), {},
                SortTerm::by(QStringLiteral("tValue1")), SortTerm::by(QStringLiteral("tValue2"))};
    case 1:
        return {QStringLiteral("Cari Data Pelabuhan Luar Negeri"),
                QStringLiteral("SELECT nmport As tValue1, kdport as tValue2 FROM PortLN"), {}, SortTerm::by(QStringLiteral("tValue1")),
                SortTerm::by(QStringLiteral("tValue2"))};
    case 2:
        return {QStringLiteral("Cari Data Pelabuhan Dalam Negeri"),
                QStringLiteral("SELECT nmport As tValue1, kdport as tValue2 FROM PortDN"), {}, SortTerm::by(QStringLiteral("tValue1")),
                SortTerm::by(QStringLiteral("tValue2"))};
    case 3:
        return {QStringLiteral("Cari Data KPBC"), QStringLiteral("SELECT urkdkpbc As tValue1, kdkpbc As tValue2 FROM tblKPBC"),
                {}, SortTerm::by(QStringLiteral("tValue1")), SortTerm::by(QStringLiteral("tValue2"))};
    case 4:
        return {QStringLiteral("Cari Data Negara/Bendera"),
                QStringLiteral("SELECT nmcountry As tValue1, kdcountry As tValue2 FROM tblCountry"), {},
                SortTerm::by(QStringLiteral("tValue1")), SortTerm::by(QStringLiteral("tValue2"))};
    // The order is empty here, so tRow alone places the rows; rowid is selected under that alias
    // to give the tie-break a column of the statement to name.
    case 5:
        // Only the ship name: the "Kode" column stays empty.
        return {QStringLiteral("Cari Data Kapal"), QStringLiteral("SELECT rowid AS tRow, nmkapal As tValue1 FROM tblKapal"),
                {}, {}, SortTerm::by(QStringLiteral("tRow"))};
    // The agent code travels as a bind for the ? mark, not as part of the text. Blanks around it
    // and letter case do not count: a stored "ab " answers to "AB".
    case 6:
        // The flag (tValue3) has no column in the two-column list.
        return {QStringLiteral("Daftar Kapal"),
                QStringLiteral("SELECT rowid AS tRow, nmkapal as tValue1,kdagen as tValue2,flag as tValue3 FROM tblKapal "
                               "where trim(kdagen) = trim(?) COLLATE NOCASE"),
                {agentCode}, {}, SortTerm::by(QStringLiteral("tRow"))};
    case 7:
        return {QStringLiteral("Cari Data Partner"),
                QStringLiteral("SELECT rowid AS tRow, nmlokal as tValue1,kdkpbc as tValue2 FROM tblPartner"), {},
                SortTerm::by(QStringLiteral("tValue1")), SortTerm::by(QStringLiteral("tRow"))};
    // The aliases are crossed compared with kind 7: the code is tValue1 and the name tValue2.
    // CariDataTake can then hand the pair back unswapped, while the rows still sort by name.
    case 8:
        return {QStringLiteral("Cari Data Agen Sodravemi"),
                QStringLiteral("SELECT namaagen as tValue2, kodeagen as tValue1 FROM tblShipping"), {},
                SortTerm::by(QStringLiteral("tValue2")), SortTerm::by(QStringLiteral("tValue1"))};
    case 9:
        return {QStringLiteral("Kode Kemasan"), QStringLiteral("SELECT urkemas as tValue1, kdkemas as tValue2 FROM tblKemasan"),
                {}, {}, SortTerm::by(QStringLiteral("tValue2"))};
    // The join gives one row for each detail line with a non-empty nobc, so one car can appear
    // several times; tNodatang then orders the rows within it. A Null nobc fails the <> test and
    // is left out too.
    case 10:
        return {QStringLiteral("Daftar Nobc 1.0"),
                QStringLiteral("SELECT H.*,H.car as tValue2, nobc as tValue1, D.nodatang AS tNodatang, tgbc, novoy, tgvoy, "
                               "jamvoy, tgtiba, jamtiba, tgjalan, jamjalan From tblDetilPkk As D, tblHeaderPkk As H Where "
                               "H.car = D.car and  h.kddok='781' and d.nobc <> ''"),
                {}, SortTerm::by(QStringLiteral("tValue2")), SortTerm::by(QStringLiteral("tNodatang"))};
    case 11:
        return {QStringLiteral("Daftar Pelabuhan"), QStringLiteral("SELECT kdport as tValue1,nmport as tValue2 FROM tblpelabuhan"),
                {}, {}, SortTerm::by(QStringLiteral("tValue1"))};
    // An unknown kind has an empty sql, which is what valid() tests.
    default:
        return {};
    }
}

// Only the text comes back; whoever runs it passes the binds again, as CariDataRows does.
QString CariDataKind::ordered() const { return ListStatement{sql, binds, order, tieBreak, {}}.ordered(); }

QList<QStringList> CariDataRows(const CariDataKind& query)
{
    QList<QStringList> rows;
    Recordset rs(Database::main(), query.ordered(), query.binds);
    // Kind 5 selects no tValue2. Asking once before the loop lets its rows carry an empty second
    // text, so each row has two entries.
    const bool hasSecond = rs.fieldIndex(QStringLiteral("tValue2")) >= 0;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        rows.append({rs.text(QStringLiteral("tValue1")), hasSecond ? rs.text(QStringLiteral("tValue2")) : QString()});
    return rows;
}

CariChoice CariDataTake(int kind, bool listEmpty, const QString& first, const QString& second)
{
    // With no row to take, first and second are ignored.
    if (listEmpty)
        return {};
    CariChoice choice;
    // Code and description are joined without a separator: first "ABC" and second "0101" give the
    // code "0101ABC" and the name "0101".
    if (kind == 3) {
        choice = {second + first, second};
    } else if (kind == 0 || kind == 9) {
        // These two list the name first, but their callers put the code
        // into a code box and look the description up by code: hand back
        // the code, and the name beside it.
        choice = {second, first};
    } else {
        choice = {first, second};
    }
    return choice;
}

QString LoadAgentList(Recordset& adoShipping,
                      const std::function<std::optional<QString>(const QList<QStringList>& rows)>& showPicker)
{
    // The agent shown is read before the loop below moves the recordset off its row.
    QString wanted;
    if (!adoShipping.BOF() && !adoShipping.EOF_())
        wanted = adoShipping.text(QStringLiteral("kodeagen"));
    QList<QStringList> rows;
    if (!adoShipping.isEmpty()) {
        for (adoShipping.MoveFirst(); !adoShipping.EOF_(); adoShipping.MoveNext())
            rows.append({adoShipping.text(QStringLiteral("kodeagen")), adoShipping.text(QStringLiteral("namaagen")),
                         adoShipping.text(QStringLiteral("alamat")), adoShipping.text(QStringLiteral("npwp"))});
        // The loop ended past the last row, so this puts the recordset back on a real one. It is
        // not the returned agent's row: the caller still has to go there.
        adoShipping.MoveLast();
    }
    // The picker may be an empty function, and then the agent shown before is returned. A chosen
    // empty text still replaces it; only nullopt keeps the old one.
    if (showPicker) {
        if (const std::optional<QString> chosen = showPicker(rows))
            wanted = *chosen;
    }
    return wanted;
}
