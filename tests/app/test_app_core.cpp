/*
 * Tests the program's core without any window: checking and saving the installation's identity,
 * logging in, opening the database at the start, running another program, and writes that meet a
 * second copy of the program. A test that touches stored data makes a TestHome, puts rows in with
 * exec, calls the rule and reads the result back with scalar or ReadSetting. Setting 17 ties
 * saving and login together: a successful checkUser writes the user's agent code there, so its
 * value belongs to the latest successful check. For the second copy, OtherCopyMeanwhile writes at
 * a chosen statement of this process, while OtherCopyProcess holds a write from outside it.
 */
#include "testhome.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"

#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/rksprecord.h"
#include "bayplan/record/bayplanrecord.h"
#include "ppkb/record/ppkbnumbering.h"

#include "app/start/aboutinfo.h"
#include "app/start/userrules.h"
#include "common/data/boundrow.h"
#include "common/data/settingsrules.h"
#include "reference/rules/aircraftrules.h"
#include "reference/rules/berthrules.h"
#include "reference/rules/shiprules.h"
#include "reference/rules/shippingpartnerrules.h"
#include "app/start/helpcommands.h"
#include "app/start/identitysave.h"
#include "app/start/logincheck.h"
#include "platform/runandwait.h"
#include "app/start/startup.h"
#include "common/data/settings.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/passwordhash.h"

#include <QFile>
#include <functional>
#include <QSqlQuery>
#include <QTest>

namespace {
// A form that passes every check of IdentitySave::check. Tests change one field of it, so a
// message they get belongs to that field and to no other.
IdentityForm validForm()
{
    IdentityForm f;
    // The kind is the whole text of the list line. It is turned into the digit 5 here, which
    // decides how the number below is measured and stored.
    f.kind = QStringLiteral("5-NPWP (15 digit)");
    // Twenty characters as written: fifteen digits and five separators. The length check counts
    // the written form, not the digits.
    f.number = QStringLiteral("01.234.567.8-901.234");
    f.code = QStringLiteral("AGX");
    f.name = QStringLiteral("PT SAMUDERA");
    f.address = QStringLiteral("JL PELABUHAN 1");
    f.phone = QStringLiteral("021-4300");
    f.city = QStringLiteral("JAKARTA");
    f.fax = QStringLiteral("021-4301");
    f.account = QStringLiteral("AC1");
    f.notifier = QStringLiteral("BUDI");
    f.ediNumber = QStringLiteral("EDI001");
    f.officeCode = QStringLiteral("040300");
    f.registration = QStringLiteral("000123");
    return f;
}

// Replaces the home's zov.ini with this text. The file is closed when f goes out of scope, so the
// text is on disk before the caller goes on to the code that reads it.
void writeIni(const TestHome& home, const QByteArray& text)
{
    QFile f(home.file(QStringLiteral("zov.ini")));
    // A failing QVERIFY returns from this helper alone. The test is marked as failed, but its next
    // lines still run, without the settings meant for them.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Stores a user the way the program does, through makeUserRow: the name in its shifted form and
// the password as a hash. A row with plain texts would not be one checkUser can read. Nothing
// checks that the name is free, and login() uses that to store the same name twice.
void addUser(TestHome& home, const QString& name, const QString& password, const QString& agent)
{
    const LoginCheck::UserRow row = LoginCheck::makeUserRow(name, password, agent);
    home.exec(QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, ?, ?)"),
              {row.myusername, row.mypassword, row.kdagen});
}
}

// QTest runs the private slots as tests in the order they stand here; a slot ending in _data
// supplies the rows of the test it is named after. The class has no fields and no init slot, so
// the tests share nothing through it and each can be run alone. A new test must be declared here
// or it will not be run.
class TestAppCore : public QObject
{
    Q_OBJECT
private slots:
    void identityChecks_data();
    void identityChecks();
    void identityNumbers_data();
    void identityNumbers();
    void identitySaveFresh();
    void firstPasswordAsWritten_data();
    void firstPasswordAsWritten();
    void identitySaveOverExisting();
    void identitySaveFailureWritesNothing();
    void login();
    void taxNumberLine_data();
    void taxNumberLine();
    void startup();
    void translatorProgram();
    void runAndWait();
    void counterTakenMeanwhileIsNotSetBack_data();
    void counterTakenMeanwhileIsNotSetBack();
    void readThenWriteWaitsForTheOtherCopy_data();
    void readThenWriteWaitsForTheOtherCopy();
    void userNameAddedMeanwhileIsNotAddedTwice();
    void vesselAddedMeanwhileIsNotAddedTwice_data();
    void vesselAddedMeanwhileIsNotAddedTwice();
    void aircraftMovedToAnAgentWhoGotItMeanwhile();
};

