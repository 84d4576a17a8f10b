/*
 * Exercises the RKSP and JKSP lists with their filters and find, the date box, the BC 1.0 and RKSP
 * pickers, the document status list and the BC 1.0 import from an older database. Most tests take
 * the same path: a TestHome opens a database, fixture calls add headers with their arrival rows, a
 * query class builds and runs a statement, and the shown texts are compared. The import tests
 * write a second database file, run the import on it and read the home's own tables back by SQL.
 * Row counts follow arrival rows more often than documents, so an RKSP with two arrivals is listed
 * twice.
 */
#include "listsfixture.h"
#include "testhome.h"

#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/bc10import.h"
#include "arrival/lists/bc10pickerquery.h"
#include "arrival/lists/jksplistquery.h"
#include "arrival/lists/listcelltext.h"
#include "arrival/lists/listdatebox.h"
#include "arrival/lists/listfind.h"
#include "arrival/lists/rksplistquery.h"
#include "arrival/lists/rksppickerquery.h"
#include "arrival/lists/statusdokumenlist.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTest>

using namespace ListsFixture;

namespace {
// Keeps row order and repeats, so a document with two arrival rows gives its text twice.
// Comparisons made through it check order and repetition along with content.
QStringList texts(const QList<RkspListRow>& rows)
{
    QStringList out;
    for (const RkspListRow& r : rows)
        out << r.text;
    return out;
}

// Repeats are kept here too. The full JKSP list is expected to give each header once, so a car
// appearing twice in this result would show that the arrival rows had multiplied it.
QStringList cars(const QList<JkspListRow>& rows)
{
    QStringList out;
    for (const JkspListRow& r : rows)
        out << r.car;
    return out;
}

// Reads through Database::main() instead of a handle passed in, so the test's TestHome must exist
// and be filled before the call. The voyage flag only reaches the row reader: filtered rows read
// with false are expected to have an empty novoy.
QList<RkspListRow> rkspRows(const ListStatement& s, bool voyage = true)
{
    return RkspListQuery::rows(Database::main(), s, voyage);
}
}

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to supply the
// rows for the slot of the same name. Tests that need a database create their own TestHome inside
// the slot, so no documents pass from one test, or one data row, to the next.
class TestListsCore : public QObject
{
    Q_OBJECT
private slots:
    void rkspFullListAgentScope();
    void agentCodeStoredWithBlanksIsTheAgents();
    void rkspNullsShowEmptyAndRowsStay();
    void rkspFilter_data();
    void rkspFilter();
    void olderDateFormsFilterAsTheirDay();
    void rkspFilterBindsTypedText();
    void dateBox_data();
    void dateBox();
    void findFromRow();
    void jkspFullList();
    void jkspFilter_data();
    void jkspFilter();
    void bc10Picker();
    void rkspPickerManifests();
    void rkspPickerArrivals();
    void statusList();
    void bc10ImportCopies();
    void bc10ImportStatusOnlyForward_data();
    void bc10ImportStatusOnlyForward();
    void bc10ImportFailureChangesNothing();
    void bc10ImportReadsBytesAsTexts();
    void bc10ImportReachesNumbersStoredWithBlanks();
    void bc10ImportPaths();
};

