#include "transfer/backupwindows/frmextimptpkk.h"

#include "common/data/documentcodes.h"
#include "ui_frmextimptpkk.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/backuprun.h"
#include "transfer/backup/rkspbackup.h"

frmExtImptPKK::frmExtImptPKK(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmExtImptPKK>())
{
    ui->setupUi(this);
    m_panel = new BackupListPanel(this, BackupListPanel::controlsOf(*ui), QString(DocumentCode::Rksp),
                                  QString::fromLatin1(Database::kMainConnection));
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmExtImptPKK::cmd_ref_Click);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptPKK::cmdProses_Click);
    connect(ui->cmd_Restore, &QPushButton::clicked, this, &frmExtImptPKK::cmd_Restore_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    try {
        // The backup database is made here when the installation has none yet.
        BackupDatabase::ensure();
        CenterFormTop(this);
        m_panel->fill();
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::Exclamation, QStringLiteral("ERROR"));
        // Without its databases the window can only be closed.
        for (QWidget* w : {static_cast<QWidget*>(ui->lvRKSP), static_cast<QWidget*>(ui->chk_all),
                           static_cast<QWidget*>(ui->cmdProses), static_cast<QWidget*>(ui->cmd_Restore),
                           static_cast<QWidget*>(ui->cmd_ref), static_cast<QWidget*>(ui->cmd_fil),
                           static_cast<QWidget*>(ui->cmdCari), static_cast<QWidget*>(ui->cmd_clear)})
            w->setEnabled(false);
    }
}

frmExtImptPKK::~frmExtImptPKK() = default;

void frmExtImptPKK::cmd_ref_Click() { m_panel->refresh(); }

int frmExtImptPKK::CountCheckedRows() const { return m_panel->countChecked(); }

void frmExtImptPKK::cmdProses_Click()
{
    QList<RkspChoice> chosen;
    for (const BackupList::Chosen& c : m_panel->chosen())
        chosen << RkspChoice{c.car, c.nodatang, c.status};
    if (chosen.isEmpty()) {
        MsgBox(QStringLiteral("No data to Backup"), MsgBoxFlag::Information);
        return;
    }
    // A document whose entry is open in another window is not taken away
    // from under what is typed there (its save would find nothing).
    QStringList cars;
    for (const RkspChoice& c : chosen)
        cars << c.car;
    if (RefuseWhileEnteredElsewhere(DocumentEvents::arrival(), cars))
        return;
    // Asked before the run: nothing waits for an answer inside its transaction.
    const bool deleteAfter = MsgBox(QStringLiteral("Hapus data setelah di Backup?"),
                                    MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                             == MsgBoxResult::Yes;
    if (BackupRun::run(this, ui->bar_bkup, int(chosen.size()), [&](const BackupRun::Step& step) {
            RkspBackup::backup(chosen, deleteAfter, step);
            return QStringLiteral("Proses backup selesai ... ");
        }))
        cmd_ref_Click();
}

void frmExtImptPKK::cmd_Restore_Click()
{
    // The file to read is chosen in an open dialog.
    const QString name = AskOpenFile(QString(), ProgramFolder::path(), QString());
    if (name.isEmpty())
        return;
    if (BackupRun::restoreTextFile(this, ui->bar_bkup, name, false))
        cmd_ref_Click();
}
