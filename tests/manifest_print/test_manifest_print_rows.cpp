// The manifest print: the scratch rows of a group print, the captions and
// totals of its report, the nil print, the entry window's own print, and the
// text export of a whole group print.
#include "othercopymeanwhile.h"

#include "common/data/settings.h"
#include "manifest/print/manifestprintrun.h"
#include "manifestfixture.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reports/reportgridmetrics.h"
#include "reports/reportpaginator.h"
#include "testhome.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using ManifestFixture::kCarA;
using ManifestFixture::kCarB;
using ManifestPrintRows::Style;
using ManifestPrintRun::Request;

namespace {
const QString CR = QStringLiteral("\r");
const QString LF = QStringLiteral("\n");

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Manifest A of the shared fixture, made complete and given what a printed
// group shows: ports, parties, HS rows, two containers and a document on
// pos 0001 (split into three), a partial shipment with a master B/L on its
// sub-pos 01, and pos 0002 with nothing but its numbers and a recap-series
// document. The header's transport mode is "1 " as the upload writes it.
// The transport mark of code 003 as start-up loads it.
void setTransportMark(TestHome& home, const QString& mark)
{
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '003'"), {mark});
    LoadConfigMarks();
}

void addPrintable(TestHome& home)
{
    ManifestFixture::addManifests(home);
    setTransportMark(home, QStringLiteral("1"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, pemberitahu) VALUES ('AG1', 'BUDI')"));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kdmoang = '1 ', lengkap = -1, pelakhir = 'IDJKT', "
                             "pelnext = 'SGSIN', jamtiba = '0930' WHERE car = ?"),
              {kCarA});
    home.exec(QStringLiteral(
                  "UPDATE tblInManDetil SET dpelmuat = 'SGSIN', kpbcmuat = 'SGSIN', dpelbkr = 'IDTPP', kpbcbkr = 'IDTPP', "
                  "merkkemas = 'MARK A ', tgbl = '05/03/2024', nmconsg = 'PT TERIMA', alconsg = ?, urbrg = 'KAPAS', "
                  "npecah = 3, \"except\" = '-' WHERE car = ? AND kdgrup = '01I' AND nopos = '0001' AND subpos = '00'"),
              {QStringLiteral("JL\r\nDUA"), kCarA});
    home.exec(QStringLiteral("UPDATE tblInManDetil SET \"except\" = 'E', pjmlkemas = 3, pjmlcont = 1, mjmlkemas = 2, "
                             "mjnskemas = 'PK', mothervessel = 'MV INDUK', mnobl = ' MBL1', mtgbl = '01/03/2024' "
                             "WHERE car = ? AND kdgrup = '01I' AND subpos = '01'"),
              {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES "
                             "(?, '01I', '0001', '00', '00', '5201.00', 'COTTON'), "
                             "(?, '01I', '0001', '00', '00', '5205.11', ?)"),
              {kCarA, kCarA, QStringLiteral("YARN\r\nFINE")});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                             "tipecont, sealnum) VALUES (?, '01I', '0001', '00', '00', ' ABCU1234567 ', '20', 'F', 'S1'), "
                             "(?, '01I', '0001', '00', '00', 'XYZU7654321', '40', 'L', 'S2')"),
              {kCarA, kCarA});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, "
                             "dokno, doktg, dokkpbc) VALUES (?, '01I', '0001', '00', '00', ' ', '1', '000077', "
                             "'05/03/2005', '040300'), (?, '01I', '0002', '00', '00', '01', '1', '000078', "
                             "'06/03/2005', '040300')"),
              {kCarA, kCarA});
}

Request groupPrint(const QString& group = QStringLiteral("01I"))
{
    Request r;
    r.direction = QStringLiteral("IN");
    r.tables = ManifestPrint::Tables::For(QStringLiteral("IN"));
    r.group = group;
    r.car = kCarA;
    r.agenda = kCarA.right(6);
    r.media = TransportMedia::Sea;
    return r;
}

// The scratch row of a pos: its six texts.
QStringList scratch(TestHome& home, const QString& nopos, const QString& subpos)
{
    QSqlQuery q(home.db());
    q.prepare(QStringLiteral("SELECT xnopos, xnobl, xnmshipper, xnocont, xkemasan, xkpbcmuat FROM tbltmpdatasourceman "
                             "WHERE nopos = ? AND subpos = ?"));
    q.addBindValue(nopos);
    q.addBindValue(subpos);
    q.exec();
    QStringList texts;
    if (q.next())
        for (int i = 0; i < 6; ++i)
            texts << q.value(i).toString();
    return texts;
}

QString caption(Report& r, const char* section, const char* name)
{
    return r.control(QLatin1String(section), QLatin1String(name)).caption;
}

const QDateTime kNow(QDate(2024, 3, 9), QTime(8, 0));

// Prepares a print at kNow; what it leaves for its window to show is added
// to told.
Report prepare(const Request& request, Notices& told)
{
    return ManifestPrintRun::Prepare(request, told, kNow);
}

QStringList texts(const Notices& notices)
{
    QStringList out;
    for (const Notice& n : notices)
        out << n.text;
    return out;
}
}  // namespace

