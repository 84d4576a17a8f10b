#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Carries the document statuses and the BC 1.0 numbers and dates of RKSP and
// JKSP documents over from the database of an older installation of this
// system into the working database, for the documents both hold. It inserts
// and deletes nothing, and takes nothing away: a status moves only forward
// (the older one is taken when its code is higher than the one here, or the
// one here is empty or not a number), and an arrival's BC 1.0 number and date
// are written only where the arrival has no number yet and the older one has
// one. All in one transaction.
class Bc10Import
{
public:
    struct Result
    {
        int headers = 0;          // document headers of the older database
        int documents = 0;        // of those, found here
        int arrivals = 0;         // arrival rows given a number and date
        bool refused = false;     // held back by `held`: nothing changed
    };

    // The older database in a folder as the user gave it: the folder text
    // directly followed by "Zov.mdb" (found without regard to case when the
    // text ends in a separator); an empty text names the file in the
    // current folder.
    static QString olderDatabasePath(const QString& folderText);

    // Runs the copy. progress is called with (0, n) before the first of n
    // documents and with (i, n) after the i-th; not at all when the older
    // database has no header. held, when given, is asked with the older
    // database's document numbers before anything is written; true holds the
    // whole copy back (a document of them is being typed in a window here).
    // Throws KavError (the older file cannot be opened, a statement fails);
    // then nothing here has changed.
    static Result run(const QString& olderFile, const std::function<void(int done, int total)>& progress = {},
                      const std::function<bool(const QStringList& cars)>& held = {});
};
