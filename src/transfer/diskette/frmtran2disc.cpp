#include "transfer/diskette/frmtran2disc.h"
#include "ui_frmtran2disc.h"

#include "common/data/sessioncarryover.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/dialogs/shownotice.h"
#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/dialogs/shellservices.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "common/dialogs/workguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kInfo = QStringLiteral("Informasi");

// A file's bytes; none when it cannot be read.
std::optional<QByteArray> fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
}

frmTran2Disc::frmTran2Disc(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTran2Disc>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QList<int> widths{1800, 1100, 2200, 900, 900, 700, 1100};
    for (int i = 0; i < widths.size(); ++i)
        ui->lvTran2Disc->setColumnWidth(i, widths[i] / 15);
    ui->Drive1->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmTran2Disc::cmdProses_Click);
    connect(ui->cmd_get, &QPushButton::clicked, this, &frmTran2Disc::cmd_get_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
    mKdagen = LoggedInAgent();
    FillTransferList();
}

frmTran2Disc::~frmTran2Disc() = default;

void frmTran2Disc::openedAs(DiskTransferOpening how)
{
    if (how == DiskTransferOpening::Export) {
        ui->cmd_get->setVisible(false);
        // "Transfer data ke disket" takes the place of the hidden button in
        // the window's button column, not one over the document list.
        ui->cmdProses->move(ui->cmd_get->pos());
    } else if (how == DiskTransferOpening::Import) {
        ui->cmdProses->setVisible(false);
        setWindowTitle(QStringLiteral("Import RKSP"));
    }
}

