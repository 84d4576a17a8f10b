#pragma once
#include "reports/report.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The printed JKSP (layout rptJKSP): the heading and ship block from the
// JKSP header, one detail line per arrival row through the scratch table
// tblPrintJKSP, and the stamp and sending line in the page footer.
//
// Two lists print through it: the JKSP print window (the document by the
// row's stored number; shown for modes 1 and 2) and the JKSP browse list
// (the number rebuilt from the agent's identity as it is now; shown for a
// READY document).
class JkspPrint
{
public:
    enum class Entry { PrintWindow, BrowseList };

    // The selected row of the calling list.
    struct Request
    {
        Entry entry = Entry::PrintWindow;
        QString car;         // print window: the row's key
        QString noaju;       // the row's text
        QString tgaju;       // "dd-mm-yyyy"
        QString kdkpbc;
        QString kdagen;      // empty when the document has none
        QString moda;        // print window
        QString statusWord;  // browse list: the row's status word
    };

    enum class Outcome {
        Show,      // tblPrintJKSP refilled, the report ready to be shown
        NotFound,  // no header for the number: refuse with refusalMessage()
        NoReport,  // tblPrintJKSP refilled, nothing shown and nothing said
    };
    struct Result
    {
        Outcome outcome = Outcome::NotFound;
        int lines = 0;  // rows written to tblPrintJKSP
        Report report;
    };

    // A row of the print window's list.
    struct ListRow
    {
        QString car;
        QString noaju;
        QString tgaju;    // "dd-mm-yyyy"
        QString nmkapal;
        QString pelasal;
        QString kdkpbc;
        QString kdagen;
        QString status;   // the status word
        QString moda;
    };

    // The printable JKSPs (not EDIT, not ERRORS): every agent's when the
    // user's agent code is the installation's own code (setting 0), else the
    // user's agent's. Throws KavError.
    static QList<ListRow> printList(const QString& userAgent);

    // Reads the document, empties and refills tblPrintJKSP in one transaction
    // (all lines or none), and builds the report. `now` is the moment of
    // printing. Throws KavError; tblPrintJKSP then keeps the earlier lines.
    static Result print(const Request& request, const QDateTime& now);

    static QString emptyListMessage();
    static QString refusalMessage();
};
