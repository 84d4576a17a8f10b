/*
 * Tests how RKSP documents are numbered, saved, checked, renumbered, given a BC 1.0 number,
 * deleted and written to flat files. A test that touches data makes its own TestHome, fills it
 * through the fixture, calls the record functions and reads the tables back with SQL, so it does
 * not lean on the rows of another test. The order within a test matters: reference rows come
 * before a save, and a trigger that breaks writes comes after the set-up it would block. Refusals
 * and failures of a save come back in its outcome, while DialogScript records what is really
 * shown, so a count of 0 proves that the record code stayed silent.
 */
#include <tuple>
#include "rkspfixture.h"
#include "failingfiles.h"
#include "testhome.h"
#include "othercopyprocess.h"

#include "arrival/rksp/agendarenumber.h"
#include "arrival/rksp/arrivalfields.h"
#include "arrival/rksp/rkspgetdata.h"
#include "arrival/rksp/rkspmemo.h"
#include "arrival/rksp/rksprecord.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivaltransferfile.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace RkspFixture;

// "Cek" as the window runs it: what it tells is shown, the word it leaves
// in the status box is returned.
static QString shownCek(const QString& car, const QString& word, const RkspForm& form)
{
    // Cek compares, writes the new status and collects its notices, but shows nothing itself.
    // ShowNotices hands them to the dialogs, where a live DialogScript records them, so tests can
    // read the exact text afterwards.
    const RkspRecord::CekOutcome out = RkspRecord::Cek(car, word, form);
    ShowNotices(out.notices);
    return out.word;
}

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once for each row; a row's values must
// be streamed in the order of its columns.
class TestRkspRecord : public QObject
{
    Q_OBJECT
private slots:
    void largestValuesReadyAndWritten();
    void nextAgendaNumber_data();
    void nextAgendaNumber();
    void takeAgendaNumber();
    void statusWord_data();
    void statusWord();
    void gates_data();
    void gates();
    void parseShipText_data();
    void parseShipText();
    void boxNumber();

    void getData_data();
    void getData();
    void getDataRefusesUnknownKeyword();

    void views();

    void saveCompleteSeaDocumentThenCek();
    void saveIncompleteDocumentStaysEdit();
    void saveRefusals_data();
    void saveRefusals();
    void saveAirDocumentKeepsShipDefaults();
    void saveFailureReportsNotStored();
    void editRebuildsCarAndResetsStatus();
    void editToANumberAnotherDocumentHolds();
    void editMode3StoresCommonColumns();
    void editIsOneTransaction();

    void checkListsEveryMissingItem();
    void checkOfficeAndShipOwnership();
    void checkTimesTheFlatFileCarries_data();
    void checkTimesTheFlatFileCarries();
    void cekLeavesQueuedDocumentAlone();
    void identityNumberCutToItsField();
    void emptyOfficeIsBlanks();
    void isAgentShip();
    void agentCodeStoredWithBlanks_data();
    void agentCodeStoredWithBlanks();

    void deleteRemovesBothRows();
    void deleteIsOneTransaction();
    void storeBc10();
    void storeBc10IsOneTransaction();
    void storeBc10WaitsForTheOtherCopysWrite();

    void renumber();
    void renumberRefusals_data();
    void renumberRefusals();
    void renumberIsOneTransaction();

    void memo();
    void flatFilesOnAFullDisk();
};

void TestRkspRecord::nextAgendaNumber_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("next");
    QTest::newRow("digits") << "000123" << "000124";
    // The first character is kept and only the last five digits count up. After 99999 they start
    // again at 00001, not at 00000, so A99999 is followed by A00001.
    QTest::newRow("wraps keeping the letter") << "A99999" << "A00001";
    QTest::newRow("carry into the fifth place") << "A09999" << "A10000";
    // With no counter stored there is no leading character to keep, so the result has five
    // characters. Such a number is one short for a car, and a save refuses it.
    QTest::newRow("empty counter") << "" << "00001";
    // A digit in the first place is treated like a letter: 799999 goes to 700001 and does not
    // carry into 800000, so the counter stays within its own leading digit.
    QTest::newRow("jksp-like") << "799999" << "700001";
}

void TestRkspRecord::nextAgendaNumber()
{
    QFETCH(QString, shown);
    QFETCH(QString, next);
    QCOMPARE(RkspRecord::NextAgendaNumber(shown), next);
}

void TestRkspRecord::takeAgendaNumber()
{
    TestHome home;
    home.addSettingsRow();
    // Setting 10 holds the number to hand out next, not the last one used. Taking a number returns
    // the stored 000123 and leaves 000124 behind, even if no document is ever saved with it.
    WriteSetting(10, QStringLiteral("000123"));
    QCOMPARE(RkspRecord::TakeAgendaNumber(), QStringLiteral("000123"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000124"));
    // A number shown is never given back: the next new document gets the following one.
    QCOMPARE(RkspRecord::TakeAgendaNumber(), QStringLiteral("000124"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000125"));
}

void TestRkspRecord::statusWord_data()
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
    QTest::newRow("99") << "99" << "ERRORS";
    // Codes that the table does not know read as REJECT, the same word as 06. The word alone
    // therefore does not tell which code is stored, and the gates below are given both.
    QTest::newRow("outside the table") << "07" << "REJECT";
    QTest::newRow("XX") << "XX" << "REJECT";
    // An empty code stands for no document at all and gives an empty word, not REJECT; the gates
    // answer it with messages of their own.
    QTest::newRow("empty") << "" << "";
}

void TestRkspRecord::statusWord()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QCOMPARE(RkspRecord::StatusWord(code), word);
}

void TestRkspRecord::gates_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nobc");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("del");
    QTest::addColumn<QString>("bc10");
    const QString noEdit = QStringLiteral("Dokumen sudah tidak dapat diubah lagi.");
    const QString noDelete = QStringLiteral("Dokumen ini tidak dapat dihapus.");
    const QString notSent = QStringLiteral("Dokumen ini belum dikirim.");
    // In this table an empty message means the action is allowed. Without a document all three
    // actions are refused, each with its own wording.
    QTest::newRow("none") << "" << "" << "Tidak ada dokumen siap diedit." << "Tidak ada dokumen siap dihapus."
                          << "Belum ada dokumen siap.";
    // 00 and 01 may be edited and deleted, but a BC 1.0 number has to wait until the document has
    // been sent.
    QTest::newRow("00") << "00" << "" << "" << "" << notSent;
    QTest::newRow("01") << "01" << "" << "" << "" << notSent;
    // A queued document is locked on all sides: it can no longer be changed or deleted, yet it
    // does not count as sent for the BC 1.0 number.
    QTest::newRow("02") << "02" << "" << noEdit << noDelete << notSent;
    QTest::newRow("03") << "03" << "" << noEdit << noDelete << "";
    QTest::newRow("04") << "04" << "" << noEdit << noDelete << "";
    // The document already has its number, so a second entry is refused with a message of its own.
    QTest::newRow("05 with number") << "05" << "123456" << noEdit << noDelete
                                    << "RKSP ini sudah memiliki nomor BC 1.0";
    // A rejected document may be edited again and may take a BC 1.0 number, but it cannot be
    // deleted.
    QTest::newRow("06") << "06" << "" << "" << noDelete << "";
    // ERRORS is the reverse of 06 in two columns: deleting is allowed, entering a BC 1.0 number is
    // not.
    QTest::newRow("99") << "99" << "" << "" << ""
                        << "Tidak dapat dientry nomor BC 1.0 pada dokumen ERRORS.";
}

void TestRkspRecord::gates()
{
    QFETCH(QString, code);
    QFETCH(QString, nobc);
    QFETCH(QString, edit);
    QFETCH(QString, del);
    QFETCH(QString, bc10);
    // The word is derived from the code, so the two arguments of each gate agree as they do for a
    // stored document.
    const QString word = RkspRecord::StatusWord(code);
    QCOMPARE(RkspRecord::EditRefusal(word, code).message, edit);
    QCOMPARE(RkspRecord::DeleteRefusal(word, code).message, del);
    QCOMPARE(RkspRecord::Bc10Refusal(word, code, nobc).message, bc10);
}

void TestRkspRecord::parseShipText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasRegister");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedNew");
    QTest::addColumn<QString>("storedEdit");
    // The text between the brackets is the register and the text after them the name, both
    // trimmed. A name taken from the list is stored alike for a new and an edited document.
    QTest::newRow("list item") << "[ R0001 ] KAPAL CONTOH" << true << "R0001" << "KAPAL CONTOH" << "KAPAL CONTOH"
                               << "KAPAL CONTOH";
    // Without brackets the whole text is the name. A new document stores it trimmed, while an edit
    // stores it with its blanks, so saving an old document again does not alter a name that was
    // stored that way.
    QTest::newRow("stored name") << " KAPAL CONTOH " << false << "" << "KAPAL CONTOH" << "KAPAL CONTOH"
                                 << " KAPAL CONTOH ";
    QTest::newRow("second bracket ends the name") << "[ R1 ] A ] B" << true << "R1" << "A" << "A" << "A";
    QTest::newRow("empty") << "" << false << "" << "" << "" << "";
}

