#include <QtTest>
#include <functional>

#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbdelete.h"
#include "ppkb/record/ppkbestimate.h"
#include "ppkb/record/ppkbmaster.h"
#include "ppkb/record/ppkbnumbering.h"
#include "ppkb/record/ppkbqueries.h"
#include "ppkb/record/ppkbsave.h"
#include "reference/rules/berthrules.h"
#include "testhome.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The texts of what a save or a check left for its window to show, in order.
QStringList texts(const Notices& notices)
{
    QStringList out;
    for (const Notice& n : notices)
        out << n.text;
    return out;
}

void addBerths(TestHome& h)
{
    h.exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, kd_kade) VALUES ('D01', 'DERMAGA A', '4'), "
                          "('D02', 'DERMAGA B', '2')"));
}

// A document the completeness check finds nothing wrong with.
PpkbForm completeForm()
{
    PpkbForm f;
    f.isNew = true;
    f.lblKdagen = QStringLiteral("AG1 -");
    f.txtNoaju = QStringLiteral("000123");
    f.cboJnsPPKB = QStringLiteral("Dokumen Awal");
    f.cboJnsGerakan = QStringLiteral("Kedatangan");
    f.lblTgEntry = QStringLiteral("01-03-2024");
    f.lblJamEntry = QStringLiteral("08:00");
    f.lblStatus = QStringLiteral("EDIT");
    f.txtNoBC10 = QStringLiteral("000111");
    f.txtTgBC10 = QStringLiteral("01-03-2024");
    f.txtNoRTKOP = QStringLiteral("RPK12345678");
    f.txtTgrtkop = QStringLiteral("01-03-2024");
    f.txtNmkapal = QStringLiteral("MV SEJAHTERA");
    f.txtRegkapal = QStringLiteral("REG0001");
    f.txtBendera = QStringLiteral("ID");
    f.lblBendera = QStringLiteral("INDONESIA");
    f.txtOwner = QStringLiteral("PT LAUT");
    f.lblStskapal = QStringLiteral("Sewa Beli");
    f.lblJnskapal = QStringLiteral("Roro");
    f.lblJnsSodravemi = QStringLiteral("Dalam Negeri");
    f.lblStsSodravemi = QStringLiteral("Non Reguler");
    f.txtGT = QStringLiteral("1500.00");
    f.txtDWT = QStringLiteral("2000.00");
    f.txtLOA = QStringLiteral("90.50");
    f.txtDraftDpn = QStringLiteral("4.10");
    f.txtDraftBlk = QStringLiteral("4.60");
    f.txtNmAgen = QStringLiteral("AGEN SATU");
    f.txtAccAgen = QStringLiteral("ACC1");
    f.txtAlmAgen = QStringLiteral("JL. PANTAI");
    f.txtTlpAgen = QStringLiteral("021555");
    f.txtFaxagen = QStringLiteral("021556");
    f.txtPemberitahu = QStringLiteral("BUDI");
    f.txtPBM = QStringLiteral("PT BONGKAR");
    f.txtJnsBongkar = QStringLiteral("SEMEN");
    f.txtJnsMuat = QStringLiteral("BG");
    f.txtBongkar = QStringLiteral("10.00");
    f.txtMuat = QStringLiteral("0.00");
    f.lblJmlBongkar = QStringLiteral("10");
    f.lblJmlMuat = QStringLiteral("0");
    f.txtABK = QStringLiteral("12.5");
    f.txtEmbar = QStringLiteral("13.5");
    f.txtDebar = QStringLiteral("0");
    f.optTidakBerbahaya = true;
    f.txtPelAsal = QStringLiteral("IDJKT");
    f.lblPelAsal = QStringLiteral("JAKARTA");
    f.txtPelTujuan = QStringLiteral("IDBLW");
    f.lblPelTujuan = QStringLiteral("BELAWAN");
    f.txtTgtiba = QStringLiteral("02-03-2024");
    f.txtJamTiba = QStringLiteral("06:00");
    f.txtTgjalan = QStringLiteral("05-03-2024");
    f.txtJamJalan = QStringLiteral("18:00");
    f.txtPosisiKapal = QStringLiteral("DERMAGA A");
    f.txtLokasi = QStringLiteral("DERMAGA A");
    f.txtLokMtr1 = QStringLiteral("0");
    f.txtLokMtr2 = QStringLiteral("150");
    f.txtTujuan = QStringLiteral("DERMAGA B");
    f.txtTujuanMtr1 = QStringLiteral("100");
    f.txtTujuanMtr2 = QStringLiteral("250");
    f.txtTglabuh = QStringLiteral("02-03-2024");
    f.txtLabuh = QStringLiteral("07:00");
    f.txtTgtambat1 = QStringLiteral("02-03-2024");
    f.txtTambat1 = QStringLiteral("09:00");
    f.txtTgtambat2 = QStringLiteral("04-03-2024");
    f.txtTambat2 = QStringLiteral("09:00");
    f.txtJmlAir = QStringLiteral("0");
    f.cboKepil = QStringLiteral("Buoy");
    f.lblUperAir = QStringLiteral("0");
    f.lblUperKapal = QStringLiteral("Rp 1,234.50");
    f.txtKeterangan = QStringLiteral("catatan");
    for (auto& row : f.cargo)
        row.fill(QStringLiteral("0"));
    f.cargo[8] = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0")};
    return f;
}

void addShip(TestHome& h, const QString& reg = QStringLiteral("REG0001"))
{
    h.exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, isfree) VALUES (?, 'MV SEJAHTERA', '00')"), {reg});
}

// A stored predecessor for the follow-up copy.
void addDocument(TestHome& h, const QString& noaju, const QString& noppkb, const QVariant& noeksppkb,
                 const QString& allop, const QString& jnsppkb = QStringLiteral("Dokumen Awal"))
{
    h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, jnsppkb, jnsgerak, noppkb, noeksppkb, allop, status, "
                          "regkapal, nmkapal, kdagen, poskapal, lokasi, kdawal1, kdakhir1, tujuan, kdawal2, kdakhir2, "
                          "jmlbkr, jmlmuat, gtkapal, tglabuh, followup, tgtambat1, jamtambat1, tgtambat2, jamtambat2) "
                          "VALUES (?, ?, 'Dalam Pelabuhan', ?, ?, ?, '03', 'REG0001', 'MV SEJAHTERA', 'AG1', 'L A U T', "
                          "'DERMAGA A', 0, 150, 'DERMAGA B', 100, 250, 7.5, 3, 1500, '02-03-2024', 0, "
                          "'02-03-2024', '08:00', '04-03-2024', '08:00')"),
           {noaju, jnsppkb, noppkb, noeksppkb, allop});
    for (int id = 1; id <= 10; ++id) {
        h.exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, truck, pipa, "
                              "conveyor, tongkang, tgl_tetap_layanan) VALUES (?, ?, 'U', ?, '0', '0', '0', '0', '0', "
                              "'03-03-2024')"),
               {noaju, id, QString::number(id)});
    }
}

}  // namespace

class TestPpkbCore : public QObject
{
    Q_OBJECT

private slots:
    void followUpWithoutPortNumberUndoneOnDelete();
    void codeTables();
    void masterLookups();
    void numbering();
    void counterStoredElsewhereGivesAFreeNumber_data();
    void counterStoredElsewhereGivesAFreeNumber();
    void kindCodes();
    void deleteGoesByTheStoredStatus();
    void documentWithAFollowUpIsNotDeleted();
    void followUpExtension();
    void followUpDepartureAndChange();
    void followUpCancellation();
    void cancellationOfOneOfTwoDocumentsOfAPortNumber();
    void followUpFlagsOfDocumentsSharingAPortNumber();
    void extensionEstimateGoesByTheDocumentsMadeFrom();
    void followUpMissingPredecessor();
    void chainFoundByAPortNumberStoredWithBlanks();
    void chainFoundByANumberStoredWithBlanks();
    void completenessComplete();
    void completenessLines();
    void completenessWater_data();
    void completenessWater();
    void timePredicates();
    void cekButton();
    void shipTariff();
    void waterEstimate();
    void estimateTexts();
    void extensionEstimate();
    void saveRefusals();
    void checkRewritesStoredDates();
    void saveInsert();
    void saveIncomplete();
    void saveUpdate();
    void saveRefusedWhenStoredStatusMovedOn();
    void saveOfAFollowedDocumentLeavesTheShipToItsFollowUp();
    void saveFailureWritesNothing();
    void shipRegisteredWithBlanksTakesItsCycleCode();
    void nullCycleCodeLeavesTheShipsCode();
    void unpricedEstimateIsToldInWords();
};

void TestPpkbCore::codeTables()
{
    // Every code through its text and back.
    for (int i = 1; i <= 23; ++i) {
        const QString c = QString::number(i);
        QCOMPARE(PpkbCodes::GetKodeJnsKapal(PpkbCodes::GetNamaJnsKapal(c)), c);
    }
    for (int i = 1; i <= 4; ++i) {
        const QString c = QString::number(i);
        QCOMPARE(PpkbCodes::GetKodeJnsNavigasi(PpkbCodes::GetNamaJnsNavigasi(c)), c);
        QCOMPARE(PpkbCodes::GetKodeStsKapal(PpkbCodes::GetNamaStsKapal(c)), c);
    }
    QCOMPARE(PpkbCodes::GetKodeStsNavigasi(PpkbCodes::GetNamaStsNavigasi("2")), QString("2"));

    QCOMPARE(PpkbCodes::GetStatusPPKB("05"), QString("DITETAPKAN"));
    QCOMPARE(PpkbCodes::GetStatusPPKB("06"), QString("DITOLAK"));
    QCOMPARE(PpkbCodes::GetStatusPPKB("99"), QString("ERRORS"));
    QCOMPARE(PpkbCodes::GetStatusPPKB("07"), QString());
    QCOMPARE(PpkbCodes::GetStatusPPKB(" 01"), QString());
    QCOMPARE(PpkbCodes::GetKodeJnsKapal("Tug Boat"), QString("13"));
    QCOMPARE(PpkbCodes::GetKodeJnsKapal("TUG BOAT"), QString());
    QCOMPARE(PpkbCodes::GetKodeJnsKapal("Tug Boat "), QString());
    QCOMPARE(PpkbCodes::GetKodeJnsNavigasi("dalam negeri"), QString("2"));
    QCOMPARE(PpkbCodes::GetKodeStsNavigasi("non reguler"), QString());
    QCOMPARE(PpkbCodes::GetKodeSatAir("tONGKANG"), QString("2"));
    QCOMPARE(PpkbCodes::GetKodeSatAir("pipa"), QString("1"));
    QCOMPARE(PpkbCodes::GetKodeSatAir(""), QString());
    QCOMPARE(PpkbCodes::GetKodeKepil("Buoy"), QString("2"));
    QCOMPARE(PpkbCodes::GetKodeKepil("buoy"), QString("0"));
    QCOMPARE(PpkbCodes::GetKodeKepil(""), QString("0"));
    QCOMPARE(PpkbCodes::GetKodeKepil("Shipment Antar Buoy Dengan Tunda"), QString("5"));
}

