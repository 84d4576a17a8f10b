/*
 * Checks how a manifest is numbered, created from an RKSP, marked READY and deleted. The number
 * tests call ManifestNumber with plain strings and need no database. The others build their own
 * TestHome, fill its tables with raw SQL, call ManifestNew, ManifestChange or ManifestDelete, and
 * read the tables back, so the stored rows are checked as well as the returned result. Setting 8
 * holds the sequence counter: the create tests read it after a success, a refusal or a failure,
 * because the counter may only move together with a new header. Tests that create manifests add
 * the settings row before anything else.
 */
#include "manifestfixture.h"
#include "testhome.h"

#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestnew.h"
#include "manifest/record/manifestnumber.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QTest>

using namespace ManifestFixture;

// Qt Test runs the private slots as tests, and a slot named like another with _data added fills
// the table for it. The test then runs once per row, so a TestHome declared inside it is built
// anew for every row and no row sees the changes of the one before.
class TestManifestRecord : public QObject
{
    Q_OBJECT
private slots:
    void nextSequence_data();
    void nextSequence();
    void handSequence_data();
    void handSequence();
    void counterAfter_data();
    void counterAfter();
    void carFromRksp();
    void deleteWholeManifest();
    void deleteRefusedByStoredStatus_data();
    void deleteRefusedByStoredStatus();
    void deleteFailureKeepsEveryRow();
    void readyMarkByStoredStatus_data();
    void readyMarkByStoredStatus();
    void newFromRksp();
    void newFromUsedRksp();
    void newFromRkspRefusedOrFailing();
    void newFromRkspNumberTaken();
    void rkspListLines();
    void rkspDatesOfAnOlderInstallation();
};

namespace {
// Laid out as 040300, the registration ABC123, the day 20110314 and the sequence 000123. The
// registration is the one the settings row also gives new manifests, so tests that must tell the
// two apart use the XYZ789 RKSP instead.
const QString kRksp = QStringLiteral("040300ABC12320110314000123");

// An RKSP with two arrival rows (the first has the BC 1.0 number) and an
// RKSP of another registration without BC 1.0 number.
void addRksps(TestHome& home)
{
    // The agent id has 16 characters and the ship name 26, both longer than the header columns the
    // tests read them back from, so splitting and cutting show in the results.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdkpbc, idagen, nmagen, almagen, kdagen, regkapal, moda, "
                             "nmkapal, flagvoy, pelasal, pelbkr, pelnext, pelakhir) VALUES "
                             "(?, '781', '040300', '0012345678901234', 'PT AGEN SATU', 'JL SATU', 'AG1', 'R0001', '1', "
                             "'KM NAMA KAPAL YANG PANJANG', 'ID', 'SGSIN', 'IDTPP', 'IDSUB', 'MYPKG'), "
                             "('040300XYZ78920110301000001', '781', '040300', '0123', 'PT DUA', '', 'AG2', 'R2', '1', "
                             "'KM DUA', 'ID', '', '', '', '')"),
              {kRksp});
    // The times come with and without a colon ('0830' and '17:45') because creation has to bring
    // both to hh:mm. The XYZ789 arrival leaves the BC 1.0 number, its date and the departure NULL,
    // which covers the missing values.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc, novoy, tgvoy, tgtiba, jamtiba, tgjalan, "
                             "jamjalan) VALUES (?, '1', '000777', '2011-03-15', 'V1', '2011-03-10', '2011-03-16', '0830', "
                             "'2011-03-18', '17:45'), (?, '2', '000888', '2011-03-17', 'V2', '2011-03-11', '2011-03-19', "
                             "'09:00', '2011-03-21', '10:00'), ('040300XYZ78920110301000001', '1', NULL, NULL, 'V9', NULL, "
                             "'2011-03-02', '12:00', NULL, NULL)"),
              {kRksp, kRksp});
}

// Table and column names cannot be bound as SQL parameters, so they are put into the text, while
// the car is bound. Pass only fixed names here.
QVariant headerColumn(TestHome& home, const QString& table, const QString& car, const char* column)
{
    return home.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE car = ?").arg(QLatin1String(column), table), {car});
}
}

