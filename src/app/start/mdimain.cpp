#include "app/start/mdimain.h"
#include "ui_mdimain.h"

#include "app/start/appversion.h"
#include "app/start/frmabout.h"
#include "app/start/fversion.h"
#include "app/start/helpcommands.h"
#include "shell/entryform.h"
#include "shell/mainmenus.h"
#include "common/data/sessioncarryover.h"
#include "shell/maintoolbar.h"
#include "app/start/programend.h"
#include "platform/runandwait.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/frma_bar.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/workguard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

namespace {
QPointer<mdiMain>& theMain()
{
    static QPointer<mdiMain> w;
    return w;
}
}

mdiMain* mdiMain::instance()
{
    if (!theMain()) {
        auto* w = new mdiMain;
        theMain() = w;
        try {
            w->load();
        } catch (...) {
            delete w;
            throw;
        }
    }
    return theMain();
}

mdiMain* mdiMain::existing() { return theMain(); }

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::mdiMain>())
{
    ui->setupUi(this);
    setWindowTitle(AppVersion::caption());
    // The grey client area that holds the child windows.
    ui->mdiClient->setBackground(QColor(128, 128, 128));
    // A child window that comes to the front, goes behind, is hidden or
    // closed has the whole client area painted again: only repainting the
    // parts the window system reports left another window's contents inside
    // the frame of the window now in front until the next click.
    connect(ui->mdiClient, &QMdiArea::subWindowActivated, this, [this] { repaintChildrenSoon(); });
    // A child window that closes gives the front to the window used before
    // it, not to the next one made after it (the area's default).
    ui->mdiClient->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(ui->mdiClient, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) { childActivated(frame); });
    // Qt moves the focus on to the next control in the main window's tab
    // order when the control that had it is hidden or disabled, and puts it
    // on the first control when the main window comes back to the front
    // with none: both bring whichever child window holds that control to the
    // front, mostly the first one opened. The window in front stays there
    // (a window that disables itself while it works, and the main window
    // disabled under a box of its own); a window that closes gives the front
    // to the one used before it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) { focusMoved(from, to); });
    // The area scrolls to a window that reaches past its edges by moving the
    // pixels already painted: overlapping windows are painted anew after it.
    connect(ui->mdiClient->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { repaintChildrenSoon(); });
    connect(ui->mdiClient->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { repaintChildrenSoon(); });
    ui->mdiClient->viewport()->installEventFilter(this);

    static const char* const captions[9] = {"", "User Name:", "", "", "Time Log-in:", "", "", "Date:", ""};
    for (int i = 0; i < 9; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(captions[i]), ui->StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 2 ? 120 : 40);
        ui->StatusBar1->addWidget(panel, i == 0 ? 1 : 0);
        m_panels << panel;
    }
    MainMenus::install(this);
    MainToolbar::install(this);
    WindowRegistry::instance().setMainWindow(this);
}

mdiMain::~mdiMain()
{
    // Gone for the child windows that go with it, not only once it is gone.
    if (WindowRegistry::instance().mainWindow() == this)
        WindowRegistry::instance().setMainWindow(nullptr);
}

QMdiArea* mdiMain::mdiArea() const { return ui->mdiClient; }

QWidget* mdiMain::mainToolbar() const { return ui->Toolbar1; }

// The menu bar holds the menu tree's top-level menus only.
QList<QAction*> mdiMain::mainMenus() const { return menuBar()->actions(); }

void mdiMain::setItemVisible(const QString& name, bool visible)
{
    // By name, so the steps hold whoever built the menu tree.
    for (QAction* a : findChildren<QAction*>(name))
        a->setVisible(visible);
}

void mdiMain::load()
{
    if (!Database::main().isOpen())
        Database::openMain();
    // A missing or unusual mark leaves both items as they are.
    const QString media = ConfigMark(QStringLiteral("003"));
    SessionCarryOver::instance().flg_media = TransportMediaOfMark(media);
    if (media == QLatin1String("1")) {
        setItemVisible(QStringLiteral("mnuShowKapal"), true);
        setItemVisible(QStringLiteral("mnuMasterKapal"), false);
    } else if (media == QLatin1String("2")) {
        setItemVisible(QStringLiteral("mnuShowKapal"), false);
        setItemVisible(QStringLiteral("mnuMasterKapal"), true);
    }
    const bool gatewayClient = GatewayClientFlag();
    setItemVisible(QStringLiteral("mngateWay"), !gatewayClient);
    setItemVisible(QStringLiteral("mn_get_sts"), gatewayClient);
}

void mdiMain::showAfterLogin()
{
    showMaximized();
    raise();
    activateWindow();
}

void mdiMain::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= m_panels.size())
        m_panels[panel - 1]->setText(text);
}

QString mdiMain::panelText(int panel) const
{
    return (panel >= 1 && panel <= m_panels.size()) ? m_panels[panel - 1]->text() : QString();
}

