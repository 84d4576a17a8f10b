// The texts of the printed manifest documents: amounts in words, the dotted
// taxpayer number and an agent's notifier name; the SSPCP payment slip.
#include "manifest/print/manifestprintfilter.h"
#include "manifest/print/manifestprinttext.h"
#include "manifest/print/sspcp.h"
#include "manifest/print/terbilang.h"
#include "manifestfixture.h"
#include "testhome.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

using ManifestFixture::kCarA;
using ManifestFixture::kCarC;

namespace {
// Reads a golden file byte for byte, one character per byte and line endings as stored. A file
// that can't be opened gives an empty string, so the comparison with a non-empty slip text fails
// instead of the read.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}
}

// Qt Test pairs a slot with the slot of the same name plus _data: it runs the _data slot first,
// then the test once per row. A new table therefore needs both declared here. The class has no
// fields; each test that needs a database makes its own TestHome and puts in the rows it reads.
class TestManifestPrint : public QObject
{
    Q_OBJECT
private slots:
    void terbilang_data();
    void terbilang();
    void npwp_data();
    void npwp();
    void pemberitahu();
    void printTexts();
    void posRange_data();
    void posRange();
    void sspcpFee_data();
    void sspcpFee();
    void sspcpSlip();
    void sspcpSlipEdges();
    void sspcpFeeInWords_data();
    void sspcpFeeInWords();
};

void TestManifestPrint::terbilang_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    // Each piece of the wording ends in its own blank, so groups join without a separator:
    // 999999999999 is this text four times, with Milyar, Juta and Ribu between.
    const QString nines = QStringLiteral("Sembilan Ratus Sembilan Puluh Sembilan ");
    // The amount stays a const char* because it also serves as the row's name; the words are a
    // QString because the row of nines is built by concatenation.
    const struct { const char* amount; QString words; } cases[] = {
        {"", ""},
        {"0", ""},
        {"000", ""},
        {"7", "Tujuh "},
        {"10", "Sepuluh "},
        {"11", "Sebelas "},
        {"16", "Enam belas "},
        {"17", "Tujuh belas "},
        {"19", "Sembilan Belas "},
        {"21", "Dua Puluh Satu "},
        {"100", "Seratus "},
        {"110", "Seratus Sepuluh "},
        {"1000", "Seribu "},
        {"1100", "Seribu Seratus "},
        {"2000", "Dua Ribu "},
        {"11000", "Sebelas Ribu "},
        {"21000", "Dua Puluh Satu Ribu "},
        {"50000", "Lima Puluh Ribu "},
        {"250000", "Dua Ratus Lima Puluh Ribu "},
        {"1000000", "Satu Juta "},
        {"1001000", "Satu Juta Seribu "},
        {"2500000", "Dua Juta Lima Ratus Ribu "},
        {"1000000000", "Satu Milyar "},
        {"1000001001", "Satu Milyar Seribu Satu "},
        {"999999999999", nines + "Milyar " + nines + "Juta " + nines + "Ribu " + nines},
        // Outside the range of whole rupiah: leading zeros are dropped, and
        // what would print wrong words prints none.
        {"0050000", "Lima Puluh Ribu "},
        {"1000000000000", ""},
        {"50,000", ""},
        {"500.50", ""},
    };
    // Each row is named by its amount, so a failure shows the input at once. The empty amount has
    // no text to show and is named "empty".
    for (const auto& c : cases)
        QTest::newRow(c.amount[0] ? c.amount : "empty") << QString::fromLatin1(c.amount) << c.words;
}

void TestManifestPrint::terbilang()
{
    QFETCH(QString, amount);
    QFETCH(QString, words);
    // The comparison is exact, so the trailing blank and the letter case count: 16 ends in "belas
    // " but 19 in "Belas ". One hundred and one thousand have their own words (Seratus, Seribu),
    // while one million is "Satu Juta".
    QCOMPARE(Terbilang(amount), words);
}