// The counter is six characters wide but its values run from 1 to 99999. 099998 still steps to
// 099999; after that, and for a value above the range or one that is not a number, the sequence
// starts again at 000001.
void TestManifestRecord::nextSequence_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("next");
    QTest::newRow("first") << "000000" << "000001";
    QTest::newRow("empty") << "" << "000001";
    QTest::newRow("blanks") << "   " << "000001";
    QTest::newRow("ordinary") << "000123" << "000124";
    QTest::newRow("last but one") << "099998" << "099999";
    QTest::newRow("wraps") << "099999" << "000001";
    QTest::newRow("six digits") << "100000" << "000001";
    QTest::newRow("not a number") << "ABCDEF" << "000001";
}

void TestManifestRecord::nextSequence()
{
    QFETCH(QString, counter);
    QFETCH(QString, next);
    QCOMPARE(ManifestNumber::nextSequence(counter), next);
}

// A sequence typed by hand is taken as it is, not stepped: 000124 stays 000124. Out of range or
// empty gives 000001, the same start nextSequence falls back to.
void TestManifestRecord::handSequence_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("ordinary") << "000124" << "000124";
    QTest::newRow("past the last") << "100000" << "000001";
    QTest::newRow("empty") << "" << "000001";
}

void TestManifestRecord::handSequence()
{
    QFETCH(QString, shown);
    QFETCH(QString, sequence);
    QCOMPARE(ManifestNumber::handSequence(shown), sequence);
}

// The counter follows a sequence upwards, also over a gap (41 to 50), and does not go back for a
// lower one, since that would hand out numbers already passed. The exception is 000001 after
// 099999, which is the wrap: keeping 099999 there would leave the counter stuck at its end.
void TestManifestRecord::counterAfter_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("counter");
    QTest::newRow("next") << "000041" << "000042" << "000042";
    QTest::newRow("further on") << "000041" << "000050" << "000050";
    QTest::newRow("lower keeps the counter") << "000041" << "000001" << "000041";
    QTest::newRow("same") << "000041" << "000041" << "000041";
    QTest::newRow("first again after the last") << "099999" << "000001" << "000001";
    QTest::newRow("empty counter") << "" << "000007" << "000007";
}

void TestManifestRecord::counterAfter()
{
    QFETCH(QString, stored);
    QFETCH(QString, sequence);
    QFETCH(QString, counter);
    QCOMPARE(ManifestNumber::counterAfter(stored, sequence), counter);
}

// The CAR takes its first 12 characters from rkspPrefix and then the day and the sequence. The
// RKSP's own day and sequence (20240301, 000077) must not come through.
void TestManifestRecord::carFromRksp()
{
    const QString rksp = QStringLiteral("04030065432120240301000077");
    const QDate day(2024, 3, 9);
    // Only the used flag and the user vary, so a difference between the results below can only
    // come from the choice of prefix.
    auto car = [&](bool used, const char* user) {
        return ManifestNumber::car(QString(), ManifestNumber::rkspPrefix(rksp, used, QLatin1String(user), QStringLiteral("ABC123")),
                                   day, QStringLiteral("000005"));
    };
    // An RKSP not used before lends its own registration: 040300654321, then 20240309, then
    // 000005.
    QCOMPARE(car(false, "AG1"), QStringLiteral("04030065432120240309000005"));
    // For the user QAV the RKSP's registration stays even when the RKSP was used before.
    QCOMPARE(car(true, "QAV"), QStringLiteral("04030065432120240309000005"));
    // For another user a used RKSP gives way to the installation's registration: 040300 stays and
    // 654321 becomes ABC123.
    QCOMPARE(car(true, "AG1"), QStringLiteral("040300ABC12320240309000005"));
    // 6 + 6 + 8 + 6 characters. A registration of another length would shift the day and the
    // sequence within the CAR.
    QCOMPARE(car(false, "AG1").size(), 26);
}

