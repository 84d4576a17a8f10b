// What a user waits for, from the menu command to the window painted, on the
// real program's start-up path (fonts, style, window wiring, the login).
//
// A fresh process (this program again, with --probe) starts as the program
// does, logs in through the login window, chooses the menu item, and stops
// the clock when the window is shown and painted; it then closes the window
// and opens it again (the reopen). The figures are medians over several fresh
// processes, under the offscreen platform and, when xvfb-run is present,
// under a real X server, on the 10,000-document database and on the 50,000
// RKSP / 30,000 JKSP one.
#include "app/appstart.h"
#include "app/appwiring.h"
#include "app/mainmenus.h"
#include "app/windowregistry.h"
#include "common/guibackend.h"
#include "platform/database.h"

#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Item
{
    const char* command;
    const char* window;
    const char* caption;
};

const Item kItems[] = {
    {"mnurksp", "frmRKSP", "Aplikasi > R K S P (entry window)"},
    {"mnuJKSP", "frmJKSP", "Aplikasi > J K S P (entry window)"},
    {"bs_rksp", "frmListPKK", "Browse > RKSP"},
    {"mnuResponBC10", "frmBC10", "Transfer EDI > Respon > RKSP/JKSP (BC 1.0)"},
    {"mnuPrintRKSP", "frmPrintRKSP", "Aplikasi > Pencetakan > R K S P"},
    {"mnuPrintJKSP", "frmPrintJKSP", "Aplikasi > Pencetakan > J K S P"},
    {"mnuKonstrukRKSP", "frmGenRKSP", "Transfer EDI > Bentuk EDIFACT > R K S P"},
    {"mnuKonstrukJKSP", "frmGenJKSP", "Transfer EDI > Bentuk EDIFACT > J K S P"},
    {"mnuUnqueuedRKSP", "frmDokunq", "Transfer EDI > Batal EDIFACT > RKSP / JKSP"},
    {"mnuLog", "frmLogKom", "Transfer EDI > Log Komunikasi"},
};

[[noreturn]] void probeFail(const char* what)
{
    std::printf("probe-failed %s\n", what);
    std::fflush(stdout);
    std::_Exit(1);
}

// Events until the condition holds (at most 30 s).
template <typename Condition>
void waitFor(Condition done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Shown, then painted: the paint events run and, on a real X server, the
// server has had the requests.
void painted()
{
    QApplication::processEvents();
    QGuiApplication::sync();
    QApplication::processEvents();
}

// The child: the program's start, the login, then the menu item twice.
int probe(int argc, char** argv, const QString& command, const QString& window)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    GuiBackend::install();
    AppWiring::install();
    QWidget* login = AppStart::run({});
    if (!login || login->objectName() != QLatin1String("frmLogin"))
        probeFail("no login window");
    painted();
    auto* user = login->findChild<QLineEdit*>(QStringLiteral("txtUsername"));
    auto* password = login->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    auto* ok = login->findChild<QPushButton*>(QStringLiteral("cmdLogin"));
    if (!user || !password || !ok)
        probeFail("login window without its boxes");
    user->setText(QStringLiteral("OPERATOR"));
    password->setText(QStringLiteral("RAHASIA"));
    ok->click();
    QMainWindow* main = nullptr;
    waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible())
                main = m;
        return main && main->windowHandle() && main->windowHandle()->isExposed();
    });
    if (!main)
        probeFail("no main window after the login");
    painted();

    WindowRegistry& registry = WindowRegistry::instance();
    auto open = [&]() -> double {
        QElapsedTimer t;
        t.start();
        MainMenus::trigger(main, command);
        waitFor([&] {
            QWidget* w = registry.window(window);
            return w && w->isVisible();
        });
        painted();
        if (!registry.window(window))
            probeFail("the menu item showed no window");
        return Bench::elapsedMs(t);
    };
    const double first = open();
    registry.window(window)->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    painted();
    const double again = open();
    std::printf("opened first=%.2f again=%.2f\n", first, again);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Times
{
    double first = 0, again = 0;
};

Times runProbe(const QString& self, const QString& home, const Item& item, bool realX)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), realX ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList args = {QStringLiteral("--probe"), QString::fromLatin1(item.command),
                              QString::fromLatin1(item.window)};
    if (realX)
        p.start(QStringLiteral("xvfb-run"),
                QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"), self}
                    + args);
    else
        p.start(self, args);
    p.waitForFinished(120000);
    const QString line = QString::fromLatin1(p.readAllStandardOutput()).trimmed().section(u'\n', -1);
    if (!line.startsWith(QLatin1String("opened"))) {
        std::fprintf(stderr, "bench_userwait: %s did not open %s: %s\n", item.command, item.window, qPrintable(line));
        std::exit(1);
    }
    Times r;
    for (const QString& part : line.split(u' ')) {
        const double v = part.section(u'=', 1).toDouble();
        if (part.startsWith(QLatin1String("first=")))
            r.first = v;
        else if (part.startsWith(QLatin1String("again=")))
            r.again = v;
    }
    return r;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void runAll(const SyntheticDb::Options& options, bool realX)
{
    Bench::Home home(options);
    const SyntheticDb::Summary& s = home.summary();
    std::printf("working database: %d RKSPs, %d JKSPs, %d arrival rows (built in %.0f ms)\n", s.rksp, s.jksp,
                s.arrivalRows, home.buildMs());
    Database::closeMain();
    const QString self = QCoreApplication::applicationFilePath();
    for (bool x : {false, true}) {
        if (x && !realX)
            continue;
        for (const Item& item : kItems) {
            // KAV_BENCH_WINDOWS=frmRKSP,frmJKSP times only those windows.
            const QStringList only = qEnvironmentVariable("KAV_BENCH_WINDOWS").split(u',', Qt::SkipEmptyParts);
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(item.window)))
                continue;
            runProbe(self, home.path(), item, x);  // warm-up
            std::vector<double> first, again;
            for (int i = 0; i < 5; ++i) {
                const Times t = runProbe(self, home.path(), item, x);
                first.push_back(t.first);
                again.push_back(t.again);
            }
            std::printf("%s, %s: first open %.1f ms, again %.1f ms\n", item.caption, x ? "X server (Xvfb)" : "offscreen",
                        medianOf(first), medianOf(again));
            std::fflush(stdout);
        }
    }
    Database::openMain();
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    if (argc > 3 && qstrcmp(argv[1], "--probe") == 0)
        return probe(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    const bool realX = !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
    if (!realX)
        std::printf("xvfb-run is not installed: offscreen figures only\n");
    runAll(SyntheticDb::Options(), realX);
    if (qEnvironmentVariableIntValue("KAV_BENCH_SMALL") == 0) {
        SyntheticDb::Options large;
        large.rksp = 50000;
        large.jksp = 30000;
        large.jkspArrivalRows = 5;
        runAll(large, realX);
    }
    return 0;
}
