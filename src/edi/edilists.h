#pragma once
#include <QList>
#include <QString>

// The lists of the exchange windows, as the windows show them: the READY
// documents of the generation windows, the queued arrival documents of the
// cancel window, and the queue of every family in the communication console.
// Every agent's documents are listed. The functions throw KavError.
class EdiLists
{
public:
    // A READY RKSP or JKSP (generation windows).
    struct ReadyRow
    {
        QString car;      // the row's key
        QString noaju;
        QString tgaju;    // "dd-MM-yyyy"
        QString nmkapal;
        QString origin;   // RKSP: tgtiba "dd-MM-yyyy"; JKSP: pelasal as stored
        QString kdkpbc;
        QString kdagen;   // empty when Null
        QString status;   // "READY" when the status is "01"
    };
    static QList<ReadyRow> ReadyRksp();
    static QList<ReadyRow> ReadyJksp();

    // A queued RKSP or JKSP (cancel window).
    struct QueuedRow
    {
        QString kind;     // "RKSP" for kddok 781, "JKSP" for 957, else empty
        QString noaju;
        QString tgaju;    // "dd-MM-yyyy"
        QString nmkapal;
        QString kdkpbc;
        QString kdagen;   // empty when Null
        QString snrf;     // empty when Null
        QString status;   // "QUEUED" when the status is "02"
    };
    static QList<QueuedRow> QueuedArrivals();

    // One queued message of any family (communication console): RKSP and
    // JKSP, PPKB, manifests, bay plans, in that order. A family whose tables
    // this installation's database does not hold yet lists nothing.
    struct ConsoleRow
    {
        QString docName;
        QString agendaNo;
        QString agendaDate;
        QString carrier;
        QString partner;
        QString snrf;
        QString status;
    };
    static QList<ConsoleRow> Queue();

    // The bay-plan status word of a code; empty for a code outside the table.
    static QString BayplanStatusWord(const QString& code);
};