class TestManifestPrintRows : public QObject
{
    Q_OBJECT
private slots:
    void groupPrintRows();
    void containersAndDocumentsOfAPosWrittenOtherwise();
    void rowsWhileAnotherCopyRenumbersThePos();
    void totalsWhileAnotherCopyDeletesAPos();
    void groupPrintCaptions();
    void groupPrintText();
    void aPosLongerThanAPage();
    void entryWindowPrint();
    void codesStoredWithBlanksAreNamed();
    void nilPrint();
    void selections();
    void refillIsWholeOrNothing();
    void containersFindTheirPosByIndex();
    void rowsInMemoryAsTheTablesHoldThem_data();
    void rowsInMemoryAsTheTablesHoldThem();
    void progressLeavesTheRowsAsTheyAre();
};

// Containers and documents stored with their group in small letters or a
// blank after the pos number (another installation, an older database)
// belong to their pos as the print's lookups compare it: they are printed
// with it, and counted in the header.
void TestManifestPrintRows::containersAndDocumentsOfAPosWrittenOtherwise()
{
    TestHome home;
    addPrintable(home);
    home.exec(QStringLiteral("UPDATE tblInManContainer SET kdgrup = '01i' WHERE car = ? AND nocont = ' ABCU1234567 '"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblInManContainer SET nopos = '0001 ' WHERE car = ? AND nocont = 'XYZU7654321'"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblInManDokumen SET kdgrup = '01i', subpos = '00 ' WHERE car = ? AND dokno = '000077'"),
              {kCarA});
    Notices told;
    Report report = prepare(groupPrint(), told);
    QVERIFY(told.isEmpty());
    const QStringList split = scratch(home, QStringLiteral("0001"), QStringLiteral("00"));
    QCOMPARE(split.value(3), QStringLiteral("MARK A\r10 CT/CARTON\n\n** 2 Kontainer **\rABCU1234567; 20\"/FCL\r"
                                            "Seal Number:S1\rXYZU7654321; 40\"/LCL\rSeal Number:S2\r"));
    QCOMPARE(split.value(5), QStringLiteral("SGSIN/SINGAPORE\nSGSIN/SINGAPORE\nIDTPP/TANJUNG PRIOK\nIDTPP/TANJUNG PRIOK\n"
                                            " PEB/ 040300/ 000077/ 05-03-2005\r"));
    QCOMPARE(caption(report, "Header", "lbljmlcont"), QStringLiteral("2"));
}

// Another copy deletes pos 0001 and numbers pos 0002 as 0001 after this
// print read the containers: the pos rows printed are those the containers
// and documents were read with, never pos 0002's B/L under pos 0001's
// containers.
void TestManifestPrintRows::rowsWhileAnotherCopyRenumbersThePos()
{
    TestHome home;
    addPrintable(home);
    const QString car = kCarA;
    OtherCopyMeanwhile other("trim(ifnull(serirekap,'')) = ''", [car](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 0")))
            return false;
        const QList<std::pair<QString, QString>> tables = {{QStringLiteral("tblInManDetil"), QStringLiteral("nopos")},
                                                           {QStringLiteral("tblInManContainer"), QStringLiteral("nopos")},
                                                           {QStringLiteral("tblInManDokumen"), QStringLiteral("nopos")},
                                                           {QStringLiteral("tblInManHS"), QStringLiteral("pos")}};
        for (const auto& [table, column] : tables) {
            for (const QString& sql : {QStringLiteral("DELETE FROM %1 WHERE car = ? AND %2 = '0001'"),
                                       QStringLiteral("UPDATE %1 SET %2 = '0001' WHERE car = ? AND %2 = '0002'")}) {
                q.prepare(sql.arg(table, column));
                q.addBindValue(car);
                if (!q.exec())
                    return false;
            }
        }
        return true;
    });
    Notices told;
    prepare(groupPrint(), told);
    QVERIFY(other.done());
    const QStringList first = scratch(home, QStringLiteral("0001"), QStringLiteral("00"));
    QVERIFY(!first.isEmpty());
    // One state of the manifest: pos 0001 with its B/L and its containers.
    QCOMPARE(first.value(1), QStringLiteral("No. BL : BL000100\rTg. BL : 05-03-2024\r\r"));
    QVERIFY2(first.value(3).contains(QStringLiteral("ABCU1234567")), qPrintable(first.value(3)));
    QVERIFY2(first.value(5).contains(QStringLiteral("000077")), qPrintable(first.value(5)));
}

// Another copy deletes pos 0002 after this print read its totals: the
// header's count of B/Ls is the count of the rows printed under it.
void TestManifestPrintRows::totalsWhileAnotherCopyDeletesAPos()
{
    TestHome home;
    addPrintable(home);
    const QString car = kCarA;
    OtherCopyMeanwhile other("SELECT * FROM tblInManContainer", [car](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 0")))
            return false;
        q.prepare(QStringLiteral("DELETE FROM tblInManDetil WHERE car = ? AND nopos = '0002'"));
        q.addBindValue(car);
        return q.exec();
    });
    Notices told;
    Report report = prepare(groupPrint(), told);
    QVERIFY(other.done());
    QCOMPARE(caption(report, "Header", "lbljmlbl"),
             home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toString());
}

