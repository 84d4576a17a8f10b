#pragma once
#include <QString>

// The character shift with which tblUser keeps user names and agent codes:
// each character's Windows-1252 code moves by (L - i - 10), i from 1.
// Throws KavError (5, invalid argument) when a code leaves 0..255.
QString ShiftText(const QString& text);
QString UnshiftText(const QString& text);
