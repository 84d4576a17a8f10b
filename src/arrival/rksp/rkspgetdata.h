#pragma once
#include <QString>

// The RKSP window's code-to-value lookup, used by other windows without the
// RKSP window being shown: a keyword ("Port", "Agen", "OffCode", "CekAju",
// ...) and a code give one value, or empty text when no row has the code or
// the row's column is empty. Keywords are compared with their case; the code
// is used as passed (trailing blanks count).
class RkspGetData
{
public:
    // Throws KavError for a keyword it does not know or a failing query.
    static QString GetData(const QString& tData, const QString& tValue);
    // Whether GetData answers this keyword.
    static bool knows(const QString& tData);
};
