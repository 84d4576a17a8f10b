#include "common/dialogs/boundboxes.h"
#include <QScopeGuard>
#include "manifest/detail/headertotals.h"
#include "manifest/record/manifestchange.h"
#include <QSqlRecord>
#include <QSqlQuery>
#include <QPlainTextEdit>
#include "guitest.h"
#include "manifest/record/manifeststatus.h"
#include "testhome.h"
#include "../manifest_check/columnfit.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/navdispatch.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/data/errorlog.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/documentevents.h"
#include "common/dialogs/openwindow.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/windows/frmgetdate.h"
#include "common/windows/frmlist.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/ui_frmcontainerv.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmman_hs.h"
#include "manifest/entry/ui_frmman_hs.h"
#include "common/windows/frmlistview.h"
#include "manifest/entry/frmman_hs_cld.h"
#include "manifest/entry/ui_frmman_hs_cld.h"
#include "manifest/entry/ui_frmdok.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/entry/ui_frmmanifest_memo.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/ui_frmflatmanf.h"
#include "uploadsetup.h"
#include "othercopyprocess.h"
#include "../manifest_upload_windows/uploadwinfixture.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTextCursor>
#include <QFile>
#include <QTreeWidget>

using GuiTest::child;


namespace {
// The clerk's typing into a box: its text, marked as the clerk's.
[[maybe_unused]] void typeInto(QLineEdit* box, const QString& text)
{
    box->setText(text);
    MarkBoxEdited(box);
}
[[maybe_unused]] void typeInto(QPlainTextEdit* box, const QString& text)
{
    box->setPlainText(text);
    MarkBoxEdited(box);
}
}

namespace {
// Tab and Shift+Tab through every box of a page: each gets the focus and
// loses it as the keys pass it.
void tabThrough(QWidget* page)
{
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        QList<QWidget*> boxes;
        for (QLineEdit* b : page->findChildren<QLineEdit*>())
            boxes << b;
        for (QPlainTextEdit* b : page->findChildren<QPlainTextEdit*>())
            boxes << b;
        for (QWidget* b : boxes) {
            QFocusEvent in(QEvent::FocusIn, reason);
            QCoreApplication::sendEvent(b, &in);
            QFocusEvent out(QEvent::FocusOut, reason);
            QCoreApplication::sendEvent(b, &out);
        }
    }
}

QVariantMap storedPos(const QString& nopos)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblInManDetil WHERE nopos = ? AND ifnull(subpos, '') = ''"),
                                 {nopos});
    QVariantMap row;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i), q.value(i));
    return row;
}

const QString kCar = QStringLiteral("04030012345620240301000001");

// An inward manifest in EDIT with group 01I: pos 0001 split into one part,
// and pos 0002 with two containers allowed; the manifest window open on it.
// "Tambah" in the documents window, and document 1-PEB 000777 of
// 02/03/2024 typed in it.
void typeNewDocument(frmDok* dok)
{
    dok->cmdNavigasi_Click(DokButton::Add);
    dok->widgets().cboJnDok->setEditText(QStringLiteral("1-PEB"));
    typeInto(dok->widgets().txtKdKantor, QStringLiteral("040300"));
    typeInto(dok->widgets().txtNoDok, QStringLiteral("000777"));
    typeInto(dok->widgets().txtTgDok, QStringLiteral("02/03/2024"));
}

struct Fixture
{
    TestHome home;
    DialogScript script;
    QMainWindow* main = nullptr;
    frmManifest* w = nullptr;

    // storedCar: the car as the header and its rows store it (another
    // installation leaves blanks around it).
    explicit Fixture(const QString& status = QStringLiteral("00"), bool outward = false,
                     const QString& storedCar = kCar)
    {
        home.addSettingsRow(QStringLiteral("AG1"));
        LogInAs(QStringLiteral("AG1"));
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        if (outward) {
            // An outward manifest with one pos of group 04E carrying its origin document.
            home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status, kdmoang, nmangk, g04e, nihil, kodeagen) "
                                     "VALUES (?, ?, '1', 'KM SATU', -1, 0, 'AG1')"),
                      {kCar, status});
            home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlkemas, "
                                     "jmlcont, nodokasal, tgdokasal) VALUES (?, '04E', '0001', '', '', 'BL1', 10, 0, "
                                     "' PEB1 ', '05/03/2019')"),
                      {kCar});
        } else {
            home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdmoang, nmangk, g01i, nihil, kodeagen) "
                                     "VALUES (?, ?, '1', 'KM SATU', -1, 0, 'AG1')"),
                      {kCar, status});
            home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlkemas, jmlcont, "
                                     "npecah) VALUES (?, '01I', '0001', '', '', 'BL1', 10, 1, 1), "
                                     "(?, '01I', '0001', '01', '', 'BL1A', 4, 1, 0), (?, '01I', '0002', '', '', 'BL2', 5, 2, 0)"),
                      {kCar, kCar, kCar});
        }
        if (storedCar != kCar)
            for (const char* table : {"tblInManHeader", "tblInManDetil", "tblOutManHeader", "tblOutManDetil"})
                home.exec(QStringLiteral("UPDATE %1 SET car = ?").arg(QLatin1String(table)), {storedCar});
        main = new QMainWindow;
        MainToolbar::install(main);
        registerManifestWindows();
        EditMode::instance().setActiveWindowProvider([this] { return static_cast<QObject*>(w); });
        const ManifestEntryMode mode = outward ? ManifestEntryMode::Outward : ManifestEntryMode::Inward;
        w = qobject_cast<frmManifest*>(WindowRegistry::instance().load(QStringLiteral("frmManifest"), QVariant::fromValue(mode)));
    }
    ~Fixture()
    {
        QList<QPointer<QWidget>> open;
        for (QWidget* t : QApplication::topLevelWidgets())
            open << t;
        for (const QPointer<QWidget>& t : open)
            if (t && qobject_cast<frmContainerV*>(t.data()))
                delete t.data();
        EditMode::instance().setActiveWindowProvider({});
        delete main;
        WindowRegistry::instance().reset();
    }
    void press(EditingButton button) { EditDispatch::EditingButtonClick(button); }
    // The window shown and active, as the clerk has it before typing into
    // it; false when it never became active.
    bool shownActive()
    {
        w->show();
        QApplication::setActiveWindow(w->window());
        return QTest::qWaitForWindowActive(w->window());
    }
    // The manifest window's boxes, labels and buttons by their names.
    const Ui::frmManifest& ui() const { return w->widgets(); }
    void click(QWidget* label)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &e);
    }
    void openGroup() { click(ui().lblI01I); }
    // The pos page on the n-th row of the rows shown.
    void showRow(int n)
    {
        w->rsDMan()->setAbsolutePosition(n);
        w->ShowFields();
    }
    // The first group's pos page on its n-th row.
    void openPos(int n)
    {
        openGroup();
        showRow(n);
    }
    QString lastPrompt() const { return script.count() ? script.last().prompt : QString(); }
    QStringList posRows()
    {
        QSqlQuery q = Database::exec(
            QStringLiteral("SELECT nopos || '/' || subpos || '=' || nobl FROM tblInManDetil WHERE car = ? ORDER BY nopos, subpos"),
            {kCar});
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // The containers window of pos 0002 of the first group, opened as the
    // clerk opens it from the pos page.
    frmContainerV* containersOfSecondPos()
    {
        openPos(2);
        click(ui().lblEditCont);
        return containers();
    }
    // A container of the inward manifest's pos 0002, stored as another
    // program leaves it.
    void storeContainerOfPos2(const QString& nocont = QStringLiteral("CSQU3054383"),
                              const QString& ukcont = QStringLiteral("20"), const QString& tipecont = QStringLiteral("F"),
                              const QString& sealnum = QStringLiteral("S1"))
    {
        home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                                 "tipecont, sealnum) VALUES (?, '01I', '0002', '', '', ?, ?, ?, ?)"),
                  {kCar, nocont, ukcont, tipecont, sealnum});
    }
    // HS code 847130 "MESIN" of the inward manifest's pos 0002.
    void storeHsOfPos2()
    {
        home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                                 "VALUES (?, '01I', '0002', '', '', '847130', 'MESIN')"),
                  {kCar});
    }
    // The outward manifest's pos 0002, B/L BL2.
    void storeOutwardPos2()
    {
        home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                 "VALUES (?, '04E', '0002', '', '', 'BL2')"),
                  {kCar});
    }
    // A document of the outward manifest's pos 0001, stored as another
    // program leaves it.
    void storeDocumentOfPos1(const QString& dokno)
    {
        home.exec(QStringLiteral("INSERT INTO tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, "
                                 "doktg, dokkpbc) VALUES (?, '04E', '0001', '', '', '1', ?, '01/03/2024', '040300')"),
                  {kCar, dokno});
    }
    // The outward manifest's documents, "pos=number" in stored order.
    QString documentsByPos()
    {
        return home.scalar("SELECT group_concat(nopos || '=' || dokno) FROM tblOutManDokumen").toString();
    }
    // The documents window of the pos on show, as its button opens it.
    frmDok* documents()
    {
        ui().CmdDok->click();
        return qobject_cast<frmDok*>(WindowRegistry::instance().window(QStringLiteral("frmDok")));
    }
    frmContainerV* containers() const
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmContainerV*>(t); f && f->isVisible())
                return f;
        return nullptr;
    }
};
}

class TestManifestPosWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void posDisplay();
    void posDateThatIsNoneIsNotStored();
    void containersKeptWhileTheMessageIsOnItsWay();
    void readyManifestWhoseRowsChangeIsCheckedAgain();
    void posNotAddedWhileAtGateway();
    void containerRefusalShownAfterTheWriteLock();
    void posRefusalShownAfterTheWriteLock_data();
    void posRefusalShownAfterTheWriteLock();
    void unreadPosValuesAreLogged_data();
    void unreadPosValuesAreLogged();
    void blNumberShownAndSavedWithoutBlanks();
    void f1WithoutListInEveryControl();
    void saveGivesNullStatusEditFirst();
    void masterBillFrame();
    void customsDocumentFrame();
    void addChangeAndDeletePos();
    void newPosTakesTheNextNumberAsItIsStored_data();
    void newPosTakesTheNextNumberAsItIsStored();
    void posNumbersAreGivenNotTyped();
    void partialBoxesReachTheColumnsTheyFeed_data();
    void partialBoxesReachTheColumnsTheyFeed();
    void failedSaveKeepsEditMode();
    void changedPosRefusedWhenItsRowMoved_data();
    void changedPosRefusedWhenItsRowMoved();
    void deletedPosRefusedWhenItsRowMoved_data() { changedPosRefusedWhenItsRowMoved_data(); }
    void deletedPosRefusedWhenItsRowMoved();
    void deletedPosRefusedWhenItsRowMovedDuringTheQuestion_data() { changedPosRefusedWhenItsRowMoved_data(); }
    void deletedPosRefusedWhenItsRowMovedDuringTheQuestion();
    void deletedPosKeptWhenChangedElsewhere_data();
    void deletedPosKeptWhenChangedElsewhere();
    void twinPosRowsAreChangedAndDeletedOneByOne();
    void plainTwinStoredWith00IsDeletedAlone_data();
    void plainTwinStoredWith00IsDeletedAlone();
    void deleteSplitParentFromToolbar();
    void recapRowsStayOffThePosPage();
    void deletePosShowsHourglass();
    void blDateButtonOpensThePicker();
    void containerWindow();
    void containerLimitOfAThousandOrMore();
    void containerChangeKeepsWhatWasNotEdited();
    void lineChangeStartsFromWhatIsStored_data();
    void lineChangeStartsFromWhatIsStored();
    void containerListShowsOnlyWhatWasStored_data();
    void containerListShowsOnlyWhatWasStored();
    void containerAddedUnderAPosMovedIsRefused_data() { changedPosRefusedWhenItsRowMoved_data(); }
    void containerAddedUnderAPosMovedIsRefused();
    void containerOfAPosSplitByAnUploadIsNotTaken_data();
    void containerOfAPosSplitByAnUploadIsNotTaken();
    void containerWindowWithoutPos();
    void containerDeleteTakesTheLineHighlighted();
    void newPosOpensNoWindowOfThePosBefore();
    void documentsWindowOpenedAgainTakesThePosShown();
    void documentsWindowClosesWithTheEntryWindow();
    void documentDeleteTakesTheLineHighlighted();
    void documentsWindowFollowsTheEntryWindow_data();
    void documentsWindowFollowsTheEntryWindow();
    void documentAddedUnderAPosChangedElsewhereIsRefused_data();
    void documentAddedUnderAPosChangedElsewhereIsRefused();
    void documentChangeOfAPosChangedElsewhereIsRefusedAtUbah_data() { documentAddedUnderAPosChangedElsewhereIsRefused_data(); }
    void documentChangeOfAPosChangedElsewhereIsRefusedAtUbah();
    void documentChangedWhileItsPosBlIsChangedIsSaved();
    void documentsWaitWhileANewPosIsTyped();
    void messageWaitsForTypingInThePosWindows_data();
    void messageWaitsForTypingInThePosWindows();
    void cancelShowsTheStoredPos();
    void storedAmountsShownAndSavedWhole();
    void containerEntryDroppedOnlyByItsOwnClose();
    void changeKeepsStoredValuesWhole();
    void untypedPosValuesKeptThroughTabAndSave();
    void listColumnsHoldTheirLongestValues();
    void tabLeavesThePosList();
    void posPageFollowsItsRowWhenRowsChangeElsewhere();
    void manifestStoredWithBlanksAroundItsCar_data();
    void manifestStoredWithBlanksAroundItsCar();
    void checkButton_data();
    void checkButton();
    void resendTakesTheManifestAndWordAskedAbout();
    // Last: it installs the program-wide keys.
    void containerJumpAndEnterNeverSkipABox();
    void containerEnterMovesOnAtAClerksPace();
    void enterFromBlDateGoesOnToTheNextField();
    void typeAheadKeptInThePosBoxes();
    void enterFromMotherVesselGoesOnToThePorts_data();
    void enterFromMotherVesselGoesOnToThePorts();
    void enterFromThePartiesGoesOnToTheCounts_data();
    void enterFromThePartiesGoesOnToTheCounts();
    void entryWindowWaitsForADocumentTypedBesideIt();
    void pagesAsTheyRead();
    void otherCopyWritesWhileThisOneTypes_data();
    void otherCopyWritesWhileThisOneTypes();
    void saveWaitsForTheOtherCopysWrite_data();
    void saveWaitsForTheOtherCopysWrite();
    void saveWhileTheOtherCopyCommitsMeanwhile_data();
    void saveWhileTheOtherCopyCommitsMeanwhile();
    void deleteWhileTheOtherCopyHoldsAWrite_data();
    void deleteWhileTheOtherCopyHoldsAWrite();
    void typedCodeGoneBeforeTheSaveIsRefused_data();
    void lineDeleteTakesOnlyTheLineAsShown_data();
    void lineDeleteTakesOnlyTheLineAsShown();
    void linesOfThePosBesideTheOtherCopy_data();
    void linesOfThePosBesideTheOtherCopy();
    void hsMasterDeleteBesideTheOtherCopysWrite();
    void hsCodeChosenOfTwoAlikeKeepsItsDescription();
    void typedCodeGoneBeforeTheSaveIsRefused();
    void partialTickKeepsAStoredPackageCodeItsTableLacks();
    void partsOfAPosNumbered00AreCompletedAfterBc11();
};

void TestManifestPosWindows::posDisplay()
{
    Fixture f;
    const QString goods = QString(120, u'A') + QStringLiteral("  ") + QString(178, u'B');
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET urbrg = ?, jmlkemas = 1234567, bruto = 0.5, volume = 1234.5, "
                               "\"except\" = '-', pjmlkemas = NULL WHERE nopos = '0001' AND subpos = ''"),
                {goods});
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET \"except\" = 'E', jmlkemas = 12, jmlcont = 3, pjmlkemas = 4, "
                               "pjnskemas = 'CT', pjmlcont = 1 WHERE nopos = '0002'"));
    f.openGroup();
    QCOMPARE(f.ui().txtJmlKemas->text(), QStringLiteral("1,234,567"));
    QCOMPARE(f.ui().txtBruto->text(), QStringLiteral(".5000"));
    QCOMPARE(f.ui().txtVolume->text(), QStringLiteral("1,234.5000"));
    QCOMPARE(f.ui().txtPartialG->text(), QStringLiteral("0"));
    QCOMPARE(f.ui().txtPartialTot->text(), QString());
    QCOMPARE(f.ui().txtUrBrg1->text(), QString(120, u'A'));
    QCOMPARE(f.ui().txtUrBrg2->text(), QString(118, u'B'));
    QVERIFY(!f.ui().chkExcept->isChecked());

    f.showRow(2);
    QVERIFY(f.ui().chkExcept->isChecked());
    QCOMPARE(f.ui().txtJmlKemas->text(), QString());
    QCOMPARE(f.ui().txtPartialTot->text(), QStringLiteral("12"));
    QCOMPARE(f.ui().txtPartialCTot->text(), QStringLiteral("3"));
    QCOMPARE(f.ui().txtPartialG->text(), QStringLiteral("4"));
    QCOMPARE(f.ui().txtPJnsKemas->text(), QStringLiteral("CT"));
    QCOMPARE(f.w->posNumberShown(), QStringLiteral("0002"));
}

// A pos page that cannot read what it shows goes on without a box; the
// error log says what was not read.
void TestManifestPosWindows::unreadPosValuesAreLogged_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("logged");
    QTest::newRow("the group's rows") << "tblInManDetil" << "frmManifest.OpenDetil";
    QTest::newRow("the port names") << "tblPelabuhan" << "frmManifest: tblPelabuhan";
}

void TestManifestPosWindows::unreadPosValuesAreLogged()
{
    QFETCH(QString, table);
    QFETCH(QString, logged);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET kpbcmuat = 'IDJKT'"));
    f.home.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1Gone").arg(table));
    f.openGroup();
    QFile log(ErrorLogFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(logged) && text.contains(table, Qt::CaseInsensitive), qPrintable(text));
    QCOMPARE(f.script.count(), 0);
}

// A stored B/L number with blanks around it shows without them, and a
// change saves it so.
void TestManifestPosWindows::blNumberShownAndSavedWithoutBlanks()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = '  BL9  ' WHERE nopos = '0002'"));
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL9"));
    // Untouched, it is stored again as it was; typed, as typed.
    f.press(EditingButton::Edit);
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.home.scalar("SELECT nobl FROM tblInManDetil WHERE nopos = '0002'").toString(), QStringLiteral("  BL9  "));
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL9"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT nobl FROM tblInManDetil WHERE nopos = '0002'").toString(), QStringLiteral("BL9"));
}

// F1 in a control without a reference list says so, in every kind of control.
void TestManifestPosWindows::f1WithoutListInEveryControl()
{
    Fixture f;
    f.openGroup();
    QStringList expected;
    // (A locked box, as the B/L box while browsing, takes no F1 at all.)
    for (QWidget* control : QList<QWidget*>{f.ui().txtMerkKemas, f.ui().txtUrBrg_mm, f.ui().chkConsole,
                                            f.ui().lvPos}) {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &f1);
        expected << QStringLiteral("Tidak ada tabel bantuan");
        QCOMPARE(f.script.prompts(), expected);
    }
}

// A header without a status gets "00" when a save begins, on the pos page
// too, even when the save then stops at its question.
void TestManifestPosWindows::saveGivesNullStatusEditFirst()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = NULL"));
    f.openGroup();
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtKodeAgen, QString());
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::Save);
    QCOMPARE(f.lastPrompt(), QStringLiteral("ID Kavrindolo Tidak Boleh Kosong !!!..Lanjutkan ?"));
    QVERIFY(f.w->blnEdit);
    QCOMPARE(f.home.scalar("SELECT status FROM tblInManHeader").toString(), QStringLiteral("00"));
    QCOMPARE(f.posRows(), (QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2"}));
}

// A B/L or master B/L date typed that names no day: "Simpan" tells it and
// stores nothing; the clerk stays on the pos. A date that is one is stored.
void TestManifestPosWindows::posDateThatIsNoneIsNotStored()
{
    const struct
    {
        const char* column;
        QLineEdit* Ui::frmManifest::*box;
        const char* typed;
        const char* prompt;
        const char* stored;
    } cases[] = {
        {"tgbl", &Ui::frmManifest::txt_tgBl, "31022024", "Tanggal tidak ada dalam kalender ", "01/03/2024"},
        {"tgbl", &Ui::frmManifest::txt_tgBl, "1234", "Penulisan tanggal salah \r\nformat: ddMMyyyy ", "01/03/2024"},
        {"mtgbl", &Ui::frmManifest::txttgMasBl, "00032024", "Tanggal tidak ada dalam kalender ", "01/03/2024"},
        // A month that names none is no January.
        {"tgbl", &Ui::frmManifest::txt_tgBl, "15002024", "Tanggal tidak ada dalam kalender ", "01/03/2024"},
        {"tgbl", &Ui::frmManifest::txt_tgBl, "15132024", "Penulisan tanggal salah \r\nformat: ddMMyyyy ", "01/03/2024"},
        {"mtgbl", &Ui::frmManifest::txttgMasBl, "05032024", nullptr, "05/03/2024"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.home.exec(QStringLiteral("UPDATE tblInManDetil SET mnobl = 'MBL1', tgbl = '01/03/2024', mtgbl = '01/03/2024'"));
        f.openGroup();
        f.press(EditingButton::Edit);
        typeInto(f.ui().*c.box, QLatin1String(c.typed));
        f.press(EditingButton::Save);
        const QString at = QLatin1String(c.column) + u' ' + QLatin1String(c.typed);
        QCOMPARE(f.script.prompts(), c.prompt ? QStringList{QLatin1String(c.prompt)} : QStringList());
        QVERIFY2(f.w->blnEdit == (c.prompt != nullptr), qPrintable(at));
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT %1 FROM tblInManDetil WHERE nopos = '0001' AND subpos = ''")
                                   .arg(QLatin1String(c.column)))
                     .toString(),
                 QLatin1String(c.stored));
    }
}

