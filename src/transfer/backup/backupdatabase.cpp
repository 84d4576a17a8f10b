#include "transfer/backup/backupdatabase.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QFileInfo>

QString BackupDatabase::file()
{
    return ProgramFolder::file(QStringLiteral("shlbkp.mdb"));
}

void BackupDatabase::ensure()
{
    // The backup file is protected by the working database's password.
    const QString password = Database::passwordFor(Database::workingFile());
    if (!QFileInfo::exists(file())) {
        Database::createFromSchema(file(), password);
        return;
    }
    const QString conn = QStringLiteral("kav_backup_upgrade");
    {
        QSqlDatabase db = Database::openFile(file(), conn, password);
        Database::upgradeSchema(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
}

QSqlDatabase BackupDatabase::open(const QString& connectionName)
{
    ensure();
    return Database::openFile(file(), connectionName, Database::passwordFor(Database::workingFile()));
}

AttachedBackup::AttachedBackup()
{
    BackupDatabase::ensure();
    Database::attachFile(Database::main(), BackupDatabase::file(), QString::fromLatin1(BackupDatabase::kSchema),
                         Database::passwordFor(Database::workingFile()));
    // An attached file commits in SQLite's own mode, FULL, as the working
    // database does: a move deletes from one file only after the other's
    // commit is on the disk.
}

AttachedBackup::~AttachedBackup()
{
    try {
        Database::detachFile(Database::main(), QString::fromLatin1(BackupDatabase::kSchema));
    } catch (const KavError&) {
        // A detach that fails leaves the file attached until cnMain closes;
        // the copy before it is whole either way.
    }
}
