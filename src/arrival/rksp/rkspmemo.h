#pragma once
#include <QString>

// The free note (tblHeaderPKK.description) of one document.
class RkspMemo
{
public:
    // The stored note, empty text when it is empty. Throws KavError when the
    // document has no row or the read fails.
    static QString Load(const QString& car);
    // Stores the note as it stands. Throws KavError.
    static void Save(const QString& car, const QString& text);
};
