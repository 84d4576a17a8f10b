/*
 * Checks how JKSP documents and their arrival rows are numbered, checked, saved and deleted. Tests
 * that need the database open their own TestHome and fill it through JkspFixture, then hand a form
 * to JkspRecord or a row to JkspDetailRecord and read tblHeaderPKK, tblDetilPKK and the counters
 * back. Setting 9 holds the next agenda number and setting 10 the next arrival number. The record
 * code returns outcomes and notices instead of opening dialogs, which the tests confirm by a
 * DialogScript that has counted nothing. Functions ending in _data supply the rows for the test of
 * the same name.
 */
#include "jkspfixture.h"
#include "testhome.h"

#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/arrivalfields.h"
#include "arrival/rksp/rksprecord.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"

#include <QTest>

using namespace JkspFixture;

namespace {
// The table name is joined into the text because SQL cannot bind an identifier; the car is bound.
// The match is exact, so a car stored with a blank after it is not counted here.
int rows(TestHome& home, const QString& table, const QString& car)
{
    return home.scalar(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE car = ?"), {car}).toInt();
}

// Reads the header table only. A NULL comes back as an empty string, so a test that must tell the
// two apart asks home.scalar itself.
QString column(TestHome& home, const char* col, const QString& car)
{
    return home.scalar(QStringLiteral("SELECT ") + QString::fromLatin1(col) + QStringLiteral(" FROM tblHeaderPKK WHERE car = ?"),
                       {car})
        .toString();
}

// A new vessel document of AG1 as the window holds it after a ship was chosen.
JkspForm newVesselForm(const QString& noaju = QStringLiteral("700041"))
{
    // Starts from the complete browse view and undoes what a new document lacks. The default
    // number is the counter value setUp writes. The ship is in the form of the choice list,
    // register in brackets before the name, and the two drafts are empty, so the form is
    // incomplete as it stands.
    JkspForm f = storedForm(QString(), noaju);
    f.isNew = true;
    f.storedCar.clear();
    f.shipText = QStringLiteral("[ R001 ] KAPAL CONTOH");
    f.grt = QStringLiteral("1000.50");
    f.loa = QStringLiteral("120.00");
    f.haluan.clear();
    f.buritan.clear();
    return f;
}
}

// "Cek" as the window runs it: what it tells is shown, the word it leaves
// in the status box is returned.
static QString shownCek(const JkspForm& form, const QString& word, const QString& car)
{
    // Cek only returns its notices. Showing them here is what lets the DialogScript of the calling
    // test see them, so such a test creates its script before calling this.
    const JkspRecord::CekOutcome out = JkspRecord::Cek(form, word, car);
    ShowNotices(out.notices);
    return out.word;
}

// Qt Test runs the private slots in the order they are declared and calls a _data slot before its
// namesake, once for all its rows. A test that is defined but not declared here would not compile,
// and one declared outside the private slots would not run.
class TestJkspRecord : public QObject
{
    Q_OBJECT
private slots:
    void nextAgendaNumber_data();
    void nextAgendaNumber();
    void offerAdvancesAtOnce();
    void statusWord_data();
    void statusWord();
    void gates_data();
    void gates();
    void buildCar();
    void describeCodeBindsItsValue();

    void checkListsEveryMissingItem();
    void checkFlagsAndLandKind();
    void saveNewIncompleteOnYa();
    void saveStopsOnTidakAndBatal();
    void saveRefusesExistingCarAndWrongLength();
    void saveInsertDefaults();
    void editKeepsCarAndChecksStoredRows();
    void editBlankValues();
    void agentCodeStoredWithBlanks();
    void cek();
    void deleteIsOneTransaction();

    void timeText_data();
    void timeText();
    void insertColon_data();
    void insertColon();
    void nextArrivalNumber_data();
    void nextArrivalNumber();
    void checkFields();
    void newRowAdvancesCounterAndRefusesDuplicates();
    void numbersStoredWithBlanksAroundThem();
    void changedRowKeepsOtherColumns();
    void settledDocumentKeepsItsRows_data();
    void settledDocumentKeepsItsRows();
    void lastArrivalRowDeletedTakesReadyBackToEdit();
    void filesCannotHoldItStoredWithTheChangeOrNotAtAll();
    void listLines();
};

// The next number is a 7 followed by the last five digits plus one: 612345 gives 12345 + 1 =
// 12346, so 712346. Text without digits and an empty setting count as 0 and give 700001.
void TestJkspRecord::nextAgendaNumber_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("stored");
    QTest::newRow("next") << "700041" << "700042";
    QTest::newRow("wraps") << "799999" << "700001";
    QTest::newRow("empty") << "" << "700001";
    QTest::newRow("zero") << "700000" << "700001";
    QTest::newRow("not 7") << "612345" << "712346";
    // The wrap to 700001 belongs to 799999 alone. Here 99999 + 1 = 100000 is cut to its last five
    // digits, 00000, which leaves 700000.
    QTest::newRow("99999 not 799999") << "899999" << "700000";
    QTest::newRow("letters") << "ABCDE" << "700001";
}

void TestJkspRecord::nextAgendaNumber()
{
    QFETCH(QString, offered);
    QFETCH(QString, stored);
    QCOMPARE(JkspRecord::NextAgendaNumber(offered), stored);
}

