#pragma once
#include <QString>

// The business partners of tblPartner: the EDI partner of each customs office.
class PartnerRules
{
public:
    // Index (0 office code, 1 local name, 2 EDI number, 3 description) of the
    // first empty value with its message; -1 when all four are given. A value
    // of blanks counts as given.
    static int check(const QString& kdkpbc, const QString& nmlokal, const QString& edinumber, const QString& keterangan,
                     QString* message);
    // Whether a row other than `exceptRow` holds the office code, blanks and
    // the case of its letters aside: every reader takes an office's first
    // row, so a second partner of one office would never be used.
    static bool officeHeld(const QString& kdkpbc, qint64 exceptRow);
    static QString officeHeldText();
    // Only a user of the installation's own company adds or deletes partners.
    static bool mayAddOrDelete(const QString& installationCode, const QString& userAgent);
};