void TestPpkbCore::masterLookups()
{
    TestHome h;
    h.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('XXNUL', NULL), ('XXBLK', 'SPACED   ')"));
    h.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'AGEN SATU', 'BUDI')"));
    h.exec(QStringLiteral("INSERT INTO tblKemasan (kdkemas, urkemas) VALUES ('ZZ', 'TRAILING  '), ('ZN', NULL)"));
    QCOMPARE(PpkbMaster::GetMasterValue("Port", "IDJKT"), QString("JAKARTA"));
    QCOMPARE(PpkbMaster::GetMasterValue("Port", "idjkt"), QString("JAKARTA"));
    QCOMPARE(PpkbMaster::GetMasterValue("Port", "NOPE1"), QString());
    QCOMPARE(PpkbMaster::GetMasterValue("Port", "XXNUL"), QString());
    QCOMPARE(PpkbMaster::GetMasterValue("Port", "XXBLK"), QString("SPACED"));
    QCOMPARE(PpkbMaster::GetMasterValue("Port", "O'X"), QString());  // a quote is looked up, not run
    QCOMPARE(PpkbMaster::GetMasterValue("Nmagen", "AG1"), QString("AGEN SATU"));
    QCOMPARE(PpkbMaster::GetMasterValue("Pemberitahu", "AG1"), QString("BUDI"));
    QVERIFY(!PpkbMaster::GetMasterValue("KPBC", "999999").size());
    QVERIFY_THROWS_EXCEPTION(KavError, PpkbMaster::GetMasterValue("port", "IDJKT"));
    QCOMPARE(PpkbMaster::GetUrKemas("ZZ"), QString("TRAILING  "));
    QCOMPARE(PpkbMaster::GetUrKemas("ZN"), QString());
    QCOMPARE(PpkbMaster::GetUrKemas("BG"), QString("BAG"));

    // Two agents' ships of one register (an older database): the agent's own.
    h.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG1', 'R9', 'KAPAL SATU'), "
                          "('AG2', 'R9', 'KAPAL DUA')"));
    QCOMPARE(PpkbQueries::shipByRegister("R9", "AG2")->value("nmkapal").toString(), QString("KAPAL DUA"));
    QCOMPARE(PpkbQueries::shipByRegister("R9", "AG1")->value("nmkapal").toString(), QString("KAPAL SATU"));
    // The register and the agent's code as another installation stored them.
    h.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG3', ' R8 ', 'KAPAL TIGA'), "
                          "(' ag4 ', 'r8', 'KAPAL EMPAT')"));
    QCOMPARE(PpkbQueries::shipByRegister("R8", "AG4")->value("nmkapal").toString(), QString("KAPAL EMPAT"));
    QCOMPARE(PpkbQueries::shipByRegister("R8 ", "AG3")->value("nmkapal").toString(), QString("KAPAL TIGA"));
}

void TestPpkbCore::numbering()
{
    QCOMPARE(PpkbNumbering::NextNumber("000123"), QString("000124"));
    QCOMPARE(PpkbNumbering::NextNumber("999999"), QString("000000"));
    QCOMPARE(PpkbNumbering::NextNumber(""), QString("000001"));
    QCOMPARE(PpkbNumbering::NextNumber("12ab"), QString("000013"));
    QCOMPARE(PpkbNumbering::NextNumber("1000057"), QString("000058"));

    TestHome h;
    h.addSettingsRow();
    PpkbNumbering::SetNextNoPPKB("000123");
    QCOMPARE(ReadSetting(11), QString("000124"));
}

// The counter as another installation or an older database stores it, and
// numbers stored documents hold: a new document is given the counter's
// number read without blanks, or the first after it that no document holds
// (of any agent, blanks around the stored number aside, or cargo rows left
// without their header); the counter is set past it.
void TestPpkbCore::counterStoredElsewhereGivesAFreeNumber_data()
{
    QTest::addColumn<QVariant>("counter");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("next");
    QTest::newRow("leading blank") << QVariant(" 5") << "000006" << "000007";
    QTest::newRow("trailing blank") << QVariant("5 ") << "000006" << "000007";
    QTest::newRow("short") << QVariant("05") << "000006" << "000007";
    QTest::newRow("held by another agent and by cargo rows") << QVariant("000007") << "000009" << "000010";
    QTest::newRow("empty") << QVariant("") << "000000" << "000001";
    QTest::newRow("Null") << QVariant() << "000000" << "000001";
    QTest::newRow("letters") << QVariant("x") << "000000" << "000001";
    QTest::newRow("held to the wrap") << QVariant("999998") << "000000" << "000001";
}

void TestPpkbCore::counterStoredElsewhereGivesAFreeNumber()
{
    QFETCH(QVariant, counter);
    QFETCH(QString, given);
    QFETCH(QString, next);
    TestHome h;
    h.addSettingsRow();
    h.exec(QStringLiteral("UPDATE tblSetting SET noppkb = ?"), {counter});
    // 000000 to 000004 and 000006 are free; 000005 is held with blanks
    // around it, 000007 by another agent, 000008 by cargo rows left without
    // their header, 999998 and 999999 before the wrap.
    for (const char* held : {" AG1-000005 ", "AG2-000007", "AG1-999998", "AG1-999999"})
        h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju) VALUES (?)"), {QString::fromLatin1(held)});
    h.exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec) VALUES ('AG1-000008', 1)"));
    QCOMPARE(PpkbNumbering::TakeNextNoPPKB(), given);
    QCOMPARE(ReadSetting(11), next);
    // A new document under a number held with blanks around it is refused.
    QVERIFY(PpkbQueries::documentExists(QStringLiteral("AG1-000005")));
    QVERIFY(!PpkbQueries::documentExists(QStringLiteral("AG1-000006")));
}

void TestPpkbCore::kindCodes()
{
    const char* kinds[] = {"Dokumen Awal", "Perubahan", "Perpanjangan", "Pembatalan"};
    const char* moves[] = {"Kedatangan", "Dalam Pelabuhan", "Keberangkatan"};
    const char* codes[4][3] = {{"01", "09", "17"}, {"03", "11", "19"}, {"05", "13", "21"}, {"07", "15", "23"}};
    for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 3; ++m)
            QCOMPARE(PpkbNumbering::GetKodeJenisPPKB(kinds[k], moves[m]), QString(codes[k][m]));
    QCOMPARE(PpkbNumbering::GetKodeJenisPPKB("", "Kedatangan"), QString("07"));
    QCOMPARE(PpkbNumbering::GetKodeJenisPPKB("Perubahan", ""), QString("19"));
    QCOMPARE(PpkbNumbering::GetKodeJenisPPKB("perubahan", "Kedatangan"), QString("07"));

    QString kind, move;
    PpkbNumbering::KindOfCode("13", kind, move);
    QCOMPARE(kind + "/" + move, QString("Perpanjangan/Dalam Pelabuhan"));
    PpkbNumbering::KindOfCode("05", kind, move);
    QCOMPARE(kind + "/" + move, QString("/"));
}

// A document the port has given no number yet: its follow-up names it by
// its own number, and deleting the follow-up lets it be followed again and
// puts the ship back to its cycle code, as with a port number.
void TestPpkbCore::followUpWithoutPortNumberUndoneOnDelete()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000009", "", QVariant(), "01");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000009", "AG1-000010", "09");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000011", "13");
    QCOMPARE(h.scalar("SELECT group_concat(noaju || ':' || followup || ':' || ifnull(noajuasal, '-'), ',') FROM "
                      "(SELECT * FROM tblHeaderPPKB ORDER BY noaju)").toString(),
             QString("AG1-000009:-1:-,AG1-000010:-1:AG1-000009,AG1-000011:0:AG1-000010"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));

    const PpkbDelete::Result r = PpkbDelete::DeletePPKB("AG1-000011");
    QVERIFY(r.deleted);
    QCOMPARE(h.scalar("SELECT group_concat(noaju || ':' || followup, ',') FROM "
                      "(SELECT * FROM tblHeaderPPKB ORDER BY noaju)").toString(),
             QString("AG1-000009:-1,AG1-000010:0"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000011'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("09"));

    // The predecessor takes another follow-up.
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000012", "13");
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toInt(), -1);
}

// The delete reads the stored status in its transaction: a document
// queued after the question was answered, or deleted, is not deleted.
void TestPpkbCore::deleteGoesByTheStoredStatus()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000009", "", QVariant(), "01");
    h.exec("UPDATE tblHeaderPPKB SET status = '02'");
    PpkbDelete::Result r = PpkbDelete::DeletePPKB("AG1-000009");
    QVERIFY(!r.deleted);
    QCOMPARE(r.refusal, QString("Dokumen ini tidak dapat dihapus."));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 10);
    r = PpkbDelete::DeletePPKB("AG1-000001");
    QVERIFY(!r.deleted);
    QCOMPARE(r.refusal, QString("Tidak ada dokumen siap dihapus."));
}

// A document that has a follow-up is not deleted while the follow-up lives:
// the ship would be freed (or set back) under the follow-up's movement, and
// the follow-up's own delete could no longer undo what it did. Named by its
// own number or by the port's; deleting the follow-up first opens the way.
void TestPpkbCore::documentWithAFollowUpIsNotDeleted()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000009", "", QVariant(), "01");
    h.exec("UPDATE tblHeaderPPKB SET status = '01'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000009", "AG1-000010", "09");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000011", "13");
    const QString chain = "SELECT group_concat(noaju || ':' || followup, ',') FROM (SELECT * FROM tblHeaderPPKB "
                          "ORDER BY noaju)";
    QCOMPARE(h.scalar(chain).toString(), QString("AG1-000009:-1,AG1-000010:-1,AG1-000011:0"));

    for (const char* predecessor : {"AG1-000009", "AG1-000010"}) {
        const PpkbDelete::Result r = PpkbDelete::DeletePPKB(predecessor);
        QVERIFY(!r.deleted);
        QVERIFY2(r.refusal.startsWith("Dokumen ini sudah mempunyai dokumen lanjutan AG1-0000"), qPrintable(r.refusal));
    }
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 30);
    QCOMPARE(h.scalar(chain).toString(), QString("AG1-000009:-1,AG1-000010:-1,AG1-000011:0"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));

    // From the last one back, each delete hands the ship the code before it.
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000011").deleted);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("09"));
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000010").deleted);
    QCOMPARE(h.scalar(chain).toString(), QString("AG1-000009:0"));

    // A follow-up named by the port's number only (restored from another
    // installation's diskette): its predecessor stays as well.
    h.exec("UPDATE tblHeaderPPKB SET noppkb = 'P09'");
    addDocument(h, "AG1-000020", "", QString("P09"), "03");
    h.exec("UPDATE tblHeaderPPKB SET status = '01'");
    QVERIFY(!PpkbDelete::DeletePPKB("AG1-000009").deleted);
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000020").deleted);
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000009").deleted);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);

    // A change cancelled opens the document it changed, which is followed
    // again: the cancellation stays until that new follow-up is deleted, so
    // the first document never has two follow-ups standing and the ship
    // keeps the new follow-up's code.
    addDocument(h, "AG1-000030", "", QVariant(), "10");
    h.exec("UPDATE tblHeaderPPKB SET status = '01'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000030", "AG1-000031", "11");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000031", "AG1-000032", "15");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000030", "AG1-000033", "13");
    const QString flags = h.scalar(chain).toString();
    QCOMPARE(flags, QString("AG1-000030:-1,AG1-000031:-1,AG1-000032:-1,AG1-000033:0"));
    const PpkbDelete::Result r = PpkbDelete::DeletePPKB("AG1-000032");
    QVERIFY(!r.deleted);
    QCOMPARE(r.refusal, QString("Dokumen AG1-000030 sudah mempunyai dokumen lanjutan AG1-000033.\r\n"
                                "Hapus dokumen lanjutan itu lebih dulu."));
    QCOMPARE(h.scalar(chain).toString(), flags);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000033").deleted);
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000032").deleted);
    QCOMPARE(h.scalar(chain).toString(), QString("AG1-000030:-1,AG1-000031:0"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("11"));
}

