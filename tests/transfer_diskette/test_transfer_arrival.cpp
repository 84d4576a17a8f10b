#include "failingfiles.h"
#include "guitest.h"
#include "heldbyanother.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"
#include "testhome.h"
#include "transferfixture.h"

#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "transfer/backupwindows/registertransfer.h"
#include "transfer/diskette/registertransferdiskette.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "transfer/diskette/ui_frmlihattransfer.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/ui_frmtran2disc.h"
#include "transfer/diskette/transferarrival.h"
#include "arrival/exchange/arrivalloader.h"
#include "common/data/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace TransferFixture;

class TestTransferArrival : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void restoreRefusesARecordLeftOutOrGivenTwice_data();
    void restoreRefusesARecordLeftOutOrGivenTwice();
    void listKeepsToTheAgentAndLeavesEditOut_data();
    void listKeepsToTheAgentAndLeavesEditOut();
    void transferWritesThePairAndRestoreBringsTheRowsBack();
    void everyColumnArrivesAsSentOrAsNamed_data();
    void everyColumnArrivesAsSentOrAsNamed();
    void refusalsAndCancelWriteNothing();
    void letterListsOnlyTheDocumentsInTheFile();
    void letterGoesWithTheFileItDescribes();
    void workFileWrittenAnewDuringTheLettersQuestion();
    void letterAndFileOfOneMomentBesideAnotherCopy_data();
    void letterAndFileOfOneMomentBesideAnotherCopy();
    void transferRefusesADocumentWhoseStatusChanged();
    void restoreWithoutFlatFileLoadsNothing();
    void restoreRefusesACutLastLine_data();
    void restoreRefusesACutLastLine();
    void restoreWhileTheDatabaseIsHeld();
    void restoreLeavesRowsHeldWithoutTheirHeader();
    void restoreBesideAnotherCopyRestoringTheSameFile();
    void restoreFormOpensTheRestoreWindowOnTheFile();
    void menuShowsTheRestoreWindowInItsOwnForm();
    void coverLetterKeepsColumnsApart();
    void menuFormsOfTheWindow();
};

void TestTransferArrival::listKeepsToTheAgentAndLeavesEditOut_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("QAV sees every agent")
        << "QAV" << QStringList{"000001 READY", "000002 RECEIVED", "000006 BC 1.0", "000003 BC 1.0"};
    QTest::newRow("an agent sees its own") << "AG2" << QStringList{"000003 BC 1.0"};
}

void TestTransferArrival::listKeepsToTheAgentAndLeavesEditOut()
{
    QFETCH(QString, user);
    QFETCH(QStringList, shown);
    TestHome home;
    setUp(home, user);
    addDocument(home, "040300REG00120240305000001", "000001", "781", "01");
    addDocument(home, "040300REG00120240305000002", "000002", "957", "06");
    addDocument(home, "040300REG00220240305000003", "000003", "781", "05", "AG2");
    addDocument(home, "040300REG00120240305000004", "000004", "781", "00");
    // Codes an older database stored with a blank: EDIT stays out, BC 1.0 is BC 1.0.
    addDocument(home, "040300REG00120240305000005", "000005", "781", "00 ");
    addDocument(home, "040300REG00120240305000006", "000006", "781", " 05");
    DialogScript script;
    frmTran2Disc w;
    const auto& ui = w.widgets();
    auto* list = ui.lvTran2Disc;
    QStringList got;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        got << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(6);
    QCOMPARE(got, shown);
    QCOMPARE(list->topLevelItem(0)->text(1), QString("05-03-2024"));
    QCOMPARE(TransferArrival::StatusWord("42"), QString());
}

