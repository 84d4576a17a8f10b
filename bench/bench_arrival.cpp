// The arrival documents' entry windows, browse lists and JKSP print on the
// synthetic working database, at two sizes (10,000 RKSPs and JKSPs; 50,000
// RKSPs and 30,000 JKSPs of 5 arrival rows): the entry windows opened on
// their last document, the RKSP and JKSP browse lists opened over every
// agent's documents, a heading click and a filter on each, the BC 1.0
// window, and a JKSP of 200 arrival rows printed to PDF.
// Each figure beside SQLite alone running the same statements; under each,
// how many statements the program ran, which shows a query per row.
#include "arrival/print/frmbc10.h"
#include "arrival/jksp/frmjksp.h"
#include "arrival/lists/frmlistjksp.h"
#include "arrival/lists/frmlistpkk.h"
#include "arrival/lists/frmpkkstatus.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/lists/jksplistquery.h"
#include "arrival/print/jkspprint.h"
#include "arrival/lists/bc10pickerquery.h"
#include "arrival/print/bc10response.h"
#include "arrival/lists/rksplistquery.h"
#include "arrival/lists/rksppickerquery.h"
#include "arrival/print/rkspprint.h"
#include "arrival/lists/statusdokumenlist.h"
#include "common/data/referencelookup.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlistview.h"
#include "platform/database.h"
#include "reports/reportoutput.h"

#include "benchsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlQuery>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include <cstdio>
#include <vector>

namespace {

void counted(int statements, int rows)
{
    Bench::detail(QStringLiteral("statements run: %1, rows shown: %2").arg(statements).arg(rows));
}

// The rows a list holds (read so far), -1 for a window without a list.
int listRows(QWidget* w)
{
    auto* list = w->findChild<QTreeView*>();
    return list && list->model() ? list->model()->rowCount() : -1;
}

// A list window opened as the menu opens it, timed until it is painted with
// its rows; the window of the run before is closed untimed.
template <typename Window>
void windowFigure(const QString& name, Bench::SqliteAlone& alone, const std::function<void(Window*)>& open,
                  const std::function<void(Window*)>& act = {})
{
    Window* w = nullptr;
    QStringList statements;
    int rows = 0;
    auto prepare = [&] {
        delete w;
        w = new Window;
        if (act)  // the filter is timed on an open list
            open(w);
        QApplication::processEvents();
    };
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c(true);
            if (act)
                act(w);
            else
                open(w);
            QApplication::processEvents();  // painted
            statements = c.statements();
            rows = listRows(w);
        },
        7, prepare);
    delete w;
    // SQLite alone: the statements the window ran, with their values.
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : statements)
            alone.run(st);
    });
    Bench::report(name, ms, sqliteMs);
    counted(int(statements.size()), rows);
}

// A window whose construction reads what it shows (the entry windows, the
// BC 1.0 window), timed from its construction until it is painted; the
// window of the run before is closed untimed.
template <typename Window>
void constructedFigure(const QString& name, Bench::SqliteAlone& alone)
{
    Window* w = nullptr;
    QStringList statements;
    int rows = 0;
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c(true);
            w = new Window;
            w->show();
            QApplication::processEvents();  // painted
            statements = c.statements();
            rows = listRows(w);
        },
        7, [&] {
            delete w;
            w = nullptr;
            QApplication::processEvents();
        });
    delete w;
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : statements)
            alone.run(st);
    });
    Bench::report(name, ms, sqliteMs);
    counted(int(statements.size()), rows);
}

// The query class alone reading every row, without the window: what the
// list cost before it read pages, and what a print of the whole list reads.
template <typename RowsOf>
void queryDetail(const ListStatement& st, RowsOf rowsOf)
{
    const double ms = Bench::median([&] { rowsOf(st); });
    Bench::detail(QStringLiteral("every row read by the query class (the window reads one page): %1 ms").arg(ms, 0, 'f', 1));
}

