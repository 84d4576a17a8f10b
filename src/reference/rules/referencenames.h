#pragma once
#include <QString>

// Names the reference windows show beside a typed code. The code is bound as
// typed, so a quote in it neither breaks nor changes the lookup. Each throws
// KavError when the database refuses the query.
class ReferenceNames
{
public:
    // namaagen of the tblShipping row with that kodeagen; empty when none.
    static QString agentName(const QString& kodeagen);
    // nmcountry of the tblCountry row with that kdcountry; empty when none.
    static QString countryName(const QString& kdcountry);
    // urkdkpbc of the tblKPBC row with that kdkpbc; empty when none.
    static QString officeDescription(const QString& kdkpbc);
};
