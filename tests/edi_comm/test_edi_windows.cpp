// The exchange windows offscreen, through the dialog seam: the generation
// windows, the cancel window, the communication console and the
// communication log, and the whole road of an RKSP from READY to its BC 1.0.
#include <QFileInfo>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include "commfixture.h"
#include "guitest.h"
#include "rkspfixture.h"
#include "testhome.h"
#include "othercopyprocess.h"

#include "edi/exchange/queuerows.h"

#include "shell/windowregistry.h"
#include "arrival/rksp/rksprecord.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sessioncarryover.h"
#include "arrival/exchange/frmdokunq.h"
#include "arrival/exchange/ui_frmdokunq.h"
#include "arrival/exchange/registerarrivalexchange.h"
#include "arrival/exchange/frmgenjksp.h"
#include "arrival/exchange/ui_frmgenjksp.h"
#include "arrival/exchange/frmgenrksp.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "common/dialogs/entryrows.h"
#include "shell/entryform.h"
#include "arrival/exchange/ui_frmgenrksp.h"
#include "edi/comm/frmkom.h"
#include "edi/comm/ui_frmkom.h"
#include "edi/comm/frmlogkom.h"
#include "edi/comm/ui_frmlogkom.h"
#include "edi/comm/komlog.h"
#include "edi/comm/registeredi.h"
#include "edi/comm/commrun.h"


namespace {
// The texts of a list, one "a|b|c" line per row.
QStringList rows(QAbstractItemView* list)
{
    const QAbstractItemModel* m = list->model();
    QStringList out;
    for (int i = 0; m && i < m->rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(i, c).data().toString();
        out << cells.join(u'|');
    }
    return out;
}

int count(QAbstractItemView* list) { return list->model() ? list->model()->rowCount() : 0; }

QString status(TestHome& home, const QString& car)
{
    return home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
}
}

class TestEdiWindows : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void registeredByMenuNames();
    void logWindowShowsEntriesAndLines();
    void generationWindows();
    void cancelWindowLists();
    void cancelWindowCancelsThroughTranslator();
    void cancelWindowTakesTheChosenDocumentOnly();
    void consoleListsEveryFamily();
    void consoleAnswerNoChangesNothing();
    void wholeRoadFromReadyToBc10();
    void queueWaitsForTheEntryWindowsTyping();
    void queueOfADocumentStoredAnewMeanwhile();
    void queueOfADocumentDeletedMeanwhile_data();
    void queueOfADocumentDeletedMeanwhile();
    void queueOfALineReplacedSinceTheListWasRead();
    void secondLineOfADocumentListedTwiceIsAsked();
    void messagesOfTwoTranslatorsUnderOneReference();
    void cancelWindowAsksAgainForALineSentElsewhere();
};

// An RKSP of ship R001 stored complete and checked READY (the standard
// flat file holds a register number of four characters); `car` is empty
// when it was not.
struct ReadyRksp
{
    QString car;
    explicit ReadyRksp(TestHome& home)
    {
        RkspFixture::addReference(home);
        home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, "
                                 "flag) VALUES ('AG1', 'R001', 'KAPAL EMPAT', 1000, 120, 8, 9, 'ID')"));
        RkspForm form = RkspFixture::completeSeaForm();
        form.shipText = QStringLiteral("[ R001 ] KAPAL EMPAT");
        form.regkapal = QStringLiteral("R001");
        const RkspRecord::SaveOutcome saved = RkspRecord::SaveRksp(form);
        if (saved.stored && RkspRecord::Cek(saved.car, QStringLiteral("EDIT"), form).word == QLatin1String("READY"))
            car = saved.car;
    }
};

void TestEdiWindows::initTestCase()
{
    qputenv("TRENVIK_NOW", "2026-12-11T10:15:30");
    // What the program registers at its start (the handlers of the
    // responses among it), so that each test runs alone as in the row.
    registerEdiWindows();
    registerArrivalExchangeWindows();
    WindowRegistry::instance().reset();
}

void TestEdiWindows::registeredByMenuNames()
{
    WindowRegistry::instance().reset();
    registerEdiWindows();
    registerArrivalExchangeWindows();
    // The names the menus of the main window open.
    for (const char* name : {"frmGenRKSP", "frmGenJKSP", "frmDokunq", "frmKom", "frmLogKom"})
        QVERIFY2(WindowRegistry::instance().isRegistered(QString::fromLatin1(name)), name);
    WindowRegistry::instance().reset();
}

