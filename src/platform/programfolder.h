#pragma once
#include <QString>

// The program folder: where zov.mdb, errlog/, outbox/, respon/, the translator
// scripts and the command logs live.
namespace ProgramFolder {
// KAVRINDOLO_HOME when set (absolute: a relative name is taken from the
// working folder when it is first asked for), else the folder of the running
// executable. Always without a trailing separator.
QString path();
// Makes a relative KAVRINDOLO_HOME absolute once, from the working folder
// at start, and puts the absolute path back into the environment for the
// programs this one starts. Called first thing at start.
void fixAtStart();
// Overrides the folder (tests, the set-up tool); empty text restores the default.
void setOverride(const QString& folder);
// The program folder joined with a relative name (which may use '\' or '/').
QString file(const QString& relative);
// A working folder directly inside the program folder, found without regard
// to case and made when it is missing; the path of the folder either way
// (made or not: a failure shows when the folder is used).
QString workFolder(const QString& name);
// The working folders the program names itself (errlog, outbox, respon and
// the default diskette folder), made where missing.
void makeWorkFolders();
}

namespace Paths {
// Joins a folder as the user typed it (with '/' or '\', with or without the
// trailing separator) and a relative name.
QString join(const QString& folder, const QString& name);
// A folder text with '\' turned into '/' and exactly one trailing '/'.
QString folderWithSlash(const QString& folder);
// Finds an existing entry of a folder by name without regard to case; returns
// the path of the entry when one exists, else the joined path unchanged.
QString findNoCase(const QString& folder, const QString& name);
// The short form of a file's path: the existing file's path itself; empty
// for a folder or a path that does not exist.
QString GetShortPath(const QString& path);
}
