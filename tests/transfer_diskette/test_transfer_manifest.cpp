#include "failingfiles.h"
#include "guitest.h"
#include "testhome.h"
#include "transferfixture.h"

#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "platform/database.h"
#include "platform/plaindatabase.h"
#include "reports/reportpreview.h"
#include "transfer/diskette/frmtransman.h"
#include "transfer/diskette/ui_frmtransman.h"
#include "transfer/diskette/transfermanifest.h"
#include "reports/report.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScopeGuard>
#include <QtTest>

using namespace TransferFixture;

namespace {
int count(const QString& table)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM ") + table);
    return q.next() ? q.value(0).toInt() : -1;
}
}

class TestTransferManifest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void transferFillsOneDirectionAndWritesTheLetter();
    void folderNotReadyLeavesNothing();
    void detailShowsTheSummary();
    void letterShownInFront();
    void deletedManifestLeavesTheEarlierTransfer();
    void manifestWhoseStatusChangedIsRefused();
    void manifestOfACarOfAnotherLengthIsTheOneListed_data();
    void manifestOfACarOfAnotherLengthIsTheOneListed();
    void letterGoesWithTheFileItDescribes_data();
    void letterGoesWithTheFileItDescribes();
    void letterNotWrittenLeavesNoEarlierLetter();
    void letterCells_data();
    void letterCells();
    void letterCountsASplitPosByItsParts();
    void letterAsText_data();
    void letterAsText();
};

void TestTransferManifest::transferFillsOneDirectionAndWritesTheLetter()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    addDetail(home, true, kInCar, "01I", "0001", "00", 1234.5);
    addDetail(home, true, kInCar, "01I", "0002");
    addDetail(home, true, kInCar, "08X", "0001");
    addContainer(home, kInCar, "01I", "0001", "ABCU1234567");
    home.exec("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0001', '0101')", {kInCar});
    addManifest(home, false, kOutCar);
    addDetail(home, false, kOutCar, "04E", "0001");
    QDir().mkpath(home.file("diskette"));

    DialogScript script;
    frmTransMan w;
    auto* list = w.widgets().lstMan;
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), kInCar + " KAPAL CONTOH V01 01/03/2024");
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts(), (QStringList{"Transfer data ini ke disket ?", "Selesai."}));
    QCOMPARE(script.shown().last().title, QString(".: Zezaz Kavrindolo 4.0.7"));
    QCOMPARE(script.shown().last().icon, int(MsgBoxFlag::Information));
    // A plain Enter writes nothing to the diskette: "No" is the question's answer to it.
    QCOMPARE(script.shown().first().buttons.value(script.shown().first().defaultButton), QString("No"));
    QCOMPARE(w.windowTitle(), QString("Transfer Ke Disket"));
    QVERIFY(!QFile::exists(TransferManifest::WorkFile()));
    QVERIFY(QFile::exists(TransferManifest::TemplateFile()));
    {
        AttachedPlainFile trf(home.file("diskette/Manifest.TRF"), "trf");
        QCOMPARE(count("trf.tblInmanHeader"), 1);
        QCOMPARE(count("trf.tblInmanDetil"), 3);
        QCOMPARE(count("trf.tblInmanContainer"), 1);
        QCOMPARE(count("trf.tblInmanDokumen"), 0);
        QCOMPARE(count("trf.tblOutmanHeader"), 0);
        QCOMPARE(rows(home.db(), "trf.tblInmanDetil"), rows(home.db(), "main.tblInmanDetil"));
        // The working database's row key stays behind: the file has the columns every installation reads.
        QSqlQuery shape(home.db());
        QVERIFY(shape.exec("SELECT * FROM trf.tblInmanDetil LIMIT 0"));
        QVERIFY(!shape.record().contains("id"));
        QVERIFY(shape.record().contains("oldcar"));
        QSqlQuery hs(home.db());
        QVERIFY(!hs.exec("SELECT * FROM trf.tblInmanHS"));  // HS codes do not travel
    }
    const QString letter = QString::fromLatin1(readBytes(home.file("diskette/Manifest.txt")));
    for (const char* s : {"SURAT PENGANTAR TRANSFER MANIFEST DISKET", "PT PENGGUNA", "01.234.567.8-901.234",
                          "SG / SINGAPORE", "SGSIN / SINGAPORE", "IDTPP - TANJUNG PRIOK", "1,235.5", "JAKARTA"})
        QVERIFY2(letter.contains(QLatin1String(s)), s);

    // The table's heads stand to the right, "Group POS" too.
    const QString heads = letter.split("\r\n").filter("Jumlah POS / BL").value(0);
    QVERIFY2(heads.indexOf("Group POS") > 10, qPrintable(heads));

    // The outward manifest: only the outward tables, and its own letter (the
    // ship's departure and the outward groups), with no word of a failure.
    // It sails from Tanjung Priok (loading and berth) to Port Klang next.
    home.exec("UPDATE tblOutManHeader SET pelmuat = 'IDTPP', pelnext = 'MYPKG'");
    w.widgets().cboJenis->setCurrentIndex(1);
    w.FillManifestList("Outward");
    script.clear();
    script.answer(int(MsgBoxResult::Yes)).answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts().first(), QString("Transfer data ini ke disket ?"));
    QCOMPARE(script.prompts().mid(2), QStringList{"Selesai."});
    QVERIFY(script.prompts().at(1).contains("Manifest.TRF"));  // the replacement is asked
    const QStringList outward = QString::fromLatin1(readBytes(home.file("diskette/Manifest.txt"))).split("\r\n");
    for (const char* s : {"Keterangan Keberangkatan Kapal", "Berangkat Tanggal", "05032024",
                          "Ekspor Didaftar & Dimuat", "Ekspor Dimuat di KPBC", "Container Kosong"})
        QVERIFY2(!outward.filter(QLatin1String(s)).isEmpty(), s);
    // Each line of the departure with its own column: the next port is the
    // destination, the port of loading holds the berth.
    const QString destination = outward.filter("Pelabuhan Tujuan").value(0);
    QVERIFY2(destination.contains("MYPKG / PORT KLANG") && !destination.contains("IDTPP"), qPrintable(destination));
    const QString berth = outward.filter("Kade / Pelabuhan Muat").join(u'|') + outward.filter("K01").join(u'|');
    QVERIFY2(berth.contains("IDTPP - TANJUNG PRIOK"), qPrintable(berth));
    QVERIFY(outward.filter("Diselesaikan Di KPBC Setempat").isEmpty());
    // The one 04E pos is counted on the first row of the outward table.
    const QString exportRow = outward.filter("Barang Ekspor Angkut Lanjut").value(0);
    QVERIFY2(exportRow.simplified().startsWith("Barang Ekspor Angkut Lanjut 1. 1. 1,000. 1."), qPrintable(exportRow));
    AttachedPlainFile trf(home.file("diskette/Manifest.TRF"), "trf");
    QCOMPARE(count("trf.tblInmanHeader"), 0);
    QCOMPARE(count("trf.tblOutmanHeader"), 1);
    QCOMPARE(count("trf.tblOutmanDetil"), 1);
}