// Offering and advancing are one step: the call returns the number the setting held and the
// setting already names the next one. A number that is offered and then dropped is therefore not
// offered again.
void TestJkspRecord::offerAdvancesAtOnce()
{
    TestHome home;
    setUp(home);
    QCOMPARE(JkspRecord::OfferAgendaNumber(), QStringLiteral("700041"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700042"));
    QCOMPARE(JkspRecord::OfferAgendaNumber(), QStringLiteral("700042"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700043"));
    // 799999 is still given out; only the number after it skips 700000 and starts at 700001.
    WriteSetting(9, QStringLiteral("799999"));
    QCOMPARE(JkspRecord::OfferAgendaNumber(), QStringLiteral("799999"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700001"));
    // A new installation's counter (and a wrap that left 700000): the first
    // JKSP gets the first number of the range.
    WriteSetting(9, QStringLiteral("700000"));
    QCOMPARE(JkspRecord::OfferAgendaNumber(), QStringLiteral("700001"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700002"));
}

// 06 and 07 share the word REJECT, so a word cannot be turned back into its code. An empty code
// gives an empty word.
void TestJkspRecord::statusWord_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::newRow("00") << "00" << "EDIT";
    QTest::newRow("01") << "01" << "READY";
    QTest::newRow("02") << "02" << "QUEUED";
    QTest::newRow("03") << "03" << "DELIVERED";
    QTest::newRow("04") << "04" << "COMPLETED";
    QTest::newRow("05") << "05" << "BC 1.0";
    QTest::newRow("06") << "06" << "REJECT";
    QTest::newRow("07") << "07" << "REJECT";
    QTest::newRow("99") << "99" << "ERRORS";
    QTest::newRow("none") << "" << "";
}

void TestJkspRecord::statusWord()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QCOMPARE(JkspRecord::StatusWord(code), word);
}

// An empty message means the step is allowed. An empty box refuses both steps with messages of its
// own; otherwise the numeric value of the code decides. Editing is open at 00 and 01, deleting at
// those two and at 05 and 99.
void TestJkspRecord::gates_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("editMessage");
    QTest::addColumn<QString>("deleteMessage");
    const QString noEdit = QStringLiteral("Dokumen sudah tidak dapat diubah lagi.");
    const QString noDelete = QStringLiteral("Dokumen ini tidak dapat dihapus.");
    QTest::newRow("empty box") << "" << "" << "Tidak ada dokumen yang siap diedit."
                               << "Tidak ada dokumen siap dihapus.";
    QTest::newRow("00") << "EDIT" << "00" << "" << "";
    QTest::newRow("01") << "READY" << "01" << "" << "";
    QTest::newRow("02") << "QUEUED" << "02" << noEdit << noDelete;
    QTest::newRow("03") << "DELIVERED" << "03" << noEdit << noDelete;
    QTest::newRow("04") << "COMPLETED" << "04" << noEdit << noDelete;
    QTest::newRow("05") << "BC 1.0" << "05" << noEdit << "";
    QTest::newRow("06") << "REJECT" << "06" << noEdit << noDelete;
    QTest::newRow("99") << "ERRORS" << "99" << noEdit << "";
    // XX has the value 0 and is treated like 00, although the box says REJECT: the word in the box
    // does not decide once it is not empty.
    QTest::newRow("letters count as 0") << "REJECT" << "XX" << "" << "";
}

void TestJkspRecord::gates()
{
    QFETCH(QString, box);
    QFETCH(QString, code);
    QFETCH(QString, editMessage);
    QFETCH(QString, deleteMessage);
    QCOMPARE(JkspRecord::EditRefusal(box, code).message, editMessage);
    QCOMPARE(JkspRecord::DeleteRefusal(box, code).message, deleteMessage);
}

void TestJkspRecord::buildCar()
{
    TestHome home;
    setUp(home);
    const QString car = JkspRecord::BuildCar(QStringLiteral("AG1"), kTgaju, QStringLiteral("700001"));
    // The number is office 040300, registration 123456, date 20210303 and agenda number 700001, so
    // 6 + 6 + 8 + 6 = 26 characters.
    QCOMPARE(car, QStringLiteral("04030012345620210303700001"));
    QCOMPARE(car.size(), 26);
    // An agent that is not in tblShipping adds neither office nor registration, and no error is
    // raised. The 14 characters that remain are what the length check in SaveDocument catches.
    QCOMPARE(JkspRecord::BuildCar(QStringLiteral("ZZZ"), kTgaju, QStringLiteral("700001")),
             QStringLiteral("20210303700001"));
}

// The first argument picks the table, the second is the code to look up. A code that is not found
// gives an empty string, while a kind the function does not know raises a KavError. The text with
// quotes must be compared as one code; joined into the SQL it would have matched the agents
// instead.
void TestJkspRecord::describeCodeBindsItsValue()
{
    TestHome home;
    setUp(home);
    QCOMPARE(JkspRecord::DescribeCode(QStringLiteral("Agen"), QStringLiteral("AG1")), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(JkspRecord::DescribeCode(QStringLiteral("Partner"), kOffice), QStringLiteral("KPU PRIOK"));
    QCOMPARE(JkspRecord::DescribeCode(QStringLiteral("Port"), QStringLiteral("IDTPP")), QStringLiteral("TANJUNG PRIOK"));
    // A quote is a character of the code like any other.
    QCOMPARE(JkspRecord::DescribeCode(QStringLiteral("Agen"), QStringLiteral("A' OR '1'='1")), QString());
    QVERIFY_THROWS_EXCEPTION(KavError, JkspRecord::DescribeCode(QStringLiteral("Kapal"), QStringLiteral("X")));
}

void TestJkspRecord::checkListsEveryMissingItem()
{
    TestHome home;
    setUp(home);
    // Only the ship panel is on, which brings in the ship items; the rest of the form is blank.
    // The order and the exact text are part of the expectation. Each item starts with a line
    // break, so the list can be put straight behind a heading, and an empty list means a complete
    // document.
    JkspForm f;
    f.isNew = true;
    f.shipPanel = true;
    const QString expected = QStringLiteral(
        "\r\n- Kode KPBC belum diisi.\r\n- Jenis sarana angkut belum dipilih.\r\n- Kode agen sodravemi belum diisi."
        "\r\n- Nama kapal belum diisi.\r\n- Nomor register kapal belum diisi.\r\n- GRT kapal belum diisi."
        "\r\n- LOA kapal belum diisi.\r\n- Draft depan (haluan) kapal belum diisi."
        "\r\n- Draft belakang (buritan) kapal belum diisi."
        "\r\n  (Draft tidak diketik di jendela JKSP: tersimpan 0 saat dokumen disimpan.)"
        "\r\n- Nama agen/pemberitahu belum diisi."
        "\r\n- Kode bendera kapal belum diisi.\r\n- Kode pelabuhan bongkar belum diisi."
        "\r\n- Detil kedatangan kapal belum diisi.");
    QCOMPARE(JkspRecord::CheckDocument(f, QString()), expected);

    // The stored document with a row is complete; without its row it is not.
    addDocument(home, carOf(QStringLiteral("700001")), QStringLiteral("700001"), QStringLiteral("00"));
    QCOMPARE(JkspRecord::CheckDocument(storedForm(carOf(QStringLiteral("700001"))), carOf(QStringLiteral("700001"))),
             QString());
    // The form is as complete as the one above. What differs is the car: the arrival item is
    // decided by the rows stored in tblDetilPKK under that car, not by anything in the form.
    QCOMPARE(JkspRecord::CheckDocument(storedForm(carOf(QStringLiteral("700002"))), carOf(QStringLiteral("700002"))),
             QStringLiteral("\r\n- Detil kedatangan kapal belum diisi."));
}

void TestJkspRecord::checkFlagsAndLandKind()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));

    JkspForm f = storedForm(car);
    // The codes for flag and port stay filled while their description labels are emptied. That is
    // what turns "belum diisi" into "tidak terdaftar": a code is taken as unknown when its label
    // shows nothing.
    f.kdkpbc = QStringLiteral("040100");  // an office without a business partner
    f.lblCountry.clear();                 // a flag that tblCountry lacks
    f.lblPelbkr.clear();
    QCOMPARE(JkspRecord::CheckDocument(f, car),
             QStringLiteral("\r\n- KPBC tidak ada dalam bisnis partner.\r\n- Kode bendera kapal tidak terdaftar."
                            "\r\n- Kode pelabuhan bongkar tidak terdaftar."));

    // A land conveyance is complete without any carrier data.
    JkspForm land = storedForm(car);
    // Both panels are off and the name, register and flag are blank, yet nothing is listed. The
    // office, the port and the stored arrival row are still there to satisfy the items that do not
    // depend on the carrier.
    land.modaText = QStringLiteral("3 - Land Tools");
    land.shipPanel = false;
    land.shipText.clear();
    land.regkapal.clear();
    land.flagvoy.clear();
    QCOMPARE(JkspRecord::CheckDocument(land, car), QString());
}

void TestJkspRecord::saveNewIncompleteOnYa()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    // An incomplete document stops the save, with nothing written, for the
    // window to ask; the user's "Ya" saves it.
    const JkspRecord::SaveOutcome asked = JkspRecord::SaveDocument(newVesselForm());
    QVERIFY(asked.incomplete);
    QVERIFY(!asked.stored);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    const Notice question = JkspRecord::IncompleteQuestion();
    QCOMPARE(question.text, QStringLiteral("Dokumen JKSP belum lengkap.\r\nAnda tetap ingin menyimpannya ?"));
    QCOMPARE(question.buttons, 5);
    QCOMPARE(question.icon, 5);
    QCOMPARE(question.defaultButton, int(MBoxDefault::Ya));
    // Keep carries the user's consent into a second call with the same form. The new car has no
    // arrival rows yet, so the document is still incomplete: it is stored as 00 and the list of
    // missing items comes back with the outcome.
    const JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(newVesselForm(), JkspRecord::Incomplete::Keep);
    QVERIFY(out.stored);
    QVERIFY(!out.incomplete);
    QCOMPARE(script.count(), 0);  // the record shows nothing
    QCOMPARE(out.car, carOf(QStringLiteral("700041"), kTgaju));
    QCOMPARE(out.car.size(), 26);
    QCOMPARE(out.status, QStringLiteral("00"));
    QVERIFY(out.missing.endsWith(QStringLiteral("\r\n- Detil kedatangan kapal belum diisi.")));
    QCOMPARE(column(home, "kddok", out.car), QStringLiteral("957"));
    QCOMPARE(column(home, "status", out.car), QStringLiteral("00"));
    QCOMPARE(column(home, "tgaju", out.car), QStringLiteral("2021-03-03"));
    QCOMPARE(column(home, "nmkapal", out.car), QStringLiteral("KAPAL CONTOH"));
    // The identity is the agent's kdnpwp followed by npwp: "0" and "012345678901234" make
    // 0012345678901234. Name and address come from tblShipping too, not from the form.
    QCOMPARE(column(home, "idagen", out.car), QStringLiteral("0012345678901234"));
    QCOMPARE(column(home, "nmagen", out.car), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(column(home, "almagen", out.car), QStringLiteral("JL SATU 1"));
    QCOMPARE(column(home, "moda", out.car), QStringLiteral("1"));
    // tgdok takes the day of saving, whereas tgaju keeps the agenda date of the form.
    QCOMPARE(column(home, "tgdok", out.car), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // Saving never touches the counter.
    QCOMPARE(ReadSetting(9), QStringLiteral("700041"));
}

void TestJkspRecord::saveStopsOnTidakAndBatal()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    // Until the user says "Ya" nothing is written; "Batal" goes back to the
    // agenda number of a new document and to the KPBC code of an edited one.
    JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(newVesselForm());
    QVERIFY(out.incomplete);
    QVERIFY(!out.stored);
    // The outcome names no field at this point, because the question has not been answered yet.
    // The window asks IncompleteFocus for the field only after the user backs out.
    QCOMPARE(out.focus, JkspRecord::Field::None);
    QCOMPARE(JkspRecord::IncompleteFocus(newVesselForm()), JkspRecord::Field::Noaju);
    const QString car = carOf(QStringLiteral("700001"));
    addDocument(home, car, QStringLiteral("700001"), QStringLiteral("00"), false);
    JkspForm edited = storedForm(car);
    edited.pelbkr.clear();
    out = JkspRecord::SaveDocument(edited);
    QVERIFY(out.incomplete);
    QCOMPARE(JkspRecord::IncompleteFocus(edited), JkspRecord::Field::Kdkpbc);
    // The form has this field empty, so the old value in the table shows that the edited document
    // was not touched.
    QCOMPARE(column(home, "pelbkr", car), QStringLiteral("IDTPP"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    QCOMPARE(script.count(), 0);
}

void TestJkspRecord::saveRefusesExistingCarAndWrongLength()
{
    TestHome home;
    setUp(home);
    const QString car = carOf(QStringLiteral("700041"));
    addDocument(home, car, QStringLiteral("700041"), QStringLiteral("05"));
    DialogScript script;
    // Keep takes the incomplete question out of the way, so that the refusal seen here can only
    // come from the number. The status stays 05, which shows that the stored document was not
    // overwritten.
    JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(newVesselForm(), JkspRecord::Incomplete::Keep);
    QVERIFY(!out.stored);
    QCOMPARE(out.notices.size(), 1);
    QCOMPARE(out.notices.last().text, QStringLiteral("Nomor pengajuan ini sudah ada."));
    QCOMPARE(out.notices.last().icon, 3);
    QCOMPARE(out.notices.last().title, QStringLiteral("Informasi"));
    QCOMPARE(out.focus, JkspRecord::Field::Noaju);
    QCOMPARE(column(home, "status", car), QStringLiteral("05"));

    // Its header gone, an arrival row an older database left holds the
    // number: the new JKSP is not stored beside it.
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    // Arrival rows are tied to a document by its car alone. A new header with this number would
    // take over the old row as its own, so the number counts as taken while a row in tblDetilPKK
    // still bears it.
    out = JkspRecord::SaveDocument(newVesselForm(), JkspRecord::Incomplete::Keep);
    QVERIFY(!out.stored);
    QCOMPARE(out.notices.last().text, QStringLiteral("Nomor pengajuan ini sudah ada."));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    // Puts a header back so that the final count of 1 has a meaning: the agent tried next must not
    // add a second.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, status) VALUES (?, '957', '05')"), {car});

    // An agent without office code and registration would give a short number.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG3', 'PT AGEN TIGA')"));
    JkspForm f = newVesselForm(QStringLiteral("700050"));
    // AG3 has neither office nor registration, so the car comes to 8 + 6 = 14 characters. The
    // cause lies with the agent, and the focus goes to the agent code rather than to the agenda
    // number.
    f.kode = QStringLiteral("AG3");
    out = JkspRecord::SaveDocument(f, JkspRecord::Incomplete::Keep);
    QVERIFY(!out.stored);
    QVERIFY(out.notices.last().text.startsWith(QStringLiteral("Nomor pengajuan harus 26 karakter.")));
    QCOMPARE(out.focus, JkspRecord::Field::Kode);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
}

void TestJkspRecord::saveInsertDefaults()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    JkspForm vessel = newVesselForm(QStringLiteral("700041"));
    // A new document gets a value for each blank here: an empty GRT and draft are stored as 0, and
    // a blank flag as "0".
    vessel.grt.clear();
    // With a point behind it the comma separates thousands, so the value is 1250.5.
    vessel.loa = QStringLiteral("1,250.5");  // regional thousands separator
    vessel.flagvoy = QStringLiteral("  ");
    vessel.pelasal = QStringLiteral("O'BAN");  // a quote is stored as it stands
    QVERIFY(JkspRecord::SaveDocument(vessel, JkspRecord::Incomplete::Keep).stored);
    const QString car = carOf(QStringLiteral("700041"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT grtkapal FROM tblHeaderPKK WHERE car = ?"), {car}).toDouble(), 0.0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT loakapal FROM tblHeaderPKK WHERE car = ?"), {car}).toDouble(), 1250.5);
    QCOMPARE(home.scalar(QStringLiteral("SELECT haluan FROM tblHeaderPKK WHERE car = ?"), {car}).toDouble(), 0.0);
    QCOMPARE(column(home, "flagvoy", car), QStringLiteral("0"));
    QCOMPARE(column(home, "pelasal", car), QStringLiteral("O'BAN"));

    JkspForm air = newVesselForm(QStringLiteral("700042"));
    air.modaText = QStringLiteral("2 - Air Craft");
    air.shipPanel = false;
    air.airPanel = true;
    // With the air panel on, the values come from carier, cariereg, informer and flag instead of
    // the ship fields, and the blanks around them are cut off. A blank registration becomes "-" in
    // a new document.
    air.carier = QStringLiteral(" GARUDA ");
    air.cariereg = QStringLiteral("  ");
    air.informer = QStringLiteral(" ANI ");
    air.flag = QStringLiteral(" ID ");
    QVERIFY(JkspRecord::SaveDocument(air, JkspRecord::Incomplete::Keep).stored);
    const QString airCar = carOf(QStringLiteral("700042"));
    QCOMPARE(column(home, "nmkapal", airCar), QStringLiteral("GARUDA"));
    QCOMPARE(column(home, "regkapal", airCar), QStringLiteral("-"));
    QCOMPARE(column(home, "nmnahkoda", airCar), QStringLiteral("ANI"));
    QCOMPARE(column(home, "flagvoy", airCar), QStringLiteral("ID"));
    QCOMPARE(column(home, "moda", airCar), QStringLiteral("2"));

    JkspForm land = newVesselForm(QStringLiteral("700043"));
    land.modaText = QStringLiteral("3 - Land Tools");
    land.shipPanel = false;
    QVERIFY(JkspRecord::SaveDocument(land, JkspRecord::Incomplete::Keep).stored);
    // With both panels off the name is not written at all. The test asks for NULL directly because
    // column would turn it into an empty string.
    QVERIFY(home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK WHERE car = ?"), {carOf(QStringLiteral("700043"))})
                .isNull());
}

void TestJkspRecord::editKeepsCarAndChecksStoredRows()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    // The agent's office has changed since the document was stored, and the
    // window shows another agent: the rebuilt number would find no rows.
    home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040999' WHERE kodeagen = 'AG1'"));
    JkspForm f = storedForm(car);
    f.kode = QStringLiteral("AG2");
    f.shipText = QStringLiteral("[ R001 ] KAPAL CONTOH");
    // edited names the columns the user changed. The agent's name and identity are not in it, yet
    // they follow the new kdagen: AG2 gives PT AGEN DUA and "1" + "999888777666". The car and the
    // agenda number stay as stored.
    f.edited = {QStringLiteral("kdagen"), QStringLiteral("nmkapal")};
    DialogScript script;
    const JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(f);
    QVERIFY(out.stored);
    QCOMPARE(script.count(), 0);
    // No consent to an incomplete document was passed, and none is needed: the arrival row is
    // found under the stored car, nothing is missing and the status moves to 01.
    QCOMPARE(out.status, QStringLiteral("01"));
    QCOMPARE(out.car, car);
    QCOMPARE(column(home, "status", car), QStringLiteral("01"));
    QCOMPARE(column(home, "kdagen", car), QStringLiteral("AG2"));
    QCOMPARE(column(home, "nmagen", car), QStringLiteral("PT AGEN DUA"));
    QCOMPARE(column(home, "idagen", car), QStringLiteral("1999888777666"));
    QCOMPARE(column(home, "nmkapal", car), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(column(home, "noaju", car), QStringLiteral("700001"));
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 1);
}

void TestJkspRecord::editBlankValues()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;
    JkspForm vessel = storedForm(car);
    // A blank flag is stored as an empty value when a document is edited, unlike the "0" a new
    // document gets.
    vessel.flagvoy = QStringLiteral(" ");
    vessel.lblCountry.clear();
    // A single comma with no point is read as the decimal sign, so this is 12.5, whereas "1,250.5"
    // in a new document is 1250.5.
    vessel.grt = QStringLiteral("12,5");
    vessel.edited = {QStringLiteral("flagvoy"), QStringLiteral("grtkapal")};
    QVERIFY(JkspRecord::SaveDocument(vessel, JkspRecord::Incomplete::Keep).stored);
    QCOMPARE(column(home, "flagvoy", car), QString());
    QCOMPARE(home.scalar(QStringLiteral("SELECT grtkapal FROM tblHeaderPKK WHERE car = ?"), {car}).toDouble(), 12.5);
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));  // the flag is not registered

    JkspForm air = storedForm(car);
    air.modaText = QStringLiteral("2 - Air Craft");
    air.shipPanel = false;
    air.airPanel = true;
    // On an edited aircraft the blank registration becomes empty, not "-". It is no missing item
    // either, since the status below reaches 01.
    air.cariereg = QStringLiteral("   ");
    air.edited = {QStringLiteral("moda"), QStringLiteral("regkapal")};
    QVERIFY(JkspRecord::SaveDocument(air, JkspRecord::Incomplete::Keep).stored);
    QCOMPARE(column(home, "regkapal", car), QString());
    QCOMPARE(column(home, "moda", car), QStringLiteral("2"));
    QCOMPARE(column(home, "status", car), QStringLiteral("01"));
}

