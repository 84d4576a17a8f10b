// The manifests of a busy agent: 1,000 manifests with 100,000 pos rows and
// 300,000 containers beside the 10,000 RKSPs and JKSPs. What a user waits
// for, each beside SQLite alone running the very statements the program ran
// (recorded with their values while it ran):
//   - the manifest entry window opened on a manifest of 5,000 pos, header and
//     group page shown and painted (the first time in this process, then
//     the median of reopening it);
//   - DOKMANIF.FLT of a manifest of 1,000 pos written to a diskette file;
//   - a RESMANIF file of 1,000 answers read and applied.
#include "common/data/sessioncarryover.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "shell/editmode.h"
#include "common/data/settings.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/message/manifestresponseregister.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/message/resmanifreader.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSqlError>
#include <QPointer>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "bench_manifest: %s\n", qPrintable(text));
    std::exit(1);
}

QSqlQuery sql(const QString& statement, const QVariantList& binds = {})
{
    QSqlQuery q(Database::main());
    q.prepare(statement);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        fail(statement + QStringLiteral(": ") + q.lastError().text());
    return q;
}

// ---- the entry window on the big manifest

void paint(QWidget* w)
{
    w->repaint();
    QCoreApplication::processEvents();
}

void entryWindowFigure(Bench::SqliteAlone& alone, const QString& car)
{
    auto* main = new QMainWindow;
    MainToolbar::install(main);
    registerManifestWindows();
    frmManifest* w = nullptr;
    EditMode::instance().setActiveWindowProvider([&w] { return static_cast<QObject*>(w); });
    auto open = [&] {
        w = qobject_cast<frmManifest*>(
            WindowRegistry::instance().load(QStringLiteral("frmManifest"), QVariant::fromValue(ManifestEntryMode::Inward)));
        if (!w)
            fail(QStringLiteral("no manifest window"));
        w->show();
        w->showManifest(car);
        QLabel* group = w->findChild<QLabel*>(QStringLiteral("lblI01I"));
        if (!group)
            fail(QStringLiteral("no label of group 01I"));
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(group, &e);
        paint(w);
    };
    auto close = [&] {
        if (w) {
            w->close();
            delete w;
            w = nullptr;
        }
        WindowRegistry::instance().reset();
        registerManifestWindows();
        QCoreApplication::processEvents();
    };
    QElapsedTimer t;
    t.start();
    QStringList statements;
    {
        Bench::StatementCounter c(true);
        open();
        statements = c.statements();
    }
    const double first = Bench::elapsedMs(t);
    close();
    const double again = Bench::median([&] { open(); }, 5, [&] { close(); });
    close();
    Bench::slowest(alone, statements);
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : statements)
            alone.run(st);
    });
    Bench::report(QStringLiteral("manifest entry window, 5,000 pos: first open"), first, sqliteMs);
    Bench::report(QStringLiteral("manifest entry window, 5,000 pos: again"), again, sqliteMs);
    Bench::detail(QStringLiteral("statements run: %1").arg(statements.size()));
    EditMode::instance().setActiveWindowProvider({});
    delete main;
}

// ---- memory: what the entry window on the big manifest keeps after it closes

// The process's resident memory in megabytes.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The process's anonymous resident memory (the heap, not the mapped
// libraries and files) in megabytes.
double anonymousMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The memory SQLite's page cache of the working database holds, in megabytes.
double sqliteCacheMb()
{
    const QVariant h = Database::main().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return 0;
    int used = 0, highwater = 0;
    sqlite3_db_status(*static_cast<sqlite3* const*>(h.constData()), SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0);
    return used / (1024.0 * 1024.0);
}

