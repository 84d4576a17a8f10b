#include "app/start/startup.h"

#include "app/start/starttrace.h"

#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QSqlQuery>

QString Startup::connectionText(const QStringList& arguments)
{
    if (arguments.size() == 1 && arguments.first() == QLatin1String("XXX"))
        return QStringLiteral("Driver=Microsoft Access Driver (*.mdb);DBQ=Zov.mdb");
    return ReadSetting(20);
}

void Startup::openWorkingDatabase(const QStringList& arguments)
{
    // A compaction cut short may have left the database under its other
    // name; it is put back before the open, never replaced by an empty one.
    const QString recovered = Database::recoverWorkingFile();
    if (!recovered.isEmpty())
        qWarning("zov.mdb was missing and has been recovered from %s", qPrintable(recovered));
    StartTrace::mark("working file looked for");
    Database::openMain();
    StartTrace::mark("database opened");
    // The connection text of a second connection is answered by
    // connectionText(arguments) where it is needed; nothing keeps it.
    Q_UNUSED(arguments);
    LoadConfigMarks();
}

bool Startup::isFreshInstallation()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT COUNT(*) FROM tblSetting"));
    return !q.next() || q.value(0).toInt() == 0;
}

void Startup::ensureErrlog()
{
    QDir(ProgramFolder::path()).mkpath(QStringLiteral("errlog"));
}
