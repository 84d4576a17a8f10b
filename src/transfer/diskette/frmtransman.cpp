#include "transfer/diskette/frmtransman.h"
#include "ui_frmtransman.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/diskservices.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shellservices.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/manifestsummarydialog.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"
#include "manifest/record/manifestqueries.h"
#include "common/dialogs/workguard.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {
const QString kCaption = QStringLiteral("Transfer Ke Disket");
// The role of a list line that holds its manifest's CAR.
constexpr int kListedCarRole = Qt::UserRole + 1;
}

frmTransMan::frmTransMan(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTransMan>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->cboJenis, &QComboBox::activated, this, [this] { FillManifestList(ui->cboJenis->currentText()); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmTransMan::cmdOK_Click);
    connect(ui->cmdDetil, &QPushButton::clicked, this, &frmTransMan::cmdDetil_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    ui->lblJudul->setText(TransferManifest::ListTitle());
    ui->cboJenis->setCurrentIndex(0);
    ui->cboDrive->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    ui->cboDrive->setCurrentIndex(0);
    FillManifestList(ui->cboJenis->currentText());
}

frmTransMan::~frmTransMan() = default;

QString frmTransMan::drive() const
{
    const QString d = ui->cboDrive->currentText().trimmed();
    return d.isEmpty() ? DiskServices::defaultFolder() : QDir::fromNativeSeparators(d);
}

void frmTransMan::FillManifestList(const QString& direction)
{
    m_tables = TransferManifest::TablesOf(direction == u"Inward");
    ui->lstMan->clear();
    try {
        // Each line keeps the CAR of its manifest as stored (one of another
        // length, from an older database, is no line's first 26
        // characters) and the status it had when listed: the transfer
        // refuses one whose status has changed since.
        for (const TransferManifest::ListEntry& e : TransferManifest::ListEntries(m_tables)) {
            auto* item = new QListWidgetItem(e.line, ui->lstMan);
            item->setData(Qt::UserRole, TransferManifest::StatusOf(m_tables, e.car));
            item->setData(kListedCarRole, e.car);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (ui->lstMan->count() > 0)
        ui->lstMan->setCurrentRow(0);
}

QString frmTransMan::chosenCar() const
{
    const QListWidgetItem* item = ui->lstMan->currentItem();
    return item ? item->data(kListedCarRole).toString() : QString();
}

void frmTransMan::cmdDetil_Click()
{
    if (ui->lstMan->count() == 0) {
        MsgBox(QStringLiteral("Tidak ada data."), MsgBoxFlag::Information, AppTitle());
        return;
    }
    try {
        const std::optional<QSqlRecord> header = ManifestQueries::headerOfCar(m_tables.header, chosenCar());
        if (!header)
            return;
        ShowManifestSummary(this, m_tables.header, *header);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmTransMan::cmdOK_Click()
{
    if (ui->lstMan->count() == 0) {
        MsgBox(QStringLiteral("Tidak ada data."), MsgBoxFlag::Information, AppTitle());
        return;
    }
    // A manifest whose entry (or a window over one of its pos) holds typed
    // input would go without it: the clerk saves or cancels there first.
    if (RefuseWhileEnteredElsewhere(ManifestFamily(), chosenCar()))
        return;
    if (MsgBox(QStringLiteral("Transfer data ini ke disket ?"), MsgBoxFlag::Question | MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, AppTitle())
        != MsgBoxResult::Yes)
        return;
    const QString car = chosenCar();
    const QString listed = ui->lstMan->currentItem() ? ui->lstMan->currentItem()->data(Qt::UserRole).toString() : QString();
    const QString folder = drive();
    const WorkGuard work(QStringLiteral("Transfer ke disket"));
    if (!work)
        return;
    // The list may be older than the manifest's deletion: what is stored now
    // decides, before anything is built or copied.
    try {
        if (!TransferManifest::Exists(m_tables, car)) {
            MsgBox(TransferManifest::GoneText(car), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
            FillManifestList(ui->cboJenis->currentText());
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    setWindowTitle(windowTitle() + QStringLiteral(" sedang proses. Tunggu sebentar..."));
    auto failed = [this] {
        MsgBox(QStringLiteral("Transfer ke disket gagal."), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        QFile::remove(TransferManifest::WorkFile());
        setWindowTitle(kCaption);
    };
    // The letter is made from the rows the file receives, before the copy
    // may ask to replace Manifest.TRF: what changes while the question is
    // open is in neither.
    Report letter;
    try {
        TransferManifest::BuildWorkFile(m_tables, car, listed, &letter);
    } catch (const KavError& e) {
        if (e.number() == TransferManifest::kStatusChanged) {
            MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
            QFile::remove(TransferManifest::WorkFile());
            setWindowTitle(kCaption);
            FillManifestList(ui->cboJenis->currentText());
            return;
        }
        // A transfer file without all of its rows never leaves.
        ShowErrorMessage(e);
        failed();
        return;
    }
    // The folder is checked first in the diskette's words; the copy reports
    // its own failure or the declined replacement. A letter goes only with
    // the file it describes.
    if (!CheckDiskSpace(folder, TransferManifest::WorkFile())
        || !CopyFiles(TransferManifest::WorkFile(), QDir(folder).filePath(QStringLiteral("Manifest.TRF")), false)) {
        failed();
        return;
    }
    QFile::remove(TransferManifest::WorkFile());
    Cetak(letter);
    MsgBox(QStringLiteral("Selesai."), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
    setWindowTitle(kCaption);
    // The letter is shown on screen: the box's closing gives the focus back
    // to the main window, which must not cover it.
    if (m_letter) {
        m_letter->raise();
        m_letter->activateWindow();
    }
}

void frmTransMan::Cetak(const Report& letter)
{
    const QString letterFile = QDir(drive()).filePath(QStringLiteral("Manifest.txt"));
    m_letter.clear();
    try {
        // The letter is written before the preview shows: it belongs to this
        // transfer's file, whatever happens while the preview is up.
        letter.exportText(letterFile);
    } catch (const KavError& e) {
        // The letter of an earlier transfer must not pass for this one's.
        QFile::remove(letterFile);
        MsgBox(QString::number(e.number()) + QStringLiteral("-") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
        return;
    }
    try {
        m_letter = ReportPreview::showReport(letter, WindowRegistry::instance().mainWindow());
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + QStringLiteral("-") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
}

void frmTransMan::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int l = ui->lstMan->x();
    const int bw = ui->cmdOK->width();
    const int listW = width() - 3 * l - bw;
    // The drive box runs under the list and the buttons, wide enough for a
    // folder's whole path.
    const int listH = height() - 2 * l - ui->lstMan->y() - ui->cboDrive->height();
    if (listW <= 0 || listH <= 0)
        return;
    ui->lstMan->resize(listW, listH);
    ui->lblJudul->resize(listW, ui->lblJudul->height());
    ui->cboDrive->setGeometry(l, ui->lstMan->y() + listH + l, width() - 2 * l, ui->cboDrive->height());
    const int left = width() - bw - l;
    for (QWidget* c : {static_cast<QWidget*>(ui->cmdOK), static_cast<QWidget*>(ui->cmdDetil),
                       static_cast<QWidget*>(ui->cmdCancel), static_cast<QWidget*>(ui->cboJenis)})
        c->move(left, c->y());
    ui->cmdCancel->move(left, ui->lstMan->y() + listH - ui->cmdCancel->height());
}
