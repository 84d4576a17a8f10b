#include "guitest.h"
#include "listsfixture.h"
#include "testhome.h"

#include "shell/windowregistry.h"
#include "arrival/print/arrivalprint.h"
#include "arrival/lists/arrivalbrowselist.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/ui_frmgetbc10.h"
#include "arrival/lists/frmgetrksp.h"
#include "arrival/lists/ui_frmgetrksp.h"
#include "arrival/lists/rksppickercaller.h"
#include "arrival/lists/frmlistjksp.h"
#include "arrival/lists/ui_frmlistjksp.h"
#include "arrival/lists/frmlistpkk.h"
#include "arrival/lists/ui_frmlistpkk.h"
#include "arrival/lists/frmpindahbc10.h"
#include "arrival/lists/ui_frmpindahbc10.h"
#include "arrival/lists/frmpkkstatus.h"
#include "arrival/lists/ui_frmpkkstatus.h"
#include "arrival/lists/browselistwindow.h"
#include "arrival/lists/registerlists.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/documentevents.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "platform/database.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace ListsFixture;
using GuiTest::child;

// Stands in for an entry window: records what a list hands it.
class FakeEntry : public QWidget, public ChosenDocumentTarget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QStringList selections;
    void ShowChosenDocument(const QString& car) override { selections << car; }
};

namespace {
// The browse lists are views over a paged model; the pickers still trees.
int rows(QTreeView* v) { return v->model()->rowCount(); }

// What both browse lists' forms have alike: the list, "Filter" and "Refresh".
struct BrowseParts
{
    QTreeView* list = nullptr;
    QPushButton* filter = nullptr;
    QPushButton* refresh = nullptr;
};
template <class Form>
BrowseParts partsOf(const Form& ui)
{
    return {ui.lvRKSP, ui.cmd_fil, ui.cmd_ref};
}
BrowseParts browseParts(QWidget* list)
{
    if (auto* rksp = qobject_cast<frmListPKK*>(list))
        return partsOf(rksp->widgets());
    if (auto* jksp = qobject_cast<frmListJKSP*>(list))
        return partsOf(jksp->widgets());
    return {};
}
QString cell(QTreeView* v, int row, int c) { return v->model()->index(row, c).data().toString(); }
QString current(QTreeView* v, int c) { return cell(v, v->currentIndex().row(), c); }
void select(QTreeView* v, int row) { v->setCurrentIndex(v->model()->index(row, 0)); }

// The upload window as the RKSP picker sees it: its direction, and what the
// picker does to it.
class FakeUpload : public QWidget, public RkspPickerCaller
{
public:
    bool inward = false;
    bool manualTicked = false;
    QString office;
    bool inwardOptionTicked() const override { return inward; }
    void tickManualEntry() override { manualTicked = true; }
    void typeCustomsOffice(const QString& code) override { office = code; }
    void closeWithPicker() override { close(); }
};

QStringList column(QTreeView* t, int c)
{
    QStringList out;
    for (int i = 0; i < rows(t); ++i)
        out << cell(t, i, c);
    return out;
}

void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
    QCoreApplication::processEvents();
}

// What the boxes said, leaving out the modal windows shown.
QStringList boxPrompts(const DialogScript& script)
{
    QStringList out;
    for (const DialogRequest& r : script.shown())
        if (r.kind != DialogRequest::Modal)
            out << r.prompt;
    return out;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The registry with the list windows and a stand-in entry window by that name.
WindowRegistry& registryWith(const char* entryName)
{
    WindowRegistry& r = WindowRegistry::instance();
    r.reset();
    registerArrivalListWindows();
    r.registerWindow(QString::fromLatin1(entryName), [](QWidget* parent) { return new FakeEntry(parent); });
    return r;
}

QString openList(QWidget* list, const char* kddok, const char* agent)
{
    DocumentBrowseList* browse = DocumentBrowseList::of(list);
    return browse ? browse->GetMyCar(QLatin1String(kddok), QLatin1String(agent)) : QStringLiteral("x");
}
}

class TestListsWindows : public WindowTest
{
    Q_OBJECT
private slots:
    // The program-wide keys, as the program runs with them.
    void initTestCase() { InstallKeyboardRules(); }
    void rkspListFilterAndDateBoxes();
    void rkspListFindSortAndOpen();
    void rkspListSortsStatusByWord();
    void rkspListEnterInTheFindBox();
    void rkspListPrintHandsTheRow();
    void browseListsPrintTheLineAsStoredNow_data();
    void browseListsPrintTheLineAsStoredNow();
    void jkspList();
    void bc10Picker();
    void rkspPicker();
    void rkspPickerEveryHeadingSorts();
    void browseListsFitTheirValues();
    void browseListsShareTheirWays();
    void statusList();
    void statusListFollowsChanges();
    void browseListKeepsAChoiceFarDown();
    void copyFromOlderInstallation();
};

