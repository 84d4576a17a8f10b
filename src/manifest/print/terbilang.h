#pragma once
#include <QString>

// Texts of the printed manifest documents: an amount in words, the dotted
// layout of a taxpayer number and the notifier name of a shipping agent.
// None of them shows a message or writes anything.

// The Indonesian words of an amount of whole rupiah given as decimal digits,
// every word followed by one blank ("1001000" -> "Satu Juta Seribu "). Only
// the thousands take the short form "Seribu ". Empty text for an empty or
// all-zero amount. Leading zeros are ignored; an amount with a character that
// is not a digit or of more than twelve significant digits (beyond
// "Milyar") gives empty text rather than wrong words.
QString Terbilang(const QString& amount);

// A taxpayer number laid out with its dots and dash: ten characters or fewer
// as "ab.cde.fgh.i-j", longer as "ab.cde.fgh.i-jkl.mno". The pieces are
// taken as they stand; a missing piece is empty and its dot or dash is still
// written. Empty text for empty input.
QString FormatNpwpText(const QString& npwp);

// The notifier name (`pemberitahu`) of the agent in tblShipping; empty text
// when the agent has no row or the name is Null.
QString GetPemberitahu(const QString& kodeagen);
