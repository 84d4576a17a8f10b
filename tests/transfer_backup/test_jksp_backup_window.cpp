#include "backupfixture.h"
#include "failingfiles.h"
#include "columnsinview.h"
#include "guitest.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/sqllistmodel.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/frmextimptjksp.h"
#include "transfer/backupwindows/ui_frmextimptjksp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace BackupFixture;

namespace {
void check(SqlListModel* m, int row)
{
    m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

QStringList column(SqlListModel* m, int col)
{
    QStringList out;
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->text(i, col);
    return out;
}

void setFilter(const frmExtImptJKSP* w, const QString& kind, const QString& value = QString())
{
    w->widgets().cbo_filter->setCurrentText(kind);
    w->widgets().txt_fil->setText(value);
    w->widgets().cbo_sts->setCurrentText(value);
}
}

class TestJkspBackupWindow : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void backupWritesFileThenDeletesOnlyOnYes();
    void noCheckedRowOrCancelledDialogWritesNothing();
    void fullDiskKeepsTheOlderBackupAndDeletesNothing();
    void restoreSaysHowManyAndSkipsExisting();
    void filtersKeepKindReachEveryAgent_data();
    void filtersKeepKindReachEveryAgent();
    void pagedListChecksFindsAndSortsEveryRow();
    void everyColumnInView();
    void paddedArrivalNumberIsTheRowBackedUp();
    void fileChangedBeforeTheAnswerDeletesNothing_data();
    void fileChangedBeforeTheAnswerDeletesNothing();
    void fileWrittenElsewhereWhileAskedToReplaceStays();
};

void TestJkspBackupWindow::backupWritesFileThenDeletesOnlyOnYes()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, tgtiba) VALUES ('JK1', 'ARR2', '2024-03-09')");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('JK1', 'ARR3')");
    addDocument(home, "RK1", "000001", "781", "05");  // an RKSP is not listed
    DialogScript script;
    frmExtImptJKSP w;
    const auto& ui = w.widgets();
    SqlListModel* m = w.panel()->model();
    QCOMPARE(column(m, 8), QStringList({"ARR1", "ARR2", "ARR3"}));
    QCOMPARE(m->text(0, 6), QString("BC 1.0"));
    check(m, 0);
    check(m, 1);
    QCOMPARE(w.CountCheckedRows(), 2);

    // No: the file stays, nothing is deleted.
    script.answer(home.file("maret")).answer(MsgBoxResult::No);
    w.cmdProses_Click();
    const QString file = home.file("maret_JKSP_Bkp.txt");
    QCOMPARE(script.last().prompt, "Success create file \r\n" + QDir::toNativeSeparators(file) + "\r\nDelete Data? ");
    QVERIFY(QFile::exists(file));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'JK1'").toInt(), 3);

    // Yes: the two chosen arrival rows go; the header stays for the third.
    QFile::remove(file);
    script.answer(home.file("maret")).answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QVERIFY(QFile::exists(file));
    QCOMPARE(home.scalar("SELECT group_concat(nodatang) FROM tblDetilPKK WHERE car = 'JK1'").toString(), QString("ARR3"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK WHERE car = 'JK1'").toInt(), 1);
    QCOMPARE(column(m, 8), QStringList({"ARR3"}));
    QCOMPARE(w.CountCheckedRows(), 0);
    QVERIFY(ui.cmdProses->isEnabled());
}

// Between "Delete Data?" and its answer the file can change under the same
// name (another copy of the program backing up to the same folder, the
// file removed or cut): the rows go only while the file still holds them.
void TestJkspBackupWindow::fileChangedBeforeTheAnswerDeletesNothing_data()
{
    QTest::addColumn<QByteArray>("replacement");  // empty: the file removed
    QTest::newRow("another backup under the name") << QByteArray("JK9|000090|||||||\r\n<->\r\nJK9|ARR9|\r\n");
    QTest::newRow("removed") << QByteArray();
    QTest::newRow("cut after the separator") << QByteArray("cut");
}

void TestJkspBackupWindow::fileChangedBeforeTheAnswerDeletesNothing()
{
    QFETCH(QByteArray, replacement);
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    DialogScript script;
    frmExtImptJKSP w;
    check(w.panel()->model(), 0);
    const QString file = home.file("maret_JKSP_Bkp.txt");
    const auto change = [&] {
        QByteArray bytes = replacement;
        if (bytes == "cut") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray whole = f.readAll();
            bytes = whole.left(whole.indexOf("<->") + 5);
        }
        QFile::remove(file);
        if (!bytes.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
    };
    // The save dialog first; the change comes while "Delete Data?" is open.
    script.meanwhile([&] { DialogSeam::whileNextBoxIsOpen(change); });
    script.answer(home.file("maret")).answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QVERIFY2(script.last().prompt.contains("data tidak dihapus"), qPrintable(script.last().prompt));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'JK1'").toInt(), 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK WHERE car = 'JK1'").toInt(), 1);
    QCOMPARE(w.CountCheckedRows(), 1);

    // Backed up again and answered with the file as written: the rows go.
    script.clear();
    script.answer(home.file("maret"));
    if (QFile::exists(file))
        script.answer(MsgBoxResult::Yes);  // "Ganti file yang sudah ada ?"
    script.answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK WHERE car = 'JK1'").toInt(), 0);
    QVERIFY(FailingFiles::contentOf(file)->contains("JK1"));
}