void TestEdiWindows::logWindowShowsEntriesAndLines()
{
    TestHome home;
    CommFixture::addDocument(home, RkspFixture::carOf(QStringLiteral("000123")), QStringLiteral("03"),
                             QStringLiteral("S1"));
    const qint64 first = KomLog::AddKomHeader(QDate(2026, 12, 10), QTime(9, 5, 7));
    KomLog::AddKomDetail(QStringLiteral("S1"), QStringLiteral("SENT"), QStringLiteral("0"), QString(), QString(), QDate());
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(16, 30, 0));
    home.exec(QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                             "VALUES (?, '', 'IM Original', '000045', '2026-12-10', ' 21 ')"),
              {first});

    DialogScript script;
    frmLogKom w;
    const auto& ui = w.widgets();
    QCOMPARE(w.windowTitle(), QStringLiteral("Log Komunikasi"));
    QTreeView* entries = ui.lvWaktu;
    QTreeView* lines = ui.lvDetil;
    QCOMPARE(rows(entries), QStringList({QStringLiteral("11-12-2026|16:30|2"), QStringLiteral("10-12-2026|09:05|1")}));
    QCOMPARE(count(lines), 0);

    entries->setCurrentIndex(entries->model()->index(1, 0));
    QCOMPARE(rows(lines), QStringList({QStringLiteral("KIRIM:|RKSP|000123|05-03-2024|SENT"),
                                       QStringLiteral("TERIMA:|IM Original|000045|10-12-2026|BC 1.1")}));
    // An entry without lines empties the list.
    entries->setCurrentIndex(entries->model()->index(0, 0));
    QCOMPARE(count(lines), 0);
    QCOMPARE(script.count(), 0);

    // Its one button answers Enter, wherever the focus is, under the
    // program's keyboard rules.
    InstallKeyboardRules();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    entries->setFocus();
    QTest::keyClick(entries, Qt::Key_Return);
    QVERIFY(!w.isVisible());
}