// An agent code another installation stored with blanks around it, on the
// document or on its ship, still names the agent and its ship; the document
// keeps the code as stored.
void TestJkspRecord::agentCodeStoredWithBlanks()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kdagen = ' AG1 ', nmagen = 'OLD'"));
    // The code differs from the document's in case as well as in blanks, so both have to be
    // ignored when a ship is matched to its agent.
    home.exec(QStringLiteral("UPDATE tblKapal SET kdagen = 'ag1 ' WHERE regkapal = 'R001'"));
    // A ship is recognised both by the line of the choice list, with its register in brackets, and
    // by its bare name as the header stores it.
    for (const QString& ship : {QStringLiteral("[ R001 ] KAPAL CONTOH"), QStringLiteral("KAPAL CONTOH")}) {
        QVERIFY(JkspRecord::IsAgentShip(QStringLiteral(" AG1 "), ship));
        const std::optional<QSqlRecord> found = JkspRecord::FindShip(QStringLiteral(" AG1 "), ship);
        QVERIFY(found);
        QCOMPARE(found->value(QStringLiteral("flag")).toString(), QStringLiteral("ID"));
    }
    // Ignoring blanks must not loosen the tie between ship and agent: R001 belongs to AG1, so AG2
    // does not get it.
    QVERIFY(!JkspRecord::IsAgentShip(QStringLiteral(" AG2 "), QStringLiteral("[ R001 ] KAPAL CONTOH")));
    QCOMPARE(ShipChoices(QStringLiteral(" AG1 "), false).size(), 1);
    QCOMPARE(JkspRecord::BuildCar(QStringLiteral(" AG1 "), kTgaju, QStringLiteral("700001")), car);

    DialogScript script;
    JkspForm f = storedForm(car);
    f.kode = QStringLiteral(" AG1 ");
    f.pelnext = QStringLiteral("IDBLW");
    // kdagen is not among the edited columns, so the code keeps its blanks in the table. The
    // agent's name is refreshed all the same, from OLD to the name in tblShipping.
    f.edited = {QStringLiteral("pelnext")};
    const JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(f);
    QVERIFY(out.stored);
    QCOMPARE(out.status, QStringLiteral("01"));
    QCOMPARE(column(home, "kdagen", car), QStringLiteral(" AG1 "));
    QCOMPARE(column(home, "nmagen", car), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(column(home, "pelnext", car), QStringLiteral("IDBLW"));
}