// A manifest queued or sent since the container window opened: its
// message holds the containers it was built from, so none is added or
// deleted until customs answers (BC 1.1 takes changes) or it is resent.
void TestManifestPosWindows::containersKeptWhileTheMessageIsOnItsWay()
{
    const struct
    {
        const char* status;
        bool written;
    } cases[] = {{"02", false}, {"03", false}, {"04", false}, {"21", true}, {"00", true}};
    for (const auto& c : cases) {
        Fixture f;
        f.storeContainerOfPos2();
        frmContainerV* cv = f.containersOfSecondPos();
        QVERIFY(cv);
        cv->widgets().cmdTambah->click();
        cv->widgets().txtNoCont1->setText(QStringLiteral("MSKU"));
        cv->widgets().txtNoCont2->setText(QStringLiteral("1234565"));
        // Queued (or answered) by a run while the window was open.
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?"), {QLatin1String(c.status)});
        f.script.clear();
        cv->widgets().cmdUbah->click();  // "Simpan"
        const bool stillTyped = cv->adding();
        if (stillTyped)
            cv->widgets().cmdHapus->click();  // "Batal"
        auto* list = cv->widgets().lsvCon;
        list->setCurrentItem(list->topLevelItem(0));
        f.script.answer(MsgBoxResult::Yes);
        cv->widgets().cmdHapus->click();
        const QString at = QLatin1String(c.status);
        const QStringList refused{QStringLiteral("Data Tidak Bisa Diubah"), QStringLiteral("Benar akan dihapus?"),
                                  QStringLiteral("Data Tidak Bisa Dihapus")};
        QCOMPARE(f.script.prompts(), c.written ? QStringList{QStringLiteral("Benar akan dihapus?")} : refused);
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT group_concat(nocont) FROM tblInManContainer")).toString(),
                 c.written ? QStringLiteral("MSKU1234565") : QStringLiteral("CSQU3054383"));
        QVERIFY2(stillTyped == !c.written, qPrintable(at));
        delete cv;
    }
}

// A READY manifest whose pos or containers change goes back to EDIT until
// "Cek" has seen them: the message window builds only checked manifests. A
// save that writes nothing, and a manifest in another state, keep theirs.
// The header page's status box, which the pos page's actions ask, shows the
// stored status at once, also after an answer that arrived meanwhile.
void TestManifestPosWindows::readyManifestWhoseRowsChangeIsCheckedAgain()
{
    const QString header = QStringLiteral("SELECT status || '|' || lengkap FROM tblInManHeader");
    const struct
    {
        const char* status;
        const char* step;
        const char* after;
        const char* word;
    } cases[] = {{"01", "pos changed", "00|0", "EDIT"},     {"01", "pos added", "00|0", "EDIT"},
                 {"01", "container added", "00|0", "EDIT"}, {"01", "pos deleted", "00|0", "EDIT"},
                 {"01", "nothing edited", "01|-1", "READY"}, {"00", "pos changed", "00|-1", "EDIT"},
                 {"01", "answer arrived", "21|-1", "BC 1.1"}};
    for (const auto& c : cases) {
        Fixture f(QLatin1String(c.status));
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1"));
        f.openGroup();
        const QByteArray step(c.step);
        if (step == "pos changed" || step == "nothing edited") {
            f.press(EditingButton::Edit);
            if (step == "pos changed")
                typeInto(f.ui().txtNoBL, QStringLiteral("BL9"));
            f.press(EditingButton::Save);
        } else if (step == "pos deleted") {
            f.script.answer(MsgBoxResult::Yes);
            f.press(EditingButton::Delete);
            QCOMPARE(f.posRows(), (QStringList{"0001/=BL2"}));
        } else if (step == "pos added") {
            f.press(EditingButton::New);
            typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
            f.press(EditingButton::Save);
            QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nobl = 'BL3'")).toInt(), 1);
        } else if (step == "answer arrived") {
            f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21'"));
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(f.w, &activate);
        } else {
            f.click(f.ui().lblEditCont);
            frmContainerV* cv = f.containers();
            QVERIFY(cv);
            cv->widgets().cmdTambah->click();
            cv->widgets().txtNoCont1->setText(QStringLiteral("MSKU"));
            cv->widgets().txtNoCont2->setText(QStringLiteral("1234565"));
            cv->widgets().cmdUbah->click();  // "Simpan"
            QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManContainer")).toInt(), 1);
        }
        QVERIFY2(!f.w->blnEdit && !f.w->blnAdd, step);
        QCOMPARE(f.home.scalar(header).toString(), QLatin1String(c.after));
        QCOMPARE(f.ui().txtsts->text().trimmed(), QLatin1String(c.word));
    }
}

// A READY manifest handed to the gateway and not yet taken: the gateway sends
// the pos it took, so "Baru" on the pos page is refused at once, and a save
// finding the file waiting (handed over after "Baru") stores nothing.
void TestManifestPosWindows::posNotAddedWhileAtGateway()
{
    const QString refusal = QStringLiteral(
        "Data Tidak Bisa Diubah\nManifest ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway, atau "
        "outbox Gateway tidak bisa dibaca.\nTunggu sampai Gateway mengambilnya (atau sampai folder Gateway bisa "
        "dibuka), lalu coba lagi.");
    for (const bool waitingAtNew : {true, false}) {
        Fixture f(QStringLiteral("01"));
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1"));
        bool waiting = waitingAtNew;
        ManifestChange::setWaitingAtGateway([&waiting](const QString& car, bool inward) { return waiting && inward && car == kCar; });
        const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
        f.openGroup();
        const QStringList before = f.posRows();
        f.script.clear();
        f.press(EditingButton::New);
        if (waitingAtNew) {
            QCOMPARE(f.script.prompts(), QStringList{refusal});
            QVERIFY(!f.w->blnAdd);
            QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL1"));  // the pos on show stays shown
        } else {
            QVERIFY(f.w->blnAdd);
            typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
            waiting = true;
            f.press(EditingButton::Save);
            QCOMPARE(f.script.prompts(), QStringList{refusal});
            QVERIFY(f.w->blnAdd);  // what was typed stays, to be cancelled
            QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL3"));
        }
        QCOMPARE(f.posRows(), before);
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT status || '|' || lengkap FROM tblInManHeader")).toString(),
                 QStringLiteral("01|-1"));
    }
}

// The container window's save refused at the gateway: while its box is open
// another copy of the program can write, as the refusal is shown once the
// save's transaction (which holds the write lock from its start) has ended.
void TestManifestPosWindows::containerRefusalShownAfterTheWriteLock()
{
    Fixture f(QStringLiteral("01"));
    bool waiting = false;
    ManifestChange::setWaitingAtGateway([&waiting](const QString& car, bool inward) { return waiting && inward && car == kCar; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    f.openGroup();
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    cv->widgets().cmdTambah->click();
    cv->widgets().txtNoCont1->setText(QStringLiteral("MSKU"));
    cv->widgets().txtNoCont2->setText(QStringLiteral("1234565"));
    waiting = true;
    bool otherWrote = false;
    f.script.clear();
    f.script.meanwhile([&] {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("containerOther"));
            other.setDatabaseName(Database::main().databaseName());
            QSqlQuery q(other.open() ? other : QSqlDatabase());
            otherWrote = q.exec(QStringLiteral("PRAGMA busy_timeout = 0"))
                && q.exec(QStringLiteral("UPDATE tblInManHeader SET kade = kade"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("containerOther"));
    });
    cv->widgets().cmdUbah->click();  // "Simpan"
    QVERIFY2(f.script.prompts().join(u'|').contains(QStringLiteral("outbox Gateway")), qPrintable(f.script.prompts().join(u'|')));
    QVERIFY(otherWrote);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManContainer")).toInt(), 0);
}


void TestManifestPosWindows::posRefusalShownAfterTheWriteLock_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("B/L under the number changed") << false
        << QStringLiteral("UPDATE tblInManDetil SET nobl = 'HBL1' WHERE nobl = 'BL2'")
        << QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan");
    QTest::newRow("typed box stored elsewhere") << false
        << QStringLiteral("UPDATE tblInManDetil SET nmconsg = 'PT LAIN' WHERE nobl = 'BL2'") << QString();
    QTest::newRow("last pos number taken") << true
        << QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                          "VALUES ('04030012345620240301000001', '01I', '9999', '', '', 'BL9')")
        << QStringLiteral("Nomor Pos sudah mencapai 9999");
    QTest::newRow("queued meanwhile") << true << QStringLiteral("UPDATE tblInManHeader SET status = '02'")
                                      << QStringLiteral("Data Tidak Bisa Diubah");
}

// The pos save refused (its row moved, a box typed over stored elsewhere, no
// number left, the manifest queued): while the refusal is open another copy
// of the program writes, as it is shown once the save's transaction (which
// holds the write lock from its start) has ended. Nothing is stored and the
// typing stays.
void TestManifestPosWindows::posRefusalShownAfterTheWriteLock()
{
    QFETCH(bool, adding);
    QFETCH(QString, elsewhere);
    QFETCH(QString, refusal);
    Fixture f;
    if (adding) {
        f.openGroup();
        f.press(EditingButton::New);
        QVERIFY(f.w->blnAdd);
    } else {
        f.openPos(2);
        f.press(EditingButton::Edit);
        QVERIFY(f.w->blnEdit);
    }
    typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
    f.home.exec(elsewhere);
    const QStringList rows = f.posRows();
    OtherCopyProcess copy(f.home);
    bool otherWrote = false;
    f.script.clear();
    f.script.meanwhile([&] { otherWrote = copy.hold(QStringLiteral("IN"), kCar, QStringLiteral("kade=Q1"), 1); });
    f.press(EditingButton::Save);
    QVERIFY(copy.release(true));
    QCOMPARE(f.script.count(), 1);
    QVERIFY2(f.lastPrompt().startsWith(refusal), qPrintable(f.lastPrompt()));
    QVERIFY(otherWrote);
    QCOMPARE(f.home.scalar("SELECT kade FROM tblInManHeader").toString(), QStringLiteral("Q1"));
    QCOMPARE(f.posRows(), rows);
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManDetil WHERE nmconsg = 'PT TERIMA'").toInt(), 0);
    QVERIFY(adding ? f.w->blnAdd : f.w->blnEdit);
    QCOMPARE(f.ui().txtNmConsg->toPlainText(), QStringLiteral("PT TERIMA"));
}

// The master bill frame shows (its number box open) for a pos with a master
// B/L number only, its date box only when the date is stored too.
void TestManifestPosWindows::masterBillFrame()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET mnobl = 'MBL1', mtgbl = '01/03/2024' WHERE nopos = '0001' "
                               "AND subpos = ''"));
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET mnobl = 'MBL1', mtgbl = ' ' WHERE subpos = '01'"));
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET mnobl = '  ', mtgbl = '01/03/2024' WHERE nopos = '0002'"));
    f.openGroup();
    auto* frame = f.ui().fraMaster;
    auto* number = f.ui().txtNoMasBl;
    auto* date = f.ui().txttgMasBl;
    const struct
    {
        int row;
        bool shown;
        bool dateShown;
        const char* dateText;
    } cases[] = {{0, true, true, "01/03/2024"}, {1, true, false, ""}, {2, false, true, "01/03/2024"},
                 {0, true, true, "01/03/2024"}};
    for (const auto& c : cases) {
        f.showRow(c.row);
        const QByteArray at = QByteArray::number(c.row);
        QVERIFY2(frame->isHidden() == !c.shown, at);
        QVERIFY2(number->isEnabled() == c.shown, at);
        QVERIFY2(date->isVisibleTo(frame) == c.dateShown, at);
        QCOMPARE(date->text(), QString::fromLatin1(c.dateText));
    }
}

void TestManifestPosWindows::customsDocumentFrame()
{
    const QStringList kinds{QStringLiteral("PEB"), QStringLiteral("PKBE")};
    auto items = [](QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    {
        // Inward: the frame and its caption stay hidden; the kind list is refilled.
        Fixture f;
        f.openGroup();
        QVERIFY(f.ui().Frame9->isHidden());
        QVERIFY(f.ui().lblPEB->isHidden());
        QCOMPARE(items(f.ui().cboDokKode), kinds);
        f.w->ClrTxtDokumen();
        QCOMPARE(f.ui().cboDokKode->count(), 0);
        f.w->ClrTxtDetilD();
        QCOMPARE(items(f.ui().cboDokKode), (QStringList{"PKBE", "PEB"}));
    }
    Fixture f(QStringLiteral("00"), true);
    f.click(f.ui().lblO09E);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    // Outward: the caption is shown within the frame, which the window never shows;
    // the origin document waits in the hidden boxes and the document boxes are empty.
    QVERIFY(f.ui().Frame9->isHidden());
    QVERIFY(!f.ui().lblPEB->isHidden());
    QCOMPARE(f.ui().lblPEB->text(), QStringLiteral("No./Tgl. Dokumen"));
    QCOMPARE(f.ui().Frame9->title(), QStringLiteral("Dokumen Pabean"));
    QCOMPARE(items(f.ui().cboDokKode), kinds);
    QCOMPARE(f.ui().cboDokKode->currentIndex(), -1);
    QCOMPARE(f.ui().txtNoDokAsal->text(), QStringLiteral("PEB1"));
    QCOMPARE(f.ui().txtTglDokAsal->text(), QStringLiteral("05/03/2019"));
    QVERIFY(f.ui().txtNoDokAsal->isHidden());
    QVERIFY(f.ui().txtTglDokAsal->isHidden());
    QCOMPARE(f.ui().txtDokNo->text(), QString());
    QCOMPARE(f.ui().txtDokTg->text(), QString());
    // A change of the B/L keeps the origin document stored with the pos.
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL1X"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT nobl || '|' || nodokasal || '|' || tgdokasal FROM tblOutManDetil").toString(),
             QStringLiteral("BL1X| PEB1 |05/03/2019"));
}

void TestManifestPosWindows::addChangeAndDeletePos()
{
    Fixture f;
    f.openGroup();
    QCOMPARE(f.w->indexMan(), 1);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));

    f.press(EditingButton::New);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0003"));
    QVERIFY(f.w->blnAdd);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnAdd);
    QCOMPARE(f.posRows(), (QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2", "0003/=BL3"}));
    // The stored row is on show, and the header counts it (the split pos
    // 0001 gives way to its part).
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL3"));
    QCOMPARE(f.home.scalar("SELECT hjmlbl FROM tblInManHeader").toInt(), 3);

    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3X"));
    f.press(EditingButton::Save);
    QCOMPARE(f.posRows().last(), QStringLiteral("0003/=BL3X"));
    QVERIFY(!f.w->blnEdit);

    // Deleting pos 0002 moves 0003 down and shows it.
    f.showRow(2);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.posRows(), (QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL3X"}));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL3X"));
}

// A partial pos shows its package kind and counts in the partial frame:
// what the clerk changes there reaches every column the save fills from
// that box (the kind is the pos's package kind too), and clearing the mark
// clears the carried counts the frame showed.
void TestManifestPosWindows::partialBoxesReachTheColumnsTheyFeed_data()
{
    QTest::addColumn<bool>("clearMark");
    QTest::addColumn<QString>("stored");
    QTest::newRow("kind changed in the partial frame") << false << "E|BX|BX|12|3|4|1";
    QTest::newRow("partial mark cleared") << true << "-|CT||12|3|0|0";
}

void TestManifestPosWindows::partialBoxesReachTheColumnsTheyFeed()
{
    QFETCH(bool, clearMark);
    QFETCH(QString, stored);
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET \"except\" = 'E', jmlkemas = 12, jmlcont = 3, jnkemas = 'CT', "
                               "pjmlkemas = 4, pjnskemas = 'CT', pjmlcont = 1 WHERE nopos = '0002'"));
    f.openPos(2);
    QCOMPARE(f.ui().txtPJnsKemas->text(), QStringLiteral("CT"));
    f.press(EditingButton::Edit);
    if (clearMark)
        f.ui().chkExcept->click();
    else
        typeInto(f.ui().txtPJnsKemas, QStringLiteral("BX"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.home.scalar("SELECT \"except\" || '|' || jnkemas || '|' || pjnskemas || '|' || CAST(jmlkemas AS INTEGER) "
                           "|| '|' || CAST(jmlcont AS INTEGER) || '|' || CAST(pjmlkemas AS INTEGER) || '|' || "
                           "CAST(pjmlcont AS INTEGER) FROM tblInManDetil WHERE nopos = '0002'")
                 .toString(),
             stored);
}

void TestManifestPosWindows::failedSaveKeepsEditMode()
{
    Fixture f;
    f.openGroup();
    f.home.exec(QStringLiteral("CREATE TRIGGER failPos BEFORE INSERT ON tblInManDetil BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    f.press(EditingButton::New);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
    f.script.clear();
    f.press(EditingButton::Save);
    QVERIFY(f.w->blnAdd);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL3"));
    QVERIFY(f.script.count() >= 1);
    QCOMPARE(f.script.shown().first().title, QStringLiteral("Error"));
    QCOMPARE(f.posRows().size(), 3);
}

// "Baru" proposes 0003; before "Simpan" another window adds or deletes a pos
// of the group: the new pos is stored under the group's next number then,
// never under a number taken meanwhile or past a gap.
void TestManifestPosWindows::newPosTakesTheNextNumberAsItIsStored_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing meanwhile") << QString() << QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2", "0003/=BL3"}
                                       << QStringLiteral("0003");
    // Pos 0001 (with its part) deleted and 0002 moved down: no gap at 0002.
    QTest::newRow("pos deleted") << QStringLiteral(
        "DELETE FROM tblInManDetil WHERE nopos = '0001'; UPDATE tblInManDetil SET nopos = '0001' WHERE nobl = 'BL2'")
                                 << QStringList{"0001/=BL2", "0002/=BL3"} << QStringLiteral("0002");
    // Pos 0003 added: the new pos goes after it, not refused under a number
    // the clerk cannot change.
    QTest::newRow("pos added") << QStringLiteral(
        "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
        "VALUES ('04030012345620240301000001', '01I', '0003', '', '', 'BLX')")
                               << QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2", "0003/=BLX", "0004/=BL3"}
                               << QStringLiteral("0004");
    // Plain pos stored as an older installation left them (sub numbers "00",
    // blank or missing) beside parts: every row of the group holds its number.
    QTest::newRow("sub numbers stored 00 or blank") << QStringLiteral(
        "UPDATE tblInManDetil SET subpos = '00', subsubpos = '00' WHERE nobl = 'BL1'; "
        "UPDATE tblInManDetil SET subsubpos = '00' WHERE nobl = 'BL1A'; "
        "UPDATE tblInManDetil SET subpos = '  ', subsubpos = NULL WHERE nobl = 'BL2'; "
        "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
        "VALUES ('04030012345620240301000001', '01I', '0003', '00', '00', 'BLX'), "
        "('04030012345620240301000001', '01I', '0003', '01', '00', 'BLXA')")
        << QStringList{"0001/00=BL1", "0001/01=BL1A", "0002/  =BL2", "0003/00=BLX", "0003/01=BLXA", "0004/=BL3"}
        << QStringLiteral("0004");
}

void TestManifestPosWindows::newPosTakesTheNextNumberAsItIsStored()
{
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, rows);
    QFETCH(QString, shown);
    Fixture f;
    f.openGroup();
    f.press(EditingButton::New);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0003"));
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
    if (!elsewhere.isEmpty())
        for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
            f.home.exec(statement);
    f.script.clear();
    f.press(EditingButton::Save);
    QCOMPARE(f.script.prompts(), QStringList());
    QVERIFY(!f.w->blnAdd);
    QCOMPARE(f.posRows(), rows);
    QCOMPARE(f.ui().txtnopos->text(), shown);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL3"));
}

