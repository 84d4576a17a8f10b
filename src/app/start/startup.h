#pragma once
#include <QString>
#include <QStringList>

// The start of the program before any window: the working database, the
// connection text for second connections, the configuration marks, errlog/.
namespace Startup {
// Recovers a zov.mdb that a cut-short compaction left under another name,
// opens cnMain on zov.mdb of the program folder and loads the configuration
// marks (LoadedConfigMarks). Throws KavError when the database cannot be opened (missing file,
// wrong password) or the configuration table cannot be read.
void openWorkingDatabase(const QStringList& arguments);
// The connection text for second connections: the ODBC form when the whole
// command line is exactly "XXX", else that of the working database.
QString connectionText(const QStringList& arguments);
// A fresh installation has no settings row yet.
bool isFreshInstallation();
// Makes errlog/ in the program folder; a failure is not reported.
void ensureErrlog();
}
