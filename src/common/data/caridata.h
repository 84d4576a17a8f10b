#pragma once
#include "common/data/sortterm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Recordset;

// The code search by kind number: the kinds' captions and queries, the choice
// handed back in shared globals, and the agent list of the shipping-agent
// window. The dialog itself is frmCariData.

// The choice of the last search: the first-column text of the row taken with
// "Ok" (see CariDataTake for kinds 0, 3 and 9) and the second-column text.
extern QString strCariKode;
extern QString strCariNama;
// True while ShowCariData runs.
extern bool blnCariAktif;
// The kind of the last ShowCariData call as decimal digits.
extern QString strCariJenis;

struct CariDataKind
{
    QString caption;
    // The rows without an order; the list orders them by `order`, then by
    // `tieBreak` (columns of the statement).
    QString sql;
    QVariantList binds;
    QList<SortTerm> order;
    QList<SortTerm> tieBreak;
    bool valid() const { return !sql.isEmpty(); }
    // The whole statement in the list's order.
    QString ordered() const;
};

// The caption and query of a kind (0..11); kind 6 lists the ships of the
// given agent. Invalid for other kinds.
CariDataKind CariDataQuery(int kind, const QString& agentCode = QString());
// The rows of a kind: two texts each, "Data" and "Kode" (Null as empty
// text). Throws KavError.
QList<QStringList> CariDataRows(const CariDataKind& query);
// "Ok" on the row (first, second) of a search of kind strCariJenis, or on an
// empty list (listEmpty): sets strCariKode and strCariNama.
void CariDataTake(bool listEmpty, const QString& first, const QString& second);

// Fills the agent picker of the shipping-agent window from its agent rows:
// strCariKode = the agent shown, the rows (kodeagen, namaagen, alamat, npwp)
// from the first to the last, the recordset left on its last row; then
// showPicker shows the picker modally with those rows.
void LoadAgentList(Recordset& adoShipping, const std::function<void(const QList<QStringList>& rows)>& showPicker);
