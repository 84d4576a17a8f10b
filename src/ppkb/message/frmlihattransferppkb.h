#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmLihatTransferPPKB; }

// "Lihat/Restore Hasil Transfer PPKB Disket": shows the cover list
// EDIPPKB.TXT of a drive folder and restores the documents of its
// EDIPPKB.FLT that are not stored yet, as READY.
class frmLihatTransferPPKB : public QWidget
{
    Q_OBJECT

public:
    explicit frmLihatTransferPPKB(QWidget* parent = nullptr);
    ~frmLihatTransferPPKB() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmLihatTransferPPKB& widgets() const { return *ui; }

private:
    void cmdShow_Click();
    void cmdRestore_Click();
    QString drive() const;

    std::unique_ptr<Ui::frmLihatTransferPPKB> ui;
};