void TestManifestRecord::deleteWholeManifest()
{
    TestHome home;
    addManifests(home);
    // Rows of every kind for A, and rows that must stay: B's, the other
    // direction's, the history and the message status.
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0001', '010101'), "
                             "(?, '01I', '0001', '020202')"),
              {kCarA, kCarB});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0001', 'C1')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, dokno) VALUES (?, '01I', '0001', 'D1')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblhisInmanHeader (car, \"Date\", \"user\") VALUES (?, '01032024', 'AG1')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status) VALUES (?, '02')"), {kCarA});
    // Same CAR in the outward detail table: the deletion has to keep to the tables of the
    // direction it was given, not follow the CAR everywhere.
    home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos) VALUES (?, '04E', '0009')"), {kCarA});

    const ManifestTables in = ManifestTables::of(ManifestDirection::Inward);
    QCOMPARE(ManifestDelete::deleteManifest(in, kCarA), ManifestDelete::Result::Deleted);
    for (const QString& table : {in.tblHeader, in.tblDetil, in.tblhs, in.tblContainer, in.tblDokumen})
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(table), {kCarA}).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHS WHERE car = ?"), {kCarB}).toInt(), 1);
    // Counted without a car: A's header is gone and the one left is B's.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 1);
    for (const char* table : {"tblhisInmanHeader", "tblStatusKom", "tblOutManDetil"})
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(QLatin1String(table)), {kCarA}).toInt(), 1);
    // A second call finds no header and says Missing, which is a different answer from Refused.
    QCOMPARE(ManifestDelete::deleteManifest(in, kCarA), ManifestDelete::Result::Missing);
}

// Deletion goes by the stored status and the BC 1.1 number together. EDIT, READY and an empty or
// blank status allow it; a status such as QUEUED, BC 1.1 or REJECT refuses it, and so does a BC
// 1.1 number even under READY.
void TestManifestRecord::deleteRefusedByStoredStatus_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<QVariant>("nobc11");
    QTest::addColumn<bool>("deleted");
    // A null variant of string type, which is bound as SQL NULL and so differs from the empty
    // string in the rows below.
    const QVariant none(QMetaType(QMetaType::QString));
    QTest::newRow("EDIT") << QVariant(QStringLiteral("00")) << none << true;
    QTest::newRow("READY") << QVariant(QStringLiteral("01")) << none << true;
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << none << true;
    QTest::newRow("blank") << QVariant(QStringLiteral(" ")) << none << true;
    QTest::newRow("QUEUED") << QVariant(QStringLiteral("02")) << none << false;
    QTest::newRow("BC 1.1") << QVariant(QStringLiteral("21")) << none << false;
    QTest::newRow("REJECT") << QVariant(QStringLiteral("47")) << none << false;
    // NULL is refused although an empty status is not. The READY mark treats the two alike, so the
    // checks cannot simply be shared.
    QTest::newRow("Null") << none << none << false;
    // Registered, READY again after its change message was cancelled:
    // customs holds it.
    QTest::newRow("READY, BC 1.1 number") << QVariant(QStringLiteral("01")) << QVariant(QStringLiteral("000777")) << false;
    // A number column filled with blanks counts as no number, so the READY manifest can still be
    // deleted.
    QTest::newRow("READY, BC 1.1 blanks") << QVariant(QStringLiteral("01")) << QVariant(QStringLiteral("      ")) << true;
}

void TestManifestRecord::deleteRefusedByStoredStatus()
{
    QFETCH(QVariant, status);
    QFETCH(QVariant, nobc11);
    QFETCH(bool, deleted);
    TestHome home;
    addManifests(home);
    // Status and number are written straight into the table, so the deletion has to read them
    // there; the test hands it nothing but the tables and the car.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?, nobc11 = ? WHERE car = ?"), {status, nobc11, kCarA});
    const auto result = ManifestDelete::deleteManifest(ManifestTables::of(ManifestDirection::Inward), kCarA);
    QCOMPARE(result, deleted ? ManifestDelete::Result::Deleted : ManifestDelete::Result::Refused);
    // The fixture gives A six pos rows. A refusal must leave all six, so the check has to come
    // before the first row is deleted.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), deleted ? 0 : 6);
}

