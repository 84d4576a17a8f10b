// Every window that saves a stored row, over fixture rows that hold what a
// clerk cannot type (lower case, longer than the box, more decimals than it
// shows, codes missing from their tables, characters the files refuse, Null
// and empty values, padding blanks): "Ubah", Tab and Shift+Tab through every
// box (reading and copying each text box with the arrows, Home, End and
// Ctrl+C on the way back), "Simpan" leaves every column as it was, but for those a save sets or
// rewrites by its rules (each case names them with the reason). Again with
// Tab through every box while the row is only shown, then "Ubah", "Simpan".
// The cases live in the boundcases_<room>.cpp files beside this one.
#include "boundcases.h"
#include "guitest.h"
#include "shownmain.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "app/start/mdimain.h"
#include "common/data/boundrow.h"
#include "common/data/documentevents.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/openwindow.h"
#include "manifest/lists/manifestbrowsetarget.h"
#include "platform/database.h"
#include "shell/documentbrowselist.h"
#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/navdispatch.h"
#include "shell/entryform.h"
#include "shell/windowregistry.h"

#include <QAbstractButton>
#include <utility>
#include <QDebug>
#include <QFile>
#include <QMap>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace {
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A question's box closing brings the window it was asked over to the front
// again: the activation it gets then, after another program's change.
void activateAsTheBoxCloses(QWidget* window)
{
    if (!window)
        return;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
}

// The rows the condition names, column by column ("column=type:value").
QList<QStringList> snapshot(const BoundCase& c)
{
    QList<QStringList> rows;
    QSqlQuery q(Database::main());
    if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(c.table, c.where))) {
        rows << QStringList{q.lastError().text()};
        return rows;
    }
    while (q.next()) {
        const QSqlRecord r = q.record();
        QStringList row;
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = r.value(i);
            row << r.fieldName(i) + u'=' +
                       (v.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(v.typeName()) + u':' + v.toString());
        }
        rows << row;
    }
    return rows;
}

QAbstractButton* buttonNamed(QWidget* window, const QString& word)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString text = QString(b->text()).remove(u'&').trimmed();
        if ((text == word || b->toolTip().trimmed() == word) && b->isEnabled() && b->isVisibleTo(window))
            return b;
    }
    return nullptr;
}

void press(QWidget* window, EditingButton toolbar, const QString& word)
{
    if (EntryForm::of(window)) {
        EditDispatch::EditingButtonClick(toolbar);
        return;
    }
    QAbstractButton* b = buttonNamed(window, word);
    // The reference windows' bars: "Edit" for "Ubah", and the bar's own
    // places (cmdNavigasi_5 changes, cmdNavigasi_7 saves).
    if (!b && toolbar == EditingButton::Edit)
        b = buttonNamed(window, QStringLiteral("Edit"));
    if (!b)
        b = window->findChild<QAbstractButton*>(toolbar == EditingButton::Edit ? QStringLiteral("cmdNavigasi_5")
                                                                                : QStringLiteral("cmdNavigasi_7"));
    if (b && !b->isEnabled())
        b = nullptr;
    QVERIFY2(b, qPrintable(window->objectName() + QStringLiteral(": no enabled button ") + word));
    b->click();
}

bool isBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Keys a clerk presses in a text box to read or copy what it holds: they
// type nothing, so whatever the box holds stays.
void readAndCopy(QWidget* box)
{
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (!edit || qobject_cast<QComboBox*>(edit->parentWidget()))
        return;
    // Ctrl+C carries the control character a keyboard gives it, not "c".
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } keys[] = {{Qt::Key_End, Qt::NoModifier, {}},
                {Qt::Key_Left, Qt::NoModifier, {}},
                {Qt::Key_Home, Qt::NoModifier, {}},
                {Qt::Key_Right, Qt::NoModifier, {}},
                {Qt::Key_C, Qt::ControlModifier, QString(QChar(3))}};
    for (const auto& k : keys) {
        if (QApplication::focusWidget() != box)
            return;
        QTest::sendKeyEvent(QTest::Press, box, k.key, k.text, k.modifiers);
        QTest::sendKeyEvent(QTest::Release, box, k.key, k.text, k.modifiers);
        settle();
    }
}

// Tab from the first box of the window's tab order through every box, and
// Shift+Tab back, as a clerk passes them, reading and copying what each
// text box holds on the way back. The keys go to the box that has the
// focus, so a leave rule that sends the focus back is met too.
void tabThrough(QWidget* window, Qt::Key forward = Qt::Key_Tab)
{
    QWidget* top = window->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    settle();
    QWidget* first = nullptr;
    int boxes = 0;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!isBox(w) || !w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!first)
            first = w;
        ++boxes;
    }
    if (!first)
        return;
    first->setFocus(Qt::TabFocusReason);
    settle();
    // Buttons between the boxes count too: twice the boxes reaches round.
    for (int i = 0; i < 2 * boxes; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !window->isAncestorOf(f))
            break;
        // Enter in a box of several lines types a line break over what the
        // focus selected, and on a button presses it: the clerk passes those
        // by Tab.
        const bool lines = qobject_cast<QPlainTextEdit*>(f) || qobject_cast<QTextEdit*>(f);
        QTest::keyClick(f, lines || !isBox(f) ? Qt::Key_Tab : forward);
        settle();
    }
    for (int i = 0; i < 2 * boxes; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !window->isAncestorOf(f))
            break;
        readAndCopy(f);
        QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
    }
}
}

