// The protocol the document entry windows share: the rows behind a window,
// the new row, the stored row shown again, a list's choice, refusals and the
// button bar.
#include "common/dialogs/dialogseam.h"
#include "guitest.h"
#include "common/data/documentevents.h"
#include "common/dialogs/entryrows.h"
#include "common/data/recordset.h"
#include "platform/kaverror.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// A window with a bar of count buttons over a table of documents keyed by car.
struct Window
{
    explicit Window(int count = 12)
    {
        for (int i = 0; i < count; ++i)
            (new QPushButton(&widget))->setObjectName(QStringLiteral("cmdNavigasi_%1").arg(i));
        db = QSqlDatabase::database(QStringLiteral("entry"));
        reopen();
        rows = new EntryRows(&widget, rs, QStringLiteral("car"), QStringLiteral("test"),
                             {[this] { reopen(); }, [this] { shown << rows->key(); }, [this] { return editing; }});
    }
    void reopen()
    {
        ++reads;
        rs = Recordset(db, QStringLiteral("SELECT car FROM docs ORDER BY car"));
    }
    void exec(const QString& sql) { QVERIFY(QSqlQuery(db).exec(sql)); }

    QWidget widget;
    QSqlDatabase db;
    Recordset rs;
    EntryRows* rows = nullptr;
    bool editing = false;
    int reads = 0;
    QStringList shown;
};
}

