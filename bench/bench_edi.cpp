// The EDI road of the arrival documents on the synthetic working database:
// one DOKRKSP.FLT built and queued through the stand-in translator, a
// communication run whose log holds 10,000 status lines, and a response file
// of 1,000 BC 1.0 answers read. Each figure beside SQLite alone running the
// statements the operation needs; every run starts from the same rows.
//
// The communication run gets its log from a translator made for this
// benchmark (benchtranslator.cpp), installed in a folder of its own, so the
// log can be of any size without queueing 10,000 messages first.
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalcomm.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivalmessage.h"
#include "arrival/exchange/arrivalqueue.h"
#include "edi/comm/commrun.h"
#include "edi/comm/edilists.h"
#include "arrival/exchange/responsereader.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/runandwait.h"

#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <tuple>

namespace {

const int kStatusLines = 10000;
const int kResponses = 1000;

[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "bench_edi: %s\n", qPrintable(text));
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

QVariant scalar(const QString& statement, const QVariantList& binds = {})
{
    QSqlQuery q = sql(statement, binds);
    return q.next() ? q.value(0) : QVariant();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write ") + path);
}

QByteArray crlf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += Ansi::encode(l) + "\r\n";
    return out;
}

QString pad(const QString& s, int width)
{
    return s.leftJustified(width, u' ', true);
}

// The translator folder of the next run (setting 13).
void useTranslatorFolder(const QString& folder)
{
    WriteSetting(13, folder);
}

// Every header's message state and the responses' columns of the arrival
// rows, kept aside once so each run starts from the same rows.
void keepSnapshot()
{
    sql(QStringLiteral("CREATE TABLE bench_hdr (car TEXT COLLATE NOCASE PRIMARY KEY, status TEXT, snrf TEXT, "
                       "tgkirim TEXT, jamkirim TEXT)"));
    sql(QStringLiteral("INSERT INTO bench_hdr SELECT car, status, snrf, tgkirim, jamkirim FROM tblHeaderPKK"));
    sql(QStringLiteral("CREATE TABLE bench_det (car TEXT COLLATE NOCASE, nodatang TEXT COLLATE NOCASE, nobc TEXT, "
                       "tgbc TEXT, kdkpbc TEXT, tgrespon TEXT, jamrespon TEXT, carrespon TEXT, note1 TEXT, note2 TEXT, "
                       "PRIMARY KEY (car, nodatang))"));
    sql(QStringLiteral("INSERT INTO bench_det SELECT car, nodatang, nobc, tgbc, kdkpbc, tgrespon, jamrespon, carrespon, "
                       "note1, note2 FROM tblDetilPKK"));
}

void restoreSnapshot()
{
    Transaction t;
    sql(QStringLiteral("UPDATE tblHeaderPKK SET status = b.status, snrf = b.snrf, tgkirim = b.tgkirim, "
                       "jamkirim = b.jamkirim FROM bench_hdr AS b WHERE tblHeaderPKK.car = b.car AND "
                       "(tblHeaderPKK.status IS NOT b.status OR tblHeaderPKK.snrf IS NOT b.snrf OR "
                       "tblHeaderPKK.tgkirim IS NOT b.tgkirim OR tblHeaderPKK.jamkirim IS NOT b.jamkirim)"));
    sql(QStringLiteral("UPDATE tblDetilPKK SET nobc = b.nobc, tgbc = b.tgbc, kdkpbc = b.kdkpbc, tgrespon = b.tgrespon, "
                       "jamrespon = b.jamrespon, carrespon = b.carrespon, note1 = b.note1, note2 = b.note2 "
                       "FROM bench_det AS b WHERE tblDetilPKK.car = b.car AND tblDetilPKK.nodatang = b.nodatang AND "
                       "(tblDetilPKK.nobc IS NOT b.nobc OR tblDetilPKK.tgrespon IS NOT b.tgrespon OR "
                       "tblDetilPKK.carrespon IS NOT b.carrespon OR tblDetilPKK.kdkpbc IS NOT b.kdkpbc)"));
    sql(QStringLiteral("DELETE FROM tblDetilKom"));
    sql(QStringLiteral("DELETE FROM tblHeaderKom"));
    t.commit();
}

