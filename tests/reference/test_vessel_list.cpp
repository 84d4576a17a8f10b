/*
 * Checks how a ship list in text form is split into fields and lines, turned into records, merged
 * into the table tblKapal and fetched over HTTP. The parsing tests call VesselList on literal
 * strings; the merge tests run it against a database set up through TestHome and read the rows
 * back with SQL. The download tests drive VesselDownload against a local HttpStub and wait for its
 * finished signal. The sample list from example() ties the groups together: it is merged, written
 * to a file and served as the HTTP body, so a change to that data shifts the expected counts in
 * several tests.
 */
#include "httpstub.h"
#include "failingfiles.h"
#include "heldbyanother.h"
#include "testhome.h"

#include "platform/kaverror.h"
#include "reference/rules/vesseldownload.h"
#include "reference/rules/vessellist.h"

#include <QFile>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

// QtTest runs the private slots one after another, and a slot ending in _data fills the table for
// the slot of the same name without it. Each merge test creates its own TestHome, so no rows carry
// over from one test to the next.
class TestVesselList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listField_data();
    void listField();
    void lineEnds();
    void toRecord_data();
    void toRecord();
    void mergeExample();
    void mergeWhileTheDatabaseIsHeld();
    void mergeOtherAgentsSkipped();
    void mergeFindsTheAgentsOwnRowStoredWithBlanks();
    void mergeNumberHeldBySeveralRows_data();
    void mergeNumberHeldBySeveralRows();
    void mergeFindsAShipStoredWithBlanksOrOtherLetters_data();
    void mergeFindsAShipStoredWithBlanksOrOtherLetters();
    void mergeCountsOverWideRecordsInvalid();
    void parseMasterKapalDeletesFile();
    void downloadCompleted();
    void downloadErrorStatus();
    void downloadTimeout();
    void downloadRefusedConnection();
    void downloadCancelledKeepsCompleteLines();

private:
    // Declared outside the slots section, so QtTest does not run it as a test.
    static QByteArray example();
};

