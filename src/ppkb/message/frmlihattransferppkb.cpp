/*
 * Shows the listing EDIPPKB.TXT from a chosen folder and restores PPKB documents from the
 * EDIPPKB.FLT in it. Both buttons read the folder afresh through drive(), check it with
 * ppkbDriveReady and then look for their own file, so neither depends on the other having run. A
 * restore leaves the storing to PpkbTransfer::Restore and turns its result into a notice for other
 * windows and the closing messages.
 */
#include "ppkb/message/frmlihattransferppkb.h"
#include "ui_frmlihattransferppkb.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "ppkb/message/ppkbqueue.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "ppkb/message/ppkbtransfer.h"
#include "ppkb/entry/ppkblook.h"
#include "common/dialogs/workguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kNoFile = QStringLiteral("Tidak ada file hasil transfer.");
const QString kCrLf = QStringLiteral("\r\n");

// A drive (folder) that is missing or cannot be read is told apart from one
// that lacks the transfer file.
bool ppkbDriveReady(const QString& folder)
{
    const QFileInfo info(folder);
    // Where folders carry an execute right, read alone gives just the names; the files inside can
    // be opened only with both.
    if (info.isDir() && info.isReadable() && info.isExecutable())
        return true;
    ShowMBox(QStringLiteral("Disk drive belum siap."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull,
             QStringLiteral("Informasi"));
    return false;
}
}

frmLihatTransferPPKB::frmLihatTransferPPKB(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmLihatTransferPPKB>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->Drive1->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    // The light lavender backdrop behind the drive row.
    PpkbLook::Fill(this, PpkbLook::Panel());
    // The transfer file is picked in an open dialog: its folder becomes the drive.
    connect(ui->cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen =
            AskOpenFile(QString(), drive(), QStringLiteral("Transfer PPKB (EDIPPKB.FLT)|EDIPPKB.FLT;edippkb.flt"));
        // Only the folder of the picked file is kept: D:/kirim/EDIPPKB.FLT puts D:\kirim in the
        // box on Windows. An empty answer leaves the box as it was.
        if (!chosen.isEmpty())
            ui->Drive1->setEditText(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
    });
    connect(ui->cmdShow, &QPushButton::clicked, this, &frmLihatTransferPPKB::cmdShow_Click);
    connect(ui->cmdRestore, &QPushButton::clicked, this, &frmLihatTransferPPKB::cmdRestore_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
}

frmLihatTransferPPKB::~frmLihatTransferPPKB() = default;

// The box holds native separators and may be typed into, so its text is trimmed and turned back to
// forward slashes; a blank box means the default folder.
QString frmLihatTransferPPKB::drive() const
{
    const QString d = ui->Drive1->currentText().trimmed();
    return d.isEmpty() ? DiskServices::defaultFolder() : QDir::fromNativeSeparators(d);
}

void frmLihatTransferPPKB::cmdShow_Click()
{
    if (!ppkbDriveReady(drive()))
        return;
    const QString path = Paths::findNoCase(drive(), QStringLiteral("EDIPPKB.TXT"));
    // A folder bearing this name is turned away here too, not just a missing file.
    if (!QFileInfo(path).isFile()) {
        ShowMBox(kNoFile, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // The list is there but cannot be read: the drive's fault, not a
    // missing transfer.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMBox(QStringLiteral("Disk drive belum siap."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull,
                 QStringLiteral("Informasi"));
        return;
    }
    // Replaces the whole text; each early return above leaves the previous listing on screen.
    ui->RTxtReport->setPlainText(Ansi::decode(f.readAll()));
}

void frmLihatTransferPPKB::cmdRestore_Click()
{
    if (!ppkbDriveReady(drive()))
        return;
    const QString path = Paths::findNoCase(drive(), QStringLiteral("EDIPPKB.FLT"));
    if (!QFileInfo(path).isFile()) {
        ShowMBox(kNoFile, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // Tidak is the preset button, and any answer but Ya ends the click before a document is
    // stored.
    const int answer = ShowMBox(QStringLiteral("Data PPKB di disket akan ditransfer ke harddisk. Anda yakin ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer,
             QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    PpkbTransfer::RestoreResult r;
    try {
        // The guard lives only as long as the try block, so it is released before any message
        // below, or the one in the catch, waits for the clerk.
        const WorkGuard work(QStringLiteral("Restore"));
        if (!work)
            return;
        r = PpkbTransfer::Restore(path);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // Sent before the messages, so open lists such as the one in frmGenEdiPPKB are read again
    // without waiting for the clerk. With nothing restored there is nothing to announce.
    if (r.restored > 0)
        DocumentEvents::notify(PpkbQueue::Family());
    // The good documents are stored; the damaged ones are named with the
    // line where their damage was found.
    if (!r.problems.isEmpty())
        ShowMBox(QStringLiteral("Dokumen berikut tidak direstore:") + kCrLf + r.problems.join(kCrLf), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning,
                 QStringLiteral("Informasi"));
    // What was passed over and what is left to complete are said at the end.
    QString done = QStringLiteral("Transfer data PPKB disket selesai.");
    // Two entries A1 and A2 give "PPKB A1, A2 sudah ada dan dilewati." on a line of its own.
    if (!r.present.isEmpty())
        done += kCrLf + QStringLiteral("PPKB %1 sudah ada dan dilewati.").arg(r.present.join(QStringLiteral(", ")));
    if (!r.unknownBerths.isEmpty())
        done += kCrLf + QStringLiteral("Tambatan berikut tidak terdaftar; nama tambatan dokumen ini kosong dan "
                                       "dokumen disimpan EDIT; lengkapi sebelum dikirim:")
                + kCrLf + r.unknownBerths.join(kCrLf);
    // Reached whenever Restore returned without a KavError, even if it stored no document, so this
    // text alone does not mean that something was added.
    ShowMBox(done, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Computer, QStringLiteral("Informasi"));
}
