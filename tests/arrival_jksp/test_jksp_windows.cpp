#include "common/dialogs/fieldrules.h"
#include "guitest.h"
#include "othercopyprocess.h"
#include "jkspfixture.h"
#include "testhome.h"

#include "shell/entryform.h"
#include "shell/windowregistry.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/ui_frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "arrival/jksp/ui_frmjksp.h"
#include "arrival/jksp/registerjksp.h"
#include "arrival/rksp/frmupdate.h"
#include "arrival/rksp/ui_frmupdate.h"
#include "arrival/rksp/rksprecord.h"
#include "arrival/exchange/responsereader.h"
#include "arrival/lists/frmlistjksp.h"
#include "arrival/lists/ui_frmlistjksp.h"
#include "arrival/lists/registerlists.h"
#include "common/data/caridata.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/boundrow.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/documentevents.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/windows/frmlistview.h"
#include "common/windows/ui_frmlistview.h"
#include "common/data/settings.h"
#include "reference/places/frmlistpelabuhan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace JkspFixture;
using GuiTest::child;

namespace {
// A button of the window's bar: one every document entry window has, or one
// of its own after "Batal" (JkspButton).
QPushButton* navAt(QWidget* w, int i) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(i)); }
QPushButton* nav(QWidget* w, EntryButton b) { return navAt(w, int(b)); }
QPushButton* nav(QWidget* w, JkspButton b) { return navAt(w, int(b)); }
// Not bar buttons (in a table of buttons): "Cek", and "Tambah" of the
// arrival rows window.
constexpr int kCekButton = -1;
constexpr int kArrivalRowAdd = -2;

// The field loses the focus to the next one, as a Tab would make it.
void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
    QCoreApplication::processEvents();
}

void type(QLineEdit* b, const QString& text, bool thenLeave = false)
{
    b->setText(text);
    b->setModified(true);
    MarkBoxEdited(b);  // as the clerk's typing marks it
    if (thenLeave)
        leave(b);
}

void f1(QWidget* target)
{
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
}

// Answers a code search: the row whose "Data" begins with the text is found
// by Enter and taken by Enter in the list.
DialogSeam::Action chooseInSearch(const QString& data)
{
    return [data](QObject* window) {
        auto* search = qobject_cast<frmCariData*>(window);
        QVERIFY(search);
        search->widgets().txtData->setText(data);
        QTest::keyClick(search->widgets().txtData, Qt::Key_Return);
        QTest::keyClick(search->widgets().lvData, Qt::Key_Return);
    };
}
// Closes a search without a choice, as Escape does.
void closeSearch(QObject* window) { qobject_cast<QDialog*>(window)->reject(); }

// Closes the window by its frame, as the window system does when the user
// presses its close box: a spontaneous close request. True when it closed.
bool closeByFrame(QWidget* w)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(w->windowHandle(), &close);
    return close.isAccepted() && !w->isVisible();
}

void chooseShip(const frmJKSP* w, const QString& text)
{
    QComboBox* c = w->widgets().cboNmkapal;
    const int i = c->findText(text);
    if (i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(text);
    Q_EMIT c->activated(i);
}

QStringList mboxPrompts(const DialogScript& script, DialogRequest::Kind kind = DialogRequest::MBox)
{
    QStringList out;
    for (const DialogRequest& r : script.shown())
        if (r.kind == kind)
            out << r.prompt;
    return out;
}

frmDetJKSP* detailWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmDetJKSP*>(w))
            return d;
    return nullptr;
}

QString headerColumn(TestHome& home, const char* col, const QString& car)
{
    return home
        .scalar(QStringLiteral("SELECT ") + QString::fromLatin1(col) + QStringLiteral(" FROM tblHeaderPKK WHERE car = ?"),
                {car})
        .toString();
}
}

class TestJkspWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void arrivalRowsKeepTheirDocumentThroughAList();
    void tambahOffersTheCounter_data();
    void tambahOffersTheCounter();
    void newDocumentThroughArrivalRowsToReady();
    void shipOfTheAgentWhenTwoHoldOneRegister();
    void carrierFlagOfTheLineChosen();
    void arrivalRowDeleteTakesTheLineHighlighted();
    void arrivalRowNumberAlreadyHeld();
    void arrivalRowNumberTakenMeanwhile();
    void arrivalRowNumberHeldByAnotherDocument();
    void carrierChosenWhileBrowsingIsNotSaved();
    void lastArrivalRowDeletedShowsEdit();
    void arrivalRowKeepsWhatWasNotTyped();
    void arrivalRowKeepsLongStoredVoyage();
    void deleteKeepsArrivalRowsChangedMeanwhile_data();
    void deleteKeepsArrivalRowsChangedMeanwhile();
    void arrivalRowsOfAJkspStoredAnewElsewhereAreKept_data();
    void arrivalRowsOfAJkspStoredAnewElsewhereAreKept();
    void arrivalRowShowsVoyageAsStored();
    void arrivalRowHoldsTypedInput();
    void renumberWaitsForTheArrivalRowsWindow();
    void queuedDocumentRefusals();
    void emptyWindow();
    void browseDeleteAndSelection();
    void editAndSaveComplete();
    void cekRefusedWhenChangedElsewhere();
    void editBegunAfterAChangeElsewhereShowsItFirst();
    void codeNamedOnShowingGoneBeforeTheCheck_data();
    void codeNamedOnShowingGoneBeforeTheCheck();
    void editKeepsStoredCase();
    void editKeepsMeasuresStoredAsText();
    void incompleteSaveTidakAndBatal();
    void fieldRules();
    void allAgentsUser();
    void pickersWriteBack();
    void searchClosedWithoutChoiceWritesNothing();
    void entryOpensEveryTypedBox();
    void registration();
    void listChoiceShownInTheWindow();
    void staleStatusRefusals_data();
    void staleStatusRefusals();
    void editWhileAnAnswerArrives_data();
    void editWhileAnAnswerArrives();
    void selectionWaitsForTheEdit();
    // Last: they install the program-wide keys.
    void arrivalRowKeepsWhatWasTyped();
    void closeBoxesCloseUnasked();
    void newDocumentByKeyboardReachesReady();
    void enterAloneKeepsWhatPickersFilled();
    void chosenAgentDeletedBeforeTheSave();
    void anotherCopyMeanwhile();
    void newDocumentWhileTheOtherCopyTakesTheNumber();
};

void TestJkspWindows::tambahOffersTheCounter_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("stored");
    QTest::newRow("700041") << "700041" << "700042";
    QTest::newRow("799999") << "799999" << "700001";
}

void TestJkspWindows::tambahOffersTheCounter()
{
    QFETCH(QString, counter);
    QFETCH(QString, stored);
    TestHome home;
    setUp(home);
    WriteSetting(9, counter);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoaju->text(), counter);
    QCOMPARE(ReadSetting(9), stored);
    QVERIFY(w.entryFlag());
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("EDIT"));
    QVERIFY(!ui.txtNoaju->isReadOnly());
    QVERIFY(ui.txtKode->isReadOnly());
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    QCOMPARE(ui.lblNmagen->text(), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(ui.txtNmnahkoda->text(), QStringLiteral("BUDI"));
    QCOMPARE(ui.txtInformer->text(), QStringLiteral("BUDI"));
    QCOMPARE(ui.cboModa->currentText(), QStringLiteral("1 - Vessel"));
    QVERIFY(!ui.pic_laut->isHidden());
    QVERIFY(ui.pic_Udara->isHidden());
    QVERIFY(nav(&w, SaveButton)->isEnabled() && nav(&w, CancelButton)->isEnabled());
    QVERIFY(!nav(&w, AddButton)->isEnabled() && !nav(&w, JkspButton::ArrivalRows)->isEnabled()
            && !ui.cmdCek->isEnabled());

    // "Tidak" to the save question drops the new document; the number stays taken.
    script.answer(1);
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryFlag());
    QCOMPARE(ui.txtNoaju->text(), QString());
    QCOMPARE(ReadSetting(9), stored);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    QVERIFY(ui.txtKdkpbc->isReadOnly());
}

