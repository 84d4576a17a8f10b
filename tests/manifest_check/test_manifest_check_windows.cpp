#include "common/dialogs/boundboxes.h"
#include "checkfixture.h"
#include "columnfit.h"
#include "guitest.h"
#include "testhome.h"

#include "shell/editmode.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/ui_frmdok.h"
#include "manifest/entry/frmman_hs.h"
#include "manifest/entry/ui_frmman_hs.h"
#include "manifest/entry/frmman_hs_cld.h"
#include "manifest/entry/ui_frmman_hs_cld.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/entry/ui_frmmanifest_memo.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "manifest/entry/manifestcheckrun.h"
#include "common/data/documentevents.h"
#include "manifest/detail/manifestdocuments.h"
#include "manifest/record/manifestchange.h"
#include "common/text/typeddate.h"
#include "manifest/entry/registermanifest.h"
#include "platform/database.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

using namespace CheckFixture;
using GuiTest::child;

namespace {
const ManifestTables kIn = ManifestTables::of(ManifestDirection::Inward);

// A program folder with the main window's toolbars and the manifest window
// loaded in a mode on the fixture's manifest.
struct ManifestWindow
{
    TestHome home;
    DialogScript script;
    QMainWindow* main = nullptr;
    frmManifest* w = nullptr;

    explicit ManifestWindow(ManifestEntryMode mode, const QString& status)
    {
        home.addSettingsRow(QStringLiteral("AG1"));
        LogInAs(QStringLiteral("AG1"));
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        addHeader(home, mode == ManifestEntryMode::Outward ? QStringLiteral("tblOutManHeader") : QStringLiteral("tblInManHeader"),
                  QString(), status);
        main = new QMainWindow;
        MainToolbar::install(main);
        registerManifestWindows();
        EditMode::instance().setActiveWindowProvider([this] { return static_cast<QObject*>(w); });
        w = qobject_cast<frmManifest*>(WindowRegistry::instance().load(QStringLiteral("frmManifest"), QVariant::fromValue(mode)));
    }
    ~ManifestWindow()
    {
        EditMode::instance().setActiveWindowProvider({});
        delete main;
        WindowRegistry::instance().reset();
    }
    // The group's label of the header page clicked.
    void openGroup(QLabel* Ui::frmManifest::*label)
    {
        w->ShowFieldsHeader();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w->widgets().*label, &press);
    }
    int rows(const QString& where = QStringLiteral("1 = 1"))
    {
        return home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE ") + where).toInt();
    }
};

// The pos key of the fixture's pos rows.
ManifestPosKey pos(const QString& nopos, const QString& subpos = QString())
{
    return {kCar, QStringLiteral("01I"), nopos, subpos, QString()};
}

void key(QWidget* w, Qt::Key k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// The clerk's typing into a box: its text, marked as the clerk's.
void typeInto(const QLineEdit* box, const QString& text)
{
    auto* b = const_cast<QLineEdit*>(box);
    b->setText(text);
    MarkBoxEdited(b);
}

QStringList column(QTreeWidget* list, int c)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(c);
    return out;
}

QStringList column(QTreeView* list, int c)
{
    QStringList out;
    QAbstractItemModel* m = list->model();
    for (int i = 0; m && i < m->rowCount(); ++i)
        out << m->index(i, c).data().toString();
    return out;
}

void addDocument(TestHome& home, const QString& nopos, const QString& subpos, const char* kode, const char* no)
{
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, dokkode, dokno, doktg, dokkpbc) "
                             "VALUES (?, '01I', ?, ?, ?, ?, '01/03/2024', '040300')"),
              {kCar, nopos, subpos, QLatin1String(kode), QLatin1String(no)});
}

QStringList documents(TestHome&)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nopos || '/' || ifnull(subpos, '') || ' ' || dokkode || ' ' || "
                                                "dokno FROM tblInManDokumen ORDER BY 1"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void addHs(TestHome& home, const QString& nopos, const QString& subpos, const char* hs, const char* description)
{
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '01I', ?, ?, '', ?, ?)"),
              {kCar, nopos, subpos, QLatin1String(hs), QLatin1String(description)});
}

QStringList hsRows(TestHome&)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT pos || '/' || ifnull(subpos, '') || ' ' || hs || ' ' || "
                                                "description FROM tblInManHS ORDER BY 1"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}
}

class TestManifestCheckWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void checkShowsFindings_data();
    void checkShowsFindings();
    void checkResultWithErrorsLaidOut();
    void checkKeepsAStatusThatMovedSinceShown_data();
    void checkKeepsAStatusThatMovedSinceShown();
    void splitInWindow_data();
    void splitInWindow();
    void splitRefusedWhenItsPosMoved_data();
    void splitRefusedWhenItsPosMoved();
    void splitRefusedWhenItsPosMovedDuringTheQuestion_data() { splitRefusedWhenItsPosMoved_data(); }
    void splitRefusedWhenItsPosMovedDuringTheQuestion();
    void splitOnHeaderPage();
    void splitOfAPosStoredTwiceIsRefusedInWords_data();
    void splitOfAPosStoredTwiceIsRefusedInWords();
    void rowCheckJudgesTheRowAsStoredNow_data();
    void rowCheckJudgesTheRowAsStoredNow();

    void documentDate_data();
    void documentDate();
    void documentKindsDelivered();
    void documentsOfOwnPos();
    void documentTwinsAreTwoRows();
    void documentLineActsOnlyOnTheDocumentShown();
    void documentLineOfAPosWrittenAnewIsLeftAlone();
    void documentChangedElsewhereIsNotWrittenBack_data();
    void documentChangedElsewhereIsNotWrittenBack();
    void documentsRefusedByStatus();
    void documentNumberKeptWhole();
    void documentsKeptWhileHandedToTheGateway();
    void documentDateCheckedWhenSaved_data();
    void documentDateCheckedWhenSaved();
    void codesAndNotesKeptWhileTheMessageIsOnItsWay();
    void documentsClose();
    void documentsTabLeavesTheLockedOfficeBox();
    void typedDocumentOrCodeAsksBeforeClosing();

    void hsOfPosAndSubPos();
    void hsRowShownSavesOnlyWhatWasEdited();
    void hsLineWhoseKeyWentToAnotherPosIsLeftAlone();
    void hsDescriptionFromMaster();
    void hsCodeFromTheListKeptWhole();
    void escapeClosesTheSmallWindows();
    void listColumnsHoldTheirLongestValues();
    void hsStatus();
    void hsMaster();
    void hsMasterRowShownKeepsWhatWasNotEdited();
    void hsMasterTwoRowsOfOneCode();
    void hsMasterCodeOfTheRowShownTypedAgain();
    void hsLineCodeTypedAgainAsShown();
};

void TestManifestCheckWindows::checkShowsFindings_data()
{
    QTest::addColumn<QString>("nobc10");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("word");
    QTest::newRow("without BC 1.0 number") << "" << QStringList{"Kesalahan  1. No Nobc 1.0 Harus diisi"} << "EDIT";
    QTest::newRow("with BC 1.0 number") << "000123" << QStringList{} << "READY";
}

void TestManifestCheckWindows::checkShowsFindings()
{
    QFETCH(QString, nobc10);
    QFETCH(QStringList, errors);
    QFETCH(QString, word);
    ManifestWindow f(ManifestEntryMode::Inward, QStringLiteral("00"));
    if (!nobc10.isEmpty())
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc10 = ?"), {nobc10});
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok) VALUES ('R1', '781')"));
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc) VALUES ('R1', '1', '000123')"));
    f.w->rsHMan()->Requery();
    f.w->ShowFieldsHeader();
    QStringList data, shownErrors;
    f.script.act([&](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        for (int i = 0; i < list->lstData()->count(); ++i)
            data << list->lstData()->item(i)->text();
        for (int i = 0; i < list->lstKesalahan()->count(); ++i)
            shownErrors << list->lstKesalahan()->item(i)->text();
    });
    RunCekmanHeader(f.w);
    QCOMPARE(data, QStringList{"(Manifest Nihil)"});
    QCOMPARE(shownErrors, errors);
    QCOMPARE(f.w->widgets().txtsts->text(), word);
    QVERIFY(f.w->widgets().lblNihilI->isVisibleTo(f.w));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT lengkap FROM tblInManHeader")).toInt(), errors.isEmpty() ? -1 : 0);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT nihil FROM tblInManHeader")).toInt(), -1);
}