// The pos number and the part numbers are given by the window and the split:
// keys typed into their boxes change nothing, on a new pos started from a
// part (whose part box is still shown) as on a pos on show.
void TestManifestPosWindows::posNumbersAreGivenNotTyped()
{
    Fixture f;
    f.openPos(1);
    QCOMPARE(f.ui().txtsubpos->text(), QStringLiteral("01"));
    f.press(EditingButton::New);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0003"));
    for (QLineEdit* box : {f.ui().txtnopos, f.ui().txtsubpos, f.ui().txtsubsubpos}) {
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("09"));
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
    }
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0003"));
    QCOMPARE(f.ui().txtsubpos->text(), QString());
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
    f.press(EditingButton::Save);
    QCOMPARE(f.posRows(), (QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2", "0003/=BL3"}));
    QCOMPARE(f.home.scalar("SELECT npecah FROM tblInManDetil WHERE nobl = 'BL1'").toInt(), 1);
}

// Pos 0002 (BL2) on show and being changed while another window moves the
// rows under it: the save writes over no other pos and keeps what was typed.
void TestManifestPosWindows::changedPosRefusedWhenItsRowMoved_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QStringList>("rows");
    // Pos 0001 deleted and BL2 moved down; a new B/L taken in as 0002.
    QTest::newRow("renumbered") << QStringLiteral(
        "DELETE FROM tblInManDetil WHERE nopos = '0001'; UPDATE tblInManDetil SET nopos = '0001' WHERE nobl = 'BL2'; "
        "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
        "VALUES ('04030012345620240301000001', '01I', '0002', '', '', 'BL5')")
                                << QStringList{"0001/=BL2", "0002/=BL5"};
    // The row of pos 0002 written anew by a split, with another B/L.
    QTest::newRow("rewritten") << QStringLiteral(
        "DELETE FROM tblInManDetil WHERE nopos = '0002'; INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, "
        "subsubpos, nobl) VALUES ('04030012345620240301000001', '01I', '0002', '', '', 'HBL1')")
                               << QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=HBL1"};
    // The same row, its B/L changed in place.
    QTest::newRow("other B/L") << QStringLiteral("UPDATE tblInManDetil SET nobl = 'HBL1' WHERE nobl = 'BL2'")
                               << QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=HBL1"};
    QTest::newRow("deleted") << QStringLiteral("DELETE FROM tblInManDetil WHERE nobl = 'BL2'")
                             << QStringList{"0001/=BL1", "0001/01=BL1A"};
    // Pos 0001 deleted and the pos behind BL2, under the same B/L number,
    // renumbered into 0002: alike in key and B/L, another row.
    QTest::newRow("renumbered onto the same B/L") << QStringLiteral(
        "DELETE FROM tblInManDetil WHERE nopos = '0001'; UPDATE tblInManDetil SET nopos = '0001' WHERE nobl = 'BL2'; "
        "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
        "VALUES ('04030012345620240301000001', '01I', '0002', '', '', 'BL2')")
                                                  << QStringList{"0001/=BL2", "0002/=BL2"};
}

void TestManifestPosWindows::changedPosRefusedWhenItsRowMoved()
{
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, rows);
    Fixture f;
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
    for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
        f.home.exec(statement);
    f.script.clear();
    f.press(EditingButton::Save);
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan")));
    QCOMPARE(f.posRows(), rows);
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManDetil WHERE nmconsg = 'PT TERIMA'").toInt(), 0);
    QVERIFY(f.w->blnEdit);
    QCOMPARE(f.ui().txtNmConsg->toPlainText(), QStringLiteral("PT TERIMA"));
}

// Pos 0002 (BL2) on show while another window moves the rows under it, then
// "Hapus" and Yes: nothing is deleted (the B/L now under its number stays).
void TestManifestPosWindows::deletedPosRefusedWhenItsRowMoved()
{
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, rows);
    Fixture f;
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
        f.home.exec(statement);
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan")));
    QCOMPARE(f.posRows(), rows);
}

// The same, the rows moved while "Yakin akan menghapus data ?" is open and
// the page, told, reading its rows again: "Yes" deletes no other pos than the
// one asked about, and not that one under another number.
void TestManifestPosWindows::deletedPosRefusedWhenItsRowMovedDuringTheQuestion()
{
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, rows);
    Fixture f;
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    f.script.clear();
    f.script.meanwhile([&f, elsewhere] {
        for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
            f.home.exec(statement);
        DocumentEvents::notify(QStringLiteral("manifest"), {kCar});
    });
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.posRows(), rows);
    QCOMPARE(f.script.count(), 2);
    QCOMPARE(f.script.shown().first().prompt, QStringLiteral("Yakin akan menghapus data ?"));
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan")));
    QVERIFY(!QApplication::overrideCursor());
}

// Pos 0002 (BL2) on show while another copy of the program changes what it
// holds, or deletes it and stores it anew under its row, number and B/L with
// another consignee, or stores, changes or deletes a container, HS code,
// document or part of it: "Hapus" and Yes delete nothing the clerk was not
// asked about, before the question or while it is open (the page reading its
// rows again), and say so.
void TestManifestPosWindows::deletedPosKeptWhenChangedElsewhere_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<bool>("duringQuestion");
    QTest::addColumn<QString>("kept");  // counts what the other copy left; above 0 afterwards
    const QString changed = QStringLiteral("UPDATE tblInManDetil SET nmconsg = 'PT LAIN' WHERE nobl = 'BL2'");
    const QString storedAnew = QStringLiteral(
        "CREATE TEMP TABLE again AS SELECT * FROM tblInManDetil WHERE nobl = 'BL2'; "
        "DELETE FROM tblInManDetil WHERE nobl = 'BL2'; UPDATE again SET nmconsg = 'PT LAIN'; "
        "INSERT INTO tblInManDetil SELECT * FROM again; DROP TABLE again");
    const QString consignee = QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nmconsg = 'PT LAIN'");
    QTest::newRow("changed before") << changed << false << consignee;
    QTest::newRow("changed during the question") << changed << true << consignee;
    QTest::newRow("stored anew before") << storedAnew << false << consignee;
    QTest::newRow("stored anew during the question") << storedAnew << true << consignee;
    QTest::newRow("its container changed during the question")
        << QStringLiteral("UPDATE tblInManContainer SET sealnum = 'S2' WHERE nopos = '0002'") << true
        << QStringLiteral("SELECT count(*) FROM tblInManContainer WHERE sealnum = 'S2'");
    QTest::newRow("a container stored for it during the question")
        << QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
                          "VALUES ('04030012345620240301000001', '01I', '0002', '', '', 'TCLU1234567')")
        << true << QStringLiteral("SELECT count(*) FROM tblInManContainer WHERE nocont = 'TCLU1234567'");
    QTest::newRow("its HS code changed during the question")
        << QStringLiteral("UPDATE tblInManHS SET description = 'MESIN CUCI' WHERE pos = '0002'") << true
        << QStringLiteral("SELECT count(*) FROM tblInManHS WHERE description = 'MESIN CUCI'");
    QTest::newRow("its document deleted during the question")
        << QStringLiteral("DELETE FROM tblInManDokumen WHERE dokno = '000111'; "
                          "INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno) "
                          "VALUES ('04030012345620240301000001', '01I', '0002', '', '', '1', '000222')")
        << true << QStringLiteral("SELECT count(*) FROM tblInManDokumen WHERE dokno = '000222'");
    QTest::newRow("a part stored for it during the question")
        << QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                          "VALUES ('04030012345620240301000001', '01I', '0002', '01', '', 'BL2A')")
        << true << QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nobl = 'BL2A'");
}

void TestManifestPosWindows::deletedPosKeptWhenChangedElsewhere()
{
    QFETCH(QString, elsewhere);
    QFETCH(bool, duringQuestion);
    QFETCH(QString, kept);
    Fixture f;
    f.storeContainerOfPos2();
    f.storeHsOfPos2();
    f.home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno) "
                               "VALUES (?, '01I', '0002', '', '', '1', '000111')"),
                {kCar});
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    const QVariant id = f.home.scalar("SELECT id FROM tblInManDetil WHERE nobl = 'BL2'");
    const auto change = [&f, elsewhere] {
        for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
            f.home.exec(statement);
    };
    f.script.clear();
    if (duringQuestion)
        f.script.meanwhile([&f, change] {
            change();
            DocumentEvents::notify(QStringLiteral("manifest"), {kCar});
        });
    else
        change();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.script.shown().first().prompt, QStringLiteral("Yakin akan menghapus data ?"));
    QVERIFY2(f.lastPrompt().startsWith(QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.")),
             qPrintable(f.lastPrompt()));
    QCOMPARE(f.home.scalar("SELECT id FROM tblInManDetil WHERE nobl = 'BL2'"), id);
    QVERIFY(f.home.scalar(kept).toInt() > 0);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QVERIFY(!QApplication::overrideCursor());
}

// Two rows alike in the pos key (pos 0002 twice, from an older database):
// the second one on show is changed and stays on show, then deleted alone;
// the first keeps its number and what was stored.
void TestManifestPosWindows::twinPosRowsAreChangedAndDeletedOneByOne()
{
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlkemas) "
                               "VALUES (?, '01I', '0002', '', '', 'BL2B', 7)"),
                {kCar});
    f.openPos(3);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2B"));

    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
    f.script.clear();
    f.press(EditingButton::Save);
    QCOMPARE(f.script.count(), 0);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.home.scalar("SELECT group_concat(nobl) FROM tblInManDetil WHERE nmconsg = 'PT TERIMA'").toString(),
             QStringLiteral("BL2B"));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2B"));

    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.posRows(), (QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2"}));
    QCOMPARE(f.home.scalar("SELECT jmlkemas FROM tblInManDetil WHERE nobl = 'BL2'").toInt(), 5);
}

// Pos 0002 twice, once stored with its sub numbers empty and once with "00"
// (as an older installation writes a plain pos): both are plain pos. The one
// on show is deleted alone; the other keeps its number, and no later pos moves.
void TestManifestPosWindows::plainTwinStoredWith00IsDeletedAlone_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("the one stored 00") << 3 << QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2", "0003/=BL3"};
    QTest::newRow("the one stored empty") << 2 << QStringList{"0001/=BL1", "0001/01=BL1A", "0002/00=BL2B", "0003/=BL3"};
}

void TestManifestPosWindows::plainTwinStoredWith00IsDeletedAlone()
{
    QFETCH(int, row);
    QFETCH(QStringList, left);
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlkemas) "
                               "VALUES (?, '01I', '0002', '00', '00', 'BL2B', 7), (?, '01I', '0003', '', '', 'BL3', 1)"),
                {kCar, kCar});
    f.storeContainerOfPos2();
    f.openPos(row);
    QCOMPARE(f.ui().txtNoBL->text(), row == 3 ? QStringLiteral("BL2B") : QStringLiteral("BL2"));
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.posRows(), left);
    // What hangs on the number stays with the pos that keeps it.
    QCOMPARE(f.home.scalar("SELECT nopos FROM tblInManContainer").toString(), QStringLiteral("0002"));
}

void TestManifestPosWindows::deleteSplitParentFromToolbar()
{
    Fixture f;
    f.openGroup();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.posRows(), QStringList{"0001/=BL2"});
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QCOMPARE(f.home.scalar("SELECT hjmlbl FROM tblInManHeader").toInt(), 1);
}

void TestManifestPosWindows::recapRowsStayOffThePosPage()
{
    // The group also holds two recap rows (no pos number: empty text and
    // Null, as an upload or another installation writes them) and a recap
    // series' document. The pos page shows and deletes pos rows only.
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, serirekap, gjmbl, "
                               "jmlkemas) VALUES (?, '01I', '', '', '', '01', 3, 30), (?, '01I', NULL, NULL, NULL, '02', 4, 40)"),
                {kCar, kCar});
    f.home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, "
                               "dokno) VALUES (?, '01I', '', '', '', '01', '1', 'PEB9')"),
                {kCar});
    f.openGroup();
    QCOMPARE(f.w->rsDMan()->RecordCount(), 3);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL1"));
    for (int i = 0; i < 3; ++i)
        NavDispatch::NavigationButtonClick(NavigationButton::Previous);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL1"));
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT group_concat(nobl) FROM tblInManDetil WHERE nopos <> ''")).toString(),
             QStringLiteral("BL2"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT group_concat(serirekap) FROM (SELECT serirekap FROM tblInManDetil "
                                          "WHERE serirekap IS NOT NULL ORDER BY serirekap)")).toString(),
             QStringLiteral("01,02"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDokumen")).toInt(), 1);
    // The last pos goes too: the group's flag stays while its recap rows
    // are there.
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nopos <> ''")).toInt(), 0);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 2);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT g01i FROM tblInManHeader")).toInt(), -1);

    // A group whose only row is its one pos: deleting it clears the flag.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET g02i = -1"));
    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                               "VALUES (?, '02I', '0001', '', '', 'BL9')"),
                {kCar});
    f.ui().cmdGoToHeaderr->click();
    f.click(f.ui().lblI02I);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL9"));
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.lastPrompt(), QStringLiteral("Tidak ada data !"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT g02i || '/' || g01i FROM tblInManHeader")).toString(),
             QStringLiteral("0/-1"));
}

void TestManifestPosWindows::deletePosShowsHourglass()
{
    Fixture f;
    f.openGroup();
    // The deletion is announced to the other windows while it runs.
    QList<Qt::CursorShape> during;
    const QMetaObject::Connection seen =
        QObject::connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, [&during] {
            during << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
        });
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QObject::disconnect(seen);
    QCOMPARE(f.posRows(), QStringList{"0001/=BL2"});
    QVERIFY(!during.isEmpty());
    QCOMPARE(during.first(), Qt::WaitCursor);
    QVERIFY(!QApplication::overrideCursor());

    // A deletion that fails gives the pointer back as well.
    f.home.exec(QStringLiteral("CREATE TRIGGER failDelete BEFORE DELETE ON tblInManDetil BEGIN "
                               "SELECT RAISE(ABORT, 'disk I/O error'); END"));
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.posRows(), QStringList{"0001/=BL2"});
    QVERIFY(f.script.count() >= 2);
    QVERIFY(!QApplication::overrideCursor());
}

void TestManifestPosWindows::blDateButtonOpensThePicker()
{
    Fixture f;
    f.openGroup();
    auto* button = f.ui().pic_bl;
    auto* box = f.ui().txt_tgBl;
    // Tab on "Tgl. BL" goes on to its button, the next stop of the tab order.
    QWidget* next = box->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(button));
    QVERIFY(!button->isEnabled());  // browsing

    f.press(EditingButton::Edit);
    QVERIFY(button->isEnabled());
    QString title;
    f.script.act([&title](QObject* window) {
        auto* picker = qobject_cast<frmGetDate*>(window);
        QVERIFY(picker);
        title = picker->windowTitle();
        emit picker->mvGetDate()->clicked(QDate(2024, 3, 5));
    });
    button->click();
    QVERIFY(!title.isNull());
    QCOMPARE(box->text(), QStringLiteral("05/03/2024"));
    // Closed without a day: the box keeps its date.
    f.script.act([](QObject* window) { qobject_cast<QDialog*>(window)->reject(); });
    button->click();
    QCOMPARE(box->text(), QStringLiteral("05/03/2024"));
    QCOMPARE(f.script.pending(), 0);
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT tgbl FROM tblInManDetil WHERE nopos = '0001' AND subpos = ''").toString(),
             QStringLiteral("05/03/2024"));
}

void TestManifestPosWindows::containerWindow()
{
    Fixture f;
    f.openGroup();
    f.w->rsDMan()->setAbsolutePosition(2);  // pos 0002, two containers allowed
    f.w->ShowFields();
    QCOMPARE(f.ui().txtJmlCont->text(), QStringLiteral("2"));
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    QCOMPARE(cv->windowTitle(), QStringLiteral("Container"));
    QVERIFY(!f.w->isEnabled());
    // Adding and closing answer to keys of their own.
    QCOMPARE(QKeySequence::mnemonic(cv->widgets().cmdTambah->text()), QKeySequence(Qt::ALT | Qt::Key_A));
    QCOMPARE(QKeySequence::mnemonic(cv->widgets().cmdClose->text()), QKeySequence(Qt::ALT | Qt::Key_T));
    auto* list = cv->widgets().lsvCon;
    QCOMPARE(list->topLevelItemCount(), 0);

    // No rows: change and delete answer the same.
    cv->widgets().cmdUbah->click();
    QCOMPARE(f.lastPrompt(), QStringLiteral("Tidak ada data kontainer"));

    // A wrong check digit warns and still saves; the header counts it.
    cv->widgets().cmdTambah->click();
    QVERIFY(cv->adding());
    cv->widgets().txtNoCont1->setText(QStringLiteral("CSQU"));
    cv->widgets().txtNoCont2->setText(QStringLiteral("3054384"));
    f.script.clear();
    cv->leaveNumberBox();
    QCOMPARE(f.lastPrompt(), QStringLiteral("Nomor Container yang Anda Masukkan Tidak Benar"));
    cv->widgets().cmbUkCont->setEditText(QStringLiteral("20"));
    cv->widgets().cmbTipeCont->setEditText(QStringLiteral("FCL"));
    cv->widgets().txtSealNum->setText(QStringLiteral("s1"));
    cv->widgets().cmdUbah->click();  // "Simpan"
    QVERIFY(!cv->adding());
    QCOMPARE(f.home.scalar("SELECT nocont || ukcont || tipecont || sealnum || nopos FROM tblInManContainer").toString(),
             QStringLiteral("CSQU305438420FS10002"));
    QCOMPARE(f.ui().lblJmlCont->text(), QStringLiteral("1"));
    QCOMPARE(f.home.scalar("SELECT hjmlcont FROM tblInManHeader").toInt(), 1);

    // A right check digit passes silently.
    cv->widgets().cmdTambah->click();
    cv->widgets().txtNoCont1->setText(QStringLiteral("CSQU"));
    cv->widgets().txtNoCont2->setText(QStringLiteral("3054383"));
    f.script.clear();
    cv->leaveNumberBox();
    QCOMPARE(f.script.count(), 0);
    cv->widgets().cmdUbah->click();
    QCOMPARE(list->topLevelItemCount(), 2);

    // At the limit, no more.
    cv->widgets().cmdTambah->click();
    QCOMPARE(f.lastPrompt(), QStringLiteral("Limit of Container Count is 2"));
    QVERIFY(!cv->adding());

    // Deleting asks, then the count follows.
    list->setCurrentItem(list->topLevelItem(0));
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdHapus->click();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(f.ui().lblJmlCont->text(), QStringLiteral("1"));

    // Fewer than the limit: closing asks; No keeps the window open.
    f.script.answer(MsgBoxResult::No);
    cv->widgets().cmdClose->click();
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("Container Count lower then Container Limit..")));
    QVERIFY(cv->isVisible());
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdClose->click();
    QVERIFY(f.w->isEnabled());
}

// A pos of 1,200 containers (shown with its thousands separator): the
// container window takes containers up to 1,200, not up to 1.
void TestManifestPosWindows::containerLimitOfAThousandOrMore()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 1200 WHERE nobl = 'BL2'"));
    f.openPos(2);
    QCOMPARE(f.ui().txtJmlCont->text(), QStringLiteral("1,200"));
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    for (const char* number : {"3054383", "3054384"}) {
        f.script.clear();
        cv->widgets().cmdTambah->click();
        QVERIFY2(cv->adding(), qPrintable(f.lastPrompt()));
        cv->widgets().txtNoCont1->setText(QStringLiteral("CSQU"));
        cv->widgets().txtNoCont2->setText(QLatin1String(number));
        cv->widgets().cmdUbah->click();  // "Simpan"
    }
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManContainer WHERE nopos = '0002'").toInt(), 2);
    // Fewer than the limit: closing asks first.
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdClose->click();
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("Container Count lower then Container Limit..")));
}

// The container window opened on pos 0002 (BL2) while another window moves
// the rows under it: a container added then is stored under no other B/L.
void TestManifestPosWindows::containerAddedUnderAPosMovedIsRefused()
{
    QFETCH(QString, elsewhere);
    Fixture f;
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    cv->widgets().cmdTambah->click();
    cv->widgets().txtNoCont1->setText(QStringLiteral("CSQU"));
    cv->widgets().txtNoCont2->setText(QStringLiteral("3054383"));
    cv->widgets().cmbUkCont->setEditText(QStringLiteral("20"));
    cv->widgets().cmbTipeCont->setEditText(QStringLiteral("FCL"));
    for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
        f.home.exec(statement);
    f.script.clear();
    cv->widgets().cmdUbah->click();  // "Simpan"
    QCOMPARE(f.script.prompts(),
             QStringList{QStringLiteral("Pos 0002 (B/L BL2) sudah tidak ada atau sudah diubah di tempat lain. "
                                        "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi.")});
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManContainer").toInt(), 0);
    QVERIFY(cv->adding());
    QCOMPARE(cv->widgets().txtNoCont2->text(), QStringLiteral("3054383"));
}

// The container window open on pos 0002 (BL2, container MSKU1234565) while
// an upload splits that pos into the file's B/L, carried in the same
// container: the file's pos takes the number 0002 and its container row the
// key the split one had. "Ubah"/"Simpan" or "Hapus" then is refused; the
// container of the file's B/L stays as loaded.
void TestManifestPosWindows::containerOfAPosSplitByAnUploadIsNotTaken_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("seal changed") << QStringLiteral("seal");
    QTest::newRow("container deleted") << QStringLiteral("container");
    QTest::newRow("HS code deleted") << QStringLiteral("hs");
}