void TestTransferArrival::transferWritesThePairAndRestoreBringsTheRowsBack()
{
    QTemporaryDir out;
    const QString name = out.filePath("kirim");
    const QString carried = "car, noaju, tgaju, kdkpbc, kddok, nmkapal, regkapal, kdagen, pelasal, pelbkr";
    const QString carriedRows = "car, nodatang, tgdatang, novoy, tgtiba, jamtiba, tgjalan, jamjalan";
    QStringList headers, arrivals;
    {
        TestHome home;
        setUp(home);
        addDocument(home, "040300REG00120240305000001", "000001", "781", "01", "AG1", 2);
        addDocument(home, "040300REG00120240305700001", "700001", "957", "05");
        addDocument(home, "040300REG00120240305000009", "000009", "781", "01");
        headers = rows(home.db(), "tblHeaderPKK WHERE car <> '040300REG00120240305000009'", carried);
        arrivals = rows(home.db(), "tblDetilPKK WHERE car <> '040300REG00120240305000009'", carriedRows);

        DialogScript script;
        frmTran2Disc w;
        const auto& ui = w.widgets();
        auto* list = ui.lvTran2Disc;
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        list->topLevelItem(2)->setCheckState(0, Qt::Checked);
        script.answer(0).answer(name);
        w.cmdProses_Click();
        QCOMPARE(script.prompts(), (QStringList{"Transfer 2 dokumen yang Anda pilih ke disket. Anda yakin ?",
                                                "All Flat Files", "Transfer Selesai."}));
        QCOMPARE(script.shown().at(1).kind, DialogRequest::SaveFile);
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(ui.Label8->text(), QString("0"));

        const QByteArray flat = readBytes(name + ".flt");
        QCOMPARE(flat, readBytes(home.file("TEMP.FLT")));
        QCOMPARE(flat.count("ENV00101"), 2);
        QVERIFY(flat.contains("EDIGATEWAY"));

        const QList<TransferArrival::Row> all = TransferArrival::List("QAV");
        Notices notices;
        const TransferArrival::Letter letter = TransferArrival::LetterFor({all[0], all[2]}, notices);
        QVERIFY(notices.isEmpty());
        QStringList lines;
        for (const auto& l : letter.rows)
            lines << QStringList{l.no, l.kddok, l.car, l.nmkapal, l.jumlah}.join('|');
        QCOMPARE(lines, (QStringList{"1|RKSP|040300-REG001-05-03-2024-000001|KAPAL CONTOH|2",
                                     "2|JKSP|040300-REG001-05-03-2024-700001|KAPAL CONTOH|1"}));
        QCOMPARE(letter.npwp, QString("01.234.567.8-901.234"));
        QCOMPARE(letter.city, QString("JAKARTA"));

        const QString text = QString::fromLatin1(readBytes(name + ".txt"));
        for (const char* s : {"SURAT PENGANTAR TRANSFER RKSP/JKSP DISKET", "PT AGEN SATU", "01.234.567.8-901.234",
                              "040300-REG001-05-03-2024-700001", "Total Dokumen :", "JAKARTA"})
            QVERIFY2(text.contains(QLatin1String(s)), s);
    }
    // The receiving installation.
    TestHome home;
    setUp(home);
    DialogScript script;
    frmLihatTransfer r;
    QVERIFY(r.setFolder(out.path()));
    auto* files = r.widgets().File1;
    QCOMPARE(files->count(), 1);
    files->setCurrentRow(0);
    r.cmdshow_Click();
    QVERIFY(r.widgets().RTxtReport->toPlainText().contains("SURAT PENGANTAR"));
    script.answer(0);
    r.cmdRestore_Click();
    QCOMPARE(script.prompts(), (QStringList{"Data RKSP/JKSP di disket akan ditransfer ke harddisk. Anda yakin ?",
                                            "Proses loading selesai."}));
    QCOMPARE(rows(home.db(), "tblHeaderPKK", carried), headers);
    QCOMPARE(rows(home.db(), "tblDetilPKK", carriedRows), arrivals);

    // A second restore finds both documents present.
    script.clear();
    script.answer(0);
    r.cmdRestore_Click();
    QCOMPARE(script.prompts().mid(1, 2),
             (QStringList{"Data dengan nomor pengajuan = '040300REG00120240305000001' sudah ada di database!",
                          "Data dengan nomor pengajuan = '040300REG00120240305700001' sudah ada di database!"}));
}

void TestTransferArrival::everyColumnArrivesAsSentOrAsNamed_data()
{
    QTest::addColumn<QString>("mark006");
    QTest::addColumn<QString>("description");  // as it arrives
    QTest::newRow("description sent") << "1" << "Catatan  kapal ";
    QTest::newRow("no description line") << "0" << " ";
}

