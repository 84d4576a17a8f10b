/*
 * Walks folders, lists the text letters found there and hands the flat file beside the chosen
 * letter to ArrivalLoader. setFolder is the one place that changes m_folder, and it refills both
 * lists, so folder and lists stay in step. Showing and restoring both go through pairedFlat, which
 * checks the pair, sets file_name and returns an empty string once the user has been told what is
 * lacking. openOn narrows the same form to one flat file, kept in m_directFlat for the case that
 * no letter is selected.
 */
#include "transfer/diskette/frmlihattransfer.h"
#include "ui_frmlihattransfer.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "arrival/exchange/arrivalloader.h"
#include "platform/ansi.h"
#include "platform/programfolder.h"
#include "common/dialogs/workguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {
constexpr int kPathRole = Qt::UserRole;
const QString kInfoTitle = QStringLiteral("Informasi");
}

frmLihatTransfer::frmLihatTransfer(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmLihatTransfer>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->Drive1->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    ui->Drive1->addItem(QDir::toNativeSeparators(QDir::homePath()));
    connect(ui->Drive1, &QComboBox::activated, this, &frmLihatTransfer::Drive1_Change);
    connect(ui->Drive1->lineEdit(), &QLineEdit::returnPressed, this, &frmLihatTransfer::Drive1_Change);
    // The path is copied out of the item first, because setFolder clears Dir1 and so deletes the
    // item that was activated.
    connect(ui->Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(item->data(kPathRole).toString()); });
    connect(ui->cmdshow, &QPushButton::clicked, this, &frmLihatTransfer::cmdshow_Click);
    connect(ui->cmdRestore, &QPushButton::clicked, this, &frmLihatTransfer::cmdRestore_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    // A default folder that cannot be read, such as an empty drive, falls back to the home folder,
    // so the form does not open on blank lists.
    if (!setFolder(DiskServices::defaultFolder()))
        setFolder(QDir::homePath());
}

frmLihatTransfer::~frmLihatTransfer() = default;

void frmLihatTransfer::Drive1_Change()
{
    const QString d = QDir::fromNativeSeparators(ui->Drive1->currentText().trimmed());
    if (!setFolder(d))
        MsgBox(QStringLiteral("Folder tidak ditemukan: ") + QDir::toNativeSeparators(d), MsgBoxFlag::OKOnly, MsgTitle());
}

// Checks the folder before touching anything: on false, m_folder, both lists and the label still
// show the previous folder.
bool frmLihatTransfer::setFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    QDir dir(m_folder);
    ui->Dir1->clear();
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), ui->Dir1);
        // The parent is the path without its last part: from "C:/data/kirim" the ".." entry leads
        // to "C:/data". A root has no parent and gets no such entry.
        up->setData(kPathRole, QFileInfo(m_folder).absolutePath());
    }
    for (const QString& s : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(s, ui->Dir1);
        item->setData(kPathRole, dir.filePath(s));
    }
    ui->lblFolder->setText(QDir::toNativeSeparators(m_folder));
    fillFiles();
    return true;
}

// Reads m_folder, so setFolder assigns that first. Clearing the list also drops the chosen letter,
// which pairedFlat then sees as no selection.
void frmLihatTransfer::fillFiles()
{
    ui->File1->clear();
    const QDir dir(m_folder);
    // The letters: "*.txt" (name filters ignore case), system files shown.
    ui->File1->addItems(dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::System | QDir::Hidden,
                                      QDir::Name | QDir::IgnoreCase));
}

