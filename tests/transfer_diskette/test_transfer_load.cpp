#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestpos.h"
#include "guitest.h"
#include "heldbyanother.h"
#include "testhome.h"
#include "transferfixture.h"

#include "common/dialogs/dialogseam.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestdelete.h"
#include "platform/kaverror.h"
#include "transfer/diskette/frmangkattransfer.h"
#include "transfer/diskette/ui_frmangkattransfer.h"
#include "transfer/diskette/transferload.h"
#include "transfer/diskette/transfermanifest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace TransferFixture;

namespace {
const QString kFileCar = QStringLiteral("040300XYZ98720240301000042");
const QString kRkspCar = QStringLiteral("040300ABC12320240301000015");
const QString kNewCar = QStringLiteral("040300ABC12320240302000015");

// A transfer file in.TRF holding one inward manifest: three pos of 01I (the
// third with a sub-pos), a recap row of 03I, a pos of 08X, a container of
// pos 0001, a document of pos 0003 and one of the recap series 01. The
// manifest is gone from the working database afterwards.
QString makeFile(TestHome& home)
{
    addManifest(home, true, kFileCar, "21");
    addDetail(home, true, kFileCar, "01I", "0001");
    addDetail(home, true, kFileCar, "01I", "0002");
    addDetail(home, true, kFileCar, "01I", "0003", "00");
    addDetail(home, true, kFileCar, "01I", "0003", "01");
    addDetail(home, true, kFileCar, "03I", QString(), "00", 1.0, "01");
    addDetail(home, true, kFileCar, "08X", "0001");
    addContainer(home, kFileCar, "01I", "0001", "ABCU1234567");
    addDocumentRow(home, kFileCar, "01I", "0003");
    addDocumentRow(home, kFileCar, "03I", QString(), "01");
    home.exec("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0001', '0101')", {kFileCar});
    TransferManifest::BuildWorkFile(TransferManifest::TablesOf(true), kFileCar);
    const QString path = home.file("in.TRF");
    QFile::rename(TransferManifest::WorkFile(), path);
    for (const char* t : {"tblInManHeader", "tblInManDetil", "tblInManContainer", "tblInManDokumen", "tblInManHS"})
        home.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    return path;
}

// Runs one statement on the transfer file itself, as another installation
// might have written it.
void onFile(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trf-edit"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trf-edit"));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The root page of a table of the file.
int rootPage(const QString& path, const QString& table)
{
    int root = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trf-root"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ? COLLATE NOCASE"));
            q.addBindValue(table);
            if (q.exec() && q.next())
                root = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trf-root"));
    return root;
}

QStringList column(TestHome& home, const QString& sql, const QVariantList& binds = {})
{
    return home.scalar(sql, binds).toString().split(u',');
}
}

class TestTransferLoad : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void mergeAppendsAfterTheLastNumbers();
    void newManifestTakesTheArrivalsCarOnce();
    void newManifestRefusedOverRowsWithoutHeader_data();
    void newManifestRefusedOverRowsWithoutHeader();
    void sameCarLoadedReadyIsCheckedAgain();
    void mergeTakesOnlyAManifestBeingPrepared();
    void refusalsWriteNothing();
    void badFileRefusedWhole_data();
    void badFileRefusedWhole();
    void pathStepCarRefused();
    void sameManifestMergedOnce();
    void damagedPageRefusedWhole();
    void heldDatabaseIsNoFaultOfTheFile();
    void choiceGoneSinceTheListRefused();
    void rowsWithoutTheirHeaderKeepTheNewCar();
    void arrivalGivingNoCarRefusedWithItsReason_data();
    void arrivalGivingNoCarRefusedWithItsReason();
    void mergeIntoAManifestOfAnOlderCar();
    void statusesOfADeletedManifestKeepTheNewCar_data();
    void statusesOfADeletedManifestKeepTheNewCar();
    void textsStoredAsBytesLoadAsTexts();
    void mergedGroupsShowOnTheHeader();
    void numbersHeldWithoutTheirPosAreNotTaken();
    void mergeTakesTheDocumentsOfAPosNumberedWithBlanks();
    void mergeKeepsAPosWhoseRowsDifferInBlanksOnePos_data();
    void mergeTakesAGroupInSmallLetters_data();
    void mergeTakesAGroupInSmallLetters();
    void mergeTakesAGroupWrittenWithABlank_data();
    void mergeTakesAGroupWrittenWithABlank();
    void mergeKeepsAPosWhoseRowsDifferInBlanksOnePos();
};