void mdiMain::setPanelVisible(int panel, bool visible)
{
    if (panel >= 1 && panel <= m_panels.size())
        m_panels[panel - 1]->setVisible(visible);
}

bool mdiMain::isPanelVisible(int panel) const
{
    return panel >= 1 && panel <= m_panels.size() && !m_panels[panel - 1]->isHidden();
}

bool mdiMain::askExit()
{
    // A run that holds the guard (a build, a queue, a backup) is not cut
    // off: the clerk is told which one runs, and asked again after it.
    if (WorkGuard::Running()) {
        MsgBox(WorkGuard::RefusalText(WorkGuard::RunningWork()), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return false;
    }
    // The windows that hold typed input (each asked itself) are named before
    // the question: the program's end drops what they hold.
    QStringList holding;
    QList<QWidget*> windows;
    for (QMdiSubWindow* frame : ui->mdiClient->subWindowList())
        if (frame->widget())
            windows << frame->widget();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != this && !windows.contains(top))
            windows << top;
    for (QWidget* w : windows)
        if (HoldsTypedInput(w))
            holding << QStringLiteral("- ") + w->windowTitle().trimmed();
    QString question = QStringLiteral("Anda ingin keluar dari Zezaz Kavrindolo?");
    if (!holding.isEmpty())
        question = QStringLiteral("Data belum disimpan pada jendela:\n") + holding.join(u'\n') + QStringLiteral("\n\n")
            + question;
    const int answer = MsgBox(question,
                              MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Information, MsgTitle());
    if (answer != MsgBoxResult::Yes)
        return false;
    ProgramEnd::now(0);
    return true;
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    // The window itself never closes: on Yes the program ends, on No nothing happens.
    event->ignore();
    askExit();
}

bool mdiMain::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* viewport = ui->mdiClient->viewport();
    if (watched == viewport) {
        if (event->type() == QEvent::ChildAdded) {
            // The frames of the child windows: watched for their own changes.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                frame->installEventFilter(this);
        } else if (event->type() == QEvent::ChildRemoved) {
            repaintChildrenSoon();
        }
    } else if (qobject_cast<QMdiSubWindow*>(watched) && static_cast<QWidget*>(watched)->parentWidget() == viewport) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::WindowStateChange:
            repaintChildrenSoon();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiMain::repaintChildrenSoon()
{
    if (m_repaintPending)
        return;
    m_repaintPending = true;
    QTimer::singleShot(0, this, [this] {
        m_repaintPending = false;
        // The area's viewport and everything on it, each control on its
        // own: a control that fills its background is left out of its
        // parent's repaint.
        QWidget* viewport = ui->mdiClient->viewport();
        viewport->update();
        for (QWidget* w : viewport->findChildren<QWidget*>())
            if (w->isVisible())
                w->update();
    });
}

QMdiSubWindow* mdiMain::frameOf(const QWidget* w) const
{
    for (; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(w)))
            return frame->mdiArea() == ui->mdiClient ? frame : nullptr;
    return nullptr;
}

QMdiSubWindow* mdiMain::usedBefore(const QMdiSubWindow* except) const
{
    for (auto it = m_used.crbegin(); it != m_used.crend(); ++it) {
        QMdiSubWindow* frame = *it;
        if (frame && frame != except && frame->isVisible() && !frame->isMinimized() && frame->widget()
            && !frame->widget()->isHidden())
            return frame;
    }
    return nullptr;
}

void mdiMain::childActivated(QMdiSubWindow* frame)
{
    // What Qt brings forward while the front is being put back is not a use.
    if (!frame || m_frontPending)
        return;
    m_used.removeAll(frame);
    m_used.removeAll(QPointer<QMdiSubWindow>());
    m_used.append(frame);
}

