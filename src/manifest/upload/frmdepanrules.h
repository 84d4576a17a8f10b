#pragma once
#include "common/data/liststatement.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// What the manifest upload windows decide without a widget: the agenda
// number they propose, the header they take from a base document, the
// manifests a pos split may target and the pos rows of one of them. Every
// value is bound; table names come from the program only.
namespace DepanRules {

// The agenda number proposed for a new manifest from the counter nomanif
// (six digits as text): the first character kept, the other five the
// counter's number plus one, and "99999" wrapping to "00001". The counter
// itself is not changed.
QString ProposeAgendaNumber(const QString& nomanif);

// The highest numeric pos number of a group of a manifest, 0 when the group
// has none. Throws KavError.
int GetNewPos(const QString& tblDetil, const QString& car, const QString& kdgrup);

// The pos box of the split picker when it is left: the last four characters
// of "00000" followed by the text.
QString PosBoxText(const QString& typed);
// The BC 1.0 number box when it is left: the last six characters of
// "000000" followed by the text.
QString Bc10BoxText(const QString& typed);
// The means of transport combo text of a mode: "1 - Vessel", "2 - Air
// Craft", "3 - Land Tools"; empty text for any other mode.
QString TransportText(const QString& mode);
// The date a stored date text holds (ISO, dd/mm/yyyy, dd-mm-yyyy, an older
// installation's yyyymmdd); an invalid date when there is none.
QDate StoredDate(const QString& text);

// The header values a base document gives the upload window.
struct BaseHeader
{
    bool found = false;       // a header row for the key
    bool hasArrival = false;  // an RKSP: its first arrival row exists
    QString noaju;            // manifest: last 6 characters of the key
    QString moda, kdkpbc, kodeagen, idpguna, npwppguna, namapguna, almtpguna;
    QString regkapal, nmangk, novoy, voyflag, pelmuat, pelbkr, pelakhir, pelnext;
    QDate tanggal;  // arrival (or departure) date
    QString jam;
    QString nobc10;
    QDate tgbc10;  // invalid when Null or empty
};
// The RKSP header (tblHeaderPKK) and its first arrival row by car. Throws KavError.
BaseHeader ReadRkspBase(const QString& car);
// A manifest header of the table by car; the date and time are the arrival
// ones when `arrival`, else the departure ones. Throws KavError.
BaseHeader ReadManifestBase(const QString& tblHeader, const QString& car, bool arrival);
// The BC 1.0 date of the first arrival row with that BC 1.0 number; an
// invalid date when there is none. Throws KavError.
QDate Bc10DateOf(const QString& nobc);

// The plain pos nopos of group 01I of an inward manifest as it stands: the
// pos a split before sending replaces, by its row key and its B/L number
// (trimmed); none when there is no such pos. Throws KavError.
struct SplitPosRow
{
    qint64 id = 0;
    QString nobl;
};
std::optional<SplitPosRow> SplitPosOf(const QString& car, const QString& nopos);

// The split target list: complete inward manifests whose original message
// has not been sent (no status row of the direction, or the status text
// "READY") and that have pos rows of group 01I; the outward header table
// gives no row. Columns: car, nmangk, tglaju ("dd-MM-yyyy | agenda"),
// poscount. directionWord is "IN" or "OUT".
using ListSql = ListStatement;
ListSql TargetListStatement(const QString& tblHeader, const QString& directionWord);

// The pos rows of a manifest in the inward detail table: columns id, nopos,
// nobl, bldate ("dd/mm/yyyy" or empty) and rowtext, the text a search looks
// in: the pos, the B/L number, a blank, the B/L date and a blank.
ListSql PosListStatement(const QString& car);
// The condition over PosListStatement's columns that finds a search text
// (upper-cased before; the row's own letter case counts).
QString PosSearchCondition();
}