// After Yes to "Ganti file yang sudah ada ?", while the rows are read,
// another copy of the program writes its own backup under the name (and may
// then delete the JKSPs that file alone holds): the file replaced is only
// the one asked about.
void TestJkspBackupWindow::fileWrittenElsewhereWhileAskedToReplaceStays()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    const QString file = home.file("maret_JKSP_Bkp.txt");
    FailingFiles::putFile(file, "the older backup\r\n");
    DialogScript script;
    frmExtImptJKSP w;
    check(w.panel()->model(), 0);
    const QByteArray theirs("JK8|000080|||||||\r\n<->\r\nJK8|ARR8|\r\n");
    // The save dialog first; the other backup comes once the run lets a
    // timer through.
    script.meanwhile([&] {
        DialogSeam::whileNextBoxIsOpen([&] { QTimer::singleShot(0, [&] { FailingFiles::putFile(file, theirs); }); });
    });
    script.answer(home.file("maret")).answer(MsgBoxResult::Yes);  // replace the older one
    w.cmdProses_Click();
    QCOMPARE(FailingFiles::contentOf(file), std::optional<QByteArray>(theirs));
    QVERIFY2(script.last().prompt.contains("Ulangi backup"), qPrintable(script.last().prompt));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'JK1'").toInt(), 1);
}

void TestJkspBackupWindow::noCheckedRowOrCancelledDialogWritesNothing()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    DialogScript script;
    frmExtImptJKSP w;
    w.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"No data to Backup"}));
    check(w.panel()->model(), 0);
    script.clear();
    script.answer(QString());  // the dialog cancelled
    w.cmdProses_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(QDir(home.path()).entryList({"*_JKSP_Bkp.txt"}), QStringList());
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 1);
}

// A disk that refuses any write of the backup: the older backup of that name
// stays whole, the window tells the full disk and never asks to delete.
void TestJkspBackupWindow::fullDiskKeepsTheOlderBackupAndDeletesNothing()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    const QString file = home.file("maret_JKSP_Bkp.txt");
    DialogScript script;
    frmExtImptJKSP w;
    check(w.panel()->model(), 0);
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            QFile older(file);
            QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
            older.write("the older backup\r\n");
            script.clear();
            script.answer(home.file("maret")).answer(MsgBoxResult::Yes);  // replace the older one
        },
        [&] { w.cmdProses_Click(); },
        [&](int) {
            QCOMPARE(FailingFiles::contentOf(file), std::optional<QByteArray>("the older backup\r\n"));
            QVERIFY2(FailingFiles::tellsDiskFull(script.last().prompt), qPrintable(script.last().prompt));
            for (const QString& prompt : script.prompts())
                QVERIFY2(!prompt.contains("Delete Data?"), qPrintable(prompt));
            QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'JK1'").toInt(), 1);
            QCOMPARE(QDir(home.path()).entryList({"maret_JKSP_Bkp.txt*"}), QStringList{"maret_JKSP_Bkp.txt"});
        });
    QCOMPARE(points, 2);  // the write and the sync
    QVERIFY(script.last().prompt.contains("Delete Data?"));
    QVERIFY(FailingFiles::contentOf(file)->contains("JK1"));
}

