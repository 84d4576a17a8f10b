/*
 * Exercises the rule functions for ships, agents, PBM entries, aircraft, berths and shipping
 * partners directly, with no window involved. Qt Test calls the private slots one after another,
 * and a slot with a _data partner runs once for each row. Functions that only turn text into text
 * are called on their own; a test that reads or writes tables first creates its own local
 * TestHome, lets the rules write, and reads the stored rows back with plain SQL through that
 * object. Messages are compared in full, so a change of wording in a rule fails here too.
 */
#include "testhome.h"

#include "platform/kaverror.h"
#include "reference/rules/agentrules.h"
#include "reference/rules/aircraftrules.h"
#include "reference/rules/berthrules.h"
#include "reference/rules/pbmrules.h"
#include "reference/rules/referencenames.h"
#include "reference/rules/shippingpartnerrules.h"
#include "reference/rules/shiprules.h"

#include <QTest>

// The class has no fields: what a test needs it builds locally, so nothing passes from one slot to
// the next through this object. validShip() is the one shared helper, and it returns a fresh entry
// at each call.
class TestReferenceRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the rows of a test by name, the slot's own name plus _data, so the two have to
    // be renamed together.
    void shipLists_data();
    void shipLists();
    void shipNumberFields();
    void shipChecks_data();
    void shipChecks();
    void shipChecksNoNumber();
    void shipWritesByRow();
    void agentIdentity_data();
    void agentIdentity();
    void agentChecks();
    void installationAgent_data();
    void installationAgent();
    void pbmIdentity_data();
    void pbmIdentity();
    void pbmWritesAndList();
    void aircraftRows();
    void berths();
    void shippingPartners();

private:
    static ShipEntry validShip();
};

// The code is whatever stands before the " - " of an entry, one digit or two. Text without that
// separator counts as a code itself, with blanks around it dropped: " 7" gives "7".
void TestReferenceRules::shipLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("one digit") << "1 - Cargo" << "1";
    QTest::newRow("two digits") << "10 - Roro" << "10";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("typed") << " 7" << "7";
}

// Only the first comparison uses the row; the ones on the fixed lists do not depend on it and
// simply repeat for each of the four rows.
void TestReferenceRules::shipLists()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(ShipRules::codeOf(text), code);
    QCOMPARE(ShipRules::shipTypes().size(), 23);
    QCOMPARE(ShipRules::shipTypes().last(), QStringLiteral("23 - Lainnya"));
    // entryFor goes the other way from codeOf: from the stored code "10" back to the whole entry a
    // choice box shows.
    QCOMPARE(ShipRules::entryFor(ShipRules::shipTypes(), QStringLiteral("10")), QStringLiteral("10 - Roro"));
    // A stored code that is no entry exactly shows no choice.
    QCOMPARE(ShipRules::entryFor(ShipRules::shipTypes(), QStringLiteral("01")), QString());
    QCOMPARE(ShipRules::entryFor(ShipRules::voyageStatuses(), QStringLiteral("2")), QStringLiteral("2 - Non Reguler"));
    // No ship status has code 5, so nothing is found. QCOMPARE takes a null and an empty QString
    // as equal, so this does not pin which of the two comes back.
    QCOMPARE(ShipRules::entryFor(ShipRules::shipStatuses(), QStringLiteral("5")), QString());
}

// leaveNumber tidies typed text to two decimals, while showNumber does the same for a stored
// value. Blank text and an empty QVariant both become "0.00", which check() later refuses as zero
// for the ship's measures.
void TestReferenceRules::shipNumberFields()
{
    QCOMPARE(ShipRules::leaveNumber(QStringLiteral("  ")), QStringLiteral("0.00"));
    QCOMPARE(ShipRules::leaveNumber(QStringLiteral("12.5")), QStringLiteral("12.50"));
    QCOMPARE(ShipRules::leaveNumber(QStringLiteral("-3")), QStringLiteral("-3.00"));
    // Text that is no number is handed back unchanged instead of becoming 0.00, so the typing is
    // not lost; check() is what stops it, as shipChecksNoNumber shows.
    QCOMPARE(ShipRules::leaveNumber(QStringLiteral("12a")), QStringLiteral("12a"));
    QCOMPARE(ShipRules::showNumber(QVariant()), QStringLiteral("0.00"));
    // 1500.255 lies halfway between two cents and has no exact binary form, so this value pins the
    // rounding: it has to come out as 1500.26, not 1500.25.
    QCOMPARE(ShipRules::showNumber(1500.255), QStringLiteral("1500.26"));
}