void TestJkspRecord::cek()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;

    // Nothing is missing, so Cek writes 01 to the table, returns the new word and leaves a notice
    // with an empty list under its heading.
    QCOMPARE(shownCek(storedForm(car), QStringLiteral("EDIT"), car), QStringLiteral("READY"));
    QCOMPARE(column(home, "status", car), QStringLiteral("01"));
    QCOMPARE(script.last().kind, DialogRequest::StatusText);
    QCOMPARE(script.last().prompt, QStringLiteral("Status dokumen = READY\r\n=====================\r\n"));

    // READY and nothing missing: nothing happens.
    script.clear();
    QCOMPARE(shownCek(storedForm(car), QStringLiteral("READY"), car), QStringLiteral("READY"));
    QCOMPARE(script.count(), 0);

    // REJECT with something missing goes back to EDIT.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '06'"));
    JkspForm missing = storedForm(car);
    missing.pelbkr.clear();
    // The word passed in selects the path: for REJECT with an item missing the status falls to 00,
    // and the notice lists that item.
    QCOMPARE(shownCek(missing, QStringLiteral("REJECT"), car), QStringLiteral("EDIT"));
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));
    QCOMPARE(script.last().prompt,
             QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Kode pelabuhan bongkar belum diisi."));

    // A document in the translator's hands only gets its message.
    script.clear();
    // The stored status is still 00 from the step before while the box says QUEUED. Cek goes by
    // the word, so it gives the message for QUEUED and writes nothing.
    QCOMPARE(shownCek(storedForm(car), QStringLiteral("QUEUED"), car), QStringLiteral("QUEUED"));
    QCOMPARE(script.last().prompt, QStringLiteral("Status dokumen : QUEUED\r\nDokumen ini siap dikirim."));
    QCOMPARE(script.last().icon, 2);
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));

    // A value no file of the document can hold keeps it in EDIT, named.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));
    // The form is complete, so only the contents of the stored arrival row can stop the document
    // here. The notice names the field, the code point and the character.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoydep = ? WHERE car = ?"), {QStringLiteral("V\u0179"), car});
    QCOMPARE(shownCek(storedForm(car), QStringLiteral("EDIT"), car), QStringLiteral("EDIT"));
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));
    QCOMPARE(script.last().prompt, QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Nomor voyage "
                                                  "berangkat berisi karakter yang tidak dapat ditulis ke file: U+0179 \"\u0179\"."));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoydep = 'V2'"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));

    // An empty window has nothing to check.
    script.clear();
    // An empty word with an empty car is answered with an empty word, and without a notice or an
    // error.
    QCOMPARE(shownCek(JkspForm(), QString(), QString()), QString());
    QCOMPARE(script.count(), 0);
}