void TestListsWindows::rkspListFilterAndDateBoxes()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("QAV"));
    addStandardDocs(home.db());
    WindowRegistry& reg = registryWith("frmRKSP");
    QWidget* entry = reg.load(QStringLiteral("frmRKSP"));
    auto* list = qobject_cast<frmListPKK*>(reg.load(QStringLiteral("frmListPKK")));
    QVERIFY(list);
    const Ui::frmListPKK& ui = list->widgets();
    DocumentBrowseList::of(list)->setOpenedByEntry(true);
    QCOMPARE(openList(list, "781", "AG1"), QString());
    QVERIFY(!entry->isEnabled());
    QTreeView* lv = ui.lvRKSP;
    QCOMPARE(rows(lv), 3);
    QCOMPARE(cell(lv, 0, 7), QStringLiteral("V01"));
    auto* sts = ui.cbo_sts;
    QCOMPARE(sts->count(), 8);
    QCOMPARE(sts->currentText(), QString());

    DialogScript script;
    // The agenda date typed as eight digits becomes a date and filters on it.
    QLineEdit* agenda = ui.txt_find_2;
    agenda->setText(QStringLiteral("14032011"));
    leave(agenda);
    QCOMPARE(agenda->text(), QStringLiteral("14/03/2011"));
    ui.cmd_fil->click();
    QCOMPARE(column(lv, 0), (QStringList{"14-03-2011 | 000101", "14-03-2011 | 000101", "14-03-2011 | 000103"}));
    QCOMPARE(column(lv, 7), (QStringList{"", "", ""}));
    // Getting the focus shows the digits again.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(agenda, &in);
    QCOMPARE(agenda->text(), QStringLiteral("14032011"));
    agenda->clear();
    QCOMPARE(script.count(), 0);

    QLineEdit* arrival = ui.txt_find_3;
    arrival->setText(QStringLiteral("31022011"));
    leave(arrival);
    QCOMPARE(script.prompts(), QStringList{"Tanggal tidak ada dalam kalender "});
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(arrival->text(), QStringLiteral("31022011"));
    arrival->setText(QStringLiteral("3102201"));
    leave(arrival);
    QCOMPARE(script.last().prompt, QStringLiteral("Penulisan tanggal salah \r\nformat: ddMMyyyy "));
    arrival->clear();

    sts->setEditText(QStringLiteral("REJECT"));
    ui.cmd_fil->click();
    QCOMPARE(column(lv, 6), QStringList{"REJECT"});
    QCOMPARE(lv->model()->index(0, 0).data(Qt::UserRole).toString(), car("20110315", "000102"));

    // Closing by the close box enables the entry window again.
    QPointer<QWidget> guard(list);
    list->close();
    flushDeletes();
    QVERIFY(guard.isNull());
    QVERIFY(entry->isEnabled());
    entry->close();
    flushDeletes();
}

void TestListsWindows::rkspListFindSortAndOpen()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    addStandardDocs(home.db());
    WindowRegistry& reg = registryWith("frmRKSP");
    // Opened from the main menu: the entry window is not open yet.
    auto* list = qobject_cast<frmListPKK*>(reg.load(QStringLiteral("frmListPKK")));
    QVERIFY(list);
    const Ui::frmListPKK& ui = list->widgets();
    openList(list, "781", "QAV");
    QTreeView* lv = ui.lvRKSP;
    QCOMPARE(rows(lv), 4);

    // The first heading click sorts ascending, every further one reverses.
    Q_EMIT lv->header()->sectionClicked(1);
    QCOMPARE(column(lv, 1).first(), QStringLiteral("KM BINTANG"));
    Q_EMIT lv->header()->sectionClicked(1);
    QCOMPARE(column(lv, 1).first(), QStringLiteral("KM SINAR JAYA"));
    Q_EMIT lv->header()->sectionClicked(0);
    QCOMPARE(column(lv, 0).first(), QStringLiteral("14-03-2011 | 000101"));

    DialogScript script;
    QLineEdit* cari = ui.txtCari;
    QPushButton* cmdCari = ui.cmdCari;
    cari->setText(QStringLiteral("bintang"));
    cmdCari->click();
    QCOMPARE(current(lv, 1), QStringLiteral("KM BINTANG"));
    QCOMPARE(cmdCari->text(), QStringLiteral("Next"));
    cmdCari->click();  // no match below it
    QCOMPARE(script.prompts(), QStringList{"Tidak ditemukan data yang dicari."});
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(script.last().icon, 4);
    QCOMPARE(cmdCari->text(), QStringLiteral("Find"));
    QCOMPARE(cari->text(), QString());
    cari->setText(QStringLiteral("sinar"));
    cmdCari->click();
    const int first = lv->currentIndex().row();
    cmdCari->click();
    QVERIFY(lv->currentIndex().row() > first);
    QVERIFY(current(lv, 1).contains(QLatin1String("SINAR")));

    // "&Lihat" hands the row's stored car to the entry window and closes.
    const QString car = lv->currentIndex().siblingAtColumn(0).data(Qt::UserRole).toString();
    QPointer<QWidget> guard(list);
    ui.cmdProses->click();
    flushDeletes();
    QVERIFY(guard.isNull());
    auto* entry = qobject_cast<FakeEntry*>(reg.window(QStringLiteral("frmRKSP")));
    QVERIFY(entry);
    QCOMPARE(entry->selections, QStringList{car});
    QVERIFY(entry->isVisible());
    entry->close();
    flushDeletes();
}

// The Status heading sorts by the words the cells show, not by the codes;
// a code without a word sorts as its empty cell.
void TestListsWindows::rkspListSortsStatusByWord()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("QAV"));
    const QStringList codes = {"00", "01", "02", "03", "04", "05", "06", "99", "77"};
    for (int i = 0; i < codes.size(); ++i) {
        const QString noaju = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        addDoc(home.db(), {car("20110314", noaju), "781", noaju, "2011-03-14", "AG1", codes[i]});
    }
    WindowRegistry& reg = registryWith("frmRKSP");
    auto* list = qobject_cast<frmListPKK*>(reg.load(QStringLiteral("frmListPKK")));
    QVERIFY(list);
    const Ui::frmListPKK& ui = list->widgets();
    openList(list, "781", "QAV");
    QTreeView* lv = ui.lvRKSP;
    const QStringList ascending = {"",       "BC 1.0", "COMPLETED", "DELIVERED", "EDIT",
                                   "ERRORS", "QUEUED", "READY",     "REJECT"};
    Q_EMIT lv->header()->sectionClicked(6);
    QCOMPARE(column(lv, 6), ascending);
    Q_EMIT lv->header()->sectionClicked(6);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(column(lv, 6), descending);
    list->close();
    flushDeletes();
}

