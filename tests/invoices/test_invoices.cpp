/*
 * Checks the invoices from record to paper: the viewer's texts and scope, the search list,
 * deleting, the print list and the two reports, Nota 4A and Bentuk 3A. Tests that need data build
 * it with InvoiceFixture in a TestHome of their own, so no state passes from one to the next. The
 * reports are built from the stored rows and then checked by the captions of their controls, their
 * data rows and their plain text. Rules for the all-agents user, letter case and blanks differ
 * between these parts, and the tables of cases pin down each one.
 */
#include "invoicefixture.h"
#include "othercopyprocess.h"
#include "testhome.h"

#include "common/text/regional.h"
#include "invoices/record/bentuk3aprint.h"
#include "invoices/record/invoicelistquery.h"
#include "invoices/record/invoiceprint.h"
#include "invoices/record/invoicerecord.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QTest>

using namespace InvoiceFixture;

// Each slot ending in _data supplies the rows for the slot of the same name, which runs once per
// row. The columns are fetched by name and must keep the declared type.
class TestInvoices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void balanceWording_data();
    void balanceWording();
    void currency();
    void amountAndDateTexts();
    void viewerScope();
    void searchList_data();
    void searchList();
    void searchTextIsBound();
    void deleteRemovesInvoiceAndLines();
    void deleteIsAllOrNothing();
    void linesStoredInAnotherForm_data();
    void linesStoredInAnotherForm();
    void printListScope_data();
    void printListScope();
    void getData();
    void nota4ABalanceAndCurrency_data();
    void nota4ABalanceAndCurrency();
    void nota4ACouponAndText();
    void nota4AMissingInvoice();
    void bentuk3ALine_data();
    void bentuk3ALine();
    void bentuk3ATaxTexts();
    void bentuk3AVisitTimes_data();
    void bentuk3AVisitTimes();
    void bentuk3AReport();
    void bentuk3AWhileAnotherCopyPrints();
};

void TestInvoices::balanceWording_data()
{
    QTest::addColumn<QVariant>("jaminan");
    QTest::addColumn<QVariant>("jumlah");
    QTest::addColumn<QString>("caption");
    // The deposit has to be strictly greater for SISA UPER: one cent is enough, equal amounts give
    // PIUTANG.
    QTest::newRow("more deposit") << QVariant(1000.0) << QVariant(999.99) << "10. SISA UPER";
    QTest::newRow("equal") << QVariant(1000.0) << QVariant(1000.0) << "9. PIUTANG";
    QTest::newRow("less deposit") << QVariant(0.0) << QVariant(10.0) << "9. PIUTANG";
    QTest::newRow("deposit missing") << QVariant() << QVariant(10.0) << "9. PIUTANG";
    // A missing amount is not counted as zero. 10 against 0 would be SISA UPER, but with the total
    // missing the caption is PIUTANG.
    QTest::newRow("total missing") << QVariant(10.0) << QVariant() << "9. PIUTANG";
}

void TestInvoices::balanceWording()
{
    // QVariant and not double, so that a case can pass a missing amount as the database would give
    // it.
    QFETCH(QVariant, jaminan);
    QFETCH(QVariant, jumlah);
    QFETCH(QString, caption);
    QCOMPARE(InvoiceRecord::viewerBalanceCaption(jaminan, jumlah), caption);
}

void TestInvoices::currency()
{
    QCOMPARE(InvoiceRecord::viewerCurrency(QStringLiteral("IDR")), QStringLiteral("Rp"));
    QCOMPARE(InvoiceRecord::viewerCurrency(QStringLiteral("USD")), QStringLiteral("US$"));
    // The codes are compared with their case; one that is not known is shown as it is stored.
    QCOMPARE(InvoiceRecord::viewerCurrency(QStringLiteral("usd")), QStringLiteral("usd"));
    QCOMPARE(InvoiceRecord::viewerCurrency(QStringLiteral("SGD")), QStringLiteral("SGD"));
}

void TestInvoices::amountAndDateTexts()
{
    QCOMPARE(InvoiceRecord::amountText(1234567.5), QStringLiteral("1,234,567.50"));
    // Null gives an empty text and not 0.00, so a missing amount can be told from a zero.
    QCOMPARE(InvoiceRecord::amountText(QVariant()), QString());
    QCOMPARE(InvoiceRecord::dateText(QStringLiteral("2026-03-05")), QStringLiteral("05-03-2026"));
    QCOMPARE(InvoiceRecord::dateText(QVariant()), QString());
}