class TestBoundBoxes : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savesKeepWhatWasNotEdited_data();
    void savesKeepWhatWasNotEdited();
    void savesKeepWhatChangedElsewhere_data();
    void savesKeepWhatChangedElsewhere();
    void childWindowsHoldTheirOpenersRow_data();
    void childWindowsHoldTheirOpenersRow();
    void noticeWhileChangingShownAfterCancel_data();
    void noticeWhileChangingShownAfterCancel();
    void changeStartsFromWhatIsStored_data();
    void changeStartsFromWhatIsStored();
    void changeShowsWhatIsStored_data();
    void changeShowsWhatIsStored();
    void savesKeepARowMadeAnewElsewhere_data();
    void savesKeepARowMadeAnewElsewhere();
    void savesAnsweredKeepARowMadeAnewElsewhere_data();
    void savesAnsweredKeepARowMadeAnewElsewhere();
    void deletesKeepARowMadeAnewElsewhere_data();
    void deletesKeepARowMadeAnewElsewhere();
    void savesOfARowGoneElsewhereKeepTheTyping_data();
    void savesOfARowGoneElsewhereKeepTheTyping();
    void deletesKeepARowMadeAnewBeforeHapus_data();
    void deletesKeepARowMadeAnewBeforeHapus();
    void savesOverADamagedDatabaseTellItOnce_data();
    void savesOverADamagedDatabaseTellItOnce();

private:
    struct CaseRun
    {
        bool opened = false;
        bool stillEntering = false;
        bool formEntering = false;  // a window the toolbar drives, after the save
        bool holdsInput = false;    // the window still holds typed input, after the save
        bool closedBySave = false;  // the case's save closes its window itself
        QStringList prompts;
        QList<QStringList> after;  // the case's rows after the save
    };
    enum class Tab { WhileChanging, WhileBrowsing, None };
    CaseRun runCase(const BoundCase& c, Tab tab, const std::function<void()>& meanwhile,
                    Qt::Key forwardKey = Qt::Key_Tab);
    static QStringList columnsChangedElsewhere(const BoundCase& c);
    // The case's rows as its fixture stores them, nothing else under its key.
    void storeFixture(const BoundCase& c);
    // A row per case and column the other program changes: the text columns
    // of the case's rows but those left out.
    void addChangedElsewhereRows(const QStringList& leftOut = {});
    // The other program's change: the column's text with a "Z" added.
    void changeElsewhere(const BoundCase& c, const QString& column);
    // The other program deletes the case's rows and stores them anew under
    // the same key, the column's text with a "Z" added.
    void makeAnewElsewhere(const BoundCase& c, const QString& column);
    // Runs before "Ubah" when set (another program at work while the
    // window only shows the row).
    std::function<void()> m_beforeEdit;
    // Runs after "Simpan" when set, on the window still open.
    std::function<void(QWidget*)> m_afterSave;
    // The other program makes the row anew before "Hapus" is pressed, not
    // while its question is open.
    bool m_anewBeforeDelete = false;
    // `meanwhile` runs while the first box "Simpan" shows is open, and the
    // window is activated after it, as the box's closing does.
    bool m_whileSaveAsks = false;
    static QStringList changedColumns(const BoundCase& c, const QList<QStringList>& before,
                                      const QList<QStringList>& after);

    std::unique_ptr<TestHome> home;
};

void TestBoundBoxes::initTestCase()
{
    home = homeOfAgentOne();
    QVERIFY(showMainWindow());
    QVERIFY2(BoundCases().size() > 0, "no cases registered");
}

void TestBoundBoxes::savesKeepWhatWasNotEdited_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("tabWhileBrowsing");
    QTest::addColumn<int>("forwardKey");
    for (int i = 0; i < BoundCases().size(); ++i) {
        const BoundCase& c = BoundCases().at(i);
        QTest::addRow("%s: tab while changing", qPrintable(c.name)) << i << false << int(Qt::Key_Tab);
        QTest::addRow("%s: tab while browsing", qPrintable(c.name)) << i << true << int(Qt::Key_Tab);
        // Enter moves on from a field as Tab does, through its own handlers.
        QTest::addRow("%s: enter while changing", qPrintable(c.name)) << i << false << int(Qt::Key_Return);
    }
}

// Opens the case's window on its row, "Ubah", Tab through (while browsing,
// while changing or not at all), runs `meanwhile` (another program at work)
// and "Simpan"; closes what is left open.
TestBoundBoxes::CaseRun TestBoundBoxes::runCase(const BoundCase& c, Tab tab, const std::function<void()>& meanwhile,
                                                 Qt::Key forwardKey)
{
    CaseRun run;
    CaseSaveLeftEntryOpen() = false;
    DialogScript script;
    const QList<QWidget*> earlier = OpenWindows();
    QPointer<QWidget> w = c.open ? c.open(script) : WindowRegistry::instance().show(c.window, true);
    settle();
    run.opened = w && w->isVisible();
    if (!run.opened)
        return run;
    if (c.showRow)
        c.showRow(w, script);
    settle();
    if (tab == Tab::WhileBrowsing)
        tabThrough(w);
    if (m_beforeEdit)
        m_beforeEdit();
    if (c.edit)
        c.edit(w, script);
    else
        press(w, EditingButton::Edit, QStringLiteral("Ubah"));
    settle();
    if (tab == Tab::WhileChanging)
        tabThrough(w, forwardKey);
    if (meanwhile && m_whileSaveAsks) {
        script.meanwhile([&] {
            meanwhile();
            activateAsTheBoxCloses(w);
        });
    } else if (meanwhile) {
        meanwhile();
    }
    if (c.save)
        c.save(w, script);
    else
        press(w, EditingButton::Save, QStringLiteral("Simpan"));
    settle();
    run.prompts = script.prompts();
    // A refused save would pass the comparison on nothing: the entry must
    // have ended ("Simpan" disabled again) for a window with its own bar.
    if (w && !EntryForm::of(w)) {
        QAbstractButton* saveButton = w->findChild<QAbstractButton*>(QStringLiteral("cmdNavigasi_7"));
        run.stillEntering = saveButton && saveButton->isEnabled() && saveButton->isVisibleTo(w);
    }
    run.stillEntering = std::exchange(CaseSaveLeftEntryOpen(), false) || run.stillEntering;
    if (EntryForm* form = w ? EntryForm::of(w) : nullptr)
        run.formEntering = form->adding() || form->editing();
    run.holdsInput = w && HoldsTypedInput(w);
    run.closedBySave = !w || !w->isVisible();
    if (m_afterSave && !run.closedBySave)
        m_afterSave(w);
    qInfo().noquote() << c.window << "shown:" << run.prompts.join(u'|');
    run.after = snapshot(c);

    // Whatever is still open goes (a refused save leaves the entry: the
    // close question is answered "Ya", dropping it).
    if (w) {
        w->close();
        settle();
        delete w.data();
    }
    for (QWidget* left : QApplication::topLevelWidgets())
        if (left != mdiMain::instance() && left->isVisible() && !qobject_cast<QMdiSubWindow*>(left))
            left->close();
    // So does the window the case opened it from (the entry window on the
    // pos page): the next case opens its window on its own row.
    QList<QPointer<QWidget>> opened;
    for (QWidget* x : OpenWindows())
        if (!earlier.contains(x))
            opened << x;
    for (const QPointer<QWidget>& x : opened) {
        if (!x)
            continue;
        if (QMdiSubWindow* frame = ChildFormFrame(x))
            frame->close();
        else
            x->close();
    }
    settle();
    return run;
}

