/*
 * Turns database values into list cell text, with null shown as empty. Dates in two common layouts
 * are rearranged directly; other values go to the slower general Format().
 */
#include "arrival/listcelltext.h"

#include "common/vbformat.h"

#include <QDate>

QString ListCellText::text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString ListCellText::dayMonthYear(const QVariant& value)
{
    if (value.isNull())
        return QString();
    const QString s = value.toString();
    if (s.trimmed().isEmpty())
        return QString();
    // The stored form first: the lists read thousands of these.
    QDate d;
    // Cutting to ten characters drops a time part: "2024-03-05 10:15" gives "05-03-2024".
    if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-')
        d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    else if (s.size() == 8 && s.at(0).isDigit() && s.at(7).isDigit())
        d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
    if (d.isValid())
        return d.toString(QStringLiteral("dd-MM-yyyy"));
    return Format(value, QStringLiteral("dd-mm-yyyy"));
}