void TestManifestPrintRows::groupPrintRows()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    prepare(groupPrint(), told);
    QVERIFY(told.isEmpty());
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toInt(), 3);

    const QStringList split = scratch(home, QStringLiteral("0001"), QStringLiteral("00"));
    QCOMPARE(split.value(0), QStringLiteral("0001-00-00\n    POS INI TELAH DIPECAH "));
    // Mode "1 " is sea: labels, the date as day-month-year, no mother vessel.
    QCOMPARE(split.value(1), QStringLiteral("No. BL : BL000100\rTg. BL : 05-03-2024\r\r"));
    // Carriage returns leave the values, line feeds stay; a Null is empty.
    QCOMPARE(split.value(2), QStringLiteral("Shipper Name : PT KIRIM\n\nShipper Address : \n\nConsignee Name : PT TERIMA"
                                            "\n\nConsignee Address : JL\nDUA\n\nNotify Name : \n\nNotify Address : "));
    QCOMPARE(split.value(3), QStringLiteral("MARK A\r10 CT/CARTON\n\n** 2 Kontainer **\rABCU1234567; 20\"/FCL\r"
                                            "Seal Number:S1\rXYZU7654321; 40\"/LCL\rSeal Number:S2\r"));
    QCOMPARE(split.value(4), QStringLiteral("5201.00 COTTON\n5205.11 YARN\rFINE\n\n\n"
                                            "Bruto Total : 200.0000 Kgm / Volume Total : 2.5000 M3\n"));
    QCOMPARE(split.value(5), QStringLiteral("SGSIN/SINGAPORE\nSGSIN/SINGAPORE\nIDTPP/TANJUNG PRIOK\nIDTPP/TANJUNG PRIOK\n"
                                            " PEB/ 040300/ 000077/ 05-03-2005\r"));

    const QStringList partial = scratch(home, QStringLiteral("0001"), QStringLiteral("01"));
    QCOMPARE(partial.value(0), QStringLiteral("0001-01-00\n"));
    QCOMPARE(partial.value(1), QStringLiteral("No. BL : BL000101\rTg. BL : \rMother Vessel :  MV INDUK\r"
                                              "No. Master BL :\rMBL1\rTgl Master BL : 01/03/2024"));
    QCOMPARE(partial.value(3), QStringLiteral("\rPartial Shippment\nBarang terbawa : 3\n dari : 7\nJenis Kemasan :CARTON\n"
                                              "Container Terangkut : 1\n dari : 1\nJumlah Kemasan Master : 2PK"));

    // No HS rows, no containers, only a recap-series document, Null ports.
    const QStringList bare = scratch(home, QStringLiteral("0002"), QStringLiteral("00"));
    QCOMPARE(bare.value(4), QStringLiteral("-\n\nBruto : 100.0000 Kgm / Volume : 1.5000 M3\n"));
    QCOMPARE(bare.value(3), QStringLiteral("\r5 CT/CARTON\n"));
    QCOMPARE(bare.value(5), QStringLiteral("/\n/\n/\n/\n "));
    QCOMPARE(home.scalar(QStringLiteral("SELECT Urdok FROM tbltmpdokman WHERE nopos = '0002'")).toString(), QStringLiteral(" "));

    // Air: the waybill kept as stored, another container form.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kdmoang = '2' WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = ' AWB1' WHERE car = ? AND nopos = '0002'"), {kCarA});
    setTransportMark(home, QStringLiteral("2"));
    prepare(groupPrint(), told);
    QCOMPARE(scratch(home, QStringLiteral("0002"), QStringLiteral("00")).value(1),
             QStringLiteral("No. AWB :  AWB1\rTg. AWB : \r\r"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT Urcont FROM tblTmpCont")).toString(),
             QStringLiteral("** 2 Kontainer **\rABCU1234567; \rSeal Number:S1\rXYZU7654321; \rSeal Number:S2\r"));
    // Any other mode leaves the B/L block empty.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kdmoang = '3' WHERE car = ?"), {kCarA});
    prepare(groupPrint(), told);
    QCOMPARE(scratch(home, QStringLiteral("0002"), QStringLiteral("00")).value(1), QString());
    setTransportMark(home, QStringLiteral("1"));
}