void TestVesselList::initTestCase()
{
    // The stub lives on the loopback address; no proxy may stand between.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// Gives an empty array when the data file cannot be opened. The tests then fail on their counts,
// not on a message about the file.
QByteArray TestVesselList::example()
{
    QFile f(QFINDTESTDATA("data/tblMasKapal.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Fields count from 1, and ';' and '|' separate alike. A field exists only if a separator follows
// it: "A;B|C;" has C as field 3, while "A;B|C" gives an empty third field.
void TestVesselList::listField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("first") << "A;B|C;" << 1 << "A";
    QTest::newRow("pipe after semicolon") << "A;B|C;" << 2 << "B";
    QTest::newRow("third") << "A;B|C;" << 3 << "C";
    QTest::newRow("no separator after it") << "A;B|C" << 3 << "";
    QTest::newRow("past the end") << "A;B|C;" << 4 << "";
    // Blanks belong to the field; the caller has to trim where it matters.
    QTest::newRow("blanks kept") << " A ; B ;" << 2 << " B ";
    QTest::newRow("empty between") << "A;;C;" << 2 << "";
    // Numbers outside the line, 0 included, give an empty text and no error.
    QTest::newRow("zero") << "A;B;" << 0 << "";
}

void TestVesselList::listField()
{
    QFETCH(QString, line);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(VesselList::GetListField(line, n), field);
}

void TestVesselList::lineEnds()
{
    // CR ends a line; a LF right after it belongs to the end; a last line
    // without CR still counts.
    QCOMPARE(VesselList::lines("a\rb\r\nc"), (QStringList{"a", "b", "c"}));
    // The first CR ends "a". The second CR ends an empty line and takes the LF with it, so there
    // are two lines and not three.
    QCOMPARE(VesselList::lines("a\r\r\n"), (QStringList{"a", ""}));
    QVERIFY(VesselList::isSkipped(QStringLiteral("   ")));
    // Markup is recognised at the very start of the line, in either case. One blank before
    // "<html>" is enough for the line not to be skipped.
    QVERIFY(VesselList::isSkipped(QStringLiteral("<html><head>")));
    QVERIFY(VesselList::isSkipped(QStringLiteral("<HTML>")));
    QVERIFY(!VesselList::isSkipped(QStringLiteral(" <html>")));
    // The text is cut after its last line end. Here "c;12" follows the last CR and is dropped,
    // although it already holds a whole field; with no line end at all nothing remains.
    QCOMPARE(VesselList::completeLines("a;\r\nb;\rc;12"), QByteArray("a;\r\nb;\r"));
    QCOMPARE(VesselList::completeLines("a;\r\nb"), QByteArray("a;\r\n"));
    QCOMPARE(VesselList::completeLines("partial"), QByteArray());
}

void TestVesselList::toRecord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("jnskapal");
    QTest::addColumn<double>("draft");
    // The agent code is brought to three characters: "5" is filled with zeros on the left to
    // "005", and "1234" keeps its last three, "234". The blanks in " 7 " count as characters, so
    // that code is already three long and stays.
    QTest::newRow("agent padded") << "5;R1;N;ID;O;1;03;1;2;1;2;3;4.5;" << true << "005" << "3" << 4.5;
    // The ship kind, field 7, is read as a number and written back without leading zeros, so "03"
    // becomes "3". Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("agent cut") << "1234;R1;N;ID;O;1;2.5;1;2;1;2;3;4;" << true << "234" << "2" << 4.0;
    QTest::newRow("agent untrimmed") << " 7 ;R1;N;ID;O;1;3.5;1;2;1;2;3;4;" << true << " 7 " << "4" << 4.0;
    // This line ends after field 12. Field 13, the draft, must be there for the record to be
    // valid.
    QTest::newRow("no field 13") << "AG1;R1;N;ID;O;1;1;1;2;1;2;3;" << false << "" << "" << 0.0;
    QTest::newRow("code no number") << "AG1;R1;N;ID;O;1;X;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    QTest::newRow("code too large") << "AG1;R1;N;ID;O;1;40000;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    // A decimal comma does not make a number; "1.5" would be needed in field 10.
    QTest::newRow("GRT no number") << "AG1;R1;N;ID;O;1;1;1;2;1,5;2;3;4;" << false << "" << "" << 0.0;
    // A register number of blanks alone counts as none.
    QTest::newRow("no register") << "AG1; ;N;ID;O;1;1;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    // Without a separator every field of this line is empty, so it can never become a record.
    QTest::newRow("markup") << "</body></html>" << false << "" << "" << 0.0;
    // The ship master's widths.
    QTest::newRow("name of 35") << "AG1;R1;" + QString(35, u'N') + ";ID;O;1;1;1;2;1;2;3;4;" << true << "AG1" << "1" << 4.0;
    QTest::newRow("name of 36") << "AG1;R1;" + QString(36, u'N') + ";ID;O;1;1;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    QTest::newRow("name of 5000") << "AG1;R1;" + QString(5000, u'N') + ";ID;O;1;1;1;2;1;2;3;4;" << false << "" << ""
                                  << 0.0;
    // Too long a value makes the whole record invalid; unlike the agent code, it is not cut to
    // fit. A shortened register number could name another ship.
    QTest::newRow("register of 5") << "AG1;R1234;N;ID;O;1;1;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    QTest::newRow("owner of 26") << "AG1;R1;N;ID;" + QString(26, u'O') + ";1;1;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    QTest::newRow("flag of 3") << "AG1;R1;N;IDN;O;1;1;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    QTest::newRow("navigation kind of 3") << "AG1;R1;N;ID;O;123;1;1;2;1;2;3;4;" << false << "" << "" << 0.0;
    QTest::newRow("ship kind of 3 digits") << "AG1;R1;N;ID;O;1;123;1;2;1;2;3;4;" << false << "" << "" << 0.0;
}

void TestVesselList::toRecord()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    VesselRecord r;
    QCOMPARE(VesselList::toRecord(line, &r), valid);
    // For an invalid line only the result is checked. The empty columns in those rows are fillers
    // and promise nothing about the record's content.
    if (!valid)
        return;
    QFETCH(QString, agent);
    QFETCH(QString, jnskapal);
    QFETCH(double, draft);
    QCOMPARE(r.kdagen, agent);
    QCOMPARE(r.jnskapal, jnskapal);
    QCOMPARE(r.draft, draft);
}

// Another copy of the program holding the database: the merge fails as a
// whole with that reason, not every ship counted as invalid data; nothing is
// changed, and the same list merges once the database is free.
void TestVesselList::mergeWhileTheDatabaseIsHeld()
{
    TestHome home;
    {
        // The hold lasts until the end of this inner block. The count and the second merge stand
        // after it because they need the database free again.
        HeldByAnother other;
        QVERIFY(other.take());
        try {
            const VesselMergeResult r = VesselList::merge(example(), QStringLiteral("QAV"));
            QFAIL(qPrintable(QStringLiteral("merged: %1 refused").arg(r.refused)));
        } catch (const KavError& e) {
            // The kind of error matters as well as the throw: any other KavError fails here.
            QVERIFY2(Database::isLocked(e), qPrintable(e.description()));
        }
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal")).toInt(), 0);
    // All three valid ships are inserted, which shows that the failed attempt left no part of the
    // list behind.
    QCOMPARE(VesselList::merge(example(), QStringLiteral("QAV")).inserted, 3);
}

void TestVesselList::mergeExample()
{
    // "QAV" stands for all agents in merge, so no record is passed over for its agent and
    // otherAgent stays 0. The five records divide into 1 updated, 2 inserted and 2 invalid.
    TestHome home;
    // K001 is held by another agent; the list gives it to AG1.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, isfree) VALUES ('XYZ','K001','LAMA','07')"));
    QList<qint64> steps;
    const VesselMergeResult r = VesselList::merge(example(), QStringLiteral("QAV"),
                                                  [&](qint64 done, qint64 total) {
                                                      QVERIFY(done <= total);
                                                      steps << done;
                                                  });
    QCOMPARE(r.updated, 1);
    QCOMPARE(r.inserted, 2);
    QCOMPARE(r.invalid, 2);  // K004 lacks field 13, K005 has a GRT that is no number
    QCOMPARE(r.otherAgent, 0);
    QCOMPARE(r.refused, 0);
    // Progress is counted in bytes of the list and must end at its full size, with the skipped and
    // invalid lines included.
    QCOMPARE(steps.last(), qint64(example().size()));

    // The single row with this register number passes from XYZ to AG1 and takes the list's values.
    // The one draft, 7.5, goes into both haluan and buritan. isfree is not in the list, so the
    // stored '07' has to survive the update.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal WHERE regkapal = 'K001' AND kdagen = 'AG1' "
                                        "AND nmkapal = 'MV O''NEIL STAR' AND flag = 'PA' AND pemilikkapal = 'PT SAMUDERA' "
                                        "AND jnsplyr = '1' AND jnskapal = '3' AND stsplyr = '2' AND stskapal = '1' "
                                        "AND grtkapal = 1500.5 AND dwtkapal = 2300 AND loakapal = 120.25 "
                                        "AND haluan = 7.5 AND buritan = 7.5 AND isfree = '07'"))
                 .toInt(),
             1);
    // An inserted row has no earlier isfree to keep and gets '00'.
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen || '/' || nmkapal || '/' || isfree || '/' || jnskapal || '/' || "
                                        "stskapal || '/' || haluan || '/' || buritan FROM tblKapal WHERE regkapal = 'K002'"))
                 .toString(),
             QStringLiteral("005/TB KECIL/00/13/4/2.1/2.1"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen FROM tblKapal WHERE regkapal = 'K003'")).toString(), QStringLiteral("234"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal WHERE regkapal IN ('K004','K005')")).toInt(), 0);
}

