/*
 * Checks and converts dates typed into a list's date box. editText() strips the separators for
 * typing, check() puts slashes back, and the last two functions turn the slashed text into other
 * forms.
 */
#include "arrival/listdatebox.h"

#include "common/vbformat.h"

#include <QDate>

QString ListDateBox::editText(const QString& text)
{
    QString t = text;
    t.remove(u'/');
    t.remove(u'-');
    return t;
}

ListDateBox::Check ListDateBox::check(QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Check::Accepted;
    if (t.size() != 8 || !(Val(t) > 0))
        return Check::WronglyWritten;
    const QString d = t.left(2) + u'/' + t.mid(2, 2) + u'/' + t.right(4);
    if (!QDate::fromString(d, QStringLiteral("dd/MM/yyyy")).isValid())
        return Check::NotInCalendar;
    // The caller's text changes on success alone: "05032024" becomes "05/03/2024", while
    // "31022024" fails the calendar test and stays as typed.
    text = d;
    return Check::Accepted;
}

QString ListDateBox::wronglyWrittenMessage()
{
    return QStringLiteral("Penulisan tanggal salah \r\nformat: ddMMyyyy ");
}

QString ListDateBox::notInCalendarMessage() { return QStringLiteral("Tanggal tidak ada dalam kalender "); }

QString ListDateBox::yearMonthDay(const QString& text)
{
    // Cuts by position, so the text must already have its slashes: "05/03/2024" gives "20240305".
    return text.right(4) + text.mid(3, 2) + text.left(2);
}

QString ListDateBox::storedDate(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : text;
}
