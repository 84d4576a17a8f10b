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
    // Only a user of the installation's own company adds or deletes partners.
    static bool mayAddOrDelete(const QString& installationCode, const QString& userAgent);
};
