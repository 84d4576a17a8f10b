#pragma once
#include "common/data/liststatement.h"

#include <QString>

// What the manifest browse list and its pos list hand to the manifest print
// when they run it: whether it was started from the pos list, the manifest's
// stored car and direction, the group to print and, from the pos list, the
// conditions of its last "Filter" with their values bound.
struct ManifestListPrint
{
    bool blnCetakPos = false;
    QString car;               // the list row's stored car
    bool inward = true;        // the list's own direction
    QString group;             // three characters
    ListStatement strCetakSql; // " and ..." conditions over the detail row, bound

    // Runs the manifest print of the group for the request.
    static void run(const ManifestListPrint& request);
};