void TestManifestPrintRows::groupPrintCaptions()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    Report r = prepare(groupPrint(), told);
    QCOMPARE(r.layout().name, QStringLiteral("RptManifesDetil"));
    QCOMPARE(caption(r, "Header", "lblJudul"), QStringLiteral("INWARD MANIFES"));
    QCOMPARE(caption(r, "Header", "lblCAR"), QStringLiteral("No.Pengajuan : 040300-123456-20240301-000001\r"
                                                             "No.BC 1.0       : 000123 / 01-03-2024\r"
                                                             "No.BC 1.1       :  /  "));
    QCOMPARE(caption(r, "Header", "lblNmAgen"), QStringLiteral("PT AGEN SATU\rNPWP : 01.234.567.8-901.234\rJL SATU 1 "));
    QCOMPARE(caption(r, "Header", "lblGrupManifes"), QStringLiteral("040300/KPU BC TANJUNG PRIOK"));
    QCOMPARE(caption(r, "Header", "lblGrupManifes2"),
             QStringLiteral("Barang Import Untuk Diselesaikan di Kantor Pabean Setempat (01I)"));
    QCOMPARE(caption(r, "Header", "lblPelasal"), QStringLiteral("SINGAPORE - TANJUNG PRIOK"));
    QCOMPARE(caption(r, "Header", "lblPelbongkar"), QStringLiteral("JAKARTA - SINGAPORE"));
    QCOMPARE(caption(r, "Header", "lblBendera"), QStringLiteral("ID/DODERAZOZN"));
    QCOMPARE(caption(r, "Header", "lblTglDatang"), QStringLiteral("02-03-2024  Pukul 0930"));
    QCOMPARE(caption(r, "Header", "Label3"), QStringLiteral("Tanggal,Jam Tiba"));
    QCOMPARE(caption(r, "Header", "Label5"), QStringLiteral("No. Voy "));
    QCOMPARE(caption(r, "Header", "Label13"), QStringLiteral("Bill of Lading "));
    QCOMPARE(caption(r, "Header", "lblJmlBL"), QStringLiteral("3"));
    QCOMPARE(caption(r, "Header", "lblJmlCont"), QStringLiteral("2"));
    QCOMPARE(caption(r, "Header", "lblJmlKemasan"), QStringLiteral("22"));
    QCOMPARE(caption(r, "Header", "lblBruto"), QStringLiteral("450.0000 Kgm"));
    QCOMPARE(caption(r, "Header", "lblVolume"), QStringLiteral("6.0000 M3"));
    QCOMPARE(caption(r, "Footer", "lblHalaman"), QStringLiteral("Halaman: "));
    QCOMPARE(caption(r, "Footer", "Label35"), QStringLiteral("PT AGEN SATU"));
    QCOMPARE(caption(r, "Footer", "Label36"), QStringLiteral("BUDI"));
    QCOMPARE(r.data().rowCount(), 3);

    // Office 040000, air wording, half a kilogram, no packages, a group
    // without a name for the direction, the pos-range mark.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kdkpbc = '040000', tgtiba = NULL WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblInManDetil SET bruto = 0.5, jmlkemas = 0 WHERE kdgrup = '08X'"));
    home.exec(QStringLiteral("UPDATE tblGrup SET inward = 0 WHERE kdgrup = '08X'"));
    Request air = groupPrint(QStringLiteral("08X"));
    air.media = TransportMedia::Air;
    air.posRangeMode = true;
    air.range = {QStringLiteral("08X"), QStringLiteral("Grup"), {}, {}, {}};
    r = prepare(air, told);
    QCOMPARE(caption(r, "Header", "lblGrupManifes"), QStringLiteral("040000/Kantor Pelayanan Vovudev Aruze"));
    QCOMPARE(caption(r, "Header", "Label5"), QStringLiteral("No. Flight "));
    QCOMPARE(caption(r, "Header", "Label8"), QStringLiteral("Jml. AWB"));
    QCOMPARE(caption(r, "Header", "Label13"), QStringLiteral("AWB "));
    QCOMPARE(caption(r, "Header", "lblTglDatang"), QStringLiteral("  Pukul 0930"));
    QCOMPARE(caption(r, "Header", "lblBruto"), QStringLiteral(".5000 Kgm"));
    QCOMPARE(caption(r, "Header", "lblJmlKemasan"), QStringLiteral("-"));
    QCOMPARE(caption(r, "Header", "lblGrupManifes2"), QStringLiteral(" (08X) (Dicetak pos tertentu saja)"));

    // No header row: the two messages, the totals of nothing, no rows.
    Request none = groupPrint();
    none.car = QStringLiteral("X");
    r = prepare(none, told);
    QCOMPARE(texts(told), (QStringList{"Data header Manifes ini tidak ada", "  Not Found  BC 1.0 Number "}));
    QCOMPARE(told.at(0).flags, int(MsgBoxFlag::Critical));
    QCOMPARE(told.at(0).title, MsgTitle());
    QCOMPARE(told.at(1).flags, int(MsgBoxFlag::Information));
    QCOMPARE(caption(r, "Header", "lblCAR"), QStringLiteral("No.Pengajuan: XXXXXX-XXXXXX-XXXXXXXX-XXXXXX"));
    QCOMPARE(caption(r, "Header", "lblJmlBL"), QStringLiteral("0"));
    QCOMPARE(caption(r, "Header", "lblJmlCont"), QStringLiteral("0"));
    QCOMPARE(caption(r, "Header", "lblBruto"), QStringLiteral(" Kgm"));
    QCOMPARE(caption(r, "Header", "lblVolume"), QStringLiteral(" M3"));
    QCOMPARE(caption(r, "Footer", "Label35"), QString());
    QCOMPARE(r.data().rowCount(), 0);
}

// The whole print of group 01I as text, page by page.
void TestManifestPrintRows::groupPrintText()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    const Report r = prepare(groupPrint(), told);
    QCOMPARE(r.toText(), readText(QFINDTESTDATA("data/manifest_group_01I.txt")));
}

