#pragma once
#include "common/data/liststatement.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>

// The manifest backup into shlbkp.mdb and its restore, for one direction
// ("IN" the inward tables, anything else the outward ones), the backup
// attached to cnMain. Every row is copied into the target in one
// transaction, committed to the disk, before anything is deleted from the
// source (BackupMove): a failed copy leaves both files as they were (KavError
// is thrown), and a crash at any instant leaves every manifest whole in at
// least one file, the next run first finishing what the cut-short one left.
// Nothing here yields to window events by itself: a caller that shows
// progress is told when each chosen manifest is done (manifestDone).
namespace ManifestBackup {

// The tables of a direction's manifests, in the order they are copied.
struct Tables
{
    QString header, detail, container, hs, documents;
};
Tables tables(const QString& direction);

struct Result
{
    int copied = 0;        // manifests copied into the target
    int missing = 0;       // chosen manifests the source no longer holds
    int deleted = 0;       // manifests deleted from the source afterwards
    int skippedRows = 0;   // restore: rows left alone because the target held them
};

// Copies each chosen manifest (by car) into the backup database: header,
// pos rows, containers, HS rows, message statuses (tblStatusKom) and customs
// documents, replacing whatever an earlier backup of the same car left
// there. With deleteBc11, the chosen manifests whose stored status is BC 1.1
// ("21" or "31") are then deleted from the working database, all but their
// message statuses. A chosen manifest the working database no longer holds
// keeps its earlier copy.
Result backup(const QString& direction, const QStringList& cars, bool deleteBc11,
              const std::function<void()>& manifestDone = {});

// Copies each chosen manifest from the backup database into the working
// database, table by table: the backup's rows of a table come over only when
// the working database holds none of that manifest there; otherwise they are
// skipped and counted. Message statuses are not restored. With
// deleteFromBackup, the tables whose rows were copied leave the backup.
Result restore(const QString& direction, const QStringList& cars, bool deleteFromBackup,
               const std::function<void()>& manifestDone = {});

// The status word of a header status code ("21" "BC 1.1").
QString statusWord(const QString& code);

// The lists: the direction's BC 1.1 manifests, and those of an agenda-date
// range of any status, with the status text of their message (tblTabel list
// "01"), else "READY" or "EDIT". Key column "car"; the schema "main" or "bkp".
ListStatement bc11List(const QString& direction);
ListStatement agendaDateList(const QString& direction, const QDate& from, const QDate& to);
QStringList captions(bool restoreWindow);
QStringList cells(const QSqlRecord& record);
}
