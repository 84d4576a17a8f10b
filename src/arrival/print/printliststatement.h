#pragma once
#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The statements of the RKSP and JKSP print windows' lists: the printable
// documents (neither EDIT nor ERRORS), every agent's when the user's agent
// code is the installation's own code (setting 0), else only the user's
// agent's; one row per document, in agenda order, keyed by car.
class PrintListStatement
{
public:
    // The columns of both lists, in order.
    enum Column { Noaju, Tgaju, Nmkapal, TgtibaOrPelasal, Kdkpbc, Agen, Status, Moda, ColumnCount };
    enum class Kind { Rksp, Jksp };

    // The RKSP list shows the arrival date of the document's first arrival
    // row (empty without one). Throws KavError when the setting cannot be
    // read.
    static ListStatement rksp(const QString& userAgent);
    // The JKSP list shows the port of origin. Throws KavError.
    static ListStatement jksp(const QString& userAgent);
    static ListStatement of(Kind kind, const QString& userAgent);
    // No, date, carrier, arrival date (RKSP) or origin (JKSP), office,
    // agent, status word, and the mode the print reads (not shown).
    static QList<SqlListModel::Column> columns(bool rksp);
    static QStringList cells(const QSqlRecord& record, bool rksp);

    // The list read whole, without a window: each row's car (untrimmed) and
    // its cells. Throws KavError.
    struct Row
    {
        QString car;
        QStringList cells;
    };
    static QList<Row> read(Kind kind, const QString& userAgent);
};
