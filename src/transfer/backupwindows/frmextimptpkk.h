#pragma once
#include <QWidget>

#include <memory>

class BackupListPanel;
namespace Ui {
class frmExtImptPKK;
}

// The RKSP backup window: the installation's RKSPs with a check box each,
// with filter, find and sorting; "&Backup" copies the checked ones into
// shlbkp.mdb (and on request deletes the BC 1.0 ones), "&Restore" puts back
// the RKSPs of a backup text file. The controls are disabled while a run
// works; a run never waits for window events inside its transaction.
class frmExtImptPKK : public QWidget
{
    Q_OBJECT
public:
    explicit frmExtImptPKK(QWidget* parent = nullptr);
    ~frmExtImptPKK() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmExtImptPKK& widgets() const { return *ui; }

    void cmd_ref_Click();
    void cmdProses_Click();
    void cmd_Restore_Click();
    int CountCheckedRows() const;
    BackupListPanel* panel() const { return m_panel; }

private:
    std::unique_ptr<Ui::frmExtImptPKK> ui;
    BackupListPanel* m_panel = nullptr;
};