// Enter in the find box finds and puts the focus on the row found; the
// same key does not then open that row as well. Enter in the list opens it.
void TestListsWindows::rkspListEnterInTheFindBox()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    addStandardDocs(home.db());
    WindowRegistry& reg = registryWith("frmRKSP");
    auto* list = qobject_cast<frmListPKK*>(reg.load(QStringLiteral("frmListPKK")));
    QVERIFY(list);
    const Ui::frmListPKK& ui = list->widgets();
    openList(list, "781", "QAV");
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QApplication::setActiveWindow(list);
    QTreeView* lv = ui.lvRKSP;
    QLineEdit* cari = ui.txtCari;
    QPointer<QWidget> guard(list);

    DialogScript script;
    cari->setFocus();
    QTest::keyClicks(cari, QStringLiteral("bintang"));
    QTest::keyClick(cari, Qt::Key_Return);
    flushDeletes();
    QVERIFY(guard);
    QVERIFY(list->isVisible());
    QCOMPARE(current(lv, 1), QStringLiteral("KM BINTANG"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lv));
    QCOMPARE(ui.cmdCari->text(), QStringLiteral("Next"));
    auto* entry = qobject_cast<FakeEntry*>(reg.window(QStringLiteral("frmRKSP")));
    QVERIFY(!entry || entry->selections.isEmpty());

    const QString car = lv->currentIndex().siblingAtColumn(0).data(Qt::UserRole).toString();
    QTest::keyClick(lv, Qt::Key_Return);
    flushDeletes();
    QVERIFY(guard.isNull());
    entry = qobject_cast<FakeEntry*>(reg.window(QStringLiteral("frmRKSP")));
    QVERIFY(entry);
    QCOMPARE(entry->selections, QStringList{car});
    entry->close();
    flushDeletes();
    QVERIFY(script.prompts().isEmpty());
}

void TestListsWindows::rkspListPrintHandsTheRow()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    WindowRegistry& reg = registryWith("frmRKSP");
    auto* list = qobject_cast<frmListPKK*>(reg.load(QStringLiteral("frmListPKK")));
    QVERIFY(list);
    const Ui::frmListPKK& ui = list->widgets();
    openList(list, "781", "AG1");
    int printed = 0;
    ArrivalPrint::RkspPrintParameters s;
    ArrivalPrint::setRkspPrinter([&printed, &s](const ArrivalPrint::RkspPrintParameters& p) {
        ++printed;
        s = p;
    });
    const auto restore = qScopeGuard([] { ArrivalPrint::setRkspPrinter({}); });
    DialogScript script;
    // An empty list has nothing to print.
    ui.cmd_cetak->click();
    QCOMPARE(printed, 0);
    QCOMPARE(script.prompts(), QStringList{"Tidak ada dokumen RKSP siap dicetak."});

    addStandardDocs(home.db());
    ui.cmd_ref->click();
    QTreeView* lv = ui.lvRKSP;
    select(lv, 2);
    ui.cmd_cetak->click();
    QCOMPARE(printed, 1);
    QCOMPARE(s.strCetakNoaju, QStringLiteral("000102"));
    QCOMPARE(s.strCetakTgaju, QStringLiteral("15-03-2011"));
    QCOMPARE(s.strCetakAgen, QStringLiteral("AG1"));
    QCOMPARE(s.strCetakKpbc, QStringLiteral("040300"));
    QCOMPARE(qobject_cast<BrowseListWindow*>(list)->chosenCar(), car("20110315", "000102"));
    QVERIFY(list->isVisible());  // the list stays open
    list->close();
    flushDeletes();
}

void TestListsWindows::browseListsPrintTheLineAsStoredNow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("kddok");
    QTest::newRow("RKSP") << QStringLiteral("frmListPKK") << QStringLiteral("781");
    QTest::newRow("JKSP") << QStringLiteral("frmListJKSP") << QStringLiteral("957");
}