void TestPpkbCore::followUpExtension()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000057", "13");

    QCOMPARE(h.scalar("SELECT jnsppkb || '|' || jnsgerak || '|' || poskapal || '|' || lokasi || '|' || kdawal1 || '|' "
                      "|| kdakhir1 || '|' || tujuan || '|' || kdawal2 || '|' || kdakhir2 || '|' || status || '|' || "
                      "allop || '|' || noeksppkb || '|' || jmlbkr FROM tblHeaderPPKB WHERE noaju = 'AG1-000057'")
                 .toString(),
             QString("Perpanjangan|Dalam Pelabuhan|DERMAGA B|DERMAGA B|100|250||0|0|01|13|P10|7.5"));
    // No service requested, entry moment of the copy.
    QCOMPARE(h.scalar("SELECT tglabuh IS NULL AND followup = 0 FROM tblHeaderPPKB WHERE noaju = 'AG1-000057'").toInt(), 1);
    QCOMPARE(h.scalar("SELECT tgentry FROM tblHeaderPPKB WHERE noaju = 'AG1-000057'").toString(),
             QDate::currentDate().toString("dd-MM-yyyy"));
    QCOMPARE(h.scalar("SELECT group_concat(id_rec || ':' || satuan || ':' || lapangan || tongkang, ',') FROM "
                      "(SELECT * FROM tblDetilPPKB WHERE noaju = 'AG1-000057' ORDER BY id_rec)")
                 .toString(),
             QString("1:Ton:00,2:M3:00,3:Box:00,4:Unit/Ekor:00,5:Ton:00,6:M3:00,7:Box:00,8:Unit/Ekor:00,"
                     "9:Jml. Bongkar:00,10:Jml. Muat:00"));
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toInt(), -1);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal WHERE regkapal = 'REG0001'").toString(), QString("13"));
}