// An RKSP with two arrival rows, every column filled, sent through the
// window to a diskette folder and loaded by the restore window of a second
// program folder, compared column by column: each column the file carries
// arrives as sent; the others take what the load gives a new document.
void TestTransferArrival::everyColumnArrivesAsSentOrAsNamed()
{
    QFETCH(QString, mark006);
    QFETCH(QString, description);
    const QString car = "040300REG00120240305000001";
    auto configure = [&mark006](TestHome& home) {
        setUp(home);
        home.exec("UPDATE tblconfigurasi SET mark = ? WHERE code = '006'", {mark006});
        LoadConfigMarks();
    };
    QTemporaryDir out;
    QStringList header, arrivals;
    {
        TestHome home;
        configure(home);
        home.exec("INSERT INTO tblHeaderPKK VALUES (?, '000001', '2024-03-05', '040300', 'NAHKODA SATU', '781', "
                  "'2024-03-04', '09:30:00', '1', '05', 'KM SAMUDRA', 'REG1', 'CSGN1', 1500.25, 150.5, 7.25, 8.5, "
                  "'AG1', '012345678901234', 'PT AGEN SATU', 'JL PELABUHAN 1', 'ID', 'SGSIN', 'IDJKT', 'MYPKG', "
                  "'IDTPP', 'IDSUB', '000000000123', '05/03/2024', '10:00', 'K01', 'Catatan  kapal ')",
                  {car});
        for (const char* no : {"000001", "000002"})
            home.exec("INSERT INTO tblDetilPKK VALUES (?, ?, '2024-03-06', '000500', '2024-03-06', ?, 'VD01', "
                      "'2024-03-01', '06:00', '2024-03-07', '14:05', '2024-03-09', '08:00', '040300', '2024-03-06', "
                      "'11:00', ?, 'CATATAN BC', 'NOTE2', '2024-03-09')",
                      {car, QString(no), QString("V") + no, car});
        header = rows(home.db(), "tblHeaderPKK");
        arrivals = rows(home.db(), "tblDetilPKK");
        DialogScript script;
        frmTran2Disc w;
        w.widgets().lvTran2Disc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0).answer(out.filePath("kirim"));
        w.cmdProses_Click();
        QCOMPARE(script.prompts().last(), QString("Transfer Selesai."));
    }
    TestHome home;
    configure(home);
    DialogScript script;
    frmLihatTransfer r;
    QVERIFY(r.setFolder(out.path()));
    r.widgets().File1->setCurrentRow(0);
    script.answer(0);
    r.cmdRestore_Click();
    QCOMPARE(script.prompts().last(), QString("Proses loading selesai."));

    // What the file cannot carry: the receiver's own status, translator
    // reference and send time; the call sign; the port of loading (the file
    // repeats the port of origin there); the seconds of the document time;
    // the arrival rows' BC 1.0 answer, departure voyage and voyage time.
    const QString jamkirim = home.scalar("SELECT jamkirim FROM tblHeaderPKK").toString();
    QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d$").match(jamkirim).hasMatch(), qPrintable(jamkirim));
    QStringList sentHeader = header.first().split('|');
    const QStringList names = {"car", "noaju", "tgaju", "kdkpbc", "nmnahkoda", "kddok", "tgdok", "jamdok", "moda",
                               "status", "nmkapal", "regkapal", "callsign", "grtkapal", "loakapal", "haluan",
                               "buritan", "kdagen", "idagen", "nmagen", "almagen", "flagvoy", "pelasal", "pelmuat",
                               "pelakhir", "pelbkr", "pelnext", "snrf", "tgkirim", "jamkirim", "kade", "description"};
    QCOMPARE(sentHeader.size(), names.size());
    const QHash<QString, QString> named{{"jamdok", "09:30"}, {"status", "00"},        {"callsign", " "},
                                        {"pelmuat", "SGSIN"}, {"snrf", ""},           {"tgkirim", "05/03/2024"},
                                        {"jamkirim", jamkirim}, {"description", description}};
    for (int i = 0; i < names.size(); ++i)
        if (named.contains(names[i]))
            sentHeader[i] = named.value(names[i]);
    QCOMPARE(rows(home.db(), "tblHeaderPKK"), QStringList{sentHeader.join('|')});

    QStringList expectedRows;
    for (const QString& row : arrivals) {
        QStringList v = row.split('|');
        // nobc, tgbc, novoydep, jamvoy, kdkpbc, tgrespon, jamrespon,
        // carrespon, note1, note2, tgdepvoy
        for (int i : {3, 4, 6, 8, 13, 14, 15, 16, 17, 18, 19})
            v[i] = "<null>";
        expectedRows << v.join('|');
    }
    QCOMPARE(rows(home.db(), "tblDetilPKK"), expectedRows);
}

