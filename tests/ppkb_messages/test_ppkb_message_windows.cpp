#include "failingfiles.h"
#include "guitest.h"
#include "othercopymeanwhile.h"
#include "othercopyprocess.h"
#include "ppkbmessagefixture.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shellservices.h"
#include "common/dialogs/guibackend.h"
#include "ppkb/message/frmgenedippkb.h"
#include "ppkb/message/ui_frmgenedippkb.h"
#include "ppkb/message/frmlihattransferppkb.h"
#include "ppkb/message/ui_frmlihattransferppkb.h"
#include "ppkb/message/frmppkbstatus.h"
#include "ppkb/message/ui_frmppkbstatus.h"
#include "ppkb/message/frmppkbunq.h"
#include "ppkb/message/ui_frmppkbunq.h"
#include "ppkb/message/frmtrans2diskppkb.h"
#include "ppkb/message/ppkbtransfer.h"
#include "ppkb/message/ppkbqueue.h"
#include "edi/exchange/queuerows.h"
#include "common/data/documentevents.h"
#include "ppkb/message/ui_frmtrans2diskppkb.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace PpkbMessageFixture;

namespace {
// The windows are laid out for the program's font: measured in another,
// every caption would be too wide or too narrow.
struct ProgramFontInUse {
    QFont old = QApplication::font();
    ProgramFontInUse() { GuiBackend::installProgramFont(); }
    ~ProgramFontInUse() { QApplication::setFont(old); }
};

QStringList column(QTreeWidget* list, int c)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(c);
    return out;
}

QStringList column(QTreeView* list, int c)
{
    QStringList out;
    QAbstractItemModel* m = list->model();
    for (int i = 0; m && i < m->rowCount(); ++i)
        out << m->index(i, c).data().toString();
    return out;
}
}  // namespace

