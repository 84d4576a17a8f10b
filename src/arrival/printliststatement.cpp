/*
 * Extends a SELECT with a status filter and, for some users, one bound agent value; `select` must
 * not already hold a WHERE.
 */
#include "arrival/printliststatement.h"

#include "common/settings.h"

ListStatement PrintListStatement::make(const QString& select, const QString& userAgent)
{
    ListStatement s;
    s.sql = select + QStringLiteral(" WHERE Status <> '00' AND Status <> '99'");
    if (ReadSetting(0) != userAgent) {
        s.sql += QStringLiteral(" AND kdagen = ?");
        s.binds << userAgent;
    }
    return s;
}
