// The road of documents between two installations, through the real
// windows: the RKSPs and JKSPs of one program folder written to a diskette
// folder as a transfer pair, its inward manifest sent as Manifest.TRF with
// its cover letter, its PPKB and its bay plan in their diskette files; the
// backups and restores of RKSP, JKSP and manifest there, each document
// deleted after its backup and brought back whole; then a second program
// folder with a database of its own takes in what is on the diskette and
// holds what the first one sent. Every modal question goes through the
// dialog seam.
#include "../ppkb_messages/ppkbmessagefixture.h"
#include "guitest.h"
#include "roadsupport.h"
#include "bayplan/windows/frmlihattransferbayplanbkr.h"
#include "bayplan/windows/ui_frmlihattransferbayplanbkr.h"
#include "ppkb/message/frmlihattransferppkb.h"
#include "ppkb/message/ui_frmlihattransferppkb.h"
#include "transfer/diskette/frmangkattransfer.h"
#include "transfer/diskette/ui_frmangkattransfer.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "transfer/diskette/ui_frmlihattransfer.h"
#include "bayplan/windows/frmtrans2diskbayplanbkr.h"
#include "bayplan/windows/ui_frmtrans2diskbayplanbkr.h"
#include "ppkb/message/frmtrans2diskppkb.h"
#include "ppkb/message/ui_frmtrans2diskppkb.h"
#include "transfer/diskette/frmtransman.h"
#include "transfer/diskette/ui_frmtransman.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/ui_frmtran2disc.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "app/start/programend.h"
#include "shell/windowregistry.h"
#include "bayplan/record/bayplanheader.h"
#include "bayplan/record/bayplanrecord.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "reports/reportpreview.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/frmextimptjksp.h"
#include "transfer/backupwindows/ui_frmextimptjksp.h"
#include "transfer/backupwindows/frmextimptmanifest.h"
#include "transfer/backupwindows/ui_frmextimptmanifest.h"
#include "transfer/backupwindows/frmextimptmanifestimp.h"
#include "transfer/backupwindows/ui_frmextimptmanifestimp.h"
#include "transfer/backupwindows/frmextimptpkk.h"
#include "transfer/backupwindows/ui_frmextimptpkk.h"
#include "transfer/backupwindows/frmextimptpkkimp.h"
#include "transfer/backupwindows/ui_frmextimptpkkimp.h"
#include "transfer/backupwindows/manifestbackuppanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

using GuiTest::child;

namespace {
using namespace RoadSupport;
// Office 040300, registration ABC123, the day 20240305 and a six-digit number. The last six
// characters are also stored on their own as noaju, so 000001 here.
const QString kRksp = QStringLiteral("040300ABC12320240305000001");      // BC 1.0
const QString kRkspReady = QStringLiteral("040300ABC12320240305000002"); // READY
const QString kRkspEdit = QStringLiteral("040300ABC12320240305000003");  // EDIT: stays home
const QString kJksp = QStringLiteral("040300ABC12320240305700001");      // BC 1.0, two arrivals
// The inward manifest of the BC 1.0 RKSP's arrival: the office and
// registration of the RKSP, the arrival's day and number.
const QString kManifest = QStringLiteral("040300ABC12320240306000001");
// The number the fixture's PPKB is stored under, and the text looked for in the transfer list and
// in the cover list on the diskette.
const QString kPpkb = QStringLiteral("AG1-000123");
const QString kBayplan = QStringLiteral("0000000001");

// Runs through both installations without being reset, so the check at the very end covers the
// whole road.
int g_programEnds = 0;

// The report previews a run left open (cover letters).
void closePreviews()
{
    // Two passes are needed: findChildren looks only at descendants, so a preview that is itself a
    // top-level window is not found by the first loop and is closed by the second.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (ReportPreview* p : top->findChildren<ReportPreview*>())
            p->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ReportPreview*>(w))
            p->close();
    // Carries out the deletions that closing may have put off; no event loop runs between the
    // steps to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every row of a table's selection, each as its named values joined by '|',
// sorted; the columns asked for, less those left out.
QStringList rows(const QString& table, const QString& where = QString(), const QStringList& leaveOut = {},
                 const QString& columns = QStringLiteral("*"))
{
    // Reads whichever database is open at the moment of the call, so the same helper serves the
    // sender first and the receiver later.
    QSqlQuery q(Database::main());
    // Table, columns and condition are put in as plain text, so pass only literals or the
    // constants here. A query that fails gives one line naming the table instead of an empty list,
    // so it can't be taken for an empty table.
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(columns, table, where)))
        return {QStringLiteral("cannot read ") + table};
    QStringList out;
    while (q.next()) {
        QStringList v;
        const QSqlRecord r = q.record();
        // Each value carries its column name, and NULL is written as "<null>", so a NULL that came
        // back as an empty string makes a difference: "nobc=<null>" is not "nobc=".
        for (int i = 0; i < r.count(); ++i)
            if (!leaveOut.contains(r.fieldName(i), Qt::CaseInsensitive))
                v << r.fieldName(i) + u'=' + (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
        out << v.join(u'|');
    }
    // The query sets no order, and rows that were deleted and put back may come out in another
    // one. Sorting makes the comparison independent of that, while a doubled row still shows.
    out.sort();
    return out;
}

// The stored documents the road carries, table by table.
struct Stored
{
    // stored() fills these by position, so the order here and the order of its queries must stay
    // the same.
    QStringList headers, arrivals, manifest, pos, containers, documents, hs, statuses;
};