void TestManifestPrint::npwp_data()
{
    // Most inputs are letters in alphabetical order, so the expected text shows which position
    // lands in which block: 2, 3, 3 and 1 characters, a hyphen, then 3 and 3.
    QTest::addColumn<QString>("npwp");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("15") << "abcdefghijklmno" << "ab.cde.fgh.i-jkl.mno";
    QTest::newRow("10") << "abcdefghij" << "ab.cde.fgh.i-j";
    // The last dot is already there at 12 characters, with nothing after it, but not at 10.
    QTest::newRow("12") << "abcdefghijkl" << "ab.cde.fgh.i-jkl.";
    QTest::newRow("9") << "abcdefghi" << "ab.cde.fgh.i-";
    // The separators up to the hyphen are written even when their blocks are empty: "123" fills
    // the first block and one place of the second, and the third and fourth stay blank.
    QTest::newRow("3") << "123" << "12.3..-";
    QTest::newRow("digits") << "012345678901234" << "01.234.567.8-901.234";
    QTest::newRow("longer than the layout, whole") << "31750123456789012" << "31750123456789012";
}

void TestManifestPrint::npwp()
{
    QFETCH(QString, npwp);
    QFETCH(QString, text);
    QCOMPARE(FormatNpwpText(npwp), text);
}

void TestManifestPrint::pemberitahu()
{
    // GetPemberitahu is handed only the agent's code, yet has to find the rows inserted through
    // home, so home must exist before the calls and outlive them.
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, pemberitahu) VALUES ('AG1', 'BUDI'), ('AG2', NULL)"));
    QCOMPARE(GetPemberitahu(QStringLiteral("AG1")), QStringLiteral("BUDI"));
    // A stored NULL and an unknown code both read as no name. QString compares a null and an empty
    // string as equal, so these checks accept either.
    QCOMPARE(GetPemberitahu(QStringLiteral("AG2")), QString());
    QCOMPARE(GetPemberitahu(QStringLiteral("NONE")), QString());
    // The code is a bound value: a quote in it finds no row and breaks nothing.
    QCOMPARE(GetPemberitahu(QStringLiteral("AG1' OR '1'='1")), QString());
}

void TestManifestPrint::printTexts()
{
    using namespace ManifestPrintText;
    // TotalText writes four decimals without thousands separators and drops the zero before the
    // point, so 0.5 becomes ".5000". A null value leaves only the blank and the unit.
    QCOMPARE(TotalText(1234.5, QStringLiteral("Kgm")), QStringLiteral("1234.5000 Kgm"));
    QCOMPARE(TotalText(0.5, QStringLiteral("Kgm")), QStringLiteral(".5000 Kgm"));
    QCOMPARE(TotalText(QVariant(), QStringLiteral("M3")), QStringLiteral(" M3"));
    QCOMPARE(TotalText(12345678.25, QStringLiteral("M3")), QStringLiteral("12345678.2500 M3"));

    // WeightLine, unlike TotalText, groups thousands and keeps the leading zero (0.2500). A null
    // or blank first argument gives the plain labels, "E" the "Total" ones.
    QCOMPARE(WeightLine(QVariant(), 1234.5, 2), QStringLiteral("Bruto : 1,234.5000 Kgm / Volume : 2.0000 M3\n"));
    QCOMPARE(WeightLine(QStringLiteral(" "), 0.25, 0), QStringLiteral("Bruto : 0.2500 Kgm / Volume : 0.0000 M3\n"));
    // A null volume prints nothing between the colon and the unit, hence the two blanks, whereas
    // the 0 in the line before prints 0.0000.
    QCOMPARE(WeightLine(QStringLiteral("E"), 1500000, QVariant()),
             QStringLiteral("Bruto Total : 1,500,000.0000 Kgm / Volume Total :  M3\n"));

    // The formatting above runs without a database; the office names below are looked up, so the
    // TestHome is needed from here on.
    TestHome home;
    QCOMPARE(OfficeText(QStringLiteral("040000")), QStringLiteral("040000/Kantor Pelayanan Vovudev Aruze"));
    const QString name = home.scalar(QStringLiteral("SELECT urkdkpbc FROM tblKpbc WHERE kdkpbc = '040300'")).toString();
    // Without this check a missing office row would make both sides of the next comparison
    // "040300/", and it would pass without showing that a name is found.
    QVERIFY(!name.isEmpty());
    QCOMPARE(OfficeText(QStringLiteral("040300")), QStringLiteral("040300/") + name);
    QCOMPARE(OfficeText(QStringLiteral("999999")), QStringLiteral("999999/"));
}