void TestTransferManifest::folderNotReadyLeavesNothing()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    DialogScript script;
    frmTransMan w;
    w.widgets().cboDrive->setEditText(home.file("nowhere"));
    script.answer(int(MsgBoxResult::No));
    w.cmdOK_Click();
    QCOMPARE(script.count(), 1);
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts().mid(1), (QStringList{"Disket belum siap!", "Transfer ke disket gagal."}));
    QCOMPARE(script.shown().last().icon, int(MsgBoxFlag::Information));
    QVERIFY(!QFile::exists(TransferManifest::WorkFile()));

    home.exec("DELETE FROM tblInManHeader");
    frmTransMan empty;
    script.clear();
    empty.cmdOK_Click();
    empty.cmdDetil_Click();
    QCOMPARE(script.prompts(), (QStringList{"Tidak ada data.", "Tidak ada data."}));
}

// "&Detil..." shows the manifest's summary in the one summary dialog: its
// "Ok" at 4050 twips, "&Tutup" hidden, as the entry window's "Info...".
void TestTransferManifest::detailShowsTheSummary()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    DialogScript script;
    frmTransMan w;
    w.widgets().lstMan->setCurrentRow(0);
    int ok = -1;
    bool cancelShown = true;
    QString first;
    script.act([&](QObject* o) {
        auto* list = qobject_cast<frmList*>(o);
        QVERIFY(list);
        ok = list->cmdOK()->x();
        cancelShown = list->cmdCancel()->isVisibleTo(list);
        first = list->lstData()->count() > 0 ? list->lstData()->item(0)->text() : QString();
    });
    w.cmdDetil_Click();
    QCOMPARE(ok, 4050 / 15);
    QVERIFY(!cancelShown);
    QCOMPARE(first, "CAR          : " + kInCar);
}

