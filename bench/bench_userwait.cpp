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
#include "app/start/appwiring.h"
#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "arrival/lists/frmlistpkk.h"
#include "shell/documentbrowselist.h"
#include "common/data/sqllistmodel.h"
#include "common/dialogs/guibackend.h"
#include "common/dialogs/dialogseam.h"
#include "platform/database.h"

#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QHeaderView>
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
    {"mnuPerekamanInman", "frmManifest", "Aplikasi > Inward Manifest"},
    {"mnuOutward", "frmManifest", "Aplikasi > Outward Manifest"},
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
// With a heading, that heading clicked first (untimed): the list sorted by
// its column.
// Watches a view for the paint that shows its current row: the time it is
// done is that of the first event of any kind the program handles after it
// (the paint of a window ends with the flush to the screen, before the
// event loop hands out its next event).
class PaintWatch : public QObject
{
public:
    PaintWatch(QAbstractItemView* view, const QElapsedTimer& clock) : m_view(view), m_clock(clock)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    double shownMs() const { return m_shownMs; }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (m_shownMs >= 0)
            return false;
        if (e->type() == QEvent::Paint) {
            if (receiver == m_view->viewport() && m_view->currentIndex().isValid()
                && m_view->viewport()->rect().intersects(m_view->visualRect(m_view->currentIndex())))
                m_painted = true;
        } else if (m_painted) {
            m_shownMs = Bench::elapsedMs(m_clock);
        }
        return false;
    }

private:
    QAbstractItemView* m_view;
    const QElapsedTimer& m_clock;
    bool m_painted = false;
    double m_shownMs = -1;
};

int probeFind(int argc, char** argv, const QString& agent, const QString& needle, int heading)
{
    QApplication app(argc, argv);
    loggedIn();
    auto* list = qobject_cast<frmListPKK*>(WindowRegistry::instance().load(QStringLiteral("frmListPKK")));
    if (!list)
        probeFail("no RKSP browse list");
    list->GetMyCar(QStringLiteral("781"), agent);
    painted();
    if (heading >= 0) {
        auto* view = list->findChild<QTreeView*>(QStringLiteral("lvRKSP"));
        if (!view)
            probeFail("browse list without its list");
        Q_EMIT view->header()->sectionClicked(heading);
        painted();
    }
    auto* box = list->findChild<QLineEdit*>(QStringLiteral("txtCari"));
    auto* find = list->findChild<QPushButton*>(QStringLiteral("cmdCari"));
    auto* clear = list->findChild<QPushButton*>(QStringLiteral("cmd_clear"));
    auto* view = list->findChild<QTreeView*>(QStringLiteral("lvRKSP"));
    if (!box || !find || !clear || !view)
        probeFail("browse list without its find");
    auto* model = qobject_cast<SqlListModel*>(view->model());
    if (!model)
        probeFail("browse list without its model");
    // From the click to the list painted on the row; then (untimed by the
    // figure, printed beside it) until the rows above a row found far down
    // are counted and stand in the list, painted again.
    double numbered = 0;
    QStringList statements;
    auto once = [&](const Bench::StatementCounter* counter) -> double {
        QElapsedTimer t;
        t.start();
        PaintWatch watch(view, t);
        box->setText(needle);
        find->click();
        painted();
        // The user sees the row found when the view's paint showing it is
        // done; what the event queue then runs (the count of the rows above
        // it) is timed on its own line.
        const double shown = watch.shownMs() >= 0 ? watch.shownMs() : Bench::elapsedMs(t);
        if (counter)
            statements = counter->statements();
        waitFor([&] { return model->isNumbered(); });
        painted();
        numbered = Bench::elapsedMs(t) - shown;
        return shown;
    };
    double first = 0;
    {
        Bench::StatementCounter c(true);
        first = once(&c);
    }
    const double numberedFirst = numbered;
    if (find->text() != QLatin1String("Next"))
        probeFail("the text was not found");
    const int row = view->currentIndex().row();
    printStatements(statements);
    clear->click();
    painted();
    const double again = once(nullptr);
    if (view->currentIndex().row() != row)
        probeFail("the find again placed the row elsewhere");
    std::printf("opened first=%.2f again=%.2f row=%d numbered=%.2f numbered-again=%.2f\n", first, again, row,
                numberedFirst, numbered);
    std::fflush(stdout);
    std::_Exit(0);
}