void TestRkspRecord::parseShipText()
{
    QFETCH(QString, text);
    QFETCH(bool, hasRegister);
    QFETCH(QString, reg);
    QFETCH(QString, name);
    QFETCH(QString, storedNew);
    QFETCH(QString, storedEdit);
    const RkspRecord::ShipText st = RkspRecord::ParseShipText(text);
    QCOMPARE(st.hasRegister, hasRegister);
    QCOMPARE(st.registerNo, reg);
    QCOMPARE(st.name, name);
    // The second argument tells a new document (true) from an edit (false); it matters only for a
    // text without brackets.
    QCOMPARE(RkspRecord::ShipName(text, true), storedNew);
    QCOMPARE(RkspRecord::ShipName(text, false), storedEdit);
}

void TestRkspRecord::boxNumber()
{
    QCOMPARE(RkspRecord::BoxNumber(QStringLiteral("12,5")), 12.5);
    // A box with only blanks counts as 0 and is no error; that is how a document without tonnage
    // or length can still be saved.
    QCOMPARE(RkspRecord::BoxNumber(QStringLiteral("  ")), 0.0);
    QCOMPARE(RkspRecord::BoxNumber(QStringLiteral(" 7.25 ")), 7.25);
    // Text that is no number throws instead of being cut to its leading digits: 12A is not read as
    // 12. SaveRksp catches this error and returns it as the failure of its outcome.
    QVERIFY_THROWS_EXCEPTION(KavError, RkspRecord::BoxNumber(QStringLiteral("12A")));
}

void TestRkspRecord::getData_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    QTest::newRow("Port") << "Port" << "IDTPP" << "TANJUNG PRIOK";
    // An unknown code gives an empty text and no error. A column that is NULL, as AG2's
    // pemberitahu below, gives the same, so a caller cannot tell the two apart.
    QTest::newRow("Port missing") << "Port" << "XXXXX" << "";
    // Blanks in the code are significant here: IDTPP with a trailing blank does not find the port,
    // although upper and lower case make no difference.
    QTest::newRow("code with trailing blank") << "Port" << "IDTPP " << "";
    // The quote must reach the database as part of the code. Put unescaped into the statement it
    // would end the SQL text early and raise an error, where an empty result is expected.
    QTest::newRow("quote in code") << "Port" << "ID'TP" << "";
    QTest::newRow("Country") << "Country" << "SG" << "SINGAPORE";
    QTest::newRow("KPBC") << "KPBC" << "040300" << "KPU BC TANJUNG PRIOK";
    QTest::newRow("Agen") << "Agen" << "AG1" << "PT AGEN SATU";
    QTest::newRow("Pemberitahu") << "Pemberitahu" << "AG1" << "BUDI";
    QTest::newRow("Pemberitahu Null") << "Pemberitahu" << "AG2" << "";
    QTest::newRow("OffCode") << "OffCode" << "AG1" << "040300";
    QTest::newRow("Noreg") << "Noreg" << "AG1" << "123456";
    // CekAju looks through both kinds of document, since RKSP and JKSP share their agenda numbers:
    // 700001 is found although its row has kddok 957.
    QTest::newRow("CekAju of a JKSP") << "CekAju" << "700001" << "700001";
    QTest::newRow("Partner") << "Partner" << "040300" << "KPU PRIOK";
    QTest::newRow("PortDN") << "PortDN" << "IDTPP" << "TANJUNG PRIOK";
    QTest::newRow("PortDN foreign") << "PortDN" << "SGSIN" << "";
    QTest::newRow("Alamat") << "Alamat" << "AG1" << "JL SATU 1";
    QTest::newRow("NPWP") << "NPWP" << "AG1" << "012345678901234";
    QTest::newRow("kdnpwp") << "kdnpwp" << "AG1" << "0";
    // Codes compare without regard to case, whatever case a code was stored in.
    QTest::newRow("Port, other case") << "Port" << "idTPP" << "TANJUNG PRIOK";
    QTest::newRow("Country, other case") << "Country" << "sg" << "SINGAPORE";
    QTest::newRow("Agen, other case") << "Agen" << "ag1" << "PT AGEN SATU";
    QTest::newRow("PortDN, other case") << "PortDN" << "idtpp" << "TANJUNG PRIOK";
    // This keyword goes the other way round: from the BC 1.0 number on an arrival row to the car
    // of its document.
    QTest::newRow("carrksp") << "carrksp" << "BC0001" << QString(carOf(QStringLiteral("000555")));
}

void TestRkspRecord::getData()
{
    QFETCH(QString, keyword);
    QFETCH(QString, code);
    QFETCH(QString, value);
    TestHome home;
    addReference(home);
    addDocument(home, QStringLiteral("040300123456202403057000001"), QStringLiteral("700001"), QStringLiteral("00"),
                QStringLiteral("957"));
    addDocument(home, carOf(QStringLiteral("000555")), QStringLiteral("000555"), QStringLiteral("05"));
    // addDocument leaves nobc empty, so the number that carrksp looks up is put on the arrival row
    // here.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = 'BC0001' WHERE car = ?"), {carOf(QStringLiteral("000555"))});
    QCOMPARE(RkspGetData::GetData(keyword, code), value);
}

void TestRkspRecord::getDataRefusesUnknownKeyword()
{
    TestHome home;
    // Keywords are compared with their case.
    QVERIFY_THROWS_EXCEPTION(KavError, RkspGetData::GetData(QStringLiteral("port"), QStringLiteral("IDTPP")));
    // An unknown keyword throws, because an empty text already means that the code was not found.
    // A caller that is unsure of its keyword can ask knows first.
    QVERIFY(!RkspGetData::knows(QStringLiteral("port")));
    QVERIFY(RkspGetData::knows(QStringLiteral("carrksp")));
}

void TestRkspRecord::views()
{
    TestHome home;
    // One document of each kind, an RKSP (781) and a JKSP (957), so that each view can be seen to
    // pick the right ones.
    addDocument(home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("01"));
    addDocument(home, carOf(QStringLiteral("700002")), QStringLiteral("700002"), QStringLiteral("02"),
                QStringLiteral("957"));
    // The header has no office, while the arrival row gets 999999. As the two values differ, the
    // view cannot mix up the columns unnoticed: kdkpbc must stay the header's NULL and kdkpbc_b
    // must carry the arrival row's value.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = 'N1', kdkpbc = '999999' WHERE car = ?"),
              {carOf(QStringLiteral("000001"))});
    // RKSP: the RKSP header with its arrival row; the header's office is not hidden.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM RKSP WHERE Status = '01'")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobc FROM RKSP")).toString(), QStringLiteral("N1"));
    QVERIFY(home.scalar(QStringLiteral("SELECT kdkpbc FROM RKSP")).isNull());
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdkpbc_b FROM RKSP")).toString(), QStringLiteral("999999"));
    // HdrJKSP: only JKSPs, and updates go to the table.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM HdrJKSP")).toInt(), 1);
    // SQLite lets a view be updated only through an INSTEAD OF trigger. The update goes in through
    // the view and the status is then read from tblHeaderPKK, which shows that it reached the
    // table.
    home.exec(QStringLiteral("UPDATE HdrJKSP SET status = '01', nmkapal = 'X' WHERE car = ?"),
              {carOf(QStringLiteral("700002"))});
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {carOf(QStringLiteral("700002"))})
                 .toString(),
             QStringLiteral("01"));
    // StatusDokumen: both kinds.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM StatusDokumen")).toInt(), 2);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kddok FROM StatusDokumen WHERE Status = '01'")).toString(),
             QStringLiteral("781"));
}