class TestPpkbMessageWindows : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("TRENVIK_NOW", "2024-03-05T10:15:30"); }

    // Build, then cancel, through the windows and the stand-in translator.
    void buildAndCancelWindows()
    {
        TestHome home;
        addReference(home);
        QVariantMap other = header("XYZ-000001");
        other["kdagen"] = QVariant();  // no agent code: an empty cell
        insert(home, other);
        QVERIFY(installTranslator(home));
        DialogScript script;
        {
            frmGenEdiPPKB gen;
            QTreeWidget* list = gen.widgets().lvPPKB;
            QCOMPARE(list->topLevelItemCount(), 1);
            QCOMPARE(list->topLevelItem(0)->text(4), QString());
            home.exec("DELETE FROM tblHeaderPPKB");
            home.exec("DELETE FROM tblDetilPPKB");
        }
        insert(home, header());
        frmGenEdiPPKB gen;
        QTreeWidget* list = gen.widgets().lvPPKB;
        QCOMPARE(column(list, 0), QStringList{"ABC-000123"});
        QCOMPARE(list->topLevelItem(0)->text(5), QStringLiteral("READY"));

        script.answer(1);  // "Tidak": nothing happens
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts(),
                 QStringList{"Dokumen PPKB no/tgl aju : ABC-000123/05-03-2024 akan dikirim.\r\nAnda yakin ?"});
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderPPKB").toString(), QStringLiteral("01"));

        // The document's entry open in a window, what is typed there not yet
        // stored: not queued (the message would go without it); the clerk
        // saves or cancels there first.
        {
            QWidget entry;
            new DocumentWatch(&entry, PpkbQueue::Family(),
                              {[] { return QStringLiteral("ABC-000123"); }, [] { return true; }, [] {}});
            script.clear();
            script.answer(0);
            gen.widgets().cmdProses->click();
            QCOMPARE(script.prompts(),
                     QStringList{"Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"});
            QCOMPARE(home.scalar("SELECT status FROM tblHeaderPPKB").toString(), QStringLiteral("01"));
        }

        // Without the port's EDI number the message is refused, saying
        // where the number is set; nothing is queued.
        home.exec("UPDATE tblSetting SET portedinum = ' '");
        script.clear();
        script.answer(0);
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("EDI Number Pelabuhan belum direkam.\r\n"
                                                         "Isi EDINumber di menu Setting > Setting, lalu ulangi."));
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderPPKB").toString(), QStringLiteral("01"));
        home.exec("UPDATE tblSetting SET portedinum = 'PORTEDI01'");

        script.clear();
        script.answer(0);
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Bentuk EDIFACT sukses."));
        QCOMPARE(list->topLevelItemCount(), 0);
        script.clear();
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Tidak ada dokumen siap dikirim."});

        frmPPKBunq unq;
        QTreeWidget* queued = unq.widgets().lvQueued;
        QCOMPARE(queued->topLevelItemCount(), 1);
        QCOMPARE(queued->topLevelItem(0)->text(6), QStringLiteral("QUEUED"));
        QCOMPARE(queued->topLevelItem(0)->text(5).size(), 8);
        script.clear();
        script.answer(0);
        unq.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), (QStringList{"Dokumen no/tgl aju : ABC-000123/05-03-2024 batal dikirim.\r\nAnda yakin ?",
                                                "Pembatalan dokumen EDIFACT sukses."}));
        QCOMPARE(queued->topLevelItemCount(), 0);
        // Ready again: the build window lists it again (it heard of the cancel).
        QCOMPARE(column(list, 0), QStringList{"ABC-000123"});
        script.clear();
        unq.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Tidak ada dokumen siap kirim."});
    }

    // The build and cancel windows: a lavender panel, the captions in bold
    // dark blue on a lavender band that follows the columns, the columns as
    // wide as the layout gives them or as their longest cell; the transfer
    // window's headings and cells whole.
    void messageWindowsLookAsLaidOut()
    {
        ProgramFontInUse font;
        TestHome home;
        addReference(home);
        insert(home, header("AGK-000001"));
        QVariantMap moving = header("AGK-000002");
        moving["jnsgerak"] = QStringLiteral("Dalam Pelabuhan");
        insert(home, moving);
        home.exec("UPDATE tblSetting SET nmuser = 'AGK'");
        LogInAs(QStringLiteral("AGK"));
        const QColor panel(239, 239, 255), band(192, 192, 255), caption(0, 0, 192);
        frmGenEdiPPKB gen;
        gen.resize(gen.size());
        const QImage shot = gen.grab().toImage();
        QCOMPARE(QColor(shot.pixel(3, gen.height() - 3)), panel);
        QWidget* shape = gen.widgets().Shape1;
        QCOMPARE(QColor(shot.pixel(shape->x() + shape->width() - 3, shape->y() + shape->height() / 2)), band);
        QTreeWidget* list = gen.widgets().lvPPKB;
        const QList<int> twips{1000, 1000, 2200, 1300, 800, 800};
        const QFontMetrics fm(list->font());
        // Every column in the list's width; a cell shown whole, but for the
        // ship's name, which gives way first.
        int total = 0;
        for (int c = 0; c < twips.size(); ++c) {
            total += list->columnWidth(c);
            for (int r = 0; c != 2 && r < list->topLevelItemCount(); ++r)
                QVERIFY2(list->columnWidth(c) >= fm.horizontalAdvance(list->topLevelItem(r)->text(c)) + 6,
                         qPrintable(list->topLevelItem(r)->text(c)));
        }
        QVERIFY(total <= list->width() - 2 * list->frameWidth());
        const QList<QLabel*> captions{gen.widgets().Label1, gen.widgets().Label2, gen.widgets().Label3,
                                      gen.widgets().Label4, gen.widgets().Label5};
        const QList<int> columns{0, 2, 3, 4, 5};
        for (int i = 0; i < captions.size(); ++i) {
            QLabel* l = captions[i];
            QVERIFY(l->font().bold());
            QCOMPARE(l->palette().color(QPalette::WindowText), caption);
            // Over its column: the caption starts where the column does.
            const int columnX = list->mapTo(&gen, QPoint(list->frameWidth() + list->header()->sectionPosition(columns[i]), 0)).x();
            QVERIFY2(qAbs(l->mapTo(&gen, QPoint(0, 0)).x() - columnX) <= 3, qPrintable(l->objectName()));
        }
        QVERIFY(gen.widgets().cmdProses->font().bold());

        frmPPKBunq unq;
        auto* first = unq.widgets().Label1;
        QCOMPARE(first->text(), QStringLiteral("No. & Tgl. Aju"));
        QCOMPARE(first->textFormat(), Qt::PlainText);
        QCOMPARE(unq.widgets().Label5->palette().color(QPalette::WindowText), caption);

        frmTrans2DiskPPKB t;
        QTreeWidget* ready = t.widgets().lvPPKB;
        QCOMPARE(ready->topLevelItemCount(), 2);
        // Every heading whole; every column as wide as stated but the ship's
        // name, which gives way so that the last column stays in view.
        for (int c = 0; c < twips.size() - 1; ++c) {
            QVERIFY2(ready->columnWidth(c) >= ready->header()->sectionSizeHint(c),
                     qPrintable(ready->headerItem()->text(c)));
            QVERIFY2(c == 2 || ready->columnWidth(c) >= twips[c] / 15, qPrintable(ready->headerItem()->text(c)));
        }
        // The first cell holds its check box and the whole number.
        QVERIFY(ready->columnWidth(0) >= fm.horizontalAdvance("AGK-000001") + 20);
        QCOMPARE(t.widgets().Frame1->palette().color(QPalette::WindowText), caption);
        QCOMPARE(t.palette().color(QPalette::Window), panel);
        QVERIFY(t.autoFillBackground());
    }

    // A ship's name longer than its column: the band's captions stay whole
    // over their columns, none over the next, and the last column ("Status")
    // stays in the list's view, not behind a scroll bar.
    void bandCaptionsAndColumnsFitTheList()
    {
        ProgramFontInUse font;
        TestHome home;
        addReference(home);
        for (const char* status : {"01", "02"}) {
            for (int i = 1; i <= 12; ++i) {
                QVariantMap h = header(QStringLiteral("AGK-%1%2").arg(status).arg(i, 4, 10, QLatin1Char('0')));
                h["nmkapal"] = QStringLiteral("KM SINAR BAHAGIA SAMUDERA NUSANTARA RAYA");
                h["jnsgerak"] = QStringLiteral("Dalam Pelabuhan");
                h["status"] = QString::fromLatin1(status);
                h["snrf"] = QStringLiteral("SNRF0000000001");
                insert(home, h);
            }
        }
        home.exec("UPDATE tblSetting SET nmuser = 'AGK'");
        LogInAs(QStringLiteral("AGK"));
        const auto fits = [](QWidget* window, QTreeWidget* list, QWidget* band, const QList<QLabel*>& captions) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(list->topLevelItemCount(), 12);
            QHeaderView* header = list->header();
            const int last = header->count() - 1;
            QVERIFY2(header->sectionPosition(last) + 30 <= list->viewport()->width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(header->sectionPosition(last)).arg(list->viewport()->width())));
            for (int i = 0; i < captions.size(); ++i) {
                QLabel* l = captions[i];
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
                QVERIFY2(l->x() + l->width() <= band->width(), qPrintable(l->text()));
                if (i + 1 < captions.size())
                    QVERIFY2(l->x() + l->width() <= captions[i + 1]->x(), qPrintable(l->text()));
            }
            window->close();
        };
        frmGenEdiPPKB gen;
        fits(&gen, gen.widgets().lvPPKB, gen.widgets().Shape1,
             {gen.widgets().Label1, gen.widgets().Label2, gen.widgets().Label3, gen.widgets().Label4,
              gen.widgets().Label5});
        frmPPKBunq unq;
        fits(&unq, unq.widgets().lvQueued, unq.widgets().Shape1,
             {unq.widgets().Label1, unq.widgets().Label2, unq.widgets().Label3, unq.widgets().Label4,
              unq.widgets().Label5, unq.widgets().Label6});
        // The transfer list shows its own heading: its columns stay in view too.
        frmTrans2DiskPPKB t;
        fits(&t, t.widgets().lvPPKB, t.widgets().Frame1, {});
    }

    // The status list and the restore window on the light lavender panel;
    // the status list's "&Tutup" flat and bold.
    void statusAndRestoreWindowsLook()
    {
        TestHome home;
        addReference(home);
        const QColor panel(239, 239, 255);
        frmPPKBStatus status;
        QImage shot = status.grab().toImage();
        QCOMPARE(QColor(shot.pixel(3, status.height() - 3)), panel);
        QVERIFY(status.widgets().cmdKeluar->isFlat());
        QVERIFY(status.widgets().cmdKeluar->font().bold());
        frmLihatTransferPPKB restore;
        shot = restore.grab().toImage();
        QWidget* show = restore.widgets().cmdShow;
        QCOMPARE(QColor(shot.pixel(show->x() - 3, show->y() + 2)), panel);
    }

    void statusListWords()
    {
        TestHome home;
        addReference(home);
        const QList<QPair<QString, QString>> docs = {{"ABC-000001", "06"}, {"ABC-000002", "05"}, {"ABC-000003", ""},
                                                     {"XYZ-000001", "02"}};
        for (const auto& [no, st] : docs) {
            QVariantMap h = header(no, no == u"ABC-000002" ? QStringLiteral("Perubahan") : QStringLiteral("Dokumen Awal"));
            h["status"] = st;
            h["noppkb"] = no == u"ABC-000001" ? QVariant("PP0001") : QVariant();
            insert(home, h);
        }
        frmPPKBStatus w;
        const auto& ui = w.widgets();
        QTreeView* list = ui.lvPPKB;
        QCOMPARE(column(list, 0), (QStringList{"ABC-000001", "ABC-000002", "ABC-000003", "XYZ-000001"}));
        QCOMPARE(column(list, 7), (QStringList{"REJECT", "DITETAPKAN", "", "QUEUED"}));
        QCOMPARE(column(list, 5), (QStringList{"PP0001", "", "", ""}));
        // The earlier number only for a follow-up.
        QCOMPARE(column(list, 6), (QStringList{"", "P00077", "", ""}));
        QCOMPARE(list->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Status"));
        // A cancel, a queue run or a save elsewhere shows while the list is
        // open; the row the clerk is on stays his.
        list->setCurrentIndex(list->model()->index(3, 0));
        home.exec("UPDATE tblHeaderPPKB SET status = '01', snrf = '' WHERE noaju = 'XYZ-000001'");
        home.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'ABC-000002'");
        DocumentEvents::notify(PpkbQueue::Family(), {"XYZ-000001"});
        QCOMPARE(column(list, 7), (QStringList{"REJECT", "", "READY"}));
        QCOMPARE(list->currentIndex().row(), 2);
        // The window's one button, "&Tutup", answers Enter in the list.
        w.show();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }

    // A drive folder that is not there: the copy is refused by the drive
    // check, which says why; no cover list is written without its file.
    void coverListToAMissingFolderIsTold()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        DialogScript script;
        frmTrans2DiskPPKB t;
        t.widgets().Drive1->setEditText(home.file("nowhere"));
        t.widgets().lvPPKB->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0);
        t.widgets().cmdProses->click();
        const QStringList shown = script.prompts();
        QVERIFY2(!shown.contains("Transfer Selesai."), qPrintable(shown.join('|')));
        QVERIFY2(shown.filter("EDIPPKB.TXT").isEmpty(), qPrintable(shown.join('|')));
        QVERIFY2(!shown.isEmpty(), "the drive check tells why");
        QVERIFY(!QFileInfo::exists(home.file("nowhere")));
    }

    // A ticked document deleted, or taken out of READY, in the entry window
    // while the list shows it: the run is refused before anything is
    // written, the drive keeps its earlier good pair, and the list shows
    // what is stored now.
    void goneDocumentLeavesTheEarlierTransfer()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        insert(home, header("ABC-000124"));
        insert(home, header("ABC-000125"));
        QDir().mkpath(home.file("diskette"));
        DialogScript script;
        frmTrans2DiskPPKB t;
        QTreeWidget* list = t.widgets().lvPPKB;
        auto tickAll = [list] {
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        };
        tickAll();
        script.answer(0);
        t.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
        const QByteArray flat = readBytes(home.file("diskette/EDIPPKB.FLT"));
        const QByteArray cover = readBytes(home.file("diskette/EDIPPKB.TXT"));
        QCOMPARE(flat.count("\r\n"), 90);

        home.exec("DELETE FROM tblDetilPPKB WHERE noaju = 'ABC-000124'");
        home.exec("DELETE FROM tblHeaderPPKB WHERE noaju = 'ABC-000124'");
        home.exec("UPDATE tblHeaderPPKB SET status = '00' WHERE noaju = 'ABC-000125'");
        QCOMPARE(list->topLevelItemCount(), 3);
        tickAll();
        script.clear();
        script.answer(0);
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan mentransfer 3 dokumen PPKB ke disket ?",
                                                PpkbTransfer::GoneText({"ABC-000124", "ABC-000125"})}));
        QVERIFY(script.prompts().last().contains("ABC-000124\r\nABC-000125"));
        QCOMPARE(readBytes(home.file("diskette/EDIPPKB.FLT")), flat);
        QCOMPARE(readBytes(home.file("diskette/EDIPPKB.TXT")), cover);
        QCOMPARE(column(list, 0), QStringList{"ABC-000123"});
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QVERIFY(t.widgets().cmdProses->isEnabled());
    }

    // Another copy of the program stores a change that takes a ticked
    // document out of READY while its lines are being read: the run is
    // refused before anything is written, as for a document changed before
    // the run began; an incomplete document never goes to the diskette.
    void documentTakenOutOfReadyWhileReadIsNotTransferred()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QDir().mkpath(home.file("diskette"));
        DialogScript script;
        frmTrans2DiskPPKB t;
        t.widgets().lvPPKB->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0);
        OtherCopyMeanwhile other("SELECT id_rec, lapangan", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            return q.exec("UPDATE tblHeaderPPKB SET status = '00', nmkapal = 'BELUM LENGKAP' WHERE noaju = 'ABC-000123'");
        });
        t.widgets().cmdProses->click();
        QVERIFY(other.done());
        QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan mentransfer 1 dokumen PPKB ke disket ?",
                                                PpkbTransfer::GoneText({"ABC-000123"})}));
        QVERIFY(!QFileInfo::exists(home.file("diskette/EDIPPKB.FLT")));
        QVERIFY(!QFileInfo::exists(home.file("diskette/EDIPPKB.TXT")));
    }

    // A cover list that cannot be written (the drive full once EDIPPKB.FLT
    // is copied) leaves no earlier list beside the new file.
    void coverListNotWrittenLeavesNoEarlierOne()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        insert(home, header("ABC-000124"));
        QDir().mkpath(home.file("diskette"));
        const QString flatPath = home.file("diskette/EDIPPKB.FLT");
        const QString coverPath = home.file("diskette/EDIPPKB.TXT");
        DialogScript script;
        frmTrans2DiskPPKB t;
        QTreeWidget* list = t.widgets().lvPPKB;
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0);
        t.widgets().cmdProses->click();
        const QByteArray flat = readBytes(flatPath);
        const QByteArray cover = readBytes(coverPath);
        QVERIFY(!cover.isEmpty() && !cover.contains("ABC-000124"));
        bool coverFailed = false;
        const int points = FailingFiles::failAtEachPoint(
            [&] {
                FailingFiles::putFile(flatPath, flat);
                FailingFiles::putFile(coverPath, cover);
                for (int i = 0; i < list->topLevelItemCount(); ++i)
                    list->topLevelItem(i)->setCheckState(0, Qt::Checked);
                script.clear();
                script.answer(0).answer(int(MsgBoxResult::Yes));
            },
            [&] { t.widgets().cmdProses->click(); },
            [&](int n) {
                const QString told = script.prompts().join(u'|');
                QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
                if (readBytes(flatPath) == flat) {
                    QCOMPARE(readBytes(coverPath), cover);
                    return;
                }
                coverFailed = true;
                QVERIFY2(!QFile::exists(coverPath), qPrintable(QString("point %1").arg(n)));
            });
        QVERIFY(points > 0);
        QVERIFY(coverFailed);
        QVERIFY(readBytes(coverPath).contains("ABC-000124"));
    }

    // The replacement of EDIPPKB.FLT is asked while the entry window goes
    // on: the agent's data changed or the document deleted meanwhile is not
    // in the file, so the cover list beside it does not take it either.
    void coverListDescribesTheFileCopied()
    {
        TestHome home;
        addReference(home);
        QDir().mkpath(home.file("diskette"));
        QVERIFY(writeBytes(home.file("diskette/EDIPPKB.FLT"), "OLD"));
        DialogScript script;
        for (const char* meanwhile : {"UPDATE tblHeaderPPKB SET nmagen = 'PT BARU', almagen = 'JL BARU'",
                                      "DELETE FROM tblHeaderPPKB"}) {
            home.exec("DELETE FROM tblHeaderPPKB");
            home.exec("DELETE FROM tblDetilPPKB");
            insert(home, header());
            frmTrans2DiskPPKB t;
            t.widgets().lvPPKB->topLevelItem(0)->setCheckState(0, Qt::Checked);
            script.clear();
            script.answer(0).answer(int(MsgBoxResult::Yes)).meanwhile([&] {
                script.meanwhile([&] { home.exec(meanwhile); });
            });
            t.widgets().cmdProses->click();
            QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
            QVERIFY(readBytes(home.file("diskette/EDIPPKB.FLT")).contains("PT AGEN ABC"));
            const QByteArray cover = readBytes(home.file("diskette/EDIPPKB.TXT"));
            QVERIFY2(cover.contains("ABC - PT AGEN ABC") && cover.contains("JL. PELABUHAN 1")
                         && cover.contains("021-555111 / 021-555112") && !cover.contains("BARU"),
                     cover.constData());
        }
    }

    // Another copy of the program on the same database transfers its own
    // documents just after this one has written its file and its cover rows:
    // the cover list beside the file still lists this copy's documents.
    void coverListWhileAnotherCopyTransfers()
    {
        TestHome home;
        addReference(home);
        insert(home, header());
        QDir().mkpath(home.file("diskette"));
        DialogScript script;
        frmTrans2DiskPPKB t;
        t.widgets().lvPPKB->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0).answer(int(MsgBoxResult::Yes));
        OtherCopyMeanwhile other("SELECT kdagen, nmagen, almagen, tlpagen, faxagen FROM tblHeaderPPKB", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            return q.exec("PRAGMA busy_timeout = 0") && q.exec("DELETE FROM tblTransferPPKB") &&
                   q.exec("INSERT INTO tblTransferPPKB (nourut, noaju, nmkapal, jnsgerak, jnsdok) "
                          "VALUES ('1.', 'XYZ-000777 / 01-01-2026', 'KM LAIN', 'Masuk', 'Baru')");
        });
        t.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
        const QByteArray cover = readBytes(home.file("diskette/EDIPPKB.TXT"));
        QVERIFY2(cover.contains("ABC-000123") && !cover.contains("XYZ-000777"), cover.constData());
    }

    // A drive folder that is not there is the drive not being ready; a
    // folder without the pair has no transfer.
    void restoreTellsADriveNotReady()
    {
        TestHome home;
        DialogScript script;
        frmLihatTransferPPKB r;
        r.widgets().Drive1->setEditText(home.file("nowhere"));
        r.widgets().cmdShow->click();
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts(), (QStringList{"Disk drive belum siap.", "Disk drive belum siap."}));
        QCOMPARE(script.shown().value(0).title, QString("Informasi"));
        QDir().mkpath(home.file("kosong"));
        r.widgets().Drive1->setEditText(home.file("kosong"));
        script.clear();
        r.widgets().cmdShow->click();
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts(), (QStringList{"Tidak ada file hasil transfer.", "Tidak ada file hasil transfer."}));
    }

    // Transfer two documents to the diskette folder, then restore them on a
    // database that lost them.
    void transferAndRestoreWindows()
    {
        TestHome home;
        addReference(home);
        // The first lies at sea, which no berth row names, as the window
        // stores it with the totals' unit.
        QVariantMap sea = header();
        sea["poskapal"] = sea["lokasi"] = QStringLiteral("L A U T");
        sea["satbkr"] = sea["satmuat"] = QStringLiteral("Ton/Box");
        insert(home, sea);
        insert(home, header("ABC-000124"));
        insert(home, header("XYZ-000001"));  // another agent's: not offered
        QDir().mkpath(home.file("diskette"));
        DialogScript script;
        frmTrans2DiskPPKB t;
        QTreeWidget* list = t.widgets().lvPPKB;
        QCOMPARE(column(list, 0), (QStringList{"ABC-000123", "ABC-000124"}));
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Belum ada dokumen PPKB dipilih."});

        for (int i = 0; i < 2; ++i)
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        script.clear();
        script.answer(1);  // "Tidak": the marks go, nothing is written
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Anda yakin akan mentransfer 2 dokumen PPKB ke disket ?"});
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QVERIFY(!QFileInfo::exists(home.file("diskette/EDIPPKB.FLT")));

        for (int i = 0; i < 2; ++i)
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        script.clear();
        script.answer(0);
        t.widgets().cmdProses->click();
        QVERIFY2(script.prompts().contains("Transfer Selesai."), qPrintable(script.prompts().join('|')));
        QCOMPARE(readBytes(home.file("diskette/EDIPPKB.FLT")).count("\r\n"), 60);
        const QByteArray cover = readBytes(home.file("diskette/EDIPPKB.TXT"));
        // Every value stands under its heading: none runs into the next column.
        const QStringList lines = QString::fromLatin1(cover).split(QStringLiteral("\r\n"));
        const QString heading = lines.filter("Jenis Gerakan").value(0);
        const QString first = lines.filter("ABC-000123").value(0);
        for (const auto& [head, value] : {std::pair{"Nomor & Tanggal Aju", "ABC-000123 / 05-03-2024 / 07:30"},
                                          std::pair{"Nama Kapal", "R123 - KM SINAR"},
                                          std::pair{"Jenis Gerakan", "Kedatangan"},
                                          std::pair{"Jenis Dokumen", "Dokumen Awal"}})
            QVERIFY2(heading.indexOf(head) == first.indexOf(value) && first.indexOf(value) > 0,
                     qPrintable(heading + u'|' + first));
        QVERIFY(cover.contains("LEMBAR PENGANTAR TRANSFER PPKB DISKET"));
        QVERIFY(cover.contains("ABC - PT AGEN ABC"));
        QVERIFY(cover.contains("ABC-000124"));
        QVERIFY(t.widgets().cmdProses->isEnabled());

        // The copy declined (EDIPPKB.FLT is there): no "Transfer Selesai.",
        // and the drive's pair stays the earlier run's, the cover list too.
        const QByteArray flat = readBytes(home.file("diskette/EDIPPKB.FLT"));
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.clear();
        script.answer(0);
        script.answer(int(MsgBoxResult::No));
        t.widgets().cmdProses->click();
        QVERIFY(!script.prompts().contains("Transfer Selesai."));
        QCOMPARE(readBytes(home.file("diskette/EDIPPKB.FLT")), flat);
        QCOMPARE(readBytes(home.file("diskette/EDIPPKB.TXT")), cover);

        home.exec("DELETE FROM tblDetilPPKB");
        home.exec("DELETE FROM tblHeaderPPKB");
        QVERIFY(writeBytes(home.file("diskette/EDIPPKB.FLT"), readBytes(home.file("TEMP.FLT"))));
        frmLihatTransferPPKB r;
        // The file is picked in an open dialog; its folder becomes the drive.
        r.widgets().Drive1->setEditText(home.file("nowhere"));
        script.clear();
        script.answer(home.file("diskette/EDIPPKB.FLT"));
        r.widgets().cmdBrowse->click();
        QCOMPARE(script.shown().value(0).kind, DialogRequest::OpenFile);
        QCOMPARE(QDir::fromNativeSeparators(r.widgets().Drive1->currentText()),
                 QDir::cleanPath(home.file("diskette")));
        r.widgets().cmdShow->click();
        QVERIFY(r.widgets().RTxtReport->toPlainText().contains("LEMBAR PENGANTAR TRANSFER PPKB DISKET"));
        script.clear();
        script.answer(0);
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts(), (QStringList{"Data PPKB di disket akan ditransfer ke harddisk. Anda yakin ?",
                                                "Transfer data PPKB disket selesai."}));
        QCOMPARE(home.scalar("SELECT group_concat(noaju || status) FROM tblHeaderPPKB").toString(),
                 QStringLiteral("ABC-00012301"));
        QCOMPARE(home.scalar("SELECT poskapal || '|' || lokasi || '|' || satbkr || '|' || satmuat FROM tblHeaderPPKB")
                     .toString(),
                 QStringLiteral("L A U T|L A U T|Ton/Box|Ton/Box"));
        QCOMPARE(home.scalar("SELECT group_concat(satuan, ',') FROM (SELECT satuan FROM tblDetilPPKB WHERE id_rec > 8 "
                             "ORDER BY id_rec)")
                     .toString(),
                 QStringLiteral("Jml. Bongkar,Jml. Muat"));

        // Again: the stored document is passed over, and the clerk is told.
        script.clear();
        script.answer(0);
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts().value(1), QStringLiteral("Transfer data PPKB disket selesai.\r\n"
                                                             "PPKB ABC-000123 sudah ada dan dilewati."));

        // A berth this installation does not know: the document arrives
        // without the berth's name and in EDIT, and the closing message
        // names the document and the code to complete.
        home.exec("DELETE FROM tblDetilPPKB");
        home.exec("DELETE FROM tblHeaderPPKB");
        home.exec("DELETE FROM tblTambat WHERE kd_tambat = 'KOJA02'");
        script.clear();
        script.answer(0);
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts().value(1),
                 QStringLiteral("Transfer data PPKB disket selesai.\r\nTambatan berikut tidak terdaftar; nama "
                                "tambatan dokumen ini kosong dan dokumen disimpan EDIT; lengkapi sebelum dikirim:\r\n"
                                "ABC-000123: kode tambatan KOJA02 (tujuan)"));
        QCOMPARE(home.scalar("SELECT lokasi || '|' || tujuan || '|' || status FROM tblHeaderPPKB").toString(),
                 QStringLiteral("L A U T||00"));

        QFile::remove(home.file("diskette/EDIPPKB.FLT"));
        script.clear();
        r.widgets().cmdRestore->click();
        QCOMPARE(script.prompts(), QStringList{"Tidak ada file hasil transfer."});
    }

    // The message asked about is cancelled in a second cancel window while
    // the question is open, and the document queued again under a new
    // reference: "Ya" cancels nothing and says the message left the queue,
    // not that the document is gone; the new message stays queued.
    void cancelOfAMessageCancelledMeanwhile()
    {
        TestHome home;
        addReference(home);
        insert(home, header("ABC-000001"));
        QVERIFY(installTranslator(home));
        DialogScript script;
        frmGenEdiPPKB gen;
        script.answer(0);
        gen.widgets().cmdProses->click();
        const QString first = home.scalar("SELECT snrf FROM tblHeaderPPKB").toString();
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderPPKB").toString(), QStringLiteral("02"));
        frmPPKBunq unq;
        frmPPKBunq other;
        script.clear();
        script.answer(0).meanwhile([&] {
            script.answer(0);
            other.widgets().cmdProses->click();
            QTreeWidget* ready = gen.widgets().lvPPKB;
            ready->setCurrentItem(ready->topLevelItem(0));
            script.answer(0);
            gen.widgets().cmdProses->click();
        });
        unq.widgets().cmdProses->click();
        const QString again = home.scalar("SELECT status || '/' || snrf FROM tblHeaderPPKB").toString();
        QVERIFY2(again.startsWith("02/") && again != "02/" + first, qPrintable(again));
        QCOMPARE(script.prompts().last(),
                 QStringLiteral("Pesan EDIFACT dengan SNRF %1 sudah tidak ada dalam antrian lagi (sudah dibatalkan atau "
                                "dikirim).\r\nPembatalan dokumen EDIFACT tidak dapat diproses.")
                     .arg(first));
    }
    // While "Bentuk EDIFACT"'s question is open another copy of the program
    // deletes the document named and restores another under its number from
    // a transfer file: "Ya" queues nothing, the clerk is told, and the new
    // document stays READY. The same number without a change goes out.
    void buildOfADocumentStoredAnewMeanwhile()
    {
        TestHome home;
        addReference(home);
        QVariantMap other = header();
        other["nmkapal"] = "KM LAIN";
        insert(home, other);
        QCOMPARE(PpkbTransfer::Write({"ABC-000123"}), 1);
        const QString file = home.file("EDIPPKB.FLT");
        QVERIFY(QFile::copy(PpkbTransfer::WorkFile(), file));
        home.exec("DELETE FROM tblHeaderPPKB");
        home.exec("DELETE FROM tblDetilPPKB");
        insert(home, header());
        QVERIFY(installTranslator(home));
        OtherCopyProcess copy(home);
        frmGenEdiPPKB gen;
        DialogScript script;
        script.answer(0).meanwhile([&] {
            QCOMPARE(copy.run({"ppkb-delete", "ABC-000123"}), 0);
            QCOMPARE(copy.run({"ppkb-restore", file}), 0);
        });
        gen.widgets().cmdProses->click();
        QCOMPARE(home.scalar("SELECT nmkapal || '|' || status FROM tblHeaderPPKB").toString(), QStringLiteral("KM LAIN|01"));
        QCOMPARE(script.prompts().last(), QueueRows::ChangedSinceAsked());
        // Asked again, it is the document the clerk now names.
        script.clear();
        script.answer(0);
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Bentuk EDIFACT sukses."));
        QCOMPARE(home.scalar("SELECT status FROM tblHeaderPPKB").toString(), QStringLiteral("02"));
    }
    // The document named in "Bentuk EDIFACT"'s question is deleted while the
    // question is open (its header alone, or with its cargo rows): "Ya" says
    // it is gone, not that it was changed, writes no file and queues nothing.
    void buildOfADocumentDeletedMeanwhile_data()
    {
        QTest::addColumn<QStringList>("deletes");
        QTest::newRow("whole document") << QStringList{"DELETE FROM tblHeaderPPKB", "DELETE FROM tblDetilPPKB"};
        QTest::newRow("header only") << QStringList{"DELETE FROM tblHeaderPPKB"};
    }
    void buildOfADocumentDeletedMeanwhile()
    {
        QFETCH(QStringList, deletes);
        TestHome home;
        addReference(home);
        insert(home, header());
        QVERIFY(installTranslator(home));
        QVERIFY(writeBytes(home.file("TRENVIK/BRMAN98B.FLT"), "EARLIER\r\n"));
        frmGenEdiPPKB gen;
        DialogScript script;
        script.answer(0).meanwhile([&] {
            for (const QString& sql : deletes)
                home.exec(sql);
        });
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts().last(), QStringLiteral("Data sudah tidak ada di Database."));
        QCOMPARE(readBytes(home.file("TRENVIK/BRMAN98B.FLT")), QByteArray("EARLIER\r\n"));
        QVERIFY(!QFileInfo::exists(home.file("TRENVIK/STDQ.STA")));
        QCOMPARE(gen.widgets().lvPPKB->topLevelItemCount(), 0);
    }
    // A marked line whose document another copy deleted and stored anew
    // under its number (another ship) since the list was read: nothing is
    // put on the diskette, the list is read again.
    void transferOfALineReplacedSinceTheListWasRead()
    {
        TestHome home;
        addReference(home);
        QVariantMap other = header();
        other["nmkapal"] = "KM LAIN";
        insert(home, other);
        QCOMPARE(PpkbTransfer::Write({"ABC-000123"}), 1);
        const QString file = home.file("EDIPPKB.FLT");
        QVERIFY(QFile::copy(PpkbTransfer::WorkFile(), file));
        home.exec("DELETE FROM tblHeaderPPKB");
        home.exec("DELETE FROM tblDetilPPKB");
        insert(home, header());
        insert(home, header("ABC-000124"));
        QDir().mkpath(home.file("diskette"));
        OtherCopyProcess copy(home);
        frmTrans2DiskPPKB t;
        QTreeWidget* list = t.widgets().lvPPKB;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        QCOMPARE(copy.run({"ppkb-delete", "ABC-000123"}), 0);
        QCOMPARE(copy.run({"ppkb-restore", file}), 0);
        DialogScript script;
        script.answer(0);
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan mentransfer 2 dokumen PPKB ke disket ?",
                                                frmTrans2DiskPPKB::ChangedText({"ABC-000123"})}));
        QVERIFY(!QFileInfo::exists(home.file("diskette/EDIPPKB.FLT")));
        QVERIFY(!QFileInfo::exists(home.file("diskette/EDIPPKB.TXT")));
        QCOMPARE(column(list, 2), (QStringList{"KM LAIN", "KM SINAR JAYA"}));

        // A ticked document given to another agent meanwhile, still READY,
        // is no longer this agent's to send: refused the same way.
        list->topLevelItem(1)->setCheckState(0, Qt::Checked);
        QVERIFY(copy.holdPpkb("ABC-000124", "kdagen=XYZ"));
        QVERIFY(copy.release(true));
        script.clear();
        script.answer(0);
        t.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), (QStringList{"Anda yakin akan mentransfer 1 dokumen PPKB ke disket ?",
                                                frmTrans2DiskPPKB::ChangedText({"ABC-000124"})}));
        QVERIFY(!QFileInfo::exists(home.file("diskette/EDIPPKB.FLT")));
        QCOMPARE(column(list, 0), QStringList{"ABC-000123"});
    }

    // The document is deleted and another restored under its number (another
    // ship) after the list was read and before "Proses": the line chosen
    // shows the old one, so nothing is asked or queued; the list is read
    // again and shows the document as stored.
    void buildOfALineReplacedSinceTheListWasRead()
    {
        TestHome home;
        addReference(home);
        QVariantMap other = header();
        other["nmkapal"] = "KM LAIN";
        insert(home, other);
        QCOMPARE(PpkbTransfer::Write({"ABC-000123"}), 1);
        const QString file = home.file("EDIPPKB.FLT");
        QVERIFY(QFile::copy(PpkbTransfer::WorkFile(), file));
        home.exec("DELETE FROM tblHeaderPPKB");
        home.exec("DELETE FROM tblDetilPPKB");
        insert(home, header());
        QVERIFY(installTranslator(home));
        OtherCopyProcess copy(home);
        frmGenEdiPPKB gen;
        QTreeWidget* list = gen.widgets().lvPPKB;
        QCOMPARE(list->topLevelItemCount(), 1);
        QVERIFY(list->topLevelItem(0)->text(2) != QStringLiteral("KM LAIN"));
        QCOMPARE(copy.run({"ppkb-delete", "ABC-000123"}), 0);
        QCOMPARE(copy.run({"ppkb-restore", file}), 0);
        DialogScript script;
        script.answer(0);
        gen.widgets().cmdProses->click();
        QCOMPARE(script.prompts(), QStringList{"Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi."});
        QCOMPARE(home.scalar("SELECT nmkapal || '|' || status FROM tblHeaderPPKB").toString(), QStringLiteral("KM LAIN|01"));
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("KM LAIN"));
    }
};

QTEST_MAIN(TestPpkbMessageWindows)
#include "test_ppkb_message_windows.moc"
