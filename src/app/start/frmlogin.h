#pragma once
#include <QWidget>

#include <memory>

class QLineEdit;
namespace Ui { class frmLogin; }

// The login window: a user name and password checked against tblUser; a
// match records the user's agent code (setting 17), fills the main window's
// status bar and shows the main window. Once it is painted it loads the main
// window hidden, so the login is on the screen without waiting for the main
// window's menus and toolbars.
class frmLogin : public QWidget
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmLogin& widgets() const { return *ui; }

    // "&Login": true when the user was let in (the window is then closed).
    bool cmdLogin_Click();
    // "&Cancel": ends the program at once.
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void styleBox(int index, bool focused);
    // Builds the main window, hidden, unless it is there already.
    static void loadMainWindow();
    // Records what a queue run killed before it could record its answer left.
    static void recordUnfinishedQueue();

    std::unique_ptr<Ui::frmLogin> ui;
    bool m_mainAsked = false;
};
