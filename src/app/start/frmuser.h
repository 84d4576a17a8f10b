#pragma once
#include <QWidget>
#include <memory>

#include "common/data/recordset.h"

namespace Ui {
class frmUser;
}
class QToolButton;

// The login users of the installation: a user name, a password and the agent
// code under which the user works. Browse state and edit state; only the
// password of an existing user can be changed, and a stored password is
// never shown.
class frmUser : public QWidget
{
    Q_OBJECT
public:
    explicit frmUser(QWidget* parent = nullptr);
    ~frmUser() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmUser& widgets() const { return *ui; }

    // Checks the boxes and writes the pending new user or password; false
    // when a check refused it or the write failed (the edit state stays).
    bool SaveCurrentEditing();
    // The button bar, by index 0..9.
    void cmdNavigasi_Click(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Pending { None, Add, Edit };

    void ShowUserRow();
    void SetUserLocks(bool locked);
    void AddUser();
    void EditUser();
    void DeleteUser();
    void CancelUserEdit();
    void ReadRows();
    void navigate(int index);
    QToolButton* button(int index) const;
    void pickAgent();
    void focusBox(const QString& name);

    std::unique_ptr<Ui::frmUser> ui;
    Recordset m_rows;
    QString m_loggedCode;
    Pending m_pending = Pending::None;
};
