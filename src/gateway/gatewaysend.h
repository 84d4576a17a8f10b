#pragma once
#include <QString>
#include <functional>

// A client handing the document on screen to the gateway: the busy test, the
// status and the question, then the document file written into the gateway
// outbox under the installation's hand-over flag, the completion message and
// the entry in gateway.log. Sending changes nothing in the database.
// Every outcome is told to the user; the result says whether a document file
// was written.
namespace GatewaySend {
// status: the status word the window shows. A document is sent when that word
// is READY and its stored status is READY ("01") too.
bool SendManifest(const QString& car, bool inward, const QString& status);
bool SendRksp(const QString& car, const QString& status);

// On a gateway client: whether the manifest's file "<car>.<n>.<I or O>.mcln"
// lies in the gateway's outbox now, handed over and not yet taken by the
// gateway. Always false on another installation, and when the configuration
// names no gateway folder (nothing can have been handed over then); true
// when the outbox it names cannot be read (the file may lie there).
bool ManifestWaiting(const QString& car, bool inward);
// The same for an RKSP's file "<car>.<n>.rcln".
bool RkspWaiting(const QString& car);

// Called while the hand-over flag is up, just before the document file is
// written (tests look at the outbox there). Empty: nothing.
void setWritingHook(std::function<void()> hook);
}
