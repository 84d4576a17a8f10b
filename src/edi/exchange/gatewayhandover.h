#pragma once
#include <QString>

// The documents this installation, a gateway client, handed to the gateway.
// A send changes nothing of the document: it stays READY until "Get Status"
// brings the gateway's status. The gateway queues and sends its first
// message, so this installation's own translator must not send it too, not
// even once the gateway has taken the file from its outbox. The queues of
// RKSPs and of original manifest messages refuse a document recorded here.
namespace GatewayHandOver {

enum class Kind { Rksp, InwardManifest, OutwardManifest };

// Records the hand-over, once per document and kind, in the caller's
// transaction. Throws KavError.
void Record(const QString& car, Kind kind);
// Forgets the hand-over once the gateway's status of the document has come
// back ("Get Status"): from then on the stored status guards the queue (a
// document the gateway queued is no longer READY; one that was refused may
// be sent again). In the caller's transaction. Throws KavError.
void Forget(const QString& car, Kind kind);
// Whether the document was handed to the gateway. Throws KavError.
bool Handed(const QString& car, Kind kind);
// Why the document's own queue refuses it, ending with the queue's own
// closing line.
QString Refusal(Kind kind, const QString& closing);

}  // namespace GatewayHandOver