// An older database can hold one register for the ships of two agents: the
// ship the agent chooses brings its own tonnage, length and flag, also when
// the other agent's ship was stored first, and the save stores them.
void TestJkspWindows::shipOfTheAgentWhenTwoHoldOneRegister()
{
    TestHome home;
    setUp(home);
    home.exec(QStringLiteral("DELETE FROM tblKapal WHERE regkapal = 'R001'"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag) "
                             "VALUES ('AG2', 'R001', 'KAPAL LAMA', 500, 80, 5, 6, 'SG'), "
                             "('AG1', 'R001', 'KAPAL CONTOH', 1000.5, 120, 8, 9, 'ID')"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    ui.dtpTgaju->setDate(kTgaju);
    type(ui.txtKdkpbc, kOffice, true);
    type(ui.txtPelbkr, QStringLiteral("IDTPP"), true);
    chooseShip(&w, QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QCOMPARE(script.count(), 0);
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R001"));
    QCOMPARE(ui.txtGrt->text(), QStringLiteral("1000.50"));
    QCOMPARE(ui.txtLOA->text(), QStringLiteral("120.00"));
    QCOMPARE(ui.txtFlagvoy->text(), QStringLiteral("ID"));
    script.answer(0).answer(0);  // "Ya" to saving, "Ya" to saving it incomplete
    nav(&w, SaveButton)->click();
    const QString car = carOf(QStringLiteral("700041"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || '|' || regkapal || '|' || grtkapal || '|' || loakapal || '|' || "
                                        "flagvoy FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("KAPAL CONTOH|R001|1000.5|120.0|ID"));
}

// Two agents' aircraft of one register: the carrier list's line brings the
// flag of the aircraft of that line, not of the other one.
void TestJkspWindows::carrierFlagOfTheLineChosen()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET moda = '2', nmkapal = 'GARUDA', regkapal = 'PK1', flagvoy = 'ID'"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) "
                             "VALUES ('AG1', 'PK9', 'ELANG', 'ID'), ('AG2', 'PK9', 'RAJAWALI', 'SG')"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    for (const auto& [name, flag] : {std::pair{"ELANG", "ID"}, std::pair{"RAJAWALI", "SG"}}) {
        script.act([name](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QAbstractItemView* view = list->widgets().lsvData;
            const QModelIndexList found = view->model()->match(view->model()->index(0, 1), Qt::DisplayRole,
                                                               QString::fromLatin1(name), 1, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            view->setCurrentIndex(found.first());
            list->widgets().cmdOK->click();
        });
        QTest::keyClick(ui.txtcarier, Qt::Key_A);
        QCOMPARE(ui.txtcarier->text(), QString::fromLatin1(name));
        QCOMPARE(ui.txtcariereg->text(), QStringLiteral("PK9"));
        QCOMPARE(ui.txt_flag->text(), QString::fromLatin1(flag));
    }
    // The aircraft of the line chosen deleted elsewhere while the list was
    // open: no flag is found for it, and the flag of the carrier chosen
    // before does not stay beside the new one.
    script.act([&home](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QAbstractItemView* view = list->widgets().lsvData;
        const QModelIndexList found = view->model()->match(view->model()->index(0, 1), Qt::DisplayRole,
                                                           QStringLiteral("ELANG"), 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        view->setCurrentIndex(found.first());
        home.exec(QStringLiteral("DELETE FROM tblKapal WHERE regkapal = 'PK9'"));
        list->widgets().cmdOK->click();
    });
    QTest::keyClick(ui.txtcarier, Qt::Key_A);
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("ELANG"));
    QCOMPARE(ui.txt_flag->text(), QString());
}

// The arrival rows list is read again after every save, delete and "Tambah":
// the Delete key then takes the line still highlighted (the one the clerk
// chose before), never a first line nothing showed as chosen.
void TestJkspWindows::arrivalRowDeleteTakesTheLineHighlighted()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, jamtiba, jamjalan) "
                             "VALUES (?, '000002', '2021-03-05', 'V2', '10:00', '12:00'), "
                             "(?, '000003', '2021-03-06', 'V3', '10:00', '12:00')"),
              {car, car});
    auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(nodatang) FROM (SELECT nodatang FROM tblDetilPKK "
                                          "WHERE car = ? ORDER BY nodatang)"), {car}).toString();
    };
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    auto* list = d->widgets().lst_detjksp;
    // Changed and saved, the row stays the highlighted line.
    list->setCurrentItem(list->topLevelItem(1));
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(1), 0);
    type(d->widgets().txtNovoy, QStringLiteral("V22"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ? AND nodatang = '000002'"), {car})
                 .toString(), QStringLiteral("V22"));
    script.answer(int(MsgBoxResult::Yes));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(rows(), QStringLiteral("000001,000003"));
    // Its row gone, no other line takes its place: Delete asks for a choice
    // and deletes nothing.
    QVERIFY(!list->currentItem() && list->selectedItems().isEmpty());
    script.clear();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(rows(), QStringLiteral("000001,000003"));
    QCOMPARE(script.shown().size(), 1);
    QVERIFY(script.shown().first().prompt.contains(QStringLiteral("Pilih dokumen lagi")));
    // The line chosen is the one deleted.
    list->setCurrentItem(list->topLevelItem(1));
    script.answer(int(MsgBoxResult::Yes));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(rows(), QStringLiteral("000001"));
    // A line opened whose row another program deleted: told, and no line is
    // highlighted after, so Delete takes nothing.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, jamtiba, jamjalan) "
                             "VALUES (?, '000004', '2021-03-07', 'V4', '10:00', '12:00')"),
              {car});
    d->button(DetJkspButton::Add)->click();
    d->button(DetJkspButton::Cancel)->click();
    QCOMPARE(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(1));
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ? AND nodatang = '000004'"), {car});
    script.clear();
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(1), 0);
    QVERIFY(!list->currentItem());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(rows(), QStringLiteral("000001"));
    QCOMPARE(script.shown().size(), 2);
    d->close();
}

void TestJkspWindows::newDocumentThroughArrivalRowsToReady()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    ui.dtpTgaju->setDate(kTgaju);
    type(ui.txtKdkpbc, kOffice, true);
    QCOMPARE(ui.lblDesKPBC->text(), QStringLiteral("KPU BC TANJUNG PRIOK"));
    chooseShip(&w, QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R001"));
    QCOMPARE(ui.txtGrt->text(), QStringLiteral("1000.50"));
    QCOMPARE(ui.txtLOA->text(), QStringLiteral("120.00"));
    QCOMPARE(ui.txtHaluan->text(), QString());  // drafts come only from the stored row
    QCOMPARE(ui.txtFlagvoy->text(), QStringLiteral("ID"));
    QCOMPARE(ui.lblCountry->text(), QStringLiteral("DODERAZOZN"));
    type(ui.txtPelbkr, QStringLiteral("IDTPP"), true);
    QCOMPARE(ui.lblPelbkr->text(), QStringLiteral("TANJUNG PRIOK"));

    script.answer(0).answer(0);  // "Ya" to saving, "Ya" to saving it incomplete
    nav(&w, SaveButton)->click();
    const QString car = carOf(QStringLiteral("700041"));
    QCOMPARE(car.size(), 26);
    QCOMPARE(headerColumn(home, "car", car), car);
    QCOMPARE(headerColumn(home, "kddok", car), QStringLiteral("957"));
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("00"));
    QCOMPARE(mboxPrompts(script),
             (QStringList{"Apakah data akan disimpan ?", "Dokumen JKSP belum lengkap.\r\nAnda tetap ingin menyimpannya ?"}));
    const QStringList status = mboxPrompts(script, DialogRequest::StatusText);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status[0],
             QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n"
                            "\r\n- Draft depan (haluan) kapal belum diisi.\r\n- Draft belakang (buritan) kapal belum diisi."
                            "\r\n  (Draft tidak diketik di jendela JKSP: tersimpan 0 saat dokumen disimpan.)"
                            "\r\n- Detil kedatangan kapal belum diisi."));
    QVERIFY(!w.entryFlag());
    QCOMPARE(w.currentCar(), car);
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("EDIT"));
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("0"));

    // The arrival rows.
    nav(&w, JkspButton::ArrivalRows)->click();
    frmDetJKSP* d = detailWindow();
    QVERIFY(d);
    QVERIFY(!w.isEnabled());
    QCOMPARE(d->widgets().lblCar->text(), car);
    QCOMPARE(d->widgets().txtTgaju->text(), QStringLiteral("03-03-2021"));
    d->button(DetJkspButton::Add)->click();
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000041"));
    QVERIFY(!d->widgets().frm_edt->isHidden());
    QTest::keyClicks(d->widgets().txtNovoy, QStringLiteral("v01a"));
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V01A"));
    type(d->widgets().txtJamtiba, QStringLiteral("8:5"), true);
    type(d->widgets().txtJamjalan, QStringLiteral("23:59"), true);
    script.clear();
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(mboxPrompts(script), QStringList{"Apakah data akan disimpan ?"});
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy || '|' || jamtiba || '|' || jamjalan || '|' || tgvoy FROM "
                                        "tblDetilPKK WHERE car = ? AND nodatang = '000041'"),
                         {car})
                 .toString(),
             QStringLiteral("V01A|08:05|23:59|") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(ReadSetting(10), QStringLiteral("000042"));
    QVERIFY(d->widgets().frm_edt->isHidden());
    auto* list = d->widgets().lst_detjksp;
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("V01A"));

    // A wrong arrival time is refused and nothing is stored.
    d->button(DetJkspButton::Add)->click();
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000042"));
    type(d->widgets().txtNovoy, QStringLiteral("V02"));
    type(d->widgets().txtJamtiba, QStringLiteral("24:00"), true);
    type(d->widgets().txtJamjalan, QStringLiteral("10:00"), true);
    script.clear();
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Pengisian jam tiba salah.\r\nFormat = HH:mm"));
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(script.last().icon, 3);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 1);
    QCOMPARE(ReadSetting(10), QStringLiteral("000042"));
    QVERIFY(d->button(DetJkspButton::Save)->isEnabled());
    QVERIFY(!d->button(DetJkspButton::Close)->isEnabled());

    // A missing item.
    type(d->widgets().txtJamtiba, QString());
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Detil JKSP belum lengkap."));

    d->button(DetJkspButton::Cancel)->click();
    QVERIFY(d->widgets().frm_edt->isHidden());
    d->button(DetJkspButton::Close)->click();
    QCoreApplication::processEvents();
    QVERIFY(w.isEnabled());

    // "Cek" now finds nothing missing.
    script.clear();
    ui.cmdCek->click();
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("01"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
    QCOMPARE(mboxPrompts(script, DialogRequest::StatusText),
             QStringList{"Status dokumen = READY\r\n=====================\r\n"});
}

// A stored voyage longer than its box's typing limit is shown whole and a
// save that did not change it stores it whole; typing is still held to the
// limit.
void TestJkspWindows::arrivalRowKeepsLongStoredVoyage()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    const QString voyage = QStringLiteral("VOY0123456789");
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoy = ? WHERE car = ?"), {voyage, car});
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    auto* list = d->widgets().lst_detjksp;
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QLineEdit* box = d->widgets().txtNovoy;
    QCOMPARE(box->text(), voyage);
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("X"));
    QCOMPARE(box->text(), voyage);
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(), voyage);

    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("v0123456789"));
    QCOMPARE(box->text(), QStringLiteral("V012345"));
    d->close();
}

// Another program adds, deletes or changes an arrival row of the JKSP shown
// while the question of "Hapus" is open: the JKSP is not deleted with rows the clerk
// was not asked about, and the clerk is told.
void TestJkspWindows::deleteKeepsArrivalRowsChangedMeanwhile_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("rows");
    QTest::newRow("row added") << "INSERT INTO tblDetilPKK (car, nodatang, tgdatang) SELECT car, '000002', "
                                  "'2021-03-05' FROM tblHeaderPKK"
                               << "000001,000002";
    QTest::newRow("row deleted") << "DELETE FROM tblDetilPKK WHERE nodatang = '000001'" << "000003";
    QTest::newRow("row's values changed") << "UPDATE tblDetilPKK SET tgdatang = '2021-03-09'" << "000001";
}

void TestJkspWindows::deleteKeepsArrivalRowsChangedMeanwhile()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, rows);
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    if (rows == QLatin1String("000003"))
        home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, '000003', '2021-03-06')"),
                  {car});
    DialogScript script;
    frmJKSP w;
    w.show();
    script.meanwhile([&] {
        home.exec(elsewhere);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activate);
    });
    script.answer(0).answer(0);
    nav(&w, DeleteButton)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nodatang) FROM (SELECT nodatang FROM tblDetilPKK "
                                        "ORDER BY nodatang)"))
                 .toString(),
             rows);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().prompt, BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
}

// Another program deletes the JKSP whose arrival rows window is open and
// stores another under its number (another ship), its arrival rows as they
// were, while the question of "Simpan" or "Delete Detil" is open: the
// arrival rows of the JKSP stored anew are neither changed nor deleted, and
// the clerk is told.
void TestJkspWindows::arrivalRowsOfAJkspStoredAnewElsewhereAreKept_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("Simpan") << true;
    QTest::newRow("Delete Detil") << false;
}