void TestManifestPosWindows::containerOfAPosSplitByAnUploadIsNotTaken()
{
    QFETCH(QString, action);
    Fixture f;
    UploadRules::create(UploadRules::file());
    UploadWinFixture::addAgent(f.home);
    f.storeContainerOfPos2(QStringLiteral("MSKU1234565"), QStringLiteral("40"), QStringLiteral("F"), QStringLiteral("SEAL01"));
    f.home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '01I', '0002', "
                               "'847130', 'LAPTOP')"),
                {kCar});
    // The header counts its pos, as the entry window leaves it.
    HeaderTotals::SumHeaderTotals(ManifestTables::of(ManifestDirection::Inward), kCar);
    const QString stored = QStringLiteral("SELECT (SELECT group_concat(nopos || '=' || nocont || '|' || sealnum, ',') FROM "
                                          "tblInManContainer) || ' ' || (SELECT group_concat(pos || '=' || hs, ',') FROM "
                                          "tblInManHS)");
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QPointer<frmContainerV> cv;
    QPointer<frmman_hs_cld> hs;
    if (action == QLatin1String("hs")) {
        f.ui().cmd_hs->click();
        hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hs);
        QCOMPARE(hs->widgets().lst_hs->topLevelItemCount(), 1);
    } else {
        f.click(f.ui().lblEditCont);
        cv = f.containers();
        QVERIFY(cv);
        QCOMPARE(cv->widgets().lsvCon->topLevelItemCount(), 1);
    }

    ManifestUpload::UploadRequest r =
        UploadSetup::newManifest(QFINDTESTDATA("../manifest_upload/data/v31_one_pos.txt"), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    r.method = ManifestUpload::Method::SplitPos;
    r.carManif = kCar;
    r.posPecah = QStringLiteral("0002");
    r.posPecahBl = QStringLiteral("BL2");
    const ManifestUpload::UploadResult result = ManifestUpload::ImportFlatFile(r);
    QVERIFY2(result.ok, qPrintable(result.message.text));
    QCOMPARE(f.home.scalar("SELECT group_concat(nopos || '=' || nobl, ',') FROM tblInManDetil WHERE nopos = '0002'").toString(),
             QStringLiteral("0002=BL1"));
    const QString loaded = f.home.scalar(stored).toString();
    QCOMPARE(loaded, QStringLiteral("0002=MSKU1234565|SEAL01 0002=847130"));

    f.script.clear();
    if (hs) {
        hs->widgets().lst_hs->setCurrentItem(hs->widgets().lst_hs->topLevelItem(0));
        f.script.answer(MsgBoxResult::Yes);
        QTest::keyClick(hs->widgets().lst_hs, Qt::Key_Delete);
    } else if (action == QLatin1String("container")) {
        f.script.answer(MsgBoxResult::Yes);
        cv->widgets().cmdHapus->click();
    } else {
        cv->widgets().cmdUbah->click();
        cv->widgets().txtSealNum->selectAll();
        QTest::keyClicks(cv->widgets().txtSealNum, QStringLiteral("SEAL99"));
        cv->widgets().cmdUbah->click();  // "Simpan"
    }
    QCOMPARE(f.home.scalar(stored).toString(), loaded);
    QVERIFY2(f.lastPrompt() == QStringLiteral("Pos 0002 (B/L BL2) sudah tidak ada atau sudah diubah di tempat lain. "
                                              "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi."),
             qPrintable(f.script.prompts().join(u'|')));
    if (hs)
        hs->close();
}

// A container as an upload or an older database brings it (a seal in small
// letters, a type letter in small letters): "Ubah", "Simpan" leaves it as
// stored; only the box the clerk edits is written. While the manifest's
// file waits in the gateway's outbox nothing is changed or deleted.
void TestManifestPosWindows::containerChangeKeepsWhatWasNotEdited()
{
    Fixture f;
    f.storeContainerOfPos2(QStringLiteral("CSQU3054383"), QStringLiteral("20"), QStringLiteral("f"), QStringLiteral("s1 "));
    const QString stored = QStringLiteral("SELECT nocont || '|' || ukcont || '|' || tipecont || '|' || sealnum "
                                          "FROM tblInManContainer");
    frmContainerV* cv = f.containersOfSecondPos();
    QVERIFY(cv);
    auto* list = cv->widgets().lsvCon;
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    cv->widgets().cmdUbah->click();
    QVERIFY(cv->editing());
    QCOMPARE(cv->widgets().txtSealNum->text(), QStringLiteral("s1"));
    cv->widgets().cmdUbah->click();  // "Simpan"
    QVERIFY(!cv->editing());
    QCOMPARE(f.home.scalar(stored).toString(), QStringLiteral("CSQU3054383|20|f|s1 "));

    // The seal typed: upper-cased as typed, the type letter still as stored.
    cv->widgets().cmdUbah->click();
    cv->widgets().txtSealNum->selectAll();
    QTest::keyClicks(cv->widgets().txtSealNum, QStringLiteral("s2"));
    cv->widgets().cmdUbah->click();
    QCOMPARE(f.home.scalar(stored).toString(), QStringLiteral("CSQU3054383|20|f|S2"));

    // Handed to the gateway: neither a change nor a deletion is written.
    ManifestChange::setWaitingAtGateway([](const QString& car, bool inward) { return inward && car == kCar; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    cv->widgets().cmdUbah->click();
    cv->widgets().txtSealNum->selectAll();
    QTest::keyClicks(cv->widgets().txtSealNum, QStringLiteral("s3"));
    f.script.clear();
    cv->widgets().cmdUbah->click();
    QVERIFY(f.lastPrompt().contains(QStringLiteral("masih menunggu di outbox")));
    QVERIFY(cv->editing());
    cv->widgets().cmdHapus->click();  // "Batal"
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdHapus->click();
    QVERIFY(f.lastPrompt().contains(QStringLiteral("masih menunggu di outbox")));
    QCOMPARE(f.home.scalar(stored).toString(), QStringLiteral("CSQU3054383|20|f|S2"));
    QCOMPARE(list->topLevelItemCount(), 1);
}

// Another copy of the program changes a container or an HS line of the pos
// while this window only lists it. "Ubah" (a double click for an HS line)
// starts from the row as stored now, so the clerk's typing is saved beside
// the other copy's change instead of being refused as changed elsewhere.
void TestManifestPosWindows::lineChangeStartsFromWhatIsStored_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    const QString container = QStringLiteral("SELECT nocont || '|' || ukcont || '|' || tipecont || '|' || sealnum "
                                             "FROM tblInManContainer");
    const QString hs = QStringLiteral("SELECT hs || '|' || description FROM tblInManHS");
    QTest::newRow("container, seal changed elsewhere")
        << "containers" << "UPDATE tblInManContainer SET sealnum = 'S9'" << container << "CSQU3054383|20|F|S9Z";
    QTest::newRow("container, number changed elsewhere")
        << "containers" << "UPDATE tblInManContainer SET nocont = 'MSKU1234565'" << container << "MSKU1234565|20|F|S1Z";
    QTest::newRow("HS line, description changed elsewhere")
        << "hs" << "UPDATE tblInManHS SET description = 'MESIN CUCI'" << hs << "847130|MESIN CUCI Z";
    // Deleted elsewhere: no change starts, and the list shows what is stored.
    QTest::newRow("container deleted elsewhere") << "containers" << "DELETE FROM tblInManContainer" << container << "";
    QTest::newRow("HS line deleted elsewhere") << "hs" << "DELETE FROM tblInManHS" << hs << "";
}

void TestManifestPosWindows::lineChangeStartsFromWhatIsStored()
{
    QFETCH(QString, window);
    QFETCH(QString, elsewhere);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Fixture f;
    f.storeContainerOfPos2();
    f.storeHsOfPos2();
    if (window == QLatin1String("containers")) {
        frmContainerV* cv = f.containersOfSecondPos();
        QVERIFY(cv);
        f.home.exec(elsewhere);
        auto* list = cv->widgets().lsvCon;
        list->setCurrentItem(list->topLevelItem(0));
        f.script.clear();
        cv->widgets().cmdUbah->click();
        if (expected.isEmpty()) {
            QCOMPARE(f.script.prompts(), QStringList{"Data kontainer tidak ada, mungkin sudah diubah atau dihapus"});
            QVERIFY(!cv->editing());
            QCOMPARE(list->topLevelItemCount(), 0);
            return;
        }
        QVERIFY(cv->editing());
        // The clerk adds a letter to the seal shown.
        cv->widgets().txtSealNum->setFocus();
        cv->widgets().txtSealNum->end(false);
        QTest::keyClicks(cv->widgets().txtSealNum, QStringLiteral("z"));
        f.script.clear();
        cv->widgets().cmdUbah->click();  // "Simpan"
        QCOMPARE(f.script.prompts(), QStringList());
        QVERIFY(!cv->editing());
        QCOMPARE(list->topLevelItem(0)->text(1), QString(expected).section(u'|', 0, 0));
    } else {
        f.openPos(2);
        f.ui().cmd_hs->click();
        auto* hsw = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hsw);
        f.home.exec(elsewhere);
        auto* list = hsw->widgets().lst_hs;
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        f.script.clear();
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        if (expected.isEmpty()) {
            QCOMPARE(f.script.prompts(), QStringList{"Data ini sudah tidak ada lagi."});
            QCOMPARE(list->topLevelItemCount(), 0);
            QCOMPARE(hsw->widgets().txt_hs_0->text(), QString());
            return;
        }
        // The clerk adds a word to the description shown.
        QPlainTextEdit* description = hsw->widgets().txt_hs_m;
        typeInto(description, description->toPlainText() + QStringLiteral(" Z"));
        f.script.clear();
        hsw->widgets().cmd_isi->click();
        QCOMPARE(f.script.prompts(), QStringList());
        QCOMPARE(list->topLevelItem(0)->text(1), QString(expected).section(u'|', 1));
    }
    QCOMPARE(f.home.scalar(stored).toString(), expected);
}

// A save whose commit fails leaves the list as stored and the entry as
// typed: "Simpan" again writes the container once, the change once.
void TestManifestPosWindows::containerListShowsOnlyWhatWasStored_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("added") << true << QStringLiteral("CSQU3054383/S1,TGHU1234567/");
    QTest::newRow("changed") << false << QStringLiteral("CSQU3054383/S2");
}

void TestManifestPosWindows::containerListShowsOnlyWhatWasStored()
{
    QFETCH(bool, adding);
    QFETCH(QString, storedAfter);
    Fixture f;
    f.storeContainerOfPos2();
    const QString stored = QStringLiteral("SELECT group_concat(nocont || '/' || sealnum) FROM "
                                          "(SELECT * FROM tblInManContainer ORDER BY nocont, id)");
    frmContainerV* cv = f.containersOfSecondPos();
    QVERIFY(cv);
    auto* list = cv->widgets().lsvCon;
    if (adding) {
        cv->widgets().cmdTambah->click();
        QTest::keyClicks(cv->widgets().txtNoCont1, QStringLiteral("TGHU"));
        cv->widgets().txtNoCont2->setText(QStringLiteral("1234567"));
    } else {
        list->setCurrentItem(list->topLevelItem(0));
        cv->widgets().cmdUbah->click();
        cv->widgets().txtSealNum->selectAll();
        QTest::keyClicks(cv->widgets().txtSealNum, QStringLiteral("s2"));
    }
    FaultPoint::install([](const char* point) {
        if (qstrcmp(point, "db.commit") == 0)
            throw KavError(3146, QStringLiteral("Gagal menyimpan"), QStringLiteral("test"));
    });
    auto uninstall = qScopeGuard([] { FaultPoint::install(nullptr); });
    f.script.clear();
    cv->widgets().cmdUbah->click();  // "Simpan", not written
    FaultPoint::install(nullptr);
    QVERIFY(f.lastPrompt().contains(QStringLiteral("Gagal menyimpan")));
    QCOMPARE(f.home.scalar(stored).toString(), QStringLiteral("CSQU3054383/S1"));
    QVERIFY(cv->adding() || cv->editing());
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("S1"));

    cv->widgets().cmdUbah->click();  // "Simpan" again
    QVERIFY(!cv->adding() && !cv->editing());
    QCOMPARE(f.home.scalar(stored).toString(), storedAfter);
    QCOMPARE(list->topLevelItemCount(), adding ? 2 : 1);
    QCOMPARE(list->topLevelItem(0)->text(4), adding ? QStringLiteral("S1") : QStringLiteral("S2"));
}

// While a new pos is typed, the windows kept under the pos on show (its
// containers, HS codes, customs documents) refuse to open: they would file
// what is typed there under the pos shown before "Baru". A list closed
// without a choice leaves the new pos new, and "Simpan" adds it.
void TestManifestPosWindows::newPosOpensNoWindowOfThePosBefore()
{
    const QString saveFirst = QStringLiteral("Pos baru belum disimpan. Simpan pos ini dahulu, lalu buka jendela ini lagi.");
    {
        Fixture f;
        f.openGroup();
        f.press(EditingButton::New);
        QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0003"));
        typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
        f.script.clear();
        f.click(f.ui().lblEditCont);
        QVERIFY(!f.containers());
        f.ui().cmd_hs->click();
        QVERIFY(!WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QCOMPARE(f.script.prompts(), QStringList(2, saveFirst));
        QVERIFY(f.w->isEnabled());

        ListCancelNotice::notifyAll();
        QVERIFY(f.w->adding());
        f.press(EditingButton::Save);
        QCOMPARE(f.posRows(), (QStringList{"0001/=BL1", "0001/01=BL1A", "0002/=BL2", "0003/=BL3"}));
        QCOMPARE(f.home.scalar("SELECT COUNT(*) FROM tblInManContainer").toInt(), 0);
    }
    Fixture f(QStringLiteral("00"), true);
    f.click(f.ui().lblO09E);
    QVERIFY(f.ui().CmdDok->isEnabled());
    f.press(EditingButton::New);
    f.script.clear();
    f.ui().CmdDok->click();
    QCOMPARE(f.script.prompts(), QStringList{saveFirst});
    QVERIFY(!WindowRegistry::instance().window(QStringLiteral("frmDok")));
    f.press(EditingButton::Cancel);
}

// The documents window open for one pos, opened again from the entry window
// on another: it shows that pos, and a new document goes to it. While a
// document is being typed it keeps its pos and asks to save or cancel.
void TestManifestPosWindows::documentsWindowOpenedAgainTakesThePosShown()
{
    Fixture f(QStringLiteral("00"), true);
    f.storeOutwardPos2();
    f.click(f.ui().lblO09E);
    QCOMPARE(f.w->currentGroup(), QStringLiteral("04E"));
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    frmDok* dok = f.documents();
    QVERIFY(dok);
    QCOMPARE(dok->pos().nopos, QStringLiteral("0001"));
    QCOMPARE(dok->pos().subpos, QString());

    Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(1, 0));
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    f.ui().CmdDok->click();
    QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmDok")), dok);
    QCOMPARE(dok->pos().nopos, QStringLiteral("0002"));

    f.script.clear();
    typeNewDocument(dok);
    // The entry window moved to pos 0001 and the window opened again for it
    // while the document is typed: refused both times.
    Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(0, 0));
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    f.ui().CmdDok->click();
    QCOMPARE(f.script.prompts(), QStringList(2, SaveOrCancelFirstMessage()));
    QCOMPARE(dok->pos().nopos, QStringLiteral("0002"));
    QCOMPARE(dok->widgets().txtNoDok->text(), QStringLiteral("000777"));
    dok->cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(f.home.scalar("SELECT kdgrup || ' ' || nopos FROM tblOutManDokumen WHERE dokno = '000777'").toString(),
             QStringLiteral("04E 0002"));
    dok->close();
}

// "Hapus" of the documents window (no question before it) deletes the line
// the list shows highlighted: on opening, after a deletion and after a line
// chosen by the keys.
void TestManifestPosWindows::documentDeleteTakesTheLineHighlighted()
{
    Fixture f(QStringLiteral("00"), true);
    f.home.exec(QStringLiteral("INSERT INTO tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno) "
                               "VALUES (?, '04E', '0001', '', '', '1', 'D1'), (?, '04E', '0001', '', '', '1', 'D2'), "
                               "(?, '04E', '0001', '', '', '1', 'D3'), (?, '04E', '0001', '', '', '1', 'D4')"),
                {kCar, kCar, kCar, kCar});
    f.click(f.ui().lblO09E);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    frmDok* dok = f.documents();
    QVERIFY(dok);
    auto* list = dok->widgets().lsvDok;
    const auto highlighted = [list] {
        const QList<QTreeWidgetItem*> chosen = list->selectedItems();
        return chosen.size() == 1 && chosen.first() == list->currentItem() ? chosen.first()->text(1) : QString();
    };
    const auto left = [&f] {
        return f.home.scalar(QStringLiteral("SELECT group_concat(dokno) FROM (SELECT dokno FROM tblOutManDokumen "
                                            "ORDER BY dokno)")).toString();
    };

    QCOMPARE(highlighted(), QStringLiteral("D1"));
    dok->cmdNavigasi_Click(DokButton::Delete);
    QCOMPARE(left(), QStringLiteral("D2,D3,D4"));
    QCOMPARE(highlighted(), QStringLiteral("D2"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(highlighted(), QStringLiteral("D3"));
    dok->cmdNavigasi_Click(DokButton::Delete);
    QCOMPARE(left(), QStringLiteral("D2,D4"));
    QCOMPARE(highlighted(), QStringLiteral("D2"));
    dok->close();
}

// The entry window closed while the documents window is open over its pos:
// the documents window closes with it. While a document is typed there it
// asks first; "Tidak" keeps both open and the typing with them.
void TestManifestPosWindows::documentsWindowClosesWithTheEntryWindow()
{
    Fixture f(QStringLiteral("00"), true);
    f.click(f.ui().lblO09E);
    QPointer<frmDok> dok = f.documents();
    QVERIFY(dok);
    dok->cmdNavigasi_Click(DokButton::Add);
    dok->widgets().txtNoDok->setText(QStringLiteral("000777"));
    f.script.clear();
    f.script.answer(MBoxAnswer::Tidak);
    QVERIFY(!f.w->close());
    QVERIFY(dok && dok->isVisible());
    QCOMPARE(dok->widgets().txtNoDok->text(), QStringLiteral("000777"));
    QCOMPARE(f.script.prompts(), QStringList{"Data belum disimpan.\r\nTutup tanpa menyimpan ?"});

    f.script.answer(MBoxAnswer::Ya);
    QVERIFY(f.w->close());
    QVERIFY(!dok || !dok->isVisible());
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblOutManDokumen WHERE dokno = '000777'").toInt(), 0);
}

void TestManifestPosWindows::documentsWindowFollowsTheEntryWindow_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("followedPos");
    QTest::newRow("pos clicked") << "click" << "0002 BL2";
    QTest::newRow("arrow key in the pos list") << "key" << "0002 BL2";
    QTest::newRow("pos deleted, the next renumbered") << "delete" << "0001 BL2";
}

// The documents window open for pos 0001 while the entry window moves on
// without opening it again: it takes the pos now shown, and a new document
// goes to that pos, never to the one left. A line chosen in the list left
// behind is not acted on. A document being typed keeps its pos and says so.
void TestManifestPosWindows::documentsWindowFollowsTheEntryWindow()
{
    QFETCH(QString, move);
    QFETCH(QString, followedPos);
    Fixture f(QStringLiteral("00"), true);
    f.storeOutwardPos2();
    f.storeDocumentOfPos1(QStringLiteral("000111"));
    f.click(f.ui().lblO09E);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    frmDok* dok = f.documents();
    QVERIFY(dok);
    QCOMPARE(dok->widgets().lsvDok->topLevelItemCount(), 1);
    dok->widgets().lsvDok->setCurrentItem(dok->widgets().lsvDok->topLevelItem(0));

    f.script.clear();
    if (move == QLatin1String("click")) {
        Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(1, 0));
    } else if (move == QLatin1String("key")) {
        ShowAndActivate(f.w);
        f.ui().lvPos->setFocus();
        QTRY_VERIFY(f.ui().lvPos->hasFocus());
        QTest::keyClick(f.ui().lvPos, Qt::Key_Down);
        QTRY_COMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    } else {
        f.script.answer(MsgBoxResult::Yes);
        f.press(EditingButton::Delete);
        f.script.clear();
    }
    QCOMPARE(f.ui().txtNoBL->text(), followedPos.section(u' ', 1));
    QCOMPARE(dok->pos().nopos + u' ' + f.ui().txtNoBL->text(), followedPos);
    QCOMPARE(dok->widgets().lsvDok->topLevelItemCount(), 0);
    QCOMPARE(f.script.count(), 0);

    const QString stored = QStringLiteral(
        "SELECT d.nopos || ' ' || p.nobl FROM tblOutManDokumen d JOIN tblOutManDetil p ON p.car = d.car "
        "AND p.kdgrup = d.kdgrup AND p.nopos = d.nopos AND p.subpos = d.subpos AND p.subsubpos = d.subsubpos "
        "WHERE d.dokno = '000777'");
    typeNewDocument(dok);
    dok->cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(f.home.scalar(stored).toString(), followedPos);
    QCOMPARE(f.script.count(), 0);

    // Typing a document, then the entry window moves back to pos 0001 (or,
    // after the delete, stays): the window keeps its pos and tells it.
    if (move != QLatin1String("delete")) {
        dok->cmdNavigasi_Click(DokButton::Add);
        Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(0, 0));
        QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
        QCOMPARE(f.script.prompts(), QStringList{SaveOrCancelFirstMessage()});
        QCOMPARE(dok->pos().nopos, QStringLiteral("0002"));
        dok->cmdNavigasi_Click(DokButton::Cancel);
    }
    dok->close();
}

