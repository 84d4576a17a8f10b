/*
 * Exercises the saving, changing and checking of manifest headers by calling ManifestSave and
 * ManifestFields directly, with no window involved. Apart from the table of field rules, a test
 * builds its own TestHome, fills it through addReferences, addManifests or both, bends single rows
 * or settings by SQL, makes the call and reads the tables back. A new header is judged by the CAR
 * it gets and by setting 8, the counter its last six digits come from. A refusal comes back as
 * text in the result, a database error as a thrown KavError, and after either one the tests expect
 * header, history and counter as they were before.
 */
#include "manifestfixture.h"
#include "testhome.h"

#include "common/data/settings.h"
#include "manifest/record/manifestfields.h"
#include "manifest/record/manifestsave.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QTest>

using namespace ManifestFixture;
using Field = ManifestSave::Result::Field;

// QTest runs the private slots in the order they are declared. A slot ending in _data is no test
// itself: it fills the rows for the slot of the same name, which then runs once for each row, so
// the two names must stay paired.
class TestManifestSave : public QObject
{
    Q_OBJECT
private slots:
    void fieldRules_data();
    void fieldRules();
    void newHeader();
    void newHeaderSequence_data();
    void newHeaderSequence();
    void newHeaderRefused_data();
    void newHeaderRefused();
    void newHeaderFailureKeepsCounter();
    void newHeaderOfAnAgentStoredWithBlanks();
    void newHeaderWithACodeItsTableLost();
    void changedHeader();
    void historyRule_data();
    void historyRule();
    void historyAndUpdateTogether();
    void typedAgentGoneBeforeTheSave_data();
    void typedAgentGoneBeforeTheSave();
    void bc10UsedElsewhere();
    void headerCheck();
};

namespace {
// A CAR has 26 characters: office, registration, day as yyyymmdd and a six digit number. This one
// splits into 040300, ABC123, 20110314 and 000123. The tests below compare such numbers whole, or
// cut out the last six digits.
const QString kRksp = QStringLiteral("040300ABC12320110314000123");
// Handed to the save as the current day, so the expected numbers do not depend on the clock. It
// differs from the arrival day 16/03/2011 in typed(), which shows that the CAR is built from this
// day and not from the arrival.
const QDate kDay(2011, 3, 20);

// Agent AG1 (office 040300, registration 654321), agent AG2 without office
// code, an RKSP arrival with BC 1.0 number 000777 and one without a number.
void addReferences(TestHome& home)
{
    home.addSettingsRow();
    // The login counts for historyRule, which expects this user in the history copy even after
    // setting 17 names another one.
    LogInAs(QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdkpbc, noreg) VALUES "
                             "('AG1', 'PT AGEN SATU', '040300', '654321'), ('AG2', 'PT DUA', '', '111111')"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('040300XYZ78920110301000001', '781'), (?, '781')"),
              {kRksp});
    // The arrival without a number comes first: a blank number must not find it.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                             "('040300XYZ78920110301000001', '1', '', NULL), (?, '1', '000777', '2011-03-15')"),
              {kRksp});
}

// The input of a save that succeeds once addReferences has run; tests spoil or change single
// fields of it. The choice boxes hold their full text, of which only the leading code is stored:
// "1 - Vessel" becomes "1". The member edited stays unset here; tests about a partly edited page
// assign a set of column names to it.
ManifestSave::HeaderInput typed()
{
    ManifestSave::HeaderInput in;
    in.kdkpbc = QStringLiteral("040300");
    in.idpguna = QStringLiteral("0-NPWP (15 digit)");
    in.npwppguna = QStringLiteral("012345678901234");
    in.namapguna = QStringLiteral("PT AGEN SATU");
    in.kodeagen = QStringLiteral("AG1");
    in.kdmoang = QStringLiteral("1 - Vessel");
    in.nmangk = QStringLiteral("KM BARU");
    in.nobc10 = QStringLiteral("000777");
    in.tgbc10 = QStringLiteral("15/03/2011");
    in.date = QStringLiteral("16032011");  // typed, the box not left yet
    in.time = QStringLiteral("0830");
    // One more than the 000041 most tests put in setting 8, so this is the number a window would
    // show next.
    in.agenda = QStringLiteral("000042");
    return in;
}

