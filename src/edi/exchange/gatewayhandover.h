#pragma once
#include <QString>

#include <optional>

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
// When the document was handed over, as recorded ("yyyy-MM-dd HH:mm:ss");
// none when it was not. Throws KavError.
std::optional<QString> HandedOn(const QString& car, Kind kind);
// Whether the hand-over still keeps the document from this installation's
// own queue: it was handed over, and the clerk did not choose to send it
// from here past the hand-over of `passedOn` (HandedOn when the clerk was
// asked; none: not asked). Throws KavError.
bool Blocks(const QString& car, Kind kind, const std::optional<QString>& passedOn);
// The question that lets the clerk send from here a document the gateway
// took and never answered for (a gateway that is gone, a file it lost):
// the time of the hand-over, and what a send from here risks. Yes/No, No
// the safe answer.
QString SendHereQuestion(Kind kind, const QString& handedOn);
// Why the document's own queue refuses it, ending with the queue's own
// closing line.
QString Refusal(Kind kind, const QString& closing);

}  // namespace GatewayHandOver
