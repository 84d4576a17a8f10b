/*
 * Reads and writes the dates of entry boxes, whose text is either eight digits ddMMyyyy or the
 * box's shown format. TypedDateEditText gives the digits for typing, CheckTypedDate turns accepted
 * digits into the shown format, and TypedDateValue reads both forms.
 */
#include "common/text/typeddate.h"

#include "common/text/vbformat.h"

QLocale DateNamesLocale() { return QLocale(QLocale::Indonesian, QLocale::Indonesia); }

QString ShownDateText(const QDate& date, const QString& shownFormat)
{
    return DateNamesLocale().toString(date, shownFormat);
}

QDate ShownDateValue(const QString& text, const QString& shownFormat)
{
    const QString t = text.trimmed();
    const QDate shown = DateNamesLocale().toDate(t, shownFormat);
    // A text the Indonesian names don't fit gets a second try with Qt's English names.
    return shown.isValid() ? shown : QDate::fromString(t, shownFormat);
}

QString TypedDateEditText(const QString& text, const QString& shownFormat)
{
    if (!shownFormat.isEmpty())
        if (const QDate d = ShownDateValue(text, shownFormat); d.isValid())
            return d.toString(QStringLiteral("ddMMyyyy"));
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
    // Val reads just the leading number, so "00000000" is refused here while "12ab5678" passes and
    // fails at the calendar step.
    if (t.size() != 8 || !(Val(t) > 0))
        return TypedDateCheck::WronglyWritten;
    const QDate d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    if (!d.isValid())
        return TypedDateCheck::NotInCalendar;
    // The caller's text changes on this path alone; a refused or blank text stays as it was typed.
    text = ShownDateText(d, shownFormat);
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
    // The shown format is tried first, so it wins where eight characters would fit both forms.
    const QDate shown = ShownDateValue(t, shownFormat);
    if (shown.isValid())
        return shown;
    if (t.size() == 8)
        return QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    return QDate();
}

