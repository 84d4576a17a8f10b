#pragma once
#include <QString>

// The files the Help menu's commands look for in the program folder and the
// translator folder, and the ones shipped with the program.
namespace HelpCommands {
// The user manual for the transport mark of code 003 ("1" sea, "2" air), or
// empty text for any other mark.
QString userGuideFile(const QString& mark003);
// The translator folder of setting 13 as a path: a relative folder counts from
// the program folder; empty text when the setting is empty.
QString translatorFolder(const QString& setting13);
// The translator program "Trenvik" (or "Trenvik.EXE", either found without
// regard to case) in that folder, or empty text when there is none.
QString translatorProgram(const QString& setting13);
// The version history: VERSION.TXT of the program folder when there is one
// (found without regard to case), else the history shipped with the program.
QString versionHistoryFile();
// The text of that file (Windows-1252).
// Throws KavError 53 when the file is missing or unreadable.
QString versionHistory();
// The user guide shipped with the program, as an HTML page (the road from a
// fresh database to a first RKSP); shown when no manual of the transport
// mark is in the program folder.
QString userGuidePage();
// What "Run Trenvik" says when the translator could not be started.
QString translatorFailedText(const QString& reason);
}
