/*
 * Drives the dial-up code through plain files: a phonebook that lists modems and entries, and a
 * state file that says whether a connection is up. A test that touches these files first builds a
 * TestHome, where no phonebook exists yet, then writes the phonebook it needs, dials or creates an
 * entry, and checks return codes, signals and the resulting bytes. The window tests also hold a
 * DialogScript, which records the prompts shown. Connection state goes through the state file, so
 * a fresh WinInet can see what an earlier one left behind.
 */
#include "failingfiles.h"
#include "guitest.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "edi/comm/frmcreatedun.h"
#include "edi/comm/ui_frmcreatedun.h"
#include "platform/wininet.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// WriteOnly truncates, so each call replaces the whole file, and without Text mode the line
// endings reach the disk as given. A failed QVERIFY leaves only this helper: the test is marked
// failed, but its caller runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened and an empty one both give an empty array, so compare the result
// with non-empty bytes.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Device lines above the first section are the modems, and each section is an entry.
// DialResult is what StartDUN returns for that entry: 0 connects, 676 fails with that number.
const QByteArray kPhonebook = "; phonebook of the test\n"
                              "Device=Modem Satu\n"
                              "Device=Modem Dua\n"
                              "\n"
                              "[Kantor Pusat]\n"
                              "DialResult=0\n"
                              "\n"
                              "[Sibuk]\n"
                              "DialResult=676\n";
}

class TestEdiDialup : public WindowTest
{
    Q_OBJECT
private slots:
    void listEntries();
    void dialAndHangUp();
    void failedDial();
    void disconnectOnTerminate();
    void errorTexts_data();
    void errorTexts();
    void createEntryWindow();
    void createEntryChecks_data();
    void createEntryChecks();
    void unreadablePhonebook();
    void singleBytePhonebookKeepsItsBytes();
};

void TestEdiDialup::listEntries()
{
    TestHome home(false);
    WinInet net;
    // Starts with an item in the list to show that ListDUNs clears it even when it finds nothing
    // to add.
    QStringList names = {QStringLiteral("stale")};
    net.ListDUNs(names);
    QVERIFY(names.isEmpty());  // no phonebook: no entries
    writeFile(WinInet::phonebookFile(), kPhonebook);
    net.ListDUNs(names);
    QCOMPARE(names, QStringList({QStringLiteral("Kantor Pusat"), QStringLiteral("Sibuk")}));
    QCOMPARE(ListRasDeviceNames(), QStringList({QStringLiteral("Modem Satu"), QStringLiteral("Modem Dua")}));

    // At most 256 entries are listed.
    QByteArray many;
    // Writes E0 to E299, so a list ending in E255 shows that the first 256 are kept in file order.
    // The CRLF endings also check that no carriage return stays in a name.
    for (int i = 0; i < 300; ++i)
        many += "[E" + QByteArray::number(i) + "]\r\n";
    writeFile(WinInet::phonebookFile(), many);
    net.ListDUNs(names);
    QCOMPARE(names.size(), 256);
    QCOMPARE(names.last(), QStringLiteral("E255"));
}

void TestEdiDialup::dialAndHangUp()
{
    TestHome home(false);
    writeFile(WinInet::phonebookFile(), kPhonebook);
    WinInet net;
    QSignalSpy made(&net, &WinInet::ConnectionMade);
    QSignalSpy closed(&net, &WinInet::ConnectionClosed);
    QVERIFY(!net.Connected());
    QVERIFY(!net.DisconnectOnTerminate());
    QCOMPARE(net.HangUp(), -1);  // nothing held: no event
    QCOMPARE(closed.count(), 0);

    // The lower-case name finds [Kantor Pusat]: entries are looked up without regard to case.
    QCOMPARE(net.StartDUN(0, QStringLiteral("kantor pusat")), 0);
    QCOMPARE(made.count(), 1);
    QVERIFY(net.handle() != 0);
    QVERIFY(net.Connected());
    QCOMPARE(readFile(WinInet::stateFile()), QByteArray("Remote Connection=1\r\n"));
    // Held and reported up: refused without a dial.
    QCOMPARE(net.StartDUN(0, QStringLiteral("Kantor Pusat")), -1);
    QCOMPARE(made.count(), 1);
    // The platform reports no connection: the object dials again.
    writeFile(WinInet::stateFile(), "Remote Connection=0\r\n");
    // net still holds the handle of its first dial here. Only the 0 in the state file lets this
    // dial through; with a 1 it would return -1, as above.
    QCOMPARE(net.StartDUN(0, QStringLiteral("Kantor Pusat")), 0);
    QCOMPARE(made.count(), 2);

    // Another object's connection does not stop a dial.
    WinInet other;
    QCOMPARE(other.StartDUN(0, QStringLiteral("Kantor Pusat")), 0);
    QCOMPARE(other.HangUp(), 0);

    // Succeeds although the other object has just hung up, because each object closes the
    // connection it holds itself. The count of 1 also shows that the other object's hang-up raised
    // no signal here.
    QCOMPARE(net.HangUp(), 0);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(net.handle(), 0);
    QVERIFY(!net.Connected());
    QCOMPARE(net.HangUp(), -1);
    QCOMPARE(closed.count(), 1);
}