void TestTransferLoad::mergeAppendsAfterTheLastNumbers()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    for (int p = 1; p <= 7; ++p)
        addDetail(home, true, kInCar, "01I", QString::number(p).rightJustified(4, u'0'));
    addDetail(home, true, kInCar, "03I", QString(), "00", 1.0, "09");
    home.exec("UPDATE tblInManHeader SET lengkap = -1, g01i = -1, g03i = -1");
    const QStringList header = rows(home.db(), "tblInManHeader");
    home.exec("CREATE TEMP TABLE kav_before AS SELECT * FROM tblInManHeader");

    DialogScript script;
    frmAngkatTransfer w;
    w.widgets().txtAsal->setText(path);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    auto* left = w.widgets().ListKiri;
    auto* right = w.widgets().ListKanan;
    QCOMPARE(left->count(), 1);
    QCOMPARE(left->item(0)->text(), kFileCar);
    QVERIFY(right->currentItem()->text().startsWith(kInCar));
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts(),
             (QStringList{"Anda akan mengangkat data Inward Manifest\r\nnomor " + kFileCar
                              + " dan menggabungnya dengan Manifest \r\nnomor " + kInCar + " ?",
                          "Pos kelompok 08X tidak digabung.", "Selesai"}));

    QCOMPARE(rows(home.db(), "tblInManDetil WHERE kdgrup = '01I' AND nopos > '0007'",
                  "nopos, subpos, oldcar, nobl", "nopos"),
             (QStringList{"0008|00|" + kFileCar + "|BL000100", "0009|00|" + kFileCar + "|BL000200",
                          "0010|00|" + kFileCar + "|BL000300", "0010|01|" + kFileCar + "|BL000301"}));
    QCOMPARE(rows(home.db(), "tblInManDetil WHERE kdgrup = '03I'", "serirekap, oldcar", "serirekap"),
             (QStringList{"09|<null>", "10|" + kFileCar}));
    QCOMPARE(rows(home.db(), "tblInManContainer", "car, nopos, nocont"), (QStringList{kInCar + "|0008|ABCU1234567"}));
    // The file's pos 0003 and its sub-pos stay one pos, with the pos's
    // document once; the recap row's document follows its series.
    QCOMPARE(rows(home.db(), "tblInManDokumen", "car, kdgrup, ifnull(nopos, ''), ifnull(serirekap, '')", "2, 3, 4"),
             (QStringList{kInCar + "|01I|0010|", kInCar + "|03I||10"}));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil WHERE kdgrup = '08X'").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHS").toInt(), 0);
    // The READY target holds pos its check never saw: EDIT until "Cek" runs
    // again. Its totals are those of its rows now (the entry window's count
    // finds nothing to change); nothing else of its header changes.
    QCOMPARE(home.scalar("SELECT status || '|' || lengkap FROM tblInManHeader").toString(), QString("00|0"));
    const QString totals = "SELECT hjmlbl || '|' || hjmlcont || '|' || ifnull(hbruto, '') || '|' || ifnull(hvolume, '') || '|' "
                           "|| ifnull(hjmlkemas, '') FROM tblInManHeader";
    const QString merged = home.scalar(totals).toString();
    QCOMPARE(merged.section(u'|', 0, 1), QString("11.0|1.0"));
    HeaderTotals::SumHeaderTotals(ManifestTables::of(ManifestDirection::Inward), kInCar);
    QCOMPARE(home.scalar(totals).toString(), merged);
    home.exec("UPDATE tblInManHeader SET status = '01', lengkap = -1");
    for (const char* total : {"hjmlbl", "hjmlcont", "hbruto", "hvolume", "hjmlkemas"})
        home.exec(QString("UPDATE tblInManHeader SET %1 = (SELECT %1 FROM kav_before)").arg(QLatin1String(total)));
    QCOMPARE(rows(home.db(), "tblInManHeader"), header);

    // Into a target without rows of the group: from 0001; past 9999: refused whole.
    home.exec("DELETE FROM tblInManDetil");
    home.exec("DELETE FROM tblInManContainer");
    home.exec("DELETE FROM tblInManDokumen");
    QCOMPARE(TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar).rows, 5);
    QCOMPARE(column(home, "SELECT group_concat(nopos) FROM tblInManDetil WHERE kdgrup = '01I'"),
             (QStringList{"0001", "0002", "0003", "0003"}));
    addDetail(home, true, kInCar, "01I", "9998");
    const int before = home.scalar("SELECT count(*) FROM tblInManDetil").toInt();
    QVERIFY_THROWS_EXCEPTION(KavError, TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), before);
}

void TestTransferLoad::newManifestTakesTheArrivalsCarOnce()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addDocument(home, kRkspCar, "000015", "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");

    // Checked complete at the other installation.
    onFile(path, "UPDATE tblInManHeader SET lengkap = -1");

    DialogScript script;
    frmAngkatTransfer w;
    w.widgets().txtAsal->setText(path);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    w.widgets().cboProses->setCurrentIndex(0);
    w.cboProses_Click();
    auto* right = w.widgets().ListKanan;
    QCOMPARE(right->count(), 1);
    QCOMPARE(right->item(0)->text(), kNewCar + " KAPAL CONTOH 07/03/2024");
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts(), (QStringList{"Anda akan mengangkat data Manifest Nomor " + kFileCar
                                                + " dan dimasukkan sebagai \r\nManifest untuk RKSP No. " + kNewCar,
                                            "Selesai"}));
    // The new CAR was never sent nor checked here: the file's status 21, its
    // completeness and its BC 1.1 number stay behind.
    QCOMPARE(home.scalar("SELECT status || '|' || lengkap || '|' || ifnull(nobc11, '<null>') || '|' || "
                         "ifnull(tgbc11, '<null>') FROM tblInManHeader WHERE car = ?", {kNewCar}).toString(),
             QString("00|0|<null>|<null>"));
    QCOMPARE(rows(home.db(), "tblInManDetil", "car, kdgrup, ifnull(nopos, ''), subpos, oldcar", "2, 3, 4"),
             (QStringList{kNewCar + "|01I|0001|00|" + kFileCar, kNewCar + "|01I|0002|00|" + kFileCar,
                          kNewCar + "|01I|0003|00|" + kFileCar, kNewCar + "|01I|0003|01|" + kFileCar,
                          kNewCar + "|03I||00|" + kFileCar, kNewCar + "|08X|0001|00|" + kFileCar}));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManContainer WHERE car = ?", {kNewCar}).toInt(), 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDokumen WHERE car = ?", {kNewCar}).toInt(), 2);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHS").toInt(), 0);

    // The same arrival again: refused, nothing written.
    const QStringList details = rows(home.db(), "tblInManDetil");
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts().mid(1), (QStringList{"RKSP tersebut sudah dibuat manifestnya !", "Selesai"}));
    QCOMPARE(rows(home.db(), "tblInManDetil"), details);

    // Outward: the right list holds outward manifests, the left list empties.
    w.widgets().cboJenis->setCurrentIndex(1);
    w.cboJenis_Click();
    QCOMPARE(w.widgets().ListKiri->count(), 0);
    QCOMPARE(right->count(), 0);
}