void TestManifestRecord::deleteFailureKeepsEveryRow()
{
    TestHome home;
    addManifests(home);
    // RAISE(ABORT) undoes only the statement that failed, here the header's DELETE. Rows removed
    // by earlier statements come back only if the whole deletion runs in one transaction that is
    // rolled back.
    home.exec(QStringLiteral("CREATE TRIGGER break_header BEFORE DELETE ON tblInManHeader BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestDelete::deleteManifest(ManifestTables::of(ManifestDirection::Inward), kCarA));
    // The pos rows went before the header failed: they are back.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), 6);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {kCarA}).toInt(), 1);
}

void TestManifestRecord::readyMarkByStoredStatus_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QVariant>("status");
    // The enum is carried as an int and cast back to int for the comparison in the test.
    QTest::addColumn<int>("mark");  // ManifestChange::ReadyMark
    QTest::addColumn<QVariant>("after");
    const QString in = QStringLiteral("tblInManHeader");
    const QVariant null(QMetaType(QMetaType::QString));
    const int marked = int(ManifestChange::ReadyMark::Marked);
    const int kept = int(ManifestChange::ReadyMark::HasStatus);
    const int none = int(ManifestChange::ReadyMark::NoHeader);
    // NULL, empty and blanks all count as no code and become 01. A code that is there is kept,
    // even EDIT, which is 00 and must not be mistaken for empty.
    QTest::newRow("Null") << in << kCarA << null << marked << QVariant("01");
    QTest::newRow("empty") << in << kCarA << QVariant("") << marked << QVariant("01");
    QTest::newRow("blanks") << in << kCarA << QVariant("  ") << marked << QVariant("01");
    QTest::newRow("EDIT kept") << in << kCarA << QVariant("00") << kept << QVariant("00");
    QTest::newRow("QUEUED kept") << in << kCarA << QVariant("02") << kept << QVariant("02");
    // SQLite takes table names in any case, so the check that a table is a manifest header table
    // must do so too.
    QTest::newRow("table name in any case") << QStringLiteral("TBLINMANHEADER") << kCarA << null << marked << QVariant("01");
    // The car asked for does not exist, but the test still reads A's row afterwards: its status
    // must stay NULL, so the update may not reach beyond the car given.
    QTest::newRow("no such car") << in << QStringLiteral("NOCAR") << null << none << null;
    // tblHeaderPKK exists in the database but is no manifest header table. It gives NoHeader and
    // nothing is written.
    QTest::newRow("not a manifest table") << QStringLiteral("tblHeaderPKK") << kCarA << null << none << null;
}

// The status is read where it is written: a header without a code becomes
// READY, one that has a code keeps it.
void TestManifestRecord::readyMarkByStoredStatus()
{
    QFETCH(QString, table);
    QFETCH(QString, car);
    QFETCH(QVariant, status);
    QFETCH(int, mark);
    QFETCH(QVariant, after);
    TestHome home;
    addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"), {status, kCarA});
    QCOMPARE(int(ManifestChange::MarkReadyWithoutStatus(table, car)), mark);
    const QVariant stored = headerColumn(home, QStringLiteral("tblInManHeader"), kCarA, "status");
    // Compared apart from the text, because a NULL status and an empty one both read as an empty
    // string.
    QCOMPARE(stored.isNull(), after.isNull());
    QCOMPARE(stored.toString(), after.toString());
}

// One long run on a single database: each step relies on the headers and the counter the steps
// before it left, so a step put in or moved changes the numbers expected further down.
void TestManifestRecord::newFromRksp()
{
    TestHome home;
    home.addSettingsRow();
    addRksps(home);
    WriteSetting(8, QStringLiteral("000041"));
    const ManifestMode in = ManifestMode::of(ManifestEntryMode::Inward);
    QVERIFY(!ManifestNew::rkspUsed(in.tables, kRksp));
    const auto made = ManifestNew::create(in, kRksp, false, QStringLiteral("AG1"), QDate(2011, 3, 20));
    // The RKSP's first 12 characters, the day given to create (not the RKSP's own day) and the
    // counter plus one: 040300ABC123, 20110320, 000042.
    QCOMPARE(made.car, QStringLiteral("040300ABC12320110320000042"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000042"));
    const QString t = in.tables.tblHeader;
    auto col = [&](const char* c) { return headerColumn(home, t, made.car, c).toString(); };
    QCOMPARE(col("carrksp"), kRksp);
    QCOMPARE(col("status"), QStringLiteral("00"));
    // The agent id is split: its first character goes to idpguna and the rest to npwppguna, so
    // 0012345678901234 gives 0 and 012345678901234.
    QCOMPARE(col("idpguna"), QStringLiteral("0"));
    QCOMPARE(col("npwppguna"), QStringLiteral("012345678901234"));
    // Cut to 17 characters, where the list line shows 20 of the same name.
    QCOMPARE(col("nmangk"), QStringLiteral("KM NAMA KAPAL YAN"));
    QCOMPARE(col("pelmuat"), QStringLiteral("SGSIN"));
    // The first arrival row in list order.
    QCOMPARE(col("nobc10"), QStringLiteral("000777"));
    QCOMPARE(col("tgbc10"), QStringLiteral("15/03/2011"));
    QCOMPARE(col("novoy"), QStringLiteral("V1"));
    QCOMPARE(col("tgtiba"), QStringLiteral("16/03/2011"));
    // Stored in the arrival row as 0830; the header gets the form with the colon.
    QCOMPARE(col("jamtiba"), QStringLiteral("08:30"));
    QCOMPARE(col("hjmlbl"), QStringLiteral("0"));
    QVERIFY(ManifestNew::rkspUsed(in.tables, kRksp));
    // A window that found the RKSP unused (and so asked nothing) while
    // another copy of the program made this manifest: refused in words,
    // nothing written, the counter kept.
    const auto again = ManifestNew::create(in, kRksp, false, QStringLiteral("AG1"), QDate(2011, 3, 20));
    QVERIFY(again.car.isEmpty());
    QVERIFY2(again.refusal.startsWith(QStringLiteral("RKSP %1 sudah terpakai dokumen manifest lain.").arg(kRksp)),
             qPrintable(again.refusal));
    QCOMPARE(ReadSetting(8), QStringLiteral("000042"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(in.tables.tblHeader)).toInt(), 1);

    // Outward: its own use, and the departure date and time. The RKSP's agent
    // identity, an identity card number longer than the message's field,
    // comes whole: the manifest's check names it, nothing cuts it.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET idagen = '431750123456789012' WHERE car = ?"), {kRksp});
    const ManifestMode out = ManifestMode::of(ManifestEntryMode::Outward);
    // Use is counted per direction: the inward manifest made above does not make the RKSP used for
    // an outward one.
    QVERIFY(!ManifestNew::rkspUsed(out.tables, kRksp));
    const auto outward = ManifestNew::create(out, kRksp, false, QStringLiteral("AG1"), QDate(2011, 3, 20));
    // Both directions draw on one counter, so the outward manifest gets 000043 and not a 000042 of
    // its own.
    QCOMPARE(outward.car, QStringLiteral("040300ABC12320110320000043"));
    QCOMPARE(headerColumn(home, out.tables.tblHeader, outward.car, "tgjalan").toString(), QStringLiteral("18/03/2011"));
    QCOMPARE(headerColumn(home, out.tables.tblHeader, outward.car, "jamjalan").toString(), QStringLiteral("17:45"));
    QCOMPARE(headerColumn(home, out.tables.tblHeader, outward.car, "idpguna").toString(), QStringLiteral("4"));
    // The split is the same as for the inward header: 18 characters give 4 and the 17 that follow.
    QCOMPARE(headerColumn(home, out.tables.tblHeader, outward.car, "npwppguna").toString(),
             QStringLiteral("31750123456789012"));

    // The next number held by a manifest of the other direction (an
    // outward one made from the same counter in another copy of the
    // program): a CAR names one manifest, so the first free one after it.
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status) VALUES ('040300ABC12320110320000044', '02')"));
    // The flag is true now because the RKSP has an inward manifest. The user QAV keeps the RKSP's
    // own registration, though for this RKSP the installation's would read the same.
    QCOMPARE(ManifestNew::create(in, kRksp, true, QStringLiteral("QAV"), QDate(2011, 3, 20)).car,
             QStringLiteral("040300ABC12320110320000045"));
    // The counter goes to the number really given, past the skipped 000044, so the next manifest
    // does not have to step over it again.
    QCOMPARE(ReadSetting(8), QStringLiteral("000045"));

    // The counter wraps.
    WriteSetting(8, QStringLiteral("099999"));
    // The other RKSP has no manifest yet, so its own registration XYZ789 is used. After 099999 the
    // sequence is 000001 and the counter follows it down, which the last check of this test relies
    // on.
    QCOMPARE(ManifestNew::create(in, QStringLiteral("040300XYZ78920110301000001"), false, QStringLiteral("AG1"),
                                 QDate(2011, 3, 20)).car,
             QStringLiteral("040300XYZ78920110320000001"));

    // The arrival row of the line chosen, gone since the list was read (an
    // RKSP's arrival deleted by another copy): refused, nothing written,
    // never another arrival of the RKSP.
    const QVariant arrival = ManifestNew::rkspRows().constFirst().arrival;
    const QString rksp = ManifestNew::rkspRows().constFirst().carr;
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE rowid = ?"), {arrival});
    // Counted just before the call, so the number need not be changed when steps are added above.
    const int headers = home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt();
    const auto gone = ManifestNew::create(in, rksp, true, QStringLiteral("AG1"), QDate(2011, 3, 20), arrival);
    QVERIFY(gone.car.isEmpty());
    // The RKSP still has its second arrival, so a fallback would have worked without a word and
    // filled the header with another voyage's number and dates.
    QCOMPARE(gone.refusal, QStringLiteral("Data RKSP %1 tidak ditemukan.").arg(rksp));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt(), headers);
    QCOMPARE(ReadSetting(8), QStringLiteral("000001"));
}

void TestManifestRecord::newFromUsedRksp()
{
    TestHome home;
    home.addSettingsRow();
    addRksps(home);
    const ManifestMode in = ManifestMode::of(ManifestEntryMode::Inward);
    const QString other = QStringLiteral("040300XYZ78920110301000001");
    const QDate day(2011, 3, 20);
    // Makes the RKSP used: its CAR stands in carrksp of an inward header. That header's own day
    // and sequence are far from the ones created below, so no number is taken.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp, status) VALUES ('040300XYZ78920110301999999', ?, '00')"),
              {other});
    const auto agent = ManifestNew::create(in, other, true, QStringLiteral("AG2"), day);
    // Used before and the user is not QAV, so the installation's registration ABC123 replaces the
    // RKSP's XYZ789.
    QCOMPARE(agent.car, QStringLiteral("040300ABC12320110320000001"));
    // Made EDIT as every new header, though its RKSP was used before.
    QCOMPARE(headerColumn(home, in.tables.tblHeader, agent.car, "status").toString(), QStringLiteral("00"));
    // The arrival has no BC 1.0 number, and the new header must not get one from elsewhere.
    QCOMPARE(headerColumn(home, in.tables.tblHeader, agent.car, "nobc10").toString(), QString());
    // The trailing blank has to be ignored: taken literally, the user would not be QAV and the CAR
    // would begin with the installation's registration. The sequence goes on to 000002 although
    // the prefix differs, as the counter is not kept per registration.
    const auto qav = ManifestNew::create(in, other, true, QStringLiteral("QAV "), day);
    QCOMPARE(qav.car, QStringLiteral("040300XYZ78920110320000002"));
}

