#pragma once
#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include "manifest/record/manifestmode.h"

// The completeness checks of a manifest: the header against its rules and
// the BC 1.0 number, every pos row and every recap row against theirs. A
// manifest passes to READY ("01", lengkap) only when nothing is missing;
// otherwise it stays at EDIT ("00"). The rules are the rows of tblmandatory
// (MANH header, MAND pos row, MANR recap row) that are switched on.
//
// Each row is judged by its own stored values: the B/L date of the row, and
// for a sub-pos the gross weight of its own parent pos, whatever pos the
// entry window happens to show.

// The two lists of the findings window: the upper list and the red error list.
struct ManifestCheckLines
{
    QStringList data;
    QStringList errors;
};

// What the header check needs from the entry window.
struct ManifestCheckContext
{
    ManifestTables tables;
    // The window's direction word: true "Tiba" (inward entry and pos split),
    // false "Jalan" (outward).
    bool tiba = true;
    // Inward entry and pos split: the header must carry its BC 1.0 number.
    bool needsBc10 = true;
    // The BC 1.0 number box of the header page, as typed.
    QString bc10Box;
    // The day the B/L dates are compared with.
    QDate today = QDate::currentDate();
};

// The verdict on one detail row.
struct ManifestRowCheck
{
    int count = 0;  // findings
    bool complete() const { return count == 0; }
};

struct ManifestHeaderCheck
{
    bool hasHeader = false;  // false: no such header, nothing was written
    int errorCount = 0;
    int detailRows = 0;
    QString status;          // "00" or "01"
    bool lengkap = false;
    bool nihil = false;
    ManifestCheckLines lines;
};

namespace ManifestCheck {
// Pos groups; a row of any other group is a recap row.
bool isPosGroup(const QString& kdgrup);

// The count as the findings write it: one blank before its digits.
QString countText(double n);

// The pos check of one detail row (its stored values in row): applies the
// MAND rules and the fixed rules, writes dtlok (and a B/L date given in
// short form rewritten as dd/mm/yyyy) into that row. With show set every
// finding is listed; without it only the missing goods description.
// Runs in the caller's transaction. Throws KavError.
ManifestRowCheck CekmanDetil(const ManifestTables& tables, const QSqlRecord& row, bool show, ManifestCheckLines& lines,
                             const QDate& today = QDate::currentDate());
// The recap check of one detail row: the MANR rules, dtlok written. Lists
// only with show set. Throws KavError.
ManifestRowCheck CekmanRekap(const ManifestTables& tables, const QSqlRecord& row, bool show, ManifestCheckLines& lines);

// The check of a whole manifest, in one transaction: the header rules, the
// BC 1.0 number, every detail row (the first with its findings listed),
// then status, lengkap and nihil of the header. Throws KavError; nothing is
// written then.
ManifestHeaderCheck CekmanHeader(const ManifestCheckContext& context, const QString& car);
}