// A pos with more containers than a page holds lines, between pos that fit:
// its lines go on over the next pages, every container printed once, no
// line under a page's footer, and the pos after it follows.
void TestManifestPrintRows::aPosLongerThanAPage()
{
    TestHome home;
    addPrintable(home);
    QStringList containers;
    for (int i = 0; i < 90; ++i) {
        containers << QStringLiteral("CONU%1").arg(i, 7, 10, QLatin1Char('0'));
        home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, "
                                 "tipecont, sealnum) VALUES (?, '01I', '0002', '00', '00', ?, '20', 'F', 'S')"),
                  {kCarA, containers.last()});
    }
    Notices told;
    const Report r = prepare(groupPrint(), told);
    const ReportDocument doc = r.paginate(ReportGridMetrics());
    QVERIFY(doc.pageCount() >= 3);
    QStringList printed, posNumbers;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const int footer = doc.find(p, QStringLiteral("Line5"))->rect.top();
        for (const ReportItem& it : doc.pages[p].items) {
            if (it.section->name != QLatin1String("Detil"))
                continue;
            QVERIFY2(it.rect.bottom() < footer, qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(it.text)));
            if (it.control->name == QLatin1String("Text2"))
                for (const QString& line : it.text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
                    if (line.contains(QLatin1String("CONU")))
                        printed << line.trimmed();
            if (it.control->name == QLatin1String("Text3"))
                posNumbers << it.text.trimmed();
        }
    }
    QCOMPARE(printed.size(), containers.size());
    for (int i = 0; i < containers.size(); ++i)
        QVERIFY2(printed[i].contains(containers[i]), qPrintable(printed[i]));
    QCOMPARE(posNumbers.filter(QStringLiteral("0002")).size(), 1);
    QVERIFY(posNumbers.size() > 1);
}

void TestManifestPrintRows::entryWindowPrint()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    Request e = groupPrint();
    e.style = Style::EntryWindow;
    e.range.kdgrup = QStringLiteral("01I");
    Report r = prepare(e, told);
    QCOMPARE(texts(told), QStringList{"Data RKSP/JKSP tidak ditemukan"});
    QCOMPARE(told.last().flags, 0);
    QVERIFY(told.last().title.isNull());  // the platform box's own title
    QCOMPARE(caption(r, "Footer", "lblHalaman"), QStringLiteral("Halaman: 01I - "));
    QCOMPARE(caption(r, "Header", "lblGrupManifes"),
             QStringLiteral(" \rKPBC: 040300/KPU BC TANJUNG PRIOK\r"
                            "Kelompok: Barang Import Untuk Diselesaikan di Kantor Pabean Setempat (01I)"));
    QCOMPARE(caption(r, "Header", "lblGrupManifes2"), QString());
    QCOMPARE(caption(r, "Header", "lblTglDatang"), QStringLiteral("02-03-2024  Pukul 09:30"));
    QCOMPARE(caption(r, "Header", "lblPelasal"), QStringLiteral("SGSIN/SINGAPORE"));
    QCOMPARE(caption(r, "Header", "lblCAR"), QStringLiteral("No.Pengajuan : 040300-123456-20240301-000001\r"
                                                             "No.BC 1.0 : 000123 / 20240301\rNo.BC 1.1 :  /  "));
    QCOMPARE(caption(r, "Header", "lblNmAgen"), QStringLiteral("PT AGEN SATU\r012345678901234\rJL SATU 1 "));
    QCOMPARE(caption(r, "Header", "Label3"), QStringLiteral("Tanggal kedatangan"));
    QCOMPARE(caption(r, "Header", "lblBruto"), QStringLiteral("450 Kgm"));
    QCOMPARE(caption(r, "Header", "lblJmlCont"), QStringLiteral("4"));

    const QStringList split = scratch(home, QStringLiteral("0001"), QStringLiteral("00"));
    QCOMPARE(split.value(0), QStringLiteral("0001-00-00\r    POS INI TELAH DIPECAH "));
    QCOMPARE(split.value(1), QStringLiteral("BL000100\r05-03-2024\r"));
    QCOMPARE(split.value(2), QStringLiteral("PT KIRIM\r\rPT TERIMA\rJL\r\nDUA\r\r"));
    QCOMPARE(split.value(3), QStringLiteral("MARK A\r10 CT/CARTON\r** 2 Kontainer **\rABCU1234567; 20\"/FCL\r"
                                            "XYZU7654321; 40\"/LCL\r"));
    QCOMPARE(split.value(4), QStringLiteral("KAPAS\r200 Kgm / 2.5 M3\rSGSIN/SINGAPORE\rIDTPP/TANJUNG PRIOK"));
    QCOMPARE(split.value(5), QStringLiteral("SGSIN/\rIDTPP/\r PEB/ 040300/ 000077/ 05-03-2005\r"));
    QCOMPARE(scratch(home, QStringLiteral("0001"), QStringLiteral("01")).value(1),
             QStringLiteral("BL000101\r\rMother Vessel: MV INDUK"));

    // With the manifest's arrival in its RKSP no message; the nil print's
    // group line and footer.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('040300123456xxxxxxxxxxxxxx', '000002')"));
    told.clear();
    Request nil = e;
    nil.car = kCarB;
    nil.agenda = QStringLiteral("000002");
    nil.nihil = true;
    nil.group = QStringLiteral("Nihil");
    home.exec(QStringLiteral("UPDATE tblInManHeader SET kdkpbc = '040300' WHERE car = ?"), {kCarB});
    r = prepare(nil, told);
    QVERIFY(told.isEmpty());
    QCOMPARE(caption(r, "Footer", "lblHalaman"), QStringLiteral("Halaman: Nihil - "));
    QCOMPARE(caption(r, "Header", "lblGrupManifes"), QStringLiteral(" \rKPBC: 040300/KPU BC TANJUNG PRIOK\r  (Nihil)"));
}