void TestEdiWindows::generationWindows()
{
    TestHome home;
    const QString rksp = RkspFixture::carOf(QStringLiteral("000123"));
    CommFixture::addDocument(home, rksp, QStringLiteral("01"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET tgtiba = '2024-03-10'"));
    // Another agent's JKSP with an empty agent code.
    const QString jksp = QStringLiteral("04010065432120240306700001");
    CommFixture::addDocument(home, jksp, QStringLiteral("01"), QString(), QStringLiteral("957"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET pelasal = 'SGSIN', kdagen = NULL WHERE car = ?"), {jksp});

    DialogScript script;
    {
        frmGenRKSP w;
        const auto& ui = w.widgets();
        QCOMPARE(w.windowTitle(), QStringLiteral("Bentuk EDIFACT Dokumen RKSP"));
        QCOMPARE(rows(ui.lvRKSP),
                 QStringList{QStringLiteral("000123|05-03-2024|KM CONTOH|10-03-2024|040300|AG1|READY")});
        // "Tidak": nothing changes.
        script.answer(1);
        w.widgets().cmdProses->click();
        QCOMPARE(script.prompts(),
                 QStringList{QStringLiteral("Dokumen RKSP no/tgl aju : 000123/05-03-2024 akan dikirim.\r\nAnda yakin ?")});
        QCOMPARE(script.last().title, QStringLiteral("Konfirmasi"));
        QCOMPARE(script.last().buttonSet, 4);
        QCOMPARE(status(home, rksp), QStringLiteral("01"));
    }
    script.clear();
    {
        frmGenJKSP w;
        const auto& ui = w.widgets();
        QTreeView* list = ui.lvJKSP;
        // The fourth column is the port of origin; an empty agent shows empty.
        QCOMPARE(rows(list), QStringList{QStringLiteral("700001|06-03-2024|KM CONTOH|SGSIN|040300||READY")});
        // A double-click on the JKSP list starts nothing.
        Q_EMIT list->doubleClicked(list->model()->index(0, 0));
        QCOMPARE(script.count(), 0);
    }
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02'"));
    for (bool isRksp : {true, false}) {
        script.clear();
        std::unique_ptr<QWidget> w;
        QPushButton* proses = nullptr;  // the same button of either window
        if (isRksp) {
            auto* rksp = new frmGenRKSP;
            proses = rksp->widgets().cmdProses;
            w.reset(rksp);
        } else {
            auto* jksp = new frmGenJKSP;
            proses = jksp->widgets().cmdProses;
            w.reset(jksp);
        }
        proses->click();
        QCOMPARE(script.prompts(), QStringList{isRksp ? QStringLiteral("Tidak ada dokumen RKSP siap dikirim.")
                                                      : QStringLiteral("Tidak ada dokumen JKSP siap dikirim.")});
        QCOMPARE(script.last().title, QStringLiteral("Informasi"));
        QCOMPARE(script.last().icon, 2);
    }
}

void TestEdiWindows::cancelWindowLists()
{
    TestHome home;
    DialogScript script;
    {
        frmDokunq w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Batal EDIFACT"));
        w.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tidak ada dokumen siap kirim.")});
    }
    CommFixture::addDocument(home, QStringLiteral("04010065432120240306700001"), QStringLiteral("02"), QString(),
                             QStringLiteral("957"));
    CommFixture::addDocument(home, RkspFixture::carOf(QStringLiteral("000123")), QStringLiteral("02"),
                             QStringLiteral("S1"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET snrf = NULL WHERE kddok = '957'"));
    script.clear();
    frmDokunq w;
    const auto& ui = w.widgets();
    QCOMPARE(rows(ui.lvQueued),
             QStringList({QStringLiteral("RKSP|000123|05-03-2024|KM CONTOH|040300|AG1|S1|QUEUED"),
                          QStringLiteral("JKSP|700001|06-03-2024|KM CONTOH|040300|AG1||QUEUED")}));
    script.answer(1);
    w.widgets().cmdProses->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Dokumen no/tgl aju : 000123/05-03-2024 batal dikirim.\r\nAnda yakin ?")});
    QCOMPARE(status(home, RkspFixture::carOf(QStringLiteral("000123"))), QStringLiteral("02"));

    // The message cancelled elsewhere while the question is open: the
    // document is back at READY without its reference; the refusal says the
    // message is no longer queued, not that the document is gone.
    script.clear();
    script.answer(0).meanwhile(
        [&] { home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01', snrf = NULL WHERE snrf = 'S1'")); });
    w.widgets().cmdProses->click();
    QCOMPARE(script.prompts().last(),
             QStringLiteral("Pesan EDIFACT dengan SNRF S1 sudah tidak ada dalam antrian lagi (sudah dibatalkan atau "
                            "dikirim).\r\nPembatalan dokumen EDIFACT tidak dapat diproses."));
    QCOMPARE(status(home, RkspFixture::carOf(QStringLiteral("000123"))), QStringLiteral("01"));

    // The document itself deleted while the question is open (its message
    // may still wait in the queue): told as gone.
    const QString third = RkspFixture::carOf(QStringLiteral("000125"));
    CommFixture::addDocument(home, third, QStringLiteral("02"), QStringLiteral("S3"));
    frmDokunq again;
    QCOMPARE(again.widgets().lvQueued->model()->index(0, 1).data().toString(), QStringLiteral("000125"));
    script.clear();
    script.answer(0).meanwhile([&] { home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {third}); });
    again.widgets().cmdProses->click();
    QCOMPARE(script.prompts().last(),
             QStringLiteral("Dokumen ini sudah tidak ada lagi.\r\nPembatalan dokumen EDIFACT tidak dapat diproses."));
}

void TestEdiWindows::cancelWindowCancelsThroughTranslator()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    CommFixture::addPartner(home);
    const QString snrf = CommFixture::queueFixture(home, 2);
    QVERIFY(!snrf.isEmpty());
    CommFixture::addDocument(home, CommFixture::kCar, QStringLiteral("02"), snrf);

    DialogScript script;
    frmDokunq w;
    const auto& ui = w.widgets();
    QTreeView* list = ui.lvQueued;
    QCOMPARE(count(list), 1);
    script.answer(0);
    // A double-click does what "Proses" does.
    Q_EMIT list->doubleClicked(list->model()->index(0, 0));
    QCOMPARE(status(home, CommFixture::kCar), QStringLiteral("01"));
    QCOMPARE(count(list), 0);
    QCOMPARE(script.prompts().last(), QStringLiteral("Pembatalan dokumen EDIFACT sukses."));
}

// Two documents queued under one reference: the other's message made by
// another copy of the program, whose translator numbers its own. The cancel
// takes the document chosen in the list; the other stays queued under its
// reference, its message still waiting in the other translator's queue.
void TestEdiWindows::cancelWindowTakesTheChosenDocumentOnly()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    CommFixture::addPartner(home);
    const QString snrf = CommFixture::queueFixture(home, 2);
    QVERIFY(!snrf.isEmpty());
    const QString other = QStringLiteral("04010065432120240306700001");
    CommFixture::addDocument(home, other, QStringLiteral("02"), snrf, QStringLiteral("957"));
    CommFixture::addDocument(home, CommFixture::kCar, QStringLiteral("02"), snrf);

    DialogScript script;
    frmDokunq w;
    QTreeView* list = w.widgets().lvQueued;
    QCOMPARE(count(list), 2);
    int chosen = -1;
    for (int r = 0; r < count(list); ++r)
        if (list->model()->index(r, 0).data().toString() == QLatin1String("RKSP"))
            chosen = r;
    QVERIFY(chosen >= 0);
    list->setCurrentIndex(list->model()->index(chosen, 0));
    script.answer(0);
    w.widgets().cmdProses->click();
    QCOMPARE(script.prompts().last(), QStringLiteral("Pembatalan dokumen EDIFACT sukses."));
    QCOMPARE(status(home, CommFixture::kCar), QStringLiteral("01"));
    QCOMPARE(status(home, other), QStringLiteral("02"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE car = ?"), {other}).toString(), snrf);
    QCOMPARE(count(list), 1);
}

void TestEdiWindows::consoleListsEveryFamily()
{
    TestHome home;
    CommFixture::addDocument(home, RkspFixture::carOf(QStringLiteral("000123")), QStringLiteral("02"),
                             QStringLiteral("S1"));
    CommFixture::addDocument(home, QStringLiteral("04010065432120240306700001"), QStringLiteral("02"),
                             QStringLiteral("S2"), QStringLiteral("957"));
    CommFixture::addDocument(home, RkspFixture::carOf(QStringLiteral("000124")), QStringLiteral("01"));
    // The other families' tables, as their subsystems keep them.
    home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblStatusKom (snrf TEXT, Status TEXT, jndokumen TEXT, "
                             "kodekirim TEXT, car TEXT, kdkpbc TEXT)"));
    home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblOutManHeader (car TEXT, nmangk TEXT)"));
    home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblInManHeader (car TEXT, nmangk TEXT)"));
    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, nmangk) VALUES ('04030099887720240117000046', 'KM KELUAR')"));
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (snrf, Status, jndokumen, kodekirim, car, kdkpbc) VALUES "
                             "(' M1 ', '02', 'OUT', 'Perubahan', '04030099887720240117000046', '040300'), "
                             "('M2', ' 02 ', ' in ', 'original ', '04030099887720240116000045', '040300'), "
                             "('M3', '03', 'IN', 'Original', '04030099887720240116000047', '040300')"));
    home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblHeaderBayplanBkr (noaju TEXT, tgaju TEXT, nmkapal TEXT, "
                             "kdto TEXT, snrf TEXT, status TEXT)"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, nmkapal, kdto, snrf, status) VALUES "
                             "('0000000001', '2024-01-20', 'KM BAY', 'TO1', 'B1', '02')"));

    DialogScript script;
    frmKom w;
    const auto& ui = w.widgets();
    QCOMPARE(w.windowTitle(), QStringLiteral("Komunikasi: Pengiriman dan Penerimaan Dokumen"));
    QCOMPARE(rows(ui.lvQueued),
             QStringList({QStringLiteral("RKSP|000123|05-03-2024|KM CONTOH|040300|S1|QUEUED"),
                          QStringLiteral("JKSP|700001|06-03-2024|KM CONTOH|040300|S2|QUEUED"),
                          QStringLiteral("OM Perubahan|000046|17/01/2024|KM KELUAR |040300|M1|QUEUED"),
                          QStringLiteral("IM Original |000045|16/01/2024| |040300|M2|QUEUED"),
                          QStringLiteral("Bayplan|0000000001|2024-01-20|KM BAY|TO1|B1|QUEUED")}));
    QCOMPARE(script.count(), 0);
}

void TestEdiWindows::consoleAnswerNoChangesNothing()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;
    frmKom w;
    script.answer(1);
    w.widgets().cmdProses->click();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Anda ingin melakukan komunikasi ?")});
    QCOMPARE(script.last().buttonSet, 4);
    QVERIFY(!QFileInfo::exists(CommFixture::translatorFile(home, QStringLiteral("STDCOM.STA"))));
    QVERIFY(w.isEnabled());
}

