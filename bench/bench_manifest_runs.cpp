// The manifest lists and runs of a busy agent: 1,000 manifests with 100,000
// pos rows and 300,000 containers beside the 10,000 RKSPs and JKSPs. What a
// user waits for, each the median of several runs after a warm-up, beside
// SQLite alone running the very statements the program ran (recorded with
// their values while it ran):
//   - Browse > Manifest (the browse list of the inward manifests) opened, and
//     its pos list opened on a manifest of 5,000 pos;
//   - the upload of a manifest file of 1,000 pos: "&Transfer", the file
//     checked against the rules, then loaded as a new manifest;
//   - the gateway's import of 100 client manifest files from its outbox;
//   - a backup of 100 BC 1.1 manifests into shlbkp.mdb (moved out of the
//     working database) and their restore;
//   - the print of a group of 1,000 pos: the scratch tables filled and the
//     report laid out and painted to PDF.
#include "shell/maintoolbar.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "gateway/clientimport.h"
#include "gateway/gatewaymanifestfile.h"
#include "manifest/detail/containercheck.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/print/manifestprint.h"
#include "manifest/print/manifestprintparams.h"
#include "manifest/print/manifestprintrun.h"
#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadimport.h"
#include "manifest/upload/uploadrules.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportoutput.h"
#include "reports/reportpreview.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/manifestbackup.h"

#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace {

[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "bench_manifest_runs: %s\n", qPrintable(text));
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

// The first value of a statement's first row; the statement is finished (a
// statement left open keeps a read snapshot and holds an attached file).
QVariant scalar(const QString& statement, const QVariantList& binds = {})
{
    QSqlQuery q = sql(statement, binds);
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

QStringList column(const QString& statement, const QVariantList& binds = {})
{
    QStringList out;
    for (QSqlQuery q = sql(statement, binds); q.next();)
        out << q.value(0).toString();
    return out;
}

// Deletes a manifest's rows from the five tables of its direction.
void dropManifest(const QString& car, bool inward)
{
    const QString d = inward ? QStringLiteral("tblInMan") : QStringLiteral("tblOutMan");
    for (const char* t : {"Header", "Detil", "Container", "HS", "Dokumen"})
        sql(QStringLiteral("DELETE FROM %1%2 WHERE car = ?").arg(d, QLatin1String(t)), {car});
}

// ---- the browse list and the pos list

// A list window built, shown and painted with its first rows, as the menu
// (or the browse list's "&Pos") opens it; the window of the run before is
// closed untimed.
template <typename Window>
void listWindowFigure(const QString& name, Bench::SqliteAlone& alone, const std::function<void(Window*)>& set)
{
    Window* w = nullptr;
    QStringList statements;
    int rows = 0;
    auto close = [&] {
        delete w;
        w = nullptr;
        QApplication::processEvents();
    };
    const double ms = Bench::median(
        [&] {
            Bench::StatementCounter c(true);
            w = new Window;
            set(w);
            w->show();
            QApplication::processEvents();  // painted
            statements = c.statements();
            auto* list = w->template findChild<QTreeView*>();
            rows = list && list->model() ? list->model()->rowCount() : -1;
        },
        7, close);
    close();
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : statements)
            alone.run(st);
    });
    Bench::report(name, ms, sqliteMs);
    Bench::detail(QStringLiteral("statements run: %1, rows shown: %2").arg(statements.size()).arg(rows));
}

