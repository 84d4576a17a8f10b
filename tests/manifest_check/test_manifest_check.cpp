/*
 * Runs the manifest check and the pos split against a real test database and compares both the
 * returned results and the rows left behind. The check tests seed a header or pos rows through the
 * fixture, damage one thing with an UPDATE or INSERT, call the check, then read the row again,
 * since the check stores its verdict as well as returning it. The split tests do the same around
 * ManifestSplit, whose outcome depends on the header status and on the part numbers already in
 * use. Dates are judged against a fixed 10 March 2024, which the expected results rely on.
 * Expected message texts are exact, down to their uneven blanks and running numbers.
 */
#include "checkfixture.h"
#include "testhome.h"

#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/record/manifestcheck.h"
#include "manifest/detail/manifestsplit.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace CheckFixture;

namespace {
// Both table sets are built during static initialisation, before a test has opened a database, so
// ManifestTables::of has to work without one.
const ManifestTables kIn = ManifestTables::of(ManifestDirection::Inward);
const ManifestTables kOut = ManifestTables::of(ManifestDirection::Outward);

// Context of an inward check. The flags for arrival and for the BC 1.0 number keep their default
// values, and the inward rows rely on those defaults demanding both. bc10Box is the number as
// typed; left empty, the number stored in the header counts, as the rows with "000123" show.
ManifestCheckContext inward(const QString& bc10Box = QString())
{
    ManifestCheckContext c;
    c.tables = kIn;
    c.bc10Box = bc10Box;
    // A fixed day keeps the B/L date limits from moving with the clock: 10/03/2024 still passes
    // and 11/03/2024 lies in the future.
    c.today = QDate(2024, 3, 10);
    return c;
}

// Context of an outward check. Turning off tiba makes the check ask for departure fields instead
// of arrival fields, and turning off needsBc10 lets a header without a BC 1.0 number reach "01".
ManifestCheckContext outward()
{
    ManifestCheckContext c;
    c.tables = kOut;
    c.tiba = false;
    c.needsBc10 = false;
    c.today = QDate(2024, 3, 10);
    return c;
}

// First record of a query. With no result row the record is empty, and its values then read as 0
// or as an empty string, so an expected 0 alone does not prove that a row was found.
QSqlRecord row(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.next() ? q.record() : QSqlRecord();
}

// Reads an inward pos row afresh, so that the caller sees what a check has just written. It looks
// at the sub number but not the sub-sub number, and with several matches it returns whichever
// comes first.
QSqlRecord posRow(const QString& nopos, const QString& subpos = QString())
{
    // ifnull makes a NULL and an empty sub number match alike. The bind needs the same care: a
    // null QString is bound as SQL NULL, and a comparison with NULL matches no row, so it is
    // replaced by an empty string.
    return row(QStringLiteral("SELECT * FROM tblInManDetil WHERE nopos = ? AND ifnull(subpos, '') = ?"),
               {nopos, subpos.isNull() ? QStringLiteral("") : subpos});
}
}

// QtTest runs the private slots as tests; one ending in _data only fills the table for its
// namesake, which then runs once per row. A test that touches rows makes its own TestHome, so no
// test builds on rows left by another.
class TestManifestCheck : public QObject
{
    Q_OBJECT
private slots:
    void deliveredRules();
    void header_data();
    void header();
    void resendIsOneStep();
    void bc10Warning();
    void detailRows_data();
    void detailRows();
    void blDate_data();
    void blDate();
    void twinRowsGetTheirOwnVerdict();
    void subPosWeight();
    void containersAndGoods();
    void recapRows();
    void posGroups();

    void splitCount_data();
    void splitCount();
    void split_data();
    void split();
    void splitPartsTakeTheBlDateAsTheParentHoldsIt();
    void splitRefused_data();
    void splitRefused();
    void splitFailureLeavesNothing();
};

