#pragma once
#include <QDate>
#include <QLocale>
#include <QString>

// The check of a date typed as eight digits ddMMyyyy, shared by the entry
// windows' date fields and the lists' date filters (the widget side is in
// fieldrules.h).

enum class TypedDateCheck {
    Accepted,       // blank, or a calendar date now written in the shown format
    WronglyWritten, // not eight characters, or no number
    NotInCalendar,  // eight digits that name no day
};
// The month and day names a person reads in the program's calendars and date
// boxes: Indonesian ("Desember", "Sen").
QLocale DateNamesLocale();
// A date in a box's shown format, its month and day names Indonesian.
QString ShownDateText(const QDate& date, const QString& shownFormat);
// The date a text names in a box's shown format (Indonesian names, or the
// English ones a box may still hold); invalid for anything else.
QDate ShownDateValue(const QString& text, const QString& shownFormat);
// The text a date box shows while it is typed into: without "/" and "-";
// a date in the box's shown format becomes its eight digits ddMMyyyy.
QString TypedDateEditText(const QString& text, const QString& shownFormat = QString());
// Checks a typed date (blank counts as accepted) and, when it is a date,
// rewrites it in the shown format.
TypedDateCheck CheckTypedDate(QString& text, const QString& shownFormat);
QString TypedDateWronglyWrittenMessage(); // "Penulisan tanggal salah " ...
QString TypedDateNotInCalendarMessage();  // "Tanggal tidak ada dalam kalender "
// The date a box's text names: the shown format, or eight typed digits;
// an invalid date for anything else (a blank box, a refused text).
QDate TypedDateValue(const QString& text, const QString& shownFormat);

