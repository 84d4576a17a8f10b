#include "backupfixture.h"
#include "manifestfixture.h"
#include "columnsinview.h"
#include "guitest.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/workguard.h"
#include "transfer/backupwindows/backuprun.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "common/data/documentevents.h"
#include "transfer/backupwindows/frmextimptjksp.h"
#include "transfer/backupwindows/ui_frmextimptjksp.h"
#include "transfer/backupwindows/frmextimptmanifest.h"
#include "transfer/backupwindows/ui_frmextimptmanifest.h"
#include "transfer/backupwindows/manifestbackuppanel.h"
#include "transfer/backupwindows/frmextimptpkk.h"
#include "transfer/backupwindows/ui_frmextimptpkk.h"
#include "transfer/backupwindows/frmextimptpkkimp.h"
#include "transfer/backupwindows/ui_frmextimptpkkimp.h"
#include "transfer/backup/jkspbackupfile.h"
#include "common/windows/frma_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace BackupFixture;

class TestBackupWindows : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void backupCopiesCheckedRowsAndDeletesOnYes();
    void bothArrivalRowsOfAnRkspLeaveTogether();
    void nothingCheckedAsksNothing();
    void backupBarStepsPerDocumentUnderTheHourglass();
    void restoreFromTextFileIsQuietUnlessItSkips();
    void statusFilterOfAnUnknownWordKeepsTheLastCode();
    void leavingTheFilterValueGoesToFilter();
    void listColumnsHoldTheirLongestValues();
    void restoreWindowBringsBackTheCheckedRksp();
    void restoreWindowReachesAnotherAgentsRkspByFilter();
    void restoreKeepsADocumentWholeInTheBackup();
    void restoreNamesADocumentWhoseArrivalRowsAreHeldWithoutHeader();
    void backupRefusesAnRkspAnsweredSinceItWasTicked();
    void datesShowAsTheDayTheyName();
    void paddedKeyIsTheRowBackedUpAndRestored();
    void deletingBackupWaitsForTypingElsewhere_data();
    void deletingBackupWaitsForTypingElsewhere();
};

void TestBackupWindows::backupCopiesCheckedRowsAndDeletesOnYes()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "01");
    DialogScript script;
    frmExtImptPKK w;
    const auto& ui = w.widgets();
    SqlListModel* list = w.panel()->model();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->text(0, 6), QString("BC 1.0"));
    ui.chk_all->setChecked(true);
    w.panel()->checkAll();
    script.answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"Hapus data setelah di Backup?", "Proses backup selesai ... "}));
    QCOMPARE(list->rowCount(), 1);  // the BC 1.0 RKSP left the working database
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK").size(), 2);
}

// A BC 1.0 RKSP with two arrival rows, both checked, "Ya": the backup holds
// the header and both rows, and nothing of it stays in the working database.
void TestBackupWindows::bothArrivalRowsOfAnRkspLeaveTogether()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy) VALUES ('CAR1', '000002', '2024-03-08', 'V02')");
    const QStringList hdr = rows(home.db(), "tblHeaderPKK");
    const QStringList dtl = rows(home.db(), "tblDetilPKK");
    DialogScript script;
    frmExtImptPKK w;
    SqlListModel* list = w.panel()->model();
    QCOMPARE(list->rowCount(), 2);
    w.widgets().chk_all->setChecked(true);
    w.panel()->checkAll();
    script.answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"Hapus data setelah di Backup?", "Proses backup selesai ... "}));
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt() + home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 0);
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK"), hdr);
    QCOMPARE(rows(bk, "tblDetilPKK"), dtl);
}

void TestBackupWindows::nothingCheckedAsksNothing()
{
    TestHome home;
    home.addSettingsRow("AG1");
    addDocument(home, "CAR1", "000001");
    DialogScript script;
    frmExtImptPKK w;
    w.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"No data to Backup"}));
    QVERIFY(QFile::exists(BackupDatabase::file()));
    QCOMPARE(rows(backup(), "tblHeaderPKK").size(), 0);
}

