// What a user waits for, from the menu command to the window painted, on the
// real program's start-up path (fonts, style, window wiring, the login).
//
// A fresh process (this program again, with --probe) starts as the program
// does, logs in through the login window, chooses the menu item, and stops
// the clock when the window is shown and painted; it then closes the window
// and opens it again (the reopen). The figures are medians over several fresh
// processes, under the offscreen platform and, when xvfb-run is present,
// under a real X server, on the 10,000-document database and on the 50,000
// RKSP / 30,000 JKSP one. The find of the RKSP browse list over every
// agent's documents is timed the same way, from the click on "Cari" to the
// list painted on the row found. Beside each figure, SQLite alone runs the
// statements the first open ran (the probe prints them).
#include "app/start/appstart.h"
#include "app/shell/appwiring.h"
#include "app/shell/mainmenus.h"
#include "app/shell/windowregistry.h"
#include "arrival/lists/frmlistpkk.h"
#include "common/dialogs/guibackend.h"
#include "platform/database.h"

#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeView>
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

// The statements a timed step ran, for SQLite alone in the parent.
void printStatements(const QStringList& statements)
{
    for (const QString& st : statements)
        std::printf("sql %s\n", qPrintable(QString(st).replace(u'\n', u' ')));
}

// The program's start up to the main window after the login.
QMainWindow* loggedIn()
{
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
    return main;
}

// The child: the program's start, the login, then the menu item twice.
int probe(int argc, char** argv, const QString& command, const QString& window)
{
    QApplication app(argc, argv);
    QMainWindow* main = loggedIn();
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
    QStringList statements;
    double first = 0;
    {
        Bench::StatementCounter c(true);
        first = open();
        statements = c.statements();
    }
    printStatements(statements);
    registry.window(window)->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    painted();
    const double again = open();
    std::printf("opened first=%.2f again=%.2f\n", first, again);
    std::fflush(stdout);
    std::_Exit(0);
}

// The child for the find: the RKSP browse list opened over the agent's
// documents ("QAV": every agent's), then the text found twice (the second
// after "Kosongkan"), each from the click to the list painted on the row.
int probeFind(int argc, char** argv, const QString& agent, const QString& needle)
{
    QApplication app(argc, argv);
    loggedIn();
    auto* list = qobject_cast<frmListPKK*>(WindowRegistry::instance().load(QStringLiteral("frmListPKK")));
    if (!list)
        probeFail("no RKSP browse list");
    list->GetMyCar(QStringLiteral("781"), agent);
    painted();
    auto* box = list->findChild<QLineEdit*>(QStringLiteral("txtCari"));
    auto* find = list->findChild<QPushButton*>(QStringLiteral("cmdCari"));
    auto* clear = list->findChild<QPushButton*>(QStringLiteral("cmd_clear"));
    auto* view = list->findChild<QTreeView*>(QStringLiteral("lvRKSP"));
    if (!box || !find || !clear || !view)
        probeFail("browse list without its find");
    auto once = [&]() -> double {
        QElapsedTimer t;
        t.start();
        box->setText(needle);
        find->click();
        painted();
        return Bench::elapsedMs(t);
    };
    QStringList statements;
    double first = 0;
    {
        Bench::StatementCounter c(true);
        first = once();
        statements = c.statements();
    }
    if (find->text() != QLatin1String("Next"))
        probeFail("the text was not found");
    const int row = view->currentIndex().row();
    printStatements(statements);
    clear->click();
    painted();
    const double again = once();
    std::printf("opened first=%.2f again=%.2f row=%d\n", first, again, row);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Times
{
    double first = 0, again = 0;
    int row = -1;
    QStringList statements;
};

Times runProbe(const QString& self, const QString& home, const QStringList& args, bool realX)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), realX ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (realX)
        p.start(QStringLiteral("xvfb-run"),
                QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"), self}
                    + args);
    else
        p.start(self, args);
    p.waitForFinished(120000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n');
    const QString line = lines.last();
    if (!line.startsWith(QLatin1String("opened"))) {
        std::fprintf(stderr, "bench_userwait: %s: %s\n", qPrintable(args.join(u' ')), qPrintable(line));
        std::exit(1);
    }
    Times r;
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("sql ")))
            r.statements << l.mid(4);
    for (const QString& part : line.split(u' ')) {
        const double v = part.section(u'=', 1).toDouble();
        if (part.startsWith(QLatin1String("first=")))
            r.first = v;
        else if (part.startsWith(QLatin1String("again=")))
            r.again = v;
        else if (part.startsWith(QLatin1String("row=")))
            r.row = int(v);
    }
    return r;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Five fresh processes after a warm-up; the medians beside SQLite alone
