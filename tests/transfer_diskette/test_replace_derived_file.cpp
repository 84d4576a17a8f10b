// Writers whose file name is made from the name their save dialog asked
// about: the dialog asked about "kirim", the file written is
// "kirim_JKSP_Bkp.txt", "kirim.txt", "kirim_1.txt" or "kirim_detil.txt" and
// "kirim_cont.txt". A file already there under that name (an earlier JKSP
// backup, perhaps the only copy of JKSPs deleted after it; a manifest
// received for upload; a file of the clerk's own) is replaced only when the
// clerk agrees.
#include "guitest.h"
#include "testhome.h"
#include "transferfixture.h"

#include "common/data/sqllistmodel.h"
#include "common/dialogs/dialogseam.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/frmextimptjksp.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/ui_frmtran2disc.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/ui_frmlistmanif.h"
#include "manifest/lists/frmmanifest_konsol.h"
#include "manifest/lists/ui_frmmanifest_konsol.h"

#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString kCar = QStringLiteral("040300REG00120240305700001");
const QString kManifest = QStringLiteral("04030012345620130314000123");

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}
}

class TestReplaceDerivedFile : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void earlierFileIsReplacedOnlyOnYes_data();
    void earlierFileIsReplacedOnlyOnYes();
};

void TestReplaceDerivedFile::earlierFileIsReplacedOnlyOnYes_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("written");  // the suffix put after the chosen name
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("marker");  // what the new file holds
    const struct {
        const char* writer;
        const char* suffix;
        const char* marker;
    } writers[] = {{"JKSP backup", "_JKSP_Bkp.txt", "700001"},
                   {"arrival transfer letter", ".txt", "700001"},
                   {"manifest text file", "_1.txt", "KM SATU"},
                   {"consolidation", "_detil.txt", "BL-1"},
                   {"consolidation", "_cont.txt", "CONT1234567"}};
    QTest::addColumn<bool>("rewritten");  // another copy writes the file while the question is open
    for (const auto& w : writers) {
        QTest::addRow("%s %s, No", w.writer, w.suffix)
            << QString(w.writer) << QString(w.suffix) << int(MsgBoxResult::No) << QByteArray(w.marker) << false;
        QTest::addRow("%s %s, Yes", w.writer, w.suffix)
            << QString(w.writer) << QString(w.suffix) << int(MsgBoxResult::Yes) << QByteArray(w.marker) << false;
        QTest::addRow("%s %s, Yes to a file rewritten meanwhile", w.writer, w.suffix)
            << QString(w.writer) << QString(w.suffix) << int(MsgBoxResult::Yes) << QByteArray(w.marker) << true;
    }
}

void TestReplaceDerivedFile::earlierFileIsReplacedOnlyOnYes()
{
    QFETCH(QString, writer);
    QFETCH(QString, written);
    QFETCH(int, answer);
    QFETCH(QByteArray, marker);
    QFETCH(bool, rewritten);
    TestHome home;
    TransferFixture::setUp(home);
    TransferFixture::addDocument(home, kCar, "700001", "957", writer == "JKSP backup" ? "05" : "01");
    home.exec("INSERT INTO tblInManHeader (car, lengkap, kodeagen, nmangk, kdmoang) VALUES (?, -1, 'AG1', 'KM SATU', '1')",
              {kManifest});
    home.exec("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlcont) VALUES "
              "(?, '01I', '0001', '', '', 'BL-1', 1)",
              {kManifest});
    home.exec("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) VALUES "
              "(?, '01I', '0001', '', '', 'CONT1234567')",
              {kManifest});
    QDir().mkpath(home.file("out"));
    const QString name = home.file("out/kirim");
    const QByteArray earlier("the earlier file\r\n");
    {
        QFile f(name + written);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    const QStringList before = QDir(home.file("out")).entryList(QDir::Files);
    DialogScript script;
    // Another copy of the program writes its own file under the name while
    // the question is open (an earlier box may come first).
    const QByteArray theirs("another copy's file\r\n");
    std::function<void()> rewriteWhenAsked = [&] {
        if (DialogSeam::shown().last().prompt.contains("Ganti file yang sudah ada ?")) {
            QFile f(name + written);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(theirs);
        } else {
            DialogSeam::whileNextBoxIsOpen(rewriteWhenAsked);
        }
    };
    if (rewritten)
        script.meanwhile(rewriteWhenAsked);
    if (writer == "JKSP backup") {
        frmExtImptJKSP w;
        w.panel()->model()->setData(w.panel()->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        script.answer(name).answer(answer).answer(MsgBoxResult::No);  // then "Delete Data?": No
        w.cmdProses_Click();
    } else if (writer == "arrival transfer letter") {
        frmTran2Disc w;
        w.widgets().lvTran2Disc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0).answer(name).answer(answer);
        w.cmdProses_Click();
    } else if (writer == "manifest text file") {
        frmListmanif w;
        w.openedAs(ManifestListOpening::Inward);
        w.show();
        auto* view = w.widgets().lvRKSP;
        QCOMPARE(view->model()->rowCount(), 1);
        view->setCurrentIndex(view->model()->index(0, 0));
        script.answer(name).answer(answer);
        w.widgets().cmd_flat->click();
    } else {
        frmManifest_konsol w;
        w.widgets().Option1->click();
        w.widgets().cbo_car->setCurrentIndex(w.widgets().cbo_car->findText(kManifest));
        w.CarChosen();
        // The other file of the pair is not there: one question only.
        script.answer(name).answer(answer);
        w.widgets().cmn_flat->click();
    }
    const QStringList prompts = script.prompts();
    const int asked = prompts.indexOf("Folder ini sudah berisi file bernama 'kirim" + written
                                      + "'.\r\n\r\nGanti file yang sudah ada ?");
    QVERIFY2(asked >= 0, qPrintable(prompts.join('|')));
    QCOMPARE(script.shown().at(asked).title, QString("Konfirmasi Ganti File"));
    QCOMPARE(script.shown().at(asked).buttons.value(script.shown().at(asked).defaultButton), QString("No"));
    if (rewritten) {
        // Kept, and told; nothing else written, said done or deleted.
        QCOMPARE(readBytes(name + written), theirs);
        QVERIFY2(prompts.last().contains("tidak diganti"), qPrintable(prompts.join('|')));
        QCOMPARE(QDir(home.file("out")).entryList(QDir::Files), before);
    } else if (answer == MsgBoxResult::Yes) {
        QVERIFY2(readBytes(name + written).contains(marker), readBytes(name + written).constData());
    } else {
        // Nothing written beside it, nothing said done, nothing deleted.
        QCOMPARE(prompts.size(), asked + 1);
        QCOMPARE(readBytes(name + written), earlier);
        QCOMPARE(QDir(home.file("out")).entryList(QDir::Files), before);
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilPKK WHERE car = ?", {kCar}).toInt(), 1);
}

QTEST_MAIN(TestReplaceDerivedFile)
#include "test_replace_derived_file.moc"