// Codes another installation or an older database stored with blanks around
// them or in other letters, in the reference tables or on the manifest: the
// print names the ports, flag, office, group and package kind as for the
// codes as typed, and the entry window's print finds the manifest's arrival.
void TestManifestPrintRows::codesStoredWithBlanksAreNamed()
{
    TestHome home;
    addPrintable(home);
    home.exec(QStringLiteral("UPDATE tblPelabuhan SET kdport = ' ' || kdport || ' ' WHERE kdport IN ('SGSIN', 'IDJKT')"));
    home.exec(QStringLiteral("UPDATE tblCountry SET kdcountry = 'ID ' WHERE kdcountry = 'ID'"));
    home.exec(QStringLiteral("UPDATE tblKpbc SET kdkpbc = ' 040300' WHERE kdkpbc = '040300'"));
    home.exec(QStringLiteral("UPDATE tblGrup SET kdgrup = '01i ' WHERE kdgrup = '01I'"));
    home.exec(QStringLiteral("UPDATE tblKemasan1 SET kdedi = ' CT' WHERE kdedi = 'CT'"));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET pelbkr = 'idtpp ', voyflag = ' id' WHERE car = ?"), {kCarA});
    Notices told;
    Report r = prepare(groupPrint(), told);
    QVERIFY(told.isEmpty());
    QCOMPARE(caption(r, "Header", "lblGrupManifes"), QStringLiteral("040300/KPU BC TANJUNG PRIOK"));
    QCOMPARE(caption(r, "Header", "lblGrupManifes2"),
             QStringLiteral("Barang Import Untuk Diselesaikan di Kantor Pabean Setempat (01I)"));
    QCOMPARE(caption(r, "Header", "lblPelasal"), QStringLiteral("SINGAPORE - TANJUNG PRIOK"));
    QCOMPARE(caption(r, "Header", "lblPelbongkar"), QStringLiteral("JAKARTA - SINGAPORE"));
    QCOMPARE(caption(r, "Header", "lblBendera"), QStringLiteral(" id/DODERAZOZN"));
    const QStringList split = scratch(home, QStringLiteral("0001"), QStringLiteral("00"));
    QVERIFY2(split.value(3).startsWith(QStringLiteral("MARK A\r10 CT/CARTON\n")), qPrintable(split.value(3)));
    QVERIFY2(split.value(5).startsWith(QStringLiteral("SGSIN/SINGAPORE\nSGSIN/SINGAPORE\n")), qPrintable(split.value(5)));
    // The codes stay as stored.
    QCOMPARE(home.scalar(QStringLiteral("SELECT pelbkr FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(),
             QStringLiteral("idtpp "));

    // The entry window's print: the arrival's car and number as another
    // installation stored them.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang) VALUES (?, ?)"),
              {u' ' + kCarA.left(12).toLower() + QStringLiteral("20240301000001"), kCarA.right(6) + u' '});
    Request e = groupPrint();
    e.style = Style::EntryWindow;
    e.range.kdgrup = QStringLiteral("01I");
    r = prepare(e, told);
    QVERIFY2(told.isEmpty(), qPrintable(texts(told).join(u'/')));
    QCOMPARE(caption(r, "Header", "lblGrupManifes"),
             QStringLiteral(" \rKPBC: 040300/KPU BC TANJUNG PRIOK\r"
                            "Kelompok: Barang Import Untuk Diselesaikan di Kantor Pabean Setempat (01I)"));
    QCOMPARE(caption(r, "Header", "lblPelasal"), QStringLiteral("SGSIN/SINGAPORE"));
}

void TestManifestPrintRows::nilPrint()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    prepare(groupPrint(), told);
    Request nil = groupPrint(QStringLiteral("Nihil"));
    nil.car = kCarB;
    nil.nihil = true;
    Report r = prepare(nil, told);
    QCOMPARE(r.layout().name, QStringLiteral("RptManifesNihil"));
    QVERIFY(r.layout().landscape);
    QCOMPARE(r.data().rowCount(), 1);
    QCOMPARE(caption(r, "Header", "lblNmkapal"), QStringLiteral("KM DUA "));
    QCOMPARE(caption(r, "Header", "lblJmlBL"), QStringLiteral("-"));
    QCOMPARE(caption(r, "Footer", "lblHalaman"), QStringLiteral("Halaman: "));
    // The scratch rows of the last group print stay.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toInt(), 3);
    const QString text = r.toText();
    QVERIFY(text.contains(QStringLiteral("> > >  N I H I L < < <")));
    QCOMPARE(r.textPages().size(), 1);
}

