/*
 * Downloads the ship list, saves it to a file and merges that file into the stored ships, dialling
 * and hanging up around the transfer when the installation uses dial-up. Download checks the
 * connection and passes to StartRequest, which starts m_download and returns at once. The rest
 * happens in Received when m_download signals its end: write, hang up, merge, report, close. A
 * one-second timer shows the amount and speed independently of these steps. The progress bar
 * serves first the transfer and then the merge, with a different maximum for each.
 */
#include "reference/vessels/frmdownload.h"
#include "ui_frmdownload.h"

#include <QCloseEvent>

#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/workguard.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "edi/comm/frmcreatedun.h"
#include "platform/wininet.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "reference/ui/refui.h"
#include "reference/rules/vessellist.h"

frmDownload::frmDownload(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmDownload>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(ui->cmdDownload, &QPushButton::clicked, this, &frmDownload::Download);
    connect(ui->cmdDisconnect, &QPushButton::clicked, this, &frmDownload::Disconnect);
    connect(ui->cmdCreateDUN, &QPushButton::clicked, this, &frmDownload::CreateDun);
    connect(&m_download, &VesselDownload::receiving, this, [this] { SetStatus(QStringLiteral("Download data master kapal...")); });
    connect(&m_download, &VesselDownload::progress, this, [this](qint64 bytes) {
        // Bytes are rounded to the nearest KB: 1535 gives 1 and 1536 gives 2. The value is capped
        // at the maximum, so with the 1024 set by StartRequest the bar stays full beyond 1 MB.
        ui->barProses->setValue(int(qMin<qint64>(ui->barProses->maximum(), (bytes + 512) / 1024)));
    });
    connect(&m_download, &VesselDownload::finished, this, &frmDownload::Received);
    connect(&Timer1, &QTimer::timeout, this, &frmDownload::Tick);

    PlaceChildForm(this);
    m_inet = new WinInet(this);
    QStringList names;
    m_inet->ListDUNs(names);
    ui->cboDUN->addItems(names);
    // No connection is preselected, so Download can insist on a deliberate choice.
    ui->cboDUN->setCurrentIndex(-1);
    SetStatus(QStringLiteral("Siap melakukan download..."));
    try {
        // If this read fails, m_mode stays empty, and DialUpMode treats everything except "0" as
        // dial-up.
        m_mode = ReadSetting(18);
    } catch (const KavError& e) {
        RefUi::error(e);
    }
    // Tick reads this clock, so it is started before the timer.
    m_clock.start();
    Timer1.start(1000);
}

frmDownload::~frmDownload()
{
    // Covers a window that is destroyed without having received a close event.
    m_download.abandon();
}

void frmDownload::SetStatus(const QString& text)
{
    ui->lblStatus->setText(text);
}

void frmDownload::CreateDun()
{
    frmCreateDUN window(this);
    DialogSeam::runModal(&window, [&window] { window.exec(); });
}

void frmDownload::Download()
{
    if (DialUpMode()) {
        if (ui->cboDUN->currentIndex() < 0) {
            RefUi::info(QStringLiteral("Pilih nama koneksi DUN dulu."), MBoxIcon::Information);
            return;
        }
        // Only a result of 0 goes on to the request; the other results end here with a notice.
        const int result = m_inet->StartDUN(qint32(winId()), ui->cboDUN->currentText());
        if (result == -1) {
            RefUi::info(QStringLiteral("Anda sudah terhubung dengan internet."), MBoxIcon::Information);
            return;
        }
        if (result != 0) {
            RefUi::info(QStringLiteral("Error : ") + QString::number(result), MBoxIcon::Information);
            return;
        }
    }
    StartRequest();
}

