#pragma once
#include "common/data/liststatement.h"

#include <QString>

// What the manifest browse list and its pos list hand to the manifest print
// before they run it (the registered action "CetakManifesGrup"): the kind of
// print, whether it was started from a list, the manifest's stored car and
// direction, the group to print and, from the pos list, the conditions of
// its last "Filter" with their values bound. The print clears `fromList`
// and `fromPosList` when it has run.
struct ManifestListPrint
{
    QString strJnsCetak;       // "Detil"
    bool blnCetakList = false;
    bool blnCetakPos = false;
    QString car;               // the list row's stored car
    bool inward = true;        // the list's own direction
    QString group;             // three characters
    ListStatement strCetakSql; // " and ..." conditions over the detail row, bound

    static ManifestListPrint& instance();
    // Sets the request and runs the print; false when no print is registered.
    static bool run(const ManifestListPrint& request);
};