void TestManifestRecord::newFromRkspRefusedOrFailing()
{
    TestHome home;
    home.addSettingsRow();
    addRksps(home);
    WriteSetting(8, QStringLiteral("000041"));
    const ManifestMode in = ManifestMode::of(ManifestEntryMode::Inward);
    // An RKSP whose agent had no registration; an installation without one.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('04030020110301000009', '781')"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('04030020110301000009', '1')"));
    auto made = ManifestNew::create(in, QStringLiteral("04030020110301000009"), false, QStringLiteral("AG1"), QDate(2011, 3, 20));
    QVERIFY(made.car.isEmpty());
    QVERIFY(made.refusal.contains(QStringLiteral("registrasi")));
    // Clears the installation's registration. The header added next makes kRksp used, and only a
    // used RKSP with a user other than QAV needs that registration.
    WriteSetting(6, QString());
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, carrksp, status) VALUES ('040300XYZ78920110301999999', ?, '00')"),
              {kRksp});
    made = ManifestNew::create(in, kRksp, true, QStringLiteral("AG1"), QDate(2011, 3, 20));
    QVERIFY(made.refusal.contains(QStringLiteral("registrasi instalasi")));
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
    // Makes kRksp unused again. Otherwise the next call would be refused in words and never reach
    // the insert that has to fail.
    home.exec(QStringLiteral("DELETE FROM tblInManHeader"));

    // A failing insert keeps the counter.
    home.exec(QStringLiteral("CREATE TRIGGER break_insert BEFORE INSERT ON tblInManHeader BEGIN SELECT RAISE(ABORT, 'x'); END"));
    // A database failure comes as an exception, unlike the refusals above, which come back as text
    // with an empty car.
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestNew::create(in, kRksp, false, QStringLiteral("AG1"), QDate(2011, 3, 20)));
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 0);
}

