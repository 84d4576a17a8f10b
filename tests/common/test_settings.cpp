#include "failingfiles.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/errorlog.h"
#include "common/data/settings.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void shiftText_data();
    void shiftText();
    void shiftTextOutOfRange();
    void readWriteSetting();
    void configFlags();
    void cleanFlag();
    void errorLogKeepsDroppedErrors();
};

void TestSettings::shiftText_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shifted");
    QTest::newRow("abc") << "abc" << "YYY";
    QTest::newRow("empty") << "" << "";
    // 11 characters: the first keeps its code, the last moves down by 10.
    QTest::newRow("eleven") << "KKKKKKKKKKK" << "KJIHGFEDCBA";
}

void TestSettings::shiftText()
{
    QFETCH(QString, plain);
    QFETCH(QString, shifted);
    QCOMPARE(ShiftText(plain), shifted);
    QCOMPARE(UnshiftText(shifted), plain);
}

void TestSettings::shiftTextOutOfRange()
{
    // A 12-character text whose first character has a high code leaves 0..255.
    QVERIFY_THROWS_EXCEPTION(KavError, ShiftText(QString(QChar(0xFF)) + QStringLiteral("AAAAAAAAAAA")));
    // Short texts move down: a control character would fall below 0.
    QVERIFY_THROWS_EXCEPTION(KavError, ShiftText(QStringLiteral("\x01")));
}

void TestSettings::readWriteSetting()
{
    TestHome home;
    // No row yet: reads are empty, writes change nothing.
    QCOMPARE(ReadSetting(1), QString());
    home.addSettingsRow();
    QCOMPARE(ReadSetting(0), QStringLiteral("AG1"));
    QCOMPARE(ReadSetting(7), QString());
    QCOMPARE(ReadSetting(23), QString());
    QCOMPARE(ReadSetting(-1), QString());
    QVERIFY(ReadSetting(20).endsWith(QStringLiteral("zov.mdb")));
    QCOMPARE(ReadSetting(17), QString());  // Null
    WriteSetting(17, QStringLiteral("QAV  "));
    QCOMPARE(ReadSetting(17), QStringLiteral("QAV  "));  // trailing blanks kept
    WriteSetting(1, QStringLiteral("O'BRIEN"));          // a quote is stored as it stands
    QCOMPARE(ReadSetting(1), QStringLiteral("O'BRIEN"));
    WriteSetting(21, QStringLiteral("X"));
    WriteSetting(20, QStringLiteral("X"));
    QVERIFY(home.scalar(QStringLiteral("SELECT versi FROM tblSetting")).isNull());
    QVERIFY(home.scalar(QStringLiteral("SELECT connstring FROM tblSetting")).isNull());
    WriteSetting(7, QStringLiteral("5012345678901234"));
    QCOMPARE(ReadSetting(7), QStringLiteral("5012345678901234"));
}

void TestSettings::configFlags()
{
    TestHome home;
    DialogScript script;
    Notices notices;
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ' 2 ' WHERE code = '001'"));
    QVERIFY(GatewayClientFlag(notices));
    home.exec(QStringLiteral("DELETE FROM tblconfigurasi WHERE code IN ('004','005','001')"));
    QVERIFY(!GatewayClientFlag(notices));
    bool defaulted = false;
    QCOMPARE(TranslatorKindFlag(notices, &defaulted), QStringLiteral("1"));
    QVERIFY(defaulted);
    QCOMPARE(ConnectionKindFlag(notices), QStringLiteral("Leased Line"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '003'"));
    QCOMPARE(TransportModeFlag(notices), QStringLiteral("2"));
    QVERIFY(notices.isEmpty());
    // A flag that cannot be read is told (for the window to show) and gives
    // its default.
    home.exec(QStringLiteral("ALTER TABLE tblconfigurasi RENAME TO tblconfigurasi_away"));
    QCOMPARE(TransportModeFlag(notices), QStringLiteral("1"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.last().box, Notice::Box::MsgBox);
    QVERIFY(notices.last().text.endsWith(QStringLiteral("\r\n\r\nTry to update !")));
    QCOMPARE(notices.last().flags, int(MsgBoxFlag::OKOnly | MsgBoxFlag::Critical));
    QVERIFY(notices.last().title.isNull());
    home.exec(QStringLiteral("ALTER TABLE tblconfigurasi_away RENAME TO tblconfigurasi"));
    QCOMPARE(script.count(), 0);
    // A missing or non-numeric 006 does not stop anything.
    home.exec(QStringLiteral("DELETE FROM tblconfigurasi WHERE code = '006'"));
    LoadConfigMarks();
    QCOMPARE(LoadedConfigMarks().mark006, QString());
    QCOMPARE(LongFieldWidths(), 0);
}

void TestSettings::cleanFlag()
{
    TestHome home;
    const QString folder = home.path() + QStringLiteral("/");
    SetCleanFlag(true, 3, folder);
    QFile f(folder + QStringLiteral("3.cln.flg"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("put file\r\n"));
    f.close();
    SetCleanFlag(false, 3, folder);
    QVERIFY(!f.exists());
    QVERIFY_THROWS_EXCEPTION(KavError, SetCleanFlag(false, 3, folder));
    // A disk that refuses the flag's write or sync: no flag, the full disk told.
    QCOMPARE(FailingFiles::refusedAtEachPoint(folder + QStringLiteral("3.cln.flg"), std::nullopt,
                                              [&] { SetCleanFlag(true, 3, folder); }),
             2);
}

// An error the program goes on after without a box is written to
// errlog/kavrindolo.log: one CR LF line each, made when the folder is
// missing, and nothing is shown.
void TestSettings::errorLogKeepsDroppedErrors()
{
    TestHome home;
    DialogScript script;
    QDir(home.file(QStringLiteral("errlog"))).removeRecursively();
    LogError(QStringLiteral("frmKapal.OpenRows"), KavError(3078, QStringLiteral("no such table: tblKapal"), QStringLiteral("Database")));
    LogError(QStringLiteral("frmPesawat"), KavError(5, QStringLiteral("two\r\nlines")));
    QCOMPARE(script.count(), 0);
    QFile f(home.file(QStringLiteral("errlog/kavrindolo.log")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith("frmKapal.OpenRows: 3078 - no such table: tblKapal (Database)\r"));
    QVERIFY(lines[1].endsWith("frmPesawat: 5 - two  lines (Kavrindolo)\r"));
    QVERIFY(lines[2].isEmpty());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
