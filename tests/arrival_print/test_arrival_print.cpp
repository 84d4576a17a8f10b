/*
 * Runs the arrival prints against a seeded database and compares what comes out: RKSP, JKSP, BC
 * 1.0 notice and status sheet, with the lookups and text builders beneath them. A typical test
 * fills a TestHome through PrintFixture, calls a print with the fixed time kNow, then reads the
 * Report through its captions, its paginated items or its whole text. The JKSP tests also look
 * into tblPrintJKSP, the table a print writes its lines to and the report reads them from, and let
 * another copy write to the database in the middle of a print. The report formatter is shared
 * between tests, so init sets it and cleanup clears it around each of them.
 */
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"
#include "printfixture.h"
#include "testhome.h"

#include "arrival/print/bc10response.h"
#include "arrival/print/jkspprint.h"
#include "arrival/print/printlookups.h"
#include "arrival/print/printtexts.h"
#include "arrival/print/rkspprint.h"
#include "arrival/print/statussheet.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportformat.h"
#include "reports/reportgridmetrics.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace PrintFixture;

namespace {
// The notice of a response as the BC 1.0 window reads it; the gateway flag
// always reads here, so nothing is left for the window to show.
std::optional<Report> responseNotice(const QString& car, const QString& nodatang)
{
    // The caller's Notices object collects what would otherwise be shown as a box. A leftover
    // notice is reported as a failure here, so a test using this helper needs no check of its own.
    Notices notices;
    std::optional<Report> notice = Bc10Response::notice(car, nodatang, notices);
    if (!notices.isEmpty())
        QTest::qFail("the notice left a box to show", __FILE__, __LINE__);
    return notice;
}
// Builds the row by hand instead of taking it from printList, so its moda can differ from the
// stored one. That is how rkspModes shows that fromListRow goes by the row: the header there keeps
// mode 1 while the row says 3.
RkspPrint::ListRow listRow(const QString& moda = QStringLiteral("1"))
{
    RkspPrint::ListRow r;
    r.car = kRkspCar;
    r.noaju = QStringLiteral("000123");
    r.kdkpbc = QStringLiteral("040300");
    r.moda = moda;
    return r;
}

// The status word is READY whatever status the header holds. For the PrintWindow entry this does
// not matter, as jkspLines prints a header of status 02 with it; for BrowseList the word decides
// whether a report is shown.
JkspPrint::Request jkspRequest(JkspPrint::Entry entry = JkspPrint::Entry::PrintWindow)
{
    JkspPrint::Request r;
    r.entry = entry;
    r.car = kJkspCar;
    r.noaju = QStringLiteral("700001");
    r.tgaju = QStringLiteral("14-03-2011");
    r.kdkpbc = QStringLiteral("040300");
    r.kdagen = QStringLiteral("AG01");
    r.moda = QStringLiteral("1");
    r.statusWord = QStringLiteral("READY");
    return r;
}

// Reads the text set on the control in the report itself, so it also answers for a control that
// never reaches paper, such as lblQAV. Texts that change with each arrival, such as lblNobc and
// lblVoyage, are read through printed instead.
QString caption(Report& r, const char* section, const char* control)
{
    return r.control(QLatin1String(section), QLatin1String(control)).caption;
}

// What a control prints on a page of the report; empty when it prints nothing there.
QString printed(Report& r, int page, const char* control)
{
    const ReportItem* item = r.paginate(ReportGridMetrics()).find(page, QLatin1String(control));
    return item ? item->text : QString();
}

// Joins the cells of a row with a bar and writes Null as <null>, so a comparison tells a Null
// column from an empty one: an empty cell leaves nothing between its bars.
QStringList tableRows(TestHome& home, const QString& sql)
{
    QSqlQuery q(home.db());
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << cells.join(u'|');
    }
    return out;
}

// A second installation's database in a folder of its own, as a gateway.
QString makeGateway(TestHome& home)
{
    // The folder has to exist before a database file can be created in it. The path returned is
    // the file's; the tests give the configuration a program path in the same folder.
    QDir(home.path()).mkpath(QStringLiteral("gateway"));
    const QString file = home.file(QStringLiteral("gateway/zov.mdb"));
    Database::createFromSchema(file, Database::defaultPassword());
    return file;
}
}

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, calling it once for each row. Tests that need a database make their own TestHome inside
// the slot, so the rows of one run are not there for the next.
class TestArrivalPrint : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test and each data row, also when the test
    // failed, so the formatter does not stay set from one to the next.
    void init() { installFormatter(); }
    void cleanup() { ReportFormat::setFormatter({}); }

    void lookups_data();
    void lookups();
    void lookupBindsItsCode();
    void sendingLine_data();
    void sendingLine();
    void npwpText_data();
    void npwpText();
    void printStamp();

    void rkspFromList();
    void rkspModes_data();
    void rkspModes();
    void rkspNullsPrintEmpty();
    void rkspEachArrivalPrintsItsOwnLines_data();
    void rkspEachArrivalPrintsItsOwnLines();
    void rkspChosen();
    void rkspPrintList();

    void jkspLines();
    void jkspManyLines();
    void jkspBrowseListEntry();
    void jkspFailedFillKeepsEarlierLines();
    void jkspReportText();
    void jkspLinesWhileAnotherCopyPrints();
    void jkspWaitsForAnotherCopysPrint();
    void jkspHeaderAndRowsOfOneState();

    void bc10Lists();
    void bc10Notice();
    void bc10FromGateway();

    void statusSheet();
    void olderFlatDatesPrintAsTheirDay();
    void timesWithoutColonPrintAsTheirTime();
};

void TestArrivalPrint::lookups_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariant>("expected");  // invalid: Null
    QTest::newRow("port") << "Port" << "SGSIN" << QVariant(QStringLiteral("SINGAPORE"));
    // A code without a row gives empty text, while a row whose name is Null gives Null. The two
    // cases have to stay apart, since callers of GetData can tell them from each other.
    QTest::newRow("port missing: empty, not Null") << "Port" << "QQQQQ" << QVariant(QStringLiteral(""));
    QTest::newRow("port with Null name") << "Port" << "XXNUL" << QVariant();
    QTest::newRow("untrimmed") << "Port" << "XXTRL" << QVariant(QStringLiteral("PELABUHAN SPASI   "));
    QTest::newRow("country") << "Country" << "ID" << QVariant(QStringLiteral("DODERAZOZN"));
    QTest::newRow("cabang reads tblKpbc") << "Cabang" << "040300" << QVariant(QStringLiteral("KPU BC TANJUNG PRIOK"));
    QTest::newRow("kantor reads tblPartner") << "Kantor" << "040300" << QVariant(QStringLiteral("KANTOR UTAMA PRIOK"));
    QTest::newRow("kpbc") << "KPBC" << "040300" << QVariant(QStringLiteral("KPU PRIOK"));
    // The kind stands in front of the number: '1' and '012345678901234' give sixteen characters.
    // For AG02 the kind is Null and the number '123' comes back alone, where a plain SQL
    // concatenation would have made the whole value Null.
    QTest::newRow("npwp joined") << "NPWP" << "AG01" << QVariant(QStringLiteral("1012345678901234"));
    QTest::newRow("npwp Null kind") << "NPWP" << "AG02" << QVariant(QStringLiteral("123"));
    QTest::newRow("offcode") << "OffCode" << "AG01" << QVariant(QStringLiteral("040300"));
    QTest::newRow("offcode of no agent") << "OffCode" << "ZZZ" << QVariant(QStringLiteral(""));
    QTest::newRow("noreg of no agent") << "Noreg" << "ZZZ" << QVariant(QStringLiteral(""));
    // The answer is 000001 although a header numbered 000123 is stored, and the code passed in has
    // no influence on it.
    QTest::newRow("noaju ignores the code") << "NoAju" << "whatever" << QVariant(QStringLiteral("000001"));
    // A number already used by a header comes back as itself and a free one as empty text, so a
    // non-empty answer means taken.
    QTest::newRow("cekaju in use") << "CekAju" << "000123" << QVariant(QStringLiteral("000123"));
    QTest::newRow("cekaju free") << "CekAju" << "999999" << QVariant(QStringLiteral(""));
    QTest::newRow("company") << "Company" << "AG01" << QVariant(QStringLiteral("PT AGEN SATU"));
    QTest::newRow("address") << "Address" << "AG01" << QVariant(QStringLiteral("JL SATU 1"));
}

