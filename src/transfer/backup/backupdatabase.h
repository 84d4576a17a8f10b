#pragma once
#include <QSqlDatabase>
#include <QString>

// The backup database shlbkp.mdb beside zov.mdb: the same tables as the
// working database (made from the delivered schema) and the same password.
// Documents move between the two on cnMain, with the backup file attached
// under the schema name "bkp" (see BackupMove for how a move survives a crash).
namespace BackupDatabase {

constexpr const char* kSchema = "bkp";

// shlbkp.mdb in the program folder.
QString file();
// Creates the file from the delivered schema when it is missing and brings an
// existing one up to the delivered scripts. Throws KavError.
void ensure();
// Opens the file under its own connection name (the lists read it there).
// Throws KavError.
QSqlDatabase open(const QString& connectionName);
}

// Attaches the backup database to cnMain for as long as it lives, with
// commits of both files synced to the disk. The caller begins its
// Transaction after this and ends it before this goes.
class AttachedBackup
{
public:
    AttachedBackup();  // throws KavError; creates the file when missing
    ~AttachedBackup();
    AttachedBackup(const AttachedBackup&) = delete;
    AttachedBackup& operator=(const AttachedBackup&) = delete;
};
