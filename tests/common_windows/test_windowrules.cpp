/*
 * Checks the rules behind the settings, code list and agent windows without showing a window:
 * counters are padded, a settings form is checked and saved, and lookup statements are built and
 * run. The counter and form checks run on values alone, from table rows fed into one test body.
 * The other tests each open their own TestHome, insert the rows they need and read the results
 * back through the functions under test. Row order and exact counts matter there, because later
 * steps of a test build on what earlier steps stored.
 */
#include "testhome.h"

#include "common/data/caridata.h"
#include "common/data/recordset.h"
#include "common/data/referencelookup.h"
#include "common/data/settings.h"
#include "common/data/settingsrules.h"
#include "platform/database.h"

#include <QTest>

using Focus = SettingsCheck::Field;

// QtTest pairs a slot with the one of the same name plus _data and runs it once per row, so both
// must be renamed together. A slot without such a partner runs once.
class TestWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void counters_data();
    void counters();
    void saveChecks_data();
    void saveChecks();
    void saveWritesAllOrNothing();
    void referenceQueries();
    void referenceDescription();
    void codeSearchChoice();
    void agentList();
};

void TestWindowRules::counters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rksp 5") << "six" << "5" << "000005";
    QTest::newRow("rksp 0") << "six" << "0" << "000000";
    // Digits are dropped from the front: 1234567 becomes 234567, the same counter that typing
    // 234567 gives.
    QTest::newRow("rksp too long keeps the last six") << "six" << "1234567" << "234567";
    QTest::newRow("jksp 12") << "jksp" << "12" << "700012";
    QTest::newRow("jksp 0") << "jksp" << "0" << "700000";
    // The leading 7 is not added twice: 12 is filled up to 700012, and 700012 comes back as it is.
    QTest::newRow("jksp typed with its 7") << "jksp" << "700012" << "700012";
    QTest::newRow("bayplan 12") << "bay" << "12" << "0000000012";
    QTest::newRow("bayplan letters") << "bay" << "ABC" << "0000000000";
    // Only the digits before the first other character count: 0042X is read as 42 and filled to
    // ten places. ABC has no leading digits, so it counts as 0.
    QTest::newRow("bayplan leading number") << "bay" << "0042X" << "0000000042";
}

void TestWindowRules::counters()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // Any kind other than "six" and "jksp" falls through to the bayplan rule, so a misspelt kind
    // in the table is tested against the wrong function instead of being reported.
    if (kind == QStringLiteral("six"))
        QCOMPARE(SettingsRules::sixDigitCounter(typed), expected);
    else if (kind == QStringLiteral("jksp"))
        QCOMPARE(SettingsRules::jkspCounter(typed), expected);
    else
        QCOMPARE(SettingsRules::bayplanCounter(typed), expected);
}

namespace {
// A form that passes every check, so that a test can spoil one field and know that the message
// comes from that field. A new mandatory setting needs a valid value here, or the rows that expect
// no message fail.
SettingsForm goodForm()
{
    SettingsForm f;
    f.noagenda = QStringLiteral("000010");
    f.nojksp = QStringLiteral("700010");
    f.noppkb = QStringLiteral("000020");
    f.nomanif = QStringLiteral("000030");
    f.nobaybkr = QStringLiteral("0000000040");
    f.korvudir = QStringLiteral("TRENVIK/");
    f.network = QStringLiteral("Tradanet");
    f.portedinum = QStringLiteral("PORTEDI");
    f.url = QStringLiteral("http://port.example");
    f.kota = QStringLiteral("JAKARTA");
    return f;
}
}