void TestTransferArrival::refusalsAndCancelWriteNothing()
{
    TestHome home;
    setUp(home);
    DialogScript script;
    {
        frmTran2Disc empty;
        empty.cmdProses_Click();
        QCOMPARE(script.prompts(), QStringList{"Tidak ada dokumen siap dipilih."});
    }
    addDocument(home, "040300REG00120240305000001", "000001", "781", "01");
    frmTran2Disc w;
    const auto& ui = w.widgets();
    auto* list = ui.lvTran2Disc;
    script.clear();
    w.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList{"Belum ada data dipilih."});

    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.clear();
    script.answer(1);  // "Tidak": the ticks go
    w.cmdProses_Click();
    QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);

    // The dialog left on its pattern: nothing written, the ticks stay.
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.clear();
    script.answer(0).answer(home.file("*.txt"));
    w.cmdProses_Click();
    QCOMPARE(script.count(), 2);
    QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
    QVERIFY(!QFile::exists(home.file("TEMP.FLT")));

    // A folder that is not there: the diskette's message, no "Transfer Selesai.".
    script.clear();
    script.answer(0).answer(home.file("nowhere/kirim"));
    w.cmdProses_Click();
    QVERIFY2(script.prompts().contains("Disket belum siap!"), qPrintable(script.prompts().join('|')));
    QVERIFY(!script.prompts().contains("Transfer Selesai."));
    QVERIFY(!QFile::exists(home.file("nowhere/kirim.flt")));

    // A replacement declined: the existing pair stays, its letter too, no
    // "Transfer Selesai.".
    QDir().mkpath(home.file("out"));
    for (const char* f : {"out/kirim.flt", "out/kirim.txt"}) {
        QFile old(home.file(QLatin1String(f)));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("OLD");
    }
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.clear();
    script.answer(0).answer(home.file("out/kirim")).answer(int(MsgBoxResult::No));
    w.cmdProses_Click();
    QVERIFY(!script.prompts().contains("Transfer Selesai."));
    QCOMPARE(readBytes(home.file("out/kirim.flt")), QByteArray("OLD"));
    QCOMPARE(readBytes(home.file("out/kirim.txt")), QByteArray("OLD"));

    // The ticked document deleted in the entry window meanwhile: refused
    // before anything is written, the diskette's pair stays, the list is
    // filled anew.
    const QByteArray letter = readBytes(home.file("out/kirim.txt"));
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    home.exec("DELETE FROM tblDetilPKK");
    home.exec("DELETE FROM tblHeaderPKK");
    script.clear();
    script.answer(0).answer(home.file("out/kirim"));
    w.cmdProses_Click();
    QCOMPARE(script.prompts().value(2), QString("Dokumen berikut sudah tidak ada lagi atau statusnya berubah:\r\n"
                                                "000001 (dihapus atau dinomori ulang)\r\nTidak ada yang "
                                                "ditransfer. Daftar diisi ulang; pilih lagi dokumen yang akan ditransfer."));
    QCOMPARE(script.count(), 3);
    QCOMPARE(readBytes(home.file("out/kirim.flt")), QByteArray("OLD"));
    QCOMPARE(readBytes(home.file("out/kirim.txt")), letter);
    QCOMPARE(list->topLevelItemCount(), 0);
}

// A ticked document the flat file cannot hold is told and left out of the
// file; the letter beside the file lists the documents the file holds.
void TestTransferArrival::letterListsOnlyTheDocumentsInTheFile()
{
    TestHome home;
    setUp(home);
    addDocument(home, "040300REG00120240305000001", "000001", "781", "01");
    addDocument(home, "040300REG00120240305000002", "000002", "781", "01");
    home.exec("UPDATE tblHeaderPKK SET nmkapal = ? WHERE noaju = '000002'", {QStringLiteral("KAPAL \u2713")});
    QTemporaryDir out;
    const QString name = out.filePath("kirim");
    DialogScript script;
    frmTran2Disc w;
    auto* list = w.widgets().lvTran2Disc;
    QCOMPARE(list->topLevelItemCount(), 2);
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    script.answer(0).answer(name);
    w.cmdProses_Click();
    const QByteArray flat = readBytes(name + ".flt");
    QCOMPARE(flat.count("ENV00101"), 1);
    QVERIFY(flat.contains("040300REG00120240305000001"));
    const QString letter = QString::fromLatin1(readBytes(name + ".txt"));
    QVERIFY2(letter.contains("05-03-2024-000001"), qPrintable(letter));
    QVERIFY2(!letter.contains("05-03-2024-000002"), qPrintable(letter));
    QVERIFY2(script.prompts().value(2).startsWith("Tidak Siap untuk Pembuatan Flatfile: RKSP 040300REG00120240305000002"),
             qPrintable(script.prompts().join('|')));
}

// The letter tells what the flat file holds: a ship renamed while the
// replacement of the pair is asked is in neither. A letter that cannot be
// written (the diskette full after the flat file) leaves no earlier letter
// beside the new flat file.
void TestTransferArrival::letterGoesWithTheFileItDescribes()
{
    TestHome home;
    setUp(home);
    addDocument(home, "040300REG00120240305000001", "000001", "781", "01");
    QTemporaryDir out;
    const QString name = out.filePath("kirim");
    DialogScript script;
    frmTran2Disc w;
    auto* list = w.widgets().lvTran2Disc;
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.answer(0).answer(name);
    w.cmdProses_Click();
    QVERIFY(script.prompts().contains("Transfer Selesai."));

    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.clear();
    script.answer(0).answer(name).answer(int(MsgBoxResult::Yes)).meanwhile([&] {
        script.meanwhile([&] {
            script.meanwhile([&] { home.exec("UPDATE tblHeaderPKK SET nmkapal = 'KAPAL BARU'"); });
        });
    });
    w.cmdProses_Click();
    QVERIFY(script.prompts().value(2).contains("kirim.flt"));
    QVERIFY(script.prompts().contains("Transfer Selesai."));
    QVERIFY(readBytes(name + ".flt").contains("KAPAL CONTOH"));
    const QByteArray letter = readBytes(name + ".txt");
    QVERIFY2(letter.contains("KAPAL CONTOH") && !letter.contains("KAPAL BARU"), letter.constData());

    const QByteArray flat = readBytes(name + ".flt");
    bool letterFailed = false;
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            FailingFiles::putFile(name + ".flt", flat);
            FailingFiles::putFile(name + ".txt", letter);
            list->topLevelItem(0)->setCheckState(0, Qt::Checked);
            script.clear();
            script.answer(0).answer(name).answer(int(MsgBoxResult::Yes));
        },
        [&] { w.cmdProses_Click(); },
        [&](int n) {
            const QString told = script.prompts().join(u'|');
            QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
            if (readBytes(name + ".flt") == flat) {
                QCOMPARE(readBytes(name + ".txt"), letter);
                return;
            }
            letterFailed = true;
            QVERIFY2(!QFile::exists(name + ".txt"), qPrintable(QString("point %1").arg(n)));
        });
    QVERIFY(points > 0);
    QVERIFY(letterFailed);
    QVERIFY(readBytes(name + ".txt").contains("KAPAL BARU"));
}

