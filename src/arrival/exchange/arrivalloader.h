#pragma once
#include <QDateTime>
#include <QString>

#include "common/data/notice.h"

struct ArrivalDocument;

// Loads the RKSP and JKSP documents of an arrival-document file in the
// diskette form (TEMP.FLT as another installation wrote it) into this
// installation's database, each as a new unsent document: status "00", no
// reference. A document whose number is already here is reported and left
// out. The file is read whole first: a malformed line refuses its document
// alone, with a message naming the file and line; a record before the first
// envelope stops the loading before anything is written. Each
// document goes in with its header once and each arrival row once, in one
// transaction of its own, or is refused on its own with a message naming it
// and its line (a document without an arrival row, one the database
// refuses); the others are loaded.
class ArrivalLoader
{
public:
    struct Result
    {
        int inserted = 0;
        int skipped = 0;     // already in the database
        int incomplete = 0;  // without the record that closes its last arrival row
        int refused = 0;     // refused alone: a malformed line, no number, no arrival row, or the database refused it
        bool failed = false; // stopped on an error (in notices)
        Notices notices;     // what the user is to see, in order
    };

    // Leaves its messages in the result's notices for the window to show:
    // "Tidak ada dokumen yang dimuat." with why when the
    // file holds no document at all (empty, UTF-16, NUL bytes, other text;
    // failed is then set), else one per document already present, incomplete or refused,
    // "Proses loading selesai." at the end (with the numbers loaded and failed
    // when a document was refused or incomplete), or the error that stopped it.
    static Result LoadPKK(const QString& path);

    // Inserts the document and its rows in one transaction, unless a
    // document of its number is there by then, by its header or by arrival
    // rows an older database left without it (false: nothing written). now
    // gives the time of loading (jamkirim). Throws KavError.
    static bool Insert(const ArrivalDocument& doc, const QDateTime& now);
};