void TestRkspRecord::saveCompleteSeaDocumentThenCek()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    const RkspForm f = completeSeaForm();
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(out.stored);
    // SaveRksp reports through its outcome only; showing anything is left to the window.
    QCOMPARE(script.count(), 0);
    const QString car = carOf(QStringLiteral("000123"));
    QCOMPARE(out.car, car);
    QCOMPARE(car.size(), 26);

    TestHome* h = &home;
    // Table and column names cannot be bound as parameters, so they are put into the text, and
    // only the car is bound. The lambda holds the car by reference and must not outlive this test.
    auto col = [h, &car](const char* table, const char* column) {
        return h->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE car = ?").arg(QLatin1String(column), QLatin1String(table)),
                         {car});
    };
    QCOMPARE(col("tblHeaderPKK", "status").toString(), QStringLiteral("00"));
    QCOMPARE(col("tblHeaderPKK", "kddok").toString(), QStringLiteral("781"));
    QCOMPARE(col("tblHeaderPKK", "nmkapal").toString(), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(col("tblHeaderPKK", "grtkapal").toDouble(), 12.5);
    QCOMPARE(col("tblHeaderPKK", "haluan").toDouble(), 7.5);
    QCOMPARE(col("tblHeaderPKK", "tgaju").toString(), QStringLiteral("2024-03-05"));
    // The agent's identity is the kdnpwp code followed directly by the npwp: 0 and 012345678901234
    // give 0012345678901234. It is copied into the header on saving, as are the agent's name and
    // address below.
    QCOMPARE(col("tblHeaderPKK", "idagen").toString(), QStringLiteral("0012345678901234"));
    QCOMPARE(col("tblHeaderPKK", "nmagen").toString(), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(col("tblHeaderPKK", "almagen").toString(), QStringLiteral("JL SATU 1"));
    // Only the leading digit of the mode text is stored: 1 - Vessel becomes 1.
    QCOMPARE(col("tblHeaderPKK", "moda").toString(), QStringLiteral("1"));
    // tgdok, like tgvoy further down, is the day of saving and does not come from the form; tgaju
    // is the form's agenda date.
    QCOMPARE(col("tblHeaderPKK", "tgdok").toString(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The arrival row's number equals the document's car.
    QCOMPARE(col("tblDetilPKK", "nodatang").toString(), QStringLiteral("000123"));
    QCOMPARE(col("tblDetilPKK", "tgdatang").toString(), QStringLiteral("2024-03-05"));
    QCOMPARE(col("tblDetilPKK", "novoydep").toString(), QStringLiteral("V002"));
    QCOMPARE(col("tblDetilPKK", "tgtiba").toString(), QStringLiteral("2024-03-10"));
    QCOMPARE(col("tblDetilPKK", "jamjalan").toString(), QStringLiteral("18:30"));
    QCOMPARE(col("tblDetilPKK", "tgvoy").toString(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    // A save leaves every document at 00, even a complete one. Only Cek, finding nothing missing,
    // moves it to 01 and returns READY.
    const QString word = shownCek(car, QStringLiteral("EDIT"), f);
    QCOMPARE(word, QStringLiteral("READY"));
    QCOMPARE(col("tblHeaderPKK", "status").toString(), QStringLiteral("01"));
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::StatusText);
    // The heading stands even when there is nothing to list; after the line of equal signs the
    // text simply ends.
    QCOMPARE(script.last().prompt, QStringLiteral("Status dokumen = READY\r\n=====================\r\n"));
}

void TestRkspRecord::saveIncompleteDocumentStaysEdit()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    RkspForm f = completeSeaForm();
    // Missing contents do not stop a save, they only keep the document from READY. The car still
    // begins with 040300 although the form has no office, because that part comes from the agent's
    // row.
    f.kdkpbc.clear();
    f.lblDesKPBC.clear();
    f.grt.clear();
    f.loa.clear();
    f.jamtiba = QStringLiteral("   ");
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(out.stored);
    const QString car = carOf(QStringLiteral("000123"));
    // Empty numbers store 0, a blank time of a new document "00:00".
    QCOMPARE(home.scalar(QStringLiteral("SELECT grtkapal FROM tblHeaderPKK")).toDouble(), 0.0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT jamtiba FROM tblDetilPKK")).toString(), QStringLiteral("00:00"));

    // The refilled form lacks only the office. The stored row still has a tonnage of 0, yet the
    // list names the office alone: CheckRksp judges these boxes by the form and not by the table.
    f = completeSeaForm();
    f.kdkpbc.clear();
    f.lblDesKPBC.clear();
    QCOMPARE(RkspRecord::CheckRksp(f), QStringLiteral("\r\n- Kode KPBC belum diisi."));
    QCOMPARE(shownCek(car, QStringLiteral("EDIT"), f), QStringLiteral("EDIT"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("00"));
    // Each item of the list begins with its own line break, which is why an empty line stands
    // between the heading and the first item.
    QCOMPARE(script.last().prompt,
             QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Kode KPBC belum diisi."));
}

void TestRkspRecord::saveRefusals_data()
{
    QTest::addColumn<QString>("noaju");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<bool>("withDate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    const int noaju = int(RkspRecord::Field::Noaju);
    QTest::newRow("no agenda") << "" << "AG1" << true << "No Agenda Belum di isi." << noaju;
    QTest::newRow("no date") << "000123" << "AG1" << false << "Tanggal Agenda Belum di isi."
                             << int(RkspRecord::Field::Tgaju);
    // RKSP and JKSP draw on the same numbers, so a number held by a JKSP is refused for an RKSP
    // too.
    QTest::newRow("agenda of a JKSP") << "700001" << "AG1" << true << "Agenda Number Already Exist." << noaju;
    // Agenda numbers are unique over all agents. The car of AG2's document begins with
    // 040100654321 and would not clash, but the number alone is enough for the refusal.
    QTest::newRow("agenda of another agent") << "000900" << "AG1" << true << "Agenda Number Already Exist."
                                             << noaju;
    // A JKSP's arrival row took the number from the shared counter.
    QTest::newRow("number of an arrival row") << "000555" << "AG1" << true << "Agenda Number Already Exist." << noaju;
    // The number test misses this one, because the row's agenda column says 000778. Only the
    // comparison of the whole car finds it, hence the other message.
    QTest::newRow("car already there") << "000777" << "AG1" << true << "Nomor pengajuan ini sudah ada." << noaju;
    // Arrival rows an older database left without their header.
    QTest::newRow("car of rows without header") << "000888" << "AG1" << true << "Nomor pengajuan ini sudah ada." << noaju;
    // Five characters would make a car of 25 instead of 26. The length is what gives it away, and
    // the focus goes to the agenda number.
    QTest::newRow("five-character agenda") << "00001" << "AG1" << true << RkspRecord::CarLengthMessage() << noaju;
    // AGX has no row in tblShipping, so office and registration are missing from the car. The
    // message is that of a wrong length, but the focus goes to the agent, which is the box to
    // correct.
    QTest::newRow("agent without office code") << "000123" << "AGX" << true << RkspRecord::CarLengthMessage()
                                               << int(RkspRecord::Field::Kode);
}

void TestRkspRecord::saveRefusals()
{
    QFETCH(QString, noaju);
    QFETCH(QString, agent);
    QFETCH(bool, withDate);
    QFETCH(QString, message);
    QFETCH(int, focus);
    TestHome home;
    addReference(home);
    addDocument(home, QStringLiteral("040300123456202403057000001"), QStringLiteral("700001"), QStringLiteral("00"),
                QStringLiteral("957"));
    addDocument(home, QStringLiteral("040100654321202401010000900"), QStringLiteral("000900"), QStringLiteral("00"));
    // A renumbered row whose agenda column no longer matches its car.
    addDocument(home, carOf(QStringLiteral("000777")), QStringLiteral("000778"), QStringLiteral("00"));
    // This second arrival row sits on the JKSP's car and holds 000555, a number that no header
    // has, so the number test must look into the arrival rows as well.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, '000555', '2024-03-05')"),
              {QStringLiteral("040300123456202403057000001")});
    // The arrival number LAMA01 keeps the number test from finding this row; 000888 can be found
    // only through the car.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, 'LAMA01')"), {carOf(QStringLiteral("000888"))});
    const int before = home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt();
    const int rowsBefore = home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt();

    DialogScript script;
    RkspForm f = completeSeaForm(noaju);
    f.kode = agent;
    if (!withDate)
        f.tgaju = QDate();
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(!out.stored);
    // The record names the field and the message; the window shows them.
    QCOMPARE(int(out.focus), focus);
    QCOMPARE(out.refusal.message, message);
    QCOMPARE(script.count(), 0);
    // A refused save must leave both tables with as many rows as before.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), before);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), rowsBefore);
}

void TestRkspRecord::saveAirDocumentKeepsShipDefaults()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    RkspForm f = completeSeaForm();
    // The sea form is complete underneath, so its tonnage, drafts and kade are still filled in.
    // The mode must make the save pass over them: the tonnage becomes 0 and not 12.5, and kade
    // stays NULL.
    f.modaText = QStringLiteral("2 - Air Craft");
    f.kapalmabur = QStringLiteral(" GARUDA ");
    f.cariereg = QStringLiteral(" PK1 ");
    f.informer = QStringLiteral("HANDLER");
    f.arv = QStringLiteral("GA100");
    f.dep = QStringLiteral("GA101");
    f.flag = QStringLiteral("ID");
    QVERIFY(RkspRecord::SaveRksp(f).stored);
    // Aircraft share the ship columns: the craft's name goes into nmkapal and its registration
    // into regkapal, both trimmed.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK")).toString(), QStringLiteral("GARUDA"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT regkapal FROM tblHeaderPKK")).toString(), QStringLiteral("PK1"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT grtkapal FROM tblHeaderPKK")).toDouble(), 0.0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT buritan FROM tblHeaderPKK")).toDouble(), 0.0);
    QVERIFY(home.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK")).isNull());
    // The flight numbers of arrival and departure are stored in the voyage columns.
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK")).toString(), QStringLiteral("GA100"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoydep FROM tblDetilPKK")).toString(), QStringLiteral("GA101"));
}

void TestRkspRecord::saveFailureReportsNotStored()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    RkspForm f = completeSeaForm();
    f.grt = QStringLiteral("12 TON");
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(!out.stored);
    // A refusal names a broken rule and the box to go to; a failure carries the error that stopped
    // the save. The tonnage here cannot be read as a number, so it is a failure, and the error's
    // number is kept for the caller.
    QVERIFY(out.failure);
    QCOMPARE(out.failure->number(), 13);
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);

    // A failing arrival row leaves no header behind.
    breakWrites(home, QStringLiteral("tblDetilPKK"), QStringLiteral("INSERT"));
    QVERIFY(!RkspRecord::SaveRksp(completeSeaForm()).stored);
    // Header and arrival row are one transaction: with the insert of the arrival row blocked, the
    // header must be rolled back as well.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
}

void TestRkspRecord::editRebuildsCarAndResetsStatus()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    QVERIFY(RkspRecord::SaveRksp(completeSeaForm()).stored);
    const QString oldCar = carOf(QStringLiteral("000123"));
    // 06 is one of the statuses that may be edited. The edit has to bring it back to 00, so that
    // the changed document passes the check again before it can be sent.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '06'"));
    // The car is rebuilt on every save from the agent's row as it is now. After this change the
    // same document moves from 040300 to 040100.
    home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040100' WHERE kodeagen = 'AG1'"));

    RkspForm f = completeSeaForm();
    f.isNew = false;
    // The old car finds the rows to change, since the car itself may come out different.
    f.oldCar = oldCar;
    f.shipText = QStringLiteral(" KAPAL CONTOH ");  // a stored document shows the name only
    f.jamtiba = QString();
    // An edit writes only the columns named here; other boxes of the form keep what is stored.
    f.edited = {QStringLiteral("nmkapal"), QStringLiteral("jamtiba")};
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(out.stored);
    // Only the office in front changes. mid(6) keeps registration, date and agenda number, so the
    // new car is 04010012345620240305000123.
    const QString newCar = QStringLiteral("040100") + oldCar.mid(6);
    QCOMPARE(out.car, newCar);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {newCar}).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {newCar}).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("00"));
    // An edit stores the ship name untrimmed and an empty time as it stands.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK")).toString(), QStringLiteral(" KAPAL CONTOH "));
    QCOMPARE(home.scalar(QStringLiteral("SELECT jamtiba FROM tblDetilPKK")).toString(), QString());
    // The agenda-number test does not apply to an edit.
    QCOMPARE(script.count(), 0);
}