// Another copy of the program in the same folder writes its own transfer
// into the work file while the question about replacing a letter of the
// chosen name is open: the diskette never gets that copy's documents under
// this transfer's name and letter.
void TestTransferArrival::workFileWrittenAnewDuringTheLettersQuestion()
{
    TestHome home;
    setUp(home);
    addDocument(home, "040300REG00120240305000001", "000001", "781", "01");
    QTemporaryDir out;
    const QString name = out.filePath("kirim");
    FailingFiles::putFile(name + ".txt", "OLD");
    DialogScript script;
    frmTran2Disc w;
    w.widgets().lvTran2Disc->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.answer(0).answer(name).answer(int(MsgBoxResult::Yes)).meanwhile([&] {
        script.meanwhile([&] {
            script.meanwhile([&] {
                QFile::remove(home.file("TEMP.FLT"));
                FailingFiles::putFile(home.file("TEMP.FLT"), "ANOTHER COPY'S TRANSFER\r\n");
            });
        });
    });
    w.cmdProses_Click();
    QVERIFY2(script.prompts().value(2).contains("'kirim.txt'"), qPrintable(script.prompts().join(u'|')));
    QVERIFY(!QFile::exists(name + ".flt"));
    QCOMPARE(readBytes(name + ".txt"), QByteArray("OLD"));
    QVERIFY2(!script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(script.count(), 4);
}

// Another copy of the program (a process of its own) changes the arrival
// rows of a ticked JKSP while the transfer writes: the flat file and its
// letter tell the document as it stood when it was checked, the same rows
// in both, never a header without its arrival rows.
void TestTransferArrival::letterAndFileOfOneMomentBesideAnotherCopy_data()
{
    QTest::addColumn<QByteArray>("marker");  // the statement the other copy writes before
    QTest::addColumn<QStringList>("action");
    const QString car = QStringLiteral("040300REG00120240305000001");
    QTest::newRow("row added before the letter") << QByteArray("SELECT kddok, nmkapal FROM tblHeaderPKK")
                                                 << QStringList{"jksp-row-add", car, "V02"};
    QTest::newRow("row deleted before the rows are read") << QByteArray("SELECT * FROM tblDetilPKK WHERE car")
                                                          << QStringList{"jksp-row-delete", car, "000001"};
}

void TestTransferArrival::letterAndFileOfOneMomentBesideAnotherCopy()
{
    QFETCH(QByteArray, marker);
    QFETCH(QStringList, action);
    TestHome home;
    setUp(home);
    const QString car = QStringLiteral("040300REG00120240305000001");
    addDocument(home, car, "000001", "957", "01");
    home.exec("UPDATE tblSetting SET noagenda = '000002'");
    QTemporaryDir out;
    const QString name = out.filePath("kirim");
    DialogScript script;
    frmTran2Disc w;
    w.widgets().lvTran2Disc->topLevelItem(0)->setCheckState(0, Qt::Checked);
    script.answer(0).answer(name);
    OtherCopyProcess other(home);
    {
        OtherCopyMeanwhile meanwhile(marker, [&](QSqlDatabase&) { return other.run(action) == 0; });
        w.cmdProses_Click();
        QVERIFY2(meanwhile.done(), qPrintable(other.error()));
    }
    QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
    QCOMPARE(readBytes(name + ".flt").count("HREP0401"), 1);
    const QString letter = QString::fromLatin1(readBytes(name + ".txt"));
    QVERIFY2(letter.contains(QRegularExpression("KAPAL CONTOH +1\\r")), qPrintable(letter));
}

// A ticked document whose status changed since the list was filled (set
// back to EDIT, queued) is refused the same way, naming both statuses.
void TestTransferArrival::transferRefusesADocumentWhoseStatusChanged()
{
    TestHome home;
    setUp(home);
    addDocument(home, "040300REG00120240305000001", "000001", "781", "01");
    DialogScript script;
    frmTran2Disc w;
    w.openedAs(DiskTransferOpening::Export);
    QTreeWidget* list = w.widgets().lvTran2Disc;
    QVERIFY(list->topLevelItemCount() > 0);
    const QString shown = list->topLevelItem(0)->text(6);
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    home.exec("UPDATE tblHeaderPKK SET status = '00' WHERE noaju = ?", {list->topLevelItem(0)->text(0)});
    QDir().mkpath(home.file("out"));
    script.answer(0).answer(home.file("out/kirim"));
    w.cmdProses_Click();
    QVERIFY2(script.prompts().value(2).contains("(status EDIT, sebelumnya " + shown + ")"), qPrintable(script.prompts().join('|')));
    QVERIFY(!QFile::exists(home.file("out/kirim.flt")));
}

void TestTransferArrival::restoreWithoutFlatFileLoadsNothing()
{
    TestHome home;
    setUp(home);
    QDir().mkpath(home.file("in"));
    QFile letter(home.file("in/kirim.txt.txt"));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write("SURAT\r\n");
    letter.close();
    DialogScript script;
    frmLihatTransfer r;
    r.cmdRestore_Click();
    QCOMPARE(script.last().prompt, QString("Pilih File Yang Akan Di Restore"));
    QVERIFY(r.setFolder(home.file("in")));
    r.widgets().File1->setCurrentRow(0);
    script.clear();
    r.cmdRestore_Click();
    QCOMPARE(script.prompts(), QStringList{"Tidak ada Flat Filenya"});
    QCOMPARE(r.file_name, QString("kirim.txt.txt"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
}

void TestTransferArrival::restoreRefusesACutLastLine_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("inserted");
    // The file whole, then with its last line cut to the start of a record's
    // name, with and without a line end after the piece.
    QTest::newRow("whole") << "data/rksp_whole.flt" << 1;
    QTest::newRow("cut name, no line end") << "data/rksp_cut_name.flt" << 0;
    QTest::newRow("cut name, line end") << "data/rksp_cut_name_ended.flt" << 0;
}

void TestTransferArrival::restoreRefusesACutLastLine()
{
    QFETCH(QString, fixture);
    QFETCH(int, inserted);
    TestHome home;
    setUp(home);
    const QString path = QFINDTESTDATA(fixture);
    QVERIFY(!path.isEmpty());
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(path);
    QCOMPARE(r.inserted, inserted);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), inserted);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), inserted);
    if (inserted == 0) {
        QCOMPARE(r.refused, 1);
        QVERIFY(!r.notices.isEmpty());
        QCOMPARE(r.notices.first().text,
                 QStringLiteral("Data dengan nomor pengajuan = '04030012345620240115000123' tidak dapat dimuat: ")
                     + QFileInfo(path).fileName() + QStringLiteral(", baris 19: baris terpotong, file tidak lengkap."));
    }
}