// "Cek" and "Auto Cek" check a manifest the clerk saw at EDIT or READY. A
// status that moved since the box showed it (a BC 1.1 brought by Get Status
// or by a run while the pos page was on show, a queue) is not overwritten
// by the check's verdict: nothing is written and the stored status shown.
void TestManifestCheckWindows::checkKeepsAStatusThatMovedSinceShown_data()
{
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("word");
    QTest::newRow("Cek, BC 1.1 arrived") << false << "21" << "BC 1.1";
    QTest::newRow("Cek, queued") << false << "02" << "QUEUED";
    QTest::newRow("Auto Cek, BC 1.1 arrived") << true << "21" << "BC 1.1";
    QTest::newRow("Auto Cek, queued") << true << "02" << "QUEUED";
}

void TestManifestCheckWindows::checkKeepsAStatusThatMovedSinceShown()
{
    QFETCH(bool, autoCheck);
    QFETCH(QString, moved);
    QFETCH(QString, word);
    ManifestWindow f(ManifestEntryMode::Inward, QStringLiteral("01"));
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, g01i = -1"));
    addPos(f.home, QStringLiteral("tblInManDetil"), QStringLiteral("01I"), QStringLiteral("0001"));
    f.w->rsHMan()->Requery();
    f.w->ShowFieldsHeader();
    QCOMPARE(f.w->widgets().txtsts->text(), QStringLiteral("READY"));
    if (autoCheck) {
        f.w->widgets().chk_cek->setChecked(true);
        f.openGroup(&Ui::frmManifest::lblI01I);
        QVERIFY(f.w->widgets().picDetil->isVisibleTo(f.w));
    }
    // Changed behind the window (no notice, as the gateway client's Get
    // Status writes it; on the pos page a notice leaves the header box).
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?"), {moved});
    if (autoCheck)
        f.w->widgets().cmdGoToHeaderr->click();
    else
        f.w->widgets().cmdCek->click();
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT status FROM tblInManHeader")).toString(), moved);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT lengkap FROM tblInManHeader")).toInt(), -1);
    QCOMPARE(f.w->widgets().txtsts->text(), word);
    QVERIFY(f.script.count() > 0);
    QCOMPARE(f.script.last().prompt.section(u'\r', 0, 0), QStringLiteral("Status dokumen sudah berubah menjadi ") + word + u'.');
}

// The check's result with detail rows and errors, at the size the check
// gives it: the red caption and the error list lie below the main list, and
// a long error line is shown whole within the list's width.
void TestManifestCheckWindows::checkResultWithErrorsLaidOut()
{
    TestHome home;
    frmList list;
    list.key_tx = true;
    for (int i = 1; i <= 30; ++i)
        list.lstData()->addItem(QStringLiteral("POS :- %1 Lengkap").arg(i, 4, 10, QLatin1Char('0')));
    const QString longLine = QStringLiteral("POS :- 0001 Kesalahan : - 1. Berat kotor (bruto) Melebihi Pos Induk, ")
        + QStringLiteral("periksa kembali berat kotor sub pos terhadap pos induknya");
    list.lstKesalahan()->addItem(longLine);
    list.cmdCancel()->setVisible(false);
    list.resize(9075 / 15, 7020 / 15);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QListWidget* data = list.lstData();
    QListWidget* errors = list.lstKesalahan();
    QLabel* caption = list.errorsCaption();
    QVERIFY(data->geometry().bottom() < caption->geometry().top());
    QVERIFY(caption->geometry().bottom() <= errors->geometry().top());
    QVERIFY(list.rect().contains(errors->geometry()));
    QVERIFY(!errors->geometry().intersects(list.cmdOK()->geometry()));
    const QRect item = errors->visualItemRect(errors->item(0));
    QVERIFY2(item.right() <= errors->viewport()->width(), qPrintable(QString::number(item.right())));
    QVERIFY(item.height() >= 2 * errors->fontMetrics().lineSpacing());  // the line goes on under itself
    list.close();
}

void TestManifestCheckWindows::splitInWindow_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<int>("parts");
    const QString ask = QStringLiteral("Masukkan jumlah pemecahan terhadap manifest pos 0007 ini");
    QTest::newRow("BC 1.1 into 3") << "21" << QVariant("3") << QStringList{ask} << 3;
    QTest::newRow("READY refused") << "01" << QVariant() << QStringList{"Manifes belum mendapatkan respon BC 11"} << 0;
    QTest::newRow("100 out of range") << "21" << QVariant("100") << QStringList{ask, "Isian valid : 1 - 99 "} << 0;
    QTest::newRow("-1 out of range") << "21" << QVariant("-1") << QStringList{ask, "Isian valid : 1 - 99 "} << 0;
    QTest::newRow("0 ends silently") << "21" << QVariant("0") << QStringList{ask} << 0;
    QTest::newRow("cancel ends silently") << "21" << QVariant() << QStringList{ask} << 0;
    QTest::newRow("rejected manifest split") << "47" << QVariant("2") << QStringList{ask} << 2;
}

void TestManifestCheckWindows::splitInWindow()
{
    QFETCH(QString, status);
    QFETCH(QVariant, answer);
    QFETCH(QStringList, prompts);
    QFETCH(int, parts);
    ManifestWindow f(ManifestEntryMode::PosSplit, status);
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET g01i = -1"));
    addPos(f.home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
    f.w->rsHMan()->Requery();
    f.w->rsHMan()->MoveFirst();
    f.openGroup(&Ui::frmManifest::lblI01I);
    QCOMPARE(f.w->indexMan(), 1);
    f.script.clear();
    f.script.answer(answer);

    RunPecahPos(f.w);
    QCOMPARE(f.script.prompts(), prompts);
    if (!prompts.isEmpty() && prompts.first().startsWith(QLatin1String("Masukkan")))
        QCOMPARE(f.script.shown().first().title, QStringLiteral("Pecah Pos manifest"));
    QCOMPARE(f.rows(QStringLiteral("nobl = ''")), parts);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE nobl = 'BL1'")).toInt(), parts);
    if (parts) {
        // The window stands on the split pos, its parts listed after it.
        QCOMPARE(f.w->rsDMan()->RecordCount(), parts + 1);
        QCOMPARE(f.w->rsDMan()->text(QStringLiteral("nobl")), QStringLiteral("BL1"));
        QSqlQuery q = Database::exec(QStringLiteral("SELECT subpos FROM tblInManDetil WHERE nobl = '' ORDER BY subpos"));
        QStringList numbers;
        while (q.next())
            numbers << q.value(0).toString();
        QCOMPARE(numbers.first(), QStringLiteral("01"));
        QCOMPARE(numbers.last(), QStringLiteral("0%1").arg(parts));
    }
}

// Pos 0007 (BL1) on show; another window then moves the rows under its
// number. The split asked for after that splits no other B/L.
void TestManifestCheckWindows::splitRefusedWhenItsPosMoved_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("another B/L under 0007") << QStringLiteral("UPDATE tblInManDetil SET nobl = 'HBL1'");
    QTest::newRow("renumbered") << QStringLiteral(
        "UPDATE tblInManDetil SET nopos = '0006'; INSERT INTO tblInManDetil (car, kdgrup, nopos, nobl, npecah) "
        "SELECT car, '01I', '0007', 'BL5', 0 FROM tblInManHeader");
    QTest::newRow("deleted") << QStringLiteral("DELETE FROM tblInManDetil");
}

void TestManifestCheckWindows::splitRefusedWhenItsPosMoved()
{
    QFETCH(QString, elsewhere);
    ManifestWindow f(ManifestEntryMode::PosSplit, QStringLiteral("21"));
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET g01i = -1"));
    addPos(f.home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
    f.w->rsHMan()->Requery();
    f.w->rsHMan()->MoveFirst();
    f.openGroup(&Ui::frmManifest::lblI01I);
    for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
        f.home.exec(statement);
    const int stored = f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt();
    f.script.clear();
    f.script.answer(QVariant(QStringLiteral("2")));
    RunPecahPos(f.w);
    QCOMPARE(f.script.prompts().size(), 2);
    QVERIFY(f.script.prompts().last().startsWith(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan")));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), stored);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE npecah > 0")).toInt(), 0);
}

