#pragma once
#include "common/data/sortterm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class Recordset;

// The code search by kind number: the kinds' captions and queries, the choice
// it hands back, and the agent list of the shipping-agent window. The dialog
// itself is frmCariData.

// What "Ok" in a code search hands back: the code and the name of the row
// taken (see CariDataTake for kinds 0, 3 and 9). "Ok" on an empty list hands
// back an empty code and a null name.
struct CariChoice
{
    QString code;
    QString name;
};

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
// "Ok" on the row (first, second) of a search of a kind, or on an empty list
// (listEmpty): the choice handed back.
CariChoice CariDataTake(int kind, bool listEmpty, const QString& first, const QString& second);

// Fills the agent picker of the shipping-agent window from its agent rows
// (kodeagen, namaagen, alamat, npwp) from the first to the last, leaving the
// recordset on its last row; showPicker shows the picker modally with those
// rows and returns the agent chosen, or nothing. Returns the agent the
// window goes to: the chosen one, else the one shown before.
QString LoadAgentList(Recordset& adoShipping,
                      const std::function<std::optional<QString>(const QList<QStringList>& rows)>& showPicker);
