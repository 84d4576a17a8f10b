#pragma once
#include <QFileDevice>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlError>
#include <QString>

// The reason a file, a program run, a download or a database file failed,
// in the clerk's words ("file tidak ditemukan", "akses ditolak", "disk
// penuh"), told from the kind of the error. The system's own (English) text goes to the log
// only: the overloads taking the device, process, reply or error write it
// there.
namespace FailureText {
// A system error number (errno).
QString ofSystemError(int error);

QString ofFile(QFileDevice::FileError error);
// As above, an open that failed told further by what is at the file's
// path: a missing file or folder, a folder in its place, no right to it.
QString ofFile(const QFileDevice& file);

QString ofProcess(QProcess::ProcessError error);
QString ofProcess(const QProcess& process);

QString ofNetwork(QNetworkReply::NetworkError error);
QString ofNetwork(const QNetworkReply& reply);

// A database file that could not be opened or written, by SQLite's error
// number.
QString ofDatabase(const QSqlError& error);
} // namespace FailureText