// What the arrival-document flat file carries; the receiver keeps its own
// status, translator reference and BC 1.0 answer.
const QString kCarriedHeader = QStringLiteral("car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, moda, nmkapal, regkapal, "
                                              "grtkapal, kdagen, nmagen, almagen, flagvoy, pelasal, pelmuat, pelakhir, "
                                              "pelbkr, pelnext, kade");
// Number and date of the BC 1.0 are left out, since the receiver doesn't get them.
const QString kCarriedArrival =
    QStringLiteral("car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan, jamjalan");
// Status is part of this list and of the bay plan's below, so both documents must arrive with the
// status they were sent with. RKSPs and JKSPs differ: they start again as 00 at the receiver.
const QString kPpkbHeader = QStringLiteral("noaju, kdagen, jnsppkb, status, nmkapal, regkapal, pelasal, peltujuan");
const QString kBayplanHeader = QStringLiteral("noaju, tgaju, status, nobc10, kdto, regkapal, nmkapal, novoy, kdagen");

// Names three of the four arrival documents. The one in EDIT is left out on purpose, so that the
// receiver's whole table can be compared with this selection.
const QString kArrivalDocs = QStringLiteral("WHERE car IN ('%1', '%2', '%3')").arg(kRksp, kRkspReady, kJksp);
const QString kOfManifest = QStringLiteral("WHERE car = '%1'").arg(kManifest);

// Takes a snapshot of every table the road touches for RKSP, JKSP and manifest, to compare before
// and after. The values are copied as text and stay usable after the database they came from is
// gone.
Stored stored(const QStringList& headerLeaveOut = {}, const QStringList& arrivalLeaveOut = {})
{
    // oldcar is left out of the manifest's pos rows because taking a manifest in writes its source
    // number there; the receiving part checks that column by itself.
    return {rows(QStringLiteral("tblHeaderPKK"), kArrivalDocs, headerLeaveOut),
            rows(QStringLiteral("tblDetilPKK"), kArrivalDocs, arrivalLeaveOut),
            rows(QStringLiteral("tblInManHeader"), kOfManifest),
            rows(QStringLiteral("tblInManDetil"), kOfManifest, {QStringLiteral("oldcar")}),
            rows(QStringLiteral("tblInManContainer"), kOfManifest),
            rows(QStringLiteral("tblInManDokumen"), kOfManifest),
            rows(QStringLiteral("tblInManHS"), kOfManifest),
            rows(QStringLiteral("tblStatusKom"), kOfManifest)};
}

// The installation's settings: agent AG1 of office 040300, its user logged
// in, the berths its PPKBs name and the terminal of its bay plans.
void setUpInstallation(TestHome& home)
{
    // The settings row has to exist before the UPDATE, which would otherwise change nothing. Both
    // installations run this same setup, so agent, berths and terminal are known on either side.
    home.addSettingsRow(QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1'"));
    // Logs in directly, so the main window can be opened later without going through the identity
    // and login windows.
    LogInAs(QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                             "VALUES ('AG1', 'PT AGEN SATU', 'JL PELABUHAN 1', '040300', 'ABC123', '0', "
                             "'012345678901234')"));
    home.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('JICT01', 'DERMAGA JICT'), "
                             "('KOJA02', 'DERMAGA KOJA')"));
    // TO001 is the terminal code that addBayplan puts in the header's kdto.
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, edinumber, nmlokal) VALUES ('TO001', 'EDITO001', "
                             "'TERMINAL SATU')"));
    // OR REPLACE, because a port code may already be in the table; such a row is overwritten and
    // does not make the insert fail.
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblPelabuhan (kdport, nmport) VALUES ('IDTPP', 'TANJUNG PRIOK'), "
                             "('SGSIN', 'SINGAPORE')"));
}

// An RKSP (781) or JKSP (957) as the entry windows store it, with its arrival rows.
void addArrivalDocument(TestHome& home, const QString& car, const QString& kddok, const QString& status,
                        const QStringList& arrivals)
{
    // All documents share ship, agent and ports; only number, kind and status vary. noaju is cut
    // from the end of the number: 040300ABC12320240305700001 gives 700001.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, "
                             "moda, status, nmkapal, regkapal, grtkapal, kdagen, nmagen, almagen, flagvoy, pelasal, "
                             "pelmuat, pelakhir, pelbkr, pelnext, kade) VALUES (?, ?, '2024-03-05', '040300', "
                             "'NAHKODA SATU', ?, '2024-03-04', '09:30:00', '1', ?, 'KM SAMUDRA', 'R001', 1500, 'AG1', "
                             "'PT AGEN SATU', 'JL PELABUHAN 1', 'ID', 'SGSIN', 'SGSIN', 'SGSIN', 'IDTPP', 'IDSUB', "
                             "'K01')"),
              {car, car.right(6), kddok, status});
    // One row for each arrival number given. Only status 05 gets a BC 1.0 number and date; an
    // empty QVariant binds NULL for the others, as for a document that has had no answer.
    for (const QString& nodatang : arrivals)
        home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, nobc, tgbc, novoy, tgvoy, tgtiba, "
                                 "jamtiba, tgjalan, jamjalan) VALUES (?, ?, '2024-03-06', ?, ?, 'V01', '2024-03-01', "
                                 "'2024-03-07', '14:05', '2024-03-09', '08:00')"),
                  {car, nodatang, status == QLatin1String("05") ? QVariant(QStringLiteral("000500")) : QVariant(),
                   status == QLatin1String("05") ? QVariant(QStringLiteral("2024-03-06")) : QVariant()});
}

