#include "invoices/record/invoicerecord.h"

#include "common/data/documentcodes.h"
#include "edi/exchange/queuerows.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"


bool InvoiceRecord::isAllAgents(const QString& agent)
{
    // "QAV" with its case, also where another installation stored the
    // setting with blanks around it.
    return agent.trimmed() == kAllAgents;
}

QString InvoiceRecord::agentIs(const QString& column)
{
    return QStringLiteral("trim(%1) = ? COLLATE NOCASE").arg(column);
}

InvoiceRecord::Statement InvoiceRecord::viewerStatement(const QString& agent)
{
    // In the order the invoices were stored, whichever index the agent's
    // rows are found by.
    if (isAllAgents(agent))
        return {QStringLiteral("SELECT * FROM tblHeaderInv ORDER BY rowid"), {}};
    return {QStringLiteral("SELECT * FROM tblHeaderInv WHERE %1 ORDER BY rowid").arg(agentIs(QStringLiteral("KodeAgen"))),
            {agent.trimmed()}};
}

namespace {
bool missing(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}
}

bool InvoiceRecord::isDepositLeft(const QVariant& uangJaminan, const QVariant& jumPerhitungan)
{
    if (missing(uangJaminan) || missing(jumPerhitungan))
        return false;
    return uangJaminan.toDouble() > jumPerhitungan.toDouble();
}

QString InvoiceRecord::viewerBalanceCaption(const QVariant& uangJaminan, const QVariant& jumPerhitungan)
{
    return isDepositLeft(uangJaminan, jumPerhitungan) ? QStringLiteral("10. SISA UPER") : QStringLiteral("9. PIUTANG");
}

QString InvoiceRecord::viewerCurrency(const QString& valuta)
{
    if (valuta == QLatin1String("IDR"))
        return QStringLiteral("Rp");
    if (valuta == QLatin1String("USD"))
        return QStringLiteral("US$");
    return valuta;
}

QString InvoiceRecord::amountText(const QVariant& value)
{
    if (missing(value))
        return QString();
    return Format(value, QStringLiteral("#,##0.00"));
}

QString InvoiceRecord::dateText(const QVariant& value)
{
    if (missing(value))
        return QString();
    return Format(value, QStringLiteral("dd-MM-yyyy"));
}

InvoiceRecord::Statement InvoiceRecord::linesOf(QSqlDatabase db, const QString& noNota)
{
    // Another invoice row under the number with other blanks around it.
    const QString twinSql = QStringLiteral("SELECT 1 FROM tblHeaderInv WHERE NoNota <> ? AND "
                                           "trim(ifnull(NoNota, '')) = trim(?) COLLATE NOCASE LIMIT 1");
    const bool twin = Database::exec(db, twinSql, {noNota, noNota}).next();
    if (twin)
        return {QStringLiteral("NoNota = ?"), {noNota}};
    return {QStringLiteral("trim(ifnull(NoNota, '')) = trim(?) COLLATE NOCASE"), {noNota}};
}

QString InvoiceRecord::lines(const QString& noNota)
{
    const Statement of = linesOf(Database::main(), noNota);
    return QueueRows::Fingerprint({{QStringLiteral("tblDetilInv"), of.sql, of.binds}});
}

BoundRowResult InvoiceRecord::deleteInvoice(QSqlDatabase db, const QString& noNota, const QVariantMap& shown,
                                            const std::optional<QString>& linesSeen)
{
    Transaction t(db);
    // Only the invoice the clerk was asked about: one deleted meanwhile, or
    // deleted and another brought in under its number, is left as stored.
    const BoundRowResult asShown =
        CheckBoundRow({QStringLiteral("tblHeaderInv"), QStringLiteral("nonota = ?"), {noNota}, shown, {}}, db);
    if (asShown != BoundRowResult::Written)
        return asShown;
    // A line brought in, taken out or changed meanwhile is not deleted with
    // it unseen.
    if (linesSeen && lines(noNota) != *linesSeen)
        return BoundRowResult::ChangedElsewhere;
    // The lines named before the header goes: with it gone, no other row
    // would tell them from another invoice's.
    const Statement of = linesOf(db, noNota);
    Database::exec(db, QStringLiteral("DELETE FROM tblHeaderInv WHERE nonota = ?"), {noNota});
    // Every line row of the invoice goes with its header row.
    Database::exec(db, QStringLiteral("DELETE FROM tblDetilInv WHERE ") + of.sql, of.binds);
    t.commit();
    return BoundRowResult::Written;
}