void TestManifestRecord::newFromRkspNumberTaken()
{
    // The numbers after the counter are held already (a manifest brought
    // from another installation, a counter set back, rows an older database
    // left without their header, the statuses of a manifest backed up and
    // deleted): the new manifest takes the first free one and the counter
    // follows it.
    TestHome home;
    home.addSettingsRow();
    addRksps(home);
    WriteSetting(8, QStringLiteral("000041"));
    const ManifestMode in = ManifestMode::of(ManifestEntryMode::Inward);
    // The five numbers after the counter are each held in another way or table: 42 and 43 by
    // inward headers, 44 by an outward container, 45 by an inward HS row and 46 by a message
    // status. Looking only at headers would stop at 44 and join the new manifest to a stranger's
    // rows.
    for (const char* car : {"040300ABC12320110320000042", "040300ABC12320110320000043"})
        home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nmangk) VALUES (?, '01', 'KM LAIN')"),
                  {QLatin1String(car)});
    home.exec(QStringLiteral("INSERT INTO tblOutManContainer (car, kdgrup, nopos, nocont) "
                             "VALUES ('040300ABC12320110320000044', '12E', '0001', 'OLDU0000001')"));
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES ('040300ABC12320110320000045', '01I', '0001', '0101')"));
    // The message status of a manifest backed up and deleted.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, jndokumen, kodekirim) "
                             "VALUES ('040300ABC12320110320000046', '21', 'IN', 'Original')"));
    const auto made = ManifestNew::create(in, kRksp, false, QStringLiteral("AG1"), QDate(2011, 3, 20));
    QCOMPARE(made.car, QStringLiteral("040300ABC12320110320000047"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000047"));
    // The header that held 000042 keeps its ship name: a taken number is stepped over, not written
    // over.
    QCOMPARE(headerColumn(home, in.tables.tblHeader, QStringLiteral("040300ABC12320110320000042"), "nmangk").toString(),
             QStringLiteral("KM LAIN"));
    // The two headers put in above and the new one.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 3);
}

void TestManifestRecord::rkspListLines()
{
    TestHome home;
    addRksps(home);
    const auto rows = ManifestNew::rkspRows();
    // One line per arrival, not per RKSP: two for kRksp and one for the other.
    QCOMPARE(rows.size(), 3);
    // The name is cut to 20 characters and the arrival date follows with no blank between. The
    // arrival date has slashes and the BC 1.0 date has dashes, so the two need separate
    // formatting.
    QCOMPARE(ManifestNew::listLine(rows.at(0)),
             kRksp + QStringLiteral("    KM NAMA KAPAL YANG P16/03/2011  000777    15-03-2011"));
    QCOMPARE(rows.at(1).carr, kRksp);
    // A shorter name is filled with blanks to 20 characters to keep the dates in one column.
    // Without a BC 1.0 number the line ends after the arrival date, with no blanks behind it.
    QCOMPARE(ManifestNew::listLine(rows.at(2)), QStringLiteral("040300XYZ78920110301000001    KM DUA              02/03/2011"));
}

// An RKSP whose dates an older installation stored as yyyymmdd: the list
// and the new manifest take the days they name, in the forms the ISO dates
// give, not the digits.
void TestManifestRecord::rkspDatesOfAnOlderInstallation()
{
    TestHome home;
    home.addSettingsRow();
    addRksps(home);
    // Only the first arrival is changed, the one both the first list line and a create without a
    // chosen arrival take.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgbc = '20110315', tgvoy = '20110310', tgtiba = '20110316' "
                             "WHERE car = ? AND nodatang = '1'"),
              {kRksp});
    // The same text as for the ISO dates in rkspListLines; the two expectations have to be changed
    // together.
    QCOMPARE(ManifestNew::listLine(ManifestNew::rkspRows().at(0)),
             kRksp + QStringLiteral("    KM NAMA KAPAL YANG P16/03/2011  000777    15-03-2011"));
    WriteSetting(8, QStringLiteral("000041"));
    const ManifestMode in = ManifestMode::of(ManifestEntryMode::Inward);
    const auto made = ManifestNew::create(in, kRksp, false, QStringLiteral("AG1"), QDate(2011, 3, 20));
    auto col = [&](const char* c) { return headerColumn(home, in.tables.tblHeader, made.car, c).toString(); };
    QCOMPARE(col("tgbc10"), QStringLiteral("15/03/2011"));
    QCOMPARE(col("tgvoy"), QStringLiteral("10/03/2011"));
    QCOMPARE(col("tgtiba"), QStringLiteral("16/03/2011"));
}

// The guiless main runs the tests under a QCoreApplication, so no display is needed. The moc file
// has to be included below because the Q_OBJECT class is declared in this source file and not in a
// header; its name follows the source file's.
QTEST_GUILESS_MAIN(TestManifestRecord)
#include "test_manifest_record.moc"