void TestPpkbCore::followUpDepartureAndChange()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000011", "17");
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    // A second follow-up of a document stored with one already (asked from
    // a window that showed it before the first) is refused whole.
    QVERIFY_THROWS_EXCEPTION(KavError, PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000012", "11"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000012'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    // Its follow-up deleted, the document takes another.
    h.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'AG1-000011'");
    h.exec("UPDATE tblHeaderPPKB SET followup = 0 WHERE noaju = 'AG1-000010'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000012", "11");
    QCOMPARE(h.scalar("SELECT poskapal || '|' || lokasi || '|' || kdakhir1 || '|' || tujuan || '|' || kdakhir2 || '|' "
                      "|| jmlbkr || '|' || jmlmuat FROM tblHeaderPPKB WHERE noaju = 'AG1-000012'")
                 .toString(),
             QString("L A U T|DERMAGA A|150|DERMAGA B|250|7.5|3.0"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000012' AND lapangan = '0'").toInt(), 10);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("11"));
}

// Two documents carry one port number, another one found first: the
// cancellation of one of them, and the delete of that cancellation or of a
// follow-up, go by the document it was made from (its cycle code, its
// predecessor, its flag); the other document of that number keeps its own
// flag (here: it has a follow-up).
void TestPpkbCore::cancellationOfOneOfTwoDocumentsOfAPortNumber()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000005", "P02", QVariant(), "01");
    addDocument(h, "AG1-000001", "P01", QVariant(), "09");
    addDocument(h, "AG1-000002", "P02", "P01", "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju IN ('AG1-000001', 'AG1-000005')");
    const auto followups = [&h] {
        return h.scalar("SELECT group_concat(noaju || ':' || followup, ',') FROM (SELECT * FROM tblHeaderPPKB "
                        "ORDER BY noaju)").toString();
    };

    PpkbNumbering::CreatePPKBLanjutan("AG1-000002", "AG1-000003", "15");
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));
    QCOMPARE(followups(), QString("AG1-000001:0,AG1-000002:-1,AG1-000003:-1,AG1-000005:-1"));

    h.exec("UPDATE tblHeaderPPKB SET status = '01' WHERE noaju = 'AG1-000003'");
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000003").deleted);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));
    QCOMPARE(followups(), QString("AG1-000001:-1,AG1-000002:0,AG1-000005:-1"));

    PpkbNumbering::CreatePPKBLanjutan("AG1-000002", "AG1-000004", "11");
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000004").deleted);
    QCOMPARE(followups(), QString("AG1-000001:-1,AG1-000002:0,AG1-000005:-1"));

    // A change that carries the port number of the document it changes: its
    // cancellation closes the change and opens the first document again, and
    // the delete of the cancellation does the reverse.
    h.exec("DELETE FROM tblHeaderPPKB");
    h.exec("DELETE FROM tblDetilPPKB");
    addDocument(h, "AG1-000011", "P11", QVariant(), "01");
    addDocument(h, "AG1-000012", "P11", "P11", "03", "Perubahan");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000011'");
    h.exec("UPDATE tblHeaderPPKB SET noajuasal = 'AG1-000011' WHERE noaju = 'AG1-000012'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000012", "AG1-000013", "07");
    QCOMPARE(followups(), QString("AG1-000011:0,AG1-000012:-1,AG1-000013:-1"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("03"));
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000013").deleted);
    QCOMPARE(followups(), QString("AG1-000011:-1,AG1-000012:0"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("03"));
}

// Documents sharing a port number (two of one port PPKB, or a change the
// port numbered as its predecessor): a follow-up deleted, or a document
// cancelled, opens its predecessor again, never the document itself nor
// another document of the port number that still has a follow-up; and a
// follow-up made from one of them does not keep the other from its delete.
void TestPpkbCore::followUpFlagsOfDocumentsSharingAPortNumber()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000001", "P05", QVariant(), "10");
    addDocument(h, "AG1-000002", "P05", QVariant(), "10");
    addDocument(h, "AG1-000003", "P07", QVariant(), "10");
    addDocument(h, "AG1-000004", "P07", QString("P07"), "12", "Perubahan");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000003'");
    const auto followups = [&h] {
        return h.scalar("SELECT group_concat(substr(noaju, 9) || ':' || followup, ',') FROM (SELECT * FROM "
                        "tblHeaderPPKB ORDER BY noaju)").toString();
    };

    // Each of the two documents of P05 followed up; the one follow-up deleted.
    PpkbNumbering::CreatePPKBLanjutan("AG1-000001", "AG1-000011", "13");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000002", "AG1-000012", "13");
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000011").deleted);
    QCOMPARE(followups(), QString("01:0,02:-1,03:-1,04:0,12:0"));
    QVERIFY_THROWS_EXCEPTION(KavError, PpkbNumbering::CreatePPKBLanjutan("AG1-000002", "AG1-000015", "11"));

    // The change of 000003, numbered P07 as well, followed up and the
    // follow-up deleted: the change opens again, its predecessor stays closed.
    PpkbNumbering::CreatePPKBLanjutan("AG1-000004", "AG1-000013", "13");
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000013").deleted);
    QCOMPARE(followups(), QString("01:0,02:-1,03:-1,04:0,12:0"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("12"));

    // The change cancelled: it stays closed, its predecessor opens.
    PpkbNumbering::CreatePPKBLanjutan("AG1-000004", "AG1-000014", "15");
    QCOMPARE(followups(), QString("01:0,02:-1,03:0,04:-1,12:0,14:-1"));

    // The document without a follow-up is deleted: the follow-up of the
    // other document of P05 is not its own.
    h.exec("UPDATE tblHeaderPPKB SET status = '01' WHERE noaju = 'AG1-000001'");
    const PpkbDelete::Result r = PpkbDelete::DeletePPKB("AG1-000001");
    QVERIFY2(r.deleted, qPrintable(r.refusal));
    QCOMPARE(followups(), QString("02:-1,03:0,04:-1,12:0,14:-1"));
}

void TestPpkbCore::followUpCancellation()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000001", "P01", QVariant(), "09");
    addDocument(h, "AG1-000002", "P02", "P01", "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000001'");

    PpkbNumbering::CreatePPKBLanjutan("AG1-000002", "AG1-000003", "15");
    QCOMPARE(h.scalar("SELECT group_concat(followup, ',') FROM (SELECT followup FROM tblHeaderPPKB ORDER BY noaju)")
                 .toString(),
             QString("0,-1,-1"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));
    QCOMPARE(h.scalar("SELECT poskapal || '|' || tujuan FROM tblHeaderPPKB WHERE noaju = 'AG1-000003'").toString(),
             QString("L A U T|DERMAGA B"));
    QCOMPARE(h.scalar("SELECT group_concat(lapangan || satuan || tgl_tetap_layanan, ',') FROM (SELECT * FROM "
                      "tblDetilPPKB WHERE noaju = 'AG1-000003' ORDER BY id_rec)")
                 .toString()
                 .left(26),
             QString("1U03-03-2024,2U03-03-2024,"));

    // The first of a chain cancelled: the ship is free again.
    PpkbNumbering::CreatePPKBLanjutan("AG1-000001", "AG1-000004", "15");
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    // A predecessor the port has given no number yet is the cancelled
    // document all the same: both are closed, the first of its chain frees
    // the ship, and a second cancellation of it is refused whole.
    h.exec("UPDATE tblKapal SET isfree = '09'");
    addDocument(h, "AG1-000005", "", QVariant(), "09");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000005", "AG1-000006", "07");
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));
    QCOMPARE(h.scalar("SELECT group_concat(followup, ',') FROM (SELECT followup FROM tblHeaderPPKB WHERE noaju IN "
                      "('AG1-000005', 'AG1-000006') ORDER BY noaju)").toString(),
             QString("-1,-1"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB WHERE noaju = 'AG1-000006'").toInt(), 10);
    QVERIFY_THROWS_EXCEPTION(KavError, PpkbNumbering::CreatePPKBLanjutan("AG1-000005", "AG1-000010", "07"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toInt(), 0);
    // Its delete opens the cancelled document again and hands the ship its code.
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000006").deleted);
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000005'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("09"));

    // A follow-up made here cancelled before the port numbered anything:
    // the ship takes the cancelled document's code, its predecessor opens.
    PpkbNumbering::CreatePPKBLanjutan("AG1-000005", "AG1-000011", "13");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000011", "AG1-000012", "15");
    QCOMPARE(h.scalar("SELECT group_concat(noaju || ':' || followup, ',') FROM (SELECT * FROM tblHeaderPPKB WHERE "
                      "noaju IN ('AG1-000005', 'AG1-000011', 'AG1-000012') ORDER BY noaju)").toString(),
             QString("AG1-000005:0,AG1-000011:-1,AG1-000012:-1"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("13"));

    // A cancelled document whose predecessor number is empty text (as every
    // saved document carries) was the first of its chain: the ship is free,
    // and a stranger document without a port number stays closed.
    h.exec("UPDATE tblKapal SET isfree = '09'");
    addDocument(h, "AG1-000007", "P07", QString(""), "09");
    addDocument(h, "AG1-000008", "", QVariant(), "11");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000008'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000007", "AG1-000009", "07");
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000008'").toInt(), -1);
}

// A document another installation stored with blanks around its number,
// not yet numbered by the port: the follow-up made from it names it, and
// the chain is followed all the same. A cancellation of the follow-up opens
// it again (the ship takes the follow-up's code); deleting the cancellation
// and then the follow-up opens it again and hands the ship its own code.
void TestPpkbCore::chainFoundByANumberStoredWithBlanks()
{
    TestHome h;
    addShip(h);
    addDocument(h, " AG1-000009 ", "", QVariant(), "01");
    const auto state = [&h] {
        return h.scalar("SELECT group_concat(trim(noaju) || ':' || followup, ',') FROM (SELECT * FROM "
                        "tblHeaderPPKB ORDER BY trim(noaju))").toString()
               + u'|' + h.scalar("SELECT isfree FROM tblKapal").toString();
    };
    PpkbNumbering::CreatePPKBLanjutan(" AG1-000009 ", "AG1-000010", "09");
    QCOMPARE(state(), QString("AG1-000009:-1,AG1-000010:0|09"));
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000011", "15");
    QCOMPARE(state(), QString("AG1-000009:0,AG1-000010:-1,AG1-000011:-1|09"));
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000011").deleted);
    QCOMPARE(state(), QString("AG1-000009:-1,AG1-000010:0|09"));
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000010").deleted);
    QCOMPARE(state(), QString("AG1-000009:0|01"));
}

// The port's numbers as another installation or an older database stores
// them: with the blanks of their fixed-width field, in either document of
// the chain. The chain is followed all the same: a delete opens the
// predecessor again and hands the ship its code, a cancellation opens the
// document before the cancelled one, and an extension is measured from the
// start of its chain.
void TestPpkbCore::chainFoundByAPortNumberStoredWithBlanks()
{
    TestHome h;
    addShip(h);
    addDocument(h, "AG1-000001", "P01   ", QVariant(), "09");
    addDocument(h, "AG1-000002", "P02", "P01", "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000001'");
    h.exec("UPDATE tblHeaderPPKB SET status = '01' WHERE noaju = 'AG1-000002'");
    const auto state = [&h] {
        return h.scalar("SELECT group_concat(substr(noaju, 9) || ':' || followup, ',') FROM (SELECT * FROM "
                        "tblHeaderPPKB ORDER BY noaju)").toString()
               + u'|' + h.scalar("SELECT isfree FROM tblKapal").toString();
    };

    // A document brought from elsewhere, found by the port's number alone.
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000002").deleted);
    QCOMPARE(state(), QString("01:0|09"));

    // The extension and its cancellation made here: the cancellation opens
    // the document before the extension; deleting it closes that again.
    addDocument(h, "AG1-000002", " P02  ", "P01   ", "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000001'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000002", "AG1-000003", "15");
    QCOMPARE(state(), QString("01:0,02:-1,03:-1|13"));

    h.exec("INSERT INTO tblIDR VALUES (1, 25000, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100)");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '01-03-2024' WHERE noaju = 'AG1-000001'");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '03-03-2024', tgtambat2 = '04-03-2024' WHERE noaju = 'AG1-000002'");
    PpkbForm f = completeForm();
    f.lblJnsSodravemi = QStringLiteral("Dalam Negeri");
    f.lblStsSodravemi = QStringLiteral("Reguler");
    f.lblJnskapal = QStringLiteral("Cargo");
    f.lblEksNoPPKB = QStringLiteral("P02");
    f.txtTgtambat2 = QStringLiteral("08-03-2024");
    f.txtTambat2 = QStringLiteral("08:00");
    PpkbEstimate::GetUperPerpanjangan(f);
    // From 01-03: granted 3 days (position 3, 20), requested 7 days (position 5, 40).
    QCOMPARE(f.lblUperKapal, PpkbEstimate::UperText((40 - 20) * 1.2, f.lblJnsSodravemi));

    QVERIFY(PpkbDelete::DeletePPKB("AG1-000003").deleted);
    QCOMPARE(state(), QString("01:-1,02:0|13"));
}

void TestPpkbCore::followUpMissingPredecessor()
{
    TestHome h;
    addDocument(h, "AG1-000001", "P01", QVariant(), "09");
    QVERIFY_THROWS_EXCEPTION(KavError, PpkbNumbering::CreatePPKBLanjutan("AG1-999999", "AG1-000002", "13"));
    // A copy whose rows fail leaves no header behind.
    h.exec("INSERT INTO tblDetilPPKB (noaju, id_rec) VALUES ('AG1-000002', 3)");
    QVERIFY_THROWS_EXCEPTION(KavError, PpkbNumbering::CreatePPKBLanjutan("AG1-000001", "AG1-000002", "13"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'AG1-000002'").toInt(), 0);
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'").toInt(), 0);
}

void TestPpkbCore::completenessComplete()
{
    TestHome h;
    addBerths(h);
    PpkbForm f = completeForm();
    f.txtTgtiba = QStringLiteral("2-3-24");
    QCOMPARE(PpkbCheck::CheckPPKBCompleteness(f), QString());
    QCOMPARE(f.txtTgtiba, QString("02-03-2024"));
    // The position at sea the window proposes needs no berth of that name.
    f.txtPosisiKapal = f.txtLokasi = QStringLiteral("L A U T");
    QCOMPARE(PpkbCheck::CheckPPKBCompleteness(f), QString());
    QVERIFY(PpkbBerths::IsTambatAda(QStringLiteral("L A U T")));
    QVERIFY(!PpkbBerths::IsTambatAda(QStringLiteral("LAUT LEPAS")));
}

void TestPpkbCore::completenessLines()
{
    TestHome h;
    addBerths(h);
    PpkbForm f = completeForm();
    f.txtTgBC10 = QStringLiteral("  ");
    QCOMPARE(PpkbCheck::CheckPPKBCompleteness(f), QString("1. Tanggal BC 1.0 belum diisi.") + kCrLf);

    f = completeForm();
    f.txtBendera.clear();
    f.lblBendera.clear();
    f.txtNoRTKOP = QStringLiteral("RPK1234567");
    f.txtLokasi = QStringLiteral("dermaga a");
    f.txtPandu = QStringLiteral("10:00");
    f.txtTgtunda = QStringLiteral("03-03-2024");
    f.txtBongkar = QStringLiteral("11");
    f.optTidakBerbahaya = false;
    f.txtTgjalan = QStringLiteral("32-03-2024");
    QCOMPARE(PpkbCheck::CheckPPKBCompleteness(f),
             QString("1. Nomor RPK-OP harus 11 karakter.\r\n"
                     "2. Kode bendera kapal belum diisi (cek data master kapal).\r\n"
                     "3. Kode bendera tidak terdaftar (cek data master kapal).\r\n"
                     "4. Format tanggal keberangkatan kapal belum benar.\r\n"
                     "5. Isian lokasi kapal tidak sama dengan posisi kapal.\r\n"
                     "6. Jam permintaan tunda belum benar.\r\n"
                     "7. Tanggal permintaan pandu belum benar.\r\n"
                     "8. Jumlah barang bongkar belum cocok.\r\n"
                     "9. Status berbahaya/tidak berbahaya barang belum dipilih.\r\n"));

    f = completeForm();
    f.txtNoRTKOP.clear();
    f.txtLokasi.clear();
    f.txtTujuan = QStringLiteral("DERMAGA Z");
    for (QString* s : {&f.txtTglabuh, &f.txtLabuh, &f.txtTgtambat1, &f.txtTambat1, &f.txtTgtambat2, &f.txtTambat2})
        s->clear();
    QCOMPARE(PpkbCheck::CheckPPKBCompleteness(f),
             QString("1. Nomor RPK-OP belum diisi.\r\n2. Lokasi tambatan belum diisi.\r\n"
                     "3. Tambatan tujuan tidak terdaftar.\r\n4. Detil permintaan pelayanan belum diisi.\r\n"));
}

void TestPpkbCore::completenessWater_data()
{
    QTest::addColumn<QString>("tons");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("lines");
    QTest::newRow("0 with medium") << "0" << "Pipa" << "" << "" << "1. Jumlah permintaan air belum diisi.\r\n";
    QTest::newRow("0 with date and time") << "0" << "" << "03-03-2024" << "10:00"
                                          << "1. Jumlah permintaan air belum diisi.\r\n";
    QTest::newRow("0 nothing") << "0" << "" << "03-03-2024" << "" << "1. Jam permintaan air belum benar.\r\n";
    QTest::newRow("5 no medium") << "5" << "" << "03-03-2024" << "10:00"
                                 << "1. Media/sarana permintaan air belum dipilih.\r\n";
    QTest::newRow("5 date no time") << "5" << "Pipa" << "03-03-2024" << ""
                                    << "1. Jam permintaan air belum benar.\r\n"
                                       "2. Tanggal/jam permintaan air belum diisi.\r\n";
    QTest::newRow("5 complete") << "5" << "Tongkang" << "03-03-2024" << "10:00" << "";
    // Judged as the save stores it, in whole tons: a fraction stored as 0
    // is no water asked for.
    QTest::newRow("0.4 stored as 0") << "0.4" << "Pipa" << "03-03-2024" << "10:00"
                                     << "1. Jumlah permintaan air belum diisi.\r\n";
    QTest::newRow("0.5 stored as 0") << "0.5" << "Pipa" << "03-03-2024" << "10:00"
                                     << "1. Jumlah permintaan air belum diisi.\r\n";
    QTest::newRow("1.5 stored as 2") << "1.5" << "Pipa" << "03-03-2024" << "10:00" << "";
}

void TestPpkbCore::completenessWater()
{
    QFETCH(QString, tons);
    QFETCH(QString, medium);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, lines);
    TestHome h;
    addBerths(h);
    PpkbForm f = completeForm();
    f.txtJmlAir = tons;
    f.cboSatair = medium;
    f.txtTgair = date;
    f.txtAir = time;
    QCOMPARE(PpkbCheck::CheckPPKBCompleteness(f), lines);
}

void TestPpkbCore::timePredicates()
{
    const QDateTime now(QDate(2024, 3, 1), QTime(8, 0));
    QVERIFY(PpkbCheck::IsWaktuCukup("01-03-2024", "20:00", 12, now));
    QVERIFY(!PpkbCheck::IsWaktuCukup("01-03-2024", "19:59", 12, now));
    QVERIFY(!PpkbCheck::IsWaktuCukup("01-03-2024", "07:59", 0, now));
    // A moment of an earlier year is past, not at no distance from now; one
    // of the next year is counted across the year's end.
    QVERIFY(!PpkbCheck::IsWaktuCukup("01-03-2023", "07:59", 0, now));
    QVERIFY(!PpkbCheck::IsWaktuCukup("31-12-2023", "23:59", 0, now));
    QVERIFY(!PpkbCheck::IsWaktuCukup("01-03-2023", "07:59", 12, now));
    const QDateTime yearEnd(QDate(2024, 12, 31), QTime(22, 0));
    QVERIFY(PpkbCheck::IsWaktuCukup("01-01-2025", "10:00", 12, yearEnd));
    QVERIFY(!PpkbCheck::IsWaktuCukup("01-01-2025", "09:59", 12, yearEnd));

    PpkbForm f = completeForm();
    QVERIFY(!PpkbCheck::IsLewatKeberangkatan(f, "05-03-2024", "18:00"));
    QVERIFY(PpkbCheck::IsLewatKeberangkatan(f, "05-03-2024", "18:01"));

    DialogScript script;
    f.txtTambat1 = f.txtLabuh;
    const Notices told = PpkbCheck::CekWaktuTambat(f);
    QCOMPARE(texts(told), QStringList{"Waktu tambat harus setelah waktu labuh."});
    QCOMPARE(told.last().icon, int(MBoxIcon::NoEntry));
    QCOMPARE(told.last().title, QString("Informasi"));
    f.txtTambat1 = QStringLiteral("07:01");
    QVERIFY(PpkbCheck::CekWaktuTambat(f).isEmpty());
    f.txtTglabuh.clear();
    QVERIFY(PpkbCheck::CekWaktuTambat(f).isEmpty());
    QCOMPARE(script.count(), 0);  // the check itself shows nothing
}

void TestPpkbCore::cekButton()
{
    TestHome h;
    addBerths(h);
    DialogScript script;
    Notices told;
    PpkbForm f = completeForm();
    f.lblStatus = QStringLiteral("QUEUED");
    told = PpkbCheck::Cek(f);
    QCOMPARE(texts(told), QStringList{"Status dokumen: QUEUED."});
    QCOMPARE(told.last().icon, int(MBoxIcon::Information));
    QCOMPARE(told.last().title, QString("Informasi"));

    h.exec("INSERT INTO tblHeaderPPKB (noaju, status) VALUES ('AG1-000123', '00')");
    for (int id = 1; id <= 10; ++id)
        h.exec("INSERT INTO tblDetilPPKB (noaju, id_rec) VALUES ('AG1-000123', ?)", {id});
    f.lblStatus = QStringLiteral("EDIT");
    f.txtPBM.clear();
    told = PpkbCheck::Cek(f);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.last().box, Notice::Box::StatusText);
    QCOMPARE(told.last().text, QString("Status dokumen = EDIT\r\n=====================\r\n"
                                       "1. Perusahaan bongkar/muat belum diisi.\r\n"));
    QCOMPARE(f.lblStatus, QString("EDIT"));

    // While a stored document is changed a complete check only reports.
    f.txtPBM = QStringLiteral("PT BONGKAR");
    f.isNew = false;
    told = PpkbCheck::Cek(f, true);
    QCOMPARE(texts(told), QStringList{PpkbCheck::CompleteWhileEnteringMessage()});
    QCOMPARE(f.lblStatus, QString("EDIT"));
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("00"));
    // A complete new document shows READY without a word, and nothing is stored.
    f.isNew = true;
    told = PpkbCheck::Cek(f, true);
    QVERIFY(told.isEmpty());
    QCOMPARE(f.lblStatus, QString("READY"));
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("00"));
    f.lblStatus = QStringLiteral("EDIT");

    told = PpkbCheck::Cek(f);
    QCOMPARE(f.lblStatus, QString("READY"));
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("01"));
    QVERIFY(told.isEmpty());
    QCOMPARE(script.count(), 0);  // the check itself shows nothing

    // A number no file can hold keeps the document in EDIT, named.
    h.exec("UPDATE tblHeaderPPKB SET status = '00', jmlabk = 1234");
    f.lblStatus = QStringLiteral("EDIT");
    told = PpkbCheck::Cek(f);
    QCOMPARE(f.lblStatus, QString("EDIT"));
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("00"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.last().box, Notice::Box::StatusText);
    QVERIFY2(told.last().text.startsWith("Status dokumen = EDIT\r\n=====================\r\n"
                                         "1. PPKB AG1-000123, jumlah ABK terlalu besar"),
             qPrintable(told.last().text));
    h.exec("UPDATE tblHeaderPPKB SET jmlabk = NULL");

    // A row no longer EDIT (queued meanwhile) is not made READY.
    h.exec("UPDATE tblHeaderPPKB SET status = '02'");
    f.lblStatus = QStringLiteral("EDIT");
    told = PpkbCheck::Cek(f);
    QCOMPARE(texts(told), QStringList{"Status dokumen: QUEUED."});
    QCOMPARE(f.lblStatus, QString("QUEUED"));
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("02"));
}

