#pragma once
#include <QString>

#include "invoices/record/calcnote.h"

// Prints a calculation note: fills its form and shows it in the report
// preview without waiting. A number that is not there prints nothing and
// says nothing. Throws KavError on a database error.
class NotaPUPRambu
{
public:
    static void PrintNota(CalcNote::Kind kind, const QString& noNota);
};