// Checks the rule table itself: it is filled, its script can be run again, and its field names
// exist. A rule naming a column that does not exist would otherwise show up only as a wrong
// verdict somewhere else.
void TestManifestCheck::deliveredRules()
{
    TestHome home;
    // Kept as the count before the second run, so the test needs no exact number of rules and
    // survives rules being added to the script.
    const QVariant rules = home.scalar(QStringLiteral("SELECT count(*) FROM tblmandatory"));
    QVERIFY(rules.toInt() > 30);
    // Run again, the script adds no second copy of a rule.
    QFile script(QStringLiteral(":/db/086_manifest_mandatory.sql"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    Database::runScript(home.db(), QString::fromUtf8(script.readAll()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblmandatory")), rules);
    // Every rule names a column of its table.
    const QSqlRecord header = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader LIMIT 0")).record();
    // LIMIT 0 returns no rows but still describes the columns. Inward and outward headers differ
    // in some fields, such as tgtiba against tgjalan, so a MANH rule is accepted when either table
    // has its column.
    const QSqlRecord outHeader = Database::exec(QStringLiteral("SELECT * FROM tblOutManHeader LIMIT 0")).record();
    const QSqlRecord detail = Database::exec(QStringLiteral("SELECT * FROM tblInManDetil LIMIT 0")).record();
    QSqlQuery q = Database::exec(QStringLiteral("SELECT filename, fieldname FROM tblmandatory"));
    while (q.next()) {
        const QString name = q.value(1).toString();
        // Rules under any other filename are taken as pos rules and looked up in the inward detail
        // table only.
        if (q.value(0).toString() == QLatin1String("MANH"))
            QVERIFY2(header.indexOf(name) >= 0 || outHeader.indexOf(name) >= 0, qPrintable(name));
        else
            QVERIFY2(detail.indexOf(name) >= 0, qPrintable(name));
    }
}

// Each row starts from a complete header without pos rows. The two message forms show where a
// finding comes from: "Kesalahan :-" with a colon and dash for an empty mandatory field,
// "Kesalahan" without them for the separate checks that follow. One running number goes through
// both.
void TestManifestCheck::header_data()
{
    QTest::addColumn<bool>("outwardManifest");
    QTest::addColumn<QString>("nobc10");
    QTest::addColumn<QString>("change");  // a statement run on the header first
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("status");

    const QStringList none;
    // Only the BC 1.0 number is empty, so the separate check is the first to find something and
    // its message carries number 1.
    QTest::newRow("inward without BC 1.0 number") << false << "" << "" << QStringList{"Kesalahan  1. No Nobc 1.0 Harus diisi"}
                                                  << "00";
    QTest::newRow("inward with BC 1.0 number") << false << "000123" << "" << none << "01";
    QTest::newRow("outward needs no BC 1.0 number") << true << "" << "" << none << "01";
    // Blanks alone count as empty, just as NULL does. The two mandatory fields take numbers 1 and
    // 2, so the BC 1.0 message, which is number 1 in the first row, becomes number 3 here.
    QTest::newRow("missing carrier name and address")
        << false << "" << "UPDATE tblInManHeader SET namapguna = '  ', almtpguna = NULL"
        << QStringList{"Kesalahan :-  1. Nama Pengangkut Harus diisi", "Kesalahan :-  2. Alamat Pengangkut Harus diisi",
                       "Kesalahan  3. No Nobc 1.0 Harus diisi"}
        << "00";
    QTest::newRow("voyage date never reported") << false << "000123" << "UPDATE tblInManHeader SET tgvoy = NULL" << none
                                                << "01";
    // Both arrival fields are emptied, one with an empty string and one with NULL, and both are
    // reported. The departure fields were never filled by the fixture, and their absence brings no
    // message.
    QTest::newRow("inward: no departure needed") << false << "000123"
                                                 << "UPDATE tblInManHeader SET tgtiba = '', jamtiba = NULL"
                                                 << QStringList{"Kesalahan :-  1. Tanggal Tiba Harus diisi",
                                                                "Kesalahan :-  2. Jam Tiba Harus diisi"}
                                                 << "00";
    QTest::newRow("outward: no arrival needed") << true << "" << "UPDATE tblOutManHeader SET jamjalan = ''"
                                                << QStringList{"Kesalahan :-  1. Jam Berangkat Harus diisi"} << "00";
    // The field is filled, so the mandatory rule is satisfied; it is the hour 25 that fails. The
    // message still ends in "Harus diisi", so its wording does not tell the two cases apart.
    QTest::newRow("arrival time out of range") << false << "000123" << "UPDATE tblInManHeader SET jamtiba = '25:10'"
                                               << QStringList{"Kesalahan  1. Jam kapal salah Harus diisi"} << "00";
    // The verdict replaces whatever status was stored: a complete manifest goes from "21" to "01".
    // A caller that must protect a sent manifest has to decide that before it calls the check.
    QTest::newRow("sent manifest checked again") << false << "000123" << "UPDATE tblInManHeader SET status = '21'" << none
                                                 << "01";
}

void TestManifestCheck::header()
{
    QFETCH(bool, outwardManifest);
    QFETCH(QString, nobc10);
    QFETCH(QString, change);
    QFETCH(QStringList, errors);
    QFETCH(QString, status);
    TestHome home;
    // The context also names the tables, so the fixture and the check below are bound to work on
    // the same direction.
    const ManifestCheckContext c = outwardManifest ? outward() : inward();
    addHeader(home, c.tables.tblHeader, nobc10);
    if (!change.isEmpty())
        home.exec(change);

    const ManifestHeaderCheck r = ManifestCheck::CekmanHeader(c, kCar);
    QVERIFY(r.hasHeader);
    QCOMPARE(r.lines.errors, errors);
    // The fixture added no pos rows, so the manifest counts as nil. That line is listed whether or
    // not the header has errors, and the nihil column is set to -1 to match.
    QCOMPARE(r.lines.data, QStringList{"(Manifest Nihil)"});
    QCOMPARE(r.status, status);
    // The stored header has to agree with the returned result: status as returned, and lengkap -1
    // with "01" but 0 with "00".
    const QSqlRecord h = row(QStringLiteral("SELECT status, lengkap, nihil FROM %1").arg(c.tables.tblHeader));
    QCOMPARE(h.value(0).toString(), status);
    QCOMPARE(h.value(1).toInt(), status == QLatin1String("01") ? -1 : 0);
    QCOMPARE(h.value(2).toInt(), -1);

    // No such header: nothing happens.
    QVERIFY(!ManifestCheck::CekmanHeader(c, QStringLiteral("X")).hasHeader);
}

// The resend of a sent manifest: the check and the removal of its message
// statuses go together; a removal that fails leaves the check undone too.
// The stored status is read again inside the step: a manifest whose word is
// no longer the one the question named keeps its status, messages and
// answers.
void TestManifestCheck::resendIsOneStep()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"));
    // Status "04" is the one whose word is COMPLETED, the word passed to the calls below as what
    // the user was shown. lengkap starts at 0 so that a check that went through could be told from
    // one undone.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '04', lengkap = 0"));
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen) VALUES (?, '04', 'S1', 'IN')"), {kCar});
    // The trigger makes the DELETE of the message statuses fail inside SQLite, which stands for
    // any failure in the second half of the step.
    home.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON tblStatusKom BEGIN SELECT RAISE(ABORT, 'terkunci'); END"));
    QString refusal;
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestCheckButton::checkForResend(inward(QStringLiteral("000123")), kCar,
                                                                           QStringLiteral("COMPLETED"), &refusal));
    // A check left standing would have turned the header to "01"; "04/0" shows that it was undone
    // together with the failed removal, and the message row is still there.
    QCOMPARE(row(QStringLiteral("SELECT status || '/' || lengkap FROM tblInManHeader")).value(0).toString(), QStringLiteral("04/0"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 1);
    // The trigger has to go before the last call of this test, which expects the removal to
    // succeed.
    home.exec(QStringLiteral("DROP TRIGGER keep"));

    // A BC 1.1 read while the question was open: refused, nothing touched.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21'"));
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres) VALUES (?, '21')"), {kCar});
    // A changed status is reported as a refusal, not as an exception: hasHeader stays false and
    // the text goes into refusal. The caller still passes COMPLETED while the row now says "21",
    // and this mismatch alone stops the step.
    ManifestHeaderCheck r = ManifestCheckButton::checkForResend(inward(QStringLiteral("000123")), kCar,
                                                                QStringLiteral("COMPLETED"), &refusal);
    QVERIFY(!r.hasHeader);
    QVERIFY2(refusal.startsWith(QStringLiteral("Status dokumen sudah berubah menjadi BC 1.1.")), qPrintable(refusal));
    QCOMPARE(row(QStringLiteral("SELECT status || '/' || lengkap FROM tblInManHeader")).value(0).toString(), QStringLiteral("21/0"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblResponMan")).toInt(), 1);
    // Deleted meanwhile: refused too.
    refusal.clear();
    // The same call with a CAR that has no header. It gets a text of its own, so a deleted
    // manifest is not described to the user as one whose status changed.
    r = ManifestCheckButton::checkForResend(inward(QStringLiteral("000123")), QStringLiteral("X"),
                                            QStringLiteral("COMPLETED"), &refusal);
    QVERIFY(!r.hasHeader);
    QVERIFY(refusal.startsWith(QStringLiteral("Dokumen ini sudah tidak ada lagi")));

    // Back to the state the question named, with the answer row removed, so this last call runs
    // through.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '04'"));
    home.exec(QStringLiteral("DELETE FROM tblResponMan"));
    // Emptied beforehand so that the check below sees only what this call writes; the text of the
    // last refusal would otherwise still be in it.
    refusal.clear();
    r = ManifestCheckButton::checkForResend(inward(QStringLiteral("000123")), kCar, QStringLiteral("COMPLETED"), &refusal);
    QVERIFY(refusal.isEmpty());
    // Success shows in three places: the returned status, the stored status, and the message rows,
    // which are now gone.
    QCOMPARE(r.status, QStringLiteral("01"));
    QCOMPARE(row(QStringLiteral("SELECT status FROM tblInManHeader")).value(0).toString(), QStringLiteral("01"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 0);
}

// Follows the warning given when the typed BC 1.0 number belongs to no RKSP in the database. It is
// listed under data and not under errors, and it must never make a manifest incomplete.
void TestManifestCheck::bc10Warning()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"));
    // Two mandatory fields are emptied to give the warning a count to carry: it is expected to
    // read "- 2.".
    home.exec(QStringLiteral("UPDATE tblInManHeader SET namapguna = NULL, npwppguna = NULL"));
    // Two documents that differ in kddok: "781" owns number 000123 and "957" owns 000777. Only a
    // number found under the first kind is accepted, so the lookup has to join the detail rows to
    // their header by car.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('R1', '781'), ('J1', '957')"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc) VALUES ('R1', '1', '000123'), ('J1', '1', '000777')"));

    // A number of a JKSP is no RKSP's: the warning carries the count so far
    // and changes nothing in the verdict.
    ManifestHeaderCheck r = ManifestCheck::CekmanHeader(inward(QStringLiteral("000777")), kCar);
    QCOMPARE(r.lines.data.first(),
             QStringLiteral("Peringatan : - 2. No BC 1.0 Yang Digunakan Tidak Ada Dalam Data Base RKSP"));
    // Still 2, so the warning repeats the count reached so far without adding to it.
    QCOMPARE(r.errorCount, 2);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET namapguna = 'A', npwppguna = '1'"));
    // With the fields filled again the count is 0 and the verdict is "01", although the warning is
    // still listed, ahead of the nil line.
    r = ManifestCheck::CekmanHeader(inward(QStringLiteral(" 000777 ")), kCar);
    QCOMPARE(r.status, QStringLiteral("01"));
    QCOMPARE(r.lines.data, (QStringList{"Peringatan : - 0. No BC 1.0 Yang Digunakan Tidak Ada Dalam Data Base RKSP",
                                        "(Manifest Nihil)"}));
    // The number of the "781" document brings no warning, which leaves only the nil line.
    r = ManifestCheck::CekmanHeader(inward(QStringLiteral("000123")), kCar);
    QCOMPARE(r.lines.data, QStringList{"(Manifest Nihil)"});
}

// Two pos rows, checked through the header. The first row is checked once for the listing, which
// names its findings, and then every row is walked for its verdict, so a fault in 0001 is
// described in detail while a fault in 0002 gives one line only.
void TestManifestCheck::detailRows_data()
{
    QTest::addColumn<QString>("change");  // run on the detail rows
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QList<int>>("dtlok");  // pos 0001 and 0002

    // The lines of the listed row come first and those of the header after them. The header lines
    // appear only when the whole manifest is complete, so the rows with errors below do not have
    // them.
    QTest::newRow("complete") << ""
                              << QStringList{"(Manifest Detil)", "(Isian lengkap)", "(Manifest Header)", "(Isian lengkap.)"}
                              << QStringList{} << QList<int>{-1, -1};
    // Two findings numbered 1 and 2 come from the listing, and the line with "belum benar" from
    // the walk. In "0001//00" the empty place between the slashes is the sub number, which is not
    // filled.
    QTest::newRow("first pos lists its findings")
        << "UPDATE tblInManDetil SET nmconsg = NULL, jnkemas = ' ' WHERE nopos = '0001'" << QStringList{}
        << QStringList{"POS :- 0001 Kesalahan : - 1. Nama Consignee Harus diisi",
                       "POS :- 0001 Kesalahan : - 2. Jenis Kemasan Harus diisi",
                       "POS :- 0001 Kesalahan :- Pengisian data Detil 01I Pos no. 0001//00 belum benar."}
        << QList<int>{0, -1};
    // What a row check lists always comes twice for the first row: from its
    // listing check and from the walk.
    QTest::newRow("first pos checked twice")
        << "UPDATE tblInManDetil SET jmlcont = 1 WHERE nopos = '0001'"
        << QStringList{"POS :- 0001 Peringatan : - 1. Isian jumlah container = 1 direkam = 0",
                       "POS:- 0001 Peringatan : - Isian Uraian Barang Kosong",
                       "POS:- 0001 Peringatan : - Isian Uraian Barang Kosong"}
        << QStringList{"POS :- 0001 Kesalahan :- Pengisian data Detil 01I Pos no. 0001//00 belum benar."}
        << QList<int>{0, -1};
    // The first row is complete, so its two lines are listed even though the manifest as a whole
    // fails.
    QTest::newRow("other pos only by its verdict")
        << "UPDATE tblInManDetil SET nobl = '' WHERE nopos = '0002'"
        << QStringList{"(Manifest Detil)", "(Isian lengkap)"}
        << QStringList{"POS :- 0002 Kesalahan :- Pengisian data Detil 01I Pos no. 0002//00 belum benar."}
        << QList<int>{-1, 0};
    // Complete in every field, but a weight no file can hold: named, and the
    // manifest stays incomplete.
    QTest::newRow("weight whose digits do not fit")
        << "UPDATE tblInManDetil SET bruto = 12345678901234 WHERE nopos = '0002'"
        << QStringList{"(Manifest Detil)", "(Isian lengkap)"}
        << QStringList{"Kesalahan  1. Manifest " + kCar + ", pos 01I 0001/00, bruto grup terlalu besar: 12345678901334 "
                       "(maksimal 13 digit sebelum titik desimal)."}
        << QList<int>{-1, -1};
}

void TestManifestCheck::detailRows()
{
    QFETCH(QString, change);
    QFETCH(QStringList, data);
    QFETCH(QStringList, errors);
    QFETCH(QList<int>, dtlok);
    TestHome home;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"));
    // The sub number is left NULL and the sub-sub number is "00", which gives the "0001//00" of
    // the expected messages.
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QStringLiteral("00"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0002"), QString(), QStringLiteral("00"));
    if (!change.isEmpty())
        home.exec(change);

    const ManifestHeaderCheck r = ManifestCheck::CekmanHeader(inward(), kCar);
    QCOMPARE(r.lines.data, data);
    QCOMPARE(r.lines.errors, errors);
    // An error line leaves the status at "00" in these rows even when both pos rows are complete.
    // In the weight row the group's gross is 12345678901234 + 100 = 12345678901334, which has 14
    // digits where 13 fit, so dtlok is -1 twice and the manifest still fails.
    QCOMPARE(r.status, errors.isEmpty() ? QStringLiteral("01") : QStringLiteral("00"));
    // With pos rows present the manifest is not nil, whatever their verdict.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nihil FROM tblInManHeader")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT lengkap FROM tblInManHeader")).toInt(), errors.isEmpty() ? -1 : 0);
    QCOMPARE(posRow(QStringLiteral("0001")).value(QStringLiteral("dtlok")).toInt(), dtlok.at(0));
    QCOMPARE(posRow(QStringLiteral("0002")).value(QStringLiteral("dtlok")).toInt(), dtlok.at(1));
}

// Three things are fixed for each stored date: whether it passes, and what the column holds
// afterwards. Rewriting and passing are separate questions, since a date can be rewritten and
// still fail, or pass and be left alone.
void TestManifestCheck::blDate_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("after");
    const QVariant null(QMetaType(QMetaType::QString));
    QTest::newRow("eight digits rewritten") << QVariant("09032024") << true << "09/03/2024";
    QTest::newRow("two-digit year rewritten") << QVariant("09/03/24") << true << "09/03/2024";
    QTest::newRow("one-digit day and month rewritten") << QVariant("1/3/2024") << true << "01/03/2024";
    QTest::newRow("dashes rewritten") << QVariant("1-3-2024") << true << "01/03/2024";
    // Eight characters long but not eight digits, so length alone must not lead to reading it as
    // ddmmyyyy. It names no day and stays as it was.
    QTest::newRow("one-digit day, month above 12") << QVariant("1/13/202") << false << "1/13/202";
    // The limit is inclusive: a B/L dated on the day of the check passes.
    QTest::newRow("today") << QVariant("10/03/2024") << true << "10/03/2024";
    QTest::newRow("tomorrow") << QVariant("11/03/2024") << false << "11/03/2024";
    // The form is put right before the day is judged, so the column is rewritten although the date
    // lies one day ahead and fails.
    QTest::newRow("tomorrow in short form") << QVariant("11032024") << false << "11/03/2024";
    QTest::newRow("no such day") << QVariant("31/02/2024") << false << "31/02/2024";
    // Eight digits are rewritten only when they name a real day; 31 February does not, so the
    // digits stay for the user to correct.
    QTest::newRow("eight digits, no such day") << QVariant("31022024") << false << "31022024";
    // The yyyymmdd an older installation stored: the day it names, kept.
    QTest::newRow("yyyymmdd") << QVariant("20240309") << true << "20240309";
    // Read day first this would be 20 December of the year 0315, a valid day too. The year-first
    // reading has to win, or the check would rewrite the date into the wrong one.
    QTest::newRow("yyyymmdd, also a day-first day") << QVariant("20120315") << true << "20120315";
    QTest::newRow("yyyymmdd tomorrow") << QVariant("20240311") << false << "20240311";
    QTest::newRow("empty") << QVariant("  ") << false << "  ";
    // The value stays unset; it reads back as an empty string, which is why the expected text is
    // empty.
    QTest::newRow("null") << null << false << "";
}

void TestManifestCheck::blDate()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, passes);
    QFETCH(QString, after);
    TestHome home;
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = ?"), {stored});

    ManifestCheckLines lines;
    // The row is passed as read before the check. What the check rewrites is written to the table,
    // so the lines below read the row again instead of looking at this record.
    const ManifestRowCheck r = ManifestCheck::CekmanDetil(kIn, posRow(QStringLiteral("0001")), true, lines, QDate(2024, 3, 10));
    QCOMPARE(r.complete(), passes);
    // A bad date is listed under data as a warning, yet it counts against the row: complete() is
    // false and dtlok becomes 0.
    QCOMPARE(lines.data.first(), passes ? QStringLiteral("(Manifest Detil)")
                                        : QStringLiteral("POS :- 0001 Peringatan : - 1. Cek pengisian TGLBL pada pos 0001"));
    QCOMPARE(posRow(QStringLiteral("0001")).value(QStringLiteral("tgbl")).toString(), after);
    QCOMPARE(posRow(QStringLiteral("0001")).value(QStringLiteral("dtlok")).toInt(), passes ? -1 : 0);
}

// Two pos rows alike in their pos key (an older database, an upload) are
// two rows: each check writes its verdict and rewritten date into the row
// it checked only.
void TestManifestCheck::twinRowsGetTheirOwnVerdict()
{
    TestHome home;
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    // The smallest and the largest id pick out the two rows, because their pos keys are the same.
    // One gets a date that passes once rewritten, the other a date one day too late.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = '1/3/2024' WHERE id = (SELECT min(id) FROM tblInManDetil)"));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = '11/03/2024' WHERE id = (SELECT max(id) FROM tblInManDetil)"));
    // Queries again at each call, so the same helper supplies the record to check and later shows
    // what was stored.
    const auto rowOf = [](const char* which) {
        return row(QStringLiteral("SELECT * FROM tblInManDetil WHERE id = (SELECT %1(id) FROM tblInManDetil)")
                       .arg(QLatin1String(which)),
                   {});
    };
    ManifestCheckLines lines;
    QVERIFY(ManifestCheck::CekmanDetil(kIn, rowOf("min"), false, lines, QDate(2024, 3, 10)).complete());
    QVERIFY(!ManifestCheck::CekmanDetil(kIn, rowOf("max"), false, lines, QDate(2024, 3, 10)).complete());
    // Read after both checks have run: the failure of the second row must not have replaced the -1
    // of the first, nor its rewritten date.
    QCOMPARE(rowOf("min").value(QStringLiteral("dtlok")).toInt(), -1);
    QCOMPARE(rowOf("min").value(QStringLiteral("tgbl")).toString(), QStringLiteral("01/03/2024"));
    QCOMPARE(rowOf("max").value(QStringLiteral("dtlok")).toInt(), 0);
    QCOMPARE(rowOf("max").value(QStringLiteral("tgbl")).toString(), QStringLiteral("11/03/2024"));
}

// The gross weight of a part may equal that of the row above it but not exceed it. Each part is
// compared on its own and not by the sum: parts of 500 and 501 stand under a pos of 500, and only
// the second fails.
void TestManifestCheck::subPosWeight()
{
    TestHome home;
    // Pos 0001 has two levels. 01/00 and 02/00 are weighed against 00/00 with its 500, and 01/01
    // and 01/02 against 01/00, also 500, so 499 passes and 501 fails.
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("00"), QStringLiteral("00"), 500);
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"), QStringLiteral("00"), 500);
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("02"), QStringLiteral("00"), 501);
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"), QStringLiteral("01"), 499);
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"), QStringLiteral("02"), 501);
    // A sub-pos whose pos is missing weighs against 0.
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0009"), QStringLiteral("01"), QString(), 1);
    // A pos and its parts whose numbers are stored with other blanks around
    // them (an older split wrote its parts "0003" under a pos "0003 ").
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0003 "), QString(), QString(), 500);
    // The 400 passes only if the pos "0003 " is found in spite of its blank; a parent not found
    // counts as 0, and 400 would then be too heavy. The 600 fails against 500.
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0003"), QStringLiteral("01"), QString(), 400);
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0003"), QStringLiteral("02"), QString(), 600);
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0004"), QStringLiteral("00"), QString(), 500);
    // Here the blank is on the part and in front: " 0004" with 300 has to find the pos "0004" with
    // 500.
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral(" 0004"), QStringLiteral("00"), QStringLiteral("01"), 300);
    struct Case { const char* subpos; const char* subsubpos; const char* nopos; bool passes; };
    const Case cases[] = {{"00", "00", "0001", true},  {"01", "00", "0001", true},  {"02", "00", "0001", false},
                          {"01", "01", "0001", true},  {"01", "02", "0001", false}, {"01", "", "0009", false},
                          {"01", "", "0003", true},    {"02", "", "0003", false},   {"00", "01", " 0004", true}};
    for (const Case& c : cases) {
        // The sub-sub number is NULL where the fixture got a null string, so ifnull lets the empty
        // text in the case table find it. nopos is compared exactly, which keeps "0003" and "0003
        // " apart here.
        const QSqlRecord r = row(QStringLiteral("SELECT * FROM tblInManDetil WHERE nopos = ? AND subpos = ? AND "
                                                "ifnull(subsubpos, '') = ?"),
                                 {QString::fromLatin1(c.nopos), QString::fromLatin1(c.subpos), QString::fromLatin1(c.subsubpos)});
        ManifestCheckLines lines;
        const ManifestRowCheck check = ManifestCheck::CekmanDetil(kIn, r, true, lines, QDate(2024, 3, 10));
        QVERIFY2(check.complete() == c.passes, c.subsubpos);
        // Unlike a bad date, an overweight part is listed under errors, with the pos number as
        // stored.
        if (!c.passes)
            QCOMPARE(lines.errors, QStringList{QStringLiteral("POS :- %1 Kesalahan : - 1. Berat Kotor Melebihi Pos Induk")
                                                   .arg(QLatin1String(c.nopos))});
    }
}