void TestWindowRules::saveChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The column type must be the same as in the QFETCH of saveChecks, since QtTest compares the
    // two when it fetches the value.
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<QString>("saved");  // korvudir or url after a passing check
    QTest::newRow("ppkb empty") << "noppkb" << "  " << "Nomor pengajuan PPKB belum diisi." << Focus::Noppkb << "";
    QTest::newRow("manifest empty") << "nomanif" << "" << "Nomor pengajuan Manifest belum diisi." << Focus::Nomanif << "";
    QTest::newRow("bayplan empty") << "nobaybkr" << " " << "Nomor agenda pengajuan bayplan belum diisi."
                                   << Focus::Nobaybkr << "";
    // An empty folder and one of blanks get different messages, unlike the counters above, where
    // blanks count as empty.
    QTest::newRow("folder empty") << "korvudir" << "" << "Direktori Korvu tidak boleh kosong." << Focus::Korvudir << "";
    QTest::newRow("folder blanks") << "korvudir" << "   " << "Direktori Korvu belum benar." << Focus::Korvudir << "";
    QTest::newRow("drive letter") << "korvudir" << "C:\\TRANS" << "Direktori Korvu belum benar." << Focus::Korvudir << "";
    QTest::newRow("network path") << "korvudir" << "\\\\server\\trans" << "Direktori Korvu belum benar."
                                  << Focus::Korvudir << "";
    QTest::newRow("network path slashes") << "korvudir" << "//server/trans" << "Direktori Korvu belum benar."
                                          << Focus::Korvudir << "";
    // The blanks around the folder are trimmed before the separator is added: " /opt/trenvik "
    // becomes "/opt/trenvik/".
    QTest::newRow("absolute folder gets its separator") << "korvudir" << " /opt/trenvik " << "" << Focus::None
                                                        << "/opt/trenvik/";
    // The added separator follows the one already used in the text: TRENVIK\BIN ends in a
    // backslash, /opt/trenvik in a slash.
    QTest::newRow("backslash folder kept as typed") << "korvudir" << "TRENVIK\\BIN" << "" << Focus::None << "TRENVIK\\BIN\\";
    QTest::newRow("folder with separator unchanged") << "korvudir" << "TRENVIK/" << "" << Focus::None << "TRENVIK/";
    QTest::newRow("network name") << "lainnya" << "" << "Nama network tidak boleh kosong." << Focus::Nmnetwork << "";
    QTest::newRow("edi number") << "portedinum" << " " << "EDI Number Pelabuhan belum diisi." << Focus::Portedinum
                                << "";
    QTest::newRow("url empty") << "url" << "  " << "Alamat URL pelabuhan belum diisi." << Focus::Url << "";
    QTest::newRow("url without scheme") << "url" << "port.example" << "" << Focus::None << "http://port.example";
    QTest::newRow("url in capitals") << "url" << "HTTP://PORT.EXAMPLE" << "" << Focus::None << "HTTP://PORT.EXAMPLE";
    QTest::newRow("url https") << "url" << "https://port.example" << "" << Focus::None << "https://port.example";
    QTest::newRow("url https capitals") << "url" << "HTTPS://PORT" << "" << Focus::None << "HTTPS://PORT";
}

// Spoils one field of a good form per row and compares the message, the field to focus and, where
// given, the corrected text. CheckSettingsForm changes the form it is handed, which is why f is
// read again after the call.
void TestWindowRules::saveChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(Focus, focus);
    QFETCH(QString, saved);
    SettingsForm f = goodForm();
    // "lainnya" is no field of its own: it picks that network and puts the value in nmnetwork,
    // because the name is demanded only for that choice. An unknown field name would leave the
    // good form untouched.
    if (field == QStringLiteral("noppkb")) f.noppkb = value;
    else if (field == QStringLiteral("nomanif")) f.nomanif = value;
    else if (field == QStringLiteral("nobaybkr")) f.nobaybkr = value;
    else if (field == QStringLiteral("korvudir")) f.korvudir = value;
    else if (field == QStringLiteral("lainnya")) { f.network = QStringLiteral("Lainnya"); f.nmnetwork = value; }
    else if (field == QStringLiteral("portedinum")) f.portedinum = value;
    else if (field == QStringLiteral("url")) f.url = value;
    const SettingsCheck check = CheckSettingsForm(f);
    QCOMPARE(check.message, message);
    QCOMPARE(check.field, focus);
    // An empty saved value means "not compared", so the rows that expect a message say nothing
    // about the form's text after a failed check.
    if (!saved.isEmpty())
        QCOMPARE(field == QStringLiteral("url") ? f.url : f.korvudir, saved);
}

namespace {
// Every setting of the form counts as typed, its counters as read now.
void everyFieldTyped(SettingsForm& f)
{
    f.edited = {8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 22};
    // The counters are read from the store at this moment, so this must run again before each
    // save: an earlier save may have changed them, and seen would then hold old values.
    for (int number : {8, 9, 10, 11, 12})
        f.seen.insert(number, ReadSetting(number));
}
}

void TestWindowRules::saveWritesAllOrNothing()
{
    TestHome home;
    home.addSettingsRow();
    SettingsForm f = goodForm();
    f.network = QStringLiteral("Lainnya");
    // The quote shows that the name reaches the database as a value; pasted unescaped into a
    // statement it would end the text early.
    f.nmnetwork = QStringLiteral("O'NET");
    f.leasedLine = false;
    everyFieldTyped(f);
    QVERIFY(SaveSettingsForm(f).isEmpty());
    QCOMPARE(ReadSetting(16), QStringLiteral("O'NET"));
    // The stored flag is the reverse of the form's: leasedLine false is kept as "1", true as "0".
    QCOMPARE(ReadSetting(18), QStringLiteral("1"));
    QCOMPARE(ReadSetting(12), QStringLiteral("0000000040"));
    QCOMPARE(ReadSetting(22), QStringLiteral("JAKARTA"));
    // Another network than "Lainnya" saves an empty name.
    f.network = QStringLiteral("INS");
    f.leasedLine = true;
    everyFieldTyped(f);
    QVERIFY(SaveSettingsForm(f).isEmpty());
    // f.nmnetwork still holds O'NET here, so the empty name results from the network chosen, not
    // from the form's own text.
    QCOMPARE(ReadSetting(16), QString());
    QCOMPARE(ReadSetting(15), QStringLiteral("INS"));
    QCOMPARE(ReadSetting(18), QStringLiteral("0"));

    // A write that fails half-way leaves every setting as it was.
    home.exec(QStringLiteral("CREATE TRIGGER failUrl BEFORE UPDATE OF url ON tblSetting BEGIN "
                             "SELECT RAISE(ABORT, 'no'); END"));
    // A number different from the stored 000010 is needed, or the last comparison would hold even
    // if part of the save had stayed.
    f.noagenda = QStringLiteral("000099");
    everyFieldTyped(f);
    QVERIFY_THROWS_EXCEPTION(std::exception, SaveSettingsForm(f));
    QCOMPARE(ReadSetting(10), QStringLiteral("000010"));
}

