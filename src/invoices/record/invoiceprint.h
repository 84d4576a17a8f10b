#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "reports/report.h"

// The invoice print window's list and the filled form "Nota 4A", plus the
// name lookups the detailed form uses. Nothing here shows a window.
class InvoicePrint
{
public:
    struct ListRow
    {
        QString noNota;
        QString tjNota;     // "dd-MM-yyyy"
        QString namaKapal;
        QString piutang;    // the balance, "#,##0.00"
        QStringList columns() const { return {noNota, tjNota, namaKapal, piutang}; }
    };

    // Every agent's invoices when the user's agent code equals the
    // installation's own code, else only the user's. Throws KavError.
    static QList<ListRow> listRows(QSqlDatabase db, const QString& userAgent, const QString& installationCode);

    // The name of a port ("Port") or a country ("Country") by its code;
    // empty text when there is none. Throws KavError.
    static QString GetData(QSqlDatabase db, const QString& kind, const QString& code);

    // Whether the invoice is stored. Throws KavError.
    static bool exists(QSqlDatabase db, const QString& noNota);

    // "Nota 4A" of one invoice, filled and bound to its row. Throws KavError
    // when the invoice is not there.
    static Report nota4A(QSqlDatabase db, const QString& noNota);
};