// Aircraft of several agents may share a register number in the table: the
// list's record changes the row of its own agent, and no other; with none
// of them its agent's, it changes none and is counted refused.
void TestVesselList::mergeNumberHeldBySeveralRows_data()
{
    // The number of rows with the register decides. A single row is taken over even from another
    // agent, as in mergeExample; with several rows the agent must match, since otherwise the merge
    // could not tell which one is meant.
    QTest::addColumn<QStringList>("holders");
    QTest::addColumn<int>("updated");
    QTest::addColumn<QString>("after");
    // The untouched row reads 0.0 because the column stores the inserted 0 as a floating-point
    // number.
    QTest::newRow("the list's agent among them") << QStringList{"ABC", "AG1"} << 1
                                                 << "ABC/LAMA/0.0,AG1/MV O'NEIL STAR/1500.5";
    QTest::newRow("none the list's agent") << QStringList{"ABC", "XYZ"} << 0 << "ABC/LAMA/0.0,XYZ/LAMA/0.0";
}

void TestVesselList::mergeNumberHeldBySeveralRows()
{
    QFETCH(QStringList, holders);
    QFETCH(int, updated);
    QFETCH(QString, after);
    TestHome home;
    for (const QString& agent : holders)
        home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, isfree) "
                                 "VALUES (?, 'K001', 'LAMA', 0, ' ')"),
                  {agent});
    const VesselMergeResult r = VesselList::merge("AG1;K001;MV O'NEIL STAR;PA;PT SAMUDERA;1|03;2;1;1500.5;2300;120.25;7.5;\r\n",
                                                  QStringLiteral("QAV"));
    QCOMPARE(r.updated, updated);
    // The list has one record, which is either updated or refused: 1 - 1 = 0 refused in the first
    // case, 1 - 0 = 1 in the second.
    QCOMPARE(r.refused, 1 - updated);
    QCOMPARE(r.inserted, 0);
    // The inner query sorts by agent, so the joined text can be compared with one fixed string.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdagen || '/' || nmkapal || '/' || grtkapal, ',') FROM "
                                        "(SELECT * FROM tblKapal ORDER BY kdagen)"))
                 .toString(),
             after);
}

