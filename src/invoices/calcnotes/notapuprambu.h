#pragma once
#include <QString>

#include "invoices/record/calcnote.h"

// Prints a calculation note: fills its form and shows it in the report
// preview without waiting. A number no longer stored prints nothing and is
// told to the clerk in words; the result says whether the note was printed.
// Throws KavError on a database error.
class NotaPUPRambu
{
public:
    // `more` closes the message about a missing note (what the caller does
    // next), on a line of its own.
    static bool PrintNota(CalcNote::Kind kind, const QString& noNota, const QString& more = QString());
    // What the clerk is told of a note that is no longer stored.
    static QString missingText(const QString& noNota, const QString& more = QString());
};
