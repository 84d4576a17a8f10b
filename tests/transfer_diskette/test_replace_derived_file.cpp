// Writers whose file name is made from the name their save dialog asked
// about: the dialog asked about "kirim", the file written is
// "kirim_JKSP_Bkp.txt" or "kirim.txt". A file already there under that name
// (an earlier JKSP backup, perhaps the only copy of JKSPs deleted after it;
// a file of the clerk's own) is replaced only when the clerk agrees.
#include "guitest.h"
#include "testhome.h"
#include "transferfixture.h"

#include "common/data/sqllistmodel.h"
#include "common/dialogs/dialogseam.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/frmextimptjksp.h"
#include "transfer/diskette/frmtran2disc.h"
#include "transfer/diskette/ui_frmtran2disc.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString kCar = QStringLiteral("040300REG00120240305700001");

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
    for (const auto& [writer, suffix] : {std::pair{"JKSP backup", "_JKSP_Bkp.txt"}, std::pair{"arrival transfer letter", ".txt"}}) {
        QTest::addRow("%s, No", writer) << QString(writer) << QString(suffix) << int(MsgBoxResult::No);
        QTest::addRow("%s, Yes", writer) << QString(writer) << QString(suffix) << int(MsgBoxResult::Yes);
    }
}

void TestReplaceDerivedFile::earlierFileIsReplacedOnlyOnYes()
{
    QFETCH(QString, writer);
    QFETCH(QString, written);
    QFETCH(int, answer);
    TestHome home;
    TransferFixture::setUp(home);
    TransferFixture::addDocument(home, kCar, "700001", "957", writer == "JKSP backup" ? "05" : "01");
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
    if (writer == "JKSP backup") {
        frmExtImptJKSP w;
        w.panel()->model()->setData(w.panel()->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        script.answer(name).answer(answer).answer(MsgBoxResult::No);  // then "Delete Data?": No
        w.cmdProses_Click();
    } else {
        frmTran2Disc w;
        w.widgets().lvTran2Disc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        script.answer(0).answer(name).answer(answer);
        w.cmdProses_Click();
    }
    const QStringList prompts = script.prompts();
    const int asked = prompts.indexOf("Folder ini sudah berisi file bernama 'kirim" + written
                                      + "'.\r\n\r\nGanti file yang sudah ada ?");
    QVERIFY2(asked >= 0, qPrintable(prompts.join('|')));
    QCOMPARE(script.shown().at(asked).title, QString("Konfirmasi Ganti File"));
    QCOMPARE(script.shown().at(asked).buttons.value(script.shown().at(asked).defaultButton), QString("No"));
    if (answer == MsgBoxResult::Yes) {
        QVERIFY(readBytes(name + written).contains("700001"));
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
