#pragma once
#include <QString>
#include <QVariant>
#include <functional>

// Which manifests take a change (the toolbar's "Ubah" and the pos save) and
// what taking one up clears, by the header's stored status.
//
// A header takes a change when its status word (GetStatusManifest; no word
// for a Null status) is EDIT, READY or empty, or its code is "99" (failed),
// "05" or "47" (rejected). A manifest in any other state (queued, sent,
// registered by customs, "48" and every other rejection) takes a change
// only of a part of a split pos, and that not while a message is queued or
// being sent ("02", "03"). Asking to change a rejected or failed
// manifest (word REJECT or ERRORS, code "47" or "99") clears its stored
// message status and customs responses, even when the change is refused;
// a pos split's answer ("50", shown as REJECT) is no rejection and keeps them.
namespace ManifestChange {

bool Changeable(const QVariant& status, bool partOfSplitPos);
bool ClearsAnswers(const QVariant& status);

enum class Admission
{
    Admitted,
    Refused,
    NoHeader,   // the header table names no manifest table, or holds no such car
    AtGateway,  // handed to the gateway and still waiting in its outbox
};

// On a gateway client a manifest handed to the gateway lies as a file in
// the gateway's outbox until the gateway's next run takes it; its header
// keeps its status meanwhile. A change or a deletion then would be lost on
// the gateway's side, so both are refused while the file lies there. The
// gateway room registers the look into its outbox at start; without one (a
// stand-alone installation) no manifest is waiting.
using WaitingCheck = std::function<bool(const QString& car, bool inward)>;
void setWaitingAtGateway(WaitingCheck check);
bool WaitingAtGateway(const QString& car, bool inward);
// The refusal told for a waiting manifest, under the first line given
// ("Data Tidak Bisa Diubah", "Data Tidak Bisa Dihapus").
QString AtGatewayRefusal(const QString& firstLine);

// A manifest whose message the translator holds or has sent (queued,
// delivered, completed: "02", "03", "04") keeps what it was built from until
// customs answers or the clerk resends it: its rows are not changed meanwhile.
bool MessageOnItsWay(const QVariant& status);
// The same, by the status stored now for `car` in the header table named;
// false when there is no such header. Throws KavError.
bool MessageOnItsWay(const QString& headerTable, const QString& car);

// Why the rows of the manifest `car` of the header table named are kept now,
// read inside the caller's transaction: the gateway's refusal under
// firstLine while its file waits at the gateway, firstLine while its message
// is on its way, empty otherwise. Throws KavError.
QString RowsKept(const QString& headerTable, const QString& car, const QString& firstLine);

// A READY manifest whose rows change is no longer known to be complete: it
// goes back to EDIT ("00", not `lengkap`) until the check is run again, so
// that no message is built from rows the check has not seen. Other statuses
// are left as they are. Runs inside the caller's transaction.
void BackToEditWhenReady(const QString& headerTable, const QString& car);

// Decides a change of the manifest `car` of the header table named (the
// entry window's tblHeader) by the status stored now, read in the
// transaction that first clears the answers of a rejected or failed
// manifest (DropAnswers), kept also when the change is then refused. A manifest
// waiting at the gateway is refused first, and nothing is cleared. Throws
// KavError; nothing is deleted then.
Admission Admit(const QString& headerTable, const QString& car, bool partOfSplitPos);

// Deletes the message status rows (tblStatusKom) and customs answers
// (tblResponMan) of the manifest `car` of one direction, inside the
// caller's transaction: the status rows of its direction, the answers whose
// code the response reader applies to its direction, and, when no manifest
// of the other direction holds the same CAR, the rows and answers that name
// neither direction. The status row of a message still queued ("02") stays.
// A database without one of the tables skips it.
void DropAnswers(bool inward, const QString& car);

enum class ReadyMark
{
    Marked,     // the header had no status code and now is READY ("01")
    HasStatus,  // the header has a status code now: nothing written
    NoHeader,   // the header table names no manifest table, or holds no such car
};

// A header without a status code (Null or blanks) is taken as ready when a
// new manifest is asked for on a manifest that takes none ("loadrksp"): its
// status becomes "01". The status is read in the transaction that writes
// it, so a header queued or sent since the window showed it keeps its
// status. Throws KavError; nothing is written then.
ReadyMark MarkReadyWithoutStatus(const QString& headerTable, const QString& car);
}
