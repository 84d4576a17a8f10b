#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

// The invoice search list: the statement for a search text within an agent
// scope, and its rows as the list shows them (date, number, ship, visit
// period, agent). The word "All" lists everything in scope.
class InvoiceListQuery
{
public:
    struct Row
    {
        QString tjNota;     // "dd-MM-yyyy"
        QString noNota;
        QString namaKapal;
        QString masaKunj1;  // "dd-MM-yyyy"
        QString masaKunj2;
        QString kodeAgen;   // empty when missing
        QStringList columns() const { return {tjNota, noNota, namaKapal, masaKunj1, masaKunj2, kodeAgen}; }
    };
    struct Statement
    {
        QString sql;
        QVariantList binds;
    };

    // The text found anywhere in the number, the date (as stored or as
    // dd/mm/yyyy), the agent code, the ship name or the ship code. "QAV"
    // lists every agent, ordered by agent, date, number; any other agent
    // only its own, by date and number.
    static Statement statement(const QString& searchText, const QString& agent);
    // The same rows for the paged list model: the statement without its
    // order, the order, and the invoice number as the tie-break and key.
    static ListStatement paged(const QString& searchText, const QString& agent);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);

    // The invoice print list: every invoice when the user's agent code is
    // the installation's own code (compared with its case), else the
    // agent's own; in the order stored. Cells: number, date, ship, balance.
    static ListStatement printList(const QString& userAgent, const QString& installationCode);
    static QList<SqlListModel::Column> printColumns();
    static QStringList printCells(const QSqlRecord& record);
    // Throws KavError.
    static QList<Row> rows(QSqlDatabase db, const QString& searchText, const QString& agent);
};