void TestManifestPrint::posRange_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    QTest::addColumn<QString>("subsubpos");
    QTest::addColumn<QStringList>("rows");  // nopos/subpos of the selected rows
    QTest::newRow("group") << "Grup" << "01I" << "" << "" << "" << QStringList{"0012/00", "0012/01", "0012/02#01i", "0013/00", "1200/00"};
    QTest::newRow("group chosen in small letters")
        << "Grup" << "01i" << "" << "" << "" << QStringList{"0012/00", "0012/01", "0012/02#01i", "0013/00", "1200/00"};
    QTest::newRow("pos 0012") << "Nopos" << "01I" << "0012" << "" << "" << QStringList{"0012/00", "0012/01", "0012/02#01i"};
    // A short number is filled with zeros on the right, so "12" selects 1200 and not 0012.
    QTest::newRow("pos 12 is 1200") << "Nopos" << "01I" << "12" << "" << "" << QStringList{"1200/00"};
    QTest::newRow("blanks trimmed") << "Nopos" << "01I" << " 0013 " << "" << "" << QStringList{"0013/00"};
    QTest::newRow("sub-pos") << "SubPos" << "01I" << "0012" << "01" << "" << QStringList{"0012/01"};
    QTest::newRow("sub-sub-pos") << "SubSubPos" << "01I" << "0012" << "01" << "00" << QStringList{"0012/01"};
    QTest::newRow("sub-pos stored with its group in small letters")
        << "SubPos" << "01I" << "0012" << "02" << "" << QStringList{"0012/02#01i"};
    // Rows whose stored group is not exactly 01I carry it after a #, which tells this 0012/00 from
    // the one in group 01I.
    QTest::newRow("other group") << "Nopos" << "02I" << "0012" << "" << "" << QStringList{"0012/00#02I"};
    // With an empty level the group passed in is ignored, so the 02I row is selected too.
    QTest::newRow("nil: whole manifest") << "" << "01I" << "" << "" << ""
                                         << QStringList{"0012/00", "0012/01", "0012/02#01i", "0012/00#02I", "0013/00", "1200/00"};
    QTest::newRow("quote is data") << "Nopos" << "01I" << "' OR '1'='1" << "" << "" << QStringList{};
}

void TestManifestPrint::posRange()
{
    QFETCH(QString, level);
    QFETCH(QString, group);
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    QFETCH(QString, subsubpos);
    QFETCH(QStringList, rows);
    TestHome home;
    const QString in = QStringLiteral("tblInManDetil");
    // Only the first element spells out std::tuple; the others take their type from it. Five of
    // the six rows belong to group 01I once letter case is ignored, one of them stored as 01i.
    for (const auto& [g, pos, sub] : {std::tuple{"01I", "0012", "00"}, {"01I", "0012", "01"}, {"01I", "0013", "00"},
                                      {"01I", "1200", "00"}, {"02I", "0012", "00"}, {"01i", "0012", "02"}})
        ManifestFixture::addPos(home, in, kCarA, g, pos, sub, 1, 1, 1, 0);
    // Same group and numbers as the first row above, so a filter that lost the manifest's number
    // would list 0012/00 twice.
    ManifestFixture::addPos(home, in, kCarC, "01I", "0012", "00", 1, 1, 1, 0);  // another manifest
    const auto f = ManifestPrintFilter::PosRange(level, kCarA, group, nopos, subpos, subsubpos);
    QSqlQuery q(home.db());
    // The filter's text follows the table name directly, so it must bring its own leading blank
    // and WHERE. The group sorts before the sub-pos, which puts 0012/00 of 02I after 0012/02 of
    // 01i, as the whole-manifest row expects.
    QVERIFY(q.prepare(QStringLiteral("SELECT nopos, subpos, kdgrup FROM tblInManDetil") + f.where +
                      QStringLiteral(" ORDER BY nopos, kdgrup, subpos")));
    // The placeholders are positional, so the values must be bound in the order the filter lists
    // them.
    for (const QVariant& b : f.binds)
        q.addBindValue(b);
    QVERIFY(q.exec());
    QStringList got;
    while (q.next())
        got << q.value(0).toString() + u'/' + q.value(1).toString() +
                   (q.value(2).toString() == QLatin1String("01I") ? QString() : u'#' + q.value(2).toString());
    QCOMPARE(got, rows);
    // The group-only filter must take the same five rows as the "Grup" level, whichever letter
    // case the group was given in.
    if (level == QLatin1String("Grup")) {
        const auto g = ManifestPrintFilter::Group(kCarA, group);
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil") + g.where, g.binds).toInt(), 5);
    }
}

