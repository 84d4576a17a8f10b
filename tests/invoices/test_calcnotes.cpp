/*
 * Checks the calculation notes in three forms: the viewer's boxes, the list's rows and the printed
 * report. Each test stores notes in a TestHome of its own, reads them back through CalcNote and
 * compares the texts. Tests of texts fetch the stored row with noteRecord and hand it on, while
 * the list and print tests let CalcNote read the database. Notices gather in one member that
 * cleanup checks after each test.
 */
#include "invoicefixture.h"
#include "testhome.h"

#include "invoices/record/calcnote.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QTest>

using namespace InvoiceFixture;

namespace {
// Gives the stored row as a record, or a record without fields when the number is not there. The
// table's name is put into the text because SQL cannot bind a name; the number is bound.
QSqlRecord noteRecord(TestHome& home, CalcNote::Kind kind, const QString& nonota)
{
    QSqlQuery q = Database::exec(home.db(), QStringLiteral("SELECT * FROM %1 WHERE nonota = ?").arg(CalcNote::table(kind)), {nonota});
    if (!q.next())
        return {};
    return q.record();
}
}

using F = CalcNote::ViewerField;

static bool has(const QList<CalcNote::ViewerText>& texts, F field, int line = 0)
{
    for (const CalcNote::ViewerText& t : texts)
        if (t.field == field && t.line == line)
            return true;
    return false;
}

// The text for a missing box is not empty, so a comparison with an empty string fails when the box
// itself is gone.
static QString textOf(const QList<CalcNote::ViewerText>& texts, F field, int line = 0)
{
    for (const CalcNote::ViewerText& t : texts)
        if (t.field == field && t.line == line)
            return t.text;
    return QStringLiteral("(no box)");
}

class TestCalcNotes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void viewerScopeAndOrder_data();
    void viewerScopeAndOrder();
    void viewerTextsPUP15();
    void viewerTextsEmpty();
    void listRows();
    void pup68Currency_data();
    void pup68Currency();
    void rambuCurrency_data();
    void rambuCurrency();
    void printMissingNote();
    void printText();
    // With the reference rows in place no lookup fails: nothing is left
    // for a window to show.
    void cleanup() { QVERIFY(m_notices.isEmpty()); }

private:
    // Shared by all tests of the object and not emptied here: a notice that stays after one test
    // fails the cleanup of the next ones too.
    Notices m_notices;
};

void TestCalcNotes::viewerScopeAndOrder_data()
{
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("numbers");
    // A-2 and B-1 share 2026-03-01, so the number decides between them; A-1 is a month later and
    // comes last.
    QTest::newRow("QAV sees all by date, number") << "QAV" << "A-2 B-1 A-1";
    QTest::newRow("agent its own") << "AG1" << "A-2 A-1";
    QTest::newRow("qav is no all-agents user") << "qav" << "";
}

void TestCalcNotes::viewerScopeAndOrder()
{
    QFETCH(QString, agent);
    QFETCH(QString, numbers);
    TestHome home;
    // Stored in the order A-1, B-1, A-2, which is none of the expected orders, so a statement
    // without sorting fails.
    home.exec(QStringLiteral("INSERT INTO tblPUP15 (nonota, tgnota, kdagen) VALUES ('A-1','2026-04-01','AG1'), "
                             "('B-1','2026-03-01','AG2'), ('A-2','2026-03-01','AG1')"));
    // The statement is run here as it comes, with its own binds: scope and order have to be in the
    // SQL, not in code that reads the rows.
    const CalcNote::Statement st = CalcNote::viewerStatement(CalcNote::Kind::PUP15, agent);
    QSqlQuery q = Database::exec(home.db(), st.sql, st.binds);
    QStringList got;
    while (q.next())
        got << q.value(QStringLiteral("nonota")).toString();
    QCOMPARE(got.join(QLatin1Char(' ')), numbers);
}