// The pos list of a manifest of 5,000 pos opened and painted, then scrolled
// to its last row as a user does it: Ctrl+End in the list until the last
// row is the current one and painted (each press at the foot of the rows
// read makes the list read more).
void posListScrollFigure(Bench::SqliteAlone& alone, const SyntheticDb::Summary& s)
{
    frmListmanifDtl* w = nullptr;
    QTreeView* list = nullptr;
    auto open = [&] {
        delete w;
        w = new frmListmanifDtl;
        w->to_detil = s.bigManifestCar;
        w->set_trans = QStringLiteral("In");
        w->show();
        QApplication::processEvents();
        list = w->findChild<QTreeView*>(QStringLiteral("lst_dtl"));
        if (!list || !list->model())
            fail(QStringLiteral("pos list without its list"));
        list->setFocus();
    };
    int presses = 0;
    auto scroll = [&] {
        presses = 0;
        QAbstractItemModel* m = list->model();
        while (presses < 10000) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(list, &press);
            QApplication::processEvents();
            ++presses;
            if (!m->canFetchMore(QModelIndex()) && list->currentIndex().row() == m->rowCount() - 1)
                break;
        }
        list->repaint();
    };
    QStringList statements;
    open();
    double firstMs = 0;
    {
        Bench::StatementCounter c(true);
        QElapsedTimer t;
        t.start();
        scroll();
        firstMs = Bench::elapsedMs(t);
        statements = c.statements();
    }
    const int rows = list->model()->rowCount();
    const double ms = Bench::median(scroll, 5, open);
    delete w;
    QApplication::processEvents();
    if (rows != 5000)
        fail(QStringLiteral("the pos list ended at %1 rows").arg(rows));
    const double sqliteMs = Bench::median([&] {
        for (const QString& st : std::as_const(statements))
            alone.run(st);
    });
    Bench::report(QStringLiteral("pos list of a manifest of 5,000 pos scrolled to its end"), ms, sqliteMs);
    Bench::tableLine(Bench::Wait::PosListScroll, firstMs, ms, sqliteMs);
    Bench::detail(QStringLiteral("statements run: %1, key presses: %2, rows: %3").arg(statements.size()).arg(presses).arg(rows));
}

void listFigures(Bench::SqliteAlone& alone, const SyntheticDb::Summary& s)
{
    listWindowFigure<frmListmanif>(QStringLiteral("Browse > Manifest, inward manifests opened"), alone, [](frmListmanif* w) {
        w->set_trans = QStringLiteral("In");
        w->set_child = true;
    });
    listWindowFigure<frmListmanifDtl>(QStringLiteral("pos list of a manifest of 5,000 pos opened"), alone,
                                      [&](frmListmanifDtl* w) {
                                          w->to_detil = s.bigManifestCar;
                                          w->set_trans = QStringLiteral("In");
                                      });
    posListScrollFigure(alone, s);
}

// ---- the upload of a manifest file of 1,000 pos

// A line of blanks with each value placed at its field (cut to its length).
QString placed(int length, const QList<std::pair<UploadFile::Field, QString>>& values)
{
    QString line(length, u' ');
    for (const auto& [f, v] : values)
        if (f.length > 0)
            line.replace(f.start - 1, qMin(f.length, int(v.size())), v.left(f.length));
    return line;
}

// A container number with its right check digit.
QString containerNumber(int serial)
{
    const QString base = QStringLiteral("MSKU%1").arg(serial % 1000000, 6, 10, QLatin1Char('0'));
    for (int d = 0; d <= 9; ++d)
        if (IsContainerNumberValid(base + QString::number(d)))
            return base + QString::number(d);
    return base + u'0';
}