void TestArrivalPrint::lookups()
{
    QFETCH(QString, keyword);
    QFETCH(QString, code);
    QFETCH(QVariant, expected);
    TestHome home;
    addAgent(home);
    addRksp(home);
    const QVariant v = PrintLookups::GetData(keyword, code);
    // Null and empty text both become an empty string in toString, so nullness is compared on its
    // own first and the text only when a value is expected.
    QCOMPARE(v.isNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(v.toString(), expected.toString());
}

void TestArrivalPrint::lookupBindsItsCode()
{
    TestHome home;
    addAgent(home);
    // In SQL the doubled quote stands for one, so the stored code is A'B, the same text the lookup
    // is given below.
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('A''B', 'QUOTED')"));
    QCOMPARE(PrintLookups::text(QStringLiteral("Port"), QStringLiteral("A'B")), QStringLiteral("QUOTED"));
    // Pasted into the SQL this code would make the condition true for all ports and bring back
    // some name. Bound as a value it is merely a code nobody has, so the text is empty.
    QCOMPARE(PrintLookups::text(QStringLiteral("Port"), QStringLiteral("' OR '1'='1")), QString());
    // Keywords are matched with their case: "Port" is known, "port" is an error and not an empty
    // answer.
    QVERIFY_THROWS_EXCEPTION(KavError, PrintLookups::GetData(QStringLiteral("port"), QStringLiteral("SGSIN")));
}

void TestArrivalPrint::sendingLine_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<QVariant>("tgkirim");
    QTest::addColumn<QString>("expected");
    // T, J and S stand in for date, time and reference, which shows that the line takes them over
    // as they are, without any date formatting.
    const QString base = QStringLiteral("Dikirim pada T // J // SNRF : S // Status : ");
    // An empty expected text means no line at all. That holds for 00, 01, 06 and a Null status,
    // even though a sending date is given.
    QTest::newRow("00") << QVariant(QStringLiteral("00")) << QVariant(QStringLiteral("T")) << QString();
    QTest::newRow("01") << QVariant(QStringLiteral("01")) << QVariant(QStringLiteral("T")) << QString();
    QTest::newRow("02") << QVariant(QStringLiteral("02")) << QVariant(QStringLiteral("T")) << base + QStringLiteral("QUEUED");
    QTest::newRow("03") << QVariant(QStringLiteral("03")) << QVariant(QStringLiteral("T")) << base + QStringLiteral("DELIVERED");
    QTest::newRow("04") << QVariant(QStringLiteral("04")) << QVariant(QStringLiteral("T")) << base + QStringLiteral("COMPLETED");
    QTest::newRow("05") << QVariant(QStringLiteral("05")) << QVariant(QStringLiteral("T")) << base + QStringLiteral("BC 1.0");
    QTest::newRow("06") << QVariant(QStringLiteral("06")) << QVariant(QStringLiteral("T")) << QString();
    QTest::newRow("99") << QVariant(QStringLiteral("99")) << QVariant(QStringLiteral("T")) << base + QStringLiteral("ERRORS");
    QTest::newRow("Null status") << QVariant() << QVariant(QStringLiteral("T")) << QString();
    // It is the status that decides whether there is a line; a Null date just leaves its place
    // empty, which is why two blanks follow "pada".
    QTest::newRow("Null date prints nothing")
        << QVariant(QStringLiteral("02")) << QVariant() << QStringLiteral("Dikirim pada  // J // SNRF : S // Status : QUEUED");
}

void TestArrivalPrint::sendingLine()
{
    QFETCH(QVariant, status);
    QFETCH(QVariant, tgkirim);
    QFETCH(QString, expected);
    QCOMPARE(PrintTexts::sendingLine(status, tgkirim, QStringLiteral("J"), QStringLiteral("S")), expected);
}

