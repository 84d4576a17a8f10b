// A status code another installation or an older database stored with a
// blank around it ("01 ", " 02") is the same status: every statement that
// finds or moves a document by its status finds it, and a status the
// statement sets is written without blanks.
#include "testhome.h"

#include "arrival/exchange/arrivalqueue.h"
#include "arrival/print/printliststatement.h"
#include "bayplan/record/bayplanlist.h"
#include "edi/comm/edilists.h"
#include "gateway/gatewayrun.h"
#include "manifest/record/manifestqueries.h"
#include "ppkb/message/ppkbmessagelist.h"
#include "ppkb/message/ppkbqueue.h"
#include "ppkb/message/ppkbtransfer.h"
#include "platform/database.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

namespace {
int rowsOf(const ListStatement& st)
{
    QSqlQuery q = Database::exec(st.ordered(), st.binds);
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// The plan of a list's statement.
QString planOf(const ListStatement& st)
{
    QSqlQuery q = Database::exec(QStringLiteral("EXPLAIN QUERY PLAN ") + st.ordered(), st.binds);
    QStringList lines;
    while (q.next())
        lines << q.value(3).toString();
    return lines.join(u'\n');
}
}  // namespace

class TestStatusBlanks : public QObject
{
    Q_OBJECT

private slots:
    void statementsReadTheStatusWithoutItsBlanks_data();
    void statementsReadTheStatusWithoutItsBlanks();
};

void TestStatusBlanks::statementsReadTheStatusWithoutItsBlanks_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("blank after") << QString() << QStringLiteral(" ");
    QTest::newRow("blank before") << QStringLiteral(" ") << QString();
    QTest::newRow("no blank") << QString() << QString();
}

