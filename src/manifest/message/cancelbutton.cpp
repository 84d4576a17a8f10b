/*
 * Two event filters for windows: one lets Escape press a chosen button, the other hands focus from
 * a caption box to its list. Each filter is a child of the widget it watches and is destroyed with
 * it.
 */
#include "manifest/message/cancelbutton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {
// Sees the key on the window itself: a key the focused control leaves
// reaches its parents, the window last.
class CancelKey : public QObject
{
public:
    CancelKey(QWidget* window, QAbstractButton* button) : QObject(window), m_window(window), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        // The button is held by a QPointer, so one deleted earlier is skipped.
        if (m_button && m_button->isEnabled())
            m_button->click();
        // Escape is consumed even when the button is disabled or gone, so the window's own Escape
        // handling does not run.
        return true;
    }

private:
    QWidget* m_window;
    QPointer<QAbstractButton> m_button;
};
}

void InstallCancelButton(QWidget* window, QAbstractButton* button)
{
    window->installEventFilter(new CancelKey(window, button));
}

namespace {
class CaptionClick : public QObject
{
public:
    CaptionClick(QWidget* caption, QWidget* list) : QObject(caption), m_list(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
            // A hidden or disabled list could not take the focus, so it then stays where it is.
            if (m_list && m_list->isVisible() && m_list->isEnabled())
                m_list->setFocus(Qt::MouseFocusReason);
        }
        // The event still reaches the caption box.
        return false;
    }

private:
    QPointer<QWidget> m_list;
};
}

void PassFocusToList(QWidget* captionBox, QWidget* list)
{
    captionBox->installEventFilter(new CaptionClick(captionBox, list));
}
