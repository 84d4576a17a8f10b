#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The translator's files are Windows-1252 text with CR LF after every line,
// as the program that reads them expects. Files that others read are
// written under a temporary name and renamed into place, so a reader never
// sees half a file.
namespace AnsiFile {
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);
// Every line followed by CR LF, in Windows-1252.
QByteArray lines(const QStringList& lines);
// Writes the bytes to a temporary file beside `path` and renames it into
// place; false (with the reason in `error`) when that fails.
bool writeAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The existing entry of `folder` whose name equals `name` without regard to
// case (an exact match first); empty when there is none.
QString findNoCase(const QString& folder, const QString& name);
// `path` (relative to `base` unless absolute; `\` taken as `/`) resolved
// component by component without regard to case. The path as given when a
// component does not exist.
QString resolveNoCase(const QString& base, const QString& path);
}
