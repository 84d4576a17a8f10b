#pragma once
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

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
    // The generation windows' list as the paged model reads it: one row per
    // arrival row of a READY RKSP (per READY JKSP), in agenda order, keyed by
    // car. Its cells are the ReadyRow texts from noaju on.
    static ListStatement readyStatement(bool rksp);
    static QList<SqlListModel::Column> readyColumns();
    static QStringList readyCells(const QSqlRecord& record, bool rksp);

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
    // The cancel window's list as the paged model reads it: the queued RKSP
    // and JKSP in the status list's order (kind, agenda date, number), keyed
    // by car; the cells are the QueuedRow texts.
    static ListStatement queuedStatement();
    static QList<SqlListModel::Column> queuedColumns();
    static QStringList queuedCells(const QSqlRecord& record);

    // The communication log window: its entries, newest first, keyed by
    // kom_id (cells: date, time, id), and the lines of one entry in the order
    // they were written (cells: direction, document, number, date, status).
    static ListStatement logEntriesStatement();
    static QList<SqlListModel::Column> logEntryColumns();
    static QStringList logEntryCells(const QSqlRecord& record);
    static ListStatement logLinesStatement(qint64 komId);
    static QList<SqlListModel::Column> logLineColumns();
    static QStringList logLineCells(const QSqlRecord& record);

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
