#pragma once
#include <QWidget>

#include <memory>

class BackupListPanel;
namespace Ui {
class frmExtImptJKSP;
}

// The JKSP backup window: the installation's JKSP arrival rows with a check
// box each, with filter, find and sorting; "&Backup" writes the checked rows
// to a backup text file and, when asked, deletes the backed-up BC 1.0 rows;
// "&Restore" puts back the JKSPs of such a file that the database lacks.
class frmExtImptJKSP : public QWidget
{
    Q_OBJECT
public:
    explicit frmExtImptJKSP(QWidget* parent = nullptr);
    ~frmExtImptJKSP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmExtImptJKSP& widgets() const { return *ui; }

    void cmd_ref_Click();
    void cmdProses_Click();
    void cmd_Restore_Click();
    int CountCheckedRows() const;
    BackupListPanel* panel() const { return m_panel; }

private:
    std::unique_ptr<Ui::frmExtImptJKSP> ui;
    BackupListPanel* m_panel = nullptr;
};
