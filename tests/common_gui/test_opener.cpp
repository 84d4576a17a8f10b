// A child window that kept its opener disabled gives it back at its close:
// the opener is enabled and comes to the front, not the child window that
// was active before it (the area cannot activate a disabled window, so on
// its own it picks another).
#include "common/dialogs/openwindow.h"
#include "guitest.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// An opener held by two child windows, the rows window first, then a list.
struct HeldTwice
{
    TestMainWindow main;
    QWidget* opener = nullptr;
    QWidget* rows = nullptr;
    QWidget* list = nullptr;

    HeldTwice()
    {
        main.show();
        opener = make();
        rows = make();
        list = make();
        HoldOpener(opener, rows);
        HoldOpener(opener, list);
    }
    QWidget* make()
    {
        auto* w = new QWidget(&main);
        AdoptChildForm(w);
        ShowAndActivate(w);
        return w;
    }
};

class TestOpener : public WindowTest
{
    Q_OBJECT
private slots:
    void openerBackInFront()
    {
        TestMainWindow main;
        main.resize(1000, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto make = [&main] {
            auto* w = new QWidget(&main);
            w->resize(300, 200);
            QMdiSubWindow* frame = AdoptChildForm(w);
            ShowAndActivate(w);
            return std::pair{w, frame};
        };
        const auto [other, otherFrame] = make();
        const auto [opener, openerFrame] = make();
        const auto [child, childFrame] = make();
        QCOMPARE(main.area->activeSubWindow(), childFrame);
        opener->setEnabled(false);

        childFrame->close();
        GiveBackOpener(opener, child);
        QCoreApplication::processEvents();
        QVERIFY(opener->isEnabled());
        QCOMPARE(main.area->activeSubWindow(), openerFrame);

        // A hidden opener stays hidden.
        opener->setEnabled(false);
        openerFrame->hide();
        GiveBackOpener(opener, child);
        QCoreApplication::processEvents();
        QVERIFY(opener->isEnabled());
        QVERIFY(openerFrame->isHidden());
        Q_UNUSED(other);
    }

    // Two windows hold one opener (a list opened over a window its arrival
    // rows window holds): the one closed first gives back only its own hold.
    void openerWaitsForEveryChild()
    {
        HeldTwice held;
        QVERIFY(QTest::qWaitForWindowExposed(&held.main));
        QWidget* opener = held.opener;
        QWidget* rows = held.rows;
        QWidget* list = held.list;
        QCOMPARE(HoldingChild(opener), list);
        list->close();
        GiveBackOpener(opener, list);
        QVERIFY(!opener->isEnabled());
        QCOMPARE(HoldingChild(opener), rows);
        rows->close();
        GiveBackOpener(opener, rows);
        QVERIFY(opener->isEnabled());
        QCOMPARE(HoldingChild(opener), nullptr);
    }

    // A child whose frame is minimised (Qt hides the window inside it) is
    // still open: another child giving the opener back leaves it held, and
    // the opener's holder is that child, brought back by ShowAndActivate.
    void minimisedChildStillHolds()
    {
        HeldTwice held;
        QVERIFY(QTest::qWaitForWindowExposed(&held.main));
        QWidget* opener = held.opener;
        QWidget* rows = held.rows;
        QWidget* list = held.list;
        ChildFormFrame(rows)->showMinimized();
        QVERIFY(IsOpenWindow(rows));
        list->close();
        GiveBackOpener(opener, list);
        QVERIFY(!opener->isEnabled());
        QCOMPARE(HoldingChild(opener), rows);
        ShowAndActivate(rows);
        QVERIFY(rows->isVisible());
        rows->close();
        QVERIFY(!IsOpenWindow(rows));
        GiveBackOpener(opener, rows);
        QVERIFY(opener->isEnabled());
    }
};

QTEST_MAIN(TestOpener)
#include "test_opener.moc"