// Gives a new ship that passes every check, so a test can spoil one field and know that the
// message comes from that field. If ShipRules::check gains a rule, this entry has to satisfy it,
// or rows expecting no message will fail.
ShipEntry TestReferenceRules::validShip()
{
    ShipEntry e;
    e.kdagen = QStringLiteral("AG1");
    e.agentName = QStringLiteral("PT AGEN SATU");
    e.regkapal = QStringLiteral("K9");
    e.nmkapal = QStringLiteral("KM SATU");
    e.pemilikkapal = QStringLiteral("PT PEMILIK");
    e.grt = e.loa = e.haluan = e.buritan = e.dwt = QStringLiteral("1.00");
    // The choice fields hold whole list entries, not bare codes; the code is cut out when the ship
    // is written, as shipWritesByRow shows with "10 - Roro" stored as 10.
    e.jnskapal = ShipRules::shipTypes().first();
    e.stskapal = ShipRules::shipStatuses().first();
    e.jnsplyr = ShipRules::voyageKinds().first();
    e.stsplyr = ShipRules::voyageStatuses().first();
    // isNew makes check() look for the register number among the stored ships as well.
    e.isNew = true;
    return e;
}

// The field column is an index into the pointer array in shipChecks, so the numbers here and the
// order there must change together. An empty message means that the entry passes.
void TestReferenceRules::shipChecks_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("agent") << 0 << " " << "Kode perusahaan sodravemi belum diisi.";
    // Index 1 is the agent's name, not the code: a filled code with an empty name is what check()
    // reports as an unregistered agent.
    QTest::newRow("agent unknown") << 1 << "" << "Kode agen perusahaan tidak terdaftar.";
    QTest::newRow("register") << 2 << " " << "Kode register kapal belum diisi.";
    QTest::newRow("name") << 3 << "" << "Nama kapal belum diisi.";
    QTest::newRow("owner") << 4 << " " << "Nama pemilik kapal belum diisi.";
    QTest::newRow("GRT empty") << 5 << "" << "GRT kapal belum diisi.";
    QTest::newRow("GRT zero") << 5 << "0.00" << "GRT kapal tidak boleh 0.";
    // Zero is refused but a negative number is not, so -5 passes with no message.
    QTest::newRow("GRT negative") << 5 << "-5" << "";
    QTest::newRow("LOA zero") << 6 << "0" << "LOA kapal tidak boleh 0.";
    QTest::newRow("bow zero") << 7 << "0" << "Draft depan (haluan) kapal tidak boleh 0.";
    QTest::newRow("stern zero") << 8 << "0" << "Draft belakang (buritan) kapal tidak boleh 0.";
    QTest::newRow("DWT empty") << 9 << "" << "DWT kapal belum diisi.";
    QTest::newRow("DWT zero") << 9 << "0" << "DWT kapal tidak boleh 0.";
    QTest::newRow("status") << 10 << "" << "Status kapal belum diisi.";
    QTest::newRow("type") << 11 << "" << "Jenis kapal belum diisi.";
    QTest::newRow("voyage status") << 12 << "" << "Status sodravemi kapal belum diisi.";
    QTest::newRow("voyage kind") << 13 << "" << "Jenis sodravemi kapal belum diisi.";
    // The stored K1 belongs to agent ZZZ while the entry is for AG1: the register number has to be
    // unique over all agents, and k1 counts as K1. K'1 is a different number, and its quote must
    // reach the query as plain text.
    QTest::newRow("register of another agent") << 2 << "K1" << "Data ini sudah ada.";
    QTest::newRow("register in another case") << 2 << "k1" << "Data ini sudah ada.";
    QTest::newRow("register with quote") << 2 << "K'1" << "";
}

// Stores one ship under another agent, replaces a single field of a valid entry with the row's
// value, and compares the message from check().
void TestReferenceRules::shipChecks()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('ZZZ','K1','LAIN')"));
    ShipEntry e = validShip();
    // The order matches the field numbers in shipChecks_data, 0 for kdagen up to 13 for jnsplyr.
    // Note that status comes before type at 10 and 11, and again before kind at 12 and 13.
    QString* fields[] = {&e.kdagen, &e.agentName, &e.regkapal, &e.nmkapal, &e.pemilikkapal, &e.grt, &e.loa,
                         &e.haluan, &e.buritan, &e.dwt, &e.stskapal, &e.jnskapal, &e.stsplyr, &e.jnsplyr};
    *fields[field] = value;
    QCOMPARE(ShipRules::check(e), message);
    // Changing a stored ship does not look for its register number again.
    e.isNew = false;
    // Only the duplicate rows are judged a second time. With isNew off, the same K1 passes, since
    // a stored ship would otherwise always collide with itself.
    if (message == QLatin1String("Data ini sudah ada."))
        QCOMPARE(ShipRules::check(e), QString());
}