void TestJkspRecord::deleteIsOneTransaction()
{
    TestHome home;
    setUp(home);
    const QString car = carOf(QStringLiteral("700001"));
    const QString other = carOf(QStringLiteral("700002"));
    addDocument(home, car, QStringLiteral("700001"), QStringLiteral("05"));
    addDocument(home, other, QStringLiteral("700002"), QStringLiteral("00"));
    // A second arrival row, so the delete has to remove more than one.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, '000002')"), {car});

    // The trigger lets the delete of the arrival rows fail. Header and rows must then both be
    // intact, whichever is deleted first; otherwise a header without rows or rows without a header
    // would be left.
    breakWrites(home, QStringLiteral("tblDetilPKK"), QStringLiteral("DELETE"));
    QVERIFY_THROWS_EXCEPTION(KavError, JkspRecord::DeleteDocument(car));
    QCOMPARE(rows(home, QStringLiteral("tblHeaderPKK"), car), 1);
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 2);

    // breakWrites builds the trigger name from the table and the operation, so the name here must
    // follow the same pattern.
    home.exec(QStringLiteral("DROP TRIGGER break_tblDetilPKK_DELETE"));
    JkspRecord::DeleteDocument(car);
    QCOMPARE(rows(home, QStringLiteral("tblHeaderPKK"), car), 0);
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 0);
    QCOMPARE(rows(home, QStringLiteral("tblHeaderPKK"), other), 1);
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), other), 1);
}

