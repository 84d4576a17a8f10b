#include "ppkbmessagefixture.h"
#include "heldbyanother.h"
#include "killpoints.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"
#include "othercopywritesflatfile.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "ppkb/message/ppkbqueue.h"
#include "platform/kaverror.h"
#include "platform/runandwait.h"
#include "ppkb/message/ppkbflatfile.h"
#include "ppkb/message/ppkbmessage.h"
#include "ppkb/message/ppkbmessagelist.h"
#include "ppkb/message/ppkbtransfer.h"
#include "ppkb/record/ppkbcheck.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace PpkbMessageFixture;

namespace {
const QString kNo = QStringLiteral("ABC-000123");

QString status(TestHome& home, const QString& noaju = kNo)
{
    return home.scalar("SELECT ifnull(status,'') || '|' || ifnull(snrf,'') FROM tblHeaderPPKB WHERE noaju = ?", {noaju})
        .toString();
}

// The rows of the documents as the transfer file carries them: the header
// columns it writes and the ten cargo rows.
QStringList carriedRows()
{
    static const QString columns =
        "noaju, jnsppkb, tgentry, jamentry, tgrksp, tgrtkop, allop, jmlabk, jmlembar, jmldebar, norksp, nortkop, "
        "noeksppkb, kdagen, nmagen, accagen, almagen, pemberitahu, tlpagen, faxagen, owner, pbm, jnsplyr, stsplyr, "
        "jnskapal, regkapal, nmkapal, flagvoy, stskapal, tgtiba, jamtiba, tgjalan, jamjalan, loakapal, haluan, "
        "buritan, gtkapal, dwtkapal, pelasal, peltujuan, poskapal, lokasi, tujuan, jmlbkr, jmlmuat, kdawal1, "
        "kdawal2, kdakhir1, kdakhir2, volair, sop, tglabuh, jamlabuh, tgtambat1, jamtambat1, tgtambat2, "
        "jamtambat2, tgpandu, jampandu, tgtunda, jamtunda, tgtelepon, jamtelepon, tgair, jamair, jnsgerak, "
        "stsbarang, jnsbkr, jnsmuat, satair, uperair, uperkapal, kepil, keterangan, catatan, status";
    QStringList rows;
    QSqlQuery h(QStringLiteral("SELECT %1 FROM tblHeaderPPKB ORDER BY noaju").arg(columns), QSqlDatabase::database("cnMain"));
    while (h.next()) {
        QStringList cells;
        for (int i = 0; i < h.record().count(); ++i)
            cells << h.record().fieldName(i) + u'=' + QString::number(h.value(i).toDouble()) + u'/' + h.value(i).toString();
        rows << cells.join(u';');
    }
    // The unit texts (satuan) are not carried: the restore writes its own.
    QSqlQuery d(QStringLiteral("SELECT noaju, id_rec, lapangan, gudang, truck, pipa, conveyor, tongkang "
                               "FROM tblDetilPPKB ORDER BY noaju, id_rec"),
                QSqlDatabase::database("cnMain"));
    while (d.next()) {
        QStringList cells;
        for (int i = 0; i < 8; ++i)
            cells << d.value(i).toString();
        rows << cells.join(u';');
    }
    return rows;
}
}  // namespace

class TestPpkbMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TRENVIK_NOW", "2024-03-05T10:15:30");
        PpkbQueue::registerQueueRecorder();
    }

    // "QAV" is the all-agents user by its exact code: an agent coded "qav"
    // sees its own ready documents only.
    void readyListOfTheAllAgentsUserOnly()
    {
        TestHome home;
        insert(home, header(QStringLiteral("ABC-000123")));
        insert(home, header(QStringLiteral("qav-000124")));
        auto numbers = [](const QList<QStringList>& rows) {
            QStringList out;
            for (const QStringList& r : rows)
                out << r.value(0);
            return out;
        };
        QCOMPARE(numbers(PpkbMessageList::Ready(QStringLiteral("QAV"))), (QStringList{"ABC-000123", "qav-000124"}));
        QCOMPARE(numbers(PpkbMessageList::Ready(QStringLiteral("qav"))), QStringList{"qav-000124"});
    }

    // The build and transfer lists show the entry date as day-month-year,
    // also one another installation stored in another form.
    void readyListShowsTheEntryDay()
    {
        TestHome home;
        const struct
        {
            const char* stored;
            const char* shown;
        } dates[] = {{"05-03-2024", "05-03-2024"}, {"2024-03-06", "06-03-2024"}, {"20240307", "07-03-2024"}, {"", ""}};
        int n = 0;
        for (const auto& d : dates) {
            QVariantMap h = header(QStringLiteral("ABC-00010%1").arg(++n));
            h["tgentry"] = QString::fromLatin1(d.stored);
            insert(home, h);
        }
        n = 0;
        for (const QStringList& r : PpkbMessageList::Ready())
            QCOMPARE(r.value(1), QString::fromLatin1(dates[n++].shown));
        QCOMPARE(n, 4);
    }

    // The build writes BRMAN98B.FLT, the stand-in translator accepts it and
    // queues it; the cancel takes it back by its reference.
    void queueAndCancelThroughTheTranslator()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        const QByteArray flat = readBytes(home.file("TRENVIK/BRMAN98B.FLT"));
        QCOMPARE(flat.count("\r\n"), 30);
        QVERIFY(flat.startsWith("BRENV001PORTEDI01           ABC0001239  202403050730"));
        const QString queued = status(home);
        QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(queued));

        // Queued: no second build of the same document.
        script.clear();
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(),
                 QStringList{"Status dokumen : QUEUED\r\nDokumen ini tidak berstatus READY lagi.\r\nBentuk EDIFACT dibatalkan."});

        script.clear();
        ShowNotices(PpkbQueue::Unq_BERMAN(queued.mid(3)));
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home), QStringLiteral("01|"));

        // A cancel without reference is refused and touches nothing.
        home.exec("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('ABC-000999', '02', '')");
        script.clear();
        ShowNotices(PpkbQueue::Unq_BERMAN(QString()));
        QVERIFY(script.last().prompt.startsWith("Dokumen ini tidak mempunyai nomor referensi (snrf)."));
        QCOMPARE(status(home, "ABC-000999"), QStringLiteral("02|"));
        QCOMPARE(status(home), QStringLiteral("01|"));
    }

    // Another copy of the program sharing the translator folder writes its
    // message into BRMAN98B.FLT after this copy made its own and before it
    // takes the database: the translator still reads this document's.
    void translatorReadsThisDocumentThoughAnotherCopyWroteItsFile()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/esp"),
                           OtherCopyWritesFlatFile::seeingEsp("20/01/2024 10:15 02131815 BERMAN QUEUED")));
        QVERIFY(QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString path = home.file("TRENVIK/BRMAN98B.FLT");
        DialogScript script;
        {
            OtherCopyWritesFlatFile other(path, "BRENV001PORTEDI01           XYZ0009999\r\n");
            ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
            QVERIFY(other.writes() > 0);
        }
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        const QByteArray seen = readBytes(home.file("TRENVIK/SEEN.FLT"));
        QVERIFY(seen.startsWith("BRENV001PORTEDI01           ABC0001239  202403050730"));
        QCOMPARE(seen, readBytes(path));
        QCOMPARE(status(home), QStringLiteral("02|02131815"));
    }

    // "Bentuk EDIFACT" killed at every statement and commit, then run again:
    // the translator holds the PPKB once, and the document carries that
    // message's reference; a third run leaves it.
    void killedQueueRunQueuesOnce()
    {
        int afterTranslator = 0;
        const int killed = KillPoints::killAtEachPoint(
            QStringLiteral("db.*"), {QStringLiteral("queue-ppkb"), kNo},
            [](TestHome& home) {
                addReference(home);
                insert(home, header());
                QVERIFY(installTranslator(home));
            },
            [&](TestHome& home, int n) {
                const QString at = QStringLiteral("point %1").arg(n);
                afterTranslator += KillPoints::waitingMessages(home) == 1 ? 1 : 0;
                DialogScript script;
                ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
                QVERIFY2(KillPoints::waitingMessages(home) == 1, qPrintable(at));
                const QString queued = status(home);
                QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(at + u' ' + queued));
                ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
                QVERIFY2(KillPoints::waitingMessages(home) == 1, qPrintable(at));
                QCOMPARE(status(home), queued);
            });
        QVERIFY(killed > 3);
        QVERIFY(afterTranslator > 0);
    }

    void translatorFailureChangesNothing()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/authorities.ini"), "[fail]\r\nqueue = 7\r\n"));
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT gagal.\r\nError no: 7."});
        QCOMPARE(status(home), QStringLiteral("01|"));

        // A run that leaves no status file: the success files of an earlier
        // run are gone before it starts and are not read as its answer.
        QVERIFY(writeBytes(home.file("TRENVIK/authorities.ini"), "[fail]\r\nqueue = none\r\n"));
        QVERIFY(writeBytes(home.file("TRENVIK/STDQ.STA"), "0\r\n"));
        QVERIFY(writeBytes(home.file("TRENVIK/STDQ.LOG"), "05/03/2024 10:15 00000042 BERMAN QUEUED\r\n"));
        script.clear();
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT gagal.\r\nTranslator tidak meninggalkan file STDQ.STA."});
        QCOMPARE(status(home), QStringLiteral("01|"));
    }

    // The stand-in translator takes a PPKB message only as its thirty
    // records in order.
    void translatorRefusesARecordOutOfPlace()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        const QString snrf = status(home).mid(3);
        ShowNotices(PpkbQueue::Unq_BERMAN(snrf));
        QList<QByteArray> lines = readBytes(home.file("TRENVIK/BRMAN98B.FLT")).split('\n');
        lines.swapItemsAt(4, 5);  // CN and TR exchanged
        QVERIFY(writeBytes(home.file("TRENVIK/BRMAN98B.FLT"), lines.join('\n')));
        script.clear();
        ShowNotices(PpkbQueue::QueueBerman(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT gagal.\r\nError no: 113."});
        QCOMPARE(status(home), QStringLiteral("01|"));
    }

    // Another copy of the program changes the PPKB and saves it READY
    // again while this copy's translator queues the message made before:
    // the document is not marked QUEUED under that message, and the clerk
    // is told its reference.
    void documentChangedDuringItsQueueStaysReady_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("header") << "UPDATE tblHeaderPPKB SET pbm = 'PT LAIN' WHERE noaju = ?";
        QTest::newRow("cargo cell") << "UPDATE tblDetilPPKB SET truck = '7' WHERE noaju = ? AND id_rec = 3";
    }

    void documentChangedDuringItsQueueStaysReady()
    {
        QFETCH(QString, change);
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/esp"), "#!/bin/sh\nsleep 0.3\nprintf '0\\r\\n' > STDQ.STA\n"
                                                     "printf '05/03/2024 10:15 00000042 BERMAN QUEUED\\r\\n' > STDQ.LOG\n"));
        QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        static TestHome* other = nullptr;
        static QString sql;
        static int pulses = 0;
        other = &home;
        sql = change;
        pulses = 0;
        SetRunAndWaitPulse([] {
            if (pulses++ == 0)
                other->exec(sql, {kNo});
        });
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        SetRunAndWaitPulse(nullptr);
        QVERIFY(pulses > 0);
        QCOMPARE(status(home), QStringLiteral("01|"));
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.contains("00000042") && script.last().prompt.contains("Status dokumen tidak diubah"),
                 qPrintable(script.last().prompt));

        // Made again with nothing changed meanwhile: QUEUED under its message.
        script.clear();
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QCOMPARE(status(home), QStringLiteral("02|00000042"));
    }

    // A translator that answers "0" with a status word outside the table
    // has not queued the document as far as the program can tell.
    void unknownStatusWordChangesNothing()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/esp"),
                           "#!/bin/sh\nprintf '0\\r\\n' > STDQ.STA\nprintf '05/03/2024 10:15 00000042 BERMAN WAITING\\r\\n' > STDQ.LOG\n"));
        QFile::setPermissions(home.file("TRENVIK/esp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.startsWith("Bentuk EDIFACT gagal.\r\nStatus translator \"WAITING\" tidak dikenal"),
                 qPrintable(script.last().prompt));
        QCOMPARE(status(home), QStringLiteral("01|"));
    }

    // A document deleted after the list was filled: the message, no file,
    // no queue; the file of an earlier build stays.
    void goneDocumentWritesNothing()
    {
        TestHome home;
        addReference(home);
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/BRMAN98B.FLT"), "EARLIER\r\n"));
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Data sudah tidak ada di Database."});
        QCOMPARE(readBytes(home.file("TRENVIK/BRMAN98B.FLT")), QByteArray("EARLIER\r\n"));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/STDQ.STA")));

        // A number that does not fit: named in the builder's own message, and
        // the earlier file stays too.
        QVariantMap h = header();
        h["jmlabk"] = 1234;
        insert(home, h);
        script.clear();
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.startsWith("Tidak Siap untuk Pembuatan Flatfile: PPKB ABC-000123, jumlah ABK terlalu besar"),
                 qPrintable(script.last().prompt));
        QCOMPARE(readBytes(home.file("TRENVIK/BRMAN98B.FLT")), QByteArray("EARLIER\r\n"));
        QCOMPARE(status(home), QStringLiteral("01|"));
    }

    // A reference stored with blanks around it (an older installation's
    // database): the cancel list's line, as the cancel window hands it on,
    // puts the document back to READY once the translator has cancelled its
    // message, rather than leave it QUEUED for a message no longer queued.
    void cancelOfAReferenceStoredWithBlanks()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        home.exec("UPDATE tblHeaderPPKB SET snrf = ' ' || snrf || '  '");
        const QList<QStringList> listed = PpkbMessageList::Queued();
        QCOMPARE(listed.size(), 1);
        script.clear();
        ShowNotices(PpkbQueue::Unq_BERMAN(listed[0][5]));
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home), QStringLiteral("01|"));
    }

    // A document another installation stored with blanks around its number:
    // the message carries the number itself, and the queue's answer and the
    // cancel reach the document as stored.
    void numberStoredWithBlanksIsSentAndCancelled()
    {
        TestHome home;
        addReference(home);
        const QString stored = QStringLiteral(" ABC-000123 ");
        QVariantMap h = header(stored);
        h["kdagen"] = QStringLiteral("ABC");
        insert(home, h);
        QVERIFY(installTranslator(home));
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(PpkbMessageList::Ready().value(0).value(0)));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QVERIFY(readBytes(home.file("TRENVIK/BRMAN98B.FLT")).startsWith("BRENV001PORTEDI01           ABC0001239  "));
        const QString queued = status(home, stored);
        QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(queued));
        const QStringList line = PpkbMessageList::Queued().value(0);
        script.clear();
        ShowNotices(PpkbQueue::Unq_BERMAN(line.value(5), line.value(0)));
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home, stored), QStringLiteral("01|"));
        // So does the diskette transfer.
        QCOMPARE(PpkbTransfer::Write({stored}), 1);
        QVERIFY(readBytes(PpkbTransfer::WorkFile()).startsWith("BRENV001PORTEDI01           ABC0001230  "));
    }

    // Another copy of the program (a process of its own on the same
    // database) writes another document for a moment while the queue and
    // then the cancel record their answers: each waits for that write and
    // records, rather than failing at once because it read before it wrote.
    void queueAndCancelWhileTheOtherCopyWrites()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        insert(home, header(QStringLiteral("ABC-000124")));
        QVERIFY(installTranslator(home));
        OtherCopyProcess other(home);
        DialogScript script;
        QVERIFY(other.holdPpkb(QStringLiteral("ABC-000124"), QStringLiteral("catatan=LAIN"), 1500));
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QVERIFY(other.release(true));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        const QString queued = status(home);
        QVERIFY2(queued.startsWith("02|") && queued.size() == 11, qPrintable(queued));
        script.clear();
        QVERIFY(other.holdPpkb(QStringLiteral("ABC-000124"), QStringLiteral("catatan=LAGI"), 1500));
        ShowNotices(PpkbQueue::Unq_BERMAN(queued.mid(3)));
        QVERIFY(other.release(true));
        QCOMPARE(script.prompts(), QStringList{"Pembatalan dokumen EDIFACT sukses."});
        QCOMPARE(status(home), QStringLiteral("01|"));
        QCOMPARE(home.scalar("SELECT catatan FROM tblHeaderPPKB WHERE noaju = 'ABC-000124'").toString(), QString("LAGI"));
    }

    // A READY document whose berth was renamed or deleted in the register
    // afterwards: the message is refused naming the berth (the port would get
    // a blank berth code), the earlier file stays, nothing is queued; the
    // readiness check names it too. The sea needs no berth row.
    void berthGoneFromTheRegisterIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("named");
        QTest::newRow("location renamed") << "UPDATE tblTambat SET nm_tambat = 'JICT BARU' WHERE kd_tambat = 'JICT01'"
                                          << "PPKB ABC-000123, kode tambatan lokasi: tambatan \"DERMAGA JICT\"";
        QTest::newRow("destination deleted") << "DELETE FROM tblTambat WHERE kd_tambat = 'KOJA02'"
                                             << "PPKB ABC-000123, kode tambatan tujuan: tambatan \"DERMAGA KOJA\"";
    }
    void berthGoneFromTheRegisterIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, named);
        TestHome home;
        addReference(home);
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/BRMAN98B.FLT"), "EARLIER\r\n"));
        insert(home, header());
        home.exec(change);
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.count(), 1);
        QVERIFY2(script.last().prompt.startsWith("Tidak Siap untuk Pembuatan Flatfile: " + named + " tidak terdaftar"),
                 qPrintable(script.last().prompt));
        QCOMPARE(readBytes(home.file("TRENVIK/BRMAN98B.FLT")), QByteArray("EARLIER\r\n"));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/STDQ.STA")));
        QCOMPARE(status(home), QStringLiteral("01|"));
        QVERIFY(PpkbCheck::FlatFileProblem(kNo).startsWith("1. " + named));
        // The diskette transfer is refused the same way: restored elsewhere,
        // the document would arrive READY without its berth.
        QVERIFY(writeBytes(PpkbTransfer::WorkFile(), "EARLIER\r\n"));
        try {
            PpkbTransfer::Write({kNo});
            QFAIL("the transfer of a berth missing from the register was written");
        } catch (const KavError& e) {
            QVERIFY2(e.description().startsWith("Tidak Siap untuk Pembuatan Flatfile: " + named + " tidak terdaftar"),
                     qPrintable(e.description()));
        }
        QCOMPARE(readBytes(PpkbTransfer::WorkFile()), QByteArray("EARLIER\r\n"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblTransferPPKB").toInt(), 0);

        // At sea, with no berth row of that name: built, its code blank.
        home.exec("UPDATE tblHeaderPPKB SET lokasi = 'L A U T', tujuan = 'L A U T'");
        QCOMPARE(PpkbCheck::FlatFileProblem(kNo), QString());
        script.clear();
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QVERIFY(readBytes(home.file("TRENVIK/BRMAN98B.FLT")).contains("BRTSR00138 " + QByteArray(34, ' ') + "\r\n"));
    }

    // A berth name that two berths of the register share (another terminal's
    // quay of the same name): the document holds only the name, and the port
    // was sent the first code whichever berth the clerk picked. The message,
    // the transfer and the readiness check refuse it, naming both codes,
    // until the register tells the berths apart.
    void berthNameOfTwoBerthsIsRefused()
    {
        TestHome home;
        addReference(home);
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/BRMAN98B.FLT"), "EARLIER\r\n"));
        insert(home, header());
        home.exec("INSERT INTO tblTambat (kd_tambat, nm_tambat) VALUES ('AAA01', 'DERMAGA KOJA')");
        const QString named = "PPKB ABC-000123, kode tambatan tujuan: tambatan \"DERMAGA KOJA\" terdaftar dengan "
                              "lebih dari satu kode (AAA01, KOJA02).";
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Tidak Siap untuk Pembuatan Flatfile: " + named});
        QCOMPARE(readBytes(home.file("TRENVIK/BRMAN98B.FLT")), QByteArray("EARLIER\r\n"));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/STDQ.STA")));
        QCOMPARE(status(home), QStringLiteral("01|"));
        QCOMPARE(PpkbCheck::FlatFileProblem(kNo), "1. " + named + "\r\n");
        try {
            PpkbTransfer::Write({kNo});
            QFAIL("the transfer of a berth name of two berths was written");
        } catch (const KavError& e) {
            QCOMPARE(e.description(), "Tidak Siap untuk Pembuatan Flatfile: " + named);
        }
        QCOMPARE(home.scalar("SELECT count(*) FROM tblTransferPPKB").toInt(), 0);

        // Named apart in the register: the chosen berth's code is sent.
        home.exec("UPDATE tblTambat SET nm_tambat = 'DERMAGA KOJA 2' WHERE kd_tambat = 'AAA01'");
        script.clear();
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QVERIFY(readBytes(home.file("TRENVIK/BRMAN98B.FLT")).contains("BRTSR00138 JICT01           KOJA02           \r\n"));
    }

    // Another copy of the program changes the document after its header
    // was read and before its cargo rows are: the diskette file would carry
    // a document never stored so. Nothing is written, the document named;
    // the next transfer carries it as stored.
    void transferRefusesADocumentChangedWhileItIsRead()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        {
            OtherCopyMeanwhile other("FROM tblDetilPPKB", [](QSqlDatabase& db) {
                return QSqlQuery(db).exec("UPDATE tblHeaderPPKB SET nmkapal = 'KAPAL LAIN'");
            });
            QStringList notReady;
            QCOMPARE(PpkbTransfer::Write({kNo}, nullptr, &notReady), 0);
            QVERIFY(other.done());
            QCOMPARE(notReady, QStringList{kNo});
        }
        QVERIFY(!QFileInfo::exists(PpkbTransfer::WorkFile()));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblTransferPPKB").toInt(), 0);
        QCOMPARE(PpkbTransfer::Write({kNo}), 1);
        QVERIFY(readBytes(PpkbTransfer::WorkFile()).contains("KAPAL LAIN"));
    }

    // A berth code an older database stored with blanks around it: the
    // message and the transfer carry the code in its own columns, and the
    // restore on an installation that stores it so finds the berth (READY,
    // its name stored).
    void berthCodeStoredWithBlanks()
    {
        TestHome home;
        addReference(home);
        QVERIFY(installTranslator(home));
        insert(home, header());
        home.exec("UPDATE tblTambat SET kd_tambat = ' KOJA02 ' WHERE kd_tambat = 'KOJA02'");
        DialogScript script;
        ShowNotices(PpkbMessage::MakePpkbFlatFile(kNo));
        QCOMPARE(script.prompts(), QStringList{"Bentuk EDIFACT sukses."});
        QVERIFY(readBytes(home.file("TRENVIK/BRMAN98B.FLT")).contains("BRTSR00138 JICT01           KOJA02           \r\n"));
        home.exec("UPDATE tblHeaderPPKB SET status = '01'");
        QCOMPARE(PpkbTransfer::Write({kNo}), 1);
        QVERIFY(readBytes(PpkbTransfer::WorkFile()).contains("BRTSR00138 JICT01           KOJA02           \r\n"));
        home.exec("DELETE FROM tblDetilPPKB");
        home.exec("DELETE FROM tblHeaderPPKB");
        const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(PpkbTransfer::WorkFile());
        QCOMPARE(r.restored, 1);
        QVERIFY(r.unknownBerths.isEmpty());
        QCOMPARE(home.scalar("SELECT tujuan || '|' || status FROM tblHeaderPPKB").toString(),
                 QStringLiteral("DERMAGA KOJA|01"));
    }

    // Two documents written here, restored into a fresh database: the same
    // rows; the list holds one row per document.
    void transferThenRestoreGivesEqualRows()
    {
        QByteArray file;
        QStringList before;
        {
            TestHome home;
            addReference(home);
            insert(home, header());
            QVariantMap second = header("ABC-000124", "Perubahan");
            second["jnsgerak"] = QStringLiteral("Dalam Pelabuhan");
            second["allop"] = QStringLiteral("11");
            QList<QStringList> cells = cargo();
            cells[9][1] = QStringLiteral("12.5");
            insert(home, second, cells);
            QCOMPARE(PpkbTransfer::Write({"ABC-000123", "ABC-000999", "ABC-000124"}), 2);
            file = readBytes(PpkbTransfer::WorkFile());
            QCOMPARE(file.count("\r\n"), 60);
            QCOMPARE(home.scalar("SELECT group_concat(nourut || ' ' || noaju || ' ' || nmkapal || ' ' || jnsgerak || ' ' || "
                                 "jnsdok, '|') FROM tblTransferPPKB")
                         .toString(),
                     QStringLiteral("1. ABC-000123 / 05-03-2024 / 07:30 R123 - KM SINAR JAYA Kedatangan Dokumen Awal|"
                                    "3. ABC-000124 / 05-03-2024 / 07:30 R123 - KM SINAR JAYA Dalam Pelabuhan Perubahan"));
            before = carriedRows();

            // The cover list exported beside the file, byte for byte: the
            // agent of the last document, a line per document written.
            Report cover = PpkbTransfer::CoverList("ABC-000124");
            cover.setPrintDate(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
            cover.exportText(home.file("EDIPPKB.TXT"));
            const QByteArray text = readBytes(home.file("EDIPPKB.TXT"));
            const QByteArray golden = readBytes(QFINDTESTDATA("data/EDIPPKB.TXT"));
            if (text != golden)
                writeBytes(QDir::current().filePath("EDIPPKB.TXT.actual"), text);
            QCOMPARE(text, golden);
        }
        TestHome fresh;
        addReference(fresh);
        QVERIFY(writeBytes(fresh.file("diskette/EDIPPKB.FLT"), file));
        const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(fresh.file("diskette/EDIPPKB.FLT"));
        QCOMPARE(r.restored, 2);
        QVERIFY(r.problems.isEmpty());
        QCOMPARE(carriedRows(), before);

        // Again: both are there already and are passed over.
        const PpkbTransfer::RestoreResult again = PpkbTransfer::Restore(fresh.file("diskette/EDIPPKB.FLT"));
        QCOMPARE(again.restored, 0);
        QCOMPARE(again.present, (QStringList{"ABC-000123", "ABC-000124"}));
    }

    // A document as the window stores it, lying at sea (no berth row names
    // the sea): the sea travels as its own text, and the restore gives the
    // totals' unit as the window gives every document, so every column
    // arrives as it was; the cargo rows, made afresh, name the hatch totals
    // "Jml. Bongkar" and "Jml. Muat".
    void transferCarriesTheSeaAndTheUnits()
    {
        auto stored = [] {
            QStringList rows = carriedRows();
            QSqlQuery q(QStringLiteral("SELECT satbkr || '|' || satmuat FROM tblHeaderPPKB ORDER BY noaju"),
                        QSqlDatabase::database("cnMain"));
            while (q.next())
                rows << q.value(0).toString();
            return rows;
        };
        QByteArray file;
        QStringList before;
        {
            TestHome home;
            addReference(home);
            QVariantMap h = header();
            h["poskapal"] = QStringLiteral("L A U T");
            h["lokasi"] = QStringLiteral("L A U T");
            h["kdawal1"] = 0;
            h["kdakhir1"] = 0;
            h["satbkr"] = QStringLiteral("Ton/Box");
            h["satmuat"] = QStringLiteral("Ton/Box");
            insert(home, h);
            QCOMPARE(PpkbTransfer::Write({kNo}), 1);
            file = readBytes(PpkbTransfer::WorkFile());
            QVERIFY(file.contains("BRTSR00138 L A U T          KOJA02           \r\n"));
            before = stored();
        }
        QVERIFY(before.contains(QStringLiteral("Ton/Box|Ton/Box")));
        QVERIFY(before.contains(QStringLiteral("ABC-000123;10;0;250;0;0;0;1")));
        TestHome fresh;
        addReference(fresh);
        QVERIFY(writeBytes(fresh.file("diskette/EDIPPKB.FLT"), file));
        const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(fresh.file("diskette/EDIPPKB.FLT"));
        QCOMPARE(r.restored, 1);
        QCOMPARE(stored(), before);
        QSqlQuery units(QStringLiteral("SELECT group_concat(satuan, ',') FROM (SELECT satuan FROM tblDetilPPKB "
                                       "ORDER BY id_rec)"),
                        QSqlDatabase::database("cnMain"));
        QVERIFY(units.next());
        QCOMPARE(units.value(0).toString(),
                 QStringLiteral("Ton,M3,Box,Unit/Ekor,Ton,M3,Box,Unit/Ekor,Jml. Bongkar,Jml. Muat"));
    }

    // A berth code this installation does not know arrives as an empty berth
    // name: the document is kept in EDIT, so that it is not sent to the port
    // with a blank berth before the clerk names one; the other document of
    // the file, whose berths are known here, arrives READY.
    void restoredUnknownBerthIsKeptInEdit()
    {
        QByteArray file;
        {
            TestHome home;
            addReference(home);
            insert(home, header());
            insert(home, header("ABC-000124"));
            home.exec("UPDATE tblTambat SET kd_tambat = 'ELSE09' WHERE kd_tambat = 'KOJA02'");
            home.exec("UPDATE tblHeaderPPKB SET tujuan = 'DERMAGA JICT' WHERE noaju = 'ABC-000124'");
            QCOMPARE(PpkbTransfer::Write({kNo, "ABC-000124"}), 2);
            file = readBytes(PpkbTransfer::WorkFile());
        }
        TestHome fresh;
        addReference(fresh);
        QVERIFY(writeBytes(fresh.file("diskette/EDIPPKB.FLT"), file));
        const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(fresh.file("diskette/EDIPPKB.FLT"));
        QCOMPARE(r.restored, 2);
        QCOMPARE(r.unknownBerths, QStringList{"ABC-000123: kode tambatan ELSE09 (tujuan)"});
        QCOMPARE(fresh.scalar("SELECT tujuan || '|' || status FROM tblHeaderPPKB WHERE noaju = ?", {kNo}).toString(),
                 QStringLiteral("|00"));
        QCOMPARE(status(fresh, "ABC-000124"), QStringLiteral("01|"));
        QCOMPARE(PpkbMessageList::Ready().size(), 1);
    }

    // A refused document stops the run before anything is written.
    void refusedDocumentLeavesTheLastTransfer()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QCOMPARE(PpkbTransfer::Write({kNo}), 1);
        const QByteArray first = readBytes(PpkbTransfer::WorkFile());
        QVariantMap bad = header("ABC-000124");
        bad["jmlabk"] = 1234;
        insert(home, bad);
        try {
            PpkbTransfer::Write({kNo, "ABC-000124"});
            QFAIL("refused document written");
        } catch (const KavError& e) {
            QVERIFY(e.description().startsWith("Tidak Siap untuk Pembuatan Flatfile: PPKB ABC-000124, jumlah ABK terlalu besar"));
        }
        QCOMPARE(readBytes(PpkbTransfer::WorkFile()), first);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblTransferPPKB").toInt(), 1);
    }

    // A damaged transfer file: the good documents are restored, the bad one
    // is named with its line and nothing of it is stored.
    void damagedFileRestoresTheGoodDocuments()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        insert(home, header("ABC-000124"));
        insert(home, header("ABC-000125"));
        PpkbTransfer::Write({"ABC-000123", "ABC-000124", "ABC-000125"});
        QList<QByteArray> lines = readBytes(PpkbTransfer::WorkFile()).split('\n');
        lines[30 + 13].replace(8, 8, "00150A25");  // BRMEA002 of the second document
        home.exec("DELETE FROM tblDetilPPKB");
        home.exec("DELETE FROM tblHeaderPPKB");
        QVERIFY(writeBytes(home.file("diskette/EDIPPKB.FLT"), lines.join('\n')));
        const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(home.file("diskette/EDIPPKB.FLT"));
        QCOMPARE(r.restored, 2);
        QCOMPARE(r.problems, QStringList{"EDIPPKB.FLT, baris 44: jumlah bongkar \"00150A25\" bukan angka."});
        QCOMPARE(home.scalar("SELECT group_concat(noaju || ' ' || status, ',') FROM tblHeaderPPKB").toString(),
                 QStringLiteral("ABC-000123 01,ABC-000125 01"));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPPKB").toInt(), 20);

        // A cargo row left here without its header holds the number: the
        // document is named in words, and the row stays as it was.
        home.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'ABC-000125'");
        home.exec("DELETE FROM tblDetilPPKB WHERE noaju = 'ABC-000125' AND id_rec <> 4");
        home.exec("UPDATE tblDetilPPKB SET lapangan = 'sisa' WHERE noaju = 'ABC-000125'");
        const PpkbTransfer::RestoreResult held = PpkbTransfer::Restore(home.file("diskette/EDIPPKB.FLT"));
        QCOMPARE(held.restored, 0);
        QCOMPARE(held.present, QStringList{"ABC-000123"});
        QCOMPARE(held.problems, (QStringList{"EDIPPKB.FLT, baris 44: jumlah bongkar \"00150A25\" bukan angka.",
                                             "EDIPPKB.FLT, baris 61: dokumen ABC-000125 tidak disimpan: nomor ini sudah "
                                             "dipakai baris barang yang tertinggal tanpa header dokumen."}));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPPKB WHERE noaju = 'ABC-000125'").toInt(), 0);
        QCOMPARE(home.scalar("SELECT group_concat(id_rec || lapangan) FROM tblDetilPPKB WHERE noaju = 'ABC-000125'")
                     .toString(),
                 QStringLiteral("4sisa"));

        // The document held here under its number with blanks around it (as
        // another installation stored it) is the one in the file: present,
        // not stored a second time.
        home.exec("UPDATE tblHeaderPPKB SET noaju = ' ABC-000123 ' WHERE noaju = 'ABC-000123'");
        home.exec("UPDATE tblDetilPPKB SET noaju = ' ABC-000123 ' WHERE noaju = 'ABC-000123'");
        QCOMPARE(PpkbTransfer::Restore(home.file("diskette/EDIPPKB.FLT")).present, QStringList{"ABC-000123"});
        QCOMPARE(home.scalar("SELECT group_concat(noaju) FROM tblHeaderPPKB").toString(), QStringLiteral(" ABC-000123 "));
    }

    // Another copy of the program holding the database: the first document
    // meets it and the restore ends there, saying the rest waits, rather
    // than meeting it again (each after its wait) for every document; once
    // the database is free the same file restores them all.
    void heldDatabaseEndsTheRestoreAtTheFirstDocument()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        insert(home, header("ABC-000124"));
        insert(home, header("ABC-000125"));
        PpkbTransfer::Write({"ABC-000123", "ABC-000124", "ABC-000125"});
        QVERIFY(writeBytes(home.file("diskette/EDIPPKB.FLT"), readBytes(PpkbTransfer::WorkFile())));
        home.exec("DELETE FROM tblDetilPPKB");
        home.exec("DELETE FROM tblHeaderPPKB");
        {
            HeldByAnother other;
            QVERIFY(other.take());
            const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(home.file("diskette/EDIPPKB.FLT"));
            QCOMPARE(r.restored, 0);
            QCOMPARE(r.problems.size(), 2);
            QVERIFY2(r.problems.first().contains(QStringLiteral("ABC-000123")), qPrintable(r.problems.first()));
            QCOMPARE(r.problems.last(),
                     QStringLiteral("EDIPPKB.FLT: dokumen berikutnya tidak dipulihkan; ulangi setelah database bebas."));
        }
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
        QCOMPARE(PpkbTransfer::Restore(home.file("diskette/EDIPPKB.FLT")).restored, 3);
    }

    // A file that holds no PPKB document at all is refused with a message,
    // not reported as a transfer of nothing.
    void fileWithoutDocumentsRefused()
    {
        TestHome home;
        addReference(home);
        QByteArray random;
        for (int i = 0; i < 400; ++i)
            random += char((i * 131 + 7) % 256);
        for (const QByteArray& bytes : {QByteArray(), random}) {
            QVERIFY(writeBytes(home.file("diskette/EDIPPKB.FLT"), bytes));
            try {
                PpkbTransfer::Restore(home.file("diskette/EDIPPKB.FLT"));
                QFAIL("a file without documents restored");
            } catch (const KavError& e) {
                QCOMPARE(e.description(), QStringLiteral("File EDIPPKB.FLT tidak berisi dokumen PPKB."));
            }
        }
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPpkbMessages)
#include "test_ppkb_messages.moc"
