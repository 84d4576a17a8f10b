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

QString ListDateBox::sameDaySql(const QString& column, const QString& text, QVariantList& binds)
{
    // form: a checked box's text, dd/MM/yyyy
    const QDate d = QDate::fromString(text.trimmed(), kShown);
    if (!d.isValid()) {
        binds << text;
        return column + QStringLiteral(" = ?");
    }
    // A date stored with its time ("2012-05-09 08:00:00") is that day, as
    // the list shows it. The bounds keep the column's index in use.
    const QString day = d.toString(QStringLiteral("yyyy-MM-dd"));
    binds << day << d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) << day << d.toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("((%1 >= ? AND %1 < ? AND substr(%1, 1, 10) = ?) OR %1 = ?)").arg(column);
}

QString ListDateBox::betweenDaysSql(const QString& column, const QDate& from, const QDate& to, QVariantList& binds)
{
    // "20100115" sorts between "2010-12-01" and "2011-01-31" as text: the
    // separator tells the two forms apart. A date stored with its time is
    // compared by its day, so the last day of a range takes it too.
    binds << from.toString(QStringLiteral("yyyy-MM-dd")) << to.addDays(1).toString(QStringLiteral("yyyy-MM-dd"))
          << from.toString(QStringLiteral("yyyyMMdd")) << to.toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("((%1 >= ? AND %1 < ? AND substr(%1, 5, 1) = '-') OR (%1 BETWEEN ? AND ? AND length(%1) = 8))")
        .arg(column);
}
