#include "othercopyprocess.h"
#include "bayplanfixture.h"
#include "failingfiles.h"
#include "killpoints.h"
#include "testhome.h"
#include "othercopymeanwhile.h"
#include "othercopywritesflatfile.h"

#include "bayplan/record/bayplancargo.h"
#include "bayplan/record/bayplanflatfile.h"
#include "platform/ansi.h"
#include "bayplan/record/bayplanqueue.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanlist.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "edi/comm/commrun.h"
#include "edi/exchange/queuerows.h"
#include "platform/kaverror.h"
#include "platform/runandwait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace BayplanFixture;

namespace {
const QString kNo = QStringLiteral("0000000041");
const QString kTg = QStringLiteral("05-03-2026");

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool installTranslator(const TestHome& h)
{
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), h.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// A READY bay plan arriving 06-03-2026 08:30, with a container, a breakbulk
// over two cells and a breakbulk in two containers.
void addBayplan(TestHome& home)
{
    addReference(home);
    BayplanCargoForm c = cargoRow("Container", "0100102");
    c.container = "ABCU1234567";
    c.berat = "22000.4";
    c.mode = "FULL";
    c.iso = "22G1";
    c.kdpemilik = "AG1";
    c.nmpemilik = "AGEN SATU";
    c.pelmuat = "SGSIN";
    c.pelbkr = "IDTPP";
    c.pelkirim = "IDTPP";
    addPlanWithCargo("01", c, completeHeader(kNo));

    BayplanCargoForm b;
    b.kind = "Breakbulk";
    b.cell = "0300104";
    b.nama = "STEEL COILS";
    b.berat = "15000";
    b.panjang = "600";
    b.lebar = "200";
    b.tinggi = "150";
    b.temperatur = "";
    b.bahaya = "1234";
    b.kdpemilik = "AG1";
    b.nmpemilik = "AGEN SATU";
    b.pelmuat = "SGSIN";
    b.pelbkr = "IDTPP";
    b.pelkirim = "IDTPP";
    BayplanCargo::InsertFirst(kNo, kTg, b);
    BayplanCargo::InsertFurtherCell(kNo, kTg, b, "0300106");

    BayplanCargoForm k;
    k.kind = "Breakbulk dalam container";
    k.cell = "0500102";
    k.nama = "FROZEN FISH";
    k.container = "FSHU7777777";
    k.berat = "9000";
    k.panjang = "10";
    k.lebar = "10";
    k.tinggi = "10";
    k.temperatur = "-18";
    k.beratCont = "4000";
    k.overremark = "OVERHEIGHT";
    k.dimTinggi = "20";
    k.iso = "45R1";
    k.kdpemilik = "AG1";
    k.nmpemilik = "AGEN SATU";
    k.pelmuat = "SGSIN";
    k.pelbkr = "IDTPP";
    k.pelkirim = "IDTPP";
    BayplanCargo::InsertFirst(kNo, kTg, k);
    k.nomor = "FSHU8888888";
    k.kodeMilik = "AG2";
    k.namaMilik = "AGEN DUA";
    k.mode = "Full";
    BayplanCargo::InsertFurtherContainer(kNo, kTg, k, "0500104");
}

QString status(TestHome& home)
{
    return home.scalar("SELECT ifnull(status,'') || '|' || ifnull(snrf,'') FROM tblHeaderBayplanBkr").toString();
}
}  // namespace

class TestBayplanMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TRENVIK_NOW", "2026-03-05T10:15:30");
        BayplanQueue::registerQueueRecorder();
    }

    void formatters()
    {
        QCOMPARE(BayplanFlatFile::FormatBayplanDate("05-03-2026"), QString("20260305"));
        QCOMPARE(BayplanFlatFile::FormatBayplanDateTime("05-03-2026", "14:30"), QString("2603051430"));
        // Dates and times stored in another form are the day and time they
        // name; empty stays empty (no "00000000").
        QCOMPARE(BayplanFlatFile::FormatBayplanDate("6-3-2026"), QString("20260306"));
        QCOMPARE(BayplanFlatFile::FormatBayplanDate("2026-03-06"), QString("20260306"));
        QCOMPARE(BayplanFlatFile::FormatBayplanDate(""), QString());
        QCOMPARE(BayplanFlatFile::FormatBayplanDateTime("6-3-2026", "8:30"), QString("2603060830"));
        QCOMPARE(BayplanFlatFile::FormatBayplanDateTime("06-03-2026", "9:30:00"), QString("2603060930"));
        QCOMPARE(BayplanFlatFile::FormatBayplanDateTime("06-03-2026", "0830"), QString("2603060830"));
        QCOMPARE(BayplanFlatFile::FormatBayplanDateTime("", ""), QString());
        QCOMPARE(BayplanFlatFile::Picture(1234.5, 8, "x"), QString("00001235"));
        QCOMPARE(BayplanFlatFile::Picture(QVariant(), 3, "x"), QString("000"));
        QCOMPARE(BayplanFlatFile::Picture(0, 8, "x"), QString("00000000"));
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanFlatFile::Picture(1000, 3, "x"));
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanFlatFile::Picture(-5, 3, "x"));
    }

    // Texts are cut to their fields; what no file can hold (a number wider
    // than its picture, a character outside Windows-1252) is named before
    // the bay plan can be READY.
    void fieldsCutOrNamed()
    {
        TestHome home;
        addBayplan(home);
        QCOMPARE(BayplanFlatFile::Problem(kNo, kTg), QString());
        const QString name = QString(45, u'N') + QStringLiteral("XXXXX");
        home.exec("UPDATE tblDetilBayplanBkr SET nmbarang = ?", {name});
        const QString text = BayplanFlatFile::Build(kNo, kTg);
        QVERIFY(text.contains(QString(45, u'N')) && !text.contains(QStringLiteral("NX")));
        QCOMPARE(BayplanFlatFile::Problem(kNo, kTg), QString());

        home.exec("UPDATE tblDetilBayplanBkr SET brbarang = 123456789");
        QVERIFY2(BayplanFlatFile::Problem(kNo, kTg).startsWith("Bayplan, berat barang sel "),
                 qPrintable(BayplanFlatFile::Problem(kNo, kTg)));
        QVERIFY(BayplanFlatFile::Problem(kNo, kTg).contains("terlalu besar: 123456789 (maksimal 8 digit)."));
        home.exec("UPDATE tblDetilBayplanBkr SET brbarang = 1000");
        home.exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET nmagen = 'AGEN \u0141ADA'"));
        QCOMPARE(BayplanFlatFile::Problem(kNo, kTg),
                 QStringLiteral("Bayplan, nama agen berisi karakter yang tidak dapat ditulis ke file: U+0141 \"\u0141\"."));
    }

    void goldenFile()
    {
        TestHome home;
        addBayplan(home);
        QDir().mkpath(home.file("TRENVIK"));
        QVERIFY(BayplanFlatFile::Write(home.file("TRENVIK/"), kNo, kTg));
        const QByteArray written = readBytes(home.file("TRENVIK/BAPLIE.FLT"));
        const QByteArray golden = readBytes(QStringLiteral(DATA_DIR "/baplie.FLT"));
        if (written != golden)
            writeBytes(QStringLiteral(DATA_DIR "/baplie.FLT.actual"), written);
        QCOMPARE(written, golden);

        // Positions the layout fixes, checked by hand on top of the golden file.
        const QList<QByteArray> lines = written.split('\n');
        QCOMPARE(lines.size(), 8);  // seven records and the empty rest after the last CR LF
        QCOMPARE(lines[0].size() - 1, 39);
        QCOMPARE(lines[1].size() - 1, 158);
        for (int i = 2; i < 7; ++i)
            QCOMPARE(lines[i].size() - 1, 190);
        QCOMPARE(lines[1].mid(20, 8), QByteArray("20260305"));
        QCOMPARE(lines[1].mid(138, 10), QByteArray("2603060830"));
        // The container: BM, "1", the number, the ISO code, FULL as 5, weight brcont.
        const QByteArray cont = lines[2];
        QCOMPARE(cont.mid(8, 7), QByteArray("0100102"));
        QCOMPARE(cont.mid(75, 16), QByteArray("0002200000000000"));
        QCOMPARE(cont.mid(129, 29), QByteArray("BM1      ABCU1234567   22G15 "));
        // Sorted by goods name first: the container (no name) leads, the fish before the steel.
        QCOMPARE(lines[3].mid(15, 11), QByteArray("FROZEN FISH"));
        // The further container keeps its owner, but mixed-case Full is blank.
        QCOMPARE(lines[4].mid(8, 7), QByteArray("0500104"));
        QCOMPARE(lines[4].mid(15, 60), QByteArray(60, ' '));
        QCOMPARE(lines[4].mid(156, 30), QByteArray("  AG2AGEN DUA                 "));
        // The breakbulk's further cell: ET with the first cell and BB.
        const QByteArray further = lines[6];
        QCOMPARE(further.mid(8, 7), QByteArray("0300106"));
        QCOMPARE(further.mid(129, 23), QByteArray("ET0300104BB            "));
        QCOMPARE(further.mid(158, 32), QByteArray(32, ' '));

        // The same arrival stored by an older database as "6-3-2026" and
        // "8:30": the same bytes, not "8:" for the hour.
        home.exec("UPDATE tblHeaderBayplanBkr SET tgtiba = '6-3-2026', jamtiba = '8:30'");
        QCOMPARE(Ansi::encode(BayplanFlatFile::Build(kNo, kTg)), golden);

        // A full disk at the write or the sync: the file written before stays.
        QCOMPARE(FailingFiles::refusedAtEachPoint(home.file("TRENVIK/BAPLIE.FLT"), QByteArray("older\r\n"),
                                                  [&] { BayplanFlatFile::Write(home.file("TRENVIK/"), kNo, kTg); }),
                 2);
    }

    // A cargo row whose first cell an older database or another
    // installation stored empty, Null, blank or in other letters is its own
    // first cell: its goods, ports, owner and dangerous-goods code go out as
    // those of a row stored here; only "ET" and the cell it names differ.
    void firstCellStoredOtherwiseIsWrittenWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("parent");
        QTest::addColumn<QString>("refers");
        QTest::newRow("breakbulk, empty") << "Breakbulk" << QVariant("") << "ET01A0104";
        QTest::newRow("breakbulk, Null") << "Breakbulk" << QVariant(QMetaType(QMetaType::QString)) << "ET01A0104";
        QTest::newRow("breakbulk, blanks") << "Breakbulk" << QVariant("   ") << "ET01A0104";
        QTest::newRow("breakbulk, other letters") << "Breakbulk" << QVariant("01a0104") << "ET01a0104";
        QTest::newRow("in a container, empty") << "Breakbulk dalam container" << QVariant("") << "ET01A0104";
        QTest::newRow("container, Null") << "Container" << QVariant(QMetaType(QMetaType::QString)) << "BM1      ";
    }
    void firstCellStoredOtherwiseIsWrittenWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, parent);
        QFETCH(QString, refers);
        TestHome home;
        addReference(home);
        BayplanCargoForm b = cargoRow(kind, "01A0104");
        b.nama = "STEEL COILS";
        b.container = "ABCU1234567";
        b.berat = "15000";
        b.panjang = "600";
        b.lebar = "200";
        b.tinggi = "150";
        b.bahaya = "1234";
        b.kdpemilik = "AG1";
        b.nmpemilik = "AGEN SATU";
        b.pelmuat = "SGSIN";
        b.pelbkr = "IDTPP";
        b.pelkirim = "IDTPP";
        b.mode = "FULL";
        addPlanWithCargo("01", b, completeHeader(kNo));
        const QString asStoredHere = BayplanFlatFile::Build(kNo, kTg).section("\r\n", 2, 2);
        QCOMPARE(asStoredHere.size(), 190);
        home.exec("UPDATE tblDetilBayplanBkr SET parent_sel = ?", {parent});
        const QString record = BayplanFlatFile::Build(kNo, kTg).section("\r\n", 2, 2);
        QCOMPARE(record.mid(129, 9), refers);
        QCOMPARE(record.left(129) + record.mid(138), asStoredHere.left(129) + asStoredHere.mid(138));
    }

    void noHeaderWritesNothing()
    {
        TestHome home;
        addReference(home);
        QDir().mkpath(home.file("TRENVIK"));
        QVERIFY(!BayplanFlatFile::Write(home.file("TRENVIK/"), kNo, kTg));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
    }

    void unknownOperatorAndOverwideNumber()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader(kNo);
        h.kdto = "NOPE";
        BayplanRecord::Insert(h, "01");
        const QString text = BayplanFlatFile::Build(kNo, kTg);
        QCOMPARE(text.mid(8, 20), QString(20, u' '));
        QCOMPARE(text.section("\r\n", 1, 1).mid(47, 25), QString(25, u' '));

        // A dimension wider than its picture is refused, and no file appears
        // (the row takes the bay plan back to EDIT; one stored READY all the
        // same, by an older installation, meets the builder's last guard).
        BayplanCargoForm b;
        b.kind = "Breakbulk";
        b.cell = "0010203";
        b.panjang = "1000";
        BayplanCargo::InsertFirst(kNo, kTg, b);
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString("00"));
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '01'");
        QDir().mkpath(home.file("TRENVIK"));
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QVERIFY(script.last().prompt.contains("panjang"));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/BAPLIE.FLT")));
    }

    // Another copy of the program (a process of its own on the same
    // database) holds a write for a moment while the queue and then the
    // cancel record their answers: each waits for it and records, rather
    // than failing at once because it read before it wrote (the translator
    // holding a message the bay plan does not show as queued).
    void queueAndCancelWhileTheOtherCopyWrites()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        OtherCopyProcess other(home);
        DialogScript script;
        QVERIFY(other.holdPpkb(QStringLiteral("none"), QStringLiteral("catatan=LAIN"), 1500));
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QVERIFY(other.release(true));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        const QString queued = status(home);
        QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(queued));
        script.clear();
        QVERIFY(other.holdPpkb(QStringLiteral("none"), QStringLiteral("catatan=LAIN"), 1500));
        ShowNotices(BayplanQueue::UnqBayplan(kNo, kTg, queued.mid(3)));
        QVERIFY(other.release(true));
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home), QString("01|"));
    }

    void queueCancelAndStatusThroughTranslator()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QCOMPARE(script.last().prompt, QString("Bentuk EDIFACT sukses."));
        const QString queued = status(home);
        QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(queued));
        const QString snrf = queued.mid(3);
        QCOMPARE(home.scalar("SELECT tgkirim || ' ' || jamkirim FROM tblHeaderBayplanBkr").toString(),
                 QString("05/03/2026 10:15"));

        // The queue recorded its translator with the reference: a message
        // that another copy's translator holds (its folder recorded instead)
        // is not this translator's to cancel. Without a record (an older
        // program's queue) any translator cancels it.
        QCOMPARE(home.scalar("SELECT count(*) FROM tblAntrianTranslator WHERE jenis = 'BAYPLAN'").toInt(), 1);
        home.exec("UPDATE tblAntrianTranslator SET folder = ?", {home.file("LAIN/TRENVIK")});
        ShowNotices(BayplanQueue::UnqBayplan(kNo, kTg, snrf));
        QVERIFY2(script.last().prompt.startsWith("Pesan EDIFACT dokumen ini diantrikan oleh translator lain"),
                 qPrintable(script.last().prompt));
        QCOMPARE(status(home), queued);
        home.exec("DELETE FROM tblAntrianTranslator");

        ShowNotices(BayplanQueue::UnqBayplan(kNo, kTg, snrf));
        QCOMPARE(script.last().prompt, QString("Pembatalan dokumen EDIFACT sukses."));
        QCOMPARE(status(home), QString("01|"));
        QCOMPARE(home.scalar("SELECT tgkirim || jamkirim FROM tblHeaderBayplanBkr").toString(), QString());

        // Queued again, the communication run's lines move it on, also back.
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        const QString snrf2 = status(home).mid(3);
        QVERIFY(snrf2 != snrf);
        BayplanQueue::registerCommHandler();
        QVERIFY(CommRun::hasHandler("BAPLIE2B"));
        BayplanQueue::UpdateBayplanStatus(snrf2, "COMPLETED", "05/03/26", "11:00:00");
        QCOMPARE(status(home), "04|" + snrf2);
        BayplanQueue::UpdateBayplanStatus(snrf2, "SENT", "05/03/26", "11:05:00");
        QCOMPARE(status(home), "03|" + snrf2);
        BayplanQueue::UpdateBayplanStatus("", "ERRORS", "", "");  // no reference: passed over
        QCOMPARE(status(home), "03|" + snrf2);
        // Queued, and another copy of the program writes while the
        // translator cancels: the cancel holds the database's write lock
        // from its reading to its reset, so the other copy's write waits for
        // it (refused here, on the same thread, where it cannot wait) and
        // the bay plan is put back as the translator's queue now has it.
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02'");
        script.clear();
        {
            OtherCopyMeanwhile other("UPDATE tblHeaderBayplanBkr SET tgkirim = ''", [](QSqlDatabase& db) {
                return QSqlQuery(db).exec("UPDATE tblHeaderBayplanBkr SET status = '03'");
            });
            ShowNotices(BayplanQueue::UnqBayplan(kNo, kTg, snrf2));
            QVERIFY(!other.done());
        }
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home), QString("01|"));
    }

    // A reference stored with blanks around it (an older installation's
    // database): the cancel list's line, as the cancel window hands it on,
    // puts the bay plan back to READY once the translator has cancelled its
    // message, rather than leave it QUEUED for a message no longer queued.
    void cancelOfAReferenceStoredWithBlanks()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        home.exec("UPDATE tblHeaderBayplanBkr SET snrf = ' ' || snrf || '  '");
        const QList<BayplanList::Row> listed = BayplanList::rows(BayplanList::Kind::Queued, QStringLiteral("QAV"));
        QCOMPARE(listed.size(), 1);
        script.clear();
        ShowNotices(BayplanQueue::UnqBayplan(listed[0].noaju, listed[0].tgaju, listed[0].snrf));
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home), QString("01|"));
    }

    // A status line with a word outside the table leaves the status as it
    // is (a queued bay plan stays QUEUED), and one whose reference no bay
    // plan carries is not taken for applied: both are handed back to the
    // communication run, which keeps and tells them.
    void statusLineOutsideTheTableIsToldNotStored()
    {
        TestHome home;
        addBayplan(home);
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02', snrf = 'B1', tgkirim = '05/03/26', jamkirim = '10:00'");
        const QString before = home.scalar("SELECT status || tgkirim || jamkirim FROM tblHeaderBayplanBkr").toString();
        for (const char* word : {"ARRIVED", "queued", ""})
            QVERIFY_THROWS_EXCEPTION(CommRun::UnknownWord,
                                     BayplanQueue::UpdateBayplanStatus("B1", word, "06/03/26", "11:00:00"));
        QVERIFY_THROWS_EXCEPTION(CommRun::UnknownReference,
                                 BayplanQueue::UpdateBayplanStatus("B9", "DELIVERED", "06/03/26", "11:00:00"));
        QCOMPARE(home.scalar("SELECT status || tgkirim || jamkirim FROM tblHeaderBayplanBkr").toString(), before);
    }

    // A communication line whose status the bay plan's row refuses is not
    // taken for applied: the run keeps it and tells it, and a later run,
    // once the row takes it, applies it.
    void refusedStatusLineIsKeptAndTold()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        BayplanQueue::registerCommHandler();
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        const QString queued = status(home);
        QVERIFY2(queued.startsWith("02|"), qPrintable(queued));
        home.exec("CREATE TRIGGER refuse_status BEFORE UPDATE OF status ON tblHeaderBayplanBkr "
                  "BEGIN SELECT RAISE(ABORT, 'baris terkunci'); END");
        QStringList told;
        for (const Notice& n : CommRun::RunCommunication())
            told << n.text;
        QVERIFY2(told.join('\n').contains("baris status dari log komunikasi tidak dapat diproses"), qPrintable(told.join('\n')));
        QCOMPARE(status(home), queued);

        home.exec("DROP TRIGGER refuse_status");
        (void)CommRun::RunCommunication();
        QVERIFY2(!status(home).startsWith("02|"), qPrintable(status(home)));
    }

    // Queued, but its status row cannot be written: the box names the
    // message's reference, the only way to find and cancel it.
    void queuedWithoutStatusNamesItsReference()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        home.exec("CREATE TRIGGER refuse_status BEFORE UPDATE OF snrf ON tblHeaderBayplanBkr "
                  "BEGIN SELECT RAISE(ABORT, 'status dikunci'); END");
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        const QString prompt = script.last().prompt;
        const QRegularExpression reference("nomor referensi (\\S+),");
        const QRegularExpressionMatch m = reference.match(prompt);
        QVERIFY2(m.hasMatch() && m.captured(1).size() >= 4, qPrintable(prompt));
        QVERIFY2(prompt.contains("status dikunci"), qPrintable(prompt));
        QCOMPARE(status(home), QString("01|"));

        // Once the status can be written, the next run records that message
        // rather than queuing the bay plan a second time.
        home.exec("DROP TRIGGER refuse_status");
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QCOMPARE(status(home), "02|" + m.captured(1));
        QCOMPARE(KillPoints::waitingMessages(home), 1);
    }

    // "Bentuk EDIFACT" killed at every statement and commit, then run again:
    // the translator holds the bay plan once, and the bay plan carries that
    // message's reference; a third run leaves it.
    void killedQueueRunQueuesOnce()
    {
        int afterTranslator = 0;
        const int killed = KillPoints::killAtEachPoint(
            QStringLiteral("db.*"), {QStringLiteral("queue-bayplan"), kNo, kTg},
            [](TestHome& home) {
                addBayplan(home);
                QVERIFY(installTranslator(home));
            },
            [&](TestHome& home, int n) {
                const QString at = QStringLiteral("point %1").arg(n);
                afterTranslator += KillPoints::waitingMessages(home) == 1 ? 1 : 0;
                DialogScript script;
                ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
                QVERIFY2(KillPoints::waitingMessages(home) == 1, qPrintable(at));
                const QString queued = status(home);
                QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(at + u' ' + queued));
                ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
                QVERIFY2(KillPoints::waitingMessages(home) == 1, qPrintable(at));
                QCOMPARE(status(home), queued);
            });
        QVERIFY(killed > 3);
        QVERIFY(afterTranslator > 0);
    }

    // A translator that answers "0" with a status word outside the table:
    // the bay plan keeps READY (an empty status would leave it in no list,
    // neither to cancel nor to send), and the clerk gets the reference.
    void unknownQueueWordKeepsReady()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        for (const char* word : {"queued", "WAITING"}) {
            QVERIFY(writeBytes(home.file("TRENVIK/esp"),
                               QByteArray("#!/bin/sh\nprintf '0\\r\\n' > STDQ.STA\nprintf '05/03/2026 10:15 B0000042 BAPLIE2B ")
                                   + word + "\\r\\n' > STDQ.LOG\n"));
            QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            DialogScript script;
            ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
            QCOMPARE(script.count(), 1);
            QCOMPARE(script.last().prompt, QString("Bentuk EDIFACT gagal.\r\nStatus translator \"%1\" tidak dikenal.\r\n"
                                                   "Pesan sudah masuk antrian dengan nomor referensi B0000042, tetapi "
                                                   "statusnya tidak tersimpan.")
                                               .arg(word));
            QCOMPARE(status(home), QString("01|"));
        }
        // Nor does a leftover answer of a killed run store an empty status.
        TranslatorRun::QueueLog log;
        log.found = true;
        log.snrf = "B0000043";
        log.word = "queued";
        QVERIFY(!BayplanQueue::StoreQueued(kNo, kTg, log));
        QCOMPARE(status(home), QString("01|"));
    }

    // Another copy of the program sharing the translator folder writes its
    // bay plan into BAPLIE.FLT after this copy made its own and before it
    // takes the database: the translator still reads this bay plan's.
    void translatorReadsThisBayplanThoughAnotherCopyWroteItsFile()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/esp"),
                           OtherCopyWritesFlatFile::seeingEsp("05/03/2026 10:15 B0000042 BAPLIE2B QUEUED")));
        QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray mine = Ansi::encode(BayplanFlatFile::Build(kNo, kTg));
        DialogScript script;
        {
            OtherCopyWritesFlatFile other(home.file("TRENVIK/BAPLIE.FLT"), "OTHER COPY'S BAY PLAN 0000000099\r\n");
            ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
            QVERIFY(other.writes() > 0);
        }
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QCOMPARE(readBytes(home.file("TRENVIK/SEEN.FLT")), mine);
        QCOMPARE(status(home), QString("02|B0000042"));
    }

    // A status line taken while the cancel's translator ran (a timer's
    // communication run; another installation on the same database) moved
    // the bay plan on: the cancel leaves it and its reference as they are.
    void cancelLeavesAStatusTakenDuringTheRun()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '02', snrf = 'B1', tgkirim = '05/03/26', jamkirim = '10:00'");
        QVERIFY(writeBytes(home.file("TRENVIK/esp"), "#!/bin/sh\nsleep 0.3\nprintf '0\\r\\n' > STDUNQ.STA\n"));
        QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        static int lines = 0;
        lines = 0;
        SetRunAndWaitPulse([] {
            if (lines++ == 0)
                BayplanQueue::UpdateBayplanStatus("B1", "DELIVERED", "05/03/26", "10:05:00");
        });
        DialogScript script;
        ShowNotices(BayplanQueue::UnqBayplan(kNo, kTg, "B1"));
        SetRunAndWaitPulse(nullptr);
        QVERIFY(lines > 0);
        QCOMPARE(status(home), QString("03|B1"));
        QCOMPARE(home.scalar("SELECT tgkirim || ' ' || jamkirim FROM tblHeaderBayplanBkr").toString(),
                 QString("05/03/26 10:05:00"));
    }

    // A bay plan an older database left QUEUED without a reference (Null or
    // blanks): a cancel would hand the translator no message to withdraw,
    // so none is run and the bay plan stays QUEUED.
    void cancelWithoutAReferenceRunsNoTranslator()
    {
        for (const char* stored : {"NULL", "''", "'  '"}) {
            TestHome home;
            addBayplan(home);
            QVERIFY(installTranslator(home));
            home.exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET status = '02', snrf = %1").arg(QLatin1String(stored)));
            QVERIFY(writeBytes(home.file("TRENVIK/esp"), "#!/bin/sh\necho ran > RAN\nprintf '0\\r\\n' > STDUNQ.STA\n"));
            QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QList<BayplanList::Row> listed = BayplanList::rows(BayplanList::Kind::Queued, QStringLiteral("QAV"));
            QCOMPARE(listed.size(), 1);
            DialogScript script;
            ShowNotices(BayplanQueue::UnqBayplan(listed[0].noaju, listed[0].tgaju, listed[0].snrf));
            QCOMPARE(script.prompts(), QStringList{"Dokumen ini tidak mempunyai nomor referensi (snrf).\r\n"
                                                   "Pembatalan dokumen EDIFACT tidak dapat diproses."});
            QVERIFY2(!QFile::exists(home.file("TRENVIK/RAN")), stored);
            QCOMPARE(home.scalar("SELECT status FROM tblHeaderBayplanBkr").toString(), QString("02"));
        }
    }

    // Another copy of the program changes the bay plan and saves it READY
    // again while this copy's translator queues the message made before:
    // it is not marked QUEUED under that message; the clerk is told.
    void changedDuringItsQueueStaysReady()
    {
        for (const char* change : {"UPDATE tblHeaderBayplanBkr SET nmkapal = 'KM LAIN'",
                                   "UPDATE tblDetilBayplanBkr SET brbarang = 2000"}) {
            TestHome home;
            addBayplan(home);
            QVERIFY(installTranslator(home));
            QVERIFY(writeBytes(home.file("TRENVIK/esp"), "#!/bin/sh\nsleep 0.3\nprintf '0\\r\\n' > STDQ.STA\n"
                                                         "printf '05/03/2026 10:15 B0000042 BAPLIE2B QUEUED\\r\\n' > STDQ.LOG\n"));
            QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            static TestHome* other = nullptr;
            static const char* sql = nullptr;
            static int pulses = 0;
            other = &home;
            sql = change;
            pulses = 0;
            SetRunAndWaitPulse([] {
                if (pulses++ == 0)
                    other->exec(sql);
            });
            DialogScript script;
            ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
            SetRunAndWaitPulse(nullptr);
            QVERIFY(pulses > 0);
            QCOMPARE(status(home), QString("01|"));
            QCOMPARE(script.count(), 1);
            QVERIFY2(script.last().prompt.contains("B0000042") && script.last().prompt.contains("Status dokumen tidak diubah"),
                     qPrintable(script.last().prompt));
            script.clear();
            ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
            QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
            QCOMPARE(status(home), QString("02|B0000042"));
        }
    }

    // Another copy of the program saves the bay plan while this copy makes
    // its message (a write of a moment that ends before the queue takes the
    // database): the message of the earlier data is not handed to the
    // translator; the bay plan stays READY and, made again, is queued.
    void savedByTheOtherCopyWhileItsMessageIsMadeIsNotQueued()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        DialogScript script;
        OtherCopyProcess other(home);
        QVERIFY(other.hold("BAYPLAN", kNo, "nmkapal=KM LAIN", 2500));
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QVERIFY(other.release(true));
        QVERIFY2(script.prompts().join('|').contains(QueueRows::ChangedBeforeQueue()), qPrintable(script.prompts().join('|')));
        QVERIFY(!QFile::exists(home.file("TRENVIK/STDQ.STA")));  // the translator did not run
        QCOMPARE(status(home), QString("01|"));
        script.clear();
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QVERIFY(status(home).startsWith("02|"));
    }

    void translatorFailureKeepsReady()
    {
        TestHome home;
        addBayplan(home);
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/authorities.ini"), "[fail]\r\nqueue = 17\r\n"));
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QCOMPARE(script.last().prompt, QString("Bentuk EDIFACT gagal.\r\nError no: 17."));
        QCOMPARE(status(home), QString("01|"));
    }

    void missingScript()
    {
        TestHome home;
        addBayplan(home);
        QDir().mkpath(home.file("TRENVIK"));
        DialogScript script;
        ShowNotices(BayplanQueue::Gen_Bayplan(kNo, kTg));
        QCOMPARE(script.last().prompt,
                 QString("Tidak ada file pembentuk dokumen EDI\r\nCopy file pendukung lebih dulu."));
        QCOMPARE(status(home), QString("01|"));
    }
};

QTEST_GUILESS_MAIN(TestBayplanMessage)
#include "test_bayplan_message.moc"
