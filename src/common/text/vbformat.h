#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// The conversions and format pictures the program relies on, in one
// place, so every window, list and file writer turns values into text alike.
//
// Numbers are handled as exact decimals: a double is first written with 15
// significant digits, as the runtime shows it ("2.675", not 2.67499999...;
// 0.1 + 0.2 as "0.3"), and every rounding works on those digits. So a value
// rounds the way the user sees it written, and no binary rounding can change
// a digit of an amount on its way to a file. Texts are never read through a
// double.
//
// Errors are KavError with the runtime's numbers:
// 5 invalid argument, 6 (overflow), 13 (type mismatch), 94 (Null).

// Format(value, picture).
//
// Number pictures: "0" a digit or a zero, "#" a digit or nothing, "." the
// decimal point, "," between digit places the thousands grouping ("," just
// before the point or at the end divides by 1000), "%" times 100, text in
// double quotes or after "\" and any other character as it stands. Up to four
// sections separated by ";": positive, negative (shown without the sign),
// zero, Null. Rounding is half away from zero. The point and the grouping
// come out as the regional decimal point and thousands separator. As in the
// runtime a point with no digit after it stays ("#.##" of 12 gives
// "12.") and a negative value that rounds to zero keeps its sign ("-0.00").
//
// Date pictures (letters without regard to case): d dd ddd dddd, ddddd (short
// date), m mm mmm mmmm (English month names), yy yyyy, y (day of the year),
// h hh (24 hours unless AM/PM is given), n nn, s ss, q, w ww, ttttt (long
// time), "c" alone (general date), AM/PM am/pm A/P a/p, "/" the regional
// date separator, ":" the time separator; other characters as they stand. "m" or "mm"
// after an hour or before a second is the minute: "HH:mm", "hhmm" and
// "ddmmyyhhmmss" work as the screens and files use them.
//
// What the value is decides the kind of formatting: a number (or a text that
// IsNumeric accepts) is formatted as a number, a date or time (or a text that
// IsDate accepts, ISO "yyyy-MM-dd" included) as a date; other text comes back
// unchanged. Null gives the fourth number section or empty text. An empty
// picture gives CStr(value).
QString Format(const QVariant& value, const QString& picture);

// Number text with exactly that many decimals, half away from zero, "." as
// the point and no grouping whatever the regional settings (for files).
// Throws KavError 13 when the value is not a number.
QString FixedDecimal(const QVariant& value, int decimals);

// A database value as the number text the flat-file formatters take: Null as
// empty text, numbers as plain '.'-decimal text without exponent or grouping
// (doubles to 15 significant digits, as the runtime writes them), texts
// trimmed of blanks and otherwise as they are (a formatter then refuses what
// is not a number).
QString NumberText(const QVariant& value);

// Integer ten-thousandths of a number text with '.' as the point ("1234.5" ->
// 12345000), half away from zero beyond the fourth decimal. Empty when the
// text is not a plain number or does not fit in 64 bits.
std::optional<qint64> ToTenThousandths(const QString& text);
// The text of integer ten-thousandths with that many decimals (0..4), half
// away from zero: (12345678, 2) -> "1234.57".
QString FromTenThousandths(qint64 value, int decimals = 4);

// Integer conversions: half to even ("CInt(2.5)" = 2, "CInt(3.5)" = 4).
// Texts are read with the regional separators. Out of range: KavError 6
// (overflow); not a number: 13 (type mismatch); Null: 94.
qint16 CInt(const QVariant& value);
qint32 CLng(const QVariant& value);
// Reads a number as CDbl does (regional separators). Throws as CInt.
double CDbl(const QVariant& value);

// The leading number of a text: blanks, tabs and line breaks are skipped
// anywhere, then sign, digits, "." as the point and an exponent (E or D)
// are read up to the first character that cannot continue a number. No
// number gives 0.
double Val(const QString& text);

// Whether the value reads as a number: numbers yes; texts with blanks around,
// a sign, regional thousands separators, one decimal point and an exponent.
// Empty text and Null: no.
bool IsNumeric(const QVariant& value);

// A date (and time) value read from a variant: QDate/QDateTime/QTime as they
// are; texts in ISO form ("yyyy-MM-dd", with " HH:mm[:ss]" or "T..."), in the
// regional order with "/", "-" or "." ("05/04/2001", "5-4-01"), with a month
// name ("05-Apr-2001", "5 April 2001"), or a time alone ("14:05", "14:05:09";
// its date is 30-12-1899). Two-digit years: 00-29 are 20xx, 30-99 19xx. A
// date whose day and month only fit the other way round is refused. The
// result carries the date and time as they stand (held as UTC, so no time
// zone ever moves them).
std::optional<QDateTime> ToDateValue(const QVariant& value);
bool IsDate(const QVariant& value);
// Date columns hold ISO text "yyyy-MM-dd": the text of a date, empty for none.
QString StoredDateText(const QDate& date);
// A date as it is written to a date column: Null (a text Null) when there is none.
QVariant StoredDateValue(const QDate& date);
// A stored date (ISO, day-first text with "/" or "-", or "yyyymmdd" as an older
// installation left it); a null date when none.
QDate ReadStoredDate(const QVariant& value);
// ToDateValue, or KavError 13 (type mismatch).
QDateTime CDate(const QVariant& value);

// The value as the runtime writes it: Null and empty as empty text, numbers
// with the regional decimal point and no grouping, dates in the regional
// short date (with " HH:mm:ss" when they hold a time), times as "HH:mm:ss",
// booleans as "True"/"False".
QString CStr(const QVariant& value);

// Trim and its halves as the program uses them: only blanks (code 32) go, tabs
// and line breaks stay.
QString TrimBlanks(const QString& text);
QString LTrimBlanks(const QString& text);
QString RTrimBlanks(const QString& text);