// The hour has one or two digits and the minutes at most two; both are padded, and missing minutes
// become 00. So "8:5" gives 08:05 and "12:" gives 12:00. Refused are hours above 23, minutes above
// 59, a missing hour, a second colon and text without a colon.
void TestJkspRecord::timeText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("8:5") << "8:5" << true << "08:05";
    QTest::newRow("23:59") << "23:59" << true << "23:59";
    QTest::newRow("12:5") << "12:5" << true << "12:05";
    QTest::newRow("12: no minutes") << "12:" << true << "12:00";
    QTest::newRow("0:0") << "0:0" << true << "00:00";
    QTest::newRow("24:00") << "24:00" << false << "";
    QTest::newRow("12:60") << "12:60" << false << "";
    QTest::newRow("83:0") << "83:0" << false << "";
    QTest::newRow("12345") << "12345" << false << "";
    QTest::newRow("1:2:3") << "1:2:3" << false << "";
    QTest::newRow("three minute digits") << "7:045" << false << "";
    QTest::newRow("colon first") << ":30" << false << "";
    QTest::newRow("colon at 4") << "123:4" << false << "";
    QTest::newRow("blanks") << "  " << false << "";
    QTest::newRow("too long") << "012:30" << false << "";
}

void TestJkspRecord::timeText()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QString text = typed;
    QCOMPARE(JkspDetailRecord::AcceptTime(text), accepted);
    // AcceptTime rewrites its argument only when it accepts it. Refused text must stay as typed,
    // so the stored column is not used for those rows.
    QCOMPARE(text, accepted ? stored : typed);
}

// The colon goes in at half the length, and a tie is rounded to the even number: length 1 gives 0,
// 3 gives 2, 5 gives 2 and 7 gives 4. So "830" becomes "83:0", which AcceptTime then refuses. Text
// that has a colon, is empty or is all blanks is left alone.
void TestJkspRecord::insertColon_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("1") << "8" << ":8";
    QTest::newRow("3") << "830" << "83:0";
    QTest::newRow("4") << "0830" << "08:30";
    QTest::newRow("5") << "12345" << "12:345";
    QTest::newRow("7") << "1234567" << "1234:567";
    QTest::newRow("has colon") << "8:30" << "8:30";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blank") << "   " << "   ";
}

void TestJkspRecord::insertColon()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(JkspDetailRecord::InsertColon(typed), left);
}

// Arrival numbers use all six digits, so 999999 goes to 000000, not to the start of a range as the
// agenda numbers do. Letters count as 0.
void TestJkspRecord::nextArrivalNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("next");
    QTest::newRow("000041") << "000041" << "000042";
    QTest::newRow("999999") << "999999" << "000000";
    QTest::newRow("letters") << "ABC" << "000001";
}

void TestJkspRecord::nextArrivalNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, next);
    QCOMPARE(JkspDetailRecord::NextArrivalNumber(number), next);
}