// A measure that holds no number is not answered with a message: check() throws a KavError, so a
// caller has to be ready for both. QFAIL returns from the test and throws nothing by default, so
// the catch below does not swallow it.
void TestReferenceRules::shipChecksNoNumber()
{
    TestHome home;
    ShipEntry e = validShip();
    e.loa = QStringLiteral("abc");
    try {
        ShipRules::check(e);
        QFAIL("a number field holding no number passed");
    } catch (const KavError& error) {
        // The number is compared as well, so a KavError raised for some other reason does not
        // pass.
        QCOMPARE(error.number(), 13);
    }
}

// Follows one ship through insert, duplicate check, update and remove. Updates and removals go by
// rowid, because agent and register number can both be edited and the register number may stand in
// more than one row.
void TestReferenceRules::shipWritesByRow()
{
    TestHome home;
    ShipEntry e = validShip();
    e.nmkapal = QStringLiteral("KM O'NEIL");
    e.grt = QStringLiteral("1500.50");
    e.jnskapal = QStringLiteral("10 - Roro");
    ShipRules::insert(e);
    // The query has no WHERE, so it relies on the inserted ship being the first row. It shows
    // three conversions: the quote in the name survives, "1500.50" reads back as the number
    // 1500.5, and the type entry shrinks to its code 10. isfree starts as 00.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || '/' || grtkapal || '/' || jnskapal || '/' || isfree FROM tblKapal")).toString(),
             QStringLiteral("KM O'NEIL/1500.5/10/00"));
    QVERIFY(ShipRules::regkapalExists(QStringLiteral("K9")));
    // A number an older database stored with blanks around it, or in other
    // letters, is held too: a new ship typed with it is refused.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('ZZZ',' KB1 ','LAIN'),('ZZZ','kc1','LAIN')"));
    ShipEntry again = validShip();
    for (const char* typed : {"KB1", "KC1"}) {
        again.regkapal = QString::fromLatin1(typed);
        // insertChecked makes the duplicate check itself and returns the message, whereas the
        // plain insert above was called without one.
        QCOMPARE(ShipRules::insertChecked(again), QStringLiteral("Data ini sudah ada."));
    }
    // The two rows just stored go again.
    home.exec(QStringLiteral("DELETE FROM tblKapal WHERE kdagen = 'ZZZ'"));
    // A second row of the same register number under another agent stays untouched.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('ZZZ','K9','LAIN')"));
    // Two rows now carry K9, so the rowid is fetched through the agent code while that still reads
    // AG1; the update below changes it to AG2, yet still finds the row.
    const qint64 rowid = home.scalar(QStringLiteral("SELECT rowid FROM tblKapal WHERE kdagen = 'AG1'")).toLongLong();
    e.kdagen = QStringLiteral("AG2");
    e.nmkapal = QStringLiteral("KM BARU");
    QCOMPARE(ShipRules::update(rowid, e), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal FROM tblKapal WHERE kdagen = 'ZZZ'")).toString(), QStringLiteral("LAIN"));
    // The edit leaves isfree at 00, next to the new name.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || isfree FROM tblKapal WHERE kdagen = 'AG2'")).toString(), QStringLiteral("KM BARU00"));
    QCOMPARE(ShipRules::remove(rowid), 1);
    // The one row left is the K9 of agent ZZZ; a removal by register number would have taken it as
    // well.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal")).toInt(), 1);
}