// A document an open entry window holds with typed input is not queued from
// the generation window beside it: what is queued would not carry the
// typing, and the entry window's save would then be refused by the stored
// status. The clerk saves or cancels there first.
void TestEdiWindows::queueWaitsForTheEntryWindowsTyping()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;
    const ReadyRksp saved(home);
    QVERIFY(!saved.car.isEmpty());

    frmRKSP entry;
    entry.ShowChosenDocument(saved.car);
    QCOMPARE(entry.currentCar(), saved.car);
    frmGenRKSP gen;
    QCOMPARE(count(gen.widgets().lvRKSP), 1);
    const QString stored = home.scalar(QStringLiteral("SELECT nmnahkoda || '|' || status || '|' || COALESCE(snrf, '') "
                                                      "FROM tblHeaderPKK WHERE car = ?"), {saved.car}).toString();
    entry.findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(int(EditButton)))->click();
    entry.widgets().txtNmnahkoda->setText(QStringLiteral("NAHKODA BARU"));
    entry.widgets().txtNmnahkoda->setModified(true);
    script.clear();
    script.answer(0);
    gen.widgets().cmdProses->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmnahkoda || '|' || status || '|' || COALESCE(snrf, '') "
                                        "FROM tblHeaderPKK WHERE car = ?"), {saved.car}).toString(), stored);
    QCOMPARE(count(gen.widgets().lvRKSP), 1);

    // Cancelled there, the document is queued.
    entry.findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(int(CancelButton)))->click();
    script.clear();
    script.answer(0);
    gen.widgets().cmdProses->click();
    QVERIFY2(script.prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")), qPrintable(script.prompts().join(u'/')));
    QCOMPARE(status(home, saved.car), QStringLiteral("02"));
}