void TestListsCore::rkspFullListAgentScope()
{
    TestHome home;
    // The checks in this class show what the standard set holds: RKSP 000101 with two arrivals,
    // 000102 and 000103 with one each, JKSP 700001 with none and 700002 with two. That makes five
    // headers and six arrival rows. Many expected counts rest on this, so a document added to the
    // set changes them.
    addStandardDocs(home.db());
    // AG1: its two RKSPs, the first with two arrival rows, by date and number.
    const QList<RkspListRow> ag1 = rkspRows(RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG1")));
    QCOMPARE(texts(ag1), (QStringList{"14-03-2011 | 000101", "14-03-2011 | 000101", "15-03-2011 | 000102"}));
    QCOMPARE(ag1.at(0).columns(), (QStringList{"14-03-2011 | 000101", "KM SINAR", "20-03-2011", "22-03-2011", "040300",
                                               "AG1", "EDIT", "V01"}));
    QCOMPARE(ag1.at(0).car, car("20110314", "000101"));
    // The words belong to the list, not to the code alone. This same document, 000102, is expected
    // as TRANSLATED in statusList, because code 06 has a different word there.
    QCOMPARE(ag1.at(2).status, QStringLiteral("REJECT"));
    // "QAV" sees every agent's RKSPs, and no JKSP.
    QCOMPARE(rkspRows(RkspListQuery::full(QStringLiteral("781"), QStringLiteral("QAV"))).size(), 4);
    QCOMPARE(rkspRows(RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG9"))).size(), 0);
}

void TestListsCore::agentCodeStoredWithBlanksIsTheAgents()
{
    // Documents another installation stored under the agent's code with
    // blanks around it or in small letters are the agent's in every list of
    // one agent; another agent's code that begins alike is not.
    TestHome home;
    addDoc(home.db(), {car("20110314", "000301"), "781", "000301", "2011-03-14", " AG1 ", "00", "KM A"},
           {{"000001", "2011-03-20"}});
    addDoc(home.db(), {car("20110315", "000302"), "781", "000302", "2011-03-15", "ag1", "00", "KM B"},
           {{"000001", "2011-03-20"}});
    addDoc(home.db(), {car("20110316", "000303"), "781", "000303", "2011-03-16", "AG12", "00", "KM C"},
           {{"000001", "2011-03-20"}});
    addDoc(home.db(), {car("20110317", "700301"), "957", "700301", "2011-03-17", "AG1 ", "00", "KM A"},
           {{"000001", "2011-03-20"}});
    addDoc(home.db(), {car("20110318", "700302"), "957", "700302", "2011-03-18", "AG2", "00", "KM C"},
           {{"000001", "2011-03-20"}});
    const QStringList rksps{"14-03-2011 | 000301", "15-03-2011 | 000302"};
    // Blanks are put around the code asked for as well, so both sides of the comparison have to be
    // normalised: " AG1" asked must still match "ag1" stored.
    for (const QString& agent : {QStringLiteral("AG1"), QStringLiteral(" AG1")}) {
        QCOMPARE(texts(rkspRows(RkspListQuery::full(QStringLiteral("781"), agent))), rksps);
        QCOMPARE(texts(rkspRows(RkspListQuery::filtered({}, agent), false)), rksps);
        // In full the agent that counts is the last argument, the logged-in user, unless the
        // middle one is the all-agents code. In filtered it is the typed text for the chosen kind.
        // That is why agent stands in a different place in these two calls.
        QCOMPARE(cars(JkspListQuery::rows(home.db(), JkspListQuery::full("957", "AG1", agent), false)),
                 QStringList{car("20110317", "700301")});
        QCOMPARE(cars(JkspListQuery::rows(home.db(), JkspListQuery::filtered("Agen Code", agent, {}, {}, {}), true)),
                 QStringList{car("20110317", "700301")});
    }
    // The all-agents code stored with blanks still sees every agent.
    QCOMPARE(rkspRows(RkspListQuery::full(QStringLiteral("781"), QStringLiteral(" QAV "))).size(), 3);
    QCOMPARE(JkspListQuery::rows(home.db(), JkspListQuery::full("957", " QAV", "AG1"), false).size(), 2);
}

void TestListsCore::rkspNullsShowEmptyAndRowsStay()
{
    TestHome home;
    // Both the header fields and the whole arrival are NULL. In SQL a NULL operand turns a
    // concatenation into NULL, and a comparison with NULL drops the row, so the expected " | "
    // shows that the query guards against both.
    addDoc(home.db(), {car("20110314", "000201"), "781", QVariant(), QVariant(), "AG1", QVariant()}, {Arrival{}});
    addDoc(home.db(), {car("20110314", "000202"), "781", "000202", "2011-03-14", "AG1", "77", "KM A"}, {Arrival{}});
    const QList<RkspListRow> rows = rkspRows(RkspListQuery::full(QStringLiteral("781"), QStringLiteral("AG1")));
    QCOMPARE(rows.size(), 2);
    // The document without a date is expected first, since a missing date sorts ahead of
    // 14-03-2011.
    QCOMPARE(rows.at(0).columns(), (QStringList{" | ", "", "", "", "040300", "AG1", "", ""}));
    QCOMPARE(rows.at(1).status, QString());  // a code without a word
}

// Expected cars are listed per arrival and in list order, by agenda date and then number. For QAV
// this puts 000103 of 14 March before 000102 of 15 March.
void TestListsCore::rkspFilter_data()
{
    QTest::addColumn<QStringList>("boxes");  // ship, number, agenda, arrival, departure, status
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QStringList>("expected");
    const QString r1 = car("20110314", "000101"), r2 = car("20110315", "000102"), r3 = car("20110314", "000103");
    QTest::newRow("all blank: the installation's RKSPs")
        << QStringList{"", "", "", "", "", ""} << "AG1" << QStringList{r1, r1, r2};
    QTest::newRow("all blank, QAV: every RKSP") << QStringList{"", " ", "", "", "", ""} << "QAV" << QStringList{r1, r1, r3, r2};
    QTest::newRow("ship part, any case") << QStringList{" sinar ", "", "", "", "", ""} << "QAV" << QStringList{r1, r1, r3};
    QTest::newRow("ship and number") << QStringList{"sinar", "000103", "", "", "", ""} << "QAV" << QStringList{r3};
    QTest::newRow("agenda date") << QStringList{"", "", "14/03/2011", "", "", ""} << "QAV" << QStringList{r1, r1, r3};
    // A date box picks arrival rows, not whole documents. 000101 has two arrivals but only one on
    // 20/03/2011, so its car is expected once here and twice in the rows that filter on the header
    // alone.
    QTest::newRow("arrival date") << QStringList{"", "", "", "20/03/2011", "", ""} << "QAV" << QStringList{r1, r3};
    QTest::newRow("departure date") << QStringList{"", "", "", "", "02/04/2011", ""} << "QAV" << QStringList{r1};
    // The text has no slashes because ListDateBox::check leaves a day outside the calendar as
    // typed. Such a box must give an empty list; treating it as blank would show every RKSP
    // instead.
    QTest::newRow("a date left as typed matches nothing") << QStringList{"", "", "", "31022011", "", ""} << "QAV"
                                                          << QStringList{};
    QTest::newRow("status REJECT") << QStringList{"", "", "", "", "", "REJECT"} << "QAV" << QStringList{r2};
    QTest::newRow("status word in another case is none") << QStringList{"", "", "", "", "", "reject"} << "QAV"
                                                         << QStringList{};
    QTest::newRow("installation scope") << QStringList{"sinar", "", "", "", "", ""} << "AG2" << QStringList{r3};
}

void TestListsCore::rkspFilter()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, installation);
    QFETCH(QStringList, expected);
    TestHome home;
    addStandardDocs(home.db());
    // The six boxes are assigned by position, so their order in the data rows has to follow the
    // member order of RkspListFilter. Swapping two members would still compile, since they all
    // take a string.
    const RkspListFilter f{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]};
    const QList<RkspListRow> rows = rkspRows(RkspListQuery::filtered(f, installation), false);
    QStringList got;
    for (const RkspListRow& r : rows) {
        got << r.car;
        QCOMPARE(r.novoy, QString());  // the filtered list shows no voyage
    }
    QCOMPARE(got, expected);
    // The comparison above leaves the function when it fails, so at this point got equals expected
    // and row 0 is there to be read.
    if (boxes[5] == QLatin1String("REJECT"))
        QCOMPARE(rows.at(0).status, QStringLiteral("REJECT"));
}

