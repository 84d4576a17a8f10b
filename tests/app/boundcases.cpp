/*
 * Shares the case list and a flag as function-local statics, ready at first call whatever order
 * static registrars run in.
 */
#include "boundcases.h"

QList<BoundCase>& BoundCases()
{
    static QList<BoundCase> cases;
    return cases;
}

bool& CaseSaveLeftEntryOpen()
{
    static bool leftOpen = false;
    return leftOpen;
}

BoundCaseFile::BoundCaseFile(std::initializer_list<BoundCase> cases)
{
    for (const BoundCase& c : cases)
        BoundCases() << c;
}
