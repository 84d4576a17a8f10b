#pragma once
#include <QString>
#include <QVariant>

#include <functional>

#include "common/data/notice.h"

class KavError;
class Recordset;

// The field formatters every flat-file writer and reader shares: texts
// left-justified, padded with blanks and cut to their width, numbers as
// zero-filled digits with four implied decimals, fields read back by
// position, and the printed layout of a tax identity number.
//
// A field is never longer than its width. A text is cut to it: the peers
// read the fixed layout, and a ship name of 40 characters in a field of 17
// is written as its first 17. What cannot be fitted without changing its
// meaning is refused: a number whose digits do not fit, a negative number,
// a text that is no number, and a character the peers' code page
// (Windows-1252) cannot carry. The document's own check refuses these first
// (FlatTextProblem and FlatNumberProblem say why, naming the field), so the
// refusal of a formatter is only the builder's last guard: it throws
// KavError (number kFlatFieldError) whose description begins with
// kFlatFileNotReady and names the field, for example
//     "Tidak Siap untuk Pembuatan Flatfile: RKSP ..., GT terlalu besar: 1234567 (maksimal 6 digit sebelum titik desimal)."
// Writers pass the document and field as `field` (for example
// "RKSP, nama kapal"), catch the KavError, show it and write nothing; the
// file is never left half-written. Without a field name the message says
// "Isi field".

constexpr int kFlatFieldError = 5;
extern const QString kFlatFileNotReady;  // "Tidak Siap untuk Pembuatan Flatfile"

// Why a text cannot be written to a flat file, naming the field, or empty
// text when it can: a character the peers' code page (Windows-1252) cannot
// carry (Chinese, an emoji, "Ł") or a control character (NUL, tab, line
// breaks, DEL, the C1 codes), for example
//     "RKSP 0403..., nama kapal berisi karakter yang tidak dapat ditulis ke file: U+4E2D \"中\"."
// Checks list it; nothing is ever written as "?" or as raw bytes.
QString FlatTextProblem(const QString& text, const QString& field = QString());
// Why a number text ("." as the decimal point, Null or blank as 0) has no
// field of integerDigits digits before the point, naming the field, or
// empty text when it has: negative, too many digits, or not a number.
// `decimals` -1 asks for FlatNumber's form (four decimals cut), 0 or more
// for FlatDecimal's (rounded to that many places, which may add a digit).
QString FlatNumberProblem(const QString& number, int integerDigits, const QString& field = QString(),
                          int decimals = -1);
// Throws the builder's refusal (KavError kFlatFieldError) for a problem
// text as the two functions above give it.
[[noreturn]] void RefuseFlatField(const QString& problem);

// Runs a builder on a document and gives its refusal of a field as a
// problem text (without the kFlatFileNotReady prefix), or empty text when
// the document can be built. Other errors pass on. A document's check uses
// it so that READY always means its files can be built.
QString FlatBuildProblem(const std::function<void()>& build);

// What a writer's error shows the user, for its window to show: the refusal
// of a field (kFlatFieldError) as the builder's own message, which names the
// field, in the platform message box; any other error in the plain error box
// that names `where`.
Notice FlatFileErrorNotice(const KavError& error, const QString& where);

// Every value written to a flat file goes through this check (the pad
// formatters below call it): throws RefuseFlatField(FlatTextProblem(...))
// when the text holds a character that cannot be written.
void CheckFlatText(const QString& text, const QString& field = QString());
// The length of a text in characters: a character outside the basic plane
// (two UTF-16 units) counts once.
qsizetype FlatLength(const QString& text);

// The text cut or padded with blanks to exactly width characters; not
// trimmed (leading blanks stay). Width 0 gives empty text; a negative width
// is KavError 5. Its characters are checked as CheckFlatText does.
QString PadRight(const QString& text, int width, const QString& field = QString());

// The text cut to at most width characters and not padded; its characters
// checked as CheckFlatText does.
QString CutText(const QString& text, int width, const QString& field = QString());
// A field written as stored, neither padded nor cut: the text with its
// characters checked as CheckFlatText does.
QString StoredText(const QString& text, const QString& field = QString());

// The value trimmed of blanks (Null as empty text), padded with blanks and
// cut to the width. Its characters are checked as CheckFlatText does.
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
// 99.999.999.9-999, any other kind the number as stored, and so is a
// number longer than its kind's layout (never cut). Empty text gives empty
// text.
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

// Why the bytes of a text file another program wrote cannot be read as whole
// lines, or empty text when they can: every line ends in LF (CR LF, or CR CR
// LF as a text-mode copy doubles it), the last one too; a CR alone ends no
// line, and a NUL byte is no text (another encoding, a damaged disk). A last
// line without its line end is where a copy or an extract broke off; a CR
// without its LF at the very end still closes the line, and blanks or an
// end-of-file mark (Ctrl-Z) after the last line are no line. The first
// fault found, as "baris N: ...".
QString WholeLinesFault(const QByteArray& bytes);
