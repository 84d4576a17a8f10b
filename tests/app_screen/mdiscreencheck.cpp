// Under a real X server and window manager (see screencheck.sh): the main
// window maximised, the customs-office window opened from its menu, a click
// on the main window's toolbar through the window manager, and two screen
// grabs of the child window, before and after the click, that must agree.
// With --top-level the child is taken out of the main window first, as a
// window of its own: the check must then fail, which shows that it can.
#include "app/start/appwiring.h"
#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "common/data/sessioncarryover.h"
#include "shell/windowregistry.h"
#include "common/dialogs/guibackend.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage grab(const QRect& r)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

// The share of pixels that two grabs of one place have in common.
double same(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 equal = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            equal += a.pixel(x, y) == b.pixel(x, y);
    return double(equal) / (qint64(a.width()) * a.height());
}

// The share of pixels of the main window's grey client area.
double grey(const QImage& a)
{
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) == qRgb(128, 128, 128);
    return a.isNull() ? 1 : double(n) / (qint64(a.width()) * a.height());
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const bool topLevel = app.arguments().contains(QStringLiteral("--top-level"));
    GuiBackend::install();
    AppWiring::install();
    mdiMain* main = nullptr;
    try {
        Database::openMain();
        LoadConfigMarks();
        main = mdiMain::instance();
    } catch (const KavError& e) {
        out << "cannot open the program folder: " << e.description() << '\n';
        return 2;
    }
    // As the login leaves it: this program's own logged-in agent.
    SessionCarryOver::instance().var_mKdagen = ReadSetting(17);
    main->showAfterLogin();
    wait(1500);
    MainMenus::trigger(main, QStringLiteral("mnuKPBC"));
    QWidget* child = WindowRegistry::instance().window(QStringLiteral("frmKpbc"));
    if (!child) {
        out << "the customs-office window did not open\n";
        return 2;
    }
    if (topLevel) {
        // The fault this check looks for: an unowned window of its own.
        const QPoint at = child->mapToGlobal(QPoint(0, 0));
        QMdiSubWindow* frame = ChildFormFrame(child);
        child->setParent(nullptr, Qt::Window);
        delete frame;
        child->move(at);
        child->show();
        child->raise();
        child->activateWindow();
    }
    wait(1500);
    QWidget* shown = ChildFormFrame(child) ? static_cast<QWidget*>(ChildFormFrame(child)) : child;
    const QRect area = QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()).adjusted(8, 30, -8, -8);
    const QImage before = grab(area);
    if (grey(before) > 0.5) {
        out << "the child window is not in view before the click\n";
        return 1;
    }
    // A spot of the main window's bars with no button on it.
    QWidget* bars = main->findChild<QWidget*>(QStringLiteral("cb"));
    const QPoint spot = bars->mapToGlobal(QPoint(bars->width() - 20, bars->height() / 2));
    const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                     {QStringLiteral("mousemove"), QString::number(spot.x()), QString::number(spot.y()),
                                      QStringLiteral("click"), QStringLiteral("1")});
    if (rc != 0) {
        out << "xdotool failed\n";
        return 2;
    }
    wait(1500);
    const QImage after = grab(area);
    // The whole screen after the click, for a look when the check fails.
    const QString save = qEnvironmentVariable("KAV_SCREENCHECK_SAVE");
    if (!save.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(save);
    const double kept = same(before, after);
    out << "child window " << (topLevel ? "(top-level) " : "") << "at " << area.x() << ',' << area.y() << ' '
        << area.width() << 'x' << area.height() << ": " << int(kept * 100) << "% unchanged after the toolbar click\n";
    if (kept < 0.95) {
        out << "FAIL: the active child window went out of view\n";
        return 1;
    }
    out << "PASS\n";
    return 0;
}