void TestJkspWindows::arrivalRowsOfAJkspStoredAnewElsewhereAreKept()
{
    QFETCH(bool, save);
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    const auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(nodatang || '=' || ifnull(novoy, '')) FROM tblDetilPKK"))
            .toString();
    };
    const QString before = rows();
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    auto* list = d->widgets().lst_detjksp;
    list->setCurrentItem(list->topLevelItem(0));
    if (save) {
        Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
        d->widgets().txtNovoy->clear();
        QTest::keyClicks(d->widgets().txtNovoy, QStringLiteral("V9"));
    }
    script.meanwhile([&] {
        home.exec(QStringLiteral("CREATE TEMP TABLE was AS SELECT * FROM tblHeaderPKK"));
        home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
        home.exec(QStringLiteral("UPDATE was SET nmkapal = 'KAPAL LAIN', regkapal = 'REG999'"));
        home.exec(QStringLiteral("INSERT INTO tblHeaderPKK SELECT * FROM was"));
    });
    script.answer(save ? 0 : int(MsgBoxResult::Yes)).answer(0);
    if (save) {
        d->button(DetJkspButton::Save)->click();
    } else {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
    }
    QCOMPARE(rows(), before);
    QCOMPARE(script.count(), 2);
    QVERIFY2(script.last().prompt.contains(QStringLiteral("di tempat lain")), qPrintable(script.last().prompt));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal FROM tblHeaderPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("KAPAL LAIN"));
    d->close();
}

// The JKSP whose arrival rows window is open (a row being typed there) is
// not given a new agenda number from under it; once that window is closed
// the renumbering goes, the row with its document.
void TestJkspWindows::renumberWaitsForTheArrivalRowsWindow()
{
    TestHome home;
    setUp(home);
    const QString car = carOf(QStringLiteral("700001"));
    addDocument(home, car, QStringLiteral("700001"), QStringLiteral("00"));
    const auto cars = [&] { return home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblDetilPKK")).toString(); };
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    Q_EMIT d->widgets().lst_detjksp->itemDoubleClicked(d->widgets().lst_detjksp->topLevelItem(0), 0);
    QLineEdit* box = d->widgets().txtNovoy;
    box->clear();
    QTest::keyClicks(box, QStringLiteral("V9"));
    frmUpdate renumber;
    renumber.widgets().txtNolama->setText(QStringLiteral("700001"));
    renumber.widgets().dtpTglama->setDate(kTgaju);
    renumber.widgets().txtNobaru->setText(QStringLiteral("700060"));
    script.clear();
    renumber.widgets().cmdUbah->click();
    QCOMPARE(script.prompts(), QStringList{SaveOrCancelFirstMessage()});
    QCOMPARE(cars(), car);
    QCOMPARE(box->text(), QStringLiteral("V9"));

    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK")).toString(), QStringLiteral("V9"));
    d->close();
    script.clear();
    renumber.widgets().cmdUbah->click();
    QCOMPARE(script.count(), 0);
    QCOMPARE(cars(), kOffice + kNoreg + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("700060"));
}

// The window answers whether it holds typed input: a new row, or a stored
// row once a box is edited; not a row only shown, nor after the save.
void TestJkspWindows::arrivalRowHoldsTypedInput()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d && !HoldsTypedInput(d));
    d->button(DetJkspButton::Add)->click();
    QVERIFY(HoldsTypedInput(d));
    d->button(DetJkspButton::Cancel)->click();
    QVERIFY(!HoldsTypedInput(d));

    auto* list = d->widgets().lst_detjksp;
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QVERIFY(!HoldsTypedInput(d));
    d->widgets().txtNovoy->end(false);
    QTest::keyClicks(d->widgets().txtNovoy, QStringLiteral("2"));
    QVERIFY(HoldsTypedInput(d));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QVERIFY(!HoldsTypedInput(d));
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(), QStringLiteral("V12"));
    d->close();
}

void TestJkspWindows::arrivalRowShowsVoyageAsStored()
{
    // A voyage stored in small letters is shown, left and saved as stored;
    // typing upper-cases.
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET novoy = 'v12a' WHERE car = ?"), {car});
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    auto* list = d->widgets().lst_detjksp;
    QLineEdit* box = d->widgets().txtNovoy;
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(box->text(), QStringLiteral("v12a"));
    leave(box);
    QCOMPARE(box->text(), QStringLiteral("v12a"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("v12a"));

    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("b"));
    leave(box);
    QCOMPARE(box->text(), QStringLiteral("V12AB"));
    d->close();
}

// A stored arrival row with a time without its colon and a voyage in lower
// case (another installation's): opened, its boxes left, saved: both stay.
void TestJkspWindows::arrivalRowKeepsWhatWasNotTyped()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET jamtiba = '1000', novoy = 'v\u00e901'"));
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    auto* list = d->widgets().lst_detjksp;
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    for (QLineEdit* box : {d->widgets().txtNovoy, d->widgets().txtJamtiba, d->widgets().txtJamjalan}) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT jamtiba || '/' || novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("1000/v\u00e901"));

    // Another program changes the row's times while the clerk types its
    // voyage: the save writes the voyage and leaves their times.
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET jamtiba = '0815', jamjalan = '2230', tgtiba = '2011-03-20' WHERE car = ?"),
              {car});
    d->widgets().txtNovoy->clear();
    QTest::keyClicks(d->widgets().txtNovoy, QStringLiteral("v2"));
    script.clear();
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy || '/' || jamtiba || '/' || jamjalan || '/' || tgtiba FROM tblDetilPKK "
                                        "WHERE car = ?"), {car}).toString(),
             QStringLiteral("V2/0815/2230/2011-03-20"));

    // The row deleted by the other program while its line is listed: the
    // double click says so and opens nothing to save.
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {car});
    script.clear();
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(script.prompts(), QStringList{"Data kedatangan 000001 sudah tidak ada."});
    QVERIFY(!d->button(DetJkspButton::Save)->isEnabled());
    QCOMPARE(list->topLevelItemCount(), 0);

    // Deleted by the other program after the clerk opened it: the save says
    // so and stores nothing, so the delete stays done; what was typed stays
    // in view.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, jamtiba, jamjalan) "
                             "VALUES (?, '000001', '2011-03-16', 'V3', '10:00', '11:00')"),
              {car});
    d->close();
    d = w.openDetail();
    QVERIFY(d);
    list = d->widgets().lst_detjksp;
    QCOMPARE(list->topLevelItemCount(), 1);
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {car});
    d->widgets().txtNovoy->clear();
    QTest::keyClicks(d->widgets().txtNovoy, QStringLiteral("v4"));
    script.clear();
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(script.prompts(), QStringList({"Apakah data akan disimpan ?", "Data kedatangan 000001 sudah tidak ada."}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 0);
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V4"));
    QCOMPARE(list->topLevelItemCount(), 0);
}

void TestJkspWindows::arrivalRowNumberAlreadyHeld()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    WriteSetting(10, QStringLiteral("000001"));  // set back by hand to a number the document holds
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    d->button(DetJkspButton::Add)->click();
    type(d->widgets().txtNovoy, QStringLiteral("NEW"));
    type(d->widgets().txtJamtiba, QStringLiteral("01:00"));
    type(d->widgets().txtJamjalan, QStringLiteral("02:00"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Nomor referensi kedatangan ini sudah ada."));
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("V1"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000001"));
    QVERIFY(d->button(DetJkspButton::Save)->isEnabled());

    // Changing the stored row by a double-click stores the change.
    auto* list = d->widgets().lst_detjksp;
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000001"));
    QCOMPARE(d->widgets().txtJamtiba->text(), QStringLiteral("10:00"));
    d->widgets().txtNovoy->clear();
    QTest::keyClicks(d->widgets().txtNovoy, QStringLiteral("v9"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("V9"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000001"));
    d->close();
}

// The arrival counter is shared with the RKSP agenda numbers: a number
// given to an RKSP while a new arrival row was open is not stored a second
// time, and the counter never goes back.
void TestJkspWindows::arrivalRowNumberTakenMeanwhile()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"), false);
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    d->button(DetJkspButton::Add)->click();
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000041"));
    type(d->widgets().txtNovoy, QStringLiteral("V7"));
    type(d->widgets().txtJamtiba, QStringLiteral("01:00"));
    type(d->widgets().txtJamjalan, QStringLiteral("02:00"));
    // Two new RKSPs in their window meanwhile.
    QCOMPARE(RkspRecord::TakeAgendaNumber(), QStringLiteral("000041"));
    QCOMPARE(RkspRecord::TakeAgendaNumber(), QStringLiteral("000042"));

    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Nomor referensi kedatangan 000041 sudah diberikan")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 0);
    QCOMPARE(ReadSetting(10), QStringLiteral("000043"));
    // The next free number is in the box, what was typed stays.
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000043"));
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V7"));
    QVERIFY(d->button(DetJkspButton::Save)->isEnabled());

    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT nodatang FROM tblDetilPKK WHERE car = ? AND novoy = 'V7'"), {car}).toString(),
             QStringLiteral("000043"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000044"));
    d->close();
}

// The counter set back by hand to a number another document holds (an
// RKSP's agenda number, another JKSP's arrival row): the row is not stored
// under it, as a response could not tell the two arrivals apart; the counter
// moves past the numbers held and the clerk saves with the next one.
void TestJkspWindows::arrivalRowNumberHeldByAnotherDocument()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"), false);
    // An RKSP holds 000041, another JKSP's arrival row 000042.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen) "
                             "VALUES (?, '000041', '2021-03-03', '781', '00', 'AG1')"),
              {carOf(QStringLiteral("000041"))});
    addDocument(home, carOf(QStringLiteral("700002")), QStringLiteral("700002"), QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nodatang = '000042' WHERE car = ?"), {carOf(QStringLiteral("700002"))});
    DialogScript script;
    frmJKSP w;
    w.ShowChosenDocument(car);
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    d->button(DetJkspButton::Add)->click();
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000041"));
    type(d->widgets().txtNovoy, QStringLiteral("V7"));
    type(d->widgets().txtJamtiba, QStringLiteral("01:00"));
    type(d->widgets().txtJamjalan, QStringLiteral("02:00"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Nomor referensi kedatangan 000041 sudah diberikan")),
             qPrintable(script.last().prompt));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 0);
    QCOMPARE(ReadSetting(10), QStringLiteral("000043"));
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000043"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT nodatang FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("000043"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000044"));
    d->close();
}

// The carrier list opens on any key, also while browsing; what it writes
// there only shows. "Ubah" starts from the stored document, so "Simpan"
// keeps its carrier.
void TestJkspWindows::carrierChosenWhileBrowsingIsNotSaved()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET moda = '2', nmkapal = 'GARUDA', regkapal = 'PK1', flagvoy = 'ID'"));
    const QString before = home.scalar(QStringLiteral("SELECT nmkapal || regkapal || flagvoy FROM tblHeaderPKK")).toString();
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("GARUDA"));
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        list->selectKey(QStringLiteral("R002"));
        list->Keynya = QStringLiteral("R002");
    });
    QTest::keyClick(ui.txtcarier, Qt::Key_A);
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("KAPAL LAIN"));
    nav(&w, EditButton)->click();
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("GARUDA"));
    QCOMPARE(ui.txt_flag->text(), QStringLiteral("ID"));
    script.answer(0);
    script.answer(0);
    nav(&w, SaveButton)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmkapal || regkapal || flagvoy FROM tblHeaderPKK")).toString(), before);
}

