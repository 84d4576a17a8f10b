#pragma once
#include <QString>

// The files the Help menu's commands look for in the program folder and the
// translator folder.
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
// The text of VERSION.TXT in the program folder (Windows-1252).
// Throws KavError 53 when the file is missing or unreadable.
QString versionHistory();
}