// Rows of the arrival's CAR that an older database left without their
// header would become rows of the manifest loaded under that CAR: the load
// is refused in words and writes nothing. Rows of the other direction's
// tables are no part of it; a manifest of the other direction holding the
// CAR refuses the load too, since a CAR names one manifest.
void TestTransferLoad::newManifestRefusedOverRowsWithoutHeader_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("refusal");  // empty: loaded
    const QString withoutHeader = "Data manifest " + kNewCar + " sudah ada tanpa header";
    QTest::newRow("pos row") << "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) "
                                "VALUES (?, '01I', '0009', '00', '00')"
                             << withoutHeader;
    QTest::newRow("HS row") << "INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0009', '0101')"
                            << withoutHeader;
    QTest::newRow("document row") << "INSERT INTO tblInManDokumen (car, kdgrup, nopos) VALUES (?, '01I', '0009')"
                                  << withoutHeader;
    QTest::newRow("container row") << "INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) "
                                      "VALUES (?, '01I', '0009', 'OLDU0000001')"
                                   << withoutHeader;
    QTest::newRow("outward pos row") << "INSERT INTO tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos) "
                                        "VALUES (?, '12E', '0009', '00', '00')"
                                     << QString();
    // The arrival's CAR names an outward manifest already (one loaded for
    // it from another file): a CAR names one manifest.
    QTest::newRow("outward manifest") << "INSERT INTO tblOutManHeader (car, status) VALUES (?, '00')"
                                      << "Nomor CAR " + kNewCar + " sudah dipakai Outward Manifest";
    // Stored by another installation with blanks around the CAR, or in
    // small letters: the same manifest.
    QTest::newRow("outward manifest with blanks") << "INSERT INTO tblOutManHeader (car, status) VALUES (' ' || lower(?) || ' ', '00')"
                                                  << "Nomor CAR " + kNewCar + " sudah dipakai Outward Manifest";
    QTest::newRow("inward manifest with blanks") << "INSERT INTO tblInManHeader (car, status) VALUES (' ' || ? || ' ', '00')"
                                                 << "RKSP tersebut sudah dibuat manifestnya !";
}

