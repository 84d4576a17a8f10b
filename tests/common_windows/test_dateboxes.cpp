/*
 * Drives real date boxes with simulated keys and checks the text, the prompts and the focus that
 * result. A table of cases feeds one typing test, which builds a fresh window per row, enters the
 * box, types, presses Enter and compares the outcome; a second test sets dates from code. A
 * DialogScript set up before the keys records the prompts, so it must exist before focus can leave
 * the box.
 */
#include "common/dialogs/dialogseam.h"
#include "guitest.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// The typed date box: eight digits ddMMyyyy, checked on leaving with the
// system's message, one Enter moves on; in an entry window (Enter turned
// into Tab window-wide) and in a window without that rule (the lists).
class TestDateBoxes : public WindowTest
{
    Q_OBJECT

    struct Window
    {
        QWidget w;
        // Tab order follows creation order here, so the order of these members decides where Enter
        // lands: date goes to filter, filter to after. The window owns all four as children, so w
        // has to be declared first and nothing is deleted by hand.
        QLineEdit* before = new QLineEdit(&w);
        DateBox* date = new DateBox(&w);
        QLineEdit* filter = new QLineEdit(&w);
        QLineEdit* after = new QLineEdit(&w);
        explicit Window(bool formKeys)
        {
            auto* l = new QVBoxLayout(&w);
            for (QWidget* c : {static_cast<QWidget*>(before), static_cast<QWidget*>(date),
                               static_cast<QWidget*>(filter), static_cast<QWidget*>(after)})
                l->addWidget(c);
            InstallTypedDateBox(filter, QStringLiteral("dd/MM/yyyy"), DateBoxKind::Filter);
            if (formKeys)
                InstallFormKeyPress(&w);
            w.show();
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
        }
    };

private slots:
    void initTestCase() { InstallKeyboardRules(); }

    // Each row runs once with the form key rule and once without, with the same expected result;
    // the prefix keeps the row names apart.
    void typedThenEnter_data()
    {
        QTest::addColumn<bool>("formKeys");
        QTest::addColumn<bool>("filterBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");     // the text once left
        QTest::addColumn<QString>("message");   // empty: none
        QTest::addColumn<bool>("movedOn");
        // Compared whole with the recorded prompt, so the line break and the trailing space count.
        const QString wrong = QStringLiteral("Penulisan tanggal salah \r\nformat: ddMMyyyy ");
        const QString calendar = QStringLiteral("Tanggal tidak ada dalam kalender ");
        for (bool form : {true, false}) {
            const char* f = form ? "form " : "plain ";
            QTest::addRow("%sdate 12032024", f) << form << false << "12032024" << "12-03-2024" << "" << true;
            QTest::addRow("%sdate 31 January", f) << form << false << "31012024" << "31-01-2024" << "" << true;
            QTest::addRow("%sdate 29 Feb leap", f) << form << false << "29022024" << "29-02-2024" << "" << true;
            QTest::addRow("%sdate 31 February", f) << form << false << "31022024" << "31022024" << calendar << false;
            QTest::addRow("%sdate six digits", f) << form << false << "010199" << "010199" << wrong << false;
            // Delete empties the selected text, while the empty string in the next row presses no
            // key and so keeps the preset date.
            QTest::addRow("%sdate blank", f) << form << false << "<del>" << "" << wrong << false;
            QTest::addRow("%sdate kept", f) << form << false << "" << "10-02-2024" << "" << true;
            QTest::addRow("%sdate letters refused", f) << form << false << "12ab032024" << "12-03-2024" << "" << true;
            QTest::addRow("%sfilter date", f) << form << true << "05042001" << "05/04/2001" << "" << true;
            QTest::addRow("%sfilter blank", f) << form << true << "" << "" << "" << true;
            // A filter box warns about an impossible date but still lets go of the focus, unlike
            // the date box above; only the short entry below holds it.
            QTest::addRow("%sfilter 31 February", f) << form << true << "31022024" << "31022024" << calendar << true;
            QTest::addRow("%sfilter short", f) << form << true << "1203" << "1203" << wrong << false;
        }
    }
    void typedThenEnter()
    {
        QFETCH(bool, formKeys);
        QFETCH(bool, filterBox);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(bool, movedOn);
        Window win(formKeys);
        QLineEdit* box = filterBox ? win.filter : static_cast<QLineEdit*>(win.date);
        QWidget* next = filterBox ? static_cast<QWidget*>(win.after) : static_cast<QWidget*>(win.filter);
        // A preset date shows what a rejected entry does to the old value: 10 February 2024 must
        // appear as 10022024 once the box has focus.
        if (!filterBox)
            win.date->setDate(QDate(2024, 2, 10));
        DialogScript script;
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(box->text(), filterBox ? QString() : QStringLiteral("10022024"));
        // Typing relies on the whole text being selected, so that the first digit replaces
        // 10022024 instead of being inserted into it. The selection may come after the focus
        // event, hence the retrying compare.
        QTRY_COMPARE(box->selectedText(), box->text());
        if (typed == QLatin1String("<del>"))
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(box->text(), shown);
        QCOMPARE(script.prompts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(script.last().title, MsgTitle());
        // Naming the exact neighbour also catches an Enter that moves two boxes on.
        QCOMPARE(QApplication::focusWidget(), movedOn ? next : static_cast<QWidget*>(box));
        // A refused entry such as 31022024 must read as an invalid date, not fall back to the
        // preset one.
        if (!filterBox)
            QCOMPARE(win.date->date().isValid(), movedOn);
    }

    // A date box shows its date in its own format, reads back what it shows,
    // and is left alone while disabled.
    void dateValue()
    {
        Window win(true);
        win.date->setDate(QDate(2024, 3, 5));
        QCOMPARE(win.date->text(), QStringLiteral("05-03-2024"));
        // Changing the format must rewrite the text already shown and keep the date, so 05-03-2024
        // turns into 05-Mar-2024 and still reads back as 5 March.
        win.date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        QCOMPARE(win.date->text(), QStringLiteral("05-Mar-2024"));
        QCOMPARE(win.date->date(), QDate(2024, 3, 5));
        win.date->setEnabled(false);
        DialogScript script;
        // Unreadable text gives a null date, yet moving the focus elsewhere must raise no prompt
        // because the box is disabled.
        win.date->setText(QStringLiteral("x"));
        QCOMPARE(win.date->date(), QDate());
        win.before->setFocus();
        QApplication::processEvents();
        QCOMPARE(script.count(), 0);
    }
};

QTEST_MAIN(TestDateBoxes)
#include "test_dateboxes.moc"
