#pragma once
#include <QString>
#include <QVariantList>

#include "manifest/record/manifestmode.h"

// What a manifest print is asked for, passed from the place that starts it
// (the print dialogs, the manifest browse list and its pos list) to the
// print run and the row builders, and the row filter every step of a print
// applies to the manifest tables.
namespace ManifestPrint {

// A condition on the rows of a manifest table with its bound values. The
// values a user typed or chose are always bound, never part of the text.
struct RowFilter
{
    QString condition;  // without "WHERE"; empty: every row
    QVariantList binds;

    QString where() const { return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition; }
    // Both conditions.
    RowFilter operator&&(const RowFilter& other) const;
};

// The manifest tables of a direction: "IN" inward, anything else outward.
struct Tables
{
    QString header, detil, cont, dok, hs;
    static Tables For(const QString& direction);
};

// Where a print comes from.
enum class Source { Dialog, BrowseList, PosList };

// The pos-range selection of the print dialog at the moment of the print:
// its group, the level and the three boxes.
struct PosRange
{
    QString kdgrup;
    QString level;  // "Grup", "Nopos", "SubPos", "SubSubPos" or empty
    QString nopos, subpos, subsubpos;
};

// The print a browse list starts (the print dialog hands its choice over
// itself, a nil print among them): the pos rows of the list's manifest,
// group and direction, and for the pos list its own search conditions.
struct ListPrint
{
    QString group;              // the group printed
    ManifestDirection direction = ManifestDirection::Inward;
    bool fromPosList = false;   // started from the pos list (its conditions apply)
    QString car;                // the manifest selected in the list
    RowFilter posListSql;       // the pos list's own search conditions
};

// The rows a print takes:
// - a print from a browse list, or with the pos-range mode off: the rows of
//   `group`, narrowed by the pos list's conditions when it comes from there;
// - in the pos-range mode, the dialog's group down to the level typed (a pos
//   typed "0012" selects pos 0012 and its sub-pos, "12" selects pos 1200);
//   a level of none of the four names takes the whole manifest.
RowFilter BuildCetakWhere(Source source, bool posRangeMode, const QString& car, const QString& group,
                          const PosRange& range, const RowFilter& posListSql = {});

// The same filter for a table that hangs from the pos rows (containers,
// documents): its rows whose pos is among the detail rows the filter
// selects, so that conditions on columns only the pos rows have (the pos
// list's search on B/L or ports) apply there too; only rows of the printed
// manifest `car` are looked at.
RowFilter ThroughPosRows(const RowFilter& detailFilter, const QString& detailTable, const QString& alias,
                         const QString& car);

}  // namespace ManifestPrint
