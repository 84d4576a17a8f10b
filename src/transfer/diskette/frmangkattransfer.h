#pragma once
#include <QString>
#include <QWidget>

#include <memory>

#include "transfer/diskette/transfermanifest.h"

namespace Ui { class frmAngkatTransfer; }

// "Angkat Data Hasil Transfer Antar Aplikasi": lists the manifests of a
// manifest transfer file (left) and either the arrivals of the RKSPs and
// JKSPs here or the manifests here (right), and loads the chosen file
// manifest as a new manifest for the chosen arrival or merges it into the
// chosen manifest.
class frmAngkatTransfer : public QWidget
{
    Q_OBJECT

public:
    explicit frmAngkatTransfer(QWidget* parent = nullptr);
    ~frmAngkatTransfer() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmAngkatTransfer& widgets() const { return *ui; }

    void cmdLoad_Click();
    void cmdAngkat_Click();
    void cmdInfoKiri_Click();
    void cmdInfoKanan_Click();
    void cboJenis_Click();
    void cboProses_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ListManifests(const QString& kind);
    void ListRkspArrivals();
    bool newManifestProcess() const;
    QString path() const;
    void showSummary(const QSqlRecord& header);

    std::unique_ptr<Ui::frmAngkatTransfer> ui;
    TransferManifest::Tables m_tables;
    int m_margin = 8;
};
