#pragma once
#include <QString>

// Read-only lookups into master data for the PPKB window, the manifest
// upload and the manifest checks. The code is bound as it stands (neither
// trimmed nor escaped), so a quote in it is looked up, not run.
class PpkbMaster
{
public:
    // Kind (case counted): "Bendera", "Nmagen", "Almagen", "Tlpagen",
    // "Faxagen", "Accagen", "Pemberitahu", "Port", "KPBC". The value of the
    // first matching row trimmed; empty text for no row, Null or blank.
    // Throws KavError 5 for any other kind, and the database's errors.
    static QString GetMasterValue(const QString& kind, const QString& code);
    // The package description as stored (not trimmed); empty text for no row
    // or a Null description.
    static QString GetUrKemas(const QString& code);
};