void TestRkspRecord::editToANumberAnotherDocumentHolds()
{
    // The agent's office changed since the document was made, and another
    // installation's document (loaded from a diskette) already holds the
    // number the edit would give it.
    TestHome home;
    addReference(home);
    DialogScript script;
    QVERIFY(RkspRecord::SaveRksp(completeSeaForm()).stored);
    const QString oldCar = carOf(QStringLiteral("000123"));
    const QString newCar = QStringLiteral("040100") + oldCar.mid(6);
    // This document holds the very car that the edit below would produce; its status 04 marks it,
    // so that a write to the wrong row would show.
    addDocument(home, newCar, QStringLiteral("000123"), QStringLiteral("04"));
    home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040100' WHERE kodeagen = 'AG1'"));

    RkspForm f = completeSeaForm();
    f.isNew = false;
    f.oldCar = oldCar;
    f.kade = QStringLiteral("K2");
    f.edited = {QStringLiteral("kade")};
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(!out.stored);
    // The clash is found by a check before writing and comes back as a refusal, not as an error of
    // the database.
    QVERIFY(!out.failure);
    QCOMPARE(out.refusal.message, QStringLiteral("Nomor pengajuan ini sudah ada."));
    // The edit is dropped as a whole: kade would have been K2 had the other columns been written
    // without the new car.
    QCOMPARE(home.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK WHERE car = ?"), {oldCar}).toString(),
             QStringLiteral("K01"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {newCar}).toString(),
             QStringLiteral("04"));
    // Both cars must still have their own arrival row, neither lost nor moved to the other
    // document.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car IN (?, ?)"), {oldCar, newCar}).toInt(), 2);
}

void TestRkspRecord::editMode3StoresCommonColumns()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    QVERIFY(RkspRecord::SaveRksp(completeSeaForm()).stored);
    RkspForm f = completeSeaForm();
    f.isNew = false;
    f.oldCar = carOf(QStringLiteral("000123"));
    // Mode 3 has neither ship nor aircraft boxes to store, so the ship text set below must not
    // reach nmkapal.
    f.modaText = QStringLiteral("3 - Land Tools");
    f.shipText = QStringLiteral("IGNORED");
    f.pelasal = QStringLiteral("IDSUB");
    f.jamjalan = QStringLiteral("20:00");
    f.tgtiba = QDate(2024, 4, 1);
    // This value differs from the stored one but is left out of the edited columns, so it must not
    // be written.
    f.pelnext = QStringLiteral("NOT EDITED");
    f.edited = {QStringLiteral("moda"), QStringLiteral("pelasal"), QStringLiteral("jamjalan"), QStringLiteral("tgtiba")};
    // These are the values the window displayed when it was opened. Before writing, the save
    // compares them with the table, so that a change made elsewhere in the meantime is noticed.
    f.shown = {{QStringLiteral("pelasal"), QStringLiteral("SGSIN")}, {QStringLiteral("tgtiba"), QStringLiteral("2024-03-10")}};
    const QString pelnext = home.scalar(QStringLiteral("SELECT pelnext FROM tblHeaderPKK")).toString();

    // A row changed since the window showed it is not written over.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgtiba = '2024-03-11'"));
    RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(!out.stored);
    QVERIFY(out.stale.message.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    // The conflict is in one column of the arrival row, yet nothing is written, not even the mode
    // in the header.
    QCOMPARE(home.scalar(QStringLiteral("SELECT moda FROM tblHeaderPKK")).toString(), QStringLiteral("1"));

    // With the displayed value back in place the same form goes through. The refusal came from the
    // comparison alone and left nothing behind that would block a later save.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgtiba = '2024-03-10'"));
    QVERIFY(RkspRecord::SaveRksp(f).stored);
    QCOMPARE(home.scalar(QStringLiteral("SELECT moda FROM tblHeaderPKK")).toString(), QStringLiteral("3"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT pelasal FROM tblHeaderPKK")).toString(), QStringLiteral("IDSUB"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK")).toString(), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT jamjalan FROM tblDetilPKK")).toString(), QStringLiteral("20:00"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgtiba FROM tblDetilPKK")).toString(), QStringLiteral("2024-04-01"));
    // A box the clerk did not edit keeps its column as stored.
    QCOMPARE(home.scalar(QStringLiteral("SELECT pelnext FROM tblHeaderPKK")).toString(), pelnext);
}

void TestRkspRecord::editIsOneTransaction()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    QVERIFY(RkspRecord::SaveRksp(completeSeaForm()).stored);
    const QString oldCar = carOf(QStringLiteral("000123"));
    home.exec(QStringLiteral("UPDATE tblShipping SET kdkpbc = '040100' WHERE kodeagen = 'AG1'"));
    // No box is edited here, but the agent's new office changes the car. The arrival row has to be
    // updated along with the header, and that update is what the trigger blocks.
    breakWrites(home, QStringLiteral("tblDetilPKK"), QStringLiteral("UPDATE"));
    RkspForm f = completeSeaForm();
    f.isNew = false;
    f.oldCar = oldCar;
    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY(!out.stored);
    QVERIFY(out.failure);
    // The header keeps its old car: it and its arrival row still belong together.
    QCOMPARE(home.scalar(QStringLiteral("SELECT car FROM tblHeaderPKK")).toString(), oldCar);
    QCOMPARE(home.scalar(QStringLiteral("SELECT car FROM tblDetilPKK")).toString(), oldCar);
}