// The rows a print takes: pos ranges, the pos list's search as bound values,
// containers through the pos rows selected, and no cap on their number.
void TestManifestPrintRows::selections()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    Request range = groupPrint();
    range.posRangeMode = true;
    range.range = {QStringLiteral("01I"), QStringLiteral("Nopos"), QStringLiteral("0002"), {}, {}};
    Report r = prepare(range, told);
    QCOMPARE(r.data().rowCount(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblTmpCont")).toInt(), 0);

    Request list = groupPrint();
    list.source = ManifestPrint::Source::PosList;
    list.posRangeMode = true;  // the pos list keeps its own filter
    list.posListSql = {QStringLiteral("nobl LIKE ?"), {QStringLiteral("%000101%")}};
    r = prepare(list, told);
    QCOMPARE(r.data().rowCount(), 1);
    QCOMPARE(caption(r, "Header", "lblJmlCont"), QStringLiteral("0"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblTmpCont")).toInt(), 0);
    list.posListSql = {QStringLiteral("nobl LIKE ?"), {QStringLiteral("%000100%")}};
    r = prepare(list, told);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblTmpCont")).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdokman")).toInt(), 1);
    list.posListSql = {QStringLiteral("nobl = ?"), {QStringLiteral("x' OR '1'='1")}};
    r = prepare(list, told);
    QCOMPARE(r.data().rowCount(), 0);

    for (int i = 1; i <= 1500; ++i)
        ManifestFixture::addPos(home, QStringLiteral("tblInManDetil"), kCarA, QStringLiteral("02I"),
                                QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("00"), 1, 1, 1, 0);
    r = prepare(groupPrint(QStringLiteral("02I")), told);
    QCOMPARE(r.data().rowCount(), 1500);
    QCOMPARE(caption(r, "Header", "lblJmlBL"), QStringLiteral("1500"));
}

// A print that fails while it writes leaves the rows of the print before.
void TestManifestPrintRows::refillIsWholeOrNothing()
{
    TestHome home;
    addPrintable(home);
    Notices told;
    prepare(groupPrint(), told);
    Request broken = groupPrint(QStringLiteral("08X"));
    broken.tables.hs = QStringLiteral("tblNoSuchHS");
    QVERIFY_THROWS_EXCEPTION(KavError, prepare(broken, told));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toInt(), 3);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblTmpCont")).toInt(), 1);
    // A second manifest's print leaves none of the first's rows.
    prepare(groupPrint(QStringLiteral("08X")), told);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman WHERE kdgrup <> '08X'")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblTmpCont")).toInt(), 0);
}

// The containers and documents of a print find their pos row through the
// pos-key index, whatever selects the printed pos: trying every pos row of
// the group for each container took seconds on a manifest of 1,000 pos.
void TestManifestPrintRows::containersFindTheirPosByIndex()
{
    TestHome home;
    ManifestPrint::PosRange range;
    range.level = QStringLiteral("Nopos");
    range.kdgrup = QStringLiteral("01I");
    range.nopos = QStringLiteral("0001");
    for (const QString& direction : {QStringLiteral("IN"), QStringLiteral("OUT")}) {
        const ManifestPrint::Tables t = ManifestPrint::Tables::For(direction);
        for (bool posRange : {false, true}) {
            const ManifestPrint::RowFilter where = ManifestPrint::BuildCetakWhere(
                ManifestPrint::Source::Dialog, posRange, kCarA, QStringLiteral("01I"), range);
            const ManifestPrint::RowFilter f = ManifestPrint::ThroughPosRows(where, t.detil, t.cont, kCarA);
            QSqlQuery q(home.db());
            q.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM ") + t.cont + f.where());
            for (const QVariant& v : f.binds)
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QString plan;
            while (q.next())
                plan += q.value(3).toString() + u'\n';
            const QString search = QStringLiteral("SEARCH kavpos USING COVERING INDEX idx%1ManDetilPrintKey")
                                       .arg(direction == QLatin1String("IN") ? QStringLiteral("In") : QStringLiteral("Out"));
            QVERIFY2(plan.contains(search), qPrintable(direction + u' ' + plan));
            // A container written otherwise finds its pos by car, group and number as well.
            const QString loose = QStringLiteral("INDEX idx%1ManDetilPos (car=? AND kdgrup=? AND nopos=?)")
                                      .arg(direction == QLatin1String("IN") ? QStringLiteral("In") : QStringLiteral("Out"));
            QVERIFY2(plan.contains(loose), qPrintable(direction + u' ' + plan));
        }
    }
}

namespace {
// More pos rows in group 01I, copies of pos 0001/00 numbered 0100 on, with
// a container every third: a print of several pages.
void addManyPos(TestHome& home, int count)
{
    home.exec(QStringLiteral("CREATE TEMP TABLE onepos AS SELECT * FROM tblInManDetil "
                             "WHERE car = ? AND kdgrup = '01I' AND nopos = '0001' AND subpos = '00'"),
              {kCarA});
    for (int i = 0; i < count; ++i) {
        const QString nopos = QStringLiteral("%1").arg(100 + i, 4, 10, QLatin1Char('0'));
        home.exec(QStringLiteral("UPDATE onepos SET id = NULL, nopos = ?, nobl = ?"), {nopos, QStringLiteral("BL%1").arg(i)});
        home.exec(QStringLiteral("INSERT INTO tblInManDetil SELECT * FROM onepos"));
        if (i % 3 == 0)
            home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, "
                                     "ukcont, tipecont, sealnum) VALUES (?, '01I', ?, '00', '00', ?, '20', 'F', 'S')"),
                      {kCarA, nopos, QStringLiteral("CONT%1").arg(i)});
    }
    home.exec(QStringLiteral("DROP TABLE onepos"));
}