void TestPpkbCore::shipTariff()
{
    TestHome h;
    // Band prices tell the position apart: band 1..500 priced 100+pos, 501..25000 1000+pos.
    for (const char* table : {"tblUSD", "tblIDR"}) {
        h.exec(QStringLiteral("INSERT INTO %1 VALUES (1, 500, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111)")
                   .arg(table));
        h.exec(QStringLiteral("INSERT INTO %1 VALUES (501, 25000, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, "
                              "1010, 1011)")
                   .arg(table));
    }
    const struct
    {
        double gt;
        qint16 days;
        double price;
    } cases[] = {{100, 1, 102}, {100, 2, 102}, {100, 3, 103}, {100, 17, 110}, {100, 18, 110}, {100, 19, 111},
                 {100, 45, 111}, {500.5, 5, 1004}, {30000, 1, 0}, {0.5, 1, 102}, {100, 0, 102}};
    for (const auto& c : cases)
        QCOMPARE(PpkbEstimate::GetTarifKapal(c.gt, c.days, "USD"), c.price);
    h.exec("DELETE FROM tblUSD WHERE grt_awal = 501");
    QCOMPARE(PpkbEstimate::GetUperKapal(25000, 1, "1", "1", "1"), 0.0);

    h.exec("INSERT INTO tblUSD VALUES (501, 25000, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011)");
    // Above 25000: the price of 25000 plus that of the rest.
    QCOMPARE(PpkbEstimate::GetUperKapal(25000.5, 1, "1", "1", "1"), (1002 + 102) * 1.28);
    QCOMPARE(PpkbEstimate::GetUperKapal(30000, 5, "1", "2", "10"), (1004 + 1004) * 1.28 * 1.5 * 1.25);
    QCOMPARE(PpkbEstimate::GetUperKapal(100, 1, "2", "2", "8"), 102 * 1.2 * 1.5 * 2);
    QCOMPARE(PpkbEstimate::GetUperKapal(100, 1, "2", "1", "10"), 102 * 1.2 * 1.25);
    QCOMPARE(PpkbEstimate::GetUperKapal(100, 1, "3", "1", "1"), 102 * 1.2);
}

void TestPpkbCore::waterEstimate()
{
    TestHome h;
    addBerths(h);
    h.exec("INSERT INTO tblTarifAir VALUES ('USD', 'Pipa', 'Reguler', 2), ('USD', 'Tongkang', 'Reguler', 3), "
           "('USD', 'Tongkang', 'Non Reguler', 4), ('IDR', 'Tongkang', 'Semua', 1000), ('IDR', 'Pipa', 'Semua', 500)");
    const struct
    {
        const char* nav;
        const char* medium;
        qint32 tons;
        const char* berth;
        const char* sts;
        double price;
    } cases[] = {
        {"1", "Pipa", 1, "DERMAGA A", "Reguler", 20},
        {"1", "Pipa", 10, "DERMAGA A", "Reguler", 20},
        {"1", "Pipa", 11, "DERMAGA A", "Reguler", 22},
        {"1", "Tongkang", 200, "DERMAGA A", "Reguler", 200 * 3 + 135},
        {"1", "Tongkang", 201, "DERMAGA A", "Reguler", 201 * 3 + 270},
        {"1", "Tongkang", 400, "DERMAGA A", "Reguler", 400 * 3 + 405},
        {"1", "Tongkang", 30, "DERMAGA A", "Non Reguler", 50 * 4 + 135},
        {"2", "Tongkang", 250, "DERMAGA A", "Non Reguler", 250 * 1000 + 600000},
        {"2", "Tongkang", 250, "DERMAGA B", "Reguler", 250 * 1000},
        {"2", "Tongkang", 250, "NOWHERE", "Reguler", 250 * 1000},
        {"2", "Pipa", 5, "DERMAGA A", "Reguler", 10 * 500},
        {"1", "Pipa", 5, "DERMAGA A", "Semua", 0},
    };
    for (const auto& c : cases)
        QCOMPARE(PpkbEstimate::GetUperAir(c.nav, c.medium, c.tons, c.berth, c.sts), c.price);
}

void TestPpkbCore::estimateTexts()
{
    TestHome h;
    QCOMPARE(PpkbEstimate::UperText(1234.5, "LUAR negeri"), QString("USD 1,234.500"));
    QCOMPARE(PpkbEstimate::UperText(1234.5, "Dalam Negeri"), QString("Rp 1,234.50"));
    QCOMPARE(PpkbEstimate::GetTotalUper("USD 1,000.000", "USD 2.500"), QString("USD1,002.500"));
    QCOMPARE(PpkbEstimate::GetTotalUper("0", "Rp 10,000.00"), QString("Rp10,000.00"));
    QCOMPARE(PpkbEstimate::GetTotalUper("USD 5.000", ""), QString("5.00"));
    QCOMPARE(PpkbEstimate::GetNilaiUper("USD 12.345"), 12.345);
    QCOMPARE(PpkbEstimate::GetNilaiUper("Rp 1,234.00"), 1234.0);
    QCOMPARE(PpkbEstimate::GetNilaiUper("0"), 0.0);

    QCOMPARE(PpkbBerths::GetTambatItem("Nama Tambatan", ""), QString());
    const QString joined = QStringLiteral("DERMAGA A,D01,0,150");
    QCOMPARE(PpkbBerths::GetTambatItem("Nama Tambatan", joined), QString("DERMAGA A"));
    QCOMPARE(PpkbBerths::GetTambatItem("Kode Tambatan", joined), QString("D01"));
    QCOMPARE(PpkbBerths::GetTambatItem("Meter Awal", joined), QString("0"));
    QCOMPARE(PpkbBerths::GetTambatItem("Meter Akhir", joined), QString("150"));
    QCOMPARE(PpkbBerths::GetTambatItem("Nama", joined), QString());
    // A berth whose name holds a comma, as the berth window takes it: the
    // picker's choice gives back the whole name, which the location box
    // then holds and the berth lookups find.
    const QString withComma = BerthRules::joined({"DERMAGA 1, SISI UTARA", "D05", "10", "200"});
    QCOMPARE(PpkbBerths::GetTambatItem("Nama Tambatan", withComma), QString("DERMAGA 1, SISI UTARA"));
    QCOMPARE(PpkbBerths::GetTambatItem("Kode Tambatan", withComma), QString("D05"));
    QCOMPARE(PpkbBerths::GetTambatItem("Meter Awal", withComma), QString("10"));
    QCOMPARE(PpkbBerths::GetTambatItem("Meter Akhir", withComma), QString("200"));
}

