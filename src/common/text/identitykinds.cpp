/*
 * Looks up the list entry of a stored identity kind with one database query, and checks written
 * tax numbers against an example text. That example is at once the sample shown to people and the
 * pattern compared character by character, so changing it changes the check too.
 */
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
    // A code without a row gives the same null text as a blank code, for which no query is run.
    if (!q.next())
        return QString();
    const QVariant description = q.value(0);
    return code + u'-' + (description.isNull() ? QString() : description.toString());
}

QString NpwpWrittenForm(bool fifteenDigits)
{
    return fifteenDigits ? QStringLiteral("01.234.567.8-901.000") : QStringLiteral("01.234.567.8-901");
}

bool NpwpWrittenInForm(const QString& number, bool fifteenDigits)
{
    const QString form = NpwpWrittenForm(fifteenDigits);
    if (number.size() != form.size())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar want = form.at(i);
        const QChar got = number.at(i);
        // Only "0" to "9" pass as digits; digits of other scripts are refused.
        if (want.isDigit() ? !(got >= u'0' && got <= u'9') : got != want)
            return false;
    }
    return true;
}