// Events for a while, as a user's program runs them after a close.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window opened on the manifest of 5,000 pos (its header and the group
// page with the pos rows shown) and closed, twice; the resident memory
// before each opening, with the window open, and after it closed and was
// deleted. The first round also pays for what any first window loads once
// (fonts, styles); the second shows what a closed window leaves behind.
void memoryFigure(const QString& car)
{
    auto* main = new QMainWindow;
    MainToolbar::install(main);
    registerManifestWindows();
    frmManifest* w = nullptr;
    EditMode::instance().setActiveWindowProvider([&w] { return static_cast<QObject*>(w); });
    double keptAnon = 0, takenAnon = 0, cacheGrown = 0;
    for (int round = 1; round <= 2; ++round) {
        settle(2 * WindowRegistry::kGiveBackDelayMs);
        const double before = residentMb();
        const double beforeAnon = anonymousMb();
        const double cacheBefore = sqliteCacheMb();
        w = qobject_cast<frmManifest*>(
            WindowRegistry::instance().load(QStringLiteral("frmManifest"), QVariant::fromValue(ManifestEntryMode::Inward)));
        if (!w)
            fail(QStringLiteral("no manifest window"));
        w->show();
        w->showManifest(car);
        QLabel* group = w->findChild<QLabel*>(QStringLiteral("lblI01I"));
        if (!group)
            fail(QStringLiteral("no label of group 01I"));
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(group, &e);
        paint(w);
        const double open = residentMb();
        const double openAnon = anonymousMb();
        QPointer<frmManifest> gone(w);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (gone) {
            delete gone;
            std::printf("note: the closed manifest window was not deleted; deleted here\n");
        }
        w = nullptr;
        // What the program does after a close, until it hands memory back.
        settle(2 * WindowRegistry::kGiveBackDelayMs);
        const double after = residentMb();
        const double afterAnon = anonymousMb();
        std::printf("manifest entry window, 5,000 pos, round %d: resident %.1f MB before, %.1f MB open, %.1f MB "
                    "after closing (kept %+.1f MB); anonymous %.1f / %.1f / %.1f MB (kept %+.1f MB, SQLite's page "
                    "cache grew %+.1f MB; %s)\n",
                    round, before, open, after, after - before, beforeAnon, openAnon, afterAnon, afterAnon - beforeAnon,
                    sqliteCacheMb() - cacheBefore, qPrintable(Bench::load()));
        std::fflush(stdout);
        keptAnon = afterAnon - beforeAnon;
        takenAnon = openAnon - beforeAnon;
        cacheGrown = sqliteCacheMb() - cacheBefore;
    }
    // The second round: what a closed window leaves behind, beside what
    // SQLite's page cache took meanwhile (it stays, up to its size).
    Bench::tableText(Bench::Wait::EntryWindowMemory,
                     QStringLiteral("+%1 MB anonymous taken open, %2 MB of it kept after the close (SQLite's cache %3 MB)")
                         .arg(takenAnon, 0, 'f', 1)
                         .arg(keptAnon, 0, 'f', 1)
                         .arg(cacheGrown, 0, 'f', 1),
                     keptAnon <= qMax(0.0, cacheGrown) + 0.2);
    EditMode::instance().setActiveWindowProvider({});
    delete main;
    WindowRegistry::instance().reset();
    QCoreApplication::processEvents();
}

// ---- DOKMANIF.FLT of 1,000 pos

void messageFigure(Bench::SqliteAlone& alone, const QString& car, const QString& home)
{
    const QString target = QDir(home).filePath(QStringLiteral("disket/DOKMANIF.FLT"));
    QDir().mkpath(QFileInfo(target).path());
    QDir().mkpath(QDir(home).filePath(QStringLiteral("TRENVIK")));
    sql(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {car});
    qint64 bytes = 0;
    auto work = [&] {
        ManifestMessage::Request r;
        r.car = car;
        r.direction = QStringLiteral("IN");
        r.kind = QStringLiteral("Original");
        r.channel = QStringLiteral("DISKET");
        r.diskTarget = target;
        r.now = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
        const ManifestMessage::Result res = ManifestMessage::Build(r);
        if (!res.written)
            fail(QStringLiteral("DOKMANIF.FLT not written"));
        bytes = QFileInfo(target).size();
    };
    auto prepare = [&] { sql(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {car}); };
    const Bench::Figure f =
        Bench::recordedFigure(QStringLiteral("DOKMANIF.FLT of a manifest of 1,000 pos"), alone, work, prepare);
    Bench::detail(QStringLiteral("file: %1 bytes").arg(bytes));
    Bench::tableLine(Bench::Wait::DokmanifFlt, f.first, f.again, f.sqliteMs);
}

