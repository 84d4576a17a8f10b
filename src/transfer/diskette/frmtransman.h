#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "transfer/diskette/transfermanifest.h"

namespace Ui { class frmTransMan; }

// "Transfer Ke Disket": the inward or outward manifests of the working
// database; "T&ransfer" copies the chosen one into a manifest transfer file
// and puts it in the chosen folder as Manifest.TRF, with its cover letter
// Manifest.txt beside it.
class frmTransMan : public QWidget
{
    Q_OBJECT

public:
    explicit frmTransMan(QWidget* parent = nullptr);
    ~frmTransMan() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmTransMan& widgets() const { return *ui; }

    // The cover letter of the manifest just copied, written as Manifest.txt
    // in the chosen folder and shown. A letter that cannot be written leaves
    // no earlier one beside the new Manifest.TRF.
    void Cetak(const Report& letter);

    void FillManifestList(const QString& direction);
    void cmdOK_Click();
    void cmdDetil_Click();
    // The folder chosen in the drive box.
    QString drive() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString chosenCar() const;

    std::unique_ptr<Ui::frmTransMan> ui;
    TransferManifest::Tables m_tables;
    // The cover letter last shown: brought to the front at the end of the
    // run, when the closing message box has handed the focus back.
    QPointer<QWidget> m_letter;
};
