/*
 * Lists the backed-up manifests of one direction and copies the checked ones back through
 * BackupRun. Nothing is listed until open() fixes the direction, creates the panel and opens the
 * connection the panel reads from; m_panel being set marks the window as opened, and the handlers
 * test it. A successful restore fills the list again, and the destructor releases the connection.
 */
#include "transfer/backupwindows/frmextimptmanifestimp.h"

#include "ui_frmextimptmanifestimp.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backupwindows/backuprun.h"
#include "transfer/backup/manifestbackup.h"
#include "transfer/backupwindows/manifestbackuppanel.h"

#include <QSqlDatabase>

// Only wires the buttons; a click that comes before open() finds no panel and is handled as an
// empty list.
frmExtImptManifestimp::frmExtImptManifestimp(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmExtImptManifestimp>())
{
    ui->setupUi(this);
    CenterFormTop(this);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptManifestimp::cmdProses_Click);
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmExtImptManifestimp::LoadBackupManifest);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void frmExtImptManifestimp::open(ManifestDirection direction)
{
    // A second call changes nothing, not even when it asks for the other direction.
    if (m_panel)
        return;
    m_direction = direction == ManifestDirection::Inward ? QStringLiteral("IN") : QStringLiteral("OUT");
    ui->Label6->setText(m_direction == QLatin1String("IN") ? QStringLiteral("Manifes (Inward) Impor Data")
                                                           : QStringLiteral("Manifes (Outward) Impor Data"));
    // The window says which manifests it works on, in its frame too.
    setWindowTitle(ui->Label6->text());
    // The list reads shlbkp.mdb through a connection of the window's own.
    m_connection = QStringLiteral("kav_manifest_restore_%1").arg(quintptr(this));
    // The panel is given the connection's name before that connection is opened, so m_panel stays
    // set even if opening fails below.
    m_panel = new ManifestBackupPanel(this, {ui->lstmnf, ui->dt_manif_0, ui->dt_manif_1, ui->cmd_fil, ui->chk_all},
                                      m_direction, m_connection, true);
    // On failure the window stays open with its list unfilled.
    try {
        BackupDatabase::open(m_connection);
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    LoadBackupManifest();
}

frmExtImptManifestimp::~frmExtImptManifestimp()
{
    // Without a panel open() never ran, so there is no connection to remove.
    if (!m_panel)
        return;
    // The order matters: Qt wants no query or QSqlDatabase object still using a connection when it
    // is removed. The model is emptied first, the temporary object on the next line is gone at the
    // end of its statement, and passing false keeps a closed connection from being reopened.
    m_panel->model()->clear();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

int frmExtImptManifestimp::CountCheckedRows() const { return m_panel ? int(m_panel->chosen().size()) : 0; }

void frmExtImptManifestimp::LoadBackupManifest()
{
    if (m_panel)
        m_panel->fillBc11();
}

void frmExtImptManifestimp::cmdProses_Click()
{
    // The choice is taken once, before the question and the run, so both work on the same rows.
    const QList<ManifestBackup::Choice> cars = m_panel ? m_panel->chosen() : QList<ManifestBackup::Choice>();
    if (cars.isEmpty()) {
        MsgBox(QStringLiteral("No data to Restore"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // Asked before the run: nothing waits for an answer inside its transaction.
    const bool deleteAfter = MsgBox(QStringLiteral("Hapus data setelah di Restore?"),
                                    MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                             == MsgBoxResult::Yes;
    BackupRun::Options options;
    // The bar keeps its last value after the run; a failed run is told by
    // its description under the program's message title.
    options.barKeepsLastValue = true;
    options.failure = [](const KavError& e) { BackupRun::ShowDescription(e, MsgTitle()); };
    // The list is filled again only after success, when deleteAfter may have removed rows from the
    // backup; after a failed or refused run it is left as it was.
    if (BackupRun::run(this, ui->bar_bkup, int(cars.size()), [&](const BackupRun::Step& step) {
            // Manifests in r.held do not fail the run. With two held, A and B, the text gains a
            // second line giving the count 2 and "A, B".
            const ManifestBackup::Result r = ManifestBackup::restore(m_direction, cars, deleteAfter, step);
            QString text = QStringLiteral("Proses Restore selesai ... ");
            if (!r.held.isEmpty())
                text += QStringLiteral("\r\n%1 manifes tidak di-restore dan tetap di backup, karena sudah ada di "
                                       "database kerja: %2")
                            .arg(r.held.size())
                            .arg(r.held.join(QStringLiteral(", ")));
            return text;
        }, options))
        LoadBackupManifest();
}