void TestManifestCheck::containersAndGoods()
{
    TestHome home;
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    // Two containers are declared and one is recorded below, so the container count is wrong and
    // no goods are described.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 2"));
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0001', 'ABCU1234567')"),
              {kCar});

    // Without the show flag only the missing goods description is listed.
    ManifestCheckLines lines;
    // The count takes in both findings although only one is listed: the flag governs the listing
    // and not the verdict.
    ManifestRowCheck r = ManifestCheck::CekmanDetil(kIn, posRow(QStringLiteral("0001")), false, lines, QDate(2024, 3, 10));
    QCOMPARE(r.count, 2);
    QCOMPARE(lines.data, QStringList{"POS:- 0001 Peringatan : - Isian Uraian Barang Kosong"});
    QVERIFY(lines.errors.isEmpty());

    // With an HS row anywhere in the manifest only the count is reported.
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0005', '0101')"), {kCar});
    // A fresh list, so the comparison covers this call alone. The HS row just added belongs to pos
    // 0005, yet it silences the goods warning for 0001, and the count falls from 2 to 1.
    lines = {};
    r = ManifestCheck::CekmanDetil(kIn, posRow(QStringLiteral("0001")), true, lines, QDate(2024, 3, 10));
    QCOMPARE(r.count, 1);
    QCOMPARE(lines.data, QStringList{"POS :- 0001 Peringatan : - 1. Isian jumlah container = 2 direkam = 1"});

    // One declared against one recorded: nothing is left to report and the row is complete.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 1"));
    lines = {};
    QVERIFY(ManifestCheck::CekmanDetil(kIn, posRow(QStringLiteral("0001")), true, lines, QDate(2024, 3, 10)).complete());
}

