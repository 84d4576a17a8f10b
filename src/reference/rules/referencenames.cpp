#include "reference/rules/referencenames.h"

#include "common/data/documentcodes.h"
#include "reference/rules/refsql.h"

QString ReferenceNames::agentName(const QString& kodeagen)
{
    return RefSql::scalar(QStringLiteral("SELECT namaagen FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE "
                                         "ORDER BY kodeagen = ? DESC, rowid LIMIT 1"),
                          {kodeagen, kodeagen})
        .toString();
}

bool ReferenceNames::sameAgent(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool ReferenceNames::isInstallationAgent(const QString& userAgent, const QString& installationCode)
{
    const bool userAll = userAgent.trimmed() == kAllAgents;
    const bool ownAll = installationCode.trimmed() == kAllAgents;
    if (userAll || ownAll)
        return userAll && ownAll;
    return sameAgent(userAgent, installationCode);
}

// A code stored with blanks around it or in other letters, in the table or
// on the row that names it, is the same code; one stored as it is read is
// taken before it.
QString ReferenceNames::countryName(const QString& kdcountry)
{
    return RefSql::scalar(QStringLiteral("SELECT nmcountry FROM tblCountry WHERE trim(kdcountry) = trim(?) COLLATE NOCASE "
                                         "ORDER BY kdcountry = ? DESC, rowid LIMIT 1"),
                          {kdcountry, kdcountry})
        .toString();
}

QString ReferenceNames::officeDescription(const QString& kdkpbc)
{
    return RefSql::scalar(QStringLiteral("SELECT urkdkpbc FROM tblKPBC WHERE trim(kdkpbc) = trim(?) COLLATE NOCASE "
                                         "ORDER BY kdkpbc = ? DESC, rowid LIMIT 1"),
                          {kdkpbc, kdkpbc})
        .toString();
}
