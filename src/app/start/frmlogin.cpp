#include "app/start/frmlogin.h"
#include "ui_frmlogin.h"

#include "app/start/helpcommands.h"
#include "app/start/logincheck.h"
#include "app/start/starttrace.h"
#include "common/data/sessioncarryover.h"
#include "app/start/mdimain.h"
#include "app/start/programend.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/text/regional.h"
#include "edi/exchange/queuejournal.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDate>
#include <QTimer>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFocusEvent>

namespace {
// The login window's colours, as red, green, blue.
const char* const kFocusedBox = "rgb(253, 255, 221)";
const char* const kIdleBox = "rgb(254, 255, 242)";
const char* const kFrameBorder = "rgb(192, 192, 255)";
const char* const kFrameFill = "rgb(224, 224, 224)";
}

frmLogin::frmLogin(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmLogin>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    ui->Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: rgb(236, 240, 248); }"));
    ui->Shape1->lower();
    ui->Shape2_0->hide();
    ui->Shape2_1->hide();
    styleBox(0, false);
    styleBox(1, false);

    InstallUpperCase(ui->txtUsername);
    for (QLineEdit* box : {ui->txtUsername, ui->txtPassword})
        box->installEventFilter(this);
    connect(ui->txtUsername, &QLineEdit::returnPressed, this, [this] { ui->txtPassword->setFocus(); });
    connect(ui->txtPassword, &QLineEdit::returnPressed, this, [this] { cmdLogin_Click(); });
    connect(ui->cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    // Placed against a main window already built; while there is none, or
    // it is still hidden (not yet maximised), the login is centred on the
    // screen, where the main window will be. The main window is built once
    // this window is painted (paintEvent).
    mdiMain* main = mdiMain::existing();
    if (main)
        PlaceChildForm(this);
    if (!main || !main->isVisible())
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    QDir::setCurrent(ProgramFolder::path());
}

frmLogin::~frmLogin() = default;

void frmLogin::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_mainAsked)
        return;
    m_mainAsked = true;
    StartTrace::mark("login window painted");
    // After this paint is on the screen: the event loop runs the build next.
    QTimer::singleShot(0, this, &frmLogin::loadMainWindow);
}

void frmLogin::loadMainWindow()
{
    try {
        mdiMain::instance();
    } catch (const KavError&) {
        // A main window that cannot load is tried again by the login, which
        // tells the user why (cmdLogin_Click).
    }
}

void frmLogin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ui->Shape1->setGeometry(0, 0, width(), height());
}

void frmLogin::styleBox(int index, bool focused)
{
    QLineEdit* box = index == 0 ? ui->txtUsername : ui->txtPassword;
    QString style = QStringLiteral("QLineEdit { background: %1; }").arg(QLatin1String(focused ? kFocusedBox : kIdleBox));
    if (index == 1)
        style += QStringLiteral(" QLineEdit { lineedit-password-character: 42; }");
    box->setStyleSheet(style);
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    const int index = watched == ui->txtUsername ? 0 : watched == ui->txtPassword ? 1 : -1;
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    auto* box = static_cast<QLineEdit*>(watched);
    QFrame* frame = index == 0 ? ui->Shape2_0 : ui->Shape2_1;
    if (event->type() == QEvent::FocusIn) {
        frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; }").arg(QLatin1String(kFrameBorder)));
        frame->show();
        styleBox(index, true);
        SelectAllText(box);
    } else if (event->type() == QEvent::FocusOut) {
        styleBox(index, false);
        box->setText(box->text().toUpper());
        frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; background: %2; }")
                                 .arg(QLatin1String(kFrameBorder), QLatin1String(kFrameFill)));
    }
    return QWidget::eventFilter(watched, event);
}

bool frmLogin::cmdLogin_Click()
{
    // Both boxes upper-case their text when they are left; "&Login" pressed
    // by Alt+L or Enter leaves neither, so the texts are upper-cased here
    // first, as leaving them would.
    for (QLineEdit* box : {ui->txtUsername, ui->txtPassword})
        box->setText(box->text().toUpper());
    const QString user = ui->txtUsername->text();
    const QString password = ui->txtPassword->text();
    try {
        if (!LoginCheck::checkUser(user, password)) {
            MsgBox(QStringLiteral("Nama user atau password salah."), MsgBoxFlag::OKOnly | MsgBoxFlag::Information,
                   MsgTitle());
            ui->txtUsername->setFocus();
            return false;
        }
        QDir::setCurrent(ProgramFolder::path());
        recordUnfinishedQueue();
        mdiMain* main = mdiMain::instance();
        main->setPanelText(3, ui->txtUsername->text());
        main->setPanelVisible(4, false);
        main->setPanelVisible(5, false);
        main->setPanelVisible(6, false);
        const QString sep(Regional::current().dateSeparator);
        main->setPanelText(9, QDate::currentDate().toString(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep
                                                            + QStringLiteral("yyyy")));
        SessionCarryOver::instance().userName = user;
        // Shown before this window closes, so a window is always open.
        main->showAfterLogin();
        close();
        return true;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmLogin::recordUnfinishedQueue()
{
    // A program killed after the translator took a message left its answer
    // unrecorded, and the document as it was then. It is recorded before any
    // window can change the document: left for the next queue run, a change
    // made first would be marked queued under the message that holds the
    // document as it was, or (no longer READY) its message would go out
    // beside the one queued after the change.
    try {
        QueueJournal::RecordLeftover();
    } catch (const KavError& e) {
        // The queue log that cannot be read is set aside and named; the
        // login goes on.
        ShowErrorMessage(e);
    }
}

void frmLogin::cmdCancel_Click() { ProgramEnd::now(0); }
