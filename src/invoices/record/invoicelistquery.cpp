/*
 * Builds the SELECTs for the invoice search list and the print list over tblHeaderInv, and turns
 * their records into display texts. paged gathers conditions and bind values, and keeps the order
 * and tie-break apart from the SQL text; statement joins them through ordered(), and rows runs the
 * result and passes each record through cells. Headings and cell texts are matched by position
 * alone, so both must change together.
 */
#include "invoices/record/invoicelistquery.h"
#include "common/data/sqllistmodel.h"

#include "invoices/record/invoicerecord.h"
#include "platform/database.h"
#include "reference/rules/referencenames.h"

#include <QSqlQuery>
#include <QSqlRecord>

ListStatement InvoiceListQuery::paged(const QString& searchText, const QString& agent)
{
    const bool all = searchText == QLatin1String("All");
    const bool allAgents = InvoiceRecord::isAllAgents(agent);
    ListStatement st;
    QStringList where;
    // Binds are positional, so the agent's value goes in before the search patterns, as its
    // condition does. Agent " ABC " with search text "12" gives seven values: ABC, then %12% six
    // times.
    if (!allAgents) {
        where << InvoiceRecord::agentIs(QStringLiteral("KodeAgen"));
        // agentIs trims only the column side, so a bind with blanks around it would match no row.
        st.binds << agent.trimmed();
    }
    // Only the exact word "All" skips this filter; "all" is searched for as text. For a stored
    // 20240315 the substr calls give 15, 03 and 2024, so 15/03/2024 finds it, as it finds
    // 2024-03-15 through strftime.
    if (!all) {
        // The date column holds ISO text (or the yyyymmdd an older
        // installation stored); the older program found dates as the
        // regional short date renders them, so both forms are searched.
        where << QStringLiteral("(NoNota LIKE ? OR TjNota LIKE ? "
                                "OR (CASE WHEN ") + SqlListModel::heldAsYearMonthDay(QStringLiteral("TjNota")) + QStringLiteral(" "
                                "THEN substr(TjNota, 7, 2) || '/' || substr(TjNota, 5, 2) || '/' || substr(TjNota, 1, 4) "
                                "ELSE strftime('%d/%m/%Y', TjNota) END) LIKE ? "
                                "OR kodeagen LIKE ? OR namakapal LIKE ? OR kodekapal LIKE ?)");
        const QString pattern = QLatin1Char('%') + searchText + QLatin1Char('%');
        // One pattern for each LIKE mark above; a column added to the condition needs this count
        // raised too.
        for (int i = 0; i < 6; ++i)
            st.binds << pattern;
    }
    st.sql = QStringLiteral("SELECT NoNota, TjNota, NamaKapal, MasaKunj1, MasaKunj2, KodeAgen FROM tblHeaderInv");
    if (!where.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Grouping by agent applies only to the unfiltered list of every agent; once a text is
    // searched for, the order is by date.
    st.order = (all && allAgents) ? SortTerm::ascending({QStringLiteral("KodeAgen"), QStringLiteral("TjNota")})
                                   : SortTerm::ascending({QStringLiteral("TjNota")});
    st.tieBreak = SortTerm::ascending({QStringLiteral("NoNota")});
    return st;
}

QList<SqlListModel::Column> InvoiceListQuery::columns()
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"Tanggal", "No. Nota", "Nama Kapal", "Masa Kunjungan", "s/d", "Agen"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

QStringList InvoiceListQuery::cells(const QSqlRecord& r)
{
    return {InvoiceRecord::dateText(r.value(QStringLiteral("TjNota"))), r.value(QStringLiteral("NoNota")).toString(),
            r.value(QStringLiteral("NamaKapal")).toString(),
            InvoiceRecord::dateText(r.value(QStringLiteral("MasaKunj1"))),
            InvoiceRecord::dateText(r.value(QStringLiteral("MasaKunj2"))),
            r.value(QStringLiteral("KodeAgen")).toString()};
}

ListStatement InvoiceListQuery::printList(const QString& userAgent, const QString& installationCode)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT rowid AS n, nonota, tjnota, namakapal, piutang FROM tblHeaderInv");
    // Either code stored with blanks around it, or in other letters, is the
    // same code.
    if (!ReferenceNames::isInstallationAgent(userAgent, installationCode)) {
        st.sql += QStringLiteral(" WHERE ") + InvoiceRecord::agentIs(QStringLiteral("KodeAgen"));
        st.binds << userAgent.trimmed();
    }
    // st.order is left unset, so n, the rowid, alone decides the order.
    st.tieBreak = SortTerm::ascending({QStringLiteral("n")});
    return st;
}

QList<SqlListModel::Column> InvoiceListQuery::printColumns()
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"No Nota", "tgl nota", "nama kapal", "total nilai"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

QStringList InvoiceListQuery::printCells(const QSqlRecord& r)
{
    return {r.value(QStringLiteral("nonota")).toString(), InvoiceRecord::dateText(r.value(QStringLiteral("tjnota"))),
            r.value(QStringLiteral("namakapal")).toString(), InvoiceRecord::amountText(r.value(QStringLiteral("piutang")))};
}

InvoiceListQuery::Statement InvoiceListQuery::statement(const QString& searchText, const QString& agent)
{
    const ListStatement st = paged(searchText, agent);
    return {st.ordered(), st.binds};
}

QList<InvoiceListQuery::Row> InvoiceListQuery::rows(QSqlDatabase db, const QString& searchText, const QString& agent)
{
    const Statement st = statement(searchText, agent);
    QSqlQuery q = Database::exec(db, st.sql, st.binds);
    QList<Row> out;
    while (q.next()) {
        // The indexes rely on cells returning its texts in the field order of Row.
        const QStringList c = cells(q.record());
        out << Row{c[0], c[1], c[2], c[3], c[4], c[5]};
    }
    return out;
}
