#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <initializer_list>

// The manifest response file RESMANIF (.FLT for translator kind 1, .DAT for
// kind 2) that the translator's extract leaves in its folder: the customs
// office's answers to manifest messages, Windows-1252 lines each opened by an
// 8-character tag, fields at fixed columns counted from 1. A field beyond the
// end of a short line reads as empty text; numbers are read by value (blanks
// skipped, reading stops at the first character that is not a digit, empty
// is 0).
//
// A response begins at its RES00101 line and ends before the next one. It
// is whole when it has one code line (RES00401; a line that stops after the
// office gives an empty code), an acceptance (21, 31) its BC 1.1 number
// (RES00701 AFB), a 33 its BCP number (RES00701 AHZ), a reference line
// given twice the same contents, no line that ends inside a field the
// reader takes (a value cut where the line broke off), and its last line
// its line end; one that is not carries an error.
// Group totals are kept when a RES01201 "MTQ" line closes them; a group
// without one keeps none, and its counts do not pass to the next group. Each
// response starts from nothing: no value of one response passes into the
// next. Lines before the first RES00101 belong to no response and are passed
// over, as are unknown tags and empty lines.
//
// The reader only parses: no database, no questions.

// The totals of one group that a RES01201 "MTQ" line closes.
struct ManifestGroupTotals
{
    QString kdgrup;
    double posgrup = 0;
    double contgrup = 0;
    double kemasgrup = 0;
    double brutogrup = 0;  // kilograms, four decimals
    double volgrup = 0;    // cubic metres, four decimals
};

// One result of a pos split (RES01201 "AAO").
struct ManifestSplitResult
{
    QString kdgrup;
    QString nopos;
    QString subpos;
    QString pecahan;  // 8 characters as written
};

struct ManifestResponse
{
    int line = 0;       // line number of its RES00101
    int firstLine = 0;  // its first line: the envelope (ENV00101) just before the RES00101, else the RES00101
    int endLine = 0;    // line number after its last line
    QString error;    // a damaged record: why, naming file and line; empty when whole

    QString car;          // RES00101 9-34
    QString agendaNumber; // the last six characters of car
    QDate agendaDate;     // car's characters 13-20, yyyymmdd
    QString kdkpbc;       // RES00401 9-14
    QString kdres;        // RES00401 15-16
    QString jndokumen;    // "IN ", "OUT" or three blanks, by the code
    QString kodekirim;    // "Perubahan" for 22 and 32, else "Original"
    QDate tgres;          // RES00201 qualifier 137
    QString wkres;        // RES00201 20-25, six characters as written
    QString nobc11;       // RES00701 AFB 18-23
    QString tgbc11;       // RES00701 AFB date, "dd/mm/yyyy"
    QString nobantu;      // RES00701 AHZ 18-23
    QDate tgbantu;        // RES00701 AHZ date
    QString text;         // RES00301 12-81, each piece trimmed, joined
    QString kdgrup;       // RES01001: group of the last line ("01I", "10E")
    QString nopos;        // RES01001 15-18, empty for "0000"
    QString subpos;       // RES01001 19-20, empty for "00"
    QList<ManifestSplitResult> splits;
    QList<ManifestGroupTotals> groups;

    // The code with blanks at both ends removed.
    QString code() const { return kdres.trimmed(); }
};

class ResManifFile
{
public:
    struct Parsed
    {
        // Every response in file order; a damaged one carries its error and
        // the reading goes on with the next response.
        QList<ManifestResponse> responses;
        int linesBeforeFirst = 0;  // non-empty lines before the first RES00101 (passed over)
        bool ok() const;
    };

    // RESMANIF.FLT for translator kind 1, else RESMANIF.DAT.
    static QString FileName(int translatorKind);

    // Whether a response code is exactly one of the codes.
    static bool CodeIsOneOf(const QString& code, std::initializer_list<const char*> codes);

    // The direction of a response code: "IN " for 21 to 26, 46, 47 and 50,
    // "OUT" for 31 and 48, three blanks for any other.
    static QString ResponseDirection(const QString& code);

    // Parses the bytes of a response file; fileName names it in the errors,
    // today is the day of reading (the date of a reference without one).
    static Parsed parse(const QByteArray& bytes, const QString& fileName, const QDate& today);
};
