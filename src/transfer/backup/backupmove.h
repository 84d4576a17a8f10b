#pragma once
#include <QString>

// Moving documents between zov.mdb and the attached shlbkp.mdb so that a
// crash at any instant loses nothing. The two files commit each on their
// own, so a move is two steps: the copy is written into the target file
// together with an entry saying which rows are to leave the source, and
// committed to the disk; then the source rows go in a transaction of their
// own, and last the entries. A move cut short anywhere leaves the document
// whole in at least one file, and the next move finishes it first.
//
// A document's rows leave the source only together, and only when the target
// holds every one of them exactly (every column but the file's own row key,
// with its case; two rows alike held twice): a document changed since its
// copy was taken stays whole in the source. A copy in the backup must hold
// no row more than the working database either (one deleted there since).
// Everything here runs on cnMain with the backup attached (AttachedBackup).
namespace BackupMove {

// The schema names of the two files on cnMain.
QString mainSchema();
QString backupSchema();

// The columns of a working-database table but its own row key, quoted, in
// the table's order: a copy names every column, so a target that lacks one
// of them refuses the copy and the move rolls back.
QString columnList(const QString& table);

// Records, in the caller's transaction on the target file, that the rows of
// a table with this car (and this arrival number, when it is not empty) are
// to leave the other file. Throws KavError.
void recordPending(const QString& target, const QString& table, const QString& car,
                   const QString& nodatang = QString());

// Whether every row of a table with this car (and this arrival number, when
// it is not empty) in the source file has its exact copy in the target file,
// as many times as the source holds it; true when the source holds none. Throws KavError.
bool hasExactCopies(const QString& source, const QString& target, const QString& table, const QString& car,
                    const QString& nodatang = QString());

// Deletes from each file the documents that the other file's entries name
// and that have their exact copies there, each document whole or not at all,
// then clears those entries. Returns the
// number of entries finished. Throws KavError; whatever is not finished
// stays recorded for the next move.
int finishPending();
}