void TestInvoices::viewerScope()
{
    TestHome home;
    addThree(home);
    // Runs the viewer's statement for one agent and counts its rows. This overload of exec takes
    // no connection; the counts below show that it reads the rows addThree stored.
    auto count = [&](const QString& agent) {
        const InvoiceRecord::Statement st = InvoiceRecord::viewerStatement(agent);
        QSqlQuery q = Database::exec(st.sql, st.binds);
        int n = 0;
        while (q.next())
            ++n;
        return n;
    };
    QCOMPARE(count(QStringLiteral("QAV")), 3);
    QCOMPARE(count(QStringLiteral("AG1")), 2);
    // Only "QAV" with its case is the all-agents user.
    QCOMPARE(count(QStringLiteral("qav")), 0);
}

void TestInvoices::searchList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<bool>("heldAsYearMonthDay");  // N-003's date as an older installation stored it
    // The word All stands for no filter. For QAV the agent sorts first, so N-003 comes last
    // although its date is the oldest.
    QTest::newRow("all, QAV by agent, date, number") << "All" << "QAV" << "N-001 N-002 N-003" << false;
    QTest::newRow("all, agent by date, number") << "All" << "AG1" << "N-001 N-002" << false;
    QTest::newRow("all, another agent") << "All" << "AG2" << "N-003" << false;
    // BX is part of the ship code BX99 of N-001. The list has no column for that code, so such a
    // hit is not explained by what the row shows.
    QTest::newRow("ship code not shown but found") << "BX" << "QAV" << "N-001" << false;
    // With a search text the agent does not sort first: N-003 of AG2, from January, comes before
    // N-002 of AG1, from March. Compare the first case, where AG1 leads.
    QTest::newRow("ship name") << "SINAR" << "QAV" << "N-003 N-002" << false;
    QTest::newRow("number within agent") << "N-00" << "AG1" << "N-001 N-002" << false;
    // The agent's scope applies together with the search text: the number exists but belongs to
    // AG2.
    QTest::newRow("other agent's invoice not found") << "N-003" << "AG1" << "" << false;
    // A date is found by a part of its stored text and, in the next case, by its day/month/year
    // form.
    QTest::newRow("date as stored") << "2026-01" << "QAV" << "N-003" << false;
    QTest::newRow("date as the short date") << "10/01/2026" << "QAV" << "N-003" << false;
    QTest::newRow("qav is not all agents") << "All" << "qav" << "" << false;
    // The same day must be found when it is stored as 20260110. The next case finds it by the
    // first digits as stored.
    QTest::newRow("yyyymmdd date as the short date") << "10/01/2026" << "QAV" << "N-003" << true;
    QTest::newRow("yyyymmdd date as stored") << "202601" << "QAV" << "N-003" << true;
}

void TestInvoices::searchList()
{
    QFETCH(QString, text);
    QFETCH(QString, agent);
    QFETCH(QString, numbers);
    QFETCH(bool, heldAsYearMonthDay);
    TestHome home;
    addThree(home);
    // Changes one row only, after addThree and before the search, so both forms of date are in the
    // table together.
    if (heldAsYearMonthDay)
        home.exec(QStringLiteral("UPDATE tblHeaderInv SET TjNota = '20260110' WHERE NoNota = 'N-003'"));
    QStringList got;
    for (const InvoiceListQuery::Row& r : InvoiceListQuery::rows(home.db(), text, agent))
        got << r.noNota;
    QCOMPARE(got.join(QLatin1Char(' ')), numbers);
}

void TestInvoices::searchTextIsBound()
{
    TestHome home;
    addThree(home);
    // A number with a quote in it must be found as it is written; a quote that ended the SQL text
    // would make the statement fail.
    addNota(home, {QStringLiteral("O'BRIEN-1"), QStringLiteral("AG1"), QStringLiteral("2026-02-01")});
    const QList<InvoiceListQuery::Row> rows = InvoiceListQuery::rows(home.db(), QStringLiteral("O'BRIEN"), QStringLiteral("AG1"));
    QCOMPARE(rows.size(), 1);
    const InvoiceListQuery::Row& r = rows.first();
    // The columns are date, number, ship, start and end of the visit, and agent. The dates are
    // stored as ISO and shown with the day first.
    QCOMPARE(r.columns(), (QStringList{QStringLiteral("01-02-2026"), QStringLiteral("O'BRIEN-1"), QStringLiteral("KM SINAR"),
                                      QStringLiteral("01-03-2026"), QStringLiteral("04-03-2026"), QStringLiteral("AG1")}));
    // The whole text is looked for as one value. It occurs in no invoice, so none of the three
    // that AG1 has here may come back.
    QVERIFY(InvoiceListQuery::rows(home.db(), QStringLiteral("' OR 1=1 --"), QStringLiteral("AG1")).isEmpty());
}