// Each row replaces one field of validForm and gives the message expected, an empty one meaning
// that the form is accepted. A field written "kind:..." changes two things: the text after the
// colon becomes the kind, and the value becomes the number.
void TestAppCore::identityChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("valid") << "" << "" << "";
    // Blanks alone count as empty, and that is tested before the length: three blanks get the "may
    // not be empty" message, not the one about the form of an NPWP.
    QTest::newRow("number blank") << "number" << "   " << "Nomor identitas pengguna tidak boleh kosong.";
    // One digit less than the valid number, so 19 characters in place of 20.
    QTest::newRow("npwp15 short") << "number" << "01.234.567.8-901.23"
                                  << "Penulisan NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901.000";
    // Digits without separators are refused too, even though there are more than fifteen of them:
    // the 16 characters are measured against the 20 of the written form.
    QTest::newRow("npwp15 16 chars") << "number" << "0123456789012345"
                                     << "Penulisan NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901.000";
    QTest::newRow("code blank") << "code" << " " << "Kode (agen) perusahaan tidak boleh kosong.";
    QTest::newRow("name blank") << "name" << "" << "Nama (agen) perusahaan tidak boleh kosong.";
    QTest::newRow("address blank") << "address" << "" << "Alamat perusahaan tidak boleh kosong.";
    QTest::newRow("phone blank") << "phone" << "" << "Nomor telepon tidak boleh kosong.";
    QTest::newRow("notifier blank") << "notifier" << "  " << "Nama pemberitahu tidak boleh kosong.";
    QTest::newRow("edi blank") << "edi" << "" << "EDI Number tidak boleh kosong.";
    QTest::newRow("office blank") << "office" << "" << "Kode kantor tidak boleh kosong.";
    QTest::newRow("office 5") << "office" << "04030" << "Kode kantor terdiri dari 6 digit.";
    QTest::newRow("office 7") << "office" << "0403001" << "Kode kantor terdiri dari 6 digit.";
    // The office code is held to its six characters only. Letters pass, although the message
    // speaks of digits.
    QTest::newRow("office letters") << "office" << "ABCDEF" << "";
    QTest::newRow("registration blank") << "registration" << "" << "Nomor registrasi modul tidak boleh kosong.";
    QTest::newRow("registration 5") << "registration" << "12345" << "Nomor registrasi terdiri dari 6 digit.";
    QTest::newRow("registration 7") << "registration" << "1234567" << "Nomor registrasi terdiri dari 6 digit.";
    // Fax, account and city are optional.
    QTest::newRow("fax blank") << "fax" << "  " << "";
    QTest::newRow("city blank") << "city" << "" << "";
    // Only the NPWP kinds test a length.
    QTest::newRow("ktp any") << "kind:2-KTP" << "X" << "";
    // The twelve digit kind is measured in the same way: twelve digits and four separators make 16
    // characters. The next row has 15 and gets the message with the shorter pattern.
    QTest::newRow("npwp12 ok") << "kind:0-NPWP (12 digit)" << "01.234.567.8-901" << "";
    QTest::newRow("npwp12 15 chars") << "kind:0-NPWP (12 digit)" << "01.234.567.8-90"
                                     << "Penulisan NPWP belum benar.\r\nTulis dengan bentuk 01.234.567.8-901";
    // Nothing after the colon leaves the kind empty. No length is then asked for, so five digits
    // are enough.
    QTest::newRow("no kind") << "kind:" << "12345" << "";
    // Any length of number is taken: the documents' files cut it to their field.
    QTest::newRow("ktp 16") << "kind:2-KTP" << "3171234567890123" << "";
    QTest::newRow("ktp trailing blanks") << "kind:2-KTP" << "317123456789012   " << "";
}

void TestAppCore::identityChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    IdentityForm f = validForm();
    // The prefix is tested first because such a row does not name a single field. mid(5) drops
    // "kind:", so "kind:2-KTP" gives "2-KTP".
    if (field.startsWith(QLatin1String("kind:"))) {
        f.kind = field.mid(5);
        f.number = value;
    } else if (field == QLatin1String("number")) f.number = value;
    else if (field == QLatin1String("code")) f.code = value;
    else if (field == QLatin1String("name")) f.name = value;
    else if (field == QLatin1String("address")) f.address = value;
    else if (field == QLatin1String("phone")) f.phone = value;
    else if (field == QLatin1String("notifier")) f.notifier = value;
    else if (field == QLatin1String("edi")) f.ediNumber = value;
    else if (field == QLatin1String("office")) f.officeCode = value;
    else if (field == QLatin1String("registration")) f.registration = value;
    else if (field == QLatin1String("fax")) f.fax = value;
    else if (field == QLatin1String("city")) f.city = value;
    // The texts are compared whole, including the \r\n inside the NPWP messages. A field name that
    // no branch above knows would leave the form valid, so a misspelt row that expects no message
    // would pass without testing anything.
    QCOMPARE(IdentitySave::check(f), message);
}

// For one kind and number, the rows give the digit kept in the settings, the number as stored, and
// the agents table's own code for the kind. The two codings differ: 0, 1, 2, 3, 4 and 5 in the
// settings are 1, 2, 4, 3, 5 and 0 for the agents.
void TestAppCore::identityNumbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("npwp");
    QTest::addColumn<QString>("shippingKind");
    // The characters at places 3, 7, 11 and 13 are left out, which turns 16 characters into 12
    // digits.
    QTest::newRow("npwp12") << "0-NPWP (12 digit)" << "01.234.567.8-901" << "0" << "012345678901" << "1";
    // The separator places are dropped whatever they hold.
    QTest::newRow("npwp12 odd separators") << "0-NPWP (12 digit)" << "01x234y567z8w901" << "0" << "012345678901"
                                           << "1";
    QTest::newRow("npwp15") << "5-NPWP (15 digit)" << "01.234.567.8-901.234" << "5" << "012345678901234" << "0";
    // A ten digit number has no separators to lose and is stored as given.
    QTest::newRow("npwp10") << "1-NPWP (10 digit)" << "0123456789" << "1" << "0123456789" << "2";
    // For kinds that are not an NPWP the number stays as typed: the dash of "3171-AB" is kept.
    QTest::newRow("ktp") << "2-KTP" << "3171-AB" << "2" << "3171-AB" << "4";
    QTest::newRow("passport") << "3-Passport" << "A123" << "3" << "A123" << "3";
    QTest::newRow("other") << "4-Lainnya" << "X1" << "4" << "X1" << "5";
    // No kind chosen: the agents' "other", never an empty kind.
    QTest::newRow("no kind") << "" << "777" << "9" << "777" << "5";
    // The digit is not simply the first character of the text. "2-ktp" is not a line of the list,
    // since letter case counts, and so it gets 9 like an empty kind.
    QTest::newRow("typed kind") << "2-ktp" << "777" << "9" << "777" << "5";
}

void TestAppCore::identityNumbers()
{
    QFETCH(QString, kind);
    QFETCH(QString, number);
    QFETCH(QString, digit);
    QFETCH(QString, npwp);
    QFETCH(QString, shippingKind);
    QCOMPARE(IdentitySave::kindDigit(kind), digit);
    // The digit comes from the test row and not from the call above, so npwpOf and shippingKind
    // are tested on their own input.
    QCOMPARE(IdentitySave::npwpOf(digit, number), npwp);
    QCOMPARE(IdentitySave::shippingKind(digit), shippingKind);
}

