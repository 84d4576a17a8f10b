#pragma once
#include <QDialog>
#include <memory>

namespace Ui { class frmGateway_Com; }

// The gateway's communication window: on opening it deletes the status files
// of the last run and lists the READY RKSPs and inward manifests (by agenda
// number); "&Proses" runs the communication and writes the status files of
// this run, "&Tutup" closes it.
class frmGateway_Com : public QDialog
{
    Q_OBJECT
public:
    frmGateway_Com(const QString& outbox, QWidget* parent = nullptr);
    ~frmGateway_Com() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmGateway_Com& widgets() const { return *ui; }

    // Shown modally through the dialog seam.
    void showModal();
    void Command1_Click();

private:
    void FillReadyRkspList();
    void FillReadyManifestList();

    std::unique_ptr<Ui::frmGateway_Com> ui;
    QString m_outbox;
};