void TestTransferLoad::newManifestRefusedOverRowsWithoutHeader()
{
    QFETCH(QString, row);
    QFETCH(QString, refusal);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addDocument(home, kRkspCar, "000015", "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");
    home.exec(row, {kNewCar});
    const QStringList before = rows(home.db(), "tblInManDetil") + rows(home.db(), "tblInManContainer")
                               + rows(home.db(), "tblInManDokumen") + rows(home.db(), "tblInManHS");
    const QStringList headersBefore = rows(home.db(), "tblInManHeader");

    DialogScript script;
    frmAngkatTransfer w;
    w.widgets().txtAsal->setText(path);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    w.widgets().cboProses->setCurrentIndex(0);
    w.cboProses_Click();
    QVERIFY(w.widgets().ListKanan->currentItem()->text().startsWith(kNewCar));
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    if (refusal.isEmpty()) {
        QCOMPARE(script.prompts().last(), QString("Selesai"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil WHERE car = ?", {kNewCar}).toInt(), 6);
        return;
    }
    // The question, the refusal; a manifest the RKSP has already is told
    // before the run's own end.
    QVERIFY2(script.prompts().value(1).contains(refusal), qPrintable(script.prompts().join(u'|')));
    const bool held = refusal.startsWith(QStringLiteral("RKSP tersebut"));
    QCOMPARE(script.prompts().mid(2), held ? QStringList{QStringLiteral("Selesai")} : QStringList{});
    QCOMPARE(rows(home.db(), "tblInManHeader"), headersBefore);
    QCOMPARE(rows(home.db(), "tblInManDetil") + rows(home.db(), "tblInManContainer") + rows(home.db(), "tblInManDokumen")
                 + rows(home.db(), "tblInManHS"),
             before);
}

// Loaded under its own CAR the manifest keeps its status, but not as READY:
// its HS rows stay at the other installation, and "Cek" finds a manifest
// without them incomplete. A status past READY is kept.
void TestTransferLoad::sameCarLoadedReadyIsCheckedAgain()
{
    for (const char* status : {"01", "21"}) {
        TestHome home;
        setUp(home);
        const QString path = makeFile(home);
        onFile(path, QStringLiteral("UPDATE tblInManHeader SET status = '%1', lengkap = -1").arg(QLatin1String(status)));
        // The arrival the file's CAR was made from: 040300XYZ987, 2024-03-01, 000042.
        addDocument(home, QStringLiteral("040300XYZ98720240229000042"), "000042", "781", "05");
        home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-01'");
        QVERIFY(TransferLoad::LoadAsNew(path, TransferManifest::TablesOf(true), kFileCar, kFileCar));
        QCOMPARE(home.scalar("SELECT status || '|' || lengkap FROM tblInManHeader WHERE car = ?", {kFileCar}).toString(),
                 QString(status) == "01" ? QString("00|0") : QString("21|-1"));
    }
}

// Pos are merged only into a manifest being prepared: one whose message is
// queued, sent, answered or handed to the gateway keeps its rows.
void TestTransferLoad::mergeTakesOnlyAManifestBeingPrepared()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "00");
    const auto detailRows = [&] { return home.scalar("SELECT count(*) FROM tblInManDetil").toInt(); };
    const auto merge = [&] { return TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar); };
    for (const char* status : {"02", "03", "04", "21", "47", "99"}) {
        home.exec("UPDATE tblInManHeader SET status = ?", {QString::fromLatin1(status)});
        try {
            merge();
            QFAIL(qPrintable(QStringLiteral("merged into a manifest of status %1").arg(QLatin1String(status))));
        } catch (const KavError& e) {
            QVERIFY2(e.description().contains("tidak ada pos yang digabung"), qPrintable(e.description()));
        }
        QCOMPARE(detailRows(), 0);
    }
    home.exec("UPDATE tblInManHeader SET status = '00'");
    ManifestChange::setWaitingAtGateway([](const QString& car, bool inward) { return inward && car == kInCar; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    try {
        merge();
        QFAIL("merged into a manifest waiting at the gateway");
    } catch (const KavError& e) {
        QVERIFY2(e.description().contains("outbox Gateway"), qPrintable(e.description()));
    }
    QCOMPARE(detailRows(), 0);
    ManifestChange::setWaitingAtGateway({});
    QCOMPARE(merge().rows, 5);
}

void TestTransferLoad::refusalsWriteNothing()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    frmAngkatTransfer w;
    auto* path = w.widgets().txtAsal;
    path->clear();
    w.cmdLoad_Click();
    path->setText(home.file("none.TRF"));
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    w.cmdAngkat_Click();
    w.cmdInfoKiri_Click();
    QFile junk(home.file("junk.TRF"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is no database at all, not even close to one; ");
    junk.close();
    path->setText(home.file("junk.TRF"));
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    const QStringList p = script.prompts();
    QCOMPARE(p.mid(0, 5), (QStringList{"Isikan Nama File", "Load ke temporary ?", "File " + home.file("none.TRF")
                                           + " tidak ada",
                                       "Data kolom kiri belum ada.", "Tidak ada data."}));
    QVERIFY2(p.last().contains("tidak dapat dibaca sebagai file transfer manifest."), qPrintable(p.last()));
}

void TestTransferLoad::badFileRefusedWhole_data()
{
    QTest::addColumn<QString>("edit");     // a statement on the file
    QTest::addColumn<QString>("message");  // the end of the refusal
    QTest::newRow("pos twice")
        << "INSERT INTO tblInManDetil SELECT * FROM tblInManDetil WHERE nopos = '0002'"
        << "pos 00020000 kelompok 01I tercantum dua kali (baris 2 dan 7).";
    QTest::newRow("pos twice, once with its sub numbers empty")
        << "UPDATE tblInManDetil SET nopos = '0002', subpos = '', subsubpos = NULL WHERE nopos = '0001' AND kdgrup = '01I'"
        << "pos 00020000 kelompok 01I tercantum dua kali (baris 1 dan 2).";
    QTest::newRow("control character")
        << "UPDATE tblInManDetil SET nmshipper = 'PT A' || char(0) || 'B' WHERE nopos = '0001'"
        << "tabel tblInmanDetil baris 1, kolom nmshipper berisi karakter kendali.";
    QTest::newRow("control character stored as bytes")
        << "UPDATE tblInManDetil SET nmshipper = CAST('PT A' || char(1) || 'B' AS BLOB) WHERE nopos = '0001'"
        << "tabel tblInmanDetil baris 1, kolom nmshipper berisi karakter kendali.";
    QTest::newRow("text in a number")
        << "UPDATE tblInManDetil SET bruto = 'banyak' WHERE nopos = '0001'"
        << "tabel tblInmanDetil baris 1, kolom bruto berisi \"banyak\", bukan angka.";
    // Checked as the entry window would: pos numbers of digits, weights and
    // counts not below zero that fit the message.
    QTest::newRow("pos number not digits")
        << "UPDATE tblInManDetil SET nopos = 'AB''D' WHERE nopos = '0002'"
        << "tabel tblInmanDetil baris 2, kolom nopos berisi \"AB'D\", bukan nomor 4 angka.";
    QTest::newRow("container's sub-pos not digits")
        << "UPDATE tblInManContainer SET subpos = '-1'"
        << "tabel tblInmanContainer baris 1, kolom subpos berisi \"-1\", bukan nomor 2 angka.";
    QTest::newRow("negative weight")
        << "UPDATE tblInManDetil SET bruto = -5 WHERE nopos = '0001'"
        << "tabel tblInmanDetil baris 1, kolom bruto berisi \"-5\": bernilai negatif.";
    QTest::newRow("volume 1e308")
        << "UPDATE tblInManDetil SET volume = 1e308 WHERE nopos = '0002'"
        << "tabel tblInmanDetil baris 2, kolom volume berisi \"1e+308\": lebih dari 14 angka.";
    QTest::newRow("packages not whole")
        << "UPDATE tblInManDetil SET jmlkemas = 2.5 WHERE nopos = '0001'"
        << "tabel tblInmanDetil baris 1, kolom jmlkemas berisi \"2.5\": bukan bilangan bulat.";
    QTest::newRow("header total negative")
        << "UPDATE tblInManHeader SET hbruto = -1"
        << "tabel tblInmanHeader baris 1, kolom hbruto berisi \"-1\": bernilai negatif.";
    QTest::newRow("no header") << "DELETE FROM tblInManHeader" << "header manifest tidak ada.";
    QTest::newRow("table missing")
        << "DROP TABLE tblInManDokumen" << "tabel tblInmanDokumen tidak ada atau tidak dapat dibaca.";
}

// A file that fails a check is refused whole, with a message in the
// program's words, by both loads; nothing is written and the file, a
// WAL-mode file here, is read without being changed.
void TestTransferLoad::badFileRefusedWhole()
{
    QFETCH(QString, edit);
    QFETCH(QString, message);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    onFile(path, edit);
    onFile(path, "PRAGMA journal_mode=WAL");
    const QByteArray bytes = fileBytes(path);
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    const QStringList before = rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil");
    QCOMPARE(TransferLoad::FileCars(path, t).size(), edit.startsWith("DELETE") ? 0 : 1);
    for (const bool asNew : {true, false}) {
        try {
            if (asNew)
                TransferLoad::LoadAsNew(path, t, kFileCar, kNewCar);
            else
                TransferLoad::Merge(path, t, kFileCar, kInCar);
            QFAIL("a bad file loaded");
        } catch (const KavError& e) {
            QCOMPARE(e.description(), "Manifest " + kFileCar + " dalam file transfer tidak diangkat: " + message);
        }
    }
    QCOMPARE(rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil"), before);
    QCOMPARE(fileBytes(path), bytes);
}

// A CAR made of path steps is no CAR, by the one rule the diskette loader
// and the gateway apply: both loads refuse it and write nothing.
void TestTransferLoad::pathStepCarRefused()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    const QString steps = QStringLiteral("../../x");
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManContainer", "tblInManDokumen"})
        onFile(path, QStringLiteral("UPDATE %1 SET car = '%2'").arg(QLatin1String(table), steps));
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    QCOMPARE(TransferLoad::FileCars(path, t), QStringList{steps});
    const QStringList before = rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil");
    for (const bool asNew : {true, false}) {
        try {
            if (asNew)
                TransferLoad::LoadAsNew(path, t, steps, kNewCar);
            else
                TransferLoad::Merge(path, t, steps, kInCar);
            QFAIL("a path-step CAR loaded");
        } catch (const KavError& e) {
            QCOMPARE(e.description(), "Manifest ../../x dalam file transfer tidak diangkat: nomor CAR \"../../x\" tidak 26 karakter.");
        }
    }
    QCOMPARE(rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil"), before);
}

// The target manifest, or the arrival, chosen in the right list and then
// deleted elsewhere before "Angkat": refused with the reason, nothing
// written (no pos rows without their header, no manifest for an arrival
// that is gone).
void TestTransferLoad::choiceGoneSinceTheListRefused()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    addDocument(home, kRkspCar, "000015", "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");

    DialogScript script;
    frmAngkatTransfer w;
    w.widgets().txtAsal->setText(path);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    QVERIFY(w.widgets().ListKanan->currentItem()->text().startsWith(kInCar));
    home.exec("DELETE FROM tblInManHeader WHERE car = ?", {kInCar});
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts().size(), 2);
    QVERIFY2(script.prompts().last().contains("Manifest " + kInCar + " tidak ada lagi"), qPrintable(script.prompts().last()));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManContainer").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDokumen").toInt(), 0);

    w.widgets().cboProses->setCurrentIndex(0);
    w.cboProses_Click();
    QVERIFY(w.widgets().ListKanan->currentItem()->text().startsWith(kNewCar));
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-03'");  // another date: another CAR
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts().size(), 2);
    QVERIFY2(script.prompts().last().contains("Data kedatangan RKSP untuk " + kNewCar + " tidak ada lagi"),
             qPrintable(script.prompts().last()));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 0);
}