void TestManifestPosWindows::documentAddedUnderAPosChangedElsewhereIsRefused_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<bool>("refused");
    QTest::newRow("pos deleted") << "DELETE FROM tblOutManDetil WHERE car = ? AND nopos = '0002'" << true;
    QTest::newRow("pos renumbered: 0002 is another B/L now")
        << "UPDATE tblOutManDetil SET nobl = 'BL3' WHERE car = ? AND nopos = '0002'" << true;
    QTest::newRow("another pos changed") << "UPDATE tblOutManDetil SET nobl = 'BL9' WHERE car = ? AND nopos = '0001'"
                                         << false;
    // Another row now under the key and the B/L number shown.
    QTest::newRow("pos renumbered: 0002 is another row of the same B/L")
        << "UPDATE tblOutManDetil SET nopos = '0003' WHERE car = ? AND nopos = '0002'; INSERT INTO tblOutManDetil (car, kdgrup, "
           "nopos, subpos, subsubpos, nobl) VALUES (?, '04E', '0002', '', '', 'BL2')"
        << true;
}

// The documents window keeps the pos (and its B/L) shown when it opened; a
// document added after that pos was deleted or renumbered elsewhere is
// refused, and nothing is written.
void TestManifestPosWindows::documentAddedUnderAPosChangedElsewhereIsRefused()
{
    QFETCH(QString, elsewhere);
    QFETCH(bool, refused);
    Fixture f(QStringLiteral("00"), true);
    f.storeOutwardPos2();
    f.click(f.ui().lblO09E);
    Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(1, 0));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    frmDok* dok = f.documents();
    QVERIFY(dok);
    QCOMPARE(dok->pos().nopos, QStringLiteral("0002"));

    f.script.clear();
    typeNewDocument(dok);
    for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
        f.home.exec(statement, {kCar});
    dok->cmdNavigasi_Click(DokButton::Save);
    const int stored = f.home.scalar("SELECT count(*) FROM tblOutManDokumen WHERE dokno = '000777'").toInt();
    if (refused) {
        QCOMPARE(f.script.prompts(),
                 QStringList{QStringLiteral("Pos 0002 (B/L BL2) sudah tidak ada atau sudah diubah di tempat lain. "
                                            "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi.")});
        QCOMPARE(stored, 0);
    } else {
        QCOMPARE(f.script.count(), 0);
        QCOMPARE(stored, 1);
    }
    dok->close();
}

// The same moves before "Ubah" of a listed document: a pos moved elsewhere
// starts no change (its save would be refused with the typing), the list
// keeps the pos's documents, and nothing is written.
void TestManifestPosWindows::documentChangeOfAPosChangedElsewhereIsRefusedAtUbah()
{
    QFETCH(QString, elsewhere);
    QFETCH(bool, refused);
    Fixture f(QStringLiteral("00"), true);
    f.storeOutwardPos2();
    f.home.exec(QStringLiteral("INSERT INTO tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, "
                               "doktg, dokkpbc) VALUES (?, '04E', '0002', '', '', '1', '000555', '01/03/2024', '040300')"),
                {kCar});
    f.click(f.ui().lblO09E);
    Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(1, 0));
    frmDok* dok = f.documents();
    QVERIFY(dok);
    QCOMPARE(dok->widgets().lsvDok->topLevelItemCount(), 1);
    for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
        f.home.exec(statement, {kCar});
    f.script.clear();
    dok->cmdNavigasi_Click(DokButton::Edit);
    if (refused) {
        QCOMPARE(f.script.prompts(),
                 QStringList{QStringLiteral("Pos 0002 (B/L BL2) sudah tidak ada atau sudah diubah di tempat lain. "
                                            "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi.")});
        QVERIFY(!dok->button(DokButton::Save)->isEnabled());
        QCOMPARE(dok->widgets().lsvDok->topLevelItemCount(), 1);
    } else {
        QCOMPARE(f.script.count(), 0);
        typeInto(dok->widgets().txtNoDok, QStringLiteral("000556"));
        dok->cmdNavigasi_Click(DokButton::Save);
    }
    QCOMPARE(f.home.scalar("SELECT group_concat(dokno) FROM tblOutManDokumen").toString(),
             refused ? QStringLiteral("000555") : QStringLiteral("000556"));
    dok->close();
}

// A document being changed while the entry window changes and saves the
// B/L of the same pos row: the pos is the one shown, and the document's
// change is stored with it.
void TestManifestPosWindows::documentChangedWhileItsPosBlIsChangedIsSaved()
{
    Fixture f(QStringLiteral("00"), true);
    f.storeDocumentOfPos1(QStringLiteral("000555"));
    f.click(f.ui().lblO09E);
    frmDok* dok = f.documents();
    QVERIFY(dok);
    dok->cmdNavigasi_Click(DokButton::Edit);
    typeInto(dok->widgets().txtNoDok, QStringLiteral("000556"));
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL1X"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT nobl FROM tblOutManDetil WHERE nopos = '0001'").toString(), QStringLiteral("BL1X"));
    f.script.clear();
    dok->cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(f.script.prompts(), QStringList());
    QCOMPARE(f.documentsByPos(),
             QStringLiteral("0001=000556"));
    dok->close();
}

// The documents window open on pos 0001 while the entry window types a new
// pos, or shows its header page and then another manifest: "Tambah", "Hapus"
// and "Ubah" go to no pos the entry window no longer shows; once the new pos
// is saved and shown, a document goes to it.
// A document, a container or an HS code being typed for a pos of a READY
// manifest: the manifest's message is not built beside it (it would go
// without what is typed, and its queue then refuses the save). After
// "Batal" the same "&Proses" builds.
void TestManifestPosWindows::messageWaitsForTypingInThePosWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("documents") << QStringLiteral("documents");
    QTest::newRow("containers") << QStringLiteral("containers");
    QTest::newRow("HS codes") << QStringLiteral("hs");
}

void TestManifestPosWindows::messageWaitsForTypingInThePosWindows()
{
    QFETCH(QString, window);
    const bool outward = window == QLatin1String("documents");
    Fixture f(QStringLiteral("01"), outward);
    f.home.exec(QStringLiteral("UPDATE %1 SET lengkap = -1").arg(outward ? QStringLiteral("tblOutManHeader")
                                                                         : QStringLiteral("tblInManHeader")));
    QStringList built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o.car;
        return Notices{};
    });
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    std::function<void()> cancel;
    if (window == QLatin1String("documents")) {
        f.click(f.ui().lblO09E);
        frmDok* dok = f.documents();
        QVERIFY(dok);
        typeNewDocument(dok);
        cancel = [dok] { dok->cmdNavigasi_Click(DokButton::Cancel); };
    } else if (window == QLatin1String("containers")) {
        frmContainerV* cv = f.containersOfSecondPos();
        QVERIFY(cv);
        cv->widgets().cmdTambah->click();
        typeInto(cv->widgets().txtNoCont1, QStringLiteral("MSKU"));
        typeInto(cv->widgets().txtNoCont2, QStringLiteral("1234565"));
        cancel = [cv] { cv->widgets().cmdHapus->click(); };  // "Batal"
    } else {
        f.openPos(2);
        f.ui().cmd_hs->click();
        auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hs);
        typeInto(hs->widgets().txt_hs_0, QStringLiteral("847130"));
        cancel = [hs] { hs->widgets().Command2->click(); };  // "&Kosongkan"
    }
    FrmFlatmanf list;
    list.open({outward ? ManifestDirection::Outward : ManifestDirection::Inward, ManifestMessageChannel::Edi,
               ManifestMessageKind::Original, false});
    QListWidget* lines = list.widgets().ListInManhReady;
    const QList<QListWidgetItem*> found = lines->findItems(kCar, Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    lines->setCurrentItem(found.first());
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    list.widgets().cmdproses->click();
    QCOMPARE(f.script.prompts(),
             QStringList{QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan")});
    QVERIFY(built.isEmpty());

    cancel();
    lines->setCurrentItem(lines->findItems(kCar, Qt::MatchEndsWith).value(0));
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    list.widgets().cmdproses->click();
    QCOMPARE(built, QStringList{kCar});
}

void TestManifestPosWindows::documentsWaitWhileANewPosIsTyped()
{
    const QString kOtherCar = QStringLiteral("04030012345620240301000009");
    Fixture f(QStringLiteral("00"), true);
    f.home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status, kdmoang, nmangk, g04e, nihil, kodeagen) "
                               "VALUES (?, '00', '1', 'KM DUA', -1, 0, 'AG1')"),
                {kOtherCar});
    f.w->rsHMan()->Requery();
    f.w->rsHMan()->MoveFirst();
    f.w->ShowFields();
    f.storeDocumentOfPos1(QStringLiteral("000555"));
    f.click(f.ui().lblO09E);
    frmDok* dok = f.documents();
    QVERIFY(dok);
    f.press(EditingButton::New);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    for (const DokButton b : {DokButton::Add, DokButton::Delete, DokButton::Edit}) {
        f.script.clear();
        dok->cmdNavigasi_Click(b);
        QCOMPARE(f.script.prompts(), QStringList{"Pos baru belum disimpan. Simpan pos ini dahulu, lalu buka jendela ini lagi."});
        QVERIFY(!dok->button(DokButton::Save)->isEnabled());
    }
    QCOMPARE(f.documentsByPos(),
             QStringLiteral("0001=000555"));
    typeInto(f.ui().txtNoBL, QStringLiteral("BL2"));
    f.press(EditingButton::Save);
    // Back on the header page, and on to another manifest: no pos is on show.
    f.w->cmdGoToHeaderr_Click();
    NavDispatch::NavigationButtonClick(NavigationButton::Next);
    QCOMPARE(f.w->rsHMan()->text(QStringLiteral("car")), kOtherCar);
    for (const DokButton b : {DokButton::Add, DokButton::Delete, DokButton::Edit}) {
        f.script.clear();
        dok->cmdNavigasi_Click(b);
        QCOMPARE(f.script.prompts(), QStringList{"Isikan data detil dahulu"});
    }
    QCOMPARE(f.documentsByPos(),
             QStringLiteral("0001=000555"));
    NavDispatch::NavigationButtonClick(NavigationButton::Previous);
    f.click(f.ui().lblO09E);
    Q_EMIT f.ui().lvPos->clicked(f.ui().lvPos->model()->index(1, 0));
    f.script.clear();
    typeNewDocument(dok);
    dok->cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(f.script.prompts(), QStringList());
    QCOMPARE(f.documentsByPos(),
             QStringLiteral("0001=000555,0002=000777"));
    dok->close();
}

// "Batal" on the pos page shows the pos as stored: a change given up, a new
// pos given up, and a new pos given up in a group without pos (the empty page).
void TestManifestPosWindows::cancelShowsTheStoredPos()
{
    Fixture f;
    f.openPos(2);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNoBL, QStringLiteral("BLX"));
    typeInto(f.ui().txt_tgBl, QStringLiteral("05/03/2024"));
    f.press(EditingButton::Cancel);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QCOMPARE(f.ui().txt_tgBl->text(), QString());

    f.press(EditingButton::New);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
    f.press(EditingButton::Cancel);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));

    f.ui().cmdGoToHeaderr->click();
    f.click(f.ui().lblI02I);
    QCOMPARE(f.w->indexMan(), 1);
    f.press(EditingButton::New);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    typeInto(f.ui().txtNoBL, QStringLiteral("BL9"));
    typeInto(f.ui().txt_tgBl, QStringLiteral("05/03/2024"));
    typeInto(f.ui().txt_moher_vsl, QStringLiteral("MV"));
    f.press(EditingButton::Cancel);
    for (QLineEdit* box : {f.ui().txtnopos, f.ui().txtNoBL, f.ui().txt_tgBl, f.ui().txt_moher_vsl})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName() + u'=' + box->text()));
    QCOMPARE(f.posRows().size(), 3);
}

// The amount boxes' typing limit (fifteen characters, separators counted)
// cuts only what is typed: a stored gross weight is shown and saved whole,
// and a long typed number is formatted whole on leaving the box.
void TestManifestPosWindows::storedAmountsShownAndSavedWhole()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET bruto = 123456789.1234, volume = 98765432.5 WHERE nopos = '0002'"));
    f.openPos(2);
    QLineEdit* bruto = f.ui().txtBruto;
    QCOMPARE(bruto->text(), QStringLiteral("123,456,789.1234"));
    QCOMPARE(f.ui().txtVolume->text(), QStringLiteral("98,765,432.5000"));
    f.press(EditingButton::Edit);
    typeInto(f.ui().txt_moher_vsl, QStringLiteral("MV BARU"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(bruto, &out);
    QCOMPARE(bruto->text(), QStringLiteral("123,456,789.1234"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT bruto FROM tblInManDetil WHERE nopos = '0002'").toDouble(), 123456789.1234);
    QCOMPARE(f.home.scalar("SELECT volume FROM tblInManDetil WHERE nopos = '0002'").toDouble(), 98765432.5);

    // Typed: other characters are dropped and the sixteenth is cut; what is
    // typed is formatted whole on leaving the box.
    f.press(EditingButton::Edit);
    bruto->clear();
    QTest::keyClicks(bruto, QStringLiteral("12a34567890123"));
    QCOMPARE(bruto->text(), QStringLiteral("1234567890123"));
    QCoreApplication::sendEvent(bruto, &out);
    QCOMPARE(bruto->text(), QStringLiteral("1,234,567,890,123.0000"));
    bruto->clear();
    QTest::keyClicks(bruto, QStringLiteral("12345678901234567"));
    QCOMPARE(bruto->text(), QStringLiteral("123456789012345"));
    f.press(EditingButton::Cancel);
}

// A container typed and not saved: the window's own "Tutup" and Escape drop
// it as they end browsing, after only the limit question; any other close
// asks first (Enter answering "Tidak").
void TestManifestPosWindows::containerEntryDroppedOnlyByItsOwnClose()
{
    Fixture f;
    frmContainerV* cv = f.containersOfSecondPos();
    QVERIFY(cv);
    cv->widgets().cmdTambah->click();
    cv->widgets().txtNoCont1->setText(QStringLiteral("CSQU"));
    const QStringList limitQuestion{"Container Count lower then Container Limit..\nExit Container Form ?"};
    // Escape ends the entry as it ends browsing: the limit question alone
    // (two containers on the pos, none listed). "No" keeps the entry as typed.
    f.script.clear();
    f.script.answer(MsgBoxResult::No);
    QTest::keyClick(cv, Qt::Key_Escape);
    QCOMPARE(f.script.prompts(), limitQuestion);
    QVERIFY(cv->isVisible());
    QVERIFY(cv->adding());
    QCOMPARE(cv->widgets().cmdUbah->text(), QStringLiteral("Simpan"));
    QCOMPARE(cv->widgets().txtNoCont1->text(), QStringLiteral("CSQU"));
    // A close from elsewhere (the entry window closing it) asks before it
    // drops the entry; "Tidak" keeps it.
    f.script.clear();
    f.script.answer(MBoxAnswer::Tidak);
    QVERIFY(!cv->close());
    QCOMPARE(f.script.prompts(), QStringList{"Data belum disimpan.\r\nTutup tanpa menyimpan ?"});
    QCOMPARE(f.script.last().defaultButton, int(MBoxDefault::Tidak));
    QVERIFY(cv->adding());
    // "Tutup", "Yes" to the limit question: closed, the entry dropped.
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdClose->click();
    QCOMPARE(f.script.prompts(), limitQuestion);
    QVERIFY(!f.containers());
    QCOMPARE(f.home.scalar("SELECT COUNT(*) FROM tblInManContainer").toInt(), 0);
}

// Tab in the pos list goes on to the next box, as everywhere on the page:
// it does not step through the list's cells onto the next pos (browsing,
// another pos shown; changing, the save-or-cancel refusal at every row,
// with the focus held in the list).
void TestManifestPosWindows::tabLeavesThePosList()
{
    Fixture f;
    QVERIFY(f.shownActive());
    f.openGroup();
    for (bool changing : {false, true}) {
        f.showRow(0);
        if (changing) {
            f.press(EditingButton::Edit);
            QVERIFY(f.w->blnEdit);
        }
        const int shown = f.script.count();
        f.ui().lvPos->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.ui().lvPos));
        for (int i = 0; i < 12 && QApplication::focusWidget() == f.ui().lvPos; ++i) {
            QTest::keyClick(f.ui().lvPos, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        QVERIFY(QApplication::focusWidget() != f.ui().lvPos);
        QCOMPARE(f.script.count(), shown);
        QCOMPARE(f.w->posNumberShown(), QStringLiteral("0001"));
        QCOMPARE(f.ui().lvPos->currentIndex().row(), 0);
        if (changing)
            f.press(EditingButton::Cancel);
    }
}

// Rows of the group changed by another window (a sub-pos deleted, a pos
// added): on its notice the page keeps the pos it showed, and the list
// beside it shows the rows as they are stored, with that pos chosen.
void TestManifestPosWindows::posPageFollowsItsRowWhenRowsChangeElsewhere()
{
    Fixture f;
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QCOMPARE(f.ui().lvPos->currentIndex().row(), 2);

    f.home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE nopos = '0001' AND subpos = '01'"));
    DocumentEvents::notify(QStringLiteral("manifest"), {kCar});
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QCOMPARE(f.w->posNumberShown(), QStringLiteral("0002"));
    QCOMPARE(f.ui().lvPos->model()->rowCount(), 2);
    QCOMPARE(f.ui().lvPos->currentIndex().row(), 1);

    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlkemas, jmlcont, "
                               "npecah) VALUES (?, '01I', '0001', '02', '', 'BL1B', 4, 1, 0)"),
                {kCar});
    DocumentEvents::notify(QStringLiteral("manifest"), {kCar});
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QCOMPARE(f.ui().lvPos->model()->rowCount(), 3);
    QCOMPARE(f.ui().lvPos->currentIndex().row(), 2);
    QCOMPARE(f.ui().lvPos->model()->index(1, 0).data().toString().left(4), QStringLiteral("0001"));
}

// A manifest another installation stored with blanks around its car, its
// pos rows and containers stored under the same form: the pos page shows its
// pos, the containers, HS and documents windows find the pos's rows, a change
// of one pos is written to that row alone, and what is added is stored under
// the car as the header holds it. No stored car is rewritten.
void TestManifestPosWindows::manifestStoredWithBlanksAroundItsCar_data()
{
    QTest::addColumn<QString>("car");
    QTest::newRow("blanks on both sides") << u' ' + kCar + u' ';
    QTest::newRow("a blank after") << kCar + u' ';
}

void TestManifestPosWindows::manifestStoredWithBlanksAroundItsCar()
{
    QFETCH(QString, car);
    Fixture f(QStringLiteral("00"), false, car);
    f.home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                               "tipecont) VALUES (?, '01I', '0002', '', '', 'CSQU3054383', '20', 'F')"),
                {car});
    f.home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                               "VALUES (?, '01I', '0002', '', '', '847130', 'MESIN')"),
                {car});
    auto rows = [&f](const char* table) {
        QStringList out;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.record().fieldName(i) + u'=' + q.value(i).toString();
            out << row.join(u'|');
        }
        return out;
    };
    const QStringList detail = rows("tblInManDetil");

    // The header's notes.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET description = 'CATATAN'"));
    QString notesShown;
    f.script.act([&notesShown](QObject* window) {
        if (auto* memo = qobject_cast<frmManifest_memo*>(window)) {
            notesShown = memo->widgets().txt_memo->toPlainText();
            memo->widgets().cmd_ext->click();
        }
    });
    f.ui().cmd_memo->click();
    QCOMPARE(notesShown, QStringLiteral("CATATAN"));

    f.openGroup();
    QCOMPARE(f.ui().lvPos->model()->rowCount(), 3);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    f.showRow(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    f.ui().cmd_hs->click();
    auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
    QVERIFY(hs);
    QCOMPARE(hs->widgets().lst_hs->topLevelItemCount(), 1);
    hs->close();

    // The pos's containers in their window; one more is stored under the
    // header's car.
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    QCOMPARE(cv->widgets().lsvCon->topLevelItemCount(), 1);
    cv->widgets().cmdTambah->click();
    QVERIFY(cv->adding());
    cv->widgets().txtNoCont1->setText(QStringLiteral("MSKU"));
    cv->widgets().txtNoCont2->setText(QStringLiteral("1234565"));
    cv->widgets().cmbUkCont->setEditText(QStringLiteral("40"));
    cv->widgets().cmbTipeCont->setEditText(QStringLiteral("FCL"));
    cv->widgets().cmdUbah->click();
    QCOMPARE(cv->widgets().lsvCon->topLevelItemCount(), 2);
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdClose->click();
    QVERIFY(f.w->isEnabled());
    QCOMPARE(f.home.scalar("SELECT group_concat(nocont || '@' || car, ',') FROM tblInManContainer").toString(),
             QStringLiteral("CSQU3054383@%1,MSKU1234565@%1").arg(car));

    // A change of the pos reaches its row, under its stored car.
    f.showRow(2);
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNoBL, QStringLiteral("BL2X"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    QStringList expected = detail;
    expected[2].replace(QStringLiteral("|nobl=BL2|"), QStringLiteral("|nobl=BL2X|"));
    QStringList after = rows("tblInManDetil");
    QCOMPARE(after, expected);
    QCOMPARE(f.home.scalar("SELECT group_concat(car, ',') FROM tblInManHeader").toString(), car);
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManHS WHERE car = ?", {car}).toInt(), 1);

    // A new pos is stored under the header's car.
    f.press(EditingButton::New);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0003"));
    typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManDetil WHERE car = ?", {car}).toInt(), 4);
}

void TestManifestPosWindows::listColumnsHoldTheirLongestValues()
{
    Fixture f;
    f.w->show();
    f.openGroup();
    // The pos list: pos numbers and the longest B/L number of the installation.
    auto* pos = f.ui().lvPos;
    QStringList cut = ColumnsCut(pos, {"8888", "88", "88", QString(20, u'W')});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // The containers: the line number, a whole container number, size and type.
    f.showRow(2);
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    cut = ColumnsCut(cv->widgets().lsvCon, {"999", "WWWW88888888", "45", "Empty"});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    cv->close();
}

// A stored value longer than its box takes by typing (an upload's container
// number, B/L number, mother vessel) is shown whole and written back as it
// stood when only another field is changed; typing still stops at the limit.
// A pos as another installation or an upload brings it: parties in small
// letters, a B/L with a character the files refuse, ports and a package code
// missing from their tables, more decimals than the boxes show, padding.
// Shown, passed by Tab while browsing and while changing, and saved: every
// column stays as stored.
void TestManifestPosWindows::untypedPosValuesKeptThroughTabAndSave()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = ?, nmshipper = 'pt kirim', alshipper = 'jl satu', "
                               "nmconsg = 'pt terima ', alconsg = 'jl dua', nmnotify = 'pt tahu', alnotify = 'jl tiga', "
                               "dpelmuat = 'XXAAA', kpbcmuat = 'yybbb', dpelbkr = 'ZZZZZ', kpbcbkr = 'ZZYYY', "
                               "jnkemas = 'zz', bruto = 1.123456, volume = 2.5, mothervessel = 'mv kecil', "
                               "urbrg = ' barang ', merkkemas = 'merk', tgbl = '01/13/2024' WHERE nopos = '0002'"),
                {QStringLiteral("BL-\u00c901")});
    const QVariantMap before = storedPos(QStringLiteral("0002"));
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL-\u00c901"));
    QCOMPARE(f.ui().txtNmShipper->toPlainText(), QStringLiteral("pt kirim"));
    QCOMPARE(f.ui().txtdPelMuat->text(), QStringLiteral("XXAAA"));
    QCOMPARE(f.ui().txtJnKemas->text(), QStringLiteral("zz"));
    tabThrough(f.ui().picManifest_1);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    tabThrough(f.ui().picManifest_1);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL-\u00c901"));
    QCOMPARE(f.ui().txtNmConsg->toPlainText(), QStringLiteral("pt terima "));
    QCOMPARE(f.ui().txtKpbcMuat->text(), QStringLiteral("yybbb"));
    QCOMPARE(f.ui().txtJnKemas->text(), QStringLiteral("zz"));
    f.press(EditingButton::Save);
    QVERIFY(!f.w->blnEdit);
    const QVariantMap after = storedPos(QStringLiteral("0002"));
    QVERIFY(!before.isEmpty());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(it.value() == after.value(it.key()) && it.value().isNull() == after.value(it.key()).isNull(),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral(" -> ")
                            + after.value(it.key()).toString()));

    // One party box typed: that column is written as typed, the others stay.
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNmNotify, QStringLiteral("PT TAHU BARU"));
    f.press(EditingButton::Save);
    QVariantMap typed = storedPos(QStringLiteral("0002"));
    QCOMPARE(typed.take(QStringLiteral("nmnotify")).toString(), QStringLiteral("PT TAHU BARU"));
    QCOMPARE(typed.value(QStringLiteral("nmshipper")).toString(), QStringLiteral("pt kirim"));
    QCOMPARE(typed.value(QStringLiteral("nobl")).toString(), QStringLiteral("BL-\u00c901"));
}

