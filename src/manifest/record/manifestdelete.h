#pragma once
#include <QString>
#include <QVariantMap>
#include <optional>

#include "manifest/record/manifestmode.h"

// Deletes a whole manifest: the HS, pos and recap, container and document
// rows that carry its car, then its header, all in one transaction, so a
// failure leaves the manifest whole. The history, message status and
// response tables keep their rows, and the counter keeps its value.
namespace ManifestDelete {
enum class Result {
    Deleted,
    Refused,  // its stored status is neither EDIT nor READY
    Missing,  // no header with that car
    AtGateway,  // handed to the gateway and still waiting in its outbox
    ChangedElsewhere,  // the header no longer holds what the window showed
};
// The stored status is read inside the transaction that deletes, so a
// manifest queued or answered since the window showed it is kept, and so is
// one waiting at the gateway (ManifestChange::WaitingAtGateway). Throws
// KavError when a statement fails (nothing is deleted then). With `shown`
// (header column -> the value the window showed), a manifest changed
// elsewhere since, or deleted and stored anew under its car, is kept too.
// With `rowsSeen` (Rows as read before the clerk was asked), so is one whose
// HS, pos, container or document rows were added, deleted or changed since.
Result deleteManifest(const ManifestTables& tables, const QString& car, const QVariantMap& shown = {},
                      const std::optional<QString>& rowsSeen = std::nullopt);
// The fingerprint of the rows deleted with the manifest's header, every
// column of every row. Throws KavError.
QString Rows(const ManifestTables& tables, const QString& car);
}
