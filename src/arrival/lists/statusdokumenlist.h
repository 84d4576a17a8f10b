#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

// One row of the document status list. It keeps the document's stored car,
// by which the status sheet finds the document.
struct StatusDokumenRow
{
    QString car;
    QString kind;     // "RKSP", "JKSP" or empty
    QString noaju;
    QString tgaju;    // dd-MM-yyyy
    QString nmkapal;
    QString kdkpbc;
    QString kdagen;
    QString snrf;
    QString status;   // the list's status word
    QStringList columns() const { return {kind, noaju, tgaju, nmkapal, kdkpbc, kdagen, snrf, status}; }
};

// The status list of every RKSP and JKSP: the view StatusDokumen, every
// agent, in the view's order.
class StatusDokumenList
{
public:
    // The list's statement: every RKSP and JKSP, in the view's order (kind,
    // agenda date, number).
    static ListStatement statement();
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);
    // One query. Throws KavError.
    static QList<StatusDokumenRow> rows(QSqlDatabase db);
    static QString kindOf(const QString& kddok);
};