// A registered inward manifest: two pos of 01I (the second split into a
// sub-pos), a recap row of 03I, two containers and a customs document of the
// first pos, an HS code and the message status.
void addManifest(TestHome& home)
{
    // The totals agree with the rows added below: gross weight 1200 + 1000.5 + 800 + 500 = 3500.5,
    // packages 3 x 10 + 30 = 60, three bills and two containers. The arrival is kept without
    // separators here, 07032024 and 1405, where the RKSP has 2024-03-07 and 14:05.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, lengkap, kdkpbc, kdmoang, nmangk, novoy, tgvoy, "
                             "voyflag, pelmuat, pelakhir, pelbkr, kade, tgtiba, jamtiba, nobc10, tgbc10, idpguna, "
                             "npwppguna, namapguna, almtpguna, kodeagen, regkapal, hjmlbl, hjmlcont, hbruto, hvolume, "
                             "hjmlkemas, g01i, g03i, nihil) VALUES (?, '21', -1, '040300', '1', 'KM SAMUDRA', 'V01', "
                             "'2024-03-01', 'SG', 'SGSIN', 'SGSIN', 'IDTPP', 'K01', '07032024', '1405', '000500', "
                             "'2024-03-06', '5', '012345678901234', 'PT PENGGUNA', 'JL PENGGUNA 2', 'AG1', 'R001', 3, "
                             "2, 3500.5, 42.25, 60, -1, -1, 0)"),
              {kManifest});
    // Adds one 01I row. The bill number is made from pos and sub-pos, so it differs for each: 0002
    // and 01 give BL-000201.
    auto pos = [&home](const QString& nopos, const QString& subpos, double bruto) {
        home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, "
                                 "nmshipper, nmconsg, jmlkemas, jnkemas, bruto, volume, jmlcont, urbrg) VALUES "
                                 "(?, '01I', ?, ?, '00', ?, '2024-02-28', 'PT KIRIM', 'PT TERIMA', 10, 'CT', ?, 2.5, 1, "
                                 "'SUKU CADANG MESIN')"),
                  {kManifest, nopos, subpos, QStringLiteral("BL-") + nopos + subpos, bruto});
    };
    pos(QStringLiteral("0001"), QStringLiteral("00"), 1200);
    pos(QStringLiteral("0002"), QStringLiteral("00"), 1000.5);
    // Same pos as the row before but sub-pos 01, so a transfer or restore that told rows apart by
    // pos alone would lose one of them.
    pos(QStringLiteral("0002"), QStringLiteral("01"), 800);
    // The recap row has a serial number and no pos. With the three above it makes four rows in
    // this table, the number the receiver is checked for.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, serirekap, gjmbl, jmlkemas, bruto, volume, "
                             "jmlcont) VALUES (?, '03I', '01', 3, 30, 500, 5, 0)"),
              {kManifest});
    // Both containers hang on pos 0001 and differ in serial, container number and seal:
    // MSKU1234561 with SEAL1, MSKU1234562 with SEAL2.
    for (int i = 1; i <= 2; ++i)
        home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nourut, "
                                 "nocont, ukcont, tipecont, sealnum) VALUES (?, '01I', '0001', '00', '00', ?, ?, "
                                 "'20', 'GP', ?)"),
                  {kManifest, i, QStringLiteral("MSKU123456%1").arg(i), QStringLiteral("SEAL%1").arg(i)});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, "
                             "doktg, dokkpbc) VALUES (?, '01I', '0001', '00', '00', '705', 'DOK-1', '2024-03-01', "
                             "'040300')"),
              {kManifest});
    // This table calls the column pos where the others say nopos. The row is there to tell two
    // ways apart: a backup has to bring it back, while the diskette does not carry it.
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                             "VALUES (?, '01I', '0001', '00', '00', '84713000', 'MESIN')"),
              {kManifest});
    // The message status is kept apart from the manifest's own tables; it lets the road check that
    // a restore does not add it a second time.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen) VALUES (?, '21', 'SNRF1', "
                             "'Original')"),
              {kManifest});
}

// A ready bay plan of the agent with one loaded cell.
void addBayplan()
{
    // No TestHome is passed in, so an installation must be open before the call. The header takes
    // its dates day first, and status 01 makes the plan one that the transfer window offers.
    BayplanHeader h;
    h.noaju = kBayplan;
    h.tgaju = QStringLiteral("05-03-2024");
    h.nobc10 = QStringLiteral("000500");
    h.tgbc10 = QStringLiteral("06-03-2024");
    h.kdto = QStringLiteral("TO001");
    h.regkapal = QStringLiteral("R001");
    h.nmkapal = QStringLiteral("KM SAMUDRA");
    h.novoy = QStringLiteral("V01");
    h.bendera = QStringLiteral("ID");
    h.kdagen = QStringLiteral("AG1");
    h.nmagen = QStringLiteral("PT AGEN SATU");
    h.pelasal = QStringLiteral("SGSIN");
    h.pelnext = QStringLiteral("IDTPP");
    h.tgtiba = QStringLiteral("07-03-2024");
    h.jamtiba = QStringLiteral("14:05");
    h.tgjalan = QStringLiteral("09-03-2024");
    h.jamjalan = QStringLiteral("08:00");
    BayplanRecord::Insert(h, QStringLiteral("01"));
}