void TestRkspRecord::checkListsEveryMissingItem()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    RkspForm f;
    f.modaText = QStringLiteral("1 - Vessel");
    // The order of the items is fixed and part of the expected text. An empty code is reported
    // once, as missing, and not a second time as unregistered; without an agent and a ship there
    // is no line about ownership either.
    const QString expected = QStringLiteral(
        "\r\n- Kode KPBC belum diisi."
        "\r\n- Kode Agent Belum di isi."
        "\r\n- Nama Carier Belum di isi."
        "\r\n- Carrier Register Belum di isi."
        "\r\n- GRT kapal Belum di isi."
        "\r\n- LOA kapal Belum di isi."
        "\r\n- Front Draft Belum di isi."
        "\r\n- Back Draft Belum di isi."
        "\r\n- Kade Belum di isi."
        "\r\n- Carrier Flag Belum di isi."
        "\r\n- No Voyage Belum di isi."
        "\r\n- Informer Belum di isi."
        "\r\n- Kode pelabuhan asal belum diisi."
        "\r\n- Kode pelabuhan bongkar belum diisi."
        "\r\n- Tanggal kedatangan kapal belum diisi."
        "\r\n- Jam kedatangan kapal belum diisi."
        "\r\n- Tanggal keberangkatan belum diisi."
        "\r\n- Jam keberangkatan belum diisi.");
    QCOMPARE(RkspRecord::CheckRksp(f), expected);

    // Without a mode the ship items are not checked; unknown codes are named.
    f = completeSeaForm();
    // Clearing the mode adds its own item and switches off the ship items, so the empty ship text
    // is not listed.
    f.modaText.clear();
    f.shipText.clear();
    // The labels hold the names found for the codes. A filled code with an empty label is how the
    // check recognises a code that is not registered.
    f.lblPelasal.clear();
    f.lblPelBkr.clear();
    QCOMPARE(RkspRecord::CheckRksp(f), QStringLiteral("\r\n- Choose Carrier Type."
                                                      "\r\n- Kode pelabuhan asal tidak terdaftar."
                                                      "\r\n- Kode pelabuhan bongkar tidak terdaftar."));

    // Blanks count as filled; an unknown flag is named.
    f = completeSeaForm();
    f.kade = QStringLiteral(" ");
    f.lblCountry.clear();
    QCOMPARE(RkspRecord::CheckRksp(f), QStringLiteral("\r\n- Flag Code Tidak terdaftar."));
}

void TestRkspRecord::checkOfficeAndShipOwnership()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    RkspForm f = completeSeaForm();
    f.kdkpbc = QStringLiteral("040100");  // an office with a name but no EDI partner
    QCOMPARE(RkspRecord::CheckRksp(f), QStringLiteral("\r\n- KPBC is not in bisnis partner."));
    f = completeSeaForm();
    // Here the code has a partner but its name was not found; the message is the same as for an
    // office without a partner.
    f.lblDesKPBC.clear();
    QCOMPARE(RkspRecord::CheckRksp(f), QStringLiteral("\r\n- KPBC is not in bisnis partner."));
    f = completeSeaForm();
    // R0002 exists but belongs to AG2. The register in the brackets is looked up together with the
    // form's agent AG1, so the ship is refused.
    f.shipText = QStringLiteral("[ R0002 ] KAPAL LAIN");
    QCOMPARE(RkspRecord::CheckRksp(f), QStringLiteral("\r\n- Carrier is not belong to This Agent."));
}

// A time the window takes but the message writer refuses keeps the document
// from READY, so it is never offered for sending.
void TestRkspRecord::checkTimesTheFlatFileCarries_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("23:59") << "23:59" << true;
    QTest::newRow("00:00") << "00:00" << true;
    // A time without the colon is accepted as well.
    QTest::newRow("HHmm") << "0830" << true;
    QTest::newRow("blanks") << "   " << true;  // written as blanks, counted as filled
    // Midnight is 00:00 only. The hours end at 23 and the minutes at 59, as the message shown for
    // a refused time says.
    QTest::newRow("24:00") << "24:00" << false;
    QTest::newRow("12:60") << "12:60" << false;
    QTest::newRow("letters") << "1O:00" << false;
}

void TestRkspRecord::checkTimesTheFlatFileCarries()
{
    QFETCH(QString, time);
    QFETCH(bool, accepted);
    TestHome home;
    addReference(home);
    DialogScript script;
    RkspForm f = completeSeaForm();
    // Arrival and departure are tried one at a time, each in a fresh form, so the message must
    // name the right one of the two.
    f.jamtiba = time;
    QCOMPARE(RkspRecord::CheckRksp(f),
             accepted ? QString() : QStringLiteral("\r\n- Jam kedatangan kapal tidak sah (00:00 - 23:59)."));
    f = completeSeaForm();
    f.jamjalan = time;
    QCOMPARE(RkspRecord::CheckRksp(f),
             accepted ? QString() : QStringLiteral("\r\n- Jam keberangkatan tidak sah (00:00 - 23:59)."));
}

void TestRkspRecord::cekLeavesQueuedDocumentAlone()
{
    TestHome home;
    addReference(home);
    addDocument(home, carOf(QStringLiteral("000123")), QStringLiteral("000123"), QStringLiteral("02"));
    DialogScript script;
    // The form is complete, yet a queued document is neither checked nor changed: the word comes
    // back as it was and nothing is shown.
    QCOMPARE(shownCek(carOf(QStringLiteral("000123")), QStringLiteral("QUEUED"), completeSeaForm()),
             QStringLiteral("QUEUED"));
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("02"));

    // A failing status write is shown and leaves the status as it was.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '00'"));
    breakWrites(home, QStringLiteral("tblHeaderPKK"), QStringLiteral("UPDATE"));
    // The check itself passes, but READY could not be stored. The old word is returned, so the
    // status box and the table still agree.
    QCOMPARE(shownCek(carOf(QStringLiteral("000123")), QStringLiteral("EDIT"), completeSeaForm()),
             QStringLiteral("EDIT"));
    QCOMPARE(script.last().title, QStringLiteral("Error"));
}

