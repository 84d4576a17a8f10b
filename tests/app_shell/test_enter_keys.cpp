// Enter in every window the program registers: in each entry field that
// passes the key on, Enter moves the focus to the next field. Tab leaves
// every memo box, as it leaves every field.
#include "guitest.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/enterkey.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QTest>

// The three walks share one shape: log in, show a main window, open each name the registry holds,
// act on the widgets, delete the window again. Faults are gathered as "window.field" texts and
// compared at the end, so one run lists them together instead of stopping at the first.
class TestEnterKeys : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once, ahead of the three tests, which read the registered names without registering
        // a window themselves.
        InstallKeyboardRules();
        AppWiring::install();
    }
    void everyRegisteredWindow();
    void tabLeavesEveryMemo();
    void noSharedAccessKeys();
};

namespace {
// The fields of a window that Enter moves on from, as the user meets them.
QList<QPointer<QWidget>> fieldsOf(QWidget* window)
{
    // Guarded pointers, because an Enter in one field may run code that closes the window or
    // rebuilds its fields while the caller is still walking this list.
    QList<QPointer<QWidget>> out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->focusPolicy() == Qt::NoFocus)
            continue;
        auto* box = qobject_cast<QLineEdit*>(c);
        // The line edit inside an editable combo box is left out: the combo box itself is taken by
        // the second half of the test, so the pair counts as one field. Read-only boxes are no
        // stop for Enter here.
        const bool field = (box && !box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget()))
            || qobject_cast<QComboBox*>(c);
        if (field && EnterMovesOn(c))
            out << c;
    }
    return out;
}
}

void TestEnterKeys::everyRegisteredWindow()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
    TestMainWindow main;
    MainToolbar::install(&main);
    main.resize(1280, 1000);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    WindowRegistry& registry = WindowRegistry::instance();
    DialogScript script;
    QStringList stuck;
    // Counted so that the test can't pass by doing nothing: with no window opened or no key sent,
    // stuck would be empty as well.
    int checked = 0, opened = 0;
    for (const QString& name : registry.registeredNames()) {
        QPointer<QWidget> w = registry.show(name, true);
        if (!w || !w->isVisible()) {
            delete w.data();
            continue;
        }
        ++opened;
        QWidget* top = w->window();
        QApplication::setActiveWindow(top);
        for (const QPointer<QWidget>& field : fieldsOf(w)) {
            // Looked at afresh for each field, since the Enter sent to an earlier one may have
            // closed the window or hidden or disabled this field after the list was made.
            if (!w || !field || !field->isVisible() || !field->isEnabled())
                continue;
            field->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != field)
                continue;
            // Taken before the key. If the focus stays and the count has grown, the field gave a
            // message and may keep the focus; if the count is unchanged, Enter was swallowed and
            // the field is stuck.
            const int asked = script.count();
            QTest::keyClick(field, Qt::Key_Return);
            ++checked;
            // A field that refuses what it holds says so and keeps the focus.
            if (field && QApplication::focusWidget() == field && script.count() == asked)
                stuck << name + QLatin1Char('.') + field->objectName();
            if (auto* box = qobject_cast<QLineEdit*>(field.data()); box && box->text().contains(u'\n'))
                stuck << name + QLatin1Char('.') + box->objectName() + QStringLiteral(" (line break)");
        }
        if (w) {
            // Deletion on close is switched off first, so that a close during the teardown posts
            // no second, deferred deletion; the window goes at once, before the next one opens.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
    }
    // The walk reached the windows and their fields.
    QVERIFY(opened > 80);
    QVERIFY(checked > 80);
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(QStringLiteral(", "))));
    SessionCarryOver::instance().var_mKdagen.clear();
}

void TestEnterKeys::tabLeavesEveryMemo()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    TestMainWindow main;
    MainToolbar::install(&main);
    main.resize(1280, 1000);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    WindowRegistry& registry = WindowRegistry::instance();
    DialogScript script;
    QStringList kept;
    int checked = 0;
    for (const QString& name : registry.registeredNames()) {
        QPointer<QWidget> w = registry.show(name, true);
        if (!w || !w->isVisible()) {
            delete w.data();
            continue;
        }
        QApplication::setActiveWindow(w->window());
        // Collected before any key is sent, as guarded pointers, because a Tab can run leave
        // handlers that change the window's children.
        QList<QPointer<QWidget>> memos;
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c)) && c->isVisible() && c->isEnabled()
                && c->focusPolicy() != Qt::NoFocus)
                memos << c;
        for (const QPointer<QWidget>& memo : memos) {
            if (!w || !memo || !memo->isVisible())
                continue;
            // As while a document is entered, whatever the window's state.
            auto* plain = qobject_cast<QPlainTextEdit*>(memo.data());
            auto* rich = qobject_cast<QTextEdit*>(memo.data());
            // The list holds the two editor classes and nothing else, so when plain is null rich
            // is set.
            if (plain)
                plain->setReadOnly(false);
            else
                rich->setReadOnly(false);
            memo->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != memo)
                continue;
            QTest::keyClick(memo, Qt::Key_Tab);
            ++checked;
            const QString text = plain ? plain->toPlainText() : rich->toPlainText();
            // A memo fails in two ways: the focus is still in it, or a tab character landed in its
            // text, which also catches a Tab that was typed and then moved on.
            if (memo && (QApplication::focusWidget() == memo || text.contains(u'\t')))
                kept << name + QLatin1Char('.') + memo->objectName();
        }
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
    }
    QVERIFY(checked >= 5);
    QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QStringLiteral(", "))));
}

// The access key of a caption ("T&utup" gives U), or none.
static QChar accessKey(const QString& caption)
{
    // Stops one short of the end, so a caption ending in a lone "&" has no key and at(i + 1) stays
    // in range.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            // A doubled "&" is a literal sign. This step and the loop's own pass both halves, so
            // "A && &B" gives B and not the second "&".
            ++i;
            continue;
        }
        // Upper case, so that "&tutup" and "&Tutup" count as the same key, as they do for Alt.
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// Alt and a letter reach one control in a window: no two visible buttons,
// check boxes, options or labels with a buddy of a window as it opens share
// an access key (a disabled button counts, it takes the key once enabled).
void TestEnterKeys::noSharedAccessKeys()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    TestMainWindow main;
    MainToolbar::install(&main);
    main.resize(1280, 1000);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    WindowRegistry& registry = WindowRegistry::instance();
    DialogScript script;
    QStringList shared;
    int walked = 0;
    for (const QString& name : registry.registeredNames()) {
        QPointer<QWidget> w = registry.show(name, true);
        if (!w || !w->isVisible()) {
            delete w.data();
            continue;
        }
        ++walked;
        // New for each window: the same letter in two windows is no clash.
        QHash<QChar, QStringList> byKey;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible())
                continue;
            QString caption;
            // Check boxes and radio buttons derive from QAbstractButton, so this one cast takes
            // them too. A label without a buddy leaves the caption empty, which yields a null key
            // and no entry.
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                caption = b->text();
            else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
                caption = l->text();
            const QChar key = accessKey(caption);
            if (!key.isNull())
                byKey[key] << c->objectName() + QStringLiteral(" \"") + caption + u'"';
        }
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            if (it.value().size() > 1)
                shared << name + QStringLiteral(": Alt+") + it.key() + QStringLiteral(" ") + it.value().join(QStringLiteral(", "));
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
    }
    QVERIFY(walked > 80);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

QTEST_MAIN(TestEnterKeys)
#include "test_enter_keys.moc"
