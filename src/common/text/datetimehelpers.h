#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

#include "common/data/notice.h"

// Checks and conversions of the dates and times the user types: dates are
// shown and typed "dd-mm-yyyy", times "HH:mm"; flat files carry yyyymmdd.
//
// The box validators work on the box's text: the window's handler passes the
// text, writes it back and acts on the result (keeps the focus in the box
// when asked to). Those that refuse a text add the message the user is to
// see to notices (the windows call the forms in common/dialogs/shownchecks.h
// that show it at once).
// The counting helpers expect well-formed texts and throw KavError 13
// (type mismatch) on a text that is not a date or a time.
// IsDayFirst() and DecimalSeparator() are in regional.h.

// The calendar date of a flat-file text yyyymmdd (by position).
// Throws KavError 13 when it is not a date ("00000000").
QDate FlatTextToDate(const QString& yyyymmdd);

// The date QDate::fromString(text, "yyyyMMdd") reads (invalid when it reads
// none). Eight ASCII digits are read straight: Qt's general parser costs more
// than the rest of a flat-file record.
QDate DateFromYyyymmdd(const QString& text);

// The document-date box that takes digits without separators: removes every
// "-", reads ddmmyy or ddmmyyyy and writes "dd-mm-yyyy" back (two-digit years
// above 50 are 19xx, the others 20xx). Returns true when the box may be left
// (a date, or an empty box). Otherwise the text keeps its digits, the message
// "Invalid date" (fewer than 6 characters) or " Invalid date" (not a date)
// in the platform box (OK, no icon, ".: Zezaz Kavrindolo 4.0.7") is added to
// notices and the caller cancels leaving the box and puts the focus back.
bool ValidateDateBox(QString& text, Notices& notices);

// A date typed with dashes, "d-m-yy" to "dd-mm-yyyy": on success writes
// "dd-mm-yyyy" (two-digit years 45 and above are 19xx, the others 20xx) and
// returns true; otherwise leaves the text and returns false. Shows nothing.
// February 29 is taken in years divisible by 4. Day and month have one or
// two digits, the year digits only.
bool ValidateDateText(QString& text);

// True for empty text, else when every character is a digit or the separator.
bool IsDigitsExcept(const QString& text, QChar separator);

// A time as a time column may hold it ("9:30:00", "09:30", "0930"; blanks
// around it ignored): the one reading of stored times that the flat files
// and the arrival windows share. Nothing for any other text.
std::optional<QTime> StoredTimeValue(const QString& text);
// A stored time printed as "HH:mm": a form StoredTimeValue reads ("0930"
// is 09:30, not 930 days), else as Format reads it (a date and time, a time
// value); empty text for Null.
QString StoredTimeText(const QVariant& value);
// A report field's text under its picture: the value as stored when there is
// none, a stored time through StoredTimeText under "HH:mm", else Format.
QString ReportFieldText(const QVariant& value, const QString& picture);

// A time box: "0930" and "09:30" become "09:30"; hours 0 to 24, minutes 0 to
// 59. Returns true when the box may be left (a valid time, or empty text).
// Otherwise adds "Jam tidak valid." CR LF "Format = hh:mm" (the system's box
// style 7, set 0, icon 4, "Error") to notices, empties the text and returns
// false: the caller puts the focus back unless the box is locked.
bool ValidateTimeText(QString& text, Notices& notices);

// Day of the year of "dd-mm-yyyy" (day from characters 1-2, month 4-5, year
// the last four): 1 for 1 January. Real calendar (2100 is no leap year).
qint32 DayOfYear(const QString& date);
// Whether the counting helpers read the pair: a date "dd-mm-yyyy" and a time
// "HH:mm" or "HHmm" by position. A stored pair in another form (an older
// installation's "20300309" or "9:00") is not, and would throw.
bool IsCountableMoment(const QString& date, const QString& time);
// Minutes since midnight of "HH:mm" or "HHmm" (first two and last two characters).
qint16 TimeToMinutes(const QString& time);
// (DayOfYear - 1) * 1440 + TimeToMinutes.
qint32 MinuteOfYear(const QString& date, const QString& time);
// Minutes from (date1, time1) to (date2, time2) by the real calendar, leap
// days included. 0 when the second year is before the first; within one year
// negative when the second pair is earlier.
qint32 MinutesBetween(const QString& date1, const QString& time1, const QString& date2, const QString& time2);
// MinutesBetween in whole days rounded up; 0 for a negative span.
// KavError 6 (overflow) beyond 32767 days.
qint16 DaysBetween(const QString& date1, const QString& time1, const QString& date2, const QString& time2);

// The number text trimmed with every "," turned into ".".
QString CommaToDot(const QString& text);

// A day-first date with "/" or "-" ("5/4/2001", "05-04-2001") as text in the
// system's date order with "/" separators ("05/04/2001" day first,
// "04/05/2001" month first).
QString ToSystemDate(const QString& text);

// A number as the user typed it, with the system's separators: thousands
// separators dropped, then read as Val.
double ParseNumber(const QString& text);
// The box's number rewritten with thousands separators and that many decimals
// ("#,##0" or "#,##0.0000" for 4).
void FormatNumberBox(QString& text, qint16 decimals);