void TestInvoices::deleteRemovesInvoiceAndLines()
{
    TestHome home;
    addThree(home);
    InvoiceRecord::deleteInvoice(home.db(), QStringLiteral("N-002"));
    // The fixture has three headers with two lines each. One header and its two lines go, which
    // leaves two headers and four lines of the other invoices.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv")).toInt(), 2);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilInv WHERE NoNota = 'N-002'")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilInv")).toInt(), 4);
}

void TestInvoices::deleteIsAllOrNothing()
{
    TestHome home;
    addThree(home);
    // The lines' delete fails: the header must stay.
    home.exec(QStringLiteral("CREATE TRIGGER trgNoLineDelete BEFORE DELETE ON tblDetilInv "
                             "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    // ABORT in SQLite undoes the failing statement but not earlier ones of the same transaction.
    // If the header is deleted first, deleteInvoice itself has to roll back to keep it. The
    // failure reaches the caller as a KavError.
    QVERIFY_THROWS_EXCEPTION(KavError, InvoiceRecord::deleteInvoice(home.db(), QStringLiteral("N-002")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv WHERE NoNota = 'N-002'")).toInt(), 1);
}

// An older installation stored the number of an invoice's lines with blanks
// around it or in another case than its header: they are the invoice's, in
// its Bentuk 3A and in its delete. Under a twin header (the number with other
// blanks) only the lines under the number as it stands are the invoice's.
void TestInvoices::linesStoredInAnotherForm_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("twins");
    QTest::addColumn<int>("printed");
    QTest::addColumn<QStringList>("kept");
    const QStringList none;
    // Seven lines are stored below. Five have the number N-001 once blanks and case are ignored;
    // N-0011 and N-01 are other numbers and must stay.
    QTest::newRow("lines with blanks and lower case") << "N-001" << none << 5 << QStringList{"N-0011", "N-01"};
    QTest::newRow("header with blanks") << " N-001 " << none << 5 << QStringList{"N-0011", "N-01"};
    // The twin differs by a trailing blank. Now blanks count and the lines with them stay, but
    // case is still ignored: the two N-001 and the n-001 make the three printed lines.
    QTest::newRow("a twin header keeps its lines")
        << "N-001" << QStringList{"N-001 "} << 3 << QStringList{" N-001", "N-001 ", "N-0011", "N-01"};
}

void TestInvoices::linesStoredInAnotherForm()
{
    QFETCH(QString, header);
    QFETCH(QStringList, twins);
    QFETCH(int, printed);
    QFETCH(QStringList, kept);
    TestHome home;
    addNota(home, {header, QStringLiteral("AG1"), QStringLiteral("2026-03-05")});
    for (const QString& twin : twins)
        addNota(home, {twin, QStringLiteral("AG1"), QStringLiteral("2026-03-06")});
    int nr = 0;
    // The numbers run from 1 to 7 over all spellings, so no two lines share a NoUrut.
    for (const char* n : {"N-001", "n-001", "N-001", " N-001", "N-001 ", "N-0011", "N-01"})
        addLine(home, QString::fromLatin1(n), ++nr);
    // Names of ports and countries play no part here, so the lookup answers with an empty text.
    auto lookup = [](const QString&, const QString&) { return QString(); };
    // Printed before the delete, which takes the lines away. The count must match what the delete
    // then removes: seven less the kept ones.
    QCOMPARE(Bentuk3APrint::build(home.db(), header, lookup).data().rowCount(), printed);

    QCOMPARE(InvoiceRecord::deleteInvoice(home.db(), header), BoundRowResult::Written);
    QStringList left;
    // The expected list is written in this order: a leading blank sorts before the letter N, and a
    // trailing blank before a further digit.
    QSqlQuery q = Database::exec(home.db(), QStringLiteral("SELECT NoNota FROM tblDetilInv ORDER BY NoNota"));
    while (q.next())
        left << q.value(0).toString();
    QCOMPARE(left, kept);
    // Just the header named goes. The twins keep theirs, even where the number differs by a blank
    // only.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv")).toInt(), int(twins.size()));
}

void TestInvoices::printListScope_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("installation");
    QTest::addColumn<int>("count");
    // Everything is shown when the user's code is that of the installation. This differs from the
    // viewer, where the name QAV decides.
    QTest::newRow("installation's own code sees all") << "AG1" << "AG1" << 3;
    QTest::newRow("another agent only its own") << "AG1" << "AG9" << 2;
    QTest::newRow("QAV is no all-agents user here") << "QAV" << "AG9" << 0;
    QTest::newRow("QAV as installation code") << "QAV" << "QAV" << 3;
    // Blanks and case are ignored in this comparison, so " ag1 " is the installation's own AG1.
    QTest::newRow("codes with blanks and other letters") << " ag1 " << "AG1 " << 3;
    // QAV is the exception to ignoring case: qav does not count as the same code, is treated as an
    // ordinary agent and has no invoices.
    QTest::newRow("qav agent of an all-agents installation") << "qav" << "QAV" << 0;
}

void TestInvoices::printListScope()
{
    QFETCH(QString, user);
    QFETCH(QString, installation);
    QFETCH(int, count);
    TestHome home;
    addThree(home);
    const QList<InvoicePrint::ListRow> rows = InvoicePrint::listRows(home.db(), user, installation);
    QCOMPARE(rows.size(), count);
    // This is the case of AG1 at another installation. N-002 stands before N-001 here, while the
    // search list has them by number. The amount shown is the stored Piutang.
    if (count == 2)
        QCOMPARE(rows.first().columns(), (QStringList{QStringLiteral("N-002"), QStringLiteral("05-03-2026"),
                                                      QStringLiteral("KM SINAR"), QStringLiteral("1,234,067.50")}));
}

void TestInvoices::getData()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdport, nmport) VALUES ('QQTST', 'PELABUHAN UJI')"));
    home.exec(QStringLiteral("INSERT INTO tblCountry (kdcountry, nmcountry) VALUES ('QQ', 'NEGERI UJI')"));
    // The kind chooses the table, the code chooses the row, and the name comes back.
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Port"), QStringLiteral("QQTST")), QStringLiteral("PELABUHAN UJI"));
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Country"), QStringLiteral("QQ")), QStringLiteral("NEGERI UJI"));
    // A code either side stored with blanks around it or in other letters.
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdport, nmport) VALUES (' QQBLK ', 'PELABUHAN SPASI')"));
    // The blanks are on the stored side here and the other letters on the asked side; the next two
    // have the blanks in the code asked for.
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Port"), QStringLiteral("qqblk")), QStringLiteral("PELABUHAN SPASI"));
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Port"), QStringLiteral("QQTST ")), QStringLiteral("PELABUHAN UJI"));
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Country"), QStringLiteral(" qq")), QStringLiteral("NEGERI UJI"));
    // An unknown code gives an empty name and no exception, so a report can still print without
    // it.
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Port"), QStringLiteral("XXXXX")), QString());
    QCOMPARE(InvoicePrint::GetData(home.db(), QStringLiteral("Port"), QStringLiteral("' OR '1'='1")), QString());
}