// The header shows the status the arrival rows window left: EDIT after the
// last row of a READY document went.
void TestJkspWindows::lastArrivalRowDeletedShowsEdit()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("01"));
    DialogScript script;
    frmJKSP w;
    w.show();
    QCOMPARE(w.widgets().txtStatus->text(), QStringLiteral("READY"));
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    auto* list = d->widgets().lst_detjksp;
    list->setCurrentItem(list->topLevelItem(0));
    script.answer(int(MsgBoxResult::Yes));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("00"));
    d->close();
    QCoreApplication::processEvents();
    QTRY_COMPARE(w.widgets().txtStatus->text(), QStringLiteral("EDIT"));
}

// A plain Enter never drops the row being typed: Enter from the last field
// reaches "Simpan" and the delete question answers Enter with "No". Closing
// the entry with its small button hides it and keeps the boxes' texts, a
// double-click while adding goes to changing that line, abandoning the new
// row, and neither asks.
void TestJkspWindows::arrivalRowKeepsWhatWasTyped()
{
    InstallKeyboardRules();
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    WriteSetting(10, QStringLiteral("000005"));
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    d->show();
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
    QWidget* entry = d->widgets().frm_edt;
    auto* list = d->widgets().lst_detjksp;

    d->button(DetJkspButton::Add)->click();
    auto* last = d->widgets().dtpTgjalan;
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d->button(DetJkspButton::Save));

    type(d->widgets().txtNovoy, QStringLiteral("V7"));
    script.clear();
    d->widgets().cmd_cls_edt->click();
    QCOMPARE(script.count(), 0);
    QVERIFY(entry->isHidden());
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V7"));
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000005"));
    QVERIFY(!d->button(DetJkspButton::Save)->isEnabled());
    QVERIFY(d->button(DetJkspButton::Add)->isEnabled());
    QVERIFY(d->widgets().txtNovoy->isReadOnly());

    // A double-click while adding changes the line, the new row abandoned:
    // its number stays free and nothing is stored.
    d->button(DetJkspButton::Add)->click();
    type(d->widgets().txtNovoy, QStringLiteral("V8"));
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(script.count(), 0);
    QVERIFY(!entry->isHidden());
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000001"));
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V1"));
    type(d->widgets().txtNovoy, QStringLiteral("V9"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nodatang || novoy) FROM tblDetilPKK WHERE car = ?"), {car})
                 .toString(),
             QStringLiteral("000001V9"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000005"));

    // The delete question answers Enter with "No".
    script.answer(int(MsgBoxResult::No));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Delete Detil ? "));
    QCOMPARE(script.last().buttons.value(script.last().defaultButton), QStringLiteral("No"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 1);
    d->close();
}

// The close boxes close in every state, asking nothing and storing nothing:
// the arrival rows window with a row open gives the JKSP window back, the
// JKSP window while adding or changing drops the entry as "Batal" does.
void TestJkspWindows::closeBoxesCloseUnasked()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    WriteSetting(10, QStringLiteral("000005"));
    DialogScript script;
    frmJKSP w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    QPointer<frmDetJKSP> rows(d);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY(!w.isEnabled());
    d->button(DetJkspButton::Add)->click();
    type(d->widgets().txtNovoy, QStringLiteral("V7"));
    type(d->widgets().txtJamtiba, QStringLiteral("01:00"));
    type(d->widgets().txtJamjalan, QStringLiteral("02:00"));
    QVERIFY(closeByFrame(d));
    QTRY_VERIFY(rows.isNull() || !rows->isVisible());
    QCOMPARE(script.count(), 0);
    QVERIFY(w.isEnabled());
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 1);
    QCOMPARE(ReadSetting(10), QStringLiteral("000005"));

    // Changing a document: closed, the change not stored.
    nav(&w, EditButton)->click();
    QVERIFY(w.entryFlag());
    type(w.widgets().txtNmnahkoda, QStringLiteral("DIUBAH"));
    QVERIFY(closeByFrame(&w));
    QCOMPARE(script.count(), 0);
    QVERIFY(!w.entryFlag());
    QCOMPARE(headerColumn(home, "nmnahkoda", car), QStringLiteral("BUDI"));

    // Adding: closed, no row stored.
    frmJKSP again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    nav(&again, AddButton)->click();
    QVERIFY(again.entryFlag());
    QVERIFY(closeByFrame(&again));
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
}

void TestJkspWindows::queuedDocumentRefusals()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("02"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));
    nav(&w, EditButton)->click();
    nav(&w, DeleteButton)->click();
    ui.cmdCek->click();
    QCOMPARE(mboxPrompts(script), (QStringList{"Dokumen sudah tidak dapat diubah lagi.", "Dokumen ini tidak dapat dihapus.",
                                               "Status dokumen : QUEUED\r\nDokumen ini siap dikirim."}));
    QCOMPARE(script.shown()[0].title, QStringLiteral("Informasi"));
    QCOMPARE(script.shown()[0].icon, 4);
    QVERIFY(!w.entryFlag());
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("02"));

    // The arrival rows of a sent document stay as they were sent: no new
    // row, no change of a row (it can still be opened to be read), no delete.
    frmDetJKSP* d = w.openDetail();
    script.clear();
    d->button(DetJkspButton::Add)->click();
    QCOMPARE(mboxPrompts(script), QStringList{"Dokumen sudah tidak dapat diubah lagi."});
    QVERIFY(d->widgets().frm_edt->isHidden());
    auto* list = d->widgets().lst_detjksp;
    QCOMPARE(list->topLevelItemCount(), 1);
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QVERIFY(!d->widgets().frm_edt->isHidden());
    type(d->widgets().txtNovoy, QStringLiteral("V9"));
    script.clear();
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(mboxPrompts(script), QStringList{"Dokumen sudah tidak dapat diubah lagi."});  // nothing asked
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V9"));  // kept in view until "Batal"
    d->button(DetJkspButton::Cancel)->click();
    script.clear();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(mboxPrompts(script), QStringList{"Dokumen sudah tidak dapat diubah lagi."});
    QCOMPARE(script.count(), 1);  // nothing asked
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT novoy FROM tblDetilPKK WHERE car = ?"), {car}).toString(),
             QStringLiteral("V1"));
    d->close();
}

void TestJkspWindows::emptyWindow()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.cboModa->currentText(), QString());
    QVERIFY(!ui.pic_laut->isHidden());  // the configured kind's panel
    nav(&w, EditButton)->click();
    nav(&w, DeleteButton)->click();
    ui.cmdCek->click();
    nav(&w, JkspButton::List)->click();
    QCOMPARE(mboxPrompts(script), (QStringList{"Tidak ada dokumen yang siap diedit.", "Tidak ada dokumen siap dihapus."}));
    nav(&w, JkspButton::ArrivalRows)->click();
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(script.last().prompt, QStringLiteral("Data Is Empty"));
    QVERIFY(!detailWindow());
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
}

void TestJkspWindows::browseDeleteAndSelection()
{
    TestHome home;
    setUp(home);
    const QString first = carOf(QStringLiteral("700001"));
    const QString second = carOf(QStringLiteral("700002"));
    addDocument(home, first, QStringLiteral("700001"), QStringLiteral("00"));
    addDocument(home, second, QStringLiteral("700002"), QStringLiteral("05"));
    // A document of another agent is listed too.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kdagen = 'AG2' WHERE car = ?"), {first});
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(w.currentCar(), second);
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("BC 1.0"));
    QCOMPARE(ui.lblDesKPBC->text(), QStringLiteral("KPU PRIOK"));
    QCOMPARE(ui.lblPelasal->text(), QStringLiteral("SINGAPORE"));
    nav(&w, NextRow)->click();
    QCOMPARE(w.currentCar(), second);
    nav(&w, PreviousRow)->click();
    nav(&w, PreviousRow)->click();
    QCOMPARE(w.currentCar(), first);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));

    w.strCar = second;
    w.get_selection();
    QCOMPARE(w.currentCar(), second);

    // Deleting a BC 1.0 document: "Tidak" keeps it, "Ya" removes it with its rows.
    script.answer(1);
    nav(&w, DeleteButton)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Anda yakin mau menghapus data ini ?"));
    QCOMPARE(script.last().buttonSet, 4);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 2);
    script.answer(0);
    nav(&w, DeleteButton)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {second}).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {second}).toInt(), 0);
    QCOMPARE(w.currentCar(), first);

    // The document asked about goes while the question is open and the
    // window, told, stands on another one: "Ya" deletes nothing the clerk
    // was not asked about, and says why.
    addDocument(home, second, QStringLiteral("700002"), QStringLiteral("00"));
    {
        frmJKSP again;
        QCOMPARE(again.currentCar(), second);
        script.clear();
        script.meanwhile([&home, second] {
            home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {second});
            home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {second});
            DocumentEvents::notify(DocumentEvents::arrival(), {second});
            QCoreApplication::processEvents();
        });
        script.answer(0);
        nav(&again, DeleteButton)->click();
        QCOMPARE(script.count(), 2);
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {first}).toInt(), 1);
        QCOMPARE(again.currentCar(), first);
    }

    // A car that no row has: empty fields, the navigation does nothing.
    w.strCar = QStringLiteral("X");
    w.get_selection();
    QCOMPARE(ui.txtNoaju->text(), QString());
    nav(&w, FirstRow)->click();
    QCOMPARE(ui.txtNoaju->text(), QString());
}