void TestWindowRules::referenceQueries()
{
    TestHome home;
    // The table is emptied first, so that the exact list compared below can come only from the
    // four codes inserted here.
    home.exec(QStringLiteral("DELETE FROM tblKpbc"));
    for (const char* code : {"040300", "040000", "040301", "050100"})
        home.exec(QStringLiteral("INSERT INTO tblKpbc (kdKpbc, urkdKpbc) VALUES (?, 'X')"), {QString::fromLatin1(code)});
    // The customs-documents box lists main offices only.
    ReferenceListQuery q = BuildReferenceListQuery(QStringLiteral("txtKdKantor"), QStringLiteral("tblkpbc"),
                                                   QStringLiteral("kdkpbc"), QStringLiteral("URKDKPBC"));
    // A sort can be appended because this statement ends without one; the BC 1.0 statement further
    // down already ends in its own.
    Recordset rs(home.db(), q.sql + QStringLiteral(" order by kd"), q.binds);
    QStringList codes;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        codes << rs.text(QStringLiteral("Kd"));
    // 040301 is dropped for not ending in 00, and 040000 is dropped although it does; 040300 and
    // 050100 remain.
    QCOMPARE(codes, QStringList({QStringLiteral("040300"), QStringLiteral("050100")}));
    QCOMPARE(q.columns.size(), 2);

    // The ship list of an agent: the agent code is bound (a quote is harmless)
    // and ships whose flag has no country are missing; the agent's code
    // another installation stored with blanks or in small letters is its.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES "
                             "('O''K','R1','SHIP ONE','QQ'), ('O''K','R2','SHIP TWO','ZZ'), ('AB','R3','OTHER','QQ'), "
                             "(' o''k ','R4','SHIP FOUR','QQ')"));
    home.exec(QStringLiteral("INSERT INTO tblCountry (kdCountry, nmCountry) VALUES ('QQ', 'TESTLAND')"));
    const ReferenceTable t = ReferenceTableOf(ReferenceList::ShipsOfAgent);
    QVERIFY(t.bindsAgent);
    q = BuildReferenceListQuery(QStringLiteral("txtNmAngk"), t.table, t.keyColumn, t.descColumn,
                                {QStringLiteral("O'K")});
    QCOMPARE(q.set, ReferenceListQuery::Ships);
    Recordset ships(home.db(), q.sql, q.binds);
    // Of the four ships R1 and R4 remain: R2 is lost because flag ZZ has no country row, R3
    // because it belongs to agent AB. R4 counts because " o'k " is matched without its blanks and
    // case.
    QCOMPARE(ships.RecordCount(), 2);
    QCOMPARE(ships.text(QStringLiteral("nmcountry")), QStringLiteral("TESTLAND"));

    // The BC 1.0 list: RKSPs with a number, by number, newest date first.
    q = BuildReferenceListQuery(QStringLiteral("txt_bc10"),
                                QStringLiteral("tblDetilPkk AS D,tblHEADERPkk AS H Where H.car = D.car and  "
                                               "h.kddok='781' and d.nobc <>''"),
                                QStringLiteral("NOBC"), QStringLiteral("TGBC"));
    QCOMPARE(q.set, ReferenceListQuery::Bc10);
    // Only the end of the text is checked; the statement is not run here.
    QVERIFY(q.sql.endsWith(QStringLiteral(" order by nobc,tgbc desc")));
}