// The longest values the master data and the window hold: READY, and every
// file of the document can be built. What no file can hold keeps it in
// EDIT, named in the check's list.
void TestRkspRecord::largestValuesReadyAndWritten()
{
    TestHome home;
    addReference(home);
    const QString ship = QStringLiteral("KAPAL CONTOH SAMUDERA NUSANTARA RAYA 040");
    // Name and address are put at 40 and 50 characters before the save, because saving copies them
    // from the agent's row into the header.
    home.exec(QStringLiteral("UPDATE tblShipping SET namaagen = ?, alamat = ? WHERE kodeagen = 'AG1'"),
              {QString(40, u'N'), QString(50, u'A')});
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag) "
                             "VALUES ('AG1', 'R0003', ?, 1000.5, 120, 8, 9, 'ID')"),
              {ship});
    DialogScript script;
    RkspForm f = completeSeaForm();
    f.shipText = QStringLiteral("[ R0003 ] ") + ship;
    f.regkapal = QStringLiteral("R0003");
    f.kade = QStringLiteral("K1234567");
    f.nmnahkoda = QString(30, u'P');
    // Six digits before the decimal point is the most the files hold; the first case further down
    // goes one digit beyond.
    f.grt = QStringLiteral("999999.99");
    QVERIFY(RkspRecord::SaveRksp(f).stored);
    const QString car = carOf(QStringLiteral("000123"));
    QCOMPARE(shownCek(car, QStringLiteral("EDIT"), f), QStringLiteral("READY"));
    // The document is loaded from the tables, so the lines are built from what was stored and not
    // from the form.
    const ArrivalDocument doc = *ArrivalDocument::Load(car, ArrivalDocument::Source::Any);
    for (const auto variant : {ArrivalFlatFile::Variant::RkspMessage, ArrivalFlatFile::Variant::JkspMessage,
                               ArrivalFlatFile::Variant::Diskette, ArrivalFlatFile::Variant::Gateway}) {
        const QStringList lines = ArrivalFlatFile::Lines(variant, doc, ArrivalFlatFile::Options::FromConfig("EDI0403"));
        // Only the first 17 characters of the name are looked for, so a variant that cuts the
        // 40-character name to a shorter field still passes as long as it keeps those.
        QVERIFY(lines.filter(ship.left(17)).size() >= 1);
    }

    // Each case changes the stored row only and leaves the form complete. The item in the list can
    // therefore come only from Cek looking at the document as stored.
    const struct
    {
        const char* change;
        QString item;
    } cases[] = {
        {"UPDATE tblHeaderPKK SET grtkapal = 1234567",
         QStringLiteral("- GT terlalu besar: 1234567 (maksimal 6 digit sebelum titik desimal).")},
        {"UPDATE tblHeaderPKK SET grtkapal = 12.5, nmkapal = 'KAPAL \u0141ADA'",
         QStringLiteral("- Nama kapal berisi karakter yang tidak dapat ditulis ke file: U+0141 \"\u0141\".")},
    };
    for (const auto& c : cases) {
        // Each case begins with a document stored as READY. Cek has to take it back to EDIT and
        // 00, which shows that it does not merely promote.
        home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01'"));
        home.exec(QString::fromUtf8(c.change));
        // The earlier dialogs are dropped, so last() can only return the one this case shows.
        script.clear();
        QCOMPARE(shownCek(car, QStringLiteral("READY"), f), QStringLiteral("EDIT"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("00"));
        QCOMPARE(script.last().prompt, QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n") + c.item);
    }
}

// The customs office is no port: an empty office code is six blanks in
// every variant, while an empty port is "-" in the RKSP message only.
void TestRkspRecord::emptyOfficeIsBlanks()
{
    TestHome home;
    addReference(home);
    DialogScript script;
    QVERIFY(RkspRecord::SaveRksp(completeSeaForm()).stored);
    // The date and time of the document are fixed, as is the voyage date below, because a save
    // puts in the current day and the comparison with the stored file would fail on any other. A
    // port of two blanks counts as empty, just like NULL.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kdkpbc = NULL, pelasal = '  ', tgdok = '2024-03-05', "
                             "jamdok = '09:30:00'"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgvoy = '2024-03-05'"));
    const ArrivalDocument doc = *ArrivalDocument::Load(carOf(QStringLiteral("000123")), ArrivalDocument::Source::Any);
    const ArrivalFlatFile::Options options = ArrivalFlatFile::Options::FromConfig(QStringLiteral("EDI0403"));
    const QString blanks(6, u' ');
    const struct
    {
        ArrivalFlatFile::Variant variant;
        QString origin;
    } cases[] = {{ArrivalFlatFile::Variant::RkspMessage, QStringLiteral("-     ")},
                 {ArrivalFlatFile::Variant::JkspMessage, blanks},
                 {ArrivalFlatFile::Variant::Diskette, blanks},
                 {ArrivalFlatFile::Variant::Gateway, blanks}};
    for (const auto& c : cases) {
        const QStringList lines = ArrivalFlatFile::Lines(c.variant, doc, options);
        // Comparing the filtered list with a list of one entry checks the contents and also that
        // the line appears exactly once.
        QCOMPARE(lines.filter(QStringLiteral("HREP060141")), QStringList{QStringLiteral("HREP060141 ") + blanks});
        QCOMPARE(lines.filter(QStringLiteral("HREP060180")), QStringList{QStringLiteral("HREP060180 ") + c.origin});
    }
    // The whole RKSP message, byte for byte.
    const QByteArray written =
        ArrivalFlatFile::Encode(ArrivalFlatFile::Lines(ArrivalFlatFile::Variant::RkspMessage, doc, options));
    // The file is opened without text translation, so line ends are compared as well. If it cannot
    // be opened, the same branch is taken and the message is written out all the same.
    QFile golden(QFINDTESTDATA("data/rksp_empty_office.FLT"));
    if (!golden.open(QIODevice::ReadOnly) || golden.readAll() != written) {
        QFile actual(QStringLiteral("rksp_empty_office.FLT.actual"));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(written);
        QFAIL("the RKSP message differs from data/rksp_empty_office.FLT (written beside the test as .actual)");
    }
}

// An identity number longer than the agent's field of the flat files is a
// text like the others: the check passes it and every file carries it cut to
// its field, so the document can always be sent.
void TestRkspRecord::identityNumberCutToItsField()
{
    TestHome home;
    addReference(home);
    // The code 4 in front of 17 digits makes an identity of 18 characters, more than the field in
    // the files takes.
    home.exec(QStringLiteral("UPDATE tblShipping SET kdnpwp = '4', npwp = '31750123456789012' WHERE kodeagen = 'AG1'"));
    DialogScript script;
    const RkspForm f = completeSeaForm();
    QVERIFY(RkspRecord::SaveRksp(f).stored);
    const QString car = carOf(QStringLiteral("000123"));
    // The database keeps all 18 characters; cutting is left to the writing of the file.
    QCOMPARE(home.scalar(QStringLiteral("SELECT idagen FROM tblHeaderPKK")).toString(),
             QStringLiteral("431750123456789012"));
    QCOMPARE(shownCek(car, QStringLiteral("EDIT"), f), QStringLiteral("READY"));
    Notices notices;
    QVERIFY(ArrivalTransferFile::GenRkspTransferFile(car, notices));
    QVERIFY(notices.isEmpty());
    QFile written(home.file(QStringLiteral("TEMP.FLT")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // 431750123456789012 is cut to its first 16 characters, 4317501234567890, and the agent's name
    // follows at once. An uncut identity would push the name and everything after it out of place.
    QVERIFY(written.readAll().contains("HREP0301CG 4317501234567890PT AGEN SATU"));
}

void TestRkspRecord::isAgentShip()
{
    TestHome home;
    addReference(home);
    // With a register in brackets, only the register counts and the name may be anything.
    QVERIFY(RkspRecord::IsAgentShip(QStringLiteral("AG1"), QStringLiteral("[ R0001 ] ANY NAME")));
    QVERIFY(!RkspRecord::IsAgentShip(QStringLiteral("AG1"), QStringLiteral("[ R0002 ] KAPAL LAIN")));
    // Without brackets the name decides. It is trimmed, but must then match whole: KAPAL alone
    // does not find KAPAL CONTOH.
    QVERIFY(RkspRecord::IsAgentShip(QStringLiteral("AG1"), QStringLiteral(" KAPAL CONTOH ")));
    QVERIFY(!RkspRecord::IsAgentShip(QStringLiteral("AG1"), QStringLiteral("KAPAL")));
    QVERIFY(!RkspRecord::IsAgentShip(QStringLiteral("AG1"), QStringLiteral("O'BRIEN")));

    // Two agents' ships of one register (an older database): each agent's
    // choice brings its own ship's figures and flag.
    home.exec(QStringLiteral("UPDATE tblKapal SET regkapal = 'R0001' WHERE kdagen = 'AG2'"));
    for (const auto& [agent, grt, flag] : {std::tuple{"AG1", 1000.5, "ID"}, std::tuple{"AG2", 500.0, "SG"}}) {
        const RkspRecord::ShipRow ship = RkspRecord::ShipByRegister(QStringLiteral("R0001"), QString::fromLatin1(agent));
        QVERIFY(ship.found);
        QCOMPARE(ship.grt.toDouble(), grt);
        QCOMPARE(ship.flag.toString(), QString::fromLatin1(flag));
    }
    // And of one name: each agent's draft is judged against its own ship's
    // maximum.
    home.exec(QStringLiteral("UPDATE tblKapal SET nmkapal = 'KAPAL CONTOH', haluan = 9, buritan = 10 WHERE kdagen = 'AG1'"));
    home.exec(QStringLiteral("UPDATE tblKapal SET nmkapal = 'KAPAL CONTOH', haluan = 5, buritan = 6 WHERE kdagen = 'AG2'"));
    for (const auto& [agent, fore, aft] : {std::tuple{"AG1", 9, 10}, std::tuple{"AG2", 5, 6}}) {
        const QString a = QString::fromLatin1(agent);
        // The last argument chooses the draft: true gives the front one (haluan), false the back
        // one (buritan).
        QCOMPARE(RkspRecord::ShipDraftMaximum(QStringLiteral("KAPAL CONTOH"), a, true).toInt(), fore);
        QCOMPARE(RkspRecord::ShipDraftMaximum(QStringLiteral("KAPAL CONTOH"), a, false).toInt(), aft);
    }
}

// An agent code another installation stored with blanks around it, on the
// document or on its ship: the ship is still the agent's, the number keeps
// the agent's office and registration, and the code stays as stored.
void TestRkspRecord::agentCodeStoredWithBlanks_data()
{
    QTest::addColumn<QString>("documentAgent");
    QTest::addColumn<QString>("shipAgent");
    QTest::addColumn<QString>("agentsTable");  // the agent's code in the agents table
    QTest::newRow("document") << QStringLiteral(" AG1 ") << QStringLiteral("AG1") << QStringLiteral("AG1");
    QTest::newRow("ship") << QStringLiteral("AG1") << QStringLiteral("AG1 ") << QStringLiteral("AG1");
    QTest::newRow("both, other letters") << QStringLiteral("ag1 ") << QStringLiteral(" AG1") << QStringLiteral("AG1");
    QTest::newRow("agents table") << QStringLiteral("AG1") << QStringLiteral("AG1") << QStringLiteral(" ag1 ");
}

void TestRkspRecord::agentCodeStoredWithBlanks()
{
    QFETCH(QString, documentAgent);
    QFETCH(QString, shipAgent);
    QFETCH(QString, agentsTable);
    TestHome home;
    addReference(home);
    DialogScript script;
    QVERIFY(RkspRecord::SaveRksp(completeSeaForm()).stored);
    // The document was saved with the plain code first; the codes in the three tables are changed
    // only afterwards. The edit thus meets them as another installation would have left them.
    home.exec(QStringLiteral("UPDATE tblShipping SET kodeagen = ? WHERE kodeagen = 'AG1'"), {agentsTable});
    const QString car = carOf(QStringLiteral("000123"));
    // The name OLD makes it visible whether the edit finds the agent. Although only kade is
    // edited, the save must fetch the agent's name again, through a code that may differ in blanks
    // and case.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kdagen = ?, nmagen = 'OLD'"), {documentAgent});
    home.exec(QStringLiteral("UPDATE tblKapal SET kdagen = ? WHERE regkapal = 'R0001'"), {shipAgent});

    RkspForm f = completeSeaForm();
    f.isNew = false;
    f.oldCar = car;
    f.kode = documentAgent;
    f.kade = QStringLiteral("K2");
    f.edited = {QStringLiteral("kade")};
    // An empty list means that the ship is still recognised as the agent's own; otherwise the line
    // about ownership would appear.
    QCOMPARE(RkspRecord::CheckRksp(f), QString());
    QVERIFY(RkspRecord::IsAgentShip(documentAgent, QStringLiteral("KAPAL CONTOH")));
    // R0002 belongs to AG2, so exactly one ship may be offered.
    QCOMPARE(ShipChoices(documentAgent, true).size(), 1);
    QVERIFY(RkspRecord::ShipByRegister(QStringLiteral("R0001"), documentAgent).found);

    const RkspRecord::SaveOutcome out = RkspRecord::SaveRksp(f);
    QVERIFY2(out.stored, qPrintable(out.refusal.message));
    // The car is rebuilt on this edit too. Had the agent not been found, office and registration
    // would be missing and the save would be refused for its length.
    QCOMPARE(out.car, car);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen FROM tblHeaderPKK WHERE car = ?"), {car}).toString(), documentAgent);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmagen FROM tblHeaderPKK")).toString(), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT idagen FROM tblHeaderPKK")).toString(), QStringLiteral("0012345678901234"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT kade FROM tblHeaderPKK")).toString(), QStringLiteral("K2"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen FROM tblKapal WHERE regkapal = 'R0001'")).toString(), shipAgent);
}