// A date an older installation stored as yyyymmdd shows as its day in the
// lists, and the date filters find it by that day: the RKSP list by the
// typed day, the JKSP list by a range, each stored form compared with
// bounds of its own form ("20100115" sorts between "2010-12-01" and
// "2011-01-31" as text).
void TestListsCore::olderDateFormsFilterAsTheirDay()
{
    TestHome home;
    addStandardDocs(home.db());
    const QString older = car("20110314", "000104");
    // All three dates of this document are in the short form. The filters must match it together
    // with the standard documents in one query: 20/03/2011 finds three rows, and 02/04/2011 finds
    // two, 000101 and this one.
    addDoc(home.db(), {older, "781", "000104", "20110314", "AG1", "00", "KM TUA", "R0005"},
           {{"000001", "20110320", "20110402"}});
    RkspListFilter f;
    f.arrivalDate = QStringLiteral("20/03/2011");
    QStringList got;
    for (const RkspListRow& r : rkspRows(RkspListQuery::filtered(f, QStringLiteral("QAV")), false))
        got << r.car + u' ' + r.tgtiba;
    QCOMPARE(got, (QStringList{car("20110314", "000101") + " 20-03-2011", car("20110314", "000103") + " 20-03-2011",
                               older + " 20-03-2011"}));
    // The filter is emptied before each new box is set, because filled boxes are combined. A
    // leftover arrival date would narrow the departure check.
    f = {};
    f.departureDate = QStringLiteral("02/04/2011");
    QCOMPARE(rkspRows(RkspListQuery::filtered(f, QStringLiteral("QAV")), false).size(), 2);

    const QString jksp = car("20100110", "700009");
    addDoc(home.db(), {jksp, "957", "700009", "20100110", "AG1", "01", "KM TUA", "R0005"}, {{"000001", "20100115"}});
    // The filtered JKSP list has one row per arrival, so 700002 comes twice when both its arrivals
    // match. Removing duplicates lets the checks below speak of documents only.
    auto jkspCars = [&](const QString& kind, const QDate& from, const QDate& to) {
        QStringList cars;
        for (const JkspListRow& r : JkspListQuery::rows(home.db(), JkspListQuery::filtered(kind, {}, from, to, {}), true))
            cars << r.car;
        cars.removeDuplicates();
        return cars;
    };
    for (const QString& kind : {QStringLiteral("Arival Date"), QStringLiteral("Agenda Date")}) {
        QCOMPARE(jkspCars(kind, QDate(2010, 1, 1), QDate(2010, 1, 31)), QStringList{jksp});
        // Neither January 2010 day may turn up in this range. A single text comparison would let
        // them in: at the fifth character "0" sorts after "-", so "20100115" is above
        // "2010-12-01", and its fourth character keeps it below "2011-01-31".
        QCOMPARE(jkspCars(kind, QDate(2010, 12, 1), QDate(2011, 1, 31)), QStringList{});
    }
    QCOMPARE(jkspCars(QStringLiteral("Arival Date"), QDate(2009, 12, 1), QDate(2011, 3, 31)),
             (QStringList{jksp, car("20110317", "700002")}));

    // "Cari" finds such a document by the day its row shows, through the
    // list's find index as by the condition alone.
    auto found = [&home](const ListStatement& list, const QList<SqlListModel::Column>& columns, const ListStatement& find,
                         const QList<SqlListModel::FindPart>& parts) {
        // Only row keys matter here, so the function that makes the shown cells returns nothing
        // and the car serves as key. The find condition is therefore answered by the database and
        // not by comparing cell texts.
        SqlListModel model;
        model.setColumns(columns, [](const QSqlRecord&) { return QStringList(); }, QStringLiteral("car"));
        model.setStatement(home.db().connectionName(), list);
        QStringList cars;
        // Each search starts one row after the last hit, and a negative result ends the loop.
        // Starting again at the hit itself would return the same row for ever.
        for (int row = model.findRow(find.sql, find.binds, 0, parts); row >= 0;
             row = model.findRow(find.sql, find.binds, row + 1, parts))
            cars << model.key(row);
        return cars;
    };
    const ListStatement rksps = RkspListQuery::full(QStringLiteral("781"), QStringLiteral("QAV"));
    // The texts are pieces of what the row shows, not of what is stored. "-04-20" lies across
    // month and year of the shown 02-04-2011, while the stored "20110402" contains no dash at all,
    // so the condition has to search the converted date.
    for (const QString& text : {QStringLiteral("14-03-2011 | 000104"), QStringLiteral("20-03-2011"),
                                QStringLiteral("02-04-2011"), QStringLiteral("-04-20")}) {
        const QStringList cars = found(rksps, RkspListQuery::columns(), RkspListQuery::findCondition(text, true),
                                       RkspListQuery::findParts(home.db(), text));
        // Other documents share some of these days, for example 20-03-2011, so only membership is
        // checked. The next line then requires the complete result to be the same without find
        // parts.
        QVERIFY2(cars.contains(older), qPrintable(text));
        // An empty part list leaves the search to the condition alone. Both ways must give the
        // same rows in the same order, which means the parts may speed a search up but must not
        // lose or add a hit.
        QCOMPARE(found(rksps, RkspListQuery::columns(), RkspListQuery::findCondition(text, true), {}), cars);
    }
    // Agent AG1 also has the standard JKSP 700001, but that one has no arrival rows and the
    // filtered list shows a row per arrival. Only 700009 is left, so the finds below can expect
    // exactly one car.
    const ListStatement jksps = JkspListQuery::filtered(QStringLiteral("Agen Code"), QStringLiteral("AG1"), {}, {}, {});
    for (const QString& text : {QStringLiteral("10-01-2010"), QStringLiteral("15-01-2010")}) {
        const QStringList cars = found(jksps, JkspListQuery::columns(true), JkspListQuery::findCondition(text, true),
                                       JkspListQuery::findParts(home.db(), text));
        QCOMPARE(cars, QStringList{jksp});
        QCOMPARE(found(jksps, JkspListQuery::columns(true), JkspListQuery::findCondition(text, true), {}), cars);
    }

    // A date stored with its time (a backup's restore keeps one the file
    // carries) shows as its day, and is found by that day: by the arrival
    // box, and in a range that ends or begins on it.
    const QString timed = car("20120507", "000105");
    // Agenda, arrival and departure each carry a time. As text "2012-05-07 10:30:00" is greater
    // than "2012-05-07", so an equality test or an upper bound made of the day alone would miss
    // the row.
    addDoc(home.db(), {timed, "781", "000105", "2012-05-07 10:30:00", "AG1", "00", "KM JAM", "R0006"},
           {{"000001", "2012-05-09 08:00:00", "2012-05-10 00:00:00"}});
    const QString timedJksp = car("20120507", "700010");
    addDoc(home.db(), {timedJksp, "957", "700010", "2012-05-07 10:30:00", "AG1", "01", "KM JAM", "R0006"},
           {{"000001", "2012-05-09 08:00:00"}});
    f = {};
    f.arrivalDate = QStringLiteral("09/05/2012");
    got.clear();
    for (const RkspListRow& r : rkspRows(RkspListQuery::filtered(f, QStringLiteral("QAV")), false))
        got << r.car + u' ' + r.tgtiba;
    QCOMPARE(got, QStringList{timed + " 09-05-2012"});
    f = {};
    f.departureDate = QStringLiteral("10/05/2012");
    QCOMPARE(rkspRows(RkspListQuery::filtered(f, QStringLiteral("QAV")), false).size(), 1);
    // The range ends on the agenda day itself, and 10:30 on 7 May must still be inside it: the
    // last day counts whole.
    QCOMPARE(jkspCars(QStringLiteral("Agenda Date"), QDate(2012, 5, 1), QDate(2012, 5, 7)), QStringList{timedJksp});
    QCOMPARE(jkspCars(QStringLiteral("Arival Date"), QDate(2012, 5, 9), QDate(2012, 5, 31)), QStringList{timedJksp});
    // The lower bound is kept as strictly: an arrival on 9 May at 08:00 is outside a range that
    // begins on 10 May.
    QCOMPARE(jkspCars(QStringLiteral("Arival Date"), QDate(2012, 5, 10), QDate(2012, 5, 31)), QStringList{});
}

