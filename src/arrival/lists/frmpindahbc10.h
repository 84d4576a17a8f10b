#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmPindahBC10; }

// "Pindah Data Nomor BC 1.0": copies the document statuses and BC 1.0
// numbers and dates of the RKSPs and JKSPs that both hold from an older
// installation's database (Zov.mdb in the folder given) into this one.
class frmPindahBC10 : public QWidget
{
    Q_OBJECT
public:
    explicit frmPindahBC10(QWidget* parent = nullptr);
    ~frmPindahBC10() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmPindahBC10& widgets() const { return *ui; }

private:
    void getDirectory();
    void pindah();
    void CopyBC10Numbers(const QString& olderFile);

    std::unique_ptr<Ui::frmPindahBC10> ui;
};