// What the index of the list texts costs the writes that keep it: each kind
// of write, a transaction of many committed, on this database and, in turn,
// on a copy of it without the triggers that keep the index. A write that
// leaves the searched texts as they were (a status of the communication run,
// a save without a changed text) does not touch the index.
void indexUpkeep(Bench::Home& home, Bench::SqliteAlone& alone)
{
    QStringList cars;
    {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE kddok = '781' ORDER BY car LIMIT 10000"));
        while (q.next())
            cars << q.value(0).toString();
    }
    if (cars.size() < 1000)
        return;
    const QString copy = home.file(QStringLiteral("noindex.mdb"));
    QFile::remove(copy);
    alone.run(QStringLiteral("VACUUM INTO ?"), {copy});
    Bench::SqliteAlone without(copy);
    for (const char* t : {"trgHeaderPKKFindInsert", "trgHeaderPKKFindUpdate", "trgHeaderPKKFindDelete",
                          "trgDetilPKKFindInsert", "trgDetilPKKFindUpdate", "trgDetilPKKFindDelete"})
        without.run(QStringLiteral("DROP TRIGGER ") + QLatin1String(t));
    struct Write
    {
        QString name;
        int count;
        QStringList statements;  // each run with the car; the first with a status too
        bool status;
        bool undo;  // the new documents go again, untimed, before each run
    };
    const QList<Write> writes = {
        {QStringLiteral("status-only updates (a communication run's)"), int(cars.size()),
         {QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?")}, true, false},
        {QStringLiteral("saves writing the searched columns as they were"), 1000,
         {QStringLiteral("UPDATE tblHeaderPKK SET noaju = noaju, tgaju = tgaju, nmkapal = nmkapal, kdkpbc = kdkpbc, "
                         "kdagen = kdagen, status = ? WHERE car = ?")},
         true, false},
        // Each run changes the texts back and forth.
        {QStringLiteral("saves changing the ship name and the arrival dates"), 1000,
         {QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = CASE WHEN nmkapal LIKE '% B' "
                         "THEN substr(nmkapal, 1, length(nmkapal) - 2) ELSE nmkapal || ' B' END WHERE car = ?"),
          QStringLiteral("UPDATE tblDetilPKK SET tgjalan = CASE WHEN tgjalan = '2030-01-05' THEN '2030-01-06' "
                         "ELSE '2030-01-05' END WHERE car = ?")},
         false, false},
        {QStringLiteral("new documents (a header and its arrival row)"), 1000,
         {QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, noaju, tgaju, kdkpbc, kdagen, status, nmkapal) "
                         "SELECT 'N' || car, kddok, noaju, tgaju, kdkpbc, kdagen, '00', nmkapal FROM tblHeaderPKK "
                         "WHERE car = ?"),
          QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba, tgjalan, novoy) "
                         "SELECT 'N' || car, nodatang, tgtiba, tgjalan, novoy FROM tblDetilPKK WHERE car = ?")},
         false, true},
    };
    int run = 0;
    for (const Write& w : writes) {
        auto timed = [&](Bench::SqliteAlone& db) {
            std::vector<Bench::SqliteAlone::Statement> st;
            for (const QString& sql : w.statements)
                st.push_back(db.prepare(sql));
            return Bench::median(
                [&] {
                    db.run(QStringLiteral("BEGIN"));
                    for (int i = 0; i < w.count; ++i)
                        for (size_t k = 0; k < st.size(); ++k)
                            st[k].run(w.status && k == 0
                                          ? QVariantList{run % 2 ? QStringLiteral("03") : QStringLiteral("04"), cars[i]}
                                          : QVariantList{cars[i]});
                    db.run(QStringLiteral("COMMIT"));
                    ++run;
                },
                5,
                [&] {
                    if (!w.undo)
                        return;
                    db.run(QStringLiteral("DELETE FROM tblDetilPKK WHERE car LIKE 'N%'"));
                    db.run(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car LIKE 'N%'"));
                });
        };
        // Without first, then with, then without again: the median of the two.
        const double a = timed(without), withMs = timed(alone), b = timed(without);
        const double withoutMs = (a + b) / 2;
        std::printf("find index upkeep, %d %s: %.1f ms with the index, %.1f ms without (%.1f us a write more; %s)\n",
                    w.count, qPrintable(w.name), withMs, withoutMs, (withMs - withoutMs) * 1000.0 / w.count,
                    qPrintable(Bench::load()));
        std::fflush(stdout);
    }
}

}  // namespace