// Saves an identity into an empty installation and follows it through the three tables it reaches:
// the settings, the agents and the users.
void TestAppCore::identitySaveFresh()
{
    TestHome home;
    // Both sections have a key named password. The one under firstuser becomes MASTER's password,
    // so the file must be there before the save.
    writeIni(home, "[database]\npassword=kte4816r7p1\n\n[firstuser]\npassword=Rahasia9\n");
    IdentityForm f = validForm();
    // The two optional fields are left without content in two ways, as blanks and as a null
    // string, and both must be accepted.
    f.fax = QStringLiteral("   ");
    f.city = QString();
    IdentitySave::save(f);

    // One settings row with the identity and the starting counters.
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 1);
    QCOMPARE(ReadSetting(0), QStringLiteral("AGX"));
    QCOMPARE(ReadSetting(1), QStringLiteral("PT SAMUDERA"));
    QCOMPARE(ReadSetting(2), QStringLiteral("JL PELABUHAN 1"));
    QCOMPARE(ReadSetting(3), QStringLiteral("021-4300"));
    QCOMPARE(ReadSetting(4), QString());  // blanks only: stored empty
    // ReadSetting returns a string, and a null string equals an empty one in QCOMPARE. The column
    // is therefore asked directly whether it holds an empty text and not Null.
    QVERIFY(!home.scalar(QStringLiteral("SELECT fax FROM tblSetting")).isNull());
    QCOMPARE(ReadSetting(5), QStringLiteral("040300"));
    QCOMPARE(ReadSetting(6), QStringLiteral("000123"));
    // The kind digit and the bare number in one text: "5" followed by "012345678901234".
    // AboutInfo::taxNumberLine takes this form apart again.
    QCOMPARE(ReadSetting(7), QStringLiteral("5012345678901234"));
    // The counters are texts with leading zeros, and their widths and starting values differ: six
    // characters in settings 8 to 11, ten in setting 12, and 9 starts at 700000.
    QCOMPARE(ReadSetting(8), QStringLiteral("000000"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700000"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000001"));
    QCOMPARE(ReadSetting(11), QStringLiteral("000001"));
    QCOMPARE(ReadSetting(12), QStringLiteral("0000000001"));
    // Relative to the program folder: a copy of the folder uses its own.
    QCOMPARE(ReadSetting(13), QStringLiteral("TRENVIK/"));
    QCOMPARE(ReadSetting(14), QStringLiteral("EDI001"));
    QCOMPARE(ReadSetting(22), QString());
    // The save itself logs nobody in. Setting 17 stays empty until checkUser succeeds at the end
    // of this test.
    QVERIFY(ReadSetting(17).isEmpty());
    // No database password is kept in the settings.
    QVERIFY(!home.scalar(QStringLiteral("SELECT connstring FROM tblSetting")).toString().contains(
        Database::defaultPassword()));

    // The agent, its kind in the agents table's coding.
    QSqlQuery q(home.db());
    QVERIFY(q.exec(QStringLiteral("SELECT kdnpwp, npwp, kodeagen, namaagen, alamat, notelp, nofax, accagen, "
                                  "pemberitahu, kdkpbc, noreg FROM tblShipping")));
    QVERIFY(q.next());
    // In the order of the columns in the query above. The leading "0" is the agents' code for the
    // kind that the settings keep as 5, and the empty text is the fax that was given as blanks.
    const QStringList want = {"0", "012345678901234", "AGX", "PT SAMUDERA", "JL PELABUHAN 1", "021-4300", "", "AC1",
                              "BUDI", "040300", "000123"};
    for (int i = 0; i < want.size(); ++i)
        QCOMPARE(q.value(i).toString(), want[i]);
    // One agent was made and no more.
    QVERIFY(!q.next());

    // MASTER, with the configured first password (as the login upper-cases it).
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser")).toInt(), 1);
    // The stored password must look like a hash and must not contain the plain text, so that it
    // can't be read out of the table.
    const QString stored = home.scalar(QStringLiteral("SELECT mypassword FROM tblUser")).toString();
    QVERIFY(PasswordHash::looksLikeHash(stored));
    QVERIFY(!stored.contains(QStringLiteral("RAHASIA9")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("MASTER"), QStringLiteral("KELOMBIT")));
    QVERIFY(LoginCheck::checkUser(QStringLiteral("MASTER"), QStringLiteral("RAHASIA9")));
    // Written by the successful check just above, which shows that MASTER was stored under the
    // agent code of the form.
    QCOMPARE(ReadSetting(17), QStringLiteral("AGX"));
}

// The value is taken as it stands in the file, with outer blanks removed and letters made capital.
// A general ini reader such as QSettings would make a list of a value with a comma and end it at a
// semicolon.
void TestAppCore::firstPasswordAsWritten_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("password");  // empty: the save is refused
    QTest::newRow("comma") << QByteArray("[firstuser]\npassword=RAHASIA,123\n") << "RAHASIA,123";
    // " ab;cd#ef " loses its outer blanks and becomes "AB;CD#EF"; the ; and # inside a value are
    // part of it.
    QTest::newRow("semicolon and hash") << QByteArray("[firstuser]\npassword = ab;cd#ef \n") << "AB;CD#EF";
    // At the start of a line the same two signs do make a comment, so ";password=X" is passed over
    // and Y is used.
    QTest::newRow("comment lines") << QByteArray("; note\n# note\n[firstuser]\n;password=X\npassword=Y\n") << "Y";
    QTest::newRow("empty") << QByteArray("[firstuser]\npassword=\n") << "";
    QTest::newRow("blanks") << QByteArray("[firstuser]\npassword=   \n") << "";
}

void TestAppCore::firstPasswordAsWritten()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, password);
    TestHome home;
    writeIni(home, ini);
    // The form is a valid one, so it is the password that makes the save fail. Neither a user nor
    // a settings row may be left behind, or the next start would take the installation as already
    // set up.
    if (password.isEmpty()) {
        // MASTER is never made with an empty password.
        QVERIFY_THROWS_EXCEPTION(KavError, IdentitySave::save(validForm()));
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser")).toInt(), 0);
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 0);
        return;
    }
    IdentitySave::save(validForm());
    QVERIFY(LoginCheck::checkUser(QStringLiteral("MASTER"), password));
    // The right password is accepted above; an empty one must still be refused for the same user.
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("MASTER"), QString()));
}

