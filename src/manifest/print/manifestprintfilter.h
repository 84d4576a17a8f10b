#pragma once
#include <QString>
#include <QVariantList>

// Which detail rows of a manifest a print takes: a whole group, or in the
// pos-range mode the group down to the level the user typed. The typed texts
// are bound values, never part of the statement.
namespace ManifestPrintFilter {

struct Filter
{
    QString where;  // " WHERE ..." with ? placeholders
    QVariantList binds;
};

// The rows of one group of the manifest.
Filter Group(const QString& car, const QString& kdgrup);

// The pos-range selection at `level` ("Grup", "Nopos", "SubPos" or
// "SubSubPos"): the row's car, group and trimmed pos levels, filled on the
// right with zeros, are compared up to the last level typed, so a pos typed
// "0012" selects pos 0012 and all its sub-pos, and a pos typed "12" is
// filled to "1200". Any other level takes the whole manifest (a nil print).
Filter PosRange(const QString& level, const QString& car, const QString& kdgrup, const QString& nopos,
                const QString& subpos, const QString& subsubpos);

}  // namespace ManifestPrintFilter