void TestManifestPosWindows::changeKeepsStoredValuesWhole()
{
    Fixture f;
    const QString nobl = QStringLiteral("BL") + QString(28, u'7');  // 30: an upload's, beyond the 20 typed here
    const QString mother = QStringLiteral("MOTHER VESSEL OF FORTY CHARACTERS LONG..").left(40);
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = ?, mothervessel = ? WHERE nopos = '0002'"), {nobl, mother});
    f.storeContainerOfPos2(QStringLiteral("ABCU123456789012"), QStringLiteral("40"));
    const QString before = f.home.scalar("SELECT nocont || '|' || ukcont || '|' || tipecont FROM tblInManContainer").toString();
    f.openPos(2);
    QCOMPARE(f.ui().txtNoBL->text(), nobl);
    QCOMPARE(f.ui().txt_moher_vsl->text(), mother);

    // The pos: only the package count changes.
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtJmlKemas, QStringLiteral("6"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT nobl || '|' || mothervessel || '|' || CAST(jmlkemas AS INTEGER) FROM tblInManDetil "
                           "WHERE nopos = '0002'")
                 .toString(),
             nobl + u'|' + mother + QStringLiteral("|6"));

    // The container: only the seal changes.
    f.click(f.ui().lblEditCont);
    frmContainerV* cv = f.containers();
    QVERIFY(cv);
    cv->widgets().lsvCon->setCurrentItem(cv->widgets().lsvCon->topLevelItem(0));
    cv->widgets().cmdUbah->click();
    QCOMPARE(cv->widgets().txtNoCont2->text(), QStringLiteral("123456789012"));
    typeInto(cv->widgets().txtSealNum, QStringLiteral("S2"));
    cv->widgets().cmdUbah->click();  // "Simpan"
    QCOMPARE(f.home.scalar("SELECT nocont || '|' || ukcont || '|' || tipecont FROM tblInManContainer").toString(), before);
    QCOMPARE(f.home.scalar("SELECT sealnum FROM tblInManContainer").toString(), QStringLiteral("S2"));

    // Typing stops at eight digits.
    cv->widgets().cmdTambah->click();
    cv->widgets().txtNoCont2->setFocus();
    QTest::keyClicks(cv->widgets().txtNoCont2, QStringLiteral("1234567890"));
    QCOMPARE(cv->widgets().txtNoCont2->text(), QStringLiteral("12345678"));
    cv->widgets().cmdHapus->click();  // "Batal"
    f.script.answer(MsgBoxResult::Yes);
    cv->widgets().cmdClose->click();
}

// "Hapus" deletes the line the list shows highlighted: on opening, after a
// deletion (the list is read again) and after a line chosen by the keys.
void TestManifestPosWindows::containerDeleteTakesTheLineHighlighted()
{
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) VALUES "
                               "(?, '01I', '0002', '', '', 'AAAU1'), (?, '01I', '0002', '', '', 'BBBU2'), "
                               "(?, '01I', '0002', '', '', 'CCCU3'), (?, '01I', '0002', '', '', 'DDDU4')"),
                {kCar, kCar, kCar, kCar});
    frmContainerV* cv = f.containersOfSecondPos();
    QVERIFY(cv);
    auto* list = cv->widgets().lsvCon;
    const auto highlighted = [list] {
        const QList<QTreeWidgetItem*> chosen = list->selectedItems();
        return chosen.size() == 1 && chosen.first() == list->currentItem() ? chosen.first()->text(1) : QString();
    };
    const auto stored = [] {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT nocont FROM tblInManContainer ORDER BY nocont"));
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    const auto hapus = [&] {
        f.script.answer(MsgBoxResult::Yes);
        cv->widgets().cmdHapus->click();
    };

    QCOMPARE(highlighted(), QStringLiteral("AAAU1"));
    hapus();
    QCOMPARE(stored(), (QStringList{"BBBU2", "CCCU3", "DDDU4"}));
    // Read again after the deletion: the line deleted next is shown.
    QCOMPARE(highlighted(), QStringLiteral("BBBU2"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(highlighted(), QStringLiteral("CCCU3"));
    hapus();
    QCOMPARE(stored(), (QStringList{"BBBU2", "DDDU4"}));
    QCOMPARE(highlighted(), QStringLiteral("BBBU2"));
    // "Ubah" loads the line highlighted.
    cv->widgets().cmdUbah->click();
    QCOMPARE(cv->widgets().txtNoCont1->text() + cv->widgets().txtNoCont2->text(), QStringLiteral("BBBU2"));
    cv->widgets().cmdHapus->click();  // "Batal"
    QCOMPARE(highlighted(), QStringLiteral("BBBU2"));
}

void TestManifestPosWindows::containerWindowWithoutPos()
{
    Fixture f;
    f.home.exec(QStringLiteral("DELETE FROM tblInManDetil"));
    f.openGroup();
    f.click(f.ui().lblEditCont);
    QCOMPARE(f.lastPrompt(), QStringLiteral("Tidak ada data Pos Manifest"));
    QVERIFY(!f.containers());
}

void TestManifestPosWindows::checkButton_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("reset");
    // The status stored after the window showed its word (a response read
    // while the question was open); empty: unchanged.
    QTest::addColumn<QString>("arrived");
    const QString refusal = QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan");
    QTest::newRow("EDIT checks") << "00" << false << 0 << "" << true << false << "";
    // While editing the check reports on the stored manifest; the save decides its status.
    QTest::newRow("READY while editing only reports") << "01" << true << 0 << "" << false << false << "";
    QTest::newRow("EDIT while editing only reports") << "00" << true << 0 << "" << false << false << "";
    QTest::newRow("COMPLETED yes checks and resets") << "04" << false << int(MsgBoxResult::Yes)
                                                     << "Status Dokumen Completed,anda ingin kirim ulang dokumen?" << true
                                                     << true << "";
    QTest::newRow("DELIVERED no keeps") << "03" << false << int(MsgBoxResult::No)
                                        << "Status Dokumen Delivered,anda ingin kirim ulang dokumen?" << false << false
                                        << "";
    QTest::newRow("ERRORS yes while editing refused") << "99" << true << int(MsgBoxResult::Yes) << refusal << false
                                                      << false << "";
    QTest::newRow("COMPLETED yes after a BC 1.1 arrived: refused, kept")
        << "04" << false << int(MsgBoxResult::Yes)
        << "Status dokumen sudah berubah menjadi BC 1.1.\r\nDokumen tidak dikirim ulang; data ditampilkan ulang, "
           "silakan ulangi."
        << false << false << "21";
    QTest::newRow("DELIVERED yes after it was queued again: refused")
        << "03" << false << int(MsgBoxResult::Yes)
        << "Status dokumen sudah berubah menjadi QUEUED.\r\nDokumen tidak dikirim ulang; data ditampilkan ulang, "
           "silakan ulangi."
        << false << false << "02";
    // Shown as EDIT or READY, then queued or registered elsewhere (a status
    // run, the gateway's status file) before "Cek": the check does not set
    // it back.
    QTest::newRow("READY shown, queued meanwhile: not checked")
        << "01" << false << 0
        << "Status dokumen sudah berubah menjadi QUEUED.\r\nDokumen tidak dicek; data ditampilkan ulang, silakan ulangi."
        << false << false << "02";
    QTest::newRow("EDIT shown, BC 1.1 arrived meanwhile: not checked")
        << "00" << false << 0
        << "Status dokumen sudah berubah menjadi BC 1.1.\r\nDokumen tidak dicek; data ditampilkan ulang, silakan ulangi."
        << false << false << "21";
    QTest::newRow("BC 1.1 prints, no check") << "21" << false << 0 << "" << false << false << "";
    QTest::newRow("unknown code is REJECT: prints") << "47" << false << 0 << "" << false << false << "";
}

void TestManifestPosWindows::checkButton()
{
    QFETCH(QString, status);
    QFETCH(bool, editing);
    QFETCH(int, answer);
    QFETCH(QString, prompt);
    QFETCH(bool, checked);
    QFETCH(bool, reset);
    QFETCH(QString, arrived);
    Fixture f(status);
    f.home.exec(QStringLiteral("INSERT INTO tblStatusKom (snrf, car, status, jndokumen) VALUES ('S1', ?, ?, 'IN')"),
                {kCar, status});
    f.w->ShowFields();
    f.w->blnEdit = editing;
    if (!arrived.isEmpty()) {
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?"), {arrived});
        status = arrived;
    }
    if (answer)
        f.script.answer(answer);
    f.script.clear();
    f.ui().cmdCek->setEnabled(true);
    f.ui().cmdCek->click();
    if (!prompt.isEmpty())
        QVERIFY2(f.script.prompts().contains(prompt), qPrintable(f.script.prompts().join(u'|')));
    // The check writes EDIT or READY; a manifest not checked keeps its status.
    const QString after = f.home.scalar(QStringLiteral("SELECT status FROM tblInManHeader")).toString();
    if (checked)
        QVERIFY2(after == QLatin1String("00") || after == QLatin1String("01"), qPrintable(after));
    else
        QCOMPARE(after, status);
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblStatusKom WHERE car = ?", {kCar}).toInt(), reset ? 0 : 1);
    QCOMPARE(f.w->cursor().shape(), Qt::ArrowCursor);
    // A refused resend shows the stored word again.
    if (!arrived.isEmpty())
        QCOMPARE(f.ui().txtsts->text(), GetStatusManifest(arrived));
}

// "Ya" to the resend question, answered after the window read its rows again
// (a notice while the question was open): the manifest and the status word
// the question named are the ones resent, or nothing is.
void TestManifestPosWindows::resendTakesTheManifestAndWordAskedAbout()
{
    Fixture f(QStringLiteral("04"));
    const QString second = kCar.left(kCar.size() - 6) + QStringLiteral("000002");
    f.home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdmoang, nmangk, g01i, nihil, kodeagen) "
                               "VALUES (?, '04', '1', 'KM DUA', 0, 0, 'AG1')"),
                {second});
    for (const QString& car : {kCar, second})
        f.home.exec(QStringLiteral("INSERT INTO tblStatusKom (snrf, car, status, jndokumen) VALUES ('S1', ?, '04', 'IN')"),
                    {car});
    auto resend = [&f](const std::function<void()>& meanwhile) {
        f.script.clear();
        f.script.meanwhile(meanwhile);
        f.script.answer(int(MsgBoxResult::Yes));
        f.ui().cmdCek->setEnabled(true);
        f.ui().cmdCek->click();
    };
    auto stored = [&f](const QString& car) {
        return f.home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {car}).toString() + u'/'
            + f.home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {car}).toString();
    };

    // Asked about the second one, which goes meanwhile: the window then
    // stands on the first, also COMPLETED; it is not resent.
    DocumentEvents::notify(QStringLiteral("manifest"), {});
    f.w->showManifest(second);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000002"));
    resend([&f, second] {
        f.home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE car = ?"), {second});
        DocumentEvents::notify(QStringLiteral("manifest"), {second});
    });
    QCOMPARE(stored(kCar), QStringLiteral("04/1"));
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000001"));
    QCOMPARE(f.script.prompts(),
             (QStringList{"Status Dokumen Completed,anda ingin kirim ulang dokumen?",
                          "Dokumen yang ditanyakan sudah tidak tampil lagi (dihapus atau berubah di jendela lain).\r\n"
                          "Dokumen tidak dikirim ulang; data ditampilkan ulang, silakan ulangi."}));

    // Asked about COMPLETED, shown ERRORS by the answer: not resent either.
    resend([&f] {
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '99' WHERE car = ?"), {kCar});
        DocumentEvents::notify(QStringLiteral("manifest"), {kCar});
    });
    QCOMPARE(stored(kCar), QStringLiteral("99/1"));
    QCOMPARE(f.script.last().prompt,
             QStringLiteral("Status dokumen sudah berubah menjadi ERRORS.\r\nDokumen tidak dikirim ulang; data "
                            "ditampilkan ulang, silakan ulangi."));
    QCOMPARE(f.ui().txtsts->text(), QStringLiteral("ERRORS"));
}

// The owner code box moves on by itself after four letters; the Enter a
// clerk types after them stays in the number box instead of skipping it.
void TestManifestPosWindows::containerJumpAndEnterNeverSkipABox()
{
    InstallKeyboardRules();
    Fixture f;
    frmContainerV* cv = f.containersOfSecondPos();
    QVERIFY(cv);
    cv->show();
    QApplication::setActiveWindow(cv->window());
    QVERIFY(QTest::qWaitForWindowActive(cv->window()));
    cv->widgets().cmdTambah->click();
    auto* owner = cv->widgets().txtNoCont1;
    auto* number = cv->widgets().txtNoCont2;
    owner->setFocus();
    QTest::keyClicks(owner, QStringLiteral("csqu"));
    QCOMPARE(owner->text(), QStringLiteral("CSQU"));
    QCOMPARE(QApplication::focusWidget(), number);
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), number);
    // Once typed into, Enter moves on as in every field.
    QTest::keyClicks(number, QStringLiteral("3054383"));
    QTest::keyClick(number, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != number);
    QCOMPARE(number->text(), QStringLiteral("3054383"));
    // The jump was the key's only effect: a box left and come back to takes Enter as ever.
    owner->setFocus();
    QTest::keyClick(owner, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != owner);
    cv->widgets().cmdHapus->click();  // "Batal"
}

// Typed a key at a time with pauses between, as a clerk types: every Enter
// moves on, so the seal never lands in the type box.
void TestManifestPosWindows::containerEnterMovesOnAtAClerksPace()
{
    InstallKeyboardRules();
    Fixture f;
    frmContainerV* cv = f.containersOfSecondPos();
    QVERIFY(cv);
    cv->show();
    QApplication::setActiveWindow(cv->window());
    QVERIFY(QTest::qWaitForWindowActive(cv->window()));
    cv->widgets().cmdTambah->click();
    const auto type = [](QWidget* box, const QString& keys) {
        for (QChar c : keys) {
            QTest::keyClick(box, c.toLatin1());
            QTest::qWait(150);
        }
    };
    auto* owner = cv->widgets().txtNoCont1;
    owner->setFocus();
    type(owner, QStringLiteral("CSQU"));
    type(cv->widgets().txtNoCont2, QStringLiteral("30543830"));
    QTRY_COMPARE(QApplication::focusWidget(), cv->widgets().cmbUkCont);
    type(cv->widgets().cmbUkCont, QStringLiteral("20"));
    QTest::qWait(400);
    QTest::keyClick(cv->widgets().cmbUkCont, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), cv->widgets().cmbTipeCont);
    type(cv->widgets().cmbTipeCont, QStringLiteral("f"));
    QTest::qWait(400);
    QTest::keyClick(cv->widgets().cmbTipeCont, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), cv->widgets().txtSealNum);
    type(cv->widgets().txtSealNum, QStringLiteral("S1"));
    QCOMPARE(cv->widgets().cmbTipeCont->currentText(), QStringLiteral("FCL"));
    QCOMPARE(cv->widgets().txtSealNum->text(), QStringLiteral("S1"));
    cv->widgets().cmdHapus->click();  // "Batal"
}

// From the mother vessel Enter goes on to the ports in the order a clerk
// reads them off the B/L (origin, loading, discharge, final destination),
// then to the shipper: on an export pos past "DOKUMEN PABEAN" beside it
// (Tab still reaches the button), so a clerk's Enters through the pos never
// open the documents window; with a master B/L shown, not into its frame.
void TestManifestPosWindows::enterFromMotherVesselGoesOnToThePorts_data()
{
    QTest::addColumn<bool>("outward");
    QTest::addColumn<QString>("mnobl");
    QTest::newRow("export pos") << true << QString();
    QTest::newRow("inward pos with a master B/L") << false << QStringLiteral("MBL1");
}

void TestManifestPosWindows::enterFromMotherVesselGoesOnToThePorts()
{
    QFETCH(bool, outward);
    QFETCH(QString, mnobl);
    InstallKeyboardRules();
    Fixture f(QStringLiteral("00"), outward);
    f.home.exec(QStringLiteral("UPDATE %1 SET mnobl = ?").arg(outward ? "tblOutManDetil" : "tblInManDetil"), {mnobl});
    QVERIFY(f.shownActive());
    f.click(outward ? f.ui().lblO09E : f.ui().lblI01I);
    QCOMPARE(f.ui().CmdDok->isVisible(), outward);
    QCOMPARE(f.ui().fraMaster->isVisible(), !mnobl.isEmpty());
    f.press(EditingButton::Edit);
    auto* vessel = f.ui().txt_moher_vsl;
    vessel->setFocus();
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"txtdPelMuat", "txtKpbcMuat", "txtdPelBkr", "txtKpbcBkr", "txtNmShipper"}));
    vessel->setFocus();
    QTest::keyClick(vessel, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), outward ? static_cast<QWidget*>(f.ui().CmdDok) : f.ui().txtdPelMuat);
    QVERIFY(!WindowRegistry::instance().window(QStringLiteral("frmDok")));
    QCOMPARE(f.script.count(), 0);
    f.press(EditingButton::Cancel);
}

// A clerk typing ahead of a busy screen on the pos page: a box the focus
// comes to (a line box, a party box of several lines) keeps what was typed
// into it before its select-all on focus came round; the next key adds to it.
void TestManifestPosWindows::typeAheadKeptInThePosBoxes()
{
    InstallKeyboardRules();
    Fixture f;
    QVERIFY(f.shownActive());
    f.openGroup();
    f.press(EditingButton::Edit);
    const struct { QWidget* before; QWidget* box; } boxes[] = {
        {f.ui().txtNoBL, f.ui().txt_tgBl},
        {f.ui().txtdPelMuat, f.ui().txtNmShipper},
    };
    for (const auto& b : boxes) {
        b.before->setFocus();
        QTest::qWait(1);
        b.box->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), b.box);
        QTest::keyClicks(b.box, QStringLiteral("01"));
        QCoreApplication::processEvents();
        QTest::keyClicks(b.box, QStringLiteral("02"));
        const auto* line = qobject_cast<QLineEdit*>(b.box);
        QCOMPARE(line ? line->text() : qobject_cast<QPlainTextEdit*>(b.box)->toPlainText(), QStringLiteral("0102"));
    }
    f.press(EditingButton::Cancel);
}