void TestListsCore::rkspFilterBindsTypedText()
{
    TestHome home;
    addStandardDocs(home.db());
    // Pasted into the statement, the first text would close the string literal and make the
    // condition true for every row, and the second would start a DELETE. Bound as values, both are
    // merely names that no ship has.
    for (const QString& typed : {QStringLiteral("X' OR '1'='1"), QStringLiteral("'); DELETE FROM tblHeaderPKK; --")}) {
        RkspListFilter f;
        f.ship = typed;
        f.number = typed;
        QCOMPARE(rkspRows(RkspListQuery::filtered(f, QStringLiteral("QAV"))).size(), 0);
    }
    // All five standard headers must still be there, which an empty result list on its own would
    // not prove.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblHeaderPKK")).toInt(), 5);
}

void TestListsCore::dateBox_data()
{
    QTest::addColumn<QString>("typed");
    // The check result travels as int, so the enum needs no registration as a test data type, and
    // a failed comparison prints the two numbers.
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("after");
    QTest::newRow("a date") << "14032011" << int(ListDateBox::Check::Accepted) << "14/03/2011";
    QTest::newRow("blanks around") << " 14032011 " << int(ListDateBox::Check::Accepted) << "14/03/2011";
    // Blank text is accepted and left exactly as it was, blanks included, because an empty date
    // box means that there is no date condition.
    QTest::newRow("blank") << "  " << int(ListDateBox::Check::Accepted) << "  ";
    // Eight digits that form no real day get a result of their own, apart from wrongly written
    // text. "00000000" also has eight digits but is expected as wrongly written.
    QTest::newRow("31 February") << "31022011" << int(ListDateBox::Check::NotInCalendar) << "31022011";
    QTest::newRow("29 February of a leap year") << "29022012" << int(ListDateBox::Check::Accepted) << "29/02/2012";
    QTest::newRow("seven digits") << "1403201" << int(ListDateBox::Check::WronglyWritten) << "1403201";
    QTest::newRow("zero") << "00000000" << int(ListDateBox::Check::WronglyWritten) << "00000000";
    QTest::newRow("letters") << "ABCDEFGH" << int(ListDateBox::Check::WronglyWritten) << "ABCDEFGH";
}

void TestListsCore::dateBox()
{
    QFETCH(QString, typed);
    QFETCH(int, check);
    QFETCH(QString, after);
    // check rewrites its argument when it accepts a date, so it works on a copy. In the rejected
    // cases the text must come back untouched, which the comparison with after covers.
    QString text = typed;
    QCOMPARE(int(ListDateBox::check(text)), check);
    QCOMPARE(text, after);
    // These three checks do not use the data row and simply run again with each one. editText
    // drops both kinds of separator, and yearMonthDay turns day, month, year into the order used
    // in the database: 14/03/2011 becomes 20110314.
    QCOMPARE(ListDateBox::editText(QStringLiteral("14/03-2011")), QStringLiteral("14032011"));
    QCOMPARE(ListDateBox::yearMonthDay(QStringLiteral("14/03/2011")), QStringLiteral("20110314"));
    QCOMPARE(ListDateBox::notInCalendarMessage(), QStringLiteral("Tanggal tidak ada dalam kalender "));
}

void TestListsCore::findFromRow()
{
    const QStringList rows = {"14-03-2011 | 000101 KM SINAR ", "15-03-2011 | 000102 KM BINTANG ", "KM SINAR JAYA "};
    auto text = [&rows](int i) { return rows.at(i); };
    // search takes the row count, a function giving a row's text, the first row to try and the
    // text sought. Letter case is ignored, and the start row is itself searched: "sinar" from 0
    // finds row 0.
    QCOMPARE(ListFind::search(3, text, 0, QStringLiteral("sinar")), 0);
    // From row 1 the search passes over BINTANG and stops at row 2. It runs forward only, which is
    // why the caller passes the row after the last hit to go on.
    QCOMPARE(ListFind::search(3, text, 1, QStringLiteral("sinar")), 2);
    // Starting behind the last row is allowed and finds nothing, although rows 0 and 2 match. The
    // search does not wrap round to the top.
    QCOMPARE(ListFind::search(3, text, 3, QStringLiteral("sinar")), -1);
    QCOMPARE(ListFind::search(3, text, 0, QStringLiteral("KAPAL")), -1);
    QCOMPARE(ListFind::search(3, text, 0, QString()), -1);
}

void TestListsCore::jkspFullList()
{
    TestHome home;
    addStandardDocs(home.db());
    // Any agent argument but QAV: the logged-in user's JKSP headers, also
    // one without arrival rows, one row each, "-" for the arrival date.
    const QList<JkspListRow> ag1 =
        JkspListQuery::rows(home.db(), JkspListQuery::full("957", "AG2", "AG1"), false);
    // The chosen agent is AG2 but the result is AG1's document, since only the all-agents code in
    // the middle argument widens the list beyond the logged-in user.
    QCOMPARE(cars(ag1), QStringList{car("20110316", "700001")});
    QCOMPARE(ag1.at(0).columns(), (QStringList{"700001", "16-03-2011", "KM SINAR", "-", "040300", "AG1", "READY",
                                               car("20110316", "700001")}));
    // QAV: every agent's JKSPs that have arrival rows, one row per header;
    // status 06 has no word here.
    const QList<JkspListRow> all = JkspListQuery::rows(home.db(), JkspListQuery::full("957", "QAV", "AG1"), false);
    // 700001 is missing here because it has no arrival rows, and 700002 appears once although it
    // has two. The filtered list differs on the second point and shows it twice.
    QCOMPARE(cars(all), QStringList{car("20110317", "700002")});
    QCOMPARE(all.at(0).status, QString());
}

void TestListsCore::jkspFilter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("rows");
    // A null QDate stands for an unset end of the range; only the two date kinds are given real
    // days.
    const QDate none;
    // The last column counts rows, not documents: 700002 is the only JKSP with arrivals and has
    // two of them, hence 2 for each condition that matches its header. RKSPs of the same ship must
    // not add to the count.
    QTest::newRow("carrier: JKSPs only, a row per arrival") << "Carrier" << "KM SINAR" << none << none << "" << 2;
    QTest::newRow("carrier text goes untrimmed") << "Carrier" << "KM SINAR " << none << none << "" << 0;
    QTest::newRow("office of every agent") << "KBPC" << "040300" << none << none << "" << 2;
    QTest::newRow("agent code") << "Agen Code" << "AG1" << none << none << "" << 0;
    QTest::newRow("agenda date, whole days") << "Agenda Date" << "" << QDate(2011, 3, 17) << QDate(2011, 3, 17) << "" << 2;
    // Only one of the two arrivals falls between 19 and 30 March, so the range must be applied to
    // each arrival row and not to the document as a whole.
    QTest::newRow("arrival date range") << "Arival Date" << "" << QDate(2011, 3, 19) << QDate(2011, 3, 30) << "" << 1;
    QTest::newRow("status") << "Status" << "" << none << none << "06" << 2;
    QTest::newRow("car") << "Car" << car("20110317", "700002") << none << none << "" << 2;
    QTest::newRow("agenda number") << "Agenda No" << "700002" << none << none << "" << 2;
}

