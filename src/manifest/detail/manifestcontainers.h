#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

// A container of a pos as the container window lists and writes it.
struct ContainerRow
{
    QString nocont;
    QString ukcont;
    QString tipecont;  // the type's letter: F, L or E
    QString sealnum;
    // The row's key (0: a row not read from the table, matched by its values).
    qint64 id = 0;
};

// The containers of a pos, written one at a time, each change at once with
// the manifest's container count in the header, in one transaction.
namespace ManifestContainers {
// The number from the two boxes: the first blank-padded (or cut) to exactly
// four characters, then the second as typed.
QString containerNumber(const QString& first, const QString& second);
// The letter stored for a type text ("FCL" -> "F"); empty for an empty text.
QString typeLetter(const QString& typeText);
// The type text for a stored letter ("F" -> "FCL", "L" -> "LCL", "E" ->
// "Empty"); empty for anything else.
QString typeText(const QString& letter);
// The seal number as stored: its first 15 characters, trimmed, upper case.
QString sealNumber(const QString& typed);

// The containers of the pos, by container number.
QList<ContainerRow> ofPos(const ManifestTables& tables, const ManifestPosKey& pos);

// Each returns the manifest's container count after the change (also written
// to the header's hjmlcont). Throws KavError when a statement fails; nothing
// is written then.
// `id`, when given, receives the new row's key.
qint64 add(const ManifestTables& tables, const ManifestPosKey& pos, const ContainerRow& row, qint64* id = nullptr);
// Changes the row `was` (by its key, while it still holds the number, size,
// type and seal shown; KavError 3021 otherwise); a `was` without a key: the
// first row of the pos with its number, size and type.
// historyOnChange: the row is copied to the history before its first change
// (inward manifests).
qint64 change(const ManifestTables& tables, const ManifestPosKey& pos, const ContainerRow& was, const ContainerRow& now,
              bool historyOnChange, const QString& user, const QDate& today);
// Deletes that row; a manifest at status 21 keeps a history copy of it first
// (read from the stored header).
qint64 remove(const ManifestTables& tables, const ManifestPosKey& pos, const ContainerRow& was, const QString& user,
              const QDate& today);
}
