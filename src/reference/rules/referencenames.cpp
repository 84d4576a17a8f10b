#include "reference/rules/referencenames.h"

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

QString ReferenceNames::countryName(const QString& kdcountry)
{
    return RefSql::scalar(QStringLiteral("SELECT nmcountry FROM tblCountry WHERE kdcountry = ?"), {kdcountry}).toString();
}

QString ReferenceNames::officeDescription(const QString& kdkpbc)
{
    return RefSql::scalar(QStringLiteral("SELECT urkdkpbc FROM tblKPBC WHERE kdkpbc = ?"), {kdkpbc}).toString();
}
