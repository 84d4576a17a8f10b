#include "bayplan/record/bayplanstatus.h"

QString GetStatusBayplan(const QString& code)
{
    if (code == u"00") return QStringLiteral("EDIT");
    if (code == u"01") return QStringLiteral("READY");
    if (code == u"02") return QStringLiteral("QUEUED");
    if (code == u"03") return QStringLiteral("DELIVERED");
    if (code == u"04") return QStringLiteral("COMPLETED");
    if (code == u"99") return QStringLiteral("ERRORS");
    return QString();
}

QString GetKodeStatusBayplan(const QString& word)
{
    if (word == u"EDIT") return QStringLiteral("00");
    if (word == u"READY") return QStringLiteral("01");
    if (word == u"QUEUED") return QStringLiteral("02");
    if (word == u"SENT" || word == u"DELIVERED") return QStringLiteral("03");
    if (word == u"COMPLETED") return QStringLiteral("04");
    if (word == u"ERRORS") return QStringLiteral("99");
    return QString();
}
