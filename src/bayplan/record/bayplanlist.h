#pragma once
#include <QList>
#include <QString>
#include <QSqlRecord>
#include <QStringList>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

// The bay plans the queue, cancel, status, print and transfer windows list:
// every agent's for "QAV", else the user's agent's, of the statuses the
// window takes.
class BayplanList
{
public:
    enum class Kind { Ready, Queued, All };
    struct Row
    {
        QString noaju, tgaju, kdto, nmkapal, tgtiba, kdagen, snrf, status;
    };
    static QList<Row> rows(Kind kind, const QString& agent);  // throws KavError
    // The cells of a list line: no., date, TO, ship, arrival, agent, (snrf,) word.
    static QStringList cells(const Row& row, bool withSnrf);

    // The list for the paged model: the READY and QUEUED lists in the order
    // the documents were stored, the status and print lists by the date's
    // text and the number; keyed by number and date ("noaju|tgaju").
    static ListStatement statement(Kind kind, const QString& agent);
    static QList<SqlListModel::Column> columns(bool withSnrf);
    static QStringList cells(const QSqlRecord& record, bool withSnrf);
    // The cells (without the SNRF) a list would show now for the bay plan
    // stored under that number and date; empty when none is. Throws KavError.
    static QStringList storedCells(const QString& noaju, const QString& tgaju);
    // Reads the list into the model from its first page again and answers
    // the row of the document with the key (read up to it), 0 when it is no
    // longer listed, -1 for an empty list. Throws KavError.
    static int reload(SqlListModel* model, Kind kind, const QString& agent, const QString& key);
    // The number and date of a list line's bay plan as stored, read from
    // its key: blanks an older database stored around them and all, so the
    // bay plan is found by them (the line shows them without the blanks).
    struct Stored
    {
        QString noaju, tgaju;
    };
    static Stored storedOf(const QString& key);
};