// The upload file (version V31): the header, then per pos its DTL01 line,
// the parties, marks, an HS code with its description, and three containers.
QByteArray uploadFile(int posCount)
{
    using namespace UploadFile;
    const PosFields& p = posFields(Layout::V31);
    QStringList lines;
    lines << QStringLiteral("HDR0111ISMV SINAR BINTANG                        REG1234567IDV.019        "
                            "SGSINMYPKGIDTPPIDBLW202402290830  V31MK40");
    for (int k = 1; k <= posCount; ++k) {
        const QString pos = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        lines << placed(170, {{{1, 5}, QStringLiteral("DTL01")},
                              {p.group, QStringLiteral("01I")},
                              {p.posNumber, pos},
                              {p.subpos, QStringLiteral("00")},
                              {p.subsubpos, QStringLiteral("00")},
                              {p.dpelmuat, QStringLiteral("SGSIN")},
                              {p.kpbcmuat, QStringLiteral("SGSIN")},
                              {p.dpelbkr, QStringLiteral("IDTPP")},
                              {p.kpbcbkr, QStringLiteral("IDTPP")},
                              {p.mothervessel, QStringLiteral("MOTHER VSL")},
                              {p.nobl, QStringLiteral("BLUP%1").arg(k, 6, 10, QLatin1Char('0'))},
                              {p.tgbl, QStringLiteral("20240531")},
                              {p.bruto, QStringLiteral("%1").arg(qint64(12345678) + k, 18, 10, QLatin1Char('0'))},
                              {p.volume, QStringLiteral("%1").arg(25000 + k, 18, 10, QLatin1Char('0'))},
                              {p.jmlcont, QStringLiteral("00003")},
                              {p.jmlkemas, QStringLiteral("%1").arg(10 + k % 90, 8, 10, QLatin1Char('0'))},
                              {p.jnkemas, QStringLiteral("CT")}});
        lines << QStringLiteral("DTL02SNM  SHIPPER %1 PTE LTD").arg(k % 500);
        lines << QStringLiteral("DTL02SNA  %1 ORCHARD ROAD SINGAPORE").arg(k % 999);
        lines << QStringLiteral("DTL02CNM  PT PENERIMA %1").arg(k % 800);
        lines << QStringLiteral("DTL02CNA  JL INDUSTRI %1 JAKARTA UTARA").arg(k % 99);
        lines << QStringLiteral("DTL02NNM  SAME AS CONSIGNEE");
        lines << QStringLiteral("DTL02SMR  NO MARKS");
        lines << QStringLiteral("DTL02HSC  %1").arg(84713000 + k % 997);
        lines << QStringLiteral("DTL02DES  SPARE PARTS||MACHINERY");
        for (int c = 0; c < 3; ++c)
            lines << placed(54, {{{1, 5}, QStringLiteral("CNT01")},
                                 {{6, 4}, pos},
                                 {{10, 20}, containerNumber(k * 3 + c)},
                                 {{35, 2}, c == 0 ? QStringLiteral("40") : QStringLiteral("20")},
                                 {{37, 1}, QStringLiteral("F")},
                                 {{40, 15}, QStringLiteral("SEAL%1").arg(k * 3 + c)}});
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

void uploadFigure(Bench::SqliteAlone& alone, const SyntheticDb::Summary& s, const QString& home)
{
    const int posCount = 1000;
    UploadRules::create(QDir(home).filePath(QStringLiteral("validate.mdb")));
    const QString path = QDir(home).filePath(QStringLiteral("upload_1000.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(uploadFile(posCount)) < 0)
            fail(QStringLiteral("cannot write ") + path);
    }
    QSqlQuery agent = sql(QStringLiteral("SELECT kdkpbc, noreg, namaagen, alamat FROM tblShipping WHERE kodeagen = ?"),
                          {s.userAgent});
    if (!agent.next())
        fail(QStringLiteral("no agent ") + s.userAgent);
    using namespace ManifestUpload;
    UploadRequest r;
    r.method = Method::NewManifest;
    r.filePath = path;
    r.now = QDateTime(QDate(2026, 12, 13), QTime(10, 20, 30));
    r.registration = QStringLiteral("REG1234567");
    HeaderBoxes& h = r.header;
    h.noaju = QStringLiteral("990001");
    h.agendaDate = r.now.date();
    h.kdkpbc = agent.value(0).toString();
    h.kodeagen = s.userAgent;
    h.idpguna = QStringLiteral("5-NPWP 15 Digit");
    h.npwppguna = QStringLiteral("012345678901234");
    h.namapguna = agent.value(2).toString();
    h.almtpguna = agent.value(3).toString();
    h.moda = QStringLiteral("1 - Vessel");
    h.regkapal = QStringLiteral("REG123456");
    h.nmangk = QStringLiteral("MV SINAR BINTANG");
    h.novoy = QStringLiteral("V.019");
    h.voyflag = QStringLiteral("ID");
    h.pelmuat = QStringLiteral("SGSIN");
    h.pelbkr = QStringLiteral("IDTPP");
    h.pelakhir = QStringLiteral("MYPKG");
    h.pelnext = QStringLiteral("IDBLW");
    h.date = QDate(2024, 2, 29);
    h.time = QStringLiteral("08:30");
    h.tgbc10 = r.now.date();
    const QString car = agent.value(0).toString().trimmed() + agent.value(1).toString().trimmed()
                      + h.agendaDate.toString(QStringLiteral("yyyyMMdd")) + h.noaju;
    agent.finish();

    TransferCheck check;
    UploadResult result;
    double checkMs = 0;
    auto work = [&] {
        QElapsedTimer t;
        t.start();
        check = CheckTransfer(r);
        checkMs = Bench::elapsedMs(t);
        if (!check.proceed())
            fail(QStringLiteral("upload stopped: ") + check.stop.text);
        result = ImportFlatFile(r);
        if (!result.ok)
            fail(QStringLiteral("upload failed: ") + result.message.text + result.findings.join(u'|'));
    };
    Bench::recordedFigure(QStringLiteral("upload of a manifest file of 1,000 pos (check and load)"), alone, work,
                   [&] { dropManifest(car, true); });
    Bench::detail(QStringLiteral("pos stored: %1, findings: %2, file %3 bytes; of which the check against the rules %4 ms")
                      .arg(result.posStored)
                      .arg(check.findings.size())
                      .arg(QFileInfo(path).size())
                      .arg(checkMs, 0, 'f', 1));
    dropManifest(car, true);
}

// ---- the gateway import of 100 client files

void gatewayFigure(Bench::SqliteAlone& alone, const SyntheticDb::Summary& s, const QString& home)
{
    // 100 manifests of the database written as the clients write them, each
    // under a car the gateway does not hold yet (agenda number 9xxxxx).
    const QString stash = QDir(home).filePath(QStringLiteral("client_files/"));
    const QString outbox = QDir(home).filePath(QStringLiteral("outbox/"));
    QDir().mkpath(stash);
    QDir().mkpath(outbox);
    QStringList names;
    QList<std::pair<QString, bool>> newCars;
    int pos = 0;
    QSqlQuery q = sql(QStringLiteral("SELECT car, 1, hjmlbl FROM tblInManHeader WHERE car NOT IN (?, ?) UNION ALL "
                                     "SELECT car, 0, hjmlbl FROM tblOutManHeader ORDER BY 1 LIMIT 100"),
                      {s.bigManifestCar, s.thousandManifestCar});
    try {
        for (int i = 0; q.next(); ++i) {
            const QString car = q.value(0).toString();
            const bool inward = q.value(1).toInt() != 0;
            pos += q.value(2).toInt();
            const QString newCar = car.left(20) + QStringLiteral("9%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString name = GatewayManifestFile::FileName(newCar, 0, inward);
            GatewayManifestFile::WriteGatewayFile(stash + name, car, inward);
            names << name;
            newCars << std::make_pair(newCar, inward);
        }
    } catch (const KavError& e) {
        fail(QStringLiteral("cannot write the client files: ") + e.description());
    }
    q.finish();
    auto prepare = [&] {
        for (const auto& [car, inward] : newCars)
            dropManifest(car, inward);
        for (const QString& n : names) {
            QFile::remove(outbox + n);
            if (!QFile::copy(stash + n, outbox + n))
                fail(QStringLiteral("cannot copy ") + n);
        }
        QFile::remove(QDir(home).filePath(QStringLiteral("GetManif.log")));
    };
    QList<ClientImport::Outcome> out;
    auto work = [&] { out = ClientImport::ImportManifestFiles(outbox); };
    Bench::recordedFigure(QStringLiteral("gateway import of 100 client manifest files"), alone, work, prepare);
    int imported = 0;
    for (const ClientImport::Outcome& o : out)
        imported += o.imported;
    if (imported != names.size())
        fail(QStringLiteral("gateway import: %1 of %2 files imported: %3")
                 .arg(imported)
                 .arg(names.size())
                 .arg(out.isEmpty() ? QString() : out.first().reason));
    Bench::detail(QStringLiteral("files imported: %1, pos rows: %2").arg(imported).arg(pos));
    for (const auto& [car, inward] : newCars)
        dropManifest(car, inward);
}

// ---- a backup and a restore of 100 manifests

void backupFigures(Bench::SqliteAlone& alone, const SyntheticDb::Summary& s)
{
    // 100 inward manifests at BC 1.1: the backup moves them into shlbkp.mdb,
    // the restore brings them back.
    const QStringList cars = column(QStringLiteral("SELECT car FROM tblInManHeader WHERE car NOT IN (?, ?) ORDER BY car "
                                                   "LIMIT 100"),
                                    {s.bigManifestCar, s.thousandManifestCar});
    for (const QString& car : cars)
        sql(QStringLiteral("UPDATE tblInManHeader SET status = '21' WHERE car = ?"), {car});
    const int pos = scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car IN (%1)")
                               .arg(QStringList(cars.size(), QStringLiteral("?")).join(u',')),
                           QVariantList(cars.begin(), cars.end()))
                        .toInt();
    try {
        BackupDatabase::ensure();
    } catch (const KavError& e) {
        fail(QStringLiteral("no backup database: ") + e.description());
    }
    auto inMain = [&] {
        return scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {cars.first()}).toInt() > 0;
    };
    ManifestBackup::Result result;
    auto backup = [&] { result = ManifestBackup::backup(QStringLiteral("IN"), cars, true); };
    auto restore = [&] { result = ManifestBackup::restore(QStringLiteral("IN"), cars, true); };
    try {
        Bench::recordedFigure(QStringLiteral("backup of 100 BC 1.1 manifests (moved to the backup database)"), alone, backup,
                       [&] {
                           if (!inMain())
                               restore();
                       });
        Bench::detail(QStringLiteral("copied: %1, deleted from the working database: %2, pos rows: %3")
                          .arg(result.copied)
                          .arg(result.deleted)
                          .arg(pos));
        Bench::recordedFigure(QStringLiteral("restore of 100 manifests (moved back)"), alone, restore, [&] {
            if (inMain())
                backup();
        });
        Bench::detail(QStringLiteral("copied: %1, deleted from the backup: %2").arg(result.copied).arg(result.deleted));
        if (!inMain())
            restore();
    } catch (const KavError& e) {
        fail(QStringLiteral("backup: ") + e.description());
    }
}

// ---- the print of a group of 1,000 pos

void printFigure(Bench::SqliteAlone& alone, const SyntheticDb::Summary& s, const QString& home)
{
    ManifestPrintRun::Request r;
    r.direction = QStringLiteral("IN");
    r.tables = ManifestPrint::Tables::For(QStringLiteral("IN"));
    r.group = QStringLiteral("01I");
    r.car = s.thousandManifestCar;
    r.agenda = s.thousandManifestCar.right(6);
    r.media = TransportMedia::Sea;
    const QString pdf = QDir(home).filePath(QStringLiteral("manifest_1000.pdf"));
    const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
    int rows = 0, pages = 0;
    double fillMs = 0, layoutMs = 0;
    auto work = [&] {
        try {
            QElapsedTimer t;
            t.start();
            Notices told;
            const Report report = ManifestPrintRun::Prepare(r, told, now);
            fillMs = Bench::elapsedMs(t);
            const ReportDocument doc = ReportOutput::paginate(report);
            layoutMs = Bench::elapsedMs(t) - fillMs;
            ReportOutput::writePdf(doc, pdf);
            rows = report.data().rowCount();
            pages = doc.pageCount();
        } catch (const KavError& e) {
            fail(QStringLiteral("print: ") + e.description());
        }
    };
    const Bench::Figure pdfFigure =
        Bench::recordedFigure(QStringLiteral("print of a group of 1,000 pos to PDF"), alone, work, {}, 5);
    // KAV_BENCH_KEEP_PDF=<file>: a copy of the PDF, to compare the pages of
    // two builds (rendered to images, the look must not change).
    if (const QString keep = qEnvironmentVariable("KAV_BENCH_KEEP_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        if (!QFile::copy(pdf, keep))
            fail(QStringLiteral("cannot copy the PDF to ") + keep);
    }
    Bench::detail(QStringLiteral("rows: %1, pages: %2, pdf %3 bytes; of which the scratch tables %4 ms, the layout %5 ms")
                      .arg(rows)
                      .arg(pages)
                      .arg(QFileInfo(pdf).size())
                      .arg(fillMs, 0, 'f', 1)
                      .arg(layoutMs, 0, 'f', 1));

    // The same print to the preview as the user starts it: the browse
    // list's print command, its question answered, the progress window, the
    // report and its preview; the clock stops when the preview's first page
    // is painted. The rest of the rows is formed behind it (the close lets it
    // finish first, outside the clock, as a user reading page 1 would).
    ReportPreview* preview = nullptr;
    auto close = [&] {
        if (preview) {
            preview->document();
            delete preview;
        }
        preview = nullptr;
        QApplication::processEvents();
    };
    ManifestPrint::ListPrint p;
    p.group = r.group;
    p.direction = ManifestDirection::Inward;
    p.car = r.car;
    auto show = [&] {
        DialogSeam::queue(QVariant(int(MsgBoxResult::OK)));
        ManifestPrint::CetakManifesGrup(p);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<ReportPreview*>(w); shown && shown->isVisible())
                preview = shown;
        if (!preview)
            fail(QStringLiteral("print preview: no preview shown"));
        preview->repaint();
    };
    const Bench::Figure previewFigure = Bench::recordedFigure(
        QStringLiteral("print of a group of 1,000 pos: the preview's first page"), alone, show, close, 5);
    close();
    // Beside it, the report filled whole before its preview is made (every
    // row formed and written first), under the same load.
    const double wholeFirst = Bench::median(
        [&] {
            try {
                Notices told;
                preview = ReportPreview::showReport(ManifestPrintRun::Prepare(r, told, now));
                QApplication::processEvents();
                preview->repaint();
            } catch (const KavError& e) {
                fail(QStringLiteral("print preview: ") + e.description());
            }
        },
        5, close);
    close();
    Bench::detail(QStringLiteral("the same with every row formed before the preview is made: %1 ms")
                      .arg(wholeFirst, 0, 'f', 1));
    Bench::tableLine(Bench::Wait::PrintPreview, previewFigure.first, previewFigure.again, previewFigure.sqliteMs);
    Bench::tableLine(Bench::Wait::PrintPdf, pdfFigure.first, pdfFigure.again, pdfFigure.sqliteMs);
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

    auto* main = new QMainWindow;
    MainToolbar::install(main);

    // KAV_BENCH_FIGURES=lists,print runs only those (lists, upload, gateway,
    // backup, print).
    const QStringList only = qEnvironmentVariable("KAV_BENCH_FIGURES").split(u',', Qt::SkipEmptyParts);
    auto wanted = [&](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    if (wanted("lists"))
        listFigures(alone, s);
    if (wanted("upload"))
        uploadFigure(alone, s, home.path());
    if (wanted("gateway"))
        gatewayFigure(alone, s, home.path());
    if (wanted("backup"))
        backupFigures(alone, s);
    if (wanted("print"))
        printFigure(alone, s, home.path());

    if (script.count() > 0)
        std::printf("note: %d message boxes were raised during the benchmarks, the last: %s\n", script.count(),
                    qPrintable(script.last().prompt.left(200)));
    delete main;
    return 0;
}