// F1 in the manifest header's BC 1.0 box: the list of the RKSP arrivals'
// BC 1.0 numbers, timed from its window's construction until it is painted
// with its first page, its first row chosen and its "Jumlah Record" counted,
// as the code box opens it. Under it, the statements of the list as it read
// before (the documents first, every statement sorting the whole join), by
// SQLite alone on the same database.
void bc10ReferenceListFigure(Bench::SqliteAlone& alone)
{
    const ReferenceTable t = ReferenceTableOf(ReferenceList::Bc10Numbers);
    const ReferenceListQuery q = BuildReferenceListQuery(QStringLiteral("txt_bc10"), t.table, t.keyColumn, t.descColumn, {});
    frmListView* w = nullptr;
    QStringList statements;
    QString counted;
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c(true);
            w = new frmListView;
            w->FillListView(q.sql, q.columns, q.binds, q.order);
            w->setCurrentRow(0);
            w->show();
            QApplication::processEvents();  // painted
            statements = c.statements();
            counted = w->findChild<QLabel*>(QStringLiteral("lblNJumlahRecord"))->text();
        },
        7, [&] {
            delete w;
            w = nullptr;
            QApplication::processEvents();
        });
    delete w;
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : statements)
            alone.run(st);
    });
    Bench::report(QStringLiteral("open F1 list of BC 1.0 numbers (manifest header)"), ms, sqliteMs);
    Bench::detail(QStringLiteral("statements run: %1, Jumlah Record: %2").arg(statements.size()).arg(counted));
    const QString before = QStringLiteral(
        "select * from tblDetilPkk AS D,tblHEADERPkk AS H Where H.car = D.car and  h.kddok='781' and d.nobc <>'' "
        "order by nobc,tgbc desc");
    const double beforeMs = Bench::median([&] {
        alone.run(QStringLiteral("SELECT * FROM (") + before + QStringLiteral(") AS l LIMIT 1"));
        alone.run(QStringLiteral("SELECT * FROM (") + before
                  + QStringLiteral(") AS l ORDER BY \"nobc\", \"tgbc\" DESC, \"nobc\", \"tgbc\" LIMIT 101 OFFSET 0"));
        alone.run(QStringLiteral("SELECT count(*) FROM (") + before + QStringLiteral(") AS l"));
    });
    Bench::detail(QStringLiteral("the same list read from the documents first, by SQLite alone: %1 ms").arg(beforeMs, 0, 'f', 1));
}

