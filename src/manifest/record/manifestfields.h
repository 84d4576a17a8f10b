#pragma once
#include <QString>

#include "common/text/typeddate.h"

// The rules of the manifest entry window's boxes that are about text, not
// widgets: the BC 1.0 number, the time box, the dates typed as eight digits
// and the lengths that configuration code 006 lengthens. The window applies
// them to its boxes (frmmanifest_fields.cpp).
namespace ManifestFields {

// The BC 1.0 number as it is kept: the last six characters of "000000"
// followed by the typed text ("12345" gives "012345", an empty box
// "000000", seven digits their last six). Blanks around the text (an older
// database's arrival row, brought by its list) are no digits of it.
QString bc10Number(const QString& typed);

// The time box: every ":" removed; empty text is accepted as it is; four
// digits with hours 00 to 24 and minutes 00 to 59 are shown "hh:mm".
// Anything else is refused (false) with shown left as it was.
bool timeText(const QString& typed, QString* shown);
// "Jam tidak valid." CR LF "Format = hh:mm"
QString TimeRefusedMessage();

// The date typed as eight digits ddMMyyyy, checked as the window does on
// leaving the box: blank is accepted; not eight characters, no number above
// zero, or a month above 12 is wrongly written; eight digits that name no
// day are not in the calendar; a date is rewritten "dd/MM/yyyy".
TypedDateCheck eightDigitDate(QString& text);
// The shown form of the manifest's date boxes.
QString DateFormat();  // "dd/MM/yyyy"

// Whether the mark of configuration code 006 asks for the long names (a
// number other than zero).
bool longNames(const QString& mark006);
// The most characters of the ship name (35 long, else 17) and of the B/L
// number (30 long, else 20).
int shipNameLimit(const QString& mark006);
int blNumberLimit(const QString& mark006);

// The code boxes that empty a typed code their table does not hold (the
// header's office, flag, berth and ports of origin and discharge, and the
// upload header's previous and next ports; the pos's four ports and three
// package codes; a document's office). The box looks the
// code up when it is left; a code deleted from its table after that would be
// stored as typed. A save looks each code it writes up again in its own
// transaction: the refusal in the box's words when the table no longer holds
// it, empty when it does, when the text is blank, or when the column is not
// one of these. Throws KavError.
QString typedCodeRefusal(const QString& column, const QString& code);
}