// Recap rows carry a serial number instead of a pos number and follow rules of their own. Neither
// row here has a B/L number, and only the first lacks gjmbl, so the two sets of rules can be told
// apart.
void TestManifestCheck::recapRows()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, serirekap, gjmbl, jmlkemas, bruto) VALUES "
                             "(?, '04I', '01', NULL, 30, 300), (?, '14D', '02', 4, 40, 400)"),
              {kCar, kCar});
    // Of the pos rules only the B/L number, so the listing is short.
    home.exec(QStringLiteral("UPDATE tblmandatory SET mandatory = 0 WHERE filename = 'MAND' AND fieldname <> 'nobl'"));
    // The first row is a recap row: it is listed by the pos rules, but its
    // verdict is the recap rules'.
    ManifestHeaderCheck r = ManifestCheck::CekmanHeader(inward(), kCar);
    QCOMPARE(r.lines.data, QStringList{});
    // The first line comes from listing the first row by the pos rules, the second from the recap
    // verdict. The pos number is empty, which leaves two blanks after "POS :-".
    QCOMPARE(r.lines.errors, (QStringList{"POS :-  Kesalahan : - 1. No BL/AWB Harus diisi",
                                          "POS :-  Kesalahan :- Pengisian data Detil 04I Seri ke 01 belum benar."}));
    QCOMPARE(r.status, QStringLiteral("00"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT dtlok FROM tblInManDetil WHERE serirekap = '01'")).toInt(), 0);
    // Complete although it has no B/L number either, so the pos rules have no part in the verdict
    // on a recap row.
    QCOMPARE(home.scalar(QStringLiteral("SELECT dtlok FROM tblInManDetil WHERE serirekap = '02'")).toInt(), -1);

    home.exec(QStringLiteral("UPDATE tblInManDetil SET gjmbl = 3"));
    r = ManifestCheck::CekmanHeader(inward(), kCar);
    QCOMPARE(r.lines.data, (QStringList{"(Manifest Header)", "(Isian lengkap.)"}));
    // The B/L finding is still listed while the status is "01". An entry in errors therefore does
    // not by itself mean an incomplete manifest; the status has to be read.
    QCOMPARE(r.lines.errors, QStringList{"POS :-  Kesalahan : - 1. No BL/AWB Harus diisi"});
    QCOMPARE(r.status, QStringLiteral("01"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE dtlok = -1")).toInt(), 2);
}

// The answer decides whether a row is judged as a pos or as a recap row. A group code without its
// letter, such as "01", is not accepted as a pos group.
void TestManifestCheck::posGroups()
{
    for (const char* g : {"01I", "03E", "07X", "09I", "13E"})
        QVERIFY2(ManifestCheck::isPosGroup(QLatin1String(g)), g);
    for (const char* g : {"04I", "14D", "", "01"})
        QVERIFY2(!ManifestCheck::isPosGroup(QLatin1String(g)), g);
}

// What the user's answer to the question for the number of parts is taken to mean. Valid is 1 to
// 99 after rounding, because a part number has two digits; outside that an answer is either
// refused as out of range or passed over silently.
void TestManifestCheck::splitCount_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    // The enum values are cast to int so that they fit a plain int column.
    const int silent = int(ManifestSplit::Answer::Silent), range = int(ManifestSplit::Answer::OutOfRange),
              valid = int(ManifestSplit::Answer::Valid);
    QTest::newRow("3") << "3" << valid << 3;
    QTest::newRow("99") << "99" << valid << 99;
    QTest::newRow("1 with blanks") << " 1 " << valid << 1;
    QTest::newRow("fraction rounds") << "2.6" << valid << 3;
    // A half goes to the even neighbour, so 2.5 gives 2 where ordinary rounding would give 3.
    QTest::newRow("half to even") << "2.5" << valid << 2;
    QTest::newRow("100") << "100" << range << 0;
    // A thousands separator is read as the number it writes, never as 1.
    QTest::newRow("1,000") << "1,000" << range << 0;
    // A negative number is out of range, while 0 below counts as no answer, so the two must not be
    // joined into one test for less than 1.
    QTest::newRow("-1") << "-1" << range << 0;
    QTest::newRow("0") << "0" << silent << 0;
    // Rounding comes before the range is judged: 0.4 becomes 0 and is treated as 0.
    QTest::newRow("0.4 rounds to 0") << "0.4" << silent << 0;
    QTest::newRow("empty") << "" << silent << 0;
    QTest::newRow("cancel") << QString() << silent << 0;
    QTest::newRow("not a number") << "tiga" << silent << 0;
    // 40000 is above 32767, the most a signed 16-bit number holds. It ends silently, unlike 100 or
    // 1,000, which are answered as out of range.
    QTest::newRow("beyond 16 bits") << "40000" << silent << 0;
    // Too large for a double, so the conversion has to cope with overflow before it rounds.
    QTest::newRow("beyond any number") << "1e999" << silent << 0;
}

void TestManifestCheck::splitCount()
{
    QFETCH(QString, answer);
    QFETCH(int, kind);
    QFETCH(int, n);
    // Starts at 0 because the rows that are not valid expect 0 as the count.
    int got = 0;
    QCOMPARE(int(ManifestSplit::readCount(answer, &got)), kind);
    QCOMPARE(got, n);
}

// Which level the new numbers go to depends on the row that is split: a pos without a sub number
// gets new sub numbers, a row with one keeps it and gets sub-sub numbers.
void TestManifestCheck::split_data()
{
    QTest::addColumn<QString>("subpos");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("parts");  // subpos/subsubpos of the new rows

    QTest::newRow("pos into 3") << QString() << 3 << QStringList{"01/", "02/", "03/"};
    QTest::newRow("sub-pos 03 into 2") << "03" << 2 << QStringList{"03/01", "03/02"};
    // A sub number "00" counts as a sub number here, so the parts are 00/01 and 00/02 and not 01
    // and 02.
    QTest::newRow("sub-pos 00 into 2") << "00" << 2 << QStringList{"00/01", "00/02"};
    QStringList all;
    for (int k = 1; k <= 99; ++k)
        all << ManifestSplit::partNumber(k) + u'/';
    // The largest split allowed. The zero in front of 1 to 9 matters for the comparison too,
    // because the rows are read back in text order.
    QTest::newRow("pos into 99") << QString() << 99 << all;
}

void TestManifestCheck::split()
{
    QFETCH(QString, subpos);
    QFETCH(int, n);
    QFETCH(QStringList, parts);
    TestHome home;
    // Status "21" means that customs has answered with a BC 1.1, without which the split would be
    // refused.
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("21"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"), subpos);
    // Stored without slashes on purpose: the parts are expected to hold 01/03/2024. Pos 0008 is
    // added only afterwards and keeps its own date.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = '01032024'"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0008"));

    const ManifestPosKey key{kCar, QStringLiteral("01I"), QStringLiteral("0007"), subpos, QString()};
    QCOMPARE(int(ManifestSplit::split(kIn, key, n)), int(ManifestSplit::Outcome::Done));

    // The parts are told from their parent by the empty B/L number; the parent keeps the 'BL1' of
    // the fixture.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblInManDetil WHERE nopos = '0007' AND ifnull(nobl, '') = '' "
                                                "ORDER BY subpos, subsubpos"));
    QStringList got;
    while (q.next()) {
        const QSqlRecord r = q.record();
        got << r.value(QStringLiteral("subpos")).toString() + u'/' + r.value(QStringLiteral("subsubpos")).toString();
        QCOMPARE(r.value(QStringLiteral("kdgrup")).toString(), QStringLiteral("01I"));
        QCOMPARE(r.value(QStringLiteral("npecah")).toInt(), 0);
        QCOMPARE(r.value(QStringLiteral("tgbl")).toString(), QStringLiteral("01/03/2024"));
        // The ports and their codes are taken from the parent, as the group and the B/L date are.
        QCOMPARE(r.value(QStringLiteral("dpelmuat")).toString(), QStringLiteral("CNSHA"));
        QCOMPARE(r.value(QStringLiteral("kpbcmuat")).toString(), QStringLiteral("SGSIN"));
        QCOMPARE(r.value(QStringLiteral("dpelbkr")).toString(), QStringLiteral("IDTPP"));
        QCOMPARE(r.value(QStringLiteral("kpbcbkr")).toString(), QStringLiteral("IDJKT"));
        // The texts are filled with a dash, and the quantities below with 0, instead of the
        // parent's values; the user enters what belongs to each part.
        for (const char* c : {"nmshipper", "alshipper", "nmconsg", "alconsg", "nmnotify", "alnotify", "urbrg", "merkkemas"})
            QCOMPARE(r.value(QLatin1String(c)).toString(), QStringLiteral("-"));
        for (const char* c : {"jmlkemas", "jmlcont", "bruto", "volume"})
            QCOMPARE(r.value(QLatin1String(c)).toDouble(), 0.0);
        QCOMPARE(r.value(QStringLiteral("nobl")).toString(), QString());
    }
    QCOMPARE(got, parts);
    // The number of parts is recorded on the parent, while the parts themselves hold 0 and so do
    // not count as split already.
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE nopos = '0007' AND nobl = 'BL1'")).toInt(), n);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nopos = '0008'")).toInt(), 1);
}