void TestReferenceRules::agentIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("kdnpwp");
    QTest::addColumn<QString>("npwp");
    QTest::newRow("15 digits") << "NPWP (15 digit)" << "012345678901234" << "01.234.567.8-901.234" << true << "0" << "012345678901234";
    // The dots and dashes are placed by length and position alone, so fifteen letters are
    // formatted and encoded just like fifteen digits.
    QTest::newRow("15 letters") << "NPWP (15 digit)" << "abcdefghijklmno" << "ab.cde.fgh.i-jkl.mno" << true << "0" << "abcdefghijklmno";
    // Twelve characters under the 15-digit kind stay unformatted and encode refuses them. The last
    // two columns are not read for this row, because the test returns once ok is false.
    QTest::newRow("15 kind, 12 typed") << "NPWP (15 digit)" << "012345678901" << "012345678901" << false << "0" << "";
    QTest::newRow("12 digits") << "NPWP (12 digit)" << "012345678901" << "01.234.567.8-901" << true << "1" << "012345678901";
    // The 10-digit kind has no written form of its own: the dash was typed by the user and is
    // stored with the rest.
    QTest::newRow("10 digits as typed") << "NPWP (10 digit)" << "0123-456" << "0123-456" << true << "2" << "0123-456";
    QTest::newRow("passport") << "Passport" << "A123" << "A123" << true << "3" << "A123";
    QTest::newRow("KTP") << "KTP" << "3171" << "3171" << true << "4" << "3171";
    QTest::newRow("other") << "Lainnya" << "X" << "X" << true << "5" << "X";
    // A kind outside the list is accepted by encode, but both outputs stay empty, so neither kind
    // nor number can be rebuilt from what is stored.
    QTest::newRow("typed kind") << "SIUP" << "123" << "123" << true << "" << "";
}

// Walks the number through its whole round: typed, formatted by leaveNumber, encoded for storage,
// then decoded back to the same kind and the same shown text.
void TestReferenceRules::agentIdentity()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    QFETCH(QString, kdnpwp);
    QFETCH(QString, npwp);
    QCOMPARE(AgentRules::leaveNumber(kind, typed), shown);
    QString d, n;
    QCOMPARE(AgentRules::encode(kind, shown, &d, &n), ok);
    if (!ok)
        return;
    QCOMPARE(d, kdnpwp);
    QCOMPARE(n, npwp);
    // An empty code belongs to the kind outside the list and cannot be turned back, so the return
    // trip is skipped for it.
    if (!d.isEmpty()) {
        QCOMPARE(AgentRules::kindOf(d), kind);
        QCOMPARE(AgentRules::shownNumber(d, n), shown);
    }
}