void TestStatusBlanks::statementsReadTheStatusWithoutItsBlanks()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const auto stored = [&](const char* code) { return before + QLatin1String(code) + after; };

    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    const auto statusOf = [&home](const QString& table, const QString& key, const QString& value) {
        return home.scalar(QStringLiteral("SELECT status FROM %1 WHERE %2 = ?").arg(table, key), {value}).toString();
    };
    const auto pkk = [&home](const char* car, const char* kddok, const QString& status, const char* snrf) {
        home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, noaju, tgaju, kdagen, status, nmkapal, snrf) "
                                 "VALUES (?, ?, ?, '20240105', 'AG1', ?, 'KM SINAR', ?)"),
                  {QLatin1String(car), QLatin1String(kddok), QLatin1String(car).right(6), status, QLatin1String(snrf)});
    };
    const auto ppkb = [&home](const char* noaju, const QString& status, const char* snrf) {
        home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, kdagen, status, snrf) VALUES (?, 'AG1', ?, ?)"),
                  {QLatin1String(noaju), status, QLatin1String(snrf)});
    };
    const auto bayplan = [&home](const char* noaju, const QString& status, const char* snrf) {
        home.exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, kdagen, status, snrf) "
                                 "VALUES (?, '05/01/2024', 'AG1', ?, ?)"),
                  {QLatin1String(noaju), status, QLatin1String(snrf)});
    };

    // Ready and queued RKSPs and JKSPs: listed for sending, taken by the
    // gateway, the queue's answer and the cancel written.
    pkk("RKSPREADY00001", "781", stored("01"), "");
    pkk("JKSPREADY00001", "957", stored("01"), "");
    pkk("RKSPQUEUE00001", "781", stored("02"), "R1");
    QCOMPARE(rowsOf(EdiLists::readyStatement(true)), 1);
    QCOMPARE(rowsOf(EdiLists::readyStatement(false)), 1);
    {
        QSqlQuery q = Database::exec(EdiLists::readyStatement(true).ordered());
        QVERIFY(q.next());
        QCOMPARE(EdiLists::readyCells(q.record(), true).last(), QStringLiteral("READY"));
    }
    QCOMPARE(rowsOf(EdiLists::queuedStatement()), 1);
    QCOMPARE(EdiLists::QueuedArrivals().value(0).status, QStringLiteral("QUEUED"));
    QCOMPARE(GatewayRun::ReadyRksp(), QStringList{QStringLiteral("RKSPREADY00001")});
    QVERIFY(ArrivalQueue::UpdateStatus(QStringLiteral("RKSPREADY00001"), QStringLiteral("QUEUED"), QStringLiteral("R2"),
                                       QStringLiteral("20240105"), QStringLiteral("1000")));
    QCOMPARE(statusOf(QStringLiteral("tblHeaderPKK"), QStringLiteral("car"), QStringLiteral("RKSPREADY00001")),
             QStringLiteral("02"));
    QCOMPARE(ArrivalQueue::ResetRkspQueue(QStringLiteral("R1"), QStringLiteral("RKSPQUEUE00001")), 1);
    QCOMPARE(statusOf(QStringLiteral("tblHeaderPKK"), QStringLiteral("car"), QStringLiteral("RKSPQUEUE00001")),
             QStringLiteral("01"));
    // The print list leaves out EDIT and ERRORS documents however stored;
    // the JKSP still READY keeps its stored code untouched.
    pkk("RKSPEDIT000001", "781", stored("00"), "");
    pkk("RKSPERROR00001", "781", stored("99"), "");
    QCOMPARE(rowsOf(PrintListStatement::rksp(QStringLiteral("AG1"))), 2);
    QCOMPARE(statusOf(QStringLiteral("tblHeaderPKK"), QStringLiteral("car"), QStringLiteral("JKSPREADY00001")), stored("01"));

    // PPKBs: the ready list, the transfer's check, the queue's answer, the
    // cancel of one document and of every document of a reference.
    ppkb("PPKBREADY", stored("01"), "");
    ppkb("PPKBQUEUED", stored("02"), "P1");
    ppkb("PPKBQUEUED2", stored("02"), "P2");
    QCOMPARE(rowsOf(PpkbMessageList::ReadyStatement()), 1);
    QCOMPARE(rowsOf(PpkbMessageList::ReadyStatement(QStringLiteral("AG1"))), 1);
    QCOMPARE(PpkbTransfer::Gone({QStringLiteral("PPKBREADY")}), QStringList());
    QVERIFY(PpkbQueue::UpdateStatusPPKB(QStringLiteral("PPKBREADY"), QStringLiteral("QUEUED"), QStringLiteral("P3")));
    QCOMPARE(statusOf(QStringLiteral("tblHeaderPPKB"), QStringLiteral("noaju"), QStringLiteral("PPKBREADY")),
             QStringLiteral("02"));
    QCOMPARE(PpkbQueue::ResetPpkbQueue(QStringLiteral("P1"), QStringLiteral("PPKBQUEUED")), 1);
    QCOMPARE(PpkbQueue::ResetPpkbQueue(QStringLiteral("P2")), 1);
    QCOMPARE(statusOf(QStringLiteral("tblHeaderPPKB"), QStringLiteral("noaju"), QStringLiteral("PPKBQUEUED2")),
             QStringLiteral("01"));

    // Bay plans ready and queued, of every agent and of one; the
    // communication window's queue.
    bayplan("BPREADY", stored("01"), "");
    bayplan("BPQUEUED", stored("02"), "B1");
    for (const QString& agent : {QStringLiteral("QAV"), QStringLiteral("AG1")}) {
        QCOMPARE(rowsOf(BayplanList::statement(BayplanList::Kind::Ready, agent)), 1);
        QCOMPARE(rowsOf(BayplanList::statement(BayplanList::Kind::Queued, agent)), 1);
    }
    int bayplansQueued = 0;
    for (const EdiLists::ConsoleRow& row : EdiLists::Queue())
        bayplansQueued += row.docName == QStringLiteral("Bayplan") ? 1 : 0;
    QCOMPARE(bayplansQueued, 1);

    // A manifest message queued: the cancel list shows it.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf, tgproses, jamproses) "
                             "VALUES ('MANIFEST000001', 'Original', 'I', ?, 'M1', '20240105', '1000')"),
              {stored("02")});
    QCOMPARE(rowsOf(ManifestQueries::statusRows(true)), 1);

    // The lists an agent waits on still search by the status through an
    // index, not through every document of the kind or of the agent.
    const QList<std::pair<const char*, ListStatement>> lists = {
        {"RKSP ready", EdiLists::readyStatement(true)},
        {"JKSP ready", EdiLists::readyStatement(false)},
        {"arrivals queued", EdiLists::queuedStatement()},
        {"PPKB ready", PpkbMessageList::ReadyStatement()},
        {"bay plans ready", BayplanList::statement(BayplanList::Kind::Ready, QStringLiteral("QAV"))},
        {"bay plans queued of an agent", BayplanList::statement(BayplanList::Kind::Queued, QStringLiteral("AG1"))},
    };
    static const QRegularExpression searchByStatus(QStringLiteral("SEARCH \\w+ USING (COVERING )?INDEX idx\\w*StatusTrim "));
    for (const auto& [name, st] : lists) {
        const QString plan = planOf(st);
        QVERIFY2(plan.contains(searchByStatus),
                 qPrintable(QLatin1String(name) + QStringLiteral(": ") + plan));
    }
}

QTEST_GUILESS_MAIN(TestStatusBlanks)
#include "test_status_blanks.moc"
