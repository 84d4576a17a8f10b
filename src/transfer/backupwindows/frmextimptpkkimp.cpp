/*
 * Wires the window's buttons to a list panel that reads the backup database, and runs the restore
 * of the checked rows. The constructor gives the panel the name of a connection that is opened
 * only afterwards, and the first fill follows once that succeeds. A restore turns the checked rows
 * into choices, asks its question, and hands both to RkspBackup::restore() within
 * BackupRun::run(), whose true result leads to a reload. The destructor takes the connection down
 * again.
 */
#include "transfer/backupwindows/frmextimptpkkimp.h"

#include "common/data/documentcodes.h"
#include "ui_frmextimptpkkimp.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/backuprun.h"
#include "transfer/backup/rkspbackup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSqlDatabase>

frmExtImptPKKImp::frmExtImptPKKImp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmExtImptPKKImp>())
{
    ui->setupUi(this);
    // The list reads shlbkp.mdb through a connection of the window's own.
    m_connection = QStringLiteral("kav_rksp_restore_%1").arg(quintptr(this));
    m_panel = new BackupListPanel(this, BackupListPanel::controlsOf(*ui), QString(DocumentCode::Rksp), m_connection);
    // "Re&fresh" also clears every mark and "Pilih Semua"; the fill after a
    // restore keeps "Pilih Semua" as it stands. A ticked "Pilih Semua" is
    // cleared as a click clears it: over an empty list that says so.
    connect(ui->cmd_ref, &QPushButton::clicked, this, [this] {
        // Read before refresh(), so the decision rests on the box as the clerk left it.
        const bool ticked = ui->chk_all->isChecked();
        m_panel->refresh();
        if (ticked)
            m_panel->checkAll();
    });
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptPKKImp::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    try {
        BackupDatabase::open(m_connection);
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::Exclamation, MsgTitle());
        // Leaving here skips the first fill, which would read the connection that failed to open.
        return;
    }
    CenterFormTop(this);
    LoadBackupRksp();
}

frmExtImptPKKImp::~frmExtImptPKKImp()
{
    // Qt wants no query alive on a connection when removeDatabase() is called, so the model is
    // emptied first. The `false` fetches the connection without opening it, and that temporary
    // handle is gone at the end of its statement, before the removal.
    m_panel->model()->clear();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void frmExtImptPKKImp::LoadBackupRksp() { m_panel->reload(); }

int frmExtImptPKKImp::CountCheckedRows() const { return m_panel->countChecked(); }

void frmExtImptPKKImp::cmdProses_Click()
{
    QList<RkspChoice> chosen;
    // A choice is one row of the list, not one document: the result below can keep a document
    // because not all its arrival rows were chosen.
    for (const BackupList::Chosen& c : m_panel->chosen())
        chosen << RkspChoice{c.car, c.nodatang, c.status};
    if (chosen.isEmpty()) {
        MsgBox(QStringLiteral("No data to Restore"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // Asked before the run: nothing waits for an answer inside its transaction.
    const bool deleteAfter = MsgBox(QStringLiteral("Hapus data setelah di Restore?"),
                                    MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                             == MsgBoxResult::Yes;
    if (BackupRun::run(this, ui->bar_bkup, int(chosen.size()), [&](const BackupRun::Step& step) {
            const RkspMoveResult r = RkspBackup::restore(chosen, deleteAfter, step);
            QString text = QStringLiteral("Proses Restore selesai ... ");
            // `skipped` counts rows, while the three lists below name documents, and each outcome
            // adds its line only when it occurred. With 2 rows skipped and one document kept, the
            // text has three lines.
            if (r.skipped > 0)
                text += QStringLiteral("\r\n%1 baris sudah ada dan dilewati.").arg(r.skipped);
            // The number is filled in first and the joined names last, so nothing in the names can
            // be taken for a place marker.
            if (!r.kept.isEmpty())
                text += QStringLiteral("\r\n%1 dokumen tetap di backup, karena data di database kerja berbeda atau "
                                       "tidak semua baris kedatangannya dipilih: %2")
                            .arg(r.kept.size())
                            .arg(r.kept.join(QStringLiteral(", ")));
            if (!r.otherKind.isEmpty())
                text += QStringLiteral("\r\n%1 dokumen tidak di-restore dan tetap di backup, karena nomornya sudah "
                                       "dipakai JKSP di database kerja: %2")
                            .arg(r.otherKind.size())
                            .arg(r.otherKind.join(QStringLiteral(", ")));
            if (!r.withoutHeader.isEmpty())
                text += QStringLiteral("\r\n%1 dokumen tidak di-restore dan tetap di backup, karena data kedatangannya "
                                       "sudah ada di database kerja tanpa header: %2")
                            .arg(r.withoutHeader.size())
                            .arg(r.withoutHeader.join(QStringLiteral(", ")));
            return text;
        }))
        LoadBackupRksp();
}
