/*
 * Translates between the stored bay plan status codes and their words, in two separate chains of
 * comparisons over the same six codes: a status added to one needs its line in the other.
 */
#include "bayplan/record/bayplanstatus.h"

#include "common/data/documentcodes.h"
QString GetStatusBayplan(const QString& code)
{
    if (code == DocStatus::Edit) return QStringLiteral("EDIT");
    if (code == DocStatus::Ready) return QStringLiteral("READY");
    if (code == DocStatus::Queued) return QStringLiteral("QUEUED");
    if (code == DocStatus::Delivered) return QStringLiteral("DELIVERED");
    if (code == DocStatus::Completed) return QStringLiteral("COMPLETED");
    if (code == DocStatus::Errors) return QStringLiteral("ERRORS");
    return QString();
}

QString GetKodeStatusBayplan(const QString& word)
{
    if (word == u"EDIT") return QString(DocStatus::Edit);
    if (word == u"READY") return QString(DocStatus::Ready);
    if (word == u"QUEUED") return QString(DocStatus::Queued);
    // Two words lead to one code, so SENT does not survive a round trip: GetStatusBayplan gives
    // DELIVERED back.
    if (word == u"SENT" || word == u"DELIVERED") return QString(DocStatus::Delivered);
    if (word == u"COMPLETED") return QString(DocStatus::Completed);
    if (word == u"ERRORS") return QString(DocStatus::Errors);
    return QString();
}
