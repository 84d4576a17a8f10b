// Start-up to the login window on the synthetic working database.
//
// The start is measured as the user meets it: a fresh process is started
// (this program again, with --probe) on the program folder, and the time runs
// until that process has its login window shown and painted. Each probe also
// reports its own split (database open, window built) so a slow part can be
// named. The baseline opens the same file with SQLite alone and runs the
// statements the start-up needs.
#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "common/dialogs/guibackend.h"
#include "platform/database.h"
#include "platform/passwordhash.h"

#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

#include <QStandardPaths>
#ifdef KAV_HAVE_XCB
#include <poll.h>
#include <xcb/xcb.h>
#endif

namespace {

// The child: what main() does, up to the login window on screen.
int probe(int argc, char** argv)
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    GuiBackend::installProgramFont();
    GuiBackend::install();
    AppWiring::install();
    const double appMs = Bench::elapsedMs(t);
    QWidget* first = AppStart::run({});
    const double runMs = Bench::elapsedMs(t);
    if (!first || first->objectName() != QLatin1String("frmLogin")) {
        std::printf("probe-failed %s\n", first ? qPrintable(first->objectName()) : "none");
        return 1;
    }
    // Shown means painted: let the first expose and paint happen.
    QApplication::processEvents();
    const double shownMs = Bench::elapsedMs(t);
    std::printf("login-ready app=%.2f start=%.2f shown=%.2f\n", appMs, runMs - appMs, shownMs - runMs);
    std::fflush(stdout);
    std::_Exit(0);
}

#ifdef KAV_HAVE_XCB
// Under an X server (xvfb-run): each program started again and again, turn
// about, the time from the process start until the X server maps its first
// window (the program's login window), as a user at the screen sees it.
// Each is killed once its window is mapped. Started turn about, the
// programs meet the same load, so their ratio holds on a busy machine.
// Prints one line per program: "mapped <ms> <ms> ...".
int mapped(const QStringList& programs, const QString& home, int runs)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::printf("mapped-failed no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    std::vector<std::vector<double>> times(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (qsizetype k = 0; k < programs.size(); ++k) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c))
                free(e);
            QProcess p;
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer t;
            t.start();
            p.start(programs[k], {});
            double ms = -1;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            while (ms < 0 && t.elapsed() < 30000) {
                if (::poll(&fd, 1, 100) <= 0)
                    continue;
                while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                    if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY
                        && !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect && ms < 0)
                        ms = Bench::elapsedMs(t);
                    free(e);
                }
            }
            p.kill();
            p.waitForFinished(10000);
            if (ms < 0) {
                std::printf("mapped-failed %s mapped no window\n", qPrintable(programs[k]));
                return 1;
            }
            times[k].push_back(ms);
        }
    }
    for (const std::vector<double>& v : times) {
        std::printf("mapped");
        for (double ms : v)
            std::printf(" %.2f", ms);
        std::printf("\n");
    }
    std::fflush(stdout);
    xcb_disconnect(c);
    return 0;
}
#endif

struct ProbeTimes
{
    double total = 0, app = 0, start = 0, shown = 0;
};