// The bar advances by one for each document, the hourglass stands over the
// window, and the window's events pass at each document (a timer due at the
// start fires while the run is still at work); the bar ends at 0.
void TestBackupWindows::backupBarStepsPerDocumentUnderTheHourglass()
{
    TestHome home;
    home.addSettingsRow("QAV");
    for (int i = 1; i <= 3; ++i)
        addDocument(home, QStringLiteral("CAR%1").arg(i), QStringLiteral("00000%1").arg(i));
    DialogScript script;
    frmExtImptPKK w;
    const auto& ui = w.widgets();
    auto* bar = ui.bar_bkup;
    QList<int> values;
    bool busy = true;
    connect(bar, &QProgressBar::valueChanged, &w, [&](int v) {
        values << v;
        if (v > 0 && w.cursor().shape() != Qt::WaitCursor)
            busy = false;
    });
    ui.chk_all->setChecked(true);
    w.panel()->checkAll();
    int firedAt = -1;
    QTimer::singleShot(0, &w, [&] { firedAt = bar->value(); });
    script.answer(MsgBoxResult::No);
    w.cmdProses_Click();
    QCOMPARE(values, QList<int>({1, 2, 3, 0}));
    QVERIFY(busy);
    QVERIFY2(firedAt >= 1, qPrintable(QString::number(firedAt)));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(rows(backup(), "tblHeaderPKK").size(), 3);
}

