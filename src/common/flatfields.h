#pragma once
#include <QString>
#include <QVariant>

class Recordset;

// The field formatters every flat-file writer and reader shares: texts
// left-justified and padded with blanks, numbers as zero-filled digits with
// four implied decimals, fields read back by position, and the printed layout
// of a tax identity number.
//
// A field is never longer than its width. PadRight cuts a longer text, as the
// layouts that use it expect. Every other formatter refuses a value that does
// not fit: it throws KavError (number kFlatFieldError) whose description
// names the field, for example
//     "Nama kapal terlalu panjang: 40 karakter, maksimal 35."
// Writers pass the document and field as `field` (for example
// "RKSP, nama kapal"), catch the KavError, show it and write nothing; the
// file is never left half-written. Without a field name the message says
// "Isi field".

constexpr int kFlatFieldError = 5;

// Every value written to a flat file goes through this check (the pad
// formatters below call it): a value holding a character the peers' code
// page (Windows-1252) cannot carry (Chinese, an emoji) or a control
// character (NUL, tab, line breaks, DEL, the C1 codes) is refused with
// KavError kFlatFieldError naming the field and the character, for example
//     "RKSP 0403..., nama kapal berisi karakter yang tidak dapat ditulis ke file: U+4E2D \"中\"."
// rather than written as "?" or as raw bytes.
void CheckFlatText(const QString& text, const QString& field = QString());
// The length of a text in characters: a character outside the basic plane
// (two UTF-16 units) counts once.
qsizetype FlatLength(const QString& text);

// The text cut or padded with blanks to exactly width characters; not
// trimmed (leading blanks stay). Width 0 gives empty text; a negative width
// is KavError 5. Its characters are checked as CheckFlatText does.
QString PadRight(const QString& text, int width, const QString& field = QString());

// The value trimmed of blanks (Null as empty text) and padded with blanks to
// the width. A trimmed value longer than the width is refused (see above).
QString PadField(const QVariant& value, int width, const QString& field = QString());
QString PadText(const QString& text, int width, const QString& field = QString());

// A free text as one trimmed line: CR and LF each become one blank.
QString StripLineBreaks(const QVariant& value);
// The same for a column of an open recordset; a Null there is first replaced
// by empty text in the recordset (in memory; the caller saves the row).
QString StripLineBreaks(Recordset& rs, const QString& column);

// A number text with "." as the decimal point as 13 (or 14) integer digits
// and 4 decimal digits, zero-filled, without the point: "1234.5" gives
// "00000000012345000". Decimals beyond the fourth are dropped, not rounded.
// Empty or blank text counts as 0. Refused (KavError kFlatFieldError, naming
// the field): a negative value, an integer part longer than the field, and a
// text that is not such a number (a decimal comma, letters, two points).
// Use NumberText() (vbformat.h) to pass a database value.
QString FlatNumber13(const QString& number, const QString& field = QString());
QString FlatNumber14(const QString& number, const QString& field = QString());
// The same with any count of integer digits (and still 4 decimals).
QString FlatNumber(const QString& number, int integerDigits, const QString& field = QString());

// Zero-filled digits of a whole number or a number rounded half away from
// zero to `decimals` places, written without the point
// ("00000000000000000.0000" style layouts): FlatDecimal("12.34567", 17, 4)
// gives 21 digits "000000000000000123457". Refused as FlatNumber.
QString FlatDecimal(const QString& number, int integerDigits, int decimals, const QString& field = QString());

// The field of a line at a position (from 1) and length, positions counted in
// the line trimmed of blanks; the field trimmed, or one blank " " when it is
// empty. A start below 1 or a negative length is KavError 5.
QString GetFlatField(const QString& line, int start, int length);

// The printed layout of an identity text (kind digit + number, as
// GetLookupValue "ID" gives it): kind "0" 99.999.999.9-999.999, kind "1"
// 99.999.999.9-999, any other kind the number as stored. Empty text gives
// empty text.
QString FormatNPWP(const QString& identity);

// The one rule for a document number (CAR) read from another installation's
// file, where it becomes a key and a file name: 26 characters, letters and
// digits only, characters 13 to 20 a date yyyymmdd. Returns why a text is no
// CAR (Indonesian, naming the text), empty when it is one.
QString CarNumberFault(const QString& car);

// The position (from 0) of the first control character of a line read from
// another installation's file (NUL, tab, DEL, the C1 codes; the line end is
// not part of the line), or -1 when it has none. The writers never write one.
qsizetype ControlCharacterAt(const QString& line);
bool IsControlCharacter(QChar c);
