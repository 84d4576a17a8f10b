#include "failingfiles.h"
#include "guitest.h"
#include "testhome.h"

#include "common/data/sessioncarryover.h"
#include "common/data/caridata.h"
#include "common/data/errorlog.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frma_bar.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "common/windows/ui_frmgetdate.h"
#include "common/windows/frmgetdirectory.h"
#include "common/windows/ui_frmgetdirectory.h"
#include "common/windows/frmlist.h"
#include "common/windows/ui_frmlist.h"
#include "common/windows/frmlistview.h"
#include "common/windows/ui_frmlistview.h"
#include "common/data/sqllistmodel.h"
#include "common/windows/frmsetadv.h"
#include "common/windows/ui_frmsetadv.h"
#include "common/windows/frmsetting.h"
#include "common/windows/ui_frmsetting.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/printerservices.h"
#include "common/data/settings.h"
#include "common/dialogs/shellservices.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"

#include <QApplication>
#include <cerrno>
#include <cstring>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>


// A box of the settings window, as a row of a table of cases names it.
using SettingBox = QLineEdit* Ui::frmSetting::*;
Q_DECLARE_METATYPE(SettingBox)

namespace {
// The form of the window a script acts on, as its class lays it out.
template <class Window>
const auto& formOf(QObject* window)
{
    auto* w = qobject_cast<Window*>(window);
    if (!w)
        qFatal("%s is not the window the test expects", qPrintable(window ? window->objectName() : QString()));
    return w->widgets();
}

// The clerk's typing into a settings box: it holds the text and counts as
// edited.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setText(text);
    MarkBoxEdited(box);
}

void fillSettings(TestHome& home)
{
    home.addSettingsRow();
    home.exec(QStringLiteral("UPDATE tblSetting SET jnnetwork='Tradanet', mode='1', url='http://port.example', "
                             "nmnetwork='', portedinum='PORTEDI'"));
}

// Records the documents the desktop is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// An entry window whose port box lists the ports and whose ship box lists
// the ships of the agent in its agent box, and takes the choice itself.
class ShipChoiceWindow : public QWidget, public ReferenceChoiceTarget, public ReferenceBoxes
{
public:
    const QLineEdit* takenBox = nullptr;
    ReferenceChoice taken;
    QLineEdit* port = nullptr;
    QLabel* portName = nullptr;
    QLineEdit* agent = nullptr;
    QLineEdit* ship = nullptr;

    ReferenceKind ReferenceFor(const QWidget* control, ReferenceBox* box) const override
    {
        if (control && control == port) {
            *box = {port, portName, ReferenceList::Ports};
            return ReferenceKind::Listed;
        }
        if (control && control == ship) {
            *box = {ship, nullptr, ReferenceList::ShipsOfAgent, {agent ? agent->text().trimmed() : QString()}};
            return ReferenceKind::Listed;
        }
        return ReferenceKind::Unlisted;
    }

    bool TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice) override
    {
        if (!box || box->objectName() != QStringLiteral("txtNmAngk"))
            return false;
        takenBox = box;
        taken = choice;
        return true;
    }
};

// An entry window in add mode, which a cancelled list ends.
class AddingWindow : public QWidget, public ListCancelNotice
{
public:
    bool adding = true;
    void ListCancelled() override { adding = false; }
};

template <class W>
void closeOpen()
{
    while (W* w = FindOpenWindow<W>())
        delete w;
}
}

class TestCommonWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void buttonByItsKeyLeavesTheTypedBox();
    void settingsFill();
    void settingsCounters_data();
    void settingsCounters();
    void settingsSave();
    void settingsSaveRunsTheCounterRules();
    void settingsRefusalFocusesItsBox();
    void settingsFolderPickerAndAdvanced();
    void settingsNetworkListKeepsItsEntries();
    void settingsSaveWritesWhatWasTyped();
    void settingsCounterTakenMeanwhileIsTold();
    void settingsOfferedCounterGivesWayToANumberTaken();
    void advancedFoldersAndList();
    void advancedSaveAndDelete();
    void advancedLongStoredCode();
    void advancedDeletesTheLineChosen_data();
    void advancedDeletesTheLineChosen();
    void advancedDeletesOneOfTwoLinesAlike();
    void advancedDeleteKeepsARowChangedElsewhere_data();
    void advancedDeleteKeepsARowChangedElsewhere();
    void advancedSaveAfterDeletingTheShownRow();
    void advancedSaveRefusesARowChangedMeanwhile();
    void advancedRetypedCodeStillNamesTheRowTaken_data();
    void advancedRetypedCodeStillNamesTheRowTaken();
    void advancedNewCodeStoredElsewhereMeanwhile();
    void advancedOfTwoRowsWithOneCodeChangesTheLineTaken();
    void advancedConnectionAndGateway();
    void codeSearch();
    void referenceLookup();
    void referenceListMovesOnInItsWindow();
    void referenceListShowsDates();
    void referenceListFilterAndSort();
    void referenceListSortKeepsTheChosenRow();
    void referenceListSearchBox();
    void referenceListRowLimit();
    void listDialog();
    void datePicker();
    void folderPicker();
    void progressWindow();
    void shellServices();
    void printerOrientation();
    void databaseTroublesAreToldInWindows();
    void pickedKeyIsHandedWhole();
    void pickedKeyKeepsItsBlanks_data();
    void pickedKeyKeepsItsBlanks();
    void referenceListCutsNoCellOrHeading();
    void escapeClosesWindowsWithACancel();
};

void TestCommonWindows::settingsFill()
{
    TestHome home;
    fillSettings(home);
    home.exec(QStringLiteral("UPDATE tblSetting SET nomanif='  '"));
    DialogScript script;
    {
        frmSetting w;
        const auto& ui = w.widgets();
        QCOMPARE(w.windowTitle(), QStringLiteral("Setting Zezaz"));
        QCOMPARE(ui.txt_nomanif->text(), QStringLiteral("000001"));
        QCOMPARE(ui.txtNojksp->text(), QStringLiteral("700000"));
        QVERIFY(ui.optKoneksi_1->isChecked());
        QCOMPARE(ui.cboNetwork->currentText(), QStringLiteral("Tradanet"));
        QVERIFY(!ui.txtNetwork->isEnabled());
        ui.cboNetwork->setCurrentIndex(2);  // "Lainnya"
        QVERIFY(ui.txtNetwork->isEnabled());
        QCOMPARE(ui.txtKota->text(), QStringLiteral("JAKARTA"));
        QCOMPARE(script.count(), 0);
    }
    // A connection kind that is neither 0 nor 1 stops the filling with the
    // error box; the later fields stay empty.
    home.exec(QStringLiteral("UPDATE tblSetting SET mode='2'"));
    frmSetting w;
    const auto& ui = w.widgets();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    // The standard box with the error's number and description.
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error no: 340\r\nElemen kontrol tidak ada: 2."
                                                           "Elemen kontrol tidak ada: 2")));
    QCOMPARE(ui.txtPortEdinumber->text(), QStringLiteral("PORTEDI"));
    QCOMPARE(ui.txtURL->text(), QString());
    QCOMPARE(ui.txtKota->text(), QString());
}

void TestCommonWindows::settingsCounters_data()
{
    QTest::addColumn<SettingBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("rksp 5") << SettingBox(&Ui::frmSetting::txtNoagenda) << "5" << "000005" << "";
    QTest::newRow("rksp 0") << SettingBox(&Ui::frmSetting::txtNoagenda) << "0" << "000000" << "Nomor agenda tidak boleh 0.";
    QTest::newRow("ppkb 0") << SettingBox(&Ui::frmSetting::txtNoPPKB) << "" << "000000" << "Nomor pengajuan PPKB tidak boleh 0.";
    QTest::newRow("manifest 0 accepted") << SettingBox(&Ui::frmSetting::txt_nomanif) << "0" << "000000" << "";
    QTest::newRow("jksp 12") << SettingBox(&Ui::frmSetting::txtNojksp) << "12" << "700012" << "";
    QTest::newRow("jksp 0 accepted") << SettingBox(&Ui::frmSetting::txtNojksp) << "0" << "700000" << "";
    QTest::newRow("bayplan letters") << SettingBox(&Ui::frmSetting::txtNobaybkr) << "ABC" << "0000000000"
                                     << "Nomor agenda pengajuan bayplan tidak boleh 0.";
    QTest::newRow("bayplan 12") << SettingBox(&Ui::frmSetting::txtNobaybkr) << "12" << "0000000012" << "";
    // A number longer than the counter is refused as typed, never cut.
    QTest::newRow("rksp seven digits") << SettingBox(&Ui::frmSetting::txtNoagenda) << "1234567" << "1234567"
                                       << "Nomor agenda paling banyak 6 angka.";
    QTest::newRow("manifest leading zeros fit") << SettingBox(&Ui::frmSetting::txt_nomanif) << "0000123" << "000123" << "";
    QTest::newRow("jksp other first digit") << SettingBox(&Ui::frmSetting::txtNojksp) << "812345" << "812345"
                                            << "Nomor JKSP paling banyak 6 angka.";
    QTest::newRow("bayplan eleven digits") << SettingBox(&Ui::frmSetting::txtNobaybkr) << "12345678901" << "12345678901"
                                           << "Nomor agenda pengajuan bayplan paling banyak 10 angka.";
}

void TestCommonWindows::settingsCounters()
{
    QFETCH(SettingBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    TestHome home;
    fillSettings(home);
    DialogScript script;
    frmSetting w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit* counter = ui.*box;
    counter->setFocus();
    typeInto(counter, typed);
    ui.txtKota->setFocus();  // leave the box
    QCOMPARE(counter->text(), shown);
    if (message.isEmpty()) {
        QCOMPARE(script.count(), 0);
        QCOMPARE(QApplication::focusWidget(), ui.txtKota);
    } else {
        QCOMPARE(script.prompts(), QStringList(message));
        QCOMPARE(script.last().title, QStringLiteral("Informasi"));
        QCOMPARE(script.last().icon, 2);
        QCOMPARE(QApplication::focusWidget(), counter);
    }
}

void TestCommonWindows::settingsSave()
{
    TestHome home;
    fillSettings(home);
    DialogScript script;
    {
        // "Tidak" writes nothing and keeps the window open.
        frmSetting w;
        const auto& ui = w.widgets();
        w.show();
        typeInto(ui.txtURL, QStringLiteral("other.example"));
        script.answer(1);
        ui.cmdSave->click();
        QCOMPARE(script.last().prompt, QStringLiteral("Anda ingin menyimpan setting ini ?"));
        QCOMPARE(script.last().buttons, QStringList({QStringLiteral("Ya"), QStringLiteral("Tidak")}));
        QVERIFY(w.isVisible());
        QCOMPARE(ReadSetting(19), QStringLiteral("http://port.example"));

        // A failed check names its field; nothing is written.
        script.clear();
        typeInto(ui.txtPortEdinumber, QStringLiteral("  "));
        script.answer(0);
        ui.cmdSave->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("EDI Number Pelabuhan belum diisi."));
        QCOMPARE(script.last().icon, 4);
        QVERIFY(w.isVisible());
        QCOMPARE(ReadSetting(14), QStringLiteral("PORTEDI"));

        script.clear();
        typeInto(ui.txtPortEdinumber, QStringLiteral("PORT2"));
        typeInto(ui.txtKORVUDir, QStringLiteral("C:\\TRANS"));
        script.answer(0);
        ui.cmdSave->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Direktori Korvu belum benar."));
        QCOMPARE(ReadSetting(13), QStringLiteral("TRENVIK/"));
    }
    // A complete save writes every field and closes the window without a word.
    frmSetting w;
    const auto& ui = w.widgets();
    w.show();
    script.clear();
    typeInto(ui.txtNoagenda, QStringLiteral("000123"));
    typeInto(ui.txtNojksp, QStringLiteral("700045"));
    typeInto(ui.txtKORVUDir, QStringLiteral("/opt/trenvik"));
    typeInto(ui.txtURL, QStringLiteral("https://port.example"));
    typeInto(ui.txtNetwork, QStringLiteral("IGNORED"));
    ui.optKoneksi_0->click();
    ui.txtKota->selectAll();
    QTest::keyClicks(ui.txtKota, QStringLiteral("surabaya"));
    QCOMPARE(ui.txtKota->text(), QStringLiteral("SURABAYA"));
    script.answer(0);
    ui.cmdSave->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(ReadSetting(10), QStringLiteral("000123"));
    QCOMPARE(ReadSetting(9), QStringLiteral("700045"));
    QCOMPARE(ReadSetting(13), QStringLiteral("/opt/trenvik/"));
    QCOMPARE(ReadSetting(19), QStringLiteral("https://port.example"));
    QCOMPARE(ReadSetting(16), QString());
    QCOMPARE(ReadSetting(18), QStringLiteral("0"));
    QCOMPARE(ReadSetting(22), QStringLiteral("SURABAYA"));
    QCOMPARE(ReadSetting(15), QStringLiteral("Tradanet"));
}

