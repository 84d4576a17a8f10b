#pragma once
#include "reports/report.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The printed RKSP (layout rptRKSP): the document read through the RKSP view,
// its computed captions set, its rows bound for the fields. Two roads lead
// here: a row of the print window's list, and the four print parameters of
// the main toolbar and the RKSP browse list, which rebuild the document
// number from the agent's identity as it is now.
class RkspPrint
{
public:
    enum class Outcome {
        Show,      // the report is ready to be shown
        NotFound,  // no RKSP carries the number: refuse with refusalMessage()
        NoReport,  // a mode other than 1 and 2: nothing is shown, nothing said
    };
    struct Result
    {
        Outcome outcome = Outcome::NotFound;
        Report report;
    };

    // A row of the print window's list, as the print takes it.
    struct ListRow
    {
        QString car;     // the row's key
        QString noaju;   // the row's text
        QString tgaju;   // "dd-mm-yyyy"
        QString nmkapal;
        QString tgtiba;  // "dd-mm-yyyy"
        QString kdkpbc;
        QString kdagen;  // empty when the document has none
        QString status;  // the status word
        QString moda;
    };

    // The printable RKSPs (not EDIT, not ERRORS): every agent's when the
    // user's agent code is the installation's own code (setting 0), else only
    // the user's agent's. Throws KavError.
    static QList<ListRow> printList(const QString& userAgent);

    // The print of a list row: the document by its stored number, the number
    // line from it and the row's agenda text, the office from the row, the
    // mode from the row. Throws KavError (a mode that is not a number, a
    // database error).
    static Result fromListRow(const ListRow& row, const QDateTime& now);

    // The print of a chosen RKSP: agenda number, agenda date "dd-mm-yyyy",
    // office code and agent code. The mode is the document's own; port names
    // are printed trimmed. Throws KavError.
    static Result chosen(const QString& noaju, const QString& tgaju, const QString& kdkpbc, const QString& agent,
                         const QDateTime& now);

    static QString emptyListMessage();
    static QString refusalMessage();
};