// The row of a list model whose column holds the text; -1 when none does.
int rowWith(SqlListModel* m, int column, const QString& text)
{
    // The counterpart for list models of the tree-view helper used in the windows. Cell text is
    // trimmed before it is compared, so padding does not matter.
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->text(i, column).trimmed() == text)
            return i;
    return -1;
}

// Ticks a row through the model, as a click on its check box would. The result is not looked at; a
// tick that was not taken shows in the checks after the button is pressed.
void check(SqlListModel* m, int row) { m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole); }
}

// One single test, because the second half can only read what the first half has written to the
// diskette folder.
class TestTransferRoad : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void transferRoad();
};

void TestTransferRoad::initTestCase()
{
    // Counts requests to end the program and does nothing else; both installations are expected to
    // cause none.
    ProgramEnd::setHandler([](int) { ++g_programEnds; });
    AppWiring::install();
}

// Takes the handler out again after the test, so the counter is not touched any more.
void TestTransferRoad::cleanupTestCase() { ProgramEnd::setHandler({}); }

void TestTransferRoad::transferRoad()
{
    // The diskette both installations reach.
    QTemporaryDir diskette;
    // The folder is removed when this object is destroyed. It is declared ahead of both
    // installations and so outlives them.
    QVERIFY(diskette.isValid());
    // The form in which a user would type the folder into the windows' drive boxes.
    const QString disk = QDir::toNativeSeparators(diskette.path());
    DialogScript script;
    // Filled while the first database is open and compared after it is gone.
    Stored sent;
    QList<QStringList> sentCarried, sentPpkb, sentBayplan;

    // 1. The sending installation: its documents and both transfers, then its
    // backups, each document deleted after its backup and restored whole.
    {
        // The braces end the first installation before the second one is made further down, as
        // both use the one main database.
        TestHome home;
        setUpInstallation(home);
        // The four documents cover the cases that matter: answered, ready, still in EDIT, and a
        // JKSP with two arrivals.
        addArrivalDocument(home, kRksp, QStringLiteral("781"), QStringLiteral("05"), {QStringLiteral("000001")});
        addArrivalDocument(home, kRkspReady, QStringLiteral("781"), QStringLiteral("01"), {QStringLiteral("000002")});
        addArrivalDocument(home, kRkspEdit, QStringLiteral("781"), QStringLiteral("00"), {QStringLiteral("000003")});
        addArrivalDocument(home, kJksp, QStringLiteral("957"), QStringLiteral("05"),
                           {QStringLiteral("000004"), QStringLiteral("000005")});
        addManifest(home);
        PpkbMessageFixture::insert(home, PpkbMessageFixture::header(kPpkb));
        addBayplan();
        // Taken before any window has been opened, so it is the state every later step has to give
        // back.
        sent = stored();
        // The same rows again, but only the columns that travel in the flat file. The backups are
        // held to the full snapshot, the receiver to this one.
        sentCarried = {rows(QStringLiteral("tblHeaderPKK"), kArrivalDocs, {}, kCarriedHeader),
                       rows(QStringLiteral("tblDetilPKK"), kArrivalDocs, {}, kCarriedArrival)};
        // The detail rows are read with all their columns. The receiver's check later cuts
        // "|satuan=..." out of these strings, which depends on rows() joining the columns with
        // '|'.
        sentPpkb = {rows(QStringLiteral("tblHeaderPPKB"), {}, {}, kPpkbHeader), rows(QStringLiteral("tblDetilPPKB"))};
        sentBayplan = {rows(QStringLiteral("tblHeaderBayplanBkr"), {}, {}, kBayplanHeader)};
        // Makes the main window directly. The user was already logged in by setUpInstallation.
        mdiMain* main = mdiMain::instance();
        QVERIFY(main);
        main->show();

        // Data Management > Generate Flat File > RKSP / JKSP: every document
        // but the EDIT one, all ticked, written as the pair "kirim".
        {
            auto* w = qobject_cast<frmTran2Disc*>(openFromMenu(main, "mnurksptxt", "frmTran2Disc"));
            QVERIFY(w);
            QVERIFY(w->widgets().cmd_get->isHidden());
            auto* list = w->widgets().lvTran2Disc;
            QVERIFY(list);
            QStringList listed;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                // Column 0 is the six-digit number and column 6 the status in words. Each line is
                // noted and ticked in the same pass.
                listed << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(6);
                list->topLevelItem(i)->setCheckState(0, Qt::Checked);
            }
            // Three lines for four documents: 000003 is in EDIT and not offered, and the JKSP
            // takes one line although it has two arrivals.
            QCOMPARE(listed, (QStringList{QStringLiteral("000001 BC 1.0"), QStringLiteral("000002 READY"),
                                          QStringLiteral("700001 BC 1.0")}));
            // The answers are used in the order of the questions: first the confirmation, then the
            // file name. The name is given without an extension and yields both kirim.flt and
            // kirim.txt.
            script.answer(0).answer(QDir(diskette.path()).filePath(QStringLiteral("kirim")));
            click(w->widgets().cmdProses);
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Transfer 3 dokumen yang Anda pilih ke disket. Anda yakin ?"),
                                                    QStringLiteral("All Flat Files"), QStringLiteral("Transfer Selesai.")}));
            QFile flat(QDir(diskette.path()).filePath(QStringLiteral("kirim.flt")));
            QVERIFY(flat.open(QIODevice::ReadOnly));
            // The mark has to occur once for each document, so 3 proves that all three were
            // written to the one file.
            QCOMPARE(flat.readAll().count("ENV00101"), 3);
            QFile letter(QDir(diskette.path()).filePath(QStringLiteral("kirim.txt")));
            QVERIFY(letter.open(QIODevice::ReadOnly));
            const QString text = QString::fromLatin1(letter.readAll());
            // The letter prints the number in parts, with the date day first:
            // 040300ABC12320240305000001 becomes 040300-ABC123-05-03-2024-000001.
            for (const char* s : {"SURAT PENGANTAR TRANSFER RKSP/JKSP DISKET", "040300-ABC123-05-03-2024-000001",
                                  "040300-ABC123-05-03-2024-700001"})
                QVERIFY2(text.contains(QLatin1String(s)), s);
            // The EDIT document may not be named in the letter either.
            QVERIFY(!text.contains(QLatin1String("000003")));
            // The cover letter can leave its preview open; it is closed first so that the next
            // block starts with no window but the main one.
            closePreviews();
            closeWindow(w);
            script.clear();
        }

        // The main toolbar's "Upload ke Disket..." > "Manifes": the manifest
        // and its cover letter on the diskette.
        {
            auto* w = qobject_cast<frmTransMan*>(openFromToolbar(main, QStringLiteral("Upload ke Disket..."), "Manifes", "frmTransMan"));
            QVERIFY(w);
            auto* list = w->widgets().lstMan;
            QCOMPARE(list->count(), 1);
            QVERIFY(list->item(0)->text().startsWith(kManifest));
            list->setCurrentRow(0);
            // The drive box takes free text, so the folder can be given where a user would choose
            // a drive letter.
            w->widgets().cboDrive->setEditText(disk);
            // This question takes the message box value for Yes, where the RKSP window's
            // confirmation took 0.
            script.answer(int(MsgBoxResult::Yes));
            click(w->widgets().cmdOK);
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Transfer data ini ke disket ?"), QStringLiteral("Selesai.")}));
            // The file name is fixed and no file dialog is shown. The receiving part opens the
            // manifest under this very name.
            QVERIFY(QFileInfo::exists(QDir(diskette.path()).filePath(QStringLiteral("Manifest.TRF"))));
            QFile letter(QDir(diskette.path()).filePath(QStringLiteral("Manifest.txt")));
            QVERIFY(letter.open(QIODevice::ReadOnly));
            const QString text = QString::fromLatin1(letter.readAll());
            for (const char* s : {"SURAT PENGANTAR TRANSFER MANIFEST DISKET", "PT PENGGUNA", "KM SAMUDRA"})
                QVERIFY2(text.contains(QLatin1String(s)), s);
            closePreviews();
            closeWindow(w);
            script.clear();
        }
        // Data Management > Generate Flat File > Kepelabuhanan > P P K B: the
        // ready PPKB and its cover list on the diskette.
        {
            auto* w = qobject_cast<frmTrans2DiskPPKB*>(openFromMenu(main, "mnuUploadPPKB", "frmTrans2DiskPPKB"));
            QVERIFY(w);
            auto* list = w->widgets().lvPPKB;
            QCOMPARE(list->topLevelItemCount(), 1);
            // The list shows the full document number, with agent code and hyphen.
            QCOMPARE(list->topLevelItem(0)->text(0), kPpkb);
            list->topLevelItem(0)->setCheckState(0, Qt::Checked);
            w->widgets().Drive1->setEditText(disk);
            script.answer(0);
            click(w->widgets().cmdProses);
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Anda yakin akan mentransfer 1 dokumen PPKB ke disket ?"),
                                                    QStringLiteral("Transfer Selesai.")}));
            // Flat file and cover list share a fixed base name, so another PPKB transfer to the
            // same folder would meet these names again.
            QVERIFY(QFileInfo::exists(QDir(diskette.path()).filePath(QStringLiteral("EDIPPKB.FLT"))));
            QVERIFY(QFileInfo::exists(QDir(diskette.path()).filePath(QStringLiteral("EDIPPKB.TXT"))));
            closePreviews();
            closeWindow(w);
            script.clear();
        }

        // Data Management > Generate Flat File > Kepelabuhanan > Bayplan.
        {
            auto* w = qobject_cast<frmTrans2DiskBayplanBkr*>(openFromMenu(main, "mnuUploadBayplanBkr", "frmTrans2DiskBayplanBkr"));
            QVERIFY(w);
            QAbstractItemModel* list = w->widgets().lvBayplan->model();
            QCOMPARE(list->rowCount(), 1);
            QCOMPARE(list->index(0, 0).data().toString(), kBayplan);
            // setData returns false when a row can't be ticked, so the check catches that here and
            // not only in the prompt.
            QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
            w->widgets().Drive1->setEditText(disk);
            script.answer(0);
            click(w->widgets().cmdProses);
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Anda yakin akan mentransfer 1 dokumen bayplan ke disket ?"),
                                                    QStringLiteral("Transfer Selesai.")}));
            QVERIFY(QFileInfo::exists(QDir(diskette.path()).filePath(QStringLiteral("BAYPLAN.FLT"))));
            QVERIFY(QFileInfo::exists(QDir(diskette.path()).filePath(QStringLiteral("BAYPLAN.TXT"))));
            closePreviews();
            closeWindow(w);
            script.clear();
        }

        // Nothing left the sending installation.
        const Stored after = stored();
        QCOMPARE(after.headers, sent.headers);
        QCOMPARE(after.pos, sent.pos);
        // A failed check in this function returns by itself; this one catches a failure recorded
        // inside a helper, which returns only from the helper.
        if (QTest::currentTestFailed())
            return;

        // 2. Backup > RKSP: the BC 1.0 RKSP copied into shlbkp.mdb and deleted here.
        {
            auto* w = qobject_cast<frmExtImptPKK*>(openFromMenu(main, "mnu_Rksp", "frmExtImptPKK"));
            QVERIFY(w);
            SqlListModel* list = w->panel()->model();
            // Column 7 holds the full document number and column 6 the status in words.
            const int row = rowWith(list, 7, kRksp);
            QVERIFY2(row >= 0, qPrintable(QString::number(list->rowCount())));
            QCOMPARE(list->text(row, 6), QStringLiteral("BC 1.0"));
            check(list, row);
            // Yes to the question whether the data are to be deleted after the backup, which is
            // what makes the restore below a real test.
            script.answer(int(MsgBoxResult::Yes));
            click(w->widgets().cmdProses);
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Hapus data setelah di Backup?"),
                                                    QStringLiteral("Proses backup selesai ... ")}));
            // The list has to drop the row without being opened again.
            QCOMPARE(rowWith(list, 7, kRksp), -1);
            closeWindow(w);
            script.clear();
        }
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {kRksp}).toInt(), 0);
        // The arrival rows have to go together with their header; none may stay behind without
        // one.
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {kRksp}).toInt(), 0);
        // The backup is a database file of its own, made by the step above. The restore window
        // reads its list from it.
        QVERIFY(QFileInfo::exists(BackupDatabase::file()));

        // Restore > RKSP: back from shlbkp.mdb, whole.
        {
            auto* w = qobject_cast<frmExtImptPKKImp*>(openFromMenu(main, "mn_res_rksp", "frmExtImptPKKImp"));
            QVERIFY(w);
            SqlListModel* list = w->panel()->model();
            const int row = rowWith(list, 7, kRksp);
            QVERIFY2(row >= 0, qPrintable(QString::number(list->rowCount())));
            check(list, row);
            // The same Yes now removes the document from the backup, so it leaves this list as
            // well.
            script.answer(int(MsgBoxResult::Yes));
            click(w->widgets().cmdProses);
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Hapus data setelah di Restore?"),
                                                    QStringLiteral("Proses Restore selesai ... ")}));
            QCOMPARE(rowWith(list, 7, kRksp), -1);
            closeWindow(w);
            script.clear();
        }
        // All columns are compared, BC 1.0 number and status included, and the documents that were
        // not backed up have to be unchanged too.
        QCOMPARE(stored().headers, sent.headers);
        QCOMPARE(stored().arrivals, sent.arrivals);

        // Restore > JKSP: both arrival rows of the BC 1.0 JKSP written to the
        // backup text file and deleted here, then read back from the file.
        const QString backupFile = home.file(QStringLiteral("maret_JKSP_Bkp.txt"));
        {
            auto* w = qobject_cast<frmExtImptJKSP*>(openFromMenu(main, "mnu_jksp", "frmExtImptJKSP"));
            QVERIFY(w);
            SqlListModel* list = w->panel()->model();
            QStringList arrivals;
            // This list has one line for each arrival, so the JKSP's number stands on two of them.
            // Both are ticked, since together they are the whole document.
            for (int i = 0; i < list->rowCount(); ++i)
                if (list->text(i, 7).trimmed() == kJksp) {
                    arrivals << list->text(i, 8).trimmed();
                    check(list, i);
                }
            QCOMPARE(arrivals, (QStringList{QStringLiteral("000004"), QStringLiteral("000005")}));
            // First the name for the backup file, then Yes to deleting the data. The second
            // question comes only after the file has been written, and its text names the file.
            script.answer(home.file(QStringLiteral("maret"))).answer(int(MsgBoxResult::Yes));
            click(w->widgets().cmdProses);
            QCOMPARE(script.last().prompt, QStringLiteral("Success create file \r\n") + QDir::toNativeSeparators(backupFile)
                                               + QStringLiteral("\r\nDelete Data? "));
            QVERIFY(QFileInfo::exists(backupFile));
            QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {kJksp}).toInt(), 0);
            QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {kJksp}).toInt(), 0);
            QCOMPARE(rowWith(list, 7, kJksp), -1);
            script.clear();

            // The window that wrote the file also reads it back. The one answer is the path for
            // the file dialog.
            script.answer(backupFile);
            click(w->widgets().cmd_Restore);
            // A restore that adds every row says nothing: the header line the
            // file holds once per arrival row is a repeat, not a row held.
            QCOMPARE(script.count(), 1);
            QCOMPARE(script.last().kind, DialogRequest::OpenFile);
            QCOMPARE(rowWith(list, 7, kJksp) >= 0, true);
            closeWindow(w);
            script.clear();
        }
        // Header and both arrivals are back. The header must be there once only, although the file
        // repeats it for each arrival row.
        QCOMPARE(stored().headers, sent.headers);
        QCOMPARE(stored().arrivals, sent.arrivals);

        // Backup > Inward Manifest: the BC 1.1 manifest into shlbkp.mdb and
        // deleted here; Restore > Inward Manifest brings it back whole.
        {
            auto* w = qobject_cast<frmExtImptManifest*>(openFromMenu(main, "mn_manif_In", "frmExtImptManifest"));
            QVERIFY(w);
            // The window works for one direction of manifest; this menu entry has to open it for
            // the inward one.
            QCOMPARE(w->direction(), QStringLiteral("IN"));
            SqlListModel* list = w->panel()->model();
            QCOMPARE(list->rowCount(), 1);
            // The row's key: its car, then the status the list read.
            QCOMPARE(list->key(0).section(u'\t', 0, 0), kManifest);
            check(list, 0);
            script.answer(int(MsgBoxResult::Yes));
            click(w->widgets().cmdProses);
            // The third text appears because the only manifest in the list has just been deleted,
            // which leaves the list with nothing to show.
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Hapus data setelah di Backup?"),
                                                    QStringLiteral("Proses backup selesai ... "),
                                                    QStringLiteral("Data is empty")}));
            closeWindow(w);
            script.clear();
        }
        // Counted without a condition: the installation held this one manifest, so every one of
        // these tables has to be empty now.
        for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManContainer", "tblInManDokumen"})
            QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
        {
            auto* w = qobject_cast<frmExtImptManifestimp*>(openFromMenu(main, "man_res_in", "frmExtImptManifestimp"));
            QVERIFY(w);
            SqlListModel* list = w->panel()->model();
            QCOMPARE(list->rowCount(), 1);
            // The row's key: its car, then the status the list read.
            QCOMPARE(list->key(0).section(u'\t', 0, 0), kManifest);
            check(list, 0);
            script.answer(int(MsgBoxResult::Yes));
            click(w->widgets().cmdProses);
            // Again the list runs empty, this time because the backup's only manifest has been
            // moved back.
            QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Hapus data setelah di Restore?"),
                                                    QStringLiteral("Proses Restore selesai ... "),
                                                    QStringLiteral("Data is empty")}));
            closeWindow(w);
            script.clear();
        }
        {
            // Read once and compared table by table, so a failure tells which part of the manifest
            // did not come back.
            const Stored got = stored();
            QCOMPARE(got.manifest, sent.manifest);
            QCOMPARE(got.pos, sent.pos);
            QCOMPARE(got.containers, sent.containers);
            QCOMPARE(got.documents, sent.documents);
            QCOMPARE(got.hs, sent.hs);
            // The message status never left, and is not there twice.
            QCOMPARE(got.statuses, sent.statuses);
        }
        QCOMPARE(g_programEnds, 0);
        // The main window is deleted before the closing brace takes its installation away.
        delete main;
    }
    // Without a complete diskette the receiving part would only report errors that follow from the
    // first one, so the road stops here.
    if (QTest::currentTestFailed())
        return;

    // 3. The receiving installation, with a database of its own.
    TestHome home;
    setUpInstallation(home);
    // An empty table shows that nothing is left over from the sender, so every document found
    // later came from the diskette.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
    mdiMain* main = mdiMain::instance();
    QVERIFY(main);
    main->show();

    // Data Management > Load Flat File > RKSP / JKSP: the letter found on the
    // diskette, looked at, and its flat file loaded.
    {
        auto* w = qobject_cast<frmLihatTransfer*>(openFromMenu(main, "mnuUploadRKSP", "frmLihatTransfer"));
        QVERIFY(w);
        auto* drive = w->widgets().Drive1;
        QVERIFY(drive && drive->isEditable());
        // Setting the text alone is not the same as entering it; the Return key on the box's line
        // edit finishes the entry, after which the files of the folder are listed.
        drive->setEditText(disk);
        QTest::keyClick(drive->lineEdit(), Qt::Key_Return);
        auto* files = w->widgets().File1;
        // MatchFixedString compares the whole name without regard to case, so the letter is found
        // however its name is written.
        const QList<QListWidgetItem*> letters = files->findItems(QStringLiteral("kirim.txt"), Qt::MatchFixedString);
        QCOMPARE(letters.size(), 1);
        // The letter is what the user picks; the flat file loaded with it is the one of the same
        // name, kirim.flt.
        files->setCurrentItem(letters.first());
        script.answer(0);
        click(w->widgets().cmdRestore);
        QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Data RKSP/JKSP di disket akan ditransfer ke harddisk. Anda yakin ?"),
                                                QStringLiteral("Proses loading selesai.")}));
        closeWindow(w);
        script.clear();
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {kRkspEdit}).toInt(), 0);
    // Read without a condition: the table has to hold exactly the three documents sent, and no
    // other.
    QCOMPARE(rows(QStringLiteral("tblHeaderPKK"), {}, {}, kCarriedHeader), sentCarried.value(0));
    // Four rows in all, one for each RKSP and two for the JKSP.
    QCOMPARE(rows(QStringLiteral("tblDetilPKK"), {}, {}, kCarriedArrival), sentCarried.value(1));
    // Taken in for editing here.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(DISTINCT status) FROM tblHeaderPKK")).toString(),
             QStringLiteral("00"));

    // The main toolbar's "Download dari Disket..." > "Manifes": the file's
    // manifest taken in as the manifest of the BC 1.0 RKSP's arrival.
    {
        auto* w = qobject_cast<frmAngkatTransfer*>(
            openFromToolbar(main, QStringLiteral("Download dari Disket..."), "Manifes", "frmAngkatTransfer"));
        QVERIFY(w);
        auto* path = w->widgets().txtAsal;
        // The full path is typed, with the file name the upload window gave.
        path->setText(QDir::toNativeSeparators(QDir(diskette.path()).filePath(QStringLiteral("Manifest.TRF"))));
        script.answer(int(MsgBoxResult::Yes));
        click(w->widgets().cmdLoad);
        auto* left = w->widgets().ListKiri;
        QCOMPARE(left->count(), 1);
        QCOMPARE(left->item(0)->text(), kManifest);
        left->setCurrentRow(0);
        auto* process = w->widgets().cboProses;
        // The choice decides what the right-hand list offers. activated is emitted by hand because
        // setting the index in code does not emit it.
        process->setCurrentIndex(0);
        Q_EMIT process->activated(0);
        QCOMPARE(process->currentText(), QStringLiteral("Manifest Baru untuk RKSP dibawah ini :"));
        auto* right = w->widgets().ListKanan;
        // The arrivals are listed by the manifest number they would get: office, registration,
        // arrival day and arrival number. The RKSP loaded just before supplies this one,
        // 040300ABC12320240306000001, so that block has to come first. If no line matches, -1
        // fails the check.
        int at = -1;
        for (int i = 0; i < right->count(); ++i)
            if (right->item(i)->text().startsWith(kManifest))
                at = i;
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("arrivals offered: %1").arg(right->count())));
        right->setCurrentRow(at);
        // Drops the prompts from loading the file, so that the list compared below belongs to
        // taking the manifest in.
        script.clear();
        script.answer(int(MsgBoxResult::Yes));
        click(w->widgets().cmdAngkat);
        // The same number stands twice: the manifest is taken in under the number it already had
        // at the sender.
        QCOMPARE(script.prompts(),
                 (QStringList{QStringLiteral("Anda akan mengangkat data Manifest Nomor ") + kManifest
                                  + QStringLiteral(" dan dimasukkan sebagai \r\nManifest untuk RKSP No. ") + kManifest,
                              QStringLiteral("Selesai")}));
        closeWindow(w);
        script.clear();
    }
    {
        // Header, pos rows, containers and customs documents have to equal the sender's in every
        // column except oldcar.
        const Stored got = stored();
        QCOMPARE(got.manifest, sent.manifest);
        QCOMPARE(got.pos, sent.pos);
        QCOMPARE(got.containers, sent.containers);
        QCOMPARE(got.documents, sent.documents);
        // Each pos row remembers the manifest it came from; HS codes do not travel.
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ? AND oldcar = ?"),
                             {kManifest, kManifest})
                     .toInt(),
                 4);
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHS")).toInt(), 0);
    }

    // Data Management > Load Flat File > Kepelabuhanan > P P K B: the cover
    // list looked at, the PPKB taken in.
    {
        auto* w = qobject_cast<frmLihatTransferPPKB*>(openFromMenu(main, "mnuRestorePPKB", "frmLihatTransferPPKB"));
        QVERIFY(w);
        w->widgets().Drive1->setEditText(disk);
        // The cover list is shown first and has to name the PPKB; only then is the restore asked
        // for.
        click(w->widgets().cmdShow);
        QVERIFY(w->widgets().RTxtReport->toPlainText().contains(kPpkb));
        script.answer(0);
        click(w->widgets().cmdRestore);
        QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Data PPKB di disket akan ditransfer ke harddisk. Anda yakin ?"),
                                                QStringLiteral("Transfer data PPKB disket selesai.")}));
        closeWindow(w);
        script.clear();
    }
    // Status is among these columns, so the PPKB arrives READY and not reset to EDIT as the RKSPs
    // are.
    QCOMPARE(rows(QStringLiteral("tblHeaderPPKB"), {}, {}, kPpkbHeader), sentPpkb.value(0));
    // The cargo rows arrive as sent; the restore, making them afresh, names
    // the hatch totals "Jml. Bongkar" and "Jml. Muat".
    QCOMPARE(rows(QStringLiteral("tblDetilPPKB"), {}, {QStringLiteral("satuan")}),
             QStringList(sentPpkb.value(1)).replaceInStrings(QRegularExpression(QStringLiteral("\\|satuan=[^|]*")),
                                                             QString()));
    // The rows above 8 are the two totals. The inner query puts them in order before their names
    // are joined.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(satuan, ',') FROM (SELECT satuan FROM tblDetilPPKB "
                                        "WHERE id_rec > 8 ORDER BY id_rec)"))
                 .toString(),
             QStringLiteral("Jml. Bongkar,Jml. Muat"));

    // Data Management > Load Flat File > Kepelabuhanan > Bayplan.
    {
        auto* w = qobject_cast<frmLihatTransferBayplanBkr*>(openFromMenu(main, "mnuRestoreBayplanBkr", "frmLihatTransferBayplanBkr"));
        QVERIFY(w);
        w->widgets().Drive1->setEditText(disk);
        // Shows the cover list on the diskette, which has to name the bay plan's number before it
        // is loaded.
        click(w->widgets().cmdShow);
        QVERIFY(w->widgets().RTxtReport->toPlainText().contains(kBayplan));
        script.answer(0);
        click(w->widgets().cmdRestore);
        // Only the first text is compared here. value(0) gives an empty string if nothing was
        // asked, so that case fails as a plain comparison.
        QCOMPARE(script.prompts().value(0), QStringLiteral("Data bayplan di disket akan ditransfer ke harddisk. Anda yakin ?"));
        closeWindow(w);
        script.clear();
    }
    // Number, dates, status, ship and voyage have to match what the sender stored through
    // BayplanRecord.
    QCOMPARE(rows(QStringLiteral("tblHeaderBayplanBkr"), {}, {}, kBayplanHeader), sentBayplan.value(0));
    QCOMPARE(g_programEnds, 0);
    // Deleted before home, which goes at the end of the function and takes the database with it.
    delete main;
}

// Supplies the main function with a QApplication for the windows; the moc output of the class
// above is included below it.
QTEST_MAIN(TestTransferRoad)
#include "test_transfer_road.moc"