// A ship an older database stored with blanks around its register number,
// or in other letters, is the list's ship: its row is updated and keeps its
// number as stored, and no second row of the ship is inserted.
void TestVesselList::mergeFindsAShipStoredWithBlanksOrOtherLetters_data()
{
    QTest::addColumn<QStringList>("stored");  // agent/register of each row
    QTest::addColumn<QString>("after");
    // A lone row is taken over here too: the agent changes from XYZ to AG1, while " K001 " keeps
    // its blanks.
    QTest::newRow("blanks around") << QStringList{"XYZ/ K001 "} << "AG1/ K001 /MV O'NEIL STAR";
    QTest::newRow("other letters") << QStringList{"AG1/k001"} << "AG1/k001/MV O'NEIL STAR";
    // ABC's row matches the register number exactly and AG1's only after trimming. The agent still
    // decides, so the exact match gives no precedence.
    QTest::newRow("the list's agent's of two")
        << QStringList{"ABC/K001", "AG1/K001 "} << "ABC/K001/LAMA,AG1/K001 /MV O'NEIL STAR";
    QTest::newRow("neither the list's agent's") << QStringList{"ABC/K001", "XYZ/ K001"} << "ABC/K001/LAMA,XYZ/ K001/LAMA";
}

void TestVesselList::mergeFindsAShipStoredWithBlanksOrOtherLetters()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, after);
    TestHome home;
    for (const QString& row : stored)
        home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, isfree) VALUES (?, ?, 'LAMA', 0, '07')"),
                  {row.section(u'/', 0, 0), row.section(u'/', 1)});
    const VesselMergeResult r = VesselList::merge("AG1;K001;MV O'NEIL STAR;PA;PT SAMUDERA;1|03;2;1;1500.5;2300;120.25;7.5;\r\n",
                                                  QStringLiteral("QAV"));
    // Holds for the refused case as well: a record that may change no row must not turn into a new
    // one.
    QCOMPARE(r.inserted, 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdagen || '/' || regkapal || '/' || nmkapal, ',') FROM "
                                        "(SELECT * FROM tblKapal ORDER BY kdagen)"))
                 .toString(),
             after);
    // Every row was stored with '07', so this one count covers updated and untouched rows alike.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal WHERE isfree <> '07'")).toInt(), 0);
}