// Another copy of the program moves the chosen document to another customs
// office after the list was read (nothing is told to this copy). The print
// takes the office from the line: "&Cetak" reads the list again and asks for
// a new choice, and the next "&Cetak" hands on the office stored now.
void TestListsWindows::browseListsPrintTheLineAsStoredNow()
{
    QFETCH(QString, window);
    QFETCH(QString, kddok);
    const bool rksp = kddok == QLatin1String("781");
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    addStandardDocs(home.db());
    // An agenda date stored in a form the list cannot read as a date: the
    // line shows the document as stored all the same, and prints at once.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET tgaju = '14 Maret 2011 (lama)' WHERE kddok = ?"), {kddok});
    WindowRegistry& reg = registryWith(rksp ? "frmRKSP" : "frmJKSP");
    QWidget* list = reg.load(window);
    QVERIFY(list);
    openList(list, rksp ? "781" : "957", "AG1");
    QTreeView* lv = browseParts(list).list;
    QPushButton* print = rksp ? qobject_cast<frmListPKK*>(list)->widgets().cmd_cetak
                              : qobject_cast<frmListJKSP*>(list)->widgets().cmd_cetak;
    QStringList offices;  // the office each print was handed
    ArrivalPrint::setRkspPrinter([&offices](const ArrivalPrint::RkspPrintParameters& p) { offices << p.strCetakKpbc; });
    ArrivalPrint::setJkspPrinter([&offices](const std::optional<JkspPrint::Request>& r) {
        offices << (r ? r->kdkpbc : QStringLiteral("none"));
    });
    const auto restore = qScopeGuard([] {
        ArrivalPrint::setRkspPrinter({});
        ArrivalPrint::setJkspPrinter({});
    });
    DialogScript script;
    QVERIFY(rows(lv) > 0);
    select(lv, 0);
    QCOMPARE(current(lv, 4), QStringLiteral("040300"));
    print->click();
    QCOMPARE(offices, QStringList{QStringLiteral("040300")});
    QCOMPARE(script.prompts(), QStringList());
    offices.clear();

    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kdkpbc = '040200' WHERE kddok = ?"), {kddok});
    print->click();
    QCOMPARE(offices, QStringList());
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
    QCOMPARE(current(lv, 4), QStringLiteral("040200"));

    script.clear();
    print->click();
    QCOMPARE(offices, QStringList{QStringLiteral("040200")});
    QCOMPARE(script.prompts(), QStringList());
    list->close();
    flushDeletes();
}

void TestListsWindows::jkspList()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    addStandardDocs(home.db());
    WindowRegistry& reg = registryWith("frmJKSP");
    QWidget* entry = reg.load(QStringLiteral("frmJKSP"));
    auto* list = qobject_cast<frmListJKSP*>(reg.load(QStringLiteral("frmListJKSP")));
    QVERIFY(list);
    const Ui::frmListJKSP& ui = list->widgets();
    openList(list, "957", "AG2");
    QVERIFY(!entry->isEnabled());
    QTreeView* lv = ui.lvRKSP;
    QCOMPARE(column(lv, 7), QStringList{car("20110316", "700001")});
    QCOMPARE(column(lv, 3), QStringList{"-"});

    DialogScript script;
    ui.cmd_fil->click();
    QCOMPARE(script.prompts(), QStringList{"Pilih jenis filter"});
    QCOMPARE(rows(lv), 1);

    auto* kind = ui.cbo_filter;
    auto* picDt = ui.pic_dt;
    auto* picTxt = ui.pic_txt;
    kind->setCurrentText(QStringLiteral("Agenda Date"));
    Q_EMIT kind->textActivated(QStringLiteral("Agenda Date"));
    QVERIFY(!picDt->isHidden() && picTxt->isHidden());
    kind->setCurrentText(QStringLiteral("Carrier"));
    Q_EMIT kind->textActivated(QStringLiteral("Carrier"));
    QVERIFY(picDt->isHidden() && !picTxt->isHidden());
    ui.txt_fil->setText(QStringLiteral("km sinar"));
    ui.cmd_fil->click();
    // Every agent's JKSPs of that ship, one row per arrival row.
    QCOMPARE(column(lv, 7), (QStringList{car("20110317", "700002"), car("20110317", "700002")}));
    QCOMPARE(column(lv, 3), (QStringList{"18-03-2011", "19-03-2011"}));
    QCOMPARE(column(lv, 6), (QStringList{"", ""}));

    select(lv, 1);
    // "&Cetak" hands the selected row to the JKSP print.
    std::optional<JkspPrint::Request> printed;
    ArrivalPrint::setJkspPrinter([&printed](const std::optional<JkspPrint::Request>& row) { printed = row; });
    ui.cmd_cetak->click();
    ArrivalPrint::setJkspPrinter({});
    QVERIFY(printed);
    QCOMPARE(printed->entry, JkspPrint::Entry::BrowseList);
    QCOMPARE(printed->noaju, QStringLiteral("700002"));
    QCOMPARE(printed->tgaju, QStringLiteral("17-03-2011"));
    QCOMPARE(printed->kdkpbc, QStringLiteral("040300"));
    QCOMPARE(printed->kdagen, QStringLiteral("AG2"));
    QCOMPARE(printed->statusWord, QString());
    QCOMPARE(printed->car, car("20110317", "700002"));

    ui.cmdProses->click();
    flushDeletes();
    QCOMPARE(qobject_cast<FakeEntry*>(entry)->selections, QStringList{car("20110317", "700002")});
    QVERIFY(entry->isEnabled());
    entry->close();
    flushDeletes();
}