void mdiMain::focusMoved(QWidget* from, QWidget* to)
{
    QMdiSubWindow* into = frameOf(to);
    if (m_frontPending || !isEnabled())
        return;
    QMdiSubWindow* front = nullptr;
    for (auto it = m_used.crbegin(); it != m_used.crend() && !front; ++it)
        front = *it;
    if (!front)
        return;
    if (!to) {
        // The control in front lost the focus without another taking it (the
        // window disabled itself while it works): the frame holds it, so the
        // main window, back in front, gives it no other window.
        if (from && frameOf(from) == front && front->isVisible() && front->widget() && !front->widget()->isHidden()
            && !from->isEnabled()) {
            QPointer<QMdiSubWindow> held = front;
            QTimer::singleShot(0, this, [this, held] {
                const QWidget* now = focusWidget();
                if (held && held->isVisible() && (!now || !now->isEnabled() || !now->isVisible()))
                    held->setFocus(Qt::OtherFocusReason);
            });
        }
        return;
    }
    if (!into || into == front)
        return;
    // The user chose the window: a click, or a key from a control in use.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // Closed or minimised: the front goes to the window used before it.
    const bool closing = !front->isVisible() || front->isMinimized() || !front->widget() || front->widget()->isHidden();
    if (from && from->isVisible() && from->isEnabled() && !closing)
        return;
    QPointer<QMdiSubWindow> target = closing ? usedBefore(front) : front;
    if (!target)
        return;
    // Once Qt is done moving the focus.
    m_frontPending = true;
    QPointer<QMdiSubWindow> closed = front;
    QTimer::singleShot(0, this, [this, target, closed] {
        m_frontPending = false;
        if (!target || !target->isVisible())
            return;
        // A window opened meanwhile (a menu item that closed one window and
        // opened another, or the same one anew in another mode) is the one
        // the user asked for: it keeps the front.
        QMdiSubWindow* opened = ui->mdiClient->activeSubWindow();
        if (opened && opened != target && opened->isVisible() && (opened == closed || !m_used.contains(opened))) {
            opened->raise();
            childActivated(opened);
            return;
        }
        ui->mdiClient->setActiveSubWindow(target);
        childActivated(target);
        if (!target->widget() || !target->widget()->isEnabled() || !target->isAncestorOf(QApplication::focusWidget()))
            target->setFocus(Qt::OtherFocusReason);
    });
}

void mdiMain::mnuKeluar_Click() { askExit(); }

void mdiMain::mnuCompact_Click()
{
    const WorkGuard work(QStringLiteral("Compact DataBase"));
    if (!work)
        return;
    SetBusyCursor(true, this);
    frmA_bar* bar = frmA_bar::instance(this);
    bar->show();
    LetEventsThrough();
    bool done = false;
    KavError failure(0, QString());
    try {
        Database::compactMain();
        done = true;
    } catch (const KavError& e) {
        failure = e;
    }
    if (!done && !Database::main().isOpen()) {
        try {
            Database::openMain();
        } catch (const KavError&) {
            // Reported with the compaction's own error below.
        }
    }
    // The bar is filled and closed before the answer, whatever it is.
    if (frmA_bar* open = frmA_bar::openInstance())
        open->max_br();
    SetBusyCursor(false, this);
    if (done)
        MsgBox(QStringLiteral("Proses Compact DataBase berhasil !!!"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information,
               MsgTitle());
    else
        ShowErrorMessage(failure);
}

void mdiMain::mnuUserGuide_Click()
{
    // The manual of the transport mark when it is in the program folder, else
    // the guide shipped with the program, in a window of its own here.
    const QString file = HelpCommands::userGuideFile(LoadedConfigMarks().mark003);
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    if (!m_guide) {
        const QString page = HelpCommands::userGuidePage();
        if (page.isEmpty())
            return;
        auto* guide = new QTextBrowser(this);
        guide->setObjectName(QStringLiteral("frmUserGuide"));
        guide->setWindowTitle(QStringLiteral("User Guide"));
        guide->setAttribute(Qt::WA_DeleteOnClose);
        guide->setOpenExternalLinks(true);
        guide->setHtml(page);
        guide->resize(640, 480);
        m_guide = guide;
        PlaceChildForm(guide);
        if (!ChildFormFrame(guide))
            guide->setWindowFlag(Qt::Window);
    }
    ShowAndActivate(m_guide);
}

void mdiMain::mnuRunKORVU_Click()
{
    QString program;
    try {
        program = HelpCommands::translatorProgram(ReadSetting(13));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (program.isEmpty()) {
        ShowMBox(QStringLiteral("Setting direktori Trenvik salah."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        return;
    }
    const QString folder = QFileInfo(program).absolutePath();
    // The translator's own window writes in its folder as the runs do.
    const WorkGuard work(QStringLiteral("Translator"));
    if (!work)
        return;
    QDir::setCurrent(folder);
    QString error;
    const bool ran = RunAndWait(program, {}, folder, &error);
    QDir::setCurrent(ProgramFolder::path());
    // A run that ends is its own report; only a program that could not be
    // started is told, with the reason.
    if (!ran)
        ShowMBox(HelpCommands::translatorFailedText(error), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
}

void mdiMain::mnuHistory_Click()
{
    QString text;
    try {
        text = HelpCommands::versionHistory();
    } catch (const KavError& e) {
        MsgBox(e.description(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, QString::number(e.number()));
        return;
    }
    if (!m_history) {
        m_history = new fVersion(this);
        m_history->setHistory(text);
        PlaceChildForm(m_history);
    } else {
        m_history->setHistory(text);
    }
    ShowAndActivate(m_history);
}

void mdiMain::mnuAbout_Click()
{
    // The window places itself as it loads.
    frmAbout about(this);
    DialogSeam::runModal(&about, [&about] { about.exec(); });
}