// The same, the rows moved while the number of parts is asked and the page,
// told, reading its rows again: the pos the question named is split or none.
void TestManifestCheckWindows::splitRefusedWhenItsPosMovedDuringTheQuestion()
{
    QFETCH(QString, elsewhere);
    ManifestWindow f(ManifestEntryMode::PosSplit, QStringLiteral("21"));
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET g01i = -1"));
    addPos(f.home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
    f.w->rsHMan()->Requery();
    f.w->rsHMan()->MoveFirst();
    f.openGroup(&Ui::frmManifest::lblI01I);
    int stored = 0;
    f.script.clear();
    f.script.meanwhile([&f, &stored, elsewhere] {
        for (const QString& statement : elsewhere.split(QStringLiteral("; ")))
            f.home.exec(statement);
        stored = f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt();
        DocumentEvents::notify(QStringLiteral("manifest"), {});
    });
    f.script.answer(QVariant(QStringLiteral("2")));
    RunPecahPos(f.w);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), stored);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE npecah > 0")).toInt(), 0);
    QCOMPARE(f.script.prompts().size(), 2);
    QVERIFY(f.script.prompts().last().startsWith(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan")));
}

// The row check of the pos shown judges and writes the row as it is stored
// when it runs: a B/L date another copy changed since the page read the row
// is not written back from the page, and a row that no longer stands under
// the key shown (its key taken by another pos) is left alone.
void TestManifestCheckWindows::rowCheckJudgesTheRowAsStoredNow_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("tgbl");
    QTest::addColumn<bool>("refused");
    QTest::newRow("B/L date changed") << "UPDATE tblInManDetil SET tgbl = '05/03/2024', dtlok = 7" << "05/03/2024"
                                      << false;
    QTest::newRow("row written anew under another pos")
        << "UPDATE tblInManDetil SET nopos = '0008', dtlok = 7" << "01032024" << true;
}

void TestManifestCheckWindows::rowCheckJudgesTheRowAsStoredNow()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, tgbl);
    QFETCH(bool, refused);
    ManifestWindow f(ManifestEntryMode::Inward, QStringLiteral("00"));
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET g01i = -1"));
    addPos(f.home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = '01032024'"));
    f.w->rsHMan()->Requery();
    f.w->rsHMan()->MoveFirst();
    f.openGroup(&Ui::frmManifest::lblI01I);
    f.home.exec(elsewhere);
    f.script.clear();
    f.w->CekmanDetil();
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT tgbl FROM tblInManDetil")).toString(), tgbl);
    // The verdict written, or the row left as it stands.
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT dtlok FROM tblInManDetil")).toInt() == 7, refused);
    QCOMPARE(!f.script.prompts().isEmpty()
                 && f.script.prompts().first().startsWith(QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan")),
             refused);
}

// Pos 0007 stored twice (an older database, a transfer): alike in every
// column, or once with its sub numbers empty and once "00" (both the pos).
// The split asked for on either refuses in words and writes nothing.
void TestManifestCheckWindows::splitOfAPosStoredTwiceIsRefusedInWords_data()
{
    QTest::addColumn<QString>("twinSub");
    QTest::addColumn<int>("shown");
    QTest::newRow("alike in every column, the first") << QString() << 0;
    QTest::newRow("alike in every column, the second") << QString() << 1;
    QTest::newRow("the other stored 00") << QStringLiteral("00") << 0;
    QTest::newRow("the one stored 00") << QStringLiteral("00") << 1;
}

void TestManifestCheckWindows::splitOfAPosStoredTwiceIsRefusedInWords()
{
    QFETCH(QString, twinSub);
    QFETCH(int, shown);
    ManifestWindow f(ManifestEntryMode::PosSplit, QStringLiteral("21"));
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET g01i = -1"));
    addPos(f.home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"));
    addPos(f.home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0007"), twinSub, twinSub);
    f.w->rsHMan()->Requery();
    f.w->rsHMan()->MoveFirst();
    f.openGroup(&Ui::frmManifest::lblI01I);
    f.w->rsDMan()->setAbsolutePosition(shown);
    QCOMPARE(f.w->rsDMan()->text(QStringLiteral("subpos")), shown == 1 ? twinSub : QString());
    f.w->ShowFields();
    f.script.clear();
    f.script.answer(QVariant(QStringLiteral("2")));
    RunPecahPos(f.w);
    QCOMPARE(f.script.prompts(),
             (QStringList{QStringLiteral("Masukkan jumlah pemecahan terhadap manifest pos 0007 ini"),
                          QStringLiteral("Pos ini tercatat lebih dari satu kali dengan nomor yang sama; pos tidak dipecah!\r\n"
                                         "Beri nomor pos lain pada salah satunya, lalu pecah lagi.")}));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 2);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE npecah > 0")).toInt(), 0);
}

void TestManifestCheckWindows::splitOnHeaderPage()
{
    ManifestWindow f(ManifestEntryMode::PosSplit, QStringLiteral("21"));
    f.w->ShowFieldsHeader();
    f.script.clear();
    RunPecahPos(f.w);
    QCOMPARE(f.script.prompts(), QStringList{"Pecah Pos hanya di detil Manifest !"});
}

void TestManifestCheckWindows::documentDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("after");
    using D = ManifestDocuments::DateCheck;
    QTest::newRow("valid") << "09032024" << int(D::Accepted) << "09/03/2024";
    QTest::newRow("today") << "10032024" << int(D::Accepted) << "10/03/2024";
    QTest::newRow("tomorrow") << "11032024" << int(D::Future) << "";
    QTest::newRow("31 February") << "31022024" << int(D::NotInCalendar) << "31022024";
    QTest::newRow("day 00") << "00032024" << int(D::NotInCalendar) << "00032024";
    QTest::newRow("month 00") << "09002024" << int(D::NotInCalendar) << "09002024";
    QTest::newRow("month 13") << "09132024" << int(D::WronglyWritten) << "09132024";
    QTest::newRow("seven digits") << "0903202" << int(D::WronglyWritten) << "0903202";
    QTest::newRow("eight zeros") << "00000000" << int(D::WronglyWritten) << "00000000";
    QTest::newRow("blank") << "  " << int(D::Blank) << "  ";
}

void TestManifestCheckWindows::documentDate()
{
    QFETCH(QString, typed);
    QFETCH(int, check);
    QFETCH(QString, after);
    QString text = typed;
    QCOMPARE(int(ManifestDocuments::checkDate(text, QDate(2024, 3, 10))), check);
    QCOMPARE(text, after);
    QCOMPARE(ManifestDocuments::documentNumber(QStringLiteral("123")), QStringLiteral("000123"));
    QCOMPARE(ManifestDocuments::documentNumber(QString()), QStringLiteral("000000"));
}

// A line of the list deleted elsewhere can leave its key to the next
// document added to the pos. "Hapus" or "Ubah" ... "Simpan" on the line then
// leaves that other document as it is and says the line is gone.
void TestManifestCheckWindows::documentLineActsOnlyOnTheDocumentShown()
{
    for (const bool changing : {false, true}) {
        TestHome home;
        DialogScript script;
        addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
        addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
        addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
        frmDok dok;
        dok.setPos(kIn, pos(QStringLiteral("0001")));
        dok.widgets().lsvDok->setCurrentItem(dok.widgets().lsvDok->topLevelItem(0));
        if (changing) {
            dok.cmdNavigasi_Click(DokButton::Edit);
            typeInto(dok.widgets().txtNoDok, QStringLiteral("000556"));
        }
        // Elsewhere: the document deleted, another added under the same key.
        home.exec(QStringLiteral("DELETE FROM tblInManDokumen"));
        addDocument(home, QStringLiteral("0001"), QString(), "1", "000777");
        script.clear();
        dok.cmdNavigasi_Click(changing ? DokButton::Save : DokButton::Delete);
        QCOMPARE(script.prompts(), QStringList{changing ? QStringLiteral("Dokumen yang diubah sudah tidak ada")
                                                        : QStringLiteral("Dokumen yang dihapus sudah tidak ada")});
        QCOMPARE(documents(home), QStringList{"0001/ 1 000777"});
    }
}

// The pos shown is deleted elsewhere and written anew under its number with
// another B/L, and the new pos gets a document of the same kind and number,
// which takes the freed key. "Hapus" or "Ubah" ... "Simpan" on the line
// shown leaves the new pos's document as it is and says the pos moved.
void TestManifestCheckWindows::documentLineOfAPosWrittenAnewIsLeftAlone()
{
    for (const bool changing : {false, true}) {
        TestHome home;
        DialogScript script;
        addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
        addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
        addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
        frmDok dok;
        dok.setPos(kIn, pos(QStringLiteral("0001")));
        if (changing) {
            dok.cmdNavigasi_Click(DokButton::Edit);
            typeInto(dok.widgets().txtNoDok, QStringLiteral("000556"));
        }
        home.exec(QStringLiteral("DELETE FROM tblInManDokumen"));
        home.exec(QStringLiteral("DELETE FROM tblInManDetil"));
        addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
        home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = 'BL9'"));
        addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
        script.clear();
        dok.cmdNavigasi_Click(changing ? DokButton::Save : DokButton::Delete);
        QCOMPARE(script.prompts(), QStringList{ManifestDocuments::posGoneText(pos(QStringLiteral("0001")),
                                                                              QStringLiteral("BL1"))});
        QCOMPARE(documents(home), QStringList{"0001/ 3 000555"});
    }
}

// Another installation changes the document's date or office while it is
// being changed here ("Ubah", the number typed, "Simpan"): the date or
// office shown earlier is not written back over theirs.
void TestManifestCheckWindows::documentChangedElsewhereIsNotWrittenBack_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("date") << QStringLiteral("UPDATE tblInManDokumen SET doktg = '05/03/2024'");
    QTest::newRow("office") << QStringLiteral("UPDATE tblInManDokumen SET dokkpbc = '050100'");
    QTest::newRow("date emptied") << QStringLiteral("UPDATE tblInManDokumen SET doktg = NULL");
}