// The child for the RKSP entry window, opened from the menu (untimed):
// "first", the first-row button; "save", "Ubah" then "Simpan" (the question
// answered yes) on the document the window opens on; "save-middle", the
// same after the window was sent to the document `car` (untimed), which
// stands in neither the first nor the last keys. Twice each: the first time
// and again (the first-row button again after the last-row one).
int probeRksp(int argc, char** argv, const QString& what, const QString& car)
{
    QApplication app(argc, argv);
    QMainWindow* main = loggedIn();
    DialogSeam::beginScript();
    WindowRegistry& registry = WindowRegistry::instance();
    MainMenus::trigger(main, QStringLiteral("mnurksp"));
    waitFor([&] {
        QWidget* w = registry.window(QStringLiteral("frmRKSP"));
        return w && w->isVisible();
    });
    painted();
    QWidget* w = registry.window(QStringLiteral("frmRKSP"));
    if (!w)
        probeFail("no RKSP entry window");
    auto button = [&](int i) {
        auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(i));
        if (!b)
            probeFail("RKSP entry window without its buttons");
        return b;
    };
    if (what == QLatin1String("save-middle")) {
        if (ChosenDocumentTarget* target = ChosenDocumentTarget::of(w))
            target->ShowChosenDocument(car);
        painted();
    }
    auto once = [&]() -> double {
        QElapsedTimer t;
        t.start();
        if (what == QLatin1String("first")) {
            button(0)->click();
        } else {
            button(5)->click();
            painted();
            if (!button(7)->isEnabled())
                probeFail("\"Ubah\" was refused");
            button(7)->click();
        }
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
    if (what != QLatin1String("first") && button(7)->isEnabled())
        probeFail("\"Simpan\" did not store the document");
    printStatements(statements);
    if (what == QLatin1String("first")) {
        button(3)->click();
        painted();
    }
    const double again = once();
    std::printf("opened first=%.2f again=%.2f\n", first, again);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Times
{
    double first = 0, again = 0;
    int row = -1;
    // The find: from the row shown until the rows above it stand in the
    // list, the first time and again.
    double numbered = 0, numberedAgain = 0;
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
        else if (part.startsWith(QLatin1String("numbered=")))
            r.numbered = v;
        else if (part.startsWith(QLatin1String("numbered-again=")))
            r.numberedAgain = v;
    }
    return r;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figure
{
    double first = 0, again = 0, sqliteMs = 0;
    // A find: from the row shown until the rows above a row found far down
    // are counted, the first time and again.
    double numbered = 0, numberedAgain = 0;
};

// Five fresh processes after a warm-up; the medians beside SQLite alone
// running the statements of the first open.
Figure figure(const QString& caption, const QString& self, const QString& home, const QStringList& args, bool x,
            Bench::SqliteAlone& alone)
{
    runProbe(self, home, args, x);  // warm-up
    std::vector<double> first, again, counted, countedAgain;
    Times t;
    for (int i = 0; i < 5; ++i) {
        t = runProbe(self, home, args, x);
        first.push_back(t.first);
        again.push_back(t.again);
        counted.push_back(t.numbered);
        countedAgain.push_back(t.numberedAgain);
    }
    // A row found far down shows at once; the rows above it are counted
    // after that, the list answering meanwhile.
    const double countedMs = medianOf(counted), countedAgainMs = medianOf(countedAgain);
    const QString after = countedMs > 0.5 || countedAgainMs > 0.5
                            ? QStringLiteral(", the rows above it counted %1 ms later (again %2 ms)")
                                  .arg(countedMs, 0, 'f', 1)
                                  .arg(countedAgainMs, 0, 'f', 1)
                            : QString();
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : std::as_const(t.statements))
            alone.run(st);
    });
    std::printf("%s, %s: first %.1f ms, again %.1f ms (sqlite alone %.1f ms, %lld statements%s; %s)\n",
                qPrintable(caption), x ? "X server (Xvfb)" : "offscreen", medianOf(first), medianOf(again), sqliteMs,
                qlonglong(t.statements.size()),
                t.row >= 0 ? qPrintable(QStringLiteral(", row %1").arg(t.row) + after) : "", qPrintable(Bench::load()));
    std::fflush(stdout);
    return {medianOf(first), medianOf(again), sqliteMs, countedMs, countedAgainMs};
}