// The file is chosen in an open dialog; a restore that puts every line back
// says nothing, one that finds them there says so; a file that cannot be
// stored is told by its number and description, OK, under the application's
// title, and keeps nothing.
void TestBackupWindows::restoreFromTextFileIsQuietUnlessItSkips()
{
    TestHome home;
    home.addSettingsRow("QAV");
    QFile f(home.file("r_JKSP_Bkp.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RK1|000001|05/03/2024|040300||781|04/03/2024|9:30|\r\n<->\r\nRK1|000001|06/03/2024|\r\n");
    f.close();
    DialogScript script;
    frmExtImptPKK w;
    script.answer(home.file("r_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::OpenFile);
    QCOMPARE(w.panel()->model()->rowCount(), 1);
    QVERIFY(!frmA_bar::openInstance());
    script.clear();
    script.answer(home.file("r_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.prompts(), QStringList({QString(), "0 baris ditambahkan, 2 baris sudah ada dan dilewati."}));

    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RK2|000002|05/03/2024|040300||781|04/03/2024|9:30|\r\n\r\n<->\r\n");
    f.close();
    script.clear();
    script.answer(home.file("r_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.count(), 2);
    QVERIFY2(script.last().prompt.contains(QRegularExpression("^-?\\d+ - \\S")), qPrintable(script.last().prompt));
    QCOMPARE(script.last().title, QString("Sodravemi"));
    QCOMPARE(script.last().buttons, QStringList({"OK"}));
    QCOMPARE(script.last().icon, 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK WHERE car = 'RK2'").toInt(), 0);
    QVERIFY(!frmA_bar::openInstance());

    // While other work runs, the restore is refused with that work named,
    // before any progress shows, and nothing is read.
    script.clear();
    {
        const WorkGuard other(QStringLiteral("Komunikasi"));
        QVERIFY(!BackupRun::restoreTextFile(&w, nullptr, home.file("r_JKSP_Bkp.txt"), true));
        QCOMPARE(script.prompts(), QStringList{WorkGuard::RefusalText(QStringLiteral("Komunikasi"))});
        QVERIFY(!frmA_bar::openInstance());
    }
    QVERIFY(!WorkGuard::Running());
}

// The Status filter with a word none of the seven: before any other, the
// code is the empty text (documents of an empty status are listed); after
// one, that one's code is kept.
void TestBackupWindows::statusFilterOfAnUnknownWordKeepsTheLastCode()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "");
    addDocument(home, "CAR2", "000002", "781", "01");
    addDocument(home, "CAR3", "000003", "781", "05");
    DialogScript script;
    frmExtImptPKK w;
    const auto& ui = w.widgets();
    SqlListModel* list = w.panel()->model();
    auto* kind = ui.cbo_filter;
    kind->setCurrentText("Status");
    auto* word = ui.cbo_sts;
    auto* filter = ui.cmd_fil;
    auto listed = [list] {
        QStringList out;
        for (int i = 0; i < list->rowCount(); ++i)
            out << list->text(i, 7);
        return out;
    };
    word->setCurrentText("BOGUS");
    filter->click();
    QCOMPARE(listed(), QStringList({"CAR1"}));
    word->setCurrentText("READY");
    filter->click();
    QCOMPARE(listed(), QStringList({"CAR2"}));
    word->setCurrentText("BOGUS");
    filter->click();
    QCOMPARE(listed(), QStringList({"CAR2"}));
    QCOMPARE(script.count(), 0);
}

void TestBackupWindows::leavingTheFilterValueGoesToFilter()
{
    TestHome home;
    home.addSettingsRow("QAV");
    DialogScript script;
    frmExtImptPKK w;
    const auto& ui = w.widgets();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* filter = ui.cmd_fil;
    auto* text = ui.txt_fil;
    // The boxes take what is typed, upper-cased.
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    QTest::keyClicks(text, "car1");
    QCOMPARE(text->text(), QString("CAR1"));
    auto* findBox = ui.txtCari;
    QTest::keyClicks(findBox, "kapal");
    QCOMPARE(findBox->text(), QString("KAPAL"));
    // From the text box, Shift+Tab would go back to the filter kind: it goes to "Filter".
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(filter->hasFocus());
    // The status word and the second date, each shown by its filter kind.
    ui.cbo_filter->textActivated("Status");
    auto* word = ui.cbo_sts;
    word->setFocus();
    QTRY_VERIFY(word->hasFocus());
    ui.txtCari->setFocus();
    QTRY_VERIFY(filter->hasFocus());
    ui.cbo_filter->textActivated("Agenda Date");
    auto* second = ui.dt_awl_1;
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    ui.txtCari->setFocus();
    QTRY_VERIFY(filter->hasFocus());
    // Leaving the first date, or the find box, goes where it goes.
    auto* first = ui.dt_awl_0;
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    auto* find = ui.txtCari;
    find->setFocus();
    QTest::qWait(20);
    QVERIFY(find->hasFocus());
}

// A ship's name of the longest the field holds, and every heading, show
// whole in their columns (the last runs on to the list's edge).
void TestBackupWindows::listColumnsHoldTheirLongestValues()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "0403001234562024030500000A", "000001");
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR BAHARI JAYA ABADI SENTOSA', kdagen = 'AGW'");
    DialogScript script;
    frmExtImptPKK w;
    const auto& ui = w.widgets();
    auto* list = ui.lvRKSP;
    const QFontMetrics fm(list->font());
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    QHeaderView* header = list->header();
    for (int c = 0; c < header->count() - 1; ++c) {
        const QString text = list->model()->index(0, c).data().toString();
        const int need = qMax(fm.horizontalAdvance(text) + margins, header->sectionSizeHint(c));
        QVERIFY2(header->sectionSize(c) >= need,
                 qPrintable(QStringLiteral("column %1 \"%2\": %3 < %4").arg(c).arg(text).arg(header->sectionSize(c)).arg(need)));
    }
    // And every column in view, the buttons inside the window.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(columnOutOfView(list), QString());
    QVERIFY(w.rect().contains(ui.cmdKeluar->geometry()));
    QCOMPARE(ui.cmdKeluar->geometry().right(), list->geometry().right() - 8);
}

void TestBackupWindows::restoreWindowBringsBackTheCheckedRksp()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    const QStringList hdr = rows(home.db(), "tblHeaderPKK");
    DialogScript script;
    {
        frmExtImptPKK w;
        const auto& ui = w.widgets();
        ui.chk_all->setChecked(true);
        w.panel()->checkAll();
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    script.clear();
    frmExtImptPKKImp r;
    r.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"No data to Restore"}));
    SqlListModel* list = r.panel()->model();
    QCOMPARE(list->rowCount(), 1);
    list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.last().prompt, QString("Proses Restore selesai ... "));
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), hdr);
    QCOMPARE(list->rowCount(), 0);  // deleted from the backup
    // "Re&fresh" clears a ticked "Pilih Semua" as a click does: over the
    // empty list that says so; an unticked one is left without a word.
    r.widgets().chk_all->setChecked(true);
    script.clear();
    r.widgets().cmd_ref->click();
    QCOMPARE(script.prompts(), QStringList({"Data Is empty"}));
    QVERIFY(!r.widgets().chk_all->isChecked());
    r.widgets().cmd_ref->click();
    QCOMPARE(script.count(), 1);
}

