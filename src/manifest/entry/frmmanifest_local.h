#pragma once
// Small helpers shared by the manifest entry window's source files (its
// header page, pos page and frame, and its child windows); included by
// those files only.
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <functional>

#include "shell/editmode.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/data/errorlog.h"
#include "common/data/lookups.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"

namespace {
constexpr int px(int twips) { return twips / 15; }

// The boxes a write asks for while its transaction holds the database's
// write lock are shown once the transaction has ended: no box waits for the
// clerk while every other copy of the program is kept from writing. Declared
// before the transaction, so that it ends after it.
class BoxesAfterTransaction
{
public:
    BoxesAfterTransaction() : m_outer(current()) { current() = this; }
    ~BoxesAfterTransaction()
    {
        current() = m_outer;
        for (const Box& b : std::as_const(m_boxes))
            MsgBox(b.text, b.flags, b.title);
    }
    BoxesAfterTransaction(const BoxesAfterTransaction&) = delete;
    BoxesAfterTransaction& operator=(const BoxesAfterTransaction&) = delete;

    // Shows the box now, or keeps it for the end of the transaction.
    static void show(const QString& text, int flags, const QString& title)
    {
        if (current())
            current()->m_boxes.append({text, flags, title});
        else
            MsgBox(text, flags, title);
    }

private:
    struct Box
    {
        QString text;
        int flags;
        QString title;
    };
    static BoxesAfterTransaction*& current()
    {
        static BoxesAfterTransaction* held = nullptr;
        return held;
    }
    BoxesAfterTransaction* m_outer;
    QList<Box> m_boxes;
};

inline void info(const QString& text, const QString& title = MsgTitle())
{
    BoxesAfterTransaction::show(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, title);
}

inline void exclaim(const QString& text, const QString& title = MsgTitle())
{
    BoxesAfterTransaction::show(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, title);
}

// The refusal of a window over the pos shown while a new pos, not saved
// yet, is typed on the pos page.
inline QString newPosRefusal()
{
    return QStringLiteral("Pos baru belum disimpan. Simpan pos ini dahulu, lalu buka jendela ini lagi.");
}

// A window over a pos that holds typing for its manifest (a document, a
// container, an HS code not saved yet) counts as entering that manifest: a
// message window does not build the manifest beside it. The window reads
// nothing again on notices; its own checks go by the stored rows.
inline void WatchTypingOfManifest(QWidget* window, std::function<QString()> car, std::function<bool()> typing)
{
    new DocumentWatch(window, QStringLiteral("manifest"),
                      DocumentWatch::Hooks{std::move(car), std::move(typing), [] {}});
}

inline QAction* editButton(EditingButton which) { return EditMode::instance().button(which); }

inline void enableButton(EditingButton which, bool on)
{
    if (QAction* b = editButton(which))
        b->setEnabled(on);
}

inline void showButton(EditingButton which, bool on)
{
    if (QAction* b = editButton(which))
        b->setVisible(on);
}

// A combo box is locked by taking clicks and typing away from it.
inline void lockCombo(QComboBox* combo, bool locked) { combo->setEnabled(!locked); }

inline QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

inline bool flagTrue(const QVariant& v)
{
    if (v.isNull())
        return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d != 0 : v.toBool();
}

inline void setUnderline(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
}

inline void setBold(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setBold(on);
    label->setFont(f);
}

inline void setLabelColours(QLabel* label, const QColor& fore, const QColor& back)
{
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    label->setPalette(p);
}

// The group labels' text, the pale band behind every other one (and behind
// the BC 1.0 boxes), and the colour of boxes that have a reference list
// (a light cyan).
inline const QColor kGroupLabelText(31, 95, 190);
inline const QColor kPaleBand(247, 249, 253);
inline const QColor kListBoxColour(192, 255, 255);

inline void setBoxColour(QWidget* box, const QColor& back)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, back);
    box->setPalette(p);
}

// Runs an action when the watched widget is clicked.
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// A description by its code; empty when the code has none or the lookup
// fails (the failure goes to the log: the description is shown again with
// every row, and a box would come back with each one).
inline QString describe(const QString& code, const char* table, const char* key, const char* column)
{
    try {
        return GetFieldValue(code, QLatin1String(table), QLatin1String(key), QLatin1String(column));
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmManifest: ") + QLatin1String(table), e);
        return QString();
    }
}
}
