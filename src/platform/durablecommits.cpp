#include "platform/durablecommits.h"

#include "platform/database.h"
#include "platform/kaverror.h"

void Database::setDurableCommits(QSqlDatabase db, const QString& schema, bool durable)
{
    bool valid = !schema.isEmpty() && schema.size() <= 32 && !schema[0].isDigit();
    for (const QChar c : schema)
        valid = valid && ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_');
    if (!valid)
        throw KavError(5, QStringLiteral("Invalid schema name '%1'.").arg(schema), QStringLiteral("Database"));
    // FULL syncs the write-ahead log at every commit, so a commit survives a
    // power cut too; NORMAL, the working setting, may lose the last commits
    // then (never the file's consistency).
    exec(db, QStringLiteral("PRAGMA %1.synchronous=%2").arg(schema, durable ? QStringLiteral("FULL") : QStringLiteral("NORMAL")))
        .finish();
}
