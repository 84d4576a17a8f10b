#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <QtTest>

#include "testhome.h"
#include "app/start/errorcatchingapplication.h"
#include "common/data/errorlog.h"
#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <functional>
#include <stdexcept>

namespace {
// A window of one button: its click, F2 and a queued call run what the test
// gives; every other key is only counted, to show the window still works.
class ThrowingWindow : public QWidget
{
public:
    ThrowingWindow()
    {
        button = new QPushButton(QStringLiteral("Simpan"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { action(); });
    }
    std::function<void()> action = [] {};
    QPushButton* button = nullptr;
    int keysTaken = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F2)
            action();
        else
            ++keysTaken;
    }
};

enum class Delivery { Click, Key, QueuedCall };

void deliver(ThrowingWindow& w, Delivery how)
{
    switch (how) {
    case Delivery::Click:
        QTest::mouseClick(w.button, Qt::LeftButton);
        break;
    case Delivery::Key:
        QTest::keyClick(&w, Qt::Key_F2);
        break;
    case Delivery::QueuedCall:
        QMetaObject::invokeMethod(&w, [&w] { w.action(); }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
        break;
    }
}
}  // namespace

Q_DECLARE_METATYPE(Delivery)

class TestEscapedErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anErrorLeavingAHandlerIsToldAndTheProgramGoesOn_data();
    void anErrorLeavingAHandlerIsToldAndTheProgramGoesOn();
    void anErrorWhileTellingItGoesToTheLog();
};

void TestEscapedErrors::anErrorLeavingAHandlerIsToldAndTheProgramGoesOn_data()
{
    QTest::addColumn<Delivery>("how");
    QTest::addColumn<bool>("programError");
    QTest::addColumn<QString>("prompt");
    const QString gone = RuntimeError::text(RuntimeError::kNoCurrentRow) + QStringLiteral(": tblRKSP");
    const QString told = QStringLiteral("Error no: 3021\r\n") + gone + QStringLiteral(".") + gone
        + QStringLiteral("0Kavrindolo");
    const QString other = QStringLiteral("Error no: 0\r\nvector::_M_range_check.");
    QTest::newRow("the program's error from a button's click") << Delivery::Click << true << told;
    QTest::newRow("the program's error from a key") << Delivery::Key << true << told;
    QTest::newRow("the program's error from a queued call") << Delivery::QueuedCall << true << told;
    QTest::newRow("another error from a button's click") << Delivery::Click << false << other;
    QTest::newRow("another error from a queued call") << Delivery::QueuedCall << false << other;
}

// The handler writes a row in a transaction and then fails: the error box
// tells it, the row is not there, no transaction is left open, and the same
// window takes its next key and its next click.
void TestEscapedErrors::anErrorLeavingAHandlerIsToldAndTheProgramGoesOn()
{
    QFETCH(Delivery, how);
    QFETCH(bool, programError);
    QFETCH(QString, prompt);
    TestHome home;
    home.exec(QStringLiteral("CREATE TABLE tblNetTry (x INTEGER)"));
    ThrowingWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.action = [programError] {
        Transaction tx;
        QSqlQuery q(Database::main());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tblNetTry VALUES (1)")));
        if (programError)
            throw KavError::runtime(RuntimeError::kNoCurrentRow, QStringLiteral("tblRKSP"));
        throw std::out_of_range("vector::_M_range_check");
    };
    {
        DialogScript script;
        deliver(w, how);
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Error"));
        QCOMPARE(script.last().prompt, prompt);
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblNetTry")).toInt(), 0);
    QVERIFY(!Transaction::IsOpen());

    int clicks = 0;
    w.action = [&clicks] { ++clicks; };
    DialogScript quiet;
    QTest::keyClick(&w, Qt::Key_A);
    deliver(w, how);
    QCOMPARE(w.keysTaken, 1);
    QCOMPARE(clicks, 1);
    QCOMPARE(quiet.count(), 0);
}

// A box that cannot be shown must not end the program either: the error
// goes to the error log and the window goes on.
void TestEscapedErrors::anErrorWhileTellingItGoesToTheLog()
{
    TestHome home;
    ThrowingWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.action = [] { throw KavError(5, QStringLiteral("kotak pertama")); };
    {
        DialogScript script;
        script.meanwhile([] { throw KavError(6, QStringLiteral("kotak tidak dapat dibuat")); });
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(script.count(), 1);
    }
    QFile log(ErrorLogFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("kotak pertama")));

    int clicks = 0;
    w.action = [&clicks] { ++clicks; };
    QTest::mouseClick(w.button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

// As QTEST_MAIN, with the program's own application object.
int main(int argc, char** argv)
{
    ErrorCatchingApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestEscapedErrors test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_escaped_errors.moc"
