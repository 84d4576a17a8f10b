#pragma once
#include <QString>
#include <optional>

#include "manifest/record/manifestmode.h"

// The five totals of a manifest header, recomputed from the stored rows of
// the manifest. The user never types them.
struct HeaderTotalsValues
{
    qint64 posRows = 0;  // detail rows with a pos number, a split pos left out (its parts count)
    qint64 hjmlbl = 0;   // posRows + the B/L counts (gjmbl) of those rows
    // Packages, gross weight and volume in ten-thousandths; empty when the
    // manifest has no pos rows (or none carries a value).
    std::optional<qint64> hjmlkemas;
    std::optional<qint64> hbruto;
    std::optional<qint64> hvolume;
    qint64 hjmlcont = 0;  // distinct container numbers of the manifest
};

namespace HeaderTotals {
// Sums over the pos rows of the manifest (rows whose nopos is not empty:
// recap rows never count; a split pos gives way to its parts, and counts
// again once its last part is deleted) and counts its distinct container
// numbers. All
// arithmetic is 64-bit; amounts are summed as exact ten-thousandths. Throws
// KavError when a statement fails.
HeaderTotalsValues compute(const ManifestTables& tables, const QString& car);
// Computes and writes the totals into the header row; a manifest without pos
// rows also becomes incomplete (lengkap false). Throws KavError on failure,
// and then nothing is written.
HeaderTotalsValues SumHeaderTotals(const ManifestTables& tables, const QString& car);
// The number of distinct container numbers of the manifest (a Null number is
// one value of its own).
qint64 containerCount(const ManifestTables& tables, const QString& car);
// Writes that number into the header's hjmlcont alone and returns it.
qint64 UpdateContainerCount(const ManifestTables& tables, const QString& car);
// A ten-thousandths amount as the number stored in a REAL column.
double storedAmount(qint64 tenThousandths);
}