// The cover letter is shown on screen: the "Selesai." box closing hands the
// focus back to the transfer window, and the letter still ends in front.
void TestTransferManifest::letterShownInFront()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    QDir().mkpath(home.file("diskette"));
    frmTransMan w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList asked;
    DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
        asked << r.prompt;
        if (r.prompt != QLatin1String("Selesai."))
            return int(MsgBoxResult::Yes);
        w.activateWindow();
        (void)QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }, 2000);
        return int(MsgBoxResult::OK);
    });
    const auto restore = qScopeGuard([] { DialogSeam::setBackend({}); });
    w.cmdOK_Click();
    QCOMPARE(asked.last(), QString("Selesai."));
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<ReportPreview*>(QApplication::activeWindow()) != nullptr; },
                            2000));
    QApplication::activeWindow()->close();
}

// A manifest deleted while the window lists it: the transfer of it is
// refused before anything is built, the diskette keeps the earlier good
// pair, and the list shows what is stored now.
void TestTransferManifest::deletedManifestLeavesTheEarlierTransfer()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    addDetail(home, true, kInCar, "01I", "0001");
    QDir().mkpath(home.file("diskette"));
    DialogScript script;
    frmTransMan w;
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts().last(), QString("Selesai."));
    const QByteArray trf = readBytes(home.file("diskette/Manifest.TRF"));
    const QByteArray letter = readBytes(home.file("diskette/Manifest.txt"));
    QVERIFY(!trf.isEmpty() && !letter.isEmpty());

    home.exec("DELETE FROM tblInManDetil");
    home.exec("DELETE FROM tblInManHeader");
    QCOMPARE(w.widgets().lstMan->count(), 1);
    script.clear();
    script.answer(int(MsgBoxResult::Yes)).answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts(), (QStringList{"Transfer data ini ke disket ?", TransferManifest::GoneText(kInCar)}));
    QVERIFY(script.prompts().last().startsWith("Manifest " + kInCar + " sudah tidak ada lagi"));
    QCOMPARE(readBytes(home.file("diskette/Manifest.TRF")), trf);
    QCOMPARE(readBytes(home.file("diskette/Manifest.txt")), letter);
    QVERIFY(!QFile::exists(TransferManifest::WorkFile()));
    QCOMPARE(w.widgets().lstMan->count(), 0);
    QCOMPARE(w.windowTitle(), QString("Transfer Ke Disket"));
}

// A manifest whose status changed while the window lists it (set READY,
// sent, answered): the transfer names it with both statuses, builds and
// copies nothing, and the list is filled again, after which it goes.
void TestTransferManifest::manifestWhoseStatusChangedIsRefused()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    addDetail(home, true, kInCar, "01I", "0001");
    QDir().mkpath(home.file("diskette"));
    DialogScript script;
    frmTransMan w;
    QCOMPARE(TransferManifest::StatusOf(TransferManifest::TablesOf(true), kInCar), QString("EDIT"));
    home.exec("UPDATE tblInManHeader SET lengkap = -1 WHERE car = ?", {kInCar});
    script.answer(int(MsgBoxResult::Yes)).answer(int(MsgBoxResult::OK));
    w.cmdOK_Click();
    QCOMPARE(script.prompts(),
             (QStringList{"Transfer data ini ke disket ?",
                          TransferManifest::StatusChangedText(kInCar, "READY", "EDIT")}));
    QVERIFY(script.prompts().last().contains("menjadi READY (sebelumnya EDIT)"));
    QVERIFY(!QFile::exists(home.file("diskette/Manifest.TRF")));
    QVERIFY(!QFile::exists(home.file("diskette/Manifest.txt")));
    QVERIFY(!QFile::exists(TransferManifest::WorkFile()));
    QCOMPARE(w.windowTitle(), QString("Transfer Ke Disket"));

    // Listed again with the status stored now: the transfer goes.
    script.clear();
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts().last(), QString("Selesai."));
    QVERIFY(QFile::exists(home.file("diskette/Manifest.TRF")));
}

// A manifest of an older database whose CAR is not 26 characters: the
// line's first 26 characters are no CAR (they lose a character or take the
// blank after it), and "OK" told the manifest gone. The line keeps its CAR:
// "Detil" and "OK" take that manifest.
void TestTransferManifest::manifestOfACarOfAnotherLengthIsTheOneListed_data()
{
    QTest::addColumn<QString>("car");
    QTest::newRow("25 characters") << kInCar.left(25);
    QTest::newRow("27 characters") << kInCar + "8";
}

