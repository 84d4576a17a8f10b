#pragma once
#include <QString>
#include <QVariantList>

#include "edi/comm/commrun.h"

// What the communication run does with the log lines of the arrival
// documents (DOKRKSP: the RKSPs and JKSPs of tblHeaderPKK, by snrf).
//
// A line moves its document's status forward to the code of its word (see
// UpdateStatusKom) and writes the send date and time with it. A line that
// moves a document out of QUEUED ("02"), and every SENT line, writes a line
// "SENT" of the document's kind, agenda number and date under the newest
// entry of the communication log; a line that both moves and logs does both
// in one statement, so that the two are undone together when either fails.
//
// For a whole log the headers the log names are read before its lines, in
// one statement, and their status kept while its lines are applied: a log
// names each message two or three times (QUEUED, SENT, DELIVERED).
class ArrivalComm
{
public:
    // Registers the DOKRKSP handler with the communication run.
    static void registerCommHandler();

    // Moves the RKSP or JKSP with that snrf forward to the code of the word
    // (a word outside the table is "XX"): only to a higher code, except that
    // an empty, missing or "XX" status takes any code; "99" is never left,
    // and "XX" never overwrites a status. Writes the send date and time with
    // it. Throws KavError.
    static CommRun::Forward UpdateStatusKom(const QString& snrf, const QString& word, const QString& date,
                                            const QString& time);
};
