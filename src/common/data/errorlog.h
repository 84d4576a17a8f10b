#pragma once
#include <QString>

class KavError;

// The program's own error log, errlog/kavrindolo.log in the program folder:
// one line per error that the program goes on after without a box (a name
// shown empty, a list left without rows, a line of an unattended run
// skipped), so that none is lost without a trace. Each line holds the time,
// where it happened, and the error's number, description and source.
// Writing it never throws and never shows anything: a log that cannot be
// written is left unwritten, and LogError says so by returning false (a
// message that would send the user to the log does not, then).
bool LogError(const QString& where, const KavError& error);
// The log's file.
QString ErrorLogFile();

// Warnings and worse that Qt and the program write through Qt's logging
// (qWarning, qCWarning, qCritical, qFatal) go to stderr, which a clerk's
// desktop never shows. Installed at start-up, this handler also appends each
// to the error log, with the time, the kind and the category, and then
// hands the message on to the handler that was there before (stderr).
// Installing it twice installs it once. It is installed first thing, before
// the application object, whose own warnings come while the program folder
// cannot yet be told (without KAVRINDOLO_HOME it is the program file's
// folder, known from the application object): given folderKnown false, the
// messages are held until QtMessageLogFolderKnown() and then written in
// their order.
void InstallQtMessageLog(bool folderKnown = true);
void QtMessageLogFolderKnown();