// Runs the agent checks first, which need no TestHome up to that point, and then the lookups on
// stored agents, offices and countries.
void TestReferenceRules::agentChecks()
{
    QCOMPARE(AgentRules::zeroFill(QStringLiteral("12")), QStringLiteral("000012"));
    QCOMPARE(AgentRules::zeroFill(QStringLiteral("")), QStringLiteral("000000"));
    // Blanks are dropped first, then the last six characters are kept: 1234567 becomes 234567,
    // losing its leading digit rather than its final one.
    QCOMPARE(AgentRules::zeroFill(QStringLiteral(" 1234567 ")), QStringLiteral("234567"));
    QCOMPARE(AgentRules::kindOf(QStringLiteral("9")), QString());

    AgentEntry e;
    e.isNew = true;
    e.kind = QStringLiteral("Passport");
    e.number = QStringLiteral("A1");
    e.kodeagen = QStringLiteral("AG9");
    e.namaagen = QStringLiteral("PT AGEN");
    e.alamat = QStringLiteral("JL X");
    e.notelp = QStringLiteral("021");
    e.accagen = QStringLiteral("ACC");
    e.pemberitahu = QStringLiteral("BUDI");
    e.kdkpbc = QStringLiteral("040300");
    e.officeDescription = QStringLiteral("KPU BC TANJUNG PRIOK");
    e.noreg = QStringLiteral("000012");
    QCOMPARE(AgentRules::check(e), QString());
    // check() changes the entry it is given: an empty fax number is filled with "-", so callers
    // see the filled value afterwards.
    QCOMPARE(e.nofax, QStringLiteral("-"));
    // The fax keeps its "-" when a later check fails.
    e.nofax.clear();
    e.pemberitahu = QStringLiteral("  ");
    QCOMPARE(AgentRules::check(e), QStringLiteral("Nama pemberitahu dari agen sodravemi belum diisi."));
    QCOMPARE(e.nofax, QStringLiteral("-"));
    e.pemberitahu = QStringLiteral("BUDI");
    // The office is judged by its description: the code 040300 is still filled in, but without a
    // description it counts as unknown.
    e.officeDescription.clear();
    QCOMPARE(AgentRules::check(e), QStringLiteral("Kode KPBC tidak dikenal."));
    // A change judges the office only when its box was edited; the identity,
    // code and registration number are kept as stored.
    {
        AgentEntry change = e;
        change.isNew = false;
        change.kind.clear();
        change.number.clear();
        change.noreg.clear();
        QCOMPARE(AgentRules::check(change), QString());
        change.officeEdited = true;
        QCOMPARE(AgentRules::check(change), QStringLiteral("Kode KPBC tidak dikenal."));
    }
    e.kind = QStringLiteral(" ");
    // The office description is still empty here, yet the message is about the identity: that
    // check comes earlier, and the first failure is the one returned.
    QCOMPARE(AgentRules::check(e), QStringLiteral("Jenis identitas agen sodravemi belum dipilih."));

    TestHome home;
    // insert writes without checking. The entry still has a blank kind and no office description,
    // and the identity is taken from the two separate arguments, not from the entry.
    AgentRules::insert(e, QStringLiteral("3"), QStringLiteral("A'1"));
    QVERIFY(AgentRules::agentCodeExists(QStringLiteral("ag9")));
    QVERIFY(!AgentRules::agentCodeExists(QStringLiteral("AG'")));
    QVERIFY(!AgentRules::registrationNumberFree(QStringLiteral("040300"), QStringLiteral("000012")));
    // A registration number is unique within its office only: 000012 is taken at 040300 but free
    // at 040100.
    QVERIFY(AgentRules::registrationNumberFree(QStringLiteral("040100"), QStringLiteral("000012")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT npwp FROM tblShipping WHERE kodeagen = 'AG9'")).toString(), QStringLiteral("A'1"));
    // Stored with blanks around them (another installation's): still held.
    home.exec(QStringLiteral("UPDATE tblShipping SET kodeagen = ' AG9 ', kdkpbc = '040300 ', noreg = ' 000012'"));
    QVERIFY(AgentRules::agentCodeExists(QStringLiteral("ag9")));
    QVERIFY(!AgentRules::registrationNumberFree(QStringLiteral("040300"), QStringLiteral("000012")));
    // An office or country another installation stored with blanks around
    // its code, or typed so, is known by its name.
    home.exec(QStringLiteral("UPDATE tblKpbc SET kdkpbc = '040300 ' WHERE kdkpbc = '040300'"));
    home.exec(QStringLiteral("UPDATE tblCountry SET kdcountry = ' ID' WHERE kdcountry = 'ID'"));
    AgentEntry other = e;
    other.kodeagen = QStringLiteral("AG8");
    other.noreg = QStringLiteral("000013");
    // AG8 and 000013 are both unused, and the office is found although its stored code now ends in
    // a blank, so nothing stands against this agent.
    QCOMPARE(AgentRules::storedRefusal(other), QString());
    QCOMPARE(ReferenceNames::officeDescription(QStringLiteral(" 040300")), QStringLiteral("KPU BC TANJUNG PRIOK"));
    QCOMPARE(ReferenceNames::countryName(QStringLiteral("id ")), QStringLiteral("DODERAZOZN"));
    // Blanks and letter case are forgiven, but the code must match whole: "I" does not find ID.
    QCOMPARE(ReferenceNames::countryName(QStringLiteral("I")), QString());
}

// Codes are compared without outer blanks and without regard to case, with one exception: QAV in
// capitals stands for all agents and matches only itself. So "qav" against "QAV" is false, while
// "qav " against " Qav" is true, as neither is the capital form.
void TestReferenceRules::installationAgent_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("installation");
    QTest::addColumn<bool>("own");
    QTest::newRow("as typed") << "AG1" << "AG1" << true;
    QTest::newRow("blanks and letters") << " ag1 " << "AG1 " << true;
    QTest::newRow("another agent") << "AG1" << "AG2" << false;
    QTest::newRow("all agents") << " QAV" << "QAV " << true;
    QTest::newRow("qav user, all-agents installation") << "qav" << "QAV" << false;
    QTest::newRow("all-agents user, qav installation") << "QAV" << "qav" << false;
    QTest::newRow("all-agents user, agent installation") << "QAV" << "AG1" << false;
    QTest::newRow("qav agent's own installation") << "qav " << " Qav" << true;
}

void TestReferenceRules::installationAgent()
{
    QFETCH(QString, user);
    QFETCH(QString, installation);
    QFETCH(bool, own);
    QCOMPARE(ReferenceNames::isInstallationAgent(user, installation), own);
}

// Unlike the agent's two columns, kind and number are stored here as one text, the kind's digit in
// front: 15 digits give 0 plus the bare digits, and a passport "B 77" gives "3B 77" with its inner
// blank kept.
void TestReferenceRules::pbmIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("15 digits") << "NPWP (15 digit)" << "012345678901234" << "01.234.567.8-901.234" << "0012345678901234";
    QTest::newRow("12 digits") << "NPWP (12 digit)" << "012345678901" << "01.234.567.8-901" << "1012345678901";
    // Leaving the field a second time must not format the number again, so text already dotted
    // comes back unchanged.
    QTest::newRow("15 kind, dotted already") << "NPWP (15 digit)" << "01.234.567.8-901.234" << "01.234.567.8-901.234" << "0012345678901234";
    QTest::newRow("passport") << "Passport" << "B 77" << "B 77" << "3B 77";
    QTest::newRow("KTP") << "KTP" << "3171" << "3171" << "43171";
    QTest::newRow("other") << "Lainnya" << "X" << "X" << "5X";
}