// Saves an identity where rows already exist. An agent is recognised by its identity number or by
// its code, and what the form does not give, such as counters and passwords, has to survive.
void TestAppCore::identitySaveOverExisting()
{
    {
        TestHome home;
        home.addSettingsRow(QStringLiteral("OLD"));
        // Values unlike those of a fresh save (000001 and 000000), so the comparisons below can
        // tell a kept counter from one that was started again.
        home.exec(QStringLiteral("UPDATE tblSetting SET noagenda = '000417', nomanif = '000099'"));
        // An agent with the same identity number keeps its kind; MASTER exists with
        // its own password; another user is left as he is.
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdnpwp, npwp) VALUES ('OLD', 'LAMA', '3', "
                                 "'012345678901234')"));
        // MASTER and BUDI both belong to OLD before the save. Afterwards their passwords still
        // work, but only MASTER has moved to the new agent.
        addUser(home, QStringLiteral("MASTER"), QStringLiteral("LAMA1"), QStringLiteral("OLD"));
        addUser(home, QStringLiteral("BUDI"), QStringLiteral("B1"), QStringLiteral("OLD"));

        IdentitySave::save(validForm());
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 1);
        QCOMPARE(ReadSetting(0), QStringLiteral("AGX"));
        QCOMPARE(ReadSetting(10), QStringLiteral("000417"));
        QCOMPARE(ReadSetting(8), QStringLiteral("000099"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblShipping")).toInt(), 1);
        // Three columns in one text. In SQL a Null makes the whole joined text Null, so a missing
        // value fails as well. The kind stays 3 although the form's kind would give 0: the agent
        // was found by its number.
        QCOMPARE(home.scalar(QStringLiteral("SELECT kodeagen || '/' || kdnpwp || '/' || namaagen FROM tblShipping"))
                     .toString(),
                 QStringLiteral("AGX/3/PT SAMUDERA"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser")).toInt(), 2);
        QVERIFY(LoginCheck::checkUser(QStringLiteral("MASTER"), QStringLiteral("LAMA1")));
        // MASTER kept the password LAMA1 but now logs in for AGX, the code just saved.
        QCOMPARE(ReadSetting(17), QStringLiteral("AGX"));
        QVERIFY(LoginCheck::checkUser(QStringLiteral("BUDI"), QStringLiteral("B1")));
        // BUDI logs in for OLD as before, so the save did not touch other users' agent.
        QCOMPARE(ReadSetting(17), QStringLiteral("OLD"));
    }
    // An agent found by its code (another identity number) takes the new identity.
    TestHome second;
    // This agent has the code of the form but another number, and the home has no settings row.
    second.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdnpwp, npwp) VALUES ('AGX', 'LAMA', '3', "
                               "'P999')"));
    IdentitySave::save(validForm());
    // Found by its code, the agent takes both the new number and its kind: 3 becomes 0, unlike the
    // agent above that was found by its number.
    QCOMPARE(second.scalar(QStringLiteral("SELECT kdnpwp || '/' || npwp || '/' || namaagen FROM tblShipping"))
                 .toString(),
             QStringLiteral("0/012345678901234/PT SAMUDERA"));
    // Also where another installation stored the code with blanks around it
    // or in other letters: the agent takes the identity under its code as
    // stored, and no second agent of the code is added beside it.
    for (const QString& storedCode : {QStringLiteral(" AGX "), QStringLiteral("AGX "), QStringLiteral("agx")}) {
        // A home for each stored form, so that an agent from the round before can't be the one
        // that is found.
        TestHome third;
        third.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, kdnpwp, npwp) VALUES (?, 'LAMA', '3', "
                                  "'P999')"),
                   {storedCode});
        IdentitySave::save(validForm());
        // A code that was not recognised would lead to a second agent, and the count would be 2.
        QCOMPARE(third.scalar(QStringLiteral("SELECT count(*) FROM tblShipping")).toInt(), 1);
        QCOMPARE(third.scalar(QStringLiteral("SELECT kodeagen || '/' || npwp || '/' || namaagen FROM tblShipping"))
                     .toString(),
                 storedCode + QStringLiteral("/012345678901234/PT SAMUDERA"));
    }
}

// The save must be all or nothing: when one table refuses its part, the others may not keep
// theirs.
void TestAppCore::identitySaveFailureWritesNothing()
{
    TestHome home;
    // The agent of this identity number would take the code another agent holds.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, npwp) VALUES ('ZZZ', '012345678901234')"));
    // The clash needs both agents: ZZZ has the number of the form and would be given the code AGX,
    // which this one already holds.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, npwp) VALUES ('AGX', 'P1')"));
    QVERIFY_THROWS_EXCEPTION(KavError, IdentitySave::save(validForm()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSetting")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser")).toInt(), 0);
    // The inner query fixes the order in which group_concat meets the codes. ZZZ first shows that
    // the agent was not renamed.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(kodeagen) FROM (SELECT kodeagen FROM tblShipping ORDER BY rowid)")).toString(),
             QStringLiteral("ZZZ,AGX"));
    // A value with a quote is stored as it stands.
    IdentityForm f = validForm();
    // Code and number both differ from those of the two agents above, so this save meets no clash.
    // It runs in the same home and so also shows that the failed save left the database usable.
    f.code = QStringLiteral("A'B");
    f.number = QStringLiteral("01.234.567.8-901.999");
    f.name = QStringLiteral("PT O'NEIL");
    IdentitySave::save(f);
    QCOMPARE(ReadSetting(1), QStringLiteral("PT O'NEIL"));
}

// Checks names and passwords against stored users. Setting 17 is read after each group, because it
// shows both that a login succeeded and which row it used.
void TestAppCore::login()
{
    TestHome home;
    home.addSettingsRow();
    addUser(home, QStringLiteral("ANI"), QStringLiteral("PW1"), QStringLiteral("AG1"));
    addUser(home, QStringLiteral("DUA"), QStringLiteral("SAMA"), QStringLiteral("AG2"));
    addUser(home, QStringLiteral("DUA"), QStringLiteral("SAMA"), QStringLiteral("AG3"));
    // No user has a reversible password.
    QSqlQuery q(home.db());
    QVERIFY(q.exec(QStringLiteral("SELECT mypassword FROM tblUser")));
    while (q.next())
        QVERIFY(PasswordHash::looksLikeHash(q.value(0).toString()));

    // A marker: the four refusals that follow must leave it in place. They cover a wrong password,
    // a name in small letters, a trailing blank and a password in small letters.
    WriteSetting(17, QStringLiteral("PREV"));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("ANI"), QStringLiteral("PW2")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("ani"), QStringLiteral("PW1")));  // exact, case counts
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("ANI "), QStringLiteral("PW1")));
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("ANI"), QStringLiteral("pw1")));
    QCOMPARE(ReadSetting(17), QStringLiteral("PREV"));
    // checkUser compares exactly what it is given, so a caller that wants small letters to work
    // has to make them capital first.
    QVERIFY(LoginCheck::checkUser(QStringLiteral("ANI"), QStringLiteral("PW1")));
    QCOMPARE(ReadSetting(17), QStringLiteral("AG1"));
    // Two matching rows: the later one's agent code stays.
    QVERIFY(LoginCheck::checkUser(QStringLiteral("DUA"), QStringLiteral("SAMA")));
    // The check reads on after the first match. If it stopped there, AG2 would be left in the
    // setting.
    QCOMPARE(ReadSetting(17), QStringLiteral("AG3"));
    // A stored password in the old shifted form never lets anyone in.
    home.exec(QStringLiteral("INSERT INTO tblUser VALUES (?, ?, ?)"),
              {ShiftText(QStringLiteral("OLDU")), ShiftText(QStringLiteral("PW")), ShiftText(QStringLiteral("AG9"))});
    // The name can be read and matches, yet the password column holds shifted text and no hash, so
    // the login is refused.
    QVERIFY(!LoginCheck::checkUser(QStringLiteral("OLDU"), QStringLiteral("PW")));
    // A name no shift produced is an error for the caller.
    home.exec(QStringLiteral("INSERT INTO tblUser VALUES (?, 'x', 'y')"), {QString(QChar(0xFA))});
    // It throws although ANI's own row is in order, because the check reads the names of other
    // rows too. This row would spoil any later login in this home, so the step has to stay the
    // last one.
    QVERIFY_THROWS_EXCEPTION(KavError, LoginCheck::checkUser(QStringLiteral("ANI"), QStringLiteral("PW1")));
}