void TestJkspWindows::editAndSaveComplete()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    QVERIFY(w.entryFlag());
    QVERIFY(ui.txtNoaju->isReadOnly());
    QVERIFY(!ui.dtpTgaju->isEnabled());
    QVERIFY(!ui.txtKdkpbc->isReadOnly());
    QVERIFY(ui.txtKode->isReadOnly());
    type(ui.txtPelnext, QStringLiteral("IDSRG"), true);
    script.answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryFlag());
    QCOMPARE(headerColumn(home, "pelnext", car), QStringLiteral("IDSRG"));
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("01"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
    QCOMPARE(mboxPrompts(script, DialogRequest::StatusText), QStringList());
    QCOMPARE(w.currentCar(), car);

    // "Batal" of an edit keeps the stored values.
    nav(&w, EditButton)->click();
    type(ui.txtPelnext, QStringLiteral("IDSUB"));
    nav(&w, CancelButton)->click();
    QCOMPARE(ui.txtPelnext->text(), QStringLiteral("IDSRG"));
    QCOMPARE(headerColumn(home, "pelnext", car), QStringLiteral("IDSRG"));

    // The agent has left the agents table since the document was stored: a
    // change keeps the agent's identity, name and address the document holds.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET idagen = '0012345678901234', nmagen = 'PT AGEN SATU', "
                             "almagen = 'JL SATU 1' WHERE car = ?"),
              {car});
    home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen = 'AG1'"));
    nav(&w, EditButton)->click();
    type(ui.txtPelnext, QStringLiteral("IDSUB"), true);
    script.clear();
    script.answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY2(!w.entryFlag(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(headerColumn(home, "pelnext", car), QStringLiteral("IDSUB"));
    for (const auto& [column, stored] : {std::pair{"idagen", "0012345678901234"}, std::pair{"nmagen", "PT AGEN SATU"},
                                         std::pair{"almagen", "JL SATU 1"}})
        QCOMPARE(headerColumn(home, column, car), QString::fromLatin1(stored));
}

// Another copy of the program empties the port of unloading of an EDIT
// document this window shows (no notice reaches it): "Cek" judged the
// window's boxes and stored READY over the empty port. It refuses and shows
// the stored document.
void TestJkspWindows::cekRefusedWhenChangedElsewhere()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QVERIFY(!ui.txtPelbkr->text().isEmpty());
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET pelbkr = '' WHERE car = ?"), {car});
    ui.cmdCek->click();
    QCOMPARE(script.prompts(), QStringList{BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain)});
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("00"));
    QCOMPARE(ui.txtPelbkr->text(), QString());
}

// Another copy of the program changes the document shown, then "Ubah"
// here: the edit began on the older boxes and "Simpan" was refused as
// changed elsewhere, with what was typed. The stored document is shown
// before the edit begins.
void TestJkspWindows::editBegunAfterAChangeElsewhereShowsItFirst()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET pelbkr = 'IDSUB' WHERE car = ?"), {car});
    nav(&w, EditButton)->click();
    QCOMPARE(ui.txtPelbkr->text(), QStringLiteral("IDSUB"));
    script.clear();
    script.answer(0).answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY2(script.prompts().filter(QStringLiteral("diubah di tempat lain")).isEmpty(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(headerColumn(home, "pelbkr", car), QStringLiteral("IDSUB"));
    QVERIFY(!nav(&w, SaveButton)->isEnabled());
}

// The port and flag names stand in labels filled when the document was
// shown or the box left. A port or country deleted since (in its own window,
// or by another copy of the program) left the label standing, and the check
// judged the label: READY was stored with a code no table holds. The check
// looks the code up as it runs.
void TestJkspWindows::codeNamedOnShowingGoneBeforeTheCheck_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("byCheck");
    for (const bool byCheck : {false, true}) {
        QTest::addRow("%s, port of unloading", byCheck ? "Cek" : "Simpan")
            << "DELETE FROM tblPelabuhan WHERE kdport = 'IDTPP'" << "- Kode pelabuhan bongkar tidak terdaftar." << byCheck;
        QTest::addRow("%s, flag", byCheck ? "Cek" : "Simpan")
            << "DELETE FROM tblCountry WHERE kdcountry = 'ID'" << "- Kode bendera kapal tidak terdaftar." << byCheck;
    }
}

void TestJkspWindows::codeNamedOnShowingGoneBeforeTheCheck()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, line);
    QFETCH(bool, byCheck);
    TestHome home;
    setUp(home);
    const QString car = carOf(QStringLiteral("700001"));
    addDocument(home, car, QStringLiteral("700001"), QStringLiteral("00"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    if (!byCheck) {
        nav(&w, EditButton)->click();
        type(ui.txtPelasal, QStringLiteral("IDSUB"));
    }
    QVERIFY(!ui.lblCountry->text().isEmpty() && !ui.lblPelbkr->text().isEmpty());
    home.exec(elsewhere);
    script.clear();
    script.answer(0).answer(0);
    if (byCheck)
        ui.cmdCek->click();
    else
        nav(&w, SaveButton)->click();
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("00"));
    QCOMPARE(headerColumn(home, "pelasal", car), byCheck ? QStringLiteral("SGSIN") : QStringLiteral("IDSUB"));
    QVERIFY2(script.prompts().join(u'|').contains(line), qPrintable(script.prompts().join(u'|')));
}

// Tabbing through a stored value in small letters changes nothing: "Simpan"
// stores it as stored. What the clerk types is upper-cased.
void TestJkspWindows::editKeepsStoredCase()
{
    const struct
    {
        const char* column;
        const char* stored;
        QLineEdit* Ui::frmJKSP::*box;
        const char* typed;  // nullptr: the box is locked in an edit
    } cases[] = {
        {"regkapal", "r001", &Ui::frmJKSP::txtRegkapal, nullptr},
        {"nmnahkoda", "budi santoso", &Ui::frmJKSP::txtNmnahkoda, "ani"},
        {"flagvoy", "id", &Ui::frmJKSP::txtFlagvoy, "sg"},
    };
    for (const auto& c : cases) {
        TestHome home;
        const QString car = oneDocument(home, QStringLiteral("00"));
        home.exec(QStringLiteral("UPDATE tblHeaderPKK SET %1 = ?").arg(QString::fromLatin1(c.column)),
                  {QString::fromLatin1(c.stored)});
        DialogScript script;
        frmJKSP w;
        QLineEdit* box = w.widgets().*c.box;
        QCOMPARE(box->text(), QString::fromLatin1(c.stored));
        nav(&w, EditButton)->click();
        box->setFocus();
        leave(box);
        QCOMPARE(box->text(), QString::fromLatin1(c.stored));
        script.answer(0);
        nav(&w, SaveButton)->click();
        QVERIFY(!w.entryFlag());
        QCOMPARE(headerColumn(home, c.column, car), QString::fromLatin1(c.stored));
        if (!c.typed)
            continue;
        nav(&w, EditButton)->click();
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        leave(box);
        QCOMPARE(box->text(), QString::fromLatin1(c.typed).toUpper());
        script.answer(0);
        nav(&w, SaveButton)->click();
        QCOMPARE(headerColumn(home, c.column, car), QString::fromLatin1(c.typed).toUpper());
    }
}

void TestJkspWindows::incompleteSaveTidakAndBatal()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString question = QStringLiteral("Dokumen JKSP belum lengkap.\r\nAnda tetap ingin menyimpannya ?");

    // A new document: "Tidak" to saving it incomplete keeps the entry open
    // with nothing stored; "Batal" also puts the cursor on the agenda number.
    nav(&w, AddButton)->click();
    const QString noaju = ui.txtNoaju->text();
    ui.txtPelbkr->setFocus();
    script.answer(0).answer(1);
    nav(&w, SaveButton)->click();
    QCOMPARE(script.last().prompt, question);
    QCOMPARE(script.last().buttonSet, 5);
    QCOMPARE(script.last().icon, 5);
    QCOMPARE(script.last().defaultButton, 0);
    QVERIFY(w.entryFlag());
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    script.answer(0).answer(2);
    nav(&w, SaveButton)->click();
    QCOMPARE(script.last().prompt, question);
    QVERIFY(w.entryFlag());
    QCOMPARE(ui.txtNoaju->text(), noaju);
    QCOMPARE(QApplication::focusWidget(), ui.txtNoaju);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
    nav(&w, CancelButton)->click();
    QVERIFY(!w.entryFlag());

    // An edit: "Batal" goes back to the KPBC code, the stored row unchanged.
    QCOMPARE(w.currentCar(), car);
    nav(&w, EditButton)->click();
    QVERIFY(w.entryFlag());
    type(ui.txtPelbkr, QString());
    ui.txtPelbkr->setFocus();
    script.answer(0).answer(2);
    nav(&w, SaveButton)->click();
    QCOMPARE(script.last().prompt, question);
    QVERIFY(w.entryFlag());
    QCOMPARE(QApplication::focusWidget(), ui.txtKdkpbc);
    QCOMPARE(headerColumn(home, "pelbkr", car), QStringLiteral("IDTPP"));
}

void TestJkspWindows::fieldRules()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();

    type(ui.txtNoaju, QStringLiteral("7"), true);
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000007"));
    type(ui.txtNoaju, QString(), true);
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("000000"));
    QCOMPARE(script.last().prompt, QStringLiteral("Nomor aju tidak boleh 0."));

    script.clear();
    type(ui.txtFlagvoy, QStringLiteral("zz"), true);
    QCOMPARE(ui.txtFlagvoy->text(), QStringLiteral("ZZ"));
    QCOMPARE(mboxPrompts(script), QStringList{"Tidak ada kode negara tersebut."});

    type(ui.txtPelasal, QStringLiteral("XXXXX"), true);
    QCOMPARE(ui.txtPelasal->text(), QString());
    type(ui.txtPelasal, QStringLiteral("SGSIN"), true);
    QCOMPARE(ui.lblPelasal->text(), QStringLiteral("SINGAPORE"));
    QCOMPARE(mboxPrompts(script).size(), 1);

    chooseShip(&w, QStringLiteral("[ R002 ] KAPAL LAIN"));
    QCOMPARE(script.last().prompt, QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."));
    QCOMPARE(ui.cboNmkapal->currentText(), QString());

    // The kind switches the panels; a kind typed by hand only when it begins with 1, 2 or 3.
    ui.cboModa->setEditText(QStringLiteral("2 - Air Craft"));
    QVERIFY(ui.pic_laut->isHidden());
    QVERIFY(!ui.pic_Udara->isHidden());
    ui.cboModa->setEditText(QStringLiteral("X"));
    QVERIFY(!ui.pic_Udara->isHidden());
    ui.cboModa->setEditText(QStringLiteral("3 - Land Tools"));
    QVERIFY(ui.pic_laut->isHidden() && ui.pic_Udara->isHidden());

    // In browse mode the agenda and flag rules rest.
    script.answer(1);
    nav(&w, CancelButton)->click();
    script.clear();
    type(ui.txtFlagvoy, QStringLiteral("zz"), true);
    QCOMPARE(script.count(), 0);
}

