/*
 * Finds invoice headers by agent and search text and turns them into list rows. statement() builds
 * the SQL with its bound values, and rows() runs it and reads the columns by name.
 */
#include "invoices/invoicelistquery.h"

#include "invoices/invoicerecord.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Values are bound in the order of their question marks: agent "ABC" and text "12" give ABC first,
// then %12% six times. The brackets round the OR terms keep the agent condition in force for each
// of them.
InvoiceListQuery::Statement InvoiceListQuery::statement(const QString& searchText, const QString& agent)
{
    // The match is exact: "ALL" would be searched for as text.
    const bool all = searchText == QLatin1String("All");
    const bool allAgents = InvoiceRecord::isAllAgents(agent);
    Statement st;
    QStringList where;
    if (!allAgents) {
        where << QStringLiteral("kodeagen = ?");
        st.binds << agent;
    }
    // A search for "05/03" finds 2004-03-05 through its form 05/03/2004.
    if (!all) {
        // The date column holds ISO text; the older program found dates as
        // the regional short date renders them, so both forms are searched.
        where << QStringLiteral("(NoNota LIKE ? OR TjNota LIKE ? OR strftime('%d/%m/%Y', TjNota) LIKE ? "
                                "OR kodeagen LIKE ? OR namakapal LIKE ? OR kodekapal LIKE ?)");
        const QString pattern = QLatin1Char('%') + searchText + QLatin1Char('%');
        // One pattern for each LIKE above; a term added there needs another here.
        for (int i = 0; i < 6; ++i)
            st.binds << pattern;
    }
    st.sql = QStringLiteral("SELECT * FROM tblHeaderInv");
    if (!where.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Sorted by agent first only when neither filter applies.
    st.sql += (all && allAgents) ? QStringLiteral(" ORDER BY kodeagen, TjNota, NoNota")
                                 : QStringLiteral(" ORDER BY TjNota, NoNota");
    return st;
}

QList<InvoiceListQuery::Row> InvoiceListQuery::rows(QSqlDatabase db, const QString& searchText, const QString& agent)
{
    const Statement st = statement(searchText, agent);
    QSqlQuery q = Database::exec(db, st.sql, st.binds);
    const QSqlRecord rec = q.record();
    // Looked up once for all rows. The lookup ignores case, so TJNota finds the column TjNota.
    const int iTj = rec.indexOf(QStringLiteral("TJNota")), iNo = rec.indexOf(QStringLiteral("NoNota")),
              iKapal = rec.indexOf(QStringLiteral("NamaKapal")), iM1 = rec.indexOf(QStringLiteral("MasaKunj1")),
              iM2 = rec.indexOf(QStringLiteral("MasaKunj2")), iAg = rec.indexOf(QStringLiteral("KodeAgen"));
    QList<Row> out;
    while (q.next()) {
        Row r;
        r.tjNota = InvoiceRecord::dateText(q.value(iTj));
        r.noNota = q.value(iNo).toString();
        r.namaKapal = q.value(iKapal).toString();
        r.masaKunj1 = InvoiceRecord::dateText(q.value(iM1));
        r.masaKunj2 = InvoiceRecord::dateText(q.value(iM2));
        r.kodeAgen = q.value(iAg).toString();
        out << r;
    }
    return out;
}