// Another copy of the program holding the database: the document is told
// as not loaded with that reason (not as a fault of the file), nothing is
// stored, and the same file loads once the database is free.
void TestTransferArrival::restoreWhileTheDatabaseIsHeld()
{
    TestHome home;
    setUp(home);
    const QString path = QFINDTESTDATA("data/rksp_whole.flt");
    {
        HeldByAnother other;
        QVERIFY(other.take());
        const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(path);
        QCOMPARE(r.inserted, 0);
        QVERIFY(!r.notices.isEmpty());
        QVERIFY2(r.notices.first().text.contains(QStringLiteral("terkunci")), qPrintable(r.notices.first().text));
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QCOMPARE(ArrivalLoader::LoadPKK(path).inserted, 1);
}

// Arrival rows of the document's number that an older database left here
// without their header: the document is refused in words, and neither its
// header nor its rows join them (seen: the restored RKSP with the older
// row beside its own, sent so in its message).
void TestTransferArrival::restoreLeavesRowsHeldWithoutTheirHeader()
{
    TestHome home;
    setUp(home);
    home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES ('04030012345620240115000123', '000999', 'LAMA')");
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(QFINDTESTDATA("data/rksp_whole.flt"));
    QCOMPARE(r.inserted, 0);
    QCOMPARE(r.refused, 1);
    QVERIFY(!r.notices.isEmpty());
    QCOMPARE(r.notices.first().text,
             QStringLiteral("Data dengan nomor pengajuan = '04030012345620240115000123' (rksp_whole.flt, baris 1) tidak "
                            "dimuat: data kedatangan dengan nomor itu sudah ada di database tanpa header."));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QCOMPARE(home.scalar("SELECT group_concat(nodatang || novoy) FROM tblDetilPKK").toString(), QString("000999LAMA"));
}

// Another copy of the program (a process of its own) restores the same
// file just as this one is about to store it: the document is there once,
// as that copy wrote it, and the clerk is told it is there already, not a
// database error nor a failed document.
void TestTransferArrival::restoreBesideAnotherCopyRestoringTheSameFile()
{
    TestHome home;
    setUp(home);
    const QString path = QFINDTESTDATA("data/rksp_whole.flt");
    OtherCopyProcess other(home);
    OtherCopyMeanwhile meanwhile("BEGIN", [&other, &path](QSqlDatabase&) { return other.run({"arrival-load", path}) == 0; });
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(path);
    QVERIFY2(meanwhile.done(), qPrintable(other.error()));
    QStringList told;
    for (const Notice& n : r.notices)
        told << n.text;
    QCOMPARE(told, (QStringList{"Data dengan nomor pengajuan = '04030012345620240115000123' sudah ada di database!",
                                "Proses loading selesai."}));
    QCOMPARE(r.inserted, 0);
    QCOMPARE(r.skipped, 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 1);
}

void TestTransferArrival::restoreFormOpensTheRestoreWindowOnTheFile()
{
    TestHome home;
    setUp(home);
    QDir().mkpath(home.file("in"));
    for (const char* n : {"in/a.flt", "in/a.txt", "in/b.flt"}) {
        QFile f(home.file(QLatin1String(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ENV00101\r\n");
    }
    registerTransferDisketteWindows();
    DialogScript script;
    {
        frmTran2Disc w;
        script.answer(home.file("in/a.flt"));
        w.cmd_get_Click();
        QCOMPARE(script.last().prompt, QString("EDI Flat|*.flt"));
        auto* r = qobject_cast<frmLihatTransfer*>(WindowRegistry::instance().window("frmLihatTransfer"));
        QVERIFY(r);
        QCOMPARE(r->file_name, home.file("in/a.flt"));
        QVERIFY(r->widgets().Drive1->isHidden());
        QVERIFY(r->widgets().cmdshow->isHidden());
        QCOMPARE(r->widgets().File1->currentItem()->text(), QString("a.txt"));
        delete r;

        // A flat file without its letter is the one restored.
        script.answer(home.file("in/b.flt"));
        w.cmd_get_Click();
        r = qobject_cast<frmLihatTransfer*>(WindowRegistry::instance().window("frmLihatTransfer"));
        QVERIFY(r);
        QVERIFY(!r->widgets().File1->currentItem());
        script.clear();
        script.answer(1);
        r->cmdRestore_Click();
        QCOMPARE(script.prompts(), QStringList{"Data RKSP/JKSP di disket akan ditransfer ke harddisk. Anda yakin ?"});
        delete r;

        // A letter that differs only in case pairs with another flat file
        // of the folder: the file chosen is the one restored, not that one.
        QVERIFY(QFile::copy(QFINDTESTDATA("data/rksp_whole.flt"), home.file("in/C.flt")));
        for (const char* n : {"in/c.flt", "in/c.txt"}) {
            QFile f(home.file(QLatin1String(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ENV00101\r\n");
        }
        script.answer(home.file("in/C.flt"));
        w.cmd_get_Click();
        r = qobject_cast<frmLihatTransfer*>(WindowRegistry::instance().window("frmLihatTransfer"));
        QVERIFY(r);
        QVERIFY(!r->widgets().File1->currentItem());
        script.answer(0);
        r->cmdRestore_Click();
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 1);
        delete r;
    }
    WindowRegistry::instance().reset();
}

// Opened on a flat file by the diskette window, then asked for by the menu
// "Load Flat File > RKSP / JKSP": the window comes back in the menu's form,
// drive box and "Lihat" shown, and restores only a letter chosen in it, not
// the flat file the diskette window chose earlier.
void TestTransferArrival::menuShowsTheRestoreWindowInItsOwnForm()
{
    TestHome home;
    setUp(home);
    QDir().mkpath(home.file("in"));
    {
        QFile f(home.file("in/b.flt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ENV00101\r\n");
    }
    QMainWindow main;
    main.setCentralWidget(new QMdiArea(&main));
    MainMenus::install(&main);
    WindowRegistry& registry = WindowRegistry::instance();
    registry.setMainWindow(&main);
    registerTransferDisketteWindows();
    bindTransferMenuOpenings();
    DialogScript script;
    {
        frmTran2Disc w;
        script.answer(home.file("in/b.flt"));
        w.cmd_get_Click();
    }
    auto* r = qobject_cast<frmLihatTransfer*>(registry.window("frmLihatTransfer"));
    QVERIFY(r);
    QVERIFY(r->widgets().Drive1->isHidden());
    MainMenus::trigger(&main, QStringLiteral("mnuUploadRKSP"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r = qobject_cast<frmLihatTransfer*>(registry.window("frmLihatTransfer"));
    QVERIFY(r);
    QVERIFY(!r->widgets().Drive1->isHidden());
    QVERIFY(!r->widgets().cmdshow->isHidden());
    QVERIFY(!r->widgets().File1->currentItem());
    script.clear();
    script.answer(1);
    r->cmdRestore_Click();
    QCOMPARE(script.prompts(), QStringList{"Pilih File Yang Akan Di Restore"});
    registry.unload("frmLihatTransfer");
    registry.reset();
}

// The letter as text, byte for byte: a submission number that fills its
// column and the ship name after it keep a blank between them.
void TestTransferArrival::coverLetterKeepsColumnsApart()
{
    TransferArrival::Letter letter;
    letter.name = QStringLiteral("PT AGEN SATU");
    letter.address = QStringLiteral("JL SATU 1");
    letter.npwp = QStringLiteral("01.234.567.8-901.234");
    letter.city = QStringLiteral("JAKARTA");
    letter.rows = {{"1", "RKSP", "040300-REG001-05-03-2024-000001", "KM SAMUDRA JAYA", "2"},
                   {"2", "JKSP", "040300-REG001-05-03-2024-700001", "KAPAL CONTOH", "1"}};
    Report r = TransferArrival::CoverLetter(letter);
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblNow"), QStringLiteral("14-03-2024"));
    QFile golden(QFINDTESTDATA("data/letter_rksp_jksp.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(r.toText(), QString::fromLatin1(golden.readAll()));
}

QTEST_MAIN(TestTransferArrival)
// The menu's two forms: the transfer hides the file button and takes its
// place; the restore hides the transfer and says "Import RKSP".
void TestTransferArrival::menuFormsOfTheWindow()
{
    TestHome home;
    DialogScript script;
    {
        frmTran2Disc w;
        const auto& ui = w.widgets();
        w.show();
        const QPoint getAt = ui.cmd_get->pos();
        w.openedAs(DiskTransferOpening::Export);
        QVERIFY(ui.cmd_get->isHidden());
        QVERIFY(!ui.cmdProses->isHidden());
        QCOMPARE(ui.cmdProses->pos(), getAt);
    }
    frmTran2Disc w;
    const auto& ui = w.widgets();
    w.show();
    const QString title = w.windowTitle();
    w.openedAs(DiskTransferOpening::Import);
    QVERIFY(ui.cmdProses->isHidden());
    QVERIFY(!ui.cmd_get->isHidden());
    QCOMPARE(w.windowTitle(), QStringLiteral("Import RKSP"));
    QVERIFY(title != w.windowTitle());
}

#include "test_transfer_arrival.moc"

// A record of the document or of its arrival row left out, or given twice:
// read as whole, its values would arrive blank or as the second record's.
// The document is refused with the line, and nothing of it is stored.
void TestTransferArrival::restoreRefusesARecordLeftOutOrGivenTwice_data()
{
    QTest::addColumn<int>("drop");   // the line left out (1-based), or 0
    QTest::addColumn<int>("twice");  // the line given twice, or 0
    QTest::addColumn<QString>("told");
    QTest::newRow("agent left out") << 5 << 0 << "baris 5: record HREP0301 tidak ada.";
    QTest::newRow("agent twice") << 0 << 5 << "baris 6: record HREP0301 dua kali.";
    QTest::newRow("port of origin left out") << 12 << 0 << "baris 17: record HREP0601 80 tidak ada.";
    QTest::newRow("arrival date twice") << 0 << 7 << "baris 8: record HREP0501 132 dua kali.";
}

void TestTransferArrival::restoreRefusesARecordLeftOutOrGivenTwice()
{
    QFETCH(int, drop);
    QFETCH(int, twice);
    QFETCH(QString, told);
    TestHome home;
    setUp(home);
    QFile whole(QFINDTESTDATA("data/rksp_whole.flt"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = whole.readAll().split('\n');
    QVERIFY(lines[4].startsWith("HREP0301") && lines[11].startsWith("HREP060180") && lines[6].startsWith("HREP0501132"));
    if (drop)
        lines.removeAt(drop - 1);
    else
        lines.insert(twice, lines[twice - 1]);
    const QString path = home.file("EDIRKSP.FLT");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
    out.close();
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(path);
    QCOMPARE(r.inserted, 0);
    QCOMPARE(r.refused, 1);
    QVERIFY(!r.notices.isEmpty());
    QVERIFY2(r.notices.first().text.endsWith(QStringLiteral("EDIRKSP.FLT, ") + told), qPrintable(r.notices.first().text));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK").toInt(), 0);
}