void TestCalcNotes::viewerTextsPUP15()
{
    TestHome home;
    // The flag's lookup needs this row. Without it the name is not found, and a notice could fail
    // the cleanup.
    home.exec(QStringLiteral("INSERT INTO tblCountry (kdcountry, nmcountry) VALUES ('QQ', 'NEGERI UJI')"));
    // The values are chosen for their edge cases: blanks around the cash number, a tonnage with
    // one decimal, and a third line whose description is two blanks although its amount is 99.
    home.exec(QStringLiteral("INSERT INTO tblPUP15 (nonota, tgnota, nokasa, nmkapal, bendera, grtkapal, kdagen, nmagen, "
                             "pelasal, ketpup1, pup1, ketpup3, pup3, total) VALUES ('P-1', '2026-03-05', ' K1 ', 'KM A', 'QQ', "
                             "1234.5, 'AG1', 'PT A', 'QQTST', 'LABUH', 1500, '  ', 99, 2500)"));
    const QList<CalcNote::ViewerText> t = CalcNote::viewerTexts(CalcNote::Kind::PUP15, noteRecord(home, CalcNote::Kind::PUP15, QStringLiteral("P-1")), m_notices);
    QCOMPARE(textOf(t, F::Number), QStringLiteral("P-1"));
    QCOMPARE(textOf(t, F::Date), QStringLiteral("05-03-2026"));
    QCOMPARE(textOf(t, F::Kassa), QStringLiteral("K1"));
    QCOMPARE(textOf(t, F::FlagName), QStringLiteral("NEGERI UJI"));
    // The tonnage has two decimals but no thousands separator, unlike the amounts: 1234.5 gives
    // 1234.50, while 1500 gives 1,500.00.
    QCOMPARE(textOf(t, F::GRT), QStringLiteral("1234.50"));
    QCOMPARE(textOf(t, F::Pelasal), QStringLiteral("QQTST"));
    QCOMPARE(textOf(t, F::LineText, 1), QStringLiteral("LABUH"));
    QCOMPARE(textOf(t, F::LineAmount, 1), QStringLiteral("1,500.00"));
    // A line without a description shows no amount; the total is as stored.
    QCOMPARE(textOf(t, F::LineText, 3), QString());
    QCOMPARE(textOf(t, F::LineAmount, 3), QString());
    // PUP15 has five numbered lines in the viewer. The fifth box is there although the row stores
    // nothing for it.
    QVERIFY(has(t, F::LineAmount, 5));
    QVERIFY(!has(t, F::LineAmount, 6));
    // 2500 is not the sum of the lines (1500, or 1599 with the hidden 99), so a total added up
    // from them would fail.
    QCOMPARE(textOf(t, F::Total), QStringLiteral("2,500.00"));
}

void TestCalcNotes::viewerTextsEmpty()
{
    TestHome home;
    // A record without fields stands for no note: the boxes are still listed, each with an empty
    // text, so that a caller can blank them. Rambu has no box for the total.
    const QList<CalcNote::ViewerText> t = CalcNote::viewerTexts(CalcNote::Kind::Rambu, QSqlRecord(), m_notices);
    QVERIFY(has(t, F::Number));
    QVERIFY(has(t, F::LineAmount, 0));
    QVERIFY(!has(t, F::Total));
    for (const CalcNote::ViewerText& v : t)
        QCOMPARE(v.text, QString());
}

void TestCalcNotes::listRows()
{
    TestHome home;
    // R-2 is stored first but is the later note; finding R-1 in front shows that the list is
    // sorted.
    home.exec(QStringLiteral("INSERT INTO tblRambu (nonota, tgnota, nokasa, noregkeu, nmkapal, nmagen, kdagen, total) VALUES "
                             "('R-2','2026-03-02','K ','RK','KM B','PT B','AG2', 12.3456), ('R-1','2026-03-01','K','RK','KM A','PT A','AG1', 1000)"));
    const QList<CalcNote::ListRow> all = CalcNote::listRows(home.db(), CalcNote::Kind::Rambu, QStringLiteral("QAV"));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.first().columns, (QStringList{QStringLiteral("R-1"), QStringLiteral("01-03-2026"), QStringLiteral("K"),
                                               QStringLiteral("RK"), QStringLiteral("KM A"), QStringLiteral("PT A"),
                                               QStringLiteral("1,000.00")}));
    // Untrimmed as stored; the total always with two decimals.
    QCOMPARE(all.last().columns.at(2), QStringLiteral("K "));
    QCOMPARE(all.last().columns.at(6), QStringLiteral("12.35"));
    // Of the two rows, AG2 gets just its own R-2, while QAV above got both.
    QCOMPARE(CalcNote::listRows(home.db(), CalcNote::Kind::Rambu, QStringLiteral("AG2")).size(), 1);
}

void TestCalcNotes::pup68Currency_data()
{
    QTest::addColumn<QString>("ket8");
    QTest::addColumn<QString>("pup8");
    QTest::addColumn<QString>("valuta");
    QTest::addColumn<QString>("jumlah");
    // The description of PUP 8 chooses the currency of the total. Filled, it gives US$ and three
    // decimals, 2,000.125; blank, it gives Rp and two, 2,000.13, and the amount of PUP 8 stays
    // empty although 1234.5 is stored.
    QTest::newRow("PUP 8 filled") << "JASA 8" << "1,234.500" << "= US$" << "2,000.125";
    QTest::newRow("PUP 8 blank") << " " << "" << "= Rp" << "2,000.13";
}