// Lays out the program folder's scripts and command files and the real
// stand-in translator in TRENVIK/, and the benchmark's translator in STUB/.
void installTranslators(const QString& home)
{
    QProcess p;
    p.start(QStringLiteral(KAV_TRENVIK), {QStringLiteral("--install"), home});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        fail(QStringLiteral("Trenvik --install failed: ") + QString::fromLocal8Bit(p.readAllStandardError()));
    const QString stub = QDir(home).filePath(QStringLiteral("STUB"));
    QDir().mkpath(stub);
    for (const char* name : {"Trenvik", "esp"}) {
        const QString target = QDir(stub).filePath(QLatin1String(name));
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(KAV_BENCH_TRANSLATOR), target))
            fail(QStringLiteral("cannot install the benchmark translator"));
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The translators installed, translator kind 2 (Trenvik and its command
// files, the delivered mark), the rows kept aside.
void prepareHome(const QString& home)
{
    installTranslators(home);
    sql(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '004'"));
    LoadConfigMarks();
    keepSnapshot();
}

// ---- one DOKRKSP.FLT built and queued

void queueFigure(Bench::SqliteAlone& alone, const QString& home)
{
    useTranslatorFolder(QStringLiteral("TRENVIK/"));
    const QString car = scalar(QStringLiteral("SELECT h.car FROM tblHeaderPKK AS h WHERE h.kddok = '781' AND h.status = '01' "
                                              "AND EXISTS (SELECT 1 FROM tblDetilPKK AS d WHERE d.car = h.car) "
                                              "ORDER BY h.tgaju DESC LIMIT 1"))
                            .toString();
    if (car.isEmpty())
        fail(QStringLiteral("no READY RKSP"));
    auto ready = [&] {
        sql(QStringLiteral("UPDATE tblHeaderPKK SET status = '01', snrf = NULL, tgkirim = NULL, jamkirim = NULL "
                           "WHERE car = ?"),
            {car});
    };
    int statements = 0;
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c;
            ShowNotices(ArrivalMessage::Gen_Rksp(car));
            statements = c.count();
        },
        7, ready);
    const QString status = scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
    if (status != QLatin1String("02"))
        fail(QStringLiteral("the RKSP was not queued (status %1); last box: %2")
                 .arg(status, DialogSeam::shown().isEmpty() ? QString() : DialogSeam::shown().last().prompt));

    // The flat file alone: the document read and its lines written.
    const QString flat = QDir(home).filePath(QStringLiteral("TRENVIK/bench-DOKRKSP.FLT"));
    const double buildMs = Bench::median([&] {
        const std::optional<ArrivalDocument> doc = ArrivalDocument::Load(car, ArrivalDocument::Source::Rksp);
        const QByteArray bytes = ArrivalFlatFile::Encode(ArrivalFlatFile::Lines(
            ArrivalFlatFile::Variant::RkspMessage, *doc, ArrivalFlatFile::Options::FromConfig(QStringLiteral("X"))));
        ArrivalFlatFile::WriteFile(flat, bytes, false);
    });
    // A process started and ended (the benchmark's translator doing nothing).
    const double processMs = Bench::median([&] {
        RunAndWait(QStringLiteral("Trenvik"), {QStringLiteral("none")}, QDir(home).filePath(QStringLiteral("STUB")));
    });

    const double sqliteMs = Bench::median(
        [&] {
            alone.run(QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ? AND kddok = '781'"), {car});
            alone.run(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ?"), {car});
            alone.run(QStringLiteral("SELECT p.edinumber, p.nmlokal FROM tblPartner AS p JOIN tblHeaderPKK AS h "
                                     "ON h.kdkpbc = p.kdkpbc WHERE h.car = ?"),
                      {car});
            alone.run(QStringLiteral("SELECT * FROM tblSetting"));
            alone.run(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = '99999999', tgkirim = '01/01/24', "
                                     "jamkirim = '10:00:00' WHERE car = ?"),
                      {car});
        },
        7, ready);
    Bench::report(QStringLiteral("build and queue one DOKRKSP.FLT"), ms, sqliteMs);
    Bench::detail(QStringLiteral("statements run: %1; of which the flat file read and written %2 ms, a process "
                                 "started and ended %3 ms")
                      .arg(statements)
                      .arg(buildMs, 0, 'f', 1)
                      .arg(processMs, 0, 'f', 1));
}

// ---- a communication run applying 10,000 status lines

// line: the line of the table it feeds (what a user waits for: the run with
// its translator starts; first the first run of the process, then again).
void commRunFigure(Bench::SqliteAlone& alone, const QString& home, Bench::Wait line)
{
    useTranslatorFolder(QStringLiteral("STUB/"));
    // The translator's log: a SENT and a DELIVERED line for each of 5,000
    // queued documents spread over the whole table (every n-th document the
    // translator took, from the oldest to the newest), as an office's log
    // names documents of any age. The SENT lines come in an order of their
    // own, the DELIVERED lines later in another, as the partner answers.
    QStringList log;
    QList<QPair<QString, QString>> spread;  // snrf, office
    QList<QPair<QString, QVariant>> before;  // car, status before it was queued
    {
        QList<std::tuple<QString, QString, QString, QVariant>> sent;  // car, snrf, office, status
        QSqlQuery q = sql(QStringLiteral("SELECT car, snrf, kdkpbc, status FROM tblHeaderPKK WHERE snrf IS NOT NULL "
                                         "ORDER BY rowid"));
        while (q.next())
            sent.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3)});
        const int wanted = kStatusLines / 2;
        for (int i = 0; i < wanted && !sent.isEmpty(); ++i) {
            const auto& [car, snrf, office, status] = sent.at(qsizetype(i) * sent.size() / wanted);
            spread.append({snrf, office});
            before.append({car, status});
        }
    }
    if (spread.size() * 2 != kStatusLines)
        fail(QStringLiteral("only %1 sent documents").arg(spread.size()));
    auto queued = [&](bool asBefore) {
        Transaction t;
        for (const auto& [car, status] : std::as_const(before)) {
            const QVariant s = asBefore ? status : QVariant(QStringLiteral("02"));
            sql(QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?"), {s, car});
            sql(QStringLiteral("UPDATE bench_hdr SET status = ? WHERE car = ?"), {s, car});
        }
        t.commit();
    };
    queued(false);
    QRandomGenerator shuffle(20240116);
    for (const char* word : {"SENT", "DELIVERED"}) {
        QList<QPair<QString, QString>> order = spread;
        for (qsizetype i = order.size() - 1; i > 0; --i)
            order.swapItemsAt(i, qsizetype(shuffle.bounded(quint64(i + 1))));
        for (const auto& [snrf, office] : std::as_const(order))
            log << QStringLiteral("KPPBC %1;%2;DOKRKSP;15/01/2024;10:15:30.00;%3").arg(office, snrf, QLatin1String(word));
    }
    const QString answers = QDir(home).filePath(QStringLiteral("STUB/bench-answers/STDCOM"));
    QDir().mkpath(answers);
    writeFile(QDir(answers).filePath(QStringLiteral("STDCOM.LOG")), crlf(log));
    writeFile(QDir(answers).filePath(QStringLiteral("STDCOM.STA")), "0\r\n");
    const int partners = scalar(QStringLiteral("SELECT COUNT(DISTINCT nmlokal) FROM tblPartner")).toInt();

    int statements = 0;
    int moved = 0;
    QStringList recorded;
    restoreSnapshot();
    QElapsedTimer firstRun;
    firstRun.start();
    (void)CommRun::RunCommunication();
    const double firstMs = Bench::elapsedMs(firstRun);
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c(true);
            (void)CommRun::RunCommunication();
            statements = c.count();
            recorded = c.statements();
        },
        3, restoreSnapshot);
    moved = scalar(QStringLiteral("SELECT COUNT(*) FROM tblHeaderPKK AS h JOIN bench_hdr AS b ON b.car = h.car "
                                  "WHERE h.status IS NOT b.status"))
                .toInt();
    const int logged = scalar(QStringLiteral("SELECT COUNT(*) FROM tblDetilKom")).toInt();
    if (moved == 0)
        fail(QStringLiteral("the communication run moved no status; last box: ")
             + (DialogSeam::shown().isEmpty() ? QString() : DialogSeam::shown().last().prompt));

    // The stub translator alone, once per run the communication starts.
    const double processMs = Bench::median([&] {
        RunAndWait(QStringLiteral("Trenvik"), {QStringLiteral("none")}, QDir(home).filePath(QStringLiteral("STUB")));
    });
    const int runs = 1 + 2 * partners;
    const double translatorMs = runs * processMs;
    // What starting any process costs on this machine: the floor under the
    // translator's starts.
    const double trueMs = QFileInfo(QStringLiteral("/bin/true")).isExecutable()
                              ? Bench::median([&] { RunAndWait(QStringLiteral("/bin/true"), {}, home); })
                              : 0.0;

    // SQLite alone: exactly the statements the run ran, with their values,
    // in its transactions (its BEGIN and COMMIT are among them), from the
    // same starting database.
    const double sqliteMs = Bench::median(
        [&] {
            for (const QString& st : recorded)
                alone.run(st);
        },
        3, restoreSnapshot);
    restoreSnapshot();
    queued(true);
    Bench::report(QStringLiteral("communication run applying 10,000 status lines, translator starts apart"),
                  ms - translatorMs, sqliteMs);
    Bench::detail(QStringLiteral("with its translator starts: %1 ms; statements run: %2, documents moved: %3, "
                                 "log lines written: %4")
                      .arg(ms, 0, 'f', 1)
                      .arg(statements)
                      .arg(moved)
                      .arg(logged));
    std::printf("translator starts of the communication run: %d starts, %.1f ms (%.1f ms each; a process that "
                "does nothing, /bin/true: %.1f ms)\n",
                runs, translatorMs, processMs, trueMs);
    Bench::tableLine(line, firstMs, ms, sqliteMs);
}

