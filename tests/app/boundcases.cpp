#include "boundcases.h"

QList<BoundCase>& BoundCases()
{
    static QList<BoundCase> cases;
    return cases;
}

BoundCaseFile::BoundCaseFile(std::initializer_list<BoundCase> cases)
{
    for (const BoundCase& c : cases)
        BoundCases() << c;
}