// "Simpan" runs the counters' rules as leaving their boxes does: a refused
// counter is told once and never saved, whether the click left the box or
// a key saved with the box not left.
void TestCommonWindows::settingsSaveRunsTheCounterRules()
{
    TestHome home;
    fillSettings(home);
    {
        DialogScript script;
        frmSetting w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString stored = ReadSetting(10);
        ui.txtNoagenda->setFocus();
        typeInto(ui.txtNoagenda, QStringLiteral("0"));
        script.answer(0).answer(0);
        QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
        QCOMPARE(script.prompts(), QStringList{"Nomor agenda tidak boleh 0."});
        QCOMPARE(ReadSetting(10), stored);
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), ui.txtNoagenda);
    }
    struct Case
    {
        QLineEdit* Ui::frmSetting::* box;
        QString typed, message;
        int setting;
    };
    const Case cases[] = {
        {&Ui::frmSetting::txtNoagenda, QStringLiteral("0"), QStringLiteral("Nomor agenda tidak boleh 0."), 10},
        {&Ui::frmSetting::txtNoPPKB, QStringLiteral("000"), QStringLiteral("Nomor pengajuan PPKB tidak boleh 0."), 11},
        {&Ui::frmSetting::txtNobaybkr, QStringLiteral("ABC"), QStringLiteral("Nomor agenda pengajuan bayplan tidak boleh 0."), 12},
        {&Ui::frmSetting::txt_nomanif, QStringLiteral("1234567"), QStringLiteral("Nomor pengajuan Manifest paling banyak 6 angka."), 8},
    };
    for (const Case& c : cases) {
        DialogScript script;
        frmSetting w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString stored = ReadSetting(c.setting);
        ui.cmdSave->setFocus();
        typeInto(ui.*c.box, c.typed);
        script.answer(0).answer(0);
        ui.cmdSave->click();
        QCOMPARE(script.prompts(), QStringList{c.message});
        QCOMPARE(ReadSetting(c.setting), stored);
        QCOMPARE(QApplication::focusWidget(), ui.*c.box);
    }
}

void TestCommonWindows::settingsRefusalFocusesItsBox()
{
    struct Case
    {
        QLineEdit* Ui::frmSetting::* box;  // the refused box, which gets the focus
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {&Ui::frmSetting::txtNoPPKB, QString(), QStringLiteral("Nomor pengajuan PPKB belum diisi.")},
        {&Ui::frmSetting::txt_nomanif, QStringLiteral(" "), QStringLiteral("Nomor pengajuan Manifest belum diisi.")},
        {&Ui::frmSetting::txtNobaybkr, QString(), QStringLiteral("Nomor agenda pengajuan bayplan belum diisi.")},
        {&Ui::frmSetting::txtKORVUDir, QStringLiteral("C:\\TRANS"), QStringLiteral("Direktori Korvu belum benar.")},
        {&Ui::frmSetting::txtNetwork, QString(), QStringLiteral("Nama network tidak boleh kosong.")},
        {&Ui::frmSetting::txtPortEdinumber, QStringLiteral(" "), QStringLiteral("EDI Number Pelabuhan belum diisi.")},
        {&Ui::frmSetting::txtURL, QString(), QStringLiteral("Alamat URL pelabuhan belum diisi.")},
    };
    TestHome home;
    fillSettings(home);
    for (const Case& c : cases) {
        DialogScript script;
        frmSetting w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ui.cmdSave->setFocus();
        ui.cboNetwork->setCurrentIndex(2);  // "Lainnya": the network name is checked
        typeInto(ui.txtNetwork, QStringLiteral("NET"));
        QLineEdit* refused = ui.*c.box;
        typeInto(refused, c.typed);
        QCOMPARE(script.count(), 0);
        script.answer(0);
        ui.cmdSave->click();
        QCOMPARE(script.prompts().last(), c.message);
        QCOMPARE(script.last().title, QStringLiteral("Informasi"));
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), refused);
    }
}

// Text typed into the network list and confirmed with Enter is the list's
// text, never a new entry of it.
void TestCommonWindows::settingsNetworkListKeepsItsEntries()
{
    TestHome home;
    fillSettings(home);
    DialogScript script;
    frmSetting w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ui.cboNetwork->setFocus();
    ui.cboNetwork->lineEdit()->selectAll();
    QTest::keyClicks(ui.cboNetwork, QStringLiteral("VAN LAIN"));
    QTest::keyClick(ui.cboNetwork, Qt::Key_Return);
    QCOMPARE(ui.cboNetwork->count(), 3);
    QStringList items;
    for (int i = 0; i < ui.cboNetwork->count(); ++i)
        items << ui.cboNetwork->itemText(i);
    QCOMPARE(items, (QStringList{"Tradanet", "INS", "Lainnya"}));
    QCOMPARE(ui.cboNetwork->currentText(), QStringLiteral("VAN LAIN"));
}

// A save writes the settings the clerk typed and keeps the others as they
// are stored now: counters a PPKB, a manifest and a JKSP took meanwhile,
// values in lower case or with blanks that Tab passed. Typed text is
// upper-cased where the box says so.
void TestCommonWindows::settingsSaveWritesWhatWasTyped()
{
    TestHome home;
    fillSettings(home);
    home.exec(QStringLiteral("UPDATE tblSetting SET noppkb = '000005', nomanif = '000003', nojksp = '700002', "
                             "id = 'jakarta', portedinum = ' portedi ', korvudir = 'Trenvik', nobaybkr = '12'"));
    DialogScript script;
    frmSetting w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(ui.txtKota->text(), QStringLiteral("jakarta"));
    home.exec(QStringLiteral("UPDATE tblSetting SET noppkb = '000007', nomanif = '000004', nojksp = '700009'"));
    ui.txtNoagenda->setFocus();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(script.count(), 0);
    QCOMPARE(ui.txtNobaybkr->text(), QStringLiteral("12"));
    ui.txtURL->selectAll();
    QTest::keyClicks(ui.txtURL, QStringLiteral("baru.example"));
    script.answer(0);
    ui.cmdSave->click();
    QCOMPARE(script.prompts(), QStringList{"Anda ingin menyimpan setting ini ?"});
    QVERIFY(!w.isVisible());
    QCOMPARE(home.scalar(QStringLiteral("SELECT noppkb || nomanif || nojksp || nobaybkr || '|' || id || '|' || "
                                        "portedinum || '|' || korvudir || '|' || url FROM tblSetting"))
                 .toString(),
             QStringLiteral("000007000004700009" "12|jakarta| portedi |Trenvik|http://baru.example"));

    // Typed, the city is upper-cased as it is typed and saved so.
    frmSetting again;
    again.widgets().txtKota->selectAll();
    QTest::keyClicks(again.widgets().txtKota, QStringLiteral("medan"));
    QCOMPARE(again.widgets().txtKota->text(), QStringLiteral("MEDAN"));
}

// A counter typed while a document took a number from it is not saved over
// the number taken: the save is refused naming the stored number, nothing
// is written; a second "Simpan", the number seen, saves what was typed.
void TestCommonWindows::settingsCounterTakenMeanwhileIsTold()
{
    TestHome home;
    fillSettings(home);
    home.exec(QStringLiteral("UPDATE tblSetting SET noppkb = '000005'"));
    DialogScript script;
    frmSetting w;
    const auto& ui = w.widgets();
    w.show();
    typeInto(ui.txtNoPPKB, QStringLiteral("000012"));
    typeInto(ui.txtURL, QStringLiteral("http://baru.example"));
    home.exec(QStringLiteral("UPDATE tblSetting SET noppkb = '000007'"));
    script.answer(0).answer(0);
    ui.cmdSave->click();
    QCOMPARE(script.prompts().value(1),
             QStringLiteral("No Agenda PPKB sudah menjadi 000007 sejak jendela ini dibuka (di sini 000005).\r\n"
                            "Tidak ada setting yang disimpan. Periksa nomor itu, lalu simpan lagi."));
    QVERIFY(w.isVisible());
    QCOMPARE(ReadSetting(11), QStringLiteral("000007"));
    QCOMPARE(ReadSetting(19), QStringLiteral("http://port.example"));
    script.clear();
    script.answer(0);
    ui.cmdSave->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(ReadSetting(11), QStringLiteral("000012"));
    QCOMPARE(ReadSetting(19), QStringLiteral("http://baru.example"));
}

// The 000001 the window offers for an empty manifest counter is not the
// clerk's: after a manifest has taken numbers meanwhile, the refused save
// shows the stored counter and the next save keeps it.
void TestCommonWindows::settingsOfferedCounterGivesWayToANumberTaken()
{
    TestHome home;
    fillSettings(home);
    home.exec(QStringLiteral("UPDATE tblSetting SET nomanif = ''"));
    DialogScript script;
    frmSetting w;
    const auto& ui = w.widgets();
    w.show();
    QCOMPARE(ui.txt_nomanif->text(), QStringLiteral("000001"));
    // Nothing typed yet: the program's exit question does not name it.
    QVERIFY(!w.holdsTypedInput());
    home.exec(QStringLiteral("UPDATE tblSetting SET nomanif = '000004'"));
    typeInto(ui.txtURL, QStringLiteral("http://baru.example"));
    script.answer(0).answer(0);
    ui.cmdSave->click();
    QCOMPARE(script.prompts().value(1).left(44), QStringLiteral("No Manifest Baru sudah menjadi 000004 sejak "));
    QCOMPARE(ui.txt_nomanif->text(), QStringLiteral("000004"));
    script.clear();
    script.answer(0);
    ui.cmdSave->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(ReadSetting(8), QStringLiteral("000004"));
    QCOMPARE(ReadSetting(19), QStringLiteral("http://baru.example"));
    QVERIFY(!w.isVisible());
}