// Rows of the new CAR held without their header (an older database left
// them) do not join the manifest taken in: the load is refused by name and
// writes nothing.
void TestTransferLoad::rowsWithoutTheirHeaderKeepTheNewCar()
{
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    for (const char* table : {"tblInManDetil", "tblInManHS"}) {
        TestHome home;
        setUp(home);
        const QString path = makeFile(home);
        addDocument(home, kRkspCar, "000015", "781", "05");
        home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");
        home.exec(QStringLiteral("INSERT INTO %1 (car, kdgrup) VALUES (?, '01I')").arg(QLatin1String(table)),
                  {kNewCar.toLower()});
        const QStringList before = rows(home.db(), QLatin1String(table));
        try {
            TransferLoad::LoadAsNew(path, t, kFileCar, kNewCar);
            QFAIL("loaded over rows without their header");
        } catch (const KavError& e) {
            QCOMPARE(e.description(), "Data manifest " + kNewCar + " sudah ada tanpa header (pos, HS, dokumen atau "
                                      "kontainer). Manifest tidak diangkat.");
        }
        QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 0);
        QCOMPARE(rows(home.db(), QLatin1String(table)), before);
    }
}

// An arrival whose number (from an older database) is not six characters
// gives no 26-character CAR: "Angkat" for it says so and writes nothing
// (it said the arrival was gone, or loaded under a CAR holding a blank).
void TestTransferLoad::arrivalGivingNoCarRefusedWithItsReason_data()
{
    QTest::addColumn<QString>("nodatang");
    QTest::addColumn<QString>("reason");
    QTest::newRow("short arrival number")
        << "15" << "nomor CAR \"040300ABC1232024030215\" tidak 26 karakter";
    QTest::newRow("long arrival number")
        << "0000150" << "nomor CAR \"040300ABC123202403020000150\" tidak 26 karakter";
    QTest::newRow("blank in the arrival number")
        << "00 015" << "nomor CAR \"040300ABC1232024030200 015\" berisi karakter selain huruf dan angka";
}

void TestTransferLoad::arrivalGivingNoCarRefusedWithItsReason()
{
    QFETCH(QString, nodatang);
    QFETCH(QString, reason);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addDocument(home, kRkspCar, nodatang, "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");

    DialogScript script;
    frmAngkatTransfer w;
    w.widgets().txtAsal->setText(path);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    w.widgets().cboProses->setCurrentIndex(0);
    w.cboProses_Click();
    QCOMPARE(w.widgets().ListKanan->count(), 1);
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts().size(), 2);
    QVERIFY2(script.prompts().last().contains("Data kedatangan RKSP tidak memberi nomor CAR manifest yang sah (kantor dan registrasi "
                                              "RKSP 12 karakter, tanggal kedatangan yyyymmdd, nomor kedatangan 6 "
                                              "karakter): " + reason
                                              + ". Manifest tidak diangkat."),
             qPrintable(script.prompts().last()));
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManContainer", "tblInManDokumen"})
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
}

// A manifest an older database numbered with 25 characters is merged into
// as chosen (the first 26 characters of its list line held a blank and its
// vessel's name: "no longer there").
void TestTransferLoad::mergeIntoAManifestOfAnOlderCar()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    const QString car = kInCar.left(25);
    addManifest(home, true, car, "00");
    DialogScript script;
    frmAngkatTransfer w;
    w.widgets().txtAsal->setText(path);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdLoad_Click();
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdAngkat_Click();
    QCOMPARE(script.prompts(),
             (QStringList{"Anda akan mengangkat data Inward Manifest\r\nnomor " + kFileCar
                              + " dan menggabungnya dengan Manifest \r\nnomor " + car + " ?",
                          "Pos kelompok 08X tidak digabung.", "Selesai"}));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil WHERE car = ?", {car}).toInt(), 5);
}

// A manifest deleted here keeps its message statuses (the delete leaves
// them). A manifest taken in anew under its CAR would show them as its own
// and go unsent as "queued": the load is refused in words, nothing written.
// Statuses of the other direction's manifest of that CAR are not its.
void TestTransferLoad::statusesOfADeletedManifestKeepTheNewCar_data()
{
    QTest::addColumn<QString>("jndokumen");
    QTest::addColumn<bool>("refused");
    QTest::newRow("inward message") << "IN" << true;
    QTest::newRow("message naming no direction") << "" << true;
    QTest::newRow("outward message") << "OUT" << false;
}