void TestManifestCheckWindows::documentChangedElsewhereIsNotWrittenBack()
{
    QFETCH(QString, elsewhere);
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    const auto stored = [&home] {
        return home.scalar(QStringLiteral("SELECT dokkode || ' ' || dokno || ' ' || ifnull(doktg, '<null>') || ' ' || "
                                          "dokkpbc FROM tblInManDokumen")).toString();
    };
    dok.cmdNavigasi_Click(DokButton::Edit);
    home.exec(elsewhere);
    const QString theirs = stored();
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000556"));
    script.clear();
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(stored(), theirs);
    QCOMPARE(script.prompts(),
             QStringList{BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ChooseAgain)});
}

void TestManifestCheckWindows::documentKindsDelivered()
{
    // A fresh database offers the customs document kinds, and names a
    // stored document's kind in the list.
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
    addDocument(home, QStringLiteral("0001"), QString(), "2", "000555");
    auto kinds = [] {
        frmDok dok;
        dok.setPos(kIn, pos(QStringLiteral("0001")));
        auto* box = dok.widgets().cboJnDok;
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items << column(dok.widgets().lsvDok, 2);
    };
    QCOMPARE(kinds(), (QStringList{"1-PEB", "2-SAD", "3-PBB", "4-PKB", "2-SAD"}));

    // A database made before the kinds were delivered gets them at its next
    // open; a kind the installation wrote itself keeps its text.
    home.exec(QStringLiteral("DELETE FROM tblTabel WHERE KdTab = '04' AND KdRec <> '1'"));
    home.exec(QStringLiteral("UPDATE tblTabel SET Uraian = 'PEB EKSPOR' WHERE KdTab = '04'"));
    home.exec(QStringLiteral("DELETE FROM kav_meta WHERE key = 'script:100_customs_document_kinds.sql'"));
    QCOMPARE(Database::upgradeSchema(home.db()), QStringList{"100_customs_document_kinds.sql"});
    QCOMPARE(kinds(), (QStringList{"1-PEB EKSPOR", "2-SAD", "3-PBB", "4-PKB", "2-SAD"}));
    QCOMPARE(script.count(), 0);
}

void TestManifestCheckWindows::documentsOfOwnPos()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
    home.exec(QStringLiteral("DELETE FROM tblTabel WHERE KdTab = '04'"));
    home.exec(QStringLiteral("INSERT INTO tblTabel (KdTab, KdRec, Uraian) VALUES ('04', '3', 'PIB'), ('04', '1', 'BC 1.2')"));
    home.exec(QStringLiteral("DELETE FROM tblKPBC WHERE kdkpbc = '040300'"));
    home.exec(QStringLiteral("INSERT INTO tblKPBC (kdkpbc, urkdkpbc) VALUES ('040300', 'KPU TANJUNG PRIOK')"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                             "VALUES (?, '01I', '0001', '', '', 'BL1')"),
              {kCar});
    // The same number on the pos in two kinds, and on its sub-pos.
    addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
    addDocument(home, QStringLiteral("0001"), QString(), "1", "000555");
    addDocument(home, QStringLiteral("0001"), QStringLiteral("01"), "3", "000555");

    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = dok.widgets().lsvDok;
    QCOMPARE(column(list, 1), (QStringList{"000555", "000555"}));
    QCOMPARE(column(list, 2), (QStringList{"3-PIB", "1-BC 1.2"}));

    // Deleting the second line deletes that document only.
    list->setCurrentItem(list->topLevelItem(1));
    dok.cmdNavigasi_Click(DokButton::Delete);
    QCOMPARE(documents(home), (QStringList{"0001/ 3 000555", "0001/01 3 000555"}));

    // A new document goes to this pos, with its sub numbers.
    dok.cmdNavigasi_Click(DokButton::Add);
    dok.widgets().cboJnDok->setEditText(QStringLiteral("1-BC 1.2"));
    typeInto(dok.widgets().txtKdKantor, QStringLiteral("040300"));
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000777"));
    typeInto(dok.widgets().txtTgDok, QStringLiteral("02/03/2024"));
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(documents(home), (QStringList{"0001/ 1 000777", "0001/ 3 000555", "0001/01 3 000555"}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT subsubpos FROM tblInManDokumen WHERE dokno = '000777'")).toString(),
             QString());

    // Changing the first line changes that document only.
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("000555"));
    dok.cmdNavigasi_Click(DokButton::Edit);
    QCOMPARE(dok.stat, QStringLiteral("EDIT"));
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000556"));
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(documents(home), (QStringList{"0001/ 1 000777", "0001/ 3 000556", "0001/01 3 000555"}));
    QCOMPARE(script.count(), 0);

    // Saving with an empty box is refused and stays in edit mode.
    dok.cmdNavigasi_Click(DokButton::Add);
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(script.prompts(), QStringList{"Field harus terisi semua"});
    QVERIFY(dok.button(DokButton::Save)->isEnabled());
    // So is one whose boxes are filled but whose document kind is not.
    typeInto(dok.widgets().txtKdKantor, QStringLiteral("040300"));
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000888"));
    typeInto(dok.widgets().txtTgDok, QStringLiteral("02/03/2024"));
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(script.prompts().size(), 2);
    QCOMPARE(script.last().prompt, QStringLiteral("Field harus terisi semua"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDokumen WHERE dokno = '000888'")).toInt(), 0);
}

// Two documents alike in kind, number and office under one pos are two
// rows: "Hapus" and "Ubah" on one of them leave the other as it is. A row
// deleted or moved to another pos meanwhile is told, never replaced by its
// twin.
void TestManifestCheckWindows::documentTwinsAreTwoRows()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    for (int i = 0; i < 3; ++i)
        addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = dok.widgets().lsvDok;
    QCOMPARE(list->topLevelItemCount(), 3);

    list->setCurrentItem(list->topLevelItem(1));
    dok.cmdNavigasi_Click(DokButton::Delete);
    QCOMPARE(documents(home), (QStringList{"0001/ 3 000555", "0001/ 3 000555"}));
    QCOMPARE(list->topLevelItemCount(), 2);

    list->setCurrentItem(list->topLevelItem(1));
    dok.cmdNavigasi_Click(DokButton::Edit);
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000556"));
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(documents(home), (QStringList{"0001/ 3 000555", "0001/ 3 000556"}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT dokno FROM tblInManDokumen ORDER BY id DESC LIMIT 1")).toString(),
             QStringLiteral("000556"));
    QCOMPARE(script.count(), 0);

    // The first line's row goes elsewhere meanwhile: its twin is not
    // changed or deleted in its place.
    list->setCurrentItem(list->topLevelItem(0));
    dok.cmdNavigasi_Click(DokButton::Edit);
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000999"));
    home.exec(QStringLiteral("UPDATE tblInManDokumen SET nopos = '0002' WHERE dokno = '000555'"));
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, dokkode, dokno, doktg, dokkpbc) "
                             "VALUES (?, '01I', '0001', NULL, '3', '000555', '01/03/2024', '040300')"),
              {kCar});
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(script.prompts(), QStringList{"Dokumen yang diubah sudah tidak ada"});
    QCOMPARE(documents(home), (QStringList{"0001/ 3 000555", "0001/ 3 000556", "0002/ 3 000555"}));
    // The list now shows the pos's rows as stored; the second line (the
    // document added meanwhile) is deleted alone.
    QCOMPARE(column(list, 1), (QStringList{"000556", "000555"}));
    home.exec(QStringLiteral("DELETE FROM tblInManDokumen WHERE dokno = '000556'"));
    list->setCurrentItem(list->topLevelItem(0));
    dok.cmdNavigasi_Click(DokButton::Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Dokumen yang dihapus sudah tidak ada"));
    QCOMPARE(documents(home), (QStringList{"0001/ 3 000555", "0002/ 3 000555"}));
}

