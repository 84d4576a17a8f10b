#pragma once
#include <QString>

// The entry of the identity-kind lists (list '05' of tblTabel, which codes
// the kinds as the agents table does: "0" NPWP of 15 digits, "1" of 12, "2"
// of 10, "3" passport, "4" KTP, "5" other) for a stored kind code: the code,
// "-" and its description ("0-NPWP (15 digit)"); empty text for a code the
// list lacks. A header stores the code of its entry, so a kind shown from an
// agent's row is stored under the agent's own code. Throws KavError.
QString IdentityKindEntry(const QString& kdnpwp);

// The written form of a tax number (NPWP) as an example the refusals show:
// "01.234.567.8-901.000" for 15 digits, "01.234.567.8-901" for 12.
QString NpwpWrittenForm(bool fifteenDigits);
// Whether a number is written exactly in that form: digits where the example
// has digits, "." and "-" where it has them. Only such a number loses its
// separators by position without losing a digit.
bool NpwpWrittenInForm(const QString& number, bool fifteenDigits);