void TestRkspRecord::deleteRemovesBothRows()
{
    TestHome home;
    addDocument(home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    addDocument(home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("00"));
    // With a second document in the tables, the test also shows that only the rows of the given
    // car go.
    RkspRecord::DeleteRksp(carOf(QStringLiteral("000001")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT car FROM tblDetilPKK")).toString(), carOf(QStringLiteral("000002")));
}

void TestRkspRecord::deleteIsOneTransaction()
{
    TestHome home;
    addDocument(home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    breakWrites(home, QStringLiteral("tblDetilPKK"), QStringLiteral("DELETE"));
    // Unlike a save, deleting throws its error to the caller. The header must still be there
    // afterwards, whichever of the two tables is cleared first.
    QVERIFY_THROWS_EXCEPTION(KavError, RkspRecord::DeleteRksp(carOf(QStringLiteral("000001"))));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
}

void TestRkspRecord::storeBc10WaitsForTheOtherCopysWrite()
{
    // Another copy of the program (a process of its own) writes for a
    // second. The store reads the stored status, then writes: it waits for
    // the other copy's write and goes through, where a transaction that
    // asked for the write lock only at its first write was refused at once.
    TestHome home;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(home, car, QStringLiteral("000001"), QStringLiteral("06"));
    OtherCopyProcess other(home);
    // The other process holds its write for 1000 milliseconds, so the store below starts while the
    // database is locked.
    QVERIFY(other.hold(QStringLiteral("IN"), QStringLiteral("NONE"), QStringLiteral("nmangk=X"), 1000));
    QElapsedTimer clock;
    clock.start();
    // This form of StoreBc10 also takes the agenda number and the status word that the window
    // shows, and returns a refusal instead of simply writing.
    const RkspRecord::Refusal refusal =
        RkspRecord::StoreBc10(car, QStringLiteral("000001"), RkspRecord::StatusWord(QStringLiteral("06")), QStringLiteral("1245"),
                              QDate(2024, 3, 20));
    QVERIFY2(!refusal.refused(), qPrintable(refusal.message));
    // Half the holding time is asked for and not all of it, because the other process began its
    // second before this clock was started.
    QVERIFY2(clock.elapsed() >= 500, "the other copy's write was not waited for");
    QVERIFY(other.release(true));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '|' || nobc FROM tblHeaderPKK h JOIN tblDetilPKK d "
                                        "ON d.car = h.car")).toString(),
             QStringLiteral("05|1245"));
}

void TestRkspRecord::storeBc10()
{
    TestHome home;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(home, car, QStringLiteral("000001"), QStringLiteral("06"));
    // The shorter form writes without asking. Blanks and the quote in the number are stored as
    // given, and the status moves to 05 in the same step.
    RkspRecord::StoreBc10(car, QStringLiteral(" 12'45"), QDate(2024, 3, 20));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobc FROM tblDetilPKK")).toString(), QStringLiteral(" 12'45"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgbc FROM tblDetilPKK")).toString(), QStringLiteral("2024-03-20"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("05"));
}

void TestRkspRecord::storeBc10IsOneTransaction()
{
    TestHome home;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(home, car, QStringLiteral("000001"), QStringLiteral("03"));
    breakWrites(home, QStringLiteral("tblHeaderPKK"), QStringLiteral("UPDATE"));
    QVERIFY_THROWS_EXCEPTION(KavError, RkspRecord::StoreBc10(car, QStringLiteral("123456"), QDate(2024, 3, 20)));
    // The status update in the header is blocked, so the number must not stay on the arrival row
    // either: a document with a number but without status 05 would contradict itself.
    QVERIFY(home.scalar(QStringLiteral("SELECT nobc FROM tblDetilPKK")).isNull());
}

void TestRkspRecord::renumber()
{
    TestHome home;
    addReference(home);
    const QString oldCar = carOf(QStringLiteral("000001"));
    addDocument(home, oldCar, QStringLiteral("000001"), QStringLiteral("01"));
    // A second arrival row on the same car shows that all rows of the document move, not just the
    // one that carries its number.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, '000009')"), {oldCar});
    // A JKSP of the same agent is renumbered by the same rules.
    const QString jksp = carOf(QStringLiteral("700001"));
    addDocument(home, jksp, QStringLiteral("700001"), QStringLiteral("00"), QStringLiteral("957"));

    const AgendaRenumber::Outcome done = AgendaRenumber::Renumber(QStringLiteral("AG1"), QStringLiteral("000001"),
                                                                  QDate(2024, 3, 5), QStringLiteral("000050"),
                                                                  QDate(2024, 4, 1));
    QVERIFY(done.renumbered);
    QVERIFY(done.notices.isEmpty());
    // Office and registration, the first 12 characters, stay as they are; the new date and number
    // follow, giving 04030012345620240401000050.
    const QString newCar = oldCar.left(12) + QStringLiteral("20240401000050");
    QCOMPARE(home.scalar(QStringLiteral("SELECT noaju FROM tblHeaderPKK WHERE car = ?"), {newCar}).toString(),
             QStringLiteral("000050"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgaju FROM tblHeaderPKK WHERE car = ?"), {newCar}).toString(),
             QStringLiteral("2024-04-01"));
    // Renumbering keeps the status, whereas an edit sets it back to 00.
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {newCar}).toString(),
             QStringLiteral("01"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {newCar}).toInt(), 2);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {oldCar}).toInt(), 0);

    // Here only the number changes and the date stays. The kind must remain 957, so renumbering
    // cannot turn a JKSP into an RKSP.
    QVERIFY(AgendaRenumber::Renumber(QStringLiteral("AG1"), QStringLiteral("700001"), QDate(2024, 3, 5),
                                     QStringLiteral("700002"), QDate(2024, 3, 5))
                .renumbered);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kddok FROM tblHeaderPKK WHERE noaju = '700002'")).toString(),
             QStringLiteral("957"));
}

