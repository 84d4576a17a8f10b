#pragma once
#include "common/data/sqllistmodel.h"

#include <QSqlDatabase>
#include <QString>

// The index of the texts the RKSP and JKSP browse lists show of each arrival
// header (agenda date and number, ship, customs office, agent, car, and the
// arrival rows' dates and voyages), kept by the database itself as the
// headers and arrival rows change. It gives the cars of the documents that
// can hold a text typed in a list's find box, so that the find checks those
// few instead of reading the list row by row.
//
// It narrows and decides nothing: a document it gives may still not hold the
// text as the list shows it (the list's condition is checked on it), and
// every document that does is among those it gives.
class ArrivalFindIndex
{
public:
    // Whether the database holds the index.
    static bool available(QSqlDatabase db);
    // The index's query for the text: the text as one phrase, quoted, which
    // the index finds wherever it stands in an entry; empty for a text of
    // fewer than three characters, which the index cannot look up.
    static QString matchQuery(const QString& text);
    // The cars of the documents that can hold the text, as a part of a list
    // whose statement has the column "car"; no part (an empty statement)
    // when the index is not there or cannot look the text up.
    static SqlListModel::FindPart cars(QSqlDatabase db, const QString& text);
    // The parts a list's find looks through: those cars, then one part per
    // status code given (the status index gives each one's rows in the
    // list's order); none when the index cannot serve the text.
    static QList<SqlListModel::FindPart> parts(QSqlDatabase db, const QString& text, const QStringList& statusCodes);
};