void TestCalcNotes::pup68Currency()
{
    QFETCH(QString, ket8);
    QFETCH(QString, pup8);
    QFETCH(QString, valuta);
    QFETCH(QString, jumlah);
    TestHome home;
    // The valuta is IDR in both cases, so the US$ of the first cannot come from that column.
    home.exec(QStringLiteral("INSERT INTO tblPUP68 (nonota, kdagen, nmagen, regkapal, ketpup6, pup6, ketpup8, pup8, valuta, total) "
                             "VALUES ('P-8', 'AG1', 'PT A', 'CALL1', 'JASA 6', 10, ?, 1234.5, 'IDR', 2000.125)"),
              {ket8});
    const QMap<QString, QString> c = CalcNote::printCaptions(CalcNote::Kind::PUP68, noteRecord(home, CalcNote::Kind::PUP68, QStringLiteral("P-8")), m_notices);
    // The amount of PUP 6 keeps two decimals in both cases; the third decimal belongs to PUP 8 and
    // the total.
    QCOMPARE(c.value(QStringLiteral("lblPUP6")), QStringLiteral("10.00"));
    QCOMPARE(c.value(QStringLiteral("lblPUP8")), pup8);
    QCOMPARE(c.value(QStringLiteral("lblValuta")), valuta);
    QCOMPARE(c.value(QStringLiteral("lblJumlah")), jumlah);
    // No flag is stored, so the part before the slash is empty and the separator stays.
    QCOMPARE(c.value(QStringLiteral("lblBendera")), QStringLiteral(" / CALL1"));
    QCOMPARE(c.value(QStringLiteral("lblPerusahaan")), QStringLiteral("AG1 - PT A"));
    // A map's value() gives an empty string for a missing key too, so contains() is needed to show
    // that this caption is not set at all.
    QVERIFY(!c.contains(QStringLiteral("lblPelasal")));
}

void TestCalcNotes::rambuCurrency_data()
{
    QTest::addColumn<QString>("ket");
    QTest::addColumn<QString>("valuta");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("total");
    // Here the stored currency decides, unlike PUP68: blanks around USD are ignored, its case is
    // not. Anything but USD prints as Rp with two decimals, so 1234.567 becomes 1,234.57.
    QTest::newRow("USD") << "RAMBU" << " USD " << "1,234.567" << "= US$" << "1,234.567";
    QTest::newRow("usd is not USD") << "RAMBU" << "usd" << "1,234.57" << "= Rp" << "1,234.57";
    // Without a description the line's amount is empty, and the total falls back to Rp although
    // USD is stored.
    QTest::newRow("no line") << "" << "USD" << "" << "= Rp" << "1,234.57";
}

void TestCalcNotes::rambuCurrency()
{
    QFETCH(QString, ket);
    QFETCH(QString, valuta);
    QFETCH(QString, amount);
    QFETCH(QString, sign);
    QFETCH(QString, total);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblRambu (nonota, ketrambu, rambu, valuta, total) VALUES ('R-1', ?, 1234.567, ?, 1234.567)"),
              {ket, valuta});
    const QMap<QString, QString> c = CalcNote::printCaptions(CalcNote::Kind::Rambu, noteRecord(home, CalcNote::Kind::Rambu, QStringLiteral("R-1")), m_notices);
    QCOMPARE(c.value(QStringLiteral("lblRambu1")), amount);
    QCOMPARE(c.value(QStringLiteral("lblValuta1")), sign);
    // The sign beside the line and the one beside the total have to agree, also when the line is
    // empty.
    QCOMPARE(c.value(QStringLiteral("lblValuta")), sign);
    QCOMPARE(c.value(QStringLiteral("lblJumlah")), total);
}

void TestCalcNotes::printMissingNote()
{
    TestHome home;
    // A missing note is an empty optional and not an exception, so the caller has to test the
    // result before using it.
    QVERIFY(!CalcNote::print(home.db(), CalcNote::Kind::PUP15, QStringLiteral("NONE"), m_notices).has_value());
    QVERIFY(!CalcNote::print(home.db(), CalcNote::Kind::PUP15, QStringLiteral("' OR '1'='1"), m_notices).has_value());
}

void TestCalcNotes::printText()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblPUP15 (nonota, tgnota, nmkapal, kdagen, nmagen, ketpup1, pup1, total, ttd) VALUES "
                             "('P-1', '2026-03-05', 'KM A', 'AG1', 'PT A', 'LABUH', 1500, 1500, 'SITI')"));
    const std::optional<Report> r = CalcNote::print(home.db(), CalcNote::Kind::PUP15, QStringLiteral("P-1"), m_notices);
    QVERIFY(r.has_value());
    QCOMPARE(r->title(), QStringLiteral("Nota Perhitungan PUP"));
    const QString text = r->toText();
    QCOMPARE(r->textPages().size(), 1);
    // The texts come from the row, from values formatted for print and from the fixed wording of
    // the form. The message of QVERIFY2 names the one that is missing.
    for (const char* s : {"NOTA PERHITUNGAN PUP", "KM A", "AG1 - PT A", "LABUH", "1,500.00", "SITI", "VOVUDEV ARUZE",
                          "05-03-2026", "4. Lembar Keempat (Jingga) untuk Arsip"})
        QVERIFY2(text.contains(QString::fromLatin1(s)), s);
    // P-1 exists as a PUP15 note only: each kind has its own table, and the same number under
    // another kind is not found.
    QCOMPARE(CalcNote::print(home.db(), CalcNote::Kind::PUP68, QStringLiteral("P-1"), m_notices).has_value(), false);
}

// Runs without a GUI application, so nothing tested here may need a window. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestCalcNotes)
#include "test_calcnotes.moc"