// The same through its window ("Pembentukan FlatFile Manifest", the
// diskette channel): the manifest chosen in the list, "&Proses", the file
// named and the question answered, until the file is written and the window
// painted again with its list read anew.
void messageWindowFigure(Bench::SqliteAlone& alone, const QString& car, const QString& home)
{
    const QString target = QDir(home).filePath(QStringLiteral("disket/DOKMANIF.FLT"));
    QDir().mkpath(QFileInfo(target).path());
    QDir().mkpath(QDir(home).filePath(QStringLiteral("TRENVIK")));
    ManifestMessageMode mode;
    mode.direction = ManifestDirection::Inward;
    mode.channel = ManifestMessageChannel::Disket;
    mode.kind = ManifestMessageKind::Original;
    auto* w = new FrmFlatmanf;
    w->open(mode);
    w->show();
    QApplication::processEvents();
    auto* list = w->findChild<QListWidget*>(QStringLiteral("ListInManhReady"));
    if (!list)
        fail(QStringLiteral("the message window has no list"));
    auto prepare = [&] {
        sql(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {car});
        QFile::remove(target);
        const QList<QListWidgetItem*> found = list->findItems(car, Qt::MatchEndsWith);
        if (found.isEmpty())
            fail(QStringLiteral("the manifest is not in the message window's list"));
        list->setCurrentItem(found.first());
        found.first()->setSelected(true);
        DialogSeam::queue(QVariant(target));
        DialogSeam::queue(QVariant(int(MsgBoxResult::Yes)));
    };
    auto work = [&] {
        w->Proses();
        QApplication::processEvents();  // painted
        if (!QFile::exists(target))
            fail(QStringLiteral("DOKMANIF.FLT not written through its window"));
    };
    const Bench::Figure f = Bench::recordedFigure(QStringLiteral("DOKMANIF.FLT of a manifest of 1,000 pos, through its window"),
                                                  alone, work, prepare);
    Bench::tableLine(Bench::Wait::DokmanifFltWindow, f.first, f.again, f.sqliteMs);
    delete w;
}

// ---- RESMANIF of 1,000 answers

QByteArray responseFile(const QStringList& inward, const QStringList& outward, int run)
{
    QByteArray out = "ENV00101IDJKTBC001          RESMANIF  " + QByteArray::number(run) + "\r\n";
    int n = 0;
    auto answer = [&](const QString& car, const char* code) {
        ++n;
        out += "RES00101" + car.toLatin1() + "\r\n";
        out += "RES0020113720261213140512\r\n";
        out += "RES00301AAIMANIFEST DITERIMA\r\n";
        out += "RES00401" + car.left(6).toLatin1() + code + "\r\n";
        out += "RES00701AFB" + car.left(6).toLatin1() + QByteArray::number(100000 + n) + "        20261213\r\n";
    };
    for (const QString& c : inward)
        answer(c, "21");
    for (const QString& c : outward)
        answer(c, "31");
    return out;
}