void TestCommonWindows::settingsFolderPickerAndAdvanced()
{
    TestHome home;
    fillSettings(home);
    QTemporaryDir picked;
    DialogScript script;
    frmSetting w;
    const auto& ui = w.widgets();
    // A folder of this platform keeps its letter case.
    const QString folder = picked.path() + QStringLiteral("/Trenvik");
    QVERIFY(QDir().mkpath(folder));
    script.act([folder](QObject* window) {
        auto* picker = qobject_cast<frmGetDirectory*>(window);
        QVERIFY(picker);
        QVERIFY(picker->setPath(folder));
        picker->widgets().cmdSelect->click();
    });
    ui.cmdGetDir->click();
    QCOMPARE(ui.txtKORVUDir->text(), folder + QStringLiteral("/"));
    // A cancelled picker leaves the folder as it was.
    ui.cmdGetDir->click();
    QCOMPARE(ui.txtKORVUDir->text(), folder + QStringLiteral("/"));

    // The advanced window opens beside it, once.
    ui.cmd_adv->click();
    ui.cmd_adv->click();
    frmSetAdv* adv = FindOpenWindow<frmSetAdv>();
    QVERIFY(adv);
    QVERIFY(adv->isVisible());
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        open += qobject_cast<frmSetAdv*>(top) ? 1 : 0;
    QCOMPARE(open, 1);
    QVERIFY(QFileInfo(home.file(QStringLiteral("outbox"))).isDir());
    closeOpen<frmSetAdv>();
}

void TestCommonWindows::advancedFoldersAndList()
{
    TestHome home;
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("outbox"))));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '  1  ' WHERE code = '003'"));
    DialogScript script;
    {
        frmSetAdv w;
        const auto& ui = w.widgets();
        QVERIFY(QFileInfo(home.file(QStringLiteral("outbox"))).isDir());
        QVERIFY(QFileInfo(home.file(QStringLiteral("respon"))).isDir());
        auto* list = ui.lst_adv;
        QCOMPARE(list->topLevelItemCount(), 6);
        QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("003"));
        QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("1"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Seting"));
        // A double click takes the row into the boxes.
        list->setCurrentItem(list->topLevelItem(4));
        emit list->itemDoubleClicked(list->topLevelItem(4), 0);
        QCOMPARE(ui.txt_ad_0->text(), QStringLiteral("005"));
        QCOMPARE(ui.txt_ad_1->toPlainText(), QStringLiteral("Leased Line"));
    }
    // Folders spelled in other letter case count: nothing new is made.
    QDir(home.path()).rmdir(QStringLiteral("outbox"));
    QDir(home.path()).rmdir(QStringLiteral("respon"));
    QDir(home.path()).mkdir(QStringLiteral("OUTBOX"));
    QDir(home.path()).mkdir(QStringLiteral("Respon"));
    { frmSetAdv w; }
    QStringList dirs = QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    dirs.sort();
    QCOMPARE(dirs, QStringList({QStringLiteral("OUTBOX"), QStringLiteral("Respon")}));
    QCOMPARE(script.count(), 0);
}

// A stored code longer than the code box's typing limit comes into the box
// whole from the list, and its save changes that row, not a cut code's.
void TestCommonWindows::advancedLongStoredCode()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('00501', '1', 'Panjang')"));
    DialogScript script;
    frmSetAdv w;
    const auto& ui = w.widgets();
    auto* list = ui.lst_adv;
    const QList<QTreeWidgetItem*> found = list->findItems(QStringLiteral("00501"), Qt::MatchExactly, 0);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found[0]);
    emit list->itemDoubleClicked(found[0], 0);
    QCOMPARE(ui.txt_ad_0->text(), QStringLiteral("00501"));
    ui.txt_ad_0->end(false);
    QTest::keyClicks(ui.txt_ad_0, QStringLiteral("9"));
    QCOMPARE(ui.txt_ad_0->text(), QStringLiteral("00501"));
    const int rows = home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi")).toInt();
    ui.txt_ad_1->setPlainText(QStringLiteral("2"));
    MarkBoxEdited(ui.txt_ad_1);  // typed
    ui.cmdSave->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi")).toInt(), rows);
    QCOMPARE(home.scalar(QStringLiteral("SELECT mark FROM tblconfigurasi WHERE code = '00501'")).toString(),
             QStringLiteral("2"));
    ui.txt_ad_0->clear();
    QTest::keyClicks(ui.txt_ad_0, QStringLiteral("123456"));
    QCOMPARE(ui.txt_ad_0->text(), QStringLiteral("1234"));
}

void TestCommonWindows::advancedSaveAndDelete()
{
    TestHome home;
    DialogScript script;
    SessionCarryOver::instance().flg_media = TransportMedia::Sea;
    frmSetAdv w;
    const auto& ui = w.widgets();
    auto* code = ui.txt_ad_0;
    auto* mark = ui.txt_ad_1;
    auto* desc = ui.txt_ad_2;
    auto* list = ui.lst_adv;
    auto save = [&] { ui.cmdSave->click(); };
    // What the clerk types (each box marked edited, as typing marks it).
    auto typeCode = [&](const QString& t) { code->setText(t); MarkBoxEdited(code); };
    auto typeMark = [&](const QString& t) { mark->setPlainText(t); MarkBoxEdited(mark); };
    auto typeDesc = [&](const QString& t) { desc->setPlainText(t); MarkBoxEdited(desc); };
    auto count = [&] { return home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi")).toInt(); };

    // Blank boxes are refused, the first one named by the focus.
    typeCode(QStringLiteral("   "));
    typeMark(QStringLiteral("x"));
    typeDesc(QStringLiteral("y"));
    save();
    QCOMPARE(script.prompts(), QStringList(QStringLiteral("Fill empty text !")));
    QCOMPARE(script.last().title, MsgTitle());
    QCOMPARE(count(), 6);

    // An existing code changes its row; "003" reaches flg_media at once.
    script.clear();
    typeCode(QStringLiteral("003"));
    typeMark(QStringLiteral("2"));
    typeDesc(QStringLiteral("Moda udara"));
    save();
    QCOMPARE(count(), 6);
    QCOMPARE(home.scalar(QStringLiteral("SELECT mark FROM tblconfigurasi WHERE code='003'")).toString(),
             QStringLiteral("2"));
    QCOMPARE(SessionCarryOver::instance().flg_media, TransportMedia::Air);
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("To take effect during your Setting, Please restart the Application")));
    QCOMPARE(script.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0 :."));
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
    // The mode counts at once as the next start reads it: the mark without
    // the blanks and the line break typed around it (readers trim it).
    for (const QString& typed : {QStringLiteral(" 2 "), QStringLiteral("2\r\n")}) {
        SessionCarryOver::instance().flg_media = TransportMedia::Sea;
        typeMark(typed);
        save();
        QCOMPARE(ConfigMark(QStringLiteral("003")), QStringLiteral("2"));
        QCOMPARE(SessionCarryOver::instance().flg_media, TransportMedia::Air);
    }

    // "003" typed with blanks is stored trimmed, so every reader still finds
    // it; a row stored earlier with a blank is repaired by the save.
    typeCode(QStringLiteral(" 003 "));
    typeMark(QStringLiteral("1"));
    save();
    QCOMPARE(count(), 6);
    QCOMPARE(home.scalar(QStringLiteral("SELECT mark FROM tblconfigurasi WHERE code='003'")).toString(),
             QStringLiteral("1"));
    QCOMPARE(SessionCarryOver::instance().flg_media, TransportMedia::Sea);
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET code = '003 ' WHERE code = '003'"));
    ui.cmd_add->click();
    typeCode(QStringLiteral("003"));
    typeMark(QStringLiteral("2"));
    typeDesc(QStringLiteral("Moda udara"));
    save();
    QCOMPARE(count(), 6);
    QCOMPARE(home.scalar(QStringLiteral("SELECT mark FROM tblconfigurasi WHERE code='003'")).toString(),
             QStringLiteral("2"));

    // A new code adds a row, shown in code order; a quote is stored as typed.
    typeCode(QStringLiteral("0045"));
    typeMark(QStringLiteral("D:'X"));
    typeDesc(QStringLiteral("baru"));
    save();
    QCOMPARE(count(), 7);
    QCOMPARE(list->topLevelItem(4)->text(0), QStringLiteral("0045"));
    QCOMPARE(list->topLevelItem(4)->text(1), QStringLiteral("D:'X"));

    // Delete: No keeps the row; Yes removes the rows of that code and mark.
    script.clear();
    list->setCurrentItem(list->topLevelItem(4));
    script.answer(int(MsgBoxResult::No));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Delete this setting ?"));
    QCOMPARE(script.last().style & 0xF00, int(MsgBoxFlag::DefaultButton2));
    QCOMPARE(count(), 7);
    script.answer(int(MsgBoxResult::Yes));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(count(), 6);
    QCOMPARE(list->topLevelItemCount(), 6);
    QVERIFY(home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi WHERE code='0045'")).toInt() == 0);
    // The boxes keep their texts.
    QCOMPARE(code->text(), QStringLiteral("0045"));

    // "New" empties the boxes.
    ui.cmd_add->click();
    QVERIFY(code->text().isEmpty() && mark->toPlainText().isEmpty() && desc->toPlainText().isEmpty());
}

// The list shows a mark without the blanks, tabs and line breaks around it
// (the mark box takes several lines) and a Null mark as empty: Delete on
// such a line removes that row and no other.
void TestCommonWindows::advancedDeletesTheLineChosen_data()
{
    QTest::addColumn<QString>("insert");
    QTest::newRow("line break") << QStringLiteral("'C:\\GW\\' || char(13) || char(10)");
    QTest::newRow("tab") << QStringLiteral("char(9) || 'x'");
    QTest::newRow("null") << QStringLiteral("NULL");
    QTest::newRow("blanks") << QStringLiteral("'  y  '");
}

void TestCommonWindows::advancedDeletesTheLineChosen()
{
    QFETCH(QString, insert);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009', ") + insert
              + QStringLiteral(", 'a')"));
    const int rows = home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi")).toInt();
    DialogScript script;
    frmSetAdv w;
    auto* list = w.widgets().lst_adv;
    const QList<QTreeWidgetItem*> lines = list->findItems(QStringLiteral("009"), Qt::MatchExactly, 0);
    QCOMPARE(lines.size(), 1);
    list->setCurrentItem(lines[0]);
    script.answer(int(MsgBoxResult::Yes));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi WHERE code = '009'")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi")).toInt(), rows - 1);
    QCOMPARE(list->topLevelItemCount(), rows - 1);
}

// An older database holding one setting twice, its code once with a blank
// after it, alike in mark and description: the list shows two lines alike,
// and Delete on one of them removes that row alone; the setting stays
// stored in the other.
void TestCommonWindows::advancedDeletesOneOfTwoLinesAlike()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009', 'x', 'a'), "
                             "('009 ', 'x', 'a')"));
    DialogScript script;
    frmSetAdv w;
    auto* list = w.widgets().lst_adv;
    const QList<QTreeWidgetItem*> lines = list->findItems(QStringLiteral("009"), Qt::MatchExactly, 0);
    QCOMPARE(lines.size(), 2);
    const QString kept = lines[0]->data(0, Qt::UserRole).toMap().value(QStringLiteral("rowid")).toString();
    list->setCurrentItem(lines[1]);
    script.answer(int(MsgBoxResult::Yes));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Delete this setting ?")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(rowid || mark || description) FROM tblconfigurasi "
                                        "WHERE trim(code) = '009'")).toString(),
             kept + QStringLiteral("xa"));
    QCOMPARE(list->findItems(QStringLiteral("009"), Qt::MatchExactly, 0).size(), 1);
}