void TestWindowRules::referenceDescription()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'Agen Satu')"));
    bool found = false;
    // The code is found whatever its case, ag1 for AG1, and the name comes back in capitals
    // although it is stored as "Agen Satu".
    QCOMPARE(ReferenceDescription(QStringLiteral("tblshipping"), QStringLiteral("kodeagen"),
                                  QStringLiteral("namaagen"), QStringLiteral("ag1"), &found),
             QStringLiteral("AGEN SATU"));
    QVERIFY(found);
    // A quote in a typed code is a code like any other: not found.
    ReferenceDescription(QStringLiteral("tblshipping"), QStringLiteral("kodeagen"), QStringLiteral("namaagen"),
                         QStringLiteral("A'1"), &found);
    // found is still true from the first look-up, so this also shows that a miss sets it back to
    // false.
    QVERIFY(!found);
}

void TestWindowRules::codeSearchChoice()
{
    // "Ok" on an empty list: an empty code and no name back.
    CariChoice c = CariDataTake(8, true, QString(), QString());
    QCOMPARE(c.code, QString());
    // isNull is asked because comparing with QString() cannot tell a null name from an empty one.
    QVERIFY(c.name.isNull());
    c = CariDataTake(8, false, QStringLiteral("AG1"), QStringLiteral("AGEN SATU"));
    QCOMPARE(c.code, QStringLiteral("AG1"));
    QCOMPARE(c.name, QStringLiteral("AGEN SATU"));
    c = CariDataTake(3, false, QStringLiteral("KPPBC X"), QStringLiteral("040300"));
    // For kind 3 the two cells are joined, second before first, and the second alone is the name:
    // 040300 + KPPBC X.
    QCOMPARE(c.code, QStringLiteral("040300KPPBC X"));
    QCOMPARE(c.name, QStringLiteral("040300"));
    // Ports and package kinds hand back the code their callers look up.
    c = CariDataTake(0, false, QStringLiteral("BELAWAN"), QStringLiteral("IDBLW"));
    // Kind 0 swaps the cells that kind 8 takes in order: the second is the code, the first the
    // name.
    QCOMPARE(c.code, QStringLiteral("IDBLW"));
    QCOMPARE(c.name, QStringLiteral("BELAWAN"));

    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES ('A''B','R1','KM X','ID')"));
    const CariDataKind ships = CariDataQuery(6, QStringLiteral("A'B"));
    QCOMPARE(ships.caption, QStringLiteral("Daftar Kapal"));
    // The whole list is compared, which works only while this ship is the table's single row; the
    // second ship is therefore inserted after these checks.
    QCOMPARE(CariDataRows(ships), QList<QStringList>({{QStringLiteral("KM X"), QStringLiteral("A'B")}}));
    QCOMPARE(CariDataRows(CariDataQuery(5)), QList<QStringList>({{QStringLiteral("KM X"), QString()}}));
    QVERIFY(!CariDataQuery(12).valid());
    // The agent's ship stored under its code with blanks, in small letters.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES (' a''b','R2','KM Y','ID')"));
    QCOMPARE(CariDataRows(CariDataQuery(6, QStringLiteral("A'B"))).size(), 2);
}

void TestWindowRules::agentList()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, npwp) VALUES "
                             "('A1','SATU','JL 1','111'), ('A2','DUA','JL 2',NULL), ('A3','TIGA','JL 3','333')"));
    Recordset rs(home.db(), QStringLiteral("select * from tblShipping order by kodeagen"));
    rs.MoveFirst();
    // The middle row is chosen so that a result of A2 cannot be mistaken for the first or the last
    // agent.
    rs.MoveNext();
    QList<QStringList> shown;
    // Closed without a choice: back to the agent shown.
    QCOMPARE(LoadAgentList(rs,
                           [&shown](const QList<QStringList>& rows) -> std::optional<QString> {
                               shown = rows;
                               return std::nullopt;
                           }),
             QStringLiteral("A2"));
    QCOMPARE(shown.size(), 3);
    // The NULL npwp of A2 reaches the list as an empty text, and the row keeps its four cells.
    QCOMPARE(shown[1], QStringList({QStringLiteral("A2"), QStringLiteral("DUA"), QStringLiteral("JL 2"), QString()}));
    // Building the list walks the recordset to its last row and leaves it there. A caller has to
    // move it to the returned code itself.
    QCOMPARE(rs.text(QStringLiteral("kodeagen")), QStringLiteral("A3"));
    // A choice is where the window goes; closed again without one, the
    // window stays on the agent it shows, not the earlier choice.
    QCOMPARE(LoadAgentList(rs, [](const QList<QStringList>&) { return std::optional<QString>(QStringLiteral("A1")); }),
             QStringLiteral("A1"));
    // The calls before left the recordset on another row, so it is put back on A2; the agent
    // returned on closing is the one it stands on when the call begins.
    rs.MoveFirst();
    rs.MoveNext();
    QCOMPARE(LoadAgentList(rs, [](const QList<QStringList>&) { return std::optional<QString>(); }), QStringLiteral("A2"));
}

// The guiless main creates no GUI application, so no test here may construct a widget.
QTEST_GUILESS_MAIN(TestWindowRules)
#include "test_windowrules.moc"