void TestListsWindows::bc10Picker()
{
    TestHome home;
    addDoc(home.db(), {car("20110314", "000101"), "781", "000101", "2011-03-14", "AG1", "05", "KM SINAR", "R0001"},
           {{"000001", "2011-03-20", "2011-03-22", "V1", "123456", "2011-03-18"}, {"000002"}});
    addDoc(home.db(), {car("20110317", "700002"), "957", "700002", "2011-03-17", "AG2", "01", "KM LAIN", "R0002"},
           {{"000001", QVariant(), QVariant(), QVariant(), "654321", "2011-03-19"}});
    int listed = -1;
    auto pickRow = [&listed](const QString& nobc) {
        return [&listed, nobc](QObject* w) {
            auto* picker = qobject_cast<frmGetBC10*>(w);
            QVERIFY(picker);
            QTreeView* lv = picker->widgets().lvBC10;
            listed = rows(lv);
            for (int i = 0; i < rows(lv); ++i)
                if (cell(lv, i, 0) == nobc)
                    select(lv, i);
            picker->widgets().cmdPilih->click();
        };
    };
    DialogScript script;
    script.act(pickRow(QStringLiteral("123456")));
    const QString chosen = frmGetBC10::pick(QStringLiteral("ALL"));
    QCOMPARE(listed, 2);
    QCOMPARE(chosen, QStringLiteral("123456") + car("20110314", "000101") + QStringLiteral("18-03-2011"));
    QCOMPARE(chosen.size(), 42);

    script.act([](QObject* w) { qobject_cast<frmGetBC10*>(w)->widgets().cmdBatal->click(); });
    QCOMPARE(frmGetBC10::pick(QStringLiteral("ALL")), QString());
    // Enter on a row picks it.
    script.act([](QObject* w) {
        QTreeView* lv = qobject_cast<frmGetBC10*>(w)->widgets().lvBC10;
        select(lv, 1);
        QTest::keyClick(lv, Qt::Key_Return);
    });
    QCOMPARE(frmGetBC10::pick(QStringLiteral("ALL")).size(), 42);
    // A date shown as stored (no such day) is not handed on with the number.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgbc = '2011-02-30' WHERE nobc = '654321'"));
    script.act(pickRow(QStringLiteral("654321")));
    QCOMPARE(frmGetBC10::pick(QStringLiteral("ALL")), QStringLiteral("654321") + car("20110317", "700002"));
    // Another ship's register number (or a case that differs) lists nothing;
    // "&Pilih" then gives nothing either.
    script.act(pickRow(QStringLiteral("123456")));
    QCOMPARE(frmGetBC10::pick(QStringLiteral("r0001")), QString());
    QCOMPARE(listed, 0);
    // Through the registry, as the other windows reach it.
    registryWith("frmRKSP");
    auto* w = qobject_cast<frmGetBC10*>(WindowRegistry::instance().load(QStringLiteral("frmGetBC10")));
    QVERIFY(w);
    script.act(pickRow(QStringLiteral("654321")));
    QCOMPARE(w->GetBC10(QStringLiteral("R0002")).left(6), QStringLiteral("654321"));
    QVERIFY(w->mClick);
    flushDeletes();
}

void TestListsWindows::rkspPicker()
{
    TestHome home;
    const QString m1 = QStringLiteral("04030099999920110817000123");
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nmangk, regkapal, tgtiba, kodeagen, lengkap) VALUES "
                             "(?, 'KM SATU', 'R1', '2011-08-20', 'AG1', -1)"),
              {m1});
    FakeUpload depan;
    depan.inward = true;
    depan.show();

    frmGetRKSP::Request request{QStringLiteral("ALL"), true, true};
    DialogScript script;
    QStringList heading;
    auto choose = [&heading](QObject* w) {
        auto* picker = qobject_cast<frmGetRKSP*>(w);
        QVERIFY(picker);
        heading << picker->widgets().lbljudul->text()
                << picker->widgets().lvRKSP->model()->headerData(0, Qt::Horizontal).toString()
                << picker->widgets().lvRKSP->model()->index(0, 0).data().toString();
        picker->widgets().cmdPilih->click();
    };
    // The agent is not registered: refused, the picker stays; "&Tutup" then
    // gives nothing, and kept on close the upload window stays open.
    script.act([&](QObject* w) {
        choose(w);
        qobject_cast<frmGetRKSP*>(w)->widgets().cmdBatal->click();
    });
    const frmGetRKSP::Choice refused = frmGetRKSP::pick(request, &depan);
    QCOMPARE(refused.car, QString());
    QCOMPARE(boxPrompts(script), QStringList{"Agen kavrindolo tidak terdaftar !!! "});
    QCOMPARE(script.shown().at(1).title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
    QVERIFY(refused.picked);
    QVERIFY(depan.isVisible());
    QCOMPARE(heading, (QStringList{"Pilih Manifest", "Tgl, No Aju Manifest", "17-08-2011 | 000123"}));

    // With the agent registered: the manifest's own stored number.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, kdkpbc, noreg) VALUES ('AG1', '040100', '111111')"));
    script.act(choose);
    const frmGetRKSP::Choice chosen = frmGetRKSP::pick(request, &depan);
    QVERIFY(chosen.picked);
    QCOMPARE(chosen.car, m1);
    // An agent code stored with blanks around it names the same agent.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kodeagen = ' ag1 '"));
    script.act(choose);
    QCOMPARE(frmGetRKSP::pick(request, &depan).car, m1);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kodeagen = 'AG1'"));

    // "&Tutup" after the chooser's "PENGGABUNGAN" closes the upload window too.
    request.keepCallerOnClose = false;
    script.act([](QObject* w) { qobject_cast<frmGetRKSP*>(w)->widgets().cmdBatal->click(); });
    const frmGetRKSP::Choice closed = frmGetRKSP::pick(request, &depan);
    QVERIFY(!closed.picked);
    QCOMPARE(closed.car, QString());
    QVERIFY(!depan.isVisible());
    QVERIFY(!depan.manualTicked && depan.office.isEmpty());
}

