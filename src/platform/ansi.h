#pragma once
#include <QByteArray>
#include <QString>

// The system's ANSI code page (Windows-1252): the single-byte text of every
// file exchanged with peers and the character codes of ShiftText.
namespace Ansi {
// Code of one character in Windows-1252, or -1 when it has none.
int code(QChar c);
// Character of a Windows-1252 code 0..255 (undefined codes map to the C1 control).
QChar fromCode(int code);
// Text to Windows-1252 bytes; characters without a code become '?'.
QByteArray encode(const QString& text);
// The same appended to `out` (a file written line by line).
void encodeAppend(QByteArray& out, QStringView text);
QString decode(const QByteArray& bytes);
}
