#include "manifestfixture.h"
#include "testhome.h"

#include "manifest/manifestdelete.h"
#include "manifest/manifestnumber.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QTest>

using namespace ManifestFixture;

class TestManifestRecord : public QObject
{
    Q_OBJECT
private slots:
    void nextSequence_data();
    void nextSequence();
    void handSequence_data();
    void handSequence();
    void carFromRksp();
    void deleteWholeManifest();
    void deleteRefusedByStoredStatus_data();
    void deleteRefusedByStoredStatus();
    void deleteFailureKeepsEveryRow();
};

void TestManifestRecord::nextSequence_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("next");
    QTest::newRow("first") << "000000" << "000001";
    QTest::newRow("empty") << "" << "000001";
    QTest::newRow("blanks") << "   " << "000001";
    QTest::newRow("ordinary") << "000123" << "000124";
    QTest::newRow("last but one") << "099998" << "099999";
    QTest::newRow("wraps") << "099999" << "000001";
    QTest::newRow("six digits") << "100000" << "000001";
    QTest::newRow("not a number") << "ABCDEF" << "000001";
}

void TestManifestRecord::nextSequence()
{
    QFETCH(QString, counter);
    QFETCH(QString, next);
    QCOMPARE(ManifestNumber::nextSequence(counter), next);
}

void TestManifestRecord::handSequence_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("ordinary") << "000124" << "000124";
    QTest::newRow("past the last") << "100000" << "000001";
    QTest::newRow("empty") << "" << "000001";
}

void TestManifestRecord::handSequence()
{
    QFETCH(QString, shown);
    QFETCH(QString, sequence);
    QCOMPARE(ManifestNumber::handSequence(shown), sequence);
}

void TestManifestRecord::carFromRksp()
{
    const QString rksp = QStringLiteral("04030065432120240301000077");
    const QDate day(2024, 3, 9);
    auto car = [&](bool used, const char* user) {
        return ManifestNumber::car(QString(), ManifestNumber::rkspPrefix(rksp, used, QLatin1String(user), QStringLiteral("ABC123")),
                                   day, QStringLiteral("000005"));
    };
    QCOMPARE(car(false, "AG1"), QStringLiteral("04030065432120240309000005"));
    QCOMPARE(car(true, "QAV"), QStringLiteral("04030065432120240309000005"));
    QCOMPARE(car(true, "AG1"), QStringLiteral("040300ABC12320240309000005"));
    QCOMPARE(car(false, "AG1").size(), 26);
}

void TestManifestRecord::deleteWholeManifest()
{
    TestHome home;
    addManifests(home);
    // Rows of every kind for A, and rows that must stay: B's, the other
    // direction's, the history and the message status.
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '01I', '0001', '010101'), "
                             "(?, '01I', '0001', '020202')"),
              {kCarA, kCarB});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0001', 'C1')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, dokno) VALUES (?, '01I', '0001', 'D1')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblhisInmanHeader (car, \"Date\", \"user\") VALUES (?, '01032024', 'AG1')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status) VALUES (?, '02')"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos) VALUES (?, '04E', '0009')"), {kCarA});

    const ManifestTables in = ManifestTables::of(ManifestDirection::Inward);
    QCOMPARE(ManifestDelete::deleteManifest(in, kCarA), ManifestDelete::Result::Deleted);
    for (const QString& table : {in.tblHeader, in.tblDetil, in.tblhs, in.tblContainer, in.tblDokumen})
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(table), {kCarA}).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHS WHERE car = ?"), {kCarB}).toInt(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 1);
    for (const char* table : {"tblhisInmanHeader", "tblStatusKom", "tblOutManDetil"})
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(QLatin1String(table)), {kCarA}).toInt(), 1);
    QCOMPARE(ManifestDelete::deleteManifest(in, kCarA), ManifestDelete::Result::Missing);
}

void TestManifestRecord::deleteRefusedByStoredStatus_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("EDIT") << QVariant(QStringLiteral("00")) << true;
    QTest::newRow("READY") << QVariant(QStringLiteral("01")) << true;
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << true;
    QTest::newRow("blank") << QVariant(QStringLiteral(" ")) << true;
    QTest::newRow("QUEUED") << QVariant(QStringLiteral("02")) << false;
    QTest::newRow("BC 1.1") << QVariant(QStringLiteral("21")) << false;
    QTest::newRow("REJECT") << QVariant(QStringLiteral("47")) << false;
    QTest::newRow("Null") << QVariant(QMetaType(QMetaType::QString)) << false;
}

void TestManifestRecord::deleteRefusedByStoredStatus()
{
    QFETCH(QVariant, status);
    QFETCH(bool, deleted);
    TestHome home;
    addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"), {status, kCarA});
    const auto result = ManifestDelete::deleteManifest(ManifestTables::of(ManifestDirection::Inward), kCarA);
    QCOMPARE(result, deleted ? ManifestDelete::Result::Deleted : ManifestDelete::Result::Refused);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), deleted ? 0 : 6);
}

void TestManifestRecord::deleteFailureKeepsEveryRow()
{
    TestHome home;
    addManifests(home);
    home.exec(QStringLiteral("CREATE TRIGGER break_header BEFORE DELETE ON tblInManHeader BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestDelete::deleteManifest(ManifestTables::of(ManifestDirection::Inward), kCarA));
    // The pos rows went before the header failed: they are back.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), 6);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {kCarA}).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestManifestRecord)
#include "test_manifest_record.moc"
