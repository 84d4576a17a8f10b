#pragma once
#include <QString>
#include <QVariant>

// Finished texts of the manifest print: the group caption's office, the
// weight and volume totals, and the weight line of a printed pos.
namespace ManifestPrintText {

// The name of an office in tblKPBC, its code matched without blanks around
// it and without regard to case; empty when it has no row.
QString OfficeName(const QString& kdkpbc);

// "040000/Kantor Pelayanan Vovudev Aruze" for the office 040000, otherwise
// the code, "/" and its name from tblKPBC (empty name when it has no row).
QString OfficeText(const QString& kdkpbc);

// A total with four decimals and no grouping, then the unit: 1234.5
// "1234.5000 Kgm", 0.5 ".5000 Kgm"; a Null (no rows) gives the unit alone.
QString TotalText(const QVariant& value, const QString& unit);

// "Bruto : 1,234.5000 Kgm / Volume : 2.0000 M3" with a line feed after; the
// "Total" labels when the partial-shipment mark is not blank. A Null weight
// or volume prints as empty text between its label and unit.
QString WeightLine(const QVariant& except, const QVariant& bruto, const QVariant& volume);

}  // namespace ManifestPrintText
