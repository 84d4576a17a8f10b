/*
 * Takes a manifest out of a transfer file and either makes it the manifest of an RKSP arrival or
 * merges it into an existing manifest. The left list holds the CARs found in the file, the right
 * one the possible targets, which depend on the process box. ListManifests() sets m_tables from
 * the chosen kind, and loading, summaries and the final transfer all use it, so it must run before
 * them; the constructor sees to that. The file path is read from its box again at each step.
 */
#include "transfer/diskette/frmangkattransfer.h"
#include "ui_frmangkattransfer.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "manifest/entry/manifestsummarydialog.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/diskette/transferload.h"
#include "manifest/record/manifestqueries.h"
#include "common/dialogs/workguard.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {
// These texts are both what the process box shows and what its choice is compared with, so box and
// tests must go on using the same constants.
const QString kNewProcess = QStringLiteral("Manifest Baru untuk RKSP dibawah ini :");
const QString kMergeProcess = QStringLiteral("Tambahkan ke Manifest yang sudah ada :");

void info(const QString& prompt)
{
    MsgBox(prompt, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

// The CAR of the chosen entry: the one a manifest's or an arrival's entry
// keeps beside its text (a CAR of another length than 26 is no text's first
// 26 characters; an arrival's is refused by the load with its reason), else
// the first 26 characters.
QString chosenCar(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return QString();
    // Entries of the left list are added as plain texts without this data, so they take the
    // 26-character way. Those of the right list carry their CAR, which is used even when it is
    // empty.
    const QVariant car = item->data(Qt::UserRole);
    return car.isValid() ? car.toString() : item->text().left(26);
}
}

frmAngkatTransfer::frmAngkatTransfer(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmAngkatTransfer>())
{
    ui->setupUi(this);
    // The call replaces the whole set of flags, so each wanted button is named; there is no
    // minimize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // activated() reports only a choice made by the user, not setCurrentIndex(), which is why the
    // constructor calls cboProses_Click() itself at its end.
    connect(ui->cboJenis, &QComboBox::activated, this, &frmAngkatTransfer::cboJenis_Click);
    connect(ui->cboProses, &QComboBox::activated, this, &frmAngkatTransfer::cboProses_Click);
    connect(ui->cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = AskOpenFile(QString(), QFileInfo(path()).absolutePath(),
                                           QStringLiteral("Transfer Manifest (Manifest.TRF)|*.TRF"));
        if (!chosen.isEmpty())
            ui->txtAsal->setText(QDir::toNativeSeparators(chosen));
    });
    connect(ui->cmdLoad, &QPushButton::clicked, this, &frmAngkatTransfer::cmdLoad_Click);
    connect(ui->cmdInfoKiri, &QPushButton::clicked, this, &frmAngkatTransfer::cmdInfoKiri_Click);
    connect(ui->cmdInfoKanan, &QPushButton::clicked, this, &frmAngkatTransfer::cmdInfoKanan_Click);
    connect(ui->cmdAngkat, &QPushButton::clicked, this, &frmAngkatTransfer::cmdAngkat_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    // The left list's own distance from the frame's edge becomes the spacing that resizeEvent()
    // uses throughout.
    m_margin = ui->ListKiri->x();
    ui->cboJenis->setCurrentIndex(0);
    ui->txtAsal->setText(QDir::toNativeSeparators(QDir(DiskServices::defaultFolder()).filePath(QStringLiteral("Manifest.TRF"))));
    ListManifests(ui->cboJenis->currentText());
    ui->cboProses->clear();
    ui->cboProses->addItems({kNewProcess, kMergeProcess});
    ui->cboProses->setCurrentIndex(1);
    cboProses_Click();
}

frmAngkatTransfer::~frmAngkatTransfer() = default;

// The box shows the path with the system's separators, while the file calls get Qt's: on Windows,
// "C:\data\Manifest.TRF" becomes "C:/data/Manifest.TRF". Surrounding blanks are dropped, so a box
// of blanks counts as empty.
QString frmAngkatTransfer::path() const
{
    return QDir::fromNativeSeparators(ui->txtAsal->text().trimmed());
}

bool frmAngkatTransfer::newManifestProcess() const
{
    return ui->cboProses->currentText() == kNewProcess;
}

void frmAngkatTransfer::ListManifests(const QString& kind)
{
    // Set before anything is read, so the tables match the chosen kind even when the listing
    // fails. Any text other than "Inward Manifest" selects the other set.
    m_tables = TransferManifest::TablesOf(kind == u"Inward Manifest");
    ui->ListKanan->clear();
    try {
        for (const TransferManifest::ListEntry& e : TransferManifest::ListEntries(m_tables)) {
            auto* item = new QListWidgetItem(e.line, ui->ListKanan);
            // The CAR is kept beside the line shown, so chosenCar() need not cut it out of the
            // text.
            item->setData(Qt::UserRole, e.car);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (ui->ListKanan->count() > 0)
        ui->ListKanan->setCurrentRow(0);
}

// Leaves m_tables alone: the arrivals do not depend on the kind, but the file is still read with
// that kind's tables. No row is selected here; cboProses_Click() does that.
void frmAngkatTransfer::ListRkspArrivals()
{
    ui->ListKanan->clear();
    try {
        const QList<TransferLoad::Arrival> arrivals = TransferLoad::RkspArrivals();
        if (arrivals.isEmpty()) {
            info(QStringLiteral("Tidak ada data RKSP"));
            return;
        }
        for (const TransferLoad::Arrival& a : arrivals) {
            auto* item = new QListWidgetItem(a.line(), ui->ListKanan);
            item->setData(Qt::UserRole, a.carr);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmAngkatTransfer::cboJenis_Click()
{
    ListManifests(ui->cboJenis->currentText());
    // These CARs were read with the former kind's tables, so the file has to be loaded again for
    // the new one.
    ui->ListKiri->clear();
}

void frmAngkatTransfer::cboProses_Click()
{
    if (ui->cboProses->currentText() == kMergeProcess) {
        ListManifests(ui->cboJenis->currentText());
        ui->cmdInfoKanan->setEnabled(true);
    } else {
        ListRkspArrivals();
        // An arrival has no manifest header to show, and the right-hand summary looks its CAR up
        // in the manifest header table.
        ui->cmdInfoKanan->setEnabled(false);
    }
    // Without a current row chosenCar() would return an empty CAR.
    if (ui->ListKanan->count() > 0)
        ui->ListKanan->setCurrentRow(0);
}

// Only lists the CARs in the file. The manifest's data is read from the file again when it is
// transferred or its summary is shown.
void frmAngkatTransfer::cmdLoad_Click()
{
    const QString file = path();
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("Isikan Nama File"), MsgBoxFlag::OKOnly, MsgTitle());
        return;
    }
    if (MsgBox(QStringLiteral("Load ke temporary ?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton1 | MsgBoxFlag::Information, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    // A folder of that name is refused as well, since isFile() is true only for a file.
    if (!QFileInfo(file).isFile()) {
        MsgBox(QStringLiteral("File ") + ui->txtAsal->text() + QStringLiteral(" tidak ada"), MsgBoxFlag::OKOnly,
               MsgTitle());
        return;
    }
    QStringList cars;
    try {
        // Read into a local list first, so the left list is filled only after the whole read has
        // succeeded.
        cars = TransferLoad::FileCars(file, m_tables);
    } catch (const KavError& e) {
        // A file that is no transfer file of this kind is said so.
        ui->ListKiri->clear();
        ShowErrorMessage(e, QStringLiteral("File ") + ui->txtAsal->text()
                                + QStringLiteral(" tidak dapat dibaca sebagai file transfer manifest."));
        return;
    }
    ui->ListKiri->clear();
    ui->ListKiri->addItems(cars);
    if (ui->ListKiri->count() > 0)
        ui->ListKiri->setCurrentRow(0);
}

void frmAngkatTransfer::cmdAngkat_Click()
{
    if (ui->ListKiri->count() == 0) {
        info(QStringLiteral("Data kolom kiri belum ada."));
        return;
    }
    if (ui->ListKanan->count() == 0) {
        info(QStringLiteral("Data Tujuan untuk digabung tidak ada."));
        return;
    }
    // Both CARs are taken before the question, so the ones it names are the ones passed to the
    // load. The file is still read from the path shown when the load starts.
    const QString fileCar = chosenCar(ui->ListKiri);
    const QString targetCar = chosenCar(ui->ListKanan);
    const bool asNew = newManifestProcess();
    const QString question =
        asNew ? QStringLiteral("Anda akan mengangkat data Manifest ") + QStringLiteral("Nomor ") + fileCar
                    + QStringLiteral(" dan dimasukkan sebagai ") + QStringLiteral("\r\n")
                    + QStringLiteral("Manifest untuk RKSP No. ") + targetCar
              : QStringLiteral("Anda akan mengangkat data ") + ui->cboJenis->currentText() + QStringLiteral("\r\n")
                    + QStringLiteral("nomor ") + fileCar + QStringLiteral(" dan menggabungnya dengan Manifest ")
                    + QStringLiteral("\r\n") + QStringLiteral("nomor ") + targetCar + QStringLiteral(" ?");
    if (MsgBox(question, MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Information, MsgTitle()) != MsgBoxResult::Yes)
        return;
    // The guard is a local object, so it lasts until the method returns and covers the load and
    // its messages. When it tests false, nothing is loaded.
    const WorkGuard work(QStringLiteral("Restore"));
    if (!work)
        return;
    try {
        if (asNew) {
            // A false result means that the arrival already has its manifest; other windows are
            // notified only when one was made.
            if (!TransferLoad::LoadAsNew(path(), m_tables, fileCar, targetCar))
                MsgBox(QStringLiteral("RKSP tersebut sudah dibuat manifestnya !"), MsgBoxFlag::OKOnly, MsgTitle());
            else
                DocumentEvents::notify(QStringLiteral("manifest"), {targetCar});
        } else {
            const TransferLoad::MergeResult r = TransferLoad::Merge(path(), m_tables, fileCar, targetCar);
            // The notice carries the target's CAR, not the file's, because the target is the
            // manifest that gained rows. A merge that added none sends no notice.
            if (r.rows > 0)
                DocumentEvents::notify(QStringLiteral("manifest"), {targetCar});
            // Rows of groups the merge does not take are named, not dropped unseen.
            if (!r.leftOut.isEmpty())
                info(QStringLiteral("Pos kelompok ") + r.leftOut.join(QStringLiteral(", "))
                     + QStringLiteral(" tidak digabung."));
        }
    } catch (const KavError& e) {
        // Nothing of the load stays: it ran in one transaction.
        ShowErrorMessage(e);
        return;
    }
    MsgBox(QStringLiteral("Selesai"), MsgBoxFlag::OKOnly, MsgTitle());
}

void frmAngkatTransfer::showSummary(const QSqlRecord& header)
{
    // True for a record without fields, not for one whose values are blank, so a header with empty
    // values is still shown.
    if (header.isEmpty())
        return;
    ShowManifestSummary(this, m_tables.header, header);
}

void frmAngkatTransfer::cmdInfoKiri_Click()
{
    if (ui->ListKiri->count() == 0) {
        info(QStringLiteral("Tidak ada data."));
        return;
    }
    try {
        // The header comes from the file itself, so this works before anything has been
        // transferred. It needs the file still at the path shown.
        showSummary(TransferLoad::FileHeader(path(), m_tables, chosenCar(ui->ListKiri)));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmAngkatTransfer::cmdInfoKanan_Click()
{
    if (ui->ListKanan->count() == 0) {
        info(QStringLiteral("Tidak ada data."));
        return;
    }
    try {
        // A CAR without a header row gives an empty optional, and no summary opens.
        if (const std::optional<QSqlRecord> header = ManifestQueries::headerOfCar(m_tables.header, chosenCar(ui->ListKanan)))
            showSummary(*header);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Lays the form out from its new size, outermost part first: the frame, the two lists in it, then
// the buttons and labels that hang on the lists' edges. Later lines use positions set by earlier
// ones, so their order matters.
void frmAngkatTransfer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int m = m_margin;
    QWidget* frame = ui->Frame1;
    const int fw = width() - 3 * frame->x();
    const int fh = height() - 3 * frame->y();
    // Below this size the former layout stays, as the lists would have no useful room.
    if (fw < 200 || fh < 150)
        return;
    frame->resize(fw, fh);
    // Both lists and their gaps fill the frame exactly. With m = 8 and fw = 600, each list is 284
    // wide: the left one runs from 8 to 292, the right one from 304 to 588, leaving 12 between
    // them and 12 at the right.
    const int listW = fw / 2 - 2 * m;
    const int bh = ui->cmdInfoKiri->height();
    // 50 / 15 is an integer division and gives 3, the gap between a list and the button under it;
    // infoTop below uses the same term.
    const int listH = fh - m - ui->ListKiri->y() - bh - 50 / 15;
    if (listH < 40)
        return;
    ui->ListKiri->resize(listW, listH);
    ui->ListKanan->setGeometry(int(listW + 2.5 * m), ui->ListKiri->y(), listW, listH);
    const int infoTop = ui->ListKiri->y() + listH + 50 / 15;
    ui->cmdInfoKiri->move(ui->ListKiri->x() + listW - ui->cmdInfoKiri->width(), infoTop);
    ui->cmdInfoKanan->move(ui->ListKanan->x() + listW - ui->cmdInfoKanan->width(), infoTop);
    // This row is set from right to left: "Load" ends at the list's right edge, "Browse" stands
    // before it, and the path box takes what is left, so each line needs the one before it.
    ui->cmdLoad->move(ui->ListKiri->x() + listW - ui->cmdLoad->width(), ui->cmdLoad->y());
    ui->cmdBrowse->move(ui->cmdLoad->x() - m - ui->cmdBrowse->width(), ui->cmdBrowse->y());
    ui->txtAsal->resize(ui->cmdBrowse->x() - ui->txtAsal->x() - 2, ui->txtAsal->height());
    ui->lblProses->move(ui->ListKanan->x(), ui->lblProses->y());
    ui->cboProses->setGeometry(ui->lblProses->x() + ui->lblProses->width(), ui->cboProses->y(),
                               listW - ui->lblProses->width(), ui->cboProses->height());
    // The list's x counts from the frame, the label's from the window, so the frame's own x is
    // added.
    ui->lblHint->move(ui->ListKanan->x() + frame->x(), ui->lblHint->y());
    // The closing buttons follow the window's corner rather than the frame, and cmdAngkat is
    // placed from the position cmdClose has just been given.
    ui->cmdClose->move(width() - m - ui->cmdClose->width(), height() - m - ui->cmdClose->height());
    ui->cmdAngkat->move(ui->cmdClose->x() - m - ui->cmdAngkat->width(), ui->cmdClose->y());
}