void TestJkspWindows::allAgentsUser()
{
    TestHome home;
    setUp(home, QStringLiteral("QAV"));
    DialogScript script;
    {
        // The all-agents code stored with blanks around it (as the RKSP
        // window reads it).
        LogInAs(QStringLiteral(" QAV "));
        frmJKSP padded;
        nav(&padded, AddButton)->click();
        QVERIFY(!padded.widgets().txtKode->isReadOnly());
        QCOMPARE(padded.widgets().txtKode->text(), QString());
        nav(&padded, CancelButton)->click();
        LogInAs(QStringLiteral("QAV"));
        WriteSetting(9, QStringLiteral("700041"));
    }
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    QVERIFY(!ui.txtKode->isReadOnly());
    QCOMPARE(ui.txtKode->text(), QString());
    QCOMPARE(ui.txtNmnahkoda->text(), QString());

    type(ui.txtKode, QStringLiteral("ZZZ"), true);
    QCOMPARE(script.last().prompt, QStringLiteral("Kode agen sodravemi tidak terdaftar. Gunakan tombol F1."));
    QCOMPARE(ui.txtKode->text(), QString());

    // F1 takes the agent chosen in the search.
    script.act(chooseInSearch(QStringLiteral("AG2")));
    f1(ui.txtKode);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
    leave(ui.txtKode);
    QCOMPARE(ui.lblNmagen->text(), QStringLiteral("PT AGEN DUA"));
    QCOMPARE(ui.txtNmnahkoda->text(), QStringLiteral("SITI"));
    QCOMPARE(ui.cboNmkapal->count(), 1);
    chooseShip(&w, QStringLiteral("[ R002 ] KAPAL LAIN"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R002"));
    // The notifier typed after the agent stays when the agent box is
    // passed again without typing.
    type(ui.txtNmnahkoda, QStringLiteral("WATI"), true);
    ui.txtKode->setFocus();
    leave(ui.txtKode);
    QCOMPARE(ui.txtNmnahkoda->text(), QStringLiteral("WATI"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R002"));

    // The document carries the chosen agent's number.
    ui.dtpTgaju->setDate(kTgaju);
    script.answer(0).answer(0);
    nav(&w, SaveButton)->click();
    const QString car = QStringLiteral("040100") + QStringLiteral("654321") + QStringLiteral("20210303700041");
    QCOMPARE(headerColumn(home, "kdagen", car), QStringLiteral("AG2"));
    QVERIFY(ui.txtKode->isReadOnly());
}

void TestJkspWindows::pickersWriteBack()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();

    script.act([](QObject* picker) {
        auto* p = qobject_cast<frmListPelabuhan*>(picker);
        p->myPort = QStringLiteral("IDTPP");
        p->ket = QStringLiteral("Tanjung Priok");
    });
    f1(ui.txtPelbkr);
    QCOMPARE(ui.txtPelbkr->text(), QStringLiteral("IDTPP"));
    QCOMPARE(ui.lblPelbkr->text(), QStringLiteral("Tanjung Priok"));

    // Any key in the carrier box opens the carrier list.
    ui.cboModa->setEditText(QStringLiteral("2 - Air Craft"));
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        list->selectKey(QStringLiteral("R002"));
        list->Keynya = QStringLiteral("R002");
    });
    QTest::keyClick(ui.txtcarier, Qt::Key_A);
    QCOMPARE(ui.txtcariereg->text(), QStringLiteral("R002"));
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("KAPAL LAIN"));
    QCOMPARE(ui.txt_flag->text(), QStringLiteral("SG"));

    // A carrier the list hands over is written whole, however long its
    // registration (a merged vessel list) or name: a cut registration would
    // name another carrier.
    const QString longName = QStringLiteral("MASKAPAI PENERBANGAN NUSANTARA JAY");
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES ('AG1', 'PK12345', ?, 'ID')"),
              {longName});
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        list->selectKey(QStringLiteral("PK12345"));
        list->Keynya = QStringLiteral("PK12345");
    });
    const int shown = script.count();
    QTest::keyClick(ui.txtcariereg, Qt::Key_B);
    QCOMPARE(script.count(), shown + 1);
    QCOMPARE(ui.txtcariereg->text(), QStringLiteral("PK12345"));
    QCOMPARE(ui.txtcarier->text(), longName);
    // Typing still stops at the box's maximum.
    ui.txtInformer->clear();
    QTest::keyClicks(ui.txtInformer, QString(35, u'A'));
    QCOMPARE(ui.txtInformer->text(), QString(30, u'A'));
}

// Each search writes only what was chosen in it: closed without a choice, the
// box keeps what it held, whatever an earlier search chose.
void TestJkspWindows::searchClosedWithoutChoiceWritesNothing()
{
    TestHome home;
    setUp(home, QStringLiteral("QAV"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();

    script.act(chooseInSearch(QStringLiteral("AG1")));
    f1(ui.txtKode);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));
    ui.txtKdkpbc->setText(QStringLiteral("040100"));
    script.act(closeSearch);
    f1(ui.txtKdkpbc);
    QCOMPARE(ui.txtKdkpbc->text(), QStringLiteral("040100"));

    script.act(chooseInSearch(QStringLiteral("KPU BC TANJUNG PRIOK")));
    f1(ui.txtKdkpbc);
    QCOMPARE(ui.txtKdkpbc->text(), kOffice);
    QCOMPARE(ui.lblDesKPBC->text(), kOffice + QStringLiteral("KPU BC TANJUNG PRIOK"));
    script.act(closeSearch);
    f1(ui.txtKode);
    QCOMPARE(ui.txtKode->text(), QStringLiteral("AG1"));

    // The port picker closed with "Tutup" leaves box and label as they were.
    ui.txtPelbkr->setText(QStringLiteral("IDTPP"));
    ui.lblPelbkr->setText(QStringLiteral("TANJUNG PRIOK"));
    script.act([](QObject* picker) { qobject_cast<QDialog*>(picker)->reject(); });
    f1(ui.txtPelbkr);
    QCOMPARE(ui.txtPelbkr->text(), QStringLiteral("IDTPP"));
    QCOMPARE(ui.lblPelbkr->text(), QStringLiteral("TANJUNG PRIOK"));
    QCOMPARE(script.pending(), 0);
}

// "Tambah" opens every box the clerk types into; the boxes the ship choice
// or the stored row fill (registration, GRT, LOA, drafts), the status and an
// ordinary user's agent code stay locked. Each open box takes typed keys.
void TestJkspWindows::entryOpensEveryTypedBox()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    nav(&w, AddButton)->click();
    const QList<QLineEdit*> locked{ui.txtRegkapal, ui.txtGrt, ui.txtLOA, ui.txtHaluan,
                                   ui.txtBuritan, ui.txtStatus, ui.txtKode};
    for (const bool air : {false, true}) {
        if (air)
            ui.cboModa->setEditText(QStringLiteral("2 - Air Craft"));
        for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
            const QString name = b->objectName();
            // The carrier boxes' keys open the carrier list.
            if (!b->isVisibleTo(&w) || !name.startsWith(QLatin1String("txt")) || name == QLatin1String("txtcarier")
                || name == QLatin1String("txtcariereg"))
                continue;
            const bool shouldLock = locked.contains(b);
            QVERIFY2((b->isReadOnly() || !b->isEnabled()) == shouldLock, qPrintable(name));
            if (shouldLock)
                continue;
            QSignalBlocker quiet(b);
            b->clear();
            b->setFocus();
            QTest::keyClicks(b, QStringLiteral("1"));
            QVERIFY2(!b->text().isEmpty(), qPrintable(name));
        }
    }
}

