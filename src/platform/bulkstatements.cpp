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
    try {
        Database::exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_before.toLongLong()));
    } catch (const KavError& e) {
        qCWarning(lcBulkStatements) << "page cache after" << m_what << ':' << e.description();
    }
}

// Outside a transaction only (0: unchanged).
OnePassPageCache::OnePassPageCache() : PageCacheOfSize(Transaction::IsOpen() ? 0 : 256, "a read in one pass") {}

QString isInList(const QString& column)
{
    return column + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

QVariant listValue(const QStringList& texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

QString WritesAsOneStatement::prepared(const QString& name, const QStringList& columns, const QStringList& statements)
{
    // The view only gives the insert its columns; the trigger does the writes.
    QStringList nulls;
    for (const QString& c : columns)
        nulls << QStringLiteral("NULL AS ") + c;
    Database::exec(QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS %1 AS SELECT %2").arg(name, nulls.join(QStringLiteral(", "))));
    Database::exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1_write INSTEAD OF INSERT ON %1 BEGIN %2; END")
                       .arg(name, statements.join(QStringLiteral("; "))));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(name, columns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

WritesAsOneStatement::WritesAsOneStatement(const QString& name, const QStringList& columns,
                                           const QStringList& statements)
    : m_insert(prepared(name, columns, statements))
{
}
}