// The restore list holds the installation's agent's RKSPs; the "Agen Code"
// filter lists another agent's, which restores like any other.
void TestBackupWindows::restoreWindowReachesAnotherAgentsRkspByFilter()
{
    TestHome home;
    home.addSettingsRow("AG1");
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "05");
    home.exec("UPDATE tblHeaderPKK SET kdagen = 'AG2' WHERE car = 'CAR2'");
    DialogScript script;
    {
        WriteSetting(0, "QAV");
        frmExtImptPKK w;
        const auto& ui = w.widgets();
        ui.chk_all->setChecked(true);
        w.panel()->checkAll();
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
        WriteSetting(0, "AG1");
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    frmExtImptPKKImp r;
    SqlListModel* list = r.panel()->model();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 7), QString("CAR1"));
    r.widgets().cbo_filter->setCurrentText("Agen Code");
    r.widgets().txt_fil->setText("AG2");
    r.panel()->filter();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 7), QString("CAR2"));
    list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.last().prompt, QString("Proses Restore selesai ... "));
    QCOMPARE(home.scalar("SELECT kdagen FROM tblHeaderPKK").toString(), QString("AG2"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'CAR2'").toInt(), 1);
    // Back to the agent's own list, without the restored RKSP.
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 7), QString("CAR1"));
}

// A restored RKSP whose header the working database holds otherwise stays
// whole in the backup, listed and named, not as a header without its
// arrival row; "Pilih Semua" keeps its state after the restore.
void TestBackupWindows::restoreKeepsADocumentWholeInTheBackup()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "05");
    DialogScript script;
    {
        frmExtImptPKK w;
        const auto& ui = w.widgets();
        ui.chk_all->setChecked(true);
        w.panel()->checkAll();
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    // CAR1's header was entered again meanwhile, with another ship name.
    home.exec("INSERT INTO tblHeaderPKK (car, noaju, kddok, status, nmkapal, kdagen) "
              "VALUES ('CAR1', '000001', '781', '00', 'KAPAL LAIN', 'AG1')");
    frmExtImptPKKImp r;
    SqlListModel* list = r.panel()->model();
    QCOMPARE(list->rowCount(), 2);
    auto* all = r.widgets().chk_all;
    all->setChecked(true);
    r.panel()->checkAll();
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.last().prompt, QString("Proses Restore selesai ... \r\n1 baris sudah ada dan dilewati.\r\n"
                                           "1 dokumen tetap di backup, karena data di database kerja berbeda atau "
                                           "tidak semua baris kedatangannya dipilih: CAR1"));
    // The arrival row came; the working header stays as it was.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'CAR1'").toInt(), 1);
    QCOMPARE(home.scalar("SELECT nmkapal FROM tblHeaderPKK WHERE car = 'CAR1'").toString(), QString("KAPAL LAIN"));
    // CAR1 whole in the backup, and in its list; CAR2 gone from it.
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK").size(), 1);
    QCOMPARE(rows(bk, "tblDetilPKK").size(), 1);
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 7), QString("CAR1"));
    QVERIFY(all->isChecked());
    QCOMPARE(r.CountCheckedRows(), 0);
    // Over a list with rows, "Re&fresh" clears it without a word.
    list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    script.clear();
    r.widgets().cmd_ref->click();
    QCOMPARE(script.count(), 0);
    QVERIFY(!all->isChecked());
    QCOMPARE(r.CountCheckedRows(), 0);
    QCOMPARE(list->rowCount(), 1);
}

// An arrival row of the car left in the working database without its header
// keeps the RKSP out: the run says so by name, and the RKSP stays listed.
void TestBackupWindows::restoreNamesADocumentWhoseArrivalRowsAreHeldWithoutHeader()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    DialogScript script;
    {
        frmExtImptPKK w;
        w.panel()->model()->setChecked(0, true);
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
    }
    home.exec("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('CAR1', '000002')");
    frmExtImptPKKImp r;
    r.panel()->model()->setChecked(0, true);
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.last().prompt, QString("Proses Restore selesai ... \r\n1 dokumen tidak di-restore dan tetap di "
                                           "backup, karena data kedatangannya sudah ada tanpa header di database "
                                           "kerja: CAR1"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QCOMPARE(home.scalar("SELECT group_concat(nodatang) FROM tblDetilPKK").toString(), QString("000002"));
    QCOMPARE(r.panel()->model()->rowCount(), 1);
}

