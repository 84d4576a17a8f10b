/*
 * Reads the print list, looks up port and country names and fills the "Nota 4A" report from one
 * tblHeaderInv row. listRows takes its statement and cell texts from InvoiceListQuery, so the
 * agent scope is decided there. nota4A binds the report to its query first and then draws the
 * captions from the report's own data, without reading the invoice a second time.
 */
#include "invoices/record/invoiceprint.h"

#include "invoices/record/invoicelistquery.h"
#include "invoices/record/invoicerecord.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>

QList<InvoicePrint::ListRow> InvoicePrint::listRows(QSqlDatabase db, const QString& userAgent,
                                                    const QString& installationCode)
{
    const ListStatement st = InvoiceListQuery::printList(userAgent, installationCode);
    QSqlQuery q = Database::exec(db, st.ordered(), st.binds);
    QList<ListRow> out;
    while (q.next()) {
        const QStringList c = InvoiceListQuery::printCells(q.record());
        out << ListRow{c[0], c[1], c[2], c[3]};
    }
    return out;
}

QString InvoicePrint::GetData(QSqlDatabase db, const QString& kind, const QString& code)
{
    // A code the invoice or the reference table holds with blanks around it
    // or in other letters is the same code; one stored as it is read is
    // taken before it.
    QString sql;
    // Any other kind gives empty text without a query. The first ORDER BY term yields 1 or 0, so
    // with IDJKT and idjkt both stored, the code idjkt takes the second.
    if (kind == QLatin1String("Port"))
        sql = QStringLiteral("SELECT nmport as MyValue FROM tblPelabuhan WHERE trim(kdport) = trim(?) COLLATE NOCASE "
                             "ORDER BY kdport = ? DESC, rowid LIMIT 1");
    else if (kind == QLatin1String("Country"))
        sql = QStringLiteral("SELECT nmcountry as MyValue FROM tblCountry WHERE trim(kdcountry) = trim(?) COLLATE NOCASE "
                             "ORDER BY kdcountry = ? DESC, rowid LIMIT 1");
    else
        return QString();
    // The code is bound twice, once to find the rows and once to rank them. No row and a null name
    // both come back as empty text.
    QSqlQuery q = Database::exec(db, sql, {code, code});
    return q.next() ? q.value(0).toString() : QString();
}

bool InvoicePrint::exists(QSqlDatabase db, const QString& noNota)
{
    // The same condition as in nota4A's query, so a number found here is one that form can be
    // filled from while the row stays.
    return Database::exec(db, QStringLiteral("SELECT 1 FROM tblHeaderInv WHERE nonota = ?"), {noNota}).next();
}

Report InvoicePrint::nota4A(QSqlDatabase db, const QString& noNota)
{
    Report r = Report::fromResource(QStringLiteral("rptHeaderNota"));
    r.setQuery(db, QStringLiteral("SELECT * from tblHeaderInv WHERE nonota = ?"), {noNota});
    const ReportData& d = r.data();
    // Everything below reads row 0, so an empty result has to end the call first.
    if (d.rowCount() == 0)
        throw KavError::runtime(3021);
    // The captions ask for NamaAgen and namaagen alike, so the column lookup has to ignore case
    // for both to be filled.
    auto v = [&d](const char* column) { return d.value(0, d.column(QString::fromLatin1(column))); };
    auto t = [&v](const char* column) { return v(column).toString(); };
    auto date = [&v](const char* column) { return InvoiceRecord::dateText(v(column)); };
    const QString nipp = QStringLiteral("NIPP.") + t("nipppejabat");

    // Section5 repeats the agent, ship and visit dates under its own labels; a change to their
    // source in Section2 has to be made there too.
    const struct { const char* section; const char* label; QString caption; } captions[] = {
        {"Section2", "Label50", t("NamaAgen")},      {"Section2", "Label51", t("NoACC")},
        {"Section2", "Label52", t("NPWP")},          {"Section2", "Label53", t("AlamatAgen")},
        {"Section2", "Label54", t("NamaKapal")},     {"Section2", "Label56", t("NoUper")},
        {"Section4", "Label58", t("NoNota")},        {"Section2", "Label55", date("MasaKunj1")},
        {"Section2", "Label59", date("MasaKunj2")},  {"Section1", "Label100", date("tjnota")},
        {"Section1", "Label103", t("namapejabat")},  {"Section1", "Label104", nipp},
        {"Section5", "lblTanggal", date("tjnota")},  {"Section5", "lblNamaagen", t("namaagen")},
        {"Section5", "lblNoacc", t("noacc")},        {"Section5", "lblNmkapal", t("namakapal")},
        {"Section5", "lblMasaKunj1", date("masakunj1")}, {"Section5", "lblMasaKunj2", date("masakunj2")},
        {"Section5", "lblPiutang", InvoiceRecord::amountText(v("piutang"))},
        {"Section5", "Label30", t("namapejabat")},   {"Section5", "lblNipp", nipp},
        {"Section5", "lblNonota", t("nonota")},
    };
    for (const auto& c : captions)
        r.setCaption(QString::fromLatin1(c.section), QString::fromLatin1(c.label), c.caption);

    // One result words both captions, so they agree. A deposit of 1,000,000 against a total of
    // 750,000 gives SISA UPER; equal amounts or a missing one give PIUTANG.
    const bool depositLeft = InvoiceRecord::isDepositLeft(v("uangjaminan"), v("jumperhitungan"));
    r.setCaption(QStringLiteral("Section5"), QStringLiteral("lblPiutangUper"),
                 depositLeft ? QStringLiteral("SISA UPER") : QStringLiteral("PIUTANG"));
    r.setCaption(QStringLiteral("Section1"), QStringLiteral("Label77"),
                 depositLeft ? QStringLiteral("10.  SISA UPER") : QStringLiteral("9.  PIUTANG"));

    // This one test picks both the heading and the currency mark, which keeps them in step.
    const bool rupiah = t("Valuta") == QLatin1String("IDR");
    r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label61"),
                 rupiah ? QStringLiteral("SODRAVEMI DALAM NEGERI") : QStringLiteral("SODRAVEMI LUAR NEGERI"));
    const QString currency = rupiah ? QStringLiteral("Rp.") : QStringLiteral("US$");
    // Covers Label79 to Label94, both included; Section5 has its own label, set after the loop.
    for (int i = 79; i <= 94; ++i)
        r.setCaption(QStringLiteral("Section1"), QStringLiteral("Label%1").arg(i), currency);
    r.setCaption(QStringLiteral("Section5"), QStringLiteral("lblValuta"), currency);
    return r;
}
