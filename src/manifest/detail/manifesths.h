#pragma once
#include "common/data/boundrow.h"
#include <QList>
#include <QString>
#include <QVariantMap>

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

// HS codes: the master list tbl_hs (code and goods description) and the HS
// rows of one manifest pos. A code is matched exactly, never by its
// beginning: "0101" and "0101210000" are two codes.
struct HsLine
{
    QString hs;
    QString description;
    // The row's key in the manifest's HS table (0 for a line of no row).
    qint64 id = 0;
    // Its hs and description as stored (Null kept), for the save of a row shown.
    QVariantMap stored;
    bool operator==(const HsLine&) const = default;
};

namespace ManifestHs {
// The master description of a code; found false when the list lacks it.
QString masterDescription(const QString& code, bool* found);
bool masterExists(const QString& code);
// Adds the code, or replaces the description of the code already listed
// (the first row of it, when an older database holds the code twice).
void saveMaster(const QString& code, const QString& description);
// The delete of a master line as the list showed it (its row, by the row's
// place in the table, with its code and description texts): only while that
// row still reads so, in the transaction that deletes; a second row of the
// same code stays. Throws KavError.
BoundRowResult deleteMasterShown(qint64 rowid, const QString& code, const QString& shownDescription);
// The master row at its place in the table as stored (hs and Description;
// empty when none).
QVariantMap masterRow(qint64 rowid);
// The description of the master row shown (as `shown` holds it) replaced;
// the clerk's refusal, empty when written, when the row is gone or changed
// since it was shown.
QString changeMasterDescription(qint64 rowid, const QVariantMap& shown, const QString& description);

// The description as one line: every CR and LF a blank, trimmed.
QString oneLine(const QString& description);

// What the stored status of the manifest allows (by its status word): adding
// a code at EDIT and READY, removing at EDIT, READY and BC 1.1; changing a
// listed code's description always.
bool addAllowed(const QString& statusWord);
bool removeAllowed(const QString& statusWord);
// The status word of the manifest as stored now ("" when there is no header).
QString statusWord(const ManifestTables& tables, const QString& car);

// The HS rows the pos reaches, by code: its own, and for a pos whose sub-pos
// number is blank those of all its sub-pos too (a sub-pos whose sub-sub-pos
// number is blank likewise reaches its sub-sub-pos).
QList<HsLine> posList(const ManifestTables& tables, const ManifestPosKey& pos);

enum class SaveOutcome { Empty, Added, Changed, StatusRefused };
// Saves a code for the pos: a code in the pos's list gets the new description
// in the pos and in every sub-pos that carries it; another code is added to
// the pos itself when the status allows it.
SaveOutcome save(const ManifestTables& tables, const ManifestPosKey& pos, const QString& code,
                 const QString& description);
// A row shown from the pos's list whose description the clerk changed: the
// row gets it, refused (Gone or ChangedElsewhere, nothing written) unless it
// still holds what was shown; the other rows of its code in the pos and its
// sub-pos get it too, each by its row key.
enum class ChangeOutcome { Changed, Gone, ChangedElsewhere, StatusRefused };
ChangeOutcome changeShown(const ManifestTables& tables, const ManifestPosKey& pos, const HsLine& shown,
                          const QString& typedDescription);
// Removes the row of a line of the pos's list, by its row key, while it is
// still that line (of the pos, with the code and description shown): Gone or
// ChangedElsewhere remove nothing.
BoundRowResult removeRow(const ManifestTables& tables, const ManifestPosKey& pos, const HsLine& line);
}