void TestJkspBackupWindow::restoreSaysHowManyAndSkipsExisting()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('JK1', 'ARR2')");
    DialogScript script;
    frmExtImptJKSP w;
    const auto& ui = w.widgets();
    w.panel()->checkAll();  // "Pilih Semua" unticked: nothing checked
    QCOMPARE(w.CountCheckedRows(), 0);
    ui.chk_all->setChecked(true);
    w.panel()->checkAll();
    script.answer(home.file("a")).answer(MsgBoxResult::No);
    w.cmdProses_Click();
    // One arrival row lost meanwhile: only it comes back.
    home.exec("DELETE FROM tblDetilPKK WHERE nodatang = 'ARR2'");
    script.clear();
    script.answer(home.file("a_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    // Read from a file chosen in an open dialog, never the save dialog.
    QCOMPARE(script.shown().first().kind, DialogRequest::OpenFile);
    // JK1's header stands twice in the file (once per chosen arrival row):
    // held once, repeated once, not held twice.
    QCOMPARE(script.last().prompt, QString("1 baris ditambahkan, 2 baris sudah ada dan dilewati."));
    QCOMPARE(column(w.panel()->model(), 8), QStringList({"ARR1", "ARR2"}));

    // Into a database without the JKSP: everything comes back, and nothing
    // is told as held already.
    home.exec("DELETE FROM tblDetilPKK");
    home.exec("DELETE FROM tblHeaderPKK");
    script.clear();
    script.answer(home.file("a_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::OpenFile);
    QCOMPARE(column(w.panel()->model(), 8), QStringList({"ARR1", "ARR2"}));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);

    // An arrival row of JK1 held without its header (an older database
    // left it): the file's JK1 is not put beside it, and the clerk is told.
    home.exec("DELETE FROM tblHeaderPKK");
    home.exec("DELETE FROM tblDetilPKK WHERE nodatang = 'ARR1'");
    script.clear();
    script.answer(home.file("a_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.last().prompt, QString("Dokumen berikut tidak di-restore, karena data kedatangannya sudah ada tanpa "
                                           "header di database: JK1"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QCOMPARE(home.scalar("SELECT group_concat(nodatang) FROM tblDetilPKK").toString(), QString("ARR2"));
}

void TestJkspBackupWindow::filtersKeepKindReachEveryAgent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("agenda no") << "Agenda No" << "000011" << QStringList{"ARR2", "ARR3"};
    QTest::newRow("carrier") << "Carrier" << "kapal contoh" << QStringList{"ARR1", "ARR2", "ARR3"};
    QTest::newRow("car") << "Car" << "JK2" << QStringList{"ARR2"};
    QTest::newRow("status word") << "Status" << "READY" << QStringList{"ARR2", "ARR3"};
    QTest::newRow("unknown status word") << "Status" << "BOGUS" << QStringList{};
    QTest::newRow("agenda date") << "Agenda Date" << "" << QStringList{"ARR1", "ARR2", "ARR3"};
    QTest::newRow("other agent's code") << "Agen Code" << "AG2" << QStringList{"ARR3"};
    QTest::newRow("a quote in the value") << "Car" << "JK2' OR '1'='1" << QStringList{};
}

// The full list holds the installation's agent's documents; a filter keeps the
// window's own kind of document, with the arrival number filled so every row
// it shows can be backed up, and reaches every agent's.
void TestJkspBackupWindow::filtersKeepKindReachEveryAgent()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QStringList, listed);
    TestHome home;
    home.addSettingsRow("AG1");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1");
    addDocument(home, "JK2", "000011", "957", "01", "ARR2");
    addDocument(home, "RK1", "000011", "781", "01");
    addDocument(home, "JK3", "000011", "957", "01", "ARR3");
    home.exec("UPDATE tblHeaderPKK SET kdagen = 'AG2' WHERE car = 'JK3'");
    DialogScript script;
    frmExtImptJKSP w;
    const auto& ui = w.widgets();
    QCOMPARE(column(w.panel()->model(), 8), QStringList({"ARR1", "ARR2"}));
    setFilter(&w, kind, value);
    ui.dt_awl_0->setDate(QDate(2024, 3, 5));
    ui.dt_awl_1->setDate(QDate(2024, 3, 5));
    w.panel()->filter();
    QCOMPARE(column(w.panel()->model(), 8), listed);
    QCOMPARE(script.count(), 0);
}

void TestJkspBackupWindow::pagedListChecksFindsAndSortsEveryRow()
{
    TestHome home;
    home.addSettingsRow("QAV");
    const int n = SqlListModel::kPageRows * 2 + 5;
    for (int i = 1; i <= n; ++i)
        addDocument(home, QString("JK%1").arg(i, 3, 10, QChar('0')), QString("%1").arg(i, 6, 10, QChar('0')), "957",
                    "01", "A");
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'KAPAL JAUH' WHERE car = 'JK190'");
    DialogScript script;
    frmExtImptJKSP w;
    const auto& ui = w.widgets();
    SqlListModel* m = w.panel()->model();
    QCOMPARE(m->rowCount(), SqlListModel::kPageRows);  // one page read
    ui.chk_all->setChecked(true);
    w.panel()->checkAll();
    QCOMPARE(w.CountCheckedRows(), n);

    // The find reaches a row beyond the pages read, then says it has no more.
    w.panel()->clearFind();
    ui.txtCari->setText("kapal jauh");
    w.panel()->find();
    auto* list = ui.lvRKSP;
    QCOMPARE(m->text(list->currentIndex().row(), 7), QString("JK190"));
    QCOMPARE(ui.cmdCari->text(), QString("Next"));
    w.panel()->find();
    QCOMPARE(script.prompts(), QStringList({"Tidak ditemukan data yang dicari."}));
    QCOMPARE(ui.cmdCari->text(), QString("Find"));

    // Every click turns the order, whichever column.
    w.panel()->sortBy(7);
    QCOMPARE(m->text(0, 7), QString("JK001"));
    w.panel()->sortBy(2);
    QCOMPARE(m->text(0, 2), QString("KAPAL JAUH"));
    w.panel()->sortBy(7);
    QCOMPARE(m->text(0, 7), QString("JK001"));
    // The marks stay with their rows through every sort: the run takes every
    // marked row, also those not read again since, in the list's order.
    QCOMPARE(w.CountCheckedRows(), n);
    QCOMPARE(w.panel()->chosen().size(), n);
    QCOMPARE(w.panel()->chosen().constLast().car, QString("JK%1").arg(n, 3, 10, QChar('0')));

    // "Re&fresh" clears the marks.
    w.cmd_ref_Click();
    QCOMPARE(w.CountCheckedRows(), 0);
    QVERIFY(!ui.chk_all->isChecked());
}

// A ship's name of the longest the field holds, the agent's code and the
// arrival number stand whole, every column in view, the buttons with them.
void TestJkspBackupWindow::everyColumnInView()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "0403001234562024030500001", "000001", "957", "05", "000001");
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR BAHARI JAYA ABADI SENTOSA', kdagen = 'AGW'");
    DialogScript script;
    frmExtImptJKSP w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* list = ui.lvRKSP;
    QCOMPARE(columnOutOfView(list), QString());
    QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
    const QFontMetrics fm(list->font());
    QHeaderView* header = list->header();
    for (int c = 0; c < header->count() - 1; ++c) {
        const QString text = list->model()->index(0, c).data().toString();
        QVERIFY2(header->sectionSize(c) >= fm.horizontalAdvance(text), qPrintable(text));
    }
    for (QWidget* b : {static_cast<QWidget*>(ui.cmdKeluar), static_cast<QWidget*>(ui.bar_bkup)})
        QVERIFY(w.rect().contains(b->geometry()));
    QCOMPARE(ui.cmdKeluar->geometry().right(), list->geometry().right() - 8);
    QCOMPARE(ui.bar_bkup->geometry().right(), list->geometry().right());
}