// The agenda number of the oldest or the newest RKSP.
QString agendaNumber(bool newest)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju FROM tblHeaderPKK WHERE kddok = '781' ORDER BY tgaju %1, "
                                                "noaju %1 LIMIT 1")
                                     .arg(newest ? QStringLiteral("DESC") : QString()));
    return q.next() ? q.value(0).toString() : QString();
}

// The RKSP the entry window shows at a place of its order (agenda date and
// number): the last one, or the one in the middle; made editable (READY) so
// that "Ubah" goes ahead.
QString editableRksp(bool middle)
{
    const QString order = QStringLiteral("FROM tblHeaderPKK AS h JOIN tblDetilPKK AS b ON b.car = h.car "
                                         "WHERE h.kddok = '781' ORDER BY h.tgaju %1, h.noaju %1, h.car %1, b.nodatang %1 ");
    QString car;
    if (middle) {
        QSqlQuery n = Database::exec(QStringLiteral("SELECT count(*) FROM tblHeaderPKK AS h JOIN tblDetilPKK AS b "
                                                    "ON b.car = h.car WHERE h.kddok = '781'"));
        const int rows = n.next() ? n.value(0).toInt() : 0;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT h.car ") + order.arg(QString()) + QStringLiteral("LIMIT 1 OFFSET ?"),
                                     {rows / 2});
        car = q.next() ? q.value(0).toString() : QString();
    } else {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT h.car ") + order.arg(QStringLiteral("DESC")) + QStringLiteral("LIMIT 1"));
        car = q.next() ? q.value(0).toString() : QString();
    }
    Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01' WHERE car = ?"), {car});
    return car;
}