void TestListsCore::jkspFilter()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, status);
    QFETCH(int, rows);
    TestHome home;
    addStandardDocs(home.db());
    const QList<JkspListRow> got = JkspListQuery::rows(home.db(), JkspListQuery::filtered(kind, text, from, to, status), true);
    QCOMPARE(got.size(), rows);
    for (const JkspListRow& r : got) {
        QCOMPARE(r.car, car("20110317", "700002"));
        // Both arrivals of 700002 lie on days 10 to 19 of March 2011. Checking the ends of the
        // text is enough to show the day-month-year form without tying the row order down.
        QVERIFY(r.arrive.startsWith(QLatin1String("1")) && r.arrive.endsWith(QLatin1String("-03-2011")));
    }
    // An unknown kind must give an empty statement, so a caller can recognise it before running
    // anything. It is checked for each data row because the other arguments must not matter.
    QVERIFY(JkspListQuery::filtered(QStringLiteral("Kapal"), text, from, to, status).isEmpty());
}

void TestListsCore::bc10Picker()
{
    TestHome home;
    // Three arrivals of one document cover the three states of the number: filled, only blanks,
    // and NULL. The last two must not be offered, since there is no number to pick.
    addDoc(home.db(), {car("20110314", "000101"), "781", "000101", "2011-03-14", "AG1", "05", "KM SINAR", "R0001"},
           {{"000001", "2011-03-20", "2011-03-22", "V1", "123456", "2011-03-18"},
            {"000002", "2011-03-21", QVariant(), "V2", "   ", "2011-03-18"},
            {"000003", QVariant(), QVariant(), "V3", QVariant(), QVariant()}});
    addDoc(home.db(), {car("20110317", "700002"), "957", "700002", "2011-03-17", "AG2", "01", "KM LAIN", "r0002"},
           {{"000001", QVariant(), QVariant(), QVariant(), "654321", QVariant()}});
    // A date copied from an older installation as its regional setting wrote it.
    addDoc(home.db(), {car("20110319", "000103"), "781", "000103", "2011-03-19", "AG1", "05", "KM TIGA", "R0003"},
           {{"000001", QVariant(), QVariant(), QVariant(), "333333", "2011/03/19"}});
    // A date no reader takes (no such day) is shown as stored.
    addDoc(home.db(), {car("20110320", "000104"), "781", "000104", "2011-03-20", "AG1", "05", "KM EMPAT", "R0004"},
           {{"000001", QVariant(), QVariant(), QVariant(), "444444", "2011-02-30"}});
    // ALL: every arrival with a number, RKSP and JKSP, any agent or status.
    QList<Bc10PickerRow> all = Bc10PickerQuery::rows(home.db(), QStringLiteral("ALL"));
    // The four are 123456, 654321, 333333 and 444444, one from each document.
    QCOMPARE(all.size(), 4);
    // Rows are looked up by the last six characters of their car, so these checks do not depend on
    // the order in which the picker lists them.
    const Bc10PickerRow r = *std::find_if(all.cbegin(), all.cend(), [](const Bc10PickerRow& row) {
        return row.car.endsWith(QLatin1String("000101"));
    });
    const Bc10PickerRow older = *std::find_if(all.cbegin(), all.cend(), [](const Bc10PickerRow& row) {
        return row.car.endsWith(QLatin1String("000103"));
    });
    QCOMPARE(older.tgbc, QStringLiteral("19-03-2011"));
    QCOMPARE(r.columns(), (QStringList{"123456", "18-03-2011", "KM SINAR", "R0001", "20-03-2011", "22-03-2011",
                                       car("20110314", "000101")}));
    QCOMPARE(r.value(), QStringLiteral("123456") + car("20110314", "000101") + QStringLiteral("18-03-2011"));
    // The picked value is one run of text without separators: 6 characters of number, 26 of car
    // and 10 of date make 42. Splitting relies on these widths.
    QCOMPARE(r.value().size(), 42);
    // Taken apart from its end, each value gives back its own row: an
    // arrival without a BC 1.0 date, and a number typed shorter at the RKSP.
    Bc10PickerRow shortNumber = r;
    // With the number "77" the value is 38 characters long. Cutting 6 characters from the front
    // would take the first four of the car too; cutting date and car from the end leaves the
    // number whole, whatever its length.
    shortNumber.nobc = QStringLiteral("77");
    // A date shown as stored is not handed on: number and car still come
    // back whole, and the date is left to the clerk.
    for (const Bc10PickerRow& row : all + QList<Bc10PickerRow>{shortNumber}) {
        const Bc10Choice c = Bc10Choice::split(row.value());
        // For the row whose stored date is no real day, the expected date is empty; all other rows
        // must return the date they show, which for 654321 is an empty one.
        const QString date = row.tgbc == QLatin1String("2011-02-30") ? QString() : row.tgbc;
        QCOMPARE((QStringList{c.nobc, c.car, c.tgbc}), (QStringList{row.nobc, row.car, date}));
    }
    // A car another installation stored with blanks around it comes back
    // whole by the car the picker's row holds, and so does the number.
    for (const QString& stored : {r.car + u' ', u' ' + r.car}) {
        Bc10PickerRow blanks = r;
        blanks.car = stored;
        // With a blank the car is 27 characters, so a cut at the usual width would push one
        // character into the number. Passing the stored car tells split where the number ends, and
        // c.car must keep the blank.
        const Bc10Choice c = Bc10Choice::split(blanks.value(), stored);
        QCOMPARE((QStringList{c.nobc, c.car, c.tgbc}), (QStringList{r.nobc, stored, r.tgbc}));
    }
    // One ship: its register number exactly, case and blanks counted.
    QCOMPARE(Bc10PickerQuery::rows(home.db(), QStringLiteral("R0001")).size(), 1);
    QCOMPARE(Bc10PickerQuery::rows(home.db(), QStringLiteral("r0001")).size(), 0);
    QCOMPARE(Bc10PickerQuery::rows(home.db(), QStringLiteral("R0001 ")).size(), 0);
    QCOMPARE(Bc10PickerQuery::rows(home.db(), QStringLiteral("r0002")).size(), 1);
    // The keyword counts only in capitals. In small letters it is taken as a register number, and
    // no ship has that one.
    QCOMPARE(Bc10PickerQuery::rows(home.db(), QStringLiteral("all")).size(), 0);
}