// The question answered after another program changed the line's row (its
// description too), or deleted it and stored another under its code:
// nothing is deleted, the list shows what is stored now.
void TestCommonWindows::advancedDeleteKeepsARowChangedElsewhere_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("left");  // mark and description of 009 after it, empty when deleted
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n"
                                           "Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu.");
    QTest::newRow("description changed") << "UPDATE tblconfigurasi SET description = 'b' WHERE code = '009'" << changed
                                         << "x|b";
    QTest::newRow("mark changed") << "UPDATE tblconfigurasi SET mark = 'y' WHERE code = '009'" << changed << "y|a";
    QTest::newRow("deleted, another stored under its code")
        << "DELETE FROM tblconfigurasi WHERE code = '009'; INSERT INTO tblconfigurasi VALUES ('009', 'x', 'lain')"
        << changed << "x|lain";
    QTest::newRow("deleted") << "DELETE FROM tblconfigurasi WHERE code = '009'"
                             << "Data ini sudah tidak ada; tidak ada yang dihapus." << "";
    QTest::newRow("unchanged") << "" << "" << "";
}

void TestCommonWindows::advancedDeleteKeepsARowChangedElsewhere()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, told);
    QFETCH(QString, left);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009', 'x', 'a')"));
    DialogScript script;
    frmSetAdv w;
    auto* list = w.widgets().lst_adv;
    const QList<QTreeWidgetItem*> lines = list->findItems(QStringLiteral("009"), Qt::MatchExactly, 0);
    QCOMPARE(lines.size(), 1);
    list->setCurrentItem(lines[0]);
    script.answer(int(MsgBoxResult::Yes)).meanwhile([&] {
        for (const QString& sql : elsewhere.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            home.exec(sql);
    });
    QTest::keyClick(list, Qt::Key_Delete);
    QStringList prompts{QStringLiteral("Delete this setting ?")};
    if (!told.isEmpty())
        prompts << told;
    QCOMPARE(script.prompts(), prompts);
    QCOMPARE(home.scalar(QStringLiteral("SELECT ifnull(group_concat(mark || '|' || description), '') FROM tblconfigurasi "
                                        "WHERE code = '009'")).toString(),
             left);
    if (!left.isEmpty()) {
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(0) + u'|' + list->currentItem()->text(2), QStringLiteral("009|") + left.section(u'|', 1));
    }
}

// The boxes keep a row deleted from the list; "Simpan" then stores them as a
// new row, whether a box was edited or not, and tells nothing else.
void TestCommonWindows::advancedSaveAfterDeletingTheShownRow()
{
    for (const bool edit : {false, true}) {
        TestHome home;
        home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009', 'x', 'a')"));
        DialogScript script;
        frmSetAdv w;
        const auto& ui = w.widgets();
        QTreeWidgetItem* line = ui.lst_adv->findItems(QStringLiteral("009"), Qt::MatchExactly, 0).value(0);
        QVERIFY(line);
        ui.lst_adv->setCurrentItem(line);
        emit ui.lst_adv->itemDoubleClicked(line, 0);
        script.answer(int(MsgBoxResult::Yes));
        QTest::keyClick(ui.lst_adv, Qt::Key_Delete);
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi WHERE code = '009'")).toInt(), 0);
        if (edit) {
            ui.txt_ad_1->setPlainText(QStringLiteral("y"));
            MarkBoxEdited(ui.txt_ad_1);
        }
        script.clear();
        ui.cmdSave->click();
        QCOMPARE(script.prompts(),
                 QStringList(QStringLiteral("To take effect during your Setting, Please restart the Application")));
        QCOMPARE(home.scalar(QStringLiteral("SELECT mark || '/' || description FROM tblconfigurasi WHERE code = '009'"))
                     .toString(),
                 edit ? QStringLiteral("y/a") : QStringLiteral("x/a"));
    }
}

// A row taken from the list and changed by another program before "Simpan"
// (a column the clerk did not touch too): nothing is written, the clerk is
// told, and the list shows the row as stored; taken again, it saves.
void TestCommonWindows::advancedSaveRefusesARowChangedMeanwhile()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009', 'x', 'a')"));
    DialogScript script;
    frmSetAdv w;
    const auto& ui = w.widgets();
    const auto take = [&] {
        QTreeWidgetItem* line = ui.lst_adv->findItems(QStringLiteral("009"), Qt::MatchExactly, 0).value(0);
        QVERIFY(line);
        ui.lst_adv->setCurrentItem(line);
        emit ui.lst_adv->itemDoubleClicked(line, 0);
    };
    const auto stored = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(ifnull(mark, 'NULL') || '/' || description, ',') "
                                          "FROM tblconfigurasi WHERE code = '009'"))
            .toString();
    };
    take();
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = 'z' WHERE code = '009'"));
    ui.txt_ad_2->setPlainText(QStringLiteral("b"));
    MarkBoxEdited(ui.txt_ad_2);
    ui.cmdSave->click();
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n"
                                        "Pilih data ini lagi dari daftar, lalu ubah lagi.")));
    QCOMPARE(stored(), QStringLiteral("z/a"));
    QCOMPARE(ui.lst_adv->findItems(QStringLiteral("009"), Qt::MatchExactly, 0).value(0)->text(1), QStringLiteral("z"));
    // Pressed again, still refused: the boxes still hold the row read before.
    script.clear();
    ui.cmdSave->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(stored(), QStringLiteral("z/a"));

    // Taken again: the stored mark is shown and the change is saved.
    take();
    QCOMPARE(ui.txt_ad_1->toPlainText(), QStringLiteral("z"));
    ui.txt_ad_2->setPlainText(QStringLiteral("b"));
    MarkBoxEdited(ui.txt_ad_2);
    script.clear();
    ui.cmdSave->click();
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("To take effect during your Setting, Please restart the Application")));
    QCOMPARE(stored(), QStringLiteral("z/b"));

    // A mark emptied to Null elsewhere, "Simpan" with nothing typed: refused,
    // the Null kept.
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = NULL WHERE code = '009'"));
    script.clear();
    ui.cmdSave->click();
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    QCOMPARE(stored(), QStringLiteral("NULL/b"));
}

void TestCommonWindows::advancedRetypedCodeStillNamesTheRowTaken_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("saved");
    QTest::newRow("blanks around it") << " 009" << "x" << "009" << 1 << "y" << "[ 009]x/q" << "[009]y/q";
    QTest::newRow("other letters") << "ab1" << " x " << "AB1" << 2 << "b" << "[ab1] x /q" << "[AB1] x /b";
}

// A row taken from the list whose code box is typed again with the same
// code (with blanks around it, or in other letters, as every reader finds
// it) is still that row: a change made elsewhere meanwhile is not written
// over with what the boxes read before; taken again, the row is changed in
// the box edited and its code stored as typed.
void TestCommonWindows::advancedRetypedCodeStillNamesTheRowTaken()
{
    QFETCH(QString, code);
    QFETCH(QString, mark);
    QFETCH(QString, typed);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, refused);
    QFETCH(QString, saved);
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('%1', '%2', 'a')").arg(code, mark));
    DialogScript script;
    frmSetAdv w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto take = [&] {
        QTreeWidgetItem* line = ui.lst_adv->findItems(code.trimmed(), Qt::MatchExactly, 0).value(0);
        QVERIFY(line);
        ui.lst_adv->setCurrentItem(line);
        emit ui.lst_adv->itemDoubleClicked(line, 0);
    };
    const auto retype = [](QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    const auto stored = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat('[' || code || ']' || mark || '/' || description, ',') "
                                          "FROM tblconfigurasi WHERE trim(code) = '%1' COLLATE NOCASE")
                               .arg(code.trimmed()))
            .toString();
    };
    QWidget* edited = box == 1 ? static_cast<QWidget*>(ui.txt_ad_1) : static_cast<QWidget*>(ui.txt_ad_2);
    take();
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET description = 'q' WHERE code = '%1'").arg(code));
    retype(ui.txt_ad_0, typed);
    retype(edited, text);
    ui.cmdSave->click();
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    QCOMPARE(stored(), refused);

    take();
    retype(ui.txt_ad_0, typed);
    retype(edited, text);
    script.clear();
    ui.cmdSave->click();
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("To take effect during your Setting, Please restart the Application")));
    QCOMPARE(stored(), saved);
}

// A code typed as new (the list does not show it) that another program
// stores before "Simpan": its row is not written over unseen; the list then
// shows it, and "Simpan" again changes it as the clerk asks.
void TestCommonWindows::advancedNewCodeStoredElsewhereMeanwhile()
{
    TestHome home;
    DialogScript script;
    frmSetAdv w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto type = [](QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    };
    type(ui.txt_ad_0, QStringLiteral("009"));
    type(ui.txt_ad_1, QStringLiteral("y"));
    type(ui.txt_ad_2, QStringLiteral("baru"));
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009 ', 'x', 'lain')"));
    const auto stored = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(mark || '/' || description, ',') FROM tblconfigurasi "
                                          "WHERE trim(code) = '009'"))
            .toString();
    };
    ui.cmdSave->click();
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n"
                                        "Pilih data ini lagi dari daftar, lalu ubah lagi.")));
    QCOMPARE(stored(), QStringLiteral("x/lain"));
    QVERIFY(!ui.lst_adv->findItems(QStringLiteral("009"), Qt::MatchExactly, 0).isEmpty());
    QCOMPARE(ui.txt_ad_1->toPlainText(), QStringLiteral("y"));

    script.clear();
    ui.cmdSave->click();
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("To take effect during your Setting, Please restart the Application")));
    QCOMPARE(stored(), QStringLiteral("y/baru"));
}

// An older database keeps configuration rows without a unique code: of two
// rows with one code, the line taken is the row shown and changed, alone.
void TestCommonWindows::advancedOfTwoRowsWithOneCodeChangesTheLineTaken()
{
    TestHome home;
    home.exec(QStringLiteral("DROP TABLE tblconfigurasi"));
    home.exec(QStringLiteral("CREATE TABLE tblconfigurasi (code TEXT COLLATE NOCASE, mark TEXT COLLATE NOCASE, "
                             "description TEXT COLLATE NOCASE)"));
    home.exec(QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('009', 'x', 'a'), ('009', 'y', 'b')"));
    DialogScript script;
    frmSetAdv w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTreeWidgetItem* line = ui.lst_adv->findItems(QStringLiteral("y"), Qt::MatchExactly, 1).value(0);
    QVERIFY(line);
    ui.lst_adv->setCurrentItem(line);
    emit ui.lst_adv->itemDoubleClicked(line, 0);
    QCOMPARE(ui.txt_ad_1->toPlainText(), QStringLiteral("y"));
    QCOMPARE(ui.txt_ad_2->toPlainText(), QStringLiteral("b"));
    ui.txt_ad_2->setFocus();
    QTest::keyClick(ui.txt_ad_2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ui.txt_ad_2, QStringLiteral("c"));
    ui.cmdSave->click();
    QCOMPARE(script.prompts(),
             QStringList(QStringLiteral("To take effect during your Setting, Please restart the Application")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(code || mark || description, ',') "
                                        "FROM (SELECT * FROM tblconfigurasi ORDER BY rowid)")).toString(),
             QStringLiteral("009xa,009yc"));
    QCOMPARE(ui.txt_ad_1->toPlainText(), QStringLiteral("y"));
}

