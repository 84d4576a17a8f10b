/*
 * Lets the clerk read or load what a bay plan transfer left in a folder. Both actions take the
 * folder from drive() and pass it through driveReady before looking for their file. Showing only
 * reads BAYPLAN.TXT into the text box; restoring asks first, takes a WorkGuard and leaves the
 * loading to BayplanTransfer::Restore, which reports back the bay plans it passed over.
 */
#include "bayplan/windows/frmlihattransferbayplanbkr.h"
#include "ui_frmlihattransferbayplanbkr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "bayplan/record/bayplantransfer.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/diskservices.h"
#include "common/dialogs/workguard.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {
const QString kNoFile = QStringLiteral("Tidak ada file hasil transfer.");

// A drive (folder) that cannot be read is told apart from one without the file.
bool driveReady(const QString& folder)
{
    // Being a folder is not enough: it must be readable too, and failing either test gives the
    // same message, so callers only have to return.
    if (QFileInfo(folder).isDir() && QFileInfo(folder).isReadable())
        return true;
    ShowMBox(QStringLiteral("Disk drive belum siap."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull,
             QStringLiteral("Informasi"));
    return false;
}
}

frmLihatTransferBayplanBkr::frmLihatTransferBayplanBkr(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmLihatTransferBayplanBkr>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui->Drive1->setEditable(true);
    ui->Drive1->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    // The transfer file is picked in an open dialog: its folder becomes the drive.
    connect(ui->cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen =
            AskOpenFile(QString(), drive(), QStringLiteral("Transfer Bayplan (BAYPLAN.FLT)|BAYPLAN.FLT;bayplan.flt"));
        // An empty answer leaves the box as it was. Otherwise the file name is cut off, so
        // D:/kirim/BAYPLAN.FLT puts only the folder D:/kirim in the box, in the platform's own
        // separators.
        if (!chosen.isEmpty())
            ui->Drive1->setEditText(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
    });
    connect(ui->cmdShow, &QPushButton::clicked, this, &frmLihatTransferBayplanBkr::cmdshow_Click);
    connect(ui->cmdRestore, &QPushButton::clicked, this, &frmLihatTransferBayplanBkr::cmdRestore_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

frmLihatTransferBayplanBkr::~frmLihatTransferBayplanBkr() = default;

QString frmLihatTransferBayplanBkr::drive() const
{
    const QString d = ui->Drive1->currentText().trimmed();
    // A box left blank or holding only spaces means the default folder, so callers do not get an
    // empty path.
    return d.isEmpty() ? DiskServices::defaultFolder() : QDir::fromNativeSeparators(d);
}

void frmLihatTransferBayplanBkr::cmdshow_Click()
{
    if (!driveReady(drive()))
        return;
    const QString path = Paths::findNoCase(drive(), QStringLiteral("BAYPLAN.TXT"));
    QFile f(path);
    // A folder bearing the file's name is turned away by isFile, and a file that exists but cannot
    // be opened gets the same message as a missing one.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        ShowMBox(kNoFile, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    ui->RTxtReport->setPlainText(Ansi::decode(f.readAll()));
}

void frmLihatTransferBayplanBkr::cmdRestore_Click()
{
    if (!driveReady(drive()))
        return;
    const QString path = Paths::findNoCase(drive(), QStringLiteral("BAYPLAN.FLT"));
    if (!QFileInfo(path).isFile()) {
        ShowMBox(kNoFile, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    const int answer = ShowMBox(QStringLiteral("Data bayplan di disket akan ditransfer ke harddisk. Anda yakin ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer,
             QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    // Tidak is the default button, and any answer but Ya ends here before the guard is taken or
    // anything is loaded.
    if (answer != MBoxAnswer::Ya)
        return;
    // Another work that writes (a transfer asking whether to replace the
    // diskette's file, a build) refuses the restore until it ends, as every
    // restore is refused.
    QStringList present;
    {
        // The braces end the guard before the message about skipped bay plans, so that box does
        // not hold up other work. An error, in contrast, is told while the guard is still held.
        const WorkGuard work(QStringLiteral("Restore"));
        if (!work)
            return;
        try {
            BayplanTransfer::Restore(path, &present);
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            return;
        }
    }
    // A finished restore says nothing, unless it passed bay plans over.
    if (!present.isEmpty())
        ShowMBox(QStringLiteral("Bay plan %1 sudah ada dan dilewati.").arg(present.join(QStringLiteral(", "))),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
}
