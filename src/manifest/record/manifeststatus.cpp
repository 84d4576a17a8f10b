/*
 * Turns stored manifest status codes into display words through one constant table; the box
 * variant only sets Null apart from the texts that table answers.
 */
#include "manifest/record/manifeststatus.h"

#include "common/data/documentcodes.h"
#include <QHash>

QString GetStatusManifest(const QString& code)
{
    // Built on the first call and shared read-only by later ones. Keys match whole texts without
    // trimming, so one blank needs its own entry beside the empty text.
    static const QHash<QString, QString> words = {
        {QString(DocStatus::Edit), QStringLiteral("EDIT")},      {QString(DocStatus::Ready), QStringLiteral("READY")},
        {QString(DocStatus::Queued), QStringLiteral("QUEUED")},    {QString(DocStatus::Delivered), QStringLiteral("DELIVERED")},
        {QString(DocStatus::Completed), QStringLiteral("COMPLETED")}, {QString(DocStatus::ManifestRejected), QStringLiteral("REJECT")},
        {QString(DocStatus::ManifestBc11), QStringLiteral("BC 1.1")},    {QString(DocStatus::ManifestBc11Later), QStringLiteral("BC 1.1")},
        {QString(DocStatus::ManifestRejected47), QStringLiteral("REJECT")},    {QString(DocStatus::ManifestRejected48), QStringLiteral("REJECT")},
        {QString(DocStatus::Errors), QStringLiteral("ERRORS")},    {QStringLiteral(""), QStringLiteral("EDIT")},
        {QStringLiteral(" "), QStringLiteral("EDIT")},
    };
    return words.value(code, QStringLiteral("REJECT"));
}

QString ManifestStatusBoxText(const QVariant& status)
{
    // Must come before the conversion: toString() turns Null into empty text, which the table
    // would show as EDIT.
    if (status.isNull())
        return QString();
    return GetStatusManifest(status.toString());
}