void TestListsCore::rkspPickerManifests()
{
    TestHome home;
    // This car has a seven-digit number part and sorts before m1: both begin with the same 20
    // characters, then "0000" comes before "0001". The checks by index below rely on that order.
    const QString queued = QStringLiteral("040300999999201108170000099");
    const QString m1 = QStringLiteral("04030099999920110817000123");
    const QString m2 = QStringLiteral("04030099999920110818000124");
    const QString m3 = QStringLiteral("04030099999920110819000125");
    // The rows hold no agenda date or number of their own. What the picker shows for them can only
    // come from the car: m1 ends in 20110817 and 000123, which is expected as "17-08-2011 |
    // 000123".
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nmangk, regkapal, tgtiba, kodeagen, lengkap) VALUES "
                             "(?, 'KM SATU', NULL, '2011-08-20', 'AG1', -1), (?, 'KM DUA', ' R2 ', '2011-08-21', 'AG1', 0), "
                             "(?, 'KM TIGA', 'R3', '2011-08-22', 'AG1', -1), (?, 'KM EMPAT', 'R4', NULL, 'AG1', 0)"),
              {m1, m2, m3, queued});
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, nmangk, tgjalan, kodeagen) VALUES (?, 'KM KELUAR', '2011-08-25', 'AG2')"),
              {m1});
    // m3's "Original" message is queued; the queued one is EDIT by a change
    // message only; m2's outward row is no inward status.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, jndokumen, kodekirim, status) VALUES "
                             "(?, 'IN ', 'Original', '02'), (?, 'IN', 'Perubahan', '02'), (?, 'OUT', 'Original', '02')"),
              {m3, queued, m2});
    QList<RkspPickerRow> in = RkspPickerQuery::rows(home.db(), QStringLiteral("ALL"), true, true);
    QStringList got;
    for (const RkspPickerRow& r : in)
        got << r.car;
    // m3 is the only one left out, and its kind is stored as "IN " with a blank, so the comparison
    // has to ignore that. A message has to be both inward and "Original" to count: the other two
    // status rows each miss one of these.
    QCOMPARE(got, (QStringList{queued, m1, m2}));
    QCOMPARE(in.at(1).columns, (QStringList{"17-08-2011 | 000123", "", "KM SATU", "20-08-2011", "AG1", "", ""}));
    // The register number was stored as " R2 " and is shown without its blanks, while the NULL one
    // of m1 is shown as empty text.
    QCOMPARE(in.at(2).columns.at(1), QStringLiteral("R2"));
    QCOMPARE(in.at(1).car, m1);  // what "&Pilih" hands back: the stored number
    // Outward: the departure date under the same column.
    const QList<RkspPickerRow> out = RkspPickerQuery::rows(home.db(), QStringLiteral("ALL"), true, false);
    // m1 has a row in both the inward and the outward table. The last argument picks the table, so
    // the name, date and agent come from the outward row here.
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.at(0).columns.at(3), QStringLiteral("25-08-2011"));
    QCOMPARE(out.at(0).kodeagen, QStringLiteral("AG2"));
}

void TestListsCore::rkspPickerArrivals()
{
    TestHome home;
    addStandardDocs(home.db());
    const QString r1 = car("20110314", "000101");
    // M2 has a NULL carrksp on purpose. In SQL a NOT IN over a set that holds a NULL is never
    // true, so a query written that way would offer no arrival at all; the four rows expected
    // below rule this out.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp, nmangk, regkapal, tgtiba) VALUES "
                             "('M1', ?, 'KM SINAR', 'R0001', '2011-03-20'), ('M2', NULL, 'KM X', 'RX', NULL)"),
              {r1});
    // PLUS: the arrivals that no inward manifest was made from.
    QStringList plus;
    for (const RkspPickerRow& r : RkspPickerQuery::rows(home.db(), QStringLiteral("PLUS"), false, true))
        plus << r.myCar;
    QVERIFY(!plus.contains(r1));
    // Six arrival rows less the two of 000101 leave four. The whole document drops out, both
    // arrivals together, because the manifest names its car and not an arrival number.
    QCOMPARE(plus.size(), 4);
    // There are no outward manifests in this test, so nothing is taken away and all six arrivals
    // remain. The inward manifest must not count in this direction.
    QCOMPARE(RkspPickerQuery::rows(home.db(), QStringLiteral("PLUS"), false, false).size(), 6);
    // ALL with the arrival layout: the manifest headers with their RKSP; a
    // header without one has no arrival number and is left out.
    const QList<RkspPickerRow> all = RkspPickerQuery::rows(home.db(), QStringLiteral("ALL"), false, true);
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).columns, (QStringList{"000101", "14-03-2011", "KM SINAR", "R0001", "20-03-2011", "", r1}));
    // PLUS never shows the manifest layout.
    QVERIFY(!RkspPickerQuery::showsManifests(QStringLiteral("PLUS"), true));
}

void TestListsCore::statusList()
{
    TestHome home;
    addStandardDocs(home.db());
    // A header with no number, date, agent or arrival must still be listed, with empty cells, and
    // its kind must come from the document code 781, as its car tells nothing. Status 21 has no
    // word.
    addDoc(home.db(), {QStringLiteral("X1"), "781", QVariant(), QVariant(), QVariant(), "21"}, {});
    const QList<StatusDokumenRow> rows = StatusDokumenList::rows(home.db());
    // Five standard headers and this one make six. The list has one row per header, so the two
    // arrivals of 000101 do not repeat it.
    QCOMPARE(rows.size(), 6);
    // Rows are put in a map by car, which keeps the checks free of the list's order. The size was
    // compared before this, because a map would hide a car listed twice.
    QHash<QString, StatusDokumenRow> byCar;
    for (const StatusDokumenRow& r : rows)
        byCar.insert(r.car, r);
    QCOMPARE(byCar.value(car("20110315", "000102")).columns(),
             (QStringList{"RKSP", "000102", "15-03-2011", "KM BINTANG", "040300", "AG1", "", "TRANSLATED"}));
    QCOMPARE(byCar.value(car("20110316", "700001")).kind, QStringLiteral("JKSP"));
    QCOMPARE(byCar.value(QStringLiteral("X1")).columns(), (QStringList{"RKSP", "", "", "", "040300", "", "", ""}));
    QCOMPARE(StatusDokumenList::kindOf(QStringLiteral("123")), QString());
    QCOMPARE(ArrivalStatusWords::statusListWord(QStringLiteral("06")), QStringLiteral("TRANSLATED"));
    QCOMPARE(ArrivalStatusWords::rkspListWord(QStringLiteral("06")), QStringLiteral("REJECT"));
    QCOMPARE(ArrivalStatusWords::jkspListWord(QStringLiteral("06")), QString());
}