// While the generation window's question is open another copy of the
// program deletes the RKSP, and another is stored under its key (as a
// transfer file's restore stores one): "Ya" queues nothing, the clerk is
// told, and the new document stays READY.
void TestEdiWindows::queueOfADocumentStoredAnewMeanwhile()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;
    const ReadyRksp saved(home);
    QVERIFY(!saved.car.isEmpty());
    for (const char* table : {"tblHeaderPKK", "tblDetilPKK"})
        home.exec(QStringLiteral("CREATE TABLE kept_%1 AS SELECT * FROM %1 WHERE car = ?").arg(QLatin1String(table)), {saved.car});
    OtherCopyProcess other(home);
    frmGenRKSP gen;
    QCOMPARE(count(gen.widgets().lvRKSP), 1);
    script.answer(0).meanwhile([&] {
        QVERIFY2(other.run({QStringLiteral("rksp-delete"), saved.car}) == 0, qPrintable(other.error()));
        for (const char* table : {"tblHeaderPKK", "tblDetilPKK"})
            home.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM kept_%1").arg(QLatin1String(table)));
        home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmnahkoda = 'NAHKODA LAIN' WHERE car = ?"), {saved.car});
    });
    gen.widgets().cmdProses->click();
    QCOMPARE(script.prompts().last(), QueueRows::ChangedSinceAsked());
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmnahkoda || '|' || status FROM tblHeaderPKK WHERE car = ?"), {saved.car})
                 .toString(),
             QStringLiteral("NAHKODA LAIN|01"));
}

