#include "common/text/identitykinds.h"

#include "platform/database.h"

#include <QSqlQuery>
#include <QVariant>

QString IdentityKindEntry(const QString& kdnpwp)
{
    const QString code = kdnpwp.trimmed();
    if (code.isEmpty())
        return QString();
    QSqlQuery q = Database::exec(QStringLiteral("SELECT Uraian FROM tblTabel WHERE KdTab = '05' AND KdRec = ?"), {code});
    if (!q.next())
        return QString();
    const QVariant description = q.value(0);
    return code + u'-' + (description.isNull() ? QString() : description.toString());
}
