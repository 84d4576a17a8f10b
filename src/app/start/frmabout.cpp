/*
 * Fills a frameless, modal window with the release stamp and the company lines kept in the
 * settings. The constructor first sets what needs no setting, then leaves the reading to
 * loadSettings, which tells a KavError itself, so the window opens even without its settings.
 */
#include "app/start/frmabout.h"
#include "ui_frmabout.h"

#include "app/start/aboutinfo.h"
#include "app/start/appversion.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    ui->lblRilis->setText(QStringLiteral("Tgl. Rilis ") + AppVersion::releaseDate() + u' ' + AppVersion::releaseTime());
    ui->lblOperator->setText(AboutInfo::operatorLine());
    // Hidden until loadSettings has read setting 0, so a failed read leaves this line out of
    // sight.
    ui->lblOperator->hide();
    // Escape presses "Keluar" (the dialog's reject).
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
    PlaceChildForm(this);
    loadSettings();
}

frmAbout::~frmAbout() = default;

void frmAbout::loadSettings()
{
    try {
        ui->lblOperator->setVisible(AboutInfo::showsOperatorLine(ReadSetting(0)));
        // Read before the company lines are written: if it fails, all three keep their design
        // texts.
        const QString identity = ReadSetting(7);
        ui->lblPerusahaan->setText(ReadSetting(1));
        ui->lblNPWP->setText(AboutInfo::taxNumberLine(identity));
        ui->lblAlamat->setText(ReadSetting(2));
    } catch (const KavError& e) {
        // The lines not yet set keep their design texts; the window still opens.
        ShowErrorMessage(e);
    }
}