// A stored document number longer than the six digits typed is shown whole
// and written back as it stood when only its date changes; a short one
// typed is still filled to six.
void TestManifestCheckWindows::documentNumberKeptWhole()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    addDocument(home, QStringLiteral("0001"), QString(), "3", "0005551234");
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = dok.widgets().lsvDok;
    list->setCurrentItem(list->topLevelItem(0));
    dok.cmdNavigasi_Click(DokButton::Edit);
    QCOMPARE(dok.widgets().txtNoDok->text(), QStringLiteral("0005551234"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(dok.widgets().txtNoDok, &out);
    QCOMPARE(dok.widgets().txtNoDok->text(), QStringLiteral("0005551234"));
    typeInto(dok.widgets().txtTgDok, QStringLiteral("02/03/2024"));
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(home.scalar(QStringLiteral("SELECT dokno || '|' || doktg || '|' || dokkpbc FROM tblInManDokumen")).toString(),
             QStringLiteral("0005551234|02/03/2024|040300"));
    QCOMPARE(ManifestDocuments::documentNumber(QStringLiteral("0005551234")), QStringLiteral("0005551234"));
    QCOMPARE(ManifestDocuments::documentNumber(QStringLiteral("55")), QStringLiteral("000055"));
}

// A document changed while the manifest is handed to the gateway meanwhile:
// the save is refused with the gateway's reason and the row stays; while
// the file waits, "Hapus" is refused with that reason too.
void TestManifestCheckWindows::documentsKeptWhileHandedToTheGateway()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("01"));
    addPos(home, kIn.tblDetil, QStringLiteral("01I"), QStringLiteral("0001"));
    addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
    bool waiting = false;
    ManifestChange::setWaitingAtGateway([&waiting](const QString& car, bool inward) { return waiting && inward && car == kCar; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = dok.widgets().lsvDok;
    list->setCurrentItem(list->topLevelItem(0));
    dok.cmdNavigasi_Click(DokButton::Edit);
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000999"));
    waiting = true;
    dok.cmdNavigasi_Click(DokButton::Save);
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Maaf Data tidak dapat diubah\n")));
    QVERIFY(script.last().prompt.contains(QStringLiteral("masih menunggu di outbox")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(dokno) FROM tblInManDokumen")).toString(), QStringLiteral("000555"));

    list->setCurrentItem(list->topLevelItem(0));
    dok.cmdNavigasi_Click(DokButton::Delete);
    QVERIFY(script.last().prompt.contains(QStringLiteral("masih menunggu di outbox")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDokumen")).toInt(), 1);
}

// A date typed and then the save clicked: the leave rule's message comes
// first, and a date that is none is not stored. The date a clerk did not
// touch is kept as it was.
void TestManifestCheckWindows::documentDateCheckedWhenSaved_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("stored");
    const QString calendar = TypedDateNotInCalendarMessage();
    QTest::newRow("valid") << "02032024" << QStringList() << "02/03/2024";
    QTest::newRow("31 February") << "31022024" << QStringList{calendar, calendar} << "";
    QTest::newRow("day 00") << "00032024" << QStringList{calendar, calendar} << "";
    const QString written = TypedDateWronglyWrittenMessage();
    QTest::newRow("month 13") << "01132024" << QStringList{written, written} << "";
    QTest::newRow("untouched stored") << "" << QStringList() << "1/3/2024";
}

void TestManifestCheckWindows::documentDateCheckedWhenSaved()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, prompts);
    QFETCH(QString, stored);
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                             "VALUES (?, '01I', '0001', '', '', 'BL1')"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, "
                             "dokkpbc) VALUES (?, '01I', '0001', '', '', '3', '000555', '1/3/2024', '040300')"),
              {kCar});
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    dok.show();
    QApplication::setActiveWindow(&dok);
    QVERIFY(QTest::qWaitForWindowActive(&dok));
    auto* list = dok.widgets().lsvDok;
    list->setCurrentItem(list->topLevelItem(0));
    dok.cmdNavigasi_Click(DokButton::Edit);
    QLineEdit* date = dok.widgets().txtTgDok;
    if (!typed.isEmpty()) {
        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, typed);
    } else {
        typeInto(dok.widgets().txtNoDok, QStringLiteral("000556"));
        date->setFocus();
    }
    QTest::mouseClick(dok.button(DokButton::Save), Qt::LeftButton);
    QCOMPARE(script.prompts(), prompts);
    const QString row = home.scalar(QStringLiteral("SELECT doktg FROM tblInManDokumen")).toString();
    if (stored.isEmpty()) {
        // Not stored: the window stays in edit mode on what was typed.
        QCOMPARE(row, QStringLiteral("1/3/2024"));
        QVERIFY(dok.button(DokButton::Save)->isEnabled());
    } else {
        QCOMPARE(row, stored);
        QVERIFY(!dok.button(DokButton::Save)->isEnabled());
    }
}

// A manifest queued or sent holds in its message the HS descriptions and
// the notes it was built from: neither changes until customs answers (after
// BC 1.1 they take changes) or the manifest is resent.
void TestManifestCheckWindows::codesAndNotesKeptWhileTheMessageIsOnItsWay()
{
    const struct
    {
        const char* status;
        bool written;
    } cases[] = {{"02", false}, {"03", false}, {"04", false}, {"21", true}, {"01", true}};
    for (const auto& c : cases) {
        const QString at = QLatin1String(c.status);
        TestHome home;
        DialogScript script;
        addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
        addHs(home, QStringLiteral("0001"), QString(), "0101", "KUDA");
        frmman_hs_cld hs;
        hs.setPos(kIn, pos(QStringLiteral("0001")));
        frmManifest_memo memo(kIn.tblHeader);
        memo.car_memo = kCar;
        memo.Load();
        memo.widgets().cmd_edt->click();
        // Queued (or answered) by a run while the windows were open.
        home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?"), {at});

        // The code typed again with a new description, then the line shown
        // from the list with its description changed.
        typeInto(hs.widgets().txt_hs_0, QStringLiteral("0101"));
        hs.widgets().txt_hs_m->setPlainText(QStringLiteral("KUDA POLO"));
        hs.cmd_isi_Click();
        const QString first = home.scalar(QStringLiteral("SELECT description FROM tblInManHS")).toString();
        auto* list = hs.widgets().lst_hs;
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        hs.widgets().txt_hs_m->setPlainText(QStringLiteral("KUDA PACU"));
        MarkBoxEdited(hs.widgets().txt_hs_m);
        hs.cmd_isi_Click();

        memo.widgets().txt_memo->setPlainText(QStringLiteral("CATATAN BARU"));
        MarkBoxEdited(memo.widgets().txt_memo);
        memo.widgets().cmd_sv->click();

        QCOMPARE(first, c.written ? QStringLiteral("KUDA POLO") : QStringLiteral("KUDA"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT description FROM tblInManHS")).toString(),
                 c.written ? QStringLiteral("KUDA PACU") : QStringLiteral("KUDA"));
        QCOMPARE(home.scalar(QStringLiteral("SELECT ifnull(description, '') FROM tblInManHeader")).toString(),
                 c.written ? QStringLiteral("CATATAN BARU") : QString());
        const QStringList refused{QStringLiteral("Cek Status !"), QStringLiteral("Cek Status !"),
                                  QStringLiteral("Data Tidak Bisa Diubah")};
        QCOMPARE(script.prompts(), c.written ? QStringList() : refused);
        QVERIFY2(hs.widgets().lst_hs->topLevelItemCount() == 1, qPrintable(at));
    }
}

void TestManifestCheckWindows::documentsRefusedByStatus()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("02"));
    addDocument(home, QStringLiteral("0001"), QString(), "3", "000555");
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    QCOMPARE(dok.widgets().lsvDok->topLevelItemCount(), 1);
    for (DokButton button : {DokButton::Add, DokButton::Delete, DokButton::Cancel, DokButton::Edit})
        dok.cmdNavigasi_Click(button);
    QCOMPARE(script.prompts(), QStringList(4, QStringLiteral("Maaf Data tidak dapat diubah")));
    QCOMPARE(documents(home).size(), 1);

    // "Ubah" on an empty list is refused the same way at EDIT.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '00'"));
    home.exec(QStringLiteral("DELETE FROM tblInManDokumen"));
    dok.isiList();
    script.clear();
    dok.cmdNavigasi_Click(DokButton::Edit);
    QCOMPARE(script.prompts(), QStringList{"Maaf Data tidak dapat diubah"});
}