void TestJkspWindows::registration()
{
    TestHome home;
    setUp(home);
    WindowRegistry::instance().reset();
    registerArrivalJkspWindows();
    QVERIFY(WindowRegistry::instance().isRegistered(QStringLiteral("frmJKSP")));
    QVERIFY(WindowRegistry::instance().isRegistered(QStringLiteral("frmDetJKSP")));
    QVERIFY(!WindowRegistry::instance().load(QStringLiteral("frmDetJKSP")));
    QWidget* w = WindowRegistry::instance().load(QStringLiteral("frmJKSP"));
    QVERIFY(qobject_cast<frmJKSP*>(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Header Jadual Kedatangan Sarana Kavrindolo (JKSP)"));
    delete w;
    WindowRegistry::instance().reset();
}

// "Lihat" in the list the window's own list button opens shows the chosen
// document in the window, although the list kept the window disabled while
// it was open.
void TestJkspWindows::listChoiceShownInTheWindow()
{
    TestHome home;
    setUp(home);
    const QString first = carOf(QStringLiteral("700001"));
    const QString second = carOf(QStringLiteral("700002"));
    addDocument(home, first, QStringLiteral("700001"), QStringLiteral("00"));
    addDocument(home, second, QStringLiteral("700002"), QStringLiteral("05"));
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerArrivalJkspWindows();
    registerArrivalListWindows();
    DialogScript script;
    auto* w = qobject_cast<frmJKSP*>(registry.load(QStringLiteral("frmJKSP")));
    QVERIFY(w);
    QCOMPARE(w->currentCar(), second);
    nav(w, JkspButton::List)->click();
    auto* list = qobject_cast<frmListJKSP*>(registry.window(QStringLiteral("frmListJKSP")));
    QVERIFY(list);
    QVERIFY(!w->isEnabled());
    QTreeView* rows = list->widgets().lvRKSP;
    int row = -1;
    for (int r = 0; r < rows->model()->rowCount(); ++r)
        if (rows->model()->index(r, 0).data().toString() == QLatin1String("700001"))
            row = r;
    QVERIFY(row >= 0);
    rows->setCurrentIndex(rows->model()->index(row, 0));
    list->widgets().cmdProses->click();
    QCOMPARE(script.prompts(), QStringList());
    QCOMPARE(w->currentCar(), first);
    QVERIFY(w->isEnabled());
    delete list;
    delete w;
    registry.reset();
}

// The list opened from the menu while the arrival rows window holds the JKSP
// window, then closed: the JKSP window stays held, moves to no other
// document, and a row added is stored under the document the rows window shows.
void TestJkspWindows::arrivalRowsKeepTheirDocumentThroughAList()
{
    TestHome home;
    setUp(home);
    const QString first = carOf(QStringLiteral("700001"));
    const QString second = carOf(QStringLiteral("700002"));
    addDocument(home, first, QStringLiteral("700001"), QStringLiteral("00"));
    addDocument(home, second, QStringLiteral("700002"), QStringLiteral("00"));
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerArrivalJkspWindows();
    registerArrivalListWindows();
    DialogScript script;
    auto* w = qobject_cast<frmJKSP*>(registry.load(QStringLiteral("frmJKSP")));
    QVERIFY(w);
    w->show();
    nav(w, FirstRow)->click();
    QCOMPARE(w->currentCar(), first);
    frmDetJKSP* d = w->openDetail();
    QVERIFY(d);
    auto* list = qobject_cast<frmListJKSP*>(registry.load(QStringLiteral("frmListJKSP")));
    QVERIFY(list);
    list->GetMyCar(QStringLiteral("957"), QStringLiteral("AG1"));
    list->close();
    QCoreApplication::processEvents();
    QVERIFY(!w->isEnabled());
    nav(w, NextRow)->click();
    QCOMPARE(w->currentCar(), first);
    d->button(DetJkspButton::Add)->click();
    type(d->widgets().txtNovoy, QStringLiteral("VX"));
    type(d->widgets().txtJamtiba, QStringLiteral("10:00"), true);
    type(d->widgets().txtJamjalan, QStringLiteral("11:00"), true);
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car) FROM tblDetilPKK WHERE novoy = 'VX'")).toString(), first);
    d->close();
    QVERIFY(w->isEnabled());
    delete w;
    registry.reset();
}

// A stored document whose measures hold text no box reads as a number (an
// older database's, another installation's): a change of another box is
// stored, and the measures stay as stored.
void TestJkspWindows::editKeepsMeasuresStoredAsText()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET grtkapal = 'n/a', loakapal = '1.000,5', haluan = 'x', "
                             "buritan = '-' WHERE car = ?"),
              {car});
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    type(ui.txtPelnext, QStringLiteral("IDSRG"), true);
    script.answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY2(!w.entryFlag(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(headerColumn(home, "pelnext", car), QStringLiteral("IDSRG"));
    for (const auto& [column, stored] : {std::pair{"grtkapal", "n/a"}, std::pair{"loakapal", "1.000,5"},
                                         std::pair{"haluan", "x"}, std::pair{"buritan", "-"}})
        QCOMPARE(headerColumn(home, column, car), QString::fromLatin1(stored));
}

QTEST_MAIN(TestJkspWindows)
// Every gated button reads the stored status: a document changed behind the
// window is refused with the message for what is stored, and shown again.
void TestJkspWindows::staleStatusRefusals_data()
{
    QTest::addColumn<int>("button");  // the bar's button (EntryButton); kCekButton "Cek"; kArrivalRowAdd
    QTest::addColumn<QString>("message");
    QTest::newRow("Ubah") << int(EditButton) << "Dokumen sudah tidak dapat diubah lagi.";
    QTest::newRow("Hapus") << int(DeleteButton) << "Dokumen ini tidak dapat dihapus.";
    QTest::newRow("Cek") << kCekButton << "Status dokumen : QUEUED\r\nDokumen ini siap dikirim.";
    QTest::newRow("arrival row") << kArrivalRowAdd << "Dokumen sudah tidak dapat diubah lagi.";
}

void TestJkspWindows::staleStatusRefusals()
{
    QFETCH(int, button);
    QFETCH(QString, message);
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("01"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
    frmDetJKSP* d = button == kArrivalRowAdd ? w.openDetail() : nullptr;
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = '03654488' WHERE car = ?"), {car});
    script.answer(0);
    if (d)
        d->button(DetJkspButton::Add)->click();
    else if (button == kCekButton)
        ui.cmdCek->click();
    else
        navAt(&w, button)->click();
    QCOMPARE(mboxPrompts(script), QStringList{message});
    QVERIFY(!w.entryFlag());
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("02"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 1);
    if (d) {
        QVERIFY(d->widgets().frm_edt->isHidden());
        d->close();
    } else {
        QCOMPARE(ui.txtStatus->text(), QStringLiteral("QUEUED"));
    }
}

// A change in "Ubah" while a response reaches the same document (a
// rejection of the whole document, a BC 1.0 of its arrival row): the save
// writes neither EDIT nor the typed port over the answer, "Batal" and the
// close box write nothing.
void TestJkspWindows::editWhileAnAnswerArrives_data()
{
    QTest::addColumn<int>("action");  // SaveButton, CancelButton, or -1: the close box
    QTest::addColumn<QString>("kind");  // ArrivalResponse kind
    QTest::addColumn<QString>("stored");  // status|pelnext|nobc after the action
    QTest::newRow("rejected, Simpan") << int(SaveButton) << ArrivalResponse::kRejection << "06|IDSUB|";
    QTest::newRow("bc 1.0, Simpan") << int(SaveButton) << ArrivalResponse::kBc10 << "05|IDSUB|000777";
    QTest::newRow("rejected, Batal") << int(CancelButton) << ArrivalResponse::kRejection << "06|IDSUB|";
    QTest::newRow("bc 1.0, closed") << -1 << ArrivalResponse::kBc10 << "05|IDSUB|000777";
}

void TestJkspWindows::editWhileAnAnswerArrives()
{
    QFETCH(int, action);
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("01"));
    const QString sql = QStringLiteral("SELECT status || '|' || ifnull(pelnext, '') || '|' || ifnull(nobc, '')"
                                       " FROM tblHeaderPKK JOIN tblDetilPKK USING (car) WHERE car = ?");
    DialogScript script;
    auto* w = new frmJKSP;
    const auto& ui = w->widgets();
    QCOMPARE(w->currentCar(), car);
    nav(w, EditButton)->click();
    QVERIFY(w->entryFlag());
    type(ui.txtPelnext, QStringLiteral("IDSRG"), true);

    ArrivalResponse r;
    r.kind = kind;
    r.nodatang = QStringLiteral("000001");
    r.number = kind == QLatin1String(ArrivalResponse::kRejection) ? car : kOffice + kNoreg + QStringLiteral("20210304000001");
    r.nobc = QStringLiteral("000777");
    r.bcDate = QDate(2021, 3, 5);
    QVERIFY(ResponseReader::Apply(r, false, QDate(2021, 3, 5)));
    QCOMPARE(home.scalar(sql, {car}).toString().section(u'|', 0, 0), stored.section(u'|', 0, 0));

    script.clear();
    script.answer(0);
    script.answer(0);
    if (action < 0)
        w->close();
    else
        navAt(w, action)->click();
    QCOMPARE(home.scalar(sql, {car}).toString(), stored);
    QVERIFY(!w->entryFlag());
    if (action == SaveButton)
        QCOMPARE(mboxPrompts(script), (QStringList{QStringLiteral("Apakah data akan disimpan ?"),
                                                   QStringLiteral("Dokumen sudah tidak dapat diubah lagi.")}));
    QCOMPARE(ui.txtPelnext->text(), QStringLiteral("IDSUB"));
    if (action != SaveButton) {
        // Shown as it was before the answer: "Ubah" again reads the store.
        script.clear();
        script.answer(0);
        nav(w, EditButton)->click();
        QCOMPARE(mboxPrompts(script), QStringList{QStringLiteral("Dokumen sudah tidak dapat diubah lagi.")});
        QVERIFY(!w->entryFlag());
    }
    QCOMPARE(ui.txtStatus->text(), RkspRecord::StatusWord(stored.section(u'|', 0, 0)));
    QCOMPARE(home.scalar(sql, {car}).toString(), stored);
    delete w;
}

// The list's choice while a document is edited is refused with a message;
// the document being edited stays and is the one saved.
void TestJkspWindows::selectionWaitsForTheEdit()
{
    TestHome home;
    setUp(home);
    const QString first = carOf(QStringLiteral("700001"));
    const QString second = carOf(QStringLiteral("700002"));
    addDocument(home, first, QStringLiteral("700001"), QStringLiteral("00"));
    addDocument(home, second, QStringLiteral("700002"), QStringLiteral("05"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, FirstRow)->click();
    nav(&w, EditButton)->click();
    type(ui.txtPelnext, QStringLiteral("IDSRG"), true);
    script.clear();
    w.strCar = second;
    w.get_selection();
    QCOMPARE(mboxPrompts(script), QStringList{SelectionWhileEditingMessage()});
    QVERIFY(w.entryFlag());
    QCOMPARE(w.currentCar(), first);
    script.answer(0);
    nav(&w, SaveButton)->click();
    QCOMPARE(headerColumn(home, "pelnext", first), QStringLiteral("IDSRG"));
    QCOMPARE(headerColumn(home, "status", second), QStringLiteral("05"));
    // Shown again when a run changed it.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '03' WHERE car = ?"), {first});
    DocumentEvents::notify(DocumentEvents::arrival(), {first});
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("DELIVERED"));
}

// A new installation's first JKSP, typed as a clerk types it: keys into the
// boxes, Tab or Enter to leave them, the arrow keys in the ship list, the
// buttons for the commands. The drafts are not typed here: the first save
// stores them as 0 and the window shows them so; then the arrival row, and
// "Cek" finds nothing missing.
void TestJkspWindows::newDocumentByKeyboardReachesReady()
{
    InstallKeyboardRules();
    TestHome home;
    setUp(home);
    WriteSetting(9, QStringLiteral("700000"));  // as a new installation starts it
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto keys = [](QWidget* target, const QString& text, Qt::Key leaveBy = Qt::Key_Tab) {
        target->setFocus();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, leaveBy);
        QCoreApplication::processEvents();
    };

    nav(&w, AddButton)->click();
    QCOMPARE(ui.txtNoaju->text(), QStringLiteral("700001"));
    QCOMPARE(QApplication::focusWidget(), ui.txtNoaju);
    QTest::keyClick(ui.txtNoaju, Qt::Key_Return);
    keys(ui.txtKdkpbc, kOffice, Qt::Key_Return);
    QCOMPARE(ui.lblDesKPBC->text(), QStringLiteral("KPU BC TANJUNG PRIOK"));
    QCOMPARE(ui.cboModa->currentText(), QStringLiteral("1 - Vessel"));
    keys(ui.txtPelasal, QStringLiteral("sgsin"));
    keys(ui.txtPelbkr, QStringLiteral("idtpp"), Qt::Key_Return);
    QCOMPARE(ui.txtPelbkr->text(), QStringLiteral("IDTPP"));
    QCOMPARE(ui.lblPelbkr->text(), QStringLiteral("TANJUNG PRIOK"));
    QComboBox* ship = ui.cboNmkapal;
    ship->setFocus();
    for (int i = 0; i < 3 && !ship->currentText().contains(QStringLiteral("KAPAL CONTOH")); ++i)
        QTest::keyClick(ship, Qt::Key_Down);
    QCOMPARE(ship->currentText(), QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R001"));
    QCOMPARE(ui.txtGrt->text(), QStringLiteral("1000.50"));
    QCOMPARE(ui.txtFlagvoy->text(), QStringLiteral("ID"));
    QCOMPARE(ui.lblCountry->text(), QStringLiteral("DODERAZOZN"));

    script.answer(0).answer(0);  // "Ya" to saving, "Ya" to saving it incomplete
    nav(&w, SaveButton)->click();
    const QString car = carOf(QStringLiteral("700001"), QDate::currentDate());
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("00"));
    QVERIFY(!w.entryFlag());
    QCOMPARE(w.currentCar(), car);
    QCOMPARE(ui.txtHaluan->text(), QStringLiteral("0"));
    QCOMPARE(ui.txtBuritan->text(), QStringLiteral("0"));

    nav(&w, JkspButton::ArrivalRows)->click();
    frmDetJKSP* d = detailWindow();
    QVERIFY(d);
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
    d->button(DetJkspButton::Add)->click();
    keys(d->widgets().txtNovoy, QStringLiteral("v01"));
    keys(d->widgets().txtJamtiba, QStringLiteral("08:00"));
    keys(d->widgets().txtJamjalan, QStringLiteral("18:00"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}).toInt(), 1);
    d->button(DetJkspButton::Close)->click();
    QCoreApplication::processEvents();
    QVERIFY(w.isEnabled());

    script.clear();
    ui.cmdCek->click();
    QCOMPARE(mboxPrompts(script, DialogRequest::StatusText),
             QStringList{"Status dokumen = READY\r\n=====================\r\n"});
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("01"));
    QCOMPARE(ui.txtStatus->text(), QStringLiteral("READY"));
}

