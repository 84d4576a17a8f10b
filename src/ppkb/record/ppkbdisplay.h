#pragma once
#include <QString>
#include <QVariant>

#include "common/data/liststatement.h"

// The texts the PPKB windows show that do not depend on a widget: amounts,
// plain numbers, the determination lines and the find list's statement.
class PpkbDisplay
{
public:
    // "USD #,##0.000" when the navigation kind reads exactly "Luar Negeri",
    // else "Rp #,##0.00".
    static QString AmountText(double amount, const QString& jnsNavigasiText);
    // A number with up to 15 significant digits, no grouping, no trailing
    // zeros; 0 gives "0".
    static QString PlainNumber(double value);
    // A stored cell or caption read as its leading number ("." the point).
    static double LeadingNumber(const QVariant& value);

    // The water line of the determination: volume "#0", " Ton dgn media ",
    // then " Pipa" or " Tongkang"; empty for a volume of 0 or none.
    static QString WaterLine(const QVariant& volair, const QVariant& satair);
    // "date / time" of a determined request.
    static QString DateTimeLine(const QVariant& date, const QVariant& time);
    // "berth / from s.d. to", the metres "#0" (a Null metre as empty text).
    static QString BerthLine(const QVariant& berth, const QVariant& from, const QVariant& to);

    // The status word of the find list: EDIT .. DITOLAK; empty for any other code.
    static QString ListStatusWord(const QVariant& status);
    // The find list of an agent ("QAV": every agent), narrowed to the
    // documents whose number, ship, agent code, agent name or port of origin
    // contain the search text (none when it is blank).
    static ListStatement FindListStatement(const QString& agent, const QString& search);
};