void TestManifestCheckWindows::documentsClose()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    for (const char* group : {"09E", "01I"}) {
        script.clear();
        auto* dok = new frmDok;
        dok->setPos(kIn, {kCar, QLatin1String(group), QStringLiteral("0001"), QString(), QString()});
        dok->show();
        dok->cmdNavigasi_Click(DokButton::Close);
        QVERIFY(!dok->isVisible());
        QCOMPARE(script.prompts(), group == QLatin1String("09E")
                                       ? QStringList{"Daftar dokumen PEB untuk Grup 09E dan 10E wajib diisi"}
                                       : QStringList{});
        delete dok;
    }
}

// Tab and Shift+Tab leave the locked office box of the documents window; any
// other key there is still answered by the message.
void TestManifestCheckWindows::documentsTabLeavesTheLockedOfficeBox()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    dok.show();
    QApplication::setActiveWindow(&dok);
    QVERIFY(QTest::qWaitForWindowActive(&dok));
    QLineEdit* office = dok.widgets().txtKdKantor;
    QVERIFY(office->isReadOnly());
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; } moves[] = {
        {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& move : moves) {
        office->setFocus();
        QVERIFY(office->hasFocus());
        if (move.modifiers & Qt::ShiftModifier)
            QTest::keyPress(office, Qt::Key_Shift);
        QTest::keyClick(office, move.key, move.modifiers);
        QVERIFY2(!office->hasFocus(), move.key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    }
    QCOMPARE(script.prompts(), QStringList());
    office->setFocus();
    QTest::keyClick(office, Qt::Key_A);
    QCOMPARE(script.prompts(), QStringList{"Pilih tambah data atau ubah data terlebih dahulu"});
}

// A document or an HS code typed and not kept: the window's own close asks
// before it drops it, Enter answering "Tidak".
void TestManifestCheckWindows::typedDocumentOrCodeAsksBeforeClosing()
{
    const QString question = QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?");
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    dok.show();
    dok.cmdNavigasi_Click(DokButton::Add);
    typeInto(dok.widgets().txtNoDok, QStringLiteral("000777"));
    script.answer(MBoxAnswer::Tidak);
    QTest::keyClick(&dok, Qt::Key_Escape);
    QCOMPARE(script.prompts(), QStringList{question});
    QCOMPARE(script.last().defaultButton, int(MBoxDefault::Tidak));
    QVERIFY(dok.isVisible());
    QCOMPARE(dok.widgets().txtNoDok->text(), QStringLiteral("000777"));
    script.answer(MBoxAnswer::Ya);
    dok.cmdNavigasi_Click(DokButton::Close);
    QVERIFY(!dok.isVisible());
    QCOMPARE(documents(home), QStringList());
    // Nothing typed: it closes without a word.
    script.clear();
    dok.show();
    QVERIFY(dok.close());
    QCOMPARE(script.prompts(), QStringList());

    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    hs.show();
    hs.widgets().txt_hs_0->setText(QStringLiteral("0101"));
    script.answer(MBoxAnswer::Tidak);
    QTest::keyClick(&hs, Qt::Key_Escape);
    QCOMPARE(script.prompts(), QStringList{question});
    QVERIFY(hs.isVisible());
    script.answer(MBoxAnswer::Ya);
    QVERIFY(hs.close());
    QCOMPARE(hsRows(home), QStringList());
}

void TestManifestCheckWindows::hsOfPosAndSubPos()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    addHs(home, QStringLiteral("0001"), QString(), "0101210000", "KUDA");
    addHs(home, QStringLiteral("0001"), QStringLiteral("01"), "0101", "HEWAN");
    addHs(home, QStringLiteral("0001"), QStringLiteral("02"), "0101", "HEWAN");
    addHs(home, QStringLiteral("0002"), QString(), "0101", "HEWAN LAIN");

    // A pos whose sub-pos number is blank lists the codes of its sub-pos too.
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = hs.widgets().lst_hs;
    auto* code = hs.widgets().txt_hs_0;
    auto* description = hs.widgets().txt_hs_m;
    QCOMPARE(column(list, 0), (QStringList{"0101", "0101", "0101210000"}));

    // The beginning of a listed code is a code of its own, added to the pos.
    code->setText(QStringLiteral("0101210"));
    description->setPlainText(QStringLiteral("KUDA\r\nPONI 'A'"));
    hs.cmd_isi_Click();
    QCOMPARE(column(list, 0), (QStringList{"0101", "0101", "0101210", "0101210000"}));
    QVERIFY(code->text().isEmpty() && description->toPlainText().isEmpty());
    // A listed code gets its new description in every sub-pos that carries it.
    code->setText(QStringLiteral("0101"));
    description->setPlainText(QStringLiteral("TERNAK"));
    hs.cmd_isi_Click();
    QCOMPARE(hsRows(home), (QStringList{"0001/ 0101210 KUDA PONI 'A'", "0001/ 0101210000 KUDA", "0001/01 0101 TERNAK",
                                        "0001/02 0101 TERNAK", "0002/ 0101 HEWAN LAIN"}));

    // A sub-pos lists its own codes; a change there reaches the whole pos.
    hs.setPos(kIn, pos(QStringLiteral("0001"), QStringLiteral("01")));
    QCOMPARE(column(list, 0), QStringList{"0101"});
    code->setText(QStringLiteral("0101"));
    description->setPlainText(QStringLiteral("SAPI"));
    hs.cmd_isi_Click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(description) FROM tblInManHS WHERE hs = '0101' "
                                        "AND pos = '0001'")).toString(),
             QStringLiteral("SAPI,SAPI"));

    // The Delete key on the pos removes the line chosen: the same code in
    // another sub-pos is a line, and a row, of its own.
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    list->setCurrentItem(list->topLevelItem(1));
    script.answer(MsgBoxResult::Yes);
    key(list, Qt::Key_Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Hapus HS Code ? 0101"));
    QCOMPARE(hsRows(home), (QStringList{"0001/ 0101210 KUDA PONI 'A'", "0001/ 0101210000 KUDA", "0001/01 0101 SAPI",
                                        "0002/ 0101 HEWAN LAIN"}));
}

// A line double-clicked shows its row: a save writes only what the clerk
// edited, and only while the row still holds what was shown.
void TestManifestCheckWindows::hsRowShownSavesOnlyWhatWasEdited()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('0101', 'MASTER')"));
    // What a clerk cannot type: small letters, line breaks, a character the
    // box cleans, blanks around it.
    const QString stored = QStringLiteral(" kuda\r\nponi \u00e9 ");
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES "
                             "(?, '01I', '0001', '', '', '0101', ?), (?, '01I', '0001', '01', '', '0101', ?)"),
              {kCar, stored, kCar, stored});
    const auto rows = [&home] {
        QStringList out;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT id, hs, description FROM tblInManHS ORDER BY id"));
        while (q.next())
            out << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
        return out;
    };
    const QStringList before = rows();
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    hs.show();
    QApplication::setActiveWindow(&hs);
    QVERIFY(QTest::qWaitForWindowActive(&hs));
    auto* list = hs.widgets().lst_hs;
    auto* code = hs.widgets().txt_hs_0;
    auto* description = hs.widgets().txt_hs_m;
    const auto showLine = [&](int at) {
        list->setCurrentItem(list->topLevelItem(at));
        emit list->itemDoubleClicked(list->topLevelItem(at), 0);
    };

    // Shown and left untouched, it closes without a question.
    showLine(0);
    QVERIFY(!hs.holdsTypedInput());
    // Shown, Tab and Shift+Tab through both boxes, "Simpan": nothing changes.
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), description);
    QTest::keyClick(description, Qt::Key_Backtab);
    QTest::keyClick(code, Qt::Key_Tab);
    hs.widgets().cmd_isi->click();
    QCOMPARE(rows(), before);
    QCOMPARE(script.prompts(), QStringList());

    // The description typed: the row and its twin in the sub-pos get it.
    showLine(1);
    description->setFocus();
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("KUDA"));
    hs.widgets().cmd_isi->click();
    QCOMPARE(rows(), (QStringList{before.at(0).section(u'|', 0, 1) + QStringLiteral("|KUDA"),
                                  before.at(1).section(u'|', 0, 1) + QStringLiteral("|KUDA")}));

    // Changed elsewhere since it was shown: refused, nothing written.
    showLine(0);
    home.exec(QStringLiteral("UPDATE tblInManHS SET description = 'LAIN' WHERE subpos = ''"));
    description->setFocus();
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("SAPI"));
    hs.widgets().cmd_isi->click();
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Kode HS ini telah diubah di tempat lain")));
    QCOMPARE(rows(), (QStringList{before.at(0).section(u'|', 0, 1) + QStringLiteral("|LAIN"),
                                  before.at(1).section(u'|', 0, 1) + QStringLiteral("|KUDA")}));
    QCOMPARE(description->toPlainText(), QStringLiteral("SAPI"));
    hs.widgets().Command2->click();
}