void TestInvoices::nota4ABalanceAndCurrency_data()
{
    QTest::addColumn<QString>("valuta");
    QTest::addColumn<double>("jaminan");
    QTest::addColumn<double>("jumlah");
    QTest::addColumn<QString>("sodravemi");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("coupon");
    // Only IDR written exactly so gives Rp. and the first wording. The line on the form has its
    // number and two blanks before the caption, while the coupon has the bare caption.
    QTest::newRow("IDR, deposit left") << "IDR" << 1000.0 << 999.99 << "SODRAVEMI DALAM NEGERI" << "Rp." << "10.  SISA UPER" << "SISA UPER";
    QTest::newRow("USD, equal") << "USD" << 1000.0 << 1000.0 << "SODRAVEMI LUAR NEGERI" << "US$" << "9.  PIUTANG" << "PIUTANG";
    // Any code but IDR falls to US$, even idr. The viewer would show such a code unchanged.
    QTest::newRow("other code") << "idr" << 0.0 << 5.0 << "SODRAVEMI LUAR NEGERI" << "US$" << "9.  PIUTANG" << "PIUTANG";
}

void TestInvoices::nota4ABalanceAndCurrency()
{
    QFETCH(QString, valuta);
    QFETCH(double, jaminan);
    QFETCH(double, jumlah);
    QFETCH(QString, sodravemi);
    QFETCH(QString, sign);
    QFETCH(QString, line);
    QFETCH(QString, coupon);
    TestHome home;
    // Piutang is 1.0 in all cases, so the caption can follow only from comparing deposit and
    // total.
    addNota(home, {QStringLiteral("N-9"), QStringLiteral("AG1"), QStringLiteral("2026-03-05"), QStringLiteral("KM X"),
                   QStringLiteral("X"), valuta, jaminan, jumlah, 1.0});
    Report r = InvoicePrint::nota4A(home.db(), QStringLiteral("N-9"));
    QCOMPARE(r.title(), QStringLiteral("Resume Nota Tagihan Jasa Kapal"));
    QCOMPARE(r.control(QStringLiteral("Section2"), QStringLiteral("Label61")).caption, sodravemi);
    // Sixteen labels beside the amounts carry the sign, and a label left out would keep what the
    // layout gives it. The coupon has one more, checked below.
    for (int i = 79; i <= 94; ++i)
        QCOMPARE(r.control(QStringLiteral("Section1"), QStringLiteral("Label%1").arg(i)).caption, sign);
    QCOMPARE(r.control(QStringLiteral("Section5"), QStringLiteral("lblValuta")).caption, sign);
    QCOMPARE(r.control(QStringLiteral("Section1"), QStringLiteral("Label77")).caption, line);
    QCOMPARE(r.control(QStringLiteral("Section5"), QStringLiteral("lblPiutangUper")).caption, coupon);
}

