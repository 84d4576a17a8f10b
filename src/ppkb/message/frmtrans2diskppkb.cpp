#include "ppkb/message/frmtrans2diskppkb.h"
#include "ui_frmtrans2diskppkb.h"

#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/diskservices.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/dialogs/shellservices.h"
#include "platform/kaverror.h"
#include "ppkb/entry/ppkblook.h"
#include "ppkb/message/ppkblistview.h"
#include "ppkb/message/ppkbqueue.h"
#include "ppkb/message/ppkbmessagelist.h"
#include "ppkb/message/ppkbtransfer.h"
#include "reports/reportpreview.h"
#include "common/dialogs/workguard.h"

#include <QDir>
#include <QHash>
#include <QFile>

#include <optional>

namespace {
// Keeps the window's controls disabled while a run works: the events that
// run inside it (the preview, the copy's question) cannot start a second
// run or close the window under it.
class Busy
{
public:
    explicit Busy(QList<QWidget*> widgets) : m_widgets(std::move(widgets))
    {
        for (QWidget* w : m_widgets)
            w->setEnabled(false);
    }
    ~Busy()
    {
        for (QWidget* w : m_widgets)
            w->setEnabled(true);
    }

private:
    QList<QWidget*> m_widgets;
};

// The marked lines (their cells, number first) whose document the list
// would show otherwise now: changed, or deleted and stored anew under its
// number, since the list was read. A READY document gone from the list has
// been given to another agent meanwhile: it is changed too.
QStringList changedSinceListed(const QList<QStringList>& shown, const QList<QStringList>& now)
{
    QHash<QString, QStringList> byNumber;
    for (const QStringList& r : now)
        byNumber.insert(r.value(0), r);
    QStringList changed;
    for (const QStringList& s : shown) {
        const auto it = byNumber.constFind(s.value(0));
        if (it == byNumber.constEnd() || *it != s)
            changed << s.value(0);
    }
    return changed;
}
}  // namespace

frmTrans2DiskPPKB::frmTrans2DiskPPKB(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTrans2DiskPPKB>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A lavender panel, the drive's frame captioned in dark blue, flat bold buttons.
    PpkbLook::Fill(this, PpkbLook::Panel());
    PpkbLook::TextColour(ui->Frame1, PpkbLook::Caption());
    PpkbLook::FlatButton(ui->cmdProses);
    PpkbLook::FlatButton(ui->cmdKeluar);
    ui->Drive1->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmTrans2DiskPPKB::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    mKdagen = LoggedInAgent();
    FillReadyPPKB();
}

frmTrans2DiskPPKB::~frmTrans2DiskPPKB() = default;

QString frmTrans2DiskPPKB::drive() const
{
    const QString d = ui->Drive1->currentText().trimmed();
    return d.isEmpty() ? DiskServices::defaultFolder() : QDir::fromNativeSeparators(d);
}

