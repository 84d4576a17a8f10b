#include "failingfiles.h"
#include "bayplanfixture.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"
#include "guitest.h"
#include "testhome.h"

#include "bayplan/record/bayplancargo.h"
#include "bayplan/record/bayplanqueue.h"
#include "bayplan/record/bayplanstatus.h"
#include "bayplan/record/bayplanrefusal.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplantransfer.h"
#include "bayplan/windows/frmbkrbayplan.h"
#include "bayplan/windows/ui_frmbkrbayplan.h"
#include "bayplan/windows/frmdetilbayplan.h"
#include "bayplan/windows/ui_frmdetilbayplan.h"
#include "bayplan/windows/frmgenbayplanbkr.h"
#include "edi/exchange/queuerows.h"
#include "bayplan/windows/ui_frmgenbayplanbkr.h"
#include "bayplan/windows/frmlihattransferbayplanbkr.h"
#include "bayplan/windows/ui_frmlihattransferbayplanbkr.h"
#include "bayplan/windows/frmtrans2diskbayplanbkr.h"
#include "bayplan/windows/ui_frmtrans2diskbayplanbkr.h"
#include "bayplan/windows/frmprintbayplanbkr.h"
#include "bayplan/windows/ui_frmprintbayplanbkr.h"
#include "bayplan/windows/frmstatusbayplanbkr.h"
#include "bayplan/windows/ui_frmstatusbayplanbkr.h"
#include "bayplan/windows/frmunqbayplanbkr.h"
#include "bayplan/windows/ui_frmunqbayplanbkr.h"
#include "common/data/boundrow.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/filetroublenotice.h"
#include "platform/database.h"
#include "reports/reportpreview.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/ui_frmgetbc10.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QHeaderView>
#include <QTreeView>
#include <QTreeWidget>

using namespace BayplanFixture;
using GuiTest::child;

namespace {
// A button of the window's bar, laid out as every document entry window's.
QPushButton* nav(QWidget* w, EntryButton b) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(int(b))); }
QString status(const frmBkrBayplan* w) { return w->widgets().lblStatus->text(); }

void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

void f1(QWidget* w)
{
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
}

// The clerk's typing: the box holds the text and counts as edited.
void type(QLineEdit* box, const QString& text)
{
    box->setText(text);
    MarkBoxEdited(box);
}

void fill(const frmBkrBayplan* w, const BayplanHeader& h)
{
    const Ui::frmBkrBayplan& ui = w->widgets();
    type(ui.txtNoRKSP, h.nobc10);
    type(ui.txtTgRKSP, h.tgbc10);
    type(ui.txtTO, h.kdto);
    type(ui.txtRegkapal, h.regkapal);
    type(ui.txtNmkapal, h.nmkapal);
    type(ui.txtNovoy, h.novoy);
    type(ui.txtBendera, h.bendera);
    type(ui.txtPelasal, h.pelasal);
    type(ui.txtPelnext, h.pelnext);
    type(ui.txtTgtiba, h.tgtiba);
    type(ui.txtJamtiba, h.jamtiba);
    type(ui.txtTgjalan, h.tgjalan);
    type(ui.txtJamjalan, h.jamjalan);
}

QString g_lastCell = QStringLiteral("unset");
QString g_lastNoaju;
void recordDetil(QWidget*, const QString& noaju, const QString&, const QString& cell)
{
    g_lastNoaju = noaju;
    g_lastCell = cell;
}
// Every column of the bay plan headers, with its type.
QStringList storedHeaders(TestHome& home)
{
    QStringList out;
    QSqlQuery q(home.db());
    q.exec("SELECT * FROM tblHeaderBayplanBkr ORDER BY noaju");
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out << q.record().fieldName(i) + "=" + q.value(i).typeName() + ":" + q.value(i).toString();
    return out;
}
Bc10Pick noChoice(QWidget*) { return {}; }
// The cargo window storing a pipe ten metres long: a length of four digits.
void storeLongPipe(QWidget*, const QString& noaju, const QString& tgaju, const QString&)
{
    BayplanCargoForm b;
    b.kind = "Breakbulk";
    b.cell = "0300104";
    b.nama = "PIPE";
    b.panjang = "1000";
    BayplanCargo::InsertFirst(noaju, tgaju, b);
}
// The diskette folder holding the transfer file of bay plan 0000000009,
// which is not stored here, and bay plan 0000000001 READY here: the file's
// path in *flt.
void planOnDisketteAndOneHere(TestHome& home, QString* flt)
{
    addReference(home);
    QVERIFY(QDir().mkpath(home.file("diskette")));
    *flt = home.file("diskette/BAYPLAN.FLT");
    addPlanWithCargo("01", cargoRow(), completeHeader("0000000009"));
    QVERIFY(writeTransferFile(*flt, "0000000009", "05-03-2026"));
    BayplanRecord::Delete("0000000009", "05-03-2026");
    addPlanWithCargo("01");
}
}  // namespace

