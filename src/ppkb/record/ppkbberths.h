#pragma once
#include <QString>

// Berth lookups on tblTambat shared by the estimates, the completeness check
// and the position boxes of the PPKB window. Names are bound as they stand.
class PpkbBerths
{
public:
    // The position at sea ("L A U T") that the PPKB window proposes itself.
    static QString SeaPosition() { return QStringLiteral("L A U T"); }
    // A berth of that name is registered; the position at sea is always
    // known, whether or not a berth row carries its name.
    static bool IsTambatAda(const QString& name);
    // False only for a registered berth whose quay code is 4.
    static bool IsBukanKade4(const QString& name);
    // One part of the berth picker's result "name,code,from,to" (a name
    // may hold commas): label
    // "Nama Tambatan", "Kode Tambatan", "Meter Awal" or "Meter Akhir";
    // empty text for an empty result or another label.
    static QString GetTambatItem(const QString& label, const QString& joined);
};
