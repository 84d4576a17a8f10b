#pragma once
#include <QString>
#include <QVariantMap>

#include <optional>

// Deleting a PPKB document: its header and cargo rows go, and what making it
// as a follow-up did is undone (the predecessor may be followed again, the
// ship takes back the predecessor's cycle code, or is free when the document
// had no predecessor). One transaction: all of it or nothing.
class PpkbDelete
{
public:
    struct Result
    {
        bool deleted = false;
        // When not deleted: why ("Tidak ada dokumen siap dihapus." for a
        // document no longer stored, "Dokumen ini tidak dapat dihapus." for
        // one whose stored status moved past READY, "Dokumen ini sudah
        // mempunyai dokumen lanjutan X. ..." for one a follow-up was made from).
        QString refusal;
    };
    // Reads the stored row of noaju in the transaction that deletes it, so a
    // document queued since the window showed it is not deleted. Throws
    // KavError for a database error (nothing is then deleted). With `shown`
    // (the row the window showed), a document changed elsewhere since, or
    // deleted and stored anew under its number, is not deleted either.
    // With cargoSeen (CargoRows as read when the window showed the
    // document), a cargo row stored, changed (any column) or deleted
    // elsewhere since is not deleted with it unseen: refused the same way.
    static Result DeletePPKB(const QString& noaju, const QVariantMap& shown = {},
                             const std::optional<QString>& cargoSeen = std::nullopt);
    // The fingerprint of every cargo row of noaju, every column. Throws
    // KavError.
    static QString CargoRows(const QString& noaju);
};
