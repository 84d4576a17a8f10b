#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One RKSP chosen in a list: its car, its arrival number (an RKSP's arrival
// row has the agenda number as nodatang) and the status code the list
// showed (none: not compared).
struct RkspChoice
{
    QString car;
    QString nodatang;
    std::optional<QString> status;
};

// What a run did, for the message at its end.
struct RkspMoveResult
{
    // Backup: chosen arrival rows; restore: documents.
    int copied = 0;   // copied into the target (a row counts once it is there)
    int skipped = 0;  // rows left alone because the target held their key
    int deleted = 0;  // deleted from the source afterwards
    // Restore: the cars of the chosen documents left whole in the backup,
    // because the working database holds one of their rows otherwise or
    // holds not all of them.
    QStringList kept;
    // Restore: the cars the working database holds as another kind of
    // document (a JKSP): nothing of them is restored, no arrival row is put
    // under that document.
    QStringList otherKind;
    // Restore: the cars whose arrival rows the working database holds
    // without their header: nothing of them is restored, they stay in the
    // backup.
    QStringList withoutHeader;
};

// The RKSP backup into shlbkp.mdb and its restore. Each run copies every
// chosen row into the target in one transaction, committed to the disk,
// before anything is deleted from the source (BackupMove): a failure of the
// copy leaves both files as they were (KavError is thrown), and a crash at
// any instant leaves every document whole in at least one file, the next
// run first finishing what the cut-short one left. Nothing here yields to
// window events by itself: a caller that shows progress is told when each
// chosen document is done (documentDone) and may let the window repaint.
namespace RkspBackup {

// Before anything is copied, each chosen row is read again in the run's
// transaction: a document or arrival row the source no longer holds
// (deleted, or renumbered under another car) or whose status is no longer
// the one the list showed (queued, answered meanwhile) refuses the whole run
// with a KavError naming it and saying to refresh the list.
//
// Copies each chosen RKSP's header (kddok "781") and its chosen arrival
// rows into the backup database, replacing there the header and those rows
// only: an arrival row of the document that an earlier backup left there
// and that is not chosen now stays. With deleteBc10, the chosen rows of the
// RKSPs whose stored status is "05" (BC 1.0) are then deleted from the
// working database, and the header with them when no other arrival row of
// the document remains.
RkspMoveResult backup(const QList<RkspChoice>& chosen, bool deleteBc10, const std::function<void()>& documentDone = {});

// Copies each chosen RKSP's header and arrival row from the backup database
// into the working database where their keys are new (a header by car, an
// arrival row by car and nodatang; existing rows are skipped and counted),
// the chosen rows checked against the backup as the backup checks them. A
// car the working database holds as a JKSP is left alone, whole, in both
// files and named in `otherKind`.
// With deleteFromBackup the chosen RKSPs then leave the backup database, a
// document's rows together: a document of which the working database now
// holds every row as the backup holds it leaves whole; any other stays
// whole in the backup and is named in `kept`, so no header is left there
// without its arrival rows, nor arrival rows without their header.
RkspMoveResult restore(const QList<RkspChoice>& chosen, bool deleteFromBackup,
                       const std::function<void()>& documentDone = {});
}