// While the generation window's question is open the document is deleted
// (whole, or an RKSP's arrival rows alone): "Ya" says the document is no
// longer there, not that it was changed, and writes and queues nothing.
void TestEdiWindows::queueOfADocumentDeletedMeanwhile_data()
{
    QTest::addColumn<bool>("jksp");
    QTest::addColumn<QStringList>("deletes");
    QTest::newRow("RKSP") << false << QStringList{"DELETE FROM tblHeaderPKK", "DELETE FROM tblDetilPKK"};
    QTest::newRow("RKSP, its arrival rows") << false << QStringList{"DELETE FROM tblDetilPKK"};
    QTest::newRow("JKSP") << true << QStringList{"DELETE FROM tblHeaderPKK", "DELETE FROM tblDetilPKK"};
}

void TestEdiWindows::queueOfADocumentDeletedMeanwhile()
{
    QFETCH(bool, jksp);
    QFETCH(QStringList, deletes);
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;
    if (jksp) {
        CommFixture::addDocument(home, QStringLiteral("04010065432120240306700001"), QStringLiteral("01"), QString(),
                                 QStringLiteral("957"));
    } else {
        const ReadyRksp saved(home);
        QVERIFY(!saved.car.isEmpty());
    }
    const auto files = [&] {
        QStringList out;
        for (const char* name : {"ipdata/DOKRKSP.FLT", "DOKRKSP.FLT", "STDQ.STA"}) {
            QFile f(CommFixture::translatorFile(home, QLatin1String(name)));
            out << (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("-"));
        }
        return out;
    };
    const QStringList before = files();
    script.answer(0).meanwhile([&] {
        for (const QString& sql : deletes)
            home.exec(sql);
    });
    if (jksp) {
        frmGenJKSP gen;
        QCOMPARE(count(gen.widgets().lvJKSP), 1);
        gen.widgets().cmdProses->click();
    } else {
        frmGenRKSP gen;
        QCOMPARE(count(gen.widgets().lvRKSP), 1);
        gen.widgets().cmdProses->click();
    }
    QCOMPARE(script.prompts().last(),
             QStringLiteral("Data ini tidak dapat diproses.\r\nIdentitas data pengguna telah berubah."));
    QCOMPARE(files(), before);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(status) FROM tblHeaderPKK")).toString(),
             deletes.size() == 1 ? QStringLiteral("01") : QString());
}

// The document is deleted and stored anew under its key (another ship's
// name) after the list was read and before "Proses": the line the clerk
// chose shows the old document, so nothing is asked or queued; the list is
// read again and shows the document as stored.
void TestEdiWindows::queueOfALineReplacedSinceTheListWasRead()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;
    const ReadyRksp saved(home);
    QVERIFY(!saved.car.isEmpty());
    frmGenRKSP gen;
    QTreeView* list = gen.widgets().lvRKSP;
    QCOMPARE(count(list), 1);
    QCOMPARE(list->model()->index(0, 2).data().toString(), QStringLiteral("KAPAL EMPAT"));
    for (const char* table : {"tblDetilPKK", "tblHeaderPKK"}) {
        home.exec(QStringLiteral("CREATE TABLE kept_%1 AS SELECT * FROM %1 WHERE car = ?").arg(QLatin1String(table)), {saved.car});
        home.exec(QStringLiteral("DELETE FROM %1 WHERE car = ?").arg(QLatin1String(table)), {saved.car});
    }
    for (const char* table : {"tblHeaderPKK", "tblDetilPKK"})
        home.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM kept_%1").arg(QLatin1String(table)));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'KAPAL LAIN' WHERE car = ?"), {saved.car});

    script.answer(0);
    gen.widgets().cmdProses->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {saved.car}).toString(),
             QStringLiteral("01"));
    QCOMPARE(count(list), 1);
    QCOMPARE(list->model()->index(0, 2).data().toString(), QStringLiteral("KAPAL LAIN"));
    QCOMPARE(list->currentIndex().row(), 0);
}

