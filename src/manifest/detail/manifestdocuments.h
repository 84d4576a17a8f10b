#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

#include "common/data/boundrow.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

// The customs documents of one pos: kind (one character, code list "04" of
// tblTabel), six-digit number, date "dd/mm/yyyy" and issuing office. A change
// or deletion names the document's row key and the whole pos key (its sub
// numbers too), and touches that one row or nothing: two documents alike in
// kind, number and office are two rows, and a document moved to another pos
// meanwhile is not touched from this one.
struct ManifestDocument
{
    QString dokkode;
    QString dokno;
    QString doktg;
    QString dokkpbc;
    qint64 id = 0;  // the row key; 0 for a document not stored yet
    bool operator==(const ManifestDocument&) const = default;
};

namespace ManifestDocuments {
// The documents of the pos, in their stored order. Throws KavError.
QList<ManifestDocument> list(const ManifestTables& tables, const ManifestPosKey& pos);

// Why the documents of the manifest may not change now ("Maaf Data tidak
// dapat diubah"): its stored status is not "00" or "01", or its file waits
// at the gateway (ManifestChange::WaitingAtGateway, the gateway's reason
// added); empty when they may. Throws KavError.
QString changeRefusal(const ManifestTables& tables, const QString& car);
// The error number add, change and remove throw with changeRefusal's text
// when the manifest, read in their own transaction, takes no change.
constexpr int kErrRefused = 31101;
// The error number add and change throw when the office typed is no longer
// in tblKPBC (deleted after its box was left), with the box's words
// (ManifestFields::typedCodeRefusal); the window keeps the typing.
constexpr int kErrUnknownOffice = 31102;

// The stored B/L of the pos (trimmed); nothing when the pos is not stored.
// Throws KavError.
std::optional<QString> storedBl(const ManifestTables& tables, const ManifestPosKey& pos);
// The refusal of a document added under a pos that is gone or shows another
// B/L now.
QString posGoneText(const ManifestPosKey& pos, const QString& bl);
// Adds the document under the pos, in one transaction that first reads the
// pos again: unless it is still stored with the B/L bl (the one shown),
// KavError OneRow::kErrNotOneRow (posGoneText) is thrown. Throws KavError;
// nothing is written then. A manifest that takes no change throws
// kErrRefused, as change and remove do.
// Whether the pos row shown (its id when known, else its key) still stands
// under its key with its B/L: a pos deleted, renumbered or written anew since
// takes nothing meant for the one shown.
bool posStillShown(const ManifestTables& tables, const ManifestPosKey& pos, const QString& bl, const QVariant& rowId);
void add(const ManifestTables& tables, const ManifestPosKey& pos, const QString& bl, const ManifestDocument& doc,
         const QVariant& rowId = {});
// Rewrites the stored document "was" (by its row key, kind and number as
// listed) of the pos with what differs in doc: Gone when the pos no longer
// has that document, ChangedElsewhere when its date or office no longer
// hold what was listed (nothing is written then). The pos is read again
// first, as add does: unless it still stands as shown (bl, rowId), KavError
// OneRow::kErrNotOneRow (posGoneText): a pos deleted and written anew under
// its number can hold a document that took the shown one's freed key.
BoundRowResult change(const ManifestTables& tables, const ManifestPosKey& pos, const QString& bl, const QVariant& rowId,
                      const ManifestDocument& was, const ManifestDocument& doc);
// Deletes the stored document (by its row key) of the pos while it is still
// the line listed (kind, number, date and office as d holds them): Gone when
// the pos no longer has that row, ChangedElsewhere when it reads otherwise
// now; nothing is deleted then. The pos is read again first, as for change.
BoundRowResult remove(const ManifestTables& tables, const ManifestPosKey& pos, const QString& bl, const QVariant& rowId,
                      const ManifestDocument& doc);

// The document kinds for the kind box: (kind, description) in the table's order.
QList<QPair<QString, QString>> kinds();
// The description the list shows for a kind: kind "5" shows that of "3";
// empty for a kind the table lacks.
QString kindDescription(const QString& kind);

// The number box on leaving: a shorter number is filled to six digits with
// leading zeros; six or more characters stay as they are.
QString documentNumber(const QString& text);

// The date box on leaving (typed ddMMyyyy).
enum class DateCheck {
    Blank,          // left alone
    Accepted,       // text now "dd/mm/yyyy"
    WronglyWritten, // "Penulisan tanggal salah " CR LF "format: ddMMyyyy "
    NotInCalendar,  // "Tanggal tidak ada dalam kalender ", text as typed
    Future,         // "Tanggal dokumen lebih dari tanggal system", text emptied
};
DateCheck checkDate(QString& text, const QDate& today = QDate::currentDate());
}