void TestEdiDialup::failedDial()
{
    TestHome home(false);
    writeFile(WinInet::phonebookFile(), kPhonebook);
    WinInet net;
    QSignalSpy made(&net, &WinInet::ConnectionMade);
    QSignalSpy closed(&net, &WinInet::ConnectionClosed);
    // The entry's dial error comes back unchanged, and no handle is kept, which is why the later
    // HangUp finds nothing to close and returns -1.
    QCOMPARE(net.StartDUN(0, QStringLiteral("Sibuk")), 676);
    QCOMPARE(net.handle(), 0);
    QCOMPARE(net.StartDUN(0, QStringLiteral("Tidak Ada")), int(RasError::CannotFindEntry));
    QCOMPARE(made.count(), 0);
    QVERIFY(!net.Connected());
    QCOMPARE(net.HangUp(), -1);
    QCOMPARE(closed.count(), 0);
}

void TestEdiDialup::disconnectOnTerminate()
{
    TestHome home(false);
    writeFile(WinInet::phonebookFile(), kPhonebook);
    {
        // By default closing the owner leaves the connection up.
        WinInet net;
        QCOMPARE(net.StartDUN(0, QStringLiteral("Kantor Pusat")), 0);
    }
    // A new object that never dialled reports the connection, so the state outlives the WinInet
    // that made it.
    QVERIFY(WinInet().Connected());
    {
        WinInet net;
        net.setDisconnectOnTerminate(true);
        QCOMPARE(net.StartDUN(0, QStringLiteral("Kantor Pusat")), 0);
        QSignalSpy closed(&net, &WinInet::ConnectionClosed);
    }
    // The connection left up by the first block did not stop the second dial, since the new object
    // held nothing. Its destructor then hung up.
    QVERIFY(!WinInet().Connected());
}

void TestEdiDialup::errorTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");  // in the clerk's language
    QTest::newRow("600, system table, none") << 600 << "";
    QTest::newRow("123, system table") << 123 << "Nama berisi karakter yang tidak boleh ada pada nama account dial-up.";
    QTest::newRow("601, dial-up table") << 601 << "Handle port tidak sah.";
    QTest::newRow("621") << int(RasError::CannotOpenPhonebook) << "File phonebook dial-up tidak dapat dibuka.";
    QTest::newRow("623") << int(RasError::CannotFindEntry) << "Account dial-up tidak ditemukan di phonebook.";
    QTest::newRow("624") << int(RasError::CannotWritePhonebook) << "File phonebook dial-up tidak dapat ditulis.";
    QTest::newRow("676") << 676 << "Saluran telepon sedang sibuk.";
    // A number found in no table gives an empty text, so a caller must be ready to show something
    // else.
    QTest::newRow("unknown") << 99999 << "";
}

void TestEdiDialup::errorTexts()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(GetRasErrorText(number), text);
}

