#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "manifest/record/manifestmode.h"

// A new manifest header made from an RKSP arrival: the list of RKSP arrival
// rows to choose from, whether a manifest of the direction already uses an
// RKSP, and the header itself with its car and the counter nomanif
// (setting 8), written together.
namespace ManifestNew {

// One arrival row of an RKSP, as the list offers it.
struct RkspRow
{
    QString carr;
    QString nmkapal;
    QVariant tgtiba;
    QVariant nobc;
    QVariant tgbc;
    // The arrival row's own key: of an RKSP's lines, the one chosen.
    QVariant arrival;
};

// Every arrival row of every RKSP (not limited by agent), ordered by the
// RKSP's car. Throws KavError.
QList<RkspRow> rkspRows();
// The line of the list: car (30), ship name (20), arrival date, and, when
// the row has a BC 1.0 number and date, two blanks, the number (10) and the
// date.
QString listLine(const RkspRow& row);

// Whether a manifest header of the direction carries the RKSP as carrksp.
bool rkspUsed(const ManifestTables& tables, const QString& rkspCar);

struct Result
{
    QString car;      // the new header's car; empty when refused
    QString refusal;  // why no header was made (the message to show)
};

// Makes the header from the RKSP's arrival row `arrival` (a row's key from
// rkspRows: the line chosen; refused in words when it is gone), or, with
// none given, from its first arrival row: the next sequence
// after nomanif, the car (the RKSP's office and registration, or, when
// rkspAlreadyUsed and the user is not "QAV", the installation's
// registration, setting 6), the counter and the header row in one
// transaction. Status "00" (EDIT), also for an RKSP already used. A car
// that would not be 26 characters is
// refused and nothing is written. Whether the RKSP is used is read again in
// the transaction: one a manifest was made from since the clerk was asked
// (or not asked, rkspAlreadyUsed false) is refused in words, as the
// question was not put. Throws KavError when a statement fails (nothing is
// written then).
Result create(const ManifestMode& mode, const QString& rkspCar, bool rkspAlreadyUsed, const QString& user,
              const QDate& today, const QVariant& arrival = QVariant());
}