ProbeTimes runProbe(const QString& self, const QString& home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KAVRINDOLO_HOME"), home);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(self, {QStringLiteral("--probe")});
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    ProbeTimes r;
    r.total = Bench::elapsedMs(t);
    p.waitForFinished(30000);
    const QString line = QString::fromLatin1(out).trimmed();
    if (!line.startsWith(QLatin1String("login-ready"))) {
        std::fprintf(stderr, "bench_startup: the probe did not reach the login window: %s\n", qPrintable(line));
        std::exit(1);
    }
    for (const QString& part : line.split(u' ')) {
        const double v = part.section(u'=', 1).toDouble();
        if (part.startsWith(QLatin1String("app=")))
            r.app = v;
        else if (part.startsWith(QLatin1String("start=")))
            r.start = v;
        else if (part.startsWith(QLatin1String("shown=")))
            r.shown = v;
    }
    return r;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    if (argc > 1 && qstrcmp(argv[1], "--probe") == 0)
        return probe(argc, argv);
#ifdef KAV_HAVE_XCB
    // --mapped <home> <runs> <program>...
    if (argc > 4 && qstrcmp(argv[1], "--mapped") == 0) {
        QCoreApplication core(argc, argv);
        QStringList programs;
        for (int i = 4; i < argc; ++i)
            programs << QString::fromLocal8Bit(argv[i]);
        return mapped(programs, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
#endif

    QApplication app(argc, argv);
    Bench::Home home;
    const QString file = home.databaseFile();
    const SyntheticDb::Summary& s = home.summary();
    std::printf("working database: %d RKSPs, %d JKSPs, %d arrival rows, %d agents, %d ships (built in %.0f ms)\n",
                s.rksp, s.jksp, s.arrivalRows, s.agents, s.ships, home.buildMs());
    Database::closeMain();

    // Start-up in a fresh process, as the user meets it.
    const QString self = QCoreApplication::applicationFilePath();
    runProbe(self, home.path());  // warm-up
    std::vector<double> total, appPart, startPart, shownPart;
    for (int i = 0; i < 7; ++i) {
        const ProbeTimes p = runProbe(self, home.path());
        total.push_back(p.total);
        appPart.push_back(p.app);
        startPart.push_back(p.start);
        shownPart.push_back(p.shown);
    }


    // SQLite alone: open the file with the program's settings and run what
    // the start-up reads (password hash, configuration marks, settings row).
    const double sqliteMs = Bench::median([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        {
            sqlite3_stmt* st = nullptr;
            const char* statements[] = {
                "SELECT value FROM kav_meta WHERE key = 'dbpassword'", "PRAGMA journal_mode=WAL",
                "PRAGMA synchronous=NORMAL", "SELECT mark FROM tblconfigurasi WHERE code = '003'",
                "SELECT mark FROM tblconfigurasi WHERE code = '006'", "SELECT COUNT(*) FROM tblSetting",
                "SELECT * FROM tblSetting"};
            for (const char* sql : statements) {
                sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
                while (sqlite3_step(st) == SQLITE_ROW)
                    for (int c = 0; c < sqlite3_column_count(st); ++c)
                        sqlite3_column_text(st, c);
                sqlite3_finalize(st);
            }
        }
        sqlite3_close_v2(db);
    });
    Bench::report(QStringLiteral("start-up to the login window"), medianOf(total), sqliteMs);
    Bench::detail(QStringLiteral("in the process: Qt and window wiring %1 ms, database open and marks with the "
                                 "login window built %2 ms, first paint %3 ms; the rest is the process start")
                      .arg(medianOf(appPart), 0, 'f', 1)
                      .arg(medianOf(startPart), 0, 'f', 1)
                      .arg(medianOf(shownPart), 0, 'f', 1));

    bool tabled = false;
#ifdef KAV_HAVE_XCB
    // The program itself under an X server, to its login window mapped
    // (KAV_BENCH_PROGRAM: another build of it, to compare).
    const QString program = qEnvironmentVariableIsEmpty("KAV_BENCH_PROGRAM") ? QStringLiteral(KAV_PROGRAM)
                                                                             : qEnvironmentVariable("KAV_BENCH_PROGRAM");
    if (!QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        // The first start of each warms the caches; KAV_BENCH_STARTS more follow.
        const int starts = qEnvironmentVariableIsEmpty("KAV_BENCH_STARTS")
            ? 15
            : std::max(1, qEnvironmentVariableIntValue("KAV_BENCH_STARTS"));
        QProcess x;
        x.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        x.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                             QStringLiteral("-screen 0 1280x1024x24"), self, QStringLiteral("--mapped"),
                                             home.path(), QString::number(starts + 1), program,
                                             QStringLiteral(KAV_BARE_WINDOW), QStringLiteral(KAV_BARE_TEXT_WINDOW)});
        x.waitForFinished(600000);
        const QStringList lines = QString::fromLatin1(x.readAllStandardOutput()).trimmed().split(u'\n');
        auto startsOf = [&](qsizetype k) {
            std::vector<double> v;
            const QStringList times = k < lines.size() ? lines[k].trimmed().split(u' ') : QStringList();
            if (times.size() > 2 && times.first() == QLatin1String("mapped"))
                for (qsizetype i = 2; i < times.size(); ++i)  // the first run warms the caches
                    v.push_back(times[i].toDouble());
            return v;
        };
        const std::vector<double> v = startsOf(0), bare = startsOf(1), bareText = startsOf(2);
        if (!v.empty() && bare.size() == v.size() && bareText.size() == v.size()) {
            Bench::report(QStringLiteral("start-up of the program to its login window mapped (X server)"),
                          medianOf(v), sqliteMs);
            // The first start after the warm-up, then the median of the others.
            Bench::tableLine(Bench::Wait::StartUp, v.front(), medianOf(v), sqliteMs);
            tabled = true;
            auto ratioTo = [&](const std::vector<double>& other) {
                std::vector<double> ratios;
                for (size_t i = 0; i < v.size(); ++i)
                    ratios.push_back(v[i] / other[i]);
                return medianOf(ratios);
            };
            Bench::detail(QStringLiteral("the program %1, %2 runs after a warm-up; the process start to the "
                                         "X server's map of its first window")
                              .arg(program)
                              .arg(v.size()));
            Bench::detail(QStringLiteral("bare Qt windows started turn about with it: an empty one %1 ms, the "
                                         "program takes %2 times as long; one with a label and a button %3 ms, "
                                         "%4 times (the medians of the starts' ratios)")
                              .arg(medianOf(bare), 0, 'f', 1)
                              .arg(ratioTo(bare), 0, 'f', 2)
                              .arg(medianOf(bareText), 0, 'f', 1)
                              .arg(ratioTo(bareText), 0, 'f', 2));
        } else {
            std::printf("start-up under an X server not measured: %s\n", qPrintable(lines.join(u' ')));
        }
    } else {
        std::printf("xvfb-run is not installed: the start-up under an X server is not measured\n");
    }
#endif

    // Without an X server the table takes the fresh process to its login
    // window shown offscreen.
    if (!tabled)
        Bench::tableLine(Bench::Wait::StartUp, total.front(), medianOf(total), sqliteMs);

    // The database password check alone, the deliberate part of the open.
    QString stored;
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kav_meta WHERE key = 'dbpassword'", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            stored = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
    }
    const double hashMs = Bench::median([&] { PasswordHash::verify(Database::defaultPassword(), stored); });
    Bench::detail(QStringLiteral("of which the database password check (salted slow hash): %1 ms")
                      .arg(hashMs, 0, 'f', 1));
    return 0;
}
