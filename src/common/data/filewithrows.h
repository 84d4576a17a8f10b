#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// A file and the database rows that describe it (the transfer file TEMP.FLT
// and its cover-letter list), replaced together or not at all, whenever the
// program stops. The new file is written whole beside the old one
// (<file>.new) and synced; the rows and a note that the file is to follow
// commit in one transaction; then the new file is renamed into place and
// the note cleared. Finish, run before every replace and before the rows are
// read, puts a committed new file in place and removes one whose rows never
// committed.
namespace FileWithRows {

// Throws KavError when a file cannot be renamed or removed.
void Finish(const QString& target);

// writeRows runs inside the transaction (on cnMain) and throws KavError to
// refuse; then nothing changes. Throws KavError.
void Replace(const QString& target, const QByteArray& bytes, const std::function<void()>& writeRows);
}
