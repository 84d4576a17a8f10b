/*
 * Resizes the working database's page cache for the life of an object, and lets a list of texts
 * travel as one bound JSON array: the single placeholder from isInList takes the value from
 * listValue.
 */
#include "platform/bulkstatements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSqlQuery>

#include "platform/database.h"
#include "platform/kaverror.h"

Q_LOGGING_CATEGORY(lcBulkStatements, "kavrindolo.platform.bulkstatements")

namespace BulkStatements {

PageCacheOfSize::PageCacheOfSize(int kib, const char* what) : m_what(what)
{
    if (kib <= 0)
        return;
    try {
        QSqlQuery q = Database::exec(QStringLiteral("PRAGMA cache_size"));
        if (q.next()) {
            m_before = q.value(0);
            // SQLite reads a negative size as KiB and a positive one as pages, so 65536 becomes
            // -65536, 64 MB.
            Database::exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
        }
    } catch (const KavError& e) {
        qCWarning(lcBulkStatements) << "page cache of" << m_what << ':' << e.description();
    }
}

PageCacheOfSize::~PageCacheOfSize()
{
    if (!m_before.isValid())
        return;
    // An exception leaving a destructor would end the program, so a failed restore is only logged.
    try {
        Database::exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_before.toLongLong()));
    } catch (const KavError& e) {
        qCWarning(lcBulkStatements) << "page cache after" << m_what << ':' << e.description();
    }
}

QString isInList(const QString& column)
{
    return column + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

QVariant listValue(const QStringList& texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

}
