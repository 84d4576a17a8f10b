#pragma once
#include <QWidget>
#include <memory>

class SqlListModel;
namespace Ui { class frmPKKStatus; }

// "Status Dokumen RKSP/JKSP": every RKSP and JKSP with its agenda, ship,
// office, agent, translator reference and status word; "&Cetak" prints the
// status sheet (the sending line alone) of the selected document, found by
// the number stored with its row.
class frmPKKStatus : public QWidget
{
    Q_OBJECT
public:
    explicit frmPKKStatus(QWidget* parent = nullptr);
    ~frmPKKStatus() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmPKKStatus& widgets() const { return *ui; }

    // Fills the list (done when the window is made), a page at a time as it
    // is scrolled. Errors are shown.
    void LoadStatusList();

private:
    void cetak();

    std::unique_ptr<Ui::frmPKKStatus> ui;
    SqlListModel* m_model = nullptr;
};