void frmTran2Disc::FillTransferList()
{
    try {
        m_rows = TransferArrival::List(mKdagen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    ui->lvTran2Disc->clear();
    for (const TransferArrival::Row& r : m_rows) {
        auto* item = new QTreeWidgetItem(ui->lvTran2Disc,
                                         {r.noaju, r.tgaju, r.nmkapal, r.pelasal, r.kdkpbc, r.kdagen, r.status});
        item->setData(0, Qt::UserRole, r.car);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

QList<TransferArrival::Row> frmTran2Disc::ticked() const
{
    QList<TransferArrival::Row> out;
    for (int i = 0; i < ui->lvTran2Disc->topLevelItemCount() && i < m_rows.size(); ++i)
        if (ui->lvTran2Disc->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << m_rows[i];
    return out;
}

void frmTran2Disc::ClearSelection()
{
    for (int i = 0; i < ui->lvTran2Disc->topLevelItemCount(); ++i)
        ui->lvTran2Disc->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    ui->Label8->setText(QStringLiteral("0"));
    ui->Label9->setText(QStringLiteral("0"));
}

void frmTran2Disc::cmdProses_Click()
{
    const WorkGuard work(QStringLiteral("Transfer ke disket"));
    if (!work)
        return;
    QFile::remove(TransferArrival::WorkFile());
    iTotalReady = 0;
    strOutputfile = TransferArrival::WorkFile();
    if (ui->lvTran2Disc->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen siap dipilih."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, kInfo);
        return;
    }
    const QList<TransferArrival::Row> chosen = ticked();
    iTotalReady = qint16(chosen.size());
    if (chosen.isEmpty()) {
        ShowMBox(QStringLiteral("Belum ada data dipilih."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, kInfo);
        return;
    }
    // A document whose entry is open with typed input would go to the
    // diskette without what is typed there: the clerk saves or cancels
    // there first, and the ticks stay for the next try.
    QStringList tickedCars;
    for (const TransferArrival::Row& r : chosen)
        tickedCars << r.car;
    if (RefuseWhileEnteredElsewhere(DocumentEvents::arrival(), tickedCars))
        return;
    const int answer = ShowMBox(QStringLiteral("Transfer ") + QString::number(iTotalReady)
                 + QStringLiteral(" dokumen yang Anda pilih ke disket. Anda yakin ?"),
             MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya) {
        ClearSelection();
        return;
    }
    const QString name = AskSaveFile(QStringLiteral("Upload File"),
                                     QDir(DiskServices::defaultFolder()).filePath(QStringLiteral("*.txt")),
                                     QStringLiteral("All Flat Files"));
    // A cancelled dialog, or one left on its pattern, writes nothing.
    if (name.trimmed().isEmpty() || QFileInfo(name.trimmed()).fileName() == u"*.txt")
        return;
    // The list may be older than a deletion or a status change elsewhere:
    // what is stored now decides, before anything is written. A pair short
    // of a chosen document would replace a good one on the diskette. The
    // check, the flat file and its letter read the database at one moment:
    // another copy of the program changing a chosen document meanwhile
    // changes neither the one nor the other.
    m_name = name;
    QStringList cars;
    for (const TransferArrival::Row& r : chosen)
        cars << r.car;
    QStringList changed;
    Notices notices;
    try {
        Transaction t(Transaction::ReadOnly);
        changed = TransferArrival::Changed(chosen);
        if (changed.isEmpty()) {
            m_written = TransferArrival::WriteWorkFile(cars, notices);
            m_workBytes = fileBytes(strOutputfile);
            // The letter is made from the documents just written, before any
            // box lets the database change: it tells what the flat file holds.
            MakeLetter();
        }
        t.commit();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!changed.isEmpty()) {
        ShowMBox(QStringLiteral("Dokumen berikut sudah tidak ada lagi atau statusnya berubah:\r\n")
                     + changed.join(QStringLiteral("\r\n"))
                     + QStringLiteral("\r\nTidak ada yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang "
                                      "akan ditransfer."),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kInfo);
        FillTransferList();
        ClearSelection();
        return;
    }
    ShowNotices(notices);
    // The letter goes only with the file it describes: beside a flat file
    // that was not copied (a replacement declined, the diskette not ready)
    // it would list documents the pair does not hold.
    if (Simpan())
        Cetak();
    ClearSelection();
}

bool frmTran2Disc::Simpan()
{
    ui->Label8->setText(QString::number(iTotalReady));
    const qint64 size = QFileInfo(strOutputfile).size();
    ui->Label9->setText(Format(size, QStringLiteral("###,###,###,##0")));
    // Every chosen document was gone (each has been reported): nothing to copy.
    if (!QFileInfo(strOutputfile).isFile())
        return false;
    const QString folder = QFileInfo(m_name).absolutePath();
    // The folder is checked first (ready, writable, room), in the diskette's
    // words; the copy reports its own failure or the declined replacement.
    // Done is said only of a copy that is complete.
    if (!CheckDiskSpace(folder, strOutputfile))
        return false;
    // The letter goes to the chosen name with ".txt", which the dialog never
    // asked about. Beside a flat file of that name it is that pair's letter,
    // replaced with the pair on the copy's own question; alone it is some
    // other file, replaced only when the clerk agrees. No writes nothing.
    const QString flatFile = m_name + QStringLiteral(".flt");
    if (!QFileInfo::exists(flatFile) && !ConfirmReplaceFile(m_name + QStringLiteral(".txt")))
        return false;
    // The boxes above let another copy of the program in this folder write
    // its own transfer into the work file: its documents would go under this
    // transfer's name, beside a letter that does not list them.
    if (fileBytes(strOutputfile) != m_workBytes) {
        ShowMBox(QStringLiteral("File transfer telah ditulis ulang oleh program lain sejak dibentuk.\r\n"
                                "Tidak ada yang ditransfer. Ulangi transfer."),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kInfo);
        return false;
    }
    if (!CopyFiles(strOutputfile, flatFile, false))
        return false;
    ShowMBox(QStringLiteral("Transfer Selesai."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Computer, kInfo);
    return true;
}

void frmTran2Disc::MakeLetter()
{
    m_letter.reset();
    m_letterNotices.clear();
    m_letterError.reset();
    try {
        // The documents the flat file holds: one it could not take is not
        // listed in its letter.
        QList<TransferArrival::Row> inFile;
        for (const TransferArrival::Row& r : ticked())
            if (m_written.contains(r.car))
                inFile << r;
        const TransferArrival::Letter letter = TransferArrival::LetterFor(inFile, m_letterNotices);
        if (!letter.rows.isEmpty())
            m_letter = TransferArrival::CoverLetter(letter);
    } catch (const KavError& e) {
        m_letterError = e;
    }
}

void frmTran2Disc::Cetak()
{
    const QString letterFile = m_name + QStringLiteral(".txt");
    ShowNotices(m_letterNotices);
    m_letterNotices.clear();
    if (m_letterError || !m_letter) {
        // The letter of an earlier transfer must not pass for this one's.
        QFile::remove(letterFile);
        if (m_letterError)
            ShowErrorMessage(*m_letterError);
        else
            ShowMBox(QStringLiteral("Data ini tidak dapat dicetak.\r\nIdentitas data pengguna telah berubah."), MBoxStyle::System,
                     MBoxButtons::OK, MBoxIcon::Warning, kInfo);
        return;
    }
    try {
        // The letter is written before the preview shows, under this
        // transfer's name.
        m_letter->exportText(letterFile);
    } catch (const KavError& e) {
        QFile::remove(letterFile);
        ShowErrorMessage(e);
        return;
    }
    try {
        ReportPreview::showReport(*m_letter, WindowRegistry::instance().mainWindow());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmTran2Disc::cmd_get_Click()
{
    const QString path = AskOpenFile(QString(), DiskServices::defaultFolder(), QStringLiteral("EDI Flat|*.flt"));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    auto* restore = qobject_cast<frmLihatTransfer*>(WindowRegistry::instance().load(WindowNames::frmLihatTransfer));
    if (!restore)
        return;
    restore->file_name = path;
    restore->openOn(path);
    WindowRegistry::instance().show(WindowNames::frmLihatTransfer, true);
}
