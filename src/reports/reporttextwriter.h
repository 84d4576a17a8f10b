#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct ReportDocument;

// The plain-text rendering of a report ("export as text"): the same pages as
// fixed-width lines, for files that peers read or people print on anything.
//
// The rule. A report is first paginated on the character grid of
// ReportGridMetrics (one column per 120 twips, one line per 240 twips). On
// each page, every label and field with text and every horizontal line is
// taken in top-then-left order:
// - items whose tops lie less than 120 twips below the first item of a text
//   line share that line (lines form text lines of their own);
// - the first text line of a page stands round(top / 240) lines below the
//   page's top; each further one round(gap / 240) lines below the one before,
//   where gap is the distance between their tops, and at least one line;
// - an item starts in column round(left / 120) and is aligned left, centred or
//   right in its round(width / 120) columns; a horizontal line is a row of "-"
//   across its width;
// - a growing, word-wrapping item is broken at its width in columns and takes
//   one text line per line of text; any other item keeps its text's own
//   lines, never cut, so no text is lost;
// - an item that would overwrite text already on the line, or start right
//   after it with no blank between, moves right to one blank after it, so
//   two columns never run together.
// Boxes, vertical lines and pictures are left out. Blanks at the end of a
// line are dropped; a page ends at its last line with text, and a line
// holding only a form feed (0x0C) separates pages. Files are Windows-1252
// with CR LF after every line.
class ReportTextWriter
{
public:
    // The lines of each page.
    static QList<QStringList> pages(const ReportDocument& document);
    // The whole text, lines ended by CR LF, pages separated by a form feed line.
    static QString text(const ReportDocument& document);
    // Writes the text as Windows-1252 to a temporary name beside the file,
    // then renames it into place. Throws KavError when it cannot be written.
    static void write(const ReportDocument& document, const QString& path);
};