// An RKSP with two arrivals is listed on two lines; the second, chosen and
// unchanged, goes on to the question.
void TestEdiWindows::secondLineOfADocumentListedTwiceIsAsked()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;
    const ReadyRksp saved(home);
    QVERIFY(!saved.car.isEmpty());
    home.exec(QStringLiteral("CREATE TABLE second AS SELECT * FROM tblDetilPKK WHERE car = ?"), {saved.car});
    home.exec(QStringLiteral("UPDATE second SET nodatang = nodatang || 'B', tgtiba = '2026-12-30'"));
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK SELECT * FROM second"));
    frmGenRKSP gen;
    QTreeView* list = gen.widgets().lvRKSP;
    QCOMPARE(count(list), 2);
    QVERIFY(list->model()->index(0, 3).data() != list->model()->index(1, 3).data());
    list->setCurrentIndex(list->model()->index(1, 0));
    script.answer(MBoxAnswer::Tidak);
    gen.widgets().cmdProses->click();
    QCOMPARE(script.count(), 1);
    QVERIFY2(script.last().prompt.contains(QStringLiteral("akan dikirim")), qPrintable(script.last().prompt));
    QCOMPARE(list->currentIndex().row(), 1);
}

void TestEdiWindows::wholeRoadFromReadyToBc10()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    DialogScript script;

    // Stored and checked: READY.
    const ReadyRksp saved(home);
    QVERIFY(!saved.car.isEmpty());
    QCOMPARE(status(home, saved.car), QStringLiteral("01"));

    // Generated and queued from the generation window.
    script.clear();
    {
        frmGenRKSP gen;
        QTreeView* list = gen.widgets().lvRKSP;
        QCOMPARE(count(list), 1);
        script.answer(0);
        gen.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")), qPrintable(script.prompts().join(u'/')));
        QCOMPARE(count(list), 0);
    }
    QCOMPARE(status(home, saved.car), QStringLiteral("02"));
    const QString snrf = home.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE car = ?"), {saved.car}).toString();
    QVERIFY(!snrf.isEmpty());

    // The communication run from the console: sent, answered, extracted.
    script.clear();
    {
        frmKom kom;
        QTreeWidget* list = kom.widgets().lvQueued;
        QCOMPARE(rows(list), QStringList{QStringLiteral("RKSP|000123|05-03-2024|KAPAL EMPAT|040300|") + snrf
                                         + QStringLiteral("|QUEUED")});
        script.answer(0);
        kom.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList({QStringLiteral("Anda ingin melakukan komunikasi ?"),
                                                QStringLiteral("Ada respon RKSP/JKSP diterima."),
                                                QStringLiteral("Proses komunikasi selesai.")}));
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(kom.isEnabled());
    }
    QCOMPARE(status(home, saved.car), QStringLiteral("05"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nobc FROM tblDetilPKK WHERE car = ?"), {saved.car}).toString(),
             QStringLiteral("000001"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgbc FROM tblDetilPKK WHERE car = ?"), {saved.car}).toString(),
             QStringLiteral("2026-12-11"));

    // And the log shows the run with the document sent and its answer.
    frmLogKom log;
    QTreeView* entries = log.widgets().lvWaktu;
    QCOMPARE(count(entries), 1);
    entries->setCurrentIndex(entries->model()->index(0, 0));
    QCOMPARE(rows(log.widgets().lvDetil),
             QStringList({QStringLiteral("KIRIM:|RKSP|000123|05-03-2024|SENT"),
                          QStringLiteral("TERIMA:|BC 1.0|000001|11-12-2026|TRANSLATED")}));
}


// Two copies of the program on one database, each with its own translator
// folder: their translators number their messages apart and here give the
// same reference to two RKSPs, the first queued by the other copy, the
// second by this one. This copy's cancel window refuses the other copy's
// document (this translator would take the second RKSP's message out of its
// queue and put the first back to READY while its message still waits in
// the other queue), and cancels its own; this copy's communication run moves
// only the RKSP its own translator queued, and the other copy's run its own.
void TestEdiWindows::messagesOfTwoTranslatorsUnderOneReference()
{
    TestHome home;
    QVERIFY(CommFixture::install(home));
    const ReadyRksp saved(home);
    QVERIFY(!saved.car.isEmpty());
    const QString theirs = saved.car;
    const QString ours = theirs.left(20) + QStringLiteral("000124");
    home.exec(QStringLiteral("CREATE TEMP TABLE h AS SELECT * FROM tblHeaderPKK WHERE car = ?"), {theirs});
    home.exec(QStringLiteral("UPDATE h SET car = ?, noaju = '000124'"), {ours});
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK SELECT * FROM h"));
    home.exec(QStringLiteral("CREATE TEMP TABLE d AS SELECT * FROM tblDetilPKK WHERE car = ?"), {theirs});
    home.exec(QStringLiteral("UPDATE d SET car = ?, nodatang = '000124'"), {ours});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK SELECT * FROM d"));

    OtherCopyProcess copy(home);
    QProcess install;
    install.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), copy.folder()});
    QVERIFY(install.waitForFinished(20000) && install.exitCode() == 0);
    QVERIFY2(copy.run({QStringLiteral("rksp-queue"), theirs}) == 0, qPrintable(copy.error()));
    DialogScript script;
    {
        frmGenRKSP gen;
        QTreeView* list = gen.widgets().lvRKSP;
        QCOMPARE(count(list), 1);
        script.answer(0);
        gen.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains(QStringLiteral("Bentuk EDIFACT sukses.")), qPrintable(script.prompts().join(u'/')));
    }
    const auto snrfOf = [&](const QString& car) {
        return home.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
    };
    const QString snrf = snrfOf(ours);
    QVERIFY(!snrf.isEmpty());
    QCOMPARE(snrfOf(theirs), snrf);
    const QString ourMessage = CommFixture::translatorFile(home, QStringLiteral("queue/") + snrf + QStringLiteral(".msg"));
    QVERIFY(QFileInfo::exists(ourMessage));

    {
        frmDokunq w;
        QTreeView* list = w.widgets().lvQueued;
        QCOMPARE(count(list), 2);
        const auto cancel = [&](const QString& car) {
            for (int r = 0; r < count(list); ++r)
                if (list->model()->index(r, 1).data().toString() == car.right(6))
                    list->setCurrentIndex(list->model()->index(r, 0));
            script.clear();
            script.answer(0);
            w.widgets().cmdProses->click();
        };
        cancel(theirs);
        QVERIFY2(script.prompts().last().startsWith(QStringLiteral("Pesan EDIFACT dokumen ini diantrikan oleh translator lain")),
                 qPrintable(script.prompts().last()));
        QCOMPARE(status(home, theirs), QStringLiteral("02"));
        QCOMPARE(status(home, ours), QStringLiteral("02"));
        QVERIFY(QFileInfo::exists(ourMessage));
        QCOMPARE(count(list), 2);
    }

    (void)CommRun::RunCommunication();
    QCOMPARE(status(home, theirs), QStringLiteral("02"));
    QVERIFY2(status(home, ours).toInt() > 2, qPrintable(status(home, ours)));
    QVERIFY2(copy.run({QStringLiteral("comm-run")}) == 0, qPrintable(copy.error()));
    QVERIFY2(status(home, theirs).toInt() > 2, qPrintable(status(home, theirs)));
}