namespace {
// An older installation's database in a folder of the test home.
QString makeOlder(TestHome& home, const std::function<void(QSqlDatabase)>& fill)
{
    // Folder and file name are fixed, so one test home holds one older database; a test that needs
    // a second one creates another TestHome.
    QDir(home.path()).mkdir(QStringLiteral("lama"));
    const QString file = home.path() + QStringLiteral("/lama/zov.mdb");
    Database::createFromSchema(file, Database::defaultPassword());
    {
        // The connection gets its own name to stay apart from the home's database. The inner block
        // destroys this handle before removeDatabase runs, since Qt warns about a connection still
        // in use when a handle to it exists. A query made in fill must likewise end with fill.
        QSqlDatabase db = Database::openFile(file, QStringLiteral("olderFixture"));
        fill(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("olderFixture"));
    return file;
}
}

void TestListsCore::bc10ImportCopies()
{
    TestHome home;
    const QString a = car("20110314", "000101"), b = car("20110315", "000102"), onlyOld = car("20110316", "000103"),
                  onlyHere = car("20110317", "000104");
    addDoc(home.db(), {a, "781", "000101", "2011-03-14", "AG1", "05"},
           {{"000001", {}, {}, {}, "111111", "2011-03-01"}, {"000002", {}, {}, {}, "222222", "2011-03-02"},
            {"000003", {}, {}, {}, "333333", "2011-03-03"}});
    addDoc(home.db(), {b.toLower(), "957", "000102", "2011-03-15", "AG2", "01"}, {{"000001"}});
    addDoc(home.db(), {onlyHere, "781", "000104", "2011-03-17", "AG1", "01"}, {{"000001", {}, {}, {}, "444444", "2011-03-04"}});
    // Documents a and b exist on both sides, onlyOld just in the older file and onlyHere just in
    // this database. The checks after the run take each group in turn.
    const QString older = makeOlder(home, [&](QSqlDatabase db) {
        // A document registered here keeps its status and its numbers.
        addDoc(db, {a, "781", "000101", "2011-03-14", "AG1", "02"},
               {{"000001", {}, {}, {}, "999999", "2011-02-01"},   // not over the stored number
                {"000002", {}, {}, {}, QVariant(), "2011-02-02"}, // never emptied
                {"000003", {}, {}, {}, "888888", QVariant()}});   // left alone
        // The older status wins over any other, the number fills an arrival without one.
        addDoc(db, {b, "957", "000102", "2011-03-15", "AG2", "05"}, {{"000001", {}, {}, {}, "777777", "2011-02-05"}});
        addDoc(db, {onlyOld, "781", "000103", "2011-03-16", "AG1", "05"}, {{"000001", {}, {}, {}, "555555", "2011-02-06"}});
    });
    QList<QPair<int, int>> steps;
    const Bc10Import::Result r = Bc10Import::run(older, [&steps](int done, int total) { steps << qMakePair(done, total); });
    // Progress is reported once before the first header and once after each, with a fixed total,
    // so three headers give four calls and the last has done equal to total.
    QCOMPARE(steps, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    QCOMPARE(r.headers, 3);
    // Three headers are read but onlyOld has no counterpart here, so two documents are matched. Of
    // their four arrivals only the one of b receives a number, which makes arrivals 1.
    QCOMPARE(r.documents, 2);
    QCOMPARE(r.arrivals, 1);
    auto detail = [&home](const QString& c, const char* nodatang) {
        // The NULLs are replaced by a visible word because joining text with NULL gives NULL in
        // SQLite, which would hide the half that is filled.
        return home.scalar(QStringLiteral("SELECT ifnull(nobc,'<null>') || '/' || ifnull(tgbc,'<null>') FROM tblDetilPKK "
                                          "WHERE car = ? AND nodatang = ?"),
                           {c, QString::fromLatin1(nodatang)})
            .toString();
    };
    auto status = [&home](const QString& c) {
        return home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {c}).toString();
    };
    // The status here was 05 and the older one 02, so it stays. The three numbers checked next
    // stay with their own dates: a date never moves over without its number.
    QCOMPARE(status(a), QStringLiteral("05"));
    QCOMPARE(detail(a, "000001"), QStringLiteral("111111/2011-03-01"));
    QCOMPARE(detail(a, "000002"), QStringLiteral("222222/2011-03-02"));
    QCOMPARE(detail(a, "000003"), QStringLiteral("333333/2011-03-03"));
    QCOMPARE(status(b), QStringLiteral("05"));
    QCOMPARE(detail(b, "000001"), QStringLiteral("777777/2011-02-05"));
    QCOMPARE(status(onlyHere), QStringLiteral("01"));
    QCOMPARE(detail(onlyHere, "000001"), QStringLiteral("444444/2011-03-04"));
    // onlyOld was not added: the import updates documents that exist here and creates none.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblHeaderPKK")).toInt(), 3);

    // An older database without headers: no step at all.
    TestHome other;
    const QString empty = makeOlder(other, [](QSqlDatabase) {});
    steps.clear();
    QCOMPARE(Bc10Import::run(empty, [&steps](int d, int t) { steps << qMakePair(d, t); }).headers, 0);
    QVERIFY(steps.isEmpty());
}

// An older file may hold texts as bytes (BLOBs): its arrival number so
// stored still names the arrival here, whose BC 1.0 number it fills, and
// the number and date are stored as texts.
void TestListsCore::bc10ImportReadsBytesAsTexts()
{
    TestHome home;
    const QString b = car("20110315", "000102");
    addDoc(home.db(), {b, "957", "000102", "2011-03-15", "AG2", "01"}, {{"000001"}});
    const QString older = makeOlder(home, [&](QSqlDatabase db) {
        addDoc(db, {b, "957", "000102", "2011-03-15", "AG2", "05"}, {{"000001", {}, {}, {}, "777777", "2011-02-05"}});
        QSqlQuery q(db);
        // SQLite never treats a BLOB as equal to a text, even with the same bytes, and a text
        // column keeps a BLOB as it is. Without a conversion in the import neither the car nor the
        // arrival number would match.
        QVERIFY(q.exec(QStringLiteral("UPDATE tblDetilPKK SET nodatang = CAST(nodatang AS BLOB), "
                                      "nobc = CAST(nobc AS BLOB), tgbc = CAST(tgbc AS BLOB)")));
        QVERIFY(q.exec(QStringLiteral("UPDATE tblHeaderPKK SET car = CAST(car AS BLOB), status = CAST(status AS BLOB)")));
    });
    QCOMPARE(Bc10Import::run(older).arrivals, 1);
    // typeof proves the storage class, which the joined values alone would not show, since joining
    // turns bytes into text as well.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobc || '/' || tgbc || '/' || typeof(nobc) || typeof(tgbc) || '/' || status "
                                        "FROM tblDetilPKK JOIN tblHeaderPKK USING (car)"))
                 .toString(),
             QStringLiteral("777777/2011-02-05/texttext/05"));
}