// The arrival layout over the manifest headers with their RKSP ("ALL"):
// each heading sorts its column, the next click the other way.
void TestListsWindows::rkspPickerEveryHeadingSorts()
{
    TestHome home;
    // Inward headers carry the arrival date, outward ones the departure.
    for (const char* table : {"tblInManHeader (car, carrksp, nmangk, regkapal, tgtiba",
                              "tblOutManHeader (car, carrksp, nmangk, regkapal, tgjalan"})
        home.exec(QStringLiteral("INSERT INTO %1, kodeagen) VALUES "
                                 "('04030099999920110801000001', '04030011111120110805000300', 'KM BETA', 'R2', "
                                 "'2011-08-21', 'AG1'), "
                                 "('04030099999920110801000002', '04030011111120110803000100', 'KM GAMMA', 'R3', "
                                 "'2011-08-22', 'AG1'), "
                                 "('04030099999920110801000003', '04030011111120110804000200', 'KM ALFA', 'R1', "
                                 "'2011-08-20', 'AG1')")
                      .arg(QLatin1String(table)));
    FakeUpload depan;
    depan.show();
    const frmGetRKSP::Request request{QStringLiteral("ALL"), false, true};
    DialogScript script;
    for (bool in : {true, false}) {
        depan.inward = in;
        int sorted = 0;
        script.act([&](QObject* w) {
            QTreeView* lv = qobject_cast<frmGetRKSP*>(w)->widgets().lvRKSP;
            QCOMPARE(lv->model()->rowCount(), 3);
            auto column = [lv](int c) {
                QStringList out;
                for (int r = 0; r < lv->model()->rowCount(); ++r)
                    out << lv->model()->index(r, c).data().toString();
                return out;
            };
            for (int c = 0; c < 7; ++c) {
                QStringList ascending = column(c);
                std::sort(ascending.begin(), ascending.end());
                if (ascending.first() == ascending.last())
                    continue;  // the other direction's date: empty
                QStringList descending = ascending;
                std::reverse(descending.begin(), descending.end());
                Q_EMIT lv->header()->sectionClicked(c);
                const QStringList first = column(c);
                Q_EMIT lv->header()->sectionClicked(c);
                const QStringList second = column(c);
                QVERIFY2((first == ascending && second == descending) || (first == descending && second == ascending),
                         qPrintable(QStringLiteral("column %1: %2 / %3").arg(c).arg(first.join(u','), second.join(u','))));
                ++sorted;
            }
            qobject_cast<frmGetRKSP*>(w)->widgets().cmdBatal->click();
        });
        QCOMPARE(frmGetRKSP::pick(request, &depan).car, QString());
        QCOMPARE(sorted, 6);
    }
}

// The browse lists show every heading whole and the longest values their
// fields hold (a ship's name of 35 characters, the longest status word)
// without cutting a cell; the last column runs on to the list's edge.
void TestListsWindows::browseListsFitTheirValues()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("QAV"));
    const char* ship = "KM SINAR BAHARI NUSANTARA JAYA ABCD";
    QCOMPARE(qstrlen(ship), size_t(35));
    addDoc(home.db(), {car("20110314", "000101"), "781", "000101", "2011-03-14", "AG1", "03", ship, "R0001"},
           {{"000001", "2011-03-20", "2011-03-22", "V0000001"}});
    addDoc(home.db(), {car("20110316", "700001"), "957", "700001", "2011-03-16", "AG1", "06", ship, "R0001"},
           {{"000001", "2011-03-18"}});
    const struct
    {
        const char* entry;
        const char* list;
        const char* kind;
    } lists[] = {{"frmRKSP", "frmListPKK", "781"}, {"frmJKSP", "frmListJKSP", "957"}};
    for (const auto& l : lists) {
        WindowRegistry& reg = registryWith(l.entry);
        reg.load(QString::fromLatin1(l.entry));
        QWidget* list = reg.load(QString::fromLatin1(l.list));
        openList(list, l.kind, "QAV");
        QTreeView* lv = browseParts(list).list;
        QVERIFY(lv);
        QCOMPARE(rows(lv), 1);
        const QFontMetrics fm(lv->font());
        QHeaderView* header = lv->header();
        for (int c = 0; c < header->count(); ++c) {
            const QString heading = lv->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(fm.horizontalAdvance(heading) + 8 <= header->sectionSize(c), qPrintable(heading));
            if (c == header->count() - 1)
                continue;
            QVERIFY2(fm.horizontalAdvance(cell(lv, 0, c)) + 4 <= header->sectionSize(c),
                     qPrintable(QString::fromLatin1(l.list) + QStringLiteral(": ") + cell(lv, 0, c)));
        }
        list->close();
        flushDeletes();
    }
}

