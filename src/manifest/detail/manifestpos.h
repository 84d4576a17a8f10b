#pragma once
#include <QDate>
#include <QString>
#include <QSet>
#include <QVariantMap>
#include <optional>

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

// What the boxes of the pos page hold when the user saves a pos, as typed.
struct PosEntry
{
    QString mothervessel;  // txt_moher_vsl
    QString nobl;          // txtNoBL
    QString tgbl;          // txt_tgBl
    QString nodokasal;     // txtDokNo (outward only)
    QString tgdokasal;     // txtDokTg (outward only)
    QString dpelmuat, kpbcbkr, kpbcmuat, dpelbkr;
    QString nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify;
    QString urbrg;      // txtUrBrg_mm
    QString merkkemas;  // txtMerkKemas
    bool console = false;  // chkConsole
    bool partial = false;  // chkExcept ("Partial Shipment")
    QString partialG;      // txtPartialG: packages carried
    QString partialC;      // txtPartialC: containers carried
    QString pjnskemas;     // txtPJnsKemas
    QString partialTot;    // txtPartialTot: package total of a partial shipment
    QString partialCTot;   // txtPartialCTot: container total of a partial shipment
    QString mjmlcont, mjmlkemas, mjnskemas, mnobl, mtgbl;  // master B/L
    QString jmlkemas, jmlcont, jnkemas;                    // whole shipment
    QString bruto, volume;
};

// The pos rows of a manifest group: what a save writes, the next pos
// number, and the deletion of a pos with the closing-up of the numbers.
namespace ManifestPos {
// A date box as the pos row stores it: "dd/mm/yyyy", the day given when the
// box is blank; eight digits ddMMyyyy are read as typed into the box.
QString dateText(const QString& box, const QDate& today);
// The columns every save writes, from the boxes. nodokasal and tgdokasal
// only for an outward manifest.
QVariantMap columns(const PosEntry& entry, ManifestDirection direction, const QDate& today);

// The number a new pos of the group gets: one above the greatest pos number
// of the group, four digits. Refused (number empty, refusal given) when the
// group already holds 9999. Throws KavError when the rows cannot be read, so
// a failed read never proposes a number that is taken.
struct NextNumber
{
    QString number;
    QString refusal;
};
NextNumber GetNextNoPos(const ManifestTables& tables, const QString& car, const QString& kdgrup);

// A pos save. adding: a new row under key (its nopos from the page), else
// the row of key is changed (its key columns never; a change without
// columns writes no column and copies nothing to the history). The header gets the
// group's flag, nihil false on an add, and its totals; when the stored
// status is "21" the first change of a row is copied into the history first.
// All of it in one transaction.
struct SaveRequest
{
    ManifestDirection direction = ManifestDirection::Inward;
    ManifestPosKey key;
    bool adding = false;
    QVariantMap columns;
    QString user;  // the agent code of the logged-in user, for the history
    QDate today;
    // The changed row's own key (rowid), when the caller holds it: of two
    // rows alike in the pos key, the change touches this one.
    QVariant rowId;
    // The columns whose boxes the clerk typed into (or picked for): their
    // codes are looked up again as the row is written
    // (ManifestFields::typedCodeRefusal), a code its table lost since the box
    // was left refused in the box's words.
    QSet<QString> typed;
};
// Empty on success, else the refusal to show (nothing written then). Throws
// KavError when the database refuses a statement (nothing written then).
QString SavePos(const SaveRequest& request);

// Deletes the pos of key with its HS, container and document rows and closes
// the numbering, in one transaction:
//  - a pos (no sub pos number): the pos with all its parts; every later pos
//    of the group moves one number down in the pos, HS, container and
//    document rows;
//  - a part of a split pos: the part (with its own parts); its parent's
//    npecah goes one down; no number moves.
// The stored status is read in the transaction: only an EDIT or READY
// manifest loses a pos, and not while it waits at the gateway
// (ManifestChange::WaitingAtGateway). Throws KavError when a statement fails
// (nothing is deleted then).
enum class DeleteResult { Deleted, Refused, Missing, AtGateway, ChangedElsewhere };
// With rowId (the chosen row's own key) and another row alike in the pos
// key, only the chosen row is deleted: the other stays the pos, with its HS,
// container and document rows, and no number moves.
// With rowsSeen (RowsDeletedWith as read before the clerk was asked), a pos
// whose parts or HS, container or document rows another copy of the program
// stored, changed or deleted since is kept: ChangedElsewhere.
DeleteResult DelPos(const ManifestTables& tables, const ManifestPosKey& key, const QVariant& rowId = {},
                    const std::optional<QString>& rowsSeen = std::nullopt);
// The fingerprint of the rows a delete of the pos of key takes with it (its
// own row, its parts, and their HS, container and document rows), every
// column. Throws KavError.
QString RowsDeletedWith(const ManifestTables& tables, const ManifestPosKey& key);

// A history copy's day: "ddMMyyyy".
QString historyDate(const QDate& day);
}
