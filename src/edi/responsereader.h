#pragma once
#include <QDate>
#include <QString>

#include "edi/resrkspfile.h"

// Applies the arrival response file (RESRKSP) to the arrival documents: a
// BC 1.0 writes its number and date and the response into the arrival row and
// sets the document to "05"; a rejection writes the response and sets "06".
// Each applied response adds a line to the communication log. One response is
// one transaction: it is applied whole or not at all.
//
// A file read to its end is deleted. When the reading stops (a malformed
// line, a database failure) the responses before that point stay applied and
// the file is moved to errlog/ in the program folder, so the next extract
// starts afresh and the file is still there to look at. The reader shows
// nothing: the caller tells the user.
class ResponseReader
{
public:
    struct Result
    {
        bool found = false;  // a response file was there
        bool ok = true;      // false: the reading stopped on `error`
        int responses = 0;   // envelopes read (lngJmlRespon)
        int applied = 0;     // responses that changed an arrival document
        QString error;       // the failure, naming the file and line
        QString keptAs;      // where the file was moved on a failure
    };

    // The response file of the translator folder (RESRKSP.FLT for translator
    // kind 1, RESRKSP.DAT otherwise). logBc10: whether a BC 1.0 gets a line in
    // the communication log (a rejection always does).
    static Result ReadResRksp(bool logBc10);
    // The same for a file by path; today is the date of the run.
    static Result ReadFile(const QString& path, bool logBc10, const QDate& today = QDate::currentDate());

    // The car of the arrival row with that arrival number whose car begins
    // with the first 12 characters of the response document number; empty
    // when none. Throws KavError.
    static QString GetCarByNodatang(const QString& nodatang, const QString& number);

    // Applies one response in its own transaction. Returns whether an arrival
    // document was found for it. Throws KavError (nothing of it is written).
    static bool Apply(const ArrivalResponse& response, bool logBc10, const QDate& today);

    // Moves a file into errlog/ of the program folder under a name not used
    // yet; returns the new path, empty when it could not be moved.
    static QString KeepInErrlog(const QString& path);
};