// What both browse lists do alike: a document stored elsewhere shows at once
// with the selected document still selected, leaving a filter box hands the
// focus to "Filter", "Refresh" lists everything again after a filter, and
// closing enables the entry window the list disabled.
void TestListsWindows::browseListsShareTheirWays()
{
    const struct
    {
        const char* entry;
        const char* list;
        const char* kind;
        QWidget* (*filterBox)(QWidget* list);
        const char* newNoaju;
    } lists[] = {{"frmRKSP", "frmListPKK", "781",
                  [](QWidget* list) -> QWidget* { return qobject_cast<frmListPKK*>(list)->widgets().cbo_sts; }, "000104"},
                 {"frmJKSP", "frmListJKSP", "957",
                  [](QWidget* list) -> QWidget* { return qobject_cast<frmListJKSP*>(list)->widgets().txt_fil; }, "700003"}};
    for (const auto& l : lists) {
        const QString name = QString::fromLatin1(l.list);
        TestHome home;
        home.addSettingsRow(QStringLiteral("QAV"));
        LogInAs(QStringLiteral("AG1"));
        addStandardDocs(home.db());
        const QString kind = QString::fromLatin1(l.kind);
        addDoc(home.db(), {car("20110319", "700009"), kind, "700009", "2011-03-19", "AG1", "00", "KM ZZZ", "R0008"},
               {{"000001", "2011-03-20", "2011-03-21", "V08"}});
        WindowRegistry& reg = registryWith(l.entry);
        QWidget* entry = reg.load(QString::fromLatin1(l.entry));
        QWidget* list = reg.load(name);
        DocumentBrowseList::of(list)->setOpenedByEntry(true);
        openList(list, l.kind, "AG1");
        QVERIFY2(!entry->isEnabled(), qPrintable(name));
        auto* browse = qobject_cast<ArrivalBrowseList*>(list);
        QVERIFY(browse);
        const BrowseParts parts = browseParts(list);
        QTreeView* lv = parts.list;
        QVERIFY(lv);
        const int before = rows(lv);
        QVERIFY2(before >= 2, qPrintable(name));
        select(lv, before - 1);
        const QString chosen = browse->selectedCar();
        QVERIFY(!chosen.isEmpty());

        const QString noaju = QString::fromLatin1(l.newNoaju);
        const QString added = car("20110318", noaju);
        addDoc(home.db(), {added, kind, noaju, "2011-03-18", "AG1", "00", "KM AAA", "R0009"},
               {{"000001", "2011-03-19", "2011-03-20", "V09"}});
        DocumentEvents::notify(DocumentEvents::arrival(), {added});
        QTRY_COMPARE(rows(lv), before + 1);
        QCOMPARE(browse->selectedCar(), chosen);

        QPushButton* fil = parts.filter;
        leave(l.filterBox(list));
        QTRY_COMPARE(list->focusWidget(), static_cast<QWidget*>(fil));

        // A filter of a ship not listed, then "Refresh": everything again.
        if (auto* jksp = qobject_cast<frmListJKSP*>(list)) {
            QCOMPARE(name, QStringLiteral("frmListJKSP"));
            jksp->widgets().cbo_filter->setCurrentText(QStringLiteral("Carrier"));
            jksp->widgets().txt_fil->setText(QStringLiteral("KM NONE"));
        } else {
            auto* rksp = qobject_cast<frmListPKK*>(list);
            QVERIFY(rksp);
            rksp->widgets().txt_find_0->setText(QStringLiteral("KM NONE"));
        }
        fil->click();
        QCOMPARE(rows(lv), 0);
        QCOMPARE(browse->selectedCar(), QString());
        parts.refresh->click();
        QCOMPARE(rows(lv), before + 1);

        list->close();
        flushDeletes();
        QVERIFY2(entry->isEnabled(), qPrintable(name));
        entry->close();
        flushDeletes();
    }
}

void TestListsWindows::statusList()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    DialogScript script;
    {
        frmPKKStatus empty;
        empty.widgets().cmdCetak->click();
        QCOMPARE(script.prompts(), QStringList{"Tidak ada dokumen RKSP/JKSP."});
        QCOMPARE(script.last().icon, 3);
    }
    addStandardDocs(home.db());
    // A document numbered before its agent's registration number changed is
    // still found by its row.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, kdkpbc, noreg) VALUES ('AG1', '040300', '999999')"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', tgkirim = '18-03-2011', jamkirim = '10:00', "
                             "snrf = 'S0001' WHERE car = ?"),
              {car("20110314", "000101")});
    frmPKKStatus w;
    QTreeView* lv = w.widgets().lvDokStatus;
    QCOMPARE(rows(lv), 5);
    int rejected = -1;
    int queued = -1;
    for (int i = 0; i < rows(lv); ++i) {
        if (cell(lv, i, 1) == QLatin1String("000102"))
            rejected = i;
        if (cell(lv, i, 1) == QLatin1String("000101"))
            queued = i;
    }
    QVERIFY(rejected >= 0 && queued >= 0);
    QCOMPARE(cell(lv, rejected, 7), QStringLiteral("TRANSLATED"));
    // The hidden headings are drawn by labels above the list: each column
    // starts under its own label.
    const Ui::frmPKKStatus& status = w.widgets();
    for (const auto& [column, heading] :
         {std::pair{0, status.lblHead_0}, {1, status.lblHead_1}, {3, status.lblHead_3}, {4, status.lblHead_4},
          {5, status.lblHead_5}, {6, status.lblHead_6}, {7, status.lblHead_7}}) {
        QCOMPARE(lv->x() + lv->header()->sectionPosition(column), heading->x());
    }
    script.clear();
    select(lv, rejected);
    w.widgets().cmdCetak->click();
    QCOMPARE(script.count(), 0);  // no sending line: nothing printed, nothing said
    select(lv, queued);
    w.widgets().cmdCetak->click();
    QCOMPARE(script.count(), 1);
    // The sheet goes to the printer: the print dialog, or with no printer the PDF file.
    QVERIFY(script.last().kind == DialogRequest::Modal || script.last().kind == DialogRequest::SaveFile);
}