// A line shown is deleted elsewhere and its code, with the same description
// (the master's), added to another pos, taking the freed key: "Simpan" of a
// description typed over the line shown leaves that other pos's row as it
// is and says the line is gone.
void TestManifestCheckWindows::hsLineWhoseKeyWentToAnotherPosIsLeftAlone()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    addHs(home, QStringLiteral("0001"), QString(), "0101", "KUDA HIDUP");
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = hs.widgets().lst_hs;
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    // Elsewhere: moved to pos 0002 under the same key.
    home.exec(QStringLiteral("DELETE FROM tblInManHS"));
    addHs(home, QStringLiteral("0002"), QString(), "0101", "KUDA HIDUP");
    QCOMPARE(Database::exec(QStringLiteral("SELECT count(*) FROM tblInManHS WHERE id = 1")).next(), true);
    hs.widgets().txt_hs_m->setPlainText(QStringLiteral("SAPI"));
    MarkBoxEdited(hs.widgets().txt_hs_m);
    script.clear();
    hs.widgets().cmd_isi->click();
    const QStringList told = script.prompts();
    QCOMPARE(hsRows(home), QStringList{QStringLiteral("0002/ 0101 KUDA HIDUP")});
    QCOMPARE(told, QStringList{QStringLiteral("Kode HS ini sudah tidak ada; tidak disimpan.")});
}

// A pos's HS line double-clicked whose code an older database stored with
// blanks around it, its code typed again as shown: the description goes to
// that line's row, and the pos gets no second row of the code.
void TestManifestCheckWindows::hsLineCodeTypedAgainAsShown()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    addHs(home, QStringLiteral("0001"), QString(), " 0101 ", "KUDA");
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = hs.widgets().lst_hs;
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    typeInto(hs.widgets().txt_hs_0, QStringLiteral("0101"));
    hs.widgets().txt_hs_m->setPlainText(QStringLiteral("SAPI"));
    MarkBoxEdited(hs.widgets().txt_hs_m);
    hs.widgets().cmd_isi->click();
    QCOMPARE(hsRows(home), QStringList{QStringLiteral("0001/  0101  SAPI")});
}

void TestManifestCheckWindows::hsDescriptionFromMaster()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('8471300000', 'LAPTOP COMPUTERS')"));
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    hs.show();
    QApplication::setActiveWindow(&hs);
    QVERIFY(QTest::qWaitForWindowActive(&hs));
    auto* code = hs.widgets().txt_hs_0;
    auto* description = hs.widgets().txt_hs_m;
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("8471300000"));
    // Leaving the code fills the master's description; typing replaces it.
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), description);
    QCOMPARE(description->toPlainText(), QStringLiteral("LAPTOP COMPUTERS"));
    QTest::qWait(0);
    QTest::keyClicks(description, QStringLiteral("LAPTOP COMPUTERS 14 INCH"));
    QCOMPARE(description->toPlainText(), QStringLiteral("LAPTOP COMPUTERS 14 INCH"));
    // What the user typed stays when the box is entered again.
    hs.widgets().lst_hs->setFocus();
    description->setFocus();
    QTest::qWait(0);
    QTest::keyClicks(description, QStringLiteral(" X"));
    QCOMPARE(description->toPlainText(), QStringLiteral("LAPTOP COMPUTERS 14 INCH X"));
    QCOMPARE(script.count(), 0);
}

void TestManifestCheckWindows::hsCodeFromTheListKeptWhole()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    addHs(home, QStringLiteral("0001"), QString(), "847130000012", "LAPTOP");
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    hs.show();
    auto* list = hs.widgets().lst_hs;
    auto* code = hs.widgets().txt_hs_0;
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(code->text(), QStringLiteral("847130000012"));
    // Typing stops at ten characters.
    code->clear();
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("847130000012"));
    QCOMPARE(code->text(), QStringLiteral("8471300000"));
}

void TestManifestCheckWindows::escapeClosesTheSmallWindows()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    // The documents window, browsing: Escape in the locked office box closes
    // it without the box's warning; so it does from its list.
    for (int inList : {0, 1}) {
        frmDok dok;
        dok.setPos(kIn, pos(QStringLiteral("0001")));
        dok.show();
        QWidget* w = inList ? static_cast<QWidget*>(dok.widgets().lsvDok) : dok.widgets().txtKdKantor;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY2(!dok.isVisible(), qPrintable(w->objectName()));
    }
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    hs.show();
    QTest::keyClick(hs.widgets().txt_hs_0, Qt::Key_Escape);
    QVERIFY(!hs.isVisible());
    // The HS master list and the notes window ("&Tutup" is the notes' cancel button).
    frmman_hs master;
    master.show();
    QTest::keyClick(master.widgets().txt_hs_0, Qt::Key_Escape);
    QVERIFY(!master.isVisible());
    frmManifest_memo memo(kIn.tblHeader);
    memo.show();
    QTest::keyClick(memo.widgets().txt_memo, Qt::Key_Escape);
    QVERIFY(!memo.isVisible());
    QCOMPARE(script.prompts(), QStringList{});
}

void TestManifestCheckWindows::listColumnsHoldTheirLongestValues()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("00"));
    frmDok dok;
    dok.setPos(kIn, pos(QStringLiteral("0001")));
    dok.show();
    // The longest document kind the window offers.
    auto* kinds = dok.widgets().cboJnDok;
    QString kind;
    for (int i = 0; i < kinds->count(); ++i)
        if (kinds->itemText(i).size() > kind.size())
            kind = kinds->itemText(i);
    QStringList cut = ColumnsCut(dok.widgets().lsvDok, {"999", "888888", kind, "88/88/8888"});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    hs.show();
    cut = ColumnsCut(hs.widgets().lst_hs, {"888888888888"});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestManifestCheckWindows::hsStatus()
{
    TestHome home;
    DialogScript script;
    addHeader(home, kIn.tblHeader, QStringLiteral("000123"), QStringLiteral("02"));
    addHs(home, QStringLiteral("0001"), QString(), "0101", "HEWAN");
    frmman_hs_cld hs;
    hs.setPos(kIn, pos(QStringLiteral("0001")));
    auto* list = hs.widgets().lst_hs;
    auto* code = hs.widgets().txt_hs_0;
    auto* description = hs.widgets().txt_hs_m;

    // QUEUED: a new code is refused, and so is a listed one's description
    // (the queued message holds the one it was built from).
    code->setText(QStringLiteral("0202"));
    description->setPlainText(QStringLiteral("DAGING"));
    hs.cmd_isi_Click();
    QCOMPARE(script.prompts(), QStringList{"Cek Status !"});
    QVERIFY(code->text().isEmpty());
    code->setText(QStringLiteral("0101"));
    description->setPlainText(QStringLiteral("TERNAK"));
    hs.cmd_isi_Click();
    QCOMPARE(script.prompts(), QStringList(2, QStringLiteral("Cek Status !")));
    QCOMPARE(hsRows(home), QStringList{"0001/ 0101 HEWAN"});
    // Removing is refused at QUEUED and allowed at BC 1.1.
    script.clear();
    list->setCurrentItem(list->topLevelItem(0));
    key(list, Qt::Key_Delete);
    QCOMPARE(script.prompts(), QStringList{"Cek Status !"});
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21'"));
    script.clear();
    script.answer(MsgBoxResult::Yes);
    key(list, Qt::Key_Delete);
    QVERIFY(hsRows(home).isEmpty());
    script.clear();
    key(list, Qt::Key_Delete);
    QCOMPARE(script.prompts(), QStringList{"Tidak ada data yang dihapus"});
}