// Every figure at one size (10,000 RKSPs and JKSPs, or the large setting),
// offscreen and, with xvfb-run, under X; the table's lines from X when
// there is one.
void runAll(const SyntheticDb::Options& options, bool large, bool realX)
{
    Bench::Home home(options);
    const SyntheticDb::Summary& s = home.summary();
    std::printf("working database: %d RKSPs, %d JKSPs, %d arrival rows (%s in %.0f ms)\n", s.rksp, s.jksp,
                s.arrivalRows, home.cached() ? "copied from the kept one" : "generated", home.buildMs());
    const QString oldest = agendaNumber(false), newest = agendaNumber(true);
    const QString lastCar = editableRksp(false), middleCar = editableRksp(true);
    Database::closeMain();
    Bench::SqliteAlone alone(home.databaseFile());
    const QString self = QCoreApplication::applicationFilePath();
    // KAV_BENCH_WINDOWS=frmRKSP,frmJKSP times only those windows (frmListPKK
    // the find too, frmRKSP its first row and its save).
    const QStringList only = qEnvironmentVariable("KAV_BENCH_WINDOWS").split(u',', Qt::SkipEmptyParts);
    auto wanted = [&](const char* window) { return only.isEmpty() || only.contains(QString::fromLatin1(window)); };
    for (bool x : {false, true}) {
        if (x && !realX)
            continue;
        const bool table = x == realX;
        for (const Item& item : kItems) {
            if (!wanted(item.window))
                continue;
            const Figure f =
                figure(QString::fromLatin1(item.caption), self, home.path(),
                       {QStringLiteral("--probe"), QString::fromLatin1(item.command), QString::fromLatin1(item.window)},
                       x, alone);
            if (table && large && qstrcmp(item.command, "mnuPerekamanInman") == 0)
                Bench::tableLine(Bench::Wait::InwardManifestOpen, f.first, f.again, f.sqliteMs);
        }
        if (wanted("frmListPKK")) {
            for (const auto& [which, needle] : {std::pair{"oldest", oldest}, std::pair{"newest", newest}}) {
                const Figure f = figure(
                    QStringLiteral("Browse > RKSP, every agent's: find the %1 document (\"%2\")").arg(which, needle), self,
                    home.path(), {QStringLiteral("--probe-find"), QStringLiteral("QAV"), needle}, x, alone);
                const bool oldestOne = QLatin1String(which) == QLatin1String("oldest");
                if (table)
                    Bench::tableLine(oldestOne ? (large ? Bench::Wait::FindOldest50k : Bench::Wait::FindOldest10k)
                                               : (large ? Bench::Wait::FindNewest50k : Bench::Wait::FindNewest10k),
                                     f.first, f.again, f.sqliteMs);
                // The newest is far down the list's own order: the rows above
                // it are counted after it is shown, the first time and again.
                if (table && large && !oldestOne)
                    Bench::tableLine(Bench::Wait::FindCounted50k, f.numbered, f.numberedAgain, -1);
            }
            // The list sorted by ship (a click on its heading), then the
            // newest document found: far down the ship order, the rows above
            // it are counted after it is shown.
            const Figure f = figure(
                QStringLiteral("Browse > RKSP, every agent's, sorted by ship: find the newest document (\"%1\")").arg(newest),
                self, home.path(), {QStringLiteral("--probe-find"), QStringLiteral("QAV"), newest, QStringLiteral("1")}, x,
                alone);
            if (table && large) {
                Bench::tableLine(Bench::Wait::FindNewestByShip50k, f.first, f.again, f.sqliteMs);
                Bench::tableLine(Bench::Wait::FindCountedByShip50k, f.numbered, f.numberedAgain, -1);
            }
        }
        if (!large || !wanted("frmRKSP"))
            continue;
        const Figure first = figure(QStringLiteral("RKSP entry window: the first document"), self, home.path(),
                                    {QStringLiteral("--probe-rksp"), QStringLiteral("first"), QString()}, x, alone);
        const Figure save = figure(QStringLiteral("RKSP entry window: \"Ubah\" + \"Simpan\" on the last document"), self,
                                   home.path(), {QStringLiteral("--probe-rksp"), QStringLiteral("save"), lastCar}, x, alone);
        const Figure middle = figure(
            QStringLiteral("RKSP entry window: \"Ubah\" + \"Simpan\" on the document in the middle"), self, home.path(),
            {QStringLiteral("--probe-rksp"), QStringLiteral("save-middle"), middleCar}, x, alone);
        if (table) {
            Bench::tableLine(Bench::Wait::RkspFirst50k, first.first, first.again, first.sqliteMs);
            Bench::tableLine(Bench::Wait::RkspSave50k, save.first, save.again, save.sqliteMs);
            Bench::tableLine(Bench::Wait::RkspSaveMiddle50k, middle.first, middle.again, middle.sqliteMs);
        }
    }
    Database::openMain();
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    if (argc > 3 && qstrcmp(argv[1], "--probe-find") == 0)
        return probeFind(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         argc > 4 ? QByteArray(argv[4]).toInt() : -1);
    if (argc > 3 && qstrcmp(argv[1], "--probe-rksp") == 0)
        return probeRksp(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc > 3 && qstrcmp(argv[1], "--probe") == 0)
        return probe(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    const bool realX = !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
    if (!realX)
        std::printf("xvfb-run is not installed: offscreen figures only\n");
    // The manifest windows read the manifest headers: 1,000 manifests
    // beside the documents, as a busy agent has them.
    SyntheticDb::Options usual;
    usual.manifests = 1000;
    usual.manifestPos = 10000;
    runAll(usual, false, realX);
    if (qEnvironmentVariableIntValue("KAV_BENCH_SMALL") == 0) {
        SyntheticDb::Options large = SyntheticDb::Options::large();
        large.manifests = 1000;
        large.manifestPos = 100000;
        runAll(large, true, realX);
    }
    return 0;
}