// A document cancelled or deleted elsewhere shows at once; the chosen one
// stays chosen, and one deleted leaves none chosen: "&Cetak" then asks for a
// new choice instead of printing the first row's sheet.
void TestListsWindows::statusListFollowsChanges()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    addStandardDocs(home.db());
    const QString r1 = car("20110314", "000101");
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', tgkirim = '18-03-2011', jamkirim = '10:00', "
                             "snrf = 'S0001'"));
    DialogScript script;
    frmPKKStatus w;
    QTreeView* lv = w.widgets().lvDokStatus;
    int chosen = -1;
    for (int i = 0; i < rows(lv); ++i)
        if (cell(lv, i, 1) == QLatin1String("000101"))
            chosen = i;
    select(lv, chosen);
    QCOMPARE(current(lv, 7), QStringLiteral("QUEUED"));

    // Cancelled elsewhere: READY has no sheet, as the list now shows.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01' WHERE car = ?"), {r1});
    DocumentEvents::notify(DocumentEvents::arrival(), {r1});
    QTRY_COMPARE(current(lv, 7), QStringLiteral("READY"));
    QCOMPARE(current(lv, 1), QStringLiteral("000101"));
    w.widgets().cmdCetak->click();
    QCOMPARE(script.count(), 0);

    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {r1});
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {r1});
    DocumentEvents::notify(DocumentEvents::arrival(), {r1});
    QTRY_COMPARE(rows(lv), 4);
    QVERIFY(!lv->currentIndex().isValid());
    w.widgets().cmdCetak->click();
    QCOMPARE(boxPrompts(script),
             QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
    QCOMPARE(script.count(), 1);  // and nothing goes to the printer
}

// A list reads a page of rows at a time: a document chosen far down the
// list stays chosen when the list is read again after a change elsewhere.
void TestListsWindows::browseListKeepsAChoiceFarDown()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    for (int i = 1; i <= 150; ++i) {
        const QString noaju = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        addDoc(home.db(), {car("20110314", noaju), "781", noaju, "2011-03-14", "AG1", "01", "KM SINAR"});
    }
    WindowRegistry& reg = registryWith("frmRKSP");
    auto* list = qobject_cast<frmListPKK*>(reg.load(QStringLiteral("frmListPKK")));
    openList(list, "781", "QAV");
    QTreeView* lv = list->widgets().lvRKSP;
    lv->setFocus();
    QTest::keyClick(lv, Qt::Key_End);
    const QString chosen = list->selectedCar();
    QCOMPARE(chosen, car("20110314", "000150"));

    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02' WHERE car = ?"), {chosen});
    DocumentEvents::notify(DocumentEvents::arrival(), {chosen});
    QTRY_COMPARE(current(lv, 6), QStringLiteral("QUEUED"));
    QCOMPARE(list->selectedCar(), chosen);
    list->close();
}

void TestListsWindows::copyFromOlderInstallation()
{
    TestHome home;
    const QString a = car("20110314", "000101");
    addDoc(home.db(), {a, "781", "000101", "2011-03-14", "AG1", "01"}, {{"000001"}});
    const QString folder = home.path() + QStringLiteral("/lama");
    QDir().mkpath(folder);
    frmPindahBC10 w;
    QLineEdit* dir = w.widgets().txtDirectory;
    QPushButton* pindah = w.widgets().cmdPindah;
    auto* proses = w.widgets().lblProses;
    DialogScript script;
    // "..." opens the folder picker; closed without a choice, the box keeps its text.
    dir->setText(QStringLiteral("KEEP"));
    script.act([](QObject* picker) { qobject_cast<QDialog*>(picker)->reject(); });
    w.widgets().cmdGetDirectory->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().windowName, QStringLiteral("frmGetDirectory"));
    QCOMPARE(dir->text(), QStringLiteral("KEEP"));
    script.clear();
    dir->setText(folder + QStringLiteral("/"));
    pindah->click();
    QCOMPARE(script.prompts(), QStringList{"Direktori Zezaz Sodravemi tidak valid."});

    // A file there that is no database of this system: the error is shown and
    // the buttons work again.
    QFile junk(folder + QStringLiteral("/Zov.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("junk");
    junk.close();
    script.clear();
    script.answer(0);
    pindah->click();
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    QVERIFY(pindah->isEnabled() && w.widgets().cmdKeluar->isEnabled());
    QVERIFY(QFile::remove(junk.fileName()));

    Database::createFromSchema(junk.fileName(), Database::defaultPassword());
    {
        QSqlDatabase older = Database::openFile(junk.fileName(), QStringLiteral("olderFixture"));
        addDoc(older, {a, "781", "000101", "2011-03-14", "AG1", "05"}, {{"000001", {}, {}, {}, "123456", "2011-03-18"}});
        older.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("olderFixture"));
    // "Tidak": nothing changes.
    script.clear();
    script.answer(1);
    pindah->click();
    QCOMPARE(script.prompts(), QStringList{"Anda yakin akan memindahkan data Nomor BC 1.0 ?"});
    QCOMPARE(script.last().buttonSet, 4);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("01"));
    // "Ya" while the document is being typed in its entry window: nothing
    // is copied until that window saves or cancels.
    {
        QWidget entry;
        new DocumentWatch(&entry, DocumentEvents::arrival(), {[a] { return a; }, [] { return true; }, [] {}});
        script.clear();
        script.answer(0);
        pindah->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan memindahkan data Nomor BC 1.0 ?", SaveOrCancelFirstMessage()}));
        QCOMPARE(home.scalar(QStringLiteral("SELECT status || '/' || ifnull(nobc, '') FROM tblHeaderPKK "
                                            "JOIN tblDetilPKK USING (car)")).toString(),
                 QStringLiteral("01/"));
        QVERIFY(pindah->isEnabled());
    }
    // "Ya": copied.
    script.answer(0);
    pindah->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK")).toString(), QStringLiteral("05"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobc FROM tblDetilPKK")).toString(), QStringLiteral("123456"));
    QCOMPARE(proses->text(), QStringLiteral("Proses pindah data selesai."));
    auto* bar = w.widgets().barProses;
    QCOMPARE(bar->maximum(), 1);
    QCOMPARE(bar->value(), 1);
    QVERIFY(pindah->isEnabled());
}

QTEST_MAIN(TestListsWindows)
#include "test_lists_windows.moc"