void TestTransferLoad::statusesOfADeletedManifestKeepTheNewCar()
{
    QFETCH(QString, jndokumen);
    QFETCH(bool, refused);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addDocument(home, kRkspCar, "000015", "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    QVERIFY(TransferLoad::LoadAsNew(path, t, kFileCar, kNewCar));
    home.exec("INSERT INTO tblStatusKom (car, kdgrup, nopos, subpos, subsubpos, status, snrf, jndokumen, kodekirim) "
              "VALUES (?, '01I', '0001', '00', '00', '04', 'SNRF001', ?, 'Original')",
              {kNewCar, jndokumen});
    QCOMPARE(ManifestDelete::deleteManifest(ManifestTables::of(ManifestDirection::Inward), kNewCar),
             ManifestDelete::Result::Deleted);
    const QStringList statuses = rows(home.db(), "tblStatusKom");
    QCOMPARE(statuses.size(), 1);

    try {
        QVERIFY(TransferLoad::LoadAsNew(path, t, kFileCar, kNewCar));
        QVERIFY2(!refused, "loaded over the statuses of a deleted manifest");
        QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil WHERE car = ?", {kNewCar}).toInt(), 6);
    } catch (const KavError& e) {
        QVERIFY2(refused, qPrintable(e.description()));
        QCOMPARE(e.description(), "Status pesan manifest " + kNewCar + " masih tersimpan (dari manifest dengan nomor "
                                  "itu yang dihapus atau di-backup sebelumnya). Manifest tidak diangkat.");
        for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManContainer", "tblInManDokumen"})
            QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
    }
    QCOMPARE(rows(home.db(), "tblStatusKom"), statuses);
}

// Merging the same manifest into the same target twice would double every
// pos: the second merge is refused.
void TestTransferLoad::sameManifestMergedOnce()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    QCOMPARE(TransferLoad::Merge(path, t, kFileCar, kInCar).rows, 5);
    const QStringList once = rows(home.db(), "tblInManDetil");
    try {
        TransferLoad::Merge(path, t, kFileCar, kInCar);
        QFAIL("merged twice");
    } catch (const KavError& e) {
        QCOMPARE(e.description(), "Manifest " + kFileCar + " sudah pernah digabungkan ke manifest " + kInCar
                                      + "; pos-posnya tidak digabung lagi.");
    }
    QCOMPARE(rows(home.db(), "tblInManDetil"), once);
}

// A page of the pos rows that cannot be read, past rows that can: the file is
// refused whole by both loads, not loaded up to the damage.
void TestTransferLoad::damagedPageRefusedWhole()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    // Enough pos rows for the table to need pages under its root.
    onFile(path, "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, nmshipper) "
                 "SELECT '" + kFileCar + "', '01I', printf('%04d', i), '00', '00', 'BL' || i, printf('%.100c', 'X') FROM n");
    // The last page of the table (the right-most child of its root) gets a
    // page type SQLite does not know.
    QByteArray bytes = fileBytes(path);
    const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
    const qsizetype root = qsizetype(rootPage(path, "tblInManDetil") - 1) * pageSize;
    QVERIFY(root > 0);
    QCOMPARE(bytes.at(root), '\x05');  // an inner page of a table
    const quint32 last = (quint32(uchar(bytes.at(root + 8))) << 24) | (uchar(bytes.at(root + 9)) << 16)
                         | (uchar(bytes.at(root + 10)) << 8) | uchar(bytes.at(root + 11));
    bytes[qsizetype(last - 1) * pageSize] = '\x01';
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    const QStringList before = rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil");
    QCOMPARE(TransferLoad::FileCars(path, t), QStringList{kFileCar});
    for (const bool asNew : {true, false}) {
        try {
            if (asNew)
                TransferLoad::LoadAsNew(path, t, kFileCar, kNewCar);
            else
                TransferLoad::Merge(path, t, kFileCar, kInCar);
            QFAIL("a damaged file loaded");
        } catch (const KavError& e) {
            QCOMPARE(e.description(), "Manifest " + kFileCar
                                          + " dalam file transfer tidak diangkat: tabel tblInmanDetil tidak ada atau "
                                            "tidak dapat dibaca.");
        }
    }
    QCOMPARE(rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil"), before);
    QCOMPARE(fileBytes(path), bytes);
}

// Another copy of the program holding the database while a manifest is
// loaded: the clerk is told the database is held (to try again), not that
// the file does not fit this program's tables; nothing is stored, and the
// same file loads once the database is free.
void TestTransferLoad::heldDatabaseIsNoFaultOfTheFile()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    // The arrival the file's CAR was made from: 040300XYZ987, 2024-03-01, 000042.
    addDocument(home, QStringLiteral("040300XYZ98720240229000042"), "000042", "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-01'");
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    const QByteArray bytes = fileBytes(path);
    {
        HeldByAnother other;
        QVERIFY(other.take());
        for (const bool asNew : {true, false}) {
            try {
                if (asNew)
                    TransferLoad::LoadAsNew(path, t, kFileCar, kFileCar);
                else
                    TransferLoad::Merge(path, t, kFileCar, kInCar);
                QFAIL("stored while the database was held");
            } catch (const KavError& e) {
                QVERIFY2(Database::isLocked(e), qPrintable(e.description()));
            }
        }
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 0);
    QCOMPARE(fileBytes(path), bytes);
    QVERIFY(TransferLoad::LoadAsNew(path, t, kFileCar, kFileCar));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil WHERE car = ?", {kFileCar}).toInt(), 6);
}

// Another program may store a text as bytes. The file's pos 0001 has its
// car, group, number and B/L so, its container's number and the recap
// document's series too: both loads take every row, stored as texts that
// the group and pos lookups find (the merge passed the pos over and told
// nothing, and a new manifest held a pos no lookup found).
void TestTransferLoad::textsStoredAsBytesLoadAsTexts()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    onFile(path, "UPDATE tblInManDetil SET car = CAST(car AS BLOB), kdgrup = CAST(kdgrup AS BLOB), "
                 "nopos = CAST(nopos AS BLOB), nobl = CAST(nobl AS BLOB) WHERE nopos = '0001' AND kdgrup = '01I'");
    onFile(path, "UPDATE tblInManContainer SET nocont = CAST(nocont AS BLOB), kdgrup = CAST(kdgrup AS BLOB)");
    onFile(path, "UPDATE tblInManDokumen SET serirekap = CAST(serirekap AS BLOB) WHERE kdgrup = '03I'");
    const TransferManifest::Tables t = TransferManifest::TablesOf(true);
    const QString bytes = "SELECT (SELECT count(*) FROM tblInManDetil WHERE 'blob' IN (typeof(car), typeof(kdgrup), "
                          "typeof(nopos), typeof(nobl))) + (SELECT count(*) FROM tblInManContainer WHERE 'blob' IN "
                          "(typeof(kdgrup), typeof(nocont))) + (SELECT count(*) FROM tblInManDokumen WHERE typeof(serirekap) = 'blob')";

    addManifest(home, true, kInCar, "01");
    QCOMPARE(TransferLoad::Merge(path, t, kFileCar, kInCar).rows, 5);
    QCOMPARE(rows(home.db(), "tblInManDetil WHERE kdgrup = '01I'", "nopos, subpos, nobl", "nopos, subpos"),
             (QStringList{"0001|00|BL000100", "0002|00|BL000200", "0003|00|BL000300", "0003|01|BL000301"}));
    QCOMPARE(rows(home.db(), "tblInManContainer WHERE kdgrup = '01I' AND nocont = 'ABCU1234567'", "nopos", "1"),
             QStringList{"0001"});
    QCOMPARE(rows(home.db(), "tblInManDokumen WHERE kdgrup = '03I' AND serirekap = '01'", "car", "1"), QStringList{kInCar});
    QCOMPARE(home.scalar(bytes).toInt(), 0);

    addDocument(home, kRkspCar, "000015", "781", "05");
    home.exec("UPDATE tblDetilPKK SET tgdatang = '2024-03-02'");
    QVERIFY(TransferLoad::LoadAsNew(path, t, kFileCar, kNewCar));
    QCOMPARE(rows(home.db(), "tblInManDetil WHERE car = '" + kNewCar + "' AND kdgrup = '01I'", "nopos, subpos, nobl",
                  "nopos, subpos"),
             (QStringList{"0001|00|BL000100", "0002|00|BL000200", "0003|00|BL000300", "0003|01|BL000301"}));
    QCOMPARE(home.scalar(bytes).toInt(), 0);
}