class TestBayplanWindows : public WindowTest
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        frmBkrBayplan::setDetilOpener(&recordDetil);
    }
    void cleanup()
    {
        frmBkrBayplan::setDetilOpener(nullptr);
        frmBkrBayplan::setBc10Picker(nullptr);
    }

    void newBayplanSavedAsEditThenCek()
    {
        TestHome home;
        addReference(home);
        WriteSetting(12, "0000000041");
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        QCOMPARE(ui.txtNoaju->text(), QString("0000000041"));
        QCOMPARE(ReadSetting(12), QString("0000000042"));
        QVERIFY(ui.txtKdagen->isReadOnly());
        QCOMPARE(ui.txtNmagen->text(), QString("AGEN SATU"));
        QVERIFY(!nav(&w, FirstRow)->isEnabled() && nav(&w, SaveButton)->isEnabled());
        fill(&w, completeHeader());

        script.answer(0);  // "Ya" in the save box
        script.answer(QVariant());  // the status text window
        nav(&w, SaveButton)->click();
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = '0000000041'").toString(),
                 QString("00"));
        QVERIFY(script.prompts().contains("Data belum lengkap. Apakah Anda yakin mau menyimpannya ?"));
        QVERIFY(script.last().prompt.endsWith("- Belum ada detil barang."));
        QCOMPARE(status(&w), QString("EDIT"));
        QVERIFY(ui.txtNoRKSP->isReadOnly());

        // "Cek" looks at the header only.
        ui.cmdCek->click();
        QCOMPARE(status(&w), QString("READY"));
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString("01"));

        // The cargo buttons open the cargo window for a new cell.
        w.detailButton(BayplanDetailButton::Add)->click();
        QCOMPARE(g_lastCell, QString());
    }

    // Right after its own save, added or changed, the bay plan shown is the
    // one stored: "Tambah Detil" opens its cargo window and "Hapus" asks and
    // deletes it, without telling of a change made elsewhere.
    void actionsRightAfterTheSave_data()
    {
        QTest::addColumn<bool>("added");
        QTest::newRow("added") << true;
        QTest::newRow("changed") << false;
    }
    void actionsRightAfterTheSave()
    {
        QFETCH(bool, added);
        TestHome home;
        addReference(home);
        WriteSetting(12, "0000000001");
        if (!added)
            BayplanRecord::Insert(completeHeader("0000000001"), "00");
        DialogScript script;
        frmBkrBayplan w;
        if (added) {
            nav(&w, AddButton)->click();
            fill(&w, completeHeader("0000000001"));
        } else {
            nav(&w, EditButton)->click();
            type(w.widgets().txtNovoy, "V99");
        }
        script.answer(0).answer(QVariant());
        nav(&w, SaveButton)->click();
        QVERIFY(!w.isEditing());
        g_lastCell = "unset";
        w.detailButton(BayplanDetailButton::Add)->click();
        QCOMPARE(g_lastCell, QString());
        script.clear();
        script.answer(0);
        nav(&w, DeleteButton)->click();
        QCOMPARE(script.prompts(), QStringList{"Anda yakin akan menghapus data ini ?"});
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 0);
    }

    // "Cek" while a stored bay plan is changed judges the typed boxes and
    // only reports: the stored row keeps its status and its values, which
    // "Batal" shows again. Browsing, it judges the stored row.
    void cekWhileEditingOnlyReports()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("0000000001");
        h.nmkapal.clear();
        BayplanRecord::Insert(h, "00");
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());
        QTest::keyClicks(ui.txtNmkapal, "KAPAL BARU");
        ui.cmdCek->click();
        QCOMPARE(script.prompts(),
                 QStringList{"Data bayplan sudah lengkap. Status READY diberikan saat dokumen disimpan."});
        QCOMPARE(home.scalar("SELECT status || '|' || nmkapal FROM tblHeaderBayplanBkr").toString(), QString("00|"));
        QCOMPARE(status(&w), QString("EDIT"));
        QVERIFY(w.isEditing());
        nav(&w, CancelButton)->click();
        QCOMPARE(ui.txtNmkapal->text(), QString());

        // Browsing: the stored row lacks the ship's name.
        script.clear();
        script.answer(QVariant());
        ui.cmdCek->click();
        QVERIFY(script.last().prompt.contains("- Nama kapal belum diisi."));
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString("00"));
        // Completed in the store: "Cek" makes it READY.
        home.exec("UPDATE tblHeaderBayplanBkr SET nmkapal = 'KAPAL CONTOH'");
        ui.cmdCek->click();
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString("01"));
        QCOMPARE(status(&w), QString("READY"));
    }

    // "Cek" judges the stored bay plan again where it writes READY: a ship
    // name another copy emptied between the check and the write keeps it in
    // EDIT, and the report names it.
    void cekJudgesTheRowItMakesReady()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("00");
        DialogScript script;
        frmBkrBayplan w;
        QCOMPARE(status(&w), QString("EDIT"));
        OtherCopyMeanwhile other("BEGIN", [](QSqlDatabase& db) {
            return QSqlQuery(db).exec("UPDATE tblHeaderBayplanBkr SET nmkapal = '', status = '00'");
        });
        script.answer(QVariant());  // the status text
        w.widgets().cmdCek->click();
        QVERIFY(other.done());
        QCOMPARE(home.scalar("SELECT status || '|' || nmkapal FROM tblHeaderBayplanBkr").toString(), QString("00|"));
        QCOMPARE(status(&w), QString("EDIT"));
        QVERIFY2(script.prompts().join('\n').contains("- Nama kapal belum diisi."), qPrintable(script.prompts().join('\n')));
    }

    // A stored number shorter than the box's ten digits (an older
    // installation's) stays as stored when Tab passes the locked box: the
    // cargo buttons and "Ubah" take it. "Ubah", Tab and Shift+Tab through
    // every box, "Simpan": every column as stored, but the status the save
    // decides.
    void tabThroughKeepsTheStoredHeader()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("41");
        h.novoy = "v12 ";
        h.nmkapal = "kapal contoh";
        h.bendera = "XX";
        h.pelasal = "zzzzz";
        h.jamtiba = "8:30";
        h.kdagen = "7";
        BayplanRecord::Insert(h, "00");
        home.exec("UPDATE tblHeaderBayplanBkr SET nobc10 = '12', tgjalan = NULL");
        const QStringList before = storedHeaders(home);
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ui.txtNoaju->setFocus();
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ui.txtNoaju->text(), QString("41"));
        w.detailButton(BayplanDetailButton::Add)->click();
        QCOMPARE(g_lastNoaju, QString("41"));
        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());
        ui.txtNoRKSP->setFocus();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(script.count(), 0);
        script.answer(0);           // "Ya" in the save box
        script.answer(QVariant());  // the status text window
        nav(&w, SaveButton)->click();
        QVERIFY(!w.isEditing());
        QCOMPARE(storedHeaders(home), before);
    }

    // A clerk typing a new header ahead of the screen, Enter after each
    // field: every field gets its own text, the agent's locked boxes are
    // passed with Enter, and no key presses a button on the way ("Cek"
    // stands beside the BC 1.0 date, and Tab still reaches it).
    void typeAheadLandsInItsBox()
    {
        TestHome home;
        addReference(home);
        InstallKeyboardRules();
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        nav(&w, AddButton)->click();
        QCOMPARE(QApplication::focusWidget(), ui.txtNoaju);
        const QString keys = "\r\r21888\r\rto001\r1049\rkm sinar\rv960\rid\r\r\rsgsin\ridtpp\r\r1130\r\r1015\r";
        for (QChar c : keys) {
            QWidget* at = QApplication::focusWidget();
            QVERIFY(at);
            if (c == u'\r')
                QTest::keyClick(at, Qt::Key_Return);
            else
                QTest::keyClick(at, c.toLatin1());
        }
        QStringList shown;
        for (QLineEdit* box : {ui.txtNoRKSP, ui.txtTO, ui.txtRegkapal, ui.txtNmkapal, ui.txtNovoy, ui.txtBendera,
                               ui.txtKdagen, ui.txtPelasal, ui.txtPelnext, ui.txtJamtiba, ui.txtJamjalan})
            shown << box->text();
        QCOMPARE(shown, QStringList({"021888", "TO001", "1049", "KM SINAR", "V960", "ID", "AG1", "SGSIN", "IDTPP",
                                     "11:30", "10:15"}));
        QCOMPARE(ui.lblTO->text(), QString("TERMINAL SATU"));
        QCOMPARE(script.prompts(), QStringList());
        QVERIFY(w.isEditing());
        ui.txtTgRKSP->setFocus();
        QTest::keyClick(ui.txtTgRKSP, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.cmdCek);
    }

    // A bay plan whose number and date an older database stored with blanks
    // around them, its cargo under them as stored: the window shows it and
    // saves it untouched as stored, and its cargo buttons, "Cek" and "Hapus"
    // act on it.
    void bayplanStoredWithBlanksAroundItsNumber()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("0000000001");
        h.bendera = "XX";
        addPlanWithCargo("00", cargoRow(), h);
        for (const char* table : {"tblHeaderBayplanBkr", "tblDetilBayplanBkr"})
            home.exec(QString("UPDATE %1 SET noaju = ' ' || noaju || '  ', tgaju = tgaju || ' '").arg(table));
        const QStringList before = storedHeaders(home);
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(ui.txtNoaju->text() + "|" + ui.txtTgaju->text(), QString("0000000001|05-03-2026"));
        QCOMPARE(status(&w), QString("EDIT"));
        QCOMPARE(ui.lvDetil->topLevelItemCount(), 1);

        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());
        ui.txtNoRKSP->setFocus();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
        script.answer(0).answer(QVariant());  // "Ya", the status text
        nav(&w, SaveButton)->click();
        QVERIFY(!w.isEditing());
        QCOMPARE(storedHeaders(home), before);

        w.detailButton(BayplanDetailButton::Add)->click();
        QCOMPARE(g_lastNoaju, QString(" 0000000001  "));
        ui.lvDetil->setCurrentItem(ui.lvDetil->topLevelItem(0));
        script.clear();
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 0);

        home.exec("UPDATE tblHeaderBayplanBkr SET bendera = 'ID'");
        ui.cmdCek->click();
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = ' 0000000001  '").toString(),
                 QString("01"));
        QCOMPARE(status(&w), QString("READY"));

        nav(&w, FirstRow)->click();  // the flag as stored since
        QCOMPARE(ui.txtBendera->text(), QString("ID"));
        script.clear();
        script.answer(0);
        nav(&w, DeleteButton)->click();
        QCOMPARE(script.prompts(), QStringList{"Anda yakin akan menghapus data ini ?"});
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 0);
        QCOMPARE(ui.txtNoaju->text(), QString());
    }

    void listChoiceRefusedWhileEditing()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "00");
        BayplanRecord::Insert(completeHeader("0000000002"), "00");
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        QCOMPARE(ui.txtNoaju->text(), QString("0000000002"));
        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());
        type(ui.txtNovoy, "V99");

        // Another bay plan chosen in a list: refused, the typed values stay.
        QVERIFY(!w.ShowDocument("0000000001", "05-03-2026"));
        QCOMPARE(script.last().prompt,
                 QString("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"));
        QCOMPARE(ui.txtNoaju->text(), QString("0000000002"));
        QCOMPARE(ui.txtNovoy->text(), QString("V99"));
        QVERIFY(w.isEditing());

        // "Simpan" saves to the bay plan the values were typed for.
        script.answer(0);
        script.answer(QVariant());
        nav(&w, SaveButton)->click();
        QCOMPARE(home.scalar("SELECT novoy FROM tblHeaderBayplanBkr WHERE noaju = '0000000002'").toString(),
                 QString("V99"));
        QCOMPARE(home.scalar("SELECT novoy FROM tblHeaderBayplanBkr WHERE noaju = '0000000001'").toString(),
                 QString("V12"));

        // Browsing, the choice is taken.
        QVERIFY(w.ShowDocument("0000000001", "05-03-2026"));
        QCOMPARE(ui.txtNoaju->text(), QString("0000000001"));
    }

    void storedStatusDecidesEditDeleteAndSave()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "00");
        auto storedAs = [&home](const char* code) {
            home.exec("UPDATE tblHeaderBayplanBkr SET status = ?", {QString::fromLatin1(code)});
        };
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        QCOMPARE(status(&w), QString("EDIT"));

        // Queued behind the window's back: "Ubah" and "Hapus" are refused
        // with the stored status's messages, and the stored row is shown.
        storedAs("02");
        nav(&w, EditButton)->click();
        QCOMPARE(script.last().prompt, QString("Dokumen ini tidak dapat diedit."));
        QVERIFY(!w.isEditing());
        QCOMPARE(status(&w), QString("QUEUED"));
        storedAs("03");
        nav(&w, DeleteButton)->click();
        QCOMPARE(script.last().prompt, QString("Dokumen ini tidak dapat dihapus."));
        QCOMPARE(status(&w), QString("DELIVERED"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 1);

        // Cancelled back to READY elsewhere: the window shows it again when
        // it is activated, and "Ubah" is taken.
        storedAs("01");
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activate);
        QCOMPARE(status(&w), QString("READY"));
        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());

        // Queued while the edit was open: "Simpan" writes nothing.
        type(ui.txtNovoy, "V99");
        storedAs("02");
        script.clear();
        script.answer(0);
        script.answer(QVariant());
        nav(&w, SaveButton)->click();
        QVERIFY(script.prompts().contains("Dokumen ini tidak dapat diedit."));
        QCOMPARE(home.scalar("SELECT status || novoy FROM tblHeaderBayplanBkr").toString(), QString("02V12"));
        QVERIFY(!w.isEditing());
        QCOMPARE(status(&w), QString("QUEUED"));
        QCOMPARE(ui.txtNovoy->text(), QString("V12"));

        // "Cek" on a shown EDIT that is READY in the store stores nothing.
        storedAs("00");
        QCoreApplication::sendEvent(&w, &activate);
        QCOMPARE(status(&w), QString("EDIT"));
        storedAs("02");
        ui.cmdCek->click();
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString("02"));
        QCOMPARE(status(&w), QString("QUEUED"));
    }

    // "Ubah" with a voyage typed while the bay plan is queued elsewhere and
    // the communication log brings its status: "Simpan" keeps the stored
    // status and voyage, "Batal" writes nothing, the close box is refused.
    void editWhileTheStatusRoadMovesOn_data()
    {
        QTest::addColumn<int>("action");  // SaveButton, CancelButton, or -1: the close box
        QTest::addColumn<QString>("word");  // the communication log's word; empty: queued only
        QTest::addColumn<QString>("stored");  // status and voyage afterwards
        QTest::newRow("queued, Simpan") << int(SaveButton) << QString() << "02V12";
        QTest::newRow("delivered, Simpan") << int(SaveButton) << "DELIVERED" << "03V12";
        QTest::newRow("completed, Simpan") << int(SaveButton) << "COMPLETED" << "04V12";
        QTest::newRow("errors, Simpan") << int(SaveButton) << "ERRORS" << "99V12";
        QTest::newRow("errors, Batal") << int(CancelButton) << "ERRORS" << "99V12";
        QTest::newRow("errors, closed") << -1 << "ERRORS" << "99V12";
    }

    void editWhileTheStatusRoadMovesOn()
    {
        QFETCH(int, action);
        QFETCH(QString, word);
        QFETCH(QString, stored);
        TestHome home;
        addReference(home);
        const BayplanHeader h = completeHeader("0000000001");
        BayplanRecord::Insert(h, "01");
        const QString sql("SELECT status || novoy FROM tblHeaderBayplanBkr");
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());
        type(ui.txtNovoy, "V99");
        QCOMPARE(home.scalar(sql).toString(), QString("01V12"));
        TranslatorRun::QueueLog log;
        log.found = true;
        log.snrf = "B10";
        log.word = "QUEUED";
        QVERIFY(BayplanQueue::StoreQueued(h.noaju, h.tgaju, log));
        if (!word.isEmpty())
            BayplanQueue::UpdateBayplanStatus("B10", word, "11/12/2026", "10:15:30");
        QCOMPARE(home.scalar(sql).toString(), stored);
        script.clear();
        script.answer(0);
        script.answer(QVariant());
        if (action < 0)
            w.close();
        else
            nav(&w, EntryButton(action))->click();
        QCOMPARE(home.scalar(sql).toString(), stored);
        if (action == SaveButton) {
            QVERIFY(script.prompts().contains("Dokumen ini tidak dapat diedit."));
            QVERIFY(!w.isEditing());
            QCOMPARE(status(&w), GetStatusBayplan(stored.left(2)));
            QCOMPARE(ui.txtNovoy->text(), QString("V12"));
        } else if (action < 0) {
            QCOMPARE(script.last().prompt, QString("Status Dokumen sedang dalam Editing ! "));
            QVERIFY(w.isEditing());
        }
    }

    // "Bentuk EDIFACT" on a bay plan whose header is being changed in the
    // entry window: refused until the clerk saves or cancels there, so the
    // message never goes without what is typed and the typing is not lost.
    void queueWaitsForTheEntryWindowsTyping()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow("Container", "0100102");
        c.container = "ABCU1234567";
        c.berat = "22000";
        c.mode = "FULL";
        addPlanWithCargo("01", c);
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '01'");
        QVERIFY(QDir().mkpath(home.file("TRENVIK")));
        const QString sql("SELECT status || novoy FROM tblHeaderBayplanBkr");
        DialogScript script;
        frmBkrBayplan w;
        nav(&w, EditButton)->click();
        QVERIFY(w.isEditing());
        type(w.widgets().txtNovoy, "V99");
        frmGenBayplanBkr g;
        g.widgets().lvBayplan->setCurrentIndex(g.widgets().lvBayplan->model()->index(0, 0));
        script.clear();
        script.answer(0);
        g.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"});
        QCOMPARE(home.scalar(sql).toString(), QString("01V12"));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
        QVERIFY(w.isEditing());
        QCOMPARE(w.widgets().txtNovoy->text(), QString("V99"));

        // Once the entry is over the question comes as before.
        nav(&w, CancelButton)->click();
        QVERIFY(!w.isEditing());
        script.clear();
        script.answer(MBoxAnswer::Tidak);
        g.widgets().cmdProses->click();
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.contains("akan dikirim"), qPrintable(script.last().prompt));
        QCOMPARE(home.scalar(sql).toString(), QString("01V12"));
    }

    // While "Bentuk EDIFACT"'s question is open another copy of the program
    // deletes the bay plan, and another is stored under its number and date:
    // "Ya" writes no message of it and the clerk is told; it stays READY.
    void buildOfABayplanStoredAnewMeanwhile()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("0000000001");
        addPlanWithCargo("01", cargoRow(), h);
        QVERIFY(QDir().mkpath(home.file("TRENVIK")));
        OtherCopyProcess other(home);
        DialogScript script;
        frmGenBayplanBkr g;
        g.widgets().lvBayplan->setCurrentIndex(g.widgets().lvBayplan->model()->index(0, 0));
        script.answer(0).meanwhile([&] {
            QVERIFY2(other.run({"bayplan-delete", h.noaju, h.tgaju}) == 0, qPrintable(other.error()));
            h.novoy = "V77";
            addPlanWithCargo("01", cargoRow(), h);
        });
        g.widgets().cmdProses->click();
        QCOMPARE(script.prompts().last(), QueueRows::ChangedSinceAsked());
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
        QCOMPARE(home.scalar("SELECT status || novoy FROM tblHeaderBayplanBkr").toString(), QString("01V77"));
    }

    // The bay plan is deleted and another stored under its number and date
    // (another ship) after the list was read and before "Proses": the line
    // chosen shows the old one, so nothing is asked or written; the list is
    // read again and shows the bay plan as stored.
    void buildOfALineReplacedSinceTheListWasRead()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("0000000001");
        addPlanWithCargo("01", cargoRow(), h);
        QVERIFY(QDir().mkpath(home.file("TRENVIK")));
        DialogScript script;
        frmGenBayplanBkr g;
        QAbstractItemModel* list = g.widgets().lvBayplan->model();
        g.widgets().lvBayplan->setCurrentIndex(list->index(0, 0));
        QVERIFY(BayplanRecord::DeleteIfDeletable(h.noaju, h.tgaju).done);
        h.nmkapal = "KAPAL LAIN";
        addPlanWithCargo("01", cargoRow(), h);
        script.answer(0);
        g.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi."});
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
        QCOMPARE(home.scalar("SELECT status || nmkapal FROM tblHeaderBayplanBkr").toString(), QString("01KAPAL LAIN"));
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->index(0, 3).data().toString(), QString("KAPAL LAIN"));
    }

    void queueAndCancelRefuseStaleLines()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        BayplanRecord::Insert(completeHeader("0000000002"), "02");
        home.exec("UPDATE tblHeaderBayplanBkr SET snrf = '12345678' WHERE noaju = '0000000002'");
        QVERIFY(QDir().mkpath(home.file("TRENVIK")));
        DialogScript script;
        frmGenBayplanBkr g;
        frmUnqBayplanBkr u;
        // Both moved on after the lists were read.
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '00' WHERE noaju = '0000000001'");
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '03' WHERE noaju = '0000000002'");
        // The generation window reads its list again before it asks.
        script.answer(0);
        g.widgets().cmdProses->click();
        QCOMPARE(script.last().prompt, QString("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi."));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
        QCOMPARE(g.widgets().lvBayplan->model()->rowCount(), 0);
        script.answer(0);
        u.widgets().cmdProses->click();
        QCOMPARE(script.last().prompt, QString("Tidak ada dokumen bayplan siap dikirim."));
        QCOMPARE(home.scalar("SELECT status || snrf FROM tblHeaderBayplanBkr WHERE noaju = '0000000002'").toString(),
                 QString("0312345678"));

        // Made READY elsewhere: the list shows it when it is activated.
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '01'");
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&g, &activate);
        QCOMPARE(g.widgets().lvBayplan->model()->rowCount(), 2);
    }

    // The cancel list's line chosen by keyboard is cancelled under the
    // reference it showed when the question was asked, though the list is
    // read again (the window activated) while the question is open and the
    // line has moved up.
    void cancelTakesTheReferenceShownAtTheQuestion()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000002"), "02");
        BayplanRecord::Insert(completeHeader("0000000003"), "02");
        home.exec("UPDATE tblHeaderBayplanBkr SET snrf = 'REF' || noaju");
        frmUnqBayplanBkr u;
        QTreeView* list = u.widgets().lvBayplan;
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down);
        QStringList prompts;
        DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
            prompts << r.prompt;
            if (prompts.size() == 1) {
                // Cancelled elsewhere meanwhile: the chosen line moves up.
                home.exec("UPDATE tblHeaderBayplanBkr SET status = '01', snrf = '' WHERE noaju = '0000000002'");
                QEvent activate(QEvent::WindowActivate);
                QCoreApplication::sendEvent(&u, &activate);
            }
            return 0;
        });
        u.widgets().cmdProses->click();
        DialogSeam::setBackend({});
        QCOMPARE(prompts.first(),
                 QString("Dokumen bayplan no/tgl aju : 0000000003/05-03-2026 akan batal dikirim.\r\nAnda yakin ?"));
        // Past the stored-state check, the run stops at the missing script.
        QCOMPARE(prompts.last(), QString("Tidak ada file pembatal dokumen EDI\r\nCopy file pendukung lebih dulu."));
    }

    void escapeInCargoWindowDropsNothing()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm b = cargoRow("Breakbulk", "0200102");
        b.berat = "1234.6";
        addBareHeaderWithCargo(home, b);

        // Neither button answers Escape: what was typed stays, in a new cell
        // and in a stored one, and the window stays open ("Keluar" closes it).
        frmDetilBayplan n;
        n.strnoaju = "1";
        n.strtgaju = "d";
        n.show();
        QVERIFY(QTest::qWaitForWindowActive(&n));
        QSignalSpy closed(&n, &QDialog::finished);
        n.widgets().txtLokasiSel->setFocus();
        QTest::keyClicks(n.widgets().txtLokasiSel, "0101");
        n.widgets().txtNama->setFocus();
        QTest::keyClicks(n.widgets().txtNama, "besi");
        QTest::keyClick(n.widgets().txtNama, Qt::Key_Escape);
        QTest::keyClick(&n, Qt::Key_Escape);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(n.widgets().txtLokasiSel->text(), QString("0101"));
        QCOMPARE(n.widgets().txtNama->text(), QString("BESI"));

        frmDetilBayplan w;
        const auto& ui = w.widgets();
        w.strnoaju = "1";
        w.strtgaju = "d";
        w.strFirstSel = "0200102";
        w.LoadDetil("1", "d", "0200102");
        QSignalSpy closedToo(&w, &QDialog::finished);
        ui.txtBerat->setText("99");
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(closedToo.count(), 0);
        QCOMPARE(ui.txtBerat->text(), QString("99"));
        w.button(DetilBayplanButton::Close)->click();
        QCOMPARE(closedToo.count(), 1);
    }

    // The port picker hands the chosen port's code to the box and its name
    // to the label, in the header's two port boxes and the cargo window's
    // three; closed without a port it writes nothing.
    void portPickerWritesTheCode()
    {
        TestHome home;
        addReference(home);
        DialogScript script;
        auto choose = [](QObject* window) {
            auto* search = qobject_cast<frmCariData*>(window);
            QVERIFY(search);
            QCOMPARE(search->windowTitle(), QString("Cari Data Pelabuhan"));
            search->widgets().txtData->setText("SINGA");
            QTest::keyClick(search->widgets().txtData, Qt::Key_Return);
            QTest::keyClick(search->widgets().lvData, Qt::Key_Return);
        };
        auto close = [](QObject* window) { qobject_cast<QDialog*>(window)->reject(); };
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        frmDetilBayplan d;
        const auto& dui = d.widgets();
        const QList<std::pair<QLineEdit*, QLabel*>> boxes{{ui.txtPelasal, ui.lblPelasal}, {ui.txtPelnext, ui.lblPelnext},
                                                         {dui.txtPelmuat, dui.lblPelmuat}, {dui.txtPelbkr, dui.lblPelbkr},
                                                         {dui.txtPelkirim, dui.lblPelkirim}};
        for (const auto& [box, label] : boxes) {
            script.act(choose);
            f1(box);
            QCOMPARE(box->text(), QString("SGSIN"));
            QCOMPARE(label->text(), QString("SINGAPORE"));
            box->setText("IDTPP");
            label->setText("TANJUNG PRIOK");
            script.act(close);
            f1(box);
            QCOMPARE(box->text(), QString("IDTPP"));
            QCOMPARE(label->text(), QString("TANJUNG PRIOK"));
        }
        QCOMPARE(script.pending(), 0);

        // The cargo row stores the code, and the bay plan file carries it.
        addBareHeader(home);
        d.strnoaju = "1";
        d.strtgaju = "d";
        dui.cboJnsBarang->setEditText("Container");
        dui.txtLokasiSel->setText("0300102");
        script.act(choose);
        f1(dui.txtPelmuat);
        script.answer(0).answer(0);
        d.button(DetilBayplanButton::Save)->click();
        QCOMPARE(home.scalar("SELECT pelmuat FROM tblDetilBayplanBkr WHERE noaju = '1'").toString(), QString("SGSIN"));
    }

    // The four dates: F1 and the picker closed by Escape leave the date
    // the box held (the release of that Escape reaches the box too).
    void datePickerClosedKeepsTheDate()
    {
        TestHome home;
        addReference(home);
        SetBoxDatePicker([](const QString& shown) { return frmGetDate::GetDate(nullptr, shown); });
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        for (QLineEdit* date : {ui.txtTgaju, ui.txtTgRKSP, ui.txtTgtiba, ui.txtTgjalan}) {
            date->setText("05-01-2026");
            script.act([](QObject* window) {
                QVERIFY(qobject_cast<frmGetDate*>(window));
                qobject_cast<QDialog*>(window)->reject();
            });
            f1(date);
            QTest::keyRelease(date, Qt::Key_Escape);
            QCOMPARE(date->text(), QString("05-01-2026"));
        }
        QCOMPARE(script.pending(), 0);
        SetDatePicker(nullptr);
    }

    void addThenCancelLeavesCounterAdvanced()
    {
        TestHome home;
        addReference(home);
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        // A close while a header is entered is refused, and told.
        {
            DialogScript script;
            QVERIFY(!w.close());
            QCOMPARE(script.prompts(), QStringList{"Status Dokumen sedang dalam Editing ! "});
        }
        nav(&w, CancelButton)->click();
        QCOMPARE(ReadSetting(12), QString("0000000002"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 0);
        QVERIFY(ui.txtNoaju->text().isEmpty());
    }

    void statusGatesAndDelete()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("01");
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02'");
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        QCOMPARE(status(&w), QString("QUEUED"));
        QCOMPARE(ui.lvDetil->topLevelItem(0)->text(1), QString("CONTAINER: "));
        nav(&w, EditButton)->click();
        QCOMPARE(script.last().prompt, QString("Dokumen ini tidak dapat diedit."));
        nav(&w, DeleteButton)->click();
        QCOMPARE(script.last().prompt, QString("Dokumen ini tidak dapat dihapus."));

        home.exec("UPDATE tblHeaderBayplanBkr SET status = '04'");
        frmBkrBayplan w2;
        script.answer(0);
        nav(&w2, DeleteButton)->click();
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 0);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 0);
        QVERIFY(w2.widgets().txtNoaju->text().isEmpty());
        const int shown = script.count();
        nav(&w2, EditButton)->click();  // nothing shown on an empty window
        QCOMPARE(script.count(), shown);
    }

    void agentScopeOfEntryWindow()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001", "AG1"), "00");
        BayplanRecord::Insert(completeHeader("0000000002", "AG2"), "00");
        {
            frmBkrBayplan w;  // the installation's own agent sees all
            const auto& ui = w.widgets();
            QCOMPARE(ui.txtNoaju->text(), QString("0000000002"));
        }
        LogInAs("QAV");
        {
            frmBkrBayplan w;
            const auto& ui = w.widgets();
            QVERIFY(ui.txtNoaju->text().isEmpty());
        }
        // A login whose code another installation stored with blanks around
        // it is the installation's own agent, and a new bay plan gets the
        // code whole in its three-character box.
        LogInAs(" ag1 ");
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        QCOMPARE(ui.txtNoaju->text(), QString("0000000002"));
        DialogScript script;
        nav(&w, AddButton)->click();
        QCOMPARE(ui.txtKdagen->text(), QString("AG1"));
        QVERIFY(ui.txtKdagen->isReadOnly());
        QCOMPARE(ui.txtNmagen->text(), QString("AGEN SATU"));
    }

    void fieldRules()
    {
        TestHome home;
        addReference(home);
        frmBkrBayplan::setBc10Picker(&noChoice);
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        type(ui.txtNoRKSP, "123");
        leave(ui.txtNoRKSP);
        QCOMPARE(ui.txtNoRKSP->text(), QString("000123"));
        type(ui.txtTgRKSP, "01-03-2026");
        type(ui.txtNovoy, "V1");
        // The picker closed without a choice writes nothing.
        f1(ui.txtNoRKSP);
        QCOMPARE(ui.txtNoRKSP->text(), QString("000123"));
        QCOMPARE(ui.txtTgRKSP->text(), QString("01-03-2026"));
        QCOMPARE(ui.txtNovoy->text(), QString("V1"));
        type(ui.txtBendera, "XX");
        leave(ui.txtBendera);
        QVERIFY(ui.lblBendera->text().isEmpty());
        type(ui.txtJamtiba, "0930");
        leave(ui.txtJamtiba);
        QCOMPARE(ui.txtJamtiba->text(), QString("09:30"));
    }

    // Two arrival rows of one RKSP under one BC 1.0 number and date: the bay
    // plan takes the arrival of the line chosen in the picker, whichever of
    // the two, not the last one read.
    void bc10PickerTakesTheArrivalOfTheLineChosen()
    {
        TestHome home;
        addReference(home);
        const QString car = QStringLiteral("00000000000120260301000001");
        home.exec("INSERT INTO tblHeaderPKK (car, kdagen, regkapal, nmkapal, flagvoy, pelasal, pelnext) "
                  "VALUES (?, 'AG1', 'R001', 'KAPAL', 'ID', 'SGSIN', 'IDTPP')",
                  {car});
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy, nobc, tgbc, tgtiba, jamtiba) "
                  "VALUES (?, '1', 'V1', '000123', '2026-03-01', '2026-03-06', '08:30')",
                  {car});
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy, nobc, tgbc, tgtiba, jamtiba) "
                  "VALUES (?, '2', 'V2', '000123', '2026-03-01', '2026-03-08', '09:00')",
                  {car});
        for (int line = 0; line < 2; ++line) {
            DialogScript script;
            frmBkrBayplan w;
            const auto& ui = w.widgets();
            nav(&w, AddButton)->click();
            QString arrival;
            script.act([&arrival, line](QObject* o) {
                auto* picker = qobject_cast<frmGetBC10*>(o);
                QVERIFY(picker);
                auto* list = picker->widgets().lvBC10;
                QCOMPARE(list->model()->rowCount(), 2);
                list->setCurrentIndex(list->model()->index(line, 0));
                arrival = list->model()->index(line, 4).data().toString();
                picker->widgets().cmdPilih->click();
            });
            f1(ui.txtNoRKSP);
            QCOMPARE(ui.txtTgtiba->text(), arrival);
            QCOMPARE(ui.txtNovoy->text(), line == 0 ? QString("V1") : QString("V2"));
            QCOMPARE(ui.txtJamtiba->text(), line == 0 ? QString("08:30") : QString("09:00"));
        }
    }

    void cargoWindowLoadsAndSaves()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm b = cargoRow("Breakbulk dalam container", "0200102");
        b.berat = "1234.6";
        addBareHeaderWithCargo(home, b);
        home.exec("UPDATE tblDetilBayplanBkr SET overremark = NULL");
        frmDetilBayplan w;
        const auto& ui = w.widgets();
        w.strnoaju = "1";
        w.strtgaju = "d";
        w.LoadDetil("1", "d", "0200102");
        QCOMPARE(ui.cboOverweight->currentText(), QString("- Pilih Keterangan -"));
        QCOMPARE(ui.cboMode->currentText(), QString("FULL"));
        QVERIFY(!ui.cboMode->isEnabled());
        QCOMPARE(ui.txtBerat->text(), QString("1235"));

        // A further container is stored at once and listed.
        DialogScript script;
        script.answer(0);
        ui.txtNextSelCT->setText("0200104");
        ui.txtNomor->setText("ABCU0000001");
        ui.cmdAddCont->click();
        QCOMPARE(ui.lvContainer->topLevelItemCount(), 1);
        QVERIFY(ui.txtNomor->text().isEmpty());

        // Simpan of a kind in the wrong case stores nothing and says so; done
        // is said only once the row is stored.
        frmDetilBayplan n;
        n.strnoaju = "1";
        n.strtgaju = "d";
        n.widgets().cboJnsBarang->setEditText("container");
        n.widgets().txtLokasiSel->setText("0300102");
        script.answer(0).answer(0);
        n.button(DetilBayplanButton::Save)->click();
        QVERIFY2(script.last().prompt.startsWith(QString("Jenis Barang tidak dikenal.")), qPrintable(script.last().prompt));
        QVERIFY(!script.prompts().contains(QString("Proses simpan selesai.")));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 2);
        n.widgets().cboJnsBarang->setEditText("Container");
        script.clear();
        script.answer(0).answer(0);
        n.button(DetilBayplanButton::Save)->click();
        QCOMPARE(script.last().prompt, QString("Proses simpan selesai."));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 3);
    }

    // The bay plan deleted in a second window while its cargo window is
    // open (before "Simpan", or while its question is open): its three
    // inserts store no row without a header (a later bay plan given the
    // same number and date would take them as its own) and say why.
    void cargoOfABayplanDeletedMeanwhileIsRefused()
    {
        TestHome home;
        addReference(home);
        DialogScript script;
        frmDetilBayplan n;
        const auto& ui = n.widgets();
        n.strnoaju = "0000000001";
        n.strtgaju = "05-03-2026";
        const auto deleteInB = [] { QVERIFY(BayplanRecord::DeleteIfDeletable("0000000001", "05-03-2026").done); };
        const std::function<void()> steps[] = {
            [&] {
                ui.cboJnsBarang->setEditText("Container");
                ui.txtLokasiSel->setText("0010203");
                n.button(DetilBayplanButton::Save)->click();
            },
            [&] {
                ui.cboJnsBarang->setEditText("Breakbulk");
                ui.txtLokasiSel->setText("0300101");
                ui.txtNextSelBB->setText("0300102");
                ui.cmdAddSel->click();
            },
            [&] {
                ui.cboJnsBarang->setEditText("Breakbulk dalam container");
                ui.txtLokasiSel->setText("0400101");
                ui.txtNextSelCT->setText("0400102");
                ui.cmdAddCont->click();
            },
        };
        for (const bool duringQuestion : {false, true}) {
            for (const auto& step : steps) {
                BayplanRecord::Insert(completeHeader("0000000001"), "00");
                script.clear();
                if (duringQuestion)
                    script.meanwhile(deleteInB);
                else
                    deleteInB();
                script.answer(0).answer(0);
                step();
                QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 0);
                QVERIFY(!script.prompts().contains(QString("Proses simpan selesai.")));
                QCOMPARE(script.last().prompt, QString("Bayplan 0000000001 sudah tidak ada lagi: detil barangnya tidak "
                                                       "dapat ditambah atau dihapus."));
            }
        }
    }

    // "Hapus" answered for the bay plan shown while another copy of the
    // program changes it, or deletes it and restores another under its
    // number and date, and the window, activated as the question closes,
    // shows what is stored now: nothing is deleted and the clerk is told.
    void deleteAnsweredForTheBayplanShown_data()
    {
        QTest::addColumn<QStringList>("elsewhere");
        QTest::newRow("voyage changed") << QStringList{"UPDATE tblHeaderBayplanBkr SET novoy = 'V99'"};
        QTest::newRow("deleted and stored anew")
            << QStringList{"DELETE FROM tblHeaderBayplanBkr WHERE noaju = '0000000001'",
                           "INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, novoy, status) "
                           "VALUES ('0000000001', '05-03-2026', 'V77', '01')"};
        QTest::newRow("deleted and stored anew as it was")
            << QStringList{"CREATE TEMP TABLE was AS SELECT * FROM tblHeaderBayplanBkr WHERE noaju = '0000000001'",
                           "DELETE FROM tblHeaderBayplanBkr WHERE noaju = '0000000001'",
                           "INSERT INTO tblHeaderBayplanBkr SELECT * FROM was"};
        QTest::newRow("cell stored in another cargo window")
            << QStringList{"INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel) "
                           "VALUES ('0000000001', '05-03-2026', 'Breakbulk', '0300109')"};
        QTest::newRow("cell deleted in another cargo window")
            << QStringList{"DELETE FROM tblDetilBayplanBkr WHERE noaju = '0000000001'"};
        QTest::newRow("cell's values changed in another cargo window")
            << QStringList{"UPDATE tblDetilBayplanBkr SET nmbarang = 'PIPA BAJA' WHERE noaju = '0000000001'"};
    }
    void deleteAnsweredForTheBayplanShown()
    {
        QFETCH(QStringList, elsewhere);
        TestHome home;
        addReference(home);
        addPlanWithCargo("00");
        // An earlier bay plan: the one stored anew takes a new row.
        BayplanHeader earlier = completeHeader("0000000002");
        earlier.tgaju = "04-03-2026";
        BayplanRecord::Insert(earlier, "00");
        DialogScript script;
        frmBkrBayplan w;
        QCOMPARE(w.widgets().txtNoaju->text(), QString("0000000001"));
        QCOMPARE(w.widgets().txtNovoy->text(), QString("V12"));
        script.meanwhile([&] {
            for (const QString& statement : elsewhere)
                home.exec(statement);
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&w, &activate);
        });
        script.answer(0).answer(0);
        nav(&w, DeleteButton)->click();
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr WHERE noaju = '0000000001'").toInt(), 1);
        QCOMPARE(script.prompts().first(), QString("Anda yakin akan menghapus data ini ?"));
        QCOMPARE(script.count(), 2);
        QVERIFY(!script.last().prompt.endsWith(u'?'));
    }

    // Another copy of the program deletes the bay plan shown and restores
    // another under its number and date from a diskette (its voyage changed
    // at the sending installation, its cargo the same) while the cargo
    // window is open on it, or before a cargo button of the entry window is
    // pressed. Nothing is added to, opened in or deleted from the bay plan
    // stored anew; the clerk is told.
    void cargoOfABayplanStoredAnewElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : {"cargo window Simpan", "cargo window Tambah breakbulk",
                                 "cargo window Tambah container", "Tambah Detil", "double click", "Hapus Detil",
                                 "Hapus Detil, during its question"})
            QTest::newRow(step) << QString(step);
    }
    void cargoOfABayplanStoredAnewElsewhereIsRefused()
    {
        QFETCH(QString, step);
        TestHome home;
        addReference(home);
        BayplanCargoForm b = cargoRow("Breakbulk", "0300101");
        b.nama = "PIPA BESI";
        const BayplanHeader h = addPlanWithCargo("00", b);
        const QString flt = home.file("BAYPLAN.FLT");
        {
            home.exec("UPDATE tblHeaderBayplanBkr SET novoy = 'V99'");
            QVERIFY(writeTransferFile(flt, h.noaju, h.tgaju));
            home.exec("UPDATE tblHeaderBayplanBkr SET novoy = 'V12'");
        }
        OtherCopyProcess other(home);
        const auto storeAnew = [&] {
            QVERIFY2(other.run({"bayplan-delete", h.noaju, h.tgaju}) == 0, qPrintable(other.error()));
            QVERIFY2(other.run({"bayplan-restore", flt}) == 0, qPrintable(other.error()));
        };
        DialogScript script;
        g_lastCell = "unset";
        if (step.startsWith("cargo window")) {
            frmDetilBayplan n;
            const bool furtherCell = step.endsWith("breakbulk");
            script.act([&](QObject*) {
                const auto& ui = n.widgets();
                storeAnew();
                script.answer(0).answer(0);
                if (step.endsWith("Simpan")) {
                    ui.cboJnsBarang->setEditText("Container");
                    ui.txtLokasiSel->setText("0010203");
                    n.button(DetilBayplanButton::Save)->click();
                } else if (furtherCell) {
                    ui.txtNextSelBB->setText("0300102");
                    ui.cmdAddSel->click();
                } else {
                    ui.cboJnsBarang->setEditText("Breakbulk dalam container");
                    ui.txtLokasiSel->setText("0400101");
                    ui.txtNextSelCT->setText("0400102");
                    ui.cmdAddCont->click();
                }
            });
            n.ShowDetil(h.noaju, h.tgaju, furtherCell ? "0300101" : "");
        } else {
            frmBkrBayplan a;
            a.show();
            QTreeWidget* list = a.widgets().lvDetil;
            QCOMPARE(list->topLevelItemCount(), 1);
            list->setCurrentItem(list->topLevelItem(0));
            if (step.endsWith("during its question"))
                // The window is activated as the question closes.
                script.meanwhile([&] {
                    storeAnew();
                    QEvent activate(QEvent::WindowActivate);
                    QCoreApplication::sendEvent(&a, &activate);
                });
            else
                storeAnew();
            if (step == "Tambah Detil") {
                a.detailButton(BayplanDetailButton::Add)->click();
            } else if (step == "double click") {
                emit list->itemDoubleClicked(list->topLevelItem(0), 0);
            } else {
                script.answer(0).answer(0);
                a.detailButton(BayplanDetailButton::Delete)->click();
            }
            QCOMPARE(g_lastCell, QString("unset"));
            // The window shows the bay plan stored now.
            QCOMPARE(a.widgets().txtNovoy->text(), QString("V99"));
        }
        QCOMPARE(script.last().prompt,
                 QString("Bayplan 0000000001 telah diubah atau dihapus di tempat lain sejak ditampilkan; detil "
                         "barangnya tidak diproses.\r\nTampilkan kembali bayplan itu di layar Bayplan, lalu ulangi."));
        QCOMPARE(home.scalar("SELECT novoy || '|' || (SELECT group_concat(lokasi_sel) FROM tblDetilBayplanBkr) "
                             "FROM tblHeaderBayplanBkr")
                     .toString(),
                 QString("V99|0300101"));
    }

    // The cargo window shows a stored first cell (opened for it from the
    // list, or stored by its own Simpan); another copy of the program
    // changes its cargo, deletes it, or deletes it and stores other cargo in
    // the cell, while the window stays open or while Tambah asks. Tambah
    // then adds no further cell or container to cargo the clerk did not see,
    // and says why; the typed cell stays. Unchanged, it is added.
    void furtherCellOfAFirstCellChangedElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<bool>("duringQuestion");
        QTest::addColumn<bool>("savedHere");
        const QString replaced = "DELETE FROM tblDetilBayplanBkr; INSERT INTO tblDetilBayplanBkr (noaju, tgaju, "
                                 "jnbarang, lokasi_sel, parent_sel, nocont) VALUES ('0000000001', '05-03-2026', '4', "
                                 "'0300101', '0300101', 'MSKU1234565')";
        for (const QString kind : {"Breakbulk", "Breakbulk dalam container"}) {
            for (const bool savedHere : {false, true}) {
                for (const bool during : {false, true}) {
                    const QString at = kind + (savedHere ? ", stored by its Simpan" : ", opened from the list") +
                                       (during ? ", during the question" : ", before Tambah");
                    QTest::addRow("%s: unchanged", qPrintable(at)) << kind << "" << during << savedHere;
                    QTest::addRow("%s: goods changed", qPrintable(at))
                        << kind << "UPDATE tblDetilBayplanBkr SET nmbarang = 'SEMEN'" << during << savedHere;
                    QTest::addRow("%s: deleted", qPrintable(at))
                        << kind << "DELETE FROM tblDetilBayplanBkr" << during << savedHere;
                    QTest::addRow("%s: container stored in the cell", qPrintable(at))
                        << kind << replaced << during << savedHere;
                }
            }
        }
    }
    void furtherCellOfAFirstCellChangedElsewhereIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, elsewhere);
        QFETCH(bool, duringQuestion);
        QFETCH(bool, savedHere);
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow(kind, "0300101");
        c.nama = "PIPA BESI";
        if (!savedHere)
            addPlanWithCargo("00", c);
        else
            BayplanRecord::Insert(completeHeader("0000000001"), "00");
        DialogScript script;
        frmDetilBayplan n;
        const auto& ui = n.widgets();
        n.strnoaju = "0000000001";
        n.strtgaju = "05-03-2026";
        if (!savedHere) {
            n.LoadDetil(n.strnoaju, n.strtgaju, "0300101");
        } else {
            ui.cboJnsBarang->setEditText(kind);
            ui.txtLokasiSel->setText("0300101");
            ui.txtNama->setText("PIPA BESI");
            script.answer(0).answer(0);
            n.button(DetilBayplanButton::Save)->click();
            QCOMPARE(script.last().prompt, QString("Proses simpan selesai."));
            script.clear();
        }
        const auto change = [&] {
            for (const QString& statement : elsewhere.split("; ", Qt::SkipEmptyParts))
                home.exec(statement);
        };
        if (duringQuestion)
            script.meanwhile(change);
        else
            change();
        script.answer(0).answer(0);
        QLineEdit* next = kind == "Breakbulk" ? ui.txtNextSelBB : ui.txtNextSelCT;
        next->setText("0300102");
        (kind == "Breakbulk" ? ui.cmdAddSel : ui.cmdAddCont)->click();
        const int further = home.scalar("SELECT count(*) FROM tblDetilBayplanBkr WHERE lokasi_sel = '0300102'").toInt();
        if (elsewhere.isEmpty()) {
            QCOMPARE(further, 1);
            QCOMPARE(home.scalar("SELECT parent_sel FROM tblDetilBayplanBkr WHERE lokasi_sel = '0300102'").toString(),
                     QString("0300101"));
            return;
        }
        QCOMPARE(further, 0);
        QCOMPARE(script.last().prompt,
                 QString("Detil lokasi sel 0300101 telah diubah atau dihapus di tempat lain sejak ditampilkan; lokasi "
                         "berikutnya tidak ditambahkan.\r\nTutup layar ini dan buka kembali detil lokasi itu dari "
                         "layar Bayplan."));
        QCOMPARE(next->text(), QString("0300102"));
    }

    // One row per cell and one bay plan per number and date: a cell stored
    // already (as a first cell, as a further cell, or a second container
    // typed without a cell) and a number another bay plan holds are refused
    // in words saying what to do; nothing is written, the window keeps what
    // was typed.
    void heldCellOrNumberRefusedInWords()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("00");
        const auto rows = [&home] { return home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(); };
        DialogScript script;
        frmDetilBayplan n;
        const auto& ui = n.widgets();
        n.strnoaju = "0000000001";
        n.strtgaju = "05-03-2026";

        ui.cboJnsBarang->setEditText("Container");
        ui.txtLokasiSel->setText("0010203");
        script.answer(0).answer(0);
        n.button(DetilBayplanButton::Save)->click();
        QCOMPARE(script.last().prompt, QString("Lokasi sel 0010203 sudah ada di bayplan ini.\r\nIsi Lokasi Awal dengan "
                                               "lokasi lain, atau hapus dulu detil lokasi itu di layar Bayplan."));
        QCOMPARE(script.last().title, QString("Informasi"));
        QCOMPARE(rows(), 1);

        ui.cboJnsBarang->setEditText("Breakbulk");
        ui.txtLokasiSel->setText("0300101");
        ui.txtNextSelBB->setText("0010203");
        script.answer(0).answer(0);
        ui.cmdAddSel->click();
        QCOMPARE(script.last().prompt, QString("Lokasi sel 0010203 sudah ada di bayplan ini.\r\nIsi Lokasi Berikutnya "
                                               "dengan lokasi lain, atau hapus dulu detil lokasi itu di layar Bayplan."));
        QCOMPARE(ui.txtNextSelBB->text(), QString("0010203"));
        QCOMPARE(rows(), 1);

        // The first container without a cell is taken as typed; the second
        // is told, and its boxes stay.
        ui.cboJnsBarang->setEditText("Breakbulk dalam container");
        ui.txtLokasiSel->setText("0400101");
        ui.txtNomor->setText("ABCU0000001");
        script.answer(0);
        ui.cmdAddCont->click();
        QCOMPARE(rows(), 2);
        ui.txtNomor->setText("ABCU0000002");
        script.answer(0).answer(0);
        ui.cmdAddCont->click();
        QCOMPARE(script.last().prompt,
                 QString("Detil tanpa lokasi sel sudah ada di bayplan ini.\r\nIsi Lokasi Berikutnya lebih dulu, lalu ulangi."));
        QCOMPARE(ui.txtNomor->text(), QString("ABCU0000002"));
        QCOMPARE(rows(), 2);
        for (const QString& p : script.prompts())
            QVERIFY2(!p.contains("Error no") && !p.contains("UNIQUE"), qPrintable(p));

        // A new bay plan under a number and date another holds.
        WriteSetting(12, "0000000001");
        frmBkrBayplan w;
        const auto& h = w.widgets();
        nav(&w, AddButton)->click();
        type(h.txtTgaju, "05-03-2026");
        BayplanHeader other = completeHeader();
        other.nmkapal = "KAPAL LAIN";
        fill(&w, other);
        script.clear();
        script.answer(0).answer(0);
        nav(&w, SaveButton)->click();
        QCOMPARE(script.last().prompt, QString("Nomor agenda pengajuan 0000000001 tanggal 05-03-2026 sudah dipakai "
                                               "bayplan lain.\r\nGanti nomor agenda pengajuan, lalu simpan kembali."));
        QVERIFY(w.isEditing());
        QCOMPARE(h.txtNmkapal->text(), QString("KAPAL LAIN"));
        QCOMPARE(home.scalar("SELECT count(*) || nmkapal FROM tblHeaderBayplanBkr").toString(), QString("1KAPAL CONTOH"));
    }

    // A cell stored with blanks around it (typed so, or from an older
    // database) is listed without them; the list's delete and open act on
    // the stored cell, its further cells with it.
    void cellStoredWithBlanksIsDeletedAndOpenedFromTheList()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow("Container", " 0010203");
        addPlanWithCargo("00", c);
        c.kind = "Breakbulk";
        c.cell = "0200101 ";
        BayplanCargo::InsertFirst("0000000001", "05-03-2026", c);
        BayplanCargo::InsertFurtherCell("0000000001", "05-03-2026", c, "0200102");
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        const auto choose = [&](const QString& cell) {
            const QList<QTreeWidgetItem*> found = ui.lvDetil->findItems(cell, Qt::MatchExactly, 0);
            QCOMPARE(found.size(), 1);
            ui.lvDetil->setCurrentItem(found.first());
        };
        choose("0010203");
        emit ui.lvDetil->itemDoubleClicked(ui.lvDetil->currentItem(), 0);
        QCOMPARE(g_lastCell, QString(" 0010203"));
        c.cell = "0010203";  // the same cell as it is shown
        QVERIFY_THROWS_EXCEPTION(BayplanRefusal, BayplanCargo::InsertFirst("0000000001", "05-03-2026", c));
        // The breakbulk's first cell, as stored or as shown, lists its
        // further cell and not itself; a further cell added under the shown
        // cell hangs from it.
        for (const QString& first : {QString("0200101 "), QString("0200101")}) {
            QStringList further;
            for (const BayplanCargo::Further& f : BayplanCargo::FurtherRows("0000000001", "05-03-2026", first))
                further << f.cell;
            QCOMPARE(further, QStringList{"0200102"});
        }
        QVERIFY(BayplanCargo::Load("0000000001", "05-03-2026", "0200101").has_value());
        c.kind = "Breakbulk";
        c.cell = "0200101";
        BayplanCargo::InsertFurtherCell("0000000001", "05-03-2026", c, "0200103");
        choose("0200101");
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(home.scalar("SELECT group_concat(lokasi_sel, '|') FROM tblDetilBayplanBkr").toString(), QString(" 0010203"));
        choose("0010203");
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 0);
        QCOMPARE(ui.lvDetil->topLevelItemCount(), 0);
    }

    // Cargo an older database stored with an empty, Null or blank first
    // cell, and a row without a cell of its own: "Hapus Detil" of the line
    // without a cell takes that row only, the cargo without a first cell
    // being no further cell of it (nor listed as one in the cargo window);
    // a cargo's own line takes only itself.
    void cargoWithoutFirstCellIsNoFurtherCellOfABlankCell()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("00");
        const QList<QVariantList> rows{{"  ", "", "TANPA SEL"},
                                       {"0200101", "", "STEEL"},
                                       {"0200102", QVariant(QMetaType(QMetaType::QString)), "PIPES"},
                                       {"0200103", "  ", "CEMENT"}};
        for (const QVariantList& r : rows)
            home.exec("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, parent_sel, nmbarang) "
                      "VALUES ('0000000001', '05-03-2026', '', ?, ?, ?)",
                      r);
        QVERIFY(BayplanCargo::FurtherRows("0000000001", "05-03-2026", "  ").isEmpty());
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        const auto deleteLine = [&](const QString& goods) {
            const QList<QTreeWidgetItem*> found = ui.lvDetil->findItems(goods, Qt::MatchExactly, 1);
            QCOMPARE(found.size(), 1);
            ui.lvDetil->setCurrentItem(found.first());
            script.answer(0);
            w.detailButton(BayplanDetailButton::Delete)->click();
        };
        const QString cells = "SELECT group_concat(c, ',') FROM (SELECT trim(lokasi_sel) AS c FROM "
                              "tblDetilBayplanBkr ORDER BY lokasi_sel)";
        deleteLine("TANPA SEL");
        QCOMPARE(home.scalar(cells).toString(), QString("0010203,0200101,0200102,0200103"));
        deleteLine("STEEL");
        QCOMPARE(home.scalar(cells).toString(), QString("0010203,0200102,0200103"));
        deleteLine("PIPES");
        QCOMPARE(home.scalar(cells).toString(), QString("0010203,0200103"));
        QCOMPARE(script.count(), 3);
        QCOMPARE(ui.lvDetil->topLevelItemCount(), 2);
    }

    // Two rows of one cell told apart only by the blanks around it, as an
    // older database can hold them (the key compares the text whole): the
    // line chosen is the row opened and the row deleted; its twin stays.
    void twinCellRowsOpenedAndDeletedAsChosen()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow("Container", "0010203");
        c.container = "CSQU3054383";
        addPlanWithCargo("00", c);
        home.exec("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, parent_sel, nocont) "
                  "VALUES ('0000000001', '05-03-2026', '4', ' 0010203', ' 0010203', 'MSKU1234565')");
        for (const QString& cell : {QString("0010203"), QString(" 0010203")})
            QCOMPARE(BayplanCargo::Load("0000000001", "05-03-2026", cell)->value("nocont").toString(),
                     cell.startsWith(' ') ? QString("MSKU1234565") : QString("CSQU3054383"));
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        const QList<QTreeWidgetItem*> lines = ui.lvDetil->findItems("0010203", Qt::MatchExactly, 0);
        QCOMPARE(lines.size(), 2);
        for (QTreeWidgetItem* line : lines)
            if (line->text(1) == "CONTAINER: MSKU1234565")
                ui.lvDetil->setCurrentItem(line);
        QCOMPARE(ui.lvDetil->currentItem()->text(1), QString("CONTAINER: MSKU1234565"));
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(home.scalar("SELECT group_concat(lokasi_sel || '=' || nocont) FROM tblDetilBayplanBkr").toString(),
                 QString("0010203=CSQU3054383"));
        QCOMPARE(ui.lvDetil->topLevelItemCount(), 1);
    }

    // The last cargo row deleted takes a READY bay plan back to EDIT, as a
    // save without cargo stores it; a bay plan whose message is on its way
    // keeps its status. The queue refuses a bay plan without cargo.
    // The window is activated while "Hapus Detil" asks (it then shows what
    // is stored anew, its cargo lines with it): the line chosen when the
    // question was asked is deleted, and only that one.
    void cargoLineDeletedAsChosenAtTheQuestion()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "00");
        BayplanCargoForm c;
        c.kind = "Container";
        for (const char* cell : {"0010203", "0020203", "0030203"}) {
            c.cell = cell;
            BayplanCargo::InsertFirst("0000000001", "05-03-2026", c);
        }
        DialogScript script;
        frmBkrBayplan w;
        w.show();
        const auto& ui = w.widgets();
        ui.lvDetil->setCurrentItem(ui.lvDetil->findItems("0030203", Qt::MatchExactly, 0).first());
        script.meanwhile([&w] {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&w, &activate);
        });
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(home.scalar("SELECT group_concat(lokasi_sel, ' ') FROM (SELECT lokasi_sel FROM tblDetilBayplanBkr "
                             "ORDER BY lokasi_sel)")
                     .toString(),
                 QString("0010203 0020203"));
        QCOMPARE(ui.lvDetil->topLevelItemCount(), 2);
    }

    // "Hapus Detil" while another program changes the chosen cell's cargo,
    // or deletes it and stores other cargo in the same cell, before "Ya":
    // nothing is deleted, the clerk is told and the list shows the cargo as
    // stored. Unchanged, the cell goes.
    void cargoLineChangedDuringTheQuestionIsKept_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("left");
        QTest::newRow("container changed") << "UPDATE tblDetilBayplanBkr SET nocont = 'MSKU1234565'"
                                           << "0010203=MSKU1234565";
        QTest::newRow("discharge port changed") << "UPDATE tblDetilBayplanBkr SET pelbkr = 'SGSIN'"
                                                << "0010203=CSQU3054383";
        QTest::newRow("nothing changed") << "" << "";
    }
    void cargoLineChangedDuringTheQuestionIsKept()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, left);
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow();
        c.container = "CSQU3054383";
        addPlanWithCargo("00", c);
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        ui.lvDetil->setCurrentItem(ui.lvDetil->findItems("0010203", Qt::MatchExactly, 0).first());
        script.meanwhile([&] {
            if (!elsewhere.isEmpty())
                home.exec(elsewhere);
        });
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(home.scalar("SELECT group_concat(trim(lokasi_sel) || '=' || nocont) FROM tblDetilBayplanBkr").toString(),
                 left);
        QCOMPARE(ui.lvDetil->topLevelItemCount(), left.isEmpty() ? 0 : 1);
        if (!left.isEmpty()) {
            QVERIFY2(script.last().prompt.startsWith("Data ini telah diubah di tempat lain"),
                     qPrintable(script.last().prompt));
            if (left.contains("MSKU"))
                QCOMPARE(ui.lvDetil->topLevelItem(0)->text(1), QString("CONTAINER: MSKU1234565"));
        }
    }

    // "Hapus Detil" of a breakbulk's first cell takes its further cells
    // with it. Another program adds, changes or deletes one of them while
    // the question is open, or another copy deletes the bay plan and
    // restores it from a diskette with the header and the first cell as they
    // were but another further cell: nothing is deleted, the clerk is told,
    // and the other cell stays. Unchanged, the cell goes with its further
    // cell and the container beside it stays.
    void furtherCellsChangedDuringHapusDetilAreKept_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing changed") << "" << "0010203";
        QTest::newRow("further cell's goods changed")
            << "UPDATE tblDetilBayplanBkr SET nmbarang = 'SEMEN' WHERE lokasi_sel = '0300102'"
            << "0010203=,0300101=PIPA BESI,0300102=SEMEN";
        QTest::newRow("further cell added")
            << "INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, parent_sel, nmbarang) "
               "VALUES ('0000000001', '05-03-2026', '', '0300103', '0300101', 'PIPA BESI')"
            << "0010203=,0300101=PIPA BESI,0300102=PIPA BESI,0300103=PIPA BESI";
        QTest::newRow("further cell deleted") << "DELETE FROM tblDetilBayplanBkr WHERE lokasi_sel = '0300102'"
                                              << "0010203=,0300101=PIPA BESI";
        QTest::newRow("restored by another copy with another further cell")
            << "restore" << "0010203=,0300101=PIPA BESI,0300102=SEMEN";
    }
    void furtherCellsChangedDuringHapusDetilAreKept()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, left);
        TestHome home;
        addReference(home);
        const BayplanHeader h = addPlanWithCargo("00");
        BayplanCargoForm b = cargoRow("Breakbulk", "0300101");
        b.nama = "PIPA BESI";
        BayplanCargo::InsertFirst(h.noaju, h.tgaju, b);
        BayplanCargo::InsertFurtherCell(h.noaju, h.tgaju, b, "0300102");
        const QString flt = home.file("BAYPLAN.FLT");
        {
            // The sending installation's bay plan: its further cell holds
            // other goods.
            home.exec("UPDATE tblDetilBayplanBkr SET nmbarang = 'SEMEN' WHERE lokasi_sel = '0300102'");
            QVERIFY(writeTransferFile(flt, h.noaju, h.tgaju));
            home.exec("UPDATE tblDetilBayplanBkr SET nmbarang = 'PIPA BESI' WHERE lokasi_sel = '0300102'");
        }
        OtherCopyProcess other(home);
        DialogScript script;
        frmBkrBayplan w;
        w.show();
        const auto& ui = w.widgets();
        ui.lvDetil->setCurrentItem(ui.lvDetil->findItems("0300101", Qt::MatchExactly, 0).first());
        script.meanwhile([&] {
            if (elsewhere == u"restore") {
                QVERIFY2(other.run({"bayplan-delete", h.noaju, h.tgaju}) == 0, qPrintable(other.error()));
                QVERIFY2(other.run({"bayplan-restore", flt}) == 0, qPrintable(other.error()));
            } else if (!elsewhere.isEmpty()) {
                home.exec(elsewhere);
            }
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&w, &activate);
        });
        script.answer(0).answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        const QString cells = "SELECT group_concat(c, ',') FROM (SELECT trim(lokasi_sel) || %1 AS c "
                              "FROM tblDetilBayplanBkr ORDER BY lokasi_sel)";
        if (elsewhere.isEmpty()) {
            QCOMPARE(home.scalar(cells.arg("''")).toString(), left);
            QCOMPARE(script.count(), 1);
            return;
        }
        QCOMPARE(home.scalar(cells.arg("'=' || ifnull(nmbarang, '')")).toString(), left);
        QCOMPARE(script.last().prompt, BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
        QCOMPARE(ui.lvDetil->topLevelItemCount(), left.count(',') + 1);
    }

    void lastCargoDeletedTakesReadyBackToEdit()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow();
        addPlanWithCargo("01", c);
        c.kind = "Breakbulk";
        c.cell = "0200101";
        BayplanCargo::InsertFirst("0000000001", "05-03-2026", c);
        BayplanCargo::InsertFurtherCell("0000000001", "05-03-2026", c, "0200102");
        const auto statusCode = [&home] { return home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(); };
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        const auto deleteCell = [&](const QString& cell) {
            const QList<QTreeWidgetItem*> found = ui.lvDetil->findItems(cell, Qt::MatchExactly, 0);
            QCOMPARE(found.size(), 1);
            ui.lvDetil->setCurrentItem(found.first());
            script.answer(0);
            w.detailButton(BayplanDetailButton::Delete)->click();
        };
        deleteCell("0010203");
        QCOMPARE(statusCode(), QString("01"));
        QCOMPARE(status(&w), QString("READY"));
        deleteCell("0200101");  // with its further cell: none left
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 0);
        QCOMPARE(statusCode(), QString("00"));
        QCOMPARE(status(&w), QString("EDIT"));

        // Made READY by "Cek" (the header is complete), it is not queued.
        ui.cmdCek->click();
        QCOMPARE(statusCode(), QString("01"));
        QVERIFY(QDir().mkpath(home.file("TRENVIK")));
        frmGenBayplanBkr g;
        script.clear();
        script.answer(0).answer(0);
        g.widgets().cmdProses->click();
        QCOMPARE(script.last().prompt, QString("Bayplan 0000000001 belum mempunyai detil barang, tidak dikirim.\r\n"
                                               "Isi detil barang di layar Bayplan lebih dulu, lalu ulangi."));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
        QCOMPARE(statusCode(), QString("01"));

        // Queued: its cargo stays as it was sent, and so does its status.
        BayplanCargo::InsertFirst("0000000001", "05-03-2026", c);
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02'");
        QVERIFY_THROWS_EXCEPTION(BayplanRefusal, BayplanRecord::DeleteCell("0000000001", "05-03-2026", "0200101"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 1);
        QCOMPARE(statusCode(), QString("02"));
    }

    // A header save judges the bay plan as stored after its write, not this
    // window's boxes nor the lines it listed when the edit began: a second
    // program on the same database that deleted the last cell before the
    // save or while its question is open leaves the bay plan EDIT, the
    // missing item named. One that saved the header with its ship name
    // emptied meanwhile keeps its save: nothing is written over the header
    // the edit did not begin on, and the clerk is told.
    void headerSaveJudgesTheBayplanStoredNow_data()
    {
        QTest::addColumn<QString>("storedStatus");
        QTest::addColumn<bool>("emptyName");
        QTest::addColumn<bool>("duringQuestion");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("named");
        for (const bool during : {false, true}) {
            const char* when = during ? "during the question" : "before the save";
            QTest::addRow("last cell deleted, %s", when)
                << "01" << false << during << "00|KAPAL CONTOH|V99|0" << "- Belum ada detil barang.";
            QTest::addRow("ship name emptied, %s", when)
                << "00" << true << during << "00||V12|1"
                << "Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.";
        }
    }
    void headerSaveJudgesTheBayplanStoredNow()
    {
        QFETCH(QString, storedStatus);
        QFETCH(QString, stored);
        QFETCH(QString, named);
        QFETCH(bool, emptyName);
        QFETCH(bool, duringQuestion);
        TestHome home;
        addReference(home);
        addPlanWithCargo(storedStatus);
        DialogScript script;
        frmBkrBayplan a;
        nav(&a, EditButton)->click();
        QVERIFY(a.isEditing());
        type(a.widgets().txtNovoy, "V99");
        // The second window's "Hapus Detil" on the one line, or the second
        // program's save of the same header.
        const auto inB = [emptyName] {
            if (!emptyName)
                BayplanRecord::DeleteCell("0000000001", "05-03-2026", "0010203");
            else
                QVERIFY(BayplanRecord::UpdateColumnsIfEditable("0000000001", "05-03-2026",
                                                               {{QStringLiteral("nmkapal"), QString("")}}, "00")
                            .done);
        };
        if (!duringQuestion)
            inB();
        else
            script.meanwhile(inB);
        script.answer(0);
        script.answer(QVariant());
        nav(&a, SaveButton)->click();
        QCOMPARE(home.scalar("SELECT status || '|' || nmkapal || '|' || novoy || '|' || "
                             "(SELECT count(*) FROM tblDetilBayplanBkr) FROM tblHeaderBayplanBkr")
                     .toString(),
                 stored);
        QCOMPARE(status(&a), QString("EDIT"));
        QVERIFY2(script.prompts().join('\n').contains(named), qPrintable(script.prompts().join('\n')));
    }

    // Another copy of the program deletes the bay plan being edited here and
    // restores it from a diskette (its voyage changed at the sending
    // installation) before "Simpan" or while its question is open; the
    // window, activated as the question closes, keeps the typing. The save
    // writes nothing into the bay plan stored anew, says so in its own
    // words, and the typing stays until "Batal".
    void headerSaveOfABayplanStoredAnewElsewhereIsRefused_data()
    {
        QTest::addColumn<bool>("duringQuestion");
        QTest::newRow("before Simpan") << false;
        QTest::newRow("during the question") << true;
    }
    void headerSaveOfABayplanStoredAnewElsewhereIsRefused()
    {
        QFETCH(bool, duringQuestion);
        TestHome home;
        addReference(home);
        const BayplanHeader h = addPlanWithCargo("00");
        const QString flt = home.file("BAYPLAN.FLT");
        {
            home.exec("UPDATE tblHeaderBayplanBkr SET novoy = 'V99'");
            QVERIFY(writeTransferFile(flt, h.noaju, h.tgaju));
            home.exec("UPDATE tblHeaderBayplanBkr SET novoy = 'V12'");
        }
        OtherCopyProcess other(home);
        DialogScript script;
        frmBkrBayplan a;
        a.show();
        nav(&a, EditButton)->click();
        QVERIFY(a.isEditing());
        type(a.widgets().txtNmkapal, "KAPAL BARU");
        const auto storeAnew = [&] {
            QVERIFY2(other.run({"bayplan-delete", h.noaju, h.tgaju}) == 0, qPrintable(other.error()));
            QVERIFY2(other.run({"bayplan-restore", flt}) == 0, qPrintable(other.error()));
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&a, &activate);
        };
        if (duringQuestion)
            script.meanwhile(storeAnew);
        else
            storeAnew();
        script.answer(0).answer(0);
        nav(&a, SaveButton)->click();
        QCOMPARE(home.scalar("SELECT nmkapal || '|' || novoy || '|' || status FROM tblHeaderBayplanBkr").toString(),
                 QString("KAPAL CONTOH|V99|01"));
        QCOMPARE(script.last().prompt, BoundRowRefusal(BoundRowResult::ChangedElsewhere));
        QVERIFY(a.isEditing());
        QCOMPARE(a.widgets().txtNmkapal->text(), QString("KAPAL BARU"));
        nav(&a, CancelButton)->click();
        QCOMPARE(a.widgets().txtNovoy->text(), QString("V99"));
    }

    // A second copy of the program (a process of its own on the same
    // database) deletes the bay plan, or a cell, while this copy's entry
    // holds "V99" or its question is open: nothing is written over, nothing
    // deleted that the clerk did not see, every refusal in words, and the
    // typing stays until "Batal".
    void withARealSecondCopy_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("typingKept");
        QTest::newRow("bay plan deleted, then Simpan") << "delete" << "" << true;
        QTest::newRow("its only cell deleted, then Simpan") << "cell" << "00|V99|0" << false;
        QTest::newRow("the cell deleted while Hapus Detil asks") << "cell at question" << "00|V12|0" << false;
    }
    void withARealSecondCopy()
    {
        QFETCH(QString, order);
        QFETCH(QString, stored);
        QFETCH(bool, typingKept);
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("0000000001");
        h.novoy = "V12";
        addPlanWithCargo("00", cargoRow(), h);
        OtherCopyProcess other(home);
        const auto inOther = [&other](const QStringList& action) {
            QVERIFY2(other.run(action) == 0, qPrintable(other.error()));
        };
        DialogScript script;
        frmBkrBayplan a;
        a.show();
        if (order == u"cell at question") {
            a.widgets().lvDetil->setCurrentItem(a.widgets().lvDetil->topLevelItem(0));
            script.meanwhile([&] { inOther({"bayplan-cell-delete", "0000000001", "05-03-2026", "0010203"}); });
            script.answer(0);
            a.detailButton(BayplanDetailButton::Delete)->click();
        } else {
            nav(&a, EditButton)->click();
            QVERIFY(a.isEditing());
            type(a.widgets().txtNovoy, "V99");
            if (order == u"delete")
                inOther({"bayplan-delete", "0000000001", "05-03-2026"});
            else
                inOther({"bayplan-cell-delete", "0000000001", "05-03-2026", "0010203"});
            script.answer(0);
            nav(&a, SaveButton)->click();
        }
        const QStringList shown = script.prompts();
        QCOMPARE(home.scalar("SELECT status || '|' || novoy || '|' || (SELECT count(*) FROM tblDetilBayplanBkr) "
                             "FROM tblHeaderBayplanBkr")
                     .toString(),
                 stored);
        if (order == u"cell at question")
            // What the clerk asked for is so (the other copy did it): the
            // list shows it gone.
            QCOMPARE(a.widgets().lvDetil->topLevelItemCount(), 0);
        else
            QVERIFY2(!shown.isEmpty() && !shown.last().trimmed().endsWith(u'?'), qPrintable(shown.join('|')));
        QCOMPARE(a.isEditing(), typingKept);
        if (typingKept) {
            QCOMPARE(a.widgets().txtNovoy->text(), QString("V99"));
            nav(&a, CancelButton)->click();
            QVERIFY(!a.isEditing());
        }
    }

    // READY means the message file can be built: a cargo row the file
    // cannot hold takes a READY bay plan back to EDIT, and "Cek" names it;
    // a row it can hold leaves it READY.
    void rowItsFileCannotHoldTakesReadyBackToEdit()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("01");
        const auto statusCode = [&home] { return home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(); };
        QCOMPARE(statusCode(), QString("01"));
        DialogScript script;
        frmBkrBayplan w;
        QCOMPARE(status(&w), QString("READY"));
        frmBkrBayplan::setDetilOpener(&storeLongPipe);
        w.detailButton(BayplanDetailButton::Add)->click();
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 2);
        QCOMPARE(statusCode(), QString("00"));
        QCOMPARE(status(&w), QString("EDIT"));
        script.clear();
        script.answer(QVariant());
        w.widgets().cmdCek->click();
        QVERIFY2(script.last().prompt.contains("panjang sel 0300104"), qPrintable(script.last().prompt));
        QCOMPARE(statusCode(), QString("00"));
    }

    // The EDIT a stored row its file cannot hold calls for is written with
    // the change or not at all: when that write fails, nothing of the change
    // is stored (never READY while the clerk is told of an error) and the
    // typing stays for the next "Simpan".
    void filesCannotHoldItStoredWithTheChangeOrNotAtAll()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "00");
        storeLongPipe(nullptr, "0000000001", "05-03-2026", QString());
        const auto stored = [&home] {
            return home.scalar("SELECT status || '|' || novoy FROM tblHeaderBayplanBkr").toString();
        };
        const QString before = stored();
        DialogScript script;
        frmBkrBayplan w;
        nav(&w, EditButton)->click();
        type(w.widgets().txtNovoy, "V99");
        // The EDIT write refused (another copy holding the database past the
        // wait gives the same failure).
        home.exec("CREATE TRIGGER refuse_back_to_edit BEFORE UPDATE OF status ON tblHeaderBayplanBkr "
                  "WHEN OLD.status = '01' AND NEW.status = '00' BEGIN SELECT RAISE(ABORT, 'status refused'); END");
        script.answer(0);  // "Ya"
        script.answer(QVariant());  // the error box
        nav(&w, SaveButton)->click();
        QVERIFY2(script.last().prompt.contains("status refused"), qPrintable(script.prompts().join('\n')));
        QCOMPARE(stored(), before);
        QVERIFY(w.isEditing());
        QCOMPARE(w.widgets().txtNovoy->text(), QString("V99"));

        home.exec("DROP TRIGGER refuse_back_to_edit");
        script.clear();
        script.answer(0);
        script.answer(QVariant());  // the status text naming the cell
        nav(&w, SaveButton)->click();
        QCOMPARE(stored(), QString("00|V99"));
        QCOMPARE(status(&w), QString("EDIT"));
        QVERIFY2(script.last().prompt.contains("0300104"), qPrintable(script.last().prompt));
    }

    // A bay plan queued, sent or answered since the window showed it keeps
    // the cargo its message carried: no row is added or deleted, by the
    // entry window's buttons or by the cargo window's store; READY again
    // (its sending cancelled), it takes them.
    void cargoKeptWhileTheMessageIsOnItsWay()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow("Breakbulk");
        c.nama = "STEEL";
        addPlanWithCargo("01", c);
        const auto cells = [&home] {
            return home.scalar("SELECT group_concat(lokasi_sel, ',') FROM (SELECT lokasi_sel FROM tblDetilBayplanBkr "
                               "ORDER BY lokasi_sel)")
                .toString();
        };
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        QCOMPARE(status(&w), QString("READY"));
        BayplanCargoForm further = c;
        for (const char* code : {"02", "03", "04", "99"}) {
            home.exec("UPDATE tblHeaderBayplanBkr SET status = ?", {QString::fromLatin1(code)});
            ui.lvDetil->setCurrentItem(ui.lvDetil->topLevelItem(0));
            script.clear();
            script.answer(0);
            w.detailButton(BayplanDetailButton::Delete)->click();
            QVERIFY2(script.last().prompt.contains("detil barangnya tidak dapat ditambah atau dihapus lagi"),
                     qPrintable(script.last().prompt));
            g_lastCell = QStringLiteral("unset");
            script.clear();
            w.detailButton(BayplanDetailButton::Add)->click();
            QCOMPARE(g_lastCell, QStringLiteral("unset"));
            QCOMPARE(script.count(), 1);
            further.cell = "0010205";
            QVERIFY_THROWS_EXCEPTION(BayplanRefusal, BayplanCargo::InsertFirst("0000000001", "05-03-2026", further));
            QVERIFY_THROWS_EXCEPTION(BayplanRefusal,
                                     BayplanCargo::InsertFurtherCell("0000000001", "05-03-2026", c, "0010204"));
            QVERIFY_THROWS_EXCEPTION(BayplanRefusal,
                                     BayplanCargo::InsertFurtherContainer("0000000001", "05-03-2026", c, "0010206"));
            QCOMPARE(cells(), QString("0010203"));
            QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString::fromLatin1(code));
        }
        // The queued one says how to go on.
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02'");
        script.clear();
        w.detailButton(BayplanDetailButton::Add)->click();
        QVERIFY(script.last().prompt.endsWith("Batalkan dulu pengirimannya (Batal EDIFACT), lalu ulangi."));
        // Its sending cancelled, READY again: rows come and go as before.
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '01'");
        BayplanCargo::InsertFirst("0000000001", "05-03-2026", further);
        QCOMPARE(cells(), QString("0010203,0010205"));
        w.detailButton(BayplanDetailButton::Add)->click();
        QCOMPARE(g_lastCell, QString());
        ui.lvDetil->setCurrentItem(ui.lvDetil->topLevelItem(1));
        script.clear();
        script.answer(0);
        w.detailButton(BayplanDetailButton::Delete)->click();
        QCOMPARE(cells(), QString("0010203"));
    }

    // A header save over a damaged page tells the damage once per click,
    // however many of its reads meet it (the check's lookups of both ports,
    // of every reference table, the header's own write).
    void damagedPageToldOncePerSave_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<bool>("isNew");
        const QList<QPair<const char*, QStringList>> cases{
            {"ports", {"tblpelabuhan"}},
            {"every reference", {"tblcountry", "tblpartner", "tblpelabuhan"}},
            {"header", {"tblheaderbayplanbkr"}}};
        for (const auto& [name, tables] : cases) {
            QTest::newRow((QByteArray(name) + ", new").constData()) << tables << true;
            QTest::newRow((QByteArray(name) + ", stored").constData()) << tables << false;
        }
    }
    void damagedPageToldOncePerSave()
    {
        QFETCH(QStringList, tables);
        QFETCH(bool, isNew);
        FileTroubleNotice::install();
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "00");
        DialogScript script;
        frmBkrBayplan w;
        if (isNew) {
            nav(&w, AddButton)->click();
            fill(&w, completeHeader());
        } else {
            nav(&w, EditButton)->click();
            type(w.widgets().txtNmkapal, "KAPAL BARU");
        }
        // The first page of each table and its indexes overwritten, as a
        // disk fault leaves it.
        QList<int> roots;
        int page = 0;
        {
            QSqlQuery q(home.db());
            for (const QString& t : tables) {
                QVERIFY(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE lower(tbl_name) = '%1' "
                                              "AND rootpage > 1").arg(t)));
                while (q.next())
                    roots << q.value(0).toInt();
            }
            QVERIFY(q.exec("PRAGMA page_size") && q.next());
            page = q.value(0).toInt();
            q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        Database::closeMain();
        QFile f(Database::workingFile());
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (int r : roots) {
            f.seek(qint64(r - 1) * page);
            f.write(QByteArray(page, '\xA5'));
        }
        f.close();
        Database::openMain();
        for (int i = 0; i < 4; ++i)
            script.answer(0);
        nav(&w, SaveButton)->click();
        QCoreApplication::processEvents();
        int tells = 0;
        for (const DialogRequest& r : script.shown())
            tells += r.prompt.contains("File database rusak: ") ? 1 : 0;
        QVERIFY2(tells == 1, qPrintable(script.prompts().join(" || ")));
    }

    void queueListsByAgentAndStatus()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001", "AG1"), "01");
        BayplanRecord::Insert(completeHeader("0000000002", "AG2"), "01");
        BayplanRecord::Insert(completeHeader("0000000003", "AG1"), "02");
        home.exec("UPDATE tblHeaderBayplanBkr SET tgaju = '15-12-2025' WHERE noaju = '0000000001'");
        home.exec("UPDATE tblHeaderBayplanBkr SET tgaju = '02-01-2026', snrf = '12345678' WHERE noaju = '0000000003'");
        auto count = [](QTreeView* list) { return list->model()->rowCount(); };
        auto cell = [](QTreeView* list, int row, int column) {
            return list->model()->index(row, column).data().toString();
        };
        {
            frmGenBayplanBkr g;
            frmUnqBayplanBkr u;
            frmStatusBayplanBkr s;
            QCOMPARE(count(g.widgets().lvBayplan), 1);
            QCOMPARE(count(u.widgets().lvBayplan), 1);
            QCOMPARE(count(s.widgets().lvBayplan), 2);
            QCOMPARE(cell(u.widgets().lvBayplan, 0, 6), QString("12345678"));
            // Sorted by the date's text: 02-01-2026 before 15-12-2025.
            QCOMPARE(cell(s.widgets().lvBayplan, 0, 0), QString("0000000003"));
            QCOMPARE(cell(s.widgets().lvBayplan, 0, 7), QString("QUEUED"));

            // "Tidak" changes nothing.
            DialogScript script;
            script.answer(1);
            u.widgets().cmdProses->click();
            QCOMPARE(script.last().prompt,
                     QString("Dokumen bayplan no/tgl aju : 0000000003/02-01-2026 akan batal dikirim.\r\nAnda yakin ?"));
            QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = '0000000003'").toString(),
                     QString("02"));
        }
        LogInAs("QAV");
        frmGenBayplanBkr g;
        QCOMPARE(count(g.widgets().lvBayplan), 2);
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '04'");
        frmGenBayplanBkr empty;
        DialogScript script;
        empty.widgets().cmdProses->click();
        QCOMPARE(script.last().prompt, QString("Tidak ada dokumen bayplan siap dikirim."));
        // The print list takes every status.
        frmPrintBayplanBkr p;
        QCOMPARE(count(p.widgets().lvBayplan), 3);
    }

    // Another copy of the program on the same database transfers its own bay
    // plans just after this one has written its file and its letter rows: the
    // letter beside the file still lists this copy's bay plans.
    void diskLetterWhileAnotherCopyTransfers()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        QVERIFY(QDir().mkpath(home.file("diskette")));
        DialogScript script;
        frmTrans2DiskBayplanBkr t;
        QAbstractItemModel* list = t.widgets().lvBayplan->model();
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        script.answer(0);
        OtherCopyMeanwhile other("SELECT kdagen, nmagen, kdto FROM tblHeaderBayplanBkr", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            return q.exec("PRAGMA busy_timeout = 0") && q.exec("DELETE FROM tblTransferBayplanBkr") &&
                   q.exec("INSERT INTO tblTransferBayplanBkr (nourut, agenda, nmkapal, kedatangan, keberangkatan) "
                          "VALUES ('1.', '0000000777 / 01-01-2026', 'KM LAIN', '', '')");
        });
        t.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
        QFile letter(home.file("diskette/BAYPLAN.TXT"));
        QVERIFY(letter.open(QIODevice::ReadOnly));
        const QByteArray text = letter.readAll();
        QVERIFY2(text.contains("0000000001") && !text.contains("0000000777"), text.constData());
    }

    // The diskette transfer and restore answered after another copy of the
    // program acted on the same database while their question was open: the
    // action goes by what is stored when the clerk answers.
    void diskWorkAnsweredAfterAnotherCopyActed_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("told");  // the box after the question
        QTest::addColumn<QString>("stored");  // the bay plans stored after: number, status, cells
        QTest::newRow("transfer, its bay plan deleted")
            << "delete"
            << "Dokumen bayplan yang dipilih sudah tidak ada lagi.\r\nTidak ada yang ditransfer. Daftar diisi ulang; "
               "pilih lagi dokumen yang akan ditransfer."
            << "";
        QTest::newRow("transfer, its bay plan queued")
            << "queue"
            << "Dokumen bayplan berikut tidak lagi berstatus READY:\r\n0000000001 / 05-03-2026 (QUEUED)\r\nTidak ada "
               "yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan ditransfer."
            << "0000000001 02 1";
        QTest::newRow("restore, the file restored there")
            << "restore" << "Bay plan 0000000009 / 05-03-2026 sudah ada dan dilewati."
            << "0000000001 01 1;0000000009 01 1";
    }
    void diskWorkAnsweredAfterAnotherCopyActed()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, told);
        QFETCH(QString, stored);
        TestHome home;
        QString flt;
        planOnDisketteAndOneHere(home, &flt);
        if (QTest::currentTestFailed())
            return;
        const QByteArray onDiskette = [&flt] {
            QFile f(flt);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        OtherCopyProcess other(home);
        DialogScript script;
        script.meanwhile([&] {
            if (meanwhile == u"delete")
                QVERIFY2(other.run({"bayplan-delete", "0000000001", "05-03-2026"}) == 0, qPrintable(other.error()));
            else if (meanwhile == u"queue")
                QVERIFY(other.hold("BAYPLAN", "0000000001", "status=02") && other.release(true));
            else
                QVERIFY2(other.run({"bayplan-restore", flt}) == 0, qPrintable(other.error()));
        });
        script.answer(0);
        if (meanwhile == u"restore") {
            frmLihatTransferBayplanBkr r;
            r.widgets().Drive1->setEditText(home.file("diskette"));
            r.widgets().cmdRestore->click();
        } else {
            frmTrans2DiskBayplanBkr t;
            QAbstractItemModel* list = t.widgets().lvBayplan->model();
            QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
            t.widgets().cmdProses->click();
            QCOMPARE(list->rowCount(), 0);  // read again
        }
        QCOMPARE(script.prompts().value(1), told);
        QCOMPARE(script.count(), 2);
        QStringList rows;
        QSqlQuery q(home.db());
        QVERIFY(q.exec("SELECT noaju || ' ' || status || ' ' || (SELECT count(*) FROM tblDetilBayplanBkr d WHERE "
                       "d.noaju = h.noaju) FROM tblHeaderBayplanBkr h ORDER BY noaju"));
        while (q.next())
            rows << q.value(0).toString();
        QCOMPARE(rows.join(';'), stored);
        // The diskette keeps its file.
        QFile f(flt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), onDiskette);
    }

    // A restore pressed while the transfer asks whether to replace the
    // diskette's file is refused until the transfer ends: nothing of the
    // diskette's file is loaded meanwhile.
    void restoreRefusedWhileTheTransferRuns()
    {
        TestHome home;
        QString flt;
        planOnDisketteAndOneHere(home, &flt);
        if (QTest::currentTestFailed())
            return;
        DialogScript script;
        frmTrans2DiskBayplanBkr t;
        frmLihatTransferBayplanBkr r;
        r.widgets().Drive1->setEditText(home.file("diskette"));
        QAbstractItemModel* list = t.widgets().lvBayplan->model();
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        // The transfer's question, then, while the copy asks to replace the
        // diskette's file, "&Restore" and its question.
        script.meanwhile([&] { script.meanwhile([&] { r.widgets().cmdRestore->click(); }); });
        script.answer(0);                           // transfer
        script.answer(0);                           // the restore's question
        script.answer(QVariant());                  // its refusal
        script.answer(int(MsgBoxResult::Yes));      // replace BAYPLAN.FLT
        t.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains("Transfer ke disket sedang berjalan.\nTunggu sampai selesai, lalu ulangi."),
                 qPrintable(script.prompts().join('|')));
        QVERIFY(script.prompts().contains("Transfer Selesai."));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr WHERE noaju = '0000000009'").toInt(), 0);
        // Once the transfer has ended the restore runs: the file is this
        // transfer's, whose bay plan is here already.
        script.clear();
        script.answer(0);
        r.widgets().cmdRestore->click();
        QCOMPARE(script.last().prompt, QString("Bay plan 0000000001 / 05-03-2026 sudah ada dan dilewati."));
    }

    void diskTransferAndRestore()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        BayplanRecord::Insert(completeHeader("0000000002"), "00");
        QVERIFY(QDir().mkpath(home.file("diskette")));
        DialogScript script;
        frmTrans2DiskBayplanBkr t;
        QAbstractItemModel* list = t.widgets().lvBayplan->model();
        const QModelIndex first = list->index(0, 0);
        QCOMPARE(list->rowCount(), 1);
        {
            // A ship's name of the longest the field holds shows whole, so
            // does every heading.
            QHeaderView* header = t.widgets().lvBayplan->header();
            const QFontMetrics fm(header->font());
            const int name = fm.horizontalAdvance(QStringLiteral("KM SINAR BAHARI J")) + 6;
            QVERIFY2(header->sectionSize(3) >= name, qPrintable(QString::number(header->sectionSize(3))));
            for (int c = 0; c < header->count(); ++c)
                QVERIFY(header->sectionSize(c) >= header->sectionSizeHint(c));
        }
        QVERIFY(list->flags(first) & Qt::ItemIsUserCheckable);
        t.widgets().cmdProses->click();
        QCOMPARE(script.last().prompt, QString("Belum ada dokumen bayplan dipilih."));
        QVERIFY(list->setData(first, Qt::Checked, Qt::CheckStateRole));
        script.answer(0);
        t.widgets().cmdProses->click();
        QVERIFY(script.prompts().contains("Transfer Selesai."));
        QVERIFY(QFileInfo::exists(home.file("diskette/BAYPLAN.FLT")));
        QVERIFY(QFileInfo::exists(home.file("diskette/BAYPLAN.TXT")));
        QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // BAYPLAN.FLT is on the diskette already: declining to replace it is
        // no finished transfer, and the letter beside it stays the one that
        // describes it.
        QByteArray written;
        {
            QFile letter(home.file("diskette/BAYPLAN.TXT"));
            QVERIFY(letter.open(QIODevice::ReadWrite));
            written = letter.readAll();
            QVERIFY(letter.resize(0));
            letter.write("the letter of the file on the diskette\r\n");
        }
        script.clear();
        list->setData(first, Qt::Checked, Qt::CheckStateRole);
        script.answer(0);                          // transfer
        script.answer(int(MsgBoxResult::No));      // do not replace BAYPLAN.FLT
        t.widgets().cmdProses->click();
        QVERIFY(!script.prompts().contains("Transfer Selesai."));
        {
            QFile letter(home.file("diskette/BAYPLAN.TXT"));
            QVERIFY(letter.open(QIODevice::ReadOnly));
            QCOMPARE(letter.readAll(), QByteArray("the letter of the file on the diskette\r\n"));
        }
        {
            QFile letter(home.file("diskette/BAYPLAN.TXT"));
            QVERIFY(letter.open(QIODevice::WriteOnly | QIODevice::Truncate));
            letter.write(written);
        }

        // Deleted while the list shows it ticked: the transfer is refused
        // before anything is copied, the diskette keeps its file, the list
        // shows what is stored now.
        const auto fileBytes = [&home] {
            QFile f(home.file("diskette/BAYPLAN.FLT"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray sent = fileBytes();
        QVERIFY(!sent.isEmpty());
        list->setData(first, Qt::Checked, Qt::CheckStateRole);
        BayplanRecord::Delete("0000000001", "05-03-2026");
        script.clear();
        script.answer(0);
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts().value(1), QString("Dokumen bayplan yang dipilih sudah tidak ada lagi.\r\nTidak ada "
                                                    "yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan "
                                                    "ditransfer."));
        QCOMPARE(script.count(), 2);
        QCOMPARE(fileBytes(), sent);
        QCOMPARE(list->rowCount(), 0);

        // Restored here after the original is deleted: READY again. The file
        // is picked in an open dialog; its folder becomes the drive.
        frmLihatTransferBayplanBkr r;
        r.widgets().Drive1->setEditText(home.file("nowhere"));
        script.clear();
        script.answer(home.file("diskette/BAYPLAN.FLT"));
        r.widgets().cmdBrowse->click();
        QCOMPARE(script.shown().value(0).kind, DialogRequest::OpenFile);
        QCOMPARE(QDir::fromNativeSeparators(r.widgets().Drive1->currentText()),
                 QDir::cleanPath(home.file("diskette")));
        r.widgets().cmdShow->click();
        QVERIFY(r.widgets().RTxtReport->toPlainText().contains("LEMBAR PENGANTAR TRANSFER BAYPLAN DISKET"));
        script.clear();
        script.answer(0);
        r.widgets().cmdRestore->click();
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr WHERE noaju = '0000000001'").toString(),
                 QString("01"));
        QCOMPARE(script.count(), 1);  // the question only: a finished restore says nothing
        // The same file again: the bay plan is there, said in words, nothing doubled.
        script.clear();
        script.answer(0);
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts().size(), 2);
        QCOMPARE(script.last().prompt, QString("Bay plan 0000000001 / 05-03-2026 sudah ada dan dilewati."));
        QCOMPARE(script.last().title, QString("Informasi"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 2);
        QFile::remove(home.file("diskette/BAYPLAN.FLT"));
        r.widgets().cmdRestore->click();
        QCOMPARE(script.last().prompt, QString("Tidak ada file hasil transfer."));
        // A drive that cannot be read is said to be not ready.
        r.widgets().Drive1->setEditText(home.file("no-such-drive"));
        for (QPushButton* button : {r.widgets().cmdShow, r.widgets().cmdRestore}) {
            script.clear();
            button->click();
            QCOMPARE(script.prompts(), QStringList({"Disk drive belum siap."}));
            QCOMPARE(script.last().icon, int(MBoxIcon::Skull));
        }
    }

    // Queued, or changed by another copy (another ship under its number and
    // date), while the list shows it ticked: refused, named, nothing copied,
    // the list read again.
    void diskTransferRefusesABayplanChangedSinceTicked_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("listed");  // the ship names the list shows after
        const QString again = QStringLiteral("\r\nTidak ada yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang "
                                             "akan ditransfer.");
        QTest::newRow("queued") << "UPDATE tblHeaderBayplanBkr SET status = '02' WHERE noaju = '0000000001'"
                                << "Dokumen bayplan berikut tidak lagi berstatus READY:\r\n0000000001 / 05-03-2026 (QUEUED)"
                                       + again
                                << QStringList();
        QTest::newRow("another ship") << "UPDATE tblHeaderBayplanBkr SET nmkapal = 'KAPAL LAIN' WHERE noaju = '0000000001'"
                                      << "Dokumen bayplan berikut telah diubah di tempat lain sejak daftar dibaca:\r\n"
                                         "0000000001 / 05-03-2026"
                                             + again
                                      << QStringList{"KAPAL LAIN"};
    }
    void diskTransferRefusesABayplanChangedSinceTicked()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, refusal);
        QFETCH(QStringList, listed);
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        QVERIFY(QDir().mkpath(home.file("diskette")));
        DialogScript script;
        frmTrans2DiskBayplanBkr t;
        QAbstractItemModel* list = t.widgets().lvBayplan->model();
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        home.exec(meanwhile);
        script.answer(0);
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts().value(1), refusal);
        QCOMPARE(script.count(), 2);
        QVERIFY(!QFileInfo::exists(home.file("diskette/BAYPLAN.FLT")));
        QStringList shown;
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->index(row, 3).data().toString();
        QCOMPARE(shown, listed);
    }

    // A READY bay plan of an older database holding two cargo rows of one
    // cell, told apart only by the blanks around it: refused in words naming
    // the cell, nothing copied, the marks stay for another try.
    void diskTransferRefusesACellStoredTwice()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("01");
        home.exec("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel) "
                  "SELECT noaju, tgaju, jnbarang, lokasi_sel || ' ' FROM tblDetilBayplanBkr");
        QVERIFY(QDir().mkpath(home.file("diskette")));
        DialogScript script;
        frmTrans2DiskBayplanBkr t;
        QAbstractItemModel* list = t.widgets().lvBayplan->model();
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        script.answer(0);
        t.widgets().cmdProses->click();
        QVERIFY2(script.prompts().value(1).contains("lokasi sel 0010203 bayplan 0000000001 / 05-03-2026 tercatat dua kali."),
                 qPrintable(script.prompts().join('|')));
        QCOMPARE(script.count(), 2);
        QVERIFY(!QFileInfo::exists(home.file("diskette/BAYPLAN.FLT")));
        QCOMPARE(list->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // The letter goes onto the drive only beside the file it lists: a
    // replacement declined keeps the earlier pair, letter included; a drive
    // folder that is not there is told by the drive check, and no letter is
    // tried there.
    // The replacement of BAYPLAN.FLT is asked while the other windows go
    // on: the agent changed or the bay plan deleted meanwhile is not in the
    // file, so the letter beside it does not take it either.
    void coverLetterDescribesTheFileCopied()
    {
        TestHome home;
        addReference(home);
        QVERIFY(QDir().mkpath(home.file("diskette")));
        QFile old(home.file("diskette/BAYPLAN.FLT"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("OLD") == 3);
        old.close();
        DialogScript script;
        for (const char* meanwhile : {"UPDATE tblHeaderBayplanBkr SET nmagen = 'AGEN BARU'",
                                      "DELETE FROM tblHeaderBayplanBkr"}) {
            home.exec("DELETE FROM tblDetilBayplanBkr");
            home.exec("DELETE FROM tblHeaderBayplanBkr");
            BayplanRecord::Insert(completeHeader("0000000001"), "01");
            frmTrans2DiskBayplanBkr t;
            QAbstractItemModel* list = t.widgets().lvBayplan->model();
            QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
            script.clear();
            script.answer(0).answer(int(MsgBoxResult::Yes)).meanwhile([&] {
                script.meanwhile([&] { home.exec(meanwhile); });
            });
            t.widgets().cmdProses->click();
            QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
            QFile letter(home.file("diskette/BAYPLAN.TXT"));
            QVERIFY(letter.open(QIODevice::ReadOnly));
            const QByteArray text = letter.readAll();
            QVERIFY2(text.contains("AGEN SATU") && text.contains("TO001") && !text.contains("BARU"), text.constData());
        }
    }

    void coverLetterGoesOnlyWithItsFile()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        BayplanRecord::Insert(completeHeader("0000000002"), "01");
        QVERIFY(QDir().mkpath(home.file("diskette")));
        DialogScript script;
        frmTrans2DiskBayplanBkr t;
        QAbstractItemModel* list = t.widgets().lvBayplan->model();
        QCOMPARE(list->rowCount(), 2);
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        script.answer(0);
        t.widgets().cmdProses->click();
        QVERIFY(script.prompts().contains("Transfer Selesai."));
        const auto bytes = [&home](const char* name) {
            QFile f(home.file(QLatin1String("diskette/") + QLatin1String(name)));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray flat = bytes("BAYPLAN.FLT");
        const QByteArray letter = bytes("BAYPLAN.TXT");
        QVERIFY(letter.contains("0000000001") && !letter.contains("0000000002"));

        QVERIFY(list->setData(list->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        script.clear();
        script.answer(0).answer(int(MsgBoxResult::No));
        t.widgets().cmdProses->click();
        QVERIFY(!script.prompts().contains("Transfer Selesai."));
        QCOMPARE(bytes("BAYPLAN.FLT"), flat);
        QCOMPARE(bytes("BAYPLAN.TXT"), letter);

        // The letter cannot be written once the new BAYPLAN.FLT is there: no
        // earlier letter stays beside it.
        bool letterFailed = false;
        const int points = FailingFiles::failAtEachPoint(
            [&] {
                FailingFiles::putFile(home.file("diskette/BAYPLAN.FLT"), flat);
                FailingFiles::putFile(home.file("diskette/BAYPLAN.TXT"), letter);
                list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                list->setData(list->index(1, 0), Qt::Checked, Qt::CheckStateRole);
                script.clear();
                script.answer(0).answer(int(MsgBoxResult::Yes));
            },
            [&] { t.widgets().cmdProses->click(); },
            [&](int n) {
                const QString told = script.prompts().join(u'|');
                QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
                if (bytes("BAYPLAN.FLT") == flat) {
                    QCOMPARE(bytes("BAYPLAN.TXT"), letter);
                    return;
                }
                letterFailed = true;
                QVERIFY2(!QFileInfo::exists(home.file("diskette/BAYPLAN.TXT")), qPrintable(QString("point %1").arg(n)));
            });
        QVERIFY(points > 0);
        QVERIFY(letterFailed);
        QVERIFY(bytes("BAYPLAN.TXT").contains("0000000002"));

        t.widgets().Drive1->setEditText(home.file("nowhere"));
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        script.clear();
        script.answer(0);
        t.widgets().cmdProses->click();
        const QStringList shown = script.prompts();
        QVERIFY2(shown.contains("Disket belum siap!"), qPrintable(shown.join('|')));
        QVERIFY2(!shown.contains("Transfer Selesai."), qPrintable(shown.join('|')));
        QVERIFY2(shown.filter("BAYPLAN.TXT").isEmpty(), qPrintable(shown.join('|')));
        QVERIFY(!QFileInfo::exists(home.file("nowhere")));
    }

    // The agenda date "Baru" gives, and one chosen in the picker with Enter,
    // stay through an Enter in the box (the picker's Enter is released there).
    void dateBoxKeepsItsDateOnEnter()
    {
        TestHome home;
        addReference(home);
        DialogScript script;
        frmBkrBayplan w;
        const auto& ui = w.widgets();
        nav(&w, AddButton)->click();
        QLineEdit* date = ui.txtTgaju;
        const QString given = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(date->text(), given);
        QTest::keyClick(date, Qt::Key_Return);
        QTest::keyClick(date, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(date->text(), given);
        SetDatePicker([] { return QStringLiteral("17-08-2026"); });
        f1(date);
        QTest::keyRelease(date, Qt::Key_Return);
        QCOMPARE(date->text(), QStringLiteral("17-08-2026"));
        // Any other key still empties it: the box is filled from the picker only.
        QTest::keyClick(date, Qt::Key_5);
        QCOMPARE(date->text(), QString());
        SetDatePicker(nullptr);
    }

    void printWindowOnEmptyList()
    {
        TestHome home;
        addReference(home);
        frmPrintBayplanBkr p;
        DialogScript script;
        p.widgets().cmdCetak->click();
        QCOMPARE(script.last().prompt, QString("Tidak ada dokumen bayplan siap dicetak."));
    }

    // Bay plans whose number and date an older database stored with blanks
    // around them: their list lines show them without the blanks, and the
    // queue, cancel and print windows find the bay plan of the line chosen.
    void listLinesOfANumberStoredWithBlanks()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        BayplanRecord::Insert(completeHeader("0000000002"), "02");
        home.exec("UPDATE tblHeaderBayplanBkr SET noaju = ' ' || noaju || '  ', tgaju = tgaju || ' '");
        home.exec("UPDATE tblHeaderBayplanBkr SET snrf = '12345678' WHERE trim(noaju) = '0000000002'");
        DialogScript script;
        {
            frmGenBayplanBkr g;
            QCOMPARE(g.widgets().lvBayplan->model()->index(0, 0).data().toString(), QString("0000000001"));
            script.answer(MBoxAnswer::Ya).answer(0);
            g.widgets().cmdProses->click();
            // Found, and READY: refused only for its want of cargo.
            QCOMPARE(script.last().prompt, QString("Bayplan 0000000001 belum mempunyai detil barang, tidak dikirim.\r\n"
                                                   "Isi detil barang di layar Bayplan lebih dulu, lalu ulangi."));
        }
        {
            frmUnqBayplanBkr u;
            script.answer(MBoxAnswer::Ya).answer(0);
            u.widgets().cmdProses->click();
            // Found, and QUEUED: the run stops at the missing script.
            QCOMPARE(script.last().prompt, QString("Tidak ada file pembatal dokumen EDI\r\nCopy file pendukung lebih dulu."));
        }
        script.clear();
        frmPrintBayplanBkr p;
        p.widgets().lvBayplan->setCurrentIndex(p.widgets().lvBayplan->model()->index(1, 0));
        p.widgets().cmdCetak->click();
        QCOMPARE(script.prompts(), QStringList());
        // The bay plan of the line chosen is shown.
        QString shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ReportPreview*>(w); preview && preview->isVisible()) {
                shown += preview->document().texts(0).join(u'\n');
                preview->close();
            }
        QVERIFY2(shown.contains("0000000002"), qPrintable(shown));
    }

    // A bay plan deleted after the print list was read, chosen by keyboard:
    // the print says so and reads the list again, and prints nothing.
    void printOfABayplanDeletedSinceListed()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000001"), "01");
        BayplanRecord::Insert(completeHeader("0000000002"), "01");
        frmPrintBayplanBkr p;
        QTreeView* list = p.widgets().lvBayplan;
        QCOMPARE(list->model()->rowCount(), 2);
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down);
        const QString chosen = list->currentIndex().siblingAtColumn(0).data().toString();
        BayplanRecord::Delete(chosen, "05-03-2026");
        DialogScript script;
        p.widgets().cmdCetak->click();
        QCOMPARE(script.prompts(), QStringList{"Dokumen bayplan yang dipilih sudah tidak ada lagi.\r\nTidak ada yang "
                                               "dicetak. Daftar diisi ulang; pilih lagi dokumen yang akan dicetak."});
        QCOMPARE(list->model()->rowCount(), 1);
    }
};

QTEST_MAIN(TestBayplanWindows)
#include "test_bayplan_windows.moc"
