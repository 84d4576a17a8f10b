#pragma once
#include "reports/report.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// The SSPCP payment slip of a manifest: the PNBP fee by the number of bills
// of lading, in figures and in words, with the notifying company's NPWP,
// name, address and customs office, on the layout RptSspcp1.
namespace Sspcp {

// The header table of the manifest kind that a combo text names: one whose
// first character is "I" means inward, any other text outward.
QString HeaderTable(const QString& kindText);

// One line of the manifest list: number, ship and status word.
struct ManifestLine
{
    QString car;
    QString nmangk;
    QString status;
};

// The headers of that kind whose number contains the search text (every
// header for an empty one), by number.
QList<ManifestLine> ManifestList(const QString& kindText, const QString& search = QString());

// The fee kind of a number of bills of lading taken as a 16-bit integer:
// "D2" from 10 on (9.5 rounds to 10), else "D1" (zero, negative and missing
// counts included).
QString FeeKind(const QVariant& hjmlbl);

// The stored fee of that count's kind (tblpnbp, first row of the kind);
// empty text when there is none.
QString GetBesarPnbp(const QVariant& hjmlbl);

// The whole rupiah of a stored fee for its words: the digits of a fee kept
// with blanks around it, its thousands grouped by the regional separator or
// a decimal part of zeros; any other text as it stands (Terbilang gives no
// words for it).
QString WholeRupiah(const QString& fee);

// The slip of the manifest `car` in the header table of that kind, its
// labels filled; nothing when no header has that number.
std::optional<Report> BuildSlip(const QString& kindText, const QString& car);

}  // namespace Sspcp
