#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include "arrival/exchange/resrkspfile.h"
#include "common/data/notice.h"
#include "edi/comm/commrun.h"

// Applies the arrival response file (RESRKSP) to the arrival documents: a
// BC 1.0 writes its number and date and the response into the arrival row and
// sets the document to "05"; a rejection writes the response and sets "06".
// Each applied response adds a line to the communication log. One response is
// one transaction: it is applied whole or not at all, and the same
// transaction records how far the file has been applied, so a file read again
// after a crash applies nothing twice (its log lines included).
//
// A file cut short or unreadable as a whole (see ResRkspFile) is refused
// whole: nothing of it is applied, and it is copied to errlog/ and deleted.
// Otherwise every good response is applied. A malformed one, or one the database
// refuses, is refused alone: its lines are written to a file in errlog/ of
// the program folder and its error is listed in the result (naming the file,
// the line and the response's number). The file itself is deleted once its
// good responses are applied and its bad ones kept. When the database
// itself cannot be had (another copy of the program holds it), the answers
// from that one on stay in the file for the next run. The reader shows
// nothing: the caller tells the user.
class ResponseReader
{
public:
    struct Result
    {
        bool found = false;  // a response file was there
        bool ok = true;      // false: some responses were refused (see errors)
        int responses = 0;   // envelopes read (lngJmlRespon)
        int applied = 0;     // responses that changed an arrival document
        QString error;       // the refused responses' errors, one line each
        QStringList errors;  // the same, one entry per refused response
        QString keptAs;      // the errlog/ file holding the refused responses
        bool wholeFile = false;  // the file was refused whole (cut short or unreadable)
        QString waiting;     // the database could not be had: why, and that the answers not applied wait in the file
        Notices notices;     // ReadResRksp: the translator kind could not be read
    };

    // The response file of the translator folder (RESRKSP.FLT for translator
    // kind 1, RESRKSP.DAT otherwise). logBc10: whether a BC 1.0 gets a line in
    // the communication log (a rejection always does).
    static Result ReadResRksp(bool logBc10);
    // The same for a file by path; today is the date of the run.
    static Result ReadFile(const QString& path, bool logBc10, const QDate& today = QDate::currentDate());
    // The communication run's reading of a response file: applies it (a
    // BC 1.0 logged) and says what it could not apply (in the notices the
    // run shows), also in the gateway's unattended cycle.
    static CommRun::ArrivalResponses ReadForRun(const QString& path);
    // Hands ReadForRun to the communication run.
    static void registerWithCommRun();

    // The car of the arrival row with that arrival number whose car begins
    // with the first 12 characters of the response document number; empty
    // when none. Throws KavError.
    static QString GetCarByNodatang(const QString& nodatang, const QString& number);

    // Applies one response in its own transaction. Returns whether an arrival
    // document was found for it. Throws KavError (nothing of it is written).
    static bool Apply(const ArrivalResponse& response, bool logBc10, const QDate& today);

};