// running the statements of the first open.
void figure(const QString& caption, const QString& self, const QString& home, const QStringList& args, bool x,
            Bench::SqliteAlone& alone)
{
    runProbe(self, home, args, x);  // warm-up
    std::vector<double> first, again;
    Times t;
    for (int i = 0; i < 5; ++i) {
        t = runProbe(self, home, args, x);
        first.push_back(t.first);
        again.push_back(t.again);
    }
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : std::as_const(t.statements))
            alone.run(st);
    });
    std::printf("%s, %s: first %.1f ms, again %.1f ms (sqlite alone %.1f ms, %lld statements%s; %s)\n",
                qPrintable(caption), x ? "X server (Xvfb)" : "offscreen", medianOf(first), medianOf(again), sqliteMs,
                qlonglong(t.statements.size()),
                t.row >= 0 ? qPrintable(QStringLiteral(", row %1").arg(t.row)) : "", qPrintable(Bench::load()));
    std::fflush(stdout);
}

// The agenda number of the oldest or the newest RKSP.
QString agendaNumber(bool newest)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju FROM tblHeaderPKK WHERE kddok = '781' ORDER BY tgaju %1, "
                                                "noaju %1 LIMIT 1")
                                     .arg(newest ? QStringLiteral("DESC") : QString()));
    return q.next() ? q.value(0).toString() : QString();
}

void runAll(const SyntheticDb::Options& options, bool realX)
{
    Bench::Home home(options);
    const SyntheticDb::Summary& s = home.summary();
    std::printf("working database: %d RKSPs, %d JKSPs, %d arrival rows (built in %.0f ms)\n", s.rksp, s.jksp,
                s.arrivalRows, home.buildMs());
    const QString oldest = agendaNumber(false), newest = agendaNumber(true);
    Database::closeMain();
    Bench::SqliteAlone alone(home.databaseFile());
    const QString self = QCoreApplication::applicationFilePath();
    // KAV_BENCH_WINDOWS=frmRKSP,frmJKSP times only those windows (frmListPKK
    // the find too).
    const QStringList only = qEnvironmentVariable("KAV_BENCH_WINDOWS").split(u',', Qt::SkipEmptyParts);
    for (bool x : {false, true}) {
        if (x && !realX)
            continue;
        for (const Item& item : kItems) {
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(item.window)))
                continue;
            figure(QString::fromLatin1(item.caption), self, home.path(),
                   {QStringLiteral("--probe"), QString::fromLatin1(item.command), QString::fromLatin1(item.window)}, x,
                   alone);
        }
        if (!only.isEmpty() && !only.contains(QStringLiteral("frmListPKK")))
            continue;
        for (const auto& [which, needle] : {std::pair{"oldest", oldest}, std::pair{"newest", newest}})
            figure(QStringLiteral("Browse > RKSP, every agent's: find the %1 document (\"%2\")").arg(which, needle),
                   self, home.path(), {QStringLiteral("--probe-find"), QStringLiteral("QAV"), needle}, x, alone);
    }
    Database::openMain();
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    if (argc > 3 && qstrcmp(argv[1], "--probe-find") == 0)
        return probeFind(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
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