void TestManifestPrint::sspcpFee_data()
{
    // A QVariant column, because the count is tried as a number, a text, a fraction and a null.
    QTest::addColumn<QVariant>("hjmlbl");
    QTest::addColumn<QString>("fee");
    // The fee steps up at ten bills: 9 still takes the D1 amount, 10 the D2 amount. Zero, negative
    // and null counts fall on the D1 side.
    QTest::newRow("9") << QVariant(9) << "20000";
    QTest::newRow("10") << QVariant(10) << "50000";
    QTest::newRow("250") << QVariant(250) << "50000";
    QTest::newRow("0") << QVariant(0) << "20000";
    QTest::newRow("negative") << QVariant(-3) << "20000";
    QTest::newRow("null") << QVariant() << "20000";
    QTest::newRow("beyond 16 bits") << QVariant(70000) << "50000";
    // Taken as a 16-bit integer, half to even.
    QTest::newRow("9.5 is 10") << QVariant(QStringLiteral("9.5")) << "50000";
    QTest::newRow("9.4 is 9") << QVariant(9.4) << "20000";
}

void TestManifestPrint::sspcpFee()
{
    QFETCH(QVariant, hjmlbl);
    QFETCH(QString, fee);
    TestHome home;
    // The first row of a kind counts.
    home.exec(QStringLiteral("INSERT INTO tblpnbp (jnspnbp, besarpnbp) VALUES ('D1', '20000'), ('D2', '50000'), "
                             "('D2', '99000')"));
    QCOMPARE(Sspcp::GetBesarPnbp(hjmlbl), fee);
}

// The slip of an inward manifest with a 15-digit NPWP and 1234 bills of
// lading, exported as text and compared with its golden file.
void TestManifestPrint::sspcpSlip()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    // The name is stored in mixed case on purpose: the slip is expected to print it in capitals.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET namapguna = 'pt Agen Satu', almtpguna = 'jl satu 1' WHERE car = ?"),
              {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblpnbp (jnspnbp, besarpnbp) VALUES ('D1', '20000'), ('D2', '50000')"));
    auto slip = Sspcp::BuildSlip(QStringLiteral("Inward Manifest"), kCarA);
    QVERIFY(slip);
    const QString text = slip->toText();
    // These checks come before the golden comparison so that a wrong fee, wording or name is
    // reported by itself and not only as a difference in a long text.
    QVERIFY(text.contains(QStringLiteral("50,000.00")));
    QVERIFY(text.contains(QStringLiteral("Lima Puluh Ribu Rupiah")));
    QVERIFY(text.contains(QStringLiteral("PT AGEN SATU")));
    QCOMPARE(slip->textPages().size(), 1);
    QCOMPARE(text, readText(QFINDTESTDATA("data/sspcp_inward.txt")));
}