void TestReferenceRules::pbmIdentity()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QCOMPARE(PbmRules::leaveNumber(kind, typed), shown);
    QCOMPARE(PbmRules::EncodeNpwp(kind, shown), stored);
    // The second argument picks the part wanted: "Kode" gives the kind read from the first digit,
    // "NPWP" the rest of the text, with dots and dashes put back for the 15 and 12 digit kinds.
    QCOMPARE(PbmRules::DecodeNpwp(stored, QStringLiteral("Kode")), kind);
    QCOMPARE(PbmRules::DecodeNpwp(stored, QStringLiteral("NPWP")), shown);
}

// Covers the edges of decoding, the order of the checks (code, kind, number, then the number's
// form), and one PBM's way through insert, search, update and remove.
void TestReferenceRules::pbmWritesAndList()
{
    QCOMPARE(PbmRules::DecodeNpwp(QString(), QStringLiteral("Kode")), QStringLiteral("Lainnya"));
    QCOMPARE(PbmRules::DecodeNpwp(QString(), QStringLiteral("NPWP")), QString());
    // The length alone does not trigger formatting: with an unknown kind, even fifteen digits stay
    // as typed.
    QCOMPARE(PbmRules::leaveNumber(QStringLiteral("bukan"), QStringLiteral("012345678901234")), QStringLiteral("012345678901234"));

    PbmEntry e;
    QCOMPARE(PbmRules::check(e), QStringLiteral("Kode PBM harus diisi."));
    e.kode = QStringLiteral("P'1");
    QCOMPARE(PbmRules::check(e), QStringLiteral("Pilih kode pengenal (NPWP)."));
    e.kind = QStringLiteral("NPWP (15 digit)");
    e.number = QStringLiteral(" ");
    QCOMPARE(PbmRules::check(e), QStringLiteral("Nomor pengenal (NPWP) harus diisi."));
    // An NPWP kind keeps its digits by position only in its written form.
    const QString refused15 = QStringLiteral("Pengisian NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901.000");
    const QString refused12 = QStringLiteral("Pengisian NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901");
    // Only the first entry names std::tuple; it fixes the element type, and the braced ones after
    // it convert to that. The cases vary one thing each: length, missing dots, a letter in a
    // digit's place, a wrong separator, and the form of the other kind. The 10-digit kind accepts
    // a plain 123.
    for (const auto& [kind, number, message] :
         {std::tuple{"NPWP (15 digit)", "123456789", refused15}, {"NPWP (15 digit)", "012345678901234", refused15},
          {"NPWP (15 digit)", "01.234.567.8-901.23A", refused15}, {"NPWP (15 digit)", "01-234.567.8-901.234", refused15},
          {"NPWP (15 digit)", "01.234.567.8-901", refused15}, {"NPWP (12 digit)", "01.234.567.8-901.234", refused12},
          {"NPWP (12 digit)", "01.234.567.8-901", QString()}, {"NPWP (10 digit)", "123", QString()}}) {
        e.kind = QString::fromLatin1(kind);
        e.number = QString::fromLatin1(number);
        QCOMPARE(PbmRules::check(e), message);
    }
    e.kind = QStringLiteral("NPWP (15 digit)");
    e.number = QStringLiteral("01.234.567.8-901.234");
    QCOMPARE(PbmRules::check(e), QString());

    TestHome home;
    e.nama = QStringLiteral("PT BONGKAR");
    e.nmgudang = QStringLiteral("GUDANG O'HARA");
    PbmRules::insert(e);
    QVERIFY(PbmRules::codeExists(QStringLiteral("p'1")));
    QVERIFY(PbmRules::codeExists(QStringLiteral(" p'1 ")));
    QVERIFY(!PbmRules::codeExists(QStringLiteral("P'")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT npwp FROM tblPBM")).toString(), QStringLiteral("0012345678901234"));
    e.nama = QStringLiteral("PT MUAT");
    // The entry's own code is the key, so this changes the name of the row stored under P'1 and
    // reports one row.
    QCOMPARE(PbmRules::update(e), 1);
    PbmEntry other;
    other.kode = QStringLiteral("A2");
    other.kind = QStringLiteral("KTP");
    other.number = QStringLiteral("9");
    PbmRules::insert(other);

    // A search text of blanks counts as no filter and lists both rows.
    QCOMPARE(PbmRules::list(QStringLiteral("  ")).size(), 2);
    // A2 was stored second but is listed first, so the list is not in the order of insertion.
    QCOMPARE(PbmRules::list(QStringLiteral("  ")).first().kode, QStringLiteral("A2"));
    // Neither the code P'1 nor the name PT MUAT contains this text; the row is found through part
    // of its warehouse name, GUDANG O'HARA.
    const QList<PbmListRow> found = PbmRules::list(QStringLiteral("O'HA"));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().nama, QStringLiteral("PT MUAT"));
    QCOMPARE(PbmRules::remove(QStringLiteral("P'1")), 1);
    QCOMPARE(PbmRules::list(QString()).size(), 1);
}

// Aircraft are kept in tblKapal, the same table as ships, so the columns that mean nothing for
// them still need fill values.
void TestReferenceRules::aircraftRows()
{
    TestHome home;
    AircraftEntry a{QStringLiteral("AG1"), QStringLiteral("PK-GA"), QStringLiteral("GARUDA"), QStringLiteral("GAPURA"),
                    QStringLiteral("ID"), QStringLiteral("PT AGEN SATU")};
    QCOMPARE(AircraftRules::check(a, true), QString());
    AircraftRules::insert(a);
    // The five measures read 0.0 each and run together, then come four blanks from the next four
    // columns. jnskapal stays NULL and needs ifnull, because in SQLite joining a NULL with ||
    // makes the whole result NULL.
    QCOMPARE(home.scalar(QStringLiteral("SELECT grtkapal || loakapal || haluan || buritan || dwtkapal || '/' || stskapal || jnsplyr "
                                        "|| stsplyr || isfree || '/' || ifnull(jnskapal, 'null') FROM tblKapal"))
                 .toString(),
             QStringLiteral("0.00.00.00.00.0/    /null"));
    // Another agent's row with the same registration, name and handling agent is a duplicate.
    a.kdagen = QStringLiteral("AG2");
    QCOMPARE(AircraftRules::check(a, true), QStringLiteral("Data ini sudah ada."));
    a.nmkapal = QStringLiteral("GARUDA INDONESIA");
    QCOMPARE(AircraftRules::check(a, true), QString());
    AircraftRules::insert(a);
    // The update addresses the row it was opened on, even when the agent changes.
    a.kdagen = QStringLiteral("AG3");
    a.flag = QStringLiteral("SG");
    // The first two arguments are the old agent and register number that locate the row; the new
    // agent AG3 comes from the entry.
    QCOMPARE(AircraftRules::update(QStringLiteral("AG2"), QStringLiteral("PK-GA"), a), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kdagen || flag, ',') FROM tblKapal")).toString(), QStringLiteral("AG1ID,AG3SG"));
    // The same call again changes nothing, since the row no longer stands under AG2.
    QCOMPARE(AircraftRules::update(QStringLiteral("AG2"), QStringLiteral("PK-GA"), a), 0);
    QCOMPARE(AircraftRules::remove(QStringLiteral("AG1"), QStringLiteral("PK-GA")), 1);

    // An aircraft another installation stored with blanks around its agent
    // code or register is the agent's aircraft already: no second one.
    home.exec(QStringLiteral("UPDATE tblKapal SET kdagen = ' AG3 ', regkapal = 'pk-ga '"));
    a.kdagen = QStringLiteral("AG3");
    // The new name rules out the match on registration, name and handling agent tested above, so
    // the refusal below has to come from the agent already holding this register number.
    a.nmkapal = QStringLiteral("GARUDA BARU");
    QCOMPARE(AircraftRules::insertChecked(a), AircraftRules::agentHoldsText());
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblKapal")).toInt(), 1);
    // That aircraft itself given its agent code without the blanks is no
    // second one of the agent.
    const qint64 row = home.scalar(QStringLiteral("SELECT rowid FROM tblKapal")).toLongLong();
    const std::optional<BoundRowResult> moved =
        AircraftRules::updateChecked(row, {}, {{QStringLiteral("kdagen"), QStringLiteral("AG3")}}, a, true);
    // Checked before it is read: QVERIFY leaves the test on an empty optional, and reading one is
    // undefined.
    QVERIFY(moved);
    QCOMPARE(*moved, BoundRowResult::Written);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen FROM tblKapal")).toString(), QStringLiteral("AG3"));
}

// save returns true when it adds a berth and false when the code exists and its row is changed
// instead, so false is no failure here.
void TestReferenceRules::berths()
{
    TestHome home;
    QVERIFY(BerthRules::save(QStringLiteral("K1"), QStringLiteral("DERMAGA SATU")));
    QVERIFY(!BerthRules::save(QStringLiteral("K1"), QStringLiteral("DERMAGA 1")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblTambat")).toInt(), 1);
    // Shows the values save fills in beside code and name. They are joined with ||, so a single
    // NULL among these columns would turn the whole text into NULL and fail the comparison.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nm_tambat || '|' || kd_kade || '|' || nm_pemilik || '|' || jn_plb || jn_derm || '|' || "
                                        "kd_pangkalan || '|' || mt_awal || '|' || mt_akhir || '|' || kd_lokasi || '|' || kd_teknik "
                                        "FROM tblTambat"))
                 .toString(),
             QStringLiteral("DERMAGA 1|0| |00| |0.0|0.0|0| "));
    QString name;
    QVERIFY(BerthRules::find(QStringLiteral("k1"), &name));
    QCOMPARE(name, QStringLiteral("DERMAGA 1"));
    QVERIFY(!BerthRules::find(QStringLiteral("K'2"), &name));
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, mt_awal, mt_akhir) VALUES ('D1','DERMAGA, UTARA',0,149.5)"));
    const QList<BerthRow> rows = BerthRules::all();
    QCOMPARE(rows.size(), 2);
    // K1 comes before D1, so the rows are not sorted by code. Positions are joined without
    // decimals, 0.0 as 0.
    QCOMPARE(BerthRules::joined(rows.at(0)), QStringLiteral("DERMAGA 1,K1,0,0"));
    // 149.5 is rounded up to 150. The comma inside the name is passed on as it is, so this line
    // has five parts between commas where the one above has four.
    QCOMPARE(BerthRules::joined(rows.at(1)), QStringLiteral("DERMAGA, UTARA,D1,0,150"));
    QCOMPARE(BerthRules::remove(QStringLiteral("X9")), 0);
    QCOMPARE(BerthRules::remove(QStringLiteral("K1")), 1);
}