void TestPpkbCore::extensionEstimate()
{
    TestHome h;
    h.exec("INSERT INTO tblIDR VALUES (1, 25000, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100)");
    // Initial P01 berths from 01-03 08:00; extension P02 granted to 04-03 08:00.
    addDocument(h, "AG1-000001", "P01", QVariant(), "09");
    addDocument(h, "AG1-000002", "P02", "P01", "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '01-03-2024' WHERE noppkb = 'P01'");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '03-03-2024' WHERE noppkb = 'P02'");

    PpkbForm f = completeForm();
    f.lblJnsSodravemi = QStringLiteral("Dalam Negeri");
    f.lblStsSodravemi = QStringLiteral("Reguler");
    f.lblJnskapal = QStringLiteral("Cargo");
    f.lblEksNoPPKB = QStringLiteral("P02");
    f.txtTgtambat2 = QStringLiteral("08-03-2024");
    f.txtTambat2 = QStringLiteral("08:00");
    PpkbEstimate::GetUperPerpanjangan(f);
    // From 01-03: granted 3 days (position 3, 20), requested 7 days (position 5, 40).
    QCOMPARE(f.lblUperKapal, PpkbEstimate::UperText((40 - 20) * 1.2, f.lblJnsSodravemi));

    // A chain that names itself ends instead of walking for ever.
    h.exec("UPDATE tblHeaderPPKB SET noeksppkb = 'P02', jnsppkb = 'Perpanjangan' WHERE noppkb = 'P01'");
    PpkbEstimate::GetUperPerpanjangan(f);
    QCOMPARE(f.lblUperKapal, PpkbEstimate::UperText((40 - 20) * 1.2, f.lblJnsSodravemi));

    // No predecessor: the ordinary estimate of the requested berth stay.
    f.lblEksNoPPKB = QStringLiteral("P99");
    PpkbEstimate::GetUperPerpanjangan(f);
    const QString ordinary = PpkbEstimate::UperText(PpkbEstimate::UperKapalOfForm(f), f.lblJnsSodravemi);
    QCOMPARE(f.lblUperKapal, ordinary);

    // An empty predecessor number names no document, though a stranger's
    // document without a port number berthed long before.
    addDocument(h, "AG9-000001", "", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '01-01-2024', tgtambat2 = '02-01-2024' WHERE noaju = 'AG9-000001'");
    f.lblEksNoPPKB = QString();
    PpkbEstimate::GetUperPerpanjangan(f);
    QCOMPARE(f.lblUperKapal, ordinary);
    // P02 extends a document whose number is stored as empty text: the walk
    // ends at P02 and counts from its own berth start, 03-03: granted 1 day,
    // requested 5.
    h.exec("UPDATE tblHeaderPPKB SET noeksppkb = '', jnsppkb = 'Perpanjangan' WHERE noppkb = 'P02'");
    f.lblEksNoPPKB = QStringLiteral("P02");
    PpkbEstimate::GetUperPerpanjangan(f);
    const double gt = f.txtGT.toDouble();
    const auto uper = [&](qint16 days) {
        return PpkbEstimate::GetUperKapal(gt, days, PpkbCodes::GetKodeJnsNavigasi(f.lblJnsSodravemi),
                                          PpkbCodes::GetKodeStsNavigasi(f.lblStsSodravemi),
                                          PpkbCodes::GetKodeJnsKapal(f.lblJnskapal));
    };
    QCOMPARE(f.lblUperKapal, PpkbEstimate::UperText(uper(5) - uper(1), f.lblJnsSodravemi));
}

// Other documents carry the port numbers of the chain and are found first:
// the extension is priced from the documents it was made from.
void TestPpkbCore::extensionEstimateGoesByTheDocumentsMadeFrom()
{
    TestHome h;
    h.exec("INSERT INTO tblIDR VALUES (1, 25000, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100)");
    addDocument(h, "AG2-000001", "P02", QVariant(), "09");
    addDocument(h, "AG2-000002", "P01", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '06-03-2024', tgtambat2 = '07-03-2024' WHERE noaju "
           "LIKE 'AG2-%'");
    addDocument(h, "AG1-000001", "P01", QVariant(), "09");
    addDocument(h, "AG1-000002", "P02", "P01", "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '01-03-2024' WHERE noaju = 'AG1-000001'");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '03-03-2024', noajuasal = 'AG1-000001' WHERE noaju = 'AG1-000002'");

    PpkbForm f = completeForm();
    f.lblJnsSodravemi = QStringLiteral("Dalam Negeri");
    f.lblStsSodravemi = QStringLiteral("Reguler");
    f.lblJnskapal = QStringLiteral("Cargo");
    f.lblEksNoPPKB = QStringLiteral("P02");
    f.shownRow.insert(QStringLiteral("noajuasal"), QStringLiteral("AG1-000002"));
    f.txtTgtambat2 = QStringLiteral("08-03-2024");
    f.txtTambat2 = QStringLiteral("08:00");
    PpkbEstimate::GetUperPerpanjangan(f);
    // From 01-03: granted 3 days (position 3, 20), requested 7 days (position 5, 40).
    QCOMPARE(f.lblUperKapal, PpkbEstimate::UperText((40 - 20) * 1.2, f.lblJnsSodravemi));

    // A chain the port has numbered nothing of: each document names the one
    // it was made from, and the extension measures from the chain's start.
    addDocument(h, "AG3-000001", "", QVariant(), "09");
    addDocument(h, "AG3-000002", "", QVariant(), "13", "Perpanjangan");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '01-03-2024' WHERE noaju = 'AG3-000001'");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '03-03-2024', noajuasal = 'AG3-000001' WHERE noaju = 'AG3-000002'");
    f.lblEksNoPPKB = QString();
    f.shownRow.insert(QStringLiteral("noajuasal"), QStringLiteral("AG3-000002"));
    f.lblUperKapal.clear();
    PpkbEstimate::GetUperPerpanjangan(f);
    QCOMPARE(f.lblUperKapal, PpkbEstimate::UperText((40 - 20) * 1.2, f.lblJnsSodravemi));
}

void TestPpkbCore::saveRefusals()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    DialogScript script;
    PpkbForm f = completeForm();
    f.txtNoaju = QStringLiteral(" ");
    PpkbSave::Result r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.outcome, PpkbSave::Outcome::Stopped);
    QCOMPARE(r.focus, PpkbSave::Field::Noaju);
    QCOMPARE(texts(r.notices), QStringList{"Nomor pengajuan dokumen tidak boleh kosong."});
    QCOMPARE(r.notices.last().icon, int(MBoxIcon::Computer));
    QCOMPARE(r.notices.last().title, QString("Informasi"));
    QCOMPARE(r.notices.last().buttons, int(MBoxButtons::OK));
    QCOMPARE(script.count(), 0);  // the save itself shows nothing

    // A new document's number is six digits: one the files refuse would be
    // stored for good (the number of a stored document cannot be changed).
    for (const char* typed : {"41", "1234567", "12A456", "12 456"}) {
        f = completeForm();
        f.txtNoaju = QString::fromLatin1(typed);
        r = PpkbSave::SavePPKB(f, PpkbSave::Incomplete::Keep);
        QCOMPARE(r.outcome, PpkbSave::Outcome::Stopped);
        QCOMPARE(r.focus, PpkbSave::Field::Noaju);
        QCOMPARE(texts(r.notices), QStringList{"Nomor pengajuan dokumen harus 6 digit angka."});
        QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    }

    f = completeForm();
    f.lblKdagen = QStringLiteral("___ -");
    script.clear();
    r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.focus, PpkbSave::Field::NmAgen);
    QCOMPARE(texts(r.notices), QStringList{"Kode agen sodravemi belum terdaftar."});

    // Anchorage and water both after the departure: only the anchorage is told.
    f = completeForm();
    f.txtTglabuh = QStringLiteral("06-03-2024");
    f.txtTgair = QStringLiteral("06-03-2024");
    f.txtAir = QStringLiteral("10:00");
    script.clear();
    r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.focus, PpkbSave::Field::Tgjalan);
    QCOMPARE(texts(r.notices), QStringList{"Tangal/jam permintaan labuh lewat dari tanggal/jam keberangkatan. "
                                           "Update tanggal/jam keberangkatan lebih dulu."});
    QCOMPARE(r.notices.last().icon, 2);
    QVERIFY(!r.incomplete);

    // No departure time: nothing is compared; the incomplete document stops
    // the save before anything is written, for the window to ask.
    f.txtJamJalan.clear();
    r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.outcome, PpkbSave::Outcome::Stopped);
    QVERIFY(r.incomplete);
    QVERIFY(r.notices.isEmpty());
    QCOMPARE(r.focus, PpkbSave::Field::None);
    QCOMPARE(script.count(), 0);
    const Notice q = PpkbSave::IncompleteQuestion();
    QCOMPARE(q.text, QString("Data PPKB belum lengkap. Anda tetap ingin menyimpannya ?"));
    QCOMPARE(q.title, QString("Konfirmasi"));
    QCOMPARE(q.buttons, int(MBoxButtons::YaTidakBatal));
    QCOMPARE(q.icon, int(MBoxIcon::Computer));
    QCOMPARE(q.defaultButton, int(MBoxDefault::Ya));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    // A new document under a number held already (saved meanwhile, or
    // typed over the proposal): refused in words, the entries kept.
    addDocument(h, "AG1-000123", "", QVariant(), "09");
    const QString before = h.scalar("SELECT nmkapal || status || allop FROM tblHeaderPPKB").toString();
    r = PpkbSave::SavePPKB(completeForm());
    QCOMPARE(r.outcome, PpkbSave::Outcome::Stopped);
    QCOMPARE(r.focus, PpkbSave::Field::Noaju);
    QCOMPARE(texts(r.notices), QStringList{PpkbSave::TakenNumberMessage("AG1-000123")});
    QVERIFY(r.notices.last().text.startsWith("Nomor PPKB AG1-000123 sudah dipakai dokumen lain."));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 1);
    QCOMPARE(h.scalar("SELECT nmkapal || status || allop FROM tblHeaderPPKB").toString(), before);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));
    QCOMPARE(script.count(), 0);
}