void TestManifestPrint::sspcpSlipEdges()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    // One update sets up several edges: a ten-digit number with blanks around it, an office code
    // expected to have no name, and a count of 3, which takes the D1 fee.
    home.exec(QStringLiteral("UPDATE tblOutManHeader SET npwppguna = '  0123456789 ', kdkpbc = '999999', hjmlbl = 3 "
                             "WHERE car = ?"),
              {kCarC});
    // Any combo text not starting with "I" means outward.
    auto slip = Sspcp::BuildSlip(QStringLiteral("xyz"), kCarC);
    QVERIFY(slip);
    // The number is trimmed before it is spread over its boxes, one character each: box 1 gets the
    // 0 and box 10 the 9, and box 11 stays empty.
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblNPWP1")).caption, QStringLiteral("0"));
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblNPWP10")).caption, QStringLiteral("9"));
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblNPWP11")).caption, QString());
    // No office row, no fee row: empty office name and amounts, "Rupiah" alone.
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("Label89")).caption, QString());
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblPNBP")).caption, QString());
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblTerbilang")).caption, QStringLiteral("Rupiah"));
    // A zero fee prints ".00".
    home.exec(QStringLiteral("INSERT INTO tblpnbp (jnspnbp, besarpnbp) VALUES ('D1', '0')"));
    // The slip is built again because the earlier one keeps the captions it was built with, from
    // before the fee row existed.
    slip = Sspcp::BuildSlip(QStringLiteral("Outward Manifest"), kCarC);
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lbljmlbayar")).caption, QStringLiteral(".00"));
    // A number with a quote matches nothing and breaks nothing.
    QVERIFY(!Sspcp::BuildSlip(QStringLiteral("Inward Manifest"), QStringLiteral("x' OR '1'='1")));
    // kCarC is an outward manifest, so looking it up as inward finds no header and gives no slip.
    QVERIFY(!Sspcp::BuildSlip(QStringLiteral("Inward Manifest"), kCarC));
}

// The fee as the installation stored it (a text filled outside the
// program): the slip's amount in words says the amount its figures say.
void TestManifestPrint::sspcpFeeInWords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("words");
    QTest::newRow("digits") << "50000" << "50,000.00" << "Lima Puluh Ribu Rupiah";
    QTest::newRow("blanks around") << " 50000 " << "50,000.00" << "Lima Puluh Ribu Rupiah";
    QTest::newRow("zero decimals") << "50000.00" << "50,000.00" << "Lima Puluh Ribu Rupiah";
    QTest::newRow("one zero decimal") << "1500000.0" << "1,500,000.00" << "Satu Juta Lima Ratus Ribu Rupiah";
    QTest::newRow("leading zero") << "020000" << "20,000.00" << "Dua Puluh Ribu Rupiah";
    // Kept with its thousands grouped, as the figures print it: the words
    // say the same amount, never "Rupiah" alone under 1,500,000.00.
    QTest::newRow("grouped") << "1,500,000" << "1,500,000.00" << "Satu Juta Lima Ratus Ribu Rupiah";
    QTest::newRow("grouped, zero decimals") << " 50,000.00 " << "50,000.00" << "Lima Puluh Ribu Rupiah";
}

// Terbilang gives no words for a text such as "50,000", so the slip must reduce the stored fee to
// plain digits first: " 50,000.00 " has to reach it as 50000 to print "Lima Puluh Ribu Rupiah".
void TestManifestPrint::sspcpFeeInWords()
{
    QFETCH(QString, stored);
    QFETCH(QString, figures);
    QFETCH(QString, words);
    TestHome home;
    ManifestFixture::addManifests(home);
    // Only D2 is filled, because manifest A has 1234 bills and so takes the fee for ten or more.
    home.exec(QStringLiteral("INSERT INTO tblpnbp (jnspnbp, besarpnbp) VALUES ('D2', ?)"), {stored});
    auto slip = Sspcp::BuildSlip(QStringLiteral("Inward Manifest"), kCarA);
    QVERIFY(slip);
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblPNBP")).caption, figures);
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lbljmlbayar")).caption, figures);
    QCOMPARE(slip->control(QStringLiteral("detail"), QStringLiteral("lblTerbilang")).caption, words);
}

// The tests need no windows, so a main without a GUI application is enough. The moc output is
// included after it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestManifestPrint)
#include "test_manifest_print.moc"
