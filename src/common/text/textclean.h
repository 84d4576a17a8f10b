#pragma once
#include <QString>
#include <QStringList>

// Free texts that go into the documents hold printable ASCII and line breaks
// only: everything else would not survive the translator.

// The text with every character outside printable ASCII (codes 32..126),
// except CR and LF, replaced by "." one for one: tabs, other control
// characters, code 127 and everything above it (accented letters,
// typographic quotes, the degree sign) become ".". The length in characters
// never changes (a character outside the basic plane, two UTF-16 units,
// becomes one ".").
QString CleanText(const QString& text);

// A line holding only the first letters of one of a file's record tags
// ("CNT0" of "CNT01"): a record cut short, not a line of another kind to
// pass over.
bool IsCutTag(QStringView line, const QStringList& tags);
// The rest of a line broken in two by a line end inside it: a line not
// blank (nor the end-of-file mark Ctrl+Z alone) whose first characters are
// no record tag, neither a tag of tagLength letters followed by digits
// ("BRMEA003", "ENV00101", at least three letters) nor a tag in angle
// brackets ("<HDR>"). Passed over as a line of another kind, what it holds
// would be lost from the record above it. A line of another tag is a
// record: passed over where the file's reader passes such lines over.
bool IsRestOfBrokenLine(QStringView line, int tagLength);
// Cleans the text of a text box in place (the box's lost-focus handler
// passes its text and writes the result back).
void CleanTextBox(QString& text);
// The same for the text of any other control (rich text boxes).
void CleanTextControl(QString& text);

// The Indonesian words of one group of one to three decimal digits, each word
// followed by one blank ("215" -> "Dua Ratus Lima Belas "); "" for zero, for
// a text of another length and for a group with a character that is not a
// digit. The amount-in-words writer joins the groups and relies on these
// exact words (the small "b" of "Enam belas " and "Tujuh belas " included).
QString TerbilangRatusan(const QString& digits);
