/*
 * Checks how a stored bay plan becomes a printed one. BuildBayplanPrintRows turns the cargo of one
 * plan into rows of tblTempBayplan, and Compose goes on to a report that can be exported as text
 * or read cell by cell. The tests store plans through the fixture and the cargo insert calls, then
 * compare the work table or the report with fixed texts. Because that table is shared by whoever
 * prints, one test lets a second connection empty it in the middle of a print.
 */
#include "bayplanfixture.h"
#include "othercopymeanwhile.h"
#include "testhome.h"

#include "bayplan/record/bayplancargo.h"
#include "bayplan/record/bayplanprint.h"
#include "bayplan/record/bayplanrecord.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace BayplanFixture;

namespace {
const QString kNo = QStringLiteral("0000000041");
// Day first, so this is 5 March. The date completeHeader(kNo) carries has to be the same, because
// later calls look the plan up by kNo and kTg.
const QString kTg = QStringLiteral("05-03-2026");

// Rows come back in print order. A null would read as empty text, so a "-" in the expected lists
// is a dash that was really stored.
QList<QStringList> tempRows(TestHome& home)
{
    QSqlQuery q(home.db());
    q.exec("SELECT nomor, lokasi_sel, remark, brbarang, dimbarang, pelmuat, pelbkr, pelkirim, nocont, brcont, "
           "modeiso, carrier, over, imoclass, parent_sel FROM tblTempBayplan ORDER BY nomor");
    QList<QStringList> rows;
    while (q.next()) {
        QStringList r;
        // Must equal the number of columns selected above; a column added there is not compared
        // until this grows too.
        for (int i = 0; i < 15; ++i)
            r << q.value(i).toString();
        rows << r;
    }
    return rows;
}
}  // namespace

class TestBayplanPrint : public QObject
{
    Q_OBJECT

private slots:
    void cellNotation()
    {
        // Seven characters are split 3, 2 and 2.
        QCOMPARE(BayplanPrint::FormatCellLocation("0120482"), QString("012 04 82"));
        QCOMPARE(BayplanPrint::FormatCellLocation("  "), QString());
        // A cell stored with blanks around it is the same cell.
        QCOMPARE(BayplanPrint::FormatCellLocation(" 0120482 "), QString("012 04 82"));
    }