// As with berths, save answers true for a new partner and false for a changed one; sp1 finds SP1
// and renames it, which leaves two rows after three calls.
void TestReferenceRules::shippingPartners()
{
    TestHome home;
    QVERIFY(ShippingPartnerRules::save({"SP1", "ZETA LINE", "JL A", "021", "baris 1\r\nbaris 2"}));
    QVERIFY(ShippingPartnerRules::save({"SP2", "ALFA O'NEIL", "JL B", "022", "-"}));
    QVERIFY(!ShippingPartnerRules::save({"sp1", "ZETA LINES", "JL C", "023", "x"}));
    const QList<QStringList> rows = ShippingPartnerRules::all();
    QCOMPARE(rows.size(), 2);
    // SP2 was stored later and has the higher code, yet comes first, as ALFA sorts before ZETA.
    // The extra parentheses keep the commas in the braces from being read as further macro
    // arguments.
    QCOMPARE(rows.at(0), (QStringList{"SP2", "ALFA O'NEIL", "JL B", "022", "-"}));
    QCOMPARE(rows.at(1).at(1), QStringLiteral("ZETA LINES"));
    QCOMPARE(ShippingPartnerRules::remove(QStringLiteral("SP2")), 1);
    // A code another installation stored with blanks around it: the typed
    // code is that partner, changed, not a second one beside it.
    home.exec(QStringLiteral("UPDATE tbl_shipping SET kode = ' sp1 '"));
    // saveTyped recognises the stored ' sp1 ' as the typed SP1 and answers ChangedElsewhere, while
    // save with the same fields goes on to change that row.
    QCOMPARE(ShippingPartnerRules::saveTyped({"SP1", "ZETA BARU", "JL D", "024", "y"}, false), BoundRowResult::ChangedElsewhere);
    QVERIFY(!ShippingPartnerRules::save({"SP1", "ZETA BARU", "JL D", "024", "y"}));
    // The count in front of the name proves in one comparison that the partner was renamed and
    // that no second row was added.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) || partner FROM tbl_shipping")).toString(), QStringLiteral("1ZETA BARU"));
}

// Supplies a main() with a QCoreApplication, so the tests run without a display. The .moc file has
// to be included below because the Q_OBJECT class is declared in this source file, not in a
// header.
QTEST_GUILESS_MAIN(TestReferenceRules)
#include "test_reference_rules.moc"