// A valid date held in another form ("5-3-2024", as an older installation
// stored it) is stored as the check rewrites it, by the save of an edited
// document that did not touch it and by "Cek": the document is READY, not
// held in EDIT by a date its files cannot take.
void TestPpkbCore::checkRewritesStoredDates()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET status = '00', tgtiba = '5-3-2024', tgrtkop = '1-3-24'");
    DialogScript script;
    PpkbForm f = completeForm();
    f.isNew = false;
    f.txtNoaju = QStringLiteral("000010");
    f.txtTgtiba = QStringLiteral("5-3-2024");
    f.txtTgrtkop = QStringLiteral("1-3-24");
    f.edited = QSet<QString>{};  // nothing typed
    PpkbSave::Result r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(r.status, QString("01"));
    QCOMPARE(h.scalar("SELECT status || '|' || tgtiba || '|' || tgrtkop || '|' || ifnull(pbm, 'untouched') FROM tblHeaderPPKB")
                 .toString(),
             QString("01|05-03-2024|01-03-2024|untouched"));

    h.exec("UPDATE tblHeaderPPKB SET status = '00', tgtiba = '5-3-2024', tgjalan = '05-03-2024'");
    f = completeForm();
    f.isNew = false;
    f.txtNoaju = QStringLiteral("000010");
    f.storedNoaju = QStringLiteral("AG1-000010");
    f.txtTgtiba = QStringLiteral("5-3-2024");
    const Notices told = PpkbCheck::Cek(f);
    QVERIFY2(told.isEmpty(), qPrintable(texts(told).join('|')));
    QCOMPARE(f.lblStatus, QString("READY"));
    QCOMPARE(h.scalar("SELECT status || '|' || tgtiba || '|' || tgjalan FROM tblHeaderPPKB").toString(),
             QString("01|05-03-2024|05-03-2024"));

    // A departure or a request held in a form the window never writes (an
    // older installation's yyyymmdd, ISO) is not compared with the other:
    // the save of the edited document goes on instead of stopping on a type
    // mismatch, keeps both as stored, and the check names the departure.
    for (const auto& [tgjalan, tglabuh] : {std::pair{"20240305", "02-03-2024"}, std::pair{"05-03-2024", "2024-03-02"}}) {
        h.exec("UPDATE tblHeaderPPKB SET status = '00', tgjalan = ?, tglabuh = ?", {tgjalan, tglabuh});
        f = completeForm();
        f.isNew = false;
        f.txtNoaju = QStringLiteral("000010");
        f.storedNoaju = QStringLiteral("AG1-000010");
        f.txtTgjalan = QString::fromLatin1(tgjalan);
        f.txtTglabuh = QString::fromLatin1(tglabuh);
        f.edited = QSet<QString>{};
        r = PpkbSave::SavePPKB(f, PpkbSave::Incomplete::Keep);
        QCOMPARE(r.outcome, PpkbSave::Outcome::Saved);
        QCOMPARE(r.status, QString("00"));  // never READY with a date its files cannot take
        QCOMPARE(h.scalar("SELECT tgjalan || '|' || tglabuh FROM tblHeaderPPKB").toString(),
                 QString::fromLatin1(tgjalan) + u'|' + QString::fromLatin1(tglabuh));
    }
}

void TestPpkbCore::saveInsert()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    DialogScript script;
    PpkbForm f = completeForm();
    f.txtNmAgen = QStringLiteral("O'BRIEN");
    f.txtSOP = QStringLiteral("12abc");
    const PpkbSave::Result r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(r.noaju, QString("AG1-000123"));
    QCOMPARE(r.status, QString("01"));
    QVERIFY(r.notices.isEmpty());
    QCOMPARE(script.count(), 0);
    QCOMPARE(h.scalar("SELECT status || '|' || allop || '|' || kdagen || '|' || nmagen || '|' || satbkr || '|' || "
                      "satmuat || '|' || buritan || '|' || haluan || '|' || jmlabk || '|' || jmlembar || '|' || sop "
                      "|| '|' || stsbarang || '|' || kepil || '|' || satair || '|' || stskapal || jnskapal || jnsplyr "
                      "|| stsplyr || '|' || uperkapal || '|' || kdakhir2 || '|' || tglabuh FROM tblHeaderPPKB")
                 .toString(),
             QString("01|01|AG1|O'BRIEN|Ton/Box|Ton/Box|4.6|4.1|12|14|12.0|1|2||31022|1234.5|250|02-03-2024"));
    QCOMPARE(h.scalar("SELECT group_concat(id_rec || ':' || satuan || ':' || lapangan || gudang, ',') FROM (SELECT * "
                      "FROM tblDetilPPKB ORDER BY id_rec)")
                 .toString(),
             QString("1:Ton:00,2:M3:00,3:Box:00,4:Unit/Ekor:00,5:Ton:00,6:M3:00,7:Box:00,8:Unit/Ekor:00,"
                     "9:Jml Bongkar:46,10:Jml Muat:00"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("01"));

    // The other two movements give their own cycle codes (the ship free
    // again, as after its cycle; a ship still held is refused).
    f.txtNoaju = QStringLiteral("000124");
    QCOMPARE(PpkbSave::SavePPKB(f).notices.value(0).text, PpkbSave::TakenShipMessage("MV SEJAHTERA"));
    h.exec("UPDATE tblKapal SET isfree = '00'");
    f.cboJnsGerakan = QStringLiteral("Dalam Pelabuhan");
    f.txtSOP = QStringLiteral(" ");
    PpkbSave::SavePPKB(f);
    QCOMPARE(h.scalar("SELECT allop || '|' || sop FROM tblHeaderPPKB WHERE noaju = 'AG1-000124'").toString(),
             QString("09|0.0"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("09"));
}

void TestPpkbCore::saveIncomplete()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    DialogScript script;
    PpkbForm f = completeForm();
    f.txtPBM.clear();
    QVERIFY(PpkbSave::SavePPKB(f).incomplete);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    // The user's "Ya": saved in EDIT, the status window with the list to show.
    const PpkbSave::Result r = PpkbSave::SavePPKB(f, PpkbSave::Incomplete::Keep);
    QCOMPARE(r.outcome, PpkbSave::Outcome::Saved);
    QVERIFY(!r.incomplete);
    QCOMPARE(r.status, QString("00"));
    QCOMPARE(script.count(), 0);
    QCOMPARE(r.notices.size(), 1);
    QCOMPARE(r.notices.last().box, Notice::Box::StatusText);
    QCOMPARE(r.notices.last().text, QString("Status dokumen = EDIT\r\n=====================\r\n"
                                            "1. Perusahaan bongkar/muat belum diisi.\r\n"));
    QCOMPARE(h.scalar("SELECT status FROM tblHeaderPPKB").toString(), QString("00"));
}

void TestPpkbCore::saveUpdate()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET status = '00'");
    DialogScript script;
    PpkbForm f = completeForm();
    f.isNew = false;
    f.txtNoaju = QStringLiteral("000010");
    f.cboJnsPPKB = QStringLiteral("Perubahan");
    f.txtDraftBlk = QStringLiteral("9.99");
    f.txtSOP = QStringLiteral("13.5");
    // The row is found by its stored key, whatever agent the boxes show
    // now, and a missing cargo row is written.
    f.storedNoaju = QStringLiteral("AG1-000010");
    f.lblKdagen = QStringLiteral("AG2 -");
    h.exec("DELETE FROM tblDetilPPKB WHERE id_rec = 10");
    f.txtPBM = QStringLiteral("PT BARU");
    f.cargo[0][5] = QStringLiteral("7");
    const PpkbSave::Result r = PpkbSave::SavePPKB(f);
    QCOMPARE(r.outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(h.scalar("SELECT allop || '|' || jnsppkb || '|' || buritan || '|' || nmkapal || '|' || pbm || '|' || "
                      "status || '|' || sop || '|' || noppkb FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'")
                 .toString(),
             QString("09|Dokumen Awal|9.99|MV SEJAHTERA|PT BARU|01|14.0|P10"));
    QCOMPARE(h.scalar("SELECT satuan || tongkang FROM tblDetilPPKB WHERE noaju = 'AG1-000010' AND id_rec = 1").toString(),
             QString("U7"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("03"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 1);
    QCOMPARE(h.scalar("SELECT satuan FROM tblDetilPPKB WHERE noaju = 'AG1-000010' AND id_rec = 10").toString(),
             QString("Jml Muat"));
}

void TestPpkbCore::saveRefusedWhenStoredStatusMovedOn()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    PpkbForm f = completeForm();
    f.isNew = false;
    f.txtNoaju = QStringLiteral("000010");
    f.lblStatus = QStringLiteral("READY");  // as the window showed it
    f.txtPBM = QStringLiteral("PT BARU");
    // Deleted since the edit began (another copy of the program does not
    // see this window): the save stops and the typing stays until "Batal".
    const struct
    {
        const char* stored;
        const char* message;
        PpkbSave::Outcome outcome;
    } cases[] = {{"02", "Dokumen ini tidak dapat diubah lagi.", PpkbSave::Outcome::Refused},
                 {"05", "Dokumen ini tidak dapat diubah lagi.", PpkbSave::Outcome::Refused},
                 {nullptr,
                  "Data ini sudah tidak ada; tidak disimpan.\r\nTekan Batal untuk menampilkan data yang tersimpan.",
                  PpkbSave::Outcome::Stopped}};
    for (const auto& c : cases) {
        if (c.stored)
            h.exec("UPDATE tblHeaderPPKB SET status = ?", {QString::fromLatin1(c.stored)});
        else
            h.exec("DELETE FROM tblHeaderPPKB");
        DialogScript script;
        const PpkbSave::Result r = PpkbSave::SavePPKB(f);
        QCOMPARE(r.outcome, c.outcome);
        QCOMPARE(r.status, c.stored ? QString::fromLatin1(c.stored) : QString());
        QCOMPARE(texts(r.notices), QStringList{QString::fromLatin1(c.message)});
        QCOMPARE(r.notices.last().icon, int(MBoxIcon::Information));
        QCOMPARE(script.count(), 0);
        QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE pbm = 'PT BARU'").toInt(), 0);
        QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));
    }

    // Stored EDIT while the window showed READY: both may be edited, so the
    // save goes on and stores the status it computes.
    h.exec("DELETE FROM tblDetilPPKB");
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET status = '00'");
    DialogScript script;
    QCOMPARE(PpkbSave::SavePPKB(f).outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(h.scalar("SELECT status || pbm FROM tblHeaderPPKB").toString(), QString("01PT BARU"));
}