void TestArrivalPrint::npwpText_data()
{
    QTest::addColumn<QVariant>("idagen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("16") << QVariant(QStringLiteral("1012345678901234")) << QStringLiteral("01.234.567.8-901.234");
    QTest::newRow("13") << QVariant(QStringLiteral("1012345678901")) << QStringLiteral("01.234.567.8-901");
    // Eleven digits remain after the kind is dropped, and they print without dots or dash, as do
    // the ten of the row below.
    QTest::newRow("12") << QVariant(QStringLiteral("101234567890")) << QStringLiteral("01234567890");
    QTest::newRow("11") << QVariant(QStringLiteral("10123456789")) << QStringLiteral("0123456789");
    QTest::newRow("kind only") << QVariant(QStringLiteral("1")) << QString();
    // Whatever the first character, it is the kind and never prints; the
    // rest stands as stored.
    QTest::newRow("kind other, letters") << QVariant(QStringLiteral("5A1234567")) << QStringLiteral("A1234567");
    QTest::newRow("first not a digit") << QVariant(QStringLiteral("A1234567")) << QStringLiteral("1234567");
    QTest::newRow("inner blanks kept") << QVariant(QStringLiteral("4 12 34 ")) << QStringLiteral(" 12 34 ");
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << QString();
    QTest::newRow("Null") << QVariant() << QString();
}

void TestArrivalPrint::npwpText()
{
    QFETCH(QVariant, idagen);
    QFETCH(QString, expected);
    QCOMPARE(PrintTexts::npwpText(idagen), expected);
}

void TestArrivalPrint::printStamp()
{
    TestHome home;
    addAgent(home);
    // The name in the stamp is the installation's, PT CONTOH, and not that of agent AG01 in
    // tblShipping, PT AGEN SATU. The two differ in the fixture so that a mix-up shows.
    QCOMPARE(PrintTexts::printStamp(kNow), QStringLiteral("Dicetak di (AG01) PT CONTOH // 15Mar11 // 14:05:09"));
    QCOMPARE(PrintTexts::numberLine(kRkspCar, QStringLiteral("000123")), QStringLiteral("040300-ABC123-20110314-000123"));
    // Both 07 and 03 could be a month, so swapping day and month would give 20110703 and fail
    // here.
    QCOMPARE(PrintTexts::yyyymmdd(QStringLiteral("07-03-2011")), QStringLiteral("20110307"));
}

void TestArrivalPrint::rkspFromList()
{
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("02"));
    // addRksp leaves the number Null; with it set, the date 20-03-2011 that addArrival stored
    // prints beside it.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = 'BC0001'"));

    RkspPrint::Result r = RkspPrint::fromListRow(listRow(), kNow);
    QCOMPARE(r.outcome, RkspPrint::Outcome::Show);
    Report& rep = r.report;
    // Name and NPWP are taken from the header's own nmagen and idagen; the leading 1 of idagen is
    // the kind and does not print.
    QCOMPARE(caption(rep, "rptHeader", "lblPerush"), QStringLiteral("PT AGEN SATU ( NPWP : 01.234.567.8-901.234)"));
    QCOMPARE(caption(rep, "pageHeader", "lblCar"), QStringLiteral("040300-ABC123-20110314-000123"));
    QCOMPARE(printed(rep, 0, "lblNobc"), QStringLiteral("BC0001 / 20-03-2011"));
    // This name is the one in tblKpbc. tblPartner holds KPU PRIOK for the same code, so reading
    // the wrong table would show.
    QCOMPARE(caption(rep, "pageHeader", "lblKPBC"), QStringLiteral("KPU BC TANJUNG PRIOK"));
    QCOMPARE(caption(rep, "Detil", "lblKavrindolo"), QStringLiteral("AG01 - PT AGEN SATU"));
    QCOMPARE(caption(rep, "Detil", "lblBendera"), QStringLiteral("DODERAZOZN (ID)"));
    QCOMPARE(printed(rep, 0, "lblVoyage"), QStringLiteral("V001 / 16-03-2011"));
    QCOMPARE(caption(rep, "Detil", "lblPelasal"), QStringLiteral("SINGAPORE (SGSIN)"));
    QCOMPARE(caption(rep, "Detil", "lblPelakhir"), QString());  // blank code
    // An unknown port keeps its code with an empty name in front, hence the leading blank, whereas
    // a blank code, as above, leaves the whole caption empty.
    QCOMPARE(caption(rep, "Detil", "lblPelnext"), QStringLiteral(" (XXZZZ)"));  // not in the table

    // The page as text: stamp and sending line in the footer, bound fields formatted.
    const QString text = rep.toText();
    QVERIFY2(text.contains(QStringLiteral("Dicetak di (AG01) PT CONTOH // 15Mar11 // 14:05:09")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Dikirim pada 14-03-2011 // 10:15 // SNRF : S0001 // Status : QUEUED")));
    QVERIFY(text.contains(QStringLiteral("040300-ABC123-20110314-000123")));
    // The stored 12500.5 gets two decimals but no thousands separator here; the JKSP prints the
    // same tonnage as 12,500.50.
    QVERIFY(text.contains(QStringLiteral("12500.50 TON")));
    QVERIFY(text.contains(QStringLiteral("18-03-2011")));
    QVERIFY(text.contains(QStringLiteral("08:30")));
    QCOMPARE(rep.textPages().size(), 1);
    const ReportDocument page = rep.paginate(ReportGridMetrics());
    // The caption is filled in even though the block is hidden, so reading it proves nothing about
    // the paper. The paginated page has to be asked as well.
    QCOMPARE(caption(rep, "Detil", "lblQAV"), QStringLiteral("PT CONTOH"));
    QVERIFY(!page.find(0, QStringLiteral("lblQAV")));  // the hidden signature block never prints
    QCOMPARE(page.find(0, QStringLiteral("txtNmnahkoda"))->text, QStringLiteral("BUDI"));

    // Not yet sent: no sending line at all.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01'"));
    r = RkspPrint::fromListRow(listRow(), kNow);
    QCOMPARE(caption(r.report, "Section3", "lblKirim"), QString());
    QVERIFY(!r.report.toText().contains(QStringLiteral("Dikirim")));

    // A blank BC 1.0 number leaves its caption empty.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '      '"));
    r = RkspPrint::fromListRow(listRow(), kNow);
    // addArrival stored a date for this arrival too. Without a number neither the date nor the
    // slash may print.
    QCOMPARE(printed(r.report, 0, "lblNobc"), QString());

    // The document went away after the list was read.
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    // The outcome is checked without touching the report, as there is no document to fill one
    // from. The message for this case is a fixed text that needs no result.
    QCOMPARE(RkspPrint::fromListRow(listRow(), kNow).outcome, RkspPrint::Outcome::NotFound);
    QCOMPARE(RkspPrint::refusalMessage(),
             QStringLiteral("Data ini tidak dapat dicetak.\r\nIdentitas data pengguna telah berubah."));
}

// The rows state which modes have an RKSP report. The mode is compared as a number, so "01" counts
// as 1, and text that is no number is an error and not the same as a mode without a report.
void TestArrivalPrint::rkspModes_data()
{
    QTest::addColumn<QString>("moda");
    QTest::addColumn<int>("outcome");  // -1: an error
    QTest::newRow("vessel") << "1" << int(RkspPrint::Outcome::Show);
    QTest::newRow("aircraft") << "2" << int(RkspPrint::Outcome::Show);
    QTest::newRow("01 is 1") << "01" << int(RkspPrint::Outcome::Show);
    QTest::newRow("land tools") << "3" << int(RkspPrint::Outcome::NoReport);
    QTest::newRow("not a number") << "X" << -1;
}

void TestArrivalPrint::rkspModes()
{
    QFETCH(QString, moda);
    QFETCH(int, outcome);
    TestHome home;
    addAgent(home);
    addRksp(home);
    // The error case has no outcome to compare, so it ends here; the call below would throw out of
    // the test.
    if (outcome < 0) {
        QVERIFY_THROWS_EXCEPTION(KavError, RkspPrint::fromListRow(listRow(moda), kNow));
        return;
    }
    const RkspPrint::Result r = RkspPrint::fromListRow(listRow(moda), kNow);
    QCOMPARE(int(r.outcome), outcome);
    // A report's layout is looked at only when one is shown; NoReport has none to examine.
    if (r.outcome == RkspPrint::Outcome::Show)
        QVERIFY(!r.report.layout().landscape);
}

// Blanks out columns of header and arrival that feed captions and bound fields, then checks that a
// document is still shown with the surrounding punctuation in place.
void TestArrivalPrint::rkspNullsPrintEmpty()
{
    TestHome home;
    addAgent(home);
    addRksp(home);
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET idagen = NULL, flagvoy = NULL, nmagen = NULL, pelasal = NULL, "
                             "kdagen = NULL, grtkapal = NULL, tgkirim = NULL"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoy = NULL, tgvoy = NULL, tgtiba = NULL, jamtiba = NULL"));
    RkspPrint::Result r = RkspPrint::fromListRow(listRow(), kNow);
    QCOMPARE(r.outcome, RkspPrint::Outcome::Show);
    QCOMPARE(caption(r.report, "rptHeader", "lblPerush"), QStringLiteral(" ( NPWP : )"));
    // The country keeps its brackets when the code is Null, while the port checked two lines below
    // leaves its whole caption empty.
    QCOMPARE(caption(r.report, "Detil", "lblBendera"), QStringLiteral(" ()"));
    QCOMPARE(printed(r.report, 0, "lblVoyage"), QStringLiteral(" / "));
    QCOMPARE(caption(r.report, "Detil", "lblPelasal"), QString());
    // Time and reference are still stored and the status is still 02, so the line prints with just
    // the date missing.
    QCOMPARE(caption(r.report, "Section3", "lblKirim"),
             QStringLiteral("Dikirim pada  // 10:15 // SNRF : S0001 // Status : QUEUED"));
    r.report.toText();  // the bound Nulls format as empty text
}

// Compares the two roads to the same report. chosen gets number, date, office and agent and has to
// find the document through the agent's current registration; fromListRow is handed the stored
// car. They differ in trimming, in the office printed and in what makes them refuse.
void TestArrivalPrint::rkspChosen()
{
    TestHome home;
    addAgent(home);
    // Mode 2 is stored in the header because chosen has no mode parameter and goes by the
    // document's own.
    addRksp(home, QStringLiteral("05"), QStringLiteral("2"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET pelbkr = 'XXTRL'"));

    // The office passed is 040100 although the document was made at 040300. The document is still
    // found and its number still begins with 040300, so this parameter reaches the office caption
    // and not the search.
    RkspPrint::Result r = RkspPrint::chosen(QStringLiteral("000123"), QStringLiteral("14-03-2011"),
                                            QStringLiteral("040100"), QStringLiteral("AG01"), kNow);
    QCOMPARE(r.outcome, RkspPrint::Outcome::Show);
    QCOMPARE(caption(r.report, "pageHeader", "lblCar"), QStringLiteral("040300-ABC123-20110314-000123"));
    QCOMPARE(caption(r.report, "pageHeader", "lblKPBC"), QStringLiteral("KPPBC SUNDA KELAPA"));  // the parameter's office
    QCOMPARE(caption(r.report, "Detil", "lblPelbkr"), QStringLiteral("PELABUHAN SPASI (XXTRL)"));  // trimmed
    QCOMPARE(caption(r.report, "Section3", "lblKirim"),
             QStringLiteral("Dikirim pada 14-03-2011 // 10:15 // SNRF : S0001 // Status : BC 1.0"));
    QCOMPARE(caption(r.report, "Section3", "lblCetakdi"), QStringLiteral("Dicetak di (AG01) PT CONTOH // 15Mar11 // 14:05:09"));

    // The list road prints the port name as stored.
    RkspPrint::Result list = RkspPrint::fromListRow(listRow(QStringLiteral("2")), kNow);
    // The stored name ends in three blanks and one more precedes the bracket, which makes four.
    // The chosen road above trims the name and shows one.
    QCOMPARE(caption(list.report, "Detil", "lblPelbkr"), QStringLiteral("PELABUHAN SPASI    (XXTRL)"));

    // Another date, an unknown agent, or an agent whose registration changed: refused.
    QCOMPARE(RkspPrint::chosen(QStringLiteral("000123"), QStringLiteral("15-03-2011"), QStringLiteral("040300"),
                               QStringLiteral("AG01"), kNow).outcome,
             RkspPrint::Outcome::NotFound);
    // ZZZ has no row in tblShipping, so there is no registration to look the document up by.
    QCOMPARE(RkspPrint::chosen(QStringLiteral("000123"), QStringLiteral("14-03-2011"), QStringLiteral("040300"),
                               QStringLiteral("ZZZ"), kNow).outcome,
             RkspPrint::Outcome::NotFound);
    // The stored car still holds ABC123. A number built with XYZ999 matches no header, so chosen
    // refuses a document that is in fact there.
    home.exec(QStringLiteral("UPDATE tblShipping SET noreg = 'XYZ999' WHERE kodeagen = 'AG01'"));
    QCOMPARE(RkspPrint::chosen(QStringLiteral("000123"), QStringLiteral("14-03-2011"), QStringLiteral("040300"),
                               QStringLiteral("AG01"), kNow).outcome,
             RkspPrint::Outcome::NotFound);
    // The print window still prints it by its stored number.
    QCOMPARE(RkspPrint::fromListRow(listRow(), kNow).outcome, RkspPrint::Outcome::Show);

    // A document without a mode shows nothing.
    home.exec(QStringLiteral("UPDATE tblShipping SET noreg = 'ABC123'"));
    // The registration is ABC123 again by now, so the document is found and its missing mode alone
    // stops the report. The outcome is therefore NoReport and not NotFound.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET moda = NULL"));
    QCOMPARE(RkspPrint::chosen(QStringLiteral("000123"), QStringLiteral("14-03-2011"), QStringLiteral("040300"),
                               QStringLiteral("AG01"), kNow).outcome,
             RkspPrint::Outcome::NoReport);
}

// Seeds four RKSP headers (kind 781) with the statuses 06, 01, 00 and 99 and one JKSP (kind 957),
// then reads the lists as different agents to show how status, kind and agent narrow them.
void TestArrivalPrint::rkspPrintList()
{
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("06"));
    addHeader(home, QStringLiteral("040100654321201103140000A1"), QStringLiteral("781"), QStringLiteral("01"),
              QStringLiteral("AG02"));
    addHeader(home, QStringLiteral("040100654321201103140000A2"), QStringLiteral("781"), QStringLiteral("00"),
              QStringLiteral("AG02"));
    addHeader(home, QStringLiteral("040100654321201103140000A3"), QStringLiteral("781"), QStringLiteral("99"),
              QStringLiteral("AG02"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));

    // The installation's own code sees every agent; others their own.
    QList<RkspPrint::ListRow> all = RkspPrint::printList(QStringLiteral("AG01"));
    // Left are the RKSP of status 06 and the one of status 01 that belongs to AG02. Statuses 00
    // and 99 are not offered for printing, and the JKSP is of another kind. A mismatch ends the
    // test here, so the indexes below stay in range.
    QCOMPARE(all.size(), 2);
    // The list has no order of its own: the rows by their cars.
    if (all[0].car != kRkspCar)
        std::swap(all[0], all[1]);
    QCOMPARE(all[0].car, kRkspCar);
    QCOMPARE(all[0].status, QString());  // 06 has no word here
    QCOMPARE(all[0].tgaju, QStringLiteral("14-03-2011"));
    // The arrival date comes from tblDetilPKK. The other document listed has no arrival row and is
    // in the list all the same.
    QCOMPARE(all[0].tgtiba, QStringLiteral("18-03-2011"));
    QCOMPARE(all[1].status, QStringLiteral("READY"));
    const QList<RkspPrint::ListRow> own = RkspPrint::printList(QStringLiteral("AG02"));
    // Of the three headers of AG02 the one with status 01 remains. The RKSP of AG01 is not shown
    // to it, while AG01 saw both.
    QCOMPARE(own.size(), 1);
    QCOMPARE(own[0].kdagen, QStringLiteral("AG02"));
    QCOMPARE(RkspPrint::printList(QStringLiteral("QAV")).size(), 0);
    // The JKSP list is chosen by the same rule.
    QCOMPARE(JkspPrint::printList(QStringLiteral("AG01")).size(), 1);
    // The one JKSP belongs to AG01, so AG02 gets an empty list.
    QCOMPARE(JkspPrint::printList(QStringLiteral("AG02")).size(), 0);
}

// Checks the rows a print writes to tblPrintJKSP, one for each arrival and numbered from 1, and
// that each new print replaces those of the one before.
void TestArrivalPrint::jkspLines()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("02"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
    addArrival(home, kJkspCar, QStringLiteral("700003"), QStringLiteral("   "));

    const JkspPrint::Result r = JkspPrint::print(jkspRequest(), kNow);
    QCOMPARE(r.outcome, JkspPrint::Outcome::Show);
    QCOMPARE(r.lines, 2);
    // Dates stored as yyyy-mm-dd are written as dd-mm-yyyy, and number and date are joined with a
    // slash. The second arrival has a BC 1.0 number of blanks: its last cell is empty, without the
    // date 20-03-2011 that is stored beside it.
    QCOMPARE(tableRows(home, QStringLiteral("SELECT * FROM tblPrintJKSP ORDER BY rowid")),
             QStringList({QStringLiteral("1|18-03-2011|08:30|19-03-2011|17:45|V001|16-03-2011|700002/14-03-2011|ABC123/20-03-2011"),
                          QStringLiteral("2|18-03-2011|08:30|19-03-2011|17:45|V001|16-03-2011|700003/14-03-2011|")}));

    // A JKSP without arrival rows leaves the table empty.
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK"));
    // The two lines of the first print must be gone, not merely left uncounted, so the table is
    // checked as well as the result.
    QCOMPARE(JkspPrint::print(jkspRequest(), kNow).lines, 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblPrintJKSP")).toInt(), 0);

    // Nulls in an arrival row are written as empty text.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, '700009')"), {kJkspCar});
    JkspPrint::print(jkspRequest(), kNow);
    // The slash after 700009 stays although its date is Null, while a missing BC 1.0 number drops
    // its slash too. tableRows would write <null> for a Null cell, so the bare bars prove empty
    // text.
    QCOMPARE(tableRows(home, QStringLiteral("SELECT * FROM tblPrintJKSP")),
             QStringList({QStringLiteral("1|||||||700009/|")}));
}

void TestArrivalPrint::jkspManyLines()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
    {
        // One transaction spares SQLite a commit for each of the 300 inserts. It has to end with
        // this block, because the print below writes its lines in a transaction of its own.
        Transaction tx;
        // The counter is padded to five digits behind the 7, so 256 becomes 700256 and the text
        // order of the numbers is the order they were added in.
        for (int i = 1; i <= 300; ++i)
            addArrival(home, kJkspCar, QStringLiteral("7%1").arg(i, 5, 10, QLatin1Char('0')));
        tx.commit();
    }
    const JkspPrint::Result r = JkspPrint::print(jkspRequest(), kNow);
    QCOMPARE(r.lines, 300);
    // The arrival numbered 700256 is the 256th added and must carry line number 256, so the
    // numbering follows the arrivals and runs on over a long list.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nomor FROM tblPrintJKSP WHERE noref LIKE '700256/%'")).toString(),
             QStringLiteral("256"));
    // nomor is stored as text, where the largest value would be "99"; the cast makes it compare as
    // a number.
    QCOMPARE(home.scalar(QStringLiteral("SELECT max(CAST(nomor AS INTEGER)) FROM tblPrintJKSP")).toInt(), 300);
    QVERIFY(r.report.textPages().size() > 1);
}

// Compares the two entries of the JKSP print. The browse list goes by the status word and rebuilds
// the document's number, the print window goes by the mode and uses the stored car.
void TestArrivalPrint::jkspBrowseListEntry()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("02"));
    addArrival(home, kJkspCar, QStringLiteral("700002"));

    // From the browse list only a READY document is shown; the lines are written all the same.
    JkspPrint::Request req = jkspRequest(JkspPrint::Entry::BrowseList);
    // With no car in the request the document can be found only by the number rebuilt from office,
    // registration, date and noaju.
    req.car.clear();
    req.statusWord = QStringLiteral("QUEUED");
    JkspPrint::Result r = JkspPrint::print(req, kNow);
    QCOMPARE(r.outcome, JkspPrint::Outcome::NoReport);
    QCOMPARE(r.lines, 1);
    // The stored status stays 02 throughout, so it is the word in the request that counts. A
    // trailing blank does not spoil the match.
    req.statusWord = QStringLiteral("READY ");
    QCOMPARE(JkspPrint::print(req, kNow).outcome, JkspPrint::Outcome::Show);

    // The browse list rebuilds the number; the print window takes the stored one.
    home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040100' WHERE kodeagen = 'AG01'"));
    QCOMPARE(JkspPrint::print(req, kNow).outcome, JkspPrint::Outcome::NotFound);
    // The document is looked for before the old lines are cleared, so a print that finds nothing
    // leaves the line of the previous one in place.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblPrintJKSP")).toInt(), 1);  // kept
    r = JkspPrint::print(jkspRequest(), kNow);
    QCOMPARE(r.outcome, JkspPrint::Outcome::Show);
    // The stored car begins with 040300, but the caption shows 040100: document and caption are
    // reached by different ways, and the printed number follows the agent's present office.
    QCOMPARE(caption(r.report, "rptHeader", "lblCar"), QStringLiteral("040100-ABC123-20110314-700001"));

    // Print window: modes 1 and 2 print, others not; a mode that is no number is an error.
    JkspPrint::Request w = jkspRequest();
    // The header keeps mode 1, so the outcomes below follow the mode in the request.
    w.moda = QStringLiteral("2");
    QCOMPARE(JkspPrint::print(w, kNow).outcome, JkspPrint::Outcome::Show);
    w.moda = QStringLiteral("3");
    QCOMPARE(JkspPrint::print(w, kNow).outcome, JkspPrint::Outcome::NoReport);
    // An empty mode counts as no number, the same as "X", and does not fall back to the stored
    // mode 1.
    w.moda = QString();
    QVERIFY_THROWS_EXCEPTION(KavError, JkspPrint::print(w, kNow));
    w.moda = QStringLiteral("X");
    // Written out as a try block because the text of the error is compared as well. The message
    // has to name the mode that was given.
    try {
        JkspPrint::print(w, kNow);
        QFAIL("a mode that is no number printed");
    } catch (const KavError& e) {
        QCOMPARE(e.description(), QStringLiteral("Moda sarana angkut \"X\" bukan angka"));
    }
}

