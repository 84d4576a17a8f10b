// The speed tricks of src/platform, each with its switch: named alike, read
// when the work starts, and doing nothing of its own when turned off (the
// outputs with and without a trick are compared in the tests of the reports
// and the manifest message).
#include "platform/database.h"
#include "platform/inparts.h"
#include "platform/kaverror.h"
#include "platform/speedtricks.h"
#include "testhome.h"

#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>


namespace {
const QList<SpeedTrick> kTricks{SpeedTrick::WorkInParts, SpeedTrick::JournalInMemory};

// A trick turned off while the object lives.
class Off
{
public:
    explicit Off(SpeedTrick trick) : m_name(SpeedTricks::switchOf(trick)) { qputenv(m_name, "1"); }
    ~Off() { qunsetenv(m_name); }

private:
    const char* m_name;
};
}  // namespace

class TestSpeedTricks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void switchesNamedAlike();
    void workInPartsOnOneThreadWhenOff();
    void journalInMemoryOnlyWhenOn();
};

void TestSpeedTricks::initTestCase()
{
    // Each test turns the tricks off itself, whatever the run was given.
    for (SpeedTrick t : kTricks)
        qunsetenv(SpeedTricks::switchOf(t));
}

void TestSpeedTricks::switchesNamedAlike()
{
    QSet<QByteArray> names;
    for (SpeedTrick t : kTricks) {
        const QByteArray name = SpeedTricks::switchOf(t);
        QVERIFY2(name.startsWith("KAV_NO_") && name == name.toUpper(), name.constData());
        names.insert(name);
        QVERIFY(SpeedTricks::isOn(t));
        for (const char* value : {"1", "ya"}) {
            qputenv(name.constData(), value);
            QVERIFY2(!SpeedTricks::isOn(t), value);
        }
        for (const char* value : {"", "0"}) {
            qputenv(name.constData(), value);
            QVERIFY2(SpeedTricks::isOn(t), value);
        }
        qunsetenv(name.constData());
    }
    QCOMPARE(names.size(), kTricks.size());
}

void TestSpeedTricks::workInPartsOnOneThreadWhenOff()
{
    // Which thread ran each part, and the fault of the lowest part that
    // threw, with the trick on and off.
    auto run = [](QList<Qt::HANDLE>& threads, QString& fault) {
        std::mutex m;
        threads = QList<Qt::HANDLE>(4, nullptr);
        try {
            RunInParts(4, [&](int part) {
                {
                    const std::lock_guard<std::mutex> lock(m);
                    threads[part] = QThread::currentThreadId();
                }
                if (part >= 2)
                    throw KavError(part, QStringLiteral("bagian %1").arg(part));
            });
        } catch (const KavError& e) {
            fault = e.description();
        }
    };
    QList<Qt::HANDLE> on, off;
    QString onFault, offFault;
    run(on, onFault);
    {
        const Off parts(SpeedTrick::WorkInParts);
        run(off, offFault);
        QCOMPARE(PartsFor(100000, 10, 4), 1);
    }
    QCOMPARE(onFault, QStringLiteral("bagian 2"));
    QCOMPARE(offFault, onFault);
    QCOMPARE(QSet<Qt::HANDLE>(on.begin(), on.end()).size(), 4);
    QCOMPARE(off, QList<Qt::HANDLE>(4, QThread::currentThreadId()));
    QCOMPARE(PartsFor(100000, 10, 4), qMin(4, qMax(1, QThread::idealThreadCount())));
}

// A connection opened with the trick on keeps SQLite's temporary files in
// memory, one opened with it off on the disk, SQLite's own way.
void TestSpeedTricks::journalInMemoryOnlyWhenOn()
{
    for (const bool on : {true, false}) {
        if (!on)
            qputenv(SpeedTricks::switchOf(SpeedTrick::JournalInMemory), "1");
        TestHome home;
        QSqlQuery q = Database::exec(QStringLiteral("PRAGMA temp_store"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), on ? 2 : 0);
        qunsetenv(SpeedTricks::switchOf(SpeedTrick::JournalInMemory));
    }
}

QTEST_GUILESS_MAIN(TestSpeedTricks)
#include "test_speedtricks.moc"