void TestTransferLoad::mergedGroupsShowOnTheHeader()
{
    // A nil target (checked without pos) receives pos of 01I and a recap row
    // of 03I: its header no longer says nil and names both groups; the
    // groups it held before stay, the 08X rows left out set nothing.
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    home.exec("UPDATE tblInManHeader SET nihil = -1, lengkap = -1");
    const QString header = "SELECT nihil || '|' || g01i || '|' || g02i || '|' || g03i || '|' || g06i || '|' || status "
                           "FROM tblInManHeader";
    QCOMPARE(home.scalar(header).toString(), QString("-1|0|-1|0|0|01"));
    QCOMPARE(TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar).rows, 5);
    QCOMPARE(home.scalar(header).toString(), QString("0|-1|-1|-1|0|00"));
}

// Container, HS and document rows an older database left under a pos number
// or recap series of the target that no pos or recap row holds: a pos or
// recap row appended under that number would take them as its own and send
// them in its message. The merge, and the entry window's next number, go
// past every number held.
void TestTransferLoad::numbersHeldWithoutTheirPosAreNotTaken()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    addManifest(home, true, kInCar, "01");
    addDetail(home, true, kInCar, "01I", "0001");
    addContainer(home, kInCar, "01I", "0002", "ORPU7654321");
    home.exec("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0003', '0202')", {kInCar});
    addDocumentRow(home, kInCar, "01I", "0004");
    addDocumentRow(home, kInCar, "03I", QString(), "05");
    const ManifestTables tables = ManifestTables::of(ManifestDirection::Inward);
    QCOMPARE(ManifestPos::GetNextNoPos(tables, kInCar, "01I").number, QString("0005"));

    QCOMPARE(TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar).rows, 5);
    QCOMPARE(rows(home.db(), "tblInManDetil WHERE oldcar IS NOT NULL", "kdgrup, ifnull(nopos, ''), subpos, ifnull(serirekap, '')",
                  "1, 2, 3"),
             (QStringList{"01I|0005|00|", "01I|0006|00|", "01I|0007|00|", "01I|0007|01|", "03I||00|06"}));
    // The orphans keep their numbers; the appended pos have only their own.
    QCOMPARE(rows(home.db(), "tblInManContainer", "nopos, nocont"), (QStringList{"0002|ORPU7654321", "0005|ABCU1234567"}));
    QCOMPARE(rows(home.db(), "tblInManDokumen", "kdgrup, ifnull(nopos, ''), ifnull(serirekap, '')"),
             (QStringList{"01I|0004|", "01I|0007|", "03I||05", "03I||06"}));
    QCOMPARE(rows(home.db(), "tblInManHS", "pos, hs"), QStringList{"0003|0202"});
    QCOMPARE(ManifestPos::GetNextNoPos(tables, kInCar, "01I").number, QString("0008"));
}

// A pos of the file whose number its installation's older database stored
// with blanks around it: the documents window there stores the pos's
// documents under the number without them, the container window under it
// as stored. The merge takes both with the pos, once.
void TestTransferLoad::mergeTakesTheDocumentsOfAPosNumberedWithBlanks()
{
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    onFile(path, "UPDATE tblInManDetil SET nopos = '0003 ' WHERE nopos = '0003'");
    onFile(path, "UPDATE tblInManDetil SET nopos = ' 0001' WHERE nopos = '0001' AND kdgrup = '01I'");
    onFile(path, "UPDATE tblInManContainer SET nopos = ' 0001'");
    addManifest(home, true, kInCar, "01");
    TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar);
    QCOMPARE(rows(home.db(), "tblInManDetil WHERE kdgrup = '01I'", "nopos, subpos, nobl", "nopos, subpos"),
             (QStringList{"0001|00|BL000100", "0002|00|BL000200", "0003|00|BL000300", "0003|01|BL000301"}));
    QCOMPARE(rows(home.db(), "tblInManContainer", "nopos, nocont"), (QStringList{"0001|ABCU1234567"}));
    QCOMPARE(rows(home.db(), "tblInManDokumen", "kdgrup, ifnull(nopos, ''), ifnull(serirekap, '')", "1, 2, 3"),
             (QStringList{"01I|0003|", "03I||01"}));
}

// The rows of one pos of the file, its number stored with blanks on some
// of them only (an older database's sub-pos beside its pos): one pos here,
// its sub-pos under the pos's new number, its containers and documents
// copied once.
void TestTransferLoad::mergeKeepsAPosWhoseRowsDifferInBlanksOnePos_data()
{
    QTest::addColumn<QString>("subRowPos");
    QTest::addColumn<QString>("containerPos");
    QTest::addColumn<QString>("recapRowSeries");  // the recap row's; its document keeps "01"
    QTest::newRow("blank before, on the sub-pos") << " 0003" << "0003" << "01";
    QTest::newRow("blank after, on the sub-pos") << "0003 " << "0003" << "01";
    QTest::newRow("container under the blank form") << " 0003" << " 0003" << "01";
    QTest::newRow("recap series with a blank") << "0003" << "0003" << "01 ";
}