// A local static is built at the first call, not before main, and lives until the program ends, so
// the reference stays valid for all tests.
const ManifestMode& inward()
{
    static const ManifestMode m = ManifestMode::of(ManifestEntryMode::Inward);
    return m;
}

// Table and column names cannot be bound as SQL parameters, so they are put into the text; only
// the CAR is bound. Pass fixed names from the tests here, nothing that was typed.
QVariant column(TestHome& home, const QString& car, const char* name, const QString& table = QStringLiteral("tblInManHeader"))
{
    return home.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE car = ?").arg(QLatin1String(name), table), {car});
}

int count(TestHome& home, const QString& table, const QString& car)
{
    return home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(table), {car}).toInt();
}
}

void TestManifestSave::fieldRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // "refused", "format", "calendar" for a refusal

    // The number is brought to exactly six digits: filled with zeros on the left when short, cut
    // to its last six when long. So 1234567 loses its leading 1, and an emptied box gives six
    // zeros, which bc10UsedElsewhere treats as no number.
    QTest::newRow("bc10 five digits") << "bc10" << "12345" << "012345";
    QTest::newRow("bc10 emptied") << "bc10" << "" << "000000";
    QTest::newRow("bc10 seven digits") << "bc10" << "1234567" << "234567";
    // Hour 24 is accepted with minutes behind it, up to 59: 2430 passes, 2460 and 2500 do not.
    // Four digits get a colon, and a text that has one already stays as it is.
    QTest::newRow("time 2430") << "time" << "2430" << "24:30";
    QTest::newRow("time with colon") << "time" << "09:30" << "09:30";
    QTest::newRow("time empty") << "time" << "" << "";
    QTest::newRow("time 2460") << "time" << "2460" << "refused";
    QTest::newRow("time 2500") << "time" << "2500" << "refused";
    QTest::newRow("time three digits") << "time" << "930" << "refused";
    QTest::newRow("time letters") << "time" << "09ab" << "refused";
    // Two kinds of refusal are kept apart. A wrong length or a month outside 01 to 12 counts as
    // wrongly written; a day the month does not have, such as 00, 32 or 29 February 2005, counts
    // as not in the calendar. All zeros fall under the first kind, although their day is 00 too.
    QTest::newRow("date leap day") << "date" << "29022004" << "29/02/2004";
    QTest::newRow("date empty") << "date" << "" << "";
    QTest::newRow("date not leap") << "date" << "29022005" << "calendar";
    QTest::newRow("date day 32") << "date" << "32012004" << "calendar";
    QTest::newRow("date day 00") << "date" << "00012004" << "calendar";
    QTest::newRow("date month 13") << "date" << "01132004" << "format";
    QTest::newRow("date zeros") << "date" << "00000000" << "format";
    QTest::newRow("date seven") << "date" << "2902200" << "format";
    // For the two length rules the column typed holds the code that selects the limit, not a text
    // to measure. An empty code gives the short limit in both.
    QTest::newRow("ship name short") << "ship" << "" << "17";
    QTest::newRow("ship name 0") << "ship" << "0" << "17";
    QTest::newRow("ship name long") << "ship" << "1" << "35";
    QTest::newRow("bl short") << "bl" << "" << "20";
    QTest::newRow("bl long") << "bl" << "2" << "30";
}

void TestManifestSave::fieldRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    if (rule == QLatin1String("bc10")) {
        QCOMPARE(ManifestFields::bc10Number(typed), shown);
    } else if (rule == QLatin1String("time")) {
        // The preset text shows whether the function wrote its result. The row with an empty time
        // expects an empty text, so it would fail if the function accepted the time but left this
        // variable alone.
        QString out = QStringLiteral("unchanged");
        const bool ok = ManifestFields::timeText(typed, &out);
        QCOMPARE(ok ? out : QStringLiteral("refused"), shown);
    } else if (rule == QLatin1String("date")) {
        // The check rewrites its argument in place when it accepts the date, so it gets a copy.
        // The two refusing branches compare that copy with the original, because a refused text
        // must stay as the user typed it.
        QString t = typed;
        switch (ManifestFields::eightDigitDate(t)) {
        case TypedDateCheck::Accepted:
            QCOMPARE(t, shown);
            break;
        case TypedDateCheck::WronglyWritten:
            QCOMPARE(QStringLiteral("format"), shown);
            QCOMPARE(t, typed);
            break;
        case TypedDateCheck::NotInCalendar:
            QCOMPARE(QStringLiteral("calendar"), shown);
            QCOMPARE(t, typed);
            break;
        }
    } else if (rule == QLatin1String("ship")) {
        QCOMPARE(QString::number(ManifestFields::shipNameLimit(typed)), shown);
    } else {
        // Any rule name not tested above ends up here, so a new rule in the data needs its own
        // branch before this one.
        QCOMPARE(QString::number(ManifestFields::blNumberLimit(typed)), shown);
    }
}