void TestVesselList::mergeOtherAgentsSkipped()
{
    TestHome home;
    const VesselMergeResult r = VesselList::merge(example(), QStringLiteral("AG1"));
    QCOMPARE(r.inserted, 1);
    // Together with the one insert and the two invalid lines this accounts for all five records of
    // the sample.
    QCOMPARE(r.otherAgent, 2);
    QCOMPARE(r.invalid, 2);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(regkapal) FROM tblKapal")).toString(), QStringLiteral("K001"));
    // The installation's code stored with blanks around it or in other
    // letters is the same code; "qav" is an agent, not all agents.
    for (const char* own : {" ag1 ", "AG1 "}) {
        // Without emptying the table K001 would be found again and counted as updated, not
        // inserted.
        home.exec(QStringLiteral("DELETE FROM tblKapal"));
        const VesselMergeResult r2 = VesselList::merge(example(), QString::fromLatin1(own));
        QCOMPARE(r2.inserted, 1);
        QCOMPARE(r2.otherAgent, 2);
    }
    // The code for all agents is compared exactly, letters included. In small letters it is an
    // ordinary agent that owns none of the three valid records.
    QCOMPARE(VesselList::merge(example(), QStringLiteral("qav")).otherAgent, 3);
}

// Of two rows of one register, the one another installation stored under the
// list's agent with blanks around its code is the agent's own: it is updated,
// the other agent's row stays.
void TestVesselList::mergeFindsTheAgentsOwnRowStoredWithBlanks()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, isfree) VALUES "
                             "('AG2','K001','KM LAIN','00'), (' ag1','K001','KM LAMA','00')"));
    const VesselMergeResult r = VesselList::merge("AG1;K001;KM BARU;ID;O;1;1;1;2;1;2;3;4;\r\n", QStringLiteral("AG1"));
    QCOMPARE(r.updated, 1);
    QCOMPARE(r.refused, 0);
    // The update also writes the agent code as the list has it, so ' ag1' becomes AG1. Sorting by
    // rowid keeps the order in which the rows were inserted.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdagen || '/' || nmkapal, ',') FROM "
                                        "(SELECT * FROM tblKapal ORDER BY rowid)"))
                 .toString(),
             QStringLiteral("AG2/KM LAIN,AG1/KM BARU"));
}

void TestVesselList::mergeCountsOverWideRecordsInvalid()
{
    TestHome home;
    // The over-wide record comes first, so the insert of K011 shows that the merge goes on after
    // an invalid line. SQLite does not enforce declared text widths; the length has to be checked
    // before the row is stored.
    const QByteArray lines = "AG1;K010;" + QByteArray(5000, 'N') + ";ID;O;1;1;1;2;1;2;3;4;\r\n"
                             "AG1;K011;KM BAIK;ID;O;1;1;1;2;1;2;3;4;\r\n";
    const VesselMergeResult r = VesselList::merge(lines, QStringLiteral("AG1"));
    QCOMPARE(r.invalid, 1);
    QCOMPARE(r.inserted, 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(regkapal) FROM tblKapal")).toString(), QStringLiteral("K011"));
}

void TestVesselList::parseMasterKapalDeletesFile()
{
    TestHome home;
    const QString path = home.file(VesselList::fileName());
    VesselList::writeFile(path, example());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), example());  // stored byte for byte
    f.close();
    // A full disk at the write or the sync: the list written before stays.
    QCOMPARE(FailingFiles::refusedAtEachPoint(path, example(), [&] { VesselList::writeFile(path, "K099|A|B\r\n"); }), 2);
    // The merge below needs the sample list in the file, whatever the refused writes were given.
    VesselList::writeFile(path, example());
    const VesselMergeResult r = VesselList::ParseMasterKapal(path, QStringLiteral("QAV"));
    QCOMPARE(r.inserted, 3);
    // The file is used up by the merge: whoever needs the list again has to download or write it
    // anew.
    QVERIFY(!QFile::exists(path));

    // A merge whose transaction cannot begin merges nothing and still removes the file.
    VesselList::writeFile(path, example());
    QSqlDatabase db = home.db();
    // SQLite does not nest transactions. With this one open, the merge cannot begin its own and
    // throws.
    QVERIFY(db.transaction());
    QVERIFY_THROWS_EXCEPTION(KavError, VesselList::ParseMasterKapal(path, QStringLiteral("QAV")));
    // Ends the transaction opened by the test itself; the merge had none of its own to undo.
    db.rollback();
    QVERIFY(!QFile::exists(path));
}