void TestInvoices::nota4ACouponAndText()
{
    TestHome home;
    addThree(home);
    Report r = InvoicePrint::nota4A(home.db(), QStringLiteral("N-001"));
    // One row for the invoice, although N-001 has two lines: this report prints the header only.
    QCOMPARE(r.data().rowCount(), 1);
    // Reads a caption by band and control name. It refers to r, so it must not outlive the report.
    auto cap = [&r](const char* band, const char* name) {
        return r.control(QString::fromLatin1(band), QString::fromLatin1(name)).caption;
    };
    QCOMPARE(cap("Section4", "Label58"), QStringLiteral("N-001"));
    // The coupon repeats values of the form in its own controls. Each of them is filled separately
    // and has to be checked separately.
    QCOMPARE(cap("Section5", "lblNonota"), QStringLiteral("N-001"));
    QCOMPARE(cap("Section5", "lblNamaagen"), QStringLiteral("PT AG1"));
    QCOMPARE(cap("Section5", "lblNoacc"), QStringLiteral("ACC-1"));
    QCOMPARE(cap("Section5", "lblNmkapal"), QStringLiteral("KM BAHARI"));
    QCOMPARE(cap("Section5", "lblMasaKunj1"), QStringLiteral("01-03-2026"));
    QCOMPARE(cap("Section5", "lblMasaKunj2"), QStringLiteral("04-03-2026"));
    QCOMPARE(cap("Section5", "lblPiutang"), QStringLiteral("1,234,067.50"));
    QCOMPARE(cap("Section5", "lblTanggal"), QStringLiteral("05-03-2026"));
    QCOMPARE(cap("Section5", "Label30"), QStringLiteral("BUDI"));
    // The prefix is added in print; the table holds just 123456. The same text has to stand in
    // both bands that carry the official's number.
    QCOMPARE(cap("Section5", "lblNipp"), QStringLiteral("NIPP.123456"));
    QCOMPARE(cap("Section1", "Label104"), QStringLiteral("NIPP.123456"));
    QCOMPARE(cap("Section2", "Label56"), QStringLiteral("UP-77"));
    // The plain text also shows values that the layout takes from the data row, which no caption
    // above would reveal.
    const QString text = r.toText();
    QVERIFY(text.contains(QStringLiteral("NOMOR NOTA :")));
    QVERIFY(text.contains(QStringLiteral("1,234,567.50")));  // JUMLAH, bound
    QVERIFY(text.contains(QStringLiteral("5,000.00")));      // BIAYA FORMULIR
    QVERIFY(text.contains(QStringLiteral("SERIE NO. M7.20.III-2001")));
    QVERIFY(text.contains(QStringLiteral("NIPP.123456")));
}

void TestInvoices::nota4AMissingInvoice()
{
    TestHome home;
    // Unlike a missing calculation note, which gives an empty optional, a missing invoice throws.
    QVERIFY_THROWS_EXCEPTION(KavError, InvoicePrint::nota4A(home.db(), QStringLiteral("NONE")));
}