// The columns that differ between two snapshots of a case, but for those
// its save sets or rewrites by its rules.
QStringList TestBoundBoxes::changedColumns(const BoundCase& c, const QList<QStringList>& before,
                                          const QList<QStringList>& after)
{
    QStringList rewritten;
    for (const QString& r : c.rewritten)
        rewritten << r.section(QStringLiteral(": "), 0, 0);
    QStringList changed;
    if (after.size() != before.size())
        return {QStringLiteral("rows %1 -> %2").arg(before.size()).arg(after.size())};
    for (int r = 0; r < before.size(); ++r)
        for (int i = 0; i < before.at(r).size() && i < after.at(r).size(); ++i) {
            const QString column = before.at(r).at(i).section(u'=', 0, 0);
            if (before.at(r).at(i) != after.at(r).at(i) && !rewritten.contains(column, Qt::CaseInsensitive))
                changed << before.at(r).at(i) + QStringLiteral(" -> ") + after.at(r).at(i).section(u'=', 1);
        }
    return changed;
}

void TestBoundBoxes::savesKeepWhatWasNotEdited()
{
    QFETCH(int, index);
    QFETCH(bool, tabWhileBrowsing);
    QFETCH(int, forwardKey);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    const QList<QStringList> before = snapshot(c);
    QVERIFY2(!before.isEmpty(), "the fixture holds no row to compare");

    const CaseRun run = runCase(c, tabWhileBrowsing ? Tab::WhileBrowsing : Tab::WhileChanging, {}, Qt::Key(forwardKey));
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    QVERIFY2(!run.stillEntering, qPrintable(QStringLiteral("the save did not end the entry | shown: ") + run.prompts.join(u'|')));
    const QStringList changed = changedColumns(c, before, run.after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; ")) + QStringLiteral(" | shown: ") +
                                           run.prompts.join(u'|')));
}

// The columns of a case's table that another program may change under a
// window: all but the row's key (its table's key, what the case names it
// by, the document and pos numbers) and the columns its save sets by rule.
QStringList TestBoundBoxes::columnsChangedElsewhere(const BoundCase& c)
{
    // The status too: a save sets it by its check (a document queued or
    // sent meanwhile is refused, which the windows' own tests hold).
    QStringList kept{QStringLiteral("car"),    QStringLiteral("kdgrup"),    QStringLiteral("nopos"),
                     QStringLiteral("pos"),    QStringLiteral("subpos"),    QStringLiteral("subsubpos"),
                     QStringLiteral("status")};
    const QSqlIndex key = Database::main().primaryIndex(c.table);
    for (int i = 0; i < key.count(); ++i)
        kept << key.fieldName(i);
    for (const QString& r : c.rewritten)
        kept << r.section(QStringLiteral(": "), 0, 0);
    QStringList columns;
    const QSqlRecord record = Database::main().record(c.table);
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        if (!kept.contains(name, Qt::CaseInsensitive) && !c.where.contains(name, Qt::CaseInsensitive))
            columns << name;
    }
    return columns;
}

void TestBoundBoxes::storeFixture(const BoundCase& c)
{
    home->exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(c.table, c.where));
    for (const QString& sql : c.fixture)
        home->exec(sql);
}

void TestBoundBoxes::addChangedElsewhereRows(const QStringList& leftOut)
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("column");
    for (int i = 0; i < BoundCases().size(); ++i) {
        const BoundCase& c = BoundCases().at(i);
        storeFixture(c);
        for (const QString& column : columnsChangedElsewhere(c)) {
            if (leftOut.contains(column, Qt::CaseInsensitive))
                continue;
            QSqlQuery text(Database::main());
            if (text.exec(QStringLiteral("SELECT 1 FROM %1 WHERE (%2) AND typeof(\"%3\") = 'text'").arg(c.table, c.where, column))
                && text.next())
                QTest::addRow("%s: %s", qPrintable(c.name), qPrintable(column)) << i << column;
        }
    }
}

void TestBoundBoxes::changeElsewhere(const BoundCase& c, const QString& column)
{
    home->exec(QStringLiteral("UPDATE %1 SET \"%2\" = \"%2\" || 'Z' WHERE (%3) AND typeof(\"%2\") = 'text'")
                   .arg(c.table, column, c.where));
}

void TestBoundBoxes::savesKeepWhatChangedElsewhere_data()
{
    addChangedElsewhereRows();
}