void TestVesselList::downloadCompleted()
{
    HttpStub stub;
    stub.body = example();
    VesselDownload download;
    // Both spies are attached before start, so that no signal can be missed.
    QSignalSpy receiving(&download, &VesselDownload::receiving);
    QSignalSpy finished(&download, &VesselDownload::finished);
    const QString address = VesselDownload::address(stub.url(), QStringLiteral("AG1"));
    QCOMPARE(address, stub.url() + QStringLiteral("/inn/download_maskapal.asp?id=AG1"));
    download.start(QUrl(address), 5);
    QVERIFY(download.running());
    // The download runs in the event loop, which wait() keeps turning for up to ten seconds.
    // Without it no answer would arrive.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().value<VesselDownload::Outcome>(), VesselDownload::Completed);
    // The signal comes once for the download, not once for each piece of data.
    QCOMPARE(receiving.count(), 1);
    QCOMPARE(download.body(), example());
    // Comparing the whole list also shows that the address was requested only once.
    QCOMPARE(stub.requests, QList<QByteArray>{"GET /inn/download_maskapal.asp?id=AG1 HTTP/1.1"});
}

void TestVesselList::downloadErrorStatus()
{
    HttpStub stub;
    stub.status = "404 Not Found";
    stub.body = "<html>not here</html>\r\n";
    VesselDownload download;
    QSignalSpy finished(&download, &VesselDownload::finished);
    download.start(QUrl(VesselDownload::address(stub.url(), QStringLiteral("AG1"))), 5);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().value<VesselDownload::Outcome>(), VesselDownload::Failed);
    QCOMPARE(download.errorText(), QStringLiteral("HTTP 404 Not Found"));
    // The stub does send a page with the 404, but it must not be offered as a list that could be
    // merged.
    QVERIFY(download.body().isEmpty());
}

void TestVesselList::downloadTimeout()
{
    HttpStub stub;
    stub.silent = true;
    VesselDownload download;
    QSignalSpy finished(&download, &VesselDownload::finished);
    // The limit of 1 has to run out well before the ten seconds of the wait below, so that it is
    // the download that ends and not the test.
    download.start(QUrl(VesselDownload::address(stub.url(), QStringLiteral("AG1"))), 1);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().value<VesselDownload::Outcome>(), VesselDownload::Failed);
    QCOMPARE(download.errorText(), QStringLiteral("Waktu koneksi habis."));
}

// A network failure is told in the clerk's words, not the network library's.
void TestVesselList::downloadRefusedConnection()
{
    QString url;
    {
        // The stub lives only long enough to give an address. Once it is gone nothing listens
        // there, and the connection is refused at once.
        HttpStub gone;
        url = gone.url();
    }
    VesselDownload download;
    QSignalSpy finished(&download, &VesselDownload::finished);
    download.start(QUrl(VesselDownload::address(url, QStringLiteral("AG1"))), 5);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().value<VesselDownload::Outcome>(), VesselDownload::Failed);
    QCOMPARE(download.errorText(), QStringLiteral("Server menolak koneksi. Periksa alamat web di Setting."));
}

void TestVesselList::downloadCancelledKeepsCompleteLines()
{
    HttpStub stub;
    stub.body = example();
    stub.stall = true;
    const int markup = int(example().indexOf("<html>"));
    // Sending stops after "<ht", so the received data ends inside the line that starts at markup.
    stub.stallAfter = markup + 3;  // a few characters into a line
    VesselDownload download;
    QSignalSpy finished(&download, &VesselDownload::finished);
    // Cancelling waits until the stub has sent all it will send; earlier, fewer complete lines
    // might have arrived. The call is made from within the download's own signal, so cancel() has
    // to work there.
    connect(&download, &VesselDownload::progress, &download, [&](qint64 bytes) {
        if (bytes >= stub.stallAfter)
            download.cancel();
    });
    download.start(QUrl(VesselDownload::address(stub.url(), QStringLiteral("AG1"))), 5);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().value<VesselDownload::Outcome>(), VesselDownload::Cancelled);
    // The three characters "<ht" are dropped and all lines before them kept, the same cut that
    // completeLines makes.
    QCOMPARE(download.body(), example().left(markup));
}

// Runs the tests with an event loop but without a GUI, so no display is needed. The .moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestVesselList)
#include "test_vessel_list.moc"
