#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "common/data/boundrow.h"

// The rules every window and form applies to a port invoice (tblHeaderInv
// with its charge lines in tblDetilInv): which invoices a user sees, how the
// balance is worded, how the currency is shown, and the delete of a whole
// invoice. Invoices arrive from outside; nothing here computes an amount.
class InvoiceRecord
{
public:
    struct Statement
    {
        QString sql;
        QVariantList binds;
    };

    // The all-agents user: the agent code "QAV", with its case, blanks
    // around it aside.
    static bool isAllAgents(const QString& agent);
    // The condition naming one agent's rows by the agent code column given,
    // bound to the user's agent code trimmed: a code another installation or
    // an older database stored with blanks around it or in other letters is
    // the agent's. Each such list has an index on this form.
    static QString agentIs(const QString& column);
    // The viewer's rows: every invoice for "QAV", else the agent's own. No
    // order is asked for.
    static Statement viewerStatement(const QString& agent);

    // True when the deposit exceeds the calculated total, so the balance is
    // the deposit left over ("SISA UPER"); false when equal, smaller or
    // either value is missing ("PIUTANG").
    static bool isDepositLeft(const QVariant& uangJaminan, const QVariant& jumPerhitungan);
    // The viewer's caption of the balance line.
    static QString viewerBalanceCaption(const QVariant& uangJaminan, const QVariant& jumPerhitungan);
    // The viewer's currency label: "IDR" gives "Rp", "USD" "US$", any other
    // code as it stands.
    static QString viewerCurrency(const QString& valuta);

    // Money and date texts as the windows and forms show them.
    static QString amountText(const QVariant& value);
    static QString dateText(const QVariant& value);

    // Deletes the invoice and all its charge lines in one transaction, only
    // while its header row still holds what `shown` says (column -> the value
    // the window read; a column not in it is not compared): Gone or
    // ChangedElsewhere, nothing deleted, when it does not. Throws KavError;
    // nothing is deleted when either statement fails.
    // With linesSeen (lines as read in the main database before the clerk
    // was asked, db being that database), also only
    // while the invoice's line rows are still those, every value as it was:
    // ChangedElsewhere otherwise.
    static BoundRowResult deleteInvoice(QSqlDatabase db, const QString& noNota, const QVariantMap& shown = {},
                                        const std::optional<QString>& linesSeen = std::nullopt);
    // The fingerprint of the invoice's line rows (linesOf), every column of
    // every row. Throws KavError.
    static QString lines(const QString& noNota);
    // The condition (on tblDetilInv) naming the charge lines of the invoice
    // stored under noNota, with its binds: the lines under its number, case
    // and the blanks around either number aside, as an older installation
    // stored "N-001 " on its lines and "N-001" on its header. While another
    // invoice row holds the number with other blanks around it, only the
    // lines stored under this row's number as it stands (case aside): the
    // others may be that invoice's. Throws KavError.
    static Statement linesOf(QSqlDatabase db, const QString& noNota);
};