void TestManifestCheckWindows::hsMasterRowShownKeepsWhatWasNotEdited()
{
    TestHome home;
    DialogScript script;
    home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES (' 0101 ', ' kuda\r\nponi ')"));
    const auto stored = [&home] {
        return home.scalar(QStringLiteral("SELECT '[' || hs || '|' || Description || ']' FROM tbl_hs")).toString();
    };
    const QString before = stored();
    frmman_hs master;
    auto* list = master.widgets().lst_hs;
    const auto showFirst = [list] {
        list->setCurrentIndex(list->model()->index(0, 0));
        emit list->doubleClicked(list->model()->index(0, 0));
    };
    showFirst();
    QCOMPARE(master.widgets().txt_hs_0->text(), QStringLiteral("0101"));
    // Shown and saved untouched: no question, nothing written.
    master.cmd_isi_Click();
    QCOMPARE(script.prompts(), QStringList());
    QCOMPARE(stored(), before);
    // The description typed: only it is written, the code stays as stored.
    master.widgets().txt_hs_1->setPlainText(QStringLiteral("KUDA"));
    MarkBoxEdited(master.widgets().txt_hs_1);
    script.answer(MsgBoxResult::Yes);
    master.cmd_isi_Click();
    QCOMPARE(script.prompts(), QStringList{"HS No sudah ada"});
    QCOMPARE(stored(), QStringLiteral("[ 0101 |KUDA]"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbl_hs")).toInt(), 1);
}

// Two rows of one code (an older database's, or a download's): each is a line
// of its own. The line chosen by keyboard and double-clicked shows its own
// row, and only that row's description changes; the code typed anew replaces
// the first row's; the Delete key removes the chosen line's row alone.
void TestManifestCheckWindows::hsMasterTwoRowsOfOneCode()
{
    TestHome home;
    DialogScript script;
    home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('0101', 'KUDA'), ('0101', 'SAPI')"));
    const auto rows = [&home] {
        return home.scalar(QStringLiteral("SELECT group_concat(hs || '=' || Description, ',') FROM "
                                          "(SELECT * FROM tbl_hs ORDER BY rowid)")).toString();
    };
    frmman_hs master;
    auto* list = master.widgets().lst_hs;
    auto* description = master.widgets().txt_hs_1;
    QCOMPARE(column(list, 1), (QStringList{"KUDA", "SAPI"}));
    const auto chooseSecond = [list] {
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
    };

    chooseSecond();
    emit list->doubleClicked(list->currentIndex());
    QCOMPARE(description->toPlainText(), QStringLiteral("SAPI"));
    description->setPlainText(QStringLiteral("SAPI PERAH"));
    MarkBoxEdited(description);
    script.answer(MsgBoxResult::Yes);
    master.cmd_isi_Click();
    QCOMPARE(script.prompts(), QStringList{"HS No sudah ada"});
    QCOMPARE(rows(), QStringLiteral("0101=KUDA,0101=SAPI PERAH"));

    master.widgets().Command2->click();
    typeInto(master.widgets().txt_hs_0, QStringLiteral("0101"));
    description->setPlainText(QStringLiteral("KUDA PONI"));
    MarkBoxEdited(description);
    script.answer(MsgBoxResult::Yes);
    master.cmd_isi_Click();
    QCOMPARE(rows(), QStringLiteral("0101=KUDA PONI,0101=SAPI PERAH"));

    chooseSecond();
    script.answer(MsgBoxResult::Yes);
    key(list, Qt::Key_Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Hapus Hs 0101 ?"));
    QCOMPARE(rows(), QStringLiteral("0101=KUDA PONI"));
    QCOMPARE(column(list, 1), QStringList{"KUDA PONI"});
}

// The code of the line double-clicked typed again over its box (the same
// code, the blanks it is stored with left off): still that line's row. Of two
// rows of the code the second, chosen by keyboard, gets the description; a
// code stored with blanks around it gets no second row without them.
void TestManifestCheckWindows::hsMasterCodeOfTheRowShownTypedAgain()
{
    TestHome home;
    DialogScript script;
    home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('0101', 'KUDA'), ('0101', 'SAPI'), "
                             "(' 0202 ', 'IKAN')"));
    const auto rows = [&home] {
        return home.scalar(QStringLiteral("SELECT group_concat('[' || hs || ']=' || Description, ',') FROM "
                                          "(SELECT * FROM tbl_hs ORDER BY rowid)")).toString();
    };
    frmman_hs master;
    auto* list = master.widgets().lst_hs;
    const auto change = [&](int row, const QString& code, const QString& description) {
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        emit list->doubleClicked(list->currentIndex());
        typeInto(master.widgets().txt_hs_0, code);
        master.widgets().txt_hs_1->setPlainText(description);
        MarkBoxEdited(master.widgets().txt_hs_1);
        script.answer(MsgBoxResult::Yes);
        master.cmd_isi_Click();
    };
    // The list in code order: " 0202 " first, then the two rows of 0101.
    change(2, QStringLiteral("0101"), QStringLiteral("SAPI PERAH"));
    QCOMPARE(rows(), QStringLiteral("[0101]=KUDA,[0101]=SAPI PERAH,[ 0202 ]=IKAN"));
    change(0, QStringLiteral("0202"), QStringLiteral("IKAN LAUT"));
    QCOMPARE(rows(), QStringLiteral("[0101]=KUDA,[0101]=SAPI PERAH,[ 0202 ]=IKAN LAUT"));
}

void TestManifestCheckWindows::hsMaster()
{
    TestHome home;
    DialogScript script;
    frmman_hs master;
    auto* list = master.widgets().lst_hs;
    auto* code = master.widgets().txt_hs_0;
    auto* description = master.widgets().txt_hs_1;

    for (const char* c : {"0201", "0101"}) {
        code->setText(QLatin1String(c));
        description->setPlainText(QStringLiteral("BARIS 1\nBARIS 2"));
        master.cmd_isi_Click();
    }
    QCOMPARE(column(list, 0), (QStringList{"0101", "0201"}));
    QCOMPARE(column(list, 1).first(), QStringLiteral("BARIS 1\nBARIS 2"));
    QCOMPARE(code->text(), QStringLiteral("0101"));
    QCOMPARE(script.count(), 0);

    // A code already listed: No keeps it, Yes replaces its description.
    description->setPlainText(QStringLiteral("BARU"));
    script.answer(MsgBoxResult::No);
    master.cmd_isi_Click();
    QCOMPARE(script.last().prompt, QStringLiteral("HS No sudah ada"));
    QCOMPARE(column(list, 1).first(), QStringLiteral("BARIS 1\nBARIS 2"));
    script.answer(MsgBoxResult::Yes);
    master.cmd_isi_Click();
    QCOMPARE(column(list, 1).first(), QStringLiteral("BARU"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbl_hs")).toInt(), 2);
    // Blanks only save nothing.
    code->setText(QStringLiteral("   "));
    master.cmd_isi_Click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbl_hs")).toInt(), 2);

    // The Delete key removes the selected code from the master list only.
    addHs(home, QStringLiteral("0001"), QString(), "0101", "HEWAN");
    list->setCurrentIndex(list->model()->index(0, 0));
    script.answer(MsgBoxResult::Yes);
    key(list, Qt::Key_Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Hapus Hs 0101 ?"));
    QCOMPARE(column(list, 0), QStringList{"0201"});
    QCOMPARE(hsRows(home).size(), 1);

    // The code deleted and stored anew with another description while the
    // question is open: not the line the clerk saw, so it stays, shown again.
    list->setCurrentIndex(list->model()->index(0, 0));
    script.meanwhile([&home] {
        home.exec(QStringLiteral("DELETE FROM tbl_hs WHERE hs = '0201'"));
        home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('0201', 'LAIN')"));
    });
    script.answer(MsgBoxResult::Yes);
    key(list, Qt::Key_Delete);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Data ini telah diubah di tempat lain")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT Description FROM tbl_hs WHERE hs = '0201'")).toString(), QStringLiteral("LAIN"));
    QCOMPARE(column(list, 1), QStringList{"LAIN"});
}

QTEST_MAIN(TestManifestCheckWindows)
#include "test_manifest_check_windows.moc"