void TestTransferManifest::manifestOfACarOfAnotherLengthIsTheOneListed()
{
    QFETCH(QString, car);
    TestHome home;
    setUp(home);
    addManifest(home, true, car);
    addDetail(home, true, car, "01I", "0001");
    QDir().mkpath(home.file("diskette"));
    DialogScript script;
    frmTransMan w;
    QCOMPARE(w.widgets().lstMan->count(), 1);
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts(), (QStringList{"Transfer data ini ke disket ?", "Selesai."}));
    AttachedPlainFile trf(home.file("diskette/Manifest.TRF"), "trf");
    QSqlQuery q(home.db());
    QVERIFY(q.exec("SELECT car FROM trf.tblInmanHeader"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), car);
    QCOMPARE(count("trf.tblInmanDetil"), 1);
}

// The replacement of Manifest.TRF is asked while the working database goes
// on: a pos added to the manifest meanwhile is not in the file, so the
// letter beside it does not count it either. Declined, the drive keeps the
// earlier pair byte for byte.
void TestTransferManifest::letterGoesWithTheFileItDescribes_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("declined") << false;
}

void TestTransferManifest::letterGoesWithTheFileItDescribes()
{
    QFETCH(bool, replace);
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    addDetail(home, true, kInCar, "01I", "0001", "00", 7.0);
    QDir().mkpath(home.file("diskette"));
    DialogScript script;
    frmTransMan w;
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    QCOMPARE(script.prompts().last(), QString("Selesai."));
    const QByteArray trf = readBytes(home.file("diskette/Manifest.TRF"));
    const QByteArray letter = readBytes(home.file("diskette/Manifest.txt"));

    home.exec("UPDATE tblInManDetil SET volume = 3 WHERE car = ?", {kInCar});
    script.clear();
    script.answer(int(MsgBoxResult::Yes))
        .answer(int(replace ? MsgBoxResult::Yes : MsgBoxResult::No))
        .meanwhile([&] { script.meanwhile([&] { addDetail(home, true, kInCar, "01I", "0002", "00", 500.0); }); });
    w.cmdOK_Click();
    QVERIFY(script.prompts().at(1).contains("Manifest.TRF"));
    const QString row = QString::fromLatin1(readBytes(home.file("diskette/Manifest.txt")))
                            .split("\r\n")
                            .filter("Diselesaikan Di KPBC Setempat")
                            .value(0)
                            .simplified();
    if (!replace) {
        QCOMPARE(script.prompts().last(), QString("Transfer ke disket gagal."));
        QCOMPARE(readBytes(home.file("diskette/Manifest.TRF")), trf);
        QCOMPARE(readBytes(home.file("diskette/Manifest.txt")), letter);
        QVERIFY2(row.startsWith("Diselesaikan Di KPBC Setempat 1. 7. 1,000. 1."), qPrintable(row));
        return;
    }
    QCOMPARE(script.prompts().last(), QString("Selesai."));
    AttachedPlainFile file(home.file("diskette/Manifest.TRF"), "trf");
    QCOMPARE(rows(home.db(), "trf.tblInmanDetil", "nopos, volume"), QStringList{"0001|3"});
    // One pos of volume 3: what the file holds, not the working database's two.
    QVERIFY2(row.startsWith("Diselesaikan Di KPBC Setempat 1. 3. 1,000. 1."), qPrintable(row));
}

// The letter cannot be written (the diskette filled up with Manifest.TRF):
// the letter of the earlier transfer is not left beside the new file as if
// it described it; the failure is told.
void TestTransferManifest::letterNotWrittenLeavesNoEarlierLetter()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    addDetail(home, true, kInCar, "01I", "0001");
    QDir().mkpath(home.file("diskette"));
    const QString trfPath = home.file("diskette/Manifest.TRF");
    const QString letterPath = home.file("diskette/Manifest.txt");
    DialogScript script;
    frmTransMan w;
    script.answer(int(MsgBoxResult::Yes));
    w.cmdOK_Click();
    const QByteArray trf = readBytes(trfPath);
    const QByteArray letter = readBytes(letterPath);
    QVERIFY(!letter.isEmpty());
    home.exec("UPDATE tblInManHeader SET nmangk = 'KAPAL LAIN' WHERE car = ?", {kInCar});

    bool letterFailed = false;
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            FailingFiles::putFile(trfPath, trf);
            FailingFiles::putFile(letterPath, letter);
            script.clear();
            script.answer(int(MsgBoxResult::Yes)).answer(int(MsgBoxResult::Yes));
        },
        [&] { w.cmdOK_Click(); },
        [&](int n) {
            const QString told = script.prompts().join(u'|');
            QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
            QVERIFY(!QFile::exists(TransferManifest::WorkFile()));
            if (readBytes(trfPath) == trf) {
                QCOMPARE(readBytes(letterPath), letter);
                return;
            }
            // The new file went; the earlier letter must not stay with it.
            letterFailed = true;
            QVERIFY2(!QFile::exists(letterPath), qPrintable(QString("point %1").arg(n)));
            QVERIFY(told.contains("Manifest.txt"));
        });
    QVERIFY(points > 0);
    QVERIFY(letterFailed);
    QVERIFY(QString::fromLatin1(readBytes(letterPath)).contains("KAPAL LAIN"));
}