// The older database or this one stored the car or the arrival number with
// blanks around it: the number and status still reach the document here,
// whose numbers stay as stored.
void TestListsCore::bc10ImportReachesNumbersStoredWithBlanks()
{
    TestHome home;
    const QString a = car("20110314", "000101");
    const QString b = car("20110315", "000102");
    // The blanks are spread over both sides: here the car of a has two behind it and its arrival
    // number one in front, while in the older file the car of b has one in front and its arrival
    // number one behind.
    addDoc(home.db(), {a + QStringLiteral("  "), "781", "000101", "2011-03-14", "AG1", "02"}, {{" 000001"}});
    addDoc(home.db(), {b, "781", "000102", "2011-03-15", "AG1", "02"}, {{"000001"}});
    const QString older = makeOlder(home, [&](QSqlDatabase db) {
        addDoc(db, {a, "781", "000101", "2011-03-14", "AG1", "05"}, {{"000001", {}, {}, {}, "777777", "2011-02-05"}});
        addDoc(db, {QStringLiteral(" ") + b, "781", "000102", "2011-03-15", "AG1", "05"},
               {{"000001 ", {}, {}, {}, "888888", "2011-02-06"}});
    });
    const Bc10Import::Result r = Bc10Import::run(older);
    QCOMPARE(r.documents, 2);
    QCOMPARE(r.arrivals, 2);
    // The result keeps the blanks of a's car and arrival number, so matching ignores them but
    // updating must not rewrite them. The inner ORDER BY puts a before b in the joined text.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car || '|' || nodatang || '|' || nobc || '|' || status, ',') FROM "
                                        "(SELECT * FROM tblDetilPKK JOIN tblHeaderPKK USING (car) ORDER BY car)"))
                 .toString(),
             a + QStringLiteral("  | 000001|777777|05,") + b + QStringLiteral("|000001|888888|05"));
}

void TestListsCore::bc10ImportStatusOnlyForward_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("after");
    QTest::newRow("delivered not set back to EDIT") << "03" << "00" << "03";
    QTest::newRow("completed not set back to READY") << "04" << "01" << "04";
    QTest::newRow("BC 1.0 not set back to QUEUED") << "05" << "02" << "05";
    // An error code is kept even against 05, which otherwise replaces the earlier codes.
    QTest::newRow("errors kept") << "99" << "05" << "99";
    QTest::newRow("READY to BC 1.0") << "01" << "05" << "05";
    QTest::newRow("QUEUED to DELIVERED") << "02" << "03" << "03";
    QTest::newRow("empty takes any") << "" << "02" << "02";
    // "XX" sorts after the digits, so taking the greater of two texts would keep it. An unknown
    // code has to give way to a known one.
    QTest::newRow("unknown takes any") << "XX" << "01" << "01";
    QTest::newRow("empty older changes nothing") << "01" << "" << "01";
}

void TestListsCore::bc10ImportStatusOnlyForward()
{
    QFETCH(QString, own);
    QFETCH(QString, older);
    QFETCH(QString, after);
    TestHome home;
    const QString a = car("20110314", "000101");
    addDoc(home.db(), {a, "781", "000101", "2011-03-14", "AG1", own}, {{"000001"}});
    const QString file = makeOlder(home, [&](QSqlDatabase db) {
        addDoc(db, {a, "781", "000101", "2011-03-14", "AG1", older}, {{"000001"}});
    });
    // The document counts as 1 in each data row, also where the status stays as it was: documents
    // counts the headers found here, not those changed.
    QCOMPARE(Bc10Import::run(file).documents, 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {a}).toString(), after);
}

void TestListsCore::bc10ImportFailureChangesNothing()
{
    TestHome home;
    const QString a = car("20110314", "000101"), b = car("20110315", "000102");
    addDoc(home.db(), {a, "781", "000101", "2011-03-14", "AG1", "00"}, {{"000001"}});
    addDoc(home.db(), {b, "781", "000102", "2011-03-15", "AG1", "00"}, {{"000001"}});
    const QString older = makeOlder(home, [&](QSqlDatabase db) {
        addDoc(db, {a, "781", "000101", "2011-03-14", "AG1", "05"}, {{"000001", {}, {}, {}, "111111", "2011-02-01"}});
        addDoc(db, {b, "781", "000102", "2011-03-15", "AG1", "05"}, {{"000001", {}, {}, {}, "222222", "2011-02-02"}});
    });
    // The second document's arrival cannot be written: the first stays as it was too.
    home.exec(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON tblDetilPKK WHEN NEW.nobc = '222222' "
                             "BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    // The trigger aborts the update that writes 222222, after document a has been handled. The two
    // checks below hold only if everything runs in one transaction that is rolled back, as a had
    // been given status 05 and number 111111 by then.
    QVERIFY_THROWS_EXCEPTION(KavError, Bc10Import::run(older));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {a}).toString(), QStringLiteral("00"));
    QVERIFY(home.scalar(QStringLiteral("SELECT nobc FROM tblDetilPKK WHERE car = ?"), {a}).isNull());

    // A file that is no database of this system (or has another password) is refused.
    QFile junk(home.path() + QStringLiteral("/junk.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    QVERIFY_THROWS_EXCEPTION(KavError, Bc10Import::run(junk.fileName()));
    // Neither of the two failed runs may leave a connection of this name registered; it has to be
    // removed on the way out of an exception as well.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("cnPindahBC10")));
}

void TestListsCore::bc10ImportPaths()
{
    TestHome home;
    QDir(home.path()).mkdir(QStringLiteral("lama"));
    QFile f(home.path() + QStringLiteral("/lama/ZOV.MDB"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString folder = home.path() + QStringLiteral("/lama");
    // The file on disk is ZOV.MDB and the path comes back in that spelling, so the name is looked
    // up in the folder without regard to case. On a file system that tells cases apart, a fixed
    // spelling would miss it.
    QCOMPARE(Bc10Import::olderDatabasePath(folder + QStringLiteral("/")), f.fileName());
    // Backslashes are accepted as separators and come back as forward slashes, so both spellings
    // of the folder give the same path.
    QCOMPARE(Bc10Import::olderDatabasePath(QString(folder).replace(u'/', u'\\') + QStringLiteral("\\")), f.fileName());
    // Without the closing separator the folder and the name run together.
    QCOMPARE(Bc10Import::olderDatabasePath(folder), folder + QStringLiteral("Zov.mdb"));
    QCOMPARE(QFileInfo(Bc10Import::olderDatabasePath(QString())).fileName().toLower(), QStringLiteral("zov.mdb"));
}

// Supplies main with a QCoreApplication, so the tests run without a display. The moc include below
// is needed because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestListsCore)
#include "test_lists_core.moc"
