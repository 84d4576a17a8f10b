/*
 * Lets the clerk tick rows of the working database and hand them to RkspBackup::backup, or pick a
 * file whose rows go through JkspBackup::restore. The tree itself holds the selection:
 * cmd_ref_Click fills it, the clerk ticks rows by hand or through chk_all_Click, and
 * CountCheckedRows and cmdProses_Click read the marks back. Both runs lock the controls with
 * setBusy, unlock them on success and on KavError, and refill the list only after success.
 */
#include "transfer/frmextimptpkk.h"

#include "ui_frmextimptpkk.h"

#include "common/dialogseam.h"
#include "common/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "transfer/backupdatabase.h"
#include "transfer/backuplist.h"
#include "transfer/jkspbackup.h"
#include "transfer/jkspbackupfile.h"
#include "transfer/rkspbackup.h"

#include <QFile>

frmExtImptPKK::frmExtImptPKK(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmExtImptPKK>())
{
    ui->setupUi(this);
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmExtImptPKK::cmd_ref_Click);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptPKK::cmdProses_Click);
    connect(ui->cmd_Restore, &QPushButton::clicked, this, &frmExtImptPKK::cmd_Restore_Click);
    // The clicked signal follows the user's action only, so setChecked(false) in cmd_ref_Click
    // does not run chk_all_Click, which would report an empty list.
    connect(ui->chk_all, &QCheckBox::clicked, this, &frmExtImptPKK::chk_all_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    try {
        // The backup database is made here when the installation has none yet.
        BackupDatabase::ensure();
        // cmd_ref_Click handles its own KavError, so the catch below answers only for the backup
        // database.
        cmd_ref_Click();
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::Exclamation, QStringLiteral("ERROR"));
        // setBusy also disables the close button, so that one is enabled again afterwards: closing
        // is then all these controls offer.
        setBusy(true);
        ui->cmdKeluar->setEnabled(true);
    }
}

frmExtImptPKK::~frmExtImptPKK() = default;

void frmExtImptPKK::cmd_ref_Click()
{
    try {
        myAgen = ReadSetting(0);
        // Cleared before the rows are read: if that read throws, the list stays empty instead of
        // showing old rows.
        ui->lvRKSP->clear();
        for (const QStringList& r : BackupList::rows(Database::main(), QStringLiteral("781"), myAgen)) {
            // The tree columns keep the BackupList numbering, from 0 up to but not including
            // IncomingNo, so cmdProses_Click can find its two keys by the same constants.
            auto* item = new QTreeWidgetItem(ui->lvRKSP, r.mid(0, BackupList::IncomingNo));
            item->setCheckState(0, Qt::Unchecked);
            for (int c = 1; c < BackupList::IncomingNo; ++c)
                item->setTextAlignment(c, Qt::AlignCenter);
        }
        ui->chk_all->setChecked(false);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmExtImptPKK::chk_all_Click()
{
    if (ui->lvRKSP->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("Data Is empty"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    const Qt::CheckState s = ui->chk_all->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ui->lvRKSP->topLevelItemCount(); ++i)
        ui->lvRKSP->topLevelItem(i)->setCheckState(0, s);
}

int frmExtImptPKK::CountCheckedRows() const
{
    int n = 0;
    for (int i = 0; i < ui->lvRKSP->topLevelItemCount(); ++i)
        n += ui->lvRKSP->topLevelItem(i)->checkState(0) == Qt::Checked;
    return n;
}

void frmExtImptPKK::setBusy(bool busy)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->lvRKSP), static_cast<QWidget*>(ui->chk_all),
                       static_cast<QWidget*>(ui->cmdProses), static_cast<QWidget*>(ui->cmd_Restore),
                       static_cast<QWidget*>(ui->cmd_ref), static_cast<QWidget*>(ui->cmdKeluar)})
        w->setEnabled(!busy);
}

void frmExtImptPKK::cmdProses_Click()
{
    const int count = CountCheckedRows();
    if (count == 0) {
        MsgBox(QStringLiteral("No data to Backup"), MsgBoxFlag::Information);
        return;
    }
    QList<RkspChoice> chosen;
    for (int i = 0; i < ui->lvRKSP->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ui->lvRKSP->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            chosen << RkspChoice{it->text(BackupList::Car).trimmed(), it->text(BackupList::AgendaNo).trimmed()};
    }
    // Asked before the run: nothing waits for an answer inside its transaction.
    const bool deleteAfter = MsgBox(QStringLiteral("Hapus data setelah di Backup?"),
                                    MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                             == MsgBoxResult::Yes;
    setBusy(true);
    ui->bar_bkup->setMaximum(count);
    try {
        const RkspMoveResult r = RkspBackup::backup(chosen, deleteAfter);
        ui->bar_bkup->setValue(0);
        setBusy(false);
        QString text = QStringLiteral("Proses backup selesai ... ");
        if (r.missing > 0)
            text += QStringLiteral("\r\n%1 dokumen tidak ditemukan lagi dan tidak dibackup.").arg(r.missing);
        MsgBox(text, MsgBoxFlag::Information, MsgTitle());
        // Reads the database again, since the run may have deleted rows, and starts with no ticks.
        cmd_ref_Click();
    } catch (const KavError& e) {
        ui->bar_bkup->setValue(0);
        setBusy(false);
        // Without a refill the ticks stay, so the same choice can be run again.
        ShowErrorMessage(e);
    }
}

void frmExtImptPKK::cmd_Restore_Click()
{
    const QString name = AskSaveFile(QString(), ProgramFolder::path(), QString());
    if (name.isEmpty())
        return;
    setBusy(true);
    try {
        QFile f(name);
        // Raised as a KavError so that an unreadable file takes the same way out as a failing
        // restore and the controls come back.
        if (!f.open(QIODevice::ReadOnly))
            throw KavError(53, QStringLiteral("File %1 tidak dapat dibaca.").arg(name), QStringLiteral("Restore"));
        // The whole file is read and parsed before restore is called, so a KavError from
        // JkspBackupFile::read ends the run before any restoring begins.
        const JkspRestoreResult r = JkspBackup::restore(JkspBackupFile::read(f.readAll(), name), JkspBackup::Kind::Rksp);
        setBusy(false);
        MsgBox(QStringLiteral("Proses Restore selesai ... \r\n%1 baris ditambahkan, %2 baris sudah ada dan dilewati.")
                   .arg(r.added)
                   .arg(r.skipped),
               MsgBoxFlag::Information, MsgTitle());
        cmd_ref_Click();
    } catch (const KavError& e) {
        setBusy(false);
        ShowErrorMessage(e);
    }
}