void TestCommonWindows::advancedConnectionAndGateway()
{
    TestHome home;
    QFile pbk(home.file(QStringLiteral("dialup.pbk")));
    QVERIFY(pbk.open(QIODevice::WriteOnly));
    pbk.write("Device=Modem A\n[Kantor]\nDialResult=0\n[ Cadangan ]\n");
    pbk.close();
    DialogScript script;
    frmSetAdv w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* code = ui.txt_ad_0;
    auto* mark = ui.txt_ad_1;
    auto* desc = ui.txt_ad_2;
    auto* dun = ui.cbo_dun;
    QCOMPARE(dun->count(), 3);
    QCOMPARE(dun->itemText(0), QStringLiteral("Leased Line"));
    QCOMPARE(dun->itemText(2), QStringLiteral(" Cadangan "));

    // Leaving the code box with " 005 " offers the connection list.
    code->setFocus();
    code->setText(QStringLiteral(" 005"));
    desc->setFocus();
    QVERIFY(dun->isVisible());
    QCOMPARE(QApplication::focusWidget(), dun);
    // A click on an entry takes it as the mark.
    dun->setCurrentIndex(1);
    emit dun->activated(1);
    QCOMPARE(mark->toPlainText(), QStringLiteral("Kantor"));
    QVERIFY(!dun->isVisible());
    // Leaving the list with an empty text writes "Leased Line".
    mark->setFocus();
    QVERIFY(dun->isVisible());
    dun->lineEdit()->selectAll();
    QTest::keyClick(dun->lineEdit(), Qt::Key_Backspace);
    desc->setFocus();
    QVERIFY(!dun->isVisible());
    QCOMPARE(mark->toPlainText(), QStringLiteral("Leased Line"));

    // Another code hides the list; F1 on code 002 picks the gateway program.
    code->setFocus();
    code->setText(QStringLiteral("002"));
    desc->setFocus();
    QVERIFY(!dun->isVisible());
    script.clear();
    script.answer(QStringLiteral("/srv/gateway/kavrindolo"));
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_F1);
    QCOMPARE(script.last().kind, DialogRequest::OpenFile);
    QCOMPARE(script.last().title, QStringLiteral(".:. Choose Module Sodravemi Gateway "));
    QCOMPARE(mark->toPlainText(), QStringLiteral("/srv/gateway/kavrindolo"));
    // A cancelled dialog changes nothing.
    QTest::keyClick(mark, Qt::Key_F1);
    QCOMPARE(mark->toPlainText(), QStringLiteral("/srv/gateway/kavrindolo"));

    // A stored connection the list does not hold, taken from the list of
    // rows: passing the connection list without a choice keeps it, and a
    // save writes only the box the clerk edited; the mark keeps its stored
    // text exactly (blanks and case).
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ' dial Lama ', description = ' koneksi ' "
                             "WHERE code = '005'"));
    w.close();
    frmSetAdv again;
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    const auto& ui2 = again.widgets();
    QTreeWidgetItem* line = ui2.lst_adv->findItems(QStringLiteral("005"), Qt::MatchExactly, 0).value(0);
    QVERIFY(line);
    QCOMPARE(line->text(1), QStringLiteral("dial Lama"));
    ui2.lst_adv->setCurrentItem(line);
    emit ui2.lst_adv->itemDoubleClicked(line, 0);
    QCOMPARE(ui2.txt_ad_1->toPlainText(), QStringLiteral("dial Lama"));
    ui2.txt_ad_0->setFocus();
    QTest::keyClick(ui2.txt_ad_0, Qt::Key_Tab);
    QVERIFY(ui2.cbo_dun->isVisible());
    ui2.txt_ad_2->setFocus();
    QVERIFY(!ui2.cbo_dun->isVisible());
    QCOMPARE(ui2.txt_ad_1->toPlainText(), QStringLiteral("dial Lama"));
    QTest::keyClicks(ui2.txt_ad_2, QStringLiteral("x"));
    ui2.cmdSave->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT mark FROM tblconfigurasi WHERE code = '005'")).toString(),
             QStringLiteral(" dial Lama "));
    QCOMPARE(home.scalar(QStringLiteral("SELECT description FROM tblconfigurasi WHERE code = '005'")).toString(),
             ui2.txt_ad_2->toPlainText());
    QVERIFY(ui2.txt_ad_2->toPlainText().contains(u'x'));
    // The row deleted meanwhile: the save is refused in words, nothing is
    // added back.
    home.exec(QStringLiteral("DELETE FROM tblconfigurasi WHERE code = '005'"));
    ui2.txt_ad_2->setFocus();
    QTest::keyClicks(ui2.txt_ad_2, QStringLiteral("y"));
    script.clear();
    ui2.cmdSave->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Setting kode 005 sudah dihapus")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblconfigurasi WHERE code = '005'")).toInt(), 0);
}

void TestCommonWindows::codeSearch()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('QAV','AGEN PUSAT'), "
                             "('MSK','MAERSK'), ('ABC','ALPHA')"));
    DialogScript script;
    // Kind 8: the agent code is the "Data" column; typing finds by its start.
    script.act([](QObject* window) {
        auto* d = qobject_cast<frmCariData*>(window);
        QCOMPARE(d->windowTitle(), QStringLiteral("Cari Data Agen Sodravemi"));
        QVERIFY(IsCariDataOpen());
        auto* data = d->widgets().txtData;
        data->setText(QStringLiteral("ms"));
        QCOMPARE(data->text(), QStringLiteral("MS"));
        QTest::keyClick(data, Qt::Key_Return);
        d->widgets().Command1->click();
    });
    std::optional<CariChoice> choice = ShowCariData(8);
    QVERIFY(choice);
    QCOMPARE(choice->code, QStringLiteral("MSK"));
    QCOMPARE(choice->name, QStringLiteral("MAERSK"));
    QVERIFY(!IsCariDataOpen());

    // Closing without "Ok" hands back nothing, not the earlier choice; a
    // search that finds nothing says so and keeps the selection.
    script.clear();
    script.act([](QObject* window) {
        auto* data = formOf<frmCariData>(window).txtData;
        data->setText(QStringLiteral("ZZ"));
        QTest::keyClick(data, Qt::Key_Return);
        qobject_cast<QDialog*>(window)->reject();
    });
    QVERIFY(!ShowCariData(8));
    QCOMPARE(script.prompts().last(), QStringLiteral("Tidak ditemukan data yang dicari."));
    QVERIFY(!IsCariDataOpen());

    // "Ok" on an empty list hands back an empty code.
    home.exec(QStringLiteral("DELETE FROM tblKpbc"));
    script.act([](QObject* window) { formOf<frmCariData>(window).Command1->click(); });
    choice = ShowCariData(3);
    QVERIFY(choice);
    QCOMPARE(choice->code, QString());

    // Kind 6 lists the ships of the agent the caller passes.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES "
                             "('AG1','R1','KM SATU','ID'), ('AG2','R2','KM DUA','ID')"));
    script.act([](QObject* window) {
        auto* list = window->findChild<QTreeView*>();
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 1);
        formOf<frmCariData>(window).Command1->click();
    });
    QCOMPARE(ShowCariData(6, nullptr, QStringLiteral("AG1")).value().code, QStringLiteral("KM SATU"));
}

void TestCommonWindows::referenceLookup()
{
    TestHome home;
    home.exec(QStringLiteral("DELETE FROM tblPelabuhan"));
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('IDBLW','Belawan'), ('IDJKT','Jakarta')"));
    DialogScript script;
    QWidget other;  // the main window
    SetMainWindowWidget(&other);
    ShipChoiceWindow entry;
    entry.setObjectName(QStringLiteral("frmManifest"));
    auto* port = new QLineEdit(&entry);
    port->setObjectName(QStringLiteral("txtKpbcMuat"));
    auto* portName = new QLabel(&entry);
    portName->setObjectName(QStringLiteral("lblKpbcMuat"));
    auto* next = new QLineEdit(&entry);
    next->setObjectName(QStringLiteral("txtNext"));
    auto* unknown = new QLineEdit(&entry);
    unknown->setObjectName(QStringLiteral("txtNoaju"));
    entry.port = port;
    entry.portName = portName;
    entry.show();
    QVERIFY(QTest::qWaitForWindowActive(&entry));

    // Cancel: nothing written, the focus stays.
    port->setFocus();
    script.act([](QObject* window) { formOf<frmListView>(window).cmdCancel->click(); });
    ReferenceLookup(port, &entry);
    QCOMPARE(port->text(), QString());
    QCOMPARE(QApplication::focusWidget(), port);

    // A chosen port: code into the box, name upper-cased into the label, focus on.
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QCOMPARE(list->windowTitle(), QStringLiteral("List Data"));
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kode"));
        list->setCurrentRow(0);
        list->widgets().cmdOK->click();
    });
    ReferenceLookup(port, &entry);
    QCOMPARE(port->text(), QStringLiteral("IDBLW"));
    QCOMPARE(portName->text(), QStringLiteral("BELAWAN"));
    QCOMPARE(QApplication::focusWidget(), next);

    // A box without a reference table.
    script.clear();
    ReferenceLookup(unknown, &entry);
    QCOMPARE(script.prompts(), QStringList(QStringLiteral("Tidak ada tabel bantuan")));
    QCOMPARE(script.last().title, MsgTitle());

    // Leaving a code box: the label from the table; an unknown code empties both.
    GetDescription(QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport"), port, portName);
    QCOMPARE(portName->text(), QStringLiteral("BELAWAN"));
    port->setText(QStringLiteral("ID'XX"));
    GetDescription(QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport"), port, portName);
    QCOMPARE(port->text(), QString());
    QCOMPARE(portName->text(), QString());

    // A window with a write-back of its own gets the chosen row (the
    // manifest's ship list: name, flag name, flag code, register) and the
    // default write-back is skipped.
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES ('AG''1','REG1','KM SATU','QQ')"));
    home.exec(QStringLiteral("INSERT INTO tblCountry (kdCountry, nmCountry) VALUES ('QQ','TESTLAND')"));
    auto* agent = new QLineEdit(&entry);
    agent->setObjectName(QStringLiteral("txtKodeAgen"));
    agent->setText(QStringLiteral("AG'1 "));
    auto* ship = new QLineEdit(&entry);
    ship->setObjectName(QStringLiteral("txtNmAngk"));
    auto* flag = new QLineEdit(&entry);
    flag->setObjectName(QStringLiteral("txtVoyFlag"));
    auto* flagName = new QLabel(&entry);
    flagName->setObjectName(QStringLiteral("lblVoyFlag"));
    entry.agent = agent;
    entry.ship = ship;
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QCOMPARE(list->rowCount(), 1);
        list->widgets().cmdOK->click();
    });
    ReferenceLookup(ship, &entry);
    QCOMPARE(entry.takenBox, ship);
    QCOMPARE(entry.taken.key, QStringLiteral("KM SATU"));
    QCOMPARE(entry.taken.column(1).trimmed(), QStringLiteral("TESTLAND"));
    QCOMPARE(entry.taken.column(2).trimmed(), QStringLiteral("QQ"));
    QCOMPARE(entry.taken.column(3).trimmed(), QStringLiteral("REG1"));
    QCOMPARE(ship->text(), QString());
    QCOMPARE(flag->text(), QString());
}