void frmDownload::StartRequest()
{
    QString agent, url;
    // Both values are read before the bar, path or status is touched, so a failed read leaves the
    // window as it was.
    try {
        agent = LoggedInAgent();
        url = ReadSetting(19);
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    // An earlier merge may have left its own total as the maximum, so the bar is set back for
    // counting KB.
    ui->barProses->setMaximum(1024);
    ui->barProses->setValue(0);
    m_path = ProgramFolder::file(VesselList::fileName());
    SetStatus(QStringLiteral("Establishing connection..."));
    m_download.start(QUrl(VesselDownload::address(url, agent)), 60);
}

void frmDownload::Received(VesselDownload::Outcome outcome)
{
    if (outcome == VesselDownload::Failed) {
        // Nothing arrived that could be merged: the ships stay as they were.
        SetStatus(QStringLiteral("Download gagal."));
        RefUi::info(QStringLiteral("Download data master kapal gagal.\r\n") + m_download.errorText(), MBoxIcon::Information);
        return;
    }
    // A cancelled transfer ends here only if nothing was received; with some data in hand it goes
    // on to the merge like a finished one.
    if (outcome == VesselDownload::Cancelled && m_download.body().isEmpty()) {
        SetStatus(QStringLiteral("Download dibatalkan."));
        return;
    }
    SetStatus(QStringLiteral("Download selesai."));
    // Declared outside the guarded block because the counts are needed after it, when the guard is
    // already released and the closing message is shown.
    VesselMergeResult merged;
    {
        // The answer arrives whenever the network says so, possibly while
        // other work lets events through: the merge is work of its own, never
        // run inside another, and nothing runs inside it.
        const WorkGuard work(QStringLiteral("Download data master kapal"));
        if (!work) {
            SetStatus(QStringLiteral("Transfer data master kapal dibatalkan."));
            return;
        }
        try {
            // The merge reads the list from this file, not from memory, so it must be written
            // first.
            VesselList::writeFile(m_path, m_download.body());
        } catch (const KavError& e) {
            RefUi::error(e);
            return;
        }
        SetStatus(QStringLiteral("Disconnecting..."));
        if (DialUpMode()) {
            // The data is already on disk, so the line can be dropped before the merge. A failed
            // hang-up is only reported and does not stop the merge.
            const int result = m_inet->HangUp();
            if (result == -1)
                RefUi::info(QStringLiteral("Anda belum terhubung ke internet."), MBoxIcon::Information);
            else if (result != 0)
                RefUi::info(QStringLiteral("Terjadi error : ") + QString::number(result), MBoxIcon::Information);
        }
        SetStatus(QStringLiteral("Transfer data master kapal..."));
        try {
            merged = VesselList::ParseMasterKapal(m_path, ReadSetting(0), [this](qint64 done, qint64 total) {
                // A total of 0 is raised to 1, since a Qt progress bar with the range 0 to 0 shows
                // a busy animation instead of a value.
                ui->barProses->setMaximum(int(qMax<qint64>(1, total)));
                ui->barProses->setValue(int(done));
            });
        } catch (const KavError& e) {
            // The transaction was not committed: no ship was changed.
            RefUi::error(e);
            SetStatus(QStringLiteral("Transfer data master kapal gagal."));
            return;
        }
    }
    QString done = QStringLiteral("Proses download selesai.");
    // Both kinds of skipped ship are told as one number: 3 invalid and 2 refused give "5 data
    // kapal tidak valid".
    if (merged.invalid + merged.refused > 0)
        done += QStringLiteral("\r\n") + QString::number(merged.invalid + merged.refused)
            + QStringLiteral(" data kapal tidak valid, tidak disimpan.");
    RefUi::info(done, MBoxIcon::Information);
    close();
}

void frmDownload::Disconnect()
{
    // Without dial-up the button only cancels the transfer and the window stays open; with dial-up
    // a successful hang-up also closes it, while a failed one leaves transfer and window alone.
    if (!DialUpMode()) {
        m_download.cancel();
        return;
    }
    const int result = m_inet->HangUp();
    if (result == 0) {
        m_download.abandon();
        close();
    } else if (result == -1) {
        RefUi::info(QStringLiteral("Anda belum terhubung ke internet."), MBoxIcon::Information);
    } else {
        RefUi::info(QStringLiteral("Terjadi error : ") + QString::number(result), MBoxIcon::Information);
    }
}

void frmDownload::Tick()
{
    const qint64 now = m_clock.elapsed();
    const qint64 bytes = m_download.bytesReceived();
    // The first rate is taken over the time since the window opened.
    const double seconds = qMax<qint64>(1, now - m_lastTick) / 1000.0;
    // The rate covers only the time since the last tick: 102400 more bytes after 2000 ms give 100
    // KB / 2 s = 50.00 KB/s. The minimum of 1 ms above prevents a division by zero.
    const double rate = double(bytes - m_lastBytes) / 1024.0 / seconds;
    ui->lblSpeed->setText(Format(double(bytes) / 1024.0, QStringLiteral("#,##0.00")) + QStringLiteral(" KB @ ")
                          + Format(rate, QStringLiteral("#,##0.00")) + QStringLiteral(" KB/s"));
    m_lastTick = now;
    m_lastBytes = bytes;
}

void frmDownload::closeEvent(QCloseEvent* event)
{
    // A running transfer ends with the window; a dial-up connection stays up.
    m_download.abandon();
    // Closing a dialog may merely hide it, so the timer is stopped explicitly to end the ticking.
    Timer1.stop();
    QDialog::closeEvent(event);
}
