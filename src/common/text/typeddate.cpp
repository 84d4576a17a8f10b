#include "common/text/typeddate.h"

#include "common/text/vbformat.h"

QString TypedDateEditText(const QString& text)
{
    QString t = text;
    t.remove(u'/');
    t.remove(u'-');
    return t;
}

TypedDateCheck CheckTypedDate(QString& text, const QString& shownFormat)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return TypedDateCheck::Accepted;
    if (t.size() != 8 || !(Val(t) > 0))
        return TypedDateCheck::WronglyWritten;
    const QDate d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    if (!d.isValid())
        return TypedDateCheck::NotInCalendar;
    text = d.toString(shownFormat);
    return TypedDateCheck::Accepted;
}

QString TypedDateWronglyWrittenMessage()
{
    return QStringLiteral("Penulisan tanggal salah \r\nformat: ddMMyyyy ");
}

QString TypedDateNotInCalendarMessage() { return QStringLiteral("Tanggal tidak ada dalam kalender "); }

QDate TypedDateValue(const QString& text, const QString& shownFormat)
{
    const QString t = text.trimmed();
    const QDate shown = QDate::fromString(t, shownFormat);
    if (shown.isValid())
        return shown;
    if (t.size() == 8)
        return QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    return QDate();
}