// The parts take the parent's B/L date in the form the page shows; a stored
// date that names no day (month 00 or 13) is copied as it stands, never
// turned into a January date.
void TestManifestCheck::splitPartsTakeTheBlDateAsTheParentHoldsIt()
{
    const struct { const char* stored; const char* parts; } cases[] = {
        {"1/3/2024", "01/03/2024"}, {"01032024", "01/03/2024"}, {"15/13/2024", "15/13/2024"}, {"15/00/2024", "15/00/2024"}};
    for (const auto& c : cases) {
        // A new database for each date, since a pos that has been split once is refused the second
        // time.
        TestHome home;
        addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("21"));
        addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
        home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = ?"), {QLatin1String(c.stored)});
        const ManifestPosKey key{kCar, QStringLiteral("01I"), QStringLiteral("0007"), QString(), QString()};
        // A split into a single part is allowed and gives part 01, which is enough to see the date
        // copied.
        QCOMPARE(int(ManifestSplit::split(kIn, key, 1)), int(ManifestSplit::Outcome::Done));
        QCOMPARE(home.scalar(QStringLiteral("SELECT tgbl FROM tblInManDetil WHERE subpos = '01'")).toString(),
                 QLatin1String(c.parts));
    }
}

// Each row sets up one reason for refusing a split into three, together with a few neighbours that
// must still go through. With three parts the numbers wanted are 01 to 03, under the pos or under
// its sub number, so a row added by the change column matters when it holds one of these.
void TestManifestCheck::splitRefused_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("subpos");
    QTest::addColumn<QString>("subsubpos");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    const int answered = int(ManifestSplit::Outcome::NotAnswered);
    const QString notYet = QStringLiteral("Manifes belum mendapatkan respon BC 11");
    // Statuses "00" to "04" come before an answer from customs, so none of them may be split.
    for (const char* s : {"00", "01", "02", "03", "04"})
        QTest::newRow(s) << s << "" << "" << "" << answered << notYet;
    QTest::newRow("status never written") << "" << "UPDATE tblInManHeader SET status = NULL" << "" << "" << answered
                                          << notYet;
    // "05" and "99" are answers too, though not a BC 1.1, and the split goes ahead. The refusal
    // must not be reduced to a test for "21".
    QTest::newRow("rejected: split") << "05" << "" << "" << "" << int(ManifestSplit::Outcome::Done) << "";
    QTest::newRow("errors: split") << "99" << "" << "" << "" << int(ManifestSplit::Outcome::Done) << "";
    // The parent's npecah is what marks it as split; no part rows need to exist for the refusal.
    QTest::newRow("already split") << "21" << "UPDATE tblInManDetil SET npecah = 2" << "" << ""
                                   << int(ManifestSplit::Outcome::AlreadySplit) << "Pos ini telah dipecah!";
    QTest::newRow("sub-sub-pos") << "21" << "" << "01" << "02" << int(ManifestSplit::Outcome::SubSubPos)
                                 << "Sub sub pos tidak dapat dipecah lagi!";
    QTest::newRow("part numbers taken")
        << "21" << "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '02', '00')"
        << "" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    // A sub number typed in the entry window is stored as typed: "2" is
    // the part 02 the split would add.
    QTest::newRow("part number stored without its zero")
        << "21" << "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '2', '')"
        << "" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    // Rows of a part left by an older database without the part's own row:
    // a part made under their number would take them as its own.
    QTest::newRow("container of part 02 without its row")
        << "21" << "INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '02', '00', 'ORPU7654321')"
        << "" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    QTest::newRow("HS code of part 03 without its row")
        << "21" << "INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '03', '', '0101')"
        << "" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    // One level down: the row being split is 0007/01, so the number in the way is 01/02, and the
    // customs documents are searched as well as the pos rows.
    QTest::newRow("document of part 01/02 without its row")
        << "21" << "INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '01', '02', '01')"
        << "01" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    // The number stored with a blank around it (an older database's) is the
    // same pos number: the HS window stores its codes without the blank.
    QTest::newRow("the pos stored again with a blank")
        << "21" << "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) VALUES "
                   "('04030012345620240301000001', '01I', '0007 ', '', '')"
        << "" << "" << int(ManifestSplit::Outcome::PosTwice) << ManifestSplit::message(ManifestSplit::Outcome::PosTwice);
    QTest::newRow("HS code of part 02 under the number with a blank")
        << "21" << "INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs) VALUES "
                   "('04030012345620240301000001', '01I', ' 0007', '02', '', '0101')"
        << "" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    // Containers numbered 00/00 belong to the pos being split and not to a part, so they must not
    // be mistaken for a number already taken.
    QTest::newRow("containers of the pos itself")
        << "21" << "INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '00', '00', 'ABCU1234567')"
        << "" << "" << int(ManifestSplit::Outcome::Done) << "";
    QTest::newRow("sub-sub part stored with a blank after its sub number")
        << "21" << "INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '01 ', '02', '0101')"
        << "01" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
    // The number "3" is compared as 03, the last of the three numbers wanted, so the rule for
    // missing zeros holds on the sub-sub level too.
    QTest::newRow("sub-sub number stored without its zero")
        << "21" << "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) VALUES "
                   "('04030012345620240301000001', '01I', '0007', '01', '3')"
        << "01" << "" << int(ManifestSplit::Outcome::NumbersTaken)
        << "Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!";
}