void TestEdiDialup::createEntryWindow()
{
    TestHome home(false);
    writeFile(WinInet::phonebookFile(), "Device=Modem Satu\n");
    DialogScript script;
    frmCreateDUN w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tambah Account Dial-up Networking (DUN)"));
    auto* devices = w.widgets().cboDevices;
    QCOMPARE(devices->currentText(), QStringLiteral("Modem Satu"));
    w.widgets().txtNamaDUN->setText(QStringLiteral(" Kantor "));
    w.widgets().txtPhone->setText(QStringLiteral("0809 1234"));
    w.show();
    w.widgets().cmdCreate->click();
    QCOMPARE(script.prompts(), QStringList(QStringLiteral("Account DUN baru selesai dibuat.")));
    QCOMPARE(script.last().icon, 2);
    QVERIFY(!w.isVisible());
    // The entry in the phonebook, byte for byte; the name keeps its blanks.
    QCOMPARE(readFile(WinInet::phonebookFile()), readFile(QFINDTESTDATA("data/created_entry.pbk")));
    QStringList names;
    WinInet().ListDUNs(names);
    QCOMPARE(names, QStringList(QStringLiteral(" Kantor ")));

    // Writing the entry again changes it in place and keeps what it had.
    writeFile(WinInet::phonebookFile(), readFile(WinInet::phonebookFile()).replace("Type=0\n", "Type=0\nDialResult=678\n"));
    RasEntry entry;
    entry.localPhoneNumber = QStringLiteral("111");
    // The name differs from the stored one only in case, so it updates [ Kantor ] instead of
    // adding a second section, and the header keeps its first spelling. The blanks are part of the
    // name and must match.
    QCOMPARE(CreateDunEntry(QStringLiteral(" kantor "), entry), 0);
    const QByteArray changed = readFile(WinInet::phonebookFile());
    QCOMPARE(changed.count("[ Kantor ]"), 1);
    QVERIFY(changed.contains("LocalPhoneNumber=111\n"));
    QVERIFY(changed.contains("DialResult=678\n"));
    // DialResult is no field set through the entry, yet it survived the rewrite and still decides
    // the dial: 678.
    QCOMPARE(WinInet().StartDUN(0, QStringLiteral(" Kantor ")), 678);

    // A disk that refuses the phonebook's write or sync: the phonebook's
    // error, and the phonebook as it was.
    int result = 0;
    // A new number, so that a write that got partly through would differ from the saved bytes,
    // which hold 111.
    entry.localPhoneNumber = QStringLiteral("222");
    // Fails the write and then the sync, hence the 2. The setup step is empty because a failed
    // attempt leaves the phonebook as it was, ready for the next one. The last attempt runs
    // without a failure, so result ends at 0.
    QCOMPARE(FailingFiles::failAtEachPoint([] {}, [&] { result = CreateDunEntry(QStringLiteral(" kantor "), entry); },
                                           [&](int) {
                                               QCOMPARE(result, int(RasError::CannotWritePhonebook));
                                               QCOMPARE(readFile(WinInet::phonebookFile()), changed);
                                           }),
             2);
    QCOMPARE(result, 0);
}

void TestEdiDialup::createEntryChecks_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    // Keyed: the device typed key by key and Shift+Enter pressed in its box,
    // which the program's keys leave to the box.
    QTest::addColumn<bool>("keyed");
    // An empty device keeps the preselected Modem Satu, so each row spoils just one field and its
    // message can come only from that check.
    QTest::newRow("typed device") << "Modem Tiga" << "A" << "1" << "Pilih nama modem terlebih dahulu." << 3 << false;
    QTest::newRow("typed device, Shift+Enter")
        << "Modem Tiga" << "A" << "1" << "Pilih nama modem terlebih dahulu." << 3 << true;
    QTest::newRow("blank name") << "" << "   " << "1" << "Nama account DUN belum ada." << 3 << false;
    QTest::newRow("no number") << "" << "A" << " " << "Nomor telepon dial-up belum diisi." << 3 << false;
    // A closing bracket would end the section header early. The text is the one GetRasErrorText
    // gives for 123, and it comes with icon 8 where the form's own checks use 3.
    QTest::newRow("name the phonebook cannot hold")
        << "" << "A]B" << "1" << "Nama berisi karakter yang tidak boleh ada pada nama account dial-up." << 8 << false;
}