// A line chosen by a click and then the arrow key; its message is then sent
// by another copy of the program (a process of its own). "Proses" asks the
// clerk to choose again, not about a message no longer queued, and the list
// shows what stands now; nothing is cancelled.
void TestEdiWindows::cancelWindowAsksAgainForALineSentElsewhere()
{
    TestHome home;
    const QString first = RkspFixture::carOf(QStringLiteral("000123"));
    const QString second = RkspFixture::carOf(QStringLiteral("000124"));
    CommFixture::addDocument(home, first, QStringLiteral("02"), QStringLiteral("S1"));
    CommFixture::addDocument(home, second, QStringLiteral("02"), QStringLiteral("S2"));
    DialogScript script;
    frmDokunq w;
    w.show();
    QTreeView* list = w.widgets().lvQueued;
    QCOMPARE(count(list), 2);
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("000123"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 1)).center());
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);

    OtherCopyProcess copy(home);
    QVERIFY(copy.hold(QStringLiteral("ARRIVAL"), first, QStringLiteral("status=03")));
    QVERIFY(copy.release(true));
    w.widgets().cmdProses->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
    QCOMPARE(rows(list), QStringList{QStringLiteral("RKSP|000124|05-03-2024|KM CONTOH|040300|AG1|S2|QUEUED")});
    QCOMPARE(status(home, first), QStringLiteral("03"));
    QCOMPARE(status(home, second), QStringLiteral("02"));
}

QTEST_MAIN(TestEdiWindows)
#include "test_edi_windows.moc"