// The ship's cycle code belongs to the last document of its chain: a change
// saved on a document a follow-up was made from (a typo mended after the
// departure document freed the ship) does not set the ship back, whether the
// follow-up names it by its number or by the port's. With the follow-up
// deleted, its save sets the code again.
void TestPpkbCore::saveOfAFollowedDocumentLeavesTheShipToItsFollowUp()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    // Determined in port ("10"), brought in from another installation: a
    // follow-up of it is offered.
    addDocument(h, "AG1-000010", "", QVariant(), "10");
    h.exec("UPDATE tblHeaderPPKB SET status = '01'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000011", "17");
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));
    DialogScript script;
    PpkbForm f = completeForm();
    f.isNew = false;
    f.txtNoaju = QStringLiteral("000010");
    f.storedNoaju = QStringLiteral("AG1-000010");
    f.cboJnsGerakan = QStringLiteral("Dalam Pelabuhan");
    f.txtPBM = QStringLiteral("PT BARU");
    QCOMPARE(PpkbSave::SavePPKB(f).outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(h.scalar("SELECT pbm FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toString(), QString("PT BARU"));
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    // Named by the port's number only (a chain restored from a diskette).
    h.exec("UPDATE tblHeaderPPKB SET noajuasal = NULL, noeksppkb = 'P10' WHERE noaju = 'AG1-000011'");
    h.exec("UPDATE tblHeaderPPKB SET noppkb = 'P10' WHERE noaju = 'AG1-000010'");
    QCOMPARE(PpkbSave::SavePPKB(f).outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    QVERIFY(PpkbDelete::DeletePPKB("AG1-000011").deleted);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("10"));
    h.exec("UPDATE tblKapal SET isfree = '00'");
    QCOMPARE(PpkbSave::SavePPKB(f).outcome, PpkbSave::Outcome::Saved);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("09"));
}

void TestPpkbCore::saveFailureWritesNothing()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    DialogScript script;
    PpkbForm f = completeForm();
    // A cargo row of this number already stands without its header: the
    // number is held, told in words, and nothing is written.
    h.exec("INSERT INTO tblDetilPPKB (noaju, id_rec) VALUES ('AG1-000123', 4)");
    const PpkbSave::Result held = PpkbSave::SavePPKB(f);
    QCOMPARE(held.outcome, PpkbSave::Outcome::Stopped);
    QCOMPARE(texts(held.notices), QStringList{PpkbSave::TakenNumberMessage("AG1-000123")});
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    QCOMPARE(h.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 1);
    QCOMPARE(h.scalar("SELECT isfree FROM tblKapal").toString(), QString("00"));

    // A number box that holds no number, or one its column cannot hold, is
    // named in words before anything is written: new, and edited on update.
    h.exec("DELETE FROM tblDetilPPKB");
    f.txtABK = QStringLiteral("abc");
    const PpkbSave::Result noNumber = PpkbSave::SavePPKB(f);
    QCOMPARE(noNumber.outcome, PpkbSave::Outcome::Stopped);
    QCOMPARE(texts(noNumber.notices), QStringList{"Isian jumlah ABK \"abc\" bukan angka yang dapat disimpan.\r\n"
                                                  "Perbaiki isian itu, lalu simpan lagi."});
    QCOMPARE(h.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);

    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET status = '00'");
    f = completeForm();
    f.isNew = false;
    f.txtNoaju = QStringLiteral("000010");
    f.txtLokMtr2 = QStringLiteral("40000");
    f.txtPBM = QStringLiteral("PT BARU");
    f.edited = QSet<QString>{"kdakhir1", "pbm"};
    const PpkbSave::Result tooLarge = PpkbSave::SavePPKB(f);
    QCOMPARE(tooLarge.outcome, PpkbSave::Outcome::Stopped);
    QCOMPARE(texts(tooLarge.notices),
             QStringList{"Isian kade meter akhir lokasi \"40000\" bukan angka yang dapat disimpan.\r\n"
                         "Perbaiki isian itu, lalu simpan lagi."});
    QCOMPARE(h.scalar("SELECT status || '|' || kdakhir1 || '|' || ifnull(pbm, '') FROM tblHeaderPPKB").toString(),
             QString("00|150|"));
}


// A ship row of an older database whose register carries blanks (and
// small letters): the window shows (and the document stores) the register
// without the blanks, and saving, following up and deleting still set that
// ship's cycle code, not another's.
void TestPpkbCore::shipRegisteredWithBlanksTakesItsCycleCode()
{
    TestHome h;
    addBerths(h);
    addShip(h, QStringLiteral("reg0001 "));
    addShip(h, QStringLiteral("REG0002"));
    DialogScript script;
    const PpkbForm f = completeForm();
    QCOMPARE(f.txtRegkapal, QString("REG0001"));
    QCOMPARE(PpkbSave::SavePPKB(f).outcome, PpkbSave::Outcome::Saved);
    auto cycles = [&h] {
        return h.scalar("SELECT group_concat(isfree, ',') FROM (SELECT isfree FROM tblKapal ORDER BY regkapal)")
            .toString();
    };
    QCOMPARE(cycles(), QString("01,00"));
    PpkbNumbering::CreatePPKBLanjutan("AG1-000123", "AG1-000124", "13");
    QCOMPARE(cycles(), QString("13,00"));
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000124").deleted);
    QCOMPARE(cycles(), QString("01,00"));
    QCOMPARE(h.scalar("SELECT regkapal FROM tblKapal WHERE isfree = '01'").toString(), QString("reg0001 "));

    // A document without a register number (brought from elsewhere) has no
    // ship: ship rows whose register is blank are not its ship.
    addShip(h, QStringLiteral(""));
    addShip(h, QStringLiteral("  "));
    PpkbNumbering::SetStatusKapal(QString(), QStringLiteral("13"));
    PpkbNumbering::SetStatusKapal(QStringLiteral(" "), QStringLiteral("13"));
    QCOMPARE(h.scalar("SELECT count(*) FROM tblKapal WHERE isfree = '13'").toInt(), 0);
}

// A predecessor whose cycle code is Null (brought from elsewhere) gives the
// ship no code: deleting its follow-up, or cancelling it, leaves the ship's
// code as it stands instead of storing a Null that offers the ship for no
// document at all.
void TestPpkbCore::nullCycleCodeLeavesTheShipsCode()
{
    TestHome h;
    addBerths(h);
    addShip(h);
    addDocument(h, "AG1-000010", "P10", QVariant(), "09");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000010", "AG1-000011", "13");
    h.exec("UPDATE tblHeaderPPKB SET allop = NULL WHERE noaju = 'AG1-000010'");
    QVERIFY(PpkbDelete::DeletePPKB("AG1-000011").deleted);
    QCOMPARE(h.scalar("SELECT ifnull(isfree, 'Null') FROM tblKapal").toString(), QString("13"));
    QCOMPARE(h.scalar("SELECT followup FROM tblHeaderPPKB WHERE noaju = 'AG1-000010'").toInt(), 0);

    // The cancelled document's own code is Null, and it follows another.
    addDocument(h, "AG1-000012", "P12", "P10", QString());
    h.exec("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = 'AG1-000010'");
    h.exec("UPDATE tblKapal SET isfree = '11'");
    PpkbNumbering::CreatePPKBLanjutan("AG1-000012", "AG1-000013", "15");
    QCOMPARE(h.scalar("SELECT ifnull(isfree, 'Null') FROM tblKapal").toString(), QString("11"));
    QCOMPARE(h.scalar("SELECT group_concat(noaju || '=' || followup, ',') FROM "
                      "(SELECT noaju, followup FROM tblHeaderPPKB ORDER BY noaju)")
                 .toString(),
             QString("AG1-000010=0,AG1-000012=-1,AG1-000013=-1"));
}

// A tariff cell left empty, and an extension whose predecessor's berth
// cannot be read (a follow-up copy requests no berth), are named in words
// with what to do; the estimate shown is not replaced.
void TestPpkbCore::unpricedEstimateIsToldInWords()
{
    TestHome h;
    h.exec("INSERT INTO tblIDR VALUES (1, 25000, NULL, 20, 30, 40, 50, 60, 70, 80, 90, 100)");
    h.exec("INSERT INTO tblTarifAir VALUES ('IDR', 'Pipa', 'Semua', NULL), ('IDR', 'Tongkang', 'Semua', 'abc')");
    auto told = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const PpkbUnpriced& e) {
            return e.description();
        }
        return QStringLiteral("(nothing told)");
    };
    QCOMPARE(told([] { PpkbEstimate::GetUperKapal(1500, 2, "2", "1", "1"); }),
             QString("Tarif kapal di tabel tblIDR (GT 1 s.d. 25000, kolom ke-3) kosong atau bukan angka (\"\"); "
                     "perkiraan biaya tidak dihitung.\r\nMinta pengelola sistem melengkapi tabel tarif itu, lalu isi "
                     "lagi kotak ini."));
    QCOMPARE(PpkbEstimate::GetUperKapal(1500, 3, "2", "1", "1"), 20 * 1.2);  // the cells that hold a price
    QCOMPARE(told([] { PpkbEstimate::GetUperAir("2", "Pipa", 20, "", "Reguler"); }),
             QString("Tarif air di tabel tblTarifAir (IDR, Pipa, Semua) kosong atau bukan angka (\"\"); perkiraan "
                     "biaya tidak dihitung.\r\nMinta pengelola sistem melengkapi tabel tarif itu, lalu isi lagi "
                     "kotak ini."));
    QVERIFY(told([] { PpkbEstimate::GetUperAir("2", "Tongkang", 20, "", "Reguler"); }).contains("(\"abc\")"));

    // A berth end typed a century off: too long a stay to count in days.
    PpkbForm century = completeForm();
    century.txtTgtambat2 = QStringLiteral("04-03-2124");
    QCOMPARE(told([&century] { PpkbEstimate::UperKapalOfForm(century); }),
             QString("Lama tambat dari 02-03-2024 09:00 sampai 04-03-2124 09:00 terlalu lama untuk dihitung dalam hari; "
                     "perkiraan biaya tidak dihitung.\r\nPeriksa tahun tanggal tambat, lalu isi lagi tanggal/jam "
                     "tambat."));
    century.txtTgtambat1 = QStringLiteral("02-03-2124");
    QVERIFY(PpkbCheck::CekWaktuTambat(century).isEmpty());  // after the anchorage, counted without overflow

    // The extension AG1-000002 of P01, whose berth end is stored empty.
    addDocument(h, "AG1-000001", "P01", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat2 = '', jamtambat2 = NULL");
    PpkbForm f = completeForm();
    f.cboJnsPPKB = QStringLiteral("Perpanjangan");
    f.lblEksNoPPKB = QStringLiteral("P01");
    f.lblUperKapal = QStringLiteral("Rp 5.00");
    PpkbForm shown = f;
    QCOMPARE(told([&f] { PpkbEstimate::GetUperPerpanjangan(f); }),
             QString("Tanggal/jam selesai tambat dokumen PPKB AG1-000001 (\" \") kosong atau tidak terbaca; "
                     "perkiraan biaya perpanjangan tidak dihitung.\r\nLengkapi tanggal (dd-mm-yyyy) dan jam (HH:mm) "
                     "itu pada dokumen AG1-000001, lalu isi lagi tanggal/jam tambat dokumen ini."));
    QCOMPARE(f.lblUperKapal, shown.lblUperKapal);
    // The chain's start in another form, in the document the walk ends at
    // (past an extension stored in other letters).
    h.exec("UPDATE tblHeaderPPKB SET tgtambat2 = '04-03-2024', jamtambat2 = '08:00', jnsppkb = ' PERPANJANGAN', "
           "noeksppkb = 'P00'");
    addDocument(h, "AG1-000000", "P00", QVariant(), "09");
    h.exec("UPDATE tblHeaderPPKB SET tgtambat1 = '20240301' WHERE noaju = 'AG1-000000'");
    QVERIFY(told([&f] { PpkbEstimate::GetUperPerpanjangan(f); })
                .startsWith("Tanggal/jam mulai tambat dokumen PPKB AG1-000000 (\"20240301 08:00\")"));
}

QTEST_GUILESS_MAIN(TestPpkbCore)
#include "test_ppkb_core.moc"