// Shows that clearing the old lines and writing the new ones succeed or fail together: after an
// error halfway, the table holds the lines of the last good print.
void TestArrivalPrint::jkspFailedFillKeepsEarlierLines()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
    addArrival(home, kJkspCar, QStringLiteral("700002"));
    addArrival(home, kJkspCar, QStringLiteral("700003"));
    JkspPrint::print(jkspRequest(), kNow);
    const QStringList before = tableRows(home, QStringLiteral("SELECT * FROM tblPrintJKSP"));
    QCOMPARE(before.size(), 2);

    // The second line of the next print fails: nothing of that print stays.
    addArrival(home, kJkspCar, QStringLiteral("700004"));
    home.exec(QStringLiteral("CREATE TRIGGER breakPrint BEFORE INSERT ON tblPrintJKSP WHEN NEW.nomor = '2' "
                             "BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    QVERIFY_THROWS_EXCEPTION(KavError, JkspPrint::print(jkspRequest(), kNow));
    QCOMPARE(tableRows(home, QStringLiteral("SELECT * FROM tblPrintJKSP")), before);
    // SQLite does not nest transactions, so beginning one here succeeds only if the failed print
    // has ended its own. The rollback then closes this probe.
    QVERIFY(home.db().transaction());  // no transaction left open
    home.db().rollback();
}

// Checks the finished report, its captions first and then its text, where the lines read back from
// tblPrintJKSP have to appear together with the stamp and the sending line.
void TestArrivalPrint::jkspReportText()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("02"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
    addArrival(home, kJkspCar, QStringLiteral("700003"));
    JkspPrint::Result r = JkspPrint::print(jkspRequest(), kNow);
    QCOMPARE(caption(r.report, "rptHeader", "lblPerush"), QStringLiteral("PT AGEN SATU ( NPWP : 01.234.567.8-901.234)"));
    QCOMPARE(caption(r.report, "rptHeader", "lblGrtkapal"), QStringLiteral("12,500.50"));
    QCOMPARE(caption(r.report, "rptHeader", "lblPelasal"), QStringLiteral("SINGAPORE (SGSIN)"));
    // The stored pelakhir is empty, and a blank port code gives an empty caption here as on the
    // RKSP.
    QCOMPARE(caption(r.report, "rptHeader", "lblPelakhir"), QString());
    QCOMPARE(caption(r.report, "rptFooter", "lblNmnahkoda"), QStringLiteral("BUDI"));
    const QString text = r.report.toText();
    QVERIFY2(text.contains(QStringLiteral("040300-ABC123-20110314-700001")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Dicetak di (AG01) PT CONTOH // 15Mar11 // 14:05:09")));
    QVERIFY(text.contains(QStringLiteral("Dikirim pada 14-03-2011 // 10:15 // SNRF : S0001 // Status : QUEUED")));
    QVERIFY(text.contains(QStringLiteral("700002/14-03-2011")));
    QVERIFY(text.contains(QStringLiteral("ABC123/20-03-2011")));
    QVERIFY(text.contains(QStringLiteral("JADUAL KEDATANGAN SARANA KAVRINDOLO")));
    QVERIFY(!text.contains(QStringLiteral("lbl")));  // every design caption replaced
}

// Another copy of the program prints its JKSP between this print's writing of
// its lines and the report's reading of them: the report still holds this
// JKSP's arrivals, not the other's.
void TestArrivalPrint::jkspLinesWhileAnotherCopyPrints()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
    addArrival(home, kJkspCar, QStringLiteral("700003"));

    // The text given first is the statement at which the other copy steps in: the report's reading
    // of its lines, when they are already written.
    OtherCopyMeanwhile other("SELECT * FROM tblPrintJKSP", [](QSqlDatabase& db) {
        // With a timeout of 0 SQLite reports a locked table at once. The calls are chained with
        // &&, so after a refused delete the insert is not tried.
        QSqlQuery q(db);
        // The other copy does not wait for this one's lock.
        return q.exec(QStringLiteral("PRAGMA busy_timeout = 0")) && q.exec(QStringLiteral("DELETE FROM tblPrintJKSP")) &&
               q.exec(QStringLiteral("INSERT INTO tblPrintJKSP (nomor, noref) VALUES ('1', '999999/01-01-2011')"));
    });
    const JkspPrint::Result r = JkspPrint::print(jkspRequest(), kNow);
    QCOMPARE(r.outcome, JkspPrint::Outcome::Show);
    // The rows are taken from the report's own data and not from tblPrintJKSP, since what counts
    // is what the report read, whatever the other copy did to the table.
    const ReportData& d = r.report.data();
    const int noref = d.column(QStringLiteral("noref"));
    QStringList printed;
    for (int i = 0; i < d.rowCount(); ++i)
        printed << d.value(i, noref).toString();
    QCOMPARE(printed, QStringList({QStringLiteral("700002/14-03-2011"), QStringLiteral("700003/14-03-2011")}));
}

// A real second copy of the program has its own JKSP print's rows written
// and commits a moment later: this print waits for it instead of failing at
// once, and prints this JKSP's arrivals only.
void TestArrivalPrint::jkspWaitsForAnotherCopysPrint()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
    OtherCopyProcess other(home);
    // The hold must be in place before the print starts. Without it there would be nothing to wait
    // for, and the checks below would pass without having tested the waiting.
    QVERIFY(other.holdScratch(QStringLiteral("tblPrintJKSP"), QStringLiteral("noref=999999/01-01-2011"), 1000));
    const JkspPrint::Result r = JkspPrint::print(jkspRequest(), kNow);
    QVERIFY(other.release(true));
    QCOMPARE(r.outcome, JkspPrint::Outcome::Show);
    const ReportData& d = r.report.data();
    // One row means the other copy's 999999 line, committed before this print could write, was
    // cleared and not printed along with this JKSP's arrival.
    QCOMPARE(d.rowCount(), 1);
    QCOMPARE(d.value(0, d.column(QStringLiteral("noref"))).toString(), QStringLiteral("700002/14-03-2011"));
}

// Another copy of the program renumbers or deletes the JKSP, or changes its
// arrival rows, between the print's reading of the header and of its rows:
// the header and the rows printed are of one stored state (the other copy
// waits for the print), never a header over no rows or over rows it never had.
void TestArrivalPrint::jkspHeaderAndRowsOfOneState()
{
    // Three ways to change a document during a print: give it a new number, delete it, or alter
    // its arrivals while the header stays.
    const QStringList changes{
        QStringLiteral("UPDATE tblHeaderPKK SET car = '040300ABC12320110314700009', noaju = '700009'"),
        QStringLiteral("DELETE FROM tblHeaderPKK"),
        QStringLiteral("UPDATE tblDetilPKK SET nodatang = '700099'"),
    };
    // Each change gets a fresh home, because a change that goes through would leave the next round
    // without the document it starts from.
    for (const QString& change : changes) {
        TestHome home;
        addAgent(home);
        addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
        addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
        addArrival(home, kJkspCar, QStringLiteral("700003"));
        // A header change needs its counterpart in the arrivals, so that the other copy goes from
        // one complete state to another. The third change touches the arrivals alone and has no
        // second statement.
        const QString second = change.startsWith(QLatin1String("UPDATE tblHeaderPKK"))
            ? QStringLiteral("UPDATE tblDetilPKK SET car = '040300ABC12320110314700009'")
            : change.startsWith(QLatin1String("DELETE")) ? QStringLiteral("DELETE FROM tblDetilPKK") : QString();
        // Declared outside the block so that the result outlives the other copy, whose object is
        // gone before the report is examined.
        JkspPrint::Result r;
        {
            // The country name is looked up after the header is read, as its code comes from
            // there, and before the arrivals are. That puts the change right between the two
            // reads.
            OtherCopyMeanwhile other("FROM tblCountry WHERE kdcountry", [&](QSqlDatabase& db) {
                QSqlQuery q(db);
                // The other copy does not wait for this one's lock.
                return q.exec(QStringLiteral("PRAGMA busy_timeout = 0")) && q.exec(change)
                    && (second.isEmpty() || q.exec(second));
            });
            r = JkspPrint::print(jkspRequest(), kNow);
        }
        // The message carries the SQL of the change, since a failure in the loop would not
        // otherwise tell which of the three caused it.
        QVERIFY2(r.outcome == JkspPrint::Outcome::Show, qPrintable(change));
        const ReportData& d = r.report.data();
        const int noref = d.column(QStringLiteral("noref"));
        QStringList printed;
        for (int i = 0; i < d.rowCount(); ++i)
            printed << d.value(i, noref).toString();
        QCOMPARE(printed, QStringList({QStringLiteral("700002/14-03-2011"), QStringLiteral("700003/14-03-2011")}));
        QCOMPARE(r.lines, 2);
    }
}

// Covers the two lists of the response window: documents that have a response, and the arrivals of
// one of them, whose selection depends on the status word passed in.
void TestArrivalPrint::bc10Lists()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    // Null here and empty text in the next row are treated differently by arrivals: the first is
    // left out, the second is listed.
    addArrival(home, kRkspCar, QStringLiteral("000124"));  // no number yet
    addArrival(home, kRkspCar, QStringLiteral("000125"), QStringLiteral(""));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("06"), QStringLiteral("AG02"));
    addArrival(home, kJkspCar, QStringLiteral("700002"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET note1 = ' SALAH ', note2 = 'DATA ' WHERE car = ?"), {kJkspCar});
    addHeader(home, QStringLiteral("040300ABC12320110314000200"), QStringLiteral("781"), QStringLiteral("21"));

    const QList<Bc10Response::Document> docs = Bc10Response::documents();
    // All three statuses, 05, 06 and 21, are listed, RKSP and JKSP alike. The expected order is
    // that of the cars, ending 000123, 000200 and 700001, and not the order of insertion.
    QCOMPARE(docs.size(), 3);
    QCOMPARE(docs[0].car, kRkspCar);
    QCOMPARE(docs[0].status, QStringLiteral("BC 1.0"));
    QCOMPARE(docs[0].tgaju, QStringLiteral("14-03-2011"));
    QCOMPARE(docs[1].status, QString());  // a code outside the table
    // Status 06 has the word REJECT in this list, whereas the RKSP print list leaves it empty.
    QCOMPARE(docs[2].status, QStringLiteral("REJECT"));
    QCOMPARE(docs[2].kdagen, QStringLiteral("AG02"));

    QList<Bc10Response::Arrival> a = Bc10Response::arrivals(kRkspCar, QStringLiteral("BC 1.0"));
    QCOMPARE(a.size(), 2);  // the Null number left out, the empty one listed
    QCOMPARE(a[0].nobc, QStringLiteral("BC0001"));
    QCOMPARE(a[0].tgbc, QStringLiteral("20-03-2011"));
    QCOMPARE(a[0].keterangan, QString());
    a = Bc10Response::arrivals(kJkspCar, QStringLiteral("REJECT"));
    // This arrival has a Null BC 1.0 number too, but under REJECT it is listed, where under BC 1.0
    // it would be left out.
    QCOMPARE(a.size(), 1);
    // The two notes, ' SALAH ' and 'DATA ', are joined with a blank and trimmed at the ends only,
    // so two blanks remain between the words.
    QCOMPARE(a[0].keterangan, QStringLiteral("SALAH  DATA"));

    // Found by the stored number also after the agent's identity changed.
    home.exec(QStringLiteral("UPDATE tblShipping SET noreg = 'XYZ999'"));
    QCOMPARE(Bc10Response::arrivals(kRkspCar, QStringLiteral("BC 1.0")).size(), 2);
}

// Checks the notice for one arrival: first with a full response, then with an older date form,
// short or missing values, and finally keys that match nothing.
void TestArrivalPrint::bc10Notice()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    // Adds what addArrival leaves Null, namely the office and the response's own number, date,
    // time and notes.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET kdkpbc = '040300', carrespon = '040300ABC12320110320999888', "
                             "tgrespon = '20-03-2011', jamrespon = '09:10', note1 = 'CATATAN SATU', note2 = NULL"));

    std::optional<Report> n = responseNotice(kRkspCar, QStringLiteral("000123"));
    QVERIFY(n);
    QCOMPARE(caption(*n, "Detil", "lblHeader2"), QStringLiteral("DIREKTORAT JENDERAL BEA & CUKAI"));
    QCOMPARE(caption(*n, "Detil", "lblHeader3"), QStringLiteral("KANTOR WILAYAH KANTOR PELAYANAN VOVUDEV ARUZE"));
    QCOMPARE(caption(*n, "Detil", "lblHeader4"), QStringLiteral("KANTOR PELAYANAN KPU BC TANJUNG PRIOK"));
    // Here the code comes before the name, the reverse of the RKSP, which prints DODERAZOZN (ID).
    QCOMPARE(caption(*n, "Detil", "lblBendera"), QStringLiteral("ID / DODERAZOZN"));
    QCOMPARE(caption(*n, "Detil", "lblPelasal"), QStringLiteral("SGSIN / SINGAPORE"));
    QCOMPARE(caption(*n, "Detil", "lblVoyage"), QStringLiteral("V001 Tgl. 16-03-2011"));
    QCOMPARE(caption(*n, "Detil", "lblKedatangan"), QStringLiteral("18-03-2011 Jam 08:30"));
    QCOMPARE(caption(*n, "Detil", "lblKPBC"), QStringLiteral("KPU BC TANJUNG PRIOK (040300)"));
    QCOMPARE(caption(*n, "Detil", "lblTgbc"), QStringLiteral("20-03-2011"));
    // The number printed is the response's carrespon, ending in 999888, and not the document's
    // car, cut at 6, 12 and 20 characters.
    QCOMPARE(caption(*n, "Detil", "lblCar"), QStringLiteral("040300-ABC123-20110320-999888"));
    QCOMPARE(caption(*n, "Detil", "lblNote2"), QString());
    const QString text = n->toText();
    QVERIFY2(text.contains(QStringLiteral("KANTOR WILAYAH KANTOR PELAYANAN VOVUDEV ARUZE")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("PEMBERIAN NOMOR DAN TANGGAL BC 1.0")));
    QVERIFY(text.contains(QStringLiteral("BC0001")));
    QVERIFY(!text.contains(QStringLiteral("BEA DAN CUKAI")));
    QCOMPARE(n->textPages().size(), 1);
    // The response date as the response reader stores it, and as older rows hold it.
    QCOMPARE(caption(*n, "Detil", "lblTgrespon"), QStringLiteral("20-03-2011"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgrespon = '2011-03-20'"));
    std::optional<Report> iso = responseNotice(kRkspCar, QStringLiteral("000123"));
    QVERIFY(iso);
    QCOMPARE(caption(*iso, "Detil", "lblTgrespon"), QStringLiteral("20-03-2011"));

    // Short and empty response numbers, a blank flag, a Null ship name.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET carrespon = 'ABC'"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET flagvoy = '  ', nmkapal = NULL"));
    n = responseNotice(kRkspCar, QStringLiteral("000123"));
    // First and last part are taken from the two ends, so the three characters of ABC serve as
    // both, and the registration and date between them are empty: ABC, three dashes, ABC.
    QCOMPARE(caption(*n, "Detil", "lblCar"), QStringLiteral("ABC---ABC"));
    // A flag of blanks counts as none and empties the caption, slash included; the RKSP leaves its
    // brackets standing for a Null flag.
    QCOMPARE(caption(*n, "Detil", "lblBendera"), QString());
    QCOMPARE(caption(*n, "Detil", "lblNmkapal"), QString());
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET carrespon = NULL"));
    n = responseNotice(kRkspCar, QStringLiteral("000123"));
    QCOMPARE(caption(*n, "Detil", "lblCar"), QStringLiteral("---"));

    // An arrival number the document does not have gives no notice, and neither does an unknown
    // car. Both end without an error and without a box, which responseNotice checks.
    QVERIFY(!responseNotice(kRkspCar, QStringLiteral("999999")));
    QVERIFY(!responseNotice(QStringLiteral("NOSUCHCAR"), QStringLiteral("000123")));
}

// Stores the same document in the local database and in a gateway's with different values, so the
// captions show which of the two was read.
void TestArrivalPrint::bc10FromGateway()
{
    TestHome home;
    addAgent(home);
    // The client lists the document; only the gateway has its response.
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("LOCAL1"));
    const QString file = makeGateway(home);
    {
        // The connection and its query live in this block because Qt wants no open handle left
        // when removeDatabase is called on the name afterwards.
        QSqlDatabase gw = Database::openFile(file, QStringLiteral("testGateway"));
        QSqlQuery q(gw);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, nmkapal, nmagen, flagvoy, pelasal) VALUES "
                                      "('040300ABC12320110314000123', 'KAPAL GATEWAY', 'AGEN GW', 'ID', 'SGSIN')")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, kdkpbc) VALUES "
                                      "('040300ABC12320110314000123', '000123', 'GW0001', '040300')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testGateway"));

    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    // The setting holds the path of the program, not of the database. The database is then found
    // in that program's folder, where makeGateway put it.
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {QDir::toNativeSeparators(home.file(QStringLiteral("gateway/Kavrindolo.exe")))});
    std::optional<Report> n = responseNotice(kRkspCar, QStringLiteral("000123"));
    QVERIFY(n);
    // The local arrival has LOCAL1 and the local ship is KAPAL CONTOH, so these two values can
    // have come from the gateway alone.
    QCOMPARE(caption(*n, "Detil", "lblNobc"), QStringLiteral("GW0001"));
    QCOMPARE(caption(*n, "Detil", "lblNmkapal"), QStringLiteral("KAPAL GATEWAY"));
    QCOMPARE(caption(*n, "Detil", "lblHeader4"), QStringLiteral("KANTOR PELAYANAN KPU BC TANJUNG PRIOK"));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("cnGatewayBC10")));  // the connection is dropped

    // A document the gateway does not hold prints nothing.
    QVERIFY(!responseNotice(QStringLiteral("040300ABC12320110314000124"), QStringLiteral("000124")));

    // No gateway database: an error, not a silent fallback to the local one.
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {home.file(QStringLiteral("nowhere/Kavrindolo.exe"))});
    // The local database still holds this arrival with LOCAL1, so a fallback would have returned a
    // notice. An empty path, tried next, is an error as well.
    QVERIFY_THROWS_EXCEPTION(KavError, responseNotice(kRkspCar, QStringLiteral("000123")));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '' WHERE code = '002'"));
    QVERIFY_THROWS_EXCEPTION(KavError, responseNotice(kRkspCar, QStringLiteral("000123")));
}