void TestInvoices::bentuk3ALine_data()
{
    QTest::addColumn<QVariantMap>("detail");
    QTest::addColumn<QStringList>("expected");  // uspelayanan, filler, tjmulai, pkapal, tkapal, bkapal, jumuang, filler2
    // Builds a line as a map of column values. The start time is fixed at 14:30 and the start date
    // is empty unless given, so most cases also show that a time without a date prints nothing.
    auto d = [](const QString& us, double p, double t, double b, double j, const QString& tm = QString()) {
        return QVariantMap{{QStringLiteral("UPelayanan"), QStringLiteral("LABUH")}, {QStringLiteral("USPelayanan"), us},
                           {QStringLiteral("TMulai"), tm}, {QStringLiteral("JMulai"), QStringLiteral("14:30")},
                           {QStringLiteral("PKapal"), p}, {QStringLiteral("TKapal"), t}, {QStringLiteral("BKapal"), b},
                           {QStringLiteral("JumUang"), j}};
    };
    // The plain form: quantity with two decimals and the sign, tariff with four decimals and an x,
    // amount with its sign apart in filler2. Zeros print as empty texts, and the sign goes with
    // the amount.
    QTest::newRow("ordinary") << d(QStringLiteral("GT"), 1500, 12.5, 3, 56250, QStringLiteral("05/03/2026"))
                              << QStringList{"GT", "", "05/03/2026-14:30", "1,500.00xRp.", "12.5000   x", "3.00", "56,250.00", "Rp."};
    // The text is split at the %, and the last character of the second part is dropped: DEFG
    // becomes DEF.
    QTest::newRow("cut at %") << d(QStringLiteral("ABC%DEFG"), 0, 0, 0, 0)
                              << QStringList{"ABC", "DEF", "", "", "", "", "", ""};
    // With a single character after the % nothing is left once the last one is dropped.
    QTest::newRow("one after %") << d(QStringLiteral("ABC%D"), 0, 0, 0, 0) << QStringList{"ABC", "", "", "", "", "", "", ""};
    // With the % in front the first text is empty and ABCD is cut to ABC; with the % at the end
    // there is no second part to cut.
    QTest::newRow("% first") << d(QStringLiteral("%ABCD"), 0, 0, 0, 0) << QStringList{"", "ABC", "", "", "", "", "", ""};
    QTest::newRow("% last") << d(QStringLiteral("ABC%"), 0, 0, 0, 0) << QStringList{"ABC", "", "", "", "", "", "", ""};
    // The wording is recognised in spite of blanks and case, but printed as stored. It turns the
    // quantity into a percentage, 0.25 to 25%. A date of slashes and blanks counts as none.
    QTest::newRow("pasal 3") << d(QStringLiteral("  pasal 3 sk.dir (keterlambatan ppkb) "), 0.25, 1000000, 0, 0, QStringLiteral(" / / "))
                             << QStringList{"  pasal 3 sk.dir (keterlambatan ppkb) ", "", "", "25%  xRp.", "1,000,000.0000   x", "", "", ""};
    // This wording also prints a percentage, 0.5 as 50%, and its tariff goes without the x.
    QTest::newRow("perubahan") << d(QStringLiteral("PERUBAHAN PERMINTAAN"), 0.5, 12.5, 0, 0)
                               << QStringList{"PERUBAHAN PERMINTAAN", "", "", "50%xRp.", "12.5000", "", "", ""};
    // With a % in the text the percentage is lost and 0.50 is printed, yet the tariff still goes
    // without its x. The two rules therefore do not answer alike for the same line.
    QTest::newRow("perubahan with %") << d(QStringLiteral("Perubahan Permintaan%AB"), 0.5, 12.5, 0, 0)
                                      << QStringList{"Perubahan Permintaan", "A", "", "0.50xRp.", "12.5000", "", "", ""};
}

void TestInvoices::bentuk3ALine()
{
    QFETCH(QVariantMap, detail);
    QFETCH(QStringList, expected);
    // Needs no database, since the map takes the place of a line's row. The sign for IDR is Rp.
    // with a point here, while the viewer shows Rp.
    const Bentuk3APrint::Line l = Bentuk3APrint::line(detail, Bentuk3APrint::currencySign(QStringLiteral("IDR")));
    // Compared as one list, so a failure reports the first text that differs; the order is the one
    // named at the column in the data.
    QCOMPARE((QStringList{l.uspelayanan, l.filler, l.tjmulai, l.pkapal, l.tkapal, l.bkapal, l.jumuang, l.filler2}), expected);
}

void TestInvoices::bentuk3ATaxTexts()
{
    QCOMPARE(Bentuk3APrint::currencySign(QStringLiteral("USD")), QStringLiteral("US$"));
    // An unknown code stays as it is, as in the viewer and unlike Nota 4A, which prints US$ for
    // it.
    QCOMPARE(Bentuk3APrint::currencySign(QStringLiteral("idr")), QStringLiteral("idr"));
    QCOMPARE(Bentuk3APrint::taxPercentText(0, QStringLiteral("Rp.")), QString());
    QCOMPARE(Bentuk3APrint::taxPercentText(10, QStringLiteral("Rp.")), QStringLiteral("10%xRp."));
    // The tariff is empty only when both values are zero. With 10 as the second one, a zero tariff
    // prints as 0.00.
    QCOMPARE(Bentuk3APrint::taxTariffText(0, 0), QString());
    QCOMPARE(Bentuk3APrint::taxTariffText(0, 10), QStringLiteral("0.00"));
    QCOMPARE(Bentuk3APrint::taxAmountText(0), QStringLiteral("0.00"));
    // Amounts are rounded to whole units, and a half goes to the even neighbour: 1234.5 gives
    // 1,234 but 1235.5 gives 1,236. Above the half it rounds up as usual, 1234.51 to 1,235.
    QCOMPARE(Bentuk3APrint::taxAmountText(1234.5), QStringLiteral("1,234.00"));
    QCOMPARE(Bentuk3APrint::taxAmountText(1235.5), QStringLiteral("1,236.00"));
    QCOMPARE(Bentuk3APrint::taxAmountText(1234.51), QStringLiteral("1,235.00"));
    // 3e9 is beyond a 32-bit integer, whose limit is 2,147,483,647. Such an amount must throw and
    // not print as another number.
    QVERIFY_THROWS_EXCEPTION(KavError, Bentuk3APrint::taxAmountText(3e9));
}

