#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The manifest upload file as the upload reads it: fixed-column lines with
// the tags HDR01, DTL01, DTL02, CNT01 and DOK01. The versions "V21", "V22",
// "V23" and "V30" share one layout of the pos and document records; "V31"
// and any other version text (a blank one too) share the other. Fields are
// cut as the common field cutter does: the line trimmed of blanks, the
// columns taken, the piece trimmed, a blank piece read as one blank.
namespace UploadFile {

enum class Layout { V21ToV30, V31 };

// A field: first column (from 1) and length.
struct Field
{
    int start = 0;
    int length = 0;
};

// The version of a header record (columns 109-111), upper-cased.
QString versionOf(const QString& headerLine);
// One of the five versions the rules database knows.
bool namedVersion(const QString& version);
Layout layoutOf(const QString& version);

// The fields of the header record (both layouts).
namespace Hdr {
constexpr Field moda{7, 1}, nmangk{10, 40}, regkapal{50, 10}, voyflag{60, 2}, novoy{62, 10}, pelmuat{75, 5},
    pelakhir{80, 5}, pelbkr{85, 5}, pelnext{90, 5}, date{95, 8}, hour{103, 2}, minute{105, 2}, version{109, 3};
}

// The fields of a pos record; a field the layout does not carry has length 0.
struct PosFields
{
    Field group, posNumber, subpos, subsubpos, console, except;
    Field dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, mothervessel, reserved, nobl, tgbl, mnobl, mtgbl;
    Field bruto, volume, jmlcont, jmlkemas, mjmlcont, mjmlkemas, pjmlcont, pjmlkemas, jnkemas;
};
const PosFields& posFields(Layout layout);

// The fields of a document record.
struct DocumentFields
{
    Field kind, office, number, date;
};
const DocumentFields& documentFields(Layout layout);

// Text record (kind and text) and container record (both layouts).
namespace Txt {
constexpr Field kind{6, 3}, text{11, 200};
}
namespace Cnt {
constexpr Field nocont{10, 20}, ukcont{35, 2}, tipecont{37, 1}, sealnum{40, 15};
}

// The lines of a file, decoded from Windows-1252, without their CR LF (a
// lone LF ends a line too). Empty optional when the file cannot be read.
// With cutLine: also the number of the last line when the file ends inside
// it, without its line end (where a copy of the file broke off), else 0;
// blanks or an end-of-file mark after the last line end are no line.
std::optional<QStringList> ReadLines(const QString& path, int* cutLine = nullptr);

// A line holding only the first letters of a record's tag ("CNT0", "DTL0",
// in either letters): a record cut short, not a line of another kind to
// pass over.
bool IsCutTag(const QString& line);

// The refusal of a file with a line cut short: read on, it would store a
// pos without what was cut (a container, a text, a document).
QString CutLineRefusal(int line);

// A line that holds no record: not blank, and its first five characters not
// shaped as a record tag (three letters and two digits), as the rest of a
// line broken in two is (an address going on with "JAKARTA", a pos record's
// counts going on with "00010CT"). Passed over, what it holds would be lost
// from the record above it. A line of another kind ("TRL01") is a record.
bool IsLineRest(const QString& cleanLine);
// The refusal of such a line, the number of the line it stands on.
QString LineRestRefusal(int line);

// The line of a second header record, 0 when there is none. An upload file
// holds one manifest: a second HDR01 is another file run into this one,
// whose pos would be stored under the first file's manifest.
int SecondHeaderLine(const QStringList& lines);
QString SecondHeaderRefusal(int line);

// The line with every character outside codes 32..127 made a blank (tabs,
// control characters, letters outside ASCII); a blank line gives empty text.
QString CleanFlatText(const QString& line);

// A field cut from a line (common field cutter: " " for a blank piece).
QString Cut(const QString& line, Field field);
// The record tag: columns 1-5 as cut, in capitals. Another program may
// write "dtl01": a record of a known kind passed over as another kind would
// leave its containers, HS codes and documents to the pos above it.
QString Tag(const QString& line);
// A text record's kind (columns 6-8, "SNM", "HSC", ...) in capitals, for
// the same reason: a "hsc" passed over would give its descriptions to the
// HS code above it.
QString TextKind(const QString& line);

// An 8-column yyyymmdd as "dd/mm/yyyy", its characters rearranged as they
// stand; a blank one gives the day as "dd/mm/yyyy".
QString DateText(const QString& yyyymmdd, const QDate& today);

// The leading number of a text (blanks skipped, "." the point) as an exact
// number text ("12A" gives "12", "" or "A" give "0").
QString LeadingNumber(const QString& text);
// The same number as ten-thousandths, without its text.
qint64 LeadingTenThousandths(const QString& text);
// Whether a text converts to a number as a whole: blanks around it allowed,
// digits with at most one "." and at least one digit.
bool IsNumber(const QString& text);
// A number text as ten-thousandths (0 when it is not a number).
qint64 TenThousandths(const QString& number);
// Ten-thousandths as the shortest number text ("1234.5678", "12", "0").
QString NumberText(qint64 tenThousandths);
// The columns of a field as the line holds them: the line trimmed of blanks
// as the field cutter trims it, the piece not. A number's blanks keep their
// place: blank decimals stay the decimals, not digits of the whole number.
QString Columns(const QString& line, Field field);
// The check text of an 18-column decimal (its columns as the line holds
// them): its first 14 characters cut, ".", its characters 15-18 cut (" . "
// for a blank field).
QString DecimalText(const QString& field);
// The value of an 18-column decimal: the leading number of its first 14
// characters trimmed, ".", its characters 15-18 (blank decimals read as none).
QString DecimalValue(const QString& field);

// "-" for empty or blank text, else the text untouched.
QString cek_trim(const QString& text);
}