void TestTransferManifest::letterCells_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("volume with a decimal") << QVariant(1234.5) << "1,234.5";
    QTest::newRow("whole count keeps its point") << QVariant(3) << "3.";
    QTest::newRow("three decimals at most") << QVariant(0.12345) << "0.123";
    QTest::newRow("empty group") << QVariant() << "0.";
}

void TestTransferManifest::letterCells()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(TransferManifest::Amount(value), text);
    QCOMPARE(TransferManifest::SenderNpwp("5", "012345678901234"), QString("01.234.567.8-901.234"));
    QCOMPARE(TransferManifest::SenderNpwp("1", "012345678901234"), QString("012345678901234"));
    QCOMPARE(TransferManifest::SenderNpwp("5", "0123456789012345"), QString("0123456789012345"));
}

// A pos split in two parts is counted as its parts, which carry its weight,
// volume and containers between them: one B/L of 1000 kg becomes two of 600
// and 400 kg, never three B/Ls of 2000 kg.
void TestTransferManifest::letterCountsASplitPosByItsParts()
{
    TestHome home;
    setUp(home);
    addManifest(home, true, kInCar);
    addDetail(home, true, kInCar, "01I", "0001", "00", 2.0);
    addDetail(home, true, kInCar, "01I", "0001", "01", 1.5);
    addDetail(home, true, kInCar, "01I", "0001", "02", 0.5);
    home.exec("UPDATE tblInManDetil SET npecah = 2, bruto = 1000, jmlcont = 2 WHERE subpos = '00'");
    home.exec("UPDATE tblInManDetil SET npecah = 0, bruto = 600 WHERE subpos = '01'");
    home.exec("UPDATE tblInManDetil SET bruto = 400 WHERE subpos = '02'");
    bool found = false;
    Report letter = TransferManifest::CoverLetter(TransferManifest::TablesOf(true), kInCar, &found);
    QVERIFY(found);
    QCOMPARE(letter.control("rptFooter", "lblJmlPos1").caption, QString("2."));
    QCOMPARE(letter.control("rptFooter", "lblJmlBruto1").caption, QString("1,000."));
    QCOMPARE(letter.control("rptFooter", "lblJmlVol1").caption, QString("2."));
    QCOMPARE(letter.control("rptFooter", "lblJmlCont1").caption, QString("2."));
}

void TestTransferManifest::letterAsText_data()
{
    QTest::addColumn<bool>("inward");
    QTest::addColumn<QString>("golden");
    QTest::newRow("inward: the arrival") << true << "data/letter_manifest_inward.txt";
    QTest::newRow("outward: the departure") << false << "data/letter_manifest_outward.txt";
}

// Manifest.txt as text, byte for byte: the addressee office, the sender,
// the ship's call, one line per group with its pos, volume, gross weight and
// containers, the total and the city.
void TestTransferManifest::letterAsText()
{
    QFETCH(bool, inward);
    QFETCH(QString, golden);
    TestHome home;
    setUp(home);
    const QString car = inward ? kInCar : kOutCar;
    addManifest(home, inward, car);
    home.exec(QString("UPDATE %1 SET pelmuat = 'IDTPP', pelnext = 'MYPKG'").arg(inward ? "tblInManHeader" : "tblOutManHeader"));
    const QStringList groups = inward ? QStringList{"01I", "01I", "07X", "08X"} : QStringList{"04E", "09E", "09E", "08X"};
    for (int i = 0; i < groups.size(); ++i)
        addDetail(home, inward, car, groups[i], QString::number(i + 1).rightJustified(4, u'0'), "00", i == 0 ? 1234.5 : 1.0);
    bool found = false;
    Report letter = TransferManifest::CoverLetter(TransferManifest::TablesOf(inward), car, &found);
    QVERIFY(found);
    letter.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblNow"), QStringLiteral("14-03-2024"));
    letter.exportText(home.file("Manifest.txt"));
    QFile file(QFINDTESTDATA(golden));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(readBytes(home.file("Manifest.txt")), file.readAll());
}

QTEST_MAIN(TestTransferManifest)
#include "test_transfer_manifest.moc"
