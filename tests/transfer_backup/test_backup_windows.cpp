#include "backupfixture.h"
#include "guitest.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/frmextimptpkk.h"
#include "transfer/backupwindows/frmextimptpkkimp.h"
#include "transfer/backup/jkspbackupfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QtTest>

using namespace BackupFixture;

class TestBackupWindows : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void backupCopiesCheckedRowsAndDeletesOnYes();
    void nothingCheckedAsksNothing();
    void restoreFromTextFileSaysHowMany();
    void restoreWindowBringsBackTheCheckedRksp();
    void restoreWindowReachesAnotherAgentsRkspByFilter();
    void restoreKeepsADocumentWholeInTheBackup();
};

void TestBackupWindows::backupCopiesCheckedRowsAndDeletesOnYes()
{
    TestHome home;
    home.addSettingsRow("QAV");
    addDocument(home, "CAR1", "000001", "781", "05");
    addDocument(home, "CAR2", "000002", "781", "01");
    DialogScript script;
    frmExtImptPKK w;
    SqlListModel* list = w.panel()->model();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->text(0, 6), QString("BC 1.0"));
    GuiTest::child<QCheckBox>(&w, "chk_all")->setChecked(true);
    w.panel()->checkAll();
    script.answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"Hapus data setelah di Backup?", "Proses backup selesai ... "}));
    QCOMPARE(list->rowCount(), 1);  // the BC 1.0 RKSP left the working database
    QSqlDatabase bk = backup();
    QCOMPARE(rows(bk, "tblHeaderPKK").size(), 2);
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

void TestBackupWindows::restoreFromTextFileSaysHowMany()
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
    QCOMPARE(script.last().prompt,
             QString("Proses Restore selesai ... \r\n2 baris ditambahkan, 0 baris sudah ada dan dilewati."));
    QCOMPARE(w.panel()->model()->rowCount(), 1);
    script.answer(home.file("r_JKSP_Bkp.txt"));
    w.cmd_Restore_Click();
    QCOMPARE(script.last().prompt,
             QString("Proses Restore selesai ... \r\n0 baris ditambahkan, 2 baris sudah ada dan dilewati."));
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
        GuiTest::child<QCheckBox>(&w, "chk_all")->setChecked(true);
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
        GuiTest::child<QCheckBox>(&w, "chk_all")->setChecked(true);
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
    GuiTest::child<QComboBox>(&r, "cbo_filter")->setCurrentText("Agen Code");
    GuiTest::child<QLineEdit>(&r, "txt_fil")->setText("AG2");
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
        GuiTest::child<QCheckBox>(&w, "chk_all")->setChecked(true);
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
    auto* all = GuiTest::child<QCheckBox>(&r, "chk_all");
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
}

QTEST_MAIN(TestBackupWindows)
#include "test_backup_windows.moc"
