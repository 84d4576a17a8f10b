#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmLihatTransferBayplanBkr; }

// "Lihat/Restore Hasil Transfer Bayplan Disket": shows the cover letter of a
// transfer folder and loads its BAYPLAN.FLT as READY bay plans.
class frmLihatTransferBayplanBkr : public QWidget
{
    Q_OBJECT

public:
    explicit frmLihatTransferBayplanBkr(QWidget* parent = nullptr);
    ~frmLihatTransferBayplanBkr() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmLihatTransferBayplanBkr& widgets() const { return *ui; }

private:
    void cmdshow_Click();
    void cmdRestore_Click();
    QString drive() const;

    std::unique_ptr<Ui::frmLihatTransferBayplanBkr> ui;
};
