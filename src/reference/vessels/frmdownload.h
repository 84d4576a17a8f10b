#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "reference/rules/vesseldownload.h"

class WinInet;
namespace Ui { class frmDownload; }

// "Download Master Kapal": fetches the port's vessel list for the user's
// agent (dialling first on a dial-up installation), stores it as
// tblMasKapal.txt and merges it into the ships.
class frmDownload : public QDialog
{
    Q_OBJECT
public:
    explicit frmDownload(QWidget* parent = nullptr);
    ~frmDownload() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDownload& widgets() const { return *ui; }

    // The dial-up object of the window (tests).
    WinInet* dialUp() const { return m_inet; }
    VesselDownload* download() { return &m_download; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Download();
    void StartRequest();
    void Disconnect();
    void CreateDun();
    void Received(VesselDownload::Outcome outcome);
    void Tick();
    void SetStatus(const QString& text);
    bool DialUpMode() const { return m_mode != QLatin1String("0"); }

    std::unique_ptr<Ui::frmDownload> ui;
    WinInet* m_inet = nullptr;
    VesselDownload m_download;
    QTimer Timer1;
    QElapsedTimer m_clock;
    QString m_mode;
    QString m_path;
    qint64 m_lastBytes = 0;
    qint64 m_lastTick = 0;
};