void frmTrans2DiskPPKB::FillReadyPPKB()
{
    try {
        PpkbListView::Fill(ui->lvPPKB, PpkbMessageList::Ready(mKdagen), true);
        PpkbListView::FitWidths(ui->lvPPKB, {1000, 1000, 2200, 1300, 800, 800});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmTrans2DiskPPKB::ClearMarks()
{
    for (int i = 0; i < ui->lvPPKB->topLevelItemCount(); ++i)
        ui->lvPPKB->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void frmTrans2DiskPPKB::cmdProses_Click()
{
    const int rows = ui->lvPPKB->topLevelItemCount();
    if (rows == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen PPKB siap ditransfer."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    QStringList marked;
    QList<QStringList> markedLines;
    for (int i = 0; i < rows; ++i) {
        const QTreeWidgetItem* item = ui->lvPPKB->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        marked << item->text(0);
        QStringList cells;
        for (int c = 0; c < item->columnCount(); ++c)
            cells << item->text(c);
        markedLines << cells;
    }
    if (marked.isEmpty()) {
        ShowMBox(QStringLiteral("Belum ada dokumen PPKB dipilih."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    // A document whose entry is open with typed input would go without
    // what is typed there: the clerk saves or cancels there first, and the
    // marks stay for the next try.
    if (RefuseWhileEnteredElsewhere(PpkbQueue::Family(), marked))
        return;
    const int answer = ShowMBox(QStringLiteral("Anda yakin akan mentransfer %1 dokumen PPKB ke disket ?").arg(marked.size()), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer,
             QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer == MBoxAnswer::Ya) {
        const WorkGuard work(QStringLiteral("Transfer ke disket"));
        if (!work)
            return;
        const Busy busy({ui->lvPPKB, ui->Drive1, ui->cmdProses, ui->cmdKeluar});
        std::optional<Report> cover;
        try {
            // The list may be older than a deletion or a change in the entry
            // window: what is stored now decides, before anything is written.
            // A run short of a chosen document would replace the drive's
            // transfer with a file that lacks it.
            QStringList gone = PpkbTransfer::Gone(marked);
            // A line that shows another document than the one stored under
            // its number now would put on the diskette a document the clerk
            // did not choose: the clerk chooses again from the list read anew.
            if (gone.isEmpty()) {
                const QStringList changed = changedSinceListed(markedLines, PpkbMessageList::Ready(mKdagen));
                if (!changed.isEmpty()) {
                    ShowMBox(ChangedText(changed), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning,
                             QStringLiteral("Informasi"));
                    FillReadyPPKB();
                    return;
                }
            }
            ReportData written;
            if (!gone.isEmpty() || PpkbTransfer::Write(marked, &written, &gone) != marked.size()) {
                ShowMBox(PpkbTransfer::GoneText(gone.isEmpty() ? marked : gone), MBoxStyle::System, MBoxButtons::OK,
                         MBoxIcon::Warning, QStringLiteral("Informasi"));
                FillReadyPPKB();
                return;
            }
            // The cover list is made now, from what the file holds: the
            // copy's question lets the entry window change or delete the
            // documents before the list is written beside the file.
            cover = PpkbTransfer::CoverList(marked.last(), &written);
        } catch (const KavError& e) {
            // Nothing was written: the marks stay for another try.
            ShowErrorMessage(e);
            return;
        }
        const QString folder = drive();
        const bool copied = CopyToDisk(PpkbTransfer::WorkFile());
        if (copied)
            ShowMBox(QStringLiteral("Transfer Selesai."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Computer, QStringLiteral("Informasi"));
        // The cover list goes onto the drive only beside the file it lists:
        // a copy refused or declined leaves the drive's pair as it was.
        PrintPPKBTransferList(*cover, copied ? folder : QString());
    }
    ClearMarks();
}

QString frmTrans2DiskPPKB::ChangedText(const QStringList& noajus)
{
    return QStringLiteral("Dokumen PPKB berikut telah diubah di tempat lain sejak daftar dibaca:\r\n")
           + noajus.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\nTidak ada yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan ditransfer.");
}

bool frmTrans2DiskPPKB::CopyToDisk(const QString& path)
{
    const QString folder = drive();
    // CheckDiskSpace tells the user why a drive cannot take the file; the
    // copy reports its own failure or the declined replacement. Done is said
    // only of a copy that is complete on the drive.
    return CheckDiskSpace(folder, path) && CopyFiles(path, QDir(folder).filePath(QStringLiteral("EDIPPKB.FLT")), false);
}

void frmTrans2DiskPPKB::PrintPPKBTransferList(const Report& list, const QString& folder)
{
    const QString listFile = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("EDIPPKB.TXT"));
    try {
        // A drive that cannot take the list (a folder that is not there, no
        // right to write) fails the export, and the failure is told. It is
        // written before the preview shows, beside this transfer's file;
        // without a folder only the preview shows.
        if (!listFile.isEmpty())
            list.exportText(listFile);
        ReportPreview::showReport(list, WindowRegistry::instance().mainWindow());
    } catch (const KavError& e) {
        // The list of an earlier transfer must not pass for this one's.
        if (!listFile.isEmpty())
            QFile::remove(listFile);
        ShowErrorMessage(e);
    }
}