// Another program on the database changes one column of the row while
// this window is changing it; "Simpan" with nothing edited does not write
// it back as the window read it: the column keeps the other program's
// value, or the save is refused and the row stays theirs.
void TestBoundBoxes::savesKeepWhatChangedElsewhere()
{
    QFETCH(int, index);
    QFETCH(QString, column);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    QVERIFY2(!snapshot(c).isEmpty(), "the fixture holds no row to compare");

    QList<QStringList> theirs;
    const CaseRun run = runCase(c, Tab::None, [&] {
        changeElsewhere(c, column);
        theirs = snapshot(c);
    });
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    const QStringList changed = changedColumns(c, theirs, run.after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; ")) + QStringLiteral(" | shown: ") +
                                           run.prompts.join(u'|')));
}

void TestBoundBoxes::childWindowsHoldTheirOpenersRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("minimised");
    for (int i = 0; i < BoundCases().size(); ++i)
        if (BoundCases().at(i).open) {
            QTest::addRow("%s", qPrintable(BoundCases().at(i).name)) << i << false;
            QTest::addRow("%s, minimised", qPrintable(BoundCases().at(i).name)) << i << true;
        }
}

// A window opened from an entry window over its row (a pos's containers or
// HS codes, a JKSP's arrival rows) writes under that row: the entry window
// waits until it closes, so that neither a move to another row (a list's
// choice handed to it too) nor its close box leaves the child writing under
// a row nobody shows.
void TestBoundBoxes::childWindowsHoldTheirOpenersRow()
{
    QFETCH(int, index);
    QFETCH(bool, minimised);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    // Windows an earlier case left open are no openers of this one.
    const QList<QWidget*> earlier = OpenWindows();
    DialogScript script;
    QPointer<QWidget> w = c.open(script);
    settle();
    QVERIFY2(w && w->isVisible(), qPrintable(c.window + QStringLiteral(" did not open")));
    QList<QPointer<QWidget>> openers;
    for (QWidget* x : OpenWindows())
        if (x != w && x->isVisible() && ChildFormFrame(x) && !earlier.contains(x))
            openers << x;
    if (openers.isEmpty()) {
        w->close();
        settle();
        QSKIP("no opener open beside it");
    }
    // The child put out of the way (its frame minimised, which hides the
    // window inside it) is still open and still writes under the row.
    QPointer<QMdiSubWindow> childFrame = ChildFormFrame(w);
    if (minimised && !childFrame) {
        w->close();
        settle();
        QSKIP("a window of its own");
    }
    // Before each road (one that brings the child forward restores it).
    const auto putAside = [&] {
        if (minimised && childFrame) {
            childFrame->showMinimized();
            settle();
        }
    };
    const auto childOpen = [&] { return w && (w->isVisible() || (minimised && childFrame && childFrame->isMinimized())); };
    // The document of the case's rows, as a browse list hands it over.
    QSqlQuery carQuery(Database::main());
    const QString car = carQuery.exec(QStringLiteral("SELECT car FROM %1 WHERE %2").arg(c.table, c.where))
                                && carQuery.next()
                            ? carQuery.value(0).toString()
                            : QString();
    carQuery.finish();
    QStringList faults;
    for (const QPointer<QWidget>& opener : openers) {
        if (opener->isEnabled())
            faults << opener->objectName() + QStringLiteral(" takes input");
        // The toolbars' keys, as when the child lives outside the main
        // window's area and the area's current window is still the opener.
        putAside();
        if (EntryForm* form = EntryForm::of(opener)) {
            Recordset* rows = form->topRS();
            const int at = rows ? rows->AbsolutePosition() : -1;
            EditMode::instance().setActiveWindowProvider([opener] { return static_cast<QObject*>(opener.data()); });
            NavDispatch::NavigationButtonClick(NavigationButton::Next);
            EditDispatch::EditingButtonClick(EditingButton::Edit);
            settle();
            EditMode::instance().setActiveWindowProvider({});
            if (opener && (form->editing() || form->adding() || (rows && rows->AbsolutePosition() != at)))
                faults << opener->objectName() + QStringLiteral(" took the toolbar's keys");
            if (opener && (form->editing() || form->adding()))
                EditDispatch::cancelEntry(form);
        }
        putAside();
        const int told = script.count();
        bool handedOver = false;
        if (ManifestBrowseTarget* target = ManifestBrowseTarget::of(opener)) {
            handedOver = target->showChosenManifest(target->inward(), car);
        } else if (ChosenDocumentTarget* target = ChosenDocumentTarget::of(opener)) {
            target->ShowChosenDocument(car);
            handedOver = script.count() == told;
        }
        settle();
        if (handedOver || (!car.isEmpty() && script.count() == told))
            faults << opener->objectName() + QStringLiteral(" took a list's choice of ") + car;
        const QString name = opener->objectName();
        putAside();
        if (QMdiSubWindow* frame = ChildFormFrame(opener))
            frame->close();
        else
            opener->close();
        settle();
        // An opener deleted as it closed is closed too.
        if ((opener && opener->isVisible()) != childOpen())
            faults << name + QStringLiteral(" closed apart from its child");
    }
    if (w) {
        w->close();
        settle();
    }
    for (QWidget* left : QApplication::topLevelWidgets())
        if (left != mdiMain::instance() && left->isVisible() && !qobject_cast<QMdiSubWindow*>(left))
            left->close();
    for (const QPointer<QWidget>& opener : openers)
        if (opener)
            opener->close();
    settle();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestBoundBoxes::noticeWhileChangingShownAfterCancel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("column");  // a header column the window shows in a box
    QTest::newRow("rksp") << "rksp header" << "nmnahkoda";
    QTest::newRow("jksp") << "jksp header" << "nmnahkoda";
    QTest::newRow("ppkb") << "PPKB header" << "pemberitahu";
    QTest::newRow("manifest") << "manifest header" << "novoy";
}