class TestEntryRows : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("entry"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
    }

    void init()
    {
        WindowTest::init();
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("entry")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE IF EXISTS docs")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE docs (car TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO docs VALUES ('A'), ('B'), ('C')")));
    }

    // The stored row comes back by its key after the rows are read again; a
    // document gone leaves the window on the last one; nothing is read while
    // the window edits; a notice about another document changes nothing.
    void storedRowShownAgain()
    {
        Window w;
        w.rs.MoveFirst();
        w.exec(QStringLiteral("INSERT INTO docs VALUES ('0')"));
        w.rows->showStored();
        QCOMPARE(w.rows->key(), QStringLiteral("A"));

        w.exec(QStringLiteral("DELETE FROM docs WHERE car = 'A'"));
        DocumentEvents::notify(QStringLiteral("test"), {QStringLiteral("A")});
        QCOMPARE(w.rows->key(), QStringLiteral("C"));
        QCOMPARE(w.shown.last(), QStringLiteral("C"));

        const int reads = w.reads;
        DocumentEvents::notify(QStringLiteral("test"), {QStringLiteral("B")});
        w.editing = true;
        w.rows->showStored();
        DocumentEvents::notify(QStringLiteral("test"), {QStringLiteral("C")});
        QCOMPARE(w.reads, reads);
    }

    // A new row hides the stored one (no key, no moves) until it is dropped,
    // which goes back to the row current before; stored, the window stands
    // on the document just stored.
    void newRow()
    {
        Window w;
        w.rs.MoveFirst();
        w.rs.MoveNext();
        w.rows->beginNew();
        QVERIFY(!w.rows->hasRow());
        QVERIFY(w.rows->key().isEmpty());
        w.rows->move(LastRow);
        QVERIFY(w.shown.isEmpty());
        w.rows->dropNew();
        QCOMPARE(w.rows->key(), QStringLiteral("B"));

        w.rows->beginNew();
        w.exec(QStringLiteral("INSERT INTO docs VALUES ('AB')"));
        w.rows->storedAs(QStringLiteral("AB"));
        QVERIFY(!w.rows->newRow());
        QCOMPARE(w.rows->key(), QStringLiteral("AB"));
    }

    // A list's choice is refused with a message while the window edits and
    // the document being entered stays; otherwise the chosen one is shown.
    void listChoice()
    {
        Window w;
        w.rs.MoveLast();
        DialogScript script;
        w.editing = true;
        w.rows->showChosen(QStringLiteral("A"));
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().prompt, SelectionWhileEditingMessage());
        QCOMPARE(w.rows->key(), QStringLiteral("C"));

        w.editing = false;
        w.rows->showChosen(QStringLiteral("A"));
        QCOMPARE(script.count(), 1);
        QCOMPARE(w.shown.last(), QStringLiteral("A"));
    }

    // The status the window shows is asked first; the stored one only when
    // that allows the action. A stored refusal shows the stored row again;
    // a failed read refuses too.
    void refusals()
    {
        Window w;
        w.rs.MoveFirst();
        DialogScript script;
        int reads = 0;
        auto stored = [&reads](const QString& message) {
            return [&reads, message] {
                ++reads;
                return ActionRefusal{message, 2};
            };
        };
        QVERIFY(w.rows->refuseAction({QStringLiteral("shown"), 3}, stored(QString())));
        QCOMPARE(reads, 0);
        QCOMPARE(script.last().prompt, QStringLiteral("shown"));
        QCOMPARE(script.last().icon, 3);

        QVERIFY(!w.rows->refuseAction({}, stored(QString())));
        QCOMPARE(reads, 1);
        QCOMPARE(script.count(), 1);

        QVERIFY(w.rows->refuseAction({}, stored(QStringLiteral("moved on"))));
        QCOMPARE(script.last().prompt, QStringLiteral("moved on"));
        QCOMPARE(w.shown.last(), QStringLiteral("A"));

        QVERIFY(w.rows->refuse([]() -> ActionRefusal { throw KavError(3021, QStringLiteral("gone"), QString()); }));
        QCOMPARE(script.count(), 3);
    }

    // The bar: the edit states, what each button runs (9 is the window's
    // own), "Keluar" (the last) closes, and a database error of a command is
    // shown rather than thrown on.
    void buttonBar()
    {
        Window w(11);
        QStringList ran;
        auto note = [&ran](const char* what) { return [&ran, what] { ran << QLatin1String(what); }; };
        const QList<QPushButton*> bar = SetUpButtonBar(
            &w.widget, 11, w.rows,
            {note("add"), note("edit"), note("remove"), note("save"),
             [] { throw KavError(5, QStringLiteral("failed"), QString()); },
             [&ran](int i) { ran << QString::number(i); }},
            {});
        QCOMPARE(bar.size(), 11);
        SetButtonBarEntry(bar, true);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(bar[i]->isEnabled(), i == SaveButton || i == CancelButton);
        SetButtonBarEntry(bar, false);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(bar[i]->isEnabled(), i != SaveButton && i != CancelButton);

        DialogScript script;
        w.widget.show();
        for (int i : {4, 5, 6, 7, 8, 9}) {
            bar[i]->setEnabled(true);
            bar[i]->click();
        }
        QCOMPARE(ran, (QStringList{"add", "edit", "remove", "save", "9"}));
        QCOMPARE(script.count(), 1);
        bar[FirstRow]->click();
        QCOMPARE(w.shown.last(), QStringLiteral("A"));
        bar[10]->click();
        QVERIFY(!w.widget.isVisible());

        QCloseEvent refused;
        QVERIFY(RefuseCloseWhileEditing(&refused, true));
        QVERIFY(!refused.isAccepted());
        QCloseEvent allowed;
        QVERIFY(!RefuseCloseWhileEditing(&allowed, false));
        QVERIFY(allowed.isAccepted());
    }

    // A form whose bar lacks a button is refused with the button's name,
    // not driven into a null button.
    void buttonBarMissingButton()
    {
        Window w(9);
        w.widget.setObjectName(QStringLiteral("frmShort"));
        try {
            SetUpButtonBar(&w.widget, 10, w.rows, {}, {});
            QFAIL("a bar of 10 buttons on a form of 9 was set up");
        } catch (const KavError& e) {
            QCOMPARE(e.description(), QStringLiteral("The window frmShort has no button cmdNavigasi_9 (its bar has 10 buttons)."));
        }
    }
};

QTEST_MAIN(TestEntryRows)
#include "test_entry_rows.moc"
