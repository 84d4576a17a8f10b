#pragma once
#include <QString>

// Opening a document with the program the desktop associates with it, and
// copying a file as the desktop's file copy does.

// Opens the document; verb, parameters and directory are accepted for the
// callers' sake ("Open" is the only verb used). False when the file does not
// exist or no program takes it.
bool ShellOpen(const QString& file, const QString& verb = QStringLiteral("Open"),
               const QString& parameters = QString(), const QString& directory = QString(), int show = 1);

// True when path does not exist, or when the user agrees to replace the file
// there (the question of the desktop's file copy, No the default). A writer
// whose file name is made from the one its save dialog asked about asks this
// itself: the dialog never asked about the name actually written. A file
// changed under the name while the question was open (another copy of the
// program writing its own) is not agreed to: that is told, and false.
bool ConfirmReplaceFile(const QString& path);

// Copies source to target (a file path, or an existing folder to copy into).
// A target file that exists is replaced only after the user agrees, unless
// noConfirm. The copy is written under a temporary name and renamed into
// place, so a reader never sees half a file. True when the copy is complete;
// a missing or unreadable source is reported and gives false.
bool CopyFiles(const QString& source, const QString& target, bool noConfirm);
