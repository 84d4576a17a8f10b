#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The JKSP backup text file ("<name>_JKSP_Bkp.txt"): header lines, the line
// "<->", detail lines. A line holds one table row's values in the table's
// column order, each followed by "|"; a Null value is written as nothing.
// Windows-1252 text, CR LF after every line. Values are not escaped, so a
// value holding "|" or a line break is refused, and so is a character
// Windows-1252 cannot hold (never written as "?").
// The columns stand in a fixed order: the header's car, noaju, tgaju,
// kdkpbc, nmnahkoda, kddok, tgdok, jamdok; the arrival row's car, nodatang,
// tgdatang, nobc, tgbc, novoy, tgvoy, jamvoy, tgtiba, jamtiba, tgjalan,
// jamjalan; then the table's other columns in its own order.
struct JkspBackupLine
{
    QString document;     // car, for messages
    QStringList columns;  // column names, for messages (writer only)
    QStringList values;   // a null QString is a Null value
    int lineNumber = 0;   // reader: the line's number in the file
};

struct JkspBackupContent
{
    QList<JkspBackupLine> headers;
    QList<JkspBackupLine> details;
};

namespace JkspBackupFile {

constexpr const char* kSuffix = "_JKSP_Bkp.txt";
constexpr const char* kSeparator = "<->";

// The file name for the name chosen in the save dialog: the suffix is always
// appended ("maret" gives "maret_JKSP_Bkp.txt", "a.txt" "a.txt_JKSP_Bkp.txt").
QString fileNameFor(const QString& chosen);

// The file's bytes. Throws KavError naming the document and the field when a
// value holds "|", a line break or a character outside Windows-1252.
QByteArray write(const JkspBackupContent& content);

// Reads a file's bytes. The fields of a line are the pieces before its last
// "|" (a piece after it is not a value). An empty line, any line without
// "|", and a last line without its line end (a copy cut short) are refused
// with a message naming the file and line (KavError); so is a file without
// the separator line (cut where a line ends, or empty) or with it twice
// (two files run together), and one in which a
// document has fewer arrival lines than header lines (cut where an arrival
// line ends: each chosen row gives one of each).
JkspBackupContent read(const QByteArray& bytes, const QString& fileName);
}