bool g_diskFull = false;
// A disk that fills up when the test says so.
int fullDiskArmed(const char* name)
{
    return g_diskFull && std::strncmp(name, "io.", 3) == 0 ? ENOSPC : 0;
}

// A database that cannot be written, or a damaged page a window meets, is
// told in the program's words with the file and what to do; never as the
// statement's "Error no: …".
void TestCommonWindows::databaseTroublesAreToldInWindows()
{
    TestHome home;
    fillSettings(home);
    const QString file = QDir::toNativeSeparators(home.file(QStringLiteral("zov.mdb")));
    DialogScript script;
    {
        // The settings saved on a file that became read-only.
        frmSetting w;
        const auto& ui = w.widgets();
        w.show();
        Database::exec(QStringLiteral("PRAGMA query_only = ON"));
        typeInto(ui.txtURL, QStringLiteral("other.example"));
        script.answer(0);
        ui.cmdSave->click();
        Database::exec(QStringLiteral("PRAGMA query_only = OFF"));
        const QString told = script.prompts().last();
        QVERIFY2(told.startsWith(QStringLiteral("File database hanya dapat dibaca: ") + file)
                     && told.contains(QStringLiteral("hak tulis")) && !told.contains(QStringLiteral("Error no"))
                     && !told.contains(QStringLiteral("UPDATE")),
                 qPrintable(told));
        QVERIFY(w.isVisible());
        QCOMPARE(ReadSetting(19), QStringLiteral("http://port.example"));
    }
    {
        // The same save on a full disk.
        Database::closeMain();
        FaultPoint::installFailure(fullDiskArmed);
        Database::openMain();
        frmSetting w;
        const auto& ui = w.widgets();
        w.show();
        typeInto(ui.txtURL, QStringLiteral("other.example"));
        script.clear();
        script.answer(0);
        g_diskFull = true;
        ui.cmdSave->click();
        g_diskFull = false;
        FaultPoint::installFailure(nullptr);
        const QString told = script.prompts().last();
        QVERIFY2(told.startsWith(QStringLiteral("Disk penuh: ") + file) && told.contains(QStringLiteral("Kosongkan"))
                     && !told.contains(QStringLiteral("Error no")) && !told.contains(QStringLiteral("full")),
                 qPrintable(told));
        Database::openMain();
        QCOMPARE(ReadSetting(19), QStringLiteral("http://port.example"));
    }

    // The ports' list opened over a damaged page of its table.
    for (int i = 0; i < 300; ++i)
        home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES (?, ?)"),
                  {QStringLiteral("ZZ%1").arg(i, 3, 10, QLatin1Char('0')), QString(60, u'P')});
    const int root = home.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tblPelabuhan'")).toInt();
    const int page = home.scalar(QStringLiteral("PRAGMA page_size")).toInt();
    home.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    Database::closeMain();
    QFile f(home.file(QStringLiteral("zov.mdb")));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(qint64(root - 1) * page));
    f.write(QByteArray(page, '\xA5'));
    f.close();
    Database::openMain();

    script.clear();
    QWidget entry;
    auto* port = new QLineEdit(&entry);
    port->setObjectName(QStringLiteral("txtPelasal"));
    auto* portName = new QLabel(&entry);
    entry.show();
    script.answer(0).act([](QObject* window) { formOf<frmListView>(window).cmdCancel->click(); });
    ShowReferenceList(port, portName, QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport"));
    QVERIFY(script.count() >= 1);
    const QString told = script.shown().first().prompt;
    QVERIFY2(told.startsWith(QStringLiteral("File database rusak: ") + file) && told.contains(QStringLiteral("cadangan"))
                 && !told.contains(QStringLiteral("Error no")) && !told.contains(QStringLiteral("SELECT"))
                 && !told.contains(QStringLiteral("malformed")),
             qPrintable(told));
    QCOMPARE(script.prompts().count(told), 1);
    QCOMPARE(port->text(), QString());
}

// A key picked from a list reaches its box whole, though the box's
// maxLength is shorter (a cut key names another row); the box's limit
// still holds for typing.
void TestCommonWindows::pickedKeyIsHandedWhole()
{
    TestHome home;
    home.exec(QStringLiteral("DELETE FROM tblPelabuhan"));
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('K123','Pendek'), ('K1234','Panjang')"));
    DialogScript script;
    QWidget entry;
    auto* port = new QLineEdit(&entry);
    port->setObjectName(QStringLiteral("txtPelasal"));
    port->setMaxLength(4);
    auto* portName = new QLabel(&entry);
    new QLineEdit(&entry);
    entry.show();
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list->selectKey(QStringLiteral("K1234")));
        formOf<frmListView>(window).cmdOK->click();
    });
    ShowReferenceList(port, portName, QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport"));
    QCOMPARE(port->text(), QStringLiteral("K1234"));
    QCOMPARE(portName->text(), QStringLiteral("PANJANG"));
    // Typing keeps the box's limit of four.
    port->clear();
    port->setFocus();
    QTest::keyClicks(port, QStringLiteral("ABCDEF"));
    QCOMPARE(port->text(), QStringLiteral("ABCD"));
}

// A stored code with blanks (another installation's, a download's) comes
// back from the list as stored: trimmed, it names no row (the box's
// description check then empties the choice) or another row of the table.
void TestCommonWindows::pickedKeyKeepsItsBlanks_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    QTest::newRow("trailing blank, a twin without it")
        << QStringLiteral("('IDBLW','Belawan'),('IDBLW ','Belawan Lama')") << QStringLiteral("IDBLW ")
        << QStringLiteral("BELAWAN LAMA");
    QTest::newRow("leading blank, alone") << QStringLiteral("(' IDJKT','Jakarta')") << QStringLiteral(" IDJKT")
                                          << QStringLiteral("JAKARTA");
    QTest::newRow("no blanks") << QStringLiteral("('IDBLW','Belawan'),('IDBLW ','Belawan Lama')")
                               << QStringLiteral("IDBLW") << QStringLiteral("BELAWAN");
}

void TestCommonWindows::pickedKeyKeepsItsBlanks()
{
    QFETCH(QString, rows);
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    TestHome home;
    home.exec(QStringLiteral("DELETE FROM tblPelabuhan"));
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ") + rows);
    DialogScript script;
    QWidget entry;
    auto* port = new QLineEdit(&entry);
    port->setObjectName(QStringLiteral("txtPelasal"));
    auto* portName = new QLabel(&entry);
    new QLineEdit(&entry);
    entry.show();
    script.act([chosen](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list->selectKey(chosen));
        formOf<frmListView>(window).cmdOK->click();
    });
    // The key a window's own write-back gets (a register it then looks up).
    QString handed;
    const auto choice = ShowReferenceList(port, portName, QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"),
                                          QStringLiteral("nmport"), {}, [&handed](const ReferenceChoice& c) {
                                              handed = c.key;
                                              return false;
                                          });
    QVERIFY(choice);
    QCOMPARE(choice->key, chosen);
    QCOMPARE(handed, chosen);
    QCOMPARE(port->text(), chosen);
    QCOMPARE(portName->text(), name);
    // The box's description check, as the box is left, finds the row chosen.
    GetDescription(QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"), QStringLiteral("nmport"), port, portName);
    QCOMPARE(port->text(), chosen);
    QCOMPARE(portName->text(), name);
}

void TestCommonWindows::referenceListMovesOnInItsWindow()
{
    TestHome home;
    home.exec(QStringLiteral("DELETE FROM tblPelabuhan"));
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('IDBLW','Belawan')"));
    DialogScript script;
    QWidget entry;
    entry.setObjectName(QStringLiteral("frmRKSP"));
    auto* port = new QLineEdit(&entry);
    port->setObjectName(QStringLiteral("txtPelasal"));
    auto* portName = new QLabel(&entry);
    auto* next = new QLineEdit(&entry);
    entry.show();
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    port->setFocus();
    // While the list closes the application's focus may lie in another
    // window; the Tab still moves on from the box, in the box's window.
    QWidget other;
    auto* elsewhere = new QLineEdit(&other);
    new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    elsewhere->setFocus();
    QCOMPARE(QApplication::focusWidget(), elsewhere);
    script.act([](QObject* window) { formOf<frmListView>(window).cmdOK->click(); });
    ShowReferenceList(port, portName, QStringLiteral("tblpelabuhan"), QStringLiteral("kdport"),
                      QStringLiteral("nmport"));
    QCOMPARE(port->text(), QStringLiteral("IDBLW"));
    QCOMPARE(portName->text(), QStringLiteral("BELAWAN"));
    QCOMPARE(entry.focusWidget(), next);
    QCOMPARE(other.focusWidget(), elsewhere);
}

void TestCommonWindows::referenceListShowsDates()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('C1','781'), ('C2','957'), ('C3','781')"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES "
                             "('C1','1','000123','2001-04-05'), ('C1','2','','2001-01-01'), "
                             "('C2','1','000999','2002-01-01'), ('C3','1','000123','2001-06-01'), "
                             "('C3','2','000100','20010102')"));
    DialogScript script;
    QWidget entry;
    auto* bc = new QLineEdit(&entry);
    bc->setObjectName(QStringLiteral("txt_bc10"));
    auto* temp = new QLabel(&entry);
    // The BC 1.0 list: RKSP rows with a number only, the date as the system
    // writes a date, which is what the box that takes it back reads.
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        // By number, and the latest date first within a number.
        QCOMPARE(list->rowCount(), 3);
        const QStringList order{list->model()->text(0, 0) + u' ' + list->model()->text(0, 1),
                                list->model()->text(1, 0) + u' ' + list->model()->text(1, 1),
                                list->model()->text(2, 0) + u' ' + list->model()->text(2, 1)};
        QCOMPARE(order, QStringList({"000100 02/01/2001", "000123 01/06/2001", "000123 05/04/2001"}));
        auto* find = list->widgets().cboFind;
        find->setCurrentIndex(1);
        // A date an older installation stored as yyyymmdd is shown and found
        // by the day it names.
        list->widgets().txtFind->setText(QStringLiteral("02/01/2001"));
        list->widgets().cmdGo->click();
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->model()->text(0, 0), QStringLiteral("000100"));
        list->widgets().txtFind->setText(QStringLiteral("04/2001"));
        list->widgets().cmdGo->click();
        QCOMPARE(list->rowCount(), 1);
        list->setCurrentRow(0);
        list->widgets().cmdOK->click();
    });
    const ReferenceTable target = ReferenceTableOf(ReferenceList::Bc10Numbers);
    ShowReferenceList(bc, temp, target.table, target.keyColumn, target.descColumn);
    QCOMPARE(bc->text(), QStringLiteral("000123"));
    QCOMPARE(temp->text(), QStringLiteral("05/04/2001"));
}

