#pragma once
#include <QByteArray>
#include <QList>

// Joins PDF files that Qt's PDF writer wrote of consecutive page ranges of
// one report into one file, their pages in the order given: the pages of a
// long report are painted by several writers at once and then joined.
//
// It reads the files as that writer writes them: a cross-reference table
// (no cross-reference streams, no object streams), a trailer naming the
// document's catalog and information, a catalog that holds the page tree
// alone and a page tree that is one list of pages. The first file's
// catalog and information stay; every object of the other files but their
// catalog, information and page tree is copied with new numbers, its
// references to them renumbered (stream data is copied as it is); and one
// page tree lists every page. A file of any other form, or a reference to
// an object a file lacks, gives an empty result, and the caller writes the
// report in one piece instead.
namespace PdfJoin {
QByteArray join(const QList<QByteArray>& parts);
}