// The window hands the run the status its list showed: an RKSP answered
// (BC 1.0) after it was ticked is refused with the reason, nothing backed
// up or deleted, and the list keeps its ticks.
void TestBackupWindows::backupRefusesAnRkspAnsweredSinceItWasTicked()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "03");
    DialogScript script;
    frmExtImptPKK w;
    SqlListModel* list = w.panel()->model();
    list->setChecked(0, true);
    home.exec("UPDATE tblHeaderPKK SET status = '05'");
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    script.answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(script.count(), 2);
    QVERIFY2(script.last().prompt.contains("CAR1") && script.last().prompt.contains("dari DELIVERED menjadi BC 1.0"),
             qPrintable(script.last().prompt));
    QCOMPARE(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK"), before);
    QCOMPARE(rows(backup(), "tblHeaderPKK").size(), 0);
    QCOMPARE(w.panel()->countChecked(), 1);
}

// An older installation's RKSP whose car and arrival number carry blanks,
// beside one whose key is the same without them: each window takes the row
// ticked by its stored key, so the row shown is the row moved, byte for byte,
// and the other stays where it was.
void TestBackupWindows::paddedKeyIsTheRowBackedUpAndRestored()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR2 ", "000002", "781", "05", "000002 ");
    addDocument(home, "CAR2", "000002", "781", "05");
    home.exec("UPDATE tblHeaderPKK SET nmkapal = 'KAPAL BERSPASI' WHERE car = 'CAR2 '");
    const auto padded = [](QSqlDatabase db) {
        QStringList out;
        for (const char* table : {"tblHeaderPKK", "tblDetilPKK"})
            for (const QString& r : rows(db, table))
                if (r.startsWith(QLatin1String("CAR2 |")))
                    out << r;
        return out;
    };
    const auto tickCar = [](SqlListModel* list, const QString& car) {
        for (int i = 0; i < list->rowCount(); ++i)
            list->setChecked(i, list->text(i, 7) == car);
    };
    const QStringList moved = padded(home.db());
    QCOMPARE(moved.size(), 2);
    DialogScript script;
    {
        frmExtImptPKK w;
        tickCar(w.panel()->model(), "CAR2 ");
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
        QCOMPARE(script.last().prompt, QString("Proses backup selesai ... "));
    }
    QCOMPARE(padded(backup()), moved);
    QCOMPARE(rows(backup(), "tblHeaderPKK").size(), 1);
    QCOMPARE(padded(home.db()), QStringList());
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = 'CAR2' AND nodatang = '000002'").toInt(), 1);
    {
        // The other one goes to the backup too: both are there for the restore.
        frmExtImptPKK w;
        tickCar(w.panel()->model(), "CAR2");
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    script.clear();
    frmExtImptPKKImp r;
    SqlListModel* list = r.panel()->model();
    QCOMPARE(list->rowCount(), 2);
    tickCar(list, "CAR2 ");
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.last().prompt, QString("Proses Restore selesai ... "));
    QCOMPARE(padded(home.db()), moved);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);
    QCOMPARE(padded(backup()), QStringList());
    QCOMPARE(rows(backup(), "tblHeaderPKK").size(), 1);
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 7), QString("CAR2"));
}

QTEST_MAIN(TestBackupWindows)
#include "test_backup_windows.moc"