// A list's columns are as wide as their headings and the rows it shows ask,
// never narrower than the caller gave them.
void TestCommonWindows::referenceListCutsNoCellOrHeading()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, grtkapal) VALUES "
                             "('R1','KM SINAR BAHARI NUSANTARA JAYA ABADI',12), ('R2','BETA',120)"));
    DialogScript script;
    frmListView w;
    const auto& ui = w.widgets();
    w.FillListView(QStringLiteral("select regkapal, nmkapal from tblKapal order by regkapal"),
                   {{QStringLiteral("Nomor Registrasi Kapal"), 300, QStringLiteral("regkapal")},
                    {QStringLiteral("Nama"), 1000, QStringLiteral("nmkapal")},
                    {QStringLiteral("X"), 3000, QStringLiteral("regkapal")}});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* view = ui.lsvData;
    const QFontMetrics fm(view->font());
    QVERIFY(view->columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("Nomor Registrasi Kapal")));
    QVERIFY(view->columnWidth(1) >= fm.horizontalAdvance(QStringLiteral("KM SINAR BAHARI NUSANTARA JAYA ABADI")));
    QCOMPARE(view->columnWidth(2), 200);  // wider than it needs: as given
}

// The windows whose cancel button or Escape their layout names close on
// Escape: the advanced configuration (a child window, not a dialog), the
// folder picker (empty text, as "Cancel").
void TestCommonWindows::escapeClosesWindowsWithACancel()
{
    TestHome home;
    InstallKeyboardRules();
    DialogScript script;
    {
        frmSetAdv w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
    bool closed = false;
    script.act([&closed](QObject* window) {
        auto* p = qobject_cast<frmGetDirectory*>(window);
        p->show();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : p, Qt::Key_Escape);
        closed = !p->isVisible();
    });
    QCOMPARE(frmGetDirectory::GetDirectory(), QString());
    QVERIFY(closed);
}

void TestCommonWindows::referenceListFilterAndSort()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, grtkapal) VALUES "
                             "('R1','ALPHA',12), ('R2','BETA',120), ('R3','GAMMA 12',5)"));
    DialogScript script;
    frmListView w;
    const auto& ui = w.widgets();
    w.FillListView(QStringLiteral("select nmkapal, grtkapal from tblKapal order by regkapal"),
                   {{QStringLiteral("Nama"), 3000, QStringLiteral("nmkapal")},
                    {QStringLiteral("GRT"), 1500, QStringLiteral("grtkapal")}});
    auto* find = ui.cboFind;
    auto* text = ui.txtFind;
    auto* go = ui.cmdGo;
    auto* count = ui.lblNJumlahRecord;
    QCOMPARE(find->count(), 3);
    QCOMPARE(find->itemText(2), QStringLiteral("No Filter"));
    QCOMPARE(count->text(), QStringLiteral("3"));

    // A numeric column filters by equality, a text column by containing.
    find->setCurrentIndex(1);
    emit find->activated(1);
    text->setText(QStringLiteral("12"));
    QVERIFY(go->isEnabled());
    go->click();
    QCOMPARE(w.rowCount(), 1);
    QCOMPARE(w.model()->text(0, 0), QStringLiteral("ALPHA"));
    find->setCurrentIndex(0);
    go->click();
    QCOMPARE(w.rowCount(), 1);
    QCOMPARE(count->text(), QStringLiteral("1"));
    text->setText(QStringLiteral("a"));
    go->click();
    QCOMPARE(w.rowCount(), 3);

    // Nothing found: the message; the list keeps its rows.
    text->setText(QStringLiteral("zeta"));
    go->click();
    QCOMPARE(w.rowCount(), 3);
    QCOMPARE(script.prompts().last(), QStringLiteral("Maaf, Nama 'ZETA' tidak ditemukan"));
    // A quote, or a text that is no number for a numeric column.
    for (int column : {0, 1}) {
        find->setCurrentIndex(column);
        text->setText(column == 0 ? QStringLiteral("O'B") : QStringLiteral("abc"));
        go->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Jangan menggunakan karakter khusus"));
        QCOMPARE(w.rowCount(), 3);
    }
    // "No Filter" needs some text before "Cari" is enabled.
    text->clear();
    find->setCurrentIndex(2);
    emit find->activated(2);
    QVERIFY(!go->isEnabled());
    text->setText(QStringLiteral("x"));
    go->click();
    QCOMPARE(w.rowCount(), 3);

    // The first click on a header sorts descending, every further one
    // reverses; a numeric column sorts by its numbers.
    auto* header = w.lsvData()->header();
    emit header->sectionClicked(0);
    QCOMPARE(w.model()->text(0, 0), QStringLiteral("GAMMA 12"));
    emit header->sectionClicked(1);
    QCOMPARE(w.model()->text(0, 0), QStringLiteral("GAMMA 12"));  // 5 < 12 < 120
    emit header->sectionClicked(1);
    QCOMPARE(w.model()->text(0, 0), QStringLiteral("BETA"));

    // OK takes the first column of the selected row.
    w.setCurrentRow(1);
    ui.cmdOK->click();
    QCOMPARE(w.Keynya, QStringLiteral("ALPHA"));
}

// A sort by a column header keeps the row chosen before it, at its new place:
// "&OK" then takes that row, also among rows alike in the first column (two
// ships of one name, whose register the manifest takes from the row).
void TestCommonWindows::referenceListSortKeepsTheChosenRow()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, flag) VALUES "
                             "('R1','KM SAMA','ID'), ('R2','KM SAMA','SG'), ('R3','KM ALPHA','ID')"));
    DialogScript script;
    frmListView w;
    w.FillListView(QStringLiteral("select nmkapal, flag, regkapal from tblKapal"),
                   {{QStringLiteral("Nama Kapal"), 3500, QStringLiteral("nmkapal")},
                    {QStringLiteral("Kode Bendera"), 1000, QStringLiteral("flag")},
                    {QStringLiteral("No Register"), 1000, QStringLiteral("regkapal")}});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* header = w.lsvData()->header();
    for (int column : {0, 2, 1, 0}) {
        QVERIFY(w.selectKey(QStringLiteral("KM SAMA")));
        // The second of the two, by the keyboard.
        if (w.currentText(2) != QStringLiteral("R2"))
            QTest::keyClick(w.lsvData(), w.currentText(2) == QStringLiteral("R1") ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(w.currentText(2), QStringLiteral("R2"));
        emit header->sectionClicked(column);
        QCOMPARE(w.currentText(2), QStringLiteral("R2"));
        QCOMPARE(w.currentText(0), QStringLiteral("KM SAMA"));
    }
    QTest::keyClick(w.lsvData(), Qt::Key_Return);
    QCOMPARE(w.Keynya, QStringLiteral("KM SAMA"));
    QCOMPARE(w.currentText(2), QStringLiteral("R2"));
}

// The list's search box as every search box: the find starts on the first
// column, Enter searches, a hit is selected with the focus in the list where
// Enter chooses it; a search that finds nothing says so and keeps the rows
// and the selection.
void TestCommonWindows::referenceListSearchBox()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, grtkapal) VALUES "
                             "('R1','ALPHA',12), ('R2','BETA',120), ('R3','GAMMA',5)"));
    DialogScript script;
    frmListView w;
    const auto& ui = w.widgets();
    w.FillListView(QStringLiteral("select nmkapal, grtkapal from tblKapal"),
                   {{QStringLiteral("Nama"), 3000, QStringLiteral("nmkapal")},
                    {QStringLiteral("GRT"), 1500, QStringLiteral("grtkapal")}});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(ui.cboFind->currentText(), QStringLiteral("Nama"));
    w.setCurrentRow(2);
    ui.txtFind->setFocus();
    QTest::keyClicks(ui.txtFind, QStringLiteral("zeta"));
    QVERIFY(ui.cmdGo->isEnabled());
    QTest::keyClick(ui.txtFind, Qt::Key_Return);
    QCOMPARE(script.prompts(), QStringList{"Maaf, Nama 'ZETA' tidak ditemukan"});
    QCOMPARE(w.rowCount(), 3);
    QCOMPARE(w.currentText(0), QStringLiteral("GAMMA"));
    QVERIFY(w.isVisible());

    ui.txtFind->clear();
    QTest::keyClicks(ui.txtFind, QStringLiteral("et"));
    QTest::keyClick(ui.txtFind, Qt::Key_Return);
    QCOMPARE(w.rowCount(), 1);
    QCOMPARE(w.currentText(0), QStringLiteral("BETA"));
    QCOMPARE(QApplication::focusWidget(), w.lsvData());
    QTest::keyClick(w.lsvData(), Qt::Key_Return);
    QCOMPARE(w.Keynya, QStringLiteral("BETA"));
    QVERIFY(!w.isVisible());
}

void TestCommonWindows::referenceListRowLimit()
{
    TestHome home;
    home.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5001) "
                             "INSERT INTO tblKapal (regkapal, nmkapal) SELECT 'R' || i, 'SHIP ' || i FROM n"));
    DialogScript script;
    frmListView w;
    const auto& ui = w.widgets();
    w.FillListView(QStringLiteral("select regkapal as kd, nmkapal as ur from tblKapal"),
                   {{QStringLiteral("Kode"), 1500, QStringLiteral("Kd")},
                    {QStringLiteral("Uraian"), 5000, QStringLiteral("Ur")}});
    // Every row is there, the first page read and the rest as the list
    // scrolls; no cap and no message.
    QCOMPARE(w.rowCount(), 5001);
    QVERIFY(script.prompts().isEmpty());
    QCOMPARE(ui.lblNJumlahRecord->text(), QStringLiteral("5001"));
    QCOMPARE(w.model()->rowCount(), SqlListModel::kPageRows);
    QVERIFY(w.selectKey(QStringLiteral("R4999")));
    QCOMPARE(w.currentText(1), QStringLiteral("SHIP 4999"));
    QVERIFY(w.model()->rowCount() < 5001);
    ui.cmdOK->click();
    QCOMPARE(w.Keynya, QStringLiteral("R4999"));

    // A query that fails leaves the columns and no rows.
    frmListView broken;
    broken.FillListView(QStringLiteral("select nothing from nowhere"), {{QStringLiteral("Kode"), 1500, QStringLiteral("Kd")}});
    QCOMPARE(broken.rowCount(), 0);
    QCOMPARE(broken.widgets().cboFind->count(), 2);
    // No box, as the list window skips a step that fails; but the failure
    // is kept in the program's error log, not dropped.
    QFile log(ErrorLogFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QVERIFY2(logged.contains(QStringLiteral("frmListView.FillListView: ")) && logged.contains(QStringLiteral("nowhere")),
             qPrintable(logged));
}

