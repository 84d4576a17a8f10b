#include "transfer/backupwindows/frmextimptmanifest.h"

#include "ui_frmextimptmanifest.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backupwindows/backuprun.h"
#include "transfer/backup/manifestbackup.h"
#include "transfer/backupwindows/manifestbackuppanel.h"

frmExtImptManifest::frmExtImptManifest(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmExtImptManifest>())
{
    ui->setupUi(this);
    CenterFormTop(this);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptManifest::cmdProses_Click);
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmExtImptManifest::cmd_ref_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void frmExtImptManifest::open(ManifestDirection direction)
{
    if (m_panel)
        return;
    // The direction is the window's for as long as it is open.
    m_direction = direction == ManifestDirection::Inward ? QStringLiteral("IN") : QStringLiteral("OUT");
    ui->Label6->setText(m_direction == QLatin1String("IN") ? QStringLiteral("Manifest (Inward) Export Data")
                                                           : QStringLiteral("Manifest (Outward) Export Data"));
    // The window says which manifests it works on, in its frame too.
    setWindowTitle(ui->Label6->text());
    m_panel = new ManifestBackupPanel(this, {ui->lstmnf, ui->dt_manif_0, ui->dt_manif_1, ui->cmd_fil, ui->chk_all},
                                      m_direction, QString::fromLatin1(Database::kMainConnection), false);
    // A list that cannot be read when the window opens: its description,
    // with the exclamation icon, titled "ERROR".
    m_panel->fillBc11([](const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::Exclamation, QStringLiteral("ERROR"));
    });
}

frmExtImptManifest::~frmExtImptManifest() = default;

int frmExtImptManifest::CountCheckedRows() const { return m_panel ? int(m_panel->chosen().size()) : 0; }

void frmExtImptManifest::cmd_ref_Click()
{
    if (m_panel)
        m_panel->fillBc11();
}

void frmExtImptManifest::cmdProses_Click()
{
    const QList<ManifestBackup::Choice> cars = m_panel ? m_panel->chosen() : QList<ManifestBackup::Choice>();
    if (cars.isEmpty()) {
        MsgBox(QStringLiteral("No data to Backup"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // A manifest whose entry (its header, a pos, a pos's documents,
    // containers or HS codes) is open in another window is not taken away
    // from under what is typed there (its save would find no manifest).
    QStringList keys;
    for (const ManifestBackup::Choice& c : cars)
        keys << c.car;
    if (RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), keys))
        return;
    // Asked before the run: nothing waits for an answer inside its transaction.
    const bool deleteAfter = MsgBox(QStringLiteral("Hapus data setelah di Backup?"),
                                    MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                             == MsgBoxResult::Yes;
    BackupRun::Options options;
    // A failed run is told by its description, under the application's title.
    options.failure = [](const KavError& e) { BackupRun::ShowDescription(e); };
    if (BackupRun::run(this, ui->bar_bkup, int(cars.size()), [&](const BackupRun::Step& step) {
            ManifestBackup::backup(m_direction, cars, deleteAfter, step);
            return QStringLiteral("Proses backup selesai ... ");
        }, options))
        m_panel->fillBc11();
}