void TestRkspRecord::renumberRefusals_data()
{
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("oldNo");
    QTest::addColumn<QString>("newNo");
    QTest::addColumn<QString>("message");
    QTest::addColumn<AgendaRenumber::Field>("focus");
    using F = AgendaRenumber::Field;
    // Blanks count as no agent. This and a wrong length of the new number are the two cases that
    // send the clerk to a particular box.
    QTest::newRow("no agent") << "  " << "000001" << "000050" << "Kode agen sodravemi belum diisi." << F::Agent;
    QTest::newRow("agent without row") << "AGX" << "000001" << "000050" << "Tidak ada nomor agenda tersebut." << F::None;
    // The old number is not padded: 1 does not find 000001.
    QTest::newRow("without leading zeros") << "AG1" << "1" << "000050" << "Tidak ada nomor agenda tersebut." << F::None;
    // From status 02 on this path is closed, as it is for editing: the number may already be in a
    // message on its way out.
    QTest::newRow("queued") << "AG1" << "000002" << "000050" << "Nomor agenda tersebut sudah tidak dapat diupdate."
                            << F::None;
    QTest::newRow("short new number") << "AG1" << "000001" << "00050" << "Nomor agenda baru harus 6 karakter."
                                      << F::NewNumber;
    QTest::newRow("empty new number") << "AG1" << "000001" << "" << "Nomor agenda baru harus 6 karakter." << F::NewNumber;
    // The document's own number counts as taken, so renumbering it to itself is refused and not
    // passed as a change without effect.
    QTest::newRow("same number") << "AG1" << "000001" << "000001" << "Nomor agenda baru sudah pernah ada." << F::None;
    // Arrival rows an older database left without their header.
    QTest::newRow("number of rows without header") << "AG1" << "000001" << "000888" << "Nomor agenda baru sudah pernah ada."
                                                   << F::None;
}

void TestRkspRecord::renumberRefusals()
{
    QFETCH(QString, agent);
    QFETCH(QString, oldNo);
    QFETCH(QString, newNo);
    QFETCH(QString, message);
    QFETCH(AgendaRenumber::Field, focus);
    TestHome home;
    addReference(home);
    addDocument(home, carOf(QStringLiteral("000001")), QStringLiteral("000001"), QStringLiteral("00"));
    addDocument(home, carOf(QStringLiteral("000002")), QStringLiteral("000002"), QStringLiteral("02"));
    // The arrival number is LAMA01, so 000888 can be recognised as taken only by the car it would
    // lead to.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, 'LAMA01')"), {carOf(QStringLiteral("000888"))});
    const AgendaRenumber::Outcome out = AgendaRenumber::Renumber(agent, oldNo, QDate(2024, 3, 5), newNo, QDate(2024, 3, 5));
    QVERIFY(!out.renumbered);
    QCOMPARE(out.notices.size(), 1);
    QCOMPARE(out.notices.first().text, message);
    QCOMPARE(out.notices.first().title, QStringLiteral("Informasi"));
    QCOMPARE(out.notices.first().icon, 3);
    QCOMPARE(out.notices.first().buttons, int(MBoxButtons::OK));
    QCOMPARE(out.focus, focus);
    // Both documents must still be found under their old cars, whichever of them the row tried to
    // renumber.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car IN (?, ?)"),
                         {carOf(QStringLiteral("000001")), carOf(QStringLiteral("000002"))})
                 .toInt(),
             2);
}

void TestRkspRecord::renumberIsOneTransaction()
{
    TestHome home;
    addReference(home);
    const QString oldCar = carOf(QStringLiteral("000001"));
    addDocument(home, oldCar, QStringLiteral("000001"), QStringLiteral("00"));
    breakWrites(home, QStringLiteral("tblDetilPKK"), QStringLiteral("UPDATE"));
    const AgendaRenumber::Outcome out = AgendaRenumber::Renumber(QStringLiteral("AG1"), QStringLiteral("000001"),
                                                                 QDate(2024, 3, 5), QStringLiteral("000050"),
                                                                 QDate(2024, 3, 5));
    // Renumber does not throw for a refusal of the database. The caller finds it among the
    // notices, like the refusals by rule, but with the box of an error.
    QVERIFY(!out.renumbered);
    // The standard error box of the database's refusal.
    QCOMPARE(out.notices.size(), 1);
    QCOMPARE(out.notices.first().box, Notice::Box::Error);
    QVERIFY(out.notices.first().error);
    // The arrival rows could not follow, so the header has to keep its old car as well; otherwise
    // the two would no longer belong together.
    QCOMPARE(home.scalar(QStringLiteral("SELECT car FROM tblHeaderPKK")).toString(), oldCar);
}

void TestRkspRecord::memo()
{
    TestHome home;
    const QString car = carOf(QStringLiteral("000001"));
    addDocument(home, car, QStringLiteral("000001"), QStringLiteral("04"));
    // A document without a memo gives an empty text, while a car that does not exist throws, as
    // the last line shows.
    QCOMPARE(RkspMemo::Load(car), QString());
    // Quotes and the line break must come back unchanged. The document has status 04 and can no
    // longer be edited, but its memo still can, and saving it leaves the status alone.
    RkspMemo::Save(car, QStringLiteral("It's the captain's note\r\nline two"));
    QCOMPARE(RkspMemo::Load(car), QStringLiteral("It's the captain's note\r\nline two"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("04"));
    QVERIFY_THROWS_EXCEPTION(KavError, RkspMemo::Load(QStringLiteral("NOSUCHCAR")));
}

// The flat files on a disk that refuses each write in turn: a file is
// either whole with its new content or as it was, never cut; the full disk
// is told.
void TestRkspRecord::flatFilesOnAFullDisk()
{
    TestHome home;
    const QString one = home.file(QStringLiteral("RKSP.FLT"));
    // The last argument asks for appending, so the older content must stay in front of the new
    // line. The write can be refused at two points, and the helper tries them in turn.
    QCOMPARE(FailingFiles::refusedAtEachPoint(one, QByteArray("older\r\n"),
                                              [&] { ArrivalFlatFile::WriteFile(one, "added\r\n", true); }),
             2);
    QCOMPARE(*FailingFiles::contentOf(one), QByteArray("older\r\nadded\r\n"));

    const QStringList both{home.file(QStringLiteral("A.FLT")), home.file(QStringLiteral("B.FLT"))};
    // WriteFiles counts here how many files already have their new content when it stops.
    int placed = -1;
    QString told;
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            // Both files are put back before every attempt, since an earlier one may have replaced
            // the first of them.
            for (const QString& p : both)
                FailingFiles::putFile(p, QByteArray("older\r\n"));
            // The text is emptied each time, so that a message from an earlier attempt cannot pass
            // for this one.
            told.clear();
        },
        [&] {
            try {
                ArrivalFlatFile::WriteFiles(both, "new\r\n", &placed);
            } catch (const KavError& e) {
                told = e.description();
            }
        },
        [&](int) {
            // A failed check in here leaves only this callback, not the test function around it.
            QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
            QVERIFY(placed >= 0 && placed < 2);
            // The files are replaced in their order. With placed at 1, A.FLT must be new and B.FLT
            // untouched; with 0 both are still the old ones.
            for (int i = 0; i < 2; ++i)
                QCOMPARE(*FailingFiles::contentOf(both[i]), QByteArray(i < placed ? "new\r\n" : "older\r\n"));
            // The pattern matches whatever has a further ending behind the names of the two files.
            // A failed attempt must not leave such temporary files in the folder.
            QCOMPARE(QDir(home.path()).entryList({QStringLiteral("?.FLT.*")}, QDir::Files), QStringList());
        });
    // Two files give four points, two for each, in line with the single file above. After the last
    // refusal an attempt goes through, which is why both files count as placed at the end.
    QCOMPARE(points, 4);
    QCOMPARE(placed, 2);
}

// This main sets up an application object without a window system, so the tests can run where no
// display exists. The moc file has to be included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRkspRecord)
#include "test_rksp_record.moc"