// The setting is the kind digit followed by the bare number, as identitySaveFresh finds it in
// setting 7.
void TestAppCore::taxNumberLine_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "" << "()";
    // Sixteen characters: the first is dropped and the other fifteen are set out as 2, 3, 3, 1, 3
    // and 3.
    QTest::newRow("npwp15") << "5012345678901234" << "(01.234.567.8-901.234)";
    // Thirteen characters: again the first is dropped, and twelve remain for the shorter layout.
    QTest::newRow("npwp12") << "0012345678901" << "(01.234.567.8-901)";
    // The layout goes by the length alone.
    QTest::newRow("16 any kind") << "2ABCDEFGHIJKLMN" "O" << "(AB.CDE.FGH.I-JKL.MNO)";
    // A length with no layout of its own is shown whole, with the kind digit still in front.
    QTest::newRow("short passport") << "3A123" << "(3A123)";
}

void TestAppCore::taxNumberLine()
{
    QFETCH(QString, setting);
    QFETCH(QString, line);
    QCOMPARE(AboutInfo::taxNumberLine(setting), line);
    // The code has to be exactly "QAV"; small letters or a trailing blank turn the line off.
    QVERIFY(AboutInfo::showsOperatorLine(QStringLiteral("QAV")));
    QVERIFY(!AboutInfo::showsOperatorLine(QStringLiteral("qav")));
    QVERIFY(!AboutInfo::showsOperatorLine(QStringLiteral("QAV ")));
}

void TestAppCore::startup()
{
    // The ODBC form only for a command line of exactly "XXX".
    {
        TestHome home;
        QCOMPARE(Startup::connectionText({QStringLiteral("XXX")}),
                 QStringLiteral("Driver=Microsoft Access Driver (*.mdb);DBQ=Zov.mdb"));
        // Other case, a blank in front or a second argument each lead to the connection text kept
        // in setting 20.
        for (const QStringList& args : {QStringList{}, QStringList{"xxx"}, QStringList{" XXX"},
                                         QStringList{"XXX", "YYY"}})
            QCOMPARE(Startup::connectionText(args), ReadSetting(20));
    }
    // A database opened with another password fails, as does a missing one.
    {
        // Opening the database is itself under test here, so the home is made with false.
        TestHome home(false);
        writeIni(home, "[database]\npassword=salah\n");
        QVERIFY_THROWS_EXCEPTION(KavError, Startup::openWorkingDatabase({}));
        // The failed opening must not leave a half open connection, as the same process opens the
        // database again below.
        QVERIFY(!Database::main().isOpen());
        // Without the file the wrong password is gone, and the next opening works on the same
        // home.
        QFile::remove(home.file(QStringLiteral("zov.ini")));
        // Missing or odd configuration marks do not stop the start.
        Startup::openWorkingDatabase({});
        QVERIFY(Startup::isFreshInstallation());
        // One mark is taken away and another is no number. The database is then opened again so
        // that the marks are loaded anew: the missing one reads as empty and the odd one as it
        // stands.
        home.exec(QStringLiteral("DELETE FROM tblconfigurasi WHERE code = '003'"));
        home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = 'abc' WHERE code = '006'"));
        Startup::openWorkingDatabase({});
        QCOMPARE(LoadedConfigMarks().mark003, QString());
        QCOMPARE(LoadedConfigMarks().mark006, QStringLiteral("abc"));
        // A settings row is what tells a used installation from a fresh one.
        home.addSettingsRow();
        QVERIFY(!Startup::isFreshInstallation());
        // Opening the database does not make the folder; ensureErrlog does. The second call below
        // finds it there and must accept that.
        QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("errlog"))));
        Startup::ensureErrlog();
        QVERIFY(QFileInfo(home.file(QStringLiteral("errlog"))).isDir());
        Startup::ensureErrlog();
    }
    {
        TestHome home(false);
        QFile::remove(home.file(QStringLiteral("zov.mdb")));
        // Caught by hand and not with QVERIFY_THROWS_EXCEPTION, because the text has to be looked
        // at: it must name the file that is missing.
        try {
            Startup::openWorkingDatabase({});
            QFAIL("opened a missing database");
        } catch (const KavError& e) {
            QVERIFY(e.description().contains(QStringLiteral("zov.mdb")));
        }
    }
    // A compaction cut short left the database under its other name: the
    // start puts it back and opens it, its rows and all.
    {
        TestHome home;
        home.addSettingsRow();
        // The connection is closed before its file is renamed, so that nothing goes on working on
        // the file under the old name.
        Database::closeMain();
        QVERIFY(QFile::rename(home.file(QStringLiteral("zov.mdb")), home.file(QStringLiteral("zov.mdb.compact-old"))));
        Startup::openWorkingDatabase({});
        // The settings row added before the rename is read again, so it is the old database that
        // was opened and not an empty one.
        QVERIFY(!Startup::isFreshInstallation());
        QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("zov.mdb.compact-old"))));
    }
}