void TestJkspRecord::checkFields()
{
    // Only presence is checked, in the order voyage, arrival time, departure time. The form of a
    // time is the business of AcceptTime.
    QCOMPARE(JkspDetailRecord::CheckFields(QStringLiteral("V1"), QStringLiteral("08:00"), QStringLiteral("09:00")),
             QString());
    QCOMPARE(JkspDetailRecord::CheckFields(QString(), QString(), QString()),
             QStringLiteral("\r\n- Nomor voyage belum diisi.\r\n- Jam kedatangan kapal belum diisi."
                            "\r\n- Jam keberangkatan belum diisi."));
    // Blanks count as filled.
    QCOMPARE(JkspDetailRecord::CheckFields(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")), QString());
}

void TestJkspRecord::newRowAdvancesCounterAndRefusesDuplicates()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"), false);
    // The dates are four days in a row, so one stored in the wrong column shows. The second of
    // them, 5 March, has to arrive in tgvoy.
    JkspDetailRecord::Row row{car, QStringLiteral("000041"), QDate(2021, 3, 4), QStringLiteral("V01A"),
                              QDate(2021, 3, 5), QDate(2021, 3, 6), QStringLiteral("08:05"), QDate(2021, 3, 7),
                              QStringLiteral("23:59")};
    QCOMPARE(JkspDetailRecord::SaveRow(row, true), JkspDetailRecord::SaveResult::Stored);
    QCOMPARE(ReadSetting(10), QStringLiteral("000042"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgvoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("2021-03-05"));

    // The counter set back by hand: the row it names is kept as it is.
    WriteSetting(10, QStringLiteral("000041"));
    row.novoy = QStringLiteral("OTHER");
    // The number equals the counter, but this document already has a row with it. The old voyage
    // stays and the counter does not move.
    QCOMPARE(JkspDetailRecord::SaveRow(row, true), JkspDetailRecord::SaveResult::Duplicate);
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("V01A"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000041"));

    // A number the counter gave away meanwhile (to an RKSP): nothing written.
    row.nodatang = QStringLiteral("000040");
    // 000040 lies behind the counter at 000041, so the row is not stored and the caller is told to
    // take another number.
    QCOMPARE(JkspDetailRecord::SaveRow(row, true), JkspDetailRecord::SaveResult::Renumbered);
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 1);
    QCOMPARE(ReadSetting(10), QStringLiteral("000041"));

    // The row and the counter go together.
    WriteSetting(10, QStringLiteral("000050"));
    // The row itself could be written here, and it is the update of the counter that fails. The
    // count staying at 1 shows that the row is undone along with it.
    breakWrites(home, QStringLiteral("tblSetting"), QStringLiteral("UPDATE"));
    row.nodatang = QStringLiteral("000050");
    QVERIFY_THROWS_EXCEPTION(KavError, JkspDetailRecord::SaveRow(row, true));
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 1);
}

// Another installation or an older database stored numbers with blanks
// around them, in the counters or in the documents. The flat files and the
// responses carry a number without them, so a number held so is not handed
// out again, and a counter stored so offers its number without them.
void TestJkspRecord::numbersStoredWithBlanksAroundThem()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"), false);
    // An RKSP holds 000041 with a blank after it; another JKSP's arrival row
    // holds 000042 with one before it.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen) "
                             "VALUES (?, '000041 ', '2021-03-03', '781', '00', 'AG1')"),
              {carOf(QStringLiteral("000041"))});
    addDocument(home, carOf(QStringLiteral("700002")), QStringLiteral("700002"), QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nodatang = ' 000042' WHERE car = ?"), {carOf(QStringLiteral("700002"))});

    // A new JKSP arrival row under the counter's 000041: the clerk saves
    // with the next free number.
    JkspDetailRecord::Row row{car, QStringLiteral("000041"), QDate(2021, 3, 4), QStringLiteral("V01A"),
                              QDate(2021, 3, 5), QDate(2021, 3, 6), QStringLiteral("08:05"), QDate(2021, 3, 7),
                              QStringLiteral("23:59")};
    // The counter stands at 000041, which the RKSP holds as its agenda number, and 000042 is held
    // by another arrival row. Both are passed over, so the counter ends at 000043. The row is not
    // stored, since it still carries the old number.
    QCOMPARE(JkspDetailRecord::SaveRow(row, true), JkspDetailRecord::SaveResult::Renumbered);
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 0);
    QCOMPARE(ReadSetting(10), QStringLiteral("000043"));

    // A new RKSP with the counter at 000041 and a blank.
    WriteSetting(10, QStringLiteral("000041 "));
    // RKSP agenda numbers come from the same counter and skip the same taken numbers: 41 and 42
    // are held, 43 is free because the row above was not stored, and the counter moves on to 44.
    QCOMPARE(RkspRecord::TakeAgendaNumber(), QStringLiteral("000043"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000044"));

    // The arrival row takes the counter's number without its blank.
    WriteSetting(10, QStringLiteral("000050 "));
    // The counter holds the number with a blank behind it and the row without one. They must count
    // as equal, or the row would be answered with Renumbered.
    row.nodatang = QStringLiteral("000050");
    QCOMPARE(JkspDetailRecord::SaveRow(row, true), JkspDetailRecord::SaveResult::Stored);
    QCOMPARE(ReadSetting(10), QStringLiteral("000051"));

    // A new JKSP with nojksp at 700041 and a blank; a JKSP an older database
    // stored under that number with a blank after it.
    WriteSetting(9, QStringLiteral(" 700041 "));
    QCOMPARE(JkspRecord::OfferAgendaNumber(), QStringLiteral("700041"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700042"));
    // The stored car has 27 characters with its blank, so an exact comparison would miss it and a
    // second document with the same number would be stored. The count by trimmed car shows there
    // is still one.
    addDocument(home, carOf(QStringLiteral("700041")) + u' ', QStringLiteral("700041"), QStringLiteral("00"));
    const JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(newVesselForm(), JkspRecord::Incomplete::Keep);
    QVERIFY(!out.stored);
    QCOMPARE(out.notices.value(0).text, QStringLiteral("Nomor pengajuan ini sudah ada."));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE trim(car) = ?"),
                         {carOf(QStringLiteral("700041"))})
                 .toInt(),
             1);
}

void TestJkspRecord::changedRowKeepsOtherColumns()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("01"));
    // Row takes none of these three columns, so a save that rewrote the whole record would lose
    // them.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '001234', tgbc = '2021-03-09', note1 = 'N'"));
    JkspDetailRecord::Row row{car, QStringLiteral("000001"), QDate(2021, 3, 4), QStringLiteral("V2"), QDate(2021, 3, 5),
                              QDate(2021, 3, 6), QStringLiteral("07:00"), QDate(2021, 3, 7), QStringLiteral("19:00")};
    QCOMPARE(JkspDetailRecord::SaveRow(row, false), JkspDetailRecord::SaveResult::Stored);
    // In SQL a NULL makes the whole joined text NULL, so the loss of any one of the four values
    // fails the comparison.
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy || nobc || tgbc || note1 FROM tblDetilPKK")).toString(),
             QStringLiteral("V20012342021-03-09N"));
    // A changed row keeps its number, so the counter is not used.
    QCOMPARE(ReadSetting(10), QStringLiteral("000041"));
}

// The rows change only while the stored status is EDIT or READY: a document
// sent, answered (its BC 1.0 number on the row) or gone keeps them.
void TestJkspRecord::settledDocumentKeepsItsRows_data()
{
    QTest::addColumn<QString>("status");  // "" for a document that is gone
    QTest::addColumn<bool>("changeable");
    for (const char* s : {"00", "01"})
        QTest::newRow(s) << QString::fromLatin1(s) << true;
    for (const char* s : {"02", "03", "04", "05", "06", "99"})
        QTest::newRow(s) << QString::fromLatin1(s) << false;
    QTest::newRow("gone") << QString() << false;
}

