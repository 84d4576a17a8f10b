#pragma once
#include "transfer/backup/jkspbackupfile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One row chosen in the JKSP list: its car, arrival number and the status
// code the list showed (none: not compared). An empty arrival number stands
// for every arrival row of the document.
struct JkspChoice
{
    QString car;
    QString nodatang;
    std::optional<QString> status;
};

struct JkspRestoreResult
{
    int added = 0;     // rows added
    int skipped = 0;   // lines whose keys the database held before the run
    int repeated = 0;  // lines whose keys an earlier line of the same file had
    // The cars the database holds as the other kind of document (an RKSP
    // where the file brings a JKSP, or the other way round): their arrival
    // lines are not put under that document.
    QStringList otherKind;
    // The cars of which the database holds arrival rows without their
    // header: nothing of them is put back, so those rows do not join the
    // document of the file.
    QStringList withoutHeader;
};

// The JKSP backup to the text file and the restores from it, on cnMain.
namespace JkspBackup {

// The file content of the chosen rows of the JKSP list: the header of each
// chosen row (once per row, in list order), then its arrival rows. Dates are
// written dd/MM/yyyy. The rows are read in one transaction, each checked to
// be what the list showed: a JKSP or arrival row gone (deleted, renumbered)
// or whose status changed refuses the backup with a KavError naming it and
// saying to refresh the list; so does a value that cannot be written (the
// document and field named).
// documentDone is told after each chosen row's header is read.
JkspBackupContent collect(const QList<JkspChoice>& chosen, const std::function<void()>& documentDone = {});

// A file as it stood when the user was asked whether to replace it.
struct SeenFile
{
    bool exists = false;
    QByteArray bytes;
};
SeenFile seeFile(const QString& path);

// Writes the content to the file for the name chosen in the dialog (to a
// temporary name first, then renamed into place) and returns the file's name.
// With `seen`, only while the file still stands as it was seen when the user
// was asked: a file another copy of the program wrote or changed under the
// name meanwhile (perhaps the only copy of JKSPs it deleted after) is not
// replaced. Throws KavError; nothing is left half-written.
QString writeFile(const QString& chosenName, const JkspBackupContent& content, const SeenFile* seen = nullptr);

// Deletes, in one transaction, the chosen arrival rows of the JKSPs whose
// stored status is "05" (BC 1.0) and then their headers when no arrival row
// is left. The rows are read again first: a JKSP whose header or chosen
// arrival rows no longer are what the file holds (changed, answered, gone
// since the file was written) refuses the whole delete (KavError saying
// to make the backup again), so nothing leaves that the file does not
// hold. Returns the number of documents touched.
int deleteBc10(const QList<JkspChoice>& chosen, const JkspBackupContent& written);

// The same, once the file writeFile wrote is read again and found to hold
// exactly the content: a file replaced under its name (another copy of the
// program backing up to the same folder), cut or removed since it was
// written refuses the delete (KavError), and nothing is deleted.
int deleteBc10(const QList<JkspChoice>& chosen, const JkspBackupContent& written, const QString& file);

enum class Kind { Jksp, Rksp };

// Puts a file's rows back where their keys are new, in one transaction: a
// header by car, an arrival row by car and nodatang (the RKSP reader: by car
// alone, an RKSP has one arrival row). An arrival line goes in only under a
// document of its own kind (the kddok of the file's header line of its car,
// else the reader's): a car the database holds as the other kind is passed
// over whole and named in otherKind, and so is a car of which the database
// holds arrival rows without their header (named in withoutHeader). Values
// go into the columns by position; an empty field leaves its column unset;
// dates and times are turned into their stored form. A line with more fields than its table has
// columns, or a value the table refuses, fails the whole run (KavError).
// A line whose key an earlier line of the file had (a document's header
// stands once per chosen arrival row) is a repeat, not a row already held.
JkspRestoreResult restore(const JkspBackupContent& content, Kind kind);
}