// The status sheet is a page that carries nothing but the sending line. The test checks who gets
// one, what it says and that the line lands where the full print has it.
void TestArrivalPrint::statusSheet()
{
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("02"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET tgkirim = 'T', jamkirim = 'J', snrf = 'S'"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));

    Notices notices;
    // Number, date and agent are enough to get the car back: office and registration come from
    // AG01's row in tblShipping, and the date is turned into 20110314.
    QCOMPARE(StatusSheet::rebuildCar(QStringLiteral("000123"), QStringLiteral("14-03-2011"), QStringLiteral("AG01"), notices),
             kRkspCar);
    QVERIFY(notices.isEmpty());
    std::optional<Report> sheet = StatusSheet::build(QStringLiteral("RKSP"), kRkspCar);
    QVERIFY(sheet);
    QCOMPARE(caption(*sheet, "Section3", "lblKirim"), QStringLiteral("Dikirim pada T // J // SNRF : S // Status : QUEUED"));
    QCOMPARE(sheet->layout().marginLeft, 1440);
    const QList<QStringList> pages = sheet->textPages();
    QCOMPARE(pages.size(), 1);
    // Empty lines stand for the blank paper around the text, so they are removed before checking
    // that a single line remains.
    QStringList printed = pages[0];
    printed.removeAll(QString());
    QCOMPARE(printed, QStringList({QStringLiteral("Dikirim pada T // J // SNRF : S // Status : QUEUED")}));

    // The line falls where the printed RKSP has its own.
    const RkspPrint::Result doc = RkspPrint::fromListRow(listRow(), kNow);
    const ReportGridMetrics grid;
    const ReportDocument sheetDoc = sheet->paginate(grid);
    const ReportDocument rkspDoc = doc.report.paginate(grid);
    // An equal rectangle together with equal top and bottom margins puts the line at the same
    // height on both pages. The left margin is compared by its number above.
    QCOMPARE(sheetDoc.find(0, QStringLiteral("lblKirim"))->rect, rkspDoc.find(0, QStringLiteral("lblKirim"))->rect);
    QCOMPARE(sheetDoc.layout->marginTop, rkspDoc.layout->marginTop);
    QCOMPARE(sheetDoc.layout->marginBottom, rkspDoc.layout->marginBottom);

    // The kind passed in selects the margin alone: the RKSP car with kind JKSP, or with no kind,
    // still gets a sheet, with the margin 440 that the JKSP report itself has.
    QCOMPARE(StatusSheet::build(QStringLiteral("JKSP"), kRkspCar)->layout().marginLeft, 440);
    QCOMPARE(StatusSheet::build(QString(), kRkspCar)->layout().marginLeft, 440);
    QCOMPARE(Report::fromResource(QStringLiteral("rptJKSP")).layout().marginLeft, 440);
    // Status 01 has no sending line, and without that line there is no sheet to print. An unknown
    // car ends the same way.
    QVERIFY(!StatusSheet::build(QStringLiteral("JKSP"), kJkspCar));     // status 01: no sheet
    QVERIFY(!StatusSheet::build(QStringLiteral("RKSP"), QStringLiteral("NOSUCHCAR")));
}

// Supplies a main without a GUI application. The moc file is included in this source because the
// class with Q_OBJECT is declared here and not in a header.
QTEST_GUILESS_MAIN(TestArrivalPrint)
#include "test_arrival_print.moc"

// Dates an older installation stored as yyyymmdd print as the day they name,
// as the lists show them: on the RKSP (its captions and bound fields) and in
// the BC 1.0 responses.
void TestArrivalPrint::rkspEachArrivalPrintsItsOwnLines_data()
{
    // The same checks run over both ways to an RKSP, so neither can fall back to repeating the
    // first arrival.
    QTest::addColumn<bool>("fromPrintWindow");
    QTest::newRow("print window") << true;
    QTest::newRow("chosen RKSP") << false;
}

// An RKSP answered for its second arrival only: each arrival prints on its
// own page with its own voyage and BC 1.0 number, not the first one's twice.
void TestArrivalPrint::rkspEachArrivalPrintsItsOwnLines()
{
    QFETCH(bool, fromPrintWindow);
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("05"));
    addArrival(home, kRkspCar, QStringLiteral("000124"), QStringLiteral("BC0002"));
    // Voyage, BC 1.0 date and arrival date of the second arrival are moved to April, so each value
    // on its page can be told from the first one's.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoy = 'V002', tgvoy = '2011-04-16', tgbc = '2011-04-20', "
                             "tgtiba = '2011-04-18' WHERE nodatang = '000124'"));
    RkspPrint::Result r = fromPrintWindow
        ? RkspPrint::fromListRow(listRow(), kNow)
        : RkspPrint::chosen(QStringLiteral("000123"), QStringLiteral("14-03-2011"), QStringLiteral("040300"),
                            QStringLiteral("AG01"), kNow);
    QCOMPARE(r.outcome, RkspPrint::Outcome::Show);
    // One page for each arrival: page 0 belongs to 000123 and page 1 to 000124.
    QCOMPARE(r.report.paginate(ReportGridMetrics()).pageCount(), 2);
    // The first arrival has a stored BC 1.0 date but no number, so its page shows neither, nor the
    // second arrival's number.
    QCOMPARE(printed(r.report, 0, "lblNobc"), QString());
    QCOMPARE(printed(r.report, 0, "lblVoyage"), QStringLiteral("V001 / 16-03-2011"));
    QCOMPARE(printed(r.report, 0, "txtTgtiba"), QStringLiteral("18-03-2011"));
    QCOMPARE(printed(r.report, 1, "lblNobc"), QStringLiteral("BC0002 / 20-04-2011"));
    QCOMPARE(printed(r.report, 1, "lblVoyage"), QStringLiteral("V002 / 16-04-2011"));
    QCOMPARE(printed(r.report, 1, "txtTgtiba"), QStringLiteral("18-04-2011"));
}

