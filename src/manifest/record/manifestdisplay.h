#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// How the manifest entry window turns the stored header values into the
// texts of its header page.
namespace ManifestDisplay {
// The short English name of a month number "1" to "12"; any other text gives
// January's.
QString btk_month(const QString& month);
// A stored header date ("dd/mm/yyyy"; "-" and "." are taken as separators
// too, since a date typed into a new header is kept as typed) as a date, with
// a month number outside 1 to 12 read as January. nullopt when the text has
// no three parts or they make no date.
std::optional<QDate> headerDate(const QString& stored);
// The stored date in the format given ("dd-MM-yyyy", "dd/MM/yyyy"); empty
// text when it cannot be read.
QString headerDateText(const QVariant& stored, const QString& format);
// The agenda number (the last six characters of the car) and its date
// (characters 13 to 20, yyyyMMdd, shown dd-mm-yyyy).
QString agendaNumber(const QString& car);
QString agendaDate(const QString& car);
// A header total in its picture: zero shows empty with the count pictures.
QString total(const QVariant& value, const QString& picture);
// The transport text of a kdmoang code ("1 - Vessel", "2 - Air Craft",
// "3 - Land Tools"); empty for any other code.
QString transportText(const QString& code);
// The identity-kind text the carrier box shows for an agent's kdnpwp, which
// the agents table codes its own way ("0" NPWP of 15 digits, "1" of 12, "2"
// of 10, "3" passport, "4" KTP, "5" other); empty for any other code.
QString identityKindText(const QString& kdnpwp);
// A stored time ("hh:mm" or "hhmm") as "hh:mm"; other text as it stands.
QString timeText(const QVariant& stored);
}