void TestManifestCheck::splitRefused()
{
    QFETCH(QString, status);
    QFETCH(QString, change);
    QFETCH(QString, subpos);
    QFETCH(QString, subsubpos);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    TestHome home;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), status);
    // The empty sub numbers from the table are not null, so they are stored as empty strings here,
    // whereas the split test above also covers a pos with NULL.
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"), subpos, subsubpos);
    if (!change.isEmpty())
        home.exec(change);
    // Counted after the change, so rows added by it are included and the comparison below shows
    // only what the split did.
    const int before = home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt();

    const ManifestPosKey key{kCar, QStringLiteral("01I"), QStringLiteral("0007"), subpos, subsubpos};
    const ManifestSplit::Outcome got = ManifestSplit::split(kIn, key, 3);
    QCOMPARE(int(got), outcome);
    QCOMPARE(ManifestSplit::message(got), message);
    // A refusal must leave no part behind, not even those whose numbers were free.
    if (got != ManifestSplit::Outcome::Done)
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), before);
}

void TestManifestCheck::splitFailureLeavesNothing()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("21"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
    // Only the insert of part 03 fails, so any parts added before it within the same split have to
    // be taken back.
    home.exec(QStringLiteral("CREATE TRIGGER failThird BEFORE INSERT ON tblInManDetil WHEN NEW.subpos = '03' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const ManifestPosKey key{kCar, QStringLiteral("01I"), QStringLiteral("0007"), QString(), QString()};
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestSplit::split(kIn, key, 5));
    // Only the parent is left, and its npecah is still 0; otherwise the next attempt would be
    // refused as already split, with no parts to show for it.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil")).toInt(), 0);
}

// Runs on a QCoreApplication without a window system, so what is called from these tests,
// ManifestCheckButton::checkForResend included, must not create widgets.
QTEST_GUILESS_MAIN(TestManifestCheck)
#include "test_manifest_check.moc"