// A clerk who chooses the ship first and then walks the whole header to
// "Simpan" by Enter alone: passing the agent box keeps the ship its list
// filled, and the document is stored with it. The aircraft carrier, chosen
// from its list, is passed by Enter as well, not reopened.
void TestJkspWindows::enterAloneKeepsWhatPickersFilled()
{
    InstallKeyboardRules();
    TestHome home;
    setUp(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto enter = [] {
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at);
        QTest::keyClick(at, Qt::Key_Return);
        QCoreApplication::processEvents();
    };

    nav(&w, AddButton)->click();
    QComboBox* ship = ui.cboNmkapal;
    ship->setFocus();
    for (int i = 0; i < 3 && !ship->currentText().contains(QStringLiteral("KAPAL CONTOH")); ++i)
        QTest::keyClick(ship, Qt::Key_Down);
    QCOMPARE(ship->currentText(), QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R001"));

    ui.txtNoaju->setFocus();
    enter();
    QCOMPARE(QApplication::focusWidget(), ui.dtpTgaju);
    enter();
    QCOMPARE(QApplication::focusWidget(), ui.txtKdkpbc);
    QTest::keyClicks(ui.txtKdkpbc, kOffice);
    enter();
    enter();  // the kind, already "1 - Vessel"
    QCOMPARE(QApplication::focusWidget(), ui.txtKode);
    enter();  // the agent box, the user's own agent
    QCOMPARE(QApplication::focusWidget(), ui.txtPelasal);
    QCOMPARE(ship->currentText(), QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QTest::keyClicks(ui.txtPelasal, QStringLiteral("sgsin"));
    enter();
    enter();
    QTest::keyClicks(ui.txtPelbkr, QStringLiteral("idtpp"));
    enter();
    enter();
    QCOMPARE(QApplication::focusWidget(), nav(&w, SaveButton));
    QCOMPARE(ship->currentText(), QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QCOMPARE(ui.txtRegkapal->text(), QStringLiteral("R001"));
    script.clear();
    script.answer(0).answer(0);  // "Ya" to saving, "Ya" to saving it without the drafts
    enter();
    QVERIFY(!w.entryFlag());
    const QString car = carOf(QStringLiteral("700041"), QDate::currentDate());
    QCOMPARE(headerColumn(home, "nmkapal", car), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(headerColumn(home, "regkapal", car), QStringLiteral("R001"));
    const QStringList missing = mboxPrompts(script, DialogRequest::StatusText);
    QCOMPARE(missing.size(), 1);
    QVERIFY2(!missing.first().contains(QStringLiteral("Nama kapal")), qPrintable(missing.first()));

    // Another agent's ship goes when the agent box names another agent.
    nav(&w, AddButton)->click();
    ship->setFocus();
    for (int i = 0; i < 3 && !ship->currentText().contains(QStringLiteral("KAPAL CONTOH")); ++i)
        QTest::keyClick(ship, Qt::Key_Down);
    QCOMPARE(ship->currentText(), QStringLiteral("[ R001 ] KAPAL CONTOH"));
    w.FillAgentShipList(QStringLiteral("AG2"));
    QCOMPARE(ship->currentText(), QString());
    w.FillAgentShipList(QStringLiteral("AG1"));
    nav(&w, CancelButton)->click();

    // The aircraft carrier: chosen from its list, then passed by Enter.
    nav(&w, AddButton)->click();
    ui.cboModa->setFocus();
    ui.cboModa->setEditText(QStringLiteral("2 - Air Craft"));
    QVERIFY(!ui.pic_Udara->isHidden());
    script.clear();
    script.act([](QObject* window) {
        auto* view = window->findChild<QAbstractItemView*>();
        QVERIFY(view);
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toString() == QLatin1String("R002"))
                view->setCurrentIndex(view->model()->index(r, 0));
        QTest::keyClick(view, Qt::Key_Return);
    });
    ui.txtcariereg->setFocus();
    QTest::keyClick(ui.txtcariereg, Qt::Key_F1);
    QCOMPARE(ui.txtcariereg->text(), QStringLiteral("R002"));
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("KAPAL LAIN"));
    script.clear();
    ui.txtcariereg->setFocus();
    enter();
    QCOMPARE(QApplication::focusWidget(), ui.txtcarier);
    enter();
    QCOMPARE(QApplication::focusWidget(), ui.txt_flag);
    QVERIFY(script.shown().isEmpty());
    QCOMPARE(ui.txtcariereg->text(), QStringLiteral("R002"));
    QCOMPARE(ui.txtcarier->text(), QStringLiteral("KAPAL LAIN"));
    nav(&w, CancelButton)->click();
}

#include "test_jksp_windows.moc"

// The all-agents user changes a stored document's agent by F1; another window
// deletes that agent before "Simpan". The save wrote the gone agent's code
// with an empty identity, name and address over the document's; it is
// refused as the agent box refuses a code it does not find.
void TestJkspWindows::chosenAgentDeletedBeforeTheSave()
{
    TestHome home;
    setUp(home, QStringLiteral("QAV"));
    const QString car = carOf(QStringLiteral("700001"));
    addDocument(home, car, QStringLiteral("700001"), QStringLiteral("00"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET idagen = '0012345678901234', nmagen = 'PT AGEN SATU', "
                             "almagen = 'JL SATU 1' WHERE car = ?"),
              {car});
    const auto stored = [&] {
        return home
            .scalar(QStringLiteral("SELECT kdagen || '|' || ifnull(idagen, 'Null') || '|' || ifnull(nmagen, 'Null') || "
                                   "'|' || ifnull(almagen, 'Null') || '|' || status FROM tblHeaderPKK WHERE car = ?"),
                    {car})
            .toString();
    };
    const QString before = stored();
    DialogScript script;
    frmJKSP w;
    w.show();
    const auto& ui = w.widgets();
    nav(&w, EditButton)->click();
    script.act(chooseInSearch(QStringLiteral("AG2")));
    f1(ui.txtKode);
    leave(ui.txtKode);
    QCOMPARE(ui.lblNmagen->text(), QStringLiteral("PT AGEN DUA"));
    home.exec(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen = 'AG2'"));
    script.clear();
    script.answer(0).answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY(script.prompts().contains(QStringLiteral("Kode agen sodravemi tidak terdaftar. Gunakan tombol F1.")));
    QCOMPARE(stored(), before);
    QVERIFY(w.entryFlag());
    QCOMPARE(QApplication::focusWidget(), ui.txtKode);

    // An agent box emptied is no agent looked up: the document is stored
    // incomplete, as the check lists it.
    type(ui.txtKode, QString(), true);
    script.clear();
    script.answer(0).answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryFlag());
    QCOMPARE(headerColumn(home, "kdagen", car), QString());
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("00"));
}

// Another copy of the program on the same database, in a process of its
// own: it saves an arrival row while this copy's new row is open, and
// queues the document while this copy's delete question is open. No arrival
// number is given twice (the counter is read where the row is written, not
// from what this copy read before), and the queued document is not deleted.
void TestJkspWindows::anotherCopyMeanwhile()
{
    TestHome home;
    const QString car = oneDocument(home, QStringLiteral("00"));
    OtherCopyProcess other(home);
    DialogScript script;
    frmJKSP w;
    frmDetJKSP* d = w.openDetail();
    QVERIFY(d);
    d->button(DetJkspButton::Add)->click();
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000041"));
    type(d->widgets().txtNovoy, QStringLiteral("V7"));
    type(d->widgets().txtJamtiba, QStringLiteral("01:00"));
    type(d->widgets().txtJamjalan, QStringLiteral("02:00"));
    QCOMPARE(other.run({QStringLiteral("jksp-row-add"), car, QStringLiteral("VO")}), 0);
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Nomor referensi kedatangan 000041 sudah diberikan")),
             qPrintable(script.last().prompt));
    QCOMPARE(d->widgets().txtNoref->text(), QStringLiteral("000042"));
    QCOMPARE(d->widgets().txtNovoy->text(), QStringLiteral("V7"));
    script.answer(0);
    d->button(DetJkspButton::Save)->click();
    const auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(nodatang || ':' || novoy) FROM (SELECT * FROM tblDetilPKK "
                                          "WHERE car = ? ORDER BY nodatang)"), {car}).toString();
    };
    QCOMPARE(rows(), QStringLiteral("000001:V1,000041:VO,000042:V7"));
    QCOMPARE(ReadSetting(10), QStringLiteral("000043"));
    d->close();

    script.clear();
    script.meanwhile([&] { QCOMPARE(other.run({QStringLiteral("jksp-status"), car, QStringLiteral("02")}), 0); });
    script.answer(0);
    nav(&w, DeleteButton)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Dokumen ini tidak dapat dihapus."));
    QCOMPARE(headerColumn(home, "status", car), QStringLiteral("02"));
    QCOMPARE(rows(), QStringLiteral("000001:V1,000041:VO,000042:V7"));
}

// Another copy of the program gives its document the number this new
// document is about to take, and commits while this save is under way: the
// save is refused in the program's words, the boxes stay for another number,
// and the other copy's document is the only one under that number.
void TestJkspWindows::newDocumentWhileTheOtherCopyTakesTheNumber()
{
    TestHome home;
    const QString other = oneDocument(home);
    const QString car = carOf(QStringLiteral("700041"));
    OtherCopyProcess copy(home);
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    nav(&w, AddButton)->click();
    ui.dtpTgaju->setDate(kTgaju);
    type(ui.txtKdkpbc, kOffice, true);
    chooseShip(&w, QStringLiteral("[ R001 ] KAPAL CONTOH"));
    QVERIFY(copy.holdJksp(other, QStringLiteral("car=") + car, 2500));
    script.answer(0).answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY(copy.release(true));
    QCOMPARE(mboxPrompts(script), (QStringList{"Apakah data akan disimpan ?",
                                               "Dokumen JKSP belum lengkap.\r\nAnda tetap ingin menyimpannya ?",
                                               "Nomor pengajuan ini sudah ada."}));
    QVERIFY(w.entryFlag());
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car || ':' || noaju) FROM tblHeaderPKK")).toString(),
             car + QStringLiteral(":700001"));
}