// A run changes the document an entry window is changing and tells the
// open windows: the entry keeps what it shows, and "Batal" shows the
// document as stored now, not as it was read before the run.
void TestBoundBoxes::noticeWhileChangingShownAfterCancel()
{
    QFETCH(QString, name);
    QFETCH(QString, column);
    int index = -1;
    for (int i = 0; i < BoundCases().size() && index < 0; ++i)
        if (BoundCases().at(i).name == name)
            index = i;
    QVERIFY2(index >= 0, qPrintable(name + QStringLiteral(": no such case")));
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);

    DialogScript script;
    QPointer<QWidget> w = WindowRegistry::instance().show(c.window, true);
    settle();
    QVERIFY2(w && w->isVisible(), qPrintable(c.window + QStringLiteral(" did not open")));
    if (c.showRow)
        c.showRow(w, script);
    if (c.edit)
        c.edit(w, script);
    else
        press(w, EditingButton::Edit, QStringLiteral("Ubah"));
    settle();
    const QString changed = QStringLiteral("LAIN");
    auto shown = [&w, &changed] {
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->text().trimmed() == changed)
                return true;
        return false;
    };
    QVERIFY(!shown());
    home->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(c.table, column, c.where), {changed});
    DocumentEvents::notify(DocumentEvents::all());
    settle();
    const bool shownWhileChanging = shown();
    if (EntryForm::of(w))
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
    else if (auto* cancel = w->findChild<QAbstractButton*>(QStringLiteral("cmdNavigasi_%1").arg(CancelButton)))
        cancel->click();
    settle();
    const bool shownAfterCancel = w && shown();
    const QStringList prompts = script.prompts();
    if (w) {
        w->close();
        settle();
        delete w.data();
    }
    settle();
    QVERIFY2(!shownWhileChanging, "the entry lost what it showed");
    QVERIFY2(shownAfterCancel, qPrintable(QStringLiteral("\"Batal\" showed the row read before | shown: ")
                                          + prompts.join(u'|')));
}

void TestBoundBoxes::changeStartsFromWhatIsStored_data()
{
    // A document of another kind is no longer one of the window's; another
    // agent's row is not the clerk's to change (and a document's agent is
    // part of its number, which the save checks).
    addChangedElsewhereRows({QStringLiteral("kddok"), QStringLiteral("kdagen")});
}

// Another program changes a column of the row while this window only shows
// it; "Ubah" starts the change from the row as stored now, so that "Simpan"
// is not refused as "changed elsewhere" and keeps the other program's value.
void TestBoundBoxes::changeStartsFromWhatIsStored()
{
    QFETCH(int, index);
    QFETCH(QString, column);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    QList<QStringList> theirs;
    m_beforeEdit = [&] {
        changeElsewhere(c, column);
        theirs = snapshot(c);
    };
    const auto reset = qScopeGuard([this] { m_beforeEdit = {}; });
    const CaseRun run = runCase(c, Tab::None, {});
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    // Neither the shared refusal nor a window's own words for it, and the
    // save ended the entry: the typing of a clerk would have been kept.
    for (const QString& prompt : run.prompts)
        QVERIFY2(!prompt.contains(QLatin1String("diubah di tempat lain")), qPrintable(run.prompts.join(u'|')));
    QVERIFY2(!run.stillEntering, qPrintable(QStringLiteral("the save did not end the entry | shown: ") + run.prompts.join(u'|')));
    const QStringList changed = changedColumns(c, theirs, run.after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; ")) + QStringLiteral(" | shown: ") +
                                           run.prompts.join(u'|')));
}

// The text a box shows, trimmed; empty for a widget that is no text box.
// Line ends as a box shows them.
static QString oneLineEnd(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').trimmed();
}

static QString boxText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return qobject_cast<const QComboBox*>(e->parentWidget()) ? QString() : e->text().trimmed();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText().trimmed();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText().trimmed();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText().trimmed();
    return QString();
}

// The text is shown in a visible box or in a cell of a visible list.
static bool shownAnywhere(const QString& text)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible())
            continue;
        if (boxText(w) == text)
            return true;
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int r = 0; r < qMin(m->rowCount(view->rootIndex()), 200); ++r)
                for (int col = 0; col < m->columnCount(view->rootIndex()); ++col)
                    if (m->index(r, col, view->rootIndex()).data().toString().trimmed() == text)
                        return true;
        }
    }
    return false;
}

// Rows left out of the sweep, by the beginning of the case's name and the
// column (empty: every column), with the reason.
struct NotShownOnChange
{
    const char* casePrefix;
    const char* column;
    const char* why;
};
static const NotShownOnChange kNotShownOnChange[] = {
    {"settings", "", "the settings window edits as it opens: no change starts, and its save writes only the boxes typed"},
    {"rksp arrival row", "kdkpbc", "the office box shows the header's code, alike in the fixture; the row's is in no box"},
    {"jksp arrival row", "kdkpbc", "the office box shows the header's code, alike in the fixture; the row's is in no box"},
};

void TestBoundBoxes::changeShowsWhatIsStored_data()
{
    addChangedElsewhereRows({QStringLiteral("kddok"), QStringLiteral("kdagen")});
}