void TestInvoices::bentuk3AVisitTimes_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("printed");
    QTest::newRow("hh:mm") << QVariant(QStringLiteral("14:30")) << QStringLiteral("14:30");
    QTest::newRow("one-digit hour") << QVariant(QStringLiteral("9:05")) << QStringLiteral("09:05");
    // The seconds are cut off, not rounded, and the hour is filled up to two digits.
    QTest::newRow("with seconds") << QVariant(QStringLiteral("09:30:15")) << QStringLiteral("09:30");
    QTest::newRow("without colon") << QVariant(QStringLiteral("0930")) << QStringLiteral("09:30");
    QTest::newRow("date and time") << QVariant(QStringLiteral("2026-03-05 14:30:00")) << QStringLiteral("14:30");
    // No time prints as nothing, not as 00:00.
    QTest::newRow("null") << QVariant() << QString();
}

void TestInvoices::bentuk3AVisitTimes()
{
    // The visit period's times as an older installation may have kept them:
    // each prints as the time it names, beside its date.
    QFETCH(QVariant, stored);
    QFETCH(QString, printed);
    TestHome home;
    addThree(home);
    // Both ends of the visit get the same value, so one case covers both labels.
    home.exec(QStringLiteral("UPDATE tblHeaderInv SET WaktuKunj1 = ?, WaktuKunj2 = ? WHERE NoNota = 'N-001'"), {stored, stored});
    auto lookup = [](const QString&, const QString&) { return QString(); };
    Report r = Bentuk3APrint::build(home.db(), QStringLiteral("N-001"), lookup);
    // The blank between date and time is part of the text even without a time: null gives the date
    // and a trailing blank.
    QCOMPARE(r.control(QStringLiteral("Section4"), QStringLiteral("Label36")).caption, QStringLiteral("01-03-2026 ") + printed);
    QCOMPARE(r.control(QStringLiteral("Section4"), QStringLiteral("Label75")).caption, QStringLiteral("04-03-2026 ") + printed);
}