void TestAppCore::translatorProgram()
{
    TestHome home;
    // The folder exists and has something in it, but no program yet, which must give an empty path
    // like an empty folder name does.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("tr/x")));
    QCOMPARE(HelpCommands::translatorProgram(QStringLiteral("tr")), QString());
    QCOMPARE(HelpCommands::translatorProgram(QString()), QString());
    // An empty file is enough: the function looks for the program and does not run it.
    QFile exe(home.file(QStringLiteral("tr/TRENVIK.exe")));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    // Found without regard to case, with the folder as typed (relative, '\', no trailing separator).
    QCOMPARE(HelpCommands::translatorProgram(QStringLiteral("tr")), home.file(QStringLiteral("tr/TRENVIK.exe")));
    // Outside Windows a backslash is an ordinary character in a file name, so the function has to
    // turn it into a separator itself.
    QCOMPARE(HelpCommands::translatorProgram(home.path() + QStringLiteral("\\tr\\")),
             home.file(QStringLiteral("tr/TRENVIK.exe")));
    QCOMPARE(HelpCommands::userGuideFile(QString()), QString());
    QCOMPARE(HelpCommands::userGuideFile(QStringLiteral("3")), QString());
    QVERIFY(HelpCommands::userGuideFile(QStringLiteral("2")).endsWith(QStringLiteral("Manual Book Manifest Udara.pdf")));
}

