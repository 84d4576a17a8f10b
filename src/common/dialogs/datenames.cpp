/*
 * Sets DateNamesLocale on calendars and date edits, one at a time on request or program-wide
 * through an event filter on the application. The filter hands each matching widget to the same
 * function that callers use directly.
 */
#include "common/dialogs/datenames.h"

#include "common/text/typeddate.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QEvent>

namespace {
bool showsDateNames(const QObject* o)
{
    return qobject_cast<const QCalendarWidget*>(o) || qobject_cast<const QDateTimeEdit*>(o);
}

class IndonesianDateNames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt polishes a widget just before it is first shown, so the locale is in place before any
        // name is painted.
        if (event->type() == QEvent::Polish && showsDateNames(watched))
            UseIndonesianDateNames(static_cast<QWidget*>(watched));
        return false;
    }
};
}

void UseIndonesianDateNames(QWidget* widget)
{
    if (!widget || !showsDateNames(widget))
        return;
    if (widget->locale() != DateNamesLocale())
        widget->setLocale(DateNamesLocale());
    // A date box's drop-down calendar is a window of its own and takes no
    // locale from the box.
    if (auto* edit = qobject_cast<QDateTimeEdit*>(widget); edit && edit->calendarPopup())
        if (QCalendarWidget* calendar = edit->calendarWidget())
            UseIndonesianDateNames(calendar);
}

void InstallIndonesianDateNames()
{
    // The named child marks the filter as installed, so a second call adds no other one.
    if (!qApp || qApp->findChild<QObject*>(QStringLiteral("kavIndonesianDateNames"), Qt::FindDirectChildrenOnly))
        return;
    auto* names = new IndonesianDateNames(qApp);
    names->setObjectName(QStringLiteral("kavIndonesianDateNames"));
    qApp->installEventFilter(names);
}
