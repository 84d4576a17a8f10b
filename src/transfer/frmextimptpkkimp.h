#pragma once
#include <QSqlDatabase>
#include <QWidget>

#include <memory>

namespace Ui {
class frmExtImptPKKImp;
}

// The RKSP restore window: the RKSPs held in shlbkp.mdb with a check box
// each; "&Restore" copies the checked ones back into the working database
// where they are missing and on request deletes them from the backup.
class frmExtImptPKKImp : public QWidget
{
    Q_OBJECT
public:
    explicit frmExtImptPKKImp(QWidget* parent = nullptr);
    ~frmExtImptPKKImp() override;

    Q_INVOKABLE void LoadBackupRksp();
    Q_INVOKABLE void cmdProses_Click();
    Q_INVOKABLE void chk_all_Click();
    int CountCheckedRows() const;

private:
    void setBusy(bool busy);
    std::unique_ptr<Ui::frmExtImptPKKImp> ui;
};