    void rowsByKind()
    {
        TestHome home;
        addReference(home);
        // Values picked for their printed form: 12500.4 prints as "12500 KGM", a width of 0 turns
        // the whole dimension column into "-", and the extra height of 20 gives "OH 20 cm".
        BayplanCargoForm k = cargoRow("Breakbulk dalam container", "0500102");
        k.nama = "FISH";
        k.container = "FSHU7777777";
        k.berat = "12500.4";
        k.panjang = "10";
        k.lebar = "0";
        k.tinggi = "10";
        k.temperatur = "-18";
        k.beratCont = "4000";
        k.overremark = "OVERHEIGHT";
        k.dimTinggi = "20";
        k.iso = "45R1";
        k.kdpemilik = "AG1";
        k.pelmuat = "ZZZZZ";
        addPlanWithCargo("01", k, completeHeader(kNo));
        k.nomor = "FSHU8888888";
        k.mode = "FULL";
        // The further container takes its number from nomor and its printed weight from berat, so
        // its row shows 12500 KGM where the first one shows the 4000 of beratCont.
        BayplanCargo::InsertFurtherContainer(kNo, kTg, k, "0500104");
        BayplanCargoForm c;
        c.kind = "Container";
        c.cell = "0100102";
        c.container = "ABCU1234567";
        c.berat = "22000";
        c.iso = "22G1";
        c.temperatur = "5";
        // Container and breakbulk are stored after the breakbulk in containers, so the order
        // expected below comes from the kind of cargo and not from the order of insertion.
        BayplanCargo::InsertFirst(kNo, kTg, c);
        BayplanCargoForm b;
        b.kind = "Breakbulk";
        b.cell = "0300104";
        b.nama = "STEEL";
        b.berat = "0";
        b.panjang = "6";
        b.lebar = "2";
        b.tinggi = "1";
        b.temperatur = "5";
        b.pelmuat = "SGSIN";
        BayplanCargo::InsertFirst(kNo, kTg, b);
        BayplanCargo::InsertFurtherCell(kNo, kTg, b, "0300106");
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02'");

        Notices notices;
        BayplanPrint::BuildBayplanPrintRows(kNo, kTg, notices);
        QVERIFY(notices.isEmpty());
        const QList<QStringList> rows = tempRows(home);
        QCOMPARE(rows.size(), 5);
        // Breakbulk first, then the container, then breakbulk in containers.
        QCOMPARE(rows[0], QStringList({"1", "030 01 04", "STEEL", "-", "6 cm x 2 cm x 1 cm", "SGSIN/SINGAPORE", "-",
                                       "-", "-", "-", "-", "-", "-", "-, 5\u00B0C", "030 01 04"}));
        // A further cell prints its number, its own location and the first cell's location; the
        // cargo texts are not repeated.
        QCOMPARE(rows[1], QStringList({"2", "030 01 06", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                                       "030 01 04"}));
        // A mode that was not given still holds its place before the ISO code, hence "-,22G1".
        QCOMPARE(rows[2], QStringList({"3", "010 01 02", "-", "-", "-", "-", "-", "-", "ABCU1234567", "22000 KGM",
                                       "-,22G1", "-", "-", "-", "-"}));
        // ZZZZZ finds no port name, so the code prints with nothing after the slash.
        QCOMPARE(rows[3], QStringList({"4", "050 01 02", "FISH", "12500 KGM", "-", "ZZZZZ/", "-", "-", "FSHU7777777",
                                       "4000 KGM", "FULL,45R1", "AG1", "OH 20 cm", "-", "050 01 02"}));
        QCOMPARE(rows[4], QStringList({"5", "050 01 04", "-", "-", "-", "-", "-", "-", "FSHU8888888", "12500 KGM",
                                       "FULL,45R1", "-", "-", "-", "050 01 02"}));

        // The report with its captions; a second print keeps only its own rows.
        DialogScript script;
        // The print time is passed in, which keeps the caption the same on every run.
        const auto report = BayplanPrint::Compose(kNo, kTg, QDateTime(QDate(2026, 3, 5), QTime(9, 5, 7)), notices);
        QVERIFY(notices.isEmpty());
        QVERIFY(report);
        const QString path = home.file("bayplan.txt");
        report->exportText(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        QVERIFY(text.contains("Dicetak di : PT CONTOH (AG1)  05 Mar 2026, 09:05:07"));
        QVERIFY(text.contains("Dikirim :  //  // Status : QUEUED"));
        QVERIFY(text.contains("0000000041 / 05-03-2026"));

        Notices none;
        // An unknown number yields no report, and the rows of the earlier print must be gone as
        // well.
        QVERIFY(!BayplanPrint::Compose("0000000099", kTg, QDateTime::currentDateTime(), none));
        QCOMPARE(tempRows(home).size(), 0);
    }

    // Another copy of the program prints its bay plan between this print's
    // writing of its rows and the report's reading of them (it reads the
    // header in between).
    void rowsWhileAnotherCopyPrints()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm b = cargoRow("Breakbulk", "0300104");
        b.nama = "STEEL";
        b.berat = "0";
        addPlanWithCargo("01", b, completeHeader(kNo));

        // The fragment has to match the statement that reads the header, since that is the moment
        // at which the other copy acts.
        OtherCopyMeanwhile other("FROM tblHeaderBayplanBkr WHERE noaju", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            // With no busy timeout a locked database fails at once instead of waiting for a print
            // that cannot go on meanwhile.
            return q.exec("PRAGMA busy_timeout = 0") && q.exec("DELETE FROM tblTempBayplan") &&
                   q.exec("INSERT INTO tblTempBayplan (nomor, lokasi_sel, remark) VALUES (1, '099 09 09', 'OTHER')");
        });
        Notices notices;
        const auto report = BayplanPrint::Compose(kNo, kTg, QDateTime(QDate(2026, 3, 5), QTime(9, 5, 7)), notices);
        QVERIFY(report);
        const ReportData& d = report->data();
        // Exactly this print's row: neither the deletion nor the OTHER row has reached the report.
        QCOMPARE(d.rowCount(), 1);
        QCOMPARE(d.value(0, d.column("remark")).toString(), QString("STEEL"));
    }
};

QTEST_GUILESS_MAIN(TestBayplanPrint)
#include "test_bayplan_print.moc"