void TestManifestPosWindows::enterFromBlDateGoesOnToTheNextField()
{
    InstallKeyboardRules();
    Fixture f;
    QVERIFY(f.shownActive());
    f.openGroup();
    f.press(EditingButton::Edit);
    auto* box = f.ui().txt_tgBl;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("05032024"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("05/03/2024"));
    // Enter passes the "..." button, which Tab still reaches.
    QCOMPARE(QApplication::focusWidget(), f.ui().txt_moher_vsl);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.ui().pic_bl);
    // The picker opens on the typed date: Enter on its day keeps it.
    QDate openedOn;
    f.script.act([&openedOn](QObject* window) {
        auto* picker = qobject_cast<frmGetDate*>(window);
        QVERIFY(picker);
        openedOn = picker->mvGetDate()->selectedDate();
        emit picker->mvGetDate()->activated(openedOn);
    });
    QTest::keyClick(f.ui().pic_bl, Qt::Key_Return);
    QCOMPARE(openedOn, QDate(2024, 3, 5));
    QCOMPARE(box->text(), QStringLiteral("05/03/2024"));
    f.press(EditingButton::Cancel);
}

// Enter moves on from the last party box to the pos's counts and weights, in
// the page's order, before the marks box and the "URAIAN BARANG" button (Enter
// presses a button, so a clerk moving on by Enter stopped there and never
// reached the counts). A partial shipment goes through its own frame instead.
void TestManifestPosWindows::enterFromThePartiesGoesOnToTheCounts_data()
{
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("whole shipment") << false
                                    << QStringList{QStringLiteral("txtJmlKemas"), QStringLiteral("txtJnKemas"),
                                                   QStringLiteral("txtBruto"), QStringLiteral("txtVolume"),
                                                   QStringLiteral("txtJmlCont"), QStringLiteral("txtMerkKemas")};
    QTest::newRow("partial shipment") << true
                                      << QStringList{QStringLiteral("txtBruto"), QStringLiteral("txtVolume"),
                                                     QStringLiteral("txtPartialTot"), QStringLiteral("txtPartialG"),
                                                     QStringLiteral("txtPJnsKemas"), QStringLiteral("txtPartialCTot"),
                                                     QStringLiteral("txtPartialC"), QStringLiteral("txtMerkKemas")};
}

void TestManifestPosWindows::enterFromThePartiesGoesOnToTheCounts()
{
    QFETCH(bool, partial);
    QFETCH(QStringList, order);
    InstallKeyboardRules();
    Fixture f;
    if (partial)
        f.home.exec(QStringLiteral("UPDATE tblInManDetil SET \"except\" = 'E' WHERE nobl = 'BL2'"));
    const QString before = f.home.scalar("SELECT group_concat(quote(jmlkemas) || quote(jnkemas) || quote(bruto) || "
                                         "quote(volume) || quote(jmlcont) || quote(pjmlkemas), ',') FROM tblInManDetil")
                               .toString();
    QVERIFY(f.shownActive());
    f.openPos(2);
    f.press(EditingButton::Edit);
    f.ui().txtAlNotify->setFocus();
    QCoreApplication::processEvents();
    QStringList path;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        path << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(path, order);
    QCOMPARE(f.script.count(), 0);
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT group_concat(quote(jmlkemas) || quote(jnkemas) || quote(bruto) || quote(volume) || "
                           "quote(jmlcont) || quote(pjmlkemas), ',') FROM tblInManDetil")
                 .toString(),
             before);
}

// A document typed in the documents window, which leaves the entry window
// free beside it: the entry window's "Hapus" of that pos or of the whole
// manifest, and its gateway button, wait for it (the window comes forward
// with the save-or-cancel message), so the document's own "Simpan" can still
// store it.
void TestManifestPosWindows::entryWindowWaitsForADocumentTypedBesideIt()
{
    Fixture f(QStringLiteral("01"), true);
    f.storeDocumentOfPos1(QStringLiteral("000555"));
    QStringList handedOver;
    frmManifest::setGatewaySend([&handedOver](const QString& car, bool, const QString&) { handedOver << car; });
    const auto noGateway = qScopeGuard([] { frmManifest::setGatewaySend({}); });
    const QString rows = QStringLiteral("SELECT (SELECT group_concat(car || nopos || nobl) FROM tblOutManDetil) || "
                                        "(SELECT count(*) FROM tblOutManHeader)");
    const QString before = f.home.scalar(rows).toString();
    f.click(f.ui().lblO09E);
    frmDok* dok = f.documents();
    QVERIFY(dok);
    typeNewDocument(dok);
    for (bool headerPage : {false, true}) {
        if (headerPage)
            f.w->cmdGoToHeaderr_Click();
        f.script.clear();
        f.script.answer(MsgBoxResult::Yes);
        f.press(EditingButton::Delete);
        QCOMPARE(f.script.prompts(), QStringList{SaveOrCancelFirstMessage()});
        QCOMPARE(f.home.scalar(rows).toString(), before);
    }
    f.script.clear();
    f.ui().cmd_gate->click();
    QCOMPARE(f.script.prompts(), QStringList{SaveOrCancelFirstMessage()});
    QCOMPARE(handedOver, QStringList());
    dok->cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(f.documentsByPos(), QStringLiteral("0001=000555,0001=000777"));
}

// The header and pos pages as a clerk sees and types them: the colours of
// the boxes with a list and of the group labels, the package caption, the
// parties' boxes of several lines and the master B/L number's limit.
void TestManifestPosWindows::pagesAsTheyRead()
{
    InstallKeyboardRules();
    Fixture f;
    QVERIFY(f.shownActive());
    auto base = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    for (QWidget* listed : {static_cast<QWidget*>(f.ui().txtKdkpbc), static_cast<QWidget*>(f.ui().txtPelnext),
                            static_cast<QWidget*>(f.ui().txtdPelMuat), static_cast<QWidget*>(f.ui().txtJnKemas)})
        QVERIFY2(base(listed) == QColor(192, 255, 255), qPrintable(listed->objectName()));
    QCOMPARE(base(f.ui().txt_bc10), QColor(247, 249, 253));
    QCOMPARE(base(f.ui().txttglBC10), QColor(247, 249, 253));
    QVERIFY(base(f.ui().txtNovoy) != QColor(192, 255, 255));
    // The group labels in blue, on white and pale by turns from the top.
    const QList<QLabel*> inward{f.ui().lblI01I, f.ui().lblI02I, f.ui().lblI03I, f.ui().lblI04I,
                                f.ui().lblI05I, f.ui().lblI07I, f.ui().lblI08I};
    const QList<QLabel*> outward{f.ui().lblO10I, f.ui().lblO09I, f.ui().lblO10E, f.ui().lblO09E,
                                 f.ui().lblO12E, f.ui().lblO13E, f.ui().lblO08I, f.ui().lblO014};
    for (const QList<QLabel*>& frame : {inward, outward})
        for (int i = 0; i < frame.size(); ++i) {
            QLabel* l = frame.at(i);
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(31, 95, 190));
            QCOMPARE(l->palette().color(QPalette::Window), i % 2 ? QColor(247, 249, 253) : QColor(Qt::white));
            QVERIFY(l->autoFillBackground());
        }
    QCOMPARE(f.ui().Label42->text(), QStringLiteral("Jml Kemasan"));

    f.openGroup();
    f.press(EditingButton::Edit);
    // A party's box selects its text on focus: Enter moves on and keeps the
    // name (a line break typed there would replace it); Shift+Enter types
    // the line break; the text is upper case.
    auto* shipper = f.ui().txtNmShipper;
    shipper->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(shipper, QStringLiteral("pt satu"));
    QTest::keyClick(shipper, Qt::Key_Tab);
    shipper->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(shipper->textCursor().selectedText(), QStringLiteral("PT SATU"));
    QTest::keyClick(shipper, Qt::Key_Return);
    QCOMPARE(shipper->toPlainText(), QStringLiteral("PT SATU"));
    QCOMPARE(QApplication::focusWidget(), f.ui().txtAlShipper);
    QCOMPARE(f.ui().txtAlShipper->textCursor().selectedText(), f.ui().txtAlShipper->toPlainText());
    shipper->setFocus();
    QCoreApplication::processEvents();
    shipper->moveCursor(QTextCursor::End);
    QTest::keyClick(shipper, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(shipper, QStringLiteral("cabang dua"));
    QCOMPARE(QApplication::focusWidget(), shipper);
    QCOMPARE(shipper->toPlainText(), QStringLiteral("PT SATU\nCABANG DUA"));
    // 2,800 characters are typed, no more.
    auto* address = f.ui().txtAlShipper;
    address->setPlainText(QString(2799, u'A'));
    address->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(address->textCursor().selectedText().size(), 2799);  // the focus selects the whole
    address->moveCursor(QTextCursor::End);
    QTest::keyClicks(address, QStringLiteral("bcd"));
    QCOMPARE(address->toPlainText().size(), 2800);
    // The master B/L number: thirty typed, a longer one set stays whole.
    auto* master = f.ui().txtNoMasBl;
    master->setText(QString(40, u'7'));
    QCOMPARE(master->text().size(), 40);
    emit master->textEdited(master->text());  // as a paste of the same
    QCOMPARE(master->text().size(), 30);
    master->clear();
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT nmshipper FROM tblInManDetil WHERE nopos = '0001' AND subpos = ''").toString(),
             QStringLiteral("PT SATU\nCABANG DUA"));
    QCOMPARE(f.home.scalar("SELECT length(alshipper) FROM tblInManDetil WHERE nopos = '0001' AND subpos = ''").toInt(), 2800);
    // A stored text longer than the limit shows whole.
    const QString longer = QString(3000, u'B');
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET alconsg = ? WHERE nopos = '0001' AND subpos = ''"), {longer});
    f.openGroup();
    QCOMPARE(f.ui().txtAlConsg->toPlainText(), longer);
}

QTEST_MAIN(TestManifestPosWindows)
#include "test_manifest_pos_windows.moc"

// Another copy of the program (a process of its own, from a program folder
// of its own, on this database) saves, deletes or renumbers the header or a
// pos while this copy holds typed input over the same row; then "Simpan".
// What the other copy wrote stays, this copy writes only what it typed, or
// refuses with the reason and keeps the typing.
void TestManifestPosWindows::otherCopyWritesWhileThisOneTypes_data()
{
    QTest::addColumn<bool>("posPage");
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<QString>("refusal");  // start of the refusal shown; empty: saved
    QTest::addColumn<QString>("stored");   // what the database holds afterwards
    const QString storedHeader = QStringLiteral("SELECT ifnull(max(nmangk || '|' || ifnull(novoy, '')), 'none') FROM tblInManHeader");
    const QString storedPos = QStringLiteral(
        "SELECT group_concat(nopos || ':' || nobl || ':' || ifnull(nmshipper, '') || ':' || ifnull(nmconsg, ''), ' ') "
        "FROM (SELECT * FROM tblInManDetil WHERE subpos = '' ORDER BY nopos)");
    QTest::newRow("header saved") << false << QStringList{"header-save", "IN", kCar, "nmangk=KM DUA"} << QString()
                                  << storedHeader + "=KM DUA|V99";
    QTest::newRow("header deleted") << false << QStringList{"header-delete", "IN", kCar}
                                    << QStringLiteral("Data manifest") << storedHeader + "=none";
    QTest::newRow("pos saved") << true << QStringList{"pos-save", "IN", kCar, "01I", "0002", "nmshipper=PT KIRIM"}
                               << QString() << storedPos + "=0001:BL1:: 0002:BL2:PT KIRIM:PT TERIMA";
    // Queued by the other copy (its message on its way: status 02).
    QTest::newRow("header queued") << false << QStringList{"hold", "IN", kCar, "status=02", "10"}
                                   << QStringLiteral("Data Tidak Bisa Diubah") << storedHeader + "=KM SATU|";
    QTest::newRow("pos queued") << true << QStringList{"hold", "IN", kCar, "status=02", "10"} << QStringLiteral("Data Tidak Bisa Diubah")
                                << storedPos + "=0001:BL1:: 0002:BL2::";
    QTest::newRow("pos renumbered") << true << QStringList{"pos-delete", "IN", kCar, "01I", "0001"}
                                    << QStringLiteral("Data Pos ini sudah berubah") << storedPos + "=0001:BL2::";
    QTest::newRow("pos deleted") << true << QStringList{"pos-delete", "IN", kCar, "01I", "0002"}
                                 << QStringLiteral("Data Pos ini sudah berubah") << storedPos + "=0001:BL1::";
}

void TestManifestPosWindows::otherCopyWritesWhileThisOneTypes()
{
    QFETCH(bool, posPage);
    QFETCH(QStringList, elsewhere);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    Fixture f;
    OtherCopyProcess other(f.home);
    QLineEdit* headerBox = f.ui().txtNovoy;
    if (posPage) {
        f.openPos(2);
        QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    }
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    if (posPage)
        typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
    else
        typeInto(headerBox, QStringLiteral("V99"));
    QCOMPARE(other.run(elsewhere), 0);
    f.script.clear();
    f.press(EditingButton::Save);
    const qsizetype eq = stored.lastIndexOf(u'=');
    QCOMPARE(f.home.scalar(stored.left(eq)).toString(), stored.mid(eq + 1));
    if (refusal.isEmpty()) {
        QVERIFY2(!f.w->blnEdit, qPrintable(f.lastPrompt()));
        return;
    }
    QVERIFY2(f.lastPrompt().startsWith(refusal), qPrintable(f.lastPrompt()));
    QVERIFY(f.w->blnEdit);
    if (posPage)
        QCOMPARE(f.ui().txtNmConsg->toPlainText(), QStringLiteral("PT TERIMA"));
    else
        QCOMPARE(headerBox->text(), QStringLiteral("V99"));
}

// The other copy holds a write transaction open while this one saves: the
// clerk is told, nothing is written, the typing stays; once the other copy
// has committed, "Simpan" writes the whole change and keeps what the other
// copy wrote. Killed instead, the other copy leaves nothing of its write and
// no lock behind.
void TestManifestPosWindows::saveWaitsForTheOtherCopysWrite_data()
{
    QTest::addColumn<bool>("posPage");
    QTest::addColumn<bool>("killed");
    QTest::newRow("header") << false << false;
    QTest::newRow("pos") << true << false;
    QTest::newRow("header, the other copy killed") << false << true;
    QTest::newRow("pos, the other copy killed") << true << true;
}

void TestManifestPosWindows::saveWhileTheOtherCopyCommitsMeanwhile_data()
{
    QTest::addColumn<bool>("posPage");
    QTest::newRow("header") << false;
    QTest::newRow("pos") << true;
}

void TestManifestPosWindows::saveWaitsForTheOtherCopysWrite()
{
    QFETCH(bool, posPage);
    QFETCH(bool, killed);
    Fixture f;
    // The berth typed below, as its table holds it.
    f.home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat) VALUES ('K9')"));
    OtherCopyProcess other(f.home);
    if (posPage) {
        f.openPos(2);
    }
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    if (posPage) {
        typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
        typeInto(f.ui().txtNmShipper, QStringLiteral("PT KIRIM"));
    } else {
        typeInto(f.ui().txtNovoy, QStringLiteral("V99"));
        typeInto(f.ui().txtKade, QStringLiteral("K9"));
    }
    const QString before = posPage ? f.home.scalar("SELECT ifnull(nmconsg, '') || ifnull(nmshipper, '') FROM tblInManDetil "
                                                   "WHERE nopos = '0002'").toString()
                                   : f.home.scalar("SELECT ifnull(novoy, '') || ifnull(kade, '') FROM tblInManHeader").toString();
    QVERIFY(other.hold(QStringLiteral("IN"), kCar, QStringLiteral("nmangk=KM DUA")));
    // One database: its write-ahead log sits beside the file, not in the
    // other copy's folder.
    QVERIFY(!QFile::exists(other.folder() + QStringLiteral("/zov.mdb-wal")));
    f.script.clear();
    f.press(EditingButton::Save);
    QVERIFY2(f.lastPrompt().contains(QStringLiteral("terkunci")), qPrintable(f.lastPrompt()));
    QVERIFY(f.w->blnEdit);
    const QString theOthers = killed ? QStringLiteral("KM SATU") : QStringLiteral("KM DUA");
    if (killed)
        other.kill();
    else
        QVERIFY(other.release(true));
    QCOMPARE(f.home.scalar("SELECT nmangk FROM tblInManHeader").toString(), theOthers);
    const QString after = posPage ? f.home.scalar("SELECT ifnull(nmconsg, '') || ifnull(nmshipper, '') FROM tblInManDetil "
                                                  "WHERE nopos = '0002'").toString()
                                  : f.home.scalar("SELECT ifnull(novoy, '') || ifnull(kade, '') FROM tblInManHeader").toString();
    QCOMPARE(after, before);
    f.script.clear();
    f.press(EditingButton::Save);
    QVERIFY2(!f.w->blnEdit, qPrintable(f.lastPrompt()));
    if (posPage)
        QCOMPARE(f.home.scalar("SELECT nmconsg || '|' || nmshipper FROM tblInManDetil WHERE nopos = '0002'").toString(),
                 QStringLiteral("PT TERIMA|PT KIRIM"));
    else
        QCOMPARE(f.home.scalar("SELECT novoy || '|' || kade FROM tblInManHeader").toString(), QStringLiteral("V99|K9"));
    QCOMPARE(f.home.scalar("SELECT nmangk FROM tblInManHeader").toString(), theOthers);
}

// The other copy's write ends (committed) while this copy's "Simpan" waits
// for it: the save is written whole after it, and the other copy's value
// stays.
void TestManifestPosWindows::saveWhileTheOtherCopyCommitsMeanwhile()
{
    QFETCH(bool, posPage);
    Fixture f;
    OtherCopyProcess other(f.home);
    if (posPage) {
        f.openPos(2);
    }
    f.press(EditingButton::Edit);
    if (posPage)
        typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
    else
        typeInto(f.ui().txtNovoy, QStringLiteral("V99"));
    QVERIFY(other.hold(QStringLiteral("IN"), kCar, QStringLiteral("nmangk=KM DUA"), 1000));
    f.script.clear();
    f.press(EditingButton::Save);
    QVERIFY2(!f.w->blnEdit, qPrintable(f.lastPrompt()));
    QVERIFY(other.release(true));
    QCOMPARE(f.home.scalar("SELECT nmangk FROM tblInManHeader").toString(), QStringLiteral("KM DUA"));
    if (posPage)
        QCOMPARE(f.home.scalar("SELECT nmconsg FROM tblInManDetil WHERE nopos = '0002'").toString(),
                 QStringLiteral("PT TERIMA"));
    else
        QCOMPARE(f.home.scalar("SELECT novoy FROM tblInManHeader").toString(), QStringLiteral("V99"));
}

// "Hapus" and "Ya" while the other copy writes: a write of a moment is
// waited for, and the row is deleted; a write held on is told ("terkunci"),
// nothing is deleted, the page stays on the row, and "Hapus" again after the
// other copy's commit deletes it.
void TestManifestPosWindows::deleteWhileTheOtherCopyHoldsAWrite_data()
{
    QTest::addColumn<bool>("posPage");
    QTest::addColumn<int>("holdMs");  // 0: held until released
    QTest::newRow("header, a moment") << false << 1000;
    QTest::newRow("pos, a moment") << true << 1000;
    QTest::newRow("header, held") << false << 0;
    QTest::newRow("pos, held") << true << 0;
}

void TestManifestPosWindows::deleteWhileTheOtherCopyHoldsAWrite()
{
    QFETCH(bool, posPage);
    QFETCH(int, holdMs);
    Fixture f;
    OtherCopyProcess other(f.home);
    if (posPage) {
        f.openPos(2);
    }
    const auto deleted = [&f, posPage] {
        return posPage ? f.posRows() == QStringList{"0001/=BL1", "0001/01=BL1A"}
                       : f.home.scalar("SELECT count(*) FROM tblInManHeader").toInt() == 0;
    };
    const QStringList rowsBefore = f.posRows();
    QVERIFY(other.hold(QStringLiteral("IN"), kCar, QStringLiteral("nmangk=KM DUA"), holdMs));
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    // The other copy's write changed the header (nmangk) after the page
    // showed it: a header delete is then refused as not the manifest the
    // clerk saw, the stored one shown, and "Hapus" again deletes it.
    const auto deleteTheHeaderShownNow = [&f, posPage] {
        if (posPage)
            return;
        QVERIFY2(f.lastPrompt().contains(QStringLiteral("diubah di tempat lain")), qPrintable(f.lastPrompt()));
        QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 1);
        f.script.clear();
        f.script.answer(MsgBoxResult::Yes);
        f.press(EditingButton::Delete);
    };
    if (holdMs > 0) {
        deleteTheHeaderShownNow();
        QVERIFY2(deleted(), qPrintable(f.lastPrompt()));
        QVERIFY(other.release(true));
        return;
    }
    QVERIFY2(f.lastPrompt().contains(QStringLiteral("terkunci")), qPrintable(f.lastPrompt()));
    QCOMPARE(f.posRows(), rowsBefore);
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 1);
    if (posPage)
        QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL2"));
    QVERIFY(other.release(true));
    QCOMPARE(f.home.scalar("SELECT nmangk FROM tblInManHeader").toString(), QStringLiteral("KM DUA"));
    f.script.clear();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    deleteTheHeaderShownNow();
    QVERIFY2(deleted(), qPrintable(f.lastPrompt()));
}