// Another program changes a column of the row while this window only shows
// it. "Ubah" shows the row as stored now: a box that showed the column's
// text shows the other program's, so what the clerk then types is typed on
// it (a change begun on the old text is refused at "Simpan", or hides the
// other program's value from the clerk). Windows that write nothing when
// nothing was typed pass the sweep of a save with nothing edited whatever
// they show; this one looks at the boxes.
void TestBoundBoxes::changeShowsWhatIsStored()
{
    QFETCH(int, index);
    QFETCH(QString, column);
    const BoundCase& c = BoundCases().at(index);
    for (const NotShownOnChange& n : kNotShownOnChange)
        if (c.name.startsWith(QLatin1String(n.casePrefix))
            && (!*n.column || column.compare(QLatin1String(n.column), Qt::CaseInsensitive) == 0))
            QSKIP(n.why);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    const QString old = oneLineEnd(home->scalar(QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3 ORDER BY rowid")
                                                    .arg(column, c.table, c.where)).toString());
    // A text with a letter: a number or a code of a digit or two can stand
    // in another box by chance.
    const bool telling = old.size() >= 3 && std::any_of(old.cbegin(), old.cend(), [](QChar ch) { return ch.isLetter(); });
    bool seenBefore = false;
    QString now;
    m_beforeEdit = [&] {
        seenBefore = telling && shownAnywhere(old);
        changeElsewhere(c, column);
        now = oneLineEnd(
            home->scalar(QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3 ORDER BY rowid").arg(column, c.table, c.where))
                .toString());
    };
    const auto reset = qScopeGuard([this] { m_beforeEdit = {}; });
    QStringList stale;
    const CaseRun run = runCase(c, Tab::None, [&] {
        if (!seenBefore)
            return;
        bool shownNow = false;
        QStringList oldBoxes;
        for (QWidget* w : QApplication::allWidgets()) {
            if (!w->isVisible())
                continue;
            const QString text = boxText(w);
            shownNow = shownNow || (!text.isEmpty() && text.compare(now, Qt::CaseInsensitive) == 0);
            if (!text.isEmpty() && text == old)
                oldBoxes << w->objectName() + u'=' + text;
        }
        if (!shownNow)
            stale = oldBoxes;
    });
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("after Ubah: ") + stale.join(u',') + QStringLiteral(" | shown: ")
                                         + run.prompts.join(u'|')));
}

void TestBoundBoxes::makeAnewElsewhere(const BoundCase& c, const QString& column)
{
    home->exec(QStringLiteral("DROP TABLE IF EXISTS temp.madeanew"));
    home->exec(QStringLiteral("CREATE TEMP TABLE madeanew AS SELECT * FROM %1 WHERE %2").arg(c.table, c.where));
    home->exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(c.table, c.where));
    home->exec(QStringLiteral("UPDATE temp.madeanew SET \"%1\" = \"%1\" || 'Z' WHERE typeof(\"%1\") = 'text'").arg(column));
    home->exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.madeanew").arg(c.table));
    home->exec(QStringLiteral("DROP TABLE temp.madeanew"));
}

void TestBoundBoxes::savesKeepARowMadeAnewElsewhere_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("anew");
    for (int i = 0; i < BoundCases().size(); ++i) {
        const BoundCase& c = BoundCases().at(i);
        storeFixture(c);
        QStringList typed;
        for (const QString& r : c.rewritten)
            if (r.endsWith(QLatin1String(": typed")))
                typed << r.section(QStringLiteral(": "), 0, 0);
        for (const QString& column : columnsChangedElsewhere(c) + typed) {
            QSqlQuery text(Database::main());
            if (!text.exec(QStringLiteral("SELECT 1 FROM %1 WHERE (%2) AND typeof(\"%3\") = 'text'").arg(c.table, c.where, column))
                || !text.next())
                continue;
            QTest::addRow("%s: %s made anew", qPrintable(c.name), qPrintable(column)) << i << column << true;
            // The column the clerk types, changed elsewhere in place (the
            // sweep above leaves typed columns out).
            if (typed.contains(column))
                QTest::addRow("%s: %s changed", qPrintable(c.name), qPrintable(column)) << i << column << false;
        }
    }
}

// Another program deletes the row while this window is changing it and
// stores another under the same key (or changes, in place, the column the
// clerk types here); "Simpan" does not write over what the other program
// stored: every column it names keeps the other program's value (the one the
// clerk typed here too), or the save is refused.
void TestBoundBoxes::savesKeepARowMadeAnewElsewhere()
{
    QFETCH(int, index);
    QFETCH(QString, column);
    QFETCH(bool, anew);
    BoundCase c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    QVERIFY2(!snapshot(c).isEmpty(), "the fixture holds no row to compare");

    QList<QStringList> theirs;
    const CaseRun run = runCase(c, Tab::None, [&] {
        if (anew)
            makeAnewElsewhere(c, column);
        else
            changeElsewhere(c, column);
        theirs = snapshot(c);
    });
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    // The column the other program stored is compared even where the clerk
    // typed it.
    c.rewritten.erase(std::remove_if(c.rewritten.begin(), c.rewritten.end(),
                                     [&column](const QString& r) {
                                         return r.section(QStringLiteral(": "), 0, 0).compare(column, Qt::CaseInsensitive) == 0;
                                     }),
                      c.rewritten.end());
    const QStringList changed = changedColumns(c, theirs, run.after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; ")) + QStringLiteral(" | shown: ") +
                                           run.prompts.join(u'|')));
}

void TestBoundBoxes::savesAnsweredKeepARowMadeAnewElsewhere_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("anew");
    for (int i = 0; i < BoundCases().size(); ++i) {
        const BoundCase& c = BoundCases().at(i);
        storeFixture(c);
        for (const QString& column : columnsChangedElsewhere(c)) {
            QSqlQuery text(Database::main());
            if (!text.exec(QStringLiteral("SELECT 1 FROM %1 WHERE (%2) AND typeof(\"%3\") = 'text'").arg(c.table, c.where, column))
                || !text.next())
                continue;
            QTest::addRow("%s: %s made anew", qPrintable(c.name), qPrintable(column)) << i << column << true;
            break;
        }
    }
}