void responseFigure(Bench::SqliteAlone& alone, const QString& home)
{
    QStringList inward, outward;
    for (QSqlQuery q = sql(QStringLiteral("SELECT car FROM tblInManHeader ORDER BY car")); q.next();)
        inward << q.value(0).toString();
    for (QSqlQuery q = sql(QStringLiteral("SELECT car FROM tblOutManHeader ORDER BY car")); q.next();)
        outward << q.value(0).toString();
    const int answers = int(inward.size() + outward.size());
    const QString path = QDir(home).filePath(QStringLiteral("RESMANIF.FLT"));
    int run = 0;
    auto prepare = [&] {
        // A new file each run (the reader remembers how far it got in a file)
        // and none of the previous run's response rows.
        for (const char* table : {"tblResponMan", "tblResponManDetil", "tblResponManGrup"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        sql(QStringLiteral("DELETE FROM kav_meta WHERE key = 'resmanif.progress'"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(QStringLiteral("cannot write ") + path);
        f.write(responseFile(inward, outward, ++run));
    };
    ResManifReader::Result result;
    auto work = [&] { result = ResManifReader::ReadFile(path, QDate(2026, 12, 13)); };
    Bench::recordedFigure(QStringLiteral("RESMANIF of %1 answers").arg(answers), alone, work, prepare, 3);
    if (!result.ok || result.applied != answers)
        fail(QStringLiteral("RESMANIF: %1 of %2 applied: %3").arg(result.applied).arg(answers).arg(result.error()));
}

// ---- RESMANIF of one answer repeated: about 50 MB

// The translator's extract has been seen to give one answer over and over:
// 83,000 copies of a 600-byte acceptance. It is applied once, and the file
// is read within a few seconds. The file is made here, in the bench's home.
void repeatedResponseFigure(Bench::SqliteAlone& alone, const QString& home, const QString& car)
{
    QByteArray answer = "ENV00101IDJKTBC001          RESMANIF  \r\nRES00101" + car.toLatin1() + "\r\n"
                        "RES0020113720261213140512\r\n";
    for (int i = 0; i < 5; ++i)
        answer += "RES00301AAI" + QByteArray("MANIFEST DITERIMA DAN DIDAFTAR, BAGIAN ").append(QByteArray::number(i))
                                      .leftJustified(70, ' ') + "\r\n";
    answer += "RES00401" + car.left(6).toLatin1() + "21\r\nRES00701AFB" + car.left(6).toLatin1() + "000777        20261213\r\n";
    const int copies = 83000;
    const QString path = QDir(home).filePath(QStringLiteral("RESMANIF.FLT"));
    auto prepare = [&] {
        for (const char* table : {"tblResponMan", "tblResponManDetil", "tblResponManGrup"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        sql(QStringLiteral("DELETE FROM kav_meta WHERE key = 'resmanif.progress'"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(QStringLiteral("cannot write ") + path);
        QByteArray all;
        all.reserve(answer.size() * copies);
        for (int i = 0; i < copies; ++i)
            all += answer;
        f.write(all);
    };
    ResManifReader::Result result;
    int reports = 0;
    auto work = [&] {
        result = ResManifReader::ReadFile(path, QDate(2026, 12, 13), [&reports](int, int) { ++reports; });
    };
    Bench::recordedFigure(QStringLiteral("RESMANIF of one answer repeated %1 times (%2 MB)")
                              .arg(copies)
                              .arg(double(answer.size()) * copies / 1e6, 0, 'f', 1),
                          alone, work, prepare, 3);
    if (!result.ok || result.applied != 1 || result.repeated != copies - 1 || reports < 2)
        fail(QStringLiteral("repeated RESMANIF: %1 applied, %2 repeated, %3 progress reports: %4")
                 .arg(result.applied)
                 .arg(result.repeated)
                 .arg(reports)
                 .arg(result.error()));
    QFile::remove(path);
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    QApplication app(argc, argv);
    DialogScript script;  // nothing is shown; every box is recorded
    SyntheticDb::Options o;
    o.manifests = 1000;
    o.manifestPos = 100000;
    o.bigManifestPos = 5000;
    o.thousandManifestPos = 1000;
    if (qEnvironmentVariableIsSet("KAV_BENCH_SMALL")) {
        o.manifests = 100;
        o.manifestPos = 10000;
    }
    Bench::Home home(o);
    const SyntheticDb::Summary& s = home.summary();
    std::printf("working database: %d RKSPs, %d JKSPs, %d manifests, %d pos, %d containers (built in %.0f ms)\n",
                s.rksp, s.jksp, s.manifests, s.manifestPos, s.containers, home.buildMs());
    WriteSetting(17, s.userAgent);
    SessionCarryOver::instance().var_mKdagen = s.userAgent;
    Bench::SqliteAlone alone(home.databaseFile());

    // KAV_BENCH_FIGURES=message,window runs only those (message, window,
    // memory, entry, response, repeated).
    const QStringList only = qEnvironmentVariable("KAV_BENCH_FIGURES").split(u',', Qt::SkipEmptyParts);
    auto wanted = [&](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    // The message first: its first run is the first work of the process.
    registerManifestResponses();
    if (wanted("message"))
        messageFigure(alone, s.thousandManifestCar, home.path());
    if (wanted("window")) {
        if (only.isEmpty()) {
            // Its first run the first work of a process too: the figure in
            // a fresh process of this benchmark, its lines on this output.
            std::fflush(stdout);
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KAV_BENCH_FIGURES"), QStringLiteral("window"));
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {});
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                fail(QStringLiteral("the window's figure in a process of its own failed"));
        } else {
            messageWindowFigure(alone, s.thousandManifestCar, home.path());
        }
    }
    if (wanted("memory"))
        memoryFigure(s.bigManifestCar);
    if (wanted("entry"))
        entryWindowFigure(alone, s.bigManifestCar);
    if (wanted("response"))
        responseFigure(alone, home.path());
    if (wanted("repeated"))
        repeatedResponseFigure(alone, home.path(), s.thousandManifestCar);
    return 0;
}
