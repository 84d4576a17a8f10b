#pragma once
#include <QDate>
#include <QString>

#include <functional>

// The manifest number (car, 26 characters): customs office code (6),
// registration number (6), the day it is made (yyyyMMdd) and a sequence
// ("0" and five digits) from the counter nomanif of the settings.
namespace ManifestNumber {
// The sequence after a counter value: an empty or blank counter counts as
// its first character followed by "00000"; "099999" is followed by
// "000001"; otherwise the last five characters (their leading digits, 0
// when none) plus one, the last five digits of that, after a "0". So the
// sequences run from 000001 to 099999 and start again.
QString nextSequence(const QString& counter);
// The sequence of a header entered by hand from the agenda number the window
// shows: "0" and its last five characters as a number, zero-filled; "000000"
// becomes "000001".
QString handSequence(const QString& shown);
// The counter to keep after a header took a sequence: the sequence when it
// comes after the stored counter (higher, or the first number again after
// "099999"), else the stored counter, so a number typed or shown lower never
// sets the counter back.
QString counterAfter(const QString& stored, const QString& sequence);
// The first sequence from `sequence` on (each the next after the one
// before, as nextSequence counts) that `taken` does not hold; empty when
// every sequence is held.
QString firstFreeSequence(const QString& sequence, const std::function<bool(const QString&)>& taken);
// The pieces joined as they are stored.
QString car(const QString& office, const QString& registration, const QDate& day, const QString& sequence);
// The office and registration of a manifest made from an RKSP: the RKSP's
// first twelve characters, unless a manifest of the same direction already
// uses the RKSP and the user is not the all-agents user "QAV": then the
// installation's own registration number (setting 6) follows the RKSP's
// office.
QString rkspPrefix(const QString& rkspCar, bool rkspUsed, const QString& user, const QString& installationRegistration);
}
