#pragma once
#include <QString>
#include <QStringList>

// The company identity a fresh installation records once: its checks, and
// its save into the settings row, the agents table and the first user.
struct IdentityForm
{
    QString kind;          // the text of the identity-kind box
    QString number;        // identity number as typed
    QString code;          // agent code
    QString name;
    QString address;
    QString phone;
    QString city;
    QString fax;
    QString account;
    QString notifier;
    QString ediNumber;
    QString officeCode;
    QString registration;
};

namespace IdentitySave {
// The six entries of the identity-kind box, in order.
QStringList kinds();
// The message of the first check that fails, or empty text when all pass.
QString check(const IdentityForm& form);
// The refusal of an NPWP written in another form, with the form it wants.
QString NpwpFormMessage(bool fifteenDigits);
// The window's kind digit: the leading digit of an entry of the list, "9"
// for any other text (the empty text included).
QString kindDigit(const QString& kindText);
// The identity number as stored: the 12 or 15 digits of the two NPWP layouts
// without their separators, any other kind as typed.
QString npwpOf(const QString& kindDigit, const QString& number);
// The window's kind digit in the agents table's coding (tblShipping.kdnpwp):
// "0" NPWP 15, "1" NPWP 12, "2" NPWP 10, "3" passport, "4" KTP, "5" other;
// the window's "9" (no kind chosen) is "5" other; empty for any other digit.
QString shippingKind(const QString& kindDigit);
// The form with a fax, account or city of blanks only made empty.
IdentityForm withOptionalBlanksEmptied(const IdentityForm& form);
// The first translator folder of a new installation: "TRENVIK/", relative
// to the program folder, where it is resolved at use.
QString defaultTranslatorFolder();
// Saves the identity in one transaction on cnMain: the settings row
// (inserted, or updated when one exists; an existing row keeps its counters),
// the agent (found by its identity number, else by its code; inserted when
// neither is there), and the first user "MASTER" with the configured first
// password when there is no such user (an empty first password in zov.ini
// is refused). Nothing is written on failure.
// The form must have passed check(). Throws KavError.
void save(const IdentityForm& form);
}
