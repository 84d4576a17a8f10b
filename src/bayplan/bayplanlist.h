#pragma once
#include <QList>
#include <QString>
#include <QStringList>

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
};
