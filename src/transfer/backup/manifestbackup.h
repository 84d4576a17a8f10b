#pragma once
#include "common/data/liststatement.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// One manifest chosen in a list: its car and the header's status code the
// list showed (none: not compared).
struct Choice
{
    QString car;
    std::optional<QString> status;
};
// The choices of a list's row keys ("car", a tab, the status code).
QList<Choice> choicesOf(const QStringList& rowKeys);

struct Result
{
    int copied = 0;        // manifests copied into the target
    int deleted = 0;       // manifests deleted from the source afterwards
    // Restore: the cars of the manifests the working database holds (any
    // row of them), left alone whole in both files.
    QStringList held;
};

// The same for cars alone (nothing to compare the status with).
Result backup(const QString& direction, const QStringList& cars, bool deleteBc11,
              const std::function<void()>& manifestDone = {});
Result restore(const QString& direction, const QStringList& cars, bool deleteFromBackup,
               const std::function<void()>& manifestDone = {});

// Both runs first read each chosen manifest's header again in their
// transaction: one the source no longer holds (deleted, renumbered) or whose
// status is no longer the one the list showed refuses the whole run with a
// KavError naming it and saying to refresh the list.
//
// Copies each chosen manifest (by car) into the backup database: header,
// pos rows, containers, HS rows, message statuses (tblStatusKom) and customs
// documents, replacing whatever an earlier backup of the same car left
// there (the manifest is copied whole, so its copy is replaced whole). With
// deleteBc11, the chosen manifests whose stored status is BC 1.1 ("21" or
// "31") are then deleted from the working database, all but their message
// statuses.
Result backup(const QString& direction, const QList<Choice>& chosen, bool deleteBc11,
              const std::function<void()>& manifestDone = {});

// Copies each chosen manifest whole from the backup database into the
// working database: header, pos rows, containers, HS rows and customs
// documents. A manifest of which the working database holds any row is
// left alone whole, in both files, and named in `held`. Message statuses
// are not restored. With deleteFromBackup, the manifests copied leave the
// backup, whole.
Result restore(const QString& direction, const QList<Choice>& chosen, bool deleteFromBackup,
               const std::function<void()>& manifestDone = {});

// The status word of a header status code ("21" "BC 1.1").
QString statusWord(const QString& code);

// The lists: the direction's BC 1.1 manifests, and those of an agenda-date
// range of any status, with the status text of their message (tblTabel list
// "01"), else "READY" or "EDIT". Key column "rowkey" (choicesOf).
ListStatement bc11List(const QString& direction);
ListStatement agendaDateList(const QString& direction, const QDate& from, const QDate& to);
QStringList captions(bool restoreWindow);
QStringList cells(const QSqlRecord& record);
}
