/*
 * Shows rows held in the backup database and passes the ticked ones to RkspBackup::restore, with
 * the clerk's answer on whether to delete them afterwards. LoadBackupRksp fills the list over a
 * connection that exists only for that read. The check marks in the tree are the selection, which
 * CountCheckedRows and cmdProses_Click read back. During the run setBusy locks the controls, and a
 * successful run ends by loading the list again.
 */
#include "transfer/frmextimptpkkimp.h"

#include "ui_frmextimptpkkimp.h"

#include "common/dialogseam.h"
#include "common/settings.h"
#include "platform/kaverror.h"
#include "transfer/backupdatabase.h"
#include "transfer/backuplist.h"
#include "transfer/rkspbackup.h"

frmExtImptPKKImp::frmExtImptPKKImp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmExtImptPKKImp>())
{
    ui->setupUi(this);
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmExtImptPKKImp::LoadBackupRksp);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptPKKImp::cmdProses_Click);
    connect(ui->chk_all, &QCheckBox::clicked, this, &frmExtImptPKKImp::chk_all_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // A KavError is reported inside LoadBackupRksp and leaves the buttons enabled, so cmd_ref can
    // try again.
    LoadBackupRksp();
}

// Defined here, where ui_frmextimptpkkimp.h makes the Ui class complete, because unique_ptr needs
// that to delete it.
frmExtImptPKKImp::~frmExtImptPKKImp() = default;

void frmExtImptPKKImp::LoadBackupRksp()
{
    const QString conn = QStringLiteral("kav_backup_list");
    try {
        const QString agent = ReadSetting(0);
        QList<QStringList> rows;
        {
            // The block ends the life of db before removeDatabase runs: Qt warns that a connection
            // is still in use while a QSqlDatabase copy of it exists. The rows are plain strings
            // and outlive it.
            QSqlDatabase db = BackupDatabase::open(conn);
            rows = BackupList::rows(db, QStringLiteral("781"), agent);
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
        // Cleared only after the read has succeeded: on an error the former rows stay.
        ui->lvRKSP->clear();
        for (const QStringList& r : rows) {
            auto* item = new QTreeWidgetItem(ui->lvRKSP, r.mid(0, BackupList::IncomingNo));
            item->setCheckState(0, Qt::Unchecked);
            for (int c = 1; c < BackupList::IncomingNo; ++c)
                item->setTextAlignment(c, Qt::AlignCenter);
        }
        ui->chk_all->setChecked(false);
    } catch (const KavError& e) {
        // Unwinding has already destroyed db here. When ReadSetting throws, the connection was not
        // yet opened, and removing an unknown name does nothing.
        QSqlDatabase::removeDatabase(conn);
        MsgBox(e.description(), MsgBoxFlag::Exclamation, MsgTitle());
    }
}

void frmExtImptPKKImp::chk_all_Click()
{
    if (ui->lvRKSP->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("Data Is empty"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    const Qt::CheckState s = ui->chk_all->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ui->lvRKSP->topLevelItemCount(); ++i)
        ui->lvRKSP->topLevelItem(i)->setCheckState(0, s);
}

int frmExtImptPKKImp::CountCheckedRows() const
{
    int n = 0;
    // Each comparison adds 0 or 1: of three rows with two ticked, n ends at 2.
    for (int i = 0; i < ui->lvRKSP->topLevelItemCount(); ++i)
        n += ui->lvRKSP->topLevelItem(i)->checkState(0) == Qt::Checked;
    return n;
}

void frmExtImptPKKImp::setBusy(bool busy)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->lvRKSP), static_cast<QWidget*>(ui->chk_all),
                       static_cast<QWidget*>(ui->cmdProses), static_cast<QWidget*>(ui->cmd_ref),
                       static_cast<QWidget*>(ui->cmdKeluar)})
        w->setEnabled(!busy);
}

void frmExtImptPKKImp::cmdProses_Click()
{
    const int count = CountCheckedRows();
    if (count == 0) {
        MsgBox(QStringLiteral("No data to Restore"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    QList<RkspChoice> chosen;
    for (int i = 0; i < ui->lvRKSP->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ui->lvRKSP->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            chosen << RkspChoice{it->text(BackupList::Car).trimmed(), it->text(BackupList::AgendaNo).trimmed()};
    }
    // Asked before the run: nothing waits for an answer inside its transaction.
    const bool deleteAfter = MsgBox(QStringLiteral("Hapus data setelah di Restore?"),
                                    MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                             == MsgBoxResult::Yes;
    setBusy(true);
    ui->bar_bkup->setMaximum(count);
    try {
        const RkspMoveResult r = RkspBackup::restore(chosen, deleteAfter);
        ui->bar_bkup->setValue(0);
        setBusy(false);
        QString text = QStringLiteral("Proses Restore selesai ... ");
        if (r.skipped > 0)
            text += QStringLiteral("\r\n%1 baris sudah ada dan dilewati.").arg(r.skipped);
        MsgBox(text, MsgBoxFlag::Information, MsgTitle());
        LoadBackupRksp();
    } catch (const KavError& e) {
        ui->bar_bkup->setValue(0);
        setBusy(false);
        // The list is not reloaded after a failure, so the ticks stay for another try.
        ShowErrorMessage(e);
    }
}
