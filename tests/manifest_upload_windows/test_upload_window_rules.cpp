/*
 * Checks the DepanRules functions that give the upload windows their numbers, box texts, lists and
 * base headers. The text functions are compared straight with fixed results. The others read a
 * database: a slot creates a TestHome, fills it through addHeader, addPos or plain SQL, then calls
 * DepanRules, or runs the ListSql it returns through rowsOf. TestHome has to be created before the
 * first row is added and must outlive the calls, because rowsOf and DepanRules are not handed it
 * and read through Database.
 */
#include "testhome.h"
#include "uploadwinfixture.h"

#include "manifest/upload/frmdepanrules.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QTest>

using namespace UploadWinFixture;

// Runs a list statement with its order and gives the rows' first columns.
static QStringList rowsOf(const DepanRules::ListSql& s, const QString& column)
{
    // Runs the statement anew at each call, so a test can read several columns of one ListSql in
    // turn and match them by position.
    QSqlQuery q = Database::exec(s.ordered(), s.binds);
    QStringList out;
    // A new query stands before its first row, so next() comes before value(); a statement without
    // rows gives an empty list.
    while (q.next())
        out << q.value(column).toString();
    return out;
}

// Each slot that needs tables makes a TestHome of its own, so no slot counts on rows another one
// left.
class TestUploadWindowRules : public QObject
{
    Q_OBJECT
private slots:
    // The last five digits count up by one while the first character stays as it is.
    void agendaProposal_data()
    {
        QTest::addColumn<QString>("nomanif");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("next") << "000123" << "000124";
        QTest::newRow("middle") << "012345" << "012346";
        // 99999 + 1 no longer fits five digits; the count restarts at 00001, not 00000, and the
        // leading 0 stays.
        QTest::newRow("wraps") << "099999" << "000001";
        QTest::newRow("keeps first character") << "199999" << "100001";
        QTest::newRow("carry into first is dropped") << "100000" << "100001";
        QTest::newRow("leading zeros kept") << "000041" << "000042";
    }
    void agendaProposal()
    {
        QFETCH(QString, nomanif);
        QFETCH(QString, proposal);
        QCOMPARE(DepanRules::ProposeAgendaNumber(nomanif), proposal);
    }

    void boxTexts()
    {
        QCOMPARE(DepanRules::PosBoxText(QStringLiteral("7")), QStringLiteral("0007"));
        // A text longer than four characters keeps its last four: 123456 gives 3456.
        QCOMPARE(DepanRules::PosBoxText(QStringLiteral("123456")), QStringLiteral("3456"));
        QCOMPARE(DepanRules::Bc10BoxText(QString()), QStringLiteral("000000"));
        QCOMPARE(DepanRules::Bc10BoxText(QStringLiteral("12")), QStringLiteral("000012"));
        // The code is matched without its trailing space; a code with no known transport gives an
        // empty text instead of an error.
        QCOMPARE(DepanRules::TransportText(QStringLiteral("2 ")), QStringLiteral("2 - Air Craft"));
        QCOMPARE(DepanRules::TransportText(QStringLiteral("9")), QString());
    }

    // GetNewPos returns the highest number in use, not the next free one: 0009 and 0010 in group
    // 01I give 10, and the 0042 of group 02I does not count.
    void newPosIsTheHighestNumber()
    {
        TestHome home;
        addPos(home, kCar, QStringLiteral("0009"));
        addPos(home, kCar, QStringLiteral("0010"));
        addPos(home, kCar, QStringLiteral("0042"), QStringLiteral("BL9"), QString(), QStringLiteral("02I"));
        QCOMPARE(DepanRules::GetNewPos(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("01I")), 10);
        // A group without pos gives 0, so a caller adding one to the result starts at 1.
        QCOMPARE(DepanRules::GetNewPos(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("03I")), 0);
        // The table is passed by name, and a text that is no such table's name has to end in an
        // exception, not in a number.
        QVERIFY_THROWS_EXCEPTION(std::exception, DepanRules::GetNewPos(QStringLiteral("x; drop"), kCar, QString()));
    }