// Runs a small shell script that writes down where it ran and what it was given. The blank in the
// folder name is there to show that paths are not split.
void TestAppCore::runAndWait()
{
    TestHome home;
    const QString folder = home.file(QStringLiteral("run dir"));
    QVERIFY(QDir().mkpath(folder));
    QFile script(folder + QStringLiteral("/Trenvik"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The pause comes before anything is written. A call that did not wait for the end of the
    // program would come back to a missing ran.txt.
    script.write("#!/bin/sh\nsleep 0.2\npwd > ran.txt\nprintf '%s|' \"$@\" >> ran.txt\n");
    // Closed before it is run: Linux refuses to execute a file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // A bare name is found in the working folder; arguments pass untouched.
    QVERIFY(RunAndWait(QStringLiteral("Trenvik"), {QStringLiteral("a b"), QStringLiteral("$HOME;x")}, folder));
    QFile out(folder + QStringLiteral("/ran.txt"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // canonicalPath resolves links, since pwd may print the real path of a temporary folder. "a b"
    // arrives as one argument, and "$HOME;x" is neither expanded nor cut, so no shell came
    // between.
    QCOMPARE(QString::fromUtf8(out.readAll()), QDir(folder).canonicalPath() + QStringLiteral("\na b|$HOME;x|"));
    // A program that can't be started is answered with false, not with an exception.
    QVERIFY(!RunAndWait(QStringLiteral("no-such-program-here"), {}, folder));
}

// Makes a QCoreApplication only, so nothing tested here may create a widget. It needs just the
// class declaration above, which is why test bodies may follow it.
QTEST_GUILESS_MAIN(TestAppCore)
// Every counter a new document takes its number from is read in the
// transaction that advances it, under the write lock from its start: another
// copy of the program taking a number just before gets it, and this take
// goes on from the other copy's counter (never the same number twice).
using TakeNumber = std::function<QString()>;
// Lets the function type be a column of test data, which is stored and fetched through the meta
// type system. It has to stand outside the unnamed namespace and before its first use.
Q_DECLARE_METATYPE(TakeNumber)

void TestAppCore::counterTakenMeanwhileIsNotSetBack_data()
{
    // The rows give the column of tblSetting, its value at first, the higher value the other copy
    // writes, and the function that takes a number.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("otherCopys");
    QTest::addColumn<TakeNumber>("take");
    QTest::newRow("PPKB") << "noppkb" << "000123" << "000200" << TakeNumber(&PpkbNumbering::TakeNextNoPPKB);
    QTest::newRow("RKSP") << "noagenda" << "000123" << "000200" << TakeNumber(&RkspRecord::TakeAgendaNumber);
    QTest::newRow("JKSP") << "nojksp" << "700041" << "700200" << TakeNumber(&JkspRecord::OfferAgendaNumber);
    // This one needs a date, so it is wrapped to fit the type that takes no arguments. Its counter
    // is ten characters wide.
    QTest::newRow("bay plan") << "nobaybkr" << "0000000041" << "0000000200"
                              << TakeNumber([] { return BayplanRecord::OfferAgendaNumber(QStringLiteral("05-03-2026")); });
}

void TestAppCore::counterTakenMeanwhileIsNotSetBack()
{
    QFETCH(QString, column);
    QFETCH(QString, counter);
    QFETCH(QString, otherCopys);
    QFETCH(TakeNumber, take);
    TestHome home;
    home.addSettingsRow();
    // A column name can't be bound in SQL and is put into the text; the value is bound.
    home.exec(QStringLiteral("UPDATE tblSetting SET %1 = ?").arg(column), {counter});
    {
        // The take holds the write lock from its start, so the other copy
        // writes at the last moment it can: just before that start.
        OtherCopyMeanwhile other("BEGIN",
                                 [&](QSqlDatabase& db) {
                                     QSqlQuery q(db);
                                     q.prepare(QStringLiteral("UPDATE tblSetting SET %1 = ?").arg(column));
                                     q.addBindValue(otherCopys);
                                     // No waiting for a lock: the other copy's write runs inside
                                     // this same process, so whoever holds the lock could not go
                                     // on to release it. A refused write makes this false.
                                     return QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 0")) && q.exec();
                                 });
        QString taken;
        bool failed = false;
        // Either outcome is allowed, a number or an error. What follows checks that the counter
        // fits the outcome.
        try {
            taken = take();
        } catch (const KavError&) {
            // Told as a failure: nothing of this take was written.
            failed = true;
        }
        // The counters are padded texts, so they are compared as numbers: "000200" is 200.
        const qlonglong stored = home.scalar(QStringLiteral("SELECT %1 FROM tblSetting").arg(column)).toString().toLongLong();
        if (other.done()) {
            // A number given here is one the other copy did not take.
            if (!failed)
                QVERIFY2(taken.toLongLong() >= otherCopys.toLongLong(), qPrintable(taken));
            // Also required when the take failed. With the other copy at 200, a take that went on
            // from its old 123 would have stored 124 and set the counter back.
            QVERIFY(stored >= otherCopys.toLongLong());
        } else {
            // A take that holds the write lock from its start: the other
            // copy's write is the one that waits, and the counter is past
            // the number given here.
            QVERIFY(!failed);
            // Strictly greater: after giving 123 the counter has to stand at 124 or more, or the
            // next document would get 123 too.
            QVERIFY2(stored > taken.toLongLong(), qPrintable(taken));
        }
    }
}

// A save or delete that reads the row before it writes it, while another
// copy of the program (a process of its own) holds a write for a moment:
// it waits for that write and is done, instead of failing at once (SQLite
// does not wait for a reader becoming a writer).
using Action = std::function<bool()>;
// A type of its own beside TakeNumber, as it returns bool, and so it needs its own declaration.
Q_DECLARE_METATYPE(Action)

void TestAppCore::readThenWriteWaitsForTheOtherCopy_data()
{
    // Each row gives the SQL for its rows, an action that answers true when it was done, and a
    // query that looks at the stored result without relying on that answer.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("check");  // a query that gives 1 when the action is stored
    const QString agent = QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG7', 'PT TUJUH')");
    // Agrees with the row that agent inserts, so the expected answer of both bound row actions is
    // Written.
    const QVariantMap shownAgent{{QStringLiteral("namaagen"), QStringLiteral("PT TUJUH")}};
    // The action is called after this function has ended, so the lambda copies what it uses; a
    // reference to shownAgent would no longer be valid.
    QTest::newRow("bound row save")
        << agent << Action([=] {
               return WriteBoundRow({QStringLiteral("tblShipping"), QStringLiteral("kodeagen = ?"), {QStringLiteral("AG7")},
                                     shownAgent, {{QStringLiteral("alamat"), QStringLiteral("JL BARU")}}})
                      == BoundRowResult::Written;
           })
        << "SELECT count(*) FROM tblShipping WHERE alamat = 'JL BARU'";
    QTest::newRow("bound row delete")
        << agent << Action([=] {
               return DeleteBoundRow({QStringLiteral("tblShipping"), QStringLiteral("kodeagen = ?"), {QStringLiteral("AG7")},
                                      shownAgent, {}})
                      == BoundRowResult::Written;
           })
        << "SELECT count(*) = 0 FROM tblShipping WHERE kodeagen = 'AG7'";
    QTest::newRow("configuration delete")
        << "INSERT INTO tblconfigurasi VALUES ('009', 'x', 'a')"
        << Action([] { return DeleteConfigRow(QStringLiteral("009"), QStringLiteral("x"), QStringLiteral("a")) == BoundRowResult::Written; })
        << "SELECT count(*) = 0 FROM tblconfigurasi WHERE code = '009'";
    // SaveConfigRow gives no result to compare. The action answers true, and a failure shows as an
    // exception or in the check query.
    QTest::newRow("configuration save")
        << "INSERT INTO tblconfigurasi VALUES ('009', 'x', 'a')"
        << Action([] { SaveConfigRow(QStringLiteral("009"), QStringLiteral("y"), QStringLiteral("a")); return true; })
        << "SELECT count(*) FROM tblconfigurasi WHERE code = '009' AND mark = 'y'";
    QTest::newRow("settings save")
        << "UPDATE tblSetting SET nojksp = '700041'"
        << Action([] {
               // Setting 9 alone is marked as edited, with the value it had when seen and the new
               // one, 700050. An empty answer means that the save had nothing to object to.
               SettingsForm f;
               f.edited = {9};
               f.seen.insert(9, QStringLiteral("700041"));
               f.nojksp = QStringLiteral("700050");
               return SaveSettingsForm(f).isEmpty();
           })
        << "SELECT count(*) FROM tblSetting WHERE nojksp = '700050'";
    // The rowids are given so that deleteUser(2) has a known target. The texts are plain, not
    // shifted, which does not matter to a delete by rowid.
    QTest::newRow("user delete")
        << "INSERT INTO tblUser (rowid, myusername, mypassword, kdagen) VALUES (1, 'a', 'x', 'b'), (2, 'c', 'y', 'd')"
        << Action([] {
               const std::optional<BoundRowResult> r = UserRules::deleteUser(2);
               return r && *r == BoundRowResult::Written;
           })
        << "SELECT count(*) = 1 FROM tblUser";
    QTest::newRow("shipping partner delete")
        << "INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES ('SP1', 'PT SATU', 'JL A', '021', 'A')"
        << Action([] {
               return ShippingPartnerRules::removeListed({QStringLiteral("SP1"), QStringLiteral("PT SATU"), QStringLiteral("JL A"),
                                                          QStringLiteral("021"), QStringLiteral("A")})
                      == BoundRowResult::Written;
           })
        << "SELECT count(*) = 0 FROM tbl_shipping";
    // Gives out 700041 and leaves 700042 for the next document.
    QTest::newRow("jksp agenda number")
        << "UPDATE tblSetting SET nojksp = '700041'"
        << Action([] { return JkspRecord::OfferAgendaNumber() == QLatin1String("700041"); })
        << "SELECT count(*) FROM tblSetting WHERE nojksp = '700042'";
    QTest::newRow("jksp arrival row delete")
        << "INSERT INTO tblHeaderPKK (car, status) VALUES ('C1', '00'); "
           "INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES ('C1', '000001', 'V1')"
        << Action([] {
               // The row is listed inside the action, so that the read as well as the delete takes
               // place while the other copy holds its write.
               return JkspDetailRecord::DeleteShownRow(QStringLiteral("C1"), JkspDetailRecord::ListRows(QStringLiteral("C1")).value(0))
                      == JkspDetailRecord::ShownDelete::Deleted;
           })
        << "SELECT count(*) = 0 FROM tblDetilPKK";
    // No fixture of its own: the settings row that the test adds for all rows is the installation
    // being saved over.
    QTest::newRow("identity save over an installation")
        << "" << Action([] { IdentitySave::save(validForm()); return true; })
        << "SELECT count(*) FROM tblSetting WHERE code = 'AGX'";
    QTest::newRow("berth delete")
        << "INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('K1', 'DERMAGA 1')"
        << Action([] { return BerthRules::removeAsShown(QStringLiteral("K1"), {true, QStringLiteral("DERMAGA 1")}) == BoundRowResult::Written; })
        << "SELECT count(*) = 0 FROM tblTambat";
}

void TestAppCore::readThenWriteWaitsForTheOtherCopy()
{
    QFETCH(QString, fixture);
    QFETCH(Action, action);
    QFETCH(QString, check);
    TestHome home;
    home.addSettingsRow();
    // The fixture is cut at a semicolon followed by a blank, so that pair may not appear inside a
    // statement's own text. An empty fixture gives no statement at all.
    for (const QString& sql : fixture.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        home.exec(sql);
    // A real second process, unlike OtherCopyMeanwhile: it can let go of its write while this one
    // is waiting.
    OtherCopyProcess other(home);
    // The other copy's write ends by itself a moment later, well within the
    // busy time-out.
    QVERIFY(other.hold(QStringLiteral("IN"), QStringLiteral("X"), QStringLiteral("nmangk=KM DUA"), 1500));
    bool done = false;
    // An exception here means that the action gave up at the lock. It is reported with its own
    // text so that it can be told from an action that merely answered false.
    try {
        done = action();
    } catch (const KavError& e) {
        QFAIL(qPrintable(QStringLiteral("failed at once: ") + e.description()));
    }
    QVERIFY(done);
    // The other copy is finished with before the result is read, so the check sees what stays
    // stored.
    QVERIFY(other.release(true));
    QCOMPARE(home.scalar(check).toInt(), 1);
}

// Another copy of the program adds a user of the same name between this
// copy's check of the name and its write: one user of that name is stored,
// not two (the other copy's write waits for this one; here, with no wait,
// it is refused).
void TestAppCore::userNameAddedMeanwhileIsNotAddedTwice()
{
    TestHome home;
    home.addSettingsRow();
    std::optional<qint64> added;
    {
        // The other copy acts at this copy's insert, when the name has already been found free.
        // Only a lock taken before that check can keep its row out; the table itself accepts two
        // users of one name, as login() shows.
        OtherCopyMeanwhile other("INSERT INTO tblUser", [](QSqlDatabase& db) {
            // The same name but another password, so that the login at the end tells whose row was
            // stored.
            const LoginCheck::UserRow row = LoginCheck::makeUserRow(QStringLiteral("KASIR01"), QStringLiteral("LAIN11"),
                                                                    QStringLiteral("AG1"));
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, ?, ?)"));
            q.addBindValue(row.myusername);
            q.addBindValue(row.mypassword);
            q.addBindValue(row.kdagen);
            // Set to no wait for the same reason as in the counter test: this process can't
            // release the lock while the other write is being tried.
            return QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 0")) && q.exec();
        });
        added = UserRules::addUserWithFreeName(QStringLiteral("KASIR01"), QStringLiteral("KASIR11"), QStringLiteral("AG1"));
    }
    QVERIFY(added);
    // Names are stored shifted, so the name has to be looked for in that form.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblUser WHERE myusername = ?"), {ShiftText(QStringLiteral("KASIR01"))})
                 .toInt(),
             1);
    QVERIFY(LoginCheck::checkUser(QStringLiteral("KASIR01"), QStringLiteral("KASIR11")));
}

// The same for a new ship and a new aircraft (tblKapal has no key): the
// other copy stores the registration between this copy's check and its
// insert.
void TestAppCore::vesselAddedMeanwhileIsNotAddedTwice_data()
{
    QTest::addColumn<Action>("add");
    // The fields are filled by position, so the order of ShipEntry matters. The register K9 is the
    // one the other copy will try to store.
    ShipEntry ship{QStringLiteral("AG1"), QStringLiteral("K9"), QStringLiteral("KM SEMBILAN"), QStringLiteral("PT PEMILIK"),
                   QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("200"),
                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ID"),
                   QStringLiteral("PT AGEN"), true};
    // The entry is copied into the lambda because it runs after this function has ended. An empty
    // answer means that the ship was not refused.
    QTest::newRow("ship") << Action([ship] { return ShipRules::insertChecked(ship).isEmpty(); });
    const AircraftEntry aircraft{QStringLiteral("AG1"), QStringLiteral("K9"), QStringLiteral("KM SEMBILAN"),
                                 QStringLiteral("PT PEMILIK"), QStringLiteral("ID"), QStringLiteral("PT AGEN")};
    QTest::newRow("aircraft") << Action([aircraft] { return AircraftRules::insertChecked(aircraft).isEmpty(); });
}

void TestAppCore::vesselAddedMeanwhileIsNotAddedTwice()
{
    QFETCH(Action, add);
    TestHome home;
    home.addSettingsRow();
    bool added = false;
    {
        // As with the user's name, the moment is after the check and just before the insert. The
        // other copy's row has the same agent and register, and tblKapal would take it.
        OtherCopyMeanwhile other("INSERT INTO tblKapal", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            return q.exec(QStringLiteral("PRAGMA busy_timeout = 0"))
                && q.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal) "
                                         "VALUES ('AG1', 'K9', 'KM SEMBILAN', 'PT PEMILIK')"));
        });
        added = add();
    }
    QVERIFY(added);
    // One row in all: this copy's insert went through, so the other copy's must have been refused.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblKapal WHERE regkapal = 'K9'")).toInt(), 1);
}

