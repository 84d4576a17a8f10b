#pragma once
#include <QString>
#include <QWidget>

#include <memory>

class Report;
namespace Ui { class frmTrans2DiskBayplanBkr; }
class SqlListModel;

// "Transfer Data Bayplan ke Disket": the READY bay plans in reach, ticked
// ones written as BAYPLAN.FLT to the chosen drive folder with the cover
// letter BAYPLAN.TXT beside it.
class frmTrans2DiskBayplanBkr : public QWidget
{
    Q_OBJECT

public:
    explicit frmTrans2DiskBayplanBkr(QWidget* parent = nullptr);
    ~frmTrans2DiskBayplanBkr() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmTrans2DiskBayplanBkr& widgets() const { return *ui; }

    QString mKdagen;

private:
    void fillList();
    void cmdProses_Click();
    void PrintBayplanTransferList(const Report& letter, const QString& drive);
    QString drive() const;

    std::unique_ptr<Ui::frmTrans2DiskBayplanBkr> ui;
    SqlListModel* m_model = nullptr;
};
