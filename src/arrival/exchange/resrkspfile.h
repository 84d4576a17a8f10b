#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The arrival response file RESRKSP (.FLT for translator kind 1, .DAT for
// kind 2) that the translator's extract leaves in its folder: the customs
// offices' answers to RKSP and JKSP messages, as Windows-1252 lines each
// opened by an 8-character tag. A response is an ENV00101 line and the
// records after it up to the next ENV00101; lines before the first envelope
// and unknown tags are ignored; a record given twice counts as its last line,
// but the number, office and kind, or BC 1.0 record (RES00101, RES00401,
// RES00701) given again with other contents makes the response malformed.
// Columns are counted from 1; a short line gives the characters it has, but
// one that ends inside the arrival number (RES00101 9-34) or the BC 1.0
// number (RES00701 18-23) was cut, and its response is malformed, as is a
// BC 1.0 ("11") without its number.
//
// The file is read whole or not at all: one whose last line has no line end
// (the extract or a copy broke off), whose lines end in a CR alone, or that
// holds a NUL byte (another encoding, a damaged disk) gives no response and
// a file error instead, so nothing of it is applied.
//
// The reader only parses: no database, no questions.
struct ArrivalResponse
{
    int line = 0;             // line number of its ENV00101
    int endLine = 0;          // line number after its last line
    QString error;            // a malformed record: why (naming file and line); empty when whole
    QString number;           // RES00101 9-34: office, registration, date, arrival number
    QString nodatang;         // the last 6 characters of number
    QDate responseDate;       // RES00201 12-19 yyyymmdd; null when blank
    QString responseTime;     // RES00201 20-23 hhmm as "hh:mm"; empty when blank
    QString note1;            // RES00301 12-81, blank-padded to 70
    QString note2;            // RES00301 82-131, blank-padded to 50
    QString office;           // RES00401 9-14
    QString kind;             // RES00401 15-32 trimmed: "11" BC 1.0, "47" rejection
    QString nobc;             // RES00701 18-23
    QDate bcDate;             // RES00701 32-39 yyyymmdd; null when blank or absent

    static constexpr const char* kBc10 = "11";
    static constexpr const char* kRejection = "47";
};

class ResRkspFile
{
public:
    struct Parsed
    {
        // Every response, in file order. A malformed one carries its error
        // and the values read before the malformed record; the reading goes
        // on with the next envelope, so one bad answer never hides another.
        QList<ArrivalResponse> responses;
        int envelopes = 0;  // ENV00101 lines read (the malformed ones included)
        QString error;      // the first malformed response's error; empty when all are whole
        int errorLine = 0;
        // Why the file as a whole cannot be read (naming the file and the
        // line); then there are no responses. Empty when it can.
        QString fileError;
        bool ok() const { return error.isEmpty() && fileError.isEmpty(); }
    };

    // The file name for a translator kind: RESRKSP.FLT for kind 1, else RESRKSP.DAT.
    static QString FileName(int translatorKind);

    // Parses the bytes of a response file; fileName names it in the error text.
    static Parsed parse(const QByteArray& bytes, const QString& fileName);
};