void TestArrivalPrint::olderFlatDatesPrintAsTheirDay()
{
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("05"));
    // Only these two dates are put in the flat form; the voyage date stays as yyyy-mm-dd, so one
    // row holds both.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = 'BC0001', tgbc = '20110320', tgtiba = '20110318'"));
    RkspPrint::Result r = RkspPrint::fromListRow(listRow(), kNow);
    QCOMPARE(printed(r.report, 0, "lblNobc"), QStringLiteral("BC0001 / 20-03-2011"));
    const QString text = r.report.toText();
    // This is a bound field with its label, formatted by the installed formatter, where lblNobc
    // above is a caption put together by the print. Both ways have to read the flat form.
    QVERIFY2(text.contains(QStringLiteral("Tanggal/Jam Kedatangan      : 18-03-2011  Jam : 08:30")), qPrintable(text));
    QCOMPARE(Bc10Response::arrivals(kRkspCar, QStringLiteral("BC 1.0")).at(0).tgbc, QStringLiteral("20-03-2011"));
}

// Times kept as "0830" (the form the arrival window and the flat file read
// as 08:30) print as that time, not as a number of days ("00:00"): on the
// JKSP lines, in the BC 1.0 response and on the RKSP.
void TestArrivalPrint::timesWithoutColonPrintAsTheirTime()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("02"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
    // Two stored forms in one row: four digits without a colon, and a time with seconds. The line
    // must show 08:30 and 17:45, so the seconds are dropped.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET jamtiba = '0830', jamjalan = '17:45:00'"));
    JkspPrint::print(jkspRequest(), kNow);
    QCOMPARE(tableRows(home, QStringLiteral("SELECT * FROM tblPrintJKSP")),
             QStringList({QStringLiteral("1|18-03-2011|08:30|19-03-2011|17:45|V001|16-03-2011|700002/14-03-2011|ABC123/20-03-2011")}));

    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    // The restriction to this car leaves the JKSP arrival above as it is. Office and response
    // number are needed by the notice that is built next.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET jamtiba = '0830', kdkpbc = '040300', "
                             "carrespon = '040300ABC12320110320999888' WHERE car = ?"),
              {kRkspCar});
    std::optional<Report> n = responseNotice(kRkspCar, QStringLiteral("000123"));
    QVERIFY(n);
    QCOMPARE(caption(*n, "Detil", "lblKedatangan"), QStringLiteral("18-03-2011 Jam 08:30"));
    // The RKSP's own bound time fields, under the program's formatter.
    const QString text = RkspPrint::fromListRow(listRow(), kNow).report.toText();
    QVERIFY2(text.contains(QStringLiteral("Tanggal/Jam Kedatangan      : 18-03-2011  Jam : 08:30")), qPrintable(text));
}