// An aircraft moved to agent AG2 while another copy stores AG2's aircraft of
// that register just before the change begins: the check sees it, and AG2
// does not get two.
void TestAppCore::aircraftMovedToAnAgentWhoGotItMeanwhile()
{
    TestHome home;
    home.addSettingsRow();
    // The rowid is fixed at 7 because the change below names its row by it.
    home.exec(QStringLiteral("INSERT INTO tblKapal (rowid, kdagen, regkapal, nmkapal, pemilikkapal, flag) "
                             "VALUES (7, 'AG1', 'K9', 'PESAWAT', 'PT HANDLING', 'ID')"));
    const QVariantMap shown{{QStringLiteral("kdagen"), QStringLiteral("AG1")}, {QStringLiteral("regkapal"), QStringLiteral("K9")}};
    // The entry as it would be after the change. The agent is AG2, while register, name, handler
    // and flag are as stored.
    const AircraftEntry moved{QStringLiteral("AG2"), QStringLiteral("K9"), QStringLiteral("PESAWAT"), QStringLiteral("PT HANDLING"),
                              QStringLiteral("ID"), QStringLiteral("PT DUA")};
    std::optional<BoundRowResult> result;
    {
        // As the change's first transaction begins.
        OtherCopyMeanwhile other("BEGIN IMMEDIATE", [](QSqlDatabase& db) {
            // No time-out is set here, since this write comes before the transaction begins, when
            // this copy holds no lock yet. It is expected to go through.
            QSqlQuery q(db);
            return q.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG2', 'K9', 'LAIN')"));
        });
        result = AircraftRules::updateChecked(7, shown, {{QStringLiteral("kdagen"), QStringLiteral("AG2")}}, moved, true);
        // The refusal below is worth something only if AG2's aircraft was really stored in
        // between.
        QVERIFY(other.done());
    }
    // No value means that the check stopped the change before any row was written.
    QVERIFY2(!result, "moved to an agent who holds the register");
    // Row 7 still belongs to AG1, and the one K9 of AG2 is the other copy's.
    QCOMPARE(home.scalar(QStringLiteral("SELECT kdagen FROM tblKapal WHERE rowid = 7")).toString(), QStringLiteral("AG1"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblKapal WHERE kdagen = 'AG2' AND regkapal = 'K9'")).toInt(), 1);
}

#include "test_app_core.moc"
