#pragma once
#include <QWidget>

#include <memory>

class QLineEdit;
namespace Ui { class frmLogin; }

// The login window: a user name and password checked against tblUser; a
// match records the user's agent code (setting 17), fills the main window's
// status bar and shows the main window. Opening it loads the main window hidden.
class frmLogin : public QWidget
{
    Q_OBJECT
public:
    // Throws KavError when the main window's load cannot read the database.
    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    // "&Login": true when the user was let in (the window is then closed).
    bool cmdLogin_Click();
    // "&Cancel": ends the program at once.
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void styleBox(int index, bool focused);

    std::unique_ptr<Ui::frmLogin> ui;
};