    // Complete, unsent manifests with pos of group 01I; the count always
    // from the inward detail table.
    void targetList()
    {
        TestHome home;
        const QString a = QStringLiteral("04030012345620240301000001");
        const QString queued = QStringLiteral("04030012345620240301000002");
        const QString incomplete = QStringLiteral("04030012345620240301000003");
        const QString noPos = QStringLiteral("04030012345620240301000004");
        const QString noText = QStringLiteral("04030012345620240301000005");
        const QString ready = QStringLiteral("04030012345620240301000006");
        for (const QString& car : {a, queued, noPos, noText, ready})
            addHeader(home, QStringLiteral("tblInManHeader"), car, QStringLiteral("KM ") + car.right(1));
        // This manifest has a pos like the listed ones, so only its incomplete header can keep it
        // out.
        addHeader(home, QStringLiteral("tblInManHeader"), incomplete, QStringLiteral("KM 3"), false);
        for (const QString& car : {a, queued, incomplete, noText, ready})
            addPos(home, car, QStringLiteral("0001"));
        addPos(home, a, QStringLiteral("0002"));
        // Its single pos is of group 02I, so it has nothing that can be split.
        addPos(home, noPos, QStringLiteral("0001"), QStringLiteral("BL"), QString(), QStringLiteral("02I"));
        const QString status = QStringLiteral("INSERT INTO tblStatusKom (car, jndokumen, kodekirim, status) VALUES (?, ?, ?, ?)");
        home.exec(status, {queued, QStringLiteral("IN"), QStringLiteral("Original"), QStringLiteral("02")});
        // A status whose text is empty reads "???"; a code without a text at
        // all finds no row and counts as not sent.
        home.exec(QStringLiteral("INSERT INTO tblTabel (KdTab, KdRec, Uraian) VALUES ('01', '77', '')"));
        home.exec(status, {noText, QStringLiteral("IN"), QStringLiteral("Original"), QStringLiteral("77")});
        home.exec(status, {ready, QStringLiteral("IN"), QStringLiteral("Original"), QStringLiteral("01")});
        // Another direction's or kind's row does not count.
        home.exec(status, {a, QStringLiteral("OUT"), QStringLiteral("Original"), QStringLiteral("02")});
        // Neither row marks the manifest as sent: the first has the wrong direction, this one the
        // wrong kind, so it must stay in the list.
        home.exec(status, {a, QStringLiteral("IN"), QStringLiteral("Perubahan"), QStringLiteral("02")});

        const DepanRules::ListSql s = DepanRules::TargetListStatement(QStringLiteral("tblinmanheader"), QStringLiteral("IN"));
        QCOMPARE(rowsOf(s, QStringLiteral("car")), (QStringList{a, ready}));
        // The counts stand in the same CAR order as the list above: two pos for the first
        // manifest, one for the last.
        QCOMPARE(rowsOf(s, QStringLiteral("poscount")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        // The text agrees with the CAR's own digits, 20240301 and 000001.
        QCOMPARE(rowsOf(s, QStringLiteral("tglaju")).value(0), QStringLiteral("01-03-2024 | 000001"));

        // A split takes an inward pos: an outward manifest is not offered,
        // also not one whose number an inward manifest with pos shares.
        addHeader(home, QStringLiteral("tblOutManHeader"), QStringLiteral("04030012345620240301000009"), QStringLiteral("KM O"));
        addPos(home, QStringLiteral("04030012345620240301000010"), QStringLiteral("0001"));
        addHeader(home, QStringLiteral("tblOutManHeader"), ready, QStringLiteral("KM O"));
        QVERIFY(rowsOf(DepanRules::TargetListStatement(QStringLiteral("tbloutmanheader"), QStringLiteral("OUT")),
                       QStringLiteral("car"))
                    .isEmpty());
    }

    // The row text a search looks in: pos and B/L run together, the B/L
    // date as dd/mm/yyyy; the row's own letter case counts.
    void posListAndSearch()
    {
        TestHome home;
        // Stored before 0001, so the expected order comes from the statement and not from the
        // order of insertion.
        addPos(home, kCar, QStringLiteral("0002"), QStringLiteral("MAEU77"), QStringLiteral("2024-03-05"));
        addPos(home, kCar, QStringLiteral("0001"), QStringLiteral("abc12"), QString());
        addPos(home, QStringLiteral("04030012345620240301000099"), QStringLiteral("0001"), QStringLiteral("OTHER"));
        // A date an older installation stored as yyyymmdd shows as the day it
        // names; eight digits typed day first and not yet checked as typed.
        addPos(home, kCar, QStringLiteral("0003"), QStringLiteral("B3"), QStringLiteral("20240306"));
        addPos(home, kCar, QStringLiteral("0004"), QStringLiteral("B4"), QStringLiteral("09032024"));
        const DepanRules::ListSql s = DepanRules::PosListStatement(kCar);
        QCOMPARE(rowsOf(s, QStringLiteral("nopos")), (QStringList{QStringLiteral("0001"), QStringLiteral("0002"),
                                                                   QStringLiteral("0003"), QStringLiteral("0004")}));
        QCOMPARE(rowsOf(s, QStringLiteral("bldate")), (QStringList{QString(), QStringLiteral("05/03/2024"),
                                                                    QStringLiteral("06/03/2024"), QStringLiteral("09032024")}));
        // The number and the B/L touch, while a blank stands before and after the date; searches
        // across these borders depend on this exact layout.
        QCOMPARE(rowsOf(s, QStringLiteral("rowtext")).value(1), QStringLiteral("0002MAEU77 05/03/2024 "));

        // Wraps the unordered statement as a subquery and adds the condition outside it. The
        // search text must be the last bind, since its placeholder follows those of the inner
        // statement.
        auto hits = [&s](const QString& search) {
            QSqlQuery q = Database::exec(QStringLiteral("SELECT nopos FROM (") + s.sql + QStringLiteral(") WHERE ")
                                             + DepanRules::PosSearchCondition() + QStringLiteral(" ORDER BY nopos"),
                                         s.binds + QVariantList{search});
            QStringList out;
            while (q.next())
                out << q.value(0).toString();
            return out;
        };
        QCOMPARE(hits(QStringLiteral("ABC")), QStringList());
        // Matches across the border between 0002 and MAEU77.
        QCOMPARE(hits(QStringLiteral("2MAEU")), QStringList{QStringLiteral("0002")});
        // An empty search keeps all four rows, also 0001, which has no B/L date.
        QCOMPARE(hits(QString()).size(), 4);
    }

    void baseHeaders()
    {
        TestHome home;
        addHeader(home, QStringLiteral("tblOutManHeader"), kCar, QStringLiteral("KM KELUAR"));
        home.exec(QStringLiteral("UPDATE tblOutManHeader SET tgjalan = '09/04/2024', jamjalan = '07:15'"));
        const DepanRules::BaseHeader out = DepanRules::ReadManifestBase(QStringLiteral("tbloutmanheader"), kCar, false);
        QVERIFY(out.found);
        // The stored 09/04/2024 is read day first: 9 April, not 4 September.
        QCOMPARE(out.tanggal, QDate(2024, 4, 9));
        QCOMPARE(out.jam, QStringLiteral("07:15"));
        QVERIFY(!out.tgbc10.isValid());
        QCOMPARE(out.noaju, QStringLiteral("000007"));

        addHeader(home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM MASUK"), true, QString());
        const DepanRules::BaseHeader in = DepanRules::ReadManifestBase(QStringLiteral("tblinmanheader"), kCar, true);
        // Both tables now hold the same CAR; the table named in the call decides which ship comes
        // back.
        QCOMPARE(in.nmangk, QStringLiteral("KM MASUK"));
        QVERIFY(!in.tgbc10.isValid());
        // An unknown CAR is reported through found, without an exception.
        QVERIFY(!DepanRules::ReadManifestBase(QStringLiteral("tblinmanheader"), QStringLiteral("X"), true).found);
    }

    // An RKSP base whose dates an older installation stored as yyyymmdd
    // gives the days they name, not "no date".
    void rkspBaseDatesOfAnOlderInstallation()
    {
        TestHome home;
        const QString car = QStringLiteral("04030012345620240305000123");
        home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, nmkapal) VALUES (?, '781', 'KM TUA')"), {car});
        home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba, jamtiba, nobc, tgbc) "
                                 "VALUES (?, '000123', '20240310', '08:00', '000777', '20240311')"),
                  {car});
        const DepanRules::BaseHeader b = DepanRules::ReadRkspBase(car);
        QVERIFY(b.found && b.hasArrival);
        // 20240310 is read year first. The arrival and BC 1.0 dates differ by a day, so a mix-up
        // of the two columns would show.
        QCOMPARE(b.tanggal, QDate(2024, 3, 10));
        QCOMPARE(b.tgbc10, QDate(2024, 3, 11));
    }
};

// Starts without a GUI application, so a test that creates widgets cannot go in this program.
QTEST_GUILESS_MAIN(TestUploadWindowRules)
#include "test_upload_window_rules.moc"
