/*
 * Builds the SQL the reference windows read with, in two shapes. The list functions return a
 * ListStatement holding the text, its binds and its sort terms, so a filter adds its condition and
 * its values together. The row set functions return plain text, and the caller binds the kind or
 * agent where a placeholder stands. Only listHasRows runs a query.
 */
#include "reference/rules/referencequeries.h"

#include "common/data/sqllistmodel.h"
#include "reference/rules/refsql.h"
#include "reference/rules/rowidrows.h"

#include <QSqlQuery>
#include <QStringList>

namespace ReferenceQueries {

ListStatement agentList(const QString& onlyAgent)
{
    ListStatement st;
    // The rowid keeps the order the agents window walks its rows in.
    st.sql = QStringLiteral("SELECT rowid AS r, kodeagen, namaagen, alamat, npwp FROM tblShipping");
    // An empty onlyAgent means no filter, so every agent is listed.
    if (!onlyAgent.isEmpty()) {
        // The user's agent also where its code, in the table or in the
        // user's setting, was stored with blanks around it or in other
        // letters.
        st.sql += QStringLiteral(" WHERE trim(kodeagen) = ? COLLATE NOCASE");
        st.binds << onlyAgent.trimmed();
    }
    st.order = SortTerm::ascending({QStringLiteral("r")});
    return st;
}

ListStatement pbmList(const QString& search)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT kode, nama, kdgudang, nmgudang FROM tblPBM");
    if (!search.trimmed().isEmpty()) {
        st.sql += QStringLiteral(" WHERE kode LIKE ? ESCAPE '!' OR nama LIKE ? ESCAPE '!' OR kdgudang LIKE ? ESCAPE '!' "
                                 "OR nmgudang LIKE ? ESCAPE '!'");
        // One pattern serves all four columns, but each placeholder needs its own bind.
        const QString like = SqlListModel::containsPattern(search);
        st.binds << like << like << like << like;
    }
    st.order = SortTerm::ascending({QStringLiteral("kode"), QStringLiteral("nama")});
    return st;
}

ListStatement partyList(const QString& kind)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT rowid AS r, NamaParties, AlmtParties FROM tblParties WHERE KodeParties = ?");
    st.binds << kind;
    // Parties may share a name, so the row number settles their order.
    st.order = SortTerm::ascending({QStringLiteral("NamaParties")});
    st.tieBreak = SortTerm::ascending({QStringLiteral("r")});
    return st;
}

ListStatement portList(const QString& kind, const QString& filter)
{
    const QString k = kind.toUpper();
    // The source is put into the text because SQL cannot bind a table name. It is one of three
    // fixed names, so the caller's kind never reaches the statement: "dn" gives PortDN, and an
    // unknown or empty kind gives tblPelabuhan.
    const QString source = k == QLatin1String("DN") ? QStringLiteral("PortDN")
                         : k == QLatin1String("LN") ? QStringLiteral("PortLN")
                                                    : QStringLiteral("tblPelabuhan");
    ListStatement st;
    st.sql = QStringLiteral("SELECT kdport, nmport FROM ") + source;
    // Only the word "ALL", in either case, leaves the condition out; an empty filter still goes
    // through the LIKE tests.
    if (filter.toUpper() != QLatin1String("ALL")) {
        st.sql += QStringLiteral(" WHERE kdport LIKE ? ESCAPE '!' OR nmport LIKE ? ESCAPE '!'");
        const QString like = SqlListModel::containsPattern(filter);
        st.binds << like << like;
    }
    st.tieBreak = SortTerm::ascending({QStringLiteral("kdport")});
    return st;
}

bool listHasRows(const ListStatement& st)
{
    // The list's own text becomes a sub-select, so its conditions and binds apply unchanged, and
    // LIMIT 1 stops at the first row. The sort terms are held apart from the text and play no part
    // here.
    QSqlQuery any = RefSql::exec(QStringLiteral("SELECT 1 FROM (") + st.sql + QStringLiteral(") AS l LIMIT 1"),
                                 st.binds);
    return any.next();
}

ListStatement shipList(const QString& agentCode, bool allAgents, const QString& searchText)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT rowid AS n, regkapal, nmkapal, kdagen, grtkapal, loakapal, haluan, buritan "
                            "FROM tblKapal");
    // Conditions and binds must be added in the same order, since placeholders are filled by
    // position. For one agent with a search text, the agent's code is bound first and the pattern
    // three times after it, four binds in all. The brackets around the LIKE tests keep their ORs
    // from reaching past the agent condition, which would show other agents' ships.
    QStringList where;
    if (!allAgents) {
        // The agent's ships also where another installation stored its code
        // with blanks around it or in other letters.
        where << QStringLiteral("trim(kdagen) = ? COLLATE NOCASE");
        st.binds << agentCode.trimmed();
    }
    if (!searchText.trimmed().isEmpty()) {
        where << QStringLiteral("(nmkapal LIKE ? ESCAPE '!' OR regkapal LIKE ? ESCAPE '!' OR kdagen LIKE ? ESCAPE '!')");
        const QString like = SqlListModel::containsPattern(searchText);
        st.binds << like << like << like;
    }
    if (!where.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    st.order = SortTerm::ascending({QStringLiteral("kdagen"), QStringLiteral("nmkapal"), QStringLiteral("regkapal")});
    // Two ships of one agent may share name and number: the rowid gives
    // each its own place.
    st.tieBreak = SortTerm::ascending({QStringLiteral("n")});
    return st;
}

ListStatement berthList()
{
    // The row number is the only sort term, which gives the stored order.
    return ListStatement(QStringLiteral("SELECT rowid AS n, kd_tambat, nm_tambat, mt_awal, mt_akhir FROM tblTambat"),
                         {}, {}, SortTerm::by(QStringLiteral("n")));
}

// This set carries no kav_rowid column, so the RowidRows methods that address a row by it cannot
// work on it.
QString pbmRows() { return QStringLiteral("SELECT * FROM tblPBM"); }

QString partyRowsOfKind()
{
    return RowidRows::select(QStringLiteral("tblParties"), QStringLiteral(" WHERE kodeparties = ? ORDER BY namaparties"));
}

QString shipRows(bool allAgents)
{
    // The single-agent form has one placeholder and the other has none, so the caller's binds must
    // follow the same flag. The code is trimmed in the SQL and may be bound as it stands.
    return allAgents ? RowidRows::select(QStringLiteral("tblKapal"), QStringLiteral(" ORDER BY kdagen, nmkapal"))
                     : RowidRows::select(QStringLiteral("tblKapal"),
                                         QStringLiteral(" WHERE trim(kdagen) = trim(?) COLLATE NOCASE ORDER BY nmkapal"));
}

QString shippingRows(bool allAgents)
{
    return allAgents ? RowidRows::select(QStringLiteral("tblShipping"))
                     : RowidRows::select(QStringLiteral("tblShipping"),
                                         QStringLiteral(" WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"));
}
}