// Every row of the three scratch tables, in rowid order.
QStringList scratchTables(TestHome& home)
{
    QStringList out;
    for (const char* table : {"tblTmpCont", "tbltmpdokman", "tbltmpdatasourceman"}) {
        QSqlQuery q(home.db());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << QLatin1String(table) + u':' + values.join(u'|');
        }
    }
    return out;
}

// Two documents with the same pages: the texts and places of every item.
void comparePages(const ReportDocument& actual, const ReportDocument& expected)
{
    QCOMPARE(actual.pageCount(), expected.pageCount());
    for (int p = 0; p < expected.pageCount(); ++p) {
        QCOMPARE(actual.texts(p), expected.texts(p));
        QCOMPARE(actual.pages[p].items.size(), expected.pages[p].items.size());
        for (int i = 0; i < expected.pages[p].items.size(); ++i)
            QCOMPARE(actual.pages[p].items[i].rect, expected.pages[p].items[i].rect);
    }
}
}  // namespace

// A print of several pages whose rows are formed in memory, whole or as its
// pages are laid out, against the scratch tables the three builders write
// one after the other and the report read back from them: the same tables,
// the same pages. Rows formed as laid out leave the tables as they were
// until the last row is formed.
void TestManifestPrintRows::rowsInMemoryAsTheTablesHoldThem_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("print dialog") << int(Style::Dialog);
    QTest::newRow("entry window") << int(Style::EntryWindow);
}

void TestManifestPrintRows::rowsInMemoryAsTheTablesHoldThem()
{
    QFETCH(int, style);
    TestHome home;
    addPrintable(home);
    addManyPos(home, 40);
    Notices told;
    Request r = groupPrint();
    r.style = Style(style);

    const Report whole = prepare(r, told);
    const QStringList written = scratchTables(home);
    QVERIFY(written.size() > 40);

    // The builders one after the other, and the report read back from their
    // table.
    {
        Transaction t;
        const ManifestPrintRows::Input in{r.style, r.car, r.tables,
                                          ManifestPrint::BuildCetakWhere(r.source, false, r.car, r.group, r.range),
                                          QStringLiteral("1 "), QStringLiteral("1")};
        ManifestPrintRows::FillManifesContainerRows(in);
        ManifestPrintRows::FillManifesDocumentRows(in);
        ManifestPrintRows::FillManifesDetailRows(in);
        t.commit();
    }
    QCOMPARE(scratchTables(home), written);
    Report readBack = whole;
    readBack.setQuery(QStringLiteral("SELECT * FROM tbltmpdatasourceman ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid"));
    const ReportDocument expected = readBack.paginate(ReportGridMetrics());
    QVERIFY(expected.pageCount() > 3);
    comparePages(whole.paginate(ReportGridMetrics()), expected);

    home.exec(QStringLiteral("INSERT INTO tbltmpdatasourceman (car) VALUES ('OLD')"));
    const Report lazy = ManifestPrintRun::Prepare(r, told, kNow, ManifestPrintRun::Rows::AsLaidOut);
    ReportPaging paging = lazy.paging(std::make_unique<ReportGridMetrics>());
    QVERIFY(!paging.layOut(1));
    QVERIFY(lazy.rowsPending());
    QVERIFY(paging.rowsLaidOut() < 20);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman WHERE car = 'OLD'")).toInt(), 1);
    QVERIFY(paging.layOut(0));
    QVERIFY(!lazy.rowsPending());
    comparePages(paging.document(), expected);
    QCOMPARE(scratchTables(home), written);
}

// The caller's progress callback runs as each scratch table begins and every
// 64 rows formed; the rows are those of a print without one.
void TestManifestPrintRows::progressLeavesTheRowsAsTheyAre()
{
    TestHome home;
    addPrintable(home);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 130) "
                             "SELECT ?, '01I', printf('%04d', 1000 + i), '00', '00', 'BL' || i FROM n"),
              {kCarA});
    const auto tables = [&home] {
        QStringList out;
        for (const char* sql : {"SELECT * FROM tbltmpdatasourceman ORDER BY rowid", "SELECT * FROM tblTmpCont ORDER BY rowid",
                                "SELECT * FROM tbltmpdokman ORDER BY rowid"}) {
            QSqlQuery q(home.db());
            if (!q.exec(QLatin1String(sql)))
                out << q.lastError().text();
            while (q.next())
                for (int c = 0; c < q.record().count(); ++c)
                    out << q.value(c).toString();
            out << QStringLiteral("--");
        }
        return out;
    };
    Notices told;
    prepare(groupPrint(), told);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toInt(), 133);
    const QStringList without = tables();

    int ticks = 0;
    Request r = groupPrint();
    r.progress = [&ticks] { ++ticks; };
    prepare(r, told);
    QVERIFY(told.isEmpty());
    QCOMPARE(tables(), without);
    // Three tables begun, and 133 detail rows formed (at rows 64 and 128).
    QCOMPARE(ticks, 5);
}

QTEST_GUILESS_MAIN(TestManifestPrintRows)
#include "test_manifest_print_rows.moc"