void TestManifestSave::newHeader()
{
    TestHome home;
    addReferences(home);
    WriteSetting(8, QStringLiteral("000041"));
    const auto made = ManifestSave::insertHeader(inward(), typed(), QStringLiteral("AG1"), kDay);
    QVERIFY(made.saved());
    // The installation's registration for an ordinary user.
    QCOMPARE(made.car, QStringLiteral("040300ABC12320110320000042"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000042"));
    auto col = [&](const char* c) { return column(home, made.car, c); };
    QCOMPARE(col("carrksp").toString(), kRksp);
    QCOMPARE(col("status").toString(), QString());
    // A Null column also turns into an empty QString, so the comparison above would pass for it.
    // This line makes sure that an empty text was stored.
    QVERIFY(!col("status").isNull());
    QCOMPARE(col("idpguna").toString(), QStringLiteral("0"));
    QCOMPARE(col("kdmoang").toString(), QStringLiteral("1"));
    QCOMPARE(col("tgtiba").toString(), QStringLiteral("16/03/2011"));
    QCOMPARE(col("jamtiba").toString(), QStringLiteral("08:30"));
    QCOMPARE(col("tgbc10").toString(), QStringLiteral("15/03/2011"));
    // Empty fields are not all stored alike. The voyage date becomes one blank and the voyage
    // number an empty text, and further down an emptied ship name becomes a blank as well.
    // changedHeader expects the reverse for the voyage number and the ship name when a stored
    // header is updated.
    QCOMPARE(col("tgvoy").toString(), QStringLiteral(" "));
    QCOMPARE(col("novoy").toString(), QString());
    QCOMPARE(col("hjmlbl").toInt(), 0);

    // The all-agents user takes the agent's registration. A blank BC 1.0
    // number takes no RKSP, although an arrival without a number exists.
    auto in = typed();
    in.nobc10 = QStringLiteral("   ");
    in.nmangk.clear();
    const auto qav = ManifestSave::insertHeader(inward(), in, QStringLiteral("QAV"), kDay);
    // The same number 000042 can be used twice, since the registration 654321 in place of ABC123
    // already makes this a different CAR. The counter therefore has no reason to move on.
    QCOMPARE(qav.car, QStringLiteral("04030065432120110320000042"));
    QCOMPARE(column(home, qav.car, "carrksp").toString(), QString());
    QCOMPARE(column(home, qav.car, "nmangk").toString(), QStringLiteral(" "));

    // The BC 1.0 number is carried by the first header now: a window that
    // looked before it was saved asked nothing, so the save refuses it and
    // writes nothing. Asked and answered "Ya", it is saved.
    const auto unasked = ManifestSave::insertHeader(inward(), typed(), QStringLiteral("AG1"), kDay);
    QCOMPARE(unasked.refusal, QStringLiteral("No BC 1.0 000777 sudah terpakai dokumen manifest lain.\r\n"
                                             "Simpan lagi untuk menjawab pertanyaannya."));
    QCOMPARE(ReadSetting(8), QStringLiteral("000042"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 2);
    auto asked = typed();
    // Stands for the answer "Ya" to the question about the number in use. The three saves below
    // all carry 000777 again and would be refused without it.
    asked.bc10InUseAccepted = true;

    // The number shown is taken meanwhile: the next after the counter.
    const auto again = ManifestSave::insertHeader(inward(), asked, QStringLiteral("AG1"), kDay);
    QCOMPARE(again.car, QStringLiteral("040300ABC12320110320000043"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000043"));

    // The next after the counter is held as well (brought from another
    // installation): the first free number after it.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status) VALUES ('040300ABC12320110320000044', '01')"));
    const auto further = ManifestSave::insertHeader(inward(), asked, QStringLiteral("AG1"), kDay);
    QCOMPARE(further.car, QStringLiteral("040300ABC12320110320000045"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000045"));

    // Held by an outward manifest (made from the same counter in another
    // copy of the program): a CAR names one manifest, so the next free one.
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status) VALUES ('040300ABC12320110320000046', '02')"));
    const auto notShared = ManifestSave::insertHeader(inward(), asked, QStringLiteral("AG1"), kDay);
    QCOMPARE(notShared.car, QStringLiteral("040300ABC12320110320000047"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000047"));
}

void TestManifestSave::newHeaderSequence_data()
{
    // The header takes the number shown; the counter follows it only
    // forwards (or to the first number again after the last).
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("agenda");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("counter");
    // With 000122 stored and 000123 shown, header and counter both end at 000123. With 012345
    // stored, the lower 000123 is still given to the header but the counter stays, as otherwise
    // numbers already given out would come round again.
    QTest::newRow("shown") << "000122" << "000123" << "000123" << "000123";
    QTest::newRow("last") << "012345" << "099999" << "099999" << "099999";
    // The highest number is 099999, not 999999. The value after it starts again at 000001, and
    // this is the one case here in which the counter goes down.
    QTest::newRow("past the last") << "099999" << "100000" << "000001" << "000001";
    QTest::newRow("below the counter") << "012345" << "000123" << "000123" << "012345";
    // An empty box counts as number 1. That is below the counter, so the counter stays where it
    // is.
    QTest::newRow("empty") << "012345" << "" << "000001" << "012345";
}

void TestManifestSave::newHeaderSequence()
{
    QFETCH(QString, stored);
    QFETCH(QString, agenda);
    QFETCH(QString, sequence);
    QFETCH(QString, counter);
    TestHome home;
    addReferences(home);
    WriteSetting(8, stored);
    auto in = typed();
    in.agenda = agenda;
    const auto made = ManifestSave::insertHeader(inward(), in, QStringLiteral("AG1"), kDay);
    // The last six characters of the CAR are its number; the part before them is the same in all
    // rows.
    QCOMPARE(made.car.right(6), sequence);
    QCOMPARE(ReadSetting(8), counter);
}

void TestManifestSave::newHeaderRefused_data()
{
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("field");  // the field the window focuses
    // Each row spoils one input and leaves the others good, so the message can only come from that
    // input. The expected text is a fragment of the refusal, enough to tell which rule spoke.
    const QString ok = QStringLiteral("16032011");
    QTest::newRow("no agent") << "" << "AG1" << "ABC123" << ok << "0830" << "ID Kavrindolo Tidak Boleh Kosong...!"
                              << Field::Agent;
    QTest::newRow("agent without office") << "AG2" << "AG1" << "ABC123" << ok << "0830" << "kode kantor pabean agen AG2"
                                          << Field::Agent;
    QTest::newRow("unknown agent") << "ZZZ" << "AG1" << "ABC123" << ok << "0830" << "kode kantor pabean agen ZZZ"
                                   << Field::Agent;
    // The user is AG1 and not QAV, so the registration comes from the installation, setting 6. The
    // agent's own 654321 does not step in when that setting is empty or too short.
    QTest::newRow("no installation registration") << "AG1" << "AG1" << "" << ok << "0830" << "nomor registrasi instalasi"
                                                  << Field::Agent;
    QTest::newRow("short registration") << "AG1" << "AG1" << "AB1" << ok << "0830" << "tidak 6 karakter" << Field::Agent;
    QTest::newRow("date not a date") << "AG1" << "AG1" << "ABC123" << "31022011" << "0830" << "Penulisan tanggal salah"
                                     << Field::Date;
    QTest::newRow("time out of range") << "AG1" << "AG1" << "ABC123" << ok << "2460" << "Jam tidak valid." << Field::Time;
}

void TestManifestSave::newHeaderRefused()
{
    QFETCH(QString, agent);
    QFETCH(QString, user);
    QFETCH(QString, installation);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, message);
    QFETCH(Field, field);
    TestHome home;
    addReferences(home);
    // Has to follow addReferences, which sets up the settings this line overwrites.
    WriteSetting(6, installation);
    WriteSetting(8, QStringLiteral("000041"));
    auto in = typed();
    in.kodeagen = agent;
    in.date = date;
    in.time = time;
    const auto made = ManifestSave::insertHeader(inward(), in, user, kDay);
    QVERIFY(!made.saved());
    QVERIFY2(made.refusal.contains(message), qPrintable(made.refusal));
    QCOMPARE(made.field, field);
    // A refusal must cost no number: the counter stays and no header row exists. If the counter
    // moved first, each refused attempt would leave a gap.
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 0);
}

void TestManifestSave::newHeaderFailureKeepsCounter()
{
    TestHome home;
    addReferences(home);
    WriteSetting(8, QStringLiteral("000041"));
    // RAISE(ABORT) undoes the failing statement only and leaves an open transaction open. A
    // counter written earlier in the same save would thus go back only if the save itself rolls
    // back.
    home.exec(QStringLiteral("CREATE TRIGGER break_insert BEFORE INSERT ON tblInManHeader BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestSave::insertHeader(inward(), typed(), QStringLiteral("AG1"), kDay));
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
}

// An agent another installation stored with blanks around its code or in
// small letters is the agent typed: its office and registration make the
// number, instead of the save refusing it as an agent without an office.
void TestManifestSave::newHeaderOfAnAgentStoredWithBlanks()
{
    TestHome home;
    addReferences(home);
    home.exec(QStringLiteral("UPDATE tblShipping SET kodeagen = ' ag1 ' WHERE kodeagen = 'AG1'"));
    WriteSetting(8, QStringLiteral("000041"));
    // Both ways to the registration are tried: QAV takes it from the agent's row, AG1 from setting
    // 6. The CARs differ by it, so both headers can have the number 000042.
    for (const QString& user : {QStringLiteral("QAV"), QStringLiteral("AG1")}) {
        auto in = typed();
        in.kodeagen = QStringLiteral("AG1");
        in.bc10InUseAccepted = true;  // the second takes the first's arrival
        const auto made = ManifestSave::insertHeader(inward(), in, user, kDay);
        QVERIFY2(made.saved(), qPrintable(made.refusal));
        QVERIFY2(made.car.startsWith(user == QLatin1String("QAV") ? QStringLiteral("040300654321")
                                                                   : QStringLiteral("040300") + ReadSetting(6).trimmed()),
                 qPrintable(made.car));
    }
    // The header stores the code as it was typed, AG1, and not the form " ag1 " from the agent
    // table.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE kodeagen = 'AG1'")).toInt(), 2);
}

// A new header writes every box: a code its table lost after the box was
// left (another copy deleted the berth) is refused in the box's words before
// the counter moves; the page keeps it, for the clerk to choose again.
void TestManifestSave::newHeaderWithACodeItsTableLost()
{
    TestHome home;
    addReferences(home);
    WriteSetting(8, QStringLiteral("000041"));
    auto in = typed();
    in.kade = QStringLiteral("ZZ01");
    const auto r = ManifestSave::insertHeader(inward(), in, QStringLiteral("AG1"), kDay);
    QCOMPARE(r.refusal, QStringLiteral("Kode kade tidak terdaftar. Gunakan tombol F1."));
    // Besides the message the result names the column, so the caller can tell which box is meant.
    QCOMPARE(r.column, QStringLiteral("kade"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 0);
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
    // The same input passes once the code exists, which shows that the missing code alone caused
    // the refusal.
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat) VALUES ('ZZ01')"));
    QVERIFY(ManifestSave::insertHeader(inward(), in, QStringLiteral("AG1"), kDay).saved());
    QCOMPARE(home.scalar("SELECT kade FROM tblInManHeader").toString(), QStringLiteral("ZZ01"));
}

void TestManifestSave::changedHeader()
{
    TestHome home;
    addReferences(home);
    addManifests(home);
    auto in = typed();
    in.nobc10.clear();
    in.novoy.clear();
    in.nmangk.clear();
    // Dashes are accepted as well as plain digits; both are stored with slashes.
    in.date = QStringLiteral("17-03-2011");
    in.time = QStringLiteral("0915");
    QVERIFY(ManifestSave::updateHeader(inward(), kCarA, in, kDay).saved());
    // Without a BC 1.0 number the stored date stays; the car and the totals are kept.
    QCOMPARE(column(home, kCarA, "tgbc10").toString(), QStringLiteral("01/03/2024"));
    QCOMPARE(column(home, kCarA, "novoy").toString(), QStringLiteral(" "));
    QCOMPARE(column(home, kCarA, "nmangk").toString(), QString());
    QCOMPARE(column(home, kCarA, "tgtiba").toString(), QStringLiteral("17/03/2011"));
    QCOMPARE(column(home, kCarA, "jamtiba").toString(), QStringLiteral("09:15"));
    QCOMPARE(column(home, kCarA, "hjmlbl").toInt(), 1234);
    QCOMPARE(column(home, kCarA, "status").toString(), QStringLiteral("00"));

    // A Null status becomes EDIT; a queued one is refused and kept.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = NULL WHERE car = ?"), {kCarB});
    QVERIFY(ManifestSave::updateHeader(inward(), kCarB, in, kDay).saved());
    QCOMPARE(column(home, kCarB, "status").toString(), QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02' WHERE car = ?"), {kCarB});
    // A marker value. The save before this one wrote 040300, so finding that still in the row
    // shows that the refused save wrote nothing at all.
    in.kdkpbc = QStringLiteral("999999");
    const auto queued = ManifestSave::updateHeader(inward(), kCarB, in, kDay);
    QCOMPARE(queued.refusal, QStringLiteral("Data Tidak Bisa Diubah"));
    QCOMPARE(column(home, kCarB, "kdkpbc").toString(), QStringLiteral("040300"));

    // A BC 1.0 number written anew that another manifest (A) carries, not
    // asked about: refused, nothing written; asked and answered "Ya", or
    // the number B stores already: saved.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {kCarB});
    // The first save in this test gave A an empty number, so it is set again to make the two
    // manifests collide.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc10 = '000123' WHERE car = ?"), {kCarA});
    in = typed();
    in.nobc10 = QStringLiteral("000123");
    in.edited = QSet<QString>{QStringLiteral("nobc10")};
    QCOMPARE(ManifestSave::updateHeader(inward(), kCarB, in, kDay).refusal,
             QStringLiteral("No BC 1.0 000123 sudah terpakai dokumen manifest lain.\r\n"
                            "Simpan lagi untuk menjawab pertanyaannya."));
    QCOMPARE(column(home, kCarB, "nobc10").toString(), QString());
    in.bc10InUseAccepted = true;
    QVERIFY(ManifestSave::updateHeader(inward(), kCarB, in, kDay).saved());
    QCOMPARE(column(home, kCarB, "nobc10").toString(), QStringLiteral("000123"));
    // The answer is taken back, but B now stores 000123 itself. Keeping one's own number needs no
    // question, even though A carries it too.
    in.bc10InUseAccepted = false;
    QVERIFY(ManifestSave::updateHeader(inward(), kCarB, in, kDay).saved());
}

void TestManifestSave::historyRule_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("copies");
    // Only status 21 leads to a history copy. Status 31 has the same BC 1.1 label but gives none,
    // and neither do the two states before it.
    QTest::newRow("BC 1.1 21") << "21" << 1;
    QTest::newRow("BC 1.1 31") << "31" << 0;
    QTest::newRow("EDIT") << "00" << 0;
    QTest::newRow("READY") << "01" << 0;
}

void TestManifestSave::historyRule()
{
    QFETCH(QString, status);
    QFETCH(int, copies);
    TestHome home;
    addReferences(home);
    addManifests(home);
    // The old ship name differs from the KM BARU in typed(), so the copy and the changed header
    // can be told apart.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?, nmangk = 'KM LAMA' WHERE car = ?"), {status, kCarA});
    // A login in another program on the database rewrites setting 17; the
    // copy names the user this program logged in.
    WriteSetting(17, QStringLiteral("AG2"));
    QVERIFY(ManifestSave::updateHeader(inward(), kCarA, typed(), kDay).saved());
    QCOMPARE(count(home, QStringLiteral("tblhisInmanHeader"), kCarA), copies);
    if (copies) {
        // The copy holds the header as it stood, with the day and the user.
        QCOMPARE(column(home, kCarA, "nmangk", QStringLiteral("tblhisInmanHeader")).toString(), QStringLiteral("KM LAMA"));
        QCOMPARE(column(home, kCarA, "hjmlbl", QStringLiteral("tblhisInmanHeader")).toInt(), 1234);
        // The quotes are part of the SQL and make the database read the word as a column name. The
        // day is kDay written as ddmmyyyy, without separators.
        QCOMPARE(column(home, kCarA, "\"Date\"", QStringLiteral("tblhisInmanHeader")).toString(), QStringLiteral("20032011"));
        QCOMPARE(column(home, kCarA, "\"user\"", QStringLiteral("tblhisInmanHeader")).toString(), QStringLiteral("AG1"));
        QCOMPARE(column(home, kCarA, "flagubah").toString(), QStringLiteral("1"));
    } else {
        QVERIFY(column(home, kCarA, "flagubah").isNull());
    }
    QCOMPARE(column(home, kCarA, "nmangk").toString(), QStringLiteral("KM BARU"));
    // Saved again: no second copy.
    QVERIFY(ManifestSave::updateHeader(inward(), kCarA, typed(), kDay).saved());
    QCOMPARE(count(home, QStringLiteral("tblhisInmanHeader"), kCarA), copies);
}

void TestManifestSave::historyAndUpdateTogether()
{
    TestHome home;
    addReferences(home);
    addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21' WHERE car = ?"), {kCarA});
    // The trigger fires only for an update that sets nmangk. Writing the history copy, or setting
    // flagubah alone, gets past it, so the failure can come after those steps. They must then be
    // rolled back with it, or a copy would remain of a change that never happened.
    home.exec(QStringLiteral("CREATE TRIGGER break_update BEFORE UPDATE OF nmangk ON tblInManHeader "
                             "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestSave::updateHeader(inward(), kCarA, typed(), kDay));
    QCOMPARE(count(home, QStringLiteral("tblhisInmanHeader"), kCarA), 0);
    QVERIFY(column(home, kCarA, "flagubah").isNull());
    QCOMPARE(column(home, kCarA, "nmangk").toString(), QStringLiteral("KM CONTOH"));
}

void TestManifestSave::typedAgentGoneBeforeTheSave_data()
{
    QTest::addColumn<QString>("stored");   // the header's agent before the change
    QTest::addColumn<QString>("typed");    // the agent box at the save
    QTest::addColumn<bool>("agentTyped");  // the agent box edited in this change
    QTest::addColumn<bool>("deleted");     // the typed agent deleted elsewhere after its box was left
    QTest::addColumn<QString>("kept");     // the agent stored after the save
    QTest::newRow("typed, deleted since") << "AG1" << "AG2" << true << true << "AG1";
    QTest::newRow("typed, still there") << "AG1" << "AG2" << true << false << "AG2";
    // An agent missing from the table blocks the save only if its box was edited. A header that
    // came with an unknown agent can still have its other fields changed, and keeps that agent.
    QTest::newRow("stored one missing, untouched") << "ZZ9" << "ZZ9" << false << false << "ZZ9";
}

void TestManifestSave::typedAgentGoneBeforeTheSave()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, agentTyped);
    QFETCH(bool, deleted);
    QFETCH(QString, kept);
    TestHome home;
    addReferences(home);
    addManifests(home);
    // A BC 1.1 header: a refused change leaves no history copy either.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', kodeagen = ? WHERE car = ?"), {stored, kCarA});
    // The fetched text named typed hides the function of the same name, so the function is called
    // through the global scope.
    auto in = ::typed();
    in.kodeagen = typed;
    in.namapguna = QStringLiteral("PT DUA");
    // Limits the change to the named columns. The agent joins them only in the rows where its box
    // was edited.
    in.edited = QSet<QString>{QStringLiteral("namapguna")};
    if (agentTyped)
        *in.edited << QStringLiteral("kodeagen");
    if (deleted)
        home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen = ?"), {typed});
    const auto result = ManifestSave::updateHeader(inward(), kCarA, in, kDay);
    QCOMPARE(result.saved(), !deleted);
    QCOMPARE(column(home, kCarA, "kodeagen").toString(), kept);
    if (deleted) {
        QCOMPARE(result.refusal, QStringLiteral("Kode agen sodravemi tidak terdaftar. Gunakan tombol F1."));
        QCOMPARE(result.field, Field::Agent);
        // The name was a valid change in itself, but one refused field holds back the whole save.
        QCOMPARE(column(home, kCarA, "namapguna").toString(), QStringLiteral("PT AGEN SATU"));
        QCOMPARE(count(home, QStringLiteral("tblhisInmanHeader"), kCarA), 0);
        QVERIFY(column(home, kCarA, "flagubah").isNull());
    } else {
        QCOMPARE(column(home, kCarA, "namapguna").toString(), QStringLiteral("PT DUA"));
    }
}

void TestManifestSave::bc10UsedElsewhere()
{
    TestHome home;
    addManifests(home);
    const ManifestTables t = inward().tables;
    QVERIFY(ManifestSave::bc10UsedElsewhere(t, QStringLiteral("000123")));
    // The third argument leaves out the manifest being edited. A is the only one with 000123, so
    // without itself nobody uses the number.
    QVERIFY(!ManifestSave::bc10UsedElsewhere(t, QStringLiteral("000123"), kCarA));
    QVERIFY(!ManifestSave::bc10UsedElsewhere(t, QStringLiteral("000124")));
    // B really stores the six zeros here, and still they do not count as used: they stand for no
    // number, which many manifests may share.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc10 = '000000' WHERE car = ?"), {kCarB});
    QVERIFY(!ManifestSave::bc10UsedElsewhere(t, QStringLiteral("000000")));
    QVERIFY(!ManifestSave::bc10UsedElsewhere(t, QString()));
    // The other direction does not count.
    QVERIFY(!ManifestSave::bc10UsedElsewhere(ManifestTables::of(ManifestDirection::Outward), QStringLiteral("000123")));
}

void TestManifestSave::headerCheck()
{
    TestHome home;
    addReferences(home);
    addManifests(home);
    // A's BC 1.0 number is in no arrival row: EDIT, with the finding.
    QCOMPARE(ManifestSave::checkHeader(inward(), kCarA).size(), 1);
    QCOMPARE(column(home, kCarA, "status").toString(), QStringLiteral("00"));
    QCOMPARE(column(home, kCarA, "lengkap").toInt(), 0);
    QCOMPARE(column(home, kCarA, "nihil").toInt(), 0);
    // 000777 is the number of the arrival from addReferences. A keeps its stored BC 1.0 date in
    // 2024 while the arrival has 2011-03-15, and the check is still expected to find it. Setting
    // nihil to 0 first makes sure that the -1 expected for B below was written by the check.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc10 = '000777', nihil = 0 WHERE car IN (?, ?)"), {kCarA, kCarB});
    QVERIFY(ManifestSave::checkHeader(inward(), kCarA).isEmpty());
    QCOMPARE(column(home, kCarA, "status").toString(), QStringLiteral("01"));
    QCOMPARE(column(home, kCarA, "lengkap").toInt(), -1);
    // B has no pos or recap rows: nil.
    QVERIFY(ManifestSave::checkHeader(inward(), kCarB).isEmpty());
    QCOMPARE(column(home, kCarB, "nihil").toInt(), -1);
    // Outward manifests have no BC 1.0 number to find.
    home.exec(QStringLiteral("UPDATE tblOutManHeader SET status = '00' WHERE car = ?"), {kCarC});
    QVERIFY(ManifestSave::checkHeader(ManifestMode::of(ManifestEntryMode::Outward), kCarC).isEmpty());
    QCOMPARE(column(home, kCarC, "status", QStringLiteral("tblOutManHeader")).toString(), QStringLiteral("01"));
}

// This main creates a QCoreApplication only, so the tests run without a display. The moc file has
// to be included after it because the class with Q_OBJECT is declared in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TestManifestSave)
#include "test_manifest_save.moc"
