#pragma once
#include <QWidget>

#include <memory>

class BackupListPanel;
namespace Ui {
class frmExtImptPKKImp;
}

// The RKSP restore window: the RKSPs held in shlbkp.mdb with a check box
// each, with filter, find and sorting; "&Restore" copies the checked ones
// back into the working database where they are missing and on request
// deletes them from the backup.
class frmExtImptPKKImp : public QWidget
{
    Q_OBJECT
public:
    explicit frmExtImptPKKImp(QWidget* parent = nullptr);
    ~frmExtImptPKKImp() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmExtImptPKKImp& widgets() const { return *ui; }

    void LoadBackupRksp();
    void cmdProses_Click();
    int CountCheckedRows() const;
    BackupListPanel* panel() const { return m_panel; }

private:
    std::unique_ptr<Ui::frmExtImptPKKImp> ui;
    QString m_connection;
    BackupListPanel* m_panel = nullptr;
};
