#include "arrival/lists/listdatebox.h"

#include "common/text/typeddate.h"

#include <QDate>

namespace {
const QString kShown = QStringLiteral("dd/MM/yyyy");
}

QString ListDateBox::editText(const QString& text) { return TypedDateEditText(text); }

ListDateBox::Check ListDateBox::check(QString& text)
{
    switch (CheckTypedDate(text, kShown)) {
    case TypedDateCheck::WronglyWritten:
        return Check::WronglyWritten;
    case TypedDateCheck::NotInCalendar:
        return Check::NotInCalendar;
    case TypedDateCheck::Accepted:
        break;
    }
    return Check::Accepted;
}

QString ListDateBox::shownFormat() { return kShown; }


QString ListDateBox::notInCalendarMessage() { return TypedDateNotInCalendarMessage(); }

QString ListDateBox::yearMonthDay(const QString& text)
{
    return text.right(4) + text.mid(3, 2) + text.left(2);
}

QString ListDateBox::storedDate(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), kShown);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : text;
}