// An older installation's arrival number with a blank, beside the same
// number without it: the row ticked is the row the file holds and the row
// deleted, by its stored key; the other stays.
void TestJkspBackupWindow::paddedArrivalNumberIsTheRowBackedUp()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "JK1", "000010", "957", "05", "ARR1 ");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES ('JK1', 'ARR1', 'V09')");
    const QStringList before = rows(home.db(), "tblDetilPKK");
    DialogScript script;
    frmExtImptJKSP w;
    SqlListModel* m = w.panel()->model();
    QCOMPARE(column(m, 8), QStringList({"ARR1", "ARR1 "}));
    check(m, 1);
    script.answer(home.file("b")).answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(script.count(), 2);
    QCOMPARE(home.scalar("SELECT group_concat(nodatang || '/' || novoy) FROM tblDetilPKK").toString(), QString("ARR1/V09"));
    // The file's row has the number of the row that stayed, but for the
    // blank after it: the document holds that arrival, and the restore says
    // so instead of storing the arrival a second time.
    script.clear();
    script.answer(home.file("b_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.last().prompt, QString("0 baris ditambahkan, 2 baris sudah ada dan dilewati."));
    QCOMPARE(home.scalar("SELECT group_concat(nodatang || '/' || novoy) FROM tblDetilPKK").toString(), QString("ARR1/V09"));
    QCOMPARE(before.size(), 2);
}

QTEST_MAIN(TestJkspBackupWindow)
#include "test_jksp_backup_window.moc"
