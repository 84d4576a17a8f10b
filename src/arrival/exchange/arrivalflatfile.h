#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "arrival/exchange/arrivaldocument.h"


// The arrival-document flat file (DOKRKSP.FLT, the diskette file TEMP.FLT,
// the gateway outbox file <car>.<n>.rcln): fixed-width records, each line
// opened by its 8-character tag, Windows-1252, CR LF after every line.
//
// One function per record writes its line(s); Lines() puts a whole document
// together in the order of its variant. Every field is exactly its width: a
// value that does not fit is refused with KavError kFlatFieldError naming the
// document and field, so nothing is ever cut off or shifted. Empty dates and
// times are blanks of their width and Null numbers zeros, so a record keeps
// its length. A line break inside a stored text becomes a blank, so a value
// never splits its record.
//
// Read() gives back the documents of a diskette file for the loader.
class ArrivalFlatFile
{
public:
    enum class Variant {
        RkspMessage,  // DOKRKSP.FLT for the translator, an RKSP
        JkspMessage,  // DOKRKSP.FLT for the translator, a JKSP
        Diskette,     // TEMP.FLT for another installation
        Gateway,      // the gateway outbox file
    };

    struct Options
    {
        QString recipient;        // the partner's EDI number
        bool longNames = false;   // code 006 not 0: ship name 35 wide (never in the gateway variant)
        bool description = false; // code 006 exactly 1: HREP0801 in the RKSP message and diskette file
        bool seaMode = true;      // code 003 sea: the JKSP message carries HREP0201
        // The options of the configuration marks loaded at start-up.
        static Options FromConfig(const QString& recipient);
    };

    // A document as read back from a file, with the line it began on.
    struct ReadDocument
    {
        ArrivalDocument doc;
        int line = 0;           // line number of its ENV00101
        bool complete = false;  // its last arrival row is followed by the closing HREP0701
        QString error;          // a malformed line of the document, naming the file and line; empty when none
    };

    static QString Envelope(Variant variant, const ArrivalDocument& doc, const QString& recipient);
    static QString DocumentRecord(Variant variant, const ArrivalDocument& doc);
    static QStringList Measurements(const ArrivalDocument& doc);
    static QString Agent(const ArrivalDocument& doc);
    static QString Voyage(Variant variant, const ArrivalDocument& doc, const ArrivalDocument::Row& row, bool departure,
                          bool longNames);
    static QStringList Dates(const ArrivalDocument& doc, const ArrivalDocument::Row& row);
    static QStringList Places(Variant variant, const ArrivalDocument& doc);
    static QStringList Drafts(const ArrivalDocument& doc);
    static QString Description(const ArrivalDocument& doc);

    // The whole document in its variant's record order (the RKSP message
    // from its first arrival row only). Throws KavError.
    static QStringList Lines(Variant variant, const ArrivalDocument& doc, const Options& options);
    // Windows-1252 with CR LF after every line.
    static QByteArray Encode(const QStringList& lines);

    // What of the document no variant of the file can hold, one line a
    // field ("- GT terlalu besar: ..."), each line preceded by CR LF as the
    // documents' checks list their items; empty when every field can be
    // written. Texts are cut to their width and never listed for their
    // length; a number whose digits do not fit and a character outside
    // Windows-1252 are.
    static QString Problems(const ArrivalDocument& doc);

    // Writes the bytes under a temporary name in the file's folder and
    // renames it into place; with append the file's present content comes
    // first. On failure the file is as it was. Throws KavError 75 (61 for a
    // disk that refused the data, "Disk penuh: ...").
    static void WriteFile(const QString& path, const QByteArray& bytes, bool append);
    // The same bytes to several files, written and synced to the disk at
    // once under temporary names, then renamed into place in their order:
    // a file is in place only when those before it are, and a failure
    // leaves it and every later file as they were. Throws KavError 75 (61
    // for a full disk) naming the first file that failed; `placed` tells how many files are
    // in place, when it throws too.
    static void WriteFiles(const QStringList& paths, const QByteArray& bytes, int* placed = nullptr);
    // The same, the files' bytes given in blocks written one after another.
    static void WriteFiles(const QStringList& paths, const QList<QByteArray>& blocks, int* placed = nullptr);

    // The documents of a file in the diskette form. A short or malformed line
    // marks its document with an error naming the file and the line, and the
    // reading goes on with the next document; so does a record of the
    // document or of an arrival row left out or given twice (by tag and
    // qualifier; HREP0801 as it comes); a record before the first
    // envelope is KavError 13. An HREP0401 record is read in the layout its
    // width shows (short or long ship names), whatever this installation's
    // setting: a file from an installation set otherwise comes in whole.
    static QList<ReadDocument> Read(const QByteArray& bytes, const QString& fileName);
};