// The same while "Simpan" asks its question: the row is made anew under its
// key while the box is open, and the window, activated as the box closes,
// may show it anew. The answer was given for the row the clerk changed: the
// save writes nothing over the other program's row, or is refused.
void TestBoundBoxes::savesAnsweredKeepARowMadeAnewElsewhere()
{
    m_whileSaveAsks = true;
    const auto reset = qScopeGuard([this] { m_whileSaveAsks = false; });
    QFETCH(int, index);
    QFETCH(QString, column);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    QVERIFY2(!snapshot(c).isEmpty(), "the fixture holds no row to compare");
    // The other program's rows go again: a settings row stored under
    // another agent's code would stay for the cases after this one.
    const auto restore = qScopeGuard([&] { storeFixture(c); });

    QList<QStringList> theirs;
    const CaseRun run = runCase(c, Tab::None, [&] {
        makeAnewElsewhere(c, column);
        theirs = snapshot(c);
    });
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    if (theirs.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no box shown by the save: ") + run.prompts.join(u'|')));
    const QStringList changed = changedColumns(c, theirs, run.after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; ")) + QStringLiteral(" | shown: ") +
                                           run.prompts.join(u'|')));
}

void TestBoundBoxes::deletesKeepARowMadeAnewElsewhere_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("activated");
    for (int i = 0; i < BoundCases().size(); ++i) {
        QTest::addRow("%s", qPrintable(BoundCases().at(i).name)) << i << false;
        QTest::addRow("%s, window activated after the change", qPrintable(BoundCases().at(i).name)) << i << true;
    }
}

// The window shows the case's row and "Hapus" asks its question; while it is
// open another program deletes the row and stores another under the same key
// (every text column but the key's different). "Ya" deletes nothing of it: the clerk saw another
// row. Again with the window activated after the change, as the question's
// box brings it to the front when it closes: a window that shows its row
// anew then still deletes only what the question was answered for. The windows whose "Hapus" deletes the whole document the row belongs
// to (an arrival row of the RKSP, a pos of the manifest) are held by the
// header's cases.
void TestBoundBoxes::deletesKeepARowMadeAnewElsewhere()
{
    QFETCH(int, index);
    QFETCH(bool, activated);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    QVERIFY2(!snapshot(c).isEmpty(), "the fixture holds no row to compare");
    // The other program's rows go again: a settings row stored anew under
    // another agent's code would stay for the cases after this one (the
    // bay plan window would then list only that agent's bay plans).
    const auto restore = qScopeGuard([&] { storeFixture(c); });
    const QStringList columns = columnsChangedElsewhere(c);

    QList<QStringList> theirs;
    QStringList prompts;
    {
        DialogScript script;
        const QList<QWidget*> earlier = OpenWindows();
        QPointer<QWidget> w = c.open ? c.open(script) : WindowRegistry::instance().show(c.window, true);
        settle();
        QVERIFY2(w && w->isVisible(), qPrintable(c.window + QStringLiteral(" did not open")));
        if (c.showRow)
            c.showRow(w, script);
        settle();
        script.clear();
        const auto anew = [&] {
            home->exec(QStringLiteral("DROP TABLE IF EXISTS temp.madeanew"));
            home->exec(QStringLiteral("CREATE TEMP TABLE madeanew AS SELECT * FROM %1 WHERE %2").arg(c.table, c.where));
            home->exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(c.table, c.where));
            for (const QString& column : columns)
                home->exec(QStringLiteral("UPDATE temp.madeanew SET \"%1\" = \"%1\" || 'Z' WHERE typeof(\"%1\") = 'text'")
                               .arg(column));
            home->exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.madeanew").arg(c.table));
            home->exec(QStringLiteral("DROP TABLE temp.madeanew"));
            theirs = snapshot(c);
            if (activated)
                activateAsTheBoxCloses(w);
        };
        if (m_anewBeforeDelete)
            anew();
        else
            script.meanwhile(anew);
        // A window that follows the toolbars and deletes only by its own
        // bar asks nothing at the toolbar's "Hapus".
        if (EntryForm::of(w))
            EditDispatch::EditingButtonClick(EditingButton::Delete);
        if (w && (!EntryForm::of(w) || script.count() == 0)) {
            QAbstractButton* b = buttonNamed(w, QStringLiteral("Hapus"));
            if (!b)
                b = buttonNamed(w, QStringLiteral("Delete"));
            if (!b) {
                auto* bar = w->findChild<QAbstractButton*>(QStringLiteral("cmdNavigasi_6"));
                if (bar && bar->isEnabled() && bar->isVisibleTo(w))
                    b = bar;
            }
            if (b) {
                b->click();
            } else {
                // A window without a button deletes the highlighted line of
                // its list with the Delete key.
                for (QAbstractItemView* list : w->findChildren<QAbstractItemView*>())
                    if (list->isVisibleTo(w) && list->currentIndex().isValid()) {
                        list->setFocus();
                        QTest::keyClick(list, Qt::Key_Delete);
                        break;
                    }
            }
        }
        settle();
        prompts = script.prompts();
        for (QWidget* x : OpenWindows())
            if (!earlier.contains(x))
                x->close();
        if (w)
            w->close();
        settle();
        for (QWidget* left : QApplication::topLevelWidgets())
            if (left != mdiMain::instance() && left->isVisible() && !qobject_cast<QMdiSubWindow*>(left))
                left->close();
        settle();
    }
    if (theirs.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no question asked: ") + prompts.join(u'|')));
    qInfo().noquote() << c.window << "shown:" << prompts.join(u'|');
    const QList<QStringList> after = snapshot(c);
    QVERIFY2(after == theirs, qPrintable(QStringLiteral("rows left: %1 | shown: %2")
                                             .arg(after.size())
                                             .arg(prompts.join(u'|'))));
}

