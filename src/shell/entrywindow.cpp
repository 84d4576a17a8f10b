/*
 * Reads, sets and calls the members of a window by name through Qt's meta-object system, so a
 * caller needs no knowledge of the window's class. Operations are resolved by methodIndex() to an
 * index and invoked directly; properties pass hasProperty() first, and getBool(), getInt() and
 * recordset() convert what get() returned. Text members try a property, then a child control of
 * that name. Nothing is cached between calls, and a null window or a missing member comes back as
 * false, null, nullopt or an empty string.
 */
#include "shell/entrywindow.h"

#include "common/data/recordset.h"
#include "platform/kaverror.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {
// Matches on name and argument count alone, not on types; the scan starts at the inherited methods
// and the first match wins. A null window gives -1 like a missing method, so callers test one
// value before they touch the window.
int methodIndex(const QObject* window, const char* name, int argc)
{
    if (!window)
        return -1;
    const QMetaObject* mo = window->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() == name && m.parameterCount() == argc)
            return i;
    }
    return -1;
}

// Passes on the answer of f, but turns a KavError or a standard exception into false; an exception
// of another type still gets out.
template <typename F>
bool guarded(F&& f)
{
    try {
        return f();
    } catch (const KavError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}
}

bool EntryWindow::hasMethod(const QObject* window, const char* name)
{
    if (!window)
        return false;
    // methodIndex() wants an exact count, so 0 to 2 are tried in turn: IsLock(bool) is found at 1.
    // A method that needs three arguments counts as missing.
    for (int argc = 0; argc <= 2; ++argc)
        if (methodIndex(window, name, argc) >= 0)
            return true;
    return false;
}

bool EntryWindow::hasProperty(const QObject* window, const char* name)
{
    if (!window)
        return false;
    // A property added at run time is not in the meta-object, so the dynamic names are asked as
    // well.
    return window->metaObject()->indexOfProperty(name) >= 0 || window->dynamicPropertyNames().contains(name);
}

bool EntryWindow::call(QObject* window, const char* name)
{
    const int idx = methodIndex(window, name, 0);
    if (idx < 0)
        return false;
    // A direct connection runs the operation before invoke() returns, so guarded() is still on the
    // stack to catch what it throws. The answer tells whether the call was made; a value the
    // operation returns is not read.
    return guarded([&] { return window->metaObject()->method(idx).invoke(window, Qt::DirectConnection); });
}

bool EntryWindow::callOrThrow(QObject* window, const char* name)
{
    const int idx = methodIndex(window, name, 0);
    if (idx < 0)
        return false;
    return window->metaObject()->method(idx).invoke(window, Qt::DirectConnection);
}

bool EntryWindow::call(QObject* window, const char* name, bool argument)
{
    // The match is by count, so the name must belong to a one-parameter method that takes a bool.
    const int idx = methodIndex(window, name, 1);
    if (idx < 0)
        return false;
    return guarded([&] {
        return window->metaObject()->method(idx).invoke(window, Qt::DirectConnection, Q_ARG(bool, argument));
    });
}

std::optional<QVariant> EntryWindow::get(const QObject* window, const char* name)
{
    if (!hasProperty(window, name))
        return std::nullopt;
    return window->property(name);
}

std::optional<bool> EntryWindow::getBool(const QObject* window, const char* name)
{
    const auto v = get(window, name);
    if (!v)
        return std::nullopt;
    // A property that exists always yields a value here: 0 or the text "false" reads as false.
    // getInt() differs and gives nullopt for a value that is no number.
    return v->toBool();
}

std::optional<int> EntryWindow::getInt(const QObject* window, const char* name)
{
    const auto v = get(window, name);
    if (!v)
        return std::nullopt;
    bool ok = false;
    const int i = v->toInt(&ok);
    if (!ok)
        return std::nullopt;
    return i;
}

bool EntryWindow::set(QObject* window, const char* name, const QVariant& value)
{
    // Without this test setProperty() would create a dynamic property under a mistyped name, and
    // hasProperty() would find it from then on.
    if (!hasProperty(window, name))
        return false;
    return window->setProperty(name, value);
}

Recordset* EntryWindow::recordset(const QObject* window, const char* name)
{
    const auto v = get(window, name);
    // A property of another type gives null, the same answer as a missing property or a stored
    // null pointer.
    if (!v || !v->canConvert<Recordset*>())
        return nullptr;
    return v->value<Recordset*>();
}

QWidget* EntryWindow::control(const QObject* window, const QString& name)
{
    if (!window)
        return nullptr;
    // The search goes through all levels of children, so controls inside frames and tab pages are
    // found too.
    return window->findChild<QWidget*>(name);
}

std::optional<QString> EntryWindow::text(const QObject* window, const char* name)
{
    if (hasProperty(window, name))
        return window->property(name).toString();
    QWidget* c = control(window, QString::fromLatin1(name));
    if (!c)
        return std::nullopt;
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    if (auto* b = qobject_cast<QComboBox*>(c))
        return b->currentText();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* p = qobject_cast<QAbstractButton*>(c))
        return p->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(c))
        return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(c))
        return t->toPlainText();
    return std::nullopt;
}

bool EntryWindow::setText(QObject* window, const char* name, const QString& value)
{
    if (hasProperty(window, name))
        return window->setProperty(name, value);
    QWidget* c = control(window, QString::fromLatin1(name));
    if (!c)
        return false;
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(value);
        return true;
    }
    if (auto* b = qobject_cast<QComboBox*>(c)) {
        // An editable box takes any text without changing its list. A fixed list must hold the
        // value to show it: with items A and B, setting C finds -1, appends it and selects index
        // 2; setting C again finds it, so the list does not grow.
        if (b->isEditable())
            b->setEditText(value);
        else {
            const int i = b->findText(value);
            if (i < 0) {
                b->addItem(value);
                b->setCurrentIndex(b->count() - 1);
            } else {
                b->setCurrentIndex(i);
            }
        }
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(value);
        return true;
    }
    if (auto* p = qobject_cast<QAbstractButton*>(c)) {
        p->setText(value);
        return true;
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(c)) {
        t->setPlainText(value);
        return true;
    }
    if (auto* t = qobject_cast<QTextEdit*>(c)) {
        t->setPlainText(value);
        return true;
    }
    return false;
}

bool EntryWindow::setLocked(QObject* window, const char* name, bool locked)
{
    QWidget* c = control(window, QString::fromLatin1(name));
    if (!c)
        return false;
    // Spin boxes become read-only like the text boxes; combo boxes and buttons fall through to
    // being disabled. Unlike setText(), a control of any kind answers true.
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setReadOnly(locked);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(c))
        t->setReadOnly(locked);
    else if (auto* t = qobject_cast<QTextEdit*>(c))
        t->setReadOnly(locked);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(c))
        s->setReadOnly(locked);
    else
        c->setEnabled(!locked);
    return true;
}

std::optional<bool> EntryWindow::visible(const QObject* window, const char* name)
{
    // A control on a tab page that is not the current one still counts as visible, unless it was
    // hidden itself.
    QWidget* c = control(window, QString::fromLatin1(name));
    if (!c)
        return std::nullopt;
    // Visible means here: shown on its page, whether or not the
    // window itself is on screen.
    return !c->isHidden();
}

QString EntryWindow::name(const QObject* window) { return window ? window->objectName() : QString(); }

QString EntryWindow::caption(const QObject* window)
{
    if (const auto* w = qobject_cast<const QWidget*>(window))
        return w->windowTitle();
    return QString();
}
