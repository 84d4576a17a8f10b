#include "bayplan/windows/frmtrans2diskbayplanbkr.h"
#include "ui_frmtrans2diskbayplanbkr.h"

#include "bayplan/windows/bayplanlistwidths.h"

#include <QDir>
#include <QFile>

#include <optional>

#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "bayplan/record/bayplanlist.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplantransfer.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/diskservices.h"
#include "common/data/settings.h"
#include "common/dialogs/shellservices.h"
#include "common/data/sqllistmodel.h"
#include "platform/kaverror.h"
#include "reports/reportpreview.h"
#include "common/dialogs/workguard.h"

frmTrans2DiskBayplanBkr::frmTrans2DiskBayplanBkr(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmTrans2DiskBayplanBkr>())
{
    ui->setupUi(this);
    m_model = new SqlListModel(this);
    m_model->setColumns(BayplanList::columns(false), [](const QSqlRecord& r) { return BayplanList::cells(r, false); },
                        QStringLiteral("k"));
    m_model->setCheckable(true);
    ui->lvBayplan->setModel(m_model);
    SetBayplanListWidths(ui->lvBayplan, false, true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui->Drive1->setEditable(true);
    ui->Drive1->addItem(QDir::toNativeSeparators(DiskServices::defaultFolder()));
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmTrans2DiskBayplanBkr::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    mKdagen = LoggedInAgent();
    fillList();
}

frmTrans2DiskBayplanBkr::~frmTrans2DiskBayplanBkr() = default;

QString frmTrans2DiskBayplanBkr::drive() const
{
    const QString d = ui->Drive1->currentText().trimmed();
    return d.isEmpty() ? DiskServices::defaultFolder() : QDir::fromNativeSeparators(d);
}

void frmTrans2DiskBayplanBkr::fillList()
{
    try {
        BayplanList::reload(m_model, BayplanList::Kind::Ready, mKdagen, QString());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmTrans2DiskBayplanBkr::cmdProses_Click()
{
    if (m_model->rowCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen bayplan siap ditransfer."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // The ticked documents in the list's order, by their number and date.
    QList<QPair<QString, QString>> ticked;
    const QStringList checked = m_model->checkedKeys();
    for (const QString& key : checked) {
        const qsizetype bar = key.indexOf(u'|');
        ticked << qMakePair(key.left(bar), key.mid(bar + 1));
    }
    // The ticked lines as the clerk sees them.
    QList<QStringList> shown;
    for (const QString& key : checked) {
        QStringList cells;
        for (int row = 0; row < m_model->rowCount() && cells.isEmpty(); ++row)
            if (m_model->key(row) == key)
                cells = m_model->rowTexts(row);
        shown << cells;
    }
    if (ticked.isEmpty()) {
        ShowMBox(QStringLiteral("Belum ada dokumen bayplan dipilih."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    // A bay plan whose header is being changed in its entry window would go
    // without what is typed there: the clerk saves or cancels there first,
    // and the ticks stay for the next try.
    QStringList keys;
    for (const auto& [noaju, tgaju] : ticked)
        keys << BayplanRecord::DocumentKey(noaju, tgaju);
    if (RefuseWhileEnteredElsewhere(BayplanRecord::Family(), keys))
        return;
    const int answer = ShowMBox(QStringLiteral("Anda yakin akan mentransfer %1 dokumen bayplan ke disket ?").arg(ticked.size()), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer,
             QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer == MBoxAnswer::Ya) {
        const WorkGuard work(QStringLiteral("Transfer ke disket"));
        if (!work)
            return;
        std::optional<Report> letter;
        try {
            // A ticked bay plan queued or set back to EDIT since the list
            // was filled stops the transfer, named with its status now.
            // A ticked line that shows another bay plan than the one stored
            // under its number and date now (changed, or deleted and stored
            // anew, since the list was read) would put on the diskette a bay
            // plan the clerk did not choose. Its status is left to the
            // READY check below.
            QStringList changed;
            const auto refuseChanged = [this, &changed] {
                ShowMBox(QStringLiteral("Dokumen bayplan berikut telah diubah di tempat lain sejak daftar dibaca:\r\n%1\r\n"
                                        "Tidak ada yang ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan "
                                        "ditransfer.")
                             .arg(changed.join(QStringLiteral("\r\n"))),
                         MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
                fillList();
            };
            for (int i = 0; i < ticked.size(); ++i) {
                QStringList now = BayplanList::storedCells(ticked[i].first, ticked[i].second);
                QStringList was = shown.value(i);
                if (now.isEmpty() || was.isEmpty())
                    continue;
                now.removeLast();
                was.removeLast();
                if (now != was)
                    changed << now.value(0) + QStringLiteral(" / ") + now.value(1);
            }
            if (!changed.isEmpty()) {
                refuseChanged();
                return;
            }
            QStringList notReady;
            ReportData letterRows;
            const int written = BayplanTransfer::Write(ticked, &notReady, &letterRows, &changed);
            if (!changed.isEmpty()) {
                refuseChanged();
                return;
            }
            if (!notReady.isEmpty()) {
                ShowMBox(QStringLiteral("Dokumen bayplan berikut tidak lagi berstatus READY:\r\n%1\r\nTidak ada yang "
                                        "ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan ditransfer.")
                             .arg(notReady.join(QStringLiteral("\r\n"))),
                         MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
                fillList();
                return;
            }
            // A ticked bay plan deleted since the list was filled is left
            // out of the file: such a file must not replace the diskette's.
            if (written != ticked.size()) {
                ShowMBox(QStringLiteral("Dokumen bayplan yang dipilih sudah tidak ada lagi.\r\nTidak ada yang "
                                        "ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan ditransfer."),
                         MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
                fillList();
                return;
            }
            // The letter is made now, from what the file holds: the copy's
            // question lets other windows change or delete the bay plans
            // before the letter is written beside the file.
            letter = BayplanTransfer::CoverLetter(ticked.last().first, ticked.last().second, &letterRows);
        } catch (const KavError& e) {
            // Nothing was written: the marks stay for another try.
            ShowErrorMessage(e);
            return;
        }
        const QString folder = drive();
        // Done is said only of a copy that is complete on the diskette: a
        // declined overwrite or a failed copy leaves it unsaid.
        const bool copied = CheckDiskSpace(folder, BayplanTransfer::WorkFile())
                            && CopyFiles(BayplanTransfer::WorkFile(), QDir(folder).filePath(QStringLiteral("BAYPLAN.FLT")), false);
        if (copied)
            ShowMBox(QStringLiteral("Transfer Selesai."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Computer, QStringLiteral("Informasi"));
        // The letter goes onto the drive only beside the file it lists: a
        // copy refused or declined leaves the drive's pair as it was.
        PrintBayplanTransferList(*letter, copied ? folder : QString());
    }
    m_model->clearChecks();
}

void frmTrans2DiskBayplanBkr::PrintBayplanTransferList(const Report& letter, const QString& folder)
{
    const QString letterFile = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("BAYPLAN.TXT"));
    try {
        // A drive that cannot take the letter fails the export, and the
        // failure is told. It is written before the preview shows, beside
        // this transfer's file; without a folder only the preview shows.
        if (!letterFile.isEmpty())
            letter.exportText(letterFile);
        ReportPreview::showReport(letter, WindowRegistry::instance().mainWindow());
    } catch (const KavError& e) {
        // The letter of an earlier transfer must not pass for this one's.
        if (!letterFile.isEmpty())
            QFile::remove(letterFile);
        ShowErrorMessage(e);
    }
}