void TestBoundBoxes::savesOfARowGoneElsewhereKeepTheTyping_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < BoundCases().size(); ++i) {
        const BoundCase& c = BoundCases().at(i);
        if (std::any_of(c.rewritten.cbegin(), c.rewritten.cend(),
                        [](const QString& r) { return r.endsWith(QLatin1String(": typed")); }))
            QTest::addRow("%s", qPrintable(c.name)) << i;
    }
}

// A box typed after "Ubah"; meanwhile another copy of the program deletes
// the row (or gives its document a new agenda number, which takes it from
// under the key the same way): "Simpan" stores nothing and says why, and
// what was typed stays on screen until the clerk presses "Batal".
void TestBoundBoxes::savesOfARowGoneElsewhereKeepTheTyping()
{
    QFETCH(int, index);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    QVERIFY2(!snapshot(c).isEmpty(), "the fixture holds no row to compare");
    // "Batal" after the refusal ends the entry.
    bool heldAfterBatal = false;
    m_afterSave = [&heldAfterBatal](QWidget* w) {
        if (EntryForm::of(w)) {
            EditDispatch::EditingButtonClick(EditingButton::Cancel);
        } else {
            QAbstractButton* b = buttonNamed(w, QStringLiteral("Batal"));
            if (!b)
                b = w->findChild<QAbstractButton*>(QStringLiteral("cmdNavigasi_8"));
            if (b && b->isEnabled())
                b->click();
        }
        settle();
        heldAfterBatal = HoldsTypedInput(w);
    };
    const auto noAfterSave = qScopeGuard([this] { m_afterSave = {}; });
    const CaseRun run = runCase(c, Tab::None, [&] { home->exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(c.table, c.where)); });
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    const QString shown = run.prompts.join(u'|');
    QVERIFY2(run.after.isEmpty(), qPrintable(QStringLiteral("a row stored again | shown: ") + shown));
    // The refusal is told last, not a question.
    QVERIFY2(!run.prompts.isEmpty() && !run.prompts.last().trimmed().endsWith(u'?'),
             qPrintable(QStringLiteral("no refusal told | shown: ") + shown));
    if (run.closedBySave)
        QSKIP("the case's save closes its window: the typing is not to be seen after it");
    QVERIFY2(run.holdsInput, qPrintable(QStringLiteral("the typing dropped | shown: ") + shown));
    QVERIFY2(!heldAfterBatal, qPrintable(QStringLiteral("\"Batal\" left the entry open | shown: ") + shown));
}

// A window activated before "Hapus" shows the row made anew, and deletes it
// rightly: the rows here are the ones without the activation.
void TestBoundBoxes::deletesKeepARowMadeAnewBeforeHapus_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("activated");
    for (int i = 0; i < BoundCases().size(); ++i)
        QTest::addRow("%s", qPrintable(BoundCases().at(i).name)) << i << false;
}

// The same, the row made anew while the window only shows it, before
// "Hapus" is pressed: a window whose delete asks nothing (or asks after
// reading) deletes nothing of it either.
void TestBoundBoxes::deletesKeepARowMadeAnewBeforeHapus()
{
    m_anewBeforeDelete = true;
    const auto reset = qScopeGuard([this] { m_anewBeforeDelete = false; });
    deletesKeepARowMadeAnewElsewhere();
}

void TestBoundBoxes::savesOverADamagedDatabaseTellItOnce_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < BoundCases().size(); ++i)
        QTest::addRow("%s", qPrintable(BoundCases().at(i).name)) << i;
}

// Every window that saves a stored row: "Ubah", then a disk fault damages
// the first page of every table and index before "Simpan". The save tells
// the damage at most once, naming the file and what to do, however many of
// its steps meet it (the check's lookups, the stored row read again, the
// write, the window read again after the error), and never in SQLite's own
// words. A save that needs no page (nothing edited, nothing to write) or
// refuses the typing first meets no damage and tells none.
void TestBoundBoxes::savesOverADamagedDatabaseTellItOnce()
{
    QFETCH(int, index);
    const BoundCase& c = BoundCases().at(index);
    LogInAs(c.user.isEmpty() ? QStringLiteral("AG1") : c.user);
    storeFixture(c);
    // Writes pages into the closed file in place, as a disk fault would,
    // and gives back what they held.
    const auto overwrite = [](const QMap<qint64, QByteArray>& pages) {
        QMap<qint64, QByteArray> held;
        Database::closeMain();
        QFile f(Database::workingFile());
        if (f.open(QIODevice::ReadWrite)) {
            for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
                f.seek(it.key());
                held.insert(it.key(), f.read(it.value().size()));
                f.seek(it.key());
                f.write(it.value());
            }
        }
        f.close();
        Database::openMain();
        return held;
    };
    QMap<qint64, QByteArray> whole;
    const CaseRun run = runCase(c, Tab::None, [&] {
        QMap<qint64, QByteArray> damage;
        QSqlQuery q(Database::main());
        q.exec(QStringLiteral("PRAGMA page_size"));
        const int page = q.next() ? q.value(0).toInt() : 4096;
        q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE rootpage > 1 AND tbl_name <> 'kav_meta'"));
        while (q.next())
            damage.insert(qint64(q.value(0).toInt() - 1) * page, QByteArray(page, '\xA5'));
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        q.finish();
        whole = overwrite(damage);
    });
    QVERIFY(!whole.isEmpty());
    overwrite(whole);
    QVERIFY2(run.opened, qPrintable(c.window + QStringLiteral(" did not open")));
    int tells = 0;
    for (const QString& p : run.prompts) {
        tells += p.contains(QStringLiteral("File database rusak: ")) ? 1 : 0;
        QVERIFY2(!p.contains(QStringLiteral("malformed")), qPrintable(p));
    }
    QVERIFY2(tells <= 1, qPrintable(QStringLiteral("told %1 times | shown: ").arg(tells) + run.prompts.join(u'|')));
}

QTEST_MAIN(TestBoundBoxes)
#include "test_bound_boxes.moc"