void TestJkspRecord::settledDocumentKeepsItsRows()
{
    QFETCH(QString, status);
    QFETCH(bool, changeable);
    TestHome home;
    setUp(home);
    const QString car = carOf(QStringLiteral("700001"));
    addDocument(home, car, QStringLiteral("700001"), status.isEmpty() ? QStringLiteral("00") : status);
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '001234', tgbc = '2021-03-09'"));
    // A row left behind without its header stands for a document that is gone. It was stored as 00
    // first, so the missing header is the only thing that can close it.
    if (status.isEmpty())
        home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    QCOMPARE(JkspDetailRecord::Changeable(car), changeable);
    // Puts the rows into one text, ordered by arrival number. A row without a BC number shows "-",
    // as ifnull keeps the NULL from wiping out its part: after both saves an open document reads
    // 000001V2001234,000041V2-.
    const auto stored = [&home] {
        return home.scalar(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT nodatang || novoy || "
                                          "ifnull(nobc, '-') AS r FROM tblDetilPKK ORDER BY nodatang)"))
            .toString();
    };

    JkspDetailRecord::Row row{car, QStringLiteral("000001"), QDate(2021, 3, 4), QStringLiteral("V2"), QDate(2021, 3, 5),
                              QDate(2021, 3, 6), QStringLiteral("07:00"), QDate(2021, 3, 7), QStringLiteral("19:00")};
    QCOMPARE(JkspDetailRecord::SaveRow(row, false),
             changeable ? JkspDetailRecord::SaveResult::Stored : JkspDetailRecord::SaveResult::Settled);
    // The new row must carry the counter's present number, or an open document would answer
    // Renumbered instead of Stored.
    row.nodatang = QStringLiteral("000041");
    QCOMPARE(JkspDetailRecord::SaveRow(row, true),
             changeable ? JkspDetailRecord::SaveResult::Stored : JkspDetailRecord::SaveResult::Settled);
    QCOMPARE(stored(), changeable ? QStringLiteral("000001V2001234,000041V2-") : QStringLiteral("000001V1001234"));
    // A save refused as Settled does not use up a number.
    QCOMPARE(ReadSetting(10), changeable ? QStringLiteral("000042") : QStringLiteral("000041"));

    // DeleteRow follows the same rule and reports by its result whether the row was removed.
    QCOMPARE(JkspDetailRecord::DeleteRow(car, QStringLiteral("000001")), changeable);
    QCOMPARE(stored(), changeable ? QStringLiteral("000041V2-") : QStringLiteral("000001V1001234"));
}

void TestJkspRecord::listLines()
{
    TestHome home;
    setUp(home);
    const QString car = carOf(QStringLiteral("700001"));
    // The higher number is inserted first, so the list is in the right order only if it is sorted
    // by arrival number. The hour is stored with one digit and listed as 08:05.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan, jamjalan, "
                             "nobc, tgbc) VALUES (?, '000002', 'V2', '2021-03-05', '2021-03-06', '8:05', "
                             "'2021-03-07', '23:59', '001234', '2021-03-09')"),
              {car});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, novoy, jamtiba) VALUES (?, '000001', 'V1', '10:00')"),
              {car});
    const QList<QStringList> lines = JkspDetailRecord::ListRows(car);
    QCOMPARE(lines.size(), 2);
    // The row has an arrival time but no arrival date, and that cell stays empty. The cells for
    // departure and BC number keep their joining hyphen even when both halves are missing.
    QCOMPARE(lines[0], (QStringList{"000001", "", "V1", "", "-", "-"}));
    QCOMPARE(lines[1],
             (QStringList{"000002", "05-03-2021", "V2", "06-03-2021-08:05", "07-03-2021-23:59", "001234-09-03-2021"}));
}

// A READY document is complete, an arrival row included: deleting its last
// row takes it back to EDIT, so no message goes without an arrival. A row
// deleted among others leaves the status as it is.
void TestJkspRecord::lastArrivalRowDeletedTakesReadyBackToEdit()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("01"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES (?, '000002', 'V2')"), {car});
    const auto status = [&] {
        return home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
    };
    QVERIFY(JkspDetailRecord::DeleteRow(car, QStringLiteral("000002")));
    QCOMPARE(status(), QStringLiteral("01"));
    QVERIFY(JkspDetailRecord::DeleteRow(car, QStringLiteral("000001")));
    QCOMPARE(rows(home, QStringLiteral("tblDetilPKK"), car), 0);
    QCOMPARE(status(), QStringLiteral("00"));
}

// Runs the tests under a QCoreApplication, without a window system, so the code under test must
// not create widgets here. The include below brings in the moc output, which a Q_OBJECT class
// defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestJkspRecord)
#include "test_jksp_record.moc"

// A complete document whose GT its flat file cannot hold (seven digits) is
// stored EDIT with the problem listed. Should that status fail to be
// written (another copy holding the database past the wait, here a trigger),
// the change was already stored READY while the clerk was told of an error;
// now nothing of the change is stored.
void TestJkspRecord::filesCannotHoldItStoredWithTheChangeOrNotAtAll()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET grtkapal = 1234567 WHERE car = ?"), {car});
    JkspForm f = storedForm(car);
    f.grt = QStringLiteral("1234567");
    f.pelnext = QStringLiteral("IDSRG");
    // The GT goes into the table by SQL and into the form, so pelnext is the one edited column and
    // shows whether the change was stored.
    f.edited = {QStringLiteral("pelnext")};
    DialogScript script;
    // The trigger fires only on the step from 01 to 00. The save first finds the document complete
    // and sets READY, and takes it back when the files cannot hold a value; that second write is
    // the one made to fail.
    home.exec(QStringLiteral("CREATE TRIGGER break_back_to_edit BEFORE UPDATE OF status ON tblHeaderPKK "
                             "WHEN OLD.status = '01' AND NEW.status = '00' BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    JkspRecord::SaveOutcome out = JkspRecord::SaveDocument(f);
    // SaveDocument reports the database error as a notice in its outcome instead of throwing. The
    // old status and the old pelnext show that the READY written in between was undone as well.
    QVERIFY(!out.stored);
    QCOMPARE(out.notices.size(), 1);
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));
    QCOMPARE(column(home, "pelnext", car), QStringLiteral("IDSUB"));

    home.exec(QStringLiteral("DROP TRIGGER break_back_to_edit"));
    // The same form goes through once the trigger is gone. A value the files cannot hold does not
    // raise the question about an incomplete document: the change is stored, with status 00 and
    // the GT named in the missing list.
    out = JkspRecord::SaveDocument(f);
    QVERIFY(out.stored);
    QCOMPARE(out.status, QStringLiteral("00"));
    QVERIFY2(out.missing.contains(QStringLiteral("GT")), qPrintable(out.missing));
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));
    QCOMPARE(column(home, "pelnext", car), QStringLiteral("IDSRG"));
}
