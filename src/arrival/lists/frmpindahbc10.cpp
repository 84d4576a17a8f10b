/*
 * Lets the user name a folder, checks that it holds the older database, asks for confirmation and
 * then runs Bc10Import::run(), which reports back through two callbacks. One moves the progress
 * bar, the other can refuse the copy while one of its documents is being entered. The outcome is
 * told in lblProses: finished, or the opening prompt again after a refusal or an error.
 */
#include "arrival/lists/frmpindahbc10.h"
#include "ui_frmpindahbc10.h"

#include "arrival/lists/bc10import.h"
#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/frmgetdirectory.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/kaverror.h"

#include <QFileInfo>
#include <QScopeGuard>

frmPindahBC10::frmPindahBC10(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPindahBC10>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    connect(ui->cmdGetDirectory, &QPushButton::clicked, this, &frmPindahBC10::getDirectory);
    connect(ui->cmdPindah, &QPushButton::clicked, this, &frmPindahBC10::pindah);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Has to follow setupUi(), because findChildren() finds only buttons that already exist.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    PlaceChildForm(this);
}

frmPindahBC10::~frmPindahBC10() = default;

void frmPindahBC10::getDirectory()
{
    const QString folder = frmGetDirectory::GetDirectory(this);
    // An empty result leaves the folder already in the box untouched.
    if (!folder.isEmpty())
        ui->txtDirectory->setText(folder);
}

void frmPindahBC10::pindah()
{
    const QString file = Bc10Import::olderDatabasePath(ui->txtDirectory->text());
    // Checked before the question, so the user is not asked to confirm a copy that has no source.
    // isFile() is false both for a missing path and for a folder of that name.
    if (!QFileInfo(file).isFile()) {
        ShowMBox(QStringLiteral("Direktori Zezaz Sodravemi tidak valid."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    // "Tidak" is the preset button, so pressing Enter by habit does not start the copy.
    const int answer = ShowMBox(QStringLiteral("Anda yakin akan memindahkan data Nomor BC 1.0 ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer == MBoxAnswer::Ya)
        CopyBC10Numbers(file);
}

void frmPindahBC10::CopyBC10Numbers(const QString& olderFile)
{
    ui->cmdPindah->setEnabled(false);
    ui->cmdKeluar->setEnabled(false);
    // The buttons come back whatever happens, so the window can be left.
    const auto enable = qScopeGuard([this] {
        ui->cmdPindah->setEnabled(true);
        ui->cmdKeluar->setEnabled(true);
    });
    try {
        const Bc10Import::Result r = Bc10Import::run(
            olderFile,
            [this](int done, int total) {
                // The call with done 0 sets the scale for those that follow: (0, 40) makes the
                // maximum 40, and (10, 40) then shows a quarter. Without it the bar would keep its
                // previous maximum.
                if (done == 0) {
                    ui->barProses->setMaximum(total);
                    ui->lblProses->setText(QStringLiteral("Proses pemindahan data RKSP/JKSP..........."));
                }
                ui->barProses->setValue(done);
                // repaint() draws at once instead of waiting for the event loop, which does not
                // get its turn while run() is busy in this call.
                ui->barProses->repaint();
            },
            // A document being typed in its entry window is not changed
            // under it: that window's "Simpan" would be refused and what was
            // typed lost. Nothing is copied until it is saved or cancelled.
            [](const QStringList& cars) { return RefuseWhileEnteredElsewhere(DocumentEvents::arrival(), cars); });
        // A refusal is a normal result, not an exception, so it has to be told apart here from a
        // finished copy.
        ui->lblProses->setText(r.refused ? QStringLiteral("Pilih direktori Zezaz Sodravemi versi sebelumnya.......")
                                         : QStringLiteral("Proses pindah data selesai."));
    } catch (const KavError& e) {
        // Nothing was changed (the copy is one transaction): back to the start.
        ui->lblProses->setText(QStringLiteral("Pilih direktori Zezaz Sodravemi versi sebelumnya......."));
        ShowErrorMessage(e);
    }
}
