#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class frmPindah2;
}

// "Pindah Data Zezaz Sodravemi Lama": moves the tables of an older
// installation's database file into the working database and reports, table
// by table, what moved and what was already there.
class frmPindah2 : public QWidget
{
    Q_OBJECT
public:
    explicit frmPindah2(QWidget* parent = nullptr);
    ~frmPindah2() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmPindah2& widgets() const { return *ui; }

    void cmdGetDirectory_Click();
    void cboVersi_Click();
    void cmdPindah_Click();

private:
    std::unique_ptr<Ui::frmPindah2> ui;
};