void TestCommonWindows::listDialog()
{
    DialogScript script;
    AddingWindow manifest;
    {
        frmList w;
        w.key_jdl = QStringLiteral("Daftar RKSP");
        w.lstData()->addItems({QStringLiteral("040300 kapal satu"), QStringLiteral("040300 KAPAL DUA"),
                               QStringLiteral("050100 lain")});
        QCOMPARE(w.windowTitle(), QStringLiteral("Daftar RKSP"));
        QVERIFY(!w.key_jdl.isValid());
        auto* find = w.widgets().txtFind;
        auto* go = w.widgets().cmdGo;
        QCOMPARE(w.widgets().Label2->text().size(), 81);

        // Case-blind, from the first line; "Next" goes on, then counts.
        find->setText(QStringLiteral("kapal"));
        QCOMPARE(find->text(), QStringLiteral("KAPAL"));
        go->click();
        QCOMPARE(w.lstData()->currentRow(), 0);
        QCOMPARE(go->text(), QStringLiteral("Next"));
        go->click();
        QCOMPARE(w.lstData()->currentRow(), 1);
        go->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Selesai pencarian dengan  2 data sesuai kriteria."));
        QCOMPARE(script.last().icon, int(MsgBoxFlag::Exclamation));
        go->click();  // no new start from the top
        QCOMPARE(script.count(), 2);
        QCOMPARE(w.lstData()->currentRow(), 1);

        // Clicking into the find box starts a new find; nothing found at all.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.lstData()->setFocus();
        find->setFocus(Qt::MouseFocusReason);
        QCOMPARE(go->text(), QStringLiteral("Go !"));
        QCOMPARE(w.lstData()->currentRow(), 0);
        find->setText(QStringLiteral("zz"));
        go->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Maaf, 'ZZ' tidak ditemukan."));
        const int shown = script.count();
        find->setText(QStringLiteral("   "));
        go->click();
        QCOMPARE(script.count(), shown);

        // Enter searches: nothing found is told and keeps the selection and
        // the focus; a hit is selected with the focus in the list.
        find->setFocus();
        w.lstData()->setCurrentRow(2);
        find->setText(QStringLiteral("zz"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(script.count(), shown + 1);
        QCOMPARE(w.lstData()->currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), find);
        w.lstData()->setFocus();
        find->setFocus(Qt::MouseFocusReason);
        find->setText(QStringLiteral("dua"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(w.lstData()->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), w.lstData());

        // "Ok" returns the selected line.
        w.lstData()->setCurrentRow(2);
        w.widgets().cmdOK->click();
        QCOMPARE(w.Keynya, QStringLiteral("050100 lain"));
        QVERIFY(!w.key_tx);
    }
    {
        // "Ok" with no line selected returns ""; the header can be hidden.
        frmList w;
        w.key_tx = true;
        w.lstData()->addItem(QStringLiteral("a"));
        QVERIFY(w.widgets().Label2->isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("List Data"));
        script.act([](QObject* window) { formOf<frmList>(window).cmdOK->click(); });
        w.ShowModal();
        QCOMPARE(w.Keynya, QString());
    }
    {
        // "&Tutup" ends the manifest window's add mode.
        frmList w;
        w.lstData()->addItem(QStringLiteral("a"));
        w.lstData()->setCurrentRow(0);
        script.act([](QObject* window) { formOf<frmList>(window).cmdCancel->click(); });
        w.ShowModal();
        QCOMPARE(w.Keynya, QString());
        QCOMPARE(manifest.adding, false);
    }
}

void TestCommonWindows::datePicker()
{
    DialogScript script;
    script.act([](QObject* window) {
        auto* cal = formOf<frmGetDate>(window).mvGetDate;
        QCOMPARE(cal->selectedDate(), QDate::currentDate());
        QCOMPARE(qobject_cast<QWidget*>(window)->windowTitle(), QStringLiteral("Pilih Tanggal"));
        cal->setCurrentPage(2010, 3);  // moving between months does not answer
        QVERIFY(qobject_cast<QDialog*>(window)->result() == QDialog::Rejected);
        emit cal->clicked(QDate(2010, 3, 5));
    });
    QCOMPARE(frmGetDate::GetDate(), QStringLiteral("05-03-2010"));
    // Closed without a click: empty text, also on the next call.
    script.act([](QObject* window) { qobject_cast<QDialog*>(window)->reject(); });
    QCOMPARE(frmGetDate::GetDate(), QString());
    QCOMPARE(frmGetDate::GetDate(), QString());
}

void TestCommonWindows::folderPicker()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data/Sub")));
    DialogScript script;
    // Only the folder shown (opened), not one merely highlighted, is the answer.
    script.act([&dir](QObject* window) {
        auto* p = qobject_cast<frmGetDirectory*>(window);
        QCOMPARE(p->lblDirectory()->text(), QDir::toNativeSeparators(QDir::currentPath()));
        QVERIFY(p->setPath(dir.path()));
        QListWidgetItem* data = p->Dir1()->findItems(QStringLiteral("Data"), Qt::MatchEndsWith).value(0);
        QVERIFY(data);
        emit p->Dir1()->itemActivated(data);
        QCOMPARE(p->lblDirectory()->text(), dir.path() + QStringLiteral("/Data"));
        QListWidgetItem* sub = p->Dir1()->findItems(QStringLiteral("Sub"), Qt::MatchEndsWith).value(0);
        p->Dir1()->setCurrentItem(sub);
        p->widgets().cmdSelect->click();
    });
    QCOMPARE(frmGetDirectory::GetDirectory(), dir.path() + QStringLiteral("/Data/"));
    // The root gets no second separator.
    script.act([](QObject* window) {
        auto* p = qobject_cast<frmGetDirectory*>(window);
        QVERIFY(p->setPath(QStringLiteral("/")));
        p->widgets().cmdSelect->click();
    });
    QCOMPARE(frmGetDirectory::GetDirectory(), QStringLiteral("/"));
    // Cancel after opening another folder: empty text. A folder that cannot be
    // read is refused and the list stays.
    script.act([&dir](QObject* window) {
        auto* p = qobject_cast<frmGetDirectory*>(window);
        QVERIFY(p->setPath(dir.path()));
        QVERIFY(!p->setPath(dir.path() + QStringLiteral("/missing")));
        QCOMPARE(p->path(), dir.path());
        p->widgets().cmdCancel->click();
    });
    QCOMPARE(frmGetDirectory::GetDirectory(), QString());
}

void TestCommonWindows::progressWindow()
{
    frmA_bar* bar = frmA_bar::instance();
    QCOMPARE(frmA_bar::instance(), bar);  // one window serves every caller
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->picture(), 1);
    for (int i = 0; i < 100; ++i)
        bar->barTick();
    QCOMPARE(bar->value(), 100);
    bar->tambah();
    QCOMPARE(bar->value(), 1);
    bar->pictureTick();
    QCOMPARE(bar->picture(), 2);
    bar->pictureTick();
    QCOMPARE(bar->picture(), 1);
    QPointer<frmA_bar> guard(bar);
    bar->max_br();
    QCOMPARE(bar->value(), 100);
    QVERIFY(!frmA_bar::openInstance());
    QTRY_VERIFY(guard.isNull());
}

void TestCommonWindows::shellServices()
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("Manual Book Manifest Laut.pdf"));
    {
        QFile f(doc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pdf");
    }
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QVERIFY(ShellOpen(doc, QStringLiteral("Open"), QString(), QString(), 1));
    QCOMPARE(catcher.urls, QList<QUrl>({QUrl::fromLocalFile(doc)}));
    QVERIFY(!ShellOpen(dir.filePath(QStringLiteral("missing.pdf"))));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    DialogScript script;
    const QString target = dir.filePath(QStringLiteral("copy.pdf"));
    QVERIFY(CopyFiles(doc, target, false));
    QCOMPARE(script.count(), 0);
    {
        QFile f(doc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("new");
    }
    auto content = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Replacing asks first; No keeps the file.
    script.answer(int(MsgBoxResult::No));
    QVERIFY(!CopyFiles(doc, target, false));
    QCOMPARE(script.last().title, QStringLiteral("Konfirmasi Ganti File"));
    QCOMPARE(script.last().prompt, QStringLiteral("Folder ini sudah berisi file bernama 'copy.pdf'.\r\n\r\nGanti file yang sudah ada ?"));
    QCOMPARE(content(target), QByteArray("pdf"));
    script.answer(int(MsgBoxResult::Yes));
    QVERIFY(CopyFiles(doc, target, false));
    QCOMPARE(content(target), QByteArray("new"));
    // Without confirmation no question; a folder as target takes the file's name.
    script.clear();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
    QVERIFY(CopyFiles(doc, dir.filePath(QStringLiteral("out")), true));
    QCOMPARE(content(dir.filePath(QStringLiteral("out/Manual Book Manifest Laut.pdf"))), QByteArray("new"));
    QVERIFY(CopyFiles(doc, target, true));
    QCOMPARE(script.count(), 0);
    // A missing source is reported and gives false.
    QVERIFY(!CopyFiles(dir.filePath(QStringLiteral("none.txt")), target, true));
    QCOMPARE(script.count(), 1);
    QCOMPARE(content(target), QByteArray("new"));
    // A file copied onto itself (into its own folder): false, told, the
    // file as it was.
    script.clear();
    QVERIFY(!CopyFiles(target, dir.path(), false));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tidak dapat menyalin copy.pdf: file asal dan tujuan sama.")});
    QCOMPARE(content(target), QByteArray("new"));
    // A disk that refuses the copy's write or sync: false, the full disk
    // told, and the file of that name as it was.
    {
        QFile f(doc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'p'));  // four pieces
    }
    bool copied = true;
    QCOMPARE(FailingFiles::failAtEachPoint([&] { script.clear(); },
                                           [&] { copied = CopyFiles(doc, target, true); },
                                           [&](int) {
                                               QVERIFY(!copied);
                                               QCOMPARE(script.count(), 1);
                                               QVERIFY2(FailingFiles::tellsDiskFull(script.last().prompt),
                                                        qPrintable(script.last().prompt));
                                               QCOMPARE(content(target), QByteArray("new"));
                                               QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("copy.pdf*")}, QDir::Files),
                                                        QStringList{QStringLiteral("copy.pdf")});
                                           }),
             5);
    QVERIFY(copied);
    QCOMPARE(content(target).size(), 200000);
}

void TestCommonWindows::printerOrientation()
{
    DialogScript script;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    SetPrinterOrientation(pdf, 1);
    QCOMPARE(pdf.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(pdf.pageLayout().pageSize().id(), QPageSize::A4);
    SetPrinterOrientation(pdf, 0);
    QCOMPARE(pdf.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(script.count(), 0);

    // A printer that is not there is not ready: the warning, the job unchanged.
    QPrinter missing;
    missing.setOutputFormat(QPrinter::NativeFormat);
    missing.setPrinterName(QStringLiteral("kavrindolo-no-such-printer"));
    if (missing.outputFormat() != QPrinter::NativeFormat || missing.isValid())
        QSKIP("this system's print support does not keep an unknown printer");
    const QPageLayout::Orientation before = missing.pageLayout().orientation();
    SetPrinterOrientation(missing, before == QPageLayout::Portrait ? 1 : 0);
    QCOMPARE(script.prompts(), QStringList(QStringLiteral("Printer tidak siap...")));
    QCOMPARE(missing.pageLayout().orientation(), before);
}

// A button pressed by its key (Alt and its letter) takes the focus as a
// click does: the box being typed in is left, and its leave rule has run
// when the button's work reads it. A button that takes no focus is pressed
// without moving it.
void TestCommonWindows::buttonByItsKeyLeavesTheTypedBox()
{
    InstallKeyboardRules();
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* save = new QPushButton(QStringLiteral("&Simpan"), &window);
    auto* quiet = new QPushButton(QStringLiteral("&Lihat"), &window);
    quiet->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(save);
    layout->addWidget(quiet);
    QObject::connect(box, &QLineEdit::editingFinished, box, [box] { box->setText(box->text().rightJustified(6, u'0')); });
    QStringList read;
    QObject::connect(save, &QPushButton::clicked, &window, [&] { read << box->text(); });
    QObject::connect(quiet, &QPushButton::clicked, &window, [&] { read << box->text(); });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("77"));
    QTest::keyClick(box, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(read.size(), 1);
    QCOMPARE(read.last(), QStringLiteral("77"));
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(read.size(), 2);
    QCOMPARE(read.last(), QStringLiteral("000777"));
    QCOMPARE(QApplication::focusWidget(), save);
}

QTEST_MAIN(TestCommonWindows)
#include "test_common_windows.moc"