void TestEdiDialup::createEntryChecks()
{
    QFETCH(QString, device);
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(bool, keyed);
    TestHome home(false);
    writeFile(WinInet::phonebookFile(), "Device=Modem Satu\n");
    DialogScript script;
    frmCreateDUN w;
    w.show();
    QComboBox* devices = w.widgets().cboDevices;
    if (keyed) {
        InstallKeyboardRules();
        devices->setFocus();
        // The box opens with Modem Satu in it; selecting it makes the typed keys replace that
        // text.
        devices->lineEdit()->selectAll();
        QTest::keyClicks(devices, device);
        QTest::keyClick(devices, Qt::Key_Return, Qt::ShiftModifier);
        // An editable combo box by default adds its text to the list on Enter. That would turn the
        // typed name into a listed modem and get it past the check, so the count must stay at 1.
        QCOMPARE(devices->count(), 1);
    } else if (!device.isEmpty()) {
        devices->setEditText(device);
    }
    w.widgets().txtNamaDUN->setText(name);
    w.widgets().txtPhone->setText(phone);
    w.widgets().cmdCreate->click();
    QCOMPARE(script.prompts(), QStringList(message));
    QCOMPARE(script.last().icon, icon);
    QVERIFY(w.isVisible());
    QCOMPARE(readFile(WinInet::phonebookFile()), QByteArray("Device=Modem Satu\n"));
}

void TestEdiDialup::unreadablePhonebook()
{
    TestHome home(false);
    QVERIFY(QDir().mkpath(WinInet::phonebookFile()));  // there, but no file to read
    DialogScript script;
    frmCreateDUN w;
    // The constructor itself reads the modems and prompts with the bare error number, so the
    // DialogScript has to exist before the window.
    QCOMPARE(script.prompts(), QStringList(QString::number(RasError::CannotOpenPhonebook)));
    QCOMPARE(w.widgets().cboDevices->count(), 0);
    QStringList names;
    // ListDUNs reports no error: an unreadable phonebook looks like a missing one. Only dialling
    // and creating return the code.
    WinInet().ListDUNs(names);
    QVERIFY(names.isEmpty());
    QCOMPARE(WinInet().StartDUN(0, QStringLiteral("Kantor")), int(RasError::CannotOpenPhonebook));
    QCOMPARE(CreateDunEntry(QStringLiteral("Kantor"), RasEntry()), int(RasError::CannotOpenPhonebook));
}

void TestEdiDialup::singleBytePhonebookKeepsItsBytes()
{
    // A phonebook edited elsewhere in the system's code page (Windows-1252):
    // a new entry leaves the other entries' bytes as they were.
    TestHome home(false);
    // Neither \xC9 before "l" nor \xE9 before "]" is valid UTF-8, so the bytes must be read in the
    // code page. A hex escape takes every hex digit after it; a letter from a to f directly behind
    // one would change the byte.
    const QByteArray before = "Device=Modem \xC9lan\n\n[Caf\xE9]\nDeviceName=Modem \xC9lan\nDialResult=0\n";
    writeFile(WinInet::phonebookFile(), before);
    DialogScript script;
    frmCreateDUN w;
    QCOMPARE(w.widgets().cboDevices->currentText(), QStringLiteral("Modem \u00C9lan"));
    QCOMPARE(CreateDunEntry(QStringLiteral("Cabang"), RasEntry()), 0);
    const QByteArray after = readFile(WinInet::phonebookFile());
    // The old content must be an exact prefix: the new entry is appended, and nothing before it is
    // re-encoded.
    QVERIFY2(after.startsWith(before), after.constData());
    QVERIFY(after.contains("\n[Cabang]\n"));
    QStringList names;
    WinInet().ListDUNs(names);
    QCOMPARE(names, QStringList({QStringLiteral("Caf\u00E9"), QStringLiteral("Cabang")}));
    // A name the code page cannot hold is refused; the phonebook stays.
    QCOMPARE(CreateDunEntry(QStringLiteral("Kantor \u4E2D"), RasEntry()), int(RasError::CannotWritePhonebook));
    QCOMPARE(readFile(WinInet::phonebookFile()), after);
}

QTEST_MAIN(TestEdiDialup)
#include "test_edi_dialup.moc"