// Dates as another installation stored them (yyyymmdd, day first with "/")
// are shown as the day they name, as every other list shows them.
void TestBackupWindows::datesShowAsTheDayTheyName()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET tgaju = '20240305'"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgtiba = '07/03/2024'"));
    DialogScript script;
    frmExtImptPKK w;
    SqlListModel* list = w.panel()->model();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 1), QString("05-03-2024"));
    QCOMPARE(list->text(0, 3), QString("07-03-2024"));

    // A date range finds the yyyymmdd agenda date by the day it names, and
    // one outside it leaves it out however the texts sort.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgtiba = '20220105'"));
    const struct
    {
        const char* kind;
        QDate from, to;
        int rows;
    } ranges[] = {
        {"Agenda Date", QDate(2024, 3, 1), QDate(2024, 3, 31), 1},
        {"Agenda Date", QDate(2024, 1, 1), QDate(2024, 2, 29), 0},
        {"Arival Date", QDate(2022, 1, 1), QDate(2022, 1, 5), 1},
        {"Arival Date", QDate(2022, 12, 1), QDate(2023, 1, 31), 0},
    };
    const auto& ui = w.widgets();
    for (const auto& r : ranges) {
        ui.cbo_filter->setCurrentText(r.kind);
        ui.dt_awl_0->setDate(r.from);
        ui.dt_awl_1->setDate(r.to);
        w.panel()->filter();
        QVERIFY2(list->rowCount() == r.rows, qPrintable(QStringLiteral("%1 %2").arg(r.kind, r.from.toString())));
    }
}

// Every backup that deletes what it saved: a document whose entry is open in
// another window of the program, what is typed there not yet stored, is not
// taken from under it (that window's "Simpan" would find nothing). The press
// is refused before its question, the clerk sent to save or cancel there;
// nothing is deleted. Once the entry has ended the same press deletes.
void TestBackupWindows::deletingBackupWaitsForTypingElsewhere_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("RKSP") << "rksp";
    QTest::newRow("JKSP") << "jksp";
    QTest::newRow("manifest") << "manifest";
}

void TestBackupWindows::deletingBackupWaitsForTypingElsewhere()
{
    QFETCH(QString, road);
    TestHome home;
    home.addSettingsRow("QAV");
    QString family = DocumentEvents::arrival();
    QString key;
    QString stored;
    std::unique_ptr<QWidget> window;
    std::function<void(DialogScript&)> press;
    if (road == "rksp") {
        key = "CAR1";
        addDocument(home, key, "000001", "781", "05");
        auto* w = new frmExtImptPKK;
        window.reset(w);
        w->widgets().chk_all->setChecked(true);
        w->panel()->checkAll();
        stored = "SELECT count(*) FROM tblHeaderPKK WHERE car = 'CAR1'";
        press = [w](DialogScript& s) {
            s.answer(MsgBoxResult::Yes);
            w->cmdProses_Click();
        };
    } else if (road == "jksp") {
        key = "JK1";
        addDocument(home, key, "000010", "957", "05", "ARR1");
        auto* w = new frmExtImptJKSP;
        window.reset(w);
        w->widgets().chk_all->setChecked(true);
        w->panel()->checkAll();
        stored = "SELECT count(*) FROM tblHeaderPKK WHERE car = 'JK1'";
        press = [w, &home](DialogScript& s) {
            s.answer(home.file("maret")).answer(MsgBoxResult::Yes);
            w->cmdProses_Click();
        };
    } else {
        family = "manifest";
        key = ManifestFixture::car("20240305", 1);
        ManifestFixture::addManifest(home, key, "21", "Out");
        auto* w = new frmExtImptManifest;
        window.reset(w);
        w->openedAs(ManifestDirection::Outward);
        w->widgets().chk_all->setChecked(true);
        w->panel()->checkAll();
        stored = "SELECT count(*) FROM tblOutManHeader";
        press = [w](DialogScript& s) {
            s.answer(MsgBoxResult::Yes);
            w->cmdProses_Click();
        };
    }
    QCOMPARE(home.scalar(stored).toInt(), 1);
    {
        QWidget entry;
        new DocumentWatch(&entry, family, {[key] { return key; }, [] { return true; }, [] {}});
        DialogScript script;
        press(script);
        QCOMPARE(script.prompts(), QStringList({"Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"}));
        QCOMPARE(home.scalar(stored).toInt(), 1);
        QCOMPARE(QDir(home.path()).entryList({"*_JKSP_Bkp.txt"}), QStringList());
    }
    DialogScript script;
    press(script);
    QCOMPARE(home.scalar(stored).toInt(), 0);
}