void TestTransferLoad::mergeKeepsAPosWhoseRowsDifferInBlanksOnePos()
{
    QFETCH(QString, subRowPos);
    QFETCH(QString, containerPos);
    QFETCH(QString, recapRowSeries);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    onFile(path, "UPDATE tblInManDetil SET nopos = '" + subRowPos + "' WHERE nopos = '0003' AND subpos = '01'");
    onFile(path, "INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont) "
                 "VALUES ('" + kFileCar + "', '01I', '" + containerPos + "', '00', '00', 'CCCU3333333', '20', 'GP')");
    onFile(path, "UPDATE tblInManDetil SET serirekap = '" + recapRowSeries + "' WHERE kdgrup = '03I'");
    addManifest(home, true, kInCar, "01");
    QCOMPARE(TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar).rows, 5);
    QCOMPARE(rows(home.db(), "tblInManDetil WHERE kdgrup = '01I'", "nopos, subpos, nobl", "nopos, subpos"),
             (QStringList{"0001|00|BL000100", "0002|00|BL000200", "0003|00|BL000300", "0003|01|BL000301"}));
    QCOMPARE(rows(home.db(), "tblInManContainer", "nopos, nocont", "2"),
             (QStringList{"0001|ABCU1234567", "0003|CCCU3333333"}));
    QCOMPARE(rows(home.db(), "tblInManDokumen", "kdgrup, ifnull(nopos, ''), ifnull(serirekap, '')", "1, 2, 3"),
             (QStringList{"01I|0003|", "03I||01"}));
}

// A group, or the CAR on the rows of a manifest, that another installation
// stored in small letters is the one its code names, also in a file whose
// tables compare texts with their case.
void TestTransferLoad::mergeTakesAGroupInSmallLetters_data()
{
    QTest::addColumn<bool>("caseSensitiveFile");
    QTest::addColumn<bool>("carInSmallLetters");  // on the pos, container and document rows
    QTest::newRow("file as written here") << false << false;
    QTest::newRow("file comparing with case") << true << false;
    QTest::newRow("file comparing with case, CAR of the rows in small letters") << true << true;
}

void TestTransferLoad::mergeTakesAGroupInSmallLetters()
{
    QFETCH(bool, caseSensitiveFile);
    QFETCH(bool, carInSmallLetters);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    if (caseSensitiveFile) {
        for (const char* t : {"tblInManDetil", "tblInManContainer", "tblInManDokumen"}) {
            const QString table = QLatin1String(t);
            onFile(path, "ALTER TABLE " + table + " RENAME TO kav_old");
            onFile(path, "CREATE TABLE " + table + " AS SELECT * FROM kav_old");
            onFile(path, "DROP TABLE kav_old");
        }
    }
    for (const char* t : {"tblInManDetil", "tblInManContainer", "tblInManDokumen"})
        onFile(path, QStringLiteral("UPDATE %1 SET kdgrup = lower(kdgrup)%2")
                         .arg(QLatin1String(t), carInSmallLetters ? ", car = lower(car)" : ""));
    addManifest(home, true, kInCar, "01");
    const TransferLoad::MergeResult r = TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar);
    QCOMPARE(r.rows, 5);
    QCOMPARE(r.leftOut, QStringList{"08x"});
    QCOMPARE(rows(home.db(), "tblInManDetil", "kdgrup, ifnull(nopos, ''), subpos, ifnull(serirekap, '')", "1, 2, 3"),
             (QStringList{"01i|0001|00|", "01i|0002|00|", "01i|0003|00|", "01i|0003|01|", "03i||00|01"}));
    QCOMPARE(rows(home.db(), "tblInManContainer", "nopos, nocont"), QStringList{"0001|ABCU1234567"});
    QCOMPARE(rows(home.db(), "tblInManDokumen", "kdgrup, ifnull(nopos, ''), ifnull(serirekap, '')", "1, 2, 3"),
             (QStringList{"01i|0003|", "03i||01"}));
}

// A group another installation stored with a blank around it (" 01I") is
// the group its code names: its pos, containers and documents are merged,
// and stored under the code as this installation's rows are.
void TestTransferLoad::mergeTakesAGroupWrittenWithABlank_data()
{
    QTest::addColumn<QString>("stored");  // the group as the file holds it
    QTest::newRow("blank in front") << " ' || kdgrup || '";
    QTest::newRow("blank after") << "' || kdgrup || ' ";
}

void TestTransferLoad::mergeTakesAGroupWrittenWithABlank()
{
    QFETCH(QString, stored);
    TestHome home;
    setUp(home);
    const QString path = makeFile(home);
    for (const char* t : {"tblInManDetil", "tblInManContainer", "tblInManDokumen"})
        onFile(path, QStringLiteral("UPDATE %1 SET kdgrup = '%2'").arg(QLatin1String(t), stored));
    addManifest(home, true, kInCar, "01");
    const TransferLoad::MergeResult r = TransferLoad::Merge(path, TransferManifest::TablesOf(true), kFileCar, kInCar);
    QCOMPARE(r.rows, 5);
    QCOMPARE(r.leftOut, QStringList{"08X"});
    QCOMPARE(rows(home.db(), "tblInManDetil", "kdgrup, ifnull(nopos, ''), subpos, ifnull(serirekap, '')", "1, 2, 3"),
             (QStringList{"01I|0001|00|", "01I|0002|00|", "01I|0003|00|", "01I|0003|01|", "03I||00|01"}));
    QCOMPARE(rows(home.db(), "tblInManContainer", "kdgrup, nopos, nocont"), QStringList{"01I|0001|ABCU1234567"});
    QCOMPARE(rows(home.db(), "tblInManDokumen", "kdgrup, ifnull(nopos, ''), ifnull(serirekap, '')", "1, 2, 3"),
             (QStringList{"01I|0003|", "03I||01"}));
}

QTEST_MAIN(TestTransferLoad)
#include "test_transfer_load.moc"