// ---- a response file of 1,000 BC 1.0 answers

void responseFigure(Bench::SqliteAlone& alone, const QString& home)
{
    useTranslatorFolder(QStringLiteral("TRENVIK/"));
    QStringList file;
    QList<QPair<QString, QString>> targets;  // car, nodatang
    {
        QSqlQuery q = sql(QStringLiteral("SELECT d.car, d.nodatang, h.kdkpbc FROM tblDetilPKK AS d JOIN tblHeaderPKK AS h "
                                         "ON h.car = d.car WHERE h.status IN ('02', '03', '04') "
                                         "ORDER BY d.nodatang LIMIT ?"),
                          {kResponses});
        int number = 1;
        while (q.next()) {
            const QString car = q.value(0).toString(), nodatang = q.value(1).toString(), office = q.value(2).toString();
            file << QStringLiteral("ENV00101") + pad(QStringLiteral("AGENTEDI01"), 20) + pad(QStringLiteral("RESRKSP"), 10)
                 << QStringLiteral("RES00101") + pad(car.left(20) + nodatang, 26)
                 << QStringLiteral("RES00201137202401161015")
                 << QStringLiteral("RES00401") + pad(office, 6) + pad(QStringLiteral("11"), 18)
                 << QStringLiteral("RES00701AFA") + pad(office, 6) + QStringLiteral("%1").arg(number++, 6, 10, QLatin1Char('0'))
                        + QString(8, u' ') + QStringLiteral("20240116");
            targets.append({car, nodatang});
        }
    }
    if (targets.size() != kResponses)
        fail(QStringLiteral("only %1 answerable arrival rows").arg(targets.size()));
    const QByteArray bytes = crlf(file);
    const QString path = QDir(home).filePath(QStringLiteral("TRENVIK/RESRKSP.DAT"));
    auto prepare = [&] {
        restoreSnapshot();
        // The reader remembers how far it got in a file: each run reads it whole.
        sql(QStringLiteral("DELETE FROM kav_meta WHERE key LIKE 'resrksp.progress%'"));
        // The communication run has entered its log entry before it reads.
        sql(QStringLiteral("INSERT INTO tblHeaderKom (tgkom, jamkom) VALUES ('2024-01-16', '10:15:00')"));
        writeFile(path, bytes);
    };
    int statements = 0;
    ResponseReader::Result result;
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c;
            result = ResponseReader::ReadFile(path, true, QDate(2024, 1, 16));
            statements = c.count();
        },
        3, prepare);
    if (!result.ok || result.applied != kResponses)
        fail(QStringLiteral("the response file was not read whole: %1 applied, %2").arg(result.applied).arg(result.error));

    // SQLite alone: for each answer the arrival row found by its number, the
    // row and its header written and a log line added, in its own transaction.
    auto baseline = [&](bool oneTransaction) {
        Bench::SqliteAlone::Statement begin = alone.prepare(QStringLiteral("BEGIN"));
        Bench::SqliteAlone::Statement commit = alone.prepare(QStringLiteral("COMMIT"));
        Bench::SqliteAlone::Statement find = alone.prepare(QStringLiteral("SELECT car FROM tblDetilPKK WHERE nodatang = ?"));
        Bench::SqliteAlone::Statement row = alone.prepare(
            QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ?, kdkpbc = ?, tgrespon = ?, jamrespon = ?, "
                           "carrespon = ?, note1 = ?, note2 = ? WHERE nodatang = ? AND car = ?"));
        Bench::SqliteAlone::Statement header =
            alone.prepare(QStringLiteral("UPDATE tblHeaderPKK SET status = '05' WHERE car = ?"));
        Bench::SqliteAlone::Statement newest = alone.prepare(QStringLiteral("SELECT Max(kom_id) FROM tblHeaderKom"));
        Bench::SqliteAlone::Statement log = alone.prepare(
            QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                           "SELECT Max(kom_id), '1', 'BC 1.0', ?, '2024-01-16', 'TRANSLATED' FROM tblHeaderKom"));
        if (oneTransaction)
            begin.run();
        int n = 0;
        for (const auto& [car, nodatang] : targets) {
            const QString nobc = QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'));
            if (!oneTransaction)
                begin.run();
            find.first({nodatang});
            row.run({nobc, QStringLiteral("2024-01-16"), car.left(6), QStringLiteral("2024-01-16"),
                     QStringLiteral("10:15"), car.left(20) + nodatang, QString(70, u' '), QString(50, u' '), nodatang,
                     car});
            header.run({car});
            newest.run();
            log.run({nobc});
            if (!oneTransaction)
                commit.run();
        }
        if (oneTransaction)
            commit.run();
    };
    const double sqliteMs = Bench::median([&] { baseline(false); }, 3, prepare);
    const double oneTxMs = Bench::median([&] { baseline(true); }, 3, prepare);
    // The arrival row found by its number through the key (car first)
    // instead of by the arrival number alone.
    Bench::SqliteAlone::Statement byKey = alone.prepare(
        QStringLiteral("SELECT car FROM tblDetilPKK WHERE car >= ? AND car < ? AND nodatang = ?"));
    const double byKeyMs = Bench::median([&] {
        for (const auto& [car, nodatang] : targets)
            byKey.first({car.left(12), car.left(11) + QChar(car.at(11).unicode() + 1), nodatang});
    });
    Bench::SqliteAlone::Statement byNumber = alone.prepare(QStringLiteral("SELECT car FROM tblDetilPKK WHERE nodatang = ?"));
    const double byNumberMs = Bench::median([&] {
        for (const auto& [car, nodatang] : targets)
            byNumber.first({nodatang});
    });
    restoreSnapshot();
    Bench::report(QStringLiteral("read a response file of 1,000 BC 1.0 answers"), ms, sqliteMs);
    Bench::detail(QStringLiteral("statements run: %1, answers applied: %2; the same statements in one transaction: "
                                 "%3 ms; the 1,000 arrival-row look-ups alone: %4 ms by arrival number, %5 ms through "
                                 "the key")
                      .arg(statements)
                      .arg(result.applied)
                      .arg(oneTxMs, 0, 'f', 1)
                      .arg(byNumberMs, 0, 'f', 1)
                      .arg(byKeyMs, 0, 'f', 1));
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    QApplication app(argc, argv);
    DialogScript script;  // nothing is shown; every box is recorded
    // The arrival family's part of the exchange, as the program's start-up installs it.
    ArrivalComm::registerCommHandler();
    ArrivalQueue::registerQueueRecorder();
    ResponseReader::registerWithCommRun();
    const bool small = qEnvironmentVariableIntValue("KAV_BENCH_SMALL") != 0;
    // Documents made over the years one after another, as an office's
    // database holds them.
    SyntheticDb::Options office;
    office.timeOrdered = true;
    {
        Bench::Home home(office);
        const SyntheticDb::Summary& s = home.summary();
        std::printf("working database: %d RKSPs, %d JKSPs, %d arrival rows, %d agents, %d ships (built in %.0f ms)\n",
                    s.rksp, s.jksp, s.arrivalRows, s.agents, s.ships, home.buildMs());
        prepareHome(home.path());
        Bench::SqliteAlone alone(home.databaseFile());

        // The lists of the exchange windows over every agent's documents.
        std::printf("-- the lists of the exchange windows, their rows read\n");
        Bench::listFigure(QStringLiteral("READY RKSPs of the generation window"), alone,
                          [] { return int(EdiLists::ReadyRksp().size()); });
        Bench::listFigure(QStringLiteral("queued RKSPs and JKSPs of the cancel window"), alone,
                          [] { return int(EdiLists::QueuedArrivals().size()); });
        Bench::listFigure(QStringLiteral("queue of the communication console"), alone,
                          [] { return int(EdiLists::Queue().size()); });

        std::printf("-- the road of a message\n");
        queueFigure(alone, home.path());
        restoreSnapshot();
        commRunFigure(alone, home.path(), Bench::Wait::CommRun10k);
        responseFigure(alone, home.path());
    }
    if (!small) {
        // The run at a busy office's size, for the table.
        SyntheticDb::Options large = SyntheticDb::Options::large();
        large.timeOrdered = true;
        Bench::Home home(large);
        std::printf("-- at %d RKSPs and %d JKSPs\n", home.summary().rksp, home.summary().jksp);
        prepareHome(home.path());
        Bench::SqliteAlone alone(home.databaseFile());
        commRunFigure(alone, home.path(), Bench::Wait::CommRun);
    }
    return 0;
}
