#pragma once
#include <QList>
#include <QWidget>
#include <memory>

#include "app/start/userrules.h"
#include "common/data/recordset.h"
#include "common/dialogs/typedinput.h"

namespace Ui {
class frmUser;
}
class QCloseEvent;
class QLineEdit;
class QToolButton;

// The window's bar, "cmdNavigasi_0" on, in order: the first, previous, next
// and last user, "Tambah", "Ubah", "Hapus", "Simpan", "Batal" and "Keluar".
enum class UserButton { First = 0, Previous, Next, Last, Add, Edit, Delete, Save, Cancel, Close };

// The login users of the installation: a user name, a password and the agent
// code under which the user works. Browse state and edit state; only the
// password of an existing user can be changed, and a stored password is
// never shown.
class frmUser : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmUser(QWidget* parent = nullptr);
    ~frmUser() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmUser& widgets() const { return *ui; }

    // Checks the boxes and writes the pending new user or password; false
    // when a check refused it or the write failed (the edit state stays).
    bool SaveCurrentEditing();
    // A button of the bar by its name.
    QToolButton* button(UserButton b) const;

protected:
    void closeEvent(QCloseEvent* event) override;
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
    // The rows read again, the one of that row number shown (else the last).
    void ShowRowAgain(qint64 rowId);
    // First, Previous, Next or Last.
    void navigate(UserButton b);
    void cmdNavigasi_Click(UserButton b);
    void pickAgent();
    // The box of a field a failed check names.
    QLineEdit* box(UserRules::Field field) const;

    std::unique_ptr<Ui::frmUser> ui;
    QList<QToolButton*> m_bar;
    Recordset m_rows;
    QString m_loggedCode;
    Pending m_pending = Pending::None;
};
