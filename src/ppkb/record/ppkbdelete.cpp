#include "ppkb/record/ppkbdelete.h"

#include <QSqlQuery>

#include "common/data/boundrow.h"
#include "edi/exchange/queuerows.h"
#include "platform/database.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbnumbering.h"
#include "ppkb/record/ppkbqueries.h"
#include "ppkb/record/ppkbsave.h"

namespace {
QString trimmedText(const QSqlQuery& q, int i)
{
    return q.value(i).isNull() ? QString() : q.value(i).toString().trimmed();
}
}  // namespace

QString PpkbDelete::CargoRows(const QString& noaju)
{
    return QueueRows::Fingerprint({{QStringLiteral("tblDetilPPKB"), QStringLiteral("noaju = ?"), {noaju}}});
}

PpkbDelete::Result PpkbDelete::DeletePPKB(const QString& noaju, const QVariantMap& shown,
                                          const std::optional<QString>& cargoSeen)
{
    Result r;
    Transaction t;
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT status, regkapal, noeksppkb, noajuasal, noppkb FROM tblHeaderPPKB WHERE noaju = ?"),
        {noaju});
    if (!q.next()) {
        r.refusal = QStringLiteral("Tidak ada dokumen siap dihapus.");
        return r;
    }
    const QString word = PpkbCodes::GetStatusPPKB(q.value(0).isNull() ? QString() : q.value(0).toString());
    const QString regkapal = trimmedText(q, 1);
    const QString predecessor = trimmedText(q, 2);
    const QString madeFrom = trimmedText(q, 3);
    const QString portNumber = trimmedText(q, 4);
    q.finish();
    if (word != QLatin1String("EDIT") && word != QLatin1String("READY")) {
        r.refusal = QStringLiteral("Dokumen ini tidak dapat dihapus.");
        return r;
    }
    // The document the clerk saw, its header and cargo rows.
    // Every cargo row goes with it: one another program stored, changed or
    // deleted since the window showed it (its unit, its service date, a row
    // beyond the ten the window shows) would go unseen.
    if (!PpkbSave::StillAsShown(noaju, shown) || (cargoSeen && CargoRows(noaju) != *cargoSeen)) {
        r.refusal = BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere);
        return r;
    }
    // A follow-up made from it (named by its number, or by the port's
    // number when it has one) goes first: deleting this one under it would
    // free the ship or set it back while the follow-up's movement stands,
    // and the follow-up's own delete could no longer undo what it did.
    if (const QString next = PpkbQueries::followUpOf(noaju, portNumber); !next.isEmpty()) {
        r.refusal = QStringLiteral("Dokumen ini sudah mempunyai dokumen lanjutan %1.\r\n"
                                   "Hapus dokumen lanjutan itu lebih dulu.")
                        .arg(next);
        return r;
    }

    // The predecessor is named by the port's number when the port gave it
    // one, else by the number of the document the follow-up was made from.
    // Of documents sharing the port number, the one this document was made
    // from is its predecessor; another document of that number keeps its
    // flag.
    const bool byPortNumber = !predecessor.isEmpty();
    PpkbNumbering::Predecessor p, before;
    if (byPortNumber || !madeFrom.isEmpty()) {
        p = PpkbNumbering::FindPredecessor(predecessor, madeFrom, noaju);
        if (p.found)
            before = PpkbNumbering::FindPredecessor(p.portNumber, p.madeFrom, p.noaju);
    }
    // The document before the predecessor is marked as followed again (a
    // cancellation opened it). One followed meanwhile by another document
    // would have two follow-ups standing, and the ship would be set back
    // from that follow-up's movement: that follow-up goes first.
    if (before.found) {
        const QString other = PpkbQueries::followUpOf(before.noaju, PpkbQueries::portNumberOf(before.noaju), p.noaju);
        if (!other.isEmpty()) {
            r.refusal = QStringLiteral("Dokumen %1 sudah mempunyai dokumen lanjutan %2.\r\n"
                                       "Hapus dokumen lanjutan itu lebih dulu.")
                            .arg(before.noaju, other);
            return r;
        }
    }

    Database::exec(QStringLiteral("DELETE FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    // Every cargo row of the PPKB goes with its header row.
    Database::exec(QStringLiteral("DELETE FROM tblDetilPPKB WHERE noaju = ?"), {noaju});
    if (!byPortNumber && madeFrom.isEmpty()) {
        PpkbNumbering::SetStatusKapal(regkapal, QStringLiteral("00"));
    } else if (p.found) {
        const QString allop = p.allop.isNull() ? QString() : p.allop.toString();
        Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = 0 WHERE noaju = ?"), {p.noaju});
        PpkbNumbering::SetStatusKapal(regkapal, allop);
        if (before.found)
            Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = -1 WHERE noaju = ?"), {before.noaju});
    }
    t.commit();
    r.deleted = true;
    return r;
}