void runAll(const SyntheticDb::Options& options, DialogScript& script)
{
    Bench::Home home(options);
    const SyntheticDb::Summary& s = home.summary();
    std::printf("working database: %d RKSPs, %d JKSPs, %d arrival rows, %d agents, %d ships (built in %.0f ms)\n",
                s.rksp, s.jksp, s.arrivalRows, s.agents, s.ships, home.buildMs());
    Bench::SqliteAlone alone(home.databaseFile());
    QSqlDatabase db = Database::main();

    // The entry windows, opened as the menu opens them: on the last
    // document, its row read and shown.
    constructedFigure<frmRKSP>(QStringLiteral("open RKSP entry window"), alone);
    constructedFigure<frmJKSP>(QStringLiteral("open JKSP entry window"), alone);

    // RKSP browse list: "QAV" sees every agent's documents.
    const ListStatement rkspAll = RkspListQuery::full(QStringLiteral("781"), QStringLiteral("QAV"));
    windowFigure<frmListPKK>(QStringLiteral("open RKSP browse list, all agents"), alone,
                             [](frmListPKK* w) { w->GetMyCar(QStringLiteral("781"), QStringLiteral("QAV")); });
    queryDetail(rkspAll, [&](const ListStatement& st) { return RkspListQuery::rows(db, st, true).size(); });
    // A heading click on the open list: sorted by ship name, by SQL.
    windowFigure<frmListPKK>(
        QStringLiteral("sort RKSP browse list by ship name (heading click)"), alone,
        [](frmListPKK* w) { w->GetMyCar(QStringLiteral("781"), QStringLiteral("QAV")); },
        [](frmListPKK* w) {
            auto* list = w->findChild<QTreeView*>(QStringLiteral("lvRKSP"));
            Q_EMIT list->header()->sectionClicked(1);
        });

    // Its filter: a ship name, within the installation's own documents.
    RkspListFilter rf;
    rf.ship = QStringLiteral("SINAR");
    const ListStatement rkspFiltered = RkspListQuery::filtered(rf, s.installationCode);
    windowFigure<frmListPKK>(
        QStringLiteral("filter RKSP browse list, ship name \"SINAR\""), alone,
        [](frmListPKK* w) { w->GetMyCar(QStringLiteral("781"), QStringLiteral("QAV")); },
        [](frmListPKK* w) {
            w->findChild<QLineEdit*>(QStringLiteral("txt_find_0"))->setText(QStringLiteral("SINAR"));
            w->Filter();
        });
    queryDetail(rkspFiltered, [&](const ListStatement& st) { return RkspListQuery::rows(db, st, false).size(); });

    // JKSP browse list, every agent's JKSPs with arrival rows.
    const ListStatement jkspAll = JkspListQuery::full(QStringLiteral("957"), QStringLiteral("QAV"), s.userAgent);
    windowFigure<frmListJKSP>(QStringLiteral("open JKSP browse list, all agents"), alone,
                              [](frmListJKSP* w) { w->GetMyCar(QStringLiteral("957"), QStringLiteral("QAV")); });
    queryDetail(jkspAll, [&](const ListStatement& st) { return JkspListQuery::rows(db, st, false).size(); });

    // Its filter: the arrivals of one month.
    const QDate from(2022, 6, 1), to(2022, 6, 30);
    const ListStatement jkspFiltered =
        JkspListQuery::filtered(QStringLiteral("Arival Date"), QString(), from, to, QString());
    windowFigure<frmListJKSP>(
        QStringLiteral("filter JKSP browse list, arrivals in one month"), alone,
        [](frmListJKSP* w) { w->GetMyCar(QStringLiteral("957"), QStringLiteral("QAV")); },
        [&](frmListJKSP* w) {
            auto* kind = w->findChild<QComboBox*>(QStringLiteral("cbo_filter"));
            kind->setCurrentIndex(kind->findText(QStringLiteral("Arival Date")));
            w->findChild<QDateTimeEdit*>(QStringLiteral("dt_awl_0"))->setDate(from);
            w->findChild<QDateTimeEdit*>(QStringLiteral("dt_awl_1"))->setDate(to);
            w->Filter();
        });
    queryDetail(jkspFiltered, [&](const ListStatement& st) { return JkspListQuery::rows(db, st, true).size(); });

    // A JKSP of 200 arrival rows printed to PDF: the scratch table refilled,
    // the report laid out and painted.
    {
        JkspPrint::Request req;
        req.entry = JkspPrint::Entry::PrintWindow;
        req.car = s.longJkspCar;
        req.noaju = s.longJkspNoaju;
        req.tgaju = s.longJkspTgaju.toString(QStringLiteral("dd-MM-yyyy"));
        req.kdkpbc = s.longJkspKdkpbc;
        req.kdagen = s.longJkspKdagen;
        req.moda = QStringLiteral("1");
        const QString pdf = home.file(QStringLiteral("jksp.pdf"));
        int statements = 0, lines = 0, pages = 0;
        double fillMs = 0;
        const double ms = Bench::median([&] {
            Bench::StatementCounter c;
            QElapsedTimer t;
            t.start();
            const JkspPrint::Result r = JkspPrint::print(req, QDateTime::currentDateTime());
            fillMs = Bench::elapsedMs(t);
            if (r.outcome != JkspPrint::Outcome::Show) {
                std::fprintf(stderr, "bench_arrival: the JKSP print did not give a report\n");
                std::exit(1);
            }
            const ReportDocument doc = ReportOutput::paginate(r.report);
            ReportOutput::writePdf(doc, pdf);
            statements = c.count();
            lines = r.lines;
            pages = doc.pageCount();
        });
        // SQLite alone: the header, the arrival rows, the scratch table
        // emptied and refilled in one transaction, and read back.
        const double sqliteMs = Bench::median([&] {
            alone.run(QStringLiteral("SELECT * FROM HdrJKSP WHERE car = ?"), {s.longJkspCar});
            alone.run(QStringLiteral("SELECT * FROM tblShipping WHERE kodeagen = ?"), {s.longJkspKdagen});
            alone.run(QStringLiteral("SELECT tgtiba, jamtiba, tgjalan, jamjalan, novoy, tgvoy, nodatang, tgdatang, nobc, "
                                     "tgbc FROM tblDetilPKK WHERE car = ? ORDER BY nodatang"),
                      {s.longJkspCar});
            alone.run(QStringLiteral("BEGIN"));
            alone.run(QStringLiteral("DELETE FROM tblPrintJKSP"));
            alone.run(QStringLiteral("INSERT INTO tblPrintJKSP (nomor, tgtiba, jamtiba, tgjalan, jamjalan, novoy, tgvoy, "
                                     "noref, nobc) SELECT nodatang, tgtiba, jamtiba, tgjalan, jamjalan, novoy, tgvoy, "
                                     "nodatang, nobc FROM tblDetilPKK WHERE car = ?"),
                      {s.longJkspCar});
            alone.run(QStringLiteral("COMMIT"));
            alone.run(QStringLiteral("SELECT * FROM tblPrintJKSP ORDER BY rowid"));
        });
        Bench::report(QStringLiteral("print JKSP of 200 arrival rows to PDF"), ms, sqliteMs);
        Bench::detail(QStringLiteral("statements run: %1, lines: %2, pages: %3, pdf %4 bytes; of which the print's data "
                                     "and scratch table %5 ms")
                          .arg(statements)
                          .arg(lines)
                          .arg(pages)
                          .arg(QFileInfo(pdf).size())
                          .arg(fillMs, 0, 'f', 1));
    }

    // The other lists of the arrival documents over every agent's
    // documents, as their windows read them (the rows, without the window).
    std::printf("-- the other arrival lists, their rows read\n");
    Bench::listFigure(QStringLiteral("document status list"), alone,
                      [&] { return int(StatusDokumenList::rows(db).size()); });
    Bench::listFigure(QStringLiteral("BC 1.0 responses list"), alone, [&] { return int(Bc10Response::documents().size()); });
    Bench::listFigure(QStringLiteral("BC 1.0 number picker, every ship"), alone,
                      [&] { return int(Bc10PickerQuery::rows(db, QStringLiteral("ALL")).size()); });
    bc10ReferenceListFigure(alone);
    Bench::listFigure(QStringLiteral("RKSP print list"), alone, [&] { return int(RkspPrint::printList(s.userAgent).size()); });
    Bench::listFigure(QStringLiteral("JKSP print list"), alone, [&] { return int(JkspPrint::printList(s.userAgent).size()); });
    Bench::listFigure(QStringLiteral("RKSP picker of the manifest upload, arrivals without manifest"), alone, [&] {
        return int(RkspPickerQuery::rows(db, QStringLiteral("PLUS"), false, true).size());
    });

    // The BC 1.0 window (Transfer EDI > Respon > RKSP/JKSP BC 1.0).
    constructedFigure<frmBC10>(QStringLiteral("open BC 1.0 responses window"), alone);
    constructedFigure<frmPKKStatus>(QStringLiteral("open document status list window"), alone);

    indexUpkeep(home, alone);

    if (script.count() > 0)
        std::printf("note: %d message boxes were raised during the benchmarks, the last: %s\n", script.count(),
                    qPrintable(script.last().prompt.left(200)));
    script.clear();
}

int main(int argc, char** argv)
{
    Bench::prepareEnvironment();
    QApplication app(argc, argv);
    DialogScript script;  // nothing is shown; every box is recorded
    // KAV_BENCH_SMALL=1: the 10,000-document database only.
    runAll(SyntheticDb::Options(), script);
    if (qEnvironmentVariableIntValue("KAV_BENCH_SMALL") == 0) {
        SyntheticDb::Options large;
        large.rksp = 50000;
        large.jksp = 30000;
        large.jkspArrivalRows = 5;
        runAll(large, script);
    }
    return 0;
}
