#pragma once
#include <QString>

#include "edi/comm/commrun.h"

// What the communication run does with the log lines of PPKB messages
// (BERMAN: the PPKBs of tblHeaderPPKB, by snrf): a line moves its PPKB's
// status forward to the code of its word (see UpdateStatusPPKBKom) and
// writes the send date and time with it, in one statement. For a whole log
// the PPKBs the log names are read before its lines, in one statement, and
// their status kept while its lines are applied. As for every family, a
// line whose reference no PPKB carries yet is kept for the next run, and a
// line with a word outside the table is kept and told.
class PpkbComm
{
public:
    // Registers the BERMAN handler with the communication run.
    static void registerCommHandler();

    // Moves the PPKB with that snrf forward to the code of the word (a word
    // outside the table is "XX"): only to a higher code, except that an
    // empty, blank, missing or "XX" status takes any code; a word outside
    // the table never overwrites a numeric status. Writes the send date and
    // time with it. Throws KavError.
    static CommRun::Forward UpdateStatusPPKBKom(const QString& snrf, const QString& word, const QString& date,
                                                const QString& time);
};