// A code typed into a box that empties codes its table does not hold, the
// box left (the code found then), and the code deleted from its table before
// "Simpan" (in its own window or by another copy): the save refuses it in the
// box's words, writes nothing and keeps the typing. Every such box of the
// header page, the pos page and the documents window.
void TestManifestPosWindows::typedCodeGoneBeforeTheSaveIsRefused_data()
{
    QTest::addColumn<QString>("page");    // header, pos, new pos, document, new document
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("column");  // the stored column it feeds
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("words");
    const QString pelabuhan = QStringLiteral("tblPelabuhan"), port = QStringLiteral("kdport");
    const QString kemasan = QStringLiteral("tblKemasan1"), kdedi = QStringLiteral("kdedi");
    QTest::newRow("header office") << "header" << "txtKdkpbc" << "kdkpbc" << "tblKPBC" << "kdkpbc" << "ZZ0001" << "Kode KPBC";
    QTest::newRow("header flag") << "header" << "txtVoyFlag" << "voyflag" << "tblCountry" << "kdcountry" << "QZ"
                                 << "Kode bendera";
    QTest::newRow("header berth") << "header" << "txtKade" << "kade" << "tblTambat" << "kd_tambat" << "ZZ01" << "Kode kade";
    QTest::newRow("header port of origin") << "header" << "txtPelasal" << "pelmuat" << pelabuhan << port << "ZZAAA"
                                           << "Kode pelabuhan asal/muat";
    QTest::newRow("header port of discharge") << "header" << "txtPelbkr" << "pelbkr" << pelabuhan << port << "ZZAAA"
                                              << "Kode pelabuhan bongkar";
    QTest::newRow("pos origin") << "pos" << "txtdPelMuat" << "dpelmuat" << pelabuhan << port << "ZZAAA" << "Kode pelabuhan asal";
    QTest::newRow("pos loading") << "pos" << "txtKpbcMuat" << "kpbcmuat" << pelabuhan << port << "ZZAAA" << "Kode pelabuhan muat";
    QTest::newRow("pos discharge") << "pos" << "txtdPelBkr" << "dpelbkr" << pelabuhan << port << "ZZAAA"
                                   << "Kode pelabuhan bongkar";
    QTest::newRow("pos destination") << "pos" << "txtKpbcBkr" << "kpbcbkr" << pelabuhan << port << "ZZAAA"
                                     << "Kode pelabuhan tujuan";
    QTest::newRow("pos packages") << "pos" << "txtJnKemas" << "jnkemas" << kemasan << kdedi << "QZ" << "Kode kemasan";
    QTest::newRow("pos master B/L packages") << "pos" << "txtMJnsKemas" << "mjnskemas" << kemasan << kdedi << "QZ"
                                             << "Kode kemasan";
    QTest::newRow("pos partial packages") << "partial pos" << "txtPJnsKemas" << "pjnskemas" << kemasan << kdedi << "QZ"
                                          << "Kode kemasan";
    QTest::newRow("new pos destination") << "new pos" << "txtKpbcBkr" << "kpbcbkr" << pelabuhan << port << "ZZAAA"
                                         << "Kode pelabuhan tujuan";
    QTest::newRow("document office") << "document" << "txtKdKantor" << "dokkpbc" << "tblKPBC" << "kdkpbc" << "ZZ0001"
                                     << "Kode KPBC";
    QTest::newRow("new document office") << "new document" << "txtKdKantor" << "dokkpbc" << "tblKPBC" << "kdkpbc"
                                         << "ZZ0001" << "Kode KPBC";
}

void TestManifestPosWindows::typedCodeGoneBeforeTheSaveIsRefused()
{
    QFETCH(QString, page);
    QFETCH(QString, boxName);
    QFETCH(QString, column);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(QString, words);
    const bool documents = page.endsWith(QLatin1String("document"));
    Fixture f(QStringLiteral("00"), documents);
    f.home.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, key), {code});
    const auto stored = [&] {
        if (documents)
            return f.home.scalar("SELECT group_concat(dokno || '=' || ifnull(dokkpbc, 'Null')) FROM tblOutManDokumen").toString();
        const QString where = page == QLatin1String("header") ? QStringLiteral("tblInManHeader")
                                                              : QStringLiteral("tblInManDetil WHERE nopos >= '0002'");
        return f.home.scalar(QStringLiteral("SELECT group_concat(ifnull(%1, 'Null')) || '/' || count(*) FROM %2").arg(column, where))
            .toString();
    };
    QWidget* window = f.w;
    frmDok* dok = nullptr;
    if (documents) {
        f.storeDocumentOfPos1(QStringLiteral("000555"));
        f.click(f.ui().lblO09E);
        dok = f.documents();
        QVERIFY(dok);
        window = dok;
        if (page == QLatin1String("new document")) {
            typeNewDocument(dok);
        } else {
            dok->cmdNavigasi_Click(DokButton::Edit);
        }
    } else if (page == QLatin1String("header")) {
        f.press(EditingButton::Edit);
    } else {
        f.openPos(2);
        f.press(page == QLatin1String("new pos") ? EditingButton::New : EditingButton::Edit);
        if (page == QLatin1String("new pos"))
            typeInto(f.ui().txtNoBL, QStringLiteral("BL3"));
        if (page == QLatin1String("partial pos")) {
            f.ui().chkExcept->setChecked(true);
            MarkBoxEdited(f.ui().chkExcept);
        }
    }
    const QString before = stored();
    auto* box = window->findChild<QLineEdit*>(boxName);
    QVERIFY(box);
    // Typed and left: the box finds the code and keeps it.
    box->setFocus();
    typeInto(box, code);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
    QCOMPARE(box->text(), code);
    f.home.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key), {code});
    f.script.clear();
    if (dok)
        dok->cmdNavigasi_Click(DokButton::Save);
    else
        f.press(EditingButton::Save);
    QCOMPARE(f.lastPrompt(), words + QStringLiteral(" tidak terdaftar. Gunakan tombol F1."));
    QCOMPARE(stored(), before);
    QCOMPARE(box->text(), code);
    if (dok)
        QVERIFY(dok->widgets().cmdNavigasi_2->isEnabled());
    else
        QVERIFY(f.w->blnEdit || f.w->blnAdd);

    // The code stored again: the same "Simpan" writes it.
    f.home.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, key), {code});
    f.script.clear();
    if (dok)
        dok->cmdNavigasi_Click(DokButton::Save);
    else
        f.press(EditingButton::Save);
    QVERIFY2(stored().contains(code), qPrintable(stored() + u' ' + f.lastPrompt()));
    if (dok)
        dok->close();
}

// A line of a pos deleted while another copy changes it: the HS codes
// window asks first (the change made while "Hapus HS Code ?" is open), the
// documents window does not (the change made after the list was read).
// Nothing is deleted of a line that no longer reads as the list showed it;
// the clerk is told and the list shows it as stored. Unchanged, it goes.
void TestManifestPosWindows::lineDeleteTakesOnlyTheLineAsShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("left");
    QTest::newRow("HS line, description changed") << "hs" << "UPDATE tblInManHS SET description = 'MESIN CUCI'"
                                                  << "847130=MESIN CUCI";
    QTest::newRow("HS line unchanged") << "hs" << "" << "";
    QTest::newRow("document, date changed") << "documents" << "UPDATE tblOutManDokumen SET doktg = '09/03/2024'"
                                            << "000555=09/03/2024";
    QTest::newRow("document, office changed") << "documents" << "UPDATE tblOutManDokumen SET dokkpbc = '040100'"
                                              << "000555=01/03/2024";
    QTest::newRow("document unchanged") << "documents" << "" << "";
}

void TestManifestPosWindows::lineDeleteTakesOnlyTheLineAsShown()
{
    QFETCH(QString, window);
    QFETCH(QString, elsewhere);
    QFETCH(QString, left);
    const bool documents = window == QLatin1String("documents");
    Fixture f(QStringLiteral("00"), documents);
    const auto elsewhereNow = [&] {
        if (!elsewhere.isEmpty())
            f.home.exec(elsewhere);
    };
    QTreeWidget* list = nullptr;
    QString stored;
    if (documents) {
        f.storeDocumentOfPos1(QStringLiteral("000555"));
        f.click(f.ui().lblO09E);
        frmDok* dok = f.documents();
        QVERIFY(dok);
        list = dok->widgets().lsvDok;
        list->setCurrentItem(list->topLevelItem(0));
        elsewhereNow();
        f.script.clear();
        dok->cmdNavigasi_Click(DokButton::Delete);
        stored = f.home.scalar("SELECT group_concat(dokno || '=' || doktg) FROM tblOutManDokumen").toString();
    } else {
        f.storeHsOfPos2();
        f.openPos(2);
        f.ui().cmd_hs->click();
        auto* hsw = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hsw);
        list = hsw->widgets().lst_hs;
        list->setCurrentItem(list->topLevelItem(0));
        f.script.clear();
        f.script.meanwhile(elsewhereNow);
        f.script.answer(MsgBoxResult::Yes);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.script.prompts().value(0), QStringLiteral("Hapus HS Code ? 847130"));
        stored = f.home.scalar("SELECT group_concat(hs || '=' || description) FROM tblInManHS").toString();
    }
    QCOMPARE(stored, left);
    QCOMPARE(list->topLevelItemCount(), left.isEmpty() ? 0 : 1);
    if (!left.isEmpty())
        QVERIFY2(f.lastPrompt().contains(QStringLiteral("telah diubah di tempat lain")), qPrintable(f.lastPrompt()));
}

// The containers, HS codes and documents windows of a pos beside a real
// second copy of the program on the same database. "when": the other copy
// acts while this window's question is open (question), before this
// window's action (before), or holds a write for a second as this window
// acts (held). The line then reads as "stored".
void TestManifestPosWindows::linesOfThePosBesideTheOtherCopy_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("action");  // delete, change (HS lines)
    QTest::addColumn<QString>("when");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("told");  // the start of the last message; empty: none
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain");
    const QStringList sealS9{"line-save", "IN", kCar, "01I", "0002", "container", "CSQU3054383", "S9"};
    const QStringList cuci{"line-save", "IN", kCar, "01I", "0002", "hs", "847130", "MESIN CUCI"};
    const QStringList dated{"line-save", "OUT", kCar, "04E", "0001", "document", "000555", "09/03/2024"};
    QTest::newRow("container deleted, seal changed at the question")
        << "containers" << "delete" << "question" << sealS9 << "CSQU3054383=S9"
        << "Data kontainer tidak ada, mungkin sudah diubah atau dihapus";
    QTest::newRow("HS line deleted, description changed at the question")
        << "hs" << "delete" << "question" << cuci << "847130=MESIN CUCI" << "Kode HS ini telah diubah di tempat lain";
    QTest::newRow("document deleted, date changed before") << "documents" << "delete" << "before" << dated
                                                           << "000555=09/03/2024" << changed;
    QTest::newRow("container deleted, the other copy writing") << "containers" << "delete" << "held" << QStringList{} << ""
                                                               << "";
    QTest::newRow("HS line deleted, the other copy writing") << "hs" << "delete" << "held" << QStringList{} << "" << "";
    QTest::newRow("document deleted, the other copy writing") << "documents" << "delete" << "held" << QStringList{} << ""
                                                              << "";
    // The other copy deletes pos 0001: this window's pos 0002 is renumbered
    // under it (the documents' pos 0001 is gone).
    QTest::newRow("container deleted, the pos renumbered")
        << "containers" << "delete" << "before" << QStringList{"pos-delete", "IN", kCar, "01I", "0001"}
        << "CSQU3054383=S1" << "Pos 0002 (B/L BL2) sudah tidak ada";
    QTest::newRow("HS line changed, the pos renumbered")
        << "hs" << "change" << "before" << QStringList{"pos-delete", "IN", kCar, "01I", "0001"} << "847130=MESIN"
        << "Pos 0002 (B/L BL2) sudah tidak ada";
}

void TestManifestPosWindows::linesOfThePosBesideTheOtherCopy()
{
    QFETCH(QString, window);
    QFETCH(QString, action);
    QFETCH(QString, when);
    QFETCH(QStringList, other);
    QFETCH(QString, stored);
    QFETCH(QString, told);
    const bool documents = window == QLatin1String("documents");
    Fixture f(QStringLiteral("00"), documents);
    if (!documents) {
        f.storeContainerOfPos2();
        f.storeHsOfPos2();
    } else {
        f.storeDocumentOfPos1(QStringLiteral("000555"));
    }
    OtherCopyProcess copy(f.home);
    const auto otherActs = [&] {
        if (!other.isEmpty())
            QCOMPARE(copy.run(other), 0);
    };
    const QString query = window == QLatin1String("containers") ? QStringLiteral("SELECT group_concat(nocont || '=' || sealnum) FROM tblInManContainer")
                          : window == QLatin1String("hs")        ? QStringLiteral("SELECT group_concat(hs || '=' || description) FROM tblInManHS")
                                                                 : QStringLiteral("SELECT group_concat(dokno || '=' || doktg) FROM tblOutManDokumen");
    frmContainerV* cv = nullptr;
    frmman_hs_cld* hsw = nullptr;
    frmDok* dok = nullptr;
    QTreeWidget* list = nullptr;
    if (window == QLatin1String("containers")) {
        cv = f.containersOfSecondPos();
        QVERIFY(cv);
        list = cv->widgets().lsvCon;
    } else if (window == QLatin1String("hs")) {
        f.openPos(2);
        f.ui().cmd_hs->click();
        hsw = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hsw);
        list = hsw->widgets().lst_hs;
    } else {
        f.click(f.ui().lblO09E);
        dok = f.documents();
        QVERIFY(dok);
        list = dok->widgets().lsvDok;
    }
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    if (when == QLatin1String("before"))
        otherActs();
    if (when == QLatin1String("held"))
        QVERIFY(copy.hold(documents ? QStringLiteral("OUT") : QStringLiteral("IN"), kCar, QStringLiteral("nmangk=KM DUA"),
                          1000));
    f.script.clear();
    if (when == QLatin1String("question"))
        f.script.meanwhile(otherActs);
    if (action == QLatin1String("delete")) {
        f.script.answer(MsgBoxResult::Yes);
        if (cv) {
            cv->widgets().cmdHapus->click();
        } else if (hsw) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
        } else {
            dok->cmdNavigasi_Click(DokButton::Delete);
        }
    } else {
        // The HS line's change: a double click shows it for the change.
        QVERIFY(hsw);
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    }
    if (when == QLatin1String("held"))
        QVERIFY(copy.release(true));
    QCOMPARE(f.home.scalar(query).toString(), stored);
    if (told.isEmpty())
        QVERIFY2(f.script.prompts().filter(QStringLiteral("Error")).isEmpty() && !f.lastPrompt().contains(QStringLiteral("diubah")),
                 qPrintable(f.script.prompts().join(u'|')));
    else
        QVERIFY2(f.lastPrompt().startsWith(told), qPrintable(f.script.prompts().join(u'|')));
    if (when == QLatin1String("held"))
        QCOMPARE(f.home.scalar("SELECT nmangk FROM " + QString(documents ? "tblOutManHeader" : "tblInManHeader")).toString(),
                 QStringLiteral("KM DUA"));
}

// The HS code master's Delete answered while another copy of the program
// writes for a moment: the delete waits for that write and goes through at
// the first "Ya".
void TestManifestPosWindows::hsMasterDeleteBesideTheOtherCopysWrite()
{
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('0101', 'KUDA HIDUP')"));
    OtherCopyProcess copy(f.home);
    frmman_hs master;
    auto* list = master.widgets().lst_hs;
    QCOMPARE(list->model()->rowCount(), 1);
    list->setCurrentIndex(list->model()->index(0, 0));
    f.script.clear();
    f.script.meanwhile([&] { QVERIFY(copy.hold(QStringLiteral("IN"), kCar, QStringLiteral("nmangk=KM DUA"), 1000)); });
    f.script.answer(MsgBoxResult::Yes);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(copy.release(true));
    QVERIFY2(f.script.prompts() == QStringList{QStringLiteral("Hapus Hs 0101 ?")}, qPrintable(f.script.prompts().join(u'|')));
    QCOMPARE(f.home.scalar("SELECT count(*) FROM tbl_hs").toInt(), 0);
    QCOMPARE(f.home.scalar("SELECT nmangk FROM tblInManHeader").toString(), QStringLiteral("KM DUA"));
}


// The HS master holds one code twice (an older installation's list): the
// row chosen in the F1 list by keyboard brings its own description, kept
// when the code box is left and stored by "Isi".
void TestManifestPosWindows::hsCodeChosenOfTwoAlikeKeepsItsDescription()
{
    InstallKeyboardRules();
    Fixture f;
    f.home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('847130', 'MESIN DUA'), ('847130', 'MESIN SATU')"));
    f.openPos(2);
    f.ui().cmd_hs->click();
    auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
    QVERIFY(hs);
    hs->show();
    QApplication::setActiveWindow(hs->window());
    QLineEdit* code = hs->widgets().txt_hs_0;
    code->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), code);
    f.script.clear();
    f.script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list);
        list->show();
        QTreeView* rows = list->lsvData();
        QCOMPARE(rows->model()->rowCount(), 2);
        QCOMPARE(rows->model()->index(1, 1).data().toString(), QStringLiteral("MESIN SATU"));
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Return);
    });
    QTest::keyClick(code, Qt::Key_F1);
    QCOMPARE(code->text(), QStringLiteral("847130"));
    QTRY_VERIFY(QApplication::focusWidget() != code);
    QCOMPARE(hs->widgets().txt_hs_m->toPlainText(), QStringLiteral("MESIN SATU"));
    hs->widgets().cmd_isi->click();
    QCOMPARE(f.home.scalar("SELECT group_concat(hs || '=' || description) FROM tblInManHS WHERE pos = '0002'").toString(),
             QStringLiteral("847130=MESIN SATU"));
}

// A stored package code its table lacks (another installation's) is no code
// the clerk typed: the partial tick moves it into the partial frame, and the
// save stores it as it was.
void TestManifestPosWindows::partialTickKeepsAStoredPackageCodeItsTableLacks()
{
    Fixture f;
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET jnkemas = 'ZZ' WHERE nopos = '0002'"));
    f.openPos(2);
    f.press(EditingButton::Edit);
    f.ui().chkExcept->setChecked(true);
    MarkBoxEdited(f.ui().chkExcept);
    f.script.clear();
    f.press(EditingButton::Save);
    QVERIFY2(!f.w->blnEdit, qPrintable(f.lastPrompt()));
    QCOMPARE(f.home.scalar("SELECT jnkemas || '|' || \"except\" FROM tblInManDetil WHERE nopos = '0002'").toString(),
             QStringLiteral("ZZ|E"));
}


// After BC 1.1 the parts of a split pos are completed through "Ubah" and
// "Simpan". A pos stored with its sub numbers "00" is split into parts
// numbered in subsubpos (00/01, 00/02): those are parts as well, and the pos
// itself stays as it was answered.
void TestManifestPosWindows::partsOfAPosNumbered00AreCompletedAfterBc11()
{
    Fixture f(QStringLiteral("21"));
    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, npecah, nmshipper) "
                               "VALUES (?, '01I', '0003', '00', '00', 'BL3', 2, 'PT INDUK'), "
                               "(?, '01I', '0003', '00', '01', '', 0, '-'), (?, '01I', '0003', '00', '02', '', 0, '-')"),
                {kCar, kCar, kCar});
    const QString shippers = QStringLiteral("SELECT group_concat(nmshipper, ',') FROM (SELECT nmshipper FROM tblInManDetil "
                                            "WHERE nopos = '0003' ORDER BY subsubpos)");
    f.openGroup();
    f.showRow(4);
    QCOMPARE(f.ui().txtsubsubpos->text(), QStringLiteral("01"));
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    typeInto(f.ui().txtNmShipper, QStringLiteral("PT BAGIAN SATU"));
    f.press(EditingButton::Save);
    QCOMPARE(f.script.prompts(), QStringList());
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.home.scalar(shippers).toString(), QStringLiteral("PT INDUK,PT BAGIAN SATU,-"));

    // The pos itself: refused, as a whole pos of an answered manifest.
    f.showRow(3);
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL3"));
    f.press(EditingButton::Edit);
    QVERIFY(!f.w->blnEdit);
    QCOMPARE(f.lastPrompt(), QStringLiteral("Data Tidak Bisa Diubah"));
    ManifestPos::SaveRequest r;
    r.key = {kCar, QStringLiteral("01I"), QStringLiteral("0003"), QStringLiteral("00"), QStringLiteral("00")};
    r.columns = {{QStringLiteral("nmshipper"), QStringLiteral("PT LAIN")}};
    r.today = QDate::currentDate();
    QCOMPARE(ManifestPos::SavePos(r), QStringLiteral("Data Tidak Bisa Diubah"));
    QCOMPARE(f.home.scalar(shippers).toString(), QStringLiteral("PT INDUK,PT BAGIAN SATU,-"));
}