void TestInvoices::bentuk3AReport()
{
    TestHome home;
    addThree(home);
    // The deposit of 5,000,000 is above the total of 4,000,000, which asks for SISA UPER. Piutang
    // is left at the fixture's 1234067.5, so the printed figure shows that it is read and not
    // calculated.
    home.exec(QStringLiteral("UPDATE tblHeaderInv SET UangJaminan = 5000000, JumPerhitungan = 4000000, BenderaKapal = 'SG', "
                             "PelAsal = 'IDTPP', JenisPel = ' LN ', JenisKapal = 'CARGO', PPN2_PersenPajak = 10, "
                             "Terbilang = 'SATU JUTA', WaktuKunj1 = '14:30' WHERE NoNota = 'N-001'"));
    home.exec(QStringLiteral("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, USPelayanan) VALUES ('N-001', 3, 'O''NEIL', 'X%YZ')"));
    home.exec(QStringLiteral("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, USPelayanan, PKapal, TKapal, BKapal, JumUang) "
                             "VALUES ('N-001', 4, 'UBAH', 'PERUBAHAN PERMINTAAN', 0.5, 12.5, 1234.5, 98765.25)"));
    // Answers with the kind and code it was asked for, so the captions show which table each name
    // would come from.
    auto lookup = [](const QString& kind, const QString& code) { return kind + QLatin1Char(':') + code; };
    // Printed first to leave its rows in tblPrintDetil. If the second build did not clear them,
    // the table would hold six rows instead of four.
    Bentuk3APrint::build(home.db(), QStringLiteral("N-002"), lookup);
    Report r = Bentuk3APrint::build(home.db(), QStringLiteral("N-001"), lookup);
    QCOMPARE(r.title(), QStringLiteral("Detil Nota Tagihan Jasa Kapal"));
    // Only the last print's lines, in line order; a quote is carried.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblPrintDetil")).toInt(), 4);
    QCOMPARE(r.data().rowCount(), 4);
    // Rows count from 0, so row 2 is the line with NoUrut 3.
    QCOMPARE(r.data().value(2, r.data().column(QStringLiteral("upelayanan"))).toString(), QStringLiteral("O'NEIL"));
    // YZ after the % loses its last character, as in the cases for a single line.
    QCOMPARE(r.data().value(2, r.data().column(QStringLiteral("filler"))).toString(), QStringLiteral("Y"));
    auto cap = [&r](const char* band, const char* name) {
        return r.control(QString::fromLatin1(band), QString::fromLatin1(name)).caption;
    };
    QCOMPARE(cap("Section4", "Label22"), QStringLiteral("AG1 - PT AG1"));
    QCOMPARE(cap("Section4", "Label23"), QStringLiteral("Country:SG"));
    QCOMPARE(cap("Section4", "Label38"), QStringLiteral("Port:IDTPP"));
    // The blanks stored around LN are gone; the separator brings its own.
    QCOMPARE(cap("Section4", "Label24"), QStringLiteral("LN / CARGO"));
    QCOMPARE(cap("Section4", "Label8"), QStringLiteral("05-03-2026"));
    QCOMPARE(cap("Section4", "Label36"), QStringLiteral("01-03-2026 14:30"));
    // Only the first visit time was set, so the second label ends in the blank after its date.
    QCOMPARE(cap("Section4", "Label75"), QStringLiteral("04-03-2026 "));
    // The balance follows the same comparison as in the viewer, but under this form's own number
    // 4.
    QCOMPARE(cap("Section5", "Label63"), QStringLiteral("4. SISA UPER"));
    QCOMPARE(cap("Section5", "Label103"), QStringLiteral("1,234,067.50"));
    QCOMPARE(cap("Section5", "Label79"), QStringLiteral("10%xRp."));
    QCOMPARE(cap("Section5", "Label76"), QString());
    QCOMPARE(cap("Section5", "Label91"), QStringLiteral("20.00"));
    QCOMPARE(cap("Section5", "Label70"), QStringLiteral("SATU JUTA"));
    const QString text = r.toText();
    QVERIFY(text.contains(QStringLiteral("DAFTAR PERHITUNGAN JASA KAPAL")));
    QVERIFY(text.contains(QStringLiteral("O'NEIL")));
    // The line texts are printed as the fill formatted them, not formatted
    // a second time by the layout: the tariff keeps its four decimals.
    QVERIFY(text.contains(QStringLiteral("50%xRp.")));
    QVERIFY(text.contains(QStringLiteral("12.5000")));
    // The blank at the end matters: 12.50 alone is also part of 12.5000 and would be found in the
    // right text.
    QVERIFY(!text.contains(QStringLiteral("12.50 ")));
    QVERIFY(text.contains(QStringLiteral("1,234.50")));
    QVERIFY(text.contains(QStringLiteral("98,765.25")));
    // A missing invoice throws here as it does for Nota 4A, even though rows of the last print are
    // still in the scratch table.
    QVERIFY_THROWS_EXCEPTION(KavError, Bentuk3APrint::build(home.db(), QStringLiteral("NONE"), lookup));
}

// Another copy of the program on the same database is printing its own
// Bentuk 3A (its scratch rows written, its transaction open for a moment):
// this print waits for it, then prints this invoice's lines only.
void TestInvoices::bentuk3AWhileAnotherCopyPrints()
{
    TestHome home;
    addThree(home);
    OtherCopyProcess other(home);
    // The other process must hold its rows before the build starts, or there would be nothing to
    // wait for.
    QVERIFY(other.holdScratch(QStringLiteral("tblPrintDetil"), QStringLiteral("upelayanan=OTHER"), 1000));
    auto lookup = [](const QString&, const QString&) { return QString(); };
    // Returns before release is called below, so the wait must be able to end without it;
    // otherwise the test would block itself.
    Report r = Bentuk3APrint::build(Database::main(), QStringLiteral("N-001"), lookup);
    QVERIFY(other.release(true));
    // Two rows are the fixture's lines of N-001. A row left from the other process would raise the
    // count or show OTHER in place of LABUH.
    QCOMPARE(r.data().rowCount(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(r.data().value(i, r.data().column(QStringLiteral("upelayanan"))).toString(), QStringLiteral("LABUH"));
    QCOMPARE(r.control(QStringLiteral("Section4"), QStringLiteral("Label5")).caption, QStringLiteral("N-001"));
}

// No GUI application is started, so building a report and turning it into text must work without
// one.
QTEST_GUILESS_MAIN(TestInvoices)
#include "test_invoices.moc"
