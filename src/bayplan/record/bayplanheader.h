#pragma once
#include <QString>

// The header boxes of the bay plan entry window, one text per column.
struct BayplanHeader
{
    QString noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, novoy, bendera, kdagen, nmagen, pelasal,
        pelnext, tgtiba, jamtiba, tgjalan, jamjalan;
};