void frmLihatTransfer::openOn(const QString& flatFile)
{
    ui->Label1->hide();
    ui->Drive1->hide();
    ui->cmdshow->setEnabled(false);
    ui->cmdshow->hide();
    // Set before setFolder can fail, so openedOnFile and the fallback in pairedFlat hold even when
    // the folder cannot be listed.
    m_directFlat = flatFile;
    const QFileInfo flat(flatFile);
    if (!setFolder(flat.absolutePath()))
        return;
    // The letter chosen is one whose pair is the file chosen: a letter that
    // differs only in case ("b.txt" beside "B.flt") may pair with another
    // flat file of the folder ("b.flt"), which the restore would then load.
    const QString letter = flat.fileName().chopped(3) + QStringLiteral("txt");
    // MatchFixedString ignores case: for "B.flt" the name sought is "B.txt", and both "b.txt" and
    // "B.txt" can come back. The first whose flat file is the very file opened is selected; if
    // none is, no letter is selected here.
    for (QListWidgetItem* item : ui->File1->findItems(letter, Qt::MatchFixedString)) {
        if (QFileInfo(Paths::findNoCase(m_folder, item->text().chopped(3) + QStringLiteral("flt"))) == flat) {
            ui->File1->setCurrentItem(item);
            break;
        }
    }
}

QString frmLihatTransfer::pairedFlat(const QString& missingPrompt)
{
    const QListWidgetItem* item = ui->File1->currentItem();
    if (!item) {
        // Opened on a flat file without its letter: that file is the one.
        if (!m_directFlat.isEmpty() && QFileInfo(m_directFlat).isFile())
            return m_directFlat;
        MsgBox(missingPrompt, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return QString();
    }
    // The folder was readable when listed, but a removable disk may have been taken out since.
    if (!QFileInfo(m_folder).isDir()) {
        ShowMBox(QStringLiteral("Disk drive belum siap."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull, kInfoTitle);
        return QString();
    }
    // Both click handlers read file_name after this call to open the letter, so it is set before
    // the flat file is looked for.
    file_name = item->text();
    // The pair rule: the letter's name with its last three characters
    // replaced by "flt", in the same folder.
    m_flatName = file_name.chopped(3) + QStringLiteral("flt");
    const QString flat = Paths::findNoCase(m_folder, m_flatName);
    if (!QFileInfo(flat).isFile()) {
        ShowMBox(QStringLiteral("Tidak ada Flat Filenya"), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, kInfoTitle);
        // Without its flat file the letter is not shown, and the text of one shown earlier is
        // cleared so that it is not taken for this one.
        ui->RTxtReport->clear();
        m_flatName.clear();
        return QString();
    }
    return flat;
}

void frmLihatTransfer::cmdshow_Click()
{
    if (pairedFlat(QStringLiteral("Pilih File Yang Akan Di Lihat")).isEmpty())
        return;
    // pairedFlat has just set file_name to the chosen letter, so it must run before this line.
    QFile f(QDir(m_folder).filePath(file_name));
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMBox(QStringLiteral("Disk drive belum siap."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull, kInfoTitle);
        return;
    }
    ui->RTxtReport->setPlainText(Ansi::decode(f.readAll()));
}

void frmLihatTransfer::cmdRestore_Click()
{
    const QString flat = pairedFlat(QStringLiteral("Pilih File Yang Akan Di Restore"));
    if (flat.isEmpty())
        return;
    // With no letter selected, the flat file came from m_directFlat and there is no text to show.
    // A letter that cannot be opened does not stop the restore, which loads only the flat file.
    if (ui->File1->currentItem()) {
        QFile f(QDir(m_folder).filePath(file_name));
        if (f.open(QIODevice::ReadOnly))
            ui->RTxtReport->setPlainText(Ansi::decode(f.readAll()));
    }
    const int answer = ShowMBox(QStringLiteral("Data RKSP/JKSP di disket akan ditransfer ke harddisk. Anda yakin ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer,
             QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    ArrivalLoader::Result r;
    {
        // The guard covers the load alone: the block ends before ShowNotices, so it is not held
        // while the user reads the notices. If it is not obtained, nothing is loaded.
        const WorkGuard work(QStringLiteral("Restore"));
        if (!work)
            return;
        r = ArrivalLoader::LoadPKK(flat);
    }
    ShowNotices(r.notices);
    // Other windows are told only when documents were added; the notices above are passed on in
    // either case.
    if (r.inserted > 0)
        DocumentEvents::notify(DocumentEvents::arrival());
}
